#pragma once
// Course passes of customers and the certificates issued for a pass: a pass record
// per customer and course product, certificates linked to it with their number,
// template and stored document, and the list of certificates still to be mailed.

#include "schema/fx/BaseCustomerProductPassedFX.h"
#include "schema/fx/BaseCustomerProductPassedProductCertificateXtabFX.h"
#include "schema/fx/BaseProductCertificateFX.h"

#include <QDateTime>

namespace vendrix {

class TCustomerProductPassedFX : public TBaseCustomerProductPassedFX {
public:
    explicit TCustomerProductPassedFX(TDbState* AState = nullptr);

    // Sets the customer's pass of the product with the hotel's system time and
    // returns the record's number: the first record when there are any (a second
    // one stored by mistake is left alone), else a new one.
    static int Add(TDbState* AState, int ACustomerNumber, int AProductNumber, bool AIsPassed);
    // Read on AState when given, else on the default state.
    static bool Exists(int ACustomerNumber, int AProductNumber, TDbState* AState = nullptr);
    // Whether any product of the customer is passed.
    static bool Passed(int ACustomerNumber);
    static bool IsProductPassed(TDbState* AState, int ACustomerNumber, int AProductNumber);
    // Invalid (the zero date) without a record or after the pass was removed.
    static QDateTime GetProductPassedDate(TDbState* AState, int ACustomerNumber, int AProductNumber);
    static void SetCustomerProductPassed(TDbState* AState, int ACustomerNumber, int AProductNumber);
    // Keeps the record, not passed and without a date.
    static void RemoveCustomerIsPassed(TDbState* AState, int ACustomerNumber, int AProductNumber);
    // Whether a certificate of the customer's pass of the product is printed.
    static bool IsProductCertificatePrinted(TDbState* AState, int ACustomerNumber, int AProductNumber);
    // The certificates still to be mailed, one row per pass, certificate and
    // guest; the caller opens it.
    void SelectForAutoMail();
};

class TCustomerProductPassedProductCertificateXtabFX : public TBaseCustomerProductPassedProductCertificateXtabFX {
public:
    explicit TCustomerProductPassedProductCertificateXtabFX(TDbState* AState = nullptr);

    static void Add(TDbState* AState, int ACustomerProductPassedID, int AProductCertificateID);
    static bool Exists(int ACustomerProductPassedID, int AProductCertificateID, TDbState* AState = nullptr);
    static void Remove(TDbState* AState, int ACustomerProductPassedID, int AProductCertificateID);
    // Removes the link of the certificate to the customer's pass; false when the
    // customer has no such link. Database errors reach the caller.
    static bool RemoveCustomerProductCertificate(TDbState* AState, int ACustomerNumber, int AProductCertificateID);
    static int CustomerNbrOfCertificatesPrinted(int ACustomerNumber, int AProductNumber);
    static bool IsOneOrMoreProductCertificatesPrinted(TDbState* AState, int ACustomerNumber, int AProductNumber);
    // The certificates of the customer's pass of the product with the template's name.
    void SelectForCustomerCertificates(int AProductNumber, int ACustomerNumber);
};

class TProductCertificateFX : public TBaseProductCertificateFX {
public:
    explicit TProductCertificateFX(TDbState* AState = nullptr);

    // 0 without a certificate or document.
    static int GetProductCertificateAttachmentID(TDbState* AState, int AProductCertificateID);
    static QString GetProductCertificateTemplateName(TDbState* AState, int AProductCertificateID);
    // Deletes the certificate; false when there was none. Database errors reach the caller.
    static bool Remove(TDbState* AState, int AProductCertificateID);
    // The certificates that name the stored document no longer do (it is being
    // deleted); their rows stay. Gives how many there were.
    static int ForgetAttachment(TDbState* AState, int AAttachmentNumber);
    // The certificate when it belongs to the customer's pass.
    void SelectCustomerCertificate(int AProductCertificateID, int ACustomerNumber);
};

namespace TProductCertificateMX {
// Removes the certificate from the customer in the caller's unit of work: its link
// to the pass, the certificate, the customer's link to its document and the
// document go together; any failure raises and leaves the caller to roll back.
// False when the certificate is not the customer's (nothing is removed).
bool RemoveCertificateFromCustomer(TDbState* AState, int AProductCertificateID, int ACustomerNumber);
} // namespace TProductCertificateMX

} // namespace vendrix
