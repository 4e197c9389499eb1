/*
 * Reads wares, rooms and guests for the entry pad and hands them over as plain values. Ware
 * look-ups by PLU walk the department list shared through the data module, while the ware search
 * and the room and guest look-ups each run a query of their own. Both kinds of ware row pass
 * through one converter, so a ware looks the same whichever way it was found. Nothing found comes
 * back as an empty optional, an empty list or 0, never as an error.
 */
#include "folio/screens/TransPcsLookupsFX.h"

#include "customers/addresses/ReservationAddressFX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/manager/XpmsSMX.h"
#include "types/ReservationStatus.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

// The two row sources name their sort, group sort and payment columns differently, so the caller
// passes those three names; the other columns must have the same name in both.
TTransPcsWare WareOf(const TDataSet& ARows, const QString& ASortNumber, const QString& AGroupSortNumber,
                     const QString& AGroupPayment)
{
    const auto at = [&ARows](const QString& AName) { return ARows.FieldByName(AName); };
    TTransPcsWare ware;
    ware.PLUNumber = at(QStringLiteral("PLUNumber")).toString();
    ware.WareName = at(QStringLiteral("WareName")).toString();
    ware.Price = TCurrency::VarToCurrencyDef(at(QStringLiteral("Price")), TCurrency());
    ware.WareNumber = at(QStringLiteral("WareNumber")).toInt();
    ware.WareGroupNumber = at(QStringLiteral("WareGroupNumber")).toInt();
    ware.WareSortNumber = at(ASortNumber).toInt();
    ware.WareGroupSortNumber = at(AGroupSortNumber).toInt();
    // A null payment would read as 0, so null is tested by itself. Null and numbers outside
    // wgtware to wgtNotDefined become wgtNotDefined, which keeps the cast to the enum within its
    // range.
    const QVariant payment = at(AGroupPayment);
    const int kind = payment.toInt();
    ware.WareGroupPayment = payment.isNull() || kind < wgtware || kind > wgtNotDefined ? wgtNotDefined
                                                                                       : TWareGroupType(kind);
    // A null column allows a zero price; only a stored 0 forbids it.
    const QVariant zero = at(QStringLiteral("AllowZeroPrice"));
    ware.AllowZeroPrice = zero.isNull() || zero.toInt() != 0;
    ware.DiscountValue = TCurrency::VarToCurrencyDef(at(QStringLiteral("DiscountValue")), TCurrency());
    return ware;
}

} // namespace

// Scans from the first row and returns the first PLU equal without regard to case, so "ab1" finds
// "AB1". The list is shared and its cursor is moved: it stays on the match, or at the end when
// there is none. An inactive list is not opened here and counts as no match.
std::optional<TTransPcsWare> TTransPcsLookupsFX::FindPlu(const QString& APlu)
{
    TWareFX& list = TVendrixDataModule::Shared().DepartmentWareList();
    TBasicClient& rows = list.Client();
    if (!rows.Active() || APlu.isEmpty())
        return std::nullopt;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(QStringLiteral("PLUNumber")).toString().compare(APlu, Qt::CaseInsensitive) == 0)
            return WareOf(rows, QStringLiteral("SortNumber"), QStringLiteral("WaregroupSortNumber"),
                          QStringLiteral("WaregroupPayment"));
    return std::nullopt;
}

// Moves the same shared cursor as FindPlu, so a caller must not rely on the list's position across
// this call.
bool TTransPcsLookupsFX::DepartmentHasTransferWare()
{
    TBasicClient& rows = TVendrixDataModule::Shared().DepartmentWareList().Client();
    if (!rows.Active())
        return false;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(QStringLiteral("Type")).toInt() == vendrix::wtTransfer)
            return true;
    return false;
}

QList<TTransPcsWare> TTransPcsLookupsFX::SearchWares(int ADepartment, const QString& APlu, const QString& AName)
{
    TWareFX query;
    query.SelectForWareXPUnit(ADepartment, APlu, AName);
    TBasicClient& rows = query.Client();
    rows.Open();
    QList<TTransPcsWare> wares;
    for (rows.First(); !rows.Eof(); rows.Next())
        wares << WareOf(rows, QStringLiteral("SortNumber"), QStringLiteral("WareGroupsSortNumber"),
                        QStringLiteral("Payment"));
    return wares;
}

QList<TTransferTarget> TTransPcsLookupsFX::InhouseRoom(int ARoom, int AHotelNumber)
{
    TBaseQuery q(nullptr);
    // A hotel below 1 searches all hotels. Otherwise rooms of that hotel match, and so do rooms
    // whose hotel is null or 0. MIN in the name subqueries keeps a guest with several addresses of
    // type 1 to one row.
    q.SetCommand(QStringLiteral(
        "/*TTransPcsLookupsFX.InhouseRoom*/ SELECT RO.Number, R.ReferenceNumber, R.GuestNumber,"
        " (SELECT MIN(RA.FIRSTNAME) FROM ReservationAddressXTab AX INNER JOIN ReservationAddress RA"
        " ON RA.AddressNumber = AX.ADDRESSNUMBER WHERE AX.REFERENCENUMBER = R.ReferenceNumber"
        " AND AX.GUESTNUMBER = R.GuestNumber AND AX.AddressTypeNumber = 1) AS FirstName,"
        " (SELECT MIN(RA.LASTNAME) FROM ReservationAddressXTab AX INNER JOIN ReservationAddress RA"
        " ON RA.AddressNumber = AX.ADDRESSNUMBER WHERE AX.REFERENCENUMBER = R.ReferenceNumber"
        " AND AX.GUESTNUMBER = R.GuestNumber AND AX.AddressTypeNumber = 1) AS LastName"
        " FROM Reservations R INNER JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = R.ReferenceNumber"
        " AND X.GuestNumber = R.GuestNumber INNER JOIN ReservationRoomline L ON L.LINENUMBER = X.LINENUMBER"
        " INNER JOIN Rooms RO ON RO.RoomNumber = L.RoomNumber"
        " WHERE RO.Number = :Room AND R.Status = :Inhouse"
        " AND (CAST(:Hotel AS INTEGER) < 1 OR COALESCE(RO.HotelNumber, 0) IN (0, :Hotel))"
        " ORDER BY R.ReferenceNumber, R.GuestNumber"));
    q.CommandParams().Set(QStringLiteral("Room"), ARoom);
    q.CommandParams().Set(QStringLiteral("Inhouse"), int(rsInhouse));
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    q.Open();
    QList<TTransferTarget> targets;
    // The values are taken by position, so the order of the SELECT columns must match the order of
    // the fields of TTransferTarget.
    for (q.First(); !q.Eof(); q.Next())
        targets << TTransferTarget{q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt(),
                                   q.FieldValue(3).toString(), q.FieldValue(4).toString()};
    return targets;
}

int TTransPcsLookupsFX::RoomId(int ARoom, int AHotelNumber)
{
    TBaseQuery q(nullptr);
    // Stricter than InhouseRoom: with a hotel of 1 or more, a room without a hotel does not match.
    // When several rooms share the visible number, the lowest id wins.
    q.SetCommand(QStringLiteral("/*TTransPcsLookupsFX.RoomId*/ SELECT MIN(RoomNumber) FROM Rooms WHERE Number = :Room"
                                " AND (CAST(:Hotel AS INTEGER) < 1 OR HotelNumber = :Hotel)"));
    q.CommandParams().Set(QStringLiteral("Room"), ARoom);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    q.Open();
    // MIN over no rows still gives one row holding null, which toInt turns into 0; that, more than
    // IsEmpty, is how an unknown room becomes 0.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

int TTransPcsLookupsFX::OwnerFolio(int ARoomId)
{
    return TReservationAddressFX::GetAddressFolioByOwnerId(ARoomId);
}

// A guest with several room lines gets the lowest visible room number; 0 means no room.
int TTransPcsLookupsFX::GuestRoomNumber(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(
        QStringLiteral("/*TTransPcsLookupsFX.GuestRoomNumber*/ SELECT MIN(RO.Number) FROM ReservationRoomLineXTab X"
                       " INNER JOIN ReservationRoomline L ON L.LINENUMBER = X.LINENUMBER"
                       " INNER JOIN Rooms RO ON RO.RoomNumber = L.RoomNumber"
                       " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest"));
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

int TTransPcsLookupsFX::ReadRoomKey(int AHotelNumber)
{
    // TTransPcsRules::KeyCard treats a number below 1 as a failed read, so this 0 leads to its
    // message and an emptied room text.
    Q_UNUSED(AHotelNumber)
    return 0;
}

bool TTransPcsLookupsFX::ExternalPms(int AHotelNumber)
{
    return TXpmsSMX::Singleton().Exists(0, AHotelNumber);
}

} // namespace vendrix
