#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStringList>

class UniqueApplicationPrivate;

// The application object that keeps one instance of the program per user (or per machine). A
// later launch tells the first instance that it was started and ends its process with exit code
// 0 inside this constructor.
class UniqueApplication : public QApplication
{
    Q_OBJECT
public:
    enum InstanceOption {
        PerUser = 1,
        NotifySecondary = 4,
        KeyWithoutVersion = 8,
        KeyWithoutPath = 16,
    };
    Q_DECLARE_FLAGS(InstanceOptions, InstanceOption)

    UniqueApplication(int &argc, char **argv, bool allowSecondaries = false,
                      InstanceOptions options = PerUser, int timeoutMs = 1000,
                      const QString &keyExtra = QString());
    ~UniqueApplication() override;

    bool isPrimaryInstance() const;
    bool isSecondaryInstance() const;
    quint32 instanceNumber() const;
    qint64 primaryProcessId() const;
    QString primaryUserName() const;
    QString currentUserName() const;
    QStringList keyExtras() const;
    // The name of the shared block and of the local server.
    QString instanceKey() const;
    // The name of the local server: its path in the user's private folder, or a short path to
    // the same file through this process's handle on that folder when the path is too long.
    QString serverName() const;

    bool sendToPrimary(const QByteArray &message, int timeoutMs);

    // Gives up the primary's record and its local server before the object goes, so that a copy
    // started now becomes the new primary.
    void releaseInstance();

signals:
    void instanceStarted();
    void receivedMessage(uint instanceId, QByteArray message);

private:
    friend class UniqueApplicationPrivate;
    UniqueApplicationPrivate *d = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UniqueApplication::InstanceOptions)
