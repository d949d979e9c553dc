/*
 * Seeds the QA form list with document names and numbers new delivery-note recipients, in both
 * cases looking at the existing rows and inserting within one store write.
 */
#include "settings/document_codes.h"

#include "library/lookups/parameters.h"
#include "library/review_date.h"

namespace qv {
namespace {

/// Their codes run from "01".
constexpr const char* documents[] = {
    "Company Details Report",
    "NCR Error Codes",
    "Sage Export Problems Report",
    "Workshop Machine Codes Report",
    "Accounts Nominal Codes Report",
    "Workshop Operations Codes Report",
    "Invoice",
    "Certicicate of Conformity",
    "Deliveries Report",
    "Despatch Note",
    "Work Order Form",
    "Work Order/Job Analysis",
    "Work Order Report",
    "Late Deliveries Report",
    "Non-Conformance Report",
    "NCR Analysis Report",
    "Purchase Order Form",
    "Purchase Order Analysis Report",
    "Quotation Form",
    "Quotation Analysis",
    "Quotation Detail (Internal)",
    "Routing Sheet",
    "QA Assessment Codes",
    "Quotation Rejection Reasons",
    "VAT Codes",
    "Job Value Report",
    "Company Summary Report",
    "Customer Complaint",
    "Late Job Deliveries Report",
};
// Number 26 is "Job Value Report". A code is the name's place in the array, so new names belong at
// the end: one put in earlier would shift the codes of those behind it.
constexpr int firstLaterDocument = 26;
constexpr int mostCopies = 99;

} // namespace

void seedQaForms(Store& store)
{
    store.write([&] {
        // The review date is kept under the same designator, so a list that holds just that row
        // still counts as empty and gets the whole array.
        const bool isSeeded =
            store.any(QrnPm::byKey(designator::qaForms).where(&QrnPm::code, Is::NotEqual, reviewDateCode));
        // In a seeded list, missing codes below 26 stay missing, while 26 to 29 are put back
        // whenever they are absent.
        for (int number = isSeeded ? firstLaterDocument : 1; number <= std::ssize(documents); ++number) {
            const Code code = padLeft(QString::number(number), Code::width, '0');
            if (!store.any(QrnPm::byKey(designator::qaForms, code)))
                store.insert(QrnPm{.designator = designator::qaForms, .code = code, .descrip = documents[number - 1]});
        }
    });
}

QrnPm addDeliveryCopy(Store& store)
{
    return store.write([&] {
        // Codes are padded to the full width, so that 10 sorts after 9 and the reversed key order
        // starts with the highest number.
        const int number = store.get(QrnPm::byKey(designator::deliveryCopies).reversed()).code.str().toInt() + 1;
        if (number > mostCopies)
            throw Refusal("Sorry - no more Recipients can be added after number 99");
        return store.insert(
            QrnPm{.designator = designator::deliveryCopies, .code = padLeft(QString::number(number), Code::width)});
    });
}

} // namespace qv
