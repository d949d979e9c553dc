// Tidying memo text, and the escape in which stored text may carry line breaks and quotes.
#pragma once

#include "platform/values/text.h"

namespace qv {

/// The lines as they are counted everywhere: one of more than 280 characters is several, broken between words.
QStringList memoLines(const Memo& memo);

struct Tidying {
    bool allBlanks = false; ///< blank lines go from everywhere, not only from the end
    bool trimAll = false;   ///< each line loses its outer blanks, and the last its line end
};

/// Decoded, without blank lines at the end, and with CR LF after every line: memoTrim(notes, {.trimAll = true}).
Memo memoTrim(const Memo& memo, Tidying tidying = {});

QString uncodeText(QString text);
/// Tidied, then put on one line that has no quotes.
QString encodeText(const Memo& memo);

} // namespace qv
