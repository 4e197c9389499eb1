#pragma once
// The bill batch reprint, without widgets: every stored bill of a period that the
// filters keep (bill, customer and room numbers, staff, payment wares, folio
// kinds) printed again, one after the other in the chosen order, with the chosen
// number of copies on the printer chosen once for the batch. It makes no report
// of its own: of the outputs only Print does something.

#include "receipts/ReceiptFX.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"
#include "session/output/OutputKinds.h"
#include "types/FolioType.h"
#include "types/ResultCodeFolio.h"

#include <functional>

namespace vendrix {

// The batch's bills in their order, and the one print of each.
struct TBillBatchReprint {
    int PkInvoice = 0;
    TBillPrintType PrintType = bptReprint;
    QString Printer;
    int Copies = 1;
};

class TBillBatchReportXX : public TReportFormXX {
public:
    explicit TBillBatchReportXX(const QString& AReportName = QString());
    ~TBillBatchReportXX() override;

    QString ClassName() const override { return QStringLiteral("TBillBatchReportForm"); }
    static QString SettingsName() { return QStringLiteral("VendrixBillBatch"); }

    // ------------------------------------------------------------ the filters
    QString BillNumbers, CustomerNumbers, OwnerHouseNumbers;
    // "No payment" (key 0) first, then the payment wares.
    TReportCheckList Payments;
    TReportCheckList Users;
    bool IncludeDeletedUsers = true;
    // The folio kinds (sales, invoices, rooms, halls, tables, main reservations).
    TFolioTypeSet FolioTypes = AllFolioTypes();
    bool OwnerHouseOnly = false;
    // "Reprint" copies of each bill; with none, "Copies" copies as bill copies.
    int Reprint = 1;
    int Copies = 0;
    TBillReportOrderBy Order = brobBill;

    static TFolioTypeSet AllFolioTypes();

    // The payment list: "No payment", then the shared payment wares but ware 0, all checked.
    void LoadPayments();
    // The staff (inactive ones too with IncludeDeletedUsers), all checked; with
    // ASelectLoginUser only the signed-in user.
    void LoadUsers(bool ASelectLoginUser);

    // Prints the batch: refuses missing copies, a number field that is no list,
    // no checked staff, payment or folio kind (each with a message), warns of an
    // empty selection, asks for the printer and reprints each bill in order. The
    // number of bills reprinted without an error code; 0 when anything stopped it or it was cancelled.
    int PrintBatch();

    // What reprints one bill; the receipt controller's reprint unless replaced.
    using TReprinter = std::function<TResultCodeFolio(const TBillBatchReprint& AReprint)>;
    TReprinter Reprinter;

    // Print runs the batch; Preview and Email say that they do nothing.
    std::optional<TReportJob> PrepareNew() override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

private:
    // The number lists of the three fields; false, with a message, when one is no list.
    bool NumberLists(QString& ABills, QString& ACustomers, QString& AOwnerHouses) const;
    // The bills to reprint in order; nothing, with a message, when a filter is refused.
    std::optional<QList<int>> SelectBills() const;
};

} // namespace vendrix
