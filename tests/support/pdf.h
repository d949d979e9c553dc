// Reading PDF files back with poppler and zbar.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <string>

class QPagedPaintDevice;

namespace qv {

/// Line by line as it stands on the page, with single blanks between words and a form feed after each page.
std::string textOfPdf(const QByteArray& pdf);
std::vector<std::string> pagesOfPdf(const QByteArray& pdf);
QStringList barcodesInPdf(const QByteArray& pdf);

QByteArray pdfPaintedBy(const std::function<bool(QPagedPaintDevice&)>& paint);

/// From now on, keeps the fullest document of each layout as <LAYOUT>.pdf in the folder.
void keepDocumentsIn(const QString& folder);

} // namespace qv
