/*
 * Builds and divides stretches of marks whose positions are relative to their own top left corner.
 * The functions for text, images and barcodes each make such a block, and put() and append()
 * combine blocks by shifting their marks. Gaps stay outside the height and are spent only by
 * append(), so whoever places blocks with put() must see to the gaps. takeTop() undoes the
 * stacking for paging: it hands over the upper part and leaves the rest, moved up to begin at 0
 * again.
 */
#include "platform/printing/block.h"

#include "platform/printing/code39.h"
#include "platform/printing/typeface.h"
#include "platform/values/text.h"

#include <QImage>
#include <numeric>

namespace qv::banded {
namespace {

double leftEdge(Align align, double width, double room)
{
    // The spare room goes to the left of the mark by none, half or whole: a width of 40 in 100
    // starts at 0, 30 or 60.
    return align == Align::Left ? 0 : (room - width) / (align == Align::Centre ? 2 : 1);
}

// Fills, outlines and lines may go on over a page break; other shapes move to the next part whole.
bool canBeCut(const Mark& mark)
{
    return mark.shape == Mark::Fill || mark.shape == Mark::Outline || mark.shape == Mark::Line;
}

void addLine(Block& block, const QString& line, const Font& font, const Lettering& lettering, double room)
{
    const double height = lineHeight(lettering.font);
    if (!line.isEmpty()) {
        const double width = textWidth(line, font);
        // The font may be a shrunken one while the line keeps the height of the full lettering.
        // Lowering it by the difference puts its baseline where the full-sized text would have it.
        const double drop = baseline(lettering.font) - baseline(font);
        const QRectF area(leftEdge(lettering.align, width, room), block.height + drop, width, height - drop);
        block.marks.push_back({Mark::Text, area, lettering.colour, line, font});
    }
    block.height += height;
}

} // namespace

void Block::put(Block other, double x, double y)
{
    for (Mark& mark : other.marks) {
        mark.area.translate(x, y);
        marks.push_back(std::move(mark));
    }
    // Grows but does not shrink, so blocks can be put side by side and the tallest counts.
    height = std::max(height, y + other.height);
}

void Block::append(Block other)
{
    if (other.isEmpty())
        return;
    // Gaps of 2 and 3 that meet give 3, not 5. The first block starts at 0 and hands its upper gap
    // on to the whole.
    const double y = isEmpty() ? 0 : height + std::max(gapBelow, other.gapAbove);
    if (isEmpty())
        gapAbove = other.gapAbove;
    gapBelow = other.gapBelow;
    put(std::move(other), 0, y);
}

Block Block::takeTop(double room)
{
    // Where the rest begins: at the break, or higher, at the top of the highest uncuttable mark
    // that crosses it. With room for 100 and a text line from 95 to 105, the rest begins at 95. A
    // crossing mark that starts at 0 gives 0, and the rest then keeps its whole height.
    double resume = room;
    for (const Mark& mark : marks) {
        if (!canBeCut(mark) && mark.area.bottom() > room)
            resume = std::min(resume, mark.area.top());
    }

    Block top{.height = room};
    // When the block is no taller than the room, this height is 0 or less, and what remains counts
    // as empty.
    Block rest{.height = height - resume, .gapBelow = gapBelow};
    for (Mark& mark : marks) {
        if (mark.area.bottom() <= room) {
            top.marks.push_back(std::move(mark));
            continue;
        }
        // The upper piece is a copy that ends at the break, and the lower one starts at resume.
        // With the figures above, a fill from 0 to 200 becomes 0 to 100 here and 0 to 105 in the
        // rest.
        if (canBeCut(mark) && mark.area.top() < resume) {
            top.marks.emplace_back(mark).area.setBottom(room);
            mark.area.setTop(resume);
        }
        mark.area.translate(0, -resume);
        rest.marks.push_back(std::move(mark));
    }
    *this = std::move(rest);
    return top;
}

Block textBlock(const QString& text, const Lettering& lettering, double width)
{
    QStringList paragraphs = linesOf(text);
    // Blank lines at the end would only add height; those before the text stay.
    while (!paragraphs.isEmpty() && isBlank(paragraphs.last()))
        paragraphs.removeLast();

    Block block;
    for (QString& paragraph : paragraphs) {
        // Blanks at the end of a line would count in its width and shift centred or right-aligned
        // text.
        paragraph = trimRight(paragraph.replace('\t', "    "));
        if (lettering.fit) {
            addLine(block, paragraph, shrunkToFit(paragraph, lettering.font, width), lettering, width);
            continue;
        }
        for (const QString& line : wrapped(paragraph, lettering.font, width))
            addLine(block, line, lettering.font, lettering, width);
    }
    return block;
}

Block imageBlock(const std::shared_ptr<const QImage>& image, Align align, const QSizeF& room)
{
    if (image->isNull())
        return {};
    // The pixel size matters only for its proportions: 400 by 200 in a room of 100 by 20 becomes
    // 40 by 20. Small images are enlarged as well.
    const QSizeF size = QSizeF(image->size()).scaled(room, Qt::KeepAspectRatio);
    const QRectF area({leftEdge(align, size.width(), room.width()), 0}, size);
    return {{{.shape = Mark::Image, .area = area, .image = image}}, size.height()};
}

Block barcodeBlock(const QString& text, Align align, const QSizeF& room)
{
    constexpr int quietZone = 10;
    constexpr qsizetype longest = 80;
    // A text that is too long is passed on as an empty one, for which code39() gives no bars.
    const std::vector<int> widths = code39(text.size() > longest ? QString() : text);
    if (widths.empty())
        return {};
    const int units = std::accumulate(widths.begin(), widths.end(), 0);
    // Room for the quiet zones is reckoned in on both sides: a symbol of 380 units gets bars of a
    // 400th of the width, or of 0.254 mm if that is less.
    const double narrow = std::min(mm(0.254), room.width() / (units + 2 * quietZone));

    Block block{.height = room.height()};
    double x = leftEdge(align, units * narrow, room.width());
    for (size_t index = 0; index < widths.size(); x += widths[index++] * narrow) {
        // Bars have the even positions. The odd ones are spaces, which only move x along.
        if (index % 2 == 0)
            block.add(Mark::Bar, {x, 0, widths[index] * narrow, room.height()}, ink::text);
    }
    return block;
}

} // namespace qv::banded
