// How every area prints: a layout's name, its rows and its run values, sent somewhere.
//
//     preview(app, "VCODES", rowsOf(bands));
//     if (print(app, Output::Pdf, {"PRNORDER", rowsOf(lines), valuesOf(order, {{"COPYNO", 0}})}))
//         markPrinted(order);
//
// docs/layouts.md lists the values and procedures that every layout is given besides.
#pragma once

#include "library/printers.h"
#include "platform/printing/report.h"

namespace qv {

enum class Output {
    Preview,
    PreviewOnly,   ///< without a Print button
    Printer,       ///< the current one, with no dialog
    ChosenPrinter, ///< after the printer dialog
    Pdf,           ///< the PDF printer, asked for first when none has been chosen
};

struct Printout {
    QString layout;
    ReportRows rows;
    /// A BRAND among them puts that brand's title and logo on the pages.
    NamedValues values;
    QHash<QString, ReportRows> lists;
    /// One job that runs the layout once for each: {{{"COPYNO", 1}}, {{"COPYNO", 2}}}.
    ReportRows passes;
    /// Of the preview, the print job and the PDF file, as "Order 42". The layout's name when there is none.
    QString name;
    /// Used in place of `layout` when the workshop's folder has a layout file of this name.
    QString workshopLayout;
    int copies = 1;
};

/// True when the preview was shown, the printer took the job or the file was written; false when the user cancelled.
/// A failure is a Refusal, with the printer advice when it is the printer's. Never call it inside a transaction.
bool print(App& app, Output where, const Printout& printout);
void preview(App& app, const QString& layout, ReportRows rows, NamedValues values = {});

/// Writes "<name>.pdf" in the temporary folder and puts the file on the clipboard, for pasting into an e-mail.
/// Refuses when either cannot be done.
void copyPdfForEmail(App& app, const Printout& printout);

/// The pages alone, shown nowhere.
PrintedDocument pagesOf(App& app, const Printout& printout);

/// A record's fields with more beside them, which win over fields of the same name.
template <class R> NamedValues valuesOf(const R& record, const NamedValues& more)
{
    NamedValues values = valuesOf(record);
    values.insert(more);
    return values;
}

/// `more` gives the further values of each record.
template <class R> ReportRows rowsOf(const std::vector<R>& records, const auto& more)
{
    ReportRows rows;
    rows.reserve(records.size());
    for (const R& record : records)
        rows.push_back(valuesOf(record, more(record)));
    return rows;
}

template <class R> ReportRows rowsOf(const std::vector<R>& records)
{
    return rowsOf(records, [](const R&) { return NamedValues(); });
}

} // namespace qv
