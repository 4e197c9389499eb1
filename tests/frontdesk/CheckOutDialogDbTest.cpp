// The check-out dialogs' controller on guest 1 of reservation 500 (its row: 1 to
// 5 May, 14:00 to 11:00, product 11 at 100 a night and person; its line 4 of room
// type 12): the guest-leaves and guest-pays choices against the system date, what
// Continue charges (a recording PostDays and departure package), the departure it
// writes, and the Continue that writes nothing: a stay changed meanwhile, a stay
// the product's conditions refuse.

#include "ReservationManagerFixture.h"

#include "core/FormatSettings.h"
#include "core/ServicePoint.h"
#include "core/StringFormat.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "folio/store/TransactionFX.h"
#include "frontdesk/commands/CheckOutXX.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/model/HallBookings.h"
#include "reservations/model/ReservationFollowUps.h"
#include "schema/DatabaseSchema.h"

#include <optional>
#include <stdexcept>

namespace vendrix {

namespace {

// The charging procedures as the dialog calls them.
class TRecordedCharges {
public:
    // Copies the registered entries before replacing them, because the pointer Find gives refers
    // to the registry's own entry and the same names are registered again right below. A name that
    // is not registered gives null and is skipped, so the destructor then has nothing to put back
    // for it.
    TRecordedCharges()
    {
        for (const QString& name :
             {QStringLiteral("PostDays"), QStringLiteral("ChargeDeparturePackageWhenErlyCheckout")})
            if (const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(name))
                FKept.push_back(*entry);
        const auto in = [](const char* AName, TFieldType AType) {
            return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
        };
        // The declared names must match those the body looks up. CheckOutDialogWrite takes this
        // parameter list over for its own PostDays, so a change here reaches that fixture too.
        TStoredProcRegistry::Register(
            QStringLiteral("PostDays"),
            {in("ReferenceNumber", ftInteger), in("GuestNumber", ftInteger), in("DayProduct", ftBoolean),
             in("PostFromDateStr", ftString), in("PostToDateStr", ftString), in("UserIDNumber", ftInteger),
             in("FK_TurnoverDepartment", ftInteger), in("ChargeAllDayProducts", ftBoolean),
             in("ChargeCancellationFee", ftBoolean), in("ChargeTables", ftBoolean)},
            [this](TDbState&, TProcParams& AParams) {
                // One text per call, in calling order: from 2 May to 5 May with tables gives "days
                // 20240502-20240505 tables"; without tables the third argument is an empty text
                // and nothing follows the dates.
                Calls << QStringLiteral("days %1-%2%3")
                             .arg(AParams.ParamByName(QStringLiteral("PostFromDateStr")).Value.toString(),
                                  AParams.ParamByName(QStringLiteral("PostToDateStr")).Value.toString(),
                                  AParams.ParamByName(QStringLiteral("ChargeTables")).Value.toBool()
                                      ? QStringLiteral(" tables")
                                      : QString());
                return 0;
            });
        TStoredProcRegistry::Register(
            QStringLiteral("ChargeDeparturePackageWhenErlyCheckout"),
            {in("ReferenceNumber", ftInteger), in("GuestNumber", ftInteger), in("FK_TurnoverDepartment", ftInteger)},
            [this](TDbState&, TProcParams&) {
                // Just the fact of the call is kept; the guest and folio behind it are checked in
                // TheDeparturePackageGoesToTheGuestsFolio.
                Calls << QStringLiteral("departure package");
                return 0;
            });
    }
    // The registered bodies hold this object's pointer, so they have to leave the registry before
    // Calls is gone. The kept entries go back under their names afterwards, with their parameters,
    // body and Atomic setting.
    ~TRecordedCharges()
    {
        TStoredProcRegistry::Unregister(QStringLiteral("PostDays"));
        TStoredProcRegistry::Unregister(QStringLiteral("ChargeDeparturePackageWhenErlyCheckout"));
        for (const TStoredProcRegistry::Entry& entry : FKept)
            TStoredProcRegistry::Register(entry.Name, entry.Params, entry.Body, entry.Atomic);
    }
    // Grows until a test clears it. Tests that compare what Continue charged clear it just before,
    // so that anything the showing or the choices called is not counted.
    QStringList Calls;

private:
    std::vector<TStoredProcRegistry::Entry> FKept;
};

// Tables booked after every departure.
class TTablesAfter : public TNoHallBookings {
public:
    int Cancelled = 0;
    // True whatever the guest and date, so whether the user is asked depends on the dialog's own
    // use and not on the bookings.
    bool TableExistsAfterDate(int, int, const QDate&) override { return true; }
    void CancelTableBookings(TDbState*, int, int, const QDate&) override { ++Cancelled; }
};

// The wanted-deposit recalculation of the follow-ups, recorded: what was proposed,
// whether a unit was open then and when it was written, and a refusal.
class TRecordedDeposits : public TNoReservationFollowUps {
public:
    void PrepareDepositRecalc(TDepositRecalcRequest& ARequest) override
    {
        // Leaves the request as it came and notes it as text: reservation 500, guest 1, cut from
        // 1-5 May to 1-2 May gives "500/1 0501-0505 to 0501-0502".
        Prepared << QStringLiteral("%1/%2 %3-%4 to %5-%6")
                        .arg(ARequest.ReferenceNumber)
                        .arg(ARequest.GuestNumber)
                        .arg(ARequest.OldArrivalDate.toString(QStringLiteral("MMdd")),
                             ARequest.OldDepartureDate.toString(QStringLiteral("MMdd")),
                             ARequest.NewArrivalDate.toString(QStringLiteral("MMdd")),
                             ARequest.NewDepartureDate.toString(QStringLiteral("MMdd")));
        // With State still null this notes false, which would look the same as "no unit open"; a
        // test that checks the list has to set State first.
        PreparedInUnit << (State && State->InTransaction());
    }
    bool RecalcDepositRules(TDbState* AState, TDepositRecalcRequest&, QString& AErrorMessage) override
    {
        // Two conditions in one value: the call must come on the very state the test knows, and
        // that state must have a transaction open. A unit on some other state would be noted as
        // false.
        WrittenInUnit << (AState == State && AState->InTransaction());
        // The text is emptied on acceptance, so no message of an earlier refusal is left in the
        // caller's string. On refusal the same text is expected among the dialog's messages.
        AErrorMessage = Refuse ? QStringLiteral("The deposits were changed meanwhile.") : QString();
        return !Refuse;
    }
    TDbState* State = nullptr;
    bool Refuse = false;
    QStringList Prepared;
    QList<bool> PreparedInUnit;
    QList<bool> WrittenInUnit;
};

// Arrangements whose every recreation finds a line over its ware's rule; whether
// the caller's unit was open when asked.
class TOverRuleArrangements : public TNoReservationArrangements {
public:
    void GenerateArrangement(TGenerateArrangementParams& AParams) override
    {
        // A request without a state is noted as false, the same as one whose unit is closed; the
        // test accepts neither.
        AskedInUnit << (AParams.State && AParams.State->InTransaction());
        // Reports a recreation together with a rule text, but makes no lines. A test can so follow
        // the warning through the dialog without any ware or stock rows.
        AParams.ArrangementResult = uarRecreateCalled;
        AParams.WareRuleText = QStringLiteral("There are 0 Wine available");
    }
    QList<bool> AskedInUnit;
};

} // namespace

class CheckOutDialog : public TReservationManagerTest {
protected:
    void SetUp() override
    {
        TReservationManagerTest::SetUp();
        // The tables are made in a unit of their own and committed first, since the inserts below
        // go through db and need them to exist.
        TXStateGuard tables(QStringLiteral("CheckOutDialog.Tables"));
        TDatabaseSchema::CreateTables(tables.State(),
                                      {QStringLiteral("System"), QStringLiteral("Products"), QStringLiteral("Personel"),
                                       QStringLiteral("FollowUp"), QStringLiteral("ReservationFollowUpXTab")});
        tables.Commit();
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " VALUES (11, 'Bed and breakfast', 0, 0, 0, 0)");
        // The guest's line keeps the guest's stay.
        db.Exec("UPDATE ReservationRoomline SET ArrivalDate = '20240501', ArrivalTime = '14:00', DepartureDate ="
                " '20240505', DepartureTime = '11:00' WHERE LINENUMBER = 4");
        pricing = Pricing();
        // Comes after the base SetUp, so the entries kept for later are those registered by then,
        // and TearDown gives the same ones back.
        charges = std::make_unique<TRecordedCharges>();
    }
    void TearDown() override
    {
        // The dialog goes first because it was built on the state of the unit, which must outlast
        // it. Resetting the charges then restores the procedures, and the hall bookings are set
        // back because a test may have installed TTablesAfter for the whole process.
        xx.reset();
        charges.reset();
        THallBookings::Install(std::make_shared<TNoHallBookings>());
        TReservationManagerTest::TearDown();
    }
    void SetSystemDate(const QDate& ADate)
    {
        // Deleting first leaves exactly one System row however often a test changes the date. The
        // reload has to come after the insert, or the program would go on with the date it read
        // before.
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, :d)", P({{"d", ADate.toString("yyyyMMdd")}}));
        THotelSetupTX::SystemDateReload();
    }
    // The dialog on guest 1, shown, in a unit of the test's.
    // ABeginLater: the unit begins only when the test begins it (on an engine of one
    // writer nobody else could change the rows while it is open).
    TCheckOutXX& Show(const QDate& ASystemDate, TUseCheckoutFormAs AUse = ufaCheckout, bool ATwin = false,
                      bool ABeginLater = false)
    {
        // The date is written before the unit begins: with one writer allowed, an open unit would
        // keep this write out. The dialog comes after both, as it needs the unit's state. A
        // further Show replaces xx, so a reference returned earlier must not be used after it.
        SetSystemDate(ASystemDate);
        // The third argument says whether the transaction begins at once. With ABeginLater the
        // state exists but has none open, so Continue begins and ends its own unless the test
        // calls BeginTrans first.
        unit = std::make_unique<TXStateGuard>(QStringLiteral("CheckOutDialog"), false, !ABeginLater);
        xx = std::make_unique<TCheckOutXX>(unit->State());
        xx->ReferenceNumber = 500;
        xx->GuestNumber = 1;
        xx->UseFormAs = AUse;
        xx->Twin = ATwin;
        xx->TurnoverDepartment = 7;
        // The keys and the use have to be set before this, as the search works from them. A failed
        // search is reported as a test failure, but the dialog is returned all the same.
        EXPECT_TRUE(xx->InitSearch());
        return *xx;
    }
    QString StoredDeparture()
    {
        // Reads through db and not through the dialog, so a test whose unit is still open calls
        // Commit first. A missing row gives an empty text, which matches none of the expected
        // dates.
        QSqlQuery q = db.Exec("SELECT DepartureDate FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1");
        return q.next() ? q.value(0).toString() : QString();
    }
    // Uses the program's short date format, the one the dialog's rows are compared in, so the
    // expectations hold under whatever format is set. Stored dates are compared as yyyyMMdd
    // instead.
    static QString Day(const QDate& ADate) { return ADate.toString(TFormatSettings::Current().ShortDateFormat); }

    std::shared_ptr<TManagerRatePricing> pricing;
    std::unique_ptr<TRecordedCharges> charges;
    std::unique_ptr<TCheckOutXX> xx;
};

TEST_F(CheckOutDialog, TheBeforeRowShowsTheStoredStay)
{
    TCheckOutXX& dialog = Show(QDate(2024, 5, 2));
    dialog.FormShow();
    const QStringList& before = dialog.Before();
    ASSERT_EQ(before.size(), int(kcoColumnCount));
    EXPECT_EQ(before[kcoArrival], Day(QDate(2024, 5, 1)));
    EXPECT_EQ(before[kcoArrivalTime], QStringLiteral("14:00"));
    // Nights, not calendar days: 1 May to 5 May touches five days but counts 4.
    EXPECT_EQ(before[kcoDays], QStringLiteral("4"));
    EXPECT_EQ(before[kcoDeparture], Day(QDate(2024, 5, 5)));
    EXPECT_EQ(before[kcoDepartureTime], QStringLiteral("11:00"));
    EXPECT_EQ(before[kcoAdults], QStringLiteral("2")) << "summed over the guest's lines";
    EXPECT_EQ(before[kcoProduct], QStringLiteral("Bed and breakfast"));
    EXPECT_EQ(dialog.CustomerName(), QStringLiteral("Berg")) << "the guest's own address";
    EXPECT_EQ(dialog.Pax(), 2);
    EXPECT_EQ(dialog.OriginalDepartureDate(), QDate(2024, 5, 5));
    // For a guest in the house the range runs from the system date, not from the arrival on 1 May,
    // up to the booked departure. The picker can shorten this stay but not lengthen it.
    EXPECT_EQ(dialog.PickerMinimum(), QDate(2024, 5, 2));
    EXPECT_EQ(dialog.PickerMaximum(), QDate(2024, 5, 5));
}

TEST_F(CheckOutDialog, TheChoicesGiveTheDepartureAndWhatIsCharged)
{
    const struct {
        const char* Name;
        QDate System;
        TCheckoutOptions Leave;
        TCheckoutOptions Pay;
        // Used just for coUntildate; the other cases leave it as an invalid, empty date.
        QDate PayDate;
        QDate Departure;
        // The pay choice expected to be down after both presses. It can differ from Pay: leaving
        // tomorrow on the day of departure is expected to end with coWholeStay although no pay
        // choice was made.
        TCheckoutOptions GuestPay;
        // Days run from the later of system date and arrival. A pay-to date is the morning after
        // the last charged night: paying to 4 May on 2 May charges 20240502-20240503. The whole
        // stay is passed with its departure day, 20240502-20240505. Paying to 2 May when today is
        // 3 May leaves no day to charge, so the departure package is called and PostDays is not.
        QString Charged;
        QString Stored;
    } cases[] = {
        // "Today" on the day of arrival leaves that day and presses "Next night".
        {"arriving and leaving today",
         {2024, 5, 1},
         coToday,
         coNotDefined,
         {},
         {2024, 5, 1},
         coTomorrow,
         "days 20240501-20240501",
         "20240501"},
        {"arrival in the future, today",
         {2024, 4, 28},
         coToday,
         coNotDefined,
         {},
         {2024, 5, 1},
         coTomorrow,
         "days 20240501-20240501",
         "20240501"},
        // The "Today" of the showing pressed "Next night", which stays down.
        {"arrival in the future, tomorrow",
         {2024, 4, 28},
         coTomorrow,
         coNotDefined,
         {},
         {2024, 5, 2},
         coTomorrow,
         "days 20240501-20240501",
         "20240502"},
        {"tomorrow on the day of departure keeps it",
         {2024, 5, 5},
         coTomorrow,
         coNotDefined,
         {},
         {2024, 5, 5},
         coWholeStay,
         "days 20240505-20240505",
         "20240505"},
        {"the whole stay passes the booked departure",
         {2024, 5, 2},
         coWholeStay,
         coWholeStay,
         {},
         {2024, 5, 5},
         coWholeStay,
         "days 20240502-20240505",
         "20240505"},
        {"another pay-to date passes the day before",
         {2024, 5, 2},
         coWholeStay,
         coUntildate,
         {2024, 5, 4},
         {2024, 5, 5},
         coUntildate,
         "days 20240502-20240503",
         "20240505"},
        {"paid before today and leaving today: the departure package",
         {2024, 5, 3},
         coToday,
         coUntildate,
         {2024, 5, 2},
         {2024, 5, 3},
         coUntildate,
         "departure package",
         "20240503"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCheckOutXX& dialog = Show(c.System);
        dialog.FormShow();
        dialog.PressLeave(c.Leave);
        // The date has to be in place before the press, which works the after row out from it.
        if (c.Pay == coUntildate)
            dialog.PayDate = c.PayDate;
        // Pressed even with coNotDefined. Those cases expect the choice that the leave press or
        // the showing brought about, so an undefined pay choice must not disturb it.
        dialog.PressPay(c.Pay);
        EXPECT_EQ(dialog.After()[kcoDeparture].toStdString(), Day(c.Departure).toStdString());
        EXPECT_EQ(dialog.GuestPay, c.GuestPay);
        charges->Calls.clear();
        EXPECT_EQ(dialog.Continue(), corDone) << dialog.Messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(charges->Calls.join(QLatin1Char(';')).toStdString(), c.Charged.toStdString());
        // Show began this unit, so Continue leaves it open, and the departure has to be committed
        // before it is read back through db.
        Commit();
        EXPECT_EQ(StoredDeparture().toStdString(), c.Stored.toStdString());
        // Guest row and line both go back to 5 May. If one stayed shortened, the next case would
        // start from another stay, or from a line that no longer agrees with its guest.
        db.Exec("UPDATE Reservations SET DepartureDate = '20240505', DepartureTime = '11:00' WHERE ReferenceNumber ="
                " 500 AND GuestNumber = 1");
        db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240505', DepartureTime = '11:00' WHERE LINENUMBER ="
                " 4");
    }
}

TEST_F(CheckOutDialog, APayToDateOnTheArrivalShowsNothingWithoutPricing)
{
    TCheckOutXX& dialog = Show(QDate(2024, 4, 28));
    dialog.FormShow();
    // Set to zero after FormShow, as the showing may price by itself; what counts is what the
    // press below adds.
    pricing->Calls = 0;
    dialog.PressPay(coToday);
    // The system date, 28 April, lies before the arrival, so "today" is raised to 1 May. From
    // arrival to pay-to date there are then no nights, which is why both amounts are zero and
    // pricing is not asked.
    EXPECT_EQ(dialog.PayToDate, QDate(2024, 5, 1));
    EXPECT_EQ(TString::ToCurr(dialog.After()[kcoFirstDay]), TCurrency());
    EXPECT_EQ(TString::ToCurr(dialog.After()[kcoTotal]), TCurrency());
    EXPECT_EQ(pricing->Calls, 0);
    // "Next night" prices the guest's one night.
    dialog.PressPay(coTomorrow);
    // The pay-to date moves on to 2 May, which leaves one night, 1 to 2 May, at 100.
    EXPECT_EQ(TString::ToCurr(dialog.After()[kcoTotal]), Money(100));
}

TEST_F(CheckOutDialog, TheTablesAreAskedAboutBeforeAnythingIsRead)
{
    auto tables = std::make_shared<TTablesAfter>();
    // Installed before the dialog is shown and continued, so that it finds bookings after the new
    // departure. TearDown takes it out again.
    THallBookings::Install(tables);
    TCheckOutXX& dialog = Show(QDate(2024, 5, 2));
    int asked = 0;
    dialog.OnAskCancelTables = [&] {
        ++asked;
        // No unit of the dialog's is open while the user answers.
        EXPECT_TRUE(charges->Calls.isEmpty());
        return true;
    };
    dialog.FormShow();
    EXPECT_EQ(dialog.Continue(), corDone);
    EXPECT_EQ(asked, 1);
    // The answer was yes, so the bookings are cancelled once; together with the count of questions
    // this shows that the user is not asked again on the way.
    EXPECT_EQ(tables->Cancelled, 1);
}

TEST_F(CheckOutDialog, AStayChangedMeanwhileOrRefusedWritesNothing)
{
    const struct {
        const char* Name;
        bool ChangeMeanwhile;
        bool Refused;
        TCheckOutResult Result;
        QString Message;
    } cases[] = {
        {"the line's total changed by another user", true, false, corChanged, TCheckOutXX::ChangedText()},
        {"the shortened stay is too short for the product", false, true, corInvalid,
         TCheckOutXX::RestrictionText(2104)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        pricing->Conditions.clear();
        if (c.Refused)
            pricing->Conditions[11] = {ceMinimumDaysNotMet};
        TCheckOutXX& dialog = Show(QDate(2024, 5, 2), ufaCheckout, false, true);
        dialog.FormShow();
        // Written between FormShow and Continue: the dialog has read a total of 400 and the row
        // now says 999. The difference must be noticed although the dates are unchanged.
        if (c.ChangeMeanwhile)
            db.Exec("UPDATE ReservationRoomline SET TotalPrice = 999 WHERE LINENUMBER = 4");
        // Begun after the other user's change, which a single-writer engine could not take while
        // this unit was open. Continue then runs inside the test's unit.
        unit->State()->BeginTrans();
        charges->Calls.clear();
        EXPECT_EQ(dialog.Continue(), c.Result);
        EXPECT_EQ(dialog.Messages(), QStringList{c.Message});
        EXPECT_TRUE(charges->Calls.isEmpty());
        // Committed on purpose even though nothing should have been written: a write left over in
        // the unit would become visible in the next check, where a rollback would hide it.
        Commit();
        EXPECT_EQ(StoredDeparture(), QStringLiteral("20240505"));
        db.Exec("UPDATE ReservationRoomline SET TotalPrice = 400 WHERE LINENUMBER = 4");
    }
}

TEST_F(CheckOutDialog, TheCallersRowsGoInTheChargesOwnUnitOrNothingIsWritten)
{
    const struct {
        const char* Name;
        bool Accept;
        TCheckOutResult Result;
        const char* Departure;
    } cases[] = {
        {"the caller's rows written", true, corDone, "20240502"},
        {"the caller's rows refused", false, corChanged, "20240505"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Shown with no unit open: Continue begins its own.
        TCheckOutXX& dialog = Show(QDate(2024, 5, 2), ufaCheckout, false, true);
        dialog.FormShow();
        bool inUnit = false;
        dialog.OnWritten = [&](TDbState* AState) {
            // Noted inside the callback, because by the time Continue returns the unit has ended
            // and the question could no longer be answered.
            inUnit = AState == unit->State() && AState->InTransaction();
            // On the unit's own connection: another would wait for its lock.
            QSqlQuery write(AState->Database());
            EXPECT_TRUE(
                write.exec("UPDATE Reservations SET CREDITMAX = 77 WHERE ReferenceNumber = 500 AND GuestNumber = 1"));
            // The answer decides over the whole unit. After false, the departure the dialog wrote
            // and the CREDITMAX written just above both have to be gone: 5 May is stored again and
            // no row has 77.
            return c.Accept;
        };
        // The precondition of the case: with a unit already open, Continue would not end it, and
        // the check after it would mean nothing.
        EXPECT_FALSE(unit->State()->InTransaction());
        EXPECT_EQ(dialog.Continue(), c.Result);
        EXPECT_TRUE(inUnit);
        EXPECT_FALSE(unit->State()->InTransaction()) << "the unit ended with Continue";
        EXPECT_EQ(StoredDeparture(), QLatin1String(c.Departure));
        EXPECT_EQ(
            Count(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 500 AND CREDITMAX = 77")),
            c.Accept ? 1 : 0);
        if (!c.Accept) {
            EXPECT_EQ(dialog.Messages(), QStringList{QStringLiteral("The reservation could not be changed.")});
        }
        db.Exec("UPDATE Reservations SET CREDITMAX = 0, DepartureDate = '20240505' WHERE ReferenceNumber = 500");
        db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240505' WHERE LINENUMBER = 4");
    }
}

TEST_F(CheckOutDialog, AShortenedStaysWantedDepositsAreProposedBeforeTheUnitAndWrittenInIt)
{
    auto deposits = std::make_shared<TRecordedDeposits>();
    TServiceInstall<TReservationFollowUps, IReservationFollowUps> install(deposits);
    const struct {
        const char* Name;
        bool Refuse;
        TCheckOutResult Result;
        const char* Departure;
    } cases[] = {
        {"the new deposits written", false, corDone, "20240502"},
        {"the deposits changed meanwhile", true, corChanged, "20240505"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // One recorder serves both cases, and the lists are compared whole, so entries of the
        // first case would fail the second.
        deposits->Prepared.clear();
        deposits->PreparedInUnit.clear();
        deposits->WrittenInUnit.clear();
        deposits->Refuse = c.Refuse;
        TCheckOutXX& dialog = Show(QDate(2024, 5, 2), ufaCheckout, false, true);
        // Show makes a new unit for each case, so the recorder has to be given the new state after
        // it and before Continue.
        deposits->State = unit->State();
        dialog.FormShow();
        EXPECT_EQ(dialog.Continue(), c.Result);
        // A list of exactly one entry also shows that the recalculation is prepared once, with the
        // old stay beside the new one.
        EXPECT_EQ(deposits->Prepared, QStringList{QStringLiteral("500/1 0501-0505 to 0501-0502")});
        EXPECT_EQ(deposits->PreparedInUnit, QList<bool>{false}) << "the dialog is asked with no unit open";
        // Holds for the refused case too: the rules are asked inside the unit, and it is their
        // refusal that undoes the departure.
        EXPECT_EQ(deposits->WrittenInUnit, QList<bool>{true});
        EXPECT_EQ(StoredDeparture(), QLatin1String(c.Departure));
        if (c.Refuse) {
            EXPECT_EQ(dialog.Messages(), QStringList{QStringLiteral("The deposits were changed meanwhile.")});
        }
        db.Exec("UPDATE Reservations SET DepartureDate = '20240505' WHERE ReferenceNumber = 500");
        db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240505' WHERE LINENUMBER = 4");
    }
}

using ArrangementRecreationWareRulesAtCheckOut = CheckOutDialog;

// The shortened stay's lines made anew over a ware's rule: the warning comes with
// the written stay, after its unit of work; a stay not written brings none.
TEST_F(ArrangementRecreationWareRulesAtCheckOut, TheWarningIsShownAfterTheCommit)
{
    auto arrangements = std::make_shared<TOverRuleArrangements>();
    TServiceInstall<TReservationArrangements, IReservationArrangements> installArrangements(arrangements);
    // Serves here as the means to make the unit fail: its refusal rolls the stay back although the
    // arrangement lines were asked for as well.
    auto deposits = std::make_shared<TRecordedDeposits>();
    TServiceInstall<TReservationFollowUps, IReservationFollowUps> installDeposits(deposits);
    const struct {
        const char* Name;
        bool Refuse;
        TCheckOutResult Result;
        QStringList Messages;
        const char* Departure;
    } cases[] = {
        {"written", false, corDone, {QStringLiteral("There are 0 Wine available")}, "20240502"},
        {"rolled back", true, corChanged, {QStringLiteral("The deposits were changed meanwhile.")}, "20240505"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        arrangements->AskedInUnit.clear();
        deposits->Refuse = c.Refuse;
        TCheckOutXX& dialog = Show(QDate(2024, 5, 2), ufaCheckout, false, true);
        deposits->State = unit->State();
        dialog.FormShow();
        EXPECT_EQ(dialog.Continue(), c.Result);
        // Needed beside the next check, which an empty list would pass: without it, a dialog that
        // never asked for the lines would go unnoticed.
        EXPECT_FALSE(arrangements->AskedInUnit.isEmpty());
        EXPECT_FALSE(arrangements->AskedInUnit.contains(false)) << "the lines are made in the stay's unit";
        EXPECT_FALSE(unit->State()->InTransaction()) << "the unit ended before the texts are read";
        // Compared as a whole list. The rolled back case must show the deposit text alone, since
        // the wine warning speaks of lines that are no longer there.
        EXPECT_EQ(dialog.Messages(), c.Messages);
        EXPECT_EQ(StoredDeparture(), QLatin1String(c.Departure));
        db.Exec("UPDATE Reservations SET DepartureDate = '20240505' WHERE ReferenceNumber = 500");
        db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240505' WHERE LINENUMBER = 4");
    }
}

TEST_F(CheckOutDialog, PreChargeDialogUnseenWithTheWholeStay)
{
    auto tables = std::make_shared<TTablesAfter>();
    THallBookings::Install(tables);
    TCheckOutXX& dialog = Show(QDate(2024, 5, 2), ufaPreCharge, true);
    int asked = 0;
    // Counts and answers yes in one expression. A question asked by mistake would therefore also
    // cancel the tables and show up in both checks below.
    dialog.OnAskCancelTables = [&] { return ++asked > 0; };
    // The choices are set as fields, not pressed, because this dialog is not shown:
    // InitPreChargeData takes the place of FormShow and works from what it finds in them.
    dialog.GuestLeave = coWholeStay;
    dialog.GuestPay = coWholeStay;
    pricing->Calls = 0;
    dialog.InitPreChargeData();
    EXPECT_EQ(pricing->Calls, 0) << "the whole stay copies the booked prices";
    EXPECT_EQ(dialog.After(), dialog.Before());
    EXPECT_TRUE(dialog.ChargeTablesVisible());
    EXPECT_EQ(dialog.Continue(), corDone);
    // The suffix shows that ChargeTables was passed as true. In the check-out cases above, the
    // expected texts come without it.
    EXPECT_EQ(charges->Calls, QStringList{QStringLiteral("days 20240502-20240505 tables")});
    EXPECT_EQ(asked, 0) << "no tables question in pre-charge use";
    EXPECT_EQ(tables->Cancelled, 0);
    Commit();
    EXPECT_EQ(StoredDeparture(), QStringLiteral("20240505"));

    // "Tomorrow" recomputes the after row at once.
    TCheckOutXX& again = Show(QDate(2024, 5, 2), ufaPreCharge, true);
    again.GuestLeave = coWholeStay;
    again.GuestPay = coWholeStay;
    again.FormShow();
    again.PressLeave(coTomorrow);
    // Tomorrow counts from the system date, 2 May, and gives 3 May; from the arrival on 1 May that
    // makes 2 nights.
    EXPECT_EQ(again.After()[kcoDeparture], Day(QDate(2024, 5, 3)));
    EXPECT_EQ(again.After()[kcoDays], QStringLiteral("2"));
}

} // namespace vendrix

namespace vendrix {

TEST_F(CheckOutDialog, TheDeparturePackageGoesToTheGuestsFolio)
{
    // The program's own procedures again, the folio's package recorded.
    charges.reset();
    TXStateGuard tables(QStringLiteral("CheckOutDialog.Folios"));
    TDatabaseSchema::CreateTables(tables.State(), {QStringLiteral("Folios")});
    tables.Commit();
    const TStoredProcRegistry::Entry* real = TStoredProcRegistry::Find(QStringLiteral("PostMissingPackageTransaction"));
    // A copy, because the registration below replaces the entry the pointer refers to.
    const std::optional<TStoredProcRegistry::Entry> kept = real ? std::optional<TStoredProcRegistry::Entry>(*real)
                                                                : std::nullopt;
    QList<int> folios;
    TStoredProcRegistry::Register(QStringLiteral("PostMissingPackageTransaction"),
                                  {TProcParam{QStringLiteral("FolioNumber"), ftInteger, ptInput, {}}},
                                  [&](TDbState&, TProcParams& AParams) {
                                      folios << AParams.ParamByName(QStringLiteral("FolioNumber")).AsInteger();
                                      return 0;
                                  });
    const auto charge = [](int AGuest) {
        // A unit of the call's own, which hides the fixture's member of the same name. It is
        // committed per call, so the two charges do not depend on each other.
        TXStateGuard unit(QStringLiteral("CheckOutDialog.Package"));
        EXPECT_TRUE(TTransactionFX::ChargeDeparturePackageWhenErlyCheckout(unit.State(), 500, AGuest, 7));
        unit.Commit();
    };
    charge(1);
    // The guest has no folio row yet. The charge must still return true, as the lambda expects,
    // and simply post nothing.
    EXPECT_TRUE(folios.isEmpty()) << "no folio, no package";
    // Guest 2 of the same reservation gets folio 78 so that a lookup by reservation number alone
    // would be caught: the expected list is 77 and nothing else.
    db.Exec(
        "INSERT INTO Folios (FolioNumber, HotelCustomerNumber, ReferenceNumber, GuestNumber) VALUES (77, 10, 500, 1),"
        " (78, 10, 500, 2)");
    charge(1);
    EXPECT_EQ(folios, QList<int>{77});
    if (kept)
        TStoredProcRegistry::Register(kept->Name, kept->Params, kept->Body, kept->Atomic);
}

} // namespace vendrix

namespace vendrix {

// The arrangement lines, raising while told to.
class TRaisingArrangements : public TNoReservationArrangements {
public:
    bool Raise = false;
    void GenerateArrangement(TGenerateArrangementParams&) override
    {
        // Raised as a plain standard exception, not as a database error. Continue is expected to
        // turn it into corNotWritten, as it does with a refused write.
        if (Raise)
            throw std::runtime_error("the arrangement lines are locked");
    }
};

// A write-back the database refuses (or the arrangement lines raising), on the
// guest leaving on 2 May instead of 5 May: rooms 101 and 102 are the sub-room and
// the parent, and the guest's line is in 101, so shortening the stay recounts the
// parent's blocks. The charge is a row of its own, so a charge rolled back is seen
// to be gone.
class CheckOutDialogWrite : public CheckOutDialog {
protected:
    void SetUp() override
    {
        CheckOutDialog::SetUp();
        db.Exec("UPDATE Rooms SET ParentRoomNumber = 102 WHERE RoomNumber = 101");
        db.Exec("UPDATE ReservationRoomline SET RoomNumber = 101 WHERE LINENUMBER = 4");
        db.Exec("CREATE TABLE CheckOutCharged (Nights VARCHAR(20))");
        // The highest line number before a dialog has written. Lines above it were added by a
        // Continue and are deleted after each case.
        lastLine = Count(QStringLiteral("SELECT MAX(LINENUMBER) FROM ReservationRoomline"));
        // The fixture's stand-in gives the parameters.
        const std::vector<TProcParam> params = TStoredProcRegistry::Find(QStringLiteral("PostDays"))->Params;
        TStoredProcRegistry::Register(QStringLiteral("PostDays"), params, [](TDbState& AState, TProcParams& AParams) {
            // Writes on the state it is handed, so the row belongs to the same unit as the stay
            // and disappears with a rollback. An entry in TRecordedCharges::Calls would survive
            // one and prove nothing here.
            TBaseQuery q(&AState);
            q.SetCommand(QStringLiteral("/*CheckOutDialogWrite.PostDays*/INSERT INTO CheckOutCharged (Nights)"
                                        " VALUES (:pNights)"));
            q.CommandParams().Set(QStringLiteral("pNights"),
                                  AParams.ParamByName(QStringLiteral("PostFromDateStr")).Value.toString()
                                      + QLatin1Char('-')
                                      + AParams.ParamByName(QStringLiteral("PostToDateStr")).Value.toString());
            q.ExecSQL();
            return 0;
        });
    }
    // ATable refuses AEvent of the rows the condition picks (old and new row as OLD
    // and NEW).
    void Refuse(const char* ATable, const char* AEvent, const char* AWhen)
    {
        // PostgreSQL triggers call a function, so one is made first, and its WHEN condition needs
        // parentheses. SQLite takes the body in the trigger itself. Both use one fixed trigger
        // name, so Allow has to be called before the next Refuse.
        if (TTestDatabase::UsePostgres()) {
            db.Exec("CREATE OR REPLACE FUNCTION RefuseWrite() RETURNS trigger LANGUAGE plpgsql AS $b$ BEGIN"
                    " RAISE EXCEPTION 'the write was refused'; END $b$");
            db.Exec(QStringLiteral("CREATE TRIGGER RefuseWrite BEFORE %1 ON %2 FOR EACH ROW WHEN (%3)"
                                   " EXECUTE FUNCTION RefuseWrite()")
                        .arg(QLatin1String(AEvent), QLatin1String(ATable), QLatin1String(AWhen)));
        } else {
            // ABORT undoes the failing statement but leaves the SQLite transaction open, while an
            // error in PostgreSQL blocks the transaction until a rollback. The dialog has to undo
            // its earlier writes itself in either case.
            db.Exec(QStringLiteral("CREATE TRIGGER RefuseWrite BEFORE %1 ON %2 WHEN %3 BEGIN"
                                   " SELECT RAISE(ABORT, 'the write was refused'); END")
                        .arg(QLatin1String(AEvent), QLatin1String(ATable), QLatin1String(AWhen)));
        }
        // Kept for Allow, since PostgreSQL drops a trigger by name and table.
        FRefusing = ATable;
    }
    void Allow()
    {
        db.Exec(TTestDatabase::UsePostgres() ? QStringLiteral("DROP TRIGGER RefuseWrite ON %1").arg(FRefusing)
                                             : QStringLiteral("DROP TRIGGER RefuseWrite"));
    }
    // What a refused Continue must leave as it was: the person's and the line's
    // stay, the line's prices, the rooms' blocks and the charges.
    QString Stored()
    {
        QSqlQuery person = db.Exec("SELECT DepartureDate FROM Reservations WHERE ReferenceNumber = 500 AND"
                                   " GuestNumber = 1");
        QSqlQuery line = db.Exec("SELECT DepartureDate, Price, TotalPrice FROM ReservationRoomline WHERE"
                                 " LINENUMBER = 4");
        // A missing row gives an empty text, which fails the test's check of the starting state
        // before anything is tried.
        if (!person.next() || !line.next())
            return QString();
        return QStringLiteral("%1 line %2 %3/%4 blocks %5 charged %6")
            .arg(person.value(0).toString(), line.value(0).toString())
            .arg(line.value(1).toDouble())
            .arg(line.value(2).toDouble())
            .arg(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomline")))
            .arg(Count(QStringLiteral("SELECT COUNT(*) FROM CheckOutCharged")));
    }
    int lastLine = 0;

private:
    QString FRefusing;
};

TEST_F(CheckOutDialogWrite, ARefusedWriteBackChargesNothingAndATryAfterwardsWrites)
{
    const struct {
        const char* Name;
        const char* Table;
        const char* Event;
        // Picks out a single step. The recount is caught by an insert for the parent room 102,
        // which the guest's own line in 101 does not match. The last case has no table at all and
        // lets the arrangement lines raise instead.
        const char* When;
    } cases[] = {
        {"the person's row", "Reservations", "UPDATE", "NEW.DepartureDate <> OLD.DepartureDate"},
        {"the line", "ReservationRoomline", "UPDATE", "NEW.DepartureDate <> OLD.DepartureDate"},
        {"the occupancy recount", "ReservationRoomline", "INSERT", "NEW.RoomNumber = 102"},
        {"the arrangement lines", nullptr, nullptr, nullptr},
    };
    auto arrangements = std::make_shared<TRaisingArrangements>();
    TServiceInstall<TReservationArrangements, IReservationArrangements> install(arrangements);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCheckOutXX& dialog = Show(QDate(2024, 5, 2), ufaCheckout, false, true);
        dialog.FormShow();
        const QString before = Stored();
        // Confirms that the previous case was fully put back; an ASSERT, because the comparisons
        // below would be pointless from any other start.
        ASSERT_TRUE(before.startsWith(QStringLiteral("20240505 line 20240505 100/400 blocks"))) << before.toStdString();
        if (c.Table)
            Refuse(c.Table, c.Event, c.When);
        arrangements->Raise = !c.Table;
        // In a unit of the dialog's own, and in a savepoint of the caller's.
        EXPECT_EQ(dialog.Continue(), corNotWritten);
        EXPECT_FALSE(unit->State()->InTransaction());
        // The general sentence comes first and the reason second. The reason is checked just for
        // being there, as its wording depends on the database engine.
        ASSERT_EQ(dialog.Messages().size(), 2) << dialog.Messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dialog.Messages().front(), QStringLiteral("The reservation could not be changed."));
        EXPECT_FALSE(dialog.Messages().back().isEmpty()) << "the reason";
        EXPECT_EQ(Stored(), before);
        // The second try runs in a unit that is already open. The dialog must undo its own part
        // and leave the rest usable: the unit is still open afterwards, can be committed, and the
        // commit brings in nothing of the refused stay.
        unit->State()->BeginTrans();
        EXPECT_EQ(dialog.Continue(), corNotWritten);
        EXPECT_TRUE(unit->State()->InTransaction()) << "the caller's unit stays the caller's";
        unit->State()->Commit();
        EXPECT_EQ(Stored(), before);
        // The cause gone, the same dialog writes.
        if (c.Table)
            Allow();
        arrangements->Raise = false;
        // The same dialog object for the third time, so the two refusals must not have left
        // anything in it that blocks a later write.
        EXPECT_EQ(dialog.Continue(), corDone) << dialog.Messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(StoredDeparture(), QStringLiteral("20240502"));
        // One row, not three: the charges of both refused tries are gone.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM CheckOutCharged")), 1);
        Commit();
        // The stay was really written this time, so charges, added lines, departures and prices
        // all go back. Without this the next case would fail its starting check of 5 May and
        // 100/400.
        db.Exec("DELETE FROM CheckOutCharged");
        db.Exec("DELETE FROM ReservationRoomline WHERE LINENUMBER > :l", P({{"l", lastLine}}));
        db.Exec("UPDATE Reservations SET DepartureDate = '20240505', DepartureTime = '11:00' WHERE ReferenceNumber ="
                " 500 AND GuestNumber = 1");
        db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240505', DepartureTime = '11:00', Price = 100,"
                " TotalPrice = 400 WHERE LINENUMBER = 4");
    }
}

} // namespace vendrix
