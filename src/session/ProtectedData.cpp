/*
 * Decides what a user sees of a stored personal text: ShownMemberCard settles its exception first,
 * ShownToUser adds the login's right, and Shown picks the result.
 */
#include "session/ProtectedData.h"

#include "core/TextCipher.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

namespace vendrix {

QString TProtectedData::Shown(const QString& AStored, bool AMayView)
{
    if (AStored.trimmed().isEmpty())
        return AStored;
    if (!AMayView)
        return TSettingsTable::MaskText;
    const TCipherKeys keys = TCipherKeys::Installed();
    QString text = DecryptText(AStored, keys.Current);
    // An empty result counts as a key that did not fit, so the legacy key is tried next and the
    // stored text comes last.
    if (text.isEmpty())
        text = DecryptText(AStored, keys.Legacy);
    return text.isEmpty() ? AStored : text;
}

QString TProtectedData::ShownToUser(const QString& AStored)
{
    return Shown(AStored, GetLoginSMX()->MayViewProtectedData());
}

QString TProtectedData::ShownMemberCard(const QString& AStored)
{
    if (THotelSetupTX::SettingBool(hsMapMemberCardToAltResNo, 0))
        return AStored;
    return ShownToUser(AStored);
}

} // namespace vendrix
