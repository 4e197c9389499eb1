#pragma once
// The number series of the suite: one member per kind of number, each with the
// series name that keys its row in the series tables. Bills, invoices and cash ids
// keep their rows in IdentityInvoice, every other series in IdentityFields.

#include "core/EnumSet.h"

#include <QString>
#include <optional>

namespace vendrix {

enum TIdentityType {
    idtAllotment, // 0
    idtBill,
    idtCancellation,
    idtHall,
    idtHallTable,
    idtHallType, // 5
    idtCustomer,
    idtGlobalTransaction,
    idtInvoice,
    idtPacket,
    idtPacketItem, // 10
    idtStaff,
    idtProduct,
    idtProductWareLink,
    idtAddress,
    idtReservation, // 15
    idtRoomline,
    idtRoom,
    idtSMSImport,
    idtYield,
    idtSideHouse, // 20
    idtGiftCertificate,
    idtCashBoxReportPrint,
    idtCreditCard,
    idtCourseCertificate,
    idtCampaignCode, // 25
    idtProjectCode,
    idtTextMessage,
    idtOTARequestor,
    idtNotes,
    idtOTALog, // 30
    idtOTAAlias,
    idtHallStatusType,
    idtWareGroup,
    idtRateLevel,
    idtRateLevelChannel, // 35
    idtCashBoxReportPrintCopy,
    idtCashBoxXReportPrint,
    idtRoomTypeDifferential,
    idtRoomTypeDifferentialItem,
    idtProductPriceBase, // 40
    idtRoomTypeDifferentialUpdateLog,
    idtOTAEchoToken,
    idtPrebill,
    idtCash,
    idtRateLevelInvRule, // 45
    idtContactPerson,
    idtCategory,
    idtCategoryGroup,
    idtCategoryCollection,
};

constexpr int IdentityTypeCount = idtCategoryCollection + 1;

using TIdentityTypeSet = TEnumSet<TIdentityType>;

namespace TIdentityTypes {
// The series name: the text stored in DBTableName and given to GetNextNumber.
QString SeriesName(TIdentityType AIdentityType);
// The first member whose series name equals the text, case ignored.
std::optional<TIdentityType> FromSeriesName(const QString& ASeriesName);
// Bills, invoices, pre-bills and cash ids are drawn through the procedure object;
// every other series through the number query.
bool DrawnByProcedure(TIdentityType AIdentityType);
// "IdentityInvoice" for the bill, invoice and cash-id series, else "IdentityFields".
QString SeriesTable(const QString& ASeriesName);
inline QString SeriesTable(TIdentityType AIdentityType)
{
    return SeriesTable(SeriesName(AIdentityType));
}
// The cash-id series is kept per cash identity index: its department argument
// names its own row and never falls back to the hotel's row.
bool DepartmentIsKey(const QString& ASeriesName);
} // namespace TIdentityTypes

} // namespace vendrix
