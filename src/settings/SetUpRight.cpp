/*
 * Tells whether the current user holds a set-up right and words the refusal when the right is
 * missing. CheckSetUpRight raises whatever text SetUpRefusal gives, so an empty string means
 * consent on both paths.
 */
#include "settings/SetUpRight.h"

#include "core/OrvantaException.h"
#include "settings/HotelSetupMX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

bool Holds(const TSettingsUser& AUser, TSetUpRight ARight)
{
    if (!AUser.SignedIn)
        return true;
    // An unset IsMaster or MaySetUp counts as no right. The master login also grants srHotelSetUp,
    // while MaySetUp alone does not grant srMasterLogin.
    const bool master = AUser.IsMaster && AUser.IsMaster();
    switch (ARight) {
    case srHotelSetUp:
        return master || (AUser.MaySetUp && AUser.MaySetUp());
    case srMasterLogin:
        return master;
    }
    // A value outside the enumeration is refused.
    return false;
}

QString RightName(TSetUpRight ARight)
{
    switch (ARight) {
    case srHotelSetUp:
        return QCoreApplication::translate("TSetUpRight", "Hotel Setup");
    case srMasterLogin:
        return QCoreApplication::translate("TSetUpRight", "Master login");
    }
    return QString();
}

} // namespace

QString SetUpRefusal(TSetUpRight ARight)
{
    if (Holds(THotelSetupMX::CurrentUser(), ARight))
        return QString();
    return QCoreApplication::translate("TSetUpRight",
                                       "Current user have restricted access rights to perform chosen function")
           + QLatin1Char('\n') + QCoreApplication::translate("TSetUpRight", "Missing right: %1").arg(RightName(ARight));
}

void CheckSetUpRight(TSetUpRight ARight)
{
    const QString refusal = SetUpRefusal(ARight);
    if (!refusal.isEmpty())
        throw EOrvantaException(QString(), QString(), refusal);
}

} // namespace vendrix
