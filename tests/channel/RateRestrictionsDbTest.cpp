// The daily rate-level restrictions on both engines: a restriction added to a
// level link on a day (new, repeated, exclusive over the others, an edit refused),
// removed by day or by key with the day compared as a date, the level links and
// the restrictions a channel offers, the history the deleting writes keep and the
// channel's offers as a check list.

#include "ChannelFixture.h"
#include "channel/restrictions/RateLevelRestrictionFX.h"
#include "data/sets/BasicClient.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Drives the static level-link, restriction, history and channel-offer classes against real tables
// and checks them by reading those tables back. SetUp creates the tables, three restrictions and
// the room type links of level 5, and keeps the id of one link, on which the tests hang their
// restrictions. A write runs under a TXStateGuard and counts only after Commit, so the guards sit
// in their own blocks or commit before the checks read. Rows turns a day's restrictions into short
// strings that are compared with the expected lists.
class RateRestrictions : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            // The tables have to be committed before the plain inserts that follow, hence the
            // block of its own.
            TXStateGuard work(QStringLiteral("RateRestrictions.SetUp"));
            TDatabaseSchema::CreateTables(
                work.State(), {"RateLevelRestriction", "RateLevelRoomTypeXtab", "RateLevelRoomTypeRestrictionXtab",
                               "RateLevelRestrictionRateChannelXtab", "RateLevelRoomTypeRestrictionXTab_Hist"});
            work.Commit();
        }
        // The tests address these by number in insertion order: 1 is Closed, 2 is Min stay and 3
        // is No arrival.
        db.Exec("INSERT INTO RateLevelRestriction (Name, RestrictionType) VALUES ('Closed', 1), ('Min stay', 4),"
                " ('No arrival', 3)");
        TXStateGuard work(QStringLiteral("RateRestrictions.Links"));
        TRateLevelRoomTypeXTabFX::Add(work.State(), 5, 0);
        TRateLevelRoomTypeXTabFX::Add(work.State(), 5, 12);
        // Adding the pair 5/12 a second time is deliberate: the link count checked later is 3
        // after four Adds, so a repeat must not make a second row.
        TRateLevelRoomTypeXTabFX::Add(work.State(), 5, 12);
        TRateLevelRoomTypeXTabFX::Add(work.State(), 5, 14);
        work.Commit();
        // Looked up after the commit, as LinkId takes no transaction state and the id is assigned
        // by the database.
        Link = TRateLevelRoomTypeXTabFX::LinkId(5, 12);
    }

    // The restrictions of the link on the day, "id:length:allocated" in id order.
    QStringList Rows(const QDate& ADay)
    {
        // The day is read with the rows and compared below instead of in the WHERE clause, so the
        // check does not depend on how an engine compares a date with a text.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FKRateLevelRestrictionId, RestrictionLength, RoomsAllocated,"
                                             " DateStamp FROM RateLevelRoomTypeRestrictionXtab"
                                             " WHERE FKRateLevelRoomTypeXTabId = %1 ORDER BY FKRateLevelRestrictionId")
                                  .arg(Link));
        QStringList rows;
        while (q.next()) {
            const QVariant day = q.value(3);
            // DateStamp arrives as text from one kind of driver and as a date-time from another.
            // Both are cut to an ISO day: a text starting "2024-06-01" keeps its first ten
            // characters, which is what the other branch yields too.
            const QString text = day.typeId() == QMetaType::QString ? day.toString().left(10)
                                                                    : day.toDateTime().date().toString(Qt::ISODate);
            if (text != ADay.toString(Qt::ISODate))
                continue;
            // A null is shown as "-" to keep it apart from a stored 0: restriction 1 with neither
            // value reads "1:-:-", restriction 3 with two zeros reads "3:0:0".
            rows << QStringLiteral("%1:%2:%3")
                        .arg(q.value(0).toString(), q.value(1).isNull() ? QStringLiteral("-") : q.value(1).toString(),
                             q.value(2).isNull() ? QStringLiteral("-") : q.value(2).toString());
        }
        return rows;
    }

    // Id of the link between level 5 and room type 12, valid once SetUp has run.
    int Link = 0;
    const QDate Day{2024, 6, 1};
};

} // namespace

TEST_F(RateRestrictions, AnAddedRestrictionFollowsTheRulesOfItsDay)
{
    // One Add call with the day's rows before and after it, both in the notation of Rows.
    struct TCase {
        const char* Name;
        int Restriction, Length, Allocated;
        bool AllowEdit, Exclusive;
        QStringList Before, After;
    };
    // A length or room count of -1 is stored as null, while 0 is a value and stays 0. In the last
    // case a row already stands on the day and AllowEdit is false, so Add leaves the day as it
    // was, although restriction 3 itself is not there yet. On an empty day the same flag does not
    // stop the first two cases.
    const QList<TCase> cases = {
        {"new, negatives left null", 1, -1, -1, false, false, {}, {"1:-:-"}},
        {"new with length and rooms", 2, 3, 7, false, false, {}, {"2:3:7"}},
        {"beside another", 2, 2, 5, true, false, {"1:-:-"}, {"1:-:-", "2:2:5"}},
        {"repeat replaces its row", 2, 4, 6, true, false, {"1:-:-", "2:2:5"}, {"1:-:-", "2:4:6"}},
        {"exclusive over the others", 3, 0, 0, true, true, {"1:-:-", "2:2:5"}, {"3:0:0"}},
        {"edit refused", 3, 1, 1, false, false, {"1:-:-"}, {"1:-:-"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM RateLevelRoomTypeRestrictionXtab");
        {
            TXStateGuard work(QStringLiteral("RateRestrictions.Before"));
            for (const QString& row : c.Before) {
                const QStringList v = row.split(u':');
                QString none;
                // AllowEdit is true here because the second row of a case would otherwise be
                // refused by the first. The "-" of the notation goes back to -1, and the reported
                // ids are of no interest.
                TRateLevelRoomTypeRestrictionXTabFX::Add(work.State(), Link, v[0].toInt(), Day,
                                                         v[1] == "-" ? -1 : v[1].toInt(),
                                                         v[2] == "-" ? -1 : v[2].toInt(), true, false, none, false);
            }
            work.Commit();
        }
        // Add reports the restrictions that stood on the day before it wrote, whether it then
        // adds, replaces, clears or refuses. For "1:-:-" and "2:2:5" the expected text is "1,2";
        // for an empty day it is empty.
        QStringList before;
        for (const QString& row : c.Before)
            before << row.section(u':', 0, 0);
        QString ids;
        TXStateGuard work(QStringLiteral("RateRestrictions.Add"));
        TRateLevelRoomTypeRestrictionXTabFX::Add(work.State(), Link, c.Restriction, Day, c.Length, c.Allocated,
                                                 c.AllowEdit, c.Exclusive, ids, false);
        work.Commit();
        EXPECT_EQ(ids, before.join(u','));
        EXPECT_EQ(Rows(Day), c.After);
    }
}

TEST_F(RateRestrictions, RowsAreRemovedByTheirDayOrKeyAndTheLinksAndChannelOffersAnswer)
{
    QString ids;
    {
        // Fills four rows: restrictions 1 and 2, each on 1 and 2 June.
        TXStateGuard work(QStringLiteral("RateRestrictions.Fill"));
        for (int restriction : {1, 2})
            for (const QDate& day : {Day, Day.addDays(1)})
                TRateLevelRoomTypeRestrictionXTabFX::Add(work.State(), Link, restriction, day, -1, -1, true, false, ids,
                                                         false);
        work.Commit();
    }
    EXPECT_TRUE(TRateLevelRoomTypeRestrictionXTabFX::Exists(Link, Day, ids));
    EXPECT_EQ(ids, QStringLiteral("1,2"));
    {
        TXStateGuard work(QStringLiteral("RateRestrictions.Remove"));
        // The form with a restriction takes one row, 2 on 2 June; the form without takes the whole
        // of 1 June. Restriction 1 on 2 June is what remains.
        TRateLevelRoomTypeRestrictionXTabFX::Remove(work.State(), Link, 2, Day.addDays(1));
        TRateLevelRoomTypeRestrictionXTabFX::Remove(work.State(), Link, Day);
        work.Commit();
    }
    EXPECT_FALSE(TRateLevelRoomTypeRestrictionXTabFX::Exists(Link, Day, ids));
    // Exists also resets the list it fills, so the "1,2" of the earlier call does not linger.
    EXPECT_EQ(ids, QString());
    EXPECT_EQ(Rows(Day.addDays(1)), QStringList{"1:-:-"});
    // Use on a level is found through its links on whatever day: the row left on 2 June keeps
    // restriction 1 in use, while 2 has none left.
    EXPECT_TRUE(TRateLevelRestrictionFX::RestrictionInUseOnLevel(5, 1));
    EXPECT_FALSE(TRateLevelRestrictionFX::RestrictionInUseOnLevel(5, 2));
    {
        TXStateGuard work(QStringLiteral("RateRestrictions.DeleteAll"));
        TRateLevelRoomTypeRestrictionXTabFX::DeleteAll(work.State(), Link);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXtab"), 0);

    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RateLevelRoomTypeXtab"), 3);
    EXPECT_TRUE(TRateLevelRoomTypeXTabFX::Exists(5, 0));
    // The link with room type 0 exists but is left out of the list, and a level without links
    // gives an empty text.
    EXPECT_EQ(TRateLevelRoomTypeXTabFX::GetRoomTypeNumberCSV(5), QStringLiteral("12,14"));
    EXPECT_EQ(TRateLevelRoomTypeXTabFX::GetRoomTypeNumberCSV(6), QString());

    {
        TXStateGuard work(QStringLiteral("RateRestrictions.Offers"));
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 1, 9, 20, true);
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 2, 9, 10, false);
        // Repeats the offer of restriction 1 to channel 9 with new values. The later exclusive
        // flag replaces the earlier true, which GetExclusive shows below.
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 1, 9, 30, false);
        TRateLevelRoomTypeXTabFX::Remove(work.State(), 5, 14);
        work.Commit();
    }
    // Restriction 2 was offered with 10, ahead of restriction 1 with 20 and then 30, so it is the
    // default.
    EXPECT_EQ(TRateLevelRestrictionRateChannelXTabFX::GetDefaultRestriction(nullptr, 9), 2);
    EXPECT_FALSE(TRateLevelRestrictionRateChannelXTabFX::GetExclusive(9, 1));
    // The first argument is the channel, 9, in spite of the method's name. A type the channel does
    // not offer gives 0, even though No arrival exists as a restriction.
    EXPECT_EQ(TRateLevelRestrictionFX::GetRestrictionIdByTypeAndLevel(9, rlrClose), 1);
    EXPECT_EQ(TRateLevelRestrictionFX::GetRestrictionIdByTypeAndLevel(9, rlrCTA), 0);
    EXPECT_EQ(TRateLevelRoomTypeXTabFX::GetRoomTypeNumberCSV(5), QStringLiteral("12"));
}

TEST_F(RateRestrictions, EveryDeletingWriteKeepsTheRowsItTakesInTheHistoryUnlessTheyWereNotToBeLogged)
{
    // Adds with 4 rooms and editing allowed, so an existing row is never a reason for refusal, and
    // commits at once so that history can read the result.
    const auto add = [&](int ARestriction, int ALength, bool AExclusive, bool ADoNotLog) {
        TXStateGuard work(QStringLiteral("RateRestrictions.History"));
        QString ids;
        TRateLevelRoomTypeRestrictionXTabFX::Add(work.State(), Link, ARestriction, Day, ALength, 4, true, AExclusive,
                                                 ids, ADoNotLog);
        work.Commit();
    };
    const auto history = [&] {
        // COALESCE gives a null length a fixed place, first, since engines differ in where they
        // sort nulls. The last part of each string stays empty when the row has its time, so
        // "1:-:4:" is a complete row.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FKRateLevelRestrictionId, RestrictionLength, RoomsAllocated,"
                                             " UpdDateTime FROM RateLevelRoomTypeRestrictionXTab_Hist"
                                             " WHERE FKRateLevelRoomTypeXTabId = %1"
                                             " ORDER BY FKRateLevelRestrictionId, COALESCE(RestrictionLength, -1)")
                                  .arg(Link));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1:%2:%3:%4")
                        .arg(q.value(0).toString(), q.value(1).isNull() ? QStringLiteral("-") : q.value(1).toString(),
                             q.value(2).toString(), q.value(3).isNull() ? QStringLiteral("no time") : QString());
        return rows;
    };
    add(1, -1, false, false);
    // The do-not-log flag stays with the row it was added with: the exclusive Add that later
    // deletes this row passes false, and the row still leaves no history.
    add(2, 3, false, true);
    // The exclusive restriction takes both; only the first was to be logged.
    add(3, 5, true, false);
    EXPECT_EQ(history(), QStringList{"1:-:4:"});
    int restriction = 0;
    int length = 0;
    EXPECT_TRUE(TRateLevelRoomTypeRestrictionXTab_HistFX::GetHistInfo(Link, Day, restriction, length));
    EXPECT_EQ(restriction, 1);
    // The null length in the history comes back as -1, the same value that Add takes for it.
    EXPECT_EQ(length, -1);
    EXPECT_FALSE(TRateLevelRoomTypeRestrictionXTab_HistFX::GetHistInfo(Link, Day.addDays(1), restriction, length));
    // A repeat replaces its row, which is kept; the removals by key and of all rows keep theirs.
    add(3, 6, false, false);
    add(1, 2, false, false);
    {
        // Before this block the replaced 3:5 is already in the history. Remove by key adds 1:2 and
        // DeleteAll adds 3:6, which with the first 1:- makes four rows.
        TXStateGuard work(QStringLiteral("RateRestrictions.HistoryRemove"));
        TRateLevelRoomTypeRestrictionXTabFX::Remove(work.State(), Link, 1, Day);
        TRateLevelRoomTypeRestrictionXTabFX::DeleteAll(work.State(), Link);
        work.Commit();
    }
    EXPECT_EQ(history(), (QStringList{"1:-:4:", "1:2:4:", "3:5:4:", "3:6:4:"}));
    // A deletion rolled back keeps no history either.
    add(2, 1, false, false);
    {
        // The guard leaves its block without Commit, which undoes the deletion and its history row
        // together: the history stays at four and 2:1:4 is still on the day.
        TXStateGuard work(QStringLiteral("RateRestrictions.HistoryRollBack"));
        TRateLevelRoomTypeRestrictionXTabFX::Remove(work.State(), Link, Day);
    }
    EXPECT_EQ(history().size(), 4);
    EXPECT_EQ(Rows(Day), QStringList{"2:1:4"});
}

TEST_F(RateRestrictions, TheChannelsOffersAreACheckListWhoseUncheckedRowsAreDeletedOnApply)
{
    {
        TXStateGuard work(QStringLiteral("RateRestrictions.Offers"));
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 1, 9, 1, true);
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 2, 9, 2, false);
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 3, 9, 3, false);
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 1, 10, 1, false);
        work.Commit();
    }
    const auto offers = [&] {
        // Ordered by the numeric columns, so channel 9 comes before channel 10; sorted as text the
        // expected lists would be the other way round.
        QSqlQuery q = db.Exec("SELECT FKRateLevelChannelId, FKRateLevelRestrictionId"
                              " FROM RateLevelRestrictionRateChannelXtab ORDER BY 1, 2");
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + u'/' + q.value(1).toString();
        return rows;
    };
    TXStateGuard work(QStringLiteral("RateRestrictions.CheckList"));
    // The list works in the guard's transaction, so the guard is declared first and outlives it.
    TRateLevelRestrictionRateChannelXTabFX list(work.State());
    list.SelectForChannelSetup(true);
    TBasicClient& rows = list.Client();
    rows.Open();
    ASSERT_EQ(rows.RecordCount(), 4);
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        EXPECT_EQ(rows.FieldByName(QStringLiteral("Checked")).toInt(), 1);
        names << rows.FieldByName(QStringLiteral("Name")).toString().trimmed();
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"Closed", "Closed", "Min stay", "No arrival"}));
    // "Min stay" unticked, and "No arrival" unticked and hidden by a filter.
    for (int restriction : {2, 3}) {
        // Both key columns are needed to name an offer, as a restriction can be offered to several
        // channels.
        ASSERT_TRUE(rows.Locate(QStringLiteral("FKRateLevelChannelId;FKRateLevelRestrictionId"), {9, restriction}));
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("Checked"), 0);
        rows.Post();
    }
    // The filter receives a row's values by position, so the column's index is looked up
    // beforehand.
    const int restrictionField = rows.FieldIndex(QStringLiteral("FKRateLevelRestrictionId"));
    rows.SetFilter(
        [restrictionField](const QVariantList& AValues) { return AValues.at(restrictionField).toInt() != 3; });
    rows.SetFiltered(true);
    // Must reach the unticked row the filter hides, restriction 3, and leave the filter switched
    // on afterwards. The deletions reach the table only through ExtApplyUpdates and the commit
    // after it.
    list.DeleteUncheckedRows();
    EXPECT_TRUE(rows.Filtered());
    ASSERT_TRUE(rows.ExtApplyUpdates());
    work.Commit();
    EXPECT_EQ(offers(), (QStringList{"9/1", "10/1"}));

    // Rows that start unticked all go unless ticked.
    TXStateGuard again(QStringLiteral("RateRestrictions.Unchecked"));
    TRateLevelRestrictionRateChannelXTabFX unticked(again.State());
    unticked.SelectForChannelSetup(false);
    unticked.Client().Open();
    // Channel 10 has a single offer, so the channel alone finds it. Ticking it leaves 9/1 as the
    // one unticked row, and that is the row deleted.
    ASSERT_TRUE(unticked.Client().Locate(QStringLiteral("FKRateLevelChannelId"), {10}));
    unticked.Client().Edit();
    unticked.Client().SetFieldByName(QStringLiteral("Checked"), 1);
    unticked.Client().Post();
    unticked.DeleteUncheckedRows();
    ASSERT_TRUE(unticked.Client().ExtApplyUpdates());
    again.Commit();
    EXPECT_EQ(offers(), QStringList{"10/1"});
}

} // namespace vendrix
