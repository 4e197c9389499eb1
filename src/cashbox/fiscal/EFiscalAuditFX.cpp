/*
 * Loads receipts with their lines and payments, looks up the master data around them, and reads
 * and stores receipt signatures. Receipts cuts its keys into runs, and for each run ReadHeads
 * creates the entries that ReadLines and ReadPayments then fill; ReadTenders completes payments
 * already there, so this order is fixed. The readers share one hash keyed by PkInvoice and skip
 * rows whose receipt is not in it. Money is held as whole hundredths, with the VAT also in
 * ten-thousandths, so that the sums on TSaftReceipt are exact integers and VAT is rounded once per
 * rate.
 */
#include "cashbox/fiscal/EFiscalAuditFX.h"

#include "data/sets/BaseQuery.h"
#include "types/PaymentType.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vendrix {

namespace {

// Returns the first row as a map from field name to value. An empty map means that no row was
// found, while a null column is still present under its name.
QVariantMap ReadOne(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams, TDbState* AState = nullptr)
{
    TBaseQuery query(AState);
    query.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        query.CommandParams().Set(name, value);
    query.Open();
    QVariantMap row;
    if (query.Eof())
        return row;
    for (const QString& field : query.FieldNames())
        row.insert(field, query.FieldByName(field));
    return row;
}

qint64 Ore(const QVariant& AValue)
{
    // Rounds instead of cutting off: 0.29 * 100 is slightly below 29 in floating point, and a
    // plain cast would give 28. A null value counts as 0.
    return std::llround(AValue.toDouble() * 100.0);
}

// Money as stored, to the ten-thousandth.
qint64 TenThousandths(const QVariant& AValue)
{
    return std::llround(AValue.toDouble() * 10000.0);
}

} // namespace

qint64 TSaftReceipt::AmountIn() const
{
    // Tips are held apart from the lines but belong to the total: lines of 500.00 and a tip of
    // 50.00 give 50000 + 5000 = 55000.
    qint64 sum = Tips;
    for (const TSaftLine& line : Lines)
        sum += line.AmountIn;
    return sum;
}

std::map<double, qint64> TSaftReceipt::VatByRate() const
{
    // Sums in ten-thousandths by rate. The double works as a key because ReadLines rounds each
    // rate to two decimals first, so equal rates meet in one entry.
    std::map<double, qint64> exact;
    for (const TSaftLine& line : Lines)
        exact[line.VatPercent] += line.VatExact;
    // Rounds each sum to hundredths, halves away from zero: 150 becomes 2 and -150 becomes -2. The
    // sign is handled apart because integer division cuts towards zero, and (-150 + 50) / 100
    // would give -1. Rounding comes after summing on purpose: two lines of 50 make 100 and so 1,
    // where rounding each line would make 2.
    for (auto& [rate, vat] : exact)
        vat = vat >= 0 ? (vat + 50) / 100 : -((-vat + 50) / 100);
    return exact;
}

qint64 TSaftReceipt::AmountEx() const
{
    // Takes the rounded VAT off the gross amount instead of adding up net lines, so net and VAT
    // always add up to AmountIn. Tips carry no VAT and stay in the net amount.
    qint64 sum = AmountIn();
    for (const auto& [rate, vat] : VatByRate())
        sum -= vat;
    return sum;
}

qint64 TSaftReceipt::Paid() const
{
    // Uses the signs that ReadPayments has set. Tip lines are not among the payments, so a tender
    // of 550.00 that includes a tip of 50.00 counts as 55000, in line with AmountIn.
    qint64 sum = 0;
    for (const TSaftPayment& payment : Payments)
        sum += payment.Amount;
    return sum;
}

QStringList TEFiscalAuditFX::StoredReports(int AReportId, int ACashBox)
{
    TBaseQuery reports;
    reports.SetCommand(QStringLiteral("/*TEFiscalAuditFX.StoredReports*/SELECT XML FROM CashBoxReport"
                                      " WHERE ReportId = :Report AND FK_CashBoxId = :Box ORDER BY Id"));
    reports.CommandParams().Set(QStringLiteral("Report"), AReportId);
    reports.CommandParams().Set(QStringLiteral("Box"), ACashBox);
    reports.Open();
    QStringList texts;
    // The texts come in the order of their Id, and a row without XML still yields an entry, an
    // empty one, so the list has one entry per stored report.
    for (reports.First(); !reports.Eof(); reports.Next())
        texts << reports.FieldByName(QStringLiteral("XML")).toString();
    return texts;
}

QVariantMap TEFiscalAuditFX::Company(int AHotelCustomerNumber)
{
    return ReadOne(QStringLiteral("/*TEFiscalAuditFX.Company*/SELECT COMPANYNUMBER, LastName"
                                  " FROM Customer WHERE CustomerNumber = :Hotel"),
                   {{QStringLiteral("Hotel"), AHotelCustomerNumber}});
}

QVariantMap TEFiscalAuditFX::Employee(int AUserIDNumber)
{
    return ReadOne(QStringLiteral("/*TEFiscalAuditFX.Employee*/SELECT FirstName, LastName,"
                                  " EmploymentDate FROM Personel WHERE UserIDNumber = :User"),
                   {{QStringLiteral("User"), AUserIDNumber}});
}

QVariantMap TEFiscalAuditFX::Article(int AWareNumber)
{
    return ReadOne(QStringLiteral("/*TEFiscalAuditFX.Article*/SELECT WareName, Entry, WareGroupNumber FROM Ware"
                                  " WHERE WareNumber = :Ware"),
                   {{QStringLiteral("Ware"), AWareNumber}});
}

// Receipts reads this set once per call, and ReadLines marks a line as Discount when its ware is
// in it.
QSet<int> TEFiscalAuditFX::ProvisionWares()
{
    TBaseQuery wares;
    wares.SetCommand(QStringLiteral("/*TEFiscalAuditFX.ProvisionWares*/SELECT W.WareNumber FROM Ware W"
                                    " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                                    " WHERE WG.Payment = 5"));
    wares.Open();
    QSet<int> numbers;
    for (wares.First(); !wares.Eof(); wares.Next())
        numbers.insert(wares.FieldByName(QStringLiteral("WareNumber")).toInt());
    return numbers;
}

QString TEFiscalAuditFX::CountryCode(int ACountryNumber)
{
    // A missing country and a null code both end as an empty string, since looking up an absent
    // key gives an empty value.
    return ReadOne(QStringLiteral("/*TEFiscalAuditFX.CountryCode*/SELECT CountryCode FROM Countries"
                                  " WHERE CountryNumber = :Country"),
                   {{QStringLiteral("Country"), ACountryNumber}})
        .value(QStringLiteral("CountryCode"))
        .toString()
        .trimmed();
}

int TEFiscalAuditFX::UserGroup(int AUserIDNumber)
{
    const QVariantMap row = ReadOne(QStringLiteral("/*TEFiscalAuditFX.UserGroup*/SELECT UserGroup FROM Personel"
                                                   " WHERE UserIDNumber = :User"),
                                    {{QStringLiteral("User"), AUserIDNumber}});
    // The statement has one column, so its value is taken by position and does not depend on how
    // the engine spells the field name. No row and a null group both give 0.
    return row.isEmpty() ? 0 : row.constBegin().value().toInt();
}

QVariantMap TEFiscalAuditFX::Address(int AHotelCustomerNumber)
{
    QVariantMap row = ReadOne(
        QStringLiteral("/*TEFiscalAuditFX.Address*/SELECT ADDRESS1, ADDRESS2, ZipCodeOverwrite,"
                       " CityOverWrite, CountryNumber FROM Customer WHERE CustomerNumber = :Hotel"),
        {{QStringLiteral("Hotel"), AHotelCustomerNumber}});
    QVariant country;
    // The keys carry the spelling that the query reports, and a map lookup is case sensitive, so
    // the column is searched for without regard to case.
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        if (it.key().compare(QLatin1String("CountryNumber"), Qt::CaseInsensitive) == 0)
            country = it.value();
    // A customer that was found gets a CountryCode entry in any case, empty when it has no country
    // number. A customer that was not found keeps the empty map, so callers can still tell the two
    // apart.
    if (!row.isEmpty())
        row.insert(QStringLiteral("CountryCode"), country.isNull() ? QString() : CountryCode(country.toInt()));
    return row;
}

namespace {

// The receipts read by one statement at most; a shorter list is filled up with
// its last key, so that each statement has one text whatever the count.
constexpr int kKeysPerRead = 500;

// The keys in runs of kKeysPerRead (a single key alone), each run filled up.
QList<QList<int>> KeyRuns(const QList<int>& AKeys)
{
    // One key gives one run of one; 501 keys give two runs of 500, the second holding the last key
    // 500 times. Repeating a key inside IN does not repeat its rows, so filling up changes no
    // result. An empty list gives no run.
    QList<QList<int>> runs;
    const int size = AKeys.size() == 1 ? 1 : kKeysPerRead;
    for (qsizetype first = 0; first < AKeys.size(); first += size) {
        QList<int> run = AKeys.mid(first, size);
        // The run holds at least one key here, as first lies below the size of the list, so last()
        // is valid.
        while (run.size() < size)
            run << run.last();
        runs << run;
    }
    return runs;
}

// " IN (:K0, :K1, ...)" for a run of ACount keys.
QString KeyList(qsizetype ACount)
{
    // The names K0, K1 and so on must match those that BindKeys sets, and ACount must be the size
    // of the run bound afterwards.
    QStringList names;
    for (qsizetype i = 0; i < ACount; ++i)
        names << QStringLiteral(":K%1").arg(i);
    return QStringLiteral(" IN (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void BindKeys(TBaseQuery& AQuery, const QList<int>& ARun)
{
    for (qsizetype i = 0; i < ARun.size(); ++i)
        AQuery.CommandParams().Set(QStringLiteral("K%1").arg(i), ARun[i]);
}

// The heads of the run's receipts with their first fiscal row.
void ReadHeads(TDbState* AState, const QList<int>& ARun, QHash<int, TSaftReceipt>& AReceipts)
{
    TBaseQuery head(AState);
    // PreBills counts the distinct invoices of ReceiptType 0 that share at least one transaction
    // with the receipt. The related invoice and the fiscal row are left joins, so a receipt
    // without them is still read.
    head.SetCommand(
        QStringLiteral("/*TEFiscalAuditFX.Receipts*/SELECT I.PkInvoice, I.BillNumber, I.InvoiceNumber, I.ReceiptType,"
                       " I.CreatedDate, I.CancelDate, I.FkStaff, I.CopyPrinted, (SELECT COUNT(DISTINCT PX.FkInvoice)"
                       " FROM InvoiceTransactionXTab BX"
                       " INNER JOIN InvoiceTransactionXTab PX ON PX.FkTransaction = BX.FkTransaction"
                       " INNER JOIN Invoice P ON P.PkInvoice = PX.FkInvoice AND P.ReceiptType = 0"
                       " WHERE BX.FkInvoice = I.PkInvoice) AS PreBills, R.BillNumber AS RelatedBill,"
                       " RF.PkReceiptFiscal, RF.CashRegisterMarking, RF.Signature, RF.KeyVersion FROM Invoice I"
                       " LEFT JOIN Invoice R ON R.PkInvoice = I.FkInvoiceRelated"
                       " LEFT JOIN ReceiptFiscal RF ON RF.FkInvoice = I.PkInvoice WHERE I.PkInvoice")
        + KeyList(ARun.size()) + QStringLiteral(" ORDER BY I.PkInvoice, RF.PkReceiptFiscal"));
    BindKeys(head, ARun);
    head.Open();
    for (head.First(); !head.Eof(); head.Next()) {
        const auto field = [&](const char* AName) { return head.FieldByName(QLatin1String(AName)); };
        const int key = field("PkInvoice").toInt();
        // A receipt with several fiscal rows comes back once for each. The order by
        // PkReceiptFiscal puts the lowest first, so of rows 7 and 9 only 7 is used.
        if (AReceipts.contains(key))
            continue;
        // This creates the entry that the other readers look for. A key without an invoice never
        // gets one, and its rows are then passed over.
        TSaftReceipt& receipt = AReceipts[key];
        receipt.PkInvoice = key;
        receipt.BillNumber = field("BillNumber").isNull() ? QString() : field("BillNumber").toString();
        receipt.InvoiceNumber = field("InvoiceNumber").toInt();
        receipt.ReceiptType = field("ReceiptType").toInt();
        receipt.Created = field("CreatedDate").toDateTime();
        receipt.User = field("FkStaff").toInt();
        receipt.CopyPrinted = field("CopyPrinted").toBool();
        receipt.Cancelled = !field("CancelDate").isNull();
        receipt.PreBills = field("PreBills").toInt();
        receipt.RelatedBill = field("RelatedBill").isNull() ? QString() : field("RelatedBill").toString();
        // Without a fiscal row the joined columns are null, which leaves the key at 0 and the
        // three texts empty.
        receipt.FiscalKey = field("PkReceiptFiscal").toInt();
        receipt.Marking = field("CashRegisterMarking").toString();
        receipt.Signature = field("Signature").toString();
        receipt.KeyVersion = field("KeyVersion").toString();
    }
}

// Each shown sale line of the run's receipts with its net (balance 1) and VAT
// (balance 2) counter-lines, by rate.
void ReadLines(TDbState* AState, const QList<int>& ARun, const QSet<int>& AProvision,
               QHash<int, TSaftReceipt>& AReceipts)
{
    TBaseQuery lines(AState);
    // Each sale line S is repeated for each counter-line C of the same global transaction and
    // folio. The left joins keep a sale that has no counter-line, and leave Balance null where the
    // account is not one of those asked for. Debit counts as plus for S and as minus for C, so the
    // counter-lines of a sale come out with the same sign as its price. The ordering keeps the
    // rows of one sale together, which the loop below relies on.
    lines.SetCommand(
        QStringLiteral(
            "/*TEFiscalAuditFX.Receipts.Lines*/SELECT ITX.FkInvoice, S.TransactionNumber,"
            " S.GlobalTransactionNumber AS Gtn, S.WareNumber, W.WareGroupNumber, WG.Text AS GroupText, S.Pieces,"
            " S.DateStamp, S.UserIDNumber, CASE WHEN S.Debit = 1 THEN S.PriceOverwrite ELSE -S.PriceOverwrite END"
            " AS Price, C.VATValue, CA.Balance, C.PriceOverwrite * (CASE WHEN C.Debit = 1 THEN -1 ELSE 1 END) AS Amount"
            " FROM InvoiceTransactionXTab ITX INNER JOIN Transactions S ON S.TransactionNumber = ITX.FkTransaction"
            " INNER JOIN Ware W ON W.WareNumber = S.WareNumber"
            " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
            " LEFT JOIN Transactions C ON C.GlobalTransactionNumber = S.GlobalTransactionNumber"
            " AND C.FolioNumber = S.FolioNumber AND C.MovedDeleted = 0 AND C.TransactionNumber <> S.TransactionNumber"
            " LEFT JOIN Accounts CA ON CA.AccountNumber = C.AccountNumber AND CA.Balance IN (1, 2)"
            " AND CA.AccountType NOT IN (5, 6) WHERE ITX.FkInvoice")
        + KeyList(ARun.size())
        + QStringLiteral(" AND S.ShowOnBillFlag = 1 AND S.MovedDeleted = 0 AND S.Payment = 0 AND WG.Payment <> 1"
                         " ORDER BY ITX.FkInvoice, S.TransactionNumber, C.TransactionNumber"));
    BindKeys(lines, ARun);
    lines.Open();
    // Points into AReceipts. This stays valid because the function only looks receipts up and
    // inserts none, which could move the entries.
    TSaftReceipt* receipt = nullptr;
    int current = -1;
    qint64 price = 0;
    struct TPart {
        qint64 Net = 0, Vat = 0, VatExact = 0;
    };
    QMap<double, TPart> parts; // by rate
    TSaftLine line;
    const auto flush = [&] {
        // Nothing is pending before the first row, and a sale whose receipt is not in the hash is
        // dropped.
        if (current < 0 || !receipt)
            return;
        // Without net or VAT counter-lines the whole price becomes one piece at rate 0 with no
        // VAT, so the sale does not vanish from the receipt.
        if (parts.isEmpty())
            parts.insert(0.0, {price, 0, 0});
        qint64 counted = 0;
        for (const TPart& each : std::as_const(parts))
            counted += each.Net + each.Vat;
        int part = 0;
        // One sale becomes one piece per rate, lowest rate first, and the pieces add up to its
        // price. With a price of 10000 and parts of 5749 at 15 % and 4250 at 25 %, counted is
        // 9999, so the 15 % piece gets the missing 1 and becomes 5750.
        for (auto it = parts.constBegin(); it != parts.constEnd(); ++it, ++part) {
            TSaftLine piece = line;
            piece.Part = part;
            piece.VatPercent = it.key();
            piece.Vat = it.value().Vat;
            piece.VatExact = it.value().VatExact;
            piece.AmountIn = it.value().Net + it.value().Vat;
            // What the counter-lines miss of the line's price (rounding)
            // stays with its first rate.
            if (part == 0)
                piece.AmountIn += price - counted;
            receipt->Lines << piece;
        }
        // The map is shared by all sales of the loop; what stayed in it would be added to the next
        // sale.
        parts.clear();
    };
    int currentReceipt = -1;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const auto field = [&](const char* AName) { return lines.FieldByName(QLatin1String(AName)); };
        const int key = field("FkInvoice").toInt();
        const int transaction = field("TransactionNumber").toInt();
        // A new sale starts when either number changes. The transaction alone is not enough, as
        // the last one of a receipt can also be the first one of the next.
        if (key != currentReceipt || transaction != current) {
            flush();
            currentReceipt = key;
            const auto it = AReceipts.find(key);
            receipt = it == AReceipts.end() ? nullptr : &it.value();
            current = transaction;
            // Price and the fields below are the same on each joined row of the sale, so they are
            // taken once, from its first row; adding them up per row would count them several
            // times.
            price = Ore(field("Price"));
            line = TSaftLine{};
            line.Gtn = field("Gtn").toInt();
            line.Ware = field("WareNumber").toInt();
            line.WareGroup = field("WareGroupNumber").toInt();
            line.WareGroupText = field("GroupText").toString();
            line.Pieces = field("Pieces").toInt();
            line.User = field("UserIDNumber").toInt();
            line.When = field("DateStamp").toDateTime();
            line.Discount = AProvision.contains(line.Ware);
        }
        // A null balance becomes 0 and the row is skipped, but only after it has started its sale
        // above. That is how a sale without usable counter-lines still reaches flush.
        const int balance = field("Balance").isNull() ? 0 : field("Balance").toInt();
        if (balance != 1 && balance != 2)
            continue;
        // Rates as stored, to the hundredth of a percent.
        const double rate = std::round(field("VATValue").toDouble() * 100.0) / 100.0;
        // Net and VAT rows with the same rate meet in one part, which starts at zero when the rate
        // is first seen.
        TPart& part = parts[rate];
        if (balance == 1) {
            part.Net += Ore(field("Amount"));
        } else {
            // VAT is kept twice: 12.3456 adds 1235 to Vat, which goes into the amount of the
            // piece, and 123456 to VatExact, which VatByRate sums before it rounds.
            part.Vat += Ore(field("Amount"));
            part.VatExact += TenThousandths(field("Amount"));
        }
    }
    // The last sale has no following row to trigger its flush.
    flush();
}

// The payment lines of the run's receipts; tips apart.
void ReadPayments(TDbState* AState, const QList<int>& ARun, QHash<int, TSaftReceipt>& AReceipts)
{
    TBaseQuery payments(AState);
    // Debit lines count as plus and credit lines as minus; the loop then turns the sign where the
    // kind of payment needs it.
    payments.SetCommand(
        QStringLiteral("/*TEFiscalAuditFX.Receipts.Payments*/SELECT ITX.FkInvoice, T.TransactionNumber, T.Payment,"
                       " CASE WHEN T.Debit = 1 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END AS Price"
                       " FROM InvoiceTransactionXTab ITX"
                       " INNER JOIN Transactions T ON T.TransactionNumber = ITX.FkTransaction WHERE ITX.FkInvoice")
        + KeyList(ARun.size())
        + QStringLiteral(" AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.Payment > 0"
                         " ORDER BY ITX.FkInvoice, T.TransactionNumber"));
    BindKeys(payments, ARun);
    payments.Open();
    for (payments.First(); !payments.Eof(); payments.Next()) {
        const auto it = AReceipts.find(payments.FieldByName(QStringLiteral("FkInvoice")).toInt());
        if (it == AReceipts.end())
            continue;
        TSaftReceipt& receipt = it.value();
        TSaftPayment payment;
        payment.TransactionNumber = payments.FieldByName(QStringLiteral("TransactionNumber")).toInt();
        payment.Type = payments.FieldByName(QStringLiteral("Payment")).toInt();
        payment.Amount = Ore(payments.FieldByName(QStringLiteral("Price")));
        // A tip is paid out of what the tender took: a negative payment line.
        if (payment.Type == ptTips) {
            // A tip line of -50.00 arrives as -5000, and subtracting it raises Tips by 5000. It is
            // not added to Payments, or it would lower Paid while AmountIn already counts it.
            receipt.Tips -= payment.Amount;
            continue;
        }
        // A transfer's shown line is the folio's credit, a tender's its debit.
        if (payment.Type == ptTransfer)
            payment.Amount = -payment.Amount;
        receipt.Payments << payment;
    }
}

// The currency and card of the run's payments.
void ReadTenders(TDbState* AState, const QList<int>& ARun, QHash<int, TSaftReceipt>& AReceipts)
{
    TBaseQuery tenders(AState);
    // The conditions on T are those of ReadPayments, so the same transactions come back. Currency
    // and Card are subqueries with MIN, which give one value at most and therefore do not multiply
    // the rows.
    tenders.SetCommand(
        QStringLiteral(
            "/*TEFiscalAuditFX.Receipts.Tenders*/SELECT ITX.FkInvoice, T.TransactionNumber, (SELECT "
            "MIN(CU.CurrencyCode)"
            " FROM Country CO INNER JOIN CountryCurrencyXTab CX ON CX.FK_Country = CO.PK_Country"
            " INNER JOIN Currency CU ON CU.PK_Currency = CX.FK_Currency WHERE CO.FK_OldCountry = T.CurrencyNumber)"
            " AS CurrencyCode, T.ExchangeRateOverwrite, BCI.CardTypeText, BCI.ResearchNumber,"
            " (SELECT MIN(TC.Card) FROM TransactionCard TC WHERE TC.GlobalTransactionNumber = "
            "T.GlobalTransactionNumber)"
            " AS Card FROM InvoiceTransactionXTab ITX INNER JOIN Transactions T ON T.TransactionNumber = "
            "ITX.FkTransaction"
            " LEFT JOIN BillCardInfo BCI ON BCI.TransactionNumber = T.TransactionNumber WHERE ITX.FkInvoice")
        + KeyList(ARun.size())
        + QStringLiteral(" AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.Payment > 0"
                         " ORDER BY ITX.FkInvoice, T.TransactionNumber"));
    BindKeys(tenders, ARun);
    tenders.Open();
    for (tenders.First(); !tenders.Eof(); tenders.Next()) {
        const auto it = AReceipts.find(tenders.FieldByName(QStringLiteral("FkInvoice")).toInt());
        if (it == AReceipts.end())
            continue;
        const int transaction = tenders.FieldByName(QStringLiteral("TransactionNumber")).toInt();
        // Payments are matched by transaction number. Tip lines are read here too, but find no
        // match because ReadPayments kept them out of the list.
        for (TSaftPayment& payment : it.value().Payments) {
            if (payment.TransactionNumber != transaction)
                continue;
            const QString currency = tenders.FieldByName(QStringLiteral("CurrencyCode")).toString().trimmed().toUpper();
            // For NOK or an unknown currency both fields keep their defaults, so a set Currency
            // marks a foreign payment. A stored rate of 1150 becomes 11.5 per unit.
            if (!currency.isEmpty() && currency != QLatin1String("NOK")) {
                payment.Currency = currency;
                // Rates are kept per 100 units of the currency.
                payment.ExchangeRate = tenders.FieldByName(QStringLiteral("ExchangeRateOverwrite")).toDouble() / 100.0;
            }
            // The terminal's card row names the kind and the reference; else the
            // card read on the posting.
            const QString kind = tenders.FieldByName(QStringLiteral("CardTypeText")).toString().trimmed();
            payment.Card = kind.isEmpty() ? tenders.FieldByName(QStringLiteral("Card")).toString().trimmed() : kind;
            const QVariant reference = tenders.FieldByName(QStringLiteral("ResearchNumber"));
            payment.Reference = reference.isNull() ? QString() : reference.toString();
        }
    }
}

} // namespace

TSaftReceipt TEFiscalAuditFX::Receipt(int APkInvoice, TDbState* AState)
{
    // Reads without tenders, so currency, card and reference of the payments stay at their
    // defaults. An unknown key gives a default receipt, not an error.
    return Receipts({APkInvoice}, false, AState).value(APkInvoice);
}

QHash<int, TSaftReceipt> TEFiscalAuditFX::Receipts(const QList<int>& AKeys, bool ATenders, TDbState* AState)
{
    QHash<int, TSaftReceipt> receipts;
    // Each key once: a key in two runs would read its lines twice.
    QList<int> keys;
    // The list keeps the order of first appearance: 5, 7, 5 becomes 5, 7. The set only answers
    // whether a key was taken before.
    QSet<int> seen;
    for (int key : AKeys)
        if (!seen.contains(key)) {
            seen.insert(key);
            keys << key;
        }
    // Returns before the provision wares are read, so an empty list costs no query.
    if (keys.isEmpty())
        return receipts;
    // Does not depend on the keys, so it is read once and handed to each run.
    const QSet<int> provision = ProvisionWares();
    for (const QList<int>& run : KeyRuns(keys)) {
        // Has to be first in each run, as the readers below only fill entries that exist.
        // ReadTenders likewise needs the payments that ReadPayments adds.
        ReadHeads(AState, run, receipts);
        ReadLines(AState, run, provision, receipts);
        ReadPayments(AState, run, receipts);
        if (ATenders)
            ReadTenders(AState, run, receipts);
    }
    return receipts;
}

int TEFiscalAuditFX::HighestKeyVersion(TDbState* AState)
{
    TBaseQuery versions(AState);
    versions.SetCommand(QStringLiteral("/*TEFiscalAuditFX.HighestKeyVersion*/SELECT DISTINCT KeyVersion"
                                       " FROM ReceiptFiscal WHERE KeyVersion IS NOT NULL"));
    versions.Open();
    int highest = 0;
    // The versions are stored as text, so they are compared here as numbers; as text, 9 would rank
    // above 10. A text that is not a number counts as 0, which is also the result when no version
    // is stored.
    for (versions.First(); !versions.Eof(); versions.Next())
        highest = std::max(highest, versions.FieldByName(QStringLiteral("KeyVersion")).toString().toInt());
    return highest;
}

QString TEFiscalAuditFX::PreviousSignature(TDbState* AState, const QString& AMarking, int AFiscalKey)
{
    TBaseQuery previous(AState);
    // Looks back among the rows of the same marking, newest first, and passes over those without a
    // signature. If rows 4 and 6 are signed and 8 is not, key 9 gets the signature of 6. The row
    // AFiscalKey itself is excluded.
    previous.SetCommand(QStringLiteral(
        "/*TEFiscalAuditFX.PreviousSignature*/SELECT Signature FROM ReceiptFiscal WHERE CashRegisterMarking = :Marking"
        " AND PkReceiptFiscal < :Key AND Signature IS NOT NULL AND Signature <> '' ORDER BY PkReceiptFiscal DESC"
        " LIMIT 1"));
    previous.CommandParams().Set(QStringLiteral("Marking"), AMarking);
    previous.CommandParams().Set(QStringLiteral("Key"), AFiscalKey);
    previous.Open();
    // The first signed row of a marking has no predecessor and gets an empty string.
    return previous.Eof() ? QString() : previous.FieldByName(QStringLiteral("Signature")).toString();
}

bool TEFiscalAuditFX::StoreSignature(TDbState* AState, int AFiscalKey, const QString& ASignature,
                                     const QString& AKeyVersion)
{
    TBaseQuery store(AState);
    store.SetCommand(QStringLiteral("/*TEFiscalAuditFX.StoreSignature*/UPDATE ReceiptFiscal SET Signature = :Signature,"
                                    " KeyVersion = :Version WHERE PkReceiptFiscal = :Key"));
    store.CommandParams().Set(QStringLiteral("Signature"), ASignature);
    store.CommandParams().Set(QStringLiteral("Version"), AKeyVersion);
    store.CommandParams().Set(QStringLiteral("Key"), AFiscalKey);
    // Signature and key version are written by one statement, so neither is stored without the
    // other. False means that no row was changed, as when the key does not exist.
    return store.ExecSQL() > 0;
}

} // namespace vendrix
