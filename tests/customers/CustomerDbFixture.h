#pragma once
// A database made by the schema code (customer 1 is the local hotel, hotel
// number 1) with the process's state pool on it and a fresh settings cache.

#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

class TCustomerDbTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
};

} // namespace vendrix
