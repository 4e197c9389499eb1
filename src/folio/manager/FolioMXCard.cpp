// The card path of a payment: the card fee worked out before the terminal is
// asked, the charge and close on the card terminal, and the lines a card payment
// posts in this order: the card fee, the tips and the card line. A line that
// fails fails the payment, and the lines after it are not posted. Card amounts
// are currency amounts throughout; a fee is rounded once, to two decimals.

#include "core/Log.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

// The card fee ware's sort number among the fee wares.
constexpr int kCardFeeSort = 6;

// AUnits / ADivisor in currency units, rounded half away from zero to two
// decimals; exact in between, so that the fee is rounded only once.
TCurrency RoundedQuotient(__int128 AUnits, __int128 ADivisor)
{
    const __int128 step = ADivisor * (TCurrency::Scale / 100);
    const bool negative = (AUnits < 0) != (step < 0);
    const __int128 numerator = AUnits < 0 ? -AUnits : AUnits;
    const __int128 denominator = step < 0 ? -step : step;
    const __int128 steps = (numerator * 2 + denominator) / (denominator * 2);
    const auto units = static_cast<std::int64_t>(steps * (TCurrency::Scale / 100));
    return TCurrency::FromUnits(negative ? -units : units);
}

// APercent per cent of APrice.
TCurrency PercentOf(TCurrency APrice, TCurrency APercent)
{
    return RoundedQuotient(static_cast<__int128>(APrice.Units()) * APercent.Units(),
                           static_cast<__int128>(100) * TCurrency::Scale);
}

// The fee held in a refund of APrice (negative) that carried APercent on top.
TCurrency PercentWithin(TCurrency APrice, TCurrency APercent)
{
    return RoundedQuotient(static_cast<__int128>(APrice.Units()) * APercent.Units(),
                           static_cast<__int128>(APercent.Units()) + 100 * TCurrency::Scale);
}

TCurrency Abs(TCurrency AValue)
{
    return AValue < TCurrency() ? -AValue : AValue;
}

} // namespace

bool TFolioMX::LocateCardWare(TCurrency& AFee, int ACardType, int APieces, int APaymentWareNumber, TCurrency APrice)
{
    TLoginSMX* login = GetLoginSMX();
    TWareFX& cards = TWareFX::SharedCreditCard();
    if (!cards.LocateCreditCardExt(ACardType, APaymentWareNumber, login->PK_Department(),
                                   login->HotelCustomerNumber())) {
        Log().Add(letError, QStringLiteral("CalcFeeCC LocateCreditCardExt = False"),
                  QStringLiteral("APaymentWareNumber;APieces;AAmount;CardTypeNo;LoginDepNo"),
                  TConstArray{APaymentWareNumber, APieces, APrice.ToDouble(), ACardType, login->PK_Department()},
                  ppsBasic);
        return false;
    }
    if (APieces < 1) {
        AFee = TCurrency();
        return true;
    }
    const TDataSet& row = cards.ActiveDataset();
    const TCurrency price = TCurrency::VarToCurrencyDef(row.FieldByName(QStringLiteral("Price")), TCurrency());
    AFee = row.FieldByName(QStringLiteral("PriceInPercent")).toBool() ? PercentOf(Abs(APrice), price) : price;
    return true;
}

bool TFolioMX::CalcFeeCC(TResultCodeFolio& AResultCode, TCurrency& AFee, bool APriceInPercent, int ACardType,
                         int APieces, int APaymentWareNumber, TCurrency APrice)
{
    TWareFX feeWare;
    feeWare.OpenFee(kCardFeeSort);
    bool result = true;
    if (feeWare.FieldByName(QStringLiteral("WareNumber")).toInt() < 1) {
        // Without a fee ware no fee can be posted: a fee the card ware asks for
        // is reported missing.
        if (ACardType >= 0) {
            TCurrency fee;
            result = LocateCardWare(fee, ACardType, APieces, APaymentWareNumber, APrice);
            if (result && fee > TCurrency())
                AResultCode = rcfPaymentCCFeeMissing;
        }
        AFee = TCurrency();
    } else if (ACardType >= 0) {
        result = LocateCardWare(AFee, ACardType, APieces, APaymentWareNumber, APrice);
        if (!result)
            AResultCode = rcfPaymentCCFeeMissing;
    } else if (APriceInPercent) {
        AFee = APrice < TCurrency() ? PercentWithin(APrice, AFee) : PercentOf(APrice, AFee);
    }
    AFee = Abs(AFee).Round(2);
    return result;
}

bool TFolioMX::ChargeCardFee(bool ACharge)
{
    TPaymentData& entry = PaymentDataFolio();
    TCreditCardVO& vo = CreditCardVO;
    TWareFX feeWare;
    feeWare.OpenFee(kCardFeeSort);
    QString text = feeWare.FieldByName(QStringLiteral("WareName")).toString();
    if (ACharge) {
        text += QStringLiteral(" (") + vo.CardInfo.CardTypeText.Text().trimmed() + QLatin1Char(')');
    } else if (vo.Price < TCurrency()) {
        vo.FeeP = -Abs(vo.FeeP);
        vo.FeeCC = -Abs(vo.FeeCC);
    }
    TPaymentTransaction& charge = FolioCharge();
    charge.Reset();
    charge.WareNumber = feeWare.FieldByName(QStringLiteral("WareNumber")).toInt();
    charge.WareTextOverwrite = text;
    charge.Price = vo.FeeP + vo.FeeCC;
    charge.Pieces = std::abs(entry.Pieces());
    charge.DepositFollowupNumber = entry.DepositFollowupNumber;
    charge.CountryNumber = entry.Ware.CountryNumber;
    const bool posted = charge.WareNumber > 0 && PostFolioCharge(charge, true);
    if (posted) {
        ++entry.TransCount;
        return true;
    }
    vo.Result = false;
    Log().Add(letError, ClassName() + QStringLiteral(".ChargePayment.ChargeFee"), QStringLiteral("Result;FolioId"),
              TConstArray{false, FolioId()}, ppsBasic);
    return false;
}

bool TFolioMX::ChargeCardPayment()
{
    TPaymentData& entry = PaymentDataFolio();
    // A plain payment leaves no card of an earlier payment behind for its line.
    CreditCardVO.Clear();
    if (!entry.VerifiedCreditCard(bool(OnCreditCardCharge)))
        return false;
    TLoginSMX* login = GetLoginSMX();
    const int loginHotel = login->HotelCustomerNumber();
    TPaymentTransaction& request = FolioCharge();
    TCreditCardVO& vo = CreditCardVO;
    vo.Clear();
    vo.Result = true;
    vo.ReferenceNumber = entry.ReferenceNumber;
    vo.GuestNumber = entry.GuestNumber;
    vo.FolioNumber = FolioId();
    vo.Price = entry.Price() * entry.Pieces();
    vo.WareText = entry.Text.isEmpty() ? entry.Ware.Text : entry.Text;
    // Whether this payment goes to the terminal; a fee that cannot be worked out
    // makes it a plain payment, this payment only.
    bool charge = bool(OnCreditCardCharge);
    const bool feeFromPayment = THotelSetupTX::SettingBool(hsAddFeeFromPaymentCC2, loginHotel) && OnCreditCardClose;
    TWareFX& cards = TWareFX::SharedCreditCard();
    if (feeFromPayment) {
        const bool cardWare = cards.Find(entry.Ware.WareNumber);
        const int cardType = charge && cardWare ? cards.ActiveDataset().FieldByName(QStringLiteral("Number")).toInt()
                                                : 99;
        TResultCodeFolio code = request.ResultCode;
        TCurrency fee = entry.Fee;
        if (!cardWare
            || !CalcFeeCC(code, fee, entry.Ware.PriceInPercent, cardType, entry.Pieces(), entry.Ware.WareNumber,
                          vo.Price)) {
            charge = false;
            vo.Result = false;
            Log().Add(letError,
                      ClassName() + QStringLiteral(".ChargePayment Payment not found or CalcFee result = false"),
                      QStringLiteral("CCVOResult;ResultCode;FolioId;WareId;WarePaymentType;FeeP;Price;CciActive"),
                      TConstArray{vo.Result, int(code), FolioId(), entry.Ware.WareNumber, int(entry.Ware.PaymentType),
                                  fee.ToDouble(), vo.Price.ToDouble(), bool(OnCreditCardCharge)},
                      ppsBasic);
        }
        request.ResultCode = code;
        vo.FeeP = fee;
    }
    if (vo.Result && charge && entry.PaymentType == ptCreditCard) {
        OnCreditCardCharge(this);
        entry.Text = vo.WareText;
        // A card the terminal declined is told on the folio: the cashier sees
        // nothing else of it, and the sale waits for another payment.
        if (!vo.Result)
            entry.ShowStatusPaymentData = true;
    }
    if (!vo.Result) {
        // A declined or refused card posts nothing; the request says why.
        if (request.ResultCode == rcfNone)
            request.ResultCode = rcfPaymentChargeCardFailed;
        entry.PaymentDataResult = false;
        return true;
    }
    if (vo.GTN == 0)
        vo.FeeP = entry.Fee.Round(2);
    if (!(vo.FeeP > TCurrency()) && !charge)
        return false;
    const int kind = TCreditCardVO::CardKindConvert(vo.CardInfo.CardTypeNo.Text());
    int cardWareNumber = entry.Ware.WareNumber;
    QString cardWareName;
    bool located = false;
    if (vo.GTN > 0 && cards.LocateCreditCardExt(kind, entry.Ware.WareNumber, login->PK_Department(), loginHotel)) {
        located = true;
    } else {
        TResultCodeFolio code = request.ResultCode;
        located = CalcFeeCC(code, vo.FeeP, entry.Ware.PriceInPercent, charge ? kind : -1, entry.Pieces(),
                            entry.Ware.WareNumber, vo.Price);
        request.ResultCode = code;
    }
    if (!located) {
        vo.Result = false;
        if (request.ResultCode == rcfNone)
            request.ResultCode = rcfPaymentCCIDeactivated;
        entry.PaymentDataResult = false;
        return true;
    }
    if (charge || vo.GTN > 0) {
        const TDataSet& row = cards.ActiveDataset();
        if (row.Active() && !row.IsEmpty()) {
            cardWareNumber = row.FieldByName(QStringLiteral("WareNumber")).toInt();
            cardWareName = row.FieldByName(QStringLiteral("WareName")).toString();
        }
    }
    if (OnCreditCardClose) {
        OnCreditCardClose(this);
        if (vo.Result)
            entry.QualifyPriceAndPieces(Abs(vo.Price), TCurrency::FromInt(entry.Pieces()));
        else if (request.ResultCode == rcfNone)
            request.ResultCode = rcfPaymentCheckoutCardFailed;
    } else {
        entry.QualifyPriceAndPieces(vo.Price + (vo.FeeCC + vo.FeeP) * entry.Pieces(),
                                    TCurrency::FromInt(entry.Pieces()));
    }
    if (vo.GTN > 0 && !cardWareName.isEmpty() && cardWareName != entry.Text && !entry.Text.contains(cardWareName))
        entry.Text = cardWareName + QStringLiteral(" (") + entry.Text + QLatin1Char(')');
    const bool noFee = vo.FeeP == TCurrency() && vo.FeeCC == TCurrency();
    if (!vo.Result || !(noFee || ChargeCardFee(charge))) {
        entry.PaymentDataResult = false;
        if (request.ResultCode == rcfNone)
            request.ResultCode = rcfPaymentChargeCardFailed;
        return true;
    }
    if (!charge)
        return false;
    if (vo.Tips != TCurrency()) {
        const TPaymentData saved = entry;
        entry.Ware = CardTipsWare;
        entry.Text = CardTipsWare.Text;
        entry.PaymentType = ptTips;
        entry.Fee = TCurrency();
        entry.QualifyPriceAndPieces(Abs(vo.Tips), TCurrency::FromInt(vo.Tips > TCurrency() ? -1 : 1));
        if (vo.Tips > TCurrency())
            Log().Add(letInfo, ClassName() + QStringLiteral(".ChargePayment.CreateCCIPayment"),
                      QStringLiteral("TipsWareNo = %1").arg(CardTipsWare.WareNumber));
        const bool tipsPosted = CardTipsWare.WareNumber > 0 && PostPaymentData();
        const int count = entry.TransCount;
        entry = saved;
        entry.TransCount = count;
        if (!tipsPosted) {
            vo.Result = false;
            entry.PaymentDataResult = false;
            if (request.ResultCode == rcfNone)
                request.ResultCode = rcfPaymentChargeCardFailed;
            return true;
        }
    }
    const TCurrency amount = feeFromPayment && vo.GTN > 0 ? entry.Price() + vo.FeeP : entry.Price();
    request.Reset();
    request.WareNumber = cardWareNumber;
    request.PostForDatetime = QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
    if (vo.GTN > 0)
        request.GlobalTransactionNumber = vo.GTN;
    request.WareTextOverwrite = entry.Text;
    request.Pieces = entry.Pieces();
    request.Price = amount;
    request.Payment = ptCreditCard;
    request.PaymentDataCopy() = entry;
    vo.Result = PostFolioCharge(request, true);
    if (vo.Result)
        ++entry.TransCount;
    entry.PaymentDataResult = vo.Result;
    return true;
}

} // namespace vendrix
