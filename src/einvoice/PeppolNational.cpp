/*
 * Adds the Norwegian and Swedish rules to the shared builder: which number identifies a party, how
 * the hotel is paid and which tax registrations it shows. CheckParties tests the numbers under the
 * same rules by which GetPartyId later picks them, so a change to one must be made in the other.
 * PrepareSupplierIds resets the shared party record for the supplier, and the base class then puts
 * in the customer's numbers before GetPartyId is asked again.
 */
#include "einvoice/PeppolNational.h"

#include "einvoice/UblWriter.h"

#include <QCoreApplication>

namespace vendrix {

// Overwrites account and branch together, so a special branch has to be set after this call.
void TPeppolNational::BankAccount()
{
    FPaymentMeansData.Account = BillText("HotelBankAccount");
    FPaymentMeansData.BranchId = BillText("HotelBankID");
}

// Stops at the first problem and leaves its text in FErrorMessage; the hotel's number is tested
// before the customer's.
bool TPeppolNational::CheckParties()
{
    const QString supplier = SupplierNumber();
    if (supplier.isEmpty()) {
        FErrorMessage = QCoreApplication::translate("TPeppolNational", "The hotel's organisation number is missing.");
        return false;
    }
    if (!ValidOrganisationNumber(supplier)) {
        FErrorMessage = QCoreApplication::translate("TPeppolNational",
                                                    "The hotel's organisation number %1 is not valid.")
                            .arg(supplier);
        return false;
    }
    // As the customer's identifiers are written: a Norwegian 9-digit EAN is the
    // organisation number when the bill has none.
    QString ean = PartyNumber(BillText("CustomerEntityID"), Country());
    QString organisation = CustomerOrganisationNumber();
    const bool norwegianNumber = Country() == eicNorway && ean.size() == 9;
    // With EAN 123456789 and no organisation number, the digits move over and are tested as an
    // organisation number below.
    if (norwegianNumber && organisation.isEmpty())
        std::swap(ean, organisation);
    if (ean.isEmpty() && organisation.isEmpty()) {
        FErrorMessage = QCoreApplication::translate("TPeppolNational",
                                                    "The customer's EAN or organisation number is missing.");
        return false;
    }
    // A 9-digit Norwegian EAN beside an organisation number isn't tested as a GLN, because
    // GetPartyId then uses the organisation number instead.
    if (!ean.isEmpty() && !norwegianNumber && !ValidGln(ean)) {
        FErrorMessage = QCoreApplication::translate("TPeppolNational", "The customer's EAN number %1 is not valid.")
                            .arg(ean);
        return false;
    }
    if (!organisation.isEmpty() && !ValidOrganisationNumber(organisation)) {
        FErrorMessage = QCoreApplication::translate("TPeppolNational",
                                                    "The customer's organisation number %1 is not valid.")
                            .arg(organisation);
        return false;
    }
    return true;
}

// A giro payment needs both a payment reference and a creditor number; otherwise the hotel's bank
// account is used. A matching rule of the hotel then replaces either choice but keeps the payment
// reference.
void TPeppolNational::PreparePaymentMeans()
{
    TPeppolBilling::PreparePaymentMeans();
    const QString creditor = GiroNumber(BillText("CreditorNumber"));
    if (!FPaymentMeansData.PaymentId.isEmpty() && !creditor.isEmpty()) {
        FPaymentMeansData.Code = GiroCode();
        FPaymentMeansData.Account = creditor;
        FPaymentMeansData.BranchId = GiroBranch();
    } else {
        FPaymentMeansData.Code = CreditTransferCode();
        BankAccount();
    }
    // The first payment rule of the hotel's customer asks for the bank account.
    const int hotel = BillInt("HotelCustomerNumber");
    // Tries the rules in enum order and stops at the first match, so the order of TEfMappingRule's
    // values matters.
    for (int rule = efmrPaymentMeanCreditTransferBanksBic; rule <= efmrTransportPapper; ++rule)
        if (MappingRule(hotel, TEfMappingRule(rule))) {
            BankAccount();
            // Must follow BankAccount, which would overwrite the branch.
            if (rule == efmrPaymentMeanCreditTransferSWISH)
                FPaymentMeansData.BranchId = QStringLiteral("SE:SWISH");
            FPaymentMeansData.Code = CreditTransferCode();
            break;
        }
}

void TPeppolNational::AddCustomerLegalEntity(TUblWriter& AXml, const QString& AName)
{
    AddLegalEntity(AXml, AName);
}

void TPeppolNational::AddPartyTaxScheme(TUblWriter& AXml, const QString& ACompanyId, const QString& ATaxSchemeId)
{
    // The qualified calls reach the base version; an unqualified one would call this override
    // again without end.
    TPeppolBilling::AddPartyTaxScheme(AXml, ACompanyId, ATaxSchemeId);
    TPeppolBilling::AddPartyTaxScheme(AXml, TaxRegistration(), QStringLiteral("TAX"));
}

// Keeps the whole address as the street, so "Main Street 5" isn't split and the number stays
// empty.
void TEInvoice3NO::SplitStreetAndNumber(const QString& AAddress, QString& AStreet, QString& ANumber) const
{
    AStreet = AAddress;
    ANumber.clear();
}

QString TEInvoice3NO::SupplierNumber() const
{
    return PartyNumber(BillText("HotelEntityID"), eicNorway);
}

void TEInvoice3NO::PrepareSupplierIds()
{
    // The same number CheckParties tested. Replacing the whole record also empties EAN, so
    // GetPartyId answers with the organisation number. For 123456789 the tax number is
    // NO123456789MVA.
    const QString number = SupplierNumber();
    FPartyData = TPartyData{number, number, QStringLiteral("NO") + number + QStringLiteral("MVA"), QString(), number};
}

TPartyIdPair TEInvoice3NO::GetPartyId(TPartyIdKind AKind)
{
    // A 9-digit number given as the customer's EAN is its organisation number.
    if (FPartyData.EAN.size() == 9 && FPartyData.OrgNo.isEmpty()) {
        // The move stays in FPartyData, so the later call for the legal entity finds the same
        // organisation number.
        FPartyData.OrgNo = FPartyData.EAN;
        FPartyData.EAN.clear();
    }
    if (FPartyData.EAN.isEmpty() || FPartyData.EAN.size() == 9
        || (AKind == pikLegalEntity && !FPartyData.OrgNo.isEmpty()))
        return {FPartyData.OrgNo, QStringLiteral("0192")};
    // Reached with a longer EAN, for the endpoint or when there is no organisation number.
    return {FPartyData.EAN, QStringLiteral("0088")};
}

QString TEInvoice3SE::SupplierNumber() const
{
    return PartyNumber(BillText("HotelSeNo"), eicSweden);
}

void TEInvoice3SE::PrepareSupplierIds()
{
    // A number 1234567890 gives the tax number SE123456789001.
    const QString number = SupplierNumber();
    FPartyData = TPartyData{number, number, QStringLiteral("SE") + number + QStringLiteral("01"), QString(), number};
}

TPartyIdPair TEInvoice3SE::GetPartyId(TPartyIdKind AKind)
{
    // The EAN serves as the endpoint when there is one, while the legal entity prefers the
    // organisation number.
    if (FPartyData.EAN.isEmpty() || (AKind == pikLegalEntity && !FPartyData.OrgNo.isEmpty()))
        return {FPartyData.OrgNo, QStringLiteral("0007")};
    return {FPartyData.EAN, QStringLiteral("0088")};
}

// Replaces the shared street writing: the street stays in one piece and the extra lines get their
// own element.
void TEInvoice3SE::FillStreet(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines)
{
    AXml.Text(QStringLiteral("cbc:StreetName"), AStreet);
    AXml.Text(QStringLiteral("cbc:AdditionalStreetName"), AStreetLines);
}

} // namespace vendrix
