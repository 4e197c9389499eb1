/*
 * The two ware lists are created with the module, while the kitchen-note, discount and city-tax
 * objects are created by the first call that asks for them. InitWareList only closes a list and
 * changes its criteria; the accessor opens it again on the next read, so a caller goes through the
 * accessor after a change of group or department. The module owns what the accessors return by
 * reference.
 */
#include "folio/manager/VendrixDataModule.h"

#include "data/sets/BasicClient.h"
#include "folio/store/TransactionFX.h"
#include "wares/SharedList.h"
#include "wares/WareCategoryDiscountXTabFX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

const QString kFkDepartment = QStringLiteral("FkDepartment");
const QString kWareGroupNumber = QStringLiteral("WareGroupNumber");

// The list's criterion; 0 when it has none.
int Criterion(const TWareFX& AList, const QString& AName)
{
    const int at = AList.TableDef()->Exist(AName);
    if (at < 0)
        return 0;
    const QVariant value = AList.TableDef()->Items(at).FieldValue;
    return value.isNull() ? 0 : value.toInt();
}

void CloseList(TWareFX& AList)
{
    AList.Client().Close();
    AList.Close();
}

} // namespace

TVendrixDataModule::TVendrixDataModule()
    : FMainWareList(std::make_unique<TWareFX>()), FDepartmentWareList(std::make_unique<TWareFX>())
{
    // Bound to no group and no department until InitWareList: an open list is empty.
    for (TWareFX* list : {FMainWareList.get(), FDepartmentWareList.get()}) {
        list->SelectByVendrixDepartment();
        list->SetAsInteger(kFkDepartment, 0);
    }
}

// Defined here, where the list types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete its object.
TVendrixDataModule::~TVendrixDataModule() = default;

TVendrixDataModule& TVendrixDataModule::Shared()
{
    return SharedWaresList<TVendrixDataModule>(QStringLiteral("TVendrixDataModule"), [](TVendrixDataModule&) {});
}

TWareFX& TVendrixDataModule::MainWareList()
{
    if (!FMainWareList->Client().Active())
        FMainWareList->Client().Open();
    return *FMainWareList;
}

TWareFX& TVendrixDataModule::DepartmentWareList()
{
    // The department starts at 0, so a read before InitWareList returns the list closed; after
    // InitWareList(5, 3) the criterion is 3 and the list opens.
    if (!FDepartmentWareList->Client().Active() && Criterion(*FDepartmentWareList, kFkDepartment) > 0)
        FDepartmentWareList->Client().Open();
    return *FDepartmentWareList;
}

TWareFX& TVendrixDataModule::WareCountGroupByKitchenNote()
{
    if (!FWareCountGroupByKitchenNote) {
        FWareCountGroupByKitchenNote = std::make_unique<TWareFX>();
        FWareCountGroupByKitchenNote->SelectCountGroupByKithenNote();
    }
    if (!FWareCountGroupByKitchenNote->Client().Active())
        FWareCountGroupByKitchenNote->Client().Open();
    return *FWareCountGroupByKitchenNote;
}

TWareCategoryDiscountXTabFX& TVendrixDataModule::WareDiscountSetup()
{
    if (!FWareDiscountSetup) {
        // The selection is made only at creation, so later calls leave the parameters a caller has
        // set as they are.
        FWareDiscountSetup = std::make_unique<TWareCategoryDiscountXTabFX>();
        FWareDiscountSetup->SelectWareDiscount();
    }
    return *FWareDiscountSetup;
}

TWareCategoryDiscountXTabFX& TVendrixDataModule::FolioCustomerDiscountSetup()
{
    if (!FFolioCustomerDiscountSetup) {
        FFolioCustomerDiscountSetup = std::make_unique<TWareCategoryDiscountXTabFX>();
        FFolioCustomerDiscountSetup->SelectCustomerDiscountOnFolio();
    }
    return *FFolioCustomerDiscountSetup;
}

TTransactionFX& TVendrixDataModule::CityTaxContent()
{
    if (!FCityTaxContent) {
        FCityTaxContent = std::make_unique<TTransactionFX>();
        FCityTaxContent->SelectCityTaxContent();
    }
    return *FCityTaxContent;
}

int TVendrixDataModule::DiscountCount()
{
    // -1 means not counted yet, so a count of 0 is kept too and not queried again. Nothing here
    // resets it.
    if (FDiscountCount < 0)
        FDiscountCount = TWareCategoryDiscountXTabFX::GetDiscountCount();
    return FDiscountCount;
}

void TVendrixDataModule::InitWareList(int AWaregroupId, int ADepartmentId)
{
    // A group of 0 or below leaves the main list wholly alone, its department included: after
    // InitWareList(5, 3), InitWareList(0, 7) keeps it at group 5 and department 3 and moves only
    // the department list to 7.
    if (AWaregroupId > 0 && !FMainWareList->ParamEqualValues(AWaregroupId, ADepartmentId)) {
        CloseList(*FMainWareList);
        FMainWareList->SetAsInteger(kWareGroupNumber, AWaregroupId);
        FMainWareList->SetAsInteger(kFkDepartment, ADepartmentId);
    }
    // Compared with group 0 because this list is never given a ware group here.
    if (!FDepartmentWareList->ParamEqualValues(0, ADepartmentId)) {
        CloseList(*FDepartmentWareList);
        FDepartmentWareList->SetAsInteger(kFkDepartment, ADepartmentId);
    }
}

} // namespace vendrix
