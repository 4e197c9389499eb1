/*
 * Builds the field definitions for the smallest bill and VAT datasets, taking the names from the
 * header's functions so that both sides agree.
 */
#include "cashbox/fiscal/FiscalBillFields.h"

namespace vendrix {

namespace TFiscalBillFields {

// Only the text fields carry a size; the register marking's 16 matches the cut in
// TFcuDLL::IsReady.
QList<TFieldDef> BillFields()
{
    return {
        TFieldDef{PrintType(), ftInteger},
        TFieldDef{Now(), ftDateTime},
        TFieldDef{HotelSeNo(), ftString, 30},
        TFieldDef{ReceiptNumber(), ftInteger},
        TFieldDef{Copy(), ftBoolean},
        TFieldDef{WaresResultPrice(), ftBCD},
        TFieldDef{CashPayment(), ftInteger},
        TFieldDef{CopyPrinted(), ftBoolean},
        TFieldDef{HotelCustomerNumber(), ftInteger},
        TFieldDef{CashId(), ftInteger},
        TFieldDef{ExternalNumber(), ftString, 50},
        TFieldDef{ManufactIdFCU(), ftString, 17},
        TFieldDef{CashRegisterMarking(), ftString, 16},
    };
}

// One row per rate, both values as BCD.
QList<TFieldDef> VatFields()
{
    return {TFieldDef{VatResult(), ftBCD}, TFieldDef{VatValue(), ftBCD}};
}

} // namespace TFiscalBillFields

} // namespace vendrix
