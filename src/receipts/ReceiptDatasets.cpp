/*
 * Builds the column definitions of the receipt print datasets from lists of name and kind pairs.
 * Helpers such as Str and Money yield a TKind, a TField joins it to a column name, and Define
 * turns the list into TFieldDef entries in the order written. The public builders differ only in
 * the list they hand to Define. They share no state and change nothing but the caller's list, so
 * they can be called in any order.
 */
#include "receipts/ReceiptDatasets.h"

#include <initializer_list>

namespace vendrix {

namespace {

// A field type together with its size, so that one helper call in a list settles both. What Size
// means depends on the type: a length for text, the number of decimals for money, and 0 for kinds
// that set none.
struct TKind {
    TFieldType Type;
    int Size = 0;
};

// The length is an argument because the text columns differ widely, from 1 for Department to 500
// for the ware Description. Str(50) gives ftString with Size 50.
TKind Str(int ASize)
{
    return {ftString, ASize};
}
// Names the type alone, so the member default leaves Size at 0. The other helpers without a size
// work the same way.
TKind Int()
{
    return {ftInteger};
}
// A narrower integer than Int. The bill dataset uses it for PrintType, DeviceType, AddressType and
// FolioType, while ReceiptType is a full Int.
TKind Small()
{
    return {ftSmallint};
}
// The 4 is a count of decimals, not a length. Define recognises the type ftBCD and marks the field
// as currency, so each column declared with Money gets that mark, including rates such as
// VatPercent and ExchangeRateEuro.
TKind Money()
{
    return {ftBCD, 4};
}
// Has no fixed number of decimals and gets no currency mark. The same name can be of either kind:
// VatResult is Money in the bill dataset but Float in the ware and VAT datasets, so code that
// copies between them converts the value.
TKind Float()
{
    return {ftFloat};
}
TKind Date()
{
    return {ftDate};
}
// Keeps the time of day, which Date does not: Now and PrintedDate use this kind, the arrival and
// departure dates use Date.
TKind DateTime()
{
    return {ftDateTime};
}
// Text without a declared length. Note is a Memo on the bill, but Str(50) on payment and ware
// lines and Str(250) on itemisation rows, so a bill note may not fit the other datasets.
TKind Memo()
{
    return {ftMemo};
}
TKind Binary()
{
    return {ftBlob};
}
TKind Bool()
{
    return {ftBoolean};
}

// One entry of a field list. Name only points at the characters, which is enough because the lists
// use string literals and Define makes its own QString from them.
struct TField {
    const char* Name;
    TKind Kind;
};

// Copies each entry into a TFieldDef, so nothing refers to the temporary list once the call ends.
// For example, {"Tips", Money()} becomes the name Tips, type ftBCD, size 4 and Currency true,
// while {"City", Str(50)} becomes ftString, size 50 and Currency false.
void Define(QList<TFieldDef>& AFieldDefs, std::initializer_list<TField> AFields)
{
    // Emptying first lets a builder be called again on the same list without doubling the fields.
    // It also drops whatever the caller had put in, so extra fields must be added after the
    // builder has run.
    AFieldDefs.clear();
    for (const TField& field : AFields) {
        // A new definition for each field, so no setting carries over from the one before. Members
        // not assigned below keep the defaults of TFieldDef.
        TFieldDef def;
        // Read as Latin-1, so the names in the lists must stay within that character set; the
        // present ones are plain ASCII.
        def.Name = QString::fromLatin1(field.Name);
        def.DataType = field.Kind.Type;
        def.Size = field.Kind.Size;
        // Derived from the type rather than stated in the list, so an amount declared with Float
        // would lose the mark.
        def.Currency = field.Kind.Type == ftBCD;
        AFieldDefs.append(def);
    }
}

} // namespace

// GiroIdentificationNumber has room for the 21-digit kinds of payment line and CreditorNumber for
// 8 characters, the longest creditor number those kinds accept. ReceiptNumber is text here,
// although the Invoice table is updated and compared with a number. CashId, ExternalNumber,
// ManufactIdFCU and CashRegisterMarking bear the names of the ReceiptFiscal columns that
// TReceiptFX selects.
void CreateReceiptBillFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(AFieldDefs, {
                           {"Address", Str(50)},
                           {"Address1", Str(50)},
                           {"Address2", Str(256)},
                           {"AltResNumber", Str(20)},
                           {"ArrivalDate", Date()},
                           {"Attention", Str(50)},
                           {"City", Str(50)},
                           {"CountryNumber", Int()},
                           {"CountryCode", Str(30)},
                           {"Country", Str(50)},
                           {"CustomerNumber", Int()},
                           {"DebtorAccount", Str(20)},
                           {"CustomerSEnumber", Str(30)},
                           {"CustomerCPRCardNumber", Str(128)},
                           {"DepartureDate", Date()},
                           {"ExternDebitorNumber", Int()},
                           {"Email", Str(96)},
                           {"Fax", Str(30)},
                           {"FirstName", Str(50)},
                           {"FolioNumber", Int()},
                           {"FullName", Str(100)},
                           {"Initial", Str(10)},
                           {"LastName", Str(50)},
                           {"PaymentTermDay", Int()},
                           {"PaymentTermMonth", Int()},
                           {"PaymentDueDate", Date()},
                           {"Phone", Str(30)},
                           {"Cell", Str(30)},
                           {"ReferenceNumber", Int()},
                           {"GuestNumber", Int()},
                           {"Reference", Str(11)},
                           {"ResVoucher", Str(30)},
                           {"RoomNumber", Int()},
                           {"ZipCode", Str(10)},
                           {"CompanyForm", Str(20)},
                           {"RequisitionNumber", Str(30)},
                           {"BuyersAccount", Str(15)},
                           {"HotelNumber", Int()},
                           {"RoomType", Str(10)},
                           {"Note1", Memo()},
                           {"Note2", Memo()},
                           {"Note3", Memo()},
                           {"GuestCell", Str(30)},
                           {"GuestFirstName", Str(50)},
                           {"GuestLastName", Str(50)},
                           {"GuestTitle", Str(50)},
                           {"GuestFax", Str(30)},
                           {"GuestEmail", Str(96)},
                           {"GuestAddress1", Str(50)},
                           {"GuestAttentionName", Str(50)},
                           {"HotelChainName", Str(100)},
                           {"HotelName", Str(100)},
                           {"HotelAddress", Str(50)},
                           {"HotelZipCode", Str(20)},
                           {"HotelCity", Str(30)},
                           {"HotelCountryCode", Str(20)},
                           {"HotelPhone", Str(20)},
                           {"HotelSeNo", Str(30)},
                           {"HotelEmail", Str(50)},
                           {"HotelFax", Str(20)},
                           {"LoginDepartment", Str(1)},
                           {"HotelBankName", Str(50)},
                           {"HotelBankAccount", Str(50)},
                           {"HotelBankAccount1", Str(30)},
                           {"GiroIdentificationNumber", Str(21)},
                           {"CreditorNumber", Str(8)},
                           {"InterfaceInstallationNumber", Str(30)},
                           {"InternetHomePage", Str(50)},
                           {"HotelBankID", Str(8)},
                           {"Copy", Bool()},
                           {"CopyPrinted", Bool()},
                           {"PrintType", Small()},
                           {"Ledger", Bool()},
                           {"Transfer", Bool()},
                           {"Voucher", Bool()},
                           {"CreditCard", Bool()},
                           {"DeviceType", Small()},
                           {"Creditor", Bool()},
                           {"CashPayment", Int()},
                           {"AddressType", Small()},
                           {"FolioType", Small()},
                           {"EuSpecified", Bool()},
                           {"IsAnnex", Bool()},
                           {"Tips", Money()},
                           {"TipsCardNumber", Str(30)},
                           {"TipsCardTotalAmount", Money()},
                           {"Bill", Int()},
                           {"BillTypeNumber", Int()},
                           {"CurrencyCode", Str(3)},
                           {"ExchangeRateEuro", Money()},
                           {"ChairNumber", Int()},
                           {"InvoiceNumber", Int()},
                           {"Now", DateTime()},
                           {"PaymentResultPrice", Money()},
                           {"PriceExclVat", Money()},
                           {"TableNumber", Int()},
                           {"UserIDCode", Str(30)},
                           {"UserFirstName", Str(50)},
                           {"UserLastName", Str(50)},
                           {"UserFullName", Str(100)},
                           {"VatResult", Money()},
                           {"WaresResultPrice", Money()},
                           {"PrintedDate", DateTime()},
                           {"ExternalNumber", Str(32)},
                           {"ManufactIdFCU", Str(17)},
                           {"CashRegisterMarking", Str(16)},
                           {"Title", Str(50)},
                           {"Note", Memo()},
                           {"ENote", Memo()},
                           {"Picture", Binary()},
                           {"MailFileName", Str(100)},
                           {"MailSubject", Str(100)},
                           {"HotelEntityID", Str(20)},
                           {"CustomerEntityID", Str(20)},
                           {"BWR_CustomerID", Str(20)},
                           {"BWR_Program", Str(50)},
                           {"BWR_Tier", Str(50)},
                           {"BWR_Status", Str(50)},
                           {"BWR_Points", Int()},
                           {"BillNumberRelated", Str(50)},
                           {"InvoiceNumberRelated", Str(50)},
                           {"HotelCustomerNumber", Int()},
                           {"CashId", Int()},
                           {"ReceiptNumber", Str(50)},
                           {"ReceiptType", Int()},
                           {"CourseName", Str(50)},
                           {"Project", Str(50)},
                           {"PkInvoice", Int()},
                       });
}

// ReceiptNumber and ReceiptType are defined exactly as in the bill and ware datasets; keep the
// three alike when one changes. ExchangeRate is Float, so it is not held to the 4 decimals that
// ExchangeAmount has.
void CreateReceiptPaymentFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(AFieldDefs, {
                           {"Date", Date()},
                           {"OriginalDate", Date()},
                           {"CurrencyCode", Str(3)},
                           {"ExchangeRate", Float()},
                           {"ExchangeAmount", Money()},
                           {"Text", Str(250)},
                           {"Total", Money()},
                           {"TransactionNumber", Int()},
                           {"PaymentType", Int()},
                           {"WareNumber", Int()},
                           {"Note", Str(50)},
                           {"ReceiptNumber", Str(50)},
                           {"ReceiptType", Int()},
                       });
}

// VatPercent is a Money field, so a rate of 12.5 is held with 4 decimals and carries the currency
// mark. VatResult is Float beside the Money fields Price, Total and PriceExclVat.
// GiftTokenExpireDate is the one date here that keeps a time.
void CreateReceiptWareFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(AFieldDefs, {
                           {"OrderId", Int()},
                           {"TransactionNumber", Int()},
                           {"WareNumber", Int()},
                           {"Date", Date()},
                           {"Text", Str(250)},
                           {"Description", Str(500)},
                           {"Note", Str(50)},
                           {"Price", Money()},
                           {"Pcs", Int()},
                           {"Total", Money()},
                           {"Payment", Int()},
                           {"VatResult", Float()},
                           {"PriceExclVat", Money()},
                           {"VatPercent", Money()},
                           {"OriginalDate", Date()},
                           {"ProductWareLinkNumber", Int()},
                           {"Department", Str(1)},
                           {"PluNumber", Str(50)},
                           {"ExternalWareNumber", Str(50)},
                           {"GiftTokenNumber", Str(50)},
                           {"GiftTokenExpireDate", DateTime()},
                           {"GiftTokenType", Int()},
                           {"GiftTokenTypeText", Str(100)},
                           {"GiftTokenChainId", Int()},
                           {"Specified", Bool()},
                           {"CourseNumber", Str(50)},
                           {"ReceiptNumber", Str(50)},
                           {"ReceiptType", Int()},
                           {"ProductName", Str(50)},
                           {"ProductDescription", Str(128)},
                       });
}

// Mixes both number kinds: VatValue, VatResult and PriceExclVat are Float, while ResultPrice,
// PriceXTax and Tax are Money. A sum of the Float fields can differ from a Money field in its last
// digits, so compare them rounded.
void CreateReceiptVatFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(AFieldDefs, {
                           {"VatValue", Float()},
                           {"ResultPrice", Money()},
                           {"VatResult", Float()},
                           {"PriceExclVat", Float()},
                           {"Split", Int()},
                           {"Profile", Int()},
                           {"PkTaxGroup", Int()},
                           {"OrderNumber", Int()},
                           {"Description", Str(30)},
                           {"PriceXTax", Money()},
                           {"Tax", Money()},
                       });
}

// All four amounts and rates, Price, PriceVat, PriceXVat and VatPercent, are Money here. Note
// holds up to 250 characters, five times the Note of a payment or ware line, so a text moved there
// may have to be shortened.
void CreateReceiptSpecFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    Define(AFieldDefs, {
                           {"Date", Date()},
                           {"Grp", Int()},
                           {"No", Int()},
                           {"Pcs", Int()},
                           {"Price", Money()},
                           {"Text", Str(250)},
                           {"Note", Str(250)},
                           {"PriceVat", Money()},
                           {"PriceXVat", Money()},
                           {"VatPercent", Money()},
                           {"Content", Int()},
                           {"ProductNumber", Int()},
                           {"GTN", Int()},
                       });
}

} // namespace vendrix
