#include "wares/RegisterWares.h"

#include "wares/DepartmentFX.h"
#include "wares/PersonelDepartmentsXtabFX.h"
#include "wares/procedures/WareHotelLists.h"

namespace {
class TWaresLoginDepartments final : public ILoginDepartments {
public:
    std::optional<int> LoginDepartmentHotel(int APK_Department) override
    {
        return TDepartmentFX::SelectLoginDepartments(APK_Department);
    }
    int FirstDepartmentOfHotel(int AHotelNumber) override { return TDepartmentFX::SelectForHotel(AHotelNumber); }
    std::optional<TDepartmentHotel> DefaultAutoChargeDepartment(int AHotelNumber) override
    {
        return TDepartmentFX::GetDefaultAutoChargeDepartment(AHotelNumber);
    }
    TLoginDepartmentFlags Flags(int APK_Department) override { return TDepartmentFX::Switches(APK_Department); }
    QList<int> HotelNumbersOfUser(int AUserIdNumber) override
    {
        return TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(AUserIdNumber);
    }
};
} // namespace

void RegisterWares()
{
    SetLoginDepartments(std::make_shared<TWaresLoginDepartments>());
    TSqlFunctionRegistry::Register(IsWareInHotelListFunction());
    TSqlFunctionRegistry::Register(IsWareGroupInHotelListFunction());
    TSqlFunctionRegistry::Register(GetWareGroupDepartmentStringFunction());
}
