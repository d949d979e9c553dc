// Fetching from and posting to a web site. Each call waits for its answer, with the screen still painted but taking
// no input. Anything but success is a Refusal that holds the reason. HTTPS is verified, and never redirected to HTTP.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>

namespace qv {

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(20); ///< for the whole exchange
    qint64 size = 1 << 20;                                     ///< of the answer
};

inline constexpr HttpLimits downloadLimits{std::chrono::minutes(10), 256 << 20};

using FormFields = QList<std::pair<QString, QString>>;

/// The total is 0 while it is not known.
using HttpProgress = std::function<void(qint64 received, qint64 total)>;

QByteArray httpGet(const QString& address, HttpLimits limits = {}, const HttpProgress& progress = {});
/// Gives the answer's body.
QByteArray httpPost(const QString& address, const FormFields& fields, HttpLimits limits = {});

} // namespace qv
