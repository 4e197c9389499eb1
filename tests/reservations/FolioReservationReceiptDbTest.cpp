// A receipt of a reservation guest prints the guest's address as the
// reservations' own reader gives it (Select4Receipt): the attention line taken
// from the contact person when the address has none of its own.

#include "receipts/ReceiptFixture.h"
#include "receipts/ReceiptMX.h"
#include "schema/defs/AccountVatGroupDef.h"
#include "schema/defs/BestWesternDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/RegionsDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/ZipCodesDef.h"

namespace vendrix {

namespace {

// Sets up reservation 500 with its head guest 0, whose address 1 has an empty attention line and
// names customer 55 as contact person, plus a one-row deposit set to bill. The numbers in the
// inserts have to agree with each other and with the arguments of InitDeposit.
class FolioReservationReceipt : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // The catalogue's tables are all there on PostgreSQL; SQLite gets the
        // reservation's and the bill's own.
        const TOrvantaDef& c = OrvantaDef();
        // Customer and ReservationAddress are not listed although rows are written to both below,
        // so on SQLite they have to come from the base SetUp.
        const TTableDef* tables[] = {&c.AccountVatGroup(),
                                     &c.BestWestern(),
                                     &c.Countries(),
                                     &c.Regions(),
                                     &c.ReservationMain(),
                                     &c.ReservationAddressXTab(),
                                     &c.Reservations(),
                                     &c.ReservationRoomline(),
                                     &c.ReservationRoomLineXTab(),
                                     &c.RoomTypes(),
                                     &c.Rooms(),
                                     &c.ZipCodes()};
        for (const TTableDef* def : tables)
            if (!TTestDatabase::UsePostgres())
                db.CreateTable(*def);
        // Customer 1000 carries hotel number 5 and is the hotel's customer of the reservation
        // below; customer 55 is the contact person.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, ADDRESS1,"
                " HotelNumber) VALUES (1000, 7, 0, 'Hotel Nord', 'Harbour 1', 5),"
                " (55, 1, 0, 'Contact', 'Lane 3', 0)");
        // Together with the last name from the insert this gives "Cora Contact", the text the test
        // expects as attention name.
        db.Exec("UPDATE Customer SET FIRSTNAME = 'Cora' WHERE CustomerNumber = 55");
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, FkCustomerHotel, ReservationType)"
                " VALUES (500, 5, 1000, 0)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, VOUCHER, AltResNo, ArrivalDate, DepartureDate)"
                " VALUES (500, 0, 'V-77', 'ALT9', '20260520', '20260522')");
        // Ties address 1 to guest 0 of reservation 500; the names below reach the bill through
        // this row.
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER, AddressTypeNumber)"
                " VALUES (500, 0, 1, 1)");
        // An update and not an insert, so it relies on address 1 being there already; without that
        // row the statement would change nothing and raise no error, and only the test's
        // expectations would fail.
        db.Exec("UPDATE ReservationAddress SET FIRSTNAME = 'Ada', LASTNAME = 'Guest', ADDRESSTYPE = 1,"
                " ADDRESS1 = 'Street 1', ATTENTIONNAME = '', ContactpersonCustomerNumber = 55"
                " WHERE AddressNumber = 1");
        // One deposit of 1000 asked on 10 May.
        Deposit.SetFields({TFieldDef{QStringLiteral("Date"), ftDate}, TFieldDef{QStringLiteral("Text"), ftString, 50},
                           TFieldDef{QStringLiteral("Amount"), ftBCD},
                           TFieldDef{QStringLiteral("WareNumber"), ftInteger}});
        // The values are set between Append and Post: the first opens the new row, the second
        // stores it.
        Deposit.Append();
        const std::pair<const char*, QVariant> values[] = {{"Date", QDate(2026, 5, 10)},
                                                           {"Text", QStringLiteral("Deposit")},
                                                           {"Amount", QVariant::fromValue(TCurrency::FromInt(1000))},
                                                           {"WareNumber", 1}};
        for (const auto& [field, value] : values)
            Deposit.SetFieldByName(QLatin1String(field), value);
        Deposit.Post();
    }

    // Declared before Manager and therefore destroyed after it, so the address handed to
    // InitDeposit stays valid for as long as Manager lives.
    TRowSet Deposit;
    TReceiptMX Manager;
};

} // namespace

TEST_F(FolioReservationReceipt, TheBillPrintsTheGuestAddressOfSelect4Receipt)
{
    // Starts as an error code, so that rcfNone afterwards shows that InitDeposit has set it and
    // not left it alone.
    TResultCodeFolio code = rcfAccess;
    // An assert, because the bill read below is of no use when the call fails.
    ASSERT_TRUE(Manager.InitDeposit(code, &Deposit, 500, 0, 1));
    EXPECT_EQ(code, rcfNone);
    const TDataSet& bill = Manager.BillCD();
    EXPECT_EQ(bill.FieldByName(QStringLiteral("GuestFirstName")).toString(), QStringLiteral("Ada"));
    EXPECT_EQ(bill.FieldByName(QStringLiteral("GuestLastName")).toString(), QStringLiteral("Guest"));
    EXPECT_EQ(bill.FieldByName(QStringLiteral("GuestAddress1")).toString(), QStringLiteral("Street 1"));
    // The address holds '' here, so this text can only come from customer 55, first name and last
    // name joined by a space.
    EXPECT_EQ(bill.FieldByName(QStringLiteral("GuestAttentionName")).toString(), QStringLiteral("Cora Contact"))
        << "the contact person stands in for an empty attention line";
    // The voucher is stored with the guest's row in Reservations, not with the address, so this
    // checks that the bill reads that row too.
    EXPECT_EQ(bill.FieldByName(QStringLiteral("ResVoucher")).toString(), QStringLiteral("V-77"));
}

} // namespace vendrix
