// The settings of one installation, kept in Quernvale.INI and Quernvale.CFG in the program folder.
#pragma once

#include "platform/os/places.h"

#include <QStringList>
#include <array>

namespace qv {

/// Whoever changes a setting writes the files at once.
struct Workstation {
    /// With the values that hold while there is no file.
    explicit Workstation(const Places& places);

    /// False when there is no settings file yet. A file that is unreadable or damaged is refused and changes nothing.
    /// `project` is the code of the open workshop, whose own accounts folder becomes acctLocation.
    bool readIniFile(const QStringList& printerNames, const QString& project = {});
    /// The arguments are the open workshop's folder and code; acctLocation is remembered under that code.
    void updateIniFile(const QString& dataLocation = {}, const QString& project = {});

    QString exportPath; ///< last used for a backup, restore, export or import
    QString printerName = "DEFAULT";
    QString basePath;     ///< the parent of the workshops' folders
    QString lastProject;  ///< the description of the workshop last picked
    QString acctLocation; ///< the open workshop's accounts data
    QString exptPath;     ///< receives exported invoices and the accounts export
    QString imptPath;     ///< where invoices and hours are imported from
    bool insertMode = false;
    QString updateLocation; ///< a folder, or the marker TEMPDIR
    QString acrobat;        ///< the printer that makes PDF files
    QString incoming;       ///< where scanned documents arrive
    QString lastIncoming;   ///< where an attachment was last taken from; every read and write resets it
    bool useLargeFonts = false;
    QString pauseStart = "21:00"; ///< of the unattended export
    QString pauseEnd = "05:00";
    int interval = 120; ///< seconds between its runs
    bool hideSchedNotes = false;

    // Nothing uses these, but they keep their lines.
    QString importPath;
    QString graphPath;
    QString lastLocation;
    QString zipPath;
    QString zipExe;
    QString browser = "EXPLORER";

    struct AccountsFolder {
        QString project;
        QString folder;
    };
    std::array<AccountsFolder, 100> sageList;

    // In Quernvale.CFG. The first four are set by whoever installs the program, and are never written.
    QString site;           ///< the maker's web site; while it is empty nothing goes on the network
    QString updateKey;      ///< the public key that updates are signed with
    QString supportContact; ///< a name and telephone number
    QString supportMail;
    QString smtpProg;
    QString smtpServer;
    QString smtpName;

private:
    Places places_;
};

} // namespace qv
