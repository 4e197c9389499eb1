// The addresses a folio bills to: the folios a reservation's addresses still
// need when the folio window opens, the empty sales folio, and the customer of a
// folio replaced from the customer search or the customer card. An address and
// the folio that bills to it are written in one unit of work, so neither is left
// behind without the other.

#include "folio/controller/FolioXX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/addresses/AddressML.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/FolioReservationFX.h"
#include "folio/store/SplitBillFX.h"
#include "folio/store/TransactionFX.h"
#include "schema/defs/FoliosDef.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <utility>

namespace vendrix {

namespace {

using Def = TFoliosDef;

// The customer card answers yes with this modal result.
constexpr quint8 kModalResultYes = 6;

// These two types take their addresses from a reservation; the others go by the folio row alone,
// as GetNewAddressTypeSet shows.
bool IsRoomOrHall(TFolioType AType)
{
    return AType == ftRoom || AType == ftHall;
}

// The folio's lines are on a written bill: printed, on a live invoice, or marked
// (moved, deleted or split off). A main folio shown with its splits answers
// false, since its lines are those of other folios.
bool FolioLinesBilled(TFolioMX& AManager)
{
    if (AManager.XTransactionInfo || !AManager.HasTransaction())
        return false;
    TTransactionFX& content = AManager.Transaction();
    if (!content.HasClient() || !content.Client().Active())
        return false;
    TBasicClient& lines = content.Client();
    // The line set may lack any of these columns. One that is missing is never read and counts as
    // not billed.
    const bool printed = lines.FieldExists(QStringLiteral("TransPrinted"));
    const bool invoice = lines.FieldExists(QStringLiteral("FkInvoice"));
    const bool mark = lines.FieldExists(QStringLiteral("Mark"));
    // The scan moves the cursor of the rows in use, so the position is kept and put back; a
    // negative number means there is none to return to.
    const int keep = lines.RecNo();
    bool billed = false;
    for (lines.First(); !lines.Eof() && !billed; lines.Next())
        billed = (printed && lines.FieldByName(QStringLiteral("TransPrinted")).toInt() == 1)
                 || (invoice && lines.FieldByName(QStringLiteral("FkInvoice")).toInt() > 0)
                 || (mark && lines.FieldByName(QStringLiteral("Mark")).toInt() != 0);
    if (keep >= 0)
        lines.SetRecNo(keep);
    return billed;
}

// Reads a number from the row the folio window stands on. No client, a closed one and an empty one
// all give 0, the same as a stored 0, so callers test for greater than 0.
int CurrentFolioInt(TFolioMX& AManager, const QString& AFieldName)
{
    TFolioFX& folio = AManager.Folio();
    if (!folio.HasClient() || !folio.Client().Active() || folio.Client().IsEmpty())
        return 0;
    return folio.Client().FieldByName(AFieldName).toInt();
}

// Rolls the state's transaction back unless the work committed it; a state that
// was already in a transaction is the caller's to end.
class TAddressUnitOfWork {
public:
    TAddressUnitOfWork(TDbState* AState, const QString& AName) : FState(AState)
    {
        // Ownership is settled before StartTransaction, since afterwards the state would be in a
        // transaction either way. A null state is never owned, which makes Commit and the
        // destructor do nothing.
        FOwn = FState && !FState->InTransaction();
        if (FOwn)
            FState->StartTransaction(AName);
    }
    ~TAddressUnitOfWork()
    {
        if (FOwn && FState->InTransaction()) {
            // The destructor may run while another exception unwinds the stack, and one leaving it
            // would end the program, so a failed rollback is swallowed.
            try {
                FState->RollBack();
            } catch (...) {
            }
        }
    }
    // A copy would hold the same ownership flag, and two objects would then end one transaction.
    TAddressUnitOfWork(const TAddressUnitOfWork&) = delete;
    TAddressUnitOfWork& operator=(const TAddressUnitOfWork&) = delete;
    bool Own() const { return FOwn; }
    void Commit()
    {
        // Inside a caller's transaction this does nothing: the writes become final only when the
        // caller commits.
        if (FOwn)
            FState->Commit();
    }

private:
    TDbState* FState;
    bool FOwn = false;
};

} // namespace

void TFolioXX::WireAddressEvents()
{
    // Both handlers capture this controller, so it has to live as long as the manager can still
    // call them.
    FFolioMX->BeforeOpen = [this](TFolioMX* ASender) { DoBeforeOpen(ASender); };
    FFolioMX->OnUpdateAddressTypeSets = [this](TFolioMX* ASender) { DoUpdateAddressTypeSets(ASender); };
}

// Without a loaded reservation the answer is 0 and no lookup is made. A negative guest number is
// asked as 0, the number of the reservation's head.
int TFolioXX::SplitBillOf(int AGuestNumber) const
{
    const int reference = FFolioMX->LoadedReferenceNumber();
    return reference >= 1 ? TSplitBillFX::GetSplitBillNumber(reference, AGuestNumber < 0 ? 0 : AGuestNumber) : 0;
}

// ---- Opening --------------------------------------------------------------------------

void TFolioXX::DoBeforeOpen(TFolioMX* ASender)
{
    Q_UNUSED(ASender)
    TFolioMX& manager = *FFolioMX;
    TAddressML& address = *FAddressML;
    const TFolioType type = manager.FolioType();
    const int reference = manager.LoadedReferenceNumber();
    const int guest = manager.LoadedGuestNumber();
    // Both stay 0 until a folio is made. The guard below holds references, so it sees the values
    // as they stand on leaving.
    int mainFolio = 0;
    int guestFolio = 0;
    // The address panel follows no row while its list is rebuilt.
    address.SetAfterScrollEnabled(false);
    // Runs on every way out, the early return for a locked hotel and an exception included, so the
    // address panel cannot stay switched off.
    struct TFinally {
        TFolioXX* Self;
        int& Main;
        int& Guest;
        ~TFinally()
        {
            TFolioMX& m = *Self->FFolioMX;
            // The guest's folio goes before the main one. With main 501 and guest 502 the payment
            // destination is 502, with only main 501 it is 501, and with neither it is the folio
            // already loaded.
            const int made = Guest > 0 ? Guest : Main;
            m.PaymentDataFolio().FolioNumberDest = made > 0 ? made : m.FolioId();
            TFolioFX& folio = m.Folio();
            if (folio.HasClient() && folio.Client().Active())
                folio.Client().First();
            Self->FAddressML->SetAfterScrollEnabled(true);
        }
    } finally{this, mainFolio, guestFolio};

    // Sales and table folios skip this, so their address list is not prepared here.
    // CreateFolioForAddress sets it up later if a sale gets a customer.
    if (type == ftInvoice || IsRoomOrHall(type)) {
        TReservationAddressFX& list = address.Address();
        list.Setup4Folio(type, CurrentFolioInt(manager, Def::ReservationAddressNumber()), reference,
                         reference >= 1 ? guest : 0);
        list.Open4Folio();
    }
    TFolioReservation reservation;
    if (IsRoomOrHall(type) && reference >= 1) {
        reservation = TFolioReservationFX::Read(reference, guest < 0 ? 0 : guest);
        std::optional<TReservationHead> head = TReservationHeadService::Get()->Head(reference);
        // When the service knows no head, one is built from the reservation's own hotel customer.
        // The login's hotel number is used only if the login belongs to that same hotel customer;
        // otherwise it is 0.
        if (!head && reservation.HotelCustomerNumber > 0) {
            TLoginSMX* login = GetLoginSMX();
            const bool loginHotel = login->SignedIn()
                                    && login->HotelCustomerNumber() == reservation.HotelCustomerNumber;
            head = TReservationHead{reference, reservation.HotelCustomerNumber, loginHotel ? login->HotelNumber() : 0};
        }
        address.ReservationMain = head;
    }

    TLoginSMX* login = GetLoginSMX();
    // The hotel comes from the folio row first, but the reservation's hotel, where one was read,
    // replaces it.
    int folioHotel = CurrentFolioInt(manager, Def::HotelCustomerNumber());
    if (reservation.HotelCustomerNumber > 0)
        folioHotel = reservation.HotelCustomerNumber;
    const bool otherHotel = login->SignedIn() && folioHotel > 0 && folioHotel != login->HotelCustomerNumber();
    // No folio is made without a signed-in user, nor for another hotel's folio when bookkeeping is
    // kept per hotel. The leHotel entry also stops FinishAddressUpdate from saving.
    if (!login->SignedIn() || (THotelSetupTX::SettingBool(hsBookkeepingPerHotel, 0) && otherHotel)) {
        manager.LockEntrySet.Include(leHotel);
        return;
    }

    // The head of a reservation with several rooms bills for the group only. Guest 0 with ResCount
    // 3 runs just the main pass, guest 0 with ResCount 1 just the guest pass, and guest 2 runs
    // both.
    const bool mainOfGroup = IsRoomOrHall(type) && reference >= 1 && guest == 0 && reservation.ResCount > 1;
    TAddressTypeSet set;
    if (guest > 0 || mainOfGroup) {
        // The main pass writes for guest 0 whichever guest is loaded, because its folio belongs to
        // the reservation's head.
        if (GetNewAddressTypeSet(set, true, false))
            mainFolio = MakeFoliosOfSet(set, 0, 0);
    }
    if (!mainOfGroup) {
        if (GetNewAddressTypeSet(set, false, guest == 0)) {
            // The value -1 stands for no owner house number. ROWNER is text: " 12 " gives 12,
            // while anything that does not parse as a whole number leaves -1.
            int owner = -1;
            TCustomerFX& customer = address.AddressCustomer();
            if (customer.Active() && !customer.IsEmpty()) {
                bool number = false;
                const int room = customer.GetAsString(QStringLiteral("ROWNER")).trimmed().toInt(&number);
                owner = number ? room : -1;
            }
            guestFolio = MakeFoliosOfSet(set, guest, owner);
        }
    }
    manager.UpdateFoliosWithProjectFromReservation();
}

// Makes one folio for each address type in the set, in the fixed order agent, agency, company,
// guest. The result is that of the last CreateFolioForAddress call, so a set of agency and guest
// writes two folios and returns the guest's.
int TFolioXX::MakeFoliosOfSet(const TAddressTypeSet& ASet, int AGuestNumber, int AOwnerHouseNumber)
{
    TFolioMX& manager = *FFolioMX;
    std::vector<TAddressType> types;
    for (TAddressType t : {atAgent, atAgency, atCompany, atGuest})
        if (ASet.Contains(t))
            types.push_back(t);
    // The loop needs at least one entry. A set holding only atNone, as GetNewAddressTypeSet gives
    // for an empty sales or invoice window, also ends up here, since atNone is not among the four
    // types above.
    if (types.empty())
        types.push_back(atNone);
    int result = 0;
    for (TAddressType t : types) {
        int customer = 0;
        TAddressType addressType = t;
        // Only an untyped address takes the customer from the folio item. The typed ones go on
        // with customer 0 and so skip the check below.
        if (t == atNone) {
            customer = manager.FolioItem().CustomerNumber;
            // An invoice has to bill to somebody, so without a customer its address is written as
            // a guest's.
            if (manager.FolioType() == ftInvoice && customer < 1)
                addressType = atGuest;
        }
        if (customer >= 1) {
            int folio = manager.FolioId();
            int reference = manager.LoadedReferenceNumber();
            // A refusal skips this type only; the loop goes on with the next.
            if (!manager.PrepareUpdateAddress(folio, reference, AGuestNumber, customer, addressType,
                                              manager.FolioType(), 0, -1))
                continue;
        }
        result = CreateFolioForAddress(manager.LoadedReferenceNumber(), AGuestNumber, AOwnerHouseNumber, addressType,
                                       customer);
    }
    return result;
}

// Answers whether a folio still has to be made and fills the set with the address types it is for.
// AMainPart asks for the reservation's head, otherwise for the loaded guest.
bool TFolioXX::GetNewAddressTypeSet(TAddressTypeSet& AAddressTypeSet, bool AMainPart, bool ASingleRes)
{
    AAddressTypeSet = {};
    TFolioMX& manager = *FFolioMX;
    if (!IsRoomOrHall(manager.FolioType())) {
        TFolioFX& folio = manager.Folio();
        // Outside reservations one row is enough: a window that already shows a folio needs no
        // other.
        if (folio.HasClient() && folio.Client().Active() && !folio.Client().IsEmpty())
            return false;
        NewInstance = true;
        AAddressTypeSet.Include(atNone);
        return true;
    }
    const int guest = manager.LoadedGuestNumber();
    // The main part asked from a guest's folio uses the head's split bill: guest 3 with AMainPart
    // looks up 0, without it 3.
    const int split = SplitBillOf(AMainPart && guest > 0 ? 0 : guest);
    const bool result = FAddressML->GetNewSet(AAddressTypeSet, AMainPart, ASingleRes, manager.LoadedReferenceNumber(),
                                              guest, split);
    // With nothing named, the folio bills to the guest, the head's too: a company,
    // agency or agent pays only where the split bill or the hotel's default
    // reservation folios say so.
    if (result && AAddressTypeSet.IsEmpty())
        AAddressTypeSet.Include(atGuest);
    return result;
}

// ---- One address change -----------------------------------------------------------------

bool TFolioXX::PrepareAddressUpdate(int& AFolioId, int& AReference, TAddressType AAddressType, int ACustomerNumber,
                                    int AGuestNumber)
{
    // On true the address controls stay disabled until FinishAddressUpdate, so a caller that gets
    // true must call it. On false nothing was locked here and the caller just returns. The folio
    // and reference are passed by reference, and callers go on with the reference as it stands
    // afterwards.
    TFolioMX& manager = *FFolioMX;
    const TFolioType type = manager.FolioType();
    if (!manager.PrepareUpdateAddress(AFolioId, AReference, AGuestNumber, ACustomerNumber, AAddressType, type, 0, -1))
        return false;
    // Pending changes are saved before the address is touched. A sale without a customer and a
    // table folio have no address to change and skip this.
    if (!(type == ftSales && ACustomerNumber < 1) && type != ftTable)
        SaveData(false);
    // Only a plain no refuses; any other answer lets the change go on.
    if (CanUpdateAddress(ACustomerNumber, true) == ynNo) {
        manager.StatusMethodName = ClassName() + QStringLiteral(".PrepareAddressUpdate");
        manager.SetStatusCode(rcfAddressAccessReplace);
        return false;
    }
    // The flag keeps a repeated prepare from disabling the controls twice, so the one enable in
    // FinishAddressUpdate is enough.
    if (!FAddressUpdateLocked) {
        FAddressML->DisableAllControls();
        FAddressUpdateLocked = true;
    }
    return true;
}

// Writes the address and its folio, then brings the screen in line with the result. Returns the
// folio number, or 0 when refused or failed. An exception leaves this method's write step only
// inside a caller's transaction; otherwise it is logged and turned into 0.
int TFolioXX::CreateFolioForAddress(int AReference, int AGuestNumber, int AOwnerHouseNumber, TAddressType AAddressType,
                                    int ACustomerNumber)
{
    TFolioMX& manager = *FFolioMX;
    TReservationAddressFX& list = FAddressML->Address();
    TFolioType type = manager.FolioType();
    if (type == ftSales && ACustomerNumber >= 1) {
        // A sale billed to a customer becomes that customer's invoice.
        type = ftInvoice;
        list.Setup4Folio(ftInvoice, 0, 0, 0);
    }
    TFolioFX& folio = manager.Folio();
    const bool folioOpen = folio.HasClient() && folio.Client().Active();
    std::vector<std::pair<TBasicClient*, TRowSet::TSnapshot>> kept;
    // Taken before any write, because WriteFolioForAddress edits the shown row itself and a
    // rollback of the database does not undo that.
    if (folioOpen)
        kept.emplace_back(&folio.Client(), folio.Client().Snapshot());

    // Inside a caller's unit of work a failure goes on to the caller, who rolls
    // back what was written.
    const bool callerWork = State() && State()->InTransaction();
    int result = 0;
    try {
        // Declared inside the try, so on an exception its destructor has already rolled back an
        // own transaction when the handler below runs.
        TAddressUnitOfWork work(State(), ClassName() + QStringLiteral(".CreateFolioForAddress"));
        result = WriteFolioForAddress(type, AReference, AGuestNumber, AOwnerHouseNumber, AAddressType, ACustomerNumber);
        // A refused address wrote nothing; whatever else was written goes back.
        if (result > 0)
            work.Commit();
    } catch (const std::exception& e) {
        ErrorMessage = QString::fromUtf8(e.what());
        Log().Add(letError, ClassName() + QStringLiteral(".CreateFolioForAddress"), ErrorMessage);
        // WriteFolioForAddress may have set one of these two codes already, with the method name;
        // those stay. Any other code gives way to the general one.
        if (manager.StatusCode() != rcfCreateFolio && manager.StatusCode() != rcfCreateInvoice) {
            manager.StatusMethodName = ClassName() + QStringLiteral(".CreateFolioForAddress");
            manager.SetStatusCode(rcfCreateFolio);
        }
        // The shown rows are put back here, but the database writes are the caller's to undo, so
        // the exception has to reach it.
        if (callerWork) {
            for (auto& [client, snapshot] : kept)
                client->Restore(snapshot);
            throw;
        }
        result = 0;
    }
    if (result <= 0) {
        // Nothing of it was kept, so nothing of it may show.
        for (auto& [client, snapshot] : kept)
            client->Restore(snapshot);
        // Pending address data goes and the list is closed before the refresh, so that no row of
        // the undone attempt is left in it.
        FAddressML->DiscardData();
        if (list.HasClient())
            list.Client().Close();
        FAddressML->RefreshData();
        return 0;
    }
    // The type changes only after a successful write: WriteFolioForAddress still has to see
    // ftSales to recognise the sale, and a failed attempt must leave the window a sale.
    if (type == ftInvoice && manager.FolioType() == ftSales)
        manager.SetFolioType(ftInvoice);

    // With no folio open yet, the window opens on the new number. The row kept from a sale's
    // insert is handed over once and taken out of the member at the same time.
    if (!folio.Client().Active()) {
        folio.Properties().SetFolioNumber(result);
        if (!FMadeFolioRow.isEmpty())
            folio.SetKnownRow(std::exchange(FMadeFolioRow, {}));
        folio.Client().Open();
    }
    // Cleared also when the folio was already open, so the row cannot be taken for that of a later
    // folio.
    FMadeFolioRow.clear();
    // The list shows the folio that now bills to the address, its type sets count
    // it, and it stays on the folio's own address.
    FAddressML->SetAfterScrollEnabled(false);
    // Read after the folio was opened or repointed, so this is the address it bills to now.
    const int own = CurrentFolioInt(manager, Def::ReservationAddressNumber());
    if (type == ftInvoice && own > 0)
        list.Setup4Folio(ftInvoice, own, 0, 0);
    if (list.Prepared4Folio())
        list.Open4Folio();
    if (list.HasClient() && list.Client().Active()) {
        list.UpdateAddressTypeSet(list.Client(), manager.LoadedGuestNumber());
        if (own > 0)
            list.FindById(own);
    }
    FAddressML->SetAfterScrollEnabled(true);
    return result;
}

// The writes of CreateFolioForAddress, in the caller's transaction; 0 when the
// address was refused (with the code set).
int TFolioXX::WriteFolioForAddress(TFolioType AFolioType, int AReference, int AGuestNumber, int AOwnerHouseNumber,
                                   TAddressType AAddressType, int ACustomerNumber)
{
    // There are three ways to a folio number here: the shown row is pointed at the new address,
    // CreateFolioRecord makes a row for the address, or a row without an address is inserted. All
    // of them rely on CreateFolioForAddress to commit.
    TFolioMX& manager = *FFolioMX;
    TFolioFX& folio = manager.Folio();
    // Asked of the manager, not of AFolioType: a sale billed to a customer arrives with AFolioType
    // already set to ftInvoice.
    const bool sale = manager.FolioType() == ftSales;
    const bool addressed = !(sale && ACustomerNumber < 1) && AFolioType != ftTable;
    int addressNumber = 0;
    if (addressed) {
        manager.ClearDeviceCache();
        addressNumber = FAddressML->AddUpdate(AFolioType == ftInvoice, AReference, AGuestNumber, ACustomerNumber,
                                              AAddressType, QString(), AOwnerHouseNumber);
        // A refusal comes back as a number below 1, not as an exception. Returning 0 keeps the
        // caller from committing.
        if (addressNumber < 1) {
            manager.StatusMethodName = ClassName() + QStringLiteral(".CreateFolioForAddress");
            manager.SetStatusCode(AFolioType == ftInvoice ? rcfCreateInvoice : rcfCreateFolio);
            return 0;
        }
    }
    // A folio already on the screen that bills to the customer keeps its row and
    // is pointed at the address.
    const int current = manager.FolioId();
    // The customer search and card pass atNone. If sale 840 is billed to customer 55, row 840 gets
    // the new address number and 840 is returned; no second folio arises. A typed address always
    // gets a folio of its own.
    const bool ownRow = ACustomerNumber >= 1 && AAddressType == atNone && current > 0
                        && (sale || manager.FolioType() == ftInvoice);
    if (ownRow) {
        TBasicClient& row = folio.Client();
        // The row is edited only if the address number differs, so an unchanged folio gets no
        // pending change from here.
        if (row.FieldByName(Def::ReservationAddressNumber()).toInt() != addressNumber) {
            row.Edit();
            row.SetFieldByName(Def::ReservationAddressNumber(), addressNumber);
            row.Post();
        }
        // A folio another till holds keeps its pending change: then the address
        // must not stay either.
        if (!manager.ApplyData())
            throw EOrvantaException(ClassName(), QStringLiteral("CreateFolioForAddress"),
                                    QStringLiteral("Folio %1 is read only").arg(current));
        return current;
    }
    if (addressed)
        return manager.CreateFolioRecord(addressNumber, AGuestNumber, ACustomerNumber);

    // A sales or table folio bills to nobody: its row has no address.
    int result = 0;
    try {
        TFolioFX insert(State());
        insert.Insert();
        TFoliosAccess& row = insert.Properties();
        // A negative reference or guest number means not given, and the column is left out of the
        // insert.
        if (AReference >= 0)
            row.SetReferenceNumber(AReference);
        if (AGuestNumber >= 0)
            row.SetGuestNumber(AGuestNumber);
        row.SetOpenFolio(true);
        TLoginSMX* login = GetLoginSMX();
        row.SetHotelCustomerNumber(login->SignedIn() ? login->HotelCustomerNumber() : 0);
        row.SetBillTypeNumber(manager.BillTypeFor(manager.FolioType(), 0));
        // Has to come before the statement runs, as it asks the insert to bring back the row that
        // InsertedRow reads below.
        insert.ReturnNewRow();
        insert.ExecSQL(false, false);
        qint64 identity = 0;
        // Without an identity the result stays 0, and CreateFolioForAddress then treats the insert
        // as not made and does not commit it.
        if (insert.GetIdentity(identity))
            result = int(identity);
        manager.FolioMade(result);
        if (sale)
            FMadeFolioRow = insert.InsertedRow();
        // The window's use of the new sale goes into the insert's unit: nothing
        // in between asks anything of the user.
        if (sale && result > 0) {
            manager.AddRecentOfOpen(State(), result);
            manager.LeaseMadeIn(State(), result);
        }
    } catch (...) {
        // The code is set before the exception goes on, so the handler in CreateFolioForAddress
        // finds rcfCreateFolio and keeps it.
        manager.StatusMethodName = ClassName() + QStringLiteral(".CreateFolioForAddress");
        manager.SetStatusCode(rcfCreateFolio);
        throw;
    }
    if (folio.HasClient() && folio.Client().Active())
        folio.Client().Refresh();
    return result;
}

// Closes what PrepareAddressUpdate began. It has to be called with a folio number of 0 too, since
// the guard below also reloads the data and frees the controls after a failure.
void TFolioXX::FinishAddressUpdate(int AFolioId, bool AContinueTran)
{
    TFolioMX& manager = *FFolioMX;
    struct TFinally {
        TFolioXX* Self;
        ~TFinally()
        {
            // A failed reload is logged and held here: it must not leave a destructor, and the
            // controls still have to be enabled after it.
            try {
                Self->ReloadData();
            } catch (const std::exception& e) {
                Log().Add(letError, Self->ClassName() + QStringLiteral(".FinishAddressUpdate"),
                          QString::fromUtf8(e.what()));
            }
            if (Self->FAddressUpdateLocked) {
                Self->FAddressUpdateLocked = false;
                Self->FAddressML->EnableAllControls();
            }
        }
    } finally{this};
    if (AFolioId == 0) {
        manager.StatusMethodName = ClassName() + QStringLiteral(".FinishAddressUpdate");
        manager.SetStatusCode(rcfFunctionSupport);
        return;
    }
    // Saves only if something is pending, and never for a hotel locked in DoBeforeOpen. The save
    // runs before the guard reloads, so the reload reads the saved state.
    if (!manager.LockEntrySet.Contains(leHotel)
        && (manager.StatusCode() == rcfReservationSaveRequired || GetModified()))
        SaveData(AContinueTran);
}

TYesNo TFolioXX::CanUpdateAddress(int ACustomerNumber, bool ARqReplace)
{
    TFolioFX& folio = FFolioMX->Folio();
    // Without folio rows there is nothing that could forbid the change.
    if (!folio.HasClient())
        return ynYes;
    // The address manager walks the folio rows; the window stays on its folio.
    const int current = FFolioMX->FolioId();
    const TYesNo result = FAddressML->CanUpdateAddress(folio.Client(), ACustomerNumber, ARqReplace);
    if (current > 0)
        folio.Find(current);
    return result;
}

// ---- The customer search and the customer card ----------------------------------------------

bool TFolioXX::LinesBilled()
{
    return FolioLinesBilled(*FFolioMX);
}

void TFolioXX::CustomerSearch()
{
    TFolioMX& manager = *FFolioMX;
    TPaymentData& entry = manager.PaymentDataFolio();
    // Only the search's own answer counts: a customer left from an earlier search
    // must not replace the address of a billed folio.
    entry.CustomerNumber = 0;
    // A billed folio never opens the search, so the customer number stays 0 and the block below
    // reports the reason: replacing is refused for a billed folio, otherwise no customer was
    // chosen.
    const bool billed = FolioLinesBilled(manager);
    if (!billed && OnCustomerSearch)
        OnCustomerSearch(this);
    const int customer = entry.CustomerNumber;
    if (customer < 1) {
        manager.StatusMethodName = ClassName() + QStringLiteral(".CustomerSearch");
        manager.SetStatusCode(billed ? rcfAddressAccessReplace : rcfCustomerExists);
        return;
    }
    int folio = manager.FolioId();
    int reference = manager.LoadedReferenceNumber();
    const int guest = manager.LoadedGuestNumber();
    if (!PrepareAddressUpdate(folio, reference, atNone, customer, guest))
        return;
    // The owner house number is -1, as a customer picked by hand brings none. The result goes to
    // FinishAddressUpdate even when it is 0, because the controls are locked by now.
    folio = CreateFolioForAddress(reference, guest, -1, atNone, customer);
    FinishAddressUpdate(folio, false);
}

void TFolioXX::CustomerEdit()
{
    TFolioMX& manager = *FFolioMX;
    const int customer = manager.PaymentDataFolio().CustomerNumber;
    // Set ahead of the checks so that either refusal carries it; it is cleared once both have
    // passed.
    manager.StatusMethodName = ClassName() + QStringLiteral(".CustomerEdit");
    if (customer < 1 || !TCustomerFX::Exists(customer)) {
        manager.SetStatusCode(rcfCustomerExists);
        return;
    }
    TLoginSMX* login = GetLoginSMX();
    // Starts at no access, so a user who is not signed in is refused. For the others the right
    // depends on the type of the customer, not on the card alone.
    TAccessLevel access = alNoAccess;
    if (login->SignedIn()) {
        TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
        rights.LoadAccessForUser(login->UserIDNumber());
        access = rights.CheckAccessCustomerForm(TCustomerFX::GetCustomerTypeNumber(customer));
    }
    if (access == alNoAccess) {
        manager.SetStatusCode(rcfAccess);
        return;
    }
    manager.StatusMethodName.clear();
    if (OnCustomerEdit)
        OnCustomerEdit(this);
}

void TFolioXX::DoCustomerCloseUpdateAddress(QObject* ASender, quint8 AModalResultCustomerForm)
{
    Q_UNUSED(ASender)
    TFolioMX& manager = *FFolioMX;
    // Read before the guard is made, since only a running customer edit may be ended by it;
    // another action stays as it is.
    const bool editing = manager.FolioActionOngoing() == faCustomerEdit;
    // The card is closed whatever it answered: the action it ran ends with it.
    struct TFinally {
        TFolioMX& Manager;
        bool Editing;
        ~TFinally()
        {
            if (Editing)
                Manager.SetFolioActionOngoing(faNone);
        }
    } finally{manager, editing};
    if (AModalResultCustomerForm != kModalResultYes)
        return;
    // During a customer edit the guest is taken from the folio row itself, otherwise from the
    // loaded folio.
    const int guest = editing ? CurrentFolioInt(manager, Def::GuestNumber()) : manager.LoadedGuestNumber();
    TReservationAddressFX& list = FAddressML->Address();
    // The customer is the one the address list stands on; a closed or empty list gives 0, which
    // PrepareAddressUpdate then has to judge.
    const int customer = list.HasClient() && list.Client().Active() && !list.Client().IsEmpty()
                             ? list.Client().FieldByName(QStringLiteral("LINK")).toInt()
                             : 0;
    int folio = manager.FolioId();
    int reference = manager.LoadedReferenceNumber();
    if (!PrepareAddressUpdate(folio, reference, atNone, customer, guest))
        return;
    folio = CreateFolioForAddress(reference, guest, -1, atNone, customer);
    FinishAddressUpdate(folio, false);
}

// Asks for the head's and the guest's sets again, each with its own split bill, as at opening.
// Both answers are dropped and no folio is made; folios without a reservation have no such sets
// and return at once.
void TFolioXX::DoUpdateAddressTypeSets(TFolioMX* ASender)
{
    Q_UNUSED(ASender)
    TFolioMX& manager = *FFolioMX;
    if (!IsRoomOrHall(manager.FolioType()))
        return;
    const int reference = manager.LoadedReferenceNumber();
    const int guest = manager.LoadedGuestNumber();
    TAddressTypeSet set;
    FAddressML->GetNewSet(set, true, false, reference, guest, SplitBillOf(0));
    FAddressML->GetNewSet(set, false, false, reference, guest, SplitBillOf(guest));
}

} // namespace vendrix
