// The posting request on its own: what a new and a reset request hold, what a copy
// takes, and how a line's reversal or move is cut into a whole or a partial one.

#include "data/sets/DataSet.h"
#include "folio/manager/Charge.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Exercises the request objects in memory, without posting anything. The first two tests fill a
// request with values unlike the defaults and then reset or copy it, which separates the fields
// that are input from those that are results. The third runs a table of reductions through
// UpdateReductionPart and checks which fields it rewrites, clears or keeps.
TEST(PostingCallRequest, ANewRequestAndAResetOneHoldTheDefaultsAndAResetKeepsTheResults)
{
    TCharge charge;
    EXPECT_EQ(charge.Pieces, 1);
    EXPECT_TRUE(charge.PostVAT);
    EXPECT_EQ(charge.HotelCustomerNumber, -1);
    EXPECT_EQ(charge.UsedCounter(), 0);
    EXPECT_EQ(charge.GlobalTransactionNumber, 0);
    EXPECT_EQ(charge.ResultCode, rcfNone);

    // Each value set here differs from its default, so the checks after Reset can tell a restored
    // field from a kept one.
    charge.Pieces = 4;
    charge.FolioNumber = 12;
    charge.Payment = ptCash;
    charge.UseExistingDeleteReason = true;
    charge.TotalAmount = TCurrency::FromInt(40);
    charge.ProjectNumberPK = 3;
    charge.ErrorMsg = QStringLiteral("earlier");
    charge.CountPosting();
    // Three names match request fields and Other matches none; Reset fills the row by name,
    // whatever fields the set has.
    TRowSet row({TFieldDef{QStringLiteral("Pieces"), ftInteger}, TFieldDef{QStringLiteral("HotelCustomerNumber"), ftInteger},
                 TFieldDef{QStringLiteral("PostVAT"), ftBoolean}, TFieldDef{QStringLiteral("Other"), ftInteger}});
    charge.Reset(&row);
    EXPECT_EQ(charge.Pieces, 1);
    EXPECT_EQ(charge.FolioNumber, 0);
    EXPECT_EQ(charge.Payment, ptNotDefined);
    // The posting count goes back to 0 with the input fields, although the total and the message
    // of the earlier posting stay.
    EXPECT_EQ(charge.UsedCounter(), 0);
    EXPECT_TRUE(charge.UseExistingDeleteReason);
    EXPECT_EQ(charge.TotalAmount, TCurrency::FromInt(40));
    EXPECT_EQ(charge.ProjectNumberPK, 3);
    EXPECT_EQ(charge.ErrorMsg, QStringLiteral("earlier"));
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row.FieldByName(QStringLiteral("Pieces")).toInt(), 1);
    EXPECT_EQ(row.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt(), -1);
    EXPECT_TRUE(row.FieldByName(QStringLiteral("PostVAT")).toBool());
    EXPECT_TRUE(row.FieldByName(QStringLiteral("Other")).isNull()) << "a field of another name is left alone";
}

TEST(PostingCallRequest, ACopyOfAPostedRequestCanBePostedAndKeepsItsOwnResults)
{
    TPaymentTransaction posted;
    posted.WareNumber = 7;
    posted.Price = TCurrency::FromInt(25);
    posted.TotalAmount = TCurrency::FromInt(-25);
    posted.ErrorMsg = QStringLiteral("theirs");
    posted.PaymentDataCopy().Rate = TCurrency::FromInt(950);
    posted.CountPosting();
    TPaymentTransaction copy;
    // Set before Assign, so the check below shows that the copy's message is not overwritten by
    // the source's.
    copy.ErrorMsg = QStringLiteral("mine");
    copy.Assign(posted);
    EXPECT_EQ(copy.UsedCounter(), 0);
    EXPECT_EQ(copy.WareNumber, 7);
    EXPECT_EQ(copy.Price, TCurrency::FromInt(25));
    // The source's total of -25 is a result of its posting and is not taken over, unlike Price,
    // which is input.
    EXPECT_EQ(copy.TotalAmount, TCurrency());
    EXPECT_EQ(copy.ErrorMsg, QStringLiteral("mine"));
    EXPECT_EQ(copy.PaymentDataCopy().Rate, TCurrency::FromInt(950)) << "the payment entry is copied";
    copy.Reset();
    EXPECT_EQ(copy.PaymentDataCopy().Rate, TCurrency()) << "and cleared by a reset";
}

TEST(PostingCallRequest, AReductionIsPartialOnlyForAPartOfAnOrdinaryLine)
{
    struct Case {
        const char* Why;
        TWareGroupType Group;
        // 0 pieces together with a price of 0 names no part, which stands for the whole line;
        // either one alone names a part by count or by amount.
        int ReductionPieces;
        double ReductionPrice;
        int LinePieces;
        bool Move;
        // Expected.
        bool Partial;
        // Set only when a whole line is deleted; a part and a whole move both leave it false.
        bool Correction;
        // The sign is opposite to the line's: a whole deletion of 3 pieces gives -3 and one of -3
        // pieces gives 3. A part named by amount counts as one piece, so 12.50 of the line becomes
        // -1 at 12.50.
        int Pieces;
        double Price;
    };
    // A line of 3 pieces at 10.00 (30.00 in all).
    const Case cases[] = {
        {"1 of 3 pieces deleted", wgtware, 1, 0, 3, false, true, false, -1, 10},
        {"1 of 3 pieces moved", wgtware, 1, 0, 3, true, true, false, -1, 10},
        {"an amount of the line", wgtware, 0, 12.5, 3, false, true, false, -1, 12.5},
        {"all pieces deleted", wgtware, 3, 0, 3, false, false, true, -3, 10},
        {"the whole amount", wgtware, 0, 30, 3, false, false, true, -3, 10},
        {"nothing named", wgtware, 0, 0, 3, false, false, true, -3, 10},
        {"the whole line moved", wgtware, 3, 0, 3, true, false, false, 0, 0},
        {"1 of 3 room nights", wgtRooms, 1, 0, 3, false, false, true, -3, 10},
        {"1 of 3 hall hours moved", wgtHalls, 1, 0, 3, true, false, false, 0, 0},
        {"a reversing line", wgtware, 1, 0, -3, false, false, true, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // A new request for each case, filled with numbers that no case expects for Pieces and
        // Price, so a value left untouched is noticed.
        TCharge charge;
        charge.MovedTransactionNumber = 41;
        charge.GlobalTransactionNumber = 900;
        charge.Pieces = 5;
        charge.Price = TCurrency::FromInt(99);
        // The 10 is the price of one piece and the 30 the amount of the whole line. An amount of
        // 30 therefore reaches the total and reverses all 3 pieces, while 12.50 stays below it and
        // is a part.
        charge.UpdateReductionPart({c.ReductionPieces, TCurrency::FromDouble(c.ReductionPrice)}, c.Group,
                                   c.LinePieces, 10, 30, 77, c.Move);
        EXPECT_EQ(charge.Correction, c.Correction);
        EXPECT_EQ(charge.Pieces, c.Pieces);
        EXPECT_EQ(charge.Price, TCurrency::FromDouble(c.Price));
        // True in just one case of the table, the move of 1 of 3 pieces; a whole move keeps the
        // number 900.
        EXPECT_EQ(charge.TwoGTNatMove, c.Partial && c.Move);
        EXPECT_EQ(charge.GlobalTransactionNumber, c.Partial ? 0 : 900) << "a part is a new line with a new number";
        EXPECT_EQ(charge.MovedTransactionNumber, c.Partial ? 0 : 41);
        // The 77 passed in reaches the request only for a part; in the other cases the field stays
        // at 0.
        EXPECT_EQ(charge.ProductWareLinkNumber, c.Partial ? 77 : 0);
    }
}

} // namespace

} // namespace vendrix
