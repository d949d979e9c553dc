/*
 * Turns the marks of a laid-out document into QPainter calls. pdfOf points a PDF writer at a
 * buffer in memory and hands it to paintDocument, which sets the paper, starts the pages and has
 * paintPage draw each one at the device's resolution. A device failure comes back from
 * paintDocument as false, and pdfOf turns that into a Refusal.
 */
#include "platform/printing/painting.h"

#include "platform/printing/typeface.h"
#include "platform/values/refusal.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

namespace qv {
namespace {

using banded::Mark;

/// Changes the pen and the font only when they differ, which keeps long listings quick and their files small.
class MarkPainter {
public:
    explicit MarkPainter(QPainter& painter) : painter_(painter) {}

    void paint(const Mark& mark)
    {
        switch (mark.shape) {
        case Mark::Text:
            usePen(mark.colour);
            useFont(mark.font);
            // drawText takes a point on the baseline, while a mark's area gives the top left
            // corner, so the font's baseline is added to y.
            return painter_.drawText(mark.area.topLeft() + QPointF(0, baseline(mark.font)), mark.text);
        case Mark::Outline:
            usePen(mark.colour);
            return painter_.drawRect(mark.area);
        case Mark::Line:
            usePen(mark.colour);
            // The line is the diagonal of its area, so a height of 0 gives a level line and a
            // width of 0 an upright one.
            return painter_.drawLine(mark.area.topLeft(), mark.area.bottomRight());
        case Mark::Fill:
        case Mark::Bar:
            // fillRect takes its colour directly, so the remembered pen stays valid.
            return painter_.fillRect(mark.area, colourOf(mark.colour));
        case Mark::Image:
            return painter_.drawImage(mark.area, *mark.image);
        }
    }

private:
    static QColor colourOf(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

    void usePen(Rgb colour)
    {
        constexpr double hairline = 5;
        // exchange stores the new colour and gives back the former one. The first mark differs
        // from the empty optional, so it sets the pen.
        if (std::exchange(colour_, colour) != colour)
            painter_.setPen(QPen(colourOf(colour), hairline, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }

    void useFont(const banded::Font& font)
    {
        if (std::exchange(font_, font) != font)
            painter_.setFont(qtFont(font));
    }

    QPainter& painter_;
    std::optional<Rgb> colour_;
    std::optional<banded::Font> font_;
};

} // namespace

void paintPage(QPainter& painter, const banded::Marks& page, double resolution)
{
    painter.save();
    // Marks are measured in dotsPerInch. On a device with half that resolution the factor is 0.5,
    // and pen widths shrink with it.
    painter.scale(resolution / banded::dotsPerInch, resolution / banded::dotsPerInch);
    painter.setBrush(Qt::NoBrush);
    // A new one for each page, because restore() takes back the pen and font that it would still
    // remember.
    MarkPainter marks(painter);
    for (const Mark& mark : page)
        marks.paint(mark);
    painter.restore();
}

bool paintDocument(QPagedPaintDevice& device, const PrintedDocument& document)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Without margins the painter's origin is the corner of the paper, which paintPage expects.
    device.setPageMargins({});

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (const banded::Marks& page : document.pages) {
        // begin() has already opened the first page, so newPage() is called just before the later
        // ones. Comparing addresses tells which page is the first.
        if (&page != &document.pages.front() && !device.newPage())
            return false;
        paintPage(painter, page, device.logicalDpiX());
    }
    return painter.end();
}

QByteArray pdfOf(const PrintedDocument& document)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setResolution(int(banded::dotsPerInch));
    if (!paintDocument(writer, document))
        throw Refusal("The PDF file could not be made");
    // The bytes are complete here because paintDocument has ended its painter.
    return file.data();
}

} // namespace qv
