// The reservation messages to the channels, on both engines: the accounts'
// reservation actions decide which account gets which message (a table), in
// house a "Modify inhouse" account hears of changes too, the requestor filters
// narrow the accounts, and each message is an outbox posting of the caller's unit
// with the person's channel state. Through the front desk's point
// "reservations/model: channel messages", as the program's registration fills it,
// a person goes as a booking and then as changes, a cancel list skips the person
// the channel never had and still cancels the next; a Zavu Vizidiv hotel sends
// once to its chain's hotel code by its central system's numbers;
// vendrix-channelsim applies
// each once and the OTA_HotelResNotifRQ it composes passes the OpenTravel 2011B
// schema.

#include "ChannelSimulator.h"
#include "OtaSchema.h"
#include "OutboxFixture.h"
#include "channel/RegisterChannel.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/OTAReservationUpdate.h"
#include "channel/link/SendReservationToChannel.h"
#include "reservations/codes/ReservationExternalRefXtabMX.h"
#include "schema/procedures/ReservationExternalReference.h"

#include <QXmlStreamReader>
#include <memory>

namespace vendrix {

namespace {

using A = TOTAChannelResAction;

// Gives the tests one hotel customer, number 10, with two channel accounts: requestor 2 (DK-ODE)
// and requestor 3 (DK-ODE-YP). The three persons differ in arrival and status, which is what the
// "Modify inhouse" rule turns on. A test sets the accounts' reservation actions through Actions()
// and reads the result back through Posted() and Column().
class ChannelReservations : public TOutboxTest {
protected:
    void SetUp() override
    {
        TOutboxTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("ChannelReservations.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Reservations"});
            // A second account of the Odense hotel, at Yield Planet.
            TCustomerOTAKeys yp = Odense();
            // Only the requestor and the hotel code differ from the Odense account, so both rows
            // belong to customer 10 and updates by CustomerNumber reach both. The separate hotel
            // code lets Posted() tell them apart.
            yp.RequestorID = 3;
            yp.HotelCode = QStringLiteral("DK-ODE-YP");
            TCustomerOTAFX::Save(work.State(), yp);
            // Committed before the UPDATE below, which has to find the second account's row as
            // well.
            work.Commit();
        }
        db.Exec("UPDATE CustomerOTA SET HotelResNotifSend = 1 WHERE CustomerNumber = 10");
        // The UPDATE goes past TCustomerOTAFX, so keys it already shares must be dropped or the
        // switch could go unnoticed.
        TCustomerOTAFX::InvalidateSharedKeys();
        // Dates count from the hotel's system date, so "arrives today" holds on whatever day the
        // test runs. All three persons leave on day 33: 7001 stays three nights, the other two 33.
        const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
        const QString later = THotelSetupTX::SystemDateGet().addDays(30).toString(QStringLiteral("yyyyMMdd"));
        const QString leaves = THotelSetupTX::SystemDateGet().addDays(33).toString(QStringLiteral("yyyyMMdd"));
        // 7001/0 arrives in a month, 7002/0 is in house, 7003/0 arrives today.
        for (const auto& [reference, status, arrival] : {std::tuple{7001, int(rsConfirmed), later},
                                                         {7002, int(rsInhouse), today},
                                                         {7003, int(rsConfirmed), today}})
            db.Exec(
                QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                               " DepartureDate, Adults, Children1, PaysAdults) VALUES (%1, 0, %2, '%3', '%4', 2, 1, 2)")
                    .arg(reference)
                    .arg(status)
                    .arg(arrival, leaves));
    }

    // The accounts' reservation actions: Evolution's and Yield Planet's.
    void Actions(const QList<A>& AEvolution, const QList<A>& AYieldPlanet)
    {
        // Replaces both accounts' actions instead of adding to them, so a table case inherits
        // nothing from the one before. An empty list leaves that account without any reservation
        // action.
        TXStateGuard work(QStringLiteral("ChannelReservations.Actions"));
        for (const auto& [requestor, actions] : {std::pair{2, AEvolution}, {3, AYieldPlanet}}) {
            TCustomerOTAActionFX::RemoveAll(work.State(), 10, requestor, 500);
            for (A action : actions)
                TCustomerOTAActionFX::Add(work.State(), 10, requestor, 500, OtaATReservation, int(action));
        }
        work.Commit();
    }

    // The hotel codes the unit's postings went to, in order, and their actions.
    QStringList Posted()
    {
        // Lists the whole outbox, not just the last unit, so a test that compares it must start
        // from empty tables. A change posted to the Odense account reads "DK-ODE:5". The code is
        // trimmed so that column padding cannot spoil the comparison.
        QStringList posted;
        QSqlQuery q = db.Exec("SELECT OTAPostMain.HotelCode, OTAPostHotelResNotif.Action"
                              " FROM OTAPostMain JOIN OTAPostHotelResNotif"
                              " ON OTAPostHotelResNotif.FK_OTAPostMainId = OTAPostMain.Id ORDER BY OTAPostMain.Id");
        while (q.next())
            posted << QStringLiteral("%1:%2").arg(q.value(0).toString().trimmed()).arg(q.value(1).toInt());
        return posted;
    }

    int Column(const char* AColumn, int AReference)
    {
        // Looks at guest 0 only, the one guest number the fixture inserts. The column name goes
        // into the SQL as it stands, so pass a literal.
        return Scalar(QStringLiteral("SELECT %1 FROM Reservations WHERE ReferenceNumber = %2 AND GuestNumber = 0")
                          .arg(QLatin1String(AColumn))
                          .arg(AReference));
    }
};

} // namespace

TEST_F(ChannelReservations, TheAccountsActionsDecideWhoGetsWhichMessage)
{
    struct TCase {
        const char* Name;
        QList<A> Evolution, YieldPlanet;
        int Reference;
        A Action;
        // -1 switches a filter off: the first field keeps one requestor alone, the second leaves
        // one out.
        int RequestorId, RequestorIdExclude;
        QStringList Expected;
    };
    // The number after the colon is the posted action: 0 a booking, 1 a cancellation, 4 a no-show,
    // 5 a change. Where both accounts are served, DK-ODE is expected first, since Posted() sorts
    // by posting Id.
    const QString ode = QStringLiteral("DK-ODE:%1"), yp = QStringLiteral("DK-ODE-YP:%1");
    // For an account with "Modify inhouse" alone, a change of 7001 (arrival in 30 days) is
    // dropped, while 7002 (in house) and 7003 (still only confirmed, but arriving today) go out.
    // The action stretches to neither check-in nor cancellation, even for a guest in house.
    const TCase cases[] = {
        {"a booking to the account with Book", {A::Book}, {A::Modify}, 7001, A::Book, -1, -1, {ode.arg(0)}},
        {"a change to both", {A::Modify}, {A::Modify}, 7001, A::Modify, -1, -1, {ode.arg(5), yp.arg(5)}},
        {"modify in house: not for a future arrival",
         {A::Modify},
         {A::ModifyInhouse},
         7001,
         A::Modify,
         -1,
         -1,
         {ode.arg(5)}},
        {"modify in house: a guest in house",
         {A::Modify},
         {A::ModifyInhouse},
         7002,
         A::Modify,
         -1,
         -1,
         {ode.arg(5), yp.arg(5)}},
        {"modify in house: arriving today", {}, {A::ModifyInhouse}, 7003, A::Modify, -1, -1, {yp.arg(5)}},
        {"modify in house covers no check-in", {}, {A::ModifyInhouse}, 7002, A::CheckIn, -1, -1, {}},
        {"modify in house covers no cancellation",
         {A::Cancel},
         {A::ModifyInhouse},
         7002,
         A::Cancel,
         -1,
         -1,
         {ode.arg(1)}},
        {"a no-show", {A::NoShow}, {A::Cancel}, 7001, A::NoShow, -1, -1, {ode.arg(4)}},
        {"only requestor 3", {A::Modify}, {A::Modify}, 7001, A::Modify, 3, -1, {yp.arg(5)}},
        {"all but requestor 3", {A::Modify}, {A::Modify}, 7001, A::Modify, -1, 3, {ode.arg(5)}},
        {"reference 0 sends nothing", {A::Modify}, {A::Modify}, 0, A::Modify, -1, -1, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Posted() would count the previous case's rows. The detail rows refer to OTAPostMain
        // through FK_OTAPostMainId, so the main table is emptied last.
        db.Exec("DELETE FROM OTAPostHotelResNotif");
        db.Exec("DELETE FROM OTAPostSendState");
        db.Exec("DELETE FROM OTAPostMain");
        // Several cases share a reservation; without this reset the state checks at the end of the
        // loop could pass on values an earlier case wrote.
        db.Exec("UPDATE Reservations SET SendToOTA = 0, OTAActivityType = 0");
        Actions(c.Evolution, c.YieldPlanet);
        // No simulator runs in this test, so the postings stay in the outbox and the checks see
        // the state of a message not yet delivered.
        TOTAOutboxSender::Hold(true);
        // Built anew for each case because the requestor filters are given to the constructor.
        TOTAReservationUpdate update(1, c.RequestorId, c.RequestorIdExclude);
        TXStateGuard work(QStringLiteral("ChannelReservations.Send"));
        bool sent = false;
        // Booking, cancellation and no-show have methods of their own; a change and a check-in
        // share ModifyReservation and differ only in the action passed.
        switch (c.Action) {
        case A::Book:
            sent = update.CreateReservation(work.State(), c.Reference, 0);
            break;
        case A::Cancel:
            sent = update.CancelReservation(work.State(), c.Reference, 0, QDateTime::currentDateTime(), 4);
            break;
        case A::NoShow:
            sent = update.NoshowReservation(work.State(), c.Reference, 0, QDateTime::currentDateTime());
            break;
        default:
            sent = update.ModifyReservation(work.State(), c.Reference, 0, c.Action);
        }
        work.Commit();
        // True is expected even when no account wants the message, and for reference 0: having
        // nobody to tell is not a failure.
        EXPECT_TRUE(sent);
        EXPECT_EQ(Posted(), c.Expected);
        if (c.Expected.isEmpty() || c.Reference == 0)
            continue;
        // A no-show marks the person just as a cancellation does: waiting, with SendToOTA at 0.
        // Any other message sets SendToOTA to 1, which marks the person as one the channel has.
        const bool cancel = c.Action == A::Cancel || c.Action == A::NoShow;
        EXPECT_EQ(Column("OTAActivityType", c.Reference), int(cancel ? oatWaitingIgnore : oatWaiting));
        EXPECT_EQ(Column("SendToOTA", c.Reference), cancel ? 0 : 1);
    }
    // The hold belongs to the sender as a whole, not to this test, so it must be lifted or later
    // tests would wait for deliveries that never start.
    TOTAOutboxSender::Hold(false);
}

TEST_F(ChannelReservations, TheFrontDesksPointSendsABookingThenChangesAndCancelsOnlyWhatTheChannelHas)
{
    TChannelSimulator sim(QStringLiteral("http://vendrix-chain.net/channel"), db.ConnectionString());
    OdenseAt(sim);
    // Leaves DK-ODE as the only account that sends, so each message makes exactly one posting and
    // the count of four below holds.
    db.Exec("UPDATE CustomerOTA SET HotelResNotifSend = 0 WHERE HotelCode = 'DK-ODE-YP'");
    TCustomerOTAFX::InvalidateSharedKeys();
    Actions({A::Book, A::Modify, A::CheckIn, A::Cancel}, {});
    // Fills the point that TReservationChannel::Get() reads, so it has to run first.
    RegisterChannel();
    const auto channel = TReservationChannel::Get();

    // A first message books the person, the next ones change it; 7003 is never sent.
    const std::pair<TOtaReservationAction, const char*> steps[] = {
        {OtaResActionModify, "Book"}, {OtaResActionCheckIn, "In-house"}, {OtaResActionModify, "Modify"}};
    // The first step asks for a change, yet "Book" is expected, because 7002 still has SendToOTA
    // 0. Each step commits its own unit, so the next one finds the person already booked.
    for (const auto& [action, status] : steps) {
        SCOPED_TRACE(status);
        TXStateGuard work(QStringLiteral("ChannelReservations.FrontDesk"));
        EXPECT_TRUE(channel->ModifyReservation(work.State(), 1, 7002, 0, action));
        work.Commit();
    }
    {
        TXStateGuard work(QStringLiteral("ChannelReservations.Cancel"));
        // 7003 stands first on purpose: skipping it must neither fail the call nor keep 7002 from
        // being cancelled.
        EXPECT_TRUE(channel->SendCancel(work.State(), 1, {{7003, 0, 10}, {7002, 0, 10}}, 4, rsCancelled));
        work.Commit();
    }
    QList<int> ids;
    for (QSqlQuery q = db.Exec("SELECT Id FROM OTAPostMain ORDER BY Id"); q.next();)
        ids << q.value(0).toInt();
    // Three steps and one cancellation; a fifth posting would mean 7003 was sent after all.
    ASSERT_EQ(ids.size(), 4);
    TOTAOutboxSender::Wake();
    // The journal is complete only once all four postings are delivered, so the test stops here if
    // they are not.
    ASSERT_TRUE(TOTAOutboxSender::WaitFor(ids, 30000));

    QStringList statuses;
    for (const TChannelSimulator::TRequest& r : sim.Journal()) {
        ASSERT_EQ(r.Operation, QStringLiteral("OTA_HotelResNotif"));
        EXPECT_TRUE(r.Applied);
        EXPECT_EQ(r.Arguments.value("AReferenceNumber").toString(), QStringLiteral("7002"));
        EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_HotelResNotifRQ"), r.Document).toStdString(), "");
        // Takes the status from the parsed element instead of searching the text; name() is the
        // local name, so a namespace prefix would not matter.
        QXmlStreamReader xml(r.Document);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("HotelReservation"))
                statuses << xml.attributes().value("ResStatus").toString();
        // The count is the Adults value of 2 from the fixture's row.
        EXPECT_TRUE(r.Document.contains(QLatin1String("<GuestCount AgeQualifyingCode=\"10\" Count=\"2\"/>")));
    }
    EXPECT_EQ(statuses, (QStringList{"Book", "In-house", "Modify", "Cancelled"}));
    EXPECT_EQ(Column("SendToOTA", 7003), 0);
}

// ChainWindow works on the dates and the flag alone, so this needs neither database nor fixture.
// Day 357 is the last in range. Past it a confirmed booking is cancelled and an unconfirmed one
// held; a confirmed one moving from day 400 to day 357 must be reinstated before it is sent.
TEST(ChannelReservationsChain, TheCentralSystemsBookingWindowCancelsAndReinstates)
{
    using S = TChannelReservations::TChainStep;
    // A fixed day keeps the table independent of the calendar; day 357 is 2025-02-21.
    const QDate today(2024, 3, 1);
    const auto day = [&today](int ADays) { return today.addDays(ADays); };
    struct TCase {
        const char* Name;
        // An invalid Old stands for a new booking, which has no earlier date.
        QDate Old, New;
        bool Confirmed;
        S Expected;
    };
    const TCase cases[] = {
        {"day 356", day(300), day(356), true, S::Send},
        {"day 357 is still in range", day(300), day(357), true, S::Send},
        {"day 358 is cancelled there", day(300), day(358), true, S::Cancel},
        {"coming back into range is reinstated", day(400), day(357), true, S::ReinstateAndSend},
        {"staying beyond is cancelled again (the channel applies it once)", day(400), day(401), true, S::Cancel},
        {"a new booking beyond waits", {}, day(358), false, S::Hold},
        {"a new booking in range goes", {}, day(357), false, S::Send},
        {"unconfirmed, back in range, simply goes", day(400), day(10), false, S::Send},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TChannelReservations::ChainWindow(today, c.Old, c.New, c.Confirmed), c.Expected) << c.Name;
}

TEST_F(ChannelReservations, AZavuVizidivHotelSendsOnceToItsHotelCodeWhatItsCentralSystemKnows)
{
    {
        TXStateGuard work(QStringLiteral("ChannelReservations.ChainTables"));
        TDatabaseSchema::CreateTables(work.State(), {"ExternalReference", "ReservationExternalRefXtab"});
        work.Commit();
    }
    if (TTestDatabase::UsePostgres())
        db.Exec(GetReservationExternalReferenceFunction().PostgreSQLCreate);
    {
        TXStateGuard work(QStringLiteral("ChannelReservations.Chain"));
        // 7002/0 has its central system's confirmation and leg; 7001/0 has none.
        TReservationExternalRefXtabMX::Add(work.State(), 7002, 0, efgHotelResID, QStringLiteral("C-1"),
                                           QStringLiteral("CONFIRMATION"));
        // Both references carry the type efgHotelResID; only the last text tells the confirmation
        // from the leg, and 7002 needs both to count as known.
        TReservationExternalRefXtabMX::Add(work.State(), 7002, 0, efgHotelResID, QStringLiteral("L-1"),
                                           QStringLiteral("LEG"));
        work.Commit();
    }
    // Switches sending to the chain's path: the postings below carry DK-CPH instead of the codes
    // of customer 10's accounts.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsBestWestern, true, 0));
    TOTAOutboxSender::Hold(true);
    TOTAReservationUpdate update(2);
    // All five calls share one unit, so each works on the state the earlier ones left.
    TXStateGuard work(QStringLiteral("ChannelReservations.ChainSend"));
    // Known at the central system: a booking goes as a change.
    EXPECT_TRUE(update.CreateReservation(work.State(), 7002, 0));
    // 7001 has no references, so unlike 7002 it really goes as a booking, action 0.
    EXPECT_TRUE(update.CreateReservation(work.State(), 7001, 0));
    // Without confirmation and leg a change waits, a reinstatement is refused.
    EXPECT_TRUE(update.ModifyReservation(work.State(), 7001, 0, A::Modify));
    EXPECT_FALSE(update.ReInstate(work.State(), 7001, 0));
    EXPECT_TRUE(update.CancelReservation(work.State(), 7002, 0, QDateTime::currentDateTime(), 3));
    work.Commit();
    // Five calls, three postings: 7002's booking turned into a change (5), 7001's booking (0) and
    // 7002's cancellation (1). The waiting change and the refused reinstatement write none.
    EXPECT_EQ(Posted(), (QStringList{"DK-CPH:5", "DK-CPH:0", "DK-CPH:1"}));
    // The waiting change is not lost: it is kept on the reservation itself as oatModify.
    EXPECT_EQ(Column("OTAActivityType", 7001), int(oatModify));
    TOTAOutboxSender::Hold(false);
}

} // namespace vendrix
