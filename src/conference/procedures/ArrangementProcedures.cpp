/*
 * Reads, copies and rebuilds the arrangement lines of one reservation through SQL constants run on
 * the caller's state. The two copy procedures differ only in the test that picks a target day;
 * CopyArrangement finds the source lines and walks the days, and CopyLineTo writes one copy with
 * its links. The environment fee is rebuilt, not adjusted: former lines go first, then one line
 * per night is written. Dates are yyyymmdd text in the database and QDate in the loops, with Day
 * and DayText converting between them. A line is written before its links, because they need its
 * new number.
 */
#include "conference/procedures/ArrangementProcedures.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallReads.h"
#include "core/OrvantaException.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareTL.h"

#include <QSet>

namespace vendrix {

namespace {

// A NULL or 0 PacketItemNumber makes a line an extra. Lines with the values 5, NULL and 0 give the
// counts 1 and 2. The outer COALESCE turns the NULL that SUM gives for a person without lines into
// 0.
const QString kStatus = QStringLiteral(
    "/*ReturnArrangementStatus.Lines*/SELECT COALESCE(SUM(CASE WHEN A.PacketItemNumber > 0 THEN 1 ELSE 0 END), 0),"
    " COALESCE(SUM(CASE WHEN COALESCE(A.PacketItemNumber, 0) = 0 THEN 1 ELSE 0 END), 0) FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest");
// The aggregates give one row even for a reservation that does not exist, with NULL dates, so the
// caller has to test the date and not just the end of the rows.
const QString kStay = QStringLiteral(
    "/*CopyArrangement.Stay*/SELECT MIN(ArrivalDate), MAX(DepartureDate) FROM Reservations"
    " WHERE ReferenceNumber = :Reference");
const QString kLineDate = QStringLiteral(
    "/*CopyArrangement.LineDate*/SELECT Date FROM ArrangementLines WHERE ArrangementLineNumber = :Line");
// A line shared by several persons of the reservation has several links; DISTINCT lists it once.
const QString kDayExtras = QStringLiteral(
    "/*CopyArrangement.DayExtras*/SELECT DISTINCT A.ArrangementLineNumber FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference AND A.Date = :Date AND COALESCE(A.PacketItemNumber, 0) = 0"
    " ORDER BY A.ArrangementLineNumber");
// A person of the line already has the same ware at the same time and price that day.
const QString kTwinOnDay = QStringLiteral(
    "/*CopyArrangement.TwinOnDay*/SELECT COUNT(*) FROM ArrangementLines A"
    " INNER JOIN ArrangementLines S ON S.ArrangementLineNumber = :Line"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " INNER JOIN ArrangementReservationsXtab SX ON SX.ArrangementLineNumber = S.ArrangementLineNumber"
    " AND SX.ReferenceNumber = X.ReferenceNumber AND SX.GuestNumber = X.GuestNumber"
    " WHERE A.Date = :Date AND A.WareNumber = S.WareNumber AND COALESCE(A.Time, '') = COALESCE(S.Time, '')"
    " AND COALESCE(A.Price, 0) = COALESCE(S.Price, 0)");
// The two column lists are matched by position, so a column added to one needs the same place in
// the other. Three values are not taken over: the date is the target day, IsArrLineMoved starts at
// 0, and TotalPrice is worked out again, for example 12.50 x 4 = 50.00. The new line number comes
// back through RETURNING for the links.
const QString kCopyLine = QStringLiteral(
    "/*CopyArrangement.Line*/INSERT INTO ArrangementLines (AttachedRoomLine, Correction, CurrencyRate, Date,"
    " DepartureTime, FK_CurrencyCountryNumber, FK_ExDepartment, FK_HallLineNumber, FK_HallNumber,"
    " FK_PacketChargeDepartment, HallNumber, IsArrLineMoved, IsHallnumberPlenum, IsPiecesUserModified, IsUserModified,"
    " Note, PacketItemNumber, PacketItemPrice, PacketItemTime, PacketItemWareNumber, PacketItemWareText, Pieces,"
    " PiecesModifiedDiff, PlaceText, Price, Priority, ReadOnly, Time, TimeDT, TotalPrice, WareHasRule, WareNumber,"
    " WareText) SELECT AttachedRoomLine, Correction, CurrencyRate, :Date, DepartureTime, FK_CurrencyCountryNumber,"
    " FK_ExDepartment, FK_HallLineNumber, FK_HallNumber, FK_PacketChargeDepartment, HallNumber, 0,"
    " IsHallnumberPlenum, IsPiecesUserModified, IsUserModified, Note, PacketItemNumber, PacketItemPrice,"
    " PacketItemTime, PacketItemWareNumber, PacketItemWareText, Pieces, PiecesModifiedDiff, PlaceText, Price, Priority,"
    " ReadOnly, Time, TimeDT, COALESCE(Price, 0) * COALESCE(Pieces, 0), WareHasRule, WareNumber, WareText"
    " FROM ArrangementLines WHERE ArrangementLineNumber = :Line RETURNING ArrangementLineNumber");
// Every link of the source line is copied, whichever reservation it belongs to, so the copy is
// shared by the same persons. The cast gives the parameter in the select list an integer type.
const QString kCopyPersons = QStringLiteral(
    "/*CopyArrangement.Persons*/INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber,"
    " GuestNumber, PlusProductLineNumber) SELECT CAST(:NewLine AS INTEGER), ReferenceNumber, GuestNumber,"
    " PlusProductLineNumber FROM ArrangementReservationsXtab WHERE ArrangementLineNumber = :Line");
const QString kCopyDepartments = QStringLiteral(
    "/*CopyArrangement.Departments*/INSERT INTO ArrangementLineDepartmentXTab (FK_ArrangementLineNumber,"
    " FK_DepartmentNumber) SELECT CAST(:NewLine AS INTEGER), FK_DepartmentNumber FROM ArrangementLineDepartmentXTab"
    " WHERE FK_ArrangementLineNumber = :Line");
// One link to the reservation is enough, so a line shared with another reservation is set as well.
// A charge department already present is kept.
const QString kMissingCharge = QStringLiteral(
    "/*UpdateMissingPCDepartment_Arrangement.Lines*/UPDATE ArrangementLines SET FK_PacketChargeDepartment = :Department"
    " WHERE COALESCE(FK_PacketChargeDepartment, 0) = 0 AND ArrangementLineNumber IN (SELECT X.ArrangementLineNumber"
    " FROM ArrangementReservationsXtab X WHERE X.ReferenceNumber = :Reference)"
    " AND ArrangementLineNumber IN (SELECT R.ArrangementLineNumber FROM ArrangementRoomXtab R)");
const QString kFeeWare = QStringLiteral(
    "/*ArrangementCalcEnvironmentFee.Ware*/SELECT WareNumber FROM Ware WHERE Type = :Type AND MarkAsDeleted IS NULL"
    " ORDER BY WareNumber LIMIT 1");
// Lines of the fee ware that came with a packet are not listed, so the rebuild leaves them in
// place.
const QString kFeeLines = QStringLiteral(
    "/*ArrangementCalcEnvironmentFee.FormerLines*/SELECT DISTINCT A.ArrangementLineNumber FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference AND A.WareNumber = :Ware AND COALESCE(A.PacketItemNumber, 0) = 0"
    " ORDER BY A.ArrangementLineNumber");
// Guest 0 is the head row. NULL counts are taken as 0: 2 adults, 1 and NULL children give 3.
const QString kFeeHead = QStringLiteral(
    "/*ArrangementCalcEnvironmentFee.Head*/SELECT ArrivalDate, DepartureDate, Status, COALESCE(Adults, 0)"
    " + COALESCE(Children1, 0) + COALESCE(Children2, 0) FROM Reservations WHERE ReferenceNumber = :Reference"
    " AND GuestNumber = 0");
// A room line without a number counts as one room: 2 and NULL give 3. Without room lines the sum
// is 0, and no fee is written.
const QString kFeeRooms = QStringLiteral(
    "/*ArrangementCalcEnvironmentFee.Rooms*/SELECT COALESCE(SUM(COALESCE(L.NumberOfRooms, 1)), 0)"
    " FROM ReservationRoomline L INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = L.LINENUMBER"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = 0");
// MIN picks the lowest department number and gives NULL when the ware has none.
const QString kFeeDepartment = QStringLiteral(
    "/*ArrangementCalcEnvironmentFee.Department*/SELECT MIN(FK_Department) FROM WareDepartmentsXtab"
    " WHERE WareNumber = :Ware AND Type = 1");
// Text and price are read from the ware at each run, so a rebuild takes over a changed price. No
// PacketItemNumber is given: the line has to count as an extra for kFeeLines to find it at the
// next run.
const QString kFeeLine = QStringLiteral(
    "/*ArrangementCalcEnvironmentFee.Line*/INSERT INTO ArrangementLines (Date, WareNumber, WareText, Price, Pieces,"
    " TotalPrice, FK_ExDepartment, IsUserModified) SELECT :Date, W.WareNumber, W.WareName, W.Price,"
    " CAST(:Pieces AS INTEGER), COALESCE(W.Price, 0) * CAST(:Pieces AS INTEGER), CAST(:Department AS INTEGER), 0"
    " FROM Ware W WHERE W.WareNumber = :Ware RETURNING ArrangementLineNumber");
const QString kFeePerson = QStringLiteral(
    "/*ArrangementCalcEnvironmentFee.Person*/INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber,"
    " ReferenceNumber, GuestNumber, PlusProductLineNumber) VALUES (:Line, :Reference, 0, 0)");

QDate Day(const QVariant& AText)
{
    // NULL, empty or otherwise unreadable text gives an invalid date, which the callers test
    // before they loop.
    return QDate::fromString(AText.toString().trimmed(), QStringLiteral("yyyyMMdd"));
}

QString DayText(const QDate& ADay)
{
    return ADay.toString(QStringLiteral("yyyyMMdd"));
}

int ReturnArrangementStatus(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(kStatus);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Reference"), AParams.ParamByName(QStringLiteral("RefNo")).AsInteger()},
         {QStringLiteral("Guest"), AParams.ParamByName(QStringLiteral("GuestNo")).AsInteger()}});
    q.Open();
    const bool packets = !q.Eof() && q.FieldValue(0).toInt() > 0;
    const bool extras = !q.Eof() && q.FieldValue(1).toInt() > 0;
    // Both flags are tested together first; otherwise a person with packets and extras would be
    // reported as having packets only.
    AParams.ParamByName(QStringLiteral("Status")).Value = int(packets && extras ? asBoth
                                                              : packets         ? asOnlyPacket
                                                              : extras          ? asOnlyExtra
                                                                                : asNoArr);
    return 0;
}

// The week days a text lists; refused when it lists none or holds anything else.
QSet<int> WeekDays(const QString& AText)
{
    // Characters are read one by one, so "1,3,5", "1;3;5" and "135" all give 1, 3 and 5, and a
    // repeated day counts once. "10" is refused because of its 0. The numbers are those of
    // QDate::dayOfWeek, which the caller compares with.
    QSet<int> days;
    for (const QChar c : AText) {
        if (c == QLatin1Char(',') || c == QLatin1Char(' ') || c == QLatin1Char(';'))
            continue;
        if (c < QLatin1Char('1') || c > QLatin1Char('7'))
            throw EOrvantaException(QStringLiteral("CopyArrangementToWeekDays"), QString(),
                                    QStringLiteral("The week days \"%1\" are not numbers from 1 to 7").arg(AText));
        days.insert(c.digitValue());
    }
    if (days.isEmpty())
        throw EOrvantaException(QStringLiteral("CopyArrangementToWeekDays"), QString(),
                                QStringLiteral("No week day to copy to was given"));
    return days;
}

void CopyLineTo(TDbState& AState, int ALine, const QDate& ADay)
{
    const TSqlParams day = HallParams({{QStringLiteral("Line"), ALine}, {QStringLiteral("Date"), DayText(ADay)}});
    // The test comes before the insert, so running the same copy again adds nothing on days that
    // already have it. A match for one person skips the whole line for that day, for its other
    // persons too.
    if (RoomScalarInt(&AState, kTwinOnDay, day, 0) > 0)
        return;
    // The line comes first because both link inserts need its number.
    const int copy = RoomScalarInt(&AState, kCopyLine, day, 0);
    const TSqlParams links = HallParams({{QStringLiteral("NewLine"), copy}, {QStringLiteral("Line"), ALine}});
    HallExecute(&AState, kCopyPersons, links);
    HallExecute(&AState, kCopyDepartments, links);
}

// The extras to copy and the days to copy them to (AMatches(source, day)),
// within the stay after their own day.
template <typename TMatches>
int CopyArrangement(TDbState& AState, TProcParams& AParams, TMatches AMatches)
{
    const int reference = AParams.ParamByName(QStringLiteral("AReferencenumber")).AsInteger();
    const int line = AParams.ParamByName(QStringLiteral("AArrangementLineNumber")).AsInteger();
    const bool oneLine = AParams.ParamByName(QStringLiteral("ACopyType")).AsInteger() == 1;
    // The given source date is used for copying a whole day; for a single line the line's own date
    // replaces it below.
    QDate source = AParams.ParamByName(QStringLiteral("ASourceDate")).Value.toDate();
    QList<int> lines;
    if (oneLine) {
        const QVariant date = RoomScalar(&AState, kLineDate, HallParams({{QStringLiteral("Line"), line}}));
        // An unknown line ends the call with nothing copied and no error.
        if (!date.isValid())
            return 0;
        source = Day(date);
        lines << line;
    } else {
        TBaseQuery q(&AState);
        q.SetCommand(kDayExtras);
        q.CommandParams() = HallParams(
            {{QStringLiteral("Reference"), reference}, {QStringLiteral("Date"), DayText(source)}});
        q.Open();
        for (; !q.Eof(); q.Next())
            lines << q.FieldValue(0).toInt();
    }
    TBaseQuery stay(&AState);
    stay.SetCommand(kStay);
    stay.CommandParams() = HallParams({{QStringLiteral("Reference"), reference}});
    stay.Open();
    const QDate last = stay.Eof() ? QDate() : Day(stay.FieldValue(1));
    // This test also keeps the loop finite: adding a day to an invalid QDate gives an invalid one
    // again, which sorts before each valid date, so the loop would never reach its end.
    if (!source.isValid() || !last.isValid())
        return 0;
    // The walk starts the day after the source, so a line is not copied onto its own day, and it
    // includes the departure day. With source 20240131 and last day 20240402, the month test
    // matches only 20240331, as February has no 31st. With source 20240506, last day 20240515 and
    // week days 1 and 3, the copies fall on 20240508, 20240513 and 20240515.
    for (QDate day = source.addDays(1); day <= last; day = day.addDays(1))
        if (AMatches(source, day))
            for (int each : lines)
                CopyLineTo(AState, each, day);
    return 0;
}

int CopyArrangementToMonths(TDbState& AState, TProcParams& AParams)
{
    return CopyArrangement(AState, AParams,
                           [](const QDate& ASource, const QDate& ADay) { return ADay.day() == ASource.day(); });
}

int CopyArrangementToWeekDays(TDbState& AState, TProcParams& AParams)
{
    // The text is read before the copying starts, so a refused one leaves no lines written.
    const QSet<int> days = WeekDays(AParams.ParamByName(QStringLiteral("AWeekDayString")).AsString());
    return CopyArrangement(AState, AParams,
                           [&](const QDate&, const QDate& ADay) { return days.contains(ADay.dayOfWeek()); });
}

int UpdateMissingPCDepartment(TDbState& AState, TProcParams& AParams)
{
    HallExecute(
        &AState, kMissingCharge,
        HallParams(
            {{QStringLiteral("Department"), AParams.ParamByName(QStringLiteral("APK_Department")).AsInteger()},
             {QStringLiteral("Reference"), AParams.ParamByName(QStringLiteral("AReferencenumber")).AsInteger()}}));
    return 0;
}

int ArrangementCalcEnvironmentFee(TDbState& AState, TProcParams& AParams)
{
    // Both early returns, for the setting and for the ware, come before the deletion, so former
    // fee lines stay as they are in these cases.
    if (!THotelSetupTX::SettingBool(hsCalcEnvironmentFeeViaArrangementLine, 0))
        return 0;
    const int reference = AParams.ParamByName(QStringLiteral("AReferenceNumber")).AsInteger();
    const int ware = RoomScalarInt(&AState, kFeeWare, HallParams({{QStringLiteral("Type"), int(wtEnvironmentFee)}}), 0);
    if (ware <= 0)
        return 0;
    // One parameter set serves four statements: kFeeLines uses both values, kFeeHead and kFeeRooms
    // the reservation, and kFeeDepartment the ware.
    const TSqlParams ofReservation = HallParams(
        {{QStringLiteral("Reference"), reference}, {QStringLiteral("Ware"), ware}});
    // The numbers are collected and the query is closed by its block before the first deletion, so
    // no line is deleted while the list is still being read.
    QList<int> former;
    {
        TBaseQuery q(&AState);
        q.SetCommand(kFeeLines);
        q.CommandParams() = ofReservation;
        q.Open();
        for (; !q.Eof(); q.Next())
            former << q.FieldValue(0).toInt();
    }
    // The deletion comes before the checks of head, status, dates and pieces. Whichever of them
    // ends the call, the reservation is left without former fee lines, which is how a cancelled
    // one loses its fee.
    for (int line : former)
        TArrangementLineFX::DeleteArrangementLine(&AState, line);
    TBaseQuery head(&AState);
    head.SetCommand(kFeeHead);
    head.CommandParams() = ofReservation;
    head.Open();
    if (head.Eof())
        return 0;
    const int status = head.FieldValue(2).toInt();
    if (status == int(rsCancelled) || status == int(rsNoShow))
        return 0;
    const QDate arrival = Day(head.FieldValue(0));
    const QDate departure = Day(head.FieldValue(1));
    const int pieces = THotelSetupTX::SettingInt(hsEnvironmentFeePerRoom, 0) != 0
                           ? RoomScalarInt(&AState, kFeeRooms, ofReservation, 0)
                           : head.FieldValue(3).toInt();
    // An invalid arrival would keep the night loop below from ending, since adding days to it
    // leaves it invalid and less than the departure.
    if (!arrival.isValid() || !departure.isValid() || pieces <= 0)
        return 0;
    // Kept as a QVariant, so a ware without a department is not turned into department 0.
    const QVariant department = RoomScalar(&AState, kFeeDepartment, ofReservation);
    // The departure day is not a night. From 20240510 to 20240512 there are two lines, dated
    // 20240510 and 20240511; with 3 pieces at 2.50 each has a TotalPrice of 7.50. Arrival and
    // departure on the same day give none.
    for (QDate night = arrival; night < departure; night = night.addDays(1)) {
        const int line = RoomScalarInt(&AState, kFeeLine,
                                       HallParams({{QStringLiteral("Date"), DayText(night)},
                                                   {QStringLiteral("Pieces"), pieces},
                                                   {QStringLiteral("Department"), department},
                                                   {QStringLiteral("Ware"), ware}}),
                                       0);
        HallExecute(&AState, kFeePerson,
                    HallParams({{QStringLiteral("Line"), line}, {QStringLiteral("Reference"), reference}}));
    }
    return 0;
}

std::vector<TProcParam> CopyParams(bool AWeekDays)
{
    // Both copy procedures take the same parameters, and CopyArrangement reads them by these names
    // for either one; only the week day text is extra.
    std::vector<TProcParam> params = {HallProcIn("ACopyType", ftInteger), HallProcIn("AReferencenumber", ftInteger),
                                      HallProcIn("AGuestNumber", ftInteger),
                                      HallProcIn("AArrangementLineNumber", ftInteger),
                                      HallProcIn("ASourceDate", ftDateTime)};
    if (AWeekDays)
        params.push_back(HallProcIn("AWeekDayString", ftString));
    return params;
}

} // namespace

void RegisterArrangementProcedures()
{
    // The names and types here are what the handlers ask for through ParamByName, so they have to
    // change together. Status is the one output parameter among these procedures.
    TStoredProcRegistry::Register(
        QStringLiteral("ReturnArrangementStatus"),
        {HallProcIn("RefNo", ftInteger), HallProcIn("GuestNo", ftInteger), HallProcOut("Status")},
        &ReturnArrangementStatus);
    TStoredProcRegistry::Register(QStringLiteral("CopyArrangementToMonths"), CopyParams(false),
                                  &CopyArrangementToMonths);
    TStoredProcRegistry::Register(QStringLiteral("CopyArrangementToWeekDays"), CopyParams(true),
                                  &CopyArrangementToWeekDays);
    TStoredProcRegistry::Register(QStringLiteral("UpdateMissingPCDepartment_Arrangement"),
                                  {HallProcIn("AReferencenumber", ftInteger), HallProcIn("APK_Department", ftInteger)},
                                  &UpdateMissingPCDepartment, true);
    TStoredProcRegistry::Register(QStringLiteral("ArrangementCalcEnvironmentFee"),
                                  {HallProcIn("AReferenceNumber", ftInteger)}, &ArrangementCalcEnvironmentFee);
}

} // namespace vendrix
