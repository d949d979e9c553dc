// Workshop settings, code tables, brands and the mail program: the forms that the shell opens.
#pragma once

#include "library/app.h"

namespace qv {

void editWorkshopDetails(App& app);
void editBrands(App& app);
void editMailLocation(App& app);

void editVatRates(App& app);
void editNominalCodes(App& app);
void editQaAssessments(App& app);
void editQaFormNumbers(App& app);
void editDeliveryCopies(App& app);

} // namespace qv
