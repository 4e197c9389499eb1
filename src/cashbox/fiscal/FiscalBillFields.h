#pragma once
// The fields of a receipt's bill and VAT datasets that the fiscal send reads and
// writes, by name. The receipt's print datasets carry many more; a dataset made of
// these alone (BillFields, VatFields) is the least the send works on.

#include "data/sets/DataSet.h"

#include <QList>
#include <QString>

namespace vendrix {

namespace TFiscalBillFields {

// Read: the print type (TBillPrintType), the receipt's time, the hotel's
// organisation number as printed, the receipt number, whether this print is a
// copy, the wares' total, the payment that makes the receipt fiscal (its
// transaction number, 0 when none), whether a copy was printed, the receipt's hotel.
inline QString PrintType() { return QStringLiteral("PrintType"); }
inline QString Now() { return QStringLiteral("Now"); }
inline QString HotelSeNo() { return QStringLiteral("HotelSeNo"); }
inline QString ReceiptNumber() { return QStringLiteral("ReceiptNumber"); }
inline QString Copy() { return QStringLiteral("Copy"); }
inline QString WaresResultPrice() { return QStringLiteral("WaresResultPrice"); }
inline QString CashPayment() { return QStringLiteral("CashPayment"); }
inline QString CopyPrinted() { return QStringLiteral("CopyPrinted"); }
inline QString HotelCustomerNumber() { return QStringLiteral("HotelCustomerNumber"); }
// Written: the receipt's cash id, the unit's control code and manufacturing id,
// the cash box's register marking.
inline QString CashId() { return QStringLiteral("CashId"); }
inline QString ExternalNumber() { return QStringLiteral("ExternalNumber"); }
inline QString ManufactIdFCU() { return QStringLiteral("ManufactIdFCU"); }
inline QString CashRegisterMarking() { return QStringLiteral("CashRegisterMarking"); }
// Of each VAT row: the VAT amount of one rate and the rate.
inline QString VatResult() { return QStringLiteral("VatResult"); }
inline QString VatValue() { return QStringLiteral("VatValue"); }

QList<TFieldDef> BillFields();
QList<TFieldDef> VatFields();

} // namespace TFiscalBillFields

} // namespace vendrix
