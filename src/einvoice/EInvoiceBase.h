#pragma once
// The base of every e-invoice builder: the preparation of the bill's print
// datasets (invoiced and prepaid part, credit note, amounts made positive), the
// note text, the due date, the per-customer mapping rules, the Base64 text of an
// attachment, the party numbers, the totals check and the written file
// "EFaktura<ReceiptNumber>.xml". Each document family derives from it and writes
// its own layout.

#include "core/CodeTexts.h"
#include "core/Currency.h"
#include "receipts/output/EInvoiceBuilders.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace vendrix {

class TDataSet;
class TUblWriter;

// One VAT rate of a document: the net total and its VAT, unique by percent and in
// the order the rates first occur in the lines.
struct TTaxInfo {
    int Percent = 0;
    TCurrency PriceXTax;
    TCurrency Tax;
};

// The e-invoice countries of hsEinvoiceCountry.
enum TEInvoiceCountry { eicDenmark = 0, eicNorway = 1, eicSweden = 2 };

class TeInvoice : public IEInvoiceBuilder {
public:
    TYesNo GenerateDoc(TDataSet& AAdsBill, TDataSet& AAdsWare, TDataSet& AAdsPayment,
                       const QStringList& AAttachments) override;
    // The document of a bill without writing it: ynYes with ADocument filled, or
    // the answer GenerateDoc would give.
    TYesNo Document(TDataSet& AAdsBill, TDataSet& AAdsWare, TDataSet& AAdsPayment, const QStringList& AAttachments,
                    QByteArray& ADocument);
    QString ErrorMessage() const override { return FErrorMessage; }
    // The name of the file written last ("" before a file is written).
    QString FileName() const { return FFileName; }

    virtual QString ClassName() const { return QStringLiteral("TeInvoice"); }
    // The street and the house number of an address: the number from the first
    // digit on, the street before it; "0" when the address holds no digit.
    virtual void SplitStreetAndNumber(const QString& AAddress, QString& AStreet, QString& ANumber) const;

    // The file name of a bill: "EFaktura<ReceiptNumber>.xml".
    static QString DocumentFileName(const QString& AReceiptNumber);
    // The digits of an EAN/GLN or endpoint number, leading zeros beyond the
    // country's longest form cut off.
    static QString PartyNumber(const QString& AText, int ACountry);
    // Whether the computed total including VAT keeps to the bill's total within
    // what rounding the lines may bring: half a cent a line, at least one cent.
    static bool TotalsBalance(TCurrency ABillTotal, TCurrency AComputedTotal, int ALines);
    // A payment reference or creditor number as a giro number: kept when it
    // reads as a number other than 0, else "".
    static QString GiroNumber(const QString& AText);
    // ANumerator / ADenominator in whole steps, an exact half away from zero.
    static std::int64_t RoundDiv(__int128 ANumerator, __int128 ADenominator);
    static TCurrency Cents(std::int64_t ACents) { return TCurrency::FromUnits(ACents * 100); }
    // The ISO code of a party's own country code; an empty or unknown one gives ADefault.
    static QString IsoCountry(const QString& ACountryCode, const QString& ADefault);
    // The published check digits of the parties' numbers: a GLN's 13 digits by
    // modulus 10, a Norwegian organisation number's 9 by modulus 11, a Swedish
    // one's 10 by the Luhn rule.
    static bool ValidGln(const QString& AGln);
    static bool ValidNorwegianOrganisationNumber(const QString& ANumber);
    static bool ValidSwedishOrganisationNumber(const QString& ANumber);

protected:
    // The document of the prepared datasets; false refuses the bill (ErrorMessage
    // says why) and no file is written.
    virtual bool BuildDocument(QByteArray& ADocument) = 0;
    // The lines and the VAT table of the family (called by Prepare after the
    // signs are turned).
    virtual void PrepareLines() = 0;
    // Whether the parties' numbers are fit for the document; false refuses the
    // bill as incomplete (ynUndefined, ErrorMessage names the field).
    virtual bool CheckParties() { return true; }

    TDataSet& Bill() const { return *FBill; }
    TDataSet& Lines() const { return *FLines; }
    TDataSet& Payments() const { return *FPayments; }
    const QStringList& Attachments() const { return FAttachments; }
    QString BillText(const char* AField) const;
    TCurrency BillMoney(const char* AField) const;
    QDate BillDate(const char* AField) const;
    int BillInt(const char* AField) const;
    static TCurrency Money(const QVariant& AValue);

    // Whether the payment datasets hold an invoiced part (ledger or voucher).
    bool HasInvoicedPart();
    // The sum of the payments already made (every payment but ledger and voucher).
    TCurrency Prepaid();
    // The note text; the Danish family adds the stay's dates, the others the
    // supplier's reference.
    QString NoteText(bool ADanish) const;
    // The stay's period, then a credit note's billing reference (the related
    // invoice, else the reference) or an invoice's order and contract references.
    void AddPeriodAndReferences(TUblWriter& AXml) const;
    // The street and its house number apart (SplitStreetAndNumber), the extra
    // street lines between them.
    void WriteStreet(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines) const;
    // The date the invoice falls due.
    QDate DueDate() const;
    // The file's contents as Base64 text; false with ErrorMessage set when it
    // cannot be read.
    bool AttachmentText(const QString& APath, QString& AText);
    // The customer's mapping rule (false for numbers below 1 and customers not
    // found) and country code ("" when not found), read once per customer.
    bool MappingRule(int ACustomerNumber, TEfMappingRule ARule);
    QString CustomerCountryCode(int ACustomerNumber);
    // Whether the computed total keeps to the bill's (both taken positive); when
    // not, ErrorMessage says so.
    bool TotalsMatch(TCurrency AComputed, int ALines);
    // Whether the current line of the line dataset is left out of the document.
    bool Excluded() const;
    // The VAT table entry of a percent, appended when there is none.
    TTaxInfo& TaxEntry(int APercent);

    bool FIsCreditNote = false;
    QString FInvoiceId;
    QString FErrorMessage;
    std::vector<TTaxInfo> FTaxArr;

private:
    bool Prepare();
    void TurnSigns();
    // Writes the document to the e-invoice folder under a temporary name and
    // renames it, so no half written file is ever left.
    bool WriteFile(const QByteArray& ADocument);
    QString OutputFolder(bool ADefaultOnly) const;

    struct TMappingInfo {
        TEfMappingRuleSet MappingSet;
        QString CountryCode;
        int CustomerNumber = 0;
    };
    const TMappingInfo* Mapping(int ACustomerNumber);

    TDataSet* FBill = nullptr;
    TDataSet* FLines = nullptr;
    TDataSet* FPayments = nullptr;
    QStringList FAttachments;
    QString FFileName;
    std::vector<TMappingInfo> FMappingArray;
};

} // namespace vendrix
