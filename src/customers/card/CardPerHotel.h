#pragma once
// A customer's values of one hotel (discounts, provisions and the products with
// their change dates), the records of which of them the user changed per hotel
// when a card edits several customers, and the controls that carry them.
//
// Keys of a registered control: a product is kind + 8 x column (0..39), an
// agreement 800 + index, a discount 1600 + discount kind.

#include "core/Currency.h"

#include <QList>
#include <QObject>
#include <array>
#include <memory>

namespace vendrix {

enum TCardProductKind : int { ptSingle, ptGroup, ptConference, ptWalkIn, ptDayMeeting, ptInternet, ptOther1, ptOther2 };
constexpr int CardProductKindCount = ptOther2 + 1;
// The discount kinds of TDiscountType (reservations/ReservationTL.h), dtAll to dtPayTV.
constexpr int DiscountTypeCount = 6;
// The product columns: room products, next room products, day products, next day
// products, change dates.
constexpr int CardProductColumnCount = 5;
constexpr int ProductKeyLimit = 100;
constexpr int AgreementKeyLimit = 200;

// The agreement values a card of several customers copies when one of their
// controls was changed (a registered control's key is 800 + the value).
enum TCardAgreement : int {
    caPaymentMonth,
    caPaymentDays,
    caSplitBill,
    caPaymentType,
    caBonusPayment,
    caLedgerType,
    caBillType,
    caDebtorAccount,
    caInvoiceFee,
    caCreditMax,
    caCurrency,
    caOnlineRates,
    caOnlineAvailability,
};
constexpr int AgreementKeyBase = ProductKeyLimit * 8;
constexpr int DiscountKeyBase = AgreementKeyLimit * 8;

using TProductChangeArray = std::array<bool, CardProductKindCount>;
using TDiscountChangeArray = std::array<bool, DiscountTypeCount>;

// What a hotel's agreements and products pages show of the customer.
struct TCardHotelValues {
    // By TCustomerHotelAmount.
    std::array<TCurrency, 10> Amounts{};
    bool ProvisionNetto = false;
    bool ProvisionOnGuest = false;
    // By column and kind; 0 none (a change date as 'yyyymmdd' number).
    std::array<std::array<int, CardProductKindCount>, CardProductColumnCount> Products{};
    bool operator==(const TCardHotelValues&) const = default;
};

class TCustomerChangesPerHotel {
public:
    explicit TCustomerChangesPerHotel(int AHotelNumber) : FHotelNumber(AHotelNumber) {}
    int HotelNumber() const { return FHotelNumber; }
    // AColumn 0..4; any other column reads false and writes nothing.
    bool GetChange(int AKind, int AColumn) const;
    void SetChange(int AKind, int AColumn, bool AValue);
    void SetProductChange(int AKey, bool AValue) { SetChange(AKey % 8, AKey / 8, AValue); }
    bool GetDiscountChange(int AKind) const { return FDiscountChange.at(AKind); }
    void SetDiscountChange(int AKind, bool AValue) { FDiscountChange.at(AKind) = AValue; }

private:
    int FHotelNumber;
    std::array<TProductChangeArray, CardProductColumnCount> FChanges{};
    TDiscountChangeArray FDiscountChange{};
};

// One registered control with its marker.
class TCustomerChangesPerHotelHelper {
public:
    TCustomerChangesPerHotelHelper(QObject* ACtrl, QObject* AImage, int AKey) : Ctrl(ACtrl), Image(AImage), Key(AKey) {}
    QObject* Ctrl;
    QObject* Image;
    int Key;
    bool IsProduct() const { return Key < ProductKeyLimit; }
    bool IsAgreement() const { return !IsProduct() && Key < 8 * AgreementKeyLimit; }
    // The marker shows a red dot; it stays for the card's life.
    bool Marked = false;
};

class TCustomerChangesPerHotelList {
public:
    int Count() const { return FItems.size(); }
    TCustomerChangesPerHotel* GetCustomerChangesPerHotel(int AIndex) const { return FItems.at(AIndex).get(); }
    TCustomerChangesPerHotel* GetCustomerChangesPerHotelByHotelNumber(int AHotelNumber) const;
    TCustomerChangesPerHotelHelper* GetCustomerChangesPerHotelHelper(int AIndex) const
    {
        return FControls.at(AIndex).get();
    }
    int ControlCount() const { return FControls.size(); }
    // Whether a control of the agreement value was changed (its Tag is 100).
    bool AgreementChanged(TCardAgreement AAgreement) const;
    void AddHotel(int AHotelNumber);
    void RegisterControl(QObject* ACtrl, QObject* AImage, int AKey);
    // Records that the user changed ACtrl while AHotelNumber is chosen; the
    // agreement controls' Tag property becomes 100 (their values are shared by
    // every hotel). Returns the entry whose marker turned red, none otherwise.
    TCustomerChangesPerHotelHelper* RegisterChange(int AHotelNumber, QObject* ACtrl);
    bool Locked = false;

private:
    QList<std::shared_ptr<TCustomerChangesPerHotel>> FItems;
    QList<std::shared_ptr<TCustomerChangesPerHotelHelper>> FControls;
};

} // namespace vendrix
