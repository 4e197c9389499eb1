// The connection settings file reader: any text parses without harm, and a value
// written on one line reads back whole.
#include "data/UserIdFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QByteArray text(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    const TUserIdFile file = TUserIdFile::Parse(text);
    (void)file.Value(QStringLiteral("Database/PassWord"));
    // One line of the input as a password: ";" "," "=" and the rest stay in it.
    QString line = QString::fromUtf8(text.left(text.indexOf('\n'))).remove(QLatin1Char('\r')).trimmed();
    if (line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"')))
        return 0;
    const TUserIdFile written = TUserIdFile::Parse("[Database]\nPassWord=" + line.toUtf8() + "\n");
    if (written.Value(QStringLiteral("Database/PassWord")) != line)
        std::abort();
    return 0;
}
