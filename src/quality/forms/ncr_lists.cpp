// The register of all NCRs and corrective action requests, and the list of one job's.
#include "attachments/attachments.h"
#include "library/colours.h"
#include "library/dialogs.h"
#include "library/printing.h"
#include "quality/forms/ncr_forms.h"
#include "quality/ncr_rules.h"
#include "quality/quality.h"

namespace qv {
namespace {

// Only type "N" takes the NCR layout; a row of any other type prints as a corrective action
// request. An NCR numbered 120 is named "NCR 120", with the blanks around the number trimmed off.
Printout printoutOf(const QrnNcr& row)
{
    return {.layout = isReport(row) ? "PRNNCR" : "PRNCOMPLAINT",
            .values = valuesOf(row),
            .name = (isReport(row) ? "NCR " : "Corrective Action Request ") + row.ncrNo.trimmed()};
}

// The columns, buttons and row actions that the register and a job's list share. A derived
// constructor first gives `rows` its source, then calls addColumns(), and places what actions()
// and outputs() return in its own layout. The two lists differ in where the rows come from and in
// how standOn() reaches a new one.
class NcrList : public AppForm {
protected:
    using AppForm::AppForm;

    // Called only when an add dialog has given a row, so the list keeps its place when the user
    // quits.
    virtual void standOn(const QrnNcr& added) = 0;
    /// For a column whose order a tag gives.
    virtual void offerOrder(GridColumn<QrnNcr>&, Tag<QrnNcr>) {}

    void addColumns(const QString& customersOrder, const QString& orderLine)
    {
        offerOrder(rows.column("Type", &QrnNcr::ncrType), QrnNcr::byKey);
        offerOrder(rows.column("NCR / C.A. Req", &QrnNcr::ncrNo), QrnNcr::byNumber);
        rows.column("Supplier", &QrnNcr::supplier);
        offerOrder(rows.column("Customer", &QrnNcr::nameRef), QrnNcr::byCustomer);
        offerOrder(rows.column("W.O.N", [](const QrnNcr& row) { return row.prefix + row.jobNo; }).width(12),
                   QrnNcr::byJob);
        rows.column("Item", &QrnNcr::jobItem);
        rows.column("Date", &QrnNcr::dateRaised);
        rows.column(customersOrder, &QrnNcr::custRefNo);
        offerOrder(rows.column("C.Action No.", &QrnNcr::cActionNo), QrnNcr::byAction);
        rows.column("Cust. NCR No.", &QrnNcr::custNcr);
        rows.column(orderLine, &QrnNcr::orderLine);
        // The date is asked for whenever a row is coloured, not fixed when the list opens.
        rows.colouredBy([this](const QrnNcr& row) { return ncrColour(row, app.today()); });
        keepCursorIn(rows);
    }

    Item::List actions()
    {
        // Turns a dialog function into a button's action. The row the list stands on goes along as
        // the model for the new one, and it may be blank, so this does not go through forStored()
        // as editing and deleting do.
        const auto adding = [this](auto dialog) {
            return [this, dialog] {
                if (const auto added = dialog(app, rows.row()))
                    standOn(*added);
            };
        };
        const auto remove = [this](const QrnNcr& row) {
            if (confirm("Delete NCR"))
                store().erase(row);
        };
        // Attachments must stay last, because the register inserts its Find button just before the
        // final item.
        return {primary("&Add NCR", adding(addNcr)), button("&Add C.A. Request", adding(addRequest)),
                button("&Edit NCR / C.A. Req", forStored([this](const QrnNcr& row) { editNcr(app, row); })),
                button("&Delete", forStored(remove)), attachmentsButton(*this, rows, "&Attachments")};
    }

    Item outputs(bool withPdf)
    {
        // Each button carries its own destination, and the row is read again before its values are
        // put into the printout.
        const auto to = [this](Output where) {
            return forStored([this, where](const QrnNcr& row) { print(app, where, printoutOf(row)); });
        };
        return Row{Stretch(), pictureButton("preview", "Preview", to(Output::Preview)),
                   pictureButton("print", "Print", to(Output::ChosenPrinter)),
                   pictureButton("pdf", "PDF", to(Output::Pdf)).shown(withPdf)};
    }

    Grid<QrnNcr> rows{*this, "NCRs"};

private:
    /// A job's list holds copies, which another workstation may have overtaken.
    Action forStored(auto act)
    {
        // Reads the row again and hands the stored version to `act`, never the one on screen.
        // activated() then runs in both cases: after a change it brings a job's copies up to date,
        // and after a loss it drops the missing row before Vanished is thrown. Throwing first
        // would leave that row in the list.
        return rows.forCurrent([this, act](const QrnNcr& shown) {
            const auto stored = store().reread(shown);
            if (stored)
                act(*stored);
            activated();
            if (!stored)
                throw Vanished();
        });
    }
};

// Runs straight over the store, so it keeps no copies of its own and can change its order while it
// is open.
class NcReports : public NcrList {
public:
    explicit NcReports(App& running) : NcrList(running, "NCREPORTS", title)
    {
        // The order is passed as a function, so that a click on a heading, which only assigns
        // `order`, is picked up by the grid.
        rows.over(store(), [this] { return order(); });
        addColumns(settings().labelCustPoNo, settings().labelCustLine);
        rows.goToLast();
        Item::List side = actions();
        // Puts Find before the last item, which is the attachments button.
        side.insert(side.end() - 1,
                    button("&Find NCR / C.A. Req", [this] { rows.goTo(findNcr(app, order(), rows.current())); }));
        side.push_back(Stretch());
        fillScreen();
        layOut(heading(title), Row{rows, Column(std::move(side))},
               Buttons{endButtons(*this, rows), outputs(true), quit()});
    }

private:
    static constexpr const char* title = "Non-Conformance Reports / C.A. Requests";

    void standOn(const QrnNcr& added) override { rows.goTo(added); }

    // This override is reached because addColumns() is called from this class's constructor.
    // Called from the constructor of NcrList, the same code would run the empty version there, and
    // no heading would change the order.
    void offerOrder(GridColumn<QrnNcr>& column, Tag<QrnNcr> tag) override
    {
        // The tag is captured by value, one for each column. The heading counts as the current
        // order when the indexes agree.
        column.onHeading([this, tag] { order = tag; }).ordersRowsWhen([this, tag] { return order.index == tag.index; });
    }

    Tag<QrnNcr> order = QrnNcr::byNumber;
};

// Works on copies of one job's rows, read once at the start. They are kept up to date by
// activated(), which forStored() also calls after each action.
class JobNcr : public NcrList {
public:
    JobNcr(App& running, const JobKey& job)
        : NcrList(running, "JOBNCR", "NCRs/C.A.s"), listed(store().rows(QrnNcr::byJob(job)))
    {
        rows.over(listed);
        addColumns("Cust. PO No.", "PO Line No.");
        Item::List buttons = actions();
        // The PDF button is shown only if the workstation has an entry for Acrobat.
        buttons.insert(buttons.end(), {outputs(!isBlank(app.workstation.acrobat)), quit()});
        layOut(heading("NCRs/C.A.s on Job: " + job.shown()), rows.lines(10).width(162), Buttons(std::move(buttons)));
    }

private:
    /// What is added here stays in the list, whichever job it names.
    void standOn(const QrnNcr& added) override
    {
        // Finds the place by job and then by number, which relies on `listed` standing in that
        // order. Among numbers 3, 5 and 8 of one job, a new 6 goes to index 2; an equal key would
        // go after the one already there.
        const auto keyOrder = [](const QrnNcr& row) { return std::pair(row.job(), row.ncrNo); };
        const auto place = listed.insert(std::ranges::upper_bound(listed, keyOrder(added), {}, keyOrder), added);
        rows.goToIndex(int(place - listed.begin()));
    }

    void activated() override
    {
        // A row that is gone from the store becomes a blank one, whose recNo is 0, and the next
        // step removes it. Doing this in two steps keeps the loop from erasing while it walks the
        // list.
        for (QrnNcr& row : listed)
            row = store().reread(row).value_or(QrnNcr());
        std::erase_if(listed, [](const QrnNcr& row) { return row.recNo == 0; });
    }

    // The grid shows this vector itself, so each change to it is a change to the list.
    std::vector<QrnNcr> listed;
};

} // namespace

void showNcrs(App& app)
{
    NcReports(app).run();
}

void showJobNcrs(App& app, const JobKey& job)
{
    JobNcr(app, job).run();
}

} // namespace qv
