/*
 * Keeps the rows that tie folios to restaurant tables and chairs, and prepares selections over
 * them. The static-style lookups and changes each run one statement on a query of their own with
 * the state they are given. The two Open methods work differently: they fill the object's own
 * SELECT and WHERE text and do not open it themselves. What RestaurantReservationNumber refers to
 * depends on the chair: with a chair number above 0 it is matched to a restaurant reservation,
 * otherwise to a conference line.
 */
#include "restaurant/FolioRestTableChairXtabFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kExists = QStringLiteral(
    "/*TFolioRestTableChairXtabFX.Exists*/SELECT COUNT(*) AS Count FROM FolioRestResTableChairsXTab"
    " WHERE FolioNumber = :Folio");
// The order matters because only the first row is read: a line tied to folios 15 and 12 gives 12
// every time.
const QString kFolio = QStringLiteral(
    "/*TFolioRestTableChairXtabFX.GetFolioNumber*/SELECT FolioNumber FROM FolioRestResTableChairsXTab"
    " WHERE RestaurantReservationNumber = :Line ORDER BY FolioNumber");
const QString kLine = QStringLiteral(
    "/*TFolioRestTableChairXtabFX.GetTableLineNumber*/SELECT RestaurantReservationNumber"
    " FROM FolioRestResTableChairsXTab WHERE FolioNumber = :Folio ORDER BY RestaurantReservationNumber");
const QString kAdd = QStringLiteral(
    "/*TFolioRestTableChairXtabFX.Add*/INSERT INTO FolioRestResTableChairsXTab (FolioNumber,"
    " RestaurantReservationNumber, TableNumber, ChairNumber) VALUES (:Folio, :Line, :Table, :Chair)");
const QString kRemoveFolio = QStringLiteral(
    "/*TFolioRestTableChairXtabFX.RemoveFolio*/DELETE FROM FolioRestResTableChairsXTab WHERE FolioNumber = :Folio");
const QString kRemoveTable = QStringLiteral(
    "/*TFolioRestTableChairXtabFX.RemoveTable*/DELETE FROM FolioRestResTableChairsXTab WHERE TableNumber = :Table");

// Reads the first column of the first row, or 0 when there is no row. AName has to be the
// parameter's name in ASql, without the colon.
int FirstInt(TDbState* AState, const QString& ASql, const QString& AName, int AValue)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(AName, AValue);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// For statements that give no rows and take a single number; how many rows were changed is not
// reported.
void Execute(TDbState* AState, const QString& ASql, const QString& AName, int AValue)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(AName, AValue);
    q.ExecSQL();
}

} // namespace

TFolioRestTableChairXtabFX::TFolioRestTableChairXtabFX(TDbState* AState)
    : TBaseFolioRestResTableChairsXTabFX(AState, QStringLiteral("TFolioRestTableChairXtabFX"))
{
}

// Gives the number of rows, not just yes or no: a folio tied to three chairs gives 3, and an
// unknown folio gives 0.
int TFolioRestTableChairXtabFX::Exists(TDbState* AState, int AFolioNumber)
{
    return FirstInt(AState, kExists, QStringLiteral("Folio"), AFolioNumber);
}

// ATableLineID is compared with RestaurantReservationNumber. A number below 1 gives 0 without a
// query, and so does a line with no folio, so callers cannot tell the two apart.
int TFolioRestTableChairXtabFX::GetFolioNumber(int ATableLineID, TDbState* AState)
{
    return ATableLineID < 1 ? 0 : FirstInt(AState, kFolio, QStringLiteral("Line"), ATableLineID);
}

// The reverse lookup, with the same meaning of 0. When a folio has several lines, the lowest
// number is given.
int TFolioRestTableChairXtabFX::GetTableLineNumber(int AFolioNumber, TDbState* AState)
{
    return AFolioNumber < 1 ? 0 : FirstInt(AState, kLine, QStringLiteral("Folio"), AFolioNumber);
}

// Inserts without looking for an existing row first, so calling it twice with the same numbers
// asks for two rows. Under the chair rule above, a chair number above 0 belongs with a restaurant
// reservation's number.
void TFolioRestTableChairXtabFX::Add(TDbState* AState, int AFolioNumber, int ARestaurantReservationNumber,
                                     int ATableNumber, int AChairNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kAdd);
    q.CommandParams().Set(QStringLiteral("Folio"), AFolioNumber);
    q.CommandParams().Set(QStringLiteral("Line"), ARestaurantReservationNumber);
    q.CommandParams().Set(QStringLiteral("Table"), ATableNumber);
    q.CommandParams().Set(QStringLiteral("Chair"), AChairNumber);
    q.ExecSQL();
}

// Removes the folio's rows for all its tables and chairs at once.
void TFolioRestTableChairXtabFX::RemoveFolio(TDbState* AState, int AFolioNumber)
{
    Execute(AState, kRemoveFolio, QStringLiteral("Folio"), AFolioNumber);
}

// Removes the table's rows whichever folio or chair they belong to.
void TFolioRestTableChairXtabFX::RemoveTable(TDbState* AState, int ATableNumber)
{
    Execute(AState, kRemoveTable, QStringLiteral("Table"), ATableNumber);
}

void TFolioRestTableChairXtabFX::OpenTableWithDate(int ATableNo, int AChairNo)
{
    // Clears what an earlier selection left on the object, as the pieces below are added to the
    // text and do not replace it.
    SelectSQL().Clear();
    WhereSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("OpenTableWithDate"),
                    QStringLiteral("SELECT * FROM FolioRestResTableChairsXTab%1").arg(GetTableHintSQL()));
    // The table and chair are integers, so they are written straight into the text instead of
    // being bound.
    WhereSQL().Add(QStringLiteral("AND TableNumber = %1 AND ChairNumber = %2").arg(ATableNo).arg(AChairNo));
    // Table 5 with chair 2 is looked up among the restaurant reservations, table 5 with chair 0
    // among the conference lines. Either way only statuses numbered below rsOutOfHouse are kept.
    if (AChairNo > 0)
        WhereSQL().Add(QStringLiteral("AND RestaurantReservationNumber IN (SELECT RestaurantReservationNumber"
                                      " FROM RestaurantReservations WHERE Status < %1)")
                           .arg(int(rsOutOfHouse)));
    else
        WhereSQL().Add(QStringLiteral("AND RestaurantReservationNumber IN (SELECT ReservationConfLineNumber"
                                      " FROM ReservationConferenceLine WHERE TableStatus < %1)")
                           .arg(int(rsOutOfHouse)));
}

TRestaurantReservationFx::TRestaurantReservationFx(TDbState* AState)
    : TBaseRestaurantReservationsFX(AState, QStringLiteral("TRestaurantReservationFx"))
{
}

void TRestaurantReservationFx::OpenBetweenDates(const QDate& AStartDate, const QDate& AEndDate,
                                                TReservationStatusSet ASearchStatus)
{
    SelectSQL().Clear();
    WhereSQL().Clear();
    // The statuses are the set's own numbers; an empty set matches no status.
    const QString statuses = ASearchStatus.IsEmpty() ? QStringLiteral("-1") : ReservationStatusToCSV(ASearchStatus);
    // The join gives one row per chair, so a reservation with four chairs comes back four times.
    // The test on ChairNumber keeps out the conference line rows, whose numbers could equal a
    // reservation's.
    SelectSQL().Add(
        ClassName(), QStringLiteral("OpenBetweenDates"),
        QStringLiteral("SELECT RestaurantReservations.*, X.FolioNumber, X.TableNumber, X.ChairNumber"
                       " FROM RestaurantReservations%1 INNER JOIN FolioRestResTableChairsXTab X"
                       " ON X.RestaurantReservationNumber = RestaurantReservations.RestaurantReservationNumber"
                       " AND X.ChairNumber > 0")
            .arg(GetTableHintSQL()));
    WhereSQL().Add(QStringLiteral("AND RestaurantReservations.StartDateTime >= :FromDay"));
    WhereSQL().Add(QStringLiteral("AND RestaurantReservations.EndDateTime >= :ToDay"));
    WhereSQL().Add(QStringLiteral("AND RestaurantReservations.Status IN (%1)").arg(statuses));
    // Bound as midnight at the start of the day, so a reservation starting at any hour of
    // AStartDate is included.
    Params().Set(QStringLiteral("FromDay"), Dialect().DateTimeParam(QDateTime(AStartDate, QTime(0, 0))));
    Params().Set(QStringLiteral("ToDay"), Dialect().DateTimeParam(QDateTime(AEndDate, QTime(0, 0))));
    SetOrderBySQL(QStringLiteral("ORDER BY RestaurantReservations.StartDateTime"));
}

} // namespace vendrix
