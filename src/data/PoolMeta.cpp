/*
 * Holds the use state and name of a key and decides whether a pooled item's key serves a requested
 * one. Derived keys check the kind first and then call Matches here, which compares Params before
 * it looks at use.
 */
#include "data/PoolMeta.h"

#include "data/RangeError.h"

namespace vendrix {

TPoolMeta::TPoolMeta(const QString& AInstanceName)
{
    // Virtual calls stay in this class during construction, so derived constructors pass an empty
    // name and call SetInUse again once their own kind tests answer.
    SetInUse(true, AInstanceName);
}

void TPoolMeta::SetInUse(bool AInUse, const QString& AInstanceName)
{
    const bool old = FInUse;
    if (!IsSharedSingleton())
        FInUse = AInUse;
    else
        FInUse = true; // a shared single instance stays in use for ever
    // Singletons keep their first name. A range key "R" becomes "R/" when returned; taken again as
    // "R", it keeps "R/" as the old name.
    const bool rename = (FInstanceName.isEmpty() && !AInstanceName.isEmpty())
                        || (!IsSingleton() && !AInstanceName.isEmpty() && FInUse);
    if (rename) {
        FInstanceNameOld = FInstanceName;
        FInstanceName = AInstanceName;
    }
    if (FInUse != old)
        SetStateChanged(QDateTime::currentDateTimeUtc());
    if (IsRange() && !FInUse)
        FInstanceName += QLatin1Char('/');
}

bool TPoolMeta::Differs(const TPoolMeta& AOther) const
{
    if (FInstanceName != AOther.FInstanceName)
        return true;
    return IsRange() == AOther.IsRange();
}

bool TPoolMeta::MatchesParams(const TPoolMeta& AOther) const
{
    return Params == AOther.Params;
}

bool TPoolMeta::Matches(const TPoolMeta& AOther) const
{
    if (!MatchesParams(AOther))
        return false;
    if (AOther.IsSharedSingleton())
        return true;
    if (!FInUse)
        return true;
    if (AOther.IsSingleton())
        throw ERangeError(QStringLiteral("%1.Equals Reserved item is in use: PoolItemMetaClass = %2\r"
                                         "New Item: InstanceName=%3\rPool Item located: InstanceName=%4; InUse=%5")
                              .arg(ClassName(), AOther.ClassName(), FInstanceName, AOther.FInstanceName)
                              .arg(AOther.FInUse ? 1 : 0));
    return false;
}

} // namespace vendrix
