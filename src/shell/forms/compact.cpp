// Purging old documents.
#include "database/purge.h"
#include "library/app_form.h"
#include "library/dates.h"
#include "library/forms/administrator_prompt.h"
#include "shell/forms/maintenance.h"

namespace qv {
namespace {

constexpr int daysKept = 1095;

class Compact : public AppForm {
public:
    explicit Compact(App& app) : AppForm(app, "COMPACT", "Compact Database")
    {
        layOut(label("Documents raised before this date will be removed for good."),
               Fields{date("Date Raised", cutOff_)}, Buttons{primary("Do It!", [this] { doIt(); }), quit()});
    }

private:
    void doIt()
    {
        if (cutOff_ > latest_)
            refuseAt(cutOff_, "Sorry, the date must be older than three years ago");
        if (!askAdministratorPassword(app))
            return;
        try {
            const ExclusiveUse exclusive(app.workshop());
            Progress progress("Compact Database");
            purge(app.workshop(), exclusive, cutOff_, [&progress](const QString& note) { progress.say(note); });
        } catch (const InUse&) {
            refuseAt(cutOff_, "Sorry, unable to get exclusive access to the database");
        }
        warn("All Done", "Complete");
    }

    const Date latest_ = firstDay(app.today() - daysKept);
    Date cutOff_ = latest_;
};

} // namespace

void compactDatabase(App& app)
{
    Compact(app).run();
}

} // namespace qv
