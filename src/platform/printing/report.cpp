/*
 * Runs a layout over rows and gathers the pages in one document. Each pass gets its own evaluator
 * and composer, and then either fills label sheets or makes a BandRun. A BandRun composes the
 * bands in printing order and gives the blocks to its Paginator, which breaks the pages; groups
 * within groups are handled by recursion. One Table serves the whole run, and its sums keep
 * growing, so a group's total is the difference from a copy taken at the group's start.
 */
#include "platform/printing/report.h"

#include "platform/printing/paginator.h"
#include "platform/printing/table.h"

namespace qv {
namespace banded {
namespace {

using Rows = std::span<const NamedValues>;

// Keeps the row's address, so the row has to outlive the scope.
Scope scopeOf(const NamedValues& row, Rows rows)
{
    return {.row = &row, .rows = rows, .rowFirst = true};
}

// A taller group header is printed where the group starts but not repeated on further pages.
constexpr double tallestRepeatedHeader = 12; // mm

/// One pass of a layout's bands over the rows.
class BandRun {
public:
    BandRun(const Definition& layout, Rows rows, Composer& composer, PrintedDocument& document)
        : layout_(layout), rows_(rows), composer_(composer), evaluator_(composer.evaluator()),
          pages_(layout, composer, document)
    {
    }

    void run()
    {
        // Without rows the row pointer is null. Both scopes see all rows; they differ in the row
        // they stand on.
        const Scope atStart{rows_.empty() ? nullptr : &rows_.front(), rows_};
        const Scope atEnd{rows_.empty() ? nullptr : &rows_.back(), rows_};
        const Scope firstRow{atStart.row, rows_, true};
        // Made here and not in the constructor, because the first row helps to decide which
        // columns hold figures.
        table_.emplace(composer_, layout_.table, atStart, atStart.row ? &firstRow : nullptr, pages_.room());
        headings_ = table_->headings();

        // Set before anything is placed, since the first block may begin a page whose header needs
        // it.
        pages_.setScope(atStart);
        flow(layout_.opening, atStart);
        // If a group brings the headings, they wait for it. Without rows no group will open, so
        // they are shown here after all.
        if (rows_.empty() || !headingsComeUnderAGroup(0))
            showHeadings();
        if (rows_.empty()) {
            flow(layout_.empty, atStart);
        } else {
            runGroups(0, rows_);
            if (layout_.totalLabel)
                pages_.place(table_->totals(evaluator_.text(*layout_.totalLabel, atEnd)));
        }
        // The rows are finished, so pages begun by the summary carry no column headings.
        pages_.repeatOnNewPages({});
        pages_.leaveGap();
        flow(layout_.summary, atEnd);
        pages_.placeAtFoot(composer_.compose(layout_.closing, atEnd, pages_.room()));
        pages_.endPageCount();
    }

private:
    // Asked with level + 1, it tells whether a deeper group will show the headings instead.
    bool headingsComeUnderAGroup(size_t fromLevel) const
    {
        return std::any_of(layout_.groups.begin() + qsizetype(fromLevel), layout_.groups.end(),
                           [](const Group& group) { return group.headings; });
    }

    void showHeadings()
    {
        pages_.placeWithNext(headings_, true);
        pages_.repeatOnNewPages(headings_);
    }

    // Splits the rows into runs of equal neighbouring keys and does not sort them: keys A, A, B, A
    // give three groups. Past the last level the rows are printed as details.
    void runGroups(size_t level, Rows rows)
    {
        if (level == layout_.groups.size())
            return runDetails(rows);
        const auto keyOf = [&](const NamedValues& row) {
            return evaluator_.value(layout_.groups[level].by, scopeOf(row, rows));
        };
        for (auto first = rows.begin(); first != rows.end();) {
            const Value key = keyOf(*first);
            const auto next = std::find_if(first + 1, rows.end(), [&](const auto& row) { return keyOf(row) != key; });
            // isFirst is relative to the enclosing group, so it is true again for the first
            // subgroup of each.
            runGroup(level, {first, next}, first == rows.begin());
            first = next;
        }
    }

    void runGroup(size_t level, Rows rows, bool isFirst)
    {
        const Group& group = layout_.groups[level];
        // The first group stays on the page its surroundings have begun. When both switches are
        // set, ownPages wins, as ending the count ends the page too.
        if (group.ownPages && !isFirst)
            pages_.endPageCount();
        else if (group.newPage && !isFirst)
            pages_.endPage();

        const Scope atStart = scopeOf(rows.front(), rows);
        Block header = composer_.compose(group.header, atStart, pages_.room());
        // At least 1.5 mm of space, except above a first group without headings, which keeps its
        // own gap.
        header.gapAbove = std::max(header.gapAbove, isFirst && !group.headings ? 0 : mm(1.5));
        // Kept to restore when this group ends; the inner groups append to groupHeaders_ in the
        // same way.
        const Block outerHeaders = groupHeaders_;
        if (header.height <= mm(tallestRepeatedHeader))
            groupHeaders_.append(header);
        // The page's scope stands on the group's first row but sees the rows of the whole run,
        // unlike the group's own scope.
        pages_.setScope({&rows.front(), rows_});
        pages_.placeWithNext(std::move(header));
        // Of nested groups with headings, the innermost shows them, directly above its rows.
        if (group.headings && !headingsComeUnderAGroup(level + 1))
            showHeadings();

        // A copy, as the sums go on growing. If a column stands at 100 here and at 160 after the
        // rows, the group's total is 60.
        const Table::Sums before = table_->sums();
        runGroups(level + 1, rows);

        const Scope atEnd = scopeOf(rows.back(), rows);
        if (group.totalLabel)
            pages_.place(table_->totals(evaluator_.text(*group.totalLabel, atEnd), &before));
        // Done after the total, so that a total which falls on a new page still has this group's
        // header above it.
        groupHeaders_ = outerHeaders;
        repeatGroupHeaders();
        if (group.headings)
            pages_.repeatOnNewPages({});
        flow(group.footer, atEnd);
    }

    // Each row's line has its detail band composed beneath it, and the two are placed as one
    // block.
    void runDetails(Rows rows)
    {
        for (const NamedValues& row : rows) {
            const Scope scope = scopeOf(row, rows);
            pages_.setScope({&row, rows_});
            pages_.place(table_->line(scope, composer_.compose(layout_.detail, scope, pages_.room())));
            // Not before the first row, which takes the headers with it if it starts a page.
            if (&row == &rows.front())
                repeatGroupHeaders();
        }
    }

    /// A page that goes on with a group says which, beneath the column headings.
    void repeatGroupHeaders()
    {
        // In this case showHeadings sets what is repeated, and runGroup clears it when the group
        // ends.
        if (headingsComeUnderAGroup(0))
            return;
        Block repeated = headings_;
        repeated.append(groupHeaders_);
        pages_.repeatOnNewPages(std::move(repeated));
    }

    /// Places a band's elements one by one, so that a page breaks between them rather than through one.
    void flow(const Element& band, const Scope& scope) { flow({&band, 1}, scope, pages_.room()); }

    void flow(std::span<const Element> elements, const Scope& scope, const Room& room)
    {
        for (const Instance& instance : composer_.instancesOf(elements, scope)) {
            const Element& element = *instance.element;
            const Style& style = element.style;
            const Room inner{room.width, style.over(room.lettering)};
            // A heading, frame, fixed size or similar style belongs to the element as a whole, so
            // such an element is composed as one block. A bare stack or table can be taken apart
            // without losing anything but its lettering, which `inner` passes on.
            const bool isBare = element.heading.isEmpty() && !style.isFramed() && !style.tight && !style.optional &&
                                style.width == 0 && style.height == 0;
            if (isBare && element.sort == Element::Stack)
                flow(element.children, instance.scope, inner);
            else if (isBare && element.sort == Element::Table)
                flowTable(element, instance.scope, inner);
            else
                pages_.place(composer_.compose(instance, room));
        }
    }

    // Unlike the main table, this one takes its rows from a list in the layout, which may be
    // empty; then the headings and totals are still placed.
    void flowTable(const Element& element, const Scope& scope, const Room& room)
    {
        const std::vector<Scope> rows = evaluator_.scopesOver(element.over, element, scope);
        Table table(composer_, element, scope, rows.empty() ? nullptr : &rows.front(), room);
        pages_.placeWithNext(table.headings(), true);
        // The table's own headings replace the outer ones until its totals are placed, so that a
        // page break before the totals repeats the right ones.
        Block outerHeadings = pages_.repeatOnNewPages(table.headings());
        for (const Scope& row : rows)
            pages_.place(table.line(row));
        pages_.place(table.totals(evaluator_.text(element.value, scope)));
        pages_.repeatOnNewPages(std::move(outerHeadings));
        pages_.leaveGap();
    }

    const Definition& layout_;
    Rows rows_;
    Composer& composer_;
    Evaluator& evaluator_;
    Paginator pages_;
    std::optional<Table> table_;
    Block headings_;
    Block groupHeaders_; ///< of the groups that are open
};

/// Made smaller until it fits; what still does not is left off rather than printed on the next label.
Block label(const Definition& layout, const Scope& scope, Composer& composer, const QSizeF& size)
{
    constexpr int smallestSize = 50;
    // Sizes are tenths of a point. A label at 7.5pt is tried at 75, 70, 65, 60, 55 and 50, and
    // then cut to the height.
    for (Room room{size.width(), layout.style.over({})};; room.lettering.font.size -= 5) {
        Block block = composer.compose(layout.detail, scope, room);
        if (block.height <= size.height())
            return block;
        if (room.lettering.font.size <= smallestSize)
            return block.takeTop(size.height());
    }
}

/// Down the first column of the sheet, then down the next.
void runLabels(const Definition& layout, Rows rows, Composer& composer, PrintedDocument& document)
{
    const LabelSheet& sheet = *layout.labels;
    const QRectF first = sheet.first.adjusted(mm(4), mm(2), -mm(4), -mm(2));
    auto row = rows.begin();
    // Runs at least once, so no rows give one empty page.
    do {
        Block page;
        for (int position = 0; position < sheet.across * sheet.down && row != rows.end(); ++position, ++row) {
            // The loop still moves on both the row and the position, which leaves this label
            // blank.
            if (row->isEmpty())
                continue;
            Block block = label(layout, scopeOf(*row, rows), composer, first.size());
            // The spare height is shared equally above and below the block.
            const double slack = first.height() - block.height;
            // With 8 labels down, position 10 is column 10 / 8 = 1 and row 10 % 8 = 2, counted
            // from 0. Steps use the full label size, not the inset one.
            page.put(std::move(block), first.left() + (position / sheet.down) * (sheet.first.width() + sheet.gap),
                     first.top() + (position % sheet.down) * sheet.first.height() + slack / 2);
        }
        document.pages.push_back(std::move(page.marks));
    } while (row != rows.end());
}

} // namespace
} // namespace banded

static std::function<void(const PrintedDocument&)> documentObserver;

void observeDocuments(std::function<void(const PrintedDocument&)> observer)
{
    // Replaces the former observer; an empty function ends the observing.
    documentObserver = std::move(observer);
}

PrintedDocument layOutPages(const PrintLayout& layout, const ReportData& data, const LayoutProcedures& procedures)
{
    const banded::Definition& definition = layout.definition();
    PrintedDocument document{definition.name, definition.landscape};
    // Without passes, one empty set of values makes the loop run once. Each pass appends its pages
    // to the same document.
    for (const NamedValues& pass : data.passes.empty() ? ReportRows(1) : data.passes) {
        banded::Evaluator evaluator(definition, data, pass, procedures);
        // Comes before the composing, so an unknown name is refused before this pass adds a page.
        evaluator.checkNames();
        banded::Composer composer(evaluator);
        if (definition.labels)
            banded::runLabels(definition, data.rows, composer, document);
        else
            banded::BandRun(definition, data.rows, composer, document).run();
    }
    if (documentObserver)
        documentObserver(document);
    return document;
}

} // namespace qv
