// The daily rate-level restrictions on both engines: a restriction added to a
// level link on a day (new, repeated, exclusive over the others, an edit refused),
// removed by day or by key with the day compared as a date, the level links and
// the restrictions a channel offers.

#include "ChannelFixture.h"
#include "channel/restrictions/RateLevelRestrictionFX.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

class RateRestrictions : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("RateRestrictions.SetUp"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {"RateLevelRestriction", "RateLevelRoomTypeXtab",
                                           "RateLevelRoomTypeRestrictionXtab", "RateLevelRestrictionRateChannelXtab"});
            work.Commit();
        }
        db.Exec("INSERT INTO RateLevelRestriction (Name, RestrictionType) VALUES ('Closed', 1), ('Min stay', 4),"
                " ('No arrival', 3)");
        TXStateGuard work(QStringLiteral("RateRestrictions.Links"));
        TRateLevelRoomTypeXTabFX::Add(work.State(), 5, 0);
        TRateLevelRoomTypeXTabFX::Add(work.State(), 5, 12);
        TRateLevelRoomTypeXTabFX::Add(work.State(), 5, 12);
        TRateLevelRoomTypeXTabFX::Add(work.State(), 5, 14);
        work.Commit();
        Link = TRateLevelRoomTypeXTabFX::LinkId(5, 12);
    }

    // The restrictions of the link on the day, "id:length:allocated" in id order.
    QStringList Rows(const QDate& ADay)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FKRateLevelRestrictionId, RestrictionLength, RoomsAllocated,"
                                             " DateStamp FROM RateLevelRoomTypeRestrictionXtab"
                                             " WHERE FKRateLevelRoomTypeXTabId = %1 ORDER BY FKRateLevelRestrictionId")
                                  .arg(Link));
        QStringList rows;
        while (q.next()) {
            const QVariant day = q.value(3);
            const QString text = day.typeId() == QMetaType::QString ? day.toString().left(10)
                                                                    : day.toDateTime().date().toString(Qt::ISODate);
            if (text != ADay.toString(Qt::ISODate))
                continue;
            rows << QStringLiteral("%1:%2:%3")
                        .arg(q.value(0).toString(), q.value(1).isNull() ? QStringLiteral("-") : q.value(1).toString(),
                             q.value(2).isNull() ? QStringLiteral("-") : q.value(2).toString());
        }
        return rows;
    }

    int Link = 0;
    const QDate Day{2024, 6, 1};
};

} // namespace

TEST_F(RateRestrictions, AnAddedRestrictionFollowsTheRulesOfItsDay)
{
    struct TCase {
        const char* Name;
        int Restriction, Length, Allocated;
        bool AllowEdit, Exclusive;
        QStringList Before, After;
    };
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
                TRateLevelRoomTypeRestrictionXTabFX::Add(work.State(), Link, v[0].toInt(), Day,
                                                         v[1] == "-" ? -1 : v[1].toInt(),
                                                         v[2] == "-" ? -1 : v[2].toInt(), true, false, none, false);
            }
            work.Commit();
        }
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
        TRateLevelRoomTypeRestrictionXTabFX::Remove(work.State(), Link, 2, Day.addDays(1));
        TRateLevelRoomTypeRestrictionXTabFX::Remove(work.State(), Link, Day);
        work.Commit();
    }
    EXPECT_FALSE(TRateLevelRoomTypeRestrictionXTabFX::Exists(Link, Day, ids));
    EXPECT_EQ(ids, QString());
    EXPECT_EQ(Rows(Day.addDays(1)), QStringList{"1:-:-"});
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
    EXPECT_EQ(TRateLevelRoomTypeXTabFX::GetRoomTypeNumberCSV(5), QStringLiteral("12,14"));
    EXPECT_EQ(TRateLevelRoomTypeXTabFX::GetRoomTypeNumberCSV(6), QString());

    {
        TXStateGuard work(QStringLiteral("RateRestrictions.Offers"));
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 1, 9, 20, true);
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 2, 9, 10, false);
        TRateLevelRestrictionRateChannelXTabFX::Add(work.State(), 1, 9, 30, false);
        TRateLevelRoomTypeXTabFX::Remove(work.State(), 5, 14);
        work.Commit();
    }
    EXPECT_EQ(TRateLevelRestrictionRateChannelXTabFX::GetDefaultRestriction(nullptr, 9), 2);
    EXPECT_FALSE(TRateLevelRestrictionRateChannelXTabFX::GetExclusive(9, 1));
    EXPECT_EQ(TRateLevelRestrictionFX::GetRestrictionIdByTypeAndLevel(9, rlrClose), 1);
    EXPECT_EQ(TRateLevelRestrictionFX::GetRestrictionIdByTypeAndLevel(9, rlrCTA), 0);
    EXPECT_EQ(TRateLevelRoomTypeXTabFX::GetRoomTypeNumberCSV(5), QStringLiteral("12"));
}

} // namespace vendrix
