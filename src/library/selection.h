// The boxes in which reports and finders are told what to take, and the base of the report selection forms.
//
//     layOutSelection(Fields{customerBox(*this, "For Customer", customer, job.prefix),
//                            workOrderBoxes(*this, job.prefix, job.jobNo),
//                            periodBoxes(*this, "Date Raised", period.from, period.to)},
//                     {previewButton([this] { report(); })});
#pragma once

#include "library/app_form.h"
#include "library/period.h"

namespace qv {

/// The red line at the top of the form, which shows whatever `message` holds.
Control& messageLine(Form& form, const QString& message);

/// Drop-downs that also take a typed reference, in capitals.
Control& customerBox(AppForm& form, const QString& caption, CompanyRef& customer);
Control& supplierBox(AppForm& form, const QString& caption, CompanyRef& supplier);
/// Leaving this one puts the customer's job prefix, or blanks, into `prefix`.
Control& customerBox(AppForm& form, const QString& caption, CompanyRef& customer, JobPrefix& prefix);

/// "Work Order No.": the prefix (named "Prefix"), which only shows, and the number, which is right-aligned on leaving.
/// Given `pick`, a search button (named "Jobs") stands beside them. `left` runs on leaving the number.
Form::Item workOrderBoxes(Form& form, JobPrefix& prefix, DocumentNo& jobNo, Action pick = {}, Action left = {});
/// Takes the result of a job picker into those boxes. Without a job the number becomes blank and the prefix stays.
void takePickedJob(Form& form, const std::optional<QrnJob>& picked, JobPrefix& prefix, DocumentNo& jobNo);
/// The prefix and number of a job, which only show.
Form::Item jobDisplay(Form& form, const QString& caption, JobPrefix& prefix, DocumentNo& jobNo);

/// The boxes "From" and "To" after the caption.
Form::Item periodBoxes(Form& form, const QString& caption, Date& from, Date& to);

/// It stays open after a report, for the next.
class ReportForm : public AppForm {
public:
    using AppForm::AppForm;

    /// The message line, the selection, and the buttons followed by Quit.
    void layOutSelection(const Item& selection, Item::List buttons);
    /// Picture buttons named "Preview" and "Spreadsheet".
    Control& previewButton(Action action);
    Control& spreadsheetButton(Action action);

    /// A long run may show its progress here: set it, and call carryOn() between the batches.
    QString message = "Enter Details to Report On";
};

/// A report's option file in the program folder has a line ".T." or ".F." for each tick. Reading gives false, and
/// leaves the ticks alone, when there is no such file; a line that it lacks is not ticked.
bool readOptionFile(App& app, const QString& name, const std::vector<bool*>& ticks);
void writeOptionFile(App& app, const QString& name, const std::vector<bool*>& ticks, bool endLastLine);

} // namespace qv
