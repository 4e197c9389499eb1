/*
 * Runs the card side of payments: it charges, closes and checks out cards through the installed
 * terminal wrapper, keeps the card rows of one folio or reservation in FCCard, and builds payment
 * texts from them. Initialize works out the interface status and the tips ware; StartUp loads the
 * rows that the checks, texts and CheckoutCC use. Status, tips ware and the marks of unknown
 * charge outcomes are shared by the whole process behind one mutex. A marked reference and guest
 * cannot be charged again until the cashier confirms it.
 */
#include "cashbox/cards/CreditCardMX.h"

#include "cashbox/cards/AuthorizedCardFX.h"
#include "cashbox/cards/CardTerminal.h"
#include "cashbox/cards/CreditCard.h"
#include "cashbox/cards/CreditCardTypeFX.h"
#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"
#include "core/CardNumberMask.h"
#include "core/Log.h"
#include "core/OpenUnitOfWork.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/Component.h"
#include "data/Nexus.h"
#include "numbers/IdentityFX.h"
#include "schema/defs/BillCardInfoDef.h"
#include "session/CurrentModuleCL.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPair>
#include <QSet>
#include <cmath>
#include <mutex>

namespace vendrix {

namespace {

using Def = TBillCardInfoDef;

const QString kBillNumber = QStringLiteral("BillNumber");

// The template names of the card text and the card row columns of their values.
const char* const kTemplateNames[] = {"CardTypeText", "CardNo",   "ExpireDate",       "ResearchNo",
                                      "AuthStatus",   "AuthCode", "AccountCreditText"};

// One instance serves all TCreditCardMX objects, and Lock guards the other fields. The mutex is
// not recursive: code that holds it must not call a method that takes it again, such as TipsWare,
// SetStatus or UnboundWareNames.
struct TProcessState {
    std::mutex Lock;
    int Status = cisNotChecked;
    QStringList UnboundNames;
    QList<int> UnboundNumbers;
    std::function<void()> StatusChanged;
    TSubWareGroup TipsWare;
    std::shared_ptr<IOnlinePaymentIds> OnlinePayments;
    TYesNo OnlinePaymentsPresent = ynUndefined;
    // The reservation guests and folios (ref/guest) whose last charge, refund or
    // check-out may have been made on the terminal unheard.
    QSet<QPair<int, int>> UnknownOutcomes;
};

TProcessState& Process()
{
    // Built on the first call; C++ makes the initialisation of a local static thread-safe.
    static TProcessState state;
    return state;
}

void SetStatus(int AValue)
{
    std::lock_guard guard(Process().Lock);
    Process().Status = AValue;
}

// Switches the keyboard-wedge card reader off for its lifetime.
class TReaderOff {
public:
    explicit TReaderOff(const QString& ASource) : FSource(ASource)
    {
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetOnOff(false, FSource);
    }
    // Runs also when the terminal call throws, so a failed charge does not leave the reader off.
    // The reader is looked up afresh at both ends, and none at all is accepted.
    ~TReaderOff()
    {
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetOnOff(true, FSource);
    }
    // A copy would switch the reader on at its own end while the original still needs it off.
    TReaderOff(const TReaderOff&) = delete;
    TReaderOff& operator=(const TReaderOff&) = delete;

private:
    QString FSource;
};

// The reservation and guest of a call, or the folio and -1 without a reservation.
void RefGuest(int AFolio, int AReference, int AGuest, int& ARef, int& AGuestOut)
{
    // The wrapper takes one pair for both cases: folio 812 with reference 0 becomes 812 and -1,
    // while reference 55 with guest 2 stays 55 and 2 and the folio is ignored.
    if (AReference >= 1) {
        ARef = AReference;
        AGuestOut = AGuest;
    } else {
        ARef = AFolio;
        AGuestOut = -1;
    }
}

bool NorwegianMode()
{
    return THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0);
}

bool BilledRow(const TBasicClient& ARows)
{
    // BillNumber comes from a left join and is null for a payment on no bill, which reads as 0. A
    // row set without that column counts as not billed.
    return ARows.FieldExists(kBillNumber) && ARows.FieldByName(kBillNumber).toInt() > 0;
}

TBasicClient& OpenRows(TBillCardInfoFX& AQuery)
{
    TBasicClient& rows = AQuery.Client();
    if (!rows.Active())
        rows.Open();
    return rows;
}

TAuthorizedCardFX& AuthorizedCards()
{
    using TShared = TObjectComponent<TAuthorizedCardFX>;
    // The query lives in the nexus under this name and is created on first use. Both
    // GetAuthorizedCard methods thus share one cursor, whichever TCreditCardMX object calls them.
    const QString name = QStringLiteral("TCreditCardMX_GetAuthorizedCardName");
    TShared& shared = GetNexus().FindOrCreate<TShared>(
        name, [&] { return std::make_unique<TShared>(name, std::make_unique<TAuthorizedCardFX>()); });
    return *shared.Item;
}

} // namespace

TCreditCardMX::TCreditCardMX() : FCCard(std::make_unique<TBillCardInfoFX>()) {}

TCreditCardMX::~TCreditCardMX() = default;

void TCreditCardMX::SetState(TDbState* AValue)
{
    // Both are needed: the loaded rows go through FCCard, while FillBillInfo builds a query of its
    // own on FState.
    FState = AValue;
    FCCard->SetState(AValue);
}

QString TCreditCardMX::TypeText()
{
    if (!FCCard->Loaded())
        return {};
    TBasicClient& rows = OpenRows(*FCCard);
    return rows.IsEmpty() ? QString() : rows.FieldByName(Def::CardTypeText()).toString();
}

// ---------------------------------------------------------------- process-wide state

int TCreditCardMX::InterfaceStatus()
{
    std::lock_guard guard(Process().Lock);
    return Process().Status;
}

QString TCreditCardMX::InterfaceStatusText(int AStatus)
{
    // A status without a case, cisNotChecked among them, has no text.
    switch (AStatus) {
    case cisNotRunning:
        return QCoreApplication::translate("TCreditCardMX", "Attention! Credit Card Interface NOT running!");
    case cisTerminalNotReachable:
        return QCoreApplication::translate("TCreditCardMX", "Credit card terminal not reachable. Connection on PC "
                                                            "undefined, incorrect or not permited on network.");
    case cisRunning:
        return QCoreApplication::translate("TCreditCardMX", "Credit Card Interface Running...");
    case cisUnboundPayments:
        return QCoreApplication::translate("TCreditCardMX",
                                           "The binding of payments '%1' to an creditcard type is not defined.\r\r"
                                           "The Credit Card Interface can not be used before the bindings are "
                                           "defined in Management module.")
            .arg(UnboundWareNames());
    case cisTipsNotRelated:
        return QCoreApplication::translate("TCreditCardMX", "Tips not related to this department.");
    case cisLibraryMissing:
        return QCoreApplication::translate(
            "TCreditCardMX", "Error: Credit Card Interfaces auto deactivated (Cause: Dll files are missing)!");
    default:
        return {};
    }
}

QString TCreditCardMX::UnboundWareNames()
{
    std::lock_guard guard(Process().Lock);
    return Process().UnboundNames.join(QStringLiteral(", "));
}

QList<int> TCreditCardMX::UnboundWareNumbers()
{
    std::lock_guard guard(Process().Lock);
    return Process().UnboundNumbers;
}

void TCreditCardMX::SetStatusChanged(std::function<void()> ACallback)
{
    std::lock_guard guard(Process().Lock);
    Process().StatusChanged = std::move(ACallback);
}

TSubWareGroup TCreditCardMX::TipsWare()
{
    std::lock_guard guard(Process().Lock);
    return Process().TipsWare;
}

void TCreditCardMX::SetOnlinePayments(std::shared_ptr<IOnlinePaymentIds> ASource)
{
    std::lock_guard guard(Process().Lock);
    Process().OnlinePayments = std::move(ASource);
    // Another source may have other payments, so the remembered answer is dropped and the next
    // GetOnlinePaymentIdList asks Count again.
    Process().OnlinePaymentsPresent = ynUndefined;
}

void TCreditCardMX::ResetProcessState()
{
    // The status callback and the online payment source stay installed. The marks of unknown
    // outcomes go, so a charge held back until now runs without a question.
    std::lock_guard guard(Process().Lock);
    TProcessState& state = Process();
    state.Status = cisNotChecked;
    state.UnboundNames.clear();
    state.UnboundNumbers.clear();
    state.TipsWare = TSubWareGroup();
    state.OnlinePaymentsPresent = ynUndefined;
    state.UnknownOutcomes.clear();
}

QString TCreditCardMX::OutcomeUnknownText()
{
    return QCoreApplication::translate("TCreditCardMX",
                                       "The terminal may have charged the card; check the terminal before you charge "
                                       "again");
}

void TCreditCardMX::SetUnknownOutcome(int ARef, int AGuest, bool AUnknown)
{
    // The key is the pair that RefGuest produces, so a charge and a later check by the same folio
    // or reservation meet the same mark. Setting or removing it twice does no harm.
    std::lock_guard guard(Process().Lock);
    if (AUnknown)
        Process().UnknownOutcomes.insert({ARef, AGuest});
    else
        Process().UnknownOutcomes.remove({ARef, AGuest});
}

bool TCreditCardMX::MayChargeAgain(int ARef, int AGuest)
{
    {
        // The inner block releases the mutex before the question opens; otherwise other threads
        // would wait on the cashier, and SetUnknownOutcome below would lock it a second time.
        std::lock_guard guard(Process().Lock);
        if (!Process().UnknownOutcomes.contains({ARef, AGuest}))
            return true;
    }
    // The cashier is asked only outside a unit of work; inside one the charge waits.
    const QString unit = TDialog::OpenUnitOfWorkName();
    // With a unit of work open the answer is no and nothing is shown, as && stops at the
    // empty-name test. The default button is No, so only a clear Yes charges again.
    const bool again = unit.isEmpty()
                       && TDialog::MessageDLGCenter(
                              nullptr,
                              QCoreApplication::translate(
                                  "TCreditCardMX",
                                  "The terminal did not tell whether it charged the card of the last payment here.\r\r"
                                  "Have you checked on the terminal that the card was not charged? Charge it now?"),
                              mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, int(mrNo), 0)
                              == mrYes;
    TLoginSMX* login = GetLoginSMX();
    Log().Add(letWarning, QStringLiteral("TCreditCardMX.MayChargeAgain"),
              QStringLiteral("A charge after an unknown outcome"), QStringLiteral("Ref;Guest;Unit;Charge;User"),
              TConstArray{ARef, AGuest, unit, again, login && login->SignedIn() ? login->UserName() : QString()},
              ppsBasic);
    // The mark goes before the charge is made; if that charge also ends unheard, ChargeCC sets it
    // again. After a No it stays, and the next attempt asks once more.
    if (again)
        SetUnknownOutcome(ARef, AGuest, false);
    return again;
}

void TCreditCardMX::Initialize(bool AReset)
{
    // The status starts as unchecked, so without a signed-in user, whose hotel the checks below
    // need, it stays that way and the callback is not called.
    SetStatus(cisNotChecked);
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return;
    const int hotel = login->HotelCustomerNumber();
    ICardTerminal* terminal = TCreditCardDLL::Get();
    if (terminal && AReset)
        terminal->Reset();
    // When this is true the terminal pointer is not null, which the conditions below rely on when
    // they call it.
    const bool exists = terminal && terminal->SystemExists(hotel);
    // A status is set here only if the hotel's setting names a card system. No wrapper, or one
    // that finds no system, gives cisNotRunning; a terminal based system with no terminal
    // connected gives cisTerminalNotReachable.
    if ((!exists || (terminal->TerminalBased() && !terminal->Connected()))
        && THotelSetupTX::SettingInt(hsCreditCardInterFace, hotel) > 0)
        SetStatus(!exists || !terminal->TerminalBased() ? cisNotRunning : cisTerminalNotReachable);
    // The second condition lets PaymentRelationsCheck report cisLibraryMissing, which then
    // replaces the status set above.
    if (Active(0) || (terminal && !terminal->Loaded()))
        PaymentRelationsCheck();
    std::function<void()> changed;
    {
        // The callback is copied under the lock and called outside it, so it may ask for
        // InterfaceStatus or the unbound names without blocking itself.
        std::lock_guard guard(Process().Lock);
        changed = Process().StatusChanged;
    }
    if (changed)
        changed();
}

bool TCreditCardMX::PaymentRelationsCheck()
{
    // Goes through the department's payment wares, remembers the one for tips and collects the
    // card payments without a card type. The result is True only when such an unbound payment was
    // found; a missing tips ware shows in the status alone.
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return false;
    const int hotel = login->HotelCustomerNumber();
    ICardTerminal* terminal = TCreditCardDLL::Get();
    const bool active = terminal && terminal->Active(hotel);
    bool result = false;
    // The wares are scanned only while no tips ware is known; ResetProcessState forgets it and so
    // allows a new scan.
    if (active && TipsWare().WareNumber == 0) {
        {
            // The names and numbers of an earlier scan are dropped first, or they would be listed
            // twice.
            std::lock_guard guard(Process().Lock);
            Process().UnboundNames.clear();
            Process().UnboundNumbers.clear();
        }
        TWareFX& wares = TWareFX::DepartmentPaymentList();
        TBasicClient& rows = wares.Client();
        if (!rows.Active())
            rows.Open();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int payment = rows.FieldByName(QStringLiteral("Payment")).toInt();
            const int ware = rows.FieldByName(QStringLiteral("WareNumber")).toInt();
            const QString name = rows.FieldByName(QStringLiteral("WareName")).toString();
            if (payment == ptTips) {
                if (name.isEmpty())
                    throw EOrvantaException(QString(), QString(),
                                            QStringLiteral("TCreditCardMX.PaymentRelationsCheck\rEmpty ware name on "
                                                           "ware number: %1")
                                                .arg(ware));
                TSubWareGroup tips;
                tips.WareNumber = ware;
                tips.WareGroupNumber = rows.FieldByName(QStringLiteral("WareGroupNumber")).toInt();
                tips.WareGroupSortNumber = rows.FieldExists(QStringLiteral("WaregroupSortNumber"))
                                               ? rows.FieldByName(QStringLiteral("WaregroupSortNumber")).toInt()
                                               : 0;
                tips.SortNumber = rows.FieldByName(QStringLiteral("SortNumber")).toInt();
                tips.Text = name;
                // Any country number below 1, which includes a null read as 0, is kept as -1.
                const int country = rows.FieldByName(QStringLiteral("CountryNumber")).toInt();
                tips.CountryNumber = country < 1 ? -1 : country;
                {
                    std::lock_guard guard(Process().Lock);
                    Process().TipsWare = tips;
                    // An unbound payment outranks a found tips ware whatever the row order: this
                    // test keeps cisUnboundPayments when it was set earlier, and a later unbound
                    // row overwrites cisRunning.
                    if (Process().Status != cisUnboundPayments)
                        Process().Status = cisRunning;
                }
                Log().Add(letInfo, QStringLiteral("TCreditCardMX.PaymentRelationsCheck"), QString(),
                          QStringLiteral("TipsWareNumber"), TConstArray{ware}, ppsBasic);
            } else if (payment == ptCreditCard && TCreditCardTypeWareXTabFX::LookupIdByWareNumber(ware) == 0) {
                // The lock is taken for each row and not for the whole loop, since the lookup and
                // the logging in the loop run outside it.
                std::lock_guard guard(Process().Lock);
                Process().UnboundNames << name;
                Process().UnboundNumbers << ware;
                Process().Status = cisUnboundPayments;
                result = true;
            }
        }
        // A status still unchecked after the loop means that neither a tips ware nor an unbound
        // card payment turned up.
        std::lock_guard guard(Process().Lock);
        if (Process().Status == cisNotChecked)
            Process().Status = cisTipsNotRelated;
    } else if (!active && terminal && !terminal->Loaded()) {
        Log().Add(letError, QStringLiteral("TCreditCardMX.PaymentRelationsCheck"), QString(),
                  QStringLiteral("Active;TipsWareNo"), TConstArray{active, TipsWare().WareNumber}, ppsBasic);
        SetStatus(cisLibraryMissing);
    }
    return result;
}

// ---------------------------------------------------------------- pass-through calls

bool TCreditCardMX::SystemExists(int AHotelCustomerNumber)
{
    // Like the other pass-through calls below, this answers False, or 0 for the count, when no
    // wrapper is installed.
    ICardTerminal* terminal = TCreditCardDLL::Get();
    return terminal && terminal->SystemExists(AHotelCustomerNumber);
}

bool TCreditCardMX::TerminalBased()
{
    ICardTerminal* terminal = TCreditCardDLL::Get();
    return terminal && terminal->TerminalBased();
}

bool TCreditCardMX::Active(int AHotelCustomerNumber)
{
    ICardTerminal* terminal = TCreditCardDLL::Get();
    return terminal && terminal->Active(AHotelCustomerNumber);
}

int TCreditCardMX::ChargedOnlyTransactionCount(int AReference, int AGuest)
{
    ICardTerminal* terminal = TCreditCardDLL::Get();
    return terminal ? terminal->ChargedOnlyTransactionCount(AReference, AGuest) : 0;
}

bool TCreditCardMX::FlushAllTerminals(int AHotelCustomerNumber, int AUserIdNumber)
{
    ICardTerminal* terminal = TCreditCardDLL::Get();
    return terminal && terminal->FlushAllTerminals(AHotelCustomerNumber, AUserIdNumber);
}

bool TCreditCardMX::CancelUnusedCreditCards(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                            int AUserIdNumber)
{
    ICardTerminal* terminal = TCreditCardDLL::Get();
    return terminal
           && terminal->CancelUnusedCreditCards(AReferenceNumber, AGuestNumber, AHotelCustomerNumber, AUserIdNumber);
}

bool TCreditCardMX::CancelAllIfUnused(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                      int AUserIdNumber)
{
    return CancelUnusedCreditCards(AReferenceNumber, AGuestNumber, AHotelCustomerNumber, AUserIdNumber);
}

bool TCreditCardMX::PrintPDFOnWiFiTerm(const QString& AFileName)
{
    ICardTerminal* terminal = TCreditCardDLL::Get();
    TLoginSMX* login = GetLoginSMX();
    return terminal && login && login->SignedIn()
           && terminal->PrintPDFOnWiFiTerm(AFileName, login->HotelCustomerNumber());
}

bool TCreditCardMX::Cancel(CC_Types::TCreditCardError& AErrorType, int AFolioNumber, int AReferenceNumber,
                           int AGuestNumber, int AGuestCustomerNumber, int AGTN, int AHotelCustomerNumber,
                           int AUserIdNumber)
{
    // Without a wrapper the answer is False and AErrorType keeps the caller's value.
    ICardTerminal* terminal = TCreditCardDLL::Get();
    if (!terminal)
        return false;
    int ref = 0;
    int guest = 0;
    RefGuest(AFolioNumber, AReferenceNumber, AGuestNumber, ref, guest);
    return terminal->CancelCreditCard(AErrorType, ref, guest, AGuestCustomerNumber, AGTN, AHotelCustomerNumber,
                                      AUserIdNumber);
}

// ---------------------------------------------------------------- charge and close

bool TCreditCardMX::ChargeCC(int ACustomerNumber, int AHotelCustomerNumber, int AUserNumber,
                             TCreditCardVO& ACreditCardVO)
{
    FOutcomeUnknown = false;
    ICardTerminal* terminal = TCreditCardDLL::Get();
    // Without a card system the answer is True and the value object stays untouched, so the
    // payment can go on as a plain card payment. A system that exists but is not active refuses
    // the charge instead.
    if (!terminal || !terminal->SystemExists(AHotelCustomerNumber))
        return true;
    if (!terminal->Active(AHotelCustomerNumber))
        return false;
    TCreditCardVO& vo = ACreditCardVO;
    int ref = 0;
    int guest = 0;
    RefGuest(vo.FolioNumber, vo.ReferenceNumber, vo.GuestNumber, ref, guest);
    // This comes before a global transaction number is drawn, so a charge that is held back uses
    // none up.
    if (!MayChargeAgain(ref, guest)) {
        // Not charged: the cashier still has the terminal to check.
        vo.Result = false;
        FOutcomeUnknown = true;
        return false;
    }
    FFolioNumber = vo.FolioNumber;
    FReferenceNumber = vo.ReferenceNumber;
    FGuestNumber = vo.GuestNumber;
    vo.OTN.clear();
    // A terminal based charge is known by a global transaction number, the other kind by the open
    // transaction number the card system returns. From here on GTN above 0 selects the terminal
    // path.
    vo.GTN = terminal->TerminalBased() ? TIdentityFX::GetNext(idtGlobalTransaction, 1, 0, -1, QDateTime(), nullptr) : 0;
    // The wrapper gets a positive amount and a credit flag, so a price of -50 is sent as 50 with
    // credit set; the sign returns at the end.
    const bool credit = vo.Price < TCurrency();
    TCurrency amount = credit ? -vo.Price : vo.Price;
    // With the setting on, a price of 100 and a FeeP of 2 send 102 to the terminal. If it comes
    // back as 110, Tips is 110 - 102 = 8, FeeP is taken off again, and without a terminal fee the
    // price ends as 108.
    if (vo.GTN > 0 && THotelSetupTX::SettingBool(hsAddFeeFromPaymentCC2, AHotelCustomerNumber)) {
        amount += vo.FeeP;
        vo.Price = amount;
    }
    bool ok = false;
    {
        // The block limits the time the reader is off to the terminal call and the sums after it.
        const TReaderOff readerOff(QStringLiteral("TCreditCardMX.Charge"));
        if (vo.GTN > 0) {
            ok = terminal->ChargeCreditCardTId(ref, guest, ACustomerNumber, amount, vo.GTN, vo.FeeCC, vo.CardInfo,
                                               credit, AHotelCustomerNumber, AUserNumber);
            if (!credit)
                vo.Tips = amount - vo.Price; // a tip taken on the terminal
            // A charge grows by the size of the fee, whichever sign the terminal reports it with;
            // a refund shrinks by it. A refund of 50 with a fee of 1 leaves 49, stored as -49 when
            // FeeP is 0.
            if (vo.FeeCC != TCurrency())
                amount = credit ? amount - vo.FeeCC : amount + TCurrency::FromUnits(std::llabs(vo.FeeCC.Units()));
            if (vo.FeeP > TCurrency())
                amount -= vo.FeeP;
        } else {
            ok = terminal->ChargeCreditCard(ref, guest, ACustomerNumber, amount, vo.OTN, vo.CardInfo, credit,
                                            AHotelCustomerNumber, AUserNumber);
            vo.Tips = TCurrency();
            vo.Price = vo.Price + vo.FeeCC;
        }
    }
    vo.Result = ok;
    FOutcomeUnknown = !ok && terminal->LastOutcomeUnknown();
    // Success removes the mark and an unknown outcome sets it. A plain refusal changes nothing,
    // since the card was not charged and MayChargeAgain has already dealt with an older mark.
    if (ok || FOutcomeUnknown)
        SetUnknownOutcome(ref, guest, FOutcomeUnknown);
    if (ok) {
        FCCard->ClearCardsCheckedOut();
        vo.WareText = MergeInfo(vo.WareText, vo.CardInfo);
        // The price becomes what was really charged, tip included, and a refund gets its minus
        // sign back.
        vo.Price = credit && amount > TCurrency() ? -amount : amount;
    }
    return ok;
}

void TCreditCardMX::CloseCC(TBillCardInfo& ABillCardInfo, TCreditCardVO& ACreditCardVO, int ACustomerNumber,
                            const TCurrency& ATipsAmount, int AHotelCustomerNumber, int AUserNumber)
{
    // The outcome is left in vo.Result and FOutcomeUnknown, as the method returns nothing. An
    // exception from the terminal sets the result to False, calls the error event and goes on to
    // the caller.
    TCreditCardVO& vo = ACreditCardVO;
    ICardTerminal* terminal = TCreditCardDLL::Get();
    int ref = 0;
    int guest = 0;
    RefGuest(vo.FolioNumber, vo.ReferenceNumber, vo.GuestNumber, ref, guest);
    TCurrency fee;
    FOutcomeUnknown = false;
    try {
        vo.Result = terminal
                    && terminal->CheckoutId(FErrorType, ref, guest, ACustomerNumber, ATipsAmount, fee, vo.GTN,
                                            ABillCardInfo, AHotelCustomerNumber, AUserNumber);
    } catch (...) {
        vo.Result = false;
        if (OnErrorEvent)
            OnErrorEvent(this);
        throw;
    }
    if (vo.Result) {
        // A fee is added only if the charge had not reported one, so that it does not count twice:
        // with FeeCC 0 and a fee of 1.50, a price of 100 becomes 101.50.
        if (vo.FeeCC == TCurrency() && fee != TCurrency()) {
            vo.FeeCC = fee;
            vo.Price += fee;
        }
        return;
    }
    FOutcomeUnknown = terminal && terminal->LastOutcomeUnknown();
    // A cancel is tried only when the terminal did answer. After an unknown outcome nobody knows
    // whether there is anything to cancel, and the mark set below makes the next charge ask first.
    if (terminal && !FOutcomeUnknown) {
        // The payment is not posted; its charge would stay on the terminal, and
        // the cashier's next try would charge the card a second time.
        CC_Types::TCreditCardError error = CC_Types::cceUnspecified;
        const bool cancelled = terminal->CancelCreditCard(error, ref, guest, ACustomerNumber, vo.GTN,
                                                          AHotelCustomerNumber, AUserNumber);
        // A failed cancel leaves the charge in doubt, except when the card system has no such
        // record, because then no charge is left. The error starts as cceUnspecified, so a wrapper
        // that sets none counts as in doubt too.
        FOutcomeUnknown = !cancelled && (terminal->LastOutcomeUnknown() || error != CC_Types::cceRecNotFound);
        Log().Add(letInfo, QStringLiteral("TCreditCardMX.CloseCC cancel after a failed close"), QString(),
                  QStringLiteral("GTN;Cancelled;Error;Unknown"),
                  TConstArray{vo.GTN, cancelled, int(error), FOutcomeUnknown}, ppsBasic);
    }
    if (FOutcomeUnknown) {
        // An unknown outcome is not reported as an error: the type is cleared and the error event
        // is not called, so callers have to look at FOutcomeUnknown.
        FErrorType = CC_Types::cceNone;
        SetUnknownOutcome(ref, guest, true);
    } else if (OnErrorEvent) {
        OnErrorEvent(this);
    }
}

bool TCreditCardMX::MayForceClose() const
{
    // Needs a signed-in user who is the master login or holds read and write access to the
    // force-close function; read access alone is not enough.
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn()
           && (login->IsMasterLogin()
               || login->GrantedAccess(TCurrentModuleCL::ProgramPart(), ForceCloseFunction) == alReadWrite);
}

bool TCreditCardMX::CloseRow(TCurrency& ATips, const TCreditCardVO& AVO, int ACustomerNumber, int AHotelCustomerNumber,
                             int AUserNumber)
{
    TBasicClient& rows = OpenRows(*FCCard);
    // A row that is already closed, or whose payment is on no bill yet, counts as done. The return
    // comes before SaveTips, so the tips stay available for the next row.
    if (rows.FieldByName(Def::Status()).toInt() != 1 || !BilledRow(rows))
        return true;
    // The new status is pending in the client until SaveTips applies it at the end. That is why
    // the failure paths below can take it back with CancelUpdates and leave the row open.
    rows.Edit();
    rows.SetFieldByName(Def::Status(), 2);
    rows.Post();
    const QString otn = rows.FieldByName(Def::OpenTransactionNumber()).toString();
    const int transaction = rows.FieldByName(Def::TransactionNumber()).toInt();
    bool closed = true;
    if (!otn.isEmpty()) {
        ICardTerminal* terminal = TCreditCardDLL::Get();
        int ref = 0;
        int guest = 0;
        RefGuest(AVO.FolioNumber, AVO.ReferenceNumber, AVO.GuestNumber, ref, guest);
        CC_Types::TCreditCardError error = CC_Types::cceNone;
        bool ok = false;
        bool raised = false;
        // The application's display name is changed for the call and put back after it. The catch
        // below swallows standard exceptions, so the name is restored after those as well; without
        // a GUI application it is left alone.
        const QString title = QGuiApplication::applicationDisplayName();
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setApplicationDisplayName(
                QCoreApplication::translate("TCreditCardMX", "Credit Card Interface"));
        try {
            ok = terminal
                 && terminal->CheckOut(error, ref, guest, ACustomerNumber, ATips,
                                       TCurrency::VarToCurrencyDef(rows.FieldByName(Def::Extra()), TCurrency()), otn,
                                       AHotelCustomerNumber, AUserNumber);
        } catch (const std::exception& e) {
            raised = true;
            Log().Add(letError, QStringLiteral("TCreditCardMX.CheckOut"), QString::fromUtf8(e.what()));
        }
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setApplicationDisplayName(title);
        FErrorType = error;
        // After an exception the row goes back to open, and the force-close question is not asked.
        if (raised) {
            rows.CancelUpdates();
            return false;
        }
        if (!ok && terminal && terminal->LastOutcomeUnknown()) {
            // Neither closed nor refused: the row stays open and nobody is asked to force it.
            FOutcomeUnknown = true;
            rows.CancelUpdates();
            return false;
        }
        if (!ok) {
            // The card system no longer holds the transaction: it is closed there.
            if (error == CC_Types::cceRecNotFound) {
                closed = true;
            } else {
                // The right is tested first, so a user without it sees no question and the row
                // stays open.
                closed = MayForceClose()
                         && TDialog::MessageDLGCenter(
                                nullptr,
                                QCoreApplication::translate(
                                    "TCreditCardMX",
                                    "The card system reports that the transaction is no longer open. Has it been "
                                    "manually closed or cancelled?\r\rDANGER! Pressing Yes will Close the transaction "
                                    "in Vendrix and\r        Cancel all not closed transactions on the reservation "
                                    "in credit card system."),
                                mtConfirmation, TMsgDlgButtons{mbYes, mbCancel}, 0)
                                == mrYes;
                if (!closed) {
                    rows.CancelUpdates();
                    return false;
                }
                // The login cannot be null here: closed is True only after MayForceClose found a
                // signed-in user.
                TLoginSMX* login = GetLoginSMX();
                Log().Add(letWarning, QStringLiteral("CreditCardMX.Checkout / InternalCheckout"),
                          QStringLiteral("Forced close of a card transaction the card system does not hold open"),
                          QStringLiteral("User;TransactionNumber;OTN"),
                          TConstArray{login->UserName(), transaction, otn}, ppsBasic);
            }
        }
    }
    // The tips go with the first row closed.
    SaveTips(ATips);
    // ATips belongs to the caller, so clearing it makes the rows that follow close with no tips.
    ATips = TCurrency();
    return closed;
}

bool TCreditCardMX::CheckoutCC(TCreditCardVO& ACreditCardVO, const TCurrency& ATipsAmount, int ACustomerNumber,
                               int AHotelCustomerNumber, int AUserNumber, bool ASeveralFolios)
{
    Q_UNUSED(ASeveralFolios)
    TCreditCardVO& vo = ACreditCardVO;
    FOutcomeUnknown = false;
    ICardTerminal* terminal = TCreditCardDLL::Get();
    // Nothing is left to do without a card system, with a terminal based one, where each payment
    // is closed at once, or when the loaded rows hold no open one. All these count as success.
    if (!terminal || !terminal->SystemExists(AHotelCustomerNumber) || terminal->TerminalBased()
        || AllCheckedOut(vo.FolioNumber, vo.ReferenceNumber, vo.GuestNumber))
        return true;
    if (!terminal->Active(AHotelCustomerNumber))
        return false;
    int code = 2;
    QString failed;
    try {
        FFolioNumber = vo.FolioNumber;
        FReferenceNumber = vo.ReferenceNumber;
        FGuestNumber = vo.GuestNumber;
        // No selection is made here: the rows are those of the selection FCCard already has from
        // StartUp.
        FCCard->Load();
        if (FCCard->Loaded()) {
            TBasicClient& rows = OpenRows(*FCCard);
            if (!rows.IsEmpty()) {
                rows.First();
                // A tip of zero from the caller means the tip stored in the first row is used.
                TCurrency tips = ATipsAmount != TCurrency()
                                     ? ATipsAmount
                                     : TCurrency::VarToCurrencyDef(rows.FieldByName(Def::Tips()), TCurrency());
                const int count = rows.RecordCount();
                // The first row decides: if it cannot be closed, the others are not tried. If a
                // later one fails, the loop still goes on, so with three rows and a failure on the
                // second, the first and third are closed and the result is False.
                if (CloseRow(tips, vo, ACustomerNumber, AHotelCustomerNumber, AUserNumber)) {
                    for (int row = 1; row < count; ++row) {
                        rows.SetRecNo(row);
                        if (!CloseRow(tips, vo, ACustomerNumber, AHotelCustomerNumber, AUserNumber)) {
                            code = 0;
                            failed += rows.FieldByName(Def::OpenTransactionNumber()).toString() + QLatin1Char(',');
                        }
                    }
                } else {
                    code = 0;
                    rows.SetRecNo(0);
                    failed += rows.FieldByName(Def::OpenTransactionNumber()).toString() + QLatin1Char(',');
                }
            }
        }
    } catch (...) {
        ClearCheckedOutFlag();
        throw;
    }
    ClearCheckedOutFlag();
    if (code == 0)
        Log().Add(letError, QStringLiteral("CreditCard.Checkout : Unable to checkout open transactions"), QString(),
                  QStringLiteral("OTNoCSV;Folio;HCNo;UNo;"),
                  TConstArray{failed, vo.FolioNumber, AHotelCustomerNumber, AUserNumber}, ppsBasic);
    return code != 0;
}

bool TCreditCardMX::SaveInfo(int ATransactionNumber, const TCurrency& AFeeAmount, const TBillCardInfo& ACardInfo,
                             const QString& AOTN)
{
    return FCCard->Save(ATransactionNumber, ACardInfo, AOTN, AFeeAmount);
}

void TCreditCardMX::SaveTips(const TCurrency& ATipsAmount)
{
    if (!FCCard->Loaded())
        return;
    TBasicClient& rows = OpenRows(*FCCard);
    // The tips go to the current row, so the caller has to place the cursor. Zero or less writes
    // no tips.
    if (ATipsAmount > TCurrency() && !rows.IsEmpty()) {
        rows.Edit();
        rows.SetFieldByName(Def::Tips(), QVariant::fromValue(ATipsAmount));
        rows.Post();
    }
    // Pending changes are sent even without a tip; CloseRow depends on this to store its Status 2.
    if (rows.ChangeCount() > 0)
        FCCard->ApplyClientUpdates();
}

void TCreditCardMX::UpdateFee(const TCurrency& AAmount)
{
    // Writes the fee to the current row, whichever that is, and applies it at once; with nothing
    // loaded it does nothing.
    if (!FCCard->Loaded())
        return;
    TBasicClient& rows = OpenRows(*FCCard);
    if (rows.IsEmpty())
        return;
    rows.Edit();
    rows.SetFieldByName(Def::Extra(), QVariant::fromValue(AAmount));
    rows.Post();
    FCCard->ApplyClientUpdates();
}

// ---------------------------------------------------------------- card rows

void TCreditCardMX::StartUp(int AReference, int AGuest)
{
    // The same reservation and guest are not read again. A terminal based system needs the rows
    // only in the Norwegian mode, where the receipt text takes the research number from them.
    if ((AReference == FReferenceNumber && AGuest == FGuestNumber) || (TerminalBased() && !NorwegianMode()))
        return;
    // The cached answer belongs to the rows that are about to be replaced, and Load does not clear
    // it.
    FCCard->ClearCardsCheckedOut();
    FCCard->Unload();
    FCCard->SelectReservation(AReference, AGuest);
    FReferenceNumber = AReference;
    FGuestNumber = AGuest;
    FFolioNumber = 0; // the folio's own rows are no longer loaded
    FCCard->Load();
}

void TCreditCardMX::StartUp(int AFolioNumber)
{
    if (AFolioNumber == FFolioNumber || (TerminalBased() && !NorwegianMode()))
        return;
    FCCard->ClearCardsCheckedOut();
    FCCard->Unload();
    FCCard->SelectFolio(AFolioNumber);
    FFolioNumber = AFolioNumber;
    // Forgetting the reservation makes the next StartUp for it read its rows again and not stop at
    // its first test.
    FReferenceNumber = 0;
    FGuestNumber = 0;
    FCCard->Load();
}

bool TCreditCardMX::AllCheckedOut(int AFolio, int AReference, int AGuest)
{
    // Judges the whole reservation and then returns to the folio. The first StartUp sets
    // FFolioNumber to 0, so the second one does load the folio's rows again. Without a reservation
    // the rows loaded at the moment decide, and with none loaded everything counts as checked out.
    if (!FCCard->Loaded())
        return true;
    if (AReference > 0)
        StartUp(AReference, AGuest);
    const bool result = FCCard->CardsCheckedOut();
    if (AReference > 0)
        StartUp(AFolio);
    return result;
}

bool TCreditCardMX::AllCheckedOut(int AFolioNumber)
{
    if (TerminalBased())
        return true;
    // Loads the folio only when nothing is loaded; rows of another selection that are already
    // there are judged as they are.
    if (!FCCard->Loaded())
        StartUp(AFolioNumber);
    if (!FCCard->Loaded())
        return true;
    TBasicClient& rows = OpenRows(*FCCard);
    const int status = rows.FieldIndex(Def::Status());
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        // A status below 2, which includes a null read as 0, counts as open. The cursor is left on
        // the open row.
        if (rows.FieldValue(status).toInt() < 2)
            return false;
    }
    return true;
}

int TCreditCardMX::FindLastOpenTransaction()
{
    if (!FCCard->Loaded())
        return 0;
    TBasicClient& rows = OpenRows(*FCCard);
    // Both StartUp selections are ordered by transaction number, so the first open row from the
    // end has the highest one. Transactions 10, 11 and 12 with status 1, 1 and 2 give 11. The
    // cursor stays on the row found; 0 means there is none.
    for (int row = rows.RecordCount() - 1; row >= 0; --row) {
        rows.SetRecNo(row);
        if (rows.FieldByName(Def::Status()).toInt() <= 1)
            return rows.FieldByName(Def::TransactionNumber()).toInt();
    }
    return 0;
}

bool TCreditCardMX::CanCancel()
{
    if (TerminalBased())
        return false;
    if (!FCCard->Loaded())
        return true;
    // Only a row that is both open and on a bill stands in the way, the same rows that CloseRow
    // would check out.
    TBasicClient& rows = OpenRows(*FCCard);
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        if (rows.FieldByName(Def::Status()).toInt() <= 1 && BilledRow(rows))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- texts

QString TCreditCardMX::Merge(const QStringList& AValues) const
{
    // AValues must follow the order of kTemplateNames and have no more entries, because the index
    // links a value to its name. Only the first occurrence of a name is filled, and a name the
    // setup lacks is skipped.
    QString result = FTextSetup;
    for (int i = 0; i < AValues.size(); ++i) {
        const QString name = QString::fromLatin1(kTemplateNames[i]);
        const qsizetype at = result.indexOf(name);
        if (at < 0)
            continue;
        // The name goes with the character on each side of it: "[CardNo]", "%CardNo%".
        const qsizetype from = std::max<qsizetype>(at - 1, 0);
        // For "[CardNo]" the name is found at 1, so from is 0 and to is 8, and both brackets go.
        // The limits keep a name at the very start or end inside the text. A blank goes before the
        // value.
        const qsizetype to = std::min<qsizetype>(at + name.size() + 1, result.size());
        result = result.left(from) + QLatin1Char(' ') + AValues.at(i).trimmed() + result.mid(to);
    }
    return result;
}

QString TCreditCardMX::MergeInfo(const QString& AText, const TBillCardInfo& ACardInfo) const
{
    QString result;
    // With the status "NA" the setup text is not used and only the card type follows the payment's
    // text.
    if (ACardInfo.AuthorizationStatus.Text() == QLatin1String("NA"))
        result = ACardInfo.CardTypeText.Text();
    else
        result = Merge({ACardInfo.CardTypeText.Text(),
                        TCreditCard::MaskCardNumber(ACardInfo.Card_Number_HotCopy.Text()), ACardInfo.ExpiryDate.Text(),
                        ACardInfo.ResearchNumber.Text(), ACardInfo.AuthorizationStatus.Text(),
                        ACardInfo.AuthorizationCode.Text(), ACardInfo.ContoCreditText.Text()});
    // The terminal's texts may carry a number anywhere; the payment text is stored.
    return MaskCardNumbers((AText.trimmed() + result).trimmed());
}

QString TCreditCardMX::MergeInfoDB(const QString& AText, bool ACustomerCopy)
{
    // Reads the current row of FCCard, so the cursor must stand on the payment wanted, as it does
    // when UpdateBill calls this.
    TBasicClient& rows = OpenRows(*FCCard);
    const auto value = [&rows](const QString& AField) { return rows.FieldByName(AField).toString().trimmed(); };
    const QString number = value(ACustomerCopy ? Def::CardNumberCustCopy() : Def::CardNumberHotCopy());
    return MaskCardNumbers(
        AText.trimmed()
        + Merge({value(Def::CardTypeText()), TCreditCard::MaskCardNumber(number), value(Def::ExpireDate()),
                 value(Def::ResearchNumber()), value(Def::AuthorizationStatus()), value(Def::AuthorizationCode()),
                 value(Def::AccountCreditText())}));
}

void TCreditCardMX::UpdateBill(TRowSet& ADsBill, TRowSet& ADsPayment)
{
    if (!FCCard->Loaded())
        return;
    TBasicClient& rows = OpenRows(*FCCard);
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        // The bill's payments may be only some of those loaded, so a card row without a matching
        // payment line is passed over.
        if (!ADsPayment.Locate(QStringLiteral("TransactionNumber"), {rows.FieldByName(Def::TransactionNumber())}))
            continue;
        ADsPayment.Edit();
        ADsPayment.SetFieldByName(QStringLiteral("Text"),
                                  MergeInfoDB(rows.FieldByName(Def::CardTypeText()).toString(), true));
        const QString hotCopy = rows.FieldByName(Def::CardNumberHotCopy()).toString();
        // The tips line is matched by the stored hotel-copy number and then gets the masked
        // customer-copy number in its place.
        if (ADsBill.Active() && !ADsBill.IsEmpty() && ADsBill.FieldExists(QStringLiteral("TipsCardNumber"))
            && ADsBill.FieldByName(QStringLiteral("TipsCardNumber")).toString() == hotCopy) {
            ADsBill.Edit();
            ADsBill.SetFieldByName(QStringLiteral("TipsCardNumber"),
                                   TCreditCard::MaskCardNumber(rows.FieldByName(Def::CardNumberCustCopy()).toString()));
            ADsBill.Post();
        }
        ADsPayment.Post();
    }
}

bool TCreditCardMX::FillBillInfo(TRowSet& AAcdsBill, bool& AICCRecExist, int ACustomerNumber, int AFolioNumber,
                                 int APkInvoice, bool AGetTipsInfo)
{
    AICCRecExist = false;
    if (!Active(ACustomerNumber))
        return false;
    // True without any change to the bill: tips were not asked for, the system is terminal based,
    // or there is neither a folio nor an invoice to look up.
    if (!AGetTipsInfo || TerminalBased() || (AFolioNumber <= 0 && APkInvoice <= 0))
        return true;
    // A separate query on the same state leaves the rows and cursor of FCCard alone. When both a
    // folio and an invoice are given, the folio is used.
    TBillCardInfoFX cards(FState);
    if (AFolioNumber > 0)
        cards.SelectFolio(AFolioNumber);
    else
        cards.SelectBill(APkInvoice);
    cards.OrderByTransaction();
    cards.Load();
    TBasicClient& rows = cards.Client();
    if (rows.IsEmpty())
        return true;
    // The rows are ordered by transaction number, so this is the latest card payment, and it alone
    // supplies the card number and tips.
    rows.Last();
    const QString installation = QStringLiteral("InterfaceInstallationNumber");
    AAcdsBill.Edit();
    if (rows.FieldByName(Def::Status()).toInt() == 1 || APkInvoice > 0)
        AAcdsBill.SetFieldByName(installation, THotelSetupTX::Setting(hsCCILocalSiteNo, ACustomerNumber));
    const TCurrency tips = TCurrency::VarToCurrencyDef(rows.FieldByName(Def::Tips()), TCurrency());
    const TCurrency cashBack = TCurrency::VarToCurrencyDef(rows.FieldByName(Def::CashBackAmount()), TCurrency());
    // A folio bill gets the hotel copy's number, an invoice the customer copy's and only if there
    // is a tip or cash back.
    if (AFolioNumber > 0) {
        AAcdsBill.SetFieldByName(QStringLiteral("TipsCardNumber"),
                                 TCreditCard::MaskCardNumber(rows.FieldByName(Def::CardNumberHotCopy()).toString()));
        AAcdsBill.SetFieldByName(QStringLiteral("Tips"), -1); // asks for the tips line
    } else if (cashBack > TCurrency() || tips > TCurrency()) {
        AAcdsBill.SetFieldByName(QStringLiteral("TipsCardNumber"),
                                 TCreditCard::MaskCardNumber(rows.FieldByName(Def::CardNumberCustCopy()).toString()));
        if (tips > TCurrency())
            AAcdsBill.SetFieldByName(QStringLiteral("Tips"), QVariant::fromValue(tips));
    }
    AAcdsBill.Post();
    // Read back from the bill and not taken from the branch above, so a number the bill already
    // held counts too, while an empty setting gives False.
    AICCRecExist = !AAcdsBill.FieldByName(installation).toString().isEmpty();
    return true;
}

// ---------------------------------------------------------------- online payments and authorised cards

bool TCreditCardMX::GetOnlinePaymentIdList(int AReferenceNumber, int AGuestNumber, QStringList& AIdList)
{
    if (AReferenceNumber <= 0)
        return false;
    std::shared_ptr<IOnlinePaymentIds> source;
    bool present = false;
    {
        // Count runs under the process lock, so a source must not call a locking method of this
        // class from it. The list is fetched after the lock is released, and the shared pointer
        // keeps the source alive even if another is installed meanwhile.
        std::lock_guard guard(Process().Lock);
        source = Process().OnlinePayments;
        if (!source)
            return false;
        if (Process().OnlinePaymentsPresent == ynUndefined)
            Process().OnlinePaymentsPresent = source->Count() > 0 ? ynYes : ynNo;
        present = Process().OnlinePaymentsPresent == ynYes;
    }
    return present && source->GetOnlinePaymentIDList(AReferenceNumber, AGuestNumber, AIdList);
}

bool TCreditCardMX::GetAuthorizedCard(int& AIndex, TCurrency& AAmount, int AReference, int AGuest)
{
    if (AReference < 1)
        return false;
    TAuthorizedCardFX& cards = AuthorizedCards();
    // Starts a new pass: the shared query is closed, selected again and placed on its first row,
    // and the shorter overload returns one card per call. Another selection started in between
    // would replace the rows of this pass.
    cards.Close();
    cards.SelectAuthorizedCards(AReference, AGuest);
    cards.Open();
    cards.First();
    return GetAuthorizedCard(AIndex, AAmount);
}

bool TCreditCardMX::GetAuthorizedCard(int& AIndex, TCurrency& AAmount)
{
    TAuthorizedCardFX& cards = AuthorizedCards();
    if (!cards.Active())
        return false;
    // The end closes the query, so further calls answer False until the overload with the
    // reservation starts again. On False neither output is changed.
    if (cards.Eof()) {
        cards.Close();
        return false;
    }
    AIndex = GetIndexByName(cards.FieldByName(QStringLiteral("CardType")).toString());
    AAmount = TCurrency::VarToCurrencyDef(cards.FieldByName(QStringLiteral("AuthorizationAmount")), TCurrency());
    cards.Next();
    return true;
}

int TCreditCardMX::GetIndexByName(const QString& ACardKindName)
{
    // The match ignores case, and an unknown name gives -1, which must not be used as an index
    // into CreditCardKinds.
    for (int row = 0; row < CreditCardKindCount; ++row)
        if (ACardKindName.compare(QLatin1String(CreditCardKinds[row].IText), Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

} // namespace vendrix
