#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <optional>

// A small HTTP/1.1 (or, with a TLS configuration, HTTPS) server on 127.0.0.1 for the updater
// tests. Every answer closes the connection; a route can misstate its length or hold the
// connection open.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    enum Length { ExactLength, NoLength, OverstatedLength };

    struct Route {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        Length length = ExactLength;
        bool stall = false; // send the body, then keep the connection open
        int tailDelayMs = 0; // when set, the second half of the body follows after this delay
        int dripMs = 0;      // when set, the body goes out dripSize bytes per this many milliseconds
        int dripSize = 1;
    };

    struct Request {
        QByteArray path;
        QByteArray userAgent;
    };

    bool start(const std::optional<QSslConfiguration> &tls = std::nullopt);
    QString url(const QByteArray &path) const;

    void setRoute(const QByteArray &path, const Route &route) { m_routes.insert(path, route); }
    void setFallback(const Route &route) { m_fallback = route; }
    void reset();

    QList<Request> requests() const { return m_requests; }
    // Connections that neither end has closed yet.
    int openConnections() const;

    static Route ok(const QByteArray &body, Length length = ExactLength);
    static Route redirect(int status, const QByteArray &location);

private:
    void serve(QTcpSocket *socket);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QByteArray, Route> m_routes;
    std::optional<Route> m_fallback;
    QList<Request> m_requests;
    QList<QPointer<QTcpSocket>> m_open;
};
