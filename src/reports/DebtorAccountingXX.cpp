/*
 * Passes the window's calls on to one TDebtorAccountingMX built on this controller's FState.
 * LoadData stores the selection in the public fields and RefreshData reads only those, so the
 * re-read after a save repeats the last selection. Applying, validating and the modified check
 * answer false unless Editable() holds.
 */
#include "reports/DebtorAccountingXX.h"

namespace vendrix {

TDebtorAccountingXX::TDebtorAccountingXX() : TBaseXX(false, QStringLiteral("TDebtorAccountingXX"))
{
    FMX = std::make_unique<TDebtorAccountingMX>(FState);
}

TDebtorAccountingXX::~TDebtorAccountingXX() = default;

void TDebtorAccountingXX::LoadData(const QDateTime& AFromDate, const QString& AHotelCustomerNumber, bool ADue,
                                   TDateSearchMode AShowDateType, bool AIncludeDebtCollections)
{
    FromDate = AFromDate;
    HotelCustomerNumber = AHotelCustomerNumber;
    Due = ADue;
    ShowDateType = AShowDateType;
    IncludeDebtCollections = AIncludeDebtCollections;
    RefreshData();
}

void TDebtorAccountingXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    FMX->HandleInvalidData = AValue;
    // The base gets a wrapper, since its callback has another signature: a null data set becomes
    // the master rows, and an empty AValue answers false.
    TBaseXX::SetHandleInvalidData([this, AValue](TDataSet* ADataSet, TValidateDataSet*) {
        return AValue ? AValue(ADataSet ? ADataSet : FMX->GetMasterDataset(), &FMX->ValidateDataSet()) : false;
    });
}

bool TDebtorAccountingXX::RefreshData()
{
    const bool loaded = FMX->RefreshData(FState, FromDate, HotelCustomerNumber, Due, ShowDateType,
                                         IncludeDebtCollections);
    if (!loaded)
        FEditable = false;
    return loaded;
}

bool TDebtorAccountingXX::ApplyData()
{
    return Editable() && FMX->ApplyUpdates(ClassName() + QStringLiteral(".ApplyData"));
}

bool TDebtorAccountingXX::ValidateData()
{
    return Editable() && FMX->ValidateData();
}

bool TDebtorAccountingXX::GetModified()
{
    return Editable() && FMX->Modified();
}

bool TDebtorAccountingXX::SaveData(bool AIsDeleting)
{
    // Read before the base save, which may clear the pending changes this asks about.
    const bool modified = Modified();
    if (!TBaseXX::SaveData(AIsDeleting))
        return false;
    // The result is ignored: the save has already succeeded, so a failed re-read still returns
    // true but clears FEditable.
    if (modified)
        RefreshData();
    return true;
}

} // namespace vendrix
