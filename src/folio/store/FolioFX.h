#pragma once
// The business query over Folios. A folio a till works on is locked by a lease
// of kind "Folio" keyed by its number (session/LeaseService.h), not by a row lock
// held in an open transaction: the lease is committed at once, renewed while the
// query holds it and released by Unlock or when the query goes.

#include "core/SystemCL.h"
#include "data/Observer.h"
#include "folio/store/InvoiceSearchFX.h"
#include "schema/fx/BaseFoliosFX.h"
#include "session/LeaseService.h"
#include "types/AddressType.h"
#include "types/FolioType.h"
#include "types/LoyaltyCardResult.h"
#include "types/ResultCodeFolio.h"
#include "types/YesNo.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace vendrix {

class TFolioSplitFX;
struct TDeleteInfo; // core/Dialog.h

class TFolioFX : public TBaseFoliosFX {
public:
    explicit TFolioFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TFolioFX"));
    ~TFolioFX() override;

    // The lease kind of folios; the key is the folio number.
    static QString LockKind() { return QStringLiteral("Folio"); }

    // Takes the folio's lease for AOwner and loads the folio's row, as the query
    // did under a row lock (asked again while it holds the lease, the row it
    // read then stays); true while this query holds it. False, without
    // waiting, when another connection (another program, or another query of
    // this one) holds it: LockHolder() names who.
    bool Lock(int AFolioNumber, const TLeaseOwner& AOwner = TLeaseOwner::Current());
    // Takes the folio's lease as Lock does, without reading the row: for a holder
    // whose folio's rows are read by queries of their own.
    bool TakeLease(int AFolioNumber, const TLeaseOwner& AOwner = TLeaseOwner::Current());
    // Takes the lease of a folio made in the work a server's AState has open,
    // inside it (TLease::TakeIn); false, not taken, where it cannot.
    bool TakeLeaseIn(int AFolioNumber, TDbState* AState, const TLeaseOwner& AOwner = TLeaseOwner::Current());
    // Lets go of the folio's lease at once.
    void Unlock(int AFolioNumber);
    // Lets go of the folio's lease inside the work a server's AState has open
    // (TLease::ReleaseIn); false, still held, where it cannot.
    bool UnlockIn(int AFolioNumber, TDbState* AState);
    // Whether this query holds the folio's lease (taken and not taken over since).
    bool Locked(int AFolioNumber) const;
    // Who held the folio when the last Lock was refused.
    const TLeaseHolder& LockHolder() const { return FLockHolder; }

    // The invoice search (folio/store/InvoiceSearchFX.h). InitInvoiceResult, once,
    // adds the criteria columns to the closed query, whose criteria then stay out
    // of the composed conditions: FolioNumber, ReferenceNumber, GuestNumber (-1 or
    // no value: not given), BillNumber, InvoiceNumber, PkInvoice,
    // AddressTypeNumber, LINK, OwnerHouseNo, DebtorNo, LASTNAME, FIRSTNAME, CITY,
    // Zipcode, CprNo, EanNo, DebtorAccount, AltResId, BeginDate, EndDate,
    // AmountMin, AmountMax, and the lists HotelNumber and WareNumber (a value
    // list, or one value). SelectInvoiceResult sets the statement for the
    // criteria; the caller opens the query.
    void InitInvoiceResult();
    void SelectInvoiceResult(int ALoginDepartment, int ASepEcoDepartment, TSearchAmountTypeSet AAmountTypeSet,
                             TSearchDateTypeSet ADateTypeSet, const QString& AVisibleFields);
    // The criteria as the search reads them from the columns.
    TInvoiceSearchCriteria InvoiceCriteria() const;
    // The numbers of the open folios of the reservation guest, lowest first, read
    // on the state (the read-only default state when none).
    static QList<int> SelectedFolioNumbers(int AReferenceNumber, int AGuestNumber, TDbState* AState = nullptr);

    // ---- Folio kinds, searches over the loaded folios, check-out, split folios
    // (FolioFXSelects.cpp, FolioFXSplit.cpp) and balances and totals
    // (FolioFXBalances.cpp). "The loaded folios" are the client's rows when the
    // client is open, else the query's.

    // Binds the query, and the split query of a main query, to the state.
    void SetState(TDbState* AValue) override;

    // The folios of one kind for the folio manager; the caller sets the criteria
    // (ReferenceNumber, GuestNumber ...) and opens. For room and hall folios a
    // guest criterion of 1 or more loads the reservation head's folios too. True
    // when the result carries SplitCount (Folios has FkFolio on the server).
    bool SelectForFolioType(TFolioType AFoliotype, bool AIsTablebookingEnabled);
    // The next insert gives back the new folio's row as SelectForFolioType
    // reads it for a sale (InsertedRow): a new folio has no splits.
    void ReturnNewRow();
    // Folios with a computed FolioType column (the folio's criteria prefixed "F").
    void SelectFolioWithType();

    // The folio postings and receipts address: the split query's current row
    // when it is open, else the current folio.
    int FolioId();
    // A folio row is loaded: in the client when it is open (a folio controller's
    // query), else in the query itself.
    bool HasFolioRow();
    TFolioType FolioType() const;
    // The kind a bill is made for: hall and main folios bill as room folios,
    // unknown kinds as sales.
    TFolioType FolioType4Bill() const;
    static TFolioType FolioType4Bill(TFolioType AType);
    bool IsOpen();
    int TableNumber() const;
    int ChairNumber() const;
    int RestReferenceNumber() const;
    int RestReservationNumber() const;
    bool InvoiceSpecified() const { return FInvoiceSpecified == ynYes; }
    void SetInvoiceSpecified(bool AValue) { FInvoiceSpecified = AValue ? ynYes : ynNo; }

    bool Lookup(int AFolioNumber);
    // For a number below 1 the first loaded open folio, else the number when that
    // folio is loaded and open; 0 otherwise.
    int LookupFolioOpen(int AFolioNumber);
    bool Find(int AFolioNumber);
    // The first folio of the address type (and guest, for AGuestNumber >= 0).
    bool Find(TAddressType AAddressType, int AGuestNumber);
    bool FindIntInField(const QString& AFieldName, int AValue);
    bool IsSplitFolio(int AFolioNumber) const;
    // Closes the loaded folios in the client, split folios before their main
    // folio; OnBeforeCheckout may refuse a folio through FolioCheckoutReady,
    // which stops the walk with false. The caller applies the changes.
    bool Checkout(bool ASkipClose);
    bool CanCloseFolio(TResultCodeFolio& AResultCode);
    void SetStatus(bool AValue);
    bool ProjectCodeExistsOnAll();
    void SetProjectCodeOnAll(int AValue);
    bool UpdateBillLayoutNeeded();
    // Whether every loaded folio but the current one has a card linked
    // (FolioCardXTab); true when there is no other.
    bool ReservationFolioCardCount();
    // "%d %s %s" (number, "(O)" or "(C)", "- " and the name), "Split: ..." for a
    // split folio; the number alone while the client is closed.
    QString GetTabCaption(bool& AOpenFolio, int AFolioNumber, const QString& AName);

    bool FolioCheckoutReady = true;
    std::function<void(TFolioFX* Sender)> OnBeforeCheckout;

    // The current main folio and its split folios, made on first use.
    TFolioSplitFX& Split();
    // Points the split query at a main folio (only open split folios when asked),
    // keeping its position when it was open.
    void RefreshSplit(int AFolio, bool AOpenOnly);
    void SelectSplit();
    // The open folios of the split list (the current main folio and its split
    // folios), by number; empty while the list is not loaded.
    QList<int> OpenFoliosOfSplit();
    // Whether the current row of the loaded folios belongs to a split: a split
    // folio, or a main folio with split folios.
    bool CurrentIsOfSplit();

    // Class operations, on the read state unless a state is given.
    static std::unique_ptr<TFolioFX> GetFolioWithType(int AFolioNumber);
    static int Count(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AAddressNumber, bool AOpenFolio);
    // SelectedFolioNumbers as comma text.
    static QString SelectedFolioNumbersText(int AReferenceNumber, int AGuestNumber);
    static int GetHotelCustomerNumber(int AFolioNumber);
    // The first folio of the reservation whose address is linked to the
    // reservation (guest, for AGuest >= 0) with that address type; 0 when none.
    static int GetFolioByAddressType(int AReference, int AGuest, TAddressType AAddressType);
    static void GetBookingDetails(int AFolioNumber, int& AReferenceNumber, int& AGuestNumber, int& ARoomNumber);
    static void UpdateProjectCode(TDbState* AState, int AReferenceNumber, int AValueOld, int AValueNew);
    // The placement rule FindFolioNumber (folio/procedures) run on the state.
    static int FindFolioNumberSP(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AUserIDNumber,
                                 int AWareNumber, int ASplitbillNumber, bool ACreateNewFolioIfNotExists,
                                 int AFirstAddressNumber, int ATableReservationNumber);
    // The folio of an energy-meter charge, made when missing, for the signed-in user.
    static int GetVeradineFolioNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AProductNumber,
                                      int ASplitBillNumber);
    // Removes the closed folios left without lines or links (the procedure
    // DeleteOldFolios, folio/store/procedures) on the state; ADeletedBy names the
    // module asking.
    static TDeleteInfo DeleteOldFolios(TDbState* AState, TProgramPart ADeletedBy);
    // The folio kinds whose bills need approval (setting hsBillAproval), read
    // once for the process.
    static TFolioTypeSet BillApprovalFolioTypes();
    // Reads the setting again on next use (tests, a restart).
    static void ForgetBillApprovalFolioTypes();

    void SelectTotalFolio();
    void SelectTotalReservation();
    void SelectTotalFolioOwner();
    void SelectBalanceByAddressType(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    void SelectTotalFolioCheck();
    void SelectRecentConsumptionDate();
    void SelectFolioCardString(int AFK_Card);
    void SelectDiscountAll(const QString& AString, int AFK_Card);
    // The folios of a bill (FkInvoice), for reprinting: the folio with its room,
    // table, chair and address type.
    void Select4Reprint();
    void SelectForInvoiceView(int AState, const QDateTime& AStartDate, const QDateTime& AEndDate, TYesNo AOpenStatus,
                              int AHotelNumber, bool ABalance);

    // The folio's balance; false when the folio has no row.
    static bool GetBalance(TCurrency& AAmount, int AFolioNumber);
    // The folio's balance with the payment types of its lines on no live bill
    // (TTransactionFX::SelectPaymentTypes with PkInvoice 0: the columns Payment
    // and WareNumber, their rows in order), in one read; nothing when the folio
    // has no row.
    struct TBalanceWithPaymentTypes {
        int Folio = 0;
        TCurrency Balance;
        QList<TFieldDef> Fields;
        QList<QVariantList> Rows;
    };
    static std::optional<TBalanceWithPaymentTypes> GetBalanceWithPaymentTypes(int AFolioNumber);
    // The summed balance of the reservation guest's folios (0 without folios).
    static bool GetBalance(TCurrency& AAmount, int AReferenceNumber, int AGuestNumber);
    // The balances of the folios, read together (folios without a row are not in
    // the answer).
    static QHash<int, TCurrency> GetBalances(const QList<int>& AFolioNumbers);
    // The balance and the date of the owner's last posting (users 2 and 3).
    static bool GetBalance(TCurrency& AAmount, QDateTime& AOwnerPostDate, int AFolioNumber, bool AGetOwnerPostDate);
    static TCurrency GetBalanceByAddressType(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    // Whether the balance lies strictly between -0.004 and 0.004; false for a
    // folio without a row.
    static bool InBalance(int AFolioNumber);
    // The shown sale lines (Front) against their result and VAT counter-lines
    // (Behind = XTax + Tax) of the folio, or of its bill when APkInvoice > 0;
    // passes when Front - Behind, rounded to 2 decimals, lies strictly between
    // -1 and 1. Read on AState, inside the unit of work that acts on the answer
    // (the default state when none is given).
    static bool GetTotalCheck(TCurrency& ATotalFront, TCurrency& ATotalBehind, TCurrency& AXTax, TCurrency& ATax,
                              int AFolioNumber, int APkInvoice, TDbState* AState = nullptr);
    static bool TotalCheckPasses(const TCurrency& ATotalFront, const TCurrency& ATotalBehind);
    QString GetTotalCheckMsg(const TCurrency& ATotalFront, const TCurrency& ATotalBehind, const TCurrency& AXTax,
                             const TCurrency& ATax);
    // The folio's bonus spending; false until bonus points exist.
    static bool PostAmount(int AFolioNumber, const TCurrency& AAmount, TLoyaltyCardResult& AResult);
    static QDateTime GetRecentConsumptionDate(int AReferenceNumber, int AGuestNumber);
    static QString GetFolioCardString(int AFK_Card);
    static double GetCostumerDiscountAll(const QString& ACardString, int AFK_Card);

    // A split folio closed while it still owed money (as a check-out once let
    // happen) is opened again, so that it can be paid and is listed among the
    // open invoices. Reads and writes on AState, whose unit the caller ends; the
    // folios reopened with their balances, lowest number first.
    static QList<std::pair<int, TCurrency>> ReopenSplitFoliosClosedOwing(TDbState* AState);

    // Leaves out split folios (those of SelectForFolioType, alias F): only main
    // folios are listed.
    void SelectOnlyMainFolios();

protected:
    // The split query's owner (null for a main query).
    TFolioFX* FSplitOwner = nullptr;

private:
    // The loaded folios: the client when open, else the query.
    TDataSet& Loaded();
    bool HasSplitCount() const;
    void FollowMainRow();
    bool CheckoutWalk();

    std::map<int, std::unique_ptr<TLease>> FLeases;
    TLeaseHolder FLockHolder;
    // Where InvoiceCriteria found each criterion's column the last time: looked
    // at first, so that the columns are not searched by name on every search.
    mutable std::vector<int> FCriterionAt;
    TYesNo FInvoiceSpecified = ynUndefined;
    std::unique_ptr<TFolioSplitFX> FSplit;
    std::unique_ptr<TqxObserver> FScrollObserver;
};

// The current main folio and its split folios (FkFolio naming it), by number.
class TFolioSplitFX : public TFolioFX {
public:
    explicit TFolioSplitFX(TFolioFX* AOwner);
};

} // namespace vendrix
