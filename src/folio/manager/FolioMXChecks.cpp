// The folio manager's checks: each answers whether a step is allowed now and,
// when it refuses, sets the result code (after writing "TFolioMX.<Check>" into
// StatusMethodName) or hands it to the caller.

#include "core/Log.h"
#include "core/Validation.h"
#include "customers/CustomerFX.h"
#include "customers/ean/EANFX.h"
#include "folio/manager/FolioHooks.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/TransactionFX.h"
#include "schema/defs/FoliosDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/WareTL.h"

namespace vendrix {

namespace {

// Room and hall folios follow the reservation rules below (guest, status, credit limit). The other
// types, such as sales, tables and invoices, take the plain branch wherever this answers false.
bool IsRoomOrHall(TFolioType AType)
{
    return AType == ftRoom || AType == ftHall;
}

// Till functions guarding bills and lines.
constexpr int kFunctionReceipt = 19;
constexpr int kFunctionCancelBill = 27;

} // namespace

// Both limits are excluded: a rest of 0.0039 either way counts as settled, while one cent owed or
// overpaid does not. The amount passed in is judged as it stands, so a balance still on the screen
// can be tested.
bool TFolioMX::InBalance(const TCurrency& ABalance)
{
    return ABalance > TCurrency::FromDouble(-0.0040) && ABalance < TCurrency::FromDouble(0.0040);
}

// Asks the folio store about the current folio by its number, where the overload above judges an
// amount the caller already holds.
bool TFolioMX::InBalance()
{
    return TFolioFX::InBalance(FolioId());
}

// With AFromDb the passed balance is ignored and only the stored one counts. Without it, an amount
// still owing also passes when the department has a default payment that could settle it.
bool TFolioMX::BalanceOrDefaultPayment(const TCurrency& ABalance, int ADepartment, bool AFromDb)
{
    TCurrency balance = ABalance;
    if (AFromDb) {
        // The read is kept in FBalanceRead, and a read that gives nothing is treated as not in
        // balance, so a failed lookup refuses.
        FBalanceRead = TFolioFX::GetBalanceWithPaymentTypes(FolioId());
        if (!FBalanceRead)
            return false;
        balance = FBalanceRead->Balance;
    }
    if (InBalance(balance))
        return true;
    if (AFromDb)
        return false;
    // DefaultPaymentId is remembered for one department: 0 means not asked yet, -1 asked without
    // finding one, above 0 the ware. If department 5 has none, -1 is stored and the next call for
    // 5 answers false without asking again, while a call for department 7 asks anew.
    if (DefaultPaymentId != 0 && DepartmentId == ADepartment)
        return DefaultPaymentId > 0;
    const int ware = DefaultPaymentOf ? DefaultPaymentOf(ADepartment) : 0;
    DefaultPaymentId = ware > 0 ? ware : -1;
    DepartmentId = ADepartment;
    return DefaultPaymentId > 0;
}

// Answers whether lines may be posted on the folio now. A closed folio asked with AForUpdate is
// refused silently, with false and no status code; without AForUpdate the same refusal sets
// rcfFolioClosed.
bool TFolioMX::CanPost(int ALoginHotelCustomerNumber, bool AForUpdate)
{
    TResultCodeFolio code = rcfNone;
    bool result = true;
    // The comparison rests on the order of TFolioType: types after ftSales enter this branch even
    // when closed, so for them only the lock and the hotel can refuse.
    if (FFolio->IsOpen() || FFolioType > ftSales) {
        // Refused once a probe found the folio held, not while the window holds
        // its lease (taken with the folio's insert) and its lock step is to come.
        if (FolioLocked() && FFolioLock && !FFolioLock->Locked(FolioId())) {
            code = rcfFolioLocked;
        } else if (THotelSetupTX::SettingBool(hsBookkeepingPerHotel, 0)) {
            // The loaded reservation's hotel is preferred. The folio's own hotel is looked up only
            // when there is no reservation or it carries no hotel number.
            const int hotel = FReservation.Exists && FReservation.HotelCustomerNumber > 0
                                  ? FReservation.HotelCustomerNumber
                                  : TFolioFX::GetHotelCustomerNumber(FolioId());
            if (hotel != ALoginHotelCustomerNumber)
                code = rcfHotelDiff;
        }
        result = code == rcfNone;
    } else {
        result = false;
        if (!AForUpdate)
            code = rcfFolioClosed;
    }
    if (code != rcfNone) {
        StatusMethodName = ClassName() + QStringLiteral(".CanPost");
        SetStatusCode(code);
    }
    return result;
}

// Blocks posting only while a side order is the action in progress; every other ongoing action
// passes.
bool TFolioMX::CanPost4Sideorder()
{
    if (FFolioActionOngoing != faSideorder)
        return true;
    StatusMethodName = ClassName() + QStringLiteral(".CanPost4Sideorder");
    SetStatusCode(rcfSideorderOngoing);
    return false;
}

// The answer and AResultCode must be read separately: a closed folio can return true together with
// a code. StatusMethodName is written here, but the code itself is only handed out, so the caller
// decides whether to show it.
bool TFolioMX::CanCloseFolio(TResultCodeFolio& AResultCode, bool AAllCreditCardsCheckedOut)
{
    AResultCode = rcfNone;
    bool result = true;
    if (FFolioActionOngoing == faPayment) {
        // The detailed checks need both the folio rows and the transaction rows loaded and no
        // entry in LockEntrySet. If one of these does not hold, the folio is reported closable
        // without a code.
        AResultCode = rcfPaymentOngoing;
    } else if (FFolio->HasClient() && FFolio->Client().Active() && HasTransaction() && Transaction().HasClient()
               && Transaction().Client().Active() && LockEntrySet.IsEmpty()) {
        const bool sales = FFolioType == ftSales;
        const bool address = FFolio->Client().FieldByName(TFoliosDef::ReservationAddressNumber()).toInt() >= 1;
        if (PaymentStateInTransaction) {
            AResultCode = rcfFiscalPaymentExist;
            result = false;
        } else if (FFolio->IsOpen()) {
            // An open room or hall folio normally has to go through its invoice. Once the
            // reservation is out of house, cancelled or a no-show, it may close as soon as its
            // lines are printed.
            if (IsRoomOrHall(FFolioType)
                && (FReservation.Status == rsOutOfHouse || FReservation.Status == rsCancelled
                    || FReservation.Status == rsNoShow)) {
                result = TransactionAllPrinted(false);
            } else if (!sales) {
                AResultCode = rcfValidateInvoice;
                result = false;
            } else if (!address) {
                // An open sale without a linked address needs its card transactions checked out
                // first and then all its lines printed. A sale with an address of 1 or higher
                // skips both tests and passes.
                if (!AAllCreditCardsCheckedOut) {
                    AResultCode = rcfSomeCCTOpen;
                    result = false;
                } else if (!Transaction().AllPrinted()) {
                    AResultCode = rcfFolioRollback;
                    result = false;
                }
            }
        } else if (!Transaction().Client().IsEmpty()) {
            // A closed folio stays closable; the code only tells.
            if (Transaction().AllPrinted() || FFolioType < ftInvoice) {
                // The first match picks the message: open card transactions on a sale come first,
                // and a table folio deliberately falls through with no code. Room and hall folios
                // get rcfValidateInvoice until the status is past rsInhouse, which relies on the
                // order of TReservationStatus.
                if (sales && !AAllCreditCardsCheckedOut)
                    AResultCode = rcfCCTCheckout;
                else if (FFolioType == ftTable)
                    ;
                else if (!IsRoomOrHall(FFolioType) || FReservation.Status > rsInhouse) {
                    AResultCode = rcfTransactionsOnOutOfHouse;
                    // A pending close is withdrawn here although the check itself still answers
                    // true, so a caller that reads FFolioAction afterwards finds faNone.
                    if (FFolioAction == faClose)
                        FFolioAction = faNone;
                } else {
                    AResultCode = rcfValidateInvoice;
                }
            }
        } else if (sales && !AAllCreditCardsCheckedOut) {
            AResultCode = rcfCCTCheckout;
        }
    }
    if (AResultCode != rcfNone)
        StatusMethodName = ClassName() + QStringLiteral(".CanCloseFolio");
    return result;
}

// A quick form for callers that need only yes or no. It passes no invoice and is not a final
// check, so related bills and fiscal payments are not looked up and no refusal code is left
// standing, though the status is still reset to rcfNone.
bool TFolioMX::CanCancelBill(bool ABillPrintedToday)
{
    bool byCreditNote = false;
    bool today = false;
    bool fiscal = false;
    return CanCancelBill(byCreditNote, today, false, ABillPrintedToday, 0, fiscal);
}

// Besides the answer, this tells how the bill may be cancelled: by credit note, by removing it
// today, or both. The three output flags are filled even when the answer is false.
bool TFolioMX::CanCancelBill(bool& ACancelBillByCreditNote, bool& ACancelBillToday, bool AFinalCheck,
                             bool ABillPrintedToday, int AFkInvoice, bool& AFiscalPaymentsExists)
{
    SetStatusCode(rcfNone);
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login->SignedIn();
    const int loginHotel = signedIn ? login->HotelCustomerNumber() : 0;
    AFiscalPaymentsExists = false;
    ACancelBillByCreditNote = false;
    ACancelBillToday = false;
    // The settings belong to the login's hotel, so without a signed-in user both ways of
    // cancelling stay off.
    if (signedIn) {
        ACancelBillByCreditNote = THotelSetupTX::SettingBool(hsCancelBillByCreditNote, loginHotel);
        ACancelBillToday = THotelSetupTX::SettingBool(hsCancelBillToday, loginHotel);
    }
    const bool master = signedIn && login->IsMasterLogin();
    TResultCodeFolio code = rcfNone;
    if (!signedIn)
        code = rcfIsLoggedIn;
    else if (FolioLocked())
        code = rcfFolioLocked;
    else if (THotelSetupTX::SettingBool(hsBookkeepingPerHotel, 0) && HotelCustomerNumber() != loginHotel)
        code = rcfHotelDiff;
    else if (master || TillAccess(kFunctionCancelBill) != alNoAccess) {
        // Bills related to AFkInvoice are counted only at the final check, and only for a user who
        // has passed the login, lock, hotel and till function tests.
        if (AFinalCheck && TFolioHooks::RelatedBills(AFkInvoice) > 0)
            code = rcfReceiptInvoiceRelated;
    } else {
        code = rcfAccess;
    }
    // The transactions are searched for fiscal payments only when nothing has refused yet, the
    // hotel has a fiscal unit and the lines are loaded. Otherwise the flag stays false, which
    // means not looked up as much as none found.
    if (code == rcfNone && AFinalCheck && TFolioHooks::HasFiscalUnit(HotelCustomerNumber()) && HasTransaction()
        && Transaction().ActiveDataset().Active())
        AFiscalPaymentsExists = TTransactionFX::AnyFiscalPayment(const_cast<TDataSet&>(Transaction().ActiveDataset()),
                                                                 true, AFkInvoice, true);
    // A bill signed in the journal (Norway) or registered with the control unit
    // (Sweden) stays as it was printed: only a credit note cancels it.
    const bool signedBills = signedIn
                             && (THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0)
                                 || THotelSetupTX::SettingBool(hsFiscalPrinterSweden, loginHotel));
    // This must come before the date rule below. A fiscal payment turns the credit note on, and
    // that is what lets a bill from an earlier day pass.
    if (AFiscalPaymentsExists || signedBills)
        ACancelBillByCreditNote = true;
    // Cancelling on the day needs the setting, no fiscal payment and no signed bill, and then
    // either a bill printed today or a master login.
    ACancelBillToday = ACancelBillToday && !AFiscalPaymentsExists && !signedBills && (ABillPrintedToday || master);
    // Without a credit note a bill can be cancelled only on the day it was printed, unless a
    // master login asks. A bill from yesterday, with the credit note setting off and an ordinary
    // user, gets rcfReceiptCancelOnDate; with the setting on, the date does not matter.
    if (!ACancelBillByCreditNote && !ABillPrintedToday && !master)
        code = rcfReceiptCancelOnDate;
    if (AFinalCheck && code != rcfNone) {
        StatusMethodName = ClassName() + QStringLiteral(".CanCancelBill");
        SetStatusCode(code);
    }
    return code == rcfNone;
}

// Reasons are gathered in a set rather than returned at the first one, so that a deposit or ledger
// refusal and an open drawer can be told together. The general tests run only while the set is
// empty, so they never cover a more exact reason.
bool TFolioMX::CanCreatePayment(TPaymentType APaymentType, int AWareNumber)
{
    TResultCodeFolioSet codes;
    // A received deposit belongs to a stay that has not begun: the folio must be a room, hall or
    // table, the status must not be in house, out of house, cancelled or no-show, and a room or
    // hall also needs an existing reservation.
    if (APaymentType == ptReceivedDeposit) {
        const TReservationStatus status = FReservation.Status;
        const bool reservationOrTable = FReservation.Exists || FFolioType == ftTable;
        if ((!IsRoomOrHall(FFolioType) && FFolioType != ftTable) || status == rsInhouse || status == rsOutOfHouse
            || status == rsCancelled || status == rsNoShow || !reservationOrTable)
            codes.Include(rcfPaymentOnResStatus);
        else if (THotelSetupTX::SettingBool(hsBookkeepingPerHotel, 0) && GetLoginSMX()->SignedIn()
                 && FReservation.HotelCustomerNumber != GetLoginSMX()->HotelCustomerNumber())
            codes.Include(rcfHotelDiff);
    }
    // When a bonus payment ware is set, it alone decides and CanPostLedger is not asked. With
    // BonusPaymentNumber 40, ware 40 passes and ware 41 gets rcfPaymentLedger; with 0,
    // CanPostLedger decides for every ware.
    if (APaymentType == ptLedger || APaymentType == ptVoucher || APaymentType == ptCreditor) {
        if (BonusPaymentNumber <= 0) {
            if (!CanPostLedger)
                codes.Include(rcfPaymentLedger);
        } else if (AWareNumber != BonusPaymentNumber) {
            codes.Include(rcfPaymentLedger);
        }
    }
    // With the Norwegian fiscal setting and a fiscal unit at the folio's hotel, a fiscal payment
    // has to wait until the cash drawer is closed.
    const int hotel = HotelCustomerNumber();
    if (THotelSetupTX::SettingBool(hsFiscalPrinterNorway, hotel) && TFolioHooks::HasFiscalUnit(hotel)
        && TTransactionFX::IsFiscalPayment(APaymentType, true) && TFolioHooks::IsDrawerOpen())
        codes.Include(rcfFiscalDrawerOpen);
    // ValidPaymentTypeSet is the set UpdateValidPaymentTypeSet maintains, so this answer is only
    // as current as the last call of that method.
    if (codes.IsEmpty() && !ValidPaymentTypeSet.Contains(APaymentType))
        codes.Include(rcfPaymentGeneral);
    // The last step may add codes of its own, which is why the set is tested again afterwards.
    if (codes.IsEmpty())
        PreparePaymentCheck(APaymentType, codes);
    if (codes.IsEmpty())
        return true;
    StatusMethodName = ClassName() + QStringLiteral(".CanCreatePayment");
    const QString method = StatusMethodName;
    // Codes are told in the order of the enum, not in the order they were found. The method name
    // is written again before each one so that every code is reported under this check.
    for (int code = rcfNone; code <= rcfGeneral; ++code)
        if (codes.Contains(TResultCodeFolio(code))) {
            StatusMethodName = method;
            SetStatusCode(TResultCodeFolio(code));
        }
    return false;
}

// Answers whether the receipt can be made. Without ACheckDb the screen balance or a default
// payment is enough; with it the stored balance must be settled, the fiscal unit and hotel are
// checked too, and a refusal is logged.
bool TFolioMX::CanMakeReceipt(const TCurrency& ABalance, bool ALogin, bool ACheckDb)
{
    SetStatusCode(rcfNone);
    TLoginSMX* login = GetLoginSMX();
    // A payment running as part of a check-out or bill answers true with rcfPaymentOngoing set,
    // before the lock, access and balance tests are reached.
    if (FFolioActionOngoing == faPayment && (FFolioAction == faCheckout || FFolioAction == faBill)) {
        StatusMethodName = ClassName() + QStringLiteral(".CanMakeReceipt");
        SetStatusCode(rcfPaymentOngoing);
        return true;
    }
    TResultCodeFolio code = rcfNone;
    bool result = true;
    const int hotel = HotelCustomerNumber();
    TCurrency dbBalance;
    // The first reason found wins, and the balance comes last, so a user without access or a
    // locked folio is told that and not that money is owing. A check-out does not need the till's
    // receipt function.
    if (ALogin && !login->SignedIn())
        code = rcfIsLoggedIn;
    else if (FolioLocked())
        code = rcfFolioLocked;
    else if (ALogin && FFolioAction != faCheckout && TillAccess(kFunctionReceipt) == alNoAccess)
        code = rcfAccess;
    else if (OutputDeviceUser() == pdEInvoice && !ValidateEan())
        code = FValidEanCode;
    else if (ACheckDb && TFolioHooks::FiscalUnitOf(hotel) == ynNo && HasTransaction()
             && Transaction().ActiveDataset().Active()
             && TTransactionFX::AnyFiscalPayment(const_cast<TDataSet&>(Transaction().ActiveDataset()), true, -1,
                                                 true)) {
        code = rcfFcuNotReady;
        Log().Add(letError, ClassName() + QStringLiteral(".CanMakeReceipt"), QStringLiteral("ResultCode;FCU_Active"),
                  TConstArray{int(code), false}, ppsBasic);
    } else if (ACheckDb && THotelSetupTX::SettingBool(hsBookkeepingPerHotel, 0) && login->SignedIn()
               && !login->CanUserLoginAtHotel(hotel)) {
        code = rcfHotelDiff;
    } else {
        const int department = login->SignedIn() ? login->PK_Department() : 0;
        // A screen balance that is not settled gives false without a code; only the check against
        // the database names rcfBalanceReceipt.
        if (!BalanceOrDefaultPayment(ABalance, department, ACheckDb)) {
            if (ACheckDb)
                code = rcfBalanceReceipt;
            result = false;
        }
    }
    if (code != rcfNone)
        result = false;
    if (ACheckDb && !result) {
        // The stored balance is read only for the log entry, where it stands beside the screen
        // balance so that a difference between the two shows up.
        TFolioFX::GetBalance(dbBalance, FolioId());
        const bool signedIn = login->SignedIn();
        Log().Add(letError, ClassName() + QStringLiteral(".CanMakeReceipt Result = False"),
                  QStringLiteral("Folio;StatusCode;HotelId;OutputDeviceUser;FolioLocked;ScreenBalance;LoginDepartment;"
                                 "LoginHcn;LoginId;DbBalance"),
                  TConstArray{FolioId(), int(code), hotel, int(FOutputDeviceUser), FolioLocked(), ABalance.ToDouble(),
                              signedIn ? login->PK_Department() : 0, signedIn ? login->HotelCustomerNumber() : 0,
                              signedIn ? login->UserIDNumber() : 0, dbBalance.ToDouble()},
                  ppsBasic);
    }
    // A code that already stands is not set a second time. This matters for the EAN refusal, which
    // ValidateEan has set before this point.
    if (code != FStatusCode) {
        StatusMethodName = ClassName() + QStringLiteral(".CanMakeReceipt");
        SetStatusCode(code);
    }
    return result;
}

// Runs on the folio manager that receives the lines, while a refusal is reported on ASender. A set
// holding both a received deposit and a ledger payment must pass both rules: when the receiver is
// in house, the deposit passes and the address test still follows.
bool TFolioMX::CanMoveTran(TFolioMX& ASender, int ASenderFolioNumber, TSetOfPaymentTypes APaymentTypeSet)
{
    TResultCodeFolio code = rcfNone;
    if (ASender.FolioLocked()) {
        code = rcfFolioLocked;
    } else if (APaymentTypeSet.Contains(ptReceivedDeposit) && Status() != rsInhouse && Status() != rsOutOfHouse) {
        code = rcfRecievedDepositChange;
    } else if (APaymentTypeSet.Contains(ptLedger) || APaymentTypeSet.Contains(ptVoucher)
               || APaymentTypeSet.Contains(ptCreditor)) {
        // Ledger, voucher and creditor lines may leave a folio only if an address is linked to it.
        if (!ASender.FolioAddressLinked(ASenderFolioNumber))
            code = rcfMoveLedger;
    }
    if (code == rcfNone)
        return true;
    StatusMethodName = ClassName() + QStringLiteral(".CanMoveTran");
    ASender.StatusMethodName = StatusMethodName;
    ASender.SetStatusCode(code);
    return false;
}

// A further folio is possible as long as one of the four address types has none yet. With guest,
// company and agency folios present the agent's is free and the answer is true; with all four
// taken it is false.
bool TFolioMX::CanNewFolio()
{
    if (ReservationLocked())
        return false;
    // A table qualifies only when it is tied to a reservation by a reference number and is more
    // than a table booking.
    if (!IsRoomOrHall(FFolioType) && !(FFolioType == ftTable && FItem.ReferenceNumber >= 1 && !OnlyTableBooking()))
        return false;
    const int guest = FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber;
    for (TAddressType type : {atGuest, atCompany, atAgency, atAgent})
        if (TFolioFX::GetFolioByAddressType(FItem.ReferenceNumber, guest, type) < 1)
            return true;
    return false;
}

// AAllowedAmount goes in as the amount wanted and comes back as the amount allowed. It stays
// untouched when the credit check is off or the target is not a room, since both answer true at
// once.
bool TFolioMX::CanTransfer(bool ACheckCreditAtTransfer, TCreditMaxType ACreditMaxType, TCurrency& AAllowedAmount,
                           bool ARoom, int AGuest, int AReference)
{
    if (!ACheckCreditAtTransfer || !ARoom)
        return true;
    const TFolioReservation reservation = TFolioReservationFX::Read(AReference, AGuest);
    // The wanted amount is saved here because the same parameter is overwritten with the allowed
    // one before the comparison.
    const TCurrency requested = AAllowedAmount;
    TCurrency allowed;
    switch (ACreditMaxType) {
    case cmtMoney:
        // What is left is the limit less what was already transferred. With a limit of 500 and 320
        // transferred, 180 is allowed: a request for 150 passes and one for 200 is refused.
        allowed = reservation.CreditMax - TFolioReservationFX::TransferTotal(AReference, AGuest);
        break;
    case cmtBool:
        // Here the limit works as a switch: 1 or more opens transfers without a practical ceiling,
        // anything below closes them.
        allowed = reservation.CreditMax >= TCurrency::FromInt(1) ? TCurrency::FromInt(999999999) : TCurrency();
        break;
    default:
        break;
    }
    AAllowedAmount = allowed;
    if (ACreditMaxType == cmtMoney)
        return requested <= allowed.Round(2);
    if (ACreditMaxType == cmtBool)
        return !(allowed == TCurrency());
    return true;
}

// Starts from the whole range ptNotDefined to ptBonus and takes out six types, so a type added
// inside that range is valid unless it is excluded here.
TSetOfPaymentTypes TFolioMX::InitialPaymentTypeSet()
{
    TSetOfPaymentTypes set;
    for (int type = ptNotDefined; type <= ptBonus; ++type)
        set.Include(TPaymentType(type));
    for (TPaymentType type :
         {ptCheckInDeposit, ptWantedDeposit, ptGiftCertificateCancel, ptChargeCard, ptAccountReceivable, ptNoCredit})
        set.Exclude(type);
    return set;
}

// Adjusts the standing set instead of building it anew: a type no rule touches keeps its state
// from the previous call. A rule that removes a type therefore needs a counterpart that brings it
// back.
void TFolioMX::UpdateValidPaymentTypeSet(TYesNo AActiveDisabledOrDrawless)
{
    const TSetOfPaymentTypes before = ValidPaymentTypeSet;
    TSetOfPaymentTypes& set = ValidPaymentTypeSet;
    const TReservationStatus status = Status();
    auto follow = [&set](TPaymentType AType, bool AOn) {
        if (AOn)
            set.Include(AType);
        else
            set.Exclude(AType);
    };
    // Sales and tables cannot take ledger, voucher or creditor payments, but may always transfer.
    // A received deposit is removed with them and comes back only for a reservation that is not
    // yet in house.
    if (FFolioType != ftInvoice && !IsRoomOrHall(FFolioType)) {
        for (TPaymentType type : {ptLedger, ptVoucher, ptReceivedDeposit, ptCreditor})
            set.Exclude(type);
        if (FFolio->IsSplitFolio(FolioId()))
            set.Exclude(ptGiftCertificateIssue);
        set.Include(ptTransfer);
        follow(ptReceivedDeposit, FReservation.Exists && status < rsInhouse);
    } else {
        for (TPaymentType type : {ptLedger, ptVoucher, ptCreditor})
            follow(type, CanPostLedger);
        follow(ptReceivedDeposit, FReservation.Exists && status < rsInhouse);
        if (FFolioType == ftInvoice)
            set.Include(ptTransfer);
        if (IsRoomOrHall(FFolioType)) {
            const TFolioMXSettings& s = Settings();
            // Without a credit check a room may transfer freely. With it, the reservation's limit
            // must be above zero, or merely not zero when it serves as a switch.
            if (!s.CheckCreditAtTransfer)
                set.Include(ptTransfer);
            else if (s.CreditMaxType == cmtMoney)
                follow(ptTransfer, FReservation.CreditMax > TCurrency());
            else if (s.CreditMaxType == cmtBool)
                follow(ptTransfer, !(FReservation.CreditMax == TCurrency()));
            if (!s.DontAllowPaymentWhenStatusIn.IsEmpty()) {
                // A blocked status strips the ordinary payments and leaves ledger and received
                // deposit only before the stay begins. The other branch restores the ordinary ones
                // once the status changes; voucher and creditor are restored by the CanPostLedger
                // rule above.
                if (s.DontAllowPaymentWhenStatusIn.Contains(status)) {
                    for (TPaymentType type : {ptNotDefined, ptVoucher, ptCash, ptCreditCard, ptCurrency, ptOther,
                                              ptTips, ptExpenses, ptCreditor})
                        set.Exclude(type);
                    follow(ptLedger, status < rsInhouse);
                    follow(ptReceivedDeposit, status < rsInhouse);
                } else {
                    for (TPaymentType type :
                         {ptNotDefined, ptCash, ptCreditCard, ptTransfer, ptCurrency, ptOther, ptTips, ptExpenses})
                        set.Include(type);
                }
            }
        }
    }
    // Reached only when no rule above allowed transfers. The lines are searched again only if
    // their number has changed, and the search can stop at the first unprinted transfer.
    if (!set.Contains(ptTransfer) && HasTransaction() && Transaction().ActiveDataset().Active()) {
        // The lines counted last time against the loaded ones (kept anew).
        const int loaded = Transaction().ActiveDataset().RecordCount();
        if (Transaction().CashedRecordcount() != loaded) {
            // With transfer wares, only while no transfer line waits for its bill.
            TSetOfPaymentTypes transfers{ptTransfer};
            follow(ptTransfer,
                   !TFolioReservationFX::WareOfTypeExists(wtTransfer)
                       || Transaction().CountOnFolio(transfers, QDate(), {coUnprinted, coBreakOnFirstMatch}) == 0);
        }
    }
    // Fiscal types are switched only when this state changes. ynNo removes them all; ynYes and
    // ynUndefined bring them all back, and ynUndefined then takes cash out again, so the cash line
    // must follow the loop.
    if (AActiveDisabledOrDrawless != FActiveDisabledOrDrawless) {
        const TSetOfPaymentTypes fiscal = FiscalPaymentTypes();
        for (int type = ptNotDefined; type <= ptBonus; ++type)
            if (fiscal.Contains(TPaymentType(type)))
                follow(TPaymentType(type), AActiveDisabledOrDrawless != ynNo);
        if (AActiveDisabledOrDrawless == ynUndefined)
            set.Exclude(ptCash);
        FActiveDisabledOrDrawless = AActiveDisabledOrDrawless;
    }
    // The chosen payment button is cleared only if the set really changed, so a refresh without
    // effect keeps the cashier's choice.
    if (!(before == set))
        PaymentButtonFolio() = 0;
}

// A same-day stay is recognised first, whatever today's date is. Otherwise a departure after the
// system date is early: on 10 May a departure on 12 May gives ecsYes, one on 10 May ecsNo. A
// missing or unreadable date gives ecsNo.
TFolioMX::TEarlyCheckoutStatus TFolioMX::EarlyCheckoutStatus() const
{
    if (!FReservation.Exists || FReservation.DepartureDate.isEmpty())
        return ecsNo;
    if (FReservation.ArrivalDate == FReservation.DepartureDate)
        return ecsArrivalEquelDepartureDate;
    const QDate departure = QDate::fromString(FReservation.DepartureDate, QStringLiteral("yyyyMMdd"));
    return departure.isValid() && departure > THotelSetupTX::SystemDateGet() ? ecsYes : ecsNo;
}

// The full check CheckoutMX makes before it changes anything. It can answer false without setting
// a code itself, for instance when lines of a room folio are still unprinted.
bool TFolioMX::CanCheckOut()
{
    TResultCodeFolio code = rcfNone;
    bool result = true;
    // A negative guest number means none is chosen and is compared as guest 0, the same way the
    // other checks here treat it.
    const int loadedGuest = FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber;
    const TDataSet& rows = FFolio->ActiveDataset();
    const bool folioOpen = rows.Active() && !rows.IsEmpty();
    const int folioGuest = folioOpen ? rows.FieldByName(TFoliosDef::GuestNumber()).toInt() : 0;
    const bool loadedGuestsFolio = FItem.ReferenceNumber >= 1 && folioGuest == loadedGuest;
    if (FFolioActionOngoing == faPayment) {
        code = rcfPaymentOngoing;
        result = false;
    } else if (folioOpen && (IsRoomOrHall(FFolioType) ? ReservationLocked() : FolioLocked())) {
        code = rcfFolioLocked;
        result = false;
    } else if (IsRoomOrHall(FFolioType) && loadedGuestsFolio && EarlyCheckoutStatus() == ecsArrivalEquelDepartureDate
               && !FDayRoomChecked) {
        // A day room must have been charged its room once.
        FDayRoomChecked = true;
        if (TTransactionFX::BoardTransactionCountOn(FItem.ReferenceNumber, loadedGuest, 0) == 0) {
            code = rcfNoChargeOnDayRoom;
            result = false;
        }
    }
    if (result && FItem.ReferenceNumber >= 1 && folioOpen && !loadedGuestsFolio) {
        // Another guest's folio passes.
    } else if (result && !IsRoomOrHall(FFolioType)) {
        result = TransactionAllPrinted();
        if (!result && FFolioActionOngoing == faCheckout && FFolioType == ftSales)
            code = rcfFolioRollback;
    } else if (result) {
        // The departure warning is dropped when the reservation is already out of house, cancelled
        // or a no-show, since there is no stay left to cut short. Unprinted lines still refuse
        // afterwards.
        code = TFolioHooks::CheckoutAnswer(FItem.ReferenceNumber, folioGuest, EarlyCheckoutStatus() != ecsNo,
                                           loadedGuest);
        const TReservationStatus status = Status();
        if (code == rcfReservationNotDeparture
            && (status == rsOutOfHouse || status == rsCancelled || status == rsNoShow))
            code = rcfNone;
        result = code == rcfNone && TransactionAllPrinted();
    }
    if (code != rcfNone) {
        StatusMethodName = ClassName() + QStringLiteral(".CanCheckOut");
        SetStatusCode(code);
    }
    return result;
}

// A lighter check that takes the balance from the caller. With AForBtnUpdate it sets no status and
// skips the reservation lookup, which makes it fit for refreshing a button.
bool TFolioMX::CanCheckOut(TResultCodeFolio AResultCode, const TCurrency& ABalance, int APK_Department,
                           bool AForBtnUpdate)
{
    if (FFolioActionOngoing == faPayment) {
        if (!AForBtnUpdate) {
            StatusMethodName = ClassName() + QStringLiteral(".CanCheckOut");
            SetStatusCode(rcfPaymentOngoing);
        }
        return false;
    }
    // A default payment for the department is as good as a settled balance here, because false is
    // passed for AFromDb.
    if (!InBalance(ABalance) && !BalanceOrDefaultPayment(ABalance, APK_Department, false))
        return false;
    if (!IsRoomOrHall(FFolioType))
        return true;
    const int loadedGuest = FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber;
    if (AForBtnUpdate || Status() == rsCancelled)
        return true;
    const TResultCodeFolio answer = TFolioHooks::CheckoutAnswer(FItem.ReferenceNumber, loadedGuest,
                                                                EarlyCheckoutStatus() != ecsNo, loadedGuest);
    if (answer == rcfNone)
        return true;
    // A caller without a code of its own gets the reservation's reason (a guest who
    // leaves on a later day is told so), and a second press tells it again.
    SetStatusCode(rcfNone);
    StatusMethodName = ClassName() + QStringLiteral(".CanCheckOut");
    SetStatusCode(AResultCode != rcfNone ? AResultCode : answer);
    return false;
}

bool TFolioMX::CanCheckoutReservation()
{
    if (InBalance())
        return true;
    StatusMethodName = ClassName() + QStringLiteral(".CanCheckoutReservation");
    SetStatusCode(rcfBalanceCheckout);
    return false;
}

// The room can be checked out only from the loaded reservation's folio and when the count gives
// exactly one folio for the guest. If that folio is still open, no sub-reservation may be in
// house.
bool TFolioMX::CanCheckoutRoom()
{
    if (!IsRoomOrHall(FFolioType) || !IsLoadedResFolio())
        return false;
    const int guest = FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber;
    if (TFolioFX::Count(nullptr, FItem.ReferenceNumber, guest, 0, true) != 1)
        return false;
    return !FFolio->IsOpen() || FReservation.InhouseSubReservations == 0;
}

// Only a room folio of the loaded reservation qualifies, and not the main one of a group. A
// same-day stay counts as early only for a guest numbered 1 or higher.
bool TFolioMX::CanEarlyCheckout()
{
    if (FolioLocked() || ReservationLocked() || FFolioType != ftRoom || !IsLoadedResFolio())
        return false;
    const TEarlyCheckoutStatus status = EarlyCheckoutStatus();
    const bool early = status == ecsYes || (status == ecsArrivalEquelDepartureDate && FItem.GuestNumber >= 1);
    return early && !MainInGroupReservation();
}

// Checks first, then asks every open split folio, closes them, looks for folios left open and
// finally hands over to OnCheckoutReservation. A failure leaves through the common end, so the
// ongoing action and the row filter are always put back.
bool TFolioMX::CheckoutMX()
{
    if (!CanCheckOut())
        return false;
    const int folio = FolioId();
    // The decisions after the check-out use this copy, so they follow the action the user started
    // with even if FFolioAction changes on the way.
    const TFolioAction action = FFolioAction;
    SetFolioActionOngoing(faCheckout);
    TBasicClient& rows = FFolio->Client();
    const bool guestOnly = IsRoomOrHall(FFolioType) && FItem.GuestNumber >= 1;
    bool done = false;
    try {
        // For a single guest the rows of guest 0 are hidden during the check-out. Filtering can
        // move the current row, so the folio is looked up again before any work is done on it.
        if (guestOnly) {
            const int guestField = rows.FieldIndex(TFoliosDef::GuestNumber());
            rows.SetFilter(
                [guestField](const QVariantList& AValues) { return AValues.value(guestField).toInt() != 0; });
            rows.SetFiltered(true);
            FFolio->Find(folio);
        }
        // When unpaid sales may be saved, the settlement test is skipped and the folios may stay
        // open with money owing.
        const bool keepOpen = CanSaveUnpaidSales && SaveUnpaidSales;
        // Every folio of the split is asked before one closes, so that the
        // cashier is told all of those still owing at once.
        FUnsettledFolios.clear();
        if (!keepOpen)
            for (int part : FFolio->OpenFoliosOfSplit())
                if (part != folio && !FolioSettled(part))
                    FUnsettledFolios << part;
        if (FUnsettledFolios.isEmpty()) {
            // Nothing is closed while another part of the split is unsettled. The cashier is told
            // so only for a real check-out; an exit or close just ends without success.
            done = FFolio->Checkout(keepOpen);
        } else if (action == faCheckout) {
            Log().Add(letInfo, ClassName() + QStringLiteral(".Checkout"),
                      QStringLiteral("Folio: %1 split folios not settled: %2").arg(folio).arg(UnsettledFoliosText()));
            StatusMethodName = ClassName() + QStringLiteral(".Checkout");
            SetStatusCode(rcfBalanceCheckout);
        }
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".Checkout Exception"),
                  QStringLiteral("Folio: %1 Msg: %2").arg(folio).arg(QString::fromUtf8(e.what())));
        // An exception counts as a failed check-out and is not passed on, so the clean-up below
        // still runs.
        done = false;
    }
    SetFolioActionOngoing(faNone);
    if (guestOnly)
        rows.SetFiltered(false);
    if (!FFolio->Find(folio))
        rows.First();
    // Folios of the guest (of a reservation window) or any loaded folio still open.
    bool openLeft = false;
    const int guest = FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber;
    // For a room or hall only the loaded guest's folios matter: with guest 2 loaded, an open folio
    // of guest 1 is ignored. For the other types any open folio counts.
    for (rows.First(); !rows.Eof() && !openLeft; rows.Next())
        openLeft = rows.FieldByName(TFoliosDef::OpenFolio()).toBool()
                   && (!IsRoomOrHall(FFolioType) || rows.FieldByName(TFoliosDef::GuestNumber()).toInt() == guest);
    // Back on a row: a split folio is found in the split list, which leaves the
    // main rows where the count left them, past the last, and the next check-out
    // would walk none of them.
    rows.First();
    FFolio->Find(folio);
    bool result = done && action == faCheckout && !openLeft;

    // Leaving or closing a sale succeeds even when the folio was not checked out, so the cashier
    // is not held in the window.
    if (!result && FFolioType == ftSales && (action == faExit || action == faClose || action == faExitForced))
        result = true;
    else if (result && (IsRoomOrHall(FFolioType) || FFolioType == ftTable)) {
        // The flag is cleared first, so only this callback can report success. Without a callback
        // the result is false for rooms, halls and tables.
        CheckoutReservationDone = false;
        if (OnCheckoutReservation)
            OnCheckoutReservation(this);
        result = CheckoutReservationDone;
    }
    // A failed attempt drops the pending action so that it is not carried on by itself; a sale
    // keeps its action.
    if (!result && FFolioType != ftSales)
        FFolioAction = faNone;
    return result;
}

// A zero balance alone is not enough: a folio whose lines this count still finds is unsettled even
// with nothing owing.
bool TFolioMX::FolioSettled(int AFolioNumber)
{
    return TFolioFX::InBalance(AFolioNumber) && TTransactionFX().Count(AFolioNumber, false) == 0;
}

QString TFolioMX::UnsettledFoliosText() const
{
    QStringList numbers;
    for (int folio : FUnsettledFolios)
        numbers << QString::number(folio);
    return numbers.join(QStringLiteral(", "));
}

// Checks what an electronic invoice needs in a fixed order: the receiver's number, the hotel's own
// number, the contact person, then the payment details. AStatusCode holds the first reason found.
bool TFolioMX::ValidateEANClass(TResultCodeFolio& AStatusCode, const QString& ACompanyForm,
                                const QString& AAttentionName, int AHcn, const QString& AOrgNo,
                                const QString& AExternDebitorNumber)
{
    AStatusCode = rcfNone;
    const int country = THotelSetupTX::SettingInt(hsEinvoiceCountry, 0);
    // Country 1 takes exactly 9 characters, country 2 from 10 to 18, and all others exactly 13. A
    // number of 12 passes only for country 2.
    const int minLength = country == 1 ? 9 : country == 2 ? 10 : 13;
    const int maxLength = country == 1 ? 9 : country == 2 ? 18 : 13;
    // The number must have its length as typed: nothing is cut away.
    bool valid = TString::ValidEANNumber(ACompanyForm, minLength, maxLength);
    QString hotelNumber;
    bool bankAccount = false;
    TFolioReservationFX::HotelInvoiceData(AHcn, hotelNumber, bankAccount);
    // For countries 1 and 2 the sender must be identifiable as well, so the hotel's number has to
    // pass the same length rule; its default EAN steps in when the hotel data holds none.
    if (valid && (country == 1 || country == 2)) {
        if (hotelNumber.isEmpty())
            hotelNumber = TEANFX::GetEAN(AHcn, EANDefault).trimmed();
        valid = TString::ValidEANNumber(hotelNumber, minLength, maxLength);
    }
    if (!valid) {
        AStatusCode = country == 2 && AOrgNo.trimmed().isEmpty() ? rcfAddressEanFormatPeriod : rcfAddressEanFormat;
        return false;
    }
    if (AAttentionName.trimmed().isEmpty())
        AStatusCode = rcfeInvoiceRqAttentionPerson;
    else if (THotelSetupTX::SettingInt(hsInvoicePaymentIdentification, AHcn) != 0
             || !AExternDebitorNumber.trimmed().isEmpty() || country == 0) {
        if (!bankAccount)
            AStatusCode = rcfUblNoBankAccount;
    } else {
        AStatusCode = rcfUblNoKidOrCreditor;
    }
    return AStatusCode == rcfNone;
}

// The address is read and checked once, and FValidEan keeps the outcome. A changed address is not
// noticed until FValidEan is ynUndefined again. The stored code is set on every call, so a
// repeated refusal is told again.
bool TFolioMX::ValidateEan()
{
    if (FValidEan == ynUndefined) {
        const TFolioReservationFX::TInvoiceAddress address = TFolioReservationFX::InvoiceAddress(FolioId());
        const bool valid = ValidateEANClass(FValidEanCode, address.CompanyForm, address.AttentionName,
                                            HotelCustomerNumber(), address.CompanyNumber, address.ExternDebitorNumber);
        FValidEan = valid ? ynYes : ynNo;
    }
    StatusMethodName = ClassName() + QStringLiteral(".ValidateEan");
    SetStatusCode(FValidEanCode);
    return FValidEan == ynYes;
}

// Warns that a room's consumption has not been posted today. A room whose owner is the folio's own
// customer is left out.
bool TFolioMX::GetConsumptionMissing(const QDate& ASystemDate, bool AIntActive)
{
    if (!AIntActive || FFolioType != ftRoom || RoomNumber() < 1)
        return false;
    if (TFolioReservationFX::RoomOwner(RoomNumber()) == TFolioReservationFX::AddressCustomer(FolioId()))
        return false;
    ConsumptionPostedDate = TFolioFX::GetRecentConsumptionDate(FItem.ReferenceNumber,
                                                               FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber);
    // The gap is counted in whole days: posted yesterday gives 1 and warns, posted today gives 0
    // and does not. A room with no posting at all is not reported.
    if (!ConsumptionPostedDate.isValid() || ConsumptionPostedDate.date().daysTo(ASystemDate) < 1)
        return false;
    StatusMethodName = ClassName() + QStringLiteral(".GetConsumptionMissing");
    SetStatusCode(rcfConsumptionMissing);
    return true;
}

// The bonus payment ware stays enabled even when its type is not in the set. AInstance may be
// null; then the set alone decides.
bool TFolioMX::GetPaymentEnabledStatus(const TFolioMX* AInstance, int AWareNumber, TPaymentType AWarePaymentType,
                                       TSetOfPaymentTypes APaymentTypeSet)
{
    if (APaymentTypeSet.Contains(AWarePaymentType))
        return true;
    return AInstance && AInstance->BonusPaymentNumber > 0 && AWareNumber == AInstance->BonusPaymentNumber;
}

// Finds the user and department that online postings run under. Only the department has a
// fallback, the hotel's default one for automatic charges; a missing user ends in rcfIsLoggedIn.
bool TFolioMX::GetOnlineLoginInfo(TResultCodeFolio& AResultCode, int& ALoginDepartmentId, int& ALoginUserId)
{
    const int hotel = HotelCustomerNumber();
    ALoginUserId = THotelSetupTX::SettingInt(hsOrvantaOnlinePosteringUserIdNumber, hotel);
    ALoginDepartmentId = THotelSetupTX::SettingInt(hsOrvantaOnlinePosteringDepartment, hotel);
    if (ALoginDepartmentId < 1) {
        int hotelNumber = 0;
        // The department becomes -1 when the hotel number cannot be found, which makes the final
        // test fail.
        ALoginDepartmentId = TCustomerFX::GetHotelNumberFromCustomerNumber(hotel, hotelNumber) && hotelNumber > 0
                                 ? TDepartmentFX::GetDefaultAutoChargeDepartment(hotelNumber)
                                 : -1;
    }
    AResultCode = ALoginUserId > 0 && ALoginDepartmentId > 0 ? rcfNone : rcfIsLoggedIn;
    return AResultCode == rcfNone;
}

} // namespace vendrix
