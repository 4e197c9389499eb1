#pragma once
// The invoice store: one Invoice row per pre-bill (ReceiptType 0), bill (1) or
// invoice (2). A receipt's lines stay in Transactions and are tied to it by
// InvoiceTransactionXTab. A receipt is valid while CancelDate is null and its type
// is not 0; a line is on at most one valid receipt, so the lines of a pre-bill or
// of a cancelled bill are free for the next bill of their folio.
//
// Writes run on the state the caller gives (inside its transaction); reads use the
// query's own state. Every number and list reaches a statement bound or parsed to
// whole numbers.

#include "schema/fx/BaseInvoiceFX.h"
#include "schema/fx/BaseInvoiceTransactionXTabFX.h"
#include "session/output/OutputKinds.h"
#include "types/FolioType.h"
#include "types/YesNo.h"

#include <QDateTime>
#include <QList>
#include <QVariant>

namespace vendrix {

// The selection of the bill report forms: users, departments, payment wares and
// hotels as comma lists of numbers (what is no number is left out; an empty
// department, payment or hotel list, or "-1", filters nothing; an empty user list
// selects no receipt), the sort order and the period [StartDate, EndDate).
enum TBillReportOrderBy {
    brobBill,
    brobReference,
    brobUser,
    brobPayment,
    brobDate,
    brobOwnerHouseNumber,
    brobOwnerHouseType,
    brobCustomer,
    brobAmount,
    brobPieces,
    brobDateTime,
    brobDueDate
};
struct TBillReportRec {
    QString UserCSV;
    QString DepartmentCsv;
    QString PaymentCsv;
    QString HotelCsv;
    TBillReportOrderBy OrderBy = brobBill;
    QDateTime StartDate;
    QDateTime EndDate;
    bool GroupByDate = false;
    bool PageByDay = false;
    bool Rozude = false;
    // One row per receipt and folio with its payment total.
    bool Specified = false;
    // With Cancelled: the receipts made or cancelled in the period.
    bool Aproved = false;
    // The receipts cancelled in the period (alone, unless Aproved).
    bool Cancelled = false;
    // Only reservation folios: the head's unless ReferenceGuests, the guests'
    // unless ReferenceMain.
    bool Reference = false;
    bool ReferenceMain = false;
    bool ReferenceGuests = false;
    // Only payments posted on the receipt's own day.
    bool TodayPaymentsOnly = false;
    // Also transfer wares posted as sale lines.
    bool TransferAsWare = false;
    // The address's attention name instead of its last name.
    bool UseContactName = false;
    // ynNo: only lines not moved or deleted; ynYes: only those; else both.
    TYesNo Correction = ynUndefined;
    // Above 0: only receipts whose folio address is linked to this customer.
    int CustomerNumber = 0;
    // The owner's room and room type instead of the guest.
    bool OwnerSelect = false;
    // Cancelled receipts keep their amounts (else they count 0).
    bool CancelledWithAmount = false;
};

// Which due dates (or payment dates) an accounts-receivable selection keeps: the
// days from the from date to the to date (dsmNotDefined, dsmDate), up to the end
// of the from date (dsmUntil), or all (dsmAll, dsmFuture).
enum TDateSearchMode { dsmNotDefined, dsmAll, dsmDate, dsmUntil, dsmFuture };

class TReceiptFX : public TBaseInvoiceFX {
public:
    explicit TReceiptFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TReceiptFX"));

    // Cancels the receipt on AState: CancelDate becomes the workstation's time and
    // FkStaffCancel the cancelling user; FkStaff keeps the user who made it. True
    // when exactly one row changed.
    static bool CancelBill(TDbState* AState, int AFkInvoice, int AUserIdNumber);
    // Makes a cancelled receipt valid again on AState (CancelDate and the
    // canceller cleared); false for an unknown key.
    static bool UnCancelBill(TDbState* AState, int AFkInvoice);
    // Removes, on AState, a receipt row its unit wrote and refused before it was
    // numbered, with its links; nothing else refers to it yet.
    static void RemoveUnnumbered(TDbState* AState, int AFkInvoice);
    // The receipt's copy has been printed (CopyPrinted set); false for an unknown key.
    static bool MarkCopyPrinted(TDbState* AState, int AFkInvoice);
    // The highest BillNumber or InvoiceNumber used in a hotel (every hotel for a
    // negative number); 0 without receipts.
    static int GetHighestBillNumberUsed(const QString& AFieldName, int AHotelNumber);
    // The receipt not cancelled (of any type) that corrects AFkInvoice; 0 when none.
    // One process-wide query answers and is opened again only for another key.
    static int InvoiceRelated(int AFkInvoice);
    // [BillNumber, InvoiceNumber] of the cancelled receipt; Null without a row.
    static QVariant LookupRelatedInfo(int AFkInvoiceCancelled);
    // The departments of a comma list that keep their own bill series, read as
    // whole numbers (anything else is left out).
    static QList<int> DepartmentList(const QString& ADepCSV);

    // The folio's receipts (ReceiptFiscal's identifiers beside each), by bill
    // number, newest first within a number: only the valid ones unless
    // IncludeAll. With a department list, a department of the list sees only its
    // own receipts, any other department every receipt but those of the list.
    // Parameters "FolioNumber" and, when APkInvoice is above 0, "PkInvoice".
    void SelectByFolio(bool AIncludeAll, int AFolioNumber, const QString& ADepCSV, int ADepartmentNumber,
                       int APkInvoice = 0);
    // Loads the folio's receipt to print (every one when APkInvoice is not above
    // 0), with the annexes when asked; false, logged, when there is none.
    bool Find(bool AInvoiceWithAnnex, int AFolioNumber, int APkInvoice, int ALoginDepartmentPK,
              const QString& AIdentityBillSeriesCSV);
    // Prepares the receipt select when the query is closed: with annexes the
    // annex select of every receipt of the folio (parameters "FolioNumber",
    // "PkInvoice"), else the plain select of the PkInvoice criterion.
    void Select4Receipt(bool AWithAnnex);
    // "SELECT BillNumber, InvoiceNumber"; the caller sets the PkInvoice criterion.
    void SelectForInvoiceCancelInfo();
    // The hotel and the language country (the receipt's, else its folio address's)
    // of parameter "PkInvoice".
    void SelectHotelAndCountry();
    // Every folio with its valid receipts holding shown live lines.
    void SelectAllReceipts();
    // The address type, folio and receipt of the receipts of a comma list.
    void SelectAddressType(const QString& APkInvoiceCSV);

    // Giro line and creditor of the receipt (the PkInvoice criterion, else the
    // current row) on the query's state; false without a key. Nothing is written
    // for an empty giro line.
    bool UpdateFiscalData(const QString& AGin, const QString& ACreditor);
    // Stores the file as the receipt's picture; a missing file or name only sets
    // the PkInvoice criterion.
    void UpdatePicture(int APkInvoice, const QString& APictureFileName);
    // Writes a new receipt's numbers (0: none of that kind) to its row.
    void SetNumbers(int APkInvoice, int ABillNumber, int AInvoiceNumber, int AReceiptNumber);
    // SetNumbers of a bill as the bill series' draw writes it (see
    // TSeriesRowsFX::TDrawWrite): the bill's key is :wPkInvoice.
    static QString BillNumbersByDrawSQL();

    // The document kind of the current row's FolioType: 0 none, 1 sale, 3 room,
    // 5 a table (a stand when AStand), others an invoice.
    TDocumentType FolioTypeToDocumentType(bool AStand) const;
    static TDocumentType FolioTypeToDocumentType(int AFolioType, bool AStand);
    // The current row's PkInvoice (0 without a row), the criterion's while closed.
    int CurrentPkInvoice() const;

    // The payment lines (and transfer wares) of the receipts created in the
    // period: PkInvoice, UserIDCode, TextOverwrite, SortNumber, TransDate, DateStamp,
    // Gtn, PriceOverwrite (signed, a transfer negated), Price (per piece), Pieces,
    // Payment, Waregroup, PaymentType.
    void SelectForBillReportPayment(const TBillReportRec& ABillReportRec);
    // The sale lines of the same receipts: PkInvoice, UserIDCode, TextOverwrite,
    // SortNumber, WareNumber, TransDate, DateStamp, TaxPercent, PriceOverwrite,
    // Pieces, Gtn, HotelCustomerNumber, Payment, Waregroup, Price (per piece,
    // signed), Tax.
    void SelectForBillReportWare(const TBillReportRec& ABillReportRec);

    // The master rows of the bill report and the journal (see TBillReportRec):
    // detailed, one row per receipt and folio holding its lines with
    // PaymentTotalPrice; else one row per shown payment line and one per receipt
    // without lines ("None Transactions", pieces 1), with PriceOverwrite (0 for a
    // cancelled receipt unless CancelledWithAmount), TextOverwrite, Pieces,
    // WareNumber, SortNumber and, with AExtendedData, GuestFullName, ArrivalDate,
    // DepartureDate, PriceExVAT and VAT. Both carry the receipt's columns, its
    // fiscal identifiers, folio, names, UserIDCode and InvoiceDueDate.
    void SelectForBillReport(const TBillReportRec& ABillReportRec, bool AExtendedData = false);

    // The bills' lines of the listed payment wares by the listed users in the
    // period, summed per folio address and the reservation's point of sale:
    // HotelName, Link, FullName ("last, first"), POSNumber, POSName,
    // PriceOverwrite (signed, a transfer negated), Pieces; a folio without
    // reservation counts under point of sale -1 with no name, one without address
    // under customer 0. The bills and lines are kept as the bill report keeps them
    // (Aproved, Cancelled, the reference toggles, Correction, departments, hotels,
    // CustomerNumber); an empty user or payment list selects nothing. Sorted by
    // point of sale and then name (brobCustomer), amount (brobAmount) or pieces
    // (brobPieces) descending; else unsorted.
    void SelectForBillPerCustomerReport(const TBillReportRec& ABillReportRec);

    // The receipts of the period [BeginDate's day, EndDate's day) to print in a
    // batch: PkInvoice, FolioNumber, BillNumber and the sort column (Link, FkStaff,
    // CreatedDate or the owner's room Number): those by the listed users with a
    // shown line of a listed payment ware and, with OnlyWares, also those with
    // shown sale lines and no shown payment line. Bill, customer and owner-house
    // lists and AHotelCustomerNumber (above 0) narrow both; an empty user or
    // payment list selects nothing. A folio type set that is not empty keeps the
    // folios of its kinds (sales, invoice, room, hall, table, main).
    void SelectForBillBatchReport(const QString& AUserCsvSet, const QString& APaymentCsvSet, const QString& ABillCsv,
                                  const QString& ACustomerCsv, const QString& AOwnerHouseCsv,
                                  TFolioTypeSet AFolioTypeSet, const QDateTime& ABeginDate, const QDateTime& AEndDate,
                                  bool AOwnerHouseOnly, bool AOnlyWares, TBillReportOrderBy AOrderBy,
                                  int AHotelCustomerNumber);

    // The revenue lines (result accounts, no payment or transfer wares) of the valid
    // receipts made from AFromDate's day to AToDate's day: with AGroupByAccount per
    // account AccountNumber, AccountText, Code, Price (the signed sum) and
    // PriceInclVAT; else per bill and account BillDate ('yyyymmdd'), BillNumber,
    // AccountNumber, LastName and AttentionName (of the company, else of the folio
    // address), PaymentType (the text of the first ledger line), BuyersAccount,
    // BuyersOrderID, ArrName (the guest), Code, Price and PriceInclVAT negated.
    // A hotel list (not "-1") keeps the receipts and folios of its hotels, a
    // payment ware list the receipts whose first ledger line has one of its wares.
    void SelectForBillSumReport(const QDateTime& AFromDate, const QDateTime& AToDate,
                                const QString& AHotelCustomerNumberCSV, TBillReportOrderBy AAbrob, bool AGroupByAccount,
                                const QString& APaymentWareCSV);

    // The pre-bills made on ADate's day with the cash box of their fiscal row:
    // PkInvoice, PK_CashBox, FolioNumber (the first folio of its lines).
    void SelectForZXReport(const QDateTime& ADate);

    // The open receipts: valid bills and invoices with ledger, voucher or creditor
    // payment lines whose VAT-grossed sum is not 0, one row per receipt and folio:
    // PkInvoice, BillNumber, InvoiceNumber, ReferenceNumber, CreatedDate, FullName,
    // Link, FolioNumber, LastName (the hotel), FkCustomerHotel, PaidAmount (the
    // payments booked on it), InvoiceAmount, Balance (paid minus amount),
    // InvoiceDate (the due date: creation plus the address's payment terms),
    // Payment, PaymentWare, DebtCollection, Note. ADue keeps those whose payments
    // differ from the amount by at least a tenth (or that have none). Lists of
    // numbers must hold numbers only (else EOrvantaException); the alternative
    // reservation numbers are texts. An empty list filters nothing; a payment list
    // keeps the receipts with a payment booked in one of its wares.
    void SelectForAccountReceivable(const QDateTime& AFromDate, const QString& AHotelCustomerNumberCSV, bool ADue,
                                    TDateSearchMode AShowDateType, const QDateTime& AToDate, const QString& APaymentCSV,
                                    bool AIncludeDebtCollections, const QString& ACustomerNumberCSV,
                                    const QString& AInvoiceNumberCSV, const QString& ABillNumberCSV,
                                    const QString& AAltResNoCSV);
    // The payments (DebtorAccounting rows with UserIdCode and WareName) booked on
    // the receipts the filter keeps with the hotel list and the date mode (the
    // undefined mode spans the from date's day), debt collections left out.
    void SelectForAccountReceivablePayment(const QDateTime& AFromDate, const QString& AHotelCustomerNumberCSV,
                                           bool ADue, TDateSearchMode AShowDateType);
    // One row per payment booked on a valid or cancelled receipt, paid on the from
    // date's day (dsmDate), up to its end (dsmUntil) or from the from date to the
    // to date (dsmNotDefined): PkInvoice, BillNumber, InvoiceNumber, CreatedDate,
    // PaidAmount, DateStamp, LastName, FkCustomerHotel, FolioNumber,
    // DebtCollection, ReferenceNumber, ProjectName, InvoiceAmount, Balance (all
    // its payments minus the amount), FullName, Link, Note.
    void SelectForAccountReceivableDeposits(const QDateTime& AFromDate, const QString& AHotelCustomerNumberCSV,
                                            TDateSearchMode AShowDateType, const QDateTime& AToDate,
                                            const QString& APaymentCSV, bool AIncludeDebtCollections,
                                            const QString& ACustomerNumberCSV, const QString& AInvoiceNumberCSV,
                                            const QString& ABillNumberCSV);
    // The folio address of each ledger line of the receipt with the currency code
    // of the line's currency; the reminder takes the first row.
    void SelectForAccountReceivableReminder(int APkInvoice);

private:
    struct TReceivablesFilter {
        QString HotelCSV, AltResNoCSV, BillCSV, InvoiceCSV, CustomerCSV, PaymentCSV;
        bool IncludeDebtCollections = false;
        QDateTime FromDate, ToDate;
        bool Grouping = false;
        TDateSearchMode DateMode = dsmNotDefined;
        bool Due = false;
    };
    // FROM and WHERE (and with Grouping the GROUP BY and HAVING) of the
    // accounts-receivable selections; sets the parameters it names.
    QString ReceivablesFilter(const TReceivablesFilter& AFilter);

    void SelectWithAnnex(const QString& ADepCSV, int ADepartmentNumber);
};

// The links of receipts to transaction lines.
class TInvoiceTransactionXTabFX : public TBaseInvoiceTransactionXTabFX {
public:
    explicit TInvoiceTransactionXTabFX(TDbState* AState = nullptr,
                                       const QString& AClassName = QStringLiteral("TInvoiceTransactionXTabFX"));

    // Links the folio's live lines (not moved or deleted) to the new receipt, but
    // for those a valid receipt holds; gives the number of links written.
    int InsertNewBill(int APkFolio, int APkInvoice);
    // Its statement, with the parameters :PkInvoice and :PkFolio.
    static QString InsertNewBillSQL();
    // Removes every link of the receipt on AState (a cancelled bill lets go of
    // its lines); the number of links removed.
    static int DeleteOfBill(TDbState* AState, int APkInvoice);
};

} // namespace vendrix
