// The channel account dialog from the customer card of a hotel's channel
// customer, on both engines: Insert opens it for a new account that the card's
// save writes with its switches, its "send on" actions, an enciphered password and
// two mapping pages; an empty channel code keeps the page with "Alias is
// required"; Settings... edits an account whose changed address the next channel
// message goes to; "Test connection" pings vendrix-channelsim and says how it went,
// and with Devices/OTALibrary connects the OTA library too, each step's outcome
// shown, against the simulator and against a stopped one.

#include "../ChannelSimulator.h"
#include "ChannelCardFixture.h"
#include "channel/accounts/CustomerOTAFX.h"
#include "channel/accounts/OTATypeMappingMX.h"
#include "channel/accounts/OTATypeMappingXX.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/ui/CustomerOTADialog.h"
#include "channel/ui/RegisterChannelForms.h"
#include "core/Dialog.h"
#include "core/SealedText.h"
#include "core/TextCipher.h"
#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CardOnlinePages.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "controls/ui/OrvantaCheckListBox.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "folio/screens/AccountSelectForm.h"
#include "wares/DepartmentMX.h"
#include "wares/ui/DepartmentListForm.h"
#include "wares/ui/RegisterWaresForms.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/OwnDataFolder.h"
#include "support/CustomerCardSignIn.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTableView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {

// Drives the channel account dialog through the customer card as a user would and checks what ends
// up in the database and at the service. SetUp seeds hotel customer 800, channel customer 810 and
// the lists the dialog offers; a test opens the card, InDialog presses a button and runs a lambda
// inside the modal dialog, and Rows reads the tables back. Saving has two stages: a mapping page
// writes its rows when it is left, while the account itself waits for the card's save. Messages
// collect in Answering.Messages, so tests clear it before the step they check. The password and
// transport tests use this same fixture under other names.
class ChannelAccountDialog : public TChannelCardTest {
protected:
    void SetUp() override
    {
        TChannelCardTest::SetUp();
        // Customer 810 is the channel's customer that the accounts point to through CustomerID;
        // the hotel's own customer is 800.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
                " MarkAsDeleted) VALUES (810, 3, 'Booker Agency', 45, 310, 0)");
        // The agency's contact persons: one live, one deleted.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FirstName, LastName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (820, 8, 'Anna', 'Berg', 45, 310, 0),"
                " (821, 8, 'Old', 'Contact', 45, 310, 1)");
        // Both contacts are linked to the agency, so only the MarkAsDeleted flag can keep the
        // second one out of the attention list.
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES"
                " (810, 820, 1), (810, 821, 1)");
        // Requestor 5 is an ordinary channel and 6 is the Evolution one. The second also lets a
        // test hold two accounts for the same hotel and customer.
        db.Exec("INSERT INTO OTARequestor (RequestorID, CompanyName, ID) VALUES (5, 'Booker', 'BK5'),"
                " (6, 'Evolution', 'EVO')");
        // The sort numbers put SGL before DBL, against the order of the room type numbers. TWN
        // would come first by its 0 but belongs to hotel 2, so seeing it in a list means that the
        // hotel filter is lost.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, SortNumber) VALUES"
                " (31, 'DBL', 'Double room', 1, 2), (32, 'SGL', 'Single room', 1, 1), (33, 'TWN', 'Twin', 2, 0)");
        // The hotel's products: a live one, a deleted one, a group's one and another hotel's.
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted,"
                " PriceOverWrite, AllowFilterAvailability) VALUES (11, 'Room only', 0, 0, 0, 0, 1),"
                " (12, 'Bed and breakfast', 0, 0, 0, 0, 1), (13, 'Old rate', 0, 0, 1, 0, 1),"
                " (14, 'Group rate', 0, 0, 0, 0, 1), (15, 'Other hotel', 0, 0, 0, 0, 1)");
        // Three products must stay out of the hotel's list, each for a single reason: 13 is
        // deleted, 14 has an allotment and 15 is linked to another hotel. That leaves 11 and 12.
        db.Exec("INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber) VALUES (800, 11), (800, 12),"
                " (800, 13), (800, 14), (900, 15)");
        db.Exec("INSERT INTO Allotments (AllotmentNumber, FK_ProductNumber) VALUES (1, 14)");
        // Code 5 sorts before code 4, and code 6 would come first of all if deleted codes were
        // offered.
        db.Exec("INSERT INTO CancellationCodes (Number, CancellationCodeType, Text, SortNumber, MarkAsDeleted)"
                " VALUES (4, 0, 'Too dear', 2, 0), (5, 0, 'Full', 1, 0), (6, 0, 'Gone', 0, 1)");
        // The two differentials differ in DifferentialType, and the dialog offers only the one of
        // type 0.
        db.Exec("INSERT INTO RoomTypeDifferential (Id, Name, DifferentialType, FKHotelCustomerNumber)"
                " VALUES (21, 'Weekend', 0, 800), (22, 'Grid', 1, 800)");
        // The caption is set for hotel 800 itself; the dialog builds its label from it, "Default
        // Refusal".
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsTurnawayCaption, QStringLiteral("Refusal"), 800));
        // Payment wares: cash, card, other, a received deposit, and a voucher.
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (70, 1, 70, 'Payments')");
        // The Payment value decides where a ware is offered: 3, 4 and 7 in both payment boxes, 12
        // only in the first, and 2 in neither. All five wares share one group, so the group cannot
        // be what tells them apart.
        db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement) VALUES"
                " (41, 'Cash', 3, 1, 70, 0), (42, 'Card', 4, 2, 70, 0), (43, 'Invoice', 7, 3, 70, 0),"
                " (44, 'Deposit', 12, 4, 70, 0), (45, 'Voucher', 2, 5, 70, 0)");
        // The account keys are cached for the whole process, so they are dropped here, before a
        // test looks up an account in its freshly seeded database.
        TCustomerOTAFX::InvalidateSharedKeys();
    }
    void TearDown() override
    {
        // The certificate authorities are a process-wide setting that points at a simulator's
        // file. Resetting it here also covers a test that ended early on a failed ASSERT.
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(QString());
        TChannelCardTest::TearDown();
    }

    // A stored account of the channel customer at AAddress.
    static void SaveAccount(const QString& AHotelCode, const QString& AAddress, const QString& APassword,
                            const QString& AUserName = QString())
    {
        // Stores the account directly, without the dialog, for tests that start from an existing
        // one. Requestor and customer are fixed, so a test that needs a second account builds its
        // own keys.
        TCustomerOTAKeys account;
        account.HotelCustomerNumber = 800;
        account.CustomerID = 810;
        account.RequestorID = 5;
        account.HotelCode = AHotelCode;
        account.UserName = AUserName;
        account.OrvantaDirectServiceURL = AAddress;
        // The password goes in through the setter that enciphers it; the Password column never
        // gets the plain text.
        account.SetPlainPassword(APassword);
        // The commit comes before the helper returns, so a card opened afterwards finds the
        // account in its grid.
        TXStateGuard work(QStringLiteral("ChannelAccountDialog.Account"));
        TCustomerOTAFX::Save(work.State(), account);
        work.Commit();
    }

    // The workstation's Devices/OTALibrary names the tests' OTA library.
    static void UseTestLibrary(TOwnDataFolder& AHome)
    {
        // The settings file lies in the test's own data folder, so AHome must live as long as the
        // dialog may read the library's name. A failed ASSERT here leaves only this helper, and
        // the calling test runs on.
        QFile settings(AHome.FilePath(QStringLiteral("UserID.sys")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Devices]\nOTALibrary=library " OTA_TEST_LIBRARY "\n");
        settings.close();
        settings.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Joins the entries with a bar, so a leading bar in an expected text is the blank first
    // choice. A box with no entries and a box with a single blank one both give an empty text.
    static QString Items(const QComboBox& ABox)
    {
        QStringList items;
        for (int i = 0; i < ABox.count(); ++i)
            items << ABox.itemText(i);
        return items.join(u'|');
    }
};

} // namespace

// Insert: OK waits for the hotel code and the requestor; the switches, the "send
// on" items, the password and two mapping pages are read back after the card's
// save, the password only enciphered. A row without local code or channel code
// keeps its page with its message and writes nothing of that page.
TEST_F(ChannelAccountDialog, ANewAccountIsSavedWithItsSwitchesActionsAndMappings)
{
    auto card = Card();
    TCardOnlinePages& pages = card->OnlinePages();
    ASSERT_TRUE(pages.OTARequestorInsertButton->isEnabled());
    // The lambda runs while the dialog is open, and the click returns when the dialog closes. An
    // ASSERT that fails inside leaves only the lambda, which is why the result is kept and
    // asserted after it.
    const bool opened = InDialog(pages.OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("OTA Requestor"));
        EXPECT_FALSE(d.btnOK->isEnabled()) << "no hotel code, no requestor";
        d.edHotelCode->setText(QStringLiteral("FJ9"));
        EXPECT_FALSE(d.btnOK->isEnabled()) << "no requestor";
        // Testing the connection needs less than saving: the button is already enabled with a
        // hotel code and no requestor.
        EXPECT_TRUE(d.btnTestConnection->isEnabled());
        ChooseRequestor(d, 5);
        EXPECT_TRUE(d.btnOK->isEnabled());
        EXPECT_EQ(Items(*d.cbAttention), QString()) << "no customer, no contact persons";
        // Sets the customer without going through the search. The attention list follows at once
        // and offers only the contact that is not deleted.
        d.SetCustomerID(810);
        EXPECT_EQ(Items(*d.cbAttention), QStringLiteral("|Anna Berg"));
        d.cbAttention->setCurrentIndex(1);
        // The reservation defaults are chosen from the hotel's own lists, none first.
        EXPECT_EQ(Items(*d.cbDefaultProduct), QStringLiteral("|Bed and breakfast|Room only"));
        EXPECT_EQ(Items(*d.cbDefaultDayProduct), Items(*d.cbDefaultProduct));
        EXPECT_EQ(Items(*d.cbDefaultRoomType), QStringLiteral("|SGL|DBL"));
        EXPECT_EQ(Items(*d.cbDefaultTurnaway), QStringLiteral("|Full|Too dear"));
        EXPECT_EQ(d.lblDefaultTurnaway->text(), QStringLiteral("Default Refusal"));
        EXPECT_EQ(Items(*d.cbRoomTypeDifferential), QStringLiteral("|Weekend"));
        // Entries are chosen by the number they carry, not by their place, so the stored row can
        // be compared with the seeded numbers: product 12, day product 11, room type 31, turnaway
        // 4 and differential 21.
        d.cbDefaultProduct->setCurrentIndex(d.cbDefaultProduct->findData(12));
        d.cbDefaultDayProduct->setCurrentIndex(d.cbDefaultDayProduct->findData(11));
        d.cbDefaultRoomType->setCurrentIndex(d.cbDefaultRoomType->findData(31));
        d.cbDefaultTurnaway->setCurrentIndex(d.cbDefaultTurnaway->findData(4));
        d.cbRoomTypeDifferential->setCurrentIndex(d.cbRoomTypeDifferential->findData(21));
        d.edPassword->setText(QStringLiteral("Pa55-fjord"));
        EXPECT_EQ(d.edPassword->echoMode(), QLineEdit::Password);
        // The tick is taken back at once because requestor 5 is chosen; after the save the column
        // SendRoomTypeAvailability holds 0.
        d.chkSendRoomTypeAvailability->setChecked(true);
        EXPECT_FALSE(d.chkSendRoomTypeAvailability->isChecked()) << "only the Evolution channel";
        // Each switch governs the action list with the same index: the first list can be edited
        // from here on, the second stays disabled.
        d.chkSendOn[0]->setChecked(true);
        d.pcSettings->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("tsSend")));
        ASSERT_EQ(d.lbSendOn[0]->count(), 12);
        EXPECT_EQ(d.lbSendOn[0]->item(6)->text(), QStringLiteral("CheckIn"));
        // The place in the list is the stored action type: ticking items 0 and 6 of the first list
        // gives the rows 0/0 and 0/6 after the save.
        d.lbSendOn[0]->item(0)->setCheckState(Qt::Checked);
        d.lbSendOn[0]->item(6)->setCheckState(Qt::Checked);
        EXPECT_FALSE(d.lbSendOn[1]->isEnabled()) << "its switch is off";
        // "Common": payments from the live payment wares, an in-house one never a deposit.
        d.pcSettings->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("tsCommon")));
        // The voucher is in neither list, and the deposit is missing from the in-house one.
        EXPECT_EQ(Items(*d.cbPayment), QStringLiteral("|Cash|Card|Invoice|Deposit"));
        EXPECT_EQ(Items(*d.cbPaymentInhouse), QStringLiteral("|Cash|Card|Invoice"));
        d.cbPayment->setCurrentIndex(d.cbPayment->findData(44));
        d.cbPaymentInhouse->setCurrentIndex(d.cbPaymentInhouse->findData(42));
        d.seBonusPointRatio->setValue(2.5);
        // The boxes are looked up by object name, so a renamed widget fails at the ASSERT instead
        // of being skipped. The switch for pulling reservations is left out on purpose of the
        // expected row: its 0 stands among the ones and shows that the columns are not mixed up.
        for (const char* name : {"chkOutboundPerDay", "chkOrvantaDirectCheckoutSMS",
                                 "chkLoyaltyCertificateRedemptionNoNegativ", "chkPullRateSend"}) {
            auto* box = d.findChild<QCheckBox*>(QLatin1String(name));
            ASSERT_NE(box, nullptr) << name;
            box->setChecked(true);
        }

        // The room types: one row typed, with its local room type.
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRoomType));
        TOTATypeMappingForm* rooms = d.MappingForm(oakRoomType);
        ASSERT_NE(rooms, nullptr);
        rooms->bbInsertClick();
        SetCell(*rooms, 0, QStringLiteral("FK_LookupID"), 31);
        SetCell(*rooms, 0, QStringLiteral("Alias"), QStringLiteral("DBL-OTA"));
        // The products: a row without local code, then one without channel code, keeps the page.
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRate));
        TOTATypeMappingForm* rates = d.MappingForm(oakRate);
        ASSERT_NE(rates, nullptr);
        rates->bbInsertClick();
        SetCell(*rates, 0, QStringLiteral("Alias"), QStringLiteral("BAR"));
        // Leaving the page triggers its check. The row has a channel code but no local code, so
        // the page change is turned back and the rates page is current again.
        d.pcMain->setCurrentIndex(0);
        EXPECT_EQ(d.pcMain->currentIndex(), d.PageOfKind(oakRate)) << "the failing page stays";
        // The message is shown only after the page change has returned, so the events must run
        // before Answering.Messages is read.
        QApplication::processEvents();
        EXPECT_EQ(Answering.Messages, QStringList{QStringLiteral("Local code is required")});
        // The same row now fails the other way round, with a local code and no alias. The first
        // message is not cleared, so the list grows to two.
        SetCell(*rates, 0, QStringLiteral("Alias"), QString());
        SetCell(*rates, 0, QStringLiteral("FK_LookupID"), 11);
        d.pcMain->setCurrentIndex(0);
        EXPECT_EQ(d.pcMain->currentIndex(), d.PageOfKind(oakRate)) << "the failing page stays";
        QApplication::processEvents();
        EXPECT_EQ(Answering.Messages,
                  (QStringList{QStringLiteral("Local code is required"), QStringLiteral("Alias is required")}));
        // OK runs the same check as a page change: the dialog stays open and a third message
        // arrives.
        d.btnOKClick();
        EXPECT_TRUE(d.isVisible()) << "OK keeps the dialog on the failing page";
        QApplication::processEvents();
        EXPECT_EQ(Answering.Messages.size(), 3);
        SetCell(*rates, 0, QStringLiteral("Alias"), QStringLiteral("BAR"));
        d.btnOKClick();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(opened);
    // The new account stands in the card's grid and marks the card as changed, but the CustomerOTA
    // table is still empty at this point.
    ASSERT_EQ(pages.OTACustomerGrid->rowCount(), 1);
    EXPECT_TRUE(card->XX().SomethingChange());
    // Rows puts a slash between columns and a space between records. Kind 0 is the room type page
    // and 1 the rate page, and both rows carry requestor 5 from the dialog although no account is
    // stored yet.
    EXPECT_EQ(Rows("SELECT Alias, FK_LookupID, Kind, FK_RequestorID FROM OTAAliases ORDER BY Kind"),
              QStringLiteral("DBL-OTA/31/0/5 BAR/11/1/5"))
        << "a mapping page saves alone";
    EXPECT_EQ(Rows("SELECT HotelCode FROM CustomerOTA"), QString()) << "the account waits for the card's save";

    Answering.Messages.clear();
    // The card's save is the step that writes the account with its actions; the statements below
    // check each group of fields set in the dialog, zeros for untouched ones included.
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(u'|').toStdString();
    EXPECT_EQ(Rows("SELECT CustomerNumber, CustomerID, RequestorID, HotelCode, HotelResNotifSend,"
                   " SendRoomTypeAvailability FROM CustomerOTA"),
              QStringLiteral("800/810/5/FJ9/1/0"));
    EXPECT_EQ(Rows("SELECT FK_DefaultProductNumber, FK_DefaultDayProductNumber, FK_DefaultRoomType,"
                   " FK_DefaultTurnawayCode, FK_RoomTypeDifferential, FK_DefaultExtra FROM CustomerOTA"),
              QStringLiteral("12/11/31/4/21/0"));
    EXPECT_EQ(Rows("SELECT AttentionLinkID, AttentionName FROM CustomerOTA"), QStringLiteral("820/Anna Berg"));
    EXPECT_EQ(Rows("SELECT FK_Payment, FK_PaymentInhouse, OutboundPerDay, OrvantaDirectCheckoutSMS,"
                   " LoyaltyCertificateRedemptionNoNegativ, PullReservationSend, PullRateSend FROM CustomerOTA"),
              QStringLiteral("44/42/1/1/1/0/1"));
    EXPECT_EQ(Rows("SELECT ActionGroup, ActionType FROM CustomerOTAAction WHERE FKCustomerNumber = 800"
                   " AND FKCustomerId = 810 AND FKRequestorId = 5 ORDER BY ActionType"),
              QStringLiteral("0/0 0/6"));
    // The column is checked first for not holding the typed text and then through the account
    // lookup, which gives the password back. Either check alone would miss a password stored in
    // the clear or one that can no longer be opened.
    const QString stored = Rows("SELECT Password FROM CustomerOTA");
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(QStringLiteral("Pa55"))) << "never in the clear";
    TCustomerOTAKeys keys = TCustomerOTAFX::CustomerByOTAHotelCode(QStringLiteral("FJ9"), QString());
    EXPECT_EQ(keys.PlainPassword(), QStringLiteral("Pa55-fjord"));
    EXPECT_DOUBLE_EQ(keys.BonusPointRatio, 2.5);
    card->close();
}

// Settings...: the stored password is never shown and an empty field keeps it;
// after the card's save the next channel message goes to the changed address.
TEST_F(ChannelAccountDialog, AfterTheSaveTheNextMessageGoesToTheChangedAddress)
{
    // Two simulators stand for the old and the new address, and their separate request counts show
    // which one a message reached.
    TChannelSimulator before(kNamespace);
    TChannelSimulator after(kNamespace);
    // The two simulators' authorities in one file.
    QTemporaryDir dir;
    // The setting takes a single path, but the pings go to both simulators in turn, so the one
    // file has to hold both certificates.
    const QString authorities = dir.filePath(QStringLiteral("authorities.pem"));
    {
        QFile out(authorities);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (const QString& file : {before.CaFile(), after.CaFile()}) {
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            out.write(in.readAll());
        }
    }
    TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(authorities);
    SaveAccount(QStringLiteral("FJ1"), before.BaseAddress(), QStringLiteral("Old-secret"));
    // Each ping builds a new client from the hotel code alone, so the address it uses is looked up
    // from the stored account and never passed in by the test.
    const auto ping = [] { return TOTAOrvantaDirectWS(QStringLiteral("FJ1"), false).OTA_Ping(); };
    before.Script(QStringLiteral("OTA_UserPing"), TChannelSimulator::sfText, QStringLiteral("true"));
    EXPECT_TRUE(ping());
    ASSERT_EQ(before.RequestCount(), 1);

    auto card = Card();
    TCardOnlinePages& pages = card->OnlinePages();
    ASSERT_EQ(pages.OTACustomerGrid->rowCount(), 1);
    // The edit button works on the grid's current row, so the row has to be chosen before the
    // click.
    pages.OTACustomerGrid->setCurrentCell(0, 0);
    ASSERT_TRUE(InDialog(pages.OTARequestorEditButton, [&](TCustomerOTADialog& d) {
        EXPECT_EQ(d.edHotelCode->text(), QStringLiteral("FJ1"));
        EXPECT_TRUE(d.edPassword->text().isEmpty()) << "the stored password is never shown";
        d.edDirectServiceURL->setText(after.BaseAddress());
        d.btnOKClick();
    }));
    // OK in the dialog changes only what the card holds. This ping still reaches the first
    // simulator and raises its count from 1 to 2.
    EXPECT_TRUE(ping()) << "the old address until the card is saved";
    EXPECT_EQ(before.RequestCount(), 2);
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(u'|').toStdString();
    // The second simulator gets its answer before the ping that should reach it. Afterwards the
    // first one still stands at 2 and the second at 1, so exactly this message moved over.
    after.Script(QStringLiteral("OTA_UserPing"), TChannelSimulator::sfText, QStringLiteral("true"));
    EXPECT_TRUE(ping());
    EXPECT_EQ(before.RequestCount(), 2);
    EXPECT_EQ(after.RequestCount(), 1) << "the next message uses the changed address";
    EXPECT_EQ(TCustomerOTAFX::CustomerByOTAHotelCode(QStringLiteral("FJ1"), QString()).PlainPassword(),
              QStringLiteral("Old-secret"))
        << "an empty field keeps the stored password";
    card->close();
}

// "Test connection" pings the address shown for the hotel code shown and says how
// it went, naming the host and the user but never the password; every button of
// the settings page is pressed once.
TEST_F(ChannelAccountDialog, TestConnectionSaysHowThePingWentAndEveryButtonAnswers)
{
    TChannelSimulator sim(kNamespace);
    TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(sim.CaFile());
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        // Neither requestor nor customer is chosen: the test works from the fields on the screen,
        // with no stored account behind them.
        d.edHotelCode->setText(QStringLiteral("FJ7"));
        d.edDirectServiceURL->setText(sim.BaseAddress());
        d.edUserName->setText(QStringLiteral("fjord"));
        d.edPassword->setText(QStringLiteral("Top-secret"));
        // A refusal is an answer of false and a fault is an error from the service, but both have
        // to be reported to the user as a failed connection.
        struct Case {
            const char* Name;
            TChannelSimulator::TFault Fault;
            const char* Answer;
            const char* Starts;
        } const cases[] = {
            {"the service agrees", TChannelSimulator::sfText, "true", "The connection is OK."},
            {"the service refuses", TChannelSimulator::sfText, "false", "The connection failed: "},
            {"a SOAP fault", TChannelSimulator::sfSoapFault, "Hotel unknown", "The connection failed: "},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            // Clearing first makes the count of one below mean this click alone, so a second
            // message box would be noticed.
            Answering.Messages.clear();
            sim.Script(QStringLiteral("OTA_UserPing"), c.Fault, QString::fromLatin1(c.Answer));
            QTest::mouseClick(d.btnTestConnection, Qt::LeftButton);
            ASSERT_EQ(Answering.Messages.size(), 1);
            const QString text = Answering.Messages.first();
            EXPECT_TRUE(text.startsWith(QLatin1String(c.Starts))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("fjord"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Top-secret")));
            // No account with this code is stored, so the code in the request can only come from
            // the field in the dialog.
            EXPECT_EQ(sim.LastRequest().Arguments.value(QStringLiteral("hotelCode")).toString(), QStringLiteral("FJ7"));
        }
        // Every other button: the mapping grid's, then Cancel.
        d.pcMain->setCurrentIndex(d.PageOfKind(oakSegment));
        TOTATypeMappingForm* segments = d.MappingForm(oakSegment);
        ASSERT_NE(segments, nullptr);
        // The inserted row is empty and is deleted again before the dialog is closed.
        QTest::mouseClick(segments->bbInsert, Qt::LeftButton);
        EXPECT_EQ(segments->Grid()->model()->rowCount(), 1);
        QTest::mouseClick(segments->bbDelete, Qt::LeftButton);
        EXPECT_EQ(segments->Grid()->model()->rowCount(), 0);
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }));
    // Cancel leaves no trace in the card: no row in its grid, and nothing that would make it ask
    // for a save.
    EXPECT_EQ(card->OnlinePages().OTACustomerGrid->rowCount(), 0) << "Cancel adds no account";
    EXPECT_FALSE(card->XX().SomethingChange());
    card->close();
}

// With Devices/OTALibrary naming a library, "Test connection" pings the service
// and connects the library to the service's host with the typed password, or
// the stored one when the field is left empty, and shows each step's outcome:
// both OK against the simulator, both failed once it is stopped.
TEST_F(ChannelAccountDialog, TestConnectionShowsEachStepAgainstTheSimulatorAndAStoppedOne)
{
    // The data folder must outlive both dialogs, because the library's name is read from the
    // settings file in it.
    TOwnDataFolder home;
    UseTestLibrary(home);
    // The simulator is held by pointer so that it can be stopped in the middle of the test while
    // the dialog stays open.
    auto sim = std::make_unique<TChannelSimulator>(kNamespace);
    TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(sim->CaFile());
    // An edited account whose password field is left empty logs the library in
    // with the stored password; the library stays disconnected without one.
    SaveAccount(QStringLiteral("FJ1"), sim->BaseAddress(), QStringLiteral("Stored-secret"), QStringLiteral("fjord"));
    sim->Script(QStringLiteral("OTA_UserPing"), TChannelSimulator::sfText, QStringLiteral("true"));
    auto card = Card();
    card->OnlinePages().OTACustomerGrid->setCurrentCell(0, 0);
    // Nothing is typed in this dialog. The library connects only when it has a user name and a
    // password, so its OK below shows that the stored password was used.
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorEditButton, [&](TCustomerOTADialog& d) {
        ASSERT_TRUE(d.edPassword->text().isEmpty());
        Answering.Messages.clear();
        QTest::mouseClick(d.btnTestConnection, Qt::LeftButton);
        ASSERT_EQ(Answering.Messages.size(), 1);
        const QString text = Answering.Messages.first();
        EXPECT_TRUE(text.contains(
            QStringLiteral("\nConnection of the OTA library %1: OK").arg(QStringLiteral(OTA_TEST_LIBRARY))))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Stored-secret")));
        EXPECT_TRUE(d.edPassword->text().isEmpty()) << "the stored password is never shown";
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    }));
    // The second half uses a new account whose password is typed, so nothing stored can stand in
    // for it.
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        d.edHotelCode->setText(QStringLiteral("FJ7"));
        d.edDirectServiceURL->setText(sim->BaseAddress());
        d.edUserName->setText(QStringLiteral("fjord"));
        d.edPassword->setText(QStringLiteral("Top-secret"));
        const QString library = QStringLiteral(OTA_TEST_LIBRARY);
        Answering.Messages.clear();
        QTest::mouseClick(d.btnTestConnection, Qt::LeftButton);
        ASSERT_EQ(Answering.Messages.size(), 1);
        QString text = Answering.Messages.first();
        EXPECT_TRUE(text.startsWith(QLatin1String("The connection is OK."))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\nPing of the direct service: OK"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\nConnection of the OTA library %1: OK").arg(library)))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Top-secret")));

        // Destroying the simulator closes its port while the dialog keeps the address, so the same
        // click now meets a host where nobody listens.
        sim.reset();
        Answering.Messages.clear();
        QTest::mouseClick(d.btnTestConnection, Qt::LeftButton);
        ASSERT_EQ(Answering.Messages.size(), 1);
        text = Answering.Messages.first();
        EXPECT_TRUE(text.startsWith(QLatin1String("The connection failed: "))) << text.toStdString();
        // The ping's line must still be there, with an outcome other than OK. A failed ping does
        // not end the test early: the library's step is tried and reported as well.
        EXPECT_FALSE(text.contains(QStringLiteral("Ping of the direct service: OK"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\nPing of the direct service: "))) << text.toStdString();
        // The expected text stops after the colon because the port is the simulator's own and is
        // not fixed by the test.
        EXPECT_TRUE(text.contains(
            QStringLiteral("\nConnection of the OTA library %1: The OTA library did not connect to 127.0.0.1:")
                .arg(library)))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Top-secret")));
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    }));
    TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(QString());
    card->close();
}

// A switch column of a mapping grid turns over with a click, an empty value
// counting as unchecked, and stores "1" or "0".
TEST_F(ChannelAccountDialog, ASwitchColumnOfAMappingGridTurnsOverWithAClick)
{
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        // Each case names a page, a local number for its row and the switch column. The two
        // booking channel cases share a page and check that its two switches work independently.
        const std::tuple<TOTAAliasKind, int, const char*> cases[] = {
            {oakRate, 11, "Aux1"}, {oakBookingChannel, 810, "Aux3"}, {oakBookingChannel, 810, "Aux6"}};
        for (const auto& [kind, local, field] : cases) {
            SCOPED_TRACE(field);
            d.pcMain->setCurrentIndex(d.PageOfKind(kind));
            TOTATypeMappingForm* form = d.MappingForm(kind);
            ASSERT_NE(form, nullptr);
            // The third case finds the row of the second one still there and uses it. A new row
            // gets both codes at once, because a page with an incomplete row cannot be left for
            // the next case.
            if (form->Grid()->model()->rowCount() == 0) {
                form->bbInsertClick();
                SetCell(*form, 0, QStringLiteral("FK_LookupID"), local);
                SetCell(*form, 0, QStringLiteral("Alias"), QStringLiteral("CH-%1").arg(int(kind)));
            }
            QTableView* grid = form->Grid();
            // The column is found by its field name, so the test does not depend on the order of
            // the columns; an invalid cell means that the page does not show the field.
            const QModelIndex cell = grid->model()->index(
                0, TcxGridDBTableViewCL::ColumnOfField(grid, QLatin1String(field)));
            ASSERT_TRUE(cell.isValid());
            // The cell starts empty, and the first click has to make it 1, as it would an
            // unchecked box. The three clicks then run through 1, 0 and 1, so the value stays set
            // at the end.
            EXPECT_EQ(cell.data(Qt::EditRole).toString().trimmed(), QString());
            // visualRect gives coordinates of the viewport, which is why the clicks are sent to
            // the viewport and not to the grid itself.
            const QPoint at = grid->visualRect(cell).center();
            for (const char* expected : {"1", "0", "1"}) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                EXPECT_EQ(grid->model()->index(0, cell.column()).data(Qt::EditRole).toString(),
                          QLatin1String(expected));
            }
        }
        d.btnCancelClick();
    }));
    // The rate page was saved when the test moved on to the booking channels, and Cancel does not
    // take that back. Its stored value is the result of the third click.
    EXPECT_EQ(Rows("SELECT Aux1 FROM OTAAliases WHERE Kind = 1"), QStringLiteral("1")) << "the page saved alone";
    card->close();
}

// The customer button opens the customer search: a chosen customer becomes the
// channel's customer with its contact persons; a closed search keeps the one shown.
TEST_F(ChannelAccountDialog, TheCustomerButtonChoosesTheChannelsCustomerFromTheSearch)
{
    // The customer button opens a form that has to be registered first.
    RegisterLookupForms();
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        // The order of the cases matters: the second closes the search without a choice and
        // expects the 810 that the first one chose.
        const struct {
            const char* Case;
            bool Choose;
            const char* Shown;
        } cases[] = {{"a customer chosen", true, "810"}, {"the search closed", false, "810"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Case);
            bool searched = false;
            // The click on the button below does not return while the search is open, so the work
            // on it must be queued beforehand. The timer fires inside the search's own event loop.
            QTimer::singleShot(0, [&] {
                TCustomerSearchForm* search = nullptr;
                // Until the search is up, the active modal window is the account dialog and the
                // cast gives null. If the search does not come within five seconds, searched stays
                // false and the check after the click reports it.
                if (!QTest::qWaitFor(
                        [&] {
                            search = qobject_cast<TCustomerSearchForm*>(QApplication::activeModalWidget());
                            return search != nullptr;
                        },
                        5000))
                    return;
                searched = true;
                EXPECT_FALSE(search->findChild<QPushButton*>(QStringLiteral("NewButton"))->isVisible())
                    << "no new customer from here";
                if (!c.Choose) {
                    search->close();
                    return;
                }
                // Entering the customer number and pressing OK is enough to choose; no row has to
                // be picked from a result list.
                search->Field(sfCustomerNo)->setText(QStringLiteral("810"));
                search->OKButton()->click();
            });
            QTest::mouseClick(d.btnCustomer, Qt::LeftButton);
            EXPECT_TRUE(searched);
            EXPECT_TRUE(d.lblCustomer->text().startsWith(QLatin1String(c.Shown)))
                << d.lblCustomer->text().toStdString();
            // The contacts follow the customer after a choice and are still there after a closed
            // search.
            EXPECT_EQ(Items(*d.cbAttention), QStringLiteral("|Anna Berg"));
        }
        d.btnCancelClick();
    }));
    card->close();
}

// On a till's 1024 x 768 screen, less its task bar and the dialog's title bar,
// the dialog stands whole with its OK and Cancel: the settings' pages scroll
// where their rows need more. A screen reader tells the customer's "..." from
// the requestor's by its name.
TEST_F(ChannelAccountDialog, TheDialogStandsWholeOnATillsScreenAndItsLongPagesScroll)
{
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        // The task bar takes 40 and the title bar 30 of the 768 pixels, which leaves 698 for the
        // dialog.
        constexpr int kHeight = 768 - 40 - 30;
        // The minimum size hint is checked as well as the height. A dialog whose contents ask for
        // more than 698 could not be made to fit, whatever height it opens with.
        EXPECT_LE(d.minimumSizeHint().height(), kHeight);
        EXPECT_LE(d.height(), kHeight);
        EXPECT_LE(d.width(), 1024);
        // Every settings page has to be a scroll area itself; a page added without one would make
        // the whole dialog grow with its rows.
        for (int i = 0; i < d.pcSettings->count(); ++i)
            EXPECT_NE(qobject_cast<QScrollArea*>(d.pcSettings->widget(i)), nullptr)
                << d.pcSettings->tabText(i).toStdString();
        EXPECT_EQ(d.btnCustomer->accessibleName(), QStringLiteral("Customer"));
        d.btnCancelClick();
    }));
    card->close();
}

// The room-type and product pages offer the channel's own codes from the
// simulator's product list, read once for the hotel code shown; a code picked
// is stored as the channel code, and typing stays possible. Editing the hotel
// code reads them again for the new code, which the channel does not know.
TEST_F(ChannelAccountDialog, TheRoomTypeAndProductPagesOfferTheChannelsOwnCodes)
{
    TChannelSimulator sim(kNamespace);
    TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(sim.CaFile());
    SaveAccount(QStringLiteral("FJ1"), sim.BaseAddress(), QStringLiteral("Secret"));
    // Counts only the product list requests in the simulator's journal, so other traffic does not
    // disturb the number.
    const auto pulls = [&] {
        int count = 0;
        for (const TChannelSimulator::TRequest& request : sim.Journal())
            if (request.Operation == QLatin1String("PullExecute"))
                ++count;
        return count;
    };
    // The codes a page's channel code editor offers, and the editor of its first row.
    const auto offered = [](TOTATypeMappingForm& AForm) {
        QTableView* grid = AForm.Grid();
        const QModelIndex cell = grid->model()->index(
            0, TcxGridDBTableViewCL::ColumnOfField(grid, QStringLiteral("Alias")));
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(cell);
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
        auto* box = qobject_cast<QComboBox*>(editor.get());
        return box ? Items(*box) : QStringLiteral("(typed)");
    };
    // One answer carries both lists, room types and rate plans, so a single request has to serve
    // both pages.
    sim.Script(QStringLiteral("PullExecute"), TChannelSimulator::sfProducts,
               QStringLiteral(R"([{"roomTypes": [["DBL", "Double"], ["SGL", "Single"]],)"
                              R"( "ratePlans": [["BAR", "Best"], ["NR", "Non-refundable"]]}])"));
    auto card = Card();
    card->OnlinePages().OTACustomerGrid->setCurrentCell(0, 0);
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorEditButton, [&](TCustomerOTADialog& d) {
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRoomType));
        TOTATypeMappingForm* rooms = d.MappingForm(oakRoomType);
        ASSERT_NE(rooms, nullptr);
        // The request goes out when the page is first shown, with the hotel code from the dialog.
        EXPECT_EQ(pulls(), 1);
        EXPECT_EQ(sim.LastRequest().Arguments.value(QStringLiteral("hotelCode")).toString(), QStringLiteral("FJ1"));
        rooms->bbInsertClick();
        SetCell(*rooms, 0, QStringLiteral("FK_LookupID"), 31);
        EXPECT_EQ(offered(*rooms), QStringLiteral("DBL - Double|SGL - Single"));
        // A code picked from the list is stored as the code; one typed stays as typed.
        QTableView* grid = rooms->Grid();
        const QModelIndex alias = grid->model()->index(
            0, TcxGridDBTableViewCL::ColumnOfField(grid, QStringLiteral("Alias")));
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(alias);
        // The picked text "SGL - Single" is cut down to the code SGL, while "sgl-x" has no such
        // separator and is kept whole, lower case included.
        for (const auto& [typed, stored] : {std::pair{"SGL - Single", "SGL"}, std::pair{"sgl-x", "sgl-x"}}) {
            std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), alias));
            auto* box = qobject_cast<QComboBox*>(editor.get());
            ASSERT_NE(box, nullptr);
            box->setEditText(QLatin1String(typed));
            // The value goes through the delegate's own setModelData, the same path an edit in the
            // grid takes, so the reduction to the code is part of what is tested.
            delegate->setModelData(box, grid->model(), alias);
            EXPECT_EQ(alias.data(Qt::EditRole).toString(), QLatin1String(stored));
        }
        // The loop left "sgl-x" in the cell. It is replaced by a code from the list, and this is
        // the value that is saved when the page is left on the next line.
        SetCell(*rooms, 0, QStringLiteral("Alias"), QStringLiteral("SGL"));
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRate));
        TOTATypeMappingForm* rates = d.MappingForm(oakRate);
        ASSERT_NE(rates, nullptr);
        rates->bbInsertClick();
        EXPECT_EQ(offered(*rates), QStringLiteral("BAR - Best|NR - Non-refundable"));
        // The rates page shows its plans without a second request.
        EXPECT_EQ(pulls(), 1) << "read once for the hotel code";
        // The row has no codes and would hold the dialog on this page, so it is deleted before
        // moving on. The segment row below is removed for the same reason.
        rates->bbDeleteClick();
        d.pcMain->setCurrentIndex(d.PageOfKind(oakSegment));
        d.MappingForm(oakSegment)->bbInsertClick();
        EXPECT_EQ(offered(*d.MappingForm(oakSegment)), QStringLiteral("(typed)")) << "no channel codes for segments";
        d.MappingForm(oakSegment)->bbDeleteClick();
        d.btnCancelClick();
    }));
    // The dialog was cancelled, yet the room type mapping is stored, because leaving its page had
    // already saved it.
    EXPECT_EQ(Rows("SELECT Alias, FK_LookupID FROM OTAAliases WHERE Kind = 0"), QStringLiteral("SGL/31"));
    // The new answer holds a different room type, so the second dialog shows whether it reads the
    // list itself or reuses what the first one got.
    sim.Script(QStringLiteral("PullExecute"), TChannelSimulator::sfProducts,
               QStringLiteral(R"([{"roomTypes": [["TWN", "Twin"]], "ratePlans": [["BAR", "Best"]]}])"));
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorEditButton, [&](TCustomerOTADialog& d) {
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRoomType));
        ASSERT_NE(d.MappingForm(oakRoomType), nullptr);
        EXPECT_EQ(offered(*d.MappingForm(oakRoomType)), QStringLiteral("TWN - Twin"));
        // The count goes from 1 to 2: what was read lives as long as the dialog, not longer.
        EXPECT_EQ(pulls(), 2);
        // Changing the hotel code makes the codes already read invalid. The rate page must not go
        // on offering BAR, which belongs to FJ1.
        d.edHotelCode->setText(QStringLiteral("FJ-UNKNOWN"));
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRate));
        TOTATypeMappingForm* rates = d.MappingForm(oakRate);
        ASSERT_NE(rates, nullptr);
        EXPECT_TRUE(d.GetChannelRatePlans().isEmpty());
        rates->bbInsertClick();
        EXPECT_EQ(offered(*rates), QStringLiteral("(typed)")) << "an unknown hotel code has no channel codes";
        rates->bbDeleteClick();
        d.btnCancelClick();
    }));
    // For the unknown code no product list request is sent at all, so the count stays at 2.
    EXPECT_EQ(pulls(), 2) << "the unknown hotel code is not asked for";
    card->close();
}

// A booking status maps to a reservation status picked by its name; a payment
// type's split bill is picked from the live split bills and kept by its number; a
// ware's category and provider and a room's house type from their fixed lists,
// kept by their place; a room's product from the live overnight products.
TEST_F(ChannelAccountDialog, StatusesAndAttributesArePickedFromTheirLists)
{
    // The sort numbers run against the names: the list below expects Extras before Room, so it is
    // ordered by name. Split bill 5 is deleted and must not be offered.
    db.Exec("INSERT INTO Splitbill (SplitBillNumber, Name, Text, SortNumber, MarkAsDeleted) VALUES"
            " (3, 'Room', 'Room only', 1, 0), (4, 'Extras', 'Drinks and extras', 2, 0), (5, 'Old', 'Gone', 3, 1)");
    // A room's product is an overnight one of any hotel, never a day product.
    db.Exec("UPDATE Products SET Description = 'With breakfast' WHERE ProductNumber = 12");
    // Product 16 is a day product and not deleted, so only DayProduct can keep it out of the list.
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " VALUES (16, 'Meeting day', 1, 0, 0, 0)");
    // Pick is the place in the offered list, Stored is what the cell keeps and Shown is what the
    // grid displays for it. In the fixed lists place and stored value are the same, such as 2 for
    // TouristTax. In the database lists they differ: place 1 stores split bill 3 and place 3
    // stores product 11. Entries ending in a space are names followed by an empty description.
    const struct {
        TOTAAliasKind Kind;
        const char* Field;
        const char* Offered;
        int Pick;
        const char* Stored;
        const char* Shown;
    } cases[] = {
        {oakBookStatusType, "FK_LookupID", "Confirmed|Provisional|Guaranteed|Waitinglist|Tentative", 2, "2",
         "Guaranteed"},
        {oakPaymentType, "Aux4", "Extras Drinks and extras|Room Room only", 1, "3", "Room Room only"},
        {oakWare, "Aux2", "Deposite|PetFee|TouristTax|Service|Consumption|Insurance|Cleaning", 2, "2", "TouristTax"},
        {oakWare, "Aux4", "Agency|Owner", 1, "1", "Owner"},
        {oakRoom, "Aux2", "Unspecified|House|Cabin|Castle|Houseboat|Apartment|Farm", 4, "4", "Houseboat"},
        {oakRoom, "Aux4", "Bed and breakfast With breakfast|Group rate |Other hotel |Room only ", 3, "11",
         "Room only "},
    };
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Field);
            d.pcMain->setCurrentIndex(d.PageOfKind(c.Kind));
            TOTATypeMappingForm* form = d.MappingForm(c.Kind);
            ASSERT_NE(form, nullptr);
            form->bbInsertClick();
            QTableView* grid = form->Grid();
            const QModelIndex cell = grid->model()->index(
                0, TcxGridDBTableViewCL::ColumnOfField(grid, QLatin1String(c.Field)));
            ASSERT_TRUE(cell.isValid());
            // The cast is to the styled delegate because displayText, used below, belongs to that
            // class and not to the abstract one.
            auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(cell));
            ASSERT_NE(delegate, nullptr);
            std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
            auto* box = qobject_cast<QComboBox*>(editor.get());
            ASSERT_NE(box, nullptr);
            // The whole offered list is compared, so a deleted or wrong entry fails here even if
            // the picked one is right.
            EXPECT_EQ(Items(*box), QLatin1String(c.Offered));
            box->setCurrentIndex(c.Pick);
            delegate->setModelData(box, grid->model(), cell);
            EXPECT_EQ(cell.data(Qt::EditRole).toString(), QLatin1String(c.Stored));
            // The cell keeps the number, so the delegate has to turn it back into the name for the
            // user.
            EXPECT_EQ(delegate->displayText(cell.data(Qt::EditRole), QLocale()), QLatin1String(c.Shown));
            // The row has no alias, and the next case changes the page, which a row like this
            // would prevent.
            form->bbDeleteClick();
        }
        d.btnCancelClick();
    }));
    card->close();
}

// The room-type page shows under the grid the room types prioritised under the
// focused mapping; "Add room type" adds one in the next place, "Remove room type"
// takes the focused one away, and leaving the page saves them with the mappings.
TEST_F(ChannelAccountDialog, TheRoomTypePageEditsThePrioritisedRoomTypesOfTheFocusedMapping)
{
    auto card = Card();
    int mapping = 0;
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        // The requestor is chosen first because the saved rows carry it: both mappings and
        // priorities are expected with requestor 5.
        ChooseRequestor(d, 5);
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRoomType));
        TOTATypeMappingForm* rooms = d.MappingForm(oakRoomType);
        ASSERT_NE(rooms, nullptr);
        ASSERT_TRUE(rooms->DetailGrid()->isVisible());
        // Two complete mappings are needed, the second one to show that the lower grid follows the
        // focus and does not simply list everything.
        for (const auto& [row, local, code] : {std::tuple{0, 31, "DBL-OTA"}, std::tuple{1, 32, "SGL-OTA"}}) {
            QTest::mouseClick(rooms->bbInsert, Qt::LeftButton);
            SetCell(*rooms, row, QStringLiteral("FK_LookupID"), local);
            SetCell(*rooms, row, QStringLiteral("Alias"), QLatin1String(code));
        }
        QTableView* grid = rooms->Grid();
        QTableView* detail = rooms->DetailGrid();
        const auto focus = [&](int ARow) { grid->setCurrentIndex(grid->model()->index(ARow, 0)); };
        const auto setLocal = [&](int ARow, int ALocal) {
            // Writes the local room type of a priority row through the detail grid's model; the
            // column is looked up by its field name.
            const QModelIndex cell = detail->model()->index(
                ARow, TcxGridDBTableViewCL::ColumnOfField(detail, QStringLiteral("FK_LookupID")));
            ASSERT_TRUE(detail->model()->setData(cell, ALocal));
        };
        focus(0);
        // The new row is expected at the end of the grid, so the last row is the one to fill. Room
        // types 32, 31 and again 32 are added; the repeated one is accepted and is the one removed
        // afterwards.
        for (const int local : {32, 31, 32}) {
            QTest::mouseClick(rooms->bbInsertPriority, Qt::LeftButton);
            setLocal(detail->model()->rowCount() - 1, local);
        }
        ASSERT_EQ(detail->model()->rowCount(), 3);
        // The last one taken away again.
        detail->setCurrentIndex(detail->model()->index(2, 0));
        QTest::mouseClick(rooms->bbDeletePriority, Qt::LeftButton);
        EXPECT_EQ(detail->model()->rowCount(), 2);
        // Moving the focus away and back shows that unsaved priorities stay with their mapping:
        // none under the second, and still two under the first.
        focus(1);
        EXPECT_EQ(detail->model()->rowCount(), 0) << "the other mapping has none";
        focus(0);
        ASSERT_EQ(detail->model()->rowCount(), 2);
        // The places count from 1 in the order of adding, not by room type number: 32 has place 1
        // and 31 has place 2.
        EXPECT_EQ(TcxGridDBTableViewCL::GetGridText(detail, 0, QStringLiteral("SortOrder")), QStringLiteral("1"));
        EXPECT_EQ(TcxGridDBTableViewCL::GetGridText(detail, 1, QStringLiteral("SortOrder")), QStringLiteral("2"));
        // Leaving the page is the only save in this test, as the dialog is cancelled afterwards.
        d.pcMain->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_EQ(d.pcMain->currentIndex(), 0);
        EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(u'|').toStdString();
        d.btnCancelClick();
    }));
    // The mapping's key is given by the database when the row is saved, so it has to be read back
    // before the priorities can be looked up by it.
    mapping = Rows("SELECT PK_ID FROM OTAAliases WHERE Alias = 'DBL-OTA'").toInt();
    EXPECT_GT(mapping, 0);
    // Priorities are stored in the same table as the mappings, tied to theirs by FK_ReferenceID,
    // and take over its kind 0 and requestor 5. The byte array behind constData lives until the
    // end of the whole expression, so the pointer is valid during the call.
    EXPECT_EQ(Rows(QStringLiteral("SELECT FK_LookupID, SortOrder, Kind, FK_RequestorID FROM OTAAliases"
                                  " WHERE FK_ReferenceID = %1 ORDER BY SortOrder")
                       .arg(mapping)
                       .toLatin1()
                       .constData()),
              QStringLiteral("32/1/0/5 31/2/0/5"));
    // A mapping of its own has no reference, null or 0, which is how this query leaves the
    // priority rows out.
    EXPECT_EQ(Rows("SELECT Alias FROM OTAAliases WHERE COALESCE(FK_ReferenceID, 0) = 0 ORDER BY Alias"),
              QStringLiteral("DBL-OTA SGL-OTA"));
    card->close();
}

// The Planday page picks the focused row's ware accounts and departments in
// their pickers: OK writes the ticked ones into the row, the next pick starts
// from them, Cancel changes nothing.
TEST_F(ChannelAccountDialog, ThePlandayPagePicksItsWareAccountsAndDepartments)
{
    db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText, MarkAsDeleted) VALUES"
            " (3000, 3, 'Rooms', NULL), (3100, 3, 'Food', NULL), (1000, 5, 'Debtor', NULL)");
    db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted)"
            " VALUES (21, 'B', 'Bar', 1, 1, 0), (22, 'R', 'Restaurant', 1, 2, 0)");
    // Makes the forms of the wares area, among them the department picker, known to the program
    // before the page opens them.
    RegisterWaresForms();
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        d.pcMain->setCurrentIndex(d.PageOfKind(oakNoType));
        QApplication::processEvents();
        TOTATypeMappingForm* planday = d.MappingForm(oakNoType);
        ASSERT_NE(planday, nullptr);
        EXPECT_TRUE(planday->bbAccounts->isVisible());
        EXPECT_TRUE(planday->bbDepartments->isVisible());
        QTest::mouseClick(planday->bbInsert, Qt::LeftButton);
        SetCell(*planday, 0, QStringLiteral("Alias"), QStringLiteral("PD1"));
        // The page's own dataset is read directly, since the picked values are checked before
        // anything is saved.
        TBasicClient& rows = *planday->OTATypeMappingXX()->MX().GetMasterDataset();
        // There is a single row in this test, so going to the first record is enough to read the
        // right one.
        const auto aux = [&](const char* AField) {
            rows.First();
            return rows.FieldByName(QLatin1String(AField)).toString();
        };
        // Runs AWork on the picker of type T once it shows, while AButton's click waits for it.
        const auto pick = [&]<typename T>(QPushButton* AButton, const std::function<void(T&)>& AWork) {
            bool shown = false;
            // The picker is modal and the click below waits for it, so the work is queued first.
            // If no picker of this type appears in five seconds, shown stays false and the check
            // after the click fails.
            QTimer::singleShot(0, [&] {
                T* picker = nullptr;
                if (!QTest::qWaitFor([&] { return (picker = qobject_cast<T*>(QApplication::activeModalWidget())); },
                                     5000))
                    return;
                shown = true;
                AWork(*picker);
            });
            // The picker reads from and writes to the focused row, so the row is focused again
            // before each pick.
            planday->Grid()->setCurrentIndex(planday->Grid()->model()->index(0, 0));
            QTest::mouseClick(AButton, Qt::LeftButton);
            EXPECT_TRUE(shown);
        };
        pick.operator()<TAccountSelectForm>(planday->bbAccounts, [](TAccountSelectForm& APicker) {
            EXPECT_EQ(APicker.clbAccounts()->item(1)->text(), QStringLiteral("3100 Food"));
            APicker.clbAccounts()->SetChecked(1, true);
            APicker.btnOk()->click();
        });
        EXPECT_EQ(aux("Aux1"), QStringLiteral("3100"));
        pick.operator()<TAccountSelectForm>(planday->bbAccounts, [](TAccountSelectForm& APicker) {
            // The second picker starts from the 3100 stored in Aux1; without that, OK would write
            // 3000 alone and lose the earlier choice.
            EXPECT_TRUE(APicker.clbAccounts()->Checked(1)) << "the row's accounts come ticked";
            APicker.clbAccounts()->SetChecked(0, true);
            APicker.btnOk()->click();
        });
        // The accounts are stored in the order of the list, not of ticking: 3100 was ticked first
        // and still comes second.
        EXPECT_EQ(aux("Aux1"), QStringLiteral("3000,3100"));

        // Ticks a department through the picker's dataset: the row is found by its key, edited and
        // posted, since the tick is a column of that dataset.
        const auto tick = [](TDepartmentListForm& APicker, int AKey) {
            TBasicClient& departments = APicker.DepartmentMX()->Department();
            ASSERT_TRUE(departments.Locate(QStringLiteral("PK_Department"), {AKey}));
            departments.Edit();
            departments.SetFieldByName(QStringLiteral("Checked"), 1);
            departments.Post();
        };
        pick.operator()<TDepartmentListForm>(planday->bbDepartments, [&](TDepartmentListForm& APicker) {
            tick(APicker, 22);
            APicker.bbOK()->click();
        });
        // Departments fill two columns: Aux2 holds the names to read and Aux6 the keys, from which
        // the next pick is ticked again.
        EXPECT_EQ(aux("Aux2"), QStringLiteral("Restaurant"));
        EXPECT_EQ(aux("Aux6"), QStringLiteral("22"));
        pick.operator()<TDepartmentListForm>(planday->bbDepartments, [&](TDepartmentListForm& APicker) {
            TBasicClient& departments = APicker.DepartmentMX()->Department();
            ASSERT_TRUE(departments.Locate(QStringLiteral("PK_Department"), {22}));
            EXPECT_EQ(departments.FieldByName(QStringLiteral("Checked")).toInt(), 1) << "the row's departments";
            tick(APicker, 21);
            APicker.bbOK()->click();
        });
        // Both columns keep the same order, so Bar belongs to 21 and Restaurant to 22. The names
        // are joined with a comma and a space, the keys with a comma only.
        EXPECT_EQ(aux("Aux2"), QStringLiteral("Bar, Restaurant"));
        EXPECT_EQ(aux("Aux6"), QStringLiteral("21,22"));
        pick.operator()<TDepartmentListForm>(planday->bbDepartments,
                                             [](TDepartmentListForm& APicker) { APicker.bbCancel()->click(); });
        // The account is unticked before Cancel, so an unchanged row shows that the picker's
        // changes are thrown away and not merely that nothing was changed.
        pick.operator()<TAccountSelectForm>(planday->bbAccounts, [](TAccountSelectForm& APicker) {
            APicker.clbAccounts()->SetChecked(0, false);
            APicker.btnCancel()->click();
        });
        EXPECT_EQ(aux("Aux1"), QStringLiteral("3000,3100"));
        EXPECT_EQ(aux("Aux6"), QStringLiteral("21,22"));
        d.btnCancelClick();
    }));
    card->close();
}

// Every mapping page opens its grid over its local list on either engine.
TEST_F(ChannelAccountDialog, EveryMappingPageOpensItsGrid)
{
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        // The pages are taken from the dialog's own count and kinds, so a mapping page added later
        // is covered without a change here.
        for (int page = 0; page < TCustomerOTADialog::kMappingPages; ++page) {
            const TOTAAliasKind kind = TCustomerOTADialog::PageKind(page);
            SCOPED_TRACE(int(kind));
            Answering.Messages.clear();
            // An exception on one page, such as a failing query, is recorded with its kind, and
            // the loop goes on to the remaining pages.
            try {
                d.pcMain->setCurrentIndex(d.PageOfKind(kind));
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            // Messages are shown after the page change has returned, so they are let through
            // before the check that there are none.
            QApplication::processEvents();
            TOTATypeMappingForm* form = d.MappingForm(kind);
            ASSERT_NE(form, nullptr);
            EXPECT_NE(form->Grid()->model(), nullptr);
            EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(u'|').toStdString();
        }
        d.btnCancelClick();
    }));
    card->close();
}

using ChannelAccountPassword = ChannelAccountDialog;

namespace {

// The connection strings the tests' OTA library was given while it lives.
class TLibraryJournal {
public:
    // The library reads the variable each time it gets a connection string, so the object has to
    // exist before "Test connection" is pressed.
    TLibraryJournal() { qputenv("VENDRIX_OTA_TEST_JOURNAL", FDir.filePath(QStringLiteral("ota.txt")).toLocal8Bit()); }
    // Without this the variable would outlive the folder, and later tests would have the library
    // write to a path that is gone.
    ~TLibraryJournal() { qunsetenv("VENDRIX_OTA_TEST_JOURNAL"); }
    // The password of the last connection string.
    QString LastPassword() const
    {
        // A missing file means that the library was given nothing yet, and the result is a null
        // string that equals no typed password.
        QFile file(FDir.filePath(QStringLiteral("ota.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        // The closing line break is trimmed so that the last part is the last line. The password
        // is the third field of it, index 2; value gives an empty result where the line has fewer
        // fields.
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        return QString::fromUtf8(lines.last().split('\t').value(2));
    }

private:
    QTemporaryDir FDir;
};

} // namespace

// The password is sealed with a nonce of its own: the same password on two
// accounts is stored as two texts, neither in the clear, each opened to it; any
// text whose sealed form fits the column is taken, a longer one refused.
TEST_F(ChannelAccountPassword, TheSamePasswordOnTwoAccountsIsStoredAsTwoTexts)
{
    // This account has requestor 5 and the other one 6; hotel and customer are the same, so two
    // rows must result.
    SaveAccount(QStringLiteral("FJ1"), QStringLiteral("https://svc.test"), QStringLiteral("Same-secret"));
    TCustomerOTAKeys other;
    other.HotelCustomerNumber = 800;
    other.CustomerID = 810;
    other.RequestorID = 6;
    other.HotelCode = QStringLiteral("FJ2");
    other.SetPlainPassword(QStringLiteral("Same-secret"));
    {
        TXStateGuard work(QStringLiteral("ChannelAccountPassword.Account"));
        TCustomerOTAFX::Save(work.State(), other);
        work.Commit();
    }
    // The split relies on the stored text holding no space, and the size check that follows would
    // notice if it did.
    const QStringList stored = Rows("SELECT Password FROM CustomerOTA ORDER BY RequestorID").split(u' ');
    ASSERT_EQ(stored.size(), 2);
    EXPECT_NE(stored[0], stored[1]);
    for (const QString& text : stored) {
        EXPECT_TRUE(IsSealedText(text)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Same"))) << "never in the clear";
    }
    // Both texts must still open to the same password, so the difference between them comes from
    // the sealing and not from the content.
    for (const char* code : {"FJ1", "FJ2"})
        EXPECT_EQ(TCustomerOTAFX::CustomerByOTAHotelCode(QLatin1String(code), QString()).PlainPassword(),
                  QStringLiteral("Same-secret"));
    // The dialog takes 100 characters; each of them may be three bytes long.
    TCustomerOTAKeys keys;
    // The euro sign takes three bytes in UTF-8, so 100 of them make 300 bytes and still fit. The
    // 160 below make 480 and are refused with an exception rather than cut short, which would
    // store a password that no longer works.
    keys.SetPlainPassword(QString(100, QChar(0x20AC)));
    EXPECT_EQ(keys.PlainPassword(), QString(100, QChar(0x20AC)));
    EXPECT_THROW(keys.SetPlainPassword(QString(160, QChar(0x20AC))), EOrvantaException);
}

// A password of Turkish letters is stored as typed and reaches the OTA library
// unchanged through "Test connection", typed and, after the card's save, from
// the store.
TEST_F(ChannelAccountPassword, ATurkishPasswordIsStoredAndSentUnchangedByTestConnection)
{
    TOwnDataFolder home;
    UseTestLibrary(home);
    TLibraryJournal journal;
    TChannelSimulator sim(kNamespace);
    TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(sim.CaFile());
    // The digit stands in a literal of its own because a hexadecimal escape takes in every hex
    // digit that follows it.
    const QString password = QString::fromUtf8("\xC5\x9Fifre-\xC4\x9E"
                                               "1");
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        d.edHotelCode->setText(QStringLiteral("FJ7"));
        ChooseRequestor(d, 5);
        d.edDirectServiceURL->setText(sim.BaseAddress());
        d.edUserName->setText(QStringLiteral("fjord"));
        d.edPassword->setText(password);
        QTest::mouseClick(d.btnTestConnection, Qt::LeftButton);
        // The journal holds the text after its way through the dialog and the library's UTF-16
        // call, so a conversion to a narrower character set on that way would show here.
        EXPECT_EQ(journal.LastPassword(), password);
        Answering.Messages.clear();
        d.btnOKClick();
        EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(u'|').toStdString();
    }));
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    const QString stored = Rows("SELECT Password FROM CustomerOTA");
    EXPECT_TRUE(IsSealedText(stored)) << stored.toStdString();
    EXPECT_EQ(TCustomerOTAFX::CustomerByOTAHotelCode(QStringLiteral("FJ7"), QString()).PlainPassword(), password);
    // The second dialog starts from the saved account with an empty password field, so what the
    // library gets now has been sealed, stored and opened again.
    card->OnlinePages().OTACustomerGrid->setCurrentCell(0, 0);
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorEditButton, [&](TCustomerOTADialog& d) {
        ASSERT_TRUE(d.edPassword->text().isEmpty());
        QTest::mouseClick(d.btnTestConnection, Qt::LeftButton);
        EXPECT_EQ(journal.LastPassword(), password) << "the stored password, opened to be sent";
        d.btnCancelClick();
    }));
    card->close();
}

// An account saved in the earlier form (the installation's deterministic
// cipher) still connects with its password, and the next save seals it anew.
TEST_F(ChannelAccountPassword, AnAccountOfTheEarlierFormConnectsAndIsResealedOnSave)
{
    TOwnDataFolder home;
    UseTestLibrary(home);
    TLibraryJournal journal;
    TChannelSimulator sim(kNamespace);
    TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(sim.CaFile());
    // The account is saved first without a password, because Save writes the present form only;
    // the earlier form then has to be put in by SQL.
    SaveAccount(QStringLiteral("FJ1"), sim.BaseAddress(), QString(), QStringLiteral("fjord"));
    const QString earlier = EncryptText(QStringLiteral("Old-secret"), TCipherKeys::Installed().Current);
    TSqlParams params;
    params.Set(QStringLiteral("p"), earlier);
    // The statement needs no condition, as the account saved above is the only row.
    db.Exec(QStringLiteral("UPDATE CustomerOTA SET Password = :p"), params);
    // The update went past Save, so keys cached before it could still answer with the account as
    // it was saved.
    TCustomerOTAFX::InvalidateSharedKeys();
    EXPECT_EQ(TCustomerOTAFX::CustomerByOTAHotelCode(QStringLiteral("FJ1"), QString()).PlainPassword(),
              QStringLiteral("Old-secret"));
    auto card = Card();
    card->OnlinePages().OTACustomerGrid->setCurrentCell(0, 0);
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorEditButton, [&](TCustomerOTADialog& d) {
        QTest::mouseClick(d.btnTestConnection, Qt::LeftButton);
        EXPECT_EQ(journal.LastPassword(), QStringLiteral("Old-secret"));
        // OK is pressed without any change and with the password field empty, so the card's save
        // has to take the old password over and seal it by itself.
        d.btnOKClick();
    }));
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    const QString stored = Rows("SELECT Password FROM CustomerOTA");
    EXPECT_TRUE(IsSealedText(stored)) << stored.toStdString();
    // Opening needs the same label the account password is sealed under; a text that cannot be
    // opened gives no value and fails the comparison.
    EXPECT_EQ(OpenSealedText(stored, "channel account password").value_or(QString()), QStringLiteral("Old-secret"));
    card->close();
}

using ChannelTransportSecurity = ChannelAccountDialog;

// The account dialog says so when an http address of a host other than a
// loopback host is saved, and keeps the dialog open on it; a loopback one and
// an https one are taken.
TEST_F(ChannelTransportSecurity, TheAccountDialogRefusesAPlainAddressOfAnotherHost)
{
    SaveAccount(QStringLiteral("FJ1"), QStringLiteral("https://svc.test"), QStringLiteral("Secret-1"));
    auto card = Card();
    card->OnlinePages().OTACustomerGrid->setCurrentCell(0, 0);
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorEditButton, [&](TCustomerOTADialog& d) {
        d.edDirectServiceURL->setText(QStringLiteral("http://192.0.2.10/svc"));
        Answering.Messages.clear();
        // The address is refused already when the connection is tested, so nothing has to be saved
        // to learn of it.
        QTest::mouseClick(d.btnTestConnection, Qt::LeftButton);
        ASSERT_EQ(Answering.Messages.size(), 1);
        EXPECT_TRUE(
            Answering.Messages.first().contains(QStringLiteral("the channel service is reached over https only")))
            << Answering.Messages.first().toStdString();
        // Cleared so that the list compared below holds the message from OK alone.
        Answering.Messages.clear();
        d.btnOKClick();
        EXPECT_EQ(Answering.Messages,
                  QStringList{QStringLiteral("The channel service is reached over https only: http://192.0.2.10/svc")});
        EXPECT_TRUE(d.isVisible()) << "the dialog stays on the address";
        Answering.Messages.clear();
        // The same dialog is still open and takes a corrected address. This one is plain http as
        // well, so it is accepted for its loopback host and not for its scheme.
        d.edDirectServiceURL->setText(QStringLiteral("http://127.0.0.1:7400/svc"));
        d.btnOKClick();
        EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(u'|').toStdString();
        EXPECT_FALSE(d.isVisible());
    }));
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    // The stored address is the corrected one, so the refused text did not reach the table along
    // the way.
    EXPECT_EQ(Rows("SELECT OrvantaDirectServiceURL FROM CustomerOTA"), QStringLiteral("http://127.0.0.1:7400/svc"));
    card->close();
}

} // namespace vendrix
