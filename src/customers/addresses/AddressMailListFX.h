#pragma once
// The mail rows of one reservation address (table AddressMail, kept by the mail
// area; written here through its generated business object), as the address
// panels and the folio window show and edit them. The mail area's service makes
// its own (customers: mail addresses); without it the panel edits the stored rows
// as they are: one row per kind of mail, the default kind mirroring the address's
// EMAIL.

#include "customers/services/MailAddressService.h"
#include "schema/fx/BaseAddressMailFX.h"

namespace vendrix {

class TAddressMailListFX : public TBaseAddressMailFX {
public:
    explicit TAddressMailListFX(TDbState* AState = nullptr);

    // Loads the address's rows into the client, sorted by mail type.
    virtual void OpenMail(int AAddressNumber);
    // The address the client was opened on; 0 when closed.
    virtual int OpenAddress() const;
    // The rows the panel shows and the register's addresses are merged into.
    virtual TRowSet& MailRows();
    // Whether the rows hold edits not written yet.
    virtual bool MailModified();
    // The mail of the default-kind row of the client; empty without one.
    virtual QString GetCurrentMail();
    // Whether AMail differs from the default mail stored for the address.
    virtual bool UpdateMailNeeded(const QString& AMail, int AAddressNumber);
    // Makes AMail the default mail of the open rows (added when missing).
    virtual void InsertDefaultMail(int AAddressNumber, const QString& AMail);
    // The mail typed in the folio window, for the current kind; here the
    // address's EMAIL, written by the address row, is all there is.
    virtual void UpdateMailText(const QString&) {}
    // What was typed counts as the address's own from now on; nothing here.
    virtual void FinalizeMailUpdates() {}
    // Which kind the folio asked for, which it found and where that came from;
    // empty here.
    virtual QString GetHint() { return {}; }
    // Removes rows without a mail.
    virtual void DeleteEmpty();
    // Writes the client's changes; with AValidateSyntax a row whose mail is not a
    // mail address refuses the whole save (false, nothing written).
    virtual bool SaveMail(bool AValidateSyntax);
    // Removes every mail row of the address in the caller's unit of work.
    static void DeleteAddressMails(TDbState* AState, int AAddressNumber);
    // Writes the address's default mail in the caller's unit of work (none for an
    // empty text).
    static void WriteDefaultMail(TDbState* AState, int AAddressNumber, const QString& AMail);
    static bool ValidMailSyntax(const QString& AMail);

    // The kind of mail the folio's address panel shows and edits.
    TMailAddressType CurrentMailType() const { return FCurrentMailType; }
    // The current kind becomes the primary kind when its row has a mail, else the
    // optional kind when its row has one, else the default kind; the open client
    // stands on that kind's row when there is one.
    virtual void UpdateMailInfo(TMailAddressType APrimaryType, TMailAddressType AOptionalType);

protected:
    // The stored rows' columns and their order by kind.
    static inline const QString kFkAddress = QStringLiteral("FkAddress");
    static inline const QString kMail = QStringLiteral("Mail");
    static inline const QString kMailType = QStringLiteral("MailType");
    static inline const QString kByType = QStringLiteral("ByMailType");

    TMailAddressType FCurrentMailType = maInvoiceMail;

private:
    int FOpenAddress = 0;
};

} // namespace vendrix
