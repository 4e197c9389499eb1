/*
 * Keeps the addresses of a folio together with their customer, contact persons and mail rows, and
 * fills an address from a customer's data. AddUpdate is the main path: it loads the customer into
 * a copy object, picks the address type, builds the row as a map, writes it with its mails in one
 * unit of work and reopens the list on it. RefreshAddress brings the dependent data in line when
 * the current address changes, unless a counter of nested disable calls holds it back. ApplyData
 * saves the edits of the open list and its mails. A few settings are cached for the process behind
 * a mutex.
 */
#include "customers/addresses/AddressML.h"

#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/links/CustomerLinkFX.h"
#include "customers/ean/EANFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "customers/geography/ZipCodeFX.h"
#include "customers/services/FolioStoreService.h"
#include "customers/services/MailAddressService.h"
#include "data/sets/BasicClient.h"
#include "data/sets/ClonedCursor.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "schema/fx/BaseReservationAddressFX.h"
#include "schema/fx/BaseReservationAddressXTabFX.h"
#include "session/CurrentModuleCL.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/SplitBill.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QDateTime>
#include <mutex>

namespace vendrix {

namespace {

// Names under which the constructor registers its business objects. kAttentionName doubles as the
// column of the address row that holds the attention name, so it cannot be renamed for one use
// alone.
const QString kReservationAddress = QStringLiteral("ReservationAddress");
const QString kAttentionName = QStringLiteral("ATTENTIONNAME");
const QString kCustomer = QStringLiteral("CUSTOMER");
const QString kAddressMail = QStringLiteral("AddressMail");

// Columns of the address row, also used as keys of the row maps. QVariantMap tells upper from
// lower case, so these spellings have to agree with the names CurrentRow takes from the table
// definition.
const QString kAddressNumber = QStringLiteral("AddressNumber");
const QString kAddressType = QStringLiteral("ADDRESSTYPE");
const QString kLink = QStringLiteral("LINK");
const QString kContact = QStringLiteral("ContactpersonCustomerNumber");

// The access function of settling a folio on the ledger.
constexpr int kLedgerAccessFunction = 39;

// Settling on the ledger must be granted outright: a user without a rights row
// for it may not.
bool MaySettleOnLedger()
{
    // A master login passes without a rights row; anyone else needs exactly alReadWrite, so a
    // lesser grant is not enough.
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn()
           && (login->IsMasterLogin()
               || login->GrantedAccess(TCurrentModuleCL::ProgramPart(), kLedgerAccessFunction) == alReadWrite);
}

// Settings the panel reads once per process.
struct TProcessCache {
    std::mutex Lock;
    // A negative month count means that the payment defaults have not been read yet; the two
    // switches use an empty optional for the same purpose.
    int Months = -1;
    int Days = -1;
    std::optional<bool> DebtorAccountShow;
    std::optional<bool> DebitorAsBuyersAccount;
};
// A local static is created on first use, and the language makes that creation thread-safe. This
// does not cover the contents: whoever changes a field takes Lock first.
TProcessCache& Cache()
{
    static TProcessCache cache;
    return cache;
}

void ReadPaymentDefaults()
{
    TProcessCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    if (cache.Months >= 0)
        return;
    // The setting holds "months,days": "1,14" gives 1 and 14, while "30" without a comma leaves
    // both at 0. A part that is no number also becomes 0.
    const QString text = THotelSetupTX::Setting(hsDaysToPayAfterCheckout, 0);
    const int comma = text.indexOf(QLatin1Char(','));
    // Zero already marks the defaults as read, so an empty setting is not asked for again on each
    // call.
    cache.Months = 0;
    cache.Days = 0;
    if (comma >= 0) {
        cache.Months = text.left(comma).trimmed().toInt();
        cache.Days = text.mid(comma + 1).trimmed().toInt();
    }
}

// A switch setting of the chain, read on first use and kept for the process.
bool CachedSwitch(std::optional<bool> TProcessCache::*ASwitch, TSetting ASetting)
{
    // The member pointer names the field to fill, so one function serves both cached switches. The
    // lock is held while the setting is read, so threads arriving together wait for one read
    // instead of each doing their own.
    TProcessCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    if (!(cache.*ASwitch))
        cache.*ASwitch = THotelSetupTX::SettingBool(ASetting, 0);
    return *(cache.*ASwitch);
}

bool IsNullOrZero(const QVariant& AV)
{
    // Text that is no number converts to 0 and so counts as empty too.
    return AV.isNull() || !AV.isValid() || AV.toInt() == 0;
}

// The address type a customer's kind gives when a customer is copied into an
// address that has none (corporate agencies become guests here).
int CopyAddressType(int ACustomerType)
{
    switch (ACustomerType) {
    case ctGuest:
        return atGuest;
    case ctCompany:
        return atCompany;
    case ctAgency:
        return atAgency;
    case ctCompanyCorp:
        return atCompanyCorp;
    case ctAgent:
        return atAgent;
    // ctAgencyCorp and ctSalesChannel end up here, although CustomerToAddressType gives them
    // atAgency and atSalesChannel. The two mappings are separate, so a change to one does not
    // reach the other.
    default:
        return atGuest;
    }
}

// The address columns of ReservationAddress that are written from a row.
bool IsAddressColumn(const TExtQuery& AQ, const QString& AName)
{
    // Names unknown to the table definition, and columns not marked Original, are refused, so a
    // row map may carry extra keys without breaking the write.
    const int at = AQ.TableDef() ? AQ.TableDef()->Exist(AName) : -1;
    return at >= 0 && AQ.TableDef()->Items(at).Original;
}

} // namespace

TAddressML::TAddressML(TDbState* AState) : TBaseML(AState)
{
    // Each cast in this constructor relies on its factory making the class named in the cast; the
    // two must be changed together.
    FAddress = static_cast<TReservationAddressFX*>(AddFXClass(
        kReservationAddress, [](TDbState* s) { return std::make_unique<TReservationAddressFX>(s); }, AState));
    FAttentionPerson = static_cast<TCustomerFX*>(AddFXClass(
        kAttentionName, [](TDbState* s) { return std::make_unique<TCustomerFX>(s); }, AState));
    FAddressCustomer = static_cast<TCustomerFX*>(AddFXClass(
        kCustomer, [](TDbState* s) { return std::make_unique<TCustomerFX>(s); }, AState));
    FAddressMail = static_cast<TAddressMailListFX*>(AddFXClass(
        kAddressMail, [](TDbState* s) { return TMailAddressService::Get()->NewAddressMails(s); }, AState));
    // Held apart from the registered objects: it is a source to copy from, and OpenCopyCustomer
    // closes and reloads it at will.
    FCopyCustomer = std::make_unique<TCustomerFX>(AState);
    // Moving to another address brings its customer, contact persons and mails.
    FScrollObserver = std::make_unique<TqxObserver>();
    // RefreshAddress checks the disable counter as well, so a loop over the list under
    // SetAfterScrollEnabled(false) does not reload customer and mails row by row.
    FScrollObserver->OnUpdate = [this](TqxObserver*, int AMsg, void*) {
        if (AMsg == reAfterScroll && AfterScrollEnabled())
            RefreshAddress();
    };
    FAddress->Client().EventSubject().Attach(FScrollObserver.get());
}

TAddressML::~TAddressML() = default;

// ------------------------------------------------------------------ kinds

TChosenType TAddressML::AddressToCustomerType(TAddressType AAddressType)
{
    switch (AAddressType) {
    case atNone:
        return ctDummy;
    case atGuest:
        return ctGuest;
    case atCompany:
        return ctCompany;
    case atAgency:
        return ctAgency;
    case atAgent:
        return ctAgent;
    case atCompanyCorp:
        return ctCompanyCorp;
    case atSalesChannel:
        return ctSalesChannel;
    default:
        return ctGuest;
    }
}

// Not an exact inverse of AddressToCustomerType: ctAgencyCorp becomes atAgency, which goes back to
// ctAgency, and ctNotDefined becomes atNone, which goes back to ctDummy. A round trip can
// therefore change the customer type.
TAddressType TAddressML::CustomerToAddressType(TChosenType ACustomerType)
{
    switch (ACustomerType) {
    case ctDummy:
        return atNone;
    case ctGuest:
        return atGuest;
    case ctCompany:
        return atCompany;
    case ctAgency:
        return atAgency;
    case ctCompanyCorp:
        return atCompanyCorp;
    case ctAgencyCorp:
        return atAgency;
    case ctAgent:
        return atAgent;
    case ctSalesChannel:
        return atSalesChannel;
    case ctNotDefined:
        return atNone;
    default:
        return atGuest;
    }
}

// ------------------------------------------------------------------ hotel

int TAddressML::HotelCustomerNumber() const
{
    // The reservation's hotel wins over the hotel of the login, so settings follow the reservation
    // being handled. With neither a reservation nor a signed-in user the answer is 0.
    if (ReservationMain)
        return ReservationMain->FkCustomerHotel;
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

int TAddressML::HotelNumber() const
{
    if (ReservationMain)
        return ReservationMain->HotelNumber;
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelNumber() : 0;
}

int TAddressML::LanguageCountryPk()
{
    // An open list answers with the current address's country even when that is 0; the hotel's
    // country is used only when no address is there.
    if (ListOpen())
        return Address().Client().FieldByName(QStringLiteral("CountryNumber")).toInt();
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return 0;
    // The hotel's country, read once a session with the hotel's row.
    const int customer = login->HotelCustomerNumber();
    return TCustomerFX::SharedHotelValue(customer, QStringLiteral("CountryNumber"),
                                         [customer] {
                                             TCustomerFX hotel;
                                             hotel.Properties().SetCustomerNumber(customer);
                                             hotel.Open();
                                             return QVariant(hotel.IsEmpty() ? 0 : hotel.Properties().CountryNumber());
                                         })
        .toInt();
}

// Calls nest: two disables raise the counter to 2, the first enable lowers it to 1, and only the
// second brings it to 0 and refreshes. Each disable needs its own enable, or the dependent data
// stays on the old address.
void TAddressML::SetAfterScrollEnabled(bool AValue)
{
    FDisableCount += AValue ? -1 : 1;
    if (FDisableCount == 0)
        RefreshAddress();
}

void TAddressML::DisableAllControls()
{
    SetAfterScrollEnabled(false);
}

void TAddressML::EnableAllControls()
{
    SetAfterScrollEnabled(true);
}

TClonedCursor* TAddressML::CloneAddress()
{
    TReservationAddressFX& list = Address();
    // The clone is created once and kept, so a scan of the address types moves the clone's cursor
    // and not the one of the list. A clone that is no longer active counts as none, so callers
    // must accept a null pointer.
    if (!FCloneAddress && list.HasClient() && list.Client().Active())
        FCloneAddress = std::make_unique<TClonedCursor>(list.Client());
    return FCloneAddress && FCloneAddress->Active() ? FCloneAddress.get() : nullptr;
}

bool TAddressML::ListOpen()
{
    // Open means at least one row here: an active but empty list counts as closed, so callers may
    // read the current row after this test.
    return Address().HasClient() && Address().Client().Active() && !Address().Client().IsEmpty();
}

// ------------------------------------------------------------------ settings read once

int TAddressML::GetDefaultPaymentAfterMonths()
{
    ReadPaymentDefaults();
    return Cache().Months;
}

int TAddressML::GetDefaultPaymentAfterDays()
{
    ReadPaymentDefaults();
    return Cache().Days;
}

bool TAddressML::DebtorAccountShowInFolioAccount()
{
    return CachedSwitch(&TProcessCache::DebtorAccountShow, hsCustomerDebtorAccountShowInFolioAccount);
}

bool TAddressML::UseCustomerDebitorAsBuyersAccount()
{
    return CachedSwitch(&TProcessCache::DebitorAsBuyersAccount, hsUseCustomerDebitorAsBuyersAccount);
}

// Months goes back to -1 and the switches to empty, the marks for "not read", so the next getter
// asks the settings again.
void TAddressML::ResetProcessCaches()
{
    TProcessCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    cache.Months = -1;
    cache.Days = -1;
    cache.DebtorAccountShow.reset();
    cache.DebitorAsBuyersAccount.reset();
}

// ------------------------------------------------------------------ the copy customer

void TAddressML::OpenCopyCustomer(int ACustomerNumber)
{
    TCustomerFX& copy = *FCopyCustomer;
    // A number below 1 empties the copy customer. FCopyCustomerNumber is 0 when nothing is loaded,
    // also after a number without a row, and the other methods test it instead of the query.
    if (ACustomerNumber < 1) {
        copy.Close();
        copy.ClearValues(true);
        FCopyCustomerNumber = 0;
        return;
    }
    // Re-read every time: the customer may have changed since (another panel,
    // another window).
    copy.Close();
    copy.ClearValues(true);
    copy.Properties().SetCustomerNumber(ACustomerNumber);
    copy.Open();
    FCopyCustomerNumber = copy.IsEmpty() ? 0 : ACustomerNumber;
}

TAddressType TAddressML::AddressTypeForCustomer(bool ASingle, TAddressType AAddressType)
{
    // Without a loaded customer the type asked for stands. With one, the customer's own type
    // decides and AAddressType is ignored.
    if (FCopyCustomerNumber <= 0)
        return AAddressType;
    const auto customerType = static_cast<TChosenType>(FCopyCustomer->Properties().CustomerTypeNumber());
    // A single folio accepts only the customer types listed in the setting. For another type the
    // copy is emptied as well as refused, so nothing later can take data from it.
    if (ASingle) {
        const TChosenTypeSet allowed = TCustomerFX::CSV2CustomerTypeSet(
            THotelSetupTX::Setting(hsCreateFolioCustomerType, HotelCustomerNumber()));
        if (allowed.Contains(customerType))
            return CustomerToAddressType(customerType);
        OpenCopyCustomer(0);
        return atNone;
    }
    // Outside a single folio only guest, company, agency and agent are accepted. ctCompany gives
    // atCompany, but ctCompanyCorp gives atCompanyCorp and ends as atNone, on which AddUpdate
    // stops with 0.
    const TAddressType type = CustomerToAddressType(customerType);
    return type == atGuest || type == atCompany || type == atAgency || type == atAgent ? type : atNone;
}

void TAddressML::CopyFromCustomer(QVariantMap& ARow, int ACustomerNumber, int AHotelNumber)
{
    // A number below 1 means the customer already loaded. Passing the loaded number does not read
    // it again, which matters to AddUpdate, as it has just opened it.
    if (ACustomerNumber >= 1 && ACustomerNumber != FCopyCustomerNumber)
        OpenCopyCustomer(ACustomerNumber);
    if (FCopyCustomerNumber <= 0)
        return;
    const TCustomerFX& c = *FCopyCustomer;
    const int customer = FCopyCustomerNumber;
    // Read before the link is replaced, because the attention name is cleared further down only
    // when the customer really changes.
    const int oldLink = ARow.value(kLink).toInt();
    ARow[kLink] = customer;
    // Once CanUpdateAddress has set the restriction, name, street, mail and discounts keep their
    // values; the link above and the fields after this block are still updated.
    if (!FBillWrittenRestriction) {
        if (ARow.value(kAddressType).toInt() == atNone)
            ARow[kAddressType] = CopyAddressType(c.Properties().CustomerTypeNumber());
        const auto copy = [&](const char* to, const char* from) {
            ARow[QLatin1String(to)] = c.GetValues(QLatin1String(from));
        };
        copy("PaymentTypeWareNumber", "PaymentTypeWareNumber");
        copy("LASTNAME", "LASTNAME");
        copy("FIRSTNAME", "FIRSTNAME");
        copy("ADDRESS1", "ADDRESS1");
        copy("ADDRESS2", "ADDRESS2");
        copy("ADDRESS3", "ADDRESS3");
        copy("ZIPCODE", "ZipCodeOverwrite");
        copy("CITY", "CityOverWrite");
        copy("TITLE", "TITLE");
        copy("PHONE", "PHONENUMBER");
        copy("FAX", "FAXNUMBER");
        ARow[QStringLiteral("EMAIL")] = TMailAddressService::Get()->GetMailAddress(customer, maDefaultMail);
        copy("CountryNumber", "CountryNumber");
        TCustomerFieldsPerHotelFX terms;
        terms.OpenCustomerAndHotel(customer, AHotelNumber);
        // Without terms for this hotel the rates are set to zero, not left alone, so the discounts
        // of a customer copied earlier do not linger in the address.
        const bool hasTerms = !terms.IsEmpty();
        const auto term = [&](const char* to, const char* from) {
            ARow[QLatin1String(to)] = QVariant::fromValue(hasTerms ? terms.GetAsCurrency(QLatin1String(from))
                                                                   : TCurrency());
        };
        term("DISCOUNTRATE", "DiscountAll");
        term("RoomDiscountRate", "DiscountRooms");
        term("HallDiscountRate", "DiscountHalls");
        term("MeetingDiscountRate", "DiscountMetting");
        term("PayTVDiscount", "DiscountPayTv");
        term("PHONEDISCOUNTRATE", "DiscountPhone");
        term("PROVISIONRATE", "ProvisionBill");
        copy("MemberCardNumber", "MemberCardNumber");
        ARow[QStringLiteral("PROVISIONTYPE")] = int(ptNone);
        if (oldLink != customer)
            ARow[kAttentionName] = QString();
    }
    if (UseCustomerDebitorAsBuyersAccount())
        ARow[QStringLiteral("BuyersAccount")] = c.GetValues(QStringLiteral("DebtorAccount"));
    const QString companyForm = c.GetAsString(QStringLiteral("CompanyForm"));
    if (!companyForm.isEmpty())
        ARow[QStringLiteral("CompanyForm")] = companyForm;
    if (TEANFX::GetEANCount(customer) <= 1)
        ARow[QStringLiteral("CompanyForm")] = TEANFX::GetEAN(customer, EANDefault);
    else if (OnMultipleEAN)
        OnMultipleEAN(this);
    // Taken from the row after the copy, so it is the new customer's country; under the
    // restriction it is the one the address already had.
    const int country = ARow.value(QStringLiteral("CountryNumber")).toInt();
    const QString countryCode = country > 0 ? TCountryFX::CountryCode(country) : QString();
    if (!countryCode.isEmpty())
        ARow[QStringLiteral("COUNTRYCODE")] = countryCode;
    const QString zip = ARow.value(QStringLiteral("ZIPCODE")).toString();
    // The lookup only fills a gap: a city already in the row is kept, and a blank zip code asks
    // nothing.
    if (ARow.value(QStringLiteral("CITY")).toString().trimmed().isEmpty() && !zip.trimmed().isEmpty()) {
        bool duplicates = false;
        ARow[QStringLiteral("CITY")] = TZipCodeFX::GetCity(zip, country, duplicates);
    }
    ApplyPaymentTerms(ARow);
}

void TAddressML::ApplyPaymentTerms(QVariantMap& ARow)
{
    // Terms are filled in only when months and days are both empty or 0, so an address with just
    // one of them set keeps what it has. The row must already carry its address number.
    if (!Editable() || ARow.value(kAddressNumber).toInt() <= 0
        || !IsNullOrZero(ARow.value(QStringLiteral("PaymentAfterMonth")))
        || !IsNullOrZero(ARow.value(QStringLiteral("PaymentAfterDays"))))
        return;
    const int link = ARow.value(kLink).toInt();
    // The row may name another customer than the one loaded, for instance when HandlePaymentTerms
    // passes the current address. The loaded number must equal the link before its terms are used;
    // otherwise only the defaults apply.
    if (link > 0 && link != FCopyCustomerNumber)
        OpenCopyCustomer(link);
    const bool hasCustomer = link > 0 && FCopyCustomerNumber == link;
    const int months = hasCustomer ? FCopyCustomer->Properties().PaymentAfterMonth() : 0;
    const int days = hasCustomer ? FCopyCustomer->Properties().PaymentAfterDays() : 0;
    // Months and days fall back separately. A customer with 0 months and 30 days, under the
    // defaults 1 and 14, gets 1 month and 30 days.
    ARow[QStringLiteral("PaymentAfterMonth")] = months > 0 ? months : GetDefaultPaymentAfterMonths();
    ARow[QStringLiteral("PaymentAfterDays")] = days > 0 ? days : GetDefaultPaymentAfterDays();
}

// ------------------------------------------------------------------ rows of the list

QVariantMap TAddressML::CurrentRow()
{
    QVariantMap row;
    if (!ListOpen())
        return row;
    TBasicClient& rows = Address().Client();
    // This object is never opened and serves only for its table definition. Columns that are not
    // Original stay out of the map, in line with what WriteAddress accepts.
    TBaseReservationAddressFX columns;
    for (int i = 0; i < columns.TableDef()->Count(); ++i) {
        const auto& item = columns.TableDef()->Items(i);
        if (item.Original && rows.FieldExists(item.FieldName))
            row[item.FieldName] = rows.FieldByName(item.FieldName);
    }
    return row;
}

void TAddressML::WriteAddress(TDbState* AState, const QVariantMap& ARow, bool AInsert)
{
    TBaseReservationAddressFX q(AState);
    const int number = ARow.value(kAddressNumber).toInt();
    if (AInsert) {
        q.Insert();
        q.Properties().SetAddressNumber(number);
    } else {
        q.Properties().SetAddressNumber(number);
        q.Edit();
    }
    for (auto it = ARow.constBegin(); it != ARow.constEnd(); ++it) {
        // The number has been set above as the key and must not be set again under another
        // spelling of its name.
        if (it.key().compare(kAddressNumber, Qt::CaseInsensitive) == 0 || !IsAddressColumn(q, it.key()))
            continue;
        // A null in the map is written as null, so clearing a value there also clears the column.
        if (it.value().isNull() || !it.value().isValid())
            q.SetAsNullValue(it.key());
        else
            q.SetValues(it.key(), it.value());
    }
    q.ExecSQL();
}

void TAddressML::LinkToReservation(TDbState* AState, int AAddressNumber, int AReferenceNumber, int AGuestNumber,
                                   TAddressType AAddressType)
{
    if (AAddressNumber <= 0 || AReferenceNumber <= 0)
        return;
    // An address keeps its first link: when it is already tied to a guest, whichever one, nothing
    // is added, so a repeated call makes no second row.
    TBaseReservationAddressXTabFX links(AState);
    links.Properties().SetADDRESSNUMBER(AAddressNumber);
    links.Open();
    if (!links.IsEmpty())
        return;
    TBaseReservationAddressXTabFX row(AState);
    row.Insert();
    row.Properties().SetREFERENCENUMBER(AReferenceNumber);
    row.Properties().SetGUESTNUMBER(AGuestNumber);
    row.Properties().SetADDRESSNUMBER(AAddressNumber);
    row.Properties().SetAddressTypeNumber(int(AAddressType));
    row.ExecSQL();
}

void TAddressML::ReopenOn(int AAddressNumber)
{
    TReservationAddressFX& list = Address();
    if (list.Prepared4Folio()) {
        // Reopening and searching move the cursor, which would refresh for rows in between. The
        // guard lowers the counter directly, without the refresh that SetAfterScrollEnabled(true)
        // brings, also on the early return.
        SetAfterScrollEnabled(false);
        struct Enable {
            TAddressML* Self;
            ~Enable() { Self->FDisableCount -= 1; }
        } enable{this};
        list.Open4Folio();
        if (ListOpen() && list.FindById(AAddressNumber))
            return;
    }
    // An address no guest links (an invoice folio's) is shown on its own.
    list.Client().Close();
    list.Close();
    list.ClearValues(true);
    list.Properties().SetAddressNumber(AAddressNumber);
    list.Client().Open();
}

// ------------------------------------------------------------------ AddUpdate

int TAddressML::AddUpdate(bool ASingle, int AReferenceNumber, int AGuestNumber, int ACustomerNumber,
                          TAddressType AAddressType, const QString& AOverwriteLastName, int AOwnerHouseNumber)
{
    // The customer is loaded before the type is chosen, because the type comes from it. With
    // customer number 0 the copy is emptied and AAddressType stays in force.
    OpenCopyCustomer(ACustomerNumber);
    const TAddressType type = AddressTypeForCustomer(ASingle, AAddressType);
    TReservationAddressFX& list = Address();
    if (!(list.HasClient() && list.Client().Active()) && list.Prepared4Folio())
        list.Open4Folio();
    if (type == atNone)
        return 0;

    // A single folio with one address reuses it whatever its type. Otherwise an address of the
    // wanted type is looked for, among those of the guest when a reservation is given. The find
    // has to leave the cursor on its row, since CurrentRow reads from there.
    bool refresh = false;
    if (ListOpen()) {
        if (ASingle && list.Client().RecordCount() == 1) {
            list.Client().First();
            refresh = true;
        } else if (AReferenceNumber > 0)
            refresh = list.FindGuestAddressByType(type, AGuestNumber);
        else
            refresh = list.FindAddressByType(type);
    }

    // Work already begun by the caller is joined, and committing it stays with the caller.
    const bool callerWork = State() && State()->InTransaction();
    QVariantMap row;
    int result = 0;
    if (refresh) {
        row = CurrentRow();
        result = row.value(kAddressNumber).toInt();
        // The address exists and there is no customer to copy, so its number is the answer and
        // nothing is written.
        if (FCopyCustomerNumber <= 0)
            return result;
        CopyFromCustomer(row, FCopyCustomerNumber, HotelNumber());
    } else {
        // Drawn before the unit of work begins: SQLite has one writer.
        result = TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime(), callerWork ? State() : nullptr);
        // Set before the copy, because ApplyPaymentTerms passes over a row without an address
        // number.
        row[kAddressNumber] = result;
        row[kAddressType] = int(type);
        if (FCopyCustomerNumber <= 0) {
            row[QStringLiteral("LASTNAME")] = AOverwriteLastName.isEmpty()
                                                  ? QStringLiteral("Enter ") + AddressTypeName(type)
                                                  : AOverwriteLastName;
        } else
            CopyFromCustomer(row, FCopyCustomerNumber, HotelNumber());
        // Zero is written like any other number; only a negative one means that none was given.
        if (AOwnerHouseNumber >= 0)
            row[QStringLiteral("FK_RoomNumber")] = AOwnerHouseNumber;
        const int defaultPayment = THotelSetupTX::SettingInt(hsDefaultPaymentType, HotelCustomerNumber());
        // The hotel's default comes after the copy, so a payment type taken from the customer has
        // precedence.
        if (IsNullOrZero(row.value(QStringLiteral("PaymentTypeWareNumber"))) && defaultPayment > 0)
            row[QStringLiteral("PaymentTypeWareNumber")] = defaultPayment;
    }
    if (result <= 0)
        return result;

    // Address, mail rows and guest link are written together or not at all, and
    // no transaction stays open while someone works in the folio.
    const QString mail = row.value(QStringLiteral("EMAIL")).toString();
    const bool validate = THotelSetupTX::SettingBool(hsValidateSyntax, HotelCustomerNumber());
    const auto write = [&](TDbState* state) {
        WriteAddress(state, row, !refresh);
        // The mail rows are replaced as a whole. With validation on, a mail that fails the syntax
        // check gets no row here, though it still stands in the EMAIL column written above.
        TAddressMailListFX::DeleteAddressMails(state, result);
        if (!validate || TAddressMailListFX::ValidMailSyntax(mail))
            TAddressMailListFX::WriteDefaultMail(state, result, mail);
        if (!ASingle && AReferenceNumber > 0)
            LinkToReservation(state, result, AReferenceNumber, AGuestNumber, type);
    };
    if (callerWork)
        write(State());
    else {
        // An exception in write leaves this block before Commit is reached.
        TXStateGuard work(ClassName() + QStringLiteral(".AddUpdate"));
        write(work.State());
        work.Commit();
    }
    // GetTypeSet counts -1 for a closed list and 0 or more for an open one, so -2 matches neither
    // and makes it scan again even if the number of addresses is unchanged.
    FLastCount = -2;
    // The mail rows loaded earlier were just replaced in the database, so they are dropped before
    // the list moves on.
    FAddressMail->Client().Close();
    ReopenOn(result);
    // ReopenOn ends its pause without a refresh, so customer, contact persons and mails are
    // brought in line here.
    RefreshAddress();
    return result;
}

// ------------------------------------------------------------------ replacement and offered types

TYesNo TAddressML::CanUpdateAddress(TDataSet& AFolioClientDS, int ACustomerNumber, bool ARqReplace)
{
    // The answer is ynYes when nothing stands against the change, ynNo when a full replacement is
    // asked for on a folio with transactions, and ynUndefined when the address may change only in
    // part. The last case sets the restriction that CopyFromCustomer obeys.
    if (!AFolioClientDS.Active() || !AFolioClientDS.FieldExists(kAddressType))
        return ynYes;
    const TAddressType type = CustomerToAddressType(TCustomerFX::GetCustomerTypeNumber(ACustomerNumber));
    int folio = 0;
    // The first folio of the type decides. The loop moves the cursor of the caller's data set and
    // leaves it where the search ended.
    for (AFolioClientDS.First(); !AFolioClientDS.Eof(); AFolioClientDS.Next())
        if (AFolioClientDS.FieldByName(kAddressType).toInt() == int(type)) {
            folio = AFolioClientDS.FieldByName(QStringLiteral("FolioNumber")).toInt();
            break;
        }
    // The transactions are counted only when a folio was found and bill editing is off.
    if (folio <= 0 || THotelSetupTX::SettingBool(hsAllowBillEdit, HotelCustomerNumber())
        || TFolioStoreService::Get()->TransactionCount(folio, true) == 0)
        return ynYes;
    if (ARqReplace)
        return ynNo;
    FBillWrittenRestriction = true;
    return ynUndefined;
}

void TAddressML::GetTypeSet(int AGuest)
{
    TReservationAddressFX& list = Address();
    // A closed list gives -1 and so differs from an open list without rows, which gives 0.
    const int count = list.HasClient() && list.Client().Active() ? list.Client().RecordCount() : -1;
    if (count == FLastCount)
        return;
    FLastCount = count;
    TClonedCursor* clone = count < 0 ? nullptr : CloneAddress();
    if (!clone) {
        // Without a list all four sets are emptied, or GetNewSet would judge by the types of an
        // earlier one.
        list.TypeSetGuest = list.TypeSetMain = list.TypeSetGuestFolio = list.TypeSetMainFolio = {};
        return;
    }
    list.UpdateAddressTypeSet(*clone, AGuest);
}

TAddressTypeSet TAddressML::DefaultReservationFolioSet()
{
    // Read once per object, and kept only after the whole text was understood. "1, 2,9" gives the
    // types 1 and 2, as 9 lies outside 0 to 7 and is dropped, while "1,x" throws and leaves
    // nothing stored, so the next call reads again.
    if (FDefaultReservationFolioSet)
        return *FDefaultReservationFolioSet;
    TAddressTypeSet set;
    for (const QString& item : THotelSetupTX::Setting(hsDefaultReservationFolios, HotelCustomerNumber())
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = item.trimmed().toInt(&ok);
        if (!ok)
            throw EOrvantaException(ClassName(), QStringLiteral("DefaultReservationFolioSet"),
                                    QStringLiteral("'%1' is not a valid integer value").arg(item));
        if (value >= 0 && value <= 7)
            set.Include(static_cast<TAddressType>(value));
    }
    FDefaultReservationFolioSet = set;
    return set;
}

bool TAddressML::GetNewSet(TAddressTypeSet& AAddressTypeSet, bool AMainPart, bool ASingleRes, int AReference,
                           int AGuest, int ASplitBill)
{
    Q_UNUSED(AReference)
    AAddressTypeSet = {};
    // Brings the type sets up to date before they are read below.
    GetTypeSet(AGuest);
    TReservationAddressFX& list = Address();
    const TAddressTypeSet folioTypes = AMainPart ? list.TypeSetMainFolio : list.TypeSetGuestFolio;
    const TAddressTypeSet defaults = DefaultReservationFolioSet();
    // When every default type already has a folio there is nothing to offer, and the answer is
    // false with an empty set. The main part without a folio skips this test, so it can still be
    // offered one when no default types are set.
    if (!AMainPart || !folioTypes.IsEmpty()) {
        bool allHaveFolios = true;
        for (int t = 0; t <= AddressTypeLast; ++t)
            if (defaults.Contains(TAddressType(t)) && !folioTypes.Contains(TAddressType(t)))
                allHaveFolios = false;
        if (allHaveFolios)
            return false;
    }

    // Both steps must succeed: finding the ware group of this kind, then the guest type the split
    // bill gives that group.
    const auto guestTypeOf = [&](TWareGroupType AKind, TSplitBillGuestType& AGuestType) {
        int group = 0;
        return TWareGroupFX::GetWaregroupByPaymentType(group, AKind)
               && TFolioStoreService::Get()->GetGuestType(AGuestType, group, ASplitBill);
    };
    TSplitBillGuestType hallType = sbgNotDefined;
    TSplitBillGuestType roomType = sbgNotDefined;
    const bool hallFound = guestTypeOf(wgtHalls, hallType);
    const bool roomFound = guestTypeOf(wgtRooms, roomType);
    TAddressType type = atNone;
    // Halls are asked before rooms, and || stops at the first success, so the hall's answer wins
    // when both would give one.
    bool found = (hallFound && TSplitbillCL::GuestType2AddressType(type, hallType, AMainPart))
                 || (roomFound && TSplitbillCL::GuestType2AddressType(type, roomType, AMainPart));
    // A single reservation falls back on the mapping of the main part when the first attempt gives
    // nothing.
    if (ASingleRes && !found)
        found = (hallFound && TSplitbillCL::GuestType2AddressType(type, hallType, true))
                || (roomFound && TSplitbillCL::GuestType2AddressType(type, roomType, true));
    if ((found || folioTypes.IsEmpty()) && type != atNone)
        AAddressTypeSet.Include(type);
    if (!AMainPart)
        for (int t = 0; t <= AddressTypeLast; ++t)
            if (defaults.Contains(TAddressType(t)) && !folioTypes.Contains(TAddressType(t)))
                AAddressTypeSet.Include(TAddressType(t));
    // The offer is cut down to the types in the present set: of guest and company, with only guest
    // present, guest remains. The set can become empty here while the method still answers true.
    if (!AAddressTypeSet.IsEmpty()) {
        const TAddressTypeSet present = AMainPart ? list.TypeSetMain : list.TypeSetGuest;
        TAddressTypeSet kept;
        for (int t = 0; t <= AddressTypeLast; ++t)
            if (AAddressTypeSet.Contains(TAddressType(t)) && present.Contains(TAddressType(t)))
                kept.Include(TAddressType(t));
        AAddressTypeSet = kept;
    }
    return true;
}

// ------------------------------------------------------------------ ledger and validation

bool TAddressML::CanPostLedger()
{
    // This form stops at the first refusal and gives no reason; the overload below collects the
    // reasons as codes.
    const int hotel = HotelCustomerNumber();
    return Address().CanPostLedger(THotelSetupTX::SettingBool(hsForceClientNoOnSent, hotel))
           && AddressCustomer().CanPostLedger(THotelSetupTX::SettingBool(hsForceDebtorAccount, hotel))
           && MaySettleOnLedger();
}

bool TAddressML::CanPostLedger(TResultCodeFolioSet& AResultCodeSet)
{
    AResultCodeSet.Clear();
    // Without the right to settle, rcfAccess is the only code reported and address and customer
    // are not looked at.
    if (!MaySettleOnLedger()) {
        AResultCodeSet.Include(rcfAccess);
        return false;
    }
    const int hotel = HotelCustomerNumber();
    TCustomerFX hotelRow;
    hotelRow.Properties().SetCustomerNumber(hotel);
    hotelRow.Open();
    const bool irish = !hotelRow.IsEmpty()
                       && TCountryFX::CountryCode(hotelRow.Properties().CountryNumber()) == QLatin1String("IRL");
    bool result = Address().CanPostLedger(AResultCodeSet, THotelSetupTX::SettingBool(hsForceClientNoOnSent, hotel),
                                          irish);
    // The customer's codes are gathered in a set of their own and then added one by one, so the
    // codes of the address stay in the result whatever the second check does with its set.
    TResultCodeFolioSet customerCodes;
    if (!AddressCustomer().CanPostLedger(customerCodes, THotelSetupTX::SettingBool(hsForceDebtorAccount, hotel)))
        result = false;
    for (int code = 0; code < ResultCodeFolioCount; ++code)
        if (customerCodes.Contains(TResultCodeFolio(code)))
            AResultCodeSet.Include(TResultCodeFolio(code));
    // A check that answers true but leaves a code behind still counts as a refusal.
    return result && AResultCodeSet.IsEmpty();
}

bool TAddressML::ValidateAddress(TResultCodeFolioSet& AResultCodeSet, bool ACompanyFormRequired,
                                 TOutputDevice AOutputDevice, bool AAllTransactionsPrinted)
{
    AResultCodeSet.Clear();
    // With no address to look at, or with all transactions printed already, the check passes
    // without setting a code.
    if (!ListOpen() || AAllTransactionsPrinted)
        return true;
    TBasicClient& rows = Address().Client();
    if (Address().CheckEAN() && (ACompanyFormRequired || AOutputDevice == pdEInvoice)) {
        const int link = rows.FieldByName(kLink).toInt();
        // The loaded customer may belong to another link than the current row, so a refresh is
        // asked for before its company number is read.
        if (FAddressCustomerNumber != link)
            RefreshAddress();
        const QString company = FAddressCustomer->Active() && !FAddressCustomer->IsEmpty()
                                    ? FAddressCustomer->GetAsString(QStringLiteral("COMPANYNUMBER")).trimmed()
                                    : QString();
        // Either the CompanyForm of the address or the company number of its customer is enough; a
        // code is set only when both are blank.
        if (rows.FieldByName(QStringLiteral("CompanyForm")).toString().trimmed().isEmpty() && company.isEmpty())
            AResultCodeSet.Include(THotelSetupTX::GetEInvoiceCountry() == 2 ? rcfAddressEanFormatPeriod
                                                                            : rcfAddressEanFormat);
    }
    if (rows.FieldByName(QStringLiteral("LASTNAME")).toString().trimmed().isEmpty())
        AResultCodeSet.Include(rcfAddressLastName);
    if (AOutputDevice == pdEmail && FAddressMail->GetCurrentMail().trimmed().isEmpty())
        AResultCodeSet.Include(rcfAddressEmail);
    if (AResultCodeSet.IsEmpty())
        return true;
    // Logged after all checks have run, so one entry carries every reason of the refusal.
    DataLogError(ClassName() + QStringLiteral(".ValidateAddress Result=False"), ResultCodeFolioSetToStr(AResultCodeSet),
                 QStringLiteral("ResultCodeSet"), {ResultCodeFolioSetToStr(AResultCodeSet)});
    return false;
}

// ------------------------------------------------------------------ current address

bool TAddressML::UpdateAttention(const QString& AName, int AId, int AIdOld)
{
    if (!ListOpen())
        return false;
    TBasicClient& rows = Address().Client();
    const QVariant contact = rows.FieldByName(kContact);
    // A null contact reads as 0, so passing 0 where none is stored counts as no change. False
    // tells the caller that the row was not touched.
    if (rows.FieldByName(kAttentionName).toString() == AName && contact.toInt() == AId)
        return false;
    rows.Edit();
    if (rows.FieldByName(kAttentionName).toString() != AName)
        rows.SetFieldByName(kAttentionName, AName);
    if (contact.toInt() != AId)
        rows.SetFieldByName(kContact, AId > 0 ? QVariant(AId) : QVariant());
    rows.Post();
    // Must be set before the refresh: with an old id of 5 and a new one of 8, RefreshAddress sees
    // that 5 differs from the current contact and decorates the mails anew. A negative old id does
    // not trigger this.
    FPreviousAttentionId = AIdOld;
    RefreshAddress();
    return true;
}

void TAddressML::UpdateEAN()
{
    if (OnMultipleEAN)
        OnMultipleEAN(this);
}

void TAddressML::HandlePaymentTerms()
{
    if (!Editable() || !ListOpen())
        return;
    // The terms are worked out on a copy and compared, so the row goes into edit only when a value
    // really changes.
    QVariantMap row = CurrentRow();
    const QVariant months = row.value(QStringLiteral("PaymentAfterMonth"));
    const QVariant days = row.value(QStringLiteral("PaymentAfterDays"));
    ApplyPaymentTerms(row);
    if (row.value(QStringLiteral("PaymentAfterMonth")) == months
        && row.value(QStringLiteral("PaymentAfterDays")) == days)
        return;
    TBasicClient& rows = Address().Client();
    // An edit already under way stays open for whoever began it; only an edit begun here is posted
    // here.
    const bool editing = rows.State() == dsEdit || rows.State() == dsInsert;
    if (!editing)
        rows.Edit();
    rows.SetFieldByName(QStringLiteral("PaymentAfterMonth"), row.value(QStringLiteral("PaymentAfterMonth")));
    rows.SetFieldByName(QStringLiteral("PaymentAfterDays"), row.value(QStringLiteral("PaymentAfterDays")));
    if (!editing)
        rows.Post();
}

void TAddressML::RefreshAddress()
{
    // Browse state is required because the country step below edits and posts the row itself,
    // which would end an edit in progress.
    if (!ListOpen() || FDisableCount > 0 || Address().Client().State() != dsBrowse)
        return;
    TBasicClient& rows = Address().Client();
    const QString countryCode = rows.FieldByName(QStringLiteral("COUNTRYCODE")).toString();
    // An address that has only a country code gets the matching number, provided the panel may
    // edit and the code is known.
    if (Editable() && !countryCode.isEmpty() && IsNullOrZero(rows.FieldByName(QStringLiteral("CountryNumber")))) {
        const int country = TCountryFX::CountryNumber(countryCode);
        if (country > 0) {
            rows.Edit();
            rows.SetFieldByName(QStringLiteral("CountryNumber"), country);
            rows.Post();
        }
    }
    const int link = rows.FieldByName(kLink).toInt();
    if (link < 1) {
        FAddressCustomer->Close();
        FAttentionPerson->Close();
        FAddressCustomerNumber = 0;
    } else if (!FAddressCustomer->Active() || FAddressCustomerNumber != link) {
        // Customer and contact persons are loaded again only when the link differs, so scrolling
        // between addresses of one customer reuses them.
        FAddressCustomer->Close();
        FAddressCustomer->ClearValues(true);
        FAddressCustomer->Properties().SetCustomerNumber(link);
        FAddressCustomer->Open();
        FAddressCustomerNumber = link;
        FAttentionPerson->Close();
        FAttentionPerson->ClearValues(true);
        FAttentionPerson->SelectLink(link, clContactPerson);
        FAttentionPerson->Client().Open();
        ApplyContactOrder();
    }
    const int contact = rows.FieldByName(kContact).toInt();
    // The list of contact persons stays as loaded; only its cursor moves to the contact of this
    // address.
    if (contact > 0 && FAttentionPerson->HasClient() && FAttentionPerson->Client().Active()
        && !FAttentionPerson->Client().IsEmpty())
        FAttentionPerson->Client().Locate(QStringLiteral("CustomerNumber"), {contact});

    const int address = rows.FieldByName(kAddressNumber).toInt();
    // A negative value means that no change of contact is pending. With the same address and no
    // pending change, the mail rows need no further work.
    const bool attentionChanged = FPreviousAttentionId >= 0 && FPreviousAttentionId != contact;
    if (FAddressMail->OpenAddress() == address && !attentionChanged)
        return;
    if (FAddressMail->OpenAddress() != address)
        FAddressMail->OpenMail(address);
    TMailAddressTypeSet types;
    // The set stays empty unless the contact changed. Then it holds all mail types if the fallback
    // setting is on, otherwise invoice and voucher mail, unless the other setting lists both of
    // these.
    if (attentionChanged) {
        const int hotel = HotelCustomerNumber();
        if (THotelSetupTX::SettingBool(hsMailSourceWithFallback, hotel))
            types = AllMailAddressTypes();
        else {
            const TMailAddressTypeSet fromCustomer = CSV2MailAddressType(
                THotelSetupTX::Setting(hsMailSourceCustomerNotContact, hotel));
            if (!(fromCustomer.Contains(maInvoiceMail) && fromCustomer.Contains(maVoucherMail)))
                types = {maInvoiceMail, maVoucherMail};
        }
    }
    if (FAddressMail->MailModified())
        FAddressMail->DeleteEmpty();
    TMailAddressService::Get()->DecorateMail(
        FAddressMail->MailRows(), contact, link,
        THotelSetupTX::Setting(hsMailSourceCustomerNotContact, HotelCustomerNumber()),
        rows.FieldByName(QStringLiteral("EMAIL")).toString(), types);
    // Reset after use, so the next scroll is not taken for another change of contact.
    FPreviousAttentionId = -1;
}

void TAddressML::ApplyContactOrder()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return;
    // Commas become semicolons, so "A,B" and "A;B" mean the same order; "-1" keeps the order of
    // the list.
    const QString order = THotelSetupTX::Setting(hsContactOrderBy, HotelCustomerNumber())
                              .replace(QLatin1Char(','), QLatin1Char(';'));
    if (order.trimmed() == QLatin1String("-1"))
        return;
    QStringList fields;
    TBasicClient& persons = FAttentionPerson->Client();
    for (const QString& field : order.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A text naming no column of the list (the setting's "0") keeps the order.
        if (!persons.FieldExists(field.trimmed()))
            return;
        fields << field.trimmed();
    }
    if (fields.isEmpty())
        return;
    const QString name = QStringLiteral("ContactOrder");
    persons.AddIndex(name, fields.join(QLatin1Char(';')));
    persons.SetIndexName(name);
    // RefreshAddress moves the cursor on to the contact afterwards, so this step has to come
    // before its Locate.
    persons.First();
}

void TAddressML::Transform()
{
    if (!ListOpen() || !Editable())
        return;
    TBasicClient& rows = Address().Client();
    SetAfterScrollEnabled(false);
    const int at = rows.RecNo();
    struct Restore {
        TAddressML* Self;
        TBasicClient& Rows;
        int At;
        ~Restore()
        {
            // The old row is restored while refreshing is still paused, and the counter is then
            // lowered directly, so the pass ends without a refresh. Being in a destructor, this
            // also happens when the loop throws.
            Rows.SetRecNo(At);
            Self->FDisableCount -= 1;
        }
    } restore{this, rows, at};
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString zip = rows.FieldByName(QStringLiteral("ZIPCODE")).toString().trimmed();
        const bool noCity = rows.FieldByName(QStringLiteral("CITY")).toString().trimmed().isEmpty();
        const int contact = rows.FieldByName(kContact).toInt();
        const bool noAttention = rows.FieldByName(kAttentionName).toString().trimmed().isEmpty();
        // A row goes into edit only if one of the two repairs applies, so other addresses are not
        // marked as changed.
        if ((!zip.isEmpty() && noCity) || (noAttention && contact > 0)) {
            rows.Edit();
            if (!zip.isEmpty() && noCity) {
                bool duplicates = false;
                rows.SetFieldByName(
                    QStringLiteral("CITY"),
                    TZipCodeFX::GetCity(zip, rows.FieldByName(QStringLiteral("CountryNumber")).toInt(), duplicates));
            }
            if (noAttention && contact > 0) {
                const int link = rows.FieldByName(kLink).toInt();
                // A contact number without an attention name stays only while the linked customer
                // has contact persons; without a link or without such persons it is cleared.
                bool keep = false;
                if (link > 0) {
                    TCustomerFX persons;
                    persons.SelectLink(link, clContactPerson);
                    persons.Open();
                    keep = !persons.IsEmpty();
                }
                if (!keep)
                    rows.SetFieldByName(kContact, QVariant());
            }
            rows.Post();
        }
        const int address = rows.FieldByName(kAddressNumber).toInt();
        const QString mail = rows.FieldByName(QStringLiteral("EMAIL")).toString();
        // Mail rows are loaded for one address at a time, so the comparison is made only for the
        // address whose mails are open.
        if (FAddressMail->OpenAddress() == address && FAddressMail->UpdateMailNeeded(mail, address))
            FAddressMail->InsertDefaultMail(address, mail);
    }
}

// ------------------------------------------------------------------ invoice fee

void TAddressML::DoUpdateInvoiceFee(TPaymentData* ASender)
{
    if (!ASender)
        return;
    TPaymentData& entry = *ASender;
    TWareFX& fees = TWareFX::SharedFee();
    bool percent = false;
    bool hasInvoiceFee = false;
    // The row with SortNumber 3 is taken as the invoice fee and tells whether the fee is a
    // percentage. Without that row, or with a fee of 0 or less, the entry ends with no fee.
    if (fees.HasClient() && fees.Client().Active() && fees.Client().Locate(QStringLiteral("SortNumber"), {3})) {
        hasInvoiceFee = true;
        percent = fees.Client().FieldByName(QStringLiteral("PriceInPercent")).toBool();
    }
    if (entry.Fee <= TCurrency() || !hasInvoiceFee) {
        entry.Fee = TCurrency();
        return;
    }
    bool charge = false;
    // Setting 1 charges the fee for any customer, 2 only when InvoiceFeeOn says so for the
    // customer of the current address, and other values charge nothing. Under 2 an empty list also
    // means no fee.
    switch (THotelSetupTX::SettingInt(hsInvoiceFee, HotelCustomerNumber())) {
    case 1:
        charge = true;
        break;
    case 2:
        charge = ListOpen() && TCustomerFX::InvoiceFeeOn(Address().Client().FieldByName(kLink).toInt());
        break;
    default:
        break;
    }
    if (!charge) {
        entry.Fee = TCurrency();
        return;
    }
    const TCurrency price = entry.Price();
    const int pieces = entry.Pieces();
    // Up to here Fee holds the rate of a percentage fee or the amount of a fixed one, so the rate
    // is saved before Fee is overwritten with an amount.
    const TDecimal fee = TDecimal::FromParts(entry.Fee.Units(), 4);
    if (!percent) {
        // A price of 100 with a fixed fee of 5 becomes 105. For negative pieces the price stays
        // and the fee turns into -5.
        if (pieces >= 0)
            entry.QualifyPriceAndPieces(price + entry.Fee, TCurrency::FromInt(pieces));
        else
            entry.Fee = entry.Fee < TCurrency() ? entry.Fee : -entry.Fee;
        return;
    }
    if (pieces >= 0) {
        // A rate of 5 on a price of 100 gives a fee of 5.00 and a new price of 105.00.
        entry.Fee = price.Percent(fee).Round(2);
        entry.QualifyPriceAndPieces(price + entry.Fee, TCurrency::FromInt(pieces));
    } else {
        // The fee contained in a price that already includes it.
        const TDecimal divisor = TDecimal::FromParts((entry.Fee + TCurrency::FromInt(100)).Units(), 4);
        // A price of 105 at a rate of 5 gives 105 * 5 / 105 = 5.00; the price itself is not
        // changed.
        entry.Fee = price.Mul(fee).Div(divisor).Round(2);
    }
}

// ------------------------------------------------------------------ save and reload

bool TAddressML::ApplyData()
{
    // Read before saving, so that the error raised below can name the address; 0 stands for an
    // empty list.
    const int address = ListOpen() ? Address().Client().FieldByName(kAddressNumber).toInt() : 0;
    try {
        bool saved = false;
        const auto save = [&] {
            // The mails are saved before the base class saves, both in the same unit of work.
            saved = FAddressMail->SaveMail(THotelSetupTX::SettingBool(hsValidateSyntax, HotelCustomerNumber()));
            return TBaseML::ApplyData();
        };
        bool result = true;
        if (State() && State()->InTransaction())
            result = save();
        else {
            // Saved in one short unit of work of the panel's own.
            TDbState* const previous = State() ? State() : TXState::GetDefaultState();
            TXStateGuard work(ClassName() + QStringLiteral(".ApplyData"));
            SetState(work.State());
            // Destructors run in reverse order, so the panel gets its earlier state back before
            // the guard ends, also after an exception, and does not keep pointing to the state of
            // a finished unit of work.
            struct Restore {
                TAddressML* Self;
                TDbState* Previous;
                ~Restore() { Self->SetState(Previous); }
            } restore{this, previous};
            result = save();
            work.Commit();
        }
        const int mailAddress = FAddressMail->OpenAddress();
        // Mails are loaded again only if some were saved, and in the panel's own unit of work only
        // after its commit.
        if (saved && mailAddress > 0)
            FAddressMail->OpenMail(mailAddress);
        return result;
    } catch (const Exception& e) {
        throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                QStringLiteral("AddressNo = %1\r%2").arg(address).arg(e.Message()));
    }
}

bool TAddressML::RefreshData()
{
    // A list not prepared for a folio is left alone, and the answer is still true. Otherwise
    // pending edits are thrown away before the list is read again, and -2 makes GetTypeSet scan
    // anew.
    if (Address().Prepared4Folio()) {
        DiscardData();
        FLastCount = -2;
        Address().Open4Folio();
    }
    return true;
}

bool TAddressML::GetModified()
{
    // A panel that may not edit does not report changes, even if its mail rows were modified.
    return Editable() && (TBaseML::GetModified() || FAddressMail->MailModified());
}

} // namespace vendrix
