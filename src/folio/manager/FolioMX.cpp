/*
 * Runs one folio window's data: it opens the folio rows, takes the lease that makes them writable,
 * saves changes, and tidies up on close. RefreshData is the usual way in: OpenFolioMX reads and
 * positions the rows, DoAfterRefreshData records the use, and LockFolioStart sends a probe whose
 * answer arrives later in HandleProbe. FItem says what was asked for, FReservation holds the
 * reservation read for it, and FFolio stands on the folio shown. Failures are reported through
 * SetStatusCode and OnStatusCode. Settings and access levels are shared by all managers of the
 * process.
 */
#include "folio/manager/FolioMX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/manager/Charge.h"
#include "folio/store/FolioLockThread.h"
#include "folio/store/SplitBillFX.h"
#include "folio/store/TransactionFX.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "schema/defs/FoliosDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QScopeGuard>
#include <mutex>
#include <optional>
#include <utility>

namespace vendrix {

namespace {

using Def = TFoliosDef;

// The till functions whose levels the manager keeps.
constexpr int kTillFunctions[] = {15, 16, 17, 18, 19, 20, 27, 28, 31, 32, 33};

// Lock guards the settings and the access levels. AccessUser names the user whose levels Access
// holds; -1 means that none have been read, so the next TillAccess fills the map.
struct TCache {
    std::mutex Lock;
    std::optional<TFolioMXSettings> Settings;
    int AccessUser = -1;
    std::map<int, TAccessLevel> Access;
    int PaymentButtonFolio = 0;
    TSetOfPaymentTypes PaymentButtonSet;
};

TCache& Cache()
{
    static TCache cache;
    return cache;
}

TFolioMXSettings LoadSettings()
{
    TFolioMXSettings s;
    s.UseEnvironmentFee = THotelSetupTX::SettingBool(hsUseEnvironmentFee, 0);
    s.ShowCustomerNumberInPayment = THotelSetupTX::SettingBool(hsShowCustomerNumberInPayment, 0);
    s.FolioLinesInDescendingOrder = THotelSetupTX::SettingInt(hsFolioLinesInDescendingOrder, 0) != 0;
    s.VoucherInPaymentTransaction = THotelSetupTX::SettingBool(hsVoucherInPaymentTransaction, 0);
    s.DiscountAsNettoPrice = THotelSetupTX::SettingBool(hsDiscountAsNettoPrice, 0);
    const int creditMaxType = THotelSetupTX::SettingInt(hsCreditMaxType, 0);
    // Any number other than cmtMoney or cmtBool is taken as cmtUnused, so an odd setting switches
    // the credit maximum off instead of casting to an undefined kind.
    s.CreditMaxType = creditMaxType == cmtMoney || creditMaxType == cmtBool ? TCreditMaxType(creditMaxType) : cmtUnused;
    s.BillExportOIOXML = THotelSetupTX::SettingBool(hsBillExportOIOXML, 0);
    s.ChargeCustomDiscountAsWare = THotelSetupTX::SettingBool(hsChargeCustomDiscountAsWare, 0);
    s.CheckCreditAtTransfer = THotelSetupTX::SettingBool(hsCheckCreditAtTransfer, 0);
    s.CompanyFormRequired = THotelSetupTX::SettingBool(hsCompanyFormRequired, 0);
    s.OnlyEnvironmentfeeOnProducts = THotelSetupTX::SettingBool(hsOnlyEnvironmentfeeOnProducts, 0);
    s.UseVATFromDiscountWare = THotelSetupTX::SettingBool(hsUseVATFromDiscountWare, 0);
    s.NumberOfDecimalsInPrices = THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, 0);
    for (const QString& part : THotelSetupTX::Setting(hsDontAllowPaymentWhenStatusIn, 0).split(QLatin1Char(','))) {
        bool ok = false;
        const int status = part.trimmed().toInt(&ok);
        // Parts that are not numbers or lie outside the status range are skipped one by one, so a
        // typing error costs one status and not the list. An empty setting gives one empty part,
        // which fails the conversion and leaves the set empty.
        if (ok && status >= rsConfirmed && status <= rsTentative)
            s.DontAllowPaymentWhenStatusIn.Include(TReservationStatus(status));
    }
    s.ProjectRQFolioTypeSet = StrToFolioTypeSet(THotelSetupTX::Setting(hsProjectRQFolioTypeSet, 0), false);
    return s;
}

bool IsRoomOrHall(TFolioType AType)
{
    return AType == ftRoom || AType == ftHall;
}

} // namespace

// ---- The process-wide cache ---------------------------------------------------

const TFolioMXSettings& TFolioMX::Settings()
{
    // The first caller loads the settings while holding the lock, so others wait and then find
    // them ready. The reference points into the cache and must not be kept across ForgetSettings.
    TCache& cache = Cache();
    std::lock_guard guard(cache.Lock);
    if (!cache.Settings)
        cache.Settings = LoadSettings();
    return *cache.Settings;
}

TAccessLevel TFolioMX::TillAccess(int AFunction)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return alNoAccess;
    const int user = login->UserIDNumber();
    TCache& cache = Cache();
    std::lock_guard guard(cache.Lock);
    // A change of user throws away the previous user's levels before the new ones are read.
    // AccessUser is set after the loop, so a read that throws halfway is repeated by the next
    // call.
    if (cache.AccessUser != user) {
        cache.Access.clear();
        for (int function : kTillFunctions)
            cache.Access[function] = login->HasAccess(afExecVendrix, function);
        cache.AccessUser = user;
    }
    const auto found = cache.Access.find(AFunction);
    // A function outside kTillFunctions is asked of the login each time and is not added to the
    // map.
    return found != cache.Access.end() ? found->second : login->HasAccess(afExecVendrix, AFunction);
}

void TFolioMX::ForgetSettings()
{
    TCache& cache = Cache();
    std::lock_guard guard(cache.Lock);
    cache.Settings.reset();
    cache.AccessUser = -1;
    cache.Access.clear();
    cache.PaymentButtonFolio = 0;
    cache.PaymentButtonSet = {};
}

int& TFolioMX::PaymentButtonFolio()
{
    return Cache().PaymentButtonFolio;
}

TSetOfPaymentTypes& TFolioMX::PaymentButtonSet()
{
    return Cache().PaymentButtonSet;
}

TSelectedProperties& TFolioMX::Selection()
{
    static TSelectedProperties selection;
    return selection;
}

// ---- Life -----------------------------------------------------------------------

TFolioMX::TFolioMX(TFolioType AFolioType, TDbState* AState)
    : TBaseMX(AState), FFolioType(AFolioType), FFolio(std::make_unique<TFolioFX>(AState)),
      FLockContext(std::make_unique<QObject>())
{
    // Called for its effect: the settings are loaded while the manager is made, not in the middle
    // of a later operation.
    Settings();
    // Each folio the query closes at check-out is asked here first.
    FFolio->OnBeforeCheckout = [this](TFolioFX* AFolio) {
        AFolio->FolioCheckoutReady = CanCheckOut();
        // CanCheckOut reads the folio shown; another folio of its split is asked
        // of the store.
        const TDataSet& rows = AFolio->ActiveDataset();
        const int walked = rows.FieldByName(TFoliosDef::FolioNumber()).toInt();
        // The store is asked only about an open folio of the split that is not the one shown. With
        // 800 shown and its split folio 801 walked, an unsettled 801 turns the readiness off
        // although CanCheckOut agreed.
        if (AFolio->FolioCheckoutReady && rows.FieldByName(TFoliosDef::OpenFolio()).toBool() && walked != FolioId()
            && AFolio->CurrentIsOfSplit() && !FolioSettled(walked)) {
            AFolio->FolioCheckoutReady = false;
            FUnsettledFolios = {walked};
            // The folio is noted in FUnsettledFolios whatever the action, but the status is raised
            // only during a checkout. The method name is set first because SetStatusCode clears it
            // after the handler has run.
            if (FFolioAction == faCheckout) {
                StatusMethodName = ClassName() + QStringLiteral(".Checkout");
                SetStatusCode(rcfBalanceCheckout);
            }
        }
        if (AFolio->FolioCheckoutReady && AFolio->IsOpen() && OnTicket)
            OnTicket(this);
    };
    // A folio's device list starts from the device its customer prefers.
    FDeviceList.OnCustomerDevice = [this](TFolioDeviceList* AList) {
        // A loaded folio without a reservation address has no customer whose
        // device it would take (a sale, a table): nothing to read.
        const TDataSet& rows = FFolio->ActiveDataset();
        if (rows.Active() && !rows.IsEmpty() && rows.FieldByName(Def::FolioNumber()).toInt() == FolioId()
            && rows.FieldByName(Def::ReservationAddressNumber()).toInt() < 1) {
            AList->CustomerDevice = pdNone;
            return;
        }
        const int device = TFolioReservationFX::CustomerDevice(FolioId());
        // A stored number outside the known devices counts as no preference, so the cast cannot
        // produce an undefined device.
        AList->CustomerDevice = device > pdNone && device <= pdPinpad ? TOutputDevice(device) : pdNone;
    };
}

TFolioMX::~TFolioMX()
{
    // No probe reports to a manager that is gone; the probes end on their own.
    FLockContext.reset();
    FLockThreads.clear();
    // Covers a manager destroyed without CloseMX; after CloseMX the number is 0 and nothing is let
    // go twice.
    if (FFolioLock && FLockedFolio > 0)
        FFolioLock->Unlock(FLockedFolio);
}

void TFolioMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    // The folio query and the lock query must follow the manager to the new state. A lock query
    // not made yet takes its state from State() when LockQuery creates it.
    FFolio->SetState(AValue);
    if (FFolioLock)
        FFolioLock->SetState(AValue);
}

void TFolioMX::SetFolioItem(const TFolioItem& AItem)
{
    FItem = AItem;
    // The kind is kept twice, and most decisions read FFolioType, so both are changed together.
    // OpenFolioMX may correct FFolioType later without touching the item's kind.
    FFolioType = AItem.FolioType;
}

// ---- Opening --------------------------------------------------------------------

int TFolioMX::OpenFolioMX()
{
    // Returns the number of the folio the query ends up on, or 0 when the kind is undefined or no
    // rows were found. Rows already open are positioned, not read again, except during a
    // precharge.
    if (FFolioType == ftNotDefined)
        return 0;
    TBasicClient& rows = FFolio->Client();
    FWasOpen = rows.Active();
    // Taken before the rows are closed, so a reopening comes back to the folio that was shown and
    // not to the one first asked for.
    int wanted = FWasOpen && !rows.IsEmpty() ? FFolio->FolioId() : FItem.FolioNumber;
    FInitialReference = FItem.ReferenceNumber;
    if (!FWasOpen || FFolioAction == faPrecharge || FFolioActionOngoing == faPrecharge) {
        rows.Close();
        if (XTransactionInfo && FFolioType == ftSales && FItem.FolioNumber > 0) {
            // A split folio is shown with its main folio.
            const std::unique_ptr<TFolioFX> stored = TFolioFX::GetFolioWithType(FItem.FolioNumber);
            if (stored->Active() && !stored->IsEmpty()) {
                const int main = stored->FieldByName(Def::FkFolio()).toInt();
                // With FkFolio 800 on folio 812, both the item and the wanted number become 800,
                // so the main folio is selected below and found again at the end.
                if (main > 0)
                    wanted = FItem.FolioNumber = main;
                const TFolioType type = stored->FolioType();
                if (type > ftNotDefined && type <= ftTable)
                    FFolioType = type;
            }
        }
        // A table kind is kept only for a pure table booking; a reservation that holds more is
        // opened as a room folio, which also makes the selection below go by reservation.
        if (FFolioType == ftTable && FItem.ReferenceNumber >= 1
            && !TFolioReservationFX::Read(FItem.ReferenceNumber, 0).OnlyTableBooking())
            FFolioType = ftRoom;
        // A room or hall folio asked for by its number alone is traced back to its reservation, so
        // that the selection below brings all rows of that reservation and guest. If none is
        // found, the folio number stays the key.
        if (IsRoomOrHall(FFolioType) && FItem.ReferenceNumber < 1 && FItem.FolioNumber > 0) {
            int reference = 0;
            int guest = 0;
            if (TFolioReservationFX::FolioReservation(FItem.FolioNumber, reference, guest)) {
                FItem.ReferenceNumber = reference;
                FItem.GuestNumber = guest;
            }
        }
        FFolio->ClearValues(true);
        // One key is used: the reservation for rooms and halls, otherwise the folio number. A
        // negative guest number sets no guest condition, while 0 is a guest number like any other.
        if (IsRoomOrHall(FFolioType) && FItem.ReferenceNumber >= 1) {
            FFolio->Properties().SetReferenceNumber(FItem.ReferenceNumber);
            if (FItem.GuestNumber >= 0)
                FFolio->Properties().SetGuestNumber(FItem.GuestNumber);
        } else if (FItem.FolioNumber > 0) {
            FFolio->Properties().SetFolioNumber(FItem.FolioNumber);
        }
        const bool splitCount = FFolio->SelectForFolioType(FFolioType, true);
        // The extra transaction information stays on only if it was wanted and the selection
        // reported that it can supply it.
        XTransactionInfo = XTransactionInfo && splitCount;
        if (XTransactionInfo && FFolioType == ftSales)
            FFolio->SelectOnlyMainFolios();
        // With neither key the selection would have nothing to narrow it, so the rows stay closed
        // here. Unless a later step opens them, the method returns 0.
        if (FItem.ReferenceNumber >= 1 || FItem.FolioNumber > 0) {
            try {
                rows.Open();
            } catch (...) {
                // The window hears of the failed read through OnStatusCode before the exception
                // reaches the caller.
                SetStatusCode(rcfDataRetrival);
                throw;
            }
        }
        if (OnLock)
            OnLock(this);
        if (BeforeOpen)
            BeforeOpen(this);
        // A payment that names its destination folio opens on that folio.
        const int destination = FPaymentData ? FPaymentData->FolioNumberDest : 0;
        if (destination > 0 && FFolioType != ftSales && FFolioType != ftTable) {
            rows.Close();
            FFolio->Properties().SetFolioNumber(destination);
            rows.Open();
        }
        // A table folio opened by its number has no reservation in the item. Its booking's
        // reference is kept here so that DoAfterRefreshData can read that reservation.
        if (FFolioType == ftTable && FItem.ReferenceNumber < 1 && rows.Active() && !rows.IsEmpty())
            FInitialReference = FFolio->RestReferenceNumber();
    }
    FReservation = TFolioReservationFX::Read(FItem.ReferenceNumber, FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber);
    if (!rows.Active() || rows.IsEmpty())
        return 0;
    // The payment's destination is used only when neither the folio shown before nor the item
    // named one.
    if (wanted <= 0 && FPaymentData)
        wanted = FPaymentData->FolioNumberDest;
    if (wanted > 0) {
        // A split folio may be absent until its main folio's split rows are read, so the search is
        // repeated after RefreshSplit. If it still fails, the query stays on another row and that
        // number is returned; a caller needing an exact folio must compare, as
        // PrepareUpdateAddress does.
        if (!FFolio->Find(wanted)) {
            if (rows.FieldExists(QStringLiteral("SplitCount"))
                && rows.FieldByName(QStringLiteral("SplitCount")).toInt() > 0) {
                FFolio->RefreshSplit(FFolio->FolioId(), false);
                FFolio->Find(wanted);
            }
        }
    } else {
        rows.First();
    }
    return FFolio->FolioId();
}

bool TFolioMX::OpenFolioValidate(const TFolioItem& AFolioItem)
{
    const TFolioItem& i = AFolioItem;
    bool valid = false;
    // Each kind needs its own way to find the folio. A table item with only ReferenceNumber 12 is
    // refused because it needs a folio, bill or customer; the same numbers are accepted for a
    // room. Kinds not listed stay refused.
    switch (i.FolioType) {
    case ftSales:
        valid = i.ReferenceNumber < 1 && i.CustomerNumber < 1;
        break;
    case ftRoom:
    case ftHall:
        valid = i.ReferenceNumber >= 1 || i.FolioNumber >= 1 || i.PkInvoice >= 1;
        break;
    case ftInvoice:
        valid = i.ReferenceNumber < 1;
        break;
    case ftTable:
        valid = i.FolioNumber >= 1 || i.PkInvoice >= 1 || i.CustomerNumber >= 1;
        break;
    default:
        break;
    }
    if (valid && IsRoomOrHall(i.FolioType) && i.ReferenceNumber >= 1 && i.GuestNumber >= 0) {
        // A course production hotel refuses a guest without folio whose
        // reservation has hall lines and no room lines.
        const TFolioReservation reservation = TFolioReservationFX::Read(i.ReferenceNumber, i.GuestNumber);
        // The setting is read for the reservation's hotel, then for the hotel signed in to, and
        // with 0 when neither is known.
        const int hotel = reservation.HotelCustomerNumber > 0
                              ? reservation.HotelCustomerNumber
                              : (GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelCustomerNumber() : 0);
        if (THotelSetupTX::SettingBool(hsInternalCourseProduction, hotel)
            && TFolioFX::Count(nullptr, i.ReferenceNumber, i.GuestNumber, 0, false) == 0
            && reservation.Status != rsCancelled && reservation.Status != rsNoShow && reservation.HasHallLines
            && !reservation.HasRoomLines)
            valid = false;
    }
    if (!valid)
        Log().Add(letError, QStringLiteral("TFolioMX.OpenFolioValidate Invalid Parameter Combination/Range"),
                  QStringLiteral("CallFunction;FolioType;Reference;Guest;Folio;Customer;PkInvoice;OwnerHouse"),
                  TConstArray{i.CallFunction, int(i.FolioType), i.ReferenceNumber, i.GuestNumber, i.FolioNumber,
                              i.CustomerNumber, i.PkInvoice, i.OwnerHouseNumber},
                  ppsBasic);
    return valid;
}

void TFolioMX::UpdateFolioType(TFolioItem& AFolioItem, int ABillNumber)
{
    TFolioItem& i = AFolioItem;
    // With no folio, bill or reservation there is nothing to derive a kind from, and the item
    // keeps the one it came with.
    if (i.FolioNumber < 1 && ABillNumber < 1 && i.ReferenceNumber < 1)
        return;
    if (i.FolioNumber >= 1) {
        const std::unique_ptr<TFolioFX> stored = TFolioFX::GetFolioWithType(i.FolioNumber);
        if (stored->Active() && !stored->IsEmpty()) {
            // The stored folio overrules what the caller put into the item, including the
            // reservation and guest, which the step below then works with.
            i.FolioType = stored->FolioType();
            i.ReferenceNumber = stored->FieldByName(Def::ReferenceNumber()).toInt();
            i.GuestNumber = stored->FieldByName(Def::GuestNumber()).toInt();
        }
    }
    if (i.ReferenceNumber >= 1 && (i.FolioType == ftInvoice || i.FolioNumber < 1 || ABillNumber <= 7)) {
        // A table-only booking with sub-reservations or hall lines is a table
        // folio; any other reservation a room folio.
        const TFolioReservation reservation = TFolioReservationFX::Read(i.ReferenceNumber, 0);
        i.FolioType = reservation.OnlyTableBooking()
                              && (reservation.ResCount > 0 || reservation.HasHallLines || reservation.HasTableLines)
                          ? ftTable
                          : ftRoom;
        // The guest number -1 stands for none given; from here on the item names guest 0.
        if (i.GuestNumber == -1)
            i.GuestNumber = 0;
    }
}

TFolioTypeSet TFolioMX::GetFolioTypes()
{
    TFolioTypeSet types;
    const TDataSet& rows = FFolio->ActiveDataset();
    if (!rows.Active() || rows.IsEmpty())
        return types;
    const int reference = rows.FieldByName(Def::ReferenceNumber()).toInt();
    const bool address = rows.FieldByName(Def::ReservationAddressNumber()).toInt() >= 1;
    // Without a reservation exactly one kind results, tested in this order: an address makes it an
    // invoice, a table booking or table number a table, and anything else a sale. With a
    // reservation several kinds can apply at once, or none.
    if (reference < 1) {
        if (address)
            types.Include(ftInvoice);
        else if (FFolio->RestReservationNumber() >= 1 || FFolio->TableNumber() >= 1)
            types.Include(ftTable);
        else
            types.Include(ftSales);
        return types;
    }
    // The loaded reservation is reused when it is the folio's own; otherwise another one is read
    // without replacing FReservation.
    const TFolioReservation reservation = reference == FReservation.ReferenceNumber
                                              ? FReservation
                                              : TFolioReservationFX::Read(reference, 0);
    if (address && reservation.HasRoomLines)
        types.Include(ftRoom);
    if (reservation.HasHallLines)
        types.Include(ftHall);
    if (reservation.HasTableLines)
        types.Include(ftTable);
    return types;
}

// ---- Locking --------------------------------------------------------------------

TFolioFX& TFolioMX::LockQuery()
{
    // Made on first use and separate from FFolio, so closing or reopening the window's rows does
    // not touch the lease.
    if (!FFolioLock)
        FFolioLock = std::make_unique<TFolioFX>(State());
    return *FFolioLock;
}

void TFolioMX::LockFolioStart(int AFolioNumber, bool AKnownFree)
{
    // The folio counts as locked from the moment the probe starts; LockFolio removes the mark once
    // the lease is really held. Until then the window must not assume that it may write.
    LockEntrySet.Include(leFolio);
    auto thread = std::make_unique<TFolioLockThread>(AFolioNumber, AKnownFree);
    TFolioLockThread* probe = thread.get();
    QObject::connect(
        probe, &TFolioLockThread::Probed, FLockContext.get(),
        [this, probe](int AFolio, TYesNo ALocked, const TLeaseHolder&) { HandleProbe(probe, AFolio, ALocked); });
    FLockThreads.push_back(std::move(thread));
    // Started after the connection is made, so the answer cannot be missed. FLockContext receives
    // it, which is why destroying that object first keeps late answers away from a dead manager.
    probe->start();
}

void TFolioMX::HandleProbe(TFolioLockThread* AThread, int AFolioNumber, TYesNo ALocked)
{
    // An answer for a folio the window has left takes no lease and raises no event, but its thread
    // is still removed below.
    if (AFolioNumber == FolioId()) {
        FLockProbeFailed = AThread->Failed();
        // The probe's ynNo is only a hint that the folio was free; LockFolio still has to win the
        // lease. For any other answer the lock query is created without a lease.
        if (ALocked == ynNo)
            LockFolio(AFolioNumber);
        else
            LockQuery();
        if (OnLock) {
            // Set only while OnLock runs for a probe, so a handler can tell this call from the one
            // in OpenFolioMX. The guard resets it even if the handler throws.
            FReportingLockProbe = true;
            const auto reported = qScopeGuard([this] { FReportingLockProbe = false; });
            OnLock(this);
        }
    }
    for (auto it = FLockThreads.begin(); it != FLockThreads.end(); ++it)
        if (it->get() == AThread) {
            // Its own signal is still being delivered: let it go afterwards.
            it->release()->deleteLater();
            FLockThreads.erase(it);
            break;
        }
}

bool TFolioMX::LockFolio(int AFolioNumber)
{
    TFolioFX& lock = LockQuery();
    // The manager holds one lease at a time: moving from folio 800 to 801 releases 800 before 801
    // is tried. If 801 is refused, none is held and FLockedFolio is 0.
    if (FLockedFolio > 0 && FLockedFolio != AFolioNumber)
        lock.Unlock(FLockedFolio);
    // The lock query holds the lease only: the window reads the folio's rows in
    // queries of its own, and the receipt its row for the bill.
    const bool locked = lock.TakeLease(AFolioNumber);
    FLockedFolio = locked ? AFolioNumber : 0;
    if (locked)
        LockEntrySet.Exclude(leFolio);
    else
        LockEntrySet.Include(leFolio);
    return locked;
}

// ---- Saving, refreshing, closing ------------------------------------------------

void TFolioMX::DiscardData()
{
    FFolio->SetModified(false);
}

bool TFolioMX::GetModified()
{
    // Changes are known in two ways: the flag set on the folio query, and edits still waiting in
    // its client data set. Either one is enough.
    if (FFolio->Modified())
        return true;
    if (FFolio->HasClient() && FFolio->Client().Active() && FFolio->Client().UpdatesPending())
        return true;
    return false;
}

bool TFolioMX::ApplyData()
{
    if (!GetModified())
        return true;
    // A read-only folio saves nothing: its changes stay pending.
    if (FolioLocked())
        return false;
    QString where;
    try {
        // Split rows are written before the folio rows. The text in where follows the step, so the
        // exception says which of the two failed.
        TFolioSplitFX& split = FFolio->Split();
        if (split.HasClient() && split.Client().Active() && split.Client().UpdatesPending()) {
            where = QStringLiteral("by Split: %1").arg(FFolio->FolioId());
            split.Client().ApplyUpdates();
        }
        if (FFolio->HasClient() && FFolio->Client().Active() && FFolio->Client().UpdatesPending()) {
            where = QStringLiteral("by Folio: %1").arg(FFolio->FolioId());
            FFolio->Client().ApplyUpdates();
        }
        // Reached only when both writes went through; after a failure the flag stays set and a
        // later ApplyData tries again.
        FFolio->SetModified(false);
    } catch (const std::exception& e) {
        throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                where + QLatin1Char('\r') + QString::fromUtf8(e.what()));
    }
    return true;
}

bool TFolioMX::RefreshData()
{
    const int folio = OpenFolioMX();
    if (folio <= 0) {
        // A result of -2 or -1 is reported as a failed creation of the invoice or folio, any other
        // value below 1 as an unsupported function. The manager is closed before false is
        // returned.
        SetStatusCode(folio == -2 ? rcfCreateInvoice : folio == -1 ? rcfCreateFolio : rcfFunctionSupport);
        CloseMX();
        return false;
    }
    DoAfterRefreshData();
    // A folio this window made a moment ago is held by nobody else: only this
    // window knows its number.
    const bool made = FMadeFolio == folio;
    RefreshTransaction();
    // A folio not held yet is probed again: it may have been let go meanwhile.
    if (!(FFolioLock && FLockedFolio == folio && FFolioLock->Locked(folio)))
        LockFolioStart(folio, made);
    return !FolioLocked();
}

namespace {

// A use's stamp: the business day and the time now.
QDateTime UseStamp()
{
    return QDateTime(THotelSetupTX::SystemDateGet(), QTime::currentTime());
}

// A use of the signed-in user written on AState.
void AddUseOn(TDbState* AState, TRecentlyUsedObjectTypes AType, int ANumber, const QString& AText, int ANumber2,
              const QString& AText2)
{
    TRecentlyUsedObjectFX::Add(AState, AType, GetLoginSMX()->UserIDNumber(), UseStamp(), AText, ANumber, AText2,
                               ANumber2);
}

} // namespace

void TFolioMX::AddRecent(TRecentlyUsedObjectTypes AType, int ANumber, const QString& AText, int ANumber2,
                         const QString& AText2)
{
    // Uses are recorded per user, so nothing is written while nobody is signed in.
    if (!GetLoginSMX()->SignedIn() || ANumber < 1)
        return;
    // Three ways out, in this order: during RuoClose the use is collected for one joint statement;
    // with a state it is written there and shares its fate; without one it gets a short unit of
    // its own, committed at once.
    if (FUsesToWrite) {
        FUsesToWrite->push_back({AType, ANumber, AText, ANumber2, AText2});
        return;
    }
    if (State()) {
        AddUseOn(State(), AType, ANumber, AText, ANumber2, AText2);
        return;
    }
    TXStateGuard unit(ClassName() + QStringLiteral(".RecentlyUsed"));
    AddUseOn(unit.State(), AType, ANumber, AText, ANumber2, AText2);
    unit.Commit();
}

void TFolioMX::DoAfterRefreshData()
{
    if (FInitialReference > 0)
        FReservation = TFolioReservationFX::Read(FInitialReference, FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber);
    // The number of guests is asked for when the rows were first opened, not on each refresh, and
    // not for a reservation held elsewhere.
    if (!FWasOpen && !ReservationLocked() && OnEnterTableGuestCount)
        OnEnterTableGuestCount(this);
    // If AddRecentOfOpen already recorded folio 812, the first refresh on 812 adds nothing. The
    // exchange clears the note at the same time, so the next refresh records the use again.
    if (!LockEntrySet.Contains(leRecover) && std::exchange(FRecentOfOpen, 0) != FolioId())
        AddRecent(recentFolio, FolioId(), GetFormCaption(), 0, QString());
}

bool TFolioMX::LeaseMadeIn(TDbState* AState, int AFolio)
{
    // Works only for a folio this window made, on a server database, inside the caller's own
    // transaction. False means that no lease was taken here.
    if (!AState || AState->Dialect().InProcess() || AFolio < 1 || !MadeHere(AFolio))
        return false;
    return LockQuery().TakeLeaseIn(AFolio, AState);
}

void TFolioMX::AddRecentOfOpen(TDbState* AState, int AFolio)
{
    if (!AState || LockEntrySet.Contains(leRecover) || !GetLoginSMX()->SignedIn() || AFolio < 1)
        return;
    // The caption is built for AFolio, not for FolioId(), because the rows may not stand on that
    // folio yet.
    AddUseOn(AState, recentFolio, AFolio, FormCaptionOf(AFolio), 0, QString());
    FRecentOfOpen = AFolio;
}

void TFolioMX::RuoClose()
{
    // The window's uses go to a server in one transaction of their own whose
    // commit does not wait for the disk (a use lost with a crashed server costs
    // nothing), not in one each.
    TDbState* state = State();
    // The joint transaction needs an idle server state and a signed-in user. In the other cases
    // RuoCloseUses runs directly and AddRecent picks the way for each use.
    if (!state || state->InTransaction() || state->Dialect().InProcess() || !GetLoginSMX()->SignedIn()) {
        RuoCloseUses();
        return;
    }
    // The unit's BEGIN stays owed (a BEGIN sent at once refuses the work ahead
    // of it, and the uses were lost): the uses run ahead in a transaction of
    // their own, and the unit, which then sent nothing, ends without a round trip.
    state->BeginTransOnFirstStatement();
    try {
        TAheadOfUnit ahead(*state);
        ahead.RunWithUnflushedCommit([this, state] {
            // The uses go in one statement.
            std::vector<TRecentUse> uses;
            // While this points to the local list, AddRecent collects instead of writing. The
            // guard must clear it even on an exception, or a later use would go into a list that
            // no longer exists.
            FUsesToWrite = &uses;
            const auto gathered = qScopeGuard([this] { FUsesToWrite = nullptr; });
            RuoCloseUses();
            TRecentlyUsedObjectFX::AddAll(state, UseStamp(), GetLoginSMX()->UserIDNumber(), uses);
            // A window closing without a checkout lets go of its folio's lease
            // with its uses, in their transaction.
            if (!OnCheckout && FFolioLock && FLockedFolio > 0 && FFolioLock->UnlockIn(FLockedFolio, state))
                FLockedFolio = 0;
        });
    } catch (...) {
        // A failing rollback is swallowed so that the exception passed on below is the first one,
        // which names the real cause.
        try {
            state->RollBack();
        } catch (const std::exception&) {
            // The uses' own failure is the one CloseMX logs.
        }
        throw;
    }
    state->Commit();
}

void TFolioMX::RuoCloseUses()
{
    const int folio = FolioId();
    // The use is filed under the bill when there is no reservation, or when guest 0 of a group
    // reservation is shown; any other guest is filed under the reservation.
    if (FItem.ReferenceNumber < 1 || (FItem.GuestNumber == 0 && FReservation.ResCount > 1)) {
        QString text = QString::number(folio);
        if (HasTransaction() && Transaction().ActiveDataset().Active() && !Transaction().ActiveDataset().IsEmpty()) {
            const TDataSet& lines = Transaction().ActiveDataset();
            if (lines.FieldExists(QStringLiteral("Receipt"))) {
                TTransactionFX& content = Transaction();
                // The receipt is taken from the last line, which moves the cursor of the
                // transaction rows. Folio 812 with receipt 4711 there is listed as "812 / 4711";
                // without a receipt as "812".
                content.Client().Last();
                const QString receipt = content.Client().FieldByName(QStringLiteral("Receipt")).toString();
                if (!receipt.isEmpty())
                    text += QStringLiteral(" / ") + receipt;
            }
        }
        AddRecent(RecentInvoice, folio, text, 0, QString());
    } else {
        // Reservation 1200 with guest 2 is listed as "1200/2", and the guest number is passed
        // separately as the second number.
        AddRecent(recentReservations, FItem.ReferenceNumber,
                  QStringLiteral("%1/%2").arg(FItem.ReferenceNumber).arg(FItem.GuestNumber), FItem.GuestNumber,
                  FReservation.GuestLastName);
    }
    if (FFolioAction != faExit && FFolioAction != faExitForced)
        AddRecent(recentFolio, folio, GetFormCaption(), 0, QString());
}

void TFolioMX::CloseMX()
{
    // Order matters here: the uses need the folio's rows and captions, and OnCheckout runs before
    // the remaining lease is released, so both come before the queries are closed.
    const int folio = FolioId();
    // The recently used objects are a courtesy: a database that cannot take them
    // (the server went away, the disk is full) is logged, and the folio is still
    // closed and its lease let go.
    if (FFolioAction != faNone && folio > 0) {
        try {
            RuoClose();
            // Puts the query back on the folio being closed, so that OnCheckout below finds it
            // there.
            FFolio->Find(folio);
        } catch (const std::exception& e) {
            Log().Add(letWarning, ClassName() + QStringLiteral(".CloseMX"),
                      QStringLiteral("The recently used objects of folio %1 were not written: %2")
                          .arg(folio)
                          .arg(QString::fromUtf8(e.what())));
        }
    }
    if (OnCheckout)
        OnCheckout(this);
    if (FFolioLock) {
        // RuoClose may already have let the lease go together with the uses; it then set the
        // number to 0 and this step is skipped.
        if (FLockedFolio > 0)
            FFolioLock->Unlock(FLockedFolio);
        FLockedFolio = 0;
        FFolioLock->Close();
    }
    if (FFolio->HasClient())
        FFolio->Client().Close();
    FFolio->Close();
    FReservation = TFolioReservation();
}

// ---- Actions and status ---------------------------------------------------------

void TFolioMX::SetFolioAction(TFolioAction AValue)
{
    // While an action is ongoing, only clearing, exit, forced exit and checkout are accepted.
    // Asking for faSideorder during an ongoing faBill is logged, raises rcfReceiptOngoing and
    // leaves FFolioAction as it was.
    if (FFolioActionOngoing != faNone && AValue != faNone && AValue != faExit && AValue != faCheckout
        && AValue != faExitForced) {
        Log().Add(letError, ClassName() + QStringLiteral(".SetFolioAction invalid"),
                  QStringLiteral("Current;New;Ongoing"),
                  TConstArray{int(FFolioAction), int(AValue), int(FFolioActionOngoing)}, ppsBasic);
        if (FFolioAction == faBill || FFolioAction == faBillFinal || FFolioActionOngoing == faBill
            || FFolioActionOngoing == faBillFinal)
            SetStatusCode(rcfReceiptOngoing);
        else if (FFolioAction == faSideorder)
            SetStatusCode(rcfSideorderOngoing);
        return;
    }
    FFolioAction = AValue;
}

void TFolioMX::SetFolioActionOngoing(TFolioAction AValue)
{
    if (AValue == faNone) {
        // Ending an action clears the requested one only if they are the same. If faCheckout was
        // requested while faBill was ongoing, the end of the bill leaves faCheckout in place to be
        // carried out.
        if (FFolioAction == FFolioActionOngoing)
            FFolioAction = faNone;
    } else if (FFolioAction == faNone) {
        FFolioAction = AValue;
    }
    FFolioActionOngoing = AValue;
}

void TFolioMX::SetStatusCode(TResultCodeFolio AValue)
{
    // Setting the same code again raises no event. To report it a second time the code has to go
    // back to rcfNone first, as PrepareUpdateAddress does at its start.
    if (AValue == FStatusCode)
        return;
    FStatusCode = AValue;
    if (AValue != rcfNone) {
        if (OnStatusCode)
            OnStatusCode(this);
        // The method name belongs to one report: it is set before the code, read by the handler
        // and cleared here so that the next code does not carry it.
        StatusMethodName.clear();
    }
}

void TFolioMX::ProcessResultCodeSet(const TResultCodeFolioSet& AResultCodeSet)
{
    // Codes are reported in ascending order, each with its own event, and the highest one in the
    // set remains as the current status.
    for (int code = rcfNone; code <= rcfGeneral; ++code)
        if (AResultCodeSet.Contains(TResultCodeFolio(code)))
            SetStatusCode(TResultCodeFolio(code));
}

TResultCodeFolio TFolioMX::SetFolioStatus(bool AValue, bool AAllCreditCardsCheckedOut,
                                          bool ACheckoutIgnore0PriceUnprintedTrans)
{
    Q_UNUSED(ACheckoutIgnore0PriceUnprintedTrans)
    TResultCodeFolio code = rcfNone;
    if (FFolio->IsOpen() == AValue)
        return code;
    // AValue true opens the folio and false closes it. Only closing asks CanCloseFolio, which puts
    // its reason into code; that reason is returned to the caller and not raised as a status here.
    if (!AValue && !CanCloseFolio(code, AAllCreditCardsCheckedOut))
        return code;
    FFolio->SetStatus(AValue);
    return code;
}

// ---- Folios of addresses ---------------------------------------------------------

int TFolioMX::BillTypeFor(TFolioType AFolioType, int ACustomerBillType) const
{
    // The customer's own bill type goes before the setting of the folio kind. A hall has no
    // setting and gives 0.
    if (ACustomerBillType > 0)
        return ACustomerBillType;
    switch (AFolioType) {
    case ftSales:
        return THotelSetupTX::SettingInt(hsBillTypeSales, 0);
    case ftInvoice:
        return THotelSetupTX::SettingInt(hsBillType, 0);
    case ftRoom:
        return THotelSetupTX::SettingInt(hsBillTypeRoom, 0);
    case ftTable:
        return THotelSetupTX::SettingInt(hsBillTypeTable, 0);
    default:
        return 0;
    }
}

int TFolioMX::CreateFolioRecord(int AAddressNumber, int AGuestNumber, int ACustomer)
{
    Q_UNUSED(ACustomer)
    int hotel = GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelCustomerNumber() : 0;
    // A folio of a reservation must belong to the reservation's hotel, not to the one signed in
    // to, so it is an error if that hotel cannot be found. Without a reservation the login's hotel
    // is used.
    if (FItem.ReferenceNumber >= 1) {
        if (FReservation.ReferenceNumber != FItem.ReferenceNumber || !FReservation.HotelCustomerNumber)
            FReservation = TFolioReservationFX::Read(FItem.ReferenceNumber, AGuestNumber < 0 ? 0 : AGuestNumber);
        if (FReservation.HotelCustomerNumber < 1)
            throw EOrvantaException(ClassName(), QStringLiteral("CreateFolio"),
                                    QStringLiteral("Hotel Number could not determined %1").arg(FItem.ReferenceNumber));
        hotel = FReservation.HotelCustomerNumber;
    }
    if (AAddressNumber < 1)
        return 0;
    TBasicClient& rows = FFolio->Client();
    const int previous = FolioId();
    // An address that already has a folio among the loaded rows gets that folio back and no second
    // one is inserted. The walk moves the cursor, hence the return to the previous folio.
    if (rows.Active()) {
        int existing = 0;
        for (rows.First(); !rows.Eof() && existing == 0; rows.Next())
            if (rows.FieldByName(Def::ReservationAddressNumber()).toInt() == AAddressNumber)
                existing = rows.FieldByName(Def::FolioNumber()).toInt();
        if (previous > 0)
            FFolio->Find(previous);
        if (existing > 0)
            return existing;
    }
    const int project = FReservation.ProjectCode;
    int folio = 0;
    try {
        TFolioFX insert(State());
        insert.Insert();
        TFoliosAccess& row = insert.Properties();
        if (FItem.ReferenceNumber >= 0)
            row.SetReferenceNumber(FItem.ReferenceNumber);
        if (AGuestNumber >= 0)
            row.SetGuestNumber(AGuestNumber);
        row.SetReservationAddressNumber(AAddressNumber);
        row.SetOpenFolio(true);
        row.SetHotelCustomerNumber(hotel);
        if (project > 0)
            row.SetFkProjectCode(project);
        row.SetBillTypeNumber(BillTypeFor(FFolioType, 0));
        insert.ExecSQL(false, false);
        qint64 identity = 0;
        // The new number comes from the inserting query itself, right after the insert. If no
        // identity is delivered, the method returns 0 although no exception was raised.
        if (insert.GetIdentity(identity))
            folio = int(identity);
    } catch (...) {
        SetStatusCode(rcfCreateFolio);
        throw;
    }
    if (rows.Active()) {
        // The window stays on the folio it showed.
        rows.Refresh();
        if (previous > 0)
            FFolio->Find(previous);
    }
    FFolio->SetModified(true);
    return folio;
}

bool TFolioMX::PrepareUpdateAddress(int& AFolioId, int& AReference, int AGuestNumber, int ACustomerNumber,
                                    TAddressType AAddressType, TFolioType AFolioType, int ATableReference,
                                    int AOwnerHouseNumber)
{
    Q_UNUSED(AOwnerHouseNumber)
    SetStatusCode(rcfNone);
    AReference = FItem.ReferenceNumber;
    if (AFolioType != ftTable || (ACustomerNumber < 1 && ATableReference < 1)) {
        // A customer given without an address kind, outside rooms and halls, is handled apart from
        // the reservation, so the reference becomes 0.
        if (ACustomerNumber >= 1 && AAddressType == atNone && !IsRoomOrHall(AFolioType))
            AReference = 0;
        return true;
    }
    // A table folio takes the folio of its table booking.
    int bookingReference = 0;
    int bookingGuest = 0;
    if (!TFolioReservationFX::TableBooking(ATableReference, bookingReference, bookingGuest))
        return false;
    TLoginSMX* login = GetLoginSMX();
    const int user = login->SignedIn() ? login->UserIDNumber() : 1;
    // The out parameter is replaced by the number of the booking's folio, and AReference by the
    // booking's reservation.
    AFolioId = TFolioFX::FindFolioNumberSP(State(), bookingReference, AGuestNumber, user, 0, 0, true, 0,
                                           ATableReference);
    AReference = bookingReference;
    if (AFolioId > 0) {
        TFolioItem item = FItem;
        item.FolioType = ftTable;
        item.ReferenceNumber = 0;
        item.FolioNumber = AFolioId;
        SetFolioItem(item);
        // Closing first makes OpenFolioMX read the table folio anew; with rows still open it would
        // stay on the folio shown before.
        FFolio->Client().Close();
        if (OpenFolioMX() == AFolioId && FFolio->UpdateBillLayoutNeeded()) {
            TBasicClient& row = FFolio->Client();
            row.Edit();
            row.SetFieldByName(Def::BillTypeNumber(), BillTypeFor(ftTable, 0));
            row.Post();
        }
    }
    StatusMethodName = ClassName() + QStringLiteral(".PrepareUpdateAddress");
    SetStatusCode(rcfReservationSaveRequired);
    return false;
}

// ---- Look-ups and captions --------------------------------------------------------

bool TFolioMX::IsLoadedResFolio()
{
    // A missing guest number counts as guest 0, so an item with guest -1 matches a loaded folio of
    // guest 0.
    const TDataSet& rows = FFolio->ActiveDataset();
    return rows.Active() && !rows.IsEmpty() && FItem.ReferenceNumber >= 1
           && rows.FieldByName(Def::GuestNumber()).toInt() == (FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber);
}

int TFolioMX::HotelCustomerNumber()
{
    const TDataSet& rows = FFolio->ActiveDataset();
    const int folioHotel = rows.Active() && !rows.IsEmpty() ? rows.FieldByName(Def::HotelCustomerNumber()).toInt() : 0;
    const int loginHotel = GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelCustomerNumber() : 0;
    // The reservation's hotel wins, unless the folio belongs to another hotel that is also the one
    // signed in to. With reservation hotel 3 and folio hotel 5, a login at 5 gives 5 and a login
    // at 3 gives 3.
    if (IsRoomOrHall(FFolioType) && FReservation.HotelCustomerNumber > 0) {
        if (folioHotel > 0 && folioHotel != FReservation.HotelCustomerNumber && folioHotel == loginHotel)
            return folioHotel;
        return FReservation.HotelCustomerNumber;
    }
    if (folioHotel > 0)
        return folioHotel;
    // -1 tells the caller that neither the folio, the reservation nor the login named a hotel.
    return loginHotel > 0 ? loginHotel : -1;
}

TReservationStatus TFolioMX::Status()
{
    if (IsRoomOrHall(FFolioType) || FFolioType == ftTable)
        return FReservation.Status;
    // Sales and invoice folios have no reservation to take a status from, so an open folio counts
    // as in house and a closed one as out of house.
    return FFolio->IsOpen() ? rsInhouse : rsOutOfHouse;
}

bool TFolioMX::MainInGroupReservation()
{
    return IsRoomOrHall(FFolioType) && FItem.ReferenceNumber >= 1 && FItem.GuestNumber == 0
           && FReservation.ResCount > 1;
}

bool TFolioMX::UseKeycardControl() const
{
    // Only the exact text "1" switches it on; other numbers or words count as off.
    return THotelSetupTX::Setting(hsEnableKeycardControl, 0).trimmed() == QLatin1String("1");
}

TFolioType TFolioMX::InvoiceLine2FolioType(int ALineType)
{
    // The line kinds of the lists (TLineType): 1 sale, 2 invoice, 3 hall, 4 room,
    // 5 course, 6 table; 0 is none. A course is a hall's, a table's folio a room's.
    switch (ALineType) {
    case 1:
        return ftSales;
    case 2:
        return ftInvoice;
    case 3:
    case 5:
        return ftHall;
    case 4:
    case 6:
        return ftRoom;
    default:
        return ftNotDefined;
    }
}

QString TFolioMX::GetFormCaption()
{
    return FormCaptionOf(FolioId());
}

QString TFolioMX::FormCaptionOf(int AFolio)
{
    QString caption;
    const int folio = AFolio;
    if (IsRoomOrHall(FFolioType) && FItem.ReferenceNumber >= 1) {
        caption = FReservation.GuestName + QLatin1Char(' ')
                  + QCoreApplication::translate("TFolioMX", "Ref : %1/%2")
                        .arg(FItem.ReferenceNumber)
                        .arg(FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber);
        if (FReservation.HasRoomLines)
            caption += QLatin1Char(' ')
                       + QCoreApplication::translate("TFolioMX", "Room : %1")
                             .arg(FReservation.RoomShownNumber > 0 ? QString::number(FReservation.RoomShownNumber)
                                                                   : QStringLiteral("NA"));
    } else if (FFolioType == ftSales) {
        caption = QCoreApplication::translate("TFolioMX", "Sales (Folio : %1)").arg(folio);
    } else if (FFolioType == ftTable) {
        const int table = FFolio->TableNumber();
        const int chair = FFolio->ChairNumber();
        // Table 12 without a chair reads "12/NA"; the type and name follow after a dash when the
        // rows carry those columns.
        QString tableText = (table > 0 ? QString::number(table) : QStringLiteral("NA")) + QLatin1Char('/')
                            + (chair > 0 ? QString::number(chair) : QStringLiteral("NA"));
        const TDataSet& rows = FFolio->ActiveDataset();
        if (rows.Active() && !rows.IsEmpty() && rows.FieldExists(QStringLiteral("TableType")))
            tableText += QLatin1Char('-') + rows.FieldByName(QStringLiteral("TableType")).toString() + QLatin1Char('/')
                         + rows.FieldByName(QStringLiteral("TableName")).toString();
        caption = QCoreApplication::translate("TFolioMX", "Table: %1; %2; %3 (Tbl/Chair-Type/Name;Ref;Folio)")
                      .arg(tableText)
                      .arg(FFolio->RestReservationNumber())
                      .arg(folio);
    } else if (FItem.PkInvoice > 0) {
        caption =
            QCoreApplication::translate("TFolioMX", "Invoice (Folio: %1  Bill: %2)").arg(folio).arg(FItem.PkInvoice);
    } else {
        caption = QCoreApplication::translate("TFolioMX", "Invoice (Folio : %1)").arg(folio);
    }
    // The text is shortened before the notes are added, so a long guest name cannot cut off the
    // read-only, limited-access or recovered note. A locked folio hides the note about a locked
    // reservation.
    caption = caption.left(123);
    if (FolioLocked())
        caption += QLatin1Char(' ') + QCoreApplication::translate("TFolioMX", "(Read only)");
    else if (ReservationLocked())
        caption += QLatin1Char(' ') + QCoreApplication::translate("TFolioMX", "(Limited access)");
    if (LockEntrySet.Contains(leRecover))
        caption += QLatin1Char(' ') + QCoreApplication::translate("TFolioMX", "(Recovered)");
    return caption;
}

QString TFolioMX::GetFolioTabCaption(bool& AOpenFolio, int AFolioNumber, const QString& AName)
{
    QString caption = FFolio->GetTabCaption(AOpenFolio, AFolioNumber, IsRoomOrHall(FFolioType) ? AName : QString());
    const TDataSet& rows = FFolio->ActiveDataset();
    // The prefix marks a folio of guest 0 that is shown in the window of another guest of the
    // reservation.
    if (FItem.GuestNumber >= 1 && rows.Active() && !rows.IsEmpty() && rows.FieldByName(Def::GuestNumber()).toInt() == 0)
        caption = QStringLiteral("M-") + caption;
    return caption;
}

// ---- Address kinds -------------------------------------------------------------------

void TFolioMX::FillAddressTypes(TRowSet& ARows, int AGuestNumber, bool AGuestList)
{
    // The Split column exists only in the guest list, and only when a split bill is stored for
    // this reservation and guest, so readers must check for the column first.
    const bool split = AGuestList && IsRoomOrHall(FFolioType) && FItem.ReferenceNumber >= 1
                       && TSplitBillFX::GetSplitBillNumber(FItem.ReferenceNumber, AGuestNumber) > 0;
    QList<TFieldDef> fields{{QStringLiteral("Type"), ftInteger},
                            {QStringLiteral("Name"), ftString, 50},
                            {QStringLiteral("FullName"), ftString, 100}};
    if (AGuestList)
        fields.append({QStringLiteral("FC"), ftBoolean});
    if (split)
        fields.append({QStringLiteral("Split"), ftBoolean});
    ARows.Close();
    ARows.SetFields(fields);
    const std::map<int, QString> names = TFolioReservationFX::AddressNames(FItem.ReferenceNumber, AGuestNumber);
    // The four kinds are listed in this fixed order even without a name on file; FullName is then
    // empty. FC tells whether the kind already has a folio.
    const struct {
        TAddressType Type;
        const char* Name;
    } kinds[] = {{atGuest, "Guest"}, {atCompany, "Company"}, {atAgency, "Agency"}, {atAgent, "Agent"}};
    for (const auto& kind : kinds) {
        ARows.Append();
        ARows.SetFieldByName(QStringLiteral("Type"), int(kind.Type));
        ARows.SetFieldByName(QStringLiteral("Name"), QString::fromLatin1(kind.Name));
        const auto name = names.find(int(kind.Type));
        ARows.SetFieldByName(QStringLiteral("FullName"), name != names.end() ? name->second : QString());
        if (AGuestList)
            ARows.SetFieldByName(QStringLiteral("FC"),
                                 FItem.ReferenceNumber >= 1
                                     && TFolioFX::GetFolioByAddressType(FItem.ReferenceNumber, AGuestNumber, kind.Type)
                                            > 0);
        if (split)
            ARows.SetFieldByName(QStringLiteral("Split"), kind.Type == atGuest);
        ARows.Post();
    }
    ARows.First();
}

TRowSet& TFolioMX::GetAddressType()
{
    // The owner gets the chance to bring its address data up to date before the rows are built.
    // The row set belongs to the manager and is refilled by the next call, so callers must not
    // keep rows across calls.
    if (OnUpdateAddressTypeSets)
        OnUpdateAddressTypeSets(this);
    if (!FAddressTypes)
        FAddressTypes = std::make_unique<TRowSet>();
    FillAddressTypes(*FAddressTypes, FItem.GuestNumber < 0 ? 0 : FItem.GuestNumber, true);
    return *FAddressTypes;
}

TRowSet& TFolioMX::GetAddressTypeMain()
{
    if (OnUpdateAddressTypeSets)
        OnUpdateAddressTypeSets(this);
    if (!FAddressTypesMain)
        FAddressTypesMain = std::make_unique<TRowSet>();
    // Built for guest 0 and without the FC and Split columns.
    FillAddressTypes(*FAddressTypesMain, 0, false);
    return *FAddressTypesMain;
}

// ---- Output devices ----------------------------------------------------------------

TOutputDevice TFolioMX::OutputDeviceFolio()
{
    return FDeviceList.GetDevice(FolioId(), FFolioType);
}

void TFolioMX::SetOutputDeviceFolio(TOutputDevice AValue)
{
    FDeviceList.SetDevice(FolioId(), FFolioType, AValue);
    // A new choice for the folio drops the user's device, so the next OutputDeviceUser takes over
    // the folio's choice.
    FOutputDeviceUser = pdNone;
}

TOutputDevice TFolioMX::OutputDeviceUser()
{
    if (FOutputDeviceUser == pdNone && !FDeviceList.GetDeviceSet(FolioId(), FFolioType).IsEmpty())
        FOutputDeviceUser = OutputDeviceFolio();
    return FOutputDeviceUser;
}

TOutputDevice TFolioMX::GetFolioDevice(TOutputDeviceSet& ADeviceSet)
{
    ADeviceSet = FDeviceList.GetDeviceSet(FolioId(), FFolioType);
    return FDeviceList.GetDevice(FolioId(), FFolioType);
}

// Fills two lists that run in parallel, so the returned position fits both. With two devices
// offered and the second chosen the result is 1; it is -1 when the chosen device is not among
// those offered.
int TFolioMX::FillDeviceType(QStringList& ANames, std::vector<TOutputDevice>& ADevices)
{
    ANames.clear();
    ADevices.clear();
    TOutputDeviceSet devices;
    const TOutputDevice chosen = GetFolioDevice(devices);
    int index = -1;
    for (int d = pdNone; d <= pdPinpad; ++d)
        if (devices.Contains(TOutputDevice(d))) {
            if (d == chosen)
                index = static_cast<int>(ADevices.size());
            ANames << OutputDeviceNames[size_t(d)];
            ADevices.push_back(TOutputDevice(d));
        }
    return ADevices.empty() ? -1 : index;
}

} // namespace vendrix
