#pragma once
// The suite's users (Personel) and their access rights (PersonelAccess): one row
// per area and function; a function without a row is read and write.

#include "core/SystemCL.h"
#include "session/LoginInfo.h"
#include "session/PersonnelFX.h"
#include "types/ChosenType.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace vendrix {

class TDbState;

class TPersonelAccessFX {
public:
    static TPersonelAccessFX& Shared();

    // Reads every right of the user (again only when another user was loaded).
    void LoadAccessForUser(int AUserIDNumber);
    // Raises when no user's rights were loaded.
    TAccessLevel HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber) const;
    TAccessLevel HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber) const;
    // The same, but a function without a row has no access.
    TAccessLevel GrantedAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber) const;
    int LoadedUser() const { return FUserIdNumber; }
    void Invalidate() { FLoaded = false; }

    static TProgramPart SelectorAreaToProgramPart(TSelectorAreaFunctions AArea);
    static TSelectorAreaFunctions ProgramPartToSelectorArea(TProgramPart APart);

    // Replaces the rights of user AId by those of the hotel's own user (utHotel) of
    // hotel customer AHotelId. False, with the user's rights untouched, when there
    // is nothing to copy: a user without rows would have every right.
    static bool CopyDefault(TDbState* AState, int AId, int AHotelId);

    // The caption of a function of an area as the rights set-up lists it; empty for
    // an area without a list or a number outside it.
    static QString GetAreaFunctionName(int AAreaFunctionNumber, TProgramPart AAreaNumber);
    // The highest function number the user has a row for in the area; -1 when none.
    static int SelectMaxAreaFunctionNumber(TProgramPart AAreaNumber, int AUserID);
    // The right to the customer card of the kind (rights loaded last: the user's).
    TAccessLevel CheckAccessCustomerForm(TChosenType AGuestType) const;

private:
    int FUserIdNumber = -1;
    bool FLoaded = false;
    QHash<qint64, int> FRights; // area << 32 | function -> access
};


// The maker's master login, a secret of the installation: its name and the stored
// hash of its password, never part of the program and never logged.
namespace TMasterLogin {
void Configure(const QString& AName, const QString& APasswordHash);
// From the installation's key file (TCipherKeys::KeyFilePath(), outside the
// database): the lines "MasterLogin=<name>" and "MasterPasswordHash=<stored hash>".
// Without both there is no master login. Raises when the file cannot be read.
void ConfigureFromKeyFile(const QString& AFileName);
QString Name();
bool IsMasterName(const QString& AUserName);
TMasterLoginState Check(const QString& AUserName, const QString& APassword);
bool PasswordMatches(const QString& APassword);
} // namespace TMasterLogin

} // namespace vendrix
