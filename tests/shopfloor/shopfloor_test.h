// A workshop with one job item, and a process TURN that has two lathes.
#pragma once

#include "shopfloor/shopfloor.h"
#include "support/form_test.h"

namespace qv {

class ShopFloorTest : public FormTest {
protected:
    ShopFloorTest()
    {
        // Added in this order they get the codes 01 to 04, which the tests rely on.
        addMachine("TURN", "", 0);
        addMachine("LATHE 2", "TURN", 42);
        addMachine("LATHE 1", "TURN", 38);
        addMachine("GRIND", "", 55);
    }

    void addMachine(const QString& name, const QString& process, const Decimal& rate)
    {
        // The next code is the number of machines plus one, so it is free only while the list has
        // no gaps: after four machines comes "05".
        const auto place = store().count(QrnPm::byKey(designator::machines)) + 1;
        addCode(designator::machines, padLeft(QString::number(place), 2, '0'), name, [&](QrnPm& row) {
            row.paramText1 = name;
            row.paramText2 = process;
            row.paramCurr1 = rate;
        });
    }

    User& opens(void (*form)(App&))
    {
        return user.opens([this, form] { form(app); });
    }

    // Each is made from the one before, so the order of declaration matters.
    QrnNm acme = addCompany("ACME");
    QrnJob job = addJob(acme);
    QrnItem item = addItem(job, 5, 100);
};

} // namespace qv
