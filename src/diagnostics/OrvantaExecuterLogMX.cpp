#include "diagnostics/OrvantaExecuterLogMX.h"

namespace vendrix {

bool TOrvantaExecuterLogMX::RefreshData(TDbState* AState, const QDate& AFromDate, const QDate& AToDate)
{
    if (FLogFX) {
        FLogFX->Client().Close();
        FLogFX->Reset();
    } else {
        FLogFX = std::make_unique<TOrvantaExecuterLogFX>(AState);
    }
    FLogFX->SelectByDate(AFromDate, AToDate);
    FLogFX->Client().Open();
    // The log is a record of what happened: the viewer shows it, nobody edits it.
    FLogFX->Client().ReadOnly = true;
    return true;
}

TBasicClient* TOrvantaExecuterLogMX::GetDetailDataset()
{
    return FLogFX ? &FLogFX->Client() : nullptr;
}

bool TOrvantaExecuterLogMX::ApplyData()
{
    return FLogFX && FLogFX->Client().ExtApplyUpdates();
}

bool TOrvantaExecuterLogMX::ValidateData()
{
    // The rows are read-only: there is nothing that could be invalid.
    ValidateDataSet() = TValidateDataSet();
    return true;
}

std::vector<TBasicClient*> TOrvantaExecuterLogMX::Clients()
{
    if (FLogFX)
        return {&FLogFX->Client()};
    return {};
}

} // namespace vendrix
