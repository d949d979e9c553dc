/*
 * Shows a document in a window with a toolbar above a PageView. The toolbar's buttons act on the
 * view and then give the focus back to it. While the window is open, the view reports its changes
 * through onChange, which redraws the form and so the page number and zoom figures.
 */
#include "platform/printing/preview.h"

#include "platform/forms/form.h"
#include "platform/printing/page_view.h"

namespace qv {
namespace {

class Preview : public Form {
public:
    // custom() is given view_, so view_ has to stay declared before pages_: members are
    // initialised in the order of their declaration.
    Preview(const PrintedDocument& document, const QString& title, const std::function<void()>& print)
        : Form("PREVIEW", title), view_(new PageView(document)), pages_(custom(view_))
    {
        // A local, so the functions below capture it by value; they are still called after the
        // constructor has returned.
        const int last = document.pageCount();
        const auto hasEarlier = [this] { return view_->page() > 1; };
        const auto hasLater = [this, last] { return view_->page() < last; };
        // An empty `print` converts to false and hides its button. The first and last page
        // conditions keep the buttons from turning beyond the document.
        layOut(
            Buttons{
                tool("first", "First Page", [this] { view_->goToPage(1); }).enabledWhen(hasEarlier),
                tool("previous", "Previous Page", [this] { turn(-1); }).enabledWhen(hasEarlier),
                label([this, last] { return QString("Page %1 of %2").arg(view_->page()).arg(last); }),
                tool("next", "Next Page", [this] { turn(1); }).enabledWhen(hasLater),
                tool("last", "Last Page", [this, last] { view_->goToPage(last); }).enabledWhen(hasLater),
                Stretch(),
                tool("zoom-out", "Zoom Out", [this] { view_->zoomBy(-1); }),
                label([this] { return QString("%1%").arg(view_->zoomPercent()); }),
                tool("zoom-in", "Zoom In", [this] { view_->zoomBy(1); }),
                button("&Whole Page", thenToPages([this] { view_->fitPage(); })),
                button("Page Wi&dth", thenToPages([this] { view_->fitWidth(); })),
                Stretch(),
                tool("print", "Print", print).shown(bool(print)),
                quit(),
            },
            pages_);
        fillScreen();
    }

private:
    void opened() override
    {
        view_->onChange = [this] { redraw(); };
        focus(pages_);
    }

    // Cleared so that the view no longer calls redraw() on a closed form.
    void closed() override { view_->onChange = {}; }
    // Relative to the page in view: -1 on page 3 goes to page 2.
    void turn(int pages) { view_->goToPage(view_->page() + pages); }

    Control& tool(const QString& icon, const QString& tip, const std::function<void()>& work)
    {
        return pictureButton(icon, tip, thenToPages(work));
    }

    /// So that the keys go on scrolling.
    Action thenToPages(const std::function<void()>& work)
    {
        // Holds a copy of `work`, since the reference may be to a temporary that is gone when the
        // button is pressed.
        return [this, work] {
            work();
            focus(pages_);
        };
    }

    PageView* view_;
    Control& pages_;
};

} // namespace

void showPreview(const PrintedDocument& document, const QString& title, const std::function<void()>& print)
{
    Preview(document, title, print).run();
}

} // namespace qv
