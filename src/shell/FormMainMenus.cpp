// The main window's Service menu (the master login's tools) and Help menu.
#include "controls/ColorCL.h"
#include "core/Dialog.h"
#include "core/ErrorReport.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "diagnostics/OrvantaExecuterLogXX.h"
#include "diagnostics/ui/FormErrorLogView.h"
#include "diagnostics/ui/OrvantaLog.h"
#include "forms/AboutBox.h"
#include "forms/ScreenCursor.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "shell/FormMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace vendrix {

namespace {

// The lock time-out new connections take after the debug switch.
constexpr int kDebugLockTimeOutMs = 30000;

// The exception of the error-logging tests: a first one, caught, and a second one
// that carries its text.
EOrvantaException NestedTestException(const QString& AClassName)
{
    try {
        throw EOrvantaException(QString(), QString(), AClassName + QStringLiteral(".ErrorLogTest"));
    } catch (const EOrvantaException& first) {
        return EOrvantaException(QString(), QString(),
                                 first.Message() + QStringLiteral(" Nested") + QStringLiteral("\r")
                                     + QStringLiteral("Several lines 1") + QStringLiteral("\r") + QStringLiteral(" ")
                                     + QStringLiteral("\r") + QStringLiteral("Several lines 2"));
    }
}

} // namespace

void TFormMain::BuildServiceAndHelpMenus(QMenuBar* AMenu)
{
    if (!AMenu)
        return;
    TLoginSMX* login = GetLoginSMX();
    const bool master = login && login->SignedIn() && login->IsMasterLogin();
    if (master && !miMenuService) {
        miMenuService = AMenu->addMenu(QStringLiteral("Service"));
        miMenuService->setObjectName(QStringLiteral("miMenuService"));
        QMenu* m = miMenuService;
        m->addAction(QStringLiteral("Debug Lock Timeout 2->30sek (Restart to reset)"), this,
                     [] { DefaultLockTimeOut = kDebugLockTimeOutMs; });
        m->addAction(QStringLiteral("Reset Hotelsetup"), this, [] { THotelSetupTX::CacheClear(true); });
        m->addAction(QStringLiteral("Error log"), this, [this] { OpenErrorLog(); });
        m->addAction(QStringLiteral("Test error logging"), this, [this] { throw NestedTestException(ClassName()); });
        m->addAction(QStringLiteral("Test error logging silently"), this, [this] {
            try {
                throw NestedTestException(ClassName());
            } catch (const EOrvantaException& E) {
                const EOrvantaException silent(QString(), QString(), QStringLiteral("[SILENT] ") + E.Message());
                TMadExceptDebugHandler::InvokeSilently(silent);
            }
        });
        m->addAction(QStringLiteral("Bounds of ActiveMdiChild"), this, [this] {
            QMdiSubWindow* child = MdiArea()->activeSubWindow();
            if (!child)
                return;
            const QRect r = child->geometry();
            const int monitor = int(QGuiApplication::screens().indexOf(child->screen()));
            TDialog::MessageDLGCenter(this,
                                      QStringLiteral("Top: %1; Left: %2; Width: %3; Height: %4; MonitorNum: %5")
                                          .arg(r.top())
                                          .arg(r.left())
                                          .arg(r.width())
                                          .arg(r.height())
                                          .arg(monitor),
                                      mtInformation, TMsgDlgButtons{mbOK});
        });
        m->addAction(QStringLiteral("Log file"), this, [this] { OpenLogFile(); });
    }
    if (miMenuService)
        miMenuService->menuAction()->setVisible(master);
    if (!miMenuHelp) {
        miMenuHelp = AMenu->addMenu(QString());
        FollowLanguage(miMenuHelp->menuAction(), "vendrix::TFormMain", QT_TR_NOOP("Help"));
        miMenuHelp->setObjectName(QStringLiteral("miMenuHelp"));
        miHelpManual = FollowLanguage(miMenuHelp->addAction(QString(), this, [this] { OpenLink(sslManual); }),
                                      "vendrix::TFormMain", QT_TR_NOOP("Manual"));
        miHelpReleaseNotes = FollowLanguage(
            miMenuHelp->addAction(QString(), this, [this] { OpenLink(sslReleaseNotes); }), "vendrix::TFormMain",
            QT_TR_NOOP("Release notes"));
        // A disabled item says in its tooltip which setting is missing.
        miMenuHelp->setToolTipsVisible(true);
        UpdateLinkStates();
        miMenuHelp->addSeparator();
        miMenuHelp->addAction(tr("About Lumivert Orvanta") + QStringLiteral("..."), this, [this] { ShowAboutBox(); });
    }
}

void TFormMain::ShowAboutBox()
{
    TAboutBox box(this);
    box.SetAreaNumber(ppVendrix);
    TLoginSMX* l = GetLoginSMX();
    box.SetUserName(l && l->SignedIn() ? l->UserName() : QString());
    box.SetVersion(QCoreApplication::applicationVersion());
    box.exec();
}

void TFormMain::OpenErrorLog()
{
    if (FErrorLogForm) {
        MdiArea()->setActiveSubWindow(TTForm::MdiSubWindow(FErrorLogForm));
        return;
    }
    auto* form = new TfrmErrorLogView;
    FErrorLogForm = form;
    form->setAttribute(Qt::WA_DeleteOnClose);
    TColor back = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(back, text, ppVendrix);
    form->SetColor(TColorCL::ToQColor(back));
    QMdiSubWindow* sub = MdiArea()->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
}

void TFormMain::OpenLogFile()
{
    if (LocateSingleInstance<TOrvantaLog>())
        return;
    SetEnviroment(ccftSettlement);
    TScreenCursor cursor;
    cursor.Show(Qt::WaitCursor);
    setUpdatesEnabled(false);
    auto* log = new TOrvantaLog;
    log->setAttribute(Qt::WA_DeleteOnClose);
    const QDate day = THotelSetupTX::SystemDateGet();
    log->FromDate = day;
    log->ToDate = day;
    auto xx = std::make_unique<TOrvantaExecuterLogXX>();
    xx->LoadData(day, day);
    log->SetXX(std::move(xx));
    QMdiSubWindow* sub = MdiArea()->addSubWindow(log);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    TTForm::CenterOverParent(this, sub);
    sub->showMaximized();
    setUpdatesEnabled(true);
}

} // namespace vendrix
