// The scripted user without a script: presses and types at random, leaning towards what has been tried least.
#include "support/desk.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <random>

namespace qv {

using ui::Traits;
using ui::View;

// Walks a program at random for wanders(), which opens it and calls step() until the steps run
// out. A step deals with what is on top: a dialog is rejected, a prompt is answered, and a form
// has one weighted action done to it. Any action can run program code that closes or covers the
// form, so the top window is checked again before a view is used further. Sights, trail and press
// counts belong to the whole walk and outlast each opening of the program.
class User::Wanderer {
public:
    Wanderer(User& user, unsigned seed) : user_(user), desk_(*user.desk_), random_(seed) {}

    void step()
    {
        if (auto* dialog = qobject_cast<QDialog*>(ui::topWindow()))
            return desk_.act([dialog] { dialog->reject(); });
        if (desk_.isPrompting())
            return answer();
        ui::FormWindow& form = desk_.form("wanders");
        if (!sights.forms.contains(form.objectName()))
            meet(form);
        trail_ << form.objectName();
        // Counts only steps that reach a form, and only goBack() sets it to zero, so the 301st
        // such step ends the program.
        if (++stepsOutside_ > longestOuting)
            return goBack();

        // In 100 steps about 42 press, 12 fill in, 16 change an entry, 18 work a grid, 5 send a
        // key and 2 wait. The last 5 send Escape, or do nothing when a single window is open.
        // Where nothing suits, pick() gives null, which change() and workGrid() accept.
        const int choice = below(100);
        if (choice < 42)
            press(form);
        else if (choice < 54)
            fillIn(form);
        else if (choice < 70)
            change(pick(usable(form, isEntry)), true);
        else if (choice < 88)
            workGrid(pick(usable(form, [](const View& view) { return view.traits.type == Traits::Grid; })));
        else if (choice < 93)
            key(oneOf<Qt::Key>({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_F8, Qt::Key_Delete}));
        else if (choice < 95 || form.views.empty())
            user_.waits();
        else if (ui::openWindows().size() > 1)
            key(Qt::Key_Escape);
    }

    Sights sights;

private:
    int below(qsizetype limit) { return int(random_() % limit); }
    template <class T> T oneOf(const std::vector<T>& choices) { return choices[below(std::ssize(choices))]; }
    View* pick(const std::vector<View*>& views) { return views.empty() ? nullptr : oneOf(views); }
    static bool isEntry(const View& view) { return bool(view.traits.set); }

    // isHidden() is true only of a control hidden in its own right, so those on pages not turned
    // to are kept, and the caller must turn to the page first.
    static std::vector<View*> usable(ui::FormWindow& form, const std::function<bool(const View&)>& suits)
    {
        std::vector<View*> views;
        for (View* view : form.views)
            if (suits(*view) && !view->widget->isHidden() && view->widget->isEnabled() && !view->isReadOnly())
                views.push_back(view);
        return views;
    }

    /// Some forms let nobody go until a box is right, which chance may never manage.
    void goBack()
    {
        stepsOutside_ = 0;
        desk_.act([] { ui::guarded(endProgram); });
    }

    [[noreturn]] void fail(const QString& why) const
    {
        desk_.fail("wanders", why + "\nAfter: " + trail_.mid(std::max<qsizetype>(0, trail_.size() - 60)).join(" | "));
    }

    void meet(const ui::FormWindow& form)
    {
        sights.forms << form.objectName();
        // isVisible() is false on pages not shown, so a dead button is noted only if it is on view
        // when its form is first met.
        for (const View* view : form.views)
            if (view->traits.type == Traits::Button && !view->traits.action && view->widget->isVisible())
                sights.deadButtons << form.objectName() + ": " + view->widget->accessibleName();
    }

    void answer()
    {
        ui::FormWindow& prompt = desk_.prompt("", {});
        const QString message = prompt.views.at(1)->traits.caption();
        if (message.startsWith("Sorry! An Error Has Occurred"))
            fail(message);
        const auto buttons = usable(prompt, [](const View& view) { return view.traits.type == Traits::Button; });
        // Two times in three this is the first button, otherwise one drawn from all, so the first
        // of two is pressed five times in six.
        const View* button = below(3) ? buttons.front() : oneOf(buttons);
        trail_ << '"' + message.simplified().left(40) + "\" " + button->widget->accessibleName();
        desk_.click(*button->widget);
    }

    void key(Qt::Key key)
    {
        trail_ << QKeySequence(key).toString();
        desk_.key(key, {}, key == Qt::Key_Space ? " " : "");
    }

    /// Turns to its page and puts the cursor there. False when the form will not have it.
    bool goTo(View& view)
    {
        // Only the form's address is kept, since turning the page or moving the cursor can run
        // code that closes it. isOnTop() comes before each later use of view, and && stops there
        // if the form has gone.
        const QWidget* const window = &view.form;
        const auto isOnTop = [window] { return ui::topWindow() == window && !ui::isEnding(); };
        desk_.turnToPageOf(view);
        if (isOnTop() && view.widget->isVisible() && view.widget->isEnabled())
            desk_.act([&view] { view.form.moveTo(view); });
        return isOnTop() && view.isActive();
    }

    void press(ui::FormWindow& form)
    {
        const bool mayQuit = ui::openWindows().size() > 1;
        auto buttons = usable(form, [mayQuit](const View& view) {
            return view.traits.type == Traits::Button && (mayQuit || !view.traits.quits);
        });
        if (buttons.empty())
            return;
        const auto presses = [&](const View* view) -> int& {
            return presses_[form.objectName() + view->widget->accessibleName()];
        };
        // min_element() returns the first of equals, so shuffling breaks ties by chance and makes
        // front() a random button. With counts 3, 0 and 0, three presses in four go to one of the
        // two untried buttons.
        std::ranges::shuffle(buttons, random_);
        View& button = *(below(4) ? *std::ranges::min_element(buttons, {}, presses) : buttons.front());
        ++presses(&button);
        trail_ << '[' + button.widget->accessibleName() + ']';
        desk_.turnToPageOf(button);
        if (ui::topWindow() == &form)
            desk_.click(*button.widget);
    }

    /// Gives every empty box something plausible, so that saves get past their checks.
    void fillIn(ui::FormWindow& form)
    {
        // The list is made once, so the top window is tested before each view is touched, and the
        // rest are skipped once something covers the form.
        for (View* view : usable(form, isEntry))
            if (ui::topWindow() == &form && view->traits.type != Traits::Tick && view->traits.get().isBlank())
                change(view, false);
    }

    void change(View* view, bool wildly)
    {
        if (!view || !goTo(*view))
            return;
        // A list that cannot be typed into is always chosen from. One that can is typed into one
        // time in three, and only when wildly is set.
        const auto choices = view->traits.choices ? view->traits.choices() : Choices();
        trail_ << view->widget->accessibleName() + '=';
        if (view->traits.type == Traits::Tick)
            key(Qt::Key_Space);
        else if (!choices.empty() && !(wildly && view->traits.typable && below(3) == 0))
            desk_.choose(*view, below(std::ssize(choices)));
        else
            type(view->control.entry.type.kind, wildly);
    }

    void type(Kind kind, bool wildly)
    {
        static const std::vector<QString> wild{"",    " ",       "0",    "-1",       "999",           "99999999999999",
                                               "XXX", "'; DROP", "=1+1", "../x*?\"", "Ünï€ <b>%1",    "31/12/9999",
                                               "1.5", "1/1/01",  "$$$",  "________", QString(70, 'W')};
        // Even a wild call types something plausible one time in three. Draws of 4 and 1 give the
        // date "5/11/26"; days stop at 28, so the date always exists.
        const QString text = wildly && below(3)     ? oneOf(wild)
                             : kind == Kind::Date   ? QString("%1/%2/26").arg(1 + below(28)).arg(10 + below(3))
                             : kind == Kind::Number ? QString::number(1 + below(4))
                                                    : oneOf<QString>({"1", "2", "3", "10", "A", "BUSH"});
        trail_ << text.left(20);
        desk_.typeOver(text);
    }

    void workGrid(View* view)
    {
        if (!view || !goTo(*view))
            return;
        auto& grid = static_cast<GridView&>(*view);
        QTableView& table = grid.table();
        const int column = below(table.model()->columnCount());
        const int choice = below(10);
        if (choice < 4 || grid.currentLine() < 0)
            return key(oneOf<Qt::Key>({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}));

        const QModelIndex cell = table.model()->index(grid.currentLine(), column);
        // visualRect() depends on how far the table is scrolled, so scrolling comes first. The
        // cell's kind is read before the click, which may close the form.
        table.scrollTo(cell);
        const QPoint middle = table.visualRect(cell).center();
        const bool editable = grid.cell(cell.row(), column).editable;
        const Kind kind = grid.cell(cell.row(), column).value.kind();
        const QWidget* const window = &grid.form;
        trail_ << grid.headingOf(column).simplified() + ':' + QString::number(choice);
        if (choice == 4)
            return desk_.click(*table.horizontalHeader()->viewport(), {middle.x(), 5});
        desk_.click(*table.viewport(), middle);
        if (ui::topWindow() != window)
            return;
        if (choice == 5) {
            desk_.doubleClick(*table.viewport(), middle);
        } else if (editable && kind != Kind::Logical) {
            key(Qt::Key_F2);
            type(kind, below(2));
        }
    }

    static constexpr int longestOuting = 300;

    User& user_;
    Desk& desk_;
    std::mt19937 random_;
    int stepsOutside_ = 0;
    QStringList trail_;
    std::map<QString, int> presses_;
};

User::Sights User::wanders(const std::function<void()>& program, unsigned seed, int steps)
{
    Wanderer wanderer(*this, seed);
    // A waiting prompt keeps the loop going past the last step, since one left open fails the test
    // when the User is destroyed. Opening the program also uses up a step.
    for (; steps > 0 || desk_->isPrompting(); --steps) {
        if (!desk_->fiber || isDone())
            opens(program);
        else
            wanderer.step();
    }
    return wanderer.sights;
}

} // namespace qv
