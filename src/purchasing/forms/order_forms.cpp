/*
 * Builds two controls that several purchasing forms share, and tidies typed item numbers.
 */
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

QString asItemNo(const QString& entry)
{
    // The sign is dropped and only the leading number counts: "-7" and "7a" both become "007".
    return isBlank(entry) ? QString() : ItemNo::of(Decimal::leading(entry).abs().whole()).str();
}

} // namespace qv
