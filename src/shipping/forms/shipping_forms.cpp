/*
 * Builds groups of boxes that several shipping forms share, so that these look and behave alike
 * wherever they appear. The boxes are bound to fields the caller passes by reference, and those
 * fields have to live as long as the form does.
 */
#include "shipping/forms/shipping_forms.h"

#include "jobs/pickers.h"

namespace qv {

Form::Item shippedJobBoxes(AppForm& form, const CompanyRef& customer, JobPrefix& prefix, DocumentNo& jobNo, Action left)
{
    // Runs when the button is pressed, long after this function has returned. It reads the
    // customer at that moment, so a customer changed in the open form is the one whose jobs are
    // offered.
    const auto pick = [&] { takePickedJob(form, jobPicker(form.app, customer), prefix, jobNo); };
    return workOrderBoxes(form, prefix, jobNo, pick, std::move(left));
}

Form::Item consignmentMemos(Form& form, Memo& notes, Memo& comments)
{
    return Form::Row{Form::Column{form.memo("Notes (shown on C.Note)", notes).width(40).lines(5)},
                     Form::Column{form.memo("Comments (Not Shown on C.Note)", comments).width(40).lines(5)}};
}

Form::Item packageBoxes(Form& form, QrnCbitm& package)
{
    return Form::Fields{Form::Row{form.display("Package No.", package.itemNo),
                                  form.number("Quantity", package.qty).mask(shippedQtyMask)},
                        form.memo("Package / Box:", package.descrip).width(56).lines(4)};
}

} // namespace qv
