// The civil registry's line reply: any bytes give a record of fields without harm;
// a record never holds the end mark or anything after it.
#include "customers/lookup/CprLineReply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QByteArray reply(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    const QStringList fields = CprLineReplyFields(reply);
    for (const QString& field : fields)
        if (field.contains(QChar(0xBA)) || field.contains(QChar(0xF0)))
            std::abort();
    // The bytes after a mark do not change the record.
    if (!fields.isEmpty() && CprLineReplyFields(reply + "\xBA;x;y;z") != fields)
        std::abort();
    return 0;
}
