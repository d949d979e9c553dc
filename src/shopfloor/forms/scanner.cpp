// The form that a workstation keeps open to export to the scheduling system once a day, with nobody at the keyboard.
#include "library/dates.h"
#include "library/dialogs.h"
#include "library/opening.h"
#include "platform/forms/program.h"
#include "platform/os/files.h"
#include "shopfloor/seiki_export.h"
#include "shopfloor/shopfloor.h"

#include <QScopedValueRollback>

namespace qv {
namespace {

// Counts down second by second and scans at zero; a scan exports if the time allows it and no
// export has been made that day. Control runs from tick to scan to exportNow, and buttons can
// start the last two directly. The flags for counting, scanning, exporting and stopping are shared
// by these steps and the buttons, which use them to show what can be done now. Changes to the
// timings are saved to the workstation at once, and the log records what happened.
class Scanner : public AppForm {
public:
    explicit Scanner(App& running) : AppForm(running, "SCANNER", "Scanner")
    {
        log.logUpdate("Loaded " + systemName);
        logLines.over(log.store(), LogLine::newestFirst());
        logLines.column("Date", &LogLine::eDate);
        logLines.column("Time", &LogLine::eTime);
        logLines.column("Description", &LogLine::note).width(80);
        // The timer runs for as long as the form does; `counting` decides whether a tick has any
        // effect.
        every(std::chrono::seconds(1), [this] { tick(); });

        const QString version = programRelease() + " " + systemName + " Data: " + nativePath(app.workshop().folder());
        layOut(heading(systemName), Row{label("Version"), label(version).width(90), Stretch()},
               Row{Group("Scanning", timings(), Stretch(), scanButtons()),
                   Group("Export", places(), Stretch(), fileButtons())},
               display({}, [this] { return message; }).named("Message"), logLines.lines(7),
               Buttons{button("Export Log to text File", [this] { exportLog(); }),
                       button("Clear Log File", [this] { clearLog(); }), Stretch(), quit()});
    }

private:
    using FileOf = QString (*)(App&, const QString&);

    // Restarts the countdown, even one stopped by hand, and clears the last message. exportLog and
    // clearLog call it directly to bring the form back to this state.
    void activated() override
    {
        setMainWindowTitle(systemName);
        counting = true;
        message.clear();
        showNewestLine();
    }

    void showNewestLine()
    {
        logLines.goToFirst();
        focus(logLines);
    }

    Control& timing(const QString& name, int& value, int least, int most, Action take)
    {
        // `take` copies the spinner's value into the workstation's settings, so it must come
        // before the save.
        const auto save = [this, take] {
            take();
            app.saveWorkstation();
        };
        Control& box = spinner({}, value, least, most).named(name).inStepsOf(30);
        return box.enabledWhen([this] { return !scanning; }).onChange(save).onLeaveChanged(save);
    }

    // The spinner works in minutes while the workstation keeps text, so each change converts the
    // one to the other: 1080 minutes stand for 18:00. Both references must outlive the form's
    // controls.
    Item pauseTime(const QString& caption, QString& time, int& minutes, int least, int most)
    {
        return Row{display(caption, time).width(6),
                   timing(caption + " (minutes)", minutes, least, most, [&] { time = minToTime(minutes); }), Stretch()};
    }

    Item timings()
    {
        // A new interval, in seconds, does not alter the count in progress; tick takes it up at
        // the next restart.
        Control& between = timing("Between Scans", interval, 30, 6000, [this] { app.workstation.interval = interval; });
        // The pause can start from 12:00 (720) to 23:59 (1439) and end from 00:00 (0) to 11:30
        // (690), so it runs over midnight.
        return Fields{Row{display("Next Scan (secs)", secondsLeft).width(6), Stretch()},
                      pauseTime("Do Not Scan After", app.workstation.pauseStart, pauseStart, 720, 1439),
                      pauseTime("or before", app.workstation.pauseEnd, pauseEnd, 0, 690),
                      between.captioned([] { return "Between Scans"; }),
                      Row{display("Scanned", scans).width(6), label("Times"), Stretch()}};
    }

    Item scanButtons()
    {
        // Each of the two buttons works only when it would change something, and neither during a
        // scan.
        const auto countdown = [this](const QString& caption, bool on) -> Control& {
            return button(caption, [this, on] { counting = on; }).enabledWhen([this, on] {
                return !scanning && counting != on;
            });
        };
        return Tiles(2, {countdown("Stop Countdown", false), countdown("Start Countdown", true),
                         primary("&Scan " + systemName + " Data", [this] { scan(); }),
                         button("Stop Scanning...", [this] { stopWanted = true; })
                             .shownWhen([this] { return scanning; })
                             .enabledWhen([this] { return !stopWanted; })
                             .whileWorking()});
    }

    Item places()
    {
        // "Not Done!" forgets the last export, so the next scan at a permitted time exports again.
        return Fields{
            Row{display("WorkShop Ref.", app.project), Stretch()},
            display("Path To " + systemName + " Data", [this] { return nativePath(app.workshop().folder()); }),
            Row{display("Where to Export to:", [this] { return nativePath(folder); }).width(48),
                pictureButton("folder", "Browse", [this] { folder = selDirDlg(folder, "Path To Export"); })},
            Row{display("Last Export", lastExport), button("Not Done!", [this] { lastExport = {}; }), Stretch(),
                button("Export Data Now!", [this] { exportNow(); }).enabledWhen([this] { return !exporting; })}};
    }

    Item fileButtons()
    {
        // The file's name is worked out at the click, so it follows a change of folder. With no
        // folder or no such file the button does nothing.
        const auto onFile = [this](const QString& caption, FileOf fileOf, auto act) -> Control& {
            return button(caption, [this, fileOf, act] {
                if (!folder.isEmpty() && fileExists(fileOf(app, folder)))
                    act(fileOf(app, folder));
            });
        };
        const auto view = [this](const QString& file) { browser(app, file); };
        return Tiles(2, {onFile("View Seiki Export File", liveItemsFile, view),
                         onFile("View No Longer Required File", noLongerRequiredFile, view),
                         onFile("Clear Seiki Export File", liveItemsFile, eraseFile),
                         onFile("Clear No Longer Reqd File", noLongerRequiredFile, eraseFile)});
    }

    void tick()
    {
        // The count goes down only while counting, so a stopped countdown resumes where it stood.
        // From 30, the thirtieth tick reaches 0 and scans.
        if (!counting || --secondsLeft > 0)
            return;
        // Set before the scan, so a scan that fails still leaves a full interval, and a tick
        // arriving meanwhile does not start a second one.
        secondsLeft = app.workstation.interval;
        scan();
    }

    void scan()
    {
        // A file of this name in the program's folder tells the workstation to end the program. It
        // is removed first, or it would end the program again at the first scan after a restart.
        if (const QString stopFile = fileIn(app.places.program, systemName + "ABORT.TXT"); fileExists(stopFile)) {
            QFile::remove(stopFile);
            endProgram();
        }
        // The flag goes back to its former value however the scan ends, even by an exception;
        // otherwise the timings and countdown buttons would stay disabled.
        const QScopedValueRollback duringScan(scanning, true);
        counting = true;
        ++scans;
        // Scans outside the export time, or after the day's export, are still counted but do
        // nothing more.
        if (isExportTime(app.workstation, app.clock.time()) && lastExport < app.today()) {
            log.logUpdate("Scanning...");
            reduceMemory();
            exportNow();
        }
    }

    /// A failure is no prompt, which nobody would be there to answer: the next scan tries again.
    void exportNow()
    {
        showNewestLine();
        checkExportFolder(app, folder);
        const QScopedValueRollback duringExport(exporting, true);
        // Forgets a stop asked for earlier, which would otherwise end this export at its first
        // check.
        stopWanted = false;
        repaint();
        try {
            // The export calls this as it goes, which is how the stop button reaches it.
            exportToSeiki(app, log, folder, [this] { return carryOn() && !stopWanted; });
            message = "Export Completed";
            lastExport = app.today();
        } catch (const Refusal& failure) {
            // Line breaks in the failure become single blanks, so it fits one line in the message
            // and the log.
            message = "Seiki Export Failed: " + failure.message().simplified();
            log.logUpdate(message);
        }
        showNewestLine();
    }

    void exportLog()
    {
        // Each line has the date in 8 characters and then the time and note at their full widths,
        // so the columns line up as plain text.
        QByteArray text;
        log.store().each(LogLine::newestFirst(), [&](const LogLine& line) {
            text += toWindows1252(padRight(line.eDate.key(), 8) + line.eTime.padded() + line.note.padded() + crlf);
        });
        const QString file = fileIn(app.places.madeTemporary(), "LOG.TXT");
        writeFile(file, text);
        browser(app, file);
        activated();
    }

    void clearLog()
    {
        if (!confirm("Clear Log File"))
            return;
        log.store().eraseAll(allOf<LogLine>());
        activated();
    }

    ActivityLog log{app.places.program, app.clock};
    Grid<LogLine> logLines{*this, "Log"};
    QString folder = asFolder(app.workstation.exportPath);
    QString message;
    // Held only in memory: a restarted program knows of no export and may make another on the same
    // day.
    Date lastExport;
    int pauseStart = timeToMin(app.workstation.pauseStart);
    int pauseEnd = timeToMin(app.workstation.pauseEnd);
    int interval = app.workstation.interval;
    // Members are initialised in the order declared, so this must stay below `interval`.
    int secondsLeft = interval;
    int scans = 0;
    bool counting = false;
    bool scanning = false;
    bool exporting = false;
    bool stopWanted = false;
};

} // namespace

void runScanner(App& app)
{
    Scanner(app).run();
}

} // namespace qv
