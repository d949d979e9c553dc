// The Edit menu and the right-click popup, which act on the text box that has the cursor.
#include "platform/forms/screen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace qv::ui {
namespace {

// Each row drives an entry in both menus. key is the press sent to the box, while needsSelection
// and changesText decide when the entry is enabled.
struct Command {
    const char* caption;
    QKeySequence::StandardKey key;
    const char* hint;
    bool needsSelection;
    bool changesText;
};

constexpr Command cut{"Cu&t", QKeySequence::Cut, "Removes the selection and places it onto the Clipboard", true, true};
constexpr Command copy{"&Copy", QKeySequence::Copy, "Copies the selection onto the Clipboard", true, false};
constexpr Command paste{"&Paste", QKeySequence::Paste, "Pastes the contents of the Clipboard", false, true};
constexpr Command clear{"Cle&ar", QKeySequence::Delete,
                        "Removes the selection and does not place it onto the Clipboard", true, true};
constexpr Command selectAll{"Se&lect All", QKeySequence::SelectAll, "Selects all text or items in the current window",
                            false, false};

// Null when there is nothing to edit: no widget, one that is not a text box, or a drop-down
// without an edit line.
QWidget* textBoxOf(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ? widget : nullptr;
}

bool applies(const Command& command, QWidget* box)
{
    // Read as a property because the two kinds of text box share no base class that has it.
    if (!box || (command.changesText && box->property("readOnly").toBool()))
        return false;
    // Answered before the selection test, since pasting needs no selection but does need text: a
    // clipboard holding only a picture disables it.
    if (command.key == QKeySequence::Paste)
        return !QApplication::clipboard()->text().isEmpty();
    // A QPlainTextEdit has no hasSelectedText property, so its text cursor is asked instead.
    const auto* memo = qobject_cast<QPlainTextEdit*>(box);
    return !command.needsSelection ||
           (memo ? memo->textCursor().hasSelection() : box->property("hasSelectedText").toBool());
}

// widget is called anew when the menu opens and when the entry is chosen, so the entry acts on
// whatever box it names at that moment.
void add(QMenu& menu, const Command& command, const QString& caption, const std::function<QWidget*()>& widget)
{
    QAction* action = menu.addAction(caption, [command, widget] {
        const QKeyCombination keys = QKeySequence(command.key)[0];
        QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack.
        if (QWidget* box = textBoxOf(widget()))
            QApplication::sendEvent(box, &press);
    });
    action->setToolTip(command.hint);
    QObject::connect(&menu, &QMenu::aboutToShow, action,
                     [=] { action->setEnabled(applies(command, textBoxOf(widget()))); });
}

} // namespace

void fillEditMenu(QMenu& menu, const std::function<QWidget*()>& box)
{
    menu.menuAction()->setToolTip("Edits text or current selection");
    menu.setToolTipsVisible(true);
    // The keys are only shown here: each box answers them itself.
    const auto withKey = [&](const Command& command) {
        // Qt shows what follows the tab in the shortcut column without registering a shortcut, as
        // in "Cu&t", tab, "Ctrl+X".
        add(menu, command, command.caption + ('\t' + QKeySequence(command.key).toString()), box);
    };
    for (const auto& command : {cut, copy, paste})
        withKey(command);
    add(menu, clear, clear.caption, box);
    menu.addSeparator();
    withKey(selectAll);
}

void showEditPopup(QWidget& box, QPoint where)
{
    // popup() returns at once and the menu stays a child of the box, so the one from the last
    // click goes here. The first time there is none, and deleting null does nothing.
    delete box.findChild<QMenu*>("SHORTCUT");
    auto* menu = new QMenu(&box);
    menu->setObjectName("SHORTCUT");
    const auto target = [&box] { return &box; };
    add(*menu, selectAll, "&Select All", target);
    for (const auto& command : {cut, copy, paste, clear})
        add(*menu, command, command.caption, target);
    menu->popup(where);
}

} // namespace qv::ui
