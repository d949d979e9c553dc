// Running a layout over rows, to give pages.
#pragma once

#include "platform/printing/document.h"
#include "platform/printing/layout.h"
#include "platform/values/value.h"

#include <functional>

namespace qv {

using ReportRows = std::vector<NamedValues>;

struct ReportData {
    /// In printing order. On a label sheet a row without any values leaves its position free.
    ReportRows rows;
    /// What holds for the whole run.
    NamedValues values;
    /// Further rows by name, for a second table or a variable set of columns.
    QHash<QString, ReportRows> lists;
    /// The layout is run once for each, with these values over the run's; once in all when there are none.
    ReportRows passes;
};

/// The read-only procedures that expressions may call, under upper-case names.
using LayoutProcedures = QHash<QString, std::function<Value(const std::vector<Value>&)>>;

/// All reading happens here. A name that nothing supplies is a Refusal.
PrintedDocument layOutPages(const PrintLayout& layout, const ReportData& data, const LayoutProcedures& procedures = {});

/// For tools that collect samples of the pages: it is shown every document that is laid out from now on.
void observeDocuments(std::function<void(const PrintedDocument&)> observer);

} // namespace qv
