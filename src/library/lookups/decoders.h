// The words for stored codes. Each has an answer for a code that it does not know.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

QString jobStatus(const QString& code);
QString getCompType(const QString& code);
/// A job's carriage terms.
QString decodeTerms(const QString& code);
/// A company's carriage terms.
QString getCarriageDesc(const QString& code);
QString getIdType(const QString& code);
QString qItemType(const QString& code);
QString jobAnalysisSection(const QString& code);
QString decodeCopyNo(int copy);
/// These two go by the last character.
QString decodeNcrStatus(const QString& code);
QString decodeComplaintStatus(const QString& code);

/// "D" or "Q".
QString quoteType(Store& store, const DocumentNo& quoteNo);
/// A customer's answer to a quotation begins with its code: blank, "OK" or a rejection reason.
bool isAccepted(const Text<2>& answer);
QString decodeQTypeByRef(Store& store, const Text<2>& answer);

} // namespace qv
