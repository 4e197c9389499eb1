// The universal resolver of text-message templates on both engines: every one of
// the 44 tags for one stored reservation guest (its stay, addresses, room, hall and
// table lines, invoice, links), each value written here from the fixture's rows;
// the receiver's number split from the kind of address asked for; a receiver that
// cannot be read left out; the check-out and registration-card links of a stored
// guest.

#include "customers/addresses/ContactCollectors.h"
#include "customers/CustomerFX.h"
#include "messaging/SMSCL.h"
#include "messaging/SMSTagResolver.h"
#include "reservations/LockedReservationFX.h"
#include "rooms/RoomFX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "core/Passwords.h"
#include "data/PoolFixture.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Runs message templates through the universal resolver against one hand-inserted reservation and
// compares each text with a literal worked out from those rows. SetUp writes the hotel, rooms,
// reservation and invoice, then refreshes the shared hotels and rooms and signs a user in. The
// tests build receivers with Guest, pass them through Generate and cut the token off links with
// Untokened before comparing. Settings, shared hotels and the login outlive a single test, so
// TearDown logs out and clears them while the database pool still stands.
constexpr int kHotelCustomer = 900;

class SmsTagsDb : public TPoolTest {
protected:
    void SetUp() override
    {
        // The base gives the db that the statements below run on, and the schema has to be in
        // place before the first insert.
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Settings kept from an earlier test would otherwise answer in place of the ones written
        // below.
        THotelSetupTX::CacheClear(true);
        // Hotel 3 (customer 900), with its guest pages.
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
                " VALUES (900, 3, 'Hotel Nord', 7)");
        // Each stored address already holds a query, so the expected links go on with "&lang=da"
        // and not with "?". The 7 in it is fixed text of the address; the hotel's own numbers here
        // are 3 and 900.
        for (const auto& [setting, page] :
             {std::pair{hsOnlineURL_Checkout, "checkout"}, std::pair{hsOnlineURL_CheckinNotPaid, "checkin-pay"},
              std::pair{hsOnlineURL_CheckoutNotPaid, "checkout-pay"}, std::pair{hsOnlineURL_RegCard, "regcard"},
              std::pair{hsOnlineURL_LedgerNotPaid, "ledger"}})
            THotelSetupTX::SetSetting(setting, QStringLiteral("https://guest.example/%1?hotel=7").arg(page),
                                      kHotelCustomer);
        // Stored for customer 0, not for the hotel's 900. With it the price tag is expected with
        // two decimals, as 1,111.05.
        THotelSetupTX::SetSetting(hsNumberOfDecimalsInPrices, QStringLiteral("2"), 0);
        // The language code of country 7 is where the "lang=da" of the expected links comes from.
        // No dialling code is given in these rows.
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, ISO_3166_A2,"
                " LanguageCode) VALUES (7, 'DAN', 'Danmark', 1, 'DK', 'da'), (9, 'SVE', 'Sverige', 1, 'SE', 'sv')");
        // Room 101 of hotel 3, made of the rooms 102 and 103.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, Name, Description, HotelNumber, RoomTypeNumber) VALUES"
                " (11, 101, 'Fjordview', 'Double room facing the fjord', 3, 1)");
        // The sub-rooms name their parent by its key 11, not by the 101 that a guest sees. The
        // test of the key system's setting expects them as "102+103".
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, Name, HotelNumber, RoomTypeNumber, ParentRoomNumber) VALUES"
                " (12, 102, 'Fjordview A', 3, 1, 11), (13, 103, 'Fjordview B', 3, 1, 11)");
        // The room line points at this product, and [PRD] is expected to give its description, not
        // the short name BB.
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, DayProduct, FixedPrice, MarkAsDeleted,"
                " PriceOverWrite) VALUES (5, 'BB', 'Bed and breakfast', 0, 0, 0, 0)");
        // Reservation 1234: guest 2 on room line 40 (room 101), a hall line and a table.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
                " VALUES (1234, 900, 3, 0)");
        // Guest 0 is the head of the reservation and guest 2 the one asked for. Their departure
        // times differ, 11:00 and 10:30, and the price stands on guest 2 alone, so a value read
        // from the wrong row shows.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, AltResNo, GuestIsSmoker, ArrivalDate,"
                " ArrivalTime, DepartureDate, DepartureTime, TotalPrice, Adults) VALUES"
                " (1234, 0, 1, '', 0, '20270105', '14:00', '20270108', '11:00', 0, 2),"
                " (1234, 2, 1, 'ALT-77', 1, '20270105', '14:00', '20270108', '10:30', 1234.5, 2)");
        // The line has no arrival time: the guest's stands in.
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, DepartureTime, NumberOfRooms,"
                " RoomNumber, Adults, Children1, Children2, KeyPinCode, ProductNumber) VALUES"
                " (40, '20270105', '20270108', '11:00', 1, 11, 2, 1, 0, '4711', 5)");
        // The line is tied to guest 2 only. The head therefore has no room, which the test of the
        // receivers uses for its blank tag.
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (40, 1234, 2)");
        // Anna's number stands in Cell with PHONE empty, the company's in PHONE with Cell empty,
        // so the two receivers cover both columns. Anna's 10 % room discount is the one that
        // lowers the price tag, and Eva Dahl is the company's contact.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, EMAIL, Cell, PHONE,"
                " COUNTRYCODE, CountryNumber, ATTENTIONNAME, RoomDiscountRate) VALUES"
                " (71, 1, 'Anna', 'Berg', 'anna@berg.dk', '+45 20 30 56 78', '', 'DK', 7, '', 10),"
                " (72, 2, '', 'Fjord Trading', '', '', '70 10 20 30', 'SE', 9, 'Eva Dahl', 0),"
                " (73, 3, '', 'Travel Co', '', '', '', '', 0, '', 0),"
                " (74, 4, 'Per', 'Agent', '', '', '', '', 0, '', 0)");
        // The guest and company addresses hang on guest 2, the other two on guest 0. [AYN] and
        // [ATN] are still expected for guest 2, so they have to be found on the head.
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (71, 1, 2, 1234), (72, 2, 2, 1234), (73, 3, 0, 1234), (74, 4, 0, 1234)");
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo, Plenum,"
                " TableBooking, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, Adults) VALUES"
                " (81, 1234, 0, 1, 0, '20270106', '09:00', '20270106', '16:00', 12),"
                " (82, 1234, 0, 0, 1, '20270107', '19:00', '20270107', '22:00', 4)");
        // The guest's pin code.
        db.Exec("INSERT INTO ExternalReference (ID, ParentID, Qualifier, Value) VALUES (300, 0, 'ROOT', ''),"
                " (301, 300, 'HOTELRESID', ''), (302, 301, 'ReservationCode', 'RC-9')");
        // The guest is tied to the root 300 alone. The code RC-9 lies two steps below it, 300 to
        // 301 to 302 by ParentID.
        db.Exec("INSERT INTO ReservationExternalRefXtab (FK_ExternalRefID, FK_ReferenceNumber, FK_GuestNumber)"
                " VALUES (300, 1234, 2)");
        // Invoice 98 of folio 5501, hotel customer 900, the language of its address's country.
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                " ReservationAddressNumber) VALUES (5501, 900, 1, 1234, 2, 71)");
        // This transaction joins the two halves: it carries folio 5501, and the cross table below
        // ties it to invoice 98.
        db.Exec("INSERT INTO Transactions (TransactionNumber, AccountNumber, CurrencyNumber, DateStamp, Debit,"
                " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite, RealDateTimeforTransaction,"
                " ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber, HotelCustomerNumber) VALUES (601, 1000, 1,"
                " '2027-01-08 10:00:00', 1, 21, 5501, 601, 0, 601, 3, 1, 100, '2027-01-08 10:00:00', 1, 'Room', 301,"
                " 2, 900)");
        // The invoice's own country is 0, so the language of the ledger link cannot come from this
        // row and has to come by way of the address.
        db.Exec(
            "INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
            " ReceiptNumber, ReceiptType, FkCountry) VALUES (98, 98, '2027-01-08 10:00:00', 900, 21, 301, 98, 1, 0)");
        db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (98, 601)");
        // The rows above went in by plain SQL, past the shared hotel and room lists, so both are
        // renewed once the last row is written.
        TCustomerFX::ResetSharedHotels();
        TRoomFX::ReloadShared();
        SignIn();
    }
    void TearDown() override
    {
        // Goes in the reverse order of SetUp: the login ends first and the pool last, since what
        // is kept in between was read from that pool.
        GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TCustomerFX::ResetSharedHotels();
        TPoolTest::TearDown();
    }

    // Stores user 301, Kari Aas, and logs in as her; her name is what [LFN] and [LLN] give back.
    // The hash is made from the same password that the login hands over.
    void SignIn()
    {
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, 'B', 'Bar', 1, 1, 0, 1)");
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'KAJ', 'Kari',"
                               " 'Aas', '%1', 2, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
        // Rights kept from an earlier test's user 301 have to go before the login asks for them.
        TPersonelAccessFX::Shared().Invalidate();
        // A failed ASSERT leaves only this helper, not SetUp. It is the last call there, and
        // googletest skips the test's body after a fatal failure in SetUp.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "KAJ", "Secret-1", 21, 1), erNone);
    }

    // The messages of the template for the receivers.
    static TCustomSMSTagResolverResults Generate(const QString& ATemplate, const QList<TSMSResolverData>& AReceivers)
    {
        // Declared before the resolver that is built on it, so it is destroyed after it.
        const TMultiPurposeSMSTags tags;
        TUniversalSMSTagResolver resolver(tags);
        // A broken tag is then marked on the result's item instead of ending the run with an
        // exception.
        resolver.RaiseError = false;
        TSMSResolverDataList list;
        list.Items = AReceivers;
        // The resolver is given a pointer, so the list has to live until GenerateSMS is done.
        resolver.DataList = &list;
        TCustomSMSTagResolverResults results;
        resolver.GenerateSMS(ATemplate, results);
        return results;
    }
    // The receiver that the fixture's rows fit: guest 2 with folio 5501 and invoice 98. Address
    // type 1 asks for the guest's own address and 2 for the company's; tests change the returned
    // copy to get other receivers.
    static TSMSResolverData Guest(int AAddressType = 1)
    {
        TSMSResolverData data;
        data.ReferenceNumber = 1234;
        data.GuestNumber = 2;
        data.AddressType = AAddressType;
        data.FolioNumber = 5501;
        data.PkInvoice = 98;
        return data;
    }
    // A link's address without its token; the token must be the link's own.
    static std::string Untokened(const QString& ALink)
    {
        // The token is checked on the whole link, before it is cut away below. EXPECT is used
        // because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(TSMSCL::LinkTokenValid(ALink)) << ALink.toStdString();
        // The token comes last, so everything from "&token=" on is dropped. A link without one
        // comes back whole.
        const qsizetype at = ALink.indexOf(QStringLiteral("&token="));
        return at < 0 ? ALink.toStdString() : ALink.left(at).toStdString();
    }
};

} // namespace

// The table is compared by position: row i must hold the code of the catalogue's tag i, so a new
// tag has to be put in at its own place. Each tag is resolved in a template of its own, which
// keeps a failure to that one tag.
TEST_F(SmsTagsDb, EveryTagIsAnsweredFromTheStoredReservationGuest)
{
    const std::pair<const char*, const char*> wanted[] = {
        {"REF", "001234/2"},
        {"ARN", "ALT-77"},
        {"GFN", "Anna"},
        {"GLN", "Berg"},
        {"GE", "anna@berg.dk"},
        {"IS", "Yes"},
        {"HN", "Hotel Nord"},
        {"RN", "101"},
        {"AD", "20270105"},
        {"AT", "14:00"}, // the line has none: the guest's
        {"DD", "20270108"},
        {"DT", "11:00"}, // the line's, not the guest's 10:30
        {"CN", "Fjord Trading"},
        {"AYN", "Travel Co"},
        {"ATN", "Agent"},
        {"LFN", "Kari"},
        {"LLN", "Aas"},
        {"CC", ""}, // no key-card area: blank
        {"ADU", "2"},
        {"CH1", "1"},
        {"CH2", "0"},
        {"TP", "1,111.05"}, // 1234.50 less the guest address's 10 % room discount
        {"COL", "https://guest.example/checkout?hotel=7&lang=da&ref=1234&gnum=2"},
        {"L4PD", "5678"},
        {"KPC", "4711"},
        {"CIL", "https://guest.example/checkin-pay?hotel=7&lang=da&ref=1234&gnum=2"},
        {"CPL", "https://guest.example/checkout-pay?hotel=7&lang=da&ref=1234&gnum=2"},
        {"RNA", "Fjordview"},
        {"RDE", "Double room facing the fjord"},
        {"RCO", "RC-9"},
        {"BNO", "98"},
        {"LNP", "https://guest.example/ledger?hotel=7&lang=da&folio=5501&pkInv=98"},
        {"HAD", "2027-01-06"},
        {"HDD", "2027-01-06"},
        {"HAT", "09:00"},
        {"HDT", "16:00"},
        {"CCP", "Eva Dahl"},
        {"HTP", "12"},
        {"RCL", "https://guest.example/regcard?hotel=7&lang=da&referencenumber=1234&guestnumber=2&pincode=RC-9"},
        {"TAD", "2027-01-07"},
        {"TDD", "2027-01-07"},
        {"TAT", "19:00"},
        {"TDT", "22:00"},
        {"PRD", "Bed and breakfast"},
    };
    const TMultiPurposeSMSTags tags;
    // The loop below indexes the table by the catalogue's count, so unequal sizes must stop the
    // test before it reads past the end.
    ASSERT_EQ(std::size(wanted), size_t(tags.Count()));
    for (int i = 0; i < tags.Count(); ++i) {
        const auto& [tag, value] = wanted[i];
        SCOPED_TRACE(tag);
        ASSERT_EQ(tags.Items(i).Tag.toStdString(), tag);
        // The angle brackets frame the value, so that an empty value or a stray space at either
        // end can be seen: [CC] gives "<>".
        const TCustomSMSTagResolverResults results = Generate(QStringLiteral("<[%1]>").arg(QLatin1String(tag)),
                                                              {Guest()});
        ASSERT_EQ(results.Count(), 1);
        QString text = results.Items(0).Text;
        ASSERT_TRUE(text.startsWith(QLatin1Char('<')) && text.endsWith(QLatin1Char('>'))) << text.toStdString();
        // Takes the frame off: "<ALT-77>" becomes "ALT-77", and "<>" becomes the empty text.
        text = text.mid(1, text.size() - 2);
        // A wanted value holding "://" is a link. Its token is not written in the table, so the
        // link goes through Untokened first; other values are compared as they are.
        EXPECT_EQ(QString(value).contains(QStringLiteral("://")) ? Untokened(text) : text.toStdString(), value);
        // The expression is true for an empty wanted text only. [CC] must therefore carry the
        // blank mark, while the "0" of [CH2] counts as a value.
        EXPECT_EQ(results.Items(0).States.Contains(strisBlankTag), !*value);
    }
}

TEST_F(SmsTagsDb, TheRoomNumberIsItsSubRoomsWhenTheKeySystemTakesThem)
{
    // Set for customer 900, the hotel of the reservation, as the page addresses are.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSendSubRoomsToKeyInterface, true, kHotelCustomer));
    EXPECT_EQ(Generate(QStringLiteral("[RN]"), {Guest()}).Items(0).Text.toStdString(), "102+103");
    // A card code once the key-card area answers it.
    const auto previous = SMSCardCodePoint().Install(
        [](int AReference, int AGuest) { return QStringLiteral("C%1-%2").arg(AReference).arg(AGuest); });
    EXPECT_EQ(Generate(QStringLiteral("[CC]"), {Guest()}).Items(0).Text.toStdString(), "C1234-2");
    // The card code function is installed for the whole program. Left in place it would answer
    // [CC] in the test that expects it blank.
    SMSCardCodePoint().Install(previous);
}

// Four receivers go in and three messages come out, in the order given, with the one that cannot
// be read skipped rather than returned empty.
TEST_F(SmsTagsDb, EachReadableReceiverGetsItsMessageToTheAddressKindAsked)
{
    TSMSResolverData missing = Guest();
    missing.ReferenceNumber = 999;
    // The head of the same reservation, with no invoice. No address of type 1 is tied to guest 0,
    // yet Anna's name and phone are expected, so they are taken from the guest's address.
    TSMSResolverData head = Guest(1);
    head.GuestNumber = 0;
    head.PkInvoice = 0;
    const TCustomSMSTagResolverResults results = Generate(QStringLiteral("Dear [GFN] [GLN], room [RN] [BNO]"),
                                                          {Guest(), missing, Guest(2), head});
    struct TWanted {
        int Guest;
        const char* Country;
        const char* Phone;
        const char* Text;
        bool Blank;
    };
    // The stored "+45 20 30 56 78" splits into "+45" and "20305678". The company's "70 10 20 30"
    // has no prefix, so its "+46" follows from the address's country SE. In the head's text both
    // blank tags leave their surrounding spaces, hence the two at its end.
    const TWanted rows[] = {
        {2, "+45", "20305678", "Dear Anna Berg, room 101 98", false},
        {2, "+46", "70102030", "Dear Anna Berg, room 101 98", false}, // the company's phone, the guest's name
        {0, "+45", "20305678", "Dear Anna Berg, room  ", true},       // the head has no room line and no invoice
    };
    ASSERT_EQ(results.Count(), int(std::size(rows))) << "the reservation not stored is left out";
    for (int i = 0; i < results.Count(); ++i) {
        SCOPED_TRACE(i);
        const TCustomSMSTagResolverResultItem& item = results.Items(i);
        EXPECT_EQ(item.ReferenceNumber, 1234);
        EXPECT_EQ(item.GuestNumber, rows[i].Guest);
        EXPECT_EQ(item.CountryCode.toStdString(), rows[i].Country);
        EXPECT_EQ(item.PhoneNumber.toStdString(), rows[i].Phone);
        EXPECT_EQ(item.Text.toStdString(), rows[i].Text);
        EXPECT_EQ(item.States.Contains(strisBlankTag), rows[i].Blank);
    }
}

// The front desk may hold the guest while a message is made for it: the resolver
// reads without taking a lock of its own and leaves the holder's as it was.
TEST_F(SmsTagsDb, AGuestHeldByAnotherUserIsReadWithoutALock)
{
    // Writes the lock table as one text, a "reservation/guest:user" per row, so a single
    // comparison checks the number of locks, their keys and their holders.
    const auto lockRows = [&] {
        QSqlQuery q = db.Exec("SELECT ReferenceNumber, GuestNumber, UserIDNumber FROM LockedReservations"
                              " ORDER BY ReferenceNumber, GuestNumber");
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1/%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
        return rows.join(QLatin1Char(' ')).toStdString();
    };
    {
        // The holder's locks live in this inner block; after it the table is expected empty.
        TReservationLocks frontDesk;
        int holder = 0;
        TLockedByFunction function = lbfChangeRes;
        // User 999 is not the one signed in, so the guest is held by somebody else while the
        // message is made.
        ASSERT_EQ(
            TLockedReservationFX::ReservationInsert(1234, 2, lbfChangeRes, &frontDesk, holder, function, 999, true),
            ecUnlocked);
        const TCustomSMSTagResolverResults results = Generate(QStringLiteral("[GFN] [RN]"), {Guest()});
        ASSERT_EQ(results.Count(), 1);
        EXPECT_EQ(results.Items(0).Text.toStdString(), "Anna 101");
        // Still the one row with its holder: the resolver neither added a lock nor took this one
        // over.
        EXPECT_EQ(lockRows(), "1234/2:999");
    }
    // Now nobody holds the guest, so a lock taken by the resolver itself would be left to see
    // here.
    Generate(QStringLiteral("[GFN]"), {Guest()});
    EXPECT_EQ(lockRows(), "");
}

// Asks the link functions directly, without a template or resolver, and expects the same addresses
// as the tags [COL] and [RCL] give.
TEST_F(SmsTagsDb, TheLinksOfAStoredGuestCarryItsHotelLanguageAndPinCode)
{
    EXPECT_EQ(Untokened(TSMSCL::CreateCheckoutLink(1234, 2, stCheckout)),
              "https://guest.example/checkout?hotel=7&lang=da&ref=1234&gnum=2");
    EXPECT_EQ(Untokened(TSMSCL::RegCardLink(1234, 2)),
              "https://guest.example/regcard?hotel=7&lang=da&referencenumber=1234&guestnumber=2&pincode=RC-9");
    // A guest of no page's kind, and one not stored.
    EXPECT_TRUE(TSMSCL::CreateCheckoutLink(1234, 2, stArrival).isEmpty());
    // Guest 7 has no row in the reservation. The answer is an empty text, not a link with a
    // missing pin code.
    EXPECT_TRUE(TSMSCL::RegCardLink(1234, 7).isEmpty());
}

} // namespace vendrix
