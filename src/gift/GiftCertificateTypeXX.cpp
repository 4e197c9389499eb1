/*
 * Steers the type list's window: it gates the manager's load, validation and write by the set-up
 * right, the editable flag and the pick-list mode. LoadData fixes the mode before it calls
 * RefreshData, and later refreshes keep it. SaveData runs the base save and then reloads the
 * shared lists.
 */
#include "gift/GiftCertificateTypeXX.h"

#include "data/sets/BaseQuery.h"
#include "settings/SetUpRight.h"

namespace vendrix {

TGiftCertificateTypeXX::TGiftCertificateTypeXX() : TBaseXX(false, QStringLiteral("TGiftCertificateTypeXX"))
{
    FMX = std::make_unique<TGiftCertificateTypeMX>(FState);
}

TGiftCertificateTypeXX::~TGiftCertificateTypeXX() = default;

void TGiftCertificateTypeXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    // The base hands the handler no error list: this one hands it the manager's.
    FMX->HandleInvalidData = AValue;
    // The lambda keeps its own copy of the handler; an empty one answers false, and a null dataset
    // is replaced by the manager's list.
    TBaseXX::SetHandleInvalidData([this, AValue](TDataSet* ADataSet, TValidateDataSet*) {
        return AValue ? AValue(ADataSet ? ADataSet : FMX->GetDetailDataset(), &FMX->ValidateDataSet()) : false;
    });
}

bool TGiftCertificateTypeXX::LoadData(bool APickList)
{
    FPickList = APickList;
    return RefreshData();
}

bool TGiftCertificateTypeXX::ApplyData()
{
    if (!Editable() || FPickList)
        return false;
    // The types are every till's, whichever window changed them.
    CheckSetUpRight(srHotelSetUp);
    return FMX->ApplyData();
}

bool TGiftCertificateTypeXX::GetModified()
{
    return Editable() && !FPickList && FMX->Modified();
}

bool TGiftCertificateTypeXX::RefreshData()
{
    if (!FPickList) {
        FRefusal = SetUpRefusal(srHotelSetUp);
        if (!FRefusal.isEmpty()) {
            FEditable = false;
            return false;
        }
    }
    const bool loaded = FMX->RefreshData();
    if (!loaded)
        FEditable = false;
    return loaded;
}

bool TGiftCertificateTypeXX::ValidateData()
{
    return Editable() && FMX->ValidateData();
}

bool TGiftCertificateTypeXX::SaveData(bool AIsDeleting)
{
    // Read before the save writes the pending changes, so that an unchanged list causes no reload.
    const bool modified = Modified();
    if (!TBaseXX::SaveData(AIsDeleting))
        return false;
    if (modified)
        TGiftTokenTypeFX::ReloadShared();
    return true;
}

} // namespace vendrix
