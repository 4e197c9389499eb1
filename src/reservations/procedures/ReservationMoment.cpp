/*
 * Turns a day text and a time text into one timestamp text for SQLite by copying bytes, with no
 * format string to parse. The callback cuts the day into year, month and day, puts the time behind
 * them and closes with zero seconds; a static descriptor pairs it with its SQL name and its two
 * arguments.
 */
#include "reservations/procedures/ReservationMoment.h"

#include <sqlite3.h>

#include <cstring>

namespace vendrix {

namespace {

// The bytes of AText after its first AChars characters (UTF-8), as SUBSTR
// counts them.
const char* AfterCharacters(const char* AText, int AChars)
{
    while (*AText && AChars > 0) {
        ++AText;
        while ((static_cast<unsigned char>(*AText) & 0xC0) == 0x80)
            ++AText;
        --AChars;
    }
    return AText;
}

// At most AMost bytes of AText, up to its end.
void AppendBytes(char*& AOut, const char* AText, int AMost)
{
    for (int i = 0; i < AMost && AText[i]; ++i)
        *AOut++ = AText[i];
}

void ReservationMomentSQLite(sqlite3_context* AContext, int /*AArgc*/, sqlite3_value** AArgv)
{
    const char* day = reinterpret_cast<const char*>(sqlite3_value_text(AArgv[0]));
    if (!day || !*day) {
        sqlite3_result_null(AContext);
        return;
    }
    const char* time = reinterpret_cast<const char*>(sqlite3_value_text(AArgv[1]));
    if (!time || !*time)
        time = "00:00";
    const size_t timeBytes = std::strlen(time);
    // "yyyy-mm-dd " and ":00" around the time.
    char fixed[64];
    // The 15 spare bytes are 11 for the day part with its separators, 3 for ":00" and one left
    // over, so a time of up to 49 bytes stays on the stack.
    char* text = timeBytes + 15 <= sizeof(fixed) ? fixed : static_cast<char*>(sqlite3_malloc64(timeBytes + 15));
    if (!text) {
        sqlite3_result_error_nomem(AContext);
        return;
    }
    char* out = text;
    AppendBytes(out, day, 4);
    *out++ = '-';
    AppendBytes(out, AfterCharacters(day, 4), 2);
    *out++ = '-';
    AppendBytes(out, AfterCharacters(day, 6), 2);
    *out++ = ' ';
    std::memcpy(out, time, timeBytes);
    out += timeBytes;
    std::memcpy(out, ":00", 3);
    out += 3;
    // The stack buffer ends with this call, so SQLite must copy it; an allocated one passes to
    // SQLite, which releases it with sqlite3_free.
    sqlite3_result_text(AContext, text, int(out - text), text == fixed ? SQLITE_TRANSIENT : sqlite3_free);
}

} // namespace

const TSqlFunction& ReservationMomentFunction()
{
    static const TSqlFunction function{QStringLiteral("ReservationMoment"), 2, &ReservationMomentSQLite, QString()};
    return function;
}

} // namespace vendrix
