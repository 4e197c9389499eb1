// The till's rooms list as the cashier walks it on the sample hotel with one
// guest leaving today and one staying on: "Rooms" on the top bar opens the list
// of today's departures, and a double click (or Enter) on the guest's row opens
// the guest's room folio.

#include "SaleRoadSale.h"

#include "folio/screens/FolioCommonForm.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "settings/HotelSetupTX.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace vendrix {

namespace {

class RoomsListWindowRoad : public SaleRoadSale {
protected:
    // Anne Smith leaves room 101 today; Bob Jones stays in room 102.
    void BeforeTheTillStarts() override
    {
        const int hotel = sample.HotelNumber;
        const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
        db.Exec(QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber,"
                               " UseType) VALUES (1, 'DBL', 'Double room', %1, 2, 1, 0)")
                    .arg(hotel));
        const struct {
            int Reference;
            int Room;
            int Number;
            const char* Departure;
            const char* LastName;
            const char* FirstName;
        } guests[] = {{4711, 1, 101, nullptr, "Smith", "Anne"}, {4712, 2, 102, "20991231", "Jones", "Bob"}};
        for (const auto& g : guests) {
            const QString departure = g.Departure ? QString::fromLatin1(g.Departure) : today;
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name,"
                                   " CleanStatus) VALUES (%1, %2, %3, 1, 'Room %2', 0)")
                        .arg(g.Room)
                        .arg(g.Number)
                        .arg(hotel));
            db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                                   " FkCustomerHotel, CancellationNumber) VALUES (%1, 0, %2, %3, 0)")
                        .arg(g.Reference)
                        .arg(hotel)
                        .arg(sample.HotelCustomerNumber));
            for (int guest : {0, 1})
                db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                                       " ArrivalTime, DepartureDate, DepartureTime, Adults, Children1, Children2)"
                                       " VALUES (%1, %2, %3, '20240101', '14:00', '%4', '11:00', 1, 0, 0)")
                            .arg(g.Reference)
                            .arg(guest)
                            .arg(int(rsInhouse))
                            .arg(departure));
            db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime,"
                                   " DepartureDate, DepartureTime, RoomNumber, BookedTypeNumber, NumberOfRooms,"
                                   " Adults, Children1, Children2) VALUES (%1, '20240101', '15:00', '%2', '10:00',"
                                   " %1, 1, 1, 1, 0, 0)")
                        .arg(g.Room)
                        .arg(departure));
            for (int guest : {0, 1})
                db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                       " VALUES (%1, %2, %3)")
                            .arg(g.Reference)
                            .arg(guest)
                            .arg(g.Room));
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME,"
                                   " AddressAnonymized, LINK, CountryNumber) VALUES (%1, 1, '%2', '%3', 0, 0, 0)")
                        .arg(g.Room)
                        .arg(QLatin1String(g.LastName), QLatin1String(g.FirstName)));
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                   " REFERENCENUMBER) VALUES (%1, 1, 1, %2)")
                        .arg(g.Room)
                        .arg(g.Reference));
        }
    }

    TformMultiPurposeVendrix* OpenRooms()
    {
        auto* button = Till()->findChild<QWidget*>(QStringLiteral("ButtonRooms"));
        EXPECT_TRUE(button && button->isVisible()) << "Rooms is not offered";
        if (!button)
            return nullptr;
        Click(button);
        return OpenedWindow<TformMultiPurposeVendrix>("Rooms");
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

} // namespace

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

INSTANTIATE_TEST_SUITE_P(SaleRoad, RoomsListWindowRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
