// The documents that concern a job or an item, wherever they are filed.
#include "jobs/jobs.h"

#include <map>

namespace qv {
namespace {

// Joins the documents in `filed` with those that the lines refer to. `number` is the document's
// own number, and `lineOf` the field in which a line names its document.
template <class Document, class Line>
std::vector<Document> documentsOf(Store& store, const Range<Document>& filed, DocumentNo Document::*number,
                                  const Range<Line>& lines, DocumentNo Line::*lineOf)
{
    // Keyed by number, so a document that is both filed and named by several lines comes out once,
    // and the result is in order of number.
    std::map<DocumentNo, Document> found;
    store.each(filed, [&](const Document& document) { found.emplace(document.*number, document); });
    store.each(lines.reading(lineOf), [&](const Line& line) {
        // A line whose document is not found is passed over.
        if (const auto document = store.find<Document>(line.*lineOf))
            found.emplace(line.*lineOf, *document);
    });
    std::vector<Document> documents;
    for (const auto& entry : found)
        documents.push_back(entry.second);
    return documents;
}

} // namespace

std::vector<QrnBill> invoicesOfJob(Store& store, const JobKey& job)
{
    return documentsOf(store, QrnBill::byJob(job), &QrnBill::billNo, QrnBitem::byItem(job), &QrnBitem::billNo);
}

std::vector<QrnOrder> ordersOfItem(Store& store, const ItemKey& item)
{
    return documentsOf(store, QrnOrder::byJob(item), &QrnOrder::orderNo, QrnOitem::byItem(item), &QrnOitem::orderNo);
}

} // namespace qv
