// The tag templates of text messages: the catalogue, the parser with its blank and
// broken tags over a resolver answering from a table, the result list's counts,
// and the length counter by the GSM 03.38 and UCS-2 part sizes.

#include "messaging/SMSCL.h"
#include "messaging/SMSTags.h"

#include <QMap>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Answers each tag from a table by its code; a tag the table lacks is blank.
class TTableResolver : public TCustomSMSTagResolver {
public:
    TTableResolver(const TCustomSMSTags& ATags, QMap<QString, QString> AValues)
        : TCustomSMSTagResolver(ATags), FValues(std::move(AValues))
    {
    }

protected:
    // The lookup uses the code as the catalogue spells it, not as the template does, so "[gfn]"
    // still finds the entry GFN. QMap::value gives an empty text for a missing key, and that is
    // what the parser marks as blank.
    QString TagValue(const TSMSTagItem& AItem) override { return FValues.value(AItem.Tag); }

private:
    QMap<QString, QString> FValues;
};

} // namespace

// The order of the codes is part of what is checked: a tag's id is its place in the catalogue, so
// putting one in the middle would shift the ids after it.
TEST(SmsTags, TheCatalogueHoldsTheFortyFourTagsByTheirIds)
{
    const TMultiPurposeSMSTags tags;
    const char* codes[] = {"REF", "ARN",  "GFN", "GLN", "GE",  "IS",  "HN",  "RN",  "AD",  "AT",  "DD",
                           "DT",  "CN",   "AYN", "ATN", "LFN", "LLN", "CC",  "ADU", "CH1", "CH2", "TP",
                           "COL", "L4PD", "KPC", "CIL", "CPL", "RNA", "RDE", "RCO", "BNO", "LNP", "HAD",
                           "HDD", "HAT",  "HDT", "CCP", "HTP", "RCL", "TAD", "TDD", "TAT", "TDT", "PRD"};
    // The loop below runs to a fixed 44, so a shorter catalogue has to stop the test here.
    ASSERT_EQ(tags.Count(), 44);
    for (int i = 0; i < 44; ++i) {
        EXPECT_EQ(tags.Items(i).Tag.toStdString(), codes[i]) << i;
        EXPECT_EQ(tags.Items(i).UniqueID, i);
        EXPECT_FALSE(tags.Items(i).Description.isEmpty()) << codes[i];
    }
    EXPECT_EQ(tags.Items(2).Description.toStdString(), "Guest First Name");
    const TTableResolver resolver(tags, {});
    // Found by a lower-case code. The ASSERT guards the pointer that the next line follows.
    ASSERT_NE(resolver.FindTag(QStringLiteral("gfn")), nullptr);
    EXPECT_EQ(resolver.FindTag(QStringLiteral("gfn"))->UniqueID, 2);
    EXPECT_EQ(resolver.FindTag(43)->Tag.toStdString(), "PRD");
    // One past the last id, 43: the answer is null, as for an unknown code.
    EXPECT_EQ(resolver.FindTag(44), nullptr);
    EXPECT_EQ(resolver.FindTag(QStringLiteral("XYZ")), nullptr);
}

// Blank and broken are separate marks. An unknown code such as [XYZ] or an empty [] is only blank
// and raises nothing even with RaiseError set. A tag that is not closed, or is cut by a line feed
// or a second bracket, is broken.
TEST(SmsTags, TheParserPutsTheValuesInAndMarksBlankAndBrokenTags)
{
    const TMultiPurposeSMSTags tags;
    struct Case {
        const char* Template;
        bool RaiseError;
        const char* Text;
        bool Blank;
        bool Broken;
    };
    // In "Room [RN\n] ok" the cut tag gives no value, so the spaces on both sides of it meet in
    // "Room  ok". In "A [[RN] B" the second bracket starts the tag anew and 101 is still put in.
    const Case cases[] = {
        {"Dear [GFN], your room [RN] is ready", true, "Dear Anna, your room 101 is ready", false, false},
        {"[gfn] [Rn]", true, "Anna 101", false, false}, // letter case of codes is ignored
        {"Total [XYZ]", true, "Total ", true, false},   // no such tag
        {"Mail [GE]", true, "Mail ", true, false},      // a guest without a mail address
        {"Room [RN", false, "Room ", false, true},
        {"Room [RN\n] ok", false, "Room  ok", true, true}, // the search goes on past the line feed
        {"A [[RN] B", false, "A 101 B", false, true},
        {"", true, "", false, false},
        {"No tags at all.", true, "No tags at all.", false, false},
        {"[]", true, "", true, false},
    };
    for (const Case& c : cases) {
        // Resolver, list and item are new for each case, so the marks of one template cannot show
        // up in the next.
        TTableResolver resolver(
            tags, {{QStringLiteral("GFN"), QStringLiteral("Anna")}, {QStringLiteral("RN"), QStringLiteral("101")}});
        // Off for the broken templates, which would otherwise leave Parse by an exception and give
        // no text to compare.
        resolver.RaiseError = c.RaiseError;
        TCustomSMSTagResolverResults results;
        TCustomSMSTagResolverResultItem& item = results.Add();
        EXPECT_EQ(resolver.Parse(QString::fromUtf8(c.Template), &item).toStdString(), c.Text) << c.Template;
        // Parse hands the text back and also stores it on the item; both have to agree.
        EXPECT_EQ(item.Text.toStdString(), c.Text) << c.Template;
        EXPECT_EQ(item.States.Contains(strisBlankTag), c.Blank) << c.Template;
        EXPECT_EQ(item.States.Contains(strisParseError), c.Broken) << c.Template;
    }
}

TEST(SmsTags, ABrokenTagRaisesWhileRaiseErrorIsSet)
{
    const TMultiPurposeSMSTags tags;
    TTableResolver resolver(tags, {{QStringLiteral("RN"), QStringLiteral("101")}});
    TCustomSMSTagResolverResults results;
    TCustomSMSTagResolverResultItem& item = results.Add();
    // Three ways to break a tag: the text ends inside it, a carriage return cuts it, or a second
    // bracket opens within it.
    for (const char* text : {"Room [RN", "Room [RN\r]", "Room [R[N]"}) {
        try {
            resolver.Parse(QString::fromUtf8(text), &item);
            ADD_FAILURE() << text << " raised nothing";
        } catch (const ESMSTagResolverError& e) {
            EXPECT_EQ(e.Message().toStdString(), "<Invalid tag>") << text;
        }
    }
    // The mark is on the item although Parse ended by an exception, so a caller that catches it
    // can still tell what happened.
    EXPECT_TRUE(item.States.Contains(strisParseError));
}

TEST(SmsTags, TheResultListCountsItemsNotTags)
{
    TCustomSMSTagResolverResults results;
    // A list without items has no faults and counts as all OK.
    EXPECT_TRUE(results.HasAllOK());
    TCustomSMSTagResolverResultItem& first = results.Add(1234, 2, QStringLiteral("+45"), QStringLiteral("12 34 56 78"),
                                                         QStringLiteral("a"), {});
    // Spaces are taken out of the number when the item is added.
    EXPECT_EQ(first.PhoneNumber.toStdString(), "12345678");
    EXPECT_EQ(first.ReferenceNumber, 1234);
    EXPECT_TRUE(results.HasAllOK());
    results.Add(QStringLiteral("+45"), QStringLiteral("1"), QStringLiteral("b"),
                TSMSTagResolverItemStates{strisBlankTag, strisParseError});
    results.Add(QStringLiteral("+45"), QStringLiteral("2"), QStringLiteral("c"),
                TSMSTagResolverItemStates{strisBlankTag});
    EXPECT_FALSE(results.HasAllOK());
    // The second item has both marks and counts once under each, so blank is 2 and broken 1 over
    // three items.
    EXPECT_EQ(results.CountBlankTag(), 2);
    EXPECT_EQ(results.CountParseError(), 1);
    EXPECT_EQ(results.CountSendError(), 0);
    // The mark is set on the stored item itself, and the next count sees it, going from 0 to 1.
    results.Items(0).States.Include(strisSendError);
    EXPECT_EQ(results.CountSendError(), 1);
    results.Clear();
    EXPECT_EQ(results.Count(), 0);
    EXPECT_TRUE(results.HasAllOK());
}

// The wanted text is the places left in the last part, a slash, and the number of parts. A text of
// several parts has less room in each: 161 letters need two parts of 153, and 306 less 161 leaves
// 145.
TEST(SmsTags, TheCounterTellsTheCharactersLeftAndTheParts)
{
    // The text is decoded from UTF-8 before it is repeated, so "€" and "ş" are each one character
    // here and not several bytes.
    const auto repeat = [](const char* AText, int ACount) { return QString::fromUtf8(AText).repeated(ACount); };
    // The euro sign counts double: 81 of them fill 162 places, and 306 less 162 leaves 144. One
    // "ş" turns the whole text to UCS-2, so the 12 characters of "Hoş geldiniz" leave 58 of 70,
    // while "å" and "Å" stay within the GSM alphabet.
    const std::pair<QString, const char*> cases[] = {
        {QString(), "0/0"},
        {QStringLiteral("a"), "159/1"},
        {repeat("a", 160), "0/1"},   // one full part
        {repeat("a", 161), "145/2"}, // two parts of 153
        {repeat("a", 306), "0/2"},
        {repeat("a", 307), "152/3"},
        {QString::fromUtf8("Pris 100 €"), "149/1"}, // the euro sign takes two places
        {repeat("€", 80), "0/1"},
        {repeat("€", 81), "144/2"},
        {QString::fromUtf8("Hoş geldiniz"), "58/1"}, // "ş" is outside the GSM alphabet: UCS-2
        {repeat("ş", 70), "0/1"},
        {repeat("ş", 71), "63/2"}, // two parts of 67
        {QString::fromUtf8("Velkommen på Hotel Nord, Åse"), "132/1"},
    };
    for (const auto& [text, wanted] : cases)
        EXPECT_EQ(TSMSCL::SMSLengthText(text).toStdString(), wanted) << text.toStdString();
}

} // namespace vendrix
