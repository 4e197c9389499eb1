#pragma once
// A database of the engine under test made by the real schema code, the state pool
// pointed at it, and a chain of two hotels: the first one the database was created
// with ("Hotel", customer 1, hotel number 1) and "Harbour Hotel" (customer 1002,
// hotel number 2). Header only: the test program links the schema.

#include "data/Nexus.h"
#include "data/StatePool.h"
#include "schema/DatabaseSchema.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

class TChainDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestartNexusForTests();
        GetStateCollection()->Init(ptNormal, db.ConnectionString());
        TDatabaseSchema::Update([](const QString&) {});
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel, "
                "MarkAsDeleted) VALUES (1002, 7, 2, 'Harbour Hotel', 0, 0)");
    }
    void TearDown() override { RestartNexusForTests(); }

    // A number read with the test's own connection; -1 without a row.
    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }

    TTestDatabase db;
};

} // namespace vendrix
