#pragma once
// What the bill editor checks of a receipt row before it is written: the hotel,
// staff, layout and template it names must be there.

#include <QString>
#include <QVariant>

namespace vendrix {

class TDbState;

enum TReceiptReference { rrNone, rrHotel, rrStaff, rrLayout, rrTemplate };

class TReceiptEditFX {
public:
    // The first reference of the row that is not there (rrNone when all are);
    // a hotel and a staff member are needed, a layout or template only when one
    // is named (not null, above 0).
    static TReceiptReference MissingReference(int AFkCustomerHotel, int AFkStaff, const QVariant& AFkBillLayout,
                                              const QVariant& AFkTemplate, TDbState* AState = nullptr);
    // The name the editor shows for a reference: the hotel's name, the staff
    // member's name (the login code without one), the layout's text or the
    // template's name; empty when nothing has the number.
    static QString ReferenceName(TReceiptReference AKind, int AKey, TDbState* AState = nullptr);
};

} // namespace vendrix
