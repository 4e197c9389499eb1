/*
 * Defines one SQL function twice, as a callback for SQLite and as a CREATE FUNCTION text for
 * PostgreSQL, and both must give the same text.
 */
#include "reservations/procedures/FullNote.h"

#include <sqlite3.h>
#include <string>

namespace vendrix {

namespace {

void FullNoteSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    std::string text;
    for (int i = 0; i < AArgc; ++i) {
        const unsigned char* page = sqlite3_value_text(AArgv[i]);
        // Skipped before the line break is added, so the pages A, empty and C give A and C on
        // adjoining lines.
        if (!page || !*page)
            continue;
        if (!text.empty())
            text += '\n';
        text += reinterpret_cast<const char*>(page);
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, which is gone once this function returns.
    sqlite3_result_text(AContext, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

const TSqlFunction& FullNoteFunction()
{
    static const TSqlFunction function{
        QStringLiteral("FullNote"), 3, &FullNoteSQLite,
        QStringLiteral("/*FullNote.Create*/CREATE OR REPLACE FUNCTION FullNote(ANote1 TEXT, ANote2 TEXT, ANote3 TEXT)"
                       " RETURNS TEXT LANGUAGE sql IMMUTABLE AS $body$ SELECT CONCAT_WS(CHR(10), NULLIF($1, ''),"
                       " NULLIF($2, ''), NULLIF($3, '')) $body$")};
    return function;
}

} // namespace vendrix
