// The check-out steps of the folio client controller that reach the front desk,
// the room meters and the check-out services: a batch refuses what the user may
// not check out and binds its payment entry here, the energy charge posts only
// what is new, a deposit moves every reservation row or none, and an early
// check-out keeps its pre-charge, follow-up and statistics row together.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "core/ServicePoint.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "folio/client/CheckoutServices.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "folio/controller/PreChargeForm.h"
#include "folio/controller/RoomMeters.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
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
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCheckoutFakes.WriteReservation*/UPDATE Reservations SET %1 = :pValue"
                                " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest")
                     .arg(QLatin1String(AColumn)));
    q.CommandParams().Set(QStringLiteral("pValue"), AValue);
    q.CommandParams().Set(QStringLiteral("pReference"), AReference);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuest);
    q.ExecSQL();
}

class TChangeHost : public TFakeFolioClientHost {
public:
    void ShowChange(int AFolioNumber, TCurrency AChange) override
    {
        Changes << QStringLiteral("%1 %2").arg(AFolioNumber).arg(AChange.ToString());
    }
    QStringList Changes;
};

class TStatusFrontDesk : public IFrontDeskCheckout {
public:
    bool CheckOut(TDbState*, int, int) override { return false; }
    bool ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus, bool) override
    {
        if (Refused.contains(AGuestNumber))
            return false;
        WriteReservation(AState, "Status", AStatus, AReferenceNumber, AGuestNumber);
        return true;
    }
    void ChangeLineStatus(TDbState*, int AReferenceNumber, int AGuestNumber, int AStatus) override
    {
        Lines << QStringLiteral("%1/%2 %3").arg(AReferenceNumber).arg(AGuestNumber).arg(AStatus);
    }
    QList<int> Refused;
    QStringList Lines;
};

class TMeters : public TNoRoomMeters {
public:
    bool FlexControlCanActivate(int) override { return true; }
    bool FlexControlChargeAll(TDbState*, int AReferenceNumber, int AGuestNumber, int ARoomNumber, int, int,
                              bool) override
    {
        Charges << QStringLiteral("%1/%2 room %3").arg(AReferenceNumber).arg(AGuestNumber).arg(ARoomNumber);
        return true;
    }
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

// The follow-up (as status type * 10 + sub-type) and the statistics row (as adults)
// go on the guest's reservation row; the statistics row may fail as told.
class TServices : public IClientCheckoutServices {
public:
    int ChangeToStatusOnPayment(int ADepositFollowupNumber) override { return ADepositFollowupNumber > 0 ? 2 : -1; }
    bool CreateReservationFollowUp(TDbState* AState, int AReferenceNumber, int AGuestNumber, int, const QString&,
                                   int AType, int ASubType, int) override
    {
        WriteReservation(AState, "Status", AType * 10 + ASubType, AReferenceNumber, AGuestNumber);
        return true;
    }
    bool WriteEarlyCheckoutStatistic(TDbState* AState, int AReferenceNumber, int AGuestNumber, int, int APax) override
    {
        if (StatisticFails == 2)
            throw std::runtime_error("the statistics table is locked");
        if (StatisticFails == 1)
            return false;
        WriteReservation(AState, "Adults", APax, AReferenceNumber, AGuestNumber);
        return true;
    }
    bool ShowPowerMeter(int ARoomNumber, TPowerMeterReading& AReading) override
    {
        MeterRooms << ARoomNumber;
        AReading = Reading;
        return true;
    }
    int StatisticFails = 0;
    TPowerMeterReading Reading;
    QList<int> MeterRooms;
};

// The pre-charge form posts by raising the guest's credit limit on its state.
class TPreChargeWriter : public TNoPreChargeForm {
public:
    explicit TPreChargeWriter(TDbState* AState) : FState(AState) {}
    void SetReferenceNumber(int AValue) override { FReference = AValue; }
    void SetGuestNumber(int AValue) override { FGuest = AValue; }
    bool InitSearch() override { return true; }
    int Pax() override { return 3; }
    bool ShowModal() override
    {
        WriteReservation(FState, "CREDITMAX", 500, FReference, FGuest);
        return true;
    }

private:
    TDbState* FState;
    int FReference = 0;
    int FGuest = 0;
};

class TPreChargeWriters : public TNoPreChargeForms {
public:
    std::unique_ptr<IPreChargeForm> Create(TDbState* AState) override
    {
        return std::make_unique<TPreChargeWriter>(AState);
    }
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
    TFolioXX* OpenRoomFolio(int AGuest)
    {
        if (Form)
            Host->Close(Form);
        QObject* form = Form = Client->OpenFolioParam(QStringLiteral("test"), ftRoom, 5, AGuest, 0, 0, -1, false,
                                                      false);
        EXPECT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        if (!form)
            return nullptr;
        TFolioXX* controller = Host->FolioXXOf(form);
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return controller;
    }

    TMessageRecorder Prompter;
    QObject* Form = nullptr;
    std::shared_ptr<TChangeHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

TEST_F(ClientCheckoutServicesDb, ClientCheckoutBatchSkipsTheRefusedItemUntouchedAndEntersPaymentsHere)
{
    Deny(32);
    TFolioItem owner = Item(ftSales, 0, -1, 12);
    owner.OwnerHouseNumber = 3;
    TPaymentData entry;
    const int before = Count(QStringLiteral("SELECT COUNT(*) FROM Transactions"));
    const QStringList lines = Client->CheckoutBatch({owner, Item(ftSales, 0, -1, 1)}, &entry).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Skipped (Folio: 12): Restricted access for checkout of owner house items."));
    // The other folio went on to its bill (this till writes none: an empty folio).
    EXPECT_EQ(lines[1], QStringLiteral("Skipped (Folio: 1): Unable to write new bill."));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = 12")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Transactions")), before);
    EXPECT_TRUE(entry.Batch);

    // The entry's change, gift certificate and pad go to this controller.
    ASSERT_TRUE(entry.OnChange && entry.OnRedeamGiftCert && entry.OnNumberPad);
    entry.FolioNumberSource = 1;
    entry.Change = TCurrency::FromInt(5);
    entry.OnChange(&entry);
    EXPECT_EQ(Host->Changes, QStringList{QStringLiteral("1 ") + TCurrency::FromInt(5).ToString()});
    entry.PaymentDataResult = false;
    entry.OnRedeamGiftCert(&entry);
    EXPECT_TRUE(entry.PaymentDataResult) << "an entry that is no gift certificate goes on";
    entry.Text.clear();
    entry.OnNumberPad(&entry);
    EXPECT_EQ(entry.Pieces(), 1) << "without a folio window the entry is finished with its own values";
    // An entry that outlives the controller enters nothing more.
    Client.reset();
    entry.OnChange(&entry);
    EXPECT_EQ(Host->Changes.size(), 1);
}

TEST_F(ClientCheckoutServicesDb, ClientCheckoutConsumptionChargesOnlyWhatIsNew)
{
    auto meters = std::make_shared<TMeters>();
    auto services = std::make_shared<TServices>();
    TServiceInstall<TRoomMeters, IRoomMeters> installMeters(meters);
    TServiceInstall<TClientCheckoutServices, IClientCheckoutServices> installServices(services);
    const QDate today = THotelSetupMX::SystemDate();
    QObject sender;

    // The energy interface: silently only on the departure day and with consumption missing.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFlexControlInterface, true, 0));
    const struct {
        const char* Why;
        bool Silent;
        bool DepartureToday;
        bool Charged;
    } flex[] = {
        {"asked for", false, false, true},
        {"silently on a day other than the departure day", true, false, false},
        {"silently on the departure day with nothing missing", true, true, false},
    };
    for (const auto& c : flex) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE ReservationRoomline SET DepartureDate = '%1' WHERE LINENUMBER = 50")
                    .arg((c.DepartureToday ? today : today.addDays(2)).toString(QStringLiteral("yyyyMMdd"))));
        TFolioXX* controller = OpenRoomFolio(1);
        ASSERT_TRUE(controller);
        meters->Charges.clear();
        Client->ChargeConsumption(c.Silent ? nullptr : &sender, &controller->FolioMX());
        EXPECT_EQ(meters->Charges, c.Charged ? QStringList{QStringLiteral("5/1 room 101")} : QStringList());
    }

    // The power meter form: a reading equal to the stored one has nothing to charge.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFlexControlInterface, false, 0));
    TFolioXX* controller = OpenRoomFolio(1);
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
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
        EXPECT_EQ(services->MeterRooms.value(services->MeterRooms.size() - 1), 101);
        EXPECT_EQ(meters->Stores.size(), c.Posted > 0 ? 1 : 0);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Transactions")) > lines, c.Posted > 0);
        EXPECT_EQ(Count(QStringLiteral("SELECT COALESCE(SUM(Pieces), 0) FROM Transactions WHERE ShowOnBillFlag = 1"
                                       " AND WareNumber = 1 AND MovedDeleted = 0")),
                  c.Posted);
    }
}

TEST_F(ClientCheckoutServicesDb, ClientCheckoutDepositMovesEveryReservationRowOrNone)
{
    auto frontDesk = std::make_shared<TStatusFrontDesk>();
    TServiceInstall<TFrontDeskCheckout, IFrontDeskCheckout> installFrontDesk(frontDesk);
    TServiceInstall<TClientCheckoutServices, IClientCheckoutServices> installServices(std::make_shared<TServices>());
    TFolioXX* controller = OpenRoomFolio(1);
    ASSERT_TRUE(controller);
    const struct {
        const char* Why;
        bool AllSubReservations;
        QList<int> Refused;
        bool Result;
        const char* Rows;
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
        entry.PaymentDataResult = !c.Result;
        Client->DoCreateDeposit(controller);
        EXPECT_EQ(entry.PaymentDataResult, c.Result);
        EXPECT_EQ(Reservation5(), QLatin1String(c.Rows));
        EXPECT_EQ(frontDesk->Lines, QStringList{QLatin1String(c.LineChange)});
    }
}

TEST_F(ClientCheckoutServicesDb, ClientCheckoutEarlyCheckOutWritesPreChargeFollowUpAndStatisticsTogether)
{
    auto services = std::make_shared<TServices>();
    TServiceInstall<TClientCheckoutServices, IClientCheckoutServices> installServices(services);
    TServiceInstall<TPreChargeForms, IPreChargeForms> installForms(std::make_shared<TPreChargeWriters>());
    TFolioXX* controller = OpenRoomFolio(1);
    ASSERT_TRUE(controller);
    const struct {
        const char* Why;
        int StatisticFails; // 1: refused, 2: raises
        bool OnTheFoliosState;
        bool Result;
        const char* Rows;
    } cases[] = {
        {"all written", 0, false, true, "0:5,0,0 1:52,500,3"},
        {"the statistics row refused", 1, false, false, "0:5,0,0 1:5,0,0"},
        {"the statistics row refused on the folio's state", 1, true, false, "0:5,0,0 1:5,0,0"},
        {"the statistics row raising on the folio's state", 2, true, false, "0:5,0,0 1:5,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = 5, CREDITMAX = 0, Adults = 0"
                               " WHERE ReferenceNumber = 5"));
        services->StatisticFails = c.StatisticFails;
        TDbState* state = c.OnTheFoliosState ? controller->State() : nullptr;
        bool result = !c.Result;
        if (c.StatisticFails == 2) {
            EXPECT_THROW(Client->EarlyCheckOut(state, 5, 1), std::runtime_error);
            result = false;
        } else {
            result = Client->EarlyCheckOut(state, 5, 1);
        }
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(Reservation5(), QLatin1String(c.Rows));
        if (c.OnTheFoliosState) {
            EXPECT_EQ(controller->State(), state) << "the folio keeps its state";
            EXPECT_FALSE(state->InTransaction());
        }
    }
    // The folio's state still works after a failure on it.
    services->StatisticFails = 0;
    EXPECT_TRUE(Client->EarlyCheckOut(controller->State(), 5, 1));
    EXPECT_EQ(Reservation5(), QLatin1String("0:5,0,0 1:52,500,3"));
}

} // namespace vendrix
