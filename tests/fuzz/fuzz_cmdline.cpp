// The command line: named arguments "/Name:Value" are read, and everything else is
// told apart, whatever the arguments hold. The input is the arguments separated by
// NUL characters, as the kernel hands them over.
#include "core/CmdParamList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    QStringList arguments{QStringLiteral("vendrix")};
    for (const QByteArray& part : QByteArray(reinterpret_cast<const char*>(AData), qsizetype(ASize)).split('\0'))
        arguments << QString::fromLocal8Bit(part);
    TCmdParamList list;
    list.Init(arguments);
    for (int i = 0; i < list.Count(); ++i)
        (void)list.Values(list.Names(i));
    (void)list.AsFileString();
    const QString foreign = TCmdParamList::FirstForeignArgument(arguments.mid(1));
    // An argument called foreign is never one the list took as named.
    if (!foreign.isEmpty() && foreign.startsWith(QLatin1Char('/')) && foreign.size() > 1) {
        const QString name = foreign.mid(1).section(QLatin1Char(':'), 0, 0);
        bool plain = !name.isEmpty();
        for (const QChar c : name)
            plain = plain && (c.isLetterOrNumber() || c == QLatin1Char('_'));
        if (plain)
            std::abort();
    }
    return 0;
}
