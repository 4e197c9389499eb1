// The channel accounts on both engines: the record of a found and of a missing
// account, the key cache seeing an edit at once and read by two threads together,
// the enciphered password, the requestor look-ups, the accounts of a message group
// and beside the OTA log, and the account service the customer register asks.

#include "ChannelFixture.h"
#include "channel/accounts/OTARequestorFX.h"
#include "core/TextCipher.h"
#include "customers/services/ChannelAccountService.h"
#include "data/sets/BaseQuery.h"

#include <QSqlQuery>
#include <atomic>
#include <thread>

namespace vendrix {

namespace {

// Adds nothing to TChannelTest; it only gives these tests a suite name of their own. The database
// handle and the Odense() and Copenhagen() records used below come from the base.
class ChannelAccounts : public TChannelTest {};

// One row of the record test: the first two fields are the look-up's arguments, the others the
// values expected back. The rows are filled by position, so a new field must go in at the same
// place in each row.
struct TRecordCase {
    const char* HotelCode;
    const char* RequestorCode;
    int HotelCustomerNumber;
    int RequestorID;
    const char* RequestorChannelID;
    int HotelNumber;
    int AvailabilityID;
    int HotelCurrencyID;
    int RateLevelChannelId;
    TChosenType CustomerType;
    int DaysToSend;
    bool AllowSyncMessage;
    bool RateIncludeRelated;
    double BonusPointRatio;
    const char* PostingURL;
};

} // namespace

TEST_F(ChannelAccounts, TheRecordOfAFoundAndOfAMissingAccount)
{
    // The three rows with customer number -1 expect one and the same set of defaults, whether the
    // hotel code or only the requestor code fails to match. A wrong requestor must not fall back
    // to the hotel's own account.
    const TRecordCase cases[] = {
        // By hotel code alone; the currency is the first live DKK country, the
        // allotment that of the channel's customer in hotel 1.
        {"DK-ODE", "", 10, 2, "EVO", 1, 77, 45, 9, ctAgency, 365, false, false, 2.5, ""},
        {"DK-ODE", "EVO", 10, 2, "EVO", 1, 77, 45, 9, ctAgency, 365, false, false, 2.5, ""},
        // No allotment of the channel customer in hotel 2, no rate-level channel.
        {"DK-CPH", "", 20, 1, "BWI", 2, -1, 45, 0, ctAgency, 0, false, false, 0, ""},
        // The other requestor's code, an unknown one and an unknown hotel code.
        {"DK-ODE", "BWI", -1, -1, "", -1, -1, -1, 0, ctDummy, 9999, true, true, 1.0,
         "https://channel.vendrix-chain.net/ota"},
        {"DK-ODE", "NOPE", -1, -1, "", -1, -1, -1, 0, ctDummy, 9999, true, true, 1.0,
         "https://channel.vendrix-chain.net/ota"},
        {"XX-NONE", "", -1, -1, "", -1, -1, -1, 0, ctDummy, 9999, true, true, 1.0,
         "https://channel.vendrix-chain.net/ota"},
    };
    for (const TRecordCase& c : cases) {
        // Names the code pair in each failure, since all rows run through the same checks.
        SCOPED_TRACE(
            QStringLiteral("%1/%2").arg(QLatin1String(c.HotelCode), QLatin1String(c.RequestorCode)).toStdString());
        const TCustomerOTAKeys k = TCustomerOTAFX::CustomerByOTAHotelCode(QString::fromLatin1(c.HotelCode),
                                                                          QString::fromLatin1(c.RequestorCode));
        EXPECT_EQ(k.HotelCustomerNumber, c.HotelCustomerNumber);
        EXPECT_EQ(k.RequestorID, c.RequestorID);
        EXPECT_EQ(k.RequestorChannelID, QString::fromLatin1(c.RequestorChannelID));
        EXPECT_EQ(k.HotelNumber, c.HotelNumber);
        EXPECT_EQ(k.AvailabilityID, c.AvailabilityID);
        EXPECT_EQ(k.HotelCurrencyID, c.HotelCurrencyID);
        EXPECT_EQ(k.RateLevelChannelId, c.RateLevelChannelId);
        EXPECT_EQ(k.CustomerType, c.CustomerType);
        EXPECT_EQ(k.DaysToSend, c.DaysToSend);
        EXPECT_EQ(k.AllowSyncMessage, c.AllowSyncMessage);
        EXPECT_EQ(k.RateIncludeRelated, c.RateIncludeRelated);
        EXPECT_DOUBLE_EQ(k.BonusPointRatio, c.BonusPointRatio);
        EXPECT_EQ(k.PostingURL, QString::fromLatin1(c.PostingURL));
        // Customer number -1 marks the rows of a missing account, so the sign picks which further
        // fields are checked.
        if (c.HotelCustomerNumber > 0) {
            EXPECT_EQ(k.HotelCurrencyCode, QStringLiteral("DKK"));
            EXPECT_EQ(k.HotelCurrencyRate, TCurrency::FromUnits(100 * TCurrency::Scale));
            EXPECT_EQ(k.CustomerAddressType(), atAgency);
        } else {
            EXPECT_TRUE(k.HotelCode.isEmpty());
            // The rate of a missing account equals that of a DKK hotel above, so the rate cannot
            // tell a found account from a missing one; the customer number can.
            EXPECT_EQ(k.HotelCurrencyRate, TCurrency::FromUnits(100 * TCurrency::Scale));
            EXPECT_EQ(k.FK_Payment, -1);
            EXPECT_EQ(k.FK_RoomTypeDifferential, -1);
            EXPECT_TRUE(k.HTNGHeaderActive);
        }
    }
}

TEST_F(ChannelAccounts, AHotelWithoutItsCustomerRowIsAnError)
{
    // Takes away the customer that DK-ODE points to and leaves the account row to be found, so the
    // look-up gets as far as the customer and must throw there instead of returning defaults.
    db.Exec("DELETE FROM Customer WHERE CustomerNumber = 10");
    try {
        TCustomerOTAFX::CustomerByOTAHotelCode(QStringLiteral("DK-ODE"), {});
        // FAIL() records the failure and returns without throwing, so the handler below never sees
        // it. An exception of an unrelated type passes the handler and googletest reports it as a
        // failure.
        FAIL() << "a missing hotel customer was not noticed";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).contains(QStringLiteral("Unexpected: HotelCustomerNumber 10 not found!")));
    }
}

TEST_F(ChannelAccounts, TheCacheGivesTheEditedAddressRightAfterASave)
{
    TCustomerOTAKeys seen;
    // This first read puts the old address into the cache. Without it the read after the save
    // could not show that a stale entry was dropped.
    TCustomerOTAFX::SharedOTAKeys(QStringLiteral("DK-ODE"), seen);
    EXPECT_EQ(seen.OrvantaDirectServiceURL, QStringLiteral("https://channel.example.test/direct"));

    TCustomerOTAKeys edited = Odense();
    edited.OrvantaDirectServiceURL = QStringLiteral("https://channel2.example.test/direct");
    edited.HotelAvailNotifSend = false;
    {
        // The inner block ends the unit of work before the cache is read again; a guard left
        // without Commit rolls its changes back.
        TXStateGuard work(QStringLiteral("ChannelAccounts.Edit"));
        TCustomerOTAFX::Save(work.State(), edited);
        work.Commit();
    }
    // A fresh record, because the look-up leaves the passed one alone when it finds nothing:
    // reusing the edited record would let the checks pass without any read.
    TCustomerOTAKeys after;
    TCustomerOTAFX::SharedOTAKeys(QStringLiteral("DK-ODE"), after);
    EXPECT_EQ(after.OrvantaDirectServiceURL, QStringLiteral("https://channel2.example.test/direct"));
    EXPECT_FALSE(after.HotelAvailNotifSend);

    // A deleted account is gone from the cache; the caller's record is left as it was.
    {
        TXStateGuard work(QStringLiteral("ChannelAccounts.Delete"));
        TCustomerOTAFX::Delete(work.State(), 10, 500, 2);
        work.Commit();
    }
    TCustomerOTAKeys untouched;
    // A marker value: it must survive the call, and the empty HotelCode shows that no other part
    // of the record was filled in.
    untouched.HotelName = QStringLiteral("as passed");
    TCustomerOTAFX::SharedOTAKeys(QStringLiteral("DK-ODE"), untouched);
    EXPECT_EQ(untouched.HotelName, QStringLiteral("as passed"));
    EXPECT_TRUE(untouched.HotelCode.isEmpty());
}

TEST_F(ChannelAccounts, TwoThreadsReadTheCacheWhileItIsEmptiedAndFilled)
{
    std::atomic<int> wrong{0};
    // Runs in both threads and shares only the atomic counter, which it holds by reference, so
    // both threads must be joined before the counter goes out of scope.
    const auto reader = [&wrong](const QString& ACode, const QString& AUrl) {
        for (int i = 0; i < 40; ++i) {
            TCustomerOTAKeys keys;
            try {
                TCustomerOTAFX::SharedOTAKeys(ACode, keys);
            } catch (const std::exception&) {
                // An exception leaving a thread's function would end the whole test program, so it
                // is counted here. The comparison below may count the same pass again, which does
                // no harm as only zero passes.
                ++wrong;
            }
            // Code and address are compared together, so a record mixed from the two accounts is
            // noticed as well as an empty one.
            if (keys.HotelCode != ACode || keys.OrvantaDirectServiceURL != AUrl)
                ++wrong;
            // True for i = 0, 5, up to 35, so each thread empties the cache 8 times in its 40
            // passes and the reads meet it both empty and filled.
            if (i % 5 == 0)
                TCustomerOTAFX::InvalidateSharedKeys();
        }
    };
    std::thread first(reader, QStringLiteral("DK-ODE"), QStringLiteral("https://channel.example.test/direct"));
    std::thread second(reader, QStringLiteral("DK-CPH"), QString());
    // Both joins come before the counter is read, and destroying a thread that was not joined
    // would end the program.
    first.join();
    second.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(ChannelAccounts, ThePasswordIsStoredEncipheredAndReadBackOnlyToSend)
{
    QSqlQuery q(db.Db());
    // Reads the column directly, past the account class, to see the text as the table holds it.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Password FROM CustomerOTA WHERE HotelCode = 'DK-ODE'")) && q.next());
    const QString stored = q.value(0).toString();
    EXPECT_FALSE(stored.contains(QStringLiteral("S3cret")));
    EXPECT_TRUE(IsEncryptedText(stored));
    const TCustomerOTAKeys k = TCustomerOTAFX::CustomerByOTAHotelCode(QStringLiteral("DK-ODE"), {});
    // The record carries the enciphered text unchanged; only PlainPassword() turns it back, so a
    // copied or logged record does not hold the plain text.
    EXPECT_EQ(k.Password, stored);
    EXPECT_EQ(k.PlainPassword(), QStringLiteral("S3cret-odense"));
}

TEST_F(ChannelAccounts, RequestorLookUps)
{
    EXPECT_EQ(TOTARequestorFX::IDByCode(QStringLiteral("EVO")), 2);
    EXPECT_EQ(TOTARequestorFX::IDByCode(QStringLiteral("NOPE")), -1);
    // Pairs of requestor id and expected name position. The two differ, as id 2 gives position 4,
    // and an id without a name gives -1.
    const std::pair<int, int> names[] = {{1, 1}, {2, 4}, {3, 3}, {4, -1}, {99, -1}};
    for (const auto& [requestor, position] : names)
        EXPECT_EQ(TOTARequestorFX::GetOTARequestorName(requestor), position) << requestor;
    // The id -1 is what IDByCode returns for an unknown code, so that result can be passed on here
    // and still gives an entry with a readable code.
    EXPECT_STREQ(TOTARequestorFX::Known(-1).Code, "?");
    EXPECT_STREQ(TOTARequestorFX::Known(33).CompanyName, "Planday");
}

TEST_F(ChannelAccounts, TheAccountsOfAMessageGroupAndBesideTheLog)
{
    // Odense sends availability; Copenhagen inventory counts, centralized.
    TCustomerOTAKeys cph = Copenhagen();
    cph.HotelInvCountNotifSend = true;
    cph.CentralizedAllotment = true;
    {
        TXStateGuard work(QStringLiteral("ChannelAccounts.Groups"));
        TCustomerOTAFX::Save(work.State(), cph);
        work.Commit();
    }
    struct TGroupCase {
        TOTARootGroup Group;
        bool OnlyCentralized;
        QList<int> Hotels;
    };
    // The lists are compared in order, so the query must return rows by rising customer number.
    // Copenhagen is centralized and appears with the flag on or off; the last two groups depend on
    // no send flag of one hotel and give both.
    const TGroupCase cases[] = {
        {orgHotelAvailNotif, false, {10}},        {orgHotelInvCountNotif, true, {20}},
        {orgHotelInvCountNotif, false, {20}},     {orgHotelResNotif, false, {}},
        {orgProfileModifyNotif, false, {10, 20}}, {orgNone, true, {10, 20}},
    };
    // Opens the query and reads it to its end, so each check needs a new query object. The Select
    // methods only prepare the query.
    const auto hotels = [](TBaseQuery& AQuery, const char* AColumn) {
        AQuery.Open();
        QList<int> numbers;
        for (; !AQuery.Eof(); AQuery.Next())
            numbers << AQuery.FieldByName(QString::fromLatin1(AColumn)).toInt();
        return numbers;
    };
    for (const TGroupCase& c : cases) {
        TBaseQuery q(TXState::GetDefaultState());
        TCustomerOTAFX::SelectByOTARootGroup(q, c.Group, c.OnlyCentralized);
        EXPECT_EQ(hotels(q, "CustomerNumber"), c.Hotels) << c.Group << " " << c.OnlyCentralized;
    }
    // Only the centralized flag is cleared and inventory counts stay on, so the empty result
    // below, where the same arguments gave 20 before, comes from that flag alone.
    cph.CentralizedAllotment = false;
    {
        TXStateGuard work(QStringLiteral("ChannelAccounts.Groups"));
        TCustomerOTAFX::Save(work.State(), cph);
        work.Commit();
    }
    TBaseQuery central(TXState::GetDefaultState());
    TCustomerOTAFX::SelectByOTARootGroup(central, orgHotelInvCountNotif, true);
    EXPECT_TRUE(hotels(central, "CustomerNumber").isEmpty());

    TBaseQuery all(TXState::GetDefaultState());
    // The customer number -1 sets no limit and lists both accounts; 10 below gives just the one
    // row of Odense.
    TCustomerOTAFX::SelectForOtaLogList(all, -1);
    EXPECT_EQ(hotels(all, "CustomerNumber"), (QList<int>{10, 20}));
    TBaseQuery odense(TXState::GetDefaultState());
    TCustomerOTAFX::SelectForOtaLogList(odense, 10);
    odense.Open();
    ASSERT_FALSE(odense.Eof());
    // Despite its name the column holds the requestor's code as text, not the number 2.
    EXPECT_EQ(odense.FieldByName(QStringLiteral("OTARequestorId")).toString(), QStringLiteral("EVO"));
    odense.Next();
    EXPECT_TRUE(odense.Eof());
}

TEST_F(ChannelAccounts, TheAccountServiceOfTheCustomerRegister)
{
    const auto service = TChannelAccountService::Get();
    // A start value no look-up here returns, so the 1 checked below must have been written by the
    // call.
    int requestor = -5;
    EXPECT_EQ(service->GetPropertyId(20, requestor), QStringLiteral("DK-CPH"));
    EXPECT_EQ(requestor, 1);
    // Customer 10 has its account with requestor 2, not 1, so it has no property code here and
    // product 0 below.
    EXPECT_TRUE(service->GetPropertyId(10, requestor).isEmpty());
    EXPECT_EQ(service->GetDefaultProductByCustomerNumber(20, ofkBestWestern), 21);
    EXPECT_EQ(service->GetDefaultProductByCustomerNumber(10, ofkBestWestern), 0);
    QString code;
    EXPECT_TRUE(TCustomerOTAFX::GetHotelCodeByCustomerNumber(20, ofkBestWestern, code));
    EXPECT_EQ(code, QStringLiteral("DK-CPH"));

    // Two rows share the alias BAR for one requestor and differ only in their reference, 0 and 5;
    // the last row has no reference at all.
    db.Exec("INSERT INTO OTAAliases (PK_ID, FK_RequestorID, Kind, FK_LookupID, Alias, FK_ReferenceID) VALUES"
            " (1, 2, 1, 300, 'BAR', 0), (2, 2, 1, 301, 'BAR', 5), (3, 1, 1, 400, 'CORP', 0),"
            " (4, 2, 0, 12, 'DBL', NULL)");
    struct TAliasCase {
        const char* Alias;
        TOTAAliasKind Kind;
        int Requestor;
        int Reference;
        int Expected;
    };
    // Reference 5 picks 301, while -1 and 0 both give 300. CORP belongs to requestor 1, so
    // requestor 2 gets -1. DBL is found with reference 0 although its row holds NULL, but not when
    // asked for as a rate.
    const TAliasCase aliases[] = {
        {"BAR", oakRate, 2, -1, 300}, {"BAR", oakRate, 2, 5, 301},   {"BAR", oakRate, 2, 0, 300},
        {"CORP", oakRate, 2, -1, -1}, {"CORP", oakRate, 1, -1, 400}, {"DBL", oakRoomType, 2, 0, 12},
        {"DBL", oakRate, 2, -1, -1},
    };
    // The call takes the reference before the requestor, the reverse of the struct's order; both
    // are int, so the compiler would not notice a swap.
    for (const TAliasCase& c : aliases)
        EXPECT_EQ(service->OTAToOrvanta(QString::fromLatin1(c.Alias), c.Kind, c.Reference, c.Requestor), c.Expected)
            << c.Alias << " " << c.Requestor << " " << c.Reference;
}

} // namespace vendrix
