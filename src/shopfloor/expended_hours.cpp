/*
 * Reads booked hours from a workbook row by row and adds them to the matching operations. A row
 * must first have the right shape; its job, item and operation number are then turned into the key
 * of a stored operation. Rows that fit the shape but match nothing are returned by their place, so
 * the caller can point them out.
 */
#include "shopfloor/expended_hours.h"

#include "database/tables.h"
#include "shopfloor/history.h"

namespace qv {
namespace {

// Positions count from 0, and the jump from 0 to 2 passes over the second column, which is not
// read.
enum HoursColumn { OperativeCell = 0, DateCell = 2, HoursCell, JobItemCell, OperationCell };

constexpr int emptyRowsAtEnd = 20;

QString textOf(const Value& cell)
{
    return cell.kind() == Kind::Number ? cell.number().shortest() : cell.shown();
}

// Tests the shape alone: nine characters with a hyphen in sixth place, as in "12345-001". Whether
// such an item exists is left to findOperation().
bool namesAnItem(const QString& jobItem)
{
    return jobItem.size() == 9 && jobItem[5] == '-';
}

/// Only a job without a prefix can be named.
std::optional<QrnRout> findOperation(Store& store, const QString& jobItem, const Value& operation)
{
    // The cell may hold a number or text. Either way it is padded with zeros to the stored width,
    // and one that is already too long cannot match.
    const QString number = operation.kind() == Kind::Number ? operation.number().shown(0) : operation.text().trimmed();
    if (number.size() > ItemNo::width)
        return std::nullopt;
    return store.find<QrnRout>(JobPrefix(), padLeft(jobItem.left(5).trimmed(), DocumentNo::width), jobItem.right(3),
                               padLeft(number, ItemNo::width, '0'));
}

} // namespace

std::vector<Sheet::Place> importExpendedHours(Store& store, const Workbook& workbook, Date today)
{
    return store.write([&] {
        std::vector<Sheet::Place> unmatched;
        // A gap in the sheet does not end the import: 19 rows without an operative are passed
        // over, the twentieth in succession stops it, and a filled one starts the count again.
        for (int row = 0, emptyRows = 0; emptyRows < emptyRowsAtEnd; ++row) {
            const QString operative = textOf(workbook.cell(row, OperativeCell));
            const Value hours = workbook.cell(row, HoursCell);
            const QString jobItem = workbook.cell(row, JobItemCell).text();
            emptyRows = isBlank(operative) ? emptyRows + 1 : 0;
            if (isBlank(operative) || hours.kind() != Kind::Number || !namesAnItem(jobItem))
                continue;
            if (const auto found = findOperation(store, jobItem, workbook.cell(row, OperationCell))) {
                const QString line = importLine(today, operative, textOf(workbook.cell(row, DateCell)), hours.number());
                store.update(*found, [&](QrnRout& operation) {
                    // Added to the hours already there, so several rows for one operation add up,
                    // and importing the same sheet again would count it again.
                    operation.actHours += hours.number();
                    addHistory(operation.history, line);
                });
            } else {
                unmatched.emplace_back(row, OperativeCell);
            }
        }
        return unmatched;
    });
}

} // namespace qv
