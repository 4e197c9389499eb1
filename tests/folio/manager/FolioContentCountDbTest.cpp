// The database function GetTransactionCount through the count query, on both engines: the live lines of a
// folio or of a reservation guest's folios, printed meaning "on a live bill" and
// behind meaning "counter-lines included".

#include "data/DbState.h"
#include "FolioContentFixture.h"

namespace vendrix {

namespace {

class FolioContentCount : public TFolioContentTest {
protected:
    // The count query of the transaction store, every argument bound; the
    // printed switch NULL when not given.
    int CountOf(int AFolio, int AReference, int AGuest, std::optional<bool> APrinted, bool ABehind)
    {
        TTransactionFX q;
        q.SelectCount();
        const TSqlDialect& dialect = q.State()->Dialect();
        q.Params().Set(QStringLiteral("FolioNumber"), AFolio);
        q.Params().Set(QStringLiteral("FolioReference"), AReference);
        q.Params().Set(QStringLiteral("FolioGuest"), AGuest);
        q.Params().Set(QStringLiteral("Printed"), APrinted ? dialect.BooleanParam(*APrinted)
                                                           : QVariant(QMetaType::fromType<int>()));
        q.Params().Set(QStringLiteral("Behind"), dialect.BooleanParam(ABehind));
        q.Open();
        EXPECT_EQ(q.RecordCount(), 1);
        return q.FieldByName(QStringLiteral("TransactionCount")).toInt();
    }
    // The live lines of a posting in a folio (shown line and counter-lines).
    int LinesOf(const TPosted& APosting, int AFolio)
    {
        return Count(QStringLiteral("GlobalTransactionNumber = %1 AND FolioNumber = %2 AND MovedDeleted = 0")
                         .arg(APosting.GTN)
                         .arg(AFolio));
    }
};

TEST_F(FolioContentCount, CountsLiveLinesByFolioOrGuestPrintedAndBehind)
{
    // Folio 1: a sale on a live bill, a sale on a cancelled bill, one on a bill of
    // ReceiptType 0, an unbilled payment and a deleted sale. Folio 2 is
    // reservation 5's guest 0, folio 4 its guest 1.
    const TPosted billed = Posting(1, 2, 10);
    const TPosted cancelled = Posting(1, 1, 5);
    const TPosted typeZero = Posting(1, 1, 7);
    const TPosted paid = Posting(1, 1, 5, 2);
    const TPosted deleted = Posting(1, 1, 3);
    Bill(1, {billed.Line});
    Bill(2, {cancelled.Line}, true);
    Bill(3, {typeZero.Line}, false, 0);
    TWareTransaction correction;
    Sale(correction, 1, -1, 3);
    correction.Correction = true;
    correction.MovedTransactionNumber = deleted.Line;
    ASSERT_TRUE(Post(correction)) << correction.ErrorMsg.toStdString();
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (4, 1, 1, 5, 1)");
    const TPosted guest0 = Posting(2, 1, 10);
    const TPosted guest1a = Posting(4, 1, 10);
    const TPosted guest1b = Posting(4, 1, 20);
    Bill(4, {guest1a.Line});

    const int unbilledBehind = LinesOf(cancelled, 1) + LinesOf(typeZero, 1) + LinesOf(paid, 1);
    const struct {
        const char* Why;
        int Folio, Reference, Guest;
        std::optional<bool> Printed;
        bool Behind;
        int Expected;
    } cases[] = {
        {"every shown live line of the folio", 1, 0, -1, std::nullopt, false, 4},
        {"printed: the line on the live bill only", 1, 0, -1, true, false, 1},
        {"unprinted: cancelled, ReceiptType 0 and unbilled lines", 1, 0, -1, false, false, 3},
        {"behind: every live line", 1, 0, -1, std::nullopt, true, LinesOf(billed, 1) + unbilledBehind},
        {"printed and behind: the billed posting's lines", 1, 0, -1, true, true, LinesOf(billed, 1)},
        {"unprinted and behind", 1, 0, -1, false, true, unbilledBehind},
        {"the folio wins over the reservation", 1, 5, 0, std::nullopt, false, 4},
        {"a reservation guest", 0, 5, 0, std::nullopt, false, 1},
        {"another guest, unprinted", 0, 5, 1, false, false, 1},
        {"every guest of the reservation", 0, 5, -1, std::nullopt, false, 3},
        {"every guest, printed", 0, 5, -1, true, false, 1},
        {"every guest, behind", 0, 5, -1, std::nullopt, true,
         LinesOf(guest0, 2) + LinesOf(guest1a, 4) + LinesOf(guest1b, 4)},
        {"an unknown reservation", 0, 6, -1, std::nullopt, false, 0},
        {"neither folio nor reservation", 0, 0, -1, std::nullopt, true, 0},
        {"a folio without lines", 3, 0, -1, std::nullopt, false, 0},
    };
    ASSERT_GT(LinesOf(billed, 1), 1) << "a sale has counter-lines";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(CountOf(c.Folio, c.Reference, c.Guest, c.Printed, c.Behind), c.Expected);
    }
}

} // namespace

} // namespace vendrix
