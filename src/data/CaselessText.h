#pragma once
// Text that compares without regard to case, the same on both engines. On
// PostgreSQL text columns are CITEXT (lower() of the database's UTF-8 character
// type, compared in code-point order). On SQLite text columns carry the collation
// CASELESS and like() is replaced, both defined here to give the same answers:
// each character is lowered by its simple Unicode case mapping ("Æ" = "æ",
// "I" = "i", "İ" = "i", "ı" stays itself, "Σ" = "σ" while the final "ς" stays
// itself) and the lowered texts compare by code point. Simple lowering is what
// PostgreSQL's lower() does under the character type C.UTF-8, which Vendrix's
// databases are created with; a database that lowers otherwise is refused.

#include <QString>
#include <optional>

struct sqlite3;

namespace vendrix {

namespace TCaselessText {

// The collation's name in column definitions ("TEXT COLLATE CASELESS").
inline QString CollationName() { return QStringLiteral("CASELESS"); }

// The text as both engines fold it: each character lowered by its simple mapping.
QString Fold(const QString& AText);

// The letters whose lowering a PostgreSQL database must share with Fold before
// Vendrix works on it: the Latin, Greek and Cyrillic capitals and small letters
// of the languages the hotels write in, with the Turkish dotted and dotless i,
// the Greek final sigma and the capital sharp s.
QString FoldProbe();

// <0, 0, >0 as a sorts before, with or after b.
int Compare(const char* AA, int ABytes, const char* AB, int ABBytes);
int Compare(const QString& AA, const QString& AB);
// SQL LIKE ('%' any run, '_' one character; escape, when not 0, takes the next
// character literally) without regard to case.
bool Like(const QString& APattern, const QString& AText, char32_t AEscape = 0);

// The key range [From, To) that holds every text beginning with APrefix (taken
// literally) under the fold, in code-point order: what an index on the column
// walks for a search by a beginning, where the database sorts text by code point
// (TDbState::TextInCodePointOrder). The upper bound is the next code point that
// folding leaves alone, so the engine's fold does not lower it below the prefix.
// None for an empty prefix. A text in the range may still not begin with APrefix:
// a LIKE narrows it.
struct TPrefixRange {
    QString From;
    QString To;
};
std::optional<TPrefixRange> PrefixRange(const QString& APrefix);

// Registers the collation and like() on a connection; false when SQLite refused.
bool InstallOnSQLite(sqlite3* AConnection);

} // namespace TCaselessText

} // namespace vendrix
