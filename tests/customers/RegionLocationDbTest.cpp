// Regions and the locations of the chain's hotels on a database made by the
// schema code: the one region list, a location of another hotel, and storing a
// hotel's locations inside the caller's unit of work.

#include "CustomerDbFixture.h"
#include "customers/geography/LocationCustomerXTabFX.h"
#include "customers/geography/RegionFX.h"

namespace vendrix {

namespace {

// Gives the tests the plain list of location numbers stored for a hotel. It is read with a query
// of the fixture's own, so the results of TLocationCustomerXTabFX are not checked by the class
// under test.
class RegionLocationDb : public TCustomerDbTest {
protected:
    QList<int> LocationsOf(int AHotel)
    {
        QList<int> locations;
        // Sorted and without DISTINCT: a location stored twice for one hotel would appear twice
        // and fail the comparison.
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT FKLocationID FROM LocationCustomerXTab WHERE FKCustomerNumber = %1 ORDER BY 1")
                .arg(AHotel));
        while (q.next())
            locations << q.value(0).toInt();
        return locations;
    }
};

} // namespace

TEST_F(RegionLocationDb, TheRegionListIsOneObjectByCountryThenNameAndOpensAgainWhenClosed)
{
    // The rows go in against the expected order. Country 1 puts North first, and within country 2
    // the name puts Funen before Zealand, although Zealand was inserted earliest.
    db.Exec(
        "INSERT INTO Regions (Country, CountryName, RegionName, RegionAbbreviation) VALUES (2, 'B', 'Zealand', 'Z')");
    db.Exec("INSERT INTO Regions (Country, CountryName, RegionName, RegionAbbreviation) VALUES (1, 'A', 'North', 'N')");
    db.Exec("INSERT INTO Regions (Country, CountryName, RegionName, RegionAbbreviation) VALUES (2, 'B', 'Funen', 'F')");
    TRegionFX& first = TRegionFX::Shared();
    TRegionFX& second = TRegionFX::Shared();
    EXPECT_EQ(&first, &second);
    QStringList names;
    for (first.First(); !first.Eof(); first.Next())
        names << first.GetAsString(QStringLiteral("RegionName"));
    EXPECT_EQ(names, (QStringList{"North", "Funen", "Zealand"}));
    // Closing the list through one reference closes it for every holder. The next call of Shared
    // must hand out the same object, open again.
    first.Close();
    EXPECT_TRUE(TRegionFX::Shared().Active());
    EXPECT_EQ(&TRegionFX::Shared(), &first);
}

TEST_F(RegionLocationDb, AHotelsLocationsAreReplacedInTheCallersUnitOfWork)
{
    db.Exec("INSERT INTO LocationCustomerXTab (FKCustomerNumber, FKLocationID) VALUES (1, 7)");
    db.Exec("INSERT INTO LocationCustomerXTab (FKCustomerNumber, FKLocationID) VALUES (1, 8)");
    db.Exec("INSERT INTO LocationCustomerXTab (FKCustomerNumber, FKLocationID) VALUES (2, 9)");

    // Location 9 exists only for hotel 2 and location 5 for no hotel, so both halves of the pair
    // have to match.
    struct Case {
        int Location;
        int Hotel;
        bool In;
    } before[] = {{7, 1, true}, {9, 1, false}, {9, 2, true}, {7, 2, false}, {5, 1, false}};
    for (const Case& c : before)
        EXPECT_EQ(TLocationCustomerXTabFX::IsLocationInHotel(c.Location, c.Hotel), c.In)
            << c.Location << " in " << c.Hotel;

    {
        // The block ends the unit of work before the table is read again.
        TXStateGuard work(QStringLiteral("RegionLocationDb.Save"));
        // Hotel 1 holds 7 and 8 here. The new list drops 7, keeps 8 and names 5 twice, which must
        // give one row.
        TLocationCustomerXTabFX::SaveHotelLocations(work.State(), 1, {8, 5, 5});
        work.Rollback();
    }
    EXPECT_EQ(LocationsOf(1), (QList<int>{7, 8})) << "nothing is kept without the caller's commit";
    {
        TXStateGuard work(QStringLiteral("RegionLocationDb.Save"));
        TLocationCustomerXTabFX::SaveHotelLocations(work.State(), 1, {8, 5, 5});
        work.Commit();
    }
    EXPECT_EQ(LocationsOf(1), (QList<int>{5, 8}));
    EXPECT_EQ(LocationsOf(2), (QList<int>{9})) << "another hotel's locations stay";
    {
        TXStateGuard work(QStringLiteral("RegionLocationDb.Save"));
        // An empty list is a valid value and removes the hotel's last locations.
        TLocationCustomerXTabFX::SaveHotelLocations(work.State(), 1, {});
        work.Commit();
    }
    EXPECT_TRUE(LocationsOf(1).isEmpty());
}

} // namespace vendrix
