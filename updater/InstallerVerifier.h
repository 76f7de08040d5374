#pragma once

#include <QString>

// Decides whether a downloaded installer may be started. On this platform the file must match
// the SHA-256 digest that the update feed publishes for it.
class InstallerVerifier
{
public:
    static bool verify(const QString &filePath, const QString &expectedSha256);
};
