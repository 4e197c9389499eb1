// The card templates: how a template with or without its header reads a card
// string (each flag, named parts, the first track of several), and which template
// and kinds a swipe gets from the hotel's templates in the kinds' order, with a
// broken template among good ones, on both engines.

#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CardDef.h"
#include "schema/defs/CardTemplateDef.h"
#include "schema/defs/CardTypeDef.h"
#include "schema/defs/CardTypeTemplateXTabDef.h"
#include "schema/defs/CardTypeXTabDef.h"
#include "settings/SettingsFixture.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Writes the tags as one line in the parser's own order, so a whole parse is compared in one step:
// ";1234567?" read with a CardNumber part gives "0:Full Match=;1234567?|1:CardNumber=1234567".
// Without tags the result is empty, which is how the table below writes "no match".
QString TagsText(const TTemplateParser& AParser)
{
    QStringList parts;
    // Name and value go in through one two-argument arg call, so a "%1" or "%2" inside a card's
    // text is not taken for a place marker.
    for (const TTemplateTag& tag : AParser.Tags())
        parts << QStringLiteral("%1:%2=%3").arg(tag.Number).arg(tag.Name, tag.Value);
    return parts.join(QLatin1Char('|'));
}

// Collects the text of the two entry kinds read here, one entry to a line. A dynamic_cast to any
// other kind gives null, so such an entry adds nothing to the text.
QString LoggedText(const TRecordingLog& ALog)
{
    QStringList lines;
    for (const auto& entry : ALog.Posted) {
        if (const auto* list = dynamic_cast<const TStringListLog*>(entry.get()))
            lines << list->StringList;
        if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
            lines << values->Text;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Runs each row through a parser of its own, then checks on one more parser what the rows can't
// show: the expression left after the header, the look-ups, the enumerator and the exception.
TEST(CardTemplateParser, ReadsCardStringsByTheirTemplates)
{
    struct Case {
        const char* Why;
        const char* Template;
        const char* Subject;
        const char* Tags; // number:name=value, "|"-separated; "" for no match
    };
    // Greed shows only where nothing follows the group. With the bare header "(\d+)" stops at "1"
    // of "12345", yet "(\d+)\?" must run on to the question mark and gives all of "1234567".
    // Naming any flags replaces the default set: "flags=r" has no "-g" and is greedy, and
    // "flags=i" leaves x off, so "(a b)" no longer matches "ab".
    const Case cases[] = {
        {"a header without flags names the card number", "<<template>>;<<CardNumber>>(\\d+)\\?", ";1234567?",
         "0:Full Match=;1234567?|1:CardNumber=1234567"},
        {"without a header the part names are text and only the whole match is a tag", ";<<CardNumber>>(\\d+)\\?",
         ";<<CardNumber>>1234567?", "0:Full Match=;<<CardNumber>>1234567?"},
        {"without a header the parts are no tags", ";(\\d+)\\?", ";1234567?", "0:Full Match=;1234567?"},
        {"without a header quantifiers are greedy", "\\d+", "a12345b", "0:Full Match=12345"},
        {"an empty flag text is ims-g-r: not greedy", "<<template flags=>>(\\d+)", "12345", "0:Full Match=1|1:1=1"},
        {"the header is read whatever its letter case", "<<TEMPLATE Flags=i>>(x)", "X", "0:Full Match=X|1:1=X"},
        {"i on", "<<template flags=i>>(abc)", "ABC", "0:Full Match=ABC|1:1=ABC"},
        {"i off", "<<template flags=-i>>(abc)", "ABC", ""},
        {"m on", "<<template flags=m>>^(b)", "a\nb", "0:Full Match=b|1:1=b"},
        {"m off", "<<template flags=-m>>^(b)", "a\nb", ""},
        {"s on", "<<template flags=s>>a(.)b", "a\nb", "0:Full Match=a\nb|1:1=\n"},
        {"s off", "<<template flags=-s>>a(.)b", "a\nb", ""},
        {"x on", "<<template flags=x>>(a b)", "ab", "0:Full Match=ab|1:1=ab"},
        {"x off", "<<template flags=i>>(a b)", "ab", ""},
        {"g on: greedy", "<<template flags=g>>(\\d+)", "12345", "0:Full Match=12345|1:1=12345"},
        {"g off: not greedy", "<<template flags=i-g>>(\\d+)", "12345", "0:Full Match=1|1:1=1"},
        {"a minus switches off every letter after it", "<<template flags=-ig>>(a\\d+)", "A123", ""},
        {"r changes nothing", "<<template flags=r>>(\\d+)", "12345", "0:Full Match=12345|1:1=12345"},
        {"a header without a group never matches", "<<template>>123", "123", ""},
        {"unnamed groups are named by their number; escaped and (? parentheses are no groups",
         "<<template flags=i>>(a)\\((?:x)<<Second>>(b)(c)", "a(xbc", "0:Full Match=a(xbc|1:1=a|2:Second=b|3:3=c"},
        {"a group that takes no part is empty", "<<template flags=i>>(a)|(b)", "b", "0:Full Match=b|1:1=|2:2=b"},
        {"hotel name and card number of a bonus track",
         "<<template>>%ZRMK\\^<<HotelName>>([^^]*)\\^<<CardNumber>>(\\d+)\\s", "%ZRMK^Hotel Nord^1234567  ?",
         "0:Full Match=%ZRMK^Hotel Nord^1234567 |1:HotelName=Hotel Nord|2:CardNumber=1234567"},
    };
    for (const Case& c : cases) {
        TTemplateParser parser;
        // The subject comes first and the template second; both are strings, so swapped arguments
        // would still compile.
        const int count = parser.Parse(QString::fromUtf8(c.Subject), QString::fromUtf8(c.Template));
        EXPECT_EQ(TagsText(parser), QString::fromUtf8(c.Tags)) << c.Why;
        // The returned number must agree with the tags kept, also in the rows without a match.
        EXPECT_EQ(count, parser.Count()) << c.Why;
    }
    TTemplateParser parser;
    parser.Parse(QStringLiteral(";1234567?"), QStringLiteral("<<template>>;<<CardNumber>>(\\d+)\\?"));
    // The header and the part name are gone from the expression that is run; only the group that
    // the name stood before is left.
    EXPECT_EQ(parser.ParsedRegEx(), QStringLiteral(";(\\d+)\\?"));
    // Part names are found whatever their letter case: the template says CardNumber.
    EXPECT_EQ(parser.GetValueByName(QStringLiteral("cardnumber")), QStringLiteral("1234567"));
    // This parse has only tags 0 and 1. A number past the end or below 0 gives an empty tag or
    // value and is no error, so callers need no range check first.
    EXPECT_EQ(parser.GetTag(7).Name, QString());
    EXPECT_EQ(parser.GetValue(-1), QString());
    // The enumerator starts ahead of the first tag, so MoveNext has to come before the first
    // Current. The tag numbers then run 0, 1 and the loop ends with seen at 2.
    TTemplateTagIterator it = parser.GetEnumerator();
    int seen = 0;
    while (it.MoveNext())
        EXPECT_EQ(it.Current().Number, seen++);
    EXPECT_EQ(seen, 2);
    // An expression that does not compile, here for an unclosed group, throws; a sound one that
    // doesn't fit the card only leaves no tags. The template search further down relies on telling
    // the two apart.
    EXPECT_THROW(parser.Parse(QStringLiteral("x"), QStringLiteral("<<template>>(x")), ETemplateError);
}

// Covers the two static helpers, which need no parser and no database.
TEST(CardTemplateParser, TakesTheFirstTrackAndNormalisesNumbers)
{
    const std::pair<const char*, const char*> tracks[] = {
        {"%B123^NAME?;4567?", "%B123^NAME?"}, // track 1 first
        {"%?;1234567?", ";1234567?"},         // an empty track 1 is passed over
        {";123?+456?", ";123?"},
        {";?+456?", "+456?"},     // an empty track 2 too
        {"L0012345", "L0012345"}, // a reader's own line
        {"1234567", ""},          // no sentinel: no track
    };
    for (const auto& [card, track] : tracks)
        EXPECT_EQ(TTemplateParser::ExtractFirstTrack(QString::fromLatin1(card)), QString::fromLatin1(track)) << card;
    // Anything but digits is dropped, then leading zeros, but one zero stays if there was nothing
    // else: "\t0012-34" becomes "1234" and "  000" becomes "0". Empty input stays empty and does
    // not turn into "0".
    const std::pair<const char*, const char*> numbers[] = {
        {"  000", "0"}, {"00A12", "12"}, {"0", "0"}, {"", ""}, {"\t0012-34", "1234"}};
    for (const auto& [typed, normal] : numbers)
        EXPECT_EQ(TTemplateParser::NormalizeCardNumber(QString::fromLatin1(typed)), QString::fromLatin1(normal))
            << typed;
}

// Gives each test fresh card tables with three enabled kinds in a fixed order, and a helper that
// stores templates for them.
class CardTemplates : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Card(), &c.CardType(), &c.CardTypeXTab(), &c.CardTemplate(), &c.CardTypeTemplateXTab()})
            db.CreateTable(*def);
        // Called here and again in TearDown, so that no templates held from another test's tables
        // can answer a swipe in this one.
        TCardTemplateFX::TemplatesChanged();
        TXStateGuard unit(QStringLiteral("CardTemplates"));
        // The kinds must exist and be committed before the updates below, which only change rows
        // that are there.
        ASSERT_TRUE(TCardTypeFX::AddMissingTypes(unit.State()));
        unit.Commit();
        // Bonus sorts first, then Ridizavud; Roger stays disabled.
        db.Exec("UPDATE CardType SET Enabled = 1, SortNumber = 1 WHERE Type = 2");
        db.Exec("UPDATE CardType SET Enabled = 1, SortNumber = 2 WHERE Type = 12");
        // Sorted last, so that for hotel 20 the gift certificate's template is the last one to
        // match.
        db.Exec("UPDATE CardType SET Enabled = 1, SortNumber = 3 WHERE Type = 8");
    }
    void TearDown() override
    {
        TCardTemplateFX::TemplatesChanged();
        TSettingsTest::TearDown();
    }

    // Stores one expression, attaches it to each given kind and hotel, and returns the template's
    // key. Hotel -1 stands for all hotels. The key is what the searches are expected to answer.
    int Template(const char* AExpression, std::initializer_list<std::pair<TCardType, int>> AKindsAndHotels)
    {
        TXStateGuard unit(QStringLiteral("CardTemplates.Template"));
        const int key = TCardTemplateFX::AddTemplate(unit.State(), QString::fromUtf8(AExpression), QString());
        for (const auto& [kind, hotel] : AKindsAndHotels) {
            // Filled by GetPK_CardType: a template is attached to the key of the card type's row,
            // not to the enum value.
            int type = 0;
            TCardTypeFX::GetPK_CardType(kind, type, unit.State());
            TCardTemplateFX::AttachTemplate(unit.State(), key, type, hotel);
        }
        unit.Commit();
        return key;
    }
};

// Four templates that overlap on purpose are searched with different hotels, kinds and stop rules,
// so the answer depends on the order and the filters and not only on the expressions.
TEST_F(CardTemplates, ASwipeGetsTheTemplateAndKindsInTheKindsOrder)
{
    // Takes exactly seven digits before the question mark, so ";91234567?" with its eight is no
    // bonus card, while the next template takes any count.
    const int bonus = Template("<<template>>;<<CardNumber>>(\\d{7})\\?", {{ctBonus, -1}});
    const int hostel = Template("<<template>>;<<CardNumber>>(\\d+)\\?", {{ctRidizavud, -1}});
    const int gift = Template("<<template>>;9<<CardNumber>>(\\d+)\\?", {{ctGiftCertificate, 20}});
    // Has no end mark and would fit any track of a semicolon and digits, so only its disabled kind
    // keeps it out of the answers.
    const int roger = Template("<<template>>;<<CardNumber>>(\\d+)", {{ctRoger, -1}});
    ASSERT_EQ(TCardTemplateFX::AddTemplate(TXState::GetDefaultState(),
                                           QStringLiteral("<<template>>;<<CardNumber>>(\\d+)\\?"), QString()),
              hostel)
        << "the same expression is one template";

    struct Case {
        const char* Why;
        const char* Card;
        int Hotel;
        bool BreakIfOneFound;
        TCardType Kind;
        int Found;
        // The kinds of all matching templates, or of the first alone when the search stops there.
        TCardTypeSet Kinds;
        const char* CardNumber;
    };
    // In the first row the empty track 1 is passed over and ";1234567?" fits the bonus template,
    // then the Ridizavud one. Without a stop the later match overwrites the key, while both kinds
    // are gathered. For ";91234567?" at hotel 20 the gift template comes last, so its number
    // "1234567", without the leading 9, is the one kept.
    const Case cases[] = {
        {"all: the last match and every kind",
         "%?;1234567?",
         -1,
         false,
         ctUnknown,
         hostel,
         {ctBonus, ctRidizavud},
         "1234567"},
        {"the first match", "%?;1234567?", -1, true, ctUnknown, bonus, {ctBonus}, "1234567"},
        {"one kind asked", "%?;1234567?", -1, false, ctBonus, bonus, {ctBonus}, "1234567"},
        {"a hotel's own template and those of all hotels",
         ";91234567?",
         20,
         false,
         ctUnknown,
         gift,
         {ctRidizavud, ctGiftCertificate},
         "1234567"},
        {"another hotel's template is not used", ";91234567?", 30, false, ctUnknown, hostel, {ctRidizavud}, "91234567"},
        {"several tracks: the first is read",
         ";12345678?;1234567?",
         -1,
         false,
         ctUnknown,
         hostel,
         {ctRidizavud},
         "12345678"},
        {"a disabled kind's template is not used", ";12?", -1, false, ctRoger, 0, {}, ""},
        {"no track: nothing matches", "1234567", -1, false, ctUnknown, 0, {}, ""},
    };
    for (const Case& c : cases) {
        // Starts with a kind that no row expects, which shows that the search empties the set
        // itself, even when nothing matches.
        TCardTypeSet kinds{ctVing};
        TTemplateParser parser;
        EXPECT_EQ(TCardTemplateFX::GetTemplate(QString::fromLatin1(c.Card), c.Hotel, kinds, &parser, c.BreakIfOneFound,
                                               c.Kind),
                  c.Found)
            << c.Why;
        EXPECT_EQ(kinds, c.Kinds) << c.Why;
        // The parser must be left with the tags of the template whose key was returned, not with
        // those of another one tried on the way; with no match the name gives an empty text.
        EXPECT_EQ(parser.GetValueByName(QStringLiteral("CardNumber")), QString::fromLatin1(c.CardNumber)) << c.Why;
    }
    EXPECT_EQ(TCardTemplateFX::SuggestCardType(QStringLiteral(";91234567?"), 20),
              (TCardTypeSet{ctRidizavud, ctGiftCertificate}));
    EXPECT_EQ(TCardTemplateFX::SuggestPK_CardTemplate(QStringLiteral(";91234567?"), 20, ctGiftCertificate), gift);
    EXPECT_EQ(TCardTemplateFX::GetCardNumber(QStringLiteral("%?;1234567?")), QStringLiteral("1234567"));
    // Proves that the disabled kind's template was really stored, so the row that finds nothing
    // for it is not passing for want of a template.
    EXPECT_GT(roger, 0);

    // The answer of the point the other areas ask: the tags by name.
    TCardTypeSet kinds;
    QHash<QString, QString> tags;
    TDeviceCardTemplates templates;
    // Here the hotel, the kind and the stop flag come straight after the card. With the flag set,
    // the bonus template wins although the Ridizavud one fits too.
    EXPECT_EQ(templates.GetTemplate(QStringLiteral(";1234567?"), -1, ctUnknown, true, kinds, tags), bonus);
    EXPECT_EQ(tags.value(QStringLiteral("CardNumber")), QStringLiteral("1234567"));
}

// The first swipe searches while there are no templates, so an empty result held from it would
// show in the second. The test does not call TemplatesChanged in between: saving alone has to be
// enough.
TEST_F(CardTemplates, ASavedTemplateIsUsedAtTheNextSwipe)
{
    EXPECT_EQ(TCardTemplateFX::SuggestCardType(QStringLiteral(";1234567?"), -1), TCardTypeSet{});
    Template("<<template>>;<<CardNumber>>(\\d+)\\?", {{ctRidizavud, -1}});
    EXPECT_EQ(TCardTemplateFX::SuggestCardType(QStringLiteral(";1234567?"), -1), TCardTypeSet{ctRidizavud});
}

TEST_F(CardTemplates, ABrokenTemplateIsSkippedAndNamedInTheLog)
{
    // The group is never closed. Saving accepts the expression and the error comes only when a
    // card is read; as Bonus sorts first, this template is tried before the good one.
    const int broken = Template("<<template>>;<<CardNumber>>(\\d+\\?", {{ctBonus, -1}});
    const int good = Template("<<template>>;<<CardNumber>>(\\d+)\\?", {{ctRidizavud, -1}});
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    TCardTypeSet kinds;
    TTemplateParser parser;
    // Stops at the first match, and a template that fails to compile must not count as one: the
    // search goes on to the good template, and the broken one's kind stays out of the set.
    const int first = TCardTemplateFX::GetTemplate(QStringLiteral(";1234567?"), -1, kinds, &parser, true, ctUnknown);
    // A second search meets the same broken template again, which gives the count of log lines at
    // the end its meaning.
    const int again = TCardTemplateFX::SuggestPK_CardTemplate(QStringLiteral(";7654321?"), -1, ctUnknown);
    // Put back before the checks, since the recording log is a local of this test and must not
    // stay the global one.
    SetGlobalLog(previous);
    EXPECT_EQ(first, good);
    EXPECT_EQ(kinds, TCardTypeSet{ctRidizavud});
    EXPECT_EQ(parser.GetValueByName(QStringLiteral("CardNumber")), QStringLiteral("1234567"));
    EXPECT_EQ(again, good);
    const QString logged = LoggedText(log);
    EXPECT_TRUE(logged.contains(QStringLiteral("Card template %1 is skipped").arg(broken))) << logged.toStdString();
    EXPECT_EQ(logged.count(QStringLiteral("is skipped")), 1) << "each broken template is told once";
}

} // namespace vendrix
