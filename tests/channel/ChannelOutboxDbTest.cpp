// The channel outbox on both engines: the rows each posting writes, the delta
// list's JSON against golden text, the producers' accounts by action and number
// of rate levels and their one-message-a-day split, and a rolled-back unit that
// leaves nothing.

#include "OutboxFixture.h"
#include "channel/link/OTADeltaList.h"
#include "channel/link/OTAInventoryUpdate.h"
#include "data/sets/BaseQuery.h"
#include "support/GoldenFile.h"

#include <QSqlQuery>
#include <functional>

namespace vendrix {

namespace {

// The name given to the fixture here groups the database tests under one suite. The JSON test
// further down uses plain TEST instead, because it only turns records into text and needs no
// database.
class ChannelOutbox : public TOutboxTest {};

// One posting with the rows it should leave. Log makes the call on a log that the test has already
// opened, so each row of the table holds only the arguments and the expected result. RootType is
// the number expected in the header. Deltas tells whether the posting writes the delta list it was
// given or ignores it.
struct TLogCase {
    const char* Name;
    std::function<bool(TOTAPostLog&)> Log;
    int RootType;
    bool Deltas;
    const char* Detail;      // the detail table, or ""
    const char* DetailCheck; // a condition the detail row meets
};

// The table is built once and handed out by reference. Its size is also the expected number of
// distinct echo tokens, so a new case needs no other count changed.
const QList<TLogCase>& LogCases()
{
    // The arguments mostly differ within a call, so that a value written to the wrong column fails
    // the condition. LogAvailNotif(7, 3, true, false), for instance, must give rate level 7, sync
    // request 3, Specified 1 and Batch 0.
    static const QList<TLogCase> cases = {
        {"AvailNotif", [](auto& l) { return l.LogAvailNotif(7, 3, true, false); }, 3, true, "OTAPostHotelAvailNotif",
         "SpecificRateLevelId = 7 AND SyncRequestId = 3 AND Specified = 1 AND Batch = 0"},
        {"BookingRuleNotif", [](auto& l) { return l.LogBookingRuleNotif(true, 4, true); }, 7, true,
         "OTAPostHotelBookingRuleNotif", "IsGroup = 1 AND SyncRequestId = 4 AND Batch = 1"},
        {"InvAdjust",
         [](auto& l) {
             // The group action is stored as a number: OTAgaDelete must arrive as 3, while
             // OTAgaSync in the next case arrives as 4.
             return l.LogInvAdjust(true, QStringLiteral("Fair"), QStringLiteral("P1"), true, OTAgaDelete, false);
         },
         21, true, "OTAPostHotelInvAdjust",
         "IsGroup = 1 AND AdjustReason = 'Fair' AND PromotionCode = 'P1' AND OneRecordPerDay = 1 AND GroupAction = 3"},
        {"InvCountNotif", [](auto& l) { return l.LogInvCountNotif(-1, 0, true, false, OTAgaSync, false); }, 27, true,
         "OTAPostHotelInvCountNotif", "SpecificRateLevelId = -1 AND Specified = 1 AND IsGroup = 0 AND GroupAction = 4"},
        {"RateAmountNotif", [](auto& l) { return l.LogRateAmountNotif(false, 5, true); }, 39, true,
         "OTAPostHotelRateAmountNotif", "IsGroup = 0 AND SyncRequestId = 5 AND Batch = 1"},
        {"RatePlanNotif", [](auto& l) { return l.LogRatePlanNotif(true, 6, false); }, 41, true,
         "OTAPostHotelRatePlanNotif", "IsGroup = 1 AND SyncRequestId = 6 AND Batch = 0"},
        {"ResNotif",
         [](auto& l) {
             // The action is translated before it is logged, so the row holds the channel's number
             // 1 for a cancellation. The second date is a null QDateTime, which the posting must
             // accept.
             return l.LogResNotif(1001, 2, ChannelResAction(OtaResActionCancel),
                                  QDateTime(QDate(2024, 5, 1), QTime(9, 0)), QDateTime(), 17, true);
         },
         49, true, "OTAPostHotelResNotif",
         "ReferenceNumber = 1001 AND GuestNumber = 2 AND Action = 1 AND CancellationNumber = 17 AND Batch = 1"},
        {"ProfileCreate", [](auto& l) { return l.LogProfileModify(88, QStringLiteral("a@b.dk"), false, true); }, 89,
         true, "OTAPostProfile", "CustomerNumber = 88 AND OldMailAddress = 'a@b.dk' AND IsCreate = 1"},
        {"ProfileModify", [](auto& l) { return l.LogProfileModify(88, QString(), false, false); }, 89, true,
         "OTAPostProfile", "CustomerNumber = 88 AND IsCreate = 0"},
        {"LoyaltyRedemption",
         [](auto& l) {
             // More than the four decimals money keeps: rounded there.
             return l.LogLoyaltyCertificateRedemption(true, 40, TCurrency::FromString("12.34567").value(),
                                                      QStringLiteral("g@h.dk"), QStringLiteral("9911"));
         },
         91, false, "OTAPostLoyaltyCertificateRedemption",
         "GetBalance = 1 AND BonusPointAmount = 40 AND Email = 'g@h.dk' AND CardNumber = '9911'"},
        {"SummerHousePortal", [](auto& l) { return l.LogSummerHousePortal(OTAshaPrice); }, 101, true, "", ""},
        {"PurchaseItem", [](auto& l) { return l.LogPurchaseItem(2, 300, 41, 77, true); }, 85, false,
         "OTAPostPurchaseItem", "FolioType = 2 AND FolioNumber = 300 AND PkInvoice = 41 AND AddressNumber = 77"},
    };
    return cases;
}

} // namespace

// Runs every case of the table through a unit of its own and reads the rows back after the commit.
// Everything is looked up by the identity of the header just written, so rows from earlier cases
// don't disturb the counts.
TEST_F(ChannelOutbox, EveryPostingWritesItsHeaderDeltasInOrderAndDetailRowAndOnlyDeliveredKindsArePending)
{
    // The product numbers 11, 12 and 13 identify the records when they are read back. The ranges
    // differ in length, yet each record must give one row: the log itself does not split by day.
    const TOTADeltaList deltas = {Delta(QDate(2024, 5, 1), QDate(2024, 5, 2), 11),
                                  Delta(QDate(2024, 5, 3), QDate(2024, 5, 3), 12),
                                  Delta(QDate(2024, 5, 4), QDate(2024, 5, 9), 13)};
    for (const TLogCase& c : LogCases()) {
        SCOPED_TRACE(c.Name);
        // The identity and the token are kept outside the block because the checks need them after
        // the unit has ended.
        int id = 0;
        QString token;
        {
            // The inner block ends the unit before anything is checked. If the posting fails, the
            // ASSERT leaves the test before Commit and the unit is not kept.
            TXStateGuard work(QStringLiteral("ChannelOutbox.Log"));
            token = TOTAPostLog::NextEchoToken(work.State());
            TOTAPostLog log(work.State(), QStringLiteral("DK-ODE"), token, &deltas);
            ASSERT_TRUE(c.Log(log));
            id = log.MainIdentity();
            work.Commit();
        }
        const QString ofId = QStringLiteral("FK_OTAPostMainId = %1").arg(id);
        // A new header must have no resend stamp, and it must carry exactly the token drawn above.
        EXPECT_EQ(Count("OTAPostMain", QStringLiteral("Id = %1 AND RootType = %2 AND HotelCode = 'DK-ODE'"
                                                      " AND EchoToken = '%3' AND DateStampResend IS NULL")
                                           .arg(id)
                                           .arg(c.RootType)
                                           .arg(token)),
                  1);
        if (c.Deltas) {
            // Sorting by Id makes the comparison cover the order of writing as well as the
            // content. A list written backwards would give 13, 12, 11 and fail.
            QSqlQuery q = db.Exec(
                QStringLiteral("SELECT ProductNumber FROM OTAPostDelta WHERE %1 ORDER BY Id").arg(ofId));
            QList<int> products;
            while (q.next())
                products << q.value(0).toInt();
            EXPECT_EQ(products, (QList<int>{11, 12, 13}));
        } else {
            EXPECT_EQ(Count("OTAPostDelta", ofId), 0);
        }
        // An empty table name starts with the terminating zero, so the condition is false and a
        // posting without a detail table skips this check.
        if (*c.Detail) {
            EXPECT_EQ(Count(c.Detail, ofId + QStringLiteral(" AND ") + c.DetailCheck), 1);
        }
        // A root type that the sender delivers gets one pending row with no tries yet. For the
        // others the expected count is 0, so a row waiting for a delivery that won't come is an
        // error too.
        EXPECT_EQ(Count("OTAPostSendState", ofId + QStringLiteral(" AND State = 0 AND Tries = 0")),
                  TOTAOutboxSender::Sends(TOTARootType(c.RootType)) ? 1 : 0);
    }
    // The loyalty amount is money with four decimals.
    QSqlQuery amount = db.Exec("SELECT Amount FROM OTAPostLoyaltyCertificateRedemption");
    ASSERT_TRUE(amount.next());
    // Five decimals are printed to show the rounding. 12.34567 kept with four decimals is 12.3457
    // and prints as 12.34570; cutting it off would print 12.34560, and keeping it whole 12.34567.
    EXPECT_EQ(QString::number(amount.value(0).toDouble(), 'f', 5), QStringLiteral("12.34570"));
    // Each posting drew its own echo token.
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT EchoToken) FROM OTAPostMain"), int(LogCases().size()));
}

TEST_F(ChannelOutbox, AnEmptyDeltaListWritesTheHeaderAndDetailOnlyAndARolledBackUnitLeavesNothing)
{
    // An empty list and a null list pointer are both allowed and must give the same result: header
    // and detail row, but no delta rows.
    const TOTADeltaList none;
    {
        TXStateGuard work(QStringLiteral("ChannelOutbox.Empty"));
        TOTAPostLog log(work.State(), QStringLiteral("DK-ODE"), QStringLiteral("1"), &none);
        log.LogInvCountNotif(-1, 0, true, false, OTAgaCreate, false);
        TOTAPostLog without(work.State(), QStringLiteral("DK-ODE"), QStringLiteral("2"), nullptr);
        without.LogAvailNotif(-1, 0, true, false);
        work.Commit();
    }
    EXPECT_EQ(Count("OTAPostMain"), 2);
    EXPECT_EQ(Count("OTAPostHotelInvCountNotif"), 1);
    EXPECT_EQ(Count("OTAPostHotelAvailNotif"), 1);
    EXPECT_EQ(Count("OTAPostDelta"), 0);

    const TOTADeltaList one = {Delta(QDate(2024, 5, 1), QDate(2024, 5, 2), 11)};
    {
        // This unit ends without Commit, which is what rolls it back. The list has a record this
        // time, so header, delta and send state would all show if anything survived.
        TXStateGuard work(QStringLiteral("ChannelOutbox.RolledBack"));
        TOTAPostLog log(work.State(), QStringLiteral("DK-ODE"), TOTAPostLog::NextEchoToken(work.State()), &one);
        log.LogInvCountNotif(-1, 0, true, false, OTAgaCreate, false);
    }
    EXPECT_EQ(Count("OTAPostMain"), 2);
    EXPECT_EQ(Count("OTAPostDelta"), 0);
    // The two pending rows belong to the two postings committed above, so the rolled-back one
    // added none.
    EXPECT_EQ(Count("OTAPostSendState"), 2);
}

TEST_F(ChannelOutbox, TheReservationActionsAreStoredByTheChannelsOrdinals)
{
    // The stored numbers have gaps, and the mapping is not one to one: undoing a check-in,
    // changing status, a deposit and a name list are all stored as 5, the same as a modification.
    // The original action can't be read back from the row.
    const QList<std::pair<TOtaReservationAction, int>> cases = {
        {OtaResActionBook, 0},          {OtaResActionCancel, 1},   {OtaResActionNoShow, 4},
        {OtaResActionModify, 5},        {OtaResActionCheckIn, 6},  {OtaResActionCheckOut, 7},
        {OtaResActionCheckOutFolio, 8}, {OtaResActionOutroom, 11}, {OtaResActionUndoCheckIn, 5},
        {OtaResActionChangeStatus, 5},  {OtaResActionDeposit, 5},  {OtaResActionNameList, 5}};
    for (const auto& [action, stored] : cases)
        EXPECT_EQ(int(ChannelResAction(action)), stored) << int(action);
    EXPECT_EQ(SummerHousePortalRootType(OTAshaAccommodation), ortshpAccommodationRQ);
    EXPECT_EQ(SummerHousePortalRootType(OTAshaService), ortshpServiceRQ);
}

TEST(ChannelOutboxJson, TheDeltaListIsTheGoldenText)
{
    const auto at = [](int ADay, int AHour, int AMinute) {
        return QDateTime(QDate(2024, 1, ADay), QTime(AHour, AMinute));
    };
    TOTADeltaRec spec;
    spec.FromDate = at(1, 0, 0);
    spec.ToDate = at(2, 0, 0);
    spec.ProductNumber = 12;
    TOTADeltaRec fractions;
    // Times of day become fractions of a day: noon is a half, and 08:00 is a third, which has no
    // finite decimal form, so the golden text also fixes how many digits are written. ToDate lies
    // before FromDate here, and the record is still written as it stands.
    fractions.FromDate = at(1, 12, 0);
    fractions.ToDate = at(1, 8, 0);
    fractions.ProductNumber = -3;
    fractions.ProductNumberCSV = QStringLiteral("11,12");
    fractions.OnlyTopLevel = true;
    fractions.OldNonExclusiveStatus = 2;
    fractions.RatePlanId = 45;
    // The name mixes a quote, a backslash, a line feed, a tab and a control character, which JSON
    // must escape, with a letter outside ASCII.
    fractions.RatePlanName = QStringLiteral("Say \"hi\"\\\n\tnow \u00e6\x01");
    fractions.InvPerRoomType = true;
    TOTADeltaRec old;
    // 30 December 1899 is day 0 of the day count, so 18:00 on it is 0.75 with nothing before the
    // decimal point. 1 March 1900 is day 61, and one second past midnight adds only 1/86400, a
    // very small fraction.
    old.FromDate = QDateTime(QDate(1899, 12, 30), QTime(18, 0));
    old.ToDate = QDateTime(QDate(1900, 3, 1), QTime(0, 0, 1));
    QByteArray out;
    // No record, one record and three records, each list on a line of its own, so that both the
    // empty array and the separators between records are covered.
    for (const TOTADeltaList& list : {TOTADeltaList{}, TOTADeltaList{spec}, TOTADeltaList{spec, fractions, old}})
        out += DeltaListToJSON(list).toUtf8() + '\n';
    EXPECT_TRUE(TGoldenCase(QStringLiteral("channel"), QStringLiteral("delta-lists")).Matches(out));
    // The simplest record is also spelled out here: 1 January 2024 is day 45292 and the next day
    // 45293, both without decimals because they fall on midnight. The fields left unset appear as
    // zeros and empty strings and are not dropped.
    EXPECT_EQ(DeltaListToJSON({spec}), QStringLiteral("{\"OTADeltaList\":[[45292,45293,12,\"\",0,0,0,\"\",0]]}"));
}

TEST_F(ChannelOutbox, AProducerAddsEachRecordOnceAndSendsOneMessageADayToAnOutboundPerDayAccount)
{
    db.Exec("UPDATE CustomerOTA SET OutboundPerDay = 1 WHERE HotelCode = 'DK-ODE'");
    Levels(2);
    // With two rate levels the account takes the update only if it has the action for multiple
    // levels.
    Actions(OtaATInventory, {OtaLAMultipleRateLevels});
    TOTAInventoryUpdate update;
    // With nothing added, posting succeeds and writes no header.
    EXPECT_TRUE(update.PostOTASchema());
    EXPECT_EQ(Count("OTAPostMain"), 0);
    // The same record is added twice, and only one is kept. Otherwise each day below would carry
    // two deltas.
    update.Add(Delta(QDate(2024, 5, 3), QDate(2024, 5, 5), 12));
    update.Add(Delta(QDate(2024, 5, 3), QDate(2024, 5, 5), 12));
    ASSERT_EQ(update.Deltas().size(), 1);
    {
        TXStateGuard work(QStringLiteral("ChannelOutbox.PerDay"));
        update.PostOTASchema(work.State());
        work.Commit();
    }
    // Both ends of the range count: 3 to 5 May is three days and so three messages. The check is
    // an ASSERT because the loop indexes the postings.
    ASSERT_EQ(update.Postings().size(), 3);
    EXPECT_EQ(Count("OTAPostMain", "RootType = 27 AND HotelCode = 'DK-ODE'"), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT EchoToken) FROM OTAPostMain"), 3);
    for (int i = 0; i < 3; ++i) {
        // The postings come in date order, so the one at index i belongs to 3 May plus i days. Its
        // single delta is narrowed to that day, with the same date at both ends.
        const QString day = QDate(2024, 5, 3 + i).toString(QStringLiteral("yyyy-MM-dd"));
        const QString ofId = QStringLiteral("FK_OTAPostMainId = %1").arg(update.Postings().at(i));
        EXPECT_EQ(Count("OTAPostDelta", ofId), 1);
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FromDate, ToDate FROM OTAPostDelta WHERE %1").arg(ofId));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toDateTime().date().toString(Qt::ISODate), day);
        EXPECT_EQ(q.value(1).toDateTime().date().toString(Qt::ISODate), day);
    }
    EXPECT_EQ(Count("OTAPostHotelInvCountNotif", "Specified = 1 AND IsGroup = 0 AND GroupAction = 0 AND Batch = 0"), 3);
}

TEST_F(ChannelOutbox, TheAccountsThatTakeAnUpdateFollowTheirActionAndTheirNumberOfRateLevels)
{
    struct TCase {
        int Levels;
        QList<int> Actions;
        bool Takes;
    };
    // An account with no levels takes nothing, even with both actions. One level needs the action
    // for one level, and two or more need the one for multiple levels; the wrong action is no
    // substitute, and neither is having none.
    const QList<TCase> cases = {
        {0, {OtaLAOneRateLevel, OtaLAMultipleRateLevels}, false},
        {1, {OtaLAOneRateLevel}, true},
        {1, {OtaLAMultipleRateLevels}, false},
        {2, {OtaLAOneRateLevel}, false},
        {2, {OtaLAMultipleRateLevels}, true},
        {3, {}, false},
    };
    for (const bool status : {false, true}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << (status ? "status " : "inventory ") << c.Levels << " levels");
            // The rounds share one database, so headers from an earlier round would be counted in
            // this one.
            db.Exec("DELETE FROM OTAPostMain");
            Levels(c.Levels);
            Actions(status ? OtaATAvailability : OtaATInventory, c.Actions);
            // Both producers are used through their base class, so the same steps and the same
            // table hold for status (root type 3) and inventory (root type 27).
            std::unique_ptr<TOTADeltaProducer> update;
            if (status)
                update = std::make_unique<TOTAStatusUpdate>();
            else
                update = std::make_unique<TOTAInventoryUpdate>();
            update->Add(Delta(QDate(2024, 5, 3), QDate(2024, 5, 5), 12));
            TXStateGuard work(QStringLiteral("ChannelOutbox.Accounts"));
            update->PostOTASchema(work.State());
            work.Commit();
            // An update that is taken gives one message although its delta spans three days, since
            // this test does not ask for one message a day.
            EXPECT_EQ(Count("OTAPostMain", QStringLiteral("RootType = %1").arg(status ? 3 : 27)), c.Takes ? 1 : 0);
            // The rule is also asked directly, so a failure shows whether the rule or the
            // selection of accounts is at fault.
            EXPECT_EQ(TOTADeltaProducer::AccountTakesUpdate(c.Levels, c.Actions), c.Takes);
        }
    }
    // The selection by itself: an account that sends room-type availability is
    // left out unless asked for, and the channel facts.
    db.Exec("UPDATE CustomerOTA SET SendRoomTypeAvailability = 1");
    TBaseQuery accounts(TXState::GetDefaultState());
    // The call only prepares the query; the caller opens it. It is closed again before the second
    // selection is put into the same object.
    TRateLevelChannelFX::SelectForOTAUpdate(accounts, -1, true, {}, false, orgHotelInvCountNotif, false, false, false,
                                            false);
    accounts.Open();
    EXPECT_TRUE(accounts.Eof());
    accounts.Close();
    TRateLevelChannelFX::SelectForOTAUpdate(accounts, -1, true, QStringLiteral("DK-ODE"), true, orgHotelInvCountNotif,
                                            false, false, true, false);
    accounts.Open();
    ASSERT_FALSE(accounts.Eof());
    EXPECT_EQ(accounts.FieldByName(QStringLiteral("RateLevelChannelId")).toInt(), 9);
    EXPECT_EQ(accounts.FieldByName(QStringLiteral("OTACompanyName")).toString(), QStringLiteral("Evolution"));
    // The 3 is left by the last case of the table above, so adding or reordering cases there
    // changes what is expected here.
    EXPECT_EQ(TRateLevelChannelFX::NumberOfLevels(2), 3);
    EXPECT_EQ(TRateLevelChannelFX::NumberOfLevels(1), 0);
    EXPECT_EQ(TRateLevelChannelFX::HotelCodeByChannelId(9), QStringLiteral("DK-ODE"));
    // A channel without a hotel code gives an empty string. The comparison does not tell a null
    // QString from an empty one.
    EXPECT_EQ(TRateLevelChannelFX::HotelCodeByChannelId(8), QString());
    // Both start as false, so the true values below can only come from the call.
    bool external = false, inventory = false;
    TRateLevelChannelFX::GetChannelInfo(external, inventory);
    EXPECT_TRUE(external);
    EXPECT_TRUE(inventory);
}

TEST_F(ChannelOutbox, ChannelActionsAreAddedOnceAndRemovedOneByOneOrAllOfAnAccount)
{
    // All steps run in one unit, and Exists is given its state so that it can see rows not yet
    // committed.
    TXStateGuard work(QStringLiteral("ChannelOutbox.Actions"));
    TCustomerOTAActionFX::Add(work.State(), 10, 2, 500, OtaATReservation, 5);
    TCustomerOTAActionFX::Add(work.State(), 10, 2, 500, OtaATReservation, 5);
    TCustomerOTAActionFX::Add(work.State(), 10, 2, 500, OtaATInventory, 1);
    TCustomerOTAActionFX::Add(work.State(), 20, 1, 500, OtaATInventory, 1);
    EXPECT_TRUE(TCustomerOTAActionFX::Exists(10, 2, 500, OtaATReservation, 5, work.State()));
    TCustomerOTAActionFX::Remove(work.State(), 10, 2, 500, OtaATReservation, 5);
    EXPECT_FALSE(TCustomerOTAActionFX::Exists(10, 2, 500, OtaATReservation, 5, work.State()));
    // The action is put back so that RemoveAll has two different actions of the account to delete,
    // this one and the inventory action.
    TCustomerOTAActionFX::Add(work.State(), 10, 2, 500, OtaATReservation, 5);
    TCustomerOTAActionFX::RemoveAll(work.State(), 10, 2, 500);
    work.Commit();
    // Only the action of customer 20 remains, which shows that RemoveAll keeps to the account it
    // is given.
    EXPECT_EQ(Count("CustomerOTAAction"), 1);
    EXPECT_EQ(Count("CustomerOTAAction", "FKCustomerNumber = 20"), 1);
}

} // namespace vendrix
