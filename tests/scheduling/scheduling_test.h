// A workshop that schedules its machines: a day shift from 08:00 to 16:00, and a process TURN with two lathes.
#pragma once

#include "scheduling/scheduling.h"
#include "settings/shift_patterns.h"
#include "support/form_test.h"

namespace qv {

// Builds the workshop before each test, so that a test only adds work and starts a run. The
// members are made before the constructor's body, so the company and the job already exist when
// the shifts and machines are stored.
class SchedulingTest : public FormTest {
protected:
    SchedulingTest()
    {
        // Slot 32 is 32 x 15 minutes = 08:00, and 32 slots make eight hours.
        std::fill_n(patterns.normal.begin() + 32, 32, Shift::Day);
        saveShiftPatterns(store(), patterns);
        for (const auto& [code, name, process] :
             {std::tuple{"01", "TURN", ""}, {"02", "LATHE 1", "TURN"}, {"03", "LATHE 10", "TURN"}})
            store().insert(QrnPm{.designator = designator::machines,
                                 .code = code,
                                 .descrip = name,
                                 .paramText1 = name,
                                 .paramText2 = process});
    }

    QrnRout addWork(const QrnItem& item, const QString& machine, const Decimal& hours, const More<QrnRout>& more = {})
    {
        QrnRout operation = addOperation(item, "MACHINE TO DRAWING", [&](QrnRout& row) {
            row.machine = machine;
            row.leadHours = hours;
        });
        // Applied to the operation after it has been added, so it can also override the machine or
        // the hours.
        if (more)
            change(operation, more);
        return operation;
    }

    User& opens(void (*form)(App&))
    {
        return user.opens([this, form] { form(app); });
    }

    /// With no reports, as far as the review.
    User& startRun()
    {
        opens(reschedule).tick("Machine Schedule", false).tick("Job Routing Not", false).tick("Items Scheduled", false);
        return user.press("Assign Priorities").in("PRIORITIES");
    }
    void runSchedule() { startRun().press("Apply Priorities").escape(); }

    // Kept as a member so that a test can alter it and save it again.
    ShiftPatterns patterns;
    QrnNm acme = addCompany("ACME");
    // Must stay below acme, which it is made from.
    QrnJob job = addJob(acme);
};

} // namespace qv
