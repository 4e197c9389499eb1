// A hotel's own names for business terms: a renamed term gets a capital first
// letter in every form, a setting still holding the built-in name keeps the
// built-in forms, simple captions come back as written.

#include "controls/HeaderCL.h"
#include "forms/bases/FormsDbFixture.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {
class Header : public TFormsDbTest {
protected:
    void Set(TSetting ASetting, const char* AValue)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, QString::fromUtf8(AValue), 0));
    }
};
} // namespace

TEST_F(Header, RenamedTermsAreCapitalisedAndBuiltInNamesKeepTheirForms)
{
    EXPECT_EQ(THeader::GetSegmentHeader(true), QStringLiteral("Segment"));
    EXPECT_EQ(THeader::GetSegmentHeader(false), QStringLiteral("Segments"));
    EXPECT_EQ(THeader::GetPOSHeader(true, true), QStringLiteral("P.O.S."));
    EXPECT_EQ(THeader::GetPOSHeader(false, false), QStringLiteral("Points of Sale"));
    EXPECT_EQ(THeader::GetPurposeHeader(true, false), QStringLiteral("Purposes"));
    EXPECT_EQ(THeader::GetCVRSEHeader(false), QStringLiteral("SE no.s"));

    Set(hsHeaderSegments, "Segment");
    EXPECT_EQ(THeader::GetSegmentHeader(false), QStringLiteral("Segments")) << "the built-in name is no rename";
    Set(hsHeaderSegments, "market");
    EXPECT_EQ(THeader::GetSegmentHeader(true), QStringLiteral("Market"));
    EXPECT_EQ(THeader::GetSegmentHeader(false), QStringLiteral("Market"));
    Set(hsHeaderEAN, "ønske");
    EXPECT_EQ(THeader::GetEANHeader(true), QStringLiteral("ønske")) << "only a to z are capitalised";

    Set(hsHeaderCompany, "firm");
    EXPECT_EQ(THeader::GetHeaderCompany(), QStringLiteral("firm")) << "simple captions as written";
    EXPECT_EQ(THeader::GetHeaderAgent(), QStringLiteral("Agent"));
    // The cost-centre and order-id settings are stored as switches: "0" is no caption.
    EXPECT_EQ(THeader::GetCostCenterHeader(), QStringLiteral("Cost center"));
    EXPECT_EQ(THeader::GetOrderIdHeader(), QStringLiteral("Order Id."));
    Set(hsHeaderCostCenter, "department code");
    EXPECT_EQ(THeader::GetCostCenterHeader(), QStringLiteral("department code"));
}

} // namespace vendrix
