#pragma once
// A database made by the schema code without departments or user links, and a
// second hotel ("Harbour", customer 20, hotel number 2) beside the first one.

#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

class TDepartmentsTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        db.Exec("DELETE FROM PersonelDepartmentsXtab");
        db.Exec("DELETE FROM Departments");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) VALUES (20, 7, 2, 'Harbour')");
    }
};

} // namespace vendrix
