/*
 * Stores and reads the pairs of product and room type with their default number of rooms. The
 * static functions run queries of their own on the caller's state, and SetPair gives such a query
 * the two numbers that name its row. The setup selection goes the other way round: it starts from
 * the room types and joins the product's pairs to them.
 */
#include "rooms/roomtypes/ProductRoomtypesXtabFX.h"

#include "schema/OrvantaDef.h"
#include "schema/defs/RoomTypesDef.h"

namespace vendrix {

TProductRoomtypesXtabFX::TProductRoomtypesXtabFX(TDbState* AState)
    : TBaseProductRoomtypesXtabFX(AState, QStringLiteral("TProductRoomtypesXtabFX"))
{
}

void TProductRoomtypesXtabFX::SelectForProductRoomtypesSetup(int AProductNumber)
{
    // The columns from Roomtypes and the tick are added to this query's table definition only when
    // missing, so the selection can be made again on the same query.
    const TTableDef& types = OrvantaDef().RoomTypes();
    for (const QString& name : {QStringLiteral("RoomTypeNumber"), QStringLiteral("Type"), QStringLiteral("Text")})
        if (TableDef()->Exist(name) < 0)
            TableDef()->Add(types.GetItem(name), name);
    if (TableDef()->Exist(QStringLiteral("Selected")) < 0)
        TableDef()->Add(QStringLiteral("Selected"), ftBoolean, 1, false, true, false, 0, 0);
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    ClearSQL(true);
    // The product is tested in the join and not in a WHERE, which would drop the room types the
    // product has no pair for.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForProductRoomtypesSetup"),
                    QStringLiteral("SELECT 0 AS Selected, Roomtypes.RoomTypeNumber, Roomtypes.Type, Roomtypes.Text,"
                                   " ProductRoomtypesXtab.DefaultNumberOfRooms FROM Roomtypes%1"
                                   " LEFT JOIN ProductRoomtypesXtab%1"
                                   " ON ProductRoomtypesXtab.FK_RoomtypeNumber = Roomtypes.RoomtypeNumber"
                                   " AND ProductRoomtypesXtab.FK_ProductNumber = :ProductNumber")
                        .arg(GetTableHintSQL()));
    Params().Set(QStringLiteral("ProductNumber"), AProductNumber);
}

void TProductRoomtypesXtabFX::SetPair(int AProductNumber, int ARoomtypeNumber)
{
    Properties().SetFK_ProductNumber(AProductNumber);
    Properties().SetFK_RoomtypeNumber(ARoomtypeNumber);
}

bool TProductRoomtypesXtabFX::Exists(TDbState* AState, int AProductNumber, int ARoomtypeNumber)
{
    TProductRoomtypesXtabFX q(AState);
    q.SetPair(AProductNumber, ARoomtypeNumber);
    q.Open();
    return !q.Eof();
}

void TProductRoomtypesXtabFX::Add(TDbState* AState, int AProductNumber, int ARoomtypeNumber, int ANumberOfRooms)
{
    TProductRoomtypesXtabFX q(AState);
    // A stored pair is changed in place: adding it with 3 rooms where it had 2 leaves one row with
    // 3. The pair is set before Edit to name that row, but after Insert as values of the new one.
    if (Exists(AState, AProductNumber, ARoomtypeNumber)) {
        q.SetPair(AProductNumber, ARoomtypeNumber);
        q.Edit();
    } else {
        q.Insert();
        q.SetPair(AProductNumber, ARoomtypeNumber);
    }
    q.Properties().SetDefaultNumberOfRooms(ANumberOfRooms);
    q.ExecSQL(true);
}

void TProductRoomtypesXtabFX::Remove(TDbState* AState, int AProductNumber, int ARoomtypeNumber)
{
    TProductRoomtypesXtabFX q(AState);
    q.SetPair(AProductNumber, ARoomtypeNumber);
    q.Delete();
    q.ExecSQL(true);
}

int TProductRoomtypesXtabFX::GetRoomTypeNumber(TDbState* AState, int AProductNumber)
{
    int type = 0;
    int rooms = 0;
    GetProductRoomtypeAndNbrOfRooms(AState, AProductNumber, type, rooms);
    return type;
}

void TProductRoomtypesXtabFX::GetProductRoomtypeAndNbrOfRooms(TDbState* AState, int AProductNumber,
                                                              int& ARoomtypeNumber, int& ANumberOfRooms)
{
    TProductRoomtypesXtabFX q(AState);
    q.Properties().SetFK_ProductNumber(AProductNumber);
    // Sorting by room type number makes the first row the lowest one: a product with types 7 and 4
    // gives 4.
    q.TableDef()->GetItem(QStringLiteral("FK_RoomtypeNumber")).SortNumber = 1;
    q.Open();
    ARoomtypeNumber = q.Eof() ? 0 : q.Properties().FK_RoomtypeNumber();
    ANumberOfRooms = q.Eof() ? 0 : q.Properties().DefaultNumberOfRooms();
}

} // namespace vendrix
