#pragma once
// The database side of the audit trail's reads and upkeep, on both engines,
// registered by RegisterCashbox():
//
//   IsReallyNumeric(Value): 1 when the text is a number (an optional sign,
//     digits, optionally a point and digits; blanks around it), else 0.
//   GetFieldValueByDataType(SysObjId, ColName, Value): a changed value as the
//     audit log shows it: a decimal number with two decimals, a moment
//     'yyyy-mm-ddThh:mm:ss…' with a blank for the 'T', anything else as stored.
//   EnableAuditLog(AEnable): makes the trail's triggers anew, or drops them.
//   AuditLogDeleteOther, AuditLogDeleteFiscalPrinterSwedenLogs,
//   AuditLogDeleteProductPrice(ANumberOfRecords, out AAffectedRows): delete the
//     oldest changes of their kind (every other change; the Swedish fiscal
//     unit's rows, ReceiptFiscal; deleted product prices) with their columns and
//     links, at most ANumberOfRecords changes.
//   ReservationStatusChangeLog(AHotelNumberCSV, AFromDate, AEndDate,
//     AFromStatusCSV, AToStatusCSV, AReservationTypeCSV): the reservations'
//     status changes from AFromDate up to AEndDate: ReferenceNumber,
//     GuestNumber, OldStatus, NewStatus, Modified_Date, UserIdCode, HotelNumber,
//     ReservationType.
//
// While a hotel has a fiscal mode (Norway or Sweden), the trail of the X/Z
// report series, the receipt copies and the till's events is what the Z check
// and the electronic journal read: EnableAuditLog(false) is refused, naming
// why, and the delete procedures leave those changes.

#include "data/SqlFunctions.h"

namespace vendrix {

void RegisterAuditLogProcedures();
const TSqlFunction& IsReallyNumericFunction();
const TSqlFunction& GetFieldValueByDataTypeFunction();
// Whether a hotel has a fiscal mode on.
bool AuditTrailIsFiscal();

} // namespace vendrix
