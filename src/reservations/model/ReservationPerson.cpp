/*
 * Keeps the persons of one reservation as an editable row set, with guest number 0 as the head
 * row, and ties their note pages, address, room line, hall lines, arrangement lines and product to
 * it. The search numbers are set while the set is closed, SetActive loads the rows, and navigation
 * picks the person that the field accessors read and write. Changes go from Edit or Insert through
 * Post into memory and reach the database in ApplyUpdates, which chooses its order by the apply
 * mode. Child objects are made on first use and share the database state of the rows. Setters of
 * stay fields mark the person as changed, and Post starts the recalculation from that mark. The
 * last part lets the database recompute arrival and departure, retries on a lock, and then copies
 * the stored result back into the rows in memory.
 */
#include "reservations/model/ReservationPerson.h"

#include "core/OrvantaException.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "data/Observer.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSetHelpers.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationPeriods.h"
#include "reservations/codes/ReservationGroupFX.h"
#include "schema/fx/BaseProductsFX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>

namespace vendrix {

namespace {

const QString kReference = QStringLiteral("ReferenceNumber");
const QString kGuest = QStringLiteral("GuestNumber");
const QString kLineAndGuest = QStringLiteral("LineAndGuest");
const QString kNotePage = QStringLiteral("NotePage");
// Dates are kept in the row as text of this form, so 5 March 2024 is "20240305". Reading and
// writing must use the same format, since a text that doesn't match it parses to an invalid date.
const QString kDateFormat = QStringLiteral("yyyyMMdd");
const QString kTimeFormat = QStringLiteral("HH:mm");

// A default-made QVariant and a typed null both count as empty, so a missing value and a null
// column are treated alike.
bool IsNullValue(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

// A closed set counts as not editing, so the setters built on this can be called at any time and
// then do nothing.
bool IsEditing(const TBasicClient& AC)
{
    return AC.Active() && (AC.State() == dsEdit || AC.State() == dsInsert);
}

} // namespace

// Rows and notes get the same database state here. The other children are made when first asked
// for and take the state from XState() at that moment.
TReservationPerson::TReservationPerson(TDbState* AState)
    : FRows(std::make_unique<TReservationFX>(AState)), FNotes(std::make_unique<TReservationNoteFX>(AState)),
      FRowObserver(std::make_unique<TqxObserver>())
{
    // A scroll marks the product as out of step and does no lookup itself. Walking over many rows
    // therefore costs nothing here, and Product() does the placing once when someone asks for it.
    FRowObserver->OnUpdate = [this](TqxObserver*, int AMsg, void*) {
        if (AMsg == reAfterScroll && RowsOpen())
            DoSyncProduct = true;
    };
    Rows().EventSubject().Attach(FRowObserver.get());
}

// The observer goes first, while the row set it was attached to still exists, because its callback
// uses this object. The row sets go last, after the children that were opened beside them.
TReservationPerson::~TReservationPerson()
{
    FRowObserver.reset();
    FProduct.reset();
    FConfRoomLines.clear();
    FRoomLine.reset();
    FAddress.reset();
    FNotes.reset();
    FRows.reset();
}

// ---------------------------------------------------------------- the row sets

TBasicClient& TReservationPerson::Rows() const
{
    return FRows->Client();
}

TBasicClient& TReservationPerson::Notes() const
{
    return FNotes->Client();
}

bool TReservationPerson::RowsOpen() const
{
    return Rows().Active();
}

bool TReservationPerson::Editing() const
{
    return IsEditing(Rows());
}

// An insert counts as a row even when the set is still empty. Without that, the setters and
// getters that ask for a row would ignore the first person of a new reservation until it is
// posted.
bool TReservationPerson::HasRow() const
{
    return RowsOpen() && (!Rows().IsEmpty() || Rows().State() == dsInsert);
}

// ---------------------------------------------------------------- the dataset protocol

TDbState* TReservationPerson::XState() const
{
    return FRows->State();
}

// Ignored while the set is open, so rows loaded through one state are not written through another.
// Room line, address and hall lines that exist already are moved along.
void TReservationPerson::SetXState(TDbState* AValue)
{
    if (Active())
        return;
    FRows->SetState(AValue);
    FNotes->SetState(AValue);
    if (FAddress)
        FAddress->SetXState(AValue);
    if (FRoomLine)
        FRoomLine->SetXState(AValue);
    for (auto& [person, lines] : FConfRoomLines)
        lines->SetXState(AValue);
}

// Looks at the person rows alone. Changed note pages show up in UpdatesPending, and the room line,
// hall lines and address are asked for their own changes.
bool TReservationPerson::Modified() const
{
    return RowsOpen() && Rows().ChangeCount() > 0;
}

bool TReservationPerson::IsBOF() const
{
    return !RowsOpen() || Rows().Bof();
}

bool TReservationPerson::IsEOF() const
{
    return !RowsOpen() || Rows().Eof();
}

bool TReservationPerson::Active() const
{
    return RowsOpen();
}

int TReservationPerson::Count() const
{
    return RowsOpen() ? Rows().RecordCount() : 0;
}

TDataSetState TReservationPerson::DSState() const
{
    return Rows().State();
}

bool TReservationPerson::Filtered() const
{
    return RowsOpen() && Rows().Filtered();
}

void TReservationPerson::FilterSetAndEnable(TRowFilter AFilter, bool ALocateFirstRow)
{
    TTDataSet::FilterSetAndEnable(Rows(), std::move(AFilter), ALocateFirstRow);
}

// Closing takes the children down with the rows. Opening loads the persons of FReferenceNumber and
// then brings the children to the same reservation, so the search numbers must be set before the
// call.
void TReservationPerson::SetActive(bool AValue)
{
    if (!AValue) {
        Rows().Close();
        Notes().Close();
        if (FAddress && FAddress->Active())
            FAddress->Close();
        if (FRoomLine && FRoomLine->Active())
            FRoomLine->Close();
        // The hall lines are dropped and not just closed, since each entry belongs to a person of
        // the reservation being left. References from ConfRoomLines() and pointers from
        // ConfRoomLinesMade() are dead after this.
        FConfRoomLines.clear();
        if (FArrangementLines)
            FArrangementLines->SetActive(false);
        if (FProduct && FProduct->Active())
            FProduct->Close();
        return;
    }
    // Opening an open set does nothing, not even a reload. To read again, close first as LookUp
    // does.
    if (Active())
        return;
    // A reference below 1 means no reservation was chosen. The handler is told if there is one,
    // and the set stays closed without an error, so a caller has to check Active().
    if (FReferenceNumber < 1) {
        if (OnSearchReferenceMissing)
            OnSearchReferenceMissing(this);
        return;
    }
    FRows->Reset();
    FRows->SelectWithFirstLineNumber(FReferenceNumber, SearchHotelNumber());
    Rows().Open();
    if (!Rows().IndexExists(kLineAndGuest))
        Rows().AddIndex(kLineAndGuest, QStringLiteral("LineNumber;GuestNumber"));
    Rows().SetIndexName(kLineAndGuest);
    Rows().First();
    // Address() makes the object if needed, so after opening there is one for the reservation. A
    // hotel number of 0 or less is not passed on, and the address then keeps the one it had.
    TReservationAddress& address = Address();
    if (HotelNumber() > 0)
        address.SetHotelNumber(HotelNumber());
    address.SetSearchReferenceNumber(FReferenceNumber);
    if (FChildrenOnNextUse)
        address.OpenOnNextUse();
    else
        address.Open();
    // A room line that nobody has asked for yet is not made here; RoomLinesOnCurrentGuest opens it
    // later. The guest number -1 leaves the search open to the whole reservation, so that moving
    // to another person needs just a GotoGuest.
    if (FRoomLine) {
        if (HotelNumber() > 0)
            FRoomLine->SetHotelNumber(HotelNumber());
        FRoomLine->SetSearchReferenceNumber(FReferenceNumber);
        FRoomLine->SetSearchLineNumber(0);
        FRoomLine->SetSearchGuestNumber(-1);
        if (FChildrenOnNextUse)
            FRoomLine->OpenOnNextUse();
        else
            FRoomLine->Open();
    }
    // Closed on both paths, because LocateNote reads pages afresh when it finds the set inactive.
    // Pages left open would still be those of the earlier read.
    Notes().Close();
    // After a write-back the note pages are read when a page is next asked for.
    if (!FChildrenOnNextUse)
        OpenNotes(FReferenceNumber);
}

// Reopens the rows after a write and leaves the children to be read when next used. The guard
// clears the flag even when SetActive throws, so a later plain opening reads the children at once
// again. On a set that is still open the call changes nothing.
void TReservationPerson::OpenAfterWrite()
{
    FChildrenOnNextUse = true;
    const auto reset = qScopeGuard([this] { FChildrenOnNextUse = false; });
    SetActive(true);
}

// The order matters: SetSearchReferenceNumber is ignored while the rows are open, so without the
// closing first the old reservation would stay.
void TReservationPerson::LookUp(int AReferenceNumber)
{
    SetActive(false);
    SetSearchReferenceNumber(AReferenceNumber);
    SetActive(true);
}

void TReservationPerson::First()
{
    if (RowsOpen())
        Rows().First();
}

void TReservationPerson::Prior()
{
    if (RowsOpen())
        Rows().Prior();
}

void TReservationPerson::Next()
{
    if (RowsOpen())
        Rows().Next();
}

void TReservationPerson::Last()
{
    if (RowsOpen())
        Rows().Last();
}

// ---------------------------------------------------------------- inserting and editing

void TReservationPerson::Insert()
{
    // Appends a person and fills in the starting values. The call is silently dropped when the set
    // is closed or a row is already being edited, so an unfinished row isn't mixed with a new one.
    if (!RowsOpen() || Editing())
        return;
    // A filter may hide the person with the highest guest number, and the new person would then
    // get a number that is already taken.
    if (Rows().Filtered())
        throw Exception(ClassName() + QStringLiteral(".Insert: Dataset is filtered!"));
    // Taken before Append, as the search moves the cursor. An empty set answers -1, so the first
    // person becomes guest 0, the head. Guests 0, 1 and 3 give 4; the gap at 2 is not filled.
    const int guest = GetHighestGuestNumber() + 1;
    // Tells ApplyUpdates to store the person before the rows that refer to it.
    SetApplyMode(amInsert);
    Rows().Append();
    Rows().SetFieldByName(kReference, FReferenceNumber);
    Rows().SetFieldByName(kGuest, guest);
    Rows().SetFieldByName(QStringLiteral("Status"), int(rsConfirmed));
    Rows().SetFieldByName(QStringLiteral("CallSetInterface"), true);
    Rows().SetFieldByName(QStringLiteral("BedAndBreakfast"), 0);
    Rows().SetFieldByName(QStringLiteral("AutoPlusProduct"), false);
    Rows().SetFieldByName(QStringLiteral("RoomKey"), 0);
    Rows().SetFieldByName(QStringLiteral("AutoConfirmed"),
                          THotelSetupTX::SettingBool(hsAutoConfirmationDefaultValue, HotelCustomerNumber()) ? 1 : 0);
    // A default group of 0 is stored as null, so the column doesn't point to a group numbered 0.
    if (THotelSetupTX::SettingBool(hsEnableReservationGroup, 0))
        SetNullFor0(QStringLiteral("FK_ReservationGroup"), TReservationGroupFX::GetDefault());
    Rows().SetFieldByName(QStringLiteral("ReservationCreateDate"), QDateTime(THotelSetupMX::SystemDate(), QTime()));
    // Must follow the setting of the guest number, because the send state is filed under the guest
    // number of the current row.
    SetSendState(rInsert);
}

// Walks the rows and so moves the cursor. It returns to the searched guest when one was set (0 or
// more); otherwise the cursor is left at the end, and callers must not count on the current row.
// Closed and empty sets both give -1.
int TReservationPerson::GetHighestGuestNumber()
{
    if (!RowsOpen())
        return -1;
    int highest = -1;
    for (Rows().First(); !Rows().Eof(); Rows().Next())
        highest = std::max(highest, Rows().FieldByName(kGuest).toInt());
    if (FGuestNumber >= 0)
        GotoGuest(FGuestNumber);
    return highest;
}

void TReservationPerson::Edit()
{
    if (!RowsOpen() || Editing() || Rows().IsEmpty())
        return;
    Rows().Edit();
    // With prices kept without decimals, entering edit mode already cuts the amounts, so 149.75
    // becomes 149. A period amount that is cut to zero, such as 0.40, is stored as null by its
    // setter, while Price and TotalPrice are stored as 0.
    if (THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, 0) == 0) {
        const auto cut = [](const TCurrency& AV) { return TCurrency::TruncateDecimals(AV, 0); };
        SetPrice(cut(Price()));
        SetTotalPrice(cut(TotalPrice()));
        for (int period = 1; period <= 4; ++period) {
            SetFirstPrice(period, cut(FirstPrice(period)));
            SetPeriodTotalPrice(period, cut(PeriodTotalPrice(period)));
        }
    }
    // Just a person being viewed turns into an edited one. A person marked as inserted keeps that
    // mark when edited again before it is sent.
    if (SendState() == rView)
        SetSendState(rEdit);
}

// Reports a row that is still being edited and changes nothing; the edit is neither posted nor
// cancelled.
void TReservationPerson::Browse()
{
    if (RowsOpen() && Rows().State() != dsBrowse && OnIllegalState)
        OnIllegalState(this);
}

// Posts the person first and the children after it, into memory. On a closed set it returns early
// and the children are not posted either.
void TReservationPerson::Post()
{
    if (!RowsOpen())
        return;
    if (Editing()) {
        // A null flag would read back as false, while a row without an explicit choice is meant to
        // count as true, so the default is written before the row is posted.
        if (IsNullValue(Rows().FieldByName(QStringLiteral("CallSetInterface"))))
            Rows().SetFieldByName(QStringLiteral("CallSetInterface"), true);
        // Empty guest counts become 0. They are written straight to the row and not through
        // SetAdults and its like, so filling them in does not mark the stay as changed.
        for (const char* guests : {"Adults", "Children1", "Children2"})
            if (IsNullValue(Rows().FieldByName(QString::fromLatin1(guests))))
                Rows().SetFieldByName(QString::fromLatin1(guests), 0);
        Rows().Post();
        // Starts when a stay field got a different value, and after the post, so the recalculation
        // finds a posted row. FRecalculating keeps a post made during the recalculation from
        // starting another one. Guest 0 is the head row and is left out.
        if (FPersonStayChanged && !FRecalculating && GuestNumber() != 0)
            RecalculateAfterPost();
    }
    if (FAddress)
        FAddress->Post();
    if (FRoomLine)
        FRoomLine->Post();
    for (auto& [person, lines] : FConfRoomLines)
        lines->Post();
}

// Undoes the edits not yet posted, in the row and in the children made so far. Changes already
// posted to memory stay; CancelUpdates drops those.
void TReservationPerson::Cancel()
{
    if (!RowsOpen())
        return;
    if (Editing())
        Rows().Cancel();
    if (FAddress)
        FAddress->Cancel();
    if (FRoomLine)
        FRoomLine->Cancel();
    for (auto& [person, lines] : FConfRoomLines)
        lines->Cancel();
    if (FArrangementLines && FArrangementLines->Active())
        FArrangementLines->Cancel();
}

void TReservationPerson::Delete()
{
    if (!RowsOpen() || Rows().IsEmpty())
        return;
    // The mode must be set for the later ApplyUpdates, which then removes notes, addresses and
    // lines before the person they refer to. The row itself goes from memory here and from the
    // database there.
    SetApplyMode(amDelete);
    Rows().Delete();
}

// ---------------------------------------------------------------- writing

void TReservationPerson::ApplyUpdates()
{
    // Each step answers whether the chain may go on, and a set that is closed or has nothing to
    // write counts as done. When persons or notes answer false, the && chain stops and the steps
    // after it are not written. The other steps answer true and can stop the chain just by
    // throwing.
    const auto persons = [this] { return !RowsOpen() || Rows().ExtApplyUpdates(); };
    const auto roomLines = [this] {
        if (FRoomLine && FRoomLine->UpdatesPending())
            FRoomLine->ApplyUpdates();
        return true;
    };
    // Goes through the hall lines of each person asked for so far, not just the current one, so
    // edits made before moving to another person are written as well.
    const auto halls = [this] {
        for (auto& [person, lines] : FConfRoomLines)
            if (lines->UpdatesPending() || lines->Modified())
                lines->ApplyUpdates();
        return true;
    };
    const auto addresses = [this] {
        if (FAddress && FAddress->UpdatesPending())
            FAddress->ApplyUpdates();
        return true;
    };
    const auto notes = [this] { return !Notes().Active() || !Notes().UpdatesPending() || Notes().ExtApplyUpdates(); };
    // A new person is stored before what refers to it; what refers to a removed
    // person is removed before it.
    if (ApplyMode() == amDelete)
        (void)(notes() && addresses() && roomLines() && halls() && persons());
    else
        (void)(persons() && roomLines() && halls() && addresses() && notes());
}

void TReservationPerson::CancelUpdates()
{
    if (Notes().Active())
        Notes().CancelUpdates();
    if (RowsOpen())
        Rows().CancelUpdates();
    if (FAddress && FAddress->UpdatesPending())
        FAddress->CancelUpdates();
    if (FRoomLine && FRoomLine->Active() && FRoomLine->UpdatesPending())
        FRoomLine->CancelUpdates();
    for (auto& [person, lines] : FConfRoomLines)
        lines->CancelUpdates();
}

// Covers the persons and their note pages. Pending changes of the address, room line and hall
// lines are not part of the answer, though ApplyUpdates writes them.
bool TReservationPerson::UpdatesPending() const
{
    return (RowsOpen() && Rows().UpdatesPending()) || (Notes().Active() && Notes().UpdatesPending());
}

QByteArray TReservationPerson::GetBookmark()
{
    return RowBookmark(Rows(), RowsOpen());
}

void TReservationPerson::GotoBookmark(const QByteArray& ASavePlace)
{
    GotoRowBookmark(Rows(), RowsOpen(), ASavePlace);
}

// ---------------------------------------------------------------- moving and reads

bool TReservationPerson::Find(int AReferenceNumber, int AGuestNumber)
{
    return RowsOpen() && Rows().Locate(kReference + QLatin1Char(';') + kGuest, {AReferenceNumber, AGuestNumber});
}

// When the cursor is already on the guest it is left alone, which also holds for a row being
// inserted. False means the set is closed or has no such guest.
bool TReservationPerson::GotoGuest(int AGuestNumber)
{
    if (!RowsOpen())
        return false;
    if (HasRow() && Rows().FieldByName(kGuest).toInt() == AGuestNumber)
        return true;
    return Rows().Locate(kGuest, {AGuestNumber});
}

// Looks over the rows and puts the cursor back through the bookmark. Persons without a valid
// arrival are skipped, so with arrivals of 3 May, none and 1 May the answer is 1 May; with no
// valid one it is an invalid date-time.
QDateTime TReservationPerson::GetFirstArrivalDate()
{
    if (!RowsOpen())
        return {};
    const QByteArray place = GetBookmark();
    QDateTime first;
    for (Rows().First(); !Rows().Eof(); Rows().Next())
        if (Arrival().isValid() && (!first.isValid() || Arrival() < first))
            first = Arrival();
    GotoBookmark(place);
    return first;
}

QDateTime TReservationPerson::GetLastDepartureDate()
{
    if (!RowsOpen())
        return {};
    const QByteArray place = GetBookmark();
    QDateTime last;
    // Same walk as for the first arrival, but it keeps the latest value. Stays ending on 4 May and
    // 7 May give 7 May.
    for (Rows().First(); !Rows().Eof(); Rows().Next())
        if (Departure().isValid() && (!last.isValid() || Departure() > last))
            last = Departure();
    GotoBookmark(place);
    return last;
}

// Opens the room lines of the reservation if they are not open yet and moves them to the current
// person. The move can fail when the person has no line, and that is not reported, so callers must
// compare the guest numbers themselves.
void TReservationPerson::RoomLinesOnCurrentGuest()
{
    TRoomBookingLine& lines = RoomLine();
    if (!lines.Active() && FReferenceNumber > 0) {
        lines.SetSearchReferenceNumber(FReferenceNumber);
        lines.SetSearchGuestNumber(-1);
        lines.Open();
    }
    if (lines.Active() && (lines.Count() == 0 || lines.GuestNumber() != GuestNumber()))
        lines.GotoGuest(GuestNumber());
}

bool TReservationPerson::RoomlinesExists()
{
    if (!HasRow())
        return false;
    RoomLinesOnCurrentGuest();
    // The comparison is needed because the line set can still stand on another person when the
    // current one has no line.
    return RoomLine().Active() && RoomLine().Count() > 0 && RoomLine().GuestNumber() == GuestNumber();
}

// Counts the links between room lines and guests, so with links for guests 1, 2 and 2 the answer
// for guest 2 is 2. The guest asked for need not be the current one, but a current row is
// required.
int TReservationPerson::NumberOfRoomlinesOnGuest(int AGuestNumber)
{
    if (!HasRow())
        return 0;
    RoomLinesOnCurrentGuest();
    TRoomBookingLine& lines = RoomLine();
    if (!lines.Active())
        return 0;
    const int onGuest = lines.GuestNumber();
    TBasicClient& links = lines.qLineCrossTable().Client();
    int count = 0;
    for (links.First(); !links.Eof(); links.Next())
        count += links.FieldByName(kGuest).toInt() == AGuestNumber ? 1 : 0;
    // The count ran through the link table and left it at its end, so the line set is brought back
    // to the guest it stood on.
    lines.GotoGuest(onGuest);
    return count;
}

int TReservationPerson::InternalLineNumber() const
{
    return HasRow() ? Rows().FieldByName(QStringLiteral("LineNumber")).toInt() : -1;
}

// ---------------------------------------------------------------- search and hotel

void TReservationPerson::SetSearchReferenceNumber(int AValue)
{
    // Ignored while open. Insert writes this number into new rows, so changing it under open rows
    // would put persons of two reservations into one set.
    if (!RowsOpen())
        FReferenceNumber = AValue;
}

void TReservationPerson::SetSearchGuestNumber(int AValue)
{
    if (!RowsOpen())
        FGuestNumber = AValue;
}

void TReservationPerson::SetSearchHotelNumber(int AValue)
{
    TBaseReservationPerson::SetSearchHotelNumber(AValue);
    if (FRoomLine)
        FRoomLine->SetSearchHotelNumber(AValue);
}

// Fixed while the rows are open. An existing room line is closed before it gets the state and the
// hotel, so it doesn't keep lines read for the former hotel.
void TReservationPerson::SetHotelNumber(int AValue)
{
    if (RowsOpen())
        return;
    TBaseReservationPerson::SetHotelNumber(AValue);
    if (FAddress)
        FAddress->SetHotelNumber(AValue);
    if (FRoomLine) {
        FRoomLine->Close();
        FRoomLine->SetXState(XState());
        FRoomLine->SetHotelNumber(AValue);
    }
}

// ---------------------------------------------------------------- child objects

TReservationAddress& TReservationPerson::Address()
{
    if (!FAddress)
        FAddress = std::make_unique<TReservationAddress>(XState());
    return *FAddress;
}

// Hands out the object without opening it. Callers that need the lines themselves go through
// RoomLinesOnCurrentGuest or check Active().
TRoomBookingLine& TReservationPerson::RoomLine()
{
    if (!FRoomLine) {
        FRoomLine = std::make_unique<TRoomBookingLine>(XState());
        FRoomLine->SetSearchHotelNumber(SearchHotelNumber());
    }
    return *FRoomLine;
}

// One set per reservation and guest, opened when first asked for and kept when the cursor moves
// on, so that edits for several persons can wait for the same ApplyUpdates. This object owns the
// sets; the reference holds until the rows are closed.
TConfRoomBookingLine& TReservationPerson::ConfRoomLines()
{
    std::unique_ptr<TConfRoomBookingLine>& lines = FConfRoomLines[{ReferenceNumber(), GuestNumber()}];
    if (!lines) {
        lines = std::make_unique<TConfRoomBookingLine>(XState());
        lines->SetReferenceNumber(ReferenceNumber());
        lines->SetGuestNumber(GuestNumber());
        lines->Open();
    }
    return *lines;
}

// Unlike the hall lines there is one set at a time, made for one person. When the cursor stands on
// another person the old set is closed and a new one made, so a pointer kept from before the move
// must not be used. The answer is null when no maker is installed.
TBaseReservation* TReservationPerson::ArrangementLines()
{
    if (FArrangementLines && (FArrangementReference != ReferenceNumber() || FArrangementGuest != GuestNumber())) {
        FArrangementLines->SetActive(false);
        FArrangementLines.reset();
    }
    if (!FArrangementLines && ArrangementLinesMaker.Installed()) {
        FArrangementLines = ArrangementLinesMaker.Get()(XState(), ReferenceNumber(), GuestNumber());
        FArrangementReference = ReferenceNumber();
        FArrangementGuest = GuestNumber();
    }
    return FArrangementLines.get();
}

void TReservationPerson::UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                                            const TCurrency& ANewCurrencyRate)
{
    TBaseReservationPerson::UpdateRowPricesWithNewCurrencyRate(AOldCurrencyRate, ANewCurrencyRate);
    // Once, with the row of the person the lines belong to.
    if (FArrangementLines && FArrangementLines->Active() && FArrangementReference == ReferenceNumber()
        && FArrangementGuest == GuestNumber())
        FArrangementLines->UpdatePricesWithNewCurrencyRate(AOldCurrencyRate, ANewCurrencyRate);
}

TBaseProductsFX* TReservationPerson::Product()
{
    if (!FProduct) {
        FProduct = std::make_unique<TBaseProductsFX>(XState());
        DoSyncProduct = true;
    }
    // The placing waits until the row is in browse state. During an edit the mark stays set and
    // the product stands where it was, and the first call after the post or cancel catches up.
    if (DoSyncProduct && RowsOpen() && Rows().State() == dsBrowse) {
        DoSyncProduct = false;
        PlaceProduct(*FProduct, HasRow() ? Rows().FieldByName(QStringLiteral("ProductNumber")) : QVariant());
    }
    return FProduct.get();
}

// Takes the number the given product stands on. It reaches the row just while editing, where it
// also marks the stay as changed; otherwise only the product object moves. For 0 the row gets null
// and the product object keeps its place.
void TReservationPerson::SetProduct(TBaseProductsFX* AValue)
{
    if (!FProduct)
        FProduct = std::make_unique<TBaseProductsFX>(XState());
    const int product = StandingProductNumber(AValue);
    if (Editing())
        SetProductNumber(product);
    if (product != 0)
        PlaceProduct(*FProduct, product);
}

// The pointers remain owned by this object and end with the closing of the rows.
QList<TConfRoomBookingLine*> TReservationPerson::ConfRoomLinesMade() const
{
    QList<TConfRoomBookingLine*> made;
    for (const auto& [person, lines] : FConfRoomLines)
        made << lines.get();
    return made;
}

// ---------------------------------------------------------------- note pages

void TReservationPerson::OpenNotes(int AReferenceNumber)
{
    // Reads the pages for the whole reservation and not for one person, so moving between persons
    // needs no new read; LocateNote picks by guest and page.
    FNotes->Reset();
    FNotes->Properties().SetReferenceNumber(AReferenceNumber);
    Notes().Open();
}

bool TReservationPerson::LocateNote(int APageNo)
{
    if (!Notes().Active())
        OpenNotes(ReferenceNumber());
    return Notes().Locate(kGuest + QLatin1Char(';') + kNotePage, {GuestNumber(), APageNo});
}

QString TReservationPerson::GetNotePage(int APageNo, int AHotelCustomerNumber)
{
    // A page is found by guest and page number alone, so the hotel customer number has no effect
    // on reading.
    Q_UNUSED(AHotelCustomerNumber)
    return LocateNote(APageNo) ? Notes().FieldByName(QStringLiteral("Text")).toString() : QString();
}

void TReservationPerson::SetNotePage(int APageNo, int AHotelCustomerNumber, const QString& AValue)
{
    // An existing page gets new text and keeps the hotel customer number it was made with; that
    // number is stored when a page is appended.
    if (LocateNote(APageNo)) {
        Notes().Edit();
    } else {
        Notes().Append();
        Notes().SetFieldByName(kReference, ReferenceNumber());
        Notes().SetFieldByName(kGuest, GuestNumber());
        Notes().SetFieldByName(QStringLiteral("FK_HotelCustomerNumber"), AHotelCustomerNumber);
        Notes().SetFieldByName(kNotePage, APageNo);
    }
    Notes().SetFieldByName(QStringLiteral("Text"), AValue);
    // Page 4 carries a stamp that is renewed with each write, even when the text is unchanged. Its
    // date comes from the hotel setup and its time from the machine's clock, so the two need not
    // form a moment the clock ever showed.
    if (APageNo == 4)
        Notes().SetFieldByName(QStringLiteral("DateStamp"),
                               QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()));
    // The text is in memory after this and reaches the database with the notes step of
    // ApplyUpdates.
    Notes().Post();
}

QString TReservationPerson::NotePage(int APageNo)
{
    return RowsOpen() && HasRow() ? GetNotePage(APageNo, HotelCustomerNumber()) : QString();
}

// Empty text for page 4 has two outcomes. If the page doesn't exist it is made with "N/A" and the
// stamp; if it exists its text is emptied and the stamp renewed. The other pages take the text as
// given.
void TReservationPerson::SetNotePage(int APageNo, const QString& AValue)
{
    if (!HasRow())
        return;
    // A stamp of page 4 needs a row; one made for the stamp alone says so.
    const QString text = APageNo == 4 && AValue.isEmpty() && !LocateNote(4) ? QStringLiteral("N/A") : AValue;
    SetNotePage(APageNo, HotelCustomerNumber(), text);
}

QDateTime TReservationPerson::NoteDate4()
{
    if (!HasRow() || !LocateNote(4))
        return {};
    return Notes().FieldByName(QStringLiteral("DateStamp")).toDateTime();
}

bool TReservationPerson::NotesExists(int AHotelCustomerNumber)
{
    // Page 4 is left out, so a person with nothing but the stamped page counts as having no notes.
    for (int page = 1; page <= 3; ++page)
        if (!GetNotePage(page, AHotelCustomerNumber).isEmpty())
            return true;
    return false;
}

// ---------------------------------------------------------------- field access

QVariant TReservationPerson::Value(const QString& AField) const
{
    return HasRow() ? Rows().FieldByName(AField) : QVariant();
}

// AClosed is the answer when there is no current row. A null column in an existing row still gives
// 0, so FK_CampaignCode() is -1 without a row but 0 for a person without a campaign.
int TReservationPerson::Int(const QString& AField, int AClosed) const
{
    return HasRow() ? Rows().FieldByName(AField).toInt() : AClosed;
}

// As with Int, the default stands for a missing row and not for a null column, which reads as
// false.
bool TReservationPerson::Flag(const QString& AField, bool AClosed) const
{
    return HasRow() ? Rows().FieldByName(AField).toBool() : AClosed;
}

// A null column and a missing row both read as zero, so the two can't be told apart by the amount.
TCurrency TReservationPerson::Money(const QString& AField) const
{
    return TCurrency::VarToCurrencyDef(Value(AField), TCurrency());
}

QString TReservationPerson::Text(const QString& AField) const
{
    return Value(AField).toString();
}

// Outside an edit the value is dropped without a message. Callers must have called Edit or Insert
// first.
void TReservationPerson::SetValue(const QString& AField, const QVariant& AValue)
{
    if (Editing())
        Rows().SetFieldByName(AField, AValue);
}

// Writing the value the row already has leaves the field untouched, so filling a form back in
// unchanged causes no change to the row.
void TReservationPerson::SetDiffers(const QString& AField, const QVariant& AValue)
{
    if (Editing() && !SameValue(Rows().FieldByName(AField), AValue))
        Rows().SetFieldByName(AField, AValue);
}

// Columns without a choice hold null and not 0. Int turns the null back into 0, so a caller reads
// what it wrote.
void TReservationPerson::SetNullFor0(const QString& AField, int AValue)
{
    SetValue(AField, AValue == 0 ? QVariant() : QVariant(AValue));
}

void TReservationPerson::SetMoneyNullFor0(const QString& AField, const TCurrency& AValue)
{
    SetValue(AField, AValue == TCurrency() ? QVariant() : QVariant::fromValue(AValue));
}

// Used by the product, the dates and the guest counts. The comparison comes before the write, as
// the old value is gone afterwards. The mark lasts beyond this call and is looked at in Post.
void TReservationPerson::SetStayValue(const QString& AField, const QVariant& AValue)
{
    if (!Editing())
        return;
    if (!SameValue(Rows().FieldByName(AField), AValue))
        FPersonStayChanged = true;
    Rows().SetFieldByName(AField, AValue);
}

// ---------------------------------------------------------------- the row's fields

int TReservationPerson::ReferenceNumber() const
{
    return Int(kReference);
}

void TReservationPerson::SetReferenceNumber(int AValue)
{
    SetValue(kReference, AValue);
}

int TReservationPerson::GuestNumber() const
{
    return Int(kGuest);
}

void TReservationPerson::SetGuestNumber(int AValue)
{
    SetDiffers(kGuest, AValue);
}

// Without a current row it answers the default status from the hotel settings, so a new booking
// can be shown before a person exists.
TReservationStatus TReservationPerson::Status() const
{
    if (!HasRow())
        return TReservationStatus(THotelSetupTX::SettingInt(hsDefaultResStatus, HotelCustomerNumber()));
    return TReservationStatus(Rows().FieldByName(QStringLiteral("Status")).toInt());
}

void TReservationPerson::SetStatus(TReservationStatus AValue)
{
    SetDiffers(QStringLiteral("Status"), int(AValue));
}

TReservationStatus TReservationPerson::StatusBeforeCheckIn() const
{
    if (!HasRow())
        return TReservationStatus(THotelSetupTX::SettingInt(hsDefaultResStatus, HotelCustomerNumber()));
    return TReservationStatus(Rows().FieldByName(QStringLiteral("StatusBeforeCheckin")).toInt());
}

// Asks for a current row and not for an edit in progress, unlike SetStatus. The setters for the
// pay counts, the currency, CallSetInterface, TurnawayNumber, MarkedForBW and the last currency
// rate do the same.
void TReservationPerson::SetStatusBeforeCheckIn(TReservationStatus AValue)
{
    if (HasRow())
        Rows().SetFieldByName(QStringLiteral("StatusBeforeCheckin"), int(AValue));
}

int TReservationPerson::MarketSegment() const
{
    return Int(QStringLiteral("MARKETSEGMENT"));
}

void TReservationPerson::SetMarketSegment(int AValue)
{
    SetDiffers(QStringLiteral("MARKETSEGMENT"), AValue);
}

int TReservationPerson::PointOfSale() const
{
    return Int(QStringLiteral("POINTOFSALE"));
}

void TReservationPerson::SetPointOfSale(int AValue)
{
    SetDiffers(QStringLiteral("POINTOFSALE"), AValue);
}

int TReservationPerson::GuestType() const
{
    return Int(QStringLiteral("GUESTTYPE"));
}

void TReservationPerson::SetGuestType(int AValue)
{
    SetDiffers(QStringLiteral("GUESTTYPE"), AValue);
}

int TReservationPerson::PurposeCode() const
{
    return Int(QStringLiteral("PURPOSECODE"));
}

void TReservationPerson::SetPurposeCode(int AValue)
{
    // Anything below 1 means no purpose and is stored as null, so a -1 from an empty selection
    // doesn't end up in the column.
    SetDiffers(QStringLiteral("PURPOSECODE"), AValue < 1 ? QVariant() : QVariant(AValue));
}

int TReservationPerson::CancelCode() const
{
    return Int(QStringLiteral("CANCELCODE"));
}

void TReservationPerson::SetCancelCode(int AValue)
{
    SetDiffers(QStringLiteral("CANCELCODE"), AValue);
}

int TReservationPerson::ControlCode() const
{
    return Int(QStringLiteral("ControlCode"));
}

void TReservationPerson::SetControlCode(int AValue)
{
    SetDiffers(QStringLiteral("ControlCode"), AValue);
}

TCurrency TReservationPerson::CreditMax() const
{
    return Money(QStringLiteral("CREDITMAX"));
}

void TReservationPerson::SetCreditMax(const TCurrency& AValue)
{
    SetDiffers(QStringLiteral("CREDITMAX"), QVariant::fromValue(AValue));
}

QString TReservationPerson::CreditCardNumber() const
{
    return HasRow() ? FRows->CreditCardMasked() : QString();
}

void TReservationPerson::SetCreditCardNumber(const QString& AValue)
{
    // Compared with the number used for payment, since the masked text from CreditCardNumber()
    // can't show whether the number is the same. Blanks around the number make no difference.
    if (Editing() && AValue.trimmed() != CreditCardForPayment().trimmed())
        FRows->SetCreditCard(AValue);
}

QString TReservationPerson::CreditCardForPayment() const
{
    return HasRow() ? FRows->CreditCardForPayment() : QString();
}

int TReservationPerson::MethodOfPayment() const
{
    return Int(QStringLiteral("METHODOFPAYMENT"));
}

void TReservationPerson::SetMethodOfPayment(int AValue)
{
    SetNullFor0(QStringLiteral("METHODOFPAYMENT"), AValue);
}

QString TReservationPerson::Voucher() const
{
    return Text(QStringLiteral("VOUCHER"));
}

void TReservationPerson::SetVoucher(const QString& AValue)
{
    SetDiffers(QStringLiteral("VOUCHER"), AValue);
}

QString TReservationPerson::UserID() const
{
    return Text(QStringLiteral("USERID"));
}

void TReservationPerson::SetUserID(const QString& AValue)
{
    SetDiffers(QStringLiteral("USERID"), AValue);
}

QString TReservationPerson::GroupName() const
{
    return Text(QStringLiteral("GroupName"));
}

void TReservationPerson::SetGroupName(const QString& AValue)
{
    SetDiffers(QStringLiteral("GroupName"), AValue);
}

QString TReservationPerson::AltResNo() const
{
    return Text(QStringLiteral("AltResNo"));
}

void TReservationPerson::SetAltResNo(const QString& AValue)
{
    SetValue(QStringLiteral("AltResNo"), AValue);
}

int TReservationPerson::SplitBill() const
{
    return Int(QStringLiteral("SPLITBILL"));
}

void TReservationPerson::SetSplitBill(int AValue)
{
    SetValue(QStringLiteral("SPLITBILL"), AValue);
}

int TReservationPerson::PaysAdults() const
{
    return Int(QStringLiteral("PaysAdults"));
}

void TReservationPerson::SetPaysAdults(int AValue)
{
    if (HasRow())
        Rows().SetFieldByName(QStringLiteral("PaysAdults"), AValue);
}

TCurrency TReservationPerson::CancellationPercent() const
{
    return Money(QStringLiteral("CancellationPercent"));
}

int TReservationPerson::CurrencyNumber() const
{
    return Int(QStringLiteral("Currency"));
}

void TReservationPerson::SetCurrencyNumber(int AValue)
{
    if (HasRow())
        Rows().SetFieldByName(QStringLiteral("Currency"), AValue);
}

TAddressType TReservationPerson::DiscountCustomerType() const
{
    return TAddressType(Int(QStringLiteral("DiscountCustomerType"), int(atGuest)));
}

void TReservationPerson::SetDiscountCustomerType(TAddressType AValue)
{
    SetValue(QStringLiteral("DiscountCustomerType"), int(AValue));
}

bool TReservationPerson::CallSetInterface() const
{
    return Flag(QStringLiteral("CallSetInterface"), true);
}

void TReservationPerson::SetCallSetInterface(bool AValue)
{
    if (HasRow())
        Rows().SetFieldByName(QStringLiteral("CallSetInterface"), AValue);
}

// Three answers from one nullable column: null is unknown, true a smoker and false a non-smoker.
// The setter writes null for unknown, so the not-asked case isn't lost.
TSmokerStatus TReservationPerson::GuestIsSmoker() const
{
    const QVariant smoker = Value(QStringLiteral("GuestIsSmoker"));
    if (IsNullValue(smoker))
        return ssUnknown;
    return smoker.toBool() ? ssSmoker : ssNotSmoker;
}

void TReservationPerson::SetGuestIsSmoker(TSmokerStatus AValue)
{
    SetValue(QStringLiteral("GuestIsSmoker"), AValue == ssUnknown ? QVariant() : QVariant(AValue == ssSmoker));
}

QDateTime TReservationPerson::Project() const
{
    return Value(QStringLiteral("Project")).toDateTime();
}

void TReservationPerson::SetProject(const QDateTime& AValue)
{
    SetValue(QStringLiteral("Project"), AValue.isValid() ? QVariant(AValue) : QVariant());
}

TGuaranteeCode TReservationPerson::GuaranteeType() const
{
    return TGuaranteeCode(Int(QStringLiteral("GuaranteeType"), int(gcNone)));
}

void TReservationPerson::SetGuaranteeType(TGuaranteeCode AValue)
{
    SetDiffers(QStringLiteral("GuaranteeType"), int(AValue));
}

int TReservationPerson::AutoConfirmed() const
{
    return Int(QStringLiteral("AutoConfirmed"), 1);
}

void TReservationPerson::SetAutoConfirmed(int AValue)
{
    SetValue(QStringLiteral("AutoConfirmed"), AValue);
}

int TReservationPerson::TemplateNumber() const
{
    return Int(QStringLiteral("TemplateNumber"));
}

void TReservationPerson::SetTemplateNumber(int AValue)
{
    SetValue(QStringLiteral("TemplateNumber"), AValue < 1 ? QVariant() : QVariant(AValue));
}

int TReservationPerson::FK_CampaignCode() const
{
    return Int(QStringLiteral("FK_CampaignCode"), -1);
}

void TReservationPerson::SetFK_CampaignCode(int AValue)
{
    SetNullFor0(QStringLiteral("FK_CampaignCode"), AValue);
}

int TReservationPerson::RoomKey() const
{
    return Int(QStringLiteral("RoomKey"));
}

void TReservationPerson::SetRoomKey(int AValue)
{
    SetValue(QStringLiteral("RoomKey"), AValue);
}

int TReservationPerson::TurnawayNumber() const
{
    return Int(QStringLiteral("TurnawayNumber"));
}

void TReservationPerson::SetTurnawayNumber(int AValue)
{
    if (HasRow())
        Rows().SetFieldByName(QStringLiteral("TurnawayNumber"), AValue);
}

bool TReservationPerson::MarkedForBW() const
{
    return Flag(QStringLiteral("MarkedForBW"));
}

void TReservationPerson::SetMarkedForBW(bool AValue)
{
    if (HasRow())
        Rows().SetFieldByName(QStringLiteral("MarkedForBW"), AValue);
}

int TReservationPerson::BWEmail() const
{
    return Int(QStringLiteral("BWEmail"), -1);
}

void TReservationPerson::SetBWEmail(int AValue)
{
    SetValue(QStringLiteral("BWEmail"), AValue);
}

int TReservationPerson::BWEmail3rdParty() const
{
    return Int(QStringLiteral("BWEmail3rdParty"), -1);
}

void TReservationPerson::SetBWEmail3rdParty(int AValue)
{
    SetValue(QStringLiteral("BWEmail3rdParty"), AValue);
}

QDateTime TReservationPerson::CancelByDate() const
{
    return Value(QStringLiteral("CancelByDate")).toDateTime();
}

void TReservationPerson::SetCancelByDate(const QDateTime& AValue)
{
    SetDiffers(QStringLiteral("CancelByDate"), AValue);
}

QDateTime TReservationPerson::ExpireDate() const
{
    return Value(QStringLiteral("ExpireDate")).toDateTime();
}

void TReservationPerson::SetExpireDate(const QDateTime& AValue)
{
    SetDiffers(QStringLiteral("ExpireDate"), AValue);
}

QString TReservationPerson::PassPortNumber() const
{
    return Text(QStringLiteral("PassPortNumber"));
}

void TReservationPerson::SetPassPortNumber(const QString& AValue)
{
    SetValue(QStringLiteral("PassPortNumber"), AValue);
}

int TReservationPerson::PaysChildren1() const
{
    return Int(QStringLiteral("PaysChildren1"));
}

void TReservationPerson::SetPaysChildren1(int AValue)
{
    if (HasRow())
        Rows().SetFieldByName(QStringLiteral("PaysChildren1"), AValue);
}

int TReservationPerson::PaysChildren2() const
{
    return Int(QStringLiteral("PaysChildren2"));
}

void TReservationPerson::SetPaysChildren2(int AValue)
{
    if (HasRow())
        Rows().SetFieldByName(QStringLiteral("PaysChildren2"), AValue);
}

bool TReservationPerson::ExcludeAutoProfile() const
{
    return Flag(QStringLiteral("ExcludeAutoProfile"));
}

void TReservationPerson::SetExcludeAutoProfile(bool AValue)
{
    SetValue(QStringLiteral("ExcludeAutoProfile"), AValue);
}

bool TReservationPerson::EmailRequired() const
{
    return Flag(QStringLiteral("EmailRequired"));
}

void TReservationPerson::SetEmailRequired(bool AValue)
{
    SetValue(QStringLiteral("EmailRequired"), AValue);
}

bool TReservationPerson::SideHouse() const
{
    return Flag(QStringLiteral("SideHouse"));
}

void TReservationPerson::SetSideHouse(bool AValue)
{
    SetValue(QStringLiteral("SideHouse"), AValue);
}

bool TReservationPerson::LockedForExternalUpdate() const
{
    return Flag(QStringLiteral("LockedForExternalUpdate"));
}

void TReservationPerson::SetLockedForExternalUpdate(bool AValue)
{
    SetValue(QStringLiteral("LockedForExternalUpdate"), AValue);
}

int TReservationPerson::InvoiceAutoSettingID() const
{
    return Int(QStringLiteral("FK_InvoiceAutoSettingId"));
}

void TReservationPerson::SetInvoiceAutoSettingID(int AValue)
{
    SetValue(QStringLiteral("FK_InvoiceAutoSettingId"), AValue);
}

bool TReservationPerson::SendToOTA() const
{
    return Flag(QStringLiteral("SendToOTA"));
}

bool TReservationPerson::AriadneDoNotShowOnInfo() const
{
    return Flag(QStringLiteral("AriadneDoNotShowOnInfo"));
}

void TReservationPerson::SetAriadneDoNotShowOnInfo(bool AValue)
{
    SetValue(QStringLiteral("AriadneDoNotShowOnInfo"), AValue);
}

bool TReservationPerson::AriadneShowArrAsOccupied() const
{
    return Flag(QStringLiteral("AriadneShowArrAsOccupied"));
}

void TReservationPerson::SetAriadneShowArrAsOccupied(bool AValue)
{
    SetValue(QStringLiteral("AriadneShowArrAsOccupied"), AValue);
}

TCurrency TReservationPerson::LastCurrencyRate() const
{
    // A row set without this column answers -1, which keeps it apart from the zero of a column
    // that is empty. The setter skips the write in that case.
    if (RowsOpen() && !Rows().FieldExists(QStringLiteral("LastCurrencyRate")))
        return TCurrency::FromInt(-1);
    return Money(QStringLiteral("LastCurrencyRate"));
}

void TReservationPerson::SetLastCurrencyRate(const TCurrency& AValue)
{
    if (HasRow() && Rows().FieldExists(QStringLiteral("LastCurrencyRate")))
        Rows().SetFieldByName(QStringLiteral("LastCurrencyRate"), QVariant::fromValue(AValue));
}

bool TReservationPerson::IsCreatedByChannel() const
{
    return HasRow() && TPersonnelFX::IsUserCodeOfType(UserID(), utChannelBooking);
}

bool TReservationPerson::AutoPlusProduct() const
{
    return Flag(QStringLiteral("AutoPlusProduct"));
}

void TReservationPerson::SetAutoPlusProduct(bool AValue)
{
    SetValue(QStringLiteral("AutoPlusProduct"), AValue);
}

// With ProductNumberNullIsNulProduct set, a person without a product answers -1, the value for
// which the price records price nothing. Otherwise the answer is 0. Without a row it is 0 in both
// cases.
int TReservationPerson::ProductNumber() const
{
    const QVariant product = Value(QStringLiteral("ProductNumber"));
    if (HasRow() && IsNullValue(product) && ProductNumberNullIsNulProduct)
        return -1;
    return product.toInt();
}

// Goes through the stay setter, so another product leads to a recalculation at the next Post. The
// product numbers of the single periods do not.
void TReservationPerson::SetProductNumber(int AValue)
{
    SetStayValue(QStringLiteral("ProductNumber"), AValue == 0 ? QVariant() : QVariant(AValue));
}

int TReservationPerson::PeriodProductNumber(int APeriod) const
{
    // The period number chooses the column; Edit runs over the periods 1 to 4. The other period
    // accessors work the same way.
    return Int(kPeriodProduct(APeriod));
}

void TReservationPerson::SetPeriodProductNumber(int APeriod, int AValue)
{
    SetNullFor0(kPeriodProduct(APeriod), AValue);
}

int TReservationPerson::Day(int APeriod) const
{
    return Int(kPeriodDay(APeriod));
}

void TReservationPerson::SetDay(int APeriod, int AValue)
{
    SetNullFor0(kPeriodDay(APeriod), AValue);
}

TCurrency TReservationPerson::FirstPrice(int APeriod) const
{
    return Money(kPeriodFirstPrice(APeriod));
}

// A zero amount is stored as null and reads back as zero.
void TReservationPerson::SetFirstPrice(int APeriod, const TCurrency& AValue)
{
    SetMoneyNullFor0(kPeriodFirstPrice(APeriod), AValue);
}

TCurrency TReservationPerson::PeriodTotalPrice(int APeriod) const
{
    return Money(kPeriodTotalPrice(APeriod));
}

void TReservationPerson::SetPeriodTotalPrice(int APeriod, const TCurrency& AValue)
{
    SetMoneyNullFor0(kPeriodTotalPrice(APeriod), AValue);
}

bool TReservationPerson::PeriodPriceOverwritten(int APeriod) const
{
    return Flag(kPeriodOverwritten(APeriod));
}

void TReservationPerson::SetPeriodPriceOverwritten(int APeriod, bool AValue)
{
    SetValue(kPeriodOverwritten(APeriod), AValue);
}

int TReservationPerson::SplitBillNumber(int APeriod) const
{
    return Int(kPeriodSplitBill(APeriod));
}

void TReservationPerson::SetSplitBillNumber(int APeriod, int AValue)
{
    SetNullFor0(kPeriodSplitBill(APeriod), AValue);
}

TCurrency TReservationPerson::Price() const
{
    return Money(QStringLiteral("Price"));
}

void TReservationPerson::SetPrice(const TCurrency& AValue)
{
    SetValue(QStringLiteral("Price"), QVariant::fromValue(AValue));
}

TCurrency TReservationPerson::TotalPrice() const
{
    return Money(QStringLiteral("TotalPrice"));
}

void TReservationPerson::SetTotalPrice(const TCurrency& AValue)
{
    SetValue(QStringLiteral("TotalPrice"), QVariant::fromValue(AValue));
}

QDate TReservationPerson::ArrivalDate() const
{
    // A missing or unreadable text gives an invalid date, which callers have to test before
    // comparing.
    return QDate::fromString(Text(QStringLiteral("ArrivalDate")), kDateFormat);
}

void TReservationPerson::SetArrivalDate(const QDate& AValue)
{
    // An invalid date is written as an empty text. A changed date marks the stay for
    // recalculation.
    SetStayValue(QStringLiteral("ArrivalDate"), AValue.toString(kDateFormat));
}

QTime TReservationPerson::ArrivalTime() const
{
    const QTime time = QTime::fromString(Text(QStringLiteral("ArrivalTime")), kTimeFormat);
    // Without a readable time the answer is midnight, so date and time can be joined without a
    // check. An arrival at exactly 00:00 therefore looks the same as none.
    return time.isValid() ? time : QTime(0, 0);
}

void TReservationPerson::SetArrivalTime(const QTime& AValue)
{
    // Times are written without the stay mark, so moving an arrival from 14:00 to 16:00 does not
    // start a recalculation, while changing its date does.
    SetValue(QStringLiteral("ArrivalTime"), AValue.toString(kTimeFormat));
}

QDate TReservationPerson::DepartureDate() const
{
    return QDate::fromString(Text(QStringLiteral("DepartureDate")), kDateFormat);
}

void TReservationPerson::SetDepartureDate(const QDate& AValue)
{
    SetStayValue(QStringLiteral("DepartureDate"), AValue.toString(kDateFormat));
}

QTime TReservationPerson::DepartureTime() const
{
    const QTime time = QTime::fromString(Text(QStringLiteral("DepartureTime")), kTimeFormat);
    return time.isValid() ? time : QTime(0, 0);
}

void TReservationPerson::SetDepartureTime(const QTime& AValue)
{
    SetValue(QStringLiteral("DepartureTime"), AValue.toString(kTimeFormat));
}

int TReservationPerson::Adults() const
{
    return Int(QStringLiteral("Adults"));
}

void TReservationPerson::SetAdults(int AValue)
{
    SetStayValue(QStringLiteral("Adults"), AValue);
}

int TReservationPerson::Children1() const
{
    return Int(QStringLiteral("Children1"));
}

void TReservationPerson::SetChildren1(int AValue)
{
    SetStayValue(QStringLiteral("Children1"), AValue);
}

int TReservationPerson::Children2() const
{
    return Int(QStringLiteral("Children2"));
}

void TReservationPerson::SetChildren2(int AValue)
{
    SetStayValue(QStringLiteral("Children2"), AValue);
}

int TReservationPerson::ReservationGroup() const
{
    return Int(QStringLiteral("FK_ReservationGroup"));
}

void TReservationPerson::SetReservationGroup(int AValue)
{
    SetDiffers(QStringLiteral("FK_ReservationGroup"), AValue);
}

TReservationState TReservationPerson::SendState() const
{
    // Filed by guest number and not kept in the row, so the answer follows the cursor.
    return FSendStateList.GetSendState(GuestNumber());
}

void TReservationPerson::SetSendState(TReservationState AValue)
{
    FSendStateList.Add(GuestNumber(), AValue);
}

// Doesn't make or open the room line. While there is no open one the answer is -1, so the pricing
// has no booked type to go by.
int TReservationPerson::PricingRoomTypeNumber() const
{
    return FRoomLine && FRoomLine->Active() ? FRoomLine->BookedTypeNumber() : -1;
}

TNameListSetting TReservationPerson::NameListSetting()
{
    return RoomLine().NameListSetting();
}

TRowSet* TReservationPerson::RowDataSet()
{
    return &Rows();
}

} // namespace vendrix

namespace vendrix {

// The rows in memory take what the procedure stored, so that they neither show
// the old stay nor write it back: the guest's room line (without a line set open
// on the guest nothing of it is held) and the head row.
void TReservationPerson::TakeStoredStay(int AGuestNumber, const TArrivalAndDepartureResult& AStored)
{
    // The invalid date stands for "no stay returned for this guest" and leaves the line alone. The
    // head, guest 0, is also left out, as it is handled further down.
    const QDate guestArrival = QDate::fromString(AStored.GuestArrivalDate, kDateFormat);
    if (AGuestNumber > 0 && guestArrival.isValid() && FRoomLine && FRoomLine->Active() && !FRoomLine->IsEOF()
        && FRoomLine->GotoGuest(AGuestNumber)) {
        TRoomBookingLine& line = *FRoomLine;
        line.Edit();
        line.SetArrivalDate(guestArrival);
        line.SetDepartureDate(QDate::fromString(AStored.GuestDepartureDate, kDateFormat));
        line.SetArrivalTime(QTime::fromString(AStored.GuestArrivalTime, kTimeFormat));
        line.SetDepartureTime(QTime::fromString(AStored.GuestDepartureTime, kTimeFormat));
        line.SetAdults(AStored.GuestAdults);
        line.SetChildren1(AStored.GuestChildren1);
        line.SetChildren2(AStored.GuestChildren2);
        line.SetPrice(AStored.GuestPrice);
        line.SetTotalPrice(AStored.GuestTotalPrice);
        line.SetProductNumber(AStored.GuestProductNumber);
        line.Post();
        // The line takes the same values the procedure stored and writes them at once, so it has
        // no pending change left that could later put an older stay back.
        line.ApplyUpdates();
    }
    if (!Active())
        return;
    // Remembered because the work below moves to the head row; the last step returns to this
    // person.
    const int current = GuestNumber();
    // A filter could hide guest 0, and the head row would then not be found.
    if (Rows().Filtered())
        Rows().SetFiltered(false);
    if (!QDate::fromString(AStored.ArrivalDate, kDateFormat).isValid() || !GotoGuest(0))
        return;
    Edit();
    // The head's own columns as stored, past the person's re-pricing marks.
    SetValue(QStringLiteral("ArrivalDate"), AStored.ArrivalDate);
    SetValue(QStringLiteral("ArrivalTime"), AStored.ArrivalTime);
    SetValue(QStringLiteral("DepartureDate"), AStored.DepartureDate);
    SetValue(QStringLiteral("DepartureTime"), AStored.DepartureTime);
    SetValue(QStringLiteral("Adults"), AStored.Adults);
    SetValue(QStringLiteral("Children1"), AStored.Children1);
    SetValue(QStringLiteral("Children2"), AStored.Children2);
    // These two setters don't mark the stay, and Post leaves guest 0 out as well, so the stored
    // prices are not calculated anew.
    SetPrice(AStored.Price);
    SetTotalPrice(AStored.TotalPrice);
    Post();
    ApplyUpdates();
    GotoGuest(current);
}

// Lets the database work out the stay of the current guest and, when asked, of the reservation,
// then brings the rows in memory into line. Nothing happens on a closed set.
void TReservationPerson::UpdateArrivalAndDepartureDate(bool AUpdateMainRes, TDbState* ADBName, int AMoveFromRoom,
                                                       int AMoveToRoom)
{
    if (!Active())
        return;
    // The procedure works on what is stored, so pending edits have to be written before it runs.
    ApplyUpdates();
    // Without a state of its own from the caller the rows' state is used, and with it any
    // transaction already open there.
    TDbState* state = ADBName ? ADBName : XState();
    const int reference = ReferenceNumber();
    const int guest = GuestNumber();
    constexpr int kTries = 3;
    TArrivalAndDepartureResult stored;
    // The loop has no end condition; it is left by the break after success or by a throw. With
    // three tries there are at most two waits, and a third refusal ends in the exception.
    for (int attempt = 1;; ++attempt) {
        // A refused lock aborts a server's transaction: each try has a savepoint.
        const bool nested = state && state->InTransaction();
        if (nested)
            state->NestedTran().BeginTran();
        try {
            stored = TReservationFX::UpdateArrivalAndDeparture(state, reference, guest, AUpdateMainRes);
            // Runs when a room number is given on either side, so a move from room 12 to none
            // still counts. It lies in the same try as the first call, and a failure here undoes
            // both when there is a savepoint.
            if (AMoveFromRoom + AMoveToRoom > 0)
                TReservationFX::UpdateArrivalAndDepartureDate(state, reference, guest, AMoveFromRoom, AMoveToRoom);
            if (nested)
                state->NestedTran().Commit();
            break;
        } catch (const EDbError& e) {
            if (nested)
                state->NestedTran().Rollback();
            // Lock refusals are known by their error code or, failing that, by the message text.
            // Other database errors are passed on at the first try, since repeating would not
            // help.
            const bool locked = e.SQLErrorCode() == 1222 || e.SQLErrorCode() == 1205
                                || e.Message().contains(QStringLiteral("Lock request"));
            if (!locked)
                throw;
            if (attempt == kTries)
                throw EOrvantaException(
                    ClassName(), QStringLiteral("UpdateArrivalAndDepartureDate"),
                    QCoreApplication::translate(
                        "TReservationPerson",
                        "It wasn't possible to update dates on reservation as it was locked by another user"));
            // Waits after the rollback, so the savepoint is not open meanwhile. The calling thread
            // stands still for that second.
            QThread::msleep(1000);
        } catch (...) {
            // Covers errors that are not database errors, so the savepoint is closed for them too
            // before they go on unchanged. The exception thrown in the handler above does not pass
            // through here.
            if (nested)
                state->NestedTran().Rollback();
            throw;
        }
    }
    // Reached only after a successful try. On a failure the rows in memory keep their values, as
    // nothing new was stored for them to take.
    TakeStoredStay(guest, stored);
}

} // namespace vendrix
