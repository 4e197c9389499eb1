#include "diagnostics/ErrorLogStore.h"

#include "data/XState.h"
#include "diagnostics/ErrorLogFX.h"
#include "settings/HotelSetupTX.h"

bool TErrorLogStore::SaveReport(const QString& ANote, const QByteArray& AScreenDump, const QByteArray& ALogFile)
{
    TXStateGuard work(QStringLiteral("JclDebugHandler_SaveToDb"));
    const QDateTime date = THotelSetupTX::SystemDateTimeGet();
    TErrorLogFX::Add(work.State(), date, ANote, AScreenDump, ALogFile);
    work.Commit();
    return true;
}

void TErrorLogStore::Install()
{
    TMadExceptDebugHandler::SetStore(std::make_shared<TErrorLogStore>());
}
