/*
 * Connects the messaging code to the places that call it through hooks: report mails, payment
 * links, report automation and the mail store. RegisterMessaging hands over functions and one
 * object, and the callers then reach messaging through those without naming it. It has to run
 * before the first mail or link is wanted through a hook. The two adapters above it only translate
 * arguments and keep no state.
 */
#include "messaging/RegisterMessaging.h"

#include "messaging/SMSCL.h"
#include "messaging/SMSServiceCL.h"
#include "messaging/TextMessageHooks.h"
#include "receipts/output/PaymentLinks.h"

#include "messaging/MailAddressServices.h"
#include "messaging/MailCL.h"
#include "messaging/MailLogMX.h"
#include "messaging/MailSend.h"
#include "messaging/MailXchangeMX.h"
#include "messaging/SMSProviders.h"
#include "messaging/SMSTags.h"
#include "messaging/procedures/MailLogCleanup.h"
#include "messaging/procedures/SMSLogCleanup.h"
#include "reports/automation/ReportAutomationHooks.h"
#include "reports/engine/ReportMail.h"

namespace vendrix {

namespace {

// Fits the report engine's mail record to TMailSender. The sender is built anew for each mail, so
// no address or attachment carries over to the next. The error text comes back through AErrorMsg.
bool SendReportMailBySender(QString& AErrorMsg, const TReportMail& AMail)
{
    TMailSender sender;
    sender.FromName = AMail.FromName;
    sender.FromAddress = AMail.FromAddress;
    sender.ToAddress = AMail.ToAddress;
    sender.BccToAddress = AMail.BccAddress;
    sender.Subject = AMail.Subject;
    sender.Body = AMail.Body;
    sender.AttachmentFileName = AMail.Attachments;
    sender.HotelCustomerNumber = AMail.LoginHotelCustomerNumber;
    // Unattended report runs take the background server set.
    return sender.SendSMTPMail(AErrorMsg, AMail.MailType, AMail.MailType != mltAutoReport, AMail.BodyFormat);
}

// The unpaid-invoice link and text message of a mailed bill.
class TMessagingPaymentLinks : public IPaymentLinks {
public:
    QString LedgerNotPaidLink(int AFolioNumber, int APkInvoice, int AHotelCustomerNumber,
                              const QString& ALanguage) override
    {
        return TSMSCL::LedgerNotPaidLink(AFolioNumber, APkInvoice, AHotelCustomerNumber, ALanguage);
    }
    void SendInvoiceNotPaid(int AReferenceNumber, int AGuestNumber, int AAddressType, bool AForceSend, int APkInvoice,
                            int AFolioNumber) override
    {
        // The interface passes the address type as a plain number, so it is cast back here; the
        // number must be a TAddressType value.
        TSMSServiceCL::SendTextMessage(stInvoiceNotPaidPost, AReferenceNumber, AGuestNumber, TAddressType(AAddressType),
                                       AForceSend, APkInvoice, AFolioNumber);
    }
};

} // namespace

void RegisterMessaging()
{
    RegisterTextMessageHooks();
    // Handed over as a shared pointer, so the object lives on after this function returns.
    TPaymentLinks::Install(std::make_shared<TMessagingPaymentLinks>());
    RegisterMailLogCleanup();
    TReportMailHooks::SetMailLog(&TMailLogMX::WriteReportMail);
    TReportMailHooks::SetSender(&SendReportMailBySender);
    RegisterMailAddresses();
    TReportMailHooks::SetSignature(&TMailCL::GetMailSignature);
    TReportAutomationHooks::SetMailFrom(&TMailCL::SetMailFromNameAndAddress);
    TModuleComCL::SetMailStore(&TMailXchangeMX::Add);
    // Listed from the start; the key-card area answers the card codes of the [CC] tag.
    SMSCardCodePoint();
    RegisterSMSLogCleanup();
    RegisterSMSServices();
    // Listed from the start; the device layer answers the gateway library.
    SMSLibraryPoint();
}

} // namespace vendrix
