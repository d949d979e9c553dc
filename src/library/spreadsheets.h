// Spreadsheets for the user: written into the temporary folder, then opened. Each step refuses when it cannot be done.
//
//     showSpreadsheet(app, "STOCKLIST.XLS", Sheet::of(store.rows(QrnStock::byKey())));
#pragma once

#include "library/app.h"
#include "platform/sheets/sheet.h"

namespace qv {

/// Erases the file of an earlier run and gives its path. While a spreadsheet program has it open, that is refused:
/// with `whenInUse`, or else with a message that gives the path.
QString clearSpreadsheet(App& app, const QString& fileName, const QString& whenInUse = {});
/// A plain table, in place of the earlier one. Gives its path, for browser().
QString writeSpreadsheet(App& app, const QString& fileName, const Sheet& sheet, const QString& whenInUse = {});
/// The same, and opens it.
void showSpreadsheet(App& app, const QString& fileName, const Sheet& sheet, const QString& whenInUse = {});

/// A formatted workbook, "<title>.xlsx". It is the user's to keep or discard, so it never replaces an earlier one.
void showWorkbook(App& app, const QString& title, const Sheet& sheet);

} // namespace qv
