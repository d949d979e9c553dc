// Exporting a workshop's base data, and importing another's.
#include "database/base_data.h"

#include "library/selection.h"
#include "shell/forms/maintenance.h"
#include "shell/forms/outside_folder.h"

namespace qv {
namespace {

struct Box {
    BaseData data;
    QString caption;
    QString working;
    QString trouble;
    bool ticked = false;
};

class BaseDataForm : public OutsideFolderForm {
protected:
    using OutsideFolderForm::OutsideFolderForm;

    void layOutWith(const QString& verb, Action run)
    {
        Item::List ticks;
        for (Box& box : boxes)
            ticks.push_back(tick(box.caption, box.ticked));
        layOut(heading(verb + " Data"), messageLine(*this, message), folderFields(),
               Group("What Data To " + verb + ":", Column(ticks)), Buttons{primary(verb + " Data", run), quit()});
    }

    /// A table that fails is reported, and the others are still done. True when none failed.
    bool forEachTicked(const std::function<void(const Box&)>& work)
    {
        bool allDone = true;
        for (const Box& box : boxes) {
            if (!box.ticked)
                continue;
            say(box.working);
            try {
                work(box);
            } catch (const Refusal& refusal) {
                allDone = false;
                warn(refusal.message(), "Error");
            }
        }
        rememberFolder();
        return allDone;
    }

    std::vector<Box> boxes;
};

class ExptData : public BaseDataForm {
public:
    explicit ExptData(App& app)
        : BaseDataForm(app, "EXPTDATA", "Export Data From Quernvale",
                       {"Where to Export to:", "Path To Export", "WorkShop Ref.", "Path To Quernvale Data"})
    {
        boxes = {{BaseData::Brands, "Project Base Details (Logo etc.)", "Exporting WorkShop Base Data",
                  "Failed to Export WorkShop Base Data", true},
                 {BaseData::Defaults, "General Defaults (Look up tables)", "Exporting General Defaults",
                  "Failed to Export General Defaults", true},
                 {BaseData::Companies, "Customers & Suppliers", "Exporting Company Data...",
                  "Failed to Export Company Data", true},
                 {BaseData::Calendar, "WorkShop Calendar", "Exporting WorkShop Calendar...",
                  "Failed to WorkShop Calendar", true}};
        layOutWith("Export", [this] { exportTicked(); });
    }

private:
    void exportTicked()
    {
        requireOutside("Current and Export Paths are the same!");
        requireNoDatabase("Quernvale Database Exists in Export Path");
        const bool allDone = forEachTicked([this](const Box& box) {
            try {
                exportBaseData(store(), box.data, folder);
            } catch (const Refusal&) {
                throw Refusal(box.trouble);
            }
        });
        message = allDone ? "Export Completed" : "Export Incomplete";
    }
};

class ImptData : public BaseDataForm {
public:
    explicit ImptData(App& app)
        : BaseDataForm(app, "IMPTDATA", "Import Data to Quernvale",
                       {"Where to Import from:", "Path To Export", "WorkShop Ref.", "Path To WorkShop Data"})
    {
        boxes = {{BaseData::Brands, "WorkShop Base Details (Logo, Working Days, 'Normal' Settings etc.)",
                  "Importing WorkShop Base Data", "WorkShop Base Data File Not Found (QRNPJ)"},
                 {BaseData::Defaults, "General Defaults (Look up tables etc.)", "Importing General Defaults",
                  "General Defaults File Not Found (QRNPM)"},
                 {BaseData::Companies, "Customers & Suppliers", "Importing Company and Recipient Details",
                  "Company Details File Not Found (QRNNM)"},
                 {BaseData::Calendar, "WorkShop Calendar", "Importing WorkShop Calendar",
                  "WorkShop Calendar Not Found (QRNHOL)"}};
        layOutWith("Import", [this] { importTicked(); });
    }

private:
    void reconsider(BaseData data, const QString& question)
    {
        bool& ticked = std::ranges::find(boxes, data, &Box::data)->ticked;
        ticked = ticked && confirm(question);
    }

    void importTicked()
    {
        reconsider(BaseData::Defaults, "Importing general defaults and look-up tables could\n"
                                       "LEAVE YOU WITH MISMATCHED INFORMATION\nDO YOU STILL WANT TO DO THIS");
        reconsider(BaseData::Companies, "Importing a List of Customers & Suppliers could\n"
                                        "LEAVE YOU WITH DOCUMENTS WHICH HAVE \n"
                                        "NO COMPANY DETAILS - DO YOU STILL WANT TO DO THIS");
        const QString same = "Current and Import Paths are the same!";
        require(folder, same, "Error");
        requireOutside(same);
        const bool allDone = forEachTicked([this](const Box& box) {
            if (!offersBaseData(folder, box.data))
                throw Refusal(box.trouble);
            importBaseData(app.workshop(), box.data, folder, app.project);
        });
        app.reloadSettings();
        message = allDone ? "Import Completed" : "Import Incomplete";
    }
};

} // namespace

void exptData(App& app)
{
    ExptData(app).run();
}

void imptData(App& app)
{
    ImptData(app).run();
}

} // namespace qv
