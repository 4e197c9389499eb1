// The segment and point of sale a new reservation takes, on both engines: the
// hotel may leave them blank, a product may set its own, else the customer's.

#include "ProductStoreFixture.h"
#include "reservations/manager/ReservationMX.h"
#include "schema/defs/ProductSegmentsXTabDef.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class StoredReservationBasic : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        db.CreateTable(OrvantaDef().ProductSegmentsXTab());
        // Product 1 with segment 3 and point of sale 4; customer 50 with segment 6
        // and point of sale 7.
        AddProduct({.Number = 1, .Name = "Summer"});
        db.Exec("INSERT INTO ProductSegmentsXTab (ProductNumber, SegmentNumber) VALUES (1, 3)");
        db.Exec("INSERT INTO ProductPOSXtab (ProductNumber, PointOfSaleNumber) VALUES (1, 4)");
        db.Exec("INSERT INTO Customer (CustomerNumber, SegmentNumber, PointOfSaleNumber) VALUES (50, 6, 7)");
    }
    void Flags(bool ASegment, bool APOS)
    {
        db.Exec("DELETE FROM ProductExtended");
        db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, SetOneSegment, SetOnePOS) VALUES (1, :s, :p)",
                P({{"s", ASegment ? 1 : 0}, {"p", APOS ? 1 : 0}}));
    }
};

} // namespace

TEST_F(StoredReservationBasic, BlankSettingProductFlagAndCustomerDecide)
{
    const struct {
        const char* What;
        TReservationBasicKind Kind;
        bool Blank;
        bool ProductFlag;
        int Expected;
    } cases[] = {
        {"the product sets its segment, the hotel does not blank it", rbkSegment, false, true, 3},
        {"neither: the customer's segment", rbkSegment, false, false, 6},
        {"blank and the product does not set it", rbkSegment, true, false, -1},
        {"blank but the product sets it", rbkSegment, true, true, 3},
        {"the product sets its point of sale", rbkPOS, false, true, 4},
        {"the customer's point of sale", rbkPOS, false, false, 7},
        {"a blank point of sale", rbkPOS, true, false, -1},
    };
    for (const auto& c : cases) {
        const bool segment = c.Kind == rbkSegment;
        THotelSetupTX::SetSettingBool(hsBlankSegment, segment && c.Blank, 0);
        THotelSetupTX::SetSettingInt(hsBlankPOS, !segment && c.Blank ? 1 : 0, 0);
        Flags(segment && c.ProductFlag, !segment && c.ProductFlag);
        EXPECT_EQ(TReservationMX::GetBasicID(c.Kind, 1, 50), c.Expected) << c.What;
    }
}

} // namespace vendrix
