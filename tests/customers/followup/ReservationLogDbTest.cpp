// The reservation and customer log: entries written done in the caller's unit,
// a cancellation logged once, the guests an entry is linked to and the notes of
// changed dates.

#include "FollowUpFixture.h"
#include "core/OrvantaException.h"
#include "customers/followup/FollowUpMX.h"
#include "folio/client/CheckoutServices.h"

#include <QLocale>

namespace vendrix {

namespace {

// Runs the follow-up engine's log calls inside a unit of work and then reads back what reached the
// FollowUp table and its link tables. Most tests use Entries, which turns each linked entry into
// one line of text, so type, state, priority and note are compared together. Params builds the
// request, and a test changes its fields before the call where it needs more. Tests that loop over
// cases delete rows between them, and which table they empty decides what the later counts add up
// to.
class ReservationLog : public TFollowUpTest {
protected:
    // "type/sub type/state/priority/note" of every entry linked to the guest.
    QStringList Entries(int AReference, int AGuest)
    {
        // The join yields one row per link, so an entry linked twice to the same guest comes back
        // twice; the group test relies on that. Ordering by FollowUpNumber makes the result follow
        // the order of writing, and the expected lists are written in that order.
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT F.Type, F.SubType, F.State, F.Priority, F.Note FROM FollowUp F"
                           " INNER JOIN ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
                           " WHERE X.ReferenceNumber = %1 AND X.GuestNumber = %2"
                           " ORDER BY F.FollowUpNumber")
                .arg(AReference)
                .arg(AGuest));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toInt())
                       .arg(q.value(3).toInt())
                       .arg(q.value(4).toString());
        return out;
    }
    // An empty ANote makes the engine use the text of the action. The tests see "Changed" for
    // action 2, "Cancelled" for 3, "Moved from another hotel" for 4 and "Moved to another hotel"
    // for 5.
    static TCreateResFollowupParams Params(TDbState* AState, int AReference, int AGuest, int AAction,
                                           const QString& ANote = QString())
    {
        TCreateResFollowupParams params;
        params.AState = AState;
        params.AReferenceNumber = AReference;
        params.AGuestNumber = AGuest;
        params.AReservationAction = AAction;
        params.ANote = ANote;
        return params;
    }
};

TEST_F(ReservationLog, ACancellationIsLoggedOnceEvenTwiceInOneUnit)
{
    // All three calls share one unit, so the second cancellation has to be recognised while the
    // first is still uncommitted. The change that follows is logged although the guest already has
    // a cancellation: the check for duplicates does not hold back other actions.
    InWork([&](TDbState* AState) {
        TCreateResFollowupParams cancel = Params(AState, 100, 1, 3);
        cancel.AFollowupSubType = fustDestroyed;
        EXPECT_TRUE(TFollowUpMX::CreateReservationFollowUp(cancel));
        // A different note does not make it a new cancellation. The call still returns true, so
        // true means "nothing went wrong" and not "an entry was written".
        cancel.ANote = QStringLiteral("Cancelled by phone");
        EXPECT_TRUE(TFollowUpMX::CreateReservationFollowUp(cancel));
        EXPECT_TRUE(TFollowUpMX::CreateReservationFollowUp(Params(AState, 100, 1, 2)));
    });
    // The same cancellation from a later unit, now against the committed entry, is also accepted
    // without a new row.
    InWork([&](TDbState* AState) {
        TCreateResFollowupParams cancel = Params(AState, 100, 1, 3, QStringLiteral("Again"));
        cancel.AFollowupSubType = fustDestroyed;
        EXPECT_TRUE(TFollowUpMX::CreateReservationFollowUp(cancel));
    });
    // Four calls leave two entries. The first note wins: "Cancelled" stays, and neither "Cancelled
    // by phone" nor "Again" appears.
    EXPECT_EQ(Entries(100, 1), (QStringList{"5/3/3/17/Cancelled", "5/2/3/17/Changed"}));
    // No login was given in the parameters, so the entry is signed with the signed-in user.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CreatedBy FROM FollowUp WHERE Note = 'Cancelled'")), kSignedIn);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FollowUp WHERE ReservationStatus = 0 AND UserCreated = 0")),
              2);
}

TEST_F(ReservationLog, AnEntryOfAllLinkedGoesToTheGuestsOfTheFirstRoomLine)
{
    // Guest 0 stays alone even with AAllLinked set, while guest 1 or 2 brings in the whole group,
    // guest 0 included.
    const struct {
        int Guest;
        const char* Linked; // the guests of reservation 100 the entry is linked to
    } cases[] = {{0, "0"}, {1, "0,1,2"}, {2, "0,1,2"}};
    for (const auto& c : cases) {
        // Just the links are emptied, so each case sees its own guests. The entries stay and add
        // up over the loop, which the two checks after it need.
        db.Exec("DELETE FROM ReservationFollowUpXTab");
        InWork([&](TDbState* AState) {
            TCreateResFollowupParams params = Params(AState, 100, c.Guest, 2, QStringLiteral("Room changed"));
            params.AAllLinked = true;
            params.ALoginUserIdNumber = 13;
            params.ALoginHotelNumber = 4;
            TFollowUpMX::CreateReservationFollowUp(params);
        });
        QStringList guests;
        for (const int g :
             Ints(QStringLiteral("SELECT GuestNumber FROM ReservationFollowUpXTab WHERE ReferenceNumber = 100"
                                 " ORDER BY GuestNumber")))
            guests << QString::number(g);
        EXPECT_EQ(guests.join(QLatin1Char(',')), QLatin1String(c.Linked)) << "guest " << c.Guest;
    }
    // One entry per case, three in all, however many guests it is linked to. An explicit login
    // user and hotel replace the signed-in ones.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FollowUp WHERE CreatedBy = 13 AND HotelNumber = 4")), 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT MAX(ReservationStatus) FROM FollowUp")), 2) << "guest 2's status";
}

TEST_F(ReservationLog, ADateChangeNotesOnlyWhatChanged)
{
    const QDate a(2026, 7, 1), d(2026, 7, 5), a2(2026, 7, 2), d2(2026, 7, 6);
    // Dates in the note follow the short format of the default locale. The expected text is built
    // the same way, so the test does not depend on the machine's language.
    const auto day = [](const QDate& x) { return QLocale().toString(x, QLocale::ShortFormat); };
    const struct {
        QDate NewArrival;
        QDate NewDeparture;
        QString Note; // empty: nothing written
    } cases[] = {
        {a, d, QString()},
        {a, d2, QStringLiteral("Changed: Departuredate from %1 to %2").arg(day(d), day(d2))},
        {a2, d, QStringLiteral("Changed: Arrivaldate from %1 to %2").arg(day(a), day(a2))},
        {a2, d2,
         QStringLiteral("Changed: Arrivaldate from %1 to %2 Departuredate from %3 to %4")
             .arg(day(a), day(a2), day(d), day(d2))},
    };
    for (const auto& c : cases) {
        // Links of earlier cases may remain, but Entries starts from FollowUp, so a link whose
        // entry is gone gives no row.
        db.Exec("DELETE FROM FollowUp");
        InWork([&](TDbState* AState) {
            // The call returns true for unchanged dates as well; the empty list expected below is
            // what shows that nothing was written.
            EXPECT_TRUE(TFollowUpMX::CreateReservationFollowupOnChangedDates(AState, a, d, c.NewArrival, c.NewDeparture,
                                                                             200, 0));
        });
        EXPECT_EQ(Entries(200, 0), c.Note.isEmpty() ? QStringList() : QStringList{"5/2/3/17/" + c.Note});
    }
}

TEST_F(ReservationLog, ALogCreateNeedsATransactionAndKeepsItsMessage)
{
    // The default state serves reads outside a unit. The log must refuse it before writing, and
    // the count of 0 after the catch block confirms that.
    TDbState* readState = TXState::GetDefaultState();
    try {
        TFollowUpMX::ReservationLogCreate(readState, 100, 0, 1);
        FAIL() << "a state outside a transaction is refused";
    } catch (const EOrvantaException& e) {
        // The whole text is compared, so rewording the engine's message breaks this test.
        EXPECT_EQ(e.Message(), QStringLiteral("TFollowUpMX.ReservationLogCreate: AState must be in a transaction!"));
    }
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("1 = 1")), 0);
    InWork([&](TDbState* AState) {
        // Inside a unit the same call returns the number of the new entry, here for action 5 and
        // guest 2.
        const int number = TFollowUpMX::ReservationLogCreate(AState, 100, 2, 5);
        EXPECT_GT(number, 0);
    });
    EXPECT_EQ(Entries(100, 2), QStringList{"5/2/3/17/Moved to another hotel"});
}

TEST_F(ReservationLog, AMovedReservationLogsEveryLineLinkAndACustomerHasItsOwnEntry)
{
    InWork([&](TDbState* AState) {
        EXPECT_TRUE(TFollowUpMX::CreateReservationFollowUpGroup(AState, 100, 4, QDate(2026, 6, 10)));
        // Reference 0 is the one refused here. Reservation 300 on the next line is accepted.
        EXPECT_FALSE(TFollowUpMX::CreateReservationFollowUpGroup(AState, 0, 4, QDate(2026, 6, 10)));
        EXPECT_TRUE(TFollowUpMX::CreateReservationFollowUpGroup(AState, 300, 4, QDate(2026, 6, 10)));
        EXPECT_TRUE(TFollowUpMX::CreateCustomerFollowUp(AState, QDateTime(QDate(2026, 6, 10), QTime(9, 0)), kCustomer,
                                                        QStringLiteral("Sent the brochure"), 1, 12));
        // Customer 0 returns true but writes no entry, as the search for "Nobody" at the end
        // shows.
        EXPECT_TRUE(TFollowUpMX::CreateCustomerFollowUp(AState, QDateTime(QDate(2026, 6, 10), QTime(9, 0)), 0,
                                                        QStringLiteral("Nobody"), 1, 12));
    });
    EXPECT_EQ(Entries(100, 0), QStringList{"5/2/3/17/Moved from another hotel"});
    EXPECT_EQ(Entries(100, 2).size(), 2) << "one per room-line link";
    // Counts links over all reservations: one for guest 0 and two for guest 2 of reservation 100
    // leave exactly one more.
    EXPECT_EQ(Rows(QStringLiteral("ReservationFollowUpXTab"), QStringLiteral("1 = 1")), 4);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FollowUp F INNER JOIN CustomerXTABFollowUP C"
                                    " ON C.FollowupNumber = F.FollowUpNumber WHERE C.CustomerNumber = 500"
                                    " AND F.Type = 2 AND F.State = 3 AND F.CreatedBy = 12")),
              1);
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("Note = 'Nobody'")), 0);
}

// The folio client's check-out and table check-in write through the engine; a paid
// deposit asks for its rule's status.
TEST_F(ReservationLog, TheFolioClientsFollowUpsAreTheEngines)
{
    const auto followUps = TClientReservationFollowUps::Get();
    InWork([&](TDbState* AState) {
        EXPECT_TRUE(followUps->CreateReservationFollowUp(AState, 100, 0, 2, QStringLiteral("Early-Pay/Out."), 5, 2, 7));
    });
    EXPECT_EQ(Entries(100, 0), QStringList{"5/2/3/17/Early-Pay/Out."});
    // The 7 passed last ends up in SubType2, a column Entries does not read. The query needs no
    // condition because this is the only follow-up so far; the deposit is added further down.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SubType2 FROM FollowUp")), 7);
    // -1 stands for "no status to change to", which keeps it apart from a real status, such as the
    // 2 returned for the deposit below.
    EXPECT_EQ(followUps->ChangeToStatusOnPayment(0), -1) << "no deposit follow-up";
    EXPECT_EQ(followUps->ChangeToStatusOnPayment(Add({15, 1, kDay, 1, {}, -1})), 2);
}

} // namespace

} // namespace vendrix
