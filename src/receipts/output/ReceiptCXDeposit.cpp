/*
 * Sends the e-invoices for the deposits of a reservation. SendEInvoice parks a request of three
 * numbers in one static slot; DoEInvoice later takes it out, checks the recipient, loads the
 * deposits into a row set and writes one e-invoice per row. The first failure ends the loop, and
 * its code is shown to the user, logged and returned. The slot has no lock, so storing and sending
 * belong on the same thread.
 */
#include "core/Currency.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "data/sets/DataSet.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "receipts/ReceiptReadersFX.h"
#include "receipts/output/ReceiptCX.h"
#include "receipts/output/ReservationDeposits.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The one deposit e-invoice request waiting for DoEInvoice (the GUI thread's).
TReceiptCX::TEInvoiceRequest& Pending()
{
    // Built on first use and kept until the program ends, so a waiting request does not depend on
    // any one controller object.
    static TReceiptCX::TEInvoiceRequest request;
    return request;
}

QString RequestText(const TReceiptCX::TEInvoiceRequest& ARequest)
{
    return QStringLiteral("Reference=%1;Guest=%2;Address=%3")
        .arg(ARequest.ReferenceNumber)
        .arg(ARequest.GuestNumber)
        .arg(ARequest.AddressNumber);
}

} // namespace

void TReceiptCX::SendEInvoice(int AReferenceNumber, int AGuestNumber, int AAddressNumber)
{
    // There is one slot and no queue: a request still waiting is overwritten. Nothing is checked
    // here; DoEInvoice judges the numbers.
    Pending() = TEInvoiceRequest{AReferenceNumber, AGuestNumber, AAddressNumber};
}

TReceiptCX::TEInvoiceRequest TReceiptCX::PendingEInvoiceRequest()
{
    // Hands out a copy and leaves the slot as it is, so looking at the request does not take it.
    return Pending();
}

TResultCodeFolio TReceiptCX::DoEInvoice()
{
    const TEInvoiceRequest request = Pending();
    // Guest 0 is accepted, while reference and address must be above 0. Leaving here keeps the
    // request in the slot.
    if (!THotelSetupTX::SettingBool(hsOioXmlExportDeposit, 0) || request.ReferenceNumber <= 0
        || request.GuestNumber < 0 || request.AddressNumber <= 0)
        return rcfNone;
    // Cleared before the work starts, so a refusal or an exception below does not leave the
    // request to be sent a second time.
    Pending() = TEInvoiceRequest{};
    // Declared outside the try so that both final log entries can report how far the run got.
    TResultCodeFolio status = rcfNone;
    QString message;
    const QString source = ClassName() + QStringLiteral(".DoEInvoice");
    try {
        const TReceiptEInvoiceRecipient recipient = TReceiptReaders::Get()->EInvoiceRecipient(
            request.ReferenceNumber, request.GuestNumber, request.AddressNumber);
        Log().Add(letInfo, source + QStringLiteral(" entry"), RequestText(request));
        // The reservation guest and its address must exist; a customer that
        // exists must take e-invoices.
        if (recipient.Found && recipient.AddressFound
            && (!recipient.CustomerFound || recipient.DeviceType == int(pdEInvoice))) {
            TRowSet deposits;
            deposits.SetFields({TFieldDef{QStringLiteral("Date"), ftDate}, TFieldDef{QStringLiteral("Text"), ftString, 50},
                                TFieldDef{QStringLiteral("Amount"), ftBCD},
                                TFieldDef{QStringLiteral("WareNumber"), ftInteger}});
            TReservationDeposits::Get()->ReservationDepositGet(request.ReferenceNumber, request.GuestNumber, deposits);
            const QString debtor =
                recipient.ExternDebitorNumber > 0 ? QString::number(recipient.ExternDebitorNumber) : QString();
            // Without deposits no validation runs. A refusal skips the loop, but the code it
            // leaves in status still reaches the message below.
            if (!deposits.IsEmpty()
                && TFolioMX::ValidateEANClass(status, recipient.CompanyForm, recipient.AttentionName,
                                              recipient.HotelCustomerNumber, recipient.CompanyNumber, debtor)) {
                // Deposit receipts are built only for a signed-in user.
                TLoginSMX* login = GetLoginSMX();
                const bool signedIn = login && login->SignedIn();
                for (deposits.First(); !deposits.Eof() && signedIn; deposits.Next()) {
                    // A new manager for each deposit, so the result code, message and bill rows of
                    // one cannot carry over to the next.
                    TReceiptMX manager;
                    manager.SetOutputDevice(pdEInvoice);
                    TResultCodeFolio code = rcfNone;
                    if (!manager.InitDeposit(code, &deposits, request.ReferenceNumber, request.GuestNumber,
                                             request.AddressNumber)) {
                        // A refusal that brings no code becomes rcfGeneral; as rcfNone it would
                        // end without a message.
                        status = code != rcfNone ? code : rcfGeneral;
                        break;
                    }
                    // A bill without a giro line is still sent; the user is told.
                    if (code != rcfNone && code != rcfReceiptOcrCreditor) {
                        status = code;
                        break;
                    }
                    WriteEInvoice(&manager);
                    // An e-invoice not written is never passed over in silence.
                    if (manager.ResultCode != rcfNone) {
                        status = manager.ResultCode;
                        message = manager.StatusMsg;
                    } else if (status == rcfNone) {
                        // Keeps the first note only: if the second of three deposits gives
                        // rcfReceiptOcrCreditor, the third, written with rcfNone, does not wipe it
                        // out.
                        status = code;
                    }
                    // Logged before the loop is left, so a failed row is recorded too. One arg
                    // call fills all four markers in a single pass, so a deposit text that
                    // contains "%4" stays as typed.
                    Log().Add(letInfo, source + QStringLiteral(" Deposit/XML"),
                              QStringLiteral("Price=%1;Date=%2;Text=%3;XMLFile=%4")
                                  .arg(TCurrency::VarToCurrencyDef(deposits.FieldByName(QStringLiteral("Amount")), {}).ToString(),
                                       deposits.FieldByName(QStringLiteral("Date")).toDate().toString(Qt::ISODate),
                                       deposits.FieldByName(QStringLiteral("Text")).toString(),
                                       manager.BillCD().FieldByName(QStringLiteral("ReceiptNumber")).toString()));
                    if (manager.ResultCode != rcfNone)
                        break;
                }
            }
        }
        if (status != rcfNone) {
            // Only a failed write brings its own text; the other codes get their general message.
            if (message.isEmpty())
                message = TFolioXX::ResultCodeMessage(status);
            TDialog::MessageDLGCenter(nullptr, message, mtError, TMsgDlgButtons{mbOK});
        }
    } catch (...) {
        // The log entry is written first and the same exception then goes on to the caller,
        // without a message box from here.
        Log().Add(letInfo, source + QStringLiteral(" final"),
                  RequestText(request) + QStringLiteral(";Code=%1;Msg=%2").arg(ResultCodeFolioName(status), message));
        throw;
    }
    Log().Add(letInfo, source + QStringLiteral(" final"),
              RequestText(request) + QStringLiteral(";Code=%1;Msg=%2").arg(ResultCodeFolioName(status), message));
    return status;
}

} // namespace vendrix
