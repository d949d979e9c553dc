/*
 * Plays the person at the desk: the program under test runs on a fiber, and the test feeds it
 * mouse and keyboard input. start() runs the program until idle() pauses it; act() then leaves one
 * input and resumes the fiber, which carries it out and runs on to the next pause, so test and
 * program take turns. Controls are found by name among those a person could reach on the top form.
 * A step that cannot be done ends in fail(), which reports the line of the test that asked for it.
 */
#include "support/desk.h"

#include "platform/forms/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

// What a form may take up of a 1366 x 768 screen.
constexpr QSize roomOnSmallestScreen(1350, 708);

// Relies on the message being the second view of a prompt.
QString messageOf(const ui::FormWindow& prompt)
{
    return prompt.views.at(1)->traits.caption();
}

// Null when no window is open, and also when the top window is not a form.
ui::FormWindow* topForm()
{
    return ui::openWindows().empty() ? nullptr : dynamic_cast<ui::FormWindow*>(ui::openWindows().back());
}

QString describeScreen()
{
    QString text = "On screen:";
    for (const QWidget* window : ui::openWindows())
        text += " > " + window->objectName() + " \"" + window->windowTitle() + '"';
    if (const auto* form = topForm())
        for (const ui::View* view : form->views)
            if (!view->widget->isHidden())
                text +=
                    "\n    " +
                    (view->traits.type == ui::Traits::Label ? view->traits.caption() : view->widget->accessibleName()) +
                    (view->widget->isEnabled() ? "" : " (disabled)");
    return text;
}

/// Keeps the fullest picture of each form, and of each of its pages.
void keepPicture(ui::FormWindow& form, const QString& folder)
{
    // The first page keeps the plain name of the form; the second adds "-2", and so on.
    QString name = form.objectName();
    if (const auto* pages = form.findChild<QTabWidget*>(); pages && pages->currentIndex() > 0)
        name += '-' + QString::number(pages->currentIndex() + 1);
    QDir().mkpath(folder);
    const QString path = folder + '/' + name + ".png";
    QBuffer picture;
    form.grab().save(&picture, "PNG");
    // The larger PNG is taken to be the fuller picture. The old size has to be read before open(),
    // which empties the file; a file that does not exist counts as 0, so the first picture is
    // kept.
    if (QFile file(path); picture.size() > file.size() && file.open(QFile::WriteOnly))
        file.write(picture.data());
}

} // namespace

User::Desk::Desk()
{
    ui::setDriver(this);
}

User::Desk::~Desk()
{
    // Reported only when nothing else has failed, as a step that failed earlier may well have left
    // its prompt open.
    if (isPrompting() && !failed_ && !testing::Test::HasFailure())
        ADD_FAILURE() << "A prompt was left unanswered. " << describeScreen().toStdString();
    // Ending the program may leave it waiting for input once more, so this repeats until the fiber
    // has run out. The driver is taken away only afterwards, because the program still needs it to
    // get that far.
    while (fiber && !fiber->hasEnded())
        act([] { ui::guarded(endProgram); });
    ui::setDriver(nullptr);
}

void User::Desk::start(std::function<void()> program)
{
    if (fiber && !fiber->hasEnded())
        fail("opens", "what was opened before is still open");
    returned = false;
    // The program is copied into the fiber, which outlives this call. `returned` becomes true only
    // when the program comes back by itself, not when it is ended by an exception.
    fiber = std::make_unique<Fiber>([this, program] {
        runProgram([&] {
            program();
            returned = true;
        });
    });
    fiber->resume();
}

void User::Desk::idle()
{
    QApplication::processEvents();
    // processEvents() can leave objects given to deleteLater() alive, so they are removed here
    // before the form is looked at.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lookAtForm();
    fiber->pause();
    // The input is cleared before it runs, because it may open another form that idles in turn and
    // waits for the next one.
    std::exchange(input_, nullptr)();
}

void User::Desk::lookAtForm()
{
    static const QString gallery = qEnvironmentVariable("QUERNVALE_GALLERY");
    auto* form = topForm();
    if (!form)
        return;
    // boundedTo() cuts each side down to the room there is, so any difference means that the form
    // is too wide or too high: 1400 x 600 becomes 1350 x 600.
    if (const QSize least = form->minimumSizeHint();
        least.boundedTo(roomOnSmallestScreen) != least && !testing::Test::HasFailure())
        ADD_FAILURE() << form->objectName().toStdString() << " needs " << least.width() << " x " << least.height()
                      << ", too much for a 1366 x 768 screen";
    if (!gallery.isEmpty())
        keepPicture(*form, gallery);
}

void User::Desk::working()
{
    // Taken out first, so the button is pressed once however often the work reports. The click
    // goes straight to the button, since the program is busy and not paused for act().
    if (const auto name = std::exchange(pressedWhileWorking, std::nullopt)) {
        if (const ui::View* button = lookFor(*name))
            QTest::mouseClick(button->widget, Qt::LeftButton);
        else
            ADD_FAILURE_AT(name->at.file_name(), name->at.line()) << "No such button during the work";
    }
}

void User::Desk::act(std::function<void()> input)
{
    input_ = std::move(input);
    fiber->resume();
}

void User::Desk::click(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    // A wide check box or radio button may not respond in its empty middle, so buttons are clicked
    // near the left edge. For other widgets QTest takes a null point as the centre.
    if (at.isNull() && qobject_cast<QAbstractButton*>(&widget))
        at = {8, widget.height() / 2};
    // The press alone may destroy the widget, and the release must then be left out.
    act([target = QPointer(&widget), at, button] {
        QTest::mousePress(target, button, {}, at);
        if (target)
            QTest::mouseRelease(target, button, {}, at);
    });
}

void User::Desk::doubleClick(QWidget& widget, QPoint at)
{
    const QPointer target(&widget);
    click(widget, at);
    if (target)
        act([&widget, at] { QTest::mouseDClick(&widget, Qt::LeftButton, {}, at); });
}

void User::Desk::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    act([=] {
        QWidget* window = ui::topWindow();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::simulateEvent(target, true, key, modifiers, text, false);
        // Buttons act when the space bar is released; other keys need only the press.
        if (key == Qt::Key_Space)
            QTest::simulateEvent(target, false, key, modifiers, text, false);
    });
}

void User::Desk::typeOver(const QString& text)
{
    const QWidget* window = ui::topWindow();
    // With everything selected, the first letter replaces the old text. An empty text has no such
    // letter and needs Delete.
    key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        key(Qt::Key_Delete);
    // Skipping "\r" makes a Windows line end a single Return. Typing stops as soon as a key brings
    // up or closes a window, so the remaining letters do not go to the wrong one.
    for (const QChar letter : text)
        if (letter != '\r' && ui::topWindow() == window)
            key(letter == '\n' ? Qt::Key_Return : Qt::Key_unknown, {}, letter);
}

void User::Desk::fail(const Words& step, const QString& why) const
{
    failed_ = true;
    ADD_FAILURE_AT(step.at.file_name(), step.at.line())
        << ('"' + step + "\": " + why + ". " + describeScreen()).toStdString();
    throw std::runtime_error("The user cannot go on");
}

bool User::Desk::isPrompting() const
{
    return topForm() && topForm()->objectName() == ui::promptName;
}

// Refuses to work past a prompt, so a test must answer each one before it touches the form
// beneath.
ui::FormWindow& User::Desk::form(const Words& step) const
{
    if (!topForm())
        fail(step, "no form is in use");
    if (isPrompting())
        fail(step, "an unexpected prompt is waiting");
    return *topForm();
}

ui::FormWindow& User::Desk::prompt(const Words& text, const QString& title) const
{
    if (!isPrompting())
        fail(text, "there is no prompt");
    // Part of the message is enough, and line breaks count as spaces.
    if (!messageOf(*topForm()).simplified().contains(text.simplified()))
        fail(text, "the prompt says something else");
    if (!title.isEmpty() && topForm()->windowTitle() != title)
        fail(text, "the prompt is not titled " + title);
    return *topForm();
}

// Finds the place of a name in the list, or -1. "Rate#2" asks for the second match. Whole names
// are tried before beginnings, with the count starting again: among "Copy Routing" and "Copy",
// "Copy" gives 1, though the first also begins that way.
int User::Desk::placeOf(const QString& name, const std::vector<QStringList>& names)
{
    static const QRegularExpression numbered(R"(^(.*)#(\d+)$)");
    const auto parts = numbered.match(name);
    const QString wanted = (parts.hasMatch() ? parts.captured(1) : name).simplified();
    for (const bool whole : {true, false}) {
        int left = parts.hasMatch() ? parts.captured(2).toInt() : 1;
        const auto fits = [&](const QString& known) { return whole ? known == wanted : known.startsWith(wanted); };
        for (int at = 0; at < std::ssize(names); ++at)
            if (std::ranges::any_of(names[at], fits) && --left == 0)
                return at;
    }
    return -1;
}

ui::View* User::Desk::lookFor(const Words& name, const std::function<bool(const ui::View&)>& suits) const
{
    const auto& window = form(name);
    // A page of a tab widget is hidden while another is in front, yet a person can turn to it. So
    // a page counts as hidden only if its tab is, and other widgets by their own state. Every
    // stacked widget in a form is taken to belong to a tab widget.
    const auto isHidden = [&](const QWidget* widget) {
        for (; widget != &window; widget = widget->parentWidget()) {
            const auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
            if (stack ? !static_cast<QTabWidget*>(stack->parentWidget())->isTabVisible(stack->indexOf(widget))
                      : widget->isHidden())
                return true;
        }
        return false;
    };
    std::vector<ui::View*> views;
    std::vector<QStringList> names;
    for (ui::View* view : window.views) {
        if (!isHidden(view->widget) && (!suits || suits(*view))) {
            views.push_back(view);
            names.push_back({view->widget->accessibleName()});
            if (view->traits.caption && !view->traits.caption().isEmpty())
                names.back() << ui::plainCaption(view->traits.caption());
        }
    }
    const int place = placeOf(name, names);
    return place < 0 ? nullptr : views[place];
}

ui::View& User::Desk::find(const Words& name, const std::function<bool(const ui::View&)>& suits) const
{
    ui::View* view = lookFor(name, suits);
    if (!view)
        fail(name, "there is no such control");
    return *view;
}

ui::View& User::Desk::reach(const Words& name, const std::function<bool(const ui::View&)>& suits)
{
    ui::View& view = find(name, suits);
    turnToPageOf(view);
    // Turning the page runs the program, which may have put up a prompt, so the form is checked
    // again.
    form(name);
    if (!view.widget->isEnabled())
        fail(name, "it is disabled");
    return view;
}

void User::Desk::turnToPageOf(const ui::View& view)
{
    const QWidget* const window = &view.form;
    for (auto* pages : view.form.findChildren<QTabWidget*>())
        for (int page = 0; ui::topWindow() == window && page < pages->count(); ++page)
            if (page != pages->currentIndex() && pages->widget(page)->isAncestorOf(view.widget))
                click(*pages->tabBar(), pages->tabBar()->tabRect(page).center());
}

void User::Desk::choose(ui::View& view, int place)
{
    if (auto* box = qobject_cast<QComboBox*>(view.widget)) {
        // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so
        // it is sent here by hand.
        act([box, place] {
            box->showPopup();
            box->hidePopup();
            box->setCurrentIndex(place);
            Q_EMIT box->activated(place);
        });
    } else if (auto* open = qobject_cast<QListWidget*>(view.widget)) {
        act([open, place] { open->setCurrentRow(place); });
    } else {
        click(*view.widget->findChildren<QRadioButton*>().at(place));
    }
}

// Each move may run a leave handler that opens a prompt or disables the field, so the checks
// follow the move and are not made beforehand.
void User::Desk::enter(ui::View& view, const Words& name)
{
    if (!view.isActive())
        act([&view] { view.form.moveTo(view); });
    form(name);
    if (!view.widget->isEnabled() || view.isReadOnly())
        fail(name, "it cannot be changed");
    // A leave handler may have put the cursor elsewhere; a person would click again.
    if (!view.isActive())
        act([&view] { view.form.moveTo(view); });
    if (&form(name) != &view.form || !view.isActive())
        fail(name, "the cursor will not go there");
}

GridView& User::Desk::grid(const Words& name) const
{
    return static_cast<GridView&>(
        find(name, [](const ui::View& view) { return view.traits.type == ui::Traits::Grid; }));
}

// Gives the commonest colour in the area, which is the background even where text is drawn over
// it. Without an area it takes the whole widget less 3 pixels on each side, to keep the border
// out.
Rgb User::Desk::paintOf(QWidget& widget, QRect area)
{
    const QImage picture = widget.grab().toImage();
    if (area.isEmpty())
        area = picture.rect().adjusted(3, 3, -3, -3);
    QHash<QRgb, int> dots;
    QRgb dot = qRgb(0, 0, 0);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb here = picture.pixel(x, y); ++dots[here] > dots.value(dot))
                dot = here;
    return {qRed(dot), qGreen(dot), qBlue(dot)};
}

// Line and memo boxes come first, so that text typed but not yet taken over by the program is what
// gets read. For options the value is an index into the choices, and the caption of that choice is
// returned.
QString User::Desk::textOf(const ui::View& view)
{
    if (const auto* line = qobject_cast<QLineEdit*>(view.widget))
        return line->text();
    if (const auto* memo = dynamic_cast<ui::MemoBox*>(view.widget))
        return memo->typed();
    if (view.traits.type == ui::Traits::Label)
        return view.traits.caption();
    if (!view.traits.get)
        return view.traits.caption ? ui::plainCaption(view.traits.caption()) : QString();
    if (view.traits.type == ui::Traits::Options)
        return ui::plainCaption(view.traits.choices().at(view.traits.get().number().whole()).code);
    return view.traits.get().shown();
}

} // namespace qv
