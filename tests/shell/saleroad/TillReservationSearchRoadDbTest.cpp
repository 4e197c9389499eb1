// The till's reservation search as the cashier walks it on the sample hotel with
// one guest in house: "Res" on the top bar opens the window, a search by the
// guest's last name hands the rows found to the folio client, and a double click
// on the guest's recent tile opens the guest's room folio, whose check-out
// checks the guest out; "Charge power" on it reads the room's power meter by hand.
// A sale paid by a transfer asks for the reservation it goes to in the same window.

#include "support/MiniHttpServer.h"
#include "support/MouseDoubleClick.h"
#include "SaleRoadPay.h"

#include "controls/ui/SlideToggle.h"
#include "data/DbState.h"
#include "folio/screens/FolioCommonForm.h"
#include "forms/PictureChecks.h"
#include "rooms/RoomTL.h"
#include "types/PaymentType.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "controls/ui/RCADigital.h"
#include "devices/ui/PowerMeterForm.h"
#include "wares/WareTL.h"

#include <QTableWidget>
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace vendrix {

namespace {

constexpr int kReference = 4711;
constexpr int kGuest = 1;

class TillReservationSearchRoad : public SaleRoadPay {
protected:
    // Anne Smith is in house in room 101; the cashier opened her reservation before.
    void BeforeTheTillStarts() override
    {
        const int hotel = sample.HotelNumber;
        db.Exec(QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber,"
                               " UseType) VALUES (1, 'DBL', 'Double room', %1, 2, 1, 0)")
                    .arg(hotel));
        db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name, CleanStatus)"
                               " VALUES (1, 101, %1, 1, 'Room 101', 0)")
                    .arg(hotel));
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                               " FkCustomerHotel, CancellationNumber) VALUES (%1, 0, %2, %3, 0)")
                    .arg(kReference)
                    .arg(hotel)
                    .arg(sample.HotelCustomerNumber));
        for (int guest : {0, kGuest})
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                                   " ArrivalTime, DepartureDate, DepartureTime, Adults, Children1, Children2)"
                                   " VALUES (%1, %2, %3, '20240101', '14:00', '20991231', '11:00', 1, 0, 0)")
                        .arg(kReference)
                        .arg(guest)
                        .arg(int(rsInhouse)));
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate,"
                               " DepartureTime, RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1,"
                               " Children2) VALUES (1, '20240101', '15:00', '20991231', '10:00', 1, 1, 1, 1, 0, 0)"));
        for (int guest : {0, kGuest})
            db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                   " VALUES (%1, %2, 1)")
                        .arg(kReference)
                        .arg(guest));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME,"
                               " AddressAnonymized, LINK, CountryNumber) VALUES (1, 1, 'Smith', 'Anne', 0, 0, 0)"));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                               " REFERENCENUMBER) VALUES (1, 1, %1, %2)")
                    .arg(kGuest)
                    .arg(kReference));
        db.Exec(QStringLiteral("INSERT INTO RecentlyUsedObjects (DateTimeStamp, ObjectNumber, ObjectNumber2,"
                               " ObjectString, ObjectString2, ObjectTypeNumber, Status, UserIDNumber)"
                               " VALUES ('2024-01-01 10:00:00', %1, %2, '%1/%2', 'Smith', %3, %4, %5)")
                    .arg(kReference)
                    .arg(kGuest)
                    .arg(int(recentReservations))
                    .arg(int(rsInhouse))
                    .arg(sample.UserIDNumber));
    }

    // "Res" pressed on the top bar, and the search window it opened.
    TfrmSearchCriteriaResVendrix* OpenSearch()
    {
        return OpenFromTopBar<TfrmSearchCriteriaResVendrix>("ButtonReservation", "Res");
    }
    // The guest's room folio, opened by a double click on her recent tile.
    TFolioCommonForm* OpenRoomFolio()
    {
        QPointer<TfrmSearchCriteriaResVendrix> search = OpenSearch();
        if (!search)
            return nullptr;
        const QList<QFrame*> tiles = search->RecentTiles();
        EXPECT_EQ(tiles.size(), 1) << "the one reservation opened before";
        if (tiles.isEmpty())
            return nullptr;
        QTest::mouseDClick(tiles.first(), Qt::LeftButton);
        TFolioCommonForm* folio = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
            << prompter.Messages.join(u'|').toStdString();
        return folio;
    }
};

} // namespace

TEST_P(TillReservationSearchRoad, ResOpensTheSearchAndALastNameHandsItsRowsToTheFolioClient)
{
    QPointer<TfrmSearchCriteriaResVendrix> search = OpenSearch();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->FindFunction(), ffChange);
    EXPECT_EQ(search->DefaultStatus(), TReservationStatusSet{rsInhouse}) << "in-house guests first";
    Picture(QStringLiteral("1-reservation-search"), search);
    // The folio client's answer to the rows is the reservation list; the rows are
    // watched on their way to it.
    QList<TSearchResultRow> handed;
    TFindFunction handedAs = ffClose;
    const auto forward = search->SearchResult;
    search->SearchResult = [&, forward](QObject* ASender, void* ASource, const QList<TSearchResultRow>* ARows,
                                        TFindFunction AFunction) {
        if (ARows)
            handed = *ARows;
        handedAs = AFunction;
        if (forward)
            forward(ASender, ASource, ARows, AFunction);
    };
    // Only the last name is looked in.
    Click(search->findChild<QPushButton*>(QStringLiteral("sbClearSimpleCriteria")));
    TSlideToggle* lastName = search->Toggle(rtgLastName);
    ASSERT_TRUE(lastName);
    QTest::mouseClick(lastName, Qt::LeftButton, {}, QPoint(lastName->width() - 20, lastName->height() / 2));
    ASSERT_TRUE(lastName->Checked());
    search->edSearchValue()->setFocus();
    QTest::keyClicks(search->edSearchValue(), QStringLiteral("Smith"));
    if (GetParam() == byKeys)
        QTest::keyClick(search->edSearchValue(), Qt::Key_Return);
    else
        Click(search->sbMySearch());
    EXPECT_EQ(handedAs, ffReservationListOpen) << prompter.Messages.join(u'|').toStdString();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().ReferenceNumber, kReference);
    EXPECT_EQ(handed.first().GuestNumber, kGuest);

    // The folio client opens the search's reservation list; a double click or
    // Enter on the guest's row opens the room folio.
    TReservationList* list = search->ReservationList();
    ASSERT_TRUE(list) << "the rows are shown in the reservation list";
    QApplication::processEvents();
    Picture(QStringLiteral("1b-reservation-list"), list);
    ASSERT_FALSE(list->Items().empty());
    EXPECT_EQ(list->SelectedReferenceNumber(), kReference);
    QTableWidget* grid = list->StringGrid1();
    if (GetParam() == byMouse) {
        int column = 0;
        while (column < grid->columnCount() && (grid->isColumnHidden(column) || grid->columnWidth(column) == 0))
            ++column;
        DoubleClick(grid->viewport(), grid->visualRect(grid->model()->index(0, column)).center());
    } else {
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
    }
    EXPECT_EQ(handedAs, ffChange) << "the search's purpose";
    TFolioCommonForm* folio = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
        << prompter.Messages.join(u'|').toStdString();
}

TEST_P(TillReservationSearchRoad, TheRoomFolioAndTheSearchOverItShowAllOfThemselvesOnTheTillsScreen)
{
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    // The folio's filter buttons keep their captions beside the room and the balance.
    EXPECT_EQ(PictureChecks::CutOffTexts(folio).join(u'|').toStdString(), "");
    QPointer<TfrmSearchCriteriaResVendrix> search = OpenSearch();
    ASSERT_TRUE(search);
    (void)QTest::qWaitFor([&] { return PictureChecks::CutOffTexts(search).isEmpty(); }, 3000);
    EXPECT_EQ(PictureChecks::CutOffTexts(search).join(u'|').toStdString(), "");
    const QRect screen = search->screen()->availableGeometry();
    for (QPushButton* button : search->findChildren<QPushButton*>())
        if (button->isVisible()) {
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(screen.contains(at)) << button->text().toStdString();
        }
}

TEST_P(TillReservationSearchRoad, TheGuestsRecentTileOpensTheRoomFolio)
{
    QPointer<TfrmSearchCriteriaResVendrix> search = OpenSearch();
    ASSERT_TRUE(search);
    const QList<QFrame*> tiles = search->RecentTiles();
    ASSERT_EQ(tiles.size(), 1) << "the one reservation opened before";
    QTest::mouseDClick(tiles.first(), Qt::LeftButton);
    TFolioCommonForm* folio = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    if (folio)
        Picture(QStringLiteral("2-room-folio"), folio);
}

// The room folio's balance opens the totals of its reservation over the main
// window's document area; OK closes them.
TEST_P(TillReservationSearchRoad, ReservationTotalsOpenFromTheRoomFoliosBalance)
{
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    auto* balance = folio->findChild<QWidget*>(QStringLiteral("rdBalance"));
    ASSERT_TRUE(balance && balance->isVisible()) << "the room folio shows no balance";
    QString title;
    bool deposit = true;
    bool centred = false;
    QString where;
    AtNextDialog([&](QWidget* dialog) {
        Picture(QStringLiteral("3-reservation-totals"), dialog);
        title = dialog->windowTitle();
        if (auto* panel = dialog->findChild<QWidget*>(QStringLiteral("PanelDepBalance")))
            deposit = panel->isVisible();
        QWidget* viewport = Till()->MdiArea()->viewport();
        const QPoint areaCentre = viewport->mapToGlobal(viewport->rect().center());
        centred = (dialog->frameGeometry().center() - areaCentre).manhattanLength() <= 12;
        where = QStringLiteral("%1,%2 %3x%4 about %5,%6")
                    .arg(dialog->frameGeometry().x())
                    .arg(dialog->frameGeometry().y())
                    .arg(dialog->width())
                    .arg(dialog->height())
                    .arg(areaCentre.x())
                    .arg(areaCentre.y());
        QWidget* ok = dialog->findChild<QWidget*>(QStringLiteral("OKBitBtn"));
        if (GetParam() == byMouse && ok)
            Click(ok);
        else
            QTest::keyClick(dialog, Qt::Key_Return);
    });
    const auto done = qScopeGuard([this] { AtNextDialog({}); });
    Click(balance);
    EXPECT_EQ(title, QStringLiteral("Reservation (%1/%2) totals").arg(kReference).arg(kGuest));
    EXPECT_FALSE(deposit) << "the guest is in house";
    EXPECT_TRUE(centred) << "not over the main window's document area: " << where.toStdString();
}

// Nothing is owed on the room folio: its check-out ends the stay now, the guest
// and the room line go out of house, the room waits for cleaning and no lock is
// left behind.
TEST_P(TillReservationSearchRoad, TheRoomFoliosCheckOutChecksTheGuestOut)
{
    // Anne leaves today.
    const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
    db.Exec(QStringLiteral("UPDATE Reservations SET DepartureDate = '%1'").arg(today));
    db.Exec(QStringLiteral("UPDATE ReservationRoomline SET DepartureDate = '%1'").arg(today));
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    const int number = folio->FolioXX()->FolioMX().FolioId();
    // The folio's lock is probed as it opens; the room folio is the cashier's.
    TFolioMX& manager = folio->FolioXX()->FolioMX();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }));
    ASSERT_FALSE(manager.FolioLocked()) << "the room folio opened read only";

    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); }, 5000))
        << "the checked-out folio stayed open: " << prompter.Messages.join(u'|').toStdString();
    const QString where =
        QStringLiteral(" WHERE ReferenceNumber = %1 AND GuestNumber = %2").arg(kReference).arg(kGuest);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Status FROM Reservations") + where), int(rsOutOfHouse))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT StatusRL FROM ReservationRoomline WHERE LineNumber = 1")),
              int(rsOutOfHouse));
    QSqlQuery departure = db.Exec(QStringLiteral("SELECT DepartureDate FROM Reservations") + where);
    ASSERT_TRUE(departure.next());
    EXPECT_EQ(departure.value(0).toString().trimmed(), today) << "the stay does not end today";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CleanStatus FROM Rooms WHERE RoomNumber = 1")), int(csDirty));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LockedReservations")), 0) << "a lock is left behind";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << "the checked-out folio is still open in the store";
}

// The hotel sends departed guests to the e-mail marketing service's recipient
// import, a simulator on 127.0.0.1 here; Anne's company address is what it sends.
class TRecipientImportSimulator {
public:
    TRecipientImportSimulator(TTestDatabase& ADb, int AHotelCustomerNumber)
    {
        ADb.Exec(
            QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, EMAIL,"
                           " AddressAnonymized, LINK, CountryNumber) VALUES (2, %1, 'Smith Consulting', '',"
                           " 'office@smith.example', 0, 0, 0)")
                .arg(int(ctCompany)));
        ADb.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                " REFERENCENUMBER) VALUES (2, %1, %2, %3)")
                     .arg(int(ctCompany))
                     .arg(kGuest)
                     .arg(kReference));
        EXPECT_TRUE(THotelSetupTX::SetSettingBool(hsRelationManagerEnable, true, AHotelCustomerNumber));
        EXPECT_TRUE(THotelSetupTX::SetSettingInt(hsRelationManagerAddressInfoRoom, int(ctCompany), 0));
        EXPECT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportAddress, Service.Address(), 0));
    }
    // Waits until the service got the one request of the export.
    QByteArray Received()
    {
        if (!QTest::qWaitFor([this] { return !Service.Requests().isEmpty(); }, 60000))
            return {};
        return Service.Request();
    }

    TMiniHttpServer Service{
        200, Envelope("<SaveResponse xmlns=\"http://efm.vendrix-mail.net/\"><SaveResult><NumberOfSavedRecipients>1"
                      "</NumberOfSavedRecipients></SaveResult></SaveResponse>")};
};

// "Charge power" on the room folio: the room's stored status is the arrival
// reading, the departure reading is keyed on the number pad, and Charge stores it
// on the room and posts the difference at the power ware's price; Cancel does
// neither, and Charge at once posts one piece.
TEST_P(TillReservationSearchRoad, ChargePowerOnTheRoomFolioPostsTheKeyedRiseOfThePowerMeter)
{
    constexpr int kArrival = 100, kDeparture = 115, kPowerWare = 9401;
    // Sold like the sample's first sale ware, in the till's department.
    db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, SortNumber, WareName, Payment, Type,"
                           " Arrangement, Price, ResultAccountNumber) SELECT %1, WareGroupNumber, 94, 'Power', 0, 1,"
                           " 0, 2.5, ResultAccountNumber FROM Ware WHERE WareNumber = (SELECT MIN(WareNumber) FROM"
                           " Ware WHERE Payment = 0)")
                .arg(kPowerWare));
    db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type, SortNumber)"
                           " VALUES (%1, %2, 1, 99)")
                .arg(kPowerWare)
                .arg(sample.PK_Department));
    db.Exec(QStringLiteral("UPDATE Rooms SET ELECTRICITY = %1 WHERE RoomNumber = 1").arg(kArrival));
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    TFolioMX& manager = folio->FolioXX()->FolioMX();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }));

    QAction* charge = Till()->findChild<QAction*>(QStringLiteral("aliFolioChargePower"));
    ASSERT_TRUE(charge);
    charge->setVisible(true);
    // "Charge power" with AUser doing their part once the form shows; false when it
    // did not show.
    const auto chargePower = [&](const std::function<void(TFormPowerMeter&)>& AUser) {
        bool shown = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TFormPowerMeter*>(window); form && form->isVisible() && !shown) {
                    shown = true;
                    AUser(*form);
                }
        });
        user.start(10);
        charge->setEnabled(true);
        charge->trigger();
        return shown;
    };
    const auto pieces = [&] {
        return Scalar(QStringLiteral("SELECT COALESCE(SUM(Pieces), 0) FROM Transactions WHERE WareNumber = %1"
                                     " AND ShowOnBillFlag = 1 AND MovedDeleted = 0")
                          .arg(kPowerWare));
    };
    const auto electricity = [&] { return Scalar("SELECT ELECTRICITY FROM Rooms WHERE RoomNumber = 1"); };

    QString shown, room;
    double amount = -1;
    ASSERT_TRUE(chargePower([&](TFormPowerMeter& AForm) {
        room = AForm.PanelRoom()->text();
        shown = QString::number(AForm.RCADigitalArrivalPowerStatus()->FloatValue());
        // 1, 2, back, then the rest of the reading, on the number pad.
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Backspace, Qt::Key_1, Qt::Key_5})
            QTest::keyClick(&AForm, key, Qt::KeypadModifier);
        amount = AForm.RCADigitalAmount()->FloatValue();
        Picture(QStringLiteral("power-meter"), &AForm);
        AForm.bbOK()->click();
    })) << "the power meter form did not show: "
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(room, QStringLiteral(" Room 101"));
    EXPECT_EQ(shown, QString::number(kArrival));
    EXPECT_DOUBLE_EQ(amount, (kDeparture - kArrival) * 2.5);
    EXPECT_EQ(electricity(), kDeparture);
    EXPECT_EQ(pieces(), kDeparture - kArrival);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE WareNumber = %1 AND ShowOnBillFlag = 1")
                         .arg(kPowerWare)),
              1);

    // Cancel keeps the room's reading and posts nothing.
    EXPECT_TRUE(chargePower([](TFormPowerMeter& AForm) {
        QTest::keyClick(&AForm, Qt::Key_9, Qt::KeypadModifier);
        AForm.bbCancel()->click();
    }));
    EXPECT_EQ(electricity(), kDeparture);
    EXPECT_EQ(pieces(), kDeparture - kArrival);

    // Enter at once charges: the departure reading starts one above the stored one.
    EXPECT_TRUE(
        chargePower([](TFormPowerMeter& AForm) { QTest::keyClick(&AForm, Qt::Key_Enter, Qt::KeypadModifier); }));
    EXPECT_EQ(electricity(), kDeparture + 1);
    EXPECT_EQ(pieces(), kDeparture - kArrival + 1);
}

// The room folio's check-out sends the departed guest to the relation manager in
// the background.
TEST_P(TillReservationSearchRoad, TheRoomFoliosCheckOutSendsTheGuestToTheRelationManager)
{
    const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
    db.Exec(QStringLiteral("UPDATE Reservations SET DepartureDate = '%1'").arg(today));
    db.Exec(QStringLiteral("UPDATE ReservationRoomline SET DepartureDate = '%1'").arg(today));
    TRecipientImportSimulator recipients(db, sample.HotelCustomerNumber);
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    TFolioMX& manager = folio->FolioXX()->FolioMX();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }));
    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray request = recipients.Received();
    EXPECT_TRUE(request.contains("office@smith.example")) << request.left(2000).constData();
    EXPECT_TRUE(request.contains(
        QStringLiteral("%1/%2").arg(kReference, 6, 10, QLatin1Char('0')).arg(kGuest, 3, 10, QLatin1Char('0')).toUtf8()))
        << "the reservation's number";
    EXPECT_EQ(recipients.Service.Requests().size(), 1);
}

// "Send to Relation Manager" of the service menu sends a guest who has left again.
TEST_P(TillReservationSearchRoad, SendToRelationManagerSendsTheGuestWhoLeft)
{
    TRecipientImportSimulator recipients(db, sample.HotelCustomerNumber);
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    // Another desk checked her out meanwhile.
    db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1").arg(int(rsOutOfHouse)));
    folio->FolioXX()->FolioMX().RereadReservation();
    ASSERT_TRUE(folio->aliSend2RelationManager);
    folio->aliSend2RelationManager->trigger();
    const QByteArray request = recipients.Received();
    EXPECT_TRUE(request.contains("office@smith.example")) << request.left(2000).constData();
}

// Plain Checkout on a guest who leaves on a later day checks nothing out and
// says why, each time it is pressed; the early check-out is the way for her.
TEST_P(TillReservationSearchRoad, TheRoomFoliosCheckOutOfAGuestLeavingLaterSaysSheIsNotAtDeparture)
{
    const QDate later = THotelSetupTX::SystemDateGet().addDays(2);
    const QString stored = later.toString(QStringLiteral("yyyyMMdd"));
    db.Exec(QStringLiteral("UPDATE Reservations SET DepartureDate = '%1'").arg(stored));
    db.Exec(QStringLiteral("UPDATE ReservationRoomline SET DepartureDate = '%1'").arg(stored));
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    TFolioMX& manager = folio->FolioXX()->FolioMX();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }));
    const QString where =
        QStringLiteral(" WHERE ReferenceNumber = %1 AND GuestNumber = %2").arg(kReference).arg(kGuest);
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        prompter.Messages.clear();
        Press("ButtonCheckOut", "ActionCheckout");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !prompter.Messages.isEmpty(); }, 3000));
        ASSERT_EQ(prompter.Messages.size(), 1) << prompter.Messages.join(u'|').toStdString();
        EXPECT_TRUE(prompter.Messages[0].startsWith(QStringLiteral("The reservation is not at departure")))
            << prompter.Messages[0].toStdString();
        EXPECT_TRUE(prompter.Messages[0].contains(stored)) << prompter.Messages[0].toStdString();
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Status FROM Reservations") + where), int(rsInhouse));
    }
}

// PreCharge on the room folio: the pre-charge dialog opens over the till with no
// unit of work open, and "Continue" with the whole stay charges each night left
// of it to the guest's folio at its share of the stay's price, with the
// reservation's "Precharge." log entry.
TEST_P(TillReservationSearchRoad, PreChargeChargesTheWholeStayToTheRoomFolio)
{
    // Anne stays from yesterday for three nights under product 11, 300 in all.
    const QDate today = THotelSetupTX::SystemDateGet();
    const QString arrival = today.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    const QString departure = today.addDays(2).toString(QStringLiteral("yyyyMMdd"));
    db.Exec(QStringLiteral("UPDATE Reservations SET ArrivalDate = '%1', DepartureDate = '%2', ProductNumber = 11,"
                           " TotalPrice1 = 300, TotalPrice = 300")
                .arg(arrival, departure));
    db.Exec(QStringLiteral("UPDATE ReservationRoomline SET ArrivalDate = '%1', DepartureDate = '%2'")
                .arg(arrival, departure));
    const int ware = Scalar(QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = 0 AND WareNumber <> %1")
                                .arg(sample.CashWareNumber));
    db.Exec(QStringLiteral("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (11, %1)").arg(ware));

    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    TFolioMX& manager = folio->FolioXX()->FolioMX();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }));
    const int number = manager.FolioId();

    const QString seen = PreChargeAndContinue([folio] {
        return folio->FolioXX()->State() && folio->FolioXX()->State()->InTransaction() ? QStringLiteral(" in a unit")
                                                                                       : QString();
    });
    ASSERT_FALSE(seen.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(seen, QStringLiteral("vendrix::TfrmCheckOutDBX"));

    // A recount of the nights the folio now holds.
    QSqlQuery nights = db.Exec(QStringLiteral("SELECT OriginalDate, PriceOverwrite FROM Transactions WHERE FolioNumber"
                                              " = %1 AND ShowOnBillFlag = 1 AND ProductNumber = 11 AND MovedDeleted = 0"
                                              " ORDER BY OriginalDate")
                                   .arg(number));
    QStringList charged;
    TCurrency sum;
    while (nights.next()) {
        charged << nights.value(0).toDateTime().date().toString(QStringLiteral("yyyyMMdd"));
        sum += TCurrency::VarToCurrencyDef(nights.value(1), {});
    }
    // From the system date on: last night was the night audit's.
    EXPECT_EQ(charged, (QStringList{today.toString(QStringLiteral("yyyyMMdd")),
                                    today.addDays(1).toString(QStringLiteral("yyyyMMdd"))}))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(sum, TCurrency::FromDouble(100) * 2) << "two of the three nights' shares of 300";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FollowUp F INNER JOIN ReservationFollowUpXTab X ON"
                                    " X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = %1 AND"
                                    " F.Note = 'Precharge.'")
                         .arg(kReference)),
              1);
}

// Two wares sold on a sale and the Transfer payment pressed: the search window
// opens over the sale for the reservation the payment goes to, for guests in
// house, its statuses fixed.
TEST_P(TillReservationSearchRoad, APaymentByTransferOpensTheSearchForTheReservation)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    QPointer<QMdiSubWindow> sale = Till()->MdiArea()->activeSubWindow();
    SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    bool padSeen = false;
    QPointer<TfrmSearchCriteriaResVendrix> search = PressTransfer(&padSeen);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(padSeen) << "the transfer showed no number pad";
    ASSERT_TRUE(search);
    Picture(QStringLiteral("4-transfer-search"), search);
    EXPECT_EQ(search->FindFunction(), ffTransfer);
    EXPECT_EQ(search->DefaultStatus(), TReservationStatusSet{rsInhouse});
    EXPECT_TRUE(sale && sale->isVisible()) << "the sale closed";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = %2")
                         .arg(folio->FolioXX()->FolioMX().FolioId())
                         .arg(int(ptTransfer))),
              0)
        << "the transfer was posted before a reservation was chosen";
}

// Without the energy interface the room's power is read by hand with a power
// ware: the room folio's bar has no "Charge power" while the hotel has none (the
// sample has none).
TEST_P(TillReservationSearchRoad, TheRoomFolioHasNoChargePowerWithoutAPowerWare)
{
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    auto* button = Till()->findChild<QWidget*>(QStringLiteral("dxBarLargeButtonChargePower"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisible()) << "Charge power is shown with nothing to charge power as";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, TillReservationSearchRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

// With a power ware the room folio's bar offers "Charge power", and its button
// opens the meter reading.
class TillPowerChargeRoad : public TillReservationSearchRoad {
protected:
    void BeforeTheTillStarts() override
    {
        TillReservationSearchRoad::BeforeTheTillStarts();
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, SortNumber, WareName, Payment, Type,"
                               " Arrangement, Price, ResultAccountNumber) SELECT 9402, WareGroupNumber, 94, 'Power',"
                               " 0, %1, 0, 2.5, ResultAccountNumber FROM Ware WHERE WareNumber = (SELECT"
                               " MIN(WareNumber) FROM Ware WHERE Payment = 0)")
                    .arg(int(wtPower)));
    }
};

TEST_P(TillPowerChargeRoad, TheRoomFoliosChargePowerOpensTheMeterReading)
{
    TFolioCommonForm* folio = OpenRoomFolio();
    ASSERT_TRUE(folio);
    auto* button = Till()->findChild<QWidget*>(QStringLiteral("dxBarLargeButtonChargePower"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }))
        << "the room folio's bar does not offer Charge power";
    bool shown = false;
    AtNextDialog([&](QWidget* AWindow) {
        shown = qobject_cast<TFormPowerMeter*>(AWindow) != nullptr;
        QTest::keyClick(AWindow, Qt::Key_Escape);
    });
    Click(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; })) << "the meter reading did not open";
    AtNextDialog({});
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, TillPowerChargeRoad, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });

} // namespace vendrix
