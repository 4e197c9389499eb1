#pragma once
// The rate products' tables in a fresh database beside the settings, the chain's
// hotels 1 to 3 (customers 10, 20, 30) and a business date of 5 January 2024.
// Rows are written and read with the test's own connection, behind the queries'
// back.

#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ProductColorXTABDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ProductHotelXTABDef.h"
#include "schema/defs/ProductPOSXtabDef.h"
#include "schema/defs/ProductPriceDef.h"
#include "schema/defs/ProductSubTypesDef.h"
#include "schema/defs/ProductTypesDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ProductsProductsXTabDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/SegmentPointOfSaleXTabDef.h"
#include "settings/SettingsFixture.h"

#include <QSqlQuery>

namespace vendrix {

class TProductStoreTest : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Products(), &c.ProductExtended(), &c.ProductTypes(), &c.ProductSubTypes(), &c.ProductHotelXTAB(),
                 &c.ProductPOSXtab(), &c.ProductColorXTAB(), &c.ProductsProductsXTab(), &c.ProductPrice(),
                 &c.PointOfSales(), &c.SegmentPointOfSaleXTab(), &c.Reservations()})
            db.CreateTable(*def);
    }

    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // A product; its first and last day as texts yyyymmdd. Flags are stored as
    // the numbers 0 and 1.
    struct TProduct {
        int Number;
        QString Name;
        bool DayProduct = false;
        QString First = QStringLiteral("20240101");
        QString Last = QStringLiteral("20241231");
        bool Deleted = false;
    };

    void AddProduct(const TProduct& AProduct)
    {
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted,"
                " PriceOverWrite, ProductDate, ProductEndDate) VALUES (:n, :name, :d, :f, :m, :f, :first, :last)",
                P({{"n", AProduct.Number},
                   {"name", AProduct.Name},
                   {"d", AProduct.DayProduct ? 1 : 0},
                   {"f", 0},
                   {"m", AProduct.Deleted ? 1 : 0},
                   {"first", AProduct.First},
                   {"last", AProduct.Last}}));
    }

    QList<int> Ints(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        QList<int> out;
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }
};

} // namespace vendrix
