// Where things are kept on this workstation, and who is using it.
#pragma once

#include <QString>

namespace qv {

/// Every folder ends with a separator, and need not exist yet.
struct Places {
    QString program;        ///< the executable's folder
    QString workshopList;   ///< where the list of workshops is, unless the command line names another folder
    QString temporary;      ///< the user's own; writers ask madeTemporary()
    QString scan;           ///< where scanned documents arrive, until another folder is chosen
    QString home;           ///< the default where no better one is known
    QString removable;      ///< the default for backups, exports and imports
    QString formerSettings; ///< where old releases kept the settings file; empty on a system that they never ran on
    QString userName;

    static Places ofThisSystem();
    /// Everything under one folder, as for a test. The program and home folders are made.
    static Places under(const QString& root, const QString& userName = "tester");

    /// The temporary folder, made if need be. One that somebody else owns is refused.
    QString madeTemporary() const;
    /// The path of a program of ours, given without extension.
    QString programFile(const QString& name) const;
};

/// The file name that a program has on this system.
QString executableName(const QString& name);

} // namespace qv
