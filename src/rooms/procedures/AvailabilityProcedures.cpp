/*
 * Counts rooms sold, out of order, occupied and held by allotments per night and room type, with
 * prices and persons, for three registered procedures. Each turns its parameters into a TCall;
 * Count loads the room types, fills TCounts from the kept per-night count or from the reservation
 * lines, and adds the allotments. The room types come first because the later steps drop figures
 * of types not among them. GenerateAvailability stores or returns the figures, GetVacantRooms
 * works out the vacant rooms, and OTAGetInventoryByCountType gives four counts per night and type.
 * Whole numbers are added in 64 bits and raise if they overflow.
 */
#include "rooms/procedures/AvailabilityProcedures.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "rooms/procedures/AllotmentBookedRooms.h"
#include "rooms/procedures/RoomNightCounts.h"
#include "settings/HotelSetupTX.h"
#include "types/ReportOwnerReservation.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace vendrix {

namespace {

// Goes with the errors raised here and into CheckedNumberList as the name of their source.
const QString kClass = QStringLiteral("AvailabilityProcedures");

// The changes of the figures per night of the period and room type (and per
// segment, point of sale and product when asked): each line is a change on its
// first night in the period and the opposite change on its departure (a day room
// cancels out on its day, where it counts as a day room); a running sum over the
// nights turns them into each night's figures. The lines are first summed per
// stay (first night in the period and departure, as yyyymmdd numbers, which
// group faster than texts), so the changes are made from far fewer rows than
// there are lines. A line sells its rooms when its head row's status is one that
// SoldStatusCondition names (%1 below), the rule an allotment's booked rooms
// follow too.
//
// The booking kinds: a group is a reservation of type group, whose guest lines
// in a room family leave occupation markers of the same stay on the related
// rooms (those markers are its occupied rooms); a course is a reservation that
// heads attendee reservations (ReservationReservationXtab), an attendee one that
// a course heads; a room is sold today when its reservation was made on the day
// of the call (:TodayFrom to :TodayTo); an allotment's persons are those of the
// lines of its reservations. With :ExtrasOnly only the lines of these kinds are
// read (the kept per-night count holds the other figures).
const char* const kFiguresSql =
    "/*GenerateAvailability.Figures*/WITH"
    " Lines AS (SELECT COALESCE(R.RoomTypeNumber, L.BookedTypeNumber) AS TypeNumber,"
    " CASE WHEN :Specify = 1 AND X.ReferenceNumber > 0 THEN COALESCE(S.MARKETSEGMENT, 0) ELSE 0 END AS Seg,"
    " CASE WHEN :Specify = 1 AND X.ReferenceNumber > 0 THEN COALESCE(S.POINTOFSALE, 0) ELSE 0 END AS Pos,"
    " CASE WHEN :Specify = 1 AND X.ReferenceNumber > 0 THEN COALESCE(L.ProductNumber, 0) ELSE 0 END AS Prod,"
    " L.ArrivalDate AS Arr, L.DepartureDate AS Dep, COALESCE(L.NumberOfRooms, 1) AS Rooms,"
    " X.ReferenceNumber AS Ref, COALESCE(S.Status, 9) AS St, COALESCE(L.Price, 0) AS Price,"
    " COALESCE(L.Adults, 0) AS Adults, COALESCE(L.Children1, 0) AS Children1, COALESCE(L.Children2, 0) AS Children2,"
    " CASE WHEN X.ReferenceNumber > 0 AND R.CustomerNumber > 0 AND EXISTS (SELECT 1 FROM ReservationAddressXTab A"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = A.ADDRESSNUMBER WHERE A.REFERENCENUMBER = "
    "X.ReferenceNumber"
    " AND A.GUESTNUMBER = 0 AND A.AddressTypeNumber = 1 AND RA.LINK = R.CustomerNumber) THEN 1 ELSE 0 END AS Owner,"
    " CASE WHEN :Extras = 1 AND X.ReferenceNumber IN (-3, -4) AND EXISTS (SELECT 1 FROM ReservationRoomline G"
    " INNER JOIN ReservationRoomLineXTab GX ON GX.LINENUMBER = G.LINENUMBER AND GX.GuestNumber = 0"
    " INNER JOIN ReservationMain GM ON GM.REFERENCENUMBER = GX.ReferenceNumber"
    " INNER JOIN Rooms GR ON GR.RoomNumber = G.RoomNumber"
    " WHERE GX.ReferenceNumber > 0 AND GM.ReservationType = 1 AND G.ArrivalDate = L.ArrivalDate"
    " AND G.DepartureDate = L.DepartureDate AND (GR.ParentRoomNumber = L.RoomNumber OR GR.RoomNumber = "
    "R.ParentRoomNumber))"
    " THEN 1 ELSE 0 END AS GroupMarker,"
    " CASE WHEN :Extras = 1 AND X.ReferenceNumber > 0 AND EXISTS (SELECT 1 FROM ReservationReservationXtab C"
    " WHERE C.FK_ReferenceNumber = X.ReferenceNumber) THEN 1 ELSE 0 END AS IsCourse,"
    " CASE WHEN :Extras = 1 AND X.ReferenceNumber > 0 AND EXISTS (SELECT 1 FROM ReservationReservationXtab C"
    " WHERE C.FK_ReferenceNumberSub = X.ReferenceNumber) THEN 1 ELSE 0 END AS IsAttendee,"
    " CASE WHEN :Extras = 1 AND X.ReferenceNumber > 0 AND S.ReservationCreateDate >= :TodayFrom"
    " AND S.ReservationCreateDate < :TodayTo THEN 1 ELSE 0 END AS MadeToday,"
    " CASE WHEN :Extras = 1 AND X.ReferenceNumber > 0 AND COALESCE(M.AllotmentNumber, 0) > 0 THEN 1 ELSE 0 END"
    " AS InAllotment"
    " FROM ReservationRoomline L"
    " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = L.LINENUMBER AND X.GuestNumber = 0"
    " LEFT JOIN Reservations S ON S.ReferenceNumber = X.ReferenceNumber AND S.GuestNumber = 0"
    " LEFT JOIN ReservationMain M ON M.REFERENCENUMBER = X.ReferenceNumber"
    " LEFT JOIN Rooms R ON R.RoomNumber = L.RoomNumber"
    " WHERE L.ArrivalDate <= :Last AND L.DepartureDate >= :First"
    " AND (X.ReferenceNumber <= 0 OR :Products = ''"
    " OR ',' || :Products || ',' LIKE '%,' || CAST(L.ProductNumber AS VARCHAR(12)) || ',%')),"
    " Counted AS (SELECT TypeNumber, Seg, Pos, Prod,"
    " CAST(CAST(CASE WHEN Arr < :First THEN :First ELSE Arr END AS VARCHAR(8)) AS INTEGER) AS A,"
    " CAST(CAST(Dep AS VARCHAR(8)) AS INTEGER) AS Dep,"
    " CASE WHEN Ref > 0 AND %1 THEN Rooms ELSE 0 END AS Sold,"
    " CASE WHEN Ref > 0 AND %1 THEN Price * Rooms ELSE 0 END AS Price,"
    " CASE WHEN Ref > 0 AND St = 0 THEN Rooms ELSE 0 END AS Confirmed,"
    " CASE WHEN Ref > 0 AND St = 1 THEN Rooms ELSE 0 END AS Provisional,"
    " CASE WHEN Ref > 0 AND St = 2 THEN Rooms ELSE 0 END AS Guaranteed,"
    " CASE WHEN Ref > 0 AND St = 3 THEN Rooms ELSE 0 END AS Waiting,"
    " CASE WHEN Ref > 0 AND St = 4 THEN Rooms ELSE 0 END AS Tentative,"
    " CASE WHEN Ref = 0 THEN Rooms ELSE 0 END AS OutOfOrder,"
    " CASE WHEN Ref = -2 THEN Rooms ELSE 0 END AS OutForService,"
    " CASE WHEN :Occupied = 1 AND Ref IN (-3, -4) THEN Rooms ELSE 0 END AS Occupied,"
    " CASE WHEN Ref > 0 AND %1 THEN Adults ELSE 0 END AS Adults,"
    " CASE WHEN Ref > 0 AND %1 THEN Children1 ELSE 0 END AS Children1,"
    " CASE WHEN Ref > 0 AND %1 THEN Children2 ELSE 0 END AS Children2,"
    " CASE WHEN :Occupied = 1 AND GroupMarker = 1 THEN Rooms ELSE 0 END AS OccupiedGroup,"
    " CASE WHEN Ref > 0 AND %1 AND IsAttendee = 1 THEN Rooms ELSE 0 END AS Attendee,"
    " CASE WHEN Ref > 0 AND %1 AND IsCourse = 1 THEN Rooms ELSE 0 END AS Course,"
    " CASE WHEN Ref > 0 AND %1 AND MadeToday = 1 THEN Rooms ELSE 0 END AS Today,"
    " CASE WHEN Ref > 0 AND %1 AND InAllotment = 1 THEN Adults + Children1 + Children2 ELSE 0 END AS PaxAllotment"
    " FROM Lines WHERE (Dep > :First OR Arr = Dep)"
    " AND (Ref <= 0 OR :Owners = 2 OR Owner = CASE WHEN :Owners = 1 THEN 1 ELSE 0 END)"
    " AND (:ExtrasOnly = 0 OR GroupMarker = 1 OR IsCourse = 1 OR IsAttendee = 1 OR MadeToday = 1"
    " OR InAllotment = 1)),"
    " Stays AS (SELECT TypeNumber, Seg, Pos, Prod, A, Dep, SUM(Sold) AS Sold, SUM(Price) AS Price,"
    " SUM(Confirmed) AS Confirmed, SUM(Provisional) AS Provisional, SUM(Guaranteed) AS Guaranteed,"
    " SUM(Waiting) AS Waiting, SUM(Tentative) AS Tentative, SUM(OutOfOrder) AS OutOfOrder,"
    " SUM(OutForService) AS OutForService, SUM(Occupied) AS Occupied, SUM(Adults) AS Adults,"
    " SUM(Children1) AS Children1, SUM(Children2) AS Children2, SUM(OccupiedGroup) AS OccupiedGroup,"
    " SUM(Attendee) AS Attendee, SUM(Course) AS Course, SUM(Today) AS Today, SUM(PaxAllotment) AS PaxAllotment"
    " FROM Counted GROUP BY TypeNumber, Seg, Pos, Prod, A, Dep),"
    " Changes AS ("
    " SELECT TypeNumber, Seg, Pos, Prod, A AS D, Sold, Price, Confirmed, Provisional, Guaranteed, Waiting, Tentative,"
    " OutOfOrder, OutForService, Occupied, Adults, Children1, Children2, CASE WHEN A = Dep THEN Sold ELSE 0 END AS "
    "DayRooms, OccupiedGroup, Attendee, Course, Today, PaxAllotment"
    " FROM Stays"
    " UNION ALL SELECT TypeNumber, Seg, Pos, Prod, Dep, -Sold, -Price, -Confirmed, -Provisional, -Guaranteed, -Waiting,"
    " -Tentative, -OutOfOrder, -OutForService, -Occupied, -Adults, -Children1, -Children2, 0, -OccupiedGroup,"
    " -Attendee, -Course, -Today, -PaxAllotment FROM Stays"
    " WHERE Dep <= :LastKey)"
    " SELECT D, TypeNumber, Seg, Pos, Prod, SUM(Sold), SUM(Price), SUM(Confirmed), SUM(Provisional), SUM(Guaranteed),"
    " SUM(Waiting), SUM(Tentative), SUM(OutOfOrder), SUM(OutForService), SUM(Occupied), SUM(Adults), SUM(Children1),"
    " SUM(Children2), SUM(DayRooms), SUM(OccupiedGroup), SUM(Attendee), SUM(Course), SUM(Today), SUM(PaxAllotment)"
    " FROM Changes GROUP BY TypeNumber, Seg, Pos, Prod, D";

// The same figures per night and room type, when nothing is broken down, from the
// count the database keeps.
const char* const kNightCountsSql =
    "/*GenerateAvailability.NightCounts*/SELECT DateStamp, RoomTypeNumber, Sold, Price, Confirmed, Provisional,"
    " Guaranteed, Waiting, Tentative, OutOfOrder, OutForService, Occupied, Adults, Children1, Children2, DayRooms"
    " FROM RoomNightCounts WHERE DateStamp >= :First AND DateStamp <= :Last";

// The room types of the hotels with their rooms and their hotel's customer.
const char* const kTypesSql =
    "/*GenerateAvailability.Types*/SELECT T.RoomTypeNumber, COALESCE(T.HotelNumber, 0),"
    " COALESCE(T.ParentRoomTypeNumber, 0),"
    " (SELECT COUNT(*) FROM Rooms R WHERE R.RoomTypeNumber = T.RoomTypeNumber),"
    " (SELECT MIN(C.CustomerNumber) FROM Customer C WHERE C.HotelNumber = T.HotelNumber"
    " AND C.CustomerTypeNumber = 7)"
    " FROM RoomTypes T"
    " WHERE (:Hotels = '' OR ',' || :Hotels || ',' LIKE '%,' || CAST(T.HotelNumber AS VARCHAR(12)) || ',%')"
    " AND (:Types = '' OR ',' || :Types || ',' LIKE '%,' || CAST(T.RoomTypeNumber AS VARCHAR(12)) || ',%')"
    " ORDER BY T.RoomTypeNumber";

// The rooms the allotments hold per allotment, room type and night.
const char* const kAllotmentsSql =
    "/*GenerateAvailability.Allotments*/SELECT AllotmentNumber, RoomTypeNumber, DateStamp,"
    " SUM(COALESCE(InitialCount, 0) + COALESCE(TotalChange, 0)) FROM AllotmentLines"
    " WHERE DateStamp >= :First AND DateStamp <= :Last GROUP BY AllotmentNumber, RoomTypeNumber, DateStamp";

// What the figures need to know of a room type, read by kTypesSql. The type's number is the key of
// TCounts::Types and not repeated here.
struct TRoomTypeInfo {
    int Hotel = 0;
    // The lowest number among the hotel's customers of type 7, or 0 if there is none.
    int Customer = 0;
    // True for a type with a parent room type; its sold rooms are then given as SoldSubRooms too.
    bool Sub = false;
    // The rooms that exist of this type, from which the vacant rooms are worked out.
    int Rooms = 0;
};

// The figures of one night and key.
struct TFigures {
    // CountLines also uses this struct for the change from one night to the next, so the numbers
    // are signed. The reservation figures come from CountNights or CountLines; TotalAllotment and
    // FreeAllotment are set by CountAllotments alone.
    qint64 Sold = 0;
    // Price times rooms over the sold lines: a line of 2 rooms at 80 adds 160 on each of its
    // nights.
    double Price = 0;
    qint64 Confirmed = 0;
    qint64 Provisional = 0;
    qint64 Guaranteed = 0;
    qint64 Waiting = 0;
    qint64 Tentative = 0;
    qint64 OutOfOrder = 0;
    qint64 OutForService = 0;
    qint64 Occupied = 0;
    qint64 Adults = 0;
    qint64 Children1 = 0;
    qint64 Children2 = 0;
    // Sold rooms that arrive and depart on the same day. Counted from the lines they appear here
    // and not in Sold, since they hold no night.
    qint64 DayRooms = 0;
    qint64 TotalAllotment = 0;
    // Held less booked rooms, with 0 as the lowest value per allotment, before the allotments are
    // added up.
    qint64 FreeAllotment = 0;
    // This and the next four are the booking kinds, counted from the lines and only with
    // TCall::Extras. Each is a part of another figure: OccupiedGroup of Occupied; Attendee, Course
    // and Today of Sold; PaxAllotment of the persons. Adding them to those would count twice.
    qint64 OccupiedGroup = 0;
    qint64 Attendee = 0;
    qint64 Course = 0;
    qint64 Today = 0;
    qint64 PaxAllotment = 0;

    // Keeps nights without any figure out of TCounts::Figures and so out of the stored rows. A
    // field added to the struct has to be tested here too, or a night that has nothing else would
    // be dropped.
    bool Empty() const
    {
        return Sold == 0 && Price == 0 && Confirmed == 0 && Provisional == 0 && Guaranteed == 0 && Waiting == 0
               && Tentative == 0 && OutOfOrder == 0 && OutForService == 0 && Occupied == 0 && Adults == 0
               && Children1 == 0 && Children2 == 0 && DayRooms == 0 && TotalAllotment == 0 && FreeAllotment == 0
               && OccupiedGroup == 0 && Attendee == 0 && Course == 0 && Today == 0 && PaxAllotment == 0;
    }
    void Add(const TFigures& AOther);
};

// A total that does not fit 64 bits raises instead of wrapping round to a false figure.
qint64 Sum(qint64 ALeft, qint64 ARight)
{
    qint64 out = 0;
    if (__builtin_add_overflow(ALeft, ARight, &out))
        throw EOrvantaException(kClass, QStringLiteral("Sum"), QStringLiteral("Integer overflow"));
    return out;
}

// A new figure has to be added here as well as in Empty. AOther may hold negative changes; that is
// how CountLines takes a departing stay off again. The rounding of the price matters then: in
// doubles 0.1 + 0.2 - 0.3 leaves a tiny rest, and Empty would not see the night as empty.
void TFigures::Add(const TFigures& AOther)
{
    Sold = Sum(Sold, AOther.Sold);
    // Prices carry four decimals; the running sum keeps them so.
    Price = std::round((Price + AOther.Price) * 10000) / 10000;
    Confirmed = Sum(Confirmed, AOther.Confirmed);
    Provisional = Sum(Provisional, AOther.Provisional);
    Guaranteed = Sum(Guaranteed, AOther.Guaranteed);
    Waiting = Sum(Waiting, AOther.Waiting);
    Tentative = Sum(Tentative, AOther.Tentative);
    OutOfOrder = Sum(OutOfOrder, AOther.OutOfOrder);
    OutForService = Sum(OutForService, AOther.OutForService);
    Occupied = Sum(Occupied, AOther.Occupied);
    Adults = Sum(Adults, AOther.Adults);
    Children1 = Sum(Children1, AOther.Children1);
    Children2 = Sum(Children2, AOther.Children2);
    DayRooms = Sum(DayRooms, AOther.DayRooms);
    TotalAllotment = Sum(TotalAllotment, AOther.TotalAllotment);
    FreeAllotment = Sum(FreeAllotment, AOther.FreeAllotment);
    OccupiedGroup = Sum(OccupiedGroup, AOther.OccupiedGroup);
    Attendee = Sum(Attendee, AOther.Attendee);
    Course = Sum(Course, AOther.Course);
    Today = Sum(Today, AOther.Today);
    PaxAllotment = Sum(PaxAllotment, AOther.PaxAllotment);
}

// A figure as a column's integer; one that does not fit raises.
int Checked(qint64 AValue)
{
    // The integer columns take 32 bits: 2147483647 passes, 2147483648 raises, and no figure is cut
    // off unseen.
    if (AValue > std::numeric_limits<int>::max() || AValue < std::numeric_limits<int>::min())
        throw EOrvantaException(kClass, QStringLiteral("Checked"), QStringLiteral("Integer overflow"));
    return static_cast<int>(AValue);
}

// Night, room type, segment, point of sale, product.
using TKey = std::tuple<QString, int, int, int, int>;

// One request to Count, filled by each procedure from its own parameters. PeriodCall puts First
// and Last in order, so the loops over the nights run at least once.
struct TCall {
    QDate First;
    QDate Last;
    QString Hotels;
    QString Types;
    // Limits the reservation lines only. Lines with a ReferenceNumber of 0 or below, such as rooms
    // out of order, count whatever their product.
    QString Products;
    // Splits the figures by segment, point of sale and product; without it these three parts of
    // the key are 0.
    bool Specify = false;
    // 2 counts all reservation lines, 1 only those whose room belongs to a customer linked to the
    // reservation's address, any other value only the remaining ones. Lines that are no
    // reservation are not filtered by it.
    int Owners = 2;
    // Shows the occupied rooms under OutForService and leaves Occupied at 0.
    bool OccupiedInOutForService = false;
    // When off, the lines with ReferenceNumber -3 and -4 add no occupied rooms, and the move to
    // OutForService has nothing to move.
    bool CalculateOccupied = true;
    // Whether the booking kinds are counted (group, course, attendee, sold today,
    // an allotment's persons), and the day whose reservations count as sold today.
    bool Extras = false;
    QDate Today;
};

// Types is filled first and works as the filter: all three counting functions skip a room type
// that is not in it. Types.at() with the type of a key in Figures therefore finds its entry.
struct TCounts {
    std::map<int, TRoomTypeInfo> Types;
    std::map<TKey, TFigures> Figures;
};

// The night as it stands in the keys and statements. As yyyymmdd text it sorts in date order, so a
// walk through Figures goes night by night.
QString DateKey(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// A date parameter: a date-time, a date or the text "yyyyMMdd".
QDate DateParam(const TProcParams& AParams, const QString& AName)
{
    // A date has to be given: NULL and unreadable values raise with the parameter's name, so no
    // count runs over a period nobody asked for. A date-time loses its time of day.
    const TProcParam& param = AParams.ParamByName(AName);
    if (param.IsNull())
        throw EOrvantaException(kClass, AName, QStringLiteral("A date is required"));
    const QVariant& value = param.Value;
    QDate date;
    // A text counts by its first eight characters: 20240315 and 20240315 12:00 both give 15 March
    // 2024, while 2024-03-15 raises.
    if (value.typeId() == QMetaType::QDateTime)
        date = value.toDateTime().date();
    else if (value.typeId() == QMetaType::QDate)
        date = value.toDate();
    else
        date = QDate::fromString(value.toString().trimmed().left(8), QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        throw EOrvantaException(kClass, AName, QStringLiteral("'%1' is not a date").arg(value.toString()));
    return date;
}

// The statements put commas round the list and round the number they look for, so only whole
// numbers match: the list 15,25 becomes ,15,25, which contains ,15, but not ,5, and type 5 stays
// out. The text goes through CheckedNumberList before it is bound.
QString ListParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& param = AParams.ParamByName(AName);
    // Bound as a text that is never NULL: an empty list means all.
    return param.IsNull() ? QStringLiteral("") : CheckedNumberList(param.AsString(), kClass, AName);
}

// A call for the period the two date parameters give, in order.
TCall PeriodCall(const TProcParams& AParams, const QString& AStart, const QString& AEnd)
{
    TCall call;
    call.First = DateParam(AParams, AStart);
    call.Last = DateParam(AParams, AEnd);
    // A reversed period is turned round, not refused: 20 to 10 March is counted from 10 to 20
    // March, both dates included.
    if (call.Last < call.First)
        std::swap(call.First, call.Last);
    return call;
}

// NULL reads as off, any number but 0 as on.
bool FlagParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& param = AParams.ParamByName(AName);
    return !param.IsNull() && param.AsInteger() != 0;
}

// The figures of the nights of the call from the kept count: each stored row is
// already the night's figure.
void CountNights(TDbState& AState, const TCall& ACall, TCounts& ACounts)
{
    // The short way: it reads one row per night and type and needs no running sum. The kept rows
    // have no split by segment and no owner or product to filter by, so Count comes here only when
    // none of these is asked for. The booking kinds stay 0; a second pass through CountLines adds
    // them.
    TBaseQuery nights(&AState);
    nights.SetCommand(QString::fromLatin1(kNightCountsSql));
    nights.CommandParams().Set(QStringLiteral("First"), DateKey(ACall.First));
    nights.CommandParams().Set(QStringLiteral("Last"), DateKey(ACall.Last));
    nights.Open();
    const auto number = [&](int AField) { return nights.FieldValue(AField).toLongLong(); };
    for (nights.First(); !nights.Eof(); nights.Next()) {
        const int type = nights.FieldValue(1).toInt();
        // The statement reads all room types of the period; those outside the asked hotels and
        // types are dropped here.
        if (ACounts.Types.find(type) == ACounts.Types.end())
            continue;
        TFigures f;
        f.Sold = number(2);
        // Brought to four decimals as in TFigures::Add, so prices from the kept count and from the
        // lines have the same precision.
        f.Price = std::round(nights.FieldValue(3).toDouble() * 10000) / 10000;
        f.Confirmed = number(4);
        f.Provisional = number(5);
        f.Guaranteed = number(6);
        f.Waiting = number(7);
        f.Tentative = number(8);
        f.OutOfOrder = number(9);
        f.OutForService = number(10);
        // This has to be settled before the move below: with CalculateOccupied off, nothing may be
        // left to add to OutForService.
        f.Occupied = ACall.CalculateOccupied ? number(11) : 0;
        f.Adults = number(12);
        f.Children1 = number(13);
        f.Children2 = number(14);
        f.DayRooms = number(15);
        // The rooms are moved, not copied: 2 out for service and 3 occupied become 5 and 0. If
        // Occupied kept its 3, the same rooms would show in two columns.
        if (ACall.OccupiedInOutForService) {
            f.OutForService = Sum(f.OutForService, f.Occupied);
            f.Occupied = 0;
        }
        // The extras pass of CountLines and CountAllotments use the same key with zeros for
        // segment, point of sale and product, so their figures join this entry.
        if (!f.Empty())
            ACounts.Figures[TKey(nights.FieldValue(0).toString(), type, 0, 0, 0)].Add(f);
    }
}

// The figures of the nights of the call counted from the lines, broken down as
// the call asks; with AExtrasOnly only the booking kinds' figures (the kept
// per-night count gave the others).
void CountLines(TDbState& AState, const TCall& ACall, TCounts& ACounts, bool AExtrasOnly = false)
{
    // The statement gives changes, and the loop at the end turns them into nights. In a period
    // that starts on 10 March, 2 rooms from 8 to 12 March give +2 on 10 March and -2 on 12 March,
    // so the nights of 10 and 11 March show 2. A departure after the last night gives no closing
    // change, since its effect would fall outside the period.
    const QString first = DateKey(ACall.First);
    const QString last = DateKey(ACall.Last);
    auto& counts = ACounts;
    TBaseQuery figures(&AState);
    // arg puts the status condition in place of all the %1 marks at once; the percent signs of the
    // LIKE patterns are no such marks and stay. The text is the same for each call, so it is built
    // once.
    static const QString figuresSql = QString::fromLatin1(kFiguresSql).arg(SoldStatusCondition(QStringLiteral("St")));
    figures.SetCommand(figuresSql);
    TSqlParams& p = figures.CommandParams();
    p.Set(QStringLiteral("Products"), ACall.Products.isEmpty() ? QStringLiteral("") : ACall.Products);
    p.Set(QStringLiteral("Specify"), ACall.Specify ? 1 : 0);
    p.Set(QStringLiteral("Occupied"), ACall.CalculateOccupied ? 1 : 0);
    p.Set(QStringLiteral("Owners"), ACall.Owners);
    p.Set(QStringLiteral("First"), first);
    p.Set(QStringLiteral("Last"), last);
    // The statement has turned the departure into a number by the time it compares it with
    // LastKey, so the last night is bound as the number 20240331 here and as text in Last.
    p.Set(QStringLiteral("LastKey"), last.toInt());
    // Extras switches the look-ups of the booking kinds on; ExtrasOnly keeps only lines that
    // belong to at least one kind. ExtrasOnly without Extras would find no line at all, so Count
    // passes it only when Extras is set.
    p.Set(QStringLiteral("Extras"), ACall.Extras ? 1 : 0);
    p.Set(QStringLiteral("ExtrasOnly"), AExtrasOnly ? 1 : 0);
    // A call without the booking kinds still binds a day (the statement compares it).
    const QDate today = ACall.Today.isValid() ? ACall.Today : ACall.First;
    // The day runs from midnight up to, not including, the next midnight: a reservation made at
    // 23:59:59 counts, one made at 00:00 on the following day does not.
    p.Set(QStringLiteral("TodayFrom"), AState.Dialect().DateTimeParam(QDateTime(today, QTime(0, 0))));
    p.Set(QStringLiteral("TodayTo"), AState.Dialect().DateTimeParam(QDateTime(today.addDays(1), QTime(0, 0))));
    figures.Open();
    // The changes per key (room type, segment, point of sale, product) and night.
    std::map<std::tuple<int, int, int, int>, std::map<QString, TFigures>> changes;
    // Columns are read by position in the final SELECT: 0 is the night, 1 to 4 the key, 5 to 18
    // the general figures, 19 to 23 the booking kinds. A column put in the middle shifts all
    // numbers after it.
    const auto number = [&](int AField) { return figures.FieldValue(AField).toLongLong(); };
    for (figures.First(); !figures.Eof(); figures.Next()) {
        // Lines of the room types asked for; the statement keeps no list of them,
        // which would make the server read the lines once per room type.
        if (counts.Types.find(figures.FieldValue(1).toInt()) == counts.Types.end())
            continue;
        TFigures f;
        // In an extras pass the rows carry these figures too, for the lines of the booking kinds.
        // CountNights has already counted those rooms; taking them again would show 3 sold rooms
        // of an attendee as 6.
        if (!AExtrasOnly) {
            f.Sold = number(5);
            f.Price = figures.FieldValue(6).toDouble();
            f.Confirmed = number(7);
            f.Provisional = number(8);
            f.Guaranteed = number(9);
            f.Waiting = number(10);
            f.Tentative = number(11);
            f.OutOfOrder = number(12);
            f.OutForService = number(13);
            f.Occupied = number(14);
            f.Adults = number(15);
            f.Children1 = number(16);
            f.Children2 = number(17);
            f.DayRooms = number(18);
        }
        f.OccupiedGroup = number(19);
        f.Attendee = number(20);
        f.Course = number(21);
        f.Today = number(22);
        f.PaxAllotment = number(23);
        // The night arrives as a number such as 20240310 and becomes text again, to match DateKey
        // in the loop below.
        changes[{figures.FieldValue(1).toInt(), figures.FieldValue(2).toInt(), figures.FieldValue(3).toInt(),
                 figures.FieldValue(4).toInt()}][QString::number(figures.FieldValue(0).toLongLong())]
            .Add(f);
    }
    // Each key runs through the period on its own and starts from zero. Nothing is missed by that,
    // because the statement puts the change of a stay that began earlier on the first night.
    for (const auto& [key, nights] : changes) {
        TFigures running;
        for (QDate d = ACall.First; d <= ACall.Last; d = d.addDays(1)) {
            const QString night = DateKey(d);
            // Day rooms have no closing change, so they must not carry over to the next night. One
            // day room on 12 March is added to Sold and taken off on the same day; Sold stays as
            // it was and DayRooms is 1 for that day only.
            running.DayRooms = 0;
            // A night without a change keeps the figures of the night before.
            const auto change = nights.find(night);
            if (change != nights.end())
                running.Add(change->second);
            // The night gets a copy. If Occupied were moved within running itself, the later
            // departures would be taken off an Occupied already set to 0, and the nights after
            // them would be wrong.
            TFigures f = running;
            if (ACall.OccupiedInOutForService) {
                f.OutForService = Sum(f.OutForService, f.Occupied);
                f.Occupied = 0;
            }
            // Added, not assigned: on an extras pass the entry may already hold the figures of
            // CountNights.
            if (!f.Empty())
                counts.Figures[TKey(night, std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key))].Add(
                    f);
        }
    }
}

// The rooms the allotments hold and leave free per night and room type.
void CountAllotments(TDbState& AState, const TCall& ACall, TCounts& ACounts)
{
    // The held rooms come from one read, the booked rooms from one call of AllotmentBookedRooms
    // per allotment, type and night, so the work grows with the number of such rows in the period.
    auto& counts = ACounts;
    const QString first = DateKey(ACall.First);
    const QString last = DateKey(ACall.Last);
    TBaseQuery allotments(&AState);
    allotments.SetCommand(QString::fromLatin1(kAllotmentsSql));
    allotments.CommandParams().Set(QStringLiteral("First"), first);
    allotments.CommandParams().Set(QStringLiteral("Last"), last);
    allotments.Open();
    for (allotments.First(); !allotments.Eof(); allotments.Next()) {
        const int type = allotments.FieldValue(1).toInt();
        if (counts.Types.find(type) == counts.Types.end())
            continue;
        const QString night = allotments.FieldValue(2).toString();
        const qint64 held = allotments.FieldValue(3).toLongLong();
        const qint64 booked = AllotmentBookedRooms(AState, allotments.FieldValue(0).toInt(), type,
                                                   QDate::fromString(night, QStringLiteral("yyyyMMdd")));
        TFigures f;
        f.TotalAllotment = held;
        // Each allotment stops at 0 on its own, so an overbooked one cannot use up the rooms of
        // another: 5 held with 2 booked and 3 held with 5 booked give 3 free rooms together, not
        // 1.
        f.FreeAllotment = held > booked ? held - booked : 0;
        // Allotment lines know no segment, point of sale or product, so these figures go to the
        // key with zeros there, even if the call breaks the others down.
        if (!f.Empty())
            counts.Figures[TKey(night, type, 0, 0, 0)].Add(f);
    }
}

// Both ways of counting reservations end in the same TCounts, and the allotments are added after
// either, so the procedures need not know which way was taken.
TCounts Count(TDbState& AState, const TCall& ACall)
{
    TCounts counts;
    const QString hotels = ACall.Hotels.isEmpty() ? QStringLiteral("") : ACall.Hotels;
    const QString types = ACall.Types.isEmpty() ? QStringLiteral("") : ACall.Types;

    TBaseQuery typeQuery(&AState);
    typeQuery.SetCommand(QString::fromLatin1(kTypesSql));
    typeQuery.CommandParams().Set(QStringLiteral("Hotels"), hotels);
    typeQuery.CommandParams().Set(QStringLiteral("Types"), types);
    typeQuery.Open();
    for (typeQuery.First(); !typeQuery.Eof(); typeQuery.Next()) {
        // A type gets its entry even if nothing is booked in it. GetVacantRooms and
        // OTAGetInventoryByCountType loop over these entries and so can show a type that has no
        // figures.
        TRoomTypeInfo& info = counts.Types[typeQuery.FieldValue(0).toInt()];
        info.Hotel = typeQuery.FieldValue(1).toInt();
        info.Sub = typeQuery.FieldValue(2).toInt() > 0;
        info.Rooms = typeQuery.FieldValue(3).toInt();
        info.Customer = typeQuery.FieldValue(4).isNull() ? 0 : typeQuery.FieldValue(4).toInt();
    }
    // Without a matching room type each figure would be dropped, so the larger reads are spared.
    if (counts.Types.empty())
        return counts;

    // The kept count has one row per night and type for all owners and products together. It
    // serves only a call that asks for no split and no such filter, over a period it covers, on a
    // database where it is installed; otherwise the lines are read. Installed comes last and is
    // asked only if the other tests pass.
    if (!ACall.Specify && ACall.Owners == rorIncluded && ACall.Products.isEmpty()
        && TRoomNightCounts::Covers(ACall.First, ACall.Last) && TRoomNightCounts::Installed(AState)) {
        CountNights(AState, ACall, counts);
        // Of the three procedures only GenerateAvailability sets Extras; the other two do without
        // this second read.
        if (ACall.Extras)
            CountLines(AState, ACall, counts, true);
    } else
        CountLines(AState, ACall, counts);
    CountAllotments(AState, ACall, counts);
    return counts;
}

TFieldDef Field(const char* AName, TFieldType AType, int ASize = 0)
{
    return TFieldDef{QLatin1String(AName), AType, ASize};
}

// --- GenerateAvailability

const char* const kDeleteStoredSql =
    "/*GenerateAvailability.DeleteStored*/DELETE FROM RoomBookingStatus WHERE DateStamp >= :First"
    " AND DateStamp <= :Last AND SoldRoomType = :Owners"
    " AND (:Hotels = '' OR ',' || :Hotels || ',' LIKE '%,' || CAST(HotelNumber AS VARCHAR(12)) || ',%')";

// The names after VALUES are those that StatusValues gives, so a new column has to be added in
// both places. RequestorID and ReservationGroup are written as 0 in each row.
const char* const kInsertStoredSql =
    "/*GenerateAvailability.InsertStored*/INSERT INTO RoomBookingStatus (DateStamp, HotelNumber, RoomTypeNumber,"
    " SegmentNumber, PointOfSaleNumber, ProductNumber, RequestorID, ReservationGroup, SoldRoomType, SoldRooms,"
    " SoldPrice, SoldSubRooms, NumberOfConfirmed, NumberOfProvisionals, NumberOfGuaranteed, NumberOfWaitinglists,"
    " NumberOfTentative, NumberOfOutOfOrder, NumberOfOutForService, NumberOfOccupied, NumberOfDayrooms,"
    " TotalRoomsAllotment, FreeRoomsAllotment, Adults, Children1, Children2, NumberOfOccupiedGroup,"
    " NumberOfRoomsSoldAttendee, NumberOfRoomsSoldCourse, NumberOfRoomsSoldToday, PaxAllotment)"
    " VALUES (:DateStamp, :HotelNumber, :RoomTypeNumber, :SegmentNumber, :PointOfSaleNumber, :ProductNumber, 0, 0,"
    " :SoldRoomType, :SoldRooms, :SoldPrice, :SoldSubRooms, :NumberOfConfirmed, :NumberOfProvisionals,"
    " :NumberOfGuaranteed, :NumberOfWaitinglists, :NumberOfTentative, :NumberOfOutOfOrder, :NumberOfOutForService,"
    " :NumberOfOccupied, :NumberOfDayrooms, :TotalRoomsAllotment, :FreeRoomsAllotment, :Adults, :Children1,"
    " :Children2, :NumberOfOccupiedGroup, :NumberOfRoomsSoldAttendee, :NumberOfRoomsSoldCourse,"
    " :NumberOfRoomsSoldToday, :PaxAllotment)";

// The stored-row columns of one row, by name, in the order of the result.
QList<QPair<QString, QVariant>> StatusValues(const TKey& AKey, const TRoomTypeInfo& AType, const TFigures& AF,
                                             int AOwners)
{
    // One list serves both the stored rows and the returned ones, so the two have the same
    // columns. A figure too large for its column raises in Checked before the row is written.
    // SoldSubRooms repeats the sold rooms for a type with a parent and is 0 for the others: 4 sold
    // rooms of such a type give 4 in both columns.
    return {{QStringLiteral("DateStamp"), std::get<0>(AKey)},
            {QStringLiteral("HotelNumber"), AType.Hotel},
            {QStringLiteral("RoomTypeNumber"), std::get<1>(AKey)},
            {QStringLiteral("SegmentNumber"), std::get<2>(AKey)},
            {QStringLiteral("PointOfSaleNumber"), std::get<3>(AKey)},
            {QStringLiteral("ProductNumber"), std::get<4>(AKey)},
            {QStringLiteral("SoldRoomType"), AOwners},
            {QStringLiteral("SoldRooms"), Checked(AF.Sold)},
            {QStringLiteral("SoldPrice"), AF.Price},
            {QStringLiteral("SoldSubRooms"), AType.Sub ? Checked(AF.Sold) : 0},
            {QStringLiteral("NumberOfConfirmed"), Checked(AF.Confirmed)},
            {QStringLiteral("NumberOfProvisionals"), Checked(AF.Provisional)},
            {QStringLiteral("NumberOfGuaranteed"), Checked(AF.Guaranteed)},
            {QStringLiteral("NumberOfWaitinglists"), Checked(AF.Waiting)},
            {QStringLiteral("NumberOfTentative"), Checked(AF.Tentative)},
            {QStringLiteral("NumberOfOutOfOrder"), Checked(AF.OutOfOrder)},
            {QStringLiteral("NumberOfOutForService"), Checked(AF.OutForService)},
            {QStringLiteral("NumberOfOccupied"), Checked(AF.Occupied)},
            {QStringLiteral("NumberOfDayrooms"), Checked(AF.DayRooms)},
            {QStringLiteral("TotalRoomsAllotment"), Checked(AF.TotalAllotment)},
            {QStringLiteral("FreeRoomsAllotment"), Checked(AF.FreeAllotment)},
            {QStringLiteral("Adults"), Checked(AF.Adults)},
            {QStringLiteral("Children1"), Checked(AF.Children1)},
            {QStringLiteral("Children2"), Checked(AF.Children2)},
            {QStringLiteral("NumberOfOccupiedGroup"), Checked(AF.OccupiedGroup)},
            {QStringLiteral("NumberOfRoomsSoldAttendee"), Checked(AF.Attendee)},
            {QStringLiteral("NumberOfRoomsSoldCourse"), Checked(AF.Course)},
            {QStringLiteral("NumberOfRoomsSoldToday"), Checked(AF.Today)},
            {QStringLiteral("PaxAllotment"), Checked(AF.PaxAllotment)}};
}

int GenerateAvailability(TDbState& AState, TProcParams& AParams)
{
    // The count comes first and then goes one of two ways: with NightAudit the rows stored earlier
    // are replaced and no rows are returned; without it the rows are returned and nothing is
    // written.
    TCall call = PeriodCall(AParams, QStringLiteral("StartDate"), QStringLiteral("EndDate"));
    call.Hotels = ListParam(AParams, QStringLiteral("TheHotelNumber"));
    call.Types = ListParam(AParams, QStringLiteral("RoomTypeNumberStr"));
    call.Products = ListParam(AParams, QStringLiteral("AProductNumber"));
    call.Specify = FlagParam(AParams, QStringLiteral("SpecifyOnRoomTypeSegPos"));
    call.Owners = AParams.ParamByName(QStringLiteral("ASoldRoomType")).AsInteger();
    call.OccupiedInOutForService = FlagParam(AParams, QStringLiteral("OccupiedInOutForService"));
    call.CalculateOccupied = FlagParam(AParams, QStringLiteral("CalculateOccupied"));
    // The night audit names the day it begins; any other call counts the hotel's day.
    call.Extras = true;
    call.Today = QDate::fromString(
        AParams.ParamByName(QStringLiteral("RealSystemDateStr")).AsString().trimmed().left(8),
        QStringLiteral("yyyyMMdd"));
    if (!call.Today.isValid())
        call.Today = THotelSetupTX::SystemDateGet();
    // Applied to the rows at the end, not to the count: it leaves out entries in which no
    // allotment holds rooms.
    const bool onlyAllotment = FlagParam(AParams, QStringLiteral("OnlyAllotment"));
    const TCounts counts = Count(AState, call);

    if (FlagParam(AParams, QStringLiteral("NightAudit"))) {
        // The stored rows go before the new ones are written, so a repeated night audit does not
        // double them. Period, hotels and owners value are those of the count; rows stored under
        // another owners value stay.
        TBaseQuery remove(&AState);
        remove.SetCommand(QString::fromLatin1(kDeleteStoredSql));
        remove.CommandParams().Set(QStringLiteral("First"), DateKey(call.First));
        remove.CommandParams().Set(QStringLiteral("Last"), DateKey(call.Last));
        remove.CommandParams().Set(QStringLiteral("Owners"), call.Owners);
        remove.CommandParams().Set(QStringLiteral("Hotels"), call.Hotels.isEmpty() ? QStringLiteral("") : call.Hotels);
        remove.ExecSQL();
        TBaseQuery insert(&AState);
        insert.SetCommand(QString::fromLatin1(kInsertStoredSql));
        for (const auto& [key, figures] : counts.Figures) {
            if (onlyAllotment && figures.TotalAllotment == 0)
                continue;
            // Each row starts with an empty parameter set, so no value of the row before can
            // remain. The command itself is set once for all rows.
            insert.CommandParams() = TSqlParams();
            for (const auto& [name, value] : StatusValues(key, counts.Types.at(std::get<1>(key)), figures, call.Owners))
                insert.CommandParams().Set(name, value);
            insert.ExecSQL();
        }
        return 0;
    }

    auto rows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields;
    // Called with empty values just for the names, so the fields cannot drift away from the rows
    // loaded below. DateStamp is a text of eight characters, SoldPrice a float, and the rest are
    // integers.
    for (const auto& [name, value] : StatusValues({}, {}, {}, 0))
        fields << Field(name.toLatin1().constData(),
                        name == QLatin1String("DateStamp")   ? ftString
                        : name == QLatin1String("SoldPrice") ? ftFloat
                                                             : ftInteger,
                        name == QLatin1String("DateStamp") ? 8 : 0);
    rows->SetFields(fields);
    for (const auto& [key, figures] : counts.Figures) {
        if (onlyAllotment && figures.TotalAllotment == 0)
            continue;
        // The values go in by position, in the order of the fields made above.
        QVariantList row;
        for (const auto& [name, value] : StatusValues(key, counts.Types.at(std::get<1>(key)), figures, call.Owners))
            row << value;
        rows->LoadRow(row);
    }
    AParams.ResultRows = rows;
    return 0;
}

// --- GetVacantRooms

int GetVacantRooms(TDbState& AState, TProcParams& AParams)
{
    // Gives a row for each night and room type, also where nothing is booked, and on request
    // further rows per night, hotel and segment or point of sale. Extras stays off, so the booking
    // kinds are not counted.
    TCall call = PeriodCall(AParams, QStringLiteral("StartDate"), QStringLiteral("EndDate"));
    call.Hotels = ListParam(AParams, QStringLiteral("HotelNumberStr"));
    call.Types = ListParam(AParams, QStringLiteral("RoomTypeNumberStr"));
    call.Owners = AParams.ParamByName(QStringLiteral("SoldRoomType")).AsInteger();
    call.CalculateOccupied = FlagParam(AParams, QStringLiteral("CalculateOccupied"));
    const bool segments = FlagParam(AParams, QStringLiteral("IncludeSegments"));
    const bool pointsOfSale = FlagParam(AParams, QStringLiteral("IncludePointOfSale"));
    // Either flag splits the figures by segment, point of sale and product at once. The maps below
    // add together again what the caller did not ask to see apart.
    call.Specify = segments || pointsOfSale;
    const bool outForService = FlagParam(AParams, QStringLiteral("OOSDecreaseVacantRooms"));
    const bool allotments = FlagParam(AParams, QStringLiteral("IncludeAllotment"));
    const TCounts counts = Count(AState, call);

    // Per night and room type, and per night and segment or point of sale.
    std::map<std::pair<QString, int>, TFigures> perType;
    // The hotel is part of these keys because the rows of a segment or point of sale add up all
    // room types of one hotel.
    std::map<std::tuple<QString, int, int>, TFigures> perHotelSegment;
    std::map<std::tuple<QString, int, int>, TFigures> perHotelPointOfSale;
    for (const auto& [key, figures] : counts.Figures) {
        // Adds over segments, points of sale and products, so the row of a room type shows its
        // total even when the count was split.
        perType[{std::get<0>(key), std::get<1>(key)}].Add(figures);
        const int hotel = counts.Types.at(std::get<1>(key)).Hotel;
        // 0 marks figures without a segment, among them the rooms out of order, the occupied rooms
        // and the allotments. They count in the rows per room type and get no segment row.
        if (segments && std::get<2>(key) > 0)
            perHotelSegment[{std::get<0>(key), hotel, std::get<2>(key)}].Add(figures);
        if (pointsOfSale && std::get<3>(key) > 0)
            perHotelPointOfSale[{std::get<0>(key), hotel, std::get<3>(key)}].Add(figures);
    }

    auto rows = std::make_shared<TRowSet>();
    // load fills these fields by position, so a field added here needs its value at the same place
    // in LoadRow.
    rows->SetFields({Field("DateStamp", ftDateTime),
                     Field("DateStampStr", ftString, 8),
                     Field("HotelNumber", ftInteger),
                     Field("HotelCustomerNumber", ftInteger),
                     Field("RoomTypeNumber", ftInteger),
                     Field("IsSubRoomType", ftBoolean),
                     Field("SegmentNumber", ftInteger),
                     Field("PointOfSaleNumber", ftInteger),
                     Field("Vacant", ftInteger),
                     Field("VacantOrig", ftInteger),
                     Field("Sold", ftInteger),
                     Field("SoldOrig", ftInteger),
                     Field("SoldAndOccupied", ftInteger),
                     Field("SoldPrice", ftFloat),
                     Field("Occupied", ftInteger),
                     Field("OutOfOrder", ftInteger),
                     Field("OutForService", ftInteger),
                     Field("Tentative", ftInteger),
                     Field("Provisionals", ftInteger),
                     Field("Provisional", ftInteger),
                     Field("Confirmed", ftInteger),
                     Field("Guaranteed", ftInteger),
                     Field("Waitinglists", ftInteger),
                     Field("Dayrooms", ftInteger),
                     Field("FreeRoomsAllotment", ftInteger),
                     Field("TotalRoomsAllotment", ftInteger),
                     Field("PaxAllotment", ftInteger),
                     Field("PAX", ftInteger),
                     Field("MainCourse", ftInteger)});
    // The statement looks the customer up by hotel, so the first type of a hotel settles it;
    // emplace leaves that entry alone when further types of the hotel follow.
    std::map<int, int> hotelCustomers;
    for (const auto& [type, info] : counts.Types)
        hotelCustomers.emplace(info.Hotel, info.Customer);
    const auto load = [&](const QDate& ADate, int AHotel, int AType, bool ASub, const QVariant& ASegment,
                          const QVariant& APointOfSale, qint64 ARooms, const TFigures& F) {
        // 20 rooms with 12 sold, 1 out of order and 2 occupied leave 5. With both flags on, 1 room
        // out for service makes it 4 and 3 free allotment rooms make it 1. Only the free allotment
        // rooms come off, since the booked ones are in Sold already. The result falls below 0 when
        // more is taken than there are rooms.
        qint64 vacant = ARooms - F.Sold - F.OutOfOrder - F.Occupied;
        if (outForService)
            vacant -= F.OutForService;
        if (allotments)
            vacant -= F.FreeAllotment;
        const qint64 pax = Sum(Sum(F.Adults, F.Children1), F.Children2);
        // Vacant and VacantOrig get the same value, and so do Sold with SoldOrig and Provisionals
        // with Provisional. PaxAllotment and MainCourse are loaded as 0, as this call counts no
        // booking kinds.
        rows->LoadRow({QDateTime(ADate, QTime(0, 0)),
                       DateKey(ADate),
                       AHotel,
                       hotelCustomers[AHotel],
                       AType,
                       ASub,
                       ASegment,
                       APointOfSale,
                       Checked(vacant),
                       Checked(vacant),
                       Checked(F.Sold),
                       Checked(F.Sold),
                       Checked(Sum(F.Sold, F.Occupied)),
                       F.Price,
                       Checked(F.Occupied),
                       Checked(F.OutOfOrder),
                       Checked(F.OutForService),
                       Checked(F.Tentative),
                       Checked(F.Provisional),
                       Checked(F.Provisional),
                       Checked(F.Confirmed),
                       Checked(F.Guaranteed),
                       Checked(F.Waiting),
                       Checked(F.DayRooms),
                       Checked(F.FreeAllotment),
                       Checked(F.TotalAllotment),
                       0,
                       Checked(pax),
                       0});
    };
    // Used for a type without an entry on a night, so the type still gets a row, with all its
    // rooms vacant.
    const TFigures none;
    // The nights are the outer loop, so the rows come in date order, and within a night first the
    // room types, then the segments, then the points of sale. 3 nights and 4 room types give 12
    // rows before any segment is added.
    for (QDate d = call.First; d <= call.Last; d = d.addDays(1)) {
        const QString night = DateKey(d);
        for (const auto& [type, info] : counts.Types) {
            const auto found = perType.find({night, type});
            load(d, info.Hotel, type, info.Sub, QVariant(), QVariant(), info.Rooms,
                 found == perType.end() ? none : found->second);
        }
        // Such a row has room type -1 and no rooms of its own, so Vacant is 0 less the figures: 4
        // sold rooms give -4.
        for (const auto& [key, figures] : perHotelSegment)
            if (std::get<0>(key) == night)
                load(d, std::get<1>(key), -1, false, std::get<2>(key), QVariant(), 0, figures);
        for (const auto& [key, figures] : perHotelPointOfSale)
            if (std::get<0>(key) == night)
                load(d, std::get<1>(key), -1, false, QVariant(), std::get<2>(key), 0, figures);
    }
    AParams.ResultRows = rows;
    return 0;
}

// --- OTAGetInventoryByCountType

// The channel's inventory count types.
enum TInventoryCountType { ictPhysical = 1, ictAvailable = 2, ictSold = 4, ictOutOfOrder = 6 };

int OTAGetInventoryByCountType(TDbState& AState, TProcParams& AParams)
{
    // Gives four rows per night and room type, one for each count type, also where nothing is
    // booked: 2 nights and 3 room types make 24 rows. Only period and hotel can be chosen; for the
    // rest the defaults of TCall hold, so all owners count and occupied rooms are included.
    TCall call = PeriodCall(AParams, QStringLiteral("AStartDate"), QStringLiteral("AEndDate"));
    const TProcParam& hotel = AParams.ParamByName(QStringLiteral("AHotelNumber"));
    // NULL or a negative number, such as the default -1, leaves the list empty and so takes all
    // hotels; 0 is looked up as a hotel number.
    call.Hotels = !hotel.IsNull() && hotel.AsInteger() >= 0 ? QString::number(hotel.AsInteger()) : QString();
    const TCounts counts = Count(AState, call);
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields({Field("DateStamp", ftDateTime), Field("HotelNumber", ftInteger),
                     Field("RoomTypeNumber", ftInteger), Field("CountType", ftInteger), Field("Count", ftInteger)});
    const TFigures none;
    for (QDate d = call.First; d <= call.Last; d = d.addDays(1)) {
        const QString night = DateKey(d);
        for (const auto& [type, info] : counts.Types) {
            TFigures f;
            // Figures is sorted by night and then by type, so the entries of one pair stand
            // together. The search starts at the lowest possible segment and ends at the first
            // entry of another night or type; the sum is the pair's total however many entries
            // there are.
            for (auto it = counts.Figures.lower_bound(TKey(night, type, std::numeric_limits<int>::min(), 0, 0));
                 it != counts.Figures.end() && std::get<0>(it->first) == night && std::get<1>(it->first) == type; ++it)
                f.Add(it->second);
            // Rooms out for service come off in each case here, in GetVacantRooms only on request;
            // free allotment rooms are not taken off. 10 rooms with 6 sold, 1 out of order and 1
            // out for service leave 2. More sold than there are rooms gives a number below 0.
            const qint64 available = info.Rooms - f.Sold - f.OutOfOrder - f.Occupied - f.OutForService;
            for (const auto& [kind, value] : {std::pair<int, qint64>{ictPhysical, info.Rooms},
                                              {ictAvailable, available},
                                              {ictSold, f.Sold},
                                              {ictOutOfOrder, f.OutOfOrder}})
                rows->LoadRow({QDateTime(d, QTime(0, 0)), info.Hotel, type, kind, Checked(value)});
        }
    }
    AParams.ResultRows = rows;
    return 0;
}

// Without ADefault the default is NULL. The date parameters are registered that way, and DateParam
// raises on NULL, so a call has to give them.
TProcParam Input(const char* AName, TFieldType AType, const QVariant& ADefault = QVariant())
{
    return {QLatin1String(AName), AType, ptInput, ADefault};
}

} // namespace

// The names in these lists are the ones the bodies ask for by text, so a name has to be changed in
// both places. The dates have a different name in the last procedure: AStartDate and AEndDate.
void RegisterAvailabilityProcedures()
{
    // Registered without the closing true that the two reads below have, because it writes when
    // NightAudit is set. Left to the defaults it counts all owners with the occupied rooms,
    // unsplit, and returns the rows.
    TStoredProcRegistry::Register(
        QStringLiteral("GenerateAvailability"),
        {Input("StartDate", ftTimeStamp), Input("EndDate", ftTimeStamp), Input("OnlyAllotment", ftBoolean, 0),
         Input("TheHotelNumber", ftString, QString()), Input("RealSystemDateStr", ftString, QString()),
         Input("SpecifyOnRoomTypeSegPos", ftBoolean, 0), Input("NightAudit", ftBoolean, 0),
         Input("RoomTypeNumberStr", ftString, QString()), Input("AProductNumber", ftString, QString()),
         Input("ASoldRoomType", ftSmallint, 2), Input("OccupiedInOutForService", ftBoolean, 0),
         Input("CalculateOccupied", ftBoolean, 1)},
        &GenerateAvailability);
    // The dates are declared as text here, so DateParam takes them in its yyyymmdd form.
    // IncludeAllotment and OOSDecreaseVacantRooms are off by default, so Vacant is then the rooms
    // less the sold, occupied and out-of-order ones.
    TStoredProcRegistry::Register(
        QStringLiteral("GetVacantRooms"),
        {Input("StartDate", ftString), Input("EndDate", ftString), Input("HotelNumberStr", ftString, QString()),
         Input("RoomTypeNumberStr", ftString, QString()), Input("OOSDecreaseVacantRooms", ftBoolean, 0),
         Input("IncludeAllotment", ftBoolean, 0), Input("CalculateOccupied", ftBoolean, 1),
         Input("SoldRoomType", ftSmallint, 2), Input("IncludeSegments", ftBoolean, 0),
         Input("IncludePointOfSale", ftBoolean, 0)},
        &GetVacantRooms, true);
    TStoredProcRegistry::Register(
        QStringLiteral("OTAGetInventoryByCountType"),
        {Input("AStartDate", ftTimeStamp), Input("AEndDate", ftTimeStamp), Input("AHotelNumber", ftInteger, -1)},
        &OTAGetInventoryByCountType, true);
}

} // namespace vendrix
