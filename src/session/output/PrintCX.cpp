#include "session/output/PrintCX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/platform/PrintSpooler.h"
#include "core/ServicePoint.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/output/StringListThread.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <memory>
#include <mutex>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TPrintCX");
constexpr int kRetries = 3;
constexpr int kRetrySpacingMs = 2000;

struct TSlipState {
    std::mutex Lock;
    QString PrinterName;
    bool Initialised = false; // the card-slip rule was looked up
    bool DropLogged = false;
};

TSlipState& Slip()
{
    static TSlipState state;
    return state;
}

std::unique_ptr<TStringListThread>& QueueThread()
{
    static std::unique_ptr<TStringListThread> queue;
    return queue;
}

// The queue's thread waits on it; a test's stays the test's.
TServicePoint<TSlipClock*> installedClock("session/output: slip clock", TServicePoints::kStandInAnswers);
TServicePoint<std::function<void(const QString&)>> statusMessage("session/output: slip status message",
                                                                 "shell/mainwindow, with the main window");

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Runs AWork on the GUI thread and waits for it.
template <typename TWork>
auto OnGui(TWork AWork) -> decltype(AWork())
{
    if (OnGuiThread())
        return AWork();
    decltype(AWork()) result{};
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { result = AWork(); }, Qt::BlockingQueuedConnection);
    return result;
}

QString LoginTerminal()
{
    const TLoginSMX* login = GetLoginSMX();
    return login ? login->Terminal() : QString();
}

void LogInstalledPrinters()
{
    Log().Add(letError, kClass + QStringLiteral(".PrintCCReceipt: Available printers:"), GetPrintSpooler().Printers());
}

} // namespace

void TSlipClock::Sleep(int AMilliseconds)
{
    QThread::msleep(static_cast<unsigned long>(AMilliseconds));
}

TSlipClock& TPrintCX::Clock()
{
    static TSlipClock real;
    TSlipClock* installed = installedClock.Get();
    return installed ? *installed : real;
}

void TPrintCX::SetClock(TSlipClock* AClock)
{
    installedClock.Install(AClock);
}

void TPrintCX::SetOnStatusMessage(std::function<void(const QString&)> AShow)
{
    statusMessage.Install(std::move(AShow));
}

TStringListThread* TPrintCX::Queue()
{
    return QueueThread().get();
}

void TPrintCX::InitReceipt(bool AStart)
{
    if (QueueThread())
        return;
    QueueThread() = std::make_unique<TStringListThread>();
    if (AStart)
        QueueThread()->start();
}

void TPrintCX::DoneReceipt()
{
    QueueThread().reset();
}

bool TPrintCX::AddReceipt(const QString& AHotReceipt, const QString& ACustReceipt)
{
    TStringListThread* queue = Queue();
    if (!queue) {
        Log().Add(letError, kClass + QStringLiteral(".AddReceipt"),
                  QStringLiteral("No card-slip queue: the slip was not printed."));
        return false;
    }
    if (!AHotReceipt.isEmpty())
        queue->Add(AHotReceipt);
    if (!ACustReceipt.isEmpty())
        queue->Add(ACustReceipt);
    return true;
}

QString TPrintCX::CCPrinterName()
{
    std::lock_guard lock(Slip().Lock);
    return Slip().PrinterName;
}

void TPrintCX::ResetSlipPrinter()
{
    std::lock_guard lock(Slip().Lock);
    Slip().PrinterName.clear();
    Slip().Initialised = false;
    Slip().DropLogged = false;
}

void TPrintCX::InitSlipPrinter()
{
    {
        std::lock_guard lock(Slip().Lock);
        if (Slip().Initialised)
            return;
    }
    TLoginSMX* login = GetLoginSMX();
    TOutputRuleClientMX* rules = GetOutputRuleClientMX();
    if (login && login->SignedIn() && rules)
        InitSlipPrinter(*rules, login->HotelCustomerNumber());
}

void TPrintCX::InitSlipPrinter(TOutputRuleClientMX& ARules, int AHotelCustomerNumber)
{
    {
        std::lock_guard lock(Slip().Lock);
        if (Slip().Initialised)
            return;
        Slip().Initialised = true;
    }
    TOutputRuleClientMX* rules = &ARules;
    rules->SetupOutputKind(dtCreditCard, pdPrinter, AHotelCustomerNumber);
    TOutputRuleVO& rule = rules->OutputRuleCurrent();
    QString name;
    if (rule.OutputDevice() != pdIgnore) {
        name = rule.PrinterName();
        Log().Add(letInfo, kClass + QStringLiteral(".InitReceipt"), QStringLiteral("CCPrinterName = %1").arg(name));
    }
    {
        std::lock_guard lock(Slip().Lock);
        Slip().PrinterName = name;
    }
    if (name.isEmpty())
        Log().Add(
            letError,
            QStringLiteral("%1.InitReceipt CC: Unable to locate printer \"\" by setup on terminal \"%2\".(%3, %4, %5)")
                .arg(kClass, LoginTerminal())
                .arg(rule.PrinterNumber())
                .arg(rules->OutputRule().HasClient() && rules->OutputRule().Client().Active()
                             && !rules->OutputRule().Client().IsEmpty()
                         ? rules->OutputRule().Client().FieldByName(QStringLiteral("PrinterTypeNumber")).toInt()
                         : 0)
                .arg(rules->TerminalNumber()));
}

bool TPrintCX::ServeQueue(TStringListThread& AQueue)
{
    OnGui([] {
        InitSlipPrinter();
        return true;
    });
    if (AQueue.Count() == 0)
        return false;

    bool initialised = false;
    QString printer;
    {
        std::lock_guard lock(Slip().Lock);
        initialised = Slip().Initialised;
        printer = Slip().PrinterName;
    }
    if (!initialised)
        return false; // waits for the slip printer
    if (printer.isEmpty()) {
        // No card-slip printer on this terminal: the slips cannot go anywhere.
        bool tell = false;
        {
            std::lock_guard lock(Slip().Lock);
            tell = !Slip().DropLogged;
            Slip().DropLogged = true;
        }
        if (tell)
            Log().Add(letError, kClass + QStringLiteral(".ServeQueue"),
                      QStringLiteral("No card-slip printer on terminal \"%1\": card slips are not printed.")
                          .arg(LoginTerminal()));
        AQueue.Delete(0);
        return true;
    }

    const QString title = QString::number(AQueue.Count());
    const QString slip = AQueue.GetStrings(0);
    bool printed = false;
    for (int attempt = 0; attempt <= kRetries && !printed; ++attempt) {
        if (attempt > 0)
            Clock().Sleep(kRetrySpacingMs);
        printed = OnGui([&] { return PrintCCReceipt(slip, title); });
    }
    if (!printed) {
        const QString message = QStringLiteral("A card slip could not be printed on \"%1\" after %2 attempts.")
                                    .arg(printer)
                                    .arg(kRetries + 1);
        Log().Add(letError, kClass + QStringLiteral(".ServeQueue"), message, QStringLiteral("Slip"), {slip}, ppsBasic);
        OnGui([&] {
            if (const auto show = statusMessage.Get())
                show(message);
            return true;
        });
    }
    AQueue.Delete(0);
    return true;
}

QString TPrintCX::SlipReference(const QStringList& ALines)
{
    for (const QString& line : ALines) {
        const qsizetype at = line.toUpper().indexOf(QLatin1String("REF"));
        if (at < 0)
            continue;
        const qsizetype start = at + 6;
        return start < line.size() ? line.mid(start, at + 19) : QString();
    }
    return QString();
}

bool TPrintCX::PrintCCReceipt(const QString& AReceiptStr, const QString& ATitle)
{
    const QString printer = CCPrinterName();
    if (AReceiptStr.isEmpty() || printer.isEmpty())
        return false;
    int index = -1;
    if (!AssignPrinter(printer, index)) {
        Log().Add(letError,
                  QStringLiteral("%1.PrintCCReceipt: Unable to Assign printer \"%2\" setup for terminal \"%3\" for "
                                 "Credit Card Receipt.")
                      .arg(kClass, printer, LoginTerminal()));
        LogInstalledPrinters();
        return false;
    }
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = AReceiptStr.split(lineBreak);
    const QString docName = QStringLiteral("CC Receipt %1: %2").arg(ATitle, SlipReference(lines));
    QString message;
    bool result = PrintReceipt(lines, message, docName);
    if (!result)
        result = PrintReceiptCC(lines, message, docName);
    Log().Add(letInfo, kClass + QStringLiteral(".PrintCCReceipt post"), QString(),
              QStringLiteral("Result;PrintMethod;LoginTerminal;InPrinterName;OutPrinterName;PrinterIdx;DocName;Msg"),
              {result ? QStringLiteral("True") : QStringLiteral("False"), QStringLiteral("Direct"), LoginTerminal(),
               printer, CurrentPrinter(), index, docName, message},
              ppsBasic);
    if (!result)
        LogInstalledPrinters();
    return result;
}

bool TPrintCX::AssignPrinter(const QString& APrinterName, int& AMyPrinterIndex)
{
    // The list and every question whether the printer still prints wait one time-out together.
    const TPrintJobTime job;
    TPrintSpooler& spooler = GetPrintSpooler();
    const QStringList printers = spooler.Printers();
    AMyPrinterIndex = -1;
    for (int i = 0; i < printers.size(); ++i)
        if (printers[i].compare(APrinterName, Qt::CaseInsensitive) == 0)
            AMyPrinterIndex = i;
    if (AMyPrinterIndex < 0)
        return false;
    const QString name = printers[AMyPrinterIndex];
    int busy = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        try {
            if (spooler.Printing(name)) {
                if (++busy == 5)
                    spooler.AbortPrinting(name);
                else
                    Clock().Sleep(1000);
                continue;
            }
            SetCurrentPrinter(name);
            return true;
        } catch (const std::exception&) {
            Log().Add(letError, kClass + QStringLiteral(".AssignPrinter Abort"), QString(),
                      QStringLiteral("Index;loop"), {AMyPrinterIndex, attempt}, ppsBasic);
            Clock().Sleep(1000);
        }
    }
    return false;
}

TServicePoint<TArrangementTicketsPrint>& ArrangementTicketsPoint()
{
    static TServicePoint<TArrangementTicketsPrint> point("session/output: arrangement tickets", "devices");
    return point;
}

bool TPrintCX::PrintTicket(QObject* ACaller, int AReferenceNumber, const QDateTime& ADateStamp, int AGuestNumber)
{
    const TArrangementTicketsPrint& print = ArrangementTicketsPoint().Get();
    return print && print(ACaller, AReferenceNumber, ADateStamp, AGuestNumber);
}

} // namespace vendrix
