#pragma once
// The kind of a customer, stored by its ordinal in Customer.CustomerTypeNumber.
// The chain's hotels are customers of kind ctSalesChannel. Criteria treat
// ctDummy and ctNotDefined alike: no kind given.

#include "core/EnumSet.h"

#include <QString>

namespace vendrix {

enum TChosenType {
    ctDummy,
    ctGuest,
    ctCompany,
    ctAgency,
    ctCompanyCorp,
    ctAgencyCorp,
    ctAgent,
    ctSalesChannel,
    ctContactPerson,
    ctNotDefined,
};

using TChosenTypeSet = TEnumSet<TChosenType>;

// The kind every hotel of the chain is stored with. A hotel row is a live
// customer of this kind with a hotel number above 0 or the local-hotel mark.
constexpr TChosenType ctHotelKind = ctSalesChannel;

// The condition that a row of Customer (under the table name or alias given) is
// of the hotels' kind: the one place that writes that kind into a statement.
QString HotelKindCondition(const QString& ACustomerAlias = QStringLiteral("Customer"));

} // namespace vendrix
