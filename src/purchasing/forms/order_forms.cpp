#include "purchasing/forms/order_forms.h"

#include "library/colours.h"

namespace qv {

Control& companiesButton(AppForm& form, const PurchasingLinks& links)
{
    return form.button("Companies...", [&form, &links] { showCompanies(form.app, links.companies); });
}

Control& printedMarker(Form& form, Condition isPrinted)
{
    return form.label("** PRINTED **").look({.ink = colour::redText, .bold = true}).shownWhen(std::move(isPrinted));
}

Form::Item jobDisplay(Form& form, const QString& caption, JobPrefix& prefix, DocumentNo& jobNo)
{
    return Form::Row{form.display(caption, prefix), form.display({}, jobNo).named("Job Number")};
}

QString asItemNo(const QString& entry)
{
    return isBlank(entry) ? QString() : ItemNo::of(Decimal::leading(entry).abs().whole()).str();
}

} // namespace qv
