// The booking sections of a letter on both engines, over one reservation: three
// room lines (two equal doubles, one single) with rate products, hall lines (a
// hall with a meeting product, a hall type with a fixed-price product, a table
// booking and a line with neither hall type nor product), a course's
// participants (one cancelled), and the arrangement fixture's lines (a packet
// item, extras of an outside department) with a note. Prices and sums are
// recounted here from the fixture's own figures; a merged letter with every
// section is read back by unrtf against its golden text.

#include "conference/ArrangementFixture.h"
#include "support/GoldenFile.h"
#include "core/Currency.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterSections.h"
#include "products/ProductFX.h"
#include "reservations/RegisterReservations.h"
#include "schema/DatabaseSchema.h"
#include "types/HallTypeResourceType.h"
#include "settings/HotelSetupTX.h"
#include "wares/procedures/WareLinkStrings.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The fixture's figures.
constexpr double kDoublePrice = 1000;  // a night in a double
constexpr double kSinglePrice = 700;   // a night in the single
constexpr int kNights = 3;             // 10 to 13 January
constexpr double kMeetingPrice = 95.5; // the meeting product per person
constexpr int kMeetingPersons = 12;
constexpr double kHallRent = 1234.56; // the fixed-price hall rent, 3 halls
constexpr double kLooseLine = 80;     // the line without hall type or product
constexpr double kVat = 25;           // the rate of the products' ware

// The VAT contained in a price that includes it: at 25 % that is a fifth, so 1000 gives 200 and
// 1234.56 gives 246.912. The result is not rounded; callers apply Cents or Money where the letter
// rounds.
double VatInside(double AGross)
{
    return AGross - AGross / (1 + kVat / 100);
}

// Rounds to two decimals with halves going away from zero: 246.912 becomes 246.91. Where a test
// rounds matters, because a sum of rounded parts can differ from a rounded sum.
double Cents(double AValue)
{
    return std::round(AValue * 100) / 100;
}

// SetUp writes one reservation into the test database. A test then takes a letter from Letter and
// the reservation's key from ReservationRow, gives both to TLetterSections and calls the method
// for the section it looks at. Table turns the datasets filled by that call into text, which is
// compared with rows built from the constants above through Money and Rows. The letter and the row
// are declared before the sections object in each test, so they outlive it.
class LetterSectionsTest : public TArrangementTest {
protected:
    void SetUp() override
    {
        TArrangementTest::SetUp();
        RegisterReservations();
        {
            TXStateGuard work(QStringLiteral("LetterSections.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Accounts",
                                                         "Translation",
                                                         "WareLinkGroup",
                                                         "Products",
                                                         "ProductWareXtab",
                                                         "RoomTypes",
                                                         "Rooms",
                                                         "Customer",
                                                         "RoomSubTypes",
                                                         "RoomRoomSubTypeXTab",
                                                         "ConferenceRoomSubTypeRoomsEXTab",
                                                         "ConferenceroomSubtypes",
                                                         "ConferenceroomTables",
                                                         "ReservationMeetingXTab",
                                                         "ReservationAddressXTab",
                                                         "ReservationAddress",
                                                         "CustomerProductCatGroupXtab",
                                                         "ProductExtended",
                                                         "ReservationGroup",
                                                         "ProductPrice",
                                                         "Notes",
                                                         "CategoryGroup",
                                                         "LocationCustomerXTab",
                                                         "Location"});
            // The new tables are committed before the inserts through db start to use them.
            work.Commit();
        }
        // Of the functions in this list GetVatPercent alone is created, and on PostgreSQL alone.
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& f : WareLinkStringFunctions())
                if (f.Name == QStringLiteral("GetVatPercent"))
                    db.Exec(f.PostgreSQLCreate);
        // Every product and ware is sold on account 3000 at VAT rate 1 (25 %) in
        // hotel customer 10.
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue1, kVat, 10));
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountText, TurnOverGroupNumber, VatAccountNumber,"
                " VATValueNumber) VALUES (3000, 'Sales', 1, 2700, 1), (2700, 'VAT', 0, 0, 0)");
        db.Exec("UPDATE Ware SET ResultAccountNumber = 3000");
        // The reservation, the settings and the letter made by Letter must name the same hotel
        // customer, 10; the VAT rate and the number of decimals are stored under it.
        db.Exec("UPDATE ReservationMain SET FkCustomerHotel = 10");
        // The fixed flag sets product 31 apart from the others. The hall tests show its effect:
        // the line with 31 is priced in Hall, the one with 30 is priced per person in Meeting.
        for (const auto& [product, name, fixed] : {std::tuple{20, "Bed and breakfast", 0},
                                                   {21, "Half board", 0},
                                                   {30, "Day meeting", 0},
                                                   {31, "Hall rent", 1}})
            db.Exec(
                "INSERT INTO Products (ProductNumber, ProductName, Description, FixedPrice, DayProduct, MarkAsDeleted,"
                " PriceOverWrite) VALUES (:p, :n, :d, :f, 0, 0, 0)",
                P({{"p", product},
                   {"n", QString::fromLatin1(name)},
                   {"d", QString::fromLatin1(name) + QStringLiteral(" for the letter")},
                   {"f", fixed}}));
        db.Exec(
            "INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (20, 50), (21, 50), (30, 51), (31, 51)");
        // Comes after the products and their wares are written, so that the product data shared
        // through TProductFX includes these four.
        TProductFX::RefreshShared();

        // Rooms: two equal doubles (7000, 7001) and a single (7002), all three nights.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text) VALUES (1, 'DBL', 'Double'), (2, 'SGL', 'Single')");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber, Name, Description, KeyCode) VALUES"
                " (11, 101, 1, 'Sea view', 'Balcony to the sea', 'K101'), (12, 102, 1, 'Garden', 'Quiet', 'K102'),"
                " (13, 201, 2, 'Tower', 'Top floor', 'K201')");
        db.Exec("UPDATE ReservationRoomline SET BookedTypeNumber = 1, RoomNumber = 11, Adults = 2, Children1 = 0,"
                " Children2 = 0, Price = :p, TotalPrice = :t, ProductNumber = 20, ArrivalTime = '15:00',"
                " DepartureTime = '11:00' WHERE LINENUMBER = 7000",
                P({{"p", kDoublePrice}, {"t", kDoublePrice * kNights}}));
        RoomLine(7001, 1, 12, 2, kDoublePrice, 20);
        // First written as three nights of product 21, 2100 in total. The update that follows
        // splits it at Day2 = 3: two nights of product 21 for 1400 from 10 to 12 January, then one
        // night of product 20 for 700. The total of the line stays 2100.
        RoomLine(7002, 2, 13, 1, kSinglePrice, 21);
        // The single's second product starts on the third day.
        db.Exec("UPDATE ReservationRoomline SET ProductNumber2 = 20, Day2 = 3, FirstPrice1 = :a, TotalPrice1 = :b,"
                " FirstPrice2 = :c, TotalPrice2 = :c WHERE LINENUMBER = 7002",
                P({{"a", kSinglePrice}, {"b", kSinglePrice * 2}, {"c", kSinglePrice}}));

        // Halls: North (type PL) and South (type GR).
        AddType(1, QStringLiteral("PL"), 1, int(htrtHall));
        // The resource type of a hall type supplies ResourceText in the Hall dataset: PL reads
        // "Hall" and GR reads "Table".
        AddType(2, QStringLiteral("GR"), 1, int(htrtTable));
        AddHall(1, 11, 1);
        AddHall(2, 12, 2);
        db.Exec("UPDATE ConferenceRooms SET Name = 'North' WHERE ConferenceRoomNumber = 1");
        db.Exec("UPDATE ConferenceRooms SET Name = 'South' WHERE ConferenceRoomNumber = 2");
        // 8000 (the fixture's, 11 Jan 10-12) has neither hall type nor product.
        db.Exec("UPDATE ReservationConferenceLine SET Price = :p, TotalPrice = :p, NumberOfRooms = 1"
                " WHERE ReservationConfLineNumber = 8000",
                P({{"p", kLooseLine}}));
        // Twelve persons at 95.50 make 1146.00. The price is stored per person and the total is
        // worked out here, since HallLine stores both as given.
        HallLine(8001, 1, 1, 30, kMeetingPersons, kMeetingPrice, kMeetingPrice * kMeetingPersons, "20240110", "09:00");
        HallLine(8002, 2, 2, 31, 0, kHallRent, kHallRent, "20240110", "13:00");
        // HallLine writes one room, so the count is set afterwards. It changes the name shown in
        // the letter to "3 GR South" but not the money: the total stays at one rent of 1234.56.
        db.Exec("UPDATE ReservationConferenceLine SET NumberOfRooms = 3 WHERE ReservationConfLineNumber = 8002");
        // Product 0 is stored as NULL, and the zero prices appear as empty cells in the Hall row
        // rather than as 0.00.
        HallLine(8003, 2, 2, 0, 4, 0, 0, "20240112", "19:00");
        db.Exec("UPDATE ReservationConferenceLine SET TableBooking = 1 WHERE ReservationConfLineNumber = 8003");
        // The meeting's participants: persons 1 and 2, and a cancelled person 3.
        AddPerson(3, 1, QStringLiteral("20240110"), QStringLiteral("20240113"), 7);
        // Person 3 gets the same meeting, address and link rows as the other two, so nothing but
        // the cancellation can keep Eke out of the participants' list.
        for (const auto& [guest, first, last] : {std::tuple{1, "Ada", "Berg"}, {2, "Bo", "Dahl"}, {3, "Cy", "Eke"}}) {
            db.Exec("INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber,"
                    " Adults) VALUES (100, :g, 8001, 1)",
                    P({{"g", guest}}));
            // LINK carries 4001 to 4003, and the list of participants shows it as CustNumber. The
            // address numbers 901 to 903 serve to tie the address to the guest in the next insert.
            db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, LINK)"
                    " VALUES (:a, 1, :f, :l, :c)",
                    P({{"a", 900 + guest},
                       {"f", QString::fromLatin1(first)},
                       {"l", QString::fromLatin1(last)},
                       {"c", 4000 + guest}}));
            db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER,"
                    " AddressTypeNumber) VALUES (100, :g, :a, 1)",
                    P({{"g", guest}, {"a", 900 + guest}}));
        }
        // Extras: the room-bound wine is sold by outside department 1.
        db.Exec("UPDATE ArrangementLines SET FK_ExDepartment = 1, Note = 'Chilled, please'"
                " WHERE ArrangementLineNumber = :l",
                P({{"l", RoomExtra}}));
    }

    // Adds one room from 10 to 13 January and stores the price times kNights as its total, so 1000
    // a night gives 3000. A booking with other dates needs another total.
    void RoomLine(int ALine, int AType, int ARoom, int AAdults, double APrice, int AProduct)
    {
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, BookedTypeNumber, RoomNumber, ArrivalDate, ArrivalTime,"
                " DepartureDate, DepartureTime, NumberOfRooms, Adults, Children1, Children2, Price, TotalPrice,"
                " ProductNumber) VALUES (:l, :t, :r, '20240110', '15:00', '20240113', '11:00', 1, :a, 0, 0, :p,"
                " :total, :pr)",
                P({{"l", ALine},
                   {"t", AType},
                   {"r", ARoom},
                   {"a", AAdults},
                   {"p", APrice},
                   {"total", APrice * kNights},
                   {"pr", AProduct}}));
        // The room line itself has no reservation number; this row ties it to reservation 100.
        // Guest 0 is the head of the reservation, the same number that ReservationRow gives.
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (:l, 100, 0)",
                P({{"l", ALine}}));
    }

    // A hall or product of 0 is stored as NULL, meaning none booked. The line carries its
    // reservation number itself, so unlike a room line it needs no second insert. The caller
    // passes the total, because a meeting multiplies its price by the persons and a fixed rent
    // does not.
    void HallLine(int ALine, int AHall, int AType, int AProduct, int AAdults, double APrice, double ATotal,
                  const char* ADay, const char* AFrom)
    {
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ConferenceRoomNumber,"
                " ReferenceNumber, GuestNo, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime,"
                " BookedConferenceRoomTypeNumber, NumberOfRooms, ProductNumber, Adults, Children1, Children2, Price,"
                " TotalPrice) VALUES (:n, :h, 100, 0, :d, :f, :d, '17:00', :t, 1, :p, :a, 0, 0, :price, :total)",
                P({{"n", ALine},
                   {"h", AHall > 0 ? QVariant(AHall) : QVariant()},
                   {"d", QString::fromLatin1(ADay)},
                   {"f", QString::fromLatin1(AFrom)},
                   {"t", AType},
                   {"p", AProduct > 0 ? QVariant(AProduct) : QVariant()},
                   {"a", AAdults},
                   {"price", APrice},
                   {"total", ATotal}}));
    }

    // One row per line in a std::string lets gtest print a failed comparison as a line-by-line
    // difference.
    static std::string Rows(const QStringList& ARows) { return ARows.join(QLatin1Char('\n')).toStdString(); }

    // The letter's reservation row: the head's.
    std::unique_ptr<TRowSet> ReservationRow()
    {
        // The row has just the two key fields. Guest 0 must match the guest number on the room and
        // hall lines, which belong to the head and not to one of the persons.
        auto row = std::make_unique<TRowSet>(QList<TFieldDef>{{QStringLiteral("ReferenceNumber"), ftInteger, 0},
                                                              {QStringLiteral("GuestNumber"), ftInteger, 0}});
        row->Append();
        row->SetFieldByName(QStringLiteral("ReferenceNumber"), kReference);
        row->SetFieldByName(QStringLiteral("GuestNumber"), 0);
        row->Post();
        return row;
    }

    // A letter of hotel customer 10 with a Master row choosing a meeting discount.
    std::unique_ptr<TLetterBase> Letter(bool AVatSpecified)
    {
        auto letter = std::make_unique<TLetterBase>(10, 1, nullptr, QStringLiteral("en"));
        letter->VatSpecified = AVatSpecified;
        letter->ArrDayChange = QTime(7, 0);
        TRowSet* master = letter->DataSet(QStringLiteral("Master"));
        master->Append();
        // A discount of 10 % on meetings: 1146.00 loses 114.60 and leaves 1031.40. No rate for
        // halls is given, so HallDiscount is expected to stay empty.
        master->SetFieldByName(QStringLiteral("ChosenMeetingDiscountRate"), 10.0);
        if (AVatSpecified) {
            // Starting at zero makes the Vat read back later the sum of the sections alone.
            master->SetFieldByName(QStringLiteral("Vat"), 0.0);
            master->SetFieldByName(QStringLiteral("ResultPriceNoVat"), 0.0);
        }
        // The row is posted before the letter is handed out, so the sections find it complete and
        // can write their totals into it.
        master->Post();
        return letter;
    }

    // The rows of a dataset as lines of "field=value" joined by "; ".
    static std::string Table(TDataSet& AData, const QStringList& AFields)
    {
        QStringList rows;
        // Starts at the first row wherever a test has left the cursor. An empty dataset gives an
        // empty text.
        for (AData.First(); !AData.Eof(); AData.Next()) {
            QStringList cells;
            for (const QString& field : AFields) {
                const QVariant v = AData.FieldByName(field);
                // The type of the value decides its form: a double gets two decimals, so 95.5
                // reads 95.50, while whole numbers go through toString unchanged. An invalid
                // QVariant gives an empty cell, which keeps "no value" apart from 0.00 in the
                // expected rows.
                cells << (v.typeId() == QMetaType::Double  ? QString::number(v.toDouble(), 'f', 2)
                          : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                          : v.typeId() == QMetaType::QTime ? v.toTime().toString(QStringLiteral("hh:mm"))
                                                           : v.toString());
            }
            // Cells are joined by a bar without their names, so expected rows must follow the
            // order of AFields.
            rows << cells.join(QLatin1Char('|'));
        }
        // Leaves the cursor on the first row, so later reads or a scan in the letter do not begin
        // at the end.
        AData.First();
        return Rows(rows);
    }

    // Writes an amount the way Table writes a double, after rounding it with Cents, so expected
    // and actual cells compare as text.
    static QString Money(double AValue) { return QString::number(Cents(AValue), 'f', 2); }
};

// The three classes add nothing to the fixture; gtest takes the suite name from the class, so each
// section's tests can be run by themselves.
class LetterHalls : public LetterSectionsTest {};
class LetterRooms : public LetterSectionsTest {};
class LetterArrangements : public LetterSectionsTest {};

TEST_F(LetterHalls, EachLineGivesItsRowsAndALineWithoutTypeOrProductItsOwn)
{
    // Must be set before the hall data is filled. With 2 decimals the rent stays 1234.56, while
    // the next test sets 0 and gets 1234.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNumberOfDecimalsInPrices, 2, 10));
    auto letter = Letter(false);
    auto reservation = ReservationRow();
    TLetterSections sections(*letter, *reservation);
    sections.InitHallData();
    // By day and time: 8001 (09:00 North, meeting product), 8002 (13:00, 3 x GR,
    // fixed-price rent), 8000 (11 Jan, nothing booked), 8003 (12 Jan table).
    const double meetingTotal = kMeetingPrice * kMeetingPersons;
    EXPECT_EQ(
        Table(*letter->DataSet(QStringLiteral("Hall")),
              {"Hall", "Type", "ResourceText", "ProductName", "Pax", "Price", "TotalPrice", "PersonPrice",
               "TableBooking", "ShowTime", "ArrivalDate", "ArrivalTime"}),
        Rows(
            {QStringLiteral("North|PL|Hall|Day meeting|12||||false|true|2024-01-10|09:00"),
             QStringLiteral("3 GR South|GR|Table|Hall rent|0|%1|%1||false|true|2024-01-10|13:00").arg(Money(kHallRent)),
             QStringLiteral("||Not defined||0||%1||false|false|2024-01-11|10:00").arg(Money(kLooseLine)),
             QStringLiteral("South|GR|Table||4||||true|true|2024-01-12|19:00")}))
        << "a hall with a meeting product is priced in Meeting; the loose line keeps its own row";
    // The figures are 95.50 per person, 1146.00 in total, 1146.00 / 12 = 95.50 as the person's
    // price, and 1031.40 after the discount of 10 %.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("Meeting")),
                    {"Hall", "ProductName", "Pax", "Price", "TotalPrice", "PersonPrice", "TotalPriceWithDiscount"}),
              Rows({QStringLiteral("North|Day meeting|12|%1|%2|%3|%4")
                        .arg(Money(kMeetingPrice), Money(meetingTotal), Money(meetingTotal / kMeetingPersons),
                             Money(meetingTotal * 0.9))}));
    // At this point the row has its percentage but no amount. The amount needs the finished sum
    // and is written by PutTotals.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("MeetingDiscount")), {"Percent", "Discount"}),
              Rows({QStringLiteral("10.00|")}));
    EXPECT_TRUE(letter->DataSet(QStringLiteral("HallDiscount"))->IsEmpty());
    // 1234.56 + 80 = 1314.56. The meeting is not part of it; its 1146.00 is kept in
    // MeetingsResultPrice, before discount.
    EXPECT_EQ(sections.HallsResultPrice, TCurrency::FromDouble(kHallRent + kLooseLine));
    EXPECT_EQ(sections.MeetingsResultPrice, TCurrency::FromDouble(meetingTotal));
    EXPECT_EQ(
        Table(*letter->DataSet(QStringLiteral("NLHalls")), {"CustNumber", "FirstName", "LastName", "ProductName"}),
        Rows({QStringLiteral("4001|Ada|Berg|Day meeting"), QStringLiteral("4002|Bo|Dahl|Day meeting")}))
        << "the cancelled participant is not listed";
    // The totals: the meeting discount's amount and sub-total, the halls' plain sub-total.
    sections.PutTotals();
    // The discount is written as a negative amount, -114.60, next to its percentage.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("MeetingDiscount")), {"Percent", "Discount"}),
              Rows({QStringLiteral("10.00|%1").arg(Money(-meetingTotal * 0.1))}));
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("MeetingSubtotal")), {"SubTotal"}),
              Rows({Money(meetingTotal * 0.9)}));
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("HallSubtotal")), {"SubTotal"}),
              Rows({Money(kHallRent + kLooseLine)}));
    // Master receives the sums before discount, 1314.56 and 1146.00. The discounted 1031.40 is
    // found in MeetingSubtotal instead.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("Master")), {"HallsResultPrice", "MeetingsResultPrice"}),
              Rows({Money(kHallRent + kLooseLine) + QLatin1Char('|') + Money(meetingTotal)}))
        << "the letter's totals take the discounts off the plain sums";
}

TEST_F(LetterHalls, TheVatFieldsComeWithVatSpecifiedAndTheDecimalsSetting)
{
    // No decimals: totals lose their cents by cutting, not by rounding, which is why the expected
    // values use floor.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNumberOfDecimalsInPrices, 0, 10));
    auto letter = Letter(true);
    auto reservation = ReservationRow();
    TLetterSections sections(*letter, *reservation);
    sections.InitHallData();
    TRowSet& hall = *letter->DataSet(QStringLiteral("Hall"));
    // Stops the test if the field is missing, since the reads below depend on it.
    ASSERT_TRUE(hall.FieldExists(QStringLiteral("VatTotal")));
    // From the first row, the meeting in North, to the second, the hall rent.
    hall.Next();
    // The rent's total cut to whole money, its VAT that of the gross line.
    EXPECT_EQ(hall.FieldByName(QStringLiteral("TotalPrice")).toDouble(), std::floor(kHallRent));
    // The VAT comes from the uncut 1234.56 and is 246.91; a fifth of the cut 1234 would be 246.80.
    // The net price then mixes the two: 1234 - 246.91 = 987.09.
    EXPECT_DOUBLE_EQ(hall.FieldByName(QStringLiteral("VatTotal")).toDouble(), Cents(VatInside(kHallRent)));
    EXPECT_DOUBLE_EQ(hall.FieldByName(QStringLiteral("PriceTotalNoVat")).toDouble(),
                     std::floor(kHallRent) - Cents(VatInside(kHallRent)));
    TRowSet& meeting = *letter->DataSet(QStringLiteral("Meeting"));
    const double meetingTotal = kMeetingPrice * kMeetingPersons;
    // The meeting's VAT after its 10 % discount.
    EXPECT_NEAR(meeting.FieldByName(QStringLiteral("VatTotal")).toDouble(), Cents(VatInside(meetingTotal)) * 0.9,
                0.00005);
    // VAT is rounded first, then the discount is taken and the result divided: (1146.00 - 229.20)
    // x 0.9 / 12 = 68.76. The tolerance is half a unit of the fourth decimal.
    EXPECT_NEAR(meeting.FieldByName(QStringLiteral("PersonPriceNoVat")).toDouble(),
                (meetingTotal - Cents(VatInside(meetingTotal))) * 0.9 / kMeetingPersons, 0.00005);
    // The no-product line has no rate: its VAT is 0, never a guessed share.
    hall.Next();
    EXPECT_EQ(hall.FieldByName(QStringLiteral("VatTotal")).toDouble(), 0.0);
    // The rent enters the sum after cutting, so the halls make 1234 + 80 = 1314 and not 1314.56.
    EXPECT_EQ(sections.HallsResultPrice, TCurrency::FromDouble(std::floor(kHallRent) + kLooseLine));
    // 246.91 for the rent plus 229.20 x 0.9 = 206.28 for the meeting gives 453.19. Master's VAT
    // thus follows the discounted meeting, and the line without a product adds nothing.
    const double masterVat = Cents(VatInside(kHallRent)) + Cents(VatInside(meetingTotal)) * 0.9;
    EXPECT_NEAR(letter->DataSet(QStringLiteral("Master"))->FieldByName(QStringLiteral("Vat")).toDouble(), masterVat,
                0.0001);
}

TEST_F(LetterRooms, EqualRoomLinesMakeOneRowWithTheirRoomsAndProducts)
{
    auto letter = Letter(false);
    auto reservation = ReservationRow();
    TLetterSections sections(*letter, *reservation);
    // One call fills Room, Product and RoomSubtotal; no PutTotals is needed for the subtotal. Room
    // has a row per group of equal lines, while Product has one per room line and price period,
    // tied to its group by RoomLineId. The doubles therefore appear twice under 1, and the single
    // gives two rows under 2 that meet on 12 January.
    sections.InitRoomData();
    const double doubles = 2 * kDoublePrice * kNights;
    const double single = kSinglePrice * kNights;
    // The doubles make 2 x 1000 x 3 = 6000: 3000 for a room and 1500 for each of the four persons.
    // Pax is 2, the persons in one room, and Price is one night. RoomLineId counts the rows and is
    // not the database's line number. The single's two products are joined by a slash in PrName.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("Room")),
                    {"RoomLineId", "RoomType", "TypeName", "Pcs", "Pax", "Price", "TotalPrice", "RoomPrice",
                     "PersonPrice", "NumberOfDays", "PrName", "ArrivalTime"}),
              Rows({QStringLiteral("1|DBL|Double|2|2|%1|%2|%3|%4|3|Bed and breakfast|15:00")
                        .arg(Money(kDoublePrice), Money(doubles), Money(doubles / 2), Money(doubles / 4)),
                    QStringLiteral("2|SGL|Single|1|1|%1|%2|%2|%2|3|Half board / Bed and breakfast|15:00")
                        .arg(Money(kSinglePrice), Money(single))}));
    // One product per room line and price period; the single's second period
    // starts on the third day.
    EXPECT_EQ(
        Table(*letter->DataSet(QStringLiteral("Product")),
              {"RoomLineId", "ID", "Name", "ProductLineNumber", "ArrivalDate", "DepartureDate", "Price", "TotalPrice"}),
        Rows({QStringLiteral("1|1|Bed and breakfast|1|2024-01-10|2024-01-13|%1|%2")
                  .arg(Money(kDoublePrice), Money(kDoublePrice * kNights)),
              QStringLiteral("1|1|Bed and breakfast|1|2024-01-10|2024-01-13|%1|%2")
                  .arg(Money(kDoublePrice), Money(kDoublePrice * kNights)),
              QStringLiteral("2|1|Half board|1|2024-01-10|2024-01-12|%1|%2")
                  .arg(Money(kSinglePrice), Money(kSinglePrice * 2)),
              QStringLiteral("2|2|Bed and breakfast|2|2024-01-12|2024-01-13|%1|%1").arg(Money(kSinglePrice))}));
    // 6000 for the doubles and 2100 for the single give 8100.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("RoomSubtotal")), {"SubTotal"}), Rows({Money(doubles + single)}));
    EXPECT_EQ(sections.RoomsResultPrice, TCurrency::FromDouble(doubles + single));
}

TEST_F(LetterRooms, WithVatSpecifiedTheRowsCarryTheVatOfTheirLines)
{
    auto letter = Letter(true);
    auto reservation = ReservationRow();
    TLetterSections sections(*letter, *reservation);
    sections.InitRoomData();
    const double doubles = 2 * kDoublePrice * kNights;
    const double single = kSinglePrice * kNights;
    // Each line's VAT is cut to cents by itself; the group's is their sum.
    const double doublesVat = 2 * Cents(VatInside(kDoublePrice * kNights));
    // A fifth of 2100 is 420. The doubles have 600 on each line, together 1200.
    const double singleVat = Cents(VatInside(single));
    // The arrival fields concern one night of one room: 200 of VAT and 800 net for a double, 140
    // and 560 for the single. The total fields cover the whole group: 6000 - 1200 = 4800, and 2100
    // - 420 = 1680.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("Room")),
                    {"VatArrival", "VatTotal", "PriceArrivalNoVat", "PriceTotalNoVat", "PersonPriceNoVat"}),
              Rows({QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(Money(VatInside(kDoublePrice)), Money(doublesVat),
                             Money(kDoublePrice - Cents(VatInside(kDoublePrice))), Money(doubles - doublesVat),
                             Money((doubles - doublesVat) / 2)),
                    QStringLiteral("%1|%2|%3|%4|%4")
                        .arg(Money(VatInside(kSinglePrice)), Money(singleVat),
                             Money(kSinglePrice - Cents(VatInside(kSinglePrice))), Money(single - singleVat))}));
    // The net subtotal takes off the VAT of both groups: 8100 - 1200 - 420 = 6480.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("RoomSubtotal")), {"SubTotal", "SubTotalNoVat"}),
              Rows({Money(doubles + single) + QLatin1Char('|') + Money(doubles + single - doublesVat - singleVat)}));
    // Master's VAT is the sum over both groups, 1620.
    EXPECT_NEAR(letter->DataSet(QStringLiteral("Master"))->FieldByName(QStringLiteral("Vat")).toDouble(),
                doublesVat + singleVat, 0.0001);
}

TEST_F(LetterArrangements, TheLinesAreSpreadOverTheViewsAndTheExtrasSummed)
{
    auto letter = Letter(true);
    auto reservation = ReservationRow();
    TLetterSections sections(*letter, *reservation);
    // Fills the different views from one set of lines, so a line can turn up in several of them;
    // the expectations below reuse the same three row texts.
    sections.InitArrangementData();
    const QStringList fields{"Date", "Time", "Pcs", "Price", "TotalPrice", "VatTotal", "ExDepartment"};
    const QString packet = QStringLiteral("2024-01-10|07:30|2||||");
    // Packet and dinner leave price and VAT empty in this view, since they are no extras. The
    // wellness view below does price them, at 20 and 50, which gives 4.00 and 10.00 of VAT and
    // leaves 16.00 and 40.00.
    const QString dinner = QStringLiteral("2024-01-11|19:00|2||||");
    // The wine is an extra and keeps its price of 8.00 with 1.60 of VAT. Its last cell is the
    // outside department set in SetUp.
    const QString wine = QStringLiteral("2024-01-11|23:00|1|8.00|8.00|%1|1").arg(Money(VatInside(8)));
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("Arrangement")), fields), Rows({packet, dinner, wine}))
        << "the wine the persons share is theirs, not the reservation's";
    // Arrangement holds the three lines together; this view and Extras divide them between
    // themselves.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("ArrangementNoExtras")), fields), Rows({packet, dinner}));
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("Extras")), fields), Rows({wine}));
    // No line counts as technic, so leaving technic out removes nothing and the Technic view is
    // empty.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("ExtrasNoTechnic")), fields), Rows({wine}));
    EXPECT_TRUE(letter->DataSet(QStringLiteral("Technic"))->IsEmpty());
    // The wellness view always carries the VAT of the (not extra) lines.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("ArrangementWellness")), {"VatTotal", "PriceTotalNoVat"}),
              Rows({QStringLiteral("%1|%2").arg(Money(VatInside(20)), Money(20 - Cents(VatInside(20)))),
                    QStringLiteral("%1|%2").arg(Money(VatInside(50)), Money(50 - Cents(VatInside(50))))}));
    // Three lines but two dates, as dinner and wine fall on the same day. The letter in the next
    // test scans these dates around its Arrangement lines.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("ArrangementDate")), {"Date"}),
              Rows({QStringLiteral("2024-01-10"), QStringLiteral("2024-01-11")}));
    // Id is the number of the arrangement line the note belongs to, which lets a note be matched
    // to its line.
    EXPECT_EQ(Table(*letter->DataSet(QStringLiteral("Notes")), {"Id", "Contents"}),
              Rows({QStringLiteral("%1|Chilled, please").arg(RoomExtra)}));
    // The sum includes VAT even though the letter has VatSpecified: 8.00 and not 6.40. The same
    // figure goes to Master.
    EXPECT_EQ(sections.ExtrasResultPrice, TCurrency::FromDouble(8));
    EXPECT_EQ(letter->DataSet(QStringLiteral("Master"))->FieldByName(QStringLiteral("ExtrasResultPrice")).toDouble(),
              8.0);
}

TEST_F(LetterArrangements, AMergedLetterWithEverySectionGivesTheGoldenText)
{
    // A missing unrtf fails the test at once instead of skipping it, so the comparison cannot drop
    // out of a run unnoticed.
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        GTEST_FAIL() << "unrtf is missing (scripts/setup.sh installs it)";
    auto letter = Letter(false);
    auto reservation = ReservationRow();
    TLetterSections sections(*letter, *reservation);
    // This single call stands in for the separate ones of the other tests; the template below
    // draws on halls, rooms and arrangements alike.
    sections.Fill();
    // Scans are nested in two places: Product inside Room, and Notes inside Arrangement inside
    // ArrangementDate. Each inner endscan has to come before the outer one. In the formats after
    // the colon mm is the month and nn the minutes, so a time needs "hh:nn". Changing text or
    // field order here changes the merged letter and calls for a matching conference.txt.
    const QByteArray document = QByteArrayLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0\\fs20\r\n"
        "Halls\\par\r\n"
        "<<scan Hall>>\\par\r\n"
        "<<Hall.ArrivalDate:\"dd.mm.yyyy\">> <<Hall.ArrivalTime:\"hh:nn\">> <<Hall.Hall>> <<Hall.TypeName>> "
        "<<Hall.ProductName>> <<Hall.TotalPrice>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "Meetings\\par\r\n"
        "<<scan Meeting>>\\par\r\n"
        "<<Meeting.ProductName>> <<Meeting.Pax>> x <<Meeting.Price>> = <<Meeting.TotalPrice>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "<<scan MeetingDiscount>>\\par\r\n"
        "Discount <<MeetingDiscount.Percent>> %\\par\r\n"
        "<<endscan>>\\par\r\n"
        "Participants\\par\r\n"
        "<<scan NLHalls>>\\par\r\n"
        "<<NLHalls.FirstName>> <<NLHalls.LastName>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "Rooms\\par\r\n"
        "<<scan Room>>\\par\r\n"
        "<<Room.Pcs>> x <<Room.TypeName>> <<Room.RoomPrice>> (<<Room.TotalPrice>>)\\par\r\n"
        "<<scan Product>>\\par\r\n"
        "  <<Product.Name>> <<Product.ArrivalDate:\"dd.mm\">>-<<Product.DepartureDate:\"dd.mm\">> "
        "<<Product.TotalPrice>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "<<scan RoomSubtotal>>\\par\r\n"
        "Rooms in all <<RoomSubtotal.SubTotal>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "Programme\\par\r\n"
        "<<scan ArrangementDate>>\\par\r\n"
        "<<ArrangementDate.Date:\"dd.mm.yyyy\">>\\par\r\n"
        "<<scan Arrangement>>\\par\r\n"
        "  <<Arrangement.Time:\"hh:nn\">> <<Arrangement.Pcs>> <<Arrangement.Contents>>\\par\r\n"
        "<<scan Notes>>\\par\r\n"
        "    Note: <<Notes.Contents>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "Extras\\par\r\n"
        "<<scan Extras>>\\par\r\n"
        "<<Extras.Contents>> <<Extras.TotalPrice>>\\par\r\n"
        "<<endscan>>\\par\r\n"
        "}");
    const QByteArray merged = letter->Engine().Merge(document, letter->DataSetList());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("conference.rtf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(merged);
    // Closed before unrtf starts, so the whole letter is on disk when it is read by name.
    out.close();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), file});
    // Waits without a time limit; the output is read after the process has ended and is then
    // complete.
    ASSERT_TRUE(unrtf.waitForFinished(-1));
    QStringList lines;
    // Lines starting with ### are unrtf's own remarks and the dashes its dividing line. They are
    // no part of the letter and would tie the golden text to the tool, so a line of the template
    // must not begin with either.
    for (const QByteArray& line : unrtf.readAllStandardOutput().split('\n'))
        if (!line.startsWith("###") && !line.startsWith("-----"))
            lines << QString::fromUtf8(line);
    // The remaining lines are compared as UTF-8 with conference.txt of the documents/letters case.
    const TGoldenCase golden(QStringLiteral("documents"), QStringLiteral("letters"));
    EXPECT_TRUE(golden.Matches(lines.join(QLatin1Char('\n')).toUtf8(), QStringLiteral("conference.txt")));
}

} // namespace

} // namespace vendrix
