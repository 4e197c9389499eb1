#pragma once
// The Norwegian (EHF) and Swedish PEPPOL BIS Billing 3.0 builders: the party
// identifiers with their ICD schemes (0088 GLN, 0192 Norwegian and 0007 Swedish
// organisation number), the VAT numbers "NO…MVA" and "SE…01" with the second
// tax scheme, and the national payment means.

#include "einvoice/PeppolBilling.h"

namespace vendrix {

// The PEPPOL builders' shared national steps: the supplier's organisation
// number, the payment means after the hotel customer's mapping rules and the
// customer's legal entity.
class TPeppolNational : public TPeppolBilling {
public:
    QString ClassName() const override { return QStringLiteral("TEInvoice"); }

protected:
    // A bill is written only when the hotel's organisation number and the
    // customer's GLN or organisation number are there and hold their check
    // digits: the published rules refuse a party without an endpoint identifier.
    bool CheckParties() override;
    void PreparePaymentMeans() override;
    void AddCustomerLegalEntity(TUblWriter& AXml, const QString& AName) override;
    void AddPartyTaxScheme(TUblWriter& AXml, const QString& ACompanyId, const QString& ATaxSchemeId) override;
    // The payment means code, the branch of a giro creditor and the second tax
    // scheme's company id of the country.
    virtual QString CreditTransferCode() const = 0;
    virtual QString GiroCode() const = 0;
    virtual QString GiroBranch() const = 0;
    virtual QString TaxRegistration() const = 0;
    // The hotel's organisation number as its bill gives it, and whether a number
    // is an organisation number of the country.
    virtual QString SupplierNumber() const = 0;
    virtual bool ValidOrganisationNumber(const QString& ANumber) const = 0;

private:
    void BankAccount();
};

class TEInvoice3NO : public TPeppolNational {
public:
    void SplitStreetAndNumber(const QString& AAddress, QString& AStreet, QString& ANumber) const override;

protected:
    int Country() const override { return eicNorway; }
    void PrepareSupplierIds() override;
    TPartyIdPair GetPartyId(TPartyIdKind AKind) override;
    QString CreditTransferCode() const override { return QStringLiteral("31"); }
    QString GiroCode() const override { return QStringLiteral("42"); }
    QString GiroBranch() const override { return QStringLiteral("NO:BANKGIRO"); }
    QString TaxRegistration() const override { return QStringLiteral("Foretaksregisteret"); }
    QString SupplierNumber() const override;
    bool ValidOrganisationNumber(const QString& ANumber) const override
    {
        return ValidNorwegianOrganisationNumber(ANumber);
    }
};

class TEInvoice3SE : public TPeppolNational {
protected:
    int Country() const override { return eicSweden; }
    void PrepareSupplierIds() override;
    TPartyIdPair GetPartyId(TPartyIdKind AKind) override;
    void FillStreet(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines) override;
    QString CreditTransferCode() const override { return QStringLiteral("30"); }
    QString GiroCode() const override { return QStringLiteral("30"); }
    QString GiroBranch() const override { return QStringLiteral("SE:BANKGIRO"); }
    QString TaxRegistration() const override { return QStringLiteral("Godkänd för F-skatt"); }
    QString SupplierNumber() const override;
    bool ValidOrganisationNumber(const QString& ANumber) const override
    {
        return ValidSwedishOrganisationNumber(ANumber);
    }
};

} // namespace vendrix
