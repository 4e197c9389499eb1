// The ware availability checks on a database: a line of a ware sold per
// occurrence of its pattern against the pieces still free, the reservation's batch
// check with its broadcast and the overbooking right, and the counters against a
// ware's stock and maximum number of bookings (the fixture's wine lines: 1 piece
// on 11 January, 3 pieces on 12 January).

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementAvailability.h"
#include "conference/recurrence/RecurringPatternMX.h"
#include "schema/defs/RecurringPatternDef.h"
#include "schema/defs/RecurringPatternSpecifiedDef.h"
#include "schema/defs/RecurringPatternWareXTabDef.h"
#include "schema/defs/RecurringRuleDef.h"
#include "schema/defs/WareLinkGroupDef.h"
#include "session/Notification.h"

#include <QLocale>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Keeps a copy of each notice, so a test can read it after the check has returned. The event is
// tested before the cast because it tells what AData points to.
class TRecorder final : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TRecorder"); }
    void NotifyHandler(void*, TNotificationType AEvent, void* AData, bool&) override
    {
        if (AEvent == ntArrangementNotAvailable)
            Notices << *static_cast<TArrangementNotAvail*>(AData);
    }
    QList<TArrangementNotAvail> Notices;
};

// The tests set how much wine may be sold or booked, ask TArrangementAvailability and compare its
// answer. They count on the fixture's two wine lines; FreeExtra is the one with 3 pieces on the
// 12th.
class WareAvailability : public TArrangementTest {
protected:
    void SetUp() override
    {
        TArrangementTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RecurringPattern(), &c.RecurringPatternSpecified(), &c.RecurringRule(),
                 &c.RecurringPatternWareXTab(), &c.WareLinkGroup()})
            db.CreateTable(*def);
        // The lambda reads the field at the time of the call, so a test changes the right by
        // setting access, without installing it again.
        TArrangementAvailability::OverbookingAccess.Install([this] { return access; });
    }

    // Wine (52) sold ANumberForSale times a day on 11 and 12 January.
    void SellWine(int ANumberForSale)
    {
        // The pattern covers both days from start to end, so a line at 10:00 falls into an
        // occurrence.
        SaveDailyWarePattern(QStringLiteral("Wine"), QStringLiteral("00:00"), QStringLiteral("23:59"),
                             QDate(2024, 1, 11), QDate(2024, 1, 12),
                             {rtNumberForSale, QString::number(ANumberForSale), 0});
    }

    // The number 0 stands for a line not yet stored. With the number of a stored line, its own
    // pieces are not counted as sold.
    static TArrangementLineData Line(int APieces, int ANumber = 0)
    {
        TArrangementLineData line;
        line.ArrangementLineNumber = ANumber;
        line.Date = QStringLiteral("20240112");
        line.Time = QStringLiteral("10:00");
        line.DepartureTime = QStringLiteral("11:00");
        line.WareNumber = 52;
        line.Pieces = APieces;
        return line;
    }

    // The messages write date and times in the default locale, so the expected text is built the
    // same way and holds under other regional settings.
    static QString Span()
    {
        const QLocale locale;
        const QDate day(2024, 1, 12);
        return QStringLiteral("%1 %2 and %1 %3")
            .arg(locale.toString(day, QLocale::ShortFormat), locale.toString(QTime(10, 0), QLocale::LongFormat),
                 locale.toString(QTime(11, 0), QLocale::LongFormat));
    }

    TAccessLevel access = alNoAccess;
};

} // namespace

TEST_F(WareAvailability, ALineAgainstThePiecesStillFree)
{
    struct Case {
        const char* Name;
        int ForSale;
        int Pieces;
        bool Fits;
        QString Text;
    };
    const QString span = Span();
    // Free is the number for sale less the 3 pieces booked. With 4 for sale, 1 is free and asking
    // for 2 gives the first sentence; with 3, none is free and the second sentence follows with 0
    // - 2 = -2. Asking for 0 pieces fits even when none is free.
    for (const Case& c : {
             Case{"1 free, 2 asked", 4, 2, false, QStringLiteral("There are 1 Wine available between ") + span},
             Case{"0 free, 2 asked", 3, 2, false,
                  QStringLiteral("There are 0 Wine available between ") + span
                      + QStringLiteral("\r\nThere would be -2 Wine available when arr.line pieces is incl in"
                                       " calculation between ")
                      + span},
             Case{"3 free, 3 asked", 6, 3, true, QString()},
             Case{"0 free, 0 asked", 3, 0, true, QString()},
         }) {
        // The pattern of the case before is removed, so that the number for sale comes from one
        // pattern.
        db.Exec("DELETE FROM RecurringPatternSpecified");
        db.Exec("DELETE FROM RecurringRule");
        db.Exec("DELETE FROM RecurringPatternWareXTab");
        db.Exec("DELETE FROM RecurringPattern");
        SellWine(c.ForSale);
        TXStateGuard work(QStringLiteral("WareAvailabilityTest"));
        TArrangementLineData line = Line(c.Pieces);
        line.State = work.State();
        // Filled beforehand, because a line that fits has to empty the text and not leave it as it
        // was.
        QString text = QStringLiteral("left over");
        EXPECT_EQ(TArrangementAvailability::CheckArrLineWareRuleAvailability(line, text, false), c.Fits) << c.Name;
        EXPECT_EQ(text, c.Text) << c.Name;
    }
    // The line itself is left out of what is sold.
    TXStateGuard work(QStringLiteral("WareAvailabilityTest"));
    // The last case left 3 for sale and none free. The stored line asks for its own 3 pieces and
    // fits; a new line of 3 would not.
    TArrangementLineData own = Line(3, FreeExtra);
    own.State = work.State();
    QString text;
    EXPECT_TRUE(TArrangementAvailability::CheckArrLineWareRuleAvailability(own, text, false)) << "3 of 3 its own";
    // Without a departure time there is no span to check, so even 9 pieces pass with none free.
    TArrangementLineData noEnd = Line(9);
    noEnd.State = work.State();
    noEnd.DepartureTime.clear();
    EXPECT_TRUE(TArrangementAvailability::CheckArrLineWareRuleAvailability(noEnd, text, false)) << "no end time";
}

// The line's own 3 pieces are not counted as sold, so the message says that 2 are available. The
// notice goes out in all three cases; the access decides the result and AllowOverbooking, and
// read-only is not enough to overbook.
TEST_F(WareAvailability, TheBatchCheckBroadcastsAndTheRightAllowsOverbooking)
{
    SellWine(2);
    // The line gets an end time here because a line without one passes unchecked.
    db.Exec("UPDATE ArrangementLines SET WareHasRule = 1, DepartureTime = '04:00' WHERE ArrangementLineNumber = :l",
            P({{"l", FreeExtra}}));
    TRecorder recorder;
    GetNotificationSMX()->Add(&recorder, TNotificationSet{ntArrangementNotAvailable});
    struct Case {
        const char* Name;
        TAccessLevel Access;
        bool Result;
    };
    for (const Case& c : {Case{"read-write", alReadWrite, true}, Case{"read-only", alReadOnly, false},
                          Case{"no access", alNoAccess, false}}) {
        recorder.Notices.clear();
        access = c.Access;
        TXStateGuard work(QStringLiteral("WareAvailabilityTest"));
        EXPECT_EQ(TArrangementAvailability::CheckArrLinesWareAvailability(work.State(), kReference, 1, false), c.Result)
            << c.Name;
        ASSERT_EQ(recorder.Notices.size(), 1) << c.Name;
        const TArrangementNotAvail& notice = recorder.Notices.first();
        EXPECT_EQ(notice.AllowOverbooking, c.Access == alReadWrite) << c.Name;
        EXPECT_EQ(notice.ReferenceNumber, kReference);
        EXPECT_EQ(notice.GuestNumber, 1);
        EXPECT_TRUE(notice.ShowMessage);
        EXPECT_TRUE(notice.Message.startsWith(QLatin1String("There are 2 Wine available between "))) << c.Name;
    }
    GetNotificationSMX()->Remove(&recorder);
}

TEST_F(WareAvailability, TheCountersAgainstStockAndMaximum)
{
    const QDateTime from = QDate(2024, 1, 11).startOfDay();
    // Midnight of the 12th still takes in that whole day: the 3 pieces booked then are part of the
    // 4.
    const QDateTime to = QDate(2024, 1, 12).startOfDay();
    struct Case {
        const char* Name;
        QVariant Stock;
        int Pcs;
        int LeftOut;
        bool Over;
    };
    // Booked on other lines: 1 + 3 = 4 pieces.
    for (const Case& c :
         {Case{"stock 5, 1 more", 5.0, 1, 0, false}, Case{"stock 5, 2 more", 5.0, 2, 0, true},
          Case{"stock 5.5 counts as 5", 5.5, 2, 0, true}, Case{"stock 4.9 counts as 4", 4.9, 1, 0, true},
          Case{"the checked line is left out", 5.0, 3, FreeExtra, false},
          Case{"no stock, no limit", 0.0, 99, 0, false}}) {
        // Over means more than the stock: 4 + 1 = 5 fits into 5, 4 + 2 = 6 does not. Rounding up
        // would let 2 more pass at 5.5 and 1 more at 4.9. With FreeExtra left out, 1 + 3 = 4 fits.
        db.Exec("UPDATE Ware SET CurrentStock = :s WHERE WareNumber = 52", P({{"s", c.Stock}}));
        EXPECT_EQ(TArrangementAvailability::WareIsOverBooked(from, to, false, 52, c.Pcs, c.LeftOut, QString()), c.Over)
            << c.Name;
    }
    // Here reaching the maximum is already too much, since the checked booking comes on top: 2
    // bookings against 2 is over, against 3 it is not, and with FreeExtra left out 1 stands
    // against 2.
    for (const auto& [maximum, leftOut, over] : {std::tuple{2, 0, true}, {3, 0, false}, {2, FreeExtra, false}}) {
        db.Exec("UPDATE Ware SET MaxNumberOfBookings = :m WHERE WareNumber = 52", P({{"m", maximum}}));
        EXPECT_EQ(TArrangementAvailability::WareIsOverMaxNumberOfBookings(from, to, false, 52, leftOut, QString()),
                  over)
            << maximum << " " << leftOut;
    }
    // The maximum is still 2 from the last round. With both bookings tentative the count falls
    // below it, and it reaches 2 again when they are asked for.
    db.Exec("UPDATE Reservations SET Status = 4 WHERE GuestNumber = 2");
    db.Exec("UPDATE Reservations SET Status = 4 WHERE GuestNumber = 1");
    EXPECT_FALSE(TArrangementAvailability::WareIsOverMaxNumberOfBookings(from, to, false, 52, 0, QString()))
        << "tentative bookings left out";
    EXPECT_TRUE(TArrangementAvailability::WareIsOverMaxNumberOfBookings(from, to, true, 52, 0, QStringLiteral("-4")))
        << "and counted when asked";
}

using WareAvailabilityCallers = WareAvailability;

// A line about to be accepted, against what its caller's unit holds: the
// fixture's 3 pieces of wine of 12 January (no end time) and a line of 1 piece
// the unit has written but not committed; the checked line asks for 1 more.
TEST_F(WareAvailabilityCallers, ALineIsCheckedWithTheUnitsLinesNotYetCommitted)
{
    const QLocale locale;
    const QString day = locale.toString(QDate(2024, 1, 12), QLocale::ShortFormat);
    // Without a departure time the message names the day twice and no times; with one it gives the
    // span from 20:00.
    const QString wholeDay = QStringLiteral(" between %1 and %1").arg(day);
    const QString evening = QStringLiteral(" between %1 %2 and %1 %3")
                                .arg(day, locale.toString(QTime(20, 0), QLocale::LongFormat),
                                     locale.toString(QTime(21, 0), QLocale::LongFormat));
    // On the 12th there are 3 + 1 + 1 = 5 pieces and 3 bookings, the checked line included, so
    // stock 5 and maximum 3 are just enough. A limit of 0 means none. In the evening span the
    // fixture's line counts too, although it has no end time: without its 3 pieces a stock of 4
    // would not be exceeded.
    const struct {
        const char* Why;
        double Stock;
        int Maximum;
        const char* Departure;
        QString Text;
    } cases[] = {
        {"under", 6, 4, "", QString()},
        {"at", 5, 3, "", QString()},
        {"over the stock, the whole day", 4, 0, "", QStringLiteral("The stock of Wine is exceeded") + wholeDay},
        {"over the maximum, in a span", 0, 1, "21:00",
         QStringLiteral("The maximum number of bookings of Wine is exceeded") + evening},
        {"over both", 4, 1, "21:00",
         QStringLiteral("The stock of Wine is exceeded") + evening + QStringLiteral("\r\n")
             + QStringLiteral("The maximum number of bookings of Wine is exceeded") + evening},
    };
    for (const auto& c : cases) {
        db.Exec("UPDATE Ware SET CurrentStock = :s, MaxNumberOfBookings = :m WHERE WareNumber = 52",
                P({{"s", c.Stock}, {"m", c.Maximum}}));
        // The guard ends with the round and without a commit, so its line is gone before the next
        // one. Otherwise the pieces would add up from round to round.
        TXStateGuard work(QStringLiteral("WareAvailabilityTest"));
        // Written on the unit's own database, the one the check is given through its state, so
        // that the check can see the uncommitted line.
        QSqlQuery write(work.State()->Database());
        ASSERT_TRUE(write.exec("INSERT INTO ArrangementLines (Date, Time, WareNumber, WareText, Price, Pieces,"
                               " TotalPrice) VALUES ('20240112', '20:30', 52, 'Wine', 8, 1, 8)"));
        // The insert above names no line number, so the new line is found as the highest one and
        // linked to reservation 100.
        ASSERT_TRUE(write.exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber,"
                               " GuestNumber, PlusProductLineNumber) SELECT MAX(ArrangementLineNumber), 100, 0, 1"
                               " FROM ArrangementLines"));
        EXPECT_EQ(TArrangementAvailability::WareLimitWarnings(work.State(), 52, QStringLiteral("20240112"),
                                                              QStringLiteral("20:00"), QLatin1String(c.Departure), 1, 0,
                                                              1),
                  c.Text)
            << c.Why;
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines WHERE Time = '20:30'"), 0) << "nothing was committed";
}

} // namespace vendrix
