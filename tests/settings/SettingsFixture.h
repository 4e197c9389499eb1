#pragma once
// A fresh database with the settings tables, the chain's hotel customers and a
// business date, the state pool pointed at it, the settings store emptied and a
// signed-in user. Values are stored and checked with the test's own connection,
// behind the store's back, so that a test sees what the store answers from memory.

#include "data/PoolFixture.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/HotelSetupLogDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/HotelSetup_DefaultValuesDef.h"
#include "schema/defs/LogOrvantaDef.h"
#include "schema/defs/SystemDef.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

namespace vendrix {

// The settings store's tables, the business-date table and the store's database
// function in a test database: what any area's fixture needs before it reads a
// setting through the store.
inline void CreateSettingsTables(TTestDatabase& ADb)
{
    const TOrvantaDef& c = OrvantaDef();
    const std::initializer_list<const TTableDef*> tables = {
        &c.HotelSetup(),    &c.HotelSetupValue(),          &c.HotelSetupValueXTab(),
        &c.HotelSetupLog(), &c.HotelSetup_DefaultValues(), &c.LogOrvanta(),
        &c.System()};
    for (const TTableDef* def : tables)
        ADb.CreateTable(*def);
    if (TTestDatabase::UsePostgres())
        ADb.Exec(GetHotelSetupKeyValueFunction().PostgreSQLCreate);
    else
        TSqlFunctionRegistry::InstallOnSQLite(ADb.Db());
}

class TSettingsTest : public TPoolTest {
protected:
    static constexpr int kUser = 7;

    void SetUp() override
    {
        TPoolTest::SetUp();
        CreateSettingsTables(db);
        db.CreateTable(OrvantaDef().Customer());
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240105')");
        for (int hotel : {1, 2, 3})
            AddHotel(hotel * 10, hotel, QStringLiteral("Hotel %1").arg(hotel));
        THotelSetupTX::CacheClear(true);
        THotelSetupMX::SetUserSource([] { return TSettingsUser{true, kUser, {}}; });
    }

    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // A hotel list of the given hotel customer numbers in place of the customer
    // register's until the test ends.
    void UseHotelList(const QList<int>& AHotels)
    {
        class TFixed final : public IHotelListProvider {
        public:
            explicit TFixed(const QList<int>& AHotels) : FHotels(AHotels) {}
            QList<THotelRow> Hotels() override
            {
                QList<THotelRow> rows;
                for (int hotel : FHotels) {
                    THotelRow row;
                    row.CustomerNumber = row.HotelNumber = hotel;
                    rows << row;
                }
                return rows;
            }
            QList<THotelRow> LoginHotels() override { return Hotels(); }
            void Reset() override {}
            QString CountryCode(int) override { return {}; }
            QString CurrencyCode(int) override { return {}; }

        private:
            QList<int> FHotels;
        };
        THotelList::SetProvider(std::make_shared<TFixed>(AHotels));
    }

    void AddHotel(int ACustomerNumber, int AHotelNumber, const QString& AName)
    {
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
                " VALUES (:c, :h, :n, 7)",
                P({{"c", ACustomerNumber}, {"h", AHotelNumber}, {"n", AName}}));
    }

    // Stores a global value directly; returns the row's number.
    int StoreGlobal(const QString& ASearchKey, const QVariant& AValue)
    {
        db.Exec("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES (:k, :v)", P({{"k", ASearchKey}, {"v", AValue}}));
        return Scalar(QStringLiteral("SELECT MAX(HotelSetUpNumber) FROM HotelSetup"));
    }
    int StoreGlobal(TSetting ASetting, const QVariant& AValue)
    {
        return StoreGlobal(TSettingsTable::Record(ASetting).SearchKey, AValue);
    }

    // Stores a hotel's own value directly (the global row must exist).
    void StoreHotel(int AHotelSetupNumber, int ACustomerNumber, const QString& AValue)
    {
        db.Exec("INSERT INTO HotelSetupValue (KeyValue) VALUES (:v)", P({{"v", AValue}}));
        const int valueNumber = Scalar("SELECT MAX(PK_ValueNumber) FROM HotelSetupValue");
        db.Exec(
            "INSERT INTO HotelSetupValueXTab (HotelSetupNumber, CustomerNumber, FK_ValueNumber) VALUES (:s, :c, :v)",
            P({{"s", AHotelSetupNumber}, {"c", ACustomerNumber}, {"v", valueNumber}}));
    }

    void ChangeGlobal(const QString& ASearchKey, const QString& AValue)
    {
        db.Exec("UPDATE HotelSetup SET KeyValue = :v WHERE SearchKey = :k", P({{"k", ASearchKey}, {"v", AValue}}));
    }

    QStringList Texts(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
};

} // namespace vendrix
