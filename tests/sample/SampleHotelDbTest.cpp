// The hotel around the sample bar, written on a database a first start made: its
// room types and 20 rooms as the room set-up stores them (the family room a parent
// of its two beds, one double room out of order for a week, as the rooms'
// availability reads it), and the bar's till as a cash box of its own whose
// register marking carries the hotel's company number, bound to the bar's
// terminal and cashier, in the Norwegian mode with the folder of its journal file;
// and six tables of the table type that is the bar's default; the guests around
// them: a stay arriving today, one in house and one departing today with their
// room folios and the nights posted on them, the gift certificate's wares, the
// company's agreement, a bonus customer's points, follow-ups and calendar notes;
// the rates plan's nightly rates per room type over the coming weeks, the day
// colours the availability reads and the products sold on them, and tonight's
// table booking as the tables overview shows the day; and yesterday's receipts of
// the bar's till, whose figures of that day are the recount of what it sold.

#include "cashbox/CashBoxFX.h"
#include "cashbox/fiscal/CashBoxComponent.h"
#include "core/CodeTexts.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallTableSetupFX.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "customers/card/CardLinksFX.h"
#include "customers/categories/CategoryManager.h"
#include "customers/courses/CourseCategoriesFX.h"
#include "customers/CustomerFX.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/profile/CustomerPictureFX.h"
#include "documents/AttachmentFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "gift/BonusPointsManualMX.h"
#include "gift/GiftTokenTypeFX.h"
#include "types/AddressType.h"
#include "types/ChosenType.h"
#include "types/FollowUpTypes.h"
#include "types/PaymentType.h"
#include "forms/bases/FormsDbFixture.h"
#include "products/ProductFX.h"
#include "products/ProductLinksFX.h"
#include "products/colours/ColorMX.h"
#include "restaurant/HallTypeDepartmentXTabFX.h"
#include "restaurant/Table.h"
#include "restaurant/TableBookingFX.h"
#include "restaurant/TablesXX.h"
#include "session/LoginSMX.h"
#include "rooms/RoomMX.h"
#include "settings/HotelSetupTX.h"
#include "support/OwnDataFolder.h"
#include "support/SampleHotel.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>

namespace vendrix {

namespace {

// The sample is written for a terminal of this name and the login test signs in at the same one,
// so both have to use this constant.
const QString kTerminal = QStringLiteral("SAMPLE-TILL");

// Writes the whole sample anew for every test and keeps what each writer returned. The tests take
// ids from those results and then read the tables, or the program's own query classes, to see that
// the rows say the same.
class SampleHotel : public TFormsDbTest {
protected:
    // The order is fixed by what each writer needs: all of them take the bar, and the stays,
    // rates, table booking and bar day also take the hotel with its rooms and tables. A failed
    // assertion leaves SetUp at once, and the test body is then not run.
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QString refusal;
        // An empty result means that the sample was refused, and the text filled in beside it
        // gives the reason shown on failure.
        const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(kTerminal, refusal);
        ASSERT_TRUE(written) << refusal.toStdString();
        bar = *written;
        // The temporary folder becomes the journal file's folder, which the cash box test reads
        // back from the settings.
        hotel = TSampleHotel::WriteHotel(bar, folder.path());
        stays = TSampleHotel::WriteStays(bar, hotel);
        rates = TSampleHotel::WriteRates(bar, hotel);
        tableBooking = TSampleHotel::WriteTableBooking(bar, hotel);
        barDay = TSampleHotel::WriteBarDay(bar, hotel);
        // Comes after all the writers so that the planner's figures cover the rows they added.
        TSampleHotel::RefreshStatistics();
    }
    // The person rows of the hotel in a status, with their stay's dates.
    struct TStayRow {
        int Reference = 0;
        int Status = 0;
        // Dates stay as the stored yyyyMMdd text. In that form the order of the strings is the
        // order of the days, so they can be compared without parsing.
        QString Arrival;
        QString Departure;
        int Room = 0;
    };
    // A reservation is listed only if a person row of it is linked to a room line and its main row
    // belongs to the bar's hotel. The company's meeting, which has a conference line, is therefore
    // not among the three rows expected.
    QList<TStayRow> Stays()
    {
        QList<TStayRow> rows;
        // The link is joined on reference and guest number together. On the reference alone, each
        // person of a booking would be paired with the lines of all the others.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT R.ReferenceNumber, R.Status, R.ArrivalDate, R.DepartureDate,"
                                             " L.RoomNumber FROM Reservations R"
                                             " JOIN ReservationMain M ON M.REFERENCENUMBER = R.ReferenceNumber"
                                             " JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = R.ReferenceNumber"
                                             " AND X.GuestNumber = R.GuestNumber"
                                             " JOIN ReservationRoomline L ON L.LINENUMBER = X.LINENUMBER"
                                             " WHERE M.HOTELNUMBER = %1 ORDER BY R.ReferenceNumber")
                                  .arg(bar.HotelNumber));
        while (q.next())
            rows << TStayRow{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                             q.value(4).toInt()};
        return rows;
    }
    // A recount of the room ware's lines on a folio's bill: pieces and amount.
    QPair<int, TCurrency> NightsOn(int AFolio)
    {
        // Only lines shown on the bill are counted. A folio without such lines gives 0 pieces and
        // a zero amount.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Pieces, PriceOverwrite FROM Transactions WHERE FolioNumber = %1"
                                             " AND WareNumber = %2 AND ShowOnBillFlag = 1")
                                  .arg(AFolio)
                                  .arg(stays.RoomWare));
        int pieces = 0;
        TCurrency amount;
        while (q.next()) {
            pieces += q.value(0).toInt();
            // The stored price is per piece, so it is multiplied before it is added: two lines of
            // one piece at the night price give 2 pieces and twice that price.
            amount = amount + TCurrency::FromString(q.value(1).toString()).value() * q.value(0).toInt();
        }
        return {pieces, amount};
    }

    // The till's receipt-signing keys go into a folder of the test's own.
    const TOwnDataFolder home;
    // Removed with its contents when the fixture is destroyed, so nothing written there reaches
    // the next test.
    QTemporaryDir folder;
    // This and the members below are filled by SetUp in the order they are declared, and each
    // later writer is handed the earlier results it refers to.
    TSampleHotel::TWritten bar;
    TSampleHotel::THotelWritten hotel;
    TSampleHotel::TStaysWritten stays;
    TSampleHotel::TRatesWritten rates;
    TSampleHotel::TTableBookingWritten tableBooking;
    TSampleHotel::TBarDayWritten barDay;
};

// An amount of the figures in ore.
qint64 Ore(const TDataSet& ARows, const char* AField)
{
    // Rounds instead of cutting off, since a double times 100 can land just below the whole
    // number: 1.15 becomes 114.99999999999999, which has to count as 115. Whole ore can then be
    // added and compared exactly.
    return qRound64(TCurrency::VarToCurrencyDef(ARows.FieldByName(QLatin1String(AField)), {}).ToDouble() * 100);
}

// Depends on the refresh at the end of SetUp; rows that were merely inserted need not have planner
// figures yet.
TEST_F(SampleHotel, TheLoadedSampleHasThePlannersStatistics)
{
    for (const char* table : {"Ware", "Rooms", "Transactions", "Reservations"})
        EXPECT_GT(db.PlannerStatistics(QLatin1String(table)), 0) << table;
}

TEST_F(SampleHotel, HoldsFourRoomTypesAndTwentyRoomsWithTheFamilyRoomAParentOfItsBeds)
{
    EXPECT_EQ(hotel.RoomTypes, 4);
    EXPECT_EQ(hotel.Rooms, TSampleHotel::RoomCount);
    // A recount of what the tables hold, per room type, of the bar's hotel.
    QMap<QString, int> perType;
    // Counts each type's rooms twice over, once by row and once by distinct visible number. The
    // two differ as soon as two rooms of a type carry the same number.
    QSqlQuery rooms = db.Exec(QStringLiteral("SELECT T.Type, COUNT(*), COUNT(DISTINCT R.Number) FROM Rooms R"
                                             " JOIN RoomTypes T ON T.RoomTypeNumber = R.RoomTypeNumber"
                                             " WHERE R.HotelNumber = %1 AND T.HotelNumber = %1 GROUP BY T.Type")
                                  .arg(bar.HotelNumber));
    while (rooms.next()) {
        perType[rooms.value(0).toString()] = rooms.value(1).toInt();
        EXPECT_EQ(rooms.value(2).toInt(), rooms.value(1).toInt()) << "a visible number twice";
    }
    // The four types add up to 6 + 11 + 1 + 2 = 20 rooms. Comparing whole maps also fails on a
    // type that is not listed here.
    EXPECT_EQ(perType, (QMap<QString, int>{{QStringLiteral("SGL"), 6},
                                           {QStringLiteral("DBL"), 11},
                                           {QStringLiteral("FAM"), 1},
                                           {QStringLiteral("BED"), 2}}));
    // Asked without a hotel, so a room left under any other hotel would show as a surplus.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Rooms")), TSampleHotel::RoomCount);

    // Number is the number a guest sees and RoomNumber the key that other rows refer to. The beds
    // point to the family room by its key, while the expected values 301, 302 and 303 are visible
    // numbers.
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
    // Looked up by visible number because the availability call takes the room's key.
    const int neighbour = Scalar(QStringLiteral("SELECT RoomNumber FROM Rooms WHERE Number = 204"));
    const QDate today = THotelSetupTX::SystemDateGet();
    // A stay is asked for by its arrival and departure days and needs the nights between them.
    // Arriving on today + 6 and leaving on today + 7 needs one night, which is still blocked; the
    // night from today + 8 is free again.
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
        // Filled by the availability call. It starts as no reason for every case, so an out of
        // order answer must come from this call and not from the case before.
        TRoomNotAvailableReason reason = rnaNone;
        int roomHotel = 0;
        EXPECT_EQ(TRoomMX::IsRoomAvailable(hotel.OutOfOrderRoom, 0, arrival, departure, reason, roomHotel),
                  c.OutOfOrderRoomFree)
            << c.Name;
        // The reason is checked before the neighbour is asked about, because that call is given
        // the same variable.
        if (!c.OutOfOrderRoomFree) {
            EXPECT_EQ(reason, rnaOutOfOrder) << c.Name;
        }
        // Shows that the block belongs to one room: the room next door can be had on the very same
        // nights.
        EXPECT_TRUE(TRoomMX::IsRoomAvailable(neighbour, 0, arrival, departure, reason, roomHotel)) << c.Name;
    }
}

TEST_F(SampleHotel, TheBarsTillIsACashBoxInTheNorwegianModeWithTheFolderOfItsJournalFile)
{
    // The marking: the company number in ten places, the hotel number in four and
    // the hotel's first box.
    const QString marking = QStringLiteral("0") + TSampleHotel::CompanyNumber()
                            + QStringLiteral("%1").arg(bar.HotelNumber, 4, 10, QLatin1Char('0')) + QStringLiteral("01");
    // Ten places, four and two make 16 characters. The hotel number is padded with zeros, so hotel
    // 7 would read 0007, followed by 01 for the first box.
    EXPECT_EQ(hotel.CashRegisterMarking, marking);
    // The first check looked at what the writer returned; this one reads the marking back through
    // the cash box class by the box's key.
    EXPECT_EQ(TCashBoxFX::CashRegisterMarkingOf(hotel.CashBox), marking);
    EXPECT_TRUE(TCashBoxFX::Valid(hotel.CashBox));
    // The till must not fall back on the system's own box, or its sales could not be told from
    // those booked there.
    EXPECT_NE(hotel.CashBox, TCashBoxFX::GetSystemId());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBox WHERE Name = 'Bar till' AND FK_Department = %1"
                                    " AND FK_CustomerHotel = %2 AND MarkAsDeleted IS NULL")
                         .arg(bar.PK_Department)
                         .arg(bar.HotelCustomerNumber)),
              1);
    // The box is bound twice, to the terminal here and to the cashier below, and both links have
    // to name the same box.
    EXPECT_EQ(
        Scalar(
            QStringLiteral("SELECT FkCashBox FROM CashBoxTerminalXTab WHERE FkTerminal = %1").arg(bar.TerminalNumber)),
        hotel.CashBox);
    EXPECT_EQ(
        Scalar(
            QStringLiteral("SELECT FK_CashBox FROM CashBoxPersonelXTab WHERE FK_Personel = %1").arg(bar.UserIDNumber)),
        hotel.CashBox);

    // Drops the cached settings first, so that the two checks below do not rest on values held
    // from before the sample was written.
    THotelSetupTX::CacheClear(true);
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0));
    // The folder is expected in absolute form, so the temporary path is brought to that form
    // before comparing.
    EXPECT_EQ(THotelSetupTX::Setting(hsExportFileLocation, 0), QDir(folder.path()).absolutePath());

    // The cashier's PIN login at the bar's terminal is offered that box alone.
    TLoginSMX* login = GetLoginSMX();
    // The terminal is set before the login, as the boxes offered afterwards depend on where the
    // cashier signs in.
    login->SetTerminal(kTerminal);
    ASSERT_EQ(login->Login(afExecVendrix, bar.LoginCode, bar.Pin, bar.PK_Department, bar.HotelNumber), erNone);
    login->RefreshCashBoxCD();
    // Exactly one record is needed before reading it: a second one would mean the cashier has to
    // choose, and none would leave the field below without a row.
    ASSERT_EQ(login->CashBoxCD().RecordCount(), 1);
    login->CashBoxCD().First();
    EXPECT_EQ(login->CashBoxCD().FieldByName(QStringLiteral("PK_CashBox")).toInt(), hotel.CashBox);
}

TEST_F(SampleHotel, TheBarHasSixTablesOfItsDefaultTableTypeLaidForTheComingTwoWeeks)
{
    // The bar finds its tables through its default table type, so the type the tables were made
    // with has to be that default.
    EXPECT_EQ(THallTypeDepartmentXTabFX::GetDefaultTableTypeNumber(bar.PK_Department), hotel.TableType);
    EXPECT_EQ(hotel.Tables.size(), 6);
    QStringList ids;
    for (int table : hotel.Tables)
        ids << QString::number(table);
    // Limited to the keys the writer returned, and also to the type, the table flag and the hotel.
    // A table written with one of these wrong drops out and shortens the list below.
    QSqlQuery tables = db.Exec(QStringLiteral("SELECT Number, TableMaxPax FROM ConferenceRooms"
                                              " WHERE ConferenceRoomTypeNumber = %1 AND Istable = 1"
                                              " AND HotelNumber = %2 AND ConferenceRoomNumber IN (%3) ORDER BY Number")
                                   .arg(hotel.TableType)
                                   .arg(bar.HotelNumber)
                                   .arg(ids.join(QLatin1Char(','))));
    QList<QPair<int, int>> seats;
    while (tables.next())
        seats << qMakePair(tables.value(0).toInt(), tables.value(1).toInt());
    // Pairs of table number and seats: four tables for two and two for four, 16 seats together.
    EXPECT_EQ(seats, (QList<QPair<int, int>>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 4}, {6, 4}}));
    // The tables of a day, as the booking form and the till read them.
    const QDate today = THotelSetupTX::SystemDateGet();
    // The first day laid is today, so n days end on today + n - 1 and today + n is the first day
    // without tables. The last two cases stand on either side of that edge.
    const struct {
        const char* Name;
        QDate Day;
        QList<int> Numbers;
    } cases[] = {{"today", today, {1, 2, 3, 4, 5, 6}},
                 {"the last day laid", today.addDays(TSampleHotel::TableDays - 1), {1, 2, 3, 4, 5, 6}},
                 {"the day after", today.addDays(TSampleHotel::TableDays), {}}};
    for (const auto& c : cases) {
        // Compared as a list, so the tables must also come in the order of their numbers, each of
        // them once.
        QList<int> numbers;
        for (const TTableChair& table : TTableBookingFX::TablesOfDate(c.Day, bar.HotelNumber)) {
            numbers << table.Number;
            EXPECT_EQ(table.TableType, hotel.TableType) << c.Name;
        }
        EXPECT_EQ(numbers, c.Numbers) << c.Name;
    }
}

TEST_F(SampleHotel, AGuestArrivesTodayOneIsInHouseAndOneDepartsTodayEachInItsRoom)
{
    // Written in the same yyyyMMdd form as the stored dates, so that equality and the order checks
    // below work on plain text.
    const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
    const QList<TStayRow> rows = Stays();
    // Three rows mean one person with one room line per stay; a second line or a doubled link
    // would raise the count.
    ASSERT_EQ(rows.size(), 3);
    // Room holds the visible number, which is turned into the room's key for the comparison. The
    // two flags are checked both ways: a false one requires that the stay does not arrive, or does
    // not depart, today.
    const struct {
        const char* Name;
        int Reference;
        int Status;
        int Room;
        bool ArrivesToday;
        bool DepartsToday;
    } cases[] = {{"arriving", stays.Arriving, rsConfirmed, 101, true, false},
                 {"in house", stays.InHouse, rsInhouse, 107, false, false},
                 {"departing", stays.Departing, rsInhouse, 108, false, true}};
    for (const auto& c : cases) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&c](const TStayRow& ARow) { return ARow.Reference == c.Reference; });
        // The row must exist before it is read, as the iterator would otherwise point past the end
        // of the list.
        ASSERT_NE(row, rows.end()) << c.Name;
        EXPECT_EQ(row->Status, c.Status) << c.Name;
        EXPECT_EQ(row->Room, hotel.RoomIds.value(c.Room)) << c.Name;
        EXPECT_EQ(row->Arrival == today, c.ArrivesToday) << c.Name;
        EXPECT_EQ(row->Departure == today, c.DepartsToday) << c.Name;
        // Together with the next check this makes every stay include today, whatever its status.
        EXPECT_LE(row->Arrival, today) << c.Name;
        EXPECT_GE(row->Departure, today) << c.Name;
        // Each has its guest's address, linked to the customer register.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab X JOIN ReservationAddress A"
                                        " ON A.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER = %1"
                                        " AND X.AddressTypeNumber = %2 AND A.LINK > 0")
                             .arg(c.Reference)
                             .arg(int(atGuest))),
                  1)
            << c.Name;
    }
    // The rooms list's availability sees the rooms taken tonight, and 102 free.
    const QDateTime tonight(THotelSetupTX::SystemDateGet(), QTime(15, 0));
    const QDateTime tomorrow = tonight.addDays(1);
    TRoomNotAvailableReason reason = rnaNone;
    int roomHotel = 0;
    // Room 107 is taken by the guest in house and 101 by the guest still to arrive, so a confirmed
    // booking blocks a room as much as an occupied one. Room 102 shows that the answer is not
    // simply no for every room.
    EXPECT_FALSE(TRoomMX::IsRoomAvailable(hotel.RoomIds.value(107), 0, tonight, tomorrow, reason, roomHotel));
    EXPECT_FALSE(TRoomMX::IsRoomAvailable(hotel.RoomIds.value(101), 0, tonight, tomorrow, reason, roomHotel));
    EXPECT_TRUE(TRoomMX::IsRoomAvailable(hotel.RoomIds.value(102), 0, tonight, tomorrow, reason, roomHotel));
    // The guest in house came with the company, whose address goes with the stay.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT A.LINK FROM ReservationAddressXTab X JOIN ReservationAddress A"
                                    " ON A.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER = %1"
                                    " AND X.AddressTypeNumber = %2")
                         .arg(stays.InHouse)
                         .arg(int(atCompany))),
              stays.Company);
}

TEST_F(SampleHotel, TheGuestsInHouseHaveRoomFoliosWithTheNightsSpentPosted)
{
    // The nights are those already spent: one for the guest who came yesterday and two for the
    // guest leaving today.
    const struct {
        const char* Name;
        int Reference;
        int Folio;
        int Room;
        int Nights;
    } cases[] = {{"in house since yesterday", stays.InHouse, stays.InHouseFolio, 107, 1},
                 {"departing today", stays.Departing, stays.DepartingFolio, 108, 2}};
    for (const auto& c : cases) {
        ASSERT_GT(c.Folio, 0) << c.Name;
        int reference = 0;
        // Starts at -1 because the expected guest number is 0. A call that left the variable alone
        // would then be noticed.
        int guest = -1;
        int room = 0;
        TFolioFX::GetBookingDetails(c.Folio, reference, guest, room);
        EXPECT_EQ(reference, c.Reference) << c.Name;
        EXPECT_EQ(guest, 0) << c.Name;
        EXPECT_EQ(room, hotel.RoomIds.value(c.Room)) << c.Name;
        EXPECT_EQ(Scalar(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = %1").arg(c.Folio)), 1)
            << c.Name;
        // The folio is the hotel's, so its bill takes the hotel's templates.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT HotelCustomerNumber FROM Folios WHERE FolioNumber = %1").arg(c.Folio)),
                  bar.HotelCustomerNumber)
            << c.Name;
        // The pieces and the amount are checked apart, so two nights must show as 2 pieces and as
        // twice the night price. A wrong price cannot hide behind a right number of nights.
        const QPair<int, TCurrency> nights = NightsOn(c.Folio);
        EXPECT_EQ(nights.first, c.Nights) << c.Name;
        EXPECT_EQ(nights.second, stays.NightPrice * c.Nights) << c.Name;
        // One posting per night, on the nights of the stay, never today's.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT GlobalTransactionNumber) FROM Transactions"
                                        " WHERE FolioNumber = %1 AND WareNumber = %2")
                             .arg(c.Folio)
                             .arg(stays.RoomWare)),
                  c.Nights)
            << c.Name;
    }
    // Nothing was posted for the guest still to arrive.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions T JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                                    " WHERE F.ReferenceNumber = %1")
                         .arg(stays.Arriving)),
              0);
}

TEST_F(SampleHotel, AGiftCertificateIsSoldAndRedeemedThroughItsType)
{
    ASSERT_GT(stays.GiftTokenType, 0);
    // The type is reached from the certificate ware here and from the sale ware further down,
    // while the redeem ware is reached the other way, from the type by its payment kind. All three
    // have to meet in one type for a certificate to be sold and redeemed.
    EXPECT_EQ(TGiftTokenTypeFX::GetGiftTokenType(stays.GiftWare), stays.GiftTokenType);
    QString name;
    EXPECT_EQ(TGiftTokenTypeFX::GetTypeWare(stays.GiftTokenType, ptGiftCertificateRedeem, false, name),
              stays.RedeemWare);
    EXPECT_EQ(name, QStringLiteral("Gift certificate redeem"));
    EXPECT_EQ(TGiftTokenTypeFX::GetGiftTokenType(stays.GiftSaleWare), stays.GiftTokenType);
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsGiftCertificateAllowPartlyRedeem, 0)) << "a certificate keeps the rest";
    // All are wares of the bar; the certificate is sold as a ware and by a
    // payment button of the issue kind, the redeem is a payment.
    for (const auto& [ware, payment] :
         {std::pair{stays.GiftWare, int(ptNotDefined)}, std::pair{stays.GiftSaleWare, int(ptGiftCertificateIssue)},
          std::pair{stays.RedeemWare, int(ptGiftCertificateRedeem)}, std::pair{stays.RoomWare, int(ptNotDefined)}}) {
        // The expected value separates the wares that are goods, whose payment is not defined,
        // from those that act as payments.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Payment FROM Ware WHERE WareNumber = %1").arg(ware)), payment);
        // Exactly one link to the bar's department: none would keep the ware from the bar, and two
        // would list it twice there.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM WareDepartmentsXtab WHERE WareNumber = %1"
                                        " AND FK_Department = %2")
                             .arg(ware)
                             .arg(bar.PK_Department)),
                  1);
    }
    // The night is a ware of a room group.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT G.Payment FROM Ware W JOIN Waregroups G"
                                    " ON G.WareGroupNumber = W.WareGroupNumber WHERE W.WareNumber = %1")
                         .arg(stays.RoomWare)),
              2);
}

TEST_F(SampleHotel, TheCompanyHasItsAgreementAndTheBonusCustomerItsPoints)
{
    // The company and its guests are kept in one customer register, told apart only by their type.
    EXPECT_EQ(TCustomerFX::GetCustomerTypeNumber(stays.Company), ctCompany);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT PaymentAfterDays FROM Customer WHERE CustomerNumber = %1").arg(stays.Company)),
        30);
    // The agreement is kept per customer and hotel, so it is opened with both. The discount may
    // only be read once a row is known to be there.
    TCustomerFieldsPerHotelFX agreement;
    agreement.OpenCustomerAndHotel(stays.Company, bar.HotelNumber);
    ASSERT_FALSE(agreement.Eof());
    EXPECT_EQ(agreement.FieldByName(QStringLiteral("DiscountRooms")).toDouble(), 10.0);
    ASSERT_EQ(stays.Guests.size(), 3);
    for (const int guest : stays.Guests)
        EXPECT_EQ(TCustomerFX::GetCustomerTypeNumber(guest), ctGuest) << guest;
    EXPECT_EQ(TBonusPointsManualMX::Saldo(stays.BonusCustomer, bar.HotelNumber), stays.BonusPoints);
    // Rules out that the balance above agreed merely because no points were written and both sides
    // were zero.
    EXPECT_GT(stays.BonusPoints, TCurrency());
}

TEST_F(SampleHotel, TheFollowUpsAreOpenForTheStaffAndTheCalendarHasItsNotes)
{
    EXPECT_EQ(stays.FollowUps, 2);
    // Both follow-ups are linked to the supervisor and to the cashier, so each of the two finds 2
    // in the new state.
    for (const int user : {bar.SupervisorUserIDNumber, bar.UserIDNumber})
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FollowUp F JOIN PersonalFollowUpXTab P"
                                        " ON P.FollowUpNumber = F.FollowUpNumber WHERE P.UserIDNumber = %1"
                                        " AND F.State = %2")
                             .arg(user)
                             .arg(int(fusNew))),
                  2)
            << user;
    // Only one of the two follow-ups is tied to the company.
    EXPECT_EQ(
        Scalar(
            QStringLiteral("SELECT COUNT(*) FROM CustomerXTABFollowUP WHERE CustomerNumber = %1").arg(stays.Company)),
        1);
    // The guests' interests: one group of the common tree with its categories.
    EXPECT_EQ(stays.Categories, 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CategoryGroup WHERE GText = 'Guest interests'")), 1);
    TCategoryTreeOptions options;
    const std::unique_ptr<TCategoryManager> tree = TCategoryManager::LoadCommonTree(options);
    // The group is fetched by index next, so there has to be one. Exactly one also means that the
    // sample's group is the only one in the tree.
    ASSERT_EQ(tree->GroupCount(), 1);
    EXPECT_EQ(tree->GetGroup(0)->CategoryCount(), stays.Categories);
    ASSERT_EQ(stays.CalendarNotes.size(), 2);
    for (const QDate& day : stays.CalendarNotes) {
        // The note is looked for at noon and its text is read at midnight, so it has to be found
        // by its day whatever the time.
        EXPECT_TRUE(TCalendarNoteFX::ExistsNote(0, QDateTime(day, QTime(12, 0)))) << day.toString().toStdString();
        EXPECT_FALSE(TCalendarNoteFX::GetNote(0, QDateTime(day, QTime(0, 0))).isEmpty());
    }
}

// The guest the customer search lists first keeps what the card's pages show, read
// as the card and its journal read them; the course is listed on every card.
TEST_F(SampleHotel, TheGuestLookedUpLastHasHerLinkLetterAndPictureAndTheHotelACourse)
{
    // The linked guest is the last in the list. The checks further down use the first guest as one
    // without a link or picture, so the two must stay different people.
    ASSERT_EQ(stays.LinkedGuest, stays.Guests.last());
    EXPECT_EQ(TCardLinksFX::LinksBetween(nullptr, stays.Company, stays.LinkedGuest), 1);
    TAttachmentFX journal(nullptr, stays.LinkedGuest);
    TBasicClient& letters = journal.Client();
    letters.Open();
    ASSERT_EQ(letters.RecordCount(), 1);
    // The journal's one entry must be the letter the writer reported, by key as well as by name.
    EXPECT_EQ(letters.FieldByName(QStringLiteral("AttachmentNumber")).toInt(), stays.Letter);
    EXPECT_EQ(letters.FieldByName(QStringLiteral("Name")).toString(), TSampleHotel::WelcomeLetterName());
    QString type;
    QByteArray picture;
    ASSERT_TRUE(TCustomerPictureFX::Get(nullptr, stays.LinkedGuest, type, picture));
    EXPECT_EQ(type, QStringLiteral("JPEG"));
    // Decodes the stored bytes, which shows that they are a readable JPEG and not just labelled as
    // one.
    EXPECT_FALSE(QImage::fromData(picture, "JPEG").isNull());
    // The counterpart: a guest and the bonus customer have neither picture nor link to the
    // company, so the calls above did not answer the same for everybody.
    for (const int other : {stays.Guests.first(), stays.BonusCustomer}) {
        EXPECT_FALSE(TCustomerPictureFX::Get(nullptr, other, type, picture)) << other;
        EXPECT_EQ(TCardLinksFX::LinksBetween(nullptr, stays.Company, other), 0) << other;
    }
    TCustomerProductCatGroupXtabFX courses(nullptr);
    // Asks for a guest to whom nothing else was attached, since the course has to appear on any
    // guest's card.
    courses.SelectProducts(stays.Guests.first());
    TBasicClient& rows = courses.Client();
    rows.Open();
    ASSERT_EQ(rows.RecordCount(), 1) << "the courses of a limited number of guests only";
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ProductNumber")).toInt(), stays.Course);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ProductName")).toString(), TSampleHotel::CourseName());
}

// Lars Hansen in 107 has the spa's entry for two from 10:00 to 11:00 today and
// the two days after, read as his tickets with the ticket template of the
// hotel's ticket rule; the ticket dialog shows them before they print, on the
// printer of the bar's till's rule.
TEST_F(SampleHotel, TheGuestInHouseHasSpaTicketsOfThreeDaysShownBeforeTheyPrint)
{
    // Has to hold before the loop below, which uses the number of rows read so far as an index
    // into these lines.
    ASSERT_EQ(stays.TicketLines.size(), TSampleHotel::TicketDays);
    TArrangementLineFX lines;
    // The query is chosen first, then its parameters are filled and only then is it opened, as the
    // parameters belong to the chosen query.
    lines.Select4Ticket();
    lines.Params().Set(QStringLiteral("ReferenceNumber"), stays.InHouse);
    lines.Params().Set(QStringLiteral("GuestNumber"), 0);
    lines.Params().Set(QStringLiteral("LocaleId"), 0);
    lines.Params().Set(QStringLiteral("ArrivalDate"), QString());
    lines.Open();
    const QDate today = THotelSetupTX::SystemDateGet();
    QStringList read;
    // The first part of each text is 1 if the row is the ticket line written for that position and
    // 0 if not. Row order, dates and times are thus all covered by one comparison of lists.
    for (; !lines.Eof(); lines.Next())
        read << QStringLiteral("%1 %2 %3-%4 %5 %6 %7")
                    .arg(lines.FieldByName(QStringLiteral("Id")).toInt() == stays.TicketLines.at(read.size()))
                    .arg(lines.FieldByName(QStringLiteral("Date")).toString(),
                         lines.FieldByName(QStringLiteral("ArrivalTime")).toString(),
                         lines.FieldByName(QStringLiteral("DepartureTime")).toString(),
                         lines.FieldByName(QStringLiteral("WareText")).toString(),
                         lines.FieldByName(QStringLiteral("TemplateName")).toString(),
                         lines.FieldByName(QStringLiteral("Pieces")).toString());
    QStringList expected;
    // Builds one text per day, for example "1 20240302 10:00-11:00 Spa entry Ticket 2" if that day
    // is 2 March 2024.
    for (int day = 0; day < TSampleHotel::TicketDays; ++day)
        expected << QStringLiteral("1 %1 10:00-11:00 Spa entry Ticket 2")
                        .arg(today.addDays(day).toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsShowTicketPrintDialog, 0));
    // The joins lead from the terminal's rule to the printer type and the printer. The count is 1
    // only if the bar's terminal has a single rule for tickets and it names the sample's ticket
    // printer.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterSetupXTab PS INNER JOIN PrinterTypes PT"
                                    " ON PT.PkPrinterType = PS.PrinterTypeNumber INNER JOIN Printers P"
                                    " ON P.PrinterNumber = PS.PrinterNumber WHERE PS.TerminalNumber = %1"
                                    " AND PT.PrinterTypeNumber = %2 AND P.FullPath = '%3'")
                         .arg(bar.TerminalNumber)
                         .arg(int(dtTicket))
                         .arg(TSampleHotel::TicketPrinter())),
              1);
}

TEST_F(SampleHotel, TheHallsOfferTheirSetUpsAndTheCompanyMeetsInFjordToday)
{
    ASSERT_EQ(stays.Halls.size(), 2);
    // The hall's set-ups as the hall register lists them, the default first.
    THallTableSetupFX setups;
    setups.OpenWithHallNumber(stays.Halls.at(0));
    setups.Open();
    QStringList offered;
    for (setups.First(); !setups.Eof(); setups.Next())
        offered << setups.FieldByName(QStringLiteral("Text")).toString();
    // Sorted because only the choice of set-ups matters here; which one is the default is asked
    // for separately below.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Theatre"), QStringLiteral("U-shape")}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ConferenceroomSetup WHERE ConferenceRoomNumber = %1"
                                    " AND IsDefaultSetupForHall = 1")
                         .arg(stays.Halls.at(0))),
              1);

    const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
    const struct {
        const char* Name;
        int Reference;
        int Line;
        int Hall;
        const char* From;
        const char* To;
        int Pax;
    } cases[] = {{"the meeting", stays.Meeting, stays.MeetingLine, stays.Halls.at(0), "09:00", "16:00", 12}};
    for (const auto& c : cases) {
        QSqlQuery line = db.Exec(
            QStringLiteral("SELECT ReferenceNumber, ConferenceRoomNumber, ArrivalDate, ArrivalTime,"
                           " DepartureTime, Adults FROM ReservationConferenceLine"
                           " WHERE ReservationConfLineNumber = %1")
                .arg(c.Line));
        ASSERT_TRUE(line.next()) << c.Name;
        EXPECT_EQ(line.value(0).toInt(), c.Reference) << c.Name;
        EXPECT_EQ(line.value(1).toInt(), c.Hall) << c.Name;
        EXPECT_EQ(line.value(2).toString(), today) << c.Name;
        // The first five characters are hours and minutes, so a stored time with seconds such as
        // 09:00:00 compares equal to 09:00.
        EXPECT_EQ(line.value(3).toString().left(5), QLatin1String(c.From)) << c.Name;
        EXPECT_EQ(line.value(4).toString().left(5), QLatin1String(c.To)) << c.Name;
        EXPECT_EQ(line.value(5).toInt(), c.Pax) << c.Name;
    }
    // The meeting is told from a room stay by the type on its main row, not by its conference line
    // alone.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ReservationType FROM ReservationMain WHERE REFERENCENUMBER = %1")
                         .arg(stays.Meeting)),
              int(rtConference));
}

TEST_F(SampleHotel, TheRatesPlanPricesEveryRoomTypeEveryNightOfTheComingWeeksTheWeekendDearer)
{
    // The rates the sample sells the room only at, recounted here: one adult and
    // two on a weekday, then on Friday and Saturday.
    const struct {
        const char* Type;
        int Single, Double, WeekendSingle, WeekendDouble;
    } rooms[] = {{"SGL", 990, 990, 1190, 1190},
                 {"DBL", 1190, 1390, 1390, 1590},
                 {"FAM", 1590, 1790, 1790, 1990},
                 {"BED", 490, 490, 590, 590}};
    // The checks below count on exactly these two products, one with breakfast and one without.
    ASSERT_EQ(rates.Products.size(), 2);
    const QDate today = THotelSetupTX::SystemDateGet();
    const QDate last = rates.LastDay;
    // The first and the last day both count, hence the 1 added; at least 35 days have to be
    // covered.
    EXPECT_GE(rates.FirstDay.daysTo(last) + 1, 7 * 5) << "rates over the coming weeks";
    // Filled in the order of the table above, so that types.at(i) and rooms[i] speak of the same
    // room type in the price check.
    QList<int> types;
    for (const auto& room : rooms)
        types << hotel.RoomTypeIds.value(QLatin1String(room.Type));
    QList<int> colours;
    for (int adults : {1, 2}) {
        SCOPED_TRACE(adults);
        // Set up anew for each number of adults, so nothing from the first round is carried into
        // the second.
        TProductSelectRatesParams params;
        params.Clear(&types, &colours);
        params.StartDate = today.toString(QStringLiteral("yyyyMMdd"));
        params.EndDate = last.toString(QStringLiteral("yyyyMMdd"));
        params.AdultPAX = adults;
        params.SpecifyPerDay = true;
        TProductFX plan;
        plan.SelectForRatesPlan(params);
        plan.Open();
        QMap<QString, int> nights;
        for (plan.First(); !plan.Eof(); plan.Next()) {
            const QString name = plan.FieldByName(QStringLiteral("ProductName")).toString();
            // Keeps only the eight digits of the day, in case the stamp carries a time after them.
            const QDate day = QDate::fromString(plan.FieldByName(QStringLiteral("DateStamp")).toString().left(8),
                                                QStringLiteral("yyyyMMdd"));
            ASSERT_TRUE(day.isValid()) << name.toStdString();
            ++nights[name];
            const bool weekend = day.dayOfWeek() == Qt::Friday || day.dayOfWeek() == Qt::Saturday;
            // Breakfast is charged per adult and not per room, so two adults add twice its price.
            // For the room only product nothing is added.
            const int breakfast = name == QLatin1String("Bed and breakfast") ? TSampleHotel::BreakfastPrice * adults
                                                                             : 0;
            // The plan has one column per room type, named RT and the type's key. A double room
            // for two on a Friday must show 1590 for the room only, and 1590 plus two breakfasts
            // for the other product.
            for (int i = 0; i < types.size(); ++i) {
                const auto& room = rooms[i];
                const int rate = adults == 1 ? (weekend ? room.WeekendSingle : room.Single)
                                             : (weekend ? room.WeekendDouble : room.Double);
                EXPECT_EQ(plan.FieldByName(QStringLiteral("RT%1").arg(types.at(i))).toDouble(), rate + breakfast)
                    << name.toStdString() << " " << room.Type << " on " << day.toString(Qt::ISODate).toStdString();
            }
        }
        // The last day of the plan is the departure, no night.
        const int expected = static_cast<int>(today.daysTo(last));
        // Each product needs one row for every night. A missing night, a doubled one or a third
        // product makes the maps differ.
        EXPECT_EQ(nights, (QMap<QString, int>{{QStringLiteral("Bed and breakfast"), expected},
                                              {QStringLiteral("Room only"), expected}}));
    }
}

TEST_F(SampleHotel, EveryRateDayHasItsColourAndBreakfastIsNotSoldOnTheEventDay)
{
    const QDate today = THotelSetupTX::SystemDateGet();
    // The day colours the availability overview reads, a row a day.
    const std::unique_ptr<TRowSet> days = TColorMX::GetDayColor(bar.HotelCustomerNumber, rates.FirstDay, rates.LastDay,
                                                                false);
    ASSERT_TRUE(days);
    // One row per day with both ends included, as for the length of the rates.
    ASSERT_EQ(days->RecordCount(), rates.FirstDay.daysTo(rates.LastDay) + 1);
    for (int row = 0; row < days->RecordCount(); ++row) {
        const QDate day = days->ValueInRow(row, days->FieldIndex(QStringLiteral("DateStamp"))).toDate();
        const int colour = days->ValueInRow(row, days->FieldIndex(QStringLiteral("Color"))).toInt();
        // The event is tested before the weekend, so tomorrow counts as the event day even when it
        // falls on a Friday or Saturday.
        const QString expected = day == today.addDays(1) ? QStringLiteral("Event")
                                 : day.dayOfWeek() == Qt::Friday || day.dayOfWeek() == Qt::Saturday
                                     ? QStringLiteral("High")
                                     : QStringLiteral("Low");
        EXPECT_EQ(colour, rates.ColourValues.value(expected)) << day.toString(Qt::ISODate).toStdString();
        // The yield text of a colour is the first letter of its name here: E, H or L.
        EXPECT_EQ(TColorMX::GetYieldTextByColor(colour), expected.left(1));
    }
    // The products sell on their colours: the room only every day, breakfast not
    // on the event day.
    const int roomOnly = rates.Products.at(0);
    // The writer returns the room only product first and the one with breakfast second; changing
    // that order would turn the checks below round.
    const int breakfast = rates.Products.at(1);
    // Three colours are all that the days above use, so a product with all three can be sold on
    // any of them.
    EXPECT_EQ(TProductColorXTABFX::ColorIDsAsList(roomOnly).size(), 3);
    EXPECT_TRUE(TProductFX::DayColorMatches(bar.HotelNumber, roomOnly, 10, today.addDays(1)));
    EXPECT_FALSE(TProductFX::DayColorMatches(bar.HotelNumber, breakfast, 10, today.addDays(1)));
    // The day after the event is High or Low depending on the weekday, and breakfast has to be
    // sold on both.
    const QDate nextDay = today.addDays(2);
    EXPECT_TRUE(TProductFX::DayColorMatches(bar.HotelNumber, breakfast, 10, nextDay));
}

TEST_F(SampleHotel, TheTablesOverviewOfTonightShowsTheBookedTable)
{
    // The overview is loaded under a service login, which the last line of the test ends again.
    TLoginSMX* login = GetLoginSMX();
    login->SystemLoginAutoService();
    const QDate today = THotelSetupTX::SystemDateGet();
    // Declared before the overview, which is given its address and fills its lists; in this order
    // it is destroyed after the overview.
    TTable tables;
    TTablesXX overview;
    overview.SetTableController(&tables);
    overview.SetDay(today);
    // Gives the overview the hotel's system date as its today, so the result does not hang on the
    // computer's clock.
    overview.Today = [today] { return today; };
    overview.SetStatusText(QStringLiteral("CGPTWI"));
    // The bar's hotel ticked, every table type.
    overview.Hotels = {TTablesChoice{QString(), bar.HotelNumber, true}};
    overview.LoadData();
    TRowSet& list = tables.List();
    // Reads a field by row number without moving the list's current row.
    const auto value = [&list](int ARow, const char* AField) {
        return list.ValueInRow(ARow, list.FieldIndex(QLatin1String(AField)));
    };
    int booked = 0;
    int free = 0;
    for (int row = 0; row < list.RecordCount(); ++row) {
        // A row with no reservation number is a free table. The others must all be the sample's
        // booking on its own table.
        if (value(row, "ReferenceNumber").toInt() == 0) {
            ++free;
            continue;
        }
        ++booked;
        EXPECT_EQ(value(row, "ConferenceRoomNumber").toInt(), tableBooking.Table);
        EXPECT_EQ(value(row, "Number").toInt(), TSampleHotel::BookedTable);
        EXPECT_EQ(value(row, "ReferenceNumber").toInt(), tableBooking.Reference);
    }
    // One booked and five free make the bar's six tables, so each table has one row for the
    // evening.
    EXPECT_EQ(booked, 1);
    EXPECT_EQ(free, 5) << "the bar's other tables are free";
    EXPECT_EQ(tables.ListNotAllocated().RecordCount(), 0) << "no booking without its table";
    QSqlQuery line = db.Exec(QStringLiteral("SELECT ArrivalTime, DepartureTime, Adults, TableStatus"
                                            " FROM ReservationConferenceLine WHERE ReferenceNumber = %1")
                                 .arg(tableBooking.Reference));
    ASSERT_TRUE(line.next());
    EXPECT_EQ(line.value(0).toString().left(5), QStringLiteral("19:00"));
    EXPECT_EQ(line.value(1).toString().left(5), QStringLiteral("21:00"));
    EXPECT_EQ(line.value(2).toInt(), TSampleHotel::TableGuests);
    // The state is kept on the table line itself and uses the same confirmed value as a
    // reservation's status.
    EXPECT_EQ(line.value(3).toInt(), int(rsConfirmed));
    EXPECT_FALSE(line.next()) << "one table line";
    login->Logout(false, false);
}

// Looks for terminals with no box link at all, so a terminal added to the sample needs its link as
// well or this count rises.
TEST_F(SampleHotel, EveryTillHasACashBoxOfItsOwn)
{
    // The sample's one till is the bar's terminal; a till without a box of its
    // own would book on "System".
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Terminals T WHERE NOT EXISTS (SELECT 1 FROM"
                                    " CashBoxTerminalXTab X WHERE X.FkTerminal = T.TerminalNumber)")),
              0);
}

} // namespace

TEST_F(SampleHotel, YesterdaysBarDayIsBilledAtTheBarTillAndItsFiguresAreTheRecountOfWhatItSold)
{
    const QDate today = THotelSetupTX::SystemDateGet();
    EXPECT_EQ(barDay.Day, today.addDays(-1));
    // The fiscal mode has to count as installed by the day of these receipts, which is yesterday
    // and not the day the sample is written.
    EXPECT_EQ(THotelSetupTX::SettingDateTime(hsFiscalPrinterInstallDate, 0).date(), barDay.Day);
    // The recount: each receipt's wares at their price list prices, per ware
    // group and per payment.
    QMap<QString, qint64> groups; // ore per group
    QMap<QString, int> pieces;
    qint64 cash = 0, card = 0;
    // The expected figures come from the list of receipts and the stored ware prices, not from the
    // invoices or the till, so they can serve as a check on both.
    for (const TSampleHotel::TBarReceipt& sold : TSampleHotel::BarDayReceipts()) {
        qint64 total = 0;
        for (const TSampleHotel::TBarLine& line : sold.Lines) {
            QSqlQuery q = db.Exec(QStringLiteral("SELECT W.Price, G.Text FROM Ware W JOIN WareGroups G"
                                                 " ON G.WareGroupNumber = W.WareGroupNumber WHERE W.WareName = '%1'")
                                      .arg(QLatin1String(line.Ware)));
            ASSERT_TRUE(q.next()) << line.Ware;
            // The price is turned into whole ore before it is multiplied. Two pieces at 89.50 add
            // 2 x 8950 = 17900 to the group and the same to the receipt's total, which goes to
            // card or cash as a whole.
            const qint64 each = qRound64(q.value(0).toDouble() * 100);
            groups[q.value(1).toString()] += each * line.Pieces;
            pieces[q.value(1).toString()] += line.Pieces;
            total += each * line.Pieces;
        }
        (sold.Card ? card : cash) += total;
    }
    // The writer's own totals are held against the recount first; the till's figures follow
    // further down.
    EXPECT_EQ(qRound64(barDay.Cash.ToDouble() * 100), cash);
    EXPECT_EQ(qRound64(barDay.Card.ToDouble() * 100), card);
    // Every receipt valid, made yesterday, signed under the till's register.
    ASSERT_EQ(barDay.Receipts.size(), int(TSampleHotel::BarDayReceipts().size()));
    for (int key : barDay.Receipts) {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT I.CreatedDate, I.CancelDate, I.BillNumber, F.CashRegisterMarking,"
                                             " F.Signature, F.CashId FROM Invoice I JOIN ReceiptFiscal F"
                                             " ON F.FkInvoice = I.PkInvoice WHERE I.PkInvoice = %1")
                                  .arg(key));
        // The join yields a row only if the invoice also has its fiscal row, so a receipt that was
        // never registered stops the test here.
        ASSERT_TRUE(q.next()) << key;
        EXPECT_EQ(q.value(0).toDateTime().date(), barDay.Day);
        EXPECT_TRUE(q.value(1).isNull());
        // A bill number and a cash id above 0 show that both series have given the receipt its
        // place.
        EXPECT_GT(q.value(2).toInt(), 0);
        EXPECT_EQ(q.value(3).toString(), hotel.CashRegisterMarking);
        EXPECT_FALSE(q.value(4).toString().isEmpty());
        EXPECT_GT(q.value(5).toInt(), 0);
    }
    // The day's figures of the till are that recount; today has none yet. The
    // till counts the payments the main window names fiscal.
    FiscalPaymentTypes() = TSetOfPaymentTypes{ptVoucher, ptCash, ptCreditCard, ptCurrency, ptGiftCertificateRedeem};
    // The payment types are shared by the whole program. The guard empties them again even if an
    // assertion ends the test early, so they do not reach the tests that follow.
    const auto reset = qScopeGuard([] { FiscalPaymentTypes() = TSetOfPaymentTypes(); });
    // The same steps are run for a day with sales and a day without. Today must come out empty,
    // which shows that yesterday's receipts are not counted under the wrong date.
    for (const QDate& day : {barDay.Day, today}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const bool yesterday = day == barDay.Day;
        // Made new for each day. The hotel and the day are set before Fill, which loads the
        // figures, and only then are they narrowed to the till's box.
        TCashBoxComponent figures;
        figures.HotelNumber = bar.HotelNumber;
        figures.SetHotelCustomerNumber(bar.HotelCustomerNumber);
        figures.FromDate = day;
        figures.Fill();
        figures.SetDataFilter(hotel.CashBox);
        using TOre = QMap<QString, qint64>;
        using TPieces = QMap<QString, int>;
        TOre sold;
        TPieces soldPieces;
        TRowSet& sales = figures.clSales();
        // Added up per group, because a group may come in more than one row while the recount has
        // one sum for each.
        for (sales.First(); !sales.Eof(); sales.Next()) {
            const QString group = sales.FieldByName(QStringLiteral("WareGroupName")).toString();
            sold[group] += Ore(sales, "GoodsAmount");
            soldPieces[group] += sales.FieldByName(QStringLiteral("GoodsPieces")).toInt();
        }
        // For today the map has to be empty, so even a group listed with a zero amount would fail.
        EXPECT_EQ(sold, yesterday ? groups : TOre());
        EXPECT_EQ(soldPieces, yesterday ? pieces : TPieces());
        TOre paid;
        TRowSet& payments = figures.clPayment();
        for (payments.First(); !payments.Eof(); payments.Next())
            paid[payments.FieldByName(QStringLiteral("PaymentTypeText")).toString()] += Ore(payments,
                                                                                            "PaymentAmountTotal");
        // Cash and card are the only tenders expected; any further payment type in the figures
        // would add a key and break the comparison.
        const TOre tenders{{QStringLiteral("Cash"), cash}, {QStringLiteral("Card"), card}};
        EXPECT_EQ(paid, yesterday ? tenders : TOre());
        figures.clOther().First();
        // The number of receipts stands in the first row of the other figures, so one has to move
        // there before reading it.
        EXPECT_EQ(figures.clOther().FieldByName(QStringLiteral("CashReceipt")).toInt(),
                  yesterday ? int(TSampleHotel::BarDayReceipts().size()) : 0);
    }
}

} // namespace vendrix
