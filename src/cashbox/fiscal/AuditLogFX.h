#pragma once
// The day's figures of the cash boxes that the X and Z reports read, from the
// posted lines of live receipts and the audit trail. Every selection covers one
// day (from its start to the next day's) and, where it takes a hotel, the hotel's
// customer number (below 0: all hotels). Set one, then Open.

#include "data/sets/BaseQuery.h"

#include <QDate>

namespace vendrix {

enum TCashBoxOtherSelectType { cbotPettyCash, cbotCashBoxOpening };

class TAuditLogFX : public TBaseQuery {
public:
    explicit TAuditLogFX(TDbState* AState = nullptr) : TBaseQuery(AState) {}
    QString ClassName() const override { return QStringLiteral("TAuditLogFX"); }

    // The sale lines of live bills and invoices with a fiscal payment, taken at a
    // real cash box, summed per box, ware group, ware kind, folio, receipt and VAT
    // rate: PK_CashBox, CashBoxName, WareGroupNumber, WareGroupName, WGPayment,
    // Payment, ExternalCashBoxCode ("04999" when the group has none), FolioNumber,
    // FkInvoice, VatValue, Pieces, Price (a sale positive), VAT, IsReturn (1 when
    // the receipt's fiscal payments pay out).
    void SelectForSales(int AHotelCustomerNumber, const QDate& ADay);
    // Per cash box, payment type, user and receipt the receipt's lines of that
    // type, summed as the fiscal total sums them (above 0 paid out): PK_CashBox,
    // CashBoxName, Payment, UserIdNumber, UserIdCode, FkInvoice, Amount, IsReturn,
    // CreditNote (1 when the receipt names a bill it cancels).
    void SelectForPayment(int AHotelCustomerNumber, const QDate& ADay);
    // Per cash box: the day's drawer openings (Value, a count), or the petty cash
    // after its last change up to the day's end (Value, money; boxes never
    // changed are not listed).
    void SelectForCashBoxReportOther(TCashBoxOtherSelectType AType, const QDate& ADay);
    // Per cash box the pieces and amount of the day's sale lines that are on no
    // live bill or invoice: PK_CashBox, Pieces, Amount.
    void SelectForIncompleteSales(int AHotelCustomerNumber, const QDate& ADay);
    // Per cash box the sale lines taken there that a correction deleted on the
    // day (not moved to another folio): PK_CashBox, Pieces (the lines), Amount
    // (a sale positive).
    void SelectForLineDeletions(int AHotelCustomerNumber, const QDate& ADay);
    enum TCorrectionKind { ckVoid = 1, ckBillCancellation = 2, ckCreditNote = 3 };
    // One row per void receipt and bill cancelled as it stood (the till's events
    // of the day, on the box they were made at) and per live credit note made on
    // the day (on the box of its lines): Kind (TCorrectionKind), PK_CashBox,
    // FkInvoice, Amount (the sale the receipt held or took back, positive).
    void SelectForCorrections(const QDate& ADay);
    // One row per receipt copy printed on the day: PK_CashBox (the box of the
    // receipt's fiscal payment), FkInvoice, FiscalTotal.
    void SelectForCashBoxReceiptsCopy(const QDate& ADay, int AHotelCustomerNumber);
    // One row per pre-bill made on the day: PK_CashBox (the box its lines were
    // taken at), FkInvoice, FiscalTotal.
    void SelectForProforma(const QDate& ADay);
    // Per receipt and folio of the day's billed package lines whether the
    // receipt is a return: FkInvoice, FolioNumber, IsReturn.
    void SelectForPackageDirections(const QDate& ADay);

    // ------------------------------------------------------------ Z report prints
    // The hotel's Z report prints of the day, one row per step of the Z series
    // whose change date is that day, oldest first: Modified_Date, UserIdCode,
    // COL_ChangeDate, Audit_Log_Transaction_Id, VAL_ChangeDate (the change date
    // as the trail holds it, the day first as yyyy-MM-dd), COL_IdentityField,
    // VAL_IdentityField (the report's number, the one the step drew). A change
    // date that is no date is not read.
    void SelectForCashBoxReport(const QDate& AReportPrintDate, int AHotelCustomerNumber);

    // ------------------------------------------------------------ Z report copies
    // The audit change of the Z print that drew the hotel's report number (the
    // first, when the series was set back); 0 when there is none.
    static int SelectForCashBoxReportPrint(int AReportId, int AHotelCustomerNumber, TDbState* AState);
    // The audit change of the step of the hotel's Z copy series that drew the
    // number; 0 when there is none.
    static int SelectForCashBoxReportReprint(int AReprintIdentity, int AHotelCustomerNumber, TDbState* AState);
    // Links a copy's change to the copied print's, as the journal reads them.
    static void LinkReportCopy(int AOriginalKey, int ACopyKey, TDbState* AState);

private:
    void SetDay(const QDate& ADay);
    QString Hotel(const QString& AColumn, int AHotelCustomerNumber);
};

} // namespace vendrix
