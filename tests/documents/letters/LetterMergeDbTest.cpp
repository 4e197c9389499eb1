// A letter merged from a template of the store: fields, a room table repeated per
// row, a variable and a function; the merged document against its golden file and
// read by an independent RTF reader (unrtf); dates in the letter's own language
// while the program's locale stays; the errors of a template that does not fit,
// with nothing written; a Cyrillic template.

#include "LetterTestSupport.h"
#include "core/RtfBridge.h"
#include "data/PoolFixture.h"
#include "documents/TemplateFX.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterFormats.h"
#include "schema/DatabaseSchema.h"
#include "support/GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>

namespace vendrix {

namespace {

// The bytes before "Dear " hold no mark, and the part from "\pard {\cf2" on holds just the
// $HotelPhone mark. The golden test compares both ends with the merged file byte for byte, so a
// new mark in either place breaks it.
const QByteArray kLetter = QByteArrayLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset0 Courier "
    "New;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red31\\green73\\blue125;}\r\n"
    "{\\*\\generator Hand made;}{\\info{\\title Booking letter}}\\viewkind4\\uc1\\pard\\f0\\fs22\r\n"
    "Dear <<Master.GuestFirstName>> <<Master.GuestLastName>>,\\par\r\n"
    "{\\b Reservation <<Master.ReferenceNumber>>} from <<Master.ArrivalDate:$DateLongMonthFormat>> "
    "to <<Master.DepartureDate:\"dd.mm.yyyy\">> (<<Nights(Master.ArrivalDate, Master.DepartureDate)>> nights).\\par\r\n"
    "<<scan Room>>\\par\r\n"
    "\\trowd\\trgaph70\\cellx2500\\cellx5000\\cellx7500\\pard\\intbl <<Room.RoomType>>\\cell "
    "<<Room.Name>>\\cell\\qr <<Room.RoomPrice>>\\cell\\row\r\n"
    "<<endscan>>\\par\r\n"
    "\\pard {\\cf2\\f1 Call us on <<$HotelPhone>>.}\\par\r\n"
    "{\\*\\bkmkstart end}{\\*\\bkmkend end}}");

// Plain UTF-8 text; Fill decodes both names with fromUtf8, so letters beyond ASCII may be used
// here.
struct TRoomRow {
    const char* Type;
    const char* Name;
    double Price;
};

// Each test stores its template with AddTemplate or a file, builds a TLetterBase, gives it data
// with Fill, and then calls PrepareDocument before GenerateDocument. Row supplies the template row
// that PrepareDocument takes when the template is in the store.
class LetterMerge : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("LetterMerge.SetUp"));
        // Both tables are created and committed here, before a test body adds its first template.
        TDatabaseSchema::CreateTables(work.State(), {"Templates", "HotelSetup"});
        work.Commit();
    }

    static int AddTemplate(const QString& AName, const QByteArray& ADocument)
    {
        return AddLetterTemplate(AName, ADocument);
    }

    // unrtf writes text other than Latin only as HTML: its text with the character
    // references read and the tags left out.
    static QString UnrtfHtmlText(const QString& AFile)
    {
        QProcess unrtf;
        // The path is passed as an argument of its own, with no shell between, so blanks in it
        // need no quoting.
        unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), AFile});
        // Waits without a time limit. The result is false when unrtf could not be started, which
        // is why the caller looks for the program first.
        EXPECT_TRUE(unrtf.waitForFinished(-1));
        QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
        // Cuts off the head, so that its title does not count as letter text. Without a body tag
        // indexOf gives -1, and mid(-1) keeps the whole text.
        html = html.mid(html.indexOf(QLatin1String("<body")));
        // The tags go before the references are read: a "<" that came from a reference would
        // otherwise look like the start of a tag and take text with it.
        html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QString out;
        const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
        qsizetype at = 0;
        // Copies the text between two references unchanged and puts one character for each
        // reference: "&#1044;" becomes "Д". Only decimal references match, so a named one such as
        // "&amp;" stays as written.
        for (auto it = reference.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            out += html.mid(at, m.capturedStart() - at);
            out += QChar(m.captured(1).toInt());
            at = m.capturedEnd();
        }
        // The text after the last reference. With no reference at all, the position is still 0 and
        // this is the whole text.
        return out + html.mid(at);
    }

    // Opens a new set on each call, so a template added since the last call is found too. The new
    // set replaces the one in the member, which ends the life of any reference returned earlier.
    TTemplateFX& Row(int ANumber)
    {
        templates = std::make_unique<TTemplateFX>();
        templates->SelectTemplateType(sttAll, true);
        templates->Open();
        EXPECT_TRUE(templates->Locate(QStringLiteral("TemplateNumber"), {ANumber}));
        return *templates;
    }

    // Call it once for each letter, before GenerateDocument: it appends rows and adds the variable
    // and the function that kLetter names.
    static void Fill(TLetterBase& ALetter, const std::vector<TRoomRow>& ARooms)
    {
        TRowSet& master = *ALetter.DataSet(QStringLiteral("Master"));
        master.Append();
        master.SetFieldByName(QStringLiteral("GuestFirstName"), QStringLiteral("Åse"));
        // The braces are group characters in RTF. They must come out escaped, or the merged
        // document no longer balances.
        master.SetFieldByName(QStringLiteral("GuestLastName"), QStringLiteral("Berg {Jr.}"));
        master.SetFieldByName(QStringLiteral("ReferenceNumber"), QStringLiteral("000412/001"));
        // A date without a time, so a pattern with hours and minutes writes 00:00. With the
        // departure on 8 March, Nights gives 3.
        master.SetFieldByName(QStringLiteral("ArrivalDate"), QDate(2027, 3, 5));
        master.SetFieldByName(QStringLiteral("DepartureDate"), QDate(2027, 3, 8));
        master.Post();
        TRowSet& rooms = *ALetter.DataSet(QStringLiteral("Room"));
        // An empty list leaves Room open to the merge but without rows, which is how a test gets a
        // letter with no table.
        for (const TRoomRow& r : ARooms) {
            rooms.Append();
            rooms.SetFieldByName(QStringLiteral("RoomType"), QString::fromUtf8(r.Type));
            rooms.SetFieldByName(QStringLiteral("Name"), QString::fromUtf8(r.Name));
            rooms.SetFieldByName(QStringLiteral("RoomPrice"), r.Price);
            rooms.Post();
        }
        ALetter.Engine().CreateVariable(QStringLiteral("HotelPhone"), QStringLiteral("+45 70 20 30 40"));
        TMergeFunction nights;
        nights.Name = QStringLiteral("Nights");
        // Equal limits ask for exactly two arguments; the calculation below indexes both without
        // looking at the count.
        nights.MinArguments = 2;
        nights.MaxArguments = 2;
        // The arguments come as the letter writes them: dates by the letter's locale.
        nights.OnCalculate = [&ALetter](const std::vector<TMergeArgument>& AArguments) {
            // Text that does not fit the locale's short format gives an invalid date, and daysTo
            // then returns 0. A wrong locale would therefore show as "0 nights" and not as an
            // error.
            const QDate from = ALetter.Locale().toDate(AArguments[0].Text, QLocale::ShortFormat);
            const QDate to = ALetter.Locale().toDate(AArguments[1].Text, QLocale::ShortFormat);
            TMergeValue v;
            v.Text = QString::number(from.daysTo(to));
            return v;
        };
        // The function keeps a reference to the letter whose engine it is given to, so it must not
        // be handed to the engine of another letter that lives longer.
        ALetter.Engine().AddFunction(nights);
    }

    // Opened without text mode, so that the line ends stay as they are on disk and byte
    // comparisons hold. A file that does not open is recorded as a failure and gives empty bytes.
    static QByteArray ReadFile(const QString& AFile)
    {
        QFile f(AFile);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << AFile.toStdString();
        return f.readAll();
    }

    // Owns the set behind the pointer that the tests pass to PrepareDocument, and so keeps it
    // alive after Row returns.
    std::unique_ptr<TTemplateFX> templates;
};

TEST_F(LetterMerge, FieldsARoomTableAFunctionAndAVariableGiveTheGoldenDocument)
{
    // A failure and not a skip, because the golden text below cannot be made without the program.
    // The Cyrillic test treats its unrtf part as optional.
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        GTEST_FAIL() << "unrtf is missing (scripts/setup.sh installs it)";
    const int number = AddTemplate(QStringLiteral("Booking / letter"), kLetter);
    TLetterBase letter(1, 1, nullptr, QStringLiteral("en"));
    Fill(letter, {{"Double", "Sea view", 1250.5}, {"Single", "Garden", 890}, {"Suite", "Tower", 2400}});
    // The numbers 412 and 1 return in the file names padded to six and three digits, as
    // 000412-001.
    ASSERT_TRUE(letter.PrepareDocument(&Row(number), atGuest, 412, 1));
    EXPECT_EQ(letter.ArrDayChange, QTime(7, 0)) << "the hotel day's start by default";
    EXPECT_EQ(letter.ReferenceNumber, 412);
    EXPECT_EQ(letter.TemplateNumber, number);
    EXPECT_TRUE(letter.NewDocument);
    // Both work files in the letter's own folder, the stored name made safe.
    EXPECT_EQ(QFileInfo(letter.Infile).fileName(), QStringLiteral("Booking___letter-000412-001Tmp.rtf"));
    EXPECT_EQ(QFileInfo(letter.OutFile).fileName(), QStringLiteral("Booking___letter-000412-001.rtf"));
    EXPECT_EQ(QFileInfo(letter.Infile).absolutePath(), QFileInfo(letter.OutFile).absolutePath());
    ASSERT_TRUE(letter.ValidateFiles());
    ASSERT_TRUE(letter.GenerateDocument()) << letter.ErrorMsg.toStdString();
    const TGoldenCase golden(QStringLiteral("documents"), QStringLiteral("letters"));
    EXPECT_TRUE(golden.Matches(ReadFile(letter.OutFile), QStringLiteral("merged.rtf")));
    // The second golden file holds what another program reads from the result, so it also shows
    // that the bytes are readable RTF.
    EXPECT_TRUE(golden.Matches(UnrtfText(letter.OutFile), QStringLiteral("merged.txt")));
    // What no mark touched is the template's own bytes.
    const QByteArray merged = ReadFile(letter.OutFile);
    EXPECT_TRUE(merged.startsWith(kLetter.left(kLetter.indexOf("Dear "))));
    // The replace works on the copy that mid returns. The phone number has no character that RTF
    // escapes, so plain text is the right expectation.
    EXPECT_TRUE(
        merged.endsWith(kLetter.mid(kLetter.indexOf("\\pard {\\cf2")).replace("<<$HotelPhone>>", "+45 70 20 30 40")));
    const QString folder = QFileInfo(letter.OutFile).absolutePath();
    // Every letter has a folder of its own, which goes with the letter.
    QString otherFolder;
    {
        TLetterBase other(1, 1, nullptr);
        Fill(other, {});
        // The same template and the same reference numbers as the first letter, so the file names
        // agree and only the folder keeps the two apart.
        ASSERT_TRUE(other.PrepareDocument(&Row(number), atGuest, 412, 1));
        // Taken while the letter lives; the check after the block needs the path when the letter
        // is gone.
        otherFolder = QFileInfo(other.Infile).absolutePath();
        EXPECT_NE(otherFolder, folder);
        ASSERT_TRUE(other.GenerateDocument());
        // The "\trowd" of the table does not contain "\row", so this looks for the end of a row
        // alone.
        EXPECT_FALSE(ReadFile(other.OutFile).contains("\\row")) << "no room, no row";
        EXPECT_TRUE(QDir(otherFolder).exists());
    }
    EXPECT_FALSE(QDir(otherFolder).exists());
}

TEST_F(LetterMerge, DatesAreWrittenInTheLettersLanguageWhileTheProgramKeepsItsOwn)
{
    // Three patterns come from variables by "$" and one is written in the mark itself, in quotes.
    // In the stored notation "nn" stands for minutes.
    const QByteArray letterText = QByteArrayLiteral(
        "{\\rtf1\\ansi <<Master.ArrivalDate:$DateLongMonthFormat>>|<<Master.ArrivalDate:$LongDateFormat>>|"
        "<<Master.ArrivalDate:$ShortDateFormat>>|<<Master.ArrivalDate:\"dddd hh:nn\">>}");
    const int number = AddTemplate(QStringLiteral("Dates"), letterText);
    struct TCase {
        const char* Language;
        const char* Expected;
    };
    // One date in four languages, 5 March 2027, a Friday. The long month pattern keeps the padded
    // day, while the long and short patterns follow the language: Swedish puts the year first in
    // the short date, and Turkish the weekday last in the long one.
    const TCase cases[] = {
        {"da", "05. marts 2027|fredag den 5. marts 2027|05.03.27|fredag 00:00"},
        {"nb", "05. mars 2027|fredag 5. mars 2027|05.03.27|fredag 00:00"},
        {"sv", "05. mars 2027|fredag 5 mars 2027|27-03-05|fredag 00:00"},
        {"tr", "05. Mart 2027|5 Mart 2027 Cuma|5.03.27|Cuma 00:00"},
    };
    // A copy of the default locale from before the first letter, compared again after each merge.
    const QLocale program;
    for (const TCase& c : cases) {
        TLetterBase letter(1, 1, nullptr, QString::fromLatin1(c.Language));
        Fill(letter, {});
        ASSERT_TRUE(letter.PrepareDocument(&Row(number), atGuest, 7, 0));
        ASSERT_TRUE(letter.GenerateDocument()) << letter.ErrorMsg.toStdString();
        const QByteArray merged = ReadFile(letter.OutFile);
        // Compares the whole document, so a stray byte around the dates fails as well.
        EXPECT_EQ(merged.toStdString(),
                  (QStringLiteral("{\\rtf1\\ansi ") + TRtfBridge::EscapeText(QString::fromUtf8(c.Expected)) + u'}')
                      .toStdString())
            << c.Language;
        EXPECT_EQ(QLocale(), program) << "the program's locale stays";
    }
}

TEST_F(LetterMerge, ATemplateThatDoesNotFitGivesTheMergeErrorAndWritesNothing)
{
    // Reason is a part of the message, since ErrorMsg begins with a common heading that is checked
    // separately.
    struct TCase {
        const char* Name;
        QByteArray Template;
        const char* Reason;
    };
    // Each template breaks one rule. In "unbalanced groups" the last brace closes the bold group
    // and leaves the outer one open; in "end in another group" the braces around the end mark keep
    // it from pairing with its scan.
    const std::vector<TCase> cases = {
        {"unknown field", "{\\rtf1 <<Master.NoSuchField>>}", "Field 'NoSuchField' not found"},
        {"unknown dataset", "{\\rtf1 <<Guests.Name>>}", "The template names the unknown dataset Guests"},
        {"unbalanced groups", "{\\rtf1 {\\b <<Master.GuestName>>}", "The RTF groups do not balance"},
        {"scan not closed", "{\\rtf1 <<scan Room>>\\par}", "<<scan Room>> is not closed by <<endscan>>"},
        {"end in another group", "{\\rtf1 <<scan Room>>{<<endscan>>}}", "<<endscan>> has no <<scan>>"},
        {"mark split by a group", "{\\rtf1 <<Master.{\\b Guest}Name>>}", "not closed in the same run"},
        {"unknown function", "{\\rtf1 <<Sum(Room.RoomPrice)>>}", "unknown function Sum"},
        {"too many arguments", "{\\rtf1 <<QRCode($A, $B, $C)>>}", "QRCode takes 0 to 2 arguments"},
        {"unknown variable", "{\\rtf1 <<$NoSuchVariable>>}", "unknown variable NoSuchVariable"},
    };
    for (const TCase& c : cases) {
        const int number = AddTemplate(QString::fromLatin1(c.Name), c.Template);
        TLetterBase letter(1, 1, nullptr);
        Fill(letter, {{"Double", "Sea view", 100}});
        // Preparing succeeds even for these templates: the marks are not judged until the document
        // is generated.
        ASSERT_TRUE(letter.PrepareDocument(&Row(number), atGuest, 9, 0)) << c.Name;
        // The failure is reported twice, as an exception and in ErrorMsg, and the checks below
        // read the second.
        EXPECT_THROW(letter.GenerateDocument(), Exception) << c.Name;
        EXPECT_TRUE(letter.ErrorMsg.startsWith(QStringLiteral("Error merging data into document\r\n"))) << c.Name;
        EXPECT_TRUE(letter.ErrorMsg.contains(QString::fromLatin1(c.Reason)))
            << c.Name << ": " << letter.ErrorMsg.toStdString();
        // OutFile already has its name from PrepareDocument, so this asks about the real target
        // path.
        EXPECT_FALSE(QFileInfo::exists(letter.OutFile)) << c.Name;
        EXPECT_FALSE(letter.ExecuteSuccessful);
    }
}

TEST_F(LetterMerge, ACyrillicTemplateIsMergedWithItsFontsInTheCyrillicCharset)
{
    // The first two fonts carry "Cyr" in their names, the second with its control words in
    // capitals; Verdana does not. The greeting is written as bytes of code page 1251, the one the
    // header declares.
    const QByteArray cyrillic = QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset1\\fprq2 Arial Cyr;}"
        "{\\f1\\fnil\\FCHARSET1\\FPRQ2 Times New Roman Cyr;}{\\f2\\fnil\\fcharset1\\fprq2 Verdana;}}\r\n"
        "\\f0 \\'c4\\'ee\\'e1\\'f0\\'fb\\'e9 \\'e4\\'e5\\'ed\\'fc, <<Master.GuestFirstName>>!\\par}");
    const int number = AddTemplate(QStringLiteral("Cyrillic"), cyrillic);
    TLetterBase letter(1, 1, nullptr, QStringLiteral("ru"));
    Fill(letter, {});
    // Changes the row that Fill has posted instead of appending a second one.
    letter.DataSet(QStringLiteral("Master"))->Edit();
    letter.DataSet(QStringLiteral("Master"))->SetFieldByName(QStringLiteral("GuestFirstName"), QStringLiteral("Анна"));
    letter.DataSet(QStringLiteral("Master"))->Post();
    ASSERT_TRUE(letter.PrepareDocument(&Row(number), atGuest, 5, 0));
    ASSERT_TRUE(letter.GenerateDocument()) << letter.ErrorMsg.toStdString();
    const QByteArray merged = ReadFile(letter.OutFile);
    EXPECT_TRUE(merged.contains("\\fcharset204\\fprq2 Arial Cyr;"));
    // The control words written in capitals come out in small letters.
    EXPECT_TRUE(merged.contains("\\fcharset204\\fprq2 Times New Roman Cyr;")) << "ignoring case";
    EXPECT_TRUE(merged.contains("\\fcharset1\\fprq2 Verdana;")) << "other fonts stay";
    if (!QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty()) {
        const QString text = UnrtfHtmlText(letter.OutFile);
        EXPECT_TRUE(text.contains(QStringLiteral("Добрый день, Анна"))) << text.toStdString();
    }
    // A template without a Cyrillic font is not rewritten.
    QByteArray plain = QByteArrayLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset1\\fprq2 Arial;}}x}");
    // Character set 1 alone is no reason to rewrite: the font's name has no "Cyr", and the result
    // false says that nothing was changed.
    EXPECT_FALSE(LetterFormats::RepairCyrillicFonts(plain));
}

TEST_F(LetterMerge, TheStoredNameNeverLeavesTheTemplatesFolder)
{
    QTemporaryDir root;
    // One level below the root, so that "../secret" with ".rtf" added would reach the file written
    // next to this folder.
    const QString folder = root.filePath(QStringLiteral("Templates"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile outside(root.filePath(QStringLiteral("secret.rtf")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("{\\rtf1 secret}");
    outside.close();
    QFile inside(folder + QStringLiteral("/Welcome.rtf"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("{\\rtf1 Welcome <<Master.GuestFirstName>>}");
    inside.close();
    // Rows without a stored document: the file of the folder is taken.
    TRowSet rows(
        {TFieldDef{QStringLiteral("TemplateNumber"), ftInteger, 0}, TFieldDef{QStringLiteral("Name"), ftString, 50},
         TFieldDef{QStringLiteral("SubjectLine"), ftString, 200},
         TFieldDef{QStringLiteral("MailAttachments"), ftMemo, 0}, TFieldDef{QStringLiteral("Invoice"), ftBoolean, 0}});
    // The values follow the order of the fields above. The blanks around the name must be dropped
    // for Welcome.rtf to be found.
    rows.LoadRow({99001, QStringLiteral(" Welcome "), QString(), QString(), false});
    rows.LoadRow({99002, QStringLiteral("../secret"), QString(), QString(), false});
    rows.First();
    {
        TLetterBase letter(1, 1, nullptr);
        // Set before PrepareDocument, which looks for the file.
        letter.TemplatesFolder = folder;
        Fill(letter, {});
        ASSERT_TRUE(letter.PrepareDocument(&rows, atGuest, 3, 0));
        ASSERT_TRUE(letter.GenerateDocument());
        EXPECT_EQ(ReadFile(letter.OutFile), QByteArray("{\\rtf1 Welcome \\u197?se}"));
    }
    rows.Next();
    TLetterBase letter(1, 1, nullptr);
    letter.TemplatesFolder = folder;
    // The file outside exists, so the exception shows that the name was changed before the search:
    // the slash became an underscore, and another stands before the leading dots.
    EXPECT_THROW(letter.PrepareDocument(&rows, atGuest, 3, 0), Exception);
    EXPECT_EQ(letter.ErrorMsg.toStdString(),
              QStringLiteral("The file %1/_.._secret.rtf is not found on hard disk\r\n\r\nPlease "
                             "contact Lumivert within office hours")
                  .arg(folder)
                  .toStdString());
    // The same letter is prepared again after its failure. A missing folder has its own message,
    // which replaces the one about the file.
    letter.TemplatesFolder = root.filePath(QStringLiteral("none"));
    EXPECT_THROW(letter.PrepareDocument(&rows, atGuest, 3, 0), Exception);
    EXPECT_EQ(letter.ErrorMsg, QStringLiteral("A file directory with confirmation templates does not exist"));
}

} // namespace

} // namespace vendrix
