/*
 * Hashes the whole file with SHA-256 and compares the result with the expected digest; a malformed
 * digest or an unreadable file fails.
 */
#include "updater/InstallerVerifier.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

bool InstallerVerifier::verify(const QString &filePath, const QString &expectedSha256)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!hex.match(expectedSha256).hasMatch())
        return false;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    // toHex gives lower-case digits, so an upper-case digest is lowered first.
    return hash.result().toHex() == expectedSha256.toLatin1().toLower();
}
