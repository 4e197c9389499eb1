/*
 * Looks up in ProductPricePacket which packet serves a product on a day, and which products use a
 * packet. Each lookup runs one prepared SELECT on a query object of its own, so nothing is kept
 * between calls. The two day lookups share OpenForDay, which sets the SQL and binds the product
 * and the day's bounds; the caller then binds what is left and opens the query. "No packet" comes
 * out of the SQL as NULL and leaves here as 0.
 */
#include "products/ProductPricePacketFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

namespace {

// The packet of a part of the stay on one day: the newest row with a packet that
// covers the day; :pDay is the day at midnight, :pNextDay the day after.
const QString kOnePart = QStringLiteral(
    "/*TProductPricePacketFX.GetPacketNumberByType*/SELECT "
    "(SELECT FK_PacketNumber FROM ProductPricePacket WHERE FK_ProductNumber = :pProduct"
    " AND PacketType = :pType AND COALESCE(FK_PacketNumber, 0) > 0 AND StartDate < :pNextDay AND EndDate >= :pDay"
    " ORDER BY Id DESC LIMIT 1)");
// The outer SELECT has no FROM, so one row comes back even when no part has a packet; such a part
// is a NULL column. The literals 0, 1 and 2 have to match TPacketType, and the column order is the
// one the caller reads by index.
const QString kThreeParts = QStringLiteral(
    "/*TProductPricePacketFX.GetPacketNumberByType3*/SELECT "
    "(SELECT FK_PacketNumber FROM ProductPricePacket WHERE FK_ProductNumber = :pProduct"
    " AND PacketType = 0 AND COALESCE(FK_PacketNumber, 0) > 0 AND StartDate < :pNextDay AND EndDate >= :pDay"
    " ORDER BY Id DESC LIMIT 1) AS ArrivalPackageNumber, "
    "(SELECT FK_PacketNumber FROM ProductPricePacket WHERE FK_ProductNumber = :pProduct"
    " AND PacketType = 1 AND COALESCE(FK_PacketNumber, 0) > 0 AND StartDate < :pNextDay AND EndDate >= :pDay"
    " ORDER BY Id DESC LIMIT 1) AS StayPackageNumber, "
    "(SELECT FK_PacketNumber FROM ProductPricePacket WHERE FK_ProductNumber = :pProduct"
    " AND PacketType = 2 AND COALESCE(FK_PacketNumber, 0) > 0 AND StartDate < :pNextDay AND EndDate >= :pDay"
    " ORDER BY Id DESC LIMIT 1) AS DeparturePackageNumber");
const QString kAssigned = QStringLiteral(
    "/*TProductPricePacketFX.HasPacketsAssigned*/SELECT COUNT(*) FROM ProductPricePacket"
    " WHERE FK_ProductNumber = :pProduct AND COALESCE(FK_PacketNumber, 0) > 0");
// There is no DISTINCT: a product with two rows for the packet is listed twice, for example
// "7,9,7".
const QString kProducts = QStringLiteral(
    "/*TProductPricePacketFX.GetProductNumberCSV*/SELECT FK_ProductNumber FROM ProductPricePacket"
    " WHERE FK_PacketNumber = :pPacket ORDER BY Id");

// Leaves the query closed, because kOnePart still needs its :pType before it can be opened.
void OpenForDay(TBaseQuery& AQuery, const QString& ASql, int AProductNumber, const QDate& ADate)
{
    const TSqlDialect& dialect = AQuery.State()->Dialect();
    AQuery.SetCommand(ASql);
    AQuery.CommandParams().Set(QStringLiteral("pProduct"), AProductNumber);
    AQuery.CommandParams().Set(QStringLiteral("pDay"), dialect.DateParam(ADate));
    // For 10 May the tests are StartDate < 11 May 00:00 and EndDate >= 10 May 00:00, so a row
    // starting on 10 May at 15:00 counts, and so does one ending on 10 May at 00:00.
    AQuery.CommandParams().Set(QStringLiteral("pNextDay"), dialect.DateParam(ADate.addDays(1)));
}

int IntOrZero(const QVariant& AValue)
{
    return AValue.isNull() ? 0 : AValue.toInt();
}

} // namespace

TProductPricePacketFX::TProductPricePacketFX(TDbState* AState)
    : TBaseProductPricePacketFX(AState, QStringLiteral("TProductPricePacketFX"))
{
}

int TProductPricePacketFX::GetPacketNumberByType(TPacketType APacketType, int AProductNumber, const QDate& ADate,
                                                 TDbState* AState)
{
    TBaseQuery query(AState ? AState : TXState::GetDefaultState());
    OpenForDay(query, kOnePart, AProductNumber, ADate);
    query.CommandParams().Set(QStringLiteral("pType"), int(APacketType));
    query.Open();
    return query.IsEmpty() ? 0 : IntOrZero(query.FieldValue(0));
}

bool TProductPricePacketFX::GetPacketNumberByType(int AProductNumber, const QDate& ADate, int& APackageNumberArrival,
                                                  int& APackageNumberStay, int& APackageNumberDeparture)
{
    TBaseQuery query(TXState::GetDefaultState());
    OpenForDay(query, kThreeParts, AProductNumber, ADate);
    query.Open();
    // The three results are written on either outcome, so the caller need not preset them.
    APackageNumberArrival = query.IsEmpty() ? 0 : IntOrZero(query.FieldValue(0));
    APackageNumberStay = query.IsEmpty() ? 0 : IntOrZero(query.FieldValue(1));
    APackageNumberDeparture = query.IsEmpty() ? 0 : IntOrZero(query.FieldValue(2));
    return true;
}

bool TProductPricePacketFX::HasPacketsAssigned(int AProductNumber)
{
    TBaseQuery query(TXState::GetDefaultState());
    query.SetCommand(kAssigned);
    query.CommandParams().Set(QStringLiteral("pProduct"), AProductNumber);
    query.Open();
    // COUNT(*) without GROUP BY returns a row even for an unknown product, so no test for an empty
    // result is needed.
    return IntOrZero(query.FieldValue(0)) > 0;
}

QString TProductPricePacketFX::GetProductNumberCSV(int APackageNumber)
{
    TBaseQuery query(TXState::GetDefaultState());
    query.SetCommand(kProducts);
    query.CommandParams().Set(QStringLiteral("pPacket"), APackageNumber);
    QStringList products;
    // Without rows the list stays empty and the result is an empty string.
    for (query.Open(); !query.Eof(); query.Next())
        products << QString::number(query.FieldValue(0).toInt());
    return products.join(QLatin1Char(','));
}

} // namespace vendrix
