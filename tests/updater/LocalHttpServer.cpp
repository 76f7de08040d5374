/*
 * Answers HTTP requests from a table of canned routes, so that a test can script successes,
 * redirects, wrong lengths and slow or unfinished bodies. start() opens the port and passes new
 * sockets to serve(), which gathers bytes until the request head is complete, records the request
 * and then picks the exact route, the fallback or a 404. Everything runs on the event loop, so
 * answers go out only while the test lets that loop turn. reset() drops routes, records and
 * connections but leaves the port listening.
 */
#include "LocalHttpServer.h"

#include <memory>

#include <QHostAddress>
#include <QSslServer>

bool LocalHttpServer::start(const std::optional<QSslConfiguration> &tls)
{
    m_tls = tls.has_value();
    if (m_tls) {
        auto *server = new QSslServer;
        server->setSslConfiguration(*tls);
        m_server.reset(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            m_open.append(socket);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The request may have arrived before readyRead was connected above; without this
            // check it would wait for a signal that need not come again.
            if (socket->bytesAvailable() > 0)
                serve(socket);
        }
    });
    // Port 0 lets the system pick a free one, which url() reads back, so url() needs a successful
    // start() first.
    return m_server->listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
}

QString LocalHttpServer::url(const QByteArray &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2")
                   .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                   .arg(m_server->serverPort())
            + QString::fromLatin1(path);
}

int LocalHttpServer::openConnections() const
{
    int open = 0;
    // Sockets delete themselves after disconnecting, which turns their entries null; sockets that
    // are still closing are not counted either.
    for (const QPointer<QTcpSocket> &socket : m_open)
        open += socket && socket->state() == QAbstractSocket::ConnectedState;
    return open;
}

void LocalHttpServer::reset()
{
    m_routes.clear();
    m_fallback.reset();
    m_requests.clear();
    for (const QPointer<QTcpSocket> &socket : std::as_const(m_open)) {
        if (socket)
            socket->abort();
    }
    m_open.clear();
}

LocalHttpServer::Route LocalHttpServer::ok(const QByteArray &body, Length length)
{
    Route route;
    route.body = body;
    route.length = length;
    return route;
}

LocalHttpServer::Route LocalHttpServer::redirect(int status, const QByteArray &location)
{
    Route route;
    route.status = status;
    route.headers.append({"Location", location});
    return route;
}

void LocalHttpServer::serve(QTcpSocket *socket)
{
    // A head can arrive in several pieces, so the unfinished part is kept on the socket itself
    // until the blank line turns up.
    QByteArray buffered = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffered.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("buffer", buffered);
        return;
    }
    if (socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);

    // "GET /s.sh?x=1 HTTP/1.1" gives the path "/s.sh?x=1": the query stays part of the key that
    // routes are looked up by.
    const QList<QByteArray> lines = buffered.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.path = requestLine.value(1);
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "user-agent")
            request.userAgent = line.mid(colon + 1).trimmed();
    }
    m_requests.append(request);

    Route route;
    if (m_routes.contains(request.path))
        route = m_routes.value(request.path);
    else if (m_fallback)
        route = *m_fallback;
    else
        route.status = 404;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
    for (const auto &header : std::as_const(route.headers))
        head += header.first + ": " + header.second + "\r\n";
    if (route.length == ExactLength)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    else if (route.length == OverstatedLength)
        head += "Content-Length: " + QByteArray::number(route.body.size() * 2 + 100) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (route.dripMs > 0) {
        // The timer belongs to the socket and ends with it. In this mode tailDelayMs and stall are
        // not consulted: the tick after the last piece closes the connection.
        auto *drip = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        const QByteArray body = route.body;
        const int size = qMax(1, route.dripSize);
        QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, sent, body, size] {
            if (socket->state() != QAbstractSocket::ConnectedState) {
                drip->stop();
                return;
            }
            if (*sent >= body.size()) {
                drip->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid(*sent, size));
            *sent += size;
            socket->flush();
        });
        drip->start(route.dripMs);
        return;
    }
    // With a delay, 8192 bytes go out as 4096 now and 4096 later; without one the tail is empty
    // and finish() only decides about closing.
    const qsizetype first = route.tailDelayMs > 0 ? route.body.size() / 2 : route.body.size();
    socket->write(route.body.left(first));
    socket->flush();
    const QByteArray tail = route.body.mid(first);
    const bool stall = route.stall;
    const auto finish = [socket, tail, stall] {
        socket->write(tail);
        socket->flush();
        if (!stall)
            socket->disconnectFromHost();
    };
    if (route.tailDelayMs > 0)
        QTimer::singleShot(route.tailDelayMs, socket, finish);
    else
        finish();
}
