/*
 * Goes through a text character by character to decide whether it can be joined to a folder's
 * path.
 */
#include "platform/files/FileNames.h"

bool isPlainFileNameComponent(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u < 0x20 || (u >= 0x7f && u <= 0x9f))
            return false;
    }
    return true;
}
