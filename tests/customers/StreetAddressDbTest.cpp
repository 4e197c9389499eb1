// The street addresses rooms point to: a row needs its street name, street number
// and country, and its id comes from the database, on both engines.

#include "core/OrvantaException.h"
#include "customers/addresses/AddressFX.h"
#include "customers/CustomerDbFixture.h"
#include "data/XState.h"
#include "schema/fx/BaseCountriesFX.h"

#include <functional>

namespace vendrix {

namespace {

// Both tests need a country row first, since the address refers to it by number.
class StreetAddresses : public TCustomerDbTest {
protected:
    // Works in its own unit and commits it, so the country is there for the separate units in
    // which the tests insert addresses.
    int Country()
    {
        TXStateGuard work(QStringLiteral("StreetAddresses.Country"));
        TBaseCountriesFX q(work.State());
        q.Insert();
        q.Properties().SetCountryGroupNumber(1);
        q.Properties().SetCountryCode(QStringLiteral("ZN"));
        q.Properties().SetCountryName(QStringLiteral("Zetland"));
        q.ExecSQL();
        qint64 id = 0;
        EXPECT_TRUE(q.GetIdentity(id));
        work.Commit();
        return int(id);
    }
    // Opens without a search value, so it counts the whole table, on a dataset outside the test's
    // units of work.
    static int Count()
    {
        TAddressFX q;
        q.Open();
        return q.RecordCount();
    }
};

TEST_F(StreetAddresses, ARowWithoutStreetNameStreetNumberOrCountryIsRefused)
{
    const int country = Country();
    // Each case fills two of the three required fields and leaves out the one it names, so a
    // refusal can be put down to that field.
    const struct {
        const char* Missing;
        std::function<void(TAddressAccess&)> Fill;
    } cases[] = {
        {"StreetName",
         [&](TAddressAccess& a) {
             a.SetStreetNumber(QStringLiteral("12B"));
             a.SetFK_CountryNumber(country);
         }},
        {"StreetNumber",
         [&](TAddressAccess& a) {
             a.SetStreetName(QStringLiteral("Harbour Road"));
             a.SetFK_CountryNumber(country);
         }},
        {"FK_CountryNumber",
         [&](TAddressAccess& a) {
             a.SetStreetName(QStringLiteral("Harbour Road"));
             a.SetStreetNumber(QStringLiteral("12B"));
         }},
    };
    for (const auto& c : cases) {
        // A new unit for each case, so a failed insert does not carry over into the next. None is
        // committed.
        TXStateGuard work(QStringLiteral("StreetAddresses.Refused"));
        TAddressFX q(work.State());
        q.Insert();
        c.Fill(q.Properties());
        // The city is filled in throughout, to keep it out of the reasons for a refusal.
        q.Properties().SetCity(QStringLiteral("Port"));
        EXPECT_THROW(q.ExecSQL(), Exception) << "without " << c.Missing;
    }
    EXPECT_EQ(Count(), 0);
}

TEST_F(StreetAddresses, TheIdOfANewRowComesFromTheDatabaseAndFindsTheRowAgain)
{
    const int country = Country();
    qint64 ids[2] = {0, 0};
    {
        TXStateGuard work(QStringLiteral("StreetAddresses.Insert"));
        for (qint64& id : ids) {
            TAddressFX q(work.State());
            q.Insert();
            // The loop variable is a reference into the array, so its address equals the array's
            // start on the first pass only: Harbour Road gets ids[0] and Mill Lane gets ids[1].
            q.Properties().SetStreetName(&id == ids ? QStringLiteral("Harbour Road") : QStringLiteral("Mill Lane"));
            q.Properties().SetStreetNumber(QStringLiteral("12B"));
            q.Properties().SetFK_CountryNumber(country);
            q.Properties().SetFloor(QStringLiteral("3"));
            q.ExecSQL();
            // The id is read right after the insert, from the same dataset and before the commit.
            ASSERT_TRUE(q.GetIdentity(id));
        }
        work.Commit();
    }
    EXPECT_GT(ids[0], 0);
    EXPECT_NE(ids[0], ids[1]);

    TAddressFX q;
    // Set before Open, the id serves as the search value. The second row is chosen, so a query
    // that ignored it would likely show the wrong street.
    q.Properties().SetId(int(ids[1]));
    q.Open();
    EXPECT_EQ(q.Properties().StreetName(), QStringLiteral("Mill Lane"));
    EXPECT_EQ(q.Properties().FK_CountryNumber(), country);
    EXPECT_EQ(q.Properties().Floor(), QStringLiteral("3"));
    q.Next();
    EXPECT_TRUE(q.Eof()) << "one row per id";
}

} // namespace

} // namespace vendrix
