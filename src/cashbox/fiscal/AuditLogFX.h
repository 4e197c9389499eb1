#pragma once
// The day's figures of the cash boxes that the X and Z reports read, from the
// posted lines of live receipts and the audit trail. Every selection covers one
// day (from its start to the next day's) and, where it takes a hotel, the hotel's
// customer number (below 0: all hotels). Set one, then Open.

#include "data/sets/BaseQuery.h"

#include "core/CodeTexts.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vendrix {

enum TCashBoxOtherSelectType { cbotPettyCash, cbotCashBoxOpening };

// The kind of change the audit log view lists.
enum TAuditLogType {
    altUnknown,
    altWarePrice,
    altProductPrice,
    altCashBoxOpening,
    altCashBoxAmount,
    altInvoicePrint,
    altCashBoxReportPrint
};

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

    // ------------------------------------------------------------ other reads
    // The channel's inventory count changes of a day and room type, newest
    // first: App_Name, Modified_Date, Old_Value_Long, New_Value_Long.
    void SelectForOTAOverbook(const QDate& ADay, int ARoomTypeNumber);
    // The reservations' status changes of the period (both days included) from
    // and to the statuses (an empty set: any), of the hotels (empty: all) and
    // reservation kinds (empty: any), through ReservationStatusChangeLog.
    void SelectForReservationStatusChangeReport(const QString& AHotelNumberCSV, TReservationStatusSet AFromResStatusSet,
                                                TReservationStatusSet AToResStatusSet, const QDate& AFromDate,
                                                const QDate& AToDate, TReservationTypeSet AReservationTypeSet);
    // The audited changes of a kind from the start day to the end of the end
    // day, of the users and keys listed (empty: any): the kind's leading columns,
    // then Modified_Date, Conv_Old_Value, Conv_New_Value, TerminalName, Col_Name,
    // UserIdCode, App_Name, Audit_Action_Id, CashBoxName.
    void SelectForAuditLogView(const QDate& AStartDate, const QDate& AEndDate, const QString& AUserIdNumberCSV,
                               const QString& AShowForKeyCSV, TAuditLogType AAuditLogType);
    // Whether the guest left in house for another status than out of house
    // within the time of day ATimeOffset before the hotel's moment now; AStatus
    // is then the status it took.
    static bool InhouseStatusChanged(int AReferenceNumber, int AGuestNumber, const QTime& ATimeOffset,
                                     TReservationStatus& AStatus);
    // Whether the reservation moved to another hotel within that time; the outs
    // are the old and new hotel numbers and hotel customer numbers (-1 unknown).
    static bool HotelChanged(int AReferenceNumber, const QTime& ATimeOffset, int& AOldHotelNumber,
                             int& AOldHotelCustomerNumber, int& ANewHotelNumber, int& ANewHotelCustomerNumber);

    // ------------------------------------------------------------ trail upkeep
    // While a hotel has a fiscal mode, the trail of the X/Z series, the receipt
    // copies and the till's events stays as it is: nothing deletes it and it is
    // not switched off.
    //
    // The data rows of deleted product prices' changes.
    static int AnyProductPricesAuditToDelete();
    // Deletes at most ANumberToDelete of the oldest changes (other than product
    // prices and the Swedish fiscal unit's rows); the number deleted, -1 without
    // a state, for a number below 1 or when it failed.
    static int DeleteOther(TDbState* AState, int ANumberToDelete);
    // The same for the Swedish fiscal unit's rows (ReceiptFiscal).
    static int DeleteFiscalSweden(TDbState* AState, int ANumberToDelete);
    // Deletes at most ANumberToDelete deleted product prices' changes; true also
    // when there is nothing to do, false when it failed.
    static bool DeleteProductPriceAudit(TDbState* AState, int ANumberToDelete);
    // Switches the trail on or off; false (and the log says why) when refused or
    // failed, true without a state.
    static bool EnableAuditLog(TDbState* AState, bool AEnable);

private:
    void SetDay(const QDate& ADay);
    QString Hotel(const QString& AColumn, int AHotelCustomerNumber);
};

} // namespace vendrix
