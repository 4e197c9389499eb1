/*
 * Links arrangement lines to the hall lines booked for them and carries deletions and new times
 * over to those hall lines. DeleteRecords and UpdateHalltimes both begin with the hall lines read
 * by HallLinesOf and then work through that list. DeleteRecords depends on its order: read the
 * hall lines, drop the links, then ask ExistsHallLineID whether somebody else still needs each
 * one. The class keeps nothing between calls, the link table is the only shared state.
 */
#include "conference/arrangements/ArrangementReservationConferenceLineXTabFX.h"

#include "conference/halls/HallReads.h"
#include "core/OrvantaException.h"
#include "data/UnitOrSavepoint.h"

#include <optional>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementReservationConferenceLineXTabFX");

const QString kInsert = QStringLiteral(
    "/*TArrangementReservationConferenceLineXTabFX.AddArrangementLineHallRelation*/INSERT INTO"
    " ArrangementReservationConferenceLineXtab (ArrangementLineNumber, ReservationConfLineNumber)"
    " VALUES (:pArrangementLineNumber, :pReservationConfLineNumber)");
const QString kExists = QStringLiteral(
    "/*TArrangementReservationConferenceLineXTabFX.ExistsArrangementLineHallRelation*/SELECT COUNT(*)"
    " FROM ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber = :pArrangementLineNumber"
    " AND ReservationConfLineNumber = :pReservationConfLineNumber");
const QString kHallLineLinked = QStringLiteral(
    "/*TArrangementReservationConferenceLineXTabFX.ExistsHallLineID*/SELECT COUNT(*)"
    " FROM ArrangementReservationConferenceLineXtab WHERE ReservationConfLineNumber = :HallLine");
const QString kRelated = QStringLiteral(
    "/*TArrangementReservationConferenceLineXTabFX.GetRelatedHallLineID*/SELECT B.ReservationConfLineNumber"
    " AS RelReservationConfLineNumber FROM ArrangementReservationConferenceLineXtab A"
    " INNER JOIN ArrangementReservationConferenceLineXtab B ON B.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE A.ReservationConfLineNumber = :HallLine AND B.ReservationConfLineNumber <> :HallLine"
    " ORDER BY B.ArrangementLineNumber, B.ReservationConfLineNumber LIMIT 1");
const QString kHallLinesOfLine = QStringLiteral(
    "/*TArrangementReservationConferenceLineXTabFX.HallLinesOfLine*/SELECT ReservationConfLineNumber"
    " FROM ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber = :pArrangementLineNumber"
    " ORDER BY ReservationConfLineNumber");
const QString kDeleteLinks = QStringLiteral(
    "/*TArrangementReservationConferenceLineXTabFX.DeleteRecords*/DELETE FROM"
    " ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber = :pArrangementLineNumber");
const QString kDeleteHallLine = QStringLiteral(
    "/*TArrangementReservationConferenceLineXTabFX.DeleteHallLine*/DELETE FROM ReservationConferenceLine"
    " WHERE ReservationConfLineNumber = :pResConfLineNumber");
const QString kHallTimes = QStringLiteral(
    "/*TArrangementReservationConferenceLineXTabFX.UpdateHalltimes*/UPDATE ReservationConferenceLine"
    " SET ArrivalTime = :pArrivalTime, DepartureTime = :pDepartureTime"
    " WHERE ReservationConfLineNumber = :pReservationConfLineNumber");

TSqlParams RelationParams(int ALine, int AHallLine)
{
    return HallParams(
        {{QStringLiteral("pArrangementLineNumber"), ALine}, {QStringLiteral("pReservationConfLineNumber"), AHallLine}});
}

// Reads the whole list before returning, so callers can change the link table or the hall lines
// while they loop over it. A line without links gives an empty list.
QList<int> HallLinesOf(TDbState* AState, int ALine)
{
    TBaseQuery q(AState);
    q.SetCommand(kHallLinesOfLine);
    q.CommandParams() = HallParams({{QStringLiteral("pArrangementLineNumber"), ALine}});
    q.Open();
    QList<int> lines;
    for (; !q.Eof(); q.Next())
        lines << q.FieldValue(0).toInt();
    return lines;
}

} // namespace

TArrangementReservationConferenceLineXTabFX::TArrangementReservationConferenceLineXTabFX(TDbState* AState)
    : TBaseArrangementReservationConferenceLineXtabFX(AState, kClass)
{
}

void TArrangementReservationConferenceLineXTabFX::AddArrangementLineHallRelation(TDbState* AState,
                                                                                 int AArrangementLineNumber,
                                                                                 int AHallID)
{
    HallExecute(AState, kInsert, RelationParams(AArrangementLineNumber, AHallID));
}

bool TArrangementReservationConferenceLineXTabFX::ExistsArrangementLineHallRelation(TDbState* AState,
                                                                                    int AArrangementLineNumber,
                                                                                    int AHallID)
{
    return RoomScalarInt(AState, kExists, RelationParams(AArrangementLineNumber, AHallID), 0) > 0;
}

bool TArrangementReservationConferenceLineXTabFX::ExistsHallLineID(TDbState* AState, int AHallLineID)
{
    return RoomScalarInt(AState, kHallLineLinked, HallParams({{QStringLiteral("HallLine"), AHallLineID}}), 0) > 0;
}

// Takes no state and reads with a null one, unlike the other lookups here, which use the state
// they are given.
int TArrangementReservationConferenceLineXTabFX::GetRelatedHallLineID(int AHallLineID)
{
    return RoomScalarInt(nullptr, kRelated, HallParams({{QStringLiteral("HallLine"), AHallLineID}}), 0);
}

void TArrangementReservationConferenceLineXTabFX::DeleteRecords(TDbState* AXState, int AArrangementLineNumber)
{
    // This must come before the links are deleted, because afterwards nothing tells which hall
    // lines belonged to the arrangement line.
    const QList<int> hallLines = HallLinesOf(AXState, AArrangementLineNumber);
    // With this line's own links gone, ExistsHallLineID below counts only links of other
    // arrangement lines. Run later, it would find each hall line still in use and none would be
    // deleted.
    HallExecute(AXState, kDeleteLinks,
                HallParams({{QStringLiteral("pArrangementLineNumber"), AArrangementLineNumber}}));
    std::optional<EOrvantaException> failure;
    for (int hallLine : hallLines) {
        // A hall line that another arrangement line still uses stays.
        if (ExistsHallLineID(AXState, hallLine))
            continue;
        try {
            // Each hall line gets its own unit, so a refused delete takes back neither the link
            // deletion nor the hall lines deleted before it.
            InUnitOrSavepoint(*AXState, [&] {
                HallExecute(AXState, kDeleteHallLine, HallParams({{QStringLiteral("pResConfLineNumber"), hallLine}}));
            });
        } catch (const Exception& e) {
            if (!failure)
                failure.emplace(kClass, QStringLiteral("DeleteRecords"),
                                QStringLiteral("Hall line %1 of arrangement line %2 could not be deleted: %3")
                                    .arg(hallLine)
                                    .arg(AArrangementLineNumber)
                                    .arg(QString::fromUtf8(e.what())));
        }
    }
    // Raised only after the loop, so a caller that catches it must reckon with links and hall
    // lines that are already deleted on its state.
    if (failure)
        throw *failure;
}

void TArrangementReservationConferenceLineXTabFX::UpdateHalltimes(TDbState* AXState, int AArrangementLineNumber,
                                                                  const QString& AArrivalTime,
                                                                  const QString& ADepartureTime)
{
    // Each linked hall line gets the times, even one shared with another arrangement line. Without
    // links nothing is written.
    for (int hallLine : HallLinesOf(AXState, AArrangementLineNumber))
        HallExecute(AXState, kHallTimes,
                    HallParams({{QStringLiteral("pArrivalTime"), AArrivalTime},
                                {QStringLiteral("pDepartureTime"), ADepartureTime},
                                {QStringLiteral("pReservationConfLineNumber"), hallLine}}));
}

} // namespace vendrix
