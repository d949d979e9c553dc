// How much work the routes put on each machine.
#pragma once

#include "database/tables.h"
#include "library/period.h"
#include "platform/store/store.h"

namespace qv {

struct LoadingCriteria {
    enum Delivery { Outstanding, Delivered, All };

    CompanyRef customer;
    Period required;
    Delivery delivery = Outstanding;
};

/// The operations' figures are added as they are stored, for one piece.
struct MachineLoad {
    Text<30> machine;
    LargeQuantity actHours;
    LargeQuantity estDays;
    LargeQuantity estHours;
};

/// In the order in which the machines are first met.
std::vector<MachineLoad> machineLoading(Store& store, const LoadingCriteria& criteria);

} // namespace qv
