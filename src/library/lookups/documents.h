// What is asked about a job or a document by its number. One that does not exist reads as blank.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

CompanyRef getNameRefByJobNo(Store& store, const JobKey& job);
Text<50> getNameByJobNo(Store& store, const JobKey& job);
Date getDateByJobNo(Store& store, const JobKey& job);
Text<30> getCustPoByJobNo(Store& store, const JobKey& job);
Text<10> getBrandByJobNo(Store& store, const JobKey& job);
Text<1> getCarriageTermsByJobNo(Store& store, const JobKey& job);

CompanyRef getNameRefByDespNo(Store& store, const DocumentNo& despNo);
Date getDateByDespNo(Store& store, const DocumentNo& despNo);
/// "001,002,005"
QString getJobItemsByDespNo(Store& store, const DocumentNo& despNo);
int getNoDespItems(Store& store, const DocumentNo& despNo);

CompanyRef getNameRefByOrderNo(Store& store, const DocumentNo& orderNo);
/// Whether the invoice's lines are of more than one job.
bool getMultiBill(Store& store, const DocumentNo& billNo);
Memo getCbItemDesc(Store& store, const DocumentNo& billNo, const ItemNo& package);
/// Each of the customer's order references on a commercial invoice once, a line for each.
Memo getAllPosByCbillNo(Store& store, const QString& alreadyShown, const DocumentNo& billNo);
/// The jobs raised from a quotation: "ABC12, ABC15".
QString quoteJobs(Store& store, const DocumentNo& quoteNo);
DocumentNo getNextCActionNo(Store& store);

} // namespace qv
