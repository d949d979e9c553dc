// The fixture of tests that work the job register.
#pragma once

#include "jobs/jobs.h"
#include "support/form_test.h"

namespace qv {

class RegisterTest : public FormTest {
protected:
    User& open(const JobKey& start = {})
    {
        // Copies start into the lambda, because the default argument is a temporary that ends with
        // the caller's statement, while the opened form can still be in use after it.
        return user.opens([this, start] { showJobs(app, links, start); }).in("JOBLIST");
    }

    QrnStock addPart(const QString& part, const Decimal& onOrder = 0, const Decimal& allocated = 0)
    {
        return add<QrnStock>([&](QrnStock& row) {
            row.clientDrg = part;
            row.onOrder = onOrder;
            row.allocated = allocated;
        });
    }

    // The job belongs to the company row stored under ownCompany, which has to exist beforehand.
    QrnJob addStockJob() { return addJob(store().require<QrnNm>(ownCompany)); }

    JobLinks links;
    QrnNm acme = addCompany("ACME");
};

} // namespace qv
