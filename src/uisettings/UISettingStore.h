#pragma once
// Whose arrangement a form gets and who may keep one. A signed-in user whose
// group is not plain user (ugUser) keeps arrangements of his own; every user
// falls back to the arrangement of the hotel's default-settings user (the hotel's
// own user, utHotel). The rule is checked here, where the text is stored, not
// only by hiding the save button.

#include "uisettings/UISettingTL.h"

#include <QString>
#include <optional>

namespace vendrix {

namespace TUISettingStore {

// A user is signed in and his group is not ugUser.
bool AllowUISetting();
// The default-settings user of the signed-in user and hotel; -1 when nobody is
// signed in or the hotel has none.
int DefaultUserId();

// The arrangement of AUserId under the name, else that of ADefaultUserId (when
// above 0); none when nobody is signed in or neither has one. A failing read is
// logged and raised.
std::optional<QString> Load(const QString& AReportName, int AUserId, int ADefaultUserId);

// Stores the text as the arrangement of AUserId (the signed-in user when below 1)
// in its own unit of work named AUnitName. Refused (false, nothing written) when
// nobody is signed in, or when the signed-in user may not keep arrangements and
// AForce is not set.
bool Save(const QString& AUnitName, const QString& AReportName, const QString& AText, bool AForce,
          int AUserId = -1);

} // namespace TUISettingStore

} // namespace vendrix
