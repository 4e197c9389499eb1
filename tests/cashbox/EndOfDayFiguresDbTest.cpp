// A scripted day of two tills posted through the posting procedure and billed by
// the receipt manager: sales at 25, 15, 12 and 0 % VAT paid cash, by card and
// split, 10 % discounts, returns, line deletions, tips and sales charged to a
// room or the ledger. The test keeps its own book of what it sold and recounts
// every figure of the X/Z data from it; the next day starts from the day's grand
// totals.

#include "EndOfDayFixture.h"

namespace vendrix {

namespace {

class EndOfDayFigures : public TEndOfDayTest {};

} // namespace

TEST_F(EndOfDayFigures, TheXAndZOfADayAndTheNextDayEqualTheRecountOfWhatWasSold)
{
    SellDay(day, 64);
    {
        SCOPED_TRACE("X");
        ExpectDay(day);
    }
    // The Z counts the grand totals, and the X/Z data show the same figures.
    TCashBoxMX::UpdateGrandTotals(day);
    {
        SCOPED_TRACE("Z");
        ExpectDay(day);
    }
    // The next day starts from the Z's grand totals.
    const QMap<int, Book> before = books;
    books.clear();
    SellDay(day.addDays(1), 16);
    TCashBoxMX::UpdateGrandTotals(day.addDays(1));
    ExpectDay(day.addDays(1), before);
}

TEST_F(EndOfDayFigures, ABoxWithoutSalesShowsZeroInEveryFigure)
{
    TCashBoxComponent data;
    FillReport(data, day);
    for (int each : {front, bar}) {
        QStringList expected;
        for (const QString& figure : Recount(Book{}, Book{}))
            if (!figure.startsWith(QLatin1String("payment")) && !figure.startsWith(QLatin1String("VAT 0 ")))
                expected << figure;
        EXPECT_EQ(Sorted(Figures(data, each)).join('\n').toStdString(), expected.join('\n').toStdString()) << each;
    }
}

TEST_F(EndOfDayFigures, AReceiptChargedToARoomOrTheLedgerIsASaleReceiptOfTheJournalAndItsFile)
{
    QList<int> charged;
    for (Kind kind : {Room, Ledger, Cash}) {
        box = front;
        clock = QDateTime(day, QTime(9, 0));
        Sell(kind, 3);
        charged << bill;
    }
    for (bool file : {false, true}) {
        SCOPED_TRACE(file);
        TCashBoxFX journal;
        journal.SelectForJournalReport(day, day, {}, {}, {}, {}, {}, rgtNone, file);
        journal.Open();
        QList<int> sales;
        for (journal.First(); !journal.Eof(); journal.Next())
            if (journal.FieldByName(QStringLiteral("CBE")).toInt() == 3)
                sales << journal.FieldByName(QStringLiteral("PkInvoice")).toInt();
        EXPECT_EQ(sales, charged);
    }
}

} // namespace vendrix
