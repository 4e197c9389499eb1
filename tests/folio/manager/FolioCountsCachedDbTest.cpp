// The counts of a folio and of a reservation through the store's kept count
// query over GetTransactionCount, on both engines, and the customer register's
// printed count answered by the store.

#include "FolioContentFixture.h"
#include "customers/services/FolioStoreService.h"

namespace vendrix {

namespace {

class FolioCountsCached : public TFolioContentTest {};

} // namespace

TEST_F(FolioCountsCached, CountAndCountOnResReadTheLiveLinesPrintedOrNot)
{
    // Folio 1: a billed sale and two unbilled ones. Reservation 5: guest 0 on
    // folio 2 a billed and an unbilled sale, guest 1 on folio 4 one unbilled.
    const TPosted billed = Posting(1, 1, 10);
    Posting(1, 1, 5);
    Posting(1, 2, 5);
    Bill(1, {billed.Line});
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (4, 1, 1, 5, 1)");
    const TPosted guestBilled = Posting(2, 1, 10);
    Posting(2, 1, 20);
    Posting(4, 1, 30);
    Bill(2, {guestBilled.Line});

    TTransactionFX store;
    const quint64 before = TBaseQuery::StatementsRun();
    EXPECT_EQ(store.Count(0, true), 0);
    EXPECT_EQ(store.CountOnRes(ynUndefined, 0, -1, false), 0);
    EXPECT_EQ(TBaseQuery::StatementsRun(), before) << "folio or reservation 0: no statement";
    EXPECT_EQ(store.Count(1, true), 1);
    EXPECT_EQ(store.Count(1, false), 2);
    EXPECT_EQ(store.Count(3, false), 0) << "a folio without lines";

    const struct {
        const char* Why;
        TYesNo Printed;
        int Guest;
        bool Behind;
        int Expected;
    } cases[] = {
        {"undefined counts printed and unprinted lines alike", ynUndefined, -1, false, 3},
        {"printed", ynYes, -1, false, 1},
        {"unprinted", ynNo, -1, false, 2},
        {"one guest", ynUndefined, 0, false, 2},
        {"the other guest, unprinted", ynNo, 1, false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store.CountOnRes(c.Printed, 5, c.Guest, c.Behind), c.Expected) << c.Why;
    EXPECT_GT(store.CountOnRes(ynUndefined, 5, -1, true), 3) << "with the counter-lines";

    // The customer register's printed count is the store's.
    ASSERT_TRUE(TFolioStoreService::Installed());
    EXPECT_EQ(TFolioStoreService::Get()->TransactionCount(1, true), 1);
    EXPECT_EQ(TFolioStoreService::Get()->TransactionCount(1, false), 2);
    EXPECT_EQ(TFolioStoreService::Get()->TransactionCount(0, false), 0);
}

TEST_F(FolioCountsCached, AFailedReservationCountRaisesInsteadOfAnsweringANumber)
{
    Posting(2, 1, 10);
    TTransactionFX store;
    EXPECT_EQ(store.CountOnRes(ynUndefined, 5, -1, false), 1);
    // The bill links gone, the count cannot run.
    db.Exec("ALTER TABLE InvoiceTransactionXTab RENAME TO InvoiceTransactionXTabGone");
    EXPECT_ANY_THROW(store.CountOnRes(ynUndefined, 5, -1, false));
}

TEST_F(FolioCountsCached, SalesDeletedAfterTheLastLiveBillAreFound)
{
    TTransactionFX store;
    EXPECT_EQ(store.CountDeletedAfterLastBillWrite(0), 0);
    EXPECT_EQ(store.CountDeletedAfterLastBillWrite(1), 0) << "a folio without lines";
    const TPosted kept = Posting(1, 1, 10);
    const TPosted deleted = Posting(1, 1, 3);
    TWareTransaction correction;
    Sale(correction, 1, -1, 3);
    correction.Correction = true;
    correction.MovedTransactionNumber = deleted.Line;
    ASSERT_TRUE(Post(correction)) << correction.ErrorMsg.toStdString();
    db.Exec("UPDATE Transactions SET DateStamp = '2026-05-17 10:00:00.000'");
    EXPECT_NE(store.CountDeletedAfterLastBillWrite(1), 0) << "never billed";
    EXPECT_EQ(store.CountDeletedAfterLastBillWrite(2), 0) << "another folio";

    Bill(1, {kept.Line}); // written at 12:00, after the deletion
    EXPECT_EQ(store.CountDeletedAfterLastBillWrite(1), 0) << "deleted before the last bill";
    db.Exec("UPDATE Invoice SET CancelDate = '2026-05-17 13:00:00.000' WHERE PkInvoice = 1");
    EXPECT_NE(store.CountDeletedAfterLastBillWrite(1), 0) << "the bill after it was cancelled";
}

} // namespace vendrix
