#include "cashbox/fiscal/FcuSimulator.h"

namespace vendrix {

bool TFcuSimulator::Load(QString& AError)
{
    Q_UNUSED(AError)
    return true;
}

bool TFcuSimulator::IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                             const QString& ACashRegisterMarking)
{
    Q_UNUSED(ACS)
    Q_UNUSED(AOrgNo)
    Q_UNUSED(ACashRegisterMarking)
    AResponse = TFCUResponse();
    AResponse.Success = true;
    AResponse.DeviceManuFactureID.Assign(QStringLiteral("SIMULATOR"));
    return true;
}

bool TFcuSimulator::RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData)
{
    Q_UNUSED(ACS)
    Q_UNUSED(AData)
    AResponse = TFCUResponse();
    AResponse.Success = true;
    AResponse.ControlCode.Assign(QStringLiteral("SIM%1").arg(++FRegistered, 8, 10, QLatin1Char('0')));
    AResponse.DeviceManuFactureID.Assign(QStringLiteral("SIMULATOR"));
    return true;
}

} // namespace vendrix
