// Approving and un-approving an order, and setting the pass code that both ask for.
#include "library/administrator.h"
#include "library/forms/administrator_prompt.h"
#include "purchasing/approval.h"
#include "purchasing/forms/order_forms.h"

namespace qv {
namespace {

/// Its result is the person's name. `un` is "Un-" for taking an approval back, and otherwise empty.
class ApproveOrder : public Dialog<QString> {
public:
    ApproveOrder(App& app, const QString& formName, const QString& un) : Dialog(app, formName, un + "Approve Order")
    {
        // The button's lambda copies `un`, because the parameter is a reference and the button is
        // pressed after the constructor has returned.
        layOut(Fields{text(un + "Approved by", name).upper().width(20), text("Password", entry).upper().password()},
               Buttons{primary(un + "Approve Order", [this, un] { check(un); }), quit()});
    }

private:
    void check(const QString& un)
    {
        require(name, "Need an " + un + "Approvers Name!");
        require(entry, "Need a password!");
        // Comes before the comparison, so that with no code set the user learns who can set one
        // instead of having the entry refused.
        if (!hasApprovalPassCode(store()))
            refuse("No Approval Pass Code has been set - the administrator can set one in Other Utilities");
        if (!isApprovalPassCode(store(), entry))
            refuseAt(entry, {});
        // Reached only once the code has matched, so a name returned by run() means that the
        // change may be written.
        finish(name);
    }

    Text<10> name;
    Password entry;
};

// Takes the new code twice, as password boxes hide a slip in typing, and stores it only when both
// entries agree.
class ApprovalPassCode : public AppForm {
public:
    explicit ApprovalPassCode(App& app) : AppForm(app, "APPROVALCODE", "Order Approval Pass Code")
    {
        layOut(label("Whoever approves or un-approves a purchase order must enter this code of five characters.")
                   .width(44),
               Fields{text("New Pass Code", passCode).upper().password().width(12),
                      text("Confirm Pass Code", again).upper().password().width(12)},
               Buttons{primary("&Save Pass Code", [this] { save(); }), quit()});
    }

private:
    void save()
    {
        // Outer blanks do not count towards the length, so five spaces are refused.
        if (passCode.trimmed().size() != passCodeLength)
            refuseAt(passCode, "The Pass Code must have five characters");
        if (again != passCode)
            refuseAt(again, "The two entries are not the same");
        setApprovalPassCode(store(), passCode);
        finish();
    }

    Password passCode;
    Password again;
};

} // namespace

void changeApproval(App& app, const QrnOrder& order)
{
    // The approver's name alone tells whether an order is approved, and so which dialog opens.
    // When the dialog gives no name, the order is left as it was.
    if (order.approvedBy.isBlank()) {
        if (const auto name = ApproveOrder(app, "APPROVEORDER", {}).run())
            approve(app, order, *name);
    } else if (const auto name = ApproveOrder(app, "UNAPPROVEORDER", "Un-").run()) {
        unApprove(app.store(), order, *name);
    }
}

void editApprovalPassCode(App& app)
{
    // The pass code form is not even built until the administrator's password has been accepted.
    if (askAdministratorPassword(app))
        ApprovalPassCode(app).run();
}

} // namespace qv
