// The mail of a mailed bill against the loopback SMTP server: the sender of the
// hotel, the payment link placed in the signature, the blind copy, the refused
// send (code 15 and the text the user reads), a log that never holds the body, and
// the hand-over to the suite's mail program through a folder that is gone
// afterwards, whatever happened. A mailed bill asks for its unpaid-invoice text
// only after the receipt's unit of work is over.

#include "receipts/output/PaymentLinks.h"
#include "receipts/output/ReceiptOutputFixture.h"
#include "receipts/output/ReceiptWCX.h"
#include "reports/engine/ReportMail.h"
#include "support/RecordingLog.h"
#include "support/SmtpTestServer.h"

#include "diagnostics/DiagnosticsConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix {

namespace {

const QString kLink = QStringLiteral("https://pay.example/?folio=55&pkInv=17");

// The text message of an unpaid invoice: whether the receipt's state had a unit of
// work open, and whether a unit of work of its own could write and commit, at
// each send.
class TWatchingPaymentLinks : public IPaymentLinks {
public:
    QString LedgerNotPaidLink(int, int, int, const QString&) override { return kLink; }
    void SendInvoiceNotPaid(int, int, int, bool, int APkInvoice, int) override
    {
        Sent << APkInvoice;
        // Without a watched state this records false, so a test has to set Watched for the value
        // to mean anything.
        InUnit << (Watched && Watched->InTransaction());
        TXStateGuard own(QStringLiteral("ReportMail.SendInvoiceNotPaid"));
        // The statement writes a row's own value back. It needs a real write but leaves the data
        // as it was.
        own.State()->Execute(QStringLiteral("UPDATE CashBox SET OpenCount = OpenCount"));
        own.Commit();
        // Reached only when the commit has returned. If the write or the commit throws, Sent has
        // an entry that Written lacks.
        Written << true;
    }
    // Borrowed, not owned: the state must live until the last send.
    TDbState* Watched = nullptr;
    QList<int> Sent;
    QList<bool> InUnit;
    QList<bool> Written;
};

// Fixture that mails through a loopback server. The settings written for hotel 0 point the mailer
// at it, and the hooks supply the link and the signature, so that a test decides the body by
// setting one string.
class ReportMail : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        SignIn();
        Set(hsHost, QStringLiteral("127.0.0.1"), 0);
        Set(hsSMTPPort, QString::number(server.Port()), 0);
        Set(hsAuthentication, QStringLiteral("True"), 0);
        Set(hsUserId, TSmtpTestServer::User(), 0);
        Set(hsPassword, TSmtpTestServer::Password(), 0);
        auto config = std::make_shared<TDiagnosticsConfig>();
        // The server's certificate is vouched for by its own CA file, which lets the mailer accept
        // the encrypted connection. The configuration is global, so TearDown takes it away again.
        config->MailCAFile = server.CAFile();
        SetDiagnosticsConfig(config);
        // The event adds a space and the link to what Link already holds. That space is why a bill
        // without a signature has a body that begins with a blank.
        TBillReportItem::SetOnLink([](TBillReportItem* ASender) { ASender->Link += QLatin1Char(' ') + kLink; });
        // Only user 41 and the bill kind get the test's signature. Asking for another user or kind
        // would put a foreign text in the body and fail the comparison. The string is read at each
        // call, so a test may change it between two mails.
        TReportMailHooks::SetSignature([this](int AUser, TMailType AType) {
            return AUser == 41 && AType == mltBill ? signature : QStringLiteral("someone else's");
        });
    }

    void TearDown() override
    {
        SetDiagnosticsConfig(nullptr);
        TReceiptOutputTest::TearDown();
    }

    static void Set(TSetting ASetting, const QString& AValue, int AHotel)
    {
        // A failed ASSERT leaves only this helper. The test itself goes on, with the failure
        // recorded.
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, AHotel));
    }

    // A bill of hotel 1000 to the guest, mailed; true when PrintReport said so.
    bool MailBill(TReceiptMX& AManager, bool ACreditor = false)
    {
        AManager.OutputReceipt().SetPrintType(bptBill);
        AManager.SetOutputDevice(pdEmail);
        AManager.SetPrinterNameX(QStringLiteral("Mail"));
        TBasicClient& bill = AManager.BillCD();
        AppendGuestBill(AManager, files.filePath(QStringLiteral("Bill-512")));
        bill.SetFieldByName(QStringLiteral("HotelName"), QStringLiteral("Nord Reception"));
        // This is the address of the bill's own hotel. It becomes the sender only when the
        // override setting is on; otherwise the one from hsEMail is used.
        bill.SetFieldByName(QStringLiteral("HotelEmail"), QStringLiteral("reception@nord.example"));
        bill.SetFieldByName(QStringLiteral("MailSubject"), QStringLiteral("Your bill 512"));
        bill.SetFieldByName(QStringLiteral("FolioNumber"), 55);
        bill.SetFieldByName(QStringLiteral("PkInvoice"), 17);
        // Decides the kind of bill, and with it which copy address gets the blind copy: true
        // stands for an owner's settlement, false for an invoice.
        bill.SetFieldByName(QStringLiteral("Creditor"), ACreditor);
        bill.Post();
        controller.AssignReportHandlers(AManager);
        const bool printed = AManager.PrintReport();
        // Not reached when PrintReport throws. A caller that expects an exception has to release
        // the manager itself.
        TBillReportItem::Release(AManager);
        return printed;
    }

    // The body of a mail as sent (its base64 decoded): the HTML part when there is
    // one (an HTML body goes with a text alternative), else the text part.
    static QString Body(const TSmtpTestServer::TMail& AMail)
    {
        const QString data = QString::fromLatin1(AMail.Data);
        // The HTML part is tried first, because a mail with an HTML body also has a plain
        // alternative that would match as well.
        for (const char* type : {"html", "plain"}) {
            // The pattern needs the encoding header directly after the content type and then an
            // empty line. The captured text ends at the first character outside the base64
            // alphabet, such as the dash that opens the next boundary.
            const QRegularExpression part(QStringLiteral("Content-Type: text/%1[^\\r]*\\r\\n"
                                                         "Content-Transfer-Encoding: base64\\r\\n\\r\\n"
                                                         "([A-Za-z0-9+/=\\r\\n]*)")
                                              .arg(QLatin1String(type)));
            const QRegularExpressionMatch match = part.match(data);
            if (match.hasMatch())
                return QString::fromUtf8(
                    QByteArray::fromBase64(match.captured(1).remove(QStringLiteral("\r\n")).toLatin1()));
        }
        // A mail with neither part in this form gives a null string, which a comparison with an
        // expected body then reports.
        return QString();
    }

    TSmtpTestServer server;
    QTemporaryDir files;
    TReceiptCX controller;
    QString signature;
};

} // namespace

TEST_F(ReportMail, ThePaymentLinkGoesBeforeTheFirstBodyEndInAnyCaseOrAtTheEnd)
{
    // The link goes in front of the first closing body tag whatever its case, so
    // "Regards</BODY><p></Body>" changes at the first tag only. With no such tag it goes at the
    // end. The type is HTML in each case, even for a signature without tags.
    const struct Case {
        const char* Name;
        QString Signature;
        QString Body;
        const char* Type;
    } cases[] = {
        {"no signature", QString(), QStringLiteral(" ") + kLink, "text/html"},
        {"plain signature", QStringLiteral("Regards, Nord"), QStringLiteral("Regards, Nord ") + kLink, "text/html"},
        {"lower case", QStringLiteral("<html><body>Regards</body></html>"),
         QStringLiteral("<html><body>Regards ") + kLink + QStringLiteral("</body></html>"), "text/html"},
        {"upper case, two ends", QStringLiteral("<HTML><BODY>Regards</BODY><p></Body></HTML>"),
         QStringLiteral("<HTML><BODY>Regards ") + kLink + QStringLiteral("</BODY><p></Body></HTML>"), "text/html"},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        signature = c.Signature;
        TReceiptMX manager;
        ASSERT_TRUE(MailBill(manager));
        EXPECT_EQ(manager.ResultCode, rcfNone);
        const auto mails = server.Mails();
        // The server keeps the mails of all cases, so the count must rise by exactly one with each
        // bill: 1 after the first case, 4 after the last.
        ASSERT_EQ(mails.size(), ++sent);
        const auto& mail = mails.back();
        EXPECT_TRUE(mail.Encrypted);
        // The recipients are those of the SMTP envelope, written in angle brackets. No copy
        // address is set in this test, so the guest stands alone.
        EXPECT_EQ(mail.To, QStringList{QStringLiteral("<guest@mail.example>")});
        EXPECT_EQ(Body(mail), c.Body);
        EXPECT_TRUE(mail.Data.contains(QByteArray("Content-Type: ") + c.Type));
        EXPECT_TRUE(mail.Data.contains("Subject: Your bill 512\r\n"));
        EXPECT_EQ(mail.Data.count("filename="), 1) << "one PDF for the one item";
        EXPECT_TRUE(mail.Data.contains("filename=\"Bill-512.pdf\""));
    }
    // Without a link event only the signature goes.
    TBillReportItem::SetOnLink({});
    signature = QStringLiteral("<body>Regards</body>");
    TReceiptMX manager;
    ASSERT_TRUE(MailBill(manager));
    EXPECT_EQ(Body(server.Mails().back()), signature);
}

TEST_F(ReportMail, AMailedNewBillSendsItsUnpaidTextAfterItsUnitOfWork)
{
    // The test keeps its own share of the object, so it can read the records after the links have
    // been installed.
    auto links = std::make_shared<TWatchingPaymentLinks>();
    TPaymentLinks::Install(links);
    Set(hsPaymentLinkInEmailBody, QStringLiteral("1"), 1000);
    TReceiptWCX mailing; // the program's link event
    Prepare(mailing);
    TOutput output(SoldAndPaidInCash());
    ASSERT_TRUE(output.Made);
    // The state to watch exists only once the receipt has been made, and it has to be known before
    // DoReceiptWrite, during which the text goes out.
    links->Watched = output.State;
    output.Manager.SetOutputDevice(pdEmail);
    output.Manager.SetPrinterNameX(QStringLiteral("Mail"));
    mailing.DoReceiptWrite(output.Manager);
    // Stops the test before the first entry is read from a list that may be empty.
    ASSERT_EQ(links->Sent.size(), 1) << output.Manager.StatusMsg.toStdString();
    EXPECT_EQ(links->Sent[0], output.Manager.Receipt().CurrentPkInvoice());
    // False means that the receipt's state had no unit of work open at the send. Comparing whole
    // lists also catches a second send.
    EXPECT_EQ(links->InUnit, QList<bool>{false});
    EXPECT_EQ(links->Written, QList<bool>{true});
}

TEST_F(ReportMail, TheSenderIsTheHotelsAndTheBlindCopyGoesToTheCopyAddressOfTheKind)
{
    // Both copy addresses are switched on throughout, so each case also shows that the address of
    // the other kind is left out.
    Set(hsCopyInvoices, QStringLiteral("1"), 1000);
    Set(hsCopyInvoicesAddress, QStringLiteral("invoices@nord.example"), 1000);
    Set(hsCopyOwnerSettlements, QStringLiteral("1"), 1000);
    Set(hsCopyOwnerSettlementsAddress, QStringLiteral("owners@nord.example"), 1000);
    const struct Case {
        const char* Name;
        bool Override;
        bool Creditor;
        const char* From;
        const char* Bcc;
    } cases[] = {
        {"the hotel's own sender, an invoice", false, false, "<frontdesk@nord.example>", "<invoices@nord.example>"},
        {"the bill's hotel, an owner's settlement", true, true, "<reception@nord.example>", "<owners@nord.example>"},
    };
    Set(hsEMail, QStringLiteral("frontdesk@nord.example"), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The override is written for hotel 1000, the bill's own, and set anew in each case
        // because the value stays in the settings.
        Set(hsReceiptMailFromAddressOverrideByHotel, c.Override ? QStringLiteral("1") : QStringLiteral("0"), 1000);
        TReceiptMX manager;
        ASSERT_TRUE(MailBill(manager, c.Creditor));
        const auto mail = server.Mails().back();
        EXPECT_EQ(mail.From, QString::fromLatin1(c.From));
        // The blind copy is a second recipient of the envelope. The server has to see it there
        // although the message doesn't mention it.
        EXPECT_EQ(mail.To, (QStringList{QStringLiteral("<guest@mail.example>"), QString::fromLatin1(c.Bcc)}));
        EXPECT_FALSE(mail.Data.contains(QByteArray(c.Bcc).mid(1).chopped(1))) << "a blind copy is named nowhere";
    }
}

TEST_F(ReportMail, ARefusedSendIsCode15WithReprintAdviceAndTheLogNeverHoldsTheBody)
{
    TSmtpTestServer plain(false); // no TLS: the mailer refuses it before the message
    // Replaces the port written by SetUp, so the mailer meets the server without TLS.
    Set(hsSMTPPort, QString::number(plain.Port()), 0);
    signature = QStringLiteral("<body>Regards</body>");
    TRecordingLog log;
    SetGlobalLog(&log);
    TReceiptMX manager;
    const bool printed = MailBill(manager);
    // The global log is only a pointer to the local object. It is reset before the checks, because
    // a failure that leaves the test early would keep it pointing at a log that is gone.
    SetGlobalLog(nullptr);
    EXPECT_FALSE(printed);
    EXPECT_EQ(manager.ResultCode, rcfReceiptMailSendErr);
    EXPECT_TRUE(manager.StatusMsg.startsWith(QStringLiteral("Mail could not be sent. Try again using Reprint.\r")))
        << manager.StatusMsg.toStdString();
    // The advice ends in a carriage return and the cause comes after it, so a message of just that
    // length would mean the reason is missing.
    EXPECT_GT(manager.StatusMsg.size(), QStringLiteral("Mail could not be sent. Try again using Reprint.\r").size())
        << "the reason follows";
    EXPECT_TRUE(plain.Mails().empty());

    bool before = false;
    // An entry can be a list of lines or a set of parameters. Everything readable in it is joined
    // into one text, so the search covers the method name, the lines and the values alike.
    for (size_t i = 0; i < log.Posted.size(); ++i) {
        QString text = log.Posted[i]->MethodName;
        if (const auto* lines = dynamic_cast<const TStringListLog*>(log.Posted[i].get()))
            text += lines->StringList.join(QLatin1Char('\n'));
        if (const auto* values = dynamic_cast<const TParameterList*>(log.Posted[i].get()))
            text += values->Text + values->ParseConstArray().join(QLatin1Char('\n'));
        EXPECT_FALSE(text.contains(QStringLiteral("pay.example"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Regards"))) << text.toStdString();
        if (text.contains(QStringLiteral("SendMail before"))) {
            before = true;
            // The log may give the size of the body but not its words. Here "<body>Regards
            // </body>" has 21 characters and the link 38, so the entry must say "body 59
            // characters".
            const QString length = QStringLiteral("body %1 characters")
                                       .arg(QStringLiteral("<body>Regards </body>").size() + kLink.size());
            for (const QString& named : {QStringLiteral("Bill-512.pdf"), QStringLiteral("guest@mail.example"),
                                         QStringLiteral("Your bill 512"), length})
                EXPECT_TRUE(text.contains(named)) << named.toStdString() << " in " << text.toStdString();
        }
    }
    // Without this the loop would also succeed on a log that has no entry for the mail.
    EXPECT_TRUE(before) << "the mail is logged before it goes";
}

TEST_F(ReportMail, TheMailProgramGetsCopiesInAFolderThatIsGoneAfterwardsAlsoOnFailure)
{
    Set(hsMAPIType, QStringLiteral("2"), 1000);
    Set(hsMAPIType, QStringLiteral("2"), 0);
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the hand-over fails" : "the hand-over succeeds");
        QStringList copies;
        QString folder;
        TOrvantaMailCommunicationParams handed;
        TReportMailHooks::SetHandOff([&](const TOrvantaMailCommunicationParams& AParams) {
            handed = AParams;
            // The copies come as one string separated by commas; a bill of one item gives a list
            // of one.
            copies = AParams.AttachmentFilenames.split(QLatin1Char(','));
            folder = QFileInfo(copies.value(0)).absolutePath();
            // These checks have to run inside the hand-over, since the folder no longer exists
            // when PrintReport comes back. With no attachment value(0) gives an empty path and the
            // check fails without reading past the list.
            EXPECT_TRUE(QFileInfo::exists(copies.value(0))) << "the copy is there while the mail program takes it";
            // The mask keeps the read and enter rights of group and others; the result must be
            // empty, whatever the owner's own rights are.
            EXPECT_EQ(
                QFileInfo(folder).permissions()
                    & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
                QFileDevice::Permissions())
                << "nobody else may enter it";
            if (fails)
                throw EOrvantaException(QStringLiteral("TModuleComCL"), QStringLiteral("OpenOrvantaEmail"),
                                        QStringLiteral("No mail store is installed"));
            return true;
        });
        // Declared outside the try block, so that the manager is still there to be released after
        // the exception.
        TReceiptMX manager;
        if (fails) {
            try {
                MailBill(manager);
                // Reached only if MailBill returns although the hand-over threw.
                ADD_FAILURE() << "the failure reaches the caller";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("TMailSender.SendMail raised Exception")));
                EXPECT_TRUE(e.Message().contains(QStringLiteral("No mail store is installed")));
            }
            // The exception has skipped the Release at the end of MailBill.
            TBillReportItem::Release(manager);
        } else {
            EXPECT_TRUE(MailBill(manager));
            EXPECT_EQ(manager.ResultCode, rcfNone);
        }
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(QFileInfo(copies[0]).fileName(), QStringLiteral("Bill-512.pdf"));
        // The mail program is given a copy in another folder, so deleting what it was handed can't
        // touch the bill's own PDF.
        EXPECT_NE(folder, QFileInfo(files.filePath(QStringLiteral("Bill-512.pdf"))).absolutePath());
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the folder of the copies is removed";
        EXPECT_TRUE(QFileInfo::exists(files.filePath(QStringLiteral("Bill-512.pdf")))) << "the bill's own file stays";
        EXPECT_EQ(handed.ToAddress, QStringLiteral("guest@mail.example"));
        // No signature is set in this test, so the body is only the space and the link that the
        // event adds.
        EXPECT_EQ(handed.Body, QStringLiteral(" ") + kLink);
        EXPECT_EQ(handed.DeleteAttachmentFiles, 1);
        EXPECT_TRUE(server.Mails().empty()) << "nothing goes by SMTP";
        // Removed so that the second pass can't find the bill of the first and take it for its
        // own.
        QFile::remove(files.filePath(QStringLiteral("Bill-512.pdf")));
    }
}

} // namespace vendrix
