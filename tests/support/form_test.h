// The fixture of tests that work real forms: a workshop, and a user at the keyboard.
#pragma once

#include "support/user.h"
#include "support/workshop_test.h"

namespace qv {

class FormTest : public WorkshopTest {
protected:
    User user;
};

} // namespace qv
