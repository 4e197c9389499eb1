// Where the per-hotel series start and what folding them back into one
// chain-wide series does, on the engine under test.

#include "NumberSeriesFixture.h"
#include "numbers/IdentityFX.h"
#include "numbers/SeriesLayout.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/ReservationMainDef.h"

#include <QSet>
#include <QThread>
#include <thread>

namespace vendrix {

namespace {

// Adds the tables in which used bill, invoice, reservation and cancellation numbers are found, so
// that a test can set the used numbers and the series counters independently of each other.
class SeriesLayout : public TNumberSeriesTest {
protected:
    void SetUp() override
    {
        TNumberSeriesTest::SetUp();
        db.CreateTable(OrvantaDef().Invoice());
        db.CreateTable(OrvantaDef().ReservationMain());
    }
    // A number of 0 means that the row carries none: a bill without an invoice does not move the
    // invoice series, nor the other way round.
    void AddInvoice(int AHotelCustomer, int ABill, int AInvoice = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO Invoice (CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, "
                               "ReceiptNumber, ReceiptType, BillNumber, InvoiceNumber) "
                               "VALUES ('2024-01-01 00:00:00', %1, 1, 1, 1, 1, %2, %3)")
                    .arg(AHotelCustomer)
                    .arg(ABill)
                    .arg(AInvoice));
    }
    void AddReservation(int AReference, int AHotel, int ACancellation = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (ReferenceNumber, ReservationType, HotelNumber, "
                               "CancellationNumber) VALUES (%1, 1, %2, %3)")
                    .arg(AReference)
                    .arg(AHotel)
                    .arg(ACancellation));
    }
    // Bill series are keyed by the hotel's customer number, such as 1001, whereas reservation
    // series are keyed by the hotel number, such as 1.
    int Bill(int AHotel, int ADepartment = -1, TDbState* AState = nullptr)
    {
        return TIdentityFX::GetNext(idtBill, 1, AHotel, ADepartment, QDateTime(), AState);
    }
    // The fold works inside the state obtained here, and dropping that state decides its fate:
    // with ACommit false the rows are as they were before.
    void Fold(TIdentityType AType, bool ACommit)
    {
        TDbState* save = TXState::Get("TIdentityMX.ApplyData");
        TSeriesLayout::FoldToChainWide(save, AType);
        TXState::Drop(save, ACommit);
    }
};

} // namespace

// The lowest possible value is one above the highest number used, and the starting counter is the
// larger of that and the start of the hotel's block. Bill 100 at hotel 1 gives 101, but the block
// starts at 1,000,001, so the counter starts there. Reservation 1,000,450 already lies inside the
// block and gives 1,000,451 for both. Cancellations and gift certificates have no blocks, and a
// type outside the layout, such as idtRoom, gives -1.
TEST_F(SeriesLayout, ANewSeriesStartsAboveEveryNumberUsedAndInsideItsHotelsBlock)
{
    AddInvoice(1001, 100, 40);
    AddInvoice(1001, 7);
    AddReservation(1'000'450, 1, 17);
    AddReservation(900, 0);
    struct Case {
        TIdentityType Type;
        int Key;
        int HotelNumber;
        int LowestPossible;
        int LowestCounter;
    };
    const Case cases[] = {
        {idtBill, 1001, 1, 101, 1'000'001},
        {idtBill, 1002, 2, 1, 2'000'001},
        {idtBill, -1, -1, 101, 101},
        {idtInvoice, 1001, 1, 41, 1'000'001},
        {idtReservation, 1, 1, 1'000'451, 1'000'451},
        {idtReservation, 2, 2, 2'000'001, 2'000'001},
        {idtReservation, -1, -1, 1'000'451, 1'000'451},
        {idtCancellation, 1, 1, 18, 18},
        {idtCancellation, 2, 2, 1, 1},
        {idtGiftCertificate, 1001, 1, 1, 1},
        {idtRoom, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TIdentityTypes::SeriesName(c.Type).toStdString() + " " + std::to_string(c.Key));
        EXPECT_EQ(TSeriesLayout::GetLowestPossible(c.Type, c.Key), c.LowestPossible);
        EXPECT_EQ(TSeriesLayout::LowestCounter(c.Type, c.Key, c.HotelNumber), c.LowestCounter);
    }
}

TEST_F(SeriesLayout, FoldingContinuesAboveEveryNumberAnyHotelHandedOut)
{
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, -1, 1'000'001);
    AddRow("IdentityInvoice", "BILLIDENTITY", 1002, -1, 2'000'001);
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, 5, 300);
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, 8, 800);
    QSet<int> handedOut;
    for (int i = 0; i < 3; ++i)
        handedOut << Bill(1001) << Bill(1002) << Bill(1001, 5);
    // A bill the hotel numbered before its series was set up.
    AddInvoice(1001, 1'500'000);
    handedOut << 1'500'000;

    // Three draws from each hotel row have moved the counters to 1,000,004 and 2,000,004. The
    // higher one also exceeds the bill 1,500,000, so it is what the chain's row must take over.
    Fold(idtBill, false);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice"), 4) << "nothing changes before the save commits";
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY", 1002), 2'000'004);

    Fold(idtBill, true);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice WHERE HotelCustomerNumber > -1"), 0);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 2'000'004);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY", -1, 8), 800) << "the chain's department row stays";
    // Each number drawn joins the set, so a repeat among these four draws fails as well as a clash
    // with an earlier one. Hotel 1003 never had a row of its own.
    for (int hotel : {1001, 1002, 1003, -1}) {
        const int number = Bill(hotel);
        EXPECT_FALSE(handedOut.contains(number)) << number << " was handed out before";
        handedOut << number;
    }

    // Folding again raises the chain's row above a higher number used meanwhile.
    AddInvoice(1002, 2'600'000);
    // No hotel rows are left to fold, so this run only compares the chain's counter with the
    // bills: 2,600,000 is higher and makes the next number 2,600,001.
    Fold(idtBill, true);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 2'600'001);
}

TEST_F(SeriesLayout, FoldingRunsOnlyInsideASaveAndCreatesARowOnlyWhereNumbersWereUsed)
{
    EXPECT_THROW(TSeriesLayout::FoldToChainWide(TXState::GetDefaultState(), idtBill), EOrvantaException);

    Fold(idtCancellation, true);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityFields"), 0) << "an unused series stays without rows";

    AddInvoice(1001, 0, 40);
    // There is no invoice row to fold, yet invoice 40 has been used, so the chain's row is created
    // at 41.
    Fold(idtInvoice, true);
    EXPECT_EQ(Counter("IdentityInvoice", "INVOICEIDENTITY"), 41);

    AddRow("IdentityFields", "RESERVATIONIDENTITY", 1, -1, 1'000'451);
    AddRow("IdentityFields", "RESERVATIONIDENTITY", 2, -1, 2'000'001);
    AddRow("IdentityFields", "RESERVATIONIDENTITY", -1, -1, 30);
    // No reservations are stored, so the counters alone decide: the highest of 1,000,451,
    // 2,000,001 and 30 survives in the single row left.
    Fold(idtReservation, true);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityFields WHERE DBTableName = 'RESERVATIONIDENTITY'"), 1);
    EXPECT_EQ(Counter("IdentityFields", "RESERVATIONIDENTITY"), 2'000'001);
}

TEST_F(SeriesLayout, ADrawWaitingForAFoldContinuesFromTheChainRow)
{
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, -1, 1'000'001);
    AddRow("IdentityInvoice", "BILLIDENTITY", 1002, -1, 2'000'001);
    TDbState* save = TXState::Get("TIdentityMX.ApplyData");
    TSeriesLayout::FoldToChainWide(save, idtBill);
    int drawn = 0;
    std::string error;
    // An exception that leaves a thread's function ends the whole program, so it is kept as text
    // and compared after the join, when reading both variables needs no lock.
    std::thread till([&] {
        try {
            drawn = Bill(1001);
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    // Gives the draw time to run into the uncommitted fold. If the thread starts later than this,
    // it finds the fold committed and the expected numbers are the same.
    QThread::msleep(300);
    // The commit has to come before the join, because the draw waits for the fold: joining first
    // would leave each side waiting for the other.
    TXState::Drop(save, true);
    till.join();
    EXPECT_EQ(error, "");
    EXPECT_EQ(drawn, 2'000'001);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 2'000'002);
}

} // namespace vendrix
