// The fold both engines share and the key range of a prefix under it: a text
// that begins with the prefix once folded must lie inside the range, also where
// the character after the prefix's last one is a capital that folds below it.

#include "data/CaselessText.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(CaselessText, EachLetterFoldsByItsSimpleLowercaseMapping)
{
    // The mapping takes one letter at a time and looks at no neighbour: the capital sigma ending
    // "ΣΟΦΟΣ" becomes σ, while the ς already in "Σοφος" stays ς. ẞ becomes ß and not "ss", and İ
    // becomes a plain i with no combining dot.
    const struct {
        const char* Text;
        const char* Folded;
    } cases[] = {
        {"ØSTERGÅRD", "østergård"}, {"MÜLLER", "müller"}, {"ÆBLE", "æble"},   {"İSTANBUL", "istanbul"},
        {"IŞIK", "işik"},           {"Işık", "işık"},     {"ΣΟΦΟΣ", "σοφοσ"}, {"Σοφος", "σοφος"},
        {"STRAẞE", "straße"},       {"PEÑA", "peña"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaselessText::Fold(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Folded)) << c.Text;
    EXPECT_EQ(TCaselessText::Compare(QStringLiteral("İzmir"), QStringLiteral("izmir")), 0);
    EXPECT_NE(TCaselessText::Compare(QStringLiteral("ılgaz"), QStringLiteral("ILGAZ")), 0);
}

TEST(CaselessText, APrefixRangeHoldsEveryTextThatBeginsWithThePrefix)
{
    // '@' stands just before 'A' and U+1E9D just before ẞ, so an upper bound made by raising the
    // last character by one would end in a capital.
    const QStringList prefixes = {QStringLiteral("Øst"), QStringLiteral("a@"), QStringLiteral("x\u1E9D"),
                                  QStringLiteral("İ"), QStringLiteral("100%"), QStringLiteral("o'")};
    const QStringList texts = {QStringLiteral("ØSTERGÅRD"), QStringLiteral("østergård"), QStringLiteral("a@b"),
                               QStringLiteral("A@"),        QStringLiteral("aA"),        QStringLiteral("x\u1E9Dz"),
                               QStringLiteral("x\u1E9E"),   QStringLiteral("istanbul"),  QStringLiteral("İzmir"),
                               QStringLiteral("100% Foods"), QStringLiteral("O'Brien"),  QStringLiteral("ostby")};
    for (const QString& prefix : prefixes) {
        const std::optional<TCaselessText::TPrefixRange> range = TCaselessText::PrefixRange(prefix);
        ASSERT_TRUE(range) << prefix.toStdString();
        const QString& from = range->From;
        const QString& to = range->To;
        EXPECT_EQ(TCaselessText::Fold(to), to) << "an engine folding the bound keeps it: " << prefix.toStdString();
        for (const QString& text : texts) {
            const bool begins = TCaselessText::Fold(text).startsWith(TCaselessText::Fold(prefix));
            const bool inside = TCaselessText::Compare(text, from) >= 0 && TCaselessText::Compare(text, to) < 0;
            // One direction only is checked: a text inside the range that does not begin with the
            // prefix passes, so a caller can't take the range alone as proof.
            if (begins) {
                EXPECT_TRUE(inside) << text.toStdString() << " begins with " << prefix.toStdString();
            }
        }
    }
    EXPECT_FALSE(TCaselessText::PrefixRange(QString()));
}

} // namespace

} // namespace vendrix
