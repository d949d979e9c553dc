// The library's read-only procedures, by the names under which printed layouts call them.
#pragma once

#include "library/app.h"
#include "platform/printing/report.h"

namespace qv {

/// For one printing. A job key is passed as two arguments and an item key as three; one left out is blank, or takes
/// its default. Beside the procedures themselves, SHOWFOOTER() gives the switch that DETAILITEM and GROUPITEM set,
/// and QRNITEM(field) reads the item that GOTOQRNITEM last went to.
LayoutProcedures layoutProcedures(App& app);

} // namespace qv
