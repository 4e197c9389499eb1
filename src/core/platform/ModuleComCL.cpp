#include "core/platform/ModuleComCL.h"

#include "core/Dialog.h"
#include "core/FileCL.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/ServicePoint.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace vendrix {

IModuleLogin::~IModuleLogin() = default;
IModuleProgress::~IModuleProgress() = default;

namespace {

TServicePoint<IModuleLogin*> CurrentLogin("core: module hand-over login", "session");
TServicePoint<std::function<std::unique_ptr<IModuleProgress>()>>
    ProgressFactory("core: module hand-over progress window", "forms");
TServicePoint<std::function<int(const TOrvantaMailParams&)>> MailStore("core: module mail store", "messaging");
std::atomic<int> PollStepMs{200};

class TNoProgress final : public IModuleProgress {
public:
    void Start(QObject*, const QString&, int) override {}
    void SetCurrentItem(const QString&) override {}
    void Step() override {}
    void Close() override {}
};

// The progress window of a request to a module, shown at its first step.
std::unique_ptr<IModuleProgress> StartProgress(QObject* ACenterOver, TProgramPart AModule, int AMax)
{
    std::unique_ptr<IModuleProgress> progress;
    if (const auto factory = ProgressFactory.Get())
        progress = factory();
    if (!progress)
        progress = std::make_unique<TNoProgress>();
    progress->Start(ACenterOver, QStringLiteral("Communicating with ") + ModuleName(AModule) + QStringLiteral("..."),
                    AMax);
    progress->SetCurrentItem(QStringLiteral("Prepare communication"));
    progress->Step();
    return progress;
}

QString CurrentTerminal()
{
    IModuleLogin* login = CurrentLogin.Get();
    const QString terminal = login ? login->Terminal() : QString();
    return terminal.isEmpty() ? QSysInfo::machineHostName() : terminal;
}

// Pauses without running the user's input: the program stays blocked for the user,
// but its own module server still answers the hand-over of a module it started.
void Pause(int AMs)
{
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        QEventLoop loop;
        QTimer::singleShot(AMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        QThread::msleep(static_cast<unsigned long>(AMs));
    }
}

bool ActivateTimes(const QString& ATerminal, TProgramPart AModule, int ATimes)
{
    for (int i = 0; i < ATimes; ++i)
        if (TModuleChannel::Activate(ATerminal, AModule))
            return true;
    return false;
}

} // namespace

namespace TModuleComCL {

void SetLogin(IModuleLogin* ALogin)
{
    CurrentLogin.Install(ALogin);
}

void SetProgressFactory(std::function<std::unique_ptr<IModuleProgress>()> AFactory)
{
    ProgressFactory.Install(std::move(AFactory));
}

void SetMailStore(std::function<int(const TOrvantaMailParams&)> AStore)
{
    MailStore.Install(std::move(AStore));
}

void SetPollStepMs(int AMs)
{
    PollStepMs = AMs;
}

qint64 StartModule(TProgramPart AModule, const QString& AProgram, const QString& AFolder)
{
    IModuleLogin* login = CurrentLogin.Get();
    if (!login)
        return 0;
    QStringList arguments = login->BuildParamList();
    TModuleServer* own = TModuleServer::Own();
    if (own && own->IsListening())
        arguments << QStringLiteral("/HandOverFrom:") + ModuleName(own->Part());
    qint64 pid = 0;
    if (!QProcess::startDetached(AProgram, arguments, AFolder, &pid)) {
        Log().Add(letError, QStringLiteral("TModuleComCL.StartModule"),
                  QStringLiteral("Cannot start %1 (%2)").arg(ModuleName(AModule), AProgram));
        return 0;
    }
    if (own && own->IsListening())
        own->AddHandOver(pid, login->IssueHandOver());
    return pid;
}

bool StartModuleIfNeeded(bool AStart, TProgramPart AModule, const QString& AExePathFileName)
{
    const QString terminal = CurrentTerminal();
    if (TModuleChannel::Ping(terminal, AModule))
        return true;
    const QString folder = QFileInfo(AExePathFileName).absolutePath();
    const QString program = folder + u'/' + ModuleName(AModule);
    IModuleLogin* login = CurrentLogin.Get();
    if (AStart && login && login->SignedIn())
        StartModule(AModule, program, folder);
    constexpr int reads = 12;
    for (int read = 1; read <= reads; ++read) {
        if (TModuleChannel::Ping(terminal, AModule))
            return true;
        if (read < reads)
            Pause(PollStepMs * read);
    }
    Log().Add(letError, QStringLiteral("TSystemCL.OpenOtherModule.ModuleStartup"),
              QStringLiteral("Not able to start module ") + program + QStringLiteral("."));
    return false;
}

namespace {

// Starts the module when needed (on the first try only) and brings it to the front,
// up to ATries times; true when it runs and is shown. ABeforeTry sees the tries left.
bool ReachModule(IModuleProgress& AProgress, TProgramPart AModule, const QString& AExe, int ATries, int AActivations,
                 const std::function<void(int)>& ABeforeTry = {})
{
    const QString name = ModuleName(AModule);
    for (int left = ATries; left >= 1; --left) {
        AProgress.SetCurrentItem(QStringLiteral("Start up ") + name + QStringLiteral(" if not started..."));
        AProgress.Step();
        if (ABeforeTry)
            ABeforeTry(left);
        const bool found = StartModuleIfNeeded(left == ATries, AModule, AExe);
        AProgress.SetCurrentItem(QStringLiteral("Activate ") + name + QStringLiteral(" restore if minimized..."));
        AProgress.Step();
        if (!found)
            return false;
        if (ActivateTimes(CurrentTerminal(), AModule, AActivations))
            return true;
    }
    return false;
}

// Hands the record to the module; a module that could not be reached, or that was
// reached but did not take the request, has not done it: the user hears so.
void SendOrReport(IModuleProgress& AProgress, bool AReached, TProgramPart AModule, const QByteArray& ARecord,
                  const QString& ALogMethod, const QString& AValueNames, const TConstArray& AValues)
{
    const QString name = ModuleName(AModule);
    TModuleChannel::TSendResult sent = TModuleChannel::srNotRunning;
    if (AReached) {
        AProgress.SetCurrentItem(QStringLiteral("Send Message to ") + name + QStringLiteral("..."));
        AProgress.Step();
        AProgress.Close();
        sent = TModuleChannel::SendRecord(CurrentTerminal(), AModule, 2, ARecord);
    }
    if (sent != TModuleChannel::srAccepted) {
        const QString text = QStringLiteral("Communication with ") + name + QStringLiteral(" failed.");
        Log().Add(letError, ALogMethod, text, AValueNames, AValues, ppsBasic2);
        TDialog::MessageDLGCenter(nullptr, text, mtInformation, {mbOK});
    }
}

} // namespace

bool OpenOtherModule(TCommunicationAction AAction, int AReferenceNumber, int AGuestNumber, int ACustomerNumber,
                     const QString& AReferenceNumberStr, const QString& AGuestNumberCSV, const QDateTime& AStartDate,
                     TProgramPart AOpenModule, const QString& AExePathFileName, QObject* ACenterOverform,
                     QObject* AMainForm, const QDateTime& AEndDate)
{
    Q_UNUSED(AMainForm) // the receiver learns the sender from the socket, not from a window
    const QString name = ModuleName(AOpenModule);
    const QString terminal = CurrentTerminal();
    auto progress = StartProgress(ACenterOverform, AOpenModule, 5);

    const bool reached = ReachModule(*progress, AOpenModule, AExePathFileName, 3, 1);
    TCommunicationRecord record;
    record.Action = AAction;
    record.ReferenceNumber = AReferenceNumber;
    record.GuestNumber = AGuestNumber;
    record.CustomerNumber = ACustomerNumber;
    record.StartDate = DateTimeToRecordDate(AStartDate);
    record.EndDate = DateTimeToRecordDate(AEndDate);
    record.ReferenceNumberStr = AReferenceNumberStr;
    record.GuestNumberCSV = AGuestNumberCSV;
    SendOrReport(*progress, reached, AOpenModule, record.Encode(), QStringLiteral("TSystemCL.OpenOtherModule"),
                 QStringLiteral("RpHandle;AReferenceNumber;AGuestNumber"),
                 {ModuleSocketPath(terminal, AOpenModule), AReferenceNumber, AGuestNumber});
    progress->SetCurrentItem(name + QStringLiteral(" Communication Done!"));
    progress->Step();
    return true;
}

void Talk2Vendrix(QObject* ACenterOverform, TCommunicationAction AAction, int AReferenceNumber, int AGuestNumber,
                  int ACustomerNumber)
{
    OpenOtherModule(AAction, AReferenceNumber, AGuestNumber, ACustomerNumber, QString(), QString(), QDateTime(),
                    ppVendrix, TFileCL::ModuleFileName(), ACenterOverform, nullptr, QDateTime());
}

bool OpenOrvantaEmail(QObject* AMainform, const TOrvantaMailCommunicationParams& AOrvantaMailParams)
{
    const QString method = QStringLiteral("TModuleComCL.OpenOrvantaEmail");
    const QString storeMethod = QStringLiteral("TSystemCL.OpenOrvantaEmail");
    Log().Add(letInfo, method, QStringLiteral("Opening Orvantamail"));
    struct Finished {
        QString method;
        ~Finished() { Log().Add(letInfo, method, QStringLiteral("Finished opening Orvantamail")); }
    } finished{method};

    const TProgramPart module = ppOrvantaMail;
    const QString name = ModuleName(module);
    const QString terminal = CurrentTerminal();
    auto progress = StartProgress(AMainform, module, 7);

    const TOrvantaMailCommunicationParams& p = AOrvantaMailParams;
    TOrvantaMailParams mail;
    mail.FromAddress = p.FromAddress;
    mail.FromName = p.FromName;
    mail.ToAddress = p.ToAddress;
    mail.CCAddress = p.CCAddress;
    mail.BCCAddress = p.BCCAddress;
    mail.Subject = p.Subject;
    mail.Body = p.Body;
    mail.AttachmentFilenames = p.AttachmentFilenames;
    mail.MailType = p.MailType;
    mail.ErrorMessage = p.ErrorMessage;
    mail.ExeFilename = p.ExeFilename;
    mail.LoginHotelCustomerNumber = p.LoginHotelCustomerNumber;
    if (IModuleLogin* login = CurrentLogin.Get())
        mail.LoginUserIDNumber = login->UserIDNumber();

    progress->SetCurrentItem(QStringLiteral("Saving mail data to database..."));
    progress->Step();
    Log().Add(letInfo, storeMethod, QStringLiteral("Saving maildata to database..."));
    const auto store = MailStore.Get();
    if (!store)
        throw EOrvantaException(QStringLiteral("TModuleComCL"), QStringLiteral("OpenOrvantaEmail"),
                                QStringLiteral("No mail store is installed"));
    const int id = store(mail);
    progress->SetCurrentItem(QStringLiteral("Mail data saved to database."));
    progress->Step();
    Log().Add(letInfo, storeMethod,
              QStringLiteral("Maildata saved to database, MailXchangeID: ") + QString::number(id));

    const bool reached = ReachModule(*progress, module, p.ExeFilename, 15, 2, [&](int count) {
        Log().Add(letInfo, storeMethod,
                  QStringLiteral("Starting module: ") + name + QStringLiteral(" iteration: ") + QString::number(count));
    });
    TMailCommunicationRecord record;
    record.MailXchangeID = id;
    record.LoginHotelCustomerNumber = p.LoginHotelCustomerNumber;
    SendOrReport(*progress, reached, module, record.Encode(), storeMethod, QStringLiteral("RpHandle"),
                 {ModuleSocketPath(terminal, module)});
    return true;
}

} // namespace TModuleComCL

} // namespace vendrix
