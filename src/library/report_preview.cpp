/*
 * Takes a report from its finished search to the preview, provided something was found.
 */
#include "library/report_preview.h"

namespace qv {

void previewFound(ReportForm& form, const Printout& found)
{
    if (!form.carryOn())
        return;
    if (found.rows.empty())
        refuse("Nothing To Report", "Nothing Extracted");
    print(form.app, Output::Preview, found);
}

} // namespace qv
