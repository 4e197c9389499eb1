/*
 * Turns a bill's three print datasets into an e-invoice and saves it, leaving the layout to
 * derived classes. Document keeps pointers to the caller's datasets, prepares them, has the
 * parties checked and then asks BuildDocument for the bytes; GenerateDoc adds the writing to disk.
 * The datasets are borrowed and partly edited in place, and the bill helpers read whatever row is
 * current, so the cursor position matters. Refusals leave their reason in FErrorMessage, which
 * starts empty for a new document.
 */
#include "einvoice/EInvoiceBase.h"

#include "core/FileCL.h"
#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerComponent.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "einvoice/UblWriter.h"
#include "session/Hotels.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace vendrix {

namespace {

// HasInvoicedPart and Prepaid share this test, so a payment is either invoiced or prepaid, never
// both.
bool Invoiced(int APaymentType)
{
    return APaymentType == ptLedger || APaymentType == ptVoucher;
}

// Changing values needs a TRowSet; another kind of dataset raises an exception instead of going
// out with the wrong signs.
TRowSet& Editable(TDataSet& ASet)
{
    auto* rows = dynamic_cast<TRowSet*>(&ASet);
    if (!rows)
        throw EOrvantaException(QStringLiteral("TeInvoice"), QStringLiteral("Prepare"),
                                QStringLiteral("the dataset %1 cannot be edited").arg(ASet.DataSetClassName()));
    return *rows;
}

// Every named money field of every row times -1, and with APieces the quantity.
void Negate(TDataSet& ASet, const QStringList& AFields, bool APieces = false)
{
    // The rows change in the caller's own dataset, and the cursor ends up past the last row.
    TRowSet& rows = Editable(ASet);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        for (const QString& field : AFields)
            if (rows.FieldExists(field))
                rows.SetFieldByName(field,
                                    QVariant::fromValue(-TCurrency::VarToCurrencyDef(rows.FieldByName(field), {})));
        if (APieces)
            rows.SetFieldByName(QStringLiteral("Pcs"), -rows.FieldByName(QStringLiteral("Pcs")).toInt());
        rows.Post();
    }
}

// Takes only ASCII 0 to 9 and drops the rest: "12 34" gives "1234" and 4. The check digit tests
// compare this count with a fixed length, after testing the text's own length, to be sure that
// nothing but digits was there.
int Digits(const QString& AText, QString* AOut)
{
    QString digits;
    for (const QChar c : AText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    *AOut = digits;
    return int(digits.size());
}

} // namespace

TYesNo TeInvoice::Document(TDataSet& AAdsBill, TDataSet& AAdsWare, TDataSet& AAdsPayment,
                           const QStringList& AAttachments, QByteArray& ADocument)
{
    FBill = &AAdsBill;
    FLines = &AAdsWare;
    FPayments = &AAdsPayment;
    FAttachments = AAttachments;
    FErrorMessage.clear();
    FFileName.clear();
    ADocument.clear();
    // Prepare comes first because CheckParties may rely on the prepared datasets. When there is no
    // invoiced part, ynUndefined comes back with an empty FErrorMessage.
    if (!Prepare() || !CheckParties())
        return ynUndefined;
    return BuildDocument(ADocument) ? ynYes : ynNo;
}

TYesNo TeInvoice::GenerateDoc(TDataSet& AAdsBill, TDataSet& AAdsWare, TDataSet& AAdsPayment,
                              const QStringList& AAttachments)
{
    QByteArray document;
    const TYesNo result = Document(AAdsBill, AAdsWare, AAdsPayment, AAttachments, document);
    // Only a complete document reaches the disk. A ynNo can therefore come from BuildDocument or
    // from a failed write; FErrorMessage tells them apart.
    if (result != ynYes)
        return result;
    return WriteFile(document) ? ynYes : ynNo;
}

void TeInvoice::SplitStreetAndNumber(const QString& AAddress, QString& AStreet, QString& ANumber) const
{
    for (qsizetype i = 0; i < AAddress.size(); ++i)
        if (AAddress.at(i) >= QLatin1Char('0') && AAddress.at(i) <= QLatin1Char('9')) {
            // "Nygade 12 B" splits into "Nygade " and "12 B"; the blank left on the street is
            // trimmed by WriteStreet. An address that begins with a digit gives an empty street.
            AStreet = AAddress.left(i);
            ANumber = AAddress.mid(i);
            return;
        }
    AStreet = AAddress;
    ANumber = QStringLiteral("0");
}

QString TeInvoice::DocumentFileName(const QString& AReceiptNumber)
{
    return QStringLiteral("EFaktura") + AReceiptNumber + QStringLiteral(".xml");
}

bool TeInvoice::ValidGln(const QString& AGln)
{
    QString digits;
    if (AGln.size() != 13 || Digits(AGln, &digits) != 13)
        return false;
    int sum = 0;
    // Weights alternate 1 and 3 from the left. For 1234567890128 the first twelve digits sum to
    // 92, and 10 - 2 gives the check digit 8. The outer remainder below turns 10 into 0 when the
    // sum ends in 0.
    for (int i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    return digits.at(12).digitValue() == (10 - sum % 10) % 10;
}

bool TeInvoice::ValidNorwegianOrganisationNumber(const QString& ANumber)
{
    QString digits;
    if (ANumber.size() != 9 || Digits(ANumber, &digits) != 9)
        return false;
    // Weights 3 2 7 6 5 4 3 2 from the left; a remainder of 1 makes no number.
    static const int weights[] = {3, 2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += digits.at(i).digitValue() * weights[i];
    // For 123456785 the weighted sum is 138, the remainder 6 and the check digit 5. Remainder 0
    // gives 11, which the outer remainder turns into 0; remainder 1 gives 10, which no single
    // digit can express.
    const int check = (11 - sum % 11) % 11;
    return check != 10 && check == digits.at(8).digitValue();
}

bool TeInvoice::ValidSwedishOrganisationNumber(const QString& ANumber)
{
    QString digits;
    if (ANumber.size() != 10 || Digits(ANumber, &digits) != 10)
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        // A doubled digit counts by its own digit sum: 7 becomes 14 and adds 1 + 4 = 5. For
        // 1234567897 the sum is 43, so the last digit has to be 7.
        const int digit = digits.at(i).digitValue() * (i % 2 == 0 ? 2 : 1);
        sum += digit / 10 + digit % 10;
    }
    return digits.at(9).digitValue() == (10 - sum % 10) % 10;
}

QString TeInvoice::PartyNumber(const QString& AText, int ACountry)
{
    QString digits;
    const int count = Digits(AText, &digits);
    const int longest = ACountry == eicNorway ? 9 : ACountry == eicSweden ? 18 : 13;
    // Digits are cut only when the whole excess consists of zeros. For Norway "000123456785" loses
    // its three zeros, while a number that is too long for another reason stays as it is, so that
    // a length check can still refuse it.
    if (count > longest) {
        const QString excess = digits.left(count - longest);
        if (excess.count(QLatin1Char('0')) == excess.size())
            digits = digits.mid(count - longest);
    }
    return digits;
}

bool TeInvoice::TotalsBalance(TCurrency ABillTotal, TCurrency AComputedTotal, int ALines)
{
    // A cent is 100 units, as in Cents. One or two lines allow 100 units, five lines allow 250,
    // which is two and a half cents; a negative line count is taken as 0.
    const TCurrency allowed = std::max(TCurrency::FromUnits(50) * std::max(ALines, 0), TCurrency::FromUnits(100));
    const TCurrency difference = ABillTotal - AComputedTotal;
    return (difference < TCurrency() ? -difference : difference) <= allowed;
}

QString TeInvoice::GiroNumber(const QString& AText)
{
    const QString text = AText.trimmed();
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // Returns the text and not the parsed value, so leading zeros survive: "00123" stays "00123",
    // while "000", letters or a number beyond 64 bits give "".
    return ok && value != 0 ? text : QString();
}

// ADenominator must not be 0, and the rounded quotient has to fit in 64 bits. The 128-bit
// arguments leave room for the product of two 64-bit amounts.
std::int64_t TeInvoice::RoundDiv(__int128 ANumerator, __int128 ADenominator)
{
    // Moves the sign to the numerator, so the rounding below needs to look at one sign only.
    if (ADenominator < 0) {
        ANumerator = -ANumerator;
        ADenominator = -ADenominator;
    }
    __int128 quotient = ANumerator / ADenominator;
    const __int128 rest = ANumerator % ADenominator;
    // Division truncates towards zero and the remainder takes the numerator's sign. 7 / 2 gives 3
    // with rest 1 and becomes 4; -7 / 2 gives -3 with rest -1 and becomes -4.
    if (rest * 2 >= ADenominator && ANumerator >= 0)
        ++quotient;
    else if (-rest * 2 >= ADenominator && ANumerator < 0)
        --quotient;
    return static_cast<std::int64_t>(quotient);
}

QString TeInvoice::IsoCountry(const QString& ACountryCode, const QString& ADefault)
{
    // A two-character code is used without a lookup, so " dk " gives "DK"; other lengths go
    // through TCountryFX.
    const QString code = ACountryCode.trimmed().toUpper();
    if (code.size() == 2)
        return code;
    if (!code.isEmpty())
        if (const QString iso = TCountryFX::ISO2FromCountryCode(code).trimmed().toUpper(); iso.size() == 2)
            return iso;
    return ADefault;
}

bool TeInvoice::TotalsMatch(TCurrency AComputed, int ALines)
{
    // Refused in either direction: a total above the bill is no better than one below.
    TCurrency billTotal = BillMoney("WaresResultPrice");
    // The bill total can be negative even after the signs are turned: a bill of 100 with 150
    // prepaid is a credit note, and turning makes its total -100.
    if (billTotal < TCurrency())
        billTotal = -billTotal;
    if (AComputed < TCurrency())
        AComputed = -AComputed;
    if (TotalsBalance(billTotal, AComputed, ALines))
        return true;
    FErrorMessage = QCoreApplication::translate("TeInvoice",
                                                "The e-invoice's total %1 does not match the bill's total %2.")
                        .arg(QLocale::c().toString(AComputed.Round(2).ToDouble(), 'f', 2),
                             QLocale::c().toString(billTotal.Round(2).ToDouble(), 'f', 2));
    return false;
}

// Reads the current row, so the caller must have placed the line cursor.
bool TeInvoice::Excluded() const
{
    return FLines->FieldByName(QStringLiteral("Content")).toInt() == 3;
}

// A null field reads as "" and blanks are trimmed, so callers can use isEmpty to test for a
// missing value.
QString TeInvoice::BillText(const char* AField) const
{
    return FBill->FieldByName(QLatin1String(AField)).toString().trimmed();
}

TCurrency TeInvoice::BillMoney(const char* AField) const
{
    return Money(FBill->FieldByName(QLatin1String(AField)));
}

QDate TeInvoice::BillDate(const char* AField) const
{
    const QVariant value = FBill->FieldByName(QLatin1String(AField));
    if (value.isNull())
        return {};
    const QDate date = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    // 30 December 1899 is day zero of OLE dates; that day and earlier ones count as no date, and
    // callers test isValid.
    return date.isValid() && date > QDate(1899, 12, 30) ? date : QDate();
}

int TeInvoice::BillInt(const char* AField) const
{
    return FBill->FieldByName(QLatin1String(AField)).toInt();
}

TCurrency TeInvoice::Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

// Moves the payment cursor and leaves it on the first match, or past the end when there is none.
bool TeInvoice::HasInvoicedPart()
{
    for (FPayments->First(); !FPayments->Eof(); FPayments->Next())
        if (Invoiced(FPayments->FieldByName(QStringLiteral("PaymentType")).toInt()))
            return true;
    return false;
}

// Leaves the payment cursor past the end; Prepare puts it back on the first row.
TCurrency TeInvoice::Prepaid()
{
    TCurrency prepaid;
    for (FPayments->First(); !FPayments->Eof(); FPayments->Next())
        if (!Invoiced(FPayments->FieldByName(QStringLiteral("PaymentType")).toInt()))
            prepaid += Money(FPayments->FieldByName(QStringLiteral("Total")));
    return prepaid;
}

bool TeInvoice::Prepare()
{
    // Returns before anything is changed, so a bill without a ledger or voucher payment keeps its
    // datasets unedited.
    if (!HasInvoicedPart())
        return false;
    FBill->First();
    // The sign of what remains to be invoiced decides, not that of the bill: 100 less 150 prepaid
    // is -50, a credit note. This has to be settled from the original amounts, before TurnSigns
    // changes both the bill and the payments.
    FIsCreditNote = BillMoney("WaresResultPrice") - Prepaid() < TCurrency();
    FInvoiceId = BillText("ReceiptNumber");
    if (FIsCreditNote)
        TurnSigns();
    // The builder can be used for several bills, so the VAT table is emptied before PrepareLines,
    // which sees the turned signs.
    FTaxArr.clear();
    PrepareLines();
    // The passes above leave the cursors anywhere; CheckParties and BuildDocument start from the
    // first rows.
    FBill->First();
    FLines->First();
    FPayments->First();
    return true;
}

void TeInvoice::TurnSigns()
{
    Negate(*FBill, {QStringLiteral("TipsCardTotalAmount"), QStringLiteral("PaymentResultPrice"),
                    QStringLiteral("PriceExclVat"), QStringLiteral("VatResult"), QStringLiteral("WaresResultPrice")});
    // The presence of PriceXVat tells which pair of field names the lines use. Negate skips absent
    // fields silently, so a wrong name here would leave amounts unturned without an error.
    const bool withSpec = FLines->FieldExists(QStringLiteral("PriceXVat"));
    Negate(*FLines,
           {QStringLiteral("Price"), QStringLiteral("Total"),
            withSpec ? QStringLiteral("PriceVat") : QStringLiteral("VatResult"),
            withSpec ? QStringLiteral("PriceXVat") : QStringLiteral("PriceExclVat")},
           true);
    Negate(*FPayments, {QStringLiteral("ExchangeAmount"), QStringLiteral("Total")});
    // Negate ran past the last bill row, and the bill helpers read the current one.
    FBill->First();
}

void TeInvoice::AddPeriodAndReferences(TUblWriter& AXml) const
{
    const QDate arrival = BillDate("ArrivalDate");
    const QDate departure = BillDate("DepartureDate");
    // The period is written only when both dates are known.
    if (arrival.isValid() && departure.isValid()) {
        AXml.Start(QStringLiteral("cac:InvoicePeriod"));
        AXml.Date(QStringLiteral("cbc:StartDate"), arrival);
        AXml.Date(QStringLiteral("cbc:EndDate"), departure);
        AXml.End();
    }
    const QString reference = BillText("Reference");
    if (FIsCreditNote) {
        const QString related = BillText("InvoiceNumberRelated");
        if (!related.isEmpty() || !reference.isEmpty()) {
            AXml.Start(QStringLiteral("cac:BillingReference"));
            // The related invoice number wins over the reference; with neither, no billing
            // reference is written.
            AXml.Wrapped(QStringLiteral("cac:InvoiceDocumentReference"), QStringLiteral("cbc:ID"),
                         related.isEmpty() ? reference : related);
            AXml.End();
        }
    } else {
        if (const QString requisition = BillText("RequisitionNumber"); !requisition.isEmpty())
            AXml.Wrapped(QStringLiteral("cac:OrderReference"), QStringLiteral("cbc:ID"), requisition);
        if (!reference.isEmpty())
            AXml.Wrapped(QStringLiteral("cac:ContractDocumentReference"), QStringLiteral("cbc:ID"), reference);
    }
}

void TeInvoice::WriteStreet(TUblWriter& AXml, const QString& AStreet, const QString& AStreetLines) const
{
    QString street;
    QString number;
    // The split is virtual, so a derived class can part addresses differently. The three elements
    // below follow the order of the UBL address type.
    SplitStreetAndNumber(AStreet, street, number);
    AXml.Text(QStringLiteral("cbc:StreetName"), street.trimmed());
    AXml.Text(QStringLiteral("cbc:AdditionalStreetName"), AStreetLines);
    AXml.Text(QStringLiteral("cbc:BuildingNumber"), number);
}

QString TeInvoice::NoteText(bool ADanish) const
{
    QString note;
    const QString course = BillText("CourseName");
    const QString first = BillText("GuestFirstName");
    const QString last = BillText("GuestLastName");
    // A course name takes precedence over the guest's name; the guest line needs just one of the
    // two names.
    if (!course.isEmpty())
        note = QStringLiteral("Aktivitetsnavn og nr: %1 %2\r\n").arg(course, BillText("AltResNumber"));
    else if (!first.isEmpty() || !last.isEmpty())
        note = QStringLiteral("Vedr.: %1 %2\r\n").arg(first, last);
    if (ADanish) {
        if (const QDate arrival = BillDate("ArrivalDate"); arrival.isValid())
            note += QStringLiteral("Ankomst: %1\r\n").arg(arrival.toString(QStringLiteral("dd.MM.yyyy")));
        if (const QDate departure = BillDate("DepartureDate"); departure.isValid())
            note += QStringLiteral("Afrejse: %1\r\n").arg(departure.toString(QStringLiteral("dd.MM.yyyy")));
    } else if (const QString user = BillText("UserFullName"); !user.isEmpty()) {
        note += QStringLiteral("Supplier\u2019s reference: %1\r\n").arg(user);
    }
    // ENote is taken untrimmed. The lines before it already end in a line break, so the extra one
    // sets it off with a blank line.
    if (const QString extra = FBill->FieldByName(QStringLiteral("ENote")).toString(); !extra.isEmpty())
        note += QStringLiteral("\r\n") + extra;
    return note;
}

QDate TeInvoice::DueDate() const
{
    if (const QDate due = BillDate("PaymentDueDate"); due.isValid())
        return due;
    const QDateTime now = FBill->FieldByName(QStringLiteral("Now")).toDateTime();
    int months = BillInt("PaymentTermMonth");
    int days = BillInt("PaymentTermDay");
    // The hotel's setting counts only when the bill has neither term. It reads "months,days"; text
    // without exactly one comma gives 0 and 0, so the invoice falls due on the day in Now.
    if (days < 1 && months < 1) {
        const QStringList parts = THotelSetupTX::Setting(hsDaysToPayAfterCheckout, BillInt("HotelCustomerNumber"))
                                      .split(QLatin1Char(','));
        months = parts.size() == 2 ? parts.at(0).trimmed().toInt() : 0;
        days = parts.size() == 2 ? parts.at(1).trimmed().toInt() : 0;
    }
    // Months are added before days, and addMonths stops at the month's end. With "1,10", 15 March
    // gives 25 April, and 31 January goes to the last day of February before the ten days are
    // added.
    return now.date().addMonths(months).addDays(days);
}

bool TeInvoice::AttachmentText(const QString& APath, QString& AText)
{
    QFile file(APath);
    if (!file.open(QIODevice::ReadOnly)) {
        FErrorMessage = QCoreApplication::translate("TeInvoice", "The attachment %1 cannot be read.")
                            .arg(QFileInfo(APath).fileName());
        return false;
    }
    // Base64 text is plain ASCII, so the Latin-1 conversion loses nothing. The whole file is held
    // in memory.
    AText = QString::fromLatin1(file.readAll().toBase64());
    return true;
}

// The pointer leads into FMappingArray and can dangle once a later call appends another customer,
// so use it at once, as MappingRule and CustomerCountryCode do.
const TeInvoice::TMappingInfo* TeInvoice::Mapping(int ACustomerNumber)
{
    if (ACustomerNumber < 1)
        return nullptr;
    for (const TMappingInfo& info : FMappingArray)
        if (info.CustomerNumber == ACustomerNumber)
            return &info;
    TMappingInfo info;
    info.CustomerNumber = ACustomerNumber;
    TCustomer customer(TXState::GetDefaultState());
    customer.SetCustomerNumber(ACustomerNumber);
    customer.Open();
    if (customer.RecordCount() > 0) {
        info.MappingSet = customer.EfMappingRule();
        info.CountryCode = TCountryFX::CountryCode(customer.CountryNumber());
    }
    // A customer that was not found is stored too, with no rules and an empty country code, so the
    // database is not asked again.
    FMappingArray.push_back(info);
    return &FMappingArray.back();
}

bool TeInvoice::MappingRule(int ACustomerNumber, TEfMappingRule ARule)
{
    const TMappingInfo* info = Mapping(ACustomerNumber);
    return info && info->MappingSet.Contains(ARule);
}

QString TeInvoice::CustomerCountryCode(int ACustomerNumber)
{
    const TMappingInfo* info = Mapping(ACustomerNumber);
    return info ? info->CountryCode : QString();
}

// The reference is good only until a new percent is appended, since the vector may move its
// entries. Finish with one entry before asking for the next.
TTaxInfo& TeInvoice::TaxEntry(int APercent)
{
    for (TTaxInfo& entry : FTaxArr)
        if (entry.Percent == APercent)
            return entry;
    FTaxArr.push_back(TTaxInfo{APercent, {}, {}});
    return FTaxArr.back();
}

QString TeInvoice::OutputFolder(bool ADefaultOnly) const
{
    const int hotel = BillInt("HotelNumber");
    const QString folder = hotel != 0 ? QStringLiteral("EInvoice%1").arg(hotel) : QStringLiteral("EInvoice");
    if (ADefaultOnly)
        return TFileCL::BuildFullPath(folder, QString());
    // The path setting is kept by customer number, so the hotel number is translated first; -1 is
    // passed when there is no hotel or no customer for it.
    const int customer = hotel != 0 ? THotelSMX::CustomerNumberFromHotelNumber(hotel) : -1;
    return TFileCL::BuildFullPath(folder, THotelSetupTX::Setting(hsEInvoiceFilePath, customer > 0 ? customer : -1));
}

bool TeInvoice::WriteFile(const QByteArray& ADocument)
{
    const QString name = DocumentFileName(FInvoiceId);
    // The configured folder is tried first and the default folder only after that fails.
    for (const bool defaultOnly : {false, true}) {
        const QString folder = OutputFolder(defaultOnly);
        QSaveFile file(QDir(folder).filePath(name));
        // commit puts the finished file in place. After a failed open, short write or failed
        // commit, QSaveFile drops its temporary file and FFileName stays empty.
        if (file.open(QIODevice::WriteOnly) && file.write(ADocument) == ADocument.size() && file.commit()) {
            FFileName = file.fileName();
            return true;
        }
    }
    FErrorMessage = QCoreApplication::translate("TeInvoice", "The e-invoice file %1 cannot be written.").arg(name);
    return false;
}

} // namespace vendrix
