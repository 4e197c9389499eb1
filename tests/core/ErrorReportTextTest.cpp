// Report texts: secret values masked wherever they are written, and the labels by
// which the dialog and the viewer find the values of plain and HTML reports.

#include "core/ErrorReportText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

using namespace TErrorReportText;

// Quoted values are masked up to the closing quote, so "p w" goes as a whole, while unquoted ones
// end at a blank, comma or semicolon: "PWD: s3cret and more" keeps " and more". The names must
// stand as words of their own: "Shipping" and "Spinner" contain "pin" and keep their values. A
// value is not looked for beyond the line end, so the text after "Password:\n" stays.
TEST(ErrorReportText, MasksSecretValuesAndLeavesTheRest)
{
    struct Case {
        const char* text;
        const char* masked;
    } cases[] = {
        {"Login failed: Password=abc123;User=bob", "Login failed: Password=xxxx;User=bob"},
        {"PWD: s3cret and more", "PWD: xxxx and more"},
        {"{\"password\": \"p w\"}", "{\"password\": \"xxxx\"}"},
        {"api_token='tok en' retry", "api_token='xxxx' retry"},
        {"CardNumber=4111111111111111, CVV=123", "CardNumber=xxxx, CVV=xxxx"},
        {"  0.1 UserIDCode         : SUPERVISOR", "  0.1 UserIDCode         : SUPERVISOR"},
        {"Shipping: 12 Spinner=3", "Shipping: 12 Spinner=3"},
        {"PIN:1234", "PIN:xxxx"},
        {"Password:\nnext line", "Password:\nnext line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskSecrets(QString::fromUtf8(c.text)), QString::fromUtf8(c.masked)) << c.text;
}

// Password switches come out in one spelling, "/Password:", whatever their dash, case or
// separator, whereas "--token=" keeps its own. A value given as the next argument is masked too,
// so "--password", "abc" becomes "/Password:xxxx xxxx". After "--secret" the next argument starts
// with a slash, counts as a switch and stays readable. Each argument is followed by a blank, the
// last one included.
TEST(ErrorReportText, ParameterLineHidesPasswordsInEveryForm)
{
    struct Case {
        QStringList args;
        const char* line;
    } cases[] = {
        {{"/User:bob", "/Password:abc"}, "/User:bob /Password:xxxx "},
        {{"-password:abc", "/Terminal:T1"}, "/Password:xxxx /Terminal:T1 "},
        {{"-PASSWORD=abc"}, "/Password:xxxx "},
        {{"--token=abc", "/PIN:1234"}, "--token=xxxx /PIN:xxxx "},
        {{"--password", "abc", "/User:bob"}, "/Password:xxxx xxxx /User:bob "},
        {{"--secret", "/User:bob"}, "--secret /User:bob "},
        {{"Host=db;PassWord=x"}, "Host=db;PassWord=xxxx "},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParametersText(c.args), QString::fromUtf8(c.line)) << c.args.join(' ').toStdString();
}

// The message runs from its label to the first empty line, with lines trimmed and joined by "\n"
// instead of "\r\n". The colon inside "First: line" belongs to the value, so splitting at the last
// colon would lose text.
TEST(ErrorReportText, ShortMessageOfAPlainReport)
{
    const QString block = QStringLiteral(
        "Exception:\r\n"
        "  2.5 Type          : Exception\r\n"
        "  2.6 Message       : First: line\r\n"
        "   second line  \r\n"
        "\r\n"
        "User:\r\n"
        "  3.1 ID        : bob\r\n");
    EXPECT_EQ(ShortMessage(block), QStringLiteral("First: line\nsecond line"));
    EXPECT_EQ(ShortMessage(QStringLiteral("  2.6 Message       : abc\r\n\r\nUser:\r\n")), QStringLiteral("abc"));
    EXPECT_EQ(ShortMessage(QStringLiteral("no message here")), QString());
    EXPECT_EQ(PlainValue(Lines(block), QStringLiteral("3.1 ID")), QStringLiteral("bob"));
    EXPECT_EQ(PlainValue(Lines(block), QStringLiteral("9.9 Nothing")), QString());
}

TEST(ErrorReportText, ShortMessageOfAnHtmlReportNeedsBothRows)
{
    const QString rowStart = QStringLiteral("<TR ID = \"ONE\"><TD>");
    const QString html = QStringLiteral("<HTML><TABLE>\n") + rowStart
                         + QStringLiteral("1.4 Parameters    :</TD><TD>/Password:abc</TD></TR>\n") + rowStart
                         + QStringLiteral("2.6 Message       :</TD><TD><B>Disk</B> full</TD></TR>\n") + rowStart
                         + QStringLiteral("2.7 ID            :</TD><TD>12</TD></TR>\n</TABLE></HTML>");
    EXPECT_EQ(ShortMessage(html), QStringLiteral("Disk full"));
    QString without27 = html;
    // With the 2.7 label gone nothing marks the end of the message, and the result is empty rather
    // than the rest of the page.
    without27.replace(QStringLiteral("2.7 ID"), QStringLiteral("2.8 XX"));
    EXPECT_EQ(ShortMessage(without27), QString());

    // The report has five lines: the opening tags, three rows and the closing tags. Dropping the
    // row of 1.4 leaves four.
    const QStringList shown = HtmlLinesWithoutParameters(html);
    EXPECT_EQ(shown.size(), 4);
    EXPECT_FALSE(shown.join('\n').contains(QStringLiteral("Password")));
}

// Labels match without regard to case, surrounding quotes or a trailing colon, but their number
// counts: "2.5 Message" finds nothing although 2.6 exists. Entities are decoded, and &nbsp; comes
// back as an ordinary blank.
TEST(ErrorReportText, HtmlValuesAreTheLineAfterTheirLabel)
{
    const QString html = QStringLiteral(
        "<HTML><BODY><TABLE><TR><TD>\"0.3 Name :\"</TD><TD>Ann &amp; Bo</TD></TR>"
        "<TR><TD>2.6 Message</TD><TD>Out&nbsp;of paper</TD></TR><TR><TD>Silent mode :</TD><TD>true</TD></TR>"
        "</TABLE></BODY></HTML>");
    const QStringList lines = HtmlTextLines(html);
    EXPECT_EQ(HtmlValue(lines, QStringLiteral("0.3 Name")), QStringLiteral("Ann & Bo"));
    EXPECT_EQ(HtmlValue(lines, QStringLiteral("2.6 message")), QStringLiteral("Out of paper"));
    EXPECT_EQ(HtmlValue(lines, QStringLiteral("Silent mode :")), QStringLiteral("true"));
    EXPECT_EQ(HtmlValue(lines, QStringLiteral("2.5 Message")), QString());
}

} // namespace vendrix
