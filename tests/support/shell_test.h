// The fixture of tests that start from the real main menu, in a workshop that is ready for work.
#pragma once

#include "shell/forms/main_menu.h"
#include "support/form_test.h"

namespace qv {

class ShellTest : public FormTest {
protected:
    ShellTest()
    {
        user.opens([this] { mainMenu(app); }).in("MENUMAIN");
    }
};

} // namespace qv
