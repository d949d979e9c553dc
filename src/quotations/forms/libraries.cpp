// What quotations draw on: the reasons for rejection, and the standard narrative.
#include "library/dialogs.h"
#include "library/forms/code_list.h"
#include "library/lookups/decoders.h"
#include "library/memo.h"
#include "quotations/forms/quote_forms.h"
#include "quotations/quotations.h"
#include "quotations/quote_rules.h"

namespace qv {
namespace {

// 'OK' in the code is what marks a quotation as accepted, so a reason with that code would read as
// a success.
void checkReason(const QrnPm& reason)
{
    if (isAccepted(reason.code))
        refuse("Sorry - 'OK' is not allowed as a reason for rejection", "Error");
    require(reason.code, "You Must Complete the Code", "Error");
}

} // namespace

void editRejectionReasons(App& app)
{
    const QString heading = "Quotes - Rejection Reasons";
    const auto note = [](Form& form, QrnPm&, const QrnPm&) -> Form::Item {
        return form.label("Note: 'OK' is not allowed as it indicates a success!");
    };
    CodeList list(app, "RCODES", "Quotes - Reasons for Rejection", designator::rejectionReasons);
    list.codeColumn();
    list.descriptionColumn().editable();
    // In the list only the description is opened for editing, so new codes come in through the add
    // dialog, which is given checkReason.
    list.offer({list.addButton({"ADDRCODE", heading, "&Save New Reason", note, checkReason}), list.deleteButton(),
                list.printButton()},
               {}, heading);
}

// Returns the answer it was given if the user quits or there are no reasons; otherwise
// rejectionFor() builds the new one from the code and description of the row.
Text<30> pickReason(App& app, const Text<30>& answer)
{
    const QString title = "Reasons For Rejection";
    AppForm form(app, "PICKREASON", title);
    Grid<QrnPm> reasons(form, "Reasons");
    reasons.over(app.store(), QrnPm::byKey(designator::rejectionReasons));
    reasons.column("Code", &QrnPm::code);
    reasons.column("Description", &QrnPm::descrip).width(34);
    // Goes to the current reason only if the answer looks like a code, either alone or followed by
    // a colon. If codes were 4 wide, "LATE: no stock" would qualify and "LATER ON" would not. The
    // size is tested first because text[Code::width] needs a longer text.
    if (const QString text = answer; text.size() <= Code::width || text[Code::width] == ':')
        reasons.goTo(app.store().find<QrnPm>(designator::rejectionReasons, Code(text.toUpper())));

    const auto select = [&form] { form.finish(); };
    reasons.onChoose(select);
    form.layOut(form.heading(title), reasons, Form::Buttons{form.primary("&Select", select), form.quit()});
    // Select also works on an empty list, where there is no row to take a reason from.
    if (!form.run() || reasons.isEmpty())
        return answer;
    return rejectionFor(reasons.row().code, reasons.row().descrip);
}

void editQuoteNotes(App& app)
{
    const NotesEditor editor{.name = "QUOTENOTES",
                             .title = "Modifying Quotation Narrative",
                             .caption = "Quotation Notes",
                             .saveCaption = "&Save Quotation Notes",
                             .fixedPitch = true};
    // The editor starts from the stored narrative. Saving trims the text before it goes into the
    // settings, so the stored version can differ slightly from what was typed.
    editNotes(app, editor, getQuoteNotes(app.store()),
              [&](const Memo& notes) { app.changeSetting(&Settings::quoteNotes, memoTrim(notes)); });
}

} // namespace qv
