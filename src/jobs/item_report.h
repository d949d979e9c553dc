// The jobs report: which items it takes, their hours on each machine, and its two spreadsheet layouts.
#pragma once

#include "library/lookups/items.h"
#include "library/period.h"
#include "platform/sheets/sheet.h"

namespace qv {

struct ItemSelection {
    enum Status { Outstanding, Delivered, All, NotFullyInvoiced };

    CompanyRef customer;
    JobKey job; ///< counts only when it has a number
    Period required;
    Status status = Outstanding;
    bool flaggedOnly = false;
};

struct ReportedItem {
    QrnItem item;
    CompanyRef customer;
    Text<30> custPo;
    /// Whether any operation has that stamp.
    bool withWorkshop = false;
    bool started = false;
    bool completed = false;
    /// Estimated for one piece, by the machine's place in the report's list.
    std::map<int, Decimal> hours;

    /// The item's fields with WORKSHOP, STARTED, COMPLETED, CUSTOMER and CUSTPO.
    NamedValues values() const;
};

struct ItemReport {
    static constexpr int mostMachines = 187;

    std::vector<ReportedItem> items;
    std::vector<Text<30>> machines; ///< in the order met

    /// Or else by key.
    void sort(bool byDateRequired);
};

ItemReport selectItems(Store& store, const ItemSelection& selection, const std::function<bool()>& between = {});

struct ItemSheetOptions {
    bool simplified = false;
    bool routeLines = false;
    bool serialNos = false;
    bool traceNos = false;
    bool logNos = false;
};

Sheet itemSheet(Store& store, const ItemReport& report, const ItemSheetOptions& options,
                const std::function<bool()>& between = {});

} // namespace qv
