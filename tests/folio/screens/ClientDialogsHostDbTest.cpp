// The address type dialog as the folio client opens it over the main window: a
// transfer target made for it is bound to the dialog and goes with it, one lent by
// its folio window stays alive and is no longer kept once the dialog has gone.

#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "folio/client/FolioCX.h"
#include "folio/screens/AddressTypeForm.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/RegisterScreens.h"
#include "wares/PaymentData.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

namespace vendrix {

namespace {

class ClientDialogsHost : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Main.setCentralWidget(Area = new QMdiArea);
        Main.resize(1366, 768);
        Main.show();
        RegisterScreens();
        Client = std::make_unique<TFolioCX>(&Main);
        Sender = new QWidget(&Main);
    }

    void TearDown() override
    {
        delete Sender.data();
        Client.reset();
        QApplication::processEvents();
        TFolioManagerTest::TearDown();
    }

    TAddressTypeForm* Dialog() const
    {
        const QList<TAddressTypeForm*> dialogs = Sender->findChildren<TAddressTypeForm*>();
        return dialogs.size() == 1 ? dialogs.front() : nullptr;
    }

    QMainWindow Main;
    QMdiArea* Area = nullptr;
    QPointer<QWidget> Sender;
    TMessageRecorder Prompter;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

TEST_F(ClientDialogsHost, ATransferTargetMadeForTheDialogIsBoundToItAndGoesWithIt)
{
    ASSERT_TRUE(Client->OpenAddressType(Sender, nullptr, 6, 5, 1, ptTransfer))
        << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is given back";
    QPointer<TAddressTypeForm> dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(dialog->Chooser());
    TFolioXX& target = dialog->Chooser()->Folio();
    EXPECT_EQ(dialog->XX(), &target);
    EXPECT_FALSE(target.Keep);
    EXPECT_EQ(target.FolioMX().PaymentDataFolio().PaymentType, ptTransfer);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Transfer to ref. 5"));
    QDir().mkpath(QStringLiteral("pictures"));
    dialog->grab().save(QStringLiteral("pictures/ClientDialogsHost_transfer.png"));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog) << "the dialog closes itself and its controller with it";
}

TEST_F(ClientDialogsHost, AControllerLentByItsWindowOutlivesTheDialog)
{
    auto folio = TFolioXX::CreateNew(Item(ftRoom, 5, 1, 6));
    ASSERT_TRUE(folio);
    folio->LoadData();
    ASSERT_TRUE(Client->OpenAddressType(Sender, folio.get(), 0, 0, 0, ptNotDefined));
    QPointer<TAddressTypeForm> dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->XX(), folio.get());
    EXPECT_TRUE(folio->Keep);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Create New Folio"));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(folio->Keep) << "its window frees it again in the end";
    EXPECT_EQ(folio->FolioMX().LoadedGuestNumber(), 1) << "still alive";
}

} // namespace vendrix
