#pragma once
// The suite's users (table Personel): the selections the login makes, the
// single-value lookups and the writes of a user's row.

#include "session/LoginInfo.h"
#include "types/BooleanFunction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace vendrix {

class TBaseQuery;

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
    // Number, code, password hash and PIN hash of each active user linked to the department.
    struct TSecrets {
        int UserIDNumber = 0;
        QString UserIDCode;
        QString PasswordHash;
        QString PinCodeHash;
        QString PasswordTag;
    };
    static QList<TSecrets> SelectUsersOfDepartment(int APK_Department);
    // Empty when no user has the number.
    static QString UserIDCodeById(int AUserIDNumber);
    // The user holding the login card with the card string: the newest card of
    // the register with that string, linked to the user and not unlinked, carrying
    // an enabled login card type. None when the card or its user is not found.
    static std::optional<int> UserIdOfLoginCard(const QString& ACardString);
    // The first active user of the type; -1 when none.
    static int FirstActiveUserOfType(TUserType AUserType);
    // The halls the staff members are linked to (FK_HallNumber), each once.
    static QList<int> StaffHalls();
    // The user's own password period in days; 0 when none or unknown.
    static int PasswordExpireAfter(TDbState* AState, int AUserIDNumber);

    // Stores a new hash of the user's password (with its tag, TString::PasswordTag)
    // or PIN, on the caller's state.
    static void UpdatePasswordHash(TDbState* AState, int AUserIDNumber, const QString& AHash, const QString& ATag);
    static void UpdatePasswordTag(TDbState* AState, int AUserIDNumber, const QString& ATag);
    static void UpdatePinCodeHash(TDbState* AState, int AUserIDNumber, const QString& AHash);
    // The user of the login code and whether a password is stored for it, read on
    // the caller's state; False when no user has the code.
    static bool PasswordOfCode(TDbState* AState, const QString& AUserIDCode, int& AUserIDNumber, bool& AHasPassword);
    // Sets the password hash, its tag and its date; False when no row was changed.
    static bool ChangePassword(TDbState* AState, int AUserIDNumber, const QString& AHash, const QString& ATag,
                               const QDate& ADate);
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

    // The user as a letter names the writer: the names, the hotel phone, fax and
    // mail, and the user's title in the country, else the general title (country
    // 0). Found is false for an unknown user.
    struct TLetterUser {
        bool Found = false;
        QString FirstName;
        QString LastName;
        QString PhoneHotel;
        QString FaxNumberHotel;
        QString EMailHotel;
        QString Title;
    };
    static TLetterUser SelectUserForLetter(int AUserIDNumber, int ACountryNumber);
    // One user of a list (pickers, quick user change, letters).
    struct TUserListRow {
        int UserIDNumber = 0;
        QString UserIDCode;
        QString FirstName;
        QString LastName;
        int UserTypeNumber = 0;
        QString EMailHotel;
    };
    // Active, not deleted users linked to a department that is not deleted; on a
    // multi-property database only the departments of hotel AHotelNumber (a
    // department without hotel counts as hotel 0); only the types of the set when
    // it is not empty. Each user once, by code.
    static QList<TUserListRow> SelectPersonelForLogin(int AHotelNumber, bool AMultiProperty,
                                                      TPersonelTypeSet APersonelTypeSet);
    // The users linked to a department of the list (every linked user for an empty
    // list), each once, by code. The list is checked to hold numbers only.
    static QList<TUserListRow> SelectPersonelByDepartment(const QString& ADepartmentListCSV);
    static QList<TUserListRow> SelectPersonelByDepartment(int ADepartmentNumber);
    // The users linked to a department of the hotel, each once, by code.
    static QList<TUserListRow> SelectPersonelByHotel(int AHotelNumber);
    // The linked users of the departments of the list (all when empty), only active
    // ones when AOnlyActive, only the types of the set when it is not empty.
    static QList<TUserListRow> SelectPersonelByPKDepartmentStr(const QString& APKDepartmentStr,
                                                               TPersonelTypeSet AUserTypeSet, bool AOnlyActive);
    // The users of a quick user change: active, not deleted, ordinary or system
    // users linked to the department, by code.
    static QList<TUserListRow> SelectOnlyActiveForUserChange(int APK_Department);
    // Every user for the mail group set-up, by code.
    static QList<TUserListRow> SelectForMailGroupSetup();
    // The personnel picker: active, not deleted users of types not defined,
    // ordinary, system and online, by first and last name.
    static QList<TUserListRow> SelectForPersonnelPicker();
    // The user picker's search. With a hotel list: ordinary and type 7 users linked
    // to a department of those hotels, and every automatic and type 10 user;
    // without: the ordinary, type 7 and type 10 users. Each criterion given is a
    // prefix or wildcard search ignoring case (the e-mail on either address, the
    // department by the name of one of the user's departments, of those hotels);
    // with bfOR they are alternatives, otherwise all must hold. Only active, not
    // deleted users unless AShowInactive. By code.
    static QList<TUserListRow> SelectForSearch(const QString& AHotels, bool AShowInactive,
                                               TBooleanFunction ABooleanFunction, const QString& AFirstName,
                                               const QString& ALastName, const QString& AUserID, const QString& AEmail,
                                               const QString& ADepartment);

    // The statements of the lists above, set with their parameters on a query that
    // the list then opens; nothing runs here.
    static void SetupPersonelForLogin(TBaseQuery& AQuery, int AHotelNumber, bool AMultiProperty,
                                      TPersonelTypeSet APersonelTypeSet);
    static void SetupPersonelByDepartment(TBaseQuery& AQuery, const QString& ADepartmentListCSV);
    static void SetupPersonelByHotel(TBaseQuery& AQuery, int AHotelNumber);
    static void SetupForMailGroupSetup(TBaseQuery& AQuery);
    static void SetupForSearch(TBaseQuery& AQuery, const QString& AHotels, bool AShowInactive,
                               TBooleanFunction ABooleanFunction, const QString& AFirstName, const QString& ALastName,
                               const QString& AUserID, const QString& AEmail, const QString& ADepartment);

    // Stores the ware group the user worked in last; False when no row changed.
    static bool SetLastWareGroupUsed(TDbState* AState, int AUserIDNumber, int AWareGroupNumber);
    // The ware group the user worked in last; 0 when none is stored.
    static int LastWareGroupUsed(int AUserIDNumber);
    // True when no user has the address (hotel or private mail), or when one of
    // those who have it is active and not deleted.
    static bool GetPersonelActiveByMail(const QString& AMailAddress);
    // One column of the user's row; empty when the user is unknown.
    static QString GetPersonnelHotelEmailAddress(int AUserIDNumber);
    static QString GetPersonnelHotelEmailPassword(int AUserIDNumber);
    static QString GetPersonnelEmailOffice365Loginusername(int AUserIDNumber);
    static QString GetPersonnelEmailOffice365LoginPassword(int AUserIDNumber);
    static bool GetNoBackgroundImage(int AUserIDNumber);
    // First name + " " + last name; empty when the user is unknown.
    static QString GetPersonnelFullNameFromLogin(int AUserIDNumber);
    // The same of the first user (by number) working in the hall.
    static QString GetPersonnelFullname(int AHallID);
    // The code of the user; empty when none.
    static QString UserIDCodeNumber(int AUserIDNumber) { return UserIDCodeById(AUserIDNumber); }
    // The automatic day and night users, "3,8" (by number).
    static QString GetAutousers();
    // True, with the user's type, when the user exists.
    static bool ExistsUserIDNumber(int AUserIDNumber, TUserType& AUserType);
    // Whether the user of the code (ignoring case) is of the type; false for an unknown code.
    static bool IsUserCodeOfType(const QString& AUserIDCode, TUserType AUserType);
    // The master login check of a typed name and password.
    static TMasterLoginState MasterLoginCheck(const QString& AUserName, const QString& APassword);
    static bool IsMasterLogin(const QString& AUserName, const QString& APassword);

    // Per-user UI settings: the user whose arrangements serve as the defaults of
    // AUserIDNumber at the hotel: the first active, not deleted hotel user
    // (utHotel) linked to a not deleted department of hotel AHotelNumber; -1 when
    // none. AUserIDNumber does not narrow the answer.
    static int GetDefaultUISettingUserId(int AUserIDNumber, int AHotelNumber);
    // The numbers of the users of the types, in user-number order; every user for
    // an empty set.
    static QList<int> SelectByPersonelTypeSet(TPersonelTypeSet APersonelTypeSet);
};

} // namespace vendrix
