/*
 * Holds the control functions that do more than store a setting, and converts between values and
 * text. shown() turns a value into text; finished() takes the way back, first applying the tidy
 * rule and then reading the result by the field's kind. fillOnLeaving() supplies such a rule.
 */
#include "platform/forms/control.h"

#include "platform/forms/view.h"
#include "platform/values/checks.h"

namespace qv {

void Action::operator()() const
{
    if (work_)
        work_();
}

Control::Control(ui::Traits::Type type)
{
    traits.type = type;
}

Control::~Control() = default;

Control& Control::starredWhen(Condition is)
{
    // Wraps the caption set so far, so captioned() must come before this call.
    return captioned([plain = traits.caption, is] { return plain() + (is() ? " *" : ""); });
}

Control& Control::onLeaveChanged(Action action)
{
    const auto whenChanged = [this, action] {
        if (traits.get() != valueOnEntering)
            action();
    };
    // Passes on the handler's own source location instead of this line's.
    return onLeave({whenChanged, action.where()});
}

namespace ui {
namespace {

int decimalsOf(const Entry& entry)
{
    if (entry.mask.isEmpty())
        return entry.type.decimals;
    // The mask "999.99" gives 2 decimals, "999" gives none.
    return entry.mask.contains('.') ? int(entry.mask.section('.', 1).size()) : 0;
}

} // namespace

QString Entry::shown(const Value& value) const
{
    if (value.kind() == Kind::Number && type.kind == Kind::Number)
        return value.number().shown(decimalsOf(*this));
    return shownTrimmed ? value.shown().trimmed() : value.shown();
}

std::optional<Value> Entry::read(const QString& text) const
{
    switch (type.kind) {
    case Kind::Number:
        return Decimal::leading(text);
    case Kind::Date:
        return Date::parse(text);
    default:
        return type.isMemo() ? withCrLf(text) : text;
    }
}

Value Entry::finished(const QString& text) const
{
    const auto value = read(tidy ? tidy(text) : text);
    if (!value)
        refuse("Invalid Date");
    return *value;
}

void Entry::fillOnLeaving(QChar fill, bool zeroIsBlank)
{
    shownTrimmed = true;
    atRight = fill == ' ';
    // The width is fixed at this call; a later mask() or maxLength() does not alter it. With width
    // 3, "7" becomes "007" when filling with zeros, and "12.6" becomes " 13" when filling with
    // blanks.
    tidy = [fill, zeroIsBlank, width = mostLetters()](const QString& text) {
        if (fill == ' ')
            return isBlank(text) ? QString()
                                 : padLeft(QString::number(Decimal::leading(text).rounded(0).whole()), width);
        const QString filled = padLeft(text.trimmed(), width, fill);
        return zeroIsBlank && filled.count(fill) == filled.size() ? QString() : filled;
    };
}

} // namespace ui
} // namespace qv
