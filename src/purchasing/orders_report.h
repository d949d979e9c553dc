// The orders report: which lines it takes, and its two spreadsheets.
#pragma once

#include "database/tables.h"
#include "library/period.h"
#include "platform/sheets/sheet.h"
#include "platform/store/store.h"

namespace qv {

struct OrderSelection {
    enum Status { Outstanding, Received, All, ZeroValue, InvoicingIncomplete };

    CompanyRef supplier;
    CompanyRef customer;
    JobKey job;
    Period due;
    Status status = Outstanding;

    QString subtitle() const;
};

struct ReportedLine {
    QrnOitem line;
    CompanyRef supplier;
    Text<3> currency;
};

/// By supplier, then order and line. `carryOn` runs between the batches, and may stop the work.
std::vector<ReportedLine> selectLines(Store& store, const OrderSelection& selection,
                                      const std::function<bool()>& carryOn = {});

/// A machine's name to a line, each of 30 characters, without blank lines.
Memo resourceList(const Memo& typed);

// These three put the lines in the order of their numbers.

std::vector<NamedValues> reportRows(Store& store, std::vector<ReportedLine> lines);
Sheet simplifiedSheet(Store& store, const std::vector<ReportedLine>& lines);
/// With a column of route hours for each of the listed resources that the lines' job items use.
Sheet fullSheet(Store& store, std::vector<ReportedLine> lines, const Memo& resources);

} // namespace qv
