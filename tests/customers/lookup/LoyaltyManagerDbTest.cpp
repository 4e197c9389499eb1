// The loyalty manager against the loyalty simulator on a database of the engine
// under test: the time-out sequence, the loyalty level "GCCI" shown and stored as
// "BASE", the earning preference by the partner's code, the city "No city found"
// sent empty, a known member's row updated (its creation date kept), no request
// without a profile id, an enrolment whose later step fails (the member stored,
// the repeat without a second profile) and a corporate discount read the same in
// every language.

#include "CustomerDbFixture.h"
#include "FakeCustomerServices.h"
#include "LoyaltySimulator.h"
#include "customers/lookup/loyalty/LoyaltyManager.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"

#include <QLocale>
#include <QSqlQuery>
#include <QThread>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

using namespace loyalty;

// The hotel that SetUp gives a channel property. Any other number, such as kHotel + 1, has no
// profile id.
constexpr int kHotel = 1;

// Runs the real manager against a simulator on a local port. The manager finds the simulator
// through a hotel setting and its own property through the fake channel accounts, so both have to
// be in place before a test makes its first call.
class LoyaltyManagerDb : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        // The simulator's port is chosen at run time, so the address is written anew for each
        // test. Clearing the cache afterwards makes the manager read this address and not one
        // cached earlier.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsBWRwsAddress, Simulator.BaseAddress(), 0));
        THotelSetupTX::CacheClear(true);
        // "DK001" is the code that must come back as HotelCode in the enrolment request.
        Channels->Properties[kHotel] = {QStringLiteral("DK001"), 7};
    }
    // The keys are the names the simulator searches by and fills into its answers, so a misspelt
    // key would leave the member unfound or a placeholder unfilled. The birth date is month first:
    // 07/04/1980 is the 4th of July.
    void AddMember(const QString& AId, const QString& ALevel = QStringLiteral("GOLD"))
    {
        Simulator.AddMember({{QStringLiteral("MemberShipID"), AId},
                             {QStringLiteral("SurName"), QStringLiteral("Lund")},
                             {QStringLiteral("GivenName"), QStringLiteral("Ida")},
                             {QStringLiteral("LoyalLevel"), ALevel},
                             {QStringLiteral("BirthDate"), QStringLiteral("07/04/1980")},
                             {QStringLiteral("EmailAddress"), QStringLiteral("ida@example.org")}});
    }
    // The first column of the first row, or an invalid QVariant when there is no row, which reads
    // as 0 or an empty text.
    QVariant Value(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0) : QVariant();
    }
    // The texts of the elements of that local name anywhere in ABody.
    static QStringList Elements(const QByteArray& ABody, const QString& AName)
    {
        // Works on the local name, so namespace prefixes don't matter. readElementText moves past
        // the end of the element it reads, so an element of the same name nested inside it is not
        // listed separately. Needed for values that lie deeper than the simulator's Params reach.
        QStringList texts;
        QXmlStreamReader xml(ABody);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == AName)
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        return texts;
    }
    // A complete set of enrolment data without a birth date. Tests change single fields on the
    // copy they get.
    static TbwrEnrollParams Member(const QString& ACity = QStringLiteral("Odense"))
    {
        TbwrEnrollParams params;
        params.GivenName = QStringLiteral("Karen");
        params.SurName = QStringLiteral("Blixen");
        params.EmailAddress = QStringLiteral("karen@example.org");
        params.PhoneNumber = QStringLiteral("12345678");
        params.AddressLine1 = QStringLiteral("Rungstedvej 111");
        params.CountryName_Code = QStringLiteral("DNK");
        params.CityName = ACity;
        params.PostalCode = QStringLiteral("2960");
        params.FrontDeskIncentiveId = QStringLiteral("FDI");
        params.Language = QStringLiteral("ENGLISH");
        params.AffinityProgram = QStringLiteral("TWPOS");
        return params;
    }

    // The order of these members matters: the simulator takes its answer folder from Golden, and
    // the installation takes Channels, so each must be constructed before the one that uses it.
    TGoldenCase Golden{QStringLiteral("customers"), QStringLiteral("loyalty")};
    TLoyaltySimulator Simulator{Golden.Folder()};
    std::shared_ptr<TFakeChannelAccounts> Channels = std::make_shared<TFakeChannelAccounts>();
    TServiceInstall<TChannelAccountService, IChannelAccountService> ChannelsInstalled{Channels};
};

} // namespace

TEST_F(LoyaltyManagerDb, ATimedOutAnswerSetsTheNextRequestsSequenceAndWait)
{
    AddMember(QStringLiteral("600663"));
    // The number in front of ";TIMEOUT" becomes the next sequence. Where there is none, as in
    // "abc;TIMEOUT" or ";TIMEOUT", it is 0.
    const struct {
        const char* Echoed;
        int Sequence;
    } cases[] = {{"17;TIMEOUT", 17}, {"abc;TIMEOUT", 0}, {";TIMEOUT", 0}, {"4;TIMEOUT", 4}};
    for (const auto& c : cases) {
        // A new manager per case, so neither the sequence nor the longer wait is carried over from
        // the case before.
        TbwrManager manager;
        manager.SetHotelCustomerNumber(kHotel);
        // Holds for one request: the repeat further down gets the normal answer for the same
        // member.
        Simulator.TimeOutNext(QStringLiteral("MemberLookupFromID"), QString::fromLatin1(c.Echoed));
        EXPECT_FALSE(manager.MemberLookupFromID(QStringLiteral("600663"))) << c.Echoed;
        EXPECT_TRUE(manager.TimeOut()) << c.Echoed;
        EXPECT_EQ(manager.TimeoutPeriod(), 30) << c.Echoed;
        EXPECT_EQ(manager.SequenceNumber(), c.Sequence) << c.Echoed;
        // A time-out is reported through TimeOut() with no dataset at all, so callers must check
        // before they use the result.
        EXPECT_EQ(manager.MemberSearchResult(), nullptr);

        // The repeat continues the sequence with the longer wait; its plain
        // answer brings the wait back to 6.
        ASSERT_TRUE(manager.MemberLookupFromID(QStringLiteral("600663"))) << c.Echoed;
        // After "17;TIMEOUT" the repeat has to carry 17 and the wait of 30.
        EXPECT_EQ(Simulator.LastRequest().Params.value(QStringLiteral("SequenceNmbr")), QString::number(c.Sequence));
        EXPECT_EQ(Simulator.LastRequest().Params.value(QStringLiteral("timeoutValue")), QStringLiteral("30"));
        EXPECT_FALSE(manager.TimeOut());
        EXPECT_EQ(manager.TimeoutPeriod(), 6);
        EXPECT_EQ(manager.MemberSearchResult()->RecordCount(), 1);
        // A third call shows that the shorter wait is really sent and not just reported by
        // TimeoutPeriod().
        ASSERT_TRUE(manager.MemberLookupFromEmail(QStringLiteral("ida@example.org")));
        EXPECT_EQ(Simulator.LastRequest().Params.value(QStringLiteral("timeoutValue")), QStringLiteral("6"));
    }
    // A member the service needs longer for: the simulator echoes the sequence it
    // got with ";TIMEOUT" until asked with 30.
    AddMember(QStringLiteral("SLOW1"));
    // Nothing is scripted for this member. The first call times out because its wait is below 30;
    // the second succeeds because the time-out itself raised the wait to 30.
    TbwrManager manager;
    manager.SetHotelCustomerNumber(kHotel);
    EXPECT_FALSE(manager.MemberLookupFromID(QStringLiteral("SLOW1")));
    EXPECT_TRUE(manager.TimeOut());
    EXPECT_TRUE(manager.MemberLookupFromID(QStringLiteral("SLOW1")));
    EXPECT_EQ(manager.MemberSearchResult()->MemberShipID(), QStringLiteral("SLOW1"));
    // The simulator notes requests with a wrong content type, endpoint or envelope. An empty list
    // shows that the requests were well formed, and the texts are printed when it is not.
    EXPECT_TRUE(Simulator.Complaints().isEmpty()) << Simulator.Complaints().join(u'\n').toStdString();
}

TEST_F(LoyaltyManagerDb, TheLevelGcciIsShownAndStoredAsBase)
{
    // The whole level is compared without regard to case: "gCcI" turns into "BASE", while "GCCIX"
    // merely begins with it and stays. Each case has its own number, so each gets its own row.
    const struct {
        const char* Id;
        const char* Level;
        const char* Shown;
    } cases[] = {{"6006630000000001", "gCcI", "BASE"},
                 {"6006630000000002", "GCCI", "BASE"},
                 {"6006630000000003", "GOLD", "GOLD"},
                 {"6006630000000004", "GCCIX", "GCCIX"}};
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.Id);
        AddMember(id, QString::fromLatin1(c.Level));
        TbwrManager manager;
        manager.SetHotelCustomerNumber(kHotel);
        // The lookup and the profile details fill different datasets, so the level is checked in
        // both.
        ASSERT_TRUE(manager.MemberLookupFromID(id)) << c.Level;
        EXPECT_EQ(manager.MemberSearchResult()->LoyalLevel(), QString::fromLatin1(c.Shown)) << c.Level;
        // The simulator answers ProfileDetailsGet only with the token from MemberSSOGet, so this
        // one call has to fetch a token first. It is also the call that stores the member.
        ASSERT_TRUE(manager.ProfileDetailsGet(id)) << manager.ErrorText().toStdString();
        EXPECT_EQ(manager.MemberDetail()->LoyalLevel(), QString::fromLatin1(c.Shown)) << c.Level;
        const int row = manager.MemberDetail()->PKBestWesternId();
        // A row number above 0 means that the member has been stored; the queries below need it.
        ASSERT_GT(row, 0);
        EXPECT_EQ(Value(QStringLiteral("SELECT BWR_Tier FROM BestWestern WHERE BWR_ID = %1").arg(row)).toString(),
                  QString::fromLatin1(c.Shown));
        EXPECT_EQ(Value(QStringLiteral("SELECT BWR_CustomerID FROM BestWestern WHERE BWR_ID = %1").arg(row)).toString(),
                  id);
    }
}

TEST_F(LoyaltyManagerDb, AKnownMembersRowIsUpdatedAndKeepsItsCreationDate)
{
    const QString id = QStringLiteral("6006631111111111");
    AddMember(id);
    TbwrManager manager;
    manager.SetHotelCustomerNumber(kHotel);
    ASSERT_TRUE(manager.ProfileDetailsGet(id));
    const int row = manager.MemberDetail()->PKBestWesternId();
    // Month first: "07/04/1980" must not become the 7th of April.
    EXPECT_EQ(manager.MemberDetail()->BirthDate().date(), QDate(1980, 7, 4));
    EXPECT_EQ(manager.MemberDetail()->PointBalance(), 1250);
    const QString where = QStringLiteral(" FROM BestWestern WHERE BWR_ID = %1").arg(row);
    // Sets both dates and the points to values the service would not give. Whatever the second
    // call writes, or leaves alone, can then be told apart.
    db.Exec(QStringLiteral("UPDATE BestWestern SET BWR_CreationDate = '2001-02-03 04:05:06', BWR_UpdateDate = "
                           "'2001-02-03 04:05:06', BWR_Points = 1 WHERE BWR_ID = %1")
                .arg(row));
    // A second manager knows nothing of the row, so it can find it again only through the
    // database.
    TbwrManager again;
    again.SetHotelCustomerNumber(kHotel);
    ASSERT_TRUE(again.ProfileDetailsGet(id));
    EXPECT_EQ(again.MemberDetail()->PKBestWesternId(), row);
    // Still one row: the member was updated, not inserted again.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM BestWestern")).toInt(), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT BWR_CreationDate") + where).toDateTime(),
              QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    // Only the day is compared, as the exact time of the update is not known to the test.
    EXPECT_GT(Value(QStringLiteral("SELECT BWR_UpdateDate") + where).toDateTime().date(), QDate(2001, 2, 3));
    EXPECT_EQ(Value(QStringLiteral("SELECT BWR_Points") + where).toInt(), 1250);
    EXPECT_EQ(Value(QStringLiteral("SELECT BWR_NightsToMaintainTier") + where).toInt(), 4);
}

TEST_F(LoyaltyManagerDb, WithoutAProfileIdEveryLookupFailsWith999AndSendsNothing)
{
    // The member exists in the simulator, so a failure here can't come from a member not found.
    AddMember(QStringLiteral("6006632222222222"));
    TbwrManager manager;
    // This hotel has no entry in Channels, which leaves the property id empty.
    manager.SetHotelCustomerNumber(kHotel + 1);
    EXPECT_TRUE(manager.PropertyId().isEmpty());
    // One call for each way of looking up. They share the manager, so error 999 has to be set
    // again by each of them.
    const std::function<bool()> lookups[] = {
        [&] { return manager.MemberLookupFromID(QStringLiteral("6006632222222222")); },
        [&] { return manager.MemberLookupFromEmail(QStringLiteral("ida@example.org")); },
        [&] {
            return manager.MemberLookupFromName(QStringLiteral("Ida"), QStringLiteral("Lund"), QStringLiteral("Odense"),
                                                {}, {}, {}, {}, true);
        },
        [&] { return manager.CorporateIdLookup(QStringLiteral("12345678"), {}); }};
    for (const auto& lookup : lookups) {
        EXPECT_FALSE(lookup());
        EXPECT_EQ(manager.ErrorCode(), QStringLiteral("999"));
        EXPECT_TRUE(manager.ErrorText().startsWith(QStringLiteral("No profile ID defined\n")));
        // The missing id must not look like a time-out, which would invite a repeat that can't
        // succeed.
        EXPECT_FALSE(manager.TimeOut());
    }
    // Proves that the refusal comes before anything is sent.
    EXPECT_TRUE(Simulator.Requests().isEmpty());
}

TEST_F(LoyaltyManagerDb, TheEarningPreferenceGoesByThePartnersCode)
{
    // A nullptr means that the element must be missing altogether, not just empty. "AAA/CAA" gives
    // points and CAA dollars whatever Point says, with the code sent as "AAA/". "AA" with Point
    // set gives "P" and no partner data; without Point it gives "M" with the airline's code and
    // account. The last row's account has 25 digits and must arrive uncut.
    const struct {
        const char* Partner;
        bool Point;
        const char* Account;
        const char* Award;
        const char* CaaDollars;
        const char* PartnerCode;
        const char* AccountId;
        const char* AirlineCode;
    } cases[] = {{"AAA/CAA", false, "1234567890123456", "P", "Y", "AAA/", "1234567890123456", nullptr},
                 {"AAA/CAA", true, "1234567890123456", "P", "Y", "AAA/", "1234567890123456", nullptr},
                 {"AA", true, "", "P", "N", nullptr, nullptr, nullptr},
                 {"AA", false, "1234567", "M", nullptr, nullptr, nullptr, "AA"},
                 {"TC", false, "1234567890123456789012345", "M", nullptr, nullptr, nullptr, "TC"}};
    for (const auto& c : cases) {
        TbwrManager manager;
        manager.SetHotelCustomerNumber(kHotel);
        TbwrEnrollParams params = Member();
        params.Point = c.Point;
        params.PartnerCode = QString::fromLatin1(c.Partner);
        params.PartnerAccountNumber = QString::fromLatin1(c.Account);
        ASSERT_TRUE(manager.Enroll(params)) << manager.ErrorText().toStdString();
        // Enroll sends several requests, so the preference request is picked by name. Its body is
        // searched because the simulator's Params hold direct parameters only, not nested
        // elements.
        const QByteArray body = Simulator.LastOf(QStringLiteral("ProfileEarningPrefSet")).Body;
        // Expects exactly one element with the given text, or none at all for nullptr; a doubled
        // element fails too.
        const auto one = [&](const char* AName, const char* AExpected) {
            const QStringList found = Elements(body, QString::fromLatin1(AName));
            if (!AExpected)
                EXPECT_TRUE(found.isEmpty()) << c.Partner << " " << AName;
            else
                EXPECT_EQ(found, QStringList{QString::fromLatin1(AExpected)}) << c.Partner << " " << AName;
        };
        one("AwardPreference", c.Award);
        one("CAADollarsInd", c.CaaDollars);
        one("PartnerCode", c.PartnerCode);
        one("AccountID", c.AccountId);
        one("Code", c.AirlineCode);
        if (c.AirlineCode)
            one("FreqFlyerNumber", c.Account);
    }
    EXPECT_TRUE(Simulator.Complaints().isEmpty()) << Simulator.Complaints().join(u'\n').toStdString();
}

TEST_F(LoyaltyManagerDb, AnEnrolmentSendsTheProfileAndStoresTheNewMember)
{
    // "No city found" stands for a missing city and must not reach the service as a name. A real
    // city and an empty one pass unchanged.
    const struct {
        const char* City;
        const char* Sent;
    } cases[] = {{"No city found", ""}, {"Odense", "Odense"}, {"", ""}};
    for (const auto& c : cases) {
        TbwrManager manager;
        manager.SetHotelCustomerNumber(kHotel);
        ASSERT_TRUE(manager.Enroll(Member(QString::fromUtf8(c.City)))) << manager.ErrorText().toStdString();
        const auto profile = Simulator.LastOf(QStringLiteral("ProfileSet"));
        EXPECT_EQ(profile.Params.value(QStringLiteral("CityName")), QString::fromUtf8(c.Sent)) << c.City;
        EXPECT_EQ(profile.Params.value(QStringLiteral("EnrollSource")), QStringLiteral("PMS"));
        EXPECT_EQ(profile.Params.value(QStringLiteral("HotelCode")), QStringLiteral("DK001"));
        EXPECT_EQ(profile.Params.value(QStringLiteral("ProgramCode")), QStringLiteral("TWPOS"));
        // Member() sets no birth date, and none may be made up for it.
        EXPECT_EQ(profile.Params.value(QStringLiteral("BirthDate")), QString());
        const auto prefs = Simulator.LastOf(QStringLiteral("ProfileCommunicationPrefSet"));
        EXPECT_EQ(prefs.Params.value(QStringLiteral("language")), QStringLiteral("ENGLISH"));
        EXPECT_EQ(prefs.Params.value(QStringLiteral("do_NOT_BWR_EMAIL")), QStringLiteral("Y"));
        EXPECT_EQ(prefs.Params.value(QStringLiteral("statementOnly")), QStringLiteral("N"));
        const TbwrDetailDataset* result = manager.EnrollResult();
        ASSERT_NE(result, nullptr);
        // The simulator gives every newly enrolled member the level "BLUE", so this value can only
        // have come from its answer.
        EXPECT_EQ(result->LoyalLevel(), QStringLiteral("BLUE"));
        EXPECT_EQ(result->CityName(), QString::fromUtf8(c.Sent));
        // The stored row is found by the result's own key and must carry the number the service
        // has just given out.
        EXPECT_EQ(Value(QStringLiteral("SELECT BWR_CustomerID FROM BestWestern WHERE BWR_ID = %1")
                            .arg(result->PKBestWesternId()))
                      .toString(),
                  result->MemberShipID());
    }
}

TEST_F(LoyaltyManagerDb, ALaterEnrolmentStepThatFailsKeepsTheMemberAndTheRepeatSkipsTheProfile)
{
    // The steps that follow ProfileSet. Each is made to fail once, when the member already exists
    // at the service.
    const char* steps[] = {"ProfileEarningPrefSet", "ProfileCommunicationPrefSet",
                           "BwrProfileSpecialOfferRegistration"};
    for (const char* step : steps) {
        // The simulator keeps its requests over the whole loop, so the checks below use
        // differences and not totals.
        const int profilesBefore = Simulator.Sent(QStringLiteral("ProfileSet"));
        const int offersBefore = Simulator.Sent(QStringLiteral("BwrProfileSpecialOfferRegistration"));
        TbwrManager manager;
        manager.SetHotelCustomerNumber(kHotel);
        int chosen = 0;
        // Stands for the window in which offers are ticked. It gets the session token and returns
        // two offer ids, which lead to two registrations.
        manager.OnPromotion = [&](const QString& AToken) {
            ++chosen;
            EXPECT_TRUE(AToken.startsWith(QStringLiteral("TOKEN-")));
            return QStringLiteral("4711,12");
        };
        Simulator.FailNext(QString::fromLatin1(step));
        // Enroll returns false, yet Enrolled() is true: the result alone doesn't tell whether a
        // member exists, and a caller that forgot this could enrol the guest twice.
        EXPECT_FALSE(manager.Enroll(Member())) << step;
        ASSERT_TRUE(manager.Enrolled()) << step;
        const QString member = manager.EnrollResult()->MemberShipID();
        // The message names the new member number, so that the desk knows it although the
        // enrolment has not finished.
        EXPECT_TRUE(manager.ErrorText().contains(member)) << manager.ErrorText().toStdString();
        EXPECT_EQ(
            Value(QStringLiteral("SELECT COUNT(*) FROM BestWestern WHERE BWR_CustomerID = '%1'").arg(member)).toInt(),
            1)
            << step;

        // The repeat must use the same manager, since that is where the enrolled member is
        // remembered.
        EXPECT_TRUE(manager.Enroll(Member())) << manager.ErrorText().toStdString();
        EXPECT_EQ(Simulator.Sent(QStringLiteral("ProfileSet")), profilesBefore + 1) << step;
        EXPECT_EQ(manager.EnrollResult()->MemberShipID(), member);
        // One question over both attempts: an answer already given is kept for the repeat.
        EXPECT_EQ(chosen, 1) << step;
        // Each offer registered once, the refused one once more.
        const int refusedAgain = QByteArray(step) == "BwrProfileSpecialOfferRegistration" ? 1 : 0;
        // Normally two requests, one for each id. When the registration itself is refused, the
        // first request is sent again, which makes three.
        EXPECT_EQ(Simulator.Sent(QStringLiteral("BwrProfileSpecialOfferRegistration")), offersBefore + 2 + refusedAgain)
            << step;
        EXPECT_EQ(Simulator.LastOf(QStringLiteral("BwrProfileSpecialOfferRegistration"))
                      .Params.value(QStringLiteral("promoIdValue")),
                  QStringLiteral("12"));
    }
}

TEST_F(LoyaltyManagerDb, ACorporateDiscountReadsTheSameInEveryLanguageAndTheAccountIsStored)
{
    // The discount is a text in the answer, so one account has a decimal number and the other a
    // text that is no number.
    Simulator.AddAccount(
        {QStringLiteral("12345678"), QStringLiteral("Acme A/S"), QStringLiteral("RC1"), QStringLiteral("12.5")});
    Simulator.AddAccount(
        {QStringLiteral("87654321"), QStringLiteral("Acme Two"), QStringLiteral("RC2"), QStringLiteral("n/a")});
    // Holds the default locale, which is put back after the loop so that later tests don't run in
    // Turkish.
    const QLocale before;
    // Danish and Turkish write decimals with a comma, so reading "12.5" by the default locale
    // would go wrong there.
    for (const auto language : {QLocale::Danish, QLocale::English, QLocale::Turkish}) {
        QLocale::setDefault(QLocale(language));
        TbwrManager manager;
        manager.SetHotelCustomerNumber(kHotel);
        // No number, just the beginning of the name, which both accounts share.
        ASSERT_TRUE(manager.CorporateIdLookup({}, QStringLiteral("Acme")));
        TbwrCorporateDataset& accounts = *manager.CorporateLookResult();
        ASSERT_EQ(accounts.RecordCount(), 2);
        accounts.First();
        EXPECT_EQ(accounts.CorpNumber(), QStringLiteral("12345678"));
        EXPECT_DOUBLE_EQ(accounts.Discount(), 12.5) << QLocale(language).name().toStdString();
        EXPECT_EQ(accounts.CorporateRow().Discount, 12.5);
        accounts.Next();
        // "n/a" is read as 0, not as an error.
        EXPECT_DOUBLE_EQ(accounts.Discount(), 0);
        // The store and the key read after it work on the current row, so the cursor has to be
        // back on the first account.
        accounts.First();
        manager.UpdateBestWesternCorp();
        const int row = accounts.PKBestWesternId();
        ASSERT_GT(row, 0);
        EXPECT_EQ(Value(QStringLiteral("SELECT BWR_CustomerID FROM BestWestern WHERE BWR_ID = %1").arg(row)).toString(),
                  QStringLiteral("12345678"));
    }
    QLocale::setDefault(before);
    // Three rounds but one row: the second and third round updated what the first one stored.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM BestWestern")).toInt(), 1);
    // The corporate lookup spells this parameter "timeOutValue", unlike the "timeoutValue" of the
    // member lookups, and asks with 30 although no time-out came before.
    EXPECT_EQ(Simulator.LastRequest().Params.value(QStringLiteral("timeOutValue")), QStringLiteral("30"));
}

TEST_F(LoyaltyManagerDb, ACallRunsOnAWorkerThreadWhileTheCallerWaits)
{
    AddMember(QStringLiteral("6006633333333333"));
    int waits = 0;
    bool doneSeen = false;
    // The window gets a function that tells whether the call has finished. It has to keep asking
    // until that is true, as a real window would while it stays open.
    SetLoyaltyWaitWindow([&](const std::function<bool()>& ADone) {
        ++waits;
        while (!ADone())
            QThread::yieldCurrentThread();
        doneSeen = true;
    });
    TbwrManager manager;
    manager.SetHotelCustomerNumber(kHotel);
    const bool found = manager.MemberLookupFromID(QStringLiteral("6006633333333333"));
    // Removed before the test ends, because the function refers to this test's local variables and
    // would otherwise be called by later tests.
    SetLoyaltyWaitWindow({});
    EXPECT_TRUE(found);
    // One call opens one wait.
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(doneSeen);
    // A transfer error comes back to the caller as the call's exception.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsBWRwsAddress, QStringLiteral("ftp://127.0.0.1/x"), 0));
    THotelSetupTX::CacheClear(true);
    // The ftp address makes the transfer itself fail. Unlike an error answered by the service,
    // which gives false, this is thrown on the caller's thread.
    EXPECT_ANY_THROW(manager.MemberLookupFromID(QStringLiteral("6006633333333333")));
}

} // namespace vendrix
