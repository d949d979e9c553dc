// HTTP, through Qt's network layer.
#include "platform/os/http.h"

#include "platform/values/refusal.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace qv {
namespace {

// The longest pause in which no data moves, handed to Qt's transfer timeout. HttpLimits::time
// bounds the exchange as a whole, so a slow but steady download may outlast this figure.
constexpr int longestSilenceMs = 30'000;

QNetworkRequest requestFor(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        throw Refusal("Not a web address: " + address);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(longestSilenceMs);
    return request;
}

QByteArray answerOf(QNetworkReply& reply, const HttpLimits& limits)
{
    QByteArray body;
    QEventLoop waiting;
    QObject::connect(&reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    QObject::connect(&reply, &QNetworkReply::readyRead, &waiting, [&] {
        // Reads at most one byte past the limit: with a size of 1048576 the body stops at 1048577,
        // enough to show the excess without holding the rest.
        body += reply.read(limits.size + 1 - body.size());
        if (body.size() > limits.size)
            waiting.quit();
    });
    QTimer::singleShot(limits.time, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);

    // Tested first, because an answer that was cut short is unfinished too and would otherwise be
    // reported as late.
    if (body.size() > limits.size)
        throw Refusal("The answer from " + reply.url().host() + " is too large");
    // The overall timer leaves the reply unfinished, whereas a transfer timeout finishes it with
    // OperationCanceledError.
    if (!reply.isFinished() || reply.error() == QNetworkReply::OperationCanceledError)
        throw Refusal("No answer from " + reply.url().host() + " in time");
    if (reply.error() != QNetworkReply::NoError)
        throw Refusal(reply.errorString());
    // Whole-number division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and is
    // refused.
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status / 100 != 2)
        throw Refusal(QString("Unexpected answer %1 from %2").arg(status).arg(reply.url().host()));
    return body;
}

} // namespace

QByteArray httpGet(const QString& address, HttpLimits limits, const HttpProgress& progress)
{
    // Owns the reply, so it must outlive the wait; leaving the function, even by a Refusal,
    // deletes both.
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(requestFor(address));
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, [&progress](qint64 received, qint64 total) {
            // Qt reports -1 for an unknown total, which becomes the 0 that HttpProgress promises.
            progress(received, std::max<qint64>(total, 0));
        });
    return answerOf(*reply, limits);
}

QByteArray httpPost(const QString& address, const FormFields& fields, HttpLimits limits)
{
    QByteArrayList pairs;
    // Both halves are encoded, so that "=" and "&" inside a value cannot be taken for separators:
    // a field a with the value "b&c" goes out as a=b%26c.
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    QNetworkRequest request = requestFor(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkAccessManager network;
    return answerOf(*network.post(request, pairs.join('&')), limits);
}

} // namespace qv
