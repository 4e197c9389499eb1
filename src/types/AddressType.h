#pragma once
// The kind of a reservation address (whom a folio or payment bills), stored by its
// ordinal in ReservationAddress.ADDRESSTYPE and in the link's AddressTypeNumber;
// atNone is no address. Also the agency provision kind and TAddressInfo, the copy
// of one address that components pass between rows.

#include "core/Currency.h"
#include "core/EnumSet.h"
#include "types/ChosenType.h"

#include <QString>

namespace vendrix {

enum TAddressType {
    atNone,
    atGuest,
    atCompany,
    atAgency,
    atAgent,
    atCompanyCorp,
    atCustomer,
    atSalesChannel,
};

constexpr int AddressTypeLast = atSalesChannel;

// Ordinals above atSalesChannel are never put into a set.
using TAddressTypeSet = TEnumSet<TAddressType>;

// The type's name text ("Guest", "Company", ...; empty for atNone and for an
// ordinal outside the enumeration). A new address without customer and name is
// called "Enter " and this name.
extern const char* const AddressTypeNames[AddressTypeLast + 1];
QString AddressTypeName(int AAddressType);

// The address type of a customer kind's own: guest, company, agency, corporate
// company, agent and sales channel each have one; every other kind (corporate
// agency, contact person, none) has atNone. The channel accounts and the
// reservations found for a customer use it; a folio's billing address uses the
// customers' own table (TAddressML::CustomerToAddressType), which bills a
// corporate agency as an agency and anyone else as a guest.
TAddressType OwnAddressType(TChosenType AKind);

enum TProvisionType { ptNone, ptNetto, ptBill, ptAccount, ptRestaurant };

// A copy of one reservation address; copying it copies its texts.
struct TAddressInfo {
    int AddressNumber = 0;
    TAddressType AddressType = atNone;
    QString Title;
    QString Initial;
    QString FirstName;
    QString LastName;
    QString Address1;
    QString Address2;
    QString Address3;
    QString CountryCode;
    int CountryNumber = 0;
    QString ZipCode;
    QString City;
    QString Phone;
    QString Cell;
    QString Fax;
    QString EMail;
    QString AttentionName;
    TProvisionType ProvisionType = ptNone;
    TCurrency ProvisionRate;
    int PaymentAfterMonth = 0;
    int PaymentAfterDays = 0;
    TCurrency DiscountRate;
    TCurrency RoomDiscountRate;
    TCurrency MeetingDiscountRate;
    TCurrency HallDiscountRate;
    TCurrency PhoneDiscountRate;
    TCurrency PayTvDiscountRate;
    int CustomerLink = 0; // the LINK column
    int PaymentTypeWareNumber = 0;
    qint16 MonthOfPayment = 0;
    qint16 DayOfPayment = 0;
    int BillTypeNumber = 0;
    int ContactPersonNumber = 0; // the ContactpersonCustomerNumber column
    QString PhoneInMarketing;
    QString BuyersOrderID;
    QString BuyersAccount;
    bool SendReminder = false;

    // Every text empty, every number 0, the kinds atNone and ptNone.
    void Clear() { *this = TAddressInfo(); }
};

} // namespace vendrix
