#include "SaleRoadHarness.h"

#include "controls/ui/FrameNoPad.h"
#include "core/ApplicationEnd.h"
#include "core/Win32CL.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/FolioFX.h"
#include "login/ui/FormLogin.h"
#include "login/ui/LoginFrame.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "shell/mainwindow/StartUp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <utility>

namespace vendrix {

namespace {

// What a test name may hold in a file name.
QString FileNamePart(QString AText)
{
    for (QChar& c : AText)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return AText;
}

// Notes whether a widget has seen the pointer at a point.
class TPointerSeen : public QObject {
public:
    TPointerSeen(QWidget* AWidget, QPoint APoint) : FWidget(AWidget), FPoint(APoint)
    {
        AWidget->installEventFilter(this);
    }
    ~TPointerSeen() override
    {
        if (FWidget)
            FWidget->removeEventFilter(this);
    }
    bool Seen() const { return FSeen; }

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::MouseMove)
            FSeen = FSeen || static_cast<QMouseEvent*>(AEvent)->position().toPoint() == FPoint;
        else if (AEvent->type() == QEvent::HoverMove)
            FSeen = FSeen || static_cast<QHoverEvent*>(AEvent)->position().toPoint() == FPoint;
        return false;
    }

private:
    QPointer<QWidget> FWidget;
    QPoint FPoint;
    bool FSeen = false;
};

} // namespace

void TSaleRoad::SetUp()
{
    TFormsDbTest::SetUp();
    // The output rules are the terminal's the till runs on, as the script writes
    // them for the computer it runs on.
    QString refusal;
    const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(TWin32CL::GetTerminal(QString(), true),
                                                                              refusal);
    ASSERT_TRUE(written) << refusal.toStdString();
    sample = *written;
    ReadyTheStart();
}

void TSaleRoad::ReadyTheStart()
{
    GetLoginSMX()->Logout(false, false);
    // Rights and folio settings are cached across databases.
    TPersonelAccessFX::Shared().Invalidate();
    TFolioMX::ForgetSettings();
    TFolioFX::ForgetBillApprovalFolioTypes();
    // The dialog lives as long as the process: it reads this database's hotels
    // again, as at a program's first start.
    GetFormLogin()->LoginFrame->cbHotel->clear();
    FOwner = std::make_unique<QObject>();
    TStartUp::SetMainFormFactory([] { return new TSaleRoadTill; });
}

void TSaleRoad::WatchForDialogs()
{
    FDialogWatch = new QTimer(FOwner.get());
    QObject::connect(FDialogWatch, &QTimer::timeout, FOwner.get(), [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || qobject_cast<TFormLogin*>(dialog) || dialog == FAnswering || FDialogsToTheCase)
            return;
        if (FNextDialog) {
            QPointer<QWidget> answered = std::exchange(FAnswering, dialog);
            std::exchange(FNextDialog, {})(dialog);
            FAnswering = answered;
            return;
        }
        Picture(QStringLiteral("unexpected-dialog"), dialog);
        ADD_FAILURE() << "an unexpected dialog waits: " << dialog->metaObject()->className() << " \""
                      << dialog->windowTitle().toStdString() << "\"";
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog->isVisible())
            dialog->close();
    });
    FDialogWatch->start(FNextDialog ? 50 : 1000);
}

void TSaleRoad::AtNextDialog(std::function<void(QWidget*)> AAct)
{
    FNextDialog = std::move(AAct);
    // Sooner than the watch's round: the person answers as the dialog shows. Set
    // before the start, it waits for the watch the start begins.
    if (FDialogWatch)
        FDialogWatch->start(FNextDialog ? 50 : 1000);
}

void TSaleRoad::TearDown()
{
    EndTill();
    TFormsDbTest::TearDown();
}

void TSaleRoad::EndTillForANewStart()
{
    EndTill();
    ReadyTheStart();
}

void TSaleRoad::EndTill()
{
    delete FDialogWatch;
    FDialogWatch = nullptr;
    FNextDialog = {};
    delete FTill.data();
    FStartUp.reset();
    FOwner.reset();
    TStartUp::SetLoginDialog({});
    TStartUp::SetMainFormFactory({});
    TApplicationEnd::ResetForTests();
}

bool TSaleRoad::Start(const std::function<void(TFormLogin*)>& AAtLogin)
{
    bool seen = false;
    // The dialog shows in the start-up's own event loop: the script waits for it.
    std::function<void(int)> atDialog = [&](int ATries) {
        auto* dialog = qobject_cast<TFormLogin*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (ATries > 0)
                QTimer::singleShot(10, [&, ATries] { atDialog(ATries - 1); });
            return;
        }
        seen = true;
        AAtLogin(dialog);
        // The dialog closes once its own loop runs again.
        if (dialog->ModalResult() == mrNone) {
            ADD_FAILURE() << "the login dialog is still open after the login (" << GetLoginSMX()->SignedIn() << ", "
                          << dialog->LoginFrame->Password().size() << " digits typed, user "
                          << dialog->LoginFrame->UserName().toStdString() << ") "
                          << prompter.Messages.join(u'|').toStdString();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    };
    QTimer::singleShot(0, [&] { atDialog(1000); });
    FStartUp = std::make_unique<TStartUp>(FOwner.get());
    const TStartUp::TOutcome outcome = FStartUp->Run({});
    EXPECT_TRUE(seen) << "the start-up showed no login dialog";
    EXPECT_EQ(outcome, TStartUp::soRunning) << prompter.Messages.join(u'|').toStdString();
    FTill = FStartUp->MainForm();
    if (!FTill)
        return false;
    // The dialogs the first show brings (the cash change at a fiscal till) are
    // watched like any other.
    WatchForDialogs();
    // As the program shows it, on a screen of a till's size.
    FTill->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(FTill));
    FTill->resize(1366, 768);
    QApplication::processEvents();
    return true;
}

bool TSaleRoad::Restart(const std::function<void(TFormLogin*)>& AAtLogin)
{
    EndTillForANewStart();
    return Start(AAtLogin);
}

void TSaleRoad::LogIn(TFormLogin* ADialog, TBy ABy)
{
    TLoginFrame* frame = ADialog->LoginFrame;
    QComboBox* departments = frame->cbDepartment;
    const int bar = departments->findText(TSampleHotel::DepartmentName());
    ASSERT_GE(bar, 0) << "the bar is not in the department list";
    if (ABy == byMouse) {
        ASSERT_TRUE(Activate(ADialog));
        // The list opens on a click, and the bar is picked from it.
        Click(departments);
        QAbstractItemView* list = departments->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); })) << "the department list did not open";
        // A release right after the list opened is taken as the opening click's.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        const QRect item = list->visualRect(departments->model()->index(bar, departments->modelColumn()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    } else {
        // Nobody clicks: the dialog has the keyboard as it opens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(ADialog)) << "the login dialog needs a click before it takes keys";
        // The department's label's mnemonic, then the bar by its first letters.
        QTest::keyClick(ADialog, Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), departments) << "Alt+D did not reach the department list";
        // The bar by its first letters, typed until it is chosen: a letter typed
        // after the list's search interval starts a search of its own.
        for (const QChar letter : TSampleHotel::DepartmentName()) {
            if (departments->currentIndex() == bar)
                break;
            QTest::keyClicks(departments, QString(letter));
        }
    }
    ASSERT_EQ(departments->currentIndex(), bar) << "the bar was not chosen";
    ASSERT_TRUE(frame->PinpadVisible()) << "the bar logs in by PIN: the number pad shows";
    Picture(QStringLiteral("1-login-department"), ADialog);
    // The PIN, digit by digit: the last one logs the cashier in without OK.
    if (ABy == byMouse) {
        for (const QChar digit : sample.Pin)
            Click(frame->FrameNoPadSimple->Digit(digit.digitValue()));
    } else {
        QTest::keyClick(ADialog, Qt::Key_P, Qt::AltModifier);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, frame->edPassword) << "Alt+P did not reach the PIN";
        QTest::keyClicks(focused, sample.Pin);
    }
}

QString TSaleRoad::PictureFolder()
{
    return QDir(QStringLiteral(SALEROAD_PICTURES))
        .filePath((TTestDatabase::UsePostgres() ? QStringLiteral("postgres/") : QStringLiteral("sqlite/"))
                  + QGuiApplication::platformName());
}

QString TSaleRoad::Picture(const QString& AStep, QWidget* AWidget)
{
    QWidget* widget = AWidget ? AWidget : FTill.data();
    if (!widget)
        return QString();
    QApplication::processEvents();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = FileNamePart(QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.')
                                      + QString::fromLatin1(test->name()))
                         + QLatin1Char('-') + AStep + QStringLiteral(".png");
    QDir().mkpath(PictureFolder());
    const QString path = QDir(PictureFolder()).filePath(name);
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    return path;
}

namespace {

// The menus from a menu bar's title down to the one that holds AItem.
bool MenuPath(const QList<QAction*>& AActions, QAction* AItem, QList<QAction*>& APath)
{
    for (QAction* action : AActions) {
        if (!action->isVisible())
            continue;
        if (action == AItem)
            return true;
        if (QMenu* menu = action->menu()) {
            APath << action;
            if (MenuPath(menu->actions(), AItem, APath))
                return true;
            APath.removeLast();
        }
    }
    return false;
}

} // namespace

void TSaleRoad::ChooseMenuItem(QAction* AItem, TBy ABy)
{
    ASSERT_TRUE(AItem && FTill);
    QMenuBar* bar = nullptr;
    QList<QAction*> path;
    for (QMenuBar* shown : FTill->findChildren<QMenuBar*>())
        if (shown->isVisible() && path.isEmpty() && MenuPath(shown->actions(), AItem, path))
            bar = shown;
    ASSERT_TRUE(bar && !path.isEmpty()) << AItem->text().toStdString() << " is in no menu shown";
    QMenu* menu = path.first()->menu();
    if (ABy == byMouse) {
        Click(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path.first()).center());
    } else {
        const QString title = path.first()->text();
        const qsizetype amp = title.indexOf(u'&');
        ASSERT_TRUE(amp >= 0 && amp + 1 < title.size()) << title.toStdString() << " has no underlined letter";
        // Offscreen Qt leaves a menu chosen from last as the active window once it
        // closed; a window system gives the till its activation back.
        if (auto* closed = qobject_cast<QMenu*>(QApplication::activeWindow()); closed && !closed->isVisible()) {
            ASSERT_TRUE(Activate(FTill));
        }
        // The keys go where the keyboard is in the till: a window closed last may
        // have left it nowhere.
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !focused->isVisible() || focused->window() != FTill)
            focused = FTill;
        const char letter = title.at(amp + 1).toLower().toLatin1();
        QTest::keyClick(focused, letter, Qt::AltModifier);
        // After a choice by keys the menu bar may take the next Alt and letter as
        // the end of its keyboard mode: the person presses them once more.
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000))
            QTest::keyClick(bar, letter, Qt::AltModifier);
    }
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }))
        << path.first()->text().toStdString() << " did not open";
    for (qsizetype i = 1; i <= path.size(); ++i) {
        QAction* next = i < path.size() ? path.at(i) : AItem;
        if (ABy == byMouse) {
            const QPoint at = menu->actionGeometry(next).center();
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        } else {
            for (int k = 0; k < 60 && menu->activeAction() != next; ++k)
                QTest::keyClick(menu, Qt::Key_Down);
            ASSERT_EQ(menu->activeAction(), next) << "the arrows do not reach " << next->text().toStdString();
            QTest::keyClick(menu, i < path.size() ? Qt::Key_Right : Qt::Key_Return);
        }
        if (i == path.size())
            return;
        menu = next->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }))
            << next->text().toStdString() << " did not open";
    }
}

bool TSaleRoad::IdlePassesRun() const
{
    auto* pass = FTill ? FTill->findChild<QTimer*>(QStringLiteral("ActionUpdateTimer")) : nullptr;
    if (!pass)
        return false;
    // The pass's own slot was connected first: it has run when this one runs.
    int passes = 0;
    const QMetaObject::Connection counted = QObject::connect(pass, &QTimer::timeout, [&passes] { ++passes; });
    const bool run = QTest::qWaitFor([&passes] { return passes >= 2; });
    QObject::disconnect(counted);
    return run;
}

void TSaleRoad::Click(QWidget* AWidget)
{
    ASSERT_TRUE(AWidget);
    ASSERT_TRUE(AWidget->isVisible()) << AWidget->objectName().toStdString() << " is not shown";
    ASSERT_TRUE(AWidget->isEnabled()) << AWidget->objectName().toStdString() << " is not enabled";
    QTest::mouseClick(AWidget, Qt::LeftButton, {}, AWidget->rect().center());
}

void TSaleRoad::PointAt(QWidget* AWidget, QPoint APoint)
{
    ASSERT_TRUE(AWidget);
    TPointerSeen seen(AWidget, APoint);
    QTest::mouseMove(AWidget, APoint);
    // Offscreen Qt may send no move at all; the click then lands without it.
    (void)QTest::qWaitFor([&] { return seen.Seen(); }, 2000);
}

bool TSaleRoad::Activate(QWidget* AWindow)
{
    AWindow->activateWindow();
    return QTest::qWaitForWindowActive(AWindow);
}

} // namespace vendrix
