/*
 * Runs the price recalculation procedure for all products and records each returned row in an
 * INI-style log. Run checks the right, reads the existing log into memory, executes the procedure
 * in a guarded unit of work and adds its sections to that text. The file is written only after the
 * unit has committed or failed, so both outcomes leave a trace. The caller gets the outcome in
 * TResult, not as an exception, when the procedure or the commit throws a standard one.
 */
#include "search/RecalcProducts.h"

#include "core/LogFile.h"
#include "core/StringFormat.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "data/sets/StoredProc.h"
#include "session/LoginSMX.h"
#include "uisettings/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <exception>

namespace vendrix {

namespace {

// The fixed English locale keeps the log independent of the user's settings: 1234.5 becomes
// "1,234.50".
QString Amount(const QVariant& AValue)
{
    return QLocale(QLocale::English).toString(AValue.toDouble(), 'f', 2);
}

// A log that cannot be opened, as before the first run, counts as empty.
TIniText ReadLog(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return TIniText(QString::fromUtf8(file.readAll()));
}

// Replaces the whole file, so ALog must already hold the sections of earlier runs. The folder is
// created first, since opening a file does not create it.
void WriteLog(const QString& AFileName, const TIniText& ALog)
{
    QDir().mkpath(QFileInfo(AFileName).absolutePath());
    QFile file(AFileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(ALog.Text().toUtf8());
}

} // namespace

// Without a login object or a signed-in user the answer is false; read-only access is not enough
// either.
bool TRecalcProducts::Allowed()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() && login->HasAccess(afExecBooking, kMassPriceChangeFunction) == alReadWrite;
}

QString TRecalcProducts::LogFileName()
{
    return TLogThread::GenerateFilePath(QString(), false, QString()) + QStringLiteral("RecalcProducts.LOG");
}

// The hour runs from 00 to 23, so five past two in the afternoon gives "14:05:00".
QString TRecalcProducts::StampText(const QDateTime& AStamp)
{
    return AStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

TRecalcProducts::TResult TRecalcProducts::Run(const QDateTime& AStamp, const QString& ALogFileName)
{
    TResult result;
    if (!Allowed())
        return result;
    const QString stamp = StampText(AStamp);
    const QString run = QStringLiteral("LogEntry ") + stamp;
    TIniText log = ReadLog(ALogFileName);
    try {
        TXStateGuard work(QStringLiteral("Management_ProductSearchUnit.bbRecalcProductsClick"));
        // The procedure works on the guard's state, which makes its changes part of the unit that
        // Commit closes.
        TExtStoredProc proc(QStringLiteral("RecalculateResPrices"), work.State());
        proc.ParamByName(QStringLiteral("TheProductNumber")).Value = -1;
        proc.SetUndoneByCaller(true);
        proc.ExecProc();
        const std::shared_ptr<TRowSet>& rows = proc.ResultRows();
        // Date, Time and ProductNumber are logged only when rows came back; the Entries count is
        // written for every permitted run.
        if (rows && rows->RecordCount() > 0) {
            log.WriteString(run, QStringLiteral("Date"), AStamp.date().toString(QStringLiteral("yyyy-MM-dd")));
            log.WriteString(run, QStringLiteral("Time"), AStamp.time().toString(QStringLiteral("hh:mm:ss")));
            log.WriteString(run, QStringLiteral("ProductNumber"), QStringLiteral("All (-1)"));
            int i = 0;
            for (rows->First(); !rows->Eof(); rows->Next(), ++i) {
                // Numbering starts at 0 while the count is i + 1: three rows give "Entry 0" to
                // "Entry 2" and Entries 3.
                const QString entry = QStringLiteral("Entry %1 %2").arg(i).arg(stamp);
                const auto field = [&rows](const char* AName) { return rows->FieldByName(QLatin1String(AName)); };
                log.WriteString(entry, QStringLiteral("ReferenceNumber"),
                                TString::FormatCompleteNumber(field("ReferenceNumber").toInt(),
                                                              field("GuestNumber").toInt(), true));
                log.WriteString(entry, QStringLiteral("LineNumber"), field("LineNumber").toString());
                for (const char* amount : {"OldArrivalPrice", "OldTotalPrice", "NewArrivalPrice", "NewTotalPrice"})
                    log.WriteString(entry, QLatin1String(amount), Amount(field(amount)));
                log.WriteString(entry, QStringLiteral("Description"), field("Descrip").toString());
                result.Entries = i + 1;
            }
        }
        // Done is set only after Commit returns, so a commit that throws is reported as a failure.
        work.Commit();
        result.Done = true;
    } catch (const std::exception& e) {
        // The guard has rolled the unit back.
        result.Error = QString::fromUtf8(e.what());
        // Rows logged before the exception stay in the log and in the count, although their
        // changes were undone; the EXCEPTION section marks such a run.
        log.WriteInteger(run, QStringLiteral("Entries"), result.Entries);
        log.WriteString(QStringLiteral("EXCEPTION: ") + stamp, QStringLiteral("Errortext"), result.Error);
        WriteLog(ALogFileName, log);
        return result;
    }
    log.WriteInteger(run, QStringLiteral("Entries"), result.Entries);
    WriteLog(ALogFileName, log);
    return result;
}

} // namespace vendrix
