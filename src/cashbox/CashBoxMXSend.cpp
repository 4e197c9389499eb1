// The send of a receipt to the fiscal control unit: the start test, the cash box
// check with its repairs, the record, the send loop and the answer written into
// the receipt's bill dataset.
#include "data/DbState.h"
#include "cashbox/CashBoxMX.h"

#include "cashbox/fiscal/CashBoxGrandTotalFX.h"
#include "cashbox/fiscal/FiscalBillFields.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "cashbox/fiscal/ReceiptFiscalPendingFX.h"
#include "core/FaultPoint.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringCompare.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "numbers/SeriesRowsFX.h"
#include "schema/defs/CashBoxDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <algorithm>
#include <functional>
#include <utility>

namespace vendrix {

namespace {

using Def = TCashBoxDef;
namespace F = TFiscalBillFields;

const char* const sendMethod = "TCashBoxMX.SendReceipt2FCU";

TCurrency CurrencyOf(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

TCurrency Absolute(TCurrency AValue)
{
    return AValue < TCurrency() ? -AValue : AValue;
}

// The name of the hotel behind a hotel customer; empty when the customer is no hotel.
QString HotelName(int AHotelCustomerNumber)
{
    int hotel = 0;
    return TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, hotel)
               ? TCustomerFX::GetHotelNameFromHotelNumber(hotel)
               : QString();
}

void LogRecord(const TFCUBillData& AData)
{
    const auto money = [](std::int64_t AUnits) { return TFCUBillData::Money(AUnits); };
    Log().Add(letInfo, QString::fromLatin1(sendMethod), QStringLiteral("record"),
              QStringLiteral("Time;OrgNo;Till_ID;Bill;BillType;TotalSales;TotalCorr;Vat1_Amount;Vat1_Rate;Vat2_Amount;"
                             "Vat2_Rate;Vat3_Amount;Vat3_Rate;Vat4_Amount;Vat4_Rate"),
              TConstArray{AData.GetTimeStamp().toString(Qt::ISODate), AData.OrgNo.Text(), AData.Till_ID.Text(),
                          AData.BillNo.Text(), static_cast<int>(AData.BillType), money(AData.TotalSalesAmount),
                          money(AData.SumValueOfCorrections), money(AData.VAT1.Amount), money(AData.VAT1.Rate),
                          money(AData.VAT2.Amount), money(AData.VAT2.Rate), money(AData.VAT3.Amount),
                          money(AData.VAT3.Rate), money(AData.VAT4.Amount), money(AData.VAT4.Rate)},
              ppsBasic);
}

TFCUBillType BillTypeOf(TBillPrintType APrintType, bool ACopy)
{
    switch (APrintType) {
    case bptBill:
        return ACopy ? CARBONCOPY : NORMAL;
    case bptCopy:
        return CARBONCOPY;
    case bptPreBill:
        return PROFORMA;
    case bptReprint:
    case bptStatement:
        break;
    }
    return NORMAL;
}

void FillRecord(const TDataSet& ABill, TDataSet* AVat, TFCUBillData& AData)
{
    AData.SetTimeStamp(ABill.FieldByName(F::Now()).toDateTime());
    AData.OrgNo.Assign(TString::ExtractNumbers(ABill.FieldByName(F::HotelSeNo()).toString()).left(10));
    AData.BillNo.Assign(QString::number(ABill.FieldByName(F::ReceiptNumber()).toLongLong()).left(12));
    AData.BillType = BillTypeOf(static_cast<TBillPrintType>(ABill.FieldByName(F::PrintType()).toInt()),
                                ABill.FieldByName(F::Copy()).toBool());
    const TCurrency total = CurrencyOf(ABill.FieldByName(F::WaresResultPrice())).RoundFiscal();
    if (total < TCurrency())
        TFCUBillData::SetMoney(AData.SumValueOfCorrections, Absolute(total));
    else
        TFCUBillData::SetMoney(AData.TotalSalesAmount, total);
    // Four rates at most; the first slot is filled (with zeros) even without rows.
    TFCUVat* vatSlots[] = {&AData.VAT1, &AData.VAT2, &AData.VAT3, &AData.VAT4};
    if (!AVat || !AVat->Active() || AVat->IsEmpty())
        return;
    TDataSet& vat = *AVat;
    const int keep = vat.RecNo();
    int slot = 0;
    for (vat.First(); !vat.Eof() && slot < 4; vat.Next(), ++slot) {
        TFCUBillData::SetMoney(vatSlots[slot]->Amount,
                               Absolute(CurrencyOf(vat.FieldByName(F::VatResult()))).RoundFiscal());
        TFCUBillData::SetMoney(vatSlots[slot]->Rate, CurrencyOf(vat.FieldByName(F::VatValue())));
    }
    vat.SetRecNo(keep);
}

// Runs AWork in a short unit of work of its own on the send's state, which the
// till keeps connected: a state taken from the pool beside it while it is held
// would be a connection of its own, made for this unit and dropped after it.
// Without a writable state the unit takes one of the pool.
void OnSendState(TDbState* AState, const QString& AName, const std::function<void(TDbState*)>& AWork)
{
    if (AState && AState->Writeable()) {
        InTransaction(*AState, [&] { AWork(AState); });
        return;
    }
    TXStateGuard unit(AName);
    AWork(unit.State());
    unit.Commit();
}

// The folios this process started a send of; 0 stands for a send whose folio
// was not told.
QSet<int>& FoliosSent()
{
    static QSet<int> folios;
    return folios;
}

QMutex& FoliosSentLock()
{
    static QMutex lock;
    return lock;
}

void NoteSendStarted(const TDataSet& ABill)
{
    const int folio = ABill.FieldExists(QStringLiteral("FolioNumber"))
                          ? std::max(ABill.FieldByName(QStringLiteral("FolioNumber")).toInt(), 0)
                          : 0;
    const QMutexLocker locked(&FoliosSentLock());
    FoliosSent().insert(folio);
}

// Whether the send of ABill goes on record: a bill of the folio store (no copy,
// no pre-bill, a dataset with the receipt's key).
bool GoesOnRecord(const TDataSet& ABill)
{
    // The Norwegian mode has no unit that could hold a sale the till lost.
    if (TFcuDLL::NorwegianMode())
        return false;
    const auto printType = static_cast<TBillPrintType>(ABill.FieldByName(F::PrintType()).toInt());
    return printType == bptBill && !ABill.FieldByName(F::Copy()).toBool()
           && ABill.FieldExists(QStringLiteral("PkInvoice"))
           && ABill.FieldByName(QStringLiteral("PkInvoice")).toInt() > 0;
}

// The unit of work on the send's state in which the payment's line is read and
// the send put on record: begun only for a send that goes on record, left (it
// wrote nothing) before anything that may ask the user.
class TRecordUnit {
public:
    TRecordUnit(TDbState* AState, bool AOpen)
        : FState(AOpen && AState && AState->Writeable() && !AState->InTransaction() ? AState : nullptr)
    {
        if (FState)
            FState->StartTransaction(QString::fromLatin1(sendMethod));
    }
    TRecordUnit(const TRecordUnit&) = delete;
    TRecordUnit& operator=(const TRecordUnit&) = delete;
    ~TRecordUnit()
    {
        try {
            Leave();
        } catch (const std::exception& e) {
            Log().Add(letError, QString::fromLatin1(sendMethod), QString::fromUtf8(e.what()));
        } catch (...) {
            Log().Add(letError, QString::fromLatin1(sendMethod), QStringLiteral("the roll-back failed"));
        }
    }
    // The state while the unit is open; nullptr once left or committed.
    TDbState* State() const { return FState; }
    void Leave()
    {
        TDbState* state = std::exchange(FState, nullptr);
        if (state && state->InTransaction())
            state->RollBack();
    }
    void Commit() { std::exchange(FState, nullptr)->Commit(); }

private:
    TDbState* FState;
};

// A bill's send is on record, committed, before the unit hears of it, so that a
// crash before the unit's answer is stored leaves a row that the next start
// finishes: in ARecord when it is still open, else in a unit of its own. Answers
// the row's key; 0 for what goes on no record (GoesOnRecord).
int RecordPendingSend(TDbState* AState, TRecordUnit& ARecord, const TDataSet& ABill, const TFCUBillData& AData,
                      TCashBoxFX& ABoxes)
{
    if (!GoesOnRecord(ABill)) {
        ARecord.Leave();
        return 0;
    }
    TPendingFiscalSend send;
    send.FkInvoice = ABill.FieldByName(QStringLiteral("PkInvoice")).toInt();
    if (ABill.FieldExists(QStringLiteral("FolioNumber")))
        send.FolioNumber = ABill.FieldByName(QStringLiteral("FolioNumber")).toInt();
    send.FkCashBox = ABoxes.GetAsInteger(Def::PK_CashBox());
    send.FkCustomerHotel = ABoxes.GetAsInteger(Def::FK_CustomerHotel());
    send.CashIdentityIndex = ABoxes.GetAsInteger(Def::CashIdentityIndex());
    send.CashRegisterMarking = ABoxes.GetAsString(Def::CashRegisterMarking());
    send.ConnectionFCU = ABoxes.GetAsString(Def::ConnectionFCU());
    TLoginSMX* login = GetLoginSMX();
    send.Terminal = login && login->SignedIn() ? login->Terminal() : QString();
    send.Record = AData;
    int key = 0;
    const auto write = [&](TDbState* AUnit) {
        TReceiptFiscalPendingFX::RemoveOfInvoice(AUnit, send.FkInvoice);
        key = TReceiptFiscalPendingFX::Write(AUnit, send);
    };
    if (TDbState* open = ARecord.State()) {
        write(open);
        ARecord.Commit();
    } else {
        OnSendState(AState, QStringLiteral("TCashBoxMX.SendReceipt2FCU Pending"), write);
    }
    return key;
}

} // namespace

bool TCashBoxMX::SendStartedOn(int AFolioNumber)
{
    const QMutexLocker locked(&FoliosSentLock());
    return FoliosSent().contains(AFolioNumber) || FoliosSent().contains(0);
}

bool TCashBoxMX::SendReceipt2FCU(void* ASender, TDbState* AState, int APkCashBoxLogin, TRowSet* ABillCD,
                                 TDataSet* AVatCD)
{
    FResultCode = rcfNone;
    FSentBox = TSentBox();
    FPaymentBox.reset();
    if (!ABillCD)
        return false;
    if (AState && AState->InTransaction())
        throw EOrvantaException(ClassName(), QStringLiteral("SendReceipt2FCU"),
                                QStringLiteral("called inside a database transaction"));
    const auto printType = static_cast<TBillPrintType>(ABillCD->FieldByName(F::PrintType()).toInt());
    const int cashPayment = ABillCD->FieldByName(F::CashPayment()).toInt();
    const int receiptHotel = ABillCD->FieldByName(F::HotelCustomerNumber()).toInt();

    // A hotel without a unit system registers nothing.
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(receiptHotel);
    if (!unit || !unit->SystemExists())
        return true;
    NoteSendStarted(*ABillCD);
    // A send that goes on record reads its payment's line in the unit that
    // records it.
    TRecordUnit record(AState, printType != bptPreBill && cashPayment > 0 && GoesOnRecord(*ABillCD));
    if (printType != bptPreBill) {
        if (cashPayment <= 0)
            return true;
        const std::optional<TCashBoxFX::TPaymentAtBox> paid = TCashBoxFX::PaymentAtBox(cashPayment, record.State());
        if (!paid) {
            // A receipt that names a payment the database lacks is never taken as registered.
            FResultCode = rcfFcuRequired;
            Log().Add(letWarning, QString::fromLatin1(sendMethod), QStringLiteral("fiscal payment missing"),
                      QStringLiteral("CashPayment;Receipt"),
                      TConstArray{cashPayment, ABillCD->FieldByName(F::ReceiptNumber()).toLongLong()}, ppsBasic);
            return false;
        }
        // Payments taken before the unit was installed are never sent.
        const QDateTime installed = THotelSetupTX::SettingDateTime(hsFiscalPrinterInstallDate, 0);
        if (installed.isValid() && paid->DateStamp <= installed)
            return true;
        FPaymentBox = std::pair{cashPayment, paid->CashBox};
    }

    SetResponseSuccessFCU(true);
    TFCUBillData data{};
    bool hasBox = false;
    if (!CheckOnce(*ABillCD, data, hasBox)) {
        // The repair may ask the user: outside the unit.
        record.Leave();
        if (!RepairAndCheckAgain(AState, APkCashBoxLogin, *ABillCD, data, hasBox))
            return false;
    }
    FillRecord(*ABillCD, AVatCD, data);

    TCashBoxFX& boxes = TCashBoxFX::Shared();
    FSentBox.Hotel = boxes.GetAsInteger(Def::FK_CustomerHotel());
    FSentBox.CashIdentityIndex = boxes.GetAsInteger(Def::CashIdentityIndex());
    FSentBox.PkCashBox = boxes.GetAsInteger(Def::PK_CashBox());
    const QString marking = boxes.GetAsString(Def::CashRegisterMarking());
    const QString connection = boxes.GetAsString(Def::ConnectionFCU());
    const int pending = RecordPendingSend(AState, record, *ABillCD, data, boxes);
    FaultPoint("fiscal send recorded");

    bool sent = false;
    bool unanswered = false;
    do {
        LogRecord(data);
        TFCUResponse answer;
        IFiscalControlUnit* boxUnit = TFiscalDLL::GetFCU(FSentBox.Hotel);
        // A retry after a send the unit never answered asks first whether the
        // unit holds the receipt already; it is sent again only when not.
        const TReceiptHeld held = unanswered && boxUnit ? boxUnit->HoldsReceipt(answer, connection, data)
                                                        : TReceiptHeld::NotHeld;
        if (held == TReceiptHeld::Held) {
            sent = true;
        } else if (held == TReceiptHeld::Failed) {
            sent = false;
        } else {
            sent = boxUnit && boxUnit->SendReceipt(answer, connection, data);
            unanswered = !sent && boxUnit && boxUnit->LastSendUnanswered();
        }
        if (sent && printType != bptPreBill && OnCopyPrinted
            && CanPrintCopy(ABillCD->FieldByName(F::CopyPrinted()).toBool(), cashPayment > 0, printType))
            OnCopyPrinted(ASender);
        FResponseFCU = answer;
        if (!sent) {
            if (!OnRecoverOption)
                break;
            OnRecoverOption(*this);
        }
    } while (!sent && ResponseSuccessFCU());
    if (!sent) {
        // Refused and given up: nothing is registered, nothing left to finish.
        // A send the unit never answered may still be registered by it: its
        // record stays, to be sent again and completed before the folio's next
        // bill or at the next login.
        if (pending > 0 && !unanswered)
            OnSendState(AState, QStringLiteral("TCashBoxMX.SendReceipt2FCU Refused"),
                        [&](TDbState* AUnit) { TReceiptFiscalPendingFX::Remove(AUnit, pending); });
        return false;
    }

    FSentBox.Registered = true;
    ABillCD->Edit();
    ABillCD->SetFieldByName(F::ExternalNumber(), FResponseFCU.ControlCode.Text());
    ABillCD->SetFieldByName(F::ManufactIdFCU(), FResponseFCU.DeviceManuFactureID.Text());
    ABillCD->SetFieldByName(F::CashRegisterMarking(), marking);
    ABillCD->Post();
    return true;
}

bool TCashBoxMX::CheckOnce(const TDataSet& ABill, TFCUBillData& AData, bool& AHasBox)
{
    TCashBoxFX& boxes = TCashBoxFX::Shared();
    const auto printType = static_cast<TBillPrintType>(ABill.FieldByName(F::PrintType()).toInt());
    // A pre-bill has no payment: it goes out under the box the login placed the shared query on.
    const int payment = ABill.FieldByName(F::CashPayment()).toInt();
    if (printType == bptPreBill) {
        AHasBox = boxes.Active() && !boxes.Eof();
    } else if (FPaymentBox && FPaymentBox->first == payment) {
        AHasBox = FPaymentBox->second > 0 && boxes.FindById(FPaymentBox->second);
        FPaymentBox.reset();
    } else {
        AHasBox = FindCashboxByTransaction(payment);
    }
    const QString till = AHasBox ? boxes.GetAsString(Def::CashRegisterMarking()) : QString();
    AData.Till_ID.Assign(till.left(16));
    const QString receiptOrgNo = TCustomerFX::LookupHotelOrgNoByCustomerNumber(
        ABill.FieldByName(F::HotelCustomerNumber()).toInt());
    const QString boxOrgNo = TCustomerFX::LookupHotelOrgNoByCustomerNumber(
        AHasBox ? boxes.GetAsInteger(Def::FK_CustomerHotel()) : 0);
    return !till.isEmpty() && receiptOrgNo == boxOrgNo;
}

bool TCashBoxMX::RepairAndCheckAgain(TDbState* AState, int APkCashBoxLogin, const TDataSet& ABill, TFCUBillData& AData,
                                     bool AHasBox)
{
    bool hasBox = AHasBox;
    if (!ResponseSuccessFCU())
        return false;
    RepairCashBox(AState, APkCashBoxLogin, ABill, hasBox);
    if (OnRecoverOption)
        OnRecoverOption(*this);
    if (!ResponseSuccessFCU())
        return false;
    SetResponseSuccessFCU(false);
    return CheckOnce(ABill, AData, hasBox);
}

void TCashBoxMX::RepairCashBox(TDbState* AState, int APkCashBoxLogin, const TDataSet& ABill, bool AHasBox)
{
    TCashBoxFX& boxes = TCashBoxFX::Shared();
    const int receiptHotel = ABill.FieldByName(F::HotelCustomerNumber()).toInt();
    const int payment = ABill.FieldByName(F::CashPayment()).toInt();
    // The payment's box, as the check left the shared query.
    const bool onBox = AHasBox && boxes.Active() && !boxes.Eof();
    const int boxId = onBox ? boxes.GetAsInteger(Def::PK_CashBox()) : 0;
    const int boxHotel = onBox ? boxes.GetAsInteger(Def::FK_CustomerHotel()) : 0;
    const QString boxName = onBox ? boxes.GetAsString(Def::Name()) : QString();
    const QString boxMarking = onBox ? boxes.GetAsString(Def::CashRegisterMarking()) : QString();
    const QDateTime boxDeleted = onBox ? boxes.GetAsDateTime(Def::MarkAsDeleted()) : QDateTime();
    const QString boxOrgNo = TCustomerFX::LookupHotelOrgNoByCustomerNumber(boxHotel);
    const QString receiptOrgNo = TCustomerFX::LookupHotelOrgNoByCustomerNumber(receiptHotel);

    if (!AState || !ValidAndReadyExt(APkCashBoxLogin, receiptHotel)) {
        FResponseFCU.Success = false;
        FResponseFCU.RetryOption = CallSupport;
        FResponseFCU.ErrorText.Assign(
            QCoreApplication::translate(
                "TCashBoxMX",
                "Login Cashbox have to be Active, Register Marking valid and on same property as receipt belongs to!\n"
                "(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).")
                .arg(boxDeleted.isValid() ? QLocale().toString(boxDeleted.date(), QLocale::ShortFormat) : QString(),
                     boxMarking, boxName)
                .arg(boxId)
                .arg(boxHotel)
                .arg(receiptHotel));
        return;
    }
    // ValidAndReadyExt left the shared query on the login's box.
    const QString loginName = boxes.GetAsString(Def::Name());
    FResponseFCU.RetryOption = RetryNow;
    QString text;
    // The move is committed at once: the user's answer is awaited without a transaction.
    InTransaction(*AState, [&] {
        if (!AHasBox) {
            RelationInsert(AState, payment, APkCashBoxLogin);
            text = QCoreApplication::translate(
                       "TCashBoxMX",
                       "Fiscal payment is not related to an Cashbox. Relation required!!! (CashPayment=%1).\n"
                       "Payment related to Login CashBox (Name=%2; Id=%3)")
                       .arg(payment)
                       .arg(loginName)
                       .arg(APkCashBoxLogin);
        } else if (boxOrgNo != receiptOrgNo) {
            RelationUpdate(AState, payment, boxId, APkCashBoxLogin);
            text = QCoreApplication::translate(
                       "TCashBoxMX", "Fiscal payment cashbox registered to different property Organisation Numbers "
                                     "(Name=%1; id=%2; OrgNo=%3) than receipt property (Name=%4; id=%5; OrgNo=%6)")
                       .arg(HotelName(boxHotel))
                       .arg(boxHotel)
                       .arg(boxOrgNo, HotelName(receiptHotel))
                       .arg(receiptHotel)
                       .arg(receiptOrgNo);
        } else {
            RelationUpdate(AState, payment, boxId, APkCashBoxLogin);
            text = QCoreApplication::translate("TCashBoxMX",
                                               "Fiscal payment related Cashbox invalid. RegisterMarking required! "
                                               "(CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).\n"
                                               "Invalid Cashbox replaced with Login CashBox (Name=%5; Id=%6)")
                       .arg(payment)
                       .arg(boxMarking, boxName)
                       .arg(boxId)
                       .arg(loginName)
                       .arg(APkCashBoxLogin);
        }
    });
    FResponseFCU.ErrorText.Assign(text);
}

void TCashBoxMX::DrawCashId(TDbState* AState, TRowSet& ABillCD)
{
    if (!FSentBox.Registered || static_cast<TBillPrintType>(ABillCD.FieldByName(F::PrintType()).toInt()) == bptPreBill
        || ABillCD.FieldByName(F::CashId()).toInt() != 0)
        return;
    // The box's bills take turns from here to their commit, so that their fiscal
    // rows come in the order they are signed in: each receipt's signature chains
    // to the one before it, never two to the same.
    TCashBoxGrandTotalFX::LockBoxes(AState, FSentBox.PkCashBox);
    const int cashId = TIdentityFX::GetNext(idtCash, 1, FSentBox.Hotel, FSentBox.CashIdentityIndex, QDateTime(),
                                            AState);
    if (cashId < 1)
        throw EOrvantaException::CreateFmt(ClassName(), QStringLiteral("New"),
                                           QStringLiteral("Invalid CashId=%d; HCN=%d;CashBoxIx=%d"),
                                           {cashId, FSentBox.Hotel, FSentBox.CashIdentityIndex});
    ABillCD.Edit();
    ABillCD.SetFieldByName(F::CashId(), cashId);
    ABillCD.Post();
}

} // namespace vendrix
