/*
 * Runs the SQL behind hall bookings: each method binds values into a constant statement, or drives
 * a generated table class, and hands back a count, a number, a text or a list. Methods given a
 * state pass it to what they execute, so several calls can share the caller's unit of work; the
 * others read without one. The three per-hall lists are saved in the same way: delete the hall's
 * rows, match the quoted items of the text against the master table, insert the matches. That
 * sequence is spread over several statements, so it needs one state throughout to stay whole.
 */
#include "conference/halls/HallManagerFX.h"

#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "schema/fx/BaseOnlineBookTypeFX.h"
#include "schema/fx/BaseOnlineBookTypeHallXTabFX.h"

#include <QStringList>

namespace vendrix {

namespace {

// Rooms and adults are fixed at 1 and smoker at 0 for every line inserted here; only the bound
// columns vary. The line number is bound too, so the caller must have obtained it beforehand.
const QString kInsertLine = QStringLiteral(
    "/*THallManagerFX.InsertHallLine*/INSERT INTO ReservationConferenceLine (ReservationConfLineNumber,"
    " ReferenceNumber, GuestNo, BookedConferenceRoomTypeNumber, ConferenceRoomNumber, NumberOfRooms, ArrivalDate,"
    " ArrivalTime, DepartureDate, DepartureTime, Adults, ScreenLine, Smoker, Plenum, ProductNumber, PackageNumber)"
    " VALUES (:Line, :Reference, :Guest, :BookedType, :Hall, 1, :ArrivalDate, :ArrivalTime, :DepartureDate,"
    " :DepartureTime, 1, :ScreenLine, 0, :Plenum, :Product, :Package)");
const QString kRelationExists = QStringLiteral(
    "/*THallManagerFX.ExistsArrangementLineHallRelation*/SELECT COUNT(*) FROM ArrangementReservationConferenceLineXtab"
    " WHERE ArrangementLineNumber = :Arrangement AND ReservationConfLineNumber = :Line");
const QString kAddRelation = QStringLiteral(
    "/*THallManagerFX.AddArrangementLineHallRelation*/INSERT INTO ArrangementReservationConferenceLineXtab"
    " (ArrangementLineNumber, ReservationConfLineNumber) VALUES (:Arrangement, :Line)");
const QString kArrangementHallLine = QStringLiteral(
    "/*THallManagerFX.SetArrangementLineHallLine*/UPDATE ArrangementLines SET FK_HallLineNumber = :Line"
    " WHERE ArrangementLineNumber = :Arrangement");
// Both ends of the period count. When several price packets cover the day, the highest Id wins:
// with Id 4 for days 1 to 10 and Id 9 for days 5 to 20, day 7 gives the packet of Id 9 and day 3
// that of Id 4. Packets marked as deleted drop out before the limit applies, so an older live one
// can still be found.
const QString kArrivalPacket = QStringLiteral(
    "/*THallManagerFX.GetArrivalPacket*/SELECT P.PacketNumber FROM ProductPricePacket PP"
    " INNER JOIN Packet P ON P.PacketNumber = PP.FK_PacketNumber"
    " WHERE PP.FK_ProductNumber = :Product AND PP.PacketType = 0 AND P.MarkAsdeleted IS NULL"
    " AND PP.StartDate <= :Day AND PP.EndDate >= :Day ORDER BY PP.Id DESC LIMIT 1");
// Halls lacking either time are filtered out here, so no row means no usable hours as well as no
// such hall.
const QString kOpeningTimes = QStringLiteral(
    "/*THallManagerFX.GetHallOpeningTimes*/SELECT OpeningTime, CloseTime FROM ConferenceRooms"
    " WHERE ConferenceRoomNumber = :Hall AND OpeningTime IS NOT NULL AND CloseTime IS NOT NULL");
const QString kTypeCode = QStringLiteral(
    "/*THallManagerFX.GetHallTypeCode*/SELECT T.Type FROM ConferenceRooms H INNER JOIN ConferenceRoomTypes T"
    " ON H.ConferenceRoomTypeNumber = T.ConferenceRoomTypeNumber WHERE H.ConferenceRoomNumber = :Hall");
// Compares without regard to case; if several types share the code, the lowest number is taken,
// which keeps the answer stable.
const QString kTypeOfCode = QStringLiteral(
    "/*THallManagerFX.GetHallTypeNumberOfCode*/SELECT ConferenceRoomTypeNumber FROM ConferenceRoomTypes"
    " WHERE UPPER(Type) = UPPER(:Code) ORDER BY ConferenceRoomTypeNumber LIMIT 1");
// The left join keeps relation rows whose hall is gone, with a NULL Number. An inner join would
// drop them, and with them the empty item GetCollectedHalls leaves in the text. Sorting is by the
// hall's key, not by its screen number.
const QString kCollected = QStringLiteral(
    "/*THallManagerFX.GetCollectedHalls*/SELECT H.Number FROM ConferenceroomsXTab X"
    " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = X.CollectsConferenceRoomNumber"
    " WHERE X.ConferenceRoomNumber = :Hall ORDER BY X.CollectsConferenceRoomNumber");
const QString kDeleteCollected = QStringLiteral(
    "/*THallManagerFX.SaveCollectedHalls*/DELETE FROM ConferenceroomsXTab WHERE ConferenceRoomNumber = :Hall");
// Reads both numbers of a hall because the text holds screen numbers (Number) while the relation
// stores keys (ConferenceRoomNumber). A NULL Istable counts as a hall; AnyHotel = 1 switches the
// hotel condition off.
const QString kCollectCandidates = QStringLiteral(
    "/*THallManagerFX.SaveCollectedHallsCandidates*/SELECT ConferenceRoomNumber, Number FROM ConferenceRooms"
    " WHERE COALESCE(Istable, 0) = 0 AND (:AnyHotel = 1 OR HotelNumber = :Hotel) ORDER BY ConferenceRoomNumber");
const QString kInsertCollected = QStringLiteral(
    "/*THallManagerFX.SaveCollectedHallsInsert*/INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber,"
    " CollectsConferenceRoomNumber) VALUES (:Hall, :Collects)");
const QString kDeleteSubTypes = QStringLiteral(
    "/*THallManagerFX.SaveSubTypes*/DELETE FROM ConferenceRoomSubTypeRoomsEXTab WHERE ConferenceRoomNumber = :Hall");
const QString kSubTypes = QStringLiteral(
    "/*THallManagerFX.SaveSubTypesList*/SELECT ConferenceRoomSubTypeNumber, Text FROM ConferenceroomSubtypes"
    " ORDER BY SortNumber, Text");
const QString kInsertSubType = QStringLiteral(
    "/*THallManagerFX.SaveSubTypesInsert*/INSERT INTO ConferenceRoomSubTypeRoomsEXTab (ConferenceRoomSubTypeNumber,"
    " ConferenceRoomNumber) VALUES (:SubType, :Hall)");
// NULL prices and departments are treated as 0, so a line with no price or a price of 0 never
// counts, whatever its department.
const QString kWithoutDepartment = QStringLiteral(
    "/*THallManagerFX.HasLineWithoutChargeDepartment*/SELECT COUNT(*) FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :pReferenceNumber AND COALESCE(TotalPrice, 0) > 0"
    " AND COALESCE(FK_ChargeDepartment, 0) = 0");
// The join to Departments leaves out lines without a charge department; kWithoutDepartment covers
// those that have a price. Price plays no part here.
const QString kOtherHotel = QStringLiteral(
    "/*THallManagerFX.HasChargeDepartmentOfOtherHotel*/SELECT COUNT(*) FROM ReservationConferenceLine L"
    " INNER JOIN ReservationMain M ON M.ReferenceNumber = L.ReferenceNumber"
    " INNER JOIN Departments D ON L.FK_ChargeDepartment = D.PK_Department"
    " WHERE L.ReferenceNumber = :pReferenceNumber AND M.HotelNumber <> D.HotelNumber");
const QString kRemoveDepartment = QStringLiteral(
    "/*THallManagerFX.RemoveHallLinesChargeDepartment*/UPDATE ReservationConferenceLine SET FK_ChargeDepartment = NULL"
    " WHERE ReferenceNumber = :pReferenceNumber");
// The reservation's own lines are read in both modes; Course = 1 adds those of the reservations
// linked below it. Lines with a NULL or 0 hall fail the > 0 test.
const QString kLinesWithHalls = QStringLiteral(
    "/*THallManagerFX.GetLinesWithHalls*/SELECT L.ReservationConfLineNumber, L.ConferenceRoomNumber"
    " FROM ReservationConferenceLine L WHERE L.ConferenceRoomNumber > 0 AND (L.ReferenceNumber = :Reference"
    " OR (:Course = 1 AND L.ReferenceNumber IN (SELECT X.FK_ReferenceNumberSub FROM ReservationReservationXtab X"
    " WHERE X.FK_ReferenceNumber = :Reference))) ORDER BY L.ReservationConfLineNumber");
const QString kHalls = QStringLiteral(
    "/*THallManagerFX.ReservationHasHalls*/SELECT COUNT(*) FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND TableBooking = 0");
const QString kTables = QStringLiteral(
    "/*THallManagerFX.TableBookingCount*/SELECT COUNT(*) FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND TableBooking = 1");
// Guest of 0 or less and AnyDay = 1 each switch their condition off. A NULL status counts as 0 and
// so as open: NULL and 4 are returned, 5 is not.
const QString kOpenTables = QStringLiteral(
    "/*THallManagerFX.OpenTableBookings*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND TableBooking = 1 AND (:Guest <= 0 OR COALESCE(GuestNo, 0) = :Guest)"
    " AND COALESCE(TableStatus, 0) < 5 AND (:AnyDay = 1 OR ArrivalDate >= :Day) ORDER BY ReservationConfLineNumber");
// Unlike kOpenTables this ignores the status, so bookings of any status count. An arrival on the
// day itself counts as well.
const QString kTablesAfter = QStringLiteral(
    "/*THallManagerFX.TableExistsAfterDate*/SELECT COUNT(*) FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND TableBooking = 1 AND (:Guest <= 0 OR COALESCE(GuestNo, 0) = :Guest)"
    " AND ArrivalDate >= :Day");
// The kinds are put in as text at %1, since one bound parameter cannot stand for a whole IN list.
// The kind comes from the booked type, not from the hall assigned to the line.
const QString kTableKinds = QStringLiteral(
    "/*THallManagerFX.AnyTableOfKinds*/SELECT COUNT(*) FROM ReservationConferenceLine L"
    " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " WHERE L.ReferenceNumber = :Reference AND L.TableBooking = 1 AND T.ResourceType IN (%1)");

// Turns an unset number (0 or negative) into SQL NULL, so that optional columns hold no reference
// to a row 0.
QVariant OrNull(int AValue)
{
    return AValue > 0 ? QVariant(AValue) : QVariant();
}

TSqlParams Reference(int AReferenceNumber)
{
    return HallParams({{QStringLiteral("Reference"), AReferenceNumber}});
}

// Accepts a time column delivered as a date-time or as text. In "2020-01-02 09:30:00" the part
// after the blank is read; "09:30" fails the eight-character format and is caught by the
// five-character one; "09:30:00.000" is cut to its first eight characters. Anything else gives an
// invalid time, which the caller has to test.
QTime TimeOf(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().time();
    const QString text = AValue.toString();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString time = blank >= 0 ? text.mid(blank + 1) : text;
    QTime value = QTime::fromString(time.left(8), QStringLiteral("HH:mm:ss"));
    return value.isValid() ? value : QTime::fromString(time.left(5), QStringLiteral("HH:mm"));
}

// Whether the item stands in the text enclosed in double quotes.
bool Quoted(const QString& AText, const QString& AItem)
{
    // The quotes are part of the search, so item 3 is not found in "13","30". The match is exact,
    // including case and blanks, and the text is never split, so the separators between items do
    // not matter.
    return AText.contains(QStringLiteral("\"%1\"").arg(AItem));
}

} // namespace

void THallManagerFX::InsertHallLine(TDbState* AXState, const TNewHallLine& ALine)
{
    // The table keeps day and time in separate columns, so each moment is split before binding.
    const THallSpan span = THallSpan::Of(ALine.Arrival, ALine.Departure);
    HallExecute(AXState, kInsertLine,
                HallParams({{QStringLiteral("Line"), ALine.Line},
                            {QStringLiteral("Reference"), ALine.ReferenceNumber},
                            {QStringLiteral("Guest"), ALine.GuestNumber},
                            {QStringLiteral("BookedType"), ALine.BookedType},
                            {QStringLiteral("Hall"), OrNull(ALine.Hall)},
                            {QStringLiteral("ArrivalDate"), span.StartDay},
                            {QStringLiteral("ArrivalTime"), span.StartTime},
                            {QStringLiteral("DepartureDate"), span.EndDay},
                            {QStringLiteral("DepartureTime"), span.EndTime},
                            {QStringLiteral("ScreenLine"), ALine.ScreenLine},
                            {QStringLiteral("Plenum"), ALine.Plenum ? 1 : 0},
                            {QStringLiteral("Product"), OrNull(ALine.ProductNumber)},
                            {QStringLiteral("Package"), OrNull(ALine.PackageNumber)}}));
}

bool THallManagerFX::ExistsArrangementLineHallRelation(TDbState* AXState, int AArrangementLineNumber,
                                                       int AHallLineNumber)
{
    return RoomScalarInt(AXState, kRelationExists,
                         HallParams({{QStringLiteral("Arrangement"), AArrangementLineNumber},
                                     {QStringLiteral("Line"), AHallLineNumber}}),
                         0)
           > 0;
}

// Inserts without looking for an existing pair; ExistsArrangementLineHallRelation is the test to
// make first where a second row is unwanted.
void THallManagerFX::AddArrangementLineHallRelation(TDbState* AXState, int AArrangementLineNumber, int AHallLineNumber)
{
    HallExecute(AXState, kAddRelation,
                HallParams({{QStringLiteral("Arrangement"), AArrangementLineNumber},
                            {QStringLiteral("Line"), AHallLineNumber}}));
}

// Writes the number as given: 0 is stored as 0, not turned into NULL as InsertHallLine does for
// its optional numbers.
void THallManagerFX::SetArrangementLineHallLine(TDbState* AXState, int AArrangementLineNumber, int AHallLineNumber)
{
    HallExecute(AXState, kArrangementHallLine,
                HallParams({{QStringLiteral("Arrangement"), AArrangementLineNumber},
                            {QStringLiteral("Line"), AHallLineNumber}}));
}

int THallManagerFX::GetArrivalPacket(int AProductNumber, const QDate& ADate)
{
    // The day is bound as midnight, so a period whose EndDate is stored at midnight still includes
    // its last day; a later time of day would miss it.
    return RoomScalarInt(nullptr, kArrivalPacket,
                         HallParams({{QStringLiteral("Product"), AProductNumber},
                                     {QStringLiteral("Day"), RoomTimeStamp(QDateTime(ADate, QTime(0, 0)))}}),
                         0);
}

bool THallManagerFX::GetHallOpeningTimes(int AHallNumber, QTime& AOpening, QTime& AClosing)
{
    TBaseQuery q;
    q.SetCommand(kOpeningTimes);
    q.CommandParams() = HallParams({{QStringLiteral("Hall"), AHallNumber}});
    q.Open();
    // Without a row both output times keep the values the caller had. Past this point they are
    // overwritten, even when the result is false because a time could not be read.
    if (q.Eof())
        return false;
    AOpening = TimeOf(q.FieldValue(0));
    AClosing = TimeOf(q.FieldValue(1));
    return AOpening.isValid() && AClosing.isValid();
}

QString THallManagerFX::GetHallTypeCode(int AHallNumberID)
{
    const QVariant code = RoomScalar(nullptr, kTypeCode, HallParams({{QStringLiteral("Hall"), AHallNumberID}}));
    return code.isValid() ? code.toString() : QString();
}

int THallManagerFX::GetHallTypeNumberOfCode(TDbState* AState, const QString& AHallType)
{
    return RoomScalarInt(AState, kTypeOfCode, HallParams({{QStringLiteral("Code"), AHallType}}), 0);
}

QString THallManagerFX::GetCollectedHalls(int AHallNumber)
{
    TBaseQuery q;
    q.SetCommand(kCollected);
    q.CommandParams() = HallParams({{QStringLiteral("Hall"), AHallNumber}});
    q.Open();
    QString text;
    // The comma is written before the NULL test, so a vanished hall between 3 and 12 gives
    // "3",,"12". The loop header moves the query on and clears first together, so a NULL first row
    // still counts as the first item.
    for (bool first = true; !q.Eof(); q.Next(), first = false) {
        if (!first)
            text += QLatin1Char(',');
        if (!q.FieldValue(0).isNull())
            text += QStringLiteral("\"%1\"").arg(q.FieldValue(0).toInt());
    }
    return text;
}

void THallManagerFX::SaveCollectedHalls(TDbState* AXState, bool ARozudeEnabled, int AHallNumber, int AHotelNumber,
                                        const QString& ACollectedHallsString)
{
    // The old rows go first, so an item missing from the text is thereby removed. An empty text
    // leaves just the hall's own row.
    HallExecute(AXState, kDeleteCollected, HallParams({{QStringLiteral("Hall"), AHallNumber}}));
    TBaseQuery q(AXState);
    q.SetCommand(kCollectCandidates);
    q.CommandParams() = HallParams(
        {{QStringLiteral("AnyHotel"), ARozudeEnabled ? 0 : 1}, {QStringLiteral("Hotel"), AHotelNumber}});
    q.Open();
    // Keys are gathered before anything is inserted, so no insert runs while the candidates are
    // still being read. Listed screen numbers that match no candidate are ignored.
    QList<int> collected;
    for (; !q.Eof(); q.Next())
        if (Quoted(ACollectedHallsString, QString::number(q.FieldValue(1).toInt())))
            collected << q.FieldValue(0).toInt();
    // The hall must always collect itself, even if its number is not in the text or the candidates
    // exclude it as a table or by hotel. The contains test prevents a second row when it was
    // matched already. For hall key 7 and matches 3 and 7, nothing is added; for 3 alone, 7 is
    // appended.
    if (!collected.contains(AHallNumber))
        collected << AHallNumber;
    for (int hall : collected)
        HallExecute(AXState, kInsertCollected,
                    HallParams({{QStringLiteral("Hall"), AHallNumber}, {QStringLiteral("Collects"), hall}}));
}

// Items are matched by the subtype's Text, not its number, so the text must carry the exact
// wording. An empty text clears the hall's subtypes; unlike SaveCollectedHalls, no row is added by
// itself.
void THallManagerFX::SaveSubTypes(TDbState* AXState, int AHallNumber, const QString& ASubTypeString)
{
    HallExecute(AXState, kDeleteSubTypes, HallParams({{QStringLiteral("Hall"), AHallNumber}}));
    TBaseQuery q(AXState);
    q.SetCommand(kSubTypes);
    q.Open();
    QList<int> subTypes;
    for (; !q.Eof(); q.Next())
        if (Quoted(ASubTypeString, q.FieldValue(1).toString()))
            subTypes << q.FieldValue(0).toInt();
    for (int subType : subTypes)
        HallExecute(AXState, kInsertSubType,
                    HallParams({{QStringLiteral("SubType"), subType}, {QStringLiteral("Hall"), AHallNumber}}));
}

QString THallManagerFX::GetOnlineBookTypes(int AHallNumber)
{
    TBaseOnlineBookTypeHallXTabFX links;
    links.Properties().SetHallNumber(AHallNumber);
    links.Open();
    QList<int> linked;
    for (; !links.Eof(); links.Next())
        linked << links.Properties().OnlineBookTypeNumber();
    // Walking the types rather than the links gives names in the order the types are read and
    // silently passes over links whose type is gone.
    TBaseOnlineBookTypeFX types;
    types.Open();
    QStringList names;
    for (; !types.Eof(); types.Next())
        if (linked.contains(types.Properties().OnLineBookTypeNumber()))
            names << types.Properties().Name();
    return names.join(QLatin1Char(','));
}

// Expects each name in quotes, whereas GetOnlineBookTypes returns them bare: A,B matches nothing
// here, "A","B" matches both. The caller must add the quotes before saving.
void THallManagerFX::SaveOnlineBookTypes(TDbState* AXState, int AHallNumber, const QString& AOnlineBookTypeString)
{
    TBaseOnlineBookTypeHallXTabFX links(AXState);
    // Must be set before the delete: the hall number is the sole value given to confine it to this
    // hall's links.
    links.Properties().SetHallNumber(AHallNumber);
    links.Delete();
    links.ExecSQL();
    TBaseOnlineBookTypeFX types(AXState);
    types.Open();
    QList<int> chosen;
    for (; !types.Eof(); types.Next())
        if (Quoted(AOnlineBookTypeString, types.Properties().Name()))
            chosen << types.Properties().OnLineBookTypeNumber();
    for (int type : chosen) {
        // A fresh object for each row, so no values or pending statement carry over from the one
        // before.
        TBaseOnlineBookTypeHallXTabFX link(AXState);
        link.Insert();
        link.Properties().SetOnlineBookTypeNumber(type);
        link.Properties().SetHallNumber(AHallNumber);
        link.ExecSQL();
    }
}

bool THallManagerFX::HasLineWithoutChargeDepartment(int AReferenceNumber)
{
    return RoomScalarInt(nullptr, kWithoutDepartment,
                         HallParams({{QStringLiteral("pReferenceNumber"), AReferenceNumber}}), 0)
           > 0;
}

bool THallManagerFX::HasChargeDepartmentOfOtherHotel(int AReferenceNumber)
{
    return RoomScalarInt(nullptr, kOtherHotel, HallParams({{QStringLiteral("pReferenceNumber"), AReferenceNumber}}), 0)
           > 0;
}

void THallManagerFX::RemoveHallLinesChargeDepartment(TDbState* AXState, int AReferenceNumber)
{
    HallExecute(AXState, kRemoveDepartment, HallParams({{QStringLiteral("pReferenceNumber"), AReferenceNumber}}));
}

void THallManagerFX::GetLinesWithHalls(int AReferenceNumber, bool ACourse, QList<int>& ALines, QList<int>& AHalls)
{
    TBaseQuery q;
    q.SetCommand(kLinesWithHalls);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Course"), ACourse ? 1 : 0}});
    q.Open();
    ALines.clear();
    AHalls.clear();
    for (; !q.Eof(); q.Next()) {
        ALines << q.FieldValue(0).toInt();
        if (!AHalls.contains(q.FieldValue(1).toInt()))
            AHalls << q.FieldValue(1).toInt();
    }
}

bool THallManagerFX::ReservationHasHalls(int AReferenceNumber)
{
    return RoomScalarInt(nullptr, kHalls, Reference(AReferenceNumber), 0) > 0;
}

int THallManagerFX::TableBookingCount(int AReferenceNumber)
{
    return RoomScalarInt(nullptr, kTables, Reference(AReferenceNumber), 0);
}

QList<int> THallManagerFX::OpenTableBookings(int AReferenceNumber, int AGuestNumber, const QDate& AFromDay)
{
    TBaseQuery q;
    q.SetCommand(kOpenTables);
    // The statement names Day even when AnyDay switches it off, so an invalid day is replaced by a
    // filler date that has no effect on the result.
    q.CommandParams() = HallParams(
        {{QStringLiteral("Reference"), AReferenceNumber},
         {QStringLiteral("Guest"), AGuestNumber},
         {QStringLiteral("AnyDay"), AFromDay.isValid() ? 0 : 1},
         {QStringLiteral("Day"), RoomDayText(AFromDay.isValid() ? AFromDay : QDate(1900, 1, 1))}});
    q.Open();
    QList<int> lines;
    for (; !q.Eof(); q.Next())
        lines << q.FieldValue(0).toInt();
    return lines;
}

// Has no any-day switch as OpenTableBookings does, so ADate must be a valid day.
bool THallManagerFX::TableExistsAfterDate(int AReferenceNumber, int AGuestNumber, const QDate& ADate)
{
    return RoomScalarInt(nullptr, kTablesAfter,
                         HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                                     {QStringLiteral("Guest"), AGuestNumber},
                                     {QStringLiteral("Day"), RoomDayText(ADate)}}),
                         0)
           > 0;
}

bool THallManagerFX::AnyTableOfKinds(int AReferenceNumber, THallTypeResourceTypeSet AKinds)
{
    // An empty set would produce IN (), which is not valid SQL in common databases; no kinds can
    // match no booking, so the answer is false without a query.
    if (AKinds.IsEmpty())
        return false;
    return RoomScalarInt(nullptr, kTableKinds.arg(HallTypeResourceTypeToCSV(AKinds)), Reference(AReferenceNumber), 0)
           > 0;
}

} // namespace vendrix
