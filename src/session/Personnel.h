#pragma once
// The suite's users (Personel) and their access rights (PersonelAccess): one row
// per area and function; a function without a row is read and write.

#include "core/SystemCL.h"
#include "session/LoginInfo.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

class TDbState;

class TPersonelAccessFX {
public:
    static TPersonelAccessFX& Shared();

    // Reads every right of the user (again only when another user was loaded).
    void LoadAccessForUser(int AUserIDNumber);
    // Raises when no user's rights were loaded.
    TAccessLevel HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber) const;
    TAccessLevel HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber) const;
    int LoadedUser() const { return FUserIdNumber; }
    void Invalidate() { FLoaded = false; }

    static TProgramPart SelectorAreaToProgramPart(TSelectorAreaFunctions AArea);
    static TSelectorAreaFunctions ProgramPartToSelectorArea(TProgramPart APart);

    // Replaces the rights of user AId by those of the hotel's own user (utHotel) of
    // hotel customer AHotelId. False, with the user's rights untouched, when there
    // is nothing to copy: a user without rows would have every right.
    static bool CopyDefault(TDbState* AState, int AId, int AHotelId);

private:
    int FUserIdNumber = -1;
    bool FLoaded = false;
    QHash<qint64, int> FRights; // area << 32 | function -> access
};

namespace TPersonnelFX {
// Adds user AId as "NewUser" + id, an ordinary user of group ugUser without a
// password: the user cannot log in until one is set. False for an id below 1.
bool CreateNew(TDbState* AState, int AId, int AZipCodeId, int APasswordExpireAfter, const QDate& ASystemDate);
// 0 when no user has the code (ignoring case).
int UserIdByCode(const QString& AValue);
// The first user of the type; -1 when none.
int UserIdNumberByType(TUserType AUserType);

// Per-user UI settings: the user whose arrangements serve as the defaults of
// AUserIDNumber at the hotel: the first active, not deleted hotel user (utHotel)
// linked to a not deleted department of hotel AHotelNumber; -1 when none.
// AUserIDNumber does not narrow the answer.
int GetDefaultUISettingUserId(int AUserIDNumber, int AHotelNumber);
// The numbers of the users of the types, in user-number order; every user for
// an empty set.
QList<int> SelectByPersonelTypeSet(TPersonelTypeSet APersonelTypeSet);
} // namespace TPersonnelFX

// The maker's master login, a secret of the installation: its name and the stored
// hash of its password, never part of the program and never logged.
namespace TMasterLogin {
void Configure(const QString& AName, const QString& APasswordHash);
QString Name();
bool IsMasterName(const QString& AUserName);
TMasterLoginState Check(const QString& AUserName, const QString& APassword);
bool PasswordMatches(const QString& APassword);
} // namespace TMasterLogin
