/*
 * Walks the items once, then writes a file of the live ones and a file of those finished ones that
 * an earlier export had sent as live. sortItems gathers everything in memory before exportToSeiki
 * opens the history. The lookups, the new history rows and the replacing of both files then share
 * one write, so a failure among them undoes the rows. Remembering the folder and sending the
 * notice come last, and a Refusal there is only logged. Callers check the time and the folder
 * themselves.
 */
#include "shopfloor/seiki_export.h"

#include "library/memo.h"
#include "platform/os/files.h"
#include "platform/os/http.h"

#include <QScopeGuard>

namespace qv {
namespace {

// Gives both the heading and the order of the cells in a row. A column that liveLineOf has no
// value for, such as OP_NAME, stays as an empty cell.
const QStringList liveColumns =
    QString("ORD_NAME,ORD_QTY,ORD_PART,ORD_PARTREV,ORD_DUEDATE,OP_NAME,OP_RESOURCE,OP_SETTIME,OP_CYCLETIME,OP_SUBCON,"
            "OP_SUBCONLEAD,ORD_DESCR,OP_DESCR,ORD_CUSTNAME,ORD_CUSTID,ORD_CUSTPO,OP_SUBCONNAME,OP_SUBCONID,ORD_DRAWNO,"
            "ORD_MAT,OP_EARLIEST,ORD_PARENTNAME,ORD_ADD1,ORD_ADD2,ORD_ADD3,OP_INFO,ORD_BOMLEVEL,OP_RESPRIO,OP_WAIT")
        .split(',');

struct SortedItems {
    QStringList liveLines;
    QStringList live; ///< link numbers, as are the finished
    QStringList finished;
};

QString exportFile(App& app, const QString& folder, const QString& ending)
{
    return fileIn(folder, systemName + " " + encodedForFileName(app.project.padded()) + " Seiki " + ending);
}

/// What Seiki calls an item. The blanks between a prefix and its job number belong to it.
QString linkNumberOf(const QrnItem& item)
{
    // Trimmed before the item number is joined, so only outer blanks go: a blank prefix with job 7
    // and item 01 gives "7-01".
    return (item.prefix.padded() + item.jobNo).trimmed() + "-" + item.itemNo;
}

// Cells are written without quotes, so a comma inside one would push the later cells into wrong
// columns. "Bar, 20mm" becomes "Bar_ 20mm".
QString withoutCommas(QString text)
{
    return text.replace(',', '_');
}

QString liveLineOf(Store& store, const QrnItem& item)
{
    // An item whose job isn't found still gets its row, with the ORD_CUST cells empty.
    const auto job = store.find<QrnJob>(item.job());
    const QrnNm customer = job ? store.get<QrnNm>(job->nameRef) : QrnNm();
    const QHash<QString, QString> values{
        {"ORD_NAME", linkNumberOf(item)},
        {"ORD_QTY", item.qty.shown(2)},
        {"ORD_PART", item.clientDrg.trimmed()},
        {"ORD_PARTREV", item.revNo.trimmed()},
        {"ORD_DUEDATE", item.dateReqd.isEmpty() ? "0000-00-00" : item.dateReqd.toQDate().toString(Qt::ISODate)},
        {"ORD_DESCR", memoLines(item.notes).value(0)},
        {"ORD_CUSTNAME", customer.name.trimmed()},
        {"ORD_CUSTID", customer.nameRef.trimmed()},
        {"ORD_CUSTPO", job ? job->custPo.trimmed() : QString()},
        {"ORD_DRAWNO", item.matlSpec.trimmed()},
        {"ORD_MAT", item.size.trimmed()}};
    QStringList cells;
    for (const QString& column : liveColumns)
        cells << withoutCommas(values.value(column));
    return cells.join(',');
}

/// An item of no quantity from which something was delivered is both live and finished.
SortedItems sortItems(Store& store, const std::function<bool()>& carryOn)
{
    SortedItems items;
    const auto sort = [&](const QrnItem& item) {
        // With status P, 4 delivered of 10 is live and 10 of 10 is finished; 12 of 10 is live too,
        // since only equality ends it.
        const bool isLive = item.status == "P" && item.qty != item.delivered;
        if (isLive) {
            items.live << linkNumberOf(item);
            items.liveLines << liveLineOf(store, item);
        }
        if (!isLive || item.qty.isZero())
            items.finished << linkNumberOf(item);
    };
    // Throwing, rather than giving false, matters: false would just end the walk, and the export
    // would go on with part of the items.
    store.each(QrnItem::byKey(), sort, [&] {
        if (carryOn && !carryOn())
            throw Refusal("Stopped by the user");
        return true;
    });
    return items;
}

/// No file is replaced until all have been written in full.
void replaceTogether(const std::map<QString, QStringList>& files)
{
    const QString unfinished = ".new";
    // Set up before the first write, so that a failure in the second still clears the first one's
    // .new file.
    const auto tidy = qScopeGuard([&] {
        for (const auto& [path, lines] : files)
            QFile::remove(path + unfinished);
    });
    // The last line gets no line break, only the byte 0x1A, the DOS end-of-file mark.
    for (const auto& [path, lines] : files)
        writeFile(path + unfinished, toWindows1252(lines.join(crlf)) + '\x1A');
    for (const auto& [path, lines] : files)
        replaceFile(path + unfinished, path);
}

void alertMaker(const Workstation& workstation, ActivityLog& log)
{
    if (workstation.site.isEmpty())
        return;
    const FormFields notice{{"SystemName", systemName},
                            {"ErrMsg", "Scanned for Seiki Export Successfully"},
                            {"Project", "Success"},
                            {"MailTo", workstation.supportMail}};
    try {
        const QString page = workstation.site + "/cgi-bin/online/remotemessage.cgi";
        // An empty answer is logged like a failed call, and the time limit keeps a slow site from
        // holding up the end of an export.
        if (httpPost(page, notice, {.time = std::chrono::seconds(5)}).isEmpty())
            throw Refusal("The site's answer was empty");
    } catch (const Refusal& failure) {
        log.logUpdate(failure.message().simplified());
        log.logUpdate("Problem encountered while alerting Varnhold Ltd.: ");
    }
}

/// The files are out by now, so the export stands whatever becomes of this.
void rememberFolder(App& app, ActivityLog& log, const QString& folder)
{
    try {
        app.workstation.exportPath = folder;
        app.saveWorkstation();
    } catch (const Refusal& failure) {
        log.logUpdate(failure.message().simplified());
    }
}

} // namespace

DEFINE_TABLE(SeikiHist, "SEIKIHIST", SEIKIHIST_FIELDS, SEIKIHIST_TAGS)

QString liveItemsFile(App& app, const QString& folder)
{
    return exportFile(app, folder, "Export.csv");
}

QString noLongerRequiredFile(App& app, const QString& folder)
{
    return exportFile(app, folder, "No Longer Required Export.csv");
}

// The span runs from pauseEnd to pauseStart, both included, and compares as text, which needs
// two-digit hours. With 06:00 and 18:00, noon passes and 19:00 doesn't; with a pauseStart of 23:30
// only 22:01 to 23:30 passes.
bool isExportTime(const Workstation& workstation, const QString& time)
{
    // A workstation that scans late into the evening keeps the export for then.
    const QString evening = "22:00";
    return time <= workstation.pauseStart && time >= workstation.pauseEnd &&
           (workstation.pauseStart <= evening || time > evening);
}

void checkExportFolder(App& app, const QString& folder)
{
    if (!folder.isEmpty() && isInside(folder, app.workshop().folder()))
        throw Refusal("Current and Export Paths are the same!", "Error");
    if (folder.isEmpty() || Workshop::existsIn(folder))
        throw Refusal(systemName + " Database Exists in Export Path", "Error");
}

void exportToSeiki(App& app, ActivityLog& log, const QString& folder, const std::function<bool()>& carryOn)
{
    log.logUpdate("Seiki Export Started...");
    const SortedItems items = sortItems(app.store(), carryOn);

    Store history = Store::freeTable<SeikiHist>(app.workshop().file("SEIKIHIST.DBF"));
    history.setReadOnly(app.isViewOnly());
    history.write([&] {
        QStringList noLongerRequired{"ORD_NAME"};
        // Looked up before the live links are added: a live item of no quantity is in both lists,
        // and would otherwise find its own new row and be reported on its first export.
        for (const QString& link : items.finished)
            if (history.any(SeikiHist::byLink(link)))
                noLongerRequired << withoutCommas(link);
        for (const QString& link : items.live)
            history.insert(SeikiHist{.linkNo = link});
        replaceTogether({{liveItemsFile(app, folder), QStringList(liveColumns.join(',')) + items.liveLines},
                         {noLongerRequiredFile(app, folder), noLongerRequired}});
    });
    log.logUpdate("Seiki Export Live Items Exported...");
    log.logUpdate("Seiki Export No Longer Required Items Exported...");

    rememberFolder(app, log, folder);
    alertMaker(app.workstation, log);
    log.logUpdate("Seiki Export Completed");
}

} // namespace qv
