// Adding and editing a quotation's header.
#include "library/colours.h"
#include "library/lists.h"
#include "library/numbering.h"
#include "library/selection.h"
#include "quotations/forms/quote_forms.h"
#include "quotations/quote_rules.h"

namespace qv {
namespace {

// The entries common to adding and editing a quotation. The controls are tied to the fields of
// `quote`, so the save() of a derived dialog reads what was typed straight from there. A derived
// constructor prepares `quote` first and then calls layOutWith() with its own number box, captions
// and save button.
class QuoteDialog : public Dialog<QrnQuote> {
protected:
    QuoteDialog(App& running, const QString& name, const QString& title, QrnQuote start)
        : Dialog(running, name, title), quote(std::move(start)),
          customer(customerBox(*this, "Customer", quote.nameRef).required())
    {
    }

    void layOutWith(const Item& number, const QString& orderCaption, const QString& enquiryCaption, Control& save)
    {
        layOut(Fields{choice("Brand", quote.brand, brands(store())).typable().upper(), number,
                      text("Raised By", quote.raisedBy), customer, text("Contact", quote.contact),
                      date("Date Raised", quote.dateRaised),
                      Row{text(orderCaption, quote.custRefNo), text(enquiryCaption, quote.descrip).maxLength(20)},
                      choice("Currency", quote.currency, currencies(store())).typable().upper().required(),
                      Row{text("Tel. No.", quote.tfNo), text("Fax No.", quote.faxNo)},
                      text("E-Mail Address", quote.email), text("Lead Time", quote.leadTime),
                      memo("Our Notes / Comments", quote.notes).lines(4), answerBox(),
                      text("Quote Reviewed By", quote.reviewer)},
               Buttons{save, quit()});
    }

    // Replaces all five fields with the company's, including any that were typed by hand. The
    // derived dialogs therefore decide when it runs: adding calls it on every leaving of the
    // customer box, editing only when the customer was changed.
    void fillFromCustomer()
    {
        const auto company = store().get<QrnNm>(quote.nameRef);
        quote.contact = company.contact;
        quote.tfNo = company.tfNo;
        quote.faxNo = company.faxNo;
        quote.email = company.email;
        quote.currency = company.currency;
    }

    /// What both dialogs go through after their own first checks.
    void checkRaisingAndAnswer()
    {
        require(quote.dateRaised, "You Must Complete the Date Raised");
        require(quote.raisedBy, "You Must Complete the Raised By");
        quote.descrip = quote.descrip.trimmed();
        const QStringList question{"A Customer P.Order No. has been completed.", "BUT THE ACCEPTED STATUS IS NOT 'OK'.",
                                   "", "DO YOU WANT " + systemName + " to set it for you"};
        // The question appears only when there is an order number and the answer does not begin
        // with "OK". Yes turns "LATE" into "OK LATE" and keeps the old wording; No leaves the
        // answer alone, and saving goes on either way.
        if (!quote.custRefNo.isBlank() && !quote.accepted.startsWith("OK") &&
            confirm(question.join(crlf), "Cust. Ref - but not 'OK'"))
            quote.accepted = "OK " + quote.accepted;
    }

    // Must stay declared before `customer`, because members are built in this order and the
    // customer box is made from quote.nameRef.
    QrnQuote quote;
    Control& customer;

private:
    // The answer can be typed or picked. A typed one is written out on leaving the box; F7 and the
    // search button share one action, which replaces the answer and puts the cursor back in it.
    Item answerBox()
    {
        const auto pick = [this] {
            quote.accepted = pickReason(app, quote.accepted);
            focus(quote.accepted);
        };
        const auto writeOut = [this] { quote.accepted = answerWrittenOut(store(), quote.accepted); };
        return Row{text("Accepted/Rejected", quote.accepted).onLeave(writeOut).onKey(Qt::Key_F7, pick),
                   pictureButton("search", "Reasons", pick), label("('OK' if Accepted)")};
    }
};

// Starts from a suggested number, today's date, the user's name and the running project as brand.
// The number is only a suggestion: it can be typed over, and nothing in this dialog is stored
// before save().
class AddQuote : public QuoteDialog {
public:
    AddQuote(App& running, const CompanyRef& nameRef)
        : QuoteDialog(running, "ADDQUOTE", "Adding New Quotation",
                      {.quoteNo = nextNumber(running.store(), &QrnQuote::quoteNo),
                       .nameRef = nameRef,
                       .dateRaised = running.today(),
                       .raisedBy = running.userName(),
                       .brand = running.project})
    {
        customer.onLeave([this] { fillFromCustomer(); });
        layOutWith(text("Quotation No.", quote.quoteNo).upper().rightAligned(), "P.O. No.", "Cust. Enquiry Ref.",
                   primary("&Save New Quotation  & Enter Details", [this] { save(); }));
        focus(quote.nameRef);
    }

private:
    void save()
    {
        require(quote.brand, "You Must Complete the Brand");
        require(quote.nameRef, "You Must Complete the Customer Code");
        require(quote.quoteNo, "You Must Complete the Quotation Number");
        // Tested at saving and not at opening, since the user may have typed another number, or
        // another workstation may have used the suggested one meanwhile.
        if (store().any(QrnQuote::byKey(quote.quoteNo)))
            refuseAt(quote.quoteNo, "Sorry - That Quotation Number Already Exists Try Again");
        checkRaisingAndAnswer();
        require(quote.leadTime, "You Must Complete the 'Lead Time'");
        require(quote.reviewer, "You Must Complete the 'Reviewed By'");
        // Answering No leaves the dialog open with its entries and stores nothing. On Yes the
        // stored quotation becomes the result of the dialog.
        if (confirm("Save New Quotation & Start Entering Details Now"))
            finish(addNewQuote(store(), quote));
    }
};

// Works on two copies: `quote` takes the edits, and `original` stays as it was after the reference
// was cut to length. Saving needs both.
class EditQuote : public QuoteDialog {
public:
    EditQuote(App& running, const QrnQuote& stored) : QuoteDialog(running, "EDITQUOTE", "Editing Quotation", stored)
    {
        // Before the original is noted, so that a longer reference stays whole unless it is edited.
        quote.descrip.truncate(30);
        original = quote;
        // Cleared after the copy was taken, so `original` keeps the stored type. A quotation that
        // had a type thus differs from its original even when the user edits nothing.
        quote.quoteType = {};
        // Merely passing through the customer box must not overwrite a contact or currency that
        // was entered for this quotation alone.
        customer.onLeaveChanged([this] { fillFromCustomer(); });
        layOutWith(Row{display("Quotation No.", quote.quoteNo),
                       display("Calc. Cost", quote.totalCost).mask("999999999.99").look({.ink = colour::redText})},
                   "Cust. P.O.", "Cust. Enq. Ref.", primary("&Save Changes to Quotation ", [this] { save(); }));
    }

private:
    // The number is only displayed here, so there is no test for a duplicate as there is when
    // adding. Lead time and reviewer are not demanded either.
    void save()
    {
        require(quote.nameRef, "You Must Complete the Customer Reference");
        require(quote.brand, "You Must Complete the Brand");
        checkRaisingAndAnswer();
        if (!confirm("Save Changes to Quotation"))
            return;
        saveQuote(store(), original, quote);
        close();
    }

    QrnQuote original;
};

} // namespace

std::optional<QrnQuote> addQuote(App& app, const CompanyRef& customer)
{
    return AddQuote(app, customer).run();
}

void editQuote(App& app, const QrnQuote& quote)
{
    EditQuote(app, quote).run();
}

} // namespace qv
