/*
 * Maps a column type to the spelling of its enumerator through one switch, with a fallback for
 * numbers that have no enumerator.
 */
#include "data/FieldTypes.h"

namespace vendrix {

QString FieldTypeName(TFieldType AType)
{
    // There is no default label, so a compiler with switch warnings enabled can point out an
    // enumerator added to TFieldType but not here. Each new type needs its own case.
    switch (AType) {
    case ftUnknown: return QStringLiteral("ftUnknown");
    case ftString: return QStringLiteral("ftString");
    case ftSmallint: return QStringLiteral("ftSmallint");
    case ftInteger: return QStringLiteral("ftInteger");
    case ftWord: return QStringLiteral("ftWord");
    case ftBoolean: return QStringLiteral("ftBoolean");
    case ftFloat: return QStringLiteral("ftFloat");
    case ftCurrency: return QStringLiteral("ftCurrency");
    case ftBCD: return QStringLiteral("ftBCD");
    case ftDate: return QStringLiteral("ftDate");
    case ftTime: return QStringLiteral("ftTime");
    case ftDateTime: return QStringLiteral("ftDateTime");
    case ftBytes: return QStringLiteral("ftBytes");
    case ftVarBytes: return QStringLiteral("ftVarBytes");
    case ftAutoInc: return QStringLiteral("ftAutoInc");
    case ftBlob: return QStringLiteral("ftBlob");
    case ftMemo: return QStringLiteral("ftMemo");
    case ftGraphic: return QStringLiteral("ftGraphic");
    case ftWideString: return QStringLiteral("ftWideString");
    case ftLargeint: return QStringLiteral("ftLargeint");
    case ftADT: return QStringLiteral("ftADT");
    case ftArray: return QStringLiteral("ftArray");
    case ftReference: return QStringLiteral("ftReference");
    case ftDataSet: return QStringLiteral("ftDataSet");
    case ftVariant: return QStringLiteral("ftVariant");
    case ftInterface: return QStringLiteral("ftInterface");
    case ftIDispatch: return QStringLiteral("ftIDispatch");
    case ftGuid: return QStringLiteral("ftGuid");
    case ftTimeStamp: return QStringLiteral("ftTimeStamp");
    case ftFMTBcd: return QStringLiteral("ftFMTBcd");
    case ftWideMemo: return QStringLiteral("ftWideMemo");
    case ftByte: return QStringLiteral("ftByte");
    }
    // Reached by values that match no case. The ordinals have gaps, so a stored 18, between
    // ftGraphic at 17 and ftWideString at 24, ends here. The text equals that of a real ftUnknown,
    // so the result alone does not tell the two apart.
    return QStringLiteral("ftUnknown");
}

} // namespace vendrix
