#pragma once
// A bill as a PEPPOL BIS Billing 3.0 invoice or credit note (UBL 2.1, EN 16931).
// The document's order, the line and VAT preparation, the parties, the routing
// reference, the attachments, the payment means and the totals are written
// here; the national builders give the party identifiers with their ICD
// schemes, the VAT number forms, the payment means and the extra tax scheme.

#include "einvoice/EInvoiceBase.h"

namespace vendrix {

class TUblWriter;

// The supplier's identifiers, then the customer's EAN and organisation number
// while the customer party is written.
struct TPartyData {
    QString Endpoint;
    QString Party;
    QString Tax;
    QString EAN;
    QString OrgNo;
};

struct TPaymentMeansData {
    QDate LastPaymentDate;
    QString Code; // UN/CEFACT 4461
    QString PaymentId;
    QString Account;
    QString BranchId;
};

struct TPartyIdPair {
    QString ID;
    QString Scheme;
};

enum TPartyIdKind { pikEndpoint = 0, pikLegalEntity = 3 };

class TPeppolBilling : public TeInvoice {
public:
    QString ClassName() const override { return QStringLiteral("TPeppolBilling"); }
    static QString TaxCategoryId(int APercent) { return APercent != 0 ? QStringLiteral("S") : QStringLiteral("E"); }

protected:
    // The e-invoice country of the builder (hsEinvoiceCountry's value).
    virtual int Country() const = 0;
    virtual void PrepareSupplierIds() = 0;
    virtual TPartyIdPair GetPartyId(TPartyIdKind AKind) = 0;
    virtual void PreparePaymentMeans();
    // The second tax scheme of the supplier after its VAT number.
    virtual void AddPartyTaxScheme(TUblWriter& AXml, const QString& ACompanyId, const QString& ATaxSchemeId);
    virtual void AddCustomerLegalEntity(TUblWriter& AXml, const QString& AName);
    virtual void FillStreet(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines);

    bool BuildDocument(QByteArray& ADocument) override;
    void PrepareLines() override;

    void AddLegalEntity(TUblWriter& AXml, const QString& AName);
    // The ISO country code of a party's own country code ("" gives the e-invoice
    // country's).
    QString IsoCountry(const QString& ACountryCode) const;
    // The digits of the customer's organisation number (CustomerSENumber).
    QString CustomerOrganisationNumber() const;

    TPartyData FPartyData;
    TPaymentMeansData FPaymentMeansData;

private:
    void AddHeader(TUblWriter& AXml);
    void AddAttachments(TUblWriter& AXml, bool& AOk);
    void AddRoutingReference(TUblWriter& AXml);
    void AddSupplierParty(TUblWriter& AXml);
    void AddCustomerParty(TUblWriter& AXml);
    void AddDelivery(TUblWriter& AXml);
    void AddPaymentMeans(TUblWriter& AXml);
    void AddTaxTotal(TUblWriter& AXml);
    void AddMonetaryTotal(TUblWriter& AXml);
    void AddLines(TUblWriter& AXml);
    void FillParty(TUblWriter& AXml, const TPartyIdPair& AId, const QString& AName, const QString& AStreet,
                   const QString& AStreetLines, const QString& ACity, const QString& AZip, const QString& ACountry);
    void FillAddress(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines, const QString& ACity,
                     const QString& AZip, const QString& ACountry);
    void AddContact(TUblWriter& AXml, const QString& AName, const QString& APhone, const QString& AMail);
    QString NationalPhone(const QString& APhone);
    int WrittenLines();

    TCurrency FTotalXTax;
    TCurrency FTotalTax;
    int FLineNumber = 0;
};

} // namespace vendrix
