#pragma once
// Protected personal texts (member card numbers, personal ids) as a user sees them.
// Their stored form may be enciphered with the installation's current or legacy
// key; only a user who may view protected data (TLoginSMX::MayViewProtectedData)
// reads them in clear, anyone else sees TSettingsTable::MaskText.

#include <QString>

namespace vendrix {

class TProtectedData {
public:
    TProtectedData() = delete;

    // A blank text stays as stored; without AMayView the mask; else deciphered with
    // the current key, else the legacy key, else the stored text itself (not
    // enciphered, or neither key fits).
    static QString Shown(const QString& AStored, bool AMayView);
    // Shown for the signed-in user (nobody signed in sees the mask).
    static QString ShownToUser(const QString& AStored);
    // A member card number for the signed-in user; the stored text unchanged while
    // member cards stand for alternative reservation numbers
    // (hsMapMemberCardToAltResNo), as it is then no card and no secret.
    static QString ShownMemberCard(const QString& AStored);
};

} // namespace vendrix
