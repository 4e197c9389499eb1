#pragma once
// The business query over Transactions: every line ever posted to a folio. One
// posting writes several lines under one global transaction number (GTN): the
// line folio and bill show and its counter-lines; moved and deleted lines keep
// their rows with MovedDeleted set (the posting model is described in
// folio/procedures/Postering.cpp). The operations below work on the lines
// already loaded (the client dataset when it is open, else the query); the
// named statements are the ones the posting procedures write and check with.

#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "folio/store/CountOption.h"
#include "folio/store/FolioKL.h"
#include "schema/fx/BaseTransactionsFX.h"
#include "session/output/OutputKinds.h"
#include "session/LoginInfo.h"
#include "types/PaymentType.h"
#include "types/YesNo.h"
#include "wares/WareTL.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace vendrix {

// A line just posted, as the folio content adds it without reloading: the
// folio manager fills it from its posting request.
struct TPostedLine {
    int FolioNumber = 0;
    int TransactionNumber = 0; // the shown line the posting reported
    int GlobalTransactionNumber = 0;
    int WareNumber = 0;
    int Pieces = 0;
    TCurrency Price;
    TPaymentType Payment = ptNotDefined;
    bool PostDiscount = false;
    QDateTime PostForDatetime;
    QString Text;
    QString Note;
    int FK_Department = 0;
    int DepositFollowupNumber = 0;
    int HotelCustomerNumber = 0;
    int UserIDNumber = 0;
    QString UserID; // the posting user's login, as the lines read show it
    int CountryNumber = 0;
};

// Which moved and deleted lines a folio select shows.
enum TFolioContentType { fctUndefined, fctDeleted, fctMoved, fctSplit, fctContent };
using TFolioContentTypeSet = TEnumSet<TFolioContentType>;

// The date a provision report selects and sorts its stays by; with none no
// stay qualifies.
enum class TDateSortOrder { dsoNone, dsoArrival, dsoDeparture };

// The payment types a fiscal control unit records; empty until the login of a
// hotel with such a unit fills it.
TSetOfPaymentTypes& FiscalPaymentTypes();

class TReceiptContentSP; // folio/store/ReceiptContentSP.h

class TTransactionFX : public TBaseTransactionsFX {
public:
    explicit TTransactionFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TTransactionFX"));

    // Signed sum of the lines of the client (AUseClient) or the query: sale lines
    // add when debit, payment lines subtract when debit, transfers and ware
    // group 5 count like sales. An empty set takes every payment type. A result
    // strictly between -0.01 and 0.01 is 0.
    TCurrency CalcTotal(TSetOfPaymentTypes APaymentTypeSet, bool AUseClient);
    // The folio total of the transaction-list layout; -1 when the dataset is
    // closed. The current row is kept.
    TCurrency Total(TWareGroupTypeSet ASetOfWareGroupTypes, bool ALookAtDebitFlag, bool AIncludeMovedDeleted);
    static bool IsFiscalPayment(TPaymentType APaymentType, bool AFiscalPrinterEnabled);

    // Columns of the loaded line with that TransactionNumber (a list of values in
    // the order of the layout); Null when no loaded line has it.
    QVariant FindBonusPaymentData(int ATransactionNumber, bool ANewFields);
    QVariant FindChargeData(int ATransactionNumber, bool ANewFields);
    QVariant FindDeleteData(int ATransactionNumber, bool ANewFields);
    QVariant FindMoveData(int ATransactionNumber, bool ANewFields);
    // A loaded line belongs to the invoice (the current row does not move).
    bool FindReceipt(int AFkInvoice);
    // The line is loaded in the client dataset and not billed; the client's
    // current row moves to it.
    bool IsEditable(int ATransactionId);
    // Hides the technical columns of the loaded lines.
    void FormatFolio();
    // The name of the address of the folio the current line came from.
    QString FullName(const QString& AFormat) const;
    // Where the current (moved) line came from: "Folio 12", "F 12-Name" or
    // "1234/1-Name".
    QString BuildMovedFromText() const;
    // Whether the line was paid online; its online payment id in LPaymentId. One
    // process-wide query answers, reopened only when the line changes.
    static bool IsOnlinePayment(QString& APaymentId, int ALfkTransaction);
    // The online payment id of the line of parameter "TransactionNumber".
    void SelectOnlinePayment();
    // Once true, true for the life of the query; it can only be set, never reset.
    bool KitchenChanged();
    void SetKitchenChanged(bool AValue);

    TFolioContentTypeSet MovedDeletedSet() const { return FMovedDeletedSet; }
    void SetMovedDeletedSet(TFolioContentTypeSet AValue) { FMovedDeletedSet = AValue; }
    bool OrderDesc() const { return FOrderDesc; }
    void SetOrderDesc(bool AValue) { FOrderDesc = AValue; }
    void ClearCashedRecordCount() { FCashedRecordCount = -1; }

    // The shown lines of the transaction numbers of a comma list (whole numbers;
    // any other piece raises, blank pieces are skipped; none when it names
    // none), with their ware group's kind
    // (WaregroupPayment). The caller opens it.
    void SelectFolioByTransactionNumber(const QString& ATransactionNumberCSV);
    // The signed sum (debit positive) of a reservation guest's lines on the active
    // accounts of a type, with the line's VAT added except on payment and debtor
    // accounts; 0 without lines. Lines without VAT carry the rate 0, so every line
    // counts. Read on AState, the default state without one.
    static TCurrency GetDepositBalance(int AReferenceNumber, int AGuestNumber, int AAccountType,
                                       TDbState* AState = nullptr);
    // The statement of GetDepositBalance on the engine.
    static QString DepositBalanceSQL(TDbProvider AProvider);

    // --- Folio content and line selects (TransactionFXContent.cpp) ----------
    // Each select only prepares the query; the caller sets the named parameters
    // (or criteria) and opens it. Numbers are bound, never written into a text.

    // The lines of the folio view (TFolioTransactionsView, the transaction-list
    // layout) of the FolioNumber criterion, by MovedDeletedSet: empty or with
    // fctUndefined the shown lines neither moved nor deleted; with one of
    // fctDeleted and fctMoved those and the shown lines of that kind; otherwise
    // every shown line. SingleHotel is not read. The folio content overrides it.
    virtual void SelectFolio(bool ASingleHotel);
    // A reservation guest's lines of its folios: the view's columns, or with a
    // payment type (not 0) the Transactions columns of lines of that type. The
    // guest by AUseGuestFromFolios: ynNo the line's guest, ynYes the folio's,
    // ynUndefined any; AShowOnBillFlag likewise; never moved or deleted lines.
    void SelectFolioByReferenceNumber(int AReferenceNumber, int AGuestNumber, TPaymentType APaymentType,
                                      TYesNo AShowOnBillFlag, TYesNo AUseGuestFromFolios);
    // The shown live lines of one payment type on the folios of a reservation
    // guest's restaurant tables (the Transactions columns).
    void SelectFolioByTableReferenceNumber(int AReferenceNumber, int AGuestNumber, TPaymentType APaymentType);
    // The shown lines of a folio (the view's columns), with APkInvoice 1 or more
    // only that bill's. AIncludeMovedDeleted: the live lines and, once per
    // posting, its first marked shown line (view Mark 1); ACashBoxInfo adds
    // "ExternalTerminalId", the line's cash box or else its department.
    void SelectFolioByFolioNumber(int AFolioNumber, int APkInvoice, bool AIncludeMovedDeleted, bool ACashBoxInfo);
    // The shown lines of a posting numbered below a transaction (the view's columns).
    void SelectFolioByGlobalTransactionNumber(int AGlobalTransactionNumber, int ATransactionNumber);
    // The split groups of ":FolioNumber" (TTransactionSplitView), by MGTN.
    void SelectSplitContent();
    // The parts of the menus posted on ":FolioNumber": Grp, No, Text, Pcs, Price
    // (credit positive), GTN.
    void SelectMenuContent();
    // Per shown line of ":FolioNumber" that was moved (its move link), has a
    // kitchen statement or a bill: GTN, Date, MFFolio/MTFolio (the folios it came
    // from and went to, by the link rows) with their addresses (MF.../MT...),
    // KSN, KitchenNoteText, KitchenChanged, BillDate, and MovedFrom/MovedTo to
    // be filled.
    void SelectInfoContent();
    // The kitchen lines (wares with a kitchen printer) of ":FolioNumber" that
    // are on no live bill, from ":DateStamp" on (KitchenLinesSince, bound as
    // the dialect's DateTimeParam); live lines, and deleted ones that had been
    // sent to the kitchen.
    void SelectKitchenStatementAllContent();
    // The first moment of the kitchen lines still shown at AWhen when the
    // business day starts at AHour o'clock (the setting hsArr24HoursStarts): a
    // line stays until the business day after its calendar day has begun.
    static QDateTime KitchenLinesSince(const QDateTime& AWhen, int AHour);
    // The sale lines of ":FolioNumber" deleted (not moved) since its last bill
    // that is not cancelled, and on no live bill; every deleted one when the
    // folio was never billed.
    void SelectForDeletedSinceLastBillWrite();
    // The shown live lines with their ware's discount data; the caller narrows
    // them by criteria (alias T).
    void SelectForChargeDiscountSelection();
    // The shown live lines of ":FolioNumber" after its last discount line (a
    // ware of sort number 10 in a ware group of kind 5); all of them without one.
    void SelectForChargeDiscountWare();
    // The product postings (folio, ProductWareLinkNumber) of the reservation
    // guest ":ReferenceNumber"/":GuestNumber".
    void SelectCityTaxContent();
    // The count of GetTransactionCount: parameters "FolioNumber",
    // "FolioReference", "FolioGuest" (integers), "Printed" (Boolean, NULL for no
    // printed filter) and "Behind" (Boolean); one row, one column.
    void SelectCount();
    // Lines with card receipt copies.
    void SelectForCCUpdate();
    // The live shown payment lines of a reservation guest's folios (guest
    // address) with their online payments, counted per payment.
    void SelectForCancelReservation(int AReferenceNumber, int AGuestNumber);
    // The product lines of ":FolioNumber" (TTransactionProductContentView): a
    // payment line's Price and Total are its net and VAT; others 0 when empty.
    void SelectProductContent();

    // Rows of the loaded lines (the client when open, else the query).
    // The transaction numbers (as text) of the lines a roll-back may remove:
    // never transfers, received deposits or gift-certificate lines, nor
    // billed, deleted, moved or split lines; rbmLedgerVoucher only ledger,
    // voucher and creditor payments; rbmAllToday on the folio-content layout
    // only the lines of ASystemDate.
    virtual void CollectForRollback(QStringList& ASlTransaction, TRollbackMode ARollbackMode, const QDate& ASystemDate);
    // True when the loaded lines are a client dataset holding the ware.
    bool Exists(int AWareNumber);
    // The GlobalTransactionNumber of the loaded line; 0 when none.
    int GetGTNByTransactionNumber(int ATransactionNumber);
    // The current line in either layout.
    virtual TPaymentType FolioPaymentType() const;
    virtual int FolioPieces() const;
    // The line total, rounded to four decimals.
    virtual TCurrency FolioPrice() const;
    virtual QString FolioText() const;
    // Adds a just posted line to the client in the transaction-list layout (not
    // written to the database): sale lines signed by pieces (ADiscount turns
    // them), payment lines the other way round.
    void AppendData(int AMark, const TPostedLine& ALine, const QString& AHotelName, const QString& AUserName,
                    int AHotelCustomerNumber, TDataSet& AWareDS, bool ADiscount, double ADiscountValue);

    // --- end of folio content and line selects -------------------------------

    // --- Statements of the posting procedures (on the query's state) ---------

    // Whether any line carries the GTN.
    bool GTNExists(int AGlobalTransactionNumber);
    // Exact debit and credit sums of a posting's lines (SQL sums of money).
    struct TPostingSums {
        TCurrency Debit;
        TCurrency Credit;
        int Lines = 0;
        int LiveShown = 0; // shown lines not moved or deleted
    };
    TPostingSums PostingSums(int AGlobalTransactionNumber);
    static TPostingSums PostingSums(TDbState& AState, int AGlobalTransactionNumber);
    // The same sums of the posting's lines in one folio.
    static TPostingSums PostingSums(TDbState& AState, int AGlobalTransactionNumber, int AFolioNumber);
    // The statement of PostingSums on the engine, for one folio (AFolio) or the whole posting.
    static QString PostingSumsSQL(TDbProvider AProvider, bool AFolio);
    // The lines of the posting (GTN) in a folio that are not moved or deleted,
    // in the order they were written.
    void SelectPostingLines(int AGlobalTransactionNumber, int AFolioNumber);
    // Marks a posting's live lines in a folio as moved (AMovedFolioNr above 0)
    // or deleted (0); gives the number of lines marked.
    int MarkPostingMovedDeleted(int AGlobalTransactionNumber, int AFolioNumber, int AMovedFolioNr);

    // --- Bill itemisation -------------------------------------------------
    // The statements take the parameters "FolioNumber" and "PkInvoice", set by
    // name: PkInvoice -1 every line of the folio, 0 the folio's lines on no live
    // bill (none, a bill of ReceiptType 0, or a cancelled one), above 0 the
    // lines of that bill. In receipt mode (LReceiptSql) the bill's lines are taken
    // whatever their folio and FolioNumber is not read. Amounts are signed as the
    // shown line (debit positive); a posting's counter-lines are summed once per
    // posting, so a line without a VAT counter-line is still listed (VAT 0).

    // Product lines (ProductWareLinkNumber above 0) per day of OriginalDate,
    // product and posting, with the net (PriceXVAT) and VAT (PriceVat). With a
    // valid ADay instead: the billed product lines of that day (DateStamp) of
    // every folio, by cash box and ware group; AHotelCustomerNumber 0 or more
    // keeps one hotel's.
    void SelectForBillSpecProduct(bool AReceiptSql, const QDate& ADay = QDate(), int AHotelCustomerNumber = -1);
    // The shown transfer lines, each followed by the other lines of its posting
    // (ordered by GTN, shown line first, then TransactionNumber). A transfer
    // line's Note is that of the line it came from (TransactionTransactionXtab):
    // its bill's note, else its folio's.
    void SelectForBillSpecTranfer(bool AReceiptSql);
    // The shown sale lines that are neither product nor transfer lines, with the
    // VAT and net of their posting.
    void Select4BillSpecSimple(bool AReceiptSql);
    // What a posting's lines on non-debtor accounts of ABalance (1 the net, 2 the
    // VAT) sum to in one folio, credit positive, as a scalar subquery (NULL
    // without lines): read from the posting's own lines by their index, never
    // from a sum over the whole store. AGTN and AFolio are the outer statement's
    // columns.
    static QString PostingPriceSQL(const TSqlDialect& ADialect, int ABalance, const QString& AGTN,
                                   const QString& AFolio);
    // The parts of that sum: the signed sum of the lines ALine, and the FROM and
    // WHERE of the live lines ALine on the accounts AAccount of ABalance.
    static QString PostingPriceSumSQL(const TSqlDialect& ADialect, const QString& ALine);
    static QString PostingPriceLinesSQL(const QString& ALine, const QString& AAccount, int ABalance);
    // The VAT summary of a folio or bill (GetTaxSpecReceipt): per rate
    // (TaxPercent) and VAT group (FkAccountTaxGroup) a net row (Tax 0) and a VAT
    // row (Tax 1), Amount signed as the shown lines, AmountRaw the gross of the
    // rate and group. ACurrency is not read.
    void SelectTax(int AFolioNumber, int ACurrency, int APkInvoice);
    // The statement of the VAT summary with AFolio and ABill as its folio and bill
    // arguments (parameter names or a function's arguments): of the bill ABill's
    // own lines (ABillLines, found through its line links by key) or of the folio
    // AFolio's lines as ABill (0 or -1) chooses. Each a statement of its own, so
    // that a plan made for any value still reads by the bill's or folio's key.
    static QString TaxSpecReceiptSQL(const TSqlDialect& ADialect, const QString& AFolio, const QString& ABill,
                                     bool ABillLines);
    // The discount lines of the folio (the FolioNumber criterion) per VAT rate
    // and account, credit positive.
    void SelectDiscountVat();

    // --- Bill itemisation datasets and receipt content (TransactionFXBillSpecDecorate.cpp)
public:
    // The bill itemisation dataset, the one layout of every itemisation row
    // (products, transfers, simple lines, receipt content): Date, Grp (ware-group
    // sort number), No (ware sort number), Pcs, Price (with VAT), Text, Note,
    // PriceVat, PriceXVat, VatPercent, Content, ProductNumber, GTN; money as
    // TCurrency. Content tells the kind of row:
    //   simple itemisation   0 every row
    //   product itemisation  4 a product line without included lines,
    //                          3 a package line (its product cleared),
    //                          2 the lodging part split off a package line and an
    //                            included line without a package number,
    //                          1 an included line with a package number
    //   transfer itemisation 3 the transfer line, 1 a ware behind it
    //   receipt content        0, 1, 2, 3 (see GetReceiptContent)
    static QList<TFieldDef> BillSpecFields();
    // Opens ADataSet empty in the bill itemisation layout.
    static void CreateBillSpec(TRowSet& ADataSet);

    // A main product line while it is decorated: the line as read, and the sums
    // (PricePack, PriceXVatPack, VatPack) of the included lines that follow it.
    struct TTransactionDecorator4BillSpecRec {
        double RecNo = 0;
        TCurrency Price, PriceXVat, VAT, VatPercent, PricePack, PriceXVatPack, VatPack;
        QDateTime Date;
        int Pcs = 0;
        int Product = 0;
        int Package = 0;
        QString Text;
    };

    // Append an itemisation of a folio (AFolio 1 or more, its lines as PkInvoice
    // selects them: -1 all, 0 those on no live bill, above 0 that bill's) or of a
    // bill (AFolio below 1, PkInvoice 1 or more) to VatSpecCD; nothing without
    // either. Each form of each select is one process-wide query on the default
    // state ("TTransactionFX_TaxSimple", "..._TaxSimpleReceipt", "..._ProductSpec",
    // "..._ProductSpecReceipt", "..._TransferSpec", "..._TransferSpecReceipt").
    static void GetSimpleSpec(TRowSet& AVatSpecCD, int AFolio, int APkInvoice);
    static void GetProductSpec(TRowSet& AVatSpecCD, int AFolio, int APkInvoice);
    // AddAnnexInfo copies the Note of the bill or folio a transfer came from;
    // ContentOnly keeps the ware rows and leaves the transfer rows out.
    static void GetTransferSpec(TRowSet& AVatSpecCD, int AFolio, int APkInvoice, bool AAddAnnexInfo, bool AContentOnly);
    // Append the rows of this query, opened over Select4BillSpecSimple,
    // SelectForBillSpecProduct or SelectForBillSpecTranfer, to VatSpecCD.
    void DecorateSimpleSpec(TRowSet& AVatSpecCD);
    void DecorateProductSpec(TRowSet& AVatSpecCD);
    void DecorateTransferSpec(TRowSet& AVatSpecCD, bool AAddAnnexInfo, bool AContentOnly);

    // Takes the folio's (and with PkInvoice above 0 the bill's) product
    // discounts out of the bill's VAT summary AVatCD: per discount row on one of
    // SelectProductAccountList's accounts, the summary row of Split 1 and its
    // rate loses the discount's net (PriceExclVat), its VAT (net x rate, rounded
    // once to 4 decimals, VatResult) and ResultPrice becomes their sum. Only for
    // AFolio above 0, read on the default state.
    static void GetProductDiscount(TRowSet& AVatCD, int AFolio, int APkInvoice);
    // The distinct accounts (AccountNumber) of the folio's lines on accounts of
    // Balance 1 whose ware group is of kind 2; parameters "FolioNumber" and
    // "PkInvoice" as the itemisation selects take them.
    void SelectProductAccountList();
    // The shown live lines of a bill print (the procedure GetTransactions):
    // LReceiptSql the lines of the bill ":PkInvoice", else the folio's
    // ":FolioNumber" lines by ":PkInvoice" (-1 all, 0 those on no live bill),
    // ordered by the bill type ":BillTypeNumber"'s ware-group and ware sort
    // tables, texts in the ware's translation for ":LocaleId" when it has one.
    void SelectForReceiptContent(bool AReceiptSql);

    // Appends the receipt content of the procedure GetTransactionNew to
    // AClientDataset (bill itemisation layout); nothing for PkFolio below 1.
    // Kind 1 leaves out the heads of groups that have rows (the rows carry the
    // amounts); a head without rows becomes a plain row (Content 0). A database
    // error is raised again as "TTransactionFX.GetReceiptContent
    // (GetTransactionNew SP)" and the message; AClientDataset then keeps none of
    // the rows of this call.
    static void GetReceiptContent(TRowSet& AClientDataset, int AKind, int APkFolio, int APkInvoice, int APkLayout,
                                  int APkLocale);
    // Opens ReceiptContentSP for a bill print: true when it gave rows (it stays
    // open for the caller), false when not (closed). The bill key is -1 for a
    // statement, 0 for a pre-bill, NULL below 1, else PkInvoice.
    bool GetReceiptContent_(int AFolioNumber, int APkInvoice, int ALayout, int ALocaleId, TBillPrintType APrintType);
    // The procedure GetTransactions on this query's state, made on first use.
    TReceiptContentSP& ReceiptContentSP();
    // True when ReceiptContentSP is open on this state with the rows that
    // GetReceiptContent_ would read for these arguments: they are taken as read.
    bool ReceiptContentHolds(int AFolioNumber, int APkInvoice, int ALayout, int ALocaleId, TBillPrintType APrintType);

private:
    std::shared_ptr<TReceiptContentSP> FReceiptContentSP;
    // --- end of bill itemisation datasets and receipt content
public:
    // --- Counts, totals and deposit queries ----------------------------------
    // (TransactionFXCounts.cpp.) The loaded lines are the client dataset when it
    // is open, else the query; the folio-content layout is told by its column
    // "PaymentType", the transaction-list layout has "PaymentTypeNumber".

    // The loaded lines that match (CountOnFolioMatch); 0 when none are loaded.
    // An empty set takes every payment type, an invalid date every day. The
    // second form may rewrite the caller's set (coUpdatePaymentSet); the first
    // hands it a copy. The current row is kept.
    int CountOnFolio(TSetOfPaymentTypes APaymentTypeSet, const QDate& ASystemDate, TCountOptionSet ACountOptionSet);
    int CountOnFolio(TSetOfPaymentTypes& APaymentTypeSet, const QDate& ASystemDate, TCountOptionSet ACountOptionSet,
                     bool ADummy);
    // The folio total (Total over every ware group, without the debit flag and
    // the moved and deleted lines), worked out again only when the number of
    // loaded lines changed since it was kept.
    TCurrency TotalCached();
    // The kept number of loaded lines (-1 after creation and ClearCashedRecordCount);
    // reading it keeps the current number, so a caller sees each change once.
    int CashedRecordcount();
    // No loaded line is unbilled.
    bool AllPrinted();
    // The loaded lines hold an unbilled ledger, voucher or creditor payment of
    // the day (with AUseSum: whose amounts do not sum to 0).
    bool UnprintedLedgerVoucher(const QDate& ASystemDate, bool AUseSum);
    // 1 when an unbilled line is loaded, else 0; APaymentTypeSet becomes the
    // payment types of the unbilled lines, or (none unbilled) of the billed ones.
    // Nothing loaded: 0 and the set unchanged.
    int UnprintedLedgerVoucher(TSetOfPaymentTypes& APaymentTypeSet);
    // Nothing of the customer (through its reservation addresses) or of the
    // address is left to bill: no shown live line on no live bill. A line whose
    // only bill was cancelled is unbilled again.
    static bool AllPrintedForCustomer(int ACustomerNumber);
    static bool AllPrintedForReservationAddress(int AAddressNumber);
    // Reads the reservation addresses that link to the customer or name it as
    // contact person on AQuery's state, then sets AQuery to the live shown sale
    // lines on a live bill of their folios,
    // from AFromDay on (an invalid day: all): CustomerNumber (the address's link,
    // 0 when none), ContactpersonCustomerNumber, HotelCustomerNumber,
    // ReferenceNumber, GuestNumber, FolioNumber, InvoiceNumber (the live bill),
    // Day ('yyyymmdd' of the line's original date), WareGroupType (the ware
    // group's Payment), MisType (its WareType), DayMeeting (1 for a line of a day
    // product) and Net (the posting's net counter-lines in the folio, credit
    // positive) and TransactionNumber, in no order. The caller opens it.
    static void SelectBilledSaleLines(TBaseQuery& AQuery, int ACustomerNumber, const QDate& AFromDay);
    // The signed amount (debit positive) of a ware on a reservation, APieces its
    // signed pieces; 0 without touching the database for a reservation or ware
    // below 1. Shown lines only with AShowOnBill, else the lines that add pieces.
    // Valid dates keep the days from AStartDate to AEndDate; ARoomNumber 0 or
    // more keeps the lines noted with that room (any guest), -1 the guest's
    // folios; AHotelCustomerNumber 0 or more keeps one hotel.
    static TCurrency GetAmountByReferenceWareNumber(int AReferenceNumber, int AWareNumber, int AGuestNumber,
                                                    int& APieces, const QDate& AStartDate, const QDate& AEndDate,
                                                    int ARoomNumber, bool AShowOnBill, int AHotelCustomerNumber);
    // The same for the lines of one guest on one folio.
    static TCurrency GetAmountByGuestWareNumber(int AReferenceNumber, int AWareNumber, int AGuestNumber,
                                                int AFolioNumber, int& APieces, const QDate& AStartDate,
                                                const QDate& AEndDate, int ARoomNumber, bool AShowOnBill,
                                                int AHotelCustomerNumber);
    // The lines of a reservation's folios (of one guest when 0 or more; posted by
    // the first user of each type in the set when it is not empty), plus the
    // lines of its restaurant-table folios unless BreakIfGreaterThanZero and the
    // first count found some.
    static int TransactionCount(int AReferenceNumber, int AGuestNumber, bool ABreakIfGreaterThanZero,
                                TPersonelTypeSet APersonelTypeSet);
    // Its count of the lines of the reservation's table bookings, of one guest
    // (AOfGuest) or all.
    static QString TableTransactionCountSQL(bool AOfGuest);
    static int TransactionCountOnResGroupName(const QString& AReferenceGroupName);
    // Whether a live shown line of the ware is on the folio.
    static bool WareOnFolio(int AFolioNumber, int AWareNumber);
    // Room and hall lines of a reservation guest (guest 0: every guest), of one
    // folio when AFolioNumber is above 0.
    static int BoardTransactionCountOn(int AReferenceNumber, int AGuestNumber, int AFolioNumber);
    // The automatic day and night users posted hall lines to the guest.
    static bool IsPrecharged(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    void SelectForIsPrecharge(int AReferenceNumber, int AGuestNumber);

    // The live lines of a folio (printed: on a live bill, else not) through the
    // process's kept count query (GetTransactionCount); 0 for a folio number of
    // 0 or less, without a statement.
    int Count(int AFolioNumber, bool APrinted);
    // The live lines of a reservation's folios (a guest of 0 or more: that
    // guest's), printed or not by Printed (ynUndefined: both), with counter-lines
    // when Behind; 0 for a reservation of 0 or less. A failure of the count raises.
    int CountOnRes(TYesNo APrinted, int AReferenceNumber, int AGuestNumber, bool ABehind);

    // Non-zero (the transaction number of the first one) when sale lines of the
    // folio were deleted after its last live bill was written; 0 when none, and
    // for a folio number of 0 or less. Through the process's kept query.
    int CountDeletedAfterLastBillWrite(int AFolioNumber);
    // Received deposits of the reservation, live, without a deposit follow-up.
    static int GetNumberOfNotFollowupDeposit(TDbState* AXState, int AReferenceNumber);
    // COUNT(*) of the live lines of a reservation (guest 0 or more: that guest's
    // lines) whose ware group kind is in the set (every kind when empty). The
    // caller may add criteria (FolioNumber) and opens it.
    void SelectByWareGroupTransactionCountOnRes(TWareGroupTypeSet AWareGroupTypeSet, int AReferenceNumber,
                                                int AGuestNumber);
    // COUNT(*) of the lines on the folios of the reservations with a guest of
    // that group name.
    void SelectByWareGroupTransactionCountOnResGroupName(const QString& AReservationGroupName);
    // "Amount": the signed sum of a reservation guest's lines on payment accounts
    // whose ware group kind is in the set.
    void GetTotalPaymentAmount(TWareGroupTypeSet AWareGroupTypeSet, int AReferenceNumber, int AGuestNumber);
    // The turnover of lodging accounts (ware group kinds of the set) over the
    // days AStartDate to AEndDate, of one hotel unless -1: the absolute value of
    // the signed sum. The grouped form selects "DateStamp" ('yyyymmdd') and
    // "Amount" per day.
    static TCurrency GetTotalLodgingAmount(const QDate& AStartDate, const QDate& AEndDate,
                                           TWareGroupTypeSet AWareGroupTypeSet, int AHotelCustomerNumber);
    // Its statement on the engine.
    static QString TotalLodgingAmountSQL(TDbProvider AProvider, TWareGroupTypeSet AWareGroupTypeSet,
                                         int AHotelCustomerNumber);
    void GetTotalLodgingAmountGrouped(const QDate& AStartDate, const QDate& AEndDate,
                                      TWareGroupTypeSet AWareGroupTypeSet, int AHotelCustomerNumber);
    // A reservation's shown live lines grouped by day, text, pieces, VAT rate,
    // ware and group sort numbers and posting: "Price" (credit negative), "VAT"
    // (the posting's live VAT lines in the folio), the text in the country's
    // language when ACountryNumber is above 0.
    void SelectByWareGroupTypeSet(TWareGroupTypeSet AWareGroupTypeSet, int AReferenceNumber, int AGuestNumber,
                                  int ACountryNumber);
    // The payments a letter lists: DateStamp, TextOverwrite, Payment,
    // PriceOverwrite, and for a gift certificate redeemed GiftTokenNumber and
    // AmountRemaining.
    void SelectPaymentsForLetter(int AReferenceNumber, int AGuestNumber, int ACountryNumber);
    // Takes the moved or deleted mark off the posting's deposit lines in a folio
    // that have a deposit follow-up.
    static bool UpdateMovedDeletedDeposit(TDbState* AState, int AFolioNumber, int AGlobalTransactionNumber);
    // The text and folio of the first wanted deposit on the folios of a comma
    // list (read as whole numbers; an empty list names no folio).
    void GetDepositTransactions(const QString& AAfolioNumbers);
    static bool GetAnyDepositTransactions(const QString& AAfolioNumbers);
    // An automatically received deposit has that original day.
    static bool GetAnyAutoDepositTransOnDay(const QDate& AOriginalDate);
    // Distinct Payment and WareNumber of a folio's shown live payments and
    // transfers; parameters "FolioNumber" and "PkInvoice" (-1 every line, 0 the
    // lines on no live bill, else that bill's).
    void SelectPaymentTypes();
    // The statement of SelectPaymentTypes (after a blank), with the table hint AHint.
    static QString PaymentTypesSQL(const QString& AHint);
    // A row of the dataset on the bill FkInvoice (when it has that column) is a
    // fiscal payment. The current row is tested first; a row found further on
    // stays current unless AKeepStateless.
    static bool AnyFiscalPayment(TDataSet& ADataSet, bool AFiscalPrinterEnabled, int AFkInvoice, bool AKeepStateless);
    void SelectOnlinePaymentCount();
    // Any line was paid online: decided once per process.
    static bool OnlinePaymentsExist();
    // Decides it again on next use (tests, another database).
    static void ForgetOnlinePaymentsExist();
    // The global transaction number of a line; 0 when none.
    static int GetGTNByTN(int ATransactionNumber);
    // The earliest DateStamp of all lines; invalid when there is none.
    static QDateTime GetFistDateStamp();

    // --- Posting and correction procedures (TransactionFXProcedures.cpp) ----
    // Each runs its database procedure on the caller's state, inside its
    // transaction; the caller commits or rolls back. Without a state a method
    // answers false and touches nothing (PostMissingPackage takes a state of its
    // own, ChargeAndCalcCancellationFee reads on the default state,
    // CityTaxGetAmount always does). A procedure's failure raises; a procedure
    // that is not registered raises the registry's error.

    // Adds the missing counter-lines of every unbalanced posting of a folio.
    static bool PostMissingTransactionTotal(TDbState* AState, int AFolioNumber);
    // Posts the package lines a folio misses: false, without a call or a log
    // entry, while no procedure PostMissingPackageTransaction is registered;
    // else its answer ARecordFixed. Without a state it works in a unit of work of
    // its own, committed only when the procedure succeeds. Logged either way.
    static bool PostMissingPackage(TDbState* AState, int AFolioNumber);
    // Adds the missing counter-lines of one posting.
    static bool PostMissingTransaction(TDbState* AState, int AGlobalTransactionNumber);
    // Books a posting again on another hotel, in the same folio.
    static bool MoveTransactionsToOtherHotel(TDbState* AState, int AGlobalTransactionNumber,
                                             int AMoveToHotelCustomerNumber);
    // An online payment (and its card fee) on the reservation guest's folio;
    // ATransNrShowOnBill the payment's shown line.
    static bool OnlinePost(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& AWareTextOverwrite,
                           const QString& ANote, TCurrency AAmount, TCurrency ACreditCardFee,
                           bool AOverwriteCheckForMultipleTransactions, int AUserIdNumber,
                           const QString& AOnlinePaymentId, const QString& AOnlineTransactionId,
                           int& ATransNrShowOnBill);
    // A ware posted online on a folio, AAmount a piece.
    static bool OnlinePostExt(TDbState* AState, int AWareNumber, int AHotelCustomerNumber, int AFolioNumber,
                              int APieces, TCurrency AAmount, const QString& AWareTextOverwrite, int AUserIdNumber);
    // Counter-postings of a bill's lines of the payment types of the set (0 the
    // sale lines). One procedure component, kept by the nexus, serves every call.
    static bool PostCancelBill(TDbState* AState, int AFkInvoice, int AUserIdNumber, int ACashBox,
                               TSetOfPaymentTypes APaymentTypes);
    // The day products of a reservation guest from AFromDate to AToDate (sent as
    // "yyyymmdd").
    static bool PostDays(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ADayProduct,
                         const QDate& AFromDate, const QDate& AToDate, int AUserIdNumber, int ATurnoverDepartment,
                         bool AChargeAllDayProduct, bool AChargeCancellationFee, bool AChargeTable);
    // Posts the side a deposit posting lacks where one side was moved or
    // deleted alone: in one folio, or in every folio.
    static bool PostDepositDiff(TDbState* AState, int AFolioNumber);
    static bool PostDepositDiffAll(TDbState* AState);
    // One priced product on a reservation guest or a folio.
    struct TPostProductArgs {
        QString ANote;
        QString ABillText;
        int ATurnoverDepartment = 0;
        int ACountryNumber = 0;
        bool ADayProduct = false;
        bool APriceOverwritten = false;
        int AProductNumber = 0;
        int AProductWareNumber = 0;
        int APackageNumber = 0;
        int AReferenceNumber = 0;
        int AGuestNumber = 0;
        int AFolioNumber = 0;
        int ADateType = 0;
        int APieces = 0;
        int AAdult = 0;
        int AChild1 = 0;
        int AChild2 = 0;
        int ARoomTypeNumber = 0;
        int AUserIdNumber = 0;
        int AHotelCustomerNumber = 0;
        QDateTime AProductPriceDate;
        TCurrency APrice;
        float ADiscountRate = 0;
        int APackageNumber2 = 0;
        int APackageNumber3 = 0;
        // Only then are APackageNumber2 and APackageNumber3 sent.
        bool AExtraPackageExists = false;
        int ACashDesk = 0;
        bool AChargeOnSystemDate = false;
    };
    static bool PostProduct(TDbState* AState, const TPostProductArgs& AArgs);
    // Charges the cancellation fee of a reservation; the fee, or with
    // AGetTotalAmount the total.
    static TCurrency ChargeAndCalcCancellationFee(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                                  int AFK_Department, int AUserIdNumber, int ACountryNumber,
                                                  bool AAllGuestNumbers, int AFirstAddressNumber,
                                                  bool AIgnoreReservationStatuses, bool AIncludeOutOfHouse,
                                                  bool AGetTotalAmount);
    // The city-tax ware and amount of a product posting.
    static void CityTaxGetAmount(int AProductWareLinkNumber, int& AWareNumber, TCurrency& AAmount);
    static bool ChargeDeparturePackageWhenErlyCheckout(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                       int ATurnoverDepartment);
    // --- end of posting and correction procedures ----------------------------

    // --- Economy balances (TransactionFXEconomy.cpp) ---------------------------
    // The hotel's balance figures, exact sums of its lines (defined at the top of
    // folio/procedures/EconomyBalance.cpp), run on AXState (the default state
    // without one); true when the call returns, every failure raises.
    static bool BalanceEconomy(TDbState* AXState, int AHotelCustomerNumber, TCurrency& AInhouseSaldo,
                               TCurrency& ADueDepSaldo, TCurrency& AWantedDepSaldo, TCurrency& ADebtorAllSaldo,
                               TCurrency& ADebtorDepositSaldo);
    // The in-house, due and wanted deposit figures as of the end of ADateTime's
    // day (sent as "yyyymmdd").
    static bool BalanceEconomyGetAccountBalance(TDbState* AXState, int AHotelCustomerNumber, TCurrency& AInhouseSaldo,
                                                TCurrency& ADueDepSaldo, TCurrency& AWantedDepSaldo,
                                                const QDateTime& ADateTime);
    // Prepares the in-house debtors report's rows (one per folio with its debtor
    // and in-house amounts; AType 0 the folios of in-house guests, 1 those whose
    // amounts differ; hotel -1 every hotel); the caller opens it.
    void SelectForEcoInBalanceReport(int AHotelCustomerNumber, int AType);
    // Prepares the revenue per revenue unit and day (RevUnitId, Price: credit
    // positive, DateStamp: 'yyyymmdd') of the days AFromDate to AToDate: a unit
    // is an alias of kind 19 (OTAAliases) whose Aux1 lists its accounts and Aux6
    // its departments (empty: every department); the lines of its result accounts
    // that are not stock accounts count. The aliases are read now (on the query's
    // state); a list that is not whole numbers raises. The caller opens it.
    void SelectForPlanday(const QDate& AFromDate, const QDate& AToDate);
    // --- end of economy balances -----------------------------------------------

    // --- Owner settlement and provision reports (TransactionFXOwnerReports.cpp)
    // Each select only prepares the query; the caller opens it. Lists are whole
    // numbers (any other piece raises); a room list may hold ranges "a-b". An
    // empty status, ware-group type or provision-type list is refused. Periods
    // take whole days, from the first to the last. The owner of a room is its
    // CustomerNumber; a room charge names the room's Number in its Note.

    // One row per stay of another person than the owner in an owner's room with
    // automatic room charges (ware-group type 2 on the debtor, posted by the
    // automatic day or night user) in the period: the owner's name and address
    // (FIRSTNAME, LASTNAME, ADDRESS1-3, CustomerNumber, ZipCodeOverwrite,
    // CityOverwrite, Country), RoomTypeNumber, PAXadult, PAXChild1, PAXChild2,
    // ReservationArrivalDate, ReservationDepartureDate, Number, ReferenceNumber,
    // GuestNumber, LineNumber, RoomName, RoomNumberKey, Overnatninger,
    // ArrivalDate and DepartureDate ("yyyymmdd"). AUseReservationPeriod: the
    // first to the last charged night (nights counted both ends); otherwise the
    // stay clipped to the period, DepartureDate its last night. AMixed keeps the
    // rooms settled by mix (OwnerSettlementType 2).
    void SelectForOwnerReport(bool AUseReservationPeriod, bool AMixed, const QDate& AFromDate, const QDate& AToDate,
                              const QString& AStatuses, const QString& ARoomNumberCSV,
                              const QString& AHotelCustomerNumberCSV);
    // The shown sale lines of the ware-group types APaymentCSV in owners' rooms,
    // one row per line, with ProductPrice (the line, debit positive) and
    // SumWithoutVAT (its posting's net); parameters "PerFromDate" and
    // "PerToDate" ("yyyymmdd", both days included) are set by the caller.
    // AIncludeMoved adds lines moved away by the automatic users.
    void SelectForOwnerSplitPercentageReport(const QString& ARoomNumberCSV, const QString& AStatusCSV,
                                             const QString& AHotelCustomerCSV, const QString& APaymentCSV,
                                             bool AIncludeMoved);
    // The billed ones of those lines split into SumWithoutVAT (the ware-account
    // line), VATSUM (the VAT line) and ProductPrice (their sum), negative for a
    // returned line; AMixed keeps the rooms settled by percentage
    // (OwnerSettlementType 1) and adds OwnerSettlementPercent.
    void SelectForOwnerSplitMixReport(bool AMixed, const QString& ARoomNumberCSV, const QString& AStatusCSV,
                                      const QString& AHotelCustomerCSV, const QString& APaymentCSV, bool AIncludeMoved);
    // One row per shown live line of the in-house or departed (status 5, 6)
    // stays whose arrival or departure (ADateSortOrder) lies in the period and
    // that have an address of the provision types: the stay, the address, its
    // provision rate and the line; ATemplateTypeReport (a TTemplateTypeReport
    // of core/TemplateTexts.h) chooses an export's columns and lines.
    void SelectForProvisionReport(const QDate& AFromDate, const QDate& AToDate, TDateSortOrder ADateSortOrder,
                                  const QString& ACustomerNumberCSV, const QString& AHotelNumbersSelectedCSV,
                                  const QString& AAddressTypeCSV, const QString& AProvisionTypeCSV,
                                  int ATemplateTypeReport, const QString& ARoomTypeCSV);
    // " AND (...)" keeping AColumn in a room list: its numbers as a list, each
    // range "a-b" as a bound range (parameters APrefix + "From<n>"/"To<n>" put
    // in AParams); nothing for an empty list, no row for a list naming no room.
    static QString RoomListCondition(const QString& AColumn, const QString& AList, TSqlParams& AParams,
                                     const QString& AMethod, const QString& APrefix = QStringLiteral("pRoom"));

    // The owner procedures (defined at the head of
    // folio/procedures/OwnerProcedures.cpp). The owner payout of a room in the
    // period, run on AXState (the default state without one).
    static TCurrency GetOwnerTotalPayout(TDbState* AXState, int ARoomNumber, const QDateTime& AStartDateTime,
                                         const QDateTime& AEndDateTime, int AHotelNumber);
    // Prepare the reservation rows and the year statement; the caller opens them.
    void SelectOwnerReservations(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                 const QString& AReservationStatusStr, const QString& ARoomNumberStr, int AHotelNumber);
    void SelectOwnerYearStatement(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                  const QString& ARoomNumberCSV, const QString& ACustomerNumberCSV, int AHotelNumber,
                                  bool AGroup, const QString& AWareGroupCSV, const QString& AWareCSV,
                                  bool AExcludeOwnerWare);
    // The ware and VAT of a product, room type, segment or point of sale, from
    // the procedure the products register.
    static bool GetVatValueAndAccountnumbers(bool ADayProduct, int AGetVatFromNumber, int ATypeNumber, int& AWareNumber,
                                             float& AVATValue);
    // --- end of owner settlement and provision reports -------------------------

protected:
    // Whether the current row of ARows matches; see CountOnFolio. Adds the
    // row's amount to ASum under coUseSum and narrows APaymentTypeSet to the
    // row's type under coUpdatePaymentSet.
    virtual bool CountOnFolioMatch(const TDataSet& ARows, TSetOfPaymentTypes& APaymentTypeSet, const QDate& ASystemDate,
                                   TCountOptionSet ACountOptionSet, TCurrency& ASum);
    // --- end of counts, totals and deposit queries ---------------------------

    // The transaction-list variant of one row's share of Total.
    virtual void TotalAddRow(TCurrency& ATotal, TWareGroupTypeSet ASetOfWareGroupTypes, bool AIncludeMovedDeleted,
                             bool ALookAtDebitFlag, const TDataSet& ADataSet);

private:
    TDataSet& Walked(bool AUseClient);
    QVariant FindData(int ATransactionNumber, const QStringList& AFields);

    int FCashedRecordCount = -1;
    TCurrency FBalance;
    TFolioContentTypeSet FMovedDeletedSet{fctUndefined};
    bool FKitchenChanged = false;
    bool FOrderDesc = false;
};

// The values every line of one posting carries; an optional one left 0 (or
// empty) is written as NULL.
struct TPostingValues {
    int GTN = 0;
    int OriginalGTN = 0; // 0: the GTN
    int Hotel = 0;
    int Guest = 0;
    int Ware = 0;
    int Currency = 0;
    int User = 0;
    int Department = 0;
    QDateTime When;
    QString Note;
    int PaxAdult = 0, PaxChild1 = 0, PaxChild2 = 0;
    int ProductWareLink = 0;
    int DepositFollowup = 0;
    bool AutoReceived = false;
    bool ChargedWithCard = false;
    QDateTime OriginalDate; // invalid: When
    int Product = 0;
    int Package = 0;
    int ArrangementLine = 0;
    std::optional<double> ExchangeRate;
};

// One line of a posting as the posting procedures write it.
struct TTransactionLine {
    int Folio = 0;
    int Account = 0;
    bool Debit = true;
    TCurrency Amount;
    int Pieces = 0;
    int Payment = 0;
    bool Shown = false;
    bool MovedDeleted = false;
    int MovedFolioNr = 0; // 0: empty
    std::optional<TCurrency> VATValue;
    QString Text;
};

// Writes posting lines through one statement with every column bound: the
// connection prepares it once and keeps it, so a line costs one round trip.
class TTransactionLineWriter {
public:
    explicit TTransactionLineWriter(TDbState& AState);
    // The new line's transaction number; 0 when the insert gave none.
    int Write(const TPostingValues& APosting, const TTransactionLine& ALine);

private:
    TDbState& FState;
    TBaseQuery FInsert;
    // The lines of a posting are written one after the other: its wall-clock
    // time is read once, at its first line, and its date bound as the text made
    // for the line before when it is the same.
    int FRealTimeGTN = 0;
    QVariant FRealTime;
    QDateTime FWhen;
    QVariant FWhenText;
};

} // namespace vendrix
