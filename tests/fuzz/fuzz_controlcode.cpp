// Printer control codes: any text decodes without harm, and a marker "[n]" put
// before it is always the byte n.
#include "session/output/ControlCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    if (ASize < 1)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(AData + 1), qsizetype(ASize - 1));
    (void)ParseControlCode(text, 1);
    const int byte = AData[0] == 0 ? 1 : AData[0];
    const TControlCode marked = ParseControlCode(QStringLiteral("[%1]").arg(byte) + text, 1);
    if (marked.Bytes.isEmpty() || quint8(marked.Bytes.at(0)) != byte)
        std::abort();
    return 0;
}
