// The Code 39 barcode font, drawn from the same bars as the printed pages use.
#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

inline const QString barcodeFontName = QStringLiteral("barcod39");

/// The bytes of a TrueType file.
QByteArray barcodeFont();

} // namespace qv
