// Filling pages with blocks, between their headers and footers.
#pragma once

#include "platform/printing/composer.h"

namespace qv::banded {

class Paginator {
public:
    Paginator(const Definition& layout, Composer& composer, PrintedDocument& document);

    const Room& room() const { return room_; }
    /// What the header and footer of the next page to be begun will see.
    void setScope(Scope scope) { scope_ = std::move(scope); }
    /// Column headings, to be put at the top of every further page from now on. Gives back the former ones.
    Block repeatOnNewPages(Block headings) { return std::exchange(repeated_, std::move(headings)); }

    /// Holds it back until the next block comes, so that no page ends on a heading.
    void placeWithNext(Block block, bool hasHeadings = false);
    void place(Block block);
    void placeAtFoot(Block block);
    /// Places whatever is held back, and sets what comes next apart from it.
    void leaveGap();
    /// What comes next goes on a new page.
    void endPage();
    /// Ends the page, and with it the count for "Page n of m".
    void endPageCount();

private:
    void beginPage(bool withHeadings);
    void put(Block block, double y);
    double topOf(const Block& block) const;
    Block pageBand(const Element& band, Scope scope, int page, int pages);

    const Definition& layout_;
    Composer& composer_;
    PrintedDocument& document_;
    QRectF printable_;
    Room room_;
    Scope scope_;
    std::vector<Scope> countedPages_;
    Block repeated_;
    Block waiting_;
    bool headingsWait_ = false;
    bool pageIsOpen_ = false;
    bool pageIsFresh_ = false;
    double y_ = 0;
    double gap_ = 0;
    double bottom_ = 0;
};

} // namespace qv::banded
