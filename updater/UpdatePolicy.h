#pragma once

#include <QString>
#include <QUrl>

// Which addresses the updater may fetch or hand to the browser, and which file names it may use.
class UpdatePolicy
{
public:
    // Feed and installer downloads: https only. Plain http to 127.0.0.1 only when the test
    // switch below is on.
    static bool isFetchAllowed(const QUrl &url);
    // Pages and downloads handed to the desktop's browser: http and https.
    static bool isBrowserUrlAllowed(const QUrl &url);
    // A file name made only of ASCII letters, digits, '.', '_' and '-', and not "." or "..";
    // empty when the name is anything else.
    static QString safeFileName(const QString &name);

    // For tests with a local plain-http server only.
    static void setLoopbackHttpAllowed(bool allowed);
    static bool loopbackHttpAllowed();
};
