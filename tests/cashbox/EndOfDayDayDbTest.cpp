// A scripted day of 212 receipts at two tills by two cashiers, of every kind the
// till makes, with two credit notes of bills sold earlier that day; an X report
// taken mid-day, the Z at its end and the next day, each recounted from the
// test's own book of what it sold.

#include "EndOfDayFixture.h"

#include <QSet>

namespace vendrix {

namespace {

class EndOfDayDay : public TEndOfDayTest {
protected:
    static constexpr int kKinds = 11;

    // The journal's receipts and events of the day by event number: the keys of
    // the receipts (and, for a credit note, "<note>><bill>").
    QMap<int, QSet<QString>> Journal(const QDate& ADay)
    {
        TCashBoxFX journal;
        journal.SelectForJournalReport(ADay, ADay, {}, {}, {}, {}, {}, rgtNone, true);
        journal.Open();
        QMap<int, QSet<QString>> out;
        for (journal.First(); !journal.Eof(); journal.Next()) {
            QString key = journal.FieldByName(QStringLiteral("PkInvoice")).toString();
            if (const int related = journal.FieldByName(QStringLiteral("FkInvoiceRelated")).toInt(); related > 0)
                key += QStringLiteral(">%1").arg(related);
            out[journal.FieldByName(QStringLiteral("CBE")).toInt()] << key;
        }
        return out;
    }

    int Sum(int Book::*ACount)
    {
        int sum = 0;
        for (const Book& book : std::as_const(books))
            sum += book.*ACount;
        return sum;
    }
};

} // namespace

TEST_F(EndOfDayDay, EveryFigureOfTheMidDayXTheZAndTheNextDayEqualsTheRecountOfWhatWasSold)
{
    SellDay(day, 106, kKinds);
    // A discounted bill of the morning is taken back by a credit note.
    clock = clock.addSecs(120);
    CreditNote(lastOf.value(Discounted));
    {
        SCOPED_TRACE("X at midday");
        ExpectDay(day);
    }
    SellDay(day, 106, kKinds, 106);
    clock = clock.addSecs(120);
    CreditNote(lastOf.value(Split));
    ASSERT_EQ(Sum(&Book::Receipts) + Sum(&Book::Returns) + Sum(&Book::CreditCount), 212);
    EXPECT_GT(Sum(&Book::Voids), 0);
    EXPECT_GT(Sum(&Book::Cancellations), 0);
    EXPECT_GT(Sum(&Book::Deletions), 0);
    TCashBoxMX::UpdateGrandTotals(day);
    {
        SCOPED_TRACE("Z");
        ExpectDay(day);
        ExpectStoredGrandTotals(day);
    }

    // Returns and credit notes are no sales of the journal; a credit note names
    // the bill it cancels; the voids and cancellations are its events.
    const QMap<int, QSet<QString>> journal = Journal(day);
    EXPECT_EQ(journal.value(cbeReceiptSale).size(), Sum(&Book::Receipts) + Sum(&Book::CreditCount));
    EXPECT_EQ(journal.value(cbeReturnReceiptSale).size(), Sum(&Book::Returns));
    QSet<QString> notes;
    for (auto it = creditNotes.cbegin(); it != creditNotes.cend(); ++it)
        notes << QStringLiteral("%1>%2").arg(it.key()).arg(it.value());
    EXPECT_EQ(journal.value(cbeCreditNoteSale), notes);
    EXPECT_EQ(journal.value(cbeReturnReceipt).size(), Sum(&Book::Returns) + Sum(&Book::CreditNotes));
    EXPECT_EQ(journal.value(cbeDeliveryReceipt).size(), Sum(&Book::CreditCount));
    EXPECT_EQ(journal.value(cbeVoidReceipt).size(), Sum(&Book::Voids));
    EXPECT_EQ(journal.value(cbeBillCancellation).size(), Sum(&Book::Cancellations));
    for (const QString& key : journal.value(cbeCreditNoteSale))
        EXPECT_FALSE(journal.value(cbeReceiptSale).contains(key.section(QLatin1Char('>'), 0, 0))) << key.toStdString();

    // The next day starts from the Z's grand totals.
    const QMap<int, Book> before = books;
    books.clear();
    SellDay(day.addDays(1), 2 * kKinds, kKinds);
    TCashBoxMX::UpdateGrandTotals(day.addDays(1));
    SCOPED_TRACE("the next day");
    ExpectDay(day.addDays(1), before);
    ExpectStoredGrandTotals(day.addDays(1));
}

} // namespace vendrix
