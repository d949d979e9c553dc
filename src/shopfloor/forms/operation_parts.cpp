// An operation's history and its stamp buttons, as the route editor and the progress form show them.
#include "shopfloor/forms/shopfloor_forms.h"

namespace qv {

// Shows an operation's history and builds the pair of buttons that set and clear one stamp.
// showHistory edits its own copy and returns it, so the caller decides whether to keep the text.
Memo showHistory(App& app, Memo history, bool editable)
{
    AppForm form(app, "HISTORY", "Operation History");
    form.layOut(form.memo({}, history).named("History").monospaced().width(100).lines(16).readOnly(!editable),
                Form::Buttons{form.cancel("&Ok")});
    form.run();
    return history;
}

// The captions and looks call `shown` afresh, so they follow the operation as it changes. The
// stamp is held by reference and must outlive the form; Clear works only while the stamp is on.
Form::Item stampButtons(Form& form, const OperationStamp& stamp, std::function<QrnRout()> shown, Action set,
                        Action clear, const QString& clearVerb)
{
    const auto isOn = [&stamp, shown] { return stamp.isOn(shown()); };
    const auto caption = [&stamp, shown] { return stamp.caption(shown()); };
    const auto clearCaption = [&stamp, shown, clearVerb] { return stamp.clearCaption(shown(), clearVerb); };
    const auto look = [isOn] { return isOn() ? Look{.ink = Rgb{0, 0, 255}, .bold = true} : Look(); };
    return Form::Column{form.button({}, std::move(set)).captioned(caption).lookBy(look).width(24),
                        form.button({}, std::move(clear)).captioned(clearCaption).enabledWhen(isOn).width(24)};
}

} // namespace qv
