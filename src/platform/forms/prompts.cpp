/*
 * Speaks to the user outside of forms, in two ways. Messages and questions all come down to
 * prompt, which builds a Prompt form, runs it and returns the place of the pressed button, while
 * the pickers run a Qt file dialog through ui::runDialog. Both wait for an answer. Notices and
 * progress windows are plain tool tips that never join the stack of open windows, so the work that
 * shows them goes on and no input is taken from the form in use.
 */
#include "platform/forms/prompts.h"

#include "platform/forms/form.h"
#include "platform/forms/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {
namespace {

class Prompt : public Form {
public:
    // The form starts out as if its last button had been pressed, so a form that closes without
    // any button answers like Esc. With {"&Yes", "&No"} that is 1, the place of No.
    Prompt(Sign sign, const QString& message, const QString& title, const QStringList& captions, int preferred)
        : Form(ui::promptName, title), pressed(int(captions.size()) - 1)
    {
        // Indexed by the value of Sign, so the order must be that of the enumeration.
        static const char* const signs[] = {"warning", "information", "question", "stop"};
        const auto pressing = [this](int at) {
            return [this, at] {
                pressed = at;
                finish();
            };
        };
        // With nothing to type into, an access key needs no Alt.
        std::map<int, Action> keys;
        // For a Latin letter the capital's code is also Qt's key code, so "&Yes" is found under
        // 'Y'. A caption with '&' in front needs a letter after it.
        for (int at = 0; at < captions.size(); ++at)
            if (captions[at].startsWith('&'))
                keys[captions[at][1].toUpper().unicode()] = pressing(at);

        Item::List buttons;
        for (int at = 0; at < captions.size(); ++at) {
            // pressed still holds the last place while the buttons are made, so the last one
            // becomes the cancel button. The keys are given to each button because the one with
            // the focus receives them.
            Control& control = at == pressed ? cancel(captions[at], pressing(at)) : button(captions[at], pressing(at));
            control.traits.onKeys = keys;
            buttons.push_back(control.width(9));
            if (at == preferred)
                focus(control);
        }
        layOut(Row{Column{picture([sign] { return signs[int(sign)]; }).width(5).lines(2), Stretch()},
                   label(message).named("Message")},
               Buttons(buttons));
    }

    int pressed;
};

std::optional<QString> pick(const QString& title, const QString& start, const QString& filter,
                            QFileDialog::FileMode mode)
{
    // With AnyFile the dialog is one for saving and accepts a name that does not exist yet; the
    // other modes open what is there.
    QFileDialog dialog(ui::topWindow(), title, start, filter);
    dialog.setFileMode(mode);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    if (mode == QFileDialog::AnyFile)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Asked through our own gateway instead.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // An accepted dialog with nothing selected counts as cancelled, which keeps first() off an
    // empty list.
    if (!ui::runDialog(dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

int prompt(Sign sign, const QString& text, const QString& title, const QStringList& buttons, int preferred)
{
    Prompt form(sign, text, title, buttons, preferred);
    form.run();
    return form.pressed;
}

void warn(const QString& text, const QString& title)
{
    prompt(Sign::Warning, text, title, {"OK"});
}

void inform(const QString& text, const QString& title)
{
    prompt(Sign::Information, text, title, {"OK"});
}

bool confirm(const QString& question, const QString& title, Answer preferred)
{
    // Yes and No are 0 and 1, the places of their captions, so the answer compares directly with
    // the enumeration. Esc presses the last button and therefore means No, whatever is preferred.
    return prompt(Sign::Question, question, title, {"&Yes", "&No"}, preferred) == Yes;
}

void notice(const QString& text, int seconds)
{
    // The one label is shared by all calls. QPointer turns null when the label is deleted, so
    // deleting it again does no harm.
    static QPointer<QLabel> showing;
    delete showing;
    if (ui::Driver* driver = ui::driver())
        return driver->noticed(text);

    showing = new QLabel(QString(text).remove('\r'), nullptr, Qt::ToolTip);
    showing->setTextFormat(Qt::PlainText);
    showing->setStyleSheet("background: #fffbdc; border: 1px solid #8a8f98; padding: 10px 16px");
    showing->adjustSize();
    const QRect room = ui::screenRoom();
    // The place when no box is being worked in: the upper right corner, 24 pixels in and 48 down.
    QPoint place(room.right() - showing->width() - 24, room.top() + 48);
    // Under the box or cell being worked in, where it is seen, or above it when there is no room below.
    if (const QWidget* working = QApplication::focusWidget();
        working && working->isVisible() && working->window() == ui::topWindow()) {
        const QRect box(working->mapToGlobal(QPoint(0, 0)), working->size());
        const bool below = box.bottom() + 6 + showing->height() <= room.bottom();
        // The inner max keeps the upper bound from falling below the lower one when the notice is
        // wider than the screen, which std::clamp does not allow.
        place = {std::clamp(box.left(), room.left(), std::max(room.left(), room.right() - showing->width())),
                 below ? box.bottom() + 6 : box.top() - showing->height() - 6};
    }
    showing->move(place);
    showing->show();
    // Painted at once, since the caller may go on working without returning to the event loop.
    showing->repaint();
    // The label is the timer's context. Once a newer notice has deleted it, its timer no longer
    // fires and cannot hide the newer one early.
    QTimer::singleShot(std::chrono::seconds(seconds), showing.data(), [] { showing->hide(); });
}

class Progress::Window : public QWidget {
public:
    Window() : QWidget(ui::topWindow(), Qt::ToolTip)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 16, 20, 16);
        layout->addWidget(&text);
        layout->addWidget(&bar);
        text.setTextFormat(Qt::PlainText);
        bar.setMinimumWidth(360);
        sinceShown.start();
    }

    // Work that is over in a moment never shows the window at all.
    void showWhenDue()
    {
        // Matches the default range of QProgressBar, 0 to 100. Large totals are scaled down to it,
        // so they need not fit an int.
        constexpr int steps = 100;
        if (!sinceShown.hasExpired(ui::repaintInterval))
            return;
        bar.setTextVisible(total > 0);
        // With 30 of 120 done the bar stands at 30 * 100 / 120 = 25, and work beyond the total
        // stays at 100. Without a total each repaint moves it on by 4 and it starts over past the
        // end.
        bar.setValue(total > 0 ? int(std::min(done, total) * steps / total) : (bar.value() + 4) % steps);
        adjustSize();
        move(ui::screenRoom().center() - rect().center());
        show();
        // The work holds the event loop, so painting is done here, without user input that could
        // start something else in its midst.
        ui::paintPending();
        sinceShown.restart();
    }

    // The layout makes these two children of the window, but as members they are destroyed before
    // QWidget deletes its children, so they are not deleted twice.
    QLabel text;
    QProgressBar bar;
    QElapsedTimer sinceShown;
    qint64 done = 0;
    qint64 total = 0;
};

Progress::Progress(const QString& text, qint64 total) : window_(std::make_unique<Window>())
{
    window_->total = total;
    say(text);
}

// Defined here because unique_ptr needs the whole of Window to delete it.
Progress::~Progress() = default;

void Progress::step(qint64 count)
{
    window_->done += count;
    window_->showWhenDue();
}

void Progress::say(const QString& text)
{
    window_->text.setText(text);
    window_->showWhenDue();
}

std::function<bool()> Progress::stepper()
{
    // The function holds a bare pointer to this object, which must outlive it. It returns true on
    // each call and so never asks for a stop.
    return [this] {
        step();
        return true;
    };
}

std::optional<QString> pickFile(const QString& title, const QString& start, const QString& filter)
{
    return pick(title, start, filter, QFileDialog::ExistingFile);
}

std::optional<QString> pickFileToSave(const QString& title, const QString& start, const QString& filter)
{
    auto path = pick(title, start, filter, QFileDialog::AnyFile);
    // The ending is added before the question about replacing, so that the name asked about is the
    // one returned. With start "list.csv", a typed "june" becomes "june.csv", while "june.txt"
    // stays.
    if (const QString extension = QFileInfo(start).suffix();
        path && !extension.isEmpty() && QFileInfo(*path).suffix().isEmpty())
        *path += '.' + extension;
    if (path && QFileInfo::exists(*path) && !confirm(*path + " already exists - replace it?", title, No))
        return std::nullopt;
    return path;
}

std::optional<QString> pickFolder(const QString& title, const QString& start)
{
    auto folder = pick(title, start, {}, QFileDialog::Directory);
    // A root such as "/" already ends in a slash and is left alone.
    if (folder && !folder->endsWith('/'))
        *folder += '/';
    return folder;
}

} // namespace qv
