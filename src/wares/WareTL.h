#pragma once
// The kinds of wares and ware groups, their sets and how sets are written into
// statements, and the one active condition of each table (whose SQL text is in
// WareFXConditions.cpp, with the ware queries).
//
// A ware's kind is its Type column (TWareTypeWare); a ware group's kind is its
// Payment column (TWareGroupType). Wares with Payment above 0 are payment wares,
// whose payment type is that column (TPaymentType).

#include "core/EnumSet.h"
#include "core/NumberList.h"
#include "types/BooleanFunction.h"
#include "types/PaymentType.h"

#include <QString>

namespace vendrix {

enum TWareTypeWare {
    wtWare, wtPower, wtRessource, wtPerson, wtTransfer, wtOwner, wtWater, wtOwnerElectricity,
    wtOwnerCleaning, wtOwnerAdditional, wtProvisionOnBillDK, wtProvisionOnBillEU, wtProvisionOnBillOther,
    wtProvisionOnAccountDK, wtProvisionOnAccountEU, wtProvisionOnAccountOther, wtProvisionOnRestaurentDK,
    wtProvisionOnRestaurentEU, wtProvisionOnRestaurentOther, wtDiscount, wtTicket, wtReservationFee,
    wtNoShowFee, wtInvoiceFee, wtEnvironmentFee, wtAddonFee, wtCreditCardFee, wtServiceCharge, wtCityTax,
    wtDiscountBtn, wtOwnerInclVAT, wtOwnerQMLXExcelVAT, wtOwnerQMLXInclVAT,
};
using TWareTypeWareSet = TEnumSet<TWareTypeWare>;

enum TWareGroupType {
    wgtware, wgtpayment, wgtRooms, wgtHalls, wgtFee, wgtProvision, wgtSMS, wgtManualRooms, wgtManualHalls,
    wgtNotDefined,
};
using TWareGroupTypeSet = TEnumSet<TWareGroupType>;

enum TWareDiscountStatus { wdsEnabled, wdsDisabled, wdsIllegal };

// The group kinds the till and the pickers offer as ware buttons.
constexpr TWareGroupTypeSet SellableWareGroupTypes()
{
    return {wgtware, wgtFee, wgtProvision, wgtManualRooms, wgtManualHalls};
}
// The group kinds whose wares are room and hall products.
constexpr TWareGroupTypeSet ProductWareGroupTypes()
{
    return {wgtRooms, wgtHalls, wgtManualRooms, wgtManualHalls};
}

// A stored kind number as the enumeration; a number outside it gives AOther.
TWareTypeWare WareTypeWareOf(int AValue, TWareTypeWare AOther = wtWare);
TWareGroupType WareGroupTypeOf(int AValue, TWareGroupType AOther = wgtware);
TPaymentType PaymentTypeOf(int AValue, TPaymentType AOther = ptNotDefined);

// The members as ascending ordinals joined by "," ("" for the empty set).
QString FromSetOfToStr(TSetOfPaymentTypes ASet);
QString FromSetOf1ToStr(TWareTypeWareSet ASet);
QString FromSetOfWareGroupTypeToStr(TWareGroupTypeSet ASet);
// The payment types of a comma list: items that are no number or lie outside the
// payment types are skipped ("3,x,25,4" gives {3, 4}).
TSetOfPaymentTypes CSV2PaymentTypeSet(const QString& AValue);

class TSqlComposer;

// Adds "AND <AFunction>(<AKeyColumn>, :HotelNumberCSVn, <operator>) = 1" to the
// query's conditions, the checked hotel list bound as the parameter; an empty list
// or "-1" adds nothing.
void AddHotelListCondition(TSqlComposer& AQuery, const QString& AFunction, const QString& AKeyColumn,
                           const QString& AHotelNumberList, TBooleanFunction AOperator);

// True when the list names no hotel: empty or "-1" (every hotel).
bool IsAllHotels(const QString& AHotelNumberList);

// A ware is active while its deletion mark is empty or not later than the first
// day of 1900; a ware group while its mark is NULL or '0'. AAlias qualifies the
// column ("Ware", "W", "WG"); the condition starts with "AND ".
QString WareActiveCondition(const QString& AAlias = QStringLiteral("Ware"));
QString WareGroupActiveCondition(const QString& AAlias = QStringLiteral("WareGroups"));

} // namespace vendrix
