#include "cashbox/fiscal/FcuSharedLibrary.h"

namespace vendrix {

TFcuSharedLibrary::TFcuSharedLibrary(const QString& AFileName) : FLibrary(AFileName) {}

bool TFcuSharedLibrary::Load(QString& AError)
{
    if (!FLibrary.load()) {
        AError = FLibrary.errorString();
        return false;
    }
    FIsReady = reinterpret_cast<TIsReady>(FLibrary.resolve("IsFiscalControlUnitReady"));
    FRegister = reinterpret_cast<TRegister>(FLibrary.resolve("RegisterBillWithFCU"));
    if (!FIsReady || !FRegister) {
        AError = QStringLiteral("%1 lacks IsFiscalControlUnitReady or RegisterBillWithFCU").arg(FLibrary.fileName());
        FLibrary.unload();
        return false;
    }
    return true;
}

bool TFcuSharedLibrary::IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                                 const QString& ACashRegisterMarking)
{
    AResponse = TFCUResponse();
    AResponse.Success = FIsReady(&AResponse, ACS.toUtf8().constData(), AOrgNo.toUtf8().constData(),
                                 ACashRegisterMarking.toUtf8().constData())
                        != 0;
    return AResponse.Success;
}

bool TFcuSharedLibrary::RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData)
{
    AResponse = TFCUResponse();
    AResponse.Success = FRegister(&AResponse, ACS.toUtf8().constData(), &AData) != 0;
    return AResponse.Success;
}

} // namespace vendrix
