/*
 * Shows an allotment as a grid in memory, one row per day with three columns per room type, and
 * writes single lines and hotel notes back. SelectForManagement stores what to show, and OpenGrid
 * then runs the queries and fills the rows. Find chooses the current row, which the getters and
 * setters work on. Setters change the grid alone; LineExists, UpdateLine, InsertLine, DeleteLine
 * and SaveHotelNote go to the database without touching the grid, so the caller has to keep the
 * two in step.
 */
#include "rooms/allotments/AllotmentLineManagementFX.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "rooms/allotments/AllotmentKL.h"
#include "rooms/procedures/AllotmentBookedRooms.h"
#include "schema/fx/BaseAllotmentHotelNoteFX.h"

#include <map>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TAllotmentLineManagementFX");

QString DateText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// Room type 12 with the prefix RTF gives "RTF12"; ExtractRoomTypeNumber takes the number out of
// such a name again.
QString Column(const char* APrefix, int ARoomType)
{
    return QLatin1String(APrefix) + QString::number(ARoomType);
}

// The day of a stored timestamp, also when the engine hands it over as text.
QDate StampDay(const QVariant& AValue)
{
    const QDate day = AValue.toDateTime().date();
    // Ten characters hold the date part of an ISO text: "2024-03-05 00:00:00" is read as 5 March
    // 2024.
    return day.isValid() ? day : QDate::fromString(AValue.toString().left(10), Qt::ISODate);
}

TFieldDef Field(const QString& AName, TFieldType AType, int ASize = 0)
{
    return TFieldDef{AName, AType, ASize};
}

} // namespace

TAllotmentLineManagementFX::TAllotmentLineManagementFX(TDbState* AState) : TAllotmentLineFX(AState, kClass) {}

void TAllotmentLineManagementFX::SelectForManagement(int AAllotmentNumber, int AHotelCustomerNumber,
                                                     const QDate& AStartDate, const QDate& AEndDate)
{
    // Nothing is read yet, so a grid that is already open keeps its rows until the next OpenGrid.
    // Any negative hotel is stored as -1 and means all hotels linked to the allotment, while 0
    // counts as one particular hotel.
    FAllotmentNumber = AAllotmentNumber;
    FHotelCustomerNumber = AHotelCustomerNumber < 0 ? -1 : AHotelCustomerNumber;
    FStartDate = AStartDate;
    FEndDate = AEndDate;
}

bool TAllotmentLineManagementFX::OpenGrid()
{
    TDbState& state = State() ? *State() : *TXState::GetDefaultState();
    const bool oneHotel = FHotelCustomerNumber >= 0;
    // The parameters are shared by the queries below. AnyHotel switches a condition on or off
    // inside the statement, so one text serves both a single hotel and all of them.
    TSqlParams key;
    key.Set(QStringLiteral("Allotment"), FAllotmentNumber);
    key.Set(QStringLiteral("AnyHotel"), oneHotel ? 0 : 1);
    key.Set(QStringLiteral("Hotel"), FHotelCustomerNumber);

    // The room types of the columns.
    QList<int> types;
    {
        TBaseQuery q(&state);
        // Customer leads from the hotel customer number to the HotelNumber that room types carry.
        // SortNumber is selected, though not read, because DISTINCT allows ordering only by
        // selected columns; the room type number settles ties, which keeps the column order
        // stable.
        q.SetCommand(QStringLiteral(
            "/*TAllotmentLineManagementFX.RoomTypes*/SELECT DISTINCT rt.RoomTypeNumber, rt.SortNumber FROM RoomTypes rt"
            " INNER JOIN Customer c ON c.HotelNumber = rt.HotelNumber"
            " WHERE (:AnyHotel = 0 AND c.CustomerNumber = :Hotel) OR (:AnyHotel = 1 AND c.CustomerNumber IN"
            " (SELECT ahx.HotelCustomerNumber FROM AllotmentHotelXTAB ahx WHERE ahx.AllotmentNumber = :Allotment))"
            " ORDER BY rt.SortNumber, rt.RoomTypeNumber"));
        q.CommandParams() = key;
        for (q.Open(); !q.Eof(); q.Next())
            types << q.FieldValue(0).toInt();
    }
    // The held rooms of the period's lines, of the hotels' own room types.
    std::map<std::pair<int, QDate>, int> held;
    {
        TBaseQuery q(&state);
        // A line counts only when its room type belongs to a hotel the allotment is linked to,
        // matched through Customer.HotelNumber. Lines of other room types therefore do not show in
        // the grid.
        q.SetCommand(QStringLiteral(
            "/*TAllotmentLineManagementFX.Lines*/SELECT al.RoomTypeNumber, al.DateStamp,"
            " COALESCE(al.InitialCount, 0) + COALESCE(al.TotalChange, 0) FROM AllotmentLines al"
            " INNER JOIN AllotmentHotelXTAB ahx ON ahx.AllotmentNumber = al.AllotmentNumber"
            " AND (:AnyHotel = 1 OR ahx.HotelCustomerNumber = :Hotel)"
            " INNER JOIN Customer c ON c.CustomerNumber = ahx.HotelCustomerNumber"
            " INNER JOIN RoomTypes rt ON rt.RoomTypeNumber = al.RoomTypeNumber AND rt.HotelNumber = c.HotelNumber"
            " WHERE al.AllotmentNumber = :Allotment AND al.DateStamp >= :First AND al.DateStamp <= :Last"));
        q.CommandParams() = key;
        q.CommandParams().Set(QStringLiteral("First"), DateText(FStartDate));
        q.CommandParams().Set(QStringLiteral("Last"), DateText(FEndDate));
        for (q.Open(); !q.Eof(); q.Next())
            held[{q.FieldValue(0).toInt(), QDate::fromString(q.FieldValue(1).toString(), QStringLiteral("yyyyMMdd"))}] =
                q.FieldValue(2).toInt();
    }
    // Keyed by room type and day like the held rooms, so both can be looked up with the same pair.
    const TAllotmentBookedRooms sold = AllotmentBookedRoomsInPeriod(state, FAllotmentNumber, FStartDate, FEndDate);
    // The notes of the dates, for a grid of one hotel.
    std::map<QDate, QString> salesNotes;
    std::map<QDate, QString> hotelNotes;
    if (oneHotel) {
        const auto read = [&](const QString& ASql, std::map<QDate, QString>& ANotes) {
            TBaseQuery q(&state);
            q.SetCommand(ASql);
            q.CommandParams() = key;
            q.CommandParams().Set(QStringLiteral("First"), state.Dialect().DateParam(FStartDate));
            // The notes carry timestamps and not date texts, so the range ends before the day
            // after the last one. For a period up to 31 March the bound is 1 April, and a note
            // stamped 31 March 18:00 is still found.
            q.CommandParams().Set(QStringLiteral("After"), state.Dialect().DateParam(FEndDate.addDays(1)));
            for (q.Open(); !q.Eof(); q.Next())
                ANotes[StampDay(q.FieldValue(0))] = q.FieldValue(1).toString();
        };
        // These notes belong to the hotel and are the same for all its allotments; the ones read
        // next belong to this allotment at this hotel.
        read(QStringLiteral("/*TAllotmentLineManagementFX.SalesNotes*/SELECT DateStamp, SalesNote FROM"
                            " RoomBookingStatusYield WHERE HotelNumber = (SELECT HotelNumber FROM Customer"
                            " WHERE CustomerNumber = :Hotel) AND DateStamp >= :First AND DateStamp < :After"),
             salesNotes);
        read(QStringLiteral("/*TAllotmentLineManagementFX.HotelNotes*/SELECT DateStamp, Note FROM AllotmentHotelNote"
                            " WHERE FK_AllotmentNumber = :Allotment AND FK_HotelCustomerNumber = :Hotel"
                            " AND DateStamp >= :First AND DateStamp < :After"),
             hotelNotes);
    }

    // The rows are loaded by position, so this order and the order of the values put into each row
    // below must change together.
    QList<TFieldDef> fields{Field(QStringLiteral("DayNo"), ftInteger),
                            Field(QStringLiteral("WeekDay"), ftString, 30),
                            Field(QStringLiteral("WeekNo"), ftInteger),
                            Field(QStringLiteral("DateStamp"), ftDateTime),
                            Field(QStringLiteral("Modified"), ftBoolean),
                            Field(QStringLiteral("VacantRooms"), ftInteger),
                            Field(QStringLiteral("TotalFreeAllotments"), ftInteger)};
    // The note columns exist only in a grid of one hotel, so HotelDateNote and SetHotelDateNote
    // have a column to work on only there.
    if (oneHotel)
        fields << Field(QStringLiteral("Note"), ftWideString) << Field(QStringLiteral("FieldNote"), ftWideString)
               << Field(QStringLiteral("HotelDateNote"), ftWideString);
    fields << Field(QStringLiteral("DayColor"), ftInteger);
    // RTT takes the held rooms, RTF the free ones and RTS the booked ones.
    for (const int type : types)
        fields << Field(Column("RTT", type), ftInteger) << Field(Column("RTF", type), ftInteger)
               << Field(Column("RTS", type), ftInteger);
    TBasicClient& grid = Grid();
    grid.Close();
    grid.SetFields(fields);
    // With an invalid date, or a start after the end, the grid opens without rows and the method
    // returns false.
    if (FStartDate.isValid() && FEndDate.isValid())
        for (QDate day = FStartDate; day <= FEndDate; day = day.addDays(1)) {
            QVariantList row{day.dayOfWeek(),
                             TAllotmentKL::WeekDayName(day.dayOfWeek()),
                             day.weekNumber(),
                             day.startOfDay(),
                             false,
                             0,
                             0};
            if (oneHotel) {
                const auto sales = salesNotes.find(day);
                const QVariant note = sales == salesNotes.end() ? QVariant() : QVariant(sales->second);
                const auto hotel = hotelNotes.find(day);
                // Note and FieldNote both start with the sales note of the day; a day without a
                // note gets an empty value instead of an empty text.
                row << note << note << (hotel == hotelNotes.end() ? QVariant() : QVariant(hotel->second));
            }
            row << 0;
            for (const int type : types) {
                const auto line = held.find({type, day});
                // A day without a line shows zero in all three columns, whatever the booked rooms
                // say.
                if (line == held.end()) {
                    row << 0 << 0 << 0;
                    continue;
                }
                const auto booked = sold.find({type, day});
                const int rooms = booked == sold.end() ? 0 : booked->second;
                // 10 held and 7 booked rooms are loaded as 10, 3 and 7. With 12 booked the free
                // rooms become -2, so RTF can be negative.
                row << line->second << line->second - rooms << rooms;
            }
            grid.LoadRow(row);
        }
    // Loading is followed by a move to the first row, so the getters have a current row to read
    // from.
    grid.First();
    return grid.RecordCount() > 0;
}

void TAllotmentLineManagementFX::CloseGrid()
{
    if (HasClient())
        Grid().Close();
}

bool TAllotmentLineManagementFX::GridOpen() const
{
    // HasClient is asked first, so that Client is not called when there is no grid yet.
    return HasClient() && const_cast<TAllotmentLineManagementFX*>(this)->Client().Active();
}

// Goes through the rows from the top and makes the first one of that date current. When none fits,
// the current row stays as it was.
bool TAllotmentLineManagementFX::Find(const QDate& ADate)
{
    if (!GridOpen())
        return false;
    TBasicClient& grid = Grid();
    const int field = grid.FieldIndex(QStringLiteral("DateStamp"));
    for (int row = 0; row < grid.RecordCount(); ++row)
        if (grid.ValueInRow(row, field).toDateTime().date() == ADate) {
            grid.SetRecNo(row);
            return true;
        }
    return false;
}

// Adds up the free rooms of the current row over its room types; an overbooked type lowers the
// sum, so 3 and -2 give 1. The result is only returned: SetTotalFreeAllotments has to be called to
// put it into the row.
int TAllotmentLineManagementFX::CalcTotalFreeAllotments()
{
    if (!GridOpen())
        return 0;
    TBasicClient& grid = Grid();
    int sum = 0;
    for (int i = 0; i < grid.FieldCount(); ++i)
        if (grid.FieldDefs(i).Name.contains(QLatin1String("RTF")))
            sum += grid.FieldValue(i).toInt();
    return sum;
}

// Returns 12 for the column "RTF12" and 0 for a column that is not one of free rooms, so 0 means
// no room type.
int TAllotmentLineManagementFX::ExtractRoomTypeNumber(int AFieldIndex)
{
    if (!GridOpen() || AFieldIndex < 0 || AFieldIndex >= Grid().FieldCount())
        return 0;
    QString name = Grid().FieldDefs(AFieldIndex).Name;
    if (!name.contains(QLatin1String("RTF")))
        return 0;
    bool ok = false;
    const int type = name.remove(QLatin1String("RTF")).toInt(&ok);
    return ok ? type : 0;
}

// All setters of the grid go through here. The change is posted at once, so moving to another row
// afterwards loses nothing.
void TAllotmentLineManagementFX::SetCurrent(const QString& AFieldName, const QVariant& AValue)
{
    TBasicClient& grid = Grid();
    grid.Edit();
    grid.SetFieldByName(AFieldName, AValue);
    grid.Post();
}

// AValue is a difference and may be negative: a held count of 10 with -3 becomes 7. The free and
// booked columns of the room type are not recalculated.
void TAllotmentLineManagementFX::UpdateTotalAmountForRoomtype(int ARoomtypeNumber, int AValue)
{
    const QString column = Column("RTT", ARoomtypeNumber);
    SetCurrent(column, Grid().FieldByName(column).toInt() + AValue);
}

// Like the other getters, this one reads the current row without asking whether the grid is open,
// so OpenGrid must have given rows before.
QDate TAllotmentLineManagementFX::DateStamp()
{
    return Grid().FieldByName(QStringLiteral("DateStamp")).toDateTime().date();
}

bool TAllotmentLineManagementFX::Modified()
{
    return Grid().FieldByName(QStringLiteral("Modified")).toBool();
}

// The other setters leave this flag alone; a caller that wants a changed row marked has to set it.
void TAllotmentLineManagementFX::SetModified(bool AValue)
{
    SetCurrent(QStringLiteral("Modified"), AValue);
}

int TAllotmentLineManagementFX::VacantRooms()
{
    return Grid().FieldByName(QStringLiteral("VacantRooms")).toInt();
}

void TAllotmentLineManagementFX::SetVacantRooms(int AValue)
{
    // OpenGrid loads 0 here, so the value means something only after it has been set.
    SetCurrent(QStringLiteral("VacantRooms"), AValue);
}

int TAllotmentLineManagementFX::TotalFreeAllotments()
{
    return Grid().FieldByName(QStringLiteral("TotalFreeAllotments")).toInt();
}

void TAllotmentLineManagementFX::SetTotalFreeAllotments(int AValue)
{
    SetCurrent(QStringLiteral("TotalFreeAllotments"), AValue);
}

int TAllotmentLineManagementFX::DayColor()
{
    return Grid().FieldByName(QStringLiteral("DayColor")).toInt();
}

void TAllotmentLineManagementFX::SetDayColor(int AValue)
{
    SetCurrent(QStringLiteral("DayColor"), AValue);
}

QString TAllotmentLineManagementFX::HotelDateNote()
{
    return Grid().FieldByName(QStringLiteral("HotelDateNote")).toString();
}

// Changes the text in the grid; SaveHotelNote is what stores it.
void TAllotmentLineManagementFX::SetHotelDateNote(const QString& AValue)
{
    SetCurrent(QStringLiteral("HotelDateNote"), AValue);
}

// ------------------------------------------------------------ writes

namespace {

// The names must match the placeholders of the four statements below. The day is given as a
// 'yyyymmdd' text, the form DateStamp is compared in throughout this table.
TSqlParams LineKey(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate)
{
    TSqlParams key;
    key.Set(QStringLiteral("Allotment"), AAllotmentNumber);
    key.Set(QStringLiteral("RoomType"), ARoomTypeNumber);
    key.Set(QStringLiteral("Day"), DateText(ADate));
    return key;
}

} // namespace

// Tells a caller whether UpdateLine or InsertLine fits, since neither of them tries the other.
bool TAllotmentLineManagementFX::LineExists(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate)
{
    TBaseQuery q(State());
    q.SetCommand(
        QStringLiteral("/*TAllotmentLineManagementFX.LineExists*/SELECT 1 FROM AllotmentLines"
                       " WHERE AllotmentNumber = :Allotment AND RoomTypeNumber = :RoomType AND DateStamp = :Day"));
    q.CommandParams() = LineKey(AAllotmentNumber, ARoomTypeNumber, ADate);
    q.Open();
    return !q.Eof();
}

int TAllotmentLineManagementFX::UpdateLine(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate,
                                           int AInitialCount)
{
    TBaseQuery q(State());
    // Clearing TotalChange makes the held rooms equal the new number. A line of 10 with a change
    // of -3 that is set to 8 holds 8; with the old change kept it would hold 5.
    q.SetCommand(QStringLiteral("/*TAllotmentLineManagementFX.UpdateLine*/UPDATE AllotmentLines SET InitialCount ="
                                " :Initial, TotalChange = 0 WHERE AllotmentNumber = :Allotment"
                                " AND RoomTypeNumber = :RoomType AND DateStamp = :Day"));
    q.CommandParams() = LineKey(AAllotmentNumber, ARoomTypeNumber, ADate);
    q.CommandParams().Set(QStringLiteral("Initial"), AInitialCount);
    return q.ExecSQL();
}

int TAllotmentLineManagementFX::InsertLine(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate,
                                           int AInitialCount)
{
    TBaseQuery q(State());
    // TotalChange is not given a value here; the statements that add up held rooms read a NULL as
    // 0.
    q.SetCommand(QStringLiteral("/*TAllotmentLineManagementFX.InsertLine*/INSERT INTO AllotmentLines"
                                " (AllotmentNumber, RoomTypeNumber, DateStamp, InitialCount)"
                                " VALUES (:Allotment, :RoomType, :Day, :Initial)"));
    q.CommandParams() = LineKey(AAllotmentNumber, ARoomTypeNumber, ADate);
    q.CommandParams().Set(QStringLiteral("Initial"), AInitialCount);
    return q.ExecSQL();
}

int TAllotmentLineManagementFX::DeleteLine(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate)
{
    TBaseQuery q(State());
    // Without its line the day shows zeros when the grid is opened again, just like a day that had
    // none.
    q.SetCommand(
        QStringLiteral("/*TAllotmentLineManagementFX.DeleteLine*/DELETE FROM AllotmentLines"
                       " WHERE AllotmentNumber = :Allotment AND RoomTypeNumber = :RoomType AND DateStamp = :Day"));
    q.CommandParams() = LineKey(AAllotmentNumber, ARoomTypeNumber, ADate);
    return q.ExecSQL();
}

// A note is replaced by deleting the old row and inserting a new one, so a caller who wants both
// or neither needs a transaction around the call.
void TAllotmentLineManagementFX::SaveHotelNote(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& ADate,
                                               const QString& ANote)
{
    TBaseAllotmentHotelNoteFX old(State());
    old.Properties().SetFK_AllotmentNumber(AAllotmentNumber);
    old.Properties().SetFK_HotelCustomerNumber(AHotelCustomerNumber);
    // Notes are looked up by their exact timestamp, so the search, the deletion and the insertion
    // all use the start of the day.
    old.Properties().SetDateStamp(ADate.startOfDay());
    old.Open();
    const bool exists = !old.Eof();
    // An unchanged text ends the call before any write.
    if (exists && old.Properties().Note() == ANote)
        return;
    old.Close();
    if (exists) {
        TBaseAllotmentHotelNoteFX gone(State());
        gone.Properties().SetFK_AllotmentNumber(AAllotmentNumber);
        gone.Properties().SetFK_HotelCustomerNumber(AHotelCustomerNumber);
        gone.Properties().SetDateStamp(ADate.startOfDay());
        gone.Delete();
        gone.ExecSQL();
    }
    // An empty text removes the note and stores no row in its place. Where there was none, nothing
    // is written at all.
    if (ANote.isEmpty())
        return;
    TBaseAllotmentHotelNoteFX note(State());
    note.Insert();
    note.Properties().SetFK_AllotmentNumber(AAllotmentNumber);
    note.Properties().SetFK_HotelCustomerNumber(AHotelCustomerNumber);
    note.Properties().SetDateStamp(ADate.startOfDay());
    note.Properties().SetNote(ANote);
    note.ExecSQL();
}

} // namespace vendrix
