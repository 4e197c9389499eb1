// The QR code of a letter: the picture merged into the document, read back by an
// independent decoder (zbarimg), gives the joined text; the parameter list's ten
// errors.

#include "data/sets/DataSet.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterQRCode.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A letter with one posted Master row and an empty Room dataset serves both tests, made anew for
// each by gtest. The first test sends a parameter list through Merge, which runs the letter's
// engine over a small RTF template, and hands the result to Decoded, which cuts the PNG out of the
// RTF and lets zbarimg read it. The second mostly calls LetterQRCode::JoinedText directly, since
// its subject is the parsing of the list and not the picture. Decoded relies on the picture group
// keeping its hex data after the first line break and before the closing brace.
class LetterQr : public ::testing::Test {
protected:
    void SetUp() override
    {
        TRowSet& master = *letter.DataSet(QStringLiteral("Master"));
        master.Append();
        master.SetFieldByName(QStringLiteral("ReferenceNumber"), QStringLiteral("000412/001"));
        master.SetFieldByName(QStringLiteral("ArrivalDate"), QDate(2027, 3, 5));
        master.SetFieldByName(QStringLiteral("GuestLastName"), QStringLiteral("Bergström"));
        master.Post();
        // Asking for Room puts it among the letter's datasets, so a list naming it gets past the
        // "not a known table name" check and reaches the EOF one. Guests is not asked for and
        // stays unknown.
        letter.DataSet(QStringLiteral("Room")); // made, and empty
    }

    // The text zbarimg reads from the PNG of the picture group in the document.
    static QString Decoded(const QByteArray& ADocument)
    {
        const qsizetype start = ADocument.indexOf("\\pngblip");
        EXPECT_GE(start, 0);
        // The hex digits start after the CR LF that ends the picture's control words, hence the 2;
        // they run up to the brace that closes the group.
        const qsizetype hex = ADocument.indexOf("\r\n", start) + 2;
        const qsizetype end = ADocument.indexOf('}', hex);
        // fromHex skips characters that are no hex digits, so line breaks within the data do no
        // harm.
        const QByteArray png = QByteArray::fromHex(ADocument.mid(hex, end - hex));
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("code.png")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
        // Closing writes out the buffered bytes; zbarimg opens the file by name and would
        // otherwise find it short.
        file.close();
        QProcess zbar;
        // With --raw the output is the bare text without the symbology's name before it, and
        // -Sbinary keeps zbarimg from converting the bytes, which are then read as UTF-8.
        zbar.start(QStringLiteral("zbarimg"),
                   {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), file.fileName()});
        EXPECT_TRUE(zbar.waitForFinished(-1));
        QByteArray out = zbar.readAllStandardOutput();
        // One line feed at most is taken off, so a second one would show up as a difference.
        if (out.endsWith('\n'))
            out.chop(1);
        return QString::fromUtf8(out);
    }

    QByteArray Merge(const QString& AParameters)
    {
        // The list reaches QRCode as a variable because a literal argument is refused, as the last
        // check of the second test shows. The first test calls this once per case and needs the
        // new value to replace the old one.
        letter.Engine().CreateVariable(QStringLiteral("QRParams"), AParameters);
        return letter.Engine().Merge("{\\rtf1\\ansi Pay here: <<QRCode($QRParams)>>\\par}", letter.DataSetList());
    }

    TLetterBase letter{1, 1, nullptr};
};

TEST_F(LetterQr, ThePictureInTheDocumentDecodesToTheJoinedText)
{
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_FAIL() << "zbarimg is missing (scripts/setup.sh installs zbar-tools)";
    struct TCase {
        const char* Parameters;
        const char* Text;
    };
    // The first case shows the date joined as yyyymmdd, so 5 March 2027 gives 20270305. The second
    // has no separator and gets a space; its names match whatever their case. The third takes
    // curly quotes as quotes and turns #EQUAL and #SEMI into = and ;, giving "Name=" + ";" +
    // "Bergström". In the fourth the empty entry between the commas adds neither text nor a second
    // space.
    const TCase cases[] = {
        {"fields=Master:ReferenceNumber,Master:ArrivalDate; separator=\"-\"", "000412/001-20270305"},
        {"Fields = \"Ref#COMMA#colon\", master:referencenumber ; Width=3", "Ref,: 000412/001"},
        {"fields=\u201CName#EQUAL\u201D,Master:GuestLastName;separator=\"#SEMI\";showtext=Ja", "Name=;Bergström"},
        {"fields=\"a#DQUOT#SQUOT\",, \"b\"", "a\"' b"},
    };
    for (const TCase& c : cases) {
        const QByteArray document = Merge(QString::fromUtf8(c.Parameters));
        EXPECT_TRUE(document.startsWith("{\\rtf1\\ansi Pay here: {\\pict\\pngblip")) << c.Parameters;
        EXPECT_TRUE(document.endsWith("}\\par}")) << c.Parameters;
        EXPECT_EQ(Decoded(document).toStdString(), std::string(c.Text)) << c.Parameters;
    }
}

TEST_F(LetterQr, AParameterListThatDoesNotFitGivesItsMessageAndTheList)
{
    struct TCase {
        const char* Parameters;
        const char* Message;
    };
    // The messages give parameter names in lower case (Colour becomes "colour") but table names as
    // typed. Room:Name reports EOF although the table has no such row or value to look at.
    const TCase cases[] = {
        {"fields=Master:ReferenceNumber;width",
         "\"width\" is not a valid name=value format in parameter list for QRCode"},
        {"fields=Master:ReferenceNumber;width=wide",
         "\"wide\" is not a valid value for \"width\" in parameter list for QRCode"},
        {"fields=Master:ReferenceNumber;separator=-\"",
         "Value of \"separator\" must start with a \" in parameter list for QRCode"},
        {"fields=Master:ReferenceNumber;separator=\"-",
         "Value of \"separator\" must be terminated with \" in parameter list for QRCode"},
        {"fields=Master:ReferenceNumber;Colour=red",
         "\"colour\" is not a valid parameter name in parameter list for QRCode"},
        {"width=4;showtext=no", "\"fields\" has not been specified in parameter list for QRCode"},
        {"fields=\"open,Master:ReferenceNumber",
         "Constant string in \"fields\" must be terminated with \" in parameter list for QRCode"},
        {"fields=Master.ReferenceNumber",
         "\"Master.ReferenceNumber\" is not a valid format for table:field in parameter "
         "list for QRCode"},
        {"fields=Guests:Name", "\"Guests\" is not a known table name in parameter list for QRCode"},
        {"fields=Room:Name", "Table \"Room\" in parameter list for QRCode is EOF"},
    };
    for (const TCase& c : cases) {
        const QString parameters = QString::fromUtf8(c.Parameters);
        int width = 0;
        bool showText = false;
        try {
            LetterQRCode::JoinedText(parameters, letter.DataSetList(), width, showText);
            ADD_FAILURE() << c.Parameters;
        } catch (const Exception& e) {
            // The message is followed by a CR LF and the list exactly as it was passed in, so the
            // comparison covers both parts.
            EXPECT_EQ(e.Message().toStdString(),
                      (QString::fromUtf8(c.Message) + QStringLiteral("\r\n") + parameters).toStdString());
        }
    }
    // A field the table lacks is the dataset's own error.
    int width = 0;
    bool showText = false;
    EXPECT_THROW(
        LetterQRCode::JoinedText(QStringLiteral("fields=Master:NoSuchField"), letter.DataSetList(), width, showText),
        Exception);
    // Width and the switch as given; a switch word that is no "on" leaves it off.
    LetterQRCode::JoinedText(QStringLiteral("fields=\"x\";WIDTH=7;showtext=no"), letter.DataSetList(), width, showText);
    EXPECT_EQ(width, 7);
    EXPECT_FALSE(showText);
    // Without an argument, or with one that is no variable, there are no fields.
    EXPECT_THROW(letter.Engine().Merge("{\\rtf1 <<QRCode()>>}", letter.DataSetList()), Exception);
    EXPECT_THROW(letter.Engine().Merge("{\\rtf1 <<QRCode(\"fields=#DQUOTx#DQUOT\")>>}", letter.DataSetList()),
                 Exception);
}

} // namespace

} // namespace vendrix
