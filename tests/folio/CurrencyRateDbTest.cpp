// Currencies, their dated rates and the conversions, on a database made by the
// schema code, on both engines: which rate is in force at a moment, the euro
// rate through the euro's country, converting a dataset's amounts, re-pricing,
// the currency list with its countries, and the migration that adds the
// country tables to an older database.

#include "data/sets/BasicClient.h"
#include "folio/store/CurrencyFX.h"
#include "folio/store/CurrencyRateFX.h"
#include "folio/store/ExchangeCalculatorCL.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/SettingsFixture.h"

#include <optional>

namespace vendrix {

namespace {

// Amounts and rates enter these tests as decimal text, so 745.5 or 0.0001 is never a binary
// fraction that could shift one of the rounding cases.
TCurrency Money(const char* AText)
{
    return TCurrency::FromString(QLatin1String(AText)).value();
}

// Makes the tables but no currencies or rates; each test adds its own. AddCurrency comes first,
// because AddCountry and AddRate both need the key it returns. A rate is then looked up by the old
// country number, which leads through Country and the link table to the currency.
class CurrencyRate : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        TXStateGuard work(QStringLiteral("CurrencyRate.SetUp"));
        // Country and CountryCurrencyXTab are the two tables the migration test drops again;
        // Countries is the older table whose numbers Country refers to.
        TDatabaseSchema::CreateTables(work.State(), {QStringLiteral("Currency"), QStringLiteral("CurrencyRate"),
                                                     QStringLiteral("Country"), QStringLiteral("CountryCurrencyXTab"),
                                                     QStringLiteral("Countries")});
        work.Commit();
    }

    int AddCurrency(const char* ACode)
    {
        db.Exec(QStringLiteral("INSERT INTO Currency (CurrencyCode) VALUES (:c)"),
                P({{"c", QString::fromLatin1(ACode)}}));
        // The new key is read back as the largest one, which holds while keys rise and nothing
        // else writes here. Codes may repeat: one test adds XXX for every case and tells the
        // currencies apart by this key.
        return Scalar(QStringLiteral("SELECT MAX(PK_Currency) FROM Currency"));
    }

    // A country of the older table (its number names a currency in reservations)
    // that uses the currency.
    void AddCountry(int AOldCountry, int ACurrency, const char* AName = "Land", const char* ACurrencyName = "Money")
    {
        // Three rows make one usable country. AddCountry(7, 3) writes number 7 to Countries, a
        // Country row whose FK_OldCountry is 7, and a link from that row's own key to currency 3.
        db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryName, CurrencyName, CountryGroupNumber)"
                               " VALUES (:n, :c, :m, 1)"),
                P({{"n", AOldCountry}, {"c", QString::fromLatin1(AName)}, {"m", QString::fromLatin1(ACurrencyName)}}));
        db.Exec(QStringLiteral("INSERT INTO Country (FK_OldCountry) VALUES (:n)"), P({{"n", AOldCountry}}));
        // The link table wants the key of the new Country row, which need not equal AOldCountry.
        const int country = Scalar(QStringLiteral("SELECT MAX(PK_Country) FROM Country"));
        db.Exec(QStringLiteral("INSERT INTO CountryCurrencyXTab (FK_Country, FK_Currency) VALUES (:c, :m)"),
                P({{"c", country}, {"m", ACurrency}}));
    }

    // A rate row written the way the program writes one; no product is an empty
    // one, and so is no bank rate.
    void AddRate(int ACurrency, const QDateTime& AStamp, std::optional<const char*> AProduct,
                 std::optional<const char*> ABank = "1", const char* ASettlement = "1")
    {
        // Each rate is committed on its own, because the look-ups under test are called without
        // this unit of work.
        TXStateGuard work(QStringLiteral("CurrencyRate.AddRate"));
        TCurrencyRateFX rate(work.State());
        rate.Insert();
        rate.Properties().SetFK_Currency(ACurrency);
        // Every row gets a log number of its own, rising in the order of writing. The ExchangeDS
        // test sorts by it, since all its rows carry the same stamp.
        rate.Properties().SetFK_Log(++FLog);
        rate.Properties().SetDateStamp(AStamp);
        if (ABank)
            rate.Properties().SetBank(Money(*ABank));
        rate.Properties().SetSettlement(Money(ASettlement));
        if (AProduct)
            rate.Properties().SetProduct(Money(*AProduct));
        rate.ExecSQL();
        work.Commit();
    }

    void InternalRates(int AHotel, bool AOn)
    {
        // The hotel's value is stored under the number of the global setting, so the global one,
        // with 0 as its value, has to be stored first. Clearing the cache comes last; otherwise a
        // value read earlier could still be answered.
        const int global = StoreGlobal(hsInternalCourseProduction, QStringLiteral("0"));
        StoreHotel(global, AHotel, AOn ? QStringLiteral("1") : QStringLiteral("0"));
        THotelSetupTX::CacheClear(true);
    }

    // Joins the rate and the found flag into one text, so one comparison checks both. The flag
    // starts as true, so "not found" proves that the look-up itself cleared it.
    static QString Rate(int AOldCountry, const QDateTime& AStamp, bool ATwice)
    {
        bool found = true;
        const TCurrency rate = TCurrencyRateFX::GetCurrencyRate(AOldCountry, AStamp, found, ATwice);
        return rate.ToString() + (found ? QStringLiteral(" found") : QStringLiteral(" not found"));
    }

    const QDateTime noon{QDate(2026, 5, 17), QTime(12, 0)};
    // Starts at 0 in every test, as GoogleTest builds a new fixture object for each.
    int FLog = 0;
};

// Parity is 100 and comes with the found flag cleared. Of the rows before the moment the newest
// counts; a product of 0 or less is passed over for an older row, whereas an empty product ends
// the search at parity even with 745 behind it.
TEST_F(CurrencyRate, TheRateInForceIsTheLatestUsableRowDatedBeforeTheMoment)
{
    // One currency per case, each with its own country.
    struct Case {
        const char* Why;
        QList<std::pair<int, std::optional<const char*>>> Rows; // seconds before noon, product
        const char* Expected;
    };
    const std::vector<Case> cases = {
        {"no row", {}, "100.0000 not found"},
        {"the latest row", {{3600, "745.5"}, {60, "746.25"}}, "746.2500 found"},
        {"an empty product is parity, not a rate found", {{3600, "745"}, {60, std::nullopt}}, "100.0000 not found"},
        {"a product of 0 is skipped for an older row", {{3600, "745"}, {60, "0"}}, "745.0000 found"},
        {"a negative product is skipped too", {{3600, "745"}, {60, "-1"}}, "745.0000 found"},
        {"a row stamped at the moment is not in force yet", {{3600, "745"}, {0, "750"}}, "745.0000 found"},
        {"one a second earlier is", {{3600, "745"}, {1, "750"}}, "750.0000 found"},
        {"a later row is not", {{3600, "745"}, {-60, "750"}}, "745.0000 found"},
    };
    // The eight cases take the numbers 101 to 108, each with a new currency, so no case sees the
    // rates of another.
    int oldCountry = 100;
    for (const Case& c : cases) {
        const int currency = AddCurrency("XXX");
        AddCountry(++oldCountry, currency);
        // The seconds are subtracted: 60 is 11:59, 0 is noon itself and -60 is 12:01, after the
        // moment asked for.
        for (const auto& [seconds, product] : c.Rows)
            AddRate(currency, noon.addSecs(-seconds), product);
        EXPECT_EQ(Rate(oldCountry, noon, false), QLatin1String(c.Expected)) << c.Why;
    }
    EXPECT_EQ(Rate(oldCountry + 1, noon, false), QStringLiteral("100.0000 not found")) << "a country without currency";
}

// The only rate is a day old, so nothing was in force in 2001. The current 690 steps in only if
// the caller passes ATwice and the current hotel has internal rates on; with either missing the
// answer is parity, not found.
TEST_F(CurrencyRate, WithoutAnOlderRowTheHotelsInternalRatesTakeTheRateInForceNow)
{
    const int currency = AddCurrency("USD");
    AddCountry(7, currency);
    // The real clock is used because the fallback asks for the rate in force now; a row dated one
    // day back is already valid at that moment.
    const QDateTime now = QDateTime::currentDateTime();
    AddRate(currency, now.addDays(-1), "690");
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0));
    InternalRates(10, true);
    InternalRates(20, false);

    struct Case {
        const char* Why;
        int Hotel;
        bool Twice;
        const char* Expected;
    };
    const Case cases[] = {
        {"internal rates, asked twice", 10, true, "690.0000 found"},
        {"internal rates, asked once", 10, false, "100.0000 not found"},
        {"another hotel without internal rates", 20, true, "100.0000 not found"},
    };
    for (const Case& c : cases) {
        // Rate takes no hotel, so the setting is read for whichever hotel this source names. The
        // number is captured by value and does not depend on the loop variable.
        THotelSetupMX::SetCurrentHotelSource([hotel = c.Hotel] { return hotel; });
        EXPECT_EQ(Rate(7, longAgo, c.Twice), QLatin1String(c.Expected)) << c.Why;
    }
}

// The look-up needs a currency coded EUR, a country linked to it and a rate found for that
// country. The links are added one at a time, and until the last is there the answer is an empty
// amount, not parity.
TEST_F(CurrencyRate, TheEuroRateIsLookedUpThroughACountryThatUsesTheEuro)
{
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    EXPECT_EQ(TCurrencyRateFX::GetEuroRate(), TCurrency()) << "no currency coded EUR";

    const int dollar = AddCurrency("USD");
    const int euro = AddCurrency("EUR");
    // A known code gives the currency's key, an unknown one 0.
    EXPECT_EQ(TCurrencyFX::GetCurrencyNumberFromCode(QStringLiteral("EUR")), euro);
    EXPECT_EQ(TCurrencyFX::GetCurrencyNumberFromCode(QStringLiteral("XYZ")), 0);
    EXPECT_EQ(TCurrencyRateFX::GetEuroRate(), TCurrency()) << "no country uses the euro";

    // The dollar's country has the euro's currency number as its old country
    // number: a look-up keyed by the currency number would find the dollar.
    AddCountry(euro, dollar);
    AddRate(dollar, yesterday, "690");
    // The euro's country gets a number other than the euro's key, so only the link table leads to
    // it.
    AddCountry(euro + 40, euro);
    EXPECT_EQ(TCurrencyRateFX::GetEuroRate(), TCurrency()) << "the euro has no rate";
    AddRate(euro, yesterday, "745.5");
    EXPECT_EQ(TCurrencyRateFX::GetEuroRate().ToString(), QStringLiteral("745.5000"));
    // This row is a minute newer but still in the past, so it hides the 745.5. GetCurrencyRate
    // would give parity as not found here, and GetEuroRate turns that into an empty amount.
    AddRate(euro, yesterday.addSecs(60), std::nullopt);
    EXPECT_EQ(TCurrencyRateFX::GetEuroRate(), TCurrency()) << "an empty product is no rate found";
}

// An amount becomes amount * 100 / rate, rounded to four decimals with halves to even. At 200 that
// is half the amount: 0.0001 gives 0.00005 and so 0.0000, while 0.0003 gives 0.00015 and so
// 0.0002.
TEST_F(CurrencyRate, ExchangeDSConvertsTheNamedAmountsOfEveryRowHalfToEven)
{
    const int currency = AddCurrency("DKK");
    for (const std::optional<const char*> bank :
         std::initializer_list<std::optional<const char*>>{"1000", "0.0001", "0.0003", "-0.0003", "0", std::nullopt})
        AddRate(currency, noon, "1", bank, "7");

    struct Case {
        const char* Why;
        const char* Rate;
        QStringList Bank; // row by row; Settlement is not named and stays
    };
    const Case cases[] = {
        {"745: 1,000 is 134.2282", "745", {"134.2282", "0.0000", "0.0000", "0.0000", "0.0000", "<null>"}},
        {"200: halves go to the even ten-thousandth",
         "200",
         {"500.0000", "0.0000", "0.0002", "-0.0002", "0.0000", "<null>"}},
        {"a rate of 0 changes nothing", "0", {"1000.0000", "0.0001", "0.0003", "-0.0003", "0.0000", "<null>"}},
        {"a negative rate changes nothing", "-745", {"1000.0000", "0.0001", "0.0003", "-0.0003", "0.0000", "<null>"}},
    };
    for (const Case& c : cases) {
        // The conversion changes only the rows held by the client, and nothing here writes them
        // back. A new query for each case therefore starts from the stored amounts again.
        TCurrencyRateFX query;
        query.SetOrderBySQL(QStringLiteral("ORDER BY FK_Log"));
        TBasicClient& client = query.Client();
        client.Open();
        // Starting on the last row makes the check for row 0 below meaningful.
        client.Last();
        // The field name that does not exist must be passed over without an error.
        TCurrencyFX::ExchangeDS(&client, {QStringLiteral("Bank"), QStringLiteral("NoSuchField")}, Money(c.Rate));
        EXPECT_EQ(client.RecNo(), 0) << c.Why << ": back on the first row";
        QStringList bank, settlement;
        for (client.First(); !client.Eof(); client.Next()) {
            const QVariant value = client.FieldByName(QStringLiteral("Bank"));
            bank << (value.isNull() ? QStringLiteral("<null>") : TCurrency::VarToCurrencyDef(value, {}).ToString());
            settlement << TCurrency::VarToCurrencyDef(client.FieldByName(QStringLiteral("Settlement")), {}).ToString();
        }
        EXPECT_EQ(bank, c.Bank) << c.Why;
        EXPECT_EQ(settlement, QStringList(6, QStringLiteral("7.0000"))) << c.Why;
        // Four of the six rows change, as 0 and null have nothing to convert. 0.0001 at 745 counts
        // as changed although it becomes 0.0000.
        EXPECT_EQ(client.ChangeCount(), c.Bank.first() == QLatin1String("1000.0000") ? 0 : 4)
            << c.Why << ": only rows with an amount to convert are changed";
    }
    TCurrencyFX::ExchangeDS(nullptr, {QStringLiteral("Bank")}, Money("745")); // no dataset, nothing happens
}

// The new price is amount * new / old with one rounding at the end, halves to even: 1000 * 800 /
// 745 is 1073.8255. Dividing and rounding first would turn 100 at 3 and 3 into 33.3333 * 3, that
// is 99.9999. An old rate of 0 or less leaves the amount as it is.
TEST(CurrencyRateConversion, RepricingScalesByTheRatioOfTheRatesRoundedOnce)
{
    struct Case {
        const char* Amount;
        const char* Old;
        const char* New;
        const char* Expected;
    };
    const Case cases[] = {
        {"100", "3", "3", "100.0000"},                                      // equal rates give the amount back
        {"100", "745", "745", "100.0000"},   {"100", "3", "6", "200.0000"}, // a doubled rate doubles the amount
        {"1000", "745", "800", "1073.8255"}, {"-1000", "745", "800", "-1073.8255"},
        {"100", "0", "5", "100.0000"},                                       // no old rate: unchanged
        {"100", "-1", "5", "100.0000"},      {"0.0001", "2", "1", "0.0000"}, // 0.00005 to the even ten-thousandth
        {"0.0003", "2", "1", "0.0002"},                                      // 0.00015
        {"-0.0003", "2", "1", "-0.0002"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            TExchangeCalculatorCL::ConvertPriceFromOldToNewCurrencyRate(Money(c.Amount), Money(c.Old), Money(c.New))
                .ToString(),
            QLatin1String(c.Expected))
            << c.Amount << " " << c.Old << " -> " << c.New;
    // The amount itself still parses as money; only the result, a million times larger, is out of
    // range and must throw instead of wrapping round.
    EXPECT_THROW(TExchangeCalculatorCL::ConvertPriceFromOldToNewCurrencyRate(Money("900000000000000"), Money("0.0001"),
                                                                             Money("100")),
                 EOrvantaException)
        << "a result beyond the range of money";
}

// What a guest pays in foreign money: the amount here over the rate of 100 units,
// rounded once to the decimals of the currency, half away from zero.
TEST(CurrencyRateConversion, AnAmountInForeignMoneyIsCountedInTheDecimalsOfItsCurrency)
{
    // Unlike the conversions above, a half goes away from zero here: 0.03 * 100 / 600 is 0.005 and
    // becomes 0.01, where halves to even would give 0.00. The text still shows four decimals,
    // whatever the currency has.
    const struct {
        const char* Amount;
        const char* Rate;
        const char* Code;
        const char* Expected;
    } cases[] = {
        {"74.50", "745.50", "EUR", "9.9900"},   // 9.99329...
        {"262.25", "745.50", "EUR", "35.1800"}, // 35.17773...
        {"-74.50", "745.50", "EUR", "-9.9900"}, // money back
        {"7.455", "745.50", "EUR", "1.0000"},   // exactly 1
        {"0.03", "600", "EUR", "0.0100"},       // 0.005: half away from zero
        {"100", "4.7", "JPY", "2128.0000"},     // 2127.659...: the yen has no decimals
        {"100", "2210", "KWD", "4.5250"},       // 4.52488...: the dinar has three
        {"100", "100", "eur", "100.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TExchangeCalculatorCL::ToForeign(Money(c.Amount), Money(c.Rate),
                                                   TExchangeCalculatorCL::CurrencyDecimals(QLatin1String(c.Code)))
                      .ToString(),
                  QLatin1String(c.Expected))
            << c.Amount << " at " << c.Rate << " " << c.Code;
    // A rate of 0 throws here, whereas ExchangeDS and the re-pricing leave the amount unchanged.
    EXPECT_THROW(TExchangeCalculatorCL::ToForeign(Money("10"), Money("0"), 2), EOrvantaException);
}

// One row comes out per pair of currency and country, so the euro appears twice and a currency
// without a country not at all.
TEST_F(CurrencyRate, TheCurrencyListShowsEachCurrencyWithItsCountries)
{
    const int dollar = AddCurrency("USD");
    const int euro = AddCurrency("EUR");
    AddCurrency("GBP"); // no country: not listed
    AddCountry(5, euro, "Germany", "Euro");
    AddCountry(6, euro, "France", "Euro");
    AddCountry(7, dollar, "USA", "US Dollar");

    // The mapping flag adds the TABLE_MAPPING field to both the result and the table definition;
    // the rows stay the same.
    for (const bool mapping : {false, true}) {
        TCurrencyFX list;
        list.SelectWithTranslation(5, mapping);
        list.SetOrderBySQL(QStringLiteral("ORDER BY Countries.CountryName"));
        list.Open();
        QStringList rows;
        for (list.First(); !list.Eof(); list.Next())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(list.Properties().CurrencyCode(), list.GetAsString(QStringLiteral("CountryName")),
                             list.GetAsString(QStringLiteral("CurrencyName")));
        EXPECT_EQ(rows, (QStringList{"EUR France Euro", "EUR Germany Euro", "USD USA US Dollar"})) << mapping;
        EXPECT_TRUE(list.SQLText().startsWith(QStringLiteral("/*TCurrencyFX.SelectWithTranslation*/"))) << mapping;
        EXPECT_EQ(list.FieldExists(QStringLiteral("TABLE_MAPPING")), mapping);
        EXPECT_EQ(list.TableDef()->Exist(QStringLiteral("TABLE_MAPPING")) >= 0, mapping);
    }
    // Neither query is opened; only the statement texts for countries 5 and 7 are compared.
    TCurrencyFX one, other;
    one.SelectWithTranslation(5, false);
    other.SelectWithTranslation(7, false);
    EXPECT_EQ(one.SQLText(), other.SQLText()) << "the country number does not change the statement";
}

// Takes away the two country tables that SetUp made, so the database looks as it did before the
// migration, then lets Update bring them back.
TEST_F(CurrencyRate, AnOlderDatabaseGainsTheCountryTablesOnce)
{
    TXStateGuard work(QStringLiteral("CurrencyRate.Migration"));
    // The link table goes first, because its rows refer to Country.
    TMSSQLRDBFX::DeleteTable(work.State(), QStringLiteral("CountryCurrencyXTab"));
    TMSSQLRDBFX::DeleteTable(work.State(), QStringLiteral("Country"));
    QString countries;
    // Every other migration is recorded as done, so Update has just the country script left to run
    // and its result can be compared with one name.
    for (const TSchemaMigration& migration : TDatabaseSchema::Migrations())
        if (migration.Name == QLatin1String("COUNTRY_CURRENCY"))
            countries = migration.ScriptName();
        else
            TMSSQLRDBFX::SaveScriptDoneOnce(work.State(), migration.ScriptName());
    // If no migration had that name, the checks below would compare with an empty script name, so
    // the test stops here.
    ASSERT_FALSE(countries.isEmpty());
    EXPECT_EQ(TDatabaseSchema::Update(work.State()), QStringList{countries});
    EXPECT_TRUE(TMSSQLRDBFX::TableExists(work.State(), QStringLiteral("Country")));
    EXPECT_TRUE(TMSSQLRDBFX::TableExists(work.State(), QStringLiteral("CountryCurrencyXTab")));
    // The first run has recorded the script, so a second one finds nothing to do.
    EXPECT_TRUE(TDatabaseSchema::Update(work.State()).isEmpty());
    work.Commit();

    // The tables made by the migration must also carry the whole look-up, from the code EUR
    // through the country to the rate.
    const int euro = AddCurrency("EUR");
    AddCountry(9, euro);
    AddRate(euro, QDateTime::currentDateTime().addDays(-1), "745");
    EXPECT_EQ(TCurrencyRateFX::GetEuroRate().ToString(), QStringLiteral("745.0000"));
}

} // namespace

} // namespace vendrix
