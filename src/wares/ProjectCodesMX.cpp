/*
 * Decides which project codes the lookup list shows. For a row to be filtered, CheckFiltration
 * takes the key and lets Check compare the code's period with the filter dates. RefreshDataEx
 * exempts one key from that test for the length of a single refresh.
 */
#include "wares/ProjectCodesMX.h"

#include "wares/ProjectCodesFX.h"

namespace vendrix {

TProjectCodesMX::TProjectCodesMX(TDbState* AState) : TImplementedFilterBaseMX(AState)
{
    // Called here because a base constructor could not yet reach this class's GetMasterFXClass.
    CreateFXs();
}

TProjectCodesFX* TProjectCodesMX::MasterFX() const
{
    return static_cast<TProjectCodesFX*>(TImplementedFilterBaseMX::MasterFX());
}

TExtQueryClass TProjectCodesMX::GetMasterFXClass()
{
    return [](TDbState* AState) { return std::make_unique<TProjectCodesFX>(AState); };
}

bool TProjectCodesMX::RefreshDataEx(int APK_ProjectCode)
{
    // Ends the exemption on every way out, an exception included; a key left behind would stay
    // exempt in later refreshes.
    struct Restore {
        int& Key;
        ~Restore() { Key = -1; }
    } restore{FPK_ProjectCode};
    FPK_ProjectCode = APK_ProjectCode;
    return RefreshData();
}

bool TProjectCodesMX::Check(int APK_ProjectCode, const QDateTime& AFromDate, const QDateTime& AToDate)
{
    // Keys below 1 and the kept key pass without a database read.
    if (APK_ProjectCode < 1 || APK_ProjectCode == FPK_ProjectCode)
        return true;
    const QDateTime from = AFromDate.isValid() ? AFromDate : FFilterFromDate;
    const QDateTime to = AToDate.isValid() ? AToDate : FFilterToDate;
    TProjectCodesFX code(FState);
    code.Properties().SetPK_ProjectCode(APK_ProjectCode);
    code.Open();
    if (code.IsEmpty())
        return true;
    switch (code.Properties().Period()) {
    case 0:
        return true;
    case 1: {
        // A code without a start date has begun; one without an end date has ended.
        const QVariant start = code.FieldByName(QStringLiteral("FromDate"));
        const QVariant end = code.FieldByName(QStringLiteral("ToDate"));
        // Both bounds are inclusive. A code from 1 to 31 March, asked for 10 March to 5 April,
        // passes on the start but fails on the end.
        const bool fromOk = !from.isValid() || start.isNull() || start.toDateTime() <= from;
        const bool toOk = !to.isValid() || (!end.isNull() && end.toDateTime() >= to);
        return fromOk && toOk;
    }
    default:
        return false;
    }
}

bool TProjectCodesMX::CheckFiltration(const QVariantList& AValues)
{
    const int field = const_cast<TProjectCodesMX*>(this)->GetMasterDataset()->FieldIndex(QStringLiteral("PK_ProjectCode"));
    // An index out of range gives a null value, which becomes -1 and so passes Check.
    const QVariant key = AValues.value(field);
    return Check(key.isNull() ? -1 : key.toInt());
}

} // namespace vendrix
