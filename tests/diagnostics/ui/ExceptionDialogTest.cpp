// An exception that reaches the program's event loop: the report is made and stored
// once, and the exception dialog shows it; a background thread reports silently.

#include "DiagnosticsFixture.h"
#include "ScriptedPrompter.h"

#include "core/ui/FormReportError.h"
#include "diagnostics/ErrorLogStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

namespace vendrix {

namespace {

// Throws from its event handler, as a slot of a form might.
class TThrower : public QObject {
public:
    explicit TThrower(std::function<void()> AThrow) : FThrow(std::move(AThrow)) {}
    bool event(QEvent* AE) override
    {
        if (AE->type() == QEvent::User)
            FThrow();
        return QObject::event(AE);
    }

private:
    std::function<void()> FThrow;
};

class ExceptionDialog : public TDiagnosticsTest {
protected:
    void SetUp() override
    {
        TDiagnosticsTest::SetUp();
        TErrorLogStore::Install();
        TfrmReportError::InstallAsExceptionHook([this] { ++Ended; });
    }

    // Delivers an event whose handler throws; the dialog, when it shows, is answered.
    void Throw(TThrower& AThrower, bool ARecover)
    {
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TfrmReportError*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            ShortMessages << dialog->mmEMsg()->toPlainText();
            (ARecover ? dialog->rbRecover() : dialog->rbDontRecover())->setChecked(true);
            dialog->bbReport()->click();
        });
        answer.start();
        QCoreApplication::postEvent(&AThrower, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&AThrower, QEvent::User);
    }

    int Ended = 0;
    QStringList ShortMessages;
};

} // namespace

TEST_F(ExceptionDialog, AnUnhandledExceptionIsStoredOnceAndShownEachTime)
{
    TThrower thrower([] {
        throw EOrvantaException(QStringLiteral("TFolioMX"), QStringLiteral("Post"), QStringLiteral("Posting failed"));
    });
    // The same place fails twice: the user goes on the first time and closes the
    // program the second.
    for (bool recover : {true, false}) {
        Throw(thrower, recover);
        EXPECT_TRUE(TMadExceptDebugHandler::GetErrorReportText().contains(
            QStringLiteral("  2.6 Message       : TFolioMX.Post: Posting failed\r\n")));
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 1) << "the same error again is not stored again";
    }
    // The report keeps where it failed; the user reads the message alone.
    EXPECT_EQ(ShortMessages, QStringList(2, QStringLiteral("Posting failed"))) << "but shown again";
    EXPECT_EQ(Ended, 1) << "only the second time the user chose to close the program";

    QSqlQuery q = db.Exec("SELECT Note FROM ErrorLog");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("  0.5 Silently           : False")));
}

TEST_F(ExceptionDialog, AChangedBusinessDateEndsTheProgramWithoutAReport)
{
    TScriptedPrompter prompter;
    TThrower thrower([] {
        throw EDateChangedException(QStringLiteral("TDbState"), QStringLiteral("Reconnect"),
                                    QStringLiteral("The system date has changed"));
    });
    Throw(thrower, true);
    EXPECT_EQ(prompter.Messages, QStringList({"The system date has changed"}));
    EXPECT_EQ(Ended, 1);
    EXPECT_TRUE(ShortMessages.isEmpty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 0);
}

TEST_F(ExceptionDialog, ABackgroundThreadReportsWithoutADialog)
{
    QThread worker;
    worker.start();
    auto* thrower = new TThrower([] { throw std::runtime_error("Key card encoder timed out"); });
    thrower->moveToThread(&worker);
    QCoreApplication::postEvent(thrower, new QEvent(QEvent::User));
    for (int i = 0; i < 500 && Scalar("SELECT COUNT(*) FROM ErrorLog") == 0; ++i)
        QThread::msleep(10);
    worker.quit();
    worker.wait();
    // An object of a finished thread may be deleted from any thread.
    delete thrower;
    QSqlQuery q = db.Exec("SELECT Note FROM ErrorLog");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("  2.6 Message       : Key card encoder timed out")));
    EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("  0.5 Silently           : TRUE")));
    EXPECT_EQ(Ended, 0);
}

} // namespace vendrix
