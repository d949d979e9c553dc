// The one painter behind the preview, the printer and PDF files.
#pragma once

#include "platform/printing/document.h"

#include <QByteArray>

class QPagedPaintDevice;
class QPainter;

namespace qv {

/// Paints with the page's corner at the painter's origin, at that many device units to the inch.
void paintPage(QPainter& painter, const banded::Marks& page, double resolution);

/// Sets the paper and paints every page. False when the device fails.
bool paintDocument(QPagedPaintDevice& device, const PrintedDocument& document);

QByteArray pdfOf(const PrintedDocument& document);

} // namespace qv
