#include "wares/DepartmentFX.h"

#include "data/BaseQuery.h"

namespace {
const QString kSelectLoginDepartments = QStringLiteral(
    "/*TDepartmentFX.SelectLoginDepartments*/SELECT HotelNumber FROM Departments"
    " WHERE PK_Department = :Id AND COALESCE(MarkAsDeleted, 0) = 0");
const QString kSelectForHotel = QStringLiteral(
    "/*TDepartmentFX.SelectForHotel*/SELECT MIN(PK_Department) FROM Departments"
    " WHERE HotelNumber = :Hotel AND COALESCE(MarkAsDeleted, 0) = 0");
const QString kGetDefaultAutoChargeDepartment = QStringLiteral(
    "/*TDepartmentFX.GetDefaultAutoChargeDepartment*/SELECT PK_Department, HotelNumber"
    " FROM Departments WHERE COALESCE(Autocharge, 0) = 1 AND COALESCE(MarkAsDeleted, 0) = 0"
    " AND (:Hotel = -1 OR HotelNumber = :Hotel2) ORDER BY DepartmentNumber, PK_Department");
const QString kSwitches = QStringLiteral(
    "/*TDepartmentFX.Switches*/SELECT PinpadLogin, UseQuickLogin, QuickLoginTablet, QuickUserChange,"
    " QuickUserChangeTablet, QuickUserChangeSelector, QuickUserChangeSelectorTablet, ForceOnVendrixID,"
    " OneClickPosting, OneClickPayment FROM Departments WHERE PK_Department = :Id");
} // namespace

std::optional<int> TDepartmentFX::SelectLoginDepartments(int APK_Department)
{
    TBaseQuery q;
    q.SetCommand(kSelectLoginDepartments);
    q.CommandParams().Set(QStringLiteral("Id"), APK_Department);
    q.Open();
    if (q.Eof() || q.FieldValue(0).isNull())
        return std::nullopt;
    return q.FieldValue(0).toInt();
}

int TDepartmentFX::SelectForHotel(int AHotelNumber)
{
    TBaseQuery q;
    q.SetCommand(kSelectForHotel);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull() ? -1 : q.FieldValue(0).toInt();
}

std::optional<ILoginDepartments::TDepartmentHotel> TDepartmentFX::GetDefaultAutoChargeDepartment(int AHotelNumber)
{
    TBaseQuery q;
    q.SetCommand(kGetDefaultAutoChargeDepartment);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    q.CommandParams().Set(QStringLiteral("Hotel2"), AHotelNumber);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return ILoginDepartments::TDepartmentHotel{q.FieldValue(0).toInt(), q.FieldValue(1).toInt()};
}

TLoginDepartmentFlags TDepartmentFX::Switches(int APK_Department)
{
    TLoginDepartmentFlags flags;
    TBaseQuery q;
    q.SetCommand(kSwitches);
    q.CommandParams().Set(QStringLiteral("Id"), APK_Department);
    q.Open();
    if (q.Eof())
        return flags;
    const auto on = [&](int column) { return q.FieldValue(column).toInt() != 0; };
    flags.PinpadLogin = on(0);
    flags.UseQuickLogin = on(1);
    flags.QuickLoginTablet = on(2);
    flags.QuickUserChange = on(3);
    flags.QuickUserChangeTablet = on(4);
    flags.QuickUserChangeSelector = on(5);
    flags.QuickUserChangeSelectorTablet = on(6);
    flags.ForceOnVendrixID = on(7);
    flags.OneClickPosting = on(8);
    flags.OneClickPayment = on(9);
    return flags;
}
