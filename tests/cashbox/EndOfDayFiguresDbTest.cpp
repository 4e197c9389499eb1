// A scripted day of two tills posted through the posting procedure and billed by
// the receipt manager: sales at 25, 15, 12 and 0 % VAT paid cash, by card and
// split, 10 % discounts, returns, line deletions, tips and sales charged to a
// room or the ledger. The test keeps its own book of what it sold and recounts
// every figure of the X/Z data from it; the next day starts from the day's grand
// totals.

#include "CashDayFixture.h"
#include "cashbox/fiscal/CashBoxComponent.h"

#include <QMap>

namespace vendrix {

namespace {

// Money in the book: hundredths; VAT of a line in ten-thousandths.
using Cents = qint64;

// Half away from zero, as a cash register rounds.
qint64 DivRound(qint64 ANumerator, qint64 ADenominator)
{
    const qint64 half = ADenominator / 2;
    return ANumerator >= 0 ? (ANumerator + half) / ADenominator : -((-ANumerator + half) / ADenominator);
}

QString Text(Cents AAmount)
{
    return QString::number(AAmount / 100.0, 'f', 2);
}

struct Ware {
    int Number;
    int Rate;
};
// Beer 25 %, wine 15 %, book 12 %, stamp 0 %.
const Ware kBeer{1, 25}, kWine{13, 15}, kBook{8, 12}, kStamp{14, 0};
constexpr int kCash = 2, kCard = 12, kDiscount = 6, kTransfer = 7, kLedger = 11, kTips = 15;

enum Kind { Cash, Card, Split, Discounted, Return, Tipped, Room, Ledger };

// What the test sold, per box.
struct Book {
    QMap<int, Cents> Gross;      // per rate, after discounts and returns
    QMap<int, qint64> VatTenths; // per rate: the sum of each receipt's VAT rounded to cents, in 1/10000
    Cents Sales = 0, Refunds = 0, Cash = 0, CashBack = 0, Card = 0, Tips = 0, Credit = 0, Discount = 0;
    Cents Deleted = 0;
    int Receipts = 0, Returns = 0, TipCount = 0, CreditCount = 0, Discounts = 0, Deletions = 0;
};

class EndOfDayFigures : public TCashDayTest {
protected:
    void SetUp() override
    {
        TCashDayTest::SetUp();
        for (const auto& [slot, rate] : std::initializer_list<std::pair<TSetting, const char*>>{
                 {hsVATValue1, "25"}, {hsVATValue2, "15"}, {hsVATValue3, "12"}})
            THotelSetupTX::SetSetting(slot, QLatin1String(rate), 0);
        // Wine's revenue in VAT slot 2, the stamp's without VAT, and a tips ware.
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText,"
                " Balance) VALUES (2200, 3, 2600, 2, 'A2200', 1)");
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText,"
                " Balance) VALUES (2300, 3, 0, 0, 'A2300', 1)");
        for (const auto& [ware, group, payment, account, name] :
             std::initializer_list<std::tuple<int, int, int, int, const char*>>{
                 {13, 1, 0, 2200, "Wine"}, {14, 1, 0, 2300, "Stamp"}, {15, 2, 9, 3000, "Tips"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, BalanceAccountNumber, CountryNumber)"
                                   " VALUES (%1, %2, %3, %4, '%5', %1, 0, 0, 0)")
                        .arg(ware)
                        .arg(group)
                        .arg(payment)
                        .arg(account)
                        .arg(QLatin1String(name)));
        THotelSetupTX::CacheClear(true);
    }

    void Post(int AFolio, int AWare, int APieces, Cents AEach, const QStringList& AMore = {})
    {
        const QByteArray price = QString::number(AEach / 100.0, 'f', 2).toLatin1();
        Line(AFolio, AWare, APieces, price.constData(), ++gtn, box, kHotel, AMore);
    }

    // One receipt of the kind at the box; its figures go into the book.
    void Sell(Kind AKind, int ASeed)
    {
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        const int folio = Scalar(QStringLiteral("SELECT MAX(FolioNumber) FROM Folios"));
        Book& book = books[box];
        const int sign = AKind == Return ? -1 : 1;
        // The lines: two to four wares of the seed, a few pieces at odd prices.
        const Ware wares[] = {kBeer, kWine, kBook, kStamp};
        QMap<int, Cents> gross;
        QMap<int, qint64> vat;
        Cents total = 0;
        const int lines = 2 + ASeed % 3;
        for (int i = 0; i < lines; ++i) {
            // A discounted receipt starts with beer, the discount's rate.
            const Ware& ware = wares[((AKind == Discounted ? 0 : ASeed) + i) % 4];
            const int pieces = 1 + (ASeed * 7 + i) % 3;
            const Cents each = 395 + (ASeed * 137 + i * 61) % 4000;
            Post(folio, ware.Number, sign * pieces, each);
            const Cents line = sign * pieces * each;
            gross[ware.Rate] += line;
            // The line's net is rounded once to 4 decimals; its VAT is the rest.
            vat[ware.Rate] += line * 100 - DivRound(line * 100 * 100, 100 + ware.Rate);
            total += line;
            if (AKind == Discounted && ware.Rate == 25) {
                const Cents off = DivRound(line, 10);
                Post(folio, kDiscount, 1, off);
                gross[25] -= off;
                vat[25] -= off * 100 - DivRound(off * 100 * 100, 125);
                total -= off;
                book.Discount += off;
            }
        }
        // Now and then a line rung up by mistake is deleted before the bill.
        if (ASeed % 5 == 0 && AKind != Return) {
            const Cents each = 250 + ASeed * 3;
            Post(folio, kWine.Number, 2, each);
            const int line = Scalar(QStringLiteral("SELECT TransactionNumber FROM Transactions WHERE FolioNumber = %1"
                                                   " AND GlobalTransactionNumber = %2 AND ShowOnBillFlag = 1")
                                        .arg(folio)
                                        .arg(gtn));
            const QByteArray price = QString::number(each / 100.0, 'f', 2).toLatin1();
            Line(folio, kWine.Number, 2, price.constData(), gtn, box, kHotel,
                 {QStringLiteral("Correction=1"), QStringLiteral("MovedTransactionNumber=%1").arg(line)});
            book.Deleted += 2 * each;
            ++book.Deletions;
        }
        if (AKind == Discounted && !gross.contains(25))
            ADD_FAILURE() << "a discounted receipt without a 25 % line";
        const Cents tip = AKind == Tipped ? 500 + ASeed % 7 * 10 : 0;
        switch (AKind) {
        case Card:
            Post(folio, kCard, 1, total);
            book.Card += total;
            break;
        case Split: {
            const Cents cash = total / 3;
            Post(folio, kCash, 1, cash);
            Post(folio, kCard, 1, total - cash);
            book.Cash += cash;
            book.Card += total - cash;
            break;
        }
        case Return:
            Post(folio, kCash, -1, -total);
            book.CashBack += -total;
            break;
        case Tipped:
            // The guest pays the tip in cash with the bill; it is the staff's.
            Post(folio, kCash, 1, total + tip);
            Post(folio, kTips, -1, tip);
            book.Cash += total + tip;
            book.Tips += tip;
            ++book.TipCount;
            break;
        case Room:
        case Ledger:
            // A room charge goes to reservation 500's guest folio.
            if (AKind == Room)
                Post(folio, kTransfer, 1, total, {QStringLiteral("TransferToFolioNumber=2")});
            else
                Post(folio, kLedger, 1, total);
            break;
        default:
            Post(folio, kCash, 1, total);
            book.Cash += total;
        }
        bill = Bill(folio, idtBill, ++cashId, box);
        if (AKind == Room || AKind == Ledger) {
            // Owed, not paid: a credit sale of its own, out of the cash figures.
            book.Credit += total;
            ++book.CreditCount;
            return;
        }
        for (auto it = gross.cbegin(); it != gross.cend(); ++it) {
            book.Gross[it.key()] += it.value();
            book.VatTenths[it.key()] += DivRound(vat[it.key()], 100) * 100;
        }
        if (AKind == Return) {
            book.Refunds += -total;
            ++book.Returns;
        } else {
            book.Sales += total;
            ++book.Receipts;
        }
        if (AKind == Discounted)
            ++book.Discounts;
    }

    // A day of receipts of every kind at both tills.
    void SellDay(const QDate& ADay, int AReceipts)
    {
        for (int k = 0; k < AReceipts; ++k) {
            box = k % 2 == 0 ? front : bar;
            user = k % 3 == 0 ? 8 : 7;
            clock = QDateTime(ADay, QTime(8, 0).addSecs(k * 240));
            Sell(Kind(k / 2 % 8), k);
        }
    }

    // The day's X/Z data of every box against the book, the grand totals
    // carried from the days before.
    void ExpectDay(const QDate& ADay, const QMap<int, Book>& ABefore = {})
    {
        TCashBoxComponent data;
        FillReport(data, ADay);
        for (int each : {front, bar})
            EXPECT_EQ(Sorted(Figures(data, each)).join('\n').toStdString(),
                      Recount(each, books[each], ABefore.value(each)).join('\n').toStdString())
                << each;
    }

    static Cents Money(const TRowSet& ARows, const char* AField)
    {
        return qRound64(TCurrency::VarToCurrencyDef(ARows.FieldByName(QLatin1String(AField)), TCurrency()).ToDouble()
                        * 100);
    }

    // The figures of the box as "name=value", from the data and from the book.
    QStringList Figures(TCashBoxComponent& AData, int ABox)
    {
        AData.SetDataFilter(ABox);
        QStringList out;
        for (AData.clVAT().First(); !AData.clVAT().Eof(); AData.clVAT().Next()) {
            const int rate = qRound(AData.clVAT().FieldByName(QStringLiteral("VATPercent")).toDouble());
            out << QStringLiteral("VAT %1 %: net %2 VAT %3")
                       .arg(rate)
                       .arg(Text(Money(AData.clVAT(), "AmountExtVAT")), Text(Money(AData.clVAT(), "VATAmount")));
        }
        TRowSet& other = AData.clOther();
        other.First();
        out << QStringLiteral("receipts %1").arg(other.FieldByName(QStringLiteral("CashReceipt")).toInt())
            << QStringLiteral("returns %1 %2")
                   .arg(other.FieldByName(QStringLiteral("ReturnReceipts")).toInt())
                   .arg(Text(Money(other, "ReturnReceiptsAmount")))
            << QStringLiteral("line deletions %1 %2")
                   .arg(other.FieldByName(QStringLiteral("LineDeletions")).toInt())
                   .arg(Text(Money(other, "LineDeletionsAmount")))
            << QStringLiteral("tips %1 %2")
                   .arg(other.FieldByName(QStringLiteral("Tips")).toInt())
                   .arg(Text(Money(other, "TipsAmount")))
            << QStringLiteral("credit sales %1 %2")
                   .arg(other.FieldByName(QStringLiteral("CreditSales")).toInt())
                   .arg(Text(Money(other, "CreditSalesAmount")));
        TRowSet& discounts = AData.clDiscounts();
        discounts.First();
        out << QStringLiteral("discounts %1 %2")
                   .arg(discounts.FieldByName(QStringLiteral("Pieces")).toInt())
                   .arg(Text(Money(discounts, "Amount")));
        QMap<QString, QString> payments;
        for (AData.clPayment().First(); !AData.clPayment().Eof(); AData.clPayment().Next())
            payments[AData.clPayment().FieldByName(QStringLiteral("PaymentTypeStr")).toString()] =
                QStringLiteral("in %1 out %2")
                    .arg(Text(Money(AData.clPayment(), "PaymentAmount")),
                         Text(Money(AData.clPayment(), "PaymentReturnAmount")));
        for (auto it = payments.cbegin(); it != payments.cend(); ++it)
            out << QStringLiteral("payment %1 %2").arg(it.key(), it.value());
        TRowSet& grand = AData.clGrandTotal();
        grand.First();
        out << QStringLiteral("grand total sales %1 returns %2")
                   .arg(Text(Money(grand, "SaleAmount")), Text(Money(grand, "ReturnAmount")));
        return out;
    }

    QStringList Recount(int ABox, const Book& ABook, const Book& ABefore)
    {
        QStringList out;
        for (int rate : {25, 15, 12, 0}) {
            const Cents vat = ABook.VatTenths.value(rate) / 100;
            out << QStringLiteral("VAT %1 %: net %2 VAT %3")
                       .arg(rate)
                       .arg(Text(ABook.Gross.value(rate) - vat), Text(vat));
        }
        Q_UNUSED(ABox);
        out << QStringLiteral("receipts %1").arg(ABook.Receipts)
            << QStringLiteral("returns %1 %2").arg(ABook.Returns).arg(Text(ABook.Refunds))
            << QStringLiteral("line deletions %1 %2").arg(ABook.Deletions).arg(Text(ABook.Deleted))
            << QStringLiteral("tips %1 %2").arg(ABook.TipCount).arg(Text(ABook.Tips))
            << QStringLiteral("credit sales %1 %2").arg(ABook.CreditCount).arg(Text(ABook.Credit))
            << QStringLiteral("discounts %1 %2").arg(ABook.Discounts).arg(Text(ABook.Discount))
            << QStringLiteral("payment Cash in %1 out %2").arg(Text(ABook.Cash), Text(ABook.CashBack))
            << QStringLiteral("payment CreditCard in %1 out %2").arg(Text(ABook.Card), Text(0))
            << QStringLiteral("grand total sales %1 returns %2")
                   .arg(Text(ABefore.Sales + ABook.Sales), Text(ABefore.Refunds + ABook.Refunds));
        return out;
    }

    // The figures in the report's order: the VAT rows by the hotel's rates, the
    // rate outside them last.
    static QStringList Sorted(QStringList AFigures)
    {
        const QStringList order{"VAT 25", "VAT 15", "VAT 12", "VAT 0"};
        std::stable_sort(AFigures.begin(), AFigures.end(), [&](const QString& a, const QString& b) {
            auto rank = [&](const QString& s) {
                for (int i = 0; i < order.size(); ++i)
                    if (s.startsWith(order[i] + QLatin1Char(' ')))
                        return i;
                return int(order.size());
            };
            return rank(a) < rank(b);
        });
        return AFigures;
    }

    QMap<int, Book> books;
    int gtn = 1000, cashId = 0, bill = 0;
    const QDate day{2026, 5, 17};
};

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
        for (const QString& figure : Recount(each, Book{}, Book{}))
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
