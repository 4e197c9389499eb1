// The balance view of the working list on both engines: the deposit columns of
// an arrival list, the divided deposits of heads and persons, a hostel's guests
// in house, and the deposit procedure itself.

#include "MultiPurposeListFixture.h"

#include "folio/store/procedures/GetFolioBalance.h"
#include "frontdesk/multipurpose/MultiPurposeBalance.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "reservations/procedures/ReservationFunctions.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

class MultiPurposeBalance : public TMultiPurposeListTest {
protected:
    static void SetUpTestSuite()
    {
        // Registered before the base class sets up the suite, so the function is already in the
        // registry when that setup runs.
        TSqlFunctionRegistry::Register(GetFolioBalanceFunction());
        TMultiPurposeListTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        TMultiPurposeListTest::SetUp();
        db.CreateTable(OrvantaDef().Transactions());
        db.CreateTable(OrvantaDef().Accounts());
        // PostgreSQL gets the functions created inside the test database itself, so this has to
        // follow the base setup.
        if (TTestDatabase::UsePostgres()) {
            for (const TSqlFunction& function : ReservationFunctions())
                db.Exec(function.PostgreSQLCreate);
            db.Exec(GetFolioBalanceFunction().PostgreSQLCreate);
        }
        // Reservation 100 arriving on the 10th: its head and two persons; 100/2
        // already in house.
        Row(100, 0, QStringLiteral("20240610"));
        Res({100, 1, 0, QStringLiteral("20240610")});
        Address({100, 1, QStringLiteral("G100/1")});
        Res({100, 2, 5, QStringLiteral("20240610")});
        Address({100, 2, QStringLiteral("G100/2")});
        for (int guest = 0; guest <= 2; ++guest) {
            Line({guest + 1, QStringLiteral("20240610")});
            Link(100, guest, guest + 1);
        }
        // The same number under which Set stores the settings; with another one the list and the
        // settings would belong to different hotels.
        list.HotelCustomerNumber = 101;
        list.SetFunctionMode(mpfmArrival);
        list.SetShowDate(QDate(2024, 6, 10), QDate(2024, 6, 10));
        list.FirstLoad = false;
        // This status lets through both the person still to arrive and the one in house, so all
        // three rows of the reservation load.
        list.Controls.Status = QStringLiteral("CI");
        list.Controls.Date = true;
        list.Controls.UpdateSaldo = true;
    }
    // A failed assertion leaves only this helper; the test is marked as failed but its body goes
    // on.
    void Set(TSetting ASetting, bool AValue) { ASSERT_TRUE(THotelSetupTX::SetSettingBool(ASetting, AValue, 101)); }
    // "reference/guest=DepositumDiff/DepositumDiffSub" of every row, sorted.
    QStringList Deposits()
    {
        QStringList rows;
        for (int row = 0; row < list.Rows().RecordCount(); ++row) {
            // Moves the list's current record, which stays on the last row afterwards; a test that
            // needs a certain row must locate it again.
            list.Rows().SetRecNo(row);
            const auto amount = [&](const char* AField) {
                // A field without a usable amount counts as zero, so an untouched row reads "0/0".
                return TCurrency::VarToCurrencyDef(list.Rows().FieldByName(QLatin1String(AField)), TCurrency())
                    .ToDouble();
            };
            rows << QStringLiteral("%1/%2=%3/%4")
                        .arg(list.Rows().FieldByName(QStringLiteral("ReferenceNumber")).toInt())
                        .arg(list.Rows().FieldByName(QStringLiteral("GuestNumber")).toInt())
                        .arg(amount("DepositumDiff"))
                        .arg(amount("DepositumDiffSub"));
        }
        // Sorted as text, which puts the head 100/0 first, then 100/1 and 100/2, whatever order
        // the list loaded them in.
        rows.sort();
        return rows;
    }
    TMultiPurposeXX list;
};

// Each person's difference is 10 x reference + guest.
TCurrency Diff(int AReference, int AGuest)
{
    return TCurrency::FromDouble(10.0 * AReference + AGuest);
}

} // namespace

TEST_F(MultiPurposeBalance, TheDepositColumnsShowOnlyWithTheSettingInAnArrivalList)
{
    TMultiPurposeBalances balances(list);
    balances.DepositDiff = Diff;
    balances.UpdateTotals();
    EXPECT_FALSE(balances.BalanceUpdated()) << "neither meters nor deposits: only the load";
    EXPECT_EQ(Deposits(),
              (QStringList{QStringLiteral("100/0=0/0"), QStringLiteral("100/1=0/0"), QStringLiteral("100/2=0/0")}));
    EXPECT_FALSE(balances.ShowBalanceColumns().DepositumDiff);
    EXPECT_TRUE(balances.ShowBalanceColumns().SpecTotalPrice);

    Set(hsShowDepositOnArrivalPlan, true);
    // The same object picks up the setting changed after it was built, so the setting is not fixed
    // at construction.
    balances.UpdateTotals();
    EXPECT_TRUE(balances.BalanceUpdated());
    EXPECT_EQ(Deposits(), (QStringList{QStringLiteral("100/0=1000/0"), QStringLiteral("100/1=1001/0"),
                                       QStringLiteral("100/2=1002/0")}));
    EXPECT_TRUE(balances.ShowBalanceColumns().DepositumDiff);
    EXPECT_FALSE(balances.ShowBalanceColumns().DepositumDiffSub);

    // No UpdateTotals follows: the column flags are worked out from the control at the moment they
    // are asked for.
    list.Controls.UpdateSaldo = false;
    EXPECT_FALSE(balances.ShowBalanceColumns().DepositumDiff) << "the columns follow the button";
    EXPECT_FALSE(balances.ShowBalanceColumns().SpecTotalPrice);
}

TEST_F(MultiPurposeBalance, DividedDepositsGiveTheHeadNothingAndThePersonsTheMainDifference)
{
    Set(hsShowDepositOnArrivalPlan, true);
    Set(hsDivideDepositInMainAndSubRes, true);
    TMultiPurposeBalances balances(list);
    balances.DepositDiff = Diff;
    balances.UpdateTotals();
    // The head's own difference, 10 x 100 + 0 = 1000, moves to the persons' main column, and each
    // person's own, 1001 or 1002, goes to the sub column.
    EXPECT_EQ(Deposits(), (QStringList{QStringLiteral("100/0=0/0"), QStringLiteral("100/1=1000/1001"),
                                       QStringLiteral("100/2=1000/1002")}));
    EXPECT_TRUE(balances.ShowBalanceColumns().DepositumDiffSub);
}

TEST_F(MultiPurposeBalance, AHostelShowsAGuestInHouseItsFolioBalance)
{
    Set(hsShowDepositOnArrivalPlan, true);
    Set(hsIsRidIzavud, true);
    db.CreateTable(OrvantaDef().Waregroups());
    TMultiPurposeBalances balances(list);
    balances.DepositDiff = Diff;
    // Guest 2 gets 250 and anyone else 999, so a folio read for a person not in house would show
    // up as 999.
    balances.FolioBalance = [](int, int AGuest) { return TCurrency::FromDouble(AGuest == 2 ? 250 : 999); };
    balances.UpdateTotals();
    const QStringList deposits = Deposits();
    // Must hold before the rows are taken by index below; at() must not be called beyond the end.
    ASSERT_EQ(deposits.size(), 3);
    EXPECT_EQ(deposits.at(2), QStringLiteral("100/2=250/0")) << "in house: the folio";
    EXPECT_EQ(deposits.at(1), QStringLiteral("100/1=0/0")) << "not yet in house: the unpriced stay, nothing paid";
}

TEST_F(MultiPurposeBalance, TheDepositProcedureAnswersOnlyOnceTheViewIsFilled)
{
    // No DepositDiff is put in here, so the object's own way of finding the difference is tested.
    TMultiPurposeBalances balances(list);
    EXPECT_EQ(balances.GetDepositDiff(100, 1), TCurrency()) << "the setting is off";
    Set(hsShowDepositOnArrivalPlan, true);
    EXPECT_EQ(balances.GetDepositDiff(100, 1), TCurrency()) << "the view is not filled";
    balances.UpdateTotals();
    ASSERT_TRUE(balances.BalanceUpdated());
    // No deposit is asked of a reservation yet: the function's answer.
    EXPECT_EQ(balances.GetDepositDiff(100, 1), TReservationFX::DepositumDiff(100, 1));
    EXPECT_EQ(Deposits(),
              (QStringList{QStringLiteral("100/0=0/0"), QStringLiteral("100/1=0/0"), QStringLiteral("100/2=0/0")}));
}

TEST_F(MultiPurposeBalance, UpdateSaldoWritesThePersonsBalanceOnceTheViewIsFilled)
{
    TMultiPurposeBalances balances(list);
    balances.FolioBalance = [](int, int AGuest) { return TCurrency::FromDouble(AGuest * 5.5); };
    // The deposit setting is still off, so this loads the rows but leaves the view unfilled, and
    // the UpdateSaldo after it must write nothing.
    balances.UpdateTotals();
    balances.UpdateSaldo(100, 2, true);
    ASSERT_TRUE(list.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {100, 2}));
    EXPECT_EQ(TCurrency::VarToCurrencyDef(list.Rows().FieldByName(QStringLiteral("SpecTotalPrice")), TCurrency()),
              TCurrency())
        << "before the view, nothing";
    Set(hsShowDepositOnArrivalPlan, true);
    balances.UpdateTotals();
    balances.UpdateSaldo(100, 2, true);
    // Reservation 999 is not in the list. Its amount would be 1 x 5.5, so if it landed on the row
    // of 100/2 the check below would no longer find 11.
    balances.UpdateSaldo(999, 1, true);
    ASSERT_TRUE(list.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {100, 2}));
    // Guest 2 times 5.5 gives 11.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(list.Rows().FieldByName(QStringLiteral("SpecTotalPrice")), TCurrency()),
              TCurrency::FromDouble(11));
}

} // namespace vendrix
