// A receipt printer's job from any bill texts: between its own frame the job holds
// one printable byte per character and a line feed per line, never a command.
#include "receipts/output/EscPosText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    if (ASize < 1)
        return 0;
    const bool kick = AData[0] & 1;
    // The rest as UTF-16 code units, so that lone surrogates and C1 controls occur.
    QString text;
    for (size_t i = 1; i + 1 < ASize; i += 2)
        text += QChar(char16_t(AData[i] | (AData[i + 1] << 8)));
    const QStringList lines = text.split(QChar(u'\n'));
    const QByteArray job = EscPosJob(lines, kick);
    const QByteArray start = EscPosJobStart(kick);
    const QByteArray end = EscPosJobEnd();
    if (!job.startsWith(start) || !job.endsWith(end))
        std::abort();
    const QByteArray body = job.mid(start.size(), job.size() - start.size() - end.size());
    qsizetype feeds = 0;
    for (const char c : body) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n')
            ++feeds;
        else if (b < 0x20 || b == 0x7F)
            std::abort();
    }
    if (feeds != lines.size())
        std::abort();
    for (const QString& line : lines)
        if (EscPosText(line).size() > line.size())
            std::abort();
    return 0;
}
