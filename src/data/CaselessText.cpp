#include "data/CaselessText.h"

#include <QChar>
#include <QList>
#include <sqlite3.h>
#include <vector>

namespace {

// The next code point of UTF-8 text, lowered; advances at. Bytes that are no
// valid UTF-8 stand for themselves.
char32_t NextLowered(const unsigned char* text, int bytes, int& at)
{
    const unsigned char lead = text[at++];
    if (lead < 0x80)
        return (lead >= 'A' && lead <= 'Z') ? char32_t(lead + 32) : char32_t(lead);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = lead & (0x3F >> extra);
    if (extra == 0 || at + extra > bytes)
        return lead;
    for (; extra > 0; --extra)
        cp = (cp << 6) | (text[at++] & 0x3F);
    return QChar::toLower(cp);
}

std::vector<char32_t> Lowered(const QString& text)
{
    std::vector<char32_t> result;
    result.reserve(static_cast<size_t>(text.size()));
    for (const char32_t cp : text.toUcs4())
        result.push_back(QChar::toLower(cp));
    return result;
}

int Collate(void*, int aBytes, const void* a, int bBytes, const void* b)
{
    return TCaselessText::Compare(static_cast<const char*>(a), aBytes, static_cast<const char*>(b), bBytes);
}

QString TextArg(sqlite3_value* value)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// like(pattern, text [, escape]): "text LIKE pattern [ESCAPE escape]".
void LikeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    char32_t escape = 0;
    if (argc == 3) {
        const QList<uint> chars = TextArg(argv[2]).toUcs4();
        if (chars.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = chars.first();
    }
    sqlite3_result_int(context, TCaselessText::Like(TextArg(argv[0]), TextArg(argv[1]), escape) ? 1 : 0);
}

} // namespace

namespace TCaselessText {

int Compare(const char* a, int aBytes, const char* b, int bBytes)
{
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    int i = 0;
    int j = 0;
    while (i < aBytes && j < bBytes) {
        const char32_t ca = NextLowered(ua, aBytes, i);
        const char32_t cb = NextLowered(ub, bBytes, j);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i < aBytes)
        return 1;
    return j < bBytes ? -1 : 0;
}

int Compare(const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return Compare(ua.constData(), static_cast<int>(ua.size()), ub.constData(), static_cast<int>(ub.size()));
}

bool Like(const QString& pattern, const QString& text, char32_t escape)
{
    // Pattern items: a lowered character, or '%' / '_' as wildcards.
    struct Item {
        char32_t ch;
        enum { Literal, Any, One } kind;
    };
    std::vector<Item> items;
    const std::vector<char32_t> p = Lowered(pattern);
    for (size_t k = 0; k < p.size(); ++k) {
        if (escape && p[k] == QChar::toLower(escape) && k + 1 < p.size())
            items.push_back({p[++k], Item::Literal});
        else if (p[k] == U'%')
            items.push_back({0, Item::Any});
        else if (p[k] == U'_')
            items.push_back({0, Item::One});
        else
            items.push_back({p[k], Item::Literal});
    }
    const std::vector<char32_t> t = Lowered(text);
    // Greedy matching that backs up to the last '%'.
    size_t pi = 0, ti = 0, starItem = SIZE_MAX, starText = 0;
    while (ti < t.size()) {
        if (pi < items.size() && items[pi].kind == Item::Any) {
            starItem = pi++;
            starText = ti;
        } else if (pi < items.size()
                   && (items[pi].kind == Item::One || (items[pi].kind == Item::Literal && items[pi].ch == t[ti]))) {
            ++pi;
            ++ti;
        } else if (starItem != SIZE_MAX) {
            pi = starItem + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < items.size() && items[pi].kind == Item::Any)
        ++pi;
    return pi == items.size();
}

bool InstallOnSQLite(sqlite3* connection)
{
    const QByteArray name = CollationName().toLatin1();
    if (sqlite3_create_collation_v2(connection, name.constData(), SQLITE_UTF8, nullptr, Collate, nullptr) != SQLITE_OK)
        return false;
    for (const int args : {2, 3})
        if (sqlite3_create_function_v2(connection, "like", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       LikeFunction, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            return false;
    return true;
}

std::optional<TPrefixRange> PrefixRange(const QString& APrefix)
{
    if (APrefix.isEmpty())
        return std::nullopt;
    const QString from = APrefix.toLower();
    const QChar last = from.back();
    if (last.unicode() >= 0xD7FF)
        return std::nullopt;
    QString to = from;
    to.back() = QChar(static_cast<char16_t>(last.unicode() + 1));
    return TPrefixRange{from, to};
}

} // namespace TCaselessText
