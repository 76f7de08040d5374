#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>

#include "app/UniqueApplication.h"

class QLocalServer;
class QLocalSocket;
class QTimer;
class SharedBlockFile;

// The shared record of the primary instance; 152 bytes in the machine's byte order, read and
// written only under the shared memory's lock.
struct InstanceBlock
{
    quint8 hasPrimary;
    quint8 padding1[3];
    quint32 secondaryCount;
    qint64 primaryProcessId;
    char primaryUserName[128];
    quint16 checksum;
    quint8 padding2[6];
};
static_assert(sizeof(InstanceBlock) == 152, "the block layout is shared between processes");

// The file that holds the block in the user's private folder: the block, then when the recorded
// primary started (process ids are reused; the pair tells one process apart).
struct InstanceFile
{
    InstanceBlock block;
    qint64 primaryStartTime;
};

enum class ContactKind : quint8 {
    RefusedLaunch = 1,
    SecondaryLaunch = 2,
    MessageSender = 3,
};

enum PeerStage : quint8 {
    AwaitHelloHeader = 0,
    AwaitHelloBody = 1,
    AwaitMessageHeader = 2,
    AwaitMessageBody = 3,
};

struct PeerConnection
{
    qint64 expectedLength = 0;
    quint32 instanceNumber = 0;
    quint8 stage = AwaitHelloHeader;
};

namespace InstanceProtocol {

// Longest hello and message a peer may announce; a larger or negative length drops the peer.
constexpr qint64 MaxHelloLength = 1024;
constexpr qint64 MaxMessageLength = 1 << 20;
// Most peers held at once: each holds a file handle, and a launch needs only one for a moment. A
// connection beyond them is closed at once.
constexpr int MaxPeers = 32;

quint16 blockChecksum(const InstanceBlock &block);
void initialiseBlock(InstanceBlock *block);
// Marks the block as having no primary; the count of secondaries stays.
void clearPrimary(InstanceBlock *block);
// Stores the user name as UTF-8, cut to 127 bytes, NUL-terminated.
void storeUserName(InstanceBlock *block, const QString &name);

struct KeyParts
{
    QString applicationName;
    QString organizationName;
    QString organizationDomain;
    QStringList extras;
    QString version;  // null: not part of the key
    QString filePath; // null: not part of the key
    QString userName; // null: not part of the key
};
QString deriveKey(const KeyParts &parts);

QByteArray lengthHeader(qint64 length);
QByteArray helloBody(const QString &key, ContactKind kind, quint32 instanceNumber);
// True when the body is a well-formed hello for this key with a matching checksum.
bool parseHello(const QByteArray &body, const QString &key, quint8 *kind,
                quint32 *instanceNumber);

} // namespace InstanceProtocol

class UniqueApplicationPrivate : public QObject
{
    Q_OBJECT
public:
    explicit UniqueApplicationPrivate(UniqueApplication *owner);
    ~UniqueApplicationPrivate() override;

    void start(bool allowSecondaries, int timeoutMs);
    void release();
    bool connectToPrimary(int timeoutMs, ContactKind kind);
    bool writeConfirmedMessage(int timeoutMs, const QByteArray &message);
    InstanceBlock *block() const;
    InstanceFile *file() const;
    bool lockBlock(int timeoutMs);

    UniqueApplication *q = nullptr;
    SharedBlockFile *memory = nullptr;
    QLocalSocket *socket = nullptr;
    QLocalServer *server = nullptr;
    quint32 instanceNumber = 0;
    QString key;
    QString serverName; // the local server's name (see UniqueApplication::serverName)
    int contactTimeoutMs = 1000;
    UniqueApplication::InstanceOptions options;
    QHash<QLocalSocket *, PeerConnection> peers;
    QStringList keyExtras;
    QTimer *listenWatch = nullptr;

private slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *peer, uint instanceId);
    void slotClientConnectionClosed(QLocalSocket *peer, uint instanceId);

private:
    static bool primaryAlive(qint64 pid, qint64 startTime);
    void listen();
    void lockOrAbort(const char *message);
    [[noreturn]] void abortStart(const char *message);
    void becomePrimary();
    void startServer();
    bool writeConfirmedFrame(int timeoutMs, const QByteArray &bytes);
    void readHeader(QLocalSocket *peer, PeerStage next, qint64 limit);
    bool frameComplete(QLocalSocket *peer) const;
    void readHello(QLocalSocket *peer);
    void readyRead(QLocalSocket *peer);
    static void acknowledge(QLocalSocket *peer);
};
