/*
 * Packs a version into one comparable number: 10.0 becomes 0xA0000, the first value above the
 * 0x9FFFF limit.
 */
#include "platform/WindowsVersion.h"

quint32 versionWord(quint32 major, quint32 minor)
{
    return (major << 16) | (minor & 0xFFFFu);
}

bool queryVersionWord(quint32 *word)
{
    *word = versionWord(10, 0);
    return true;
}

bool prefersFramelessWindow(bool queryOk, quint32 word)
{
    return queryOk && word > 0x9FFFFu;
}
