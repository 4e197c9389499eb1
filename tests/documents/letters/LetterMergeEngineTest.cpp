// The merge engine on its own: a template without marks comes out byte for byte,
// the before-scan handler chooses where a region starts, regions nest, a nil
// dataset's region is left out, and the stored format patterns as the locale's.

#include "core/RtfTokens.h"
#include "data/sets/DataSet.h"
#include "documents/letters/LetterFormats.h"
#include "documents/letters/RtfMerge.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A set with the single field Name and one row for each value, in the order given.
TRowSet Rows(const QStringList& AValues)
{
    TRowSet rows({TFieldDef{QStringLiteral("Name"), ftString, 20}});
    for (const QString& v : AValues)
        rows.LoadRow({v});
    return rows;
}

TEST(LetterMergeEngine, ATemplateWithoutMarksComesOutByteForByte)
{
    // The four bytes after \bin4 include a closing and an opening brace, in the wrong order for a
    // group. They must be passed over as data, or the groups no longer balance. QByteArrayLiteral
    // keeps the zero byte, and the single "<" and ">" are not marks.
    const QByteArray templateText = QByteArrayLiteral(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n{\\*\\shppict{\\pict\\pngblip\\bin4 \x00\x7d\x7b\x01}}"
        "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt a < b > c}}\\'e6\\u8364?\\~\\-x\r\n}");
    const TRtfTokens tokens = TRtfTokenReader::Read(templateText);
    ASSERT_TRUE(tokens.Ok) << tokens.Error.toStdString();
    // Joining the bytes of all tokens must give the input again, which shows that the reader
    // neither drops nor repeats a byte.
    QByteArray again;
    for (const TRtfToken& t : tokens.Tokens)
        again += tokens.Bytes(templateText, t);
    EXPECT_EQ(again, templateText);
    TRtfMerge merge;
    EXPECT_EQ(merge.Merge(templateText, {}), templateText);
}

TEST(LetterMergeEngine, TheBeforeScanHandlerChoosesTheFirstRowOfTheRegion)
{
    TRowSet rooms = Rows({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
    TRowSet guests = Rows({QStringLiteral("Ann"), QStringLiteral("Bo")});
    TRtfMerge merge;
    // Guest lies inside Room and has to run from its first row again for each room. The last mark
    // stands after all regions and shows which room is current then.
    const QByteArray text = "{\\rtf1 <<scan Room>>[<<Room.Name>>:<<scan Guest>><<Guest.Name>> <<endscan>>]"
                            "<<endscan>>|<<scan Empty>>x<<endscan>>|<<Room.Name>>}";
    const std::vector<TMergeSource> sources = {
        {QStringLiteral("Room"), &rooms}, {QStringLiteral("Guest"), &guests}, {QStringLiteral("Empty"), nullptr}};
    // Nothing stands between the two bars, as Empty has no dataset, and the room after its region
    // is 101 again.
    EXPECT_EQ(merge.Merge(text, sources), QByteArray("{\\rtf1 [101:Ann Bo ][102:Ann Bo ][103:Ann Bo ]||101}"));
    // Moves Room on by one row before its region is written. The test of the name leaves Guest
    // alone, which would otherwise lose Ann.
    merge.OnScanBefore = [](const QString& AName, TDataSet& AData) {
        if (AName == QLatin1String("Room"))
            AData.Next();
    };
    // The region now starts at 102, yet the mark after it still gives 101: the handler's move does
    // not last beyond the region.
    EXPECT_EQ(merge.Merge(text, sources), QByteArray("{\\rtf1 [102:Ann Bo ][103:Ann Bo ]||101}"));
}

TEST(LetterMergeEngine, StoredPatternsAreTheLocalesPatterns)
{
    struct TCase {
        const char* Stored;
        const char* Qt;
    };
    // An "m" is a month or, after the hours, minutes: "d/m/yy h:mm" gives M first and mm later.
    // Hours become HH unless the pattern has am/pm, and text between the fields is quoted.
    const TCase cases[] = {
        {"dd. mmmm yyyy", "dd'. 'MMMM' 'yyyy"}, {"hh:nn", "HH':'mm"},
        {"d/m/yy h:mm", "d'/'M'/'yy' 'H':'mm"}, {"dddd\" \"dd.mm.yyyy", "dddd' 'dd'.'MM'.'yyyy"},
        {"hh:nn am/pm", "hh':'mm' 'AP"},        {"MMM", "MMM"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LetterFormats::ToQtPattern(QString::fromLatin1(c.Stored)).toStdString(), std::string(c.Qt))
            << c.Stored;
    // The way back turns HH into hh and mm into nn; the month stays in capitals.
    EXPECT_EQ(LetterFormats::FromQtPattern(QStringLiteral("dd.MM.yyyy HH:mm")), QStringLiteral("dd.MM.yyyy hh:nn"));
    const QLocale danish(QStringLiteral("da_DK"));
    const QDateTime when(QDate(2027, 3, 5), QTime(14, 7));
    EXPECT_EQ(LetterFormats::FormatDateTime(danish, when, QStringLiteral("dddd dd. mmmm yyyy hh:nn")),
              QStringLiteral("fredag 05. marts 2027 14:07"));
    // The English short date follows the length of the local one.
    const auto variables = LetterFormats::FormatVariables(danish);
    // A name that is not in the list gives an empty string, so the comparison fails for it.
    const auto value = [&](const char* AName) {
        for (const auto& [name, v] : variables)
            if (name == QLatin1String(AName))
                return v;
        return QString();
    };
    EXPECT_EQ(value("ShortDateFormatW"), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(value("ShortDateFormat"), QStringLiteral("dd.MM.yy"));
    EXPECT_EQ(value("EnShortDateFormat"), QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(value("ShortTimeFormatW"), QStringLiteral("hh.nn"));
    // Adding or removing a format variable means changing this count.
    EXPECT_EQ(variables.size(), 16u);
    EXPECT_EQ(LetterFormats::LocaleOfLanguage(QStringLiteral("en"), QLocale::c()).name(), QStringLiteral("en_GB"));
    // An unknown language gives back the locale passed as the second argument.
    EXPECT_EQ(LetterFormats::LocaleOfLanguage(QStringLiteral("zz"), danish), danish);
}

} // namespace

} // namespace vendrix
