// REVWEXPT: checking the documents that are about to go to the accounts package, and writing its file.
#include "invoicing/accounts_export.h"
#include "invoicing/forms/bill_forms.h"
#include "invoicing/invoicing.h"
#include "invoicing/transaction_file.h"
#include "library/colours.h"
#include "library/output_buttons.h"
#include "platform/os/files.h"

namespace qv {
namespace {

// Shows the prepared QrnExpt rows, lets the user exclude, black-list or recheck them, and then
// writes the transaction file. The Excl column is the only one that can be edited; the status
// comes from preparing and rechecking.
class RevwExpt : public AppForm {
public:
    RevwExpt(App& app, const CompanyLinks& companyLinks)
        : AppForm(app, "REVWEXPT", "Export Review"), links(companyLinks)
    {
        listRows();
        // Lists only the rows that need attention, by the same query that exportFile uses to
        // decide whether to ask before going on.
        const auto previewProblems = [this] {
            preview(this->app, "IMPORTPROBLEMS", rowsOf(store().rows(rowsNeedingAttention())));
        };
        keepCursorIn(rows);
        layOut(rows.lines(16), currentRow(),
               Buttons{button("Reprocess (check export against Sage)", [this] { recheck(); }),
                       button("'Black-List' excluded items", [this] { blackList(); }), Stretch(),
                       outputButtons(*this, {.preview = previewProblems}),
                       primary("Export to SAGE...", [this] { exportFile(); }), quit()});
    }

private:
    void listRows()
    {
        rows.over(store(), QrnExpt::byKey());
        rows.column("Ok", &QrnExpt::status);
        rows.column("Type", &QrnExpt::trnType);
        rows.column("Account", &QrnExpt::acctRef);
        rows.column("Ref. No.", &QrnExpt::trnRef);
        rows.column("Nominal", &QrnExpt::nominal);
        rows.column("Tax", &QrnExpt::taxCd);
        rows.column("Details", &QrnExpt::trnDetl);
        rows.column("Excl", &QrnExpt::exclude).editable().tinted(colour::cyan);
        rows.colouredBy([](const QrnExpt& row) { return exptStatusColour(row.status, row.netGds, row.taxGds); });
    }

    // Shows more of the row under the cursor than the grid has room for. The displays read their
    // fields through the grid, so they follow the cursor.
    Item currentRow()
    {
        constexpr Rgb blue{0, 0, 192};
        const auto box = [&](const QString& caption, auto field, int letters) -> Control& {
            return display(caption, rows.shows(field)).width(letters).look({.ink = blue});
        };
        return Row{Fields{Row{box("Account Ref", &QrnExpt::imptAcct, 12).look({.ink = blue, .bold = true}),
                              pictureButton("search", "Look Up Account",
                                            rows.forCurrent([this](const QrnExpt& row) { lookUp(row); }))},
                          box("Notes:", &QrnExpt::notes, 44)},
                   Stretch(),
                   Fields{box("Tax Value ", &QrnExpt::taxGds, 12), box("Net Goods Value", &QrnExpt::netGds, 12)}};
    }

    /// False when the package's transactions could not be read.
    bool recheck()
    {
        // The package's files are read before the rows are checked against them. The check still
        // runs when the reading failed, and the result tells exportFile to ask; the Reprocess
        // button makes no use of it.
        const bool isUpToDate = readAccountsFiles(app);
        recheckExport(store());
        rows.goToFirst();
        return isUpToDate;
    }

    void lookUp(const QrnExpt& row)
    {
        // Done first, so that the company list opens with the accounts customers as they are now.
        refreshAccountsCustomers(app);
        showCompanies(app, links, row.imptAcct);
    }

    void blackList()
    {
        const QStringList question{
            "'Black-Listing' excluded items removes them from the Sage Export, and prevents them from returning",
            "EVEN THOUGH " + systemName + " can't find them within Sage itself.",
            "YOU MIGHT USE THIS TO PREVENT DUPLICATION OF INVOICES IN SAGE, WHEN A COMPANY REFERENCE HAS BEEN CHANGED, "
            "OR A MANUAL IMPUT MADE",
            "", "DO YOU WISH TO DO THIS?"};
        if (!confirm(question.join(crlf)))
            return;
        // Gives two counts, the items newly listed and the items excluded, for the closing
        // message. The cursor returns to the first row because rows may have left the grid.
        const auto [listed, excluded] = blackListExcluded(app.workshop());
        rows.goToFirst();
        warn(QString("Done: %1 Items 'Black-Listed' out of %2 Items Excluded").arg(listed).arg(excluded), "Done");
    }

    void exportFile()
    {
        // The rows are checked again at the moment of export, since the package may have changed
        // while the form was open. The question comes up only when the reading failed, and its
        // default is No because going on may duplicate documents.
        if (!recheck() && !confirm("Sage's transactions could not be read to their end, so documents that are already "
                                   "in Sage may be exported again." +
                                       crlf + "DO YOU WANT TO EXPORT ANYWAY",
                                   "Problem", No))
            return;
        // Going on leaves the unresolved rows behind: writeTransactionFile takes only rows that
        // have a status and are not excluded.
        if (store().any(rowsNeedingAttention()) &&
            !confirm("There are some items still needing attention." + crlf +
                         "DO YOU WANT TO CONTINUE AND ONLY EXPORT THE RESOLVED ONES",
                     "Problem"))
            return;
        // A file is written even when no row qualifies, and isEmpty then selects the other
        // message.
        const TransactionFile file = writeTransactionFile(app);
        warn(file.isEmpty ? "Export Completed - but there does not seem to be any data!"
                          : "Export Completed to :" + crlf + nativePath(file.path),
             "Done");
        finish();
    }

    // Only a reference, so the caller's links must outlive the form. exportToAccounts runs the
    // form to its end within its own call, which keeps that true.
    const CompanyLinks& links;
    Grid<QrnExpt> rows{*this, "Transactions"};
};

} // namespace

void exportToAccounts(App& app, const CompanyLinks& links)
{
    // Held in a local until the function returns, so it covers the preparation and the whole
    // review. A second user is refused before any row is touched.
    const auto claim = app.workshop().claim(Claim::AccountsExport);
    if (!claim)
        refuse("Unable to Get Exclusive Access - Check for other users", "problem");
    // Comes before prepareExport, so that the preparation works from freshly read transactions.
    // The result is not looked at here, because exportFile reads again and asks when that fails.
    readAccountsFiles(app);
    notice("Reading Data... Please wait", 1);
    notice("Processing Sales Invoices... Please wait");
    prepareExport(app);
    RevwExpt(app, links).run();
}

} // namespace qv
