// The session file reader: any file text and file name read without harm, and
// what was read, written again, reads back the same.
#include "FuzzFile.h"
#include "core/platform/SessionFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QByteArray text(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    const TSessionFileName name = TSessionFiles::ParseFileName(QString::fromUtf8(text.left(200)));
    (void)name;
    const TSessionInfo first = TSessionFiles::ReadFile(FuzzFile(QStringLiteral(".session"), text));
    const QByteArray rendered = TSessionFiles::Render(first);
    const TSessionInfo second = TSessionFiles::ReadFile(FuzzFile(QStringLiteral(".session"), rendered));
    if (TSessionFiles::Render(second) != rendered)
        std::abort();
    return 0;
}
