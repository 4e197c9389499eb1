#pragma once
// The mail addresses, EAN numbers and data-protection settings of the customer
// card: the header's mail address is the default of the customer's nine typed
// addresses and its EAN number the default of its EAN list; both lists are kept
// in memory while the card is open and written by the card's save, in its unit of
// work (an address or EAN that cannot be stored fails the whole save). Also the
// refusals of "Force Anonymization", and what a new customer's save adds: its
// consents, and the GDPR mail sent once the save is committed (a failed mail is
// shown and logged; the save stands).

#include "core/ServicePoint.h"
#include "customers/ean/EANFX.h"
#include "customers/services/MailAddressCheck.h"
#include "customers/services/MailAddressService.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <functional>

namespace vendrix {

class TCustomerCardXX;
struct TCardSaveContext;

struct TCardMailRow {
    int CustomerNumber = 0;
    int MailAddressType = 0;
    QString MailAddressTypeText;
    QString MailAddress;
};

class TCardMailXX {
public:
    // Registers its writers with the card (mail addresses, EANs, the commit step)
    // and the GDPR mail after the save's commit.
    explicit TCardMailXX(TCustomerCardXX& ACard);
    TCardMailXX(const TCardMailXX&) = delete;
    TCardMailXX& operator=(const TCardMailXX&) = delete;

    // ------------------------------------------------ mail addresses
    static QString TypeText(int AMailAddressType);
    // The nine rows of the customer's addresses (empty where none is stored).
    void DisplayMailAddresses(int ACustomerNumber);
    QVector<TCardMailRow>& MailAddresses() { return FMail; }
    QString DefaultMailAddress() const;
    // The header field (the window writes it before and reads it after a call),
    // the address loaded and whether the field is to be checked.
    QString MailField;
    QString CustomerMail;
    bool ValidateMailAdress = false;
    // The online login and password fields of a new customer.
    QString OnlineLogin;
    QString OnlinePassword;
    // Checks the header address and copies it into the default row and the empty
    // typed rows; false when the focus is to go back into the field.
    bool ValidateDefaultMailAddress();
    // Separators as stored: " ;" and "; " and ";;" each become ";".
    static QString JoinSeparators(QString AMailAddress);
    // The address a mail from the card goes to (its direct mail, else its default,
    // else the header field).
    QString GetCustomersMailAddress() const;

    // ------------------------------------------------ EAN numbers
    void DisplayEANs(int ACustomerNumber);
    TCustomerEANDataset& EANs() { return FEANs; }
    bool EANsLoaded() const { return FEANsLoaded; }
    QString EANField;
    bool ValidateEAN = false;
    // The party id lengths of the e-invoice country.
    static void EANLengths(int AEInvoiceCountry, int& AMin, int& AMax);
    // Checks the header EAN with the bill device chosen (-1 none) and the CVR
    // number; false with FailedControl the field to focus.
    bool ValidateDefaultEAN(int ABillDevice, const QString& ACVRSE);
    QString FailedControl;
    // The default row's EAN into the header field.
    void ShowDefaultEAN();

    // ------------------------------------------------ data protection
    // "Force Anonymization" ticked: the refusal shown, or none when allowed
    // (the save marks the guest addresses). AShowConsents: the consents page is to be shown.
    bool DoAnonymizeChecked(bool& AShowConsents);
    bool AnonymizeMarked() const { return FAnonymize; }
    void DoAnonymizeUnchecked() { FAnonymize = false; }

    // ------------------------------------------------ a new customer's save
    // The consents page's approval of all consents for a new guest (set by the card
    // window: true when it did it, false when the page was opened by the user).
    std::function<bool()> ApproveAllConsents;
    // Whether "Block GDPR mails" is ticked at the save.
    bool BlockGDPRMails = false;
    // The last GDPR mail's failure (empty when none).
    QString GDPRMailError() const { return FGDPRMailError; }

    static QStringList Texts();

private:
    void SaveMailAddresses(TCardSaveContext& AContext);
    void CommitStep(TCardSaveContext& AContext);
    void SendGDPRMailOfNewCustomer(int ACustomerNumber);

    TCustomerCardXX& FCard;
    QVector<TCardMailRow> FMail;
    QMap<int, QString> FMailStored;
    bool FMailLoaded = false;
    TCustomerEANDataset FEANs;
    bool FEANsLoaded = false;
    bool FAnonymize = false;
    QString FGDPRMailError;
};

} // namespace vendrix
