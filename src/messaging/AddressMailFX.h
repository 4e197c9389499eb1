#pragma once
// The typed mail addresses of one reservation or folio address (table
// AddressMail), independent of the customer register: an invoice can go to
// another address than the customer's. The rows are loaded into a typed mail
// dataset that the address panels and the folio window show and edit, and
// written back into the query's client rows, which the owner applies in its unit
// of work. The current kind is the one the folio shows: the invoice address.

#include "customers/addresses/AddressMailListFX.h"
#include "data/sets/DataSet.h"
#include "types/PaymentType.h"

#include <QStringList>
#include <memory>

namespace vendrix {

class TAddressMailFX : public TAddressMailListFX {
public:
    explicit TAddressMailFX(TDbState* AState = nullptr);
    ~TAddressMailFX() override;

    // The columns of the typed mail dataset.
    static inline const QString kType = QStringLiteral("MailAddressType");
    static inline const QString kTypeText = QStringLiteral("MailAddressTypeText");
    static inline const QString kImported = QStringLiteral("Imported");
    static inline const QString kAddress = QStringLiteral("MailAddress");
    static inline const QString kOldValue = QStringLiteral("OldValue");

    // The typed mail dataset (MailAddressType, MailAddressTypeText, Imported,
    // MailAddress, OldValue), ordered by kind; made on first use.
    TRowSet& MailCD();
    // The text of a kind in the mail dataset.
    static QString TypeText(int AMailAddressType);
    TRowSet& MailRows() override { return MailCD(); }
    // The address the mail dataset was loaded for, while the client is open.
    int OpenAddress() const override;
    bool MailModified() override;

    // Loads the stored rows of the address, every kind that has an address.
    void OpenMail(int AAddressNumber) override;
    // Writes the edits of the mail dataset into the client rows: a changed address
    // is updated, an emptied one deleted, a new one appended. False when there is
    // nothing to write, or the rows were loaded for another address than the
    // client holds. With AValidateSyntax an address that is not well formed is
    // neither written nor deleted: it stays in the mail dataset, is listed in
    // ARefused and the answer is false.
    bool SaveMail(bool AValidateSyntax, QStringList& ARefused);
    bool SaveMail(bool AValidateSyntax) override;
    // Removes the rows without an address from the mail dataset.
    void DeleteEmpty() override;
    // Takes what was typed as loaded: its rows are the address's own from now on.
    void FinalizeMailUpdates() override;
    // Appends a default row to the client rows.
    void InsertDefaultMail(int AAddressNumber, const QString& AMail) override;
    // Whether AMail is to become the address's default row: not empty, the client
    // open and without rows of that address.
    bool UpdateMailNeeded(const QString& AMail, int AAddressNumber) override;

    // The text typed in the folio window into the row of the current kind.
    void UpdateMailText(const QString& AValue) override;
    // The current kind becomes the primary kind when its row has an address, else
    // the optional one when its row has one, else the default kind; the mail
    // dataset stands on that kind's row.
    void UpdateMailInfo(TMailAddressType APrimaryType, TMailAddressType AOptionalType) override;
    // The address of the current kind; a voucher falls back to the invoice and the
    // default address, an invoice to the default one; empty when none is there.
    QString GetCurrentMail() override;
    // The current kind, the kind of the row the mail dataset stands on and whether
    // that row came from the customer register or from the address.
    QString GetHint() override;
    // The address of the kind the loyalty programme's mails go to, else the default one.
    QString GetBonusSystemMail();

    // The address an invoice of address AAddressId is mailed to: the voucher
    // address when the payments hold a voucher, else the invoice address; then the
    // other of the two (the default address when no payment is given); then the
    // default address; empty when the address has none of them.
    static QString GetInvoiceMail(int AAddressId, TSetOfPaymentTypes APaymentTypes);

private:
    bool LocateType(TMailAddressType AType);
    bool HasMail(TMailAddressType AType);
    bool HoldsChanges();
    // The address the query names now.
    int CriterionAddress();

    std::unique_ptr<TRowSet> FMail;
    int FLoadedAddress = 0;
};

} // namespace vendrix
