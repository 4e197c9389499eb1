#include "diagnostics/ErrorLogStore.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "diagnostics/ErrorLogFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

bool TErrorLogStore::SaveReport(const QString& ANote, const QByteArray& AScreenDump, const QByteArray& ALogFile)
{
    // Made inside a unit of work that holds SQLite's only writer, the report is
    // kept and stored as soon as that unit of work ends (committed or not).
    TXState::WhenThreadWriterFree([ANote, AScreenDump, ALogFile] {
        TXStateGuard work(QStringLiteral("JclDebugHandler_SaveToDb"));
        // The business date with the server's time of day, read on the report's
        // own connection: a report from a background thread opens no second one.
        QTime time = QTime::currentTime();
        const QDateTime server = work.State()->GetServerDateTime();
        if (server.isValid())
            time = server.time();
        const QDateTime date(THotelSetupTX::SystemDateGet(), time);
        TErrorLogFX::Add(work.State(), date, ANote, AScreenDump, ALogFile);
        work.Commit();
    });
    return true;
}

void TErrorLogStore::Install()
{
    TMadExceptDebugHandler::SetStore(std::make_shared<TErrorLogStore>());
}

} // namespace vendrix
