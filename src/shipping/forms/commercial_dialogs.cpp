// Adding and editing a commercial invoice's header, and its packages.
#include "library/lists.h"
#include "library/lookups/companies.h"
#include "library/numbering.h"
#include "shipping/commercial_rules.h"
#include "shipping/forms/shipping_forms.h"

namespace qv {
namespace {

// What adding and editing have in common: the invoice being worked on, the boxes bound to its
// fields, and the closing checks. The derived dialogs supply what differs, namely the number
// control, what happens on leaving the job, the package area and the save button.
class CbillDialog : public Dialog<QrnCbill> {
protected:
    using Dialog::Dialog;

    void layOutWith(Control& billNo, Action jobLeft, const Item& package, Control& save)
    {
        layOut(Row{Fields{billNo, customer,
                          shippedJobBoxes(*this, invoice.nameRef, invoice.prefix, invoice.jobNo, std::move(jobLeft)),
                          date("Date Raised", invoice.dateRaised), text("Raised By", invoice.raisedBy),
                          text("Contract No.", invoice.contract), text("Customer P.O.", invoice.custPo),
                          choice("Currency", invoice.currency, currencies(store())).typable().upper().required()},
                   Column{memo("Del. Address", invoice.delAddr).width(44).lines(6),
                          memo("Comments", invoice.notes).lines(5)}},
               package, Buttons{save, quit()});
    }

    // Overwrites the prefix and the currency, including a currency that the user has typed.
    void fillFromCustomer()
    {
        const auto company = store().get<QrnNm>(invoice.nameRef);
        invoice.prefix = company.prefix;
        invoice.currency = company.currency;
    }

    // Replaces the customer's order number and the comments with those of the job, so it must run
    // only when a job has really been chosen.
    void fillFromJob()
    {
        const auto job = store().get<QrnJob>(invoice.job());
        invoice.custPo = job.custPo;
        invoice.notes = job.notes;
    }

    /// The checks with which both dialogs end.
    bool isConfirmed(const QString& question)
    {
        require(invoice.jobNo, "You Must Complete the Job Number");
        // The job number must be filled in before this look-up, as it is part of the key.
        if (!store().find<QrnJob>(invoice.job()))
            refuseAt(invoice.nameRef, "Sorry - That Job Number Does Not Exist, Try Again");
        require(invoice.dateRaised, "You Must Complete the Date Raised");
        require(invoice.raisedBy, "You Must Complete the Raised By");
        // The question comes last, so the user is not asked to confirm an invoice that would then
        // be refused.
        return confirm(question);
    }

    void requireCustomer() { require(invoice.nameRef, "You Must Complete the Customer Code"); }

    // Declared ahead of the customer box, which is bound to one of its fields: members are built
    // in this order.
    QrnCbill invoice;
    Control& customer = customerBox(*this, "Customer", invoice.nameRef).required();
};

// Starts a new invoice from a proposed number, today's date and the user's name, and stores it
// together with its first package. The stored invoice is the dialog's result.
class AddCbill : public CbillDialog {
public:
    AddCbill(App& app, const CompanyRef& nameRef) : CbillDialog(app, "ADDCBILL", "Raise New Commercial Invoice")
    {
        invoice.billNo = nextNumber(store(), &QrnCbill::billNo);
        invoice.nameRef = nameRef;
        invoice.dateRaised = app.today();
        invoice.raisedBy = app.userName();
        // The customer passed in arrives without prefix, currency or address. These are filled
        // when the box is left, even if nothing was typed in it, so a handler for changes only
        // would miss them.
        customer.onLeave([this] {
            fillFromCustomer();
            fillAddress();
        });
        const auto jobLeft = [this] {
            // With no job number there is nothing to copy, and what is in the fields stays.
            if (invoice.jobNo.isBlank())
                return;
            fillFromJob();
            fillAddress();
        };
        layOutWith(text("Invoice", invoice.billNo).upper().rightAligned(), jobLeft,
                   Group({}, packageBoxes(*this, package)),
                   primary("&Save New Invoice & Start Entering Details of Package Contents Now", [this] { save(); }));
        focus(invoice.nameRef);
    }

private:
    void fillAddress() { invoice.delAddr = getDelAddressByRef(store(), invoice.nameRef, false); }

    void save()
    {
        requireCustomer();
        require(invoice.billNo, "You Must Complete the Invoice Number");
        // The number proposed on opening can be overtyped, or used elsewhere in the meantime.
        // Checking here tells the user before the confirmation, and addCommercialInvoice checks
        // again within its write.
        if (store().any(QrnCbill::byKey(invoice.billNo)))
            refuseAt(invoice.billNo, "Sorry - That Invoice Number Already Exists Try Again");
        if (isConfirmed("Save New Invoice Now & Start Entering Details Now"))
            finish(addCommercialInvoice(store(), invoice, package));
    }

    // Has a number but no invoice number, which addCommercialInvoice puts in when the user's final
    // choice is known.
    QrnCbitm package{.itemNo = ItemNo::of(1)};
};

/// Merely passing through the customer or the job leaves what was saved alone.
class EditCbill : public CbillDialog {
public:
    EditCbill(App& app, const QrnCbill& original)
        : CbillDialog(app, "EDITCBILL", "Edit Commercial Invoice"), filledFrom(original.job())
    {
        // Assigned into the existing member, so the customer box stays bound to the same field.
        invoice = original;
        customer.onLeaveChanged([this] { fillFromCustomer(); });
        const auto jobLeft = [this] {
            // The exchange remembers the job now entered and returns the one before. Opened on job
            // 100, leaving it untouched compares 100 with 100 and copies nothing. Changing to 200
            // compares 100 with 200 and copies once; leaving again compares 200 with 200. A blank
            // number stops before the exchange, so clearing the box and retyping 100 copies
            // nothing either.
            if (!invoice.jobNo.isBlank() && std::exchange(filledFrom, invoice.job()) != invoice.job())
                fillFromJob();
        };
        // Keeps its own copy of the invoice as it was opened, because saving needs both that and
        // the edited one.
        const auto save = [this, original] {
            requireCustomer();
            if (!isConfirmed("Save Changes to Invoice"))
                return;
            store().save(original, invoice);
            close();
        };
        // The number is shown but cannot be changed: packages and lines are found by it and would
        // be left behind.
        layOutWith(display("Invoice", invoice.billNo), jobLeft, {}, primary("&Save Changes", save));
        focus(invoice.notes);
    }

private:
    // The job whose details the invoice holds, starting with the one it was saved with.
    JobKey filledFrom;
};

// The wording in which adding and editing a package differ. Callers fill it by position, so
// changing the order of the fields would swap the texts without an error.
struct PackageWords {
    QString form;
    QString title;
    QString save;
    QString question;
};

// Runs the one package form for both adding and editing. The package is taken by value, so the
// boxes change a working copy. The function passed in does the storing, and the package it returns
// becomes the result.
std::optional<QrnCbitm> packageDialog(App& app, const PackageWords& words, QrnCbitm package,
                                      const std::function<QrnCbitm(const QrnCbitm&)>& store)
{
    Dialog<QrnCbitm> form(app, words.form, words.title);
    // Capturing by reference is sound because the form runs to its end inside this function. If
    // storing throws, finish is not reached.
    const auto save = [&] {
        if (confirm(words.question))
            form.finish(store(package));
    };
    form.layOut(packageBoxes(form, package), Form::Buttons{form.primary(words.save, save), form.quit()});
    form.focus(package.qty);
    return form.run();
}

} // namespace

std::optional<QrnCbill> addCbill(App& app, const CompanyRef& customer)
{
    return AddCbill(app, customer).run();
}

void editCbill(App& app, const QrnCbill& invoice)
{
    EditCbill(app, invoice).run();
}

std::optional<QrnCbitm> addCbitem(App& app, const QrnCbill& invoice)
{
    // Numbered within this invoice, not across all packages. The user may overtype it, and
    // addPackage refuses one that is taken.
    const ItemNo next = nextNumber(app.store(), QrnCbitm::byKey(invoice.billNo), &QrnCbitm::itemNo);
    return packageDialog(app,
                         {"ADDCBITEM", "Add Package / Box",
                          "&Save New Package & Start Entering Details of the Package Contents Now",
                          "Save New Package / Box & Start Entering Details Now"},
                         {.billNo = invoice.billNo, .itemNo = next},
                         [&](const QrnCbitm& package) { return addPackage(app.store(), package); });
}

void editCbitem(App& app, const QrnCbitm& package)
{
    // The form edits a copy, so the package captured here is still the original when both are
    // handed to save.
    packageDialog(app, {"EDITCBITEM", "Edit Package / Box", "&Save Changes", "Save Changes"}, package,
                  [&](const QrnCbitm& edited) {
                      app.store().save(package, edited);
                      return edited;
                  });
}

} // namespace qv
