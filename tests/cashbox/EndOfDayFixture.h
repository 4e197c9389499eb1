#pragma once
// Days of two tills posted through the posting procedure and billed by the
// receipt manager: sales at 25, 15, 12 and 0 % VAT paid cash, by card, in euro
// and split, 10 % discounts (over two ware groups), returns, line deletions, tips, sales charged to a
// room or the ledger, receipts voided or bills cancelled as they stood and billed
// again, and credit notes of earlier bills. The test keeps its own book of what
// it sold, in øre, and recounts every figure of the X/Z data from it.

#include "CashDayFixture.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/CashBoxComponent.h"
#include "folio/store/TransactionFX.h"

#include <QMap>

namespace vendrix {

class TEndOfDayTest : public TCashDayTest {
protected:
    // Money in the book: hundredths; VAT of a line in ten-thousandths.
    using Cents = qint64;

    // Half away from zero, as a cash register rounds.
    static qint64 DivRound(qint64 ANumerator, qint64 ADenominator)
    {
        const qint64 half = ADenominator / 2;
        return ANumerator >= 0 ? (ANumerator + half) / ADenominator : -((-ANumerator + half) / ADenominator);
    }

    static QString Text(Cents AAmount) { return QString::number(AAmount / 100.0, 'f', 2); }

    struct Ware {
        int Number;
        int Rate;
        int Group;
    };
    static constexpr int kCash = 2, kCard = 12, kDiscount = 6, kTransfer = 7, kEuro = 9, kLedger = 11, kTips = 15,
                         kTipsOfSales = 16;

    enum Kind { Cash, Card, Split, Discounted, Return, Tipped, Room, Ledger, Euro, Voided, Cancelled };

    // What the test sold, per box.
    struct Book {
        QMap<int, Cents> Gross;                // per rate, after discounts and returns
        QMap<int, qint64> VatTenths;           // per rate: the sum of each receipt's VAT rounded to cents, in 1/10000
        QMap<QPair<int, int>, Cents> GroupVat; // per ware group and rate: its part of each receipt's VAT
        Cents Sales = 0, Refunds = 0, Cash = 0, CashBack = 0, Card = 0, Euro = 0, Tips = 0, Credit = 0, Discount = 0;
        Cents Deleted = 0, Voided = 0, Cancelled = 0, CreditNoted = 0;
        int Receipts = 0, Returns = 0, TipCount = 0, CreditCount = 0, Discounts = 0, Deletions = 0, Voids = 0,
            Cancellations = 0, CreditNotes = 0;
    };

    // A receipt's sale lines: gross and VAT (1/10000) per rate, and the sum of
    // each line's VAT rounded to cents apart.
    struct Lines {
        QMap<int, Cents> Gross;
        QMap<int, qint64> Vat;
        QMap<int, Cents> VatOfEach;
        // Per rate and ware group: the sale lines' gross, and their VAT (1/10000).
        QMap<QPair<int, int>, Cents> GroupGross;
        QMap<QPair<int, int>, qint64> GroupVat;
        Cents Total = 0;
    };

    // A bill the test sold, for a credit note later.
    struct Sold {
        int Box = 0, Folio = 0, Bill = 0;
        Lines Content;
        Cents Tip = 0;
        bool Cancelled = false;
    };

    void SetUp() override
    {
        TCashDayTest::SetUp();
        for (const auto& [slot, rate] : std::initializer_list<std::pair<TSetting, const char*>>{
                 {hsVATValue1, "25"}, {hsVATValue2, "15"}, {hsVATValue3, "12"}})
            THotelSetupTX::SetSetting(slot, QLatin1String(rate), 0);
        // Cider in a ware group of its own.
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, 0, 4, 'G4')");
        // Wine's revenue in VAT slot 2, the stamp's without VAT, and two tips wares:
        // one in a payment group, one kept with the sales.
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText,"
                " Balance) VALUES (2200, 3, 2600, 2, 'A2200', 1)");
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText,"
                " Balance) VALUES (2300, 3, 0, 0, 'A2300', 1)");
        for (const auto& [ware, group, payment, account, name] :
             std::initializer_list<std::tuple<int, int, int, int, const char*>>{{13, 1, 0, 2200, "Wine"},
                                                                                {14, 1, 0, 2300, "Stamp"},
                                                                                {15, 2, 9, 3000, "Tips"},
                                                                                {16, 1, 9, 3000, "Staff tips"},
                                                                                {17, 4, 0, 2000, "Cider"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, BalanceAccountNumber, CountryNumber)"
                                   " VALUES (%1, %2, %3, %4, '%5', %1, 0, 0, 0)")
                        .arg(ware)
                        .arg(group)
                        .arg(payment)
                        .arg(account)
                        .arg(QLatin1String(name)));
        // The postings of a credit note's counter-lines draw their numbers far
        // from the test's own.
        Series(idtGlobalTransaction, 900000);
        FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash, ptCreditCard, ptCurrency};
        THotelSetupTX::CacheClear(true);
    }

    void Post(int AFolio, int AWare, int APieces, Cents AEach, const QStringList& AMore = {})
    {
        const QByteArray price = QString::number(AEach / 100.0, 'f', 2).toLatin1();
        Line(AFolio, AWare, APieces, price.constData(), ++gtn, box, kHotel, AMore);
    }

    int NewFolio()
    {
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        return Scalar(QStringLiteral("SELECT MAX(FolioNumber) FROM Folios"));
    }

    // The book's VAT of a line: its net is rounded once to 4 decimals, its VAT is the rest.
    static qint64 LineVat(Cents ALine, int ARate) { return ALine * 100 - DivRound(ALine * 100 * 100, 100 + ARate); }

    // A receipt's sale into the book: its VAT per rate rounded to cents, sign as
    // sold, and that VAT split over its ware groups: each group's own VAT and its
    // share of the rate's discount by its part of the rate's gross, rounded to
    // cents; the cent the rounding leaves goes to the largest share.
    static void Count(Book& ABook, const Lines& ALines, int ASign)
    {
        for (auto it = ALines.Gross.cbegin(); it != ALines.Gross.cend(); ++it) {
            const int rate = it.key();
            const Cents vat = DivRound(ALines.Vat.value(rate), 100);
            ABook.Gross[rate] += ASign * it.value();
            ABook.VatTenths[rate] += ASign * vat * 100;
            qint64 own = 0;
            Cents weight = 0;
            for (auto g = ALines.GroupGross.cbegin(); g != ALines.GroupGross.cend(); ++g)
                if (g.key().first == rate) {
                    own += ALines.GroupVat.value(g.key());
                    weight += g.value();
                }
            const qint64 discount = ALines.Vat.value(rate) - own;
            QMap<int, Cents> shares;
            Cents spread = 0;
            for (auto g = ALines.GroupGross.cbegin(); g != ALines.GroupGross.cend(); ++g) {
                if (g.key().first != rate)
                    continue;
                // In 1/10000 of a krone: hundredths of øre.
                const qint64 part = discount != 0 && weight != 0 ? DivRound(discount * g.value(), weight) : 0;
                shares[g.key().second] = DivRound(ALines.GroupVat.value(g.key()) + part, 100);
                spread += shares[g.key().second];
            }
            if (shares.isEmpty())
                continue;
            auto largest = shares.begin();
            for (auto s = shares.begin(); s != shares.end(); ++s)
                if (qAbs(s.value()) > qAbs(largest.value()))
                    largest = s;
            largest.value() += vat - spread;
            for (auto s = shares.cbegin(); s != shares.cend(); ++s)
                ABook.GroupVat[{s.key(), rate}] += ASign * s.value();
        }
    }

    // One receipt of the kind at the box; its figures go into the book.
    void Sell(Kind AKind, int ASeed)
    {
        const int folio = NewFolio();
        Book& book = books[box];
        const int sign = AKind == Return ? -1 : 1;
        // The lines: two to four wares of the seed, a few pieces at odd prices.
        static const Ware wares[] = {{1, 25, 1}, {13, 15, 1}, {8, 12, 1}, {14, 0, 1}};
        // A discounted receipt's second line is cider, of its own ware group at
        // the beer's rate: the discount is split over both groups.
        static const Ware cider{17, 25, 4};
        Lines lines;
        const int count = 2 + ASeed % 3;
        for (int i = 0; i < count; ++i) {
            // A discounted receipt starts with beer, the discount's rate.
            const Ware& ware = AKind == Discounted && i == 1 ? cider
                                                             : wares[((AKind == Discounted ? 0 : ASeed) + i) % 4];
            const int pieces = 1 + (ASeed * 7 + i) % 3;
            const Cents each = 395 + (ASeed * 137 + i * 61) % 4000;
            Post(folio, ware.Number, sign * pieces, each);
            const Cents line = sign * pieces * each;
            lines.Gross[ware.Rate] += line;
            lines.Vat[ware.Rate] += LineVat(line, ware.Rate);
            lines.VatOfEach[ware.Rate] += DivRound(LineVat(line, ware.Rate), 100);
            lines.GroupGross[{ware.Rate, ware.Group}] += line;
            lines.GroupVat[{ware.Rate, ware.Group}] += LineVat(line, ware.Rate);
            lines.Total += line;
            if (AKind == Discounted && ware.Rate == 25) {
                const Cents off = DivRound(line, 10);
                Post(folio, kDiscount, 1, off);
                lines.Gross[25] -= off;
                lines.Vat[25] -= LineVat(off, 25);
                lines.VatOfEach[25] -= DivRound(LineVat(off, 25), 100);
                lines.Total -= off;
                book.Discount += off;
            }
        }
        if (AKind == Discounted && !lines.Gross.contains(25))
            ADD_FAILURE() << "a discounted receipt without a 25 % line";
        // Now and then a line rung up by mistake is deleted before the bill.
        if (ASeed % 5 == 0 && AKind != Return) {
            const Cents each = 250 + ASeed * 3;
            Post(folio, 13, 2, each);
            const int line = Scalar(QStringLiteral("SELECT TransactionNumber FROM Transactions WHERE FolioNumber = %1"
                                                   " AND GlobalTransactionNumber = %2 AND ShowOnBillFlag = 1")
                                        .arg(folio)
                                        .arg(gtn));
            const QByteArray price = QString::number(each / 100.0, 'f', 2).toLatin1();
            Line(folio, 13, 2, price.constData(), gtn, box, kHotel,
                 {QStringLiteral("Correction=1"), QStringLiteral("MovedTransactionNumber=%1").arg(line)});
            book.Deleted += 2 * each;
            ++book.Deletions;
        }
        const Cents total = lines.Total;
        const Cents tip = AKind == Tipped ? 500 + ASeed % 7 * 10 : 0;
        switch (AKind) {
        case Card:
            Post(folio, kCard, 1, total);
            book.Card += total;
            break;
        case Euro:
            // Taken in euro: the line holds the amount in kroner at the day's rate.
            Post(folio, kEuro, 1, total);
            book.Euro += total;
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
            Post(folio, ASeed / 2 % 2 == 0 ? kTips : kTipsOfSales, -1, tip);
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
        if (AKind == Voided) {
            // The receipt is made but its output fails: the till voids it, and
            // the folio's lines are billed again.
            const int voided = Bill(folio, idtBill);
            EXPECT_TRUE(TCashBoxMX::VoidReceipt(voided, user));
            book.Voided += total;
            ++book.Voids;
        }
        bill = Bill(folio, idtBill, ++cashId, box);
        if (AKind == Cancelled) {
            // Today's printed bill is cancelled as it stands and billed again; it
            // was a receipt all the same.
            receipts.insert(bill, Sold{box, folio, bill, lines, tip, true});
            {
                TXStateGuard work(QStringLiteral("EndOfDayTest.Cancel"));
                EXPECT_TRUE(TCashBoxMX::CancelBillAsItStands(work.State(), bill, user));
                work.Commit();
            }
            book.Cancelled += total;
            ++book.Cancellations;
            bill = Bill(folio, idtBill, ++cashId, box);
        }
        receipts.insert(bill, Sold{box, folio, bill, lines, tip});
        if (AKind == Room || AKind == Ledger) {
            // Owed, not paid: a credit sale of its own, out of the cash figures.
            book.Credit += total;
            ++book.CreditCount;
            return;
        }
        Count(book, lines, 1);
        if (AKind == Return) {
            book.Refunds += -total;
            ++book.Returns;
        } else {
            book.Sales += total;
            ++book.Receipts;
        }
        if (AKind == Discounted)
            ++book.Discounts;
        lastOf[AKind] = Sold{box, folio, bill, lines};
    }

    // A credit note of the sold bill, at the box it was sold at, as the folio's
    // cancel command makes it: the bill's sale lines countered by the posting
    // procedure, the money paid back in cash, and the note billed naming the bill.
    void CreditNote(const Sold& ABill)
    {
        box = ABill.Box;
        {
            TXStateGuard work(QStringLiteral("EndOfDayTest.CreditNote"));
            EXPECT_TRUE(
                TTransactionFX::PostCancelBill(work.State(), ABill.Bill, user, box, TSetOfPaymentTypes{ptNotDefined}));
            work.Commit();
        }
        // The procedure dates its lines now; the day's clock moves them.
        db.Exec(QStringLiteral("UPDATE Transactions SET DateStamp = '%1', UserIDNumber = %2"
                               " WHERE GlobalTransactionNumber >= 900000 AND DateStamp > '%3'")
                    .arg(clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
                    .arg(user)
                    .arg(clock.addDays(7).toString(QStringLiteral("yyyy-MM-dd"))));
        Post(ABill.Folio, kCash, -1, ABill.Content.Total);
        const int note = Bill(ABill.Folio, idtBill, ++cashId, box, kHotel, ABill.Bill);
        creditNotes.insert(note, ABill.Bill);
        Lines back;
        for (auto it = ABill.Content.Gross.cbegin(); it != ABill.Content.Gross.cend(); ++it) {
            back.Gross[it.key()] = -it.value();
            back.Vat[it.key()] = -ABill.Content.Vat.value(it.key());
        }
        back.Total = -ABill.Content.Total;
        receipts.insert(note, Sold{box, ABill.Folio, note, back});
        Book& book = books[box];
        Count(book, ABill.Content, -1);
        book.Refunds += ABill.Content.Total;
        book.CashBack += ABill.Content.Total;
        book.CreditNoted += ABill.Content.Total;
        ++book.CreditNotes;
    }

    // Receipts of every kind at both tills, two cashiers taking turns, from the
    // receipt AFrom on.
    void SellDay(const QDate& ADay, int AReceipts, int AKinds = 8, int AFrom = 0)
    {
        for (int k = AFrom; k < AFrom + AReceipts; ++k) {
            box = k % 2 == 0 ? front : bar;
            user = k % 3 == 0 ? 8 : 7;
            clock = QDateTime(ADay, QTime(8, 0).addSecs(k * 240));
            Sell(Kind(k / 2 % AKinds), k);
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
                      Recount(books[each], ABefore.value(each)).join('\n').toStdString())
                << each;
    }

    // The grand-total rows the Z stored for the day, from which the next day
    // starts, against the book: each box's sales and refunds of the day.
    void ExpectStoredGrandTotals(const QDate& ADay)
    {
        QMap<int, QString> sold;
        for (int each : {front, bar})
            sold[each] = QStringLiteral("sales %1 returns %2").arg(Text(books[each].Sales), Text(books[each].Refunds));
        EXPECT_EQ(StoredGrandTotals(ADay), sold);
    }

    // Per box the grand-total rows stored for the day, as "sales … returns …".
    QMap<int, QString> StoredGrandTotals(const QDate& ADay)
    {
        QMap<int, QString> stored;
        QSqlQuery rows = db.Exec(QStringLiteral("SELECT FK_CashBoxId, SaleAmount, ReturnAmount FROM CashBoxGrandTotal"
                                                " WHERE DateStamp >= '%1' AND DateStamp < '%2'")
                                     .arg(ADay.toString(Qt::ISODate), ADay.addDays(1).toString(Qt::ISODate)));
        while (rows.next())
            stored[rows.value(0).toInt()] += QStringLiteral("sales %1 returns %2")
                                                 .arg(Text(qRound64(rows.value(1).toDouble() * 100)),
                                                      Text(qRound64(rows.value(2).toDouble() * 100)));
        return stored;
    }

    static Cents Money(const TRowSet& ARows, const char* AField)
    {
        return qRound64(TCurrency::VarToCurrencyDef(ARows.FieldByName(QLatin1String(AField)), TCurrency()).ToDouble()
                        * 100);
    }

    // "name count amount" of a counter and its amount in clOther.
    static QString Counted(const TRowSet& AOther, const char* AName, const char* AField)
    {
        return QStringLiteral("%1 %2 %3")
            .arg(QLatin1String(AName))
            .arg(AOther.FieldByName(QLatin1String(AField)).toInt())
            .arg(Text(Money(AOther, (QByteArray(AField) + "Amount").constData())));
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
            << Counted(other, "returns", "ReturnReceipts") << Counted(other, "line deletions", "LineDeletions")
            << Counted(other, "tips", "Tips") << Counted(other, "credit sales", "CreditSales")
            << Counted(other, "voids", "VoidReceipts") << Counted(other, "bill cancellations", "BillCancellations")
            << Counted(other, "credit notes", "CreditNotes");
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

    static QStringList Recount(const Book& ABook, const Book& ABefore)
    {
        QStringList out;
        for (int rate : {25, 15, 12, 0}) {
            const Cents vat = ABook.VatTenths.value(rate) / 100;
            out << QStringLiteral("VAT %1 %: net %2 VAT %3")
                       .arg(rate)
                       .arg(Text(ABook.Gross.value(rate) - vat), Text(vat));
        }
        const auto counted = [](const char* AName, int ACount, Cents AAmount) {
            return QStringLiteral("%1 %2 %3").arg(QLatin1String(AName)).arg(ACount).arg(Text(AAmount));
        };
        out << QStringLiteral("receipts %1").arg(ABook.Receipts)
            << counted("returns", ABook.Returns, ABook.Refunds - ABook.CreditNoted)
            << counted("line deletions", ABook.Deletions, ABook.Deleted) << counted("tips", ABook.TipCount, ABook.Tips)
            << counted("credit sales", ABook.CreditCount, ABook.Credit) << counted("voids", ABook.Voids, ABook.Voided)
            << counted("bill cancellations", ABook.Cancellations, ABook.Cancelled)
            << counted("credit notes", ABook.CreditNotes, ABook.CreditNoted)
            << QStringLiteral("discounts %1 %2").arg(ABook.Discounts).arg(Text(ABook.Discount))
            << QStringLiteral("payment Cash in %1 out %2").arg(Text(ABook.Cash), Text(ABook.CashBack))
            << QStringLiteral("payment CreditCard in %1 out %2").arg(Text(ABook.Card), Text(0));
        if (ABook.Euro != 0)
            out << QStringLiteral("payment Currency in %1 out %2").arg(Text(ABook.Euro), Text(0));
        out << QStringLiteral("grand total sales %1 returns %2")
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
    // The credit notes made and the bill each cancels.
    QMap<int, int> creditNotes;
    // Every receipt made, credit notes included, by its key.
    QMap<int, Sold> receipts;
    // The last bill sold of each kind.
    QMap<Kind, Sold> lastOf;
    int gtn = 1000, cashId = 0, bill = 0;
    const QDate day{2026, 5, 17};
};

} // namespace vendrix
