#pragma once
// The suite's users (table Personel): the selections the login makes, the
// single-value lookups and the writes of a user's row.

#include "session/LoginInfo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

class TDbState;

class TPersonnelFX {
public:
    // The columns of one (user, department) row of the login selection.
    static const QStringList& LoginColumns();
    // Every (user, department) row of the active users with the code (ignoring
    // case), in department order.
    static QList<QVariantMap> SelectUserForLogin(const QString& AUserIDCode);
    // Every (user, department) row of the active user with the number.
    static QList<QVariantMap> SelectUserForLoginById(int AUserIDNumber);
    // Code, password hash and PIN hash of each active user linked to the department.
    struct TSecrets {
        QString UserIDCode;
        QString PasswordHash;
        QString PinCodeHash;
    };
    static QList<TSecrets> SelectUsersOfDepartment(int APK_Department);
    // Empty when no user has the number.
    static QString UserIDCodeById(int AUserIDNumber);
    // The first active user of the type; -1 when none.
    static int FirstActiveUserOfType(TUserType AUserType);
    // The user's own password period in days; 0 when none or unknown.
    static int PasswordExpireAfter(TDbState* AState, int AUserIDNumber);

    // Stores a new hash of the user's password or PIN, on the caller's state.
    static void UpdatePasswordHash(TDbState* AState, int AUserIDNumber, const QString& AHash);
    static void UpdatePinCodeHash(TDbState* AState, int AUserIDNumber, const QString& AHash);
    // Sets the password hash and its date; False when no row was changed.
    static bool ChangePassword(TDbState* AState, int AUserIDNumber, const QString& AHash, const QDate& ADate);
    // Stores the user's preferred language (a language id); False when no row was
    // changed.
    static bool SetLanguageID(TDbState* AState, int AUserIDNumber, int ALanguageID);

    // Adds user AId as "NewUser" + id, an ordinary user of group ugUser without a
    // password: the user cannot log in until one is set. False for an id below 1.
    static bool CreateNew(TDbState* AState, int AId, int AZipCodeId, int APasswordExpireAfter,
                          const QDate& ASystemDate);
    // 0 when no user has the code (ignoring case).
    static int UserIdByCode(const QString& AValue);
    // The first user of the type; -1 when none.
    static int UserIdNumberByType(TUserType AUserType);

    // Per-user UI settings: the user whose arrangements serve as the defaults of
    // AUserIDNumber at the hotel: the first active, not deleted hotel user
    // (utHotel) linked to a not deleted department of hotel AHotelNumber; -1 when
    // none. AUserIDNumber does not narrow the answer.
    static int GetDefaultUISettingUserId(int AUserIDNumber, int AHotelNumber);
    // The numbers of the users of the types, in user-number order; every user for
    // an empty set.
    static QList<int> SelectByPersonelTypeSet(TPersonelTypeSet APersonelTypeSet);
};
