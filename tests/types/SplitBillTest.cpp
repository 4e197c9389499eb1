// Payer kinds of split bills and their translation to address types.

#include "types/SplitBill.h"

#include <gtest/gtest.h>

namespace vendrix {

// Table-driven checks of three static conversions: number lists to sets of payer kinds, address
// types to those sets, and a payer kind back to an address type with an answer telling whether a
// mapping exists.
TEST(SplitBillGuestTypes, CommaListReadsNumbersAndCountsTextAsNotDefined)
{
    // An empty list gives an empty set, while a part that is no number adds sbgNotDefined; numbers
    // outside the known kinds are dropped, so "9,-1,12" also ends empty.
    const struct {
        const char* Csv;
        TSplitBillGuestTypeSet Expected;
    } cases[] = {
        {"", {}},
        {"1,4", {sbgGuest, sbgCompanyMain}},
        {" 2 , 8", {sbgGuestMain, sbgAgentMain}},
        {"x,3", {sbgNotDefined, sbgCompany}},
        {"9,-1,12", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSplitbillCL::ConvertCSVToSplitBillGuestType(QString::fromLatin1(c.Csv)), c.Expected) << c.Csv;
}

TEST(SplitBillGuestTypes, AddressTypeGivesBothPartsOfItsPayer)
{
    EXPECT_EQ(TSplitbillCL::AddressType2GuestType(atGuest), (TSplitBillGuestTypeSet{sbgGuest, sbgGuestMain}));
    EXPECT_EQ(TSplitbillCL::AddressType2GuestType(atAgent), (TSplitBillGuestTypeSet{sbgAgent, sbgAgentMain}));
    EXPECT_TRUE(TSplitbillCL::AddressType2GuestType(atCustomer).IsEmpty());
    EXPECT_TRUE(TSplitbillCL::AddressType2GuestType(atCompanyCorp).IsEmpty());
}

TEST(SplitBillGuestTypes, PayerKindMapsOnlyForItsOwnPart)
{
    const struct {
        TSplitBillGuestType Guest;
        bool Main;
        TAddressType Expected;
    } cases[] = {
        {sbgCompanyMain, true, atCompany}, {sbgCompanyMain, false, atNone}, {sbgCompany, true, atNone},
        {sbgCompany, false, atCompany},    {sbgAgentMain, true, atAgent},   {sbgGuest, false, atGuest},
        {sbgNotDefined, true, atNone},     {sbgNotDefined, false, atNone},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a refused mapping must be seen to write
        // atNone rather than leave the variable alone.
        TAddressType type = atSalesChannel;
        EXPECT_EQ(TSplitbillCL::GuestType2AddressType(type, c.Guest, c.Main), c.Expected != atNone);
        EXPECT_EQ(type, c.Expected) << c.Guest << " main " << c.Main;
    }
}

} // namespace vendrix
