// The reservation lock of a reservation's folio, with a lock that answers as the
// test says: the message of each outcome, the folio's reservation and address
// made read only, a save that leaves them alone, no message for the booking
// module, and the lock let go on every way out of the window.

#include "FolioManagerFixture.h"
#include "customers/addresses/AddressML.h"
#include "folio/controller/FolioXX.h"
#include "folio/controller/ReservationLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <stdexcept>

namespace vendrix {

namespace {

// The half that the expected messages share. It carries no line ending of its own, because the
// same-user message puts its own text after this sentence while the others put it in front.
const QString kReadOnly = QStringLiteral(
    "(Reservation and address information is read only and can not be changed on a locked reservation)");

// Answers every take as told and keeps what it holds.
class TFakeReservationLock : public IReservationLock {
public:
    // Tests that never call the fixture's Answer rely on the default status being ecUnlocked: the
    // free reservation test expects one held key without setting anything.
    TReservationLockAnswer Answer;
    // Simulates a lock that can't be asked. It wins over Answer, since Take throws before it looks
    // at the status.
    bool Throws = false;
    int Takes = 0;
    std::vector<TReservationLockKey> Held;

    TReservationLockAnswer Take(const TReservationLockKey& AKey) override
    {
        // Counted before the throw, so Takes is the number of attempts, not of locks gained.
        ++Takes;
        if (Throws)
            throw std::runtime_error("lock table unreachable");
        // A refused take leaves no key behind, so a controller that releases after a refusal ends
        // in the failure at the bottom of Release.
        if (Answer.Status == ecUnlocked)
            Held.push_back(AKey);
        return Answer;
    }
    void Release(const TReservationLockKey& AKey) override
    {
        // Function is left out of the match: a lock counts as the same one by reservation, guest
        // and user, whatever it was taken for. One call removes one entry, so a key taken twice
        // must be released twice.
        for (auto it = Held.begin(); it != Held.end(); ++it)
            if (it->ReferenceNumber == AKey.ReferenceNumber && it->GuestNumber == AKey.GuestNumber
                && it->UserIDNumber == AKey.UserIDNumber) {
                Held.erase(it);
                // The erase invalidates the iterator, so the loop must not go on.
                return;
            }
        // Reached when no held key matches, for instance on a second release of the same lock. The
        // failure is not fatal: the test runs on but is reported as failed.
        ADD_FAILURE() << "released a lock it does not hold";
    }
};

class ReservationLock : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // A fresh lock for each test, so Takes starts at 0 and Held empty. The pointer is shared
        // because the service asks the same object that the test sets up and inspects.
        Lock = std::make_shared<TFakeReservationLock>();
        TReservationLockService::Install(Lock);
    }

    // Takes effect at the next Take, so it has to be called before Open. Throws is not touched and
    // is set separately.
    void Answer(TLockStatus AStatus, int AHolder = 0, TLockedByFunction AFunction = lbfChangeFolio)
    {
        Lock->Answer.Status = AStatus;
        Lock->Answer.HolderUserIDNumber = AHolder;
        Lock->Answer.HolderFunction = AFunction;
    }

    // A controller on room folio 2 of reservation 5, loaded; the messages it
    // shows are kept.
    std::unique_ptr<TFolioXX> Open(bool ABookingModule = false, TFolioItem AItem = Item(ftRoom, 5, 0, 2))
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        // The flag and the message handler must be in place before LoadData, because the lock is
        // asked for, and its outcome told, while Open runs. Set later, the message would be
        // missed.
        controller->OpenByBookingModule = ABookingModule;
        controller->OnMessage = [this](TFolioXX*, TFolioXX::TViewMessage message, const QString& text) {
            if (message == TFolioXX::vmReservationLock)
                Messages << text;
        };
        controller->LoadData();
        AwaitProbes(controller->FolioMX());
        return controller;
    }

    static void AwaitProbes(TFolioMX& AManager)
    {
        // The background result arrives through the event loop, so the wait has to pump events
        // rather than sleep. The 15 seconds keep a probe that never ends from hanging the test.
        QDeadlineTimer deadline(15000);
        while (AManager.PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A fatal assertion needs a function returning void, which is why the wait stands apart
        // from Open. It leaves only this helper; Open still returns its controller.
        ASSERT_EQ(AManager.PendingLockProbes(), 0);
    }

    // Reads the row with a query of its own, so it shows what reached the database and not what
    // the controller's dataset holds.
    QString StoredNote(int AFolio)
    {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("SELECT Note FROM Folios WHERE FolioNumber = %1").arg(AFolio));
        q.Open();
        return q.FieldByName(QStringLiteral("Note")).toString();
    }

    std::shared_ptr<TFakeReservationLock> Lock;
    QStringList Messages;
};

TEST_F(ReservationLock, EachOutcomeIsToldAndLeavesTheReservationReadOnly)
{
    // User 301 is told by name, as 'U301', while 999 is not in the list and shows as the bare
    // number. In the last row the status says ecUnlocked but Throws is set, so the exception alone
    // must lead to the general error message.
    const struct {
        const char* Why;
        TLockStatus Status;
        int Holder;
        TLockedByFunction Function;
        bool Throws;
        QString Message;
    } cases[] = {
        {"another user the list knows", ecLockedByAnotherUser, 301, lbfCheckOut, false,
         QStringLiteral("The Reservation is locked by user 'U301' who is checking out!\r") + kReadOnly + "\r"},
        {"another user changing its folio", ecLockedByAnotherUser, 301, lbfChangeFolio, false,
         QStringLiteral("The Reservation is locked by user 'U301' who is changing it's folio!\r") + kReadOnly + "\r"},
        {"another user the list does not know", ecLockedByAnotherUser, 999, lbfChangeRes, false,
         QStringLiteral("The Reservation is locked by another user (999).\r") + kReadOnly + "\r"},
        {"the same user elsewhere", ecLockedByYourself, 301, lbfChangeFolio, false,
         QStringLiteral("\r") + kReadOnly
             + "\rYou already have the Reservation open elsewhere and you are changing it's folio!"},
        {"an insert that failed", ecErrorInserting, 0, lbfChangeFolio, false,
         QStringLiteral("Unhandled error occured when trying to lock reservation! Try again in a few moments.\r")
             + kReadOnly + "\r"},
        {"a double booking", ecDoubleBooking, 0, lbfChangeFolio, false,
         QStringLiteral("Unhandled error occured when trying to lock reservation! Try again in a few moments.\r")
             + kReadOnly + "\r"},
        {"a lock that could not be asked", ecUnlocked, 0, lbfChangeFolio, true,
         QStringLiteral("Unhandled error occured when trying to lock reservation! Try again in a few moments.\r")
             + kReadOnly + "\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Messages.clear();
        Answer(c.Status, c.Holder, c.Function);
        // Assigned on each pass, as the lock object is shared by all the cases.
        Lock->Throws = c.Throws;
        auto controller = Open();
        ASSERT_TRUE(controller);
        // Compares the whole list, so a message shown twice fails as well as a wrong one.
        EXPECT_EQ(Messages, QStringList{c.Message});
        EXPECT_TRUE(controller->FolioMX().ReservationLocked());
        EXPECT_FALSE(controller->AddressML().Editable()) << "the address panel is read only";
        EXPECT_FALSE(controller->ReservationLockHeld());
        EXPECT_TRUE(controller->ReservationLockMsg.isEmpty()) << "the text lives while it is shown";
        EXPECT_TRUE(Lock->Held.empty());
    }
}

TEST_F(ReservationLock, AFreeReservationIsTakenOnceForTheFolioGuestAndUser)
{
    auto controller = Open();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_FALSE(controller->FolioMX().ReservationLocked());
    EXPECT_TRUE(controller->AddressML().Editable());
    // Fatal, because the lines below index the first entry.
    ASSERT_EQ(Lock->Held.size(), 1u);
    EXPECT_EQ(Lock->Held[0].ReferenceNumber, 5);
    EXPECT_EQ(Lock->Held[0].GuestNumber, 0);
    EXPECT_EQ(Lock->Held[0].Function, lbfChangeFolio);
    EXPECT_EQ(Lock->Held[0].UserIDNumber, 301);

    controller->RefreshData();
    EXPECT_EQ(Lock->Takes, 1) << "a reload keeps the lock it holds";
    EXPECT_EQ(Lock->Held.size(), 1u);
}

TEST_F(ReservationLock, ASaveOfALockedReservationLeavesTheFolioAndAddressAlone)
{
    const struct {
        TLockStatus Status;
        bool Written;
    } cases[] = {{ecUnlocked, true}, {ecLockedByAnotherUser, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Status));
        // The first pass stores 'after'; without this reset the locked pass would find that value
        // and fail.
        db.Exec("UPDATE Folios SET Note = 'before' WHERE FolioNumber = 2");
        Answer(c.Status, 301);
        auto controller = Open();
        ASSERT_TRUE(controller);
        // Held now, the folio reloads editable.
        ASSERT_TRUE(controller->RefreshData());
        // Writes to the dataset directly, so even the locked case has a pending change and it is
        // the save that must leave it out.
        TBasicClient& folio = controller->FolioMX().Folio().Client();
        folio.Edit();
        folio.SetFieldByName(QStringLiteral("Note"), QStringLiteral("after"));
        folio.Post();
        ASSERT_TRUE(controller->GetModified());
        // True in both cases: skipping a locked reservation's data is not a failed save, and only
        // the stored note tells the two apart.
        EXPECT_TRUE(controller->SaveData(true));
        EXPECT_EQ(StoredNote(2), c.Written ? QStringLiteral("after") : QStringLiteral("before"));
    }
}

TEST_F(ReservationLock, TheBookingModuleIsToldNothing)
{
    Answer(ecLockedByAnotherUser, 301);
    auto controller = Open(true);
    ASSERT_TRUE(controller);
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_TRUE(controller->ReservationLockMsg.isEmpty());
    EXPECT_TRUE(controller->FolioMX().ReservationLocked()) << "still read only";
}

// Each block destroys its controller before the next one opens, which is why Held can be expected
// to hold exactly one key again.
TEST_F(ReservationLock, IsLetGoOnEveryWayOutOfTheWindow)
{
    {
        SCOPED_TRACE("closed");
        auto controller = Open();
        ASSERT_EQ(Lock->Held.size(), 1u);
        // The controller is destroyed after this at the end of the block. Were the lock released a
        // second time there, the fake would report it.
        controller->CloseFinally();
        EXPECT_TRUE(Lock->Held.empty());
        EXPECT_FALSE(controller->ReservationLockHeld());
    }
    {
        SCOPED_TRACE("destroyed");
        auto controller = Open();
        ASSERT_EQ(Lock->Held.size(), 1u);
        // No CloseFinally here, so destruction alone has to give the lock back.
        controller.reset();
        EXPECT_TRUE(Lock->Held.empty());
    }
    {
        SCOPED_TRACE("a load that found no folio");
        // The blocks above have already counted takes; from 0, the 1 below belongs to this load.
        Lock->Takes = 0;
        auto controller = Open(false, Item(ftRoom, 8, 0, 0));
        ASSERT_TRUE(controller);
        // One take and nothing held together show that the lock was gained and then given back,
        // not that it was never asked for.
        EXPECT_EQ(Lock->Takes, 1);
        EXPECT_TRUE(Lock->Held.empty());
    }
    {
        SCOPED_TRACE("the deposit dialog");
        auto controller = Open();
        // Starts at -1 so that a dialog handler that never ran can't pass for one that saw 0
        // locks.
        int heldInDialog = -1;
        controller->OnCreateDeposit = [&](TFolioXX*) { heldInDialog = int(Lock->Held.size()); };
        controller->CreateDeposit(5, ptReceivedDeposit, 5, 0);
        EXPECT_EQ(heldInDialog, 0) << "the dialog may change the reservation";
        EXPECT_EQ(Lock->Held.size(), 1u) << "taken again after it";
    }
    {
        SCOPED_TRACE("a sales folio takes none");
        Lock->Takes = 0;
        auto controller = Open(false, Item(ftSales, 0, -1, 1));
        ASSERT_TRUE(controller);
        EXPECT_EQ(Lock->Takes, 0);
    }
}

} // namespace

} // namespace vendrix
