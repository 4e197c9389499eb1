#pragma once
// Text that compares without regard to case, the same on both engines. On
// PostgreSQL text columns are CITEXT (lower() of the database's UTF-8 character
// type, compared in code-point order). On SQLite text columns carry the collation
// CASELESS and like() is replaced, both defined here to give the same answers:
// each character is lowered by its simple Unicode case mapping ("Æ" = "æ",
// "I" = "i", "ı" stays itself) and the lowered texts compare by code point.

#include <QString>
#include <optional>

struct sqlite3;

namespace TCaselessText {

// The collation's name in column definitions ("TEXT COLLATE CASELESS").
inline QString CollationName() { return QStringLiteral("CASELESS"); }

// <0, 0, >0 as a sorts before, with or after b.
int Compare(const char* a, int aBytes, const char* b, int bBytes);
int Compare(const QString& a, const QString& b);
// SQL LIKE ('%' any run, '_' one character; escape, when not 0, takes the next
// character literally) without regard to case.
bool Like(const QString& pattern, const QString& text, char32_t escape = 0);

// The key range [From, To) that holds every text beginning with APrefix (taken
// literally) without regard to case, in the order both engines compare caseless
// text: what an index on the column walks for a search by a beginning. None for
// an empty prefix, or when its last character has no simple successor.
struct TPrefixRange {
    QString From;
    QString To;
};
std::optional<TPrefixRange> PrefixRange(const QString& APrefix);

// Registers the collation and like() on a connection; false when SQLite refused.
bool InstallOnSQLite(sqlite3* connection);

} // namespace TCaselessText
