// The delimited-text reader: how a line splits into fields, the names of a header
// line, and moving between the records.

#include "customers/lookup/CSVStringInfo.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace vendrix {

TEST(DelimitedText, ALineSplitsIntoItsFields)
{
    struct TCase {
        const char* Name;
        QChar Separator;
        QString Line;
        QStringList Fields;
    };
    const TCase cases[] = {
        {"two separators in a row",
         QLatin1Char(';'),
         QStringLiteral("a;;b"),
         {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"a separator ending the line",
         QLatin1Char(';'),
         QStringLiteral("a;b;"),
         {QStringLiteral("a"), QStringLiteral("b")}},
        {"a quoted separator",
         QLatin1Char(','),
         QStringLiteral("\"x,y\",z"),
         {QStringLiteral("x,y"), QStringLiteral("z")}},
        {"a quote ending the line",
         QLatin1Char(','),
         QStringLiteral("z,\"x\""),
         {QStringLiteral("z"), QStringLiteral("x")}},
        {"a doubled quote is no escape",
         QLatin1Char(','),
         QStringLiteral("\"a\"\"b\",c"),
         {QStringLiteral("a\"\"b"), QStringLiteral("c")}},
        {"a quote and separator inside ends the field",
         QLatin1Char(','),
         QStringLiteral("\"a\",b\",c"),
         {QStringLiteral("a"), QStringLiteral("b\""), QStringLiteral("c")}},
        {"an unended quote runs to the end", QLatin1Char(','), QStringLiteral("\"a,b"), {QStringLiteral("a,b")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCSVFile csv;
        csv.SetFieldDelemiter(c.Separator);
        csv.SetRawData(c.Line);
        EXPECT_EQ(csv.FieldList(), c.Fields);
        EXPECT_FALSE(csv.Error());
        // Without a header the current line's fields are its names too.
        EXPECT_EQ(csv.FieldDef(), c.Fields);
    }
}

TEST(DelimitedText, AHeaderNamesTheFieldsAndABlankNameGetsItsIndex)
{
    TCSVFile csv;
    csv.SetFieldNamesInFirstLine(true);
    QBuffer data;
    data.setData("Name, ,City\r\nHansen,Anna,Aarhus\r\nBerg,Bo,Odense\r\n");
    data.open(QIODevice::ReadOnly);
    csv.LoadFromStream(data);
    EXPECT_EQ(csv.FieldDef(),
              (QStringList{QStringLiteral("Name"), QStringLiteral("<< Field 1 >>"), QStringLiteral("City")}));
    EXPECT_EQ(csv.RecordCount(), 2);
    EXPECT_EQ(csv.CurrentLine(), 1);
    EXPECT_TRUE(csv.Bof());
    EXPECT_EQ(csv.FieldList().first(), QStringLiteral("Hansen"));
    csv.Next();
    EXPECT_EQ(csv.FieldList().first(), QStringLiteral("Berg"));
    csv.Next();
    // One past the last record is the end; the fields stay those of the last line.
    EXPECT_TRUE(csv.Eof());
    EXPECT_EQ(csv.FieldList().first(), QStringLiteral("Berg"));
    csv.Next();
    EXPECT_EQ(csv.CurrentLine(), 3);
    csv.First();
    csv.Prior();
    EXPECT_EQ(csv.CurrentLine(), 1);
    // A new separator re-reads the names and the current line.
    csv.SetFieldDelemiter(QLatin1Char(';'));
    EXPECT_EQ(csv.FieldList(), QStringList{QStringLiteral("Hansen,Anna,Aarhus")});
    EXPECT_EQ(csv.FieldDef(), QStringList{QStringLiteral("Name, ,City")});
}

TEST(DelimitedText, WithoutAHeaderTheFirstLineIsARecordAndAnEmptyLineIsAnError)
{
    TCSVFile csv;
    csv.SetRawData(QStringLiteral("a,b\n\nc"));
    EXPECT_EQ(csv.RecordCount(), 3);
    EXPECT_TRUE(csv.Bof());
    EXPECT_EQ(csv.FieldList(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    csv.Next();
    EXPECT_TRUE(csv.Error());
    EXPECT_TRUE(csv.FieldList().isEmpty());
    csv.Last();
    EXPECT_TRUE(csv.Eof());
    EXPECT_EQ(csv.FieldList(), QStringList{QStringLiteral("c")});
    EXPECT_EQ(csv.RawData(), QStringLiteral("a,b\r\n\r\nc\r\n"));
    TCSVFile empty;
    EXPECT_TRUE(empty.Error());
    EXPECT_EQ(empty.RecordCount(), 0);
    // No line at all is no record, also when the first line would hold the names.
    empty.SetFieldNamesInFirstLine(true);
    empty.SetRawData(QString());
    EXPECT_EQ(empty.RecordCount(), 0);
    EXPECT_TRUE(empty.FieldDef().isEmpty());
}

} // namespace vendrix
