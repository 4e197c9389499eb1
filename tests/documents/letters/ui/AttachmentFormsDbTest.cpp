// The attachment list as a person uses it, on both engines: files attached and
// listed, a document opened as a private copy, programs and scripts (also behind
// a link) refused, a detach that leaves other owners' documents, a document
// mailed again to the test mail server (also one whose name holds a comma, as
// PDF), and an owner's pending unit of work left alone by opening. Also the
// customer card's journal made by the registrations.
// The letter's editors of each document handling (LetterWindows): the letter
// editor with its tools and spell checking, the desktop's word processor (a
// script in its place) whose saves are stored back; and the letter editor's
// printing on the terminal's trays (LetterPrint).

#include "messaging/SmtpSink.h"
#include "core/Dialog.h"
#include "customers/card/CardJournal.h"
#include "customers/services/AttachmentKinds.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "documents/AttachmentContent.h"
#include "documents/AttachmentFX.h"
#include "documents/AttachmentMX.h"
#include "cashbox/cards/KeyboardReader.h"
#include "core/RtfBridge.h"
#include "documents/letters/ui/AttachmentsForm.h"
#include "documents/letters/ui/LetterEditorForm.h"
#include "documents/letters/ui/LetterExternalEditor.h"
#include "documents/letters/ui/LetterSpellCheck.h"
#include "documents/letters/ui/RegisterLettersForms.h"
#include "documents/letters/ui/RichEditLettersForm.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"
#include "support/RecordingPrintSpooler.h"
#include "support/ScriptedPrompter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QToolBar>
#include <QDir>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace vendrix {

namespace {

constexpr int kCustomer = 5;
// A second owner, there to prove that work done in the list of kCustomer leaves another customer's
// links alone.
constexpr int kOtherCustomer = 6;
constexpr int kReference = 1200;

constexpr char kPdfBytes[] = "%PDF-1.4\n\x00\x01\xfe\xff scanned letter\n%%EOF\n";
// The length is passed explicitly because the bytes hold a zero: built from the bare pointer, the
// array would end after "%PDF-1.4\n". The minus one drops the literal's own terminating zero.
// Comparisons with kPdf therefore also prove that binary content survives storing, opening and
// mailing.
const QByteArray kPdf(kPdfBytes, sizeof kPdfBytes - 1);
const QByteArray kText("Arrival 14:00, two nights\r\n");
// Two paragraphs, which RtfText and PdfText both read back as the two lines "Dear Mrs Lund," and
// "Your room is ready.". Tests that edit the letter expect these two followed by what they
// appended.
const QByteArray kRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Dear Mrs Lund,\\par Your room is ready.\\par}");

// The text of an RTF document as unrtf reads it, lines trimmed, empty lines and unrtf's comments left out.
QStringList RtfText(const QByteArray& ARtf)
{
    QProcess unrtf;
    // No file name is given, so unrtf reads the document from its standard input. The write
    // channel has to be closed after the write: unrtf would otherwise wait for more input and the
    // call would end in the timeout.
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text")});
    unrtf.write(ARtf);
    unrtf.closeWriteChannel();
    // A failure comes back as a marker line, since a fatal assertion cannot be used in a function
    // that returns a value. The marker matches no expected text, so the comparison in the test
    // fails and prints the cause.
    if (!unrtf.waitForFinished(30000) || unrtf.exitCode() != 0)
        return {QStringLiteral("<unrtf failed>")};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(unrtf.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("###"))
            && line != QLatin1String("-----------------"))
            lines << line.trimmed();
    return lines;
}

// The letter editors open now.
QList<TLetterEditBase*> Editors()
{
    // Only visible windows count. close() hides a window, but the object can remain among the
    // top-level widgets until it is deleted, and a test that has just closed an editor must not
    // find it here again.
    QList<TLetterEditBase*> editors;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<TLetterEditBase*>(window); editor && editor->isVisible())
            editors << editor;
    return editors;
}

// The text of a PDF as pdftotext reads it, lines trimmed, empty lines left out.
QStringList PdfText(const QByteArray& APdf)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("read.pdf"));
    QFile out(file);
    // The checks run from left to right, so data without the PDF signature is turned down before a
    // file is created. A short write counts as a failure too; pdftotext would otherwise be given
    // half a document.
    if (!APdf.startsWith("%PDF-") || !out.open(QIODevice::WriteOnly) || out.write(APdf) != APdf.size())
        return {QStringLiteral("<no pdf>")};
    // Closing flushes the buffered bytes to disk. The other process reads the file by name and
    // could find it empty or cut off without this.
    out.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {QStringLiteral("<pdftotext failed>")};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// Fixture of all the tests here. The test framework builds a new object for each test, so the
// recorders, the prompter and the temporary folder start empty every time. What a test does to
// static hooks or stored settings does not live in this object.
class AttachmentForms : public TSettingsTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the tables below are created in the database it
        // prepares. TearDown runs the other way round and calls the base last.
        TSettingsTest::SetUp();
        TXStateGuard work(QStringLiteral("AttachmentForms.SetUp"));
        TDatabaseSchema::CreateTables(work.State(),
                                      {"Attachment", "CustomerAttachmentXTab", "ReservationAttachmentXTab",
                                       "ProductCertificate", "Maillog", "Personel"});
        work.Commit();
        TDialog::SetPrompter(&prompter);
        // Takes the place of the desktop's viewer. The content is read at the moment of opening,
        // as the working copy may be changed or removed later in the test. Writability comes from
        // the owner's permission bit and not from an attempt to write, which would succeed for a
        // superuser even on a read-only file.
        TfrmAttachments::SetFileOpener([this](const QString& AFile) {
            QFile in(AFile);
            opened << TOpened{AFile, in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>"),
                              (QFileInfo(AFile).permissions() & QFileDevice::WriteOwner) != 0};
        });
    }
    void TearDown() override
    {
        // TDialog holds the address of a member of this fixture, so it has to let go of it before
        // the object is destroyed.
        TDialog::SetPrompter(nullptr);
        TSettingsTest::TearDown();
    }

    // Writes a source file into the test's temporary folder and returns its full path. A second
    // call with the same name overwrites the first file, which tests use to get the original
    // letter back. The file is flushed and closed when the function returns, so the path can be
    // handed on at once.
    QString File(const QString& AName, const QByteArray& AContent)
    {
        const QString path = files.filePath(AName);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(AContent);
        return path;
    }

    // Opens a customer's list whose file dialog is replaced: asked for files, it answers AChosen
    // and records the filter it was given. Nothing is attached until the test calls AttachFiles.
    // The default empty choice serves tests that store their documents directly. The caller owns
    // the form, which has no parent.
    std::unique_ptr<TfrmAttachments> List(int ACustomer, const QStringList& AChosen = {})
    {
        auto form = std::make_unique<TfrmAttachments>(nullptr, false, false, ACustomer, 0);
        form->ChooseFilesToAttach = [this, AChosen](QWidget*, const QString& AFilter) {
            filters << AFilter;
            return AChosen;
        };
        form->show();
        return form;
    }

    // The names the grid shows, in order.
    static QStringList Shown(TfrmAttachments& AForm)
    {
        QStringList names;
        // Reading moves the dataset's current record and leaves it on the last row. A test that
        // acts on one document therefore calls Focus after Shown and does not rely on the position
        // from before. Grid rows and record numbers both count from 0 here.
        TBasicClient& rows = AForm.Attachments()->Client();
        for (int row = 0; row < AForm.cxGrid1->model()->rowCount(); ++row) {
            rows.SetRecNo(row);
            names << rows.FieldByName(QStringLiteral("Name")).toString();
        }
        return names;
    }

    // Puts the grid on the first row with that name, as a click would, so that the form's actions
    // apply to it. Returns false when the name is not listed; tests wrap the call in ASSERT_TRUE,
    // because the action after it would otherwise hit some other document.
    static bool Focus(TfrmAttachments& AForm, const QString& AName)
    {
        const int row = int(Shown(AForm).indexOf(AName));
        if (row < 0)
            return false;
        AForm.cxGrid1->setCurrentIndex(AForm.cxGrid1->model()->index(row, 0));
        return true;
    }

    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        // -1 means that the query gave no row at all, which keeps it apart from a count of 0. A
        // NULL value reads as 0.
        return q.next() ? q.value(0).toInt() : -1;
    }

    // The stored document of that name and number (the first of the name without one).
    QByteArray Stored(const QString& AName, int ANumber = 0)
    {
        // Opens a dataset of its own, so the answer shows what the database holds and not what the
        // form has in memory. A number above 0 takes precedence over the name, as in
        // Stored(QString(), number). Failures return a marker text that equals no test document.
        TAttachmentFX rows(nullptr, kCustomer);
        rows.Open();
        const QString out = files.filePath(QStringLiteral("stored"));
        const bool found = ANumber > 0 ? rows.Locate(QStringLiteral("AttachmentNumber"), {ANumber})
                                       : rows.Locate(QStringLiteral("Name"), {AName});
        if (!found || !rows.SaveAttachmentToFile(out))
            return QByteArray("<none>");
        QFile in(out);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }

    // The hotel's mail goes to the test mail server.
    static void MailThrough(TSmtpSink& ASink)
    {
        THotelSetupTX::SetSettingInt(hsMAPIType, 2, 0);
        THotelSetupTX::SetSetting(hsHost, QStringLiteral("127.0.0.1"), 0);
        THotelSetupTX::SetSettingInt(hsSMTPPort, ASink.Port("starttls"), 0);
        THotelSetupTX::SetSettingInt(hsEMailTLS, 0, 0);
        THotelSetupTX::SetSettingBool(hsAuthentication, true, 0);
        THotelSetupTX::SetSetting(hsUserId, QLatin1String(TSmtpSink::kUser), 0);
        THotelSetupTX::SetSetting(hsPassword, QLatin1String(TSmtpSink::kPassword), 0);
        THotelSetupTX::SetSetting(hsEmailFrom, QStringLiteral("booking@hotel.test"), 0);
        auto config = std::make_shared<TDiagnosticsConfig>();
        // The certificate authority of the test server is no hotel setting but part of the
        // diagnostics configuration, so both halves have to be in place before a test mails. The
        // settings above choose the server's "starttls" port, which is where the certificate comes
        // into play.
        config->MailCAFile = ASink.CAFile();
        SetDiagnosticsConfig(config);
    }

    // The terminal's letters printed on the printer "Reception": the first page
    // from its tray AFirst, the other pages from its tray AOthers.
    void SetUpLetterTrays(int AFirst, int AOthers)
    {
        {
            // The guard has a block of its own: the tables are committed and the unit of work is
            // finished before the inserts below, which go through db and not through this state.
            TXStateGuard work(QStringLiteral("AttachmentForms.Trays"));
            TDatabaseSchema::CreateTables(
                work.State(), {"PrinterTypes", "Terminals", "Printers", "PrinterSetupXTab", "PaperTraySetup"});
            work.Commit();
        }
        // The rows hang together by key. Printer type 20 stands for dtLetter, the output rule
        // sends type 20 of terminal 1 to printer 3, and the tray rows refer to the same 20 and 3.
        // The rule and the trays use the key PkPrinterType, not the value of dtLetter itself, so
        // changing one number alone breaks the chain.
        db.Exec(QStringLiteral("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name) VALUES (20, %1,"
                               " 'Letter')")
                    .arg(int(dtLetter)));
        db.Exec("INSERT INTO Terminals (TerminalNumber, Name) VALUES (1, 'DESK1')");
        db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (3, 'Reception', 'Reception')");
        db.Exec("INSERT INTO PrinterSetupXTab (PkOutputRule, PrinterNumber, PrinterTypeNumber, TerminalNumber)"
                " VALUES (1, 3, 20, 1)");
        // Document part 1 is the first page and part 3 the other pages. Tray numbers count from 1
        // in the printer's tray list: with the trays "main" and "manual", 2 selects "manual" and 1
        // selects "main", while 3 lies past the end and leaves the job without a tray, which is
        // the printer's default.
        db.Exec(QStringLiteral("INSERT INTO PaperTraySetup (DocTypeNumber, DocumentPart, PrinterNumber, Tray)"
                               " VALUES (20, 1, 3, %1), (20, 3, 3, %2)")
                    .arg(AFirst)
                    .arg(AOthers));
    }

    // What the opener was handed, frozen at the moment of the call: later writes to the file at
    // Path do not change Content.
    struct TOpened {
        QString Path;
        QByteArray Content;
        bool Writable = false;
    };
    // In order of opening, so tests index it by the sequence of their own calls. An entry also
    // proves that the document went to a viewer; tests of our own editors expect the list to stay
    // empty.
    QList<TOpened> opened;
    // The filter strings the form passed to the replaced file dialog, one entry per request.
    QStringList filters;
    // Answers are used up in the order given, one per question. Messages keeps the texts shown,
    // questions as well as notices, so comparing it with an empty list proves that nothing was
    // asked.
    TScriptedPrompter prompter;
    // Holds the source files and the files read back. It is removed with the fixture, and it is
    // not the folder the application keeps its working copies in.
    QTemporaryDir files;
};

TEST_F(AttachmentForms, AttachedFilesAreListedOpenedAsPrivateCopiesAndDetached)
{
    // Stored past the form, under the other customer. Its number is kept for the last check, which
    // finds the link by number because both customers could own a document of the same name.
    const int others = TAttachmentMX::SaveToDatabase(QString(), File(QStringLiteral("other.pdf"), kPdf), atNone, dtNone,
                                                     0, 0, kOtherCustomer, fgFile, -1, false);
    const QString letter = File(QStringLiteral("letter.pdf"), kPdf);
    const QString notes = File(QStringLiteral("notes.txt"), kText);
    auto form = List(kCustomer, {letter, notes});
    form->AttachFiles();
    EXPECT_EQ(Shown(*form), QStringList({"letter.pdf", "notes.txt"}));
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerAttachmentXTab WHERE CustomerNumber = %1").arg(kCustomer)),
        2);

    // The viewer gets a read-only copy in the session's own folder, byte for byte.
    ASSERT_TRUE(Focus(*form, QStringLiteral("letter.pdf")));
    form->OpenFocusedAttachment();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].Path.startsWith(TAttachmentContent::WorkFolder())) << opened[0].Path.toStdString();
    EXPECT_EQ(opened[0].Content, kPdf);
    EXPECT_FALSE(opened[0].Writable);
    ASSERT_TRUE(Focus(*form, QStringLiteral("notes.txt")));
    form->OpenWith();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].Content, kText);

    // Programs and scripts are refused, stored or behind a link; nothing opens them.
    const QString linkedScript = File(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n");
    const QString linkedProgram = File(QStringLiteral("scan.pdf"), "#!/bin/sh\necho hi\n");
    // The name says PDF, so its suffix alone would let it through; only the script content and the
    // execute permission give it away. The other linked file is recognisable by its name.
    QFile::setPermissions(linkedProgram, QFile::permissions(linkedProgram) | QFileDevice::ExeOwner);
    // The path serves as name and as source. The list therefore shows a link under its full path,
    // and the loop below focuses it by that path.
    for (const QString& link : {linkedScript, linkedProgram})
        TAttachmentMX::SaveToDatabase(link, link, atNone, dtNone, 0, 0, kCustomer, fgFileLink, -1, false);
    auto refusing = List(kCustomer, {File(QStringLiteral("setup.sh"), "#!/bin/sh\nrm -rf ~\n"),
                                     File(QStringLiteral("tool.exe"), "MZ\x90")});
    refusing->AttachFiles();
    for (const QString& name : {QStringLiteral("setup.sh"), QStringLiteral("tool.exe"), linkedScript, linkedProgram}) {
        SCOPED_TRACE(name.toStdString());
        // Cleared for each name, so that exactly two messages can be expected: one from opening
        // and one from "open with". The two earlier entries in opened have to remain the only
        // ones.
        prompter.Messages.clear();
        ASSERT_TRUE(Focus(*refusing, name));
        refusing->OpenFocusedAttachment();
        refusing->OpenWith();
        EXPECT_EQ(opened.size(), 2);
        ASSERT_EQ(prompter.Messages.size(), 2);
        EXPECT_TRUE(prompter.Messages[0].startsWith(QStringLiteral("This kind of file is not opened from the list")));
    }

    // Detaching: a document another customer links too stays; one of its own goes
    // with its link, after "No" to saving a copy; the other customer's is untouched.
    const int shared = Scalar(QStringLiteral("SELECT AttachmentNumber FROM Attachment WHERE Name = 'notes.txt'"));
    {
        // Gives the document a second owner while the form is open. The form's rows were read
        // before this link existed, hence the refresh that follows.
        TXStateGuard work(QStringLiteral("AttachmentForms.Share"));
        TAttachmentFX::LinkToCustomer(work.State(), shared, kOtherCustomer);
        work.Commit();
    }
    form->RefreshData();
    ASSERT_TRUE(Focus(*form, QStringLiteral("notes.txt")));
    form->Detach();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Attachment WHERE AttachmentNumber = %1").arg(shared)), 1);
    // Set only now because the shared document was detached without a question: the one answer
    // belongs to letter.pdf, whose document would disappear with its last link.
    prompter.Answers = {mrNo};
    ASSERT_TRUE(Focus(*form, QStringLiteral("letter.pdf")));
    form->Detach();
    EXPECT_TRUE(
        prompter.Messages.contains(QStringLiteral("Do you wish to save the attachment to hard disk before deletion?")));
    EXPECT_FALSE(Shown(*form).contains(QStringLiteral("letter.pdf")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Attachment WHERE Name = 'letter.pdf'")), 0);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerAttachmentXTab WHERE CustomerNumber = %1").arg(kCustomer)),
        5);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerAttachmentXTab WHERE CustomerNumber = %1"
                                    " AND AttachmentNumber = %2")
                         .arg(kOtherCustomer)
                         .arg(others)),
              1);
}

// A person on the keyboard opens the focused document with Enter, as the mouse
// does with a double click; Enter elsewhere in the window opens nothing.
TEST_F(AttachmentForms, EnterOnTheListOpensTheFocusedDocumentAsADoubleClickDoes)
{
    // The "Mail as PDF" switch shows, a control of the window beside the list.
    THotelSetupTX::SetSettingBool(hsPDFConversion, true, 0);
    auto form = List(kCustomer, {File(QStringLiteral("letter.pdf"), kPdf)});
    form->AttachFiles();
    form->activateWindow();
    // Key events and focus only work as they do for a user once the window is active, so the test
    // stops here if the desktop never activates it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // A hidden control cannot take the focus. Without this check the last case could pass although
    // its key press never reached the switch.
    ASSERT_TRUE(form->cbxPDFConversion->isVisible());
    struct TCase {
        const char* Way;
        std::function<void(QTableView*)> Open;
        bool Opens;
    };
    const QList<TCase> cases{
        {"Return", [](QTableView* AList) { QTest::keyClick(AList, Qt::Key_Return); }, true},
        {"keypad Enter", [](QTableView* AList) { QTest::keyClick(AList, Qt::Key_Enter, Qt::KeypadModifier); }, true},
        {"double click",
         [](QTableView* AList) {
             int shown = 0;
             // Focus sets the current index in column 0, which may be hidden, and a hidden column
             // has an empty rectangle. The first visible column gives a point that lies inside the
             // row.
             while (AList->isColumnHidden(shown))
                 ++shown;
             const QPoint at = AList->visualRect(AList->currentIndex().siblingAtColumn(shown)).center();
             // The events go to the viewport because visualRect gives its coordinates. The single
             // click comes before the double click, as it does with a real mouse; together the two
             // must open the document only once.
             QTest::mouseClick(AList->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(AList->viewport(), Qt::LeftButton, {}, at);
         },
         true},
        {"Return on the PDF switch",
         [&form](QTableView*) {
             // Moves the focus off the list while the document stays the current row. The key
             // press must then open nothing, although there is a document it could open.
             form->cbxPDFConversion->setFocus(Qt::TabFocusReason);
             QTest::keyClick(form->cbxPDFConversion, Qt::Key_Return);
         },
         false},
    };
    for (const TCase& way : cases) {
        SCOPED_TRACE(way.Way);
        // Emptied for each way, so the size below counts this way alone. The focus also returns to
        // the list, whatever control the case before left it on.
        opened.clear();
        ASSERT_TRUE(Focus(*form, QStringLiteral("letter.pdf")));
        form->cxGrid1->setFocus(Qt::TabFocusReason);
        way.Open(form->cxGrid1);
        ASSERT_EQ(opened.size(), way.Opens ? 1 : 0);
        if (way.Opens) {
            EXPECT_EQ(opened[0].Content, kPdf);
        }
    }
}

TEST_F(AttachmentForms, AReservationGuestsListHoldsThatGuestsDocuments)
{
    // The other constructor ties the list to a guest of a reservation in place of a customer.
    // Attaching then has to write its link to ReservationAttachmentXTab with the guest number, and
    // nothing to the customers' table.
    TfrmAttachments guest(nullptr, false, false, acConfirmed, kReference, 1, 0, 0);
    guest.ChooseFilesToAttach = [this](QWidget*, const QString&) {
        return QStringList{File(QStringLiteral("voucher.pdf"), kPdf)};
    };
    guest.show();
    guest.AttachFiles();
    EXPECT_EQ(Shown(guest), QStringList({"voucher.pdf"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAttachmentXTab WHERE ReferenceNumber = %1"
                                    " AND GuestNumber = 1")
                         .arg(kReference)),
              1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerAttachmentXTab")), 0);
    // The same reservation, but guest 2 and the other confirmation state, opened with the third
    // argument true. It must not show the voucher of guest 1 and it offers no button to attach.
    TfrmAttachments other(nullptr, false, true, acNotConfirmed, kReference, 2, 0, 0);
    other.show();
    EXPECT_EQ(Shown(other), QStringList());
    EXPECT_FALSE(other.bbAttachFile->isVisible());
}

TEST_F(AttachmentForms, AnEditedSpreadsheetIsWrittenBackAndAPdfNever)
{
    const QByteArray sheet("PK\x03\x04 rates 2024");
    auto form = List(kCustomer, {File(QStringLiteral("rates.xlsx"), sheet), File(QStringLiteral("letter.pdf"), kPdf)});
    form->AttachFiles();
    const auto stored = [this](const char* AName) {
        TAttachmentFX rows(nullptr, kCustomer);
        rows.Open();
        const QString out = files.filePath(QStringLiteral("stored"));
        if (!rows.Locate(QStringLiteral("Name"), {QLatin1String(AName)}) || !rows.SaveAttachmentToFile(out))
            return QByteArray("<none>");
        QFile in(out);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    };

    ASSERT_TRUE(Focus(*form, QStringLiteral("letter.pdf")));
    form->OpenFocusedAttachment();
    ASSERT_TRUE(Focus(*form, QStringLiteral("rates.xlsx")));
    // The PDF has been opened by now and the spreadsheet has not, so the command has nothing to
    // fetch. It becomes available with the opening of the spreadsheet, the one kind here that is
    // handed out writable.
    EXPECT_FALSE(form->mnuReloadFromDesk->isEnabled());
    form->OpenFocusedAttachment();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_FALSE(opened[0].Writable);
    EXPECT_TRUE(opened[1].Writable);
    EXPECT_TRUE(form->mnuReloadFromDesk->isEnabled());

    // Saved in the spreadsheet program: "Get file from desk" takes it.
    const auto edit = [&](const QByteArray& AContent, int ASeconds) {
        QFile out(opened[1].Path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(AContent);
        out.flush();
        // The test writes only moments after the opening, and the file time might not show a
        // difference. Stamping it 10 and later 20 seconds ahead makes each edit clearly newer than
        // the state before; the second stamp has to lie beyond the first or the second edit could
        // pass for unchanged.
        out.setFileTime(QDateTime::currentDateTime().addSecs(ASeconds), QFileDevice::FileModificationTime);
    };
    edit("PK\x03\x04 rates 2025", 10);
    form->ReloadFromDesk();
    EXPECT_EQ(stored("rates.xlsx"), QByteArray("PK\x03\x04 rates 2025"));

    // Unchanged since: the owner's closing asks nothing. Changed: asked, "No" keeps
    // the stored one, "Yes" writes it.
    form->SaveSpreadSheets();
    EXPECT_EQ(prompter.Messages, QStringList());
    edit("PK\x03\x04 rates 2026", 20);
    // One answer for each of the two calls below. The first takes "No" and leaves the 2025 content
    // stored, the second asks about the same edit again and takes "Yes". So "No" does not mark the
    // edit as dealt with.
    prompter.Answers = {mrNo, mrYes};
    form->SaveSpreadSheets();
    EXPECT_EQ(stored("rates.xlsx"), QByteArray("PK\x03\x04 rates 2025"));
    form->SaveSpreadSheets();
    EXPECT_EQ(prompter.Messages,
              QStringList({"Save changes made in spreadsheet(s)?", "Save changes made in spreadsheet(s)?"}));
    EXPECT_EQ(stored("rates.xlsx"), QByteArray("PK\x03\x04 rates 2026"));
    EXPECT_EQ(stored("letter.pdf"), kPdf);
}

TEST_F(AttachmentForms, CopiesAreSavedWhereChosenAndOnlyAUsersOwnDocumentsAreDetached)
{
    // Stored directly, because the list's own attaching does not let the test pick these groups.
    // The group decides what detaching does; the content is plain text in both and plays no part.
    for (const auto& [name, group] :
         {std::pair{"printed.pdf", fgPrinted}, std::pair{"confirmation.rtf", fgConfirmation}})
        TAttachmentMX::SaveToDatabase(QLatin1String(name), File(QLatin1String(name), kText), atNone, dtNone, 0, 0,
                                      kCustomer, group, -1, false);
    auto form = List(kCustomer, {File(QStringLiteral("letter.pdf"), kPdf)});
    form->AttachFiles();
    const QString chosen = files.filePath(QStringLiteral("copy.pdf"));
    // Both GetFile and the saving before a detach ask for a target through this hook, so they
    // write to the same path and copied() can check either.
    form->ChooseSaveFile = [chosen](QWidget*, const QString&) { return chosen; };
    const auto copied = [&chosen] {
        QFile in(chosen);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<none>");
    };

    ASSERT_TRUE(Focus(*form, QStringLiteral("letter.pdf")));
    EXPECT_TRUE(form->mnuGetFile->isEnabled());
    form->GetFile();
    EXPECT_EQ(copied(), kPdf);
    // Without this, the check after the detach would find the copy made by GetFile and pass even
    // if the detach had saved nothing.
    QFile::remove(chosen);

    // A printed document stays; a confirmation goes without a question; a file is
    // saved on "Yes" before it goes.
    ASSERT_TRUE(Focus(*form, QStringLiteral("printed.pdf")));
    EXPECT_FALSE(form->bbDetach->isEnabled());
    // Called although the button is disabled: the method itself has to refuse, since a menu or a
    // shortcut might reach it as well. The final list, which still holds printed.pdf, proves it.
    form->Detach();
    ASSERT_TRUE(Focus(*form, QStringLiteral("confirmation.rtf")));
    form->Detach();
    EXPECT_EQ(prompter.Messages, QStringList());
    prompter.Answers = {mrYes};
    ASSERT_TRUE(Focus(*form, QStringLiteral("letter.pdf")));
    form->Detach();
    EXPECT_EQ(copied(), kPdf);
    EXPECT_EQ(Shown(*form), QStringList({"printed.pdf"}));
}

TEST_F(AttachmentForms, AStoredDocumentIsMailedAgainAsItWasStored)
{
    TSmtpSink sink;
    MailThrough(sink);
    const QString link = File(QStringLiteral("lies-elsewhere.pdf"), kPdf);
    TAttachmentMX::SaveToDatabase(link, link, atNone, dtNone, 0, 0, kCustomer, fgFileLink, -1, false);

    auto form = List(kCustomer, {File(QStringLiteral("confirmation.pdf"), kPdf)});
    form->AttachFiles();
    ASSERT_TRUE(Focus(*form, QStringLiteral("confirmation.pdf")));
    form->ReviveAttachment(gtEmail, QStringLiteral("guest@example.org"), false);
    EXPECT_EQ(prompter.Messages, QStringList());
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("rcpt_tos")).toArray().first().toString(),
              QStringLiteral("guest@example.org"));
    // Stays empty when no part of the mail carries the file name, so the comparison below also
    // fails for a mail without the attachment.
    QByteArray sent;
    for (const QJsonValue& part : mails[0].Parts())
        if (part.toObject().value(QStringLiteral("filename")).toString() == QStringLiteral("confirmation.pdf"))
            sent = QByteArray::fromBase64(part.toObject().value(QStringLiteral("data")).toString().toLatin1());
    EXPECT_EQ(sent, kPdf);

    ASSERT_TRUE(Focus(*form, link));
    form->ReviveAttachment(gtEmail, QStringLiteral("guest@example.org"), false);
    EXPECT_EQ(prompter.Messages, QStringList({"Linked file attachments cannot be mailed"}));
    // Still the one mail from before: the link was turned down before anything went to the server,
    // not after a mail without its document.
    EXPECT_EQ(sink.Mails().size(), 1);
}

TEST_F(AttachmentForms, MailAsPdfSendsOurPdfOfTheLetterAndLeavesOtherKindsAsStored)
{
    TSmtpSink sink;
    MailThrough(sink);
    THotelSetupTX::SetSettingBool(hsPDFConversion, true, 0);

    // Built here and not by List, as the second constructor argument differs. The PDF setting is
    // stored before the form is created, and the switch is then visible and on without a click.
    auto form = std::make_unique<TfrmAttachments>(nullptr, true, false, kCustomer, 0);
    const QStringList chosen{File(QStringLiteral("letter.rtf"), kRtf), File(QStringLiteral("rates.xlsx"), kText)};
    form->ChooseFilesToAttach = [chosen](QWidget*, const QString&) { return chosen; };
    form->show();
    form->AttachFiles();
    EXPECT_TRUE(form->cbxPDFConversion->isVisible());
    EXPECT_TRUE(form->MailAsPdf());
    // One mail per document, in this order: mails[0] is the letter and mails[1] the spreadsheet.
    // Both are sent with the same PDF request, so the difference in the result comes from the kind
    // of document.
    for (const char* name : {"letter.rtf", "rates.xlsx"}) {
        ASSERT_TRUE(Focus(*form, QLatin1String(name)));
        form->ReviveAttachment(gtEmail, QStringLiteral("guest@example.org"), form->MailAsPdf());
    }
    EXPECT_EQ(prompter.Messages, QStringList());
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 2);
    // Maps file name to decoded bytes and passes over parts without a file name, such as the text
    // of the mail. Comparing the keys of the letter's mail then shows that the PDF went alone,
    // without the RTF beside it.
    const auto attached = [](const TSunkMail& AMail) {
        QMap<QString, QByteArray> parts;
        for (const QJsonValue& part : AMail.Parts())
            if (const QString name = part.toObject().value(QStringLiteral("filename")).toString(); !name.isEmpty())
                parts.insert(
                    name, QByteArray::fromBase64(part.toObject().value(QStringLiteral("data")).toString().toLatin1()));
        return parts;
    };
    const QMap<QString, QByteArray> letter = attached(mails[0]);
    ASSERT_EQ(letter.keys(), QStringList({"letter.pdf"}));
    EXPECT_EQ(PdfText(letter.first()), QStringList({"Dear Mrs Lund,", "Your room is ready."}));
    EXPECT_EQ(attached(mails[1]).value(QStringLiteral("rates.xlsx")), kText);
}

TEST_F(AttachmentForms, ADocumentWhoseNameHoldsACommaIsMailedAgainAsPdf)
{
    TSmtpSink sink;
    MailThrough(sink);
    THotelSetupTX::SetSettingBool(hsPDFConversion, true, 0);
    auto form = std::make_unique<TfrmAttachments>(nullptr, true, false, kCustomer, 0);
    // The comma separates entries in many lists and the letter æ lies outside ASCII; both have to
    // survive the conversion and the mail's file name. The test collects every named part, so a
    // name cut at the comma or a second attachment would show up in the comparison.
    const QStringList chosen{File(QStringLiteral("Bekræftelse Hansen, Lars.rtf"), kRtf)};
    form->ChooseFilesToAttach = [chosen](QWidget*, const QString&) { return chosen; };
    form->show();
    form->AttachFiles();
    ASSERT_TRUE(Focus(*form, QStringLiteral("Bekræftelse Hansen, Lars.rtf")));
    form->ReviveAttachment(gtEmail, QStringLiteral("guest@example.org"), form->MailAsPdf());
    EXPECT_EQ(prompter.Messages, QStringList());
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    QStringList names;
    QByteArray pdf;
    for (const QJsonValue& part : mails[0].Parts())
        if (const QString name = part.toObject().value(QStringLiteral("filename")).toString(); !name.isEmpty()) {
            names << name;
            pdf = QByteArray::fromBase64(part.toObject().value(QStringLiteral("data")).toString().toLatin1());
        }
    EXPECT_EQ(names, QStringList{"Bekræftelse Hansen, Lars.pdf"});
    EXPECT_EQ(PdfText(pdf), QStringList({"Dear Mrs Lund,", "Your room is ready."}));
}

TEST_F(AttachmentForms, PrintingSendsOurPdfOfALetterToThePrinterAndNothingElse)
{
    // Nothing else installs it: the spooler takes the jobs for as long as this object lives, so it
    // is created before the first print. It knows a single printer, "Reception".
    TRecordingPrintSpooler spooler({QStringLiteral("Reception")});
    // notes.txt and rates.xlsx hold the same bytes, yet one is laid out and the other refused, so
    // the name and not the content decides. Of the four documents two give a job and the
    // spreadsheet gives a message; the scanned PDF gives neither.
    auto form = List(kCustomer, {File(QStringLiteral("letter.rtf"), kRtf), File(QStringLiteral("notes.txt"), kText),
                                 File(QStringLiteral("scan.pdf"), kPdf), File(QStringLiteral("rates.xlsx"), kText)});
    form->AttachFiles();
    for (const char* name : {"letter.rtf", "notes.txt", "scan.pdf", "rates.xlsx"}) {
        ASSERT_TRUE(Focus(*form, QLatin1String(name)));
        form->ReviveAttachment(gtPrint, QString(), false);
    }
    ASSERT_EQ(spooler.Jobs.size(), 2u);
    EXPECT_EQ(spooler.Jobs[0].Printer, QStringLiteral("Reception"));
    EXPECT_EQ(PdfText(spooler.Jobs[0].Data), QStringList({"Dear Mrs Lund,", "Your room is ready."}));
    EXPECT_EQ(PdfText(spooler.Jobs[1].Data), QStringList({"Arrival 14:00, two nights"}));
    // A spreadsheet is printable but not ours to lay out: refused, never handed on.
    EXPECT_EQ(prompter.Messages, QStringList({"Could not revive the saved document\r\nThis kind of document cannot be "
                                              "converted to PDF: rates.xlsx"}));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AttachmentForms, ACustomerKeepsOneMailBodyAndTheSignatureStaysWithMarketing)
{
    auto form = List(kCustomer);
    EXPECT_FALSE(form->bbAttachSignatureFile->isVisible());
    EXPECT_FALSE(form->bbAddMailBodyFile->isVisible());
    EXPECT_FALSE(form->bbWelcomeLetter->isVisible());
    EXPECT_FALSE(form->rgAutoConfirmed->isVisible());
    EXPECT_TRUE(form->rbAutoConfirmed[acConfirmed]->isChecked());
    EXPECT_FALSE(form->mnuResend->isEnabled());
    for (const char* name : {"body-2024.rtf", "body-2025.rtf"}) {
        // Answers with two files where one mail body is wanted. The list below holds only
        // body-2025.rtf, which shows two things: the second file of a choice is left out, and a
        // new body replaces the former one.
        form->ChooseFilesToAttach = [this, name](QWidget*, const QString& AFilter) {
            filters << AFilter;
            return QStringList{File(QLatin1String(name), kRtf), File(QStringLiteral("extra.rtf"), kRtf)};
        };
        form->bbAddMailBodyFile->click();
    }
    EXPECT_EQ(Shown(*form), QStringList({"body-2025.rtf"}));
    EXPECT_EQ(filters, QStringList({"Rich text files (*.rtf)|*.rtf", "Rich text files (*.rtf)|*.rtf"}));

    // A signature stored by marketing is neither detached nor opened here.
    TAttachmentMX::SaveToDatabase(QString(), File(QStringLiteral("signature.jpg"), kPdf), atNone, dtNone, 0, 0,
                                  kCustomer, fgSignatureFile, -1, false);
    form->RefreshData();
    ASSERT_TRUE(Focus(*form, QStringLiteral("signature.jpg")));
    EXPECT_FALSE(form->bbDetach->isEnabled());
    // Silent, unlike the opening that follows: the one message expected below comes from
    // OpenFocusedAttachment. Again the method is called although its button is disabled.
    form->Detach();
    form->OpenFocusedAttachment();
    EXPECT_EQ(prompter.Messages,
              QStringList({"Signatures can only be accessed from Marketing - with a read/write permission for "
                           "signatures"}));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(Shown(*form), QStringList({"body-2025.rtf", "signature.jpg"}));
}

TEST_F(AttachmentForms, OpeningLeavesTheOwnersPendingEditUncommitted)
{
    TAttachmentMX::SaveToDatabase(QString(), File(QStringLiteral("letter.pdf"), kPdf), atNone, dtNone, 0, 0, kCustomer,
                                  fgFile, -1, false);
    auto form = List(kCustomer);
    {
        // The card's unsaved change, in the owner's unit of work.
        TXStateGuard card(QStringLiteral("AttachmentForms.Card"));
        TBaseQuery edit(card.State());
        edit.SetCommand(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName,"
                                       " PasswordHash) VALUES (900, 'BL', 'Bo', 'Lund', 'x')"));
        edit.ExecSQL();
        ASSERT_TRUE(Focus(*form, QStringLiteral("letter.pdf")));
        form->OpenFocusedAttachment();
        ASSERT_EQ(opened.size(), 1);
        card.Rollback();
    }
    // The row number is used nowhere else, so a count of 1 could only mean that the insert was
    // committed by the opening.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Personel WHERE UserIDNumber = 900")), 0);
}

TEST_F(AttachmentForms, TheCustomerCardsJournalIsTheCustomersList)
{
    TAttachmentMX::SaveToDatabase(QString(), File(QStringLiteral("letter.pdf"), kPdf), atNone, dtNone, 0, 0, kCustomer,
                                  fgFile, -1, false);
    // Installs the maker that CardJournalMaker() hands out below, so it has to run first.
    RegisterLettersForms();
    // Parent of both journals' lists. It is declared before them and outlives their use in this
    // test.
    QWidget page;
    const TCardJournal journal = CardJournalMaker().Get()(&page, kCustomer, true);
    auto* list = qobject_cast<TfrmAttachments*>(journal.List);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->ViewOnly);
    // The card calls this itself when it wants the list filled; the test does the same, as the
    // list is not shown by a call of its own here.
    journal.RefreshData();
    EXPECT_EQ(Shown(*list), QStringList({"letter.pdf"}));

    // A spreadsheet edited on the desk is written back when the card closes.
    TAttachmentMX::SaveToDatabase(QString(), File(QStringLiteral("rates.xlsx"), kText), atNone, dtNone, 0, 0, kCustomer,
                                  fgFile, -1, false);
    const TCardJournal editable = CardJournalMaker().Get()(&page, kCustomer, false);
    auto* edited = qobject_cast<TfrmAttachments*>(editable.List);
    editable.RefreshData();
    ASSERT_TRUE(Focus(*edited, QStringLiteral("rates.xlsx")));
    edited->OpenFocusedAttachment();
    ASSERT_EQ(opened.size(), 1);
    {
        QFile out(opened[0].Path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("PK edited");
        out.flush();
        out.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    }
    prompter.Answers = {mrYes};
    // The card's own path to storing an edit: it has to find the changed working copy, ask once
    // and write it back. The answer is set just before, and the file time above is moved ahead so
    // that the edit is noticed.
    editable.SaveBeforeClose();
    TAttachmentFX rows(nullptr, kCustomer);
    rows.Open();
    const QString out = files.filePath(QStringLiteral("stored"));
    ASSERT_TRUE(rows.Locate(QStringLiteral("Name"), {QStringLiteral("rates.xlsx")}) && rows.SaveAttachmentToFile(out));
    QFile in(out);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("PK edited"));
}

} // namespace

} // namespace vendrix

namespace vendrix {

namespace {

TEST_F(AttachmentForms, AnEditedLetterReplacesItsDocumentOrBecomesANewOneAndAFailedSaveKeepsTheEditor)
{
    // Selects the editor that opening a letter leads to. The registrations below supply the
    // editors; with both in place, a letter no longer goes to the file opener.
    THotelSetupTX::SetSettingInt(hsDocumentHandling, lemRichEditLetters, 0);
    RegisterLettersForms();
    auto form = List(kCustomer, {File(QStringLiteral("letter.rtf"), kRtf)});
    form->AttachFiles();
    // Opens the document and appends a paragraph, which leaves the editor modified. It returns
    // nullptr unless exactly one editor is open, so every editor has to be closed before the next
    // call. The pointer is good only until that editor is closed.
    const auto edit = [&](const QString& AName, const QString& AAdded) -> TLetterEditBase* {
        if (!Focus(*form, AName))
            return nullptr;
        form->OpenFocusedAttachment();
        const QList<TLetterEditBase*> editors = Editors();
        if (editors.size() != 1)
            return nullptr;
        editors[0]->dxRichEditControl1->append(AAdded);
        return editors[0];
    };

    // Opened in the editor, not handed to a viewer; kept unchanged, closing stores nothing.
    ASSERT_TRUE(Focus(*form, QStringLiteral("letter.rtf")));
    form->OpenFocusedAttachment();
    ASSERT_EQ(Editors().size(), 1);
    EXPECT_EQ(Editors()[0]->dxRichEditControl1->toPlainText().trimmed(),
              QStringLiteral("Dear Mrs Lund,\nYour room is ready."));
    Editors()[0]->close();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompter.Messages, QStringList());

    // Saved as it appears: the document itself takes the edit.
    TLetterEditBase* editor = edit(QStringLiteral("letter.rtf"), QStringLiteral("See you soon."));
    ASSERT_NE(editor, nullptr);
    // Read before closing, since the editor may be gone afterwards. The path is needed to see that
    // the working file was cleaned up once its content was stored.
    const QString workFile = editor->FileName();
    prompter.Answers = {mrYes};
    editor->close();
    EXPECT_EQ(prompter.Messages, QStringList({"Save this file as it appears?"}));
    EXPECT_EQ(RtfText(Stored(QStringLiteral("letter.rtf"))),
              QStringList({"Dear Mrs Lund,", "Your room is ready.", "See you soon."}));
    EXPECT_EQ(Shown(*form), QStringList({"letter.rtf"}));
    EXPECT_FALSE(QFileInfo::exists(workFile));

    // "No" keeps the stored one.
    editor = edit(QStringLiteral("letter.rtf"), QStringLiteral("Not this."));
    ASSERT_NE(editor, nullptr);
    prompter.Answers = {mrNo};
    editor->close();
    // The three lines of the save before. A fourth would be "Not this.", stored against the
    // answer.
    EXPECT_EQ(RtfText(Stored(QStringLiteral("letter.rtf"))).size(), 3);

    // A read-only document stays as it is: the edit becomes a document of its own.
    const int number = Scalar(QStringLiteral("SELECT MAX(AttachmentNumber) FROM Attachment"));
    // Puts the original two-line letter back and marks it read-only with the last argument. That
    // is why two lines are expected under this number further down and not the three saved
    // earlier.
    TAttachmentMX::UpdateAttachment(File(QStringLiteral("letter.rtf"), kRtf), number, fgFile, true);
    form->RefreshData();
    editor = edit(QStringLiteral("letter.rtf"), QStringLiteral("Signed."));
    ASSERT_NE(editor, nullptr);
    prompter.Answers = {mrYes};
    editor->close();
    // The edit has not been lost: it sits in a second document, while the read-only one, fetched
    // by number because names could coincide, is unchanged.
    EXPECT_EQ(Shown(*form).size(), 2);
    EXPECT_EQ(RtfText(Stored(QString(), number)), QStringList({"Dear Mrs Lund,", "Your room is ready."}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Attachment")), 2);

    // A file that cannot be written: said so, and the editor with its edit stays.
    prompter.Messages.clear();
    form->RefreshData();
    editor = edit(QStringLiteral("letter.rtf"), QStringLiteral("Kept."));
    ASSERT_NE(editor, nullptr);
    const QString blocked = editor->FileName();
    // A folder of the same name stands where the file has to be written, so the save fails for
    // every user. Taking away the write permission would not stop a superuser.
    ASSERT_TRUE(QFile::remove(blocked) && QDir().mkdir(blocked));
    editor->close();
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(prompter.Messages[0].startsWith(QStringLiteral("The letter could not be saved: ")));
    ASSERT_EQ(Editors().size(), 1);
    EXPECT_TRUE(editor->dxRichEditControl1->toPlainText().endsWith(QStringLiteral("Kept.")));
    // The obstacle goes first, then the editor is closed with "No". The edit is given up on
    // purpose here and no editor remains open for the next test.
    ASSERT_TRUE(QDir().rmdir(blocked));
    prompter.Answers = {mrNo};
    editor->close();
    EXPECT_TRUE(Editors().isEmpty());
}

TEST_F(AttachmentForms, TheLetterEditorPrintsOurPdfAndAnEmptyLetterNot)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Reception")});
    // Letters go to tray 2 for the first page and tray 1 for the others: "manual" and "main" in
    // the list given to the spooler below.
    SetUpLetterTrays(2, 1);
    spooler.Trays = {QStringLiteral("main"), QStringLiteral("manual")};
    TfrmRichEditLetters editor(nullptr, false, {}, {}, 0, 0, dtLetter, QString(), QString(), false, QString());
    // An empty letter is reported and no job is made: the job count of 1 after the next print
    // includes nothing from this call.
    EXPECT_FALSE(editor.Print(false));
    EXPECT_EQ(prompter.Messages, QStringList({"No text to print"}));
    editor.LoadFile(File(QStringLiteral("letter.rtf"), kRtf));
    editor.actPrint->trigger();
    ASSERT_EQ(spooler.Jobs.size(), 1u);
    EXPECT_EQ(spooler.Jobs[0].DocumentName, QStringLiteral("letter.rtf"));
    EXPECT_EQ(PdfText(spooler.Jobs[0].Data), QStringList({"Dear Mrs Lund,", "Your room is ready."}));
    // The terminal's trays for letters: a letter of one page on the letterhead
    // tray; a longer one's other pages as a job of their own on the plain one.
    EXPECT_EQ(spooler.Jobs[0].MediaSource, QStringLiteral("manual"));
    EXPECT_EQ(editor.DocumentType, dtLetter);
    QByteArray longLetter("{\\rtf1\\ansi ");
    QStringList lines;
    // 120 lines are more than one page holds. The closing brace is added at loading, so the
    // document is complete RTF only then.
    for (int line = 1; line <= 120; ++line) {
        lines << QStringLiteral("Line %1").arg(line);
        longLetter += "Line " + QByteArray::number(line) + "\\par ";
    }
    editor.LoadFile(File(QStringLiteral("long.rtf"), longLetter + "}"));
    spooler.Jobs.clear();
    editor.actPrint->trigger();
    EXPECT_EQ(prompter.Messages, QStringList({"No text to print"}));
    ASSERT_EQ(spooler.Jobs.size(), 2u);
    EXPECT_EQ(spooler.Jobs[0].Printer, QStringLiteral("Reception"));
    EXPECT_EQ(spooler.Jobs[0].MediaSource, QStringLiteral("manual"));
    EXPECT_EQ(spooler.Jobs[1].MediaSource, QStringLiteral("main"));
    const QStringList first = PdfText(spooler.Jobs[0].Data);
    EXPECT_EQ(first.value(0), QStringLiteral("Line 1"));
    EXPECT_LT(first.size(), 120);
    // The two jobs joined give all 120 lines in order, so no line is lost or printed twice where
    // the first page ends, wherever that is.
    EXPECT_EQ(first + PdfText(spooler.Jobs[1].Data), lines);
}

} // namespace

} // namespace vendrix

namespace vendrix {

namespace {

TEST_F(AttachmentForms, ABatchConfirmationIsReportedToTheOwnerAndWaitsForItsPrinting)
{
    // The address type 2 and the template number 9 come back as the pair {2, 9} in the owner's
    // event. The last argument marks the document as waiting for its batch; although content is
    // stored, opening must refuse it.
    TAttachmentMX::SaveToDatabase(QStringLiteral("confirmation.rtf"), File(QStringLiteral("confirmation.rtf"), kRtf),
                                  TAddressType(2), dtConfirmation, 0, 0, kCustomer, fgConfirmation, 9, true);
    // Not built by List, which shows the form at once: the events fire from show() on, and a
    // handler set afterwards would miss the report on the pending confirmation.
    auto form = std::make_unique<TfrmAttachments>(nullptr, false, false, kCustomer, 0);
    QList<std::pair<int, int>> pending;
    form->ModifyEvent = [&pending](TAddressType AAddressType, int ATemplateNumber) {
        pending << std::pair{int(AAddressType), ATemplateNumber};
    };
    int focused = 0;
    form->AttachmentFocusedEvent = [&focused] { ++focused; };
    form->show();
    EXPECT_EQ(pending, (QList<std::pair<int, int>>{{2, 9}}));
    ASSERT_TRUE(Focus(*form, QStringLiteral("confirmation.rtf")));
    // One event in all, from the focusing. Showing the form must not have raised one before, as
    // the counter is not reset in between.
    EXPECT_EQ(focused, 1);
    EXPECT_TRUE(form->mnuOpenWith->isEnabled());
    form->OpenFocusedAttachment();
    EXPECT_EQ(prompter.Messages,
              QStringList({"The content of this file is not yet generated\r\nIt's a batch file waiting "
                           "for batch printing\r\nBefore batch printing you cannot access this file "
                           "directly"}));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AttachmentForms, OpenWithWPToolsTakesTheLettersOwnEditorWhateverTheHotelsDocumentHandling)
{
    // With this handling the plain opening shows none of our editors. The menu command below opens
    // one all the same, so it does not ask the setting.
    THotelSetupTX::SetSettingInt(hsDocumentHandling, 3, 0);
    RegisterLettersForms();
    auto form = List(kCustomer, {File(QStringLiteral("letter.rtf"), kRtf)});
    form->AttachFiles();
    ASSERT_TRUE(Focus(*form, QStringLiteral("letter.rtf")));
    form->OpenFocusedAttachment();
    EXPECT_TRUE(Editors().isEmpty());
    form->mnuOpenWithWPT->trigger();
    ASSERT_EQ(Editors().size(), 1);
    // Closed without an edit, so no question comes and no answer has to be prepared.
    Editors()[0]->close();
    EXPECT_TRUE(Editors().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace

} // namespace vendrix

namespace vendrix {

namespace {

// The letter editors of each document handling, opened from the attachment list.
class LetterWindows : public AttachmentForms {
protected:
    // The letter's editor after "Open" in the mode; nullptr when none opened.
    TLetterEditBase* OpenIn(TfrmAttachments& AList, int AMode)
    {
        // Stored anew at each call while the list stays open, so the handling has to be read at
        // the moment of opening and not when the form was built. The result is also nullptr when
        // more than one editor is open, which shows an editor left over from an earlier call.
        THotelSetupTX::SetSettingInt(hsDocumentHandling, AMode, 0);
        if (!Focus(AList, QStringLiteral("letter.rtf")))
            return nullptr;
        AList.OpenFocusedAttachment();
        const QList<TLetterEditBase*> editors = Editors();
        return editors.size() == 1 ? editors[0] : nullptr;
    }
    // Processes events until ADone, for at most a minute.
    template <typename TDone>
    static bool WaitFor(TDone ADone)
    {
        QElapsedTimer timer;
        timer.start();
        // Each round handles waiting events for up to 50 milliseconds. Sleeping instead would
        // block the very events the condition depends on. The condition is asked once more at the
        // end, so one that comes true in the last round still counts.
        while (!ADone() && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return ADone();
    }
};

// Adds nothing to the fixture; it gives the printing test a suite name of its own, by which it can
// be run alone.
class LetterPrint : public AttachmentForms {};

TEST_F(LetterWindows, TheLetterEditorAndTheRichEditorStoreTheEditInTheAttachment)
{
    RegisterLettersForms();
    auto form = List(kCustomer, {File(QStringLiteral("letter.rtf"), kRtf)});
    form->AttachFiles();
    const struct {
        int Mode;
        const char* Window;
        const char* Added;
    } cases[] = {{lemLetterEditor, "LetterEditorForm", "Mode nought."},
                 {lemRichEditLetters, "frmRichEditLetters", "Mode two."}};
    // Grows with each case: the second editor opens what the first one stored, so its result has
    // to hold both added lines. Swapping the cases would only swap these lines.
    QStringList expected{"Dear Mrs Lund,", "Your room is ready."};
    for (const auto& c : cases) {
        TLetterEditBase* editor = OpenIn(*form, c.Mode);
        ASSERT_NE(editor, nullptr) << c.Mode;
        EXPECT_EQ(editor->objectName(), QLatin1String(c.Window));
        EXPECT_EQ(qobject_cast<TLetterEditorForm*>(editor) != nullptr, c.Mode == lemLetterEditor);
        editor->dxRichEditControl1->append(QLatin1String(c.Added));
        prompter.Answers = {mrYes};
        editor->close();
        expected << QLatin1String(c.Added);
        EXPECT_EQ(RtfText(Stored(QStringLiteral("letter.rtf"))), expected) << c.Mode;
    }
    // Another handling shows nothing.
    EXPECT_EQ(OpenIn(*form, 7), nullptr);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(LetterWindows, TheDesktopsWordProcessorEditsTheLetterAndEachSaveIsStoredBack)
{
    RegisterLettersForms();
    auto form = List(kCustomer, {File(QStringLiteral("letter.rtf"), kRtf)});
    form->AttachFiles();
    // A word processor in the desktop's place: it changes the letter and saves it
    // by writing a new file in the old one's place, as many do.
    QString edited;
    TLetterExternalEditor::Opener().Install([&edited](const QString& AFileName) {
        // Notes the path of the working file. This also tells whether the opener was called at
        // all, as no window of ours appears in this mode.
        edited = AFileName;
        return QProcess::execute(QStringLiteral("/bin/sh"),
                                 {QStringLiteral("-c"),
                                  QStringLiteral("sed 's/room/suite/' \"$1\" > \"$1.new\" && mv \"$1.new\" \"$1\""),
                                  QStringLiteral("editor"), AFileName})
               == 0;
    });
    // Set before the opening, because the question does not come from a call of the test but from
    // event handling, at some moment during WaitFor below.
    prompter.Answers = {mrYes};
    EXPECT_EQ(OpenIn(*form, lemExternalEditor), nullptr) << "no window of ours";
    ASSERT_FALSE(edited.isEmpty());
    EXPECT_NE(QFileInfo(edited).absolutePath(), files.path()) << "a work file of the session";
    ASSERT_TRUE(WaitFor([&] { return !prompter.Messages.isEmpty(); }));
    EXPECT_EQ(prompter.Messages, QStringList({"Save this file as it appears?"}));
    EXPECT_EQ(RtfText(Stored(QStringLiteral("letter.rtf"))), QStringList({"Dear Mrs Lund,", "Your suite is ready."}));

    // A desktop without a program for it: said so.
    prompter.Messages.clear();
    TLetterExternalEditor::Opener().Install([](const QString&) { return false; });
    EXPECT_EQ(OpenIn(*form, lemExternalEditor), nullptr);
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(prompter.Messages[0].startsWith(QStringLiteral("No program of this desktop opens the document")));
}

TEST_F(LetterWindows, SpellCheckMarksAMisspeltDanishWordAndAMissingDictionaryIsSaid)
{
    {
        TXStateGuard work(QStringLiteral("LetterWindows.Countries"));
        TDatabaseSchema::CreateTables(work.State(), {"Countries"});
        work.Commit();
    }
    db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, CountryCode) VALUES"
            " (45, 1, 'Danmark', 'DK'), (33, 1, 'France', 'F')");
    // Collects the underlined words from the layouts of the text blocks and not from the
    // document's character formats. The marks belong to the display, so they are not part of the
    // letter that gets saved.
    const auto misspelt = [](TLetterEditorForm& AEditor) {
        QStringList words;
        for (QTextBlock block = AEditor.dxRichEditControl1->document()->begin(); block.isValid(); block = block.next())
            for (const QTextLayout::FormatRange& range : block.layout()->formats())
                if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                    words << block.text().mid(range.start, range.length);
        return words;
    };
    THotelSetupTX::SetSettingBool(hsSpellCheck, true, 0);
    // The number points to the row in Countries, and the code there chooses the language: 45 is DK
    // and gives da_DK, 33 is F and gives fr_FR. Each editor below is created after the change, as
    // it takes up its dictionary when it is built.
    THotelSetupTX::SetSettingInt(hsCountryCode, 45, 0);
    // A missing dictionary fails the test with a hint and does not skip it; the first half would
    // otherwise break in a way that looks like an error in the editor.
    if (!QFileInfo::exists(TLetterSpellCheck::DictionaryFolder() + QStringLiteral("/da_DK.dic")))
        GTEST_FAIL() << "hunspell-da is missing (scripts/setup.sh installs it)";
    {
        TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
        ASSERT_TRUE(editor.SpellcheckInitialized());
        EXPECT_EQ(editor.SpellCheck()->Language(), QStringLiteral("da_DK"));
        editor.dxRichEditControl1->setPlainText(QStringLiteral("Vi glæder os til dit besøg i sommerhuset xqzwy."));
        EXPECT_EQ(misspelt(editor), QStringList({"xqzwy"}));
        EXPECT_TRUE(TRtfBridge::Write(*editor.dxRichEditControl1->document()).contains(QStringLiteral("xqzwy")));
        // With a working dictionary the command has nothing to report. The same command explains
        // itself in the two cases below, when the dictionary is missing and when checking is
        // switched off.
        editor.wpSpell->trigger();
        EXPECT_TRUE(prompter.Messages.isEmpty());
    }
    // A hotel of a country whose dictionary is not installed: said, not an error.
    THotelSetupTX::SetSettingInt(hsCountryCode, 33, 0);
    {
        TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
        EXPECT_FALSE(editor.SpellcheckInitialized());
        editor.dxRichEditControl1->setPlainText(QStringLiteral("xqzwy"));
        EXPECT_TRUE(misspelt(editor).isEmpty());
        editor.wpSpell->trigger();
        EXPECT_EQ(prompter.Messages,
                  QStringList({"SpellCheck Dictionaries not installed in HotelSetup: no dictionary for fr_FR"}));
    }
    prompter.Messages.clear();
    THotelSetupTX::SetSettingBool(hsSpellCheck, false, 0);
    TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
    editor.wpSpell->trigger();
    EXPECT_EQ(prompter.Messages, QStringList({"SpellCheck not initialized in HotelSetup"}));
    // Blanks around the code and small letters are accepted. The next line shows the fallback: GB
    // leads to no English dictionary but to the Danish one.
    EXPECT_EQ(TLetterSpellCheck::LanguageOfCountry(QStringLiteral(" nl ")), QStringLiteral("nl_NL"));
    EXPECT_EQ(TLetterSpellCheck::LanguageOfCountry(QStringLiteral("GB")), QStringLiteral("da_DK"));
}

TEST_F(LetterWindows, TheToolPanelZoomsShowsMarksMakesTablesAndTakesPicturesWithTheCardReaderOff)
{
    TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
    editor.LoadFile(File(QStringLiteral("letter.rtf"), kRtf));
    TKeyboardReader* reader = TKeyboardReader::Instance();
    ASSERT_NE(reader, nullptr);
    editor.show();
    EXPECT_FALSE(reader->OnOff()) << "no card read from the letter's keys";
    EXPECT_FALSE(editor.wpSave->isEnabled());
    EXPECT_EQ(editor.cbxZoom->currentText(), QStringLiteral("Page Width"));
    // The return value is the percentage, or 0 for a zoom that follows the window. A fixed
    // percentage wraps the text at a fixed width in pixels, the others at the width of the
    // control, as the two checks of the wrap mode show.
    EXPECT_EQ(editor.ApplyZoom(QStringLiteral("50%")), 50);
    EXPECT_EQ(editor.dxRichEditControl1->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(editor.ApplyZoom(QStringLiteral("Full Page")), 0);
    EXPECT_EQ(editor.dxRichEditControl1->lineWrapMode(), QTextEdit::WidgetWidth);

    // Paragraph marks are the view's: the letter is unchanged.
    editor.wpShowExtras->trigger();
    EXPECT_TRUE(editor.ParagraphMarksShown());
    EXPECT_FALSE(editor.Modified());
    editor.wpShowExtras->trigger();
    EXPECT_FALSE(editor.ParagraphMarksShown());

    editor.wpTable->trigger();
    // The cursor has to stand inside the new table, as the table tools work on the table at the
    // cursor. Inserting a row further down brings that table to three rows.
    ASSERT_NE(editor.dxRichEditControl1->textCursor().currentTable(), nullptr);
    editor.wpWorkonTable->trigger();
    EXPECT_TRUE(editor.wpTableToolBar->isVisible());
    EXPECT_FALSE(editor.wpTemplatePanel->isVisible());
    editor.wpTableToolBar->findChild<QAction*>(QStringLiteral("wpInsertRow"))->trigger();
    EXPECT_EQ(editor.dxRichEditControl1->textCursor().currentTable()->rows(), 3);
    // Any tool of the main panel would do; copying is chosen because it does not change the
    // letter.
    editor.wpTemplatePanel->findChild<QAction*>(QStringLiteral("wpCopy"))->trigger();
    EXPECT_FALSE(editor.wpTableToolBar->isVisible()) << "another tool ends the table's";

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString png = files.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(png));
    QString filter;
    // Replaces the file dialog, records the filter and returns the small picture drawn above. It
    // refers to local variables of this test, so it is meant for the one trigger below.
    TLetterEditorForm::PictureChooser().Install([&](QWidget*, const QString& AFilter) {
        filter = AFilter;
        return png;
    });
    editor.wpGraphic->trigger();
    EXPECT_TRUE(filter.contains(QStringLiteral("*.png")));
    QTextCursor cursor = editor.dxRichEditControl1->textCursor();
    // An inserted picture counts as one character of the text, so a selection of one step to the
    // left is enough to look at it.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
    EXPECT_TRUE(cursor.charFormat().isImageFormat());
    EXPECT_TRUE(editor.Modified());

    // The letter has been changed, and closing would ask whether to save it. The test is about the
    // card reader, which was off while the editor was open and has to be on again after the close.
    editor.SaveOnClose = false;
    editor.close();
    EXPECT_TRUE(reader->OnOff());
}

TEST_F(LetterPrint, TheLetterEditorPrintsItsPagesOnTheTerminalsTraysAndReadsThemOnce)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Reception")});
    // Tray 3 is past the end of the two trays below. The setting can name a tray that the printer
    // does not have, and the pages must still be printed.
    SetUpLetterTrays(2, 3);
    spooler.Trays = {QStringLiteral("main"), QStringLiteral("manual")};
    QByteArray longLetter("{\\rtf1\\ansi ");
    for (int line = 1; line <= 120; ++line)
        longLetter += "Line " + QByteArray::number(line) + "\\par ";
    TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
    editor.LoadFile(File(QStringLiteral("long.rtf"), longLetter + "}"));
    ASSERT_TRUE(editor.Print(false));
    // The editor keeps the tray names from the first print. The comparison at the end relies on
    // this copy, after the spooler's list has been changed.
    EXPECT_EQ(editor.ListofTrays, spooler.Trays);
    // The first page on the letterhead tray; the others' tray 3 is no tray of the
    // printer: its default.
    ASSERT_EQ(spooler.Jobs.size(), 2u);
    EXPECT_EQ(spooler.Jobs[0].MediaSource, QStringLiteral("manual"));
    EXPECT_EQ(spooler.Jobs[1].MediaSource, QString());
    EXPECT_EQ(PdfText(spooler.Jobs[0].Data).value(0), QStringLiteral("Line 1"));
    EXPECT_EQ(PdfText(spooler.Jobs[1].Data).constLast(), QStringLiteral("Line 120"));

    // Read once: a printer that changed its trays meanwhile is not asked again.
    spooler.Trays = {QStringLiteral("upper")};
    spooler.Jobs.clear();
    ASSERT_TRUE(editor.Print(false));
    EXPECT_EQ(editor.ListofTrays, QStringList({"main", "manual"}));
}

} // namespace

} // namespace vendrix
