/*
 * Builds the controls of selection forms around variables that the caller owns. The boxes and
 * their handlers work through the references passed in, so those variables must outlive the form.
 * One box can fill another: leaving a customer box or taking a picked job also sets the prefix.
 * Option files hold ticks by position, one line each, so reading and writing must be given the
 * same order of ticks.
 */
#include "library/selection.h"

#include "library/lists.h"
#include "platform/os/files.h"

namespace qv {

Control& messageLine(Form& form, const QString& message)
{
    constexpr Rgb darkRed{192, 0, 0};
    // The lambda keeps a reference, so later changes to the string show, and a temporary passed
    // here would dangle.
    return form.label([&message] { return message; })
        .named("Message")
        .look({.ink = darkRed, .bold = true, .italic = true});
}

Control& customerBox(AppForm& form, const QString& caption, CompanyRef& customer)
{
    return form.choice(caption, customer, customers(form.store())).typable().upper();
}

Control& supplierBox(AppForm& form, const QString& caption, CompanyRef& supplier)
{
    return form.choice(caption, supplier, suppliers(form.store())).typable().upper();
}

Control& customerBox(AppForm& form, const QString& caption, CompanyRef& customer, JobPrefix& prefix)
{
    return customerBox(form, caption, customer).onLeave([&form, &customer, &prefix] {
        // A blank reference names no company, so nothing is looked up and the prefix is cleared.
        prefix = customer.isBlank() ? JobPrefix() : form.store().get<QrnNm>(customer).prefix;
    });
}

Form::Item workOrderBoxes(Form& form, JobPrefix& prefix, DocumentNo& jobNo, Action pick, Action left)
{
    const QString caption = "Work Order No.";
    // The number box has an empty caption, so it is given the shared caption as its name.
    Form::Item::List boxes{form.display(caption, prefix).named("Prefix"),
                           form.text({}, jobNo).named(caption).upper().rightAligned().onLeave(std::move(left))};
    if (pick)
        boxes.push_back(form.pictureButton("search", "Jobs", std::move(pick)));
    return Form::Row(std::move(boxes));
}

Form::Item jobDisplay(Form& form, const QString& caption, JobPrefix& prefix, DocumentNo& jobNo)
{
    return Form::Row{form.display(caption, prefix), form.display({}, jobNo).named("Job Number")};
}

Form::Item periodBoxes(Form& form, const QString& caption, Date& from, Date& to)
{
    return Form::Row{form.date(caption + " From", from).named("From"), form.date("To", to)};
}

void takePickedJob(Form& form, const std::optional<QrnJob>& picked, JobPrefix& prefix, DocumentNo& jobNo)
{
    // A job raised under an earlier prefix keeps it, so the customer's present one would name another job.
    if (picked)
        prefix = picked->prefix;
    jobNo = picked ? picked->jobNo : DocumentNo();
    form.focus(jobNo);
}

void ReportForm::layOutSelection(const Item& selection, Item::List buttons)
{
    // Appended to the caller's list, so Quit comes after whatever buttons were passed.
    buttons.push_back(quit());
    layOut(messageLine(*this, message), selection, Buttons(std::move(buttons)));
}

Control& ReportForm::previewButton(Action action)
{
    return pictureButton("preview", "Preview", std::move(action));
}

Control& ReportForm::spreadsheetButton(Action action)
{
    return pictureButton("sheet", "Spreadsheet", std::move(action));
}

bool readOptionFile(App& app, const QString& name, const std::vector<bool*>& ticks)
{
    const QString path = fileIn(app.places.program, name);
    if (!fileExists(path))
        return false;
    const QStringList lines = linesOf(fromWindows1252(readFile(path)));
    // value() gives an empty string past the end, which counts as not ticked: for three ticks, a
    // file of ".T." and ".F." gives true, false, false. Surplus lines are ignored.
    for (int at = 0; at < std::ssize(ticks); ++at)
        *ticks[at] = lines.value(at).startsWith(".T.");
    return true;
}

void writeOptionFile(App& app, const QString& name, const std::vector<bool*>& ticks, bool endLastLine)
{
    QStringList lines;
    for (const bool* ticked : ticks)
        lines << (*ticked ? ".T." : ".F.");
    // join() puts crlf between the lines only, so the last one gets its own on request.
    writeFile(fileIn(app.places.program, name), toWindows1252(lines.join(crlf) + (endLastLine ? crlf : QString())));
}

} // namespace qv
