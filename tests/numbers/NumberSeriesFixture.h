#pragma once
// A fresh database with the series tables of the catalogue and the settings
// store's tables, and the state pool pointed at it.

#include "data/PoolFixture.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/IdentityInvoiceDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"

#include <QHash>
#include <memory>

namespace vendrix {

class TNumberSeriesTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(OrvantaDef().IdentityFields());
        db.CreateTable(OrvantaDef().IdentityInvoice());
        CreateSettingsTables(db);
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    // Stores the general value of a setting through the settings store.
    void SetSetting(TSetting ASetting, const QString& AValue, int ACustomerNumber = 0)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, ACustomerNumber));
    }

    // The counter of a series row, -1 when the row is missing.
    int Counter(const QString& ATable, const QString& ASeries, int AHotel = -1, int ADepartment = -1)
    {
        return Scalar(QStringLiteral("SELECT IdentityField FROM %1 WHERE DBTableName = '%2' "
                                     "AND HotelCustomerNumber = %3 AND FkDepartment = %4")
                          .arg(ATable, ASeries)
                          .arg(AHotel)
                          .arg(ADepartment));
    }
    void AddRow(const QString& ATable, const QString& ASeries, int AHotel, int ADepartment, int ACounter)
    {
        if (ATable == QLatin1String("IdentityFields"))
            db.Exec(QStringLiteral("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, "
                                   "HotelCustomerNumber, IdentityField) VALUES ('2024-01-01 00:00:00.000', "
                                   "'%1', %2, %3, %4)")
                        .arg(ASeries)
                        .arg(ADepartment)
                        .arg(AHotel)
                        .arg(ACounter));
        else
            db.Exec(QStringLiteral("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, "
                                   "IdentityField) VALUES ('%1', %2, %3, %4)")
                        .arg(ASeries)
                        .arg(ADepartment)
                        .arg(AHotel)
                        .arg(ACounter));
    }
};

} // namespace vendrix
