// Company lists, their export, address labels, and the review date of the approved-supplier list.
#include "companies/company_rules.h"
#include "companies/forms/company_forms.h"
#include "library/app_form.h"
#include "library/forms/calendar.h"
#include "library/printing.h"
#include "library/spreadsheets.h"

#include <QScopedValueRollback>

namespace qv {
namespace {

// Works on its own copy of the review date. The store is written only through Ok, so a date that
// is picked or cleared does not count until then.
class ApprovalReview : public AppForm {
public:
    // The AppForm base is constructed before `reviewed`, so store() can already be read here.
    explicit ApprovalReview(App& app)
        : AppForm(app, "APPROVALREVIEW", "Enter Approval Review Date"), reviewed(approvalReviewDate(store()))
    {
        // The calendar button is made before the layout because the date box borrows its action
        // for F7, so key and button do the same thing.
        Control& calendar = calendarButton(*this, app, reviewed);
        const auto keep = [this] {
            // Ok is the only way out, so a run that can store nothing must still get past it.
            if (!this->app.isViewOnly())
                setApprovalReviewDate(store(), reviewed);
            finish();
        };
        keepCursorIn(reviewed);
        // Clear empties just the box. The blank date replaces the stored one when Ok is pressed.
        layOut(Row{date("Approval Review Date", reviewed).onKey(Qt::Key_F7, calendar.traits.action), calendar,
                   button("Clear", [this] { reviewed = {}; })},
               Buttons{primary("&Ok", keep)});
    }

private:
    Date reviewed;
};

// One sheet of labels for a single company, with a choice of which places on the sheet are filled.
class Labels : public AppForm {
public:
    Labels(App& app, const QrnNm& company) : AppForm(app, "LABELS", "Print Labels")
    {
        // The ticks are pushed in pairs: row 0 gives places 0 and 7, captioned 1 and 8. Laid two
        // across, the numbers therefore run down the left column from 1 to 7 and down the right
        // from 8 to 14.
        Item::List sheet;
        for (int row = 0; row < down; ++row)
            for (const int place : {row, row + down})
                sheet.push_back(
                    tick(QString::number(place + 1), wanted[place]).enabledWhen([this] { return selected; }));
        layOut(heading("Print Label(s)"),
               Row{Column{Group("Labels", options({}, selected, {"Whole Sheet", "Selected Labels"}).onChange([this] {
                              // Whole Sheet makes `selected` false, which ticks every place. Going
                              // back to Selected Labels clears them all, so earlier ticks are not
                              // remembered.
                              wanted.fill(!selected);
                          })),
                          Group("Address", options({}, toDelivery, {"Invoice Address", "Delivery Address"}))},
                   Group("Positions", Tiles(2, sheet))},
               label("Quernvale Uses Avery Laser L7163 Compatible Label Paper"),
               label("(A4 sheets, 14 labels per sheet, each 99mm x 38mm)"),
               Buttons{pictureButton("preview", "Preview", [this, company] { previewFor(company); }), cancel("E&xit")});
    }

private:
    static constexpr int down = 7;

    // Takes the company by value, since the address swap below must not reach the one that the
    // button's handler holds for the next preview.
    void previewFor(QrnNm company)
    {
        // The delivery address travels in the invoice address field, so the same layout serves
        // both choices.
        if (toDelivery)
            company.invAddress = company.delAddress;
        std::vector<QrnNm> labels;
        // An unticked place still gets an empty record, which holds its position. With just place
        // 3 ticked, the list is two empty records, the company and eleven more empty ones.
        for (const bool filled : wanted)
            labels.push_back(filled ? company : QrnNm());
        preview(app, "LABELS", rowsOf(labels));
    }

    // Indexed from 0 down the left column and then down the right, so `wanted[7]` is the label
    // captioned 8.
    std::array<bool, 2 * down> wanted{};
    bool selected = true;
    bool toDelivery = false;
};

// The columns come from the table's own field list, so a field added to that table reaches the
// export without a change here.
Sheet companySheet(const std::vector<QrnNm>& companies)
{
    QStringList fields;
    for (const auto& field : QrnNm::table().fields)
        fields << field.name;
    Sheet sheet = Sheet::of(companies, fields);
    sheet.style = {.fontSize = 8, .down = CellStyle::Top};
    sheet.embolden(0);
    return sheet;
}

// The ticks edit a copy of the application's supplier filter. The copy is handed back when a list
// or batch is asked for, not when the form is left.
class PrnComp : public AppForm {
public:
    PrnComp(App& app, const QrnNm& current)
        : AppForm(app, "PRNCOMP", "Company Print Select"), filter(app.supplierFilter)
    {
        using enum CompanyKind;
        Item::List ticks;
        for (const auto& category : supplierCategories())
            ticks.push_back(tick(category.caption, filter.*category.wanted));
        ticks.push_back(tick("All Categories", filter.dontCare).look({.bold = true}));

        // The inner handler copies caption, kind, layout and title, because it is called long
        // after this helper has returned.
        const auto listing = [this](const QString& caption, CompanyKind kind, const char* layout, const char* title) {
            return Item(button(caption, [=, this] { report(kind, layout, title); }));
        };
        // The review date is asked for first, since report() reads it from the store to print it
        // under REVIEWED.
        const auto approved = [this] {
            ApprovalReview(this->app).run();
            report(Suppliers, "COMPSUMM", "Approved Suppliers Report");
        };
        const auto batchOf = [this](CompanyKind kind) {
            return [this, kind] { preview(this->app, "LABELS", rowsOf(selection(kind))); };
        };
        layOut(heading("Company Print Select"),
               Row{Group("Categories", Column(ticks)),
                   Column{Group("Lists", listing("List Suppliers Only", Suppliers, "COMPDETL", "Suppliers Report"),
                                listing("List Customers Only", Customers, "COMPDETL", "Customers Report"),
                                listing("List Customers & Suppliers", Any, "COMPDETL", "Customers & Suppliers Report"),
                                button("Approved Supplier List", approved),
                                listing("Customer Summary Report", Customers, "CUSTSUMMARY", "Customer Summary Report"),
                                tick("Create Excel Export", exporting)),
                          Group("Labels", button("Batch of Customer Labels", batchOf(Customers)),
                                button("Batch of Supplier Labels", batchOf(Suppliers)),
                                button("Label", [this, current] { Labels(this->app, current).run(); }))}},
               Buttons{label([this] { return message; }), Stretch(), quit()});
    }

private:
    // Both the lists and the label batches come through here, which is what makes the ticks last
    // until the form is next opened.
    std::vector<QrnNm> selection(CompanyKind kind)
    {
        app.supplierFilter = filter;
        return selectCompanies(store(), kind, filter);
    }

    // An export uses neither `layout` nor the review date. It takes every field of the chosen
    // companies, whichever list was asked for.
    void report(CompanyKind kind, const QString& layout, const QString& title)
    {
        const auto companies = selection(kind);
        if (!exporting)
            return preview(app, layout, rowsOf(companies),
                           {{"TITLE", title}, {"REVIEWED", approvalReviewDate(store())}});
        // The message is put back when this scope ends, also when building or showing the workbook
        // throws.
        const QScopedValueRollback shown(message, QString("Loading Excel"));
        carryOn();
        showWorkbook(app, title, companySheet(companies));
    }

    SupplierFilter filter;
    bool exporting = false;
    QString message;
};

} // namespace

void prnComp(App& app, const QrnNm& current)
{
    PrnComp(app, current).run();
}

} // namespace qv
