// The restriction manager on both engines: a restriction set on a day for the
// rate levels of a requestor or of one channel writes a row per level link in the
// caller's unit of work and one inventory and one availability-status message
// per account that takes them; the update log records the vacant rooms of each
// row's room type, counting each day once, and a failed run leaves its rows for
// the next one.

#include "OutboxFixture.h"
#include "channel/RegisterChannel.h"
#include "channel/restrictions/RateLevelRestrictionMX.h"
#include "products/ProductMX.h"
#include "rooms/availability/AvailabilityServices.h"
#include "data/sets/BaseQuery.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/roomtypes/RoomTypeFX.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// The set-up builds two sellers: one reached through channel 9 with levels 1 and 2, and one
// through channel 10 with level 3. A test then sets restrictions inside its own unit of work,
// commits, and reads both results back as strings: Rows for the restriction rows, Messages for the
// outbox. Comparing sorted string lists shows a missing, extra or doubled row in one step.
class RateRestrictionsManager : public TOutboxTest {
protected:
    void SetUp() override
    {
        TOutboxTest::SetUp();
        {
            // A guard that ends without Commit drops its work, so the new tables are committed
            // before the plain db statements below insert into them.
            TXStateGuard work(QStringLiteral("RateRestrictionsManager.SetUp"));
            TDatabaseSchema::CreateTables(
                work.State(), {"RateLevelRestriction", "RateLevelRoomTypeXtab", "RateLevelRoomTypeRestrictionXtab",
                               "RateLevelRestrictionRateChannelXtab", "RateLevelRoomTypeRestrictionXTab_Hist"});
            work.Commit();
        }
        // The order of these three rows matters. Their Ids are left to the table, and the links
        // and expected strings below count on 1 for Closed, 2 for Min stay and 3 for No arrival.
        // The Id is not the RestrictionType: Min stay has Id 2 but type 4.
        db.Exec("INSERT INTO RateLevelRestriction (Name, RestrictionType) VALUES ('Closed', 1), ('Min stay', 4),"
                " ('No arrival', 3)");
        // The Copenhagen account's requestor sells one level through channel 10.
        db.Exec("INSERT INTO RateLevelChannel (RateLevelChannelId, Name, FK_OTARequestorId) VALUES (10, 'Chain', 1)");
        Levels(2);
        // The period runs from 2024 to 2030 and so contains the June 2024 days of the tests. Level
        // 3 is sold through channel 10 and is kept apart from levels 1 and 2, so a restriction set
        // for one seller cannot hide in the rows of the other.
        db.Exec("INSERT INTO RateLevelChannelRateLevelXTab (FKRateLevelChannelId, FKRateLevelId, SortNumber,"
                " StartDate, EndDate) VALUES (10, 3, 1, '2024-01-01 00:00:00', '2030-01-01 00:00:00')");
        TXStateGuard work(QStringLiteral("RateRestrictionsManager.Links"));
        // Nine links, three per level. Type 0 stands for the top-level link, the one that belongs
        // to the level as a whole rather than to a room type.
        for (int level : {1, 2, 3})
            for (int type : {0, 12, 14})
                TRateLevelRoomTypeXTabFX::Add(work.State(), level, type);
        // Channel 9 offers "Closed" (exclusive) and "Min stay", channel 10 only "Closed".
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 1, 9, 1, true);
        // No arrival, Id 3, is given to neither channel. The rlrCTA case relies on that to ask for
        // a kind that is not on offer.
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 2, 9, 2, false);
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 1, 10, 1, true);
        // Both accounts are entered for both action groups, so a restriction that is written
        // should give four messages: two accounts times two kinds. Leaving out a group here would
        // break the counts of the tests that read the outbox.
        for (TOtaActionType group : {OtaATInventory, OtaATAvailability}) {
            TCustomerOTAActionFX::Add(work.State(), 10, 2, 500, group, OtaLAMultipleRateLevels);
            TCustomerOTAActionFX::Add(work.State(), 20, 1, 500, group, OtaLAOneRateLevel);
        }
        work.Commit();
    }

    // The restriction rows of the day, "level/type:restriction:length" in key order.
    QStringList Rows(const QDate& ADay)
    {
        // The day is a half-open range from midnight to the next midnight, which would also find a
        // row carrying a time of day. A null room type is read as 0, and the 2 in ORDER BY is that
        // column, so a level's top-level link comes before its links 12 and 14.
        QSqlQuery q = db.Exec(
            QStringLiteral(
                "SELECT l.FKRateLevelId, COALESCE(l.FKRoomTypeNumber, 0), r.FKRateLevelRestrictionId,"
                " r.RestrictionLength FROM RateLevelRoomTypeRestrictionXtab r INNER JOIN RateLevelRoomTypeXtab l"
                " ON l.Id = r.FKRateLevelRoomTypeXTabId WHERE r.DateStamp >= '%1 00:00:00' AND r.DateStamp < '%2 "
                "00:00:00'"
                " ORDER BY l.FKRateLevelId, 2, r.FKRateLevelRestrictionId")
                .arg(ADay.toString(Qt::ISODate), ADay.addDays(1).toString(Qt::ISODate)));
        QStringList rows;
        // A null length is written as "-" to keep it apart from a length of 0, as in "1/12:1:0".
        while (q.next())
            rows << QStringLiteral("%1/%2:%3:%4")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).isNull() ? QStringLiteral("-") : q.value(3).toString());
        return rows;
    }

    // Builds the expected form of Rows when each link of the levels holds the same single
    // restriction. Each({1, 2}, "1:0") gives six strings, from "1/0:1:0" to "2/14:1:0". The levels
    // must be passed in ascending order, because Rows sorts by level and the lists are compared in
    // order.
    static QStringList Each(const QList<int>& ALevels, const QString& ARest)
    {
        QStringList rows;
        for (int level : ALevels)
            for (int type : {0, 12, 14})
                rows << QStringLiteral("%1/%2:%3").arg(level).arg(type).arg(ARest);
        return rows;
    }

    // The outbox's messages of a root type as "hotel code:from:to" per delta.
    QStringList Messages(int ARootType)
    {
        // The inner join gives a line per delta, not per message: a message with two periods
        // appears twice and one without a delta not at all. A test that needs the number of
        // messages has to count OTAPostMain itself.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT m.HotelCode, d.FromDate, d.ToDate FROM OTAPostMain m"
                                             " INNER JOIN OTAPostDelta d ON d.FK_OTAPostMainId = m.Id"
                                             " WHERE m.RootType = %1 ORDER BY m.HotelCode, m.Id, d.Id")
                                  .arg(ARootType));
        QStringList messages;
        while (q.next())
            messages << QStringLiteral("%1:%2:%3")
                            .arg(q.value(0).toString(), q.value(1).toDateTime().date().toString(Qt::ISODate),
                                 q.value(2).toDateTime().date().toString(Qt::ISODate));
        return messages;
    }

    // The expected strings and the history rows spell this date out, so a change here has to be
    // carried into them.
    const QDate Day{2024, 6, 1};
};

} // namespace

// The cases run in order on the same day, each starting from the rows its predecessor committed.
// They cover input that writes nothing, a first write, a second kind beside it and an exclusive
// kind that replaces both.
TEST_F(RateRestrictionsManager, ARestrictionIsSetOnEveryLinkOfTheChannelsLevelsAndPushedToEachAccount)
{
    struct TCase {
        const char* Name;
        bool ByChannel;
        // A channel number when ByChannel is set, otherwise a requestor number. Channel 9 and
        // requestor 2 lead to the same six links.
        int Owner;
        TRLRestriction Restriction;
        int Length;
        // True does not mean that rows were written: a missing requestor and a kind not on offer
        // also return true. Of these cases just the minimum stay of 0 nights is refused.
        bool Result;
        // The complete rows of the day after the case, including what earlier cases left there.
        QStringList After;
        int Messages; // new messages of each kind
    };
    const QStringList closed = Each({1, 2}, QStringLiteral("1:0"));
    // Each cannot build this list, because a link now holds two restrictions and Rows puts them
    // side by side: "1/0:1:0", "1/0:2:3", then "1/12:1:0", and so on up to twelve strings.
    const QStringList closedAndMinStay = [] {
        QStringList rows;
        for (int level : {1, 2})
            for (int type : {0, 12, 14})
                rows << QStringLiteral("%1/%2:1:0").arg(level).arg(type)
                     << QStringLiteral("%1/%2:2:3").arg(level).arg(type);
        return rows;
    }();
    // Reordering the cases changes what they should find. Min stay joins Closed because its link
    // to channel 9 is not exclusive. Setting Closed again clears the minimum stays because its
    // link is, so the day goes from twelve rows back to six.
    const QList<TCase> cases = {
        {"no requestor", false, 0, rlrClose, 0, true, {}, 0},
        {"minimum stay of no night", false, 2, rlrMLOS, 0, false, {}, 0},
        {"a kind the channel does not offer", false, 2, rlrCTA, 0, true, {}, 0},
        {"closed on both levels' links", false, 2, rlrClose, 0, true, closed, 2},
        {"a minimum stay beside it", true, 9, rlrMLOS, 3, true, closedAndMinStay, 2},
        {"closed again, exclusive", true, 9, rlrClose, 0, true, closed, 2},
    };
    // A running total per kind, since the outbox is not emptied between the cases. It stays at 0
    // for the first three and then goes to 2, 4 and 6, half of it for each account.
    int messages = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXStateGuard work(QStringLiteral("RateRestrictionsManager.Set"));
        EXPECT_EQ(c.ByChannel ? TRateLevelRoomTypeRestrictionXTabMX::SetRestrictionForChannel(
                      work.State(), Day, c.Owner, c.Restriction, c.Length, false, false)
                              : TRateLevelRoomTypeRestrictionXTabMX::SetRestriction(
                                  work.State(), Day, c.Owner, c.Restriction, c.Length, false, false),
                  c.Result);
        // Committed even when the call returned false. The empty rows found afterwards then show
        // that the call wrote nothing, not that a rollback removed it.
        work.Commit();
        EXPECT_EQ(Rows(Day), c.After);
        messages += c.Messages;
        // Both accounts take the day: Odense through its two levels, Copenhagen
        // through its one.
        const QStringList day = [&] {
            QStringList each;
            // After the last case the total is 6, which gives three equal entries per hotel.
            // Messages sorts by hotel code, so the DK-CPH entries have to come before the DK-ODE
            // ones.
            for (int i = 0; i < messages / 2; ++i)
                each << QStringLiteral("DK-CPH:2024-06-01:2024-06-01");
            for (int i = 0; i < messages / 2; ++i)
                each << QStringLiteral("DK-ODE:2024-06-01:2024-06-01");
            return each;
        }();
        EXPECT_EQ(Messages(27), day);
        EXPECT_EQ(Messages(3), day);
    }
    // Counted over the whole table, not just the day that Rows reads: no row may point at a
    // restriction with the id 0.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXtab WHERE FKRateLevelRestrictionId = 0"), 0);

    // A rolled-back unit leaves neither rows nor messages.
    const int before = Count("OTAPostMain");
    {
        TXStateGuard work(QStringLiteral("RateRestrictionsManager.RolledBack"));
        // The call still returns true, since it tells how the work inside the unit went and not
        // whether it was stored. The next day is used because Day already holds rows from the
        // cases.
        EXPECT_TRUE(TRateLevelRoomTypeRestrictionXTabMX::SetRestriction(work.State(), Day.addDays(1), 2, rlrClose, 0,
                                                                        false, false));
    }
    EXPECT_EQ(Rows(Day.addDays(1)), QStringList());
    EXPECT_EQ(Count("OTAPostMain"), before);

    // Several days at once: one message per account, a period per run of days.
    db.Exec("DELETE FROM OTAPostDelta");
    // The deltas are deleted first because they refer to these rows through FK_OTAPostMainId. With
    // an empty outbox the checks below need not allow for the six messages of each kind from the
    // cases.
    db.Exec("DELETE FROM OTAPostMain");
    {
        TXStateGuard work(QStringLiteral("RateRestrictionsManager.Days"));
        // The days are given out of order and one of them twice: 13, 11, 12, 15 and again 12 June.
        // They must be sorted and made distinct before they are joined into periods, which gives
        // 11 to 13 and 15 June.
        EXPECT_TRUE(TRateLevelRoomTypeRestrictionXTabMX::SetRestrictionForChannel(
            work.State(), {Day.addDays(12), Day.addDays(10), Day.addDays(11), Day.addDays(14), Day.addDays(11)}, 9,
            rlrMLOS, 2, false));
        work.Commit();
    }
    // The day that was passed twice has one row per link like the others. A second row would make
    // its list longer than six.
    for (int offset : {10, 11, 12, 14})
        EXPECT_EQ(Rows(Day.addDays(offset)), Each({1, 2}, QStringLiteral("2:2")));
    // 14 June lies between the two periods and was not asked for, so joining the days must not
    // fill the gap.
    EXPECT_EQ(Rows(Day.addDays(13)), QStringList());
    // The end of a period is its last restricted day, not the day after: a single day has the same
    // date twice.
    const QStringList periods = {"DK-CPH:2024-06-11:2024-06-13", "DK-CPH:2024-06-15:2024-06-15",
                                 "DK-ODE:2024-06-11:2024-06-13", "DK-ODE:2024-06-15:2024-06-15"};
    EXPECT_EQ(Messages(27), periods);
    EXPECT_EQ(Messages(3), periods);
    // Two accounts times two kinds. Each message carries two deltas, so the eight lines read above
    // come from four messages.
    EXPECT_EQ(Count("OTAPostMain"), 4);
}

// One link of level 3 is given history and its two neighbours none, so a single call shows both
// the restored row and the fallback to the restriction asked for.
TEST_F(RateRestrictionsManager, SetEarlierTakesEachLinksNewestHistoryRowWhereItHasOne)
{
    const int link = TRateLevelRoomTypeXTabFX::LinkId(3, 12);
    {
        TXStateGuard history(QStringLiteral("RateRestrictionsManager.History"));
        // The tuples hold the day in June, the restriction, the length and the day in May the row
        // was made. For 1 June the row made on 2 May beats that of 1 May. The row of 3 May is
        // newer still but belongs to 2 June, so choosing by age without looking at the day would
        // pick the wrong one.
        for (auto [day, restriction, length, made] : {std::tuple{1, 3, 5, 1}, {1, 2, 4, 2}, {2, 3, 6, 3}}) {
            TBaseQuery q(history.State());
            q.SetCommand(QStringLiteral("INSERT INTO RateLevelRoomTypeRestrictionXTab_Hist (DateStamp,"
                                        " FKRateLevelRestrictionId, FKRateLevelRoomTypeXTabId, RestrictionLength,"
                                        " UpdDateTime) VALUES (:Day, :Restriction, :Link, :Length, :Made)"));
            q.CommandParams().Set(QStringLiteral("Day"), QDateTime(QDate(2024, 6, day), QTime(0, 0)));
            q.CommandParams().Set(QStringLiteral("Restriction"), restriction);
            q.CommandParams().Set(QStringLiteral("Link"), link);
            q.CommandParams().Set(QStringLiteral("Length"), length);
            q.CommandParams().Set(QStringLiteral("Made"), QDateTime(QDate(2024, 5, made), QTime(10, 0)));
            q.ExecSQL();
        }
        // Committed first, so the history stands in the database before the unit under test
        // begins.
        history.Commit();
    }
    TXStateGuard work(QStringLiteral("RateRestrictionsManager.SetEarlier"));
    // The first flag after the length asks for the earlier restriction. Requestor 1 sells level 3
    // through channel 10, which leads to the links 3/0, 3/12 and 3/14.
    EXPECT_TRUE(TRateLevelRoomTypeRestrictionXTabMX::SetRestriction(work.State(), Day, 1, rlrClose, 0, true, false));
    work.Commit();
    // Link 3/12 gets restriction 2 with length 4 from its history in place of Closed, although
    // channel 10 does not offer that kind. The other two links have no history and get Closed as
    // asked.
    EXPECT_EQ(Rows(Day), (QStringList{"3/0:1:0", "3/12:2:4", "3/14:1:0"}));
}

// Follows the manager through its whole cycle: nothing loaded, loaded, edited, applied and
// deleted. ApplyData writes into the unit the manager was built on, and the caller still has to
// commit that unit.
TEST_F(RateRestrictionsManager, TheChannelsRowsOfARangeAreEditedInTheManagersClientAndApplied)
{
    {
        TXStateGuard work(QStringLiteral("RateRestrictionsManager.Rows"));
        // Three days on the three links of level 3 make nine rows. The sixth day lies outside the
        // ranges loaded below and shows that LoadRows keeps to its range.
        EXPECT_TRUE(TRateLevelRoomTypeRestrictionXTabMX::SetRestrictionForChannel(
            work.State(), {Day, Day.addDays(1), Day.addDays(5)}, 10, rlrClose, 0, false));
        work.Commit();
    }
    TXStateGuard work(QStringLiteral("RateRestrictionsManager.Edit"));
    TRateLevelRoomTypeRestrictionXTabMX manager(work.State());
    // Before LoadRows there is no dataset to apply: ApplyData reports false, and callers must be
    // ready for a null dataset.
    EXPECT_FALSE(manager.ApplyData());
    EXPECT_EQ(manager.GetMasterDataset(), nullptr);
    EXPECT_FALSE(manager.Modified());

    // The flag chooses between the top-level link alone and the links of the room types as well:
    // two rows for the two days here, six in the second call.
    ASSERT_TRUE(manager.LoadRows(10, false, Day, Day.addDays(1)));
    ASSERT_NE(manager.GetMasterDataset(), nullptr);
    EXPECT_EQ(manager.GetMasterDataset()->RecordCount(), 2); // the top-level link's two days
    ASSERT_TRUE(manager.LoadRows(10, true, Day, Day.addDays(1)));
    TBasicClient& rows = *manager.GetMasterDataset();
    EXPECT_EQ(rows.RecordCount(), 6);
    EXPECT_FALSE(manager.Modified());
    // The link of the last row is read from the row further down, but its day is taken for
    // granted. The removal loads the second day alone and expects to find the 7 there, so the rows
    // must keep ending with that day.
    rows.Last();
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("RoomsAllocated"), 7);
    rows.Post();
    const int link = rows.FieldByName(QStringLiteral("FKRateLevelRoomTypeXTabId")).toInt();
    // The change counts once it has been posted. Loading alone left Modified false, and a
    // successful ApplyData sets it back to false.
    EXPECT_TRUE(manager.Modified());
    EXPECT_TRUE(manager.ValidateData());
    ASSERT_TRUE(manager.ApplyData());
    EXPECT_FALSE(manager.Modified());
    work.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXtab WHERE RoomsAllocated = 7"
                                    " AND FKRateLevelRoomTypeXTabId = %1")
                         .arg(link)),
              1);
    // Together with the count above this shows that one row was written: the other days of the
    // link and the other links kept their null.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXtab WHERE RoomsAllocated IS NOT NULL"), 1);

    // A row deleted in the client goes into the history as it was.
    TXStateGuard remove(QStringLiteral("RateRestrictionsManager.Remove"));
    // A new manager on a new unit, since the first unit has been committed.
    TRateLevelRoomTypeRestrictionXTabMX deleting(remove.State());
    ASSERT_TRUE(deleting.LoadRows(10, true, Day.addDays(1), Day.addDays(1)));
    TBasicClient& day = *deleting.GetMasterDataset();
    // The day holds a row for each of the three links and Delete takes the current one, so the
    // cursor must first be moved to the edited link.
    ASSERT_TRUE(day.Locate(QStringLiteral("FKRateLevelRoomTypeXTabId"), {link}));
    day.Delete();
    ASSERT_TRUE(deleting.ApplyData());
    remove.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXTab_Hist"
                                    " WHERE FKRateLevelRoomTypeXTabId = %1 AND RoomsAllocated = 7"
                                    " AND FKRateLevelRestrictionId = 1 AND RestrictionLength = 0")
                         .arg(link)),
              1);
    // Nine rows were set and one was deleted. The rows outside the loaded range are still there.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXtab"), 8);
}

namespace {

// The schema's first hotel with room types A (two rooms), B (one room) and C
// (none), and restriction rows on links of A, B, C and a room type that is gone.
class RateRestrictionsUpdateLog : public TPoolTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below work through its db.
        TPoolTest::SetUp();
        TDatabaseSchema::Update([](const QString&) {});
        // The hotel set-up is cached statically and could still hold what an earlier test loaded,
        // so it is emptied before it is read against the new schema.
        THotelSetupTX::CacheClear(true);
        RegisterAvailabilityProcedures();
        const int hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
        for (const char* type : {"A", "B", "C"})
            db.Exec(QStringLiteral("INSERT INTO RoomTypes (Type, Text, HotelNumber) VALUES ('%1', '%1', %2)")
                        .arg(QLatin1String(type))
                        .arg(hotel));
        // The database assigns the numbers, so they are read back. The types were inserted in the
        // order A, B, C, and Available relies on the numbers rising in that order.
        A = Scalar("SELECT RoomTypeNumber FROM RoomTypes WHERE Type = 'A'");
        B = Scalar("SELECT RoomTypeNumber FROM RoomTypes WHERE Type = 'B'");
        C = Scalar("SELECT RoomTypeNumber FROM RoomTypes WHERE Type = 'C'");
        for (auto [room, type] : {std::pair{101, A}, {102, A}, {201, B}})
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber)"
                                   " VALUES (%1, %1, %2, %3)")
                        .arg(room)
                        .arg(hotel)
                        .arg(type));
        // The room types were inserted by plain SQL, which the shared list does not notice.
        // Without the reload it would not know A, B and C.
        TRoomTypeFX::ReloadShared();
        db.Exec("INSERT INTO RateLevelRestriction (Name, RestrictionType) VALUES ('Closed', 1)");
        // The highest Id is that of the row just inserted, wherever the numbering of the table
        // stands.
        const int closed = Scalar("SELECT MAX(Id) FROM RateLevelRestriction");
        TXStateGuard work(QStringLiteral("RateRestrictionsUpdateLog.SetUp"));
        // 9999 has no row in RoomTypes and plays the room type that is gone.
        for (int type : {A, B, C, 9999})
            TRateLevelRoomTypeXTabFX::Add(work.State(), 1, type);
        QString ids;
        // Four links by two days make eight rows. LinkId is given the state of the unit because
        // the links above are not committed yet. The tests look links up without one after the
        // commit.
        for (int type : {A, B, C, 9999})
            for (const QDate& day : {Day, Day.addDays(1)})
                TRateLevelRoomTypeRestrictionXTabFX::Add(work.State(),
                                                         TRateLevelRoomTypeXTabFX::LinkId(1, type, work.State()),
                                                         closed, day, -1, -1, true, false, ids, false);
        work.Commit();
    }

    void TearDown() override
    {
        // The log may still be running on its thread, so it must be finished before the base class
        // takes the database away. The shared caches are then reset so that the next test does not
        // start with the room types of this one.
        TRateLevelRoomTypeRestrictionXTabMX::WaitForUpdateLogs();
        THotelSetupTX::CacheClear(true);
        TRoomTypeFX::ReloadShared();
        TPoolTest::TearDown();
    }

    // "type:available" of the rows in type and day order, "-" for none.
    QStringList Available()
    {
        // Sorting by number gives A, B and C in turn with 9999 last, two days each. The tests pick
        // entries by position and depend on this order.
        QSqlQuery q = db.Exec("SELECT l.FKRoomTypeNumber, r.RoomsAvailableRoomType FROM"
                              " RateLevelRoomTypeRestrictionXtab r INNER JOIN RateLevelRoomTypeXtab l"
                              " ON l.Id = r.FKRateLevelRoomTypeXTabId ORDER BY l.FKRoomTypeNumber, r.DateStamp");
        QStringList rows;
        while (q.next()) {
            const int type = q.value(0).toInt();
            rows << QStringLiteral("%1:%2").arg(type == A   ? "A"
                                                : type == B ? "B"
                                                : type == C ? "C"
                                                            : "gone",
                                                q.value(1).isNull() ? QStringLiteral("-") : q.value(1).toString());
        }
        return rows;
    }

    int A = 0, B = 0, C = 0;
    const QDate Day{2024, 6, 1};
};

} // namespace

// Covers the log's three ways to go: a run that fails, a run in the caller's thread and a run on
// its own thread that finds part of the rows already filled.
TEST_F(RateRestrictionsUpdateLog, EachRowGetsItsRoomTypesVacantRoomsCountedOnceADay)
{
    const QStringList empty = {"A:-", "A:-", "B:-", "B:-", "C:-", "C:-", "gone:-", "gone:-"};
    ASSERT_EQ(Available(), empty);
    // A failed run is rolled back and logged, and leaves its rows for the next.
    db.Exec("ALTER TABLE Rooms RENAME TO RoomsAway");
    // With Rooms renamed, the count of the rooms cannot be made. The failure comes back as false
    // rather than as an exception, and the eight rows keep their null.
    EXPECT_FALSE(TRateLevelRoomTypeRestrictionXTabMX::UpdateLog(false));
    db.Exec("ALTER TABLE RoomsAway RENAME TO Rooms");
    EXPECT_EQ(Available(), empty);

    EXPECT_TRUE(TRateLevelRoomTypeRestrictionXTabMX::UpdateLog(false));
    // Eight rows share two dates. Going row by row would have counted eight days.
    EXPECT_EQ(TRateLevelRoomTypeRestrictionXTabMX::LastUpdateLogDays(), 2);
    const QStringList filled = Available();
    // Nothing is sold, so the vacant rooms equal the rooms of the type: 101 and 102 for A, 201 for
    // B, on both days.
    EXPECT_EQ(filled.mid(0, 4), (QStringList{"A:2", "A:2", "B:1", "B:1"}));
    // Positions 4 and 5 belong to type C and are not checked here. The room type that is gone
    // keeps its null even though the run succeeded.
    EXPECT_EQ(filled.mid(6), (QStringList{"gone:-", "gone:-"}));

    // On the thread: a new row of the day is filled, the others left as they are.
    db.Exec(QStringLiteral("UPDATE RateLevelRoomTypeRestrictionXtab SET RoomsAvailableRoomType = NULL"
                           " WHERE FKRateLevelRoomTypeXTabId = %1")
                .arg(TRateLevelRoomTypeXTabFX::LinkId(1, B)));
    TRateLevelRoomTypeRestrictionXTabMX::UpdateLog(true);
    // With true the call hands the work to a thread, so the rows may be read only after this wait.
    // The earlier calls with false were done when they returned.
    TRateLevelRoomTypeRestrictionXTabMX::WaitForUpdateLogs();
    EXPECT_EQ(Available(), filled);
}

TEST_F(RateRestrictionsUpdateLog, TheClosedDaysAndTheAllocationsAnswerThroughThePointsTheProgramFills)
{
    // Fills the points that the two Get calls below read, so it has to come before them. Both are
    // emptied again at the end.
    RegisterChannel();
    const int hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
    // Channel 9 reaches the restriction rows in two steps: customer 1 has the channel, and the
    // channel sells level 1, the level of the links from the set-up.
    db.Exec("INSERT INTO RateLevelChannel (RateLevelChannelId, Name, ChannelType) VALUES (9, 'Web', 1)");
    db.Exec("INSERT INTO RateLevelChannelCustomerXTab (FKCustomerNumber, FKRateLevelChannelId) VALUES (1, 9)");
    db.Exec("INSERT INTO RateLevelChannelRateLevelXTab (FKRateLevelChannelId, FKRateLevelId, SortNumber, StartDate,"
            " EndDate) VALUES (9, 1, 1, '2024-01-01 00:00:00', '2030-01-01 00:00:00')");
    // The second day keeps room type B open: the channel is not closed as a whole.
    {
        TXStateGuard work(QStringLiteral("RateRestrictionsUpdateLog.OpenB"));
        TRateLevelRoomTypeRestrictionXTabFX::Remove(work.State(), TRateLevelRoomTypeXTabFX::LinkId(1, B, work.State()),
                                                    Day.addDays(1));
        work.Commit();
    }
    std::shared_ptr<ISalesChannelService> channels = TSalesChannelService::Get();
    EXPECT_EQ(channels->AvailableChannels(1).size(), 1);
    EXPECT_EQ(channels->CountMaxAvailableChannelsPerHotel(), 1);
    // The range is a day wider on both sides. The days before and after have no rows and count as
    // open, the second day is open through B, and so 1 June alone remains.
    EXPECT_EQ(channels->ClosedDates(hotel, 9, Day.addDays(-1), Day.addDays(2)), QList<QDate>{Day});
    // Nothing links channel 8 to a level, so there is nothing to close and the list is empty
    // rather than an error.
    EXPECT_EQ(channels->ClosedDates(hotel, 8, Day.addDays(-1), Day.addDays(2)), QList<QDate>());
    // The detailed rows, of the hotel as a whole and of the channel: the link of a
    // room type that is gone never counts.
    for (const QString& call : {QStringLiteral("EXEC OTAGetRestrictionInfo :AStartDate, :AEndDate, :AHotelNumber"),
                                QStringLiteral("EXEC OTAGetRestrictionInfoForChannelDetailed :AStartDate, :AEndDate,"
                                               " :AHotelNumber, :ARateLevelChannelId, :ARateLevelIdCSV")}) {
        SCOPED_TRACE(call.toStdString());
        TBaseQuery q(TXState::GetDefaultState());
        q.SetCommand(call);
        q.CommandParams().Set(QStringLiteral("AStartDate"), QDateTime(Day, QTime(0, 0)));
        q.CommandParams().Set(QStringLiteral("AEndDate"), QDateTime(Day.addDays(1), QTime(0, 0)));
        q.CommandParams().Set(QStringLiteral("AHotelNumber"), hotel);
        // Both loops set the channel and the list of levels, although the first call does not name
        // them. It is the second call that needs them.
        q.CommandParams().Set(QStringLiteral("ARateLevelChannelId"), 9);
        q.CommandParams().Set(QStringLiteral("ARateLevelIdCSV"), QStringLiteral("1"));
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next()) {
            const int type = q.FieldByName(QStringLiteral("RoomTypeNumber")).toInt();
            rows << QStringLiteral("%1:%2")
                        .arg(q.FieldByName(QStringLiteral("DateStamp")).toDateTime().date().day())
                        .arg(type == A   ? "A"
                             : type == B ? "B"
                             : type == C ? "C"
                                         : "?");
        }
        // 2:B is missing because its row was removed above. A "?" in the list would be a row of
        // the room type that is gone.
        EXPECT_EQ(rows, (QStringList{"1:A", "1:B", "1:C", "2:A", "2:C"}));
    }

    // Product 1001 of level 1 has two rooms of type A allocated on the first
    // night; product 1002's level has no allocation.
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, FKRateLevelId, DayProduct, FixedPrice,"
            " MarkAsDeleted, PriceOverWrite) VALUES (1001, 'Web rate', 1, 0, 0, 0, 0),"
            " (1002, 'Rack', 2, 0, 0, 0, 0)");
    // There is no condition on the day, so both days of the link get the allocation. The stay
    // asked for below covers the first night alone.
    db.Exec(QStringLiteral("UPDATE RateLevelRoomTypeRestrictionXtab SET RoomsAllocated = 2"
                           " WHERE FKRateLevelRoomTypeXTabId = %1")
                .arg(TRateLevelRoomTypeXTabFX::LinkId(1, A)));
    std::shared_ptr<IRateLevelAllocation> allocation = TRateLevelAllocation::Get();
    EXPECT_TRUE(allocation->AnyChannel());
    const QDateTime booked(QDate(2024, 5, 1), QTime(12, 0));
    struct TCase {
        int Rooms;
        QSet<int> Kept;
    };
    // Two rooms fit the allocation of 2 and keep both products. Three do not, and 1001 drops out.
    // 1002 stays in either case, because a level without an allocation is not limited by one.
    for (const TCase& c : {TCase{2, {1001, 1002}}, TCase{3, {1002}}}) {
        SCOPED_TRACE(c.Rooms);
        EXPECT_EQ(allocation->ProductsWithAllocation(hotel, Day, Day.addDays(1), booked, A, {1001, 1002}, c.Rooms),
                  c.Kept);
    }
    // An allocation the night has sold out leaves the product out.
    db.Exec("UPDATE RateLevelRoomTypeRestrictionXtab SET RoomsAllocated = 0");
    // An allocation of 0 differs from none at all: 0 drops 1001 even for a single room, while 1002
    // still has no allocation and stays.
    EXPECT_EQ(allocation->ProductsWithAllocation(hotel, Day, Day.addDays(1), booked, A, {1001, 1002}, 1),
              QSet<int>{1002});
    int dropped = 0;
    // The same question put directly to the manager, with the products as text. It also reports
    // through the last argument how many products were dropped, so a caller can tell an empty
    // answer from an empty question.
    EXPECT_TRUE(TRateLevelRoomTypeRestrictionXTabMX::RateLevelGetAllocation(hotel, Day, Day.addDays(1), booked, A,
                                                                            QStringLiteral("1001"), 1, true, &dropped)
                    .isEmpty());
    EXPECT_EQ(dropped, 1);
    // The points are static and outlive the test, so the services are taken out again before
    // another test can find them.
    TSalesChannelService::Install(nullptr);
    TRateLevelAllocation::Install(nullptr);
}

// Compares the procedures with a small model kept in the test, rooms per type and nights sold, so
// the expected figures are computed apart from the SQL they check.
TEST_F(RateRestrictionsUpdateLog, TheInventoryAndStatusAnswerTheRoomsTheHotelHasSoldAndLeftPerDay)
{
    const int hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
    // Three rooms of type A (it has two) are sold for the first night; type B
    // has one room allocated to level 1 on the first day and is open on the
    // second.
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber,"
            " BookedTypeNumber, Price, ProductNumber, Adults) VALUES (1, '20240601', '20240602', 3, NULL, "
            + QString::number(A) + ", 90, 7, 1)");
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (1, 1000001, 0)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (1000001, 0, 0)");
    db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER)"
                           " VALUES (1000001, 0, %1)")
                .arg(hotel));
    const int linkB = TRateLevelRoomTypeXTabFX::LinkId(1, B);
    db.Exec(QStringLiteral("UPDATE RateLevelRoomTypeRestrictionXtab SET RoomsAllocated = 1"
                           " WHERE FKRateLevelRoomTypeXTabId = %1")
                .arg(linkB));
    {
        TXStateGuard work(QStringLiteral("RateRestrictionsUpdateLog.OpenB"));
        // Removing the row takes its Closed and its allocation together, so on the second day B is
        // both open and without a cap.
        TRateLevelRoomTypeRestrictionXTabFX::Remove(work.State(), linkB, Day.addDays(1));
        work.Commit();
    }

    // The test's own count: the rooms of each type and the nights sold.
    std::map<int, int> rooms;
    for (int type : {A, B, C})
        rooms[type] = Scalar(QStringLiteral("SELECT COUNT(*) FROM Rooms WHERE RoomTypeNumber = %1").arg(type));
    // ADay is the day in June. The stay arrives on the 1st and departs on the 2nd, so the night of
    // the 2nd is not sold.
    const auto sold = [&](int ADay, int AType) { return ADay == 1 && AType == A ? 3 : 0; };
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NumberOfRoomsForHotel(1)")), rooms[A] + rooms[B] + rooms[C]);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NumberOfRoomsForRoomType(%1)").arg(A)), rooms[A]);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NumberOfRoomsForRoomType(0)")), 0);

    using TFlags = std::vector<std::pair<const char*, bool>>;
    // Runs a procedure for the two days and returns its rows under "day:type", or "day:all" when
    // the room type is null, with the columns joined by "/" in the order asked for. A null value
    // shows as "-". Two rows with the same key would overwrite each other, so a call must yield
    // one row per day and type.
    const auto run = [&](const QString& ACall, const QStringList& AColumns, const TFlags& AFlags) {
        TBaseQuery q(TXState::GetDefaultState());
        q.SetCommand(ACall);
        q.CommandParams().Set(QStringLiteral("AStartDate"), QDateTime(Day, QTime(0, 0)));
        q.CommandParams().Set(QStringLiteral("AEndDate"), QDateTime(Day.addDays(1), QTime(0, 0)));
        q.CommandParams().Set(QStringLiteral("AHotelNumber"), hotel);
        // The level is set just for the calls that name it. The colon matters: ":ASpecRateLevelId"
        // does not contain ":ARateLevelId" and so does not trigger this.
        if (ACall.contains(QLatin1String(":ARateLevelId")))
            q.CommandParams().Set(QStringLiteral("ARateLevelId"), 1);
        for (const auto& [name, on] : AFlags)
            q.CommandParams().Set(QLatin1String(name), on);
        q.Open();
        std::map<QString, QString> rows;
        for (; !q.Eof(); q.Next()) {
            const QVariant type = q.FieldByName(QStringLiteral("RoomTypeNumber"));
            QStringList values;
            for (const QString& column : AColumns)
                values << (q.FieldByName(column).isNull() ? QStringLiteral("-") : q.FieldByName(column).toString());
            rows[QStringLiteral("%1:%2")
                     .arg(q.FieldByName(QStringLiteral("DateStamp")).toDateTime().date().day())
                     .arg(type.isNull() ? QStringLiteral("all") : QString::number(type.toInt()))] =
                values.join(QLatin1Char('/'));
        }
        return rows;
    };
    const QString sep = QStringLiteral("/");
    const auto key = [](int ADay, int AType) { return QStringLiteral("%1:%2").arg(ADay).arg(AType); };

    const auto soldRows = run(QStringLiteral("EXEC OTAGetInventorySold :AStartDate, :AEndDate, :AHotelNumber"),
                              {QStringLiteral("Sold")}, {});
    // at throws when a key is missing, so a type with nothing sold, and even C without a room,
    // must still have a row with 0.
    for (int day : {1, 2})
        for (int type : {A, B, C})
            EXPECT_EQ(soldRows.at(key(day, type)), QString::number(sold(day, type))) << day << type;

    const QString inventory = QStringLiteral("EXEC OTAGetInventory :AStartDate, :AEndDate, :AHotelNumber,"
                                             " :ARateLevelId, :APerRoomType, :AOnlyTopLevel, :ASpecRateLevelId,"
                                             " :ACentralizedAllotment");
    const QStringList columns = {"Rooms", "Sold", "Vacant", "RoomsAllocated", "Available"};
    // Per room type for level 1: B's allocation caps what is available; A is
    // sold beyond its rooms.
    const auto perType = run(inventory, columns,
                             {{"APerRoomType", true},
                              {"AOnlyTopLevel", false},
                              {"ASpecRateLevelId", true},
                              {"ACentralizedAllotment", false}});
    for (int day : {1, 2})
        for (int type : {A, B, C}) {
            // On the first day A gives "2/3/-1/-/0": Vacant may fall below zero, Available may
            // not. B gives "1/0/1/1/1" on the first day and "1/0/1/-/1" on the second, where its
            // allocation is gone. C gives "0/0/0/-/0".
            const int vacant = rooms[type] - sold(day, type);
            const bool allocated = type == B && day == 1;
            EXPECT_EQ(perType.at(key(day, type)),
                      QStringList({QString::number(rooms[type]), QString::number(sold(day, type)),
                                   QString::number(vacant), allocated ? QStringLiteral("1") : QStringLiteral("-"),
                                   QString::number(std::max(0, allocated ? std::min(vacant, 1) : vacant))})
                          .join(sep))
                << day << type;
        }
    // The hotel as a whole, without a level: the vacant rooms are what is offered.
    const auto whole = run(inventory, columns,
                           {{"APerRoomType", false},
                            {"AOnlyTopLevel", false},
                            {"ASpecRateLevelId", false},
                            {"ACentralizedAllotment", false}});
    const int all = rooms[A] + rooms[B] + rooms[C];
    for (int day : {1, 2}) {
        // The rooms sold beyond A's own count against the whole hotel: three rooms less three sold
        // leave 0 on the first day, although B's room is free, which gives "3/3/0/0/0". The second
        // day gives "3/0/3/3/3". RoomsAllocated holds the vacant rooms here and not a null.
        const int vacant = all - sold(day, A);
        EXPECT_EQ(whole.at(QStringLiteral("%1:all").arg(day)),
                  QStringList({QString::number(all), QString::number(sold(day, A)), QString::number(vacant),
                               QString::number(std::max(0, vacant)), QString::number(std::max(0, vacant))})
                      .join(sep));
    }

    // The status: closed by the level's "closed" rows or by nothing left, and
    // the rooms sold beyond A's only when asked for.
    const QString status = QStringLiteral("EXEC OTAGetStatus :AStartDate, :AEndDate, :AHotelNumber, :ARateLevelId,"
                                          " :APerRoomType, :ASpecRateLevelId, :ACentralizedAllotment,"
                                          " :AOutboundOverbookData");
    for (bool overbook : {false, true}) {
        SCOPED_TRACE(overbook);
        const auto rows = run(status, {QStringLiteral("Closed"), QStringLiteral("Overbooked")},
                              {{"APerRoomType", true},
                               {"ASpecRateLevelId", true},
                               {"ACentralizedAllotment", false},
                               {"AOutboundOverbookData", overbook}});
        // Three sold of two rooms is an overbooking of 1, shown when the flag asks for it. Closed
        // is 1 either way.
        EXPECT_EQ(rows.at(key(1, A)), overbook ? QStringLiteral("1/1") : QStringLiteral("1/0"));
        // B still has its room on the first day, so it is the restriction row that closes it.
        EXPECT_EQ(rows.at(key(1, B)), QStringLiteral("1/0"));
        // The one open case: no closing row any more and a room left.
        EXPECT_EQ(rows.at(key(2, B)), QStringLiteral("0/0"));
        EXPECT_EQ(rows.at(key(2, C)), QStringLiteral("1/0"));
    }
}

// The lines are chosen so that each condition of the query has one that it must leave out: the
// hotel, the last day and the allotment.
TEST_F(RateRestrictionsUpdateLog, AnAllotmentsCountsAreReadByRoomTypeAndDayForTheHotelsAsked)
{
    const int hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
    // A room type of another hotel. It should show up just when the read is not limited to the
    // first hotel.
    db.Exec(QStringLiteral("INSERT INTO RoomTypes (Type, Text, HotelNumber) VALUES ('X', 'X', %1)").arg(hotel + 1));
    const int other = Scalar("SELECT RoomTypeNumber FROM RoomTypes WHERE Type = 'X'");
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, FKRateLevelId, DayProduct, FixedPrice,"
            " MarkAsDeleted, PriceOverWrite) VALUES (1001, 'Group rate', 1, 0, 0, 0, 0)");
    db.Exec("INSERT INTO Allotments (AllotmentNumber, Name, FK_ProductNumber) VALUES (5, 'Group', 1001),"
            " (6, 'Other', 1001)");
    struct TLine {
        int Allotment, Type;
        const char* Day;
        QVariant Initial, Change;
    };
    // Allocated is the initial count plus the change: 4 - 1 = 3 for B, 3 + 2 = 5 for A on the 2nd,
    // and 2 for A on the 1st, where the null change counts as 0. The line of 4 June falls after
    // the range, which ends on the 3rd, and the last one belongs to allotment 6. B is inserted
    // first to show that the result is sorted.
    for (const TLine& l :
         {TLine{5, B, "20240602", 4, -1}, TLine{5, A, "20240601", 2, QVariant()}, TLine{5, A, "20240602", 3, 2},
          TLine{5, A, "20240604", 9, 0}, TLine{5, other, "20240601", 7, 0}, TLine{6, A, "20240601", 8, 0}}) {
        TSqlParams values;
        for (const auto& [name, value] : {std::pair<const char*, QVariant>{"a", l.Allotment},
                                          {"t", l.Type},
                                          {"d", QString::fromLatin1(l.Day)},
                                          {"i", l.Initial},
                                          {"c", l.Change}})
            values.Set(QLatin1String(name), value);
        db.Exec("INSERT INTO AllotmentLines (AllotmentNumber, RoomTypeNumber, DateStamp, InitialCount, TotalChange)"
                " VALUES (:a, :t, :d, :i, :c)",
                values);
    }
    const auto read = [&](const QString& AHotels) {
        TBaseQuery q(TXState::GetDefaultState());
        TRateLevelRoomTypeRestrictionXTabFX::SelectForGroupInvCount(q, Day, Day.addDays(2), AHotels, 5);
        QStringList rows;
        for (q.Open(); !q.Eof(); q.Next())
            rows << QStringLiteral("%1:%2:%3:%4")
                        .arg(q.FieldByName(QStringLiteral("RoomTypeNumber")).toInt() == other ? QStringLiteral("X")
                             : q.FieldByName(QStringLiteral("RoomTypeNumber")).toInt() == A   ? QStringLiteral("A")
                                                                                              : QStringLiteral("B"))
                        .arg(RestrictionDay(q.FieldByName(QStringLiteral("DateStamp"))).day())
                        .arg(q.FieldByName(QStringLiteral("Allocated")).toInt())
                        .arg(q.FieldByName(QStringLiteral("FK_ProductNumber")).toInt());
        return rows;
    };
    const QStringList ofHotel = {"A:1:2:1001", "A:2:5:1001", "B:2:3:1001"};
    EXPECT_EQ(read(QString::number(hotel)), ofHotel);
    // -1 stands for every hotel and brings in X. Passing no list means the same.
    EXPECT_EQ(read(QStringLiteral("-1")), (QStringList{"A:1:2:1001", "A:2:5:1001", "B:2:3:1001", "X:1:7:1001"}));
    EXPECT_EQ(read(QString()), read(QStringLiteral("-1")));
    // The hotels arrive as text, and text that is not a list of numbers must make the read throw
    // instead of returning rows.
    EXPECT_THROW(read(QStringLiteral("1) OR (1=1")), std::exception);
}

// The same deletion is run twice, first dropped and then committed, which shows that
// DeleteRoomType leaves the decision to its caller.
TEST_F(RateRestrictionsUpdateLog, DeletingARoomTypeFromALevelTakesItsLinksAndTheirRowsInTheCallersUnit)
{
    // Packs two counts into one number, restriction rows times 100 plus links. This works as long
    // as the level has fewer than 100 links, and 804 reads as eight rows and four links.
    const auto left = [&] {
        return Scalar("SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXtab") * 100
               + Scalar("SELECT COUNT(*) FROM RateLevelRoomTypeXtab WHERE FKRateLevelId = 1");
    };
    // Four links of two days each.
    ASSERT_EQ(left(), 8 * 100 + 4);
    {
        TXStateGuard work(QStringLiteral("RateRestrictionsUpdateLog.Drop"));
        TRateLevelRoomTypeRestrictionXTabMX::DeleteRoomType(work.State(), 1, B);
    }
    EXPECT_EQ(left(), 8 * 100 + 4);
    {
        TXStateGuard work(QStringLiteral("RateRestrictionsUpdateLog.Delete"));
        TRateLevelRoomTypeRestrictionXTabMX::DeleteRoomType(work.State(), 1, B);
        // Level 2 has no links here. Deleting from it must do nothing, and above all not touch the
        // link of type A that belongs to level 1.
        TRateLevelRoomTypeRestrictionXTabMX::DeleteRoomType(work.State(), 2, A);
        work.Commit();
    }
    // Room type B had one link with two days, so two rows and one link are gone.
    EXPECT_EQ(left(), 6 * 100 + 3);
    // LinkId answers 0 when there is no such link.
    EXPECT_EQ(TRateLevelRoomTypeXTabFX::LinkId(1, B), 0);
    EXPECT_NE(TRateLevelRoomTypeXTabFX::LinkId(1, A), 0);
}

// Channel 9 sells level 1, whose rows exist for two days. The prices below include ones that fail
// on the day, the level or the discount, so each reason for leaving a price out is covered.
TEST_F(RateRestrictionsUpdateLog, TheRateGridGivesTheLevelsProductPricesOfTheRowsRoomTypeAndDay)
{
    db.Exec("INSERT INTO RateLevelChannel (RateLevelChannelId, Name, ChannelType) VALUES (9, 'Web', 1)");
    db.Exec("INSERT INTO RateLevelChannelRateLevelXTab (FKRateLevelChannelId, FKRateLevelId, SortNumber, StartDate,"
            " EndDate) VALUES (9, 1, 1, '2024-01-01 00:00:00', '2030-01-01 00:00:00')");
    db.Exec("INSERT INTO RateLevel (RateLevelId, Name) VALUES (1, 'Web'), (2, 'Rack')");
    // 1003 is 1001's discount and 1002 belongs to another level.
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, FKRateLevelId, DayProduct, FixedPrice,"
            " MarkAsDeleted, PriceOverWrite) VALUES (1001, 'Web rate', 1, 0, 0, 0, 0),"
            " (1002, 'Rack', 2, 0, 0, 0, 0), (1003, 'Web less', 1, 0, 0, 0, 0)");
    // Marks 1003 as derived from 1001. Without this row 1003 would be a product of level 1 like
    // any other, and its price of 70 would belong in the grid.
    db.Exec("INSERT INTO ProductProductDiscountXTab (FK_ProductNumber, FK_ProductNumberDiscounted, PaxType)"
            " VALUES (1001, 1003, 0)");
    struct TPrice {
        int Product, Type;
        const char* Day;
        int Price;
    };
    // The first two prices are the ones that should appear. The third is on 5 June, after the
    // range, the fourth belongs to level 2, which channel 9 does not sell, and the fifth to the
    // discounted product.
    for (const TPrice& p :
         {TPrice{1001, A, "20240601", 100}, TPrice{1001, B, "20240602", 80}, TPrice{1001, A, "20240605", 90},
          TPrice{1002, A, "20240601", 150}, TPrice{1003, A, "20240601", 70}})
        db.Exec(QStringLiteral("INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber, DateStamp, AdultPrice1)"
                               " VALUES (%1, %2, '%3', %4)")
                    .arg(p.Product)
                    .arg(p.Type)
                    .arg(QLatin1String(p.Day))
                    .arg(p.Price));
    // Channel 8 sells no level, so the same query must give no rows for it.
    for (int channel : {9, 8}) {
        SCOPED_TRACE(channel);
        TBaseQuery q(TXState::GetDefaultState());
        TRateLevelRoomTypeRestrictionXTabFX::SelectForSetupWithRate(q, channel, Day, Day.addDays(1));
        QStringList rows;
        for (q.Open(); !q.Eof(); q.Next())
            rows << QStringLiteral("%1:%2:%3:%4")
                        .arg(q.FieldByName(QStringLiteral("Type")).toString().trimmed())
                        .arg(RestrictionDay(q.FieldByName(QStringLiteral("DateStamp"))).day())
                        .arg(q.FieldByName(QStringLiteral("ProductNumber")).toInt())
                        .arg(q.FieldByName(QStringLiteral("AdultPrice1")).toDouble());
        // Rows also exist for B on the 1st, A on the 2nd and C on both days, but they have no
        // price of their own room type and day and so are left out.
        EXPECT_EQ(rows, channel == 9 ? (QStringList{"A:1:1001:100", "B:2:1001:80"}) : QStringList());
    }
}

} // namespace vendrix
