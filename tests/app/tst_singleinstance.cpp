/*
 * Tests the single-instance guard from two sides. In the first half this process is itself the
 * primary, and a Peer speaks the framed protocol to it over a raw local socket: a length header,
 * its acknowledgement, the body, its acknowledgement, first for the hello and then for a message.
 * Server and peer share one thread there, so waits must keep the event loop running. In the second
 * half the built program is launched as child processes, which are judged by their exit and by
 * whether their socket accepts a connection. Those tests rely on the key and socket path from
 * initTestCase, and on killAll between them.
 */
#include <QtTest>

#include <csignal>
#include <memory>

#include <QDataStream>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "app/UniqueApplication.h"
#include "app/UniqueApplicationPrivate.h"
#include "platform/PrivateFolder.h"
#include "platform/UserAccount.h"

using namespace InstanceProtocol;

namespace {

// The cast is unchecked: the test program must have created a UniqueApplication as its application
// object before these tests run.
UniqueApplication *application()
{
    return static_cast<UniqueApplication *>(QCoreApplication::instance());
}

// A raw peer of this process's own primary instance.
struct Peer
{
    QLocalSocket socket;

    bool open()
    {
        socket.connectToServer(application()->serverName());
        // qWaitFor processes events while it waits. A blocking wait on the socket would also hold
        // up the server, which lives in this thread.
        return QTest::qWaitFor([this] { return socket.state() == QLocalSocket::ConnectedState; },
                               2000);
    }
    // Sends bytes and waits for the one-byte acknowledgement.
    bool sendFrame(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
        // The wait ends on an answer or on a lost connection, so a refusal does not cost the full
        // two seconds. A time-out, a close without a byte and a byte other than a newline all give
        // false. One byte is read per call, so a frame must be acknowledged before the next is
        // sent.
        if (!QTest::qWaitFor([this] { return socket.bytesAvailable() > 0
                                             || socket.state() != QLocalSocket::ConnectedState; },
                             2000))
            return false;
        char ack = 0;
        return socket.getChar(&ack) && ack == '\n';
    }
    // The hello of a peer that means to send messages.
    bool greet()
    {
        // Header and body are acknowledged separately. If the header is refused, the body is not
        // sent.
        const QByteArray hello =
            helloBody(application()->instanceKey(), ContactKind::MessageSender, 0);
        return sendFrame(lengthHeader(hello.size())) && sendFrame(hello);
    }
    bool closedByPeer()
    {
        return QTest::qWaitFor(
            [this] { return socket.state() == QLocalSocket::UnconnectedState; }, 2000);
    }
};

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void blockLayoutAndChecksum();
    void longUserNameIsCut();
    void keyDerivation_data();
    void keyDerivation();
    void thisProcessIsThePrimary();

    void helloAndMessage();
    void badHelloIsRefused_data();
    void badHelloIsRefused();
    void oversizedLengthDropsThePeer_data();
    void oversizedLengthDropsThePeer();
    void messageWaitingAtCloseIsDelivered();
    void peerIsClosedAfterItsMessage();
    void peersBeyondTheCapAreClosed();

    void secondLaunchExits();
    void unansweringPrimaryTimesOut();
    void takeOverAfterCrash();
    void simultaneousLaunches();
    void otherUserCannotSquat_data();
    void otherUserCannotSquat();
    void longPrivateFolder_data();
    void longPrivateFolder();
    void idlePeerIsDropped();

private:
    QProcess *launch(const QProcessEnvironment &extra = QProcessEnvironment());
    bool waitForPrimary(int timeoutMs, const QString &socket = QString());
    void killAll();

    // Set once in initTestCase. programSocket fits launches that keep this process's runtime
    // folder; a test that moves the folder passes its own socket path to waitForPrimary.
    QString program;
    QString programKey;
    QString programSocket;
    // One home for the launched programs, so that they do not touch the settings of the user who
    // runs the tests.
    QTemporaryDir home;
    // launch() adds to this list, and killAll() ends and deletes what is in it. A test that fails
    // midway leaves its children here.
    QList<QProcess *> processes;
};

void tst_SingleInstance::initTestCase()
{
    // Without VG_BUILD_DIR the path becomes "/app/vandrelgif" and the check below fails. Qt Test
    // then skips the test functions, so none runs without a program to launch.
    program = qEnvironmentVariable("VG_BUILD_DIR") + QStringLiteral("/app/vandrelgif");
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));
    // The program's key as it derives it before naming itself.
    KeyParts parts;
    // These parts must equal those the program uses. If one differs, deriveKey gives another key,
    // and the probes would wait at a socket on which nobody listens.
    parts.applicationName = QStringLiteral("vandrelgif");
    parts.version = QStringLiteral(VG_VERSION);
    parts.filePath = QFileInfo(program).canonicalFilePath();
    parts.userName = currentUserName();
    programKey = deriveKey(parts);
    programSocket = privateSocketPath(privateRuntimeFolder(), programKey + QStringLiteral(".socket"));
}

void tst_SingleInstance::cleanupTestCase()
{
    // Ends children that a failed test left running, before their record is removed.
    killAll();
    // A killed primary leaves its record behind.
    QFile::remove(privateRuntimeFolder() + QLatin1Char('/') + programKey + QStringLiteral(".block"));
}

void tst_SingleInstance::blockLayoutAndChecksum()
{
    // Separate launches read the same block from a file, so the fields must stay at these offsets.
    // The name takes the 128 bytes from 16 to 143, which puts the checksum at 144.
    QCOMPARE(sizeof(InstanceBlock), size_t(152));
    QCOMPARE(offsetof(InstanceBlock, secondaryCount), size_t(4));
    QCOMPARE(offsetof(InstanceBlock, primaryProcessId), size_t(8));
    QCOMPARE(offsetof(InstanceBlock, primaryUserName), size_t(16));
    QCOMPARE(offsetof(InstanceBlock, checksum), size_t(144));

    InstanceBlock block;
    // Filled with a pattern first, so that a field which initialiseBlock forgets does not pass by
    // being zero already.
    std::memset(&block, 0x5A, sizeof(block));
    initialiseBlock(&block);
    QCOMPARE(block.hasPrimary, quint8(0));
    QCOMPARE(block.secondaryCount, decltype(block.secondaryCount)(0));
    QCOMPARE(block.primaryProcessId, qint64(-1));
    QCOMPARE(block.primaryUserName[0], '\0');
    QCOMPARE(block.checksum, blockChecksum(block));
    // Clearing the primary keeps the count of secondaries.
    block.hasPrimary = 1;
    block.secondaryCount = 3;
    block.primaryProcessId = 77;
    storeUserName(&block, QStringLiteral("anna"));
    clearPrimary(&block);
    QCOMPARE(block.hasPrimary, quint8(0));
    QCOMPARE(block.secondaryCount, decltype(block.secondaryCount)(3));
    QCOMPARE(block.primaryProcessId, qint64(-1));
    QCOMPARE(block.primaryUserName[0], '\0');
    QCOMPARE(block.checksum, blockChecksum(block));
    // The padding is covered by the checksum too.
    block.padding1[1] ^= 1;
    QVERIFY(block.checksum != blockChecksum(block));
    // ISO 3309 (X.25) check value of "123456789".
    QCOMPARE(qChecksum(QByteArrayView("123456789"), Qt::ChecksumIso3309), quint16(0x906E));
}

void tst_SingleInstance::longUserNameIsCut()
{
    InstanceBlock block;
    initialiseBlock(&block);
    // Of the 200 characters 127 are kept, since the last of the 128 bytes holds the terminating
    // zero. Without it, reading the name would run on into the checksum.
    storeUserName(&block, QString(200, QLatin1Char('u')));
    QCOMPARE(qstrlen(block.primaryUserName), 127u);
    // A shorter name must end with its own zero, or the rest of the longer one would show behind
    // it as "annauuu...".
    storeUserName(&block, QStringLiteral("anna"));
    QCOMPARE(QByteArray(block.primaryUserName), QByteArray("anna"));
}

void tst_SingleInstance::keyDerivation_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("same");
    // Each row differs from the reference in one part at most. The case of the path does not
    // count, while another user, path or version gives another key and so a separate primary.
    QTest::newRow("identical") << "anna" << "/opt/vg/vandrelgif" << "1.0.0" << true;
    QTest::newRow("path case") << "anna" << "/OPT/VG/vandrelgif" << "1.0.0" << true;
    QTest::newRow("other user") << "bert" << "/opt/vg/vandrelgif" << "1.0.0" << false;
    QTest::newRow("other copy") << "anna" << "/home/a/vandrelgif" << "1.0.0" << false;
    QTest::newRow("other version") << "anna" << "/opt/vg/vandrelgif" << "1.0.1" << false;
}

void tst_SingleInstance::keyDerivation()
{
    QFETCH(QString, user);
    QFETCH(QString, path);
    QFETCH(QString, version);
    QFETCH(bool, same);
    KeyParts reference;
    reference.applicationName = QStringLiteral("vandrelgif");
    reference.version = QStringLiteral("1.0.0");
    reference.filePath = QStringLiteral("/opt/vg/vandrelgif");
    reference.userName = QStringLiteral("anna");
    KeyParts other = reference;
    other.userName = user;
    other.filePath = path;
    other.version = version;
    const QString key = deriveKey(reference);
    QCOMPARE(key.size(), 44);
    // The key becomes part of file names such as key + ".socket", where a slash would point into
    // another folder.
    QVERIFY(!key.contains(QLatin1Char('/')));
    QCOMPARE(deriveKey(other) == key, same);
}

void tst_SingleInstance::thisProcessIsThePrimary()
{
    UniqueApplication *app = application();
    QVERIFY(app->isPrimaryInstance());
    QCOMPARE(app->instanceNumber(), 0u);
    QCOMPARE(app->primaryProcessId(), QCoreApplication::applicationPid());
    QCOMPARE(app->primaryUserName(), currentUserName().toUtf8().left(127));
    // The primary has nobody to send to, so the call reports failure.
    QVERIFY(!app->sendToPrimary("hello", 100));
    QCOMPARE(app->keyExtras().size(), 1);
}

void tst_SingleInstance::helloAndMessage()
{
    // The spies must exist before the exchange starts, because they record only what is emitted
    // after their construction.
    QSignalSpy started(application(), &UniqueApplication::instanceStarted);
    QSignalSpy received(application(), &UniqueApplication::receivedMessage);
    Peer peer;
    QVERIFY(peer.open());
    const QByteArray hello = helloBody(application()->instanceKey(), ContactKind::RefusedLaunch, 0);
    QCOMPARE(hello.size(), 55);
    QVERIFY(peer.sendFrame(lengthHeader(hello.size())));
    QVERIFY(peer.sendFrame(hello));
    // The acknowledgement may arrive before the signal has been emitted, so the comparison is
    // retried while events are processed.
    QTRY_COMPARE(started.size(), 1);

    QVERIFY(peer.sendFrame(lengthHeader(5)));
    QVERIFY(peer.sendFrame("hi vg"));
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().at(1).toByteArray(), QByteArray("hi vg"));
}

void tst_SingleInstance::badHelloIsRefused_data()
{
    QTest::addColumn<QByteArray>("hello");
    const QString key = application()->instanceKey();
    QByteArray badChecksum = helloBody(key, ContactKind::RefusedLaunch, 0);
    // XOR with a value other than zero is certain to change the byte.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.at(badChecksum.size() - 1) ^ 0x55);
    QTest::newRow("checksum") << badChecksum;
    // Takes whichever case differs from the real key. helloBody builds this hello itself, so it is
    // well formed and must be refused for its key alone: unlike the file path inside a key, the
    // key is compared with its case.
    QTest::newRow("key case") << helloBody(key.toLower() == key ? key.toUpper() : key.toLower(),
                                           ContactKind::RefusedLaunch, 0);
    // The length is given because the text contains zero bytes. Without it the array would end at
    // the first one and be empty.
    QTest::newRow("damaged stream") << QByteArray("\x00\x00\x10\x00zz", 6);
}

void tst_SingleInstance::badHelloIsRefused()
{
    QFETCH(QByteArray, hello);
    QSignalSpy started(application(), &UniqueApplication::instanceStarted);
    Peer peer;
    QVERIFY(peer.open());
    // The length is acceptable and is acknowledged, so the refusal that follows is due to the
    // content of the hello.
    QVERIFY(peer.sendFrame(lengthHeader(hello.size())));
    QVERIFY(!peer.sendFrame(hello)); // no acknowledgement
    QVERIFY(peer.closedByPeer());
    QCOMPARE(started.size(), 0);
}

void tst_SingleInstance::oversizedLengthDropsThePeer_data()
{
    QTest::addColumn<bool>("afterHello");
    QTest::addColumn<qint64>("length");
    // The cast comes before the shift because an int cannot be shifted by 40. The length, about a
    // million million bytes, must be refused on sight, without waiting for a body.
    QTest::newRow("hello too long") << false << (qint64(1) << 40);
    QTest::newRow("negative hello") << false << qint64(-1);
    QTest::newRow("message too long") << true << (qint64(1) << 40);
}

void tst_SingleInstance::oversizedLengthDropsThePeer()
{
    QFETCH(bool, afterHello);
    QFETCH(qint64, length);
    Peer peer;
    QVERIFY(peer.open());
    // With a hello first, the same check is reached at the stage where the server expects the
    // length of a message.
    if (afterHello) {
        const QByteArray hello =
            helloBody(application()->instanceKey(), ContactKind::MessageSender, 0);
        QVERIFY(peer.sendFrame(lengthHeader(hello.size())));
        QVERIFY(peer.sendFrame(hello));
    }
    QVERIFY(!peer.sendFrame(lengthHeader(length)));
    QVERIFY(peer.closedByPeer());
}

void tst_SingleInstance::messageWaitingAtCloseIsDelivered()
{
    QSignalSpy received(application(), &UniqueApplication::receivedMessage);
    Peer peer;
    QVERIFY(peer.open());
    // The 7 is the sender's instance number, which receivedMessage reports as its first argument.
    const QByteArray hello = helloBody(application()->instanceKey(), ContactKind::MessageSender, 7);
    QVERIFY(peer.sendFrame(lengthHeader(hello.size())));
    QVERIFY(peer.sendFrame(hello));
    QVERIFY(peer.sendFrame(lengthHeader(4)));
    // Written without sendFrame, which would wait for the acknowledgement. Here the peer leaves
    // right behind its last bytes, so the server may learn of the close while the message is still
    // unread, and must read it before it drops the connection.
    peer.socket.write("last");
    peer.socket.flush();
    peer.socket.disconnectFromServer();
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().at(0).toUInt(), 7u);
    QCOMPARE(received.first().at(1).toByteArray(), QByteArray("last"));
}

void tst_SingleInstance::peerIsClosedAfterItsMessage()
{
    QSignalSpy received(application(), &UniqueApplication::receivedMessage);
    Peer peer;
    QVERIFY(peer.open());
    QVERIFY(peer.greet());
    // Greeted, the peer may still send its message ...
    QTest::qWait(200);
    QCOMPARE(peer.socket.state(), QLocalSocket::ConnectedState);
    // ... and once it is said and acknowledged, its connection ends.
    QVERIFY(peer.sendFrame(lengthHeader(3)));
    QVERIFY(peer.sendFrame("one"));
    QVERIFY(peer.closedByPeer());
    // No retry here: by the time the close arrives, the message must have been reported exactly
    // once.
    QCOMPARE(received.size(), 1);
}

void tst_SingleInstance::peersBeyondTheCapAreClosed()
{
    // Peers of earlier cases are gone once their sockets are.
    QTest::qWait(300);
    // Held by pointer because a QLocalSocket can be neither copied nor moved, which a growing
    // vector would need.
    std::vector<std::unique_ptr<Peer>> held;
    for (int i = 0; i < MaxPeers; ++i) {
        held.push_back(std::make_unique<Peer>());
        // A connection can succeed while it still waits in the system's queue. The acknowledged
        // hello proves that the server has accepted this peer and counts it towards the cap.
        QVERIFY2(held.back()->open() && held.back()->greet(), qPrintable(QString::number(i)));
    }
    // One more is closed at once, before it can say anything ...
    Peer extra;
    // The close may come so quickly that open() does not see the connected state. Both outcomes
    // are fine, as long as the connection ends.
    QVERIFY(extra.open() || extra.socket.state() == QLocalSocket::UnconnectedState);
    QVERIFY(extra.closedByPeer());
    // ... while the held ones stay, and a place given back is taken again.
    for (const auto &peer : held)
        QCOMPARE(peer->socket.state(), QLocalSocket::ConnectedState);
    held.front()->socket.disconnectFromServer();
    held.erase(held.begin());
    // Gives the server time to notice the close. A peer that came sooner could still find the
    // places full.
    QTest::qWait(200);
    Peer next;
    QVERIFY(next.open());
    QVERIFY(next.greet());
    // The places are free again for later cases.
    held.clear();
    next.socket.disconnectFromServer();
    QTest::qWait(300);
}

// Starts the program and returns without waiting, so the caller has to use waitForStarted. The
// child inherits this process's environment, including its runtime folder, but gets the test's
// home and a platform plugin that needs no display. The pointer is valid until killAll.
QProcess *tst_SingleInstance::launch(const QProcessEnvironment &extra)
{
    auto *process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Applied last, so that a test can replace even HOME. An empty value removes the variable:
    // setting XDG_RUNTIME_DIR to an empty string here makes the child run without it.
    for (const QString &name : extra.keys()) {
        if (extra.value(name).isEmpty())
            env.remove(name);
        else
            env.insert(name, extra.value(name));
    }
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, QStringList());
    processes.append(process);
    return process;
}

// Tries to connect until it succeeds or the time is up. A socket file alone proves nothing, since
// a killed process leaves it behind and connections to it are refused. A probe leaves without a
// hello, so the primary sees it as a peer that says nothing.
bool tst_SingleInstance::waitForPrimary(int timeoutMs, const QString &socket)
{
    const QString name = socket.isEmpty() ? programSocket : socket;
    return QTest::qWaitFor(
        [name] {
            QLocalSocket probe;
            probe.connectToServer(name);
            const bool up = probe.waitForConnected(100);
            probe.abort();
            return up;
        },
        timeoutMs);
}

// Ends and deletes the launched processes, so pointers from launch() must not be used afterwards.
void tst_SingleInstance::killAll()
{
    for (QProcess *process : qAsConst(processes)) {
        // A child may still be stopped if unansweringPrimaryTimesOut failed midway, so it is
        // continued first. Waiting for its end matters: while it lives it keeps its lock and
        // socket, and the next test's first launch would meet it as the primary.
        if (process->state() != QProcess::NotRunning) {
            ::kill(pid_t(process->processId()), SIGCONT);
            process->kill();
            process->waitForFinished(30000);
        }
        delete process;
    }
    processes.clear();
}

void tst_SingleInstance::secondLaunchExits()
{
    QProcess *first = launch();
    QVERIFY(first->waitForStarted());
    // The second launch must not start earlier, or the two would race to become the primary.
    QVERIFY(waitForPrimary(10000));

    QProcess *second = launch();
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    // Leaves time for the first instance to fail over the contact, so that the next check means
    // something.
    QTest::qWait(200);
    QCOMPARE(first->state(), QProcess::Running);
    killAll();
}

void tst_SingleInstance::unansweringPrimaryTimesOut()
{
    QProcess *first = launch();
    QVERIFY(first->waitForStarted());
    QVERIFY(waitForPrimary(10000));
    ::kill(pid_t(first->processId()), SIGSTOP);

    // The stopped process keeps its listening socket, so the second launch can still connect but
    // gets no answer.
    QElapsedTimer timer;
    timer.start();
    QProcess *second = launch();
    QVERIFY(second->waitForFinished(30000));
    // A live primary that does not answer is not taken over: the launch gives up and exits 0.
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    // A quicker exit would mean that the second launch left without waiting for an answer.
    QVERIFY2(timer.elapsed() >= 900, qPrintable(QString::number(timer.elapsed())));
    ::kill(pid_t(first->processId()), SIGCONT);
    killAll();
}

void tst_SingleInstance::takeOverAfterCrash()
{
    QProcess *first = launch();
    QVERIFY(first->waitForStarted());
    QVERIFY(waitForPrimary(10000));
    ::kill(pid_t(first->processId()), SIGKILL);
    // SIGKILL leaves no chance to clean up, so the block and the socket file remain, while the
    // system releases the locks of the dead process.
    QVERIFY(first->waitForFinished(30000));

    // The block still names the dead primary; the next launch takes over and stays up.
    QProcess *next = launch();
    QVERIFY(next->waitForStarted());
    // false is the good result: after two seconds the new instance is still running.
    QVERIFY(!next->waitForFinished(2000));
    QCOMPARE(next->state(), QProcess::Running);
    QVERIFY(waitForPrimary(30000));

    // A third launch shows that the new primary has put the record in order and answers as a
    // primary should.
    QProcess *refused = launch();
    QVERIFY(refused->waitForFinished(30000));
    QCOMPARE(refused->exitStatus(), QProcess::NormalExit);
    QCOMPARE(refused->exitCode(), 0);
    QCOMPARE(next->state(), QProcess::Running);
    killAll();
}

void tst_SingleInstance::simultaneousLaunches()
{
    QProcess *a = launch();
    QProcess *b = launch();
    QVERIFY(a->waitForStarted());
    QVERIFY(b->waitForStarted());
    (void)QTest::qWaitFor([&] { return a->state() == QProcess::NotRunning
                                 || b->state() == QProcess::NotRunning; },
                    8000);
    // The first exit ends the wait above. The pause lets a wrong second exit happen too, so that
    // the count is 0 then and not a premature 1. Which of the two wins is left open.
    QTest::qWait(500);
    const int running = int(a->state() == QProcess::Running) + int(b->state() == QProcess::Running);
    QCOMPARE(running, 1);
    QProcess *ended = a->state() == QProcess::Running ? b : a;
    QCOMPARE(ended->exitStatus(), QProcess::NormalExit);
    QCOMPARE(ended->exitCode(), 0);
    killAll();
}

void tst_SingleInstance::otherUserCannotSquat_data()
{
    // The home folder's length (0: the test's own short one); the guard then lives there.
    QTest::addColumn<int>("homeLength");
    QTest::newRow("short home") << 0;
    QTest::newRow("home of 80 characters") << 80;
}

void tst_SingleInstance::otherUserCannotSquat()
{
    QFETCH(int, homeLength);
    // Starting a process under another user id needs root, and the folder name ending in 0 below
    // fits a program that runs as user 0.
    if (::geteuid() != 0)
        QSKIP("a squatter under another user id needs root to start");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // The system's own interpreter: one under root's home cannot be run by the other user.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
        ? QStringLiteral("/usr/bin/python3") : QString();
    if (setpriv.isEmpty() || python.isEmpty())
        QSKIP("setpriv and python3 are needed for the squatter");

    // A shared temporary folder of this test, open to all as /tmp is.
    QTemporaryDir shared;
    // QTemporaryDir opens its folder to its owner alone. Mode 01777 lets the other user create
    // entries, and its sticky bit keeps users from removing each other's.
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    const QString folder = shared.path() + QStringLiteral("/vandrelgif-0");
    // The squatter (user 65534) takes the program's folder in the temporary folder first, puts
    // a block there that names process 1 as the primary, listens on the server's name and holds
    // the block's lock.
    const QString script = QStringLiteral(R"(
import fcntl, os, socket, sys, time
folder, key = sys.argv[1], sys.argv[2]
os.mkdir(folder, 0o777); os.chmod(folder, 0o777)
block = open(os.path.join(folder, key + '.block'), 'wb+')
block.write(b'\x01' + b'\x00' * 7 + (1).to_bytes(8, 'little') + b'\x00' * 144)
block.flush(); os.chmod(block.name, 0o666)
fcntl.flock(block, fcntl.LOCK_EX)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(os.path.join(folder, key + '.socket')); server.listen(16)
print('ready', flush=True)
time.sleep(60)
)");
    QProcess squatter;
    squatter.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), python, QStringLiteral("-c"), script,
                             folder, programKey});
    QVERIFY(squatter.waitForStarted(30000));
    // The script prints "ready" as its last step before it sleeps, so from here on the folder,
    // block, lock and socket are in place.
    QVERIFY2(squatter.waitForReadyRead(30000), squatter.readAllStandardError().constData());
    // Runs on every way out, including a failed check or a skip that returns early.
    const auto stopSquatter = qScopeGuard([&squatter] {
        squatter.kill();
        squatter.waitForFinished(30000);
    });

    QProcessEnvironment env;
    env.insert(QStringLiteral("TMPDIR"), shared.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString()); // removed: the temporary folder is used
    // The template gives a path of 13 characters. For a length of 80, a slash and 66 letters
    // follow: 13 + 1 + 66 = 80.
    QTemporaryDir longHomeBase(QStringLiteral("/tmp/vgXXXXXX"));
    QString homePath = home.path();
    if (homeLength > 0) {
        homePath = longHomeBase.path() + QLatin1Char('/')
            + QString(homeLength - int(longHomeBase.path().size()) - 1, QLatin1Char('h'));
        QVERIFY(QDir().mkdir(homePath));
        env.insert(QStringLiteral("HOME"), homePath);
    }
    QProcess *first = launch(env);
    QVERIFY(first->waitForStarted());
    // The launch comes up with its guard in a folder of its own user ...
    const QString ownFolder = homePath + QStringLiteral("/.cache/vandrelgif-runtime");
    QTRY_VERIFY_WITH_TIMEOUT(isPrivateFolder(ownFolder), 30000);
    const QString ownSocket = privateSocketPath(ownFolder, programKey + QStringLiteral(".socket"));
    // Connecting by the path in the user's own folder tells this primary from the listener in the
    // temporary folder.
    QVERIFY(waitForPrimary(30000, ownSocket));
    QCOMPARE(first->state(), QProcess::Running);
    // ... and a second launch exits 0 to that real primary.
    QProcess *second = launch(env);
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    killAll();
}

void tst_SingleInstance::longPrivateFolder_data()
{
    // With its 52-character socket name, a folder path of 54 characters is the longest that a
    // socket address holds directly.
    QTest::addColumn<int>("length");
    QTest::newRow("54 characters") << 54;
    QTest::newRow("55 characters") << 55;
    QTest::newRow("80 characters") << 80;
}

void tst_SingleInstance::longPrivateFolder()
{
    QFETCH(int, length);
    QTemporaryDir base(QStringLiteral("/tmp/vgXXXXXX"));
    QVERIFY(base.isValid());
    // Filled up to the exact length: for 54, the 13 characters of the base, a slash and 40
    // letters.
    const QString folder = base.path() + QLatin1Char('/')
        + QString(length - int(base.path().size()) - 1, QLatin1Char('r'));
    QCOMPARE(folder.size(), length);
    QVERIFY(QDir().mkdir(folder));
    // mkdir leaves the mode to the umask, while a runtime folder must be open to its owner alone.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
    const QString socketName = programKey + QStringLiteral(".socket");
    const QString socket = privateSocketPath(folder, socketName);
    QVERIFY(!socket.isEmpty());
    // Measured after encoding, because the limit counts bytes, not characters.
    QVERIFY(QFile::encodeName(socket).size() <= maxSocketPathLength());

    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    QProcess *first = launch(env);
    QVERIFY(first->waitForStarted());
    // The path was worked out in this process, yet must lead to the server that the child opened
    // on its own.
    QVERIFY(waitForPrimary(30000, socket));
    // The server lives in the private folder itself.
    QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + socketName));
    QProcess *second = launch(env);
    QVERIFY(second->waitForFinished(30000));
    // Ended by a signal, QProcess gives the signal's number as the exit code: tell the two apart.
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    killAll();
}

void tst_SingleInstance::idlePeerIsDropped()
{
    // A peer that connects and says nothing is dropped after the contact time-out.
    Peer peer;
    QVERIFY(peer.open());
    // closedByPeer() gives up after two seconds, so this wait has its own, longer limit. The
    // time-out fires in this process, which needs the event loop running meanwhile.
    QVERIFY(QTest::qWaitFor([&] { return peer.socket.state() == QLocalSocket::UnconnectedState; }, 30000));
}

// Like the other test objects it has no parent and belongs to the caller.
QObject *createSingleInstanceTest()
{
    return new tst_SingleInstance;
}

#include "tst_singleinstance.moc"
