// Reading settings: hotel, then global, then built-in default; the typed readers
// with their fall-backs; the cache per setting and hotel; reads from several
// threads while settings change.

#include "SettingsFixture.h"

#include "core/OrvantaException.h"

#include <QLocale>
#include <atomic>
#include <functional>
#include <thread>

namespace vendrix {

using HotelSetupRead = TSettingsTest;

// Puts setting rows into the test database through the fixture's helpers or plain SQL, then
// compares what the readers return with the expected value. A read for a hotel takes that hotel's
// own value, then the global row, then the built-in default, and the typed readers convert the
// text they get. Values are kept in memory between reads, so a test that changes rows with SQL
// either clears the cache to see the change or leaves it alone to prove that the old value is
// still served. The last test runs this against a writer on another thread.
TEST_F(HotelSetupRead, ResolvesHotelThenGlobalThenDefault)
{
    // hsNoOfStars: integer, default "1".
    struct Case {
        const char* what;
        std::optional<QVariant> global; // nullopt: no row; a null QVariant: a NULL value
        std::optional<QString> hotel20;
        QString key = "NoOfStars";
        // Customer number and the text expected for it. 0 and -1 both ask for the global value; a
        // hotel number asks for that hotel.
        std::vector<std::pair<int, QString>> reads;
    };
    // With global "4" and hotel 20 holding "5", customer 20 reads "5" while 30 and 0 read "4". A
    // NULL global value counts as not set, so 30 gets the default "1", yet hotel 20 still finds
    // its own "5" through that row. A stored empty text is a value and hides the default.
    const Case cases[] = {
        {"no row", std::nullopt, std::nullopt, "NoOfStars", {{0, "1"}, {-1, "1"}, {20, "1"}}},
        {"global only", QVariant("4"), std::nullopt, "NoOfStars", {{0, "4"}, {-1, "4"}, {20, "4"}}},
        {"hotel's own", QVariant("4"), QString("5"), "NoOfStars", {{20, "5"}, {30, "4"}, {0, "4"}}},
        {"NULL global", QVariant(QMetaType::fromType<QString>()), std::nullopt, "NoOfStars", {{0, "1"}, {20, "1"}}},
        {"NULL global, hotel's own", QVariant(QMetaType::fromType<QString>()), QString("5"), "NoOfStars",
         {{20, "5"}, {30, "1"}, {0, "1"}}},
        {"stored empty", QVariant(""), std::nullopt, "NoOfStars", {{0, ""}, {20, ""}}},
        {"key in another case", QVariant("4"), QString("5"), "noofstars", {{0, "4"}, {20, "5"}}},
    };
    for (const Case& c : cases) {
        // Link rows carry FK_ValueNumber, so they go before the values they point to, and the
        // global rows go last.
        db.Exec("DELETE FROM HotelSetupValueXTab");
        db.Exec("DELETE FROM HotelSetupValue");
        db.Exec("DELETE FROM HotelSetup");
        // The SQL above does not touch the memory of the store; without this a case could read the
        // value of the case before it.
        THotelSetupTX::CacheClear(true);
        // A hotel's value is attached to the number of its global row, so hotel20 takes effect
        // only in a case that also has a global entry.
        if (c.global) {
            const int row = StoreGlobal(c.key, *c.global);
            if (c.hotel20)
                StoreHotel(row, 20, *c.hotel20);
        }
        // The read uses the enum name even where the row was stored as "noofstars", which shows
        // that the key lookup ignores case.
        for (const auto& [customer, expected] : c.reads)
            EXPECT_EQ(THotelSetupTX::Setting(hsNoOfStars, customer), expected) << c.what << ", customer " << customer;
    }
}

// Runs one table of stored texts through the six typed readers. Unreadable Booleans and integers
// fall back to the default, while unreadable numbers, times and dates raise, and so does a port
// out of range.
TEST_F(HotelSetupRead, TypedReadersConvertAndFallBack)
{
    struct Case {
        const char* what;
        TSetting setting;
        std::optional<QString> stored;
        // Held as a function so that the read happens in the loop, after the row is stored, and
        // not while the table is built.
        std::function<QVariant()> read;
        QVariant expected; // invalid: the read raises
    };
    // These helpers bind a setting to a reader for customer 0. The inner lambda copies the setting
    // because it outlives the call that made it.
    auto boolOf = [](TSetting s) { return [s] { return QVariant(THotelSetupTX::SettingBool(s, 0)); }; };
    auto intOf = [](TSetting s) { return [s] { return QVariant(THotelSetupTX::SettingInt(s, 0)); }; };
    auto floatOf = [](TSetting s) { return [s] { return QVariant(THotelSetupTX::SettingFloat(s, 0)); }; };
    auto timeOf = [](TSetting s) { return [s] { return QVariant(THotelSetupTX::SettingTime(s, 0)); }; };
    auto dateTimeOf = [](TSetting s) { return [s] { return QVariant(THotelSetupTX::SettingDateTime(s, 0)); }; };
    auto dateOf = [](TSetting s) { return [s] { return QVariant(THotelSetupTX::SettingDateTimeYYYYMMDD(s, 0)); }; };
    const QVariant raises;
    // Some neighbouring rows differ on purpose. "abc" in hsCustomerSearchChars gives its default
    // 15, but "x" in hsCCILocalSiteNo, whose default is empty, gives 0. An empty VAT value reads
    // the default 25, whereas an empty time reads as a null QTime and not as the default 07:00.
    const Case cases[] = {
        {"unreadable Boolean, default 1", hsArrDisabling, "abc", boolOf(hsArrDisabling), true},
        {"unreadable Boolean, default 0", hsVendrixDisabled, "abc", boolOf(hsVendrixDisabled), false},
        {"unreadable Boolean, empty default", hsChargeCustomDiscountAsWare, "abc", boolOf(hsChargeCustomDiscountAsWare), false},
        {"Boolean -1", hsVendrixDisabled, "-1", boolOf(hsVendrixDisabled), true},
        {"unreadable integer, default 0", hsNoOfBeds, "abc", intOf(hsNoOfBeds), 0},
        {"unreadable integer, default 15", hsCustomerSearchChars, "abc", intOf(hsCustomerSearchChars), 15},
        {"unreadable integer, empty default", hsCCILocalSiteNo, "x", intOf(hsCCILocalSiteNo), 0},
        {"integer default", hsUpdateFollowUpPageInterval, std::nullopt, intOf(hsUpdateFollowUpPageInterval), 30000},
        {"VAT default with a decimal comma", hsVATValue1, std::nullopt, floatOf(hsVATValue1), 25.0},
        {"VAT stored with a comma", hsVATValue1, "12,5", floatOf(hsVATValue1), 12.5},
        {"VAT stored invariant", hsVATValue1, "12.5", floatOf(hsVATValue1), 12.5},
        {"VAT stored empty reads the default", hsVATValue1, "", floatOf(hsVATValue1), 25.0},
        {"VAT that is no number", hsVATValue1, "25 %", floatOf(hsVATValue1), raises},
        {"time", hsArr24HoursStarts, "06:30", timeOf(hsArr24HoursStarts), QTime(6, 30)},
        {"time default", hsArr24HoursStarts, std::nullopt, timeOf(hsArr24HoursStarts), QTime(7, 0)},
        {"empty time has no default", hsArr24HoursStarts, "", timeOf(hsArr24HoursStarts), QTime()},
        {"no time", hsArr24HoursStarts, "morning", timeOf(hsArr24HoursStarts), raises},
        {"date-time default 0", hsDateOpening, std::nullopt, dateTimeOf(hsDateOpening), QDateTime()},
        {"date-time default", hsSKIRammeKontraktDato, std::nullopt, dateTimeOf(hsSKIRammeKontraktDato),
         QDateTime(QDate(2021, 1, 1), QTime(0, 0))},
        {"date-time day first", hsDateOpening, "31-12-2023 10:00:00", dateTimeOf(hsDateOpening),
         QDateTime(QDate(2023, 12, 31), QTime(10, 0))},
        {"no date-time", hsDateOpening, "soon", dateTimeOf(hsDateOpening), raises},
        {"yyyymmdd default 0", hsFinancialYearStart, std::nullopt, dateOf(hsFinancialYearStart), QDate()},
        {"yyyymmdd", hsFinancialYearStart, "20240301", dateOf(hsFinancialYearStart), QDate(2024, 3, 1)},
        {"no yyyymmdd", hsFinancialYearStart, "2024", dateOf(hsFinancialYearStart), raises},
        {"port default out of range", hsInterface_ISP_RemotePort, std::nullopt, intOf(hsInterface_ISP_RemotePort), raises},
        {"port stored", hsInterface_ISP_RemotePort, "8080", intOf(hsInterface_ISP_RemotePort), 8080},
        {"port stored out of range", hsSMTPPort, "70000", intOf(hsSMTPPort), raises},
        {"port default", hsSMTPPort, std::nullopt, intOf(hsSMTPPort), 25},
        {"port not set", hsInterface_ShortMessageServices_RemotePort, std::nullopt,
         intOf(hsInterface_ShortMessageServices_RemotePort), 0},
    };
    // A default-constructed QLocale takes the current default, which is process-wide and has to be
    // put back for later tests.
    const QLocale saved;
    // The decimal mark is a point in en_US and a comma in da_DK. Both "12,5" and "12.5" must read
    // as 12.5 under either, so the result cannot depend on the machine's locale.
    for (const char* locale : {"en_US", "da_DK"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const Case& c : cases) {
            db.Exec("DELETE FROM HotelSetup");
            THotelSetupTX::CacheClear(true);
            if (c.stored)
                StoreGlobal(c.setting, *c.stored);
            // A QVariant holding a null QTime, QDate or QDateTime is still valid, so cases that
            // expect an empty time or date go on to the comparison; only the empty QVariant means
            // an error.
            if (!c.expected.isValid()) {
                EXPECT_THROW(c.read(), EOrvantaException) << c.what;
                continue;
            }
            // An unexpected exception becomes a failure of this one case; the other cases still
            // run and the locale is still restored.
            try {
                EXPECT_EQ(c.read(), c.expected) << c.what << " (" << locale << ")";
            } catch (const Exception& e) {
                ADD_FAILURE() << c.what << ": " << e.what();
            }
        }
    }
    QLocale::setDefault(saved);
}

TEST_F(HotelSetupRead, UnreadableValuesNameTheSettingButNeverASecret)
{
    StoreGlobal(hsVATValue2, "eleven");
    try {
        THotelSetupTX::SettingFloat(hsVATValue2, 0);
        // FAIL records the failure and returns, it does not throw, so the handler below cannot
        // hide it.
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), "THotelSetupMX.GetSettingFloat: The setting 'VATValue2' holds \"eleven\", which is not a number");
    }
}

TEST_F(HotelSetupRead, EachHotelKeepsItsCachedValueAndZeroSharesWithMinusOne)
{
    const int row = StoreGlobal(hsNoOfStars, "4");
    StoreHotel(row, 20, "5");
    StoreHotel(row, 30, "3");
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 0), 4);
    // The first round loads the values of three hotels, then the rows are changed; the second
    // round must give the same answers. A cache that remembered only the last hotel would read 8
    // or 9 here.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 20), 5);
        EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 30), 3);
        EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 10), 4);
        if (round == 0) {
            // Changed behind the store's back: alternating hotels must still be
            // answered from memory.
            ChangeGlobal("NoOfStars", "9");
            db.Exec("UPDATE HotelSetupValue SET KeyValue = '8'");
        }
    }
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, -1), 4) << "-1 reads the entry of 0";

    // The rows now hold 9 globally and 8 for both hotels. Passing false drops the hotel values
    // only, so 20 moves to 8 while 0 stays at 4; passing true drops the global values too.
    THotelSetupTX::CacheClear(false);
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 20), 8) << "hotel values come from the database";
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 0), 4) << "the list of global values is kept";
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 0), 9);
}

// With shoBreakOnFirstDiffDefault a read for customer 0 walks the hotels and stops at the first
// value that is not the default "1": hotel 10 holds "1", hotel 20 holds "3", so hotel 30's "4" is
// not returned.
TEST_F(HotelSetupRead, FirstHotelThatDiffersFromTheDefault)
{
    const int row = StoreGlobal(hsNoOfStars, "1");
    StoreHotel(row, 10, "1");
    StoreHotel(row, 20, "3");
    StoreHotel(row, 30, "4");
    EXPECT_EQ(THotelSetupTX::Setting(hsNoOfStars, 0, {shoBreakOnFirstDiffDefault}), "3");
    EXPECT_EQ(THotelSetupTX::Setting(hsNoOfStars, 0), "1") << "the walk is not cached";

    db.Exec("UPDATE HotelSetupValue SET KeyValue = '1'");
    THotelSetupTX::CacheClear(true);
    UseHotelList({30, 10});
    db.Exec("UPDATE HotelSetupValue SET KeyValue = '2' WHERE PK_ValueNumber = 3");
    EXPECT_EQ(THotelSetupTX::Setting(hsNoOfStars, 0, {shoBreakOnFirstDiffDefault}), "2") << "in the list's order";
    // No CacheClear follows, so the next walk has to see this change although it returned "2" a
    // moment ago.
    db.Exec("UPDATE HotelSetupValue SET KeyValue = '1'");
    EXPECT_EQ(THotelSetupTX::Setting(hsNoOfStars, 0, {shoBreakOnFirstDiffDefault}), "1") << "none differs: the last";
    // With no hotel to walk the result is an empty text, not the default "1".
    UseHotelList({});
    EXPECT_EQ(THotelSetupTX::Setting(hsNoOfStars, 0, {shoBreakOnFirstDiffDefault}), "") << "no hotels";
}

TEST_F(HotelSetupRead, DefaultHotelListIsTheHotelCustomersInTheChosenOrder)
{
    AddHotel(5, 9, "Aalborg");
    // Customer 99 has hotel number 0 and must stay out of both lists below.
    db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber) VALUES (99, 0, 'Guest', 1)");
    EXPECT_EQ(THotelSetupMX::Hotels(), (QList<int>{10, 20, 30, 5}));
    StoreGlobal(hsSortHotelList, "1");
    // The order depends on two things kept in memory: the setting, which may still answer with its
    // earlier value, and the finished list. Both are dropped before the second call.
    THotelSetupTX::CacheClear(true);
    THotelList::Reset(); // the hotel list is read once and kept until reset
    EXPECT_EQ(THotelSetupMX::Hotels(), (QList<int>{5, 10, 20, 30}));
}

TEST_F(HotelSetupRead, ThreadsReadWhileSettingsChange)
{
    const int row = StoreGlobal(hsArrDisabling, "1");
    StoreHotel(row, 20, "0");
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> errors{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            // An exception that leaves a thread's function ends the whole process, so it is
            // counted here and checked after the join.
            try {
                for (int i = 0; i < 400 && !stop; ++i) {
                    // The parity of i + t alternates the hotels and makes neighbouring threads
                    // start on different ones: thread 0 with 10, thread 1 with 20.
                    const int hotel = (i + t) % 2 ? 20 : 10;
                    const bool value = THotelSetupTX::SettingBool(hsArrDisabling, hotel);
                    // Hotel 10 follows the global value, which the writer flips;
                    // hotel 20 keeps its own "0".
                    if (hotel == 20 && value)
                        ++wrong;
                    const int stars = THotelSetupTX::SettingInt(hsNoOfStars, hotel);
                    // 1 is both the default before the first write and a written value, and 2 is
                    // the other written value; anything else would be a torn or foreign value.
                    if (stars != 1 && stars != 2)
                        ++wrong;
                }
            } catch (const std::exception&) {
                ++errors;
            }
        });
    for (int i = 0; i < 10; ++i) {
        // EXPECT and not ASSERT: an early return would destroy threads that are not yet joined,
        // which ends the process.
        EXPECT_TRUE(THotelSetupTX::SetSettingBool(hsArrDisabling, i % 2 == 0, 0));
        EXPECT_TRUE(THotelSetupTX::SetSettingInt(hsNoOfStars, 1 + i % 2, 0));
        // Clears at i = 0, 3, 6 and 9, so readers also have to refill the cache between writes.
        if (i % 3 == 0)
            THotelSetupTX::CacheClear(true);
    }
    stop = true;
    // The readers use this function's locals by reference, so they must have ended before the
    // counters are judged and the locals go away.
    for (auto& r : readers)
        r.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(errors, 0);
    // The last round is i = 9: 9 % 2 == 0 is false, and 1 + 9 % 2 is 2.
    EXPECT_EQ(THotelSetupTX::SettingBool(hsArrDisabling, 10), false) << "the last write wins";
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 0), 2);
}

} // namespace vendrix
