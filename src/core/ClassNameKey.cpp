/*
 * Strips one leading namespace prefix from a class name; other names pass unchanged and a null
 * pointer gives an empty string.
 */
#include "core/ClassNameKey.h"

#include <QMetaObject>
#include <cstring>

namespace vendrix {

QString ClassNameKey(const QMetaObject* AMeta)
{
    return AMeta ? ClassNameKey(AMeta->className()) : QString();
}

QString ClassNameKey(const char* AQualifiedName)
{
    static constexpr char own[] = "vendrix::";
    if (!AQualifiedName)
        return QString();
    // sizeof counts the closing zero, so 9 characters are compared and skipped.
    if (std::strncmp(AQualifiedName, own, sizeof own - 1) == 0)
        return QString::fromLatin1(AQualifiedName + sizeof own - 1);
    return QString::fromLatin1(AQualifiedName);
}

} // namespace vendrix
