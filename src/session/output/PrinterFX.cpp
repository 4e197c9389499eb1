#include "session/output/PrinterFX.h"

#include "core/Dialog.h"
#include "core/DomainCheck.h"
#include "core/Log.h"
#include "core/platform/PrintSpooler.h"
#include "data/sets/SharedQuery.h"
#include "core/ServicePoint.h"
#include "session/output/ControlCode.h"

#include <QCoreApplication>
#include <QThread>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TPrinterFX");

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

TServicePoint<std::function<void(const QString&)>> problem("session/output: printer problem status message",
                                                           "shell/mainwindow, with the main window");

// Shows the message where a user can see it: the main window's status line when
// it has one, which does not stop the sale; a background caller only logs it.
void Tell(const QString& AMessage)
{
    if (!OnGuiThread()) {
        Log().Add(letError, kClass + QStringLiteral(".SendEscape"), AMessage);
        return;
    }
    if (const auto show = problem.Get()) {
        QString line = AMessage;
        show(line.replace(QLatin1Char('\r'), QStringLiteral(" ")));
        return;
    }
    TDialog::MessageDLGCenter(nullptr, AMessage, mtError, {mbOK});
}

void LogPrinterList(const QStringList& APrinters)
{
    Log().Add(letError, kClass + QStringLiteral(".SendEscape installed printers"), APrinters);
}

// The installed printer named APrinterName: the one equal to it (case ignored),
// else the first whose name contains it.
QString FindInstalled(const QStringList& APrinters, const QString& APrinterName)
{
    for (const QString& p : APrinters)
        if (p.compare(APrinterName, Qt::CaseInsensitive) == 0)
            return p;
    const QString wanted = APrinterName.toUpper();
    for (const QString& p : APrinters)
        if (p.toUpper().contains(wanted))
            return p;
    return QString();
}

} // namespace

TPrinterFX::TPrinterFX(TDbState* AState) : TBasePrintersFX(AState, kClass) {}

void TPrinterFX::SelectKitchen()
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectKitchen"),
                    QStringLiteral("SELECT DISTINCT Printers.PrinterNumber, LTRIM(RTRIM(Printers.Name)) AS Name,"
                                   " Printers.FullPath, Printers.EscapeCode FROM Printers")
                        + hint);
    SelectSQL().Add(QStringLiteral("INNER JOIN PrinterSetupXTab") + hint
                    + QStringLiteral(" ON Printers.PrinterNumber=PrinterSetupXTab.PrinterNumber INNER JOIN"));
    SelectSQL().Add(QStringLiteral("PrinterTypes") + hint
                    + QStringLiteral(" ON PrinterSetupXTab.PrinterTypeNumber=PrinterTypes.PkPrinterType"));
    // A rule names its printer type by the type's key; the kitchen is the type's kind.
    WhereSQL().Add(QStringLiteral("AND (PrinterTypes.PrinterTypeNumber=%1)").arg(int(dtKitchen)));
}

void TPrinterFX::SelectSetup(const QString& ATerminalName)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSetup"),
                    QStringLiteral(" SELECT Printers.PrinterNumber, Printers.Name, Printers.FullPath,"
                                   " Printers.EscapeCode, PrinterSetupXTab.PrinterTypeNumber FROM Printers")
                        + hint);
    SelectSQL().Add(QStringLiteral("INNER JOIN PrinterSetupXTab") + hint
                    + QStringLiteral(" ON Printers.PrinterNumber = PrinterSetupXTab.PrinterNumber"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Terminals") + hint
                    + QStringLiteral(" ON PrinterSetupXTab.TerminalNumber = Terminals.TerminalNumber"));
    if (!ATerminalName.isEmpty()) {
        Params().Set(QStringLiteral("TerminalName"), ATerminalName);
        WhereSQL().Add(QStringLiteral("AND Terminals.Name = :TerminalName"));
    }
}

TPrinterFX& TPrinterFX::SharedKitchen()
{
    return SharedOpenQuery<TPrinterFX>(QStringLiteral("TPrinterFX_SharedKitchen"),
                                       [](TPrinterFX& p) { p.SelectKitchen(); });
}

TPrinterFX& TPrinterFX::SharedPrinterSetup(const QString& ATerminalName)
{
    return SharedOpenQuery<TPrinterFX>(QStringLiteral("TPrinterFX_SharedPrinterSetup"),
                                       [&](TPrinterFX& p) { p.SelectSetup(ATerminalName); });
}

QString TPrinterFX::ExtractPrinterName(const QString& APrinterNamePart)
{
    const QString part = APrinterNamePart.toUpper();
    QStringList candidates;
    for (const QString& p : GetPrintSpooler().Printers()) {
        const QString name = p.toUpper();
        if (name.contains(part) || part.contains(name))
            candidates << p;
    }
    if (candidates.isEmpty())
        return APrinterNamePart;
    if (candidates.size() == 1)
        return candidates.first();
    if (candidates.contains(APrinterNamePart))
        return APrinterNamePart;
    for (const QString& c : candidates)
        if (!c.toUpper().contains(QLatin1String("SESSION")))
            return c;
    return candidates.first();
}

bool TPrinterFX::SendEscape(const QString& APrinterName, const QString& AEscapeCode, int ACount)
{
    if (AEscapeCode.isEmpty())
        return false;
    if (GetGlobalLog())
        Log().Add(letInfo, kClass + QStringLiteral(".SendEscape"), QString(), QStringLiteral("PrinterName;AEscapeCode"),
                  {APrinterName, AEscapeCode}, ppsBasic);

    TPrintSpooler& spooler = GetPrintSpooler();
    const QStringList printers = spooler.Printers();
    const QString found = FindInstalled(printers, APrinterName);
    if (found.isEmpty()) {
        Log().Add(letError, kClass + QStringLiteral(".SendEscape Printer not found"), QString(),
                  QStringLiteral("PrinterNameFind"), {APrinterName}, ppsBasic);
        LogPrinterList(printers);
        Tell(QStringLiteral("Requested Printer not found.\rRequested Printer by Orvanta: %1").arg(APrinterName));
        return false;
    }

    const TControlCode code = ParseControlCode(AEscapeCode, ACount);
    const int count = code.Count;
    QByteArray data = code.Bytes;
    // A bare ESC p goes to the printer as it is; anything else is printed and
    // followed by eight line feeds (ESC d 8).
    if (data != QByteArray("\x1bp", 2))
        data += QByteArray("\x1b"
                           "d\x08",
                           3);

    bool sent = false;
    for (int i = 0; i < count; ++i) {
        sent = spooler.PrintRaw(found, QStringLiteral("Bell"), data);
        if (!sent)
            break;
    }
    Log().Add(letInfo, kClass + QStringLiteral(".SendEscape(A)"), QString(),
              QStringLiteral("Count;PrinterNameFind;PrinterNameSelect"), {count, APrinterName, found}, ppsBasic);
    if (count > 0 && !sent) {
        const QString error = spooler.LastError();
        Log().Add(letError, kClass + QStringLiteral(".SendEscape EPrinter"), QString(),
                  QStringLiteral("PrinterNameFind;PrinterNameSelect;Msg"), {APrinterName, found, error}, ppsBasic);
        LogPrinterList(printers);
        Tell(QStringLiteral("%1\rRequested Printer by Orvanta: %2\rSelected printer: %3")
                 .arg(error, APrinterName, found));
    }
    return sent;
}

void TPrinterFX::SetOnProblem(std::function<void(const QString&)> AShow)
{
    problem.Install(std::move(AShow));
}

void TPrinterFX::OrderByNumber()
{
    SetOrderBySQL(QStringLiteral("ORDER BY PrinterNumber"));
}

} // namespace vendrix
