// The owner settlement and provision report statements and the owner procedures
// on both engines, on a hotel whose rooms 3, 4, 5, 6 and 9 belong to one owner
// and room 7 to none. Every stay is a reservation guest (guest 0) with one room
// line, a folio and automatic room charges (one posting a night: the shown line
// on the debtor, the net on the room ware's account, the VAT on the VAT account),
// noted with the room's number. Each expected figure is recounted here from the
// seeded stays and lines.

#include "core/TemplateTexts.h"
#include "data/PoolFixture.h"
#include "folio/store/TransactionFX.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace vendrix {

namespace {

// Ties rooms and stays to the owner: the owned rooms carry this number as their customer, and stay
// 104 carries it as its address link. Both sides must use the same value, or the owner's own stay
// would be counted as a stranger's.
constexpr int kOwner = 801;
constexpr int kAgency = 901;
// The room ware goes into ware group 3 of kind 2, the minibar and payout wares into group 1 of
// kind 0. That difference is what keeps the minibar sale out of the reports that count room
// charges.
constexpr int kRoomWare = 9;
constexpr int kMinibar = 1;
constexpr int kPayoutWare = 30;
// Serves as the folio number and as its address number. It lies clear of the reservations 100 to
// 106 and 200 to 203, whose numbers are also used for folios and addresses.
constexpr int kOwnerFolio = 900;
// The three amounts must fit together: 100 = 80 + 20, and 20 is the 25 percent VAT that Charge
// writes on its lines. Change one and the others have to follow, or a posting no longer balances.
const TCurrency kNight = TCurrency::FromDouble(100);
const TCurrency kNightNet = TCurrency::FromDouble(80);
const TCurrency kNightVat = TCurrency::FromDouble(20);

// Text in another form than yyyyMMdd gives an invalid date and no error, so a mistyped literal in
// the tables would quietly drop nights from the loops.
QDate Day(const char* AText)
{
    return QDate::fromString(QLatin1String(AText), QStringLiteral("yyyyMMdd"));
}

// A seeded stay: its reservation (also its folio, address and room line
// number), the room's number, status, dates and the folio address's customer.
struct TStay {
    int Reference;
    int Room;
    // The stays have status 5 or 6, so a report asked for "5,6" drops none of them by status.
    int Status;
    const char* Arrival;
    // The day of leaving, for which no night is charged: 20260310 to 20260313 gives the nights of
    // the 10th, 11th and 12th.
    const char* Departure;
    int AddressLink;
};

// The recounts in the tests walk this table, so a new stay flows into most expected figures by
// itself. Two things are tied to fixed numbers, though: reservation 100 carries the returned
// night, the minibar sale and the invoice, and room 6 is the owned room that the lists leave out.
const TStay kStays[] = {
    {100, 3, 6, "20260310", "20260313", 0},      // inside the period
    {101, 4, 6, "20260228", "20260303", 0},      // over a month end
    {102, 6, 6, "20260305", "20260307", 0},      // an owner's room left out of the room list
    {103, 9, 5, "20260315", "20260317", 0},      // in house
    {104, 5, 6, "20260320", "20260322", kOwner}, // the owner's own stay
    {105, 7, 6, "20260301", "20260302", 0},      // a room without an owner
    {106, 5, 5, "20260330", "20260402", 0},      // past the period's end
};

// SetUp uses this rule to fill in the rooms' customer and the recounts use it to choose stays, so
// seeded data and expectation cannot drift apart.
bool OwnedRoom(int ARoom)
{
    return ARoom != 7;
}

class TOwnerReportTest : public TPoolTest {
protected:
    // Runs before each test and builds the data from the ground up: master data first, then the
    // stays with their folios, then the charges on those folios, and last the invoice that picks
    // up the charges. Each step refers to rows of the steps before it.
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Two tests set hsOwnerCreditorPayment, each to a different ware, so a setting remembered
        // from one test must not reach the next.
        THotelSetupTX::CacheClear(true);
        // Account 1000 takes the shown lines, 2000 the net, 2600 the VAT and 3000 the other side
        // of a payout. QString::arg fills every place of the same marker, so one number gives both
        // 1000 and the text 'A1000'.
        for (const auto& [number, type, balance] :
             std::initializer_list<std::tuple<int, int, int>>{{1000, 5, 0}, {2000, 3, 1}, {2600, 2, 2}, {3000, 4, 0}})
            db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, Balance, AccountText)"
                                   " VALUES (%1, %2, %3, 'A%1')")
                        .arg(number)
                        .arg(type)
                        .arg(balance));
        for (const auto& [group, kind] : std::initializer_list<std::pair<int, int>>{{1, 0}, {3, 2}})
            db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text)"
                                   " VALUES (%1, %2, %1, 'G%1')")
                        .arg(group)
                        .arg(kind));
        for (const auto& [ware, group, name] : std::initializer_list<std::tuple<int, int, const char*>>{
                 {kMinibar, 1, "Minibar"}, {kRoomWare, 3, "Room"}, {kPayoutWare, 1, "Owner payout"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement) VALUES (%1, %2, 0, 2000, '%3', %1, 0)")
                        .arg(ware)
                        .arg(group)
                        .arg(QLatin1String(name)));
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CurrencyCode, CountryName, CountryGroupNumber)"
                " VALUES (45, 'DK', 'DKK', 'Denmark', 0)");
        // No ware points to either government ware type yet. The provision test links the room
        // ware first to type 1 and then to type 2, to see which export picks it up.
        db.Exec("INSERT INTO GovermentWareType (Id, ExternalWareType, ExternalWareNumber, Name, SortNumber)"
                " VALUES (1, 0, 'G-ROOM', 'Lodging', 1)");
        db.Exec("INSERT INTO GovermentWareType (Id, ExternalWareType, ExternalWareNumber, Name, SortNumber)"
                " VALUES (2, 1, 'SKI-ROOM', 'Lodging SKI', 2)");
        // User 301 posts the charges; 302 posts the payouts and is the staff member on the
        // invoice.
        for (const auto& [user, type] : std::initializer_list<std::pair<int, int>>{{301, 3}, {302, 1}})
            db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                                   " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted)"
                                   " VALUES (%1, 'U%1', '', 'U%1', '', 2, %2, 1, 0)")
                        .arg(user)
                        .arg(type));
        for (const auto& [customer, last] :
             std::initializer_list<std::pair<int, const char*>>{{kOwner, "Owner"}, {kAgency, "Agency"}})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, FIRSTNAME,"
                                   " LASTNAME, ADDRESS1, CountryNumber, LocalHotel, MarkAsDeleted)"
                                   " VALUES (%1, 1, 1, 'Olga', '%2', 'Harbour 1', 45, 0, 0)")
                        .arg(customer)
                        .arg(QLatin1String(last)));
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Text, Type, HotelNumber) VALUES (1, 'Double', 'DBL', 1)");
        // A room has a key and a number that differ by 100: room 3 has the key 103. Room lines
        // refer to the key, while the report lists and the charge notes use the number, so a
        // statement that mixed up the two would find the wrong rooms or none.
        for (int room : {3, 4, 5, 6, 7, 9})
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, CustomerNumber, Name, RoomTypeNumber,"
                                   " HotelNumber, OwnerSettlementType) VALUES (%1, %2, %3, 'Room %2', 1, 1, 2)")
                        .arg(100 + room)
                        .arg(room)
                        .arg(OwnedRoom(room) ? kOwner : 0));
        // Charge counts up before use, so the first posting gets 7001.
        FGTN = 7000;
        for (const TStay& stay : kStays)
            Seed(stay);
        {
            // All charges are written through one writer and committed together. The commit has to
            // come before the invoice links below, which are selected from the stored
            // transactions.
            TXStateGuard work(QStringLiteral("OwnerReportTest.Seed"));
            TTransactionLineWriter lines(*work.State());
            for (const TStay& stay : kStays) {
                // The departure day is left out, so stay 101 from 28 February to 3 March is
                // charged for 28 February, 1 March and 2 March.
                for (QDate night = Day(stay.Arrival); night < Day(stay.Departure); night = night.addDays(1))
                    FCharges[stay.Reference].push_back({night, Charge(lines, stay.Reference, stay.Room, night, 1)});
            }
            // A returned night in room 3 (negative pieces), and a minibar sale noted with the room.
            FReturned = Charge(lines, 100, 3, Day("20260312"), -1);
            // Like the returned night, this sale is kept out of FCharges, so a test that expects
            // either of them adds it by hand. With the return, reservation 100 has three nights
            // charged and one taken back: a room net of 3 x 80 - 80 = 160.
            FMinibar = Charge(lines, 100, 3, Day("20260311"), 1, kMinibar);
            work.Commit();
        }
        // The key 1 and the bill number 5001 differ on purpose of the checks: a report that gave
        // the key in place of the bill number would fail.
        db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, ReceiptNumber, ReceiptType, FkCustomerHotel, FkDepartment,"
                " FkStaff, CreatedDate) VALUES (1, 5001, 5001, 1, 1, 0, 302, CURRENT_TIMESTAMP)");
        // Puts the five shown lines of folio 100 on the invoice: three nights, the return and the
        // minibar sale. The net and VAT lines are written as not shown and stay off it. No other
        // folio is billed, so a report of billed lines can give lines of reservation 100 alone.
        db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT 1, TransactionNumber"
                " FROM Transactions WHERE FolioNumber = 100 AND ShowOnBillFlag = 1");
    }

    // Writes one stay in the order main reservation, guest 0, room line, link between the two,
    // address, folio. It posts no charges; SetUp does that once all folios exist.
    void Seed(const TStay& AStay)
    {
        // One number fills all the keys of a stay, which is why a recount can go from a
        // reservation straight to its folio or room line.
        const int r = AStay.Reference;
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, FkCustomerHotel,"
                               " ReservationType) VALUES (%1, 1, 1, 1)")
                    .arg(r));
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                               " DepartureDate, Adults, Children1, Children2) VALUES (%1, 0, %2, '%3', '%4', 2, 1, 0)")
                    .arg(r)
                    .arg(AStay.Status)
                    .arg(QLatin1String(AStay.Arrival), QLatin1String(AStay.Departure)));
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, RoomNumber, ArrivalDate, DepartureDate,"
                               " NumberOfRooms, Adults, Children1, Children2, BookedTypeNumber)"
                               " VALUES (%1, %2, '%3', '%4', 1, 2, 1, 0, 1)")
                    .arg(r)
                    .arg(100 + AStay.Room)
                    .arg(QLatin1String(AStay.Arrival), QLatin1String(AStay.Departure)));
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                               " VALUES (%1, 0, %1)")
                    .arg(r));
        Address(r, r, 1, QStringLiteral("Guest%1").arg(r), AStay.AddressLink, 0);
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber, ReservationAddressNumber) VALUES (%1, 1, 1, %1, 0, %1)")
                    .arg(r));
    }

    // Writes an address and, when AReference is above 0, ties it to guest 0 of that reservation.
    // The owner's own folio passes 0, as its address belongs to no reservation. ALink is the
    // customer behind the address, 0 for none.
    void Address(int AAddress, int AReference, int AType, const QString& ALast, int ALink, int AProvisionType)
    {
        // The rate has three decimals so that rounding shows: the provision report is expected to
        // turn 10.126 into 10.13. All addresses carry the rate, and the provision type tells which
        // of them earns a provision.
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, LINK,"
                               " PROVISIONTYPE, PROVISIONRATE, CompanyForm) VALUES (%1, %2, 'G', '%3', %4, %5, 10.126,"
                               " 'EAN%1')")
                    .arg(AAddress)
                    .arg(AType)
                    .arg(ALast)
                    .arg(ALink)
                    .arg(AProvisionType));
        if (AReference > 0)
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, REFERENCENUMBER, GUESTNUMBER,"
                                   " AddressTypeNumber) VALUES (%1, %2, 0, %3)")
                        .arg(AAddress)
                        .arg(AReference)
                        .arg(AType));
    }

    // One night's charge (a return with -1): the shown line on the debtor, the
    // net and the VAT; the shown line's number.
    int Charge(TTransactionLineWriter& AWriter, int AFolio, int ARoom, const QDate& ANight, int APieces,
               int AWare = kRoomWare, int AGuest = 0)
    {
        // The returned line number is how the tests recognise a charge in a report, since the
        // reports are compared by the shown line. The guest number must match the guest on the
        // folio, as the shared stays do with their charged guest.
        TPostingValues posting;
        // The three lines of one charge share this number and no other charge has it, so the net
        // and VAT can be matched to their shown line.
        posting.GTN = ++FGTN;
        posting.Hotel = 1;
        posting.Guest = AGuest;
        posting.Ware = AWare;
        posting.Currency = 45;
        posting.User = 301;
        // The charge is dated on the night's own calendar day at two o'clock, so a night counts to
        // the period that holds the day it begins.
        posting.When = QDateTime(ANight, QTime(2, 0));
        // The note is what tells rooms apart when one folio pays for several. Reservation 203 has
        // its charges for rooms 5 and 6 on the same folio, and there the ware, guest and dates are
        // the same too.
        posting.Note = QString::number(ARoom);
        posting.ProductWareLink = FGTN;
        // A return swaps the sides and leaves the amounts positive. A sale debits 1000 with 100
        // and credits 80 and 20; a return credits 1000 with 100 and debits 80 and 20. Either way
        // the posting balances, and the sign has to be worked out from side or pieces by the
        // report.
        const bool sale = APieces > 0;
        const auto line = [&](int AAccount, bool ADebit, TCurrency AAmount, bool AShown) {
            TTransactionLine l;
            l.Folio = AFolio;
            l.Account = AAccount;
            l.Debit = ADebit;
            l.Amount = AAmount;
            l.Pieces = APieces;
            l.Shown = AShown;
            l.VATValue = TCurrency::FromDouble(25);
            l.Text = QStringLiteral("Night");
            return l;
        };
        const int shown = AWriter.Write(posting, line(1000, sale, kNight, true));
        AWriter.Write(posting, line(2000, !sale, kNightNet, false));
        AWriter.Write(posting, line(2600, !sale, kNightVat, false));
        return shown;
    }

    struct TCharge {
        QDate Night;
        int Line;
    };
    // The nights charged by SetUp, by reservation and in date order. The first report test relies
    // on that order to take the first and last night of a stay. Charges that a test posts itself
    // are not added.
    std::map<int, std::vector<TCharge>> FCharges;
    int FReturned = 0;
    int FMinibar = 0;
    // The last posting number used. A test that writes its own postings must count this up too, or
    // its lines would share a number with a seeded charge.
    int FGTN = 0;
};

// The rows of an opened query as texts of the named columns.
QStringList Rows(TTransactionFX& AQuery, const QStringList& AColumns)
{
    // Keeps the order of the query's rows, so a caller that does not sort also checks the report's
    // ordering. A null comes out as "-", which keeps it apart from an empty text and from 0.
    QStringList rows;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        QStringList values;
        for (const QString& column : AColumns) {
            const QVariant value = AQuery.FieldByName(column);
            values << (value.isNull() ? QStringLiteral("-") : value.toString());
        }
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

// Amounts are compared as TCurrency texts on both sides, so it does not matter in which number
// form an engine hands the value over.
QString Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency()).ToString();
}

// The three empty classes only give the tests their group names. Each test still gets a fresh
// fixture object and its own SetUp, so one may change wares or settings without regard to the
// others.
class OwnerReport : public TOwnerReportTest {};
class ProvisionReport : public TOwnerReportTest {};
class OwnerProcedures : public TOwnerReportTest {};

} // namespace

// Builds the expected rows from kStays for each case and compares them with the report in the
// order it gives them: by room number, then by arrival. The stay dates and the charged nights are
// two ways to the same rows here, so both kinds of case share one recount.
TEST_F(OwnerReport, TheStaysOfOtherPeopleInTheListedOwnersRoomsCountTheirNightsInDays)
{
    const QDate from(2026, 2, 1);
    const QDate to(2026, 3, 31);
    struct TCase {
        const char* Name;
        // Chooses how a stay is measured: true takes the first and last charged night within the
        // period, false takes the stay's own dates cut to the period.
        bool UseReservationPeriod;
        const char* Rooms;
    };
    // The first list has a blank after the comma and the second has none, so both spellings must
    // be read. The wide range must work as a comparison and the empty list must mean all rooms,
    // not none.
    const TCase cases[] = {
        {"range 3-5 and 9, stays clipped to the period", false, "3-5, 9"},
        {"the charged nights", true, "3-5,9"},
        {"a range as wide as can be", false, "1-99999999"},
        {"every room", false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString list = QLatin1String(c.Rooms);
        // The test's own reading of the four lists, not a general parser: a list of another shape
        // needs its own branch here. Room 6 is in for the empty list and the wide range and out
        // for the other two.
        const auto listed = [&list](int ARoom) {
            return list.isEmpty() || list.startsWith(QLatin1String("1-")) || ARoom == 3 || ARoom == 4 || ARoom == 5
                   || ARoom == 9;
        };
        QStringList want;
        std::vector<std::pair<std::pair<int, QString>, QString>> sorted;
        for (const TStay& stay : kStays) {
            // Three reasons to leave a stay out: room 7 has no owner, room 6 may be missing from
            // the list, and stay 104 is the owner's own.
            if (!OwnedRoom(stay.Room) || !listed(stay.Room) || stay.AddressLink == kOwner)
                continue;
            QDate arrival;
            QDate last;
            int nights = 0;
            // Relies on at least one charge within the period, which each seeded stay has. Stay
            // 106 has the nights of 30 and 31 March inside and 1 April outside, so 30 to 31 is one
            // day apart and, plus one, two nights. The returned night is not in FCharges, so stay
            // 100 still counts three.
            if (c.UseReservationPeriod) {
                for (const TCharge& charge : FCharges[stay.Reference])
                    if (charge.Night >= from && charge.Night <= to) {
                        if (!arrival.isValid())
                            arrival = charge.Night;
                        last = charge.Night;
                    }
                nights = arrival.daysTo(last) + 1;
            } else {
                // A departure day is not a night, so the latest departure allowed is the day after
                // the period. Stay 106 is cut from 2 April to 1 April, which gives two nights and
                // 31 March as the last one.
                arrival = std::max(Day(stay.Arrival), from);
                const QDate departure = std::min(Day(stay.Departure), to.addDays(1));
                nights = arrival.daysTo(departure);
                last = departure.addDays(-1);
            }
            const QString row = QStringLiteral("%1 %2 %3 %4 %5 %6")
                                    .arg(stay.Room)
                                    .arg(stay.Reference)
                                    .arg(nights)
                                    .arg(arrival.toString(QStringLiteral("yyyyMMdd")),
                                         last.toString(QStringLiteral("yyyyMMdd")))
                                    .arg(kOwner);
            // The room is kept as a number in the sort key, so the order would hold for rooms
            // above 9 as well, where sorting the row texts would put 10 before 9.
            sorted.push_back({{stay.Room, arrival.toString(QStringLiteral("yyyyMMdd"))}, row});
        }
        std::sort(sorted.begin(), sorted.end());
        for (const auto& [key, row] : sorted)
            want << row;
        TTransactionFX report;
        report.SelectForOwnerReport(c.UseReservationPeriod, false, from, to, QStringLiteral("5,6"), list,
                                    QStringLiteral("1"));
        report.Open();
        EXPECT_EQ(Rows(report, {QStringLiteral("Number"), QStringLiteral("ReferenceNumber"),
                                QStringLiteral("Overnatninger"), QStringLiteral("ArrivalDate"),
                                QStringLiteral("DepartureDate"), QStringLiteral("CustomerNumber")}),
                  want);
    }
    // The stay of 28 Feb to 3 Mar: three nights, shown 28th to 2nd.
    TTransactionFX one;
    // The report's DepartureDate is the last night and not the day of leaving: the stay ends on 3
    // March but shows 2 March. Guest 0 has two adults, and the country comes out as its code.
    one.SelectForOwnerReport(false, false, from, to, QStringLiteral("6"), QStringLiteral("4"), QString());
    one.Open();
    EXPECT_EQ(
        Rows(one, {QStringLiteral("Overnatninger"), QStringLiteral("ArrivalDate"), QStringLiteral("DepartureDate"),
                   QStringLiteral("ReservationArrivalDate"), QStringLiteral("PAXadult"), QStringLiteral("Country")}),
        QStringList{QStringLiteral("3 20260228 20260302 20260228 2 DK")});
}

// A room line counts once, whoever of the reservation's persons shares it: the
// head's charges on a line two persons share, one person's charges on such a line,
// and two persons with lines of their own in two rooms, in May beside the
// fixture's March stays.
TEST_F(OwnerReport, ARoomLineCountsOnceWhoeverOfTheReservationsPersonsSharesIt)
{
    // A room line with the persons who share it. Each person becomes one row in the link table, so
    // a line with three persons is linked three times.
    struct TLine {
        int Number;
        int Room;
        std::vector<int> Persons; // the persons linked to the line
    };
    struct TSharedStay {
        const char* Name;
        int Reference;
        std::vector<TLine> Lines;
        // Set both on the folio and on the charges, so the two agree on who pays.
        int ChargedGuest; // whose folio holds the room charges: 0 the head's
    };
    // The last stay needs two rows although one folio pays for both rooms; the first three need
    // one row each although two or three persons share the line. The guest numbers are 0 for the
    // head and 1 and 2 for the others.
    const TSharedStay stays[] = {
        {"two persons share the line, the head is charged", 200, {{200, 3, {1, 2}}}, 0},
        {"two persons share the line, one of them is charged", 201, {{201, 4, {1, 2}}}, 1},
        {"the head and two persons on the line, the head is charged", 202, {{202, 9, {0, 1, 2}}}, 0},
        {"two persons with lines of their own in two rooms", 203, {{2031, 5, {1}}, {2032, 6, {2}}}, 0},
    };
    // Three nights, the 10th, 11th and 12th. The expected rows below hold the 3 and the 20260512
    // as fixed text, so these dates cannot change alone.
    const char* arrival = "20260510";
    const char* departure = "20260513";
    for (const TSharedStay& stay : stays) {
        {
            const int r = stay.Reference;
            db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, FkCustomerHotel,"
                                   " ReservationType) VALUES (%1, 1, 1, 1)")
                        .arg(r));
            // Each person is one adult while the room line holds two. That difference lets the
            // adults in the report show where they were taken from.
            for (int guest : {0, 1, 2})
                db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                                       " DepartureDate, Adults, Children1, Children2)"
                                       " VALUES (%1, %2, 6, '%3', '%4', 1, 0, 0)")
                            .arg(r)
                            .arg(guest)
                            .arg(QLatin1String(arrival), QLatin1String(departure)));
            Address(r, r, 1, QStringLiteral("Guest%1").arg(r), 0, 0);
            db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                                   " GuestNumber, ReservationAddressNumber) VALUES (%1, 1, 1, %1, %2, %1)")
                        .arg(r)
                        .arg(stay.ChargedGuest));
            for (const TLine& line : stay.Lines) {
                db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, RoomNumber, ArrivalDate,"
                                       " DepartureDate, NumberOfRooms, Adults, Children1, Children2, BookedTypeNumber)"
                                       " VALUES (%1, %2, '%3', '%4', 1, 2, 0, 0, 1)")
                            .arg(line.Number)
                            .arg(100 + line.Room)
                            .arg(QLatin1String(arrival), QLatin1String(departure)));
                // These links are where double counting would come from: joined without care, the
                // line of reservation 202 would give three rows, or nine nights instead of three.
                for (int person : line.Persons)
                    db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber,"
                                           " LINENUMBER) VALUES (%1, %2, %3)")
                                .arg(r)
                                .arg(person)
                                .arg(line.Number));
            }
        }
    }
    {
        // Starts after all four reservations and folios are in place, since the charges are
        // written to those folios.
        TXStateGuard work(QStringLiteral("OwnerReportTest.SeedShared"));
        TTransactionLineWriter lines(*work.State());
        for (const TSharedStay& stay : stays)
            for (const TLine& line : stay.Lines)
                for (QDate night = Day(arrival); night < Day(departure); night = night.addDays(1))
                    Charge(lines, stay.Reference, line.Room, night, 1, kRoomWare, stay.ChargedGuest);
        work.Commit();
    }
    // Both ways of measuring must give the same rows, as the charged nights match the stay dates
    // and lie well inside May.
    for (const bool useReservationPeriod : {false, true}) {
        SCOPED_TRACE(useReservationPeriod ? "the charged nights" : "the stays clipped to the period");
        // The recount: a row per room line, its three nights, the line's persons
        // (two adults) for the head's charges and the charged person's (one) else.
        QStringList want;
        // Gives five rows, two of them for reservation 203. Reservation 202 has three persons on
        // its line and still shows two adults, the line's own figure; reservation 201 shows one,
        // the charged person's.
        for (const TSharedStay& stay : stays)
            for (const TLine& line : stay.Lines)
                want << QStringLiteral("%1 %2 %3 3 %4 20260512 %5")
                            .arg(line.Room)
                            .arg(stay.Reference)
                            .arg(line.Number)
                            .arg(QLatin1String(arrival))
                            .arg(stay.ChargedGuest == 0 ? 2 : 1);
        std::sort(want.begin(), want.end());
        TTransactionFX report;
        // The period of May shuts out the fixture's stays, the last of which ends on 2 April. The
        // empty room list lets in all owned rooms.
        report.SelectForOwnerReport(useReservationPeriod, false, QDate(2026, 5, 1), QDate(2026, 5, 31),
                                    QStringLiteral("5,6"), QString(), QStringLiteral("1"));
        report.Open();
        QStringList got = Rows(report, {QStringLiteral("Number"), QStringLiteral("ReferenceNumber"),
                                        QStringLiteral("LineNumber"), QStringLiteral("Overnatninger"),
                                        QStringLiteral("ArrivalDate"), QStringLiteral("DepartureDate"),
                                        QStringLiteral("PAXadult")});
        // Both sides are sorted as text, so this test does not check the order of the report; the
        // test above does.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want);
    }
}

TEST_F(OwnerReport, ListsAreCheckedAndAnEmptyStatusListIsRefused)
{
    TTransactionFX report;
    // The refusal comes while the statement is built, before Open is called. An empty room list
    // means every room, but an empty status list is an error.
    EXPECT_THROW(report.SelectForOwnerReport(false, false, QDate(2026, 3, 1), QDate(2026, 3, 31), QString(),
                                             QStringLiteral("3"), QString()),
                 EOrvantaException);
    // A list may hold numbers and ranges; other text is refused and never becomes part of the
    // statement.
    EXPECT_THROW(report.SelectForOwnerReport(false, false, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("5"),
                                             QStringLiteral("3) OR (1=1"), QString()),
                 EOrvantaException);
    // Here the room and status lists are filled and the last two lists are empty. The calls in the
    // next test that succeed both give "2" as the last of them.
    EXPECT_THROW(report.SelectForOwnerSplitMixReport(false, QStringLiteral("3"), QStringLiteral("6"), QString(),
                                                     QString(), false),
                 EOrvantaException);
    // A range the wrong way round names no room.
    report.SelectForOwnerReport(false, false, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("5,6"),
                                QStringLiteral("9-3"), QString());
    // The range 9-3 is neither turned round nor refused: the query opens and is empty. The same
    // object is used after three refused calls, so a refusal must leave it fit for use.
    report.Open();
    EXPECT_EQ(report.RecordCount(), 0);
}

TEST_F(OwnerReport, TheSplitReportsGiveEachBilledLineWithAReturnNegative)
{
    // The period is not an argument of these two reports. It is set as parameters after the
    // statement is chosen and before it is opened, as yyyyMMdd text.
    TTransactionFX mix;
    mix.SelectForOwnerSplitMixReport(false, QStringLiteral("3"), QStringLiteral("5,6"), QStringLiteral("1"),
                                     QStringLiteral("2"), false);
    mix.Params().Set(QStringLiteral("PerFromDate"), QStringLiteral("20260301"));
    mix.Params().Set(QStringLiteral("PerToDate"), QStringLiteral("20260331"));
    mix.Open();
    // Four rows are expected: the three nights of reservation 100 as 80, 20 and 100 with bill
    // number 5001, and the return. The minibar sale is on the same invoice and room but has
    // another kind of ware group.
    QStringList want;
    for (const TCharge& charge : FCharges[100])
        want << QStringLiteral("%1 %2 %3 %4 5001")
                    .arg(charge.Line)
                    .arg(kNightNet.ToString(), kNightVat.ToString(), kNight.ToString());
    // The stored amounts of the return are positive, so the minus signs here check that the report
    // turns them.
    want << QStringLiteral("%1 %2 %3 %4 5001")
                .arg(FReturned)
                .arg((-kNightNet).ToString(), (-kNightVat).ToString(), (-kNight).ToString());
    QStringList got;
    for (mix.First(); !mix.Eof(); mix.Next())
        got << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(mix.FieldByName(QStringLiteral("TransactionNumber")).toInt())
                   .arg(Money(mix.FieldByName(QStringLiteral("SumWithoutVAT"))),
                        Money(mix.FieldByName(QStringLiteral("VATSUM"))),
                        Money(mix.FieldByName(QStringLiteral("ProductPrice"))),
                        mix.FieldByName(QStringLiteral("InvoiceBillNumber")).toString());
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);

    // The percentage report: every shown room line of the owner's rooms with its net.
    TTransactionFX percentage;
    // Unlike the mix report above, this one is expected to give lines that are on no invoice, and
    // the owner's own stay in room 5 counts too.
    percentage.SelectForOwnerSplitPercentageReport(QStringLiteral("3-5,9"), QStringLiteral("5,6"), QString(),
                                                   QStringLiteral("2"), false);
    percentage.Params().Set(QStringLiteral("PerFromDate"), QStringLiteral("20260301"));
    percentage.Params().Set(QStringLiteral("PerToDate"), QStringLiteral("20260331"));
    percentage.Open();
    TCurrency net;
    TCurrency wantNet;
    int lines = 0;
    int wantLines = 0;
    for (percentage.First(); !percentage.Eof(); percentage.Next()) {
        net += TCurrency::VarToCurrencyDef(percentage.FieldByName(QStringLiteral("SumWithoutVAT")), {});
        ++lines;
    }
    // Skipping room 6 stands for the list 3-5,9. Within March that leaves 3 nights for stay 100
    // and 2 each for 101, 103, 104 and 106, in all 11 lines.
    for (const TStay& stay : kStays)
        if (OwnedRoom(stay.Room) && stay.Room != 6)
            for (const TCharge& charge : FCharges[stay.Reference])
                if (charge.Night >= QDate(2026, 3, 1) && charge.Night <= QDate(2026, 3, 31)) {
                    wantNet += kNightNet;
                    ++wantLines;
                }
    wantNet -= kNightNet; // the returned night
    // The return adds a line but takes away money: 12 lines, with a net of 11 x 80 - 80 = 800.
    EXPECT_EQ(lines, wantLines + 1);
    EXPECT_EQ(net.ToString(), wantNet.ToString());
}

TEST_F(ProvisionReport, TheLinesOfStaysWithAProvisionAddressByExportForm)
{
    // Gives reservation 100 a second address, linked to the agency and with provision type 1. The
    // guests' own addresses have type 0, so the other stays must stay out of the reports.
    Address(950, 100, 3, QStringLiteral("Agency"), kAgency, 1);
    const QDate from(2026, 3, 1);
    const QDate to(2026, 3, 31);
    // The shown lines of the stay of reservation 100, the one with a provision address.
    std::set<int> shown;
    for (const TCharge& charge : FCharges[100])
        shown.insert(charge.Line);
    shown.insert(FReturned);
    shown.insert(FMinibar);
    // Collects the line numbers as a set, so the comparisons tell which lines a report gives,
    // whatever their order. It leaves the query at its end, and a caller must go back to the first
    // row before reading fields.
    const auto lines = [](TTransactionFX& AQuery) {
        std::set<int> numbers;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            numbers.insert(AQuery.FieldByName(QStringLiteral("TransactionNumber")).toInt());
        return numbers;
    };
    std::set<int> rooms = shown;
    rooms.erase(FMinibar); // ware group type 0 is no provision line of the plain report
    {
        TTransactionFX plain;
        plain.SelectForProvisionReport(from, to, TDateSortOrder::dsoArrival, QString(), QStringLiteral("1"), QString(),
                                       QStringLiteral("1"), ttrUnknown, QStringLiteral("1"));
        plain.Open();
        EXPECT_EQ(lines(plain), rooms);
        // The count of lines above ran the query to its end, so it is set back before the single
        // fields are read.
        plain.First();
        EXPECT_EQ(plain.FieldByName(QStringLiteral("AgencyName")).toString(), QStringLiteral("Agency"));
        EXPECT_EQ(plain.FieldByName(QStringLiteral("RoomType")).toString(), QStringLiteral("Double"));
        EXPECT_EQ(Money(plain.FieldByName(QStringLiteral("ProvisionRate"))), TCurrency::FromDouble(10.13).ToString());
    }
    {
        TTransactionFX none;
        // With dsoNone the report must still open with its columns and just have no rows, so code
        // that reads the field names goes on working.
        none.SelectForProvisionReport(from, to, TDateSortOrder::dsoNone, QString(), QStringLiteral("1"), QString(),
                                      QStringLiteral("1"), ttrUnknown, QString());
        none.Open();
        EXPECT_EQ(none.RecordCount(), 0);
        EXPECT_TRUE(none.FieldExist(QStringLiteral("ProvisionRate")));
    }
    // The state export: the billed lines of a government ware type, with their VAT.
    db.Exec(QStringLiteral("UPDATE Ware SET FK_GovermentWareTypeId = 1 WHERE WareNumber = %1").arg(kRoomWare));
    {
        // All four room lines qualify because SetUp put them on invoice 5001. The minibar ware has
        // no government ware type, which is what keeps its line out here.
        TTransactionFX state;
        state.SelectForProvisionReport(from, to, TDateSortOrder::dsoArrival, QString(), QString(), QString(),
                                       QStringLiteral("1"), ttrProvisionExportState, QString());
        state.Open();
        EXPECT_EQ(lines(state), rooms);
        for (state.First(); !state.Eof(); state.Next()) {
            // The VAT must follow the sign of the line: 20 for a charged night and -20 for the
            // return.
            const bool returned = state.FieldByName(QStringLiteral("TransactionNumber")).toInt() == FReturned;
            EXPECT_EQ(state.FieldByName(QStringLiteral("ExternalWareNumber")).toString(), QStringLiteral("G-ROOM"));
            EXPECT_EQ(Money(state.FieldByName(QStringLiteral("VAT"))), (returned ? -kNightVat : kNightVat).ToString());
            EXPECT_EQ(state.FieldByName(QStringLiteral("CurrencyCode")).toString(), QStringLiteral("DKK"));
            EXPECT_EQ(state.FieldByName(QStringLiteral("InvoiceBillNumber")).toInt(), 5001);
        }
    }
    // The SKI export: other government wares, no room-type columns or condition.
    db.Exec(QStringLiteral("UPDATE Ware SET FK_GovermentWareTypeId = 2 WHERE WareNumber = %1").arg(kRoomWare));
    {
        // The last list is 999, a room type that was never seeded, where the plain report was
        // given 1. That the lines still come shows that this export does not apply the condition.
        TTransactionFX ski;
        ski.SelectForProvisionReport(from, to, TDateSortOrder::dsoArrival, QString(), QString(), QString(),
                                     QStringLiteral("1"), ttrProvisionExportSKI, QStringLiteral("999"));
        ski.Open();
        EXPECT_EQ(lines(ski), rooms);
        for (ski.First(); !ski.Eof(); ski.Next()) {
            // The room type fields can still be read but are empty, so both exports can be handled
            // by the same reading code.
            EXPECT_EQ(ski.FieldByName(QStringLiteral("RoomType")).toString(), QString());
            EXPECT_EQ(ski.FieldByName(QStringLiteral("RoomTypeType")).toString(), QString());
            EXPECT_EQ(ski.FieldByName(QStringLiteral("ExternalWareNumber")).toString(), QStringLiteral("SKI-ROOM"));
        }
    }
    TTransactionFX refused;
    // The accepted calls above all give "1" as the fourth list. With it empty the report is
    // refused when chosen, before any Open.
    EXPECT_THROW(refused.SelectForProvisionReport(from, to, TDateSortOrder::dsoArrival, QString(), QString(), QString(),
                                                  QString(), ttrUnknown, QString()),
                 EOrvantaException);
}

TEST_F(OwnerProcedures, ThePayoutIsTheOwnersPayoutLinesOfThePeriod)
{
    // The setting names the ware whose lines count as payouts, so it must be in place before the
    // total is asked for. A failure here ends the test at once, as the figures would mean nothing.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsOwnerCreditorPayment, kPayoutWare, 0));
    // The payout is asked for by room number. What joins room 3 to this folio is customer 801: the
    // room has it as its customer and the folio's address has it as its link.
    Address(kOwnerFolio, 0, 1, QStringLiteral("Owner"), kOwner, 0);
    db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                           " GuestNumber, ReservationAddressNumber) VALUES (%1, 1, 1, 0, 0, %1)")
                .arg(kOwnerFolio));
    struct TPayout {
        const char* Day;
        double Amount;
        bool Deleted;
    };
    // Three lines count: 500 + 300 + 25 = 825. The others are 200 after the period, 50 marked as
    // deleted and 70 the day before the period starts.
    const TPayout payouts[] = {{"20260305", 500, false}, {"20260320", 300, false}, {"20260331", 25, false},
                               {"20260402", 200, false}, {"20260306", 50, true},   {"20260228", 70, false}};
    {
        TXStateGuard work(QStringLiteral("OwnerProcedures.Payouts"));
        TTransactionLineWriter writer(*work.State());
        for (const TPayout& p : payouts) {
            TPostingValues posting;
            posting.GTN = ++FGTN;
            posting.Hotel = 1;
            posting.Ware = kPayoutWare;
            posting.User = 302;
            // Half past eleven at night matters for the payout of 31 March: the end passed below
            // is midnight at the start of that day, so the 25 counts only if the end is taken as a
            // whole day.
            posting.When = QDateTime(Day(p.Day), QTime(23, 30));
            TTransactionLine line;
            line.Folio = kOwnerFolio;
            line.Account = 1000;
            line.Amount = TCurrency::FromDouble(p.Amount);
            line.Pieces = 1;
            line.Shown = true;
            line.MovedDeleted = p.Deleted;
            line.Text = QStringLiteral("Payout");
            writer.Write(posting, line);
            // The same line object is written again as the other side, so the amount, the text and
            // the deleted mark carry over and both sides of a deleted payout are marked. It is not
            // shown, so the payout is not counted twice.
            line.Account = 3000;
            line.Debit = false;
            line.Shown = false;
            writer.Write(posting, line);
        }
        work.Commit();
    }
    const QDateTime start(QDate(2026, 3, 1), QTime(0, 0));
    const QDateTime end(QDate(2026, 3, 31), QTime(0, 0));
    // Compares dates without the time of day, in line with an end date that includes its whole
    // day.
    TCurrency want;
    for (const TPayout& p : payouts)
        if (!p.Deleted && Day(p.Day) >= start.date() && Day(p.Day) <= end.date())
            want += TCurrency::FromDouble(p.Amount);
    EXPECT_EQ(TTransactionFX::GetOwnerTotalPayout(nullptr, 3, start, end, 1).ToString(), want.ToString());
    EXPECT_EQ(TTransactionFX::GetOwnerTotalPayout(nullptr, 7, start, end, 1).ToString(), TCurrency().ToString())
        << "a room without an owner";
    EXPECT_EQ(TTransactionFX::GetOwnerTotalPayout(nullptr, 3, start, end, 2).ToString(), TCurrency().ToString())
        << "another hotel";
}

// Here, unlike in the owner report, the owner's own stay in room 5 is listed, and the nights are
// those of the whole stay while the net is cut to the period.
TEST_F(OwnerProcedures, TheReservationRowsNameEachGuestOnceWithItsNightsAndNet)
{
    TTransactionFX rows;
    rows.SelectOwnerReservations(QDateTime(QDate(2026, 2, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 31), QTime(0, 0)),
                                 QStringLiteral("5,6"), QStringLiteral("3-5,9"), 1);
    rows.Open();
    QStringList want;
    for (const TStay& stay : kStays) {
        if (!OwnedRoom(stay.Room) || stay.Room == 6)
            continue;
        TCurrency net;
        for (const TCharge& charge : FCharges[stay.Reference])
            if (charge.Night >= QDate(2026, 2, 1) && charge.Night <= QDate(2026, 3, 31))
                net += kNightNet;
        if (stay.Reference == 100)
            net -= kNightNet; // the returned night
        // Stay 106 shows the two measures side by side: three nights from 30 March to 2 April, but
        // a net of 160 for the two nights up to 31 March. Stay 100 has three nights and also 160,
        // because of the return.
        want << QStringLiteral("%1 %2 0 %3 %4 %5")
                    .arg(stay.Room)
                    .arg(stay.Reference)
                    .arg(Day(stay.Arrival).daysTo(Day(stay.Departure)))
                    .arg(net.ToString(), QStringLiteral("Guest%1, G").arg(stay.Reference));
    }
    std::sort(want.begin(), want.end());
    QStringList got;
    for (rows.First(); !rows.Eof(); rows.Next())
        got << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(rows.FieldByName(QStringLiteral("RoomNumber")).toInt())
                   .arg(rows.FieldByName(QStringLiteral("ReferenceNumber")).toInt())
                   .arg(rows.FieldByName(QStringLiteral("GuestNumber")).toInt())
                   .arg(rows.FieldByName(QStringLiteral("Nights")).toInt())
                   .arg(Money(rows.FieldByName(QStringLiteral("Net"))),
                        rows.FieldByName(QStringLiteral("GuestName")).toString());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);

    // Posting the owner's share from the out-room is refused for an owner's room,
    // naming the setting; a room without an owner has nothing to post, and its
    // out-room goes on with nothing written.
    const auto count = [this] {
        // Gives -1 when no row comes back.
        QSqlQuery q = db.Exec("SELECT COUNT(*) FROM Transactions");
        return q.next() ? q.value(0).toInt() : -1;
    };
    const int lines = count();
    // The range 6-7 mixes an owned room with one that has no owner; one owned room is enough for
    // the whole call to be refused.
    for (const auto& [room, refused] : {std::pair{"3", true}, std::pair{"7", false}, std::pair{"6-7", true}}) {
        SCOPED_TRACE(room);
        TExtStoredProc post(QStringLiteral("OwnerReportReservationsByTransactions"));
        // No seeded stay with status 5 touches 1 March, so the refusal must come from the room
        // having an owner and not from a stay to be posted.
        post.ParamByName(QStringLiteral("AStartDateTime")).Value = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        post.ParamByName(QStringLiteral("AEndDateTime")).Value = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        post.ParamByName(QStringLiteral("AReservationStatusStr")).Value = QStringLiteral("5");
        post.ParamByName(QStringLiteral("ARoomNumberStr")).Value = QString::fromLatin1(room);
        post.ParamByName(QStringLiteral("AHotelNumber")).Value = 1;
        post.ParamByName(QStringLiteral("AAddToFolio")).Value = true;
        try {
            post.ExecProc();
            EXPECT_FALSE(refused) << "the posting form ran";
        } catch (const Exception& e) {
            EXPECT_TRUE(refused) << e.Message().toStdString();
            // The setting in the words staff know it by, not its name in the code.
            EXPECT_TRUE(e.Message().contains(QStringLiteral("the automatic update of owners' folios")))
                << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("hsOwnerFolioUpdateEnabled")))
                << e.Message().toStdString();
        }
        // Checked after both outcomes: a refused call must not leave part of a posting behind, and
        // the accepted one has nothing to write.
        EXPECT_EQ(count(), lines);
    }
    TTransactionFX noStatus;
    noStatus.SelectOwnerReservations(QDateTime(QDate(2026, 2, 1), QTime(0, 0)),
                                     QDateTime(QDate(2026, 3, 31), QTime(0, 0)), QString(), QStringLiteral("3"), 1);
    // This statement is chosen without complaint and refuses the empty status list at Open,
    // whereas SelectForOwnerReport refuses it when called.
    EXPECT_THROW(noStatus.Open(), Exception);
}

TEST_F(OwnerProcedures, TheYearStatementPerWareAddsUpToThePerRoomOne)
{
    // Makes the minibar the owner ware for this test, so that leaving the owner ware out has a
    // visible effect: the sale in room 3 disappears.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsOwnerCreditorPayment, kMinibar, 0));
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    const QDateTime end(QDate(2026, 3, 31), QTime(0, 0));
    // Runs one statement and gives the net per room with the number of rows. The net is added up,
    // because a statement per ware gives a room several rows, and these must sum to the room's
    // single figure.
    const auto statement = [&](bool AByWare, bool AExcludeOwnerWare, const QString& AWares) {
        TTransactionFX q;
        q.SelectOwnerYearStatement(start, end, QStringLiteral("3-5,9"), QString::number(kOwner), 1, AByWare, QString(),
                                   AWares, AExcludeOwnerWare);
        q.Open();
        std::map<int, TCurrency> net;
        for (q.First(); !q.Eof(); q.Next())
            net[q.FieldByName(QStringLiteral("RoomNumber")).toInt()] += TCurrency::VarToCurrencyDef(
                q.FieldByName(QStringLiteral("Net")), {});
        return std::make_pair(net, q.RecordCount());
    };
    // No check against the start is needed, as no stay begins before 1 January. The result is 160
    // for room 3 after the return, 240 for room 4, 320 for room 5 with its two stays, and 160 for
    // room 9.
    std::map<int, TCurrency> want;
    for (const TStay& stay : kStays)
        if (OwnedRoom(stay.Room) && stay.Room != 6)
            for (const TCharge& charge : FCharges[stay.Reference])
                if (charge.Night <= end.date())
                    want[stay.Room] += kNightNet;
    want[3] -= kNightNet; // the returned night
    const auto [perRoomWithoutMinibar, roomRows] = statement(false, true, QString());
    EXPECT_EQ(perRoomWithoutMinibar, want);
    // Charge uses the same amounts for all wares, so the minibar sale adds a net of 80 and brings
    // room 3 to 240.
    want[3] += kNightNet; // the minibar sale in room 3
    const auto [perRoom, rows] = statement(false, false, QString());
    const auto [perWare, wareRows] = statement(true, false, QString());
    EXPECT_EQ(perRoom, want);
    EXPECT_EQ(perWare, perRoom);
    // Four rooms give four rows per room and five per ware: just room 3 was charged for both the
    // room and the minibar.
    EXPECT_EQ(wareRows, rows + 1) << "room 3 has two wares";
    // With the minibar as the ware list, one row is left, and its net must belong to room 3.
    const auto [onlyMinibar, minibarRows] = statement(true, false, QString::number(kMinibar));
    EXPECT_EQ(minibarRows, 1);
    EXPECT_EQ(onlyMinibar.at(3), kNightNet);
}

} // namespace vendrix
