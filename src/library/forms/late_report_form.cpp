/*
 * Gathers what a late report is to cover: companies, period and flexibility, all kept in
 * `selection`. The chooser adds to and removes from the set of companies directly, and its
 * right-hand box is drawn from that set. A derived form calls layOutLate() with its report action,
 * which then finds the selection complete.
 */
#include "library/forms/late_report_form.h"

namespace qv {

// Only the day is given here. `required` then takes its default, the latest month reckoned from
// that day, which works because `today` is declared before it.
LateReportForm::LateReportForm(App& running, const QString& name, const QString& title, Choices companies)
    : ReportForm(running, name, title), selection{running.today()}, companies_(std::move(companies))
{
}

void LateReportForm::layOutLate(const QString& companiesCaption, Action report, Item::List moreBoxes,
                                Item::List moreTicks)
{
    Item::List fields = std::move(moreBoxes);
    fields.push_back(periodBoxes(*this, "Date Required", selection.required.from, selection.required.to));
    fields.push_back(tick("Allow three days 'Flexibility'", selection.allowExtra));
    fields.insert(fields.end(), moreTicks.begin(), moreTicks.end());
    const auto reportAsOfToday = [this, report] {
        // Read again for each report, as the form may stay open past midnight.
        selection.today = app.today();
        report();
    };
    layOutSelection(Column{chooser(companiesCaption), Fields(std::move(fields))}, {previewButton(reportAsOfToday)});
}

Form::Item LateReportForm::chooser(const QString& caption)
{
    constexpr int listLines = 10;
    const auto toggle = [this] { selection.companies.contains(highlighted_) ? remove() : add(); };
    const auto chooseAll = [this] {
        // Naming every listed company is not the same as naming none, which also takes companies
        // outside the list.
        for (const Choice& company : companies_)
            selection.companies.insert(company.code);
    };
    const auto chosen = [this] {
        return QStringList(selection.companies.begin(), selection.companies.end()).join(crlf);
    };
    return Row{
        Column{list(caption, highlighted_, [this] { return companies_; }).lines(listLines).onDoubleClick(toggle)},
        Column{Stretch(), button("Add >", [this] { add(); }), button("< Delete", [this] { remove(); }),
               button("All >>", chooseAll), button("<< None", [this] { selection.companies.clear(); }), Stretch()},
        Column{display("Chosen (none means all)", chosen).monospaced().width(20).lines(listLines)}};
}

/// The highlight moves on, so that repeated presses add the following companies.
void LateReportForm::add()
{
    // With A, B and C listed and A highlighted, two presses add A and B and leave C highlighted.
    // At the last company the highlight stays, and one that matches no company adds nothing.
    const auto at = std::ranges::find_if(companies_, [this](const Choice& each) { return highlighted_ == each.code; });
    if (at == companies_.end())
        return;
    selection.companies.insert(highlighted_);
    if (at + 1 != companies_.end())
        highlighted_ = (at + 1)->code;
    focus(highlighted_);
}

void LateReportForm::remove()
{
    selection.companies.erase(highlighted_);
}

} // namespace qv
