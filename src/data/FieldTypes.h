#pragma once
// Column types, NULL rules and comparison operators of table definitions and the
// criteria they carry, and the definition of a field of a result or a dataset
// (TFieldDef), which a connection's kept statements remember. Ordinals match
// the stored and logged values.

#include "core/EnumSet.h"

#include <QString>

namespace vendrix {

enum TFieldType {
    ftUnknown = 0, ftString = 1, ftSmallint = 2, ftInteger = 3, ftWord = 4, ftBoolean = 5,
    ftFloat = 6, ftCurrency = 7, ftBCD = 8, ftDate = 9, ftTime = 10, ftDateTime = 11,
    ftBytes = 12, ftVarBytes = 13, ftAutoInc = 14, ftBlob = 15, ftMemo = 16, ftGraphic = 17,
    ftWideString = 24, ftLargeint = 25, ftADT = 26, ftArray = 27, ftReference = 28,
    ftDataSet = 29, ftVariant = 32, ftInterface = 33, ftIDispatch = 34, ftGuid = 35,
    ftTimeStamp = 36, ftFMTBcd = 37, ftWideMemo = 39, ftByte = 44,
};

// The member's name ("ftInteger"), as error texts show it.
QString FieldTypeName(TFieldType AType);

// NULL rule of a criterion; how each turns into SQL is the SQL composer's business.
enum TNullInWhere : unsigned char { niwNone = 0, niwOR = 1, niwNAND = 2, niwAND = 3, niwNOR = 4 };

// Comparison operators; members are bit numbers, sets combine ([Greater, Equals] is >=).
enum TOperatorInWhere : unsigned char {
    oiwEquals = 0, oiwNotEquals = 1, oiwGreaterThan = 2, oiwLessThan = 3, oiwLIKE = 4,
    oiwIN = 5, oiwNotIN = 6,
};
using TOperatorInWhereSet = TEnumSet<TOperatorInWhere>;

// What a field's value comes from: the rows (data), a calculation, a lookup
// dataset, or values the program keeps in the rows without writing them back.
enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };

struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    bool Required = false;
    bool Visible = true;
    bool ReadOnly = false;
    // The column caption grids show; the name when empty.
    QString DisplayLabel = {};
    TFieldKind FieldKind = fkData;
    // Display settings of money and decimal fields: shown as money, digits (-1: as given).
    bool Currency = false;
    int Precision = -1;
    // An internal-calculated text field that the user may edit all the same.
    bool CanEdit = false;
};

} // namespace vendrix
