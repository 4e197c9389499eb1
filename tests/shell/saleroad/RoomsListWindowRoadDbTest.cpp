// The till's rooms list as the cashier walks it on the sample hotel with one
// guest leaving today and one staying on: "Rooms" on the top bar opens the list
// of today's departures, and a double click (or Enter) on the guest's row opens
// the guest's room folio. With the list in front, PreCharge charges the selected
// guest's stay and a Roger card read at the till is taken back from its guest.
// In Turkish the list starts with the in-house guests leaving today as well. On
// the smallest screen the list keeps within the document area after the folio
// opened from it, and the reservation search opened over it, close again.

#include "SaleRoadGuests.h"
#include "SaleRoadPay.h"
#include "forms/PictureChecks.h"

#include "core/Currency.h"
#include "core/Translation.h"
#include "data/XState.h"
#include "data/framework/RoomInterfaces.h"
#include "folio/procedures/FindFolioNumber.h"
#include "folio/screens/FolioCommonForm.h"
#include "forms/TForm.h"
#include "frontdesk/multipurpose/MultiPurposeXX.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"
#include "support/MouseDoubleClick.h"
#include "types/KeyCards.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

namespace vendrix {

namespace {

// The lock system of the hotel: every card whose code starts with "R" is a Roger
// card of Anne's (4711/1).
class TAnnesRogerCards : public TNoRoomInterfaces {
public:
    bool HeatFileExists() override { return false; }
    bool OpenCloseRoomInterface(int, bool, int, int) override { return false; }
    bool InterfaceChoiceDialog(int) override { return false; }
    bool FlushRogerKeyQueue(int) override { return false; }
    bool RemoveRogerCardsFromReservation(int, int) override { return false; }
    bool IsRogerCard(const QString& ACode) override { return ACode.startsWith(u'R'); }
    bool RogerCardAssigned(const QString&, int& AReference, int& AGuest, QString& AKey) override
    {
        AReference = 4711;
        AGuest = 1;
        AKey = QStringLiteral("K");
        return true;
    }
    bool RemoveSingleRogerCard(TDbState*, const QString& ACard, const QString&, const TRogerKey& AKey, bool) override
    {
        Removed << QStringLiteral("%1 of room %2").arg(ACard, AKey.RoomNumber);
        return true;
    }
    QStringList Removed;
};

// Hears the card notices the windows in front of it leave.
class TCardListener : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TCardListener"); }
    void NotifyHandler(void*, TNotificationType, void* ACustomData, bool&) override
    {
        Heard << *static_cast<const QString*>(ACustomData);
    }
    QStringList Heard;
};

class RoomsListWindowRoad : public SaleRoadPay {
protected:
    // Anne Smith leaves room 101 today; Bob Jones stays in room 102. Room bills
    // go to files as the bar's do.
    void BeforeTheTillStarts() override
    {
        {
            TXStateGuard work(QStringLiteral("RoomsListWindowRoad"));
            TSampleHotel::AddFileBills(work.State(), dtRoom, sample);
            work.Commit();
        }
        const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
        AddSaleRoadGuests(
            db, sample,
            {{4711, 1, 101, today, "Smith", "Anne"}, {4712, 2, 102, QStringLiteral("20991231"), "Jones", "Bob"}});
    }

    TformMultiPurposeVendrix* OpenRooms() { return OpenFromTopBar<TformMultiPurposeVendrix>("ButtonRooms", "Rooms"); }
    // Bob leaves today too: the list shows Anne, then Bob.
    TformMultiPurposeVendrix* OpenRoomsBothLeavingToday()
    {
        const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
        db.Exec(QStringLiteral("UPDATE Reservations SET DepartureDate = '%1'").arg(today));
        db.Exec(QStringLiteral("UPDATE ReservationRoomline SET DepartureDate = '%1'").arg(today));
        TformMultiPurposeVendrix* list = OpenRooms();
        if (list) {
            EXPECT_EQ(Column(list, QStringLiteral("LastName")),
                      (QStringList{QStringLiteral("Smith"), QStringLiteral("Jones")}));
        }
        return list;
    }
    // The grid rows' texts of a column.
    static QStringList Column(TformMultiPurposeVendrix* AList, const QString& AField)
    {
        QStringList texts;
        const int column = AList->ColumnOf(AField);
        QAbstractItemModel* model = AList->Grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }
};

// The cashier's till starts in Turkish.
class RoomsListWindowLettersRoad : public RoomsListWindowRoad {
protected:
    void BeforeTheTillStarts() override
    {
        RoomsListWindowRoad::BeforeTheTillStarts();
        ASSERT_TRUE(home.isValid());
        TLocalization::SetSetup({QString(), home.filePath(QStringLiteral("Languages")), QStringLiteral("vendrix")});
        db.Exec(QStringLiteral("UPDATE Personel SET LanguageIDPrefered = %1 WHERE UserIDNumber = %2")
                    .arg(TLocalization::LanguageTurkish)
                    .arg(sample.UserIDNumber));
    }
    void TearDown() override
    {
        RoomsListWindowRoad::TearDown();
        TLocalization::LanguageChange(TLocalization::LanguageEnglish);
        TLocalization::SetSetup({});
    }
    QTemporaryDir home;
};

} // namespace

// In Turkish "Rooms" starts with the letter of the in-house guests, and lists
// Anne, who leaves today, not Bob.
TEST_P(RoomsListWindowLettersRoad, InTurkishRoomsListsTodaysInHouseDepartures)
{
    ASSERT_EQ(TLocalization::CurrentLanguage(), TLocalization::LanguageTurkish);
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->FunctionMode(), mpfmCheckOut);
    EXPECT_EQ(TMultiPurposeXX::StatusesOf(list->eStatus()->text()), TReservationStatusSet{rsInhouse})
        << list->eStatus()->text().toStdString();
    EXPECT_EQ(Column(list, QStringLiteral("LastName")), QStringList{QStringLiteral("Smith")});
    Picture(QStringLiteral("1-rooms-list"), list);
}

TEST_P(RoomsListWindowRoad, RoomsListsTodaysDeparturesAndARowOpensTheGuestsRoomFolio)
{
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->FunctionMode(), mpfmCheckOut);
    EXPECT_EQ(list->ShowDate(), THotelSetupTX::SystemDateGet());
    EXPECT_TRUE(list->MultiSelect());
    EXPECT_TRUE(list->windowTitle().startsWith(QStringLiteral("ROOMS | DATE: "))) << list->windowTitle().toStdString();
    EXPECT_EQ(list->eStatus()->text(), QStringLiteral("I"));
    EXPECT_EQ(Column(list, QStringLiteral("LastName")), QStringList{QStringLiteral("Smith")})
        << "only today's departures";
    EXPECT_EQ(Column(list, QStringLiteral("Room")), QStringList{QStringLiteral("101")});
    Picture(QStringLiteral("1-rooms-list"), list);
    // "Rooms" again brings the same list forward.
    EXPECT_EQ(OpenRooms(), list.data());

    QTreeView* grid = list->Grid();
    const QModelIndex row = grid->model()->index(0, list->ColumnOf(QStringLiteral("LastName")));
    if (GetParam() == byKeys) {
        grid->setFocus();
        grid->setCurrentIndex(row);
        QTest::keyClick(grid, Qt::Key_Return);
    } else {
        grid->scrollTo(row);
        const QPoint at = grid->visualRect(row).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    TFolioCommonForm* folio = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->SelectedReferenceNumber(), 4711);
    EXPECT_EQ(list->SelectedGuestNumber(), 1);
    if (folio) {
        EXPECT_EQ(folio->FolioXX()->FolioMX().LoadedReferenceNumber(), 4711);
        Picture(QStringLiteral("2-room-folio"), folio);
    }
}

TEST_P(RoomsListWindowRoad, CheckoutWithTheListInFrontChecksOutTheSelectedRowsFolios)
{
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    QTreeView* grid = list->Grid();
    ASSERT_EQ(grid->model()->rowCount(), 1);
    const QModelIndex row = grid->model()->index(0, list->ColumnOf(QStringLiteral("LastName")));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(row).center());
    const TFolioItemArray items = list->GetSelectedFolioItemArray();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().ReferenceNumber, 4711);
    EXPECT_EQ(items.front().GuestNumber, 1);
    EXPECT_EQ(items.front().FolioNumber, 0) << "the guest has no folio yet";
    // The batch check-out of the selection asks how to balance first.
    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return prompter.Messages.join(u'|').contains(QStringLiteral("Balance with payment?")); }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(list);
}

// Anne has bought two wares on her room folio; her row clicked in the list and
// the cash button pressed: her folio is paid with the sum of its lines, billed
// and closed, and the list refreshed without her.
TEST_P(RoomsListWindowRoad, APaymentButtonWithTheListInFrontPaysAndClosesTheSelectedRowsFolio)
{
    {
        TXStateGuard work(QStringLiteral("RoomsListWindowRoad"));
        TFolioPlace place;
        place.ReferenceNumber = 4711;
        place.GuestNumber = 1;
        place.CreateNewFolioIfNotExists = true;
        place.FirstAddressNumber = 1;
        place.HotelCustomerNumber = sample.HotelCustomerNumber;
        ASSERT_GT(FindFolioNumber(*work.State(), place), 0);
        work.Commit();
    }
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    QTreeView* grid = list->Grid();
    ASSERT_EQ(grid->model()->rowCount(), 1);
    const QModelIndex row = grid->model()->index(0, list->ColumnOf(QStringLiteral("LastName")));
    grid->setFocus();
    grid->setCurrentIndex(row);
    QTest::keyClick(grid, Qt::Key_Return);
    TFolioCommonForm* folio = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    const int number = folio->FolioXX()->FolioMX().FolioId();
    ASSERT_GT(number, 0);
    SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    // The sold lines as the store holds them, summed by the test.
    const auto sum = [this, number](const char* AKind) {
        QSqlQuery lines = db.Exec(QStringLiteral("SELECT Pieces, PriceOverwrite FROM Transactions WHERE FolioNumber"
                                                 " = %1 AND %2 AND MovedDeleted = 0")
                                      .arg(number)
                                      .arg(QLatin1String(AKind)));
        TCurrency total;
        while (lines.next())
            total += TCurrency::VarToCurrencyDef(lines.value(1), {}) * lines.value(0).toInt();
        return total;
    };
    const TCurrency sold = sum("Payment = 0");
    ASSERT_NE(sold, TCurrency());
    // The cashier closes the folio's window.
    QMdiSubWindow* sub = Till()->MdiArea()->activeSubWindow();
    ASSERT_TRUE(sub);
    sub->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ActiveFolioWindow(); }, 5000));
    ASSERT_TRUE(list);
    // The list the folio covered is in front again, not active behind nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->IsActiveList(); }, 5000))
        << "the rooms list stays hidden after its folio closed";
    // "Rooms" brings the list, hidden behind the folio, to the front again; her row clicked.
    ASSERT_EQ(OpenRooms(), list.data());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->IsActiveList(); }, 5000));
    grid->scrollTo(row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(row).center());
    ASSERT_EQ(list->GetSelectedFolioItemArray().size(), 1u);
    EXPECT_EQ(list->GetSelectedFolioItemArray().front().FolioNumber, number);

    // Check-Out, Yes to "Balance with payment?": the payment column shows, and
    // the cash button pays the selection.
    CheckOutWithAPayment();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(prompter.Messages.join(u'|').contains(QStringLiteral("Balance with payment?")));
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment <> 0").arg(number)),
        0)
        << "nothing is paid before the payment is chosen";
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsValidBill(NewestBill(number)); }, 10000))
        << "the batch wrote no bill: " << prompter.Messages.join(u'|').toStdString();
    const TCurrency paid = sum("Payment <> 0");
    EXPECT_TRUE(paid == sold || paid == -sold)
        << "paid " << paid.ToString().toStdString() << " for " << sold.ToString().toStdString();
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio = 1").arg(number)), 0)
        << "her folio stays open: " << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(list);
    EXPECT_TRUE(Column(list, QStringLiteral("LastName")).isEmpty()) << "the list still shows her";
}

// Anne and Bob both leaving today, Anne's name linked to her customer card: her
// name carries the guest's picture, Bob's none; a click on a header chooses the
// column that typing searches.
TEST_P(RoomsListWindowRoad, NamesOfCustomersShowTheirPictureAndTypingSearchesTheClickedColumn)
{
    db.Exec(QStringLiteral("UPDATE ReservationAddress SET LINK = %1 WHERE AddressNumber = 1")
                .arg(sample.HotelCustomerNumber));
    QPointer<TformMultiPurposeVendrix> list = OpenRoomsBothLeavingToday();
    ASSERT_TRUE(list);
    QTreeView* grid = list->Grid();
    QAbstractItemModel* model = grid->model();
    const int name = list->ColumnOf(QStringLiteral("LastName"));
    EXPECT_FALSE(model->index(0, name).data(Qt::DecorationRole).value<QPixmap>().isNull()) << "Anne's card";
    EXPECT_TRUE(model->index(1, name).data(Qt::DecorationRole).isNull()) << "Bob has no card";
    Picture(QStringLiteral("1-names"), list);

    const struct {
        const char* Field;
        const char* Typed;
        int Row;
    } searches[] = {{"LastName", "s", 0}, {"LastName", "J", 1}, {"Room", "101", 0}, {"Room", "102", 1}};
    for (const auto& search : searches) {
        SCOPED_TRACE(search.Typed);
        const int column = list->ColumnOf(QLatin1String(search.Field));
        QHeaderView* header = grid->header();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(list->SearchColumn(), column);
        grid->setCurrentIndex(model->index(1 - search.Row, 0));
        grid->setFocus();
        QTest::keyClicks(grid, QLatin1String(search.Typed));
        EXPECT_EQ(grid->currentIndex().row(), search.Row);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
    }
}

// Anne stays on from yesterday for two more nights under product 11, 300 in all:
// the list of the day she leaves, her row clicked, PreCharge, and "Continue" in
// the pre-charge dialog charge her two nights left to her room folio; without a
// room folio the refusal is told and nothing is kept.
TEST_P(RoomsListWindowRoad, PreChargeWithTheListInFrontChargesTheSelectedGuestsStay)
{
    const QDate today = THotelSetupTX::SystemDateGet();
    const QDate leaves = today.addDays(2);
    const QString arrival = today.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    const QString departure = leaves.toString(QStringLiteral("yyyyMMdd"));
    db.Exec(QStringLiteral("UPDATE Reservations SET ArrivalDate = '%1', DepartureDate = '%2', ProductNumber = 11,"
                           " TotalPrice1 = 300, TotalPrice = 300 WHERE ReferenceNumber = 4711")
                .arg(arrival, departure));
    db.Exec(QStringLiteral("UPDATE ReservationRoomline SET ArrivalDate = '%1', DepartureDate = '%2' WHERE LINENUMBER"
                           " = 1")
                .arg(arrival, departure));
    const int ware = Scalar(QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = 0 AND WareNumber <> %1")
                                .arg(sample.CashWareNumber));
    db.Exec(QStringLiteral("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (11, %1)").arg(ware));

    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    // The calendar's day: the list of the departures of that day.
    list->SetShowEndDate(leaves);
    list->SetShowDate(leaves);
    ASSERT_EQ(Column(list, QStringLiteral("LastName")), QStringList{QStringLiteral("Smith")});
    QTreeView* grid = list->Grid();
    const QModelIndex row = grid->model()->index(0, list->ColumnOf(QStringLiteral("LastName")));
    grid->scrollTo(row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(row).center());

    const auto followUps = [this] {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM FollowUp F INNER JOIN ReservationFollowUpXTab X ON"
                                     " X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = 4711 AND"
                                     " F.Note = 'Precharge.'"));
    };

    // Anne has no room folio yet: the charge is refused, the user told, and
    // nothing of it kept.
    EXPECT_EQ(PreChargeAndContinue(), QStringLiteral("vendrix::TfrmCheckOutDBX"));
    EXPECT_TRUE(prompter.Messages.join(u'|').contains(QStringLiteral("has no folio")))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(followUps(), 0);
    ASSERT_TRUE(list);

    // Her room folio as her check-in makes it: the charge goes to it.
    {
        TXStateGuard work(QStringLiteral("RoomsListWindowRoad"));
        TFolioPlace place;
        place.ReferenceNumber = 4711;
        place.GuestNumber = 1;
        place.CreateNewFolioIfNotExists = true;
        place.FirstAddressNumber = 1;
        place.HotelCustomerNumber = sample.HotelCustomerNumber;
        ASSERT_GT(FindFolioNumber(*work.State(), place), 0);
        work.Commit();
    }
    prompter.Messages.clear();
    EXPECT_EQ(PreChargeAndContinue(), QStringLiteral("vendrix::TfrmCheckOutDBX"));
    EXPECT_FALSE(prompter.Messages.join(u'|').contains(QStringLiteral("Are you sure")))
        << "one row is charged without the question";

    // A recount of the nights Anne's folio now holds.
    QSqlQuery nights = db.Exec(QStringLiteral("SELECT t.OriginalDate, t.PriceOverwrite FROM Transactions t INNER JOIN"
                                              " Folios f ON f.FolioNumber = t.FolioNumber WHERE f.ReferenceNumber ="
                                              " 4711 AND f.GuestNumber = 1 AND t.ShowOnBillFlag = 1 AND"
                                              " t.ProductNumber = 11 AND t.MovedDeleted = 0 ORDER BY t.OriginalDate"));
    QStringList charged;
    TCurrency sum;
    while (nights.next()) {
        charged << nights.value(0).toDateTime().date().toString(QStringLiteral("yyyyMMdd"));
        sum += TCurrency::VarToCurrencyDef(nights.value(1), {});
    }
    EXPECT_EQ(charged, (QStringList{today.toString(QStringLiteral("yyyyMMdd")),
                                    today.addDays(1).toString(QStringLiteral("yyyyMMdd"))}))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(sum, TCurrency::FromDouble(100) * 2) << "two of the three nights' shares of 300";
    EXPECT_EQ(followUps(), 1);
}

// With the Roger key system a card read while the list is in front: another
// card goes on to the windows behind it; Anne's card, the last of her room on
// the day she leaves, is taken back and her folio opens.
TEST_P(RoomsListWindowRoad, ARogerCardReadWithTheListInFrontIsTakenBackAndOpensTheFolio)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsKeySystem, QStringLiteral("1"), 0));
    TAnnesRogerCards cards;
    IRoomInterfaces* before = &RoomInterfaces();
    SetRoomInterfaces(&cards);
    const auto restore = qScopeGuard([before] { SetRoomInterfaces(before); });
    TCardListener behind;
    GetNotificationSMX()->Add(&behind, {ntCardReadDone});
    const auto leave = qScopeGuard([&behind] { GetNotificationSMX()->Remove(&behind); });

    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->IsActiveList());
    const auto read = [](QString ACode) { GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, &ACode); };
    read(QStringLiteral("T-7"));
    EXPECT_EQ(behind.Heard, QStringList{QStringLiteral("T-7")}) << "not a Roger card";
    EXPECT_EQ(ActiveFolioWindow(), nullptr);

    read(QStringLiteral("R-1"));
    EXPECT_EQ(behind.Heard.size(), 1) << "a handled card goes to nobody else";
    EXPECT_EQ(cards.Removed, QStringList{QStringLiteral("R-1 of room 101")});
    TFolioCommonForm* folio = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    if (folio) {
        EXPECT_EQ(folio->FolioXX()->FolioMX().LoadedReferenceNumber(), 4711);
    }

    // With the folio in front the list hears no card.
    ASSERT_TRUE(list);
    read(QStringLiteral("R-2"));
    EXPECT_EQ(cards.Removed.size(), 1);
}

// Anne and Bob both leaving today, the list grouped by the last name from the
// header's menu: a group row per name, Jones first; Bob's group row selected
// stands for Bob alone, and Anne under her opened group opens her folio.
TEST_P(RoomsListWindowRoad, GroupedByAColumnAGroupRowStandsForItsGuestsAndOneUnderItOpensHerFolio)
{
    QPointer<TformMultiPurposeVendrix> list = OpenRoomsBothLeavingToday();
    ASSERT_TRUE(list);
    QTreeView* grid = list->Grid();
    QAbstractItemModel* model = grid->model();
    const int name = list->ColumnOf(QStringLiteral("LastName"));

    // A right click on the name's header, "Group by this column".
    QHeaderView* header = grid->header();
    const QPoint at(header->sectionViewportPosition(name) + header->sectionSize(name) / 2, header->height() / 2);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &rightClick);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    QAction* groupBy = menu->actions().value(0);
    ASSERT_TRUE(groupBy);
    EXPECT_EQ(groupBy->text(), QStringLiteral("&Group by this column"));
    if (GetParam() == byKeys) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(groupBy).center());
    }
    ASSERT_EQ(list->GroupColumn(), name);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, name).data().toString(), QStringLiteral("Lastname/Arr.name: Jones (1)"));
    EXPECT_EQ(model->index(1, name).data().toString(), QStringLiteral("Lastname/Arr.name: Smith (1)"));
    Picture(QStringLiteral("1-grouped"), list);
    // "Full Expand/Collapse" opens every group, and again closes them.
    list->FullExpandClick();
    EXPECT_TRUE(grid->isExpanded(model->index(0, 0)) && grid->isExpanded(model->index(1, 0)));
    list->FullExpandClick();
    EXPECT_FALSE(grid->isExpanded(model->index(0, 0)) || grid->isExpanded(model->index(1, 0)));

    // A group row spans the grid, wider than its window: a point on it in sight.
    const auto onRow = [grid](const QModelIndex& AIndex) {
        return QPoint(grid->viewport()->width() / 3, grid->visualRect(AIndex).center().y());
    };
    // Bob's group row (the grid's first) selected: his folio, not the list's first row's.
    const QModelIndex jones = model->index(0, name);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, onRow(jones));
    const TFolioItemArray items = list->GetSelectedFolioItemArray();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().ReferenceNumber, 4712);
    EXPECT_EQ(items.front().GuestNumber, 1);

    // Anne's group opened (Enter, or a double click on it), then her row.
    const QModelIndex smith = model->index(1, name);
    if (GetParam() == byKeys) {
        grid->setFocus();
        grid->setCurrentIndex(smith);
        QTest::keyClick(grid, Qt::Key_Return);
    } else {
        DoubleClick(grid->viewport(), onRow(smith));
    }
    ASSERT_TRUE(grid->isExpanded(smith.siblingAtColumn(0)));
    Picture(QStringLiteral("2-group-opened"), list);
    EXPECT_EQ(ActiveFolioWindow(), nullptr) << "a group row opens no folio";
    const QModelIndex anne = model->index(0, name, smith.siblingAtColumn(0));
    ASSERT_EQ(anne.data().toString(), QStringLiteral("Smith"));
    if (GetParam() == byKeys) {
        grid->setCurrentIndex(anne);
        QTest::keyClick(grid, Qt::Key_Return);
    } else {
        DoubleClick(grid->viewport(), grid->visualRect(anne).center());
    }
    TFolioCommonForm* folio = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->SelectedReferenceNumber(), 4711);
    if (folio) {
        EXPECT_EQ(folio->FolioXX()->FolioMX().LoadedReferenceNumber(), 4711);
    }
}

TEST_P(RoomsListWindowRoad, OnTheSmallestScreenTheListKeepsWithinTheTillAfterTheWindowsOverItClose)
{
    Till()->resize(1024, 768);
    QApplication::processEvents();
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    QMdiArea* area = Till()->MdiArea();
    const auto fits = [&](const char* AWhen) {
        SCOPED_TRACE(AWhen);
        ASSERT_TRUE(list);
        QMdiSubWindow* sub = TTForm::MdiSubWindow(list);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(Till()->size(), QSize(1024, 768)) << "the till's window keeps its size";
        EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry()))
            << sub->geometry().width() << " x " << sub->geometry().height() << " in " << area->viewport()->width()
            << " x " << area->viewport()->height();
        EXPECT_EQ(PictureChecks::CutOffTexts(list).join(u'|').toStdString(), "");
    };
    fits("opened");

    QTreeView* grid = list->Grid();
    const QModelIndex row = grid->model()->index(0, list->ColumnOf(QStringLiteral("LastName")));
    grid->setFocus();
    grid->setCurrentIndex(row);
    QTest::keyClick(grid, Qt::Key_Return);
    QPointer<TFolioCommonForm> folio;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    auto* close = Till()->findChild<QToolButton*>(QStringLiteral("bbClose"));
    ASSERT_NE(close, nullptr);
    if (GetParam() == byKeys)
        close->defaultAction()->trigger();
    else
        Click(close);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !folio; }, 5000)) << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(IdlePassesRun());
    Picture(QStringLiteral("1-rooms-list-after-folio"));
    fits("after the folio closed");

    // The reservation search opened over it and closed again.
    QPointer<TfrmSearchCriteriaResVendrix> search = OpenFromTopBar<TfrmSearchCriteriaResVendrix>("ButtonReservation",
                                                                                                 "Res");
    ASSERT_TRUE(search);
    search->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !search || !search->isVisible(); }, 5000));
    ASSERT_TRUE(IdlePassesRun());
    Picture(QStringLiteral("2-rooms-list-after-search"));
    fits("after the search closed");
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, RoomsListWindowRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

INSTANTIATE_TEST_SUITE_P(SaleRoad, RoomsListWindowLettersRoad, ::testing::Values(TSaleRoad::byMouse),
                         [](const auto&) { return std::string("ByMouse"); });

} // namespace vendrix
