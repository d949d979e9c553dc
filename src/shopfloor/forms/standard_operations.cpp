// The library of standard operations: its editor, the editor of its former self, and numbering it for a route.
#include "database/conversions.h"
#include "library/colours.h"
#include "library/forms/ordered_list_form.h"
#include "library/printing.h"
#include "shopfloor/forms/route_editor.h"

namespace qv {
namespace {

const char* const standardOperations = "standard operations";

/// Where a table keeps the figures and ticks of a standard operation.
template <class R, class Rate, class Estimate> struct OperationFields {
    // Pointers to members, because the two tables keep the same figure under different names: the
    // rate is `rate` in QrnOps but `paramCurr1` in QrnPm.
    bool R::*doubleHgt;
    Rate R::*rate;
    bool R::*extSupply;
    Estimate R::*leadDays;
    Estimate R::*leadHours;
};

// One editor for both tables: R is the row listed, No the type of its number. Descriptions,
// machines and the printout are read through `asStandard`, which turns a row into a QrnOps, while
// the figures and ticks are edited in the row itself through the member pointers.
template <class R, class No> class OperationList : public OrderedListForm<R, No> {
public:
    using Base = OrderedListForm<R, No>;

    OperationList(App& running, const QString& name, OrderedList<R, No> edited, QrnOps (*standardOf)(const R&),
                  const auto& fields)
        : Base(running, name, "Workshop Operations", std::move(edited)), asStandard(standardOf)
    {
        // Returns the column by reference, so that a mask chained to the call lands on the grid's
        // own column and not on a copy.
        const auto editable = [this](const QString& heading, auto field) -> auto&
        {
            return this->rows.column(heading, field).editable().tinted(colour::cyan);
        };
        // This column shows a computed value and is not editable; the description is changed in
        // the box that edit() lays out.
        this->rows.column("Operation", [this](const R& row) { return asStandard(row).desc; }).width(50);
        editable("D.Hgt", fields.doubleHgt);
        editable("Rate", fields.rate).mask("999.99");
        editable("Ext. Supp.", fields.extSupply);
        editable("Est. Days", fields.leadDays).mask("99.99");
        editable("Est. Hrs", fields.leadHours).mask("99.99");
    }

    // The setters come from the caller because writing needs the table's own member, whereas
    // reading goes through `asStandard` for either table.
    void edit(const QString& title, typename Base::Write setDesc, typename Base::Write setMachine)
    {
        const auto desc = [this](const R& row) { return asStandard(row).desc; };
        const auto machine = [this](const R& row) { return asStandard(row).machine; };
        const auto pick = [this](const QString& name) {
            return pickMachine(this->app, name).value_or(QrnPm()).descrip;
        };
        // The rows are converted first, so that the one report gets QrnOps rows from either
        // editor.
        const auto print = [this](const std::vector<R>& listed) {
            std::vector<QrnOps> standards;
            std::ranges::transform(listed, std::back_inserter(standards), asStandard);
            preview(this->app, "OCODES", rowsOf(standards));
        };
        Base::edit(title,
                   Form::Fields{this->box("Operation", desc, setDesc),
                                Form::Row{this->box("Normal Machine", machine, setMachine).maxLength(30),
                                          this->searchButton("Select Machine", pick), Form::Stretch()}},
                   print);
    }

private:
    QrnOps (*asStandard)(const R&);
};

} // namespace

void editStandardOperations(App& app)
{
    const OperationFields<QrnOps, StandardRate, Quantity> fields{&QrnOps::doubleHgt, &QrnOps::rate, &QrnOps::extSupply,
                                                                 &QrnOps::leadDays, &QrnOps::leadHours};
    OperationList<QrnOps, ItemNo> form(
        app, "STDOPS", {QrnOps::byKey(), &QrnOps::opNo, {}, standardOperations}, [](const QrnOps& row) { return row; },
        fields);
    form.edit(
        "Standard Workshop Operations", [](QrnOps& row, const QString& desc) { row.desc = desc; },
        [](QrnOps& row, const QString& machine) { row.machine = machine; });
}

void editLegacyOperations(App& app)
{
    // Matched to OperationFields by position: swapping two of one type, such as paramCurr2 and
    // paramCurr3, would still compile but exchange days and hours.
    const OperationFields<QrnPm, ParameterAmount, ParameterAmount> fields{
        &QrnPm::paramBool1, &QrnPm::paramCurr1, &QrnPm::paramBool2, &QrnPm::paramCurr2, &QrnPm::paramCurr3};
    OperationList<QrnPm, Text<2>> form(app, "OCODES", orderedCodes("O", standardOperations), asStandardOperation,
                                       fields);
    form.edit("WorkShop Operations", describe, [](QrnPm& row, const QString& machine) { row.paramText2 = machine; });
}

// Nothing is written to the store here: the numbers go into a local copy, which suits routeFrom().
std::vector<QrnOps> numberStandardOperations(App& app, const QString& formName)
{
    auto offered = app.store().rows(QrnOps::byKey());
    // The library's own numbers are cleared, because routeFrom() takes in each row that has one.
    // If the user types 20 beside one operation and 10 beside another, the route holds just those
    // two, the 10 first, renumbered 1 and 2.
    for (QrnOps& standard : offered)
        standard.opNo = {};

    AppForm form(app, formName, "Standard Workshop Operations");
    Grid<QrnOps> rows(form, "Operations");
    rows.over(offered);
    rows.column("Op No.", &QrnOps::opNo).editable();
    rows.column("Operation", &QrnOps::desc).editable().width(50);
    rows.column("D.Hgt", &QrnOps::doubleHgt).editable();
    rows.colouredBy([](const QrnOps&) { return colour::cyan; });
    const auto advice = [&form](const QString& text) -> Control& { return form.label(text).width(32); };
    form.layOut(form.heading("WorkShop Operations"),
                Form::Row{rows.lines(18),
                          Form::Column{advice("To the left, you will see a list of the default WorkShop operations. To "
                                              "use them for routing an item, simply enter a number in the 'Op No.' "
                                              "column. "),
                                       advice(typeOverAdvice),
                                       advice("When you are ready, click on the 'Done' button."), Form::Stretch()}},
                Form::Buttons{form.primary("&Done", [&form] { form.finish(); }), form.quit()});
    // Leaving without Done gives an empty list. Done with no number typed still gives the rows,
    // but with blank numbers, and routeFrom() drops those.
    return form.run() ? offered : std::vector<QrnOps>();
}

} // namespace qv
