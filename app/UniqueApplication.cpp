/*
 * Lets processes with the same key agree on one primary through a checksummed block in a shared
 * file, and lets the others reach it over a local socket. The constructor derives the key and
 * calls start, which records this process as primary and opens the server, counts it as a
 * secondary, or contacts the primary and exits. On the wire a length header goes first, then its
 * frame, each answered by one byte before the sender goes on; a hello precedes the message.
 * Changes to the block belong under the file's lock, with the checksum renewed last.
 */
#include "app/UniqueApplication.h"

#include <cstdlib>
#include <cstring>

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include "app/UniqueApplicationPrivate.h"
#include "platform/PrivateFolder.h"
#include "platform/SharedBlockFile.h"
#include "platform/UserAccount.h"

namespace {

// 152 bytes of block and 8 for the start time, 160 in all.
constexpr int FileSize = int(sizeof(InstanceFile));
constexpr int InconsistentBlockTimeoutMs = 5000;
// The block is held only for a few reads and writes; a longer wait means a process of ours hangs.
constexpr int LockTimeoutMs = 3000;
// How often the primary checks that its server still listens (Qt closes it when accept fails).
constexpr int ListenCheckMs = 1000;
// The sender waits for this one byte but does not compare its value.
constexpr char Acknowledgement = '\n';

// Spreads out launches that start at the same moment.
void randomPause()
{
    // bounded(10) yields 0 to 9, so the pause is 8 to 17 ms.
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

int remaining(const QElapsedTimer &timer, int timeoutMs)
{
    // Kept at zero or above because Qt's socket waits take -1 as no limit. With 1000 ms allowed
    // and 1200 gone, the result is 0.
    return int(qMax<qint64>(0, timeoutMs - timer.elapsed()));
}

QDataStream &configure(QDataStream &stream)
{
    // A fixed version and byte order keep the frames readable between processes built with
    // different Qt releases.
    stream.setVersion(QDataStream::Qt_5_6);
    stream.setByteOrder(QDataStream::BigEndian);
    return stream;
}

} // namespace

namespace InstanceProtocol {

// Covers the 144 bytes before the checksum field: 1 + 3 + 4 + 8 + 128. Padding and name bytes
// after the NUL count too, so a change to any of them makes the stored checksum stale.
quint16 blockChecksum(const InstanceBlock &block)
{
    return qChecksum(QByteArrayView(reinterpret_cast<const char *>(&block),
                                    offsetof(InstanceBlock, checksum)),
                     Qt::ChecksumIso3309);
}

void clearPrimary(InstanceBlock *block)
{
    block->hasPrimary = 0;
    block->primaryProcessId = -1;
    block->primaryUserName[0] = '\0';
    block->checksum = blockChecksum(*block);
}

void initialiseBlock(InstanceBlock *block)
{
    // Reset first, because clearPrimary computes the checksum over the count as well.
    block->secondaryCount = 0;
    clearPrimary(block);
}

void storeUserName(InstanceBlock *block, const QString &name)
{
    // At the longest cut the NUL lands at index 127, the last of the array. The checksum is stale
    // afterwards; becomePrimary renews it.
    const QByteArray utf8 = name.toUtf8().left(127);
    std::memcpy(block->primaryUserName, utf8.constData(), size_t(utf8.size()));
    block->primaryUserName[utf8.size()] = '\0';
}

// Processes find each other only if every part added here agrees. Changing the parts or their
// order gives a new key, so such a build no longer meets running instances of the old one.
QString deriveKey(const KeyParts &parts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("UniqueApplication"));
    hash.addData(parts.applicationName.toUtf8());
    hash.addData(parts.organizationName.toUtf8());
    hash.addData(parts.organizationDomain.toUtf8());
    if (!parts.extras.isEmpty())
        hash.addData(parts.extras.join(QString()).toUtf8());
    if (!parts.version.isNull())
        hash.addData(parts.version.toUtf8());
    // Paths that differ only in letter case give the same key.
    if (!parts.filePath.isNull())
        hash.addData(parts.filePath.toLower().toUtf8());
    if (!parts.userName.isNull())
        hash.addData(parts.userName.toUtf8());
    // Base64 may contain a slash, which would break the file names start builds from the key. The
    // 32 hash bytes become 44 characters.
    return QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'),
                                                                 QLatin1Char('_'));
}

// Gives 8 bytes, the amount readHeader waits for. A length of 55 is sent as seven zero bytes and
// 0x37.
QByteArray lengthHeader(qint64 length)
{
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    configure(stream) << length;
    return header;
}

QByteArray helloBody(const QString &key, ContactKind kind, quint32 instanceNumber)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    configure(stream);
    // The stream puts a 4-byte length before the key, so a 44-character key makes a body of 4 + 44
    // + 1 + 4 + 2 = 55 bytes.
    stream << key.toLatin1();
    stream << quint8(kind);
    stream << instanceNumber;
    // Computed over the bytes written so far, before its own two are appended.
    stream << qChecksum(QByteArrayView(body), Qt::ChecksumIso3309);
    return body;
}

// The outputs are written only on success; after false they keep what the caller put in them. The
// kind is passed on unchecked, so readHello has to cope with unknown values.
bool parseHello(const QByteArray &body, const QString &key, quint8 *kind,
                quint32 *instanceNumber)
{
    QDataStream stream(body);
    configure(stream);
    QByteArray sentKey;
    quint8 sentKind = 0;
    quint32 sentNumber = 0;
    quint16 sentChecksum = 0;
    stream >> sentKey >> sentKind >> sentNumber >> sentChecksum;
    if (stream.status() != QDataStream::Ok || body.size() < 2)
        return false;
    // Leaves out the last two bytes, which hold the sent checksum itself.
    const quint16 checksum =
        qChecksum(QByteArrayView(body.constData(), body.size() - 2), Qt::ChecksumIso3309);
    // Only the text before a first NUL is compared with the key.
    const int nul = sentKey.indexOf('\0');
    const QString keyText = QString::fromLatin1(nul < 0 ? sentKey : sentKey.left(nul));
    if (keyText != key || checksum != sentChecksum)
        return false;
    *kind = sentKind;
    *instanceNumber = sentNumber;
    return true;
}

} // namespace InstanceProtocol

using namespace InstanceProtocol;

UniqueApplicationPrivate::UniqueApplicationPrivate(UniqueApplication *owner)
    : q(owner)
{
}

UniqueApplicationPrivate::~UniqueApplicationPrivate()
{
    if (socket) {
        socket->close();
        delete socket;
        socket = nullptr;
    }
    // Needs memory for the lock and the record, so memory is deleted after it.
    release();
    delete memory;
    memory = nullptr;
}

void UniqueApplicationPrivate::release()
{
    if (!memory)
        return;
    const bool locked = memory->lock(LockTimeoutMs);
    // Only a process that went through startServer has a server, so a secondary leaves the
    // primary's record alone. A repeated call finds no server and changes nothing.
    if (server) {
        delete listenWatch;
        listenWatch = nullptr;
        server->close();
        // The server owns the sockets it accepted: they are deleted with it, and their destroyed
        // handlers take them out of peers.
        delete server;
        server = nullptr;
        clearPrimary(block());
    }
    if (locked)
        memory->unlock();
}

InstanceFile *UniqueApplicationPrivate::file() const
{
    return static_cast<InstanceFile *>(memory->data());
}

InstanceBlock *UniqueApplicationPrivate::block() const
{
    return &file()->block;
}

bool UniqueApplicationPrivate::lockBlock(int timeoutMs)
{
    // Also false without memory, so the public getters return their fallback values when start ran
    // without the guard.
    return memory && memory->lock(timeoutMs);
}

void UniqueApplicationPrivate::abortStart(const char *message)
{
    // Read before the delete below, which frees memory.
    qCritical("UniqueApplication: %d %s", memory ? memory->error() : 0,
              memory ? qPrintable(memory->errorString()) : "");
    if (message)
        qCritical("%s", message);
    // std::exit does not unwind the stack, so the destructor of the UniqueApplication under
    // construction, which would delete this object again, does not run.
    delete this;
    std::exit(1);
}

void UniqueApplicationPrivate::lockOrAbort(const char *message)
{
    if (!lockBlock(LockTimeoutMs))
        abortStart(message);
}

bool UniqueApplicationPrivate::primaryAlive(qint64 pid, qint64 startTime)
{
    // The same process as recorded: running, started at the recorded time, of this user, and
    // running this program. A recycled id or a process that cannot be read is not the primary.
    return processIsRunning(pid) && processStartTime(pid) == startTime
        && processUserId(pid) == currentUserId()
        && processRunsExecutable(pid, QCoreApplication::applicationFilePath());
}

void UniqueApplicationPrivate::start(bool allowSecondaries, int timeoutMs)
{
    // Kept for slotConnectionEstablished, which gives each peer this long to say its hello.
    contactTimeoutMs = timeoutMs;
    randomPause();
    // The block and the server live where no other user can reach them.
    const QString folder = privateRuntimeFolder();
    if (folder.isEmpty()) {
        qCritical("UniqueApplication: no private folder for the instance guard; running without it");
        return;
    }
    // However long the folder's path, the server's name fits a socket address.
    serverName = privateSocketPath(folder, key + QStringLiteral(".socket"));
    // An empty result falls back to the plain path in the folder.
    if (serverName.isEmpty())
        serverName = folder + QLatin1Char('/') + key + QStringLiteral(".socket");
    memory = new SharedBlockFile;
    bool created = false;
    if (!memory->open(folder + QLatin1Char('/') + key + QStringLiteral(".block"), FileSize, &created))
        abortStart("UniqueApplication: Unable to create block.");
    // Only the process that created the file writes a fresh block; one that attaches must keep the
    // record it finds.
    if (created) {
        lockOrAbort("UniqueApplication: Unable to lock memory block after create.");
        initialiseBlock(block());
    } else {
        lockOrAbort("UniqueApplication: Unable to lock memory block after attach.");
    }

    // Measures how long the block stays inconsistent. Past 5000 ms it is initialised anew, and the
    // next pass finds a valid block without a primary.
    QElapsedTimer timer;
    timer.start();
    // Each pass begins with the lock held, and each way out of the loop gives it back.
    forever {
        InstanceBlock *b = block();
        if (b->checksum == blockChecksum(*b)) {
            if (b->hasPrimary && !allowSecondaries) {
                const qint64 primaryPid = b->primaryProcessId;
                if (primaryAlive(primaryPid, file()->primaryStartTime)) {
                    // Given back before the contact, which may use up the whole time-out while
                    // other launches need the block.
                    memory->unlock();
                    // The result is not used: this launch ends with code 0 whether or not the
                    // primary answered.
                    connectToPrimary(timeoutMs, ContactKind::RefusedLaunch);
                    delete this;
                    std::exit(0);
                }
                // The recorded primary is gone (crashed or killed): take over at once.
                clearPrimary(b);
                // The lock is still held and clearPrimary has renewed the checksum, so the next
                // pass goes straight to becomePrimary.
                continue;
            }
            if (b->hasPrimary) {
                // The count does not fall when a secondary ends or the primary changes, so numbers
                // are not reused until the block is initialised. With 2 counted so far, this
                // process becomes number 3, and the hello below carries that number.
                b->secondaryCount += 1;
                b->checksum = blockChecksum(*b);
                instanceNumber = b->secondaryCount;
                if (options.testFlag(UniqueApplication::NotifySecondary))
                    connectToPrimary(timeoutMs, ContactKind::SecondaryLaunch);
                memory->unlock();
            } else {
                becomePrimary();
                memory->unlock();
                // The server starts once the record is written and the block is free again.
                startServer();
            }
            return;
        }
        // Another process is between writes, or the block is damaged.
        if (timer.elapsed() > InconsistentBlockTimeoutMs)
            initialiseBlock(b);
        memory->unlock();
        randomPause();
        lockOrAbort("UniqueApplication: Unable to lock memory after random wait.");
    }
}

void UniqueApplicationPrivate::becomePrimary()
{
    // The caller holds the lock. The checksum follows the last change to the block, or other
    // launches would take the record for a damaged one.
    InstanceBlock *b = block();
    b->hasPrimary = 1;
    b->primaryProcessId = QCoreApplication::applicationPid();
    storeUserName(b, ::currentUserName());
    b->checksum = blockChecksum(*b);
    // Lies after the block and outside its checksum; primaryAlive compares it to tell this process
    // from a later one with the same id.
    file()->primaryStartTime = processStartTime(QCoreApplication::applicationPid());
    instanceNumber = 0;
}

void UniqueApplicationPrivate::startServer()
{
    server = new QLocalServer;
    // Socket options take effect when listening begins, so they are set before listen().
    server->setSocketOptions(options.testFlag(UniqueApplication::PerUser)
                                 ? QLocalServer::UserAccessOption
                                 : QLocalServer::WorldAccessOption);
    connect(server, &QLocalServer::newConnection, this,
            &UniqueApplicationPrivate::slotConnectionEstablished);
    listen();
    if (!server->isListening()) {
        // Nobody could reach this instance: leave the record free, so that a later launch
        // becomes a primary of its own rather than waiting for an answer that never comes.
        qCritical("UniqueApplication: Unable to listen: %s", qPrintable(server->errorString()));
        if (lockBlock(LockTimeoutMs)) {
            clearPrimary(block());
            memory->unlock();
        }
    }
    // Qt stops listening for good when accepting a connection fails (no file handles left).
    listenWatch = new QTimer(this);
    connect(listenWatch, &QTimer::timeout, this, [this] {
        if (server && !server->isListening())
            listen();
    });
    listenWatch->start(ListenCheckMs);
}

void UniqueApplicationPrivate::listen()
{
    // A primary that crashed leaves its socket file behind, and listening on that name would fail
    // while it exists.
    QLocalServer::removeServer(serverName);
    server->listen(serverName);
}

bool UniqueApplicationPrivate::connectToPrimary(int timeoutMs, ContactKind kind)
{
    QElapsedTimer timer;
    timer.start();
    if (!socket)
        socket = new QLocalSocket;
    if (socket->state() == QLocalSocket::ConnectedState) {
        // The primary ends a connection once a message is said: notice that, and connect anew.
        socket->waitForReadyRead(0);
        // Still connected: the primary already has this connection's hello and awaits a message
        // header, so no second hello is sent.
        if (socket->state() == QLocalSocket::ConnectedState)
            return true;
    }
    // A new primary frees the block before its server listens, so a first attempt can fail;
    // attempts go on until the time-out. Even a time-out of 0 gets one attempt.
    forever {
        randomPause();
        if (socket->state() != QLocalSocket::ConnectingState)
            socket->connectToServer(serverName, QIODevice::ReadWrite);
        if (socket->state() == QLocalSocket::ConnectingState && remaining(timer, timeoutMs) > 0)
            socket->waitForConnected(remaining(timer, timeoutMs));
        if (socket->state() == QLocalSocket::ConnectedState)
            break;
        if (timer.elapsed() >= timeoutMs)
            return false;
    }
    // Only a server of this user is the primary.
    if (peerUserId(socket->socketDescriptor()) != currentUserId()) {
        socket->abort();
        return false;
    }
    // The hello shares the deadline: if connecting took 300 of 1000 ms, 700 are left for it.
    return writeConfirmedMessage(remaining(timer, timeoutMs),
                                 helloBody(key, kind, instanceNumber));
}

bool UniqueApplicationPrivate::writeConfirmedMessage(int timeoutMs, const QByteArray &message)
{
    QElapsedTimer timer;
    timer.start();
    // The body goes out only after the header is acknowledged, because the primary may refuse the
    // announced length and end the connection.
    if (!writeConfirmedFrame(remaining(timer, timeoutMs), lengthHeader(message.size())))
        return false;
    return writeConfirmedFrame(remaining(timer, timeoutMs), message);
}

bool UniqueApplicationPrivate::writeConfirmedFrame(int timeoutMs, const QByteArray &bytes)
{
    socket->write(bytes);
    socket->flush();
    // waitForReadyRead waits for new data, so an acknowledgement already buffered must be noticed
    // first.
    if (socket->bytesAvailable() < 1) {
        if (timeoutMs <= 0 || !socket->waitForReadyRead(timeoutMs))
            return false;
    }
    char ack = 0;
    // Takes exactly one byte, the answer to this frame.
    socket->getChar(&ack);
    return true;
}

void UniqueApplicationPrivate::slotConnectionEstablished()
{
    QLocalSocket *peer = server->nextPendingConnection();
    if (!peer)
        return;
    // Without PerUser the server is open to other accounts, so the user check applies only with
    // it.
    if (options.testFlag(UniqueApplication::PerUser)
        && peerUserId(peer->socketDescriptor()) != currentUserId()) {
        peer->abort();
        peer->deleteLater();
        return;
    }
    if (peers.size() >= MaxPeers) {
        peer->abort();
        peer->deleteLater();
        return;
    }
    // Starts in AwaitHelloHeader. From here the entry in peers decides whether data from this
    // socket is processed.
    peers.insert(peer, PeerConnection());
    // A peer that says no hello within the contact time-out only holds a handle: drop it.
    QTimer::singleShot(qMax(contactTimeoutMs, 100), peer, [this, peer] {
        if (peers.contains(peer) && peers.value(peer).stage < AwaitMessageHeader) {
            peers.remove(peer);
            peer->abort();
        }
    });
    // Handles data still buffered when the socket closes. For a peer already removed, the number
    // reads as 0 and frameComplete rejects the data.
    connect(peer, &QLocalSocket::aboutToClose, this, [this, peer] {
        slotClientConnectionClosed(peer, peers.value(peer).instanceNumber);
    });
    connect(peer, &QLocalSocket::disconnected, peer, &QLocalSocket::deleteLater);
    // Entries are keyed by address; one left behind could be taken for a later socket at the same
    // address.
    connect(peer, &QObject::destroyed, this, [this, peer] { peers.remove(peer); });
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readyRead(peer); });
}

void UniqueApplicationPrivate::readyRead(QLocalSocket *peer)
{
    if (!peers.contains(peer))
        return;
    // The stage decides how the bytes are read. Data can arrive in pieces, so each handler returns
    // until its part is complete and is called again on the next arrival.
    switch (peers.value(peer).stage) {
    case AwaitHelloHeader:
        readHeader(peer, AwaitHelloBody, MaxHelloLength);
        break;
    case AwaitHelloBody:
        readHello(peer);
        break;
    case AwaitMessageHeader:
        readHeader(peer, AwaitMessageBody, MaxMessageLength);
        break;
    case AwaitMessageBody:
        slotDataAvailable(peer, peers.value(peer).instanceNumber);
        break;
    default:
        break;
    }
}

void UniqueApplicationPrivate::readHeader(QLocalSocket *peer, PeerStage next, qint64 limit)
{
    // The length is a qint64; reading it from fewer than 8 bytes would fail.
    if (!peers.contains(peer) || peer->bytesAvailable() < 8)
        return;
    QDataStream stream(peer);
    configure(stream);
    qint64 length = 0;
    stream >> length;
    // An announced length that no hello or message can have ends the connection.
    if (length < 0 || length > limit) {
        // Removed before the abort, so that handlers run by the closing socket find no entry and
        // process nothing. With the message limit, 1048576 is accepted and 1048577 ends here.
        peers.remove(peer);
        peer->abort();
        return;
    }
    PeerConnection &connection = peers[peer];
    connection.expectedLength = length;
    // Set before the acknowledgement, which prompts the sender to send the frame this stage
    // expects.
    connection.stage = next;
    acknowledge(peer);
    // The frame may have arrived with the header.
    if (peer->bytesAvailable() > 0)
        readyRead(peer);
}

bool UniqueApplicationPrivate::frameComplete(QLocalSocket *peer) const
{
    const auto it = peers.constFind(peer);
    // A peer no longer in the table has no complete frame, whatever it has buffered.
    return it != peers.constEnd() && peer->bytesAvailable() >= it->expectedLength;
}

void UniqueApplicationPrivate::readHello(QLocalSocket *peer)
{
    if (!frameComplete(peer))
        return;
    const QByteArray body = peer->readAll();
    quint8 kind = 0;
    quint32 number = 0;
    if (!parseHello(body, key, &kind, &number)) {
        // No acknowledgement is sent, so the sender's wait fails and connectToPrimary returns
        // false there.
        peers.remove(peer);
        peer->close();
        return;
    }
    PeerConnection &connection = peers[peer];
    // Number and stage are stored before the signal: a slot that runs an event loop could add
    // peers, and an insertion may invalidate this reference.
    connection.instanceNumber = number;
    connection.stage = AwaitMessageHeader;
    // A refused launch is announced in any case, a secondary only with NotifySecondary, and a
    // message sender not at all.
    if (kind == quint8(ContactKind::RefusedLaunch)
        || (kind == quint8(ContactKind::SecondaryLaunch)
            && options.testFlag(UniqueApplication::NotifySecondary))) {
        emit q->instanceStarted();
    }
    // Follows the signal, so directly connected slots have run before the other process is let go.
    acknowledge(peer);
}

void UniqueApplicationPrivate::slotDataAvailable(QLocalSocket *peer, uint instanceId)
{
    if (!frameComplete(peer))
        return;
    const QByteArray message = peer->readAll();
    // Emitted before the acknowledgement: when sendToPrimary returns true, directly connected
    // slots have already handled the message.
    emit q->receivedMessage(instanceId, message);
    acknowledge(peer);
    // A slot may have led to this peer's removal; writing through peers[peer] unchecked would
    // create the entry again.
    if (peers.contains(peer))
        peers[peer].stage = AwaitMessageHeader;
    // A peer that has said its message gives its place back: the connection ends once the
    // acknowledgement is out (queued, as this may run while the socket closes).
    QMetaObject::invokeMethod(peer, &QLocalSocket::disconnectFromServer, Qt::QueuedConnection);
}

void UniqueApplicationPrivate::slotClientConnectionClosed(QLocalSocket *peer, uint instanceId)
{
    // Delivers a message that arrived just before the close; fewer bytes than announced are
    // dropped by frameComplete.
    if (peer->bytesAvailable() > 0)
        slotDataAvailable(peer, instanceId);
}

void UniqueApplicationPrivate::acknowledge(QLocalSocket *peer)
{
    // This can run for a socket that has already closed, where writing would fail.
    if (peer->isOpen())
        peer->putChar(Acknowledgement);
}

UniqueApplication::UniqueApplication(int &argc, char **argv, bool allowSecondaries,
                                     InstanceOptions options, int timeoutMs,
                                     const QString &keyExtra)
    : QApplication(argc, argv)
    , d(new UniqueApplicationPrivate(this))
{
    // Options and key must be set before start, which names its files after the key and tests the
    // options.
    d->options = options;
    if (!keyExtra.isEmpty())
        d->keyExtras.append(keyExtra);

    // The names and the version are read here, so the program has to set them before it constructs
    // this object.
    KeyParts parts;
    parts.applicationName = QCoreApplication::applicationName();
    parts.organizationName = QCoreApplication::organizationName();
    parts.organizationDomain = QCoreApplication::organizationDomain();
    parts.extras = d->keyExtras;
    // By default 1.0 and 1.1 get different keys and can each have a primary; with
    // KeyWithoutVersion they share one.
    if (!options.testFlag(KeyWithoutVersion))
        parts.version = QCoreApplication::applicationVersion();
    if (!options.testFlag(KeyWithoutPath))
        parts.filePath = QCoreApplication::applicationFilePath();
    if (options.testFlag(PerUser))
        parts.userName = ::currentUserName();
    d->key = deriveKey(parts);
    // May not return: a refused launch exits with 0, a failure on the block with 1.
    d->start(allowSecondaries, timeoutMs);
}

UniqueApplication::~UniqueApplication()
{
    // Runs before the QApplication base is destroyed, so sockets and timer go while the
    // application object still exists.
    delete d;
}

bool UniqueApplication::isPrimaryInstance() const
{
    // Turns false after releaseInstance, which deletes the server.
    return d->server != nullptr;
}

bool UniqueApplication::isSecondaryInstance() const
{
    return d->server == nullptr;
}

quint32 UniqueApplication::instanceNumber() const
{
    return d->instanceNumber;
}

qint64 UniqueApplication::primaryProcessId() const
{
    // -1 stands for a failed lock as well as for a block without a primary.
    if (!d->lockBlock(LockTimeoutMs))
        return -1;
    const qint64 pid = d->block()->primaryProcessId;
    d->memory->unlock();
    return pid;
}

QString UniqueApplication::primaryUserName() const
{
    if (!d->lockBlock(LockTimeoutMs))
        return QString();
    const InstanceBlock *b = d->block();
    // Copied while the lock is held, since another process may rewrite the block once it is freed.
    // The bound stops the read at the array's end.
    const QString name = QString::fromUtf8(b->primaryUserName,
                                           int(qstrnlen(b->primaryUserName, 128)));
    d->memory->unlock();
    return name;
}

QString UniqueApplication::currentUserName() const
{
    return ::currentUserName();
}

QStringList UniqueApplication::keyExtras() const
{
    return d->keyExtras;
}

QString UniqueApplication::instanceKey() const
{
    return d->key;
}

QString UniqueApplication::serverName() const
{
    return d->serverName;
}

bool UniqueApplication::sendToPrimary(const QByteArray &message, int timeoutMs)
{
    if (isPrimaryInstance())
        return false;
    QElapsedTimer timer;
    timer.start();
    // Says the hello first unless a connection is still open; whatever time this takes is deducted
    // from the message's share below.
    if (!d->connectToPrimary(timeoutMs, ContactKind::MessageSender))
        return false;
    return d->writeConfirmedMessage(remaining(timer, timeoutMs), message);
}

void UniqueApplication::releaseInstance()
{
    d->release();
}
