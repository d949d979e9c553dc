#include "shell/forms/system_updates.h"

#include "library/forms/folder_setting.h"
#include "library/opening.h"
#include "library/selection.h"
#include "platform/os/http.h"
#include "shell/forms/progress_cells.h"
#include "shell/updates.h"

#include <QElapsedTimer>
#include <QScopedValueRollback>

namespace qv {
namespace {

constexpr int longestPageShown = 1000;

class OnlineUpdate : public AppForm {
public:
    explicit OnlineUpdate(App& app) : AppForm(app, "ONLINEUPDATE", "Online Update Check")
    {
        const auto figure = [this](const QString& caption, auto value) -> Control& {
            return display(caption, value).width(20);
        };
        const auto soFar = [this] {
            return QString("%1  (%2%)").arg(received_).arg(size_ > 0 ? 100 * received_ / size_ : 0);
        };
        layOut(heading("Online Update Check"), messageLine(*this, message_),
               Fields{cells_.on(*this), figure("File Size", [this] { return QString::number(size_); }),
                      figure("Downloaded thus far", soFar), figure("Started Download at", [this] { return started_; }),
                      figure("Approx. Time Remaining", [this] { return remaining_; })}
                   .shownWhen([this] { return !started_.isEmpty(); }),
               Buttons{primary("&Check On-Line for an Update Now", [this] { check(); }).enabledWhen([this] {
                           return !checking_;
                       }),
                       quit()});
    }

private:
    QString address(const QString& path) const
    {
        const QString whole = siteAddress(app, path);
        if (!whole.startsWith("https://", Qt::CaseInsensitive))
            throw Refusal("Updates are fetched only over HTTPS, and the Site in Quernvale.CFG does not use it");
        return whole;
    }

    void check()
    {
        const QScopedValueRollback checking(checking_, true);
        size_ = received_ = 0;
        const QString page = latestPage();
        const Release release(page);
        const QString said = page.left(longestPageShown);
        if (release.product.isEmpty())
            refuse("No Update Information found:\n" + said, "Problem?");
        if (!release.isOurs())
            refuse("Update for WRONG PRODUCT found:\n" + said);
        if (!release.isNewer())
            refuse("No Update found:\n" + said, "System up-to-date");
        if (!confirm("There is an Update available (in Zip format).\nVersion :" + release.version + " - " +
                         release.subVersion + "\nDo you want to install it",
                     "Download Update"))
            return;

        const QByteArray archive = download(release.fileName());
        checkSignature(archive, download(release.fileName() + ".sig"), app.workstation.updateKey);
        unpackRelease(app, archive);
        handOverToUpdater(app);
    }

    /// When there is none, the reason stands in for it.
    QString latestPage()
    {
        const QString where = address("/QuernvaleLatest.html");
        repaint();
        try {
            return QString::fromUtf8(httpGet(where));
        } catch (const Refusal& failure) {
            warn("Error:\n" + failure.message());
            return failure.message();
        }
    }

    QByteArray download(const QString& name)
    {
        const QScopedValueRollback message(message_, QString("Downloading, please wait..."));
        started_ = app.clock.timeToSecond();
        elapsed_.start();
        showProgress(0, 0);
        try {
            return httpGet(address("/shdata/" + name), downloadLimits,
                           [this](qint64 received, qint64 size) { showProgress(received, size); });
        } catch (const Refusal& failure) {
            refuse("Error:\n" + failure.message() + "\nProblem encountered while trying to download file:\n" + name);
        }
    }

    void showProgress(qint64 received, qint64 size)
    {
        received_ = received;
        size_ = size;
        cells_.show(received, size);
        const qint64 left = received > 0 && size > received ? elapsed_.elapsed() * (size - received) / received : 0;
        remaining_ = QTime(0, 0).addMSecs(int(left)).toString("HH:mm:ss");
        redraw();
    }

    ProgressCells cells_;
    QElapsedTimer elapsed_;
    QString message_, started_, remaining_;
    qint64 size_ = 0;
    qint64 received_ = 0;
    bool checking_ = false;
};

} // namespace

void systemUpdates(App& app)
{
    Form form("SYSTEMUPDATES", "System Updates");
    form.layOut(form.button("Location to Check for &Updates", [&] { checkUpdateLocation(app); }).lines(2).width(40),
                form.button("Check On-line for Updates", [&] { onlineUpdate(app); }).lines(2),
                form.button("Show Modification History", [&] { showModificationHistory(app); }).lines(2),
                Form::Buttons{form.quit()});
    form.run();
}

void checkUpdateLocation(App& app)
{
    editFolderSetting(app, {"CHECKUPDATELOCATION", "Location to Check for System Updates", &Workstation::updateLocation,
                            app.workstation.updateLocation, "Clear"});
}

void onlineUpdate(App& app)
{
    OnlineUpdate(app).run();
}

void showModificationHistory(App& app)
{
    browser(app, siteAddress(app, "/QuernvaleModLog.html"));
}

} // namespace qv
