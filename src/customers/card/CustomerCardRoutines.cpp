// The card's shared routines (numbers, phones, hotel numbers, zip codes, grid
// order, order-book cells), its per-hotel values and the family rule of its
// field edits.

#include "customers/card/CustomerCardXX.h"
#include "customers/card/CardPicture.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/StringFormat.h"
#include "core/Validation.h"
#include "customers/CustomerComponent.h"
#include "customers/CustomerFX.h"
#include "customers/geography/ZipCodeFX.h"
#include "customers/card/CustomerCardFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/ReservationFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

const char* const kContext = "TCustomerCardXX";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// Decides whether the hotel selector counts: without it SelectedHotelNumber stays at 0 and the
// order book filter at "-1".
bool MultiProperty()
{
    return TCentralOfficeSMX::CentralBookingType() == cotMPMS;
}

constexpr int kTotalColumn = 17;
constexpr int kBonusColumn = 18;

// The number a grid cell sorts by: a whole number other than 0, else none.
std::optional<qlonglong> WholeNumber(const QString& ACell)
{
    // Text such as "12a" or "1.5", and a number too large for the type, fail the conversion and
    // count as none.
    bool number = false;
    const qlonglong value = ACell.trimmed().toLongLong(&number);
    if (!number || value == 0)
        return std::nullopt;
    return value;
}

} // namespace

// ---------------------------------------------------------------- shared routines

bool TCustomerCardXX::CheckNumber(const QString& AText, double AMinimum, double AMaximum)
{
    // The text is tried as typed first, and with the user's separator turned into a point only if
    // that fails. With a comma as separator, "12,5" is then read as 12.5.
    QString text = AText.trimmed();
    std::optional<TCurrency> value = TCurrency::FromString(text);
    if (!value) {
        // The user's own decimal separator.
        text.replace(TFormatSettings::Current().DecimalSeparator, QLatin1Char('.'));
        value = TCurrency::FromString(text);
    }
    if (!value)
        return false;
    const double amount = value->ToDouble();
    // Both limits belong to the valid range.
    return AMinimum <= amount && amount <= AMaximum;
}

QString TCustomerCardXX::NumberCheck(const QString& AText, double AMinimum, double AMaximum)
{
    // An empty field passes, so a caller that needs a value has to test for that itself. With
    // limits 0 and 100, "150" gives the message naming 0 and 100.
    if (AText.trimmed().isEmpty() || CheckNumber(AText, AMinimum, AMaximum))
        return QString();
    return Tr("Only numbers between %1 and %2 are valid").arg(AMinimum, 0, 'g').arg(AMaximum, 0, 'g');
}

int TCustomerCardXX::PhoneCheckMode()
{
    // The result is 0, 1 or 2. A setting of 1 or 2 is taken as it is, another value except 0
    // switches to mode 0, and 0 leaves the choice between 0 and 1 to the second setting.
    const int mode = THotelSetupTX::SettingInt(hsPhoneCheck, 0);
    if (mode == 1 || mode == 2)
        return mode;
    if (mode != 0)
        return 0;
    return THotelSetupTX::SettingBool(hsTelephoneNoCheckUponNewClient, 0) ? 1 : 0;
}

bool TCustomerCardXX::ValidatePhoneNumber(const QString& ACaption, const QString& ANumber, const QString& ACountryCode,
                                          bool ARequired)
{
    // True means the number may stand: it is valid, it is empty and not required, or the user has
    // confirmed a doubtful one.
    const TValidatePhoneNumberResult check = TString::CheckPhoneNumber(
        ANumber, ACountryCode, THotelSetupTX::SettingBool(hsCustomerValidatePhoneNumberLength, 0));
    switch (check.State) {
    case phonenumberEmpty:
        if (!ARequired)
            return true;
        TDialog::MessageDLGCenter(nullptr, Tr("%1 is required").arg(ACaption), mtError, {mbOK});
        return false;
    case phonenumberValid:
        return true;
    case phonenumberPossiblyInvalid:
        // The user decides here; an answer other than OK sends the number back for editing.
        return TDialog::MessageDLGCenter(nullptr,
                                         Tr("%1 appears to be invalid (%2).\r\n\r\nClick OK to confirm that the "
                                            "number is correct.\r\nClick CANCEL to modify the number")
                                             .arg(ACaption, check.Message),
                                         mtConfirmation, {mbOK, mbCancel})
               == mrOk;
    case phonenumberInvalid:
        // Leaves the switch for the refusal below, which also takes a state that no case names.
        break;
    }
    TDialog::MessageDLGCenter(nullptr, Tr("%1 is invalid (%2)").arg(ACaption, check.Message), mtError, {mbOK});
    return false;
}

bool TCustomerCardXX::PhoneKeyAccepted(QChar AKey)
{
    // Codes up to 32 let the blank and control keys such as backspace and Enter through; without
    // them the field could not be edited. Hyphens and brackets are refused.
    return AKey.unicode() <= 32 || AKey == QLatin1Char('+') || (AKey >= QLatin1Char('0') && AKey <= QLatin1Char('9'));
}

bool TCustomerCardXX::DuplicatePhoneCheck(const QString& APhone)
{
    const QString phone = APhone.trimmed();
    if (phone.isEmpty())
        return true;
    // The card's own customer is left out, so an unchanged number does not report itself, and at
    // most ten holders are listed.
    const QList<TCustomerCardFX::TPhoneHolder> holders = TCustomerCardFX::CustomersWithPhone(phone, CustomerNumber, 10);
    if (holders.isEmpty())
        return true;
    QString text = Tr("A Customer with that phone number already exists: ") + QStringLiteral("\r\n");
    for (const auto& holder : holders)
        text += QStringLiteral("\r\n") + Tr("Customer number") + QStringLiteral(": ")
                + QString::number(holder.CustomerNumber) + QStringLiteral("\r\n") + Tr("Name") + QStringLiteral(": ")
                + (holder.FirstName.trimmed() + QLatin1Char(' ') + holder.LastName.trimmed()).trimmed()
                + QStringLiteral("\r\n");
    // The message informs and offers OK alone; true lets the caller go on.
    return TDialog::MessageDLGCenter(nullptr, text, mtInformation, {mbOK}) == mrOk;
}

QString TCustomerCardXX::HotelNumberEdited(const QString& AText)
{
    if (AText.isEmpty())
        return AText;
    bool number = false;
    const int value = AText.trimmed().toInt(&number);
    // An empty text stays empty and a number from 0 up is kept as typed, while "abc" or "-5"
    // becomes "-1".
    return number && value >= 0 ? AText : QStringLiteral("-1");
}

bool TCustomerCardXX::HotelNumberAllowed(int ANumber)
{
    if (ANumber < 1)
        return true;
    // A number and its tenfold exclude each other for 1 to 9: 3 is refused when hotel 30 exists,
    // and 30 when hotel 3 does. Numbers above 9 that are no multiple of ten, such as 12, pass
    // without a lookup.
    if (ANumber % 10 != 0)
        return ANumber > 9 || !TCustomerFX::HotelNumberExists(ANumber * 10);
    return !TCustomerFX::HotelNumberExists(ANumber / 10);
}

QString TCustomerCardXX::HotelNumberRefusal(const QString& AText) const
{
    bool isNumber = false;
    int n = AText.trimmed().toInt(&isNumber);
    if (!isNumber)
        n = -1;
    const bool allowed = HotelNumberAllowed(n);
    if (!allowed)
        return Tr("Hotelnumber is not allowed! \r\nThe following combination are not allowed (1,10), (2,20), (3,30), "
                  "(4,40), (5,50), (6,60), (7,70), (8,80) (9,90)\r\nPlease select another hotel number");
    if (n > 0 && TCustomerFX::HotelNumberExists(n))
        return Tr("The entered hotel number is already in use.\r\nPlease select another hotel number.");
    // The first refusal that applies is returned, and the reservation series is tested last. Hotel
    // 0 reaches this test just for a new customer with the separate series switched on; a negative
    // number does not reach it.
    if ((n > 0 || (NewCustomer && n >= 0 && THotelSetupTX::SettingBool(hsCentralOfficeSeperateResSeries, 0)))
        && TReservationFX::ReservationRangeUsed(n)) {
        const int first = TReservationFX::ReservationRangeStart(n);
        const int last = TReservationFX::ReservationRangeEnd(n);
        return Tr("There already exist Reservations in this series (%1 - %2).\r\nPlease select another hotel number.")
            .arg(TString::FormatReferenceNumber(first), TString::FormatReferenceNumber(last));
    }
    return QString();
}

QString TCustomerCardXX::FillCityFromZipCode(const QString& AZipCode, int ACountryNumber, const TCityChooser& AChoose)
{
    if (ACountryNumber < 1)
        return QString();
    QString zip = AZipCode;
    // The lookup gets the code without blanks, while the chooser gets it trimmed but with its
    // inner blanks.
    zip.remove(QLatin1Char(' '));
    bool several = false;
    QString city = TZipCodeFX::GetCity(zip, ACountryNumber, several);
    // If there is no chooser, or it returns nothing, the city from the lookup stands.
    if (several && AChoose)
        if (const std::optional<QString> chosen = AChoose(AZipCode.trimmed(), ACountryNumber))
            city = *chosen;
    return city;
}

int TCustomerCardXX::CompareGridRows(const QString& AA, const QString& AB, bool ADescending)
{
    int result = 0;
    // Two whole numbers compare by value, so "9" comes before "10", which as text would be the
    // other way round. If either cell is no number, or is 0, the text decides and case is ignored.
    const std::optional<qlonglong> a = WholeNumber(AA);
    const std::optional<qlonglong> b = WholeNumber(AB);
    if (a && b)
        result = *a < *b ? -1 : (*a > *b ? 1 : 0);
    else if (AA.isEmpty() != AB.isEmpty())
        result = AA.isEmpty() ? 1 : -1;
    else
        result = AA.compare(AB, Qt::CaseInsensitive);
    return ADescending ? -result : result;
}

void TCustomerCardXX::AddToTurnoverCell(QVector<TCurrency>& ARow, int AColumn, const TCurrency& AAmount)
{
    // A zero amount returns before the row is resized, so a row without turnover keeps its size.
    if (AAmount == TCurrency())
        return;
    // The row grows far enough to hold the total even when the amount goes into an early column.
    if (ARow.size() <= std::max(AColumn, kTotalColumn))
        ARow.resize(std::max(AColumn, kTotalColumn) + 1);
    ARow[AColumn] = ARow[AColumn] + AAmount;
    // The bonus stays out of the total: 50 in column 3 raises columns 3 and 17 by 50, while 50 in
    // column 18 raises that column alone.
    if (AColumn != kBonusColumn)
        ARow[kTotalColumn] = ARow[kTotalColumn] + AAmount;
}

void TCustomerCardXX::AddToCountCell(QVector<int>& ARow, int AColumn, int ACount)
{
    if (ACount == 0)
        return;
    // New cells start at 0, so the addition below works on a fresh column. Unlike the turnover,
    // counts have no total column.
    if (ARow.size() <= AColumn)
        ARow.resize(AColumn + 1);
    ARow[AColumn] += ACount;
}

bool TCustomerCardXX::IsEditableChainHotel() const
{
    // A card without a user gets no group and is refused. FCustomer is tested before it is used,
    // so a card without a customer row is refused too.
    const TUserGroup group = User ? User->Group : ugNone;
    return (group == ugLumivert || group == ugSupervisor || group == ugPowerUser) && CustomerType == ctSalesChannel
           && !FMarkAsDeleted && FCustomer && (FCustomer->HotelNumber() >= 1 || FCustomer->LocalHotel());
}

// ---------------------------------------------------------------- per-hotel values

void TCustomerCardXX::SetArrayOfCustomers(const QList<int>& ACustomers, const QList<int>& AHotelItems)
{
    FArrayOfCustomers = ACustomers;
    for (const int hotel : AHotelItems)
        FChangesPerHotel.AddHotel(hotel);
}

int TCustomerCardXX::SelectedHotelNumber() const
{
    if (!MultiProperty())
        return 0;
    // Having nothing selected also gives 0; code that must tell the two apart reads FSelectedItem,
    // as OrderBookHotelFilter does.
    return FSelectedItem.value_or(0);
}

int TCustomerCardXX::SelectedHotelCustomer() const
{
    int hotelCustomer = 0;
    // The lookup's return value decides, so a number it may leave behind on failure is not used.
    return TCustomerFX::GetCustomerNumberFromHotelNumber(SelectedHotelNumber(), hotelCustomer) ? hotelCustomer : 0;
}

void TCustomerCardXX::EditExtSingleONProductChange(QObject* ASender)
{
    SetSomethingChange(true);
    // The card is marked as changed in either case, but the hotel's change is recorded just for
    // several customers, after the card is set up and while the lock is down. SwitchHotelValues
    // and HotelSelected raise that lock while they work.
    if (MultiSelect && !FChangesPerHotel.Locked && FInitialized)
        FChangesPerHotel.RegisterChange(FSelectedItem.value_or(0), ASender);
}

TCardHotelValues TCustomerCardXX::HotelValues(int AHotelNumber)
{
    // A hotel is read once, on first use, and then answered from FHotelValues. The same values go
    // into FHotelValuesLoaded as the baseline WriteHotelValues compares with, so edits must go
    // into FHotelValues alone.
    if (!FHotelValues.contains(AHotelNumber)) {
        TCardHotelValues values;
        if (FCustomer) {
            // Names the hotel the getters below answer for, so it has to be set before them.
            FCustomer->ProductAllotmentHotelNumber = AHotelNumber;
            for (int amount = chaDiscountAll; amount <= chaProvisionRestaurant; ++amount)
                values.Amounts[amount] = FCustomer->HotelAmount(TCustomerHotelAmount(amount));
            values.ProvisionNetto = FCustomer->ProvisionNetto();
            values.ProvisionOnGuest = FCustomer->ProvisionOnGuest();
            // The array counts kinds from 0 and TCustomerProductKind from 1. A negative product
            // becomes 0 in the edited and the loaded values alike, so that correction does not
            // show up as a change.
            for (int column = 0; column < CardProductColumnCount; ++column)
                for (int kind = 0; kind < CardProductKindCount; ++kind)
                    values.Products[column][kind] = std::max(
                        FCustomer->HotelProduct(TCustomerHotelProduct(column), TCustomerProductKind(kind + 1)), 0);
        }
        FHotelValues.insert(AHotelNumber, values);
        FHotelValuesLoaded.insert(AHotelNumber, values);
    }
    return FHotelValues.value(AHotelNumber);
}

void TCustomerCardXX::StoreHotelValues(THotelValuesKind AKind, int AHotelNumber, const TCardHotelValues& AShown)
{
    // Nothing is stored under this number, and returning before HotelValues also keeps it from
    // getting an entry in the maps.
    if (AHotelNumber == -666)
        return;
    // Starts from the hotel's current values and replaces one half, so storing the agreements
    // leaves the products as they were, and the reverse.
    TCardHotelValues values = HotelValues(AHotelNumber);
    if (AKind == hvkAgreements) {
        values.Amounts = AShown.Amounts;
        values.ProvisionNetto = AShown.ProvisionNetto;
        values.ProvisionOnGuest = AShown.ProvisionOnGuest;
    } else {
        values.Products = AShown.Products;
    }
    FHotelValues.insert(AHotelNumber, values);
}

TCardHotelValues TCustomerCardXX::SwitchHotelValues(THotelValuesKind AKind, const TCardHotelValues& AShown)
{
    // A reference, because agreements and products each remember the hotel they show, and the
    // assignment below must reach that member.
    int& onScreen = AKind == hvkAgreements ? FDiscountHotelNumber : FProductHotelNumber;
    if (!FSelectedItem)
        return AShown;
    const bool locked = FChangesPerHotel.Locked;
    FChangesPerHotel.Locked = true;
    TCardHotelValues shown = AShown;
    // The selector's own number decides; the values belong to the chosen hotel
    // (0 outside a multi-property database), moved again at every showing.
    if (*FSelectedItem != onScreen) {
        // The shown values must be stored under the old number before it is replaced. With hotel 3
        // on screen and 5 selected in a multi-property database, they go to 3 and the values of 5
        // come back.
        StoreHotelValues(AKind, onScreen, AShown);
        onScreen = SelectedHotelNumber();
        shown = HotelValues(onScreen);
    }
    // Put back to what it was rather than to false, so a caller that had already locked stays
    // locked.
    FChangesPerHotel.Locked = locked;
    return shown;
}

void TCustomerCardXX::HotelSelected(std::optional<int> AHotelNumber)
{
    // Choosing a hotel is no edit, so the flag is kept here and put back after SetVisibilities.
    // The lock would not be enough, since EditExtSingleONProductChange marks the card as changed
    // even while it is up.
    const bool changed = FSomethingChange;
    const bool locked = FChangesPerHotel.Locked;
    FChangesPerHotel.Locked = true;
    FSelectedItem = AHotelNumber;
    SetVisibilities();
    FChangesPerHotel.Locked = locked;
    FSomethingChange = changed;
}

void TCustomerCardXX::WriteHotelValues(TCustomer& ARow)
{
    // The map holds just the hotels whose values were asked for during this card, so the others
    // are not touched.
    for (auto it = FHotelValues.cbegin(); it != FHotelValues.cend(); ++it) {
        const TCardHotelValues& v = it.value();
        // A new customer's row takes every value; an existing one only those changed.
        const std::optional<TCardHotelValues> loaded = NewCustomer ? std::nullopt
                                                                   : std::optional<TCardHotelValues>(
                                                                       FHotelValuesLoaded.value(it.key()));
        // An existing customer's hotel that matches its baseline is skipped whole; otherwise each
        // value is compared on its own. If one amount went from 5 to 7, that amount is the one
        // value set.
        if (loaded && *loaded == v)
            continue;
        // Names the hotel the setters below write to, so it has to come before them.
        ARow.ProductAllotmentHotelNumber = it.key();
        for (int amount = chaDiscountAll; amount <= chaProvisionRestaurant; ++amount)
            if (!loaded || loaded->Amounts[amount] != v.Amounts[amount])
                ARow.SetHotelAmount(TCustomerHotelAmount(amount), v.Amounts[amount]);
        if (!loaded || loaded->ProvisionNetto != v.ProvisionNetto)
            ARow.SetProvisionNetto(v.ProvisionNetto);
        if (!loaded || loaded->ProvisionOnGuest != v.ProvisionOnGuest)
            ARow.SetProvisionOnGuest(v.ProvisionOnGuest);
        for (int column = 0; column < CardProductColumnCount; ++column)
            for (int kind = 0; kind < CardProductKindCount; ++kind)
                if (!loaded || loaded->Products[column][kind] != v.Products[column][kind])
                    ARow.SetHotelProduct(TCustomerHotelProduct(column), TCustomerProductKind(kind + 1),
                                         v.Products[column][kind]);
    }
}

QString TCustomerCardXX::OrderBookHotelFilter() const
{
    // Three kinds of answer: "-1" without multi-property, empty when no hotel is selected, -1 is
    // selected or the hotel has no customer, and otherwise the number of the hotel's customer, not
    // of the hotel.
    if (!MultiProperty())
        return QStringLiteral("-1");
    if (!FSelectedItem || *FSelectedItem == -1)
        return QString();
    int customer = 0;
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(*FSelectedItem, customer))
        return QString();
    return QString::number(customer);
}

// ---------------------------------------------------------------- field edits

bool TCustomerCardXX::FieldEdited(TCardField AField, bool ADiffers, bool AAlways)
{
    if (AAlways)
        SetSomethingChange(true);
    else
        SetSomethingChange(FSomethingChange || ADiffers);
    // The mark is for editing several customers at once; with a single customer it stays false
    // even though the card counts as changed.
    const bool changed = MultiSelect && ADiffers;
    FFieldChanged[AField] = changed;
    return changed;
}

bool TCustomerCardXX::SmokerClicked(int& AStatus)
{
    // The caller's status moves on one step, with 2 going back to 0. Three clicks reach the
    // starting value again: if that is the loaded one, the smoker mark drops, but the card stays
    // changed.
    AStatus = int(NextSmokerStatus(TSmokerStatus(AStatus)));
    const bool differs = AStatus != FHeader.IsSmoker;
    SetSomethingChange(FSomethingChange || differs);
    FSmokerChanged = MultiSelect && differs;
    // Title and smoker share one answer, so a changed title keeps it true after the smoker status
    // is back.
    return FSmokerChanged || FFieldChanged[cfTitle];
}

bool TCustomerCardXX::CountryEdited(bool ACountryDiffers, bool AZipDiffers)
{
    FieldEdited(cfCountry, ACountryDiffers);
    // Needs the country's mark that FieldEdited has just set. For a single customer that mark is
    // false, so the zip code's becomes false too.
    FFieldChanged[cfZipCode] = MultiSelect ? AZipDiffers : FFieldChanged[cfCountry];
    return FFieldChanged[cfZipCode];
}

bool TCustomerCardXX::ZipCodeLeft(const QString& AZipCode)
{
    // Without a customer row the loaded code is empty, so a typed zip code counts as different.
    const QString loaded = FCustomer ? FCustomer->ZipCodeOverwrite() : QString();
    const bool differs = AZipCode.trimmed() != loaded;
    FieldEdited(cfZipCode, differs);
    // A changed country keeps the zip code marked even when the code itself is as loaded. This has
    // to follow FieldEdited, which overwrites the mark; the returned value is still the plain
    // comparison.
    if (FFieldChanged[cfCountry])
        FFieldChanged[cfZipCode] = true;
    return differs;
}

QStringList TCustomerCardXX::FlagLookups()
{
    // With auto-complete off the list is empty and the customer table is not queried.
    if (!THotelSetupTX::SettingBool(hsUseAutoComplete, 0))
        return {};
    return TCustomerCardFX::FlagValues();
}

} // namespace vendrix
