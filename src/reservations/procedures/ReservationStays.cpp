/*
 * Keeps the arrival and departure stored on reservation rows in line with those of their room
 * lines, and stamps when a row was last changed. The stay can move both ways: from lines to a row,
 * as the earliest arrival and latest departure among them, or from a person's row down to its
 * lines. The head, guest number 0, is derived from the lines in both cases, so lines have to be
 * written before the head is. Each procedure reads and writes through the caller's database state
 * and shares nothing else with the others.
 */
#include "reservations/procedures/ReservationStays.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>
#include <initializer_list>
#include <vector>

namespace vendrix {

namespace {

// The span of the lines a statement's WHERE lines pick: the earliest arrival and
// the latest departure, each with its time ("yyyymmdd" and "hh:mm").
struct TSpan {
    QString ArrivalDate, ArrivalTime, DepartureDate, DepartureTime;
    // False until a first line is read; a span left so must not be written, as its texts are
    // empty.
    bool Found = false;
};

// AWhere is appended to the statement as it stands, and its conditions can use the aliases RL for
// the line and X for its link. A line linked to several guests may come more than once, which
// changes neither the earliest nor the latest moment.
TSpan SpanOfLines(TDbState& AState, const QString& AWhere)
{
    TBaseQuery lines(&AState);
    lines.SetCommand(QStringLiteral("/*UpdateArrivalAndDeparture2.Lines*/SELECT RL.ArrivalDate, RL.ArrivalTime,"
                                    " RL.DepartureDate, RL.DepartureTime FROM ReservationRoomline RL"
                                    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber WHERE ")
                     + AWhere);
    lines.Open();
    TSpan span;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const QString arrival = lines.FieldValue(0).toString();
        const QString arrivalTime = lines.FieldValue(1).toString();
        const QString departure = lines.FieldValue(2).toString();
        const QString departureTime = lines.FieldValue(3).toString();
        // Date and time are joined and compared as text, which follows the calendar because both
        // have fixed widths: "2024030509:30" sorts before "2024030514:00". A time without its
        // leading zero would break this order.
        if (!span.Found || arrival + arrivalTime < span.ArrivalDate + span.ArrivalTime) {
            span.ArrivalDate = arrival;
            span.ArrivalTime = arrivalTime;
        }
        // Arrival and departure are chosen apart and can come from different lines. Lines from
        // 20240301 14:00 to 20240303 11:00 and from 20240302 08:00 to 20240305 10:00 give a span
        // from 20240301 14:00 to 20240305 10:00.
        if (!span.Found || departure + departureTime > span.DepartureDate + span.DepartureTime) {
            span.DepartureDate = departure;
            span.DepartureTime = departureTime;
        }
        span.Found = true;
    }
    return span;
}

void WriteSpan(TDbState& AState, int AReferenceNumber, int AGuestNumber, const TSpan& ASpan)
{
    // Without this return a row that has no lines would have its stay overwritten with empty
    // texts.
    if (!ASpan.Found)
        return;
    TBaseQuery write(&AState);
    write.SetCommand(QStringLiteral("/*UpdateArrivalAndDeparture2.Write*/UPDATE Reservations SET ArrivalDate = :AD,"
                                    " ArrivalTime = :AT, DepartureDate = :DD, DepartureTime = :DT"
                                    " WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                         .arg(AReferenceNumber)
                         .arg(AGuestNumber));
    write.CommandParams().Set(QStringLiteral("AD"), ASpan.ArrivalDate);
    write.CommandParams().Set(QStringLiteral("AT"), ASpan.ArrivalTime);
    write.CommandParams().Set(QStringLiteral("DD"), ASpan.DepartureDate);
    write.CommandParams().Set(QStringLiteral("DT"), ASpan.DepartureTime);
    write.ExecSQL();
}

// Takes the lines linked to this guest number and writes their span to the row with the same
// reference and guest number. A line shared by two persons counts for both.
void UpdatePerson(TDbState& AState, int AReferenceNumber, int AGuestNumber)
{
    WriteSpan(
        AState, AReferenceNumber, AGuestNumber,
        SpanOfLines(
            AState,
            QStringLiteral("X.ReferenceNumber = %1 AND X.GuestNumber = %2").arg(AReferenceNumber).arg(AGuestNumber)));
}

// The condition names no guest, so the lines of the persons count as well as those linked to the
// head itself; the result goes to guest 0.
void UpdateHead(TDbState& AState, int AReferenceNumber)
{
    WriteSpan(AState, AReferenceNumber, 0,
              SpanOfLines(AState, QStringLiteral("X.ReferenceNumber = %1").arg(AReferenceNumber)));
}

int UpdateArrivalAndDeparture2(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    if (guest > 0)
        UpdatePerson(AState, reference, guest);
    // Guest 0 refreshes the head whatever UpdateMainRes says; for a person the head follows only
    // when the flag is 1. The head's span is read from the lines and not from the person's row
    // just written.
    if (guest == 0 || AParams.ParamByName(QStringLiteral("UpdateMainRes")).AsInteger() == 1)
        UpdateHead(AState, reference);
    return 0;
}

// The outputs take the stored values of the first row the statement gives, in
// the order of the names; nothing is set without a row.
void CopyToOutputs(TDbState& AState, const QString& AStatement, TProcParams& AParams,
                   std::initializer_list<const char*> ANames)
{
    TBaseQuery row(&AState);
    row.SetCommand(AStatement);
    row.Open();
    if (row.Eof())
        return;
    // Names and columns are matched by position alone, so a column added to or moved in a SELECT
    // needs the same change in the list of names passed with it.
    int column = 0;
    for (const char* name : ANames)
        AParams.ParamByName(QString::fromLatin1(name)).Value = row.FieldValue(column++);
}

// The person's lines take the person's stay, and the head spans its lines. A
// folio keeps no dates of its own (its stay is read from its reservation row),
// so nothing of the folios needs to move. The outputs give what is stored
// afterwards: the Guest... ones the person's first line, the others the head;
// each group stays empty when its rows were not updated.
int UpdateArrivalAndDeparture(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    if (guest > 0) {
        TBaseQuery person(&AState);
        person.SetCommand(QStringLiteral("/*UpdateArrivalAndDeparture.Person*/SELECT ArrivalDate, ArrivalTime,"
                                         " DepartureDate, DepartureTime FROM Reservations"
                                         " WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                              .arg(reference)
                              .arg(guest));
        person.Open();
        // For an unknown person the lines stay as they are and the Guest... outputs stay unset,
        // but the head below can still be refreshed.
        if (!person.Eof()) {
            TBaseQuery lines(&AState);
            // The update goes by line number, so a line shared with another person takes this
            // person's stay too. The other person's row is not changed here and can then differ
            // from the line.
            lines.SetCommand(QStringLiteral("/*UpdateArrivalAndDeparture.Lines*/UPDATE ReservationRoomline SET"
                                            " ArrivalDate = :AD, ArrivalTime = :AT, DepartureDate = :DD,"
                                            " DepartureTime = :DT WHERE LineNumber IN (SELECT LineNumber"
                                            " FROM ReservationRoomLineXTab WHERE ReferenceNumber = %1"
                                            " AND GuestNumber = %2)")
                                 .arg(reference)
                                 .arg(guest));
            // The four values are copied into the parameters while the person's row is still open;
            // the query is closed before the update runs.
            lines.CommandParams().Set(QStringLiteral("AD"), person.FieldValue(0).toString());
            lines.CommandParams().Set(QStringLiteral("AT"), person.FieldValue(1).toString());
            lines.CommandParams().Set(QStringLiteral("DD"), person.FieldValue(2).toString());
            lines.CommandParams().Set(QStringLiteral("DT"), person.FieldValue(3).toString());
            person.Close();
            lines.ExecSQL();
            // Read back after the update, so the dates are the new ones. With several lines the
            // lowest line number answers; adults, children, prices and product are what that line
            // already held, as the update sets dates and times only.
            CopyToOutputs(AState,
                          QStringLiteral("/*UpdateArrivalAndDeparture.Line*/SELECT RL.ArrivalDate, RL.ArrivalTime,"
                                         " RL.DepartureDate, RL.DepartureTime, RL.Adults, RL.Children1,"
                                         " RL.Children2, RL.Price, RL.TotalPrice, RL.ProductNumber"
                                         " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X"
                                         " ON X.LineNumber = RL.LineNumber WHERE X.ReferenceNumber = %1"
                                         " AND X.GuestNumber = %2 ORDER BY RL.LineNumber")
                              .arg(reference)
                              .arg(guest),
                          AParams,
                          {"GuestArrivalDate", "GuestArrivalTime", "GuestDepartureDate", "GuestDepartureTime",
                           "GuestAdults", "GuestChildren1", "GuestChildren2", "GuestPrice", "GuestTotalPrice",
                           "GuestProductNumber"});
        }
    }
    if (guest == 0 || AParams.ParamByName(QStringLiteral("UpdateMainRes")).AsInteger() == 1) {
        // This has to follow the update of the lines above, since the head's span is computed from
        // them; the other way round the head would keep the person's old dates. It writes the four
        // stay columns, so the head's adults, children and prices go out as they were stored.
        UpdateHead(AState, reference);
        CopyToOutputs(AState,
                      QStringLiteral("/*UpdateArrivalAndDeparture.Head*/SELECT ArrivalDate, ArrivalTime,"
                                     " DepartureDate, DepartureTime, Adults, Children1, Children2, Price,"
                                     " TotalPrice FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = 0")
                          .arg(reference),
                      AParams,
                      {"ArrivalDate", "ArrivalTime", "DepartureDate", "DepartureTime", "Adults", "Children1",
                       "Children2", "Price", "TotalPrice"});
    }
    return 0;
}

// Works in the direction of UpdateArrivalAndDeparture2, from the lines to the rows, and changes no
// line. Each person gets the span of its own lines, then the head the span of them all.
int UpdateArrivalAndDepartureGroup(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    TBaseQuery persons(&AState);
    persons.SetCommand(QStringLiteral("/*UpdateArrivalAndDepartureGroup.Persons*/SELECT GuestNumber FROM Reservations"
                                      " WHERE ReferenceNumber = %1 AND GuestNumber > 0")
                           .arg(reference));
    persons.Open();
    // The guest numbers are collected and the query closed first, so the updates do not run on the
    // table while it is still being read.
    std::vector<int> guests;
    for (persons.First(); !persons.Eof(); persons.Next())
        guests.push_back(persons.FieldValue(0).toInt());
    persons.Close();
    for (const int guest : guests)
        UpdatePerson(AState, reference, guest);
    // Once after the loop is enough, as the head depends on the lines and not on the persons'
    // rows.
    UpdateHead(AState, reference);
    return 0;
}

int UpdateDetailedReservationLog(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("AReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("AGuestNumber")).AsInteger();
    const QString where =
        QStringLiteral(" WHERE FK_ReferenceNumber = %1 AND FK_GuestNumber = %2").arg(reference).arg(guest);
    // Taken once, so the update and a following insert would store the same moment, in the form
    // the connected engine's dialect gives it.
    const QVariant now = AState.Dialect().DateTimeParam(QDateTime::currentDateTime());
    TBaseQuery stamp(&AState);
    stamp.SetCommand(QStringLiteral("/*UpdateDetailedReservationLog.Stamp*/UPDATE ReservationsExt"
                                    " SET LastUpdDateStamp = :Now")
                     + where);
    stamp.CommandParams().Set(QStringLiteral("Now"), now);
    // The number of changed rows tells whether the person already has a row here; only at 0 does
    // the insert below follow. Inserting without this check would add a second row for the same
    // person.
    if (stamp.ExecSQL() > 0)
        return 0;
    TBaseQuery insert(&AState);
    insert.SetCommand(QStringLiteral("/*UpdateDetailedReservationLog.Insert*/INSERT INTO ReservationsExt"
                                     " (FK_ReferenceNumber, FK_GuestNumber, LastUpdDateStamp) VALUES (%1, %2, :Now)")
                          .arg(reference)
                          .arg(guest));
    insert.CommandParams().Set(QStringLiteral("Now"), now);
    insert.ExecSQL();
    return 0;
}

// Reports 0 like the other procedures and leaves the database and the parameters untouched.
int UpdateReservationRegistrationCardFromTemporary(TDbState&, TProcParams&)
{
    return 0;
}

TProcParam In(const char* AName)
{
    return TProcParam{QString::fromLatin1(AName), ftInteger, ptInput, {}};
}

// The value starts empty rather than 0, so a caller can tell an output that was not filled from a
// stored zero.
TProcParam Out(const char* AName, TFieldType AType)
{
    return TProcParam{QString::fromLatin1(AName), AType, ptOutput, {}};
}

} // namespace

// The output names must match the lists handed to CopyToOutputs, and the input names those the
// handlers ask for. Prices are declared as ftBCD, dates and times as text.
void RegisterReservationStays()
{
    TStoredProcRegistry::Register(QStringLiteral("UpdateArrivalAndDeparture2"),
                                  {In("ReferenceNumber"), In("GuestNumber"), In("UpdateMainRes")},
                                  &UpdateArrivalAndDeparture2);
    TStoredProcRegistry::Register(QStringLiteral("UpdateArrivalAndDeparture"),
                                  {In("ReferenceNumber"),
                                   In("GuestNumber"),
                                   In("UpdateMainRes"),
                                   Out("GuestArrivalDate", ftString),
                                   Out("GuestArrivalTime", ftString),
                                   Out("GuestDepartureDate", ftString),
                                   Out("GuestDepartureTime", ftString),
                                   Out("GuestAdults", ftInteger),
                                   Out("GuestChildren1", ftInteger),
                                   Out("GuestChildren2", ftInteger),
                                   Out("GuestPrice", ftBCD),
                                   Out("GuestTotalPrice", ftBCD),
                                   Out("GuestProductNumber", ftInteger),
                                   Out("ArrivalDate", ftString),
                                   Out("ArrivalTime", ftString),
                                   Out("DepartureDate", ftString),
                                   Out("DepartureTime", ftString),
                                   Out("Adults", ftInteger),
                                   Out("Children1", ftInteger),
                                   Out("Children2", ftInteger),
                                   Out("Price", ftBCD),
                                   Out("TotalPrice", ftBCD)},
                                  &UpdateArrivalAndDeparture);
    TStoredProcRegistry::Register(QStringLiteral("UpdateArrivalAndDepartureGroup"), {In("ReferenceNumber")},
                                  &UpdateArrivalAndDepartureGroup);
    TStoredProcRegistry::Register(QStringLiteral("UpdateDetailedReservationLog"),
                                  {In("AReferenceNumber"), In("AGuestNumber"), In("AFollowupNumber")},
                                  &UpdateDetailedReservationLog);
    TStoredProcRegistry::Register(QStringLiteral("UpdateReservationRegistrationCardFromTemporary"),
                                  {In("ReferenceNumber"), In("GuestNumber")},
                                  &UpdateReservationRegistrationCardFromTemporary);
}

} // namespace vendrix
