// Boxes that are typed into: texts, numbers, dates, memos and spinners.
#include "platform/forms/form_window.h"
#include "platform/forms/program.h"
#include "platform/forms/view.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QSpinBox>
#include <QValidator>

namespace qv::ui {
namespace {

// One state for all boxes: Insert pressed in one holds in the others too.
bool overtyping = false;

QRegularExpression numberPattern(const Entry& entry)
{
    int decimals = entry.type.decimals;
    // The width includes the point and the decimals: 8 with 2 decimals leaves 8 - 3 = 5 whole
    // digits. Without a width 12 are allowed.
    int wholes = entry.type.width ? entry.type.width - (decimals ? decimals + 1 : 0) : 12;
    if (!entry.mask.isEmpty()) {
        // A mask overrides type and width: "999.99" gives 3 whole digits and 2 decimals, and one
        // without a point gives no decimals.
        wholes = int(entry.mask.section('.', 0, 0).count('9'));
        decimals = int(entry.mask.section('.', 1).size());
    }
    // The sign takes the place of a digit.
    const QString negative = entry.digits ? "" : QString(R"(|-\d{0,%1})").arg(std::max(wholes - 1, 0));
    const QString fraction = decimals ? QString(R"((\.\d{0,%1})?)").arg(decimals) : "";
    // For 5 whole digits and 2 decimals this allows up to 5 digits, or a minus and up to 4, then
    // perhaps a point with up to 2 more. All the counts start at 0, because the pattern must also
    // accept a number that is only half typed, such as "-" or "12.".
    return QRegularExpression(QString(R"(^(\d{0,%1}%2)%3$)").arg(wholes).arg(negative, fraction));
}

bool suits(QChar typed, QChar place)
{
    // In a mask '9' takes a digit and 'A' a letter; anything else stands for itself.
    return place == '9' ? typed.isDigit() : place == 'A' ? typed.isLetter() : typed == place;
}

/// The characters of a text laid into a mask such as "99:99", as far as they go.
QString fitted(const QString& text, const QString& mask)
{
    QString result;
    for (const QChar letter : text) {
        // A digit pulls in the fixed characters before its place: "1230" in "99:99" becomes
        // "12:30", the colon coming with the 3. They are not added ahead of time, so "12" stays
        // "12" and a colon that has been deleted does not come straight back.
        if (letter.isDigit())
            while (result.size() < mask.size() && mask[result.size()] != '9' && mask[result.size()] != 'A')
                result += mask[result.size()];
        // What does not suit its place is dropped, and so is all that lies beyond the mask.
        if (result.size() < mask.size() && suits(letter, mask[result.size()]))
            result += letter;
    }
    return result;
}

class BoxView : public View {
public:
    // entryOf must run before the box is made, since the box's rules take a copy of the entry.
    BoxView(FormWindow& form, Control& control) : View(form, control, new LineBox(entryOf(control)))
    {
        const Entry& entry = control.entry;
        const int most = entry.mostLetters();
        const bool capitals = entry.type.kind == Kind::Text && most <= 12;
        // Short texts get a third more room, for capitals are wide: 10 letters give 10 + 12 / 3 =
        // 14. The result is held to 44, and an entry without a limit gets 30. A width set in the
        // traits goes before all this.
        box().letters = traits.width ? traits.width : most ? std::min(most + (capitals ? (most + 2) / 3 : 0), 44) : 30;
        box().setSizePolicy(box().letters >= 30 ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        // textEdited comes only from the user's editing, not from setText, so showing a value does
        // not count as a touch. A text that cannot yet be read as a value is not passed on.
        QObject::connect(&box(), &QLineEdit::textEdited, [this](const QString& text) {
            touched_ = true;
            if (const auto value = this->control.entry.read(text))
                edited(*value);
        });
    }

    void entered() override { box().selectAll(); }
    void commit() override
    {
        if (isReadOnly())
            return;
        // An untouched text is not written back, because what is shown may be trimmed or formatted
        // and would alter the stored value. An entry with tidy is finished and set regardless.
        if (touched_ || control.entry.tidy)
            traits.set(control.entry.finished(box().text()));
        touched_ = false;
        forgetShown();
        box().deselect();
    }

private:
    /// A display of a computed value takes its type from the first value that it shows.
    static const Entry& entryOf(Control& control)
    {
        if (!control.traits.set && control.entry.type.isMemo()) {
            const Value sample = control.traits.get();
            // A date gets 10 places, any other kind that is not text 13 places with 2 decimals.
            // This changes the control's own entry, so later showings use the new type as well.
            if (sample.kind() != Kind::Text)
                control.entry.type = {sample.kind(), sample.kind() == Kind::Date ? 10 : 13, 2};
            control.entry.shownTrimmed = true;
        }
        return control.entry;
    }

    LineBox& box() const { return *static_cast<LineBox*>(widget); }
    void update() override { box().setReadOnly(isReadOnly()); }
    /// A box that hides leading blanks shows a text stored with them, a number right-aligned in its width, at the
    /// right.
    bool standsAtRight(const Value& value) const
    {
        const Entry& entry = control.entry;
        if (entry.type.kind == Kind::Number || entry.atRight)
            return true;
        // Only text can bring its own leading blanks: "   12" goes to the right, while a text of
        // nothing but blanks stays at the left.
        const QString stored = value.kind() == Kind::Text ? value.shown() : QString();
        return (!traits.set || entry.shownTrimmed) && stored.startsWith(' ') && !isBlank(stored);
    }
    void showValue(const Value& value) override
    {
        box().setAlignment((standsAtRight(value) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        box().display(traits.set ? control.entry.shown(value) : value.shown().trimmed());
        // The text now comes from the value, so anything typed before is forgotten and commit will
        // not write it.
        touched_ = false;
        // Showing a text drops the selection, so the box in use is selected again and the next key
        // still replaces the whole.
        if (isActive())
            box().selectAll();
    }

    bool touched_ = false;
};

class MemoView : public View {
public:
    MemoView(FormWindow& form, Control& control) : View(form, control, new MemoBox(control.entry))
    {
        box().letters = traits.width ? traits.width : box().letters;
        box().lines = traits.lines ? traits.lines : box().lines;
        if (traits.monospaced)
            box().setLineWrapMode(QPlainTextEdit::NoWrap);
        // Unlike textEdited, this signal also comes when showValue sets the text. The box works
        // with bare line feeds, so the line ends are turned back into CR LF for the value.
        QObject::connect(&box(), &QPlainTextEdit::textChanged, [this] { edited(withCrLf(box().typed())); });
    }

    bool takes(QKeyEvent& key) override
    {
        // In a writable memo Return starts a new line and is used up. In a read-only one it is
        // handed back as not taken.
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        if (!isReadOnly())
            box().insertPlainText("\n");
        return !isReadOnly();
    }

private:
    MemoBox& box() const { return *static_cast<MemoBox*>(widget); }
    void update() override
    {
        if (box().isReadOnly() != isReadOnly())
            box().setReadOnly(isReadOnly());
    }
    void showValue(const Value& value) override
    {
        box().setPlainText(value.shown());
        // Setting the text leaves the cursor at the start; moving it to the end also scrolls
        // there.
        if (traits.showsEnd)
            box().moveCursor(QTextCursor::End);
    }
};

class SpinnerView : public View {
public:
    SpinnerView(FormWindow& form, Control& control) : View(form, control, new QSpinBox)
    {
        box().setRange(traits.least, traits.most);
        box().setAlignment(Qt::AlignRight);
        // A number below the range can stand in the box while it is typed. When the box interprets
        // it, 3 in a range from 10 becomes 10.
        box().setCorrectionMode(QSpinBox::CorrectToNearestValue);
        box().setSingleStep(traits.step);
        box().setFixedSize(box().sizeHint().width() + 8, 24);
        QObject::connect(&box(), &QSpinBox::valueChanged, [this](int value) { edited(value); });
    }

    void entered() override { box().selectAll(); }
    void commit() override
    {
        // Interpreting the text can change the value, and the signal for that would call edited in
        // the middle of the commit.
        const QSignalBlocker quiet(box());
        box().interpretText();
        traits.set(box().value());
    }

private:
    QSpinBox& box() const { return *static_cast<QSpinBox*>(widget); }
    void showValue(const Value& value) override { box().setValue(int(value.number().whole())); }
};

} // namespace

class LineBox::Rules : public QValidator {
public:
    Rules(const Entry& entry, QObject* parent) : QValidator(parent), entry_(entry)
    {
        // A plain text leaves the pattern empty, which matches everything; its limits are then
        // kept by conform alone.
        if (entry.type.kind == Kind::Number)
            pattern_ = numberPattern(entry);
        else if (entry.type.kind == Kind::Date)
            pattern_.setPattern(R"(^[-\d/. ]{0,10}$)");
        else if (entry.digits)
            pattern_.setPattern(R"(^[\d ]*$)");
    }

    // A stored value that breaks the rules is shown as it is, and can be shortened.
    State validate(QString& text, int& cursor) const override
    {
        // Also lets through a stored text just set by display, before any rule can refuse or
        // rewrite it.
        if (text == accepted)
            return Acceptable;
        // A text that breaks the pattern passes only if the last one broke it too and this one is
        // shorter. With 3 whole digits allowed, a stored "12345" can become "1234" but not
        // "123456", and from "123" on the pattern holds in full.
        if (!pattern_.match(text).hasMatch() && (text.size() >= accepted.size() || pattern_.match(accepted).hasMatch()))
            return Invalid;
        if (entry_.type.kind == Kind::Text && !conform(text, cursor))
            return Invalid;
        accepted = text;
        return Acceptable;
    }

    // The last text that was let through. It is mutable because validate is const in QValidator.
    mutable QString accepted;

private:
    bool conform(QString& text, int& cursor) const
    {
        if (entry_.upper)
            text = text.toUpper();
        if (!entry_.mask.isEmpty()) {
            // The cursor goes to where the part before it ends after fitting: "123" with the
            // cursor at 3 becomes "12:3" with the cursor at 4. It must be worked out before text
            // is replaced.
            cursor = int(fitted(text.left(cursor), entry_.mask).size());
            text = fitted(text, entry_.mask);
        }
        // A stored text longer than the limit may keep its length but not grow.
        const auto room = std::max<qsizetype>(entry_.mostLetters(), accepted.size());
        // An entry without a limit has no excess.
        const auto excess = entry_.mostLetters() ? text.size() - room : 0;
        if (excess > cursor)
            return false;
        if (excess > 0) {
            // The excess is taken from just before the cursor, where the new letters are, and the
            // old text stays whole. With room for 5, "XY" put into "abcde" after the b gives
            // "abXYcde" with the cursor at 4; 2 letters too many, so "XY" goes again and the
            // cursor returns to 2.
            cursor -= int(excess);
            text.remove(cursor, excess);
        }
        return true;
    }

    Entry entry_;
    QRegularExpression pattern_;
};

// The rules are a child of the box and are deleted with it.
LineBox::LineBox(const Entry& entry, QWidget* parent) : QLineEdit(parent), rules_(new Rules(entry, this))
{
    setValidator(rules_);
    setFocusPolicy(Qt::TabFocus);
    if (entry.secret)
        setEchoMode(Password);
    if (entry.type.kind == Kind::Number)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void LineBox::display(const QString& text)
{
    // Must come before setText, which calls the validator: a stored text is then accepted as it
    // is, without being put into capitals or fitted to the mask.
    rules_->accepted = text;
    setText(text);
    setCursorPosition(0);
}

QSize LineBox::sizeHint() const
{
    return {roomFor(*this, letters) + 14, 24};
}

QSize LineBox::minimumSizeHint() const
{
    return {roomFor(*this, std::min(letters, 20)) + 14, 24};
}

void LineBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        overtyping = !overtyping;
    } else if (event->key() == Qt::Key_F8 && !isReadOnly()) {
        // Replaces the selection, if there is one, and passes the validator like typed text.
        insert(startUpDate().shown());
    } else {
        // Selects the next character, so that the typed one replaces it. An existing selection is
        // replaced anyway, and keys without a printable character, such as Backspace, must not
        // select anything.
        if (overtyping && !hasSelectedText() && !event->text().isEmpty() && event->text().front().isPrint())
            cursorForward(true);
        QLineEdit::keyPressEvent(event);
    }
}

void LineBox::contextMenuEvent(QContextMenuEvent* event)
{
    showEditPopup(*this, event->globalPos());
}

MemoBox::MemoBox(const Entry& entry, QWidget* parent) : QPlainTextEdit(parent), upper_(entry.upper)
{
    setTabChangesFocus(true);
    setFocusPolicy(Qt::TabFocus);
}

QString MemoBox::typed() const
{
    // The raw text keeps non-breaking spaces, which toPlainText would turn into ordinary ones, but
    // it marks line ends with Unicode separators, which are replaced here.
    return document()->toRawText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

QSize MemoBox::sizeHint() const
{
    return {roomFor(*this, letters) + 30, fontMetrics().lineSpacing() * lines + 12};
}

QSize MemoBox::minimumSizeHint() const
{
    return {roomFor(*this, std::min(letters, 20)) + 30, fontMetrics().lineSpacing() * std::min(lines, 4) + 12};
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        overtyping = !overtyping;
    } else if (event->key() == Qt::Key_F8 && !isReadOnly()) {
        insertPlainText(startUpDate().shown());
    } else {
        // Set at each key, since the state may have been turned over in another box since the last
        // one.
        setOverwriteMode(overtyping);
        // A box for capitals gets a copy of the event in which only the text differs, so key and
        // modifiers still work as commands.
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), event->text().toUpper());
        QPlainTextEdit::keyPressEvent(upper_ ? &capital : event);
    }
}

void MemoBox::contextMenuEvent(QContextMenuEvent* event)
{
    showEditPopup(*this, event->globalPos());
}

std::unique_ptr<View> makeTextView(FormWindow& form, Control& control)
{
    // A spinner stays one whatever its number of lines; any other control with more than one line
    // becomes a memo, even if its type is not Memo.
    if (control.traits.type == Traits::Spinner)
        return std::make_unique<SpinnerView>(form, control);
    if (control.traits.type == Traits::Memo || control.traits.lines > 1)
        return std::make_unique<MemoView>(form, control);
    return std::make_unique<BoxView>(form, control);
}

} // namespace qv::ui

void qv::setOvertyping(bool is)
{
    ui::overtyping = is;
}
