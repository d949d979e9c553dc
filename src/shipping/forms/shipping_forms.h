// The forms that the lists of consignment notes and the register of commercial invoices open.
#pragma once

#include "library/selection.h"

namespace qv {

/// What a job's or an order's list starts each new note with.
struct ConsignmentKeys {
    CompanyRef nameRef;
    JobKey job;
    DocumentNo orderNo;
};

std::optional<QrnCons> addConsignment(App& app, const std::optional<ConsignmentKeys>& keys);
void editConsignment(App& app, const QrnCons& note);
void consignDetl(App& app, const QrnCons& note);

std::optional<QrnCbill> addCbill(App& app, const CompanyRef& customer);
void editCbill(App& app, const QrnCbill& invoice);
std::optional<QrnCbill> findCbill(App& app, std::vector<QrnCbill>& found);
std::optional<QrnCbitm> addCbitem(App& app, const QrnCbill& invoice);
void editCbitem(App& app, const QrnCbitm& package);
/// `saved` is told of each new line while the dialog is still open.
void addCbline(App& app, const QrnCbill& invoice, const ItemNo& package, std::function<void(const QrnCblin&)> saved);
void editCbline(App& app, const QrnCblin& line);

// Parts that several of them have.

inline const QString shippedQtyMask = QStringLiteral("99999.99");

/// The work order, with a button that picks one of the customer's jobs. `left` runs on leaving the number.
Form::Item shippedJobBoxes(AppForm& form, const CompanyRef& customer, JobPrefix& prefix, DocumentNo& jobNo,
                           Action left = {});
/// The notes, which are printed, and the comments, which are not.
Form::Item consignmentMemos(Form& form, Memo& notes, Memo& comments);
Form::Item packageBoxes(Form& form, QrnCbitm& package);

} // namespace qv
