// The register of all quotations.
#include "attachments/attachments.h"
#include "library/colours.h"
#include "library/document_register.h"
#include "library/lookups/documents.h"
#include "quotations/assistants.h"
#include "quotations/forms/quote_forms.h"
#include "quotations/quotations.h"
#include "quotations/quote_items.h"
#include "quotations/quote_printing.h"
#include "quotations/quote_rules.h"

namespace qv {
namespace {

// Fills the general document register with what is particular to quotations: the columns, the
// outputs, and the overrides through which the register adds, edits, reviews and checks before
// deleting. Reviewing a quotation opens its items.
class Quotations : public DocumentRegister<QrnQuote> {
public:
    explicit Quotations(App& running)
        : DocumentRegister(running, {.form = "QUOTATIONS",
                                     .title = "Quotations",
                                     .add = "Add &Quote",
                                     .edit = "&Edit Quote",
                                     .remove = "&Delete Quote",
                                     .deleteQuestion = "Delete Quotation"})
    {
        addColumns();
        // Asks for the jobs of the current row; an empty register gives an empty text without a
        // search.
        const auto jobs = [this] {
            return documents.isEmpty() ? QString() : quoteJobs(store(), documents.row().quoteNo);
        };
        layOutRegister(
            {button("&Find Quote", [this] { documents.goTo(findQuote(app, found)); }),
             attachmentsButton(*this, documents, "&Attachments"), outputs()},
            Row{display({}, jobs).named("Jobs").tip("The jobs made from this quotation").width(70), Stretch()});
        documents.goToLast();
    }

private:
    void addColumns()
    {
        documents.column("Brand", &QrnQuote::brand);
        documents.column("Quote No.", &QrnQuote::quoteNo);
        documents.column("Customer", &QrnQuote::nameRef);
        documents.column("Date", &QrnQuote::dateRaised);
        documents.column("Cust. PO No.", &QrnQuote::custRefNo);
        // Cut to 30 characters for the column, the same length to which the editing dialog cuts
        // the reference.
        documents.column("Enq. Ref.", [](const QrnQuote& quote) { return quote.descrip.left(30); }).width(30);
        documents.column("Currency", &QrnQuote::currency);
        documents.colouredBy(
            [this](const QrnQuote& quote) { return quoteColour(store(), quote.quoteNo, quote.accepted); });
    }

    Item outputs()
    {
        // Makes the action that sends the current quotation to one destination. The customer's
        // printout is the default, and the internal one is passed in its place, so the two differ
        // only in the function that builds the pages.
        const auto to = [this](Output where, Printout (*printout)(Store&, const QrnQuote&) = quotePrintout) {
            return forDocument([=, this](const QrnQuote& quote) { print(app, where, printout(store(), quote)); });
        };
        const OutputActions forCustomer{to(Output::Preview), to(Output::ChosenPrinter), to(Output::Pdf),
                                        forDocument([this](const QrnQuote& quote) { email(quote); })};
        const auto previewButton = [this](const QString& tip, Action show) {
            return Row{pictureButton("preview", tip, std::move(show)), Stretch()};
        };
        return Column{
            Group("For Customer Only", Row{outputButtons(*this, forCustomer), Stretch()}),
            Group("For Internal Use Only",
                  previewButton("Internal Detail", to(Output::Preview, internalQuotePrintout))),
            Group("Blank", previewButton("Blank Form", [this] { print(app, Output::Preview, blankQuotePrintout()); }))};
    }

    void email(const QrnQuote& quote)
    {
        // Built afresh, and named after the quotation before it is handed to the mail: number 1234
        // gives "Quote 1234".
        Printout printout = quotePrintout(store(), quote);
        printout.name = "Quote " + quote.quoteNo;
        emailDocument(app, "Quote", printout);
    }

    std::optional<QrnQuote> add() override
    {
        // No leads to the ordinary dialog, with the customer of the current row already entered.
        if (!confirm("Do you want to base this on an existing Quotation?", "From Quote"))
            return addQuote(app, documents.row().nameRef);
        buildFromOthers();
        // The new quotation has already been made and edited by then, so there is none to hand
        // back.
        return std::nullopt;
    }

    // Builds one new quotation from items of one or more others. The first source supplies the
    // header, and the later ones add only items: taking from A and then B gives A's header,
    // followed by the items picked from A and those picked from B.
    void buildFromOthers()
    {
        std::optional<QrnQuote> made;
        takeFromQuotations(app, [&](const QrnQuote& source) {
            // The header has to come first, because addQuoteItem() demands that the quotation is
            // in the store.
            if (!made)
                standOn(made.emplace(copyQuoteHeader(store(), source, app.today())));
            addCopiedQuoteItems(store(), *made, quoteWiz(app, source.quoteNo));
        });
        // Leaving without taking from any quotation has made nothing, so there is nothing to total
        // or edit.
        if (!made)
            return;
        updateQuoteTotals(store(), *made);
        // Read again because `made` dates from before the items and the totals; the dialog should
        // start from the row as it now stands.
        edit(store().require<QrnQuote>(made->quoteNo));
    }

    void edit(const QrnQuote& quote) override { editQuote(app, quote); }
    void review(const QrnQuote& quote) override { quoteDetails(app, quote); }
    void checkCanBeDeleted(const QrnQuote& quote) override { checkQuoteCanBeDeleted(store(), quote); }

    std::vector<QrnQuote> found;
};

} // namespace

void showQuotations(App& app)
{
    Quotations(app).run();
}

} // namespace qv
