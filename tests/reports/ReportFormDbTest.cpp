// The report windows' frame with a report of its own (sales lines in a small
// layout): the layouts' hotel and VAT-factor texts, the printer a report prints on,
// the Excel format switch, every file kind the outputs write (the sheet read back
// with xlsx2csv), the mail of every hsReportFileExt, the per-user settings and the
// standard window's panels, on both engines.

#include "reports/ReportFormHooks.h"
#include "reports/ReportFormRegistry.h"
#include "reports/ReportFormXX.h"
#include "reports/ReportOutputSettings.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/ReportEngineFixture.h"
#include "reports/engine/ReportMail.h"
#include "reports/engine/ReportPreviewer.h"
#include "reports/engine/ReportWriters.h"
#include "reports/ui/StandardReportForm.h"
#include "core/Dialog.h"
#include "core/Passwords.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/output/OutputRulesFixture.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"
#include "support/RecordingLog.h"
#include "support/RecordingPreviewer.h"
#include "support/RecordingPrompter.h"
#include "core/platform/CupsPrintSpooler.h"
#include "robustness/PrintServers.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>

namespace vendrix {

namespace {

using namespace vendrix::test;

// A small report: sales lines with a picture in the title; nothing to print when
// it has no lines.
class TSalesReportXX : public TReportFormXX {
public:
    explicit TSalesReportXX(const QString& AName = QStringLiteral("SalesReport")) : TReportFormXX(AName) {}

    // Prepared is counted before the test for lines, so a report with nothing to print still shows
    // that it was prepared. The empty optional is what makes the outputs return false.
    std::optional<TReportJob> PrepareNew() override
    {
        TReportFormXX::PrepareNew();
        ++Prepared;
        if (Lines == 0)
            return std::nullopt;
        // The report gets a bare pointer to the rows, which owns nothing. The returned job holds
        // the rows beside the report, so they live as long as the job does.
        auto rows = std::make_shared<TRowSet>();
        FillLines(*rows, Lines, 2);
        // This row comes on top of those of FillLines, so a report with Lines at 3 has four
        // records. Its quotes and commas make the CSV outputs quote and double characters, and its
        // amount of 10 has to be added by hand in the recounts further down.
        rows->LoadRow(
            {QStringLiteral("Dept, \"quoted\""), QStringLiteral("Line with, comma"), 10.0, QDate(2026, 5, 9)});
        TReportLayout layout = SalesLayout();
        TReportComponent picture = Text(QStringLiteral("imgLogo"), 120, 10, QString());
        picture.Kind = TComponentKind::Image;
        picture.Image = Png();
        // The picture goes into the layout's first band, so the outputs have to carry an image as
        // well as texts and numbers. The HTML case looks for it inside the file.
        layout.Bands.front().Components.push_back(picture);
        auto report = std::make_shared<TReport>(layout);
        report->BindPipeline(QStringLiteral("Lines"), rows.get());
        report->DocumentName = QStringLiteral("Sales");
        return TReportJob{report, rows};
    }

    static QByteArray Png()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }

    // Set to 0 it stands for a report without data, and the extra row is then left out too.
    int Lines = 3;
    int Prepared = 0;
};

// The sheet as xlsx2csv reads it; dates in their cells' formats, or in ADateFormat
// (strftime's) when given.
QString Csv(const QString& AXlsx, const QString& ADateFormat = QString())
{
    QProcess xlsx2csv;
    QStringList arguments;
    if (!ADateFormat.isEmpty())
        arguments << QStringLiteral("--dateformat") << ADateFormat;
    xlsx2csv.start(QStringLiteral("xlsx2csv"), arguments << AXlsx);
    // A failure comes back as text instead of stopping the test. The caller's comparison then
    // fails and prints the reason, for instance that the program is not installed or gave an
    // error.
    if (!xlsx2csv.waitForFinished(30000) || xlsx2csv.exitCode() != 0)
        return QStringLiteral("xlsx2csv failed: ") + QString::fromUtf8(xlsx2csv.readAllStandardError());
    return QString::fromUtf8(xlsx2csv.readAllStandardOutput());
}

// A part of an XLSX file (python3's zipfile reads it).
QByteArray XlsxPart(const QString& AXlsx, const QString& APart)
{
    QProcess python;
    // The file and the part are passed as arguments, not put into the program text, so their names
    // need no quoting. Writing to the buffer of stdout gives the part's bytes without any change
    // of encoding.
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))"),
         AXlsx, APart});
    // The failure text is not XML, so the reader in XlsxCells stops with an error and gives no
    // cells. Callers therefore have to check that a cell was found before they rely on it.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return "reading the part failed: " + python.readAllStandardError();
    return python.readAllStandardOutput();
}

// A sheet's cells as its XML gives them: the kind ("s" a text of the shared
// strings, none a number), the value and the number format of each, by
// reference ("D3").
struct TXlsxCell {
    // The letters of the reference, "D" for "D3"; the digits are in Row.
    QString Column;
    int Row = 0;
    QString Kind;
    // For a cell of kind "s" this is the index into the shared strings, not the text itself.
    QString Value;
    QString NumberFormat;
};

// The styles are read before the sheet, because a cell carries just the index of its style. The
// way from cell to format has three steps: the cell's "s" picks an entry of cellXfs, its numFmtId
// picks a number format, and that gives the format code. An id without a numFmt element of its
// own, as the built-in formats have, gives an empty code.
QList<TXlsxCell> XlsxCells(const QString& AXlsx)
{
    // The number formats of the cell styles, in the order of their index.
    QMap<int, QString> codes;
    QStringList styles;
    QXmlStreamReader xml(XlsxPart(AXlsx, QStringLiteral("xl/styles.xml")));
    // Elements named xf also stand in cellStyleXfs. Counting those too would shift every index, so
    // they are taken just between the start and the end of cellXfs.
    bool inCellStyles = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numFmt"))
            codes.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                         xml.attributes().value(QLatin1String("formatCode")).toString());
        else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs"))
            inCellStyles = true;
        else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellStyles = false;
        else if (inCellStyles && xml.isStartElement() && xml.name() == QLatin1String("xf"))
            styles << codes.value(xml.attributes().value(QLatin1String("numFmtId")).toInt());
    }
    QList<TXlsxCell> cells;
    // The reader is used again for the second part. Without the clear it would still be at the end
    // of the styles, and the loop below would not start.
    xml.clear();
    xml.addData(XlsxPart(AXlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            TXlsxCell cell;
            const QString reference = xml.attributes().value(QLatin1String("r")).toString();
            // The reference is split at its first digit. For "AB12" digits is 2, which gives
            // column "AB" and row 12.
            const qsizetype digits = std::find_if(reference.cbegin(), reference.cend(),
                                                  [](QChar AC) { return AC.isDigit(); })
                                     - reference.cbegin();
            cell.Column = reference.left(digits);
            cell.Row = reference.mid(digits).toInt();
            cell.Kind = xml.attributes().value(QLatin1String("t")).toString();
            // A cell without an "s" attribute reads as 0, which is the first style and the default
            // of the format.
            cell.NumberFormat = styles.value(xml.attributes().value(QLatin1String("s")).toInt());
            cells << cell;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("v") && !cells.isEmpty()) {
            // The value element lies inside its cell, so it belongs to the cell added last. A cell
            // without one keeps an empty value.
            cells.last().Value = xml.readElementText();
        }
    }
    return cells;
}

// What a sum formula over a column gives: its numbers added, its texts left out.
double XlsxSum(const QList<TXlsxCell>& ACells, const QString& AColumn)
{
    double sum = 0;
    // The kind has to be checked, since the value of a text cell is an index. A text stored as
    // shared string 5 would otherwise add 5 to the sum.
    for (const TXlsxCell& cell : ACells)
        if (cell.Column == AColumn && cell.Kind.isEmpty())
            sum += cell.Value.toDouble();
    return sum;
}

// The ground all tests here stand on: user 300 signed in at hotel 1, who may also see hotel 1002
// but not 1003. Written files go to a temporary folder and their paths land in Opened, and
// messages go to the recording prompter. A test runs an output of TSalesReportXX and then reads
// the file, the print job or the message it left.
class ReportForm : public TOutputRulesTest {
protected:
    void SetUp() override
    {
        TOutputRulesTest::SetUp();
        // The settings are cached apart from the database, so the cache is emptied here and again
        // in TearDown. Without that a value set in one test could still be seen by the next one.
        THotelSetupTX::CacheClear(true);
        db.Exec("UPDATE Customer SET LastName = 'Fjord Hotel' WHERE CustomerNumber = 1");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel, "
                "MarkAsDeleted) VALUES (1003, 7, 3, 'City Hotel', 0, 0)");
        const QString hash = TString::MakePasswordHash(QStringLiteral("Secret-1"));
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'CLERK',"
                               " 'First', 'Clerk', '%1', 4, 1, 1, 0)")
                    .arg(hash));
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                    .arg(department));
        // Hotel 1003 is left out on purpose: the test of the hotel list expects two entries and no
        // City Hotel.
        for (int hotel : {1, 1002})
            db.Exec(QStringLiteral("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) "
                                   "VALUES (300, %1)")
                        .arg(hotel));
        // The sign-in needs the user, the department and the hotels to be stored already, so it
        // comes after the inserts. The user number 300 returns in the names of mailed files and as
        // the owner of stored settings.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "CLERK", "Secret-1", department, 1), erNone);
        // A test takes the path of a written file from this list, which also shows by its length
        // whether an output was opened at all.
        TReportFormHooks::SetFileOpener([this](const QString& AFile) { Opened << AFile; });
        TDialog::SetPrompter(&prompter);
        ASSERT_TRUE(files.isValid());
        GetFileInfo().Init(files.path());
    }

    void TearDown() override
    {
        // The prompter is a member of the fixture, so the dialogs must let go of it before the
        // fixture is destroyed. Freeing the file and mail details keeps a subject or device set by
        // one test from the next.
        TDialog::SetPrompter(nullptr);
        FreeFileInfo();
        FreeEmailInfo();
        // GoogleTest runs TearDown even when an assertion in SetUp failed, so there may be nobody
        // to sign out.
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TOutputRulesTest::TearDown();
    }

    // A failed assertion leaves this function but not the test that called it, so the test goes on
    // with the old value and its own checks fail too.
    static void Set(TSetting ASetting, const QString& AValue)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, 0));
    }

    QStringList Opened;
    TRecordingPrompter prompter;
    QTemporaryDir files;
};

using ReportFormExcelNumbers = ReportForm;

} // namespace

TEST_F(ReportForm, TheHotelTextNamesTheChoiceOfEitherListKind)
{
    // Builds a list whose entries are numbered from 1 in the order of the flags: {false, true,
    // false} has "Hotel 2" checked.
    const auto list = [](THotelListKind AKind, std::initializer_list<bool> AChecked, bool AVisible = true) {
        TReportHotelList hotels;
        hotels.Kind = AKind;
        hotels.Visible = AVisible;
        int number = 1;
        for (bool checked : AChecked) {
            hotels.Entries.push_back({number, QStringLiteral("Hotel %1").arg(number), checked});
            ++number;
        }
        return hotels;
    };
    // No check at all means the same as every check, also in a list of one entry. A single checked
    // entry gives its own name, even when it is the whole list. A hidden list is passed over
    // whatever its checks say, and the hotel of the sign-in is named.
    const struct Case {
        const char* Name;
        TReportHotelList List;
        const char* Text;
    } cases[] = {
        {"two of three, skinned", list(hlkSkinned, {true, false, true}), "Multiple hotels"},
        {"two of three, plain", list(hlkPlain, {true, true, false}), "Multible hotels"},
        {"all checked", list(hlkSkinned, {true, true, true}), "All hotels"},
        {"none checked", list(hlkPlain, {false, false, false}), "All hotels"},
        {"one of one", list(hlkPlain, {true}), "Hotel 1"},
        {"one of one unchecked", list(hlkPlain, {false}), "All hotels"},
        {"one of three", list(hlkSkinned, {false, true, false}), "Hotel 2"},
        {"a hidden list", list(hlkSkinned, {true, false}, false), "Fjord Hotel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TReportFormXX::GetHotelNameString(&c.List), QLatin1String(c.Text)) << c.Name;
    // A window without a hotel list passes a null pointer and gets the name of the hotel signed in
    // to.
    EXPECT_EQ(TReportFormXX::GetHotelNameString(nullptr), QStringLiteral("Fjord Hotel")) << "no list";

    // The window's list: the user's hotels, the login hotel checked.
    const TReportHotelList mine = TReportFormXX::SelectHotelList(hlkPlain);
    // The size is asserted, not just expected, because the lines below index the entries.
    ASSERT_EQ(mine.Entries.size(), 2) << "City Hotel is not the user's";
    EXPECT_EQ(mine.Entries[0].Text, QStringLiteral("Fjord Hotel"));
    EXPECT_TRUE(mine.Entries[0].Checked);
    EXPECT_EQ(mine.Entries[1].Text, QStringLiteral("Harbour Hotel"));
    EXPECT_FALSE(mine.Entries[1].Checked);
}

TEST_F(ReportForm, TheVATFactorIsTheSettingInHundredthsAndOneForNone)
{
    // The setting is divided by 100, so 125 gives 1.25, and 0 stands for no correction and gives
    // 1. The last case tells the number from its text: the factor keeps all of 1.12345 while the
    // text is rounded to four decimals, 1.1235.
    const struct Case {
        const char* Setting;
        double Factor;
        const char* Text;
    } cases[] = {{"0", 1, "1"}, {"125", 1.25, "1.25"}, {"80", 0.8, "0.8"}, {"112.345", 1.12345, "1.1235"}};
    for (const Case& c : cases) {
        Set(hsVATFactor, QLatin1String(c.Setting));
        TSalesReportXX report;
        EXPECT_DOUBLE_EQ(report.VATFactor(), c.Factor) << c.Setting;
        EXPECT_EQ(TReportFormXX::GetReportVATFactorString(true, report.VATFactor()),
                  QStringLiteral("Prices corrected with the following VAT factor: ") + QLatin1String(c.Text));
        EXPECT_EQ(TReportFormXX::GetVatFactorcbString(report.VATFactor()),
                  QStringLiteral("Correct w. VAT Factor: ") + QLatin1String(c.Text));
        // With the flag off the layout gets an empty text whatever the factor is, so no VAT line
        // appears.
        EXPECT_EQ(TReportFormXX::GetReportVATFactorString(false, report.VATFactor()), QString());
    }
    Set(hsShowPricesInThousands, QStringLiteral("1"));
    EXPECT_TRUE(TSalesReportXX().AmountIn1000());
}

TEST_F(ReportForm, PrintTakesTheReportRulesPrinterOrAsksForOne)
{
    // Printer 7 is known to the database, but its path is not among the spooler's printers. A rule
    // that points to it must lead to the dialog.
    db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath, EscapeCode) VALUES (7, 'Old', 'Old Laser', NULL)");
    const struct Case {
        const char* Name;
        int RulePrinter; // 0: no report rule
        bool DialogAnswers;
        bool Asked;
        const char* Printer; // of the job; none when empty
    } cases[] = {
        {"no report rule: the dialog", 0, true, true, "Bar printer"},
        {"the rule's printer, known to the spooler: no dialog", 2, true, false, "Office HP"},
        {"a printer the spooler does not know: the dialog", 7, true, true, "Bar printer"},
        {"the dialog cancelled: nothing printed", 0, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rounds share one database, so the rule of the round before has to go first. Case
        // three would otherwise still find the rule for printer 2.
        db.Exec("DELETE FROM PrinterSetupXTab");
        if (c.RulePrinter > 0)
            Rule(1, 21, 1, c.RulePrinter, pdPrinter, 0);
        // The rule was just written straight to the table. The client is set up anew and its data
        // closed, so that the print below works with this round's rule and not with rows read
        // earlier.
        TOutputRuleClientMX::Init(QStringLiteral("TILL-1"));
        GetOutputRuleClientMX()->CloseData4Refresh();
        int asked = 0;
        // The dialog fills in a printer and two copies even when it answers false. The cancelled
        // case thus proves that the answer counts and not the values left behind. The function
        // refers to this round's variables, so each round installs its own.
        TReportFormHooks::SetPrinterDialog([&](const QString& ADocument, QString& APrinter, int& ACopies) {
            ++asked;
            EXPECT_EQ(ADocument, QStringLiteral("Sales"));
            APrinter = QStringLiteral("Bar printer");
            ACopies = 2;
            return c.DialogAnswers;
        });
        spooler.Jobs.clear();
        TSalesReportXX report;
        // An empty printer name starts with the closing zero character, so this is false for the
        // cancelled case alone.
        EXPECT_EQ(report.Print(), *c.Printer != 0);
        EXPECT_EQ(report.ReportOutputType, rotPrint);
        EXPECT_EQ(asked, c.Asked ? 1 : 0);
        ASSERT_EQ(spooler.Jobs.size(), *c.Printer ? 1u : 0u);
        if (*c.Printer) {
            EXPECT_EQ(spooler.Jobs[0].Printer, QLatin1String(c.Printer));
            // Two copies can come from nowhere but the dialog. A job sent by the rule has one.
            EXPECT_EQ(spooler.Jobs[0].Copies, c.Asked ? 2 : 1);
            EXPECT_TRUE(spooler.Jobs[0].Data.startsWith("%PDF"));
        }
    }
    // A report with nothing to print asks for nothing.
    TSalesReportXX empty;
    empty.Lines = 0;
    spooler.Jobs.clear();
    EXPECT_FALSE(empty.Print());
    EXPECT_EQ(empty.Prepared, 1);
    EXPECT_TRUE(spooler.Jobs.empty());
}

// A file of a kind no writer makes (RTF, TIFF) is refused with a message and
// nothing is written, instead of PDF under that name.
TEST_F(ReportForm, ReportFileNamesOfAKindNoWriterMakesAreRefusedAndTold)
{
    // The last pair shows that the device does not decide alone: XLSReport has a writer, yet a
    // name ending in .docx is refused. The reverse holds in the test of the written files, where
    // RTFFile with a name ending in .pdf does give a PDF.
    for (const auto& [device, name] : {std::pair{"RTFFile", "sales.rtf"}, std::pair{"GraphicFile", "sales.tif"},
                                       std::pair{"XLSReport", "sales.docx"}}) {
        SCOPED_TRACE(name);
        const QString wanted = QDir(files.path()).filePath(QLatin1String(name));
        TReportFormHooks::SetFileDialog([&](const QString&, const QString&) {
            return TReportFileChoice{true, QLatin1String(device), wanted};
        });
        prompter.Messages.clear();
        Opened.clear();
        TSalesReportXX report;
        EXPECT_FALSE(report.Save2File());
        EXPECT_FALSE(QFile::exists(wanted));
        EXPECT_TRUE(Opened.isEmpty());
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_TRUE(prompter.Messages[0].contains(QDir::toNativeSeparators(wanted)))
            << prompter.Messages[0].toStdString();
        EXPECT_EQ(prompter.Types, QList<TMsgDlgType>{mtError});
        // The types are compared as a whole list, so they must be emptied between the rounds. A
        // second mtError would make the list one too long.
        prompter.Types.clear();
    }
}

// Print on a computer without any printer offers no empty printer dialog: it
// says so and, when the user agrees, writes the report as a PDF file.
TEST_F(ReportForm, PrintWithoutAnyPrinterSaysSoAndOffersAPdfFile)
{
    // The list of printers is emptied for this test and put back at its end.
    const QStringList installed = spooler.Installed;
    spooler.Installed.clear();
    int printerDialogs = 0;
    TReportFormHooks::SetPrinterDialog([&](const QString&, QString&, int&) {
        ++printerDialogs;
        return false;
    });
    QString proposed;
    const QString wanted = QDir(files.path()).filePath(QStringLiteral("sales.pdf"));
    TReportFormHooks::SetFileDialog([&](const QString& AProposal, const QString& ADevice) {
        proposed = AProposal;
        return TReportFileChoice{true, ADevice, wanted};
    });
    // The refusal comes first because it checks that the file does not exist. After the round that
    // agrees, sales.pdf would be there and the check would fail.
    for (const bool agreed : {false, true}) {
        SCOPED_TRACE(agreed ? "PDF wanted" : "PDF declined");
        prompter.Messages.clear();
        // The prompter answers from this list, so the question gets Yes or No without a window.
        prompter.Answers = {agreed ? int(mrYes) : int(mrNo)};
        Opened.clear();
        spooler.Jobs.clear();
        TSalesReportXX report;
        EXPECT_EQ(report.Print(), agreed);
        EXPECT_EQ(printerDialogs, 0) << "no dialog that offers no printer";
        EXPECT_TRUE(spooler.Jobs.empty());
        EXPECT_EQ(prompter.Messages,
                  QStringList{"No printer is set up on this computer.\r\nSave the report as a PDF file instead?"});
        if (!agreed) {
            EXPECT_TRUE(Opened.isEmpty());
            EXPECT_FALSE(QFile::exists(wanted));
            continue;
        }
        // The proposal is filled in by the file dialog, which this round must have reached. The
        // name offered already has to end in .pdf, since the user was asked about a PDF file.
        EXPECT_TRUE(proposed.endsWith(QStringLiteral(".pdf"))) << proposed.toStdString();
        ASSERT_EQ(Opened, QStringList{wanted});
        QFile file(wanted);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(8).startsWith("%PDF"));
    }
    spooler.Installed = installed;
}

// A report printed while the print server takes the connection and never answers:
// the printer list and the documents wait the one time-out of the setting together.
TEST_F(ReportForm, APrintToAServerThatNeverAnswersWaitsOneTimeOutInAll)
{
    TSilentServer server;
    ASSERT_NE(server.Port(), 0);
    // The CUPS library takes its server from this variable, so the real spooler class talks to the
    // silent server on this machine.
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.Port()));
    TCupsPrintSpooler cups;
    // The spooler is handed over as a pointer to a local object. The fixture's own must be set
    // again before this test ends, or later prints would use an object that is gone.
    SetPrintSpooler(&cups);
    // Two time-outs show that the wait follows the setting and is not a fixed time. The longer one
    // also tells one wait from two: two waits in a row would take 10 seconds, far above the 6
    // allowed.
    for (const int seconds : {1, 5}) {
        SCOPED_TRACE(seconds);
        qputenv("ORVANTA_PRINT_TIMEOUT", QByteArray::number(seconds));
        // Follows every change of the variable, here and at the end of the test, so that the new
        // value takes effect instead of the one before.
        SetPrintTimeOut(-1);
        // Declines the PDF file that Print offers when it has no printer, so what is measured is
        // the waiting alone.
        prompter.Answers = {int(mrNo)};
        TSalesReportXX report;
        QElapsedTimer waited;
        waited.start();
        EXPECT_FALSE(report.Print());
        // The 50 ms allow for coarse timers and the second for the work around the wait. With a
        // time-out of 1 second, from 950 to 2000 ms will do.
        EXPECT_GE(waited.elapsed(), seconds * 1000 - 50);
        EXPECT_LE(waited.elapsed(), seconds * 1000 + 1000);
    }
    SetPrintSpooler(&spooler);
    qunsetenv("CUPS_SERVER");
    qunsetenv("ORVANTA_PRINT_TIMEOUT");
    SetPrintTimeOut(-1);
}

TEST_F(ReportForm, ExcelFormat2ExportsTheReportsDataInsteadOfItsLayout)
{
    // Excel runs three times on one report: as it is made, with the data format chosen, and with
    // that choice hidden. Opened grows by one path per run, so the index tells which run a file
    // belongs to.
    TSalesReportXX report;
    ASSERT_TRUE(report.Excel()) << "Excel format 1: the layout as a sheet";
    EXPECT_EQ(report.ReportOutputType, rotExcel);
    ASSERT_EQ(Opened.size(), 1);
    EXPECT_EQ(QFileInfo(Opened[0]).fileName(), QStringLiteral("Report.xlsx")) << "no subject yet";
    EXPECT_EQ(QFileInfo(Opened[0]).absolutePath(), QFileInfo(files.path()).absoluteFilePath());
    // The layout's sheet is compared as CSV text with a stored file, so the check does not depend
    // on how the XLSX package is put together.
    EXPECT_TRUE(TGoldenCase(QStringLiteral("reports"), QStringLiteral("forms"))
                    .Matches(Csv(Opened[0]).toUtf8(), QStringLiteral("sheet.csv")));

    report.ExcelFormatNew = true;
    GetEmailInfo().Subject = QStringLiteral("Sales 01/05: all");
    ASSERT_TRUE(report.Excel());
    EXPECT_EQ(report.ReportOutputType, rotExcelData);
    ASSERT_EQ(Opened.size(), 2);
    EXPECT_TRUE(Opened[1].endsWith(QStringLiteral(".xlsx")));
    // Reading the dates in ISO form makes the expected text independent of the date format of the
    // cells. The last row shows the quoting: the quotes inside the text are doubled, and the comma
    // in the next field puts that field in quotes.
    EXPECT_EQ(Csv(Opened[1], QStringLiteral("%Y-%m-%d")),
              QStringLiteral("Department,Text,Amount,Day\n"
                             "Dept 1,Line 1,-3765.5,2026-05-01\n"
                             "Dept 1,Line 2,2469,2026-05-02\n"
                             "Dept 2,Line 3,3703.5,2026-05-03\n"
                             "\"Dept, \"\"quoted\"\"\",\"Line with, comma\",10,2026-05-09\n"));

    // Without the format choice on the window the layout is exported.
    report.ExcelFormatVisible = false;
    // ExcelFormatNew is still true here, so it is the hidden choice that brings the layout back.
    // The name is made from the subject, with the slash and the colon turned into underscores.
    ASSERT_TRUE(report.Excel());
    EXPECT_EQ(report.ReportOutputType, rotExcel);
    EXPECT_EQ(QFileInfo(Opened[2]).fileName(), QStringLiteral("Sales 01_05_ all.xlsx")) << "the subject, made valid";

    // A file run whose device is the data export counts as Excel.
    TSalesReportXX file;
    // For a file run the output type says nothing about Excel, so IsExcelFormat has to look at the
    // device: XlsxData counts and PDFFile does not.
    file.ReportOutputType = rotFile;
    GetFileInfo().SetDeviceType(QStringLiteral("XlsxData"));
    EXPECT_TRUE(file.IsExcelFormat());
    GetFileInfo().SetDeviceType(QStringLiteral("PDFFile"));
    EXPECT_FALSE(file.IsExcelFormat());
}

TEST_F(ReportForm, FileWritesTheKindTheDialogChoseAndTellsWhereItIsWhenTheCopyFails)
{
    // The log is a local object, so it is taken out of global use again before the test ends.
    TRecordingLog log;
    SetGlobalLog(&log);
    // Starts holds the first characters that tell the kind of a file; "PK" opens every ZIP package
    // with content, and an XLSX file is one. Replaced is true just where the name has no extension
    // and the device has no writer, so that PDF takes its place and a log line says so.
    const struct Case {
        const char* Device;
        const char* File;
        const char* Starts;
        bool Replaced;
    } cases[] = {
        {"PDFFile", "sales.pdf", "%PDF", false},  {"HTMLFile", "sales.htm", "<!DOCTYPE html>", false},
        {"XLSReport", "sales.xls", "PK", false},  {"CSVFile", "sales.csv", "Sales by department", false},
        {"XMLFile", "sales.xml", "<?xml", false}, {"RTFFile", "sales.pdf", "%PDF", false},
        {"GraphicFile", "sales", "%PDF", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Device);
        const QString wanted = QDir(files.path()).filePath(QLatin1String(c.File));
        TReportFormHooks::SetFileDialog([&](const QString&, const QString&) {
            return TReportFileChoice{true, QLatin1String(c.Device), wanted};
        });
        // The log keeps the lines of all rounds, so the count before the output is needed to see
        // whether this one added a line.
        const qsizetype lines = log.Posted.size();
        TSalesReportXX report;
        ASSERT_TRUE(report.Save2File());
        EXPECT_EQ(report.ReportOutputType, rotFile);
        // Taking the path out leaves the list empty for the next round, whose last entry is then
        // its own.
        const QString written = Opened.takeLast();
        // sales.xls becomes sales.xlsx by adding an x, and the bare name sales becomes sales.pdf.
        // The other names stay as the dialog gave them.
        const QString expected = QLatin1String(c.Device) == QLatin1String("XLSReport") ? wanted + QLatin1Char('x')
                                 : QFileInfo(wanted).suffix().isEmpty()                ? wanted + QStringLiteral(".pdf")
                                                                                       : wanted;
        EXPECT_EQ(written, expected) << "an Excel file is XLSX; a name without an extension gets the writer's";
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        EXPECT_TRUE(data.startsWith(c.Starts)) << data.left(40).toStdString();
        EXPECT_EQ(log.Posted.size() > size_t(lines), c.Replaced) << "a log line says PDF was written instead";
        if (QLatin1String(c.Device) == QLatin1String("HTMLFile")) {
            EXPECT_TRUE(data.contains("Department total"));
            EXPECT_TRUE(data.contains("src=\"data:image/png;base64,")) << "the picture inside the one file";
        }
        if (QLatin1String(c.Device) == QLatin1String("CSVFile")) {
            // The CSV file holds the printed texts: the date as 09.05.2026 and the amount as
            // 10.00, not 10. The text with a comma is quoted so that it stays one column.
            EXPECT_TRUE(data.contains("\r\n,09.05.2026,\"Line with, comma\",10.00,,,\r\n")) << data.toStdString();
        }
        if (QLatin1String(c.Device) == QLatin1String("XMLFile")) {
            // The file is read through to its end, so a tag left open or a character not escaped
            // shows up as an error. The count guards against a sound file with nothing in it.
            QXmlStreamReader xml(data);
            int cells = 0;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("cell"))
                    ++cells;
            EXPECT_FALSE(xml.hasError());
            EXPECT_GT(cells, 10);
        }
    }
    SetGlobalLog(nullptr);

    // A cancelled dialog writes nothing.
    TReportFormHooks::SetFileDialog([](const QString&, const QString&) { return TReportFileChoice{}; });
    EXPECT_FALSE(TSalesReportXX().Save2File());
    EXPECT_EQ(GetFileInfo().ModalResult, int(mrCancel));

    // Without the dialog the report is written aside and copied; a target that
    // cannot be made leaves it there, says where, and the current folder stays as
    // it was.
    QFile blocker(QDir(files.path()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The files of the current folder are noted to prove further down that the output left nothing
    // there.
    const QStringList before = QDir::current().entryList(QDir::Files);
    TFileInfo& info = GetFileInfo();
    // Without the dialog the device and the target come from the file details, so both are set
    // before the output runs.
    info.ShowPrintDialog = false;
    info.SetDeviceType(QStringLiteral("PDFFile"));
    const QString target = QDir(files.path()).filePath(QStringLiteral("blocker/sales.pdf"));
    info.TextFileName = target;
    TSalesReportXX report;
    ASSERT_TRUE(report.Save2File());
    const QString kept = Opened.takeLast();
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_NE(QFileInfo(kept).absolutePath(), QDir::currentPath());
    // No message was cleared since the test began. One message in all therefore also means that
    // the outputs above, with their PDF in place of a graphic, told the user nothing.
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_EQ(prompter.Messages[0], QStringLiteral("The report could not be saved as %1.\r\nIt is in %2.")
                                        .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(kept)));
    // The report stays where it was written aside, so the test removes it itself.
    QFile::remove(kept);
    EXPECT_EQ(QDir::current().entryList(QDir::Files), before);
    // The target holds for one run. If it stayed, the next file output would aim at it again.
    EXPECT_TRUE(info.TextFileName.isEmpty());
    EXPECT_EQ(TReportBuilderComponent::ExcelColSpacing(), 11000);
}

TEST_F(ReportForm, MailTakesTheFileKindOfTheSettingAndTheNameOfSubjectAndUser)
{
    // Just 0 and 3 choose a kind other than PDF. An unknown number such as 9 and an empty setting
    // fall back to PDF as well.
    const struct Case {
        const char* Setting;
        const char* Extension;
        TExtraDevicesFormat Format;
        const char* Starts;
    } cases[] = {
        {"0", ".htm", edfHTML, "<!DOCTYPE html>"},
        {"1", ".pdf", edfPDF, "%PDF"},
        {"2", ".pdf", edfPDF, "%PDF"},
        {"3", ".xlsx", edfXLS, "PK"},
        {"4", ".pdf", edfPDF, "%PDF"},
        {"5", ".pdf", edfPDF, "%PDF"},
        {"9", ".pdf", edfPDF, "%PDF"},
        {"", ".pdf", edfPDF, "%PDF"},
    };
    QTemporaryDir mailFolder;
    Set(hsMAPIType, QStringLiteral("2"));
    Set(hsExcelFileLocation, mailFolder.path());
    Set(hsEmailFrom, QStringLiteral("reception@fjord.example"));
    TOrvantaMailCommunicationParams handed;
    QByteArray attachment;
    // The attachment is read inside the hand-off because the file is removed once the mail is
    // handed over. After Email returns, the check of the folder finds it empty.
    TReportMailHooks::SetHandOff([&](const TOrvantaMailCommunicationParams& AParams) {
        handed = AParams;
        QFile file(AParams.AttachmentFilenames);
        attachment = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("hsReportFileExt ") + c.Setting);
        Set(hsReportFileExt, QLatin1String(c.Setting));
        // The mail details are filled from the settings here, so this has to follow each change of
        // hsReportFileExt. The device of the file outputs stays XLSReport whatever the mail's kind
        // is.
        TReportOutputSettings::Init();
        TEmailInfo& mail = GetEmailInfo();
        EXPECT_EQ(mail.ReportFileExt, QLatin1String(c.Extension));
        EXPECT_EQ(mail.Format, c.Format);
        EXPECT_EQ(mail.From, QStringLiteral("reception@fjord.example"));
        EXPECT_EQ(GetFileInfo().DeviceType(), QStringLiteral("XLSReport"));
        // Set after Init, right before the mail. It goes two ways: into the file name with its
        // slash and colon replaced and 300 added, giving "Sales 01_05_ all300.pdf", and unchanged
        // into the subject of the mail.
        mail.Subject = QStringLiteral("Sales 01/05: all");
        // Emptied so that the bytes of the round before cannot pass for this one's.
        attachment.clear();
        TSalesReportXX report;
        ASSERT_TRUE(report.Email());
        EXPECT_EQ(report.ReportOutputType, rotMail);
        EXPECT_EQ(QFileInfo(handed.AttachmentFilenames).fileName(),
                  QStringLiteral("Sales 01_05_ all300") + QLatin1String(c.Extension));
        EXPECT_EQ(handed.Subject, QStringLiteral("Sales 01/05: all"));
        EXPECT_EQ(handed.MailType, QString::number(int(mltReport)));
        EXPECT_TRUE(attachment.startsWith(c.Starts));
        EXPECT_TRUE(QDir(mailFolder.path()).isEmpty()) << "the mailed file is removed";
    }

    // Without a subject the report's name; a folder that is not there is told.
    GetEmailInfo().Subject.clear();
    // The name now comes from the report's DocumentName, "Sales", and the setting is still the
    // empty one of the last case, which means PDF.
    TSalesReportXX report;
    ASSERT_TRUE(report.Email());
    EXPECT_EQ(QFileInfo(handed.AttachmentFilenames).fileName(), QStringLiteral("Sales300.pdf"));
    GetEmailInfo().ReportFilePath = mailFolder.filePath(QStringLiteral("gone/"));
    EXPECT_FALSE(report.Email());
    // A single message in all shows that the mails sent before told the user nothing.
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(prompter.Messages[0].startsWith(
        QStringLiteral("Not able to email report. Directory does not exists or no access: ")));
    // A message set instead of mailing is shown.
    GetEmailInfo().Msg = QStringLiteral("Mail is switched off");
    // The missing folder is still set, yet the message given is what the user sees, so it is
    // looked at before the folder.
    EXPECT_FALSE(report.Email());
    EXPECT_EQ(prompter.Messages.last(), QStringLiteral("Mail is switched off"));
}

TEST_F(ReportForm, SettingsAreKeptPerUserUnderTheReportsName)
{
    // Several reports share this name, so what one stores another one can load. It differs from
    // the name the other tests use.
    TSalesReportXX report(QStringLiteral("SalesSettings"));
    report.ExcelFormatNew = true;
    ASSERT_TRUE(report.SaveSettings(300, true));
    TSalesReportXX again(QStringLiteral("SalesSettings"));
    // No user is passed: the settings are looked up for the one signed in, 300, for whom they were
    // just saved.
    again.LoadDefaultSetting();
    EXPECT_TRUE(again.ExcelFormatNew) << "the signed-in user's settings";
    TSalesReportXX other(QStringLiteral("SalesSettings"));
    // Set to true first, so that false afterwards proves that the failed load put the default
    // back. A new report is false from the start and would prove nothing.
    other.ExcelFormatNew = true;
    EXPECT_FALSE(other.LoadSettings(301, -1));
    EXPECT_FALSE(other.ExcelFormatNew) << "no settings: the defaults";
    // One row shows that loading, with or without success, stores nothing.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM UISetting WHERE Name = 'SalesSettings'"), 1);

    // Report automation makes the report from its type (one the program leaves free).
    TReportFormRegistry::Register(rartRevenue, QStringLiteral("SalesSettings"),
                                  [](const QString& AName) { return std::make_unique<TSalesReportXX>(AName); });
    // Created without a name the report gets the one it was registered under; a name passed in
    // takes its place. A type nobody registered gives a null pointer, not an error.
    const std::unique_ptr<TReportFormXX> made = TReportFormRegistry::Create(rartRevenue);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ReportName(), QStringLiteral("SalesSettings"));
    EXPECT_EQ(TReportFormRegistry::Create(rartRevenue, QStringLiteral("Other"))->ReportName(), QStringLiteral("Other"));
    EXPECT_EQ(TReportFormRegistry::Create(rartSoldRooms), nullptr);
    // The registry outlives the test, so the type is given back.
    TReportFormRegistry::Unregister(rartRevenue);
}

TEST_F(ReportForm, StatusShowsItsPanelAtTheTopAndAllStacksItUnderThePeriod)
{
    TStandardReportModulForm_W10 form(nullptr, std::make_unique<TSalesReportXX>());
    // Qt calls a child visible just when its window is shown, so the visibility checks below need
    // this first.
    form.show();
    EXPECT_EQ(form.size(), QSize(743, 592));
    EXPECT_FALSE(form.pnlReportAutomationB->isVisible()) << "no automation set-up to open yet";
    form.MenuButton_Status->click();
    for (QScrollArea* panel : {form.PeriodPanel, form.DisplayPanel, form.SortByPanel, form.FilterPanel})
        EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
    EXPECT_TRUE(form.StatusPanel->isVisible());
    // The panel chosen alone moves to the top at 30. Under "All" that place belongs to the period
    // panel, and the status panel goes below it in the same column, at 224.
    EXPECT_EQ(form.StatusPanel->y(), 30);
    EXPECT_TRUE(TStandardReportModulForm_W10::ImageSelected(form.InfoImage(form.StatusPanel)));
    EXPECT_TRUE(form.MenuButton_Status->isChecked());
    form.MenuButton_All->click();
    for (QScrollArea* panel :
         {form.PeriodPanel, form.StatusPanel, form.DisplayPanel, form.SortByPanel, form.FilterPanel})
        EXPECT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
    EXPECT_EQ(form.StatusPanel->y(), 224);
    EXPECT_EQ(form.StatusPanel->x(), form.PeriodPanel->x());
    EXPECT_EQ(form.PeriodPanel->y(), 30);
    EXPECT_FALSE(TStandardReportModulForm_W10::ImageSelected(form.InfoImage(form.StatusPanel)));
    EXPECT_FALSE(form.MenuButton_Status->isChecked());
    // The columns run from left to right: period, display, sort order.
    EXPECT_LT(form.PeriodPanel->x(), form.DisplayPanel->x());
    EXPECT_LT(form.DisplayPanel->x(), form.SortByPanel->x());

    // The window's Excel format choice reaches the logic before an output.
    form.rbExcelFormatNew->setChecked(true);
    ASSERT_TRUE(form.Excel());
    EXPECT_EQ(form.Controller().ReportOutputType, rotExcelData);

    // Once report automation can open a set-up, "Digital reports" shows.
    int opened = 0;
    // The hook is installed before the second window is made and shown. The first window, made
    // without it, keeps the panel hidden.
    TReportFormHooks::SetAutomationSetup([&](QObject*, TReportAutomationReportType AType) {
        EXPECT_EQ(AType, rartTurnover);
        ++opened;
    });
    // The type of the automation is set before the window shows, and the same type has to arrive
    // in the hook.
    TStandardReportModulForm_W10 digital(nullptr, std::make_unique<TSalesReportXX>());
    digital.SetReportAutomationType(rartTurnover);
    digital.show();
    EXPECT_TRUE(digital.pnlReportAutomationB->isVisible());
    digital.EditReportAutomation(rartTurnover);
    EXPECT_EQ(opened, 1);
}

// A report that hides a panel with hide() rather than LeaveOut does without it all
// the same: hidden before the window shows and while it shows, the panel and its
// menu button stay hidden through a resize, another view and "All" (a resize
// showed it again), and the other panels take its room.
TEST_F(ReportForm, APanelTheReportHidesStaysHiddenThroughResizesAndViews)
{
    TStandardReportModulForm_W10 form(nullptr, std::make_unique<TSalesReportXX>());
    // One panel is hidden before the window shows and the other afterwards, since showing a window
    // lays out its panels and could bring back the first.
    form.SortByPanel->hide();
    form.show();
    QApplication::processEvents();
    form.FilterPanel->hide();
    // Run after every step with the step's name, so a failure tells which action showed a panel or
    // button again.
    const auto check = [&form](const char* AStep) {
        for (QScrollArea* panel : {form.SortByPanel, form.FilterPanel})
            EXPECT_FALSE(panel->isVisible()) << AStep << " " << panel->objectName().toStdString();
        for (QToolButton* button : {form.MenuButton_SortBy, form.MenuButton_Filters})
            EXPECT_FALSE(button->isVisible()) << AStep << " " << button->objectName().toStdString();
    };
    check("hidden");
    EXPECT_LT(form.DisplayPanel->geometry().right(), form.width()) << "the display column in view";
    form.resize(1000, 700);
    // The resize and the layout it causes are handled through the event loop, so the events are
    // worked off before the check.
    QApplication::processEvents();
    check("resized");
    form.MenuButton_Display->click();
    check("display chosen");
    EXPECT_TRUE(form.DisplayPanel->isVisible());
    // Back to the size the window opens with, this time with a single panel chosen. The choice has
    // to outlive the resize.
    form.resize(743, 592);
    QApplication::processEvents();
    check("display chosen and resized");
    EXPECT_TRUE(form.MenuButton_Display->isChecked());
    form.MenuButton_All->click();
    check("all chosen");
    for (QScrollArea* panel : {form.PeriodPanel, form.StatusPanel, form.DisplayPanel})
        EXPECT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
}

TEST_F(ReportForm, PreviewShowsTheReportUnderTheMailSubjectWithItsData)
{
    // The test keeps its own share of the previewer, so it can read the requests after the preview
    // has returned.
    auto previewer = std::make_shared<TRecordingPreviewer>();
    TReportPreviewer::Install(previewer);
    GetEmailInfo().Subject = QStringLiteral("Sales May 2026");
    TSalesReportXX report;
    ASSERT_TRUE(report.Preview());
    EXPECT_EQ(report.ReportOutputType, rotPreview);
    ASSERT_EQ(previewer->Requests.size(), 1u);
    const TReportPreviewRequest& shown = previewer->Requests[0];
    // PrepareNew names the document "Sales", so the subject must have been put in its place before
    // the preview was opened.
    EXPECT_EQ(shown.Report->DocumentName, QStringLiteral("Sales May 2026"));
    EXPECT_EQ(shown.Caption, QStringLiteral("Sales May 2026")) << "no time spent but for the master login";
    EXPECT_FALSE(shown.Report->ShowPrintDialog);
    ASSERT_TRUE(shown.Data) << "the rows stay while the window shows them";
    // Four records are the three lines and the extra one. Reading them through the report's bare
    // pointer works because the request holds the rows.
    EXPECT_EQ(shown.Report->PipelineDataSet(QStringLiteral("Lines"))->RecordCount(), 4);

    TSalesReportXX empty;
    empty.Lines = 0;
    EXPECT_FALSE(empty.Preview());
    EXPECT_EQ(previewer->Requests.size(), 1u) << "nothing to show opens nothing";
}

TEST_F(ReportFormExcelNumbers, AmountsAndDatesAreCellsOfTheirKindAndTheColumnSumsToTheTotal)
{
    TSalesReportXX report;
    ASSERT_TRUE(report.Excel());
    ASSERT_EQ(Opened.size(), 1);
    const QList<TXlsxCell> cells = XlsxCells(Opened[0]);
    // A value not found gives an empty cell, not a position that cannot be read. The check for an
    // empty column right after the search is what tells the two apart.
    const auto find = [&](const char* AValue) {
        const auto it = std::find_if(cells.cbegin(), cells.cend(),
                                     [&](const TXlsxCell& ACell) { return ACell.Value == QLatin1String(AValue); });
        return it == cells.cend() ? TXlsxCell() : *it;
    };
    // The first line's amount: a number in the money format of its field.
    const TXlsxCell amount = find("-3765.5");
    ASSERT_FALSE(amount.Column.isEmpty()) << "no cell holds the number -3765.5";
    EXPECT_TRUE(amount.Kind.isEmpty()) << "a number, not a text: t=\"" << amount.Kind.toStdString() << '"';
    EXPECT_EQ(amount.NumberFormat, QStringLiteral("#,##0.00; -#,##0.00"));
    // Its day: a date (the days since 1899-12-30) in the date format of its field.
    const TXlsxCell day = find("46143");
    ASSERT_EQ(day.Row, amount.Row) << "01.05.2026 beside its amount";
    EXPECT_TRUE(day.Kind.isEmpty());
    EXPECT_EQ(day.NumberFormat, QStringLiteral("dd.mm.yyyy"));
    // Texts and band captions stay texts.
    for (const TXlsxCell& cell : cells) {
        // Amount and day are left out by their columns, so what remains in the row must be text.
        if (cell.Row == amount.Row && cell.Column != amount.Column && cell.Column != day.Column) {
            EXPECT_EQ(cell.Kind, QStringLiteral("s")) << "the line's text in " << cell.Column.toStdString();
        }
    }

    // The amounts' column sums to the recount of what the report was given, and so
    // does the report's total (the last row, in the totals' column).
    auto lines = std::make_shared<TRowSet>();
    FillLines(*lines, report.Lines, 2);
    // Starts at 10 for the row that PrepareNew adds after FillLines. The sum is -3765.5 + 2469 +
    // 3703.5 + 10 = 2417.
    double recount = 10.0;
    for (lines->First(); !lines->Eof(); lines->Next())
        recount += lines->FieldByName(QStringLiteral("Amount")).toDouble();
    EXPECT_DOUBLE_EQ(XlsxSum(cells, amount.Column), recount);
    // The rows are searched for the highest number, so the check does not depend on the order of
    // the cells.
    const int last = std::max_element(cells.cbegin(), cells.cend(), [](const TXlsxCell& A, const TXlsxCell& B) {
                         return A.Row < B.Row;
                     })->Row;
    const auto total = std::find_if(cells.cbegin(), cells.cend(),
                                    [&](const TXlsxCell& ACell) { return ACell.Row == last && ACell.Kind.isEmpty(); });
    ASSERT_NE(total, cells.cend()) << "the total is a number";
    EXPECT_DOUBLE_EQ(total->Value.toDouble(), recount);
    // The department totals -1296.5, 3703.5 and 10 make 2417, and the report's total adds 2417
    // again, so this column sums to 4834.
    EXPECT_DOUBLE_EQ(XlsxSum(cells, total->Column), 2 * recount) << "the department totals and the total";

    // Read back as text the amount is the number; the CSV file keeps the printed
    // text.
    EXPECT_TRUE(Csv(Opened[0]).contains(QStringLiteral(",01.05.2026,Line 1,-3765.5,")));
    // The report is prepared once more to get at its layout and data. The job has to stay alive
    // while the sheet is made from it.
    std::optional<TReportJob> job = report.PrepareNew();
    ASSERT_TRUE(job.has_value());
    const QString csv = QDir(files.path()).filePath(QStringLiteral("sales.csv"));
    WriteSheetCsv(ReportSheet(*job->Report), csv);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The printed amount has a comma between its thousands, so the CSV file puts it in quotes.
    EXPECT_TRUE(file.readAll().contains(",01.05.2026,Line 1,\"-3,765.50\","));
}

TEST_F(ReportFormExcelNumbers, TheDataExportWritesNumbersAndDatesAsCellsOfTheirKind)
{
    TSalesReportXX report;
    report.ExcelFormatNew = true;
    ASSERT_TRUE(report.Excel());
    ASSERT_EQ(report.ReportOutputType, rotExcelData);
    ASSERT_EQ(Opened.size(), 1);
    const QList<TXlsxCell> cells = XlsxCells(Opened[0]);
    // Row 1 holds the field names; each line's Department and Text (A, B) are
    // texts, its Amount (C) a number in the layout's money format and its Day (D)
    // a date serial in the settings' short date.
    auto lines = std::make_shared<TRowSet>();
    FillLines(*lines, report.Lines, 2);
    double recount = 10.0;
    for (lines->First(); !lines->Eof(); lines->Next())
        recount += lines->FieldByName(QStringLiteral("Amount")).toDouble();
    // Four lines with the extra one, which take the sheet rows 2 to 5 under the field names.
    const int rows = report.Lines + 1;
    int amounts = 0;
    for (const TXlsxCell& cell : cells) {
        SCOPED_TRACE(QStringLiteral("%1%2").arg(cell.Column).arg(cell.Row).toStdString());
        // The row is tested along with the columns, because the names above the amounts and days
        // are texts as well.
        if (cell.Row == 1 || cell.Column == u"A" || cell.Column == u"B") {
            EXPECT_EQ(cell.Kind, QStringLiteral("s"));
        } else if (cell.Column == u"C") {
            EXPECT_TRUE(cell.Kind.isEmpty()) << "t=\"" << cell.Kind.toStdString() << '"';
            EXPECT_EQ(cell.NumberFormat, QStringLiteral("#,##0.00; -#,##0.00"));
            ++amounts;
        } else if (cell.Column == u"D") {
            EXPECT_TRUE(cell.Kind.isEmpty());
            EXPECT_EQ(cell.NumberFormat, QStringLiteral("dd.mm.yyyy"));
            // Days since 1899-12-30: the lines run from 1 May 2026, the last on 9 May.
            const int day = cell.Value.toInt();
            // Row 2 is 1 May, row 3 is 2 May and row 4 is 3 May. Row 5 holds the extra line, whose
            // date of 9 May is outside that sequence.
            EXPECT_EQ(QDate(1899, 12, 30).addDays(day),
                      cell.Row == rows + 1 ? QDate(2026, 5, 9) : QDate(2026, 5, 1).addDays(cell.Row - 2));
        }
    }
    // Without this count a sheet with no cells at all would pass the loop.
    EXPECT_EQ(amounts, rows);
    EXPECT_DOUBLE_EQ(XlsxSum(cells, QStringLiteral("C")), recount) << "a sum over the Amount column";
    // Read back as text, its days in ISO form, the sheet gives the rows it gave
    // when all its cells were texts.
    EXPECT_EQ(Csv(Opened[0], QStringLiteral("%Y-%m-%d")).toStdString(),
              std::string("Department,Text,Amount,Day\n"
                          "Dept 1,Line 1,-3765.5,2026-05-01\n"
                          "Dept 1,Line 2,2469,2026-05-02\n"
                          "Dept 2,Line 3,3703.5,2026-05-03\n"
                          "\"Dept, \"\"quoted\"\"\",\"Line with, comma\",10,2026-05-09\n"));
}

TEST_F(ReportFormExcelNumbers, ADataSheetsCellKindFollowsItsFieldsType)
{
    // The fields differ in what decides their format: Currency gives two decimals, Precision 3
    // gives three, and a date-time shows its time where a date does not.
    TRowSet rows;
    TFieldDef money{QStringLiteral("Paid"), ftFloat, 0};
    money.Currency = true;
    TFieldDef share{QStringLiteral("Share"), ftBCD, 0};
    share.Precision = 3;
    rows.SetFields({TFieldDef{QStringLiteral("CustomerNo"), ftString, 10},
                    TFieldDef{QStringLiteral("Pieces"), ftInteger, 0}, money, share,
                    TFieldDef{QStringLiteral("Arrived"), ftDateTime, 0},
                    TFieldDef{QStringLiteral("Paid on"), ftDate, 0}});
    // SQLite gives a date-time as its ISO text and PostgreSQL a numeric as exact text.
    rows.LoadRow({QStringLiteral("00123"), 4, 19.99, QStringLiteral("0.125"), QStringLiteral("2026-05-01 14:30:00"),
                  QDate(2026, 5, 2)});
    // A second row of nulls in every field, to see that an empty value leaves no cell instead of a
    // 0 or an empty text.
    rows.LoadRow({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    TFormatSettings settings;
    settings.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    const QString file = QDir(files.path()).filePath(QStringLiteral("kinds.xlsx"));
    // The format is given for "pieces" while the field is called "Pieces", so names match without
    // regard to case. The letters of "0 pcs" come out in quotes, so that a spreadsheet shows them
    // as they are.
    WriteSheetXlsx(DataSheet(rows, settings, {{QStringLiteral("pieces"), QStringLiteral("0 pcs")}}), file);

    // The date-time is 46143 days up to 1 May 2026 plus 14.5 / 24 = 0.604167 of a day. The share
    // and the date-time go in as texts and must still become numbers.
    const struct Case {
        const char* Column;
        const char* Kind;
        const char* Value; // a shared string's index is not compared
        const char* NumberFormat;
    } cases[] = {
        {"A", "s", nullptr, ""},
        {"B", "", "4", "0\" pcs\""},
        {"C", "", "19.99", "#,##0.00"},
        {"D", "", "0.125", "#,##0.000"},
        {"E", "", "46143.604166666701", "dd.mm.yyyy hh:mm"},
        {"F", "", "46144", "dd.mm.yyyy"},
    };
    const QList<TXlsxCell> cells = XlsxCells(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Column);
        const auto cell = std::find_if(cells.cbegin(), cells.cend(), [&](const TXlsxCell& ACell) {
            // Row 1 holds the field names, so the values of the first record are in row 2.
            return ACell.Row == 2 && ACell.Column == QLatin1String(c.Column);
        });
        ASSERT_NE(cell, cells.cend());
        EXPECT_EQ(cell->Kind, QLatin1String(c.Kind));
        if (c.Value) {
            // The fraction of a day has no exact binary form, so the values are compared as
            // numbers. A millionth of a day is less than a tenth of a second.
            EXPECT_NEAR(cell->Value.toDouble(), QByteArray(c.Value).toDouble(), 1e-6);
        }
        EXPECT_EQ(cell->NumberFormat, QLatin1String(c.NumberFormat));
    }
    EXPECT_FALSE(std::any_of(cells.cbegin(), cells.cend(), [](const TXlsxCell& ACell) { return ACell.Row == 3; }))
        << "a row of nulls writes no cell";
    EXPECT_TRUE(Csv(file).startsWith(QStringLiteral("CustomerNo,Pieces,Paid,Share,Arrived,Paid on\n00123,")))
        << "a text of digits keeps its zeros";
}

} // namespace vendrix
