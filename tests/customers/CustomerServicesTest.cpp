// The install points of the services the customer register asks of higher areas.

#include "FakeCustomerServices.h"
#include "core/OrvantaException.h"

#include <gtest/gtest.h>

namespace vendrix {

// Checks what the customer register gets from its service points in two states: with nothing
// installed, where Get() still returns an object giving neutral answers, and with a fake installed
// through TServiceInstall. The installs nest, so leaving a scope brings back the fake that was
// active before it. The last test covers the parsing of a comma list into a set of mail address
// kinds.
TEST(CustomerServices, WithNothingInstalledTheAnswersAreNothingThere)
{
    // The answers below count only while no folio store is installed, so an install left behind by
    // another test stops this one here.
    ASSERT_FALSE(TFolioStoreService::Installed());
    EXPECT_EQ(TFolioStoreService::Get()->FolioCount(nullptr, 5, 1, 7, false), 0);
    TSplitBillGuestType type = sbgAgent;
    EXPECT_FALSE(TFolioStoreService::Get()->GetGuestType(type, 1, 1));
    EXPECT_EQ(type, sbgAgent);
    EXPECT_TRUE(TFolioStoreService::Get()->AllPrintedForReservationAddress(7)) << "no folios, nothing to bill";
    EXPECT_FALSE(TReservationHeadService::Get()->Head(5).has_value());
    // Starts at 0 so that the -1 below proves the call wrote it.
    int requestor = 0;
    EXPECT_TRUE(TChannelAccountService::Get()->GetPropertyId(1, requestor).isEmpty());
    EXPECT_EQ(requestor, -1);
    EXPECT_EQ(TChannelAccountService::Get()->OTAToOrvanta(QStringLiteral("BAR"), oakRate, -1, 2), -1);
    EXPECT_TRUE(TOwnerSettlementService::Get()->SelectOwnerSettlement(false, {}, {}).empty());
    EXPECT_TRUE(TMailAddressService::Get()->GetMailAddress(3, maInvoiceMail).isEmpty());
    // A mail address that nothing could keep is refused, not dropped.
    EXPECT_THROW(TMailAddressService::Get()->Save(nullptr, 3, QStringLiteral("a@b.dk"), maDefaultMail),
                 EOrvantaException);
}

TEST(CustomerServices, AnInstallLastsForItsScopeAndPutsBackThePrevious)
{
    auto outer = std::make_shared<TFakeFolioStore>();
    outer->Folios.append({1, 5, 1, 7, true});
    TServiceInstall<TFolioStoreService, IFolioStoreService> installOuter(outer);
    {
        // This fake holds no folios, so a count of 0 shows that the inner one answers, not the
        // outer.
        auto inner = std::make_shared<TFakeFolioStore>();
        TServiceInstall<TFolioStoreService, IFolioStoreService> installInner(inner);
        EXPECT_EQ(TFolioStoreService::Get()->FolioCount(nullptr, 5, -1, 0, false), 0);
    }
    EXPECT_EQ(TFolioStoreService::Get()->FolioCount(nullptr, 5, -1, 0, false), 1);
}

TEST(CustomerServices, MailKindsOfACommaListIgnoreWhatNamesNoKind)
{
    EXPECT_EQ(CSV2MailAddressType(QStringLiteral("2,3")), (TMailAddressTypeSet{maInvoiceMail, maVoucherMail}));
    // 0 gives the default kind, while x is no number and 9 names no kind, so both are dropped.
    EXPECT_EQ(CSV2MailAddressType(QStringLiteral("0, x,9")), (TMailAddressTypeSet{maDefaultMail}));
    EXPECT_TRUE(CSV2MailAddressType(QString()).IsEmpty());
}

} // namespace vendrix
