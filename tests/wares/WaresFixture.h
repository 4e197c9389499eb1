/*
 * Prepares the database for each test and gives the tests short calls for writing rows and reading
 * results back. SetUp lets the base class go first, then creates the tables, adds the database
 * functions on PostgreSQL and finally clears the settings cache; TearDown clears that cache before
 * the base class cleans up. The row writers share the connection and the Params helper and write
 * plain SQL, so marks, types and sort numbers reach the tables just as a test gives them.
 */
#pragma once
// A fresh database with the tables of wares, ware groups, departments and their
// links, the settings store's tables and the wares' database functions, the state
// pool pointed at it. Rows are written with the test's own connection.

#include "data/sets/DataSet.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/ColorDef.h"
#include "schema/defs/ColorRGBDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "schema/defs/ProductWareXtabDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WareDepartmentsXtabDef.h"
#include "schema/defs/WareGroupsDepartmentsXtabDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "settings/SettingsFixture.h"
#include "wares/procedures/WareHotelLists.h"

namespace vendrix {

// The whole numbers of a column, row by row.
inline QList<int> Column(TDataSet& AData, const QString& AName)
{
    // Rewinds first, so the cursor's earlier place does not matter, and leaves it at the end; call
    // First before reading fields afterwards. A null value comes out as 0.
    QList<int> values;
    const int field = AData.FieldIndex(AName);
    for (AData.First(); !AData.Eof(); AData.Next())
        values << AData.FieldValue(field).toInt();
    return values;
}

class TWaresTest : public TPoolTest {
protected:
    void SetUp() override
    {
        // The base class must run first, since everything below uses db.
        TPoolTest::SetUp();
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        const std::initializer_list<const TTableDef*> tables = {&c.Ware(), &c.Waregroups(), &c.WareGroupsDepartmentsXtab(),
                                     &c.WareDepartmentsXtab(), &c.Departments(), &c.PersonelDepartmentsXtab(),
                                     &c.ProductWareXtab(), &c.Transactions(), &c.Color(), &c.ColorRGB()};
        for (const TTableDef* def : tables)
            db.CreateTable(*def);
        // Only PostgreSQL gets the functions created by SQL text; on another engine this step does
        // nothing.
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& f : {IsWareInHotelListFunction(), IsWareGroupInHotelListFunction(),
                                          GetWareGroupDepartmentStringFunction()})
                db.Exec(f.PostgreSQLCreate);
        // The settings cache is static and outlives a single test, so values read by an earlier
        // test must go before this one asks for any.
        THotelSetupTX::CacheClear(true);
    }

    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    void Group(int ANumber, int AKind, int ASortNumber, const QString& AText, const QVariant& AMark = QVariant())
    {
        // A mark that is not given is written as NULL. The colour is derived from the number, so
        // group 9 gets 900 and tests can tell rows apart by it.
        db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text, MarkAsDeleted, Color)"
                               " VALUES (:n, :k, :s, :t, :m, :c)"),
                Params({{"n", ANumber}, {"k", AKind}, {"s", ASortNumber}, {"t", AText}, {"m", AMark},
                        {"c", ANumber * 100}}));
    }

    // A ware; gives its number.
    int Ware(int AGroup, int ASortNumber, const QString& AName, const QVariant& ABarcode = QVariant(),
             const QVariant& AMark = QVariant(), int APayment = 0, int AType = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, BarcodeNumber, MarkAsDeleted,"
                               " Payment, Type, Arrangement) VALUES (:g, :s, :n, :b, :m, :p, :t, 0)"),
                Params({{"g", AGroup}, {"s", ASortNumber}, {"n", AName}, {"b", ABarcode}, {"m", AMark},
                        {"p", APayment}, {"t", AType}}));
        // The new row's number is taken as the highest in the table, which holds as long as
        // numbers rise and nobody else inserts in between.
        return Scalar(QStringLiteral("SELECT MAX(WareNumber) FROM Ware"));
    }

    void Department(int AKey, int AHotel, const QString& AChar)
    {
        // The letter is stored as the department number, and the name is built from it, such as
        // Dep A.
        db.Exec(QStringLiteral("INSERT INTO Departments (PK_Department, HotelNumber, DepartmentNumber, Name)"
                               " VALUES (:k, :h, :c, :n)"),
                Params({{"k", AKey}, {"h", AHotel}, {"c", AChar}, {"n", QStringLiteral("Dep ") + AChar}}));
    }

    void GroupLink(int AGroup, int ADepartment, int AType, const QVariant& ASortNumber = QVariant())
    {
        // Type 1 means sold in the department, type 2 served there. Without a sort number the link
        // stores NULL, and the group's own order applies.
        db.Exec(QStringLiteral("INSERT INTO WareGroupsDepartmentsXtab (WareGroupNumber, FK_Department, Type, SortNumber)"
                               " VALUES (:g, :d, :t, :s)"),
                Params({{"g", AGroup}, {"d", ADepartment}, {"t", AType}, {"s", ASortNumber}}));
    }

    void WareLink(int AWare, int ADepartment, int AType, const QVariant& ASortNumber = QVariant())
    {
        // Works like GroupLink, for a single ware; NULL as sort number falls back to the ware's
        // own.
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type, SortNumber)"
                               " VALUES (:w, :d, :t, :s)"),
                Params({{"w", AWare}, {"d", ADepartment}, {"t", AType}, {"s", ASortNumber}}));
    }

    // Turns name and value pairs into bound parameters; names are written without the colon that
    // the SQL text puts before them.
    static TSqlParams Params(std::initializer_list<std::pair<const char*, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(QLatin1String(name), value);
        return params;
    }
};

} // namespace vendrix
