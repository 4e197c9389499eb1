// "Issue N-Tree Card" on both engines, as a folio's sale of a ticket ware opens it
// through the folio windows' host: the card swiped at the simulator's card reader
// becomes the card id and the ticket is sold on it at the card service (a SOAP
// server on 127.0.0.1). Cancel gives no card and sells nothing; a read while
// nobody is signed in is not taken.

#include "DeviceSimProcess.h"
#include "cashbox/cards/CardReaderSwitch.h"
#include "controls/ui/TitleLabel.h"
#include "data/PoolFixture.h"
#include "folio/client/FolioCX.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/NTreeCardIssueForm.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "support/CustomerCardSignIn.h"
#include "support/MiniHttpServer.h"
#include "folio/manager/Charge.h"
#include "wares/WareTL.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace vendrix {

namespace {

// The members at the end are built before SetUp runs, so the card service and the reader simulator
// already have addresses when SetUp writes them into the settings. Sell drives the sale for both
// tests.
class NTreeCardIssue : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        THotelSetupTX::SystemDateReload();
        // Ware 8 is a ticket.
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                               " SortNumber, Arrangement, Type) VALUES (8, 1, 0, 2000, 'Ski pass', 8, 0, %1)")
                    .arg(static_cast<int>(wtTicket)));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsNTreeHTTPAddress, server.Address(), 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNTreeSystemId, 4, 0));
        SignInWithGuestCardAccess(db, -1);
        UseDeviceSettings(home, QStringLiteral("CardReader=%1\n").arg(sim.Setting()));
    }
    void TearDown() override
    {
        // The reader is switched off under the same name the swipe test switched it on with. The
        // switch's function may be empty, hence the check before the call.
        if (const TCardReaderSwitch reader = CardReaderSwitch(); reader.SetEnabled)
            reader.SetEnabled(false, QStringLiteral("NTreeCardIssue"));
        // The cancel test has already logged out inside its form callback, so for it this is a
        // second logout.
        GetLoginSMX()->Logout(false, false);
        qunsetenv("ORVANTA_HOME");
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // What the sale left in the charge: the card id and one piece after a swipe, an empty id and 0
    // pieces after a cancel.
    struct TSold {
        QString CardId;
        int Pieces = 0;
    };
    // Sells one ticket of article 17 on folio 1 while AUser works the form.
    TSold Sell(const std::function<void(TNTreeCardIssueForm&)>& AUser)
    {
        // Queued before the sale because SellTicket does not return until the modal card form
        // closes; the callback runs from the event loop that the form keeps going.
        QTimer::singleShot(0, [&] {
            TNTreeCardIssueForm* form = nullptr;
            // The predicate also assigns the form: it stays null, and the wait goes on, until the
            // active modal widget is the card form.
            if (!QTest::qWaitFor(
                    [&] { return (form = qobject_cast<TNTreeCardIssueForm*>(QApplication::activeModalWidget())); },
                    5000)) {
                ADD_FAILURE() << "the card form did not open";
                return;
            }
            // The labels are read before AUser runs, since AUser may end with the form closing.
            Shown << form->lblTitle->TitleCaption().trimmed() + u'|' + form->lblFolioNumber->text() + u'|'
                         + form->lblWare->text() + u'|' + form->lblArticleId->text();
            AUser(*form);
        });
        TWareTransaction charge;
        charge.WareNumber = 8;
        charge.Pieces = 1;
        // SellTicket answers true for a cancelled sale too, so the tests tell the outcomes apart
        // by the charge, not by this result.
        EXPECT_TRUE(client.SellTicket(1, 17, charge));
        return {charge.CardId, charge.Pieces};
    }

    // Each sale sent gets this one fixed answer, whatever the request holds.
    TMiniHttpServer server{200, Envelope("<SellBilletResponse><return><Res>0</Res><Message></Message></return>"
                                         "</SellBilletResponse>")};
    TDeviceSimProcess sim{TDeviceSimProcess::Tcp,
                          {{QStringLiteral("cardReader"),
                            QJsonObject{{QStringLiteral("swipes"), QJsonArray{QStringLiteral("%NT-0077?")}}}}}};
    QTemporaryDir home;
    std::shared_ptr<TFolioClientHost> host = std::make_shared<TFolioClientHost>(nullptr);
    TFolioCX client{host};
    QStringList Shown;
};

} // namespace

TEST_F(NTreeCardIssue, ATicketSaleIsLoadedOnTheCardSwipedAtTheReader)
{
    // The reader is switched on only once the form is open, so the swipe finds a form waiting for
    // it.
    const TSold charge = Sell([](TNTreeCardIssueForm& AForm) {
        const TCardReaderSwitch reader = CardReaderSwitch();
        ASSERT_TRUE(reader.SetEnabled) << "the program's registrations fill the card reader switch";
        reader.SetEnabled(true, QStringLiteral("NTreeCardIssue"));
        // The form closes itself a moment after the read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !AForm.CardId().isEmpty(); }, 10000));
    });
    EXPECT_EQ(Shown, QStringList{QStringLiteral("Swipe Card/Bracelet to Issue|1|Ski pass|17")});
    EXPECT_EQ(charge.CardId, QStringLiteral("%NT-0077?"));
    EXPECT_EQ(charge.Pieces, 1);
    const QByteArray request = server.Request();
    EXPECT_TRUE(request.contains("SellBillet")) << request.toStdString();
    // The angle brackets make the match cover an element's whole text: ">17<" is not found in an
    // element holding 170.
    EXPECT_TRUE(request.contains(">%NT-0077?<")) << request.toStdString();
    EXPECT_TRUE(request.contains(">17<")) << request.toStdString();
}

TEST_F(NTreeCardIssue, CancelGivesNoCardAndAReadWithNobodySignedInIsNotTaken)
{
    // The logout comes after the form has opened, so the sale starts signed in and only the read
    // meets nobody signed in. The read is sent as notifications, without the simulator.
    const TSold cancelled = Sell([](TNTreeCardIssueForm& AForm) {
        GetLoginSMX()->Logout(false, false);
        QString card = QStringLiteral("%NT-0078?");
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadStart);
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, &card);
        EXPECT_TRUE(AForm.CardId().isEmpty());
        EXPECT_TRUE(AForm.IsModal()) << "the form stays open";
        EXPECT_EQ(AForm.bbClose->text(), QStringLiteral("&Cancel"));
        // This click ends the modal form and lets SellTicket return to Sell.
        QTest::mouseClick(AForm.bbClose, Qt::LeftButton);
    });
    EXPECT_TRUE(cancelled.CardId.isEmpty());
    // Sell asked for 1 piece, so 0 shows that the cancelled sale cleared the count in the charge.
    EXPECT_EQ(cancelled.Pieces, 0) << "nothing is posted without a card";
    EXPECT_TRUE(server.Requests().isEmpty());
}

} // namespace vendrix
