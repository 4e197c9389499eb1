/*
 * Stores which halls a booking on a hall occupies and answers questions from those rows in two
 * directions: by the first column for what a hall's bookings occupy, and by the second for which
 * halls occupy it. The static methods other than Shared go straight to the table, so rows already
 * read into an open object do not change with them. Writes run on the state the caller passes. The
 * two Select methods prepare SQL text for a later opening.
 */
#include "conference/halls/HallXtabFX.h"

#include "conference/halls/HallReads.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

const QString kExists = QStringLiteral(
    "/*THallXtabFX.Exists*/SELECT 1 FROM ConferenceroomsXTab"
    " WHERE ConferenceRoomNumber = :Hall AND CollectsConferenceRoomNumber = :Collects");
const QString kAdd = QStringLiteral(
    "/*THallXtabFX.Add*/INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber)"
    " VALUES (:Hall, :Collects)");
const QString kRemove = QStringLiteral(
    "/*THallXtabFX.Remove*/DELETE FROM ConferenceroomsXTab"
    " WHERE ConferenceRoomNumber = :Hall AND CollectsConferenceRoomNumber = :Collects");
const QString kRemoveAll = QStringLiteral(
    "/*THallXtabFX.RemoveAll*/DELETE FROM ConferenceroomsXTab WHERE ConferenceRoomNumber = :Hall");
// The join turns the stored key into the hall's Number and drops halls marked deleted; a null mark
// counts as not deleted.
const QString kCollects = QStringLiteral(
    "/*THallXtabFX.GetHallCollects*/SELECT H.Number FROM ConferenceroomsXTab X"
    " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = X.CollectsConferenceRoomNumber"
    " WHERE X.ConferenceRoomNumber = :Hall AND COALESCE(H.MarkAsDeleted, 0) = 0 ORDER BY H.Number");
const QString kCount = QStringLiteral(
    "/*THallXtabFX.GetHallCollectsCount*/SELECT COUNT(*) FROM ConferenceroomsXTab WHERE ConferenceRoomNumber = :Hall");
// The hall's own row is left out. COUNT(*) counts rows, not different halls, so the answer relies
// on each pair being stored once, which Add tests before it inserts.
const QString kCollectors = QStringLiteral(
    "/*THallXtabFX.IsCollectHall*/SELECT COUNT(*) FROM ConferenceroomsXTab"
    " WHERE CollectsConferenceRoomNumber = :Hall AND ConferenceRoomNumber <> :Hall");

TSqlParams Pair(int AHall, int ACollects)
{
    return HallParams({{QStringLiteral("Hall"), AHall}, {QStringLiteral("Collects"), ACollects}});
}

TSqlParams Hall(int AHall)
{
    return HallParams({{QStringLiteral("Hall"), AHall}});
}

} // namespace

THallXtabFX::THallXtabFX(TDbState* AState) : TBaseConferenceroomsXTabFX(AState, QStringLiteral("THallXtabFX")) {}

THallXtabFX& THallXtabFX::Shared()
{
    return SharedOpenQuery<THallXtabFX>(QStringLiteral("THallXtabFX.Shared"), [](THallXtabFX&) {});
}

bool THallXtabFX::Exists(int AConferenceRoomNumber, int ACollectsConferenceRoomNumber)
{
    return RoomScalar(nullptr, kExists, Pair(AConferenceRoomNumber, ACollectsConferenceRoomNumber)).isValid();
}

void THallXtabFX::Add(TDbState* AState, int AConferenceRoomNumber, int ACollectsConferenceRoomNumber)
{
    if (!Exists(AConferenceRoomNumber, ACollectsConferenceRoomNumber))
        HallExecute(AState, kAdd, Pair(AConferenceRoomNumber, ACollectsConferenceRoomNumber));
}

void THallXtabFX::Remove(TDbState* AState, int AConferenceRoomNumber, int ACollectsConferenceRoomNumber)
{
    HallExecute(AState, kRemove, Pair(AConferenceRoomNumber, ACollectsConferenceRoomNumber));
}

void THallXtabFX::RemoveAll(TDbState* AState, int AConferenceRoomNumber)
{
    // Clears one direction only: for C the rows (C, A1) and (C, A2) go, while (A1, C) and (A2, C)
    // stay.
    HallExecute(AState, kRemoveAll, Hall(AConferenceRoomNumber));
}

void THallXtabFX::DeleteByHallId(TDbState* AXState, int AHallNumber)
{
    RemoveAll(AXState, AHallNumber);
}

QString THallXtabFX::GetHallCollects(int AConferenceRoomNumber)
{
    TBaseQuery q;
    q.SetCommand(kCollects);
    q.CommandParams() = Hall(AConferenceRoomNumber);
    q.Open();
    QStringList numbers;
    // Halls with Number 4 and 11 come out as "4","11". With no row the loop does not run and the
    // join gives an empty text.
    for (; !q.Eof(); q.Next())
        numbers << QStringLiteral("\"%1\"").arg(q.FieldValue(0).toInt());
    return numbers.join(QLatin1Char(','));
}

int THallXtabFX::GetHallCollectsCount(int AConferenceRoomNumber)
{
    // The deleted mark is not looked at here, so the count can be higher than the number of
    // entries from GetHallCollects.
    return RoomScalarInt(nullptr, kCount, Hall(AConferenceRoomNumber), 0);
}

bool THallXtabFX::IsCollectHall(int AConferenceRoomNumber)
{
    // With the rows (C, C), (A1, C) and (A2, C) the count for C is 2, so it is a collect hall;
    // with (A1, C) alone it is 1 and the answer is false. Numbers below 1 are answered without a
    // read.
    return AConferenceRoomNumber > 0 && RoomScalarInt(nullptr, kCollectors, Hall(AConferenceRoomNumber), 0) > 1;
}

void THallXtabFX::SelectForHallCollectsSetup(int AConferenceRoomNumber)
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHallCollectsSetup"),
                    QStringLiteral("SELECT 0 AS Selected, ConferenceRoomNumber, CollectsConferenceRoomNumber"
                                   " FROM ConferenceroomsXTab%1")
                        .arg(GetTableHintSQL()));
    WhereSQL().Add(QStringLiteral("AND ConferenceRoomNumber = %1").arg(AConferenceRoomNumber));
}

void THallXtabFX::SelectOnlyCollectHall()
{
    SelectSQL().Clear();
    // Applies the rule of IsCollectHall to all halls at once: own rows are dropped before the
    // grouping, then groups of a single row.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOnlyCollectHall"),
                    QStringLiteral("SELECT CollectsConferenceRoomNumber FROM ConferenceroomsXTab%1"
                                   " WHERE ConferenceRoomNumber <> CollectsConferenceRoomNumber"
                                   " GROUP BY CollectsConferenceRoomNumber HAVING COUNT(*) > 1")
                        .arg(GetTableHintSQL()));
}

} // namespace vendrix
