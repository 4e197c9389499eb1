/*
 * Keeps one user's access rights in memory and answers access questions from them, copies a hotel
 * user's rights to another user, and checks the master login. LoadAccessForUser comes first;
 * HasAccess then reads only the hash it filled. CopyDefault changes the table and invalidates the
 * shared object when that holds the changed user. The master login's name and hash live in a
 * static of their own, and each access to them takes its mutex.
 */
#include "session/Personnel.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "data/BaseQuery.h"
#include "session/Hotels.h"

#include <mutex>

namespace {
// Area in the upper half, function in the lower: area 1, function 3 gives 4294967299. Going
// through quint32 keeps a negative function out of the area's bits.
qint64 RightKey(int area, int function) { return (qint64(area) << 32) | quint32(function); }

// Lock guards both strings; they are read and written only while it is held.
struct TMasterConfig {
    std::mutex Lock;
    QString Name;
    QString PasswordHash;
};
TMasterConfig& Master()
{
    static TMasterConfig config;
    return config;
}
} // namespace

// Built on the first call and kept until the program ends, so rights loaded by one caller are what
// the next one sees.
TPersonelAccessFX& TPersonelAccessFX::Shared()
{
    static TPersonelAccessFX shared;
    return shared;
}

void TPersonelAccessFX::LoadAccessForUser(int AUserIDNumber)
{
    // Changed rows go unnoticed for the same user until Invalidate clears FLoaded.
    if (FLoaded && FUserIdNumber == AUserIDNumber)
        return;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonelAccessFX.LoadAccessForUser*/SELECT AreaNumber, AreaFunctionNumber, Access"
                                " FROM PersonelAccess WHERE UserIdNumber = :UserIdNumber"));
    q.CommandParams().Set(QStringLiteral("UserIdNumber"), AUserIDNumber);
    q.Open();
    FRights.clear();
    // Inserting an existing key replaces its value, so of two rows for one function the one read
    // later counts.
    for (; !q.Eof(); q.Next())
        FRights.insert(RightKey(q.FieldByName(QStringLiteral("AreaNumber")).toInt(),
                                q.FieldByName(QStringLiteral("AreaFunctionNumber")).toInt()),
                       q.FieldByName(QStringLiteral("Access")).toInt());
    FUserIdNumber = AUserIDNumber;
    FLoaded = true;
}

TAccessLevel TPersonelAccessFX::HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber) const
{
    // Raised rather than answered, since an empty hash would otherwise grant everything.
    if (!FLoaded)
        throw Exception(QStringLiteral("TPersonelAccessFX.HasAccess: No Access data is loaded for UserIDNumber; %1!\r\n"
                                       "Dataset is closed!")
                            .arg(FUserIdNumber));
    const auto it = FRights.constFind(RightKey(AAreaNumber, AAreaFunctionNumber));
    // No row means no restriction; only an existing row can lower the access.
    if (it == FRights.constEnd())
        return alReadWrite;
    const int v = it.value();
    // A number outside the known levels is read as no access.
    return v >= alReadOnly && v <= alNoAccess ? static_cast<TAccessLevel>(v) : alNoAccess;
}

TAccessLevel TPersonelAccessFX::HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber) const
{
    return HasAccess(AAreaFunctionNumber, SelectorAreaToProgramPart(AAreaNumber));
}

TProgramPart TPersonelAccessFX::SelectorAreaToProgramPart(TSelectorAreaFunctions AArea)
{
    // The rights of the web update and of the program's own logins have areas of
    // their own; the modules map as everywhere else.
    if (AArea == afExecNewVersion)
        return ppWebUpdate;
    if (AArea == afExecDummy)
        return ppAll;
    return TSystemCL::SelectedArea2ProgramPart(AArea);
}

// Parts without a case end as afExecDummy, and both night audit parts share one area.
TSelectorAreaFunctions TPersonelAccessFX::ProgramPartToSelectorArea(TProgramPart APart)
{
    switch (APart) {
    case ppMarketing: return afExecMarketing;
    case ppReception: return afExecBooking;
    case ppVendrix: return afExecVendrix;
    case ppHotelSetup: return afExecHotelSetUp;
    case ppManagement: return afExecManagement;
    case ppReports: return afExecReports;
    case ppWebUpdate: return afExecNewVersion;
    case ppNightAudit: case ppNightAuditStub: return afExecNightAudit;
    default: return afExecDummy;
    }
}

// Returns true only after the old rows were deleted and the copy was run. On false, neither
// statement was executed.
bool TPersonelAccessFX::CopyDefault(TDbState* AState, int AId, int AHotelId)
{
    if (AId < 1 || AHotelId < 1)
        return false;
    TBaseQuery source(AState);
    source.SetCommand(QStringLiteral(
        "/*TPersonelAccessFX.InsertFromDefaultSQL*/SELECT MIN(P.UserIDNumber) FROM Personel P"
        " JOIN PersonelDepartmentsXtab X ON X.UserIDNumber = P.UserIDNumber"
        " JOIN Departments D ON D.PK_Department = X.FK_Department"
        " WHERE P.UserTypeNumber = :UserType AND COALESCE(P.ActivePerson, 1) = 1"
        " AND COALESCE(P.MarkAsDeleted, 0) = 0 AND COALESCE(D.MarkAsDeleted, 0) = 0 AND D.HotelNumber = :HotelNumber"));
    source.CommandParams().Set(QStringLiteral("UserType"), int(utHotel));
    // Departments name their hotel by hotel number; the hotel list translates.
    const int hotelNumber = THotelSMX::HotelNumberByCustomerNumber(AHotelId);
    source.CommandParams().Set(QStringLiteral("HotelNumber"), hotelNumber);
    QVariant hotelUser;
    // An unknown hotel skips the query and leaves hotelUser null, which ends in the same refusal
    // as a hotel without a user.
    if (hotelNumber >= 0) {
        source.Open();
        hotelUser = source.Eof() ? QVariant() : source.FieldValue(0);
    }
    if (hotelUser.isNull()) {
        // Without a hotel user there is nothing to copy; removing the user's rows
        // would leave every function open to the user.
        if (GetGlobalLog())
            Log().Add(letWarning, QStringLiteral("TPersonelAccessFX.CopyDefault"),
                      QStringLiteral("The hotel has no user of its own: the rights of the user were kept"),
                      QStringLiteral("UserIDNumber;HotelCustomerNumber"), {TVarRec(AId), TVarRec(AHotelId)}, ppsBasic);
        return false;
    }
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TPersonelAccessFX.InsertFromDefaultSQL*/DELETE FROM PersonelAccess"
                                     " WHERE UserIdNumber = :Id"));
    remove.CommandParams().Set(QStringLiteral("Id"), AId);
    // Must come after the check for a hotel user and before the insert, which would otherwise add
    // to the old rows.
    remove.ExecSQL();
    TBaseQuery copy(AState);
    copy.SetCommand(QStringLiteral(
        "/*TPersonelAccessFX.InsertFromDefaultSQL*/INSERT INTO PersonelAccess (UserIdNumber, AreaNumber,"
        " AreaFunctionNumber, Access) SELECT :Id, AreaNumber, AreaFunctionNumber, Access FROM PersonelAccess"
        " WHERE UserIdNumber = :Source"));
    copy.CommandParams().Set(QStringLiteral("Id"), AId);
    copy.CommandParams().Set(QStringLiteral("Source"), hotelUser.toInt());
    copy.ExecSQL();
    // The cached rights of AId are out of date now; the next LoadAccessForUser reads them again.
    if (Shared().FUserIdNumber == AId)
        Shared().Invalidate();
    return true;
}

namespace TMasterLogin {

void Configure(const QString& AName, const QString& APasswordHash)
{
    // One lock spans both assignments, so no reader meets a half-written string.
    std::lock_guard lock(Master().Lock);
    Master().Name = AName.trimmed().toUpper();
    Master().PasswordHash = APasswordHash;
}

QString Name()
{
    std::lock_guard lock(Master().Lock);
    return Master().Name;
}

bool IsMasterName(const QString& AUserName)
{
    const QString name = Name();
    // An unconfigured login has an empty name, which must not match an empty input.
    return !name.isEmpty() && AUserName.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

bool PasswordMatches(const QString& APassword)
{
    // Copied out so that the password check runs without holding the lock.
    QString hash;
    {
        std::lock_guard lock(Master().Lock);
        hash = Master().PasswordHash;
    }
    return !hash.isEmpty() && !APassword.isEmpty() && TString::CheckPassword(hash, APassword).Match;
}

// IsMasterName and PasswordMatches each take the lock for themselves, so it must not be held here.
TMasterLoginState Check(const QString& AUserName, const QString& APassword)
{
    if (!IsMasterName(AUserName))
        return mlsNoMatch;
    return PasswordMatches(APassword) ? mlsFullMatch : mlsUserNameMatch;
}

} // namespace TMasterLogin
