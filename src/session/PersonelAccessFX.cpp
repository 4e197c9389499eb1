/*
 * Answers what a user may do in each area of the suite, from rights rows read once and kept in a
 * hash. LoadAccessForUser must run before HasAccess, GrantedAccess or CheckAccessCustomerForm,
 * which look only at that hash and raise when nothing is loaded. CopyDefault rewrites a user's
 * rows in the database and then drops the shared object's cached copy if it belongs to that user.
 * The caption lists and SelectMaxAreaFunctionNumber work without loaded rights. TMasterLogin is
 * separate: it keeps one name and password hash for the process behind a mutex and compares logins
 * with them.
 */
#include "session/PersonelAccessFX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "data/NexusObject.h"
#include "data/sets/BaseQuery.h"
#include "session/Hotels.h"

#include <mutex>

namespace vendrix {

namespace {
// Packs area and function into one hash key, the area in the upper 32 bits and the function in the
// lower. Area 2 with function 5 gives 2 * 4294967296 + 5 = 8589934597.
qint64 RightKey(int AArea, int AFunction)
{
    // The area is widened before the shift, as shifting a 32-bit int by 32 is undefined. The cast
    // to quint32 keeps a negative function number from sign-extending over the area bits: -1 fills
    // only the lower half.
    return (qint64(AArea) << 32) | quint32(AFunction);
}

// The master login's name and hash, guarded by Lock. Code that touches either field takes the lock
// first. An empty Name or PasswordHash means that nobody can log in as master.
struct TMasterConfig {
    std::mutex Lock;
    QString Name;
    QString PasswordHash;
};
// Hands out the one configuration by reference; a struct holding a std::mutex cannot be copied.
TMasterConfig& Master()
{
    // A function-local static is built on the first call, and the language makes that thread-safe,
    // so Configure may run at any time, even during start-up. Lock covers the fields only after
    // that.
    static TMasterConfig config;
    return config;
}
} // namespace

// The instance is looked up under a fixed name. CopyDefault goes through here as well, so that it
// reaches the rights that callers have loaded on the shared object.
TPersonelAccessFX& TPersonelAccessFX::Shared()
{
    return NexusObject<TPersonelAccessFX>(QStringLiteral("TPersonelAccessFX_Shared"));
}

// Fills FRights with one entry per row of the user. A user without rows still counts as loaded,
// with an empty hash, which HasAccess reads as full access and GrantedAccess as none.
void TPersonelAccessFX::LoadAccessForUser(int AUserIDNumber)
{
    // A repeated call for the same user costs no query, but it also doesn't see rows changed in
    // the meantime. Code that writes PersonelAccess has to call Invalidate first to force a new
    // read.
    if (FLoaded && FUserIdNumber == AUserIDNumber)
        return;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonelAccessFX.LoadAccessForUser*/SELECT AreaNumber, AreaFunctionNumber, Access"
                                " FROM PersonelAccess WHERE UserIdNumber = :UserIdNumber"));
    q.CommandParams().Set(QStringLiteral("UserIdNumber"), AUserIDNumber);
    q.Open();
    // Cleared only after Open has returned: if the query raises there, the earlier user's rights
    // and number are still in place and still belong together.
    FRights.clear();
    for (; !q.Eof(); q.Next())
        FRights.insert(RightKey(q.FieldByName(QStringLiteral("AreaNumber")).toInt(),
                                q.FieldByName(QStringLiteral("AreaFunctionNumber")).toInt()),
                       q.FieldByName(QStringLiteral("Access")).toInt());
    // User and flag are set after the last row, so a first load that fails part of the way leaves
    // FLoaded false and HasAccess goes on raising.
    FUserIdNumber = AUserIDNumber;
    FLoaded = true;
}

// Looks the right up in the loaded rows. The result depends on whose rights were loaded last; the
// user is not a parameter, so a caller that needs a certain user compares LoadedUser or loads
// again.
TAccessLevel TPersonelAccessFX::HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber) const
{
    // An unloaded object must not fall through to the lookup, because an empty hash would answer
    // alReadWrite for everything. The number in the message is -1 before the first load and the
    // last loaded user after Invalidate.
    if (!FLoaded)
        throw Exception(QStringLiteral("TPersonelAccessFX.HasAccess: No Access data is loaded for UserIDNumber; %1!\r\n"
                                       "Dataset is closed!")
                            .arg(FUserIdNumber));
    // The parameters come as function, area, while the key takes area, function. Both are numbers,
    // so a swap would compile and quietly look up another right.
    const auto it = FRights.constFind(RightKey(AAreaNumber, AAreaFunctionNumber));
    // Rights are stored as restrictions: a missing row means that nothing was restricted.
    if (it == FRights.constEnd())
        return alReadWrite;
    const int v = it.value();
    // The stored number is checked before the cast. A value outside alReadOnly to alNoAccess gives
    // alNoAccess, so a damaged row closes the function instead of opening it.
    return v >= alReadOnly && v <= alNoAccess ? static_cast<TAccessLevel>(v) : alNoAccess;
}

// For functions that must be given expressly. With rights loaded and no row, HasAccess says
// alReadWrite where this says alNoAccess; with a row, both give the same level.
TAccessLevel TPersonelAccessFX::GrantedAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber) const
{
    // FLoaded is tested here so that an unloaded object goes on to HasAccess and raises there,
    // rather than passing for a user without the right.
    if (FLoaded && !FRights.contains(RightKey(AAreaNumber, AAreaFunctionNumber)))
        return alNoAccess;
    return HasAccess(AAreaFunctionNumber, AAreaNumber);
}

// For callers that hold a selector area: the area is translated first, and the same rules for
// missing rows and unloaded rights apply.
TAccessLevel TPersonelAccessFX::HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber) const
{
    return HasAccess(AAreaFunctionNumber, SelectorAreaToProgramPart(AAreaNumber));
}

// Gives the program part whose number is stored as AreaNumber in the rights rows. Two areas are
// settled here, before the general mapping is asked.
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

// Turns a program part back into a selector area. The way back is not exact: both night audit
// parts give afExecNightAudit, and a part without a case, such as ppSelector, gives afExecDummy,
// which SelectorAreaToProgramPart turns into ppAll.
TSelectorAreaFunctions TPersonelAccessFX::ProgramPartToSelectorArea(TProgramPart APart)
{
    switch (APart) {
    case ppMarketing:
        return afExecMarketing;
    case ppReception:
        return afExecBooking;
    case ppVendrix:
        return afExecVendrix;
    case ppHotelSetup:
        return afExecHotelSetUp;
    case ppManagement:
        return afExecManagement;
    case ppReports:
        return afExecReports;
    case ppWebUpdate:
        return afExecNewVersion;
    case ppNightAudit:
    case ppNightAuditStub:
        return afExecNightAudit;
    default:
        return afExecDummy;
    }
}

// Works in a fixed order: find the hotel's user, and only then delete the rows of AId and insert
// copies of that user's rows. The statements run on AState and no unit of work is begun or
// committed here, so whether delete and insert take effect together is up to the caller.
bool TPersonelAccessFX::CopyDefault(TDbState* AState, int AId, int AHotelId)
{
    // Numbers below 1 name no user or hotel, so the call ends before any statement. This also
    // keeps AId from equalling the -1 that an object never loaded carries.
    if (AId < 1 || AHotelId < 1)
        return false;
    TBaseQuery source(AState);
    // A null ActivePerson counts as active and a null MarkAsDeleted as not deleted. Someone in
    // several departments of the hotel appears once per department in the join; MIN makes one
    // number of that, and picks the lowest if the hotel has several such users.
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
    // Stays null both when the hotel is not in the list and when the query finds nobody, so one
    // test below covers both cases.
    QVariant hotelUser;
    // A negative number is taken as an unknown hotel and the query is not run. Hotel number 0
    // passes as a real one.
    if (hotelNumber >= 0) {
        source.Open();
        // MIN without GROUP BY yields one row even when nothing matches, with null in it. The
        // null, not Eof, is therefore the usual sign that there is no hotel user.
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
    // The old rows go first, so that the user doesn't keep rights for functions the hotel's user
    // has no row for and no function ends up with two rows.
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TPersonelAccessFX.InsertFromDefaultSQL*/DELETE FROM PersonelAccess"
                                     " WHERE UserIdNumber = :Id"));
    remove.CommandParams().Set(QStringLiteral("Id"), AId);
    remove.ExecSQL();
    // The copy is made inside the database: each row of the source user is inserted again with :Id
    // in place of its user number, while area, function and level stay as they are.
    TBaseQuery copy(AState);
    copy.SetCommand(QStringLiteral(
        "/*TPersonelAccessFX.InsertFromDefaultSQL*/INSERT INTO PersonelAccess (UserIdNumber, AreaNumber,"
        " AreaFunctionNumber, Access) SELECT :Id, AreaNumber, AreaFunctionNumber, Access FROM PersonelAccess"
        " WHERE UserIdNumber = :Source"));
    copy.CommandParams().Set(QStringLiteral("Id"), AId);
    copy.CommandParams().Set(QStringLiteral("Source"), hotelUser.toInt());
    copy.ExecSQL();
    // Without this, LoadAccessForUser would see the same user number and return at once, leaving
    // the replaced rights in use. Until the next load, HasAccess on the shared object raises.
    // Other users' loaded rights are not affected.
    if (Shared().FUserIdNumber == AId)
        Shared().Invalidate();
    return true;
}

// The rights set-up's captions of each area's functions, by function number.
namespace {
// Fetches a caption by position. The test for a negative number comes before the cast to size_t,
// which would turn -1 into a huge index; a number at or past ACount gives an empty string.
QString Name(const char* const* ANames, size_t ACount, int ANumber)
{
    return ANumber >= 0 && size_t(ANumber) < ACount ? QString::fromLatin1(ANames[ANumber]) : QString();
}
} // namespace

// Each list is indexed by the AreaFunctionNumber stored in PersonelAccess. A new caption therefore
// belongs at the end: one put in the middle would shift the captions after it onto other
// functions' rights.
QString TPersonelAccessFX::GetAreaFunctionName(int AAreaFunctionNumber, TProgramPart AAreaNumber)
{
    switch (AAreaNumber) {
    case ppMarketing: {
        // Positions 0 to 7 are the customer kinds in the numbering CheckAccessCustomerForm uses,
        // such as 2 for a company. The list ends at 37, so 38 gives an empty caption.
        static const char* const names[] = {"Guest :",
                                            "Contact :",
                                            "Company :",
                                            "Comp. Co. :",
                                            "Agency :",
                                            "Agency Co. :",
                                            "Agent :",
                                            "Sales ch. :",
                                            "Update OrderBook",
                                            "Follow-Up",
                                            "M.I.S.",
                                            "Update M.I.S",
                                            "Import",
                                            "Export",
                                            "Customer Report",
                                            "Top 20 Report",
                                            "Contacts Report",
                                            "Meeting Report",
                                            "Customer Segment",
                                            "Follow-Up Report",
                                            "All Customer Types",
                                            "Customer List",
                                            "Customer labels",
                                            "Word",
                                            "E Mail",
                                            "Refresh",
                                            "Preview",
                                            "Print",
                                            "File Export",
                                            "New customer :",
                                            "Bonus system administrator",
                                            "Category Setup",
                                            "Delete course certificate",
                                            "Digital reports",
                                            "MIS Report",
                                            "Price Your Room Report",
                                            "Signatures",
                                            "No Credit On Customer"};
        // std::size takes the length from the array itself, so the bound follows when a caption is
        // added.
        return Name(names, std::size(names), AAreaFunctionNumber);
    }
    case ppReception: {
        // Function numbers 0 to 45. Entries that look like placeholders hold their position too;
        // taking one out would renumber those behind it.
        static const char* const names[] = {"New",
                                            "Change",
                                            "Cxl/Reb",
                                            "Todo",
                                            "Namelist",
                                            "Copy",
                                            "Welcome",
                                            "Check-In",
                                            "Wake-Up",
                                            "Housekeeping",
                                            "InUse",
                                            "Letter",
                                            "Yield",
                                            "Goodbye",
                                            "Check-Out",
                                            "RoomTypes Report",
                                            "RoomNo Report",
                                            "RoomStatus Report",
                                            "Arrivals Report",
                                            "In-House Report",
                                            "Departures Report",
                                            "Groups Report",
                                            "Hall Days Report",
                                            "Hall Time Report",
                                            "Ware Report",
                                            "Rates Report",
                                            "Occupancy Report",
                                            "Leads Report",
                                            "afExtraHallPlan1",
                                            "afExtraHallPlan2",
                                            "afExtraHallPlan3",
                                            "afExtraHallPlan4",
                                            "afExtraHallPlan4",
                                            "Quick SMS",
                                            "All SMS",
                                            "SMS template",
                                            "Dummy",
                                            "Allow Climbing Schedule overbooking",
                                            "No Credit On Reservation",
                                            "Allow Hall booking in the past",
                                            "Show rooms in all hotels",
                                            "Change Course max pax",
                                            "Project Code",
                                            "Campaign Code",
                                            "Room type plan open/close OTA Channels",
                                            "Allow ware overbooking"};
        return Name(names, std::size(names), AAreaFunctionNumber);
    }
    case ppVendrix: {
        // Function numbers 0 to 39.
        static const char* const names[] = {"Sales",
                                            "Invoices",
                                            "Invoice",
                                            "Rooms",
                                            "Reservation",
                                            "Tables",
                                            "Table",
                                            "Exchange",
                                            "Settlement Report",
                                            "Turnover Report",
                                            "Bill Nr Report",
                                            "Transactions Report",
                                            "Inhouse debtor Report",
                                            "Stock Report",
                                            "Bank/Giro",
                                            "Reprint",
                                            "Bill Copy",
                                            "Prebill",
                                            "Statement",
                                            "Bill",
                                            "Checkout",
                                            "Kitchen",
                                            "Batch/PreCharge",
                                            "Auto Deposit",
                                            "Not charged",
                                            "Open Tray",
                                            "Gift Certificate",
                                            "Cancel",
                                            "Delete",
                                            "Gift Certificate Report",
                                            "Cash Box Report",
                                            "Checkout Batch",
                                            "Checkout Owner Batch",
                                            "Discount",
                                            "Digital reports",
                                            "Account Receivable",
                                            "Dummy",
                                            "No Credit On Folio",
                                            "Project Code",
                                            "Ledger&Voucher payment"};
        return Name(names, std::size(names), AAreaFunctionNumber);
    }
    case ppHotelSetup: {
        // Function numbers 0 to 33.
        static const char* const names[] = {"Basic",
                                            "Cancel",
                                            "Departments",
                                            "Cust. types",
                                            "Sort types",
                                            "Printer Setup",
                                            "Splitbills",
                                            "Vat",
                                            "Products",
                                            "ZipCodes",
                                            "Notes",
                                            "Rooms",
                                            "Halls",
                                            "Online",
                                            "Basic Report",
                                            "Cancel Report",
                                            "Daily Profiles Report",
                                            "Department Report",
                                            "Segments Report",
                                            "P.O.S Report",
                                            "Guest Types Report",
                                            "Purpose Report",
                                            "SplitBills Report",
                                            "VAT Report",
                                            "Rooms Report",
                                            "Halls Report",
                                            "Letter Templates",
                                            "Digital reports",
                                            "Dummy",
                                            "Bw Tier Level Setup",
                                            "GDPR Setup",
                                            "System SMS Setup",
                                            "Alt. allocation",
                                            "Summerhouse portal"};
        return Name(names, std::size(names), AAreaFunctionNumber);
    }
    case ppManagement: {
        // Function numbers 0 to 34.
        static const char* const names[] = {"Accounts",
                                            "AccountGroups",
                                            "WareGroups",
                                            "Packets",
                                            "Products",
                                            "Allotment",
                                            "Internet",
                                            "Budget",
                                            "Yieldfilter",
                                            "Staff",
                                            "Translations",
                                            "Currency",
                                            "Accounts Report",
                                            "WareGroups Report",
                                            "Packet Report",
                                            "Product Report",
                                            "Allotment Report",
                                            "Internet Report",
                                            "Budget Report",
                                            "Rev/Par Report",
                                            "Staff Report",
                                            "Order intake Report",
                                            "Currencies Report",
                                            "Accounts Setup Report",
                                            "Digital reports",
                                            "Schedule",
                                            "Dummy",
                                            "Rate Level",
                                            "Overbooking",
                                            "Overbooking Reset",
                                            "Categories",
                                            "SMS Report",
                                            "Rate Intelligence",
                                            "Update Year/Day",
                                            "Base Price"};
        return Name(names, std::size(names), AAreaFunctionNumber);
    }
    case ppReports: {
        // Numbered along the rows, five to a row: "House Keeping" is 5, "Statistics" is 10 and
        // "Worklist" is 18.
        static const char* const names[] = {
            "Arrivals",      "In-House",     "Departures", "Arrangement",    "Namelists",
            "House Keeping", "Todo",         "Provision",  "Financials",     "Control",
            "Statistics",    "Night Rep",    "Letters",    "Statistics Pro", "Digital reports",
            "Fire warning",  "Zavu Vizidiv", "Dummy",      "Worklist"};
        return Name(names, std::size(names), AAreaFunctionNumber);
    }
    case ppSelector: {
        // These captions are for starting the modules themselves, numbered 0 to 8; "Execute Hotel
        // Setup", for one, is 4.
        static const char* const names[] = {"Execute Booking",    "Execute Vendrix",     "Execute Marketing",
                                            "Execute Management", "Execute Hotel Setup", "Execute Reports",
                                            "Execute NightAudit", "Execute New Version", "Dummy"};
        return Name(names, std::size(names), AAreaFunctionNumber);
    }
    // Parts without a list, among them ppWebUpdate and the night audit, give an empty caption.
    default:
        return {};
    }
}

// Asks the database rather than the loaded rights, so it works for any user and leaves the shared
// object as it is.
int TPersonelAccessFX::SelectMaxAreaFunctionNumber(TProgramPart AAreaNumber, int AUserID)
{
    TBaseQuery q;
    q.SetCommand(
        QStringLiteral("/*TPersonelAccessFX.SelectMaxAreaFunctionNumber*/SELECT Max(AreaFunctionNumber) AS"
                       " MaxAreaNumber FROM PersonelAccess WHERE AreaNumber = :Area AND UserIdNumber = :User"));
    q.CommandParams().Set(QStringLiteral("Area"), int(AAreaNumber));
    q.CommandParams().Set(QStringLiteral("User"), AUserID);
    q.Open();
    // MAX over no rows is a single null, which has to become -1: toInt would make it 0, and 0 is a
    // valid function number.
    return q.Eof() || q.FieldValue(0).isNull() ? -1 : q.FieldValue(0).toInt();
}

// Maps the customer kind to its function number in the marketing area and asks HasAccess. So a
// kind without a row is read and write, and the call raises when no rights are loaded.
TAccessLevel TPersonelAccessFX::CheckAccessCustomerForm(TChosenType AGuestType) const
{
    // A kind without a case below keeps 0 and is judged by the guest right.
    int function = 0; // Guest
    switch (AGuestType) {
    case ctContactPerson:
        function = 1;
        break;
    case ctCompany:
        function = 2;
        break;
    case ctCompanyCorp:
        function = 3;
        break;
    case ctAgency:
        function = 4;
        break;
    case ctAgencyCorp:
        function = 5;
        break;
    case ctAgent:
        function = 6;
        break;
    case ctSalesChannel:
        function = 7;
        break;
    default:
        break;
    }
    return HasAccess(function, ppMarketing);
}

namespace TMasterLogin {

// Replaces name and hash together under one lock. Empty values switch the master login off.
void Configure(const QString& AName, const QString& APasswordHash)
{
    std::lock_guard lock(Master().Lock);
    // The name is kept trimmed and in upper case, so Name returns " Chief " as "CHIEF". The hash
    // is stored exactly as given, since any change to it would make the password check fail.
    Master().Name = AName.trimmed().toUpper();
    Master().PasswordHash = APasswordHash;
}

// Reads both entries before anything is changed: if LoadEntries raises, the configuration in force
// stays.
void ConfigureFromKeyFile(const QString& AFileName)
{
    const QHash<QString, QString> entries = TCipherKeys::LoadEntries(AFileName);
    // QHash compares keys exactly, so these lookups count on LoadEntries giving the entry names in
    // lower case, whatever their spelling in the file.
    const QString name = entries.value(QStringLiteral("masterlogin")).trimmed();
    const QString hash = entries.value(QStringLiteral("masterpasswordhash")).trimmed();
    // Half a pair is treated as none. Both fields are then emptied, which also removes a login
    // configured earlier.
    if (name.isEmpty() || hash.isEmpty())
        Configure(QString(), QString());
    else
        Configure(name, hash);
}

// Returns a copy made under the lock. The mutex is not recursive, so this must not be called by
// code that already holds it.
QString Name()
{
    std::lock_guard lock(Master().Lock);
    return Master().Name;
}

// Ignores case and outer blanks in what the user typed. The test for an empty name matters:
// without it, an empty user name would match when no master login is configured.
bool IsMasterName(const QString& AUserName)
{
    const QString name = Name();
    return !name.isEmpty() && AUserName.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

bool PasswordMatches(const QString& APassword)
{
    // The hash is copied in a short locked block and checked after it, so that a slow password
    // check doesn't hold up other threads.
    QString hash;
    {
        std::lock_guard lock(Master().Lock);
        hash = Master().PasswordHash;
    }
    // The empty tests come first, so CheckPassword is not reached without a configured hash or
    // without a typed password.
    return !hash.isEmpty() && !APassword.isEmpty() && TString::CheckPassword(hash, APassword).Match;
}

// Has three outcomes: another name, the master name with a wrong password, and both right. The
// password is looked at only once the name matches, so ordinary logins don't pay for the hash
// check.
TMasterLoginState Check(const QString& AUserName, const QString& APassword)
{
    if (!IsMasterName(AUserName))
        return mlsNoMatch;
    return PasswordMatches(APassword) ? mlsFullMatch : mlsUserNameMatch;
}

} // namespace TMasterLogin

} // namespace vendrix
