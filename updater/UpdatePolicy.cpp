/*
 * Checks addresses and file names by allow-list: what is not expressly permitted is refused. The
 * only state is the test switch, shared by the whole process.
 */
#include "updater/UpdatePolicy.h"

namespace {
bool s_loopbackHttp = false;
}

bool UpdatePolicy::isFetchAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // The host must be this literal text; "localhost" is refused even with the switch on.
    return s_loopbackHttp && scheme == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}

bool UpdatePolicy::isBrowserUrlAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

QString UpdatePolicy::safeFileName(const QString &name)
{
    // Both dot names consist of permitted characters, so the loop below would let them through.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                || u == '.' || u == '_' || u == '-';
        // One bad character rejects the whole name instead of being dropped: "a/b.run" gives an
        // empty result, not "ab.run".
        if (!ok)
            return {};
    }
    return name;
}

void UpdatePolicy::setLoopbackHttpAllowed(bool allowed)
{
    s_loopbackHttp = allowed;
}

bool UpdatePolicy::loopbackHttpAllowed()
{
    return s_loopbackHttp;
}
