#include "core/Format.h"
#include "core/OrvantaException.h"
#include "core/QXSimpleDataSet.h"

#include <gtest/gtest.h>

namespace vendrix {

// A percent sign in the message must survive: "100%d done" has no argument to fill it, so passing
// this text through the formatter would fail. The prefix needs both names, and one alone is
// dropped.
TEST(OrvantaException, MessageNamesClassAndMethodOnlyWhenBothAreGiven)
{
    struct Case {
        const char* cls;
        const char* method;
        const char* msg;
        const char* expected;
    };
    const Case cases[] = {
        {"TFoo", "Bar", "x", "TFoo.Bar: x"},
        {"", "Bar", "x", "x"},
        {"TFoo", "", "x", "x"},
        {"", "", "100% done", "100% done"},
        {"TFoo", "Bar", "100%d done", "TFoo.Bar: 100%d done"},
    };
    for (const Case& c : cases) {
        const EOrvantaException e(QString::fromUtf8(c.cls), QString::fromUtf8(c.method), QString::fromUtf8(c.msg));
        EXPECT_EQ(e.Message(), QString::fromUtf8(c.expected)) << c.cls << "/" << c.method << "/" << c.msg;
        EXPECT_STREQ(e.what(), c.expected);
    }
}

// Unlike the constructor, CreateFmt keeps the separators when both names are empty, which gives
// ".: n=5".
TEST(OrvantaException, CreateFmtFillsTheComposedFormat)
{
    EXPECT_EQ(EOrvantaException::CreateFmt("", "", "n=%d", {5}).Message(), QStringLiteral(".: n=5"));
    EXPECT_EQ(EOrvantaException::CreateFmt("TFoo", "Bar", "Free transaction failed\r%s", {QStringLiteral("timeout")})
                  .Message(),
              QStringLiteral("TFoo.Bar: Free transaction failed\rtimeout"));
}

// Too few arguments and an argument of the wrong kind both raise EFormatError, so the caller gets
// that instead of the exception it was about to build.
TEST(OrvantaException, CreateFmtWithArgumentsThatDoNotFitRaisesTheFormatError)
{
    EXPECT_THROW(EOrvantaException::CreateFmt("TFoo", "Bar", "n=%d", {}), EFormatError);
    EXPECT_THROW(EOrvantaException::CreateFmt("TFoo", "Bar", "n=%d", {QStringLiteral("five")}), EFormatError);
}

TEST(OrvantaException, SubclassesAreCaughtAsTheSystemException)
{
    try {
        throw EBrokenConnectionException(EOrvantaException::CreateFmt(
            "TDbState", "RollBack", "Broken connection (RollbackFreeAndNil failed)\r%s", {QStringLiteral("gone")}));
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(dynamic_cast<const EBrokenConnectionException*>(&e));
        EXPECT_EQ(e.Message(), QStringLiteral("TDbState.RollBack: Broken connection (RollbackFreeAndNil failed)\rgone"));
    }
    const EDateChangedException dateChanged(QString(), QString(),
                                            QStringLiteral("System Date changed by NightAudit. Restart of module needed."));
    EXPECT_EQ(dateChanged.Message(), QStringLiteral("System Date changed by NightAudit. Restart of module needed."));
}

// A precision on %d means a minimum number of digits, so 7 becomes "007". %n groups thousands and
// rounds to two decimals, %x writes capitals, and an index such as "%1:s" picks its argument by
// position from zero.
TEST(FormatText, WritesTheSystemsFormatCodesInvariantly)
{
    struct Case {
        const char* format;
        QVariantList args;
        const char* expected;
    };
    const Case cases[] = {
        {"%s-%d", {QStringLiteral("a"), 7}, "a-7"},
        {"%5d|%-5s|", {42, QStringLiteral("ab")}, "   42|ab   |"},
        {"%.3d", {7}, "007"},
        {"%.2f", {1234.5}, "1234.50"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%x", {255}, "FF"},
        {"%1:s %0:s", {QStringLiteral("b"), QStringLiteral("a")}, "a b"},
        {"100%%", {}, "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.expected)) << c.format;
}

// The records go in as 3, 1, 2, so reading them back in insertion order would fail.
TEST(QXSimpleDataSet, RowsAreReadBackInIdOrder)
{
    TQXSimpleDataSet ds;
    ds.InsertRecord(3, QStringLiteral("three"));
    ds.InsertRecord(1, QStringLiteral("one"));
    ds.InsertRecord(2, QStringLiteral("two"));
    QList<int> ids;
    QStringList values;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ids << ds.ID();
        values << ds.Value();
    }
    EXPECT_EQ(ids, (QList<int>{1, 2, 3}));
    EXPECT_EQ(values, (QStringList{"one", "two", "three"}));
}

// Value is read straight after the insert, without First, so the cursor must already stand on the
// new record.
TEST(QXSimpleDataSet, ValueKeepsAtMostHundredCharacters)
{
    TQXSimpleDataSet ds;
    ds.InsertRecord(1, QString(150, QLatin1Char('x')));
    EXPECT_EQ(ds.Value().size(), 100);
}

} // namespace vendrix
