/*
 * Copies arrangement lines of a reservation from day to day or from person to person, and carries
 * over their notes. The three procedures are reached through the stored procedure registry under
 * the names given at registration. A line is copied in two stages: the insert returns the new
 * line's number, then the rows linking persons, rooms or departments are written with it.
 * Statements run on the state handed in, so a copy and its links belong to the caller's unit of
 * work.
 */
#include "conference/procedures/ArrangementCopyProcedures.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallReads.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>

namespace vendrix {

namespace {

// A line is joined once per linked person, so DISTINCT is what keeps a line shared by three
// persons from being copied three times.
const QString kDayLines = QStringLiteral(
    "/*CopyArrangementDay.DayLines*/SELECT DISTINCT A.ArrangementLineNumber FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference AND A.Date = :Date ORDER BY A.ArrangementLineNumber");
// Every column is taken over from the source but two: the date is the bound one, and the total is
// worked out anew, so a price of 12.50 with 4 pieces gives 50 and a missing price or count gives
// 0. Columns and values match by position, so a new column needs the same place in both lists.
const QString kCopyLine = QStringLiteral(
    "/*CopyArrangementDay.Line*/INSERT INTO ArrangementLines (AttachedRoomLine, Correction, CurrencyRate, Date,"
    " DepartureTime, FK_CurrencyCountryNumber, FK_ExDepartment, FK_PacketChargeDepartment, HallNumber,"
    " IsPiecesUserModified, IsUserModified, Note, PacketItemNumber, PacketItemPrice, PacketItemTime,"
    " PacketItemWareNumber, PacketItemWareText, Pieces, PiecesModifiedDiff, PlaceText, Price, Priority, ReadOnly,"
    " Time, TotalPrice, WareHasRule, WareNumber, WareText) SELECT AttachedRoomLine, Correction, CurrencyRate, :Date,"
    " DepartureTime, FK_CurrencyCountryNumber, FK_ExDepartment, FK_PacketChargeDepartment, HallNumber,"
    " IsPiecesUserModified, IsUserModified, Note, PacketItemNumber, PacketItemPrice, PacketItemTime,"
    " PacketItemWareNumber, PacketItemWareText, Pieces, PiecesModifiedDiff, PlaceText, Price, Priority, ReadOnly,"
    " Time, COALESCE(Price, 0) * COALESCE(Pieces, 0), WareHasRule, WareNumber, WareText FROM ArrangementLines"
    " WHERE ArrangementLineNumber = :Line RETURNING ArrangementLineNumber");
// All persons of the line are linked to the copy, whatever reservation they belong to, since only
// the line number selects them. The cast gives the bound number a type where it stands as a value
// in the select list.
const QString kCopyPersons = QStringLiteral(
    "/*CopyArrangementDay.Persons*/INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber,"
    " GuestNumber, PlusProductLineNumber) SELECT CAST(:NewLine AS INTEGER), ReferenceNumber, GuestNumber,"
    " PlusProductLineNumber FROM ArrangementReservationsXtab WHERE ArrangementLineNumber = :Line");
const QString kCopyRooms = QStringLiteral(
    "/*CopyArrangementDay.Rooms*/INSERT INTO ArrangementRoomXtab (ArrangementLineNumber, Linenumber,"
    " PacketItemNumber, PlusProductLineNumber) SELECT CAST(:NewLine AS INTEGER), Linenumber, PacketItemNumber,"
    " PlusProductLineNumber FROM ArrangementRoomXtab WHERE ArrangementLineNumber = :Line");
// Shared by CopyArrangementDay and CopyExtras; a line without departments inserts nothing.
const QString kCopyDepartments = QStringLiteral(
    "/*CopyArrangementDay.Departments*/INSERT INTO ArrangementLineDepartmentXTab (FK_ArrangementLineNumber,"
    " FK_DepartmentNumber) SELECT CAST(:NewLine AS INTEGER), FK_DepartmentNumber FROM ArrangementLineDepartmentXTab"
    " WHERE FK_ArrangementLineNumber = :Line");
// The destination line takes the note of the source day's line of the same
// packet item, ware and time.
const QString kDayNotes = QStringLiteral(
    "/*CopyArrangementDayNotes.Day*/UPDATE ArrangementLines SET Note = (SELECT MIN(S.Note) FROM ArrangementLines S"
    " INNER JOIN ArrangementReservationsXtab SX ON SX.ArrangementLineNumber = S.ArrangementLineNumber"
    " WHERE SX.ReferenceNumber = :Reference AND S.Date = :Source"
    " AND COALESCE(S.PacketItemNumber, 0) = COALESCE(ArrangementLines.PacketItemNumber, 0)"
    " AND COALESCE(S.WareNumber, 0) = COALESCE(ArrangementLines.WareNumber, 0)"
    " AND COALESCE(S.Time, '') = COALESCE(ArrangementLines.Time, ''))"
    " WHERE Date = :Dest AND ArrangementLineNumber IN (SELECT X.ArrangementLineNumber"
    " FROM ArrangementReservationsXtab X WHERE X.ReferenceNumber = :Reference)"
    " AND EXISTS (SELECT 1 FROM ArrangementLines S INNER JOIN ArrangementReservationsXtab SX"
    " ON SX.ArrangementLineNumber = S.ArrangementLineNumber WHERE SX.ReferenceNumber = :Reference"
    " AND S.Date = :Source AND COALESCE(S.PacketItemNumber, 0) = COALESCE(ArrangementLines.PacketItemNumber, 0)"
    " AND COALESCE(S.WareNumber, 0) = COALESCE(ArrangementLines.WareNumber, 0)"
    " AND COALESCE(S.Time, '') = COALESCE(ArrangementLines.Time, ''))");
const QString kLineNote = QStringLiteral(
    "/*CopyArrangementDayNotes.Line*/UPDATE ArrangementLines SET Note = (SELECT S.Note FROM ArrangementLines S"
    " WHERE S.ArrangementLineNumber = :Source) WHERE ArrangementLineNumber = :Dest");
// An extra is a line of the person that has neither a packet item nor a linked room. The lines of
// packets and rooms stay behind when extras are copied.
const QString kPersonExtras = QStringLiteral(
    "/*CopyExtras.Extras*/SELECT A.ArrangementLineNumber FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest AND COALESCE(A.PacketItemNumber, 0) = 0"
    " AND NOT EXISTS (SELECT 1 FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = A.ArrangementLineNumber)"
    " ORDER BY A.ArrangementLineNumber");
// The date stays that of the source line, as the copy changes the person and not the day. Packet
// item fields and the attached room line are not carried over.
const QString kCopyExtra = QStringLiteral(
    "/*CopyExtras.Line*/INSERT INTO ArrangementLines (Date, Time, DepartureTime, WareNumber, WareText, Price, Pieces,"
    " TotalPrice, FK_ExDepartment, FK_PacketChargeDepartment, PlaceText, Note, HallNumber, CurrencyRate,"
    " FK_CurrencyCountryNumber, Priority, ReadOnly) SELECT Date, Time, DepartureTime, WareNumber, WareText, Price,"
    " Pieces, COALESCE(Price, 0) * COALESCE(Pieces, 0), FK_ExDepartment, FK_PacketChargeDepartment, PlaceText, Note,"
    " HallNumber, CurrencyRate, FK_CurrencyCountryNumber, Priority, ReadOnly FROM ArrangementLines"
    " WHERE ArrangementLineNumber = :Line RETURNING ArrangementLineNumber");
// Links the copy to the one receiving person. Others who shared the source line are not taken
// along, unlike in kCopyPersons.
const QString kExtraPerson = QStringLiteral(
    "/*CopyExtras.Person*/INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber,"
    " GuestNumber, PlusProductLineNumber) VALUES (:Line, :Reference, :Guest, 0)");

// Brings a date parameter to the form in which the statements compare Date, without its time of
// day. An empty text stands for a missing or unreadable date, and the callers then do nothing.
QString DayText(const QVariant& AValue)
{
    const QDate day = AValue.toDate();
    return day.isValid() ? day.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// Reads the first column of every row into a list before returning, so the callers insert and
// delete lines with no query still open on the same tables.
QList<int> Lines(TDbState& AState, const QString& ASql, const TSqlParams& AParams)
{
    QList<int> lines;
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    for (; !q.Eof(); q.Next())
        lines << q.FieldValue(0).toInt();
    return lines;
}

// Works from a list of the source day's lines taken before anything is written. With
// KeepExistingData at 0 the destination day is emptied of the reservation's lines first, otherwise
// the copies join what is there, and a second run adds them once more.
int CopyArrangementDay(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const QString source = DayText(AParams.ParamByName(QStringLiteral("SourceDate")).Value);
    const QString dest = DayText(AParams.ParamByName(QStringLiteral("DestDate")).Value);
    // Equal days must stop here: with KeepExistingData at 0 the day's lines would be deleted
    // before they could be copied, and otherwise each would be doubled.
    if (source.isEmpty() || dest.isEmpty() || source == dest)
        return 0;
    const auto ofDay = [&](const QString& ADay) {
        return Lines(AState, kDayLines,
                     HallParams({{QStringLiteral("Reference"), reference}, {QStringLiteral("Date"), ADay}}));
    };
    const QList<int> copies = ofDay(source);
    if (AParams.ParamByName(QStringLiteral("KeepExistingData")).AsInteger() == 0)
        for (int line : ofDay(dest))
            TArrangementLineFX::DeleteArrangementLine(&AState, line);
    for (int line : copies) {
        // Run as a scalar read because the insert answers with the new line number. The link rows
        // need that number, so the line itself has to come first.
        const int copy = RoomScalarInt(&AState, kCopyLine,
                                       HallParams({{QStringLiteral("Date"), dest}, {QStringLiteral("Line"), line}}), 0);
        const TSqlParams links = HallParams({{QStringLiteral("NewLine"), copy}, {QStringLiteral("Line"), line}});
        for (const QString& links_sql : {kCopyPersons, kCopyRooms, kCopyDepartments})
            HallExecute(&AState, links_sql, links);
    }
    return 0;
}

// Has two ways of working: one line's note to another line, or the notes of a whole day to the
// matching lines of another day.
int CopyArrangementDayNotes(TDbState& AState, TProcParams& AParams)
{
    const TProcParam* sourceLine = AParams.FindParam(QStringLiteral("SourceArrLine"));
    const TProcParam* destLine = AParams.FindParam(QStringLiteral("DestArrLine"));
    // Both line numbers must be above 0 for the single copy, and then the reservation and the
    // dates are not looked at. With only one of them given the day copy runs instead.
    if (sourceLine && destLine && sourceLine->AsInteger() > 0 && destLine->AsInteger() > 0) {
        HallExecute(&AState, kLineNote,
                    HallParams({{QStringLiteral("Source"), sourceLine->AsInteger()},
                                {QStringLiteral("Dest"), destLine->AsInteger()}}));
        return 0;
    }
    const QString source = DayText(AParams.ParamByName(QStringLiteral("SourceDate")).Value);
    const QString dest = DayText(AParams.ParamByName(QStringLiteral("DestDate")).Value);
    if (source.isEmpty() || dest.isEmpty() || source == dest)
        return 0;
    // One statement covers the day; destination lines are only updated, so a source line without
    // counterpart leaves no trace.
    HallExecute(
        &AState, kDayNotes,
        HallParams({{QStringLiteral("Reference"), AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger()},
                    {QStringLiteral("Source"), source},
                    {QStringLiteral("Dest"), dest}}));
    return 0;
}

// Gives one person of a reservation copies of another person's extras. What the receiver already
// has is neither compared nor removed, so each run adds the extras again.
int CopyExtras(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int from = AParams.ParamByName(QStringLiteral("FromGuestNumber")).AsInteger();
    const int to = AParams.ParamByName(QStringLiteral("ToGuestNumber")).AsInteger();
    // Copying to the same person would double that person's own extras.
    if (from == to)
        return 0;
    for (int line : Lines(AState, kPersonExtras,
                          HallParams({{QStringLiteral("Reference"), reference}, {QStringLiteral("Guest"), from}}))) {
        const int copy = RoomScalarInt(&AState, kCopyExtra, HallParams({{QStringLiteral("Line"), line}}), 0);
        HallExecute(&AState, kExtraPerson,
                    HallParams({{QStringLiteral("Line"), copy},
                                {QStringLiteral("Reference"), reference},
                                {QStringLiteral("Guest"), to}}));
        // Persons come from kExtraPerson and rooms cannot occur on these lines, so of the link
        // rows only the departments are copied from the source.
        HallExecute(&AState, kCopyDepartments,
                    HallParams({{QStringLiteral("NewLine"), copy}, {QStringLiteral("Line"), line}}));
    }
    return 0;
}

} // namespace

// The handlers are local to this unit, so this registration is the way to them. The parameter
// names declared here must match those the handlers ask for, as both sides find them by text.
void RegisterArrangementCopyProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("CopyArrangementDay"),
                                  {HallProcIn("ReferenceNumber", ftInteger), HallProcIn("SourceDate", ftDateTime),
                                   HallProcIn("DestDate", ftDateTime), HallProcIn("KeepExistingData", ftInteger)},
                                  &CopyArrangementDay);
    TStoredProcRegistry::Register(QStringLiteral("CopyArrangementDayNotes"),
                                  {HallProcIn("ReferenceNumber", ftInteger), HallProcIn("SourceDate", ftDateTime),
                                   HallProcIn("DestDate", ftDateTime), HallProcIn("SourceArrLine", ftInteger),
                                   HallProcIn("DestArrLine", ftInteger)},
                                  &CopyArrangementDayNotes);
    TStoredProcRegistry::Register(QStringLiteral("CopyExtras"),
                                  {HallProcIn("ReferenceNumber", ftInteger), HallProcIn("FromGuestNumber", ftInteger),
                                   HallProcIn("ToGuestNumber", ftInteger)},
                                  &CopyExtras);
}

} // namespace vendrix
