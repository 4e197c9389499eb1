#pragma once
// The figures of the X and Z reports of the cash boxes for one day, in six
// in-memory datasets with one row set per cash box: sales per ware group with
// their VAT columns, discounts, payments per payment type, other counters
// (receipts, drawer openings, incomplete sales, receipt copies, petty cash,
// pro-forma receipts, tips), grand totals and, for the Norwegian report, a VAT
// summary. The report form sets the hotel and day, calls SetupDataSet and the
// fillers in this order: GrandTotalData, SalesDiscountData, CashReceiptsData,
// CashBoxOpening, IncompleteSales, LineDeletions, Corrections, ReceiptsCopyAmount, PettyCash, Proforma,
// PaymentData; then SetIndex, and SetDataFilter per box it prints.
//
// A receipt counts once: its payments per type are that type's own lines, its
// direction (a return when its fiscal payments pay out) is the receipt's.
// Money is summed exactly (TCurrency in the fields).
//
// The VAT summary (clVAT, in every report) holds per box and rate the day's net
// sales after discounts and returns; each receipt's VAT of a rate is rounded half
// away from zero to 2 decimals before it is added, as the receipt printed it. The
// VAT columns of the sales (clSales) are that same VAT split over the receipt's
// ware groups, so that they add up to the summary: each group's own VAT of the
// rate (its returns taking theirs back) and its share of the receipt's discount
// at the rate by its part of the rate's gross, rounded to 2 decimals; what the
// rounding leaves goes to the group of the largest share (the first of equals).
// Tips are their own figure in clOther, never a payment; a receipt charged to a
// room, the ledger or an invoice is a credit sale (CreditSales, its amount), not
// a cash receipt; a return receipt is counted with its refund (ReturnReceipts);
// void receipts, bill cancellations and credit notes are each their own figure,
// with the sale each took back. The grand totals of the day are sales net of
// discounts and the refunds of returns and credit notes.

#include "cashbox/CashBoxFX.h"
#include "cashbox/fiscal/AuditLogFX.h"
#include "data/sets/DataSet.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <memory>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace vendrix {

class TCashBoxComponent {
public:
    TCashBoxComponent();
    ~TCashBoxComponent();
    TCashBoxComponent(const TCashBoxComponent&) = delete;
    TCashBoxComponent& operator=(const TCashBoxComponent&) = delete;

    // The cash boxes of the report; nullptr before SetupDataSet.
    TCashBoxFX* CashBoxMainFX() const { return FBoxes.get(); }
    TRowSet& clSales() { return FSales; }
    TRowSet& clPayment() { return FPayment; }
    TRowSet& clDiscounts() { return FDiscounts; }
    TRowSet& clOther() { return FOther; }
    TRowSet& clGrandTotal() { return FGrandTotal; }
    TRowSet& clVAT() { return FVAT; }

    bool IncludeDeleted = false;
    int HotelNumber = 0;
    QDate FromDate;
    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    // Also reads whether the hotel reports the Norwegian way.
    void SetHotelCustomerNumber(int AValue);
    bool Norwegian() const { return FNorwegian; }
    // Whether any filler read a source row.
    bool AnyData() const { return FAnyData; }
    // Shows only the box's rows in all six datasets.
    void SetDataFilter(int ACashBoxNumber);
    // The box the datasets are filtered to; -1 when they show every box.
    int DataFilter() const { return FFilterBox; }
    // Shows every box's rows again.
    void ClearDataFilter();

    void SetupDataSet();
    void GrandTotalData();
    void SalesDiscountData();
    void CashReceiptsData();
    void CashBoxOpening();
    void IncompleteSales();
    // The day's deleted sale lines of each box (LineDeletions, their amount).
    void LineDeletions();
    // The day's void receipts, bills cancelled as they stood and credit notes of
    // each box, each with the sale it took back (VoidReceipts, BillCancellations,
    // CreditNotes and their amounts).
    void Corrections();
    void ReceiptsCopyAmount();
    void PettyCash();
    void Proforma();
    void PaymentData();
    void SetIndex();
    // SetupDataSet, every filler in its order and SetIndex: the whole report.
    void Fill();

    // The VAT column of a rate: "VAT1" to "VAT5" by the slot of the hotel's VAT
    // settings that holds the rate (a setting read as a number, "25,00" or
    // "25"), "VAT0" for any other rate.
    QString VatColumn(double ARate) const;
    // The English name of a payment type.
    static QString PaymentTypeName(int APaymentType);
    // The name a person reads for a payment type, in the user's language
    // ("Cash", "Card"): what the printed report shows in PaymentTypeText, where
    // the Norwegian report keeps the type's SAF-T code in PaymentTypeStr.
    static QString PaymentTypeText(int APaymentType);

private:
    // The row of the box (and more keys) in the dataset: found, or appended with
    // the box's number and name and the keys' values; false when the box has no
    // row in clOther (not in the report).
    bool Row(TRowSet& ADataSet, int ABox, const QStringList& AKeys = {}, const QVariantList& AValues = {});
    bool Listed(int ABox) const;
    // The day's package lines, after the sale lines (SalesDiscountData).
    void PackageSales();
    // A sale or return line of a ware group (its gross amount) in the sales and
    // the grand total of its box; its VAT comes with its receipt's (PostReceiptVat).
    void AddSale(const TDataSet& ALine, int ABox, bool AIsReturn, const TCurrency& AAmount, qint64 APieces);
    // Adds amounts and pieces to fields of the current row in one edit; a count
    // past the largest Integer raises an overflow error.
    static void AddTo(TRowSet& ADataSet, std::initializer_list<std::pair<QString, TCurrency>> AAmounts,
                      std::initializer_list<std::pair<QString, qint64>> APieces = {});
    static void Add(TRowSet& ADataSet, const QString& AField, const TCurrency& AAmount);
    static void Count(TRowSet& ADataSet, const QString& AField, qint64 APieces);
    // A line's gross and VAT on its receipt's total of the rate, and on its ware
    // group's part of it (AGroup; a discount line: kDiscountGroup).
    void AddReceiptVat(int ABox, int AReceipt, double ARate, const TCurrency& AAmount, const TCurrency& AVat,
                       int AGroup);
    // The receipts' rounded VAT per rate into clVAT, and split over their ware
    // groups into the VAT columns of clSales.
    void PostReceiptVat();
    static constexpr int kDiscountGroup = -1;
    // The payment lines of the day from, read once for the fillers that count
    // receipts and payments (a new run reads them again).
    TAuditLogFX& DayPayments();

    struct TGroupVat {
        TCurrency Gross, Vat;
    };
    struct TReceiptVat {
        double Rate = 0;
        TCurrency Gross, Vat;
        // The sale lines' part per ware group, and the discounts' VAT.
        QMap<int, TGroupVat> Groups;
        TCurrency DiscountVat;
    };
    // The receipt's rounded VAT of the column (AVat) over its ware groups' rows of clSales.
    void SplitOverGroups(int ABox, const QString& AColumn, const TReceiptVat& AReceipt, const TCurrency& AVat);

    std::unique_ptr<TCashBoxFX> FBoxes;
    std::unique_ptr<TAuditLogFX> FPayments;
    QDate FPaymentsDay;
    QHash<int, QString> FBoxNames;
    TRowSet FSales, FPayment, FDiscounts, FOther, FGrandTotal, FVAT;
    // The hotel's VAT rate of each of the five slots; 0 for a slot without one.
    QList<double> FVatRates;
    // Per box, receipt and VAT column, filled by SalesDiscountData.
    QMap<std::tuple<int, int, QString>, TReceiptVat> FReceiptVat;
    int FHotelCustomerNumber = -1;
    bool FNorwegian = false;
    bool FAnyData = false;
    bool FCreated = false;
    int FFilterBox = -1;
};

} // namespace vendrix
