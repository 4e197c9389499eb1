#include "diagnostics/ErrorLogStore.h"

#include "data/XState.h"
#include "diagnostics/DiagnosticsSettings.h"
#include "diagnostics/ErrorLogFX.h"

bool TErrorLogStore::SaveReport(const QString& ANote, const QByteArray& AScreenDump, const QByteArray& ALogFile)
{
    // Made inside a unit of work that holds SQLite's only writer, the report is
    // kept and stored as soon as that unit of work ends (committed or not).
    TXState::WhenThreadWriterFree([ANote, AScreenDump, ALogFile] {
        TXStateGuard work(QStringLiteral("JclDebugHandler_SaveToDb"));
        const QDateTime date = DiagnosticsSettings()->SystemDateTime(work.State());
        TErrorLogFX::Add(work.State(), date, ANote, AScreenDump, ALogFile);
        work.Commit();
    });
    return true;
}

void TErrorLogStore::Install()
{
    TMadExceptDebugHandler::SetStore(std::make_shared<TErrorLogStore>());
}
