// Countries and zip codes on a database made by the schema code: the phone match,
// the lookups' defaults, the comma-list selection and the city of a zip code.

#include "customers/geography/CountryFX.h"
#include "customers/geography/ZipCodeFX.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

namespace {

// Runs the country and zip code lookups against real tables and compares what they return with
// rows the test has just written. Each test starts with both tables empty, fills them through db
// and AddCountry, then calls the static lookups or opens a selection of its own. The numbers
// AddCountry returns are generated by the database, so they are carried along as keys for later
// statements and expectations instead of being written as constants. Shared lists are read after
// the rows are in place.
class Countries : public TPoolTest {
protected:
    void SetUp() override
    {
        // The base set-up and the schema update come before the deletes, which need an open
        // database and existing tables.
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Zip codes hold a CountryNumber, so they go before the countries they point to. A row
        // left in either table would upset expectations such as the record count of 4 or the -1
        // for an unknown currency.
        db.Exec("DELETE FROM ZipCodes");
        db.Exec("DELETE FROM Countries");
    }
    int AddCountry(const QString& ACode, const QString& APhoneFormat, int ASort = 0, bool ADeleted = false)
    {
        TSqlParams params;
        params.Set(QStringLiteral("c"), ACode);
        params.Set(QStringLiteral("n"), QStringLiteral("Land ") + ACode);
        // The currency code is derived from the country code: "DK" gives "DKK", "EMU" gives
        // "EMUK". A test that needs a real code such as EUR has to overwrite it.
        params.Set(QStringLiteral("cur"), ACode + QStringLiteral("K"));
        params.Set(QStringLiteral("f"), APhoneFormat);
        params.Set(QStringLiteral("s"), ASort);
        params.Set(QStringLiteral("d"), ADeleted ? 1 : 0);
        db.Exec(QStringLiteral("INSERT INTO Countries (CountryCode, CountryName, CountryGroupNumber, CurrencyCode,"
                               " CurrencyName, PhoneFormat, SortNumber, MarkAsDeleted) VALUES (:c, :n, 1, :cur,"
                               " 'Krone', :f, :s, :d)"),
                params);
        // The row just inserted has the highest generated number, so the maximum is its key.
        return Scalar(QStringLiteral("SELECT MAX(CountryNumber) FROM Countries"));
    }
};

TEST_F(Countries, APhoneNumberFindsTheFirstActiveCountryWhoseFormatMatchesItsFirstFiveCharacters)
{
    // Its format equals DK's and its sort number 0 comes before DK's 1, so it would be the first
    // match if hidden rows were read.
    AddCountry(QStringLiteral("OLD"), QStringLiteral("\\+\\4\\5 0"), 0, true); // hidden: never matched
    // A backslash makes the next character stand for itself. "00 45 12 34 56 78" is reduced to
    // "+4512345678" and cut to "+4512": +, 4 and 5 match literally, the blank takes 1 and the 0
    // takes 2.
    const int dk = AddCountry(QStringLiteral("DK"), QStringLiteral("\\+\\4\\5 0"), 1);
    const int se = AddCountry(QStringLiteral("S"), QStringLiteral("\\+\\4\\6"), 2);
    AddCountry(QStringLiteral("XX"), QString(), 3); // no format never matches

    struct Case {
        const char* phone;
        bool found;
        int country;
    } cases[] = {
        {"00 45 12 34 56 78", true, dk}, // blanks dropped, 00 becomes +
        {"+45-1 2x", true, dk},          // only + and digits count: the blank takes 1, the 0 takes 2
        {"+451+", false, -1},            // the 0 needs a digit
        {"+451", false, -1},             // shorter than the format needs
        {"+46", true, se},               // the format ends exactly at the number's end
        {"+4612345", false, -1},         // a format shorter than five must end with the number
        {"", false, -1},
    };
    for (const Case& c : cases) {
        const TCountryData data = TCountryFX::PhoneToCountry(QString::fromLatin1(c.phone));
        EXPECT_EQ(data.Found, c.found) << c.phone;
        EXPECT_EQ(data.CountryNumber, c.country) << c.phone;
        // The number comes back as it was given, with its blanks and leading 00, also when no
        // country is found.
        EXPECT_EQ(data.PhoneNumber, QString::fromLatin1(c.phone));
    }
    EXPECT_EQ(TCountryFX::PhoneToCountry(QStringLiteral("0045 1234")).CountryCode, QStringLiteral("DK"));
    EXPECT_EQ(TCountryFX::PhoneToCountry(QStringLiteral("0045 1234")).CurrencyCode, QStringLiteral("DKK"));
}

TEST_F(Countries, LookupsGiveTheirDefaultsWithoutRows)
{
    // The defaults differ per lookup, so a caller cannot use one test for "not found": a rate of
    // 100 here, a zero EUR rate, -1 for a country sought by currency but 0 for one sought by code.
    EXPECT_EQ(TCountryFX::GetCurrencyLatest(99), TCurrency::FromInt(100));
    EXPECT_EQ(TCountryFX::GetCurrencyFromCurrencyCode(QStringLiteral("XYZ")), TCurrency::FromInt(100));
    EXPECT_EQ(TCountryFX::GetEURORate(), TCurrency());
    EXPECT_EQ(TCountryFX::GetCountryIDFromCurrencyCode(QStringLiteral("EUR")), -1);
    EXPECT_EQ(TCountryFX::GetLanguage(99), QString());
    EXPECT_EQ(TCountryFX::CountryCode(99), QString());
    EXPECT_EQ(TCountryFX::CountryNumber(QStringLiteral("DK")), 0);
    // A country that does not exist counts as one that cannot be deleted.
    EXPECT_FALSE(TCountryFX::CanBeDeleted(99));
}

TEST_F(Countries, LookupsReadTheCountryRow)
{
    const int dk = AddCountry(QStringLiteral("DK"), QString());
    const int emu = AddCountry(QStringLiteral("EMU"), QString());
    db.Exec(QStringLiteral("UPDATE Countries SET CurrencyProduct = 745.5, ISO_3166_A2 = 'DK', ISO_3166_A3 = 'DNK',"
                           " LanguageCode = 'da' WHERE CountryNumber = %1").arg(dk));
    // EMU was added with the currency code EMUK. The code must become EUR before the EUR rate or
    // the search by "eur" can find this row.
    db.Exec(QStringLiteral("UPDATE Countries SET CurrencyProduct = 746, CurrencyCode = 'EUR' WHERE CountryNumber = %1")
                .arg(emu));
    // One unit is a ten-thousandth, so 745.5 is 7455000 units.
    EXPECT_EQ(TCountryFX::GetCurrencyLatest(dk), TCurrency::FromUnits(7455000));
    EXPECT_EQ(TCountryFX::GetEURORate(), TCurrency::FromInt(746));
    EXPECT_EQ(TCountryFX::GetCountryIDFromCurrencyCode(QStringLiteral("eur")), emu);
    EXPECT_EQ(TCountryFX::GetLanguage(dk), QStringLiteral("da"));
    // No language is written for EMU and the answer is still "en", whereas the missing country 99
    // gives an empty text.
    EXPECT_EQ(TCountryFX::GetLanguage(QStringLiteral("EMU")), QStringLiteral("en"));
    EXPECT_EQ(TCountryFX::CountryCode(dk), QStringLiteral("DK"));
    EXPECT_EQ(TCountryFX::CountryNumberFromISO3(QStringLiteral("dnk")), dk);
    EXPECT_EQ(TCountryFX::CountryCodeFromISO3(QStringLiteral("DNK")), QStringLiteral("DK"));
    EXPECT_TRUE(TCountryFX::IsISO2(QStringLiteral("DK")));
    EXPECT_TRUE(TCountryFX::CanBeDeleted(dk));
    // One zip code that refers to the country is enough to turn CanBeDeleted from true to false.
    db.Exec(QStringLiteral("INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('1000', 'A', %1)").arg(dk));
    EXPECT_FALSE(TCountryFX::CanBeDeleted(dk));
}

TEST_F(Countries, SelectWithCSVListsOnlyActiveCountriesOfTheListAndNoneForAnEmptyList)
{
    const int a = AddCountry(QStringLiteral("A"), QString());
    const int b = AddCountry(QStringLiteral("B"), QString(), 0, true);
    AddCountry(QStringLiteral("C"), QString());
    // Opens a fresh query for each list, so no condition of an earlier call remains, and returns
    // the keys of the rows found.
    auto keys = [](const QString& csv) {
        TCountryFX q;
        q.SelectWithCSV(csv);
        q.Open();
        return q.GetCSVKeys();
    };
    // An empty list selects nothing; it does not mean "no restriction".
    EXPECT_EQ(keys(QString()), QString());
    EXPECT_EQ(keys(QStringLiteral("%1,%2").arg(a).arg(b)), QString::number(a));
    // This text would close the bracket of a number list and make the condition true for all rows.
    // The call has to throw, not return keys.
    EXPECT_ANY_THROW(keys(QStringLiteral("1) OR (1=1")));
}

TEST_F(Countries, TheCityOfAZipCodeIgnoresBlanksInStoredCodesAndFlagsDuplicates)
{
    const int dk = AddCountry(QStringLiteral("DK"), QString());
    const int se = AddCountry(QStringLiteral("S"), QString());
    // The stored code contains a blank and is looked up below as "1000".
    db.Exec(QStringLiteral("INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('1 000', 'Byen', %1)").arg(dk));
    db.Exec(QStringLiteral("INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('2000', 'Først', %1)").arg(dk));
    // The second city for 2000 in the same country raises the duplicate flag, while the city
    // returned is still the one inserted first.
    db.Exec(QStringLiteral("INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('2000', 'Anden', %1)").arg(dk));
    db.Exec(QStringLiteral("INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('3000', 'Other', %1)").arg(se));
    struct Case {
        const char* zip;
        const char* city;
        bool duplicates;
    } cases[] = {
        {"1000", "Byen", false},
        {"2000", "Først", true},
        {"3000", "No city found", false}, // another country's code
        {"9999", "No city found", false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if GetCity leaves the
        // flag untouched, also where false is expected.
        bool duplicates = !c.duplicates;
        EXPECT_EQ(TZipCodeFX::GetCity(QString::fromLatin1(c.zip), dk, duplicates), QString::fromUtf8(c.city)) << c.zip;
        EXPECT_EQ(duplicates, c.duplicates) << c.zip;
    }
    // The shared list is not limited to one country: three codes of dk and one of se.
    EXPECT_EQ(TZipCodeFX::Shared().RecordCount(), 4);
}

TEST_F(Countries, SharedListsAreOrderedAndTheActiveOneLeavesHiddenCountriesOut)
{
    // Sort order, code order and insertion order all differ here, so a list sorted by the wrong
    // column shows up. C is hidden but has the lowest sort number.
    AddCountry(QStringLiteral("B"), QString(), 2);
    AddCountry(QStringLiteral("A"), QString(), 3);
    AddCountry(QStringLiteral("C"), QString(), 1, true);
    // Takes the list by reference because the lists are shared objects, and goes to the first row
    // before reading since an earlier walk may have left it at the end.
    auto codes = [](TCountryFX& list) {
        QStringList out;
        for (list.First(); !list.Eof(); list.Next())
            out << list.GetAsString(QStringLiteral("CountryCode"));
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(codes(TCountryFX::Shared()), QStringLiteral("C,B,A"));
    EXPECT_EQ(codes(TCountryFX::SharedActive()), QStringLiteral("B,A"));
    EXPECT_EQ(codes(TCountryFX::SharedByCode()), QStringLiteral("A,B,C"));
    EXPECT_EQ(&TCountryFX::Shared(), &TCountryFX::Shared());
    TXStateGuard work(QStringLiteral("Countries.Keys"));
    // No Translation row has been inserted in this test, so both key lists are empty.
    EXPECT_EQ(TCountryFX::GetCSVKeysForProducts(work.State()), QString());
    EXPECT_EQ(TCountryFX::GetCSVKeysForWare(work.State(), 1, 3), QString());
}

TEST_F(Countries, EverySelectionRunsOnTheEngine)
{
    const int dk = AddCountry(QStringLiteral("DK"), QString());
    const std::function<void(TCountryFX&)> selections[] = {
        [](TCountryFX& q) { q.SelectUsed(); },
        [](TCountryFX& q) { q.SelectAllCountries(); },
        [](TCountryFX& q) { q.SelectDefaultCountries(); },
        [](TCountryFX& q) { q.SelectPayments(); },
        [](TCountryFX& q) { q.SelectTemplateRel(); },
        [](TCountryFX& q) {
            // These conditions are added to one query, which checks that they can be combined into
            // a single valid statement.
            q.SelectActive();
            q.SelectOnlyWithCurrencyProduct();
            q.SelectOnlyWithCurrencyCode();
            q.SelectWithoutMemberOfEUMoney();
            q.SelectOrderBySortNumber();
        },
    };
    for (const auto& select : selections) {
        TCountryFX q;
        select(q);
        // Only the statement itself is tested: the engine must accept it, whatever rows it gives.
        EXPECT_NO_THROW(q.Open());
    }
    TCountryFX all;
    all.Open();
    EXPECT_TRUE(all.Find(dk));
    // dk is the highest number in the table, so dk + 1 cannot exist.
    EXPECT_FALSE(all.Find(dk + 1));
    db.Exec(QStringLiteral("INSERT INTO Translation (CountryNumber, ObjectNumber, Type) VALUES (%1, 5, 7)").arg(dk));
    TXStateGuard work(QStringLiteral("Countries.Keys"));
    TDbState* s = work.State();
    // The functions share one signature and are run in a loop. The only translation row has Type
    // 7, and none of these lists may pick it up.
    for (auto keys : {TCountryFX::GetCSVKeysForRoomSubTypes, TCountryFX::GetCSVKeysForHalls,
                      TCountryFX::GetCSVKeysForTableSetups, TCountryFX::GetCSVKeysForHallTypes,
                      TCountryFX::GetCSVKeysForProductGroup, TCountryFX::GetCSVKeysForRoomTypes,
                      TCountryFX::GetCSVKeysForColors, TCountryFX::GetCSVKeysForGDPR,
                      TCountryFX::GetCSVKeysForImageSelector, TCountryFX::GetCSVKeysForWareGroups,
                      TCountryFX::GetCSVKeysForReceiptLayoutWaregroup, TCountryFX::GetCSVKeysForFacilityGroup,
                      TCountryFX::GetCSVKeysForFacilityItem})
        EXPECT_EQ(keys(s), QString());
    // The row is for object 5. With 0 as the last argument the object does not restrict the search
    // and dk is found; with 3 the row no longer fits.
    EXPECT_EQ(TCountryFX::GetCSVKeysForWare(s, 7, 0), QString::number(dk));
    EXPECT_EQ(TCountryFX::GetCSVKeysForWare(s, 7, 3), QString());
}

} // namespace

} // namespace vendrix
