// The selection form of the late reports, with its chooser of companies. deliveries/forms/late_reports.cpp has two.
#pragma once

#include "library/lateness.h"
#include "library/selection.h"

namespace qv {

class LateReportForm : public ReportForm {
protected:
    LateReportForm(App& running, const QString& name, const QString& title, Choices companies);

    /// `moreBoxes` go above the period, and `moreTicks` under the tick for flexibility.
    void layOutLate(const QString& companiesCaption, Action report, Item::List moreBoxes = {},
                    Item::List moreTicks = {});

    LateSelection selection;

private:
    Item chooser(const QString& caption);
    void add();
    void remove();

    Choices companies_;
    CompanyRef highlighted_;
};

} // namespace qv
