#pragma once
// A bill as an OIOUBL invoice or credit note (UBL 2.0, the Danish customisation).
// TOioUblBase writes the document in its order, prepares the lines and the VAT
// table (with a second pass at quantity one when a rate's VAT does not follow
// from its net), the parties' common structure, the payment sections, the tax
// total and the monetary total; TEInvoice2DK gives the OIOUBL 2.02 values: the
// document ids, the CVR and EAN (GLN) identifiers, the address format, the tax
// categories and the FIK or bank-transfer payment means.

#include "einvoice/EInvoiceBase.h"

namespace vendrix {

class TDataSet;
class TUblWriter;

// The payment means of an OIOUBL invoice: the UN/CEFACT 4461 code, the payment
// id (the giro number of a FIK card) and the payment channel code.
struct TOioPaymentMeansData {
    QDate LastPaymentDate;
    QString Code;
    QString PaymentId;
    QString PayeeFinancialAccountSchemeId;
};

class TOioUblBase : public TeInvoice {
public:
    QString ClassName() const override { return QStringLiteral("TOioUblBase"); }
    // The VAT table the lines give, as Prepare leaves it.
    const std::vector<TTaxInfo>& TaxTable() const { return FTaxArr; }

    // Prepares the line dataset (the field names of the receipt's print spec or
    // of the plain ware lines) and fills ATaxTable: one pass at the lines' own
    // quantities, and a second one at quantity one when any rate's VAT is not
    // its percent of its net to the 1/10000. AFirstPass, when given, gets the
    // table of the first pass.
    static void NormaliseLines(TDataSet& ALines, std::vector<TTaxInfo>& ATaxTable,
                               std::vector<TTaxInfo>* AFirstPass = nullptr);

protected:
    bool BuildDocument(QByteArray& ADocument) override;
    void PrepareLines() override;

    virtual void CreateRoot(TUblWriter& AXml) = 0;
    virtual void PreparePaymentMeans() = 0;
    virtual void FillSupplierParty(TUblWriter& AXml) = 0;
    virtual void FillCustomerPartyExtra(TUblWriter& AXml, const QString& AName, const QString& ACompanyNumber);
    virtual void FillAddress(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines,
                             const QString& ACity, const QString& AZip, const QString& ACountryCode);
    virtual void FillStreet(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines);
    virtual void FillContactId(TUblWriter& AXml, const QString& AName, bool ASupplier) = 0;
    virtual void AddQuantity(TUblWriter& AXml, int AQuantity) = 0;
    virtual void AddLines(TUblWriter& AXml) = 0;
    virtual void AddLineTax(TUblWriter& AXml, int APercent, TCurrency ALineAmount, TCurrency AVatAmount) = 0;
    virtual void FillPartyNameAndAddress(TUblWriter& AXml, const QString& AName, const QString& AStreet,
                                         const QString& AStreetLines, const QString& ACity, const QString& AZip,
                                         const QString& ACountryCode);
    virtual void FillPartyIdentification(TUblWriter& AXml, const QString& AId, const QString& AName,
                                         const QString& AStreet, const QString& AStreetLines, const QString& ACity,
                                         const QString& AZip, const QString& ACountryCode, const QString& AScheme);
    virtual void AddDocumentIds(TUblWriter& AXml) = 0;
    virtual void FillTaxCategory(TUblWriter& AXml, int APercent) = 0;
    virtual void SetTaxExclusiveAmount(TUblWriter& AXml, TCurrency ANet, TCurrency AVat) = 0;
    virtual void AddTotals(TUblWriter& AXml);
    virtual QString TaxCategoryId(int APercent) const = 0;
    virtual QString CurrencyListId() const = 0;
    // The ISO country of the e-invoice country, for an address without its own.
    virtual QString DefaultCountry() const = 0;

    // The legal entity of a party: the chain's name when the hotel asks for it.
    void AddLegalEntity(TUblWriter& AXml, const QString& AId, const QString& AScheme, const QString& AName);
    void AddTaxTotal(TUblWriter& AXml);
    void AddMonetaryTotal(TUblWriter& AXml);
    // One document line; nothing for quantity 0.
    void AddLine(TUblWriter& AXml, int AQuantity, const QString& AText, TCurrency AUnitPrice, TCurrency AVat,
                 int APercent);
    QString NetField() const { return FFieldNamePriceXVat; }

    int FLineNumber = 0;
    TCurrency FTotalXTax;
    TCurrency FTotalwTax;
    TOioPaymentMeansData FPaymentMeansData;

private:
    void AddHeader(TUblWriter& AXml, bool& AOk);
    void AddSupplierParty(TUblWriter& AXml);
    void AddCustomerParty(TUblWriter& AXml);
    void AddDelivery(TUblWriter& AXml);
    void AddPaymentSections(TUblWriter& AXml);
    void AddContact(TUblWriter& AXml, const QString& AName, const QString& APhone, const QString& AFax,
                    const QString& AMail, bool ASupplier);
    int WrittenLines() const;

    QString FFieldNamePriceXVat;
};

class TEInvoice2DK : public TOioUblBase {
public:
    QString ClassName() const override { return QStringLiteral("TEInvoice2DK"); }

protected:
    bool CheckParties() override;
    void CreateRoot(TUblWriter& AXml) override;
    void PreparePaymentMeans() override;
    void FillSupplierParty(TUblWriter& AXml) override;
    void FillAddress(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines, const QString& ACity,
                     const QString& AZip, const QString& ACountryCode) override;
    void FillContactId(TUblWriter& AXml, const QString& AName, bool ASupplier) override;
    void AddQuantity(TUblWriter& AXml, int AQuantity) override;
    void AddLines(TUblWriter& AXml) override;
    void AddLineTax(TUblWriter& AXml, int APercent, TCurrency ALineAmount, TCurrency AVatAmount) override;
    void FillPartyIdentification(TUblWriter& AXml, const QString& AId, const QString& AName, const QString& AStreet,
                                 const QString& AStreetLines, const QString& ACity, const QString& AZip,
                                 const QString& ACountryCode, const QString& AScheme) override;
    void AddDocumentIds(TUblWriter& AXml) override;
    void FillTaxCategory(TUblWriter& AXml, int APercent) override;
    void SetTaxExclusiveAmount(TUblWriter& AXml, TCurrency ANet, TCurrency AVat) override;
    QString TaxCategoryId(int APercent) const override;
    QString CurrencyListId() const override { return QStringLiteral("ISO 4217 Alpha"); }
    QString DefaultCountry() const override { return QStringLiteral("DK"); }

private:
    QString Cvr() const;
};

} // namespace vendrix
