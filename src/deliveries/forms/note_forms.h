// The forms that the two lists of delivery notes open.
#pragma once

#include "library/app.h"

namespace qv {

/// Given a job, the note is for that job. Otherwise the customer is only the first proposal.
std::optional<QrnDesp> addDesp(App& app, const CompanyRef& customer, const std::optional<JobKey>& job);
void editDesp(App& app, const QrnDesp& note);
/// A note without lines goes through the assistant first.
void despDetails(App& app, const QrnDesp& note);

/// It first asks whether one for the whole note is really wanted; `verb` is "print" or "create".
void blanketCertificate(App& app, const QrnDesp& note, const QString& verb);
void lineCertificate(App& app, const QrnDitem& line);

} // namespace qv
