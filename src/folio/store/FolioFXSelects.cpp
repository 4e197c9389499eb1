// The folio kinds, the searches over the loaded folios, check-out and the small
// folio look-ups of TFolioFX.

#include "core/Dialog.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DeleteProcedure.h"
#include "data/sets/StoredProc.h"
#include "folio/store/FolioFX.h"
#include "schema/defs/FoliosDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>
#include <mutex>
#include <optional>

namespace vendrix {

namespace {

using Def = TFoliosDef;

// Whether Folios has the column FkFolio on the server: asked once per process.
std::mutex serverColumnLock;
// Empty until a probe has finished, then fixed for the life of the process. The answer is not kept
// per TDbState, so one result serves each caller. Read and write it only under serverColumnLock.
std::optional<bool> folioHasFkFolio;

bool FoliosHaveFkFolio(TDbState* AState)
{
    {
        const std::lock_guard<std::mutex> guard(serverColumnLock);
        if (folioHasFkFolio)
            return *folioHasFkFolio;
    }
    // The probe runs outside the lock, so no thread waits on another's query. Two first callers
    // may therefore both ask the server; each stores what it found.
    TBaseFoliosFX probe(AState, QStringLiteral("TFolioFX"));
    probe.SelectFieldExist(QStringLiteral("Folios"), Def::FkFolio());
    probe.Open();
    const bool exists = !probe.IsEmpty();
    const std::lock_guard<std::mutex> guard(serverColumnLock);
    folioHasFkFolio = exists;
    return exists;
}

// Returns 0 for a closed set, an empty set or a field the query did not select, so callers can ask
// for columns that exist in some of the selects only. A 0 does not tell which case it was.
int IntOf(const TDataSet& ARows, const QString& AField)
{
    return ARows.Active() && !ARows.IsEmpty() && ARows.FieldExists(AField) ? ARows.FieldByName(AField).toInt() : 0;
}

// Gives the first column of the first row, or an invalid QVariant when no row came back. Callers
// end in toInt(), which turns both that and a NULL into 0.
QVariant ScalarOf(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

// The folio kinds whose bills need approval, read on first use; an empty answer
// is read again.
std::mutex approvalLock;
TFolioTypeSet approvalTypes;

} // namespace

// The split list holds a state of its own, so it has to follow when the main query changes
// connection.
void TFolioFX::SetState(TDbState* AValue)
{
    TBaseFoliosFX::SetState(AValue);
    if (!FSplitOwner && FSplit)
        FSplit->SetState(AValue);
}

// Assembles one SELECT from parts that depend on the folio kind. Each computed column is added
// twice, to the SQL text and to the table definition, and the two must stay in step. The result
// tells whether the server knows FkFolio, that is, whether split folios can be shown.
bool TFolioFX::SelectForFolioType(TFolioType AFoliotype, bool AIsTablebookingEnabled)
{
    const bool hasFkFolio = FoliosHaveFkFolio(State());
    TTableDef& def = *TableDef();
    SetSelectMode(SelectMode().Include(smAuto));
    const bool table = AFoliotype == ftTable;
    const bool addressed = AFoliotype == ftInvoice || AFoliotype == ftRoom || AFoliotype == ftHall;
    const bool reservation = AFoliotype == ftRoom || AFoliotype == ftHall;
    QString columns = QStringLiteral("/*TFolioFX.SelectForFolioType*/SELECT F.*");
    if (hasFkFolio) {
        // Counts the folios that name this one in FkFolio: 3 for a main folio split three times, 0
        // for one without split folios. FollowMainRow does nothing unless this column is present.
        columns += QStringLiteral(", (SELECT COUNT(*) FROM Folios S WHERE S.FkFolio = F.FolioNumber) AS SplitCount");
        def.Add(QStringLiteral("SplitCount"), ftInteger, 0, false, false, false, 0, 0);
    }
    QString joins;
    if (table) {
        // With table booking the table is the hall of the booking line (of the
        // link's table when the link names a chair), else the link's table.
        columns += QStringLiteral(
            ", FRTCX.RestaurantReservationNumber,"
            " CASE WHEN :TableBooking = 1 THEN (CASE WHEN COALESCE(FRTCX.ChairNumber, 0) = 0 THEN H.Number"
            " ELSE H1.Number END) ELSE FRTCX.TableNumber END AS TableNumber,"
            " CASE WHEN :TableBooking = 1 THEN (CASE WHEN COALESCE(FRTCX.ChairNumber, 0) = 0 THEN HT.Type"
            " ELSE HT1.Type END) END AS TableType,"
            " CASE WHEN :TableBooking = 1 THEN (CASE WHEN COALESCE(FRTCX.ChairNumber, 0) = 0 THEN HT.ResourceType"
            " ELSE HT1.ResourceType END) END AS TableResourceType,"
            " FRTCX.ChairNumber, COALESCE(HL.ReferenceNumber, 0) AS RestReferenceNumber,"
            " COALESCE(HL.GuestNo, 0) AS RestGuestNumber,"
            " (SELECT MIN(RA.LastName) FROM ReservationAddressXTab X"
            " INNER JOIN ReservationAddress RA ON RA.AddressNumber = X.ADDRESSNUMBER"
            " WHERE X.REFERENCENUMBER = HL.ReferenceNumber AND X.GUESTNUMBER = 0 AND X.AddressTypeNumber = 1) AS "
            "TableName");
        // Left joins keep a folio that has no table link, with NULL in these columns. A folio with
        // two link rows comes back as two rows, one for each link.
        joins = QStringLiteral(
            " LEFT JOIN FolioRestResTableChairsXTab FRTCX ON FRTCX.FolioNumber = F.FolioNumber"
            " LEFT JOIN ReservationConferenceLine HL ON HL.TableBooking = 1"
            " AND HL.ReservationConfLineNumber = FRTCX.RestaurantReservationNumber"
            " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = HL.ConferenceRoomNumber"
            " LEFT JOIN ConferenceRoomTypes HT ON HT.ConferenceRoomTypeNumber = H.ConferenceRoomTypeNumber"
            " LEFT JOIN ConferenceRooms H1 ON H1.ConferenceRoomNumber = FRTCX.TableNumber"
            " LEFT JOIN ConferenceRoomTypes HT1 ON HT1.ConferenceRoomTypeNumber = H1.ConferenceRoomTypeNumber");
        for (const char* name : {"RestaurantReservationNumber", "TableNumber", "TableResourceType", "ChairNumber",
                                 "RestReferenceNumber", "RestGuestNumber"})
            def.Add(QLatin1String(name), ftInteger, 0, false, false, false, 0, 0);
        for (const char* name : {"TableType", "TableName"})
            def.Add(QLatin1String(name), ftString, 50, false, false, false, 0, 0);
        // The parameter drives each CASE above. With 0, TableNumber comes straight from the link,
        // while TableType and TableResourceType are NULL, because their outer CASE has no ELSE.
        Params().Set(QStringLiteral("TableBooking"), AIsTablebookingEnabled ? 1 : 0);
    }
    if (addressed) {
        columns += QStringLiteral(", RA.AddressType");
        joins += QStringLiteral(" LEFT JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber");
        def.Add(QStringLiteral("AddressType"), ftInteger, 0, false, false, false, 0, 0);
    }
    QString order;
    if (reservation) {
        joins += QStringLiteral(" LEFT JOIN Reservations R ON R.ReferenceNumber = F.ReferenceNumber"
                                " AND R.GuestNumber = F.GuestNumber");
        order = QStringLiteral("ORDER BY F.GuestNumber DESC, RA.AddressType");
        // A guest's folios load with the reservation head's.
        const int at = def.Exist(Def::GuestNumber());
        if (at >= 0) {
            TAttribute& guest = def.Items(at);
            const int number = guest.HasValue() ? guest.FieldValue.toInt() : 0;
            // Guest 3 becomes the value list 0 and 3, and the single value is cleared so that it
            // does not narrow the list back to guest 3. Without a guest, or with guest 0, there is
            // nothing to widen, and a list left by an earlier call is dropped.
            if (guest.HasValue() && number >= 1) {
                def.Add(Def::GuestNumber(), TValueList{{QStringLiteral("0"), 0}, {QString::number(number), number}});
                guest.FieldValue = QVariant();
            } else {
                guest.FieldValues.reset();
            }
        }
    } else if (AFoliotype == ftInvoice) {
        order = QStringLiteral("ORDER BY F.FolioNumber, RA.AddressNumber");
    }
    // The joined tables share column names with Folios, such as ReferenceNumber and GuestNumber,
    // so the attributes need the alias. This has to come after the Add calls above.
    def.PrefixAllAttr(QStringLiteral("F"));
    // These columns are computed or come from a joined table, so "F.SplitCount" would name nothing
    // in Folios. A new computed column must be listed here as well as added above. Names the
    // current folio kind did not add are skipped.
    for (const char* computed :
         {"SplitCount", "RestaurantReservationNumber", "TableNumber", "TableResourceType", "ChairNumber",
          "RestReferenceNumber", "RestGuestNumber", "TableType", "TableName", "AddressType"})
        if (const int at = def.Exist(QLatin1String(computed)); at >= 0)
            def.Items(at).FieldNamePrefix = QString();
    // The table hint stands directly behind "Folios F", ahead of the joins, so that it applies to
    // Folios.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForFolioType"),
                    columns + QStringLiteral(" FROM Folios F") + GetTableHintSQL() + joins);
    if (!order.isEmpty())
        SetOrderBySQL(order);
    // One probe stands for both columns: where FkFolio is missing, FkProjectCode is taken out of
    // the definition too.
    if (!hasFkFolio)
        DeleteAttributes(Def::FkFolio() + QLatin1Char(';') + Def::FkProjectCode());
    // Attached once, even when the select is built again; a second observer would run
    // FollowMainRow twice for each scroll. This link is what keeps the split list on the folios of
    // the current main row.
    if (hasFkFolio && !FScrollObserver)
        FScrollObserver = Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
                if (AMsg == reAfterScroll)
                    FollowMainRow();
            }));
    return hasFkFolio;
}

// No folio can name a row that was just inserted, so its split count is the constant 0 and needs
// no subquery.
void TFolioFX::ReturnNewRow()
{
    // Typed as the engine types the count the read gives.
    ReturnInsertedRow(QStringLiteral("CAST(0 AS BIGINT) AS SplitCount"));
}

// Lets the server work out the folio kind. A table link wins over the rest: a folio with
// reservation 120 and a link gives 5, without the link 3. No reservation but an address gives 2,
// neither gives 1. FolioType() casts these numbers straight to TFolioType, so they must match that
// enum.
void TFolioFX::SelectFolioWithType()
{
    // DISTINCT brings the links down to one row per folio; without it a folio linked to several
    // chairs would come back several times.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectFolioWithType"),
        QStringLiteral("SELECT F.*, CASE WHEN FRX.FolioNumber IS NOT NULL THEN 5"
                       " WHEN COALESCE(F.ReferenceNumber, 0) = 0 AND COALESCE(F.ReservationAddressNumber, 0) = 0"
                       " THEN 1 WHEN COALESCE(F.ReferenceNumber, 0) = 0 THEN 2 ELSE 3 END AS FolioType"
                       " FROM Folios F")
            + GetTableHintSQL()
            + QStringLiteral(" LEFT JOIN (SELECT DISTINCT FolioNumber FROM FolioRestResTableChairsXTab) FRX"
                             " ON FRX.FolioNumber = F.FolioNumber"));
    TableDef()->Add(QStringLiteral("FolioType"), ftInteger, 0, false, false, false, 0, 0);
    TableDef()->PrefixAllAttr(QStringLiteral("F"));
    TableDef()->Items(TableDef()->Exist(QStringLiteral("FolioType"))).FieldNamePrefix = QString();
}

// The client's rows take precedence while it is open, since edits are posted there. Otherwise the
// query itself is returned, which may be closed, so callers test Active() first.
TDataSet& TFolioFX::Loaded()
{
    if (HasClient() && Client().Active())
        return Client();
    return *this;
}

bool TFolioFX::HasFolioRow()
{
    const TDataSet& rows = Loaded();
    return rows.Active() && !rows.IsEmpty();
}

// The current row of an open, non-empty split list wins over the main row. IsOpen() uses the same
// precedence, so both speak of the same folio, and SetStatus() compares against this number to
// choose the row it writes.
int TFolioFX::FolioId()
{
    if (FSplit && FSplit->HasClient() && FSplit->Client().Active() && !FSplit->Client().IsEmpty())
        return FSplit->Client().FieldByName(Def::FolioNumber()).toInt();
    return IntOf(Loaded(), Def::FolioNumber());
}

// Uses the server's FolioType column when the query has one, else derives the kind from the
// numbers. Reservation 120 without a table booking gives ftRoom; reservation 0 with address 15
// gives ftInvoice; table booking 7 gives ftTable whatever the other two hold; the remainder is
// ftSales.
TFolioType TFolioFX::FolioType() const
{
    const TDataSet& rows = ActiveDataset();
    if (!rows.Active() || rows.IsEmpty())
        return ftNotDefined;
    if (rows.FieldExists(QStringLiteral("FolioType")))
        return TFolioType(rows.FieldByName(QStringLiteral("FolioType")).toInt());
    const int reference = IntOf(rows, Def::ReferenceNumber());
    const int restaurant = IntOf(rows, QStringLiteral("RestaurantReservationNumber"));
    if (reference >= 1 && restaurant < 1)
        return ftRoom;
    if (reference == 0 && IntOf(rows, Def::ReservationAddressNumber()) >= 1 && restaurant < 1)
        return ftInvoice;
    return restaurant >= 1 ? ftTable : ftSales;
}

// Folds the kinds down to those used for a bill. ftMain passes the first test and ends as ftRoom,
// as ftHall does; whatever follows ftMain in the enum counts as ftSales.
TFolioType TFolioFX::FolioType4Bill(TFolioType AType)
{
    if (AType == ftNotDefined || AType > ftMain)
        return ftSales;
    if (AType == ftHall || AType == ftMain)
        return ftRoom;
    return AType;
}

TFolioType TFolioFX::FolioType4Bill() const
{
    return FolioType4Bill(FolioType());
}

bool TFolioFX::IsOpen()
{
    if (FSplit && FSplit->HasClient() && FSplit->Client().Active() && !FSplit->Client().IsEmpty())
        return FSplit->Client().FieldByName(Def::OpenFolio()).toBool();
    const TDataSet& rows = Loaded();
    return rows.Active() && !rows.IsEmpty() && rows.FieldByName(Def::OpenFolio()).toBool();
}

int TFolioFX::TableNumber() const
{
    return IntOf(ActiveDataset(), QStringLiteral("TableNumber"));
}

int TFolioFX::ChairNumber() const
{
    return IntOf(ActiveDataset(), QStringLiteral("ChairNumber"));
}

int TFolioFX::RestReferenceNumber() const
{
    return IntOf(ActiveDataset(), QStringLiteral("RestReferenceNumber"));
}

int TFolioFX::RestReservationNumber() const
{
    return IntOf(ActiveDataset(), QStringLiteral("RestaurantReservationNumber"));
}

// A hit leaves the list standing on the folio found, so this moves the cursor as well as
// answering. The split list is searched only when the main rows do not hold the number.
bool TFolioFX::Lookup(int AFolioNumber)
{
    TDataSet& rows = Loaded();
    if (rows.Active() && rows.Locate(Def::FolioNumber(), {AFolioNumber}))
        return true;
    return FSplit && FSplit->Lookup(AFolioNumber);
}

// A number below 1 asks for any open folio. With folio 10 closed and 11 open, 0 gives 11, 11 gives
// 11 and 10 gives 0. A 0 means no match, or that nothing is loaded.
int TFolioFX::LookupFolioOpen(int AFolioNumber)
{
    TDataSet& rows = Loaded();
    if (!rows.Active())
        return 0;
    if (AFolioNumber < 1)
        return rows.Locate(Def::OpenFolio(), {true}) ? rows.FieldByName(Def::FolioNumber()).toInt() : 0;
    return rows.Locate(Def::FolioNumber(), {AFolioNumber}) && rows.FieldByName(Def::OpenFolio()).toBool() ? AFolioNumber
                                                                                                          : 0;
}

bool TFolioFX::Find(int AFolioNumber)
{
    TDataSet& rows = Loaded();
    if (rows.Active() && rows.Locate(Def::FolioNumber(), {AFolioNumber}))
        return true;
    return FSplit && FSplit->HasClient() && FSplit->Client().Active()
           && FSplit->Client().Locate(Def::FolioNumber(), {AFolioNumber});
}

// Guest 0 is a real value, the head of the reservation, so only a negative guest leaves the guest
// out of the search. The AddressType column exists for invoice, room and hall selects; for other
// kinds the answer is false.
bool TFolioFX::Find(TAddressType AAddressType, int AGuestNumber)
{
    TDataSet& rows = Loaded();
    if (!rows.Active() || !rows.FieldExists(QStringLiteral("AddressType")))
        return false;
    if (AGuestNumber >= 0)
        return rows.Locate(QStringLiteral("AddressType;GuestNumber"), {int(AAddressType), AGuestNumber});
    return rows.Locate(QStringLiteral("AddressType"), {int(AAddressType)});
}

bool TFolioFX::FindIntInField(const QString& AFieldName, int AValue)
{
    TDataSet& rows = Loaded();
    return rows.Active() && rows.FieldExists(AFieldName) && rows.Locate(AFieldName, {AValue});
}

// Only a split list can answer true, as the main query has no owner. The list also holds the main
// folio's own row, so a number counts as split when it differs from the owner's current folio.
bool TFolioFX::IsSplitFolio(int AFolioNumber) const
{
    return FSplitOwner && AFolioNumber != IntOf(FSplitOwner->ActiveDataset(), Def::FolioNumber());
}

bool TFolioFX::Checkout(bool ASkipClose)
{
    if (!ASkipClose && HasClient() && Client().Active() && !Client().IsEmpty())
        return CheckoutWalk();
    // Reached when there is no walk to make. Skipping, a split list and a set without rows count
    // as success; a main query that has rows but no open client with rows answers false.
    return ASkipClose || FSplitOwner || ActiveDataset().IsEmpty() || !ActiveDataset().Active();
}

// Closes the loaded folios in a circle from the current row. On a main list of rows 0 to 3 started
// at row 2, the order is 2, 3, 0, 1. The first refusal ends the walk with false, and the folios
// closed up to then stay closed.
bool TFolioFX::CheckoutWalk()
{
    TBasicClient& rows = Client();
    // Rows count from 0. A walk begun on the first row covers the list in one pass and needs no
    // wrap. Read this before the Next() below, which changes RecNo.
    const bool fromFirst = rows.RecNo() <= 0;
    // On the split list the main folio's row closes with its main folio.
    if (FSplitOwner && IntOf(rows, Def::FkFolio()) == 0)
        rows.Next();
    // A split list holding nothing but the main folio's row is now at its end with fromFirst set;
    // it stays there, and the loop leaves with true.
    if (rows.Eof() && !fromFirst)
        rows.First();
    const int start = rows.FieldByName(Def::FolioNumber()).toInt();
    const int firstRow = FSplitOwner ? 1 : 0;
    bool wrapped = false;
    bool result = true;
    while (true) {
        // The split folios go before their main folio. The split list follows the main row, so at
        // this point it holds the folios of the row about to be closed. An empty list counts as
        // checked out.
        if (!FSplitOwner && FSplit && FSplit->HasClient() && FSplit->Client().Active() && !FSplit->Checkout(false)) {
            result = false;
            break;
        }
        if (rows.Eof())
            break;
        if (OnBeforeCheckout)
            OnBeforeCheckout(this);
        // Read after the event, so that the handler can still decide whether this row may close.
        // Both run for folios that are closed already, too.
        if (!FolioCheckoutReady) {
            result = false;
            break;
        }
        if (rows.FieldByName(Def::OpenFolio()).toBool()) {
            rows.Edit();
            rows.SetFieldByName(Def::OpenFolio(), false);
            rows.Post();
            if (!FSplitOwner && FSplit && FSplit->HasClient() && FSplit->Client().Active()
                && !FSplit->Client().IsEmpty()) {
                // The split list carries its own copy of the main folio in its first row, which
                // the split walk passes over. It is marked closed here so that both lists agree,
                // and the list's cursor is put back afterwards.
                TBasicClient& split = FSplit->Client();
                const int at = split.RecNo();
                split.First();
                split.Edit();
                split.SetFieldByName(Def::OpenFolio(), false);
                split.Post();
                split.SetRecNo(at);
            }
        }
        rows.Next();
        if (rows.Eof()) {
            // Nothing is left to visit when the walk began on the first row, has wrapped before,
            // or the list has no row at firstRow.
            if (fromFirst || wrapped || rows.RecordCount() <= firstRow)
                break;
            wrapped = true;
            // Back from the end: First leaves the end behind, a bare move to a
            // row would keep the walk at it.
            rows.First();
            rows.SetRecNo(firstRow);
        }
        // The circle is complete. This also ends a split walk begun at row 1, which wraps straight
        // back onto its start.
        if (rows.FieldByName(Def::FolioNumber()).toInt() == start)
            break;
    }
    // After success the split list returns to its first row; after a refusal it stays on the folio
    // that refused.
    if (FSplitOwner && result)
        rows.First();
    return result;
}

// Looks for any open folio, in the split list when that has rows, else among the main rows. When
// one is found the answer is false and the list is left standing on it.
bool TFolioFX::CanCloseFolio(TResultCodeFolio& AResultCode)
{
    AResultCode = rcfNone;
    if (FSplit && FSplit->HasClient() && FSplit->Client().Active() && !FSplit->Client().IsEmpty())
        return FSplit->LookupFolioOpen(0) == 0;
    return LookupFolioOpen(0) == 0;
}

// When the split list stands on its copy of the main folio, FolioId() equals the main row's number
// and the main row is written. When it stands on a split folio the numbers differ and the split
// row is written.
void TFolioFX::SetStatus(bool AValue)
{
    // One folio: the folio row while it is the one shown, else the current split
    // folio (never both).
    if (HasClient() && Client().Active() && !Client().IsEmpty()
        && FolioId() == Client().FieldByName(Def::FolioNumber()).toInt()) {
        Client().Edit();
        Client().SetFieldByName(Def::OpenFolio(), AValue);
        Client().Post();
    } else if (FSplit && FSplit->HasClient() && FSplit->Client().Active() && !FSplit->Client().IsEmpty()) {
        FSplit->Client().Edit();
        FSplit->Client().SetFieldByName(Def::OpenFolio(), AValue);
        FSplit->Client().Post();
    }
}

// Nothing loaded counts as true. The loop stops at the first folio whose code is 0 or NULL, and
// the cursor goes back to where it was.
bool TFolioFX::ProjectCodeExistsOnAll()
{
    TDataSet& rows = Loaded();
    if (!rows.Active())
        return true;
    const int at = rows.RecNo();
    bool all = true;
    for (rows.First(); !rows.Eof() && all; rows.Next())
        all = rows.FieldByName(Def::FkProjectCode()).toInt() != 0;
    if (at >= 0)
        rows.SetRecNo(at);
    return all;
}

void TFolioFX::SetProjectCodeOnAll(int AValue)
{
    if (!HasClient() || !Client().Active())
        return;
    TBasicClient& rows = Client();
    const int at = rows.RecNo();
    // Fills in missing codes only: a folio that already has a project code keeps it.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(Def::FkProjectCode()).toInt() == 0) {
            rows.Edit();
            rows.SetFieldByName(Def::FkProjectCode(), AValue);
            rows.Post();
        }
    if (at >= 0)
        rows.SetRecNo(at);
}

// The row checks come first because IsNull() reads the current row, which an empty or exhausted
// set does not have.
bool TFolioFX::UpdateBillLayoutNeeded()
{
    return HasClient() && Client().Active() && !Client().Eof() && !Client().IsEmpty()
           && Client().IsNull(Def::BillTypeNumber());
}

// True when each loaded folio other than the current one has at least one card link not marked
// deleted. It sends one count query per folio and stops at the first folio without a card. A lone
// folio gives true.
bool TFolioFX::ReservationFolioCardCount()
{
    TDataSet& rows = Loaded();
    if (!rows.Active() || rows.IsEmpty())
        return true;
    // Taken before First() moves the cursor; this is the folio the loop leaves out.
    const int current = rows.FieldByName(Def::FolioNumber()).toInt();
    const int at = rows.RecNo();
    bool all = true;
    for (rows.First(); !rows.Eof() && all; rows.Next()) {
        const int folio = rows.FieldByName(Def::FolioNumber()).toInt();
        if (folio == current)
            continue;
        TSqlParams params;
        params.Set(QStringLiteral("pFolio"), folio);
        all = ScalarOf(State(),
                       QStringLiteral("/*TFolioFX.ReservationFolioCardCount*/SELECT COUNT(*) FROM FolioCardXTab"
                                      " WHERE FolioNumber = :pFolio AND LogNumberDelete IS NULL"),
                       params)
                  .toInt()
              > 0;
    }
    rows.SetRecNo(at);
    return all;
}

// Builds captions such as "120 (O) - Bar", or "Split: 121 (C)" on a split list. While no client is
// open the caption is the bare number and AOpenFolio keeps the caller's value.
QString TFolioFX::GetTabCaption(bool& AOpenFolio, int AFolioNumber, const QString& AName)
{
    if (!HasClient() || !Client().Active())
        return QString::number(AFolioNumber);
    TBasicClient& rows = Client();
    const int at = rows.RecNo();
    // A folio that is not in the list counts as open. Locate() moves the cursor when it finds one,
    // hence the saved position.
    AOpenFolio = !rows.Locate(Def::FolioNumber(), {AFolioNumber}) || rows.FieldByName(Def::OpenFolio()).toBool();
    if (at >= 0)
        rows.SetRecNo(at);
    const QString state = AOpenFolio ? QStringLiteral("(O)") : QStringLiteral("(C)");
    const QString name = AName.trimmed().isEmpty() ? QString() : QStringLiteral("- ") + AName.trimmed();
    const QString format = IsSplitFolio(AFolioNumber) ? QStringLiteral("Split: %1 %2 %3") : QStringLiteral("%1 %2 %3");
    // State and name go in with one arg() call, so a name that contains text like "%2" is not
    // taken for a placeholder. The final trim drops the blank left by an empty name.
    return format.arg(AFolioNumber).arg(state, name).trimmed();
}

// The caller owns the returned query, which is already open. For an unknown number it has no rows,
// and its FolioType() then gives ftNotDefined.
std::unique_ptr<TFolioFX> TFolioFX::GetFolioWithType(int AFolioNumber)
{
    auto query = std::make_unique<TFolioFX>();
    query->SelectFolioWithType();
    query->Properties().SetFolioNumber(AFolioNumber);
    query->Open();
    return query;
}

// Each argument can switch its own filter off: reference and address at 0 or below, guest below 0,
// AOpenFolio at false, which counts open and closed alike. Count(state, 120, -1, 0, true) gives
// the open folios of reservation 120 for all its guests.
int TFolioFX::Count(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AAddressNumber, bool AOpenFolio)
{
    TSqlParams params;
    params.Set(QStringLiteral("pReference"), AReferenceNumber);
    params.Set(QStringLiteral("pGuest"), AGuestNumber);
    params.Set(QStringLiteral("pAddress"), AAddressNumber);
    params.Set(QStringLiteral("pOpen"), AOpenFolio ? 1 : 0);
    return ScalarOf(AState,
                    QStringLiteral("/*TFolioFX.Count*/SELECT COUNT(*) FROM Folios"
                                   " WHERE (:pReference <= 0 OR ReferenceNumber = :pReference)"
                                   " AND (:pGuest < 0 OR GuestNumber = :pGuest)"
                                   " AND (:pAddress <= 0 OR ReservationAddressNumber = :pAddress)"
                                   " AND (:pOpen = 0 OR OpenFolio = 1)"),
                    params)
        .toInt();
}

QString TFolioFX::SelectedFolioNumbersText(int AReferenceNumber, int AGuestNumber)
{
    QStringList numbers;
    for (int number : SelectedFolioNumbers(AReferenceNumber, AGuestNumber))
        numbers << QString::number(number);
    return numbers.join(QLatin1Char(','));
}

int TFolioFX::GetHotelCustomerNumber(int AFolioNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("pFolio"), AFolioNumber);
    return ScalarOf(nullptr,
                    QStringLiteral("/*TFolioFX.GetHotelCustomerNumber*/SELECT HotelCustomerNumber FROM Folios"
                                   " WHERE FolioNumber = :pFolio"),
                    params)
        .toInt();
}

// MIN settles several matches on the lowest folio number. Without a match it still returns one row
// holding NULL, which ends as 0. A negative guest searches all guests of the reservation.
int TFolioFX::GetFolioByAddressType(int AReference, int AGuest, TAddressType AAddressType)
{
    TSqlParams params;
    params.Set(QStringLiteral("pReference"), AReference);
    params.Set(QStringLiteral("pGuest"), AGuest);
    params.Set(QStringLiteral("pType"), int(AAddressType));
    return ScalarOf(
               nullptr,
               QStringLiteral("/*TFolioFX.GetFolioByAddressType*/SELECT MIN(F.FolioNumber) FROM Folios F"
                              " INNER JOIN ReservationAddressXTab X ON X.ADDRESSNUMBER = F.ReservationAddressNumber"
                              " AND X.REFERENCENUMBER = F.ReferenceNumber"
                              " WHERE F.ReferenceNumber = :pReference AND (:pGuest < 0 OR X.GUESTNUMBER = :pGuest)"
                              " AND X.AddressTypeNumber = :pType"),
               params)
        .toInt();
}

// Only the first row is used, so the ORDER BY picks the lowest room line when the guest has
// several. The left joins keep a folio without a room, whose room number is then 0; an unknown
// folio sets all three to 0.
void TFolioFX::GetBookingDetails(int AFolioNumber, int& AReferenceNumber, int& AGuestNumber, int& ARoomNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioFX.GetBookingDetails*/SELECT F.ReferenceNumber, F.GuestNumber, L.RoomNumber"
                                " FROM Folios F"
                                " LEFT JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = F.ReferenceNumber"
                                " AND X.GuestNumber = F.GuestNumber"
                                " LEFT JOIN ReservationRoomline L ON L.LINENUMBER = X.LINENUMBER"
                                " WHERE F.FolioNumber = :pFolio ORDER BY X.LINENUMBER"));
    q.CommandParams().Set(QStringLiteral("pFolio"), AFolioNumber);
    q.Open();
    AReferenceNumber = q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
    AGuestNumber = q.IsEmpty() ? 0 : q.FieldValue(1).toInt();
    ARoomNumber = q.IsEmpty() ? 0 : q.FieldValue(2).toInt();
}

// The COALESCE makes a folio without a code count as having the old one. From 5 to 8, codes 5 and
// NULL become 8 while 7 stays; a stored 0 is not NULL and changes only when the old value is 0.
void TFolioFX::UpdateProjectCode(TDbState* AState, int AReferenceNumber, int AValueOld, int AValueNew)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TFolioFX.UpdateProjectCode*/UPDATE Folios SET FkProjectCode = :pNew"
                                " WHERE ReferenceNumber = :pReference AND COALESCE(FkProjectCode, :pOld) = :pOld"));
    q.CommandParams().Set(QStringLiteral("pNew"), AValueNew);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pOld"), AValueOld);
    q.ExecSQL();
}

int TFolioFX::FindFolioNumberSP(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AUserIDNumber,
                                int AWareNumber, int ASplitbillNumber, bool ACreateNewFolioIfNotExists,
                                int AFirstAddressNumber, int ATableReservationNumber)
{
    TExtStoredProc proc(QStringLiteral("FindFolioNumber"), AState);
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("UserIDNumber")).Value = AUserIDNumber;
    proc.ParamByName(QStringLiteral("WareNumber")).Value = AWareNumber;
    proc.ParamByName(QStringLiteral("SplitbillNumber")).Value = ASplitbillNumber;
    proc.ParamByName(QStringLiteral("CreateNewFolioIfNotExists")).Value = ACreateNewFolioIfNotExists;
    proc.ParamByName(QStringLiteral("FirstAddressNumber")).Value = AFirstAddressNumber;
    proc.ParamByName(QStringLiteral("TableReservationNumber")).Value = ATableReservationNumber;
    proc.ExecProc();
    // The folio number comes back as a parameter of the procedure, so it is read after ExecProc().
    return proc.ParamByName(QStringLiteral("FolioNumber")).AsInteger();
}

// Asks with creation switched on, on behalf of the logged-in user, so the call can add a folio and
// is not a plain look-up. The product number is passed as the ware number.
int TFolioFX::GetVeradineFolioNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AProductNumber,
                                     int ASplitBillNumber)
{
    return FindFolioNumberSP(AState, AReferenceNumber, AGuestNumber, GetLoginSMX()->UserIDNumber(), AProductNumber,
                             ASplitBillNumber, true, 0, 0);
}

TDeleteInfo TFolioFX::DeleteOldFolios(TDbState* AState, TProgramPart ADeletedBy)
{
    return ExecDeleteProcedure(QStringLiteral("DeleteOldFolios"), AState, int(ADeletedBy));
}

TFolioTypeSet TFolioFX::BillApprovalFolioTypes()
{
    // Held across the settings read, so that ForgetBillApprovalFolioTypes() cannot clear the set
    // halfway. The set is returned as a copy, made before the lock is released.
    const std::lock_guard<std::mutex> guard(approvalLock);
    if (approvalTypes.IsEmpty())
        approvalTypes = StrToFolioTypeSet(THotelSetupTX::Setting(hsBillAproval, 0), true);
    return approvalTypes;
}

// Makes the next BillApprovalFolioTypes() read the setting again; without this call a changed
// setting goes unnoticed once a non-empty set is held.
void TFolioFX::ForgetBillApprovalFolioTypes()
{
    const std::lock_guard<std::mutex> guard(approvalLock);
    approvalTypes = TFolioTypeSet();
}

// The condition uses the alias F, so it fits the selects that read "Folios F" and not SelectSplit,
// which has no alias. NULL and 0 both mark a main folio. The server must have FkFolio.
void TFolioFX::SelectOnlyMainFolios()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(F.FkFolio, 0) = 0"));
}

} // namespace vendrix
