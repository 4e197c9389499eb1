/*
 * Builds the mail for a bill from the fields of its data set and hands it, with the files to
 * attach, to the report engine's mail export. The body starts as the signed-in user's signature,
 * and a payment link is added when a link handler is installed and the bill qualifies. An export
 * that returns false is reported through the manager's status text and result code, while one that
 * raises leaves as an exception.
 */
#include "receipts/output/BillReportItem.h"

#include "core/DomainCheck.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringTokens.h"
#include "reports/engine/ReportMail.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDir>

namespace vendrix {

namespace {

// Only marked for translation here; the lookup happens at use and needs the same context,
// TBillReportItem.
const char* const kNotSent = QT_TRANSLATE_NOOP("TBillReportItem", "Mail could not be sent. Try again using Reprint.");

QString Field(const TDataSet& ABill, const char* AName)
{
    const QString name = QLatin1String(AName);
    return ABill.FieldExists(name) ? ABill.FieldByName(name).toString().trimmed() : QString();
}

// ADefault stands in for a missing or null field only; text that is no number yields 0.
int IntField(const TDataSet& ABill, const char* AName, int ADefault = 0)
{
    const QString name = QLatin1String(AName);
    return ABill.FieldExists(name) && !ABill.IsNull(name) ? ABill.FieldByName(name).toInt() : ADefault;
}

} // namespace

// Keeps the link inside the HTML: with "<p>Hi</p></body>" the tag is found at 9 and the link goes
// in there, after a space. A body without the tag, even an empty one, gets the link at its end.
QString TBillReportItem::PlaceLink(const QString& ABody, const QString& ALink)
{
    const QString link = QLatin1Char(' ') + ALink.trimmed();
    const int end = ABody.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive);
    if (end < 0)
        return ABody + link;
    QString body = ABody;
    return body.insert(end, link);
}

bool TBillReportItem::SendMail(const QStringList& AFiles)
{
    TBasicClient& bill = BillCD();
    // Emptied first because the failure branch appends to it.
    FManager->StatusMsg.clear();
    const QString currentFolder = QDir::currentPath();
    // The destructor puts the working folder back on every way out, including the throw below.
    struct TRestoreFolder {
        QString Folder;
        ~TRestoreFolder() { QDir::setCurrent(Folder); }
    } restoreFolder{currentFolder};

    const int hotel = IntField(bill, "HotelCustomerNumber");
    TReportMail mail;
    mail.MailType = mltBill;
    mail.Subject = Field(bill, "MailSubject");
    mail.ToAddress = Field(bill, "Email");
    mail.ShowDialog = true;
    if (THotelSetupTX::SettingBool(hsReceiptMailFromAddressOverrideByHotel, hotel)) {
        mail.FromName = Field(bill, "HotelName");
        mail.FromAddress = Field(bill, "HotelEmail");
    } else {
        const int hotelNumber = IntField(bill, "HotelNumber");
        mail.FromName = THotelSMX::HotelName(hotelNumber, true);
        mail.FromAddress = THotelSMX::EmailAddress(hotelNumber, true);
    }
    TLoginSMX* login = GetLoginSMX();
    QString body = login && login->SignedIn() ? TReportMailHooks::Signature(login->UserIDNumber(), mltBill) : QString();
    const auto onLink = OnLink();
    // PkInvoice defaults to -1 since 0 counts as a valid key; a missing or null FolioNumber
    // becomes 0 and rules the link out.
    if (onLink && IntField(bill, "FolioNumber") > 0 && IntField(bill, "PkInvoice", -1) >= 0) {
        // Cleared so that a handler that sets nothing cannot leave an earlier bill's link in this
        // mail.
        Link.clear();
        onLink(this);
        if (!Link.trimmed().isEmpty())
            body = PlaceLink(body, Link);
    }
    mail.Body = body;
    // Decided after the link is placed: a link without a signature still makes the mail HTML.
    mail.BodyFormat = body.isEmpty() ? bfPlainText : bfHTML;
    const TDocumentType copyTo = IntField(bill, "Creditor") != 0 ? dtOwnerSettlement : dtInvoice;
    mail.BccAddress = TDomainCheck::SecurityMail(copyTo, hotel);
    mail.Attachments = TString::NameListText(AFiles);
    mail.LoginHotelCustomerNumber = login ? login->HotelCustomerNumber() : hotel;

    // The body stays out of the log: it carries the payment link.
    Log().Add(letInfo, ClassName() + QStringLiteral("SendMail before TXRB.DeviceExportToMail"),
              QStringLiteral("attachments %1; from %2 <%3>; to %4; subject %5; body %6 characters; show dialog %7; "
                             "save folder %8; format %9; document type %10")
                  .arg(mail.Attachments, mail.FromName, mail.FromAddress, mail.ToAddress, mail.Subject)
                  .arg(mail.Body.size())
                  .arg(int(mail.ShowDialog))
                  .arg(mail.SaveFolder)
                  .arg(int(edfPDF))
                  .arg(int(copyTo)));
    QString error;
    bool sent = false;
    try {
        sent = DeviceExportToMail(error, nullptr, edfPDF, mail.Attachments, mail);
    } catch (const Exception& e) {
        // The status text and result code below are not set on this path.
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("TMailSender.SendMail raised Exception: %1\r(cought by %2.sendmail)")
                                    .arg(e.Message(), ClassName().toLower()));
    }
    if (!sent) {
        FManager->StatusMsg += QCoreApplication::translate("TBillReportItem", kNotSent) + QLatin1Char('\r') + error;
        FManager->ResultCode = rcfReceiptMailSendErr;
        Log().Add(letInfo, ClassName() + QStringLiteral(".SendMail after TXRB.DeviceExportToMail"),
                  QStringLiteral("%1 %2").arg(int(sent)).arg(error));
    }
    return sent;
}

} // namespace vendrix
