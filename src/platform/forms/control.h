// What a form says about each of its boxes, buttons and labels. Widgets are made from this when the form opens.
#pragma once

#include "platform/values/choices.h"
#include "platform/values/colour.h"
#include "platform/values/value.h"

#include <functional>
#include <map>
#include <memory>
#include <source_location>

class QWidget;

namespace qv {

/// A handler. A button whose action is empty is disabled.
class Action {
public:
    Action() = default;
    template <std::invocable Work>
    Action(Work work,
           std::source_location where = std::source_location::current()) requires(!std::same_as<Work, Action>)
        : work_(std::move(work)), where_(where)
    {
    }

    explicit operator bool() const { return bool(work_); }
    void operator()() const;
    const std::source_location& where() const { return where_; }

private:
    std::function<void()> work_;
    std::source_location where_;
};

using Condition = std::function<bool()>;

/// Colours and type of a control or a grid cell.
struct Look {
    std::optional<Rgb> back;
    std::optional<Rgb> ink;
    bool bold = false;
    bool italic = false;

    bool operator==(const Look&) const = default;
};

namespace ui {

class View;
class FormWindow;

/// What may be typed into a box or a cell.
struct Entry {
    FieldType type;
    int length = 0; ///< 0 for the field's own width
    bool upper = false;
    bool digits = false;
    bool secret = false;
    bool shownTrimmed = false;
    bool atRight = false; ///< stands at the right of its box, as a number does
    QString mask;
    std::function<QString(const QString&)> tidy;

    int mostLetters() const { return !mask.isEmpty() ? int(mask.size()) : length ? length : type.width; }
    QString shown(const Value& value) const;
    /// Nothing while the text is no value of the field's kind.
    std::optional<Value> read(const QString& text) const;
    /// The value to keep on leaving; refuses a text that is none.
    Value finished(const QString& text) const;
    void fillOnLeaving(QChar fill, bool zeroIsBlank);
};

/// The entry rules that boxes and grid columns share.
template <class Self> class EntryRules {
public:
    Self& upper() { return set(entry.upper, true); }
    Self& digits() { return set(entry.digits, true); }
    Self& password() { return set(entry.secret, true); }
    /// Limits typing only: a longer value that is not edited stays whole.
    Self& maxLength(int letters) { return set(entry.length, letters); }
    /// For a number its size, as "999.99"; for a text "9" is a digit, "A" a letter and the rest fixed, as "99:99".
    Self& mask(const QString& picture) { return set(entry.mask, picture); }
    /// On leaving, a text that is not blank is read as a number (0 if it is none) and right-aligned in the field.
    /// It is shown at the right of the box.
    Self& rightAligned() { return filled(' ', false); }
    /// Shows the text at the right of the box, as a number stands, whatever rewrites it.
    Self& shownAtRight() { return set(entry.atRight, true); }
    /// On leaving, the text is filled on the left with zeros; nothing gives "000".
    Self& zeroFilled() { return filled('0', false); }
    /// The same, but "000" becomes blank.
    Self& zeroFilledOrBlank() { return filled('0', true); }
    /// Any other rewriting of the text on leaving.
    Self& tidied(std::function<QString(const QString&)> tidy) { return set(entry.tidy, std::move(tidy)); }

    Entry entry;

protected:
    template <class T> Self& set(T& setting, auto value)
    {
        setting = std::move(value);
        return static_cast<Self&>(*this);
    }

private:
    Self& filled(QChar fill, bool zeroIsBlank)
    {
        entry.fillOnLeaving(fill, zeroIsBlank);
        return static_cast<Self&>(*this);
    }
};

struct Traits {
    enum Type { Box, Memo, Tick, DropDown, List, Options, Spinner, Button, Label, Picture, Custom, Grid };

    Type type = Box;
    QString name;
    QString tip;
    QString icon;
    std::function<QString()> caption;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
    const void* address = nullptr;
    std::function<Choices()> choices;
    std::function<Look()> look;
    Condition enabled, shown, readOnly;
    Action action, onEnter, onLeave, onChange, onDoubleClick, onRightClick;
    std::map<int, Action> onKeys;
    int width = 0, lines = 0, least = 0, most = 0, step = 1;
    bool typable = false, required = false, monospaced = false, across = false, centred = false;
    bool primary = false, heading = false, quits = false, byDefault = false, whileWorking = false;
    bool compact = false, showsEnd = false, insteadOfEntry = false;
    QStringList withheld;
    QWidget* widget = nullptr;
};

} // namespace ui

/// Controls are bound to variables. What the user types goes into the variable at once, and whatever a handler
/// changes shows when it ends. Functions given here are asked again at the same moments.
class Control : public ui::EntryRules<Control> {
public:
    explicit Control(ui::Traits::Type type);
    ~Control();
    Control(const Control&) = delete;

    Control& enabled(bool is)
    {
        return enabledWhen([is] { return is; });
    }
    Control& enabledWhen(Condition is) { return set(traits.enabled, std::move(is)); }
    /// A hidden control takes its caption with it.
    Control& shown(bool is)
    {
        return shownWhen([is] { return is; });
    }
    Control& shownWhen(Condition is) { return set(traits.shown, std::move(is)); }
    Control& readOnly(bool is = true)
    {
        return readOnlyWhen([is] { return is; });
    }
    Control& readOnlyWhen(Condition is) { return set(traits.readOnly, std::move(is)); }
    /// The cursor cannot leave while it is blank.
    Control& required() { return set(traits.required, true); }
    /// A drop-down that also takes codes which are not in its list.
    Control& typable() { return set(traits.typable, true); }

    Control& captioned(std::function<QString()> caption) { return set(traits.caption, std::move(caption)); }
    /// " *" follows the caption while there is something behind the button.
    Control& starredWhen(Condition is);
    /// The accessible name, where the caption is missing or does not tell it from another.
    Control& named(const QString& name) { return set(traits.name, name); }
    Control& tip(const QString& text) { return set(traits.tip, text); }
    Control& icon(const QString& name) { return set(traits.icon, name); }
    Control& width(int letters) { return set(traits.width, letters); }
    /// Of a memo, list, grid, display, picture or tall button; options go on in a further column.
    Control& lines(int count) { return set(traits.lines, count); }
    /// What one click of a spinner adds.
    Control& inStepsOf(int step) { return set(traits.step, step); }
    Control& monospaced() { return set(traits.monospaced, true); }
    Control& centred() { return set(traits.centred, true); }
    /// A button no wider than a short caption needs.
    Control& compact() { return set(traits.compact, true); }
    /// A display of several lines keeps its last in view.
    Control& showsEnd() { return set(traits.showsEnd, true); }
    /// Options side by side.
    Control& across() { return set(traits.across, true); }
    /// Options that are shown but cannot be chosen.
    Control& withholding(const QStringList& names) { return set(traits.withheld, names); }
    Control& look(Look fixed)
    {
        return lookBy([fixed] { return fixed; });
    }
    Control& lookBy(std::function<Look()> rule) { return set(traits.look, std::move(rule)); }

    /// The button that Enter presses. Without one, Enter moves to the next field.
    Control& byDefault() { return set(traits.byDefault, true); }
    /// A button that fills a box itself, and so is not held back by what the box lacks.
    Control& insteadOfEntry() { return set(traits.insteadOfEntry, true); }
    /// Stays usable during Form::carryOn.
    Control& whileWorking() { return set(traits.whileWorking, true); }

    Control& onEnter(Action action) { return set(traits.onEnter, std::move(action)); }
    /// When the user moves on, changed or not, and before any button acts. Refusing keeps the cursor here.
    Control& onLeave(Action action) { return set(traits.onLeave, std::move(action)); }
    /// On leaving, only when the value is not what it was on entering.
    Control& onLeaveChanged(Action action);
    /// At each change that the user makes.
    Control& onChange(Action action) { return set(traits.onChange, std::move(action)); }
    Control& onDoubleClick(Action action) { return set(traits.onDoubleClick, std::move(action)); }
    Control& onRightClick(Action action) { return set(traits.onRightClick, std::move(action)); }
    /// A Qt::Key pressed here without Shift, Ctrl or Alt.
    Control& onKey(int key, Action action) { return set(traits.onKeys[key], std::move(action)); }

    ui::Traits traits;
    Value valueOnEntering;
    std::unique_ptr<ui::View> view;
};

} // namespace qv
