/*
 * Holds the SQL that inserts, updates, moves, reads and lists arrangement lines, with the helpers
 * that turn a parameter record or a dataset row into bound values. A line can be written in
 * several ways: in full with a TLineWrite, with the smaller set of edited columns, with just the
 * values handed to CarryToLine, or from the current row of a dataset. Price and TotalPrice go
 * through Money first, except in CarryToLine, where the statement multiplies the stored price.
 * Nothing is kept between calls.
 */
#include "conference/arrangements/ArrangementUtilsFX.h"

#include "conference/halls/HallReads.h"
#include "data/DbState.h"
#include "data/sets/DataSet.h"

namespace vendrix {

namespace {

// The values of one line as the manager writes it; a hall or department below 1 is NULL.
const QString kInsertLine = QStringLiteral(
    "/*TArrangementUtilsFX.InsertLine*/INSERT INTO ArrangementLines (Date, Time, DepartureTime, WareNumber, WareText,"
    " Pieces, Price, TotalPrice, PlaceText, Note, HallNumber, Priority, IsHallnumberPlenum, FK_CurrencyCountryNumber,"
    " FK_ExDepartment, FK_HallLineNumber, FK_HallNumber, FK_PacketChargeDepartment, WareHasRule, IsUserModified,"
    " IsPiecesUserModified, PiecesModifiedDiff, TimeDT) VALUES (:Date, :Time, :DepartureTime, :Ware, :WareText,"
    " :Pieces, :Price, :TotalPrice, :PlaceText, :Note, :Hall, :Priority, :Plenum, :Currency, :ExDepartment,"
    " :HallLine, :Staff, :Charge, :WareHasRule, :UserModified, :PiecesUserModified, :PiecesDiff, :TimeDT)"
    " RETURNING ArrangementLineNumber");
// Three columns can keep what is stored. The plenum mark changes only with SetPlenum at 1, the
// charge department stays with KeepCharge at 1, and a NULL currency leaves the old one, so a
// currency number below 1 cannot clear it. All other columns in the list are overwritten, TimeDT
// too, which becomes NULL without a valid time.
const QString kUpdateLine = QStringLiteral(
    "/*TArrangementUtilsFX.UpdateLine*/UPDATE ArrangementLines SET Date = :Date, Time = :Time,"
    " DepartureTime = :DepartureTime, WareNumber = :Ware, WareText = :WareText, Pieces = :Pieces, Price = :Price,"
    " TotalPrice = :TotalPrice, PlaceText = :PlaceText, Note = :Note, HallNumber = :Hall, Priority = :Priority,"
    " IsHallnumberPlenum = CASE WHEN :SetPlenum = 1 THEN CAST(:Plenum AS SMALLINT) ELSE IsHallnumberPlenum END,"
    " FK_CurrencyCountryNumber = COALESCE(CAST(:Currency AS INTEGER), FK_CurrencyCountryNumber),"
    " FK_ExDepartment = :ExDepartment, FK_HallLineNumber = :HallLine, FK_HallNumber = :Staff,"
    " FK_PacketChargeDepartment = CASE WHEN :KeepCharge = 1 THEN FK_PacketChargeDepartment"
    " ELSE CAST(:Charge AS INTEGER) END, WareHasRule = :WareHasRule, IsUserModified = :UserModified,"
    " IsPiecesUserModified = :PiecesUserModified, PiecesModifiedDiff = :PiecesDiff, TimeDT = :TimeDT"
    " WHERE ArrangementLineNumber = :Line");
// A departure time of 00:00 is no departure time.
const QString kInsertEditedLine = QStringLiteral(
    "/*TArrangementUtilsFX.InsertEditedLine*/INSERT INTO ArrangementLines (Date, Time, DepartureTime, Pieces,"
    " WareText, WareNumber, Price, TotalPrice, FK_ExDepartment, PlaceText) VALUES (:Date, :Time,"
    " :DepartureTime, :Pieces, :WareText, :Ware, :Price, :TotalPrice, :ExDepartment, :PlaceText)"
    " RETURNING ArrangementLineNumber");
// With SetDepartureTime at 1 the given value is written, and NULL clears the column. With 0 the
// stored time stays, except that 00:00 is turned into NULL on the way. A stored 14:30 therefore
// survives an edit that does not deal with departure times.
const QString kUpdateEditedLine = QStringLiteral(
    "/*TArrangementUtilsFX.UpdateEditedLine*/UPDATE ArrangementLines SET Date = :Date, Time = :Time,"
    " DepartureTime = CASE WHEN :SetDepartureTime = 1 THEN CAST(:DepartureTime AS VARCHAR(5))"
    " WHEN DepartureTime = '00:00' THEN NULL ELSE DepartureTime END, Pieces = :Pieces, WareText = :WareText,"
    " WareNumber = :Ware, Price = :Price, TotalPrice = :TotalPrice, FK_ExDepartment = :ExDepartment,"
    " PlaceText = :PlaceText WHERE ArrangementLineNumber = :Line");
// The plus-product line is part of the link's identity, so one person can be linked to the same
// line once for each plus product.
const QString kPersonLinkExists = QStringLiteral(
    "/*TArrangementUtilsFX.PersonLinkExists*/SELECT COUNT(*) FROM ArrangementReservationsXtab"
    " WHERE ArrangementLineNumber = :Line AND ReferenceNumber = :Reference AND GuestNumber = :Guest"
    " AND PlusProductLineNumber = :Plus");
const QString kAddPersonLink = QStringLiteral(
    "/*TArrangementUtilsFX.AddPersonLink*/INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber,"
    " ReferenceNumber, GuestNumber, PlusProductLineNumber) VALUES (:Line, :Reference, :Guest, :Plus)");
const QString kReadLine = QStringLiteral(
    "/*TArrangementUtilsFX.ReadLine*/SELECT Date, Time, DepartureTime, COALESCE(PacketItemNumber, 0),"
    " COALESCE(WareNumber, 0), COALESCE(Price, 0), PacketItemTime FROM ArrangementLines"
    " WHERE ArrangementLineNumber = :Line");
// Written as ReadLine reads the line, so that the record is found by the line's values again.
const QString kLogDepartmentDeleted = QStringLiteral(
    "/*TArrangementUtilsFX.LogDepartmentDeleted*/INSERT INTO ArrangementLinesDepDeleted (ReferenceNumber,"
    " GuestNumber, LineNumber, FK_DepartmentNumber, PacketItemNumber, PacketItemPrice, PacketItemTime,"
    " PacketItemWarenumber, PacketItemWareText, Date, Time, DepartureTime, Price, WareNumber)"
    " SELECT CAST(:Reference AS INTEGER), CAST(:Guest AS INTEGER), ArrangementLineNumber,"
    " CAST(:Department AS INTEGER), COALESCE(PacketItemNumber, 0), PacketItemPrice, COALESCE(PacketItemTime, ''),"
    " PacketItemWareNumber, PacketItemWareText, Date, COALESCE(Time, ''), COALESCE(DepartureTime, ''),"
    " COALESCE(Price, 0), COALESCE(WareNumber, 0) FROM ArrangementLines"
    " WHERE ArrangementLineNumber = :Line");
// The mark and the condition on it let a line move only once. Without them, a line reached through
// two persons or two booking lines could be shifted twice when each move starts from the date it
// finds.
const QString kMoveLine = QStringLiteral(
    "/*TArrangementUtilsFX.MoveLine*/UPDATE ArrangementLines SET Date = :Date, IsArrLineMoved = 1"
    " WHERE ArrangementLineNumber = :Line AND COALESCE(IsArrLineMoved, 0) = 0");
// Has the same columns in the same order as kDeletedDepartments, because DeletedOfBookingLine
// reads either result by position. Change both together.
const QString kDeletedLines = QStringLiteral(
    "/*TArrangementUtilsFX.DeletedLinesOfBookingLine*/SELECT DISTINCT ReferenceNumber, GuestNumber, LineNumber,"
    " Date, PacketItemNumber, PacketItemTime FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference"
    " AND GuestNumber = :Guest AND LineNumber = :Line");
// DISTINCT matters because there is one record for each department taken off: three departments
// removed from the same line come back as one row.
const QString kDeletedDepartments = QStringLiteral(
    "/*TArrangementUtilsFX.DeletedDepartmentsOfBookingLine*/SELECT DISTINCT ReferenceNumber, GuestNumber,"
    " LineNumber, Date, PacketItemNumber, PacketItemTime FROM ArrangementLinesDepDeleted"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND LineNumber = :Line");
const QString kHallOfHallLine = QStringLiteral(
    "/*TArrangementUtilsFX.HallOfHallLine*/SELECT ConferenceRoomNumber FROM ReservationConferenceLine"
    " WHERE ReservationConfLineNumber = :HallLine");
// The person's lines without a hall of their own, and those whose hall came from a plenum hall.
const QString kSetPlenumHall = QStringLiteral(
    "/*TArrangementUtilsFX.SetPlenumHall*/UPDATE ArrangementLines SET HallNumber = :Hall, IsHallnumberPlenum = 1"
    " WHERE ((COALESCE(HallNumber, 0) = 0 AND COALESCE(IsHallnumberPlenum, 0) = 0)"
    " OR (COALESCE(HallNumber, 0) <> 0 AND COALESCE(IsHallnumberPlenum, 0) = 1))"
    " AND ArrangementLineNumber IN (SELECT X.ArrangementLineNumber FROM ArrangementReservationsXtab X"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest)");
// Undoes kSetPlenumHall for one hall. A line that carries the same hall number without the plenum
// mark keeps it, since that hall was not set from the plenum.
const QString kRemovePlenumHall = QStringLiteral(
    "/*TArrangementUtilsFX.RemovePlenumHall*/UPDATE ArrangementLines SET HallNumber = NULL, IsHallnumberPlenum = NULL"
    " WHERE COALESCE(HallNumber, 0) = :Hall AND COALESCE(IsHallnumberPlenum, 0) = 1"
    " AND ArrangementLineNumber IN (SELECT X.ArrangementLineNumber FROM ArrangementReservationsXtab X"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest)");
// An extra is a line without a packet item, and it counts only when it has a ware, so pure text
// lines are left out. The join to ReservationMain makes the count 0 for a reservation that does
// not exist.
const QString kExtrasWithoutExDepartment = QStringLiteral(
    "/*TArrangementUtilsFX.ExtrasWithoutExDepartment*/SELECT COUNT(*) FROM ArrangementLines A"
    " WHERE COALESCE(A.PacketItemNumber, 0) = 0 AND COALESCE(A.WareNumber, 0) <> 0"
    " AND COALESCE(A.FK_ExDepartment, 0) = 0 AND A.ArrangementLineNumber IN (SELECT X.ArrangementLineNumber"
    " FROM ArrangementReservationsXtab X INNER JOIN ReservationMain M ON M.REFERENCENUMBER = X.ReferenceNumber"
    " WHERE X.ReferenceNumber = :pReferenceNumber)");
// Counts lines whose department belongs to another hotel than the reservation: a department of
// hotel 2 on a reservation of hotel 1 counts. Lines without a department, or with a key that
// Departments lacks, fall out of the inner join. A NULL hotel on either side is not counted,
// because the comparison is then not true.
const QString kForeignExDepartments = QStringLiteral(
    "/*TArrangementUtilsFX.ForeignExDepartments*/SELECT COUNT(*) FROM ArrangementLines A"
    " INNER JOIN Departments D ON D.PK_Department = A.FK_ExDepartment"
    " INNER JOIN ReservationMain M ON M.REFERENCENUMBER = :pReferenceNumber"
    " WHERE M.HOTELNUMBER <> D.HotelNumber AND A.ArrangementLineNumber IN (SELECT X.ArrangementLineNumber"
    " FROM ArrangementReservationsXtab X WHERE X.ReferenceNumber = :pReferenceNumber)");
// The counterpart of kExtrasWithoutExDepartment for packet lines. There is no condition on the
// ware here, so a packet line without a ware counts too.
const QString kPacketLinesWithoutCharge = QStringLiteral(
    "/*TArrangementUtilsFX.PacketLinesWithoutChargeDepartment*/SELECT COUNT(*) FROM ArrangementLines A"
    " WHERE COALESCE(A.PacketItemNumber, 0) > 0 AND COALESCE(A.FK_PacketChargeDepartment, 0) = 0"
    " AND A.ArrangementLineNumber IN (SELECT X.ArrangementLineNumber FROM ArrangementReservationsXtab X"
    " INNER JOIN ReservationMain M ON M.REFERENCENUMBER = X.ReferenceNumber"
    " WHERE X.ReferenceNumber = :pReferenceNumber)");
const QString kForeignChargeDepartments = QStringLiteral(
    "/*TArrangementUtilsFX.ForeignChargeDepartments*/SELECT COUNT(*) FROM ArrangementLines A"
    " INNER JOIN Departments D ON D.PK_Department = A.FK_PacketChargeDepartment"
    " INNER JOIN ReservationMain M ON M.REFERENCENUMBER = :pReferenceNumber"
    " WHERE M.HOTELNUMBER <> D.HotelNumber AND A.ArrangementLineNumber IN (SELECT X.ArrangementLineNumber"
    " FROM ArrangementReservationsXtab X WHERE X.ReferenceNumber = :pReferenceNumber)");
// Clears the department on extras and packet lines alike. Afterwards ForeignExDepartments gives 0
// for the reservation, and ExtrasWithoutExDepartment counts each extra that has a ware.
const QString kRemoveExDepartments = QStringLiteral(
    "/*TArrangementUtilsFX.RemoveExDepartments*/UPDATE ArrangementLines SET FK_ExDepartment = NULL"
    " WHERE ArrangementLineNumber IN (SELECT X.ArrangementLineNumber FROM ArrangementReservationsXtab X"
    " WHERE X.ReferenceNumber = :pReferenceNumber)");
const QString kRemoveChargeDepartments = QStringLiteral(
    "/*TArrangementUtilsFX.RemovePacketChargeDepartments*/UPDATE ArrangementLines SET FK_PacketChargeDepartment = NULL"
    " WHERE ArrangementLineNumber IN (SELECT X.ArrangementLineNumber FROM ArrangementReservationsXtab X"
    " WHERE X.ReferenceNumber = :pReferenceNumber)");
// Both totals count, also when a line is linked to a room line and a hall line alike.
const QString kPersonsOfLine = QStringLiteral(
    "/*TArrangementUtilsFX.PersonsOfLine*/SELECT (SELECT COALESCE(SUM(COALESCE(L.NumberOfRooms, 0)"
    " * (COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0))), 0)"
    " FROM ReservationRoomline L INNER JOIN ArrangementRoomXtab R ON R.Linenumber = L.LINENUMBER"
    " WHERE R.ArrangementLineNumber = :Line) + (SELECT COALESCE(SUM(COALESCE(H.NumberOfRooms, 0)"
    " * (COALESCE(H.Adults, 0) + COALESCE(H.Children1, 0) + COALESCE(H.Children2, 0))), 0)"
    " FROM ReservationConferenceLine H INNER JOIN ArrangementRoomXtab R ON R.Linenumber = H.ReservationConfLineNumber"
    " WHERE R.ArrangementLineNumber = :Line)");
const QString kPiecesOfLine = QStringLiteral(
    "/*TArrangementUtilsFX.PiecesOfLine*/SELECT Pieces FROM ArrangementLines WHERE ArrangementLineNumber = :Line");
// A flag of 1 writes the value beside it; Note is always written.
const QString kCarryToLine = QStringLiteral(
    "/*TArrangementUtilsFX.CarryToLine*/UPDATE ArrangementLines SET"
    " Pieces = CASE WHEN :SetPieces = 1 THEN CAST(:Pieces AS INTEGER) ELSE Pieces END,"
    " TotalPrice = CASE WHEN :SetPieces = 1 THEN COALESCE(Price, 0) * CAST(:Pieces AS INTEGER) ELSE TotalPrice END,"
    " Time = CASE WHEN :SetTime = 1 THEN CAST(:Time AS VARCHAR(5)) ELSE Time END,"
    " DepartureTime = CASE WHEN :SetDepartureTime = 1 THEN CAST(:DepartureTime AS VARCHAR(5)) ELSE DepartureTime END,"
    " Note = :Note,"
    " FK_PacketChargeDepartment = CASE WHEN :SetCharge = 1 THEN CAST(:Charge AS INTEGER)"
    " ELSE FK_PacketChargeDepartment END,"
    " PlaceText = CASE WHEN :SetPlaceText = 1 THEN CAST(:PlaceText AS VARCHAR(30)) ELSE PlaceText END,"
    " WareText = CASE WHEN :SetWareText = 1 THEN CAST(:WareText AS VARCHAR(255)) ELSE WareText END,"
    " HallNumber = CASE WHEN :SetHall = 1 THEN CAST(:Hall AS INTEGER) ELSE HallNumber END,"
    " FK_HallLineNumber = CASE WHEN :SetHallLine = 1 THEN CAST(:HallLine AS INTEGER) ELSE FK_HallLineNumber END,"
    " FK_HallNumber = CASE WHEN :SetStaff = 1 THEN CAST(:Staff AS INTEGER) ELSE FK_HallNumber END,"
    " WareNumber = CASE WHEN :SetWare = 1 THEN CAST(:Ware AS INTEGER) ELSE WareNumber END,"
    " IsPiecesUserModified = CASE WHEN :SetMarks = 1 THEN CAST(:PiecesUserModified AS SMALLINT)"
    " ELSE IsPiecesUserModified END,"
    " PiecesModifiedDiff = CASE WHEN :SetMarks = 1 THEN CAST(:PiecesDiff AS INTEGER) ELSE PiecesModifiedDiff END"
    " WHERE ArrangementLineNumber = :Line");
// Leaves Date, Priority, the currency, FK_ExDepartment and the plenum mark alone, so changes to
// those in the working row do not reach the table through this statement.
const QString kWriteWorkingRow = QStringLiteral(
    "/*TArrangementUtilsFX.WriteWorkingRow*/UPDATE ArrangementLines SET Pieces = :Pieces, Time = :Time,"
    " DepartureTime = :DepartureTime, Note = :Note, FK_PacketChargeDepartment = :Charge, PlaceText = :PlaceText,"
    " WareText = :WareText, HallNumber = :Hall, FK_HallNumber = :Staff, FK_HallLineNumber = :HallLine,"
    " WareNumber = :Ware, Price = :Price, TotalPrice = :TotalPrice, IsPiecesUserModified = :PiecesUserModified,"
    " PiecesModifiedDiff = :PiecesDiff, IsUserModified = :UserModified, PacketItemWareNumber = :PacketItemWare,"
    " PacketItemWareText = :PacketItemWareText, PacketItemPrice = :PacketItemPrice, WareHasRule = :WareHasRule"
    " WHERE ArrangementLineNumber = :Line");
// Gives one row per person link, so a line shared by two persons comes twice with the same
// ArrangementLineNumber. Adding up Pieces or TotalPrice over the rows would count such a line
// twice.
const QString kRoomLineListing = QStringLiteral(
    "/*TArrangementUtilsFX.RoomLineListing*/SELECT X.ReferenceNumber, X.GuestNumber, A.ArrangementLineNumber, A.Date,"
    " A.PacketItemNumber, A.Time, A.Price, A.Pieces, A.WareText, A.PlaceText, A.WareNumber, A.HallNumber, A.Note,"
    " A.DepartureTime, A.Priority, A.Correction, A.FK_ExDepartment, A.FK_PacketChargeDepartment, A.FK_HallNumber,"
    " A.FK_HallLineNumber, A.ReadOnly, A.TotalPrice FROM ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
    " ON X.ArrangementLineNumber = A.ArrangementLineNumber WHERE X.ReferenceNumber = :Reference"
    " ORDER BY A.ArrangementLineNumber, X.ReferenceNumber, X.GuestNumber");
// Finds the lines through the hall lines of the person, not through the line's own person rows.
// DISTINCT folds a line that is booked on two hall lines. The columns match kRoomLineListing
// without its two leading person columns, so Date is at position 1 here and at 3 there.
const QString kHallLineListing = QStringLiteral(
    "/*TArrangementUtilsFX.HallLineListing*/SELECT DISTINCT A.ArrangementLineNumber, A.Date, A.PacketItemNumber,"
    " A.Time, A.Price, A.Pieces, A.WareText, A.PlaceText, A.WareNumber, A.HallNumber, A.Note, A.DepartureTime,"
    " A.Priority, A.Correction, A.FK_ExDepartment, A.FK_PacketChargeDepartment, A.FK_HallNumber, A.FK_HallLineNumber,"
    " A.ReadOnly, A.TotalPrice FROM ArrangementLines A INNER JOIN ArrangementReservationConferenceLineXtab C"
    " ON C.ArrangementLineNumber = A.ArrangementLineNumber INNER JOIN ReservationConferenceLine H"
    " ON H.ReservationConfLineNumber = C.ReservationConfLineNumber WHERE H.ReferenceNumber = :Reference"
    " AND H.GuestNo = :Guest ORDER BY A.ArrangementLineNumber");

// Gives a NULL typed as int for 0 and negative numbers: 0 becomes NULL, 1 stays 1. This keeps the
// convention that a number below 1 stands for none out of the key columns.
QVariant NullBelowOne(int AValue)
{
    return AValue >= 1 ? QVariant(AValue) : QVariant(QMetaType::fromType<int>());
}

QVariant TextOrNull(const QString& AValue)
{
    return AValue.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(AValue);
}

// Passing through TCurrency removes the noise of binary fractions. 0.1 times 3 is
// 0.30000000000000004 as a double and comes back as 0.3.
double Money(double AValue)
{
    return TCurrency::FromDouble(AValue).ToDouble();
}

// Serves insert and update alike, so it also sets the two switches that only the update knows.
// With KeepCharge the charge department is bound as NULL, and without SetPlenum the plenum value
// is too. A valid TimeDT is stored on the fixed day 1899-12-30, so 09:30 becomes 1899-12-30 09:30;
// an invalid one is NULL.
TSqlParams LineWriteParams(const TArrangementLineParams& AParams, const TArrangementUtilsFX::TLineWrite& AWrite)
{
    // The price is brought to money precision before it is multiplied, so that TotalPrice agrees
    // with the stored Price: 2.5 with 4 pieces gives 10.
    const double price = Money(AParams.Price);
    return HallParams({
        {QStringLiteral("Date"), AParams.Date},
        {QStringLiteral("Time"), TextOrNull(AParams.Time)},
        {QStringLiteral("DepartureTime"), TextOrNull(AParams.DepartureTime)},
        {QStringLiteral("Ware"), AParams.WareNumber},
        {QStringLiteral("WareText"), AParams.WareText},
        {QStringLiteral("Pieces"), AParams.Pieces},
        {QStringLiteral("Price"), price},
        {QStringLiteral("TotalPrice"), Money(price * AParams.Pieces)},
        {QStringLiteral("PlaceText"), AParams.PlaceText},
        {QStringLiteral("Note"), AParams.Note},
        {QStringLiteral("Hall"), NullBelowOne(AParams.HallNumber)},
        {QStringLiteral("Priority"), AParams.Priority},
        {QStringLiteral("SetPlenum"), AWrite.SetPlenum ? 1 : 0},
        {QStringLiteral("Plenum"),
         AWrite.SetPlenum ? QVariant(AWrite.Plenum ? 1 : 0) : QVariant(QMetaType::fromType<int>())},
        {QStringLiteral("Currency"), NullBelowOne(AParams.FK_CurrencyCountryNumber)},
        {QStringLiteral("ExDepartment"), NullBelowOne(AParams.FK_ExDepartment)},
        {QStringLiteral("HallLine"), NullBelowOne(AParams.FK_HallLineNumber)},
        {QStringLiteral("Staff"), NullBelowOne(AParams.FK_HallNumber)},
        {QStringLiteral("KeepCharge"), AWrite.KeepCharge ? 1 : 0},
        {QStringLiteral("Charge"),
         AWrite.KeepCharge ? QVariant(QMetaType::fromType<int>()) : NullBelowOne(AParams.FK_PacketChargeDepartment)},
        {QStringLiteral("WareHasRule"), AParams.WareHasRule ? 1 : 0},
        {QStringLiteral("UserModified"), AParams.IsUserModified ? 1 : 0},
        {QStringLiteral("PiecesUserModified"), AParams.IsPiecesUserModified ? 1 : 0},
        {QStringLiteral("PiecesDiff"), AParams.PiecesModifiedDiff},
        {QStringLiteral("TimeDT"), AWrite.TimeDT.isValid()
                                       ? RoomTimeStamp(QDateTime(QDate(1899, 12, 30), AWrite.TimeDT))
                                       : QVariant(QMetaType::fromType<QString>())},
    });
}

// A ware number below 1 becomes NULL here, while LineWriteParams writes the number as it is.
// Queries that treat both the same have to wrap the column in COALESCE.
TSqlParams EditedLineParams(const TArrangementLineParams& AParams, bool AWithDepartureTime)
{
    const double price = Money(AParams.Price);
    const QString departure = AParams.DepartureTime.trimmed();
    // An empty text, 00:00 even with blanks around it, and a call without departure time all end
    // as NULL, while 14:30 is bound as it stands. The update needs SetDepartureTime to tell a
    // cleared time from one that was not part of the edit.
    const bool noDeparture = !AWithDepartureTime || departure.isEmpty() || departure == QLatin1String("00:00");
    return HallParams({
        {QStringLiteral("Date"), AParams.Date},
        {QStringLiteral("Time"), TextOrNull(AParams.Time)},
        {QStringLiteral("DepartureTime"), noDeparture ? QVariant(QMetaType::fromType<QString>()) : QVariant(departure)},
        {QStringLiteral("Pieces"), AParams.Pieces},
        {QStringLiteral("WareText"), AParams.WareText},
        {QStringLiteral("Ware"), NullBelowOne(AParams.WareNumber)},
        {QStringLiteral("Price"), price},
        {QStringLiteral("TotalPrice"), Money(price * AParams.Pieces)},
        {QStringLiteral("ExDepartment"), NullBelowOne(AParams.FK_ExDepartment)},
        {QStringLiteral("PlaceText"), AParams.PlaceText},
    });
}

// The names fit both kPersonLinkExists and kAddPersonLink, so that the check and the insert speak
// of the same link.
TSqlParams PersonParams(int ALine, int AReference, int AGuest, int APlus)
{
    return HallParams({{QStringLiteral("Line"), ALine},
                       {QStringLiteral("Reference"), AReference},
                       {QStringLiteral("Guest"), AGuest},
                       {QStringLiteral("Plus"), APlus}});
}

TSqlParams ReferenceParams(int AReference)
{
    return HallParams({{QStringLiteral("pReferenceNumber"), AReference}});
}

// Works only for statements whose sole parameter is pReferenceNumber, as the four department
// checks have it.
int Count(TDbState* AState, const QString& ASql, int AReference)
{
    return RoomScalarInt(AState, ASql, ReferenceParams(AReference), 0);
}

// Copies the whole result, so the rows outlive the query and the caller can run other statements
// while it goes through them. Values are found by position only, so the column order of a SELECT
// is part of its contract with the reader.
QList<QVariantList> Rows(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    QList<QVariantList> rows;
    for (; !q.Eof(); q.Next()) {
        QVariantList row;
        for (int field = 0; field < q.FieldCount(); ++field)
            row << q.FieldValue(field);
        rows << row;
    }
    return rows;
}

// A text column as a text: NULL reads as "" (bound as a text, not as NULL).
QString Text(const QVariant& AValue)
{
    const QString text = AValue.toString().trimmed();
    return text.isNull() ? QString(QLatin1String("")) : text;
}

QVariant RowValue(const TDataSet& ARows, const char* AName)
{
    return ARows.FieldByName(QLatin1String(AName));
}

} // namespace

// Returns the number the database gave the new line, through RETURNING, or 0 when no value comes
// back. AParams is not changed, so the caller has to take over the number itself. With KeepCharge
// set, the new line is stored without a charge department, as there is no old one to keep.
int TArrangementUtilsFX::InsertLine(TDbState* AState, const TArrangementLineParams& AParams, const TLineWrite& AWrite)
{
    // Only the update keeps a stored value.
    TSqlParams params = LineWriteParams(AParams, AWrite);
    // kInsertLine has no place for these two names, so they are taken out and the parameters match
    // the statement.
    params.Remove(QStringLiteral("SetPlenum"));
    params.Remove(QStringLiteral("KeepCharge"));
    return RoomScalarInt(AState, kInsertLine, params, 0);
}

// The line is found by AParams.ArrangementLineNumber. When no line has that number nothing is
// written, and the method does not report it.
void TArrangementUtilsFX::UpdateLine(TDbState* AState, const TArrangementLineParams& AParams, const TLineWrite& AWrite)
{
    TSqlParams params = LineWriteParams(AParams, AWrite);
    params.Set(QStringLiteral("Line"), AParams.ArrangementLineNumber);
    HallExecute(AState, kUpdateLine, params);
}

// Fills only the columns of a plain edit. The others, such as HallNumber, Priority and the user
// marks, are left to the table's defaults. No person link is made here; that is a separate
// AddPersonLink with the returned number.
int TArrangementUtilsFX::InsertEditedLine(TDbState* AState, const TArrangementLineParams& AParams,
                                          bool AWithDepartureTime)
{
    return RoomScalarInt(AState, kInsertEditedLine, EditedLineParams(AParams, AWithDepartureTime), 0);
}

void TArrangementUtilsFX::UpdateEditedLine(TDbState* AState, const TArrangementLineParams& AParams,
                                           bool AWithDepartureTime)
{
    TSqlParams params = EditedLineParams(AParams, AWithDepartureTime);
    // Added only here, since kInsertEditedLine has no such parameter: a new line has no stored
    // departure time to keep.
    params.Set(QStringLiteral("SetDepartureTime"), AWithDepartureTime ? 1 : 0);
    params.Set(QStringLiteral("Line"), AParams.ArrangementLineNumber);
    HallExecute(AState, kUpdateEditedLine, params);
}

bool TArrangementUtilsFX::PersonLinkExists(TDbState* AState, int ALine, int AReferenceNumber, int AGuestNumber,
                                           int APlusProductLineNumber)
{
    return RoomScalarInt(AState, kPersonLinkExists,
                         PersonParams(ALine, AReferenceNumber, AGuestNumber, APlusProductLineNumber), 0)
           > 0;
}

// Inserts without looking. PersonLinkExists with the same four values tells beforehand whether the
// link is already there.
void TArrangementUtilsFX::AddPersonLink(TDbState* AState, int ALine, int AReferenceNumber, int AGuestNumber,
                                        int APlusProductLineNumber)
{
    HallExecute(AState, kAddPersonLink, PersonParams(ALine, AReferenceNumber, AGuestNumber, APlusProductLineNumber));
}

// Fills in the line number, date, times, packet item, ware and price and leaves the other fields
// as they came, so a caller can set the reservation and person before or after. When the line does
// not exist the result is false and AParams is untouched.
bool TArrangementUtilsFX::ReadLine(TDbState* AState, int ALine, TArrangementLineParams& AParams)
{
    const QList<QVariantList> rows = Rows(AState, kReadLine, HallParams({{QStringLiteral("Line"), ALine}}));
    if (rows.isEmpty())
        return false;
    const QVariantList& row = rows.first();
    AParams.ArrangementLineNumber = ALine;
    // The positions follow the column order of kReadLine. A column inserted in the middle of that
    // SELECT shifts all the later ones.
    AParams.Date = Text(row.at(0));
    AParams.Time = Text(row.at(1));
    AParams.DepartureTime = Text(row.at(2));
    AParams.PacketItemNumber = row.at(3).toInt();
    AParams.WareNumber = row.at(4).toInt();
    AParams.Price = row.at(5).toDouble();
    AParams.PacketItemTime = Text(row.at(6));
    return true;
}

// The values are copied from the line's row inside the statement, so this has to run before the
// line is deleted. If the row is already gone, the SELECT finds nothing and no record is written,
// without an error.
void TArrangementUtilsFX::LogDepartmentDeleted(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ALine,
                                               int APK_Department)
{
    HallExecute(AState, kLogDepartmentDeleted,
                HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                            {QStringLiteral("Guest"), AGuestNumber},
                            {QStringLiteral("Department"), APK_Department},
                            {QStringLiteral("Line"), ALine}}));
}

bool TArrangementUtilsFX::MoveLine(TDbState* AState, int ALine, const QDate& ANewDate)
{
    TBaseQuery q(AState);
    q.SetCommand(kMoveLine);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Date"), ANewDate.toString(QStringLiteral("yyyyMMdd"))}, {QStringLiteral("Line"), ALine}});
    // True only when this call moved the line. A second call finds the mark set, changes no row
    // and returns false, as it does for a number that does not exist.
    return q.ExecSQL() > 0;
}

QList<TArrangementLineParams> TArrangementUtilsFX::DeletedOfBookingLine(TDbState* AState, int AReferenceNumber,
                                                                        int AGuestNumber, int ALineNumber,
                                                                        bool ADepartments)
{
    QList<TArrangementLineParams> deleted;
    // ADepartments chooses between the log of lines deleted whole and the log of departments taken
    // off lines that stayed.
    for (const QVariantList& row : Rows(AState, ADepartments ? kDeletedDepartments : kDeletedLines,
                                        HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                                                    {QStringLiteral("Guest"), AGuestNumber},
                                                    {QStringLiteral("Line"), ALineNumber}}))) {
        // Only the state, the person, the booking line, the date and the packet item with its time
        // are filled. The rest keeps its defaults, so a price or pieces of 0 in the result says
        // nothing about the deleted line. The department itself is not returned either.
        TArrangementLineParams one;
        one.State = AState;
        one.ReferenceNumber = row.at(0).toInt();
        one.GuestNumber = row.at(1).toInt();
        one.LineNumber = row.at(2).toInt();
        one.Date = row.at(3).toString().trimmed();
        one.PacketItemNumber = row.at(4).toInt();
        one.PacketItemTime = row.at(5).toString();
        deleted << one;
    }
    return deleted;
}

int TArrangementUtilsFX::HallOfHallLine(TDbState* AState, int AHallLineNumber)
{
    return RoomScalarInt(AState, kHallOfHallLine, HallParams({{QStringLiteral("HallLine"), AHallLineNumber}}), 0);
}

// Take three lines of the person: one with neither hall nor mark gets the hall, one with hall 4
// and the mark changes to the new hall, and one with hall 7 and no mark keeps 7. A later change of
// the plenum hall thus follows through without touching halls that were chosen for a line.
void TArrangementUtilsFX::SetPlenumHall(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AHallNumber)
{
    HallExecute(AState, kSetPlenumHall,
                HallParams({{QStringLiteral("Hall"), AHallNumber},
                            {QStringLiteral("Reference"), AReferenceNumber},
                            {QStringLiteral("Guest"), AGuestNumber}}));
}

// The hall is the first number here but the last in SetPlenumHall. All are ints, so mixed-up
// arguments compile.
void TArrangementUtilsFX::RemovePlenumHall(TDbState* AState, int AHallNumber, int AReferenceNumber, int AGuestNumber)
{
    HallExecute(AState, kRemovePlenumHall,
                HallParams({{QStringLiteral("Hall"), AHallNumber},
                            {QStringLiteral("Reference"), AReferenceNumber},
                            {QStringLiteral("Guest"), AGuestNumber}}));
}

int TArrangementUtilsFX::ExtrasWithoutExDepartment(TDbState* AState, int AReferenceNumber)
{
    return Count(AState, kExtrasWithoutExDepartment, AReferenceNumber);
}

int TArrangementUtilsFX::ForeignExDepartments(TDbState* AState, int AReferenceNumber)
{
    return Count(AState, kForeignExDepartments, AReferenceNumber);
}

int TArrangementUtilsFX::PacketLinesWithoutChargeDepartment(TDbState* AState, int AReferenceNumber)
{
    return Count(AState, kPacketLinesWithoutCharge, AReferenceNumber);
}

int TArrangementUtilsFX::ForeignChargeDepartments(TDbState* AState, int AReferenceNumber)
{
    return Count(AState, kForeignChargeDepartments, AReferenceNumber);
}

void TArrangementUtilsFX::RemoveExDepartments(TDbState* AState, int AReferenceNumber)
{
    HallExecute(AState, kRemoveExDepartments, ReferenceParams(AReferenceNumber));
}

void TArrangementUtilsFX::RemovePacketChargeDepartments(TDbState* AState, int AReferenceNumber)
{
    HallExecute(AState, kRemoveChargeDepartments, ReferenceParams(AReferenceNumber));
}

// Adds up rooms times persons over the linked booking lines, with both groups of children
// included. A room line with 2 rooms of 2 adults and 1 child gives 6, a hall line with 1 room and
// 20 adults gives 20, together 26. Without links the result is 0.
int TArrangementUtilsFX::PersonsOfLine(TDbState* AState, int ALine)
{
    return RoomScalarInt(AState, kPersonsOfLine, HallParams({{QStringLiteral("Line"), ALine}}), 0);
}

// A missing line gives 0 as well, so the result does not tell it from a line with no pieces.
int TArrangementUtilsFX::PiecesOfLine(TDbState* AState, int ALine)
{
    return RoomScalarInt(AState, kPiecesOfLine, HallParams({{QStringLiteral("Line"), ALine}}), 0);
}

// Writes only what the map holds, apart from the note. When Pieces is given, TotalPrice follows
// from the price in the table: a stored price of 12.5 with 4 pieces gives 50. The other calls'
// parameter records play no part here.
void TArrangementUtilsFX::CarryToLine(TDbState* AState, int ALine, const QVariantMap& AValues)
{
    TSqlParams params;
    params.Set(QStringLiteral("Line"), ALine);
    // The note has no switch, so a map without it overwrites the stored note. A caller that wants
    // to keep the text has to pass it along.
    params.Set(QStringLiteral("Note"), AValues.value(QStringLiteral("Note"), QString()));
    // Each pair names a switch and its value exactly as kCarryToLine spells them. A new column
    // needs an entry here and a CASE in the statement.
    const std::pair<const char*, const char*> flagged[] = {
        {"SetPieces", "Pieces"}, {"SetTime", "Time"},           {"SetDepartureTime", "DepartureTime"},
        {"SetCharge", "Charge"}, {"SetPlaceText", "PlaceText"}, {"SetWareText", "WareText"},
        {"SetHall", "Hall"},     {"SetHallLine", "HallLine"},   {"SetStaff", "Staff"},
        {"SetWare", "Ware"},
    };
    for (const auto& [flag, name] : flagged) {
        // A missing key gives an invalid QVariant and leaves the column alone. A NULL that carries
        // a type is still valid, so Hall as a typed NULL sets SetHall to 1 and empties HallNumber.
        const QVariant value = AValues.value(QLatin1String(name));
        params.Set(QLatin1String(flag), value.isValid() ? 1 : 0);
        // The NULL text merely fills the place of an unused value, also for number columns. With
        // its switch at 0 it is never stored.
        params.Set(QLatin1String(name), value.isValid() ? value : QVariant(QMetaType::fromType<QString>()));
    }
    // PiecesUserModified decides for both marks. A PiecesDiff without it is ignored, and
    // PiecesUserModified without a PiecesDiff sets the difference to 0.
    const bool marks = AValues.contains(QStringLiteral("PiecesUserModified"));
    params.Set(QStringLiteral("SetMarks"), marks ? 1 : 0);
    params.Set(QStringLiteral("PiecesUserModified"), AValues.value(QStringLiteral("PiecesUserModified"), 0));
    params.Set(QStringLiteral("PiecesDiff"), AValues.value(QStringLiteral("PiecesDiff"), 0));
    HallExecute(AState, kCarryToLine, params);
}

// Writes the row the dataset currently stands on and does not move it, so the caller has to go
// through the rows itself. The row must carry the ArrangementLineNumber of a stored line, because
// this only updates.
void TArrangementUtilsFX::WriteWorkingRow(TDbState* AState, const TDataSet& ARows)
{
    // TotalPrice is worked out anew from the row's price and pieces instead of being taken from
    // the row: 8.4 with 3 pieces is stored as 25.2, whatever total the row shows.
    const double price = Money(RowValue(ARows, "Price").toDouble());
    const int pieces = RowValue(ARows, "Pieces").toInt();
    // Hall, staff, charge department and ware are bound as the row holds them. A 0 in the row is
    // therefore stored as 0, where UpdateLine would make the hall NULL. WareHasRule counts only
    // when it is exactly 1.
    HallExecute(AState, kWriteWorkingRow,
                HallParams({
                    {QStringLiteral("Pieces"), pieces},
                    {QStringLiteral("Time"), RowValue(ARows, "Time")},
                    {QStringLiteral("DepartureTime"), RowValue(ARows, "DepartureTime").toString().trimmed()},
                    {QStringLiteral("Note"), RowValue(ARows, "Note")},
                    {QStringLiteral("Charge"), RowValue(ARows, "FK_PacketChargeDepartment")},
                    {QStringLiteral("PlaceText"), RowValue(ARows, "PlaceText")},
                    {QStringLiteral("WareText"), RowValue(ARows, "WareText")},
                    {QStringLiteral("Hall"), RowValue(ARows, "HallNumber")},
                    {QStringLiteral("Staff"), RowValue(ARows, "FK_HallNumber")},
                    {QStringLiteral("HallLine"), RowValue(ARows, "FK_HallLineNumber")},
                    {QStringLiteral("Ware"), RowValue(ARows, "WareNumber")},
                    {QStringLiteral("Price"), price},
                    {QStringLiteral("TotalPrice"), Money(price * pieces)},
                    {QStringLiteral("PiecesUserModified"), RowValue(ARows, "IsPiecesUserModified").toBool() ? 1 : 0},
                    {QStringLiteral("PiecesDiff"), RowValue(ARows, "PiecesModifiedDiff").toInt()},
                    {QStringLiteral("UserModified"), RowValue(ARows, "IsUserModified").toBool() ? 1 : 0},
                    {QStringLiteral("PacketItemWare"), RowValue(ARows, "PacketItemWareNumber")},
                    {QStringLiteral("PacketItemWareText"), RowValue(ARows, "PacketItemWareText")},
                    {QStringLiteral("PacketItemPrice"), RowValue(ARows, "PacketItemPrice")},
                    {QStringLiteral("WareHasRule"), RowValue(ARows, "WareHasRule").toInt() == 1 ? 1 : 0},
                    {QStringLiteral("Line"), RowValue(ARows, "ArrangementLineNumber").toInt()},
                }));
}

// Reads with a null state, while HallLineListing uses the one it is given. The rows come without
// column names, in the order of kRoomLineListing.
QList<QVariantList> TArrangementUtilsFX::RoomLineListing(int AReferenceNumber)
{
    return Rows(nullptr, kRoomLineListing, HallParams({{QStringLiteral("Reference"), AReferenceNumber}}));
}

QList<QVariantList> TArrangementUtilsFX::HallLineListing(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return Rows(AState, kHallLineListing,
                HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}));
}

} // namespace vendrix
