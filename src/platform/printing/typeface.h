// Measuring text and breaking it into lines, the same for every screen and printer.
#pragma once

#include "platform/printing/document.h"

#include <QStringList>

class QFont;

namespace qv::banded {

const QFont& qtFont(const Font& font);

double lineHeight(const Font& font);
/// From the top of a line.
double baseline(const Font& font);
double textWidth(QStringView text, const Font& font);

/// Breaks one paragraph at blanks, else after commas and hyphens, else within the word.
QStringList wrapped(const QString& paragraph, const Font& font, double width);
/// The font, made smaller if need be, in which the line is no wider than `width`.
Font shrunkToFit(const QString& line, Font font, double width);

} // namespace qv::banded
