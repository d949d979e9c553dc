// The register of commercial invoices: the invoices, the current one's packages and the current package's lines.
#include "library/document_register.h"
#include "library/lookups/items.h"
#include "shipping/commercial_rules.h"
#include "shipping/forms/shipping_forms.h"
#include "shipping/shipping.h"
#include "shipping/shipping_papers.h"

namespace qv {
namespace {

// Asks which paper to produce. The choice starts at the plain invoice, so pressing Ok at once
// gives that.
std::optional<CommercialPaper> selCinvType(App& app)
{
    Dialog<CommercialPaper> form(app, "SELCINVTYPE", "Select Commercial Invoice Type");
    auto paper = CommercialPaper::Invoice;
    form.layOut(form.options({}, paper, {"Commercial Invoice", "Packing List", "Commercial Invoice / Packing List"})
                    .named("Type"),
                Form::Buttons{form.primary("Ok", [&] { form.finish(paper); }).byDefault(), form.quit()});
    return form.run();
}

// Serves packages and lines alike, since both have a quantity and a description.
template <class R> void describeContents(Grid<R>& grid)
{
    grid.column("Quantity", &R::qty);
    // Shows the description's first line, cut to 200 characters. Asking for value(0) gives an
    // empty cell when there are no lines, where indexing would fail.
    grid.column("Description", [](const R& row) { return linesOf(row.descrip).value(0).left(200); }).width(36);
}

// Three grids that hang from one another: the current invoice decides which packages are shown,
// and the current package decides which lines. The serial numbers shown below follow the current
// line. After a row is added, the form goes straight on to entering lines for it, and after a
// deletion it moves the cursor off the row that has gone.
class CommercialInvoices : public AppForm {
public:
    explicit CommercialInvoices(App& running) : AppForm(running, "COMMERCIALINVOICES", "Commercial Invoices")
    {
        // Reads the current line each time it is called, so the display can follow the cursor in
        // the grid.
        const auto serials = [this] {
            const QrnCblin line = lines.row();
            return getCidsByBillLine(store(), line.billNo, line.itemNo, line.lineNo, idType::serial);
        };
        fillScreen();
        layOut(Row{invoicesPane(), packagesPane()}, linesPane(),
               Row{Column{display(settings().labelSerialNo, serials).width(40).lines(4)},
                   Column{Buttons{button("Add Item", packages.forCurrent([this](auto& row) { addLines(row.itemNo); })),
                                  button("Edit Item", lines.forCurrent([this](auto& row) { edit(row); })),
                                  button("Delete Item", lines.forCurrent([this](auto& row) { remove(row); }))},
                          Buttons{button("&Find Invoice", [this] { invoices.goTo(findCbill(app, found)); })},
                          Buttons{outputButtons(*this, {.preview = printing(Output::Preview),
                                                        .print = printing(Output::Printer),
                                                        .pdf = printing(Output::Pdf)}),
                                  quit()}}});
        // Opens on the last invoice in number order.
        invoices.goToLast();
        keepCursorIn(invoices);
    }

private:
    // Both ranges are built from rows current at the time of the call, so they must be asked for
    // again after the cursor moves.
    Range<QrnCbitm> packagesShown() { return QrnCbitm::byKey(invoices.row().billNo); }
    Range<QrnCblin> linesShown() { return QrnCblin::byKey(packages.row().billNo, packages.row().itemNo); }
    // Ends a pane's heading with the current invoice. For invoice 1042, "Package / Boxes on "
    // becomes "Package / Boxes on Invoice No. :1042". With no invoices, the second text stands
    // alone.
    QString ofInvoice(const QString& before, const QString& whenNone)
    {
        return invoices.isEmpty() ? whenNone : before + "Invoice No. :" + invoices.row().billNo;
    }

    Item invoicesPane()
    {
        invoices.over(store(), QrnCbill::byKey());
        invoices.column("C.Invoice No.", &QrnCbill::billNo);
        // The prefix is padded so that job numbers line up behind it. Trimming then leaves just
        // the job number when the prefix is blank.
        invoices.column("W.O. No.", [](const QrnCbill& row) { return (row.prefix.padded() + row.jobNo).trimmed(); })
            .width(14);
        invoices.column("Invoice To", &QrnCbill::nameRef);
        invoices.column("Date Raised", &QrnCbill::dateRaised);
        return Column{heading([this] { return ofInvoice({}, "Invoice"); }), invoices.lines(6),
                      Buttons{primary("Raise Invoice", [this] { raise(); }),
                              button("Edit Invoice", invoices.forCurrent([this](auto& row) { editCbill(app, row); })),
                              button("Delete Invoice", invoices.forCurrent([this](auto& row) { remove(row); }))}};
    }

    Item packagesPane()
    {
        // Given as a function, unlike the fixed range of the invoices, because the range changes
        // with the current invoice.
        packages.over(store(), [this] { return packagesShown(); });
        packages.column("Package No.", &QrnCbitm::itemNo);
        describeContents(packages);
        return Column{heading([this] { return ofInvoice("Package / Boxes on ", "Package / Box"); }), packages.lines(6),
                      Buttons{button("Add Package/Box", invoices.forCurrent([this](auto& row) { addPackageTo(row); })),
                              button("Edit Package/Box", packages.forCurrent([this](auto& row) { edit(row); })),
                              button("Delete Package/Box", packages.forCurrent([this](auto& row) { remove(row); }))}};
    }

    Item linesPane()
    {
        lines.over(store(), [this] { return linesShown(); });
        lines.column("Item No.", &QrnCblin::lineNo);
        describeContents(lines);
        lines.column(settings().labelPartNo, &QrnCblin::clientDrg).width(28);
        lines.column("Rev.", &QrnCblin::revNo);
        // Both drawing columns depend on the same setting, so that a revision is not shown without
        // its number.
        lines.column(settings().labelDwgNo, &QrnCblin::drawingNo).width(28).shown(!settings().hideDrwgNo);
        lines.column("Rev.", &QrnCblin::drgRev).shown(!settings().hideDrwgNo);
        // With package 002 of invoice 1042 this reads "Items in Package / Box No.: 002 on Invoice
        // No. :1042". An invoice without packages gives "Boxes" in place of the number.
        const auto title = [this] {
            const QString within = packages.isEmpty() ? "Boxes" : "Box No.: " + packages.row().itemNo;
            return ofInvoice("Items in Package / " + within + " on ", "Items In Package / Box");
        };
        return Column{heading(title), lines.lines(5)};
    }

    void raise()
    {
        // The current invoice's customer is offered for the new one.
        const auto raised = addCbill(app, invoices.row().nameRef);
        // A new invoice is stored with package 1, so entry goes straight on to that package's
        // lines. If the dialog was left without saving, the grid returns to the last invoice.
        if (invoices.goTo(raised))
            addLines(ItemNo::of(1));
        else
            invoices.goToLast();
        focus(invoices);
    }

    void addPackageTo(const QrnCbill& invoice)
    {
        // The new package is read only when the grid has moved to it, which it cannot do when
        // nothing was added.
        if (const auto added = addCbitem(app, invoice); packages.goTo(added))
            addLines(added->itemNo);
        focus(packages);
    }

    /// Behind the line dialog, while it is open.
    void showAtOnce()
    {
        // From the top down, because each grid below takes its range from the row current in the
        // one above. The repaint comes after all three have been read.
        invoices.reread();
        packages.reread();
        lines.reread();
        repaint();
    }

    void addLines(const ItemNo& package)
    {
        // The invoice and package just stored must be on screen before the line dialog opens over
        // them.
        showAtOnce();
        // Called by the line dialog with a stored line. The grid moves to that line first and is
        // then reread, so the list behind grows while the user goes on entering.
        addCbline(app, invoices.row(), package, [this](const QrnCblin& line) {
            lines.goTo(line);
            showAtOnce();
        });
        focus(lines);
    }

    // Overloaded by the type of row, like remove, so the buttons' generic lambdas reach the right
    // one from the grid they belong to.
    void edit(const QrnCbitm& package)
    {
        editCbitem(app, package);
        focus(packages);
    }

    void edit(const QrnCblin& line)
    {
        editCbline(app, line);
        focus(lines);
    }

    void remove(const QrnCbill& invoice)
    {
        if (!confirm("Delete C.Invoice No.: " + invoice.billNo))
            return;
        // Deletes first and moves the cursor afterwards. If the deletion throws, the grid stays
        // where it was.
        deleteCommercialInvoice(store(), invoice);
        stepBackFrom(invoices, store(), QrnCbill::byKey(), invoice);
    }

    void remove(const QrnCbitm& package)
    {
        if (!confirm("Delete Package / Box No.: " + package.itemNo))
            return;
        deletePackage(store(), package);
        // The range is built after the deletion, from the invoice that is still current.
        stepBackFrom(packages, store(), packagesShown(), package);
        focus(packages);
    }

    void remove(const QrnCblin& line)
    {
        if (!confirm("Delete Item No.: " + line.lineNo + " from Package / Box No.: " + line.itemNo))
            return;
        deletePackageLine(store(), line);
        stepBackFrom(lines, store(), linesShown(), line);
        focus(lines);
    }

    // Builds the action for one destination, so the preview, print and PDF buttons differ in that
    // alone. The destination is captured by value, as the action outlives this call.
    Action printing(Output where)
    {
        return invoices.forCurrent([this, where](const QrnCbill& invoice) {
            // The kind of paper is asked for at each press, and leaving that dialog without a
            // choice prints nothing.
            if (const auto paper = selCinvType(app))
                print(app, where, commercialPrintout(store(), invoice, *paper));
        });
    }

    Grid<QrnCbill> invoices{*this, "Invoices"};
    Grid<QrnCbitm> packages{*this, "Packages"};
    Grid<QrnCblin> lines{*this, "Lines"};
    // Belongs to the form rather than to one search, so the same list is handed to the finder each
    // time.
    std::vector<QrnCbill> found;
};

} // namespace

void showCommercialInvoices(App& app)
{
    CommercialInvoices(app).run();
}

} // namespace qv
