// The bill row of a receipt: its numbers, the hotel, the reservation and the
// billing address; and the giro payment identification of a bill paid later.

#include "receipts/ReceiptMX.h"

#include "core/StringFormat.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "customers/ean/EANFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "data/sets/ExtQuery.h"
#include "folio/manager/BookingHotelsFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/OcrId.h"
#include "receipts/ReceiptReadersFX.h"
#include "customers/services/MailAddressService.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/ProjectCodesFX.h"

namespace vendrix {

namespace {

// Copies a field when the source has it and its value is not null.
void Copy(TBasicClient& ABill, const QString& ATarget, const TDataSet& ASource, const QString& ASourceField)
{
    // Skipping a null leaves the target as it was, so a value from an earlier source survives.
    // Text, in contrast, gives empty text that overwrites it.
    if (ASource.FieldExists(ASourceField) && !ASource.IsNull(ASourceField))
        ABill.SetFieldByName(ATarget, ASource.FieldByName(ASourceField));
}

// A query that does not select the field gives empty text here instead of a failed read.
QString Text(const TDataSet& ADataset, const QString& AField)
{
    return ADataset.FieldExists(AField) ? ADataset.FieldByName(AField).toString() : QString();
}

// "F L" of a first and last name, trimmed.
QString FirstLast(const QString& AFirst, const QString& ALast)
{
    // The outer trim removes the joining blank when one name is missing: an empty first name and
    // "Berg" give "Berg", not " Berg".
    return (AFirst.trimmed() + QLatin1Char(' ') + ALast.trimmed()).trimmed();
}

bool FolioLoaded(TFolioFX* AFolio)
{
    return AFolio && AFolio->HasFolioRow();
}

} // namespace

// The row is filled from the general to the particular: folio, user, receipt numbers, hotel,
// reservation, then billing address. Later sources overwrite earlier ones unless a field is tested
// for being empty first, so moving a block changes which source wins.
void TReceiptMX::FillBillHeader(TReceiptFX* AReceipt, int AReferenceNumber, const QString& AFolioNote, bool AStatement,
                                int AAddressNumber, int AGuestNumber)
{
    TBasicClient& bill = BillCD();
    const TBillPrintType printType = OutputReceipt().PrintType();
    // A receipt query without a row is no receipt.
    if (AReceipt && AReceipt->ActiveDataset().IsEmpty())
        AReceipt = nullptr;
    // The bill has one row. A second call edits it, so fields that this call does not set keep
    // their values from the first.
    if (bill.IsEmpty())
        bill.Append();
    else
        bill.Edit();
    try {
        // Folio may be null or without a row, so each later use of it depends on this flag.
        const bool folio = FolioLoaded(Folio);
        // This stays 0 unless the reservation's currency turns out to be exchanged, and is then
        // handed to SelectTaxLines.
        int taxCurrency = 0;
        if (folio) {
            // The rate is kept after the first successful read, so asking twice costs no second
            // lookup.
            if (ExchangeRateEuro() > TCurrency())
                bill.SetFieldByName(QStringLiteral("ExchangeRateEuro"), QVariant::fromValue(ExchangeRateEuro()));
            if (Folio->FolioId() > 0)
                bill.SetFieldByName(QStringLiteral("FolioNumber"), Folio->FolioId());
            if (Folio->TableNumber() > 0)
                bill.SetFieldByName(QStringLiteral("TableNumber"), Folio->TableNumber());
            // Chair 0 is a real chair, so only a negative number means none. For folio and table,
            // 0 means none.
            if (Folio->ChairNumber() >= 0)
                bill.SetFieldByName(QStringLiteral("ChairNumber"), Folio->ChairNumber());
        }
        // The department stored with the receipt wins over that of the login, so a later print
        // from another desk still shows the receipt's own.
        const int department = AReceipt && AReceipt->Properties().FkDepartment() > 0
                                   ? AReceipt->Properties().FkDepartment()
                                   : LoginDepartmentPk();
        if (department > 0)
            bill.SetFieldByName(QStringLiteral("LoginDepartment"),
                                QString(TDepartmentFX::DepartmentNumberById(department)));
        // Statements and pre-bills take the folio's layout, other prints the layout stored with
        // the receipt.
        if (folio && AReceipt)
            bill.SetFieldByName(QStringLiteral("BillTypeNumber"), printType == bptStatement || printType == bptPreBill
                                                                      ? Folio->Properties().BillTypeNumber()
                                                                      : AReceipt->Properties().FkBillLayout());
        // The user: the maker of a numbered receipt, else whoever is signed in.
        TLoginSMX* login = GetLoginSMX();
        // A numbered receipt keeps this date. One without a number gets a new one below when a
        // user is signed in.
        QDateTime created = AReceipt ? AReceipt->Properties().CreatedDate() : QDateTime::currentDateTime();
        if (AReceipt && (AReceipt->Properties().BillNumber() > 0 || AReceipt->Properties().ReceiptNumber() > 0)) {
            // The signed-in maker's code was read at the login.
            const int staff = AReceipt->Properties().FkStaff();
            // A master login is left out even when the number matches, and its code is then looked
            // up by the staff key.
            const bool signedInMaker = login && login->SignedIn() && !login->IsMasterLogin()
                                       && login->UserIDNumber() == staff;
            bill.SetFieldByName(QStringLiteral("UserIDCode"),
                                signedInMaker ? login->UserName() : TPersonnelFX::UserIDCodeById(staff));
        } else if (login && login->SignedIn()) {
            // The name fields are filled only in this branch; a numbered receipt gets its maker's
            // code alone.
            bill.SetFieldByName(QStringLiteral("UserIDCode"), login->UserName());
            bill.SetFieldByName(QStringLiteral("UserFirstName"), login->Firstname());
            bill.SetFieldByName(QStringLiteral("UserLastName"), login->Lastname());
            bill.SetFieldByName(QStringLiteral("UserFullName"), login->FullName());
            // The day comes from the hotel's system date and the time from the clock. If that date
            // still stands at the day before, a receipt made at 01:30 is dated the day before at
            // 01:30.
            if (AReceipt)
                created = QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
        }
        if (AReceipt) {
            const auto& receipt = AReceipt->Properties();
            bill.SetFieldByName(QStringLiteral("Now"), created);
            bill.SetFieldByName(QStringLiteral("PkInvoice"), receipt.PkInvoice());
            // A number of 0 means not assigned, and its field is left alone instead of showing a
            // 0.
            if (receipt.BillNumber() > 0)
                bill.SetFieldByName(QStringLiteral("Bill"), receipt.BillNumber());
            if (receipt.InvoiceNumber() > 0)
                bill.SetFieldByName(QStringLiteral("InvoiceNumber"), receipt.InvoiceNumber());
            if (receipt.ReceiptNumber() > 0) {
                // The receipt number is stored as text, unlike the bill and invoice numbers, and
                // the type is set only along with it.
                bill.SetFieldByName(QStringLiteral("ReceiptNumber"), QString::number(receipt.ReceiptNumber()));
                bill.SetFieldByName(QStringLiteral("ReceiptType"), receipt.ReceiptType());
            }
        } else {
            bill.SetFieldByName(QStringLiteral("Now"), QDateTime::currentDateTime());
        }
        // A null is written for other prints, which also clears the mark of an earlier fill. It
        // reads as false in ExportToFile and DoMarkCopyPrinted.
        bill.SetFieldByName(QStringLiteral("Copy"), printType == bptCopy ? QVariant(true) : QVariant());
        const int project = folio ? Folio->Properties().FkProjectCode() : 0;
        if (project > 0) {
            // The project list is shared, and Locate moves its cursor; the name is read at once,
            // while the cursor stands on the row found.
            TDataSet& projects = TProjectCodesFX::SharedProjectCode().ActiveDataset();
            if (projects.Locate(QStringLiteral("PK_ProjectCode"), {project}))
                bill.SetFieldByName(QStringLiteral("Project"), projects.FieldByName(QStringLiteral("Name")));
        }

        // The hotel: the folio's without a reservation, else the reservation's.
        TDataSet& hotels = TCustomerFX::SharedHotels().ActiveDataset();
        bool hotel = false;
        if (AReferenceNumber < 1) {
            // The -1 stands for no folio, because customer number 0 is accepted from a folio. A
            // reservation's hotel must be above 0.
            const int customer = folio ? Folio->Properties().HotelCustomerNumber() : -1;
            hotel = customer >= 0 && hotels.Locate(QStringLiteral("CustomerNumber"), {customer});
        } else {
            const int customer = TBookingHotels::Get()->ReservationHotel(AReferenceNumber);
            hotel = customer > 0 && hotels.Locate(QStringLiteral("CustomerNumber"), {customer});
        }
        // This has to run before the reservation part, since ExchangeActive reads
        // HotelCustomerNumber from the bill row. Without a hotel the whole block is skipped, and
        // the currency is left to the fallback near the end.
        if (hotel) {
            bill.SetFieldByName(QStringLiteral("HotelChainName"), THotelSetupTX::Setting(hsHotelName, 0));
            Copy(bill, QStringLiteral("HotelName"), hotels, QStringLiteral("LASTNAME"));
            Copy(bill, QStringLiteral("HotelAddress"), hotels, QStringLiteral("ADDRESS1"));
            Copy(bill, QStringLiteral("HotelZipcode"), hotels, QStringLiteral("ZipCodeOverwrite"));
            Copy(bill, QStringLiteral("HotelCity"), hotels, QStringLiteral("CityOverWrite"));
            Copy(bill, QStringLiteral("HotelPhone"), hotels, QStringLiteral("PHONENUMBER"));
            Copy(bill, QStringLiteral("HotelFax"), hotels, QStringLiteral("FAXNUMBER"));
            Copy(bill, QStringLiteral("HotelSeNo"), hotels, QStringLiteral("COMPANYNUMBER"));
            Copy(bill, QStringLiteral("HotelNumber"), hotels, QStringLiteral("HotelNumber"));
            // A number of 0 becomes empty text, which BuildGiroIdentification takes as a missing
            // creditor.
            const int creditor = hotels.FieldByName(QStringLiteral("ExternDebitorNumber")).toInt();
            bill.SetFieldByName(QStringLiteral("CreditorNumber"), creditor > 0 ? QString::number(creditor) : QString());
            Copy(bill, QStringLiteral("HotelBankID"), hotels, QStringLiteral("FLAGA"));
            Copy(bill, QStringLiteral("HotelBankAccount"), hotels, QStringLiteral("FLAGB"));
            Copy(bill, QStringLiteral("HotelBankName"), hotels, QStringLiteral("FLAGC"));
            Copy(bill, QStringLiteral("InternetHomePage"), hotels, QStringLiteral("WWWADDRESS"));
            Copy(bill, QStringLiteral("HotelCustomerNumber"), hotels, QStringLiteral("CustomerNumber"));
            // The hotel's party number on e-invoices: its default EAN number.
            // The hotel's EAN, currency and mail are read with its row, once a session.
            const int hotelCustomer = hotels.FieldByName(QStringLiteral("CustomerNumber")).toInt();
            // The function passed in does the lookup and is needed only when the value is not held
            // yet. The customer number and the name together tell the held values apart.
            const QString ean = TCustomerFX::SharedHotelValue(hotelCustomer, QStringLiteral("EAN"), [&] {
                                    return QVariant(TEANFX::GetEAN(hotelCustomer, EANDefault));
                                }).toString();
            if (!ean.isEmpty())
                bill.SetFieldByName(QStringLiteral("HotelEntityID"), ean);
            const int country = hotels.FieldByName(QStringLiteral("CountryNumber")).toInt();
            bill.SetFieldByName(QStringLiteral("HotelCountryCode"), TCountryFX::CountryCode(country));
            // Only an empty currency is filled, so one already in the row stays. An exchanged
            // reservation currency may still replace it further down.
            if (bill.FieldByName(QStringLiteral("CurrencyCode")).toString().isEmpty())
                bill.SetFieldByName(QStringLiteral("CurrencyCode"),
                                    TCustomerFX::SharedHotelValue(hotelCustomer, QStringLiteral("CurrencyCode"), [&] {
                                        return QVariant(TCountryFX::CurrencyCode(country));
                                    }));
            bill.SetFieldByName(
                QStringLiteral("HotelEmail"), TCustomerFX::SharedHotelValue(hotelCustomer, QStringLiteral("Mail"), [&] {
                    return QVariant(TMailAddressService::Get()->GetMailAddress(hotelCustomer, maDefaultMail));
                }));
        }

        if (AReferenceNumber >= 1) {
            // The numbers are written even if the reservation is not found below. BuildNameLists,
            // BuildGiroIdentification and ExportToFile read them back from the bill.
            bill.SetFieldByName(QStringLiteral("ReferenceNumber"), AReferenceNumber);
            bill.SetFieldByName(QStringLiteral("GuestNumber"), AGuestNumber);
            bill.SetFieldByName(QStringLiteral("Reference"),
                                TString::FormatCompleteNumber(AReferenceNumber, AGuestNumber, false));
            const TReceiptReservation reservation = TReceiptReaders::Get()->Select4Receipt(AReferenceNumber,
                                                                                           AGuestNumber);
            if (reservation.Found) {
                bill.SetFieldByName(QStringLiteral("ResVoucher"), reservation.Voucher);
                bill.SetFieldByName(QStringLiteral("AltResNumber"), reservation.AltResNumber);
                // An invalid date leaves the field alone, and an empty field is exported as empty
                // text.
                if (reservation.ArrivalDate.isValid())
                    bill.SetFieldByName(QStringLiteral("ArrivalDate"), reservation.ArrivalDate);
                if (reservation.DepartureDate.isValid())
                    bill.SetFieldByName(QStringLiteral("DepartureDate"), reservation.DepartureDate);
                // The guest's room by the number it is known by.
                const TReceiptRoom room = reservation.PkRoom > 0 ? TReceiptReaders::Get()->Room(reservation.PkRoom)
                                                                 : TReceiptRoom();
                if (room.Found)
                    bill.SetFieldByName(QStringLiteral("RoomNumber"), room.Number);
                // The reservation's value fills only an empty field, whereas the billing address
                // further down replaces it whenever it has one.
                if (bill.FieldByName(QStringLiteral("Initial")).toString().isEmpty() && !reservation.Initial.isEmpty())
                    bill.SetFieldByName(QStringLiteral("Initial"), reservation.Initial);
                // Only address type 1 fills the guest fields and may lend its name as title.
                if (reservation.AddressType == 1) {
                    // The guest's name comes before the address's: once "Ann Berg" stands here,
                    // the same test in the address part finds the title taken.
                    if (bill.FieldByName(QStringLiteral("Title")).toString().trimmed().isEmpty())
                        bill.SetFieldByName(QStringLiteral("Title"),
                                            FirstLast(reservation.FirstName, reservation.LastName));
                    // The table holds pointers into the reservation, which outlives the loop, so
                    // no text is copied. Empty values are skipped and leave their fields
                    // unchanged.
                    const std::pair<const char*, const QString*> guest[] = {
                        {"GuestTitle", &reservation.Title},       {"GuestCell", &reservation.Cell},
                        {"GuestLastName", &reservation.LastName}, {"GuestFirstName", &reservation.FirstName},
                        {"GuestFax", &reservation.Fax},           {"GuestEmail", &reservation.Email},
                        {"GuestAddress1", &reservation.Address1}, {"GuestAttentionName", &reservation.AttentionName}};
                    for (const auto& [field, value] : guest)
                        if (!value->isEmpty())
                            bill.SetFieldByName(QLatin1String(field), *value);
                }
                // The folio is tested first because its number is an argument, and because the
                // first answer of ExchangeActive is kept.
                if (folio && ExchangeActive(AReferenceNumber, AGuestNumber, reservation.Currency, Folio->FolioId())) {
                    taxCurrency = reservation.Currency;
                    // Without a currency code the bill keeps the hotel's code, while the tax lines
                    // still get the reservation's currency.
                    const QString code = TCountryFX::CurrencyCode(reservation.Currency);
                    if (!code.isEmpty())
                        bill.SetFieldByName(QStringLiteral("CurrencyCode"), code);
                }
            }
        }

        // A statement or pre-bill of a folio without a receipt of its own has its
        // VAT lines too: the folio's lines, as the content it prints.
        if (folio && (AReceipt || printType == bptStatement || printType == bptPreBill))
            SelectTaxLines(Folio->FolioId(), taxCurrency,
                           printType == bptStatement ? -1
                           : printType == bptPreBill ? 0
                                                     : AReceipt->Properties().PkInvoice());

        // The billing address comes after the reservation, so its room and initial win where it
        // has them.
        if (AAddressNumber > 0) {
            TReservationAddressFX address(FState);
            // The flag is given to the query and tested again at the end of this block, where the
            // loyalty fields are copied.
            const bool bestWestern = THotelSetupTX::SettingBool(hsIsBestWestern, 0);
            address.SelectCityExtended(AAddressNumber, bestWestern);
            address.Open();
            if (!address.IsEmpty()) {
                // The first title found stays, so a later address does not replace it.
                if (GuestTitle.isEmpty())
                    GuestTitle = Text(address, QStringLiteral("TITLE"));
                // Payment terms belong to a receipt and are not written without one. Zero days or
                // months mean no such term; both fields are set if both are above 0.
                if (AReceipt) {
                    const int days = address.FieldByName(QStringLiteral("PaymentAfterDays")).toInt();
                    const int months = address.FieldByName(QStringLiteral("PaymentAfterMonth")).toInt();
                    if (days > 0)
                        bill.SetFieldByName(QStringLiteral("PaymentTermDay"), days);
                    if (months > 0)
                        bill.SetFieldByName(QStringLiteral("PaymentTermMonth"), months);
                }
                const QString first = Text(address, QStringLiteral("FIRSTNAME"));
                const QString last = Text(address, QStringLiteral("LASTNAME"));
                // These fields are written even when empty, so an earlier address's name or lines
                // do not remain beside the new ones. The copied fields below keep their old value
                // on a null.
                bill.SetFieldByName(QStringLiteral("FirstName"), first);
                bill.SetFieldByName(QStringLiteral("LastName"), last);
                bill.SetFieldByName(QStringLiteral("FullName"), TReservationAddressFX::GetAddressFullName(&address));
                // The bill's address lines are numbered from the address's second.
                bill.SetFieldByName(QStringLiteral("Address"), Text(address, QStringLiteral("ADDRESS1")));
                bill.SetFieldByName(QStringLiteral("Address1"), Text(address, QStringLiteral("ADDRESS2")));
                bill.SetFieldByName(QStringLiteral("Address2"), Text(address, QStringLiteral("ADDRESS3")));
                Copy(bill, QStringLiteral("CountryNumber"), address, QStringLiteral("CountryNumber"));
                Copy(bill, QStringLiteral("CountryCode"), address, QStringLiteral("Country_Code"));
                Copy(bill, QStringLiteral("ZipCode"), address, QStringLiteral("ZIPCODE"));
                Copy(bill, QStringLiteral("City"), address, QStringLiteral("CityOverwrite"));
                Copy(bill, QStringLiteral("Country"), address, QStringLiteral("CountryName"));
                Copy(bill, QStringLiteral("Attention"), address, QStringLiteral("Attention"));
                Copy(bill, QStringLiteral("Phone"), address, QStringLiteral("PHONE"));
                Copy(bill, QStringLiteral("Cell"), address, QStringLiteral("Cell"));
                Copy(bill, QStringLiteral("Fax"), address, QStringLiteral("FAX"));
                // ExportToFile tells a company from a guest by this field: above 1 it exports the
                // title line and lists the booked guests.
                Copy(bill, QStringLiteral("AddressType"), address, QStringLiteral("ADDRESSTYPE"));
                // The account is trimmed, so one of blanks only counts as none and the debtor
                // number takes its place: a blank account with number 4711 gives "4711".
                const QString debtorAccount = Text(address, QStringLiteral("DebtorAccount")).trimmed();
                // A debtor number of 0 is none.
                const int externDebitor = address.FieldExists(QStringLiteral("ExternDebitorNumber"))
                                              ? address.FieldByName(QStringLiteral("ExternDebitorNumber")).toInt()
                                              : 0;
                if (!debtorAccount.isEmpty())
                    bill.SetFieldByName(QStringLiteral("DebtorAccount"), debtorAccount);
                else if (externDebitor > 0)
                    bill.SetFieldByName(QStringLiteral("DebtorAccount"), QString::number(externDebitor));
                Copy(bill, QStringLiteral("CustomerSEnumber"), address, QStringLiteral("COMPANYNUMBER"));
                // This is the last source for a title, reached when neither an earlier fill nor
                // the reservation's guest gave one.
                if (bill.FieldByName(QStringLiteral("Title")).toString().trimmed().isEmpty())
                    bill.SetFieldByName(QStringLiteral("Title"), FirstLast(first, last));
                Copy(bill, QStringLiteral("Initial"), address, QStringLiteral("INITIAL"));
                const int customer = address.FieldByName(QStringLiteral("CustomerNumber")).toInt();
                // An address without a customer leaves the field unset, which
                // BuildGiroIdentification reads as 0 and passes on as empty text.
                if (customer > 0)
                    bill.SetFieldByName(QStringLiteral("CustomerNumber"), customer);
                const int extern_ = address.FieldByName(QStringLiteral("ExternDebitorNumber")).toInt();
                // The number is kept by itself even when DebtorAccount already shows it, because
                // the giro identification takes the two as separate inputs.
                if (extern_ > 0)
                    bill.SetFieldByName(QStringLiteral("ExternDebitorNumber"), extern_);
                const QString companyForm = Text(address, QStringLiteral("CompanyForm"));
                // One value serves two fields, the company form and the customer's party number;
                // without it both are left alone.
                if (!companyForm.isEmpty()) {
                    bill.SetFieldByName(QStringLiteral("CompanyForm"), companyForm);
                    bill.SetFieldByName(QStringLiteral("CustomerEntityID"), companyForm);
                }
                Copy(bill, QStringLiteral("RequisitionNumber"), address, QStringLiteral("BuyersOrderID"));
                Copy(bill, QStringLiteral("BuyersAccount"), address, QStringLiteral("BuyersAccount"));
                // An owner's address: the owner's room, and the settlement starts.
                const int ownerRoom = address.FieldByName(QStringLiteral("FK_RoomNumber")).toInt();
                // The room is looked up only for a positive key. If found, its number replaces the
                // one the reservation gave above.
                const TReceiptRoom room = ownerRoom > 0 ? TReceiptReaders::Get()->Room(ownerRoom) : TReceiptRoom();
                if (room.Found) {
                    bill.SetFieldByName(QStringLiteral("RoomNumber"), room.Number);
                    bill.SetFieldByName(QStringLiteral("RoomType"), room.Type);
                    // This is one of the three flags that let BuildGiroIdentification go on.
                    bill.SetFieldByName(QStringLiteral("Creditor"), true);
                }
                if (bestWestern) {
                    // These fields have the same name in the address and on the bill, so one name
                    // serves as source and target.
                    for (const char* field : {"BWR_CustomerID", "BWR_Program", "BWR_Tier", "BWR_Points"})
                        Copy(bill, QLatin1String(field), address, QLatin1String(field));
                    // The bill shows the status as a word; a number that LoyaltyStatusText does
                    // not know gives empty text.
                    bill.SetFieldByName(QStringLiteral("BWR_Status"),
                                        LoyaltyStatusText(address.FieldByName(QStringLiteral("BWR_Status")).toInt()));
                }
            }
        }
        // The last resort is the currency of the first country in the list. It must stay behind
        // the hotel and reservation parts, which would otherwise find the field filled or be
        // overruled.
        if (bill.FieldByName(QStringLiteral("CurrencyCode")).toString().isEmpty()) {
            TDataSet& countries = TCountryFX::Shared().ActiveDataset();
            if (!countries.IsEmpty()) {
                countries.First();
                bill.SetFieldByName(QStringLiteral("CurrencyCode"),
                                    countries.FieldByName(QStringLiteral("CurrencyCode")));
            }
        }
        bill.SetFieldByName(QStringLiteral("HotelBankAccount1"), THotelSetupTX::Setting(hsHotelCreditorNumber, 0));
        // Both amounts are set to zero, not left null, so a repeated fill does not carry over the
        // amounts of an earlier one.
        bill.SetFieldByName(QStringLiteral("PriceExclVat"), QVariant::fromValue(TCurrency()));
        bill.SetFieldByName(QStringLiteral("VatResult"), QVariant::fromValue(TCurrency()));
        if (AReceipt) {
            // The receipt's own note wins. The folio's note stands in only on a statement or
            // pre-bill, and there even when it is empty.
            const QString note = AReceipt->Properties().Note();
            if (!note.isEmpty())
                bill.SetFieldByName(QStringLiteral("Note"), note);
            else if (printType == bptStatement || printType == bptPreBill)
                bill.SetFieldByName(QStringLiteral("Note"), AFolioNote);
            const TDataSet& receipt = AReceipt->ActiveDataset();
            // The field is tested first because not every receipt query need select the picture.
            if (receipt.FieldExists(QStringLiteral("Picture")) && !receipt.IsNull(QStringLiteral("Picture")))
                bill.SetFieldByName(QStringLiteral("Picture"), receipt.FieldByName(QStringLiteral("Picture")));
            const int related = AReceipt->Properties().FkInvoiceRelated();
            if (related > 0) {
                // The first value is the bill number and the second the invoice number. A short or
                // empty list gives 0 for what is missing, since value() does not fail beyond the
                // end.
                const QVariantList numbers = TReceiptFX::LookupRelatedInfo(related).toList();
                bill.SetFieldByName(QStringLiteral("BillNumberRelated"), numbers.value(0).toInt());
                bill.SetFieldByName(QStringLiteral("InvoiceNumberRelated"), numbers.value(1).toInt());
            }
        }
        Q_UNUSED(AStatement);
        // The row is complete and leaves edit mode here. BuildGiroIdentification therefore has to
        // open it again for its own field.
        bill.Post();
    } catch (...) {
        // An exception anywhere in the fill drops the pending changes, so the dataset is not left
        // in edit mode, and the caller still gets the error.
        bill.Cancel();
        throw;
    }
}

// The numbers 4 to 9 have a word; any other, including the 0 that a null reads as, gives empty
// text.
QString TReceiptMX::LoyaltyStatusText(int AStatus)
{
    switch (AStatus) {
    case 4:
        return QStringLiteral("Active");
    case 5:
        return QStringLiteral("Inactive");
    case 6:
        return QStringLiteral("Pending");
    case 7:
        return QStringLiteral("Merged");
    case 8:
        return QStringLiteral("Restricted");
    case 9:
        return QStringLiteral("Temporary");
    default:
        return QString();
    }
}

// It works from the bill row alone, so FillBillHeader must have filled it, and the settlement
// flags must be set. The number it stores is what FinalizeReceipt later writes to the receipt.
void TReceiptMX::BuildGiroIdentification(bool AEInvoice)
{
    TBasicClient& bill = BillCD();
    const auto flag = [&](const char* AField) { return bill.FieldByName(QLatin1String(AField)).toBool(); };
    // One of the three flags is enough. A bill with none of them needs no payment identification
    // and returns without a code.
    if (!flag("Ledger") && !flag("Voucher") && !flag("Creditor"))
        return;
    int hotelCustomer = 0;
    TCustomerFX::GetCustomerNumberFromHotelNumber(bill.FieldByName(QStringLiteral("HotelNumber")).toInt(),
                                                  hotelCustomer);
    // The kind is read for the hotel on the bill, not for whoever is signed in.
    const int kind = THotelSetupTX::SettingInt(hsInvoicePaymentIdentification, hotelCustomer);
    // The range test keeps the cast below within the known kinds. A value outside it counts as no
    // identification and not as an error.
    if (kind <= pitNone || kind >= PaymentIdentificationTypeCount)
        return;
    const QString creditor = bill.FieldByName(QStringLiteral("CreditorNumber")).toString();
    if (creditor.isEmpty()) {
        // This code outlives the method: unless it is cleared, FinalizeReceipt finds it and
        // refuses the receipt.
        ResultCode = rcfReceiptOcrCreditor;
        return;
    }
    TOcrInfo info;
    info.HotelCreditorNumber = creditor;
    const int customer = bill.FieldByName(QStringLiteral("CustomerNumber")).toInt();
    // A number of 0 is passed as empty text, so that a missing customer is not taken for customer
    // "0". The debtor number below is treated alike.
    info.CustomerNumber = customer > 0 ? QString::number(customer) : QString();
    info.PhoneNumber = bill.FieldByName(QStringLiteral("Phone")).toString();
    info.HotelNumber = bill.FieldByName(QStringLiteral("HotelNumber")).toInt();
    const int debitor = bill.FieldByName(QStringLiteral("ExternDebitorNumber")).toInt();
    info.DebitorNumber = debitor > 0 ? QString::number(debitor) : QString();
    info.DebtorAccount = bill.FieldByName(QStringLiteral("DebtorAccount")).toString();
    info.ReferenceNumber = bill.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    info.GuestNumber = bill.FieldByName(QStringLiteral("GuestNumber")).toInt();
    info.InvoiceNumber = bill.FieldByName(QStringLiteral("InvoiceNumber")).toInt();
    info.BillNumber = bill.FieldByName(QStringLiteral("Bill")).toInt();
    // The bill is opened for editing only when a number could be made; otherwise the field stays
    // as it was.
    if (TOcrId::PaymentIdByType(info, static_cast<TPaymentIdentificationType>(kind), AEInvoice)) {
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("GiroIdentificationNumber"), info.IdentificationNumber);
        bill.Post();
    }
}

// Both lists are assigned on each call, to null when not wanted, so the lists of the receipt
// before do not stay for the next one.
void TReceiptMX::BuildNameLists()
{
    TBasicClient& bill = BillCD();
    const int reference = bill.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    const int guest = bill.FieldByName(QStringLiteral("GuestNumber")).toInt();
    const std::shared_ptr<IReceiptReaders> readers = TReceiptReaders::Get();
    bool roomWanted = false;
    bool hallWanted = false;
    // Only a reservation's head, guest 0, gets name lists. With reservation 500, guest 0 goes on
    // and guest 2 gets neither list.
    if (reference > 0 && guest == 0) {
        // The setting is tested first, so the lines are counted only where the list is switched
        // on.
        roomWanted = THotelSetupTX::SettingBool(hsNamelistBillRoomEnabled, 0) && readers->RoomLineCount(reference) > 0;
        hallWanted = THotelSetupTX::SettingBool(hsNamelistBillHallEnabled, 0)
                     && readers->MeetingLineCount(reference) > 0;
    }
    const std::shared_ptr<IReceiptNameLists> lists = TReceiptNameLists::Get();
    // The stay's dates come from the bill row, so FillBillHeader must have run. Without a
    // reservation row found there they may be null.
    FRoomNamelist = roomWanted
                        ? lists->RoomNameList(reference, bill.FieldByName(QStringLiteral("ArrivalDate")).toDate(),
                                              bill.FieldByName(QStringLiteral("DepartureDate")).toDate())
                        : nullptr;
    // The cursor is put on the first name, ready for the report.
    if (FRoomNamelist)
        FRoomNamelist->First();
    const int hotel = bill.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt();
    FHallNamelist = hallWanted ? lists->HallNameList(reference, hotel) : nullptr;
    // A hall list without rows is dropped, so a null pointer means there is nothing to print. The
    // room list is kept even when empty.
    if (FHallNamelist && FHallNamelist->IsEmpty())
        FHallNamelist.reset();
}

// The first call decides, and the answer is kept in FExchangeActive. Later calls return it
// whatever their arguments, until the field is back at ynUndefined.
bool TReceiptMX::ExchangeActive(int AReferenceNumber, int AGuestNumber, int ACurrency, int AFolioNumber)
{
    if (FExchangeActive == ynUndefined) {
        // Without board transactions on the folio there is no exchange, and the currency is not
        // looked at.
        bool active = TTransactionFX::BoardTransactionCountOn(AReferenceNumber, AGuestNumber, AFolioNumber) > 0;
        if (active) {
            TDataSet& hotels = TCustomerFX::SharedHotels().ActiveDataset();
            const int hotel = BillCD().FieldByName(QStringLiteral("HotelCustomerNumber")).toInt();
            // The reservation's currency is compared with the hotel's country number, so both are
            // keys of the country table. A hotel that is not found gives 0. With country 1,
            // currency 1 is not exchanged, and currency 2 is if its latest rate differs from 100.
            const int hotelCountry = hotels.Locate(QStringLiteral("CustomerNumber"), {hotel})
                                         ? hotels.FieldByName(QStringLiteral("CountryNumber")).toInt()
                                         : 0;
            // A missing country reads as 100: not exchanged.
            active = ACurrency != hotelCountry && TCountryFX::GetCurrencyLatest(ACurrency) != TCurrency::FromInt(100);
        }
        FExchangeActive = active ? ynYes : ynNo;
    }
    return FExchangeActive == ynYes;
}

// The rate is read once and kept. Zero means not known, so a failed lookup is tried again on the
// next call, and FillBillHeader writes only a rate above zero.
TCurrency TReceiptMX::ExchangeRateEuro()
{
    if (FExchangeRateEuro == TCurrency()) {
        // Only active countries are searched. If none has the euro or its settlement rate is null,
        // the result stays zero.
        TDataSet& countries = TCountryFX::SharedActive().ActiveDataset();
        if (countries.Locate(QStringLiteral("CurrencyCode"), {QStringLiteral("EUR")})
            && !countries.IsNull(QStringLiteral("CurrencySettlement")))
            FExchangeRateEuro = TCurrency::VarToCurrencyDef(countries.FieldByName(QStringLiteral("CurrencySettlement")),
                                                            TCurrency());
    }
    return FExchangeRateEuro;
}

} // namespace vendrix
