// The telephone directory's answer: any bytes read as hits or are refused without
// harm; an answer declaring a document type is always refused.
#include "customers/lookup/DirectorySearch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QByteArray reply(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    QList<TNorwegian> hits;
    QString error;
    const bool read = TDirectoryQuery::ReadReply(reply, hits, error);
    if (read && reply.toUpper().contains("<!DOCTYPE"))
        std::abort();
    if (!read && !hits.isEmpty())
        std::abort();
    return 0;
}
