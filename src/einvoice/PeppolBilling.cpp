/*
 * Turns a prepared bill into UBL XML in two stages over the same line dataset. PrepareLines
 * rewrites the lines to rounded net amounts and gathers them per VAT rate in FTaxArr;
 * BuildDocument then sums FTaxArr, has the sum checked and calls the Add methods in the order the
 * UBL schema fixes for the elements. FPartyData serves both parties in turn, so the supplier is
 * written before the customer's numbers replace its own. FPaymentMeansData is filled before the
 * header, which adds the due date. National builders supply identifiers and payment details
 * through the virtual methods.
 */
#include "einvoice/PeppolBilling.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "data/sets/DataSet.h"
#include "einvoice/UblWriter.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vendrix {

namespace {

// XML compares namespaces as plain strings, so these must match the UBL names character for
// character.
const QString kCbc = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
const QString kCac = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
const QString kExt = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2");

// The calling codes of the e-invoice countries' telephone numbers.
QString CallingCode(const QString& AIsoCountry)
{
    if (AIsoCountry == QLatin1String("DK"))
        return QStringLiteral("45");
    if (AIsoCountry == QLatin1String("NO"))
        return QStringLiteral("47");
    if (AIsoCountry == QLatin1String("SE"))
        return QStringLiteral("46");
    // An empty code makes NationalPhone keep all the digits it was given.
    return QString();
}

} // namespace

// Works in place: signed pieces, net and VAT go back into the dataset, where WrittenLines and
// AddLines read them later. It has to run before BuildDocument, which takes its totals from
// FTaxArr. Without a Content field there are no lines, and nothing is added to FTaxArr.
void TPeppolBilling::PrepareLines()
{
    TDataSet& lines = Lines();
    if (!lines.FieldExists(QStringLiteral("Content")))
        return;
    // rows is the same object as lines, cast only to reach the edit methods, so an edit hits the
    // row the loop stands on.
    auto* rows = dynamic_cast<TRowSet*>(&lines);
    if (!rows)
        throw EOrvantaException(ClassName(), QStringLiteral("Prepare"),
                                QStringLiteral("the dataset %1 cannot be edited").arg(lines.DataSetClassName()));
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // WrittenLines and AddLines apply the same test. If one of the three differed, the totals
        // would no longer cover the lines written.
        if (Excluded())
            continue;
        // Price is the gross amount of the whole line, not of one piece. With 125.00, 2 pieces and
        // 25 %, the division below is 1250000 * 10000 / (2 * 1250000) = 5000 cents, a unit net of
        // 50.00 and a line net of 100.00.
        const TCurrency price = Money(lines.FieldByName(QStringLiteral("Price")));
        const TCurrency rate = Money(lines.FieldByName(QStringLiteral("VatPercent")));
        // The sign of the old net decides the sign of the pieces, so that the unit price comes out
        // positive when gross and net agree in sign. A line of 1 piece with gross -125.00 and net
        // -100.00 becomes -1 piece at 100.00. This must be read before PriceXVat is overwritten.
        const bool netPositive = Money(lines.FieldByName(QStringLiteral("PriceXVat"))) >= TCurrency();
        int pieces = lines.FieldByName(QStringLiteral("Pcs")).toInt();
        if (netPositive != (pieces >= 0))
            pieces = -pieces;
        // The unit net price at two decimals from the gross line; its VAT from it.
        const std::int64_t unitCents = pieces == 0 ? price.Round(2).Units() / 100
                                                   : RoundDiv(__int128(price.Units()) * 10000,
                                                              __int128(pieces) * (1000000 + rate.Units()));
        // Continuing the 50.00 example: 250000 * 5000 / 1000000 = 1250 cents, so 12.50 a piece and
        // 25.00 for the line. With zero pieces the unit price is the rounded gross price, which
        // avoids a division by zero, and both line amounts become 0.
        const std::int64_t unitVatCents = RoundDiv(__int128(rate.Units()) * unitCents, 1000000);
        const TCurrency net = Cents(unitCents) * pieces;
        rows->Edit();
        rows->SetFieldByName(QStringLiteral("Pcs"), pieces);
        rows->SetFieldByName(QStringLiteral("PriceXVat"), QVariant::fromValue(net));
        rows->SetFieldByName(QStringLiteral("PriceVat"), QVariant::fromValue(Cents(unitVatCents) * pieces));
        rows->Post();
        // Lines are grouped by the whole percent of their rate. The loop after this turns a net of
        // 100.00 at 25 % into 1000000 * 25 / 10000 = 2500 cents of VAT; a rate below 1 gets none.
        TaxEntry(int(rate.Units() / TCurrency::Scale)).PriceXTax += net;
    }
    // The VAT of a rate once from the rate's net total, never summed from the lines.
    for (TTaxInfo& entry : FTaxArr)
        entry.Tax = entry.Percent < 1 ? TCurrency()
                                      : Cents(RoundDiv(__int128(entry.PriceXTax.Units()) * entry.Percent, 10000));
}

// Counts by the same rule as AddLines: not excluded and with pieces other than zero. Keep the two
// alike, as TotalsMatch judges the totals together with this count.
int TPeppolBilling::WrittenLines()
{
    int count = 0;
    TDataSet& lines = Lines();
    if (!lines.FieldExists(QStringLiteral("Content")))
        return 0;
    for (lines.First(); !lines.Eof(); lines.Next())
        if (!Excluded() && lines.FieldByName(QStringLiteral("Pcs")).toInt() != 0)
            ++count;
    return count;
}

// Returns false when the totals don't match or an attachment can't be read. In the second case the
// writer has already started on the document, so a caller must go by the result and not by the
// content of ADocument.
bool TPeppolBilling::BuildDocument(QByteArray& ADocument)
{
    // Reset first, so that a second call doesn't add to the totals of the one before.
    FTotalXTax = TCurrency();
    FTotalTax = TCurrency();
    for (const TTaxInfo& entry : FTaxArr) {
        FTotalXTax += entry.PriceXTax;
        FTotalTax += entry.Tax;
    }
    // Checked before the writer is created, so a mismatch ends the method with ADocument still
    // untouched.
    if (!TotalsMatch(FTotalXTax + FTotalTax, WrittenLines()))
        return false;
    // Fills the payment fields through the national override. The header adds the due date to the
    // same record afterwards, and AddPaymentMeans reads it.
    PreparePaymentMeans();
    TUblWriter xml(&ADocument);
    xml.SetCurrency(BillText("CurrencyCode"));
    xml.StartDocument();
    xml.Start(FIsCreditNote ? QStringLiteral("CreditNote") : QStringLiteral("Invoice"));
    bool ok = true;
    AddHeader(xml);
    AddAttachments(xml, ok);
    if (!ok)
        return false;
    AddSupplierParty(xml);
    AddCustomerParty(xml);
    // A credit note carries neither a delivery nor payment means, just as its header has no due
    // date.
    if (!FIsCreditNote) {
        AddDelivery(xml);
        AddPaymentMeans(xml);
    }
    AddTaxTotal(xml);
    AddMonetaryTotal(xml);
    AddLines(xml);
    xml.End();
    xml.EndDocument();
    return true;
}

// Must come directly after the root element is started, because attributes can't follow child
// elements. The children then keep the schema's sequence, so a new element has to go in at its
// proper place and not at the end.
void TPeppolBilling::AddHeader(TUblWriter& AXml)
{
    AXml.Attribute(QStringLiteral("xmlns"),
                   FIsCreditNote ? QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2")
                                 : QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"));
    AXml.Attribute(QStringLiteral("xmlns:cac"), kCac);
    AXml.Attribute(QStringLiteral("xmlns:cbc"), kCbc);
    if (FIsCreditNote)
        AXml.Attribute(QStringLiteral("xmlns:ext"), kExt);
    AXml.Text(QStringLiteral("cbc:CustomizationID"),
              QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0"));
    AXml.Text(QStringLiteral("cbc:ProfileID"), QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0"));
    AXml.Text(QStringLiteral("cbc:ID"), FInvoiceId);
    AXml.Date(QStringLiteral("cbc:IssueDate"), Bill().FieldByName(QStringLiteral("Now")).toDateTime().date());
    if (!FIsCreditNote) {
        // The due date is kept in the payment data as well as written; for a credit note the field
        // isn't set here.
        FPaymentMeansData.LastPaymentDate = DueDate();
        AXml.Date(QStringLiteral("cbc:DueDate"), FPaymentMeansData.LastPaymentDate);
        AXml.Text(QStringLiteral("cbc:InvoiceTypeCode"), QStringLiteral("380"));
    } else {
        AXml.Text(QStringLiteral("cbc:CreditNoteTypeCode"), QStringLiteral("381"));
    }
    if (const QString note = NoteText(false); !note.isEmpty())
        AXml.CData(QStringLiteral("cbc:Note"), note);
    AXml.Text(QStringLiteral("cbc:DocumentCurrencyCode"), BillText("CurrencyCode"));
    // The buyer's own requisition number comes first; the folio number stands in when the bill has
    // none.
    const QString requisition = BillText("RequisitionNumber");
    AXml.Text(QStringLiteral("cbc:BuyerReference"), requisition.isEmpty() ? BillText("FolioNumber") : requisition);
    AddPeriodAndReferences(AXml);
    // Comes last in the header because the attachments that follow use the same element name, and
    // the schema wants those elements together.
    AddRoutingReference(AXml);
}

// Sends the customer's delivery channels as one document reference, with the pieces joined by a
// backslash. A customer with the e-invoice and paper rules gets EFAKTURA\PAPPER. Without a
// matching rule, or with only the mail rule and no mail address, the text is empty and no
// reference is written.
void TPeppolBilling::AddRoutingReference(TUblWriter& AXml)
{
    const int customer = BillInt("CustomerNumber");
    QStringList pieces;
    if (MappingRule(customer, efmrTransportEInvoice))
        pieces << QStringLiteral("EFAKTURA");
    if (MappingRule(customer, efmrTransportMail))
        pieces << BillText("Email");
    if (MappingRule(customer, efmrTransportPapper))
        pieces << QStringLiteral("PAPPER");
    const QString routing = pieces.join(QLatin1Char('\\'));
    if (routing.isEmpty())
        return;
    AXml.Start(QStringLiteral("cac:AdditionalDocumentReference"));
    AXml.Text(QStringLiteral("cbc:ID"), routing);
    AXml.Text(QStringLiteral("cbc:DocumentDescription"), QStringLiteral("ROUTING"));
    AXml.End();
}

// Two kinds of trouble are told apart: an empty list or a path without a file name is logged and
// the document goes on, while a file whose text can't be made clears AOk and BuildDocument gives
// up.
void TPeppolBilling::AddAttachments(TUblWriter& AXml, bool& AOk)
{
    const int hotel = BillInt("HotelCustomerNumber");
    if (Attachments().isEmpty()
        && (THotelSetupTX::SettingBool(hsEInvoiceEmbeddedPdf, hotel)
            || THotelSetupTX::SettingBool(hseInvoiceEmbedAnnex, hotel)))
        Log().Add(letError, ClassName() + QStringLiteral(".WriteReceipt: Attachments expected but list empty"),
                  QStringLiteral("Count"), TConstArray{0}, ppsBasic);
    for (const QString& path : Attachments()) {
        const QString name = QFileInfo(path).fileName();
        // A path ending in a slash has no file name, so there would be nothing to use as the
        // reference's ID.
        if (name.isEmpty()) {
            Log().Add(letError, ClassName() + QStringLiteral(".WriteReceipt.AddAttachment"), path);
            continue;
        }
        QString text;
        if (!AttachmentText(path, text)) {
            AOk = false;
            return;
        }
        AXml.Start(QStringLiteral("cac:AdditionalDocumentReference"));
        AXml.Text(QStringLiteral("cbc:ID"), name);
        AXml.Start(QStringLiteral("cac:Attachment"));
        AXml.Start(QStringLiteral("cbc:EmbeddedDocumentBinaryObject"));
        // The type is fixed, so the list may hold only PDF files.
        AXml.Attribute(QStringLiteral("mimeCode"), QStringLiteral("application/pdf"));
        AXml.Attribute(QStringLiteral("filename"), name);
        AXml.Characters(text);
        AXml.End();
        AXml.End();
        AXml.End();
    }
}

// Passes the builder's own country as the fallback. Every builder that is neither Danish nor
// Norwegian falls back to SE.
QString TPeppolBilling::IsoCountry(const QString& ACountryCode) const
{
    return TeInvoice::IsoCountry(ACountryCode, Country() == eicDenmark  ? QStringLiteral("DK")
                                               : Country() == eicNorway ? QStringLiteral("NO")
                                                                        : QStringLiteral("SE"));
}

// PrepareSupplierIds has to run first, since GetPartyId and the tax scheme below read FPartyData.
void TPeppolBilling::AddSupplierParty(TUblWriter& AXml)
{
    PrepareSupplierIds();
    AXml.Start(QStringLiteral("cac:AccountingSupplierParty"));
    AXml.Start(QStringLiteral("cac:Party"));
    FillParty(AXml, GetPartyId(pikEndpoint), BillText("HotelName"), BillText("HotelAddress"), QString(),
              BillText("HotelCity"), BillText("HotelZipCode"), IsoCountry(BillText("HotelCountryCode")));
    AddPartyTaxScheme(AXml, FPartyData.Tax, QStringLiteral("VAT"));
    AddLegalEntity(AXml, BillText("HotelName"));
    AddContact(AXml, BillText("UserFullName"), BillText("HotelPhone"), BillText("HotelEMail"));
    AXml.End();
    AXml.End();
}

// Keeps only the ASCII digits, so 123 456 789 and 123-456-789 both give 123456789. Without any
// digit the result is empty, which GetPartyId and the national check take as no number.
QString TPeppolBilling::CustomerOrganisationNumber() const
{
    QString digits;
    for (const QChar c : BillText("CustomerSENumber"))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

// Replaces just EAN and OrgNo in FPartyData; Endpoint, Party and Tax still belong to the supplier.
// No tax scheme is written for the customer, so the old Tax value isn't used here.
void TPeppolBilling::AddCustomerParty(TUblWriter& AXml)
{
    // Trimming removes the blank left over when the first or last name is empty.
    const QString name = (BillText("FirstName") + QLatin1Char(' ') + BillText("LastName")).trimmed();
    FPartyData.EAN = PartyNumber(BillText("CustomerEntityID"), Country());
    FPartyData.OrgNo = CustomerOrganisationNumber();
    const QString line1 = BillText("Address1");
    const QString line2 = BillText("Address2");
    // The separator appears only between two filled lines: "Floor 2" and "Room 5" give "Floor 2;
    // Room 5", while one line alone stays as it is.
    const QString lines = line1.isEmpty() || line2.isEmpty() ? line1 + line2 : line1 + QStringLiteral("; ") + line2;
    AXml.Start(QStringLiteral("cac:AccountingCustomerParty"));
    AXml.Start(QStringLiteral("cac:Party"));
    FillParty(AXml, GetPartyId(pikEndpoint), name, BillText("Address"), lines, BillText("City"), BillText("ZipCode"),
              IsoCountry(BillText("CountryCode")));
    AddCustomerLegalEntity(AXml, name);
    AddContact(AXml, BillText("Attention"), BillText("Phone"), BillText("Email"));
    AXml.End();
    AXml.End();
}

void TPeppolBilling::FillParty(TUblWriter& AXml, const TPartyIdPair& AId, const QString& AName, const QString& AStreet,
                               const QString& AStreetLines, const QString& ACity, const QString& AZip,
                               const QString& ACountry)
{
    AXml.Id(QStringLiteral("cbc:EndpointID"), AId.ID, AId.Scheme);
    if (!AName.isEmpty())
        AXml.Wrapped(QStringLiteral("cac:PartyName"), QStringLiteral("cbc:Name"), AName);
    // The country isn't part of the test: IsoCountry has a fallback, so a country alone says
    // nothing about whether the party has an address.
    if (!AStreet.isEmpty() || !AStreetLines.isEmpty() || !ACity.isEmpty() || !AZip.isEmpty()) {
        AXml.Start(QStringLiteral("cac:PostalAddress"));
        FillAddress(AXml, AStreet, AStreetLines, ACity, AZip, ACountry);
        AXml.End();
    }
}

// Shared by the party addresses and the delivery location, so a change here alters both. Only the
// street part differs by country, through FillStreet.
void TPeppolBilling::FillAddress(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines,
                                 const QString& ACity, const QString& AZip, const QString& ACountry)
{
    FillStreet(AXml, AStreet, AStreetLines);
    AXml.Text(QStringLiteral("cbc:CityName"), ACity);
    AXml.Text(QStringLiteral("cbc:PostalZone"), AZip);
    AXml.Wrapped(QStringLiteral("cac:Country"), QStringLiteral("cbc:IdentificationCode"), ACountry);
}

void TPeppolBilling::FillStreet(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines)
{
    WriteStreet(AXml, AStreet, AStreetLines);
}

void TPeppolBilling::AddPartyTaxScheme(TUblWriter& AXml, const QString& ACompanyId, const QString& ATaxSchemeId)
{
    AXml.Start(QStringLiteral("cac:PartyTaxScheme"));
    AXml.Text(QStringLiteral("cbc:CompanyID"), ACompanyId);
    AXml.Wrapped(QStringLiteral("cac:TaxScheme"), QStringLiteral("cbc:ID"), ATaxSchemeId);
    AXml.End();
}

// Writes nothing by default; a national builder that needs the customer's legal entity overrides
// it.
void TPeppolBilling::AddCustomerLegalEntity(TUblWriter& AXml, const QString& AName)
{
    Q_UNUSED(AXml);
    Q_UNUSED(AName);
}

void TPeppolBilling::AddLegalEntity(TUblWriter& AXml, const QString& AName)
{
    // Reads whichever party FPartyData holds at the moment, so the call belongs inside that
    // party's element. For this kind the national builders prefer the organisation number to the
    // EAN.
    const TPartyIdPair id = GetPartyId(pikLegalEntity);
    const bool chain = THotelSetupTX::SettingBool(hsGetEInvoiceRegNameFromChain, BillInt("HotelCustomerNumber"));
    AXml.Start(QStringLiteral("cac:PartyLegalEntity"));
    AXml.Text(QStringLiteral("cbc:RegistrationName"), chain ? BillText("HotelChainName") : AName);
    // An empty number leaves out the whole element, so no scheme stands without an identifier.
    if (!id.ID.isEmpty())
        AXml.Id(QStringLiteral("cbc:CompanyID"), id.ID, id.Scheme);
    AXml.End();
}

// Strips the calling code of the hotel's country, for the customer's number too. In a Norwegian
// hotel both +47 12 34 56 78 and 0047 12345678 give 12345678, while +45 12345678 keeps its code as
// 4512345678.
QString TPeppolBilling::NationalPhone(const QString& APhone)
{
    QString digits;
    for (const QChar c : APhone)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    const QString calling = CallingCode(IsoCountry(CustomerCountryCode(BillInt("HotelCustomerNumber"))));
    const QString trimmed = APhone.trimmed();
    if (!calling.isEmpty()) {
        // The code is cut only after a plus or 00. A bare 47123456 may be a national number that
        // happens to begin with 47, so it stays whole.
        if (trimmed.startsWith(QLatin1Char('+')) && digits.startsWith(calling))
            return digits.mid(calling.size());
        if (digits.startsWith(QStringLiteral("00") + calling))
            return digits.mid(2 + calling.size());
    }
    return digits;
}

void TPeppolBilling::AddContact(TUblWriter& AXml, const QString& AName, const QString& APhone, const QString& AMail)
{
    AXml.Start(QStringLiteral("cac:Contact"));
    AXml.Text(QStringLiteral("cbc:Name"), AName);
    AXml.Text(QStringLiteral("cbc:Telephone"), NationalPhone(APhone));
    AXml.Text(QStringLiteral("cbc:ElectronicMail"), AMail);
    AXml.End();
}

// The place of delivery is the hotel, not the customer's address. The date is the departure, or
// the bill's own date when there is no valid departure.
void TPeppolBilling::AddDelivery(TUblWriter& AXml)
{
    const QDate departure = BillDate("DepartureDate");
    AXml.Start(QStringLiteral("cac:Delivery"));
    AXml.Date(QStringLiteral("cbc:ActualDeliveryDate"),
              departure.isValid() ? departure : Bill().FieldByName(QStringLiteral("Now")).toDateTime().date());
    AXml.Start(QStringLiteral("cac:DeliveryLocation"));
    AXml.Start(QStringLiteral("cac:Address"));
    FillAddress(AXml, BillText("HotelAddress"), QString(), BillText("HotelCity"), BillText("HotelZipCode"),
                IsoCountry(BillText("HotelCountryCode")));
    AXml.End();
    AXml.End();
    AXml.End();
}

// Sets only the payment reference; code, account and branch are left to the national override,
// which calls this first.
void TPeppolBilling::PreparePaymentMeans()
{
    FPaymentMeansData.PaymentId = GiroNumber(BillText("GiroIdentificationNumber"));
}

void TPeppolBilling::AddPaymentMeans(TUblWriter& AXml)
{
    const TPaymentMeansData& means = FPaymentMeansData;
    AXml.Start(QStringLiteral("cac:PaymentMeans"));
    AXml.Text(QStringLiteral("cbc:PaymentMeansCode"), means.Code);
    AXml.Text(QStringLiteral("cbc:PaymentID"), means.PaymentId);
    // The account element is left out when both account and branch are empty, and the branch
    // inside it when only that is missing.
    if (!means.Account.isEmpty() || !means.BranchId.isEmpty()) {
        AXml.Start(QStringLiteral("cac:PayeeFinancialAccount"));
        AXml.Text(QStringLiteral("cbc:ID"), means.Account);
        if (!means.BranchId.isEmpty())
            AXml.Wrapped(QStringLiteral("cac:FinancialInstitutionBranch"), QStringLiteral("cbc:ID"), means.BranchId);
        AXml.End();
    }
    AXml.End();
}

// The total is the sum of the same entry.Tax values that the subtotals show, so the two agree to
// the cent.
void TPeppolBilling::AddTaxTotal(TUblWriter& AXml)
{
    AXml.Start(QStringLiteral("cac:TaxTotal"));
    AXml.Amount(QStringLiteral("cbc:TaxAmount"), FTotalTax);
    auto subtotal = [&](const TTaxInfo& AEntry) {
        AXml.Start(QStringLiteral("cac:TaxSubtotal"));
        AXml.Amount(QStringLiteral("cbc:TaxableAmount"), AEntry.PriceXTax);
        AXml.Amount(QStringLiteral("cbc:TaxAmount"), AEntry.Tax);
        AXml.Start(QStringLiteral("cac:TaxCategory"));
        AXml.Text(QStringLiteral("cbc:ID"), TaxCategoryId(AEntry.Percent));
        AXml.Text(QStringLiteral("cbc:Percent"), QString::number(AEntry.Percent));
        if (AEntry.Percent == 0)
            AXml.Text(QStringLiteral("cbc:TaxExemptionReason"), QStringLiteral("Exempt from VAT"));
        AXml.Wrapped(QStringLiteral("cac:TaxScheme"), QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
        AXml.End();
        AXml.End();
    };
    // Two passes put the zero rate last, whatever order FTaxArr has. Only that group gets the
    // exemption reason, matching category E from TaxCategoryId.
    for (const TTaxInfo& entry : FTaxArr)
        if (entry.Percent != 0)
            subtotal(entry);
    for (const TTaxInfo& entry : FTaxArr)
        if (entry.Percent == 0)
            subtotal(entry);
    AXml.End();
}

// Bridges the recalculated totals and the amount the guest was billed. A gross line of 100.00 with
// 3 pieces at 25 % becomes 26.67 * 3 = 80.01 net and 20.00 VAT, together 100.01. The rounding is
// then -0.01, and the payable amount stays 100.00 less what is prepaid.
void TPeppolBilling::AddMonetaryTotal(TUblWriter& AXml)
{
    const TCurrency prepaid = Prepaid();
    const TCurrency bill = BillMoney("WaresResultPrice");
    const TCurrency rounding = bill - (FTotalXTax + FTotalTax);
    AXml.Start(QStringLiteral("cac:LegalMonetaryTotal"));
    // Both net amounts are the same figure because no allowance or charge is written at document
    // level.
    AXml.Amount(QStringLiteral("cbc:LineExtensionAmount"), FTotalXTax);
    AXml.Amount(QStringLiteral("cbc:TaxExclusiveAmount"), FTotalXTax);
    AXml.Amount(QStringLiteral("cbc:TaxInclusiveAmount"), FTotalXTax + FTotalTax);
    if (prepaid > TCurrency())
        AXml.Amount(QStringLiteral("cbc:PrepaidAmount"), prepaid);
    if (rounding != TCurrency())
        AXml.Amount(QStringLiteral("cbc:PayableRoundingAmount"), rounding);
    AXml.Amount(QStringLiteral("cbc:PayableAmount"), bill - prepaid);
    AXml.End();
}

void TPeppolBilling::AddLines(TUblWriter& AXml)
{
    // Numbers run from 1 over the written lines only, so skipped rows leave no gaps.
    FLineNumber = 0;
    TDataSet& lines = Lines();
    if (!lines.FieldExists(QStringLiteral("Content")))
        return;
    const QString lineName = FIsCreditNote ? QStringLiteral("cac:CreditNoteLine") : QStringLiteral("cac:InvoiceLine");
    const QString quantityName = FIsCreditNote ? QStringLiteral("cbc:CreditedQuantity")
                                               : QStringLiteral("cbc:InvoicedQuantity");
    for (lines.First(); !lines.Eof(); lines.Next()) {
        if (Excluded())
            continue;
        const int pieces = lines.FieldByName(QStringLiteral("Pcs")).toInt();
        // Guards the division by pieces below. The totals lose nothing, since PrepareLines gave
        // such a line a net of 0.
        if (pieces == 0)
            continue;
        const TCurrency net = Money(lines.FieldByName(QStringLiteral("PriceXVat")));
        // Recovers the unit price exactly, as PrepareLines stored unit times pieces: 80.01 for 3
        // pieces is 800100 / 300 = 2667 cents, or 26.67. The line amounts therefore add up to
        // FTotalXTax.
        const TCurrency unit = Cents(RoundDiv(net.Units(), __int128(pieces) * 100));
        const int percent = int(Money(lines.FieldByName(QStringLiteral("VatPercent"))).Units() / TCurrency::Scale);
        const QString text = lines.FieldByName(QStringLiteral("Text")).toString();
        ++FLineNumber;
        AXml.Start(lineName);
        AXml.Text(QStringLiteral("cbc:ID"), QString::number(FLineNumber));
        AXml.Quantity(quantityName, pieces, QStringLiteral("NPT"));
        AXml.Amount(QStringLiteral("cbc:LineExtensionAmount"), unit * pieces);
        if (!FIsCreditNote)
            AXml.Wrapped(QStringLiteral("cac:OrderLineReference"), QStringLiteral("cbc:LineID"),
                         QString::number(FLineNumber));
        // The item is always written: a line without an item name breaks the
        // published rules, so an empty text still gives the element.
        AXml.Start(QStringLiteral("cac:Item"));
        AXml.Text(QStringLiteral("cbc:Name"), text);
        AXml.Start(QStringLiteral("cac:ClassifiedTaxCategory"));
        AXml.Text(QStringLiteral("cbc:ID"), TaxCategoryId(percent));
        AXml.Text(QStringLiteral("cbc:Percent"), QString::number(percent));
        AXml.Wrapped(QStringLiteral("cac:TaxScheme"), QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
        AXml.End();
        AXml.End();
        AXml.Start(QStringLiteral("cac:Price"));
        AXml.Amount(QStringLiteral("cbc:PriceAmount"), unit);
        AXml.End();
        AXml.End();
    }
}

} // namespace vendrix
