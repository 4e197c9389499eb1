#pragma once
// The collation CASELESS and like() as SQLite callbacks. Included by the
// program's own registration (after <sqlite3.h>) and by the loadable extension
// the sqlite3 shell and other tools load (after <sqlite3ext.h>, whose macros then
// route every call through the loading program's SQLite), so both register the
// same functions.

#include "data/CaselessText.h"

#include <QList>
#include <QString>

namespace vendrix {

namespace TCaselessTextRegistration {

inline int Collate(void*, int ABytes, const void* AA, int ABBytes, const void* AB)
{
    return TCaselessText::Compare(static_cast<const char*>(AA), ABytes, static_cast<const char*>(AB), ABBytes);
}

inline QString TextArg(sqlite3_value* AValue)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(AValue)), sqlite3_value_bytes(AValue));
}

// like(pattern, text [, escape]): "text LIKE pattern [ESCAPE escape]".
inline void LikeFunction(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    for (int i = 0; i < AArgc; ++i)
        if (sqlite3_value_type(AArgv[i]) == SQLITE_NULL) {
            sqlite3_result_null(AContext);
            return;
        }
    char32_t escape = 0;
    if (AArgc == 3) {
        const QList<uint> chars = TextArg(AArgv[2]).toUcs4();
        if (chars.size() != 1) {
            sqlite3_result_error(AContext, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = chars.first();
    }
    sqlite3_result_int(AContext, TCaselessText::Like(TextArg(AArgv[0]), TextArg(AArgv[1]), escape) ? 1 : 0);
}

// Registers the collation and like() on a connection; false when SQLite refused.
inline bool Install(sqlite3* AConnection)
{
    const QByteArray name = TCaselessText::CollationName().toLatin1();
    if (sqlite3_create_collation_v2(AConnection, name.constData(), SQLITE_UTF8, nullptr, Collate, nullptr) != SQLITE_OK)
        return false;
    for (const int args : {2, 3})
        if (sqlite3_create_function_v2(AConnection, "like", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       LikeFunction, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            return false;
    return true;
}

} // namespace TCaselessTextRegistration

} // namespace vendrix
