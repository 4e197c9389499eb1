// The folio manager's sale lines: a ware of the department's list (a button, a
// scanned or typed amount, a weight, a side order) and the road every line the
// manager posts takes: completed from the login and the folio, posted through
// BeforeTransaction, then added to the open content without reading the folio
// again.

#include "core/Log.h"
#include "customers/ReservationAddressFX.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioHooks.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/PostedLine.h"
#include "folio/store/FolioTransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QTime>

namespace vendrix {

namespace {

TCurrency Absolute(TCurrency AValue)
{
    return AValue < TCurrency() ? -AValue : AValue;
}

TDecimal DecimalOf(TCurrency AValue)
{
    return TDecimal::FromParts(AValue.Units(), 4);
}

// The rows a ware list's readers see: its open client, else its own.
TDataSet& Rows(TWareFX& AList)
{
    if (AList.HasClient() && AList.Client().Active())
        return AList.Client();
    return AList;
}

QString Kilograms(TCurrency AKilograms)
{
    return QStringLiteral(" (%1kg)").arg(AKilograms.ToDouble(), 0, 'f', 2);
}

bool IsGiftCertificatePayment(TPaymentType APayment)
{
    return APayment >= ptGiftCertificateRedeem && APayment <= ptGiftCertificateIssue;
}

// Why the till cannot make the gift certificate a sale sells; empty when it can.
QString GiftCertificateRefusal(const TCharge& ACharge)
{
    // A line is one certificate, worth the line, sold as the guest's debt.
    if (ACharge.Pieces != -1)
        return QCoreApplication::translate("TFolioMX", "A gift certificate is sold as one piece a line.");
    const bool drawn = ACharge.Note.trimmed().isEmpty() && !ACharge.DoNotGetNewGiftTokenId;
    return TFolioHooks::GiftCertificateSaleRefusal(ACharge.WareNumber, ACharge.HotelCustomerNumber, drawn);
}

} // namespace

TPaymentData& TFolioMX::PaymentDataFolio()
{
    if (!FPaymentData)
        FPaymentData = std::make_unique<TPaymentData>();
    return *FPaymentData;
}

TPaymentTransaction& TFolioMX::FolioCharge()
{
    if (!FFolioCharge)
        FFolioCharge = std::make_unique<TPaymentTransaction>();
    return *FFolioCharge;
}

void TFolioMX::CreateWare(int AWareNumber, bool AMultiple)
{
    CreateWareLine(AWareNumber, 0, false, AMultiple, TCurrency(), 0);
}

void TFolioMX::CreateWare(int AWareNumber, int APieces, int APrefix, TCurrency AAmount)
{
    CreateWareLine(AWareNumber, APieces, false, false, AAmount, APrefix);
}

void TFolioMX::CreateWare(int AWareNumber, int APieces, TCurrency AAmount)
{
    CreateWareLine(AWareNumber, APieces, true, APieces < 0 || APieces > 1, AAmount, 0);
}

void TFolioMX::CreateWareLine(int AWareNumber, int APieces, bool ASideOrder, bool AMultiple, TCurrency AAmount,
                              int APrefix)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn() || !CanPost(login->HotelCustomerNumber(), false))
        return;
    TWareFX* wares = DepartmentWareList;
    if (!wares || !wares->Find(AWareNumber)) {
        StatusMethodName = ClassName() + QStringLiteral(".CreateWare");
        SetStatusCode(rcfPostItemOnSetupDepartment);
        return;
    }
    TWareTransaction charge;
    charge.Ware = wares;
    charge.SideOrder = ASideOrder;
    charge.FolioNumber = FolioId();
    charge.Pieces = APieces == 0 ? 1 : APieces;
    if (APrefix < 1)
        charge.Price = Absolute(AAmount);
    else if (APrefix == 20)
        charge.Price = AAmount.Div(100);
    else if (APrefix == 21)
        charge.Price = AAmount.Div(10);
    else if (APrefix == 22)
        charge.Price = AAmount;
    if (AAmount < TCurrency())
        charge.Pieces = -std::abs(charge.Pieces);

    const TCurrency warePrice = TCurrency::VarToCurrencyDef(wares->ActiveDataset().FieldByName(QStringLiteral("Price")),
                                                            TCurrency());
    const QString wareName = wares->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
    if (!OnNumberPad || (!AMultiple && AAmount != TCurrency())) {
        QString suffix;
        if (APrefix == 23) {
            charge.Price = warePrice.Mul(DecimalOf(AAmount));
            suffix = AAmount > TCurrency::FromInt(999)
                         ? Kilograms(AAmount.Div(1000))
                         : QStringLiteral(" (%1g)").arg(AAmount.Units() / TCurrency::Scale);
        } else if (APrefix == 24) {
            charge.Price = warePrice.Mul(DecimalOf(AAmount)) * 10;
            suffix = Kilograms(AAmount.Div(100));
        }
        charge.WareTextOverwrite = wareName + suffix;
    } else {
        // The pad asks for pieces only under the multiply button; a ware with a
        // price of its own posts on one press (the pad's handler still asks for
        // what has no price or is weighed).
        charge.Multiple = AMultiple;
        OnNumberPad(&charge);
    }
    const TContentMark before = MarkContent();
    charge.CreateTransaction(
        [this](TCharge* ACharge) { PostFolioCharge(*static_cast<TTransaction*>(ACharge), false); });
    AfterPosting(charge, before);
}

bool TFolioMX::CreateTransaction(int AWareNumber, TCurrency APrice, int APieces, const QString& ATextOverWrite)
{
    TPaymentTransaction& charge = FolioCharge();
    charge.Reset();
    charge.WareNumber = AWareNumber;
    charge.Price = APrice;
    charge.Pieces = APieces;
    charge.WareTextOverwrite =
        ATextOverWrite.isEmpty() && TWareFX::SharedActive().Find(AWareNumber)
            ? TWareFX::SharedActive().ActiveDataset().FieldByName(QStringLiteral("WareName")).toString()
            : ATextOverWrite;
    return PostFolioCharge(charge, true);
}

bool TFolioMX::PostFolioCharge(TTransaction& ACharge, bool ANotify)
{
    TLoginSMX* login = GetLoginSMX();
    TWareFX& wares = TWareFX::SharedActive();
    const bool found = wares.Find(ACharge.WareNumber);
    ACharge.FolioNumber = FolioId();
    if (login->SignedIn()) {
        ACharge.UserIDNumber = login->UserIDNumber();
        ACharge.FK_Department = login->PK_Department();
    }
    ACharge.HotelCustomerNumber = HotelCustomerNumber();
    const bool asSale = ACharge.Payment == ptNotDefined;
    if (asSale && found)
        ACharge.Payment = TPaymentType(wares.ActiveDataset().FieldByName(QStringLiteral("Payment")).toInt());
    const bool newLine = !ACharge.Correction && ACharge.MovedFolioNumber == 0;
    // A ware of a gift certificate type sold as a ware sells a certificate, as
    // one of the issue kind does: the line is owed by the guest as the payment
    // pad's sale is, its pieces out.
    if (asSale && found && newLine
        && (ACharge.Payment == ptGiftCertificateIssue
            || (ACharge.Payment == ptNotDefined
                && wares.ActiveDataset().FieldByName(QStringLiteral("FK_GiftTokenTypeId")).toInt() > 0))) {
        ACharge.Payment = ptGiftCertificateIssue;
        ACharge.Pieces = -ACharge.Pieces;
    }
    const bool certificateSale = ACharge.Payment == ptGiftCertificateIssue && newLine;
    if (FolioAddress) {
        const TFolioMXSettings& settings = Settings();
        if (ACharge.Payment == ptLedger || ACharge.Payment == ptCreditor)
            FolioAddress->DecorateLedger(ACharge.WareTextOverwrite,
                                         settings.ShowCustomerNumberInPayment ? lpiCustomer : lpiNone);
        else if (ACharge.Payment == ptVoucher)
            FolioAddress->DecorateVoucher(ACharge.WareTextOverwrite,
                                          settings.VoucherInPaymentTransaction ? vpiCustomer : vpiNone);
    }
    if (ACharge.Payment == ptReceivedDeposit)
        ACharge.DiffDepositAmount = ACharge.Price * ACharge.Pieces != NextDepositAmount;
    else
        ACharge.DiffDepositAmount = false;
    if (ACharge.Payment == ptTransfer && UseKeycardControl() && PaymentDataFolio().CardSwiped)
        ACharge.ChargedWithCard = true;
    // A gift certificate's line carries the certificate in its note, never the room.
    if ((FFolioType == ftRoom || FFolioType == ftHall) && !IsGiftCertificatePayment(ACharge.Payment))
        ACharge.Note = RoomNumber() > 0 ? QString::number(RoomNumber()) : QString();
    ACharge.PostDiscount = found
                           && wares.ActiveDataset().FieldByName(QStringLiteral("WaregroupPayment")).toInt()
                                  == wgtProvision;
    const TContentMark before = MarkContent();
    // A certificate the till cannot make is refused before anything is posted,
    // with the reason the cashier is shown.
    const QString refusal = certificateSale ? GiftCertificateRefusal(ACharge) : QString();
    if (!refusal.isEmpty()) {
        ACharge.ResultCode = rcfTransactionCreateValidation;
        ACharge.ErrorMsg = refusal;
        PaymentDataFolio().PaymentDataResult = false;
        StatusMethodName = ClassName() + QStringLiteral(".PostFolioCharge");
        Log().Add(letInfo, ClassName() + QStringLiteral(".PostFolioCharge GiftCertificate refused"),
                  QStringLiteral("Folio;WareNumber;Pieces;Price;Reason"),
                  TConstArray{FolioId(), ACharge.WareNumber, ACharge.Pieces, ACharge.Price, refusal}, ppsBasic);
    } else if (BeforeTransaction) {
        BeforeTransaction(&ACharge);
    }
    if (ANotify)
        AfterPosting(ACharge, before);
    // A gift certificate whose certificate failed after the sale stays posted.
    const bool posted = ACharge.ResultCode == rcfNone || ACharge.ResultCode == rcfGlobalGiftCertificate;
    return posted && (ACharge.Payment == ptNotDefined || PaymentDataFolio().PaymentDataResult);
}

TFolioMX::TContentMark TFolioMX::MarkContent()
{
    if (!HasTransaction() || !Transaction().Client().Active())
        return {};
    const TRowSet& rows = Transaction().Client();
    return {&rows, rows.Generation()};
}

void TFolioMX::AfterPosting(TTransaction& ACharge, const TContentMark& ABefore)
{
    TLoginSMX* login = GetLoginSMX();
    const bool posted = ACharge.ResultCode == rcfNone || ACharge.ResultCode == rcfGlobalGiftCertificate;
    const auto shown = [&](TBasicClient& rows) {
        if (ABefore.Rows == &rows && ABefore.Generation == rows.Generation())
            return false;
        return rows.Locate(QStringLiteral("TransactionNumber"), {ACharge.TransNrShowOnBillOnAdd});
    };
    if (posted && ACharge.TransNrShowOnBillOnAdd > 0 && ACharge.FolioNumber == FolioId() && login->SignedIn()
        && HasTransaction() && Transaction().Client().Active() && !shown(Transaction().Client())) {
        if (RoomNumber() > 0)
            ACharge.Note = QString::number(RoomNumber());
        ACharge.PostForDatetime = QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
        if (&ACharge != FFolioCharge.get())
            FolioCharge().Assign(ACharge);
        const bool ware = dynamic_cast<TWareTransaction*>(&ACharge) != nullptr;
        TWareFX* wares = ware ? static_cast<TWareTransaction&>(ACharge).Ware : &TWareFX::SharedActive();
        if (wares && wares->Find(ACharge.WareNumber)) {
            TTransactionFX& content = Transaction();
            if (auto* extended = dynamic_cast<TFolioTransactionFX*>(&content)) {
                TPostedLine line = PostedLineOf(ACharge);
                line.UserID = login->UserName();
                extended->AppendData(0, line, Rows(*wares));
            } else {
                content.AppendData(0, PostedLineOf(ACharge), login->HotelName(), login->UserName(),
                                   ACharge.HotelCustomerNumber, Rows(*wares), ACharge.PostDiscount, 0);
            }
        }
    }
    if (AfterTransaction)
        AfterTransaction(&ACharge);
    if (ACharge.ResultCode != rcfNone) {
        if (StatusMethodName.isEmpty())
            StatusMethodName = ClassName() + QStringLiteral(".AfterTransaction");
        SetStatusCode(ACharge.ResultCode);
    }
}

} // namespace vendrix
