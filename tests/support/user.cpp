/*
 * Turns the steps of a scripted user into input for the form on top: Desk finds the control, then
 * lets the program take its turn until it next waits. opens() has to come first, as it starts the
 * program, and the steps return the user so that they chain in the order they happen. A step that
 * cannot be done ends in fail(), which does not return. The questions at the end mostly just look
 * at the screen; readsPreview() also closes what it has read.
 */
#include "support/user.h"

#include "platform/printing/page_view.h"
#include "platform/printing/painting.h"
#include "support/desk.h"
#include "support/pdf.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>

namespace qv {
namespace {

using ui::Traits;
using ui::View;

// Whatever takes a value other than a tick box, which tick() works by clicking.
bool isEntry(const View& view)
{
    return view.traits.set && view.traits.type != Traits::Tick;
}

bool isNoLabel(const View& view)
{
    return view.traits.type != Traits::Label;
}

} // namespace

User::User() : desk_(std::make_unique<Desk>()) {}

// Defined here, where Desk is complete, because the unique_ptr has to delete it.
User::~User() = default;

User& User::opens(std::function<void()> program)
{
    desk_->start(std::move(program));
    return *this;
}

User& User::in(const Words& name)
{
    if (desk_->form(name).objectName() != name)
        desk_->fail(name, "another form is on top");
    return *this;
}

User& User::type(const Words& box, const Value& value)
{
    View& view = desk_->reach(box, isEntry);
    // A list that takes no typing is worked by choosing the value's shown text from it.
    if (view.traits.choices && !view.traits.typable)
        return choose(box, value.shown());
    desk_->enter(view, box);
    desk_->typeOver(value.shown());
    return *this;
}

User& User::choose(const Words& list, const QString& choice)
{
    View& view = desk_->reach(list, [](const View& candidate) { return bool(candidate.traits.choices); });
    desk_->enter(view, list);
    // No choice means clearing the list, by the Delete key.
    if (choice.isEmpty())
        return key(Qt::Key_Delete);
    std::vector<QStringList> names;
    // Each entry goes by its code or its name, so a test may give either.
    for (const auto& offered : view.traits.choices())
        names.push_back({ui::plainCaption(offered.code), offered.name.simplified()});
    const int place = Desk::placeOf(choice, names);
    if (place < 0)
        desk_->fail(list, "it does not offer " + choice);
    desk_->choose(view, place);
    return *this;
}

User& User::tick(const Words& box, bool ticked)
{
    View& view = desk_->reach(box, [](const View& candidate) { return candidate.traits.type == Traits::Tick; });
    // Clicks only when the state differs, since a click on a box that is already right would turn
    // it over.
    if (view.traits.get().logical() != ticked)
        desk_->click(*view.widget);
    return *this;
}

User& User::press(const Words& button)
{
    const auto isButton = [](const View& view) { return view.traits.type == Traits::Button; };
    // Radio buttons are tried first, by their whole caption and only where visible. Anything else
    // has to be a view of type Button, whose page reach() turns to if need be.
    const auto options = desk_->form(button).findChildren<QRadioButton*>();
    for (auto* option : options) {
        if (ui::plainCaption(option->text()) == button && option->isVisible()) {
            desk_->click(*option);
            return *this;
        }
    }
    desk_->click(*desk_->reach(button, isButton).widget);
    return *this;
}

User& User::click(const Words& control, Qt::MouseButton button)
{
    desk_->click(*desk_->reach(control).widget, {}, button);
    return *this;
}

User& User::doubleClick(const Words& control)
{
    QWidget* widget = desk_->reach(control).widget;
    // visualItemRect() counts from the viewport, so the click goes there and not to the list
    // itself. Without a current item the widget is clicked as a whole.
    if (auto* list = qobject_cast<QListWidget*>(widget); list && list->currentItem())
        desk_->doubleClick(*list->viewport(), list->visualItemRect(list->currentItem()).center());
    else
        desk_->doubleClick(*widget);
    return *this;
}

User& User::turnTo(const Words& page)
{
    for (auto* tabs : desk_->form(page).findChildren<QTabBar*>()) {
        for (int at = 0; at < tabs->count(); ++at) {
            // The beginning of a caption is enough, and the first visible tab that fits is taken:
            // "Det" finds "Details".
            if (tabs->isTabVisible(at) && ui::plainCaption(tabs->tabText(at)).startsWith(page)) {
                desk_->click(*tabs, tabs->tabRect(at).center());
                return *this;
            }
        }
    }
    desk_->fail(page, "there is no such page");
}

User& User::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const Words& here)
{
    // Called for its check alone, so that a key pressed while a prompt is on top fails the step.
    desk_->form(here);
    desk_->key(key, modifiers, key == Qt::Key_Space ? " " : "");
    return *this;
}

User& User::keys(const Words& letters)
{
    desk_->form(letters);
    for (const QChar letter : letters)
        desk_->key(Qt::Key_unknown, {}, letter);
    return *this;
}

User& User::waits(int times)
{
    for (; times > 0; --times) {
        // Looked up afresh each time, as the timers of the round before may have opened or closed
        // a form. Each round runs every timer of the form once, whatever its interval, without
        // real waiting.
        auto& window = desk_->form("waits");
        desk_->act([&window] {
            for (const auto& [interval, action] : window.timers)
                window.runTimer(action);
        });
    }
    return *this;
}

User& User::pressWhileWorking(const Words& button)
{
    // Only leaves the name with Desk and gives the program no turn; a later call replaces an
    // earlier one.
    desk_->pressedWhileWorking = button;
    return *this;
}

User& User::sees(const Words& message, const QString& title)
{
    auto& prompt = desk_->prompt(message, title);
    // The last view of the prompt is taken for its button. A last button other than "OK" means
    // that the program wants an answer, which is for answer() to give.
    if (prompt.views.back()->widget->accessibleName() != "OK")
        desk_->fail(message, "it is a question");
    desk_->click(*prompt.views.back()->widget);
    return *this;
}

User& User::answer(const Words& question, Answer given, const QString& title)
{
    // The title is passed on here because the overload that presses the button looks the prompt up
    // without one.
    desk_->prompt(question, title);
    return answer(question, given == Yes ? "Yes" : "No");
}

User& User::answer(const Words& question, const QString& button)
{
    for (View* view : desk_->prompt(question, {}).views) {
        if (view->widget->accessibleName() == button) {
            desk_->click(*view->widget);
            return *this;
        }
    }
    desk_->fail(question, "it has no button " + button);
}

User& User::picks(const Words& path)
{
    auto* dialog = qobject_cast<QFileDialog*>(ui::topWindow());
    if (!dialog)
        desk_->fail(path, "no picker is open");
    desk_->act([dialog, path = QString(path)] {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // Calls QDialog's done() directly, past the file dialog's own handling, so the path
        // reaches the program as given. An empty path cancels the picker.
        dialog->QDialog::done(path.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    });
    return *this;
}

std::string User::readsPreview(const Words& here)
{
    const auto* pages = dynamic_cast<PageView*>(desk_->form(here).findChild<QAbstractScrollArea*>());
    if (!pages)
        desk_->fail(here, "no preview is open");
    // Makes a PDF of the previewed document and reads that, before Escape closes the form that
    // holds the pages.
    const std::string text = textOfPdf(pdfOf(pages->document()));
    escape(here);
    return text;
}

QString User::reads(const Words& control)
{
    // A view that holds a value is preferred to another of the same name. Failing that, find()
    // takes any match or fails the step.
    const View* view = desk_->lookFor(control, [](const View& candidate) { return bool(candidate.traits.get); });
    return Desk::textOf(view ? *view : desk_->find(control));
}

// Judges by the pixels drawn, not by the alignment property. Gives no side when the box shows no
// ink.
Qt::Alignment User::sideOf(const Words& box)
{
    const View* entry = desk_->lookFor(box, isEntry);
    const QImage picture = (entry ? *entry : desk_->find(box)).widget->grab().toImage();
    const QRect inside = picture.rect().adjusted(4, 4, -4, -4);
    // After 4 pixels are cut off for the frame, the top left corner is taken for the background. A
    // dot is ink when its three channels differ from that by more than 60 in all: 230 each on
    // white makes 75 and counts, 240 each makes 45 and does not.
    const QRgb paper = picture.pixel(inside.topLeft());
    const auto isInk = [&](int x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const QRgb dot = picture.pixel(x, y);
            if (std::abs(qRed(dot) - qRed(paper)) + std::abs(qGreen(dot) - qGreen(paper)) +
                    std::abs(qBlue(dot) - qBlue(paper)) >
                60)
                return true;
        }
        return false;
    };
    // Start crossed over, so that first stays greater than last when no column has ink.
    int first = inside.right() + 1, last = inside.left() - 1;
    for (int x = inside.left(); x <= inside.right(); ++x)
        if (isInk(x)) {
            first = std::min(first, x);
            last = x;
        }
    if (first > last)
        return {};
    // The smaller gap wins, and a tie counts as left. Within 4 to 95, ink from 60 to 90 leaves 56
    // on the left and 5 on the right, so the text stands right.
    return inside.right() - last < first - inside.left() ? Qt::AlignRight : Qt::AlignLeft;
}

QStringList User::choices(const Words& list)
{
    QStringList codes;
    for (const auto& choice :
         desk_->find(list, [](const View& view) { return bool(view.traits.choices); }).traits.choices())
        codes << trimRight(choice.code);
    return codes;
}

bool User::shows(const Words& text)
{
    const auto holds = [&](const View& view) {
        return view.widget->accessibleName().contains(text) || Desk::textOf(view).contains(text);
    };
    // The titles of group boxes are searched apart from the views, and only on visible frames.
    const auto frames = desk_->form(text).findChildren<QGroupBox*>();
    return desk_->lookFor({"", text.at}, holds) || std::ranges::any_of(frames, [&](const QGroupBox* frame) {
               return frame->isVisible() && ui::plainCaption(frame->title()).contains(text);
           });
}

bool User::has(const Words& control)
{
    // Labels do not count, so a caption left without its control is not taken for the control.
    return desk_->lookFor(control, isNoLabel);
}

bool User::canUse(const Words& control)
{
    const View& view = desk_->find(control, isNoLabel);
    return view.widget->isEnabled() && !view.isReadOnly();
}

std::optional<Rgb> User::colourOf(const Words& control)
{
    // The rule is worked out at the time of asking. No rule and a rule without a background both
    // give no colour; paints() tells what is really drawn.
    const auto& rule = desk_->find(control).traits.look;
    return rule ? rule().back : std::nullopt;
}

Rgb User::paints(const Words& control)
{
    // An empty name means the widget that has the keyboard focus.
    QWidget* widget = control.isEmpty() ? QApplication::focusWidget() : desk_->find(control).widget;
    if (!widget)
        desk_->fail(control, "nothing has the cursor");
    return Desk::paintOf(*widget);
}

QString User::cursor()
{
    const View* view = desk_->form("cursor").active();
    return view ? view->widget->accessibleName() : QString();
}

QString User::title()
{
    return ui::topWindow() ? ui::topWindow()->windowTitle() : QString();
}

QString User::form()
{
    return ui::openWindows().empty() ? QString() : ui::topWindow()->objectName();
}

const QStringList& User::notices() const
{
    return desk_->notices;
}

bool User::isDone() const
{
    // False as well before opens(), when there is no fiber yet.
    return desk_->fiber && desk_->fiber->hasEnded();
}

bool User::programWasEnded() const
{
    // The fiber has come to its end without returned having been set.
    return isDone() && !desk_->returned;
}

} // namespace qv
