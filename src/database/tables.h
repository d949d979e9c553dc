// The tables of a workshop. Structure versions are in hundredths: 141 is version 1.41.
#pragma once

#include "database/tables/deliveries.h"
#include "database/tables/invoicing.h"
#include "database/tables/jobs.h"
#include "database/tables/purchasing.h"
#include "database/tables/quality.h"
#include "database/tables/quotations.h"
#include "database/tables/setup.h"
#include "database/tables/shipping.h"
#include "database/tables/shop_floor.h"

namespace qv {

template <class... Records> struct TableList {
    static void forEach(auto&& visit) { (visit(Records()), ...); }
};

/// In the order in which they are made.
using WorkshopTables =
    TableList<QrnPj, QrnPm, QrnNm, QrnHol, QrnJob, QrnItem, QrnIds, QrnRout, QrnDesp, QrnDitem, QrnDids, QrnBill,
              QrnBitem, QrnBids, QrnOrder, QrnOitem, QrnReceipt, QrnRitem, QrnQuote, QrnQitem, QrnSales, QrnExpt,
              QrnHead, QrnNcr, QrnStock, QrnLocation, QrnSubloc, QrnAtt, QrnSpat, QrnSched, QrnQrout, QrnOids, QrnCons,
              QrnCdet, QrnCbill, QrnCbitm, QrnCblin, QrnCids, QrnCurr, QrnOps, QrnTshts>;

/// Calls `visit` with a blank record of each table: forEachTable([&]<class R>(const R&) { ... }).
void forEachTable(auto&& visit)
{
    WorkshopTables::forEach(visit);
}

const std::vector<const TableDef*>& allTables();

} // namespace qv
