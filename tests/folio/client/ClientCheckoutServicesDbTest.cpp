// The check-out steps of the folio client controller that reach the front desk,
// the room meters and the check-out services: a batch refuses what the user may
// not check out, bills and checks out the others (never a folio another till
// holds) and binds its payment entry here; the energy charge posts only what is
// new; a deposit moves every reservation row or none; an early check-out keeps
// its pre-charge, follow-up and statistics row together; a reservation's
// check-out stores what to open next only once the front desk's is committed,
// and a table folio's closes its booking and tells the relation manager.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "core/ServicePoint.h"
#include "core/platform/SessionFiles.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/UnitOrSavepoint.h"
#include "data/sets/BaseQuery.h"
#include "folio/LeasePeer.h"
#include "folio/client/CheckoutServices.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "folio/controller/PreChargeForm.h"
#include "folio/controller/RoomMeters.h"
#include "folio/controller/TableBookings.h"
#include "numbers/IdentityType.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptCX.h"
#include "reports/RegisterReports.h"
#include "reports/StatisticLeadsTL.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/StatisticLeadsDef.h"
#include "settings/HotelSetupMX.h"
#include "session/LeaseService.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingPrintSpooler.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <stdexcept>

namespace vendrix {

namespace {

// Writes AColumn := AValue on the reservation guest's row in the caller's state,
// so a rolled-back unit leaves it as it was.
void WriteReservation(TDbState* AState, const char* AColumn, int AValue, int AReference, int AGuest)
{
    // The column name is put into the command text because a column cannot be a bound parameter,
    // so callers pass fixed names; the values are bound. The fakes below share this function, and
    // whether their change stays is decided by the unit of the caller who owns AState.
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCheckoutFakes.WriteReservation*/UPDATE Reservations SET %1 = :pValue"
                                " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest")
                     .arg(QLatin1String(AColumn)));
    q.CommandParams().Set(QStringLiteral("pValue"), AValue);
    q.CommandParams().Set(QStringLiteral("pReference"), AReference);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuest);
    q.ExecSQL();
}

// Notes what the controller tells the main window. The calls are kept as lists, so a test can
// check their order and number and not just the last value.
class TChangeHost : public TFakeFolioClientHost {
public:
    void ShowChange(int AFolioNumber, TCurrency, TCurrency AChange) override
    {
        Changes << QStringLiteral("%1 %2").arg(AFolioNumber).arg(AChange.ToString());
    }
    void SetMainWindowEnabled(bool AValue) override { MainWindowEnabled << AValue; }
    QStringList Changes;
    QList<bool> MainWindowEnabled;
};

// Front desk for the deposit test. It refuses the guests listed in Refused and writes the status
// for the others, so one reservation can have a row that succeeds and a row that fails.
class TStatusFrontDesk : public IFrontDeskCheckout {
public:
    bool CheckOut(TDbState*, int, int) override { return false; }
    bool ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus, bool) override
    {
        // The refusal comes before anything is written, so a refused guest's row is untouched by
        // this call; the rows of other guests may already have been changed in the same unit.
        if (Refused.contains(AGuestNumber))
            return false;
        WriteReservation(AState, "Status", AStatus, AReferenceNumber, AGuestNumber);
        return true;
    }
    void ChangeLineStatus(TDbState*, int AReferenceNumber, int AGuestNumber, int AStatus) override
    {
        // Noted in memory and not in the store, so a rollback does not remove it.
        Lines << QStringLiteral("%1/%2 %3").arg(AReferenceNumber).arg(AGuestNumber).arg(AStatus);
    }
    QList<int> Refused;
    QStringList Lines;
};

// Covers both ways of charging consumption: the energy interface, which charges by itself or
// throws, and the stored meter reading, which the controller compares with a new one.
class TMeters : public TNoRoomMeters {
public:
    bool FlexControlCanActivate(int) override { return true; }
    bool FlexControlChargeAll(TDbState*, int AReferenceNumber, int AGuestNumber, int ARoomNumber, int, int,
                              bool) override
    {
        // Throws before the charge is noted, so a refused case has an empty Charges list and shows
        // itself by the message alone.
        if (Refuses)
            throw EFlexControl("the energy interface does not answer");
        Charges << QStringLiteral("%1/%2 room %3").arg(AReferenceNumber).arg(AGuestNumber).arg(ARoomNumber);
        return true;
    }
    bool Refuses = false;
    bool StoredReading(int, double& AReading) override
    {
        AReading = Stored;
        return true;
    }
    bool StoreReading(TDbState*, int ARoomNumber, double AReading) override
    {
        Stores << QStringLiteral("room %1 %2").arg(ARoomNumber).arg(AReading);
        return true;
    }
    double Stored = 0;
    QStringList Charges;
    QStringList Stores;
};

// The follow-up goes on the guest's reservation row (as status type * 10 +
// sub-type) or is refused as told.
class TServices : public IClientCheckoutServices, public IClientReservationFollowUps {
public:
    // A follow-up number above 0 leads to status 2, any other to -1. The deposit test uses number
    // 4, which is why its rows are expected to change from 5 to 2.
    int ChangeToStatusOnPayment(int ADepositFollowupNumber) override { return ADepositFollowupNumber > 0 ? 2 : -1; }
    bool CreateReservationFollowUp(TDbState* AState, int AReferenceNumber, int AGuestNumber, int, const QString&,
                                   int AType, int ASubType, int) override
    {
        if (FollowUpRefused)
            return false;
        // Puts both arguments into one number so the test can read them back: type 5 with sub-type
        // 2 is stored as 52. The write goes through the caller's state and disappears if that unit
        // is rolled back.
        WriteReservation(AState, "Status", AType * 10 + ASubType, AReferenceNumber, AGuestNumber);
        return true;
    }
    bool ShowPowerMeter(int ARoomNumber, TPowerMeterReading& AReading) override
    {
        // Notes the room asked for and answers with the reading the test prepared, as if the user
        // had confirmed the form.
        MeterRooms << ARoomNumber;
        AReading = Reading;
        return true;
    }
    bool FollowUpRefused = false;
    TPowerMeterReading Reading;
    QList<int> MeterRooms;
};

// The pre-charge form posts by raising the guest's credit limit, as the real one
// charges: in a unit of its own on its state, the caller's rows last. It notes
// whether a unit was open while it was shown.
class TPreChargeWriter : public TNoPreChargeForm {
public:
    // Keeps a reference to the list of its factory, so the factory has to outlive the form.
    TPreChargeWriter(TDbState* AState, QList<bool>& AShownInUnit) : FState(AState), FShownInUnit(AShownInUnit) {}
    void SetReferenceNumber(int AValue) override { FReference = AValue; }
    void SetGuestNumber(int AValue) override { FGuest = AValue; }
    bool InitSearch() override { return true; }
    int Pax() override { return 3; }
    bool ShowModal() override
    {
        // Noted before the form opens its own unit, so the value tells whether the caller already
        // had one open.
        FShownInUnit << FState->InTransaction();
        // A type known only to this method marks a refusal. Throwing it inside the unit undoes the
        // credit limit already written, and the catch below turns it into false. Any other
        // exception, such as one from a missing table, is not caught here and goes on to the
        // caller after the unit has been undone.
        struct TRefused {};
        try {
            InUnitOrSavepoint(*FState, [this] {
                WriteReservation(FState, "CREDITMAX", 500, FReference, FGuest);
                // The caller's rows are written here, inside the form's unit and after the form's
                // own write, so the two stay or go together. Without a callback the form's write
                // stands alone.
                if (FOnWritten && !FOnWritten(FState))
                    throw TRefused();
            });
        } catch (const TRefused&) {
            return false;
        }
        return true;
    }
    void SetOnWritten(std::function<bool(TDbState*)> AOnWritten) override { FOnWritten = std::move(AOnWritten); }

private:
    TDbState* FState;
    QList<bool>& FShownInUnit;
    std::function<bool(TDbState*)> FOnWritten;
    int FReference = 0;
    int FGuest = 0;
};

// Hands each form the same list, so ShownInUnit has one entry for every time a dialog was shown,
// over all the cases of a test.
class TPreChargeWriters : public TNoPreChargeForms {
public:
    std::unique_ptr<IPreChargeForm> Create(TDbState* AState) override
    {
        return std::make_unique<TPreChargeWriter>(AState, ShownInUnit);
    }
    QList<bool> ShownInUnit;
};

// The front desk's check-out of a folio window: checks the guest out (status 6) on
// the caller's state when it agrees, and after the commit tells what to open next,
// keeping the guest's status it then finds stored.
class TGuiFrontDesk : public IFrontDeskCheckout {
public:
    // The given function reads the stored status when AfterCommit is called. It takes no state
    // from the front desk, so it answers with what the test's own query finds at that moment.
    explicit TGuiFrontDesk(std::function<int()> AStoredStatus) : FStoredStatus(std::move(AStoredStatus)) {}
    bool CheckOut(TDbState*, int, int) override { return false; }
    bool CheckOutGui(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ANightAuditRunning,
                     bool AIgnoreLock) override
    {
        // The two flags are written as 1 or 0, giving texts such as "5/1 night 1 lock 1". The call
        // is noted before the answer is decided, so a refused check-out is recorded too.
        Calls << QStringLiteral("%1/%2 night %3 lock %4")
                     .arg(AReferenceNumber)
                     .arg(AGuestNumber)
                     .arg(ANightAuditRunning)
                     .arg(AIgnoreLock);
        if (Agrees)
            WriteReservation(AState, "Status", 6, AReferenceNumber, AGuestNumber);
        return Agrees;
    }
    TCheckOutAction AfterCommit(int, int) override
    {
        // Stays at -1 until this is called, which lets a test tell "not asked after the commit"
        // from any status read.
        StatusAfterCommit = FStoredStatus();
        return Action;
    }
    bool Agrees = true;
    TCheckOutAction Action = coaNoAction;
    int StatusAfterCommit = -1;
    QStringList Calls;

private:
    std::function<int()> FStoredStatus;
};

class TRecordedTableBookings : public TNoTableBookings {
public:
    void CloseFolioBooking(TDbState*, int AReferenceNumber, int ARestReservationNumber) override
    {
        Closed << QStringLiteral("%1 booking %2").arg(AReferenceNumber).arg(ARestReservationNumber);
    }
    QStringList Closed;
};

// Writes the whole request into one text, so a single comparison covers the guest, the hotel and
// all the switches.
class TRelationManagerServices : public IRelationManagerExport {
public:
    void StartRelationManager(const TRelationManagerRequest& ARequest) override
    {
        Requests << QStringLiteral("%1/%2 hotel %3 enable %4 kvb %5 table %6 room %7 hall %8")
                        .arg(ARequest.ReferenceNumber)
                        .arg(ARequest.GuestNumber)
                        .arg(ARequest.HotelCustomerNumber)
                        .arg(ARequest.RelationManagerEnable)
                        .arg(ARequest.KVBRelationManagerEnable)
                        .arg(ARequest.RelationManagerSendTableInfo)
                        .arg(ARequest.RelationManagerSendRoomInfo)
                        .arg(ARequest.RelationManagerSendHallInfo);
    }
    QStringList Requests;
};

class ClientCheckoutServicesDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Host = std::make_shared<TChangeHost>();
        Client = std::make_unique<TFolioCX>(Host);
    }
    void TearDown() override
    {
        Client.reset();
        Host.reset();
        TFolioManagerTest::TearDown();
    }
    int Count(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Status, credit limit and persons of reservation 5's rows, guest by guest.
    QString Reservation5()
    {
        // Gives "guest:status,credit limit,persons" for each row. For example "0:5,0,0 1:52,500,0"
        // says that guest 0 is unchanged with status 5, while guest 1 has status 52 and a credit
        // limit of 500.
        QStringList rows;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT GuestNumber, Status, CREDITMAX, Adults FROM Reservations"
                                             " WHERE ReferenceNumber = 5 ORDER BY GuestNumber"));
        while (q.next())
            rows << QStringLiteral("%1:%2,%3,%4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toInt());
        return rows.join(QLatin1Char(' '));
    }
    // Opens reservation 5's folio for the guest and closes the window of the previous call first,
    // so a test can change rows and call this again to have them read afresh. Returns null when
    // opening fails.
    TFolioXX* OpenRoomFolio(int AGuest)
    {
        if (Form)
            Host->Close(Form);
        // Form is overwritten even by a failed opening, so it does not go on pointing at the
        // window closed just before.
        QObject* form = Form = Client->OpenFolioParam(QStringLiteral("test"), ftRoom, 5, AGuest, 0, 0, -1, false,
                                                      false);
        EXPECT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        if (!form)
            return nullptr;
        TFolioXX* controller = Host->FolioXXOf(form);
        // The lock probes are answered while the event loop runs; the limit of 15 seconds ends the
        // wait if an answer never comes.
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return controller;
    }

    // What a bill needs: counter-lines on the result and VAT accounts, a VAT group,
    // the chain's bill series from 500 and the hotel as a customer; the bills go
    // out on the recording printer as the main window's receipt output puts them.
    void BillsCanBeWritten()
    {
        db.Exec("UPDATE Accounts SET Balance = CASE WHEN AccountType = 3 THEN 1 ELSE 2 END");
        db.Exec(
            "INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES ('Sales', 'Sales', 10, 0)");
        // The highest key is that of the group inserted just above, so the accounts join it
        // without the test knowing its number.
        db.Exec("UPDATE Accounts SET FkAccountVatGroup = (SELECT MAX(PkAccountVatGroup) FROM AccountVatGroup)");
        db.Exec(QStringLiteral("INSERT INTO %1 (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                               " VALUES ('%2', -1, -1, 500)")
                    .arg(TIdentityTypes::SeriesTable(idtBill), TIdentityTypes::SeriesName(idtBill)));
        // An existing customer 1 is removed first, so the hotel's row is the only one with that
        // number. The shared hotel data is reset after the insert, because a direct write to the
        // table does not go through it.
        db.Exec("DELETE FROM Customer WHERE CustomerNumber = 1");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, HotelNumber)"
                " VALUES (1, 7, 0, 'Hotel Nord', 1)");
        TCustomerFX::ResetSharedHotels();
        Output.Terminal = QStringLiteral("TILL-1");
        Output.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
        // Takes the place of the main window's handler: it names the printer the recording spooler
        // knows and passes on whether the output succeeded. It uses the fixture's Output, so it
        // must not be called once the fixture is gone.
        Client->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            sender->ReceiptMX()->SetPrinterNameX(QStringLiteral("TM-T88"));
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
    }

    TReceiptCX Output;
    // Its one printer name must match the name set in OnReceiptWrite.
    TRecordingPrintSpooler Spooler{QStringList{QStringLiteral("TM-T88")}};
    TMessageRecorder Prompter;
    // The room folio window opened last, kept so the next opening can close it and a test can act
    // on the window itself.
    QObject* Form = nullptr;
    std::shared_ptr<TChangeHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

// The till runs a session of its own, so another till's lease is seen as held.
class ClientCheckoutServicesLock : public ClientCheckoutServicesDb {
protected:
    void SetUp() override
    {
        ClientCheckoutServicesDb::SetUp();
        // The session is made after the base fixture is ready, and with a new GUID each time, so
        // one test's session is not taken for another's. Creating it is asserted, because the lock
        // test means nothing without it.
        TLeaseService::SetTimes({});
        TSessionInfo info;
        info.ApplicationName = QStringLiteral("folio_client_db_tests");
        info.UserID = QStringLiteral("U302");
        info.WindowsUser = QStringLiteral("u302");
        info.GUID = TSessionFiles::NewGuid();
        info.PID = QCoreApplication::applicationPid();
        info.Started = QDateTime::currentDateTime();
        ASSERT_TRUE(FSession.Create(info, true));
    }
    void TearDown() override
    {
        // The session is withdrawn while the base fixture is still up.
        FSession.Remove();
        ClientCheckoutServicesDb::TearDown();
    }

    TSessionFile FSession;
};

} // namespace

// One batch with a refused and an accepted folio, followed by the handlers the batch leaves on the
// payment entry: they have to work while the controller lives and do nothing after it.
TEST_F(ClientCheckoutServicesDb, ClientCheckoutBatchSkipsTheRefusedItemUntouchedAndEntersPaymentsHere)
{
    Deny(32);
    BillsCanBeWritten();
    // Sales folio 1 holds a beer of 40 paid in cash.
    Posting(1, 1, 40);
    // The payment equals the sale, so the folio is settled and can be billed without anything
    // being entered.
    Posting(1, 1, 40, 2);
    TFolioItem owner = Item(ftSales, 0, -1, 12);
    owner.OwnerHouseNumber = 3;
    TPaymentData entry;
    // Counted after the two postings. The same count at the end shows that neither the refusal nor
    // the check-out added a line.
    const int before = Count(QStringLiteral("SELECT COUNT(*) FROM Transactions"));
    const QStringList lines = Client->CheckoutBatch({owner, Item(ftSales, 0, -1, 1)}, &entry).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Skipped (Folio: 12): Restricted access for checkout of owner house items."));
    // The other folio is billed and checked out.
    EXPECT_EQ(lines[1], QStringLiteral("Succes (Folio: 1): Checkout done.")) << lines[1].toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = 1")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelDate IS NULL")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Transactions T WHERE T.FolioNumber = 1"
                                   " AND T.ShowOnBillFlag = 1 AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab X"
                                   " WHERE X.FkTransaction = T.TransactionNumber)")),
              0)
        << "every line of the folio is on the bill";
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = 12")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Transactions")), before);
    EXPECT_TRUE(entry.Batch);

    // The entry's change, gift certificate and pad go to this controller.
    ASSERT_TRUE(entry.OnChange && entry.OnRedeamGiftCert && entry.OnNumberPad);
    entry.FolioNumberSource = 1;
    entry.Change = TCurrency::FromInt(5);
    entry.OnChange(&entry);
    EXPECT_EQ(Host->Changes, QStringList{QStringLiteral("1 ") + TCurrency::FromInt(5).ToString()});
    // Starts as false, so the true expected below can only come from the handler.
    entry.PaymentDataResult = false;
    entry.OnRedeamGiftCert(&entry);
    EXPECT_TRUE(entry.PaymentDataResult) << "an entry that is no gift certificate goes on";
    entry.Text.clear();
    entry.OnNumberPad(&entry);
    EXPECT_EQ(entry.Pieces(), 1) << "without a folio window the entry is finished with its own values";
    // An entry that outlives the controller enters nothing more.
    Client.reset();
    // The handler is still set on the entry but the controller behind it is gone. The host is
    // still alive, so a change passed on would be seen as a second entry in Changes.
    entry.OnChange(&entry);
    EXPECT_EQ(Host->Changes.size(), 1);
}

TEST_F(ClientCheckoutServicesLock, ClientCheckoutBatchLeavesAFolioAnotherTillHoldsUnbilledAndOpen)
{
    BillsCanBeWritten();
    Posting(1, 1, 40);
    Posting(1, 1, 40, 2);
    // The second till works on the same store under a session of its own. Its lock has to be
    // confirmed before the batch starts, otherwise the batch could get the folio first.
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    ASSERT_EQ(other.Ask(QStringLiteral("lock 1")), QStringLiteral("locked"));
    TPaymentData entry;
    // Posted and paid like the folio that is checked out in the test before, so the other till's
    // lock is what makes the difference. No bill may exist afterwards and OpenFolio must still be
    // 1.
    EXPECT_EQ(Client->CheckoutBatch({Item(ftSales, 0, -1, 1)}, &entry),
              QStringLiteral("Skipped (Folio: 1): Unable to write new bill."));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = 1")), 1);
}

// Goes through both ways of charging: first the energy interface with its rules for a silent call,
// then the power meter form with its comparison against the stored reading.
TEST_F(ClientCheckoutServicesDb, ClientCheckoutConsumptionChargesOnlyWhatIsNew)
{
    auto meters = std::make_shared<TMeters>();
    auto services = std::make_shared<TServices>();
    // The two roles of the services object are installed one by one from the same pointer, so
    // Reading and MeterRooms below belong to the instance the controller uses.
    TServiceInstall<TRoomMeters, IRoomMeters> installMeters(meters);
    TServiceInstall<TClientCheckoutServices, IClientCheckoutServices> installServices(services);
    TServiceInstall<TClientReservationFollowUps, IClientReservationFollowUps> installFollowUps(services);
    const QDate today = THotelSetupMX::SystemDate();
    // Its only use is to be a sender: passing it means the user asked for the charge, while a null
    // sender means a silent call.
    QObject sender;

    // The energy interface: silently only on the departure day and with consumption missing.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFlexControlInterface, true, 0));
    const struct {
        const char* Why;
        bool Silent;
        bool DepartureToday;
        bool Charged;
        // With this set the charge is tried and throws, so Charged is false and the exception's
        // text must reach the user as the one message.
        bool Refuses = false;
    } flex[] = {
        {"asked for", false, false, true},
        {"silently on a day other than the departure day", true, false, false},
        {"silently on the departure day with nothing missing", true, true, false},
        {"the interface refusing", false, false, false, true},
    };
    for (const auto& c : flex) {
        SCOPED_TRACE(c.Why);
        // The departure is moved to today or two days on before the folio is opened, so the folio
        // reads the date of this case.
        db.Exec(QStringLiteral("UPDATE ReservationRoomline SET DepartureDate = '%1' WHERE LINENUMBER = 50")
                    .arg((c.DepartureToday ? today : today.addDays(2)).toString(QStringLiteral("yyyyMMdd"))));
        TFolioXX* controller = OpenRoomFolio(1);
        ASSERT_TRUE(controller);
        meters->Charges.clear();
        meters->Refuses = c.Refuses;
        Host->MainWindowEnabled.clear();
        Prompter.Messages.clear();
        Client->ChargeConsumption(c.Silent ? nullptr : &sender, &controller->FolioMX());
        EXPECT_EQ(meters->Charges, c.Charged ? QStringList{QStringLiteral("5/1 room 101")} : QStringList());
        // The order matters: off before the charge, on after it. It holds in all the cases, also
        // when nothing is charged and when the interface throws, so an error cannot leave the
        // window disabled.
        EXPECT_EQ(Host->MainWindowEnabled, (QList<bool>{false, true})) << "no input while charging, then again";
        EXPECT_EQ(Prompter.Messages,
                  c.Refuses ? QStringList{QStringLiteral("the energy interface does not answer")} : QStringList());
    }
    meters->Refuses = false;

    // The power meter form: a reading equal to the stored one has nothing to charge.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFlexControlInterface, false, 0));
    TFolioXX* controller = OpenRoomFolio(1);
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    // The last known reading for both cases below. A departure reading of 120 equals it and posts
    // nothing, although it lies above the 100 the form starts from. A reading of 130 is new and
    // posts 130 - 100 = 30 pieces, not the 10 above the stored value.
    meters->Stored = 120;
    const struct {
        const char* Why;
        double Departure;
        int Posted; // pieces posted
    } power[] = {
        {"the stored reading", 120, 0},
        {"a new reading", 130, 30},
    };
    for (const auto& c : power) {
        SCOPED_TRACE(c.Why);
        services->Reading = {100, c.Departure, 1, 2.5};
        meters->Stores.clear();
        const int lines = Count(QStringLiteral("SELECT COUNT(*) FROM Transactions"));
        Client->ChargeConsumption(&sender, &manager);
        // value() gives 0 for an index outside the list, so a form that was never shown fails this
        // line instead of reading past the end.
        EXPECT_EQ(services->MeterRooms.value(services->MeterRooms.size() - 1), 101);
        // A new reading is stored once and an unchanged one not at all, so a repeated call with
        // the same reading finds nothing new.
        EXPECT_EQ(meters->Stores.size(), c.Posted > 0 ? 1 : 0);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Transactions")) > lines, c.Posted > 0);
        // Sums over the whole store and not just this case. That works because the first case
        // posts nothing, which leaves the 30 to the second; COALESCE turns the empty sum into 0.
        EXPECT_EQ(Count(QStringLiteral("SELECT COALESCE(SUM(Pieces), 0) FROM Transactions WHERE ShowOnBillFlag = 1"
                                       " AND WareNumber = 1 AND MovedDeleted = 0")),
                  c.Posted);
    }
}

// The new status must reach all the rows it is meant for or none. The front desk fake writes
// through the caller's state, so a row already changed shows whether the controller took it back.
TEST_F(ClientCheckoutServicesDb, ClientCheckoutDepositMovesEveryReservationRowOrNone)
{
    auto frontDesk = std::make_shared<TStatusFrontDesk>();
    TServiceInstall<TFrontDeskCheckout, IFrontDeskCheckout> installFrontDesk(frontDesk);
    auto services = std::make_shared<TServices>();
    TServiceInstall<TClientCheckoutServices, IClientCheckoutServices> installServices(services);
    TServiceInstall<TClientReservationFollowUps, IClientReservationFollowUps> installFollowUps(services);
    TFolioXX* controller = OpenRoomFolio(1);
    ASSERT_TRUE(controller);
    const struct {
        const char* Why;
        bool AllSubReservations;
        // Guests whose change the front desk turns down. In the last case guest 0 is refused while
        // guest 1 is not, yet both rows must still read 5 afterwards.
        QList<int> Refused;
        bool Result;
        const char* Rows;
        // Guest 0 stands here for the whole reservation, so "5/0 2" is expected with all
        // sub-reservations and "5/1 2" for the entry's guest alone.
        const char* LineChange;
    } cases[] = {
        {"every sub-reservation", true, {}, true, "0:2,0,0 1:2,0,0", "5/0 2"},
        {"the entry's guest", false, {}, true, "0:5,0,0 1:2,0,0", "5/1 2"},
        {"a refused row keeps the others", true, {0}, false, "0:5,0,0 1:5,0,0", "5/0 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = 5, CREDITMAX = 0, Adults = 0"
                               " WHERE ReferenceNumber = 5"));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsChangeStatusOnAllSubReservations, c.AllSubReservations, 0));
        frontDesk->Refused = c.Refused;
        frontDesk->Lines.clear();
        TPaymentData& entry = controller->FolioMX().PaymentDataFolio();
        entry.DepositFollowupNumber = 4;
        entry.ReferenceNumber = 5;
        entry.GuestNumber = 1;
        // Set to the opposite of what is expected, so the check fails if the controller leaves it
        // alone.
        entry.PaymentDataResult = !c.Result;
        Client->DoCreateDeposit(controller);
        EXPECT_EQ(entry.PaymentDataResult, c.Result);
        EXPECT_EQ(Reservation5(), QLatin1String(c.Rows));
        // Expected for the refused case as well: the fake keeps this list in memory, so the call
        // stays visible even though the rows are back at 5.
        EXPECT_EQ(frontDesk->Lines, QStringList{QLatin1String(c.LineChange)});
    }
}

// The statistics row is the program's own early-departure lead, as the statistics
// register it; the room folio's early check-out writes one, and one that fails
// leaves neither the pre-charge nor the follow-up nor a lead behind.
TEST_F(ClientCheckoutServicesDb, ClientCheckoutEarlyCheckOutWritesPreChargeFollowUpAndStatisticsTogether)
{
    // The lead type used below has to be registered before an early check-out can write its
    // statistics row.
    RegisterReports();
    auto services = std::make_shared<TServices>();
    TServiceInstall<TClientCheckoutServices, IClientCheckoutServices> installServices(services);
    TServiceInstall<TClientReservationFollowUps, IClientReservationFollowUps> installFollowUps(services);
    auto forms = std::make_shared<TPreChargeWriters>();
    TServiceInstall<TPreChargeForms, IPreChargeForms> installForms(forms);
    TFolioXX* controller = OpenRoomFolio(1);
    ASSERT_TRUE(controller);
    // The three ways in: without a state, so the work gets a unit of its own; on the state the
    // open folio is using; and through the folio window's own handler.
    enum TRoad { rOwnUnit, rFoliosState, rFolioWindow };
    const struct {
        const char* Why;
        TRoad Road;
        bool FollowUpRefused;
        // Makes the last write fail with an exception and not with a refusal, after the credit
        // limit and the follow-up have been written.
        bool LeadsMissing; // the statistics table refuses the row
        bool Result;
        const char* Rows;
    } cases[] = {
        {"all written in a unit of its own", rOwnUnit, false, false, true, "0:5,0,0 1:52,500,0"},
        {"all written from the room folio", rFolioWindow, false, false, true, "0:5,0,0 1:52,500,0"},
        {"the follow-up refused", rOwnUnit, true, false, false, "0:5,0,0 1:5,0,0"},
        {"the follow-up refused on the folio's state", rFoliosState, true, false, false, "0:5,0,0 1:5,0,0"},
        {"the statistics row refused", rOwnUnit, false, true, false, "0:5,0,0 1:5,0,0"},
        {"the statistics row refused on the folio's state", rFoliosState, false, true, false, "0:5,0,0 1:5,0,0"},
    };
    const QDate today = THotelSetupMX::SystemDate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = 5, CREDITMAX = 0, Adults = 0"
                               " WHERE ReferenceNumber = 5"));
        if (c.LeadsMissing)
            db.Exec("DROP TABLE StatisticLeads");
        services->FollowUpRefused = c.FollowUpRefused;
        // Null asks for a state of its own; otherwise the folio's state is lent and must come back
        // usable.
        TDbState* state = c.Road == rFoliosState ? controller->State() : nullptr;
        bool result = !c.Result;
        // A refused follow-up is reported as false, while a failing store comes out as an
        // exception. The result is then set by hand so that the checks below serve both kinds. The
        // table is created again at once, because those checks read it.
        if (c.LeadsMissing) {
            EXPECT_THROW(Client->EarlyCheckOut(state, 5, 1), std::exception);
            result = false;
            db.CreateTable(OrvantaDef().StatisticLeads());
        } else if (c.Road == rFolioWindow) {
            Client->DoEarlyCheckout(Form, result);
        } else {
            result = Client->EarlyCheckOut(state, 5, 1);
        }
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(Reservation5(), QLatin1String(c.Rows));
        // One early departure of one room, with the pre-charge's persons, on the system date.
        QStringList leads;
        // Read for failed cases too, where the list must be empty. The persons come from the
        // form's Pax, 3, and not from the reservation's Adults, which were set to 0.
        QSqlQuery q = db.Exec("SELECT Type, ReferenceNumber, GuestNumber, NumberOfRooms, Pax, SystemDateTime"
                              " FROM StatisticLeads");
        while (q.next())
            leads << QStringLiteral("%1 %2/%3 rooms %4 pax %5 %6")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toInt())
                         .arg(q.value(2).toInt())
                         .arg(q.value(3).toInt())
                         .arg(q.value(4).toInt())
                         .arg(q.value(5).toDateTime().date().toString(Qt::ISODate));
        EXPECT_EQ(leads, c.Result ? QStringList{QStringLiteral("%1 5/1 rooms 1 pax 3 %2")
                                                    .arg(int(slEarlyCheckout))
                                                    .arg(today.toString(Qt::ISODate))}
                                  : QStringList());
        // Leaves the table empty for the next case, so a lead found there was written by that
        // case.
        db.Exec("DELETE FROM StatisticLeads");
        if (c.Road == rFoliosState) {
            // Both matter to an open folio: it must still have the same state object, and the
            // failure must not leave a transaction open on it.
            EXPECT_EQ(controller->State(), state) << "the folio keeps its state";
            EXPECT_FALSE(state->InTransaction());
        }
    }
    // The folio's state still works after a failure on it.
    services->FollowUpRefused = false;
    EXPECT_TRUE(Client->EarlyCheckOut(controller->State(), 5, 1));
    EXPECT_EQ(Reservation5(), QLatin1String("0:5,0,0 1:52,500,0"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM StatisticLeads")), 1);
    // Seven entries, one for each of the six cases and one for the final call. All are false, so
    // no unit stays open while the user looks at the dialog.
    EXPECT_EQ(forms->ShownInUnit, QList<bool>(7, false)) << "the dialog is shown with no unit of work open";
}

TEST_F(ClientCheckoutServicesDb, ClientCheckoutReservationOfARoomFolioStoresWhatToOpenOnlyAfterTheCommit)
{
    // The status is read by a query of the test when the front desk is asked what to open next, so
    // a 6 there shows that the check-out is already stored.
    auto frontDesk = std::make_shared<TGuiFrontDesk>([this] {
        return Count(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = 5 AND GuestNumber = 1"));
    });
    TServiceInstall<TFrontDeskCheckout, IFrontDeskCheckout> installFrontDesk(frontDesk);
    const struct {
        const char* Why;
        // The refusing case also carries an action. Since AfterCommit is not reached, that action
        // must have no effect and the code stays at the refusal's own.
        bool Agrees;
        TCheckOutAction Action;
        TResultCodeFolio Code;
        int Status; // stored afterwards
        // Expected in the client afterwards. A main reservation still open gives reference 5 with
        // guest 0; otherwise both stay at the 0 set before the call.
        int StoredReference, StoredGuest;
    } cases[] = {
        {"the front desk refuses", false, coaOpenMainRes, rcfReservationNotDeparture, 5, 0, 0},
        {"checked out", true, coaNoAction, rcfNone, 6, 0, 0},
        {"the main reservation is still open", true, coaOpenMainRes, rcfReservationMainOpen, 6, 5, 0},
        // The reservation read names no linked guest: the guest checked out is not reopened.
        {"a linked reservation is still open", true, coaOpenLinkedRes, rcfReservationLinkedOpen, 6, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 5"));
        TFolioXX* controller = OpenRoomFolio(1);
        ASSERT_TRUE(controller);
        // A folio not in house at the start would make the comparison at the end worthless, so the
        // case stops here if the reset of the rows did not reach the controller.
        ASSERT_EQ(controller->FolioMX().Status(), rsInhouse);
        // What an earlier case stored is cleared, and the result code is set to a value no case
        // expects, so that even rcfNone has to be written by the check-out.
        Client->StoreReservationToOpen(0, 0, ftNotDefined);
        frontDesk->Agrees = c.Agrees;
        frontDesk->Action = c.Action;
        frontDesk->StatusAfterCommit = -1;
        frontDesk->Calls.clear();
        controller->CheckoutReservationResultCode = rcfGeneral;
        Client->DoCheckoutReservation(controller);
        // Exactly one call per case, for guest 1 of reservation 5 and with both flags on; a second
        // attempt after a refusal would add an entry.
        EXPECT_EQ(frontDesk->Calls, QStringList{QStringLiteral("5/1 night 1 lock 1")});
        EXPECT_EQ(controller->CheckoutReservationResultCode, c.Code)
            << ResultCodeFolioName(controller->CheckoutReservationResultCode).toStdString();
        EXPECT_EQ(
            Count(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = 5 AND GuestNumber = 1")),
            c.Status);
        // What follows the front desk's check-out sees it committed, and the folio goes on with it.
        EXPECT_EQ(frontDesk->StatusAfterCommit, c.Agrees ? 6 : -1);
        // The folio's own status has to follow the stored one: out of house after a check-out,
        // still in house after a refusal.
        EXPECT_EQ(controller->FolioMX().Status(), c.Agrees ? rsOutOfHouse : rsInhouse);
        EXPECT_EQ(Client->StoredReferenceNumber, c.StoredReference);
        EXPECT_EQ(Client->StoredGuestNumber, c.StoredGuest);
        EXPECT_EQ(Client->StoredFolioType, c.StoredReference ? ftRoom : ftNotDefined);
    }
}

TEST_F(ClientCheckoutServicesDb, ClientCheckoutReservationOfATableFolioClosesItsBookingAndTellsTheRelationManager)
{
    // The status function is a dummy, because a table folio is not expected to call the front desk
    // at all; the list of calls is checked to be empty.
    auto frontDesk = std::make_shared<TGuiFrontDesk>([] { return -1; });
    auto tables = std::make_shared<TRecordedTableBookings>();
    auto services = std::make_shared<TRelationManagerServices>();
    TServiceInstall<TFrontDeskCheckout, IFrontDeskCheckout> installFrontDesk(frontDesk);
    TServiceInstall<TTableBookings, ITableBookings> installTables(tables);
    TServiceInstall<TRelationManagerExport, IRelationManagerExport> installServices(services);
    // One window serves all the cases. The settings are changed between the calls, so the
    // controller is expected to go by their current values each time.
    QObject* form = Client->OpenFolioParam(QStringLiteral("test"), ftTable, 0, -1, 9, 0, -1, false, false);
    ASSERT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    TFolioXX* controller = Host->FolioXXOf(form);
    const struct {
        const char* Why;
        // A request is sent when table information is switched on and at least one of the two
        // relation managers is enabled. Both enabled without table information sends nothing, and
        // so does table information with neither enabled.
        bool SendTableInfo, Enable, KVBEnable;
        QStringList Requests;
    } cases[] = {
        {"no table information sent", false, true, true, {}},
        {"table information without a relation manager", true, false, false, {}},
        {"the relation manager",
         true,
         true,
         false,
         {QStringLiteral("5/0 hotel 1 enable 1 kvb 0 table 1 room 0 hall 0")}},
        {"the KVB relation manager",
         true,
         false,
         true,
         {QStringLiteral("5/0 hotel 1 enable 0 kvb 1 table 1 room 0 hall 0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRelationManagerSendTableInfo, c.SendTableInfo, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRelationManagerEnable, c.Enable, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKVBRelationManagerEnable, c.KVBEnable, 0));
        tables->Closed.clear();
        services->Requests.clear();
        // Starts as rcfNone and has to stay so: the table folio's path is not expected to report a
        // problem of a reservation.
        controller->CheckoutReservationResultCode = rcfNone;
        Client->StoreReservationToOpen(0, 0, ftNotDefined);
        Client->DoCheckoutReservation(controller);
        // The booking is closed once in each case, whatever the relation manager settings say;
        // only the request depends on them.
        EXPECT_EQ(tables->Closed, QStringList{QStringLiteral("5 booking 71")});
        EXPECT_EQ(services->Requests, c.Requests);
        EXPECT_TRUE(frontDesk->Calls.isEmpty()) << "a table folio is no front-desk check-out";
        EXPECT_EQ(controller->CheckoutReservationResultCode, rcfNone);
        // Nothing is left to open afterwards, unlike a room folio whose main reservation is still
        // open.
        EXPECT_EQ(Client->StoredReferenceNumber, 0);
    }
}

} // namespace vendrix
