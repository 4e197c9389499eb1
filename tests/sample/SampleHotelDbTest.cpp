// The hotel around the sample bar, written on a database a first start made: its
// room types and 20 rooms as the room set-up stores them (the family room a parent
// of its two beds, one double room out of order for a week, as the rooms'
// availability reads it), and the bar's till as a cash box of its own whose
// register marking carries the hotel's company number, bound to the bar's
// terminal and cashier, in the Norwegian mode with the folder of its journal file;
// and six tables of the table type that is the bar's default.

#include "cashbox/CashBoxFX.h"
#include "forms/bases/FormsDbFixture.h"
#include "restaurant/HallTypeDepartmentXTabFX.h"
#include "rooms/RoomMX.h"
#include "settings/HotelSetupTX.h"
#include "support/SampleHotel.h"

#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>

namespace vendrix {

namespace {

const QString kTerminal = QStringLiteral("SAMPLE-TILL");

class SampleHotel : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QString refusal;
        const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(kTerminal, refusal);
        ASSERT_TRUE(written) << refusal.toStdString();
        bar = *written;
        hotel = TSampleHotel::WriteHotel(bar, folder.path());
    }

    QTemporaryDir folder;
    TSampleHotel::TWritten bar;
    TSampleHotel::THotelWritten hotel;
};

TEST_F(SampleHotel, HoldsFourRoomTypesAndTwentyRoomsWithTheFamilyRoomAParentOfItsBeds)
{
    EXPECT_EQ(hotel.RoomTypes, 4);
    EXPECT_EQ(hotel.Rooms, TSampleHotel::RoomCount);
    // A recount of what the tables hold, per room type, of the bar's hotel.
    QMap<QString, int> perType;
    QSqlQuery rooms = db.Exec(QStringLiteral("SELECT T.Type, COUNT(*), COUNT(DISTINCT R.Number) FROM Rooms R"
                                             " JOIN RoomTypes T ON T.RoomTypeNumber = R.RoomTypeNumber"
                                             " WHERE R.HotelNumber = %1 AND T.HotelNumber = %1 GROUP BY T.Type")
                                  .arg(bar.HotelNumber));
    while (rooms.next()) {
        perType[rooms.value(0).toString()] = rooms.value(1).toInt();
        EXPECT_EQ(rooms.value(2).toInt(), rooms.value(1).toInt()) << "a visible number twice";
    }
    EXPECT_EQ(perType, (QMap<QString, int>{{QStringLiteral("SGL"), 6},
                                           {QStringLiteral("DBL"), 11},
                                           {QStringLiteral("FAM"), 1},
                                           {QStringLiteral("BED"), 2}}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Rooms")), TSampleHotel::RoomCount);

    QSqlQuery beds = db.Exec(
        QStringLiteral("SELECT Number FROM Rooms WHERE ParentRoomNumber = %1 ORDER BY Number").arg(hotel.ParentRoom));
    QList<int> numbers;
    while (beds.next())
        numbers << beds.value(0).toInt();
    EXPECT_EQ(numbers, (QList<int>{302, 303}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Number FROM Rooms WHERE RoomNumber = %1").arg(hotel.ParentRoom)), 301);
}

TEST_F(SampleHotel, RoomTwoHundredAndFiveIsOutOfOrderForAWeekAndItsNeighbourIsFree)
{
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Number FROM Rooms WHERE RoomNumber = %1").arg(hotel.OutOfOrderRoom)), 205);
    const int neighbour = Scalar(QStringLiteral("SELECT RoomNumber FROM Rooms WHERE Number = 204"));
    const QDate today = THotelSetupTX::SystemDateGet();
    const struct {
        const char* Name;
        QDate Arrival;
        QDate Departure;
        bool OutOfOrderRoomFree;
    } cases[] = {{"tonight", today, today.addDays(1), false},
                 {"on the sixth night", today.addDays(6), today.addDays(7), false},
                 {"a week on", today.addDays(8), today.addDays(9), true}};
    for (const auto& c : cases) {
        const QDateTime arrival(c.Arrival, QTime(14, 0));
        const QDateTime departure(c.Departure, QTime(11, 0));
        TRoomNotAvailableReason reason = rnaNone;
        int roomHotel = 0;
        EXPECT_EQ(TRoomMX::IsRoomAvailable(hotel.OutOfOrderRoom, 0, arrival, departure, reason, roomHotel),
                  c.OutOfOrderRoomFree)
            << c.Name;
        if (!c.OutOfOrderRoomFree) {
            EXPECT_EQ(reason, rnaOutOfOrder) << c.Name;
        }
        EXPECT_TRUE(TRoomMX::IsRoomAvailable(neighbour, 0, arrival, departure, reason, roomHotel)) << c.Name;
    }
}

TEST_F(SampleHotel, TheBarsTillIsACashBoxInTheNorwegianModeWithTheFolderOfItsJournalFile)
{
    // The marking: the company number in ten places, the hotel number in four and
    // the hotel's first box.
    const QString marking = QStringLiteral("0") + TSampleHotel::CompanyNumber()
                            + QStringLiteral("%1").arg(bar.HotelNumber, 4, 10, QLatin1Char('0')) + QStringLiteral("01");
    EXPECT_EQ(hotel.CashRegisterMarking, marking);
    EXPECT_EQ(TCashBoxFX::CashRegisterMarkingOf(hotel.CashBox), marking);
    EXPECT_TRUE(TCashBoxFX::Valid(hotel.CashBox));
    EXPECT_NE(hotel.CashBox, TCashBoxFX::GetSystemId());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBox WHERE Name = 'Bar till' AND FK_Department = %1"
                                    " AND FK_CustomerHotel = %2 AND MarkAsDeleted IS NULL")
                         .arg(bar.PK_Department)
                         .arg(bar.HotelCustomerNumber)),
              1);
    EXPECT_EQ(
        Scalar(
            QStringLiteral("SELECT FkCashBox FROM CashBoxTerminalXTab WHERE FkTerminal = %1").arg(bar.TerminalNumber)),
        hotel.CashBox);
    EXPECT_EQ(
        Scalar(
            QStringLiteral("SELECT FK_CashBox FROM CashBoxPersonelXTab WHERE FK_Personel = %1").arg(bar.UserIDNumber)),
        hotel.CashBox);

    THotelSetupTX::CacheClear(true);
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0));
    EXPECT_EQ(THotelSetupTX::Setting(hsExportFileLocation, 0), QDir(folder.path()).absolutePath());

    // The cashier's PIN login at the bar's terminal is offered that box alone.
    TLoginSMX* login = GetLoginSMX();
    login->SetTerminal(kTerminal);
    ASSERT_EQ(login->Login(afExecVendrix, bar.LoginCode, bar.Pin, bar.PK_Department, bar.HotelNumber), erNone);
    login->RefreshCashBoxCD();
    ASSERT_EQ(login->CashBoxCD().RecordCount(), 1);
    login->CashBoxCD().First();
    EXPECT_EQ(login->CashBoxCD().FieldByName(QStringLiteral("PK_CashBox")).toInt(), hotel.CashBox);
}

TEST_F(SampleHotel, TheBarHasSixTablesOfItsDefaultTableType)
{
    EXPECT_EQ(THallTypeDepartmentXTabFX::GetDefaultTableTypeNumber(bar.PK_Department), hotel.TableType);
    EXPECT_EQ(hotel.Tables.size(), 6);
    QSqlQuery tables = db.Exec(QStringLiteral("SELECT Number, TableMaxPax FROM ConferenceRooms"
                                              " WHERE ConferenceRoomTypeNumber = %1 AND Istable = 1"
                                              " AND HotelNumber = %2 ORDER BY Number")
                                   .arg(hotel.TableType)
                                   .arg(bar.HotelNumber));
    QList<QPair<int, int>> seats;
    while (tables.next())
        seats << qMakePair(tables.value(0).toInt(), tables.value(1).toInt());
    EXPECT_EQ(seats, (QList<QPair<int, int>>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 4}, {6, 4}}));
}

} // namespace

} // namespace vendrix
