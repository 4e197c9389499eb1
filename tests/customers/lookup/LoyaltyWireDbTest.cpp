// The loyalty service calls on a database of the engine under test: the base
// address comes from hsBWRwsAddress at each construction and every service file
// is joined to it with exactly one "/" (whatever the address ends in); each call
// reaches the loyalty simulator at its endpoint file; an address that is not
// http(s) is refused before anything is sent.

#include "CustomerDbFixture.h"
#include "core/OrvantaException.h"
#include "customers/lookup/loyalty/BwrWebServices.h"
#include "LoyaltySimulator.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using namespace loyalty;

// Runs the loyalty services with their base address taken from a database setting and a loyalty
// simulator as the server. SetUp registers the loyalty ports once the database fixture is ready. A
// test stores an address with SetAddress and then constructs TBwrWebServices; the setting takes
// effect at construction, so that order matters. Endpoint is called without an instance, so the
// address in use is shared state and not a property of one object. The simulator's list of
// requests shows whether a call arrived.
class LoyaltyWireDb : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        RegisterLoyaltyPorts();
    }
    void SetAddress(const QString& AAddress)
    {
        // The setting is written before the cache is cleared, so that the next construction reads
        // the new value. A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsBWRwsAddress, AAddress, 0));
        THotelSetupTX::CacheClear(true);
    }
    TGoldenCase Golden{QStringLiteral("customers"), QStringLiteral("loyalty")};
    // Declared after Golden because its constructor takes Golden's folder, and members are
    // initialised in the order of declaration.
    TLoyaltySimulator Simulator{Golden.Folder()};
};

} // namespace

TEST_F(LoyaltyWireDb, EveryServiceFileIsJoinedToTheBaseAddressWithOneSlash)
{
    // The simulator's base address ends in "/"; the same without it and with a
    // backslash instead.
    const QString base = Simulator.BaseAddress();
    // Drops the final "/", so the join has to supply the slash itself.
    const QString bare = base.chopped(1);
    const QString files[] = {files::kMemberLookup,    files::kProfileSet,       files::kCommunicationPref,
                             files::kEarningPref,     files::kSpecialOfferList, files::kSpecialOfferRegistration,
                             files::kCorporateLookup, files::kCheckConversion};
    // Four spellings of one address times eight files; the last spelling has leading blanks, which
    // must be gone from the joined endpoint too.
    for (const QString& address : {base, bare, bare + QLatin1Char('\\'), QStringLiteral("  ") + base})
        for (const QString& file : files) {
            SetAddress(address);
            // Constructed anew for each pair, after SetAddress, because Endpoint goes on giving
            // the earlier address until then.
            TBwrWebServices services;
            EXPECT_EQ(TBwrWebServices::Endpoint(file), base + file) << address.toStdString();
        }
    // And the calls arrive at their files.
    SetAddress(bare + QLatin1Char('\\'));
    TBwrWebServices services;
    Simulator.AddMember(
        {{QStringLiteral("MemberShipID"), QStringLiteral("42")}, {QStringLiteral("SurName"), QStringLiteral("Lund")}});
    // Here the sequence number (3) comes before the time-out (6); the port's own
    // MemberLookupFromID takes them the other way round.
    EXPECT_EQ(services.MemberLookupFromID("DK001", "42", 3, 6)->Count(QStringLiteral("Profiles")), 1);
    EXPECT_EQ(Simulator.LastRequest().Params.value(QStringLiteral("timeoutValue")), QStringLiteral("6"));
    EXPECT_EQ(Simulator.LastRequest().Params.value(QStringLiteral("SequenceNmbr")), QStringLiteral("3"));
    EXPECT_NE(services.MemberSSOGet("DK001", "42", 4), nullptr);
    EXPECT_NE(services.ProfileDetailsGet("DK001", "42", "TOKEN-42", 5)->Child(QStringLiteral("Success")), nullptr);
    EXPECT_NE(services.ProfileSet({})->Child(QStringLiteral("Customer")), nullptr);
    EXPECT_NE(services.CorporateLookUp("DK001", 6, "", "x", "", "30"), nullptr);
    EXPECT_NE(services.BWIViewSpecialOffers("DK001", 7, "TOKEN-42", "N", "N", "Y", "N"), nullptr);
    EXPECT_NE(services.BwrProfileCommunicationPrefSet({}), nullptr);
    EXPECT_NE(services.BwrProfileSpecialOfferRegistration("DK001", 8, "TOKEN-42", "1", "Y"), nullptr);
    EXPECT_NE(services.BwrProfileEarningPrefSet("DK001", "TOKEN-42", nullptr, 9), nullptr);
    // The flag travels as text: true becomes "Y" and false "N".
    for (const bool roomType : {true, false}) {
        EXPECT_NE(services.CheckConversionGet("DK001", roomType, 10), nullptr);
        EXPECT_EQ(Simulator.LastRequest().Params.value(QStringLiteral("RoomTypeComboYN")),
                  roomType ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    EXPECT_TRUE(Simulator.Complaints().isEmpty()) << Simulator.Complaints().join(u'\n').toStdString();
    // Nine single calls and two conversion checks make 11; joining the endpoints above sent
    // nothing.
    EXPECT_EQ(Simulator.Requests().size(), 11);
}

TEST_F(LoyaltyWireDb, AChangedAddressIsUsedFromTheNextConstructionOn)
{
    SetAddress(QStringLiteral("http://127.0.0.1:1/old"));
    TBwrWebServices first;
    EXPECT_EQ(TBwrWebServices::Endpoint(files::kProfileSet), QStringLiteral("http://127.0.0.1:1/old/ProfileSet.asmx"));
    SetAddress(Simulator.BaseAddress());
    // The new setting is already stored, but nothing has been constructed since, so the old
    // endpoint must still be given.
    EXPECT_EQ(TBwrWebServices::Endpoint(files::kProfileSet), QStringLiteral("http://127.0.0.1:1/old/ProfileSet.asmx"));
    TBwrWebServices second;
    EXPECT_EQ(TBwrWebServices::Endpoint(files::kProfileSet), Simulator.BaseAddress() + files::kProfileSet);
    // The older object is used on purpose: its call arrives at the simulator because the second
    // construction moved the shared address.
    EXPECT_NE(first.ProfileSet({}), nullptr);
    EXPECT_EQ(Simulator.Requests().size(), 1);
}

TEST_F(LoyaltyWireDb, AnAddressThatIsNotHttpIsRefusedBeforeSending)
{
    for (const QString& address : {QString(), QStringLiteral("file:///tmp/loyalty"),
                                   QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("loyalty.example")}) {
        SetAddress(address);
        // Construction itself must not throw, even with an empty address; the refusal belongs to
        // the call.
        TBwrWebServices services;
        EXPECT_THROW(services.MemberLookupFromID("DK001", "1", 1, 6), EOrvantaException) << address.toStdString();
        EXPECT_THROW(services.CheckConversionGet("DK001", true, 1), EOrvantaException) << address.toStdString();
    }
    EXPECT_TRUE(Simulator.Requests().isEmpty());
}

} // namespace vendrix
