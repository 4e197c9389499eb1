#include "products/procedures/ProductProcedures.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "schema/fx/BaseCustomerFX.h"
#include "schema/fx/BaseReservationsFX.h"

namespace vendrix {

namespace {

const char* const kLinkPricedProducts =
    "/*InsertProductHotelsFromRoomType.Links*/INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber)"
    " SELECT DISTINCT CAST(:HotelCustomerNumber AS INTEGER), Priced.ProductNumber FROM ProductPrice Priced"
    " WHERE Priced.RoomtypeNumber = :RoomTypeNumber AND NOT EXISTS (SELECT 1 FROM ProductHotelXTAB Linked"
    " WHERE Linked.ProductNumber = Priced.ProductNumber AND Linked.HotelCustomerNumber = :HotelCustomerNumber)";

const char* const kProductTypes = "/*InactivatePOS.ProductTypes*/UPDATE ProductTypes SET PointOfSaleNumber = :NewPOS"
                                  " WHERE PointOfSaleNumber = :OldPOS";
const char* const kDropDoubleProductLinks =
    "/*InactivatePOS.DoubleProductLinks*/DELETE FROM ProductPOSXtab WHERE PointOfSaleNumber = :OldPOS"
    " AND ProductNumber IN (SELECT Kept.ProductNumber FROM ProductPOSXtab Kept WHERE Kept.PointOfSaleNumber = :NewPOS)";
const char* const kMoveProductLinks =
    "/*InactivatePOS.ProductLinks*/UPDATE ProductPOSXtab SET PointOfSaleNumber = :NewPOS"
    " WHERE PointOfSaleNumber = :OldPOS";
const char* const kDropDoubleSegmentLinks =
    "/*InactivatePOS.DoubleSegmentLinks*/DELETE FROM SegmentPointOfSaleXTab WHERE PointOfSaleNumber = :OldPOS"
    " AND SegmentNumber IN (SELECT Kept.SegmentNumber FROM SegmentPointOfSaleXTab Kept"
    " WHERE Kept.PointOfSaleNumber = :NewPOS)";
const char* const kMoveSegmentLinks =
    "/*InactivatePOS.SegmentLinks*/UPDATE SegmentPointOfSaleXTab SET PointOfSaleNumber = :NewPOS"
    " WHERE PointOfSaleNumber = :OldPOS";
const char* const kRetire = "/*InactivatePOS.Retire*/UPDATE PointOfSales SET MarkAsDeleted = 1 WHERE Number = :OldPOS";

int InsertProductHotelsFromRoomType(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery links(&AState);
    links.SetCommand(QString::fromLatin1(kLinkPricedProducts));
    links.CommandParams().Set(QStringLiteral("HotelCustomerNumber"),
                              AParams.ParamByName(QStringLiteral("HotelCustomerNumber")).AsInteger());
    links.CommandParams().Set(QStringLiteral("RoomTypeNumber"),
                              AParams.ParamByName(QStringLiteral("RoomTypeNumber")).AsInteger());
    links.ExecSQL();
    return 0;
}

int InactivatePOS(TDbState& AState, TProcParams& AParams)
{
    const int oldPOS = AParams.ParamByName(QStringLiteral("OldPOS")).AsInteger();
    const int newPOS = AParams.ParamByName(QStringLiteral("NewPOS")).AsInteger();
    if (oldPOS == newPOS)
        throw EOrvantaException(QStringLiteral("InactivatePOS"), QString(),
                                QStringLiteral("Point of sale %1 cannot take its own place").arg(oldPOS));
    TBaseReservationsFX reservations(&AState);
    reservations.Properties().SetPOINTOFSALE(oldPOS);
    reservations.Edit();
    reservations.Properties().SetPOINTOFSALE(newPOS);
    reservations.ExecSQL();

    TBaseCustomerFX customers(&AState);
    customers.Properties().SetPointOfSaleNumber(oldPOS);
    customers.Edit();
    customers.Properties().SetPointOfSaleNumber(newPOS);
    customers.ExecSQL();

    for (const char* sql : {kProductTypes, kDropDoubleProductLinks, kMoveProductLinks, kDropDoubleSegmentLinks,
                            kMoveSegmentLinks, kRetire}) {
        TBaseQuery query(&AState);
        query.SetCommand(QString::fromLatin1(sql));
        query.CommandParams().Set(QStringLiteral("OldPOS"), oldPOS);
        if (QString::fromLatin1(sql).contains(QLatin1String(":NewPOS")))
            query.CommandParams().Set(QStringLiteral("NewPOS"), newPOS);
        query.ExecSQL();
    }
    return 0;
}

} // namespace

void RegisterProductProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("InsertProductHotelsFromRoomType"),
                                  {TProcParam{QStringLiteral("RoomTypeNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("HotelCustomerNumber"), ftInteger, ptInput, {}}},
                                  &InsertProductHotelsFromRoomType);
    TStoredProcRegistry::Register(QStringLiteral("InactivatePOS"),
                                  {TProcParam{QStringLiteral("OldPOS"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("NewPOS"), ftInteger, ptInput, {}}},
                                  &InactivatePOS);
}

} // namespace vendrix
