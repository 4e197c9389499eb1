// The cipher key file reader: any file text reads without harm, and a key written
// on its own line reads back whole.
#include "FuzzFile.h"
#include "core/TextCipher.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QByteArray text(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    try {
        (void)TCipherKeys::LoadEntries(FuzzFile(QStringLiteral("-keys.ini"), text));
        (void)TCipherKeys::Load(FuzzFile(QStringLiteral("-keys.ini"), text));
    } catch (const std::exception&) {
        // An unreadable file is an answer.
    }
    // One line of the input as the current key: taken literally.
    const QString key = QString::fromUtf8(text.left(text.indexOf('\n'))).remove(QLatin1Char('\r')).trimmed();
    if (key.isEmpty() || key.contains(QChar(0xFFFD)) || key.contains(QChar(0)))
        return 0;
    const TCipherKeys keys = TCipherKeys::Load(FuzzFile(QStringLiteral("-keys.ini"), "CurrentKey=" + key.toUtf8() + "\n"));
    if (keys.Current != key)
        std::abort();
    return 0;
}
