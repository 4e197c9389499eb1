// Customer locks between tills: a till in another process and this one take, see
// and let go of the same customer; a killed holder's lock is taken over and its
// row goes; and a customer held elsewhere opens read-only in the card's row
// component.

#include "CustomerDbFixture.h"
#include "customers/CustomerComponent.h"
#include "customers/CustomerFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "session/LeaseService.h"
#include "support/RecordingPrompter.h"

// The other till is the customer lock peer (ReservationLockPeer.h starts the
// program this names, with the user number and "TILL-<user>" as its user name).
#define RESERVATION_LOCK_PEER CUSTOMER_LOCK_PEER
#include "ReservationLockPeer.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Plays this till, mostly as user 301, against a peer process as user 302 or 303, all over
// customer 500, and catches the messages shown on the way.
class CustomerLocks : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        // The prompter is a member of the fixture, so TearDown has to take it out again; the
        // dialog would otherwise keep a pointer to an object that is gone.
        TDialog::SetPrompter(&Prompter);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, MarkAsDeleted)"
                " VALUES (500, 1, 'Berg', 0)");
    }
    void TearDown() override
    {
        // Lets go of a lock the test may have left, while the database set up by the base class is
        // still there.
        TLockedCustomersFX::Unlock(500);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Clears the earlier messages first, so afterwards Messages holds those of this one attempt.
    // Types is not cleared here; a test that reads Types[0] repeatedly does that itself.
    bool Lock(int AUser, const QString& AUserName, bool ASetReadOnly, bool& AError)
    {
        Prompter.Messages.clear();
        return TLockedCustomersFX::LockCustomer(TXState::GetDefaultState(), ASetReadOnly, 500, AUser, AUserName,
                                                AError);
    }
    // The lock rows as "customer:user:name".
    QStringList Rows()
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT CustomerNumber, FK_UserIdNumber, UserName FROM LockedCustomers ORDER BY 1"));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1:%2:%3")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toString());
        return rows;
    }
    TRecordingPrompter Prompter;
};

// A lock is not counted per user: a second attempt is refused even for its holder, and only the
// wording tells the holder apart from somebody else.
TEST_F(CustomerLocks, TheSameUserTwiceIsToldItHoldsTheCustomerItself)
{
    // Starts as true to show that a refusal sets it to false: being refused is a normal answer,
    // not an error.
    bool error = true;
    EXPECT_FALSE(TLockedCustomersFX::LockCustomer(nullptr, true, 500, 301, QStringLiteral("Clerk"), error));
    EXPECT_FALSE(error);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << "without a state nothing is shown";
    EXPECT_FALSE(TLockedCustomersFX::Exists(0));
    EXPECT_FALSE(TLockedCustomersFX::Exists(-3));

    ASSERT_TRUE(Lock(301, QStringLiteral("Clerk"), true, error));
    EXPECT_EQ(Rows(), QStringList{"500:301:Clerk"});
    EXPECT_TRUE(TLockedCustomersFX::Exists(500));

    // The holder is recognised by user number. The attempts pass the name "Other", yet 301 still
    // reads "(Yourself)" and the text names the user stored with the lock. The read-only switch
    // picks the closing sentence.
    const struct {
        const char* Case;
        int User;
        bool SetReadOnly;
        QString Start;
        QString End;
    } cases[] = {
        {"same user, read-only", 301, true, "Customer number 500 is locked by Username Clerk (Yourself) on ",
         "\r\n\r\nConsequently this instance is readonly"},
        {"same user, giving up", 301, false, "Customer number 500 is locked by Username Clerk (Yourself) on ",
         "\r\n\r\nThe entire operation is aborted"},
        {"another user", 302, true, "Customer number 500 is locked by Username Clerk on ",
         "\r\n\r\nConsequently this instance is readonly"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Lock(c.User, QStringLiteral("Other"), c.SetReadOnly, error)) << c.Case;
        EXPECT_FALSE(error) << c.Case;
        ASSERT_EQ(Prompter.Messages.size(), 1) << c.Case;
        EXPECT_TRUE(Prompter.Messages[0].startsWith(c.Start)) << c.Case << ": " << Prompter.Messages[0].toStdString();
        EXPECT_TRUE(Prompter.Messages[0].endsWith(c.End)) << c.Case;
        EXPECT_EQ(Prompter.Types[0], mtInformation) << c.Case;
        // Lock leaves this list alone, so without the clearing Types[0] would stay that of the
        // first case.
        Prompter.Types.clear();
    }
    // One call is enough, as the refused attempts added no hold; both the row and the entry in
    // ObjectLocks must go.
    TLockedCustomersFX::Unlock(500);
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(TLockedCustomersFX::Exists(500));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ObjectLocks"), 0);
}

// Locks and refusals are tried in both directions, since each process must see what the other has
// committed.
TEST_F(CustomerLocks, AnotherProcesssLockShowsUntilItIsReleased)
{
    // The peer answers "1" when it got the lock, and "0 " followed by the message when it was
    // refused.
    TLockPeer other(db.ConnectionString(), 302);
    ASSERT_EQ(other.Ask("lock 500"), "1");
    EXPECT_EQ(Rows(), QStringList{"500:302:TILL-302"}) << "committed at once: this connection sees it";
    EXPECT_TRUE(TLockedCustomersFX::Exists(500));
    bool error = false;
    EXPECT_FALSE(Lock(301, QStringLiteral("Clerk"), false, error));
    EXPECT_FALSE(error);
    ASSERT_EQ(Prompter.Messages.size(), 1);
    EXPECT_TRUE(Prompter.Messages[0].startsWith("Customer number 500 is locked by Username TILL-302 on "));
    EXPECT_TRUE(Prompter.Messages[0].endsWith("The entire operation is aborted"));

    EXPECT_EQ(other.Ask("unlock 500"), "ok");
    EXPECT_FALSE(TLockedCustomersFX::Exists(500));
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_TRUE(Lock(301, QStringLiteral("Clerk"), true, error));
    EXPECT_TRUE(other.Ask("lock 500").startsWith("0 Customer number 500 is locked by Username Clerk on "));
}

// A row in LockedCustomers outlives a killed holder and proves nothing by itself. Three ways of
// getting rid of it follow: a flag update, a new lock and the clean-up.
TEST_F(CustomerLocks, AKilledHoldersLockIsTakenOverAndItsRowGoes)
{
    {
        TLockPeer crashing(db.ConnectionString(), 302);
        ASSERT_EQ(crashing.Ask("lock 500"), "1");
        crashing.Kill();
    }
    EXPECT_EQ(Rows(), QStringList{"500:302:TILL-302"}) << "the killed till could not let go";
    // Exists looks beyond the row just read: the row is there, but its holder's lease ended with
    // the process.
    EXPECT_FALSE(TLockedCustomersFX::Exists(500)) << "nobody holds it";
    {
        // The flag updates that skip locked customers are not blocked by it.
        TXStateGuard work(QStringLiteral("CustomerLocks.Flag"));
        EXPECT_TRUE(TCustomerFX::AlterAddressHidden(work.State(), 500, true));
        work.Commit();
    }
    EXPECT_TRUE(Rows().isEmpty()) << "the dead holder's row went with the update";

    // A second peer under another user number, so the row that has to be replaced is plainly not
    // the one from before.
    TLockPeer crashing(db.ConnectionString(), 303);
    ASSERT_EQ(crashing.Ask("lock 500"), "1");
    crashing.Kill();
    bool error = false;
    EXPECT_TRUE(Lock(301, QStringLiteral("Clerk"), true, error));
    // The new holder's row stands alone: taking over must not leave two rows for one customer.
    EXPECT_EQ(Rows(), QStringList{"500:301:Clerk"}) << "taken over, the old row replaced";

    // A row left by a holder whose lease is free goes at the clean-up.
    TLockedCustomersFX::Unlock(500);
    // Written straight into the table, so no lease was ever taken for 501 and the clean-up has to
    // treat its holder as gone.
    db.Exec("INSERT INTO LockedCustomers (CustomerNumber, FK_UserIdNumber, UserName) VALUES (501, 9, 'Gone')");
    TLockedCustomersFX::CleanUp();
    EXPECT_TRUE(Rows().isEmpty());
}

// Opens the same card twice, first while the peer holds the customer and then after it let go, to
// show that the lock decides whether the card can be edited.
TEST_F(CustomerLocks, ACustomerHeldElsewhereOpensReadOnlyWithTheMessage)
{
    TLockPeer other(db.ConnectionString(), 302);
    ASSERT_EQ(other.Ask("lock 500"), "1");
    {
        TCustomer card;
        // Asks for the lock and has to come before Open, which tries to take it. RowsLocked reads
        // false afterwards when the lock was refused, though the data is loaded all the same.
        card.SetRowsLocked(true);
        card.SetCustomerNumber(500);
        card.Open();
        EXPECT_TRUE(card.Active());
        EXPECT_TRUE(card.ReadOnly());
        EXPECT_FALSE(card.RowsLocked());
        EXPECT_EQ(card.LastName(), QStringLiteral("Berg"));
        ASSERT_EQ(Prompter.Messages.size(), 1);
        EXPECT_TRUE(Prompter.Messages[0].endsWith("Consequently this instance is readonly"));
        EXPECT_THROW(card.Edit(), EOrvantaException);
    }
    EXPECT_EQ(other.Ask("unlock 500"), "ok");
    // This part does not go through the Lock helper, so the message of the first card is cleared
    // by hand.
    Prompter.Messages.clear();
    {
        // The block matters: the lock is released when the card is destroyed at its end, and the
        // peer's next attempt relies on that.
        TCustomer card;
        card.SetRowsLocked(true);
        card.SetCustomerNumber(500);
        card.Open();
        EXPECT_FALSE(card.ReadOnly());
        EXPECT_TRUE(card.RowsLocked());
        EXPECT_TRUE(Prompter.Messages.isEmpty());
        EXPECT_TRUE(other.Ask("lock 500").startsWith("0 ")) << "the open card holds the customer";
        card.Edit();
        card.SetFirstName(QStringLiteral("Anna"));
        card.Post();
        // Post has only changed the card's own row. It reaches the table through ApplyUpdates on
        // this state, and others see it after the commit.
        TXStateGuard work(QStringLiteral("CustomerLocks.Save"));
        card.SetXState(work.State());
        card.ApplyUpdates();
        work.Commit();
        // The unit is declared after the card and so is destroyed before it; the card must not
        // keep the pointer to its state.
        card.SetXState(nullptr);
    }
    EXPECT_EQ(other.Ask("lock 500"), "1") << "the card let go when it went";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 500 AND FirstName = 'Anna'"), 1);
}

} // namespace

} // namespace vendrix
