// The second-statement guard: any text is judged without harm, a text without a
// ";" is never refused, and a text the guard passes, followed by a ";" and a
// statement outside any quote or comment it left open, is refused.
#include "data/SqlParams.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace vendrix {

namespace {

bool Refused(const QString& AText, TStatementSyntax ASyntax)
{
    try {
        CheckSingleStatement(QStringLiteral("Fuzz"), AText, ASyntax);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace

} // namespace vendrix

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    for (const TStatementSyntax syntax : {TStatementSyntax::SQLite, TStatementSyntax::PostgreSQL, TStatementSyntax::Both}) {
        const bool refused = Refused(text, syntax);
        if (refused && !text.contains(QLatin1Char(';')))
            std::abort();
    }
    // The same text as a closed statement: with a plain one after it, refused.
    if (!text.contains(QLatin1Char('\'')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('$'))
        && !text.contains(QLatin1Char('`')) && !text.contains(QLatin1Char('[')) && !text.contains(QLatin1Char('-'))
        && !text.contains(QLatin1Char('/')))
        for (const TStatementSyntax syntax : {TStatementSyntax::SQLite, TStatementSyntax::PostgreSQL})
            if (!Refused(text + QStringLiteral("; DROP TABLE Customer"), syntax))
                std::abort();
    return 0;
}
