#include "session/output/PrintBaseCX.h"

#include "core/CmdParamList.h"
#include "core/platform/PrintSpooler.h"

#include <mutex>

namespace vendrix {

namespace {
std::mutex& PrinterLock()
{
    static std::mutex lock;
    return lock;
}
QString& Current()
{
    static QString name;
    return name;
}

bool Print(const QStringList& ALines, QString& AMessage, const QString& ADocumentName, const QString& AWhat)
{
    TPrintSpooler& spooler = GetPrintSpooler();
    if (spooler.PrintText(TPrintBaseCX::CurrentPrinter(), ADocumentName, ALines))
        return true;
    AMessage = AWhat + spooler.LastError();
    return false;
}
} // namespace

QString TPrintBaseCX::CurrentPrinter()
{
    std::lock_guard lock(PrinterLock());
    return Current();
}

void TPrintBaseCX::SetCurrentPrinter(const QString& APrinterName)
{
    std::lock_guard lock(PrinterLock());
    Current() = APrinterName;
}

bool TPrintBaseCX::PrintReceipt(const QStringList& ALines, QString& AMessage, const QString& ADocumentName)
{
    return Print(ALines, AMessage, ADocumentName, QStringLiteral("PrintReceipt: "));
}

bool TPrintBaseCX::PrintReceiptCC(const QStringList& ALines, QString& AMessage, const QString& ADocumentName)
{
    QStringList indented;
    for (const QString& line : ALines)
        indented << QStringLiteral("  ") + line;
    return Print(indented, AMessage, ADocumentName, QStringLiteral("PrintReceiptCC: "));
}

void TPrintBaseCX::ExtractCommandLineParams(QString& AFileName, QString& APrinterName)
{
    TCmdParamList options;
    options.Init();
    AFileName = options.Values(QStringLiteral("FileName"));
    APrinterName = options.Values(QStringLiteral("PrinterName"));
}

} // namespace vendrix
