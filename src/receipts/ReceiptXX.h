#pragma once
// The bill editor's controller: the receipt rows written for one folio (layout,
// template, hotel and staff of each), edited only while this controller holds
// the lease on the folio's receipts, so two editors never write the same rows
// (no row lock is held while a person edits). A save writes every change in one unit of work and is
// refused as a whole when a row names a hotel, staff member, layout or template
// that is not there.

#include "data/framework/BaseXX.h"
#include "receipts/ReceiptEditFX.h"
#include "session/LeaseService.h"

#include <memory>

namespace vendrix {

class TReceiptMX;

class TReceiptXX : public TBaseXX {
public:
    TReceiptXX();
    ~TReceiptXX() override;
    QString ClassName() const override { return QStringLiteral("TReceiptXX"); }

    TReceiptMX& MX() { return *FMX; }
    // The lease kind of a folio's receipts (keyed by the folio number).
    static QString LeaseKind() { return QStringLiteral("TReceiptXX"); }

    // The folio's receipts, every one (cancelled and pre-bills too); editable
    // only when the lease is ours (else LeaseHolder names who has it).
    bool LoadData(int AFolioNumber);
    const TLeaseHolder& LeaseHolder() const;
    // Reopens the rows; not editable without the lease.
    bool RefreshData() override;
    // Not editable: false. Else the first row naming something that is not
    // there is kept (InvalidRow) and false.
    bool ValidateData() override;
    bool ApplyData() override;
    bool GetModified() override;
    void DiscardData() override;
    void SetHandleInvalidData(THandleInvalidData AValue) override;

    struct TInvalidRow {
        int PkInvoice = 0;
        TReceiptReference Missing = rrNone;
    };
    const TInvalidRow& InvalidRow() const { return FInvalidRow; }

protected:
    std::vector<TBasicClient*> Clients() override;

private:
    std::unique_ptr<TReceiptMX> FMX;
    std::unique_ptr<TLease> FLease;
    int FFolioNumber = 0;
    TInvalidRow FInvalidRow;
};

} // namespace vendrix
