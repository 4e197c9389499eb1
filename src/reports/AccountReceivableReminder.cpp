/*
 * Builds the rows behind the reminder letters and hands them to a report. Prepare makes an empty
 * row set from the field list, AddReminderRow posts one row per invoice out of hotel data, the
 * addressee that a receipt query finds and the figures passed in, and Bind connects the set to the
 * report as a pipeline. The row set stays owned here and the report gets a plain pointer, so this
 * object has to last until the report is done with it.
 */
#include "reports/AccountReceivableReminder.h"

#include "customers/geography/CountryFX.h"
#include "customers/services/MailAddressService.h"
#include "data/sets/DataSet.h"
#include "receipts/ReceiptFX.h"
#include "reports/DebtorAccountingFX.h"
#include "reports/engine/Report.h"

namespace vendrix {

// Appends to the list without clearing it. AddReminderRow writes the fields by these names, so a
// rename has to be made in both places.
void AddAccountReceivableReminderFieldDefs(QList<TFieldDef>& AFieldDefs)
{
    const std::initializer_list<std::tuple<const char*, TFieldType, int>> fields = {
        {"FirstName", ftString, 50},
        {"LastName", ftString, 60},
        {"Address", ftString, 100},
        {"Address1", ftString, 100},
        {"Address2", ftString, 100},
        {"Address3", ftString, 100},
        {"Zip", ftString, 10},
        {"City", ftString, 50},
        {"Phone", ftString, 25},
        {"Cell", ftString, 30},
        {"Email", ftString, 100},
        {"InvoiceNumber", ftInteger, 0},
        {"InvoiceBillNumber", ftInteger, 0},
        {"InvoiceCurrencyCode", ftString, 3},
        {"InvoiceAmount", ftCurrency, 0},
        {"InvoiceDate", ftDate, 0},
        {"InvoiceDueDate", ftDate, 0},
        {"HotelName", ftString, 100},
        {"HotelAddress", ftString, 50},
        {"HotelZipCode", ftString, 20},
        {"HotelCity", ftString, 30},
        {"HotelCountryCode", ftString, 20},
        {"HotelPhone", ftString, 20},
        {"HotelSeNo", ftString, 30},
        {"HotelEmail", ftString, 50}};
    for (const auto& [name, type, size] : fields)
        AFieldDefs << TFieldDef{QLatin1String(name), type, size};
}

TAccountReceivableReminder::TAccountReceivableReminder() = default;

// Defined here because the header only forward-declares TRowSet, and unique_ptr needs the complete
// type to delete it.
TAccountReceivableReminder::~TAccountReceivableReminder() = default;

// A second call replaces the row set: the rows added so far are gone, and a pointer that Bind gave
// to a report no longer holds.
void TAccountReceivableReminder::Prepare()
{
    QList<TFieldDef> fields;
    AddAccountReceivableReminderFieldDefs(fields);
    FRows = std::make_unique<TRowSet>(fields);
}

// Balance is below zero while money is owed, so -250 is written as 250 and an overpaid +40 as -40.
void TAccountReceivableReminder::AddReminderRow(const TReminderInvoice& AInvoice)
{
    if (!FRows)
        Prepare();
    TRowSet& rows = *FRows;
    rows.Append();
    const THotelOfReminder hotel = TDebtorAccountingFX::HotelOfReminder(nullptr, AInvoice.HotelCustomerNumber);
    rows.SetFieldByName(QStringLiteral("HotelName"), hotel.Name);
    rows.SetFieldByName(QStringLiteral("HotelAddress"), hotel.Address);
    rows.SetFieldByName(QStringLiteral("HotelZipCode"), hotel.ZipCode);
    rows.SetFieldByName(QStringLiteral("HotelCity"), hotel.City);
    rows.SetFieldByName(QStringLiteral("HotelCountryCode"), TCountryFX::CountryCode(hotel.CountryNumber));
    rows.SetFieldByName(QStringLiteral("HotelPhone"), hotel.Phone);
    rows.SetFieldByName(QStringLiteral("HotelSeNo"), hotel.CompanyNumber);
    rows.SetFieldByName(QStringLiteral("HotelEmail"),
                        TMailAddressService::Get()->GetMailAddress(AInvoice.HotelCustomerNumber, maDefaultMail));
    TReceiptFX address;
    address.SelectForAccountReceivableReminder(AInvoice.PkInvoice);
    address.Open();
    // Without an addressee the name, address and currency fields stay unset, but the row is still
    // posted with its hotel, dates and amount.
    if (!address.Eof()) {
        const std::initializer_list<std::pair<const char*, const char*>> copied = {
            {"FirstName", "FIRSTNAME"},
            {"LastName", "LASTNAME"},
            {"Address1", "ADDRESS1"},
            {"Address2", "ADDRESS2"},
            {"Address3", "ADDRESS3"},
            {"Zip", "ZIPCODE"},
            {"City", "CITY"},
            {"Phone", "PHONE"},
            {"Cell", "Cell"},
            {"Email", "EMAIL"},
            {"InvoiceCurrencyCode", "CurrencyCode"}};
        // A column that the result lacks is skipped, which leaves its reminder field unset.
        for (const auto& [to, from] : copied)
            if (address.FieldIndex(QLatin1String(from)) >= 0)
                rows.SetFieldByName(QLatin1String(to), address.FieldByName(QLatin1String(from)));
    }
    rows.SetFieldByName(QStringLiteral("InvoiceBillNumber"), AInvoice.BillNumber);
    rows.SetFieldByName(QStringLiteral("InvoiceNumber"), AInvoice.InvoiceNumber);
    rows.SetFieldByName(QStringLiteral("InvoiceDate"), AInvoice.CreatedDate.date());
    rows.SetFieldByName(QStringLiteral("InvoiceDueDate"), AInvoice.DueDate.date());
    // The amount owed as a positive number.
    rows.SetFieldByName(QStringLiteral("InvoiceAmount"), (-AInvoice.Balance).ToDouble());
    rows.Post();
}

void TAccountReceivableReminder::Bind(TReport& AReport, const QDate& ADate)
{
    // With no invoice added the report still gets an empty row set, not a null pointer.
    if (!FRows)
        Prepare();
    AReport.SetTemplateName(QLatin1String(kTemplateName));
    AReport.DocumentName = QLatin1String(kTemplateName);
    AReport.BindPipeline(QStringLiteral("plReminder"), FRows.get());
    AReport.SetVariable(QStringLiteral("PrintDate"), ADate.toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace vendrix
