// The gift certificates sold on a receipt print on their own layout: one page a
// certificate on the printer of the certificate's rule with its number, type,
// amount, expiry, hotel and chain; mailed, one PDF a certificate named after its
// type and number; never a copy; and a layout that cannot be found fails the
// print with the template's message.

#include "receipts/output/BillReportCollection.h"
#include "receipts/output/ReceiptOutputFixture.h"
#include "reports/engine/ReportEngineFixture.h"
#include "support/GoldenFile.h"
#include "support/SmtpTestServer.h"

#include "data/XState.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "schema/DatabaseSchema.h"
#include "wares/WareFX.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Sells gift certificates on a bill and checks what TReceiptMX makes of them on a recording
// spooler or a test mail server. kSold is both the input, which Fill writes as ware lines, and the
// yardstick, which ExpectCertificate holds against the text read back from a PDF. The printing and
// mailing tests fill a manager, call PrintGiftCertificates, look at the jobs or mails and hand the
// report items back with Release. One test starts from database postings and GenerateReceiptMx
// instead, and the last one checks file names alone. The mail fixture builds on the printer
// fixture and adds the server and its settings.
struct TSoldCertificate {
    const char* Number;
    const char* Type;
    int Amount;
    QDate Expires;
    int Chain; // the chain's issuer of a chain-wide type, 0 for a local one
};

// The order counts: job i and mail i are compared with entry i, and the golden text joins the
// pages in this order. One local and one chain-wide type are needed so that the chain check in
// ExpectCertificate is tried both ways. A further entry would also change the ware count of 3
// expected after printing and the golden text.
const TSoldCertificate kSold[] = {
    {"G-1", "Spa", 200, QDate(2027, 5, 17), 0},
    {"G-2", "Dinner", 350, QDate(2027, 6, 30), 7},
};

class ReceiptOutputGiftCertificate : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        // Off Postgres the fixture creates the two template tables itself and commits them before
        // a test runs.
        if (!TTestDatabase::UsePostgres()) {
            TXStateGuard work(QStringLiteral("ReceiptOutputGiftCertificate.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Templates", "PrinterTypeTemplateXtab"});
            work.Commit();
        }
        // Stands in for the control unit: it counts the call and reports success, so an unwanted
        // call shows up in sends and not as a failed print.
        TReceiptMX::AssignFCU([this](TReceiptMX* ASender) {
            ++sends;
            ASender->SuccessFCU = true;
        });
        // A printer of PDF jobs besides the receipt printer.
        spooler.Installed << QStringLiteral("GIFT-PR");
        // With the first field false the jobs come out as PDFs, which TextOf needs to turn them
        // back into text.
        controller.PrinterSetup = TReceiptPrinterSetup{false, 42, 1252};
    }

    // Bill 512 of hotel 1000 by ADevice with a beer and the two certificates
    // sold; the certificates' rule names ATemplate and APrinter.
    void Fill(TReceiptMX& AManager, TOutputDevice ADevice, const QString& ATemplate, const QString& APrinter)
    {
        AManager.OutputReceipt().SetPrintType(bptBill);
        AManager.SetOutputDevice(ADevice);
        // The receipt's own printer, on which the certificates land when APrinter is empty.
        AManager.SetPrinterNameX(QStringLiteral("TM-T88"));
        TBasicClient& bill = AManager.BillCD();
        // Leaves the new row open for editing, so the fields below go into the same row and the
        // Post further down completes it.
        AppendGuestBill(AManager, files.filePath(QStringLiteral("Bill-512")));
        bill.SetFieldByName(QStringLiteral("HotelName"), QStringLiteral("Nord Reception"));
        bill.SetFieldByName(QStringLiteral("MailSubject"), QStringLiteral("Your bill 512"));
        bill.SetFieldByName(QStringLiteral("Now"), QDateTime(QDate(2026, 5, 17), QTime(12, 30)));
        bill.SetFieldByName(QStringLiteral("Copy"), false);
        bill.Post();
        TBasicClient& wares = AManager.WareCD();
        // The beer line carries no GiftTokenNumber. It must lead to no certificate of its own:
        // three ware lines give two jobs.
        wares.Append();
        wares.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Beer"));
        wares.SetFieldByName(QStringLiteral("Pcs"), 1);
        wares.SetFieldByName(QStringLiteral("Total"), QVariant::fromValue(TCurrency::FromInt(45)));
        wares.Post();
        for (const TSoldCertificate& sold : kSold) {
            wares.Append();
            wares.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Gift certificate"));
            wares.SetFieldByName(QStringLiteral("Pcs"), 1);
            wares.SetFieldByName(QStringLiteral("Total"), QVariant::fromValue(TCurrency::FromInt(sold.Amount)));
            wares.SetFieldByName(QStringLiteral("GiftTokenNumber"), QLatin1String(sold.Number));
            wares.SetFieldByName(QStringLiteral("GiftTokenTypeText"), QLatin1String(sold.Type));
            // An empty QTime beside a valid date makes Qt take midnight, so the field holds the
            // bare expiry day.
            wares.SetFieldByName(QStringLiteral("GiftTokenExpireDate"), QDateTime(sold.Expires, QTime()));
            // A local type leaves the field unset instead of writing 0; its page must then not
            // mention a chain.
            if (sold.Chain > 0)
                wares.SetFieldByName(QStringLiteral("GiftTokenChainId"), sold.Chain);
            wares.Post();
        }
        controller.AssignReportHandlers(AManager);
        // Set after AssignReportHandlers, so this handler is the one in place when printing
        // starts. It copies both names because it runs after Fill has returned, when the temporary
        // strings its references were bound to are gone.
        AManager.OnGenerateLoyaltyCertificate = [ATemplate, APrinter](TReceiptMX* ASender) {
            ASender->OutputGiftCert().SetTemplateName(ATemplate);
            ASender->OutputGiftCert().SetPrinterName(APrinter);
            return true;
        };
    }

    // pdftotext reads from a file, so the job's bytes are first written under AName in the test's
    // folder and closed, which flushes them. If the file cannot be opened the text is empty, and
    // the checks for number and type then fail.
    QByteArray TextOf(const QByteArray& APdf, const QString& AName)
    {
        const QString file = files.filePath(AName);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(APdf);
        out.close();
        return test::PdfText(file);
    }

    // What a certificate's page must say, from what the test sold.
    static void ExpectCertificate(const QByteArray& AText, const TSoldCertificate& ASold)
    {
        EXPECT_TRUE(AText.contains(ASold.Number)) << AText.toStdString();
        EXPECT_TRUE(AText.contains(ASold.Type)) << AText.toStdString();
        // Two decimals with a point whatever the locale: 200 is looked for as "200.00".
        EXPECT_TRUE(AText.contains(QString::number(double(ASold.Amount), 'f', 2).toUtf8())) << AText.toStdString();
        // Day first: 17 May 2027 is looked for as "17.05.2027".
        EXPECT_TRUE(AText.contains(ASold.Expires.toString(QStringLiteral("dd.MM.yyyy")).toUtf8()))
            << AText.toStdString();
        EXPECT_TRUE(AText.contains("Nord Reception")) << AText.toStdString();
        // Compares two truths, so it fails both when a chain-wide certificate lacks the word and
        // when a local one shows it. G-1 has chain 0 and must not have it, G-2 has chain 7 and
        // must.
        EXPECT_EQ(AText.contains("Chain"), ASold.Chain > 0) << AText.toStdString();
        EXPECT_FALSE(AText.contains("Beer")) << "a certificate shows only itself";
        EXPECT_FALSE(AText.contains("COPY")) << "a certificate is never a copy";
        // The sold certificate is told from the others by its address. ASold must therefore refer
        // to an element of kSold; a copy would match none of them and its own number would be
        // reported as foreign.
        for (const TSoldCertificate& other : kSold)
            if (&other != &ASold) {
                EXPECT_FALSE(AText.contains(other.Number)) << "one certificate a page";
            }
    }

    // Holds the PDFs read back and is also the folder of the bill's MailFileName, so mailed
    // certificates land here too. Qt deletes it with the fixture.
    QTemporaryDir files;
    TReceiptCX controller;
    // Calls of the control unit's handler; set back to 0 for each printer case.
    int sends = 0;
};

} // namespace

TEST_F(ReceiptOutputGiftCertificate, TwoSoldCertificatesPrintOnePageEachOnTheirRulesPrinterAndNeverAsACopy)
{
    struct Case {
        const char* Name;
        // An empty name and "ppGiftCertificateBill" are compared with the same golden text, so
        // both have to lead to the same layout.
        const char* Template; // the certificates' rule
        const char* Printer;
        const char* PrintedOn;
    } const cases[] = {
        {"the rule's printer", "", "GIFT-PR", "GIFT-PR"},
        {"the receipt's printer where the rule names none", "ppGiftCertificateBill", "", "TM-T88"},
    };
    // The mail test uses this golden case and file too: a change of the layout has to leave print
    // and mail with equal text.
    const TGoldenCase golden(QStringLiteral("receipts"), QStringLiteral("gift_certificates"));
    // Copies are configured for both kinds: a certificate prints none of them.
    SetUpPrinterTypes(dtGiftCard, 2);
    // Taken once before the loop, so that the second case is measured against the pool as it was
    // before the first.
    const int poolBefore = TBillReportItem::PoolSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        spooler.Jobs.clear();
        sends = 0;
        TReceiptMX manager;
        Fill(manager, pdPrinter, QLatin1String(c.Template), QLatin1String(c.Printer));
        ASSERT_TRUE(manager.PrintGiftCertificates()) << manager.StatusMsg.toStdString();
        EXPECT_EQ(manager.ResultCode, rcfNone);
        EXPECT_EQ(sends, 0) << "a certificate is not sent to the control unit";
        ASSERT_EQ(spooler.Jobs.size(), std::size(kSold));
        QByteArray all;
        for (size_t i = 0; i < spooler.Jobs.size(); ++i) {
            const auto& job = spooler.Jobs[i];
            EXPECT_EQ(job.Printer, QLatin1String(c.PrintedOn));
            EXPECT_EQ(job.DocumentName, QStringLiteral("Gift Certificate Bill 512"));
            // One copy, although SetUpPrinterTypes was given 2 above.
            EXPECT_EQ(job.Copies, 1);
            const QByteArray text = TextOf(job.Data, QStringLiteral("printed-%1.pdf").arg(i));
            // pdftotext ends a page with a form feed, so one form feed means one page.
            EXPECT_EQ(text.count('\f'), 1) << "one page";
            ExpectCertificate(text, kSold[i]);
            all += text;
        }
        EXPECT_TRUE(golden.Matches(all, QStringLiteral("certificates.pdf.txt")));
        EXPECT_FALSE(manager.BillCD().FieldByName(QStringLiteral("Copy")).toBool())
            << "the receipt's copy flag is the certificates' business no more than before";
        // The beer and the two certificates. A count of 1 or 2 would mean that the print left the
        // ware lines narrowed to certificates.
        EXPECT_EQ(manager.WareCD().RecordCount(), 3) << "the ware lines are all back";
        // Has to come before the pool is measured, as it is what hands the case's report items
        // back.
        TBillReportItem::Release(manager);
        // The two certificates may add at most two items. As poolBefore dates from before the
        // first case, the second has to make do with the items the first one returned.
        EXPECT_LE(TBillReportItem::PoolSize(), poolBefore + 2) << "printed certificates go back to the pool";
    }
}

TEST_F(ReceiptOutputGiftCertificate, AMissingLayoutFailsThePrintWithTheTemplatesMessage)
{
    TReceiptMX manager;
    Fill(manager, pdPrinter, QStringLiteral("NoSuchLayout"), QStringLiteral("GIFT-PR"));
    EXPECT_FALSE(manager.PrintGiftCertificates());
    EXPECT_EQ(manager.ResultCode, rcfPrintDevice);
    // The parts are looked for one by one, so the test fixes what the message says but not the
    // order or the separators.
    for (const char* said :
         {"Document could not be printed.", "Template NoSuchLayout not found on property Nord Reception",
          "Template or relation to property for the output kind is missing",
          "No report layout is named \"NoSuchLayout\"."})
        EXPECT_TRUE(manager.StatusMsg.contains(QLatin1String(said))) << manager.StatusMsg.toStdString();
    EXPECT_TRUE(spooler.Jobs.empty()) << "the bill's fixed lines are no certificate";
    // The name the first certificate's PDF would have had: the bill's file base, then type and
    // number.
    EXPECT_FALSE(QFileInfo::exists(files.filePath(QStringLiteral("Bill-512_Spa_G-1.pdf"))));
    TBillReportItem::Release(manager);
}

TEST_F(ReceiptOutputGiftCertificate, ABillWhoseCertificateCannotBePrintedIsNoPrintedBill)
{
    struct Case {
        const char* Name;
        const char* Template;
        bool Answer;
        // The bill goes to the spooler before its certificate. A missing layout therefore leaves
        // one job behind although the answer is false.
        int Jobs; // the bill and its certificate
    } const cases[] = {
        {"the certificate's own layout", "", true, 2},
        {"a layout that is not there", "NoSuchLayout", false, 1},
    };
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, BalanceAccountNumber, CountryNumber, FK_GiftTokenTypeId)"
            " VALUES (13, 2, 17, 3000, 'Gift card', 13, 0, 0, 0, 1)");
    TWareFX::SharedGiftCertificate().Client().Close(); // read again with the new ware
    // Expected to get key 1, which ware 13 above and the cross table below refer to.
    db.Exec("INSERT INTO GiftTokenType (Text, SortNumber) VALUES ('Spa', 1)");
    // Each case uses two numbers: 700 for the certificate and 701 for its payment, then 702 and
    // 703.
    int gtn = 700;
    // Counts along with the keys of GiftToken, as the cross table below names the new token by
    // this value; it also makes up the number, "GC-1" for the first.
    int token = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int folio = NewFolio();
        ++token;
        // Ties the certificate to its sale through the transaction number. gtn is raised only in
        // the Post that follows, so both rows carry 700 in the first case.
        db.Exec(QStringLiteral("INSERT INTO GiftToken (GiftTokenNumber, Status, FK_OriginalGlobalTransactionNumber)"
                               " VALUES ('GC-%1', 1, %2)")
                    .arg(token)
                    .arg(gtn));
        db.Exec(QStringLiteral("INSERT INTO GiftTokenGiftTokenTypeXTab (FK_GiftTokenId, FK_GiftTokenTypeId)"
                               " VALUES (%1, 1)")
                    .arg(token));
        // A payment ware posted negative charges the guest: the certificate is sold.
        Post({QStringLiteral("FolioNumber=%1").arg(folio), "WareNumber=13", "Pieces=1", "Price=-200",
              QStringLiteral("GlobalTransactionNumber=%1").arg(gtn++), "Payment=17"});
        // Cash of 200 against the certificate's charge of 200 settles the folio before the receipt
        // is made.
        Post({QStringLiteral("FolioNumber=%1").arg(folio), "WareNumber=2", "Pieces=1", "Price=200",
              QStringLiteral("GlobalTransactionNumber=%1").arg(gtn++), "Payment=3"});
        // Whatever was spooled earlier must not count towards the jobs of this case.
        spooler.Jobs.clear();
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        controller.AssignReportHandlers(output.Manager);
        const QString layout = QLatin1String(c.Template);
        output.Manager.OnGenerateLoyaltyCertificate = [layout](TReceiptMX* ASender) {
            ASender->OutputGiftCert().SetTemplateName(layout);
            return true;
        };
        EXPECT_EQ(output.Manager.GenerateReceiptMx(0), c.Answer) << output.Manager.StatusMsg.toStdString();
        EXPECT_EQ(int(spooler.Jobs.size()), c.Jobs);
        if (!c.Answer) {
            EXPECT_EQ(output.Manager.ResultCode, rcfPrintDevice);
            EXPECT_TRUE(output.Manager.StatusMsg.contains(QStringLiteral("Template NoSuchLayout not found")))
                << output.Manager.StatusMsg.toStdString();
        } else {
            // Stops the test here if the second job is missing; the count above is a plain
            // expectation, and Jobs[1] is read next.
            ASSERT_EQ(int(spooler.Jobs.size()), 2);
            // The bill number comes from the database in this test, so the expected document name
            // is put together from the manager's own record.
            EXPECT_EQ(spooler.Jobs[1].DocumentName,
                      QStringLiteral("Gift Certificate Bill ")
                          + output.Manager.BillCD().FieldByName(QStringLiteral("Bill")).toString());
            // Holds because the printing case is the first one, with token 1.
            EXPECT_TRUE(TextOf(spooler.Jobs[1].Data, QStringLiteral("sold.pdf")).contains("GC-1"));
        }
        TBillReportItem::Release(output.Manager);
    }
}

namespace {

// Adds a running mail server to the printer fixture and points the hotel's mail settings at it, so
// that a certificate can be followed to the message received.
class ReportBillGiftCard : public ReceiptOutputGiftCertificate {
protected:
    void SetUp() override
    {
        ReceiptOutputGiftCertificate::SetUp();
        SignIn();
        // The port is asked of the running server and written as text; host, user and password
        // have to match the server too, or no mail would arrive.
        for (const auto& [setting, value] :
             {std::pair{hsHost, QStringLiteral("127.0.0.1")}, std::pair{hsSMTPPort, QString::number(server.Port())},
              std::pair{hsAuthentication, QStringLiteral("True")}, std::pair{hsUserId, TSmtpTestServer::User()},
              std::pair{hsPassword, TSmtpTestServer::Password()}})
            ASSERT_TRUE(THotelSetupTX::SetSetting(setting, value, 0));
        auto config = std::make_shared<TDiagnosticsConfig>();
        // Names the test server's own CA file for the mail connection.
        config->MailCAFile = server.CAFile();
        SetDiagnosticsConfig(config);
        // The certificates go with the mail of the bill, not to the printer.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAttachGiftCert2InvoiceMail, true, 0));
    }

    void TearDown() override
    {
        // The configuration lives outside the fixture, so it is cleared here; otherwise a later
        // test would find the CA file of a server that is gone.
        SetDiagnosticsConfig(nullptr);
        ReceiptOutputGiftCertificate::TearDown();
    }

    // A member, so it exists before SetUp asks for its port and lasts until TearDown is over.
    TSmtpTestServer server;
};

} // namespace

TEST_F(ReportBillGiftCard, MailedCertificatesGoAsOnePdfEachNamedAfterTypeAndNumber)
{
    TReceiptMX manager;
    Fill(manager, pdEmail, QString(), QStringLiteral("Mail"));
    ASSERT_TRUE(manager.PrintGiftCertificates()) << manager.StatusMsg.toStdString();
    EXPECT_TRUE(spooler.Jobs.empty()) << "nothing on paper";
    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), std::size(kSold));
    const TGoldenCase golden(QStringLiteral("receipts"), QStringLiteral("gift_certificates"));
    QByteArray all;
    for (size_t i = 0; i < mails.size(); ++i) {
        const QString name = QStringLiteral("Bill-512_%1_%2.pdf")
                                 .arg(QLatin1String(kSold[i].Type), QLatin1String(kSold[i].Number));
        // Counts the attachments through their file names; a second PDF in the same mail would
        // make it 2.
        EXPECT_EQ(mails[i].Data.count("filename="), 1) << "one PDF a certificate";
        EXPECT_TRUE(mails[i].Data.contains("filename=\"" + name.toUtf8() + "\"")) << name.toStdString();
        // The PDF is also left on disk beside the bill's file, and its text is read from there and
        // not from the encoded mail.
        const QString file = files.filePath(name);
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        const QByteArray text = test::PdfText(file);
        ExpectCertificate(text, kSold[i]);
        all += text;
    }
    EXPECT_TRUE(golden.Matches(all, QStringLiteral("certificates.pdf.txt")));
    // Printing leaves both items in the list, and Release is what empties it.
    EXPECT_EQ(manager.ReportItemList.size(), qsizetype(std::size(kSold))) << "kept for the bill's mail";
    TBillReportItem::Release(manager);
    EXPECT_TRUE(manager.ReportItemList.isEmpty());
}

// The type and the number are free text that becomes part of a file name, so characters that
// separate folders must not survive. Slash, backslash and colon turn into an underscore while dots
// stay: "../../etc/Spa" gives ".._.._etc_Spa", and an empty type leaves two underscores in a row.
TEST_F(ReportBillGiftCard, TheFileOfACertificateStaysInTheBillsFolder)
{
    struct Case {
        const char* Name;
        const char* Type;
        const char* Number;
        const char* File;
    } const cases[] = {
        {"plain", "Spa", "G-1", "Bill-512_Spa_G-1"},
        {"a type naming a folder", "../../etc/Spa", "G-1", "Bill-512_.._.._etc_Spa_G-1"},
        {"a number with a path", "Spa", "a\\b:c", "Bill-512_Spa_a_b_c"},
        {"no type", "", "G-3", "Bill-512__G-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TReceiptMX manager;
        AppendGuestBill(manager, files.filePath(QStringLiteral("Bill-512")));
        manager.BillCD().Post();
        manager.WareCD().Append();
        manager.WareCD().SetFieldByName(QStringLiteral("GiftTokenNumber"), QLatin1String(c.Number));
        manager.WareCD().SetFieldByName(QStringLiteral("GiftTokenTypeText"), QLatin1String(c.Type));
        manager.WareCD().Post();
        const QString file = GiftCertificateFileBase(manager);
        EXPECT_EQ(file, files.filePath(QLatin1String(c.File)));
        // Checks the folder apart from the exact name: the file has to lie directly in the bill's
        // folder, not above or below it.
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(files.path()).absoluteFilePath());
    }
}

} // namespace vendrix
