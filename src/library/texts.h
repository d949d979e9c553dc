// Small text procedures for forms and layouts.
#pragma once

#include "platform/values/decimal.h"

namespace qv {

/// Right-aligned; empty for zero, and asterisks when it is too wide.
QString zStr(const Decimal& number, int width, int decimals = 0);
/// The first key after all those that begin with the text.
QString justPast(QString text);

/// Numbered as the finders offer them.
enum class FindOption { Starts = 1, Ends, Contains, ExactlyEquals };
/// The finders' test, which ignores letter case. An empty target is no condition.
bool worksOut(FindOption option, const QString& target, const QString& searched);

/// As the Code 39 font needs it, between its start and stop characters.
QString barcode(QString text);
/// Between double quotes.
QString q(const QString& text);
/// A text that begins with "Y" is a yes. yes_ gives a yes as it is and otherwise "N"; no_ gives the opposite letter.
QString yes_(const QString& text);
QString no_(const QString& text);

/// A name made fit for a folder. One that has nothing but replacements left becomes blanks.
QString dosFile(const QString& text, const QString& replacement = "_");

} // namespace qv
