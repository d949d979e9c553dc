// Reads our spreadsheets back with other people's readers: freexl for .XLS, openpyxl for .xlsx.
#pragma once

#include <QStringList>
#include <vector>

namespace qv {

using SheetRows = std::vector<QStringList>;

/// Every row is as long as the longest. Numbers read as "12.5", dates as "31/12/2026", logicals as "1" and "0".
SheetRows readSheet(const QString& path, int sheet = 0);
/// The cells beneath a heading of the first row.
QStringList columnOf(const SheetRows& rows, const QString& heading);
/// What a Python expression gives for an .xlsx file, over openpyxl's `book` and its first `sheet`:
/// askWorkbook(path, "sheet['G4'].comment.text").
QString askWorkbook(const QString& path, const QString& expression);

} // namespace qv
