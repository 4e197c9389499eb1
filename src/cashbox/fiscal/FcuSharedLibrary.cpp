/*
 * Loads the maker's library into the calling process and offers its C entries as the IFcuLibrary
 * calls. Load must succeed first: it fills the entry pointers, and the ready and register calls
 * use theirs without a test. A call starts from a cleared response, and Success comes from the
 * number the entry returns.
 */
#include "cashbox/fiscal/FcuSharedLibrary.h"

#include "core/Log.h"
#include "core/TrustedFile.h"

#include <QCoreApplication>

namespace vendrix {

TFcuSharedLibrary::TFcuSharedLibrary(const QString& AFileName) : FFileName(AFileName) {}

bool TFcuSharedLibrary::Load(QString& AError)
{
    // Loading runs the library's code in this process: only a file that nobody
    // but root or this program's user could have put there or changed.
    QString reason;
    const QString trusted = TrustedFile(FFileName, OwnOrRootFile(), reason);
    if (trusted.isEmpty()) {
        AError = QCoreApplication::translate("TFcuSharedLibrary", "The fiscal unit library %1 is refused: %2")
                     .arg(FFileName, reason);
        Log().Add(letError, QStringLiteral("TFcuSharedLibrary.Load"), AError);
        return false;
    }
    // The name the check returned is opened, not the one the constructor was given.
    FLibrary.setFileName(trusted);
    if (!FLibrary.load()) {
        AError = FLibrary.errorString();
        return false;
    }
    FIsReady = reinterpret_cast<TIsReady>(FLibrary.resolve("IsFiscalControlUnitReady"));
    FRegister = reinterpret_cast<TRegister>(FLibrary.resolve("RegisterBillWithFCU"));
    // Both entries are required: with either absent the library is unloaded and the load fails.
    if (!FIsReady || !FRegister) {
        AError = QStringLiteral("%1 lacks IsFiscalControlUnitReady or RegisterBillWithFCU").arg(FLibrary.fileName());
        FLibrary.unload();
        return false;
    }
    // May stay null, since this entry is optional; FindBillInFCU then answers NoQuestion.
    FFind = reinterpret_cast<TFind>(FLibrary.resolve("FindBillInFCU"));
    return true;
}

bool TFcuSharedLibrary::IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                                 const QString& ACashRegisterMarking)
{
    AResponse = TFCUResponse();
    // The temporary UTF-8 arrays live until the end of this full expression, so the pointers hold
    // for the duration of the call and no longer.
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

TReceiptHeld TFcuSharedLibrary::FindBillInFCU(TFCUResponse& AResponse, const QString& ACS, const QString& ATillId,
                                              const QString& ABillNo)
{
    AResponse = TFCUResponse();
    if (!FFind)
        return TReceiptHeld::NoQuestion;
    const int found = FFind(&AResponse, ACS.toUtf8().constData(), ATillId.toUtf8().constData(),
                            ABillNo.toUtf8().constData());
    AResponse.Success = found == 1;
    // 1 is Held and 0 is NotHeld; -1 or 2 is Failed, so a unit that could not be asked is not
    // mistaken for one without the receipt.
    return found == 1 ? TReceiptHeld::Held : found == 0 ? TReceiptHeld::NotHeld : TReceiptHeld::Failed;
}

} // namespace vendrix
