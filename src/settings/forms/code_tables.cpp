// The code lists of VAT bands, nominal codes, QA assessments, QA form numbers and delivery-note copies.
#include "library/colours.h"
#include "library/forms/code_list.h"
#include "settings/document_codes.h"
#include "settings/settings.h"

namespace qv {
namespace {

const QString rateMask = "99.99";

// Builds the extra box of the add form. The new row starts with the rate of the current one, and
// the box then edits the new row, so the current row is not touched.
Form::Item rateBox(Form& form, QrnPm& entered, const QrnPm& current)
{
    entered.paramCurr1 = current.paramCurr1;
    return form.number("Rate", entered.paramCurr1).mask(rateMask).digits().width(7);
}

// The nominal code is the first five characters of the text, which is also as many as the mask in
// nominalBox admits.
QString nominalOf(const QrnPm& row)
{
    return row.paramText1.left(5);
}

// Serves both the add and the edit form: in either case the box starts with the nominal of the
// current row.
Form::Item nominalBox(Form& form, QrnPm& entered, const QrnPm& current)
{
    entered.paramText1 = nominalOf(current);
    return form.text("Nominal ", entered.paramText1).mask("99999");
}

void addTintedColumns(CodeList& list)
{
    list.codeColumn();
    list.descriptionColumn().editable().tinted(colour::cyan);
    list.defaultColumn().tinted(colour::cyan);
}

// The form number is the first line of the text, cut to 80 characters; a row without text gives an
// empty number.
QString formNumberOf(const QrnPm& row)
{
    return linesOf(row.paramText1).value(0).left(80);
}

} // namespace

void editVatRates(App& app)
{
    const QString title = "VAT Rates";
    CodeList list(app, "VCODES", title, designator::vatBands);
    list.codeColumn();
    list.descriptionColumn().editable();
    list.defaultColumn();
    list.rows.column("% Rate", &QrnPm::paramCurr1).editable().mask(rateMask).digits().width(8);
    list.rows.column("Sage", &QrnPm::mappedTo).editable().mask("A9").upper();
    list.offer(
        {list.addButton({"ADDVCODE", title, "&Save New VAT Rate", rateBox}), list.deleteButton(), list.printButton()});
}

void editNominalCodes(App& app)
{
    const QString title = "Accounts Nominal Codes";
    CodeList list(app, "NCODES", title, designator::nominalCodes);
    addTintedColumns(list);
    list.rows.column("Nominal", nominalOf).width(8);
    list.offer({list.addButton({"ADDNCODE", title, "&Save New Nominal Code", nominalBox}),
                list.editButton({"EDITNCODE", "Edit " + title, "&Save Changes to Nominal Code", nominalBox}),
                list.deleteButton(), list.printButton()});
}

void editQaAssessments(App& app)
{
    const QString title = "QA Assessment Codes";
    CodeList list(app, "QCODES", title, designator::qaAssessments);
    addTintedColumns(list);
    list.offer({list.addButton({"ADDQCODE", title, "&Save New QA Code"}), list.deleteButton(), list.printButton()});
}

void editQaFormNumbers(App& app)
{
    // Seeding comes before the list is built, so that names added now are among its rows.
    seedQaForms(app.store());
    // The edit box and the callbacks below refer to this variable. It is declared before the list
    // so that it is destroyed after it.
    QString number;
    CodeList list(app, "FCODES", "QA Form Numbering", designator::qaForms);
    list.descriptionColumn();
    list.rows.column("Form Number/Label", formNumberOf).width(34);
    // Moving to a row copies its number into the box, and choosing the row moves the focus there.
    // The way back is `keep`, which stores the box's text in the current row when the box is left
    // after a change.
    list.rows.onRow([&](const QrnPm& row) { number = formNumberOf(row); });
    list.rows.onChoose([&] { list.focus(number); });
    const Action keep = list.rows.forCurrent([&](const QrnPm& current) {
        app.store().update(current, [&](QrnPm& row) { row.paramText1 = trimRight(number); });
    });
    list.offer({}, list.text("Form Number / Label", number).maxLength(30).onLeaveChanged(keep));
}

void editDeliveryCopies(App& app)
{
    CodeList list(app, "SHOWDIST", "Delivery Note Distribution", designator::deliveryCopies);
    list.descriptionColumn().editable().tinted(colour::cyan);
    // A new recipient arrives with a number but no description. The cursor is moved to its row,
    // where the name can be typed straight into the editable column.
    list.offer(
        {list.primary("&Add Recipient", [&] { list.rows.goTo(addDeliveryCopy(app.store())); }), list.deleteButton()});
}

} // namespace qv
