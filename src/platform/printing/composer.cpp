/*
 * Lays out a tree of report elements as one block of marks. An element is first turned into
 * instances, one for each scope it repeats over and whose condition holds; then inside() composes
 * the contents, and framed() adds padding, shade and lines. Rows, stacks, fields and tables call
 * back into compose() or inside() for what they contain, with a narrower room and the lettering
 * they inherit. Texts, values and conditions come from the one evaluator, which is also told of
 * the work done through spend().
 */
#include "platform/printing/composer.h"

#include "platform/printing/table.h"
#include "platform/printing/typeface.h"

#include <QImage>

namespace qv::banded {
namespace {

constexpr double columnGap = mm(4);
// The least width left for contents, so that subtracting padding or labels cannot give zero or
// less.
constexpr double narrowest = mm(1);

bool isBoxed(const Element& element)
{
    // A heading needs a box to carry its strip, so it brings one even when the style asks for
    // none.
    return element.style.box || !element.heading.isEmpty();
}

QSizeF paddingOf(const Element& element)
{
    if (isBoxed(element))
        return {sidePadding + mm(0.5), linePadding + mm(0.5)};
    return element.style.isFramed() ? QSizeF(sidePadding, linePadding) : QSizeF(0, 0);
}

double outerHeight(const Block& inside, const Element& element)
{
    // The style's height is a minimum: taller contents win, with the padding above and below them.
    return std::max(inside.height + 2 * paddingOf(element).height(), element.style.height);
}

/// The shaded strip across the top of a box, drawn from within the box's padding.
Block captionStrip(const QString& caption, double insideWidth, const QSizeF& padding)
{
    Block words = textBlock(caption, {{.size = 75, .bold = true}, ink::accent}, insideWidth);
    const double height = words.height + 2 * linePadding;
    Block strip{.height = height};
    // Starts at negative coordinates, because framed() later shifts the contents by the padding;
    // the shade then begins exactly at the box's corner. The strip's height is counted from 0, so
    // one padding's height stays free beneath the shade.
    strip.add(Mark::Fill, {-padding.width(), -padding.height(), insideWidth + 2 * padding.width(), height}, ink::shade);
    strip.put(std::move(words), 0, linePadding - padding.height());
    return strip;
}

Block rule(double width)
{
    Block block{.height = mm(3)};
    // Centred in its height: 1.35 above, 0.3 of line and 1.35 below make the 3 mm.
    block.add(Mark::Fill, {0, mm(1.35), width, mm(0.3)}, ink::accent);
    return block;
}

} // namespace

// Set widths come first, and the remainder is divided by shares. With 180 mm, one column set to 60
// and shares of 1 and 2, a share is 120 / 3 = 40, giving 60, 40 and 80. Set widths alone are not
// stretched to fill the room.
std::vector<double> widthsOf(const std::vector<Instance>& instances, double width)
{
    constexpr double leastShare = mm(15);
    double set = 0;
    double shares = 0;
    for (const Instance& instance : instances) {
        set += instance.element->style.width;
        shares += instance.element->style.width > 0 ? 0 : instance.element->style.share;
    }
    const double share = shares > 0 ? std::max(leastShare, (width - set) / shares) : 0;
    // The least share can make the columns too wide together, and then set widths shrink as well.
    // With 100 mm, a column set to 90 and one share of 15, the sum is 105, so both are multiplied
    // by 100 / 105. Without instances the divisor is 0, but the quotient is then infinite and the
    // minimum gives 1.
    const double squeeze = std::min(1.0, std::max(width, narrowest) / (set + share * shares));

    std::vector<double> widths;
    for (const Instance& instance : instances) {
        const Style& style = instance.element->style;
        widths.push_back(squeeze * (style.width > 0 ? style.width : share * style.share));
    }
    return widths;
}

// The instances point to the elements instead of copying them, so the elements must outlive the
// result.
std::vector<Instance> Composer::instancesOf(std::span<const Element> elements, const Scope& scope)
{
    std::vector<Instance> instances;
    const auto addIfWanted = [&](const Element& element, const Scope& itsScope) {
        // Comes before the tests, so that candidates which are then left out count as work too.
        evaluator_.spend(1);
        if (!element.isAbsent() && evaluator_.holds(element.condition, itsScope))
            instances.push_back({&element, itsScope});
    };
    for (const Element& element : elements) {
        if (element.each.isEmpty()) {
            addIfWanted(element, scope);
            continue;
        }
        // The condition is tested in the scope of each repeat, so single repeats can drop out
        // while others stay.
        for (const Scope& repeat : evaluator_.scopesOver(element.each, element, scope))
            addIfWanted(element, repeat);
    }
    return instances;
}

Block Composer::compose(const Element& element, const Scope& scope, const Room& room)
{
    Block block;
    // Repeats of an element composed on its own go beneath each other; a row or a stack asks for
    // the instances itself and arranges them its own way.
    for (const Instance& instance : instancesOf({&element, 1}, scope))
        block.append(compose(instance, room));
    return block;
}

Block Composer::compose(const Instance& instance, const Room& room)
{
    const Element& element = *instance.element;
    // A set width is cut down to the room, so that an element cannot stick out of what holds it.
    const double width = element.style.width > 0 ? std::min(element.style.width, room.width) : room.width;
    std::optional<Block> block = inside(instance, {width, room.lettering});
    if (!block)
        return {};
    const double height = outerHeight(*block, element);
    return framed(std::move(*block), element, {width, height});
}

// Gives the contents without their frame, so that row() can learn the heights of its cells before
// framing any. No value means that the element is left out; an empty block still gets its frame.
std::optional<Block> Composer::inside(const Instance& instance, Room room)
{
    const Element& element = *instance.element;
    const QSizeF padding = paddingOf(element);
    // From here on the room is that within the padding, and the lettering is the inherited one
    // with the element's own style laid over it.
    room = {std::max(narrowest, room.width - 2 * padding.width()), element.style.over(room.lettering)};
    if (element.style.optional && evaluator_.isUnfilled(element.value, instance.scope))
        return std::nullopt;
    Block block = content(element, instance.scope, room);
    evaluator_.spend(std::ssize(block.marks));
    // Catches what the value alone does not show, such as an optional stack whose children have
    // dropped out. It comes before the caption is added, whose marks would make the block look
    // filled.
    if (element.style.optional && block.marks.empty())
        return std::nullopt;
    if (element.heading.isEmpty())
        return block;
    Block captioned = captionStrip(evaluator_.text(element.heading, instance.scope), room.width, padding);
    captioned.put(std::move(block), 0, captioned.height);
    return captioned;
}

// The size is the outer one. A row passes the height of its tallest cell, so that boxes and lines
// end level across it.
Block Composer::framed(Block inside, const Element& element, const QSizeF& size)
{
    const Style& style = element.style;
    const QSizeF padding = paddingOf(element);
    if (padding.isNull() && size.height() == inside.height)
        return inside;

    // Height left over for moving the contents down: an outer 30 with contents of 18 and padding
    // of 2 leaves 8, so they sink by 4 in the middle or 8 at the bottom. With a heading there is
    // none, because the strip must stay at the top edge.
    const double slack = element.heading.isEmpty() ? size.height() - inside.height - 2 * padding.height() : 0;
    const double gap = isBoxed(element) || style.shade ? blockGap : 0;
    const bool isBare = padding.isNull();
    // Without padding, the gaps of the contents show through. Otherwise a box or a shade asks for
    // the block gap, and mere lines ask for none.
    Block block{{}, size.height(), isBare ? inside.gapAbove : gap, isBare ? inside.gapBelow : gap};
    // The shade goes into the list ahead of the contents, and outlines and lines follow them.
    if (style.shade)
        block.add(Mark::Fill, {{}, size}, ink::shade);
    block.put(std::move(inside), padding.width(),
              padding.height() + (style.bottom   ? slack
                                  : style.middle ? slack / 2
                                                 : 0));
    if (isBoxed(element))
        block.add(Mark::Outline, {{}, size}, ink::border);
    if (style.overlined)
        block.add(Mark::Line, {0, 0, size.width(), 0}, ink::border);
    if (style.ruled)
        block.add(Mark::Line, {0, size.height(), size.width(), 0}, ink::border);
    return block;
}

Block Composer::content(const Element& element, const Scope& scope, const Room& room)
{
    switch (element.sort) {
    case Element::Rule:
        return rule(room.width);
    case Element::Text:
        return text(element, scope, room);
    case Element::Image:
        return image(element, scope, room);
    case Element::Barcode:
        return barcodeBlock(evaluator_.text(element.value, scope), room.lettering.align,
                            {room.width, element.style.height > 0 ? element.style.height : mm(9)});
    case Element::Row:
        return row(element, scope, room);
    case Element::Stack:
        return stack(element, scope, room);
    case Element::Fields:
        return fields(element, scope, room);
    case Element::Table:
        return table(element, scope, room);
    default:
        return {};
    }
}

Block Composer::text(const Element& element, const Scope& scope, const Room& room)
{
    // Several pieces make running text, which may wrap. What follows relies on there being exactly
    // one piece.
    if (!element.value.isSingleValue())
        return textBlock(evaluator_.text(element.value, scope), room.lettering, room.width);

    // A figure or a date broken over two lines would be misread, so it is made smaller instead.
    const Value value = evaluator_.value(element.value, scope);
    Lettering lettering = room.lettering;
    // Only switches fitting on; a style that asks for it keeps it for other kinds of value.
    lettering.fit |= value.kind() == Kind::Number || value.kind() == Kind::Date;
    const QString shown = at(element.place, [&] { return element.value.pieces[0].format.shown(value); });
    return textBlock(shown, lettering, room.width);
}

Block Composer::image(const Element& element, const Scope& scope, const Room& room)
{
    const Picture picture = evaluator_.value(element.value, scope).picture();
    // A reference into the cache, so that filling it below stores the image. A picture that
    // repeats is decoded once, and its marks share the result.
    std::shared_ptr<const QImage>& decoded = images_[picture];
    // Data that cannot be decoded leaves a null image, which is cached like others and for which
    // imageBlock() gives an empty block.
    if (!decoded)
        decoded = std::make_shared<QImage>(QImage::fromData(picture));
    const double height = element.style.height > 0 ? element.style.height : mm(20);
    return imageBlock(decoded, room.lettering.align, {room.width, height});
}

Block Composer::stack(const Element& element, const Scope& scope, const Room& room)
{
    Block block;
    for (const Instance& child : instancesOf(element.children, scope)) {
        Block next = compose(child, room);
        // append() takes the larger of two gaps, so both must be 0 to close the space. The gap
        // above the first child and the one below the last are untouched.
        if (element.style.tight && !block.isEmpty() && !next.isEmpty())
            block.gapBelow = next.gapAbove = 0;
        block.append(std::move(next));
    }
    return block;
}

Block Composer::row(const Element& element, const Scope& scope, const Room& room)
{
    const std::vector<Instance> cells = instancesOf(element.children, scope);
    const double gap = element.style.tight ? 0 : columnGap;
    // Three cells have two gaps between them, which are taken off before the widths are shared
    // out.
    const std::vector<double> widths = widthsOf(cells, room.width - gap * double(std::ssize(cells) - 1));

    // A first pass composes the contents and finds the common height; only then can the second
    // pass frame the cells.
    std::vector<std::optional<Block>> insides;
    double height = 0;
    for (size_t index = 0; index < cells.size(); ++index) {
        if (const auto& block = insides.emplace_back(inside(cells[index], {widths[index], room.lettering})))
            height = std::max(height, outerHeight(*block, *cells[index].element));
    }

    Block block;
    double x = 0;
    // The position moves on for a cell that was left out too, so its column stays empty and the
    // others keep their places.
    for (size_t index = 0; index < cells.size(); x += widths[index++] + gap) {
        if (!insides[index])
            continue;
        Block cell = framed(std::move(*insides[index]), *cells[index].element, {widths[index], height});
        // put() ignores gaps, so the row takes the largest of its cells' here.
        block.gapAbove = std::max(block.gapAbove, cell.gapAbove);
        block.gapBelow = std::max(block.gapBelow, cell.gapBelow);
        block.put(std::move(cell), x, 0);
    }
    return block;
}

Block Composer::fields(const Element& element, const Scope& scope, const Room& room)
{
    constexpr double labelGap = mm(3);
    constexpr double lineGap = mm(0.7);
    const std::vector<Instance> entries = instancesOf(element.children, scope);
    // Used for measuring and for setting alike, so that a bold total label gets the width it
    // really needs.
    const auto labelLettering = [&](const Style& style) {
        Font font = room.lettering.font;
        font.bold = style.total;
        return Lettering{font, style.total ? ink::accent : ink::muted};
    };

    QStringList labels;
    double labelWidth = 0;
    // Measures the labels of entries that are later left out as well, so the value column does not
    // move with them.
    for (const auto& [entry, itsScope] : entries) {
        labels << evaluator_.text(entry->heading, itsScope);
        labelWidth = std::max(labelWidth, textWidth(labels.last(), labelLettering(entry->style).font) + 1);
    }
    // In a room of 100 the labels get 65 at most and wrap beyond that, which keeps space for the
    // values.
    labelWidth = std::min(labelWidth, room.width * 0.65);

    Block block;
    for (const auto& [entry, itsScope] : entries) {
        const Style& style = entry->style;
        Room valueRoom{std::max(narrowest, room.width - labelWidth - labelGap), style.over(room.lettering)};
        valueRoom.lettering.font.bold |= style.total;
        Block value = compose(entry->children[0], itsScope, valueRoom);
        // Taken off the list before an entry can be skipped; after the test below, the remaining
        // labels would fall out of step with their entries.
        Block label = textBlock(labels.takeFirst(), labelLettering(style), labelWidth);
        if (style.optional && (value.isEmpty() || evaluator_.isUnfilled(entry->children[0].value, itsScope)))
            continue;

        const double natural = std::max(label.height, value.height);
        // A total moves down to clear the line above it. A ruled entry stands at the bottom of its
        // set height, next to its line: a height of 10 with 4 of text starts at 6.
        const double top = style.total ? linePadding : style.ruled ? std::max(0.0, style.height - natural) : 0;
        // Starts with the set height, and the two calls of put() enlarge it if label or value is
        // taller.
        Block line{.height = style.height, .gapBelow = lineGap};
        line.put(std::move(label), 0, top);
        line.put(std::move(value), labelWidth + labelGap, top);
        if (style.total)
            line.add(Mark::Line, {0, 0, room.width, 0}, ink::accent);
        // Must follow put(), since it takes the line's final height.
        if (style.ruled)
            line.add(Mark::Line, {labelWidth + labelGap, line.height, valueRoom.width, 0}, ink::border);
        block.append(std::move(line));
    }
    return block;
}

Block Composer::table(const Element& element, const Scope& scope, const Room& room)
{
    const std::vector<Scope> rows = evaluator_.scopesOver(element.over, element, scope);
    // Only an optional table vanishes without rows; another still shows its headings and totals.
    if (rows.empty() && element.style.optional)
        return {};
    // Gets the first row's scope, or null when there are no rows. The pointer leads into the rows,
    // which must therefore stay unchanged while the table is in use.
    Table table(*this, element, scope, rows.empty() ? nullptr : &rows.front(), room);
    Block block = table.headings();
    for (const Scope& row : rows)
        block.append(table.line(row));
    // The value is evaluated in the scope around the table, not in that of a row.
    block.append(table.totals(evaluator_.text(element.value, scope)));
    // Replaces the gap that the totals left, so that what follows keeps its distance from the
    // table.
    block.gapBelow = blockGap;
    return block;
}

} // namespace qv::banded
