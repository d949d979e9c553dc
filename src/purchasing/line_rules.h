// The lines of a purchase order and their serial numbers. Saving or deleting a line of a printed order stamps the
// order with who amended it and when.
#pragma once

#include "library/app.h"

namespace qv {

/// A line's serial numbers as the user enters them, blank rows and all. Only their texts count.
using SerialRows = std::vector<QrnOids>;

QStringList textsOf(const SerialRows& rows);
SerialRows serialRowsOf(const QStringList& texts);

/// After its discount.
Money totalOf(const QrnOitem& line);
/// A discount of more than the whole would leave the line less than nothing.
void checkDiscount(const QrnOitem& line);
/// Takes the description, drawing, part, material and size of the job item that the line names.
void describeFromJobItem(Store& store, QrnOitem& line);

/// A deleted line's number stays taken while a receipt line names it. Blank when there is none after this one.
ItemNo lineNoAfter(Store& store, const DocumentNo& orderNo, ItemNo orderItem);
void checkLineNoIsFree(Store& store, const QrnOitem& line);

QrnOitem addLine(App& app, const QrnOitem& line, const QStringList& serials);
/// The serial numbers are written again, in text order, only when they are not the same ones as before.
void saveLine(App& app, const QrnOitem& original, const QrnOitem& edited, QStringList originalSerials,
              QStringList serials);
void deleteLine(App& app, const QrnOitem& line);

/// Not once anything has been received, since receipt lines name the numbers.
bool canRenumberLines(Store& store, const DocumentNo& orderNo);
void renumberLines(Store& store, const DocumentNo& orderNo);

} // namespace qv
