/*
 * Shows a printed document as a scrolling column of sheets, and keeps the current page number in
 * step with the scroll position. The scroll bars hold the position; painting and paging work out
 * the sheets from it through pitch, the height of a sheet and the border below it. A change of
 * zoom sets the new scroll ranges first and then returns to the same spot. Changes of page or zoom
 * end in setPage, which calls onChange.
 */
#include "platform/printing/page_view.h"

#include "platform/printing/painting.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace qv {
namespace {

constexpr int border = 16;
constexpr double screenResolution = 96;
constexpr double zoomStep = 1.25;
const QColor backdrop(0x8a, 0x93, 0xa0);

} // namespace

PageView::PageView(const PrintedDocument& document) : document_(document)
{
    setAccessibleName("Pages");
    setFocusPolicy(Qt::StrongFocus);
    // A bar that came and went with the zoom would change the viewport's width, which fitWidth
    // measures beforehand.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PageView::goToPage(int page)
{
    page = std::clamp(page, 1, document_.pageCount());
    verticalScrollBar()->setValue((page - 1) * pitch());
    // Needed after scrolling: near the end the bar stops short of the page asked for, and
    // scrollContentsBy then reports another one.
    setPage(page);
}

void PageView::zoomBy(int steps)
{
    setZoom(zoom_ * std::pow(zoomStep, steps));
}

void PageView::fitPage()
{
    // setZoom scrolls and may change page_, so the page is remembered first.
    const int page = page_;
    const QSizeF room = maximumViewportSize().shrunkBy({border, border, border, border});
    setZoom(std::min(room.width() / sheetSize(1).width(), room.height() / sheetSize(1).height()));
    goToPage(page);
}

void PageView::fitWidth()
{
    // The spare pixel allows for sheetSize rounding up, which would otherwise give the horizontal
    // bar a range.
    setZoom(double(viewport()->width() - 2 * border - 1) / sheetSize(1).width());
}

void PageView::setZoom(double zoom)
{
    // Must be taken with the old pitch. At 2500 with a pitch of 1000 it is 2.5 pages; with a new
    // pitch of 1250 the view returns to 3125.
    const double pagesAbove = double(verticalScrollBar()->value()) / pitch();
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    // Renews the ranges before the values are set, which the old maximum would cut off. The
    // handler does not use its event.
    resizeEvent(nullptr);
    verticalScrollBar()->setValue(qRound(pagesAbove * pitch()));
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
    viewport()->update();
    setPage(page_);
}

QSize PageView::sheetSize(double zoom) const
{
    return (document_.pageSize() * zoom * screenResolution / banded::dotsPerInch).toSize();
}

int PageView::pitch() const
{
    return sheetSize(zoom_).height() + border;
}

void PageView::setPage(int page)
{
    // onChange is called even for the same page, which is how a change of zoom is told.
    page_ = page;
    if (onChange)
        onChange();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), backdrop);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const int scrolled = verticalScrollBar()->value();
    const QRect sheet({}, sheetSize(zoom_));
    const int left = std::max(border, (viewport()->width() - sheet.width()) / 2) - horizontalScrollBar()->value();
    // With a pitch of 1000, a viewport 800 high and 2500 scrolled, indexes 2 and 3 are painted.
    const int last = std::min(document_.pageCount() - 1, (scrolled + viewport()->height()) / pitch());
    for (int index = scrolled / pitch(); index <= last; ++index) {
        painter.setTransform(QTransform::fromTranslate(left, border + index * pitch() - scrolled));
        painter.fillRect(sheet.translated(2, 3), backdrop.darker(130));
        painter.fillRect(sheet, Qt::white);
        paintPage(painter, document_.pages[index], zoom_ * screenResolution);
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    const QSize room = viewport()->size();
    // When everything fits, the maximum comes out negative and Qt raises it to the minimum, 0.
    horizontalScrollBar()->setRange(0, sheetSize(zoom_).width() + 2 * border - room.width());
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, document_.pageCount() * pitch() + border - room.height());
    verticalScrollBar()->setPageStep(room.height());
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        QAbstractScrollArea::wheelEvent(event);
    else if (const int turned = event->angleDelta().y(); turned != 0)
        zoomBy(turned > 0 ? 1 : -1);
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        goToPage(event->key() == Qt::Key_Home ? 1 : document_.pageCount());
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    const QScrollBar& bar = *verticalScrollBar();
    // The page at the middle of the view counts: with a pitch of 1000 and a height of 800, page 2
    // begins at 600.
    const int inSight = (bar.value() + std::min(viewport()->height(), pitch()) / 2) / pitch() + 1;
    // At the very end the last page is reported even if it is too short of the middle. The test
    // for 0 keeps page 1 when nothing can be scrolled.
    setPage(bar.value() > 0 && bar.value() == bar.maximum() ? document_.pageCount() : inSight);
}

} // namespace qv
