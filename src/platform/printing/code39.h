// The bars of a Code 39 symbol.
#pragma once

#include <QString>
#include <vector>

namespace qv::banded {

/// The widths of bar, space, bar... in narrow bars, start and stop included. The text may have their asterisks.
/// Empty when the text is, or has a character that the code lacks.
std::vector<int> code39(QString text);
/// The nine elements of one character; none when the code lacks it.
std::vector<int> code39Character(QChar character);

} // namespace qv::banded
