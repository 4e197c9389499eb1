#pragma once
// The mail rows of one reservation address (table AddressMail, kept by the mail
// area; written here through its generated business object), as the folio's
// address panel shows and edits them: one row per kind of mail, the default kind
// mirroring the address's EMAIL.

#include "customers/services/MailAddressService.h"
#include "schema/fx/BaseAddressMailFX.h"

namespace vendrix {

class TAddressMailListFX : public TBaseAddressMailFX {
public:
    explicit TAddressMailListFX(TDbState* AState = nullptr);

    // Loads the address's rows into the client, sorted by mail type.
    void OpenMail(int AAddressNumber);
    // The address the client was opened on; 0 when closed.
    int OpenAddress() const;
    // The mail of the default-kind row of the client; empty without one.
    QString GetCurrentMail();
    // Whether AMail differs from the default mail stored for the address.
    bool UpdateMailNeeded(const QString& AMail, int AAddressNumber) const;
    // Makes AMail the default mail of the open rows (added when missing).
    void InsertDefaultMail(int AAddressNumber, const QString& AMail);
    // Removes rows without a mail.
    void DeleteEmpty();
    // Writes the client's changes; with AValidateSyntax a row whose mail is not a
    // mail address refuses the whole save (false, nothing written).
    bool SaveMail(bool AValidateSyntax);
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
    void UpdateMailInfo(TMailAddressType APrimaryType, TMailAddressType AOptionalType);

private:
    int FOpenAddress = 0;
    TMailAddressType FCurrentMailType = maInvoiceMail;
};

} // namespace vendrix
