#include "cashbox/fiscal/FiscalControlUnit.h"

#include "cashbox/fiscal/FcuSharedLibrary.h"
#include "cashbox/fiscal/FcuSimulator.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "data/DbUser.h"
#include "data/UserIdFile.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

TServicePoint<std::shared_ptr<IFiscalControlUnit>> fiscalUnit("cashbox: fiscal control unit", "cashbox");

void LogAnswer(const QString& AMethod, const TFCUResponse& AResponse, const QString& AMarking, const QString& AOrgNo)
{
    Log().Add(letInfo, AMethod, QStringLiteral("after"),
              QStringLiteral("Result;RecoverOption;CashRM;Org;DMI;ControlCode;ErrorText"),
              TConstArray{AResponse.Success, RetryOptionName(AResponse.RetryOption), AMarking, AOrgNo,
                          AResponse.DeviceManuFactureID.Text(), AResponse.ControlCode.Text(),
                          AResponse.ErrorText.Text()},
              ppsBasic);
}

} // namespace

TFcuDLL::TFcuDLL(TLibraryMaker AMaker) : FMaker(std::move(AMaker)) {}

TFcuDLL::~TFcuDLL() = default;

bool TFcuDLL::NorwegianMode()
{
    return THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0);
}

IFcuLibrary* TFcuDLL::Library()
{
    std::lock_guard lock(FLock);
    if (FLoaded)
        return FLibrary.get();
    if (!FLibrary && FMaker)
        FLibrary = FMaker();
    if (!FLibrary) {
        FLastError = QStringLiteral("no fiscal control unit library is configured");
        return nullptr;
    }
    QString error;
    FLoaded = FLibrary->Load(error);
    if (!FLoaded)
        FLastError = error;
    return FLoaded ? FLibrary.get() : nullptr;
}

bool TFcuDLL::IsReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                      const QString& ACashRegisterMarking)
{
    if (NorwegianMode()) {
        AResponse = TFCUResponse();
        AResponse.Success = true;
        Activate();
        return true;
    }
    const QString orgNo = AOrgNo.left(10);
    const QString marking = ACashRegisterMarking.left(16);
    Log().Add(letInfo, QStringLiteral("TFcuDLL.IsReady"), QStringLiteral("before"), QStringLiteral("Org;CashRM"),
              TConstArray{orgNo, marking}, ppsBasic);
    IFcuLibrary* library = Library();
    if (!library) {
        AResponse = TFCUResponse();
        AResponse.RetryOption = CallSupport;
        AResponse.ErrorText.Assign(
            QCoreApplication::translate("TFcuDLL",
                                        "The fiscal control unit cannot be used. Check that its library is available "
                                        "and that the unit is available on the network.")
            + QStringLiteral(" (") + LastError() + QLatin1Char(')'));
    } else {
        library->IsFiscalControlUnitReady(AResponse, ACS, orgNo, marking);
        if (!AResponse.Success) {
            std::lock_guard lock(FLock);
            FLastError = AResponse.ErrorText.Text();
        }
    }
    LogAnswer(QStringLiteral("TFcuDLL.IsReady"), AResponse, marking, orgNo);
    if (AResponse.Success)
        Activate();
    return AResponse.Success;
}

bool TFcuDLL::SendReceipt(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData)
{
    if (NorwegianMode()) {
        AResponse = TFCUResponse();
        AResponse.Success = true;
        return true;
    }
    IFcuLibrary* library = Library();
    if (!library) {
        AResponse = TFCUResponse();
        AResponse.RetryOption = CallSupport;
        AResponse.ErrorText.Assign(LastError());
    } else {
        library->RegisterBillWithFCU(AResponse, ACS, AData);
        if (!AResponse.Success) {
            std::lock_guard lock(FLock);
            FLastError = AResponse.ErrorText.Text();
        }
    }
    Log().Add(letInfo, QStringLiteral("TFcuDLL.SendReceipt"), QStringLiteral("after"),
              QStringLiteral("Result;RecoverOption;Cashbox;Bill;Type;DMI;ControlCode;ErrorText"),
              TConstArray{AResponse.Success, RetryOptionName(AResponse.RetryOption), AData.Till_ID.Text(),
                          AData.BillNo.Text(), static_cast<int>(AData.BillType), AResponse.DeviceManuFactureID.Text(),
                          AResponse.ControlCode.Text(), AResponse.ErrorText.Text()},
              ppsBasic);
    return AResponse.Success;
}

bool TFcuDLL::SystemExists()
{
    return NorwegianMode() || THotelSetupTX::SettingBool(hsFiscalPrinterSweden, Hotel());
}

bool TFcuDLL::Active()
{
    const bool norwegian = NorwegianMode();
    std::lock_guard lock(FLock);
    return FActive && (norwegian || FLoaded);
}

void TFcuDLL::Activate()
{
    std::lock_guard lock(FLock);
    FActive = true;
}

void TFcuDLL::Deactivate()
{
    std::lock_guard lock(FLock);
    FActive = false;
}

QString TFcuDLL::LastError() const
{
    std::lock_guard lock(FLock);
    return FLastError;
}

void TFcuDLL::SetHotel(int AHotelCustomerNumber)
{
    std::lock_guard lock(FLock);
    if (AHotelCustomerNumber > 0)
        FHotel = AHotelCustomerNumber;
}

int TFcuDLL::Hotel() const
{
    std::lock_guard lock(FLock);
    return FHotel;
}

namespace TFiscalDLL {

IFiscalControlUnit* GetFCU(int AHotelCustomerNumber)
{
    const std::shared_ptr<IFiscalControlUnit> unit = fiscalUnit.Get();
    if (unit)
        unit->SetHotel(AHotelCustomerNumber);
    // The point keeps the wrapper for the life of the process (or the test).
    return unit.get();
}

void Install(std::shared_ptr<IFiscalControlUnit> AUnit)
{
    fiscalUnit.Install(std::move(AUnit));
}

std::unique_ptr<IFcuLibrary> ConfiguredLibrary()
{
    const QString file = FindDbUserFile();
    if (file.isEmpty())
        return nullptr;
    const TUserIdFile settings = TUserIdFile::Read(file);
    if (settings.Value(QStringLiteral("Fiscal/Simulator")).trimmed() == QLatin1String("1"))
        return std::make_unique<TFcuSimulator>();
    const QString library = settings.Value(QStringLiteral("Fiscal/Library")).trimmed();
    if (library.isEmpty())
        return nullptr;
    return std::make_unique<TFcuSharedLibrary>(library);
}

} // namespace TFiscalDLL

} // namespace vendrix
