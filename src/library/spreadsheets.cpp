// Writing and opening spreadsheets.
#include "library/spreadsheets.h"

#include "library/opening.h"
#include "platform/os/files.h"

namespace qv {

QString clearSpreadsheet(App& app, const QString& fileName, const QString& whenInUse)
{
    const QString path = fileIn(app.places.madeTemporary(), encodedForFileName(fileName));
    // Linux lets an open file be erased, but the program that has it would go on showing the old figures.
    if (QFile::exists(path) && (FileLock::isHeld(path) || !QFile::remove(path))) {
        const QString usual = "Unable to delete existing spreadsheet - you may already have it open." + crlf + '[' +
                              nativePath(path) + ']';
        throw Refusal(whenInUse.isEmpty() ? usual : whenInUse);
    }
    return path;
}

QString writeSpreadsheet(App& app, const QString& fileName, const Sheet& sheet, const QString& whenInUse)
{
    const QString path = clearSpreadsheet(app, fileName, whenInUse);
    writeXls(path, sheet);
    return path;
}

void showSpreadsheet(App& app, const QString& fileName, const Sheet& sheet, const QString& whenInUse)
{
    browser(app, writeSpreadsheet(app, fileName, sheet, whenInUse));
}

void showWorkbook(App& app, const QString& title, const Sheet& sheet)
{
    const QString path = freePath(app.places.madeTemporary() + encodedForFileName(title) + ".xlsx");
    writeXlsx(path, sheet);
    browser(app, path);
}

} // namespace qv
