/*
 * Records which departments a user removed from a generated line, one row per line and department
 * in ArrangementLinesDepDeleted. The static methods bind named values to the statements at the top
 * and run them through RoomScalarInt for counts or HallExecute for changes. Checking, removing and
 * moving share the value set built by DepartmentValues, while counting by packet identity binds
 * its own. Nothing is kept between calls, and failures are not caught here.
 */
#include "conference/arrangements/ArrangementLinesDepDeletedFX.h"

#include "conference/halls/HallReads.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementLinesDepDeletedFX");

// The line is identified by its values, not by a line number: a changed time, departure time or
// price means the recorded row no longer matches.
const QString kExists = QStringLiteral(
    "/*TArrangementLinesDepDeletedFX.Exists*/SELECT COUNT(*) FROM ArrangementLinesDepDeleted"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND Date = :Date AND Time = :Time"
    " AND DepartureTime = :DepartureTime AND PacketItemNumber = :PacketItem AND WareNumber = :Ware"
    " AND Price = :Price AND PacketItemTime = :PacketItemTime AND FK_DepartmentNumber = :Department");
// Guest 0 or below switches the guest condition off. With guest 3 only that person's row goes;
// with guest 0 the rows of the head and of all persons go, whereas kExists with guest 0 looks at
// the head alone.
const QString kRemove = QStringLiteral(
    "/*TArrangementLinesDepDeletedFX.Remove*/DELETE FROM ArrangementLinesDepDeleted"
    " WHERE ReferenceNumber = :Reference AND (:Guest <= 0 OR GuestNumber = :Guest) AND Date = :Date AND Time = :Time"
    " AND DepartureTime = :DepartureTime AND PacketItemNumber = :PacketItem AND WareNumber = :Ware"
    " AND Price = :Price AND PacketItemTime = :PacketItemTime AND FK_DepartmentNumber = :Department");
// Covers every guest, day and department of the reservation.
const QString kClear = QStringLiteral(
    "/*TArrangementLinesDepDeletedFX.ClearDeletedDeps*/DELETE FROM ArrangementLinesDepDeleted"
    " WHERE ReferenceNumber = :Reference");
// COALESCE lets rows without packet values take part: a stored NULL ware number equals a passed 0,
// where a plain = would never match it. Time, departure time and the line's own ware and price are
// not compared, so a deletion is still found after those were changed.
const QString kCountForPacketIdentity = QStringLiteral(
    "/*TArrangementLinesDepDeletedFX.CountForPacketIdentity*/SELECT COUNT(*) FROM ArrangementLinesDepDeleted"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND FK_DepartmentNumber = :Department"
    " AND Date = :Date AND PacketItemNumber = :PacketItem AND COALESCE(PacketItemWarenumber, 0) = :PacketItemWare"
    " AND COALESCE(PacketItemTime, '') = :PacketItemTime AND COALESCE(PacketItemPrice, 0) = :PacketItemPrice");
// Neither department, ware nor price is compared, so the rows of all departments for that packet
// item and time move together in one statement.
const QString kMoveDate = QStringLiteral(
    "/*TArrangementLinesDepDeletedFX.MoveArrangementlineDepDeletedDate*/UPDATE ArrangementLinesDepDeleted"
    " SET Date = :NewDate WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND Date = :Date"
    " AND PacketItemNumber = :PacketItem AND PacketItemTime = :PacketItemTime");

// The names must match the placeholders of kExists, kRemove and kMoveDate. Price passes through
// TCurrency because it is compared with =, where a raw double could miss the stored amount by a
// rounding digit.
TSqlParams DepartmentValues(const TArrangementLineParams& AParam, int ADepartment)
{
    return HallParams({{QStringLiteral("Reference"), AParam.ReferenceNumber},
                       {QStringLiteral("Guest"), AParam.GuestNumber},
                       {QStringLiteral("Date"), AParam.Date},
                       {QStringLiteral("Time"), AParam.Time},
                       {QStringLiteral("DepartureTime"), AParam.DepartureTime},
                       {QStringLiteral("PacketItem"), AParam.PacketItemNumber},
                       {QStringLiteral("Ware"), AParam.WareNumber},
                       {QStringLiteral("Price"), TCurrency::FromDouble(AParam.Price).ToDouble()},
                       {QStringLiteral("PacketItemTime"), AParam.PacketItemTime},
                       {QStringLiteral("Department"), ADepartment}});
}

} // namespace

TArrangementLinesDepDeletedFX::TArrangementLinesDepDeletedFX(TDbState* AState)
    : TBaseArrangementLinesDepDeletedFX(AState, kClass)
{
}

// True only for this exact guest; a row on the head does not count for a person here.
bool TArrangementLinesDepDeletedFX::Exists(const TArrangementLineParams& AParam, int APK_DepartmentNumber)
{
    return RoomScalarInt(AParam.State, kExists, DepartmentValues(AParam, APK_DepartmentNumber), 0) > 0;
}

// Takes back the recorded removal, after which Exists is false for the same values. Finding no row
// is not treated as an error.
void TArrangementLinesDepDeletedFX::Remove(const TArrangementLineParams& AParam, int APK_DepartmentNumber)
{
    HallExecute(AParam.State, kRemove, DepartmentValues(AParam, APK_DepartmentNumber));
}

void TArrangementLinesDepDeletedFX::ClearDeletedDeps(TDbState* AState, int AReferenceNumber)
{
    HallExecute(AState, kClear, HallParams({{QStringLiteral("Reference"), AReferenceNumber}}));
}

// Returns the number of rows, not a yes or no, since several rows can share a packet identity and
// differ in time or price. The packet price is brought to a currency value first, for the same
// equality reason as in DepartmentValues.
int TArrangementLinesDepDeletedFX::CountForPacketIdentity(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                          int APK_DepartmentNumber, const QString& ADate,
                                                          int APacketItemNumber, int APacketItemWareNumber,
                                                          const QString& APacketItemTime, double APacketItemPrice)
{
    return RoomScalarInt(
        AState, kCountForPacketIdentity,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                    {QStringLiteral("Guest"), AGuestNumber},
                    {QStringLiteral("Department"), APK_DepartmentNumber},
                    {QStringLiteral("Date"), ADate},
                    {QStringLiteral("PacketItem"), APacketItemNumber},
                    {QStringLiteral("PacketItemWare"), APacketItemWareNumber},
                    {QStringLiteral("PacketItemTime"), APacketItemTime},
                    {QStringLiteral("PacketItemPrice"), TCurrency::FromDouble(APacketItemPrice).ToDouble()}}),
        0);
}

// AParams supplies the old day for the search and AState the connection; AParams.State is not
// used.
void TArrangementLinesDepDeletedFX::MoveArrangementlineDepDeletedDate(TDbState* AState,
                                                                      const TArrangementLineParams& AParams,
                                                                      const QDate& ANewDate)
{
    // The department 0 only fills the argument. kMoveDate has no :Department, so it does not
    // restrict the rows to a department 0.
    TSqlParams values = DepartmentValues(AParams, 0);
    // Adds the one value DepartmentValues lacks, as year, month and day without separators; :Date
    // keeps the old day.
    values.Set(QStringLiteral("NewDate"), ANewDate.toString(QStringLiteral("yyyyMMdd")));
    HallExecute(AState, kMoveDate, values);
}

} // namespace vendrix
