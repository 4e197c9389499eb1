/*
 * Writes a hotel bill as an OIOUBL XML document, in a base class that fixes the element order and
 * a Danish subclass that supplies the identifiers, codes and line details through virtual methods.
 * The lines are first rewritten in their own dataset so that unit price, quantity and VAT agree in
 * whole cents, and the same pass fills a VAT table per rate. BuildDocument then writes header,
 * parties, payments and totals from that table, checks the totals, and writes the lines last. The
 * tax total must come before the monetary total and the check, because it computes the sums that
 * both of them read.
 */
#include "einvoice/OioUbl.h"

#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "data/sets/DataSet.h"
#include "einvoice/UblWriter.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vendrix {

namespace {

const QString kAgency = QStringLiteral("320");

// Keeps the ASCII digits only, so "DK 12-34 56 78" gives "12345678" and a text without digits
// gives an empty string. The range test is deliberately narrow: QChar::isDigit would also accept
// digits of other scripts.
QString DigitsOf(const QString& AText)
{
    QString digits;
    for (const QChar c : AText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

// Finds the table row of a rate or appends one with zero amounts, so each percent occurs once and
// rows stay in the order the rates first appear. The reference is into the vector and a later
// append can invalidate it, so use it before asking for another rate.
TTaxInfo& EntryOf(std::vector<TTaxInfo>& ATable, int APercent)
{
    for (TTaxInfo& entry : ATable)
        if (entry.Percent == APercent)
            return entry;
    ATable.push_back(TTaxInfo{APercent, {}, {}});
    return ATable.back();
}

// One pass over the lines: the unit net price at two decimals from the gross
// line, its VAT at two decimals, both times the pieces, summed per rate.
void NormalisePass(TRowSet& ALines, const QString& ANet, const QString& AVat, bool AQuantityOne,
                   std::vector<TTaxInfo>& ATable)
{
    const bool withContent = ALines.FieldExists(QStringLiteral("Content"));
    for (ALines.First(); !ALines.Eof(); ALines.Next()) {
        // Rows with Content 3 are left as they are and add nothing to the VAT table.
        if (withContent && ALines.FieldByName(QStringLiteral("Content")).toInt() == 3)
            continue;
        const TCurrency price = TCurrency::VarToCurrencyDef(ALines.FieldByName(QStringLiteral("Price")), {});
        const TCurrency rate = TCurrency::VarToCurrencyDef(ALines.FieldByName(QStringLiteral("VatPercent")), {});
        const bool netPositive = TCurrency::VarToCurrencyDef(ALines.FieldByName(ANet), {}) >= TCurrency();
        // In the second pass this is the count that the first pass wrote back, not the one the
        // dataset started with.
        const int pieces = ALines.FieldByName(QStringLiteral("Pcs")).toInt();
        int quantity = AQuantityOne ? 1 : pieces;
        // The quantity takes the sign that makes it agree with the net: 2 pieces with a net of
        // -200.00 become -2, which keeps the unit price positive and puts the minus on the
        // quantity.
        if (netPositive != (pieces >= 0))
            quantity = -quantity;
        // Amounts are held in 1/10000, so 1000000 + rate is the gross share of a net of 100
        // percent. For 250.00 gross, 2 pieces and 25 percent: 2500000 * 10000 / (2 * 1250000) =
        // 10000 cents, a unit net of 100.00. The 128-bit product keeps large amounts from
        // overflowing. Quantity 0 would divide by zero, so it takes the rounded price instead; the
        // multiplication below then makes its net and VAT zero.
        const std::int64_t unitCents = quantity == 0
                                           ? price.Round(2).Units() / 100
                                           : TeInvoice::RoundDiv(__int128(price.Units()) * 10000,
                                                                 __int128(quantity) * (1000000 + rate.Units()));
        // VAT comes from the already rounded unit net, not from the gross: 250000 * 10000 /
        // 1000000 = 2500 cents, or 25.00 a piece. With 2 pieces the line gets net 200.00 and VAT
        // 50.00.
        const std::int64_t unitVatCents = TeInvoice::RoundDiv(__int128(rate.Units()) * unitCents, 1000000);
        const TCurrency net = TeInvoice::Cents(unitCents) * quantity;
        const TCurrency vat = TeInvoice::Cents(unitVatCents) * quantity;
        // Only the count, the net and the VAT are written back. Price must stay untouched, because
        // the second pass and the line writer both start again from that gross amount.
        ALines.Edit();
        ALines.SetFieldByName(QStringLiteral("Pcs"), quantity);
        ALines.SetFieldByName(ANet, QVariant::fromValue(net));
        ALines.SetFieldByName(AVat, QVariant::fromValue(vat));
        ALines.Post();
        // The table is keyed by whole percent: a rate of 25 is held as 250000 units and gives key
        // 25.
        TTaxInfo& entry = EntryOf(ATable, int(rate.Units() / TCurrency::Scale));
        entry.PriceXTax += net;
        entry.Tax += vat;
    }
}

} // namespace

// ---- the OIOUBL builder base ------------------------------------------------

void TOioUblBase::NormaliseLines(TDataSet& ALines, std::vector<TTaxInfo>& ATaxTable, std::vector<TTaxInfo>* AFirstPass)
{
    // The lines are changed in place, which needs a TRowSet; another kind of dataset is refused
    // before anything is modified.
    auto* rows = dynamic_cast<TRowSet*>(&ALines);
    if (!rows)
        throw EOrvantaException(QStringLiteral("TOioUblBase"), QStringLiteral("Prepare"),
                                QStringLiteral("the dataset %1 cannot be edited").arg(ALines.DataSetClassName()));
    // A Content field marks the print-spec layout, whose net and VAT columns have other names than
    // those of the plain ware lines. PrepareLines makes the same choice for the net column, so the
    // two must change together.
    const bool printLines = ALines.FieldExists(QStringLiteral("Content"));
    const QString net = printLines ? QStringLiteral("PriceXVat") : QStringLiteral("PriceExclVat");
    const QString vat = printLines ? QStringLiteral("PriceVat") : QStringLiteral("VatResult");
    ATaxTable.clear();
    NormalisePass(*rows, net, vat, false, ATaxTable);
    // Copied before the check below, since a second pass overwrites the amounts in the table.
    if (AFirstPass)
        *AFirstPass = ATaxTable;
    // Every rate's VAT is its percent of its net, to the 1/10000; else the
    // rounding of the unit prices broke a rate and every line is written again
    // as one piece of its whole amount.
    for (const TTaxInfo& entry : ATaxTable)
        if (entry.Tax.Units() * 100 != __int128(entry.PriceXTax.Units()) * entry.Percent) {
            // Example: 3 pieces for 10.00 gross at 25 percent give a unit net of 2.67 and unit VAT
            // of 0.67, so 8.01 and 2.01 for the line. 25 percent of 8.01 is 2.0025, so the test
            // fails. As one piece the line gives 8.00 and 2.00, which fits. The rows keep their
            // percent and only the amounts are cleared, or the second pass would add to the first.
            for (TTaxInfo& reset : ATaxTable)
                reset.PriceXTax = reset.Tax = TCurrency();
            NormalisePass(*rows, net, vat, true, ATaxTable);
            // One failing rate rewrites the lines of all rates, so there is nothing left to test.
            // The second result is taken as it is, without another check.
            break;
        }
}

// Must run before BuildDocument: it stores the net column's name for NetField, rewrites the lines
// and fills FTaxArr, from which the totals are written.
void TOioUblBase::PrepareLines()
{
    FFieldNamePriceXVat = Lines().FieldExists(QStringLiteral("Content")) ? QStringLiteral("PriceXVat")
                                                                         : QStringLiteral("PriceExclVat");
    NormaliseLines(Lines(), FTaxArr);
}

// Counts the lines that AddLines will really write, by the same two rules: excluded rows are left
// out, and so are rows with 0 pieces, which AddLine drops. A change to either rule belongs in both
// places. It moves the cursor of the shared line dataset, so don't call it from inside a loop over
// those lines.
int TOioUblBase::WrittenLines() const
{
    int count = 0;
    TDataSet& lines = Lines();
    const bool withContent = lines.FieldExists(QStringLiteral("Content"));
    for (lines.First(); !lines.Eof(); lines.Next())
        if (!(withContent && Excluded()) && lines.FieldByName(QStringLiteral("Pcs")).toInt() != 0)
            ++count;
    return count;
}

// Returns false when an attachment can't be read or the totals don't match. The root element is
// still open at both of those points, so ADocument must not be used as a document after a false
// return.
bool TOioUblBase::BuildDocument(QByteArray& ADocument)
{
    TUblWriter xml(&ADocument);
    xml.SetCurrency(BillText("CurrencyCode"));
    xml.StartDocument();
    // CreateRoot leaves the root element open and without content, because AddHeader still adds
    // namespace attributes to it. The End after the lines closes it.
    CreateRoot(xml);
    bool ok = true;
    AddHeader(xml, ok);
    if (!ok)
        return false;
    AddSupplierParty(xml);
    AddCustomerParty(xml);
    if (!FIsCreditNote)
        AddDelivery(xml);
    AddPaymentSections(xml);
    AddTotals(xml);
    // FTotalwTax is set while the tax total is written, so this check can't move above AddTotals.
    // It compares before the lines are written, which is why the line count is worked out
    // separately.
    if (!TotalsMatch(FTotalwTax, WrittenLines()))
        return false;
    AddLines(xml);
    xml.End();
    xml.EndDocument();
    return true;
}

// Attributes have to come before the first child element, so the namespaces are written ahead of
// the document ids. AOk is only ever set to false here; the caller sets it to true beforehand.
void TOioUblBase::AddHeader(TUblWriter& AXml, bool& AOk)
{
    AXml.Attribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    AXml.Attribute(QStringLiteral("xmlns:cac"),
                   QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"));
    AXml.Attribute(QStringLiteral("xmlns:cbc"),
                   QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"));
    AXml.Attribute(QStringLiteral("xmlns:ext"),
                   QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2"));
    AddDocumentIds(AXml);
    if (const QString note = NoteText(true); !note.isEmpty())
        AXml.CData(QStringLiteral("cbc:Note"), note);
    AXml.Code(QStringLiteral("cbc:DocumentCurrencyCode"), BillText("CurrencyCode"), CurrencyListId());
    AddPeriodAndReferences(AXml);
    for (const QString& path : Attachments()) {
        const QString name = QFileInfo(path).fileName();
        QString text;
        // The text is fetched before the reference element is opened, so a failure leaves no
        // half-written attachment element behind. The first failure ends the header and, through
        // AOk, the whole document.
        if (!AttachmentText(path, text)) {
            AOk = false;
            return;
        }
        AXml.Start(QStringLiteral("cac:AdditionalDocumentReference"));
        AXml.Text(QStringLiteral("cbc:ID"), name);
        AXml.Text(QStringLiteral("cbc:DocumentType"), QStringLiteral("Commercial invoice"));
        AXml.Start(QStringLiteral("cac:Attachment"));
        AXml.Start(QStringLiteral("cbc:EmbeddedDocumentBinaryObject"));
        AXml.Attribute(QStringLiteral("mimeCode"), QStringLiteral("application/pdf"));
        AXml.Attribute(QStringLiteral("format"), QStringLiteral("BASE64"));
        AXml.Attribute(QStringLiteral("filename"), name);
        AXml.Characters(text);
        AXml.End();
        AXml.End();
        AXml.End();
    }
}

void TOioUblBase::AddSupplierParty(TUblWriter& AXml)
{
    AXml.Start(QStringLiteral("cac:AccountingSupplierParty"));
    AXml.Start(QStringLiteral("cac:Party"));
    FillSupplierParty(AXml);
    AddContact(AXml, BillText("UserFullName"), BillText("HotelPhone"), BillText("HotelFax"), BillText("HotelEMail"),
               true);
    AXml.End();
    AXml.End();
}

void TOioUblBase::AddCustomerParty(TUblWriter& AXml)
{
    // Trimmed so that a missing first or last name leaves no stray space, and a customer with
    // neither gives an empty name, for which no name element is written.
    const QString name = TString::FormatFullName(QStringLiteral("F L"), BillText("FirstName"), BillText("LastName"),
                                                 QString())
                             .trimmed();
    const QString ean = PartyNumber(BillText("CustomerEntityID"), eicDenmark);
    const QString companyNumber = DigitsOf(BillText("CustomerSENumber"));
    const QString line1 = BillText("Address1");
    const QString line2 = BillText("Address2");
    // Two address lines become one text, "Main Street 1; 2nd floor"; without a second line there
    // is no separator. Both values go into a single arg call, so a "%2" typed in the first line is
    // not replaced by the second.
    const QString lines = line2.isEmpty() ? line1 : QStringLiteral("%1; %2").arg(line1, line2);
    AXml.Start(QStringLiteral("cac:AccountingCustomerParty"));
    AXml.Start(QStringLiteral("cac:Party"));
    // The ZZZ scheme is what tells FillPartyIdentification that this party is the customer.
    FillPartyIdentification(AXml, ean, name, BillText("Address"), lines, BillText("City"), BillText("ZipCode"),
                            BillText("CountryCode"), QStringLiteral("ZZZ"));
    FillCustomerPartyExtra(AXml, name, companyNumber);
    AddContact(AXml, BillText("Attention"), BillText("Phone"), BillText("Fax"), BillText("Email"), false);
    AXml.End();
    AXml.End();
}

// Writes nothing by default. A subclass can add elements here, between the customer's
// identification and its contact.
void TOioUblBase::FillCustomerPartyExtra(TUblWriter& AXml, const QString& AName, const QString& ACompanyNumber)
{
    Q_UNUSED(AXml);
    Q_UNUSED(AName);
    Q_UNUSED(ACompanyNumber);
}

void TOioUblBase::AddDelivery(TUblWriter& AXml)
{
    const QDate departure = BillDate("DepartureDate");
    AXml.Start(QStringLiteral("cac:Delivery"));
    // A bill without a valid departure date is delivered on the date of the bill itself.
    AXml.Date(QStringLiteral("cbc:ActualDeliveryDate"),
              departure.isValid() ? departure : Bill().FieldByName(QStringLiteral("Now")).toDateTime().date());
    AXml.Start(QStringLiteral("cac:DeliveryLocation"));
    AXml.Start(QStringLiteral("cac:Address"));
    // The delivery is at the hotel, in the hotel's country.
    FillAddress(AXml, BillText("HotelAddress"), QString(), BillText("HotelCity"), BillText("HotelZipCode"),
                BillText("HotelCountryCode"));
    AXml.End();
    AXml.End();
    AXml.End();
}

// An invoice gets one payment means, then a prepaid payment per payment row. A credit note has no
// payment means, and its payment rows become allowances instead.
void TOioUblBase::AddPaymentSections(TUblWriter& AXml)
{
    if (!FIsCreditNote) {
        // The due date is stored first, so PreparePaymentMeans finds it filled in and may still
        // change it before it is written.
        FPaymentMeansData.LastPaymentDate = DueDate();
        PreparePaymentMeans();
        const TOioPaymentMeansData& means = FPaymentMeansData;
        AXml.Start(QStringLiteral("cac:PaymentMeans"));
        AXml.Code(QStringLiteral("cbc:PaymentMeansCode"), means.Code, QStringLiteral("UNCL4461"));
        AXml.Date(QStringLiteral("cbc:PaymentDueDate"), means.LastPaymentDate);
        AXml.Code(QStringLiteral("cbc:PaymentChannelCode"), means.PayeeFinancialAccountSchemeId,
                  QStringLiteral("urn:oioubl:codelist:paymentchannelcode-1.1"), kAgency);
        // The code that PreparePaymentMeans chose decides the account details: 93 writes the
        // payment id and the creditor number, 42 the hotel's bank account. Another code would
        // write only the common elements above, so a new one needs its own branch.
        if (means.Code == QLatin1String("93")) {
            AXml.Text(QStringLiteral("cbc:InstructionID"), means.PaymentId);
            AXml.Text(QStringLiteral("cbc:PaymentID"), QStringLiteral("71"));
            AXml.Wrapped(QStringLiteral("cac:CreditAccount"), QStringLiteral("cbc:AccountID"),
                         GiroNumber(BillText("CreditorNumber")));
        } else if (means.Code == QLatin1String("42")) {
            AXml.Start(QStringLiteral("cac:PayeeFinancialAccount"));
            AXml.Id(QStringLiteral("cbc:ID"), BillText("HotelBankAccount"), means.PayeeFinancialAccountSchemeId);
            if (const QString branch = BillText("HotelBankID"); !branch.isEmpty())
                AXml.Wrapped(QStringLiteral("cac:FinancialInstitutionBranch"), QStringLiteral("cbc:ID"), branch);
            AXml.End();
        }
        AXml.End();
    }
    TDataSet& payments = Payments();
    for (payments.First(); !payments.Eof(); payments.Next()) {
        const int type = payments.FieldByName(QStringLiteral("PaymentType")).toInt();
        // Payments of types 1 and 2 are not written, neither as prepaid payments nor as
        // allowances.
        if (type == 1 || type == 2)
            continue;
        const QString text = payments.FieldByName(QStringLiteral("Text")).toString();
        const TCurrency total = Money(payments.FieldByName(QStringLiteral("Total")));
        if (!FIsCreditNote) {
            // A payment without its moment was paid when the bill was made.
            QDateTime date = payments.FieldByName(QStringLiteral("Date")).toDateTime();
            if (!date.isValid())
                date = Bill().FieldByName(QStringLiteral("Now")).toDateTime();
            AXml.Start(QStringLiteral("cac:PrepaidPayment"));
            AXml.Text(QStringLiteral("cbc:ID"), text);
            AXml.Amount(QStringLiteral("cbc:PaidAmount"), total);
            AXml.Date(QStringLiteral("cbc:ReceivedDate"), date.date());
            AXml.Date(QStringLiteral("cbc:PaidDate"), date.date());
            if (date.time().isValid())
                AXml.Text(QStringLiteral("cbc:PaidTime"), date.time().toString(QStringLiteral("hh:mm:ss")));
            AXml.Text(QStringLiteral("cbc:InstructionID"),
                      payments.FieldByName(QStringLiteral("TransactionNumber")).toString());
            AXml.End();
        } else {
            // ChargeIndicator false makes this a deduction, so the amount itself is written
            // without a sign: a payment of -50.00 appears as 50.00. It is given the 0 percent tax
            // category.
            AXml.Start(QStringLiteral("cac:AllowanceCharge"));
            AXml.Text(QStringLiteral("cbc:ID"), text);
            AXml.Text(QStringLiteral("cbc:ChargeIndicator"), QStringLiteral("false"));
            AXml.Amount(QStringLiteral("cbc:Amount"), total < TCurrency() ? -total : total);
            AXml.Start(QStringLiteral("cac:TaxCategory"));
            FillTaxCategory(AXml, 0);
            AXml.End();
            AXml.End();
        }
    }
}

void TOioUblBase::AddTotals(TUblWriter& AXml)
{
    AddTaxTotal(AXml);
    AddMonetaryTotal(AXml);
}

// Writes the VAT table and adds up FTotalXTax and FTotalwTax on the way. Both start from zero, so
// building the document again doesn't double them. With 200.00 plus 50.00 VAT at 25 percent and
// 30.00 at 0 percent, they end at 230.00 and 280.00.
void TOioUblBase::AddTaxTotal(TUblWriter& AXml)
{
    FTotalXTax = TCurrency();
    FTotalwTax = TCurrency();
    // The overall VAT is summed in a loop of its own because its element stands before the
    // subtotals.
    TCurrency tax;
    for (const TTaxInfo& entry : FTaxArr)
        tax += entry.Tax;
    AXml.Start(QStringLiteral("cac:TaxTotal"));
    AXml.Amount(QStringLiteral("cbc:TaxAmount"), tax);
    auto subtotal = [&](const TTaxInfo& AEntry) {
        AXml.Start(QStringLiteral("cac:TaxSubtotal"));
        AXml.Amount(QStringLiteral("cbc:TaxableAmount"), AEntry.PriceXTax);
        AXml.Amount(QStringLiteral("cbc:TaxAmount"), AEntry.Tax);
        AXml.Start(QStringLiteral("cac:TaxCategory"));
        FillTaxCategory(AXml, AEntry.Percent);
        AXml.End();
        AXml.End();
        FTotalXTax += AEntry.PriceXTax;
        FTotalwTax += AEntry.PriceXTax + AEntry.Tax;
    };
    // Rates with VAT come first and the 0 percent row last, whatever order the lines brought them
    // in. The table has one row per percent, so the second loop can stop at its first hit.
    for (const TTaxInfo& entry : FTaxArr)
        if (entry.Percent != 0)
            subtotal(entry);
    for (const TTaxInfo& entry : FTaxArr)
        if (entry.Percent == 0) {
            subtotal(entry);
            break;
        }
    AXml.End();
}

// Needs the sums left by AddTaxTotal. The bill's own total leads, and the written lines are
// reconciled to it by the rounding amount.
void TOioUblBase::AddMonetaryTotal(TUblWriter& AXml)
{
    const TCurrency prepaid = Prepaid();
    const TCurrency prepaidAbs = prepaid < TCurrency() ? -prepaid : prepaid;
    const TCurrency bill = BillMoney("WaresResultPrice");
    AXml.Start(QStringLiteral("cac:LegalMonetaryTotal"));
    AXml.Amount(QStringLiteral("cbc:LineExtensionAmount"), FTotalXTax);
    // Gets both the net and the VAT, since the subclass decides which of the two this element
    // holds.
    SetTaxExclusiveAmount(AXml, FTotalXTax, FTotalwTax - FTotalXTax);
    AXml.Amount(QStringLiteral("cbc:TaxInclusiveAmount"), FIsCreditNote ? bill - prepaidAbs : bill);
    if (prepaid != TCurrency()) {
        if (FIsCreditNote)
            AXml.Amount(QStringLiteral("cbc:AllowanceTotalAmount"), prepaidAbs);
        else
            AXml.Amount(QStringLiteral("cbc:PrepaidAmount"), prepaid);
    }
    // The difference between the bill and the written lines: a bill of 280.00 against lines of
    // 280.02 gives -0.02. It is left out when it is zero.
    if (const TCurrency rounding = (bill - FTotalwTax).Round(4); rounding != TCurrency())
        AXml.Amount(QStringLiteral("cbc:PayableRoundingAmount"), rounding);
    // On an invoice the prepaid amount counts with its sign: 280.00 less 100.00 leaves 180.00,
    // while a prepaid of -20.00 gives 300.00. A credit note subtracts its size whatever the sign.
    AXml.Amount(QStringLiteral("cbc:PayableAmount"), FIsCreditNote ? bill - prepaidAbs : bill - prepaid);
    AXml.End();
}

void TOioUblBase::FillPartyIdentification(TUblWriter& AXml, const QString& AId, const QString& AName,
                                          const QString& AStreet, const QString& AStreetLines, const QString& ACity,
                                          const QString& AZip, const QString& ACountryCode, const QString& AScheme)
{
    const bool customer = AScheme == QLatin1String("ZZZ");
    // A customer number of 0 or less means there is none to write. Other parties skip this block
    // and get just the name and address.
    if (customer && BillInt("CustomerNumber") > 0) {
        AXml.Start(QStringLiteral("cac:PartyIdentification"));
        AXml.Id(QStringLiteral("cbc:ID"), QString::number(BillInt("CustomerNumber")), QStringLiteral("ZZZ"));
        AXml.End();
    }
    FillPartyNameAndAddress(AXml, AName, AStreet, AStreetLines, ACity, AZip, ACountryCode);
}

void TOioUblBase::FillPartyNameAndAddress(TUblWriter& AXml, const QString& AName, const QString& AStreet,
                                          const QString& AStreetLines, const QString& ACity, const QString& AZip,
                                          const QString& ACountryCode)
{
    if (!AName.isEmpty())
        AXml.Wrapped(QStringLiteral("cac:PartyName"), QStringLiteral("cbc:Name"), AName);
    // A country alone doesn't make an address, so the element is skipped when street, city and zip
    // are all empty. AddDelivery calls FillAddress directly and isn't subject to this test.
    if (AStreet.isEmpty() && AStreetLines.isEmpty() && ACity.isEmpty() && AZip.isEmpty())
        return;
    AXml.Start(QStringLiteral("cac:PostalAddress"));
    FillAddress(AXml, AStreet, AStreetLines, ACity, AZip, ACountryCode);
    AXml.End();
}

void TOioUblBase::FillAddress(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines,
                              const QString& ACity, const QString& AZip, const QString& ACountryCode)
{
    FillStreet(AXml, AStreet, AStreetLines);
    AXml.Text(QStringLiteral("cbc:CityName"), ACity);
    AXml.Text(QStringLiteral("cbc:PostalZone"), AZip);
    // Each address carries its own party's country.
    AXml.Start(QStringLiteral("cac:Country"));
    AXml.Code(QStringLiteral("cbc:IdentificationCode"), IsoCountry(ACountryCode, DefaultCountry()),
              QStringLiteral("ISO3166-1:Alpha2"));
    AXml.End();
}

// Virtual on its own so that a subclass can change the street elements without repeating the city,
// zip and country.
void TOioUblBase::FillStreet(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines)
{
    WriteStreet(AXml, AStreet, AStreetLines);
}

void TOioUblBase::AddLegalEntity(TUblWriter& AXml, const QString& AId, const QString& AScheme, const QString& AName)
{
    const bool chain = THotelSetupTX::SettingBool(hsGetEInvoiceRegNameFromChain, BillInt("HotelCustomerNumber"));
    AXml.Start(QStringLiteral("cac:PartyLegalEntity"));
    AXml.Text(QStringLiteral("cbc:RegistrationName"), chain ? BillText("HotelChainName") : AName);
    // Without a scheme the company id is written as plain text; otherwise it carries the scheme
    // and the agency.
    if (AScheme.isEmpty())
        AXml.Text(QStringLiteral("cbc:CompanyID"), AId);
    else
        AXml.Id(QStringLiteral("cbc:CompanyID"), AId, AScheme, kAgency);
    AXml.End();
}

void TOioUblBase::AddContact(TUblWriter& AXml, const QString& AName, const QString& APhone, const QString& AFax,
                             const QString& AMail, bool ASupplier)
{
    // The name decides whether there is a contact: without it, a phone number or mail address
    // alone is not written.
    if (AName.isEmpty())
        return;
    AXml.Start(QStringLiteral("cac:Contact"));
    FillContactId(AXml, AName, ASupplier);
    // Only the supplier's contact carries name, phone, fax and mail here. For the customer,
    // FillContactId writes everything the contact contains.
    if (ASupplier) {
        AXml.Text(QStringLiteral("cbc:Name"), AName);
        AXml.Text(QStringLiteral("cbc:Telephone"), APhone);
        AXml.Text(QStringLiteral("cbc:Telefax"), AFax);
        AXml.Text(QStringLiteral("cbc:ElectronicMail"), AMail);
    }
    AXml.End();
}

void TOioUblBase::AddLine(TUblWriter& AXml, int AQuantity, const QString& AText, TCurrency AUnitPrice, TCurrency AVat,
                          int APercent)
{
    // Returns before the line number is raised, so the numbers run 1, 2, 3 without gaps and agree
    // with WrittenLines.
    if (AQuantity == 0)
        return;
    const TCurrency amount = AUnitPrice * AQuantity;
    // Raised before AddLineTax is called, which may refer to the current line by this number.
    ++FLineNumber;
    AXml.Start(FIsCreditNote ? QStringLiteral("cac:CreditNoteLine") : QStringLiteral("cac:InvoiceLine"));
    AXml.Text(QStringLiteral("cbc:ID"), QString::number(FLineNumber));
    AddQuantity(AXml, AQuantity);
    AXml.Amount(QStringLiteral("cbc:LineExtensionAmount"), amount);
    AddLineTax(AXml, APercent, amount, AVat);
    // The item is always written: a line without one breaks the schema, so an
    // empty text still gives the element.
    AXml.Start(QStringLiteral("cac:Item"));
    AXml.Text(QStringLiteral("cbc:Name"), AText);
    AXml.Start(QStringLiteral("cac:ClassifiedTaxCategory"));
    FillTaxCategory(AXml, APercent);
    AXml.End();
    AXml.End();
    AXml.Start(QStringLiteral("cac:Price"));
    AXml.Amount(QStringLiteral("cbc:PriceAmount"), AUnitPrice);
    AXml.End();
    AXml.End();
}

// ---- the Danish OIOUBL 2.02 document ----------------------------------------

QString TEInvoice2DK::Cvr() const
{
    // Adds the country prefix to the bare digits: "12 34 56 78" gives "DK12345678". The length
    // isn't tested here; CheckParties requires the 8 digits.
    return QStringLiteral("DK") + DigitsOf(BillText("HotelSeNo"));
}

// Stops at the first failure and leaves its text in FErrorMessage. The EAN is read exactly as
// AddCustomerParty reads it, so the number tested is the number written.
bool TEInvoice2DK::CheckParties()
{
    if (DigitsOf(BillText("HotelSeNo")).size() != 8) {
        FErrorMessage = QCoreApplication::translate("TEInvoice2DK", "The hotel's CVR number must have 8 digits.");
        return false;
    }
    // The customer's EAN is its endpoint, and the only identifier this document
    // carries of it: an empty endpoint is refused by the schema.
    const QString ean = PartyNumber(BillText("CustomerEntityID"), eicDenmark);
    if (ean.isEmpty()) {
        FErrorMessage = QCoreApplication::translate("TEInvoice2DK", "The customer's EAN number is missing.");
        return false;
    }
    if (!ValidGln(ean)) {
        FErrorMessage = QCoreApplication::translate("TEInvoice2DK", "The customer's EAN number %1 is not valid.")
                            .arg(ean);
        return false;
    }
    return true;
}

void TEInvoice2DK::CreateRoot(TUblWriter& AXml)
{
    AXml.Start(FIsCreditNote ? QStringLiteral("CreditNote") : QStringLiteral("Invoice"));
    AXml.Attribute(QStringLiteral("xmlns"),
                   FIsCreditNote ? QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2")
                                 : QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"));
}

// A giro identification number on the bill selects the FIK card; without one the invoice asks for
// a bank transfer. The two codes must be the ones AddPaymentSections tests for, and the channel
// value is also written as the scheme of the bank account.
void TEInvoice2DK::PreparePaymentMeans()
{
    FPaymentMeansData.PaymentId = GiroNumber(BillText("GiroIdentificationNumber"));
    const bool card = !FPaymentMeansData.PaymentId.isEmpty();
    FPaymentMeansData.Code = card ? QStringLiteral("93") : QStringLiteral("42");
    FPaymentMeansData.PayeeFinancialAccountSchemeId = card ? QStringLiteral("DK:FIK") : QStringLiteral("DK:BANK");
}

void TEInvoice2DK::FillSupplierParty(TUblWriter& AXml)
{
    const QString cvr = Cvr();
    AXml.Id(QStringLiteral("cbc:EndpointID"), cvr, QStringLiteral("DK:CVR"), kAgency);
    AXml.Start(QStringLiteral("cac:PartyIdentification"));
    AXml.Id(QStringLiteral("cbc:ID"), cvr, QStringLiteral("DK:CVR"));
    AXml.End();
    FillPartyNameAndAddress(AXml, BillText("HotelName"), BillText("HotelAddress"), QString(), BillText("HotelCity"),
                            BillText("HotelZipCode"), BillText("HotelCountryCode"));
    AddLegalEntity(AXml, cvr, QStringLiteral("DK:CVR"), BillText("HotelName"));
}

void TEInvoice2DK::FillAddress(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines,
                               const QString& ACity, const QString& AZip, const QString& ACountryCode)
{
    // The format code goes ahead of the street. Because the base calls FillAddress virtually, the
    // postal addresses and the delivery address all get it.
    AXml.Code(QStringLiteral("cbc:AddressFormatCode"), QStringLiteral("StructuredDK"),
              QStringLiteral("urn:oioubl:codelist:addressformatcode-1.1"), kAgency);
    TOioUblBase::FillAddress(AXml, AStreet, AStreetLines, ACity, AZip, ACountryCode);
}

void TEInvoice2DK::FillContactId(TUblWriter& AXml, const QString& AName, bool ASupplier)
{
    const QString account = BillText("BuyersAccount");
    // With the mapping rule set, the customer's account becomes the contact id and the name moves
    // to its own element. This must stay limited to the customer: AddContact writes the supplier's
    // name itself, and a second cbc:Name would follow.
    if (!ASupplier && !account.isEmpty()
        && MappingRule(BillInt("CustomerNumber"), efmrMappingBuyerIDFromAccountNotMail)) {
        AXml.Text(QStringLiteral("cbc:ID"), account);
        AXml.Text(QStringLiteral("cbc:Name"), AName);
        return;
    }
    AXml.Text(QStringLiteral("cbc:ID"), AName);
}

void TEInvoice2DK::AddQuantity(TUblWriter& AXml, int AQuantity)
{
    AXml.Quantity(FIsCreditNote ? QStringLiteral("cbc:CreditedQuantity") : QStringLiteral("cbc:InvoicedQuantity"),
                  AQuantity, QStringLiteral("NPT"));
}

void TEInvoice2DK::AddLines(TUblWriter& AXml)
{
    // Numbering restarts with each document, since the builder object keeps the counter.
    FLineNumber = 0;
    TDataSet& lines = Lines();
    const bool withContent = lines.FieldExists(QStringLiteral("Content"));
    for (lines.First(); !lines.Eof(); lines.Next()) {
        if (withContent && Excluded())
            continue;
        const int quantity = lines.FieldByName(QStringLiteral("Pcs")).toInt();
        const TCurrency net = Money(lines.FieldByName(NetField()));
        // Turns the line's net back into a unit price in cents: 200.00 is 2000000 units, and for 2
        // pieces 2000000 / 200 gives 10000 cents, or 100.00. NormaliseLines made the net a
        // multiple of the quantity, so nothing is lost and AddLine arrives at the same net.
        // Quantity 0 only avoids the division; AddLine drops that line.
        const TCurrency unit = quantity == 0 ? net.Round(2) : Cents(RoundDiv(net.Units(), __int128(quantity) * 100));
        // The line's VAT is what remains of the gross after its net, here 250.00 - 200.00 = 50.00.
        const TCurrency vat = Money(lines.FieldByName(QStringLiteral("Price"))) - net;
        const int percent = int(Money(lines.FieldByName(QStringLiteral("VatPercent"))).Units() / TCurrency::Scale);
        AddLine(AXml, quantity, lines.FieldByName(QStringLiteral("Text")).toString(), unit, vat, percent);
    }
}

void TEInvoice2DK::AddLineTax(TUblWriter& AXml, int APercent, TCurrency ALineAmount, TCurrency AVatAmount)
{
    // The order line reference has to stand before the tax total, and only an invoice with a
    // requisition number gets one. It repeats the line's own number.
    if (!FIsCreditNote && !BillText("RequisitionNumber").isEmpty())
        AXml.Wrapped(QStringLiteral("cac:OrderLineReference"), QStringLiteral("cbc:LineID"),
                     QString::number(FLineNumber));
    AXml.Start(QStringLiteral("cac:TaxTotal"));
    AXml.Amount(QStringLiteral("cbc:TaxAmount"), AVatAmount);
    // A line has a single rate, so its one subtotal repeats the line's VAT.
    AXml.Start(QStringLiteral("cac:TaxSubtotal"));
    AXml.Amount(QStringLiteral("cbc:TaxableAmount"), ALineAmount);
    AXml.Amount(QStringLiteral("cbc:TaxAmount"), AVatAmount);
    AXml.Start(QStringLiteral("cac:TaxCategory"));
    FillTaxCategory(AXml, APercent);
    AXml.End();
    AXml.End();
    AXml.End();
}

void TEInvoice2DK::FillPartyIdentification(TUblWriter& AXml, const QString& AId, const QString& AName,
                                           const QString& AStreet, const QString& AStreetLines, const QString& ACity,
                                           const QString& AZip, const QString& ACountryCode, const QString& AScheme)
{
    // The endpoint comes first, then the GLN as an identification. The base call adds the customer
    // number as a second identification, followed by name and address, and the legal entity closes
    // the sequence.
    AXml.Id(QStringLiteral("cbc:EndpointID"), AId, QStringLiteral("GLN"), kAgency);
    if (!AId.isEmpty()) {
        AXml.Start(QStringLiteral("cac:PartyIdentification"));
        AXml.Id(QStringLiteral("cbc:ID"), AId, QStringLiteral("GLN"));
        AXml.End();
    }
    TOioUblBase::FillPartyIdentification(AXml, AId, AName, AStreet, AStreetLines, ACity, AZip, ACountryCode, AScheme);
    AddLegalEntity(AXml, AId, QStringLiteral("ZZZ"), AName);
}

void TEInvoice2DK::AddDocumentIds(TUblWriter& AXml)
{
    AXml.Text(QStringLiteral("cbc:UBLVersionID"), QStringLiteral("2.0"));
    AXml.Text(QStringLiteral("cbc:CustomizationID"), QStringLiteral("OIOUBL-2.02"));
    AXml.Id(QStringLiteral("cbc:ProfileID"), QStringLiteral("urn:www.nesubl.eu:profiles:profile5:ver2.0"),
            QStringLiteral("urn:oioubl:id:profileid-1.5"), kAgency);
    AXml.Text(QStringLiteral("cbc:ID"), FInvoiceId);
    AXml.Date(QStringLiteral("cbc:IssueDate"), Bill().FieldByName(QStringLiteral("Now")).toDateTime().date());
}

// Writes only the content of a tax category; the caller opens and closes the element. That lets
// the same values serve the subtotals, the allowances and the ClassifiedTaxCategory of an item.
void TEInvoice2DK::FillTaxCategory(TUblWriter& AXml, int APercent)
{
    AXml.Id(QStringLiteral("cbc:ID"), TaxCategoryId(APercent), QStringLiteral("urn:oioubl:id:taxcategoryid-1.1"),
            kAgency);
    AXml.Text(QStringLiteral("cbc:Percent"), QString::number(APercent));
    AXml.Start(QStringLiteral("cac:TaxScheme"));
    AXml.Id(QStringLiteral("cbc:ID"), QStringLiteral("63"), QStringLiteral("urn:oioubl:id:taxschemeid-1.1"), kAgency);
    AXml.Text(QStringLiteral("cbc:Name"), QStringLiteral("Moms"));
    AXml.End();
}

void TEInvoice2DK::SetTaxExclusiveAmount(TUblWriter& AXml, TCurrency ANet, TCurrency AVat)
{
    Q_UNUSED(ANet);
    // In OIOUBL this element holds the VAT amount, not the net: a net of 200.00 with 50.00 VAT
    // writes 50.00.
    AXml.Amount(QStringLiteral("cbc:TaxExclusiveAmount"), AVat);
}

QString TEInvoice2DK::TaxCategoryId(int APercent) const
{
    return APercent == 25 ? QStringLiteral("StandardRated") : QStringLiteral("ZeroRated");
}

} // namespace vendrix
