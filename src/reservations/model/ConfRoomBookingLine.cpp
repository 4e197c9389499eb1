/*
 * Holds the hall and table lines of one reservation, with the product note of each line, as an
 * editable row set. Before opening, callers set the reference number, guest and table choice;
 * these values are kept in FFields and CreateSQL turns them into the query's filters. Once open,
 * the properties read and write the current row through Value and SetValue, guided by one rule per
 * column. Notes live in a second row set that is loaded on first use and shares the database state
 * with the lines. Changes to both wait for ApplyUpdates, which picks the order of the two saves
 * from the apply mode.
 */
#include "reservations/model/ConfRoomBookingLine.h"

#include "core/OrvantaException.h"
#include "customers/notes/NoteStoresFX.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "folio/store/ExchangeCalculatorCL.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/model/ConfRoomBookingLineFX.h"
#include "reservations/model/HallBookings.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"
#include "settings/HotelSetupTX.h"

#include <array>

namespace vendrix {

namespace {

// What a closed component reads.
enum TClosedRead : unsigned char {
    crField, // the value last written to it
    crFixed, // the rule's fixed value
};

// What a write stores in the column of a row being edited or inserted.
enum TColumnWrite : unsigned char {
    cwValue,        // the value
    cwZeroNull,     // NULL for 0 (and for an empty text)
    cwBelowOneNull, // NULL for a value below 1
    cwProduct,      // a product above 0, or -1 (no product); NULL for any other value
    cwNever,        // not written
};

// When a write is kept in the component's own field.
enum TFieldWrite : unsigned char {
    fwAlways,
    fwClosed,        // only while closed
    fwUnlessWritten, // whenever the column is not written (closed, or not editing)
    fwNever,
};

// One rule answers three questions for a property: what it reads while the lines are closed, what
// reaches the column while a row is edited, and when the value is remembered in FFields. Closed
// and Field belong together: a crFixed rule has fwNever, because its closed read does not look at
// FFields.
struct TLineColumnRule {
    TConfRoomBookingLine::TLineColumn Property;
    const char* Column;
    TClosedRead Closed;
    int Fixed; // a closed crFixed read; 0 reads "" for a text
    TColumnWrite Write;
    TFieldWrite Field;
};

using C = TConfRoomBookingLine;

// Every column property: its column, what it reads while closed and how it is written.
constexpr std::array<TLineColumnRule, TConfRoomBookingLine::lcCount> kLineColumns{{
    {C::lcNumberOfRooms, "NumberOfRooms", crField, 0, cwValue, fwAlways},
    {C::lcArrivalDate, "ArrivalDate", crField, 0, cwValue, fwAlways},
    {C::lcArrivalTime, "ArrivalTime", crField, 0, cwValue, fwAlways},
    {C::lcDepartureDate, "DepartureDate", crField, 0, cwValue, fwAlways},
    {C::lcDepartureTime, "DepartureTime", crField, 0, cwValue, fwAlways},
    {C::lcAdults, "Adults", crField, 0, cwValue, fwAlways},
    {C::lcChildren1, "Children1", crField, 0, cwValue, fwAlways},
    {C::lcChildren2, "Children2", crFixed, 0, cwValue, fwNever},
    {C::lcFirstDayPrice, "Price", crField, 0, cwZeroNull, fwAlways},
    {C::lcTotalPrice, "TotalPrice", crField, 0, cwZeroNull, fwAlways},
    {C::lcScreenLine, "ScreenLine", crField, 0, cwValue, fwAlways},
    {C::lcChairNumber, "ChairNumber", crField, 0, cwValue, fwAlways},
    {C::lcSchemePattern, "SchemePattern", crField, 0, cwZeroNull, fwAlways},
    {C::lcSchemeWeekDays, "SchemeWeekDays", crField, 0, cwValue, fwAlways},
    {C::lcLinkLineNumber, "LinkLineNumber", crField, 0, cwBelowOneNull, fwClosed},
    {C::lcPriceOverwritten, "PriceOverWritten", crFixed, 0, cwValue, fwNever},
    {C::lcPriceIsUserOverwritten, "PriceIsUserOverwritten", crFixed, 0, cwValue, fwNever},
    {C::lcReferenceNumber, "ReferenceNumber", crField, 0, cwValue, fwClosed},
    {C::lcBookedHallTypeNumber, "BookedConferenceRoomTypeNumber", crFixed, -1, cwBelowOneNull, fwNever},
    {C::lcConferenceroomNumber, "ConferenceRoomNumber", crFixed, 0, cwBelowOneNull, fwNever},
    {C::lcProductNumber, "ProductNumber", crFixed, -1, cwProduct, fwNever},
    {C::lcPacketNumber, "PackageNumber", crFixed, -1, cwBelowOneNull, fwNever},
    {C::lcTableSetupNumber, "ConferenceRoomSetupNumber", crFixed, -1, cwBelowOneNull, fwNever},
    {C::lcFK_ChargeDepartment, "FK_ChargeDepartment", crFixed, 0, cwBelowOneNull, fwNever},
    {C::lcFK_HallLineLinkNumber, "FK_HallLineLinkNumber", crFixed, 0, cwBelowOneNull, fwNever},
    {C::lcIsTableReservation, "TableBooking", crField, 0, cwValue, fwClosed},
    {C::lcTableStatus, "TableStatus", crField, 0, cwValue, fwUnlessWritten},
    {C::lcSmoker, "Smoker", crField, 0, cwValue, fwClosed},
    {C::lcGuestNumber, "GuestNo", crField, 0, cwValue, fwClosed},
    {C::lcAllocationLocked, "AllocationLocked", crFixed, 0, cwValue, fwNever},
    {C::lcTableSetupNote, "TableSetupNote", crFixed, 0, cwZeroNull, fwNever},
    {C::lcHallSchedulerNote, "HallSchedulerNote", crFixed, 0, cwZeroNull, fwNever},
    {C::lcMeetingSecret, "MeetingSecret", crFixed, 0, cwValue, fwNever},
    {C::lcMaxPax, "MaxPax", crFixed, 0, cwValue, fwNever},
    {C::lcPlenum, "Plenum", crFixed, 0, cwValue, fwNever},
    {C::lcProductNoteNumber, "ProductNoteNumber", crFixed, -1, cwNever, fwNever},
}};

// Rule() uses the enum value as an index, so a row out of place would silently give a property
// another one's column. This runs at compile time and stops the build instead; a new property
// needs its enum value and its table row at the same position.
constexpr bool RulesInOrder()
{
    for (size_t i = 0; i < kLineColumns.size(); ++i)
        if (kLineColumns[i].Property != static_cast<TConfRoomBookingLine::TLineColumn>(i))
            return false;
    return true;
}
static_assert(RulesInOrder(), "kLineColumns follows TLineColumn");

const TLineColumnRule& Rule(TConfRoomBookingLine::TLineColumn AColumn)
{
    return kLineColumns.at(static_cast<size_t>(AColumn));
}

// An invalid variant (no row, no such column) and a valid one holding NULL are treated alike.
bool IsNullValue(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

// Currency is tested by its units and text by emptiness, since neither is reliably judged as a
// number: a pattern text such as "abc" would turn into 0 and be stored as NULL.
bool IsZeroValue(const QVariant& AV)
{
    if (IsNullValue(AV))
        return true;
    if (AV.userType() == qMetaTypeId<TCurrency>())
        return AV.value<TCurrency>().Units() == 0;
    if (AV.userType() == QMetaType::QString)
        return AV.toString().isEmpty();
    return AV.toDouble() == 0;
}

// Example for cwProduct: 12 is stored as 12, -1 as -1, and 0 or -3 as NULL. For cwBelowOneNull
// both 0 and -1 become NULL. The conversion affects the column alone; SetValue keeps the
// unconverted value in FFields.
QVariant ColumnValue(const TLineColumnRule& ARule, const QVariant& AValue)
{
    switch (ARule.Write) {
    case cwZeroNull:
        return IsZeroValue(AValue) ? QVariant() : AValue;
    case cwBelowOneNull:
        return AValue.toInt() < 1 ? QVariant() : AValue;
    case cwProduct:
        return AValue.toInt() > 0 || AValue.toInt() == -1 ? AValue : QVariant();
    case cwValue:
    case cwNever:
        break;
    }
    return AValue;
}

// Gives the properties whose unset state must differ from an empty variant. Without the -1 an
// unset guest would read 0, which CreateSQL takes as a filter on lines without a guest.
QVariant InitialField(TConfRoomBookingLine::TLineColumn AColumn)
{
    switch (AColumn) {
    case C::lcGuestNumber:
        return -1; // every guest's lines
    case C::lcTableStatus:
        return int(rsNone);
    case C::lcFirstDayPrice:
    case C::lcTotalPrice:
        return QVariant::fromValue(TCurrency());
    default:
        return {};
    }
}

// Dates are stored as yyyyMMdd text and anything after the eighth character is ignored: "20240315"
// gives 15 March 2024. An empty or unreadable text gives an invalid date, which callers test with
// isValid().
QDate DayOf(const QVariant& AText)
{
    return QDate::fromString(AText.toString().left(8), QStringLiteral("yyyyMMdd"));
}

// The stored 'HH:mm' text; midnight when empty or unreadable.
QTime TimeOf(const QVariant& AText)
{
    const QString text = AText.toString().trimmed();
    for (const QString& format : {QStringLiteral("HH:mm"), QStringLiteral("H:mm"), QStringLiteral("HH:mm:ss")}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return time;
    }
    return QTime(0, 0);
}

// An invalid date becomes an empty text, which DayOf reads back as an invalid date.
QString DayText(const QDate& ADay)
{
    return ADay.isValid() ? ADay.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// Seconds are dropped, so 14:30:45 is stored as "14:30". An invalid time becomes an empty text,
// and TimeOf reads that back as midnight, not as invalid.
QString TimeText(const QTime& ATime)
{
    return ATime.isValid() ? ATime.toString(QStringLiteral("HH:mm")) : QString();
}

} // namespace

TConfRoomBookingLine::TConfRoomBookingLine(TDbState* AState)
    : FLines(std::make_unique<TBaseReservationConferenceLineFX>(AState, ClassName())),
      FNotes(std::make_unique<TNotesFX>(AState)), FLinesTableName(QStringLiteral("ReservationConferenceLine"))
{
    // Properties without an initial value get no entry, so they read as an invalid variant, which
    // converts to 0, an empty text or an invalid date.
    for (int c = 0; c < lcCount; ++c)
        if (const QVariant initial = InitialField(TLineColumn(c)); initial.isValid())
            FFields.insert(c, initial);
}

// Defined here, where the types behind the unique_ptr members are complete, as their deletion
// requires.
TConfRoomBookingLine::~TConfRoomBookingLine() = default;

// ---------------------------------------------------------------- the rows

TBasicClient& TConfRoomBookingLine::Lines() const
{
    return FLines->Client();
}

bool TConfRoomBookingLine::LinesOpen() const
{
    // HasClient comes first so that Lines() is not asked for before there is a client. Nearly
    // every method relies on this test to choose between the row and the stored fields.
    return FLines->HasClient() && Lines().Active();
}

bool TConfRoomBookingLine::Editing() const
{
    return LinesOpen() && (Lines().State() == dsEdit || Lines().State() == dsInsert);
}

bool TConfRoomBookingLine::HasRow() const
{
    return LinesOpen() && !Lines().IsEmpty();
}

// Gives an invalid variant when the lines are closed, when there is no row or when the query has
// no such column, so callers can convert the answer without checking first.
QVariant TConfRoomBookingLine::Column(const char* AName) const
{
    const QString name = QString::fromLatin1(AName);
    return HasRow() && Lines().FieldExists(name) ? Lines().FieldByName(name) : QVariant();
}

// Being open decides, not having a row: with open but empty lines the answer is an invalid
// variant, not the closed value. The product number thus reads -1 while closed and 0 after toInt()
// on an empty set.
QVariant TConfRoomBookingLine::Value(TLineColumn AColumn) const
{
    const TLineColumnRule& rule = Rule(AColumn);
    if (LinesOpen())
        return Column(rule.Column);
    if (rule.Closed == crField)
        return FFields.value(AColumn);
    return rule.Fixed;
}

// A write can reach the row, the field, both or neither. While browsing, a total price goes to
// FFields alone and the open row still reads its old value; a product number is dropped
// altogether. The caller must therefore have the row in edit or insert mode to change it.
void TConfRoomBookingLine::SetValue(TLineColumn AColumn, const QVariant& AValue)
{
    const TLineColumnRule& rule = Rule(AColumn);
    const bool written = rule.Write != cwNever && Editing() && Lines().FieldExists(QString::fromLatin1(rule.Column));
    if (written)
        Lines().SetFieldByName(QString::fromLatin1(rule.Column), ColumnValue(rule, AValue));
    // fwClosed protects the values the rows were loaded by: setting the reference number on an
    // open line changes that line, while FFields keeps the number that Insert and the searches
    // use.
    const bool keep = rule.Field == fwAlways || (rule.Field == fwClosed && !LinesOpen())
                      || (rule.Field == fwUnlessWritten && !written);
    if (keep)
        FFields.insert(AColumn, AValue);
}

// ---------------------------------------------------------------- the dataset protocol

TDbState* TConfRoomBookingLine::XState() const
{
    return FLines->State();
}

// Lines and notes get the same state, so that both are read and saved through one database
// session. An open row set keeps the state it was opened with, and the call then does nothing.
void TConfRoomBookingLine::SetXState(TDbState* AValue)
{
    if (LinesOpen())
        return;
    FLines->SetState(AValue);
    FNotes->SetState(AValue);
}

void TConfRoomBookingLine::SetHotelNumber(int AValue)
{
    if (!LinesOpen())
        FHotelNumber = AValue;
}

void TConfRoomBookingLine::SetLinesTableName(const QString& AValue)
{
    if (!LinesOpen())
        FLinesTableName = AValue;
}

void TConfRoomBookingLine::SetLocked(bool AValue)
{
    if (!LinesOpen())
        FLocked = AValue;
}

void TConfRoomBookingLine::SetRowsLocked(bool AValue)
{
    if (!LinesOpen())
        FRowsLocked = AValue;
}

// Counts changed lines and pending notes. UpdatesPending differs: it leaves the notes out and also
// answers true for a line still in edit or insert mode.
bool TConfRoomBookingLine::Modified() const
{
    return (LinesOpen() && Lines().ChangeCount() > 0) || FNotes->UpdatesPending();
}

bool TConfRoomBookingLine::UpdatesPending() const
{
    return LinesOpen() && (Lines().UpdatesPending() || Editing());
}

// Closed lines are at both their beginning and their end, so a loop that runs until IsEOF stops at
// once.
bool TConfRoomBookingLine::IsBOF() const
{
    return !LinesOpen() || Lines().Bof();
}

bool TConfRoomBookingLine::IsEOF() const
{
    return !LinesOpen() || Lines().Eof();
}

bool TConfRoomBookingLine::Active() const
{
    return LinesOpen();
}

// Rebuilds the whole query from the current fields on each opening. Reset and ClearSortOrder come
// first so that filters and sort numbers of an earlier opening do not linger.
void TConfRoomBookingLine::CreateSQL()
{
    if (LinesOpen())
        return;
    TBaseReservationConferenceLineFX& q = *FLines;
    q.Reset();
    q.ClearSortOrder();
    q.Properties().SetReferenceNumber(FFields.value(lcReferenceNumber).toInt());
    // Takes the lines whose LinkLineNumber is 0 or NULL, leaving out those linked to another line.
    // The same pair of a value and SetAsNULL with niwOR is used below wherever NULL counts as 0.
    q.Properties().SetLinkLineNumber(0);
    q.SetAsNULL(QStringLiteral("LinkLineNumber"), niwOR);
    int sort = 0;
    if (OrderByTime) {
        q.TableDef()->GetItem(QStringLiteral("ArrivalDate")).SortNumber = ++sort;
        q.TableDef()->GetItem(QStringLiteral("ArrivalTime")).SortNumber = ++sort;
    }
    q.TableDef()->GetItem(QStringLiteral("ScreenLine")).SortNumber = ++sort;
    q.TableDef()->GetItem(QStringLiteral("ReservationConfLineNumber")).SortNumber = ++sort;
    const bool tables = FFields.value(lcIsTableReservation).toInt() != 0;
    // With LoadHallsAndTables there is no filter, so both kinds come in. Otherwise tables need
    // TableBooking 1, while halls take 0 or NULL.
    if (!LoadHallsAndTables) {
        q.Properties().SetTableBooking(tables ? 1 : 0);
        if (!tables)
            q.SetAsNULL(QStringLiteral("TableBooking"), niwOR);
    }
    // -1 sets no filter and loads the lines of every guest, 0 loads lines with GuestNo 0 or NULL,
    // and 7 loads those of guest 7.
    const int guest = FFields.value(lcGuestNumber).toInt();
    if (guest >= 0) {
        q.Properties().SetGuestNo(guest);
        if (guest == 0)
            q.SetAsNULL(QStringLiteral("GuestNo"), niwOR);
    }
    const bool locked = FLocked || FRowsLocked;
    q.SetTableHintSet(locked ? TSQLTableHintSet{sthRowLock} : TSQLTableHintSet{});
    // A read that waited in vain for its lock leaves the unit of work usable.
    q.Recoverable = locked;
}

void TConfRoomBookingLine::OpenLines()
{
    CreateSQL();
    if (!LinesOpen())
        Lines().Open();
}

// Closing also closes the notes and forgets the number of a new line. Opening does nothing without
// a reference number of at least 1, so callers cannot take the lines to be open afterwards.
void TConfRoomBookingLine::SetActive(bool AValue)
{
    if (!AValue) {
        if (FLines->HasClient())
            Lines().Close();
        if (FNotes->HasClient())
            FNotes->Client().Close();
        FIdentityValue = 0;
        return;
    }
    if (LinesOpen() || FFields.value(lcReferenceNumber).toInt() < 1)
        return;
    try {
        // When a row lock is not granted in time, the lines are read a second time without locks.
        // Any other database error, or one raised when no lock was asked for, goes on to the
        // caller.
        OpenLines();
    } catch (const EDbError& e) {
        // Only a lock not had in time is worth another read, without the locks.
        if (!(FLocked || FRowsLocked) || TBaseQuery::GetSQLErrorCode(XState(), e) != secLockTimeOut)
            throw;
        DataLogWarning(ClassName() + QStringLiteral(".SetActive"),
                       QStringLiteral("The hall lines of reservation %1 are locked; read without locks")
                           .arg(FFields.value(lcReferenceNumber).toInt()));
        // The flags stay off after this fallback, so they tell the caller that the rows are not
        // locked, and later openings ask for no lock until they are set again. They must be
        // cleared before OpenLines, which builds the lock hint from them.
        FLocked = false;
        FRowsLocked = false;
        if (FLines->HasClient())
            Lines().Close();
        OpenLines();
    }
    Lines().First();
}

// Loads once and then keeps the set until SetActive(false), because loading again would lose
// unsaved notes. Notes added later are appended to this same set.
void TConfRoomBookingLine::OpenNotes()
{
    if (FNotes->HasClient() && FNotes->Client().Active())
        return;
    // The notes of every line at once, so that the changes of several lines'
    // notes wait together for ApplyUpdates.
    QStringList notes;
    for (int row = 0; row < Lines().RecordCount(); ++row)
        if (const int note = ValueAt(row, "ProductNoteNumber").toInt(); note > 0)
            notes << QString::number(note);
    FNotes->Reset();
    // With no note on any line the list is -1, a number no line's note has, so the set opens empty
    // and can still take new notes.
    FNotes->SetAsCSV(QStringLiteral("NoteNumber"), notes.isEmpty() ? QStringLiteral("-1") : notes.join(u','));
    FNotes->Client().Open();
}

int TConfRoomBookingLine::Count() const
{
    return LinesOpen() ? Lines().RecordCount() : 0;
}

// Answers -1 for closed lines, where Count answers 0, so a caller can tell closed from empty.
int TConfRoomBookingLine::RecordCount() const
{
    return LinesOpen() ? Lines().RecordCount() : -1;
}

void TConfRoomBookingLine::First()
{
    if (LinesOpen())
        Lines().First();
}

void TConfRoomBookingLine::Prior()
{
    if (LinesOpen())
        Lines().Prior();
}

void TConfRoomBookingLine::Next()
{
    if (LinesOpen())
        Lines().Next();
}

void TConfRoomBookingLine::Last()
{
    if (LinesOpen())
        Lines().Last();
}

// Posts a line still being edited, appends a row and gives it its number at once, so that the
// number is known before the line is saved. Reference number, guest and table flag are copied from
// the load filters; otherwise the new line could be missing when the lines are next read.
void TConfRoomBookingLine::Insert()
{
    if (!LinesOpen())
        return;
    if (Editing())
        Lines().Post();
    Lines().Append();
    FIdentityValue = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), nullptr);
    if (FIdentityValue < 1)
        throw Exception(ClassName() + QStringLiteral(".Insert: GetNextNumber returned ")
                        + QString::number(FIdentityValue));
    Lines().SetFieldByName(QStringLiteral("ReservationConfLineNumber"), FIdentityValue);
    // The new line belongs to the lines loaded.
    Lines().SetFieldByName(QStringLiteral("ReferenceNumber"), FFields.value(lcReferenceNumber).toInt());
    // A guest of -1 means that the lines of every guest are loaded, so GuestNo is left unset.
    if (const int guest = FFields.value(lcGuestNumber).toInt(); guest >= 0)
        Lines().SetFieldByName(QStringLiteral("GuestNo"), guest);
    Lines().SetFieldByName(QStringLiteral("TableBooking"), FFields.value(lcIsTableReservation).toInt() != 0 ? 1 : 0);
}

// Clears the number kept by Insert, so that ReservationConferenceLineNumber reads the row again. A
// row already in edit or insert mode stays as it is.
void TConfRoomBookingLine::Edit()
{
    if (!LinesOpen())
        return;
    FIdentityValue = 0;
    if (!Lines().IsEmpty() && Lines().State() == dsBrowse)
        Lines().Edit();
}

void TConfRoomBookingLine::Post()
{
    FIdentityValue = 0;
    if (Editing())
        Lines().Post();
    if (FNotes->HasClient() && FNotes->Client().Active()
        && (FNotes->Client().State() == dsEdit || FNotes->Client().State() == dsInsert))
        FNotes->Client().Post();
}

void TConfRoomBookingLine::Cancel()
{
    if (!LinesOpen())
        return;
    if (Editing())
        Lines().Cancel();
    FIdentityValue = 0;
    FNotes->CancelUpdates();
}

// The note is looked up before the line goes, because its number is read from the current line;
// after Lines().Delete() another line may be current and its note would be removed instead. Both
// deletions wait for ApplyUpdates.
void TConfRoomBookingLine::Delete()
{
    SetApplyMode(amDelete);
    if (!HasRow())
        return;
    LoadNote();
    const bool withNote = NoteRowExists();
    Lines().Delete();
    if (withNote)
        FNotes->Client().Delete();
}

// Rows still being edited are posted first, so that their changes are part of the save.
void TConfRoomBookingLine::ApplyUpdates()
{
    const bool lines = LinesOpen();
    const bool notes = FNotes->HasClient() && FNotes->Client().Active();
    if (lines && Editing())
        Lines().Post();
    if (notes && (FNotes->Client().State() == dsEdit || FNotes->Client().State() == dsInsert))
        FNotes->Client().Post();
    // A line refers to its note by number. When deleting, the line is saved first so that no
    // stored line points to a note already gone; otherwise the note is saved first so that it
    // exists when the line that names it arrives.
    if (ApplyMode() == amDelete) {
        if (lines)
            Lines().ExtApplyUpdates();
        if (notes)
            FNotes->ApplyUpdates();
    } else {
        if (notes)
            FNotes->ApplyUpdates();
        if (lines)
            Lines().ExtApplyUpdates();
    }
    if (lines || notes)
        FIdentityValue = 0;
}

void TConfRoomBookingLine::CancelUpdates()
{
    if (LinesOpen())
        Lines().CancelUpdates();
    FNotes->CancelUpdates();
}

QByteArray TConfRoomBookingLine::GetBookmark()
{
    return RowBookmark(Lines(), LinesOpen());
}

void TConfRoomBookingLine::GotoBookmark(const QByteArray& ASavePlace)
{
    GotoRowBookmark(Lines(), LinesOpen(), ASavePlace);
}

// Called between the edit and the post of ConvertRow. It needs that edit mode: without it SetValue
// would change the stored fields and leave the row's prices alone.
void TConfRoomBookingLine::UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                                              const TCurrency& ANewCurrencyRate)
{
    SetFirstDayPrice(TExchangeCalculatorCL::ConvertPriceFromOldToNewCurrencyRate(FirstDayPrice(), AOldCurrencyRate,
                                                                                 ANewCurrencyRate));
    SetTotalPrice(
        TExchangeCalculatorCL::ConvertPriceFromOldToNewCurrencyRate(TotalPrice(), AOldCurrencyRate, ANewCurrencyRate));
}

// ---------------------------------------------------------------- moving to a line

bool TConfRoomBookingLine::find(int AValue)
{
    return LinesOpen() && Lines().Locate(QStringLiteral("ReservationConfLineNumber"), {AValue});
}

bool TConfRoomBookingLine::findByRefNumber(int AValue)
{
    return LinesOpen() && Lines().Locate(QStringLiteral("ReferenceNumber"), {AValue});
}

// ALine is compared with ReservationConfLineNumber, not with the ScreenLine column that
// FindScreenLineNumber searches. Closed lines are opened first; if that cannot be done for want of
// a reference number, the search answers false.
bool TConfRoomBookingLine::GotoScreenLine(int ALine)
{
    if (ALine < 1)
        return false;
    if (!LinesOpen())
        SetActive(true);
    return find(ALine);
}

bool TConfRoomBookingLine::FindScreenLineNumber(int ALocateScreenLineNumber)
{
    return FindScreenLineNumber(ALocateScreenLineNumber, FFields.value(lcReferenceNumber).toInt());
}

// Searches on both columns together, since a screen line number by itself does not say which
// reservation it belongs to. False also when the lines are closed.
bool TConfRoomBookingLine::FindScreenLineNumber(int AScreenLineNumber, int AReferenceNumber)
{
    return LinesOpen()
           && Lines().Locate(QStringLiteral("ReferenceNumber;ScreenLine"), {AReferenceNumber, AScreenLineNumber});
}

// ---------------------------------------------------------------- typed columns

QDate TConfRoomBookingLine::ArrivalDate() const
{
    return DayOf(Value(lcArrivalDate));
}

void TConfRoomBookingLine::SetArrivalDate(const QDate& AValue)
{
    SetValue(lcArrivalDate, DayText(AValue));
}

QDate TConfRoomBookingLine::DepartureDate() const
{
    return DayOf(Value(lcDepartureDate));
}

void TConfRoomBookingLine::SetDepartureDate(const QDate& AValue)
{
    SetValue(lcDepartureDate, DayText(AValue));
}

QTime TConfRoomBookingLine::ArrivalTime() const
{
    return TimeOf(Value(lcArrivalTime));
}

void TConfRoomBookingLine::SetArrivalTime(const QTime& AValue)
{
    SetValue(lcArrivalTime, TimeText(AValue));
}

QTime TConfRoomBookingLine::DepartureTime() const
{
    return TimeOf(Value(lcDepartureTime));
}

void TConfRoomBookingLine::SetDepartureTime(const QTime& AValue)
{
    SetValue(lcDepartureTime, TimeText(AValue));
}

TCurrency TConfRoomBookingLine::FirstDayPrice() const
{
    // A price of 0 is stored as NULL, and the default here turns that NULL back into 0, so the two
    // cases cannot be told apart by a reader.
    return TCurrency::VarToCurrencyDef(Value(lcFirstDayPrice), TCurrency());
}

void TConfRoomBookingLine::SetFirstDayPrice(const TCurrency& AValue)
{
    SetValue(lcFirstDayPrice, QVariant::fromValue(AValue));
}

TCurrency TConfRoomBookingLine::TotalPrice() const
{
    return TCurrency::VarToCurrencyDef(Value(lcTotalPrice), TCurrency());
}

void TConfRoomBookingLine::SetTotalPrice(const TCurrency& AValue)
{
    SetValue(lcTotalPrice, QVariant::fromValue(AValue));
}

// A stored number outside the known patterns, and NULL on a row, must not become an invalid enum
// value: the first reads as spNotDefined, the second is checked as 0.
TSchemePattern TConfRoomBookingLine::SchemePattern() const
{
    const int pattern = Value(lcSchemePattern).toInt();
    return pattern >= spNotDefined && pattern <= spCancellation ? TSchemePattern(pattern) : spNotDefined;
}

TReservationStatus TConfRoomBookingLine::TableStatus() const
{
    // Read as every hall check reads it: no status is an open booking.
    return TReservationStatus(Value(lcTableStatus).toInt());
}

// Between Insert and the next Post, Edit, Cancel or ApplyUpdates this is the number Insert
// fetched; afterwards it comes from the current row. Closed lines give the number last set from
// outside.
int TConfRoomBookingLine::ReservationConferenceLineNumber() const
{
    if (LinesOpen() && FIdentityValue == 0)
        return Column("ReservationConfLineNumber").toInt();
    return LinesOpen() ? FIdentityValue : FReservationConferenceLineNumber;
}

// The number is kept even when no line has it or the lines are closed; the result of the search is
// not reported.
void TConfRoomBookingLine::SetReservationConferenceLineNumber(int AValue)
{
    FReservationConferenceLineNumber = AValue;
    find(AValue);
}

// Without a status, or without a row at all, the line counts as confirmed.
TReservationStatus TConfRoomBookingLine::Status() const
{
    const QVariant status = Column("Status");
    return IsNullValue(status) ? rsConfirmed : TReservationStatus(status.toInt());
}

QDate TConfRoomBookingLine::DepartureDateOnMainRes() const
{
    return DayOf(Column("DepartureDateOnMainRes"));
}

// The column holds the hall's key while callers work with its screen number, so it is translated
// here and back again in SetHallLinkNumber. No link reads 0.
int TConfRoomBookingLine::HallLinkNumber() const
{
    const int key = Column("HallLinkNumber").toInt();
    return key > 0 ? TConfRoomBookingLineFX::HallScreenNumber(key) : 0;
}

void TConfRoomBookingLine::SetHallLinkNumber(int AValue)
{
    if (!Editing())
        return;
    if (AValue < 1) {
        Lines().SetFieldByName(QStringLiteral("HallLinkNumber"), QVariant());
        return;
    }
    // A screen number without a hall leaves the stored link as it was; clearing it takes a value
    // below 1.
    if (const int key = TConfRoomBookingLineFX::HallKeyOfScreenNumber(AValue); key > 0)
        Lines().SetFieldByName(QStringLiteral("HallLinkNumber"), key);
}

bool TConfRoomBookingLine::NameListCreated() const
{
    return TConfRoomBookingLineFX::ParticipantCount(ReservationConferenceLineNumber()) > 0;
}

// A departure before the hour at which the hotel's day starts still belongs to the day before.
// From the 10th to the 12th is 2 days; if the day starts at 06:00 and departure is at 02:00, it is
// 1. A day starting at midnight takes nothing off.
int TConfRoomBookingLine::NumberOfDays() const
{
    const QDate arrival = ArrivalDate();
    const QDate departure = DepartureDate();
    if (!arrival.isValid() || !departure.isValid())
        return 0;
    int days = static_cast<int>(arrival.daysTo(departure));
    const QTime dayStarts = THotelSetupTX::SettingTime(hsArr24HoursStarts, 0);
    if (dayStarts.isValid() && DepartureTime() < dayStarts)
        --days;
    return days;
}

bool TConfRoomBookingLine::IsExistsNamelistEntry(int AGuestNumber) const
{
    return TConfRoomBookingLineFX::ParticipantExists(FFields.value(lcReferenceNumber).toInt(), AGuestNumber);
}

// ---------------------------------------------------------------- the product note

void TConfRoomBookingLine::LoadNote()
{
    if (!LinesOpen())
        return;
    OpenNotes();
    TBasicClient& notes = FNotes->Client();
    if (notes.State() == dsEdit || notes.State() == dsInsert)
        notes.Post();
    // Not found: no row has the line's number, which NoteRowExists tells.
    if (const int number = ProductNoteNumber(); number > 0)
        notes.Locate(QStringLiteral("NoteNumber"), {number});
}

// A failed search can leave the notes on the note of another line, so the numbers are compared
// before a note is read, changed or deleted.
bool TConfRoomBookingLine::NoteRowExists() const
{
    if (!FNotes->HasClient() || !FNotes->Client().Active() || FNotes->Client().IsEmpty())
        return false;
    const int number = ProductNoteNumber();
    return number > 0 && FNotes->Client().FieldByName(QStringLiteral("NoteNumber")).toInt() == number;
}

TNoteContent TConfRoomBookingLine::ProductNote()
{
    LoadNote();
    if (!NoteRowExists())
        return {};
    const TBasicClient& notes = FNotes->Client();
    return {notes.FieldByName(QStringLiteral("RTFContents")).toString(),
            notes.FieldByName(QStringLiteral("PlainContents")).toString()};
}

// The plain text decides: when it is empty the note is removed, even if the formatted text is not.
// Otherwise the line's note is changed, or a new one is made and its number written to the line.
void TConfRoomBookingLine::SetProductNote(const TNoteContent& AValue)
{
    if (!HasRow())
        return;
    LoadNote();
    const bool exists = NoteRowExists();
    if (AValue.PlainText.isEmpty()) {
        if (!exists)
            return;
        // The mode set here makes ApplyUpdates save the line, with its number cleared, before it
        // deletes the note. In the other branch amInsert has the note saved first.
        SetApplyMode(amDelete);
        LoadNote();
        if (Lines().State() == dsBrowse)
            Lines().Edit();
        Lines().SetFieldByName(QStringLiteral("ProductNoteNumber"), QVariant());
        FNotes->Client().Delete();
        return;
    }
    SetApplyMode(amInsert);
    LoadNote();
    TBasicClient& notes = FNotes->Client();
    if (NoteRowExists()) {
        notes.Edit();
    } else {
        const int number = TIdentityFX::GetNextAutoCreate(idtNotes, -1, nullptr);
        notes.Append();
        notes.SetFieldByName(QStringLiteral("NoteNumber"), number);
        // The line is put in edit mode to take the note number and is not posted here; Post or
        // ApplyUpdates does that. A line already being edited or inserted keeps its other unsaved
        // changes.
        if (Lines().State() == dsBrowse)
            Lines().Edit();
        Lines().SetFieldByName(QStringLiteral("ProductNoteNumber"), number);
    }
    notes.SetFieldByName(QStringLiteral("RTFContents"), AValue.RTFText);
    notes.SetFieldByName(QStringLiteral("PlainContents"), AValue.PlainText);
    notes.Post();
}

// ---------------------------------------------------------------- totals of the lines

QVariant TConfRoomBookingLine::ValueAt(int ARow, const char* AColumn) const
{
    const int field = Lines().FieldIndex(QString::fromLatin1(AColumn));
    if (field < 0)
        return {};
    if (ARow == Lines().RecNo())
        return Lines().FieldValue(field);
    return Lines().ValueInRow(ARow, field);
}

// Guests are stored per room: 2 adults and 1 child in 3 rooms make (2 + 1 + 0) * 3 = 9. A line
// with no number of rooms counts 0.
int TConfRoomBookingLine::PaxAt(int ARow) const
{
    return (ValueAt(ARow, "Adults").toInt() + ValueAt(ARow, "Children1").toInt() + ValueAt(ARow, "Children2").toInt())
           * ValueAt(ARow, "NumberOfRooms").toInt();
}

// The first match in the sort order of the lines wins. NULL converts to 0, so a search for 0 would
// also find rows where the column is empty. -1 means no such line or closed lines.
int TConfRoomBookingLine::FirstLineWhere(const char* AColumn, int AValue) const
{
    if (!LinesOpen())
        return -1;
    for (int row = 0; row < Lines().RecordCount(); ++row)
        if (ValueAt(row, AColumn).toInt() == AValue)
            return row;
    return -1;
}

int TConfRoomBookingLine::GetTotalPax() const
{
    int total = 0;
    if (LinesOpen())
        for (int row = 0; row < Lines().RecordCount(); ++row)
            total += PaxAt(row);
    return total;
}

// When several lines are marked as plenum, the first one gives the number; they are not added up.
int TConfRoomBookingLine::GetPlenumPax() const
{
    const int row = FirstLineWhere("Plenum", 1);
    return row < 0 ? 0 : PaxAt(row);
}

QDate TConfRoomBookingLine::FirstLineDay(const char* AWhere, const char* AColumn) const
{
    const int row = FirstLineWhere(AWhere, 1);
    return row < 0 ? QDate() : DayOf(ValueAt(row, AColumn));
}

// An invalid time means that no line has the mark. A marked line with an empty time gives
// midnight, so the two can be told apart.
QTime TConfRoomBookingLine::FirstLineTime(const char* AWhere, const char* AColumn) const
{
    const int row = FirstLineWhere(AWhere, 1);
    return row < 0 ? QTime() : TimeOf(ValueAt(row, AColumn));
}

// ---------------------------------------------------------------- hall checks

bool TConfRoomBookingLine::IsConferenceRoomAvailable(int ARoomNumber, int AConfLineID, const QDateTime& AStartDateTime,
                                                     const QDateTime& AEndDateTime, QStringList& ALineNumbers,
                                                     int AExtraMinutes)
{
    // Cleared first, so that line numbers from an earlier check do not remain in the caller's
    // list.
    ALineNumbers.clear();
    QList<int> lines;
    const bool free = THallBookings::Get()->IsConferenceRoomAvailable(ARoomNumber, AConfLineID, AStartDateTime,
                                                                      AEndDateTime, lines, AExtraMinutes);
    for (const int line : lines)
        ALineNumbers << QString::number(line);
    return free;
}

// Shared by the two checks below, which differ in the service flag and in how they read the
// answer: IsHallAvailable returns it as it is, IsHallOutForService turns it round. With closed
// lines both answer false without asking the database.
bool TConfRoomBookingLine::RunIsHallAvailable(int AHallNumber, int ALineNumber, const QDateTime& AArrival,
                                              const QDateTime& ADeparture, bool ACheckForOutForService)
{
    TExtStoredProc proc(QStringLiteral("IsHallAvailable"), XState());
    proc.ParamByName(QStringLiteral("LineNumber")).Value = ALineNumber;
    proc.ParamByName(QStringLiteral("HallNumber")).Value = AHallNumber;
    // Fixed forms, whatever the workstation's locale: they are compared as text.
    proc.ParamByName(QStringLiteral("ArrivalDate")).Value = DayText(AArrival.date());
    proc.ParamByName(QStringLiteral("ArrivalTime")).Value = TimeText(AArrival.time());
    proc.ParamByName(QStringLiteral("DepartureDate")).Value = DayText(ADeparture.date());
    proc.ParamByName(QStringLiteral("DepartureTime")).Value = TimeText(ADeparture.time());
    proc.ParamByName(QStringLiteral("CheckForOutForService")).Value = ACheckForOutForService;
    proc.ExecProc();
    return proc.ParamByName(QStringLiteral("Result")).AsBoolean();
}

bool TConfRoomBookingLine::IsHallAvailable(int AHallNumber, int ALineNumber, const QDateTime& AArrival,
                                           const QDateTime& ADeparture)
{
    return LinesOpen() && RunIsHallAvailable(AHallNumber, ALineNumber, AArrival, ADeparture, false);
}

bool TConfRoomBookingLine::IsHallOutForService(int AHallNumber, int ALineNumber, const QDateTime& AArrival,
                                               const QDateTime& ADeparture)
{
    return LinesOpen() && !RunIsHallAvailable(AHallNumber, ALineNumber, AArrival, ADeparture, true);
}

void TConfRoomBookingLine::UpdateSchemeBooking(TDbState* AState, int ALineNumber, int ANumbersOfSchemaLines)
{
    if (!LinesOpen())
        return;
    // One number more than the count is fetched, so 3 lines take 4 numbers and 0 lines take 1. A
    // negative count fetches none and passes -1 to the procedure.
    const int first = ANumbersOfSchemaLines < 0
                          ? -1
                          : TIdentityFX::GetNext(idtRoomline, ANumbersOfSchemaLines + 1, -1, -1, QDateTime(), nullptr);
    TExtStoredProc proc(QStringLiteral("UpdateSchemeBooking"), AState);
    proc.ParamByName(QStringLiteral("LineNumber")).Value = ALineNumber;
    proc.ParamByName(QStringLiteral("FirstIdNumber")).Value = first;
    proc.ExecProc();
}

void TConfRoomBookingLine::GenerateArrangement_(TGenerateArrangementParams& AArrParams)
{
    if (!LinesOpen())
        return;
    // A line with a scheme pattern has its new product replaced by -3, whatever the caller passed.
    // This must precede the two calls at the end, which work on the same parameters.
    if (TConfRoomBookingLineFX::SchemePattern(AArrParams.State, AArrParams.Linenumber) > 0)
        AArrParams.New_ProductNumber = -3;
    // A guest number equal to the reservation's own number is not taken as a guest: it is logged
    // and set to 0 before the arrangements are touched.
    if (AArrParams.Referencenumber == AArrParams.GuestNumber) {
        DataLogWarning(ClassName() + QStringLiteral(".GenerateArrangement_"),
                       QStringLiteral("ReferenceNumber = GuestNumber:%1/%2")
                           .arg(AArrParams.Referencenumber)
                           .arg(AArrParams.GuestNumber));
        AArrParams.GuestNumber = 0;
    }
    bool doContinue = true;
    // Existing arrangement lines are moved before the hall arrangement is generated. AArrParams is
    // passed by reference, so the caller sees the changed product and guest numbers afterwards.
    TReservationArrangements::Get()->MoveArrangementLines(AArrParams, doContinue);
    TReservationArrangements::Get()->GenerateHallArrangement(AArrParams);
}

} // namespace vendrix
