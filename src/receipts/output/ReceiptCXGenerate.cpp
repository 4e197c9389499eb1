/*
 * Lets the user stop a run of receipts or gift certificates between two items. Two handlers are
 * hung on the receipt manager; each answers true to go on and false to stop, and a null sender
 * means go on. The certificate handler also chooses the output rule by the template of the gift
 * token type. Both handlers hold this controller's pointer, so it must live as long as the manager
 * may call them.
 */
#include "core/Dialog.h"
#include "receipts/ReceiptReadersFX.h"
#include "receipts/output/ReceiptCX.h"
#include "session/output/OutputRuleClientMX.h"

#include <QCoreApplication>

namespace vendrix {

void TReceiptCX::AssignGenerationHandlers(TReceiptMX& AMx)
{
    AMx.AfterGenerateReceiptGui = [this](TReceiptMX* ASender) { return DoAfterGenerateReceiptGui(ASender); };
    AMx.OnGenerateLoyaltyCertificate = [this](TReceiptMX* ASender) { return DoGenerateLoyaltyCertificate(ASender); };
}

bool TReceiptCX::DoAfterGenerateReceiptGui(TReceiptMX* ASender)
{
    // Only these two result codes lead to a question; after any other the run goes on unasked.
    if (!ASender || (ASender->ResultCode != rcfAccess && ASender->ResultCode != rcfFiscalLock))
        return true;
    TReceiptFX& receipts = ASender->Receipt();
    if (!receipts.Active() || receipts.Eof())
        return true;
    // Kind and number are read now, because the loop below moves the cursor off this receipt.
    const QString kind = receipts.FieldByName(QStringLiteral("ReceiptType")).toInt() == 1
                             ? QCoreApplication::translate("TReceiptCX", "Bill")
                             : QCoreApplication::translate("TReceiptCX", "Invoice");
    const QString number = receipts.FieldByName(QStringLiteral("ReceiptNumber")).toString();
    const int key = receipts.CurrentPkInvoice();
    // A receipt may fill several rows with one key. With keys 7, 7, 8 the cursor stops at 8 and
    // the user is asked; with 7, 7 it reaches the end, and there is nothing left to stop.
    while (!receipts.Eof() && receipts.CurrentPkInvoice() == key)
        receipts.Next();
    // An annex that follows is not asked about. The column is optional, so its existence is tested
    // before it is read.
    if (receipts.Eof()
        || (receipts.FieldExists(QStringLiteral("IsAnnex"))
            && receipts.FieldByName(QStringLiteral("IsAnnex")).toBool()))
        return true;
    const QString question =
        ASender->ResultCode == rcfAccess
            ? QCoreApplication::translate("TReceiptCX", "Presented %1 number is %2.").arg(kind, number)
                  + QCoreApplication::translate("TReceiptCX", "\nPress Cancel to end the loop or OK to continue...")
            : QCoreApplication::translate(
                  "TReceiptCX", "Current cash Bill number %1, copy and reprint not allowed.\nBy Fiscal low only "
                                "one copy is allowed to be printed once. Reprint is not allowed.")
                  .arg(number);
    return TDialog::MessageDLGCenter(nullptr, question, mtConfirmation, TMsgDlgButtons{mbOK, mbCancel}) != mrCancel;
}

bool TReceiptCX::DoGenerateLoyaltyCertificate(TReceiptMX* ASender)
{
    if (!ASender)
        return true;
    TBasicClient& wares = ASender->WareCD();
    // Only screen output pauses for a question; on other devices the certificates run through.
    if (ASender->OutputDevice() == pdScreen && wares.RecNo() > 0) {
        const QString question = QCoreApplication::translate("TReceiptCX", "Current Gift Token Number %1.")
                                     .arg(wares.FieldByName(QStringLiteral("GiftTokenNumber")).toString())
                                 + QCoreApplication::translate("TReceiptCX",
                                                               "\nPress Cancel to end the loop or OK to continue...");
        if (TDialog::MessageDLGCenter(nullptr, question, mtConfirmation, TMsgDlgButtons{mbOK, mbCancel}) == mrCancel)
            return false;
    }
    // Not reached after Cancel, so a stopped run leaves the certificate output unchanged.
    SetupGiftCardOutput(*ASender);
    return true;
}

void TReceiptCX::SetupGiftCardOutput(TReceiptMX& AMx)
{
    const int templateNumber = TReceiptReaders::Get()->GiftTokenTypeTemplate(
        AMx.WareCD().FieldByName(QStringLiteral("GiftTokenType")).toInt());
    TOutputRuleClientMX* rules = GetOutputRuleClientMX();
    // The rule is copied over right after it is set up. Without rules, or when the setup is
    // refused, the manager keeps the certificate output it had.
    if (rules
        && rules->SetupOutputKind(dtGiftCard, AMx.OutputDevice(), templateNumber,
                                  AMx.BillCD().FieldByName(QStringLiteral("HotelNumber")).toInt()))
        AMx.OutputGiftCert().Assign(&rules->OutputRuleCurrent());
}

} // namespace vendrix
