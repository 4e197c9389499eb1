#include "wares/RegisterWares.h"

#include "wares/procedures/WareHotelLists.h"

void RegisterWares()
{
    TSqlFunctionRegistry::Register(IsWareInHotelListFunction());
    TSqlFunctionRegistry::Register(IsWareGroupInHotelListFunction());
    TSqlFunctionRegistry::Register(GetWareGroupDepartmentStringFunction());
}
