// Where the accounts package's data is, and the list from which one of its customers is picked.
#include "invoicing/invoicing.h"
#include "library/dialogs.h"
#include "platform/os/files.h"

namespace qv {
namespace {

const QString locationCaption = QStringLiteral("Location of Sage Accounts Data");

// Folder and version are edited in copies, so quitting changes neither the settings nor the
// workstation.
class SageLoc : public AppForm {
public:
    explicit SageLoc(App& running)
        : AppForm(running, "SAGELOC", locationCaption), folder_(app.workstation.acctLocation),
          choice_(settings().sageVersion - firstVersion)
    {
        // What is stored is the position plus 12, not the label: "2010" is at position 4 and is
        // stored as 16. Reordering or removing an entry would change the meaning of versions
        // already stored, so a new one belongs at the end.
        const QStringList versions{"12",   "13",   "14",   "15",   "2010", "2011", "2012", "2013", "2014", "2015",
                                   "2016", "2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024"};
        // These stay in the list above as well, because dropping them there would shift the later
        // positions.
        const QStringList unreadable{"2017", "2018", "2022"};
        const auto choose = [this] {
            // Cancelling the folder picker keeps the folder chosen before.
            folder_ = pickFolder("Select Folder!", isBlank(folder_) ? app.places.home : folder_).value_or(folder_);
        };
        layOut(heading(locationCaption),
               Fields{Row{display(locationCaption, [this] { return nativePath(folder_); }).width(56),
                          button("...", choose).compact()},
                      options("Sage A/C Version", choice_, versions).lines(4).withholding(unreadable)},
               Buttons{primary("&Save", [this] { save(); }), quit()});
    }

private:
    static constexpr int firstVersion = 12;

    // The version is changed through the app's settings, while the folder belongs to the
    // workstation, which has its own save.
    void save()
    {
        app.changeSetting(&Settings::sageVersion, firstVersion + choice_);
        app.workstation.acctLocation = asFolder(folder_);
        app.saveWorkstation();
        finish();
    }

    QString folder_;
    int choice_; ///< outside the list for a version that is not in it, which is then kept
};

class PickSageRef : public Dialog<Text<8>> {
public:
    PickSageRef(App& running, const Text<8>& current) : Dialog(running, "PICKSAGEREF", "Select Sage reference Code")
    {
        // As long as the search finds something, the grid shows all accounts and only the cursor
        // moves. Without a match it is put over the matching range, which is empty, so the user
        // sees no rows.
        accounts_.over(store(), [this] { return hasNoMatch_ ? matching() : QrnSales::byKey(); });
        accounts_.column("Sage Ref.", &QrnSales::sageRef);
        accounts_.column("Customer Name", &QrnSales::cusName);
        // An empty grid has no row to take a reference from, so selecting there closes without a
        // result.
        const auto select = [this] { accounts_.isEmpty() ? close() : finish(accounts_.row().sageRef); };
        accounts_.onChoose(select);
        layOut(heading("Sage Reference Codes"), accounts_.lines(14),
               Buttons{text("&Find", sought_).upper().onChange([this] { find(); }), Stretch(),
                       primary("&Select", select), quit()});
        accounts_.goTo(store().find<QrnSales>(current));
    }

private:
    Range<QrnSales> matching() const { return QrnSales::byKey().beginningWith(sought_.trimmed()); }

    void find()
    {
        const auto first = store().first(matching());
        // Must be set before the reread, because the grid's range depends on it.
        hasNoMatch_ = !first;
        accounts_.reread();
        accounts_.goTo(first);
    }

    Grid<QrnSales> accounts_{*this, "Accounts"};
    Text<8> sought_;
    bool hasNoMatch_ = false;
};

} // namespace

void editAccountsLocation(App& app)
{
    SageLoc(app).run();
}

std::optional<Text<8>> pickSageRef(App& app, const Text<8>& current)
{
    return PickSageRef(app, current).run();
}

} // namespace qv
