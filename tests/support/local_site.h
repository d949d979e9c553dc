// A web site on this machine, served while the code under test waits for its answer.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace qv {

// Works from signal handlers on the thread that made it, so requests are answered only while an
// event loop runs there. A test fills in the pages first and looks at the requests afterwards.
class LocalSite {
public:
    /// Trusted is HTTPS with a certificate that this process trusts for as long as the site lasts.
    enum Security { Plain, Trusted, Untrusted };

    QHash<QString, QByteArray> pages; ///< by path; any other is not found
    // From a path to the value of its Location header. It wins over a page with the same path.
    QHash<QString, QString> redirections;
    // When false, requests are still recorded, but the client gets no answer and its connection
    // stays open.
    bool answers = true;
    QByteArrayList requests; ///< each whole, with its headers

    explicit LocalSite(Security security = Plain)
        : server_(security == Plain ? std::make_unique<QTcpServer>() : secureServer(security)),
          scheme_(security == Plain ? "http" : "https")
    {
        // With no port given, the system picks a free one, which address() reports.
        server_->listen(QHostAddress::LocalHost);
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* client = server_->nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { serve(*client); });
        });
    }
    ~LocalSite()
    {
        // Set only for a Trusted site, the one kind that changes the default configuration of the
        // process.
        if (formerTrust_)
            QSslConfiguration::setDefaultConfiguration(*formerTrust_);
    }

    /// Without a closing "/".
    QString address() const { return QString("%1://127.0.0.1:%2").arg(scheme_).arg(server_->serverPort()); }

private:
    std::unique_ptr<QTcpServer> secureServer(Security security)
    {
        // Key and certificate both go to standard output, and each is then picked out of the same
        // text. The key is left unencrypted, since it is read without a passphrase. The
        // certificate names the loopback IP because address() uses that as the host.
        const QString making = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test "
                               "-addext subjectAltName=IP:127.0.0.1 -keyout -";
        QProcess openssl;
        openssl.start("openssl", making.split(' '));
        openssl.waitForFinished();
        const QByteArray keyAndCertificate = openssl.readAllStandardOutput();

        QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
        serving.setLocalCertificate(QSslCertificate(keyAndCertificate));
        serving.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Ec));
        serving.setPeerVerifyMode(QSslSocket::VerifyNone);
        if (security == Trusted) {
            QSslConfiguration trusting = formerTrust_.emplace(QSslConfiguration::defaultConfiguration());
            // Replaces the whole list of authorities, so while the site lasts, connections with
            // the default configuration trust this certificate alone.
            trusting.setCaCertificates({serving.localCertificate()});
            QSslConfiguration::setDefaultConfiguration(trusting);
        }
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(serving);
        return server;
    }

    void serve(QTcpSocket& client)
    {
        // Data may come in pieces, so it is only peeked at until the request is whole. With
        // headers ending at 120 and a body of 30, nothing is taken before 154 bytes are there.
        // Without a Content-Length the body counts as empty.
        const QByteArray request = client.peek(client.bytesAvailable());
        const auto headersEnd = request.indexOf("\r\n\r\n");
        const int bodySize = QRegularExpression("(?i)content-length: (\\d+)").match(request).captured(1).toInt();
        if (headersEnd < 0 || request.size() < headersEnd + 4 + bodySize)
            return;
        requests << client.readAll();
        if (answers) {
            client.write(answerFor(request.split(' ').value(1)));
            client.disconnectFromHost();
        }
    }

    QByteArray answerFor(const QString& path) const
    {
        const QString status = redirections.contains(path) ? "302 Found\r\nLocation: " + redirections[path]
                               : pages.contains(path)      ? "200 OK"
                                                           : "404 Not Found";
        const QString headers = "HTTP/1.1 %1\r\nConnection: close\r\nContent-Length: %2\r\n\r\n";
        // Both values go in by one arg() call, so that a "%20" or "%2" in a redirection is not
        // taken for a place marker.
        return headers.arg(status, QString::number(pages[path].size())).toUtf8() + pages[path];
    }

    // Has to stand before server_: secureServer() fills it in while server_ is being initialised.
    std::optional<QSslConfiguration> formerTrust_;
    std::unique_ptr<QTcpServer> server_;
    QString scheme_;
};

} // namespace qv
