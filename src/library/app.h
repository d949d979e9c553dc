// What lasts for the run: the workstation, the open workshop, and what forms remember between openings.
#pragma once

#include "database/workshop.h"
#include "library/settings.h"
#include "library/working_days.h"
#include "library/workstation.h"
#include "platform/os/desktop.h"

namespace qv {

inline const QString systemName = QStringLiteral("Quernvale");
/// Follows the structure version in the program's own version.
inline const QString subVersion = QStringLiteral("I");
/// "1.74 I"
QString programRelease();

/// As last typed into any finder that has the box. They outlast a switch of workshop.
struct FindCriteria {
    CompanyRef nameRef;
    JobPrefix prefix;
    DocumentNo jobNo;
    DocumentNo quoteNo;
    DocumentNo orderNo;
    DocumentNo ncrNo;
    DocumentNo cActionNo;
    Date dateRaised;
    Date toDateRaised;
    Text<1> ncrType;
    Text<30> custPo;
    Text<30> custNcr;
    Text<40> desc;
    Text<40> descrip;
    Text<40> workscope;
    Text<40> clientDrg;
    Text<40> partNo;
    Text<30> idDesc;
    Text<30> traceNo;
    Text<30> logNo;
    Text<40> matlSpec;
    Text<40> size;
};

/// Which suppliers the supplier reports take.
struct SupplierFilter {
    bool dontCare = true;
    bool vendor = false;
    bool vendor2 = false;
    bool rawMatl = false;
    bool manufact = false;
    bool maint = false;
    bool tooling = false;
    bool transport = false;
    bool subCon = false;
    bool consum = false;
    bool office = false;
};

class App {
public:
    App(Places where, Desktop& usersDesktop, Clock startingClock = {});
    App(const App&) = delete;

    Places places;
    Desktop& desktop;
    Clock clock;
    Workstation workstation;

    /// Those of the selected workshop; the code is blank until there is one.
    Text<10> project;
    Text<80> projTitle;
    /// As they were when it was selected, or last changed from here. loadSettings() gives them as they stand.
    Settings settings;

    FindCriteria findCriteria;
    SupplierFilter supplierFilter;
    Date fromDate; ///< the period of the last report
    Date toDate;
    bool jitemRenumbOk = false; ///< job items may be renumbered during this run
    QString temporaryPrinter;   ///< chosen in the printer dialog, until the workstation's own is selected again
    QString lastPdfFolder;
    Text<3> initials;      ///< of whoever last started an operation
    PartKey lastStockPart; ///< as the stock list last showed it, or an item's dialog last picked it

    Date today() const { return clock.today(); }
    const QString& userName() const { return places.userName; }
    /// Whom to telephone, as messages name them.
    QString supportContact() const;
    /// Where the templates for new workshops are.
    QString templatesFolder() const { return places.program + "DEFAULTS/"; }

    /// Both pass the open workshop on, for the sake of its accounts folder.
    bool readWorkstation();
    void saveWorkstation();

    void openWorkshop(const QString& folder);
    /// Takes the code and title of the open workshop's record, and loads its settings.
    void selectWorkshop(const QrnPj& record);
    /// Nothing of it is left over for the next.
    void closeWorkshop();
    bool hasWorkshop() const { return workshop_.has_value(); }
    Workshop& workshop() { return workshop_.value(); }
    Store& store() { return workshop().store(); }

    /// Also puts the workshop's date format in force.
    void reloadSettings();
    /// Stores one setting: app.changeSetting(&Settings::backupWarning, false).
    template <class T> void changeSetting(T Settings::*member, const std::type_identity_t<T>& value)
    {
        saveSetting(store(), member, value);
        settings.*member = value;
    }
    Date yearEnd() const { return settings.yearEnd(today()); }
    WorkingDays workingDays() { return {store(), settings.inhibitDays}; }

    /// For the rest of the run, no workshop can be changed.
    void makeViewOnly();
    bool isViewOnly() const { return viewOnly_; }

private:
    std::optional<Workshop> workshop_;
    bool viewOnly_ = false;
};

} // namespace qv
