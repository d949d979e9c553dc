/*
 * Paints PDF files and reads them back through command-line tools, which get their input and give
 * their output through pipes. Text comes from pdftotext, and barcodes from zbarimg, which scans a
 * picture of the first page drawn by pdftoppm. A tool that does not finish fails the running test,
 * but the work goes on with whatever it wrote.
 */
#include "support/pdf.h"

#include "platform/os/files.h"
#include "platform/printing/painting.h"
#include "platform/printing/report.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qv {
namespace {

QByteArray piped(const QByteArray& input, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    return process.readAllStandardOutput();
}

} // namespace

std::string textOfPdf(const QByteArray& pdf)
{
    QString text = QString::fromUtf8(piped(pdf, "pdftotext", {"-layout", "-", "-"}));
    // Blanks first, then line ends: "a   b \n\n  c" becomes "a b\nc". Form feeds stay, and
    // pagesOfPdf() splits at them.
    text.replace(QRegularExpression("[ \t]+"), " ").replace(QRegularExpression(" ?\n[ \n]*"), "\n");
    return text.toStdString();
}

std::vector<std::string> pagesOfPdf(const QByteArray& pdf)
{
    std::vector<std::string> pages;
    // Drops the last form feed, which would otherwise add an empty page.
    for (const QString& page : QString::fromStdString(textOfPdf(pdf)).chopped(1).split('\f'))
        pages.push_back(page.trimmed().toStdString());
    return pages;
}

QStringList barcodesInPdf(const QByteArray& pdf)
{
    const QByteArray firstPage = piped(pdf, "pdftoppm", {"-r", "300", "-gray", "-singlefile", "-"});
    return QString::fromUtf8(piped(firstPage, "zbarimg", {"--quiet", "--raw", "--nodbus", "pgm:-"}))
        .split('\n', Qt::SkipEmptyParts);
}

QByteArray pdfPaintedBy(const std::function<bool(QPagedPaintDevice&)>& paint)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    EXPECT_TRUE(paint(writer));
    return file.data();
}

void keepDocumentsIn(const QString& folder)
{
    observeDocuments([folder = makeFolder(folder), fullest = QHash<QString, size_t>()](const auto& document) mutable {
        size_t& marksKept = fullest[document.layout];
        // Only marks on the first page count, and a tie goes to the later document: of 40, 25 and
        // 40 marks, the first and third are written.
        if (document.pages.front().size() < marksKept)
            return;
        marksKept = document.pages.front().size();
        writeFile(folder + document.layout + ".pdf", pdfOf(document));
    });
}

} // namespace qv
