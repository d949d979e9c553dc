// Adding and editing the header of an invoice or credit note.
#include "invoicing/bill_rules.h"
#include "invoicing/forms/bill_forms.h"
#include "jobs/pickers.h"
#include "library/lists.h"
#include "library/lookups.h"
#include "library/numbering.h"
#include "library/selection.h"

namespace qv {
namespace {

// The part that adding and editing a bill have in common. The boxes are bound to the working copy
// in bill, so input and lookups change that copy, and the store is touched only when a derived
// class saves. Derived classes pass their own boxes to layOutWith and call the shared checks from
// save().
class BillDialog : public Dialog<QrnBill> {
protected:
    BillDialog(App& app, const QString& name, const QString& title, QrnBill start)
        : Dialog(app, name, title), bill(std::move(start))
    {
    }

    // The items that differ between the dialogs. The against item is used for credit notes only.
    struct Particulars {
        Item number;
        Item against;
        Item customer;
        Item job;
        Item save;
        // AddCredit turns this off, because its VAT band comes from the invoice being credited.
        bool billToSetsBand = true;
    };

    void layOutWith(const Particulars& own)
    {
        Control& billTo = customerBox(*this, "Bill To", bill.billTo);
        // Leaving the box replaces the band with that of the company billed, even one typed by
        // hand. A blank box leaves the band alone.
        if (own.billToSetsBand)
            billTo.onLeave([this] {
                if (!bill.billTo.isBlank())
                    bill.vatBand = getVatCodeByRef(store(), bill.billTo);
            });
        const auto checkCharge = [this] {
            if (bill.carriage < 0)
                refuse("The Carriage Charge cannot be negative");
        };
        Item::List fields{own.number,
                          own.customer,
                          billTo,
                          own.job,
                          Row{date("Date Raised", bill.dateRaised), text("VAT Band", bill.vatBand).upper()},
                          text("Raised By", bill.raisedBy),
                          text("Contact", bill.contact),
                          text("Customer P.O.", bill.custPo),
                          memo("Notes / Comments", bill.notes).width(56).lines(5),
                          Row{number("Carriage Charge", bill.carriage).mask("99999.99").onLeave(checkCharge),
                              display({}, carriageTerms).named("Carriage Terms")},
                          choice("Currency", bill.currency, currencies(store())).typable().upper().required()};
        // Position 1 puts it directly beneath the number, which relies on the number being first
        // in the list.
        if (isCreditNote(bill))
            fields.insert(fields.begin() + 1, own.against);
        layOut(Fields(std::move(fields)), Buttons{own.save, quit()});
    }

    Item fixedCustomer() { return display("Customer", bill.nameRef); }
    Item fixedJob() { return jobDisplay(*this, "Work Order No.", bill.prefix, bill.jobNo); }
    // Kept apart from checkRaising because the dialogs need it at different points, and EditBill
    // asks it of invoices only.
    void requireBand() { require(bill.vatBand, "You Must Complete the VAT Band"); }

    /// `verb` is what the user is about to do with an invoice.
    void checkRaising(const QString& verb)
    {
        require(bill.dateRaised, "You Must Complete the Date Raised");
        require(bill.raisedBy, "You Must Complete the Raised By");
        const QStringList question{
            "The PO Number has not been specified.",
            isCreditNote(bill) ? "This can cause delays in processing." : "This can cause delays in payment.",
            isCreditNote(bill) ? "Are you sure you want to raise this credit note without one?"
                               : "Are you sure you want to " + verb + " this Invoice without one?"};
        if (bill.custPo.isBlank() && !confirm(question.join(crlf), "No PO No."))
            refuseAt(bill.custPo, {});
    }

    // Asks only when the charge and the job's terms disagree. The two questions work in opposite
    // ways: with terms other than "N" and a charge of 0, yes goes back to the box; with terms "N"
    // and a charge of 5, yes keeps the charge and no goes back.
    void checkCarriage(const QString& mayApply, const QString& noChargeTitle)
    {
        // Looked up again for the job now on the bill, since carriageTerms holds only the decoded
        // text for display.
        const bool isFree = getCarriageTermsByJobNo(store(), bill.job()) == "N";
        if (!isFree && bill.carriage == 0 &&
            confirm(mayApply + crlf + crlf + "DO YOU WISH TO ENTER ONE?", "Carriage Charge"))
            refuseAt(bill.carriage, {});
        if (isFree && bill.carriage != 0 &&
            !confirm("The job indicates that a No Carriage charge be applicable" + crlf + crlf +
                         "ARE YOU SURE YOU WANT ONE?",
                     noChargeTitle))
            refuseAt(bill.carriage, {});
    }

    QrnBill bill;
    Text<30> carriageTerms;
};

// Adds to the shared dialog what a new bill needs: a proposed number, boxes that fill one another
// in, and a save that inserts. The number is proposed in opened(), filled in by the customer and
// job boxes as they are left, and checked again in save().
class NewBillDialog : public BillDialog {
protected:
    // Reads bill and not start, which has been moved from by then. baseSetting must stay declared
    // before base, which is initialised through it.
    NewBillDialog(App& app, const QString& name, const QString& title, QrnBill start)
        : BillDialog(app, name, title, std::move(start)),
          baseSetting(isCreditNote(bill) ? &Settings::creditNoteBase : &Settings::invoiceBase),
          base(DocumentNo::of((loadSettings(store()).*baseSetting).whole()))
    {
        bill.dateRaised = app.today();
        bill.raisedBy = app.userName();
    }

    Item numberBoxes()
    {
        const auto nextAfter = [this] {
            // The typed base becomes the setting at once, not on saving, so it remains even if the
            // user then quits.
            app.changeSetting(baseSetting, base.number());
            bill.billNo = nextNumberAfter(store(), base, isCreditNote(bill));
        };
        return Row{text(kindOf(bill), bill.billNo).upper().rightAligned(), button("Next After...", nextAfter),
                   text({}, base).named("Number Base").upper().rightAligned()};
    }

    Item openCustomer(Action onLeave)
    {
        return customerBox(*this, "Customer", bill.nameRef).required().onLeave(std::move(onLeave));
    }

    // The prefix is display only and comes from the customer or the picked job; just the number
    // can be typed. Leaving the number box copies the job's particulars.
    Item openJob()
    {
        const auto pick = [this] { takePickedJob(*this, jobPicker(app, bill.nameRef), bill.prefix, bill.jobNo); };
        return Row{display("Work Order No.", bill.prefix),
                   text({}, bill.jobNo).named("Job Number").upper().rightAligned().onLeave([this] { fillFromJob(); }),
                   pictureButton("search", "Jobs", pick)};
    }

    Item saveButton()
    {
        return primary("&Save New " + kindOf(bill) + " & Start Entering Details Now", [this] { save(); });
    }

    void fillFromCompany()
    {
        // Only the prefix is replaced when the job is another customer's. The job number stays,
        // and save() later checks that the two together name a job.
        const auto company = store().get<QrnNm>(bill.nameRef);
        // A job raised under the customer's earlier prefix keeps it.
        if (getNameRefByJobNo(store(), bill.job()) != bill.nameRef)
            bill.prefix = company.prefix;
        bill.contact = company.contact;
        bill.currency = company.currency;
    }

    // Overwrites contact, order number and notes with the job's, including anything typed before.
    // Being run when the job box is left, it replaces a contact that fillFromCompany set earlier.
    // A blank job number changes nothing.
    void fillFromJob()
    {
        if (bill.jobNo.isBlank())
            return;
        const auto job = store().get<QrnJob>(bill.job());
        bill.contact = job.contact;
        bill.custPo = job.custPo;
        bill.notes = job.notes;
        carriageTerms = decodeTerms(job.carriage);
    }

private:
    // Once the form is open, so that a number can still be typed when none is left to propose.
    void opened() override
    {
        // A base of 0 means that none is set, and the number then follows the highest one used.
        bill.billNo = base.number() == 0 ? nextNumber(store(), &QrnBill::billNo)
                                         : nextNumberAfter(store(), base, isCreditNote(bill));
    }

    // The checks run from the top of the form down, the first failure stops the rest, and the
    // questions come after the compulsory fields. Declining the last confirmation leaves the form
    // open with its input.
    void save()
    {
        const QString kind = kindOf(bill);
        require(bill.nameRef, "You Must Complete the Customer Code");
        require(bill.billNo, "You Must Complete the " + kind + " Number");
        // An early answer for the user. addNewBill tests the number again while writing, because
        // it can be taken during the questions below.
        if (store().any(QrnBill::byKey(bill.billNo)))
            refuseAt(bill.billNo, "Sorry - That " + kind + " Number Already Exists Try Again");
        // For an invoice this puts the band's message ahead of the job's. A credit note is asked
        // for its band only after the job checks.
        if (!isCreditNote(bill))
            requireBand();
        require(bill.jobNo, "You Must Complete the Job Number");
        if (!store().any(QrnJob::byKey(bill.job())))
            refuseAt(bill.nameRef, "Sorry - That Job Number Does Not Exist, Try Again");
        requireBand();
        checkRaising("raise");
        checkCarriage("The job indicates that a Carriage charge may be applicable", "No Carriage Charge");
        // The result is the row that addNewBill returns, so the caller goes on with the stored
        // bill.
        if (confirm("Save New " + kind + " Now & Start Entering Details Now"))
            finish(addNewBill(store(), bill));
    }

    // Points to the invoice or the credit note base, so one dialog serves both without mixing
    // their settings.
    ParameterInteger Settings::*baseSetting;
    DocumentNo base;
};

// Opens in one of two ways. With a job, customer and job are fixed and everything is filled in at
// once; without one, both are open boxes and the filling waits until they are left.
class AddBill : public NewBillDialog {
public:
    AddBill(App& app, const CompanyRef& customer, const std::optional<JobKey>& job)
        : NewBillDialog(app, "ADDBILL", "Adding New Invoice", {.nameRef = customer}), billToIsOf(customer)
    {
        layOutWith({.number = numberBoxes(),
                    .customer = job ? fixedCustomer() : openCustomer([this] { fillFromCustomer(); }),
                    .job = job ? fixedJob() : openJob(),
                    .save = saveButton()});
        if (!job) {
            focus(bill.nameRef);
            return;
        }
        // The job must be set before fillFromJob, which reads it from the bill and returns at once
        // when the number is blank.
        bill.setJob(*job);
        // Set directly, because a fixed customer has no box whose leaving would fill in band and
        // currency.
        bill.vatBand = getVatCodeByRef(store(), customer);
        bill.currency = getCurrencyByRef(store(), customer);
        fillFromJob();
        focus(bill.dateRaised);
    }

private:
    void fillFromCustomer()
    {
        fillFromCompany();
        bill.vatBand = getVatCodeByRef(store(), bill.nameRef);
        // Proposes the Bill To of the customer's last bill, which may be a credit note. A customer
        // without bills keeps what is in the box, unless the customer has changed since; then it
        // is cleared, so that one customer's bill is not addressed to another's.
        if (const auto latest = store().last(QrnBill::byCustomer(bill.nameRef)))
            bill.billTo = latest->billTo;
        else if (bill.nameRef != billToIsOf)
            bill.billTo = {};
        billToIsOf = bill.nameRef;
    }

    // The customer whose Bill To is in the box, by which fillFromCustomer tells a change from
    // merely passing through.
    CompanyRef billToIsOf;
};

// Starts from a copy of the invoice's particulars, but customer, job and credited invoice can all
// still be changed before saving.
class AddCredit : public NewBillDialog {
public:
    AddCredit(App& app, const QrnBill& invoice)
        : NewBillDialog(app, "ADDCREDIT", "Adding New Credit Note", against(invoice))
    {
        // Entering another invoice number takes over that invoice's VAT band. A number that is not
        // found keeps the present band.
        const auto takeBand = [this] {
            if (const auto credited = store().find<QrnBill>(bill.creditInv))
                bill.vatBand = credited->vatBand;
        };
        layOutWith({.number = numberBoxes(),
                    .against = text("Credit Against", bill.creditInv).upper().rightAligned().onLeave(takeBand),
                    .customer = openCustomer([this] { fillFromCompany(); }),
                    .job = openJob(),
                    .save = saveButton(),
                    .billToSetsBand = false});
        focus(bill.nameRef);
    }

private:
    // Currency and carriage are not copied. The currency is filled from the company when the
    // customer box, where the focus starts, is left.
    static QrnBill against(const QrnBill& invoice)
    {
        return {.prefix = invoice.prefix,
                .jobNo = invoice.jobNo,
                .nameRef = invoice.nameRef,
                .contact = invoice.contact,
                .custPo = invoice.custPo,
                .notes = "Credit against Invoice No:" + invoice.billNo.padded(),
                .billTo = invoice.billTo,
                .billType = creditNoteType,
                .creditInv = invoice.billNo,
                .vatBand = invoice.vatBand};
    }
};

// Edits a copy and keeps the stored bill beside it, since saveBill needs both. Number, customer
// and job are display only, so the original still identifies the row when saving.
class EditBill : public BillDialog {
public:
    EditBill(App& app, const QrnBill& stored)
        : BillDialog(app, isCreditNote(stored) ? "EDITCREDIT" : "EDITBILL", "Modifying " + kindOf(stored), stored),
          original(stored)
    {
        const bool isCredit = isCreditNote(bill);
        // The terms belong to the job and are not part of the bill, so they are looked up for
        // display.
        carriageTerms = decodeTerms(getCarriageTermsByJobNo(store(), bill.job()));
        layOutWith(
            {.number = display(isCredit ? "Credit No." : "Invoice No.", bill.billNo),
             .against = isCredit ? Item(display("Against", bill.creditInv)) : Item(),
             .customer = fixedCustomer(),
             .job = fixedJob(),
             .save = primary(isCredit ? "&Save Credit Note Details" : "&Save Invoice  Details", [this] { save(); })});
        focus(bill.notes);
    }

private:
    // Declining the confirmation keeps the form open with its edits. A refusal from saveBill, as
    // when the bill has been deleted meanwhile, also comes before close() is reached.
    void save()
    {
        checkRaising("save");
        if (!isCreditNote(bill))
            requireBand();
        checkCarriage("The job indicates that a Carriage Charge may be applicable", "No Carriage Charge Applicable");
        if (!confirm("Save " + kindOf(bill) + " Details"))
            return;
        saveBill(store(), original, bill);
        close();
    }

    QrnBill original;
};

} // namespace

std::optional<QrnBill> addBill(App& app, const CompanyRef& proposedCustomer)
{
    // Without a job the customer is only a proposal that the user can replace.
    return AddBill(app, proposedCustomer, std::nullopt).run();
}

std::optional<QrnBill> addBillForJob(App& app, const QrnJob& job)
{
    // Customer and job both come from the job record, and the dialog shows them without letting
    // them be changed.
    return AddBill(app, job.nameRef, job.job()).run();
}

std::optional<QrnBill> addCredit(App& app, const QrnBill& invoice)
{
    return AddCredit(app, invoice).run();
}

void editBill(App& app, const QrnBill& bill)
{
    EditBill(app, bill).run();
}

} // namespace qv
