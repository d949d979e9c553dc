#include "shell/forms/workshop_list_dialogs.h"

#include "library/texts.h"
#include "platform/forms/form.h"
#include "platform/os/files.h"

namespace qv {
namespace {

class NewProj : public Form {
public:
    NewProj(Store& list, const QString& basePath)
        : Form("NEWPROJ", "New WorkShop"), list_(list), basePath_(asFolder(basePath))
    {
        const auto isNew = [this] { return way_ == Below; };
        layOut(heading("Add New WorkShop"),
               options({}, way_,
                       {"1. Specify Details Below (normally for Completely New WorkShops)",
                        "2. Specify Details On WorkShop List (normally for Existing WorkShops)"})
                   .named("Option")
                   .onChange([this] { hasSwitched_ = true; }),
               label([this] { return explanation(); }).named("Explanation").width(96),
               Fields{text("WorkShop Number or Abbreviation", abbreviation_).upper().enabledWhen(isNew).onLeave([this] {
                          takeAbbreviation();
                      }),
                      text("WorkShop Title or Description", description_).upper().enabledWhen(isNew),
                      display("Data Path", [this] { return dataPath(); }).width(60)},
               Buttons{primary({}, [this] { act(); }).captioned([isNew] {
                           return isNew() ? "&Ok Create Me a New WorkShop"
                                          : "&Take Me Back and Let Me Look for The WorkShop";
                       }),
                       quit()});
        focus(abbreviation_);
    }

    std::optional<DtaFiles> added;

private:
    enum Way { Below, OnTheList };

    QString explanation() const
    {
        if (way_ == OnTheList)
            return "Use this option to gain access to existing workshops from this WORKSTATION - YOU WILL BE TAKEN "
                   "BACK TO THE LIST OF WORKSHOPS AND WILL HAVE TO COMPLETE THE PATH AND DESCRIPTION MANUALLY.";
        return QString("Use this option to create %1 in new folders based on THE CURRENT BASE FOLDER AND THE WORKSHOP "
                       "NUMBER - WHICH YOU CAN ENTER BELOW.\nIf you are TRYING TO ACCESS AN EXISTING WORKSHOP FROM "
                       "THIS WORKSTATION SELECT OPTION 2.")
            .arg(hasSwitched_ ? "new workshops" : "new WorkShops");
    }

    void takeAbbreviation()
    {
        if (description_.startsWith(newDatabase))
            description_ = abbreviation_;
        folderName_ = abbreviation_ = dosFile(abbreviation_);
    }

    QString dataPath() const { return nativePath(asFolder(basePath_ + folderName_)); }

    void act()
    {
        if (way_ == OnTheList) {
            added = placeholderEntry(list_);
        } else {
            if (folderName_.isBlank())
                refuseAt(abbreviation_, "You Must Specify a Unique WorkShop Abbreviation", "Error");
            added =
                addWorkshopEntry(list_, description_.isBlank() ? folderName_.str() : description_.str(), dataPath());
        }
        finish();
    }

    Store& list_;
    QString basePath_;
    Way way_ = Below;
    bool hasSwitched_ = false;
    Text<10> abbreviation_;
    Text<10> folderName_;
    Text<60> description_ = newDatabase;
};

class FindData : public Form {
public:
    FindData(Store& list, const std::optional<DtaFiles>& current) : Form("FINDDATA", "Find Project"), list_(list)
    {
        layOut(label([this] { return message_; }).named("Message"),
               Fields{Row{text("Description", wanted_).upper(),
                          options({}, where_, {"Starts", "Ends", "Contains"}).named("Match").across()}},
               Buttons{button("Search From F&irst Project", [this] { search({}); }),
                       button("Search From &Current Project", [this, current] { search(current); }), quit()});
    }

    std::optional<DtaFiles> found;

private:
    void search(const std::optional<DtaFiles>& after)
    {
        int tested = 0;
        for (const DtaFiles& entry : list_.page(DtaFiles::byKey(), {after ? &*after : nullptr}, -1)) {
            message_ = QString("Searching...%1").arg(++tested, 8);
            if (matches(entry.desc, where_, wanted_.trimmed())) {
                found = entry;
                return finish();
            }
        }
        refuse("Cannot Locate Any Projects ", "Error");
    }

    Store& list_;
    QString message_ = "Enter Details to search for project";
    Text<30> wanted_;
    Match where_ = Match::Contains;
};

} // namespace

std::optional<DtaFiles> addWorkshop(Store& list, const QString& basePath)
{
    NewProj form(list, basePath);
    form.run();
    return form.added;
}

std::optional<DtaFiles> findWorkshop(Store& list, const std::optional<DtaFiles>& current)
{
    FindData form(list, current);
    form.run();
    return form.found;
}

} // namespace qv
