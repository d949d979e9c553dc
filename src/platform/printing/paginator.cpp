/*
 * Sets composed blocks on pages one below another, turning the page where a block does not fit and
 * cutting those that are too tall. beginPage fixes the room between header and footer, and put
 * moves the cursor y_ down through it. Blocks given to placeWithNext wait until the next one is
 * placed and go with it. Headers and footers are added in endPageCount, each with the scope in
 * force when its page began.
 */
#include "platform/printing/paginator.h"

namespace qv::banded {
namespace {

// Serves twice: as the least room a page must offer, and as the least worth starting a cut block
// in.
constexpr double leastBody = mm(30);
constexpr double tallestKeptWhole = mm(70);
constexpr qsizetype stepsForAPage = 500;

/// Only a tall block with text to carry over is worth cutting.
bool isBetterOverleaf(const Block& block, double room)
{
    const auto runsOver = [room](const Mark& mark) { return mark.shape == Mark::Text && mark.area.bottom() > room; };
    // A block of 60 mm with 40 mm left moves as a whole. One of 200 mm whose text runs over is cut
    // at 50 mm, but moves when only 20 mm are left.
    return block.height > room &&
           (block.height <= tallestKeptWhole || room < leastBody || std::ranges::none_of(block.marks, runsOver));
}

} // namespace

Paginator::Paginator(const Definition& layout, Composer& composer, PrintedDocument& document)
    : layout_(layout), composer_(composer), document_(document),
      printable_(
          QRectF({}, document.pageSize()).adjusted(layout.margin, layout.margin, -layout.margin, -layout.margin)),
      room_{printable_.width(), layout.style.over({})}
{
}

void Paginator::placeWithNext(Block block, bool hasHeadings)
{
    waiting_.append(std::move(block));
    // Once set, it stays until place takes the waiting blocks.
    headingsWait_ |= hasHeadings;
}

void Paginator::place(Block block)
{
    if (block.isEmpty())
        return;
    if (!waiting_.isEmpty()) {
        waiting_.append(std::move(block));
        block = std::exchange(waiting_, {});
    }
    // If the block carries the headings itself, a page begun for it must not repeat them above it.
    const bool bringsHeadings = std::exchange(headingsWait_, false);
    const auto roomLeft = [&] { return bottom_ - topOf(block); };
    // A fresh page is never turned, since that would leave it empty and gain no room.
    if (!pageIsOpen_ || (!pageIsFresh_ && isBetterOverleaf(block, roomLeft())))
        beginPage(!bringsHeadings);

    while (block.height > roomLeft()) {
        const double top = topOf(block);
        const double heightBefore = block.height;
        const bool hadWholePage = pageIsFresh_;
        composer_.evaluator().spend(std::ssize(block.marks) / 16);
        put(block.takeTop(bottom_ - top), top);
        // If a whole page took less than 1 mm off the block, it cannot be cut, and the loop would
        // go on for ever. On a page already in use this is no fault, as the next offers more room.
        if (hadWholePage && block.height > heightBefore - mm(1))
            throw Fault(layout_.place, "A picture or barcode is taller than the page");
        beginPage(true);
    }
    // Worked out beforehand, because the order in which arguments are evaluated is not fixed and
    // the block is moved away.
    const double top = topOf(block);
    put(std::move(block), top);
}

void Paginator::placeAtFoot(Block block)
{
    if (block.isEmpty())
        return;
    if (!pageIsOpen_ || (!pageIsFresh_ && topOf(block) + block.height > bottom_))
        beginPage(false);
    // Too tall even for the fresh page, so it is left to place, which can cut it.
    if (topOf(block) + block.height > bottom_)
        return place(std::move(block));
    const double top = bottom_ - block.height;
    put(std::move(block), top);
}

void Paginator::leaveGap()
{
    // The waiting blocks have no successor here. They are taken out first, or place would join
    // them to themselves.
    place(std::exchange(waiting_, {}));
    // Set last, since put replaces gap_ with the block's own.
    gap_ = blockGap;
}

void Paginator::endPage()
{
    leaveGap();
    // The next page is opened only when a block needs it, so ending one leaves no empty page
    // behind.
    pageIsOpen_ = false;
}

/// Headers and footers are drawn only now that the number of pages is known.
void Paginator::endPageCount()
{
    endPage();
    // A count without any content still gets one page, for its header and footer.
    if (countedPages_.empty())
        beginPage(false);
    const int pages = int(countedPages_.size());
    for (int page = 1; page <= pages; ++page) {
        // The pages of this count are the last in the document: with 7 pages, 3 of them counted,
        // page 1 is at index 4.
        Marks& marks = document_.pages[document_.pages.size() - pages + page - 1];
        Block footer = pageBand(layout_.footer, countedPages_[page - 1], page, pages);
        const double footerTop = printable_.bottom() - footer.height;
        Block whole;
        whole.put(pageBand(layout_.header, countedPages_[page - 1], page, pages), printable_.left(), printable_.top());
        // These marks are in page coordinates already, hence no offset.
        whole.put({std::move(marks)}, 0, 0);
        whole.put(std::move(footer), printable_.left(), footerTop);
        marks = std::move(whole.marks);
    }
    countedPages_.clear();
    pageIsOpen_ = false;
}

void Paginator::beginPage(bool withHeadings)
{
    composer_.evaluator().spend(stepsForAPage + std::ssize(repeated_.marks));
    document_.pages.emplace_back();
    countedPages_.push_back(scope_);

    // Not knowing which page is the last, it leaves room for whatever either kind of page would show.
    const int page = int(countedPages_.size());
    const auto roomFor = [&](const Element& band) {
        const double height =
            std::max(pageBand(band, scope_, page, page).height, pageBand(band, scope_, page, 9999).height);
        return height > 0 ? height + blockGap : 0;
    };
    y_ = printable_.top() + roomFor(layout_.header);
    bottom_ = printable_.bottom() - roomFor(layout_.footer);
    gap_ = 0;
    if (withHeadings)
        put(repeated_, y_);
    if (bottom_ - y_ < leastBody)
        throw Fault(layout_.place, "Its header and footer leave no room on the page");
    // Set after the headings, because put clears pageIsFresh_ and headings alone do not make a
    // page used.
    pageIsOpen_ = pageIsFresh_ = true;
}

void Paginator::put(Block block, double y)
{
    y_ = y + block.height;
    gap_ = block.gapBelow;
    pageIsFresh_ = false;
    for (Mark& mark : block.marks) {
        // Blocks are composed from their own corner; across they move by the margin, while y is
        // measured from the top of the sheet.
        mark.area.translate(printable_.left(), y);
        document_.pages.back().push_back(std::move(mark));
    }
}

double Paginator::topOf(const Block& block) const
{
    // The larger gap counts, not the sum, and directly below the header or headings there is none.
    return pageIsFresh_ ? y_ : y_ + std::max(gap_, block.gapAbove);
}

Block Paginator::pageBand(const Element& band, Scope scope, int page, int pages)
{
    // The scope is a copy, so these numbers do not reach scope_.
    scope.page = page;
    scope.pages = pages;
    return composer_.compose(band, scope, room_);
}

} // namespace qv::banded
