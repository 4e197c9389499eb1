// The bill itemisation decorators of TTransactionFX: the rows of the
// itemisation selects (products, transfers, simple lines) turned into the one
// bill itemisation layout the receipt and report code prints; the receipt
// content procedures GetTransactionNew and GetTransactions read for bills; and
// the product discounts taken out of a bill's VAT summary.

#include "folio/store/TransactionFX.h"

#include "core/OrvantaException.h"
#include "data/Component.h"
#include "data/Nexus.h"
#include "data/XState.h"
#include "folio/store/ReceiptContentSP.h"
#include "folio/store/TransactionFXSql.h"

#include <QSet>

#include <optional>
#include <vector>

namespace vendrix {

using namespace TransactionFXSql;

namespace {

// A NULL or unreadable amount counts as zero, so sums over rows need no check of their own. A NULL
// price and a price of 0 can no longer be told apart afterwards.
TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

QVariant MoneyValue(TCurrency AValue)
{
    return QVariant::fromValue(AValue);
}

QVariant Value(const TDataSet& ARows, const QString& AName)
{
    return ARows.FieldByName(AName);
}

// NULL gives 0, which the decorators rely on: a row without a ware link, product or sort number
// reads as 0 and so fails the tests for 1 or more.
int Integer(const TDataSet& ARows, const QString& AName)
{
    return Value(ARows, AName).toInt();
}

// Takes a date, a timestamp or a text. From a text the first ten characters are read as an ISO
// date, so "2024-03-05T14:00:00" gives 5 March 2024. NULL or a text that does not parse gives an
// invalid date, which AppendSpecRow leaves as NULL.
QDate Day(const QVariant& AValue)
{
    if (AValue.isNull())
        return QDate();
    if (AValue.metaType().id() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    const QString text = AValue.toString();
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// One row of the bill itemisation dataset; a value left empty stays NULL.
struct TSpecRow {
    QDate Date;
    std::optional<int> Grp, No, Pcs, ProductNumber, GTN;
    std::optional<TCurrency> Price, PriceVat, PriceXVat, VatPercent;
    QString Text, Note;
    // Says what sort of row this is, and its meaning depends on the source. Simple lines use 0;
    // product rows use 1 and 2 for parts, 3 and 4 for main lines; transfers use 3 for the head and
    // 1 for its ware rows.
    int Content = 0;
};

// Adds one posted row at the end of the dataset. The fields are set by name, so the dataset must
// already have the layout of CreateBillSpec, and a field renamed there has to be renamed here too.
void AppendSpecRow(TRowSet& ADataSet, const TSpecRow& ARow)
{
    ADataSet.Append();
    // A null value is skipped instead of written, so the field keeps the NULL a new row starts
    // with. This keeps "not given" apart from a real 0, as with a GTN of 0 on a transfer head and
    // no GTN at all on a simple line.
    const auto set = [&](const char* AName, const QVariant& AValue) {
        if (!AValue.isNull())
            ADataSet.SetFieldByName(QLatin1String(AName), AValue);
    };
    const auto number = [](const std::optional<int>& AValue) { return AValue ? QVariant(*AValue) : QVariant(); };
    const auto money = [](const std::optional<TCurrency>& AValue) { return AValue ? MoneyValue(*AValue) : QVariant(); };
    set("Date", ARow.Date.isValid() ? QVariant(ARow.Date) : QVariant());
    set("Grp", number(ARow.Grp));
    set("No", number(ARow.No));
    set("Pcs", number(ARow.Pcs));
    set("Price", money(ARow.Price));
    set("Text", ARow.Text.isNull() ? QVariant() : QVariant(ARow.Text.left(250)));
    set("Note", ARow.Note.isNull() ? QVariant() : QVariant(ARow.Note.left(250)));
    set("PriceVat", money(ARow.PriceVat));
    set("PriceXVat", money(ARow.PriceXVat));
    set("VatPercent", money(ARow.VatPercent));
    set("Content", ARow.Content);
    set("ProductNumber", number(ARow.ProductNumber));
    set("GTN", number(ARow.GTN));
    ADataSet.Post();
}

// A process-wide itemisation query, made and prepared on first use; every
// call sets its folio and bill and opens it again.
template <typename TSelect>
TTransactionFX& SpecQuery(const QString& AName, TSelect ASelect)
{
    using TShared = TObjectComponent<TTransactionFX>;
    // The nexus keeps the query under AName and ASelect runs just when it is made. The name must
    // therefore differ wherever the statement differs: a second select under a known name would be
    // ignored and the first statement run again.
    TShared& shared = GetNexus().FindOrCreate<TShared>(AName, [&] {
        auto query = std::make_unique<TTransactionFX>();
        ASelect(*query);
        return std::make_unique<TShared>(AName, std::move(query));
    });
    // The reference is to an object the nexus owns and other callers share. Callers must not
    // delete it, and must set their own parameters before opening it.
    return *shared.Item;
}

// The folio form of an itemisation query for a folio, the bill form for a bill
// without a folio; none without either. Each form keeps its own query, so a
// folio's itemisation never runs the bill's statement.
template <typename TSelect, typename TDecorate>
void RunSpec(const QString& AName, int AFolio, int APkInvoice, TSelect ASelect, TDecorate ADecorate)
{
    if (AFolio < 1 && APkInvoice < 1)
        return;
    // A bill is itemised by its folio whenever there is one; the bill form serves a bill number
    // without a folio. With folio 12 and bill 0 the name stays AName, with folio 0 and bill 7 it
    // gets "Receipt" appended.
    const bool receipt = AFolio < 1;
    TTransactionFX& query = SpecQuery(receipt ? AName + QStringLiteral("Receipt") : AName,
                                      [&](TTransactionFX& q) { ASelect(q, receipt); });
    // The query is shared between calls and stays open if an earlier ADecorate threw, so it is
    // closed before the new parameters are set.
    query.Close();
    // Without a folio the parameter is a NULL that still carries the integer type, so that the
    // database driver can bind it.
    query.Params().Set(QStringLiteral("FolioNumber"),
                       AFolio > 0 ? QVariant(AFolio) : QVariant(QMetaType::fromType<int>()));
    query.Params().Set(QStringLiteral("PkInvoice"), APkInvoice);
    query.Open();
    // ADecorate reads from the open query, so it has to run between Open and Close and must copy
    // what it wants to keep.
    ADecorate(query);
    query.Close();
}

// The ware-group kinds whose product lines without a product count as product -1.
bool NoProductKind(int AKind)
{
    return AKind == 2 || AKind == 3 || AKind == 7 || AKind == 8;
}

} // namespace

// The one definition of the itemisation layout. Money fields are ftBCD and get the Currency flag
// from that type, so a new money column needs no extra setting. The names have to match those
// AppendSpecRow writes.
QList<TFieldDef> TTransactionFX::BillSpecFields()
{
    const auto field = [](const char* AName, TFieldType AType, int ASize = 0) {
        TFieldDef def{QLatin1String(AName), AType, ASize};
        def.Currency = AType == ftBCD;
        return def;
    };
    return {field("Date", ftDate),        field("Grp", ftInteger),     field("No", ftInteger),
            field("Pcs", ftInteger),      field("Price", ftBCD),       field("Text", ftString, 250),
            field("Note", ftString, 250), field("PriceVat", ftBCD),    field("PriceXVat", ftBCD),
            field("VatPercent", ftBCD),   field("Content", ftInteger), field("ProductNumber", ftInteger),
            field("GTN", ftInteger)};
}

// Call this before the Get...Spec methods: they append to the dataset and do not create its
// fields. Several of them can then fill the same dataset one after another.
void TTransactionFX::CreateBillSpec(TRowSet& ADataSet)
{
    ADataSet.SetFields(BillSpecFields());
}

void TTransactionFX::GetSimpleSpec(TRowSet& AVatSpecCD, int AFolio, int APkInvoice)
{
    // The name is the key of the shared query, so it must not be used for another select. The
    // caller's dataset is captured in the decorate step and not in the select step, because the
    // select step runs once and its query outlives the call.
    RunSpec(
        QStringLiteral("TTransactionFX_TaxSimple"), AFolio, APkInvoice,
        [](TTransactionFX& q, bool receipt) { q.Select4BillSpecSimple(receipt); },
        [&](TTransactionFX& q) { q.DecorateSimpleSpec(AVatSpecCD); });
}

void TTransactionFX::GetProductSpec(TRowSet& AVatSpecCD, int AFolio, int APkInvoice)
{
    RunSpec(
        QStringLiteral("TTransactionFX_ProductSpec"), AFolio, APkInvoice,
        [](TTransactionFX& q, bool receipt) { q.SelectForBillSpecProduct(receipt); },
        [&](TTransactionFX& q) { q.DecorateProductSpec(AVatSpecCD); });
}

void TTransactionFX::GetTransferSpec(TRowSet& AVatSpecCD, int AFolio, int APkInvoice, bool AAddAnnexInfo,
                                     bool AContentOnly)
{
    // AAddAnnexInfo and AContentOnly are applied to the rows after reading and are not part of the
    // statement. One shared query can thus serve all combinations of the two flags.
    RunSpec(
        QStringLiteral("TTransactionFX_TransferSpec"), AFolio, APkInvoice,
        [](TTransactionFX& q, bool receipt) { q.SelectForBillSpecTranfer(receipt); },
        [&](TTransactionFX& q) { q.DecorateTransferSpec(AVatSpecCD, AAddAnnexInfo, AContentOnly); });
}

// Expects this query to be open and turns its rows one to one into itemisation rows, in the order
// of the select. Grp, No, Note, ProductNumber and GTN are not set and stay NULL.
void TTransactionFX::DecorateSimpleSpec(TRowSet& AVatSpecCD)
{
    for (First(); !Eof(); Next()) {
        TSpecRow row;
        row.Date = Day(Value(*this, QStringLiteral("DateStamp")));
        row.Pcs = Integer(*this, QStringLiteral("Pieces"));
        row.Text = Value(*this, QStringLiteral("TextOverwrite")).toString();
        row.Price = Money(Value(*this, QStringLiteral("Price")));
        row.PriceVat = Money(Value(*this, QStringLiteral("PriceVat")));
        row.PriceXVat = Money(Value(*this, QStringLiteral("PriceXVat")));
        row.VatPercent = Money(Value(*this, QStringLiteral("VatValue")));
        row.Content = 0;
        AppendSpecRow(AVatSpecCD, row);
    }
}

// Works in three passes: read the rows into a list, regroup the list around its main lines, then
// write it out. The list is needed because a main line can be completed only when the parts behind
// it have been summed, and because rows are inserted in between.
void TTransactionFX::DecorateProductSpec(TRowSet& AVatSpecCD)
{
    // The rows of the select in its order: per product ware link, day and
    // product a main line (LogicSortNumber 2 or more) and the lines included in
    // it (0 or 1). A split-off row has no LogicSortNumber and counts as included.
    struct TLine {
        double RecNo = 0;
        QDate Date;
        int Pcs = 0;
        TCurrency Price, PriceXVAT, PriceVAT, VatValue;
        int ProductNumber = 0, PackageNumber = 0, ProductWareLinkNumber = 0, Payment = 0;
        std::optional<int> LogicSortNumber;
        QString Text;
        // The sort number is optional for the sake of the lodging rows inserted below. Having
        // none, they are not taken for main lines when Content is chosen.
        bool Main() const { return LogicSortNumber && *LogicSortNumber >= 2; }
    };
    std::vector<TLine> lines;
    for (First(); !Eof(); Next()) {
        TLine line;
        line.RecNo = Value(*this, QStringLiteral("RecNo")).toDouble();
        line.Date = Day(Value(*this, QStringLiteral("DateStamp")));
        line.Pcs = Integer(*this, QStringLiteral("Pieces"));
        line.Price = Money(Value(*this, QStringLiteral("Price")));
        line.PriceXVAT = Money(Value(*this, QStringLiteral("PriceXVAT")));
        line.PriceVAT = Money(Value(*this, QStringLiteral("PriceVat")));
        line.VatValue = Money(Value(*this, QStringLiteral("VatValue")));
        line.ProductNumber = Integer(*this, QStringLiteral("ProductNumber"));
        line.PackageNumber = Integer(*this, QStringLiteral("PackageNumber"));
        line.ProductWareLinkNumber = Integer(*this, QStringLiteral("ProductWareLinkNumber"));
        line.Payment = Integer(*this, QStringLiteral("Payment"));
        line.LogicSortNumber = Integer(*this, QStringLiteral("LogicSortNumber"));
        line.Text = Value(*this, QStringLiteral("TextOverwrite")).toString();
        // A line whose amounts add up and that belongs to no product is no
        // product line.
        if (line.Price == line.PriceXVAT + line.PriceVAT && line.ProductWareLinkNumber < 1)
            continue;
        // Kept are lines with a ware link, and lines without one whose amounts do not add up.
        // Price 100 with net 90 and VAT 10 is dropped at link 0 but kept at link 5; price 100 with
        // net 90 and VAT 0 is kept at either.
        lines.push_back(line);
    }

    // Included lines before the first main line belong to none.
    size_t at = 0;
    // These leading lines are passed over by the regrouping but stay in the list, so they are
    // still written out with the amounts they were read with.
    while (at < lines.size() && !lines[at].Main())
        ++at;
    while (at < lines.size()) {
        const TLine& main = lines[at];
        // Holds copies of the main line's values. They are needed after the line itself has been
        // changed, and a reference into the list would not survive the insert further down.
        TTransactionDecorator4BillSpecRec rec;
        rec.RecNo = main.RecNo;
        rec.Date = main.Date.startOfDay();
        rec.Pcs = main.Pcs;
        rec.Price = main.Price;
        rec.VAT = main.PriceVAT;
        // The net is worked out from price and VAT instead of taken from the select, so the three
        // amounts of a main row add up.
        rec.PriceXVat = main.Price - main.PriceVAT;
        rec.Text = main.Text;
        rec.VatPercent = main.VatValue;
        rec.Package = main.PackageNumber;
        // The -1 stands for "a product, but without a number". Being other than 0, it gives a
        // standalone main line Content 4 when the rows are written, where a plain 0 would give 3.
        rec.Product = (main.ProductNumber == 0 && NoProductKind(main.Payment)) ? -1 : main.ProductNumber;
        size_t next = at + 1;
        // The parts run up to the next main line or the end of the list. After the loop next
        // points just behind the last part, which is where the following group starts.
        for (; next < lines.size() && !lines[next].Main(); ++next) {
            rec.PricePack += lines[next].Price;
            rec.PriceXVatPack += lines[next].PriceXVAT;
            rec.VatPack += lines[next].PriceVAT;
        }
        TLine& line = lines[at];
        // No parts, or parts whose price, net and VAT all sum to zero: the main line is no package
        // and gets no lodging row. Parts with zero amounts stay in the list and are still written.
        if (rec.PricePack == TCurrency() && rec.PriceXVatPack == TCurrency() && rec.VatPack == TCurrency()) {
            line.PriceXVAT = rec.PriceXVat;
            line.PackageNumber = 0;
            line.Payment = 0;
            line.ProductNumber = rec.Product;
            at = next;
            continue;
        }
        // A package: the line keeps the whole price with the VAT of all its parts
        // and sorts first; the lodging part (the price without the included
        // lines) follows it as a row of its own.
        line.RecNo = rec.RecNo - 0.5;
        // Example: a main line of 100 with VAT 5 and one part of 20 (net 18, VAT 2). The package
        // row becomes 100 with VAT 7 and net 93; the lodging row gets 80 with VAT 5 and net 75.
        // Lodging and part together give the package again: 80 + 20, 75 + 18 and 5 + 2.
        line.PriceVAT = rec.VAT + rec.VatPack;
        line.PriceXVAT = line.Price - line.PriceVAT;
        // Product 0 marks the package row, which gives it Content 3. The product number moves to
        // the lodging row.
        line.ProductNumber = 0;
        TLine lodging;
        lodging.RecNo = rec.RecNo;
        lodging.Date = rec.Date.date();
        lodging.Pcs = rec.Pcs;
        lodging.Text = rec.Text;
        lodging.VatValue = rec.VatPercent;
        lodging.ProductNumber = rec.Product;
        lodging.Price = rec.Price - rec.PricePack;
        lodging.PriceXVAT = rec.Price - rec.PricePack - rec.VAT;
        lodging.PriceVAT = rec.VAT;
        // The insert may move the whole list in memory, so main and line must not be used from
        // here on. Changes to the package row have to be made before it.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, lodging);
        // One more than next, because the inserted row has pushed the following group back by one
        // place. With at = 0 and two parts, next is 3 and the next main line now stands at 4.
        at = next + 1;
    }

    for (const TLine& line : lines) {
        TSpecRow row;
        row.Date = line.Date;
        row.Pcs = line.Pcs;
        row.Text = line.Text;
        row.Price = line.Price;
        row.PriceVat = line.PriceVAT;
        row.PriceXVat = line.PriceXVAT;
        row.VatPercent = line.VatValue;
        row.ProductNumber = line.ProductNumber;
        // Lines that are not main lines are parts: 2 without a package number, 1 with one. The
        // lodging rows have package number 0 and so get 2.
        if (!line.Main())
            row.Content = line.PackageNumber < 1 ? 2 : 1;
        else
            row.Content = line.ProductNumber != 0 ? 4 : 3;
        AppendSpecRow(AVatSpecCD, row);
    }
}

// Reads the lines of the select as groups: a line with ShowOnBillFlag opens a transfer, and the
// hidden lines after it specify it. Hidden lines next to each other with the same ware are summed
// into one row, and the transfer row in turn receives the sum of its ware rows.
void TTransactionFX::DecorateTransferSpec(TRowSet& AVatSpecCD, bool AAddAnnexInfo, bool AContentOnly)
{
    // A VAT rate that is not known yet; a second rate makes it 0 (mixed).
    constexpr std::int64_t kUnset = -1;
    // Rates are compared in whole units, not as amounts. Once a second rate has made the value 0
    // it stays 0: rates 10, 20, 10 give 10, then 0, then 0.
    const auto mix = [](std::int64_t& APercent, TCurrency ARate) {
        if (APercent == kUnset)
            APercent = ARate.Units();
        else if (APercent != ARate.Units())
            APercent = 0;
    };
    const auto rate = [](std::int64_t APercent) {
        return APercent == kUnset ? TCurrency() : TCurrency::FromUnits(APercent);
    };

    std::vector<TSpecRow> rows;
    // An index and not a pointer, since rows grows while the transfer is being specified and may
    // move in memory.
    std::ptrdiff_t transfer = -1; // the transfer row being specified, -1 none
    TCurrency transferVat, transferNet;
    std::int64_t transferPercent = kUnset;
    std::optional<int> ware; // the ware row being summed
    TCurrency wareVat, wareNet;
    std::int64_t warePercent = kUnset;
    QString transferNote;

    // Closes the ware row being summed and adds its totals to the transfer. That row must still be
    // the last in rows, so this has to be called before another row is appended. Without an open
    // ware it does nothing, so a repeated call adds nothing twice.
    const auto finishWare = [&] {
        if (!ware)
            return;
        TSpecRow& row = rows.back();
        row.PriceXVat = wareNet;
        row.PriceVat = wareVat;
        row.Price = wareNet + wareVat;
        // The ware row shows the rate of its own lines (0 when they mix rates).
        row.VatPercent = rate(warePercent);
        transferVat += wareVat;
        transferNet += wareNet;
        ware.reset();
    };

    struct TLine {
        bool Shown = false;
        TCurrency Price, VatValue;
        int Grp = 0, No = 0, Pcs = 0, GTN = 0, WareNumber = 0, AccountType = 0;
        QDate Date;
        QString Text, Note;
    };
    std::vector<TLine> lines;
    for (First(); !Eof(); Next()) {
        TLine line;
        line.Shown = Value(*this, QStringLiteral("ShowOnBillFlag")).toBool();
        line.Price = Money(Value(*this, QStringLiteral("Price")));
        line.VatValue = Money(Value(*this, QStringLiteral("VatValue")));
        line.Grp = Integer(*this, QStringLiteral("Grp"));
        line.No = Integer(*this, QStringLiteral("No"));
        line.Pcs = Integer(*this, QStringLiteral("Pieces"));
        line.GTN = Integer(*this, QStringLiteral("GTN"));
        line.WareNumber = Integer(*this, QStringLiteral("WareNumber"));
        line.AccountType = Integer(*this, QStringLiteral("AccountType"));
        line.Date = Day(Value(*this, QStringLiteral("DateStamp")));
        line.Text = Value(*this, QStringLiteral("TextOverwrite")).toString();
        line.Note = Value(*this, QStringLiteral("Note")).toString();
        lines.push_back(line);
    }

    for (size_t i = 0; i < lines.size(); ++i) {
        const TLine& line = lines[i];
        TSpecRow row;
        row.Grp = line.Grp;
        row.No = line.No;
        row.Date = line.Date;
        row.Pcs = line.Pcs;
        row.Text = line.Text;
        if (line.Shown) {
            transferNote = line.Note;
            if (AAddAnnexInfo)
                row.Note = transferNote;
            // The transfer row shows the amount with its sign turned. This is a first value,
            // replaced below by the sum of the ware rows when there are any.
            row.Price = -line.Price;
            row.GTN = 0;
            row.Content = 3;
            rows.push_back(row);
            transfer = static_cast<std::ptrdiff_t>(rows.size()) - 1;
            transferVat = transferNet = TCurrency();
            transferPercent = kUnset;
            // Drops the ware state without adding it up; the totals of the previous transfer were
            // closed when its last line was handled.
            ware.reset();
        } else if (transfer >= 0) {
            // An empty ware differs from every number, so the first hidden line always starts a
            // row, even with ware number 0. Just neighbouring lines are joined: wares 7, 7, 9, 7
            // give three rows.
            if (ware != line.WareNumber) {
                finishWare();
                row.GTN = line.GTN;
                if (AAddAnnexInfo)
                    row.Note = transferNote;
                row.Content = 1;
                rows.push_back(row);
                ware = line.WareNumber;
                wareVat = wareNet = TCurrency();
                warePercent = kUnset;
            }
            // Lines of account type 2 carry the VAT, the others the net amount. The rate is taken
            // from the net lines alone, so a differing VatValue on a VAT line does not turn the
            // row into a mixed one.
            if (line.AccountType == 2) {
                wareVat += line.Price;
            } else {
                wareNet += line.Price;
                mix(warePercent, line.VatValue);
                mix(transferPercent, line.VatValue);
            }
        }
        // The transfer ends before the next transfer line and at the end.
        if ((i + 1 < lines.size() && !lines[i + 1].Shown) || transfer < 0)
            continue;
        // Has to be worked out before finishWare, which clears ware.
        const bool specified = ware.has_value() || static_cast<size_t>(transfer) + 1 < rows.size();
        finishWare();
        // A transfer without lines behind it keeps its own amount.
        if (specified) {
            // Example: ware 7 with net 100 at 10 and VAT 10, then ware 9 with net 50 at 20 and VAT
            // 10. The ware rows show 110 at 10 and 60 at 20; the head shows net 150, VAT 20, price
            // 170 and rate 0, since two rates meet.
            TSpecRow& head = rows[static_cast<size_t>(transfer)];
            head.PriceVat = transferVat;
            head.PriceXVat = transferNet;
            head.VatPercent = rate(transferPercent);
            head.Price = transferVat + transferNet;
        }
        transfer = -1;
    }

    // With AContentOnly the heads drop out, as their GTN is 0, and so do ware rows without a GTN.
    // The heads are still built in that case, because the sums and notes of the ware rows hang on
    // them.
    for (const TSpecRow& row : rows)
        if (!AContentOnly || row.GTN.value_or(0) != 0)
            AppendSpecRow(AVatSpecCD, row);
}

// Selects the distinct accounts on which the bill's lines of ware groups with Payment 2 were
// posted, limited to accounts with Balance 1. GetProductDiscount uses the result to tell which
// discounts belong to products; it sets FolioNumber and PkInvoice before opening.
void TTransactionFX::SelectProductAccountList()
{
    SetSelectMode(SelectMode().Exclude(smParam));
    TableDef()->PrefixAllAttr(QStringLiteral("T"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectProductAccountList"),
                    QStringLiteral("SELECT DISTINCT T.AccountNumber FROM Transactions T") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber AND A.Balance = 1"
                                         " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                                         " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                                         " AND WG.Payment IN (2)"));
    SelectSQL().Add(QStringLiteral("WHERE ") + BillLineFilterSQL(false, QStringLiteral("T")));
    SetOrderBySQL(QStringLiteral("ORDER BY T.AccountNumber"));
}

// Subtracts the discounts posted on product accounts from the VAT summary rows of the same rate.
// AVatCD is changed in place, so a second call for the same bill would subtract them again. Its
// cursor is left wherever the last search ended.
void TTransactionFX::GetProductDiscount(TRowSet& AVatCD, int AFolio, int APkInvoice)
{
    if (AFolio < 1)
        return;
    TTransactionFX discounts(TXState::GetDefaultState());
    discounts.SelectDiscountVat();
    discounts.Properties().SetFolioNumber(AFolio);
    // With a bill number just the discounts linked to that bill count; without one those of the
    // whole folio do. The parameter is set only here, because the statement contains it only in
    // this case.
    if (APkInvoice > 0) {
        discounts.WhereSQL().Add(QStringLiteral("AND T.TransactionNumber IN (SELECT BX.FkTransaction"
                                                " FROM InvoiceTransactionXTab BX WHERE BX.FkInvoice = :PkInvoice)"));
        discounts.Params().Set(QStringLiteral("PkInvoice"), APkInvoice);
    }
    discounts.Open();
    if (discounts.IsEmpty())
        return;
    TTransactionFX accounts(TXState::GetDefaultState());
    accounts.SelectProductAccountList();
    accounts.Params().Set(QStringLiteral("FolioNumber"), AFolio);
    // Without a bill the parameter gets -1, not NULL; unlike the discount select, this statement
    // is not extended for the bill here.
    accounts.Params().Set(QStringLiteral("PkInvoice"), APkInvoice > 0 ? APkInvoice : -1);
    accounts.Open();
    // Collected into a set first, so that each discount needs a look-up and not another query.
    QSet<int> products;
    for (accounts.First(); !accounts.Eof(); accounts.Next())
        products.insert(Integer(accounts, QStringLiteral("AccountNumber")));
    for (discounts.First(); !discounts.Eof(); discounts.Next()) {
        if (!products.contains(Integer(discounts, QStringLiteral("AccountNumber"))))
            continue;
        const TCurrency price = Money(Value(discounts, QStringLiteral("Price")));
        const TCurrency percent = Money(Value(discounts, QStringLiteral("VatValue")));
        bool found = false;
        // The search stops on the matching row and leaves the cursor there, and the Edit below
        // relies on that position. Rows with a Split other than 1 are passed over, and a discount
        // whose rate has no row in the summary changes nothing.
        for (AVatCD.First(); !AVatCD.Eof(); AVatCD.Next())
            if (Integer(AVatCD, QStringLiteral("Split")) == 1
                && Money(Value(AVatCD, QStringLiteral("VatValue"))) == percent) {
                found = true;
                break;
            }
        if (!found)
            continue;
        // The discount's VAT: its net at the rate, rounded once.
        const TCurrency vat = price.Percent(TDecimal::FromParts(percent.Units(), 4));
        const TCurrency vatResult = Money(Value(AVatCD, QStringLiteral("VatResult"))) - vat;
        const TCurrency net = Money(Value(AVatCD, QStringLiteral("PriceExclVat"))) - price;
        AVatCD.Edit();
        AVatCD.SetFieldByName(QStringLiteral("VatResult"), MoneyValue(vatResult));
        AVatCD.SetFieldByName(QStringLiteral("PriceExclVat"), MoneyValue(net));
        // Built from the two new values and not by subtracting from the old total, so the row adds
        // up after the change.
        AVatCD.SetFieldByName(QStringLiteral("ResultPrice"), MoneyValue(net + vatResult));
        AVatCD.Post();
    }
}

// Builds the statement for the printed lines of a bill, one row per shown line that is not moved
// or deleted. The caller has to supply LocaleId and BillTypeNumber besides the parameters of the
// bill filter. An empty translation counts as none, and the line's own text is used.
void TTransactionFX::SelectForReceiptContent(bool AReceiptSql)
{
    SetSelectMode(SelectMode().Exclude(smParam));
    // The live bill of a line: one that is neither of ReceiptType 0 nor cancelled,
    // found from the line's own links (a join to the set of every live bill, or
    // to a view summing every posting, reads the whole store on each bill).
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForReceiptContent"),
        QStringLiteral("SELECT TR.Payment, LB.ReceiptNumber, LB.ReceiptType, TR.TransactionNumber, TR.WareNumber,"
                       " TR.FK_DepartmentNumber AS Department, TR.DateStamp, TR.OriginalDate,"
                       " COALESCE(NULLIF(TL.Name, ''), TR.TextOverwrite) AS BillText, TR.Note, TR.Debit,"
                       " TR.PriceOverwrite, TR.Pieces, COALESCE(%1, 0) AS PriceTax, TR.VATValue AS VatPercent,"
                       " TR.ExchangeRateOverwrite AS ExchangeRate,"
                       " (SELECT MIN(CU.CurrencyCode) FROM Country CO"
                       " INNER JOIN CountryCurrencyXTab CX ON CX.FK_Country = CO.PK_Country"
                       " INNER JOIN Currency CU ON CU.PK_Currency = CX.FK_Currency"
                       " WHERE CO.FK_OldCountry = TR.CurrencyNumber) AS CurrencyCode,"
                       " TR.ProductWareLinkNumber, TR.ProductNumber,"
                       // The ware's own texts the bill prints beside the line.
                       " W.PLUNumber, W.Note AS WareNote, W.ExternalWareNumber,"
                       // The folio a transfer line came from, on the folio it came to: the
                       // receiving line of the posting (or its moved copy, which keeps the
                       // posting's number and its side) is the second of the transfer's link.
                       " CASE WHEN TR.Payment = 5 THEN (SELECT MIN(TS.FolioNumber)"
                       " FROM TransactionTransactionXtab TX"
                       " INNER JOIN Transactions TD ON TD.TransactionNumber = TX.FK_TransactionNumber2"
                       " INNER JOIN Transactions TS ON TS.TransactionNumber = TX.FK_TransactionNumber1"
                       " WHERE TX.RelationType = 4 AND TD.GlobalTransactionNumber = TR.OriginalGlobalTransactionNumber"
                       " AND TD.Debit = TR.Debit) END AS TransferredFrom")
            .arg(PostingPriceSQL(Dialect(), 2, QStringLiteral("TR.GlobalTransactionNumber"),
                                 QStringLiteral("TR.FolioNumber"))));
    // On PostgreSQL the live bill is a look-up of its own for each line: as a
    // join on the sub-query's key it is planned as a hash of every bill.
    const QString liveBill = QStringLiteral(" FROM InvoiceTransactionXTab X INNER JOIN Invoice I"
                                            " ON I.PkInvoice = X.FkInvoice WHERE X.FkTransaction = TR.TransactionNumber"
                                            " AND I.ReceiptType <> 0 AND I.CancelDate IS NULL");
    // Both forms pick the live bill with the highest FkInvoice, so a line linked to several bills
    // still gives one row. Both are left joins: a line on no live bill stays in the result with an
    // empty receipt number and type.
    const QString liveBillJoin = Dialect().Provider() == TDbProvider::PostgreSQL
                                     ? QStringLiteral(" LEFT JOIN LATERAL (SELECT I.ReceiptNumber, I.ReceiptType")
                                           + liveBill + QStringLiteral(" ORDER BY X.FkInvoice DESC LIMIT 1) LB ON TRUE")
                                     : QStringLiteral(
                                           " LEFT JOIN Invoice LB ON LB.PkInvoice = (SELECT MAX(X.FkInvoice)")
                                           + liveBill + QStringLiteral(")");
    // The two sort tables are grouped to the lowest OrderNumber per ware group and per ware.
    // Joined ungrouped, a group or ware entered twice for a bill type would double the bill's
    // lines. Wares without an entry remain, with NULL as their order.
    SelectSQL().Add(
        QStringLiteral("FROM Transactions TR") + GetTableHintSQL()
        + QStringLiteral(" INNER JOIN Ware W ON W.WareNumber = TR.WareNumber") + liveBillJoin
        + QStringLiteral(
            " LEFT JOIN Translation TL ON TL.Type = 1 AND TL.ObjectNumber = TR.WareNumber"
            " AND TL.CountryNumber = :LocaleId"
            " LEFT JOIN (SELECT WaregroupNumber, MIN(OrderNumber) AS OrderNumber FROM WareGroupBillSortTypesXTab"
            " WHERE BillTypeNumber = :BillTypeNumber GROUP BY WaregroupNumber) GS"
            " ON GS.WaregroupNumber = W.WareGroupNumber"
            " LEFT JOIN (SELECT WareNumber, MIN(OrderNumber) AS OrderNumber FROM WareBillSortTypesXTab"
            " WHERE BillTypeNumber = :BillTypeNumber GROUP BY WareNumber) WS ON WS.WareNumber = TR.WareNumber"));
    SelectSQL().Add(QStringLiteral("WHERE ") + BillLineFilterSQL(Dialect(), AReceiptSql, QStringLiteral("TR"))
                    + QStringLiteral(" AND TR.ShowOnBillFlag = 1 AND TR.MovedDeleted = 0"));
    // Sorted groups and wares first, in their order; the rest after them.
    SetOrderBySQL(QStringLiteral("ORDER BY CASE WHEN GS.OrderNumber IS NULL THEN 1 ELSE 0 END, GS.OrderNumber,"
                                 " CASE WHEN WS.OrderNumber IS NULL THEN 1 ELSE 0 END, WS.OrderNumber, TR.DateStamp,"
                                 " TR.TransactionNumber"));
}

// Appends the rows of GetTransactionNew to AClientDataset in the itemisation layout. Without a
// folio nothing is read; a bill number below 1 is passed as NULL.
void TTransactionFX::GetReceiptContent(TRowSet& AClientDataset, int AKind, int APkFolio, int APkInvoice, int APkLayout,
                                       int APkLocale)
{
    if (APkFolio < 1)
        return;
    const QString name = QStringLiteral("TTransactionFX_ReceiptContent");
    using TShared = TObjectComponent<TExtStoredProc>;
    TExtStoredProc& proc = *GetNexus()
                                .FindOrCreate<TShared>(
                                    name,
                                    [&] {
                                        return std::make_unique<TShared>(
                                            name, std::make_unique<TExtStoredProc>(QStringLiteral("GetTransactionNew"),
                                                                                   TXState::GetDefaultState()));
                                    })
                                .Item;
    // The procedure object is shared by all calls and keeps its parameter values, so each of the
    // five is set again, the empty bill included.
    proc.ParamByName(QStringLiteral("GetDatasetKind")).Value = AKind;
    proc.ParamByName(QStringLiteral("PkFolio")).Value = APkFolio;
    proc.ParamByName(QStringLiteral("PkInvoice")).Value = APkInvoice < 1 ? QVariant(QMetaType::fromType<int>())
                                                                         : QVariant(APkInvoice);
    proc.ParamByName(QStringLiteral("PkReceiptLayout")).Value = APkLayout;
    proc.ParamByName(QStringLiteral("LocaleId")).Value = APkLocale;

    // All rows of the call or none.
    const TRowSet::TSnapshot before = AClientDataset.Snapshot();
    try {
        proc.ExecProc();
        const std::shared_ptr<TRowSet> rows = proc.ResultRows();
        if (!rows || rows->IsEmpty())
            return;
        const int count = rows->RecordCount();
        for (int i = 0; i < count; ++i) {
            rows->SetRecNo(i);
            const int link = Integer(*rows, QStringLiteral("LinkX"));
            // Links below 1 and the links 5 and 17 are taken over; rows with another link are left
            // out.
            if (!(link < 1 || link == 5 || link == 17))
                continue;
            const int sort = Integer(*rows, QStringLiteral("LogicSortNumber"));
            TSpecRow row;
            row.Date = Day(Value(*rows, QStringLiteral("Date")));
            row.Pcs = Integer(*rows, QStringLiteral("Pieces"));
            row.Text = Value(*rows, QStringLiteral("TextOverwrite")).toString();
            row.Price = Money(Value(*rows, QStringLiteral("Price")));
            row.PriceVat = Money(Value(*rows, QStringLiteral("PriceTax")));
            row.PriceXVat = Money(Value(*rows, QStringLiteral("PriceXTax")));
            row.VatPercent = Money(Value(*rows, QStringLiteral("TaxPercent")));
            // The links -1, -2 and -3 mark itemised rows, where sort number 99 is a head. Link -2
            // also has a middle level: sort 0 gives Content 1, sort 5 gives 2 and sort 99 gives 3.
            // Other links are simple lines with Content 0.
            if (link == -1 || link == -3)
                row.Content = sort == 99 ? 3 : 1;
            else if (link == -2)
                row.Content = sort == 0 ? 1 : (sort == 99 ? 3 : 2);
            else
                row.Content = 0;
            // A head is followed by its rows (LogicSortNumber other than 99).
            std::optional<int> nextSort;
            if (i + 1 < count) {
                // This moves the cursor off the current row, so all values of row i must have been
                // read before. The loop sets the position anew for the next row. The row looked at
                // counts even if its own link gets it left out later.
                rows->SetRecNo(i + 1);
                nextSort = Integer(*rows, QStringLiteral("LogicSortNumber"));
            }
            const bool headOfRows = nextSort && *nextSort != 99;
            // For kind 1 a head that has rows is left out and its rows stand alone. Take sort
            // numbers 99, 1, 99 under link -1: the first head is dropped for kind 1 and kept
            // otherwise, while the last one has no rows behind it and becomes a simple line with
            // Content 0.
            if (row.Content == 3 && AKind == 1 && headOfRows)
                continue;
            if (row.Content == 3 && link < 0 && !headOfRows)
                row.Content = 0;
            AppendSpecRow(AClientDataset, row);
        }
    } catch (EDbError& e) {
        AClientDataset.Restore(before);
        // The message is extended on the caught object itself and that object is thrown on, so
        // callers still receive the original exception type.
        e.SetMessage(QStringLiteral("TTransactionFX.GetReceiptContent (GetTransactionNew SP)\r") + e.Message());
        throw;
    } catch (...) {
        AClientDataset.Restore(before);
        throw;
    }
}

// Makes the procedure on first use and keeps it for later calls. When this object's state has
// changed, the procedure is closed before it takes over the new one, so content read under the old
// state no longer counts as loaded.
TReceiptContentSP& TTransactionFX::ReceiptContentSP()
{
    if (!FReceiptContentSP) {
        FReceiptContentSP = std::make_shared<TReceiptContentSP>(State());
    } else if (FReceiptContentSP->State() != State()) {
        FReceiptContentSP->Close();
        FReceiptContentSP->SetState(State());
    }
    return *FReceiptContentSP;
}

namespace {

// The bill a content read asks for: all lines of a statement, those on no live
// bill of a pre-bill, else that bill's (Null: none given).
QVariant ContentBillParam(int APkInvoice, TBillPrintType APrintType)
{
    // The print type goes before the bill number: a statement for bill 7 asks for -1 and a
    // pre-bill for 0. The number counts for the other print types, where a value below 1 gives
    // NULL.
    if (APrintType == bptStatement)
        return -1;
    if (APrintType == bptPreBill)
        return 0;
    if (APkInvoice >= 1)
        return APkInvoice;
    return QVariant(QMetaType::fromType<int>());
}

} // namespace

// Tells whether the content now open was read with the same arguments, so that a caller can spare
// reading it again. The parameters of the last read serve as the record of what was loaded; there
// is no separate note of it.
bool TTransactionFX::ReceiptContentHolds(int AFolioNumber, int APkInvoice, int ALayout, int ALocaleId,
                                         TBillPrintType APrintType)
{
    TReceiptContentSP& proc = ReceiptContentSP();
    if (!proc.Active())
        return false;
    const QVariant bill = proc.ParamByName(QStringLiteral("PkInvoice")).Value;
    const QVariant wanted = ContentBillParam(APkInvoice, APrintType);
    // NULL is compared apart from the number because a NULL turns into 0 as an integer, which is
    // the value of a pre-bill. Without this, content read with no bill given would pass for that
    // of a pre-bill.
    return proc.ParamByName(QStringLiteral("FolioNumber")).Value == QVariant(AFolioNumber)
           && bill.isNull() == wanted.isNull() && (wanted.isNull() || bill.toInt() == wanted.toInt())
           && proc.ParamByName(QStringLiteral("BillTypeNumber")).Value == QVariant(ALayout)
           && proc.ParamByName(QStringLiteral("LocaleId")).Value == QVariant(ALocaleId);
}

// Reads the bill content and leaves it open for the caller; true means there are rows. The
// parameters set here are the ones ReceiptContentHolds compares later, so both must build the bill
// value with ContentBillParam.
bool TTransactionFX::GetReceiptContent_(int AFolioNumber, int APkInvoice, int ALayout, int ALocaleId,
                                        TBillPrintType APrintType)
{
    TReceiptContentSP& proc = ReceiptContentSP();
    proc.Close();
    proc.ParamByName(QStringLiteral("FolioNumber")).Value = AFolioNumber;
    proc.ParamByName(QStringLiteral("PkInvoice")).Value = ContentBillParam(APkInvoice, APrintType);
    proc.ParamByName(QStringLiteral("BillTypeNumber")).Value = ALayout;
    proc.ParamByName(QStringLiteral("LocaleId")).Value = ALocaleId;
    proc.ParamByName(QStringLiteral("GetDataset")).Value = true;
    if (!proc.Prepared())
        proc.Prepare();
    try {
        proc.Open();
    } catch (EDbError& e) {
        e.SetMessage(proc.ClassName() + QStringLiteral(".GetTransactions4Bill (GetTransactions SP)\r") + e.Message());
        throw;
    }
    // An empty result is closed again, so ReceiptContentHolds answers false for it and the next
    // request reads afresh.
    if (proc.IsEmpty()) {
        proc.Close();
        return false;
    }
    return true;
}

// --- TReceiptContentSP -------------------------------------------------------

TReceiptContentSP::TReceiptContentSP(TDbState* AState)
    : TExtStoredProc(QStringLiteral("GetTransactions"), AState, false)
{
}

void TReceiptContentSP::Prepare()
{
    Params();
    FPrepared = true;
}

// Runs the procedure and copies its result into the object's own rows, with the cursor on the
// first. FActive is set last, so a failed call leaves the object closed and the old rows gone.
void TReceiptContentSP::Open()
{
    Close();
    ExecProc();
    if (const std::shared_ptr<TRowSet>& rows = ResultRows()) {
        QList<TFieldDef> fields;
        for (int i = 0; i < rows->FieldCount(); ++i)
            fields << rows->FieldDefs(i);
        // The fields have to be in place before the rows are loaded, as the rows bring values
        // without a layout.
        FRows.SetFields(fields);
        for (const TRowSetRow& row : rows->AllRows())
            FRows.LoadRow(row.Current);
        FRows.First();
    } else {
        // A call that returns no result set still counts as open, with no fields and no rows;
        // GetReceiptContent_ then treats it as empty.
        FRows.SetFields({});
    }
    FActive = true;
}

// Discards the copied rows but leaves the parameters and FPrepared as they are, so a reopened
// procedure need not be prepared again.
void TReceiptContentSP::Close()
{
    FRows.Close();
    FActive = false;
}

} // namespace vendrix
