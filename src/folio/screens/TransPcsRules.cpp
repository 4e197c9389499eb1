/*
 * Holds the state and rules of the entry pad: which field is being typed, the limits on amount and
 * pieces, and the target of a transfer. SetupForWare or Initialize sets the limits and the first
 * field, then ShowForm runs the pad until the entry is valid or escaped. Keys change a text
 * buffer, and RunFilter corrects that buffer and copies it into the value of the current field.
 * Enter checks the range and the credit, then CompletionCheck resolves the room and asks the pad
 * to close. The window is reached through the callbacks OnChange and OnClose, and data through the
 * look-ups object.
 */
#include "folio/screens/TransPcsRules.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/TransPcsLookupsFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/SwipeCardManager.h"
#include "wares/WareRecord.h"

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vendrix {

namespace {

const TCurrency kMaxAmount = TCurrency::FromInt(99999999);
const TCurrency kMinAmount = TCurrency::FromUnits(100); // 0.01

TCurrency Round2(TCurrency AValue)
{
    return AValue.Round(2);
}

// Goes through TCurrency so that pieces are rounded by the same rule as amounts.
double Round2(double AValue)
{
    return TCurrency::FromDouble(AValue).Round(2).ToDouble();
}

void Inform(QObject* ASender, const QString& AText)
{
    TDialog::MessageDLGCenter(ASender, AText, mtInformation, TMsgDlgButtons{mbOK});
}

} // namespace

QString TTransferTarget::GuestName() const
{
    return FirstName.trimmed().isEmpty() ? LastName.trimmed()
                                         : FirstName.trimmed() + QLatin1Char(' ') + LastName.trimmed();
}

TTransPcsSettings TTransPcsSettings::Load()
{
    TTransPcsSettings s;
    // All the hotel settings are read for hotel 0, whatever hotel the user is signed in to.
    const int hotel = 0;
    s.UsePLUnumbers = THotelSetupTX::SettingBool(hsUsePLUnumbers, hotel);
    s.UsealphaNumericInPluNumber = THotelSetupTX::SettingBool(hsUsealphaNumericInPluNumber, hotel);
    s.FiscalPrinterSweden = THotelSetupTX::SettingBool(hsFiscalPrinterSweden, hotel);
    s.ProjectSystemAdvancedEnabled = THotelSetupTX::SettingBool(hsProjectSystemAdvancedEnabled, hotel);
    s.EnableKeycardControl = THotelSetupTX::SettingBool(hsEnableKeycardControl, hotel);
    s.RoomSearchByKeyCardOnly = THotelSetupTX::SettingBool(hsRoomSearchByKeyCardOnly, hotel);
    s.OwnerFolioUpdateEnabled = THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, hotel);
    s.BookkeepingPerHotel = THotelSetupTX::SettingBool(hsBookkeepingPerHotel, hotel);
    s.CheckCreditAtTransfer = THotelSetupTX::SettingBool(hsCheckCreditAtTransfer, hotel);
    s.CreditMaxType = THotelSetupTX::SettingInt(hsCreditMaxType, hotel);
    s.NumberOfDecimalsInPrices = TFolioMX::Settings().NumberOfDecimalsInPrices;
    return s;
}

TTransPcsRules::TTransPcsRules(std::shared_ptr<ITransPcsLookups> ALookups, TTransPcsSettings ASettings,
                               QChar ADecimalSeparator)
    : FLookups(ALookups ? std::move(ALookups) : std::make_shared<TTransPcsLookupsFX>()), FSettings(ASettings),
      FSep(ADecimalSeparator.isNull() ? QLocale().decimalPoint().at(0) : ADecimalSeparator), FMinAmount(kMinAmount),
      FMaxAmount(kMaxAmount)
{
    // Both setters also fill the last valid texts, which RunFilter falls back on when it refuses a
    // key.
    SetAmount(TCurrency());
    SetPieces(1);
    FEnterType = etAmount;
}

TTransPcsRules::~TTransPcsRules() = default;

// --- texts and numbers

TCurrency TTransPcsRules::ParseAmount(const QString& AText) const
{
    return TCurrency::FromDouble(ParseNumber(AText));
}

double TTransPcsRules::ParseNumber(const QString& AText) const
{
    // Text that is not a number gives 0, so a lone "-" or an empty buffer counts as zero. With a
    // comma as separator, "1,5" becomes 1.5.
    QString text = AText;
    text.replace(FSep, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? value : 0;
}

QString TTransPcsRules::FloatToStr(double AValue) const
{
    // Fifteen significant digits drop trailing zeros, so 262.50 becomes "262.5". Very small or
    // large values would come out with an exponent, which the pad cannot edit, so they are written
    // with four decimals instead: 0.00001 becomes "0.0000".
    QString text = QString::number(AValue, 'g', 15);
    if (text.contains(QLatin1Char('e')))
        text = QString::number(AValue, 'f', 4);
    text.replace(QLatin1Char('.'), FSep);
    return text;
}

QString TTransPcsRules::AmountToStr(TCurrency AValue) const
{
    return QString::number(AValue.Round(2).ToDouble(), 'f', 2).replace(QLatin1Char('.'), FSep);
}

void TTransPcsRules::Changed()
{
    if (OnChange)
        OnChange();
}

bool TTransPcsRules::SignedIn() const
{
    return GetLoginSMX() && GetLoginSMX()->SignedIn();
}

int TTransPcsRules::LoginHotel() const
{
    // Hotel 0 stands for nobody signed in; the room queries take it as no restriction to a hotel.
    return SignedIn() ? GetLoginSMX()->HotelNumber() : 0;
}

// --- set-up

TTransPcsRules::TWareType TTransPcsRules::WareType_(TWareTypeWare AWareType, TWareGroupType AWaregroupPayment)
{
    // The ware's own type decides first, and the payment kind of its group counts only for an
    // ordinary ware. The vendrix:: prefix is needed because the class has its own wtWare and
    // wtTransfer, which would hide the ones meant here.
    if (AWareType != vendrix::wtWare) {
        if (AWareType == wtOwner)
            return wtProvision;
        if (AWareType == vendrix::wtTransfer)
            return wtTransfer;
        return wtWare;
    }
    switch (AWaregroupPayment) {
    case wgtpayment:
        return wtTransfer;
    case wgtFee:
        return wtFee;
    case wgtProvision:
        return wtProvision;
    default:
        return wtWare;
    }
}

QString TTransPcsRules::WareTypeCaption(TWareType AValue)
{
    switch (AValue) {
    case wtWare:
        return tr(" Ware ");
    case wtPayment:
        return tr(" Payment ");
    case wtFee:
        return tr(" Fee ");
    case wtProvision:
        return tr(" Provision ");
    case wtDiscount:
        return tr(" Discount ");
    case wtTransfer:
        return tr(" Transfer ");
    default:
        return QString();
    }
}

void TTransPcsRules::SetWareType(TWareType AValue)
{
    FWareType = AValue;
}

// Sets captions, limits and starting values from the mode set. The limits come before the values,
// and the block near the end overrides part of them for plain sales, payments and transfers.
void TTransPcsRules::SetupForWare(TFunctionModeSet AFunctionModeSet, int AFolioNumber, TWareType AWareType,
                                  const TWareRecord& AWare, TEnterType AEnterType)
{
    const TFunctionModeSet& s = AFunctionModeSet;
    const bool search = s.Contains(fmWareSearch);
    const bool deleteOrMove = s.Contains(fmDelete) || s.Contains(fmMove);
    const bool serviceOrDiscount = s.Contains(fmService) || s.Contains(fmDiscount);
    TCurrency price = AWare.Price;
    const double pcs = AWare.Pcs;
    const QString folioCaption = tr(" Folio No : %1").arg(AFolioNumber);

    ShowRoomNumber = false;
    ShowSearch = search;
    ShowPLUNumber = search && FSettings.UsePLUnumbers;
    if (deleteOrMove)
        Caption = tr(" Reduction");
    else if (AFolioNumber > 0)
        Caption = folioCaption;
    // A negative price outside the search becomes the lower limit itself, so a line of -50 may go
    // down to -50. Otherwise the minimum is 0.01.
    SetMinAmount(price < TCurrency() && !search ? price : kMinAmount);
    // A reduction accepts zero only when the line itself costs zero.
    if (deleteOrMove)
        FAcceptZeroPrice = price == TCurrency();
    else
        FAcceptZeroPrice = serviceOrDiscount;
    // Without this, an accepted zero price would still fail the 0.01 minimum in EntryValid.
    if (FMinAmount == kMinAmount && FAcceptZeroPrice)
        FMinAmount = TCurrency();
    // Search, service and discount are free up to the general maximum. A reduction, or a transfer
    // of a transfer ware, is capped at the price: a line of 80 can be reduced by at most 80. In
    // the remaining modes the maximum stays as it was.
    if (search || serviceOrDiscount)
        SetMaxAmount(kMaxAmount);
    else if ((!s.Contains(fmPayment) && !s.Contains(fmWare) && !s.Contains(fmTransfer))
             || (s.Contains(fmTransfer) && AWare.WareType == vendrix::wtTransfer))
        SetMaxAmount(price);
    // With the maximum set below, a line of 3 pieces allows 1 to 3, and a line of -3 allows
    // exactly -3.
    if (search)
        FMinPieces = -1000000;
    else if (serviceOrDiscount)
        FMinPieces = -1;
    else
        FMinPieces = pcs < 0 ? pcs : 1;
    if (search) {
        FMaxPieces = 1000000;
    } else if (serviceOrDiscount) {
        FMaxPieces = 1;
        // For a discount or service the amount field is headed as a percentage.
        if (AEnterType == etAmount)
            AmountHeader = QStringLiteral(" %1").arg(tr("Percent"));
    } else {
        FMaxPieces = pcs;
    }
    SetWareText(search ? QString() : AWare.Text);
    if (search)
        SetAmount(TCurrency());
    else if (s.Contains(fmService))
        SetAmount(price);
    if (search)
        SetPieces(1);
    else if (s.Contains(fmDiscount))
        SetPieces(pcs);
    // Must come before SetEnterType, which reads the ware type to decide whether digits are
    // allowed.
    SetWareType(AWareType);
    if (s.Contains(fmService))
        SetEnterType(AEnterType);
    if (ShowPLUNumber)
        SetEnterType(etPLUNumber);

    // Reached by modes other than reduction, search and service. Initialize replaces the piece
    // limits, the minimum amount and the zero-price rule set above, so limits that depend on the
    // payment type have to follow it.
    if (!deleteOrMove && !search && !s.Contains(fmService)) {
        Caption = folioCaption;
        ShowRoomNumber = AWareType == wtTransfer || AWare.PaymentType == ptTransfer;
        SetWareType(AWareType);
        // Set before Initialize, which reads the payment type when it picks the first field.
        FPaymentType = AWare.PaymentType;
        Initialize(ShowRoomNumber, false, false, AWare.AllowZeroPrice, AWare.Text, price);
        // A currency is entered in pieces of 100: a price of 750 gives 7.5 pieces, and a price of
        // zero is taken as 100, which gives 1. This is why decimals are kept on pieces here; Enter
        // would otherwise cut 7.5 to 7.
        if (FPaymentType == ptCurrency) {
            if (price == TCurrency())
                price = TCurrency::FromInt(100);
            FMinPieces = -100;
            FMaxPieces = 100;
            FUseDecimalsonPieces = true;
            SetPieces(price.ToDouble() / 100);
        } else if (FPaymentType != ptNotDefined) {
            // A received deposit is held at exactly 1 piece. Expenses start at -1 and may be
            // switched between -1 and 1.
            FMinPieces = FPaymentType == ptReceivedDeposit ? 1 : -1;
            FMaxPieces = FPaymentType == ptGiftCertificateIssue ? -1 : 1;
            SetPieces(FPaymentType == ptExpenses ? -1 : 1);
        }
    }
    Changed();
}

// Several SetEnterType calls may follow each other here and the last one wins: the room field
// comes before pieces, and pieces before the amount.
void TTransPcsRules::Initialize(bool AShowRoomNumber, bool AShowSearch, bool AShowPLUNumber, bool AAllowZeroPrice,
                                const QString& AWareText, TCurrency AAmount)
{
    ShowRoomNumber = AShowRoomNumber;
    ShowSearch = AShowSearch;
    ShowPLUNumber = AShowPLUNumber;
    SetMinAmount(AAllowZeroPrice ? TCurrency() : kMinAmount);
    FAcceptZeroPrice = AAllowZeroPrice;
    FMinPieces = -1000000;
    FMaxPieces = 1000000;
    SetWareText(AWareText);
    // The sign is moved from the amount to the pieces: -50 becomes an amount of 50 with -1 piece,
    // so the product is unchanged.
    SetAmount(AAmount < TCurrency() ? -AAmount : AAmount);
    if (AAmount >= TCurrency()) {
        SetPieces(1);
        SetEnterType(AAmount == TCurrency() || FPaymentType == ptCurrency ? etAmount : etPieces);
    } else {
        // A refund line.
        SetPieces(-1);
        SetEnterType(etAmount);
    }
    if (AAllowZeroPrice)
        SetEnterType(etPieces);
    if (ShowRoomNumber)
        SetEnterType(etRoom);
}

// --- setters

void TTransPcsRules::SetAmount(TCurrency AValue)
{
    // Sets the shown and the stored value together without running the filter, so the limits are
    // not applied here. The sign flag follows the value, which decides whether RunFilter later
    // strips or adds a minus.
    FAmountDisplay = AValue;
    FAmount = AValue;
    FLastValidAmountText = FloatToStr(AValue.ToDouble());
    FPositivAmount = AValue >= TCurrency();
    // A transfer ware moves the whole amount.
    if (FEnterType == etRoom && FLookups->DepartmentHasTransferWare()) {
        // With both limits equal, EntryValid refuses any other amount. This happens only while the
        // room field is current, so the field must be chosen before the amount for the lock to
        // apply.
        FMinAmount = Round2(AValue);
        FMaxAmount = Round2(AValue);
    }
}

void TTransPcsRules::SetPieces(double AValue)
{
    FPiecesDisplay = AValue;
    FPieces = AValue;
    FLastValidPiecesText = FloatToStr(AValue);
    FPositivPieces = AValue > 0;
    // The same lock for pieces, here decided by the ware type of the entry and not by the
    // department's wares.
    if (FEnterType == etRoom && FWareType == wtTransfer) {
        FMinPieces = AValue;
        FMaxPieces = AValue;
    }
}

void TTransPcsRules::SetPLUNumber(const QString& AValue)
{
    FPLUNumber = AValue;
}

void TTransPcsRules::SetSearchText(const QString& AValue)
{
    FSearchText = AValue;
    // A name search and a typed room exclude each other, so the room is dropped. Without a room
    // field the text searches for a ware, and the PLU and ware text of the previous one are
    // dropped.
    if (ShowRoomNumber) {
        FRoomText.clear();
        FBuffer = AValue;
    } else {
        FPLUNumber.clear();
        FWareText.clear();
    }
}

void TTransPcsRules::SetRoomText(const QString& AValue)
{
    // Stored directly, without RunFilter and without looking the room up; that happens on Enter.
    FRoomText = AValue;
    FBuffer = AValue;
    FSearchText.clear();
}

// Copies a found ware into the entry. The PLU number is not touched, so SearchWare sets it itself.
// The zero-price rule changes with the ware, but the minimum amount does not.
void TTransPcsRules::ApplyWare(const TTransPcsWare& AWare)
{
    SetWareText(AWare.WareName);
    SetAmount(AWare.Price);
    WareGroupNumber = AWare.WareGroupNumber;
    WareNumber = AWare.WareNumber;
    WareSortNumber = AWare.WareSortNumber;
    FAcceptZeroPrice = AWare.AllowZeroPrice;
    WareDiscountValue = AWare.DiscountValue;
    WareGroupSortNumber = AWare.WareGroupSortNumber;
    WareGroupPayment = AWare.WareGroupPayment;
}

// Finishes the field being left before switching to the new one. FBuffer is not reloaded here.
void TTransPcsRules::SetEnterType(TEnterType AValue)
{
    const TEnterType old = FEnterType;
    // Leaving a filled PLU field loads its ware. An unknown PLU only shows the message: the switch
    // goes on and the earlier ware data stay. This also runs when the PLU field is chosen again
    // while it is current.
    if (old == etPLUNumber && !FPLUNumber.isEmpty()) {
        if (const auto ware = FLookups->FindPlu(FPLUNumber))
            ApplyWare(*ware);
        else
            Inform(SenderForm, tr("No ware was found"));
    }
    // A ware text left blank is the one the entry started with.
    if (old == etWareText && AValue != etWareText && FWareText.trimmed().isEmpty())
        FWareText = FWareTextOrig;
    if (old == etPieces)
        FPieces = FPiecesDisplay;
    FEnterType = AValue;
    // The number of pieces of a payment or transfer cannot be typed, and Back and Clear are
    // blocked by the same flag.
    FDigitsEnabled = !(AValue == etPieces && (FWareType == wtPayment || FWareType == wtTransfer));
    switch (AValue) {
    case etPLUNumber:
    case etAmount:
        FSignEnabled = false;
        break;
    case etPieces:
        FSignEnabled = FPaymentType != ptReceivedDeposit;
        break;
    default:
        break;
    }
    Changed();
}

// --- the typing filter

void TTransPcsRules::SetBuffer(const QString& AText)
{
    FBuffer = AText;
    RunFilter();
}

// Turns the raw buffer into an acceptable text in order: one separator, the right sign, the
// limits, then the value of the current field. Each accepted text becomes the fallback for the
// next refused key.
void TTransPcsRules::RunFilter()
{
    if (FInFilter)
        return;
    FInFilter = true;
    QString t = FBuffer;
    // One separator only.
    if (const int first = t.indexOf(FSep); first >= 0) {
        // Keeps the first separator and removes later ones, so "1.2.3" becomes "1.23".
        const QString tail = t.mid(first + 1).remove(FSep);
        t = t.left(first + 1) + tail;
    }
    const double v = ParseNumber(t);
    const bool amount = FEnterType == etAmount;
    const bool pieces = FEnterType == etPieces;
    if (!t.isEmpty() || FEnterType == etPLUNumber || FEnterType == etRoom) {
        // The sign flags decide the sign, not the typed text. When the flag says negative, a typed
        // "5" becomes "-5", but a zero gets no minus so that it can still be typed over.
        if ((amount && FPositivAmount) || (pieces && FPositivPieces)) {
            if (t.startsWith(QLatin1Char('-')))
                t.remove(0, 1);
        } else if ((amount || pieces) && !t.startsWith(QLatin1Char('-')) && v != 0) {
            t.prepend(QLatin1Char('-'));
        }
        const double signedV = ParseNumber(t);
        if (amount) {
            const TCurrency value = TCurrency::FromDouble(signedV);
            // Too large a value undoes the last key: with a maximum of 100, adding a 5 to "100"
            // gives "1005" and the text returns to "100".
            if (value > Round2(FMaxAmount)) {
                t = FLastValidAmountText;
            } else if (value < FMinAmount) {
                // Refuses a bare 0 under a minimum of 0.01 but lets "0" and the
                // separator through, so that 0.5 can be typed.
                const QString minText = FloatToStr(Round2(FMinAmount).ToDouble());
                const auto upToSep = [this](const QString& AText) {
                    const int at = AText.indexOf(FSep);
                    return at < 0 ? AText : AText.left(at + 1);
                };
                // The texts are compared up to and including the separator. With a minimum of 0.01
                // that is "0." for the minimum: "0" sorts before it and is refused, while "0." and
                // "0.0" compare equal and stay, so typing can go on to "0.05".
                if (QString::compare(upToSep(minText), upToSep(t), Qt::CaseSensitive) > 0)
                    t = FLastValidAmountText;
            }
        } else if (pieces && (signedV < FMinPieces || signedV > FMaxPieces)) {
            t = FLastValidPiecesText;
        }
    }
    // An emptied amount or pieces field shows "0" and skips the limits above, so a zero below the
    // minimum can stand here until EntryValid refuses it. PLU and room may be empty.
    if (t.isEmpty() && FEnterType != etPLUNumber && FEnterType != etRoom)
        t = QStringLiteral("0");
    switch (FEnterType) {
    case etAmount:
        FAmountDisplay = ParseAmount(t);
        FLastValidAmountText = t;
        break;
    case etPieces:
        FPiecesDisplay = ParseNumber(t);
        FLastValidPiecesText = t;
        break;
    case etPLUNumber:
        FPLUNumber = t;
        break;
    case etRoom:
        FRoomText = t;
        // Typing a room drops a name search, the counterpart of SetSearchText.
        FSearchText.clear();
        break;
    default:
        break;
    }
    FBuffer = t;
    FInFilter = false;
    Changed();
}

// --- keys

void TTransPcsRules::Digit(int ADigit)
{
    if (!FDigitsEnabled)
        return;
    // Once the separator is typed, digits beyond the allowed decimals are ignored: with two
    // decimals, a third digit after "1.23" does nothing.
    if (FEnterType == etAmount && FSeparatorTyped) {
        if (FDecimalsTyped >= FAmountDecimals)
            return;
        ++FDecimalsTyped;
    }
    bool* first = nullptr;
    switch (FEnterType) {
    case etAmount:
        first = &FFirstEnterAmount;
        break;
    case etPieces:
        first = &FFirstEnterPieces;
        break;
    case etPLUNumber:
        first = &FFirstEnterPLU;
        break;
    case etRoom:
        first = &FFirstEnterRoom;
        break;
    default:
        break;
    }
    // The first digit in a field replaces the proposed value instead of extending it: 5 typed on a
    // proposed 262.25 gives "5". Each field has its own flag, so this happens once per field and
    // entry.
    if (first && *first) {
        FBuffer.clear();
        *first = false;
    }
    const QString digit = QString::number(ADigit);
    // The filter has no case for the ware text, so the digit is added here.
    if (FEnterType == etWareText)
        FWareText += digit;
    SetBuffer(FBuffer + digit);
}

void TTransPcsRules::DoubleZero()
{
    if (!FDigitsEnabled)
        return;
    if (FEnterType == etAmount && FSeparatorTyped) {
        if (FDecimalsTyped >= FAmountDecimals)
            return;
        // Both zeros count as decimals, so that later digits meet the same limit as in Digit.
        FDecimalsTyped += 2;
    }
    if (FEnterType == etWareText)
        FWareText += QStringLiteral("00");
    SetBuffer(FBuffer + QStringLiteral("00"));
}

void TTransPcsRules::Separator()
{
    if (FEnterType != etAmount || FSeparatorTyped)
        return;
    FSeparatorTyped = true;
    // The separator continues the proposed value: with 12 proposed, the separator and then 5 give
    // "12.5". If the flag stayed set, the 5 would wipe the text.
    FFirstEnterAmount = false;
    SetBuffer(FBuffer + FSep);
}

void TTransPcsRules::Back()
{
    if (FEnterType == etWareText || !FDigitsEnabled)
        return;
    QString t = FBuffer;
    // Keeps the count of decimals in step with the text, or later digits would be refused too
    // early.
    if (t.contains(FSep) && FDecimalsTyped > 0)
        --FDecimalsTyped;
    // The separator goes together with the digit before it: "12.5" becomes "12." and the next Back
    // gives "1". A new separator can then be typed.
    while (t.endsWith(FSep)) {
        t.chop(1);
        FSeparatorTyped = false;
    }
    t.chop(1);
    SetBuffer(t);
}

void TTransPcsRules::Clear()
{
    if (FEnterType == etWareText || !FDigitsEnabled)
        return;
    // The decimal state is reset with the text, otherwise the next amount could not get a
    // separator.
    FSeparatorTyped = false;
    FDecimalsTyped = 0;
    SetBuffer(QString());
}

void TTransPcsRules::Sign()
{
    if (FEnterType == etWareText)
        return;
    if (FEnterType == etPieces) {
        const double p = FPiecesDisplay;
        // The switch is refused when the opposite value is outside the limits, and for zero, which
        // has no sign.
        if (-p >= FMinPieces && -p <= FMaxPieces && p != 0) {
            FPositivPieces = !FPositivPieces;
            // Passes the old value on purpose: the flag has just been turned, so the filter puts
            // the sign right. For 3 pieces, "3" goes in and "-3" comes out.
            SetBuffer(FloatToStr(p));
        }
        return;
    }
    const TCurrency a = Round2(FAmountDisplay);
    const TCurrency minus = TCurrency() - a;
    if (minus >= FMinAmount && minus <= FMaxAmount && !(a == TCurrency())) {
        FPositivAmount = !FPositivAmount;
        SetBuffer(AmountToStr(a));
    }
}

void TTransPcsRules::Plus()
{
    // Unlike Sign, this always ends positive: -3 becomes 3, and 3 stays 3. The limit is checked on
    // the value without its sign.
    if (FEnterType == etPieces) {
        if (std::fabs(FPiecesDisplay) <= FMaxPieces) {
            FPositivPieces = true;
            SetBuffer(FloatToStr(FPiecesDisplay));
        }
    } else if (FEnterType == etAmount) {
        if (const TCurrency a = Round2(FAmountDisplay); (a < TCurrency() ? -a : a) <= FMaxAmount) {
            FPositivAmount = true;
            SetBuffer(AmountToStr(FAmountDisplay));
        }
    }
}

// Returns whether the pad used the key; false leaves it to the caller. The tests are in order of
// priority, so a key taken by an earlier one never reaches the later ones.
bool TTransPcsRules::Key(int AKey)
{
    // A read-only room field takes no keys at all here, not even Enter and Escape.
    if (FEnterType == etRoom && RoomReadOnly())
        return false;
    switch (AKey) {
    case kEnter:
        Enter();
        return true;
    case kEscape:
        Cancel();
        return true;
    // Going up, the fields are amount, pieces, PLU, ware text, search, room; PLU, search and room
    // are skipped when not shown. At either end the field stays, but the key still counts as used.
    case kUp:
    case kDown: {
        const bool up = AKey == kUp;
        std::optional<TEnterType> to;
        switch (FEnterType) {
        case etAmount:
            if (up)
                to = etPieces;
            break;
        case etPieces:
            to = up ? (ShowPLUNumber ? etPLUNumber : etWareText) : etAmount;
            break;
        case etPLUNumber:
            to = up ? etWareText : etPieces;
            break;
        case etWareText:
            if (up) {
                if (ShowSearch)
                    to = etSearch;
                else if (ShowRoomNumber)
                    to = etRoom;
            } else {
                to = ShowPLUNumber ? etPLUNumber : etPieces;
            }
            break;
        case etSearch:
            if (!up)
                to = etWareText;
            else if (ShowRoomNumber)
                to = etRoom;
            break;
        case etRoom:
            if (!up)
                to = ShowSearch ? etSearch : etWareText;
            break;
        default:
            break;
        }
        if (to)
            SetEnterType(*to);
        return true;
    }
    default:
        break;
    }
    // Characters of the ware text are left to the caller; only Enter, Escape and the arrows are
    // handled for it.
    if (FEnterType == etWareText)
        return false;
    // Stands before the sign keys so that a minus becomes part of an alphanumeric PLU. Digits are
    // not matched here and go on to Digit.
    if (FEnterType == etPLUNumber && FSettings.UsealphaNumericInPluNumber) {
        QString typed;
        if ((AKey >= 'A' && AKey <= 'Z') || AKey == 192 || AKey == 221 || AKey == 222)
            typed = QChar(AKey);
        else if (AKey == kMinus || AKey == 189)
            typed = QStringLiteral("-");
        if (!typed.isEmpty()) {
            FFirstEnterPLU = false;
            SetBuffer(FBuffer + typed);
            return true;
        }
    }
    if (AKey == kSign11) {
        Sign();
        return true;
    }
    if (AKey == kBack) {
        Back();
        return true;
    }
    if (AKey == kClear) {
        Clear();
        return true;
    }
    if (AKey >= kNumPad0 && AKey <= kNumPad0 + 9) {
        Digit(AKey - kNumPad0);
        return true;
    }
    if (AKey >= 48 && AKey <= 57) {
        Digit(AKey - 48);
        return true;
    }
    if (AKey == kDecimal || AKey == kComma || AKey == kPeriod || AKey == kSeparatorPad) {
        Separator();
        return true;
    }
    // Minus turns the sign over, so pressing it twice restores the value, while plus always makes
    // it positive.
    if ((FEnterType == etAmount || FEnterType == etPieces) && (AKey == kPlus || AKey == kMinus)) {
        if (AKey == kPlus)
            Plus();
        else
            Sign();
        return true;
    }
    return false;
}

void TTransPcsRules::Cancel()
{
    // Ends the loop in ShowForm without EntryValid being asked. The stored values become zero but
    // the displayed ones stay.
    FESCPressed = true;
    FBuffer = QStringLiteral("0");
    FAmount = TCurrency();
    FPieces = 0;
    FCloseRequested = true;
    if (OnClose)
        OnClose();
}

// --- Enter and the completion check

bool TTransPcsRules::EntryValid() const
{
    // Both values are rounded to two decimals before the comparison. Zero pieces and a blank ware
    // text are never valid, and a zero amount only where zero prices are accepted.
    const TCurrency a = Round2(FAmountDisplay);
    const double p = Round2(FPiecesDisplay);
    return FMinAmount <= a && a <= FMaxAmount && FMinPieces <= p && p <= FMaxPieces
           && (!(a == TCurrency()) || FAcceptZeroPrice) && p != 0 && !FWareText.trimmed().isEmpty();
}

void TTransPcsRules::Enter()
{
    // The amount typed becomes the maximum of a transfer, so only the minimum can still refuse it
    // below.
    if (FWareType == wtTransfer)
        FMaxAmount = Round2(FAmountDisplay);
    FAmount = FAmountDisplay;
    AllowTheTransfer = false;
    // Kept from before the checks, because CompletionCheck may change the current field and the
    // branches below must follow the one Enter was pressed in.
    const TEnterType field = FEnterType;
    // Amount and pieces are checked for a known ware type, the room field only when the entry is a
    // transfer or payment.
    const bool rangeApplies = (FWareType != wtNotDefined && (field == etAmount || field == etPieces))
                              || (field == etRoom
                                  && (FPaymentType == ptTransfer || FWareType == wtPayment || FWareType == wtTransfer));
    const TCurrency a = Round2(FAmountDisplay);
    const bool inRange = FMinAmount <= a && a <= FMaxAmount;
    // A zero amount gets through even below the minimum; whether zero is acceptable is decided by
    // EntryValid after the pad closes.
    if (rangeApplies && (inRange || a == TCurrency())) {
        if (TransferCheck()) {
            // Without decimals the fraction is cut off, not rounded: 2.7 gives 2 and -2.7 gives
            // -2.
            FPieces = FUseDecimalsonPieces ? FPiecesDisplay : std::trunc(FPiecesDisplay);
            CompletionCheck();
        }
    } else if (rangeApplies && FPaymentType == ptTransfer) {
        Inform(SenderForm, tr("Full amount transfer only allowed. Please try again"));
        // Where SetAmount has locked both limits to the same value, this puts the full amount
        // back.
        FAmountDisplay = FMinAmount;
    } else if (FWareType != wtNotDefined && field == etPieces) {
        // The amount is out of range here, so the user is taken to the amount field to correct it.
        SetEnterType(etAmount);
    } else if (((FWareType == wtWare || FWareType == wtFee || FWareType == wtProvision || FWareType == wtDiscount)
                && field == etPLUNumber)
               || field == etWareText || field == etSearch || field == etRoom) {
        if (field == etRoom) {
            RoomStep();
        } else {
            const bool complete = CompletionCheck();
            if (!complete && field == etSearch)
                SearchWare(QString(), SearchText());
            else if (FEnterType == etPLUNumber && (FPLUNumber.isEmpty() || !FLookups->FindPlu(FPLUNumber).has_value()))
                SearchWare(FPLUNumber, QString());
            SetEnterType(etPieces);
        }
    }
    if (FWareType == wtNotDefined && FEnterType == etAmount)
        SetEnterType(etAmount);
    Changed();
}

// Closes the pad when nothing is left to ask. False means the entry needs another step, such as
// the name search that Enter starts for the search field.
bool TTransPcsRules::CompletionCheck()
{
    const auto close = [this] {
        FCloseRequested = true;
        if (OnClose)
            OnClose();
    };
    if (!ShowRoomNumber) {
        // A PLU alone does not finish the entry: switching the field loads the ware and the pieces
        // come next.
        if (FEnterType == etPLUNumber) {
            SetEnterType(etPieces);
            return true;
        }
        const bool search = FEnterType == etSearch;
        close();
        return !search;
    }
    const QString room = FRoomText.trimmed();
    // Rooms are resolved here only for a signed-in user without an external PMS; in the other
    // cases the texts are accepted as typed.
    if (SignedIn() && !FLookups->ExternalPms(LoginHotel())) {
        if (TransferToRoomNumber() == 0 || room.isEmpty())
            RoomLookup(room.toInt());
        // A typed room that was not found keeps the pad open, unless an owner folio has been found
        // to take the amount. A blank room does not hold it back.
        if (TransferToRoomNumber() < 1 && !room.isEmpty() && !(RoomOwnerDown && TransferToFolioNumber > 0))
            return false;
        close();
        return true;
    }
    // With neither a room nor a search text the pad stays open, although the result is true.
    if (room.isEmpty() && SearchText().isEmpty())
        return true;
    close();
    return true;
}

// --- ware look-ups

bool TTransPcsRules::SearchWare(const QString& APlu, const QString& AName)
{
    const QList<TTransPcsWare> wares = FLookups->SearchWares(SelectWareByDepartment, APlu, AName);
    std::optional<TTransPcsWare> picked;
    // With a chooser its answer is final, even for a single row. Without one, a single row is
    // taken, and none or several count as nothing picked.
    if (ChooseWare)
        picked = ChooseWare(wares);
    else if (wares.size() == 1)
        picked = wares.first();
    if (!picked) {
        // After a failed PLU search the user is put back in the PLU field; a failed name search
        // leaves the field as it is.
        if (!APlu.isEmpty())
            SetEnterType(etPLUNumber);
        return false;
    }
    FPLUNumber = picked->PLUNumber;
    if (!FPLUNumber.isEmpty())
        FBuffer = FPLUNumber;
    ApplyWare(*picked);
    return true;
}

// --- the entry

double TTransPcsRules::ShowForm(bool AShowForm, double APresetDiscount, const std::function<void()>& ARunModal)
{
    // Remembered for two uses: SetEnterType restores it when the text is left blank, and the
    // fiscal printer rule at the end compares with it.
    FWareTextOrig = FWareText;
    FESCPressed = false;
    FFirstEnterAmount = FFirstEnterPieces = FFirstEnterPLU = FFirstEnterRoom = true;
    FBuffer.clear();
    FSeparatorTyped = false;
    FDecimalsTyped = 0;
    // An amount is money: it is shown and typed with at least its two decimals, so
    // that 262.25 due never shows as 262 (the prices' setting may say fewer).
    FAmountDecimals = qBound(2, FSettings.NumberOfDecimalsInPrices, 4);
    // A price per gram has more: 0.149 is shown as it is, not as 0.15.
    if (const std::int64_t units = std::abs(FAmount.Units()); units % 100 != 0)
        FAmountDecimals = std::max(FAmountDecimals, units % 10 != 0 ? 4 : 3);
    // The sign of the starting value is kept while typing: with -1 piece proposed, a typed 2
    // becomes -2.
    FPositivPieces = FPieces >= 0;
    switch (FEnterType) {
    case etAmount:
        FPositivAmount = FAmount >= TCurrency();
        FBuffer = FloatToStr(FAmount.ToDouble());
        // Makes the proposed value the fallback, so that a refused first key returns to it.
        FLastValidAmountText = FBuffer;
        break;
    case etPieces:
        FBuffer = FloatToStr(FPieces);
        FLastValidPiecesText = FBuffer;
        break;
    default:
        break;
    }
    if (AShowForm) {
        // The preset is only displayed; Enter copies it to FAmount. Zero means there is no preset.
        if (APresetDiscount != 0)
            FAmountDisplay = TCurrency::FromDouble(APresetDiscount);
        // An invalid entry shows the pad again; a refused transfer ends it.
        do {
            // ARunModal must return only when the pad has closed. A return without a close request
            // counts as Escape, which also ends the loop when no ARunModal is given.
            FCloseRequested = false;
            if (ARunModal)
                ARunModal();
            if (!FCloseRequested)
                FESCPressed = true;
        } while (!FESCPressed && !EntryValid());
    } else {
        // Without the window the entry is handled once, as if Enter had been pressed, and
        // EntryValid is not asked.
        Enter();
    }
    double result = 0;
    // The result depends on the field the entry ended in: amount, pieces, 1 for PLU or ware text,
    // and 0 for search or room. It is taken from the displayed values, so an escaped entry cannot
    // be recognised from it.
    switch (FEnterType) {
    case etAmount:
        result = FAmountDisplay.ToDouble();
        break;
    case etPieces:
        result = FPiecesDisplay;
        break;
    case etPLUNumber:
    case etWareText:
        result = 1;
        break;
    default:
        break;
    }
    // The original name must stay in the text: "Coffee" changed to "Large" becomes "Coffee Large",
    // while "Coffee black" stays as typed.
    if (FSettings.FiscalPrinterSweden && SignedIn() && !FWareText.contains(FWareTextOrig))
        FWareText = FWareTextOrig + QLatin1Char(' ') + FWareText;
    return result;
}

// --- transfers

int TTransPcsRules::TransferToRoomNumber() const
{
    // A room found by a look-up or card goes before the number preset in RoomNumber. A preset that
    // is not a number gives 0, meaning no room.
    return FFoundRoomNumber > 0 ? FFoundRoomNumber : RoomNumber.trimmed().toInt();
}

bool TTransPcsRules::IsTransferingWithFolioNumber() const
{
    return FPaymentType == ptTransfer && TransferToFolioNumber > 0;
}

bool TTransPcsRules::IsTransferingWithReferenceNumber() const
{
    return FPaymentType == ptTransfer && TransferToReferenceNumber > 0;
}

bool TTransPcsRules::IsTransferingWithRoomNumber() const
{
    // The typed room counts only for a transfer payment; a search text or a preset room is enough
    // by itself.
    return (FPaymentType == ptTransfer && !FRoomText.trimmed().isEmpty()) || !SearchText().isEmpty()
           || !RoomNumber.isEmpty();
}

void TTransPcsRules::RoomLookup(int ARoom)
{
    // When no look-up is possible the earlier target is left as it was.
    if (!SignedIn() || FLookups->ExternalPms(LoginHotel()) || ARoom <= 0)
        return;
    if (!(ShowRoomOwner() && RoomOwnerDown)) {
        // Cleared before the query, so that a room without guests does not leave the previous
        // guest as the target.
        FFoundRoomNumber = 0;
        TransferToReferenceNumber = 0;
        TransferToGuestNumber = 0;
        TransferToGuestName.clear();
        const QList<TTransferTarget> guests = FLookups->InhouseRoom(ARoom, LoginHotel());
        std::optional<TTransferTarget> target;
        if (guests.isEmpty()) {
            Inform(SenderForm, tr("Room not inhouse"));
        } else if (guests.size() == 1) {
            target = guests.first();
        } else {
            target = ChooseInhouse ? ChooseInhouse(guests) : AskInhouse(ARoom, guests);
            // Nobody was chosen, so the room text is emptied and the user can type again.
            if (!target)
                FRoomText.clear();
        }
        if (target) {
            FFoundRoomNumber = target->RoomNumber;
            TransferToReferenceNumber = target->ReferenceNumber;
            TransferToGuestNumber = target->GuestNumber;
            TransferToGuestName = target->GuestName();
        }
        return;
    }
    // The owner folio of an owner-run room, at the login hotel first.
    int roomId = FLookups->RoomId(ARoom, LoginHotel());
    // A room unknown at the login hotel is looked for in all hotels, unless bookkeeping is kept
    // per hotel.
    if (roomId < 1 && !FSettings.BookkeepingPerHotel)
        roomId = FLookups->RoomId(ARoom, 0);
    if (roomId > 0) {
        // The owner's folio, not a reservation, receives the amount. The visible number is stored
        // as the found room so that CompletionCheck accepts it.
        TransferToFolioNumber = FLookups->OwnerFolio(roomId);
        FFoundRoomNumber = ARoom;
    }
}

std::optional<TTransferTarget> TTransPcsRules::AskInhouse(int ARoom, const QList<TTransferTarget>& AGuests) const
{
    QStringList captions;
    for (const TTransferTarget& guest : AGuests)
        captions << guest.GuestName();
    // Cancel is added last, so its index equals the number of guests. With two guests, 0 and 1 are
    // guests, and 2 or a negative answer gives no target.
    captions << tr("Cancel");
    const int picked = TDialog::FeedBackMessageDialog(
        tr("Room %1 has more than one guest in house. Who gets the amount?").arg(ARoom), mtConfirmation, captions, 0,
        int(AGuests.size()));
    if (picked < 0 || picked >= AGuests.size())
        return std::nullopt;
    return AGuests.at(picked);
}

void TTransPcsRules::ToggleRoomOwner()
{
    // The switch counts in RoomLookup only while ShowRoomOwner also holds.
    RoomOwnerDown = !RoomOwnerDown;
    SetEnterType(etRoom);
}

void TTransPcsRules::KeyCard()
{
    if (!SignedIn())
        return;
    // The keyboard's card reader would take the card's characters as keys.
    TKeyboardReader* reader = TKeyboardReader::Instance();
    if (reader)
        reader->SetOnOff(false, QStringLiteral("TfTransPcs.sbKeycardClick"));
    // The reader is switched on again however the method is left. The guard captures the pointer,
    // which may be null.
    const auto resume = qScopeGuard([reader] {
        if (reader)
            reader->SetOnOff(true, QStringLiteral("TfTransPcs.sbKeycardClick"));
    });
    SetEnterType(etRoom);
    const int room = FLookups->ReadRoomKey(LoginHotel());
    if (room < 1) {
        FRoomText.clear();
        FBuffer.clear();
        Inform(SenderForm, tr("The card you swiped is expired or possibly does not belong to the hotel you are logged "
                              "into. \n\n(Keycard No: %1; HotelName: %2)")
                               .arg(room)
                               .arg(GetLoginSMX()->HotelName()));
    } else {
        // Only fills the room text; guest and folio are looked up when Enter is pressed.
        SetRoomText(QString::number(room));
    }
    CardSwiped = true;
    Changed();
}

void TTransPcsRules::SetCardCode(const QString& AValue)
{
    // The code is stored even when no card is found, but the transfer target then stays unchanged.
    FCardCode = AValue;
    const std::shared_ptr<ISwipeCardMX> card = TSwipeCardManager::Find(AValue);
    if (!card) {
        Inform(SenderForm, tr("The card is not registred"));
        return;
    }
    // A folio card names the folio directly. Other cards carry a reference and a guest number,
    // from which the room is looked up.
    if (card->MemberOf() == scmFolio) {
        TransferToFolioNumber = card->GetPrimaryKey(pkFirst);
    } else {
        TransferToReferenceNumber = card->GetPrimaryKey(pkFirst);
        TransferToGuestNumber = card->GetPrimaryKey(pkSecond);
        FFoundRoomNumber = FLookups->GuestRoomNumber(TransferToReferenceNumber, TransferToGuestNumber);
    }
    CardType = card->Type();
    CardSwiped = true;
    Changed();
}

// Decides whether the amount may go to the target. False also ends the pad, so Enter must not go
// on to CompletionCheck.
bool TTransPcsRules::TransferCheck()
{
    AllowTheTransfer = true;
    if (!FSettings.CheckCreditAtTransfer)
        return true;
    // A charge card has set its target in SetCardCode, and a room look-up would clear it.
    // Otherwise the typed room is used, or the preset one when none is typed.
    if (CardType != ctChargeCard) {
        int room = FRoomText.trimmed().toInt();
        if (room < 1)
            room = RoomNumber.trimmed().toInt();
        RoomLookup(room);
    }
    // Without a room field there is no guest whose credit could be checked.
    if (!ShowRoomNumber)
        return true;
    const int type = FSettings.CreditMaxType;
    // A setting other than cmtMoney or cmtBool counts as cmtUnused, so no undefined enum value is
    // passed on.
    const TCreditMaxType creditMaxType = type == cmtMoney || type == cmtBool ? TCreditMaxType(type) : cmtUnused;
    // Goes in as the amount asked for and is read again after the call to choose the message:
    // negative, zero, or the part that would be allowed.
    TCurrency allowed = FAmountDisplay;
    AllowTheTransfer = TFolioMX::CanTransfer(true, creditMaxType, allowed, TransferToRoomNumber() > 0,
                                             TransferToGuestNumber, TransferToReferenceNumber);
    if (AllowTheTransfer)
        return true;
    if (allowed < TCurrency())
        Inform(SenderForm, tr("You are not allowed to transfer the selected amount"));
    else if (allowed == TCurrency())
        Inform(SenderForm, tr("Transfer not allowed"));
    else
        Inform(SenderForm,
               tr("You are only allowed to transfer an amount of %1")
                   .arg(QString::number(allowed.Round(2).ToDouble(), 'f', 2).replace(QLatin1Char('.'), FSep)));
    // Marked as escaped so that ShowForm does not open the pad again after a refusal.
    FESCPressed = true;
    FCloseRequested = true;
    if (OnClose)
        OnClose();
    return false;
}

void TTransPcsRules::RoomStep()
{
    RoomLookup(FRoomText.trimmed().toInt());
    // Without a found room the entry goes on to the pieces field.
    if (TransferToRoomNumber() < 1)
        SetEnterType(etPieces);
    else if (Round2(FAmountDisplay) > TCurrency())
        Enter();
    else
        Inform(SenderForm, tr("Nothing to transfer"));
}

} // namespace vendrix
