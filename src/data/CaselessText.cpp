#include "data/CaselessText.h"

#include <QChar>
#include <QList>
#include <vector>

namespace vendrix {

namespace {

// A letter lowered by its simple Unicode mapping. QChar leaves the capital
// dotted I alone (its full mapping is two characters); its simple mapping is
// "i", which PostgreSQL's lower() under C.UTF-8 gives too.
char32_t LowerLetter(char32_t ACp)
{
    return ACp == 0x0130 ? U'i' : QChar::toLower(ACp);
}

// The next code point of UTF-8 text, lowered; advances at. Bytes that are no
// valid UTF-8 stand for themselves.
char32_t NextLowered(const unsigned char* AText, int ABytes, int& AAt)
{
    const unsigned char lead = AText[AAt++];
    if (lead < 0x80)
        return (lead >= 'A' && lead <= 'Z') ? char32_t(lead + 32) : char32_t(lead);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = lead & (0x3F >> extra);
    if (extra == 0 || AAt + extra > ABytes)
        return lead;
    for (; extra > 0; --extra)
        cp = (cp << 6) | (AText[AAt++] & 0x3F);
    return LowerLetter(cp);
}

std::vector<char32_t> Lowered(const QString& AText)
{
    std::vector<char32_t> result;
    result.reserve(static_cast<size_t>(AText.size()));
    for (const char32_t cp : AText.toUcs4())
        result.push_back(LowerLetter(cp));
    return result;
}

} // namespace

namespace TCaselessText {

int Compare(const char* AA, int ABytes, const char* AB, int ABBytes)
{
    const auto* ua = reinterpret_cast<const unsigned char*>(AA);
    const auto* ub = reinterpret_cast<const unsigned char*>(AB);
    int i = 0;
    int j = 0;
    while (i < ABytes && j < ABBytes) {
        const char32_t ca = NextLowered(ua, ABytes, i);
        const char32_t cb = NextLowered(ub, ABBytes, j);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i < ABytes)
        return 1;
    return j < ABBytes ? -1 : 0;
}

QString Fold(const QString& AText)
{
    QString folded;
    folded.reserve(AText.size());
    for (const char32_t cp : AText.toUcs4())
        folded.append(QChar::fromUcs4(LowerLetter(cp)));
    return folded;
}

QString FoldProbe()
{
    static const QString probe = [] {
        QString letters;
        const auto add = [&](char32_t first, char32_t last) {
            for (char32_t cp = first; cp <= last; ++cp)
                if (QChar::isLetter(cp))
                    letters.append(QChar::fromUcs4(cp));
        };
        add(U'A', U'Z');
        add(U'a', U'z');
        add(0x00C0, 0x017F); // Latin-1 letters and Latin Extended-A
        add(0x0386, 0x03CE); // Greek
        add(0x0400, 0x045F); // Cyrillic
        add(0x1E9E, 0x1E9E); // capital sharp s
        return letters;
    }();
    return probe;
}

// The key range [from, to) of texts beginning with prefix under the fold; false for an empty prefix.
static bool PrefixBounds(const QString& APrefix, QString& AFrom, QString& ATo)
{
    AFrom = Fold(APrefix);
    QList<uint> chars = AFrom.toUcs4();
    if (chars.isEmpty())
        return false;
    // The next code point that folding leaves alone, so that the bound is not
    // lowered below the prefix again when the engine folds it.
    char32_t next = chars.back() + 1;
    while (next <= 0x10FFFF && ((next >= 0xD800 && next <= 0xDFFF) || LowerLetter(next) != next))
        ++next;
    if (next > 0x10FFFF)
        return false;
    chars.back() = next;
    ATo = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
    return true;
}

int Compare(const QString& AA, const QString& AB)
{
    const QByteArray ua = AA.toUtf8();
    const QByteArray ub = AB.toUtf8();
    return Compare(ua.constData(), static_cast<int>(ua.size()), ub.constData(), static_cast<int>(ub.size()));
}

bool Like(const QString& APattern, const QString& AText, char32_t AEscape)
{
    // Pattern items: a lowered character, or '%' / '_' as wildcards.
    struct Item {
        char32_t ch;
        enum { Literal, Any, One } kind;
    };
    std::vector<Item> items;
    const std::vector<char32_t> p = Lowered(APattern);
    for (size_t k = 0; k < p.size(); ++k) {
        if (AEscape && p[k] == LowerLetter(AEscape) && k + 1 < p.size())
            items.push_back({p[++k], Item::Literal});
        else if (p[k] == U'%')
            items.push_back({0, Item::Any});
        else if (p[k] == U'_')
            items.push_back({0, Item::One});
        else
            items.push_back({p[k], Item::Literal});
    }
    const std::vector<char32_t> t = Lowered(AText);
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

std::optional<TPrefixRange> PrefixRange(const QString& APrefix)
{
    TPrefixRange range;
    if (!PrefixBounds(APrefix, range.From, range.To))
        return std::nullopt;
    return range;
}

} // namespace TCaselessText

} // namespace vendrix
