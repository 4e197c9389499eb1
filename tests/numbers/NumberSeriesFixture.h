#pragma once
// A fresh database with the series tables of the catalogue, and the state pool
// pointed at it.

#include "data/PoolFixture.h"
#include "data/SettingsReader.h"
using namespace TDataSettings;
#include "schema/OrvantaDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/IdentityInvoiceDef.h"

#include <QHash>
#include <memory>

// Settings given by the test, for the code that reads them.
class TTestSettings : public ISettingsReader {
public:
    QHash<TSetting, QString> Values;
    QString Setting(TSetting ASetting, int) override
    {
        return Values.value(ASetting, TSettingsReader::DefaultText(ASetting));
    }
};

class TNumberSeriesTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(OrvantaDef().IdentityFields());
        db.CreateTable(OrvantaDef().IdentityInvoice());
    }
    void TearDown() override
    {
        TSettingsReader::Install(nullptr);
        TPoolTest::TearDown();
    }
    // Installs settings of the test's own.
    TTestSettings& Settings()
    {
        if (!FSettings) {
            FSettings = std::make_shared<TTestSettings>();
            TSettingsReader::Install(FSettings);
        }
        return *FSettings;
    }

    // The counter of a series row, -1 when the row is missing.
    int Counter(const QString& table, const QString& series, int hotel = -1, int department = -1)
    {
        return Scalar(QStringLiteral("SELECT IdentityField FROM %1 WHERE DBTableName = '%2' "
                                     "AND HotelCustomerNumber = %3 AND FkDepartment = %4")
                          .arg(table, series)
                          .arg(hotel)
                          .arg(department));
    }
    void AddRow(const QString& table, const QString& series, int hotel, int department, int counter)
    {
        if (table == QLatin1String("IdentityFields"))
            db.Exec(QStringLiteral("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, "
                                   "HotelCustomerNumber, IdentityField) VALUES ('2024-01-01 00:00:00.000', "
                                   "'%1', %2, %3, %4)")
                        .arg(series)
                        .arg(department)
                        .arg(hotel)
                        .arg(counter));
        else
            db.Exec(QStringLiteral("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, "
                                   "IdentityField) VALUES ('%1', %2, %3, %4)")
                        .arg(series)
                        .arg(department)
                        .arg(hotel)
                        .arg(counter));
    }

private:
    std::shared_ptr<TTestSettings> FSettings;
};
