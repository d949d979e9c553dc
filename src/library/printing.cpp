/*
 * Lays a printout out as finished pages and delivers them to a preview, a printer or a PDF file.
 * print gets the pages from pagesOf, which joins the layout, the rows and the run values; output
 * then picks the destination, and sendTo separates the built-in PDF printer, which saves a file,
 * from the real ones. A false result travels back up when the user cancels, whereas failures are
 * thrown.
 */
#include "library/printing.h"

#include "library/layout_procedures.h"
#include "platform/forms/prompts.h"
#include "platform/os/files.h"
#include "platform/printing/painting.h"
#include "platform/printing/preview.h"

namespace qv {
namespace {

QString titleOf(const Printout& printout)
{
    return printout.name.isEmpty() ? printout.layout : printout.name;
}

QString pdfNameOf(const Printout& printout)
{
    return encodedForFileName(titleOf(printout)) + ".pdf";
}

PrintLayout layoutOf(App& app, const Printout& printout)
{
    // A workshop layout that is named but has no file is no error: the standard layout is used.
    if (!printout.workshopLayout.isEmpty()) {
        if (const QString path = app.workshop().file(printout.workshopLayout + ".json"); fileExists(path))
            return PrintLayout::fromFile(path);
    }
    return PrintLayout::named(printout.layout);
}

/// A document whose brand has since been deleted goes out under the workshop's own name.
QrnPj issuerOf(App& app, const Text<10>& brand)
{
    // A blank brand is not looked up and leads straight to the current project's record.
    const auto branded = brand.isBlank() ? std::nullopt : app.store().first(QrnPj::byKey(brand));
    return branded ? *branded : app.store().get<QrnPj>(app.project);
}

// Later sources win: the settings come first, then the company and session values, then those
// given by the caller. A TODAY among the given values therefore replaces the app's own date.
NamedValues runValues(App& app, const NamedValues& given)
{
    const QrnPj issuer = issuerOf(app, given.value("BRAND").text());
    const auto own = app.store().get<QrnNm>(ownCompany);
    NamedValues values = loadSettings(app.store()).values();
    values.insert({{"WORKSHOP", issuer.projTitle},
                   {"LOGO", issuer.logo},
                   {"PROJECT", app.project},
                   {"OWNADDRESS", own.invAddress},
                   {"OWNDELADDRESS", own.delAddress},
                   {"OWNPHONE", own.tfNo},
                   {"OWNFAX", own.faxNo},
                   {"OWNEMAIL", own.email},
                   {"OWNVATNO", own.vatNo},
                   {"TODAY", app.today()},
                   {"NOW", app.clock.time()},
                   {"USER", app.userName()}});
    values.insert(given);
    return values;
}

bool saveAsPdf(App& app, const PrintedDocument& document, const Printout& printout)
{
    const QString folder = app.lastPdfFolder.isEmpty() ? app.places.home : app.lastPdfFolder;
    const auto path = pickFileToSave("Save PDF File", folder + pdfNameOf(printout), "PDF files (*.pdf)");
    if (!path)
        return false;
    writeFile(*path, pdfOf(document));
    // A cancelled save returns before this, so it doesn't change where the next one starts.
    app.lastPdfFolder = folderOf(*path);
    return true;
}

bool sendTo(const QString& printer, App& app, const PrintedDocument& document, const Printout& printout)
{
    if (printer == pdfFilePrinter)
        return saveAsPdf(app, document, printout);
    const auto paint = [&](QPagedPaintDevice& paper) { return paintDocument(paper, document); };
    if (!app.desktop.print({printer, titleOf(printout), printout.copies, paint}))
        throw Refusal(printerAdvice());
    return true;
}

bool output(App& app, Output where, const PrintedDocument& document, const Printout& printout)
{
    const QString previewTitle = printout.name.isEmpty() ? "Print Preview" : "Print Preview - " + printout.name;
    switch (where) {
    case Output::Preview:
        // The Print button reuses the pages on show and asks for the printer. Its callback refers
        // to this call's arguments, so it is valid only until output returns.
        showPreview(document, previewTitle, [&] { output(app, Output::ChosenPrinter, document, printout); });
        return true;
    case Output::PreviewOnly:
        showPreview(document, previewTitle);
        return true;
    case Output::Printer:
        return sendTo(currentPrinter(app), app, document, printout);
    case Output::ChosenPrinter:
        // tmpPrinter must run first, since it sets the printer that currentPrinter then returns.
        return tmpPrinter(app) && sendTo(currentPrinter(app), app, document, printout);
    case Output::Pdf:
        break;
    }
    app.temporaryPrinter.clear();
    // When no PDF printer is set, setAcrobatPrinter stores the chosen one in acrobat, which is why
    // the next line can read it from there.
    const bool hasPdfPrinter = !isBlank(app.workstation.acrobat) || setAcrobatPrinter(app);
    return hasPdfPrinter && sendTo(app.workstation.acrobat, app, document, printout);
}

} // namespace

PrintedDocument pagesOf(App& app, const Printout& printout)
{
    return layOutPages(layoutOf(app, printout),
                       {printout.rows, runValues(app, printout.values), printout.lists, printout.passes},
                       layoutProcedures(app));
}

bool print(App& app, Output where, const Printout& printout)
{
    return output(app, where, pagesOf(app, printout), printout);
}

void preview(App& app, const QString& layout, ReportRows rows, NamedValues values)
{
    print(app, Output::Preview, {layout, std::move(rows), std::move(values)});
}

void copyPdfForEmail(App& app, const Printout& printout)
{
    // The name comes from the title, so copying the same document again gives the same path.
    const QString path = app.places.madeTemporary() + pdfNameOf(printout);
    writeFile(path, pdfOf(pagesOf(app, printout)));
    if (!app.desktop.copyFiles({path}))
        throw Refusal("The file could not be put on the clipboard. It is here:\n" + nativePath(path));
}

} // namespace qv
