/*
 * Runs card payments on a terminal, either over a device line that exchanges JSON or through the
 * entries of a loaded library; Simulated() picks the way inside each call. A payment method first
 * asks SystemExists, then runs its call in Guarded, which announces it, turns an exception into an
 * empty result and tells whether the terminal may have acted. The charge by GTN and both
 * check-outs then ask Learn what the terminal holds, and set FOutcomeUnknown when that tells
 * nothing. SystemExists keeps its first answer in FTerminalBased, FConnected and FSystemActive
 * until Reset.
 */
#include "devices/libraries/CreditCardLibrary.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/CardNumberMask.h"
#include "core/Log.h"
#include "devices/libraries/CardAuthorizationsFX.h"
#include "settings/HotelSetupTX.h"

#include <QFile>
#include <QJsonDocument>
#include <cstdint>

namespace vendrix {

namespace {

// The entries of a card terminal library on this platform: the terminal
// library's entries with its arguments in their order; texts are length-prefixed
// 8-bit strings, an output text a 256-byte buffer followed by its maximum length
// 255, money 64-bit units of 1/10000.
using TStr = const unsigned char*;
using TOut = unsigned char*;
using TSystemPresentEntry = bool (*)(TWindowToken, std::uint8_t*, std::uint8_t*, std::int32_t*, std::int32_t,
                                     std::int32_t);
using TChargeCardEntry = bool (*)(TWindowToken, TStr, TStr, std::int64_t, TOut, std::int32_t, TBillCardInfo*, bool,
                                  std::int32_t, std::int32_t, TWindowToken);
using TChargeCardTIDEntry = bool (*)(TWindowToken, TStr, TStr, std::int64_t*, TOut, std::int32_t, std::int32_t,
                                     std::int64_t*, TBillCardInfo*, bool, std::int32_t, std::int32_t, TWindowToken);
using TCancelCardTIDEntry = bool (*)(TWindowToken, TStr, TStr, std::int32_t, std::uint8_t*, std::int32_t, std::int32_t,
                                     TWindowToken);
using TCancelUnusedCardsEntry = bool (*)(TWindowToken, TStr, std::int32_t, std::int32_t, TWindowToken);
using TCheckOutCardEntry = bool (*)(TWindowToken, TStr, TStr, std::int64_t, std::int64_t, TStr, std::uint8_t*,
                                    std::int32_t, std::int32_t, TWindowToken);
using TCheckOutTIDEntry = std::uint8_t (*)(TWindowToken, TStr, TStr, std::int64_t, std::int64_t, std::int32_t,
                                           std::int64_t*, std::uint8_t*, TBillCardInfo*, std::int32_t, std::int32_t,
                                           TWindowToken);
using TOpenHeapEntry = bool (*)(TWindowToken, std::int32_t, std::int32_t);
using THandleHotelUserFlagEntry = bool (*)(TWindowToken, std::int32_t, std::int32_t, std::int32_t);
using TSelectWiFiTermEntry = bool (*)(TWindowToken, std::int32_t, std::int32_t);
// The PDF as bytes in place of the stream object of the terminal library.
using TPrintPdfEntry = bool (*)(TWindowToken, const unsigned char*, std::int32_t, std::int32_t, std::int32_t);

// The pointer looks into the array's own storage, so the array must outlive the library call. That
// is why the callers keep refText and customerText as locals instead of passing a converted text
// along.
TStr Bytes(const QByteArray& AShortString)
{
    return reinterpret_cast<TStr>(AShortString.constData());
}

// Codes outside the two known ones become cceUnspecified, so a number the enumeration does not
// have is never cast into it.
CC_Types::TCreditCardError ErrorOf(int ACode)
{
    return ACode == CC_Types::cceRecNotFound ? CC_Types::cceRecNotFound
           : ACode == CC_Types::cceNone      ? CC_Types::cceNone
                                             : CC_Types::cceUnspecified;
}

QString ErrorName(CC_Types::TCreditCardError AError)
{
    switch (AError) {
    case CC_Types::cceNone:
        return QStringLiteral("cceNone");
    case CC_Types::cceRecNotFound:
        return QStringLiteral("cceRecNotFound");
    case CC_Types::cceUnspecified:
        break;
    }
    // Reached by cceUnspecified and by a value outside the enumeration, so the log line gets a
    // name in both cases.
    return QStringLiteral("cceUnspecified");
}

// A card number as the log may show it: its first six and last four digits, the
// others "*", whether the terminal masked it or not.
QString LoggedCardNumber(const QString& ANumber)
{
    QString text = MaskCardNumbers(ANumber);
    // Digits and stars both count as places, so a number that arrives partly masked keeps its
    // length. Blanks and dashes are not counted and stay where they are.
    int digits = 0;
    for (const QChar c : text)
        digits += c.isDigit() || c == QLatin1Char('*') ? 1 : 0;
    int seen = 0;
    for (QChar& c : text) {
        if (!c.isDigit() && c != QLatin1Char('*'))
            continue;
        ++seen;
        // With 16 places, 7 to 12 become stars and 1 to 6 and 13 to 16 stay. With ten places or
        // fewer no place meets both conditions, so the text stays as MaskCardNumbers returned it.
        if (seen > 6 && seen <= digits - 4)
            c = QLatin1Char('*');
    }
    return text;
}

// The arguments of a call of the reservation person: its identifier and customer,
// the hotel and user, and AMore.
QJsonObject Args(const QString& ARef, const QString& ACustomer, int AHotel, int AUser, const QJsonObject& AMore = {})
{
    // AMore is copied first and the common names are inserted afterwards, so on an equal name the
    // common value wins. An empty customer leaves the name out of the request altogether, as
    // CancelUnusedCreditCards needs.
    QJsonObject args = AMore;
    args.insert(QStringLiteral("hotRefId"), ARef);
    if (!ACustomer.isEmpty())
        args.insert(QStringLiteral("customer"), ACustomer);
    args.insert(QStringLiteral("hotel"), AHotel);
    args.insert(QStringLiteral("user"), AUser);
    return args;
}

qint64 Units(const QJsonObject& AObject, const char* AName, qint64 ADefault = 0)
{
    // ADefault also stands in for a value that is present but is no whole number. Callers pass the
    // amount they already hold, so an answer that leaves a field out does not turn that amount
    // into 0.
    return AObject.value(QLatin1String(AName)).toInteger(ADefault);
}

// How long the question after an unanswered call waits, in ms.
constexpr int kLearnTimeOut = 10000;

} // namespace

// The names written here must stay the same as those BillCardInfoFromJson reads; a name changed on
// one side alone would come back as an empty text or 0 without an error.
QJsonObject BillCardInfoToJson(const TBillCardInfo& AInfo)
{
    QJsonObject card;
    card.insert(QStringLiteral("installNumber"), AInfo.InstallNumber.Text());
    card.insert(QStringLiteral("cardNumberCustomerCopy"), AInfo.Card_Number_CustCopy.Text());
    card.insert(QStringLiteral("cardNumberHotelCopy"), AInfo.Card_Number_HotCopy.Text());
    card.insert(QStringLiteral("cardTypeText"), AInfo.CardTypeText.Text());
    card.insert(QStringLiteral("cardTypeNo"), AInfo.CardTypeNo.Text());
    card.insert(QStringLiteral("expiryDate"), AInfo.ExpiryDate.Text());
    card.insert(QStringLiteral("researchNumber"), AInfo.ResearchNumber.Text());
    card.insert(QStringLiteral("authorizationCode"), AInfo.AuthorizationCode.Text());
    card.insert(QStringLiteral("authorizationStatus"), AInfo.AuthorizationStatus.Text());
    card.insert(QStringLiteral("consumed"), static_cast<qint64>(AInfo.ConsumedAmount));
    card.insert(QStringLiteral("cashBack"), static_cast<qint64>(AInfo.CashBackAmount));
    card.insert(QStringLiteral("text"), AInfo.PText.Text());
    return card;
}

// Replaces the whole record and does not merge: a name missing from AObject empties its text or
// sets its amount to 0. An answer without a "card" object therefore clears whatever AInfo held
// before.
void BillCardInfoFromJson(const QJsonObject& AObject, TBillCardInfo& AInfo)
{
    const auto text = [&AObject](const char* AName) { return AObject.value(QLatin1String(AName)).toString(); };
    AInfo.InstallNumber.Assign(text("installNumber"));
    AInfo.Card_Number_CustCopy.Assign(text("cardNumberCustomerCopy"));
    AInfo.Card_Number_HotCopy.Assign(text("cardNumberHotelCopy"));
    AInfo.CardTypeText.Assign(text("cardTypeText"));
    AInfo.CardTypeNo.Assign(text("cardTypeNo"));
    AInfo.ExpiryDate.Assign(text("expiryDate"));
    AInfo.ResearchNumber.Assign(text("researchNumber"));
    AInfo.AuthorizationCode.Assign(text("authorizationCode"));
    AInfo.AuthorizationStatus.Assign(text("authorizationStatus"));
    AInfo.ConsumedAmount = Units(AObject, "consumed");
    AInfo.CashBackAmount = Units(AObject, "cashBack");
    AInfo.PText.Assign(text("text"));
}

TCreditCardLibrary::TCreditCardLibrary(const TDeviceSetting& ASetting)
    : TDeviceDll(QStringLiteral("card terminal"), QString::fromLatin1(kLibraryName), ASetting)
{
}

// Both conditions are needed: the hotel's own setting must be 1 or more, and the device itself
// must be enabled. A workstation with a working terminal still answers false for a hotel whose
// setting is 0.
bool TCreditCardLibrary::IsEnabledFor(int AHotelCustomerNumber) const
{
    return THotelSetupTX::SettingInt(hsCreditCardInterFace, AHotelCustomerNumber) >= 1 && IsEnabled();
}

// The key under which terminal and authorisation table know a guest or a folio: 123 with guest 2
// gives 123/2, with guest 0 gives 123/0, and with guest -1 gives F123. Changing the form would
// lose the link to transactions stored under the old one.
QString TCreditCardLibrary::HotRefId(int AReferenceNumber, int AGuestNumber)
{
    return AGuestNumber < 0 ? QStringLiteral("F%1").arg(AReferenceNumber)
                            : QStringLiteral("%1/%2").arg(AReferenceNumber).arg(AGuestNumber);
}

// The keyboard reader is switched off before the call is announced and stays off until AfterCall,
// so the two must be paired; Guarded does this for the calls here. There may be no reader, in
// which case the announcement alone is made.
void TCreditCardLibrary::BeforeCall(const QString& AMethodName)
{
    if (TKeyboardReader* reader = TKeyboardReader::Instance())
        reader->SetOnOff(false, ClassName() + QStringLiteral(".BeforeCall"));
    TDeviceDll::BeforeCall(AMethodName);
}

// Undoes BeforeCall in reverse order: the announcement ends first, then the reader is switched on
// again.
void TCreditCardLibrary::AfterCall()
{
    TDeviceDll::AfterCall();
    if (TKeyboardReader* reader = TKeyboardReader::Instance())
        reader->SetOnOff(true, ClassName() + QStringLiteral(".AfterCall"));
}

QJsonObject TCreditCardLibrary::Device(const QString& AEntry, const QJsonObject& AArguments)
{
    return CallDevice(AEntry, AArguments);
}

// Runs one call to the terminal and returns its result, or nothing when ACall raised. ASent then
// tells the caller whether the terminal may have done the work all the same: false means that
// asking again repeats nothing. An empty result is thus different from a result of false, which is
// the terminal's own refusal.
template <typename TCall>
auto TCreditCardLibrary::Guarded(const QString& AEntry, const QString& AErrorSource, TCall ACall, bool* ASent)
    -> std::optional<decltype(ACall())>
{
    // Cleared before anything can raise, so that a missing entry leaves it false: in that case no
    // request went out.
    if (ASent)
        *ASent = false;
    BeforeCall(AEntry);
    // The destructor ends the announcement and switches the reader on again on each way out,
    // including the exception GetProcAddress raises before the try block. It is set up after
    // BeforeCall, so AfterCall does not run for a BeforeCall that failed.
    struct TAfter {
        TCreditCardLibrary* Owner;
        ~TAfter() { Owner->AfterCall(); }
    } after{this};
    // A missing library or entry reaches the caller; what the call raises is the
    // device's failure.
    if (!Simulated())
        GetProcAddress(AEntry);
    try {
        return ACall();
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + AErrorSource, QString::fromUtf8(e.what()));
        // A library that raised inside its call, like a line that lost the answer
        // to a request it took, may have done what it was asked.
        if (ASent)
            *ASent = !Simulated() || dynamic_cast<const EDeviceOutcomeUnknown*>(&e) != nullptr;
        // The exception stops here. Callers choose their own fallback with value_or or, where
        // money may have moved, look at ASent first.
        return std::nullopt;
    }
}

// Finds out what became of a transaction whose answer was lost. Over the device line it asks for
// the status by AKey and AValue; where that question could not be put, it cancels the transaction
// by AGTN, because a cancelled transaction is at least a known state. ANotFoundAbsent tells how to
// read a cancel that finds nothing: for a charge it means that none was made, for a check-out it
// proves nothing. AAnswer is the status answer, or empty.
TCreditCardLibrary::THeld TCreditCardLibrary::Learn(const QString& AOp, int AReferenceNumber, int AGuestNumber,
                                                    int AGuestCustomerNumber, const QString& AKey,
                                                    const QJsonValue& AValue, int AGTN, bool ANotFoundAbsent,
                                                    int AHotel, int AUser, QJsonObject& AAnswer)
{
    AAnswer = QJsonObject();
    THeld held = THeld::Unknown;
    // The question reads the terminal's memory and waits for no guest: no longer
    // than an ordinary call.
    std::optional<int> timeOut;
    // The limit is lowered but not raised: 60000 ms becomes 10000, while 5000 stays 5000. A
    // library has no such limit, so timeOut stays empty there.
    if (Simulated()) {
        timeOut = Link().CallTimeOut();
        Link().SetCallTimeOut(std::min(*timeOut, kLearnTimeOut));
    }
    // Puts the line's own limit back on each way out, also when an exception leaves Learn. Without
    // it later payments, which may wait for a guest at the terminal, would run with the short
    // limit. The cancel below still runs under the short one.
    struct TRestore {
        TCreditCardLibrary* Owner;
        std::optional<int>& TimeOut;
        ~TRestore()
        {
            if (TimeOut)
                Owner->Link().SetCallTimeOut(*TimeOut);
        }
    } restore{this, timeOut};
    bool offered = false;
    if (Simulated()) {
        bool sent = false;
        // Guarded is used here as for a payment, so a question that fails is logged and does not
        // raise out of the caller's recovery.
        const std::optional<QJsonObject> answer = Guarded(
            QStringLiteral("TransactionStatus"), QStringLiteral(".") + AOp + QStringLiteral(" TransactionStatus Error"),
            [&] {
                return Device(QStringLiteral("TransactionStatus"),
                              Args(HotRefId(AReferenceNumber, AGuestNumber), QString::number(AGuestCustomerNumber),
                                   AHotel, AUser, {{AKey, AValue}}));
            },
            &sent);
        // A question the line loses too leaves nothing to learn from a cancel.
        offered = answer.has_value() || sent;
        if (answer) {
            // The answer is handed back whole, because the caller may need its amount, fee and
            // card to fill in what the lost answer would have brought.
            AAnswer = *answer;
            // A status that is not listed below leaves the result at Unknown. No cancel follows in
            // that case, since the terminal did answer.
            const QString status = answer->value(QStringLiteral("status")).toString();
            if (status == QLatin1String("charged"))
                held = THeld::Charged;
            else if (status == QLatin1String("authorised"))
                held = THeld::Authorised;
            else if (status == QLatin1String("checkedOut"))
                held = THeld::CheckedOut;
            else if (status == QLatin1String("cancelled") || status == QLatin1String("released")
                     || status == QLatin1String("none"))
                held = THeld::Absent;
        }
    }
    // Reached with a library, which is not asked for a status here, or when the question did not
    // go out on the line. AGTN 0 means that there is no number to cancel by, as in CheckOut, and
    // the result stays Unknown.
    if (!offered && AGTN > 0) {
        // Starts as unspecified because CancelCreditCard leaves it untouched when there is no
        // system or its call raises. A not-found can then come from the terminal alone.
        // FOutcomeUnknown is read after the cancel, which sets it anew for itself.
        CC_Types::TCreditCardError error = CC_Types::cceUnspecified;
        if (CancelCreditCard(error, AReferenceNumber, AGuestNumber, AGuestCustomerNumber, AGTN, AHotel, AUser))
            held = THeld::Absent;
        else if (error == CC_Types::cceRecNotFound && !FOutcomeUnknown && ANotFoundAbsent)
            held = THeld::Absent;
    }
    Log().Add(letInfo, ClassName() + QStringLiteral(".") + AOp + QStringLiteral(" outcome asked"), QString(),
              QStringLiteral("HotRefId;Transaction;Asked;Held"),
              TConstArray{HotRefId(AReferenceNumber, AGuestNumber), AValue.toVariant().toString(), offered, int(held)},
              ppsBasic);
    return held;
}

// Writes the error entry for a payment that may or may not have been made, with identifier,
// transaction and amount so that it can be compared with the terminal's records. The card number
// goes through LoggedCardNumber first.
void TCreditCardLibrary::LogUnknown(const QString& AOp, const QString& ARef, const QString& ATransaction,
                                    const TCurrency& AAmount, const TBillCardInfo& ACard)
{
    Log().Add(letError, ClassName() + QStringLiteral(".") + AOp + QStringLiteral(" outcome unknown"),
              QStringLiteral("The terminal may have done it: its answer did not come, and asking it told nothing"),
              QStringLiteral("HotRefId;Transaction;Amount;Card"),
              TConstArray{ARef, ATransaction, AAmount, LoggedCardNumber(ACard.Card_Number_HotCopy.Text())}, ppsBasic);
}

// Tells whether card calls can be made for the hotel and asks the terminal system once, on the
// first call that gets past the settings and the window check. The payment methods call it first
// and return without a call when it answers false. Loading the library may raise here, and that
// reaches the caller.
bool TCreditCardLibrary::SystemExists(int AHotelCustomerNumber)
{
    // A hotel number of 0 or below keeps the hotel of the last call, so that a caller without one
    // still asks for the hotel in use.
    if (AHotelCustomerNumber > 0 && AHotelCustomerNumber != FHotel)
        FHotel = AHotelCustomerNumber;
    // Leaves before FTerminalBased is set, so a call made before the main window has handed over
    // its token does not use up the one question; a later call still asks it.
    if (!IsEnabledFor(FHotel) || DllWindows::App() == 0) {
        FSystemActive = false;
        return false;
    }
    // An empty FTerminalBased means "not asked yet", which is different from false, "asked and not
    // terminal-based". Reset empties it again.
    if (!FTerminalBased) {
        // Both fields get a value before the library is loaded and asked, so FTerminalBased can be
        // read below whatever the question brings.
        FSystemActive = true;
        FTerminalBased = false;
        if (!Simulated())
            LoadLibrary();
        // Filled inside the call through the reference capture. When the question raises before
        // setting it, it stays false and the system is treated as not terminal-based.
        bool terminalBased = false;
        const std::optional<bool> present = Guarded(
            QStringLiteral("SystemExists"), QStringLiteral(".TCreditCardSystemPresent Dll Method Error"), [&] {
                if (Simulated()) {
                    const QJsonObject answer = Device(QStringLiteral("CreditCardSystemPresent"),
                                                      {{QStringLiteral("hotel"), FHotel}});
                    terminalBased = answer.value(QStringLiteral("terminalBased")).toBool();
                    FConnected = answer.value(QStringLiteral("connected")).toBool();
                    return answer.value(QStringLiteral("result")).toBool();
                }
                std::uint8_t flag = 0;
                std::uint8_t connected = 0;
                std::int32_t unused = 0;
                const bool result = Entry<TSystemPresentEntry>(QStringLiteral("CreditCardSystemPresent"))(
                    DllWindows::App(), &flag, &connected, &unused, FHotel, 1);
                terminalBased = flag != 0;
                FConnected = connected != 0;
                return result;
            });
        // For a terminal-based system the attached terminal decides and the result is set aside:
        // result true with no terminal connected gives FSystemActive false. Otherwise the result
        // decides, and a question without an answer counts as false.
        if (terminalBased) {
            FTerminalBased = true;
            FSystemActive = FConnected;
        } else {
            FSystemActive = present.value_or(false);
        }
        Log().Add(letInfo, ClassName() + QStringLiteral(".SystemExists - SystemPresent post"), QString(),
                  QStringLiteral("Result;IsTerminalBased;TerminalAttached;IActive;HCN"),
                  TConstArray{present.value_or(false), *FTerminalBased, FConnected, FSystemActive, FHotel}, ppsBasic);
    }
    // A system that is not terminal-based exists once it has been asked, whatever it answered. The
    // answer shows in Active: a result of false gives SystemExists true but Active false.
    return *FTerminalBased ? FSystemActive : true;
}

// Stricter than SystemExists: the system must exist and also be ready to work. SystemExists has to
// run first, because it fills the fields read below.
bool TCreditCardLibrary::Active(int AHotelCustomerNumber)
{
    const bool exists = SystemExists(AHotelCustomerNumber);
    if (FTerminalBased.value_or(false)) {
        // The former state is kept so that the log gets a line when the terminal drops out, and
        // not on each later question while it stays away.
        const bool was = FSystemActive;
        FSystemActive = FConnected;
        if (was && !FSystemActive)
            Log().Add(letInfo, ClassName() + QStringLiteral(".Active"), QString(),
                      QStringLiteral("TerminalBased;TerminalAttached"), TConstArray{true, FConnected}, ppsBasic);
    }
    return exists && FSystemActive;
}

// Forgets the answer and the hotel, so the next SystemExists asks the terminal system again, as is
// needed after a terminal was attached or removed. The library itself stays loaded.
void TCreditCardLibrary::Reset()
{
    FTerminalBased.reset();
    FConnected = false;
    FSystemActive = true;
    FHotel = 0;
    Log().Add(letInfo, ClassName() + QStringLiteral(".Reset"), QString());
}

// A simulated device has no library file to load, so being enabled stands in for being loaded.
bool TCreditCardLibrary::Loaded()
{
    return Simulated() ? IsEnabled() : IsLoaded();
}

// Charges or, with ACredit, credits a card without a number known beforehand; the terminal returns
// the open transaction number. False has three meanings: no card system, a refusal, or a lost
// answer, and for the last one FOutcomeUnknown is true. In that case the call must not simply be
// repeated, since the guest may already have paid.
bool TCreditCardLibrary::ChargeCreditCard(int AReferenceNumber, int AGuestNumber, int AGuestCustomerNumber,
                                          const TCurrency& AAmount, QString& AOpenTransactionNumber,
                                          TBillCardInfo& ABillCardInfo, bool ACredit, int AHotelCustomerNumber,
                                          int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return false;
    const QString ref = HotRefId(AReferenceNumber, AGuestNumber);
    const QString customer = QString::number(AGuestCustomerNumber);
    Log().Add(letInfo, ClassName() + QStringLiteral(".ChargeCreditCard before call"), QString(),
              QStringLiteral("HotRefId;Customer;Amount;Credit;HCN;User"),
              TConstArray{ref, customer, AAmount, ACredit, AHotelCustomerNumber, AUserIdNumber}, ppsBasic);
    // Received apart from AOpenTransactionNumber, so that a refused or failed charge leaves the
    // caller's number as it was.
    QString transaction;
    FOutcomeUnknown = false;
    bool sent = false;
    const std::optional<bool> result = Guarded(
        QStringLiteral("ChargeCard"), QStringLiteral(".ChargeCreditCard Dll Method Error"),
        [&] {
            // The amount travels as whole units of 1/10000, here as in the library call: 12.50 is
            // sent as 125000, so no rounding takes place on the way.
            if (Simulated()) {
                const QJsonObject answer = Device(
                    QStringLiteral("ChargeCard"),
                    Args(ref, customer, AHotelCustomerNumber, AUserIdNumber,
                         {{QStringLiteral("amount"), static_cast<qint64>(AAmount.Units())},
                          {QStringLiteral("credit"), ACredit}}));
                transaction = answer.value(QStringLiteral("openTransaction")).toString();
                BillCardInfoFromJson(answer.value(QStringLiteral("card")).toObject(), ABillCardInfo);
                return answer.value(QStringLiteral("result")).toBool();
            }
            const QByteArray refText = ShortStringBytes(ref);
            const QByteArray customerText = ShortStringBytes(customer);
            // A length byte and up to 255 characters fill the 256 bytes exactly. Zeroed, it reads
            // as an empty text if the library writes nothing.
            unsigned char out[256] = {};
            const bool answer = Entry<TChargeCardEntry>(QStringLiteral("ChargeCard"))(
                DllWindows::App(), Bytes(refText), Bytes(customerText), AAmount.Units(), out, 255, &ABillCardInfo,
                ACredit, AHotelCustomerNumber, AUserIdNumber, DllWindows::Print());
            transaction = ShortStringText(out);
            return answer;
        },
        &sent);
    // A refusal and a lost answer are both "not charged" here; the two are told apart just below
    // by whether result is empty.
    const bool charged = result.value_or(false);
    if (charged)
        AOpenTransactionNumber = transaction;
    // Without its answer there is no open transaction number to ask for.
    FOutcomeUnknown = !result && sent;
    if (FOutcomeUnknown)
        LogUnknown(QStringLiteral("ChargeCard"), ref, QString(), AAmount, ABillCardInfo);
    Log().Add(letInfo, ClassName() + QStringLiteral(".ChargeCreditCard"), QString(),
              QStringLiteral("HotRefId;Customer;Result;Amount;OTN;HCN;UN;iCardTypeNo;Card"),
              TConstArray{ref, customer, charged, AAmount, transaction, AHotelCustomerNumber, AUserIdNumber,
                          ABillCardInfo.CardTypeNo.Text(), LoggedCardNumber(ABillCardInfo.Card_Number_HotCopy.Text())},
              ppsBasic);
    return charged;
}

// Charges under the number AGTN that the caller gives. Because that number is known even when the
// answer is lost, the terminal can be asked afterwards, which ChargeCreditCard cannot do. AAmount
// and AFeeAmount go in and come back with what the terminal charged, so the caller must book the
// returned amounts and not the ones it passed.
bool TCreditCardLibrary::ChargeCreditCardTId(int AReferenceNumber, int AGuestNumber, int AGuestCustomerNumber,
                                             TCurrency& AAmount, int AGTN, TCurrency& AFeeAmount,
                                             TBillCardInfo& ABillCardInfo, bool ACredit, int AHotelCustomerNumber,
                                             int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return false;
    const QString ref = HotRefId(AReferenceNumber, AGuestNumber);
    const QString customer = QString::number(AGuestCustomerNumber);
    Log().Add(letInfo, ClassName() + QStringLiteral(".ChargeCreditCardTId before call"), QString(),
              QStringLiteral("HotRefId;Customer;Amount;Credit;HCN;User"),
              TConstArray{ref, customer, AAmount, ACredit, AHotelCustomerNumber, AUserIdNumber}, ppsBasic);
    FOutcomeUnknown = false;
    bool sent = false;
    const std::optional<bool> result = Guarded(
        QStringLiteral("ChargeCardTID"), QStringLiteral(".ChargeCreditCardTId Dll Method Error"),
        [&] {
            if (Simulated()) {
                const QJsonObject answer = Device(
                    QStringLiteral("ChargeCardTID"),
                    Args(ref, customer, AHotelCustomerNumber, AUserIdNumber,
                         {{QStringLiteral("amount"), static_cast<qint64>(AAmount.Units())},
                          {QStringLiteral("gtn"), AGTN},
                          {QStringLiteral("fee"), static_cast<qint64>(AFeeAmount.Units())},
                          {QStringLiteral("credit"), ACredit}}));
                // The amount held so far is the default: if 100.00 was asked for and the answer
                // has no "amount", it stays 100.00 and does not become 0.
                AAmount = TCurrency::FromUnits(Units(answer, "amount", AAmount.Units()));
                AFeeAmount = TCurrency::FromUnits(Units(answer, "fee", AFeeAmount.Units()));
                BillCardInfoFromJson(answer.value(QStringLiteral("card")).toObject(), ABillCardInfo);
                return answer.value(QStringLiteral("result")).toBool();
            }
            const QByteArray refText = ShortStringBytes(ref);
            const QByteArray customerText = ShortStringBytes(customer);
            // The entry requires an output buffer, but its text is not read: this transaction is
            // known by AGTN.
            unsigned char out[256] = {};
            // The library writes through these pointers, so it gets local copies. If it raises,
            // the assignments below are skipped and the caller's amounts stay as they were.
            std::int64_t amount = AAmount.Units();
            std::int64_t fee = AFeeAmount.Units();
            const bool answer = Entry<TChargeCardTIDEntry>(QStringLiteral("ChargeCardTID"))(
                DllWindows::App(), Bytes(refText), Bytes(customerText), &amount, out, 255, AGTN, &fee, &ABillCardInfo,
                ACredit, AHotelCustomerNumber, AUserIdNumber, DllWindows::Print());
            AAmount = TCurrency::FromUnits(amount);
            AFeeAmount = TCurrency::FromUnits(fee);
            return answer;
        },
        &sent);
    bool charged = result.value_or(false);
    // Asked for an empty result alone. A refusal is an answer, and a call that did not go out
    // cannot have charged anything.
    if (!result && sent) {
        QJsonObject held;
        switch (Learn(QStringLiteral("ChargeCardTID"), AReferenceNumber, AGuestNumber, AGuestCustomerNumber,
                      QStringLiteral("gtn"), AGTN, AGTN, true, AHotelCustomerNumber, AUserIdNumber, held)) {
        case THeld::Charged:
        case THeld::CheckedOut:
            // As if the answer had come.
            charged = true;
            // Takes over what the lost answer would have told. Example: 50.00 was requested, the
            // status says charged with amount 500000, and the method returns true with 50.00 as if
            // nothing had been lost.
            AAmount = TCurrency::FromUnits(Units(held, "amount", AAmount.Units()));
            AFeeAmount = TCurrency::FromUnits(Units(held, "fee", AFeeAmount.Units()));
            BillCardInfoFromJson(held.value(QStringLiteral("card")).toObject(), ABillCardInfo);
            break;
        case THeld::Unknown:
            // Returns false with the flag set. The caller has to look at FOutcomeUnknown before it
            // offers another charge, or the guest could pay twice.
            FOutcomeUnknown = true;
            LogUnknown(QStringLiteral("ChargeCardTID"), ref, QString::number(AGTN), AAmount, ABillCardInfo);
            break;
        // An authorisation alone is no charge, and an absent transaction took no money, so both
        // end as an ordinary false with FOutcomeUnknown still false.
        case THeld::Authorised:
        case THeld::Absent:
            break;
        }
    }
    Log().Add(letInfo, ClassName() + QStringLiteral(".ChargeCreditCardTId After call"), QString(),
              QStringLiteral("HotRefId;Customer;Credit;Result;Amount;HCN;UN;GTN;FeeAmount;Card"),
              TConstArray{ref, customer, ACredit, charged, AAmount, AHotelCustomerNumber, AUserIdNumber, AGTN,
                          AFeeAmount, LoggedCardNumber(ABillCardInfo.Card_Number_HotCopy.Text())},
              ppsBasic);
    return charged;
}

// Closes the transaction AGTN with its tip and returns the final fee and card data. On false,
// AErrorType gives the reason unless FOutcomeUnknown is true: then it is cceNone, because no error
// is known. Without a card system it returns false and leaves AErrorType alone.
bool TCreditCardLibrary::CheckoutId(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber, int AGuestNumber,
                                    int AGuestCustomerNumber, const TCurrency& ATipsAmount, TCurrency& AFeeAmount,
                                    int AGTN, TBillCardInfo& ABillCardInfo, int AHotelCustomerNumber, int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return false;
    const QString ref = HotRefId(AReferenceNumber, AGuestNumber);
    const QString customer = QString::number(AGuestCustomerNumber);
    Log().Add(letInfo, ClassName() + QStringLiteral(".CheckoutId before call"), QString(),
              QStringLiteral("HotRefId;Customer;Tips;GTN;HCN;User"),
              TConstArray{ref, customer, ATipsAmount, AGTN, AHotelCustomerNumber, AUserIdNumber}, ppsBasic);
    FOutcomeUnknown = false;
    bool sent = false;
    // This entry answers with a code instead of yes or no, so the result is an optional number. An
    // empty one still means that no answer came.
    const std::optional<int> code = Guarded(
        QStringLiteral("CheckOutCardWithFinalBillReturnedTID"), QStringLiteral(".CheckoutId Dll Method Error"),
        [&] {
            if (Simulated()) {
                const QJsonObject answer = Device(
                    QStringLiteral("CheckOutCardWithFinalBillReturnedTID"),
                    Args(ref, customer, AHotelCustomerNumber, AUserIdNumber,
                         {{QStringLiteral("tips"), static_cast<qint64>(ATipsAmount.Units())},
                          {QStringLiteral("gtn"), AGTN},
                          {QStringLiteral("fee"), static_cast<qint64>(AFeeAmount.Units())}}));
                AFeeAmount = TCurrency::FromUnits(Units(answer, "fee", AFeeAmount.Units()));
                AErrorType = ErrorOf(answer.value(QStringLiteral("errorType")).toInt());
                BillCardInfoFromJson(answer.value(QStringLiteral("card")).toObject(), ABillCardInfo);
                return answer.value(QStringLiteral("code")).toInt();
            }
            const QByteArray refText = ShortStringBytes(ref);
            const QByteArray customerText = ShortStringBytes(customer);
            std::int64_t fee = AFeeAmount.Units();
            std::uint8_t error = 0;
            const int answer = Entry<TCheckOutTIDEntry>(QStringLiteral("CheckOutCardWithFinalBillReturnedTID"))(
                DllWindows::App(), Bytes(refText), Bytes(customerText), ATipsAmount.Units(), 0, AGTN, &fee, &error,
                &ABillCardInfo, AHotelCustomerNumber, AUserIdNumber, DllWindows::Print());
            AFeeAmount = TCurrency::FromUnits(fee);
            // The library writes a plain byte; ErrorOf turns it into the enumeration, so an
            // unknown code ends as cceUnspecified.
            AErrorType = ErrorOf(error);
            return answer;
        },
        &sent);
    // The library's code 2 is a refusal; an exception before the request went out is a failure too.
    bool done = code.has_value() && *code != 2;
    // If the check-out's answer was lost, Learn may cancel the transaction when it cannot ask for
    // the status. A cancel that succeeds comes back as Absent and is reported below as not found,
    // since nothing is left to check out.
    if (!code && sent) {
        QJsonObject held;
        // A transaction the cancel does not find may have been checked out.
        switch (Learn(QStringLiteral("CheckOutCardWithFinalBillReturnedTID"), AReferenceNumber, AGuestNumber,
                      AGuestCustomerNumber, QStringLiteral("gtn"), AGTN, AGTN, false, AHotelCustomerNumber,
                      AUserIdNumber, held)) {
        case THeld::CheckedOut:
            done = true;
            AErrorType = CC_Types::cceNone;
            AFeeAmount = TCurrency::FromUnits(Units(held, "fee", AFeeAmount.Units()));
            BillCardInfoFromJson(held.value(QStringLiteral("card")).toObject(), ABillCardInfo);
            break;
        // No error code is given because none is known: the check-out may have succeeded. The tip
        // is what goes into the log line as the amount, being the sum this call was to add.
        case THeld::Unknown:
            FOutcomeUnknown = true;
            AErrorType = CC_Types::cceNone;
            LogUnknown(QStringLiteral("CheckOutCardWithFinalBillReturnedTID"), ref, QString::number(AGTN), ATipsAmount,
                       ABillCardInfo);
            break;
        case THeld::Charged:
        case THeld::Authorised:
            AErrorType = CC_Types::cceUnspecified; // still open: the check-out was not made
            break;
        case THeld::Absent:
            AErrorType = CC_Types::cceRecNotFound;
            break;
        }
    }
    Log().Add(letInfo, ClassName() + QStringLiteral(".CheckoutId"), QString(),
              QStringLiteral("HotRefId;Customer;Result;ErrorType;Fee"),
              TConstArray{ref, customer, done, ErrorName(AErrorType), AFeeAmount}, ppsBasic);
    return done;
}

// Closes a transaction by its open transaction number, with tip and extra amount. It is the
// counterpart of CheckoutId for transactions without a GTN, and it returns neither a fee nor card
// data. The meaning of false, AErrorType and FOutcomeUnknown is the same as there.
bool TCreditCardLibrary::CheckOut(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber, int AGuestNumber,
                                  int AGuestCustomerNumber, const TCurrency& ATipsAmount, const TCurrency& AExtraAmount,
                                  const QString& AOpenTransactionNumber, int AHotelCustomerNumber, int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return false;
    const QString ref = HotRefId(AReferenceNumber, AGuestNumber);
    const QString customer = QString::number(AGuestCustomerNumber);
    FOutcomeUnknown = false;
    bool sent = false;
    const std::optional<bool> result = Guarded(
        QStringLiteral("CheckOutCard"), QStringLiteral(".CheckOut Dll Method Error"),
        [&] {
            if (Simulated()) {
                const QJsonObject answer = Device(
                    QStringLiteral("CheckOutCard"),
                    Args(ref, customer, AHotelCustomerNumber, AUserIdNumber,
                         {{QStringLiteral("tips"), static_cast<qint64>(ATipsAmount.Units())},
                          {QStringLiteral("extra"), static_cast<qint64>(AExtraAmount.Units())},
                          {QStringLiteral("openTransaction"), AOpenTransactionNumber.left(255)}}));
                AErrorType = ErrorOf(answer.value(QStringLiteral("errorType")).toInt());
                return answer.value(QStringLiteral("result")).toBool();
            }
            const QByteArray refText = ShortStringBytes(ref);
            const QByteArray customerText = ShortStringBytes(customer);
            // A length-prefixed text has one byte for its length and so holds 255 characters at
            // most. The device request above cuts the number at the same place.
            const QByteArray transaction = ShortStringBytes(AOpenTransactionNumber);
            std::uint8_t error = 0;
            const bool answer = Entry<TCheckOutCardEntry>(QStringLiteral("CheckOutCard"))(
                DllWindows::App(), Bytes(refText), Bytes(customerText), ATipsAmount.Units(), AExtraAmount.Units(),
                Bytes(transaction), &error, AHotelCustomerNumber, AUserIdNumber, DllWindows::Print());
            AErrorType = ErrorOf(error);
            return answer;
        },
        &sent);
    bool done = result.value_or(false);
    // The question uses the number cut at 255 as in the request, so the device finds the same
    // transaction. The 0 in place of a GTN keeps Learn from cancelling: if the status cannot be
    // asked, the outcome stays unknown.
    if (!result && sent) {
        QJsonObject held;
        switch (Learn(QStringLiteral("CheckOutCard"), AReferenceNumber, AGuestNumber, AGuestCustomerNumber,
                      QStringLiteral("openTransaction"), AOpenTransactionNumber.left(255), 0, false,
                      AHotelCustomerNumber, AUserIdNumber, held)) {
        case THeld::CheckedOut:
            done = true;
            AErrorType = CC_Types::cceNone;
            break;
        case THeld::Unknown:
            FOutcomeUnknown = true;
            AErrorType = CC_Types::cceNone;
            // This call has no card record, so an empty one is passed and the log entry shows no
            // card number.
            LogUnknown(QStringLiteral("CheckOutCard"), ref, AOpenTransactionNumber, ATipsAmount, TBillCardInfo());
            break;
        // The transaction is still open at the terminal, so the check-out was not made and can be
        // tried again.
        case THeld::Charged:
        case THeld::Authorised:
            AErrorType = CC_Types::cceUnspecified;
            break;
        case THeld::Absent:
            AErrorType = CC_Types::cceRecNotFound;
            break;
        }
    }
    Log().Add(letInfo, ClassName() + QStringLiteral(".CheckoutCreditCard"), QString(),
              QStringLiteral("HotRefId;Customer;Result;Error;Tips;Extra;OTN;HCN;UN"),
              TConstArray{ref, customer, done, ErrorName(AErrorType), ATipsAmount, AExtraAmount, AOpenTransactionNumber,
                          AHotelCustomerNumber, AUserIdNumber},
              ppsBasic);
    return done;
}

// Cancels the transaction AGTN. It does not ask Learn about a lost answer, because Learn itself
// falls back on this method and the two would call each other. When the call raises, AErrorType
// keeps the value the caller gave it, so it should be set beforehand.
bool TCreditCardLibrary::CancelCreditCard(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber,
                                          int AGuestNumber, int AGuestCustomerNumber, int AGTN,
                                          int AHotelCustomerNumber, int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return false;
    const QString ref = HotRefId(AReferenceNumber, AGuestNumber);
    const QString customer = QString::number(AGuestCustomerNumber);
    Log().Add(letInfo, ClassName() + QStringLiteral(".CancelCardTID before call"), QString(),
              QStringLiteral("HotRefId;CustomerNumber;GTN;HCN;User"),
              TConstArray{ref, customer, AGTN, AHotelCustomerNumber, AUserIdNumber}, ppsBasic);
    FOutcomeUnknown = false;
    bool sent = false;
    const std::optional<bool> result = Guarded(
        QStringLiteral("CancelCardTID"), QStringLiteral(".CancelCreditCard Dll Method Error"),
        [&] {
            if (Simulated()) {
                const QJsonObject answer = Device(
                    QStringLiteral("CancelCardTID"),
                    Args(ref, customer, AHotelCustomerNumber, AUserIdNumber, {{QStringLiteral("gtn"), AGTN}}));
                AErrorType = ErrorOf(answer.value(QStringLiteral("errorType")).toInt());
                return answer.value(QStringLiteral("result")).toBool();
            }
            const QByteArray refText = ShortStringBytes(ref);
            const QByteArray customerText = ShortStringBytes(customer);
            std::uint8_t error = 0;
            const bool answer = Entry<TCancelCardTIDEntry>(QStringLiteral("CancelCardTID"))(
                DllWindows::App(), Bytes(refText), Bytes(customerText), AGTN, &error, AHotelCustomerNumber,
                AUserIdNumber, DllWindows::Print());
            AErrorType = ErrorOf(error);
            return answer;
        },
        &sent);
    const bool done = result.value_or(false);
    // True when the answer was lost after the terminal may have cancelled. Learn reads this to
    // tell a real "not found" from a cancel that told nothing.
    FOutcomeUnknown = !result && sent;
    Log().Add(letInfo, ClassName() + QStringLiteral(".CancelCardTID"), QString(),
              QStringLiteral("Result;ErrorType;HotRefId;Customer;GTN;HCN;UN"),
              TConstArray{done, ErrorName(AErrorType), ref, customer, AGTN, AHotelCustomerNumber, AUserIdNumber},
              ppsBasic);
    return done;
}

// Releases the guest's cards that were not used, for the whole identifier and not for one
// transaction. No customer is sent. A failed call is logged by Guarded and ends as false, the same
// as a refusal, and FOutcomeUnknown is not touched.
bool TCreditCardLibrary::CancelUnusedCreditCards(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                                 int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return false;
    const QString ref = HotRefId(AReferenceNumber, AGuestNumber);
    return Guarded(QStringLiteral("CancelUnusedCards"), QStringLiteral(".CancelUnusedCreditCards Dll Method Error"),
                   [&] {
                       if (Simulated())
                           return Device(QStringLiteral("CancelUnusedCards"),
                                         Args(ref, QString(), AHotelCustomerNumber, AUserIdNumber))
                               .value(QStringLiteral("result"))
                               .toBool();
                       const QByteArray refText = ShortStringBytes(ref);
                       return Entry<TCancelUnusedCardsEntry>(QStringLiteral("CancelUnusedCards"))(
                           DllWindows::App(), Bytes(refText), AHotelCustomerNumber, AUserIdNumber, DllWindows::Print());
                   })
        .value_or(false);
}

// Answers from the database and not from the terminal, so it works without SystemExists and may
// raise a database error.
int TCreditCardLibrary::ChargedOnlyTransactionCount(int AReference, int AGuest)
{
    return TCardAuthorizationsFX::ChargedOnlyTransactionCount(AReference, AGuest);
}

// Opens the current heap for the hotel and user. AHandle is the window passed to the library; the
// device line does not use it.
bool TCreditCardLibrary::OpenHeap(TWindowToken AHandle, int AHotelCustomerNumber, int AUserIdNumber)
{
    // Without a card system there is nothing to open, so this is a success. The payment methods
    // answer false at the same point, because there a true would claim that money had moved.
    if (!SystemExists(AHotelCustomerNumber))
        return true;
    const std::optional<bool> result = Guarded(QStringLiteral("OpenCurrentHeap"), QStringLiteral(".OpenHeap"), [&] {
        if (Simulated())
            return Device(QStringLiteral("OpenCurrentHeap"),
                          {{QStringLiteral("hotel"), AHotelCustomerNumber}, {QStringLiteral("user"), AUserIdNumber}})
                .value(QStringLiteral("result"))
                .toBool();
        return Entry<TOpenHeapEntry>(QStringLiteral("OpenCurrentHeap"))(AHandle, AHotelCustomerNumber, AUserIdNumber);
    });
    Log().Add(letInfo, ClassName() + QStringLiteral(".After OpenHeap call"), QString(), QStringLiteral("Result"),
              TConstArray{result.value_or(false)}, ppsBasic);
    // A call that raised is logged and counts as not opened, unlike a missing library or entry,
    // which reaches the caller as an exception.
    return result.value_or(false);
}

// The counterpart of OpenHeap, with the same rules: true without a card system, false when the
// call fails. AHandle again goes to the library alone.
bool TCreditCardLibrary::CloseHeap(quintptr AHandle, int AHotelCustomerNumber, int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return true;
    const std::optional<bool> result = Guarded(
        QStringLiteral("CloseCurrentHeap"), QStringLiteral(".CloseHeap CloseCurrentHeap Exception:"), [&] {
            if (Simulated())
                return Device(QStringLiteral("CloseCurrentHeap"), {{QStringLiteral("hotel"), AHotelCustomerNumber},
                                                                   {QStringLiteral("user"), AUserIdNumber}})
                    .value(QStringLiteral("result"))
                    .toBool();
            return Entry<THandleHotelUserFlagEntry>(QStringLiteral("CloseCurrentHeap"))(AHandle, AHotelCustomerNumber,
                                                                                        AUserIdNumber, 0);
        });
    Log().Add(letInfo, ClassName() + QStringLiteral(".After CloseHeap call"), QString(), QStringLiteral("Result"),
              TConstArray{result.value_or(false)}, ppsBasic);
    return result.value_or(false);
}

// Has the logs and reports of the terminals retrieved for the hotel. The library shows its windows
// over the application's window here, as the caller passes no handle. Without a card system there
// is nothing to retrieve, which counts as done.
bool TCreditCardLibrary::FlushAllTerminals(int AHotelCustomerNumber, int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return true;
    return Guarded(QStringLiteral("RetrieveAllTerminalLogsAndReports"), QStringLiteral(".FlushAllTerminals"),
                   [&] {
                       if (Simulated())
                           return Device(QStringLiteral("RetrieveAllTerminalLogsAndReports"),
                                         {{QStringLiteral("hotel"), AHotelCustomerNumber},
                                          {QStringLiteral("user"), AUserIdNumber}})
                               .value(QStringLiteral("result"))
                               .toBool();
                       return Entry<THandleHotelUserFlagEntry>(QStringLiteral("RetrieveAllTerminalLogsAndReports"))(
                           DllWindows::App(), AHotelCustomerNumber, AUserIdNumber, 0);
                   })
        .value_or(false);
}

// Lets the user's WiFi terminal be selected. The library gets 0 as its window. A failure in the
// call does not hold the caller up: see the fallback at the end.
bool TCreditCardLibrary::SelectWifiTerm(int AHotelCustomerNumber, int AUserIdNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return true;
    const std::optional<bool> result = Guarded(
        QStringLiteral("SelectWiFiTerm"), QStringLiteral(".SelectWiFiTerm Dll Method Error"), [&] {
            if (Simulated())
                return Device(QStringLiteral("SelectWiFiTerm"), {{QStringLiteral("hotel"), AHotelCustomerNumber},
                                                                 {QStringLiteral("user"), AUserIdNumber}})
                    .value(QStringLiteral("result"))
                    .toBool();
            return Entry<TSelectWiFiTermEntry>(QStringLiteral("SelectWiFiTerm"))(0, AHotelCustomerNumber,
                                                                                 AUserIdNumber);
        });
    Log().Add(letInfo, ClassName() + QStringLiteral(".SelectWiFiTerm"), QString(), QStringLiteral("Result"),
              TConstArray{result.value_or(true)}, ppsBasic);
    // True stands in for a missing answer, so false comes from the terminal alone. The exception
    // itself is in the log, written by Guarded.
    return result.value_or(true);
}

// Sends the bytes of a PDF file to the WiFi terminal for printing. As in SelectWifiTerm, a call
// that raises is logged and gives true, so a print that failed this way does not stop the work
// that asked for it.
bool TCreditCardLibrary::PrintPDFOnWiFiTerm(const QString& AFileName, int AHotelCustomerNumber)
{
    if (!SystemExists(AHotelCustomerNumber))
        return true;
    return Guarded(QStringLiteral("PrintThisPDFStreamOnWiFiTerm"), QString(),
                   [&] {
                       // The file is read inside the guarded call, so an unreadable one is logged
                       // like a device failure and gives true instead of raising. The reader is
                       // already off and the call announced at this point.
                       QFile file(AFileName);
                       if (!file.open(QIODevice::ReadOnly))
                           throw Exception(QStringLiteral("cannot read %1: %2").arg(AFileName, file.errorString()));
                       const QByteArray pdf = file.readAll();
                       // The request is JSON text and cannot carry raw bytes, hence base64: 3
                       // bytes become 4 characters, so a file of 300 KB travels as 400 KB.
                       if (Simulated())
                           return Device(QStringLiteral("PrintThisPDFStreamOnWiFiTerm"),
                                         {{QStringLiteral("hotel"), AHotelCustomerNumber},
                                          {QStringLiteral("pdf"), QString::fromLatin1(pdf.toBase64())}})
                               .value(QStringLiteral("result"))
                               .toBool();
                       // The library gets a pointer into pdf and the size in bytes; pdf lives
                       // until the entry returns, so the library may read it during the call
                       // without a copy.
                       return Entry<TPrintPdfEntry>(QStringLiteral("PrintThisPDFStreamOnWiFiTerm"))(
                           0, reinterpret_cast<const unsigned char*>(pdf.constData()),
                           static_cast<std::int32_t>(pdf.size()), AHotelCustomerNumber, 1);
                   })
        .value_or(true);
}

// Builds the card terminal from the workstation's settings, or returns null when the driver is
// none, so callers must test the pointer. Each call makes a new object that has not asked the
// terminal system yet; code that wants to keep the answers of SystemExists has to keep and share
// the pointer.
std::shared_ptr<TCreditCardLibrary> ConfiguredCardTerminal()
{
    const TDeviceSetting setting = TDeviceSetting::Configured(QStringLiteral("CardTerminal"));
    if (setting.Driver == TDeviceSetting::dsNone)
        return nullptr;
    return std::make_shared<TCreditCardLibrary>(setting);
}

} // namespace vendrix
