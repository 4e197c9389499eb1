// A card of several customers: the user edits the base customer, and the save
// copies what was changed, and only that, into every selected customer. Each
// target is written only while this card holds its lease, all of them in one
// unit of work: a failure anywhere leaves every customer as it was.

#include "customers/card/CustomerCardXX.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "customers/CustomerComponent.h"
#include "customers/CustomerFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "reservations/ReservationTL.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>

namespace vendrix {

namespace {

const char* const kContext = "TCustomerCardXX";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// The field groups of the card's controls.
constexpr int FieldGroupCount = 27;

// The change list's product columns (room, next room, day, next day, change
// date) in the columns of the customer's hotel terms.
constexpr TCustomerHotelProduct ChangeColumns[CardProductColumnCount] = {
    chpOvernightProduct, chpNextOvernightProduct, chpDayProduct, chpNextDayProduct, chpProductChangeDate};

// The discount kinds in the order they are copied, with their amounts.
constexpr struct {
    TDiscountType Kind;
    TCustomerHotelAmount Amount;
} Discounts[] = {{dtAll, chaDiscountAll},         {dtRooms, chaDiscountRooms}, {dtHalls, chaDiscountHalls},
                 {dtMeeting, chaDiscountMeeting}, {dtPhone, chaPhoneDiscount}, {dtPayTV, chaPayTVDiscount}};

QString Numbers(const QList<int>& ANumbers)
{
    QStringList text;
    for (const int number : ANumbers)
        text << QString::number(number);
    return text.join(QStringLiteral(", "));
}

} // namespace

QStringList TCustomerCardXX::MultiEditTexts()
{
    return {Tr("Multichange cannot yet take place\r\nValidation error on customer chosen as base for the "
               "multichange"),
            Tr("Nothing's changed"), Tr("Change settings for the selected customers?"),
            Tr("These customers are open on another card and were not changed:\r\n%1"),
            Tr("The selected customers were not changed:\r\n%1")};
}

QList<int> TCustomerCardXX::MultiEditFieldGroups(const QList<TChosenType>& ATypes)
{
    // Every group is allowed for every type of the selection.
    QList<int> groups;
    if (ATypes.isEmpty())
        return groups;
    for (int group = 1; group <= FieldGroupCount; ++group)
        groups << group;
    return groups;
}

void TCustomerCardXX::CopyIntoTarget(TCustomer& ATarget, bool AContactPerson, const TCardInput& AInput)
{
    const TCardValues& v = FValues;
    TCustomer* base = FCustomer.get();
    ATarget.SetMarkAsDeleted(FMarkAsDeleted);
    // The header fields the user changed.
    const struct {
        TCardField Field;
        TCustomerColumn Column;
        QVariant Value;
    } header[] = {
        {cfTitle, ccTitle, AInput.JobTitle},
        {cfAddress1, ccAddress1, AInput.Address1.trimmed()},
        {cfAddress2, ccAddress2, AInput.Address2.trimmed()},
        {cfAddress3, ccAddress3, AInput.Address3.trimmed()},
        {cfCountry, ccCountryNumber, AInput.CountryNumber},
        {cfZipCode, ccZipCodeOverwrite, AInput.ZipCode.trimmed()},
        {cfZipCode, ccCityOverwrite, AInput.City.trimmed()},
        {cfWeb, ccWWWAddress, AInput.Web.trimmed()},
        {cfFlagA, ccFlagA, base ? base->Value(ccFlagA) : QVariant()},
        {cfFlagB, ccFlagB, base ? base->Value(ccFlagB) : QVariant()},
        {cfFlagC, ccFlagC, base ? base->Value(ccFlagC) : QVariant()},
        {cfFlagD, ccFlagD, base ? base->Value(ccFlagD) : QVariant()},
        {cfSalesman, ccSalesmanNumber, AInput.Salesman},
        {cfBillDevice, ccDeviceType, v.DeviceType},
        {cfSegment, ccSegmentNumber, AInput.Segment},
        {cfPOS, ccPointOfSaleNumber, AInput.PointOfSale},
        {cfPurpose, ccPurposeCodeNumber, AInput.Purpose},
        {cfGuestType, ccGuestTypeNumber, AInput.GuestType},
        {cfPaymentAtCheckin, ccPaymentAtCheckin, v.PaymentAtCheckin},
        {cfOnlineBookingAllowed, ccOnlineBookingAllowed, v.OnlineBookingAllowed},
    };
    for (const auto& field : header) {
        if (!FFieldChanged[field.Field])
            continue;
        // A list without a selection leaves the stored value (the country is
        // stored as none).
        if (field.Value.typeId() == QMetaType::Int && field.Value.toInt() < 0 && field.Column != ccCountryNumber)
            continue;
        ATarget.SetValue(field.Column, field.Value);
    }
    // The yield of a guest or a firm; a contact person has none.
    if (FFieldChanged[cfYield] && CustomerType != ctContactPerson && base)
        ATarget.SetYieldNumber(base->YieldNumber());
    if (FSmokerChanged)
        ATarget.SetIsSmoker(TSmokerStatus(AInput.IsSmoker));
    if (!AContactPerson) {
        // The per-hotel values, each as the card holds it for its hotel.
        for (int i = 0; i < FChangesPerHotel.Count(); ++i) {
            const TCustomerChangesPerHotel* changes = FChangesPerHotel.GetCustomerChangesPerHotel(i);
            const int hotel = changes->HotelNumber();
            const TCardHotelValues values = HotelValues(hotel);
            ATarget.ProductAllotmentHotelNumber = hotel;
            for (const int column : {4, 0, 1, 2, 3})
                for (int kind = 0; kind < CardProductKindCount; ++kind)
                    if (changes->GetChange(kind, column))
                        ATarget.SetHotelProduct(ChangeColumns[column], TCustomerProductKind(kind + 1),
                                                values.Products[ChangeColumns[column]][kind]);
            for (const auto& discount : Discounts)
                if (changes->GetDiscountChange(discount.Kind))
                    ATarget.SetHotelAmount(discount.Amount, values.Amounts[discount.Amount]);
        }
        // The provisions the user changed, of every hotel he changed them for.
        for (auto it = FHotelValues.cbegin(); it != FHotelValues.cend(); ++it) {
            const TCardHotelValues& shown = it.value();
            const TCardHotelValues loaded = FHotelValuesLoaded.value(it.key());
            ATarget.ProductAllotmentHotelNumber = it.key();
            for (const TCustomerHotelAmount amount : {chaProvisionBill, chaProvisionAccount, chaProvisionRestaurant})
                if (shown.Amounts[amount] != loaded.Amounts[amount])
                    ATarget.SetHotelAmount(amount, shown.Amounts[amount]);
            if (shown.ProvisionOnGuest != loaded.ProvisionOnGuest)
                ATarget.SetProvisionOnGuest(shown.ProvisionOnGuest);
            if (shown.ProvisionNetto != loaded.ProvisionNetto)
                ATarget.SetProvisionNetto(shown.ProvisionNetto);
        }
        // The agreements whose control the user changed; the values the card does
        // not edit are the base customer's.
        const struct {
            TCardAgreement Agreement;
            TCustomerColumn Column;
            QVariant Value;
        } agreements[] = {
            {caPaymentMonth, ccPaymentAfterMonth, StoredPaymentTerm(v.PaymentMethodMonth)},
            {caPaymentDays, ccPaymentAfterDays, StoredPaymentTerm(v.PaymentMethodDays)},
            {caLedgerType, ccLedgerWareNumber, v.LedgerTypeNumber},
            {caDebtorAccount, ccDebtorAccount, v.DebtorAccount},
            {caSplitBill, ccSplitBillNumber, v.SplitBillNumber},
            {caPaymentType, ccPaymentTypeWareNumber, v.ComboBoxPaymentTypeWareNumber},
            {caBonusPayment, ccBonusPaymentNumber, v.BonusPaymentWareNumber},
            {caBillType, ccBillTypeNumber, v.BillTypeNumber},
            {caInvoiceFee, ccInvoiceFee, v.InvoiceFee},
        };
        for (const auto& agreement : agreements)
            if (FChangesPerHotel.AgreementChanged(agreement.Agreement))
                ATarget.SetValue(agreement.Column, agreement.Value);
        // The credit maximum and the currency as typed on the card.
        if (FChangesPerHotel.AgreementChanged(caCreditMax))
            ATarget.SetCreditMax(AInput.CreditMax);
        if (FChangesPerHotel.AgreementChanged(caCurrency) && AInput.Currency >= 0)
            ATarget.SetCurrency(AInput.Currency);
    }
    if (FChangesPerHotel.AgreementChanged(caOnlineRates))
        SetOnlineMode(ATarget, ccOnlineRates, AInput.OnlineRates);
    if (FChangesPerHotel.AgreementChanged(caOnlineAvailability))
        SetOnlineMode(ATarget, ccOnlineAvailability, AInput.OnlineAvailability);
}

bool TCustomerCardXX::SaveMultipleCustomers(const TCardInput& AInput)
{
    FMultiSaveResult = {};
    const QList<int> selection = FArrayOfCustomers;
    // Whatever happens, the selection goes and the card ends.
    struct TEnd {
        TCustomerCardXX& Card;
        ~TEnd()
        {
            Card.FArrayOfCustomers.clear();
            Card.FCloseCode = Card.FMultiSaveResult.Written.isEmpty() ? cccCancelled : cccSaved;
        }
    } end{*this};
    if (FReadOnly || !MultiSelect)
        return false;
    if (!ValidateInputAndAssign(AInput)) {
        TDialog::MessageDLGCenter(nullptr, MultiEditTexts()[0], mtConfirmation, {mbOK});
        return false;
    }
    if (!FSomethingChange) {
        TDialog::MessageDLGCenter(nullptr, MultiEditTexts()[1], mtConfirmation, {mbOK});
        return false;
    }
    if (!Ask(MultiEditTexts()[2]))
        return false;
    const TCardUser& user = CardUser();
    // Each target's lease, taken quietly: a customer open on another card is left.
    QList<int> leased;
    struct TLeases {
        QList<int>& Numbers;
        ~TLeases()
        {
            for (const int number : Numbers)
                TLockedCustomersFX::Unlock(number);
        }
    } leases{leased};
    QList<int> targets;
    try {
        for (const int number : selection) {
            if (leased.contains(number) || FMultiSaveResult.Held.contains(number))
                continue;
            if (TLockedCustomersFX::TryLockCustomer(number, user.UserIdNumber, user.UserName)) {
                leased << number;
                targets << number;
            } else {
                FMultiSaveResult.Held << number;
            }
        }
    } catch (const std::exception& e) {
        TDialog::MessageDLGCenter(nullptr, MultiEditTexts()[4].arg(QString::fromUtf8(e.what())), mtError, {mbOK});
        FMultiSaveResult.Held.clear();
        return false;
    }
    const QStringList edits = FChanges.Names();
    const bool allotmentsChanged = std::any_of(edits.cbegin(), edits.cend(), [](const QString& AName) {
        return AName.startsWith(QLatin1String("Allotments."));
    });
    TMultiSaveResult result;
    result.Held = FMultiSaveResult.Held;
    try {
        TXStateGuard work(QStringLiteral("TKunde.SaveMultipleCustomers"));
        TDbState* state = work.State();
        // The base customer's allotments as ticked, which the others then get.
        if (allotmentsChanged && FWriters[cwsAllotments]) {
            TCardSaveContext context{state, nullptr, CustomerNumber, false};
            FWriters[cwsAllotments](context);
        }
        for (const int number : targets) {
            if (allotmentsChanged && number != CustomerNumber)
                TCustomerFX::CopyAllotments(state, CustomerNumber, number, SelectedHotelNumber());
            TCustomer target(state);
            target.IncludeDeleted = true;
            target.SetCustomerNumber(number);
            target.Open();
            if (target.RecordCount() < 1 || (target.FirstName().isEmpty() && target.LastName().isEmpty())) {
                result.Skipped << number;
                continue;
            }
            target.Edit();
            const bool contactPerson = target.CustomerTypeNumber() == ctContactPerson;
            CopyIntoTarget(target, contactPerson, AInput);
            target.Post();
            target.ApplyUpdates();
            // The pages' copies: mail addresses, categories, consents.
            TCardSaveContext context{state, &target, number, false};
            for (const TCardMultiCopier& copy : FMultiCopiers)
                if (copy)
                    copy(context, contactPerson);
            result.Written << number;
        }
        work.Commit();
    } catch (const std::exception& e) {
        // Nothing of the save stays: every customer is as it was.
        FMultiSaveResult.Held = result.Held;
        TDialog::MessageDLGCenter(nullptr, MultiEditTexts()[4].arg(QString::fromUtf8(e.what())), mtError, {mbOK});
        FErrorCode = true;
        return false;
    }
    FMultiSaveResult = result;
    if (!result.Held.isEmpty())
        TDialog::MessageDLGCenter(nullptr, MultiEditTexts()[3].arg(Numbers(result.Held)), mtInformation, {mbOK});
    return true;
}

} // namespace vendrix
