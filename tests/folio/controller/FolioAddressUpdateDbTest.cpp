// The folios a folio window makes for addresses, and the customer of a folio
// replaced from the customer search or the customer card: an empty sales folio
// gets one folio, a reservation its missing folios in the order agent, agency,
// company, guest; another hotel's reservation is left alone; and an address is
// never left without the folio that was to bill to it.

#include "FolioManagerFixture.h"
#include "customers/addresses/AddressML.h"
#include "folio/controller/FolioXX.h"
#include "session/PersonelAccessFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlQuery>

namespace vendrix {

namespace {

// Opens folio controllers on sales, invoices and reservations and checks which folios and
// addresses they write. Most tests go through Controller, which loads the data and waits for the
// lock probes; the customer search and card are played by callbacks that put a customer number
// into PaymentDataFolio or count their calls. Results are read back with SQL, where a folio other
// than 901 to 903 counts as made by the test. Refusals are read as status codes through the
// handler's OnReport.
constexpr int kCustomer = 700; // a guest, Eva Holm
constexpr int kSale = 901;
constexpr int kBilledSale = 902;
constexpr int kInvoice = 903; // bills to address 40

// The fixture's folios give way to the test's own (901 and up), so that the
// numbers the server hands out for new folios are free on every engine.
class FolioAddressUpdate : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        db.Exec("DELETE FROM FolioRestResTableChairsXTab");
        db.Exec("DELETE FROM Folios");
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
                " VALUES (901, 1, 1, 0, 0), (902, 1, 1, 0, 0)");
        // Address 40 is not inserted here: it has to be in the base fixture's data already, with
        // the last name Acme that the later tests compare with.
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                " ReservationAddressNumber) VALUES (903, 1, 1, 0, 0, 40)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FIRSTNAME, LASTNAME)"
                " VALUES (700, 1, 'Eva', 'Holm')");
    }

    // Loading is what makes the missing folios, so a test that needs the state before them has to
    // read it before this call. A failed creation gives null, which the caller has to assert on,
    // because a function with a result cannot use ASSERT itself.
    std::unique_ptr<TFolioXX> Controller(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        AwaitProbes(controller->FolioMX());
        return controller;
    }

    // Runs the event loop until no lock probe is pending, for at most 15 seconds. Running out of
    // time is not reported here: the caller goes on, and its own expectations have to show the
    // difference.
    static void AwaitProbes(TFolioMX& AManager)
    {
        QDeadlineTimer deadline(15000);
        while (AManager.PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // The folios made by the test, oldest first: "address/guest".
    QStringList NewFolios()
    {
        QStringList rows;
        // COALESCE turns a missing address into 0, so a folio billed to nobody reads "0/0" and one
        // for address 502 and guest 1 reads "502/1". The order by number is the order of creation
        // only as long as new numbers rise.
        QSqlQuery q = db.Exec("SELECT COALESCE(ReservationAddressNumber, 0), GuestNumber FROM Folios"
                              " WHERE FolioNumber NOT IN (901, 902, 903) ORDER BY FolioNumber");
        while (q.next())
            rows << QStringLiteral("%1/%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        return rows;
    }

    int FolioOfAddress(int AAddress)
    {
        // MIN gives a single row even if several folios bill to the address; the lowest number
        // wins.
        return Scalar(
            QStringLiteral("SELECT MIN(FolioNumber) FROM Folios WHERE ReservationAddressNumber = %1").arg(AAddress));
    }

    // The 700 is kCustomer written out; both have to change together.
    int CustomerAddresses() { return Scalar("SELECT COUNT(*) FROM ReservationAddress WHERE LINK = 700"); }

    // Every code the controller reports, in order.
    static std::vector<TResultCodeFolio>& Codes(TFolioXX& AController)
    {
        // One vector for all calls: a new call empties it, and a reference from an earlier call
        // then shows the new controller's codes. Being static, it is still there if a handler
        // reports late. Only one controller should be observed at a time.
        static std::vector<TResultCodeFolio> codes;
        codes.clear();
        AController.StatusCodeHandler().OnReport = [&AController](TFolioStatusCodeHandler*) {
            codes.push_back(AController.FolioMX().StatusCode());
            return true;
        };
        return codes;
    }

    // The database refuses every insert (AUpdate: update) of a folio row.
    void RefuseFolioRows(bool AUpdate)
    {
        const QString event = AUpdate ? QStringLiteral("UPDATE") : QStringLiteral("INSERT");
        // PostgreSQL needs a function for the trigger to call, while SQLite takes the refusal
        // inside the trigger itself. Both events use the same trigger name, so an earlier trigger
        // has to be dropped before this is called again.
        if (TTestDatabase::UsePostgres()) {
            db.Exec("CREATE FUNCTION RefuseFolio() RETURNS trigger LANGUAGE plpgsql AS $b$ BEGIN"
                    " RAISE EXCEPTION 'refused'; END $b$");
            db.Exec(QStringLiteral("CREATE TRIGGER RefuseFolio BEFORE %1 ON Folios FOR EACH ROW"
                                   " EXECUTE FUNCTION RefuseFolio()")
                        .arg(event));
        } else {
            db.Exec(QStringLiteral("CREATE TRIGGER RefuseFolio BEFORE %1 ON Folios BEGIN"
                                   " SELECT RAISE(ABORT, 'refused'); END")
                        .arg(event));
        }
    }
};

TEST_F(FolioAddressUpdate, AnEmptySalesFolioGetsOneFolioThatThePaymentPointsAt)
{
    // Counted before the controller exists, because loading already makes the folio.
    const int addresses = Scalar("SELECT COUNT(*) FROM ReservationAddress");
    // The last number is the folio to open; 0 gives none, which makes the controller create one,
    // where other tests pass 901.
    auto controller = Controller(Item(ftSales, 0, -1, 0));
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    ASSERT_EQ(NewFolios(), QStringList{QStringLiteral("0/0")}) << "one folio, billed to nobody";
    const int made = Scalar("SELECT FolioNumber FROM Folios WHERE FolioNumber NOT IN (901, 902, 903)");
    // The new folio has to become both the payment's destination and the current folio; otherwise
    // a payment would be posted somewhere else than the sale.
    EXPECT_EQ(manager.PaymentDataFolio().FolioNumberDest, made);
    EXPECT_EQ(manager.FolioId(), made);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio = 1"
                                    " AND HotelCustomerNumber = 1")
                         .arg(made)),
              1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationAddress"), addresses) << "no address for a sale";

    // Loads again with the new folio in place; a second row would mean that each refresh adds a
    // folio.
    EXPECT_TRUE(controller->RefreshData());
    EXPECT_EQ(NewFolios().size(), 1) << "an open folio needs none";
}

TEST_F(FolioAddressUpdate, AReservationFolioGetsTheMissingFoliosOfItsHeadAndGuestInOrder)
{
    const struct {
        const char* Why;
        int Guest;
        const char* DefaultFolios;
        bool CompanyAndAgency;
        bool Group;
        QStringList Folios;
        int Destination; // the address whose folio the payment points at
    } cases[] = {
        {"a guest", 1, "1", false, false, {"501/0", "502/1"}, 502},
        {"a guest with company and agency", 1, "1,2,3", true, false, {"501/0", "504/1", "503/1", "502/1"}, 502},
        {"a group's main reservation", 0, "1", false, true, {"501/0"}, 501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // What an earlier case added would change which folios are missing, so each case removes
        // it first. The links in ReservationAddressXTab go before the addresses they name.
        db.Exec("DELETE FROM Folios WHERE FolioNumber NOT IN (901, 902, 903)");
        db.Exec("DELETE FROM ReservationAddressXTab WHERE ADDRESSNUMBER IN (503, 504)");
        db.Exec("DELETE FROM ReservationAddress WHERE AddressNumber IN (503, 504)");
        db.Exec("DELETE FROM Reservations WHERE ReferenceNumber = 5 AND GuestNumber = 2");
        // Which folios are made follows from this setting and the addresses present. With "1,2,3",
        // the company (503) and the agency (504), the result is 501, 504, 503, 502; with "1" only
        // 501 and the guest's 502 get one.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsDefaultReservationFolios, QLatin1String(c.DefaultFolios), 0));
        if (c.CompanyAndAgency) {
            db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES"
                    " (503, 2, '', 'Firm'), (504, 3, '', 'Travel')");
            db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                    " REFERENCENUMBER) VALUES (503, 2, 1, 5), (504, 3, 1, 5)");
        }
        // A second guest row under reference 5 makes the reservation a group. Opened with guest 0
        // it gets the head's folio alone, and the payment points there because there is no guest
        // folio.
        if (c.Group)
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, CREDITMAX) VALUES (5, 2, 5, 0)");
        auto controller = Controller(Item(ftRoom, 5, c.Guest, 0));
        ASSERT_TRUE(controller);
        EXPECT_EQ(NewFolios(), c.Folios);
        // Looked up by address, since the folio's number is handed out by the server and not known
        // beforehand.
        const int destination = FolioOfAddress(c.Destination);
        EXPECT_EQ(controller->FolioMX().PaymentDataFolio().FolioNumberDest, destination);
        EXPECT_EQ(controller->FolioMX().FolioId(), destination);
    }
}

TEST_F(FolioAddressUpdate, AnotherHotelsReservationGetsNoFolioWhenBookkeepingIsPerHotel)
{
    // The folios of this test class belong to hotel 1, so hotel 2 makes the reservation another
    // hotel's.
    db.Exec("UPDATE ReservationMain SET FkCustomerHotel = 2 WHERE REFERENCENUMBER = 5");
    for (bool perHotel : {true, false}) {
        SCOPED_TRACE(perHotel ? "bookkeeping per hotel" : "one set of books");
        db.Exec("DELETE FROM Folios WHERE FolioNumber NOT IN (901, 902, 903)");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, perHotel, 0));
        auto controller = TFolioXX::CreateNew(Item(ftRoom, 5, 1, 0));
        ASSERT_TRUE(controller);
        controller->LoadData();
        AwaitProbes(controller->FolioMX());
        // The lock entry is the reason the folios are not made: with bookkeeping per hotel leHotel
        // is set and no row appears; without it the same reservation gets its two, for the head
        // and the guest.
        EXPECT_EQ(controller->FolioMX().LockEntrySet.Contains(leHotel), perHotel);
        EXPECT_EQ(NewFolios().size(), perHotel ? 0 : 2);
    }
}

TEST_F(FolioAddressUpdate, ACustomerChosenInTheSearchMakesTheSaleThatCustomersInvoice)
{
    auto controller = Controller(Item(ftSales, 0, -1, kSale));
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    int searches = 0;
    // The search hands its choice back through PaymentDataFolio, which CustomerSearch reads after
    // the callback returns.
    controller->OnCustomerSearch = [&searches](TFolioXX* AController) {
        ++searches;
        AController->FolioMX().PaymentDataFolio().CustomerNumber = kCustomer;
    };
    const auto& codes = Codes(*controller);
    controller->CustomerSearch();
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(codes.empty());
    const int address = Scalar("SELECT ReservationAddressNumber FROM Folios WHERE FolioNumber = 901");
    // Fatal, because the queries below are built from this number.
    ASSERT_GT(address, 0) << "the sale bills to an address now, and it is saved";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LINK FROM ReservationAddress WHERE AddressNumber = %1").arg(address)),
              kCustomer);
    EXPECT_EQ(CustomerAddresses(), 1);
    EXPECT_TRUE(NewFolios().isEmpty()) << "the sale keeps its own folio";
    // The sale was opened as ftSales; billing to a customer turns the same folio 901 into an
    // invoice without a new row.
    EXPECT_EQ(manager.FolioType(), ftInvoice);
    EXPECT_TRUE(manager.GetFolioTypes().Contains(ftInvoice));
    EXPECT_EQ(manager.FolioId(), kSale);
    // The address is already stored with the folio, so nothing is left for the user to save.
    EXPECT_FALSE(controller->GetModified());
    TBasicClient& panel = controller->AddressML().Address().Client();
    ASSERT_TRUE(panel.Active());
    EXPECT_EQ(panel.FieldByName(QStringLiteral("AddressNumber")).toInt(), address) << "the panel shows the address";
}

TEST_F(FolioAddressUpdate, ASearchWithoutACustomerChangesNothing)
{
    // A line on a bill is what closes folio 902 to a new address; 901 has none and lets the search
    // start.
    const TPosted line = Posting(kBilledSale, 1, 40);
    Bill(1, {line.Line});
    const struct {
        const char* Why;
        int Folio;
        bool Searched;
        TResultCodeFolio Code;
    } cases[] = {
        {"a billed folio: no search, no replacement", kBilledSale, false, rcfAddressAccessReplace},
        {"the search chose nobody", kSale, true, rcfCustomerExists},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        auto controller = Controller(Item(ftSales, 0, -1, c.Folio));
        ASSERT_TRUE(controller);
        bool searched = false;
        // Notes the call but sets no customer, like a search closed without a choice.
        controller->OnCustomerSearch = [&searched](TFolioXX*) { searched = true; };
        // A customer left from an earlier search is no answer of this one.
        controller->FolioMX().PaymentDataFolio().CustomerNumber = kCustomer;
        const auto& codes = Codes(*controller);
        controller->CustomerSearch();
        EXPECT_EQ(searched, c.Searched);
        EXPECT_EQ(codes, std::vector<TResultCodeFolio>{c.Code});
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COALESCE(ReservationAddressNumber, 0) FROM Folios"
                                        " WHERE FolioNumber = %1")
                             .arg(c.Folio)),
                  0);
        EXPECT_EQ(CustomerAddresses(), 0);
        EXPECT_EQ(controller->FolioMX().FolioType(), ftSales);
    }
}

TEST_F(FolioAddressUpdate, TheCustomerCardOpensForAKnownCustomerTheUserMaySee)
{
    const struct {
        const char* Why;
        int Customer;
        bool Denied;
        TResultCodeFolio Code;
    } cases[] = {
        {"no customer", 0, false, rcfCustomerExists},
        {"an unknown customer", 999, false, rcfCustomerExists},
        {"a guest card", kCustomer, false, rcfNone},
        {"a guest card the user may not open", kCustomer, true, rcfAccess},
    };
    auto controller = Controller(Item(ftInvoice, 0, -1, kInvoice));
    ASSERT_TRUE(controller);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The denied right is inserted in the last case and stays in the database, so a case added
        // after it would be refused as well. Access rights are cached, and without Invalidate the
        // new row would not be noticed.
        if (c.Denied) {
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (301, %1, 0, %2)")
                        .arg(int(ppMarketing))
                        .arg(int(alNoAccess)));
            TPersonelAccessFX::Shared().Invalidate();
        }
        int opened = 0;
        controller->OnCustomerEdit = [&opened](TFolioXX*) { ++opened; };
        controller->FolioMX().PaymentDataFolio().CustomerNumber = c.Customer;
        const auto& codes = Codes(*controller);
        controller->CustomerEdit();
        EXPECT_EQ(opened, c.Code == rcfNone ? 1 : 0);
        // A refusal gives exactly one code and an opened card none, so a second report for the
        // same refusal fails too.
        EXPECT_EQ(codes, c.Code == rcfNone ? std::vector<TResultCodeFolio>{} : std::vector<TResultCodeFolio>{c.Code});
        // The controller is shared by the cases, so the code of one must not be left standing for
        // the next.
        controller->FolioMX().SetStatusCode(rcfNone);
    }
    // The cache outlives this test and would carry the denied right into the next one.
    TPersonelAccessFX::Shared().Invalidate();
}

TEST_F(FolioAddressUpdate, TheCustomerCardUpdatesTheAddressOnlyWhenClosedWithYes)
{
    // Ties the address to the customer whose card is closed below.
    db.Exec("UPDATE ReservationAddress SET LINK = 700 WHERE AddressNumber = 40");
    auto controller = Controller(Item(ftInvoice, 0, -1, kInvoice));
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    // The card saved a new name for the customer.
    db.Exec("UPDATE Customer SET LASTNAME = 'Holm-Berg' WHERE CustomerNumber = 700");
    const struct {
        quint8 ModalResult;
        const char* LastName;
    } cases[] = {{2, "Acme"}, {1, "Acme"}, {6, "Holm-Berg"}};
    // Only 6, the answer yes, may take over the new name; 2 and 1 leave Acme. It has to come last,
    // because afterwards the address no longer holds the old name that the other cases expect.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.ModalResult));
        // Set by hand, since the card is not opened here and closing it is what has to end the
        // action.
        manager.SetFolioActionOngoing(faCustomerEdit);
        controller->DoCustomerCloseUpdateAddress(nullptr, c.ModalResult);
        QSqlQuery q = db.Exec("SELECT LASTNAME FROM ReservationAddress WHERE AddressNumber = 40");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QLatin1String(c.LastName));
        EXPECT_EQ(manager.FolioActionOngoing(), faNone) << "the card's action ends whatever it answered";
        // The address row is updated in place: the folio still bills to 40 and does not get a new
        // address.
        EXPECT_EQ(Scalar("SELECT ReservationAddressNumber FROM Folios WHERE FolioNumber = 903"), 40);
        EXPECT_TRUE(NewFolios().isEmpty());
    }
}

TEST_F(FolioAddressUpdate, AWrittenBillKeepsTheAddressTheFolioBillsTo)
{
    db.Exec("UPDATE ReservationAddress SET LINK = 700, ADDRESSTYPE = 1 WHERE AddressNumber = 40");
    const TPosted line = Posting(kInvoice, 1, 40);
    Bill(1, {line.Line});
    auto controller = Controller(Item(ftInvoice, 0, -1, kInvoice));
    ASSERT_TRUE(controller);
    db.Exec("UPDATE Customer SET LASTNAME = 'Holm-Berg' WHERE CustomerNumber = 700");
    // The refused pass comes first, since the allowed one changes the name in the address. Acme in
    // the first pass and Holm-Berg in the second show that the setting alone decides.
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "bills may be edited" : "a bill is written");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAllowBillEdit, allowed, 0));
        // Fetched again in each pass, which empties the list, so the refusal of the first pass is
        // not counted in the second.
        const auto& codes = Codes(*controller);
        controller->DoCustomerCloseUpdateAddress(nullptr, 6);
        EXPECT_EQ(codes,
                  allowed ? std::vector<TResultCodeFolio>{} : std::vector<TResultCodeFolio>{rcfAddressAccessReplace});
        QSqlQuery q = db.Exec("SELECT LASTNAME FROM ReservationAddress WHERE AddressNumber = 40");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), allowed ? QStringLiteral("Holm-Berg") : QStringLiteral("Acme"));
    }
}

TEST_F(FolioAddressUpdate, AFolioThatCannotBeWrittenLeavesNoAddressBehind)
{
    for (bool sale : {false, true}) {
        SCOPED_TRACE(sale ? "a sale's row refuses the address" : "an invoice folio refuses to be made");
        // The first pass leaves its trigger behind. It would go on refusing inserts and make the
        // next CREATE fail, so it is dropped first; on PostgreSQL the trigger has to go before the
        // function it depends on.
        db.Exec("DROP TRIGGER IF EXISTS RefuseFolio" + QString(TTestDatabase::UsePostgres() ? " ON Folios" : ""));
        if (TTestDatabase::UsePostgres())
            db.Exec("DROP FUNCTION IF EXISTS RefuseFolio()");
        // A sale already has its row and can fail only when that row is updated; the invoice has
        // none yet and fails when it is inserted.
        RefuseFolioRows(sale);
        std::unique_ptr<TFolioXX> controller;
        std::vector<TResultCodeFolio> codes;
        const auto collect = [&codes](TFolioXX& AController) {
            AController.StatusCodeHandler().OnReport = [&codes, &AController](TFolioStatusCodeHandler*) {
                codes.push_back(AController.FolioMX().StatusCode());
                return true;
            };
        };
        if (sale) {
            controller = Controller(Item(ftSales, 0, -1, kSale));
            ASSERT_TRUE(controller);
            controller->OnCustomerSearch = [](TFolioXX* AController) {
                AController->FolioMX().PaymentDataFolio().CustomerNumber = kCustomer;
            };
            // Attached after loading, so only what the search reports is collected.
            collect(*controller);
            controller->CustomerSearch();
            EXPECT_EQ(controller->FolioMX().FolioType(), ftSales);
            EXPECT_EQ(Scalar("SELECT COALESCE(ReservationAddressNumber, 0) FROM Folios WHERE FolioNumber = 901"), 0);
        } else {
            // The Controller helper would load at once. Here the folio is made while loading, so
            // the handler has to be attached between CreateNew and LoadData or the refusal would
            // be missed.
            controller = TFolioXX::CreateNew(Item(ftInvoice, 0, -1, 0, kCustomer));
            ASSERT_TRUE(controller);
            collect(*controller);
            controller->LoadData();
        }
        // Fatal, because front() must not be called on an empty vector.
        ASSERT_FALSE(codes.empty());
        // Only the first code is compared; others may follow the failed write.
        EXPECT_EQ(codes.front(), rcfCreateFolio);
        EXPECT_EQ(CustomerAddresses(), 0) << "the address went with its folio";
        EXPECT_TRUE(NewFolios().isEmpty());
    }
}

} // namespace

} // namespace vendrix
