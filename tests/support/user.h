// A scripted user, who types and presses in the real forms.
//
// Controls are known by caption (without "&"), by name, or by a picture button's tip. The beginning of a caption
// will do when nothing has it whole, and "Rev.#2" is the second of its kind. The user turns to a control's page.
// A step that cannot be done, or is tried while a prompt waits, ends the test with an account of what was on screen.
#pragma once

#include "platform/forms/prompts.h"
#include "platform/values/colour.h"
#include "platform/values/value.h"
#include "support/printers.h"

#include <source_location>

namespace qv {

class GridView;
namespace ui {
struct GridCell;
}

class User {
public:
    /// A text, with the line of the test that gave it.
    struct Words : QString {
        Words(const QString& text, std::source_location at = std::source_location::current()) : QString(text), at(at) {}
        Words(const char* text = "", std::source_location at = std::source_location::current()) : QString(text), at(at)
        {
        }
        Words(const TextValue& text, std::source_location at = std::source_location::current())
            : QString(text.str()), at(at)
        {
        }
        std::source_location at;
    };

    /// A grid of the form on top. Columns are known by heading, as controls are by caption.
    class GridUser {
    public:
        /// Moves to the first row that has a cell with this text, or to the row at that place.
        GridUser& select(const Words& text);
        GridUser& selectRow(int place);
        /// In the current row. The cell is stored, and the cursor stays on it.
        GridUser& type(const Words& column, const Value& value);
        /// Leaves the cell's editor open.
        GridUser& startTyping(const Words& column, const Value& value);
        /// Turns a tick over, or presses a button.
        GridUser& click(const Words& column);
        GridUser& doubleClick(const Words& column = {});
        GridUser& clickHeading(const Words& column);

        /// Of the current row. A tick reads "Yes" or "No", and a picture its name.
        QString cell(const Words& column) const;
        Rgb colour(const Words& column = {}) const;
        /// The colour that most of a cell is painted, in that line of the rows on screen.
        Rgb paints(int line, const Words& column = {}) const;
        /// Of all rows.
        std::vector<QString> column(const Words& column) const;
        int rowCount() const;
        QStringList headings() const;

    private:
        friend User;
        GridUser(User& user, Words name) : user_(user), name_(std::move(name)) {}
        int placeOf(const Words& column) const;
        const ui::GridCell& currentCell(const Words& column) const;
        GridView& enter();
        GridUser& clickCell(const Words& column, bool twice);

        User& user_;
        Words name_;
    };

    struct Sights {
        QStringList forms;
        QStringList deadButtons; ///< shown, with nothing behind them
    };

    User();
    /// Ends the program. A prompt that is still waiting fails the test.
    ~User();

    /// Runs the program, or one form of it, until it waits for the user.
    User& opens(std::function<void()> program);
    /// Checks the name of the form on top.
    User& in(const Words& form);

    /// Replaces what the box holds, leaving the cursor in it. In a list it chooses.
    User& type(const Words& box, const Value& value);
    /// By code or name, in a drop-down, list or group of options. An option can also be pressed.
    User& choose(const Words& list, const QString& choice);
    User& tick(const Words& box, bool ticked = true);
    User& press(const Words& button);
    User& click(const Words& control, Qt::MouseButton button = Qt::LeftButton);
    User& doubleClick(const Words& control);
    User& turnTo(const Words& page);
    User& key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const Words& here = {});
    /// Presses the keys of these characters where the cursor is, without first selecting what the box holds.
    User& keys(const Words& letters);
    User& tab(const Words& here = {}) { return key(Qt::Key_Tab, {}, here); }
    User& escape(const Words& here = {}) { return key(Qt::Key_Escape, {}, here); }
    /// The form's timers run that many times.
    User& waits(int times = 1);
    /// Presses the button when the next long work first lets the user in.
    User& pressWhileWorking(const Words& button);
    /// Presses and types at random until the steps are used up, opening the program again whenever it ends.
    /// An unexpected failure fails the test.
    Sights wanders(const std::function<void()>& program, unsigned seed, int steps);
    /// The first grid, or the one of that name.
    GridUser grid(const Words& name = {}) { return {*this, name}; }

    /// A prompt that holds these words (and has that title) is acknowledged, or answered.
    User& sees(const Words& message, const QString& title = {});
    User& answer(const Words& question, Answer answer, const QString& title = {});
    User& answer(const Words& question, const QString& button);
    /// In a file or folder picker; an empty path cancels it.
    User& picks(const Words& path);

    /// A box's text with "\n" between lines, a list's code, an option, "Yes" or "No", or a button's whole caption.
    QString reads(const Words& control);
    /// The side at which the text of a box (one that can be typed into, before others) is drawn: Qt::AlignLeft or
    /// Qt::AlignRight; none when it shows nothing.
    Qt::Alignment sideOf(const Words& box);
    /// The codes that a list offers.
    QStringList choices(const Words& list);
    /// Whether a caption, label or box on the form holds the text.
    bool shows(const Words& text);
    /// Whether the control is there and not hidden.
    bool has(const Words& control);
    bool canUse(const Words& control);
    /// The control's background, where a rule gives it one.
    std::optional<Rgb> colourOf(const Words& control);
    /// The colour that most of the control is painted, as it is drawn now; without a name, of what has the cursor.
    Rgb paints(const Words& control = {});
    /// The caption of the control that has the cursor.
    QString cursor();
    QString title();
    /// The name of the form on top; empty when there is none.
    QString form();
    /// The text of the pages in the preview, as textOfPdf gives it. The preview is then closed.
    std::string readsPreview(const Words& here = {});
    const QStringList& notices() const;
    /// Whether what opens() started has returned, or been ended.
    bool isDone() const;
    /// Whether it was ended rather than returning.
    bool programWasEnded() const;

private:
    class Desk;
    class Wanderer;
    std::unique_ptr<Desk> desk_;
};

} // namespace qv
