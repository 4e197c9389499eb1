// A folio window on a reservation that a till in another process holds, with the
// program's own reservation lock: the folio controller tells who holds it and
// keeps the reservation read only; once the other till lets go, the next window
// takes the lock and closing it lets the lock go again.

#include "FolioManagerFixture.h"
#include "folio/controller/FolioXX.h"
#include "reservations/LockedReservationFX.h"
#include "ReservationLockPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

namespace {

class ReservationLocksFolioWindow : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        TLeaseService::SetTimes({});
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (302, 'U302', '', 'U302', '', 2, 3, 1, 0)");
    }

    // A controller on room folio 2 of reservation 5, loaded; its lock messages are kept.
    std::unique_ptr<TFolioXX> OpenWindow()
    {
        auto controller = TFolioXX::CreateNew(Item(ftRoom, 5, 0, 2));
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->OnMessage = [this](TFolioXX*, TFolioXX::TViewMessage message, const QString& text) {
            if (message == TFolioXX::vmReservationLock)
                Messages << text;
        };
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return controller;
    }

    QStringList Messages;
};

TEST_F(ReservationLocksFolioWindow, ShowsWhoHoldsTheReservationInAnotherTill)
{
    TLockPeer other(db.ConnectionString(), 302);
    ASSERT_EQ(other.Ask("lock 5 0 1"), "0 0 2");
    {
        auto controller = OpenWindow();
        ASSERT_TRUE(controller);
        EXPECT_EQ(Messages,
                  QStringList{QStringLiteral("The Reservation is locked by user 'U302' who is checking out!\r"
                                             "(Reservation and address information is read only and can not be "
                                             "changed on a locked reservation)\r")});
        EXPECT_TRUE(controller->FolioMX().ReservationLocked());
        EXPECT_FALSE(controller->ReservationLockHeld());
    }
    ASSERT_EQ(other.Ask("unlock 5 0 1"), "1");
    Messages.clear();
    {
        auto controller = OpenWindow();
        ASSERT_TRUE(controller);
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_TRUE(controller->ReservationLockHeld());
        EXPECT_EQ(other.Ask("lock 5 0 1"), "2 301 8") << "the other till sees the window's user";
        EXPECT_EQ(Scalar("SELECT UserIDNumber FROM LockedReservations WHERE ReferenceNumber = 5"), 301);
    }
    EXPECT_EQ(other.Ask("lock 5 0 1"), "0 0 2") << "the closed window let go";
}

} // namespace

} // namespace vendrix
