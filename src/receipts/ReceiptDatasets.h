#pragma once
// The field lists of a receipt's print datasets. The stored report layouts, the
// e-invoice builders and the fiscal send read these datasets by field name, so the
// names, types, sizes and order are a format. Each builder empties the list it is
// given and adds its fields; no field is required. Money is a fixed-point field of
// 4 decimals (TCurrency).

#include "data/sets/DataSet.h"

#include <QList>

namespace vendrix {

// One row per receipt: address, reservation, guest, hotel, print flags, numbers
// and totals, user, fiscal identifiers, mail, loyalty and the receipt's keys.
void CreateReceiptBillFieldDefs(QList<TFieldDef>& AFieldDefs);
// One row per payment line.
void CreateReceiptPaymentFieldDefs(QList<TFieldDef>& AFieldDefs);
// One row per sale line.
void CreateReceiptWareFieldDefs(QList<TFieldDef>& AFieldDefs);
// One row per VAT rate or tax group.
void CreateReceiptVatFieldDefs(QList<TFieldDef>& AFieldDefs);
// The itemisation rows (also the e-invoice lines and the transfer itemisation).
void CreateReceiptSpecFieldDefs(QList<TFieldDef>& AFieldDefs);

} // namespace vendrix
