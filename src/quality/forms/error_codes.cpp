// The kinds of fault that an NCR can be put down to.
#include "library/forms/ordered_list_form.h"
#include "library/lookups/parameters.h"
#include "library/printing.h"
#include "quality/quality.h"

namespace qv {

void editErrorCodes(App& app)
{
    const QString title = "NCR Error Codes";
    OrderedListForm form(app, "ECODES", title, orderedCodes(designator::errorCodes, "Error Codes"));
    form.rows.column("Error Code", descriptionOf).width(72);
    form.edit(title, form.box("Description", descriptionOf, describe).upper(),
              [&app](const std::vector<QrnPm>& codes) { preview(app, "ECODES", rowsOf(codes)); });
}

} // namespace qv
