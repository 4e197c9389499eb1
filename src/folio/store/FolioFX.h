#pragma once
// The business query over Folios. A folio a till works on is locked by a lease
// of kind "Folio" keyed by its number (session/LeaseService.h), not by a row lock
// held in an open transaction: the lease is committed at once, renewed while the
// query holds it and released by Unlock or when the query goes.

#include "folio/store/InvoiceSearch.h"
#include "schema/fx/BaseFoliosFX.h"
#include "session/LeaseService.h"

#include <QList>
#include <map>
#include <memory>

class TFolioFX : public TBaseFoliosFX {
public:
    explicit TFolioFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TFolioFX"));
    ~TFolioFX() override;

    // The lease kind of folios; the key is the folio number.
    static QString LockKind() { return QStringLiteral("Folio"); }

    // Takes the folio's lease for AOwner and loads the folio's row, as the query
    // did under a row lock; true while this query holds it. False, without
    // waiting, when another connection (another program, or another query of
    // this one) holds it: LockHolder() names who.
    bool Lock(int AFolioNumber, const TLeaseOwner& AOwner = TLeaseOwner::Current());
    // Lets go of the folio's lease at once.
    void Unlock(int AFolioNumber);
    // Whether this query holds the folio's lease (taken and not taken over since).
    bool Locked(int AFolioNumber) const;
    // Who held the folio when the last Lock was refused.
    const TLeaseHolder& LockHolder() const { return FLockHolder; }

    // The invoice search (folio/store/InvoiceSearch.h). InitInvoiceResult, once,
    // adds the criteria columns to the closed query, whose criteria then stay out
    // of the composed conditions: FolioNumber, ReferenceNumber, GuestNumber (-1 or
    // no value: not given), BillNumber, InvoiceNumber, PkInvoice,
    // AddressTypeNumber, LINK, OwnerHouseNo, DebtorNo, LASTNAME, FIRSTNAME, CITY,
    // Zipcode, CprNo, EanNo, DebtorAccount, AltResId, BeginDate, EndDate,
    // AmountMin, AmountMax, and the lists HotelNumber and WareNumber (a value
    // list, or one value). SelectInvoiceResult sets the statement for the
    // criteria; the caller opens the query.
    void InitInvoiceResult();
    void SelectInvoiceResult(int LoginDepartment, int SepEcoDepartment, TSearchAmountTypeSet AAmountTypeSet,
                             TSearchDateTypeSet ADateTypeSet, const QString& VisibleFields);
    // The criteria as the search reads them from the columns.
    TInvoiceSearchCriteria InvoiceCriteria() const;
    // The numbers of the open folios of the reservation guest, lowest first, read
    // on the state (the read-only default state when none).
    static QList<int> SelectedFolioNumbers(int AReferenceNumber, int AGuestNumber, TDbState* AState = nullptr);

private:
    std::map<int, std::unique_ptr<TLease>> FLeases;
    TLeaseHolder FLockHolder;
};
