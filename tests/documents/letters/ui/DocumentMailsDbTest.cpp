// Confirmations and document mails on both engines. A confirmation goes by the
// background SMTP route to the test's mail server with its PDF, whose text is the
// golden one; a notification only to the copy address. A reservation document is
// stored as the guest's attachment before it is mailed: through the desktop's mail
// composer (a script in xdg-email's place that keeps its arguments and the files
// it is handed), or handed to the suite's mail program through its tables; an
// unknown route and a failed mail leave no attachment behind.

#include "messaging/BackgroundMailServer.h"

#include "core/platform/ModuleComCL.h"
#include "customers/CustomerFX.h"
#include "data/PoolFixture.h"
#include "documents/letters/LetterPdf.h"
#include "documents/letters/NewMailSender.h"
#include "messaging/MailMX.h"
#include "messaging/MailTransport.h"
#include "messaging/MaillogFX.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <optional>

namespace vendrix {

namespace {

// The fixture's SQL below writes these numbers out as literals, so a number changed here has to be
// changed in the inserts too.
constexpr int kHotelCustomer = 501, kHotelNumber = 1, kReference = 500, kGuestCustomer = 601;

// The text of a PDF as pdftotext lays it out.
QByteArray PdfText(const QByteArray& APdf)
{
    QTemporaryDir folder;
    QFile out(folder.filePath(QStringLiteral("read.pdf")));
    if (!APdf.startsWith("%PDF-") || !out.open(QIODevice::WriteOnly) || out.write(APdf) != APdf.size())
        return "<no pdf>";
    // Closing flushes the buffer; without it the converter, a separate process, could read a short
    // file.
    out.close();
    QProcess pdftotext;
    // The final "-" sends the text to standard output, where it is read back, and -layout keeps
    // the columns in place, which a comparison with a stored text depends on.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), out.fileName(), QStringLiteral("-")});
    // waitForFinished also returns false when the program can't be started, so a machine without
    // pdftotext ends here as well.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "<pdftotext failed>";
    return pdftotext.readAllStandardOutput();
}

// Holds what both groups of tests share: a hotel, a guest, a reservation with its address, and a
// letter on disk. Derived fixtures call this SetUp first and this TearDown last.
class DocumentMailsBase : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        // The hotel is Danish; a guest of Sweden reads English.
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, LanguageCode) VALUES"
                " (945, 1, 'Danmark', 'da'), (946, 1, 'Sverige', 'sv')");
        // Takes hotel number 1 away from whichever customer holds it, so that customer 501,
        // inserted next, is the only one with it.
        db.Exec("UPDATE Customer SET HotelNumber = NULL WHERE HotelNumber = 1");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, CountryNumber, HotelNumber)"
                " VALUES (501, 7, 'Grand Hotel Nord', 945, 1)");
        // The tests expect this address as the sender, both in the SMTP envelope and in the mail
        // table.
        db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddressType, MailAddress) VALUES"
                " (501, 0, 'reception@grand.test')");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FIRSTNAME, LASTNAME, CountryNumber)"
                " VALUES (601, 1, 'Karen', 'Blixen', 945)");
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (500, 1, 0)");
        // The guest's country stands here as well as on customer 601. The test of the texts
        // changes this row alone to switch the language.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, FIRSTNAME, LASTNAME, CountryNumber) VALUES"
                " (7001, 'Karen', 'Blixen', 945)");
        // Ties address 7001 to reservation 500 as guest 1, the same pair that Send passes on.
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (500, 1, 1, 7001)");
        TCustomerFX::ResetSharedHotels();
        // A fatal failure leaves only this function. Googletest then skips the test body but still
        // runs TearDown, which therefore can't rely on the letter being there.
        ASSERT_TRUE(files.isValid());
        const TGoldenCase golden(QStringLiteral("documents"), QStringLiteral("letters"));
        // The name matters: the PDF is expected in the same folder as "Confirmation 500.pdf", and
        // the tests look for it both as an attachment name and on disk.
        letter = files.filePath(QStringLiteral("Confirmation 500.rtf"));
        QFile out(letter);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(golden.Read(QStringLiteral("merged.rtf")));
    }
    void TearDown() override
    {
        TCustomerFX::ResetSharedHotels();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    QTemporaryDir files;
    QString letter;
};

// Adds a receiving mail server and the background sender that delivers to it, for the tests that
// go by SMTP.
class ConfirmationMails : public DocumentMailsBase {
protected:
    void SetUp() override
    {
        DocumentMailsBase::SetUp();
        // Built here and not as a plain member, because members are constructed before SetUp has
        // prepared the database.
        server.emplace(sink);
    }
    void TearDown() override
    {
        // The sender has to go first, while the database the base class takes down is still there.
        server.reset();
        DocumentMailsBase::TearDown();
    }

    // Declared before the server that is built on it, so it is also destroyed after it.
    TSmtpSink sink;
    std::optional<TBackgroundMailServer> server;
};

// Replaces the two things that would need a user, the dialogs and the mail composer, so that
// SendDocuments runs through unattended.
class DocumentMails : public DocumentMailsBase {
protected:
    void SetUp() override
    {
        DocumentMailsBase::SetUp();
        // The dialogs keep a pointer to a member of this fixture, so TearDown must clear it before
        // the object goes.
        TDialog::SetPrompter(&prompter);
        // Shortens the wait between polls for the tests; TearDown puts 200 back.
        TModuleComCL::SetPollStepMs(1);
        // A composer in xdg-email's place: its arguments, one a line, and a copy of
        // every file it is handed; it fails when told to.
        composed = files.filePath(QStringLiteral("composer"));
        QDir().mkpath(composed);
        TMailClientTransport::SetLauncher([this](const QStringList& AArguments, QString& AError) {
            // Counted before the script starts, so the number shows what was already stored when
            // the composer opened.
            launchedWithRow = Scalar(QStringLiteral("SELECT COUNT(*) FROM Attachment"));
            QProcess p;
            // With sh -c the word "composer" becomes $0 and the folder $1, which shift removes;
            // the rest are the real arguments. "--attach /x/a.pdf" gives two lines in args and a
            // copy of a.pdf, since prev then holds "--attach". The last command decides the exit
            // code: 1 when a file named fail exists, otherwise 0.
            p.start(QStringLiteral("/bin/sh"),
                    QStringList{QStringLiteral("-c"),
                                QStringLiteral("out=\"$1\"; shift; prev=\"\"; for a in \"$@\"; do"
                                               " printf '%s\\n' \"$a\" >> \"$out/args\";"
                                               " [ \"$prev\" = \"--attach\" ] && cp \"$a\" \"$out/\"; prev=\"$a\";"
                                               " done; [ ! -e \"$out/fail\" ]"),
                                QStringLiteral("composer"), composed}
                        + AArguments);
            p.waitForFinished(60000);
            // Set after a success too, so only the return value tells whether the launch worked.
            AError = QStringLiteral("The mail program ended with error %1").arg(p.exitCode());
            return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        });
    }
    void TearDown() override
    {
        TModuleComCL::SetPollStepMs(200);
        TDialog::SetPrompter(nullptr);
        DocumentMailsBase::TearDown();
    }

    // Fixes everything but what the tests vary: the letter, the copy address, and guest 1 of
    // reservation 500. An arrival left out is passed as an invalid date.
    bool Send(TNewMailSender& ASender, TDocumentType AType, int ACustomer, QString& AError,
              const QDateTime& AArrival = QDateTime(), const QStringList& ATo = {QStringLiteral("karen@guest.test")})
    {
        return ASender.SendDocuments(ATo, QStringLiteral("Confirmation 500"), letter, QString(),
                                     QStringLiteral("copy@grand.test"), QString(), AType, kReference, 1, ACustomer, 0,
                                     0, AArrival, QDateTime(), AError, true, false, QString());
    }
    // Reads the recorded arguments and deletes the file, so each call returns only what was
    // launched since the last one. An empty list means that nothing was launched. Empty arguments
    // leave no entry.
    QStringList Arguments()
    {
        QFile args(composed + QStringLiteral("/args"));
        if (!args.open(QIODevice::ReadOnly))
            return {};
        const QStringList lines = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        args.close();
        args.remove();
        return lines;
    }
    static QString Value(const QStringList& AArguments, const char* AOption)
    {
        const qsizetype at = AArguments.indexOf(QLatin1String(AOption));
        return at >= 0 ? AArguments.value(at + 1) : QStringLiteral("<none>");
    }

    TRecordingPrompter prompter;
    QString composed;
    // Stays at -1 until the composer is launched, which tells "never opened" from "opened with
    // nothing stored".
    int launchedWithRow = -1;
};

} // namespace

TEST_F(ConfirmationMails, AConfirmationGoesToEveryAddressWithItsPdfAndANotificationOnlyToTheCopy)
{
    QString error;
    const QString pdf = TLetterPdf::ConvertFile(letter, error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QStringList to{QStringLiteral("karen@guest.test"), QStringLiteral("bror@guest.test"),
                         QStringLiteral("tanne@guest.test")};
    ASSERT_TRUE(TMailMX::SendConfirmation(kHotelCustomer, to, QStringLiteral("copy@grand.test"),
                                          QStringLiteral("Bekræftelse"), QStringLiteral("Velkommen"), pdf, error,
                                          false))
        << error.toStdString();
    // The text is filled in on success as well: it describes the call, with the recipients joined
    // by semicolons.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Calling SendSMTPMail from TMailMX.SendConfirmationMail")));
    EXPECT_TRUE(error.endsWith(QStringLiteral("FromName: Grand Hotel Nord, FromAddress: reception@grand.test,"
                                              " ToAddress: karen@guest.test;bror@guest.test;tanne@guest.test")))
        << error.toStdString();
    // The last argument makes this a notification. The three guests are passed again, yet the
    // envelope checked at the end holds the copy address alone.
    ASSERT_TRUE(TMailMX::SendConfirmation(kHotelCustomer, to, QStringLiteral("copy@grand.test"),
                                          QStringLiteral("Notice"), QStringLiteral("Sent"), QString(), error, true))
        << error.toStdString();

    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("mail_from")).toString(), QStringLiteral("reception@grand.test"));
    // The copy address comes last in the envelope but is missing from the To header checked next,
    // which is what makes it a blind copy.
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("rcpt_tos")).toArray(),
              QJsonArray({"karen@guest.test", "bror@guest.test", "tanne@guest.test", "copy@grand.test"}));
    EXPECT_FALSE(mails[0].Header("to").contains(QStringLiteral("copy@grand.test")));
    EXPECT_EQ(mails[0].Header("subject"), QStringLiteral("Bekræftelse"));
    const QJsonArray parts = mails[0].Parts();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].toObject().value(QStringLiteral("text")).toString().trimmed(), QStringLiteral("Velkommen"));
    const QJsonObject attached = parts[1].toObject();
    EXPECT_EQ(attached.value(QStringLiteral("filename")).toString(), QStringLiteral("Confirmation 500.pdf"));
    const QByteArray bytes = QByteArray::fromBase64(attached.value(QStringLiteral("data")).toString().toLatin1());
    const TGoldenCase golden(QStringLiteral("documents"), QStringLiteral("letters"));
    // The text is compared and not the bytes, since a PDF can differ in its bytes while it reads
    // the same.
    EXPECT_TRUE(golden.Matches(PdfText(bytes), QStringLiteral("confirmation-pdf.txt")));

    EXPECT_EQ(mails[1].Envelope.value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray({"copy@grand.test"}));
}

TEST_F(DocumentMails, TheComposerGetsTheConfirmationsTextsAndItsPdfOnceTheDocumentIsStored)
{
    // The route is stored under customer 0, the texts under the hotel's customer 501. Routes 0 and
    // 1 both end in the launcher in these tests, 2 in the mail tables.
    THotelSetupTX::SetSettingInt(hsMAPIType, 0, 0);
    THotelSetupTX::SetSettingBool(hsEmailConfirmationDetails2, true, kHotelCustomer);
    // Only the English subject is set. Country 946 therefore gets "Your booking" with the
    // bilingual body, which shows the fallback working for each text separately.
    THotelSetupTX::SetSetting(hsEmailConfirmationSubjectEnglish, QStringLiteral("Your booking"), kHotelCustomer);
    struct Case {
        int Country;
        const char* Arrival;
        const char* Subject;
        const char* Body;
    };
    // A guest of the hotel's language gets its texts; another the English ones,
    // each empty one falling back to its counterpart; no arrival, no arrival part.
    const Case cases[] = {
        {945, "", "Bekræftelse/Confirmation - Reference 000500/001",
         "(Venligst se vedhæftet dokument/Please see attached document)"},
        {946, "2027-03-05", "Your booking - Reference 000500/001 - Arrival 05-03-2027",
         "(Venligst se vedhæftet dokument/Please see attached document)"},
    };
    for (const Case& c : cases) {
        db.Exec(QStringLiteral("UPDATE ReservationAddress SET CountryNumber = %1").arg(c.Country));
        TNewMailSender sender;
        QString error;
        // An empty string gives an invalid date and so an invalid arrival; "2027-03-05" becomes
        // midnight of that day and appears in the subject as 05-03-2027.
        const QDateTime arrival = QDateTime(QDate::fromString(QLatin1String(c.Arrival), Qt::ISODate), QTime());
        ASSERT_TRUE(Send(sender, dtConfirmation, kGuestCustomer, error, arrival)) << error.toStdString();
        // Despite its name the field holds the hotel's customer number, 501, and not hotel number
        // 1.
        EXPECT_EQ(sender.HotelNumber, kHotelCustomer);
        const QStringList args = Arguments();
        EXPECT_EQ(Value(args, "--subject"), QString::fromUtf8(c.Subject)) << c.Country;
        EXPECT_EQ(Value(args, "--body"), QString::fromUtf8(c.Body));
        EXPECT_EQ(Value(args, "--bcc"), QStringLiteral("copy@grand.test"));
        EXPECT_EQ(args.last(), QStringLiteral("karen@guest.test"));
        EXPECT_EQ(Value(args, "--attach"), files.filePath(QStringLiteral("Confirmation 500.pdf")));
    }
    // The document was stored, and committed, before the composer opened.
    EXPECT_EQ(launchedWithRow, 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAttachmentXTab WHERE ReferenceNumber = 500")), 2);
    QFile copy(composed + QStringLiteral("/Confirmation 500.pdf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The number comes from the stored letter's own text, not from reservation 500, so it proves
    // that the letter's content reached the composer.
    EXPECT_TRUE(PdfText(copy.readAll()).contains("Reservation 000412/001"));
}

TEST_F(DocumentMails, ALetterWithoutACustomerGoesInBlindCopyAndAFailedMailTakesTheDocumentBack)
{
    THotelSetupTX::SetSettingInt(hsMAPIType, 1, 0);
    TNewMailSender sender;
    sender.DefaultSubject = QStringLiteral("Brev");
    sender.DefaultBody = QStringLiteral("Se brevet");
    QString error;
    ASSERT_TRUE(Send(sender, dtLetter, 0, error, QDateTime(),
                     {QStringLiteral("karen@guest.test"), QStringLiteral("bror@guest.test")}))
        << error.toStdString();
    EXPECT_FALSE(sender.Straight);
    const QStringList args = Arguments();
    EXPECT_EQ(Value(args, "--subject"), QStringLiteral("Brev"));
    // Two recipients and the copy address make three; with customer 0 even the recipients are
    // hidden from each other.
    EXPECT_EQ(args.count(QStringLiteral("--bcc")), 3);
    EXPECT_FALSE(args.last().contains(QLatin1Char('@'))) << "nobody in To";

    // The mere existence of this empty file makes the script end with code 1.
    QFile(composed + QStringLiteral("/fail")).open(QIODevice::WriteOnly);
    TNewMailSender failing;
    EXPECT_FALSE(Send(failing, dtConfirmation, kGuestCustomer, error));
    EXPECT_TRUE(failing.EMailAborted);
    EXPECT_EQ(error, QStringLiteral("The mail program ended with error 1"));
    // The one row left is from the first, successful send; the failed one has taken its own back.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Attachment")), 1);
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("Confirmation 500.pdf"))));
}

TEST_F(DocumentMails, TheSuitesMailProgramGetsTheMailInItsTablesAndAnUnknownRouteSendsNothing)
{
    THotelSetupTX::SetSettingInt(hsMAPIType, 2, 0);
    // With the details off the subject ends after "Bekræftelse/Confirmation", without reference or
    // arrival.
    THotelSetupTX::SetSettingBool(hsEmailConfirmationDetails, false, kHotelCustomer);
    TNewMailSender sender;
    QString error;
    ASSERT_TRUE(Send(sender, dtConfirmation, kGuestCustomer, error)) << error.toStdString();
    QSqlQuery q = db.Exec("SELECT ID, ToAddress, BCCAddress, Subject, MailType, FromAddress FROM MailXchange");
    ASSERT_TRUE(q.next());
    const int id = q.value(0).toInt();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("karen@guest.test"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("copy@grand.test"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Bekræftelse/Confirmation"));
    EXPECT_EQ(q.value(4).toInt(), int(mltConfirmation));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("reception@grand.test"));
    EXPECT_FALSE(q.next());
    q.finish();
    // The attachment is reached through the link table, so this checks the link to the mail as
    // well as the stored bytes.
    QSqlQuery a = db.Exec(QStringLiteral("SELECT A.Filename, A.AttachmentBinary FROM MailXchangeAttachments A"
                                         " INNER JOIN MailXchangeXtab X ON X.MailXchangeAttachmentID = A.ID"
                                         " WHERE X.MailXchangeID = %1")
                              .arg(id));
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toString(), QStringLiteral("Confirmation 500.pdf"));
    EXPECT_TRUE(PdfText(a.value(1).toByteArray()).contains("Reservation 000412/001"));
    EXPECT_FALSE(a.next());
    a.finish();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Attachment")), 1);
    // The PDF and the copies handed over are gone; the caller's document stays.
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("Confirmation 500.pdf"))));
    EXPECT_TRUE(QFile::exists(letter));
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("Orvantamail-*")}, QDir::Dirs).isEmpty());

    THotelSetupTX::SetSettingInt(hsMAPIType, 3, 0);
    TNewMailSender unknown;
    EXPECT_FALSE(Send(unknown, dtConfirmation, kGuestCustomer, error));
    EXPECT_EQ(error, QStringLiteral("Documents cannot be mailed: the mail route 3 is not known"));
    // Both counts are still those of the first send, so the refused route added neither a document
    // nor a mail.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Attachment")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM MailXchange")), 1);
    // Covers both sends: neither route 2 nor route 3 opened the composer.
    EXPECT_TRUE(Arguments().isEmpty());
}

} // namespace vendrix
