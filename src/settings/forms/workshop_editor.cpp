// The settings editor: the workshop's title, logo, working days, captions, options and shift patterns.
#include "library/app_form.h"
#include "library/colours.h"
#include "library/forms/administrator_prompt.h"
#include "settings/forms/administrator_password.h"
#include "settings/forms/logo.h"
#include "settings/forms/shift_cells.h"
#include "settings/settings.h"
#include "settings/workshop_details.h"

namespace qv {
namespace {

// Brings any typed text to a month from "01" to "12": "4" becomes "04" and "15" becomes "12".
// Blank text or letters count as 0 and so become "01".
QString asMonth(const QString& typed)
{
    return padLeft(QString::number(std::clamp(typed.toInt(), 1, 12)), 2, '0');
}

Choices alternateDays()
{
    Choices days;
    for (const char* day : {"N/A", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        days.push_back({day, {}});
    return days;
}

// The pages edit one WorkshopDetails in memory, and nothing in it is stored before Save. The logo
// and the administrator password are the exceptions: their buttons store at once, so quitting the
// form does not take them back.
class EditProj : public AppForm {
public:
    explicit EditProj(App& running)
        : AppForm(running, "EDITPROJ", "Edit WorkShop Details"), details_(loadWorkshopDetails(app)),
          record_(store().get<QrnPj>(app.project))
    {
        // This is passed as a function rather than a value, so that the shift pages can follow the
        // 'Simple' scheduling tick on the Advanced Features page while the form is open.
        const auto hasShifts = [this] { return !edited_.simplePlan; };
        layOut(Row{display("WorkShop", app.project), text("Title", details_.title)},
               Pages{Page("Logo & Working Days", Tiles(2, {logo(), alternativeLabels()}), workingDays()),
                     Page("Labels & Dates", Tiles(2, {dates(), documentOptions()}), partLabels()),
                     Page("Advanced Features", Tiles(2, {advancedOptions(), advancedLabels()}), administration()),
                     Page("Normal Shift Patterns", shiftCells(*this, "Normal", details_.shifts.normal))
                         .enabledWhen(hasShifts),
                     Page("Alternate Shift Pattern", shiftCells(*this, "Alternate", details_.shifts.alternate),
                          choice("Alternate Shift Applies on", edited_.alternateShiftDay, alternateDays()).width(14))
                         .enabledWhen(hasShifts)},
               Buttons{primary("&Save WorkShop Details", [this] { save(); }), quit()});
    }

private:
    Item logo()
    {
        // changeLogo updates the stored row, not record_. The row is read again afterwards because
        // the picture is drawn from record_ and would otherwise go on showing the former logo.
        const auto change = [this] {
            changeLogo(app, record_, "*.gif *.jpg *.jpeg *.bmp");
            record_ = store().get<QrnPj>(app.project);
        };
        return Group(
            "Report Logo",
            Row{Stretch(), picture([this] { return record_.logo; }).named("Logo").width(50).lines(8), Stretch()},
            Row{Stretch(), button("Change Report &Logo", change), Stretch()});
    }

    Item alternativeLabels()
    {
        return Group("Alternative Labels:",
                     Fields{text("Serial Numbers", edited_.labelSerialNo), text("Trace Numbers", edited_.labelTraceNo),
                            text("Log Numbers", edited_.labelLogNo), text("QA Certification", edited_.labelQaCerts),
                            text("Cust. PO. No.", edited_.labelCustPoNo), text("Cust. Line No.", edited_.labelCustLine),
                            text("Matl. Due", edited_.labelMatlDue)});
    }

    Item workingDays()
    {
        const QStringList names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        Item::List days;
        // The number of items collected so far picks the name, so the first pass gives "Sun", in
        // step with `worked`, which starts from Sunday. Nothing else may be added to `days` before
        // the loop ends. The colour and the caption hold a reference to the day's flag and read it
        // anew each time they are asked.
        for (bool& worked : details_.worked) {
            const auto look = [&worked] { return Look{.ink = worked ? colour::blackText : colour::redText}; };
            days.push_back(Column{tick(names[days.size()], worked).lookBy(look),
                                  label([&worked] { return worked ? "\nWorking" : "Not\nWorking"; }).width(10)});
        }
        // The count is worked out from the ticks when it is shown; the same count decides on
        // saving whether the week is acceptable.
        days.insert(days.end(),
                    {Stretch(), display("Normal Working Days :", [this] { return details_.workingDays(); }).width(3)});
        return Group("Working Days", Row(days));
    }

    // The date order is chosen in details_.dateOrder and not in the settings, because a change of
    // order also means rewriting dates that are stored as text. saveWorkshopDetails does both.
    Item dates()
    {
        return Group(
            "Dates",
            Fields{options("Date Format", details_.dateOrder, {"Euro Format (dd/mm/yyyy)", "US Format (mm/dd/yyyy)"}),
                   date("Earliest Sage Export Date", edited_.earliestExport),
                   text("Financial Year End", edited_.yearEndMonth).digits().tidied(asMonth)},
            tick("Display warning if not backed up after 7 Days", edited_.backupWarning));
    }

    Item documentOptions()
    {
        return Group("Documents", tick("Print Comments on Delivery Notes", edited_.printDeliveryComments),
                     tick("Prevent entry of W.Order Item No.s on P. Orders", edited_.noOrderItemsOnPos),
                     tick("Prevent entry of 'Workscope' on P. Orders", edited_.noWorkscopeOnPos),
                     tick("Use Alternative Invoice Layout", edited_.invAltLyt),
                     tick("No Cust. Contact on Invoice", edited_.noInvCustCont));
    }

    Item partLabels()
    {
        return Group("Labels", Fields{text("Label for Part/Drawing No. (linked to 'Stock')", edited_.labelPartNo),
                                      text("Label for other Drawing/Part No. ", edited_.labelDwgNo)});
    }

    Item advancedOptions()
    {
        return Group("Options", tick("Use 'Simple' work scheduling", edited_.simplePlan),
                     tick("Hide PO Item Numbers when entering job items", edited_.hidePoItem),
                     tick("Hide Drawing/Part No.s (not linked to 'Stock') on Job Items", edited_.hideDrwgNo),
                     tick("Hide Material Due Date on Job Items", edited_.hideMatlDue),
                     tick("Use Route Sheet lay't with Cast/Serial/Tag Nos. at top", edited_.oldRouteLayout),
                     tick("Include 'Unit Price' on Invoices", edited_.invDetailed),
                     tick("Use short Item Descriptions on Invoices", edited_.shortInvoiceItems),
                     tick("Match CAR No.s to NCR No.s", edited_.matchCarToNcr));
    }

    Item advancedLabels()
    {
        return Group("Labels",
                     Fields{text("'Matl. Spec.' Label", edited_.labelMatlSpec), text("'Size' Label", edited_.labelSize),
                            text("'Stamping' Label", edited_.labelStamping), text("'Time' Label", edited_.labelTime)},
                     label("** NOTE ** USE ^ to get 10 spaces in Matl Spec, Size or Stamping Labels"));
    }

    // The two ticks here go through guarded(). The password button opens its own form, which asks
    // for the current password by itself, so it needs no guard.
    Item administration()
    {
        Control& approval = number("Require Approval for Orders in excess of", edited_.approvalReqd);
        Control& password = button("Set Administrator &Password", [this] { changeAdministratorPassword(app); });
        return Group("Administration",
                     Row{guarded("Lock Orders after Printing", edited_.lockOrders), Stretch(),
                         approval.mask("9,999,999.99").digits()},
                     Row{guarded("Hide 'Details' on Routing Sheets", edited_.hideRouteDetails), Stretch(), password});
    }

    /// Anyone may tick it, but only the administrator may untick it.
    Control& guarded(const QString& caption, bool& ticked)
    {
        // By the time this runs, `ticked` already holds the new state. If the box was just ticked,
        // exchange returns true and nothing more happens. If it was just unticked, exchange
        // returns false and puts the tick back for as long as the prompt is open; the tick then
        // goes only if the password was accepted. The result is still just an edit in memory until
        // the form is saved.
        return tick(caption, ticked).onChange([this, &ticked] {
            if (!std::exchange(ticked, true))
                ticked = !askAdministratorPassword(app);
        });
    }

    // The form closes only after the details are stored. When saving is refused, for instance
    // because no working day is ticked, finish() is not reached and the entries remain for
    // correction.
    void save()
    {
        saveWorkshopDetails(app, details_);
        finish();
    }

    // This must stay declared before edited_, which refers into it: members are initialised in the
    // order of their declaration. The fields on the pages are bound to this object too, so it may
    // be changed in place but not moved elsewhere.
    WorkshopDetails details_;
    Settings& edited_ = details_.settings;
    // Kept for the sake of the logo. The title is edited in details_, not here.
    QrnPj record_;
};

} // namespace

void editWorkshopDetails(App& app)
{
    EditProj(app).run();
}

} // namespace qv
