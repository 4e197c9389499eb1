/*
 * Connects the wares area to the login and to the database functions at start-up. The login
 * reaches departments through an adapter that holds no data: most answers come from a fresh
 * department query, the flags from the shared list in memory, and a user's hotels from the
 * department links. RegisterWares installs the adapter and then registers the SQL functions.
 */
#include "wares/RegisterWares.h"

#include "session/LoginDepartments.h"
#include "wares/DepartmentFX.h"
#include "wares/PersonelDepartmentsXtabFX.h"
#include "wares/procedures/WareHotelLists.h"
#include "wares/procedures/WareLinkStrings.h"

namespace vendrix {

namespace {
// The login's view of departments, read through the department query classes.
class TWaresLoginDepartments final : public ILoginDepartments {
public:
    // No value means either that the department is not among the login departments or that it has
    // no hotel; the null test keeps a missing hotel from being read as a number.
    std::optional<int> LoginDepartmentHotel(int APK_Department) override
    {
        TDepartmentFX q;
        q.SelectLoginDepartments();
        q.Properties().SetPK_Department(APK_Department);
        q.Open();
        if (q.IsEmpty() || q.IsNull(QStringLiteral("HotelNumber")))
            return std::nullopt;
        return q.Properties().HotelNumber();
    }
    int FirstDepartmentOfHotel(int AHotelNumber) override
    {
        TDepartmentFX q;
        q.SelectLoginDepartments();
        q.SelectForHotel(QString::number(AHotelNumber));
        // Sorting by key makes the choice repeatable: the first row in key order is taken, not
        // whichever the database returns first. It has to be set before Open.
        q.TableDef()->GetItem(QStringLiteral("PK_Department")).SortNumber = 1;
        q.Open();
        return q.IsEmpty() ? -1 : q.Properties().PK_Department();
    }
    std::optional<TDepartmentHotel> DefaultAutoChargeDepartment(int AHotelNumber) override
    {
        int hotel = AHotelNumber;
        const int department = TDepartmentFX::GetDefaultAutoChargeDepartment(hotel);
        if (department < 0)
            return std::nullopt;
        // The hotel is read after the call, so if the lookup changes it, the changed one is
        // returned with the department.
        return TDepartmentHotel{department, hotel};
    }
    // From the shared list in memory: no statement per switch.
    TLoginDepartmentFlags Flags(int APK_Department) override
    {
        TLoginDepartmentFlags flags;
        TDepartmentFX& shared = TDepartmentFX::Shared();
        // The search also positions the shared list on the department, and all reads below depend
        // on that position. An unknown department leaves the flags at their defaults.
        if (!shared.FindPKDepartmentNumber(APK_Department))
            return flags;
        flags.PinpadLogin = shared.LoginByPin();
        // The argument chooses the variant: false for the ordinary flag, true for the tablet one.
        flags.UseQuickLogin = shared.QuickLogin(false);
        flags.QuickLoginTablet = shared.QuickLogin(true);
        flags.QuickUserChange = shared.QuickUserChange(false);
        flags.QuickUserChangeTablet = shared.QuickUserChange(true);
        flags.QuickUserChangeSelector = shared.QuickUserChangeSelector(false);
        flags.QuickUserChangeSelectorTablet = shared.QuickUserChangeSelector(true);
        flags.ForceOnVendrixID = shared.ForceUponOperator();
        flags.OneClickPosting = shared.OneClickPosting();
        flags.OneClickPayment = shared.OneClickPayment();
        flags.EnterGuestCountAtCheckin = shared.EnterGuestCountAtCheckin();
        flags.Name = shared.GetAsString(QStringLiteral("Name"));
        flags.DepartmentNumber = shared.GetAsString(QStringLiteral("DepartmentNumber")).trimmed();
        // Where the list lacks this column, the flag keeps its default instead of being read.
        if (shared.FieldExists(QStringLiteral("NoteOnFolioOpen")))
            flags.NoteOnFolioOpen = shared.GetAsBoolean(QStringLiteral("NoteOnFolioOpen"));
        return flags;
    }
    QList<int> HotelNumbersOfUser(int AUserIdNumber) override
    {
        QList<int> hotels;
        // The text "1,3" becomes 1 and 3. Skipping empty parts matters for a user without hotels:
        // the empty text would otherwise yield one part, read as hotel 0.
        for (const QString& hotel : TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(AUserIdNumber, false)
                                        .split(QLatin1Char(','), Qt::SkipEmptyParts))
            hotels << hotel.toInt();
        return hotels;
    }
};
} // namespace

void RegisterWares()
{
    // The adapter has no state, so a repeated call merely puts an equal one in its place.
    SetLoginDepartments(std::make_shared<TWaresLoginDepartments>());
    TSqlFunctionRegistry::Register(IsWareInHotelListFunction());
    TSqlFunctionRegistry::Register(IsWareGroupInHotelListFunction());
    TSqlFunctionRegistry::Register(GetWareGroupDepartmentStringFunction());
    // These functions come as a list, so one added there is registered without a change here.
    for (const TSqlFunction& function : WareLinkStringFunctions())
        TSqlFunctionRegistry::Register(function);
}

} // namespace vendrix
