// Which orders the finder takes.
#pragma once

#include "library/app.h"
#include "library/search.h"

namespace qv {

struct OrderCriteria {
    FindCriteria& sought;
    TextCriterion description{sought.desc};
    TextCriterion workscope{sought.workscope};
    TextCriterion partNo{sought.partNo};
    TextCriterion clientDrg{sought.clientDrg};
    TextCriterion serialNo{sought.idDesc};
    TextCriterion matlSpec{sought.matlSpec};
    TextCriterion size{sought.size};
};

/// One line must pass all the line criteria; the serial number may be on any line.
Search<QrnOrder> orderSearch(Store& store, const OrderCriteria& criteria, bool backwards);

} // namespace qv
