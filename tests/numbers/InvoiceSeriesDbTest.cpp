// The departments with bill series of their own and the cash ids of the cash
// boxes.

#include "NumberSeriesFixture.h"
#include "numbers/IdentityFX.h"
#include "numbers/IdentityInvoiceFX.h"

namespace vendrix {

namespace {

class InvoiceSeries : public TNumberSeriesTest {};

} // namespace

TEST_F(InvoiceSeries, DepartmentsWithABillSeriesOfTheirOwnAreListedOncePerProcess)
{
    // Only departments above zero belong in the list, in ascending order: 0 and -1 drop out and
    // 3,12 remains.
    for (int department : {3, 0, 12, -1})
        AddRow("IdentityInvoice", "BILLIDENTITY", 1001, department, 1);
    AddRow("IdentityInvoice", "INVOICEIDENTITY", 1001, 9, 1);

    // The two empty answers must come before the first real read, because that read is kept for
    // the process. They are not kept themselves, or the third call could not return 3,12.
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), QString()) << "hsSeparateEconomyByStaffDep is off";
    SetSetting(hsSeparateEconomyByStaffDep, "True");
    SetSetting(hsCentralBookingType, "7");
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), QString()) << "several hotels in one database";
    SetSetting(hsCentralBookingType, "1");
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), QStringLiteral("3,12"));
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, 20, 1);
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtInvoice), QStringLiteral("3,12")) << "read once per process";
}

TEST_F(InvoiceSeries, CashIdsAreWrittenOnlyByTheApplyAndNeverLowered)
{
    // Box 5 is added before box 2 so that the order check below cannot pass by order of insertion.
    AddRow("IdentityInvoice", "CASHIDENTITY", 1001, 5, 50);
    AddRow("IdentityInvoice", "CASHIDENTITY", 1001, 2, 20);
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, 1, 10);
    TDbState* setup = TXState::Get("TCashBoxSetupXX.Create", nullptr, false);
    TIdentityInvoiceFX cash(setup);
    cash.SelectIdentityCash();
    cash.Open();
    ASSERT_EQ(cash.RecordCount(), 2);
    EXPECT_EQ(cash.GetAsInteger("FkDepartment"), 2) << "ordered by cash identity index";
    EXPECT_EQ(cash.GetId(5), 50);
    // A cash box without a row gives 0 instead of an error.
    EXPECT_EQ(cash.GetId(9), 0);

    cash.CashIdInsert(9, 900, 1001);
    EXPECT_EQ(cash.GetId(9), 900);
    EXPECT_EQ(Counter("IdentityInvoice", "CASHIDENTITY", 1001, 9), -1) << "not in the database before the apply";

    // Meanwhile a till sends two receipts of cash box 5 to the fiscal unit.
    EXPECT_EQ(TIdentityFX::GetNext(idtCash, 1, 1001, 5, QDateTime(), nullptr), 50);
    EXPECT_EQ(TIdentityFX::GetNext(idtCash, 1, 1001, 5, QDateTime(), nullptr), 51);
    // CashIdUpdate changes the current row, so each update needs its Locate first.
    ASSERT_TRUE(cash.Locate("FkDepartment", {5}));
    // The two draws moved the stored counter from 50 to 52 while this data set was open, so the
    // apply must keep 52 over the 51 set here.
    cash.CashIdUpdate(51);
    ASSERT_TRUE(cash.Locate("FkDepartment", {2}));
    cash.CashIdUpdate(200);
    cash.ApplyUpdates();
    // Dropping the state with true commits the applied rows, so the counters are read only after
    // it.
    TXState::Drop(setup, true);

    EXPECT_EQ(Counter("IdentityInvoice", "CASHIDENTITY", 1001, 9), 900);
    EXPECT_EQ(Counter("IdentityInvoice", "CASHIDENTITY", 1001, 5), 52) << "cash id 51 was handed out already";
    EXPECT_EQ(Counter("IdentityInvoice", "CASHIDENTITY", 1001, 2), 200);
    EXPECT_EQ(TIdentityFX::GetNext(idtCash, 1, 1001, 9, QDateTime(), nullptr), 900);
    // Three rows from the set-up and the inserted box 9 make four, so the updates added no rows.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice"), 4);
}

} // namespace vendrix
