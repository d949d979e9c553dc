/*
 * Takes a new administrator password twice and stores it once both entries agree, after the
 * current one has been asked for where there is one.
 */
#include "settings/forms/administrator_password.h"

#include "library/administrator.h"
#include "library/app_form.h"
#include "library/forms/administrator_prompt.h"

namespace qv {
namespace {

class AdmnPass : public AppForm {
public:
    explicit AdmnPass(App& app) : AppForm(app, "ADMNPASS", "Set Administrator Password")
    {
        layOut(Fields{text("New Password", password_).upper().password(),
                      text("Confirm Password", repeated_).upper().password()},
               label("The password applies to this WorkShop at every workstation, from the moment that it is saved.")
                   .width(48),
               Buttons{primary("&Save Password", [this] { save(); }), quit()});
    }

private:
    void save()
    {
        // This has to come before the comparison, because two empty boxes would agree with each
        // other.
        require(password_, "You Must Enter a Password");
        if (repeated_ != password_)
            refuseAt(repeated_, "The two Passwords are not the same");
        setAdministratorPassword(store(), password_);
        finish();
    }

    Password password_;
    Password repeated_;
};

} // namespace

void changeAdministratorPassword(App& app)
{
    // With no password set yet, the prompt is skipped and the form opens directly; otherwise it
    // opens only if the prompt succeeds.
    if (!hasAdministratorPassword(app.store()) || askAdministratorPassword(app))
        AdmnPass(app).run();
}

} // namespace qv
