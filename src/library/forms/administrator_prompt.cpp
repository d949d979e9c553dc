/*
 * Asks for the administrator password in a form of its own and checks the entry against the store.
 * The form finishes only through that check, and the caller gets the result of running it.
 */
#include "library/forms/administrator_prompt.h"

#include "library/administrator.h"
#include "library/app_form.h"

namespace qv {
namespace {

class AdmnSign : public AppForm {
public:
    explicit AdmnSign(App& app) : AppForm(app, "ADMNSIGN", "Administrator Password")
    {
        layOut(heading("Administrator Password").look({.italic = true}),
               Fields{text("Password", entry_).upper().password()},
               label("You will need to enter the correct Administrator Password in order to continue with this "
                     "function. To do so, type in the password above and click on the 'Ok' button.")
                   .width(52),
               Buttons{primary("&Ok", [this] { check(); }).byDefault(), quit()});
    }

private:
    void check()
    {
        // finish() follows without an else, so it relies on refuseAt() not returning. The entry
        // was typed in capitals, so that is how it is compared.
        if (!isAdministratorPassword(store(), entry_))
            refuseAt(entry_, "Correct Password not entered");
        finish();
    }

    Password entry_;
};

} // namespace

bool askAdministratorPassword(App& app)
{
    return AdmnSign(app).run();
}

} // namespace qv
