// The mailer's editor and progress windows, driven by the mouse and by the keys,
// sending through the mailer to the test mail server (tests/support/smtp_sink.py):
// what the person leaves in the editor is what the server takes, a cancelled
// editor sends nothing, the progress window shows each stage while the
// transmission runs, and the error-log view's "Email" goes through both.

#include "DiagnosticsFixture.h"
#include "ScriptedPrompter.h"
#include "messaging/SmtpSink.h"

#include "diagnostics/ErrorLogStore.h"
#include "diagnostics/ui/FormErrorLogView.h"
#include "diagnostics/ui/OrvantaEmailerForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace vendrix {

namespace {

// Runs AStep on the modal window of class T as soon as it is shown.
template <class T>
void OnModal(std::function<void(T*)> AStep)
{
    // The timer has no parent and frees itself once its window has been found. With an interval of
    // 0 it fires on each pass of the event loop, including the loop that a modal window runs.
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, AStep] {
        // A modal window of another class is passed over and the timer keeps waiting. So a step
        // for the file chooser can be set up while the editor is still the active modal window.
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the step runs, because the step may open another modal window whose
            // loop would fire this timer again and repeat the step. Qt carries out deleteLater
            // only when control is back in the loop it was called from, so the timer and the
            // captured step outlive such a nested loop.
            timer->stop();
            timer->deleteLater();
            AStep(window);
        }
    });
    timer->start();
}

TOrvantaEmailerProgressForm* ProgressShown()
{
    // A progress window that exists but is hidden doesn't count, so a null result means that the
    // person sees none.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TOrvantaEmailerProgressForm*>(top); form && form->isVisible())
            return form;
    return nullptr;
}

QStringList FileNames(const TSunkMail& AMail)
{
    QStringList names;
    // Parts without a file name, such as the message body, are skipped; the names keep the order
    // of the parts in the mail.
    for (const QJsonValue& part : AMail.Parts())
        if (const QString name = part.toObject().value(QStringLiteral("filename")).toString(); !name.isEmpty())
            names << name;
    return names;
}

class EmailerForms : public TDiagnosticsTest {
protected:
    // Points a mail at the test server's STARTTLS port with the server's own CA file and login.
    // Sender, recipients and subject are left to each test.
    void Address(TOrvantaEmailerCL& AMail)
    {
        AMail.Host = QStringLiteral("127.0.0.1");
        AMail.Port = sink.Port("starttls");
        AMail.CAFile = sink.CAFile();
        AMail.UseAuthentication = true;
        AMail.UserName = QString::fromLatin1(TSmtpSink::kUser);
        AMail.Password = QString::fromLatin1(TSmtpSink::kPassword);
    }
    TSmtpSink sink;
};

} // namespace

TEST_F(EmailerForms, TheEditorSendsWhatThePersonLeftInItWhileTheProgressShowsEachStage)
{
    QTemporaryDir files;
    const QString extra = files.filePath(QStringLiteral("till.log"));
    {
        // The inner scope closes the file, so its text is on disk before the editor attaches it.
        QFile file(extra);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("10:15:02 posted\n");
    }
    for (const bool byMouse : {true, false}) {
        SCOPED_TRACE(byMouse ? "by mouse" : "by keys");
        // Both passes share one server, which keeps the mails of the first pass; the second pass
        // therefore starts at 1 and expects 2.
        const int before = int(sink.Mails().size());
        TOrvantaEmailerCL mail;
        Address(mail);
        mail.From = {QStringLiteral("reception@hotel.example"), QStringLiteral("Reception")};
        mail.AddRecipient(QStringLiteral("support@maker.example"));
        mail.Subject = QStringLiteral("Orvanta Error - Disk full");
        mail.Body = QStringLiteral("See the report.");
        mail.AttachText(QStringLiteral("Disk full"), QStringLiteral("Message.txt"));
        mail.AttachStream(QByteArray("PNG", 3), QStringLiteral("ScreenDump.png"));
        struct TSeen {
            TOrvantaEmailerStatus Status;
            bool Shown;
            QString Text;
        };
        QList<TSeen> seen;
        mail.OnCallback = [&seen](TOrvantaEmailerCL*, TOrvantaEmailerStatus AStatus) {
            TOrvantaEmailerProgressForm* progress = ProgressShown();
            // The window's state is recorded at the moment of the callback, since the window is
            // already gone when SendWithForms returns.
            seen << TSeen{AStatus, progress != nullptr, progress ? progress->StatusLabel()->text() : QString()};
        };

        // Set up before SendWithForms, which does not return while the editor is open; the step
        // runs from inside the editor's own loop.
        OnModal<TOrvantaEmailerEditorForm>([&](TOrvantaEmailerEditorForm* AEditor) {
            // A failed step leaves the editor cancelled, not waiting.
            const std::unique_ptr<void, std::function<void(void*)>> leave(AEditor, [AEditor](void*) {
                // A failing ASSERT returns from this lambda only and would leave the editor's loop
                // running. After a normal send the editor is no longer visible, so its result
                // isn't touched.
                if (AEditor->isVisible())
                    AEditor->reject();
            });
            EXPECT_EQ(AEditor->windowTitle(), QStringLiteral("Orvanta Email Editor"));
            EXPECT_EQ(AEditor->MailFromEdit()->text(), QStringLiteral("Reception <reception@hotel.example>"));
            EXPECT_EQ(AEditor->RecipientsMemo()->toPlainText(), QStringLiteral("support@maker.example"));
            EXPECT_EQ(AEditor->MessageMemo()->toPlainText(), QStringLiteral("See the report."));
            // Checked with ASSERT because at(1) below needs a second box. The boxes follow the
            // order of attaching: Message.txt, then the picture.
            ASSERT_EQ(AEditor->AttachmentBoxes().size(), 2);
            QCheckBox* picture = AEditor->AttachmentBoxes().at(1);
            EXPECT_EQ(picture->text(), QStringLiteral("ScreenDump.png"));
            EXPECT_TRUE(picture->isChecked());
            // The picture is left out, the till's log added, the subject changed.
            if (byMouse) {
                // The click goes near the left edge, onto the tick box itself. The default is the
                // middle of the widget, which may lie beyond the caption, where a check box
                // ignores clicks.
                QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(8, picture->height() / 2));
            } else {
                picture->setFocus();
                QTest::keyClick(picture, Qt::Key_Space);
            }
            EXPECT_FALSE(picture->isChecked());
            // The file chooser is Qt's own: the file is chosen in it directly.
            OnModal<QFileDialog>([&](QFileDialog* AChooser) {
                AChooser->selectFile(extra);
                // QFileDialog makes accept protected, while QDialog has it public. The call is
                // virtual, so the chooser's own accept still runs.
                static_cast<QDialog*>(AChooser)->accept();
            });
            if (byMouse) {
                QTest::mouseClick(AEditor->AttachAFileLabel(), Qt::LeftButton);
            } else {
                AEditor->AttachAFileLabel()->setFocus();
                QTest::keyClick(AEditor->AttachAFileLabel(), Qt::Key_Space);
            }
            // The chooser has closed by the time the click or key press returns, so the third box
            // can be checked at once.
            ASSERT_EQ(AEditor->AttachmentBoxes().size(), 3);
            EXPECT_EQ(AEditor->AttachmentBoxes().at(2)->text(), QStringLiteral("till.log"));
            QLineEdit* subject = AEditor->SubjectEdit();
            subject->setFocus();
            // Selecting the old subject makes the typed text replace it instead of being added to
            // it.
            subject->selectAll();
            QTest::keyClicks(subject, QStringLiteral("Disk full on till 3"));
            // The keyboard pass never touches the Send button: Return in the subject field has to
            // send the mail.
            if (byMouse)
                QTest::mouseClick(AEditor->SendButton(), Qt::LeftButton);
            else
                QTest::keyClick(subject, Qt::Key_Return);
        });
        ASSERT_TRUE(SendWithForms(mail, nullptr));

        const QList<TSunkMail> mails = sink.Mails();
        ASSERT_EQ(mails.size(), before + 1);
        const TSunkMail& sent = mails.constLast();
        EXPECT_EQ(sent.Header("subject"), QStringLiteral("Disk full on till 3"));
        EXPECT_EQ(FileNames(sent), QStringList({"Message.txt", "till.log"})) << "the unticked picture stays out";
        EXPECT_EQ(sent.Envelope.value(QStringLiteral("auth_user")).toString(), QString::fromLatin1(TSmtpSink::kUser));

        // Every stage reached the mailer's own handler with the window showing its
        // text, the first to the last; the window is gone at the end.
        ASSERT_GE(seen.size(), 3);
        EXPECT_EQ(seen.first().Status, pesBegin);
        EXPECT_EQ(seen.last().Status, pesEnd);
        // The last stage is left out here because the window is already hidden by then; with five
        // stages, the first four are checked.
        for (const TSeen& stage : seen.mid(0, seen.size() - 1)) {
            EXPECT_TRUE(stage.Shown) << stage.Status;
            EXPECT_EQ(stage.Text, TOrvantaEmailerCL::StatusText(stage.Status));
        }
        EXPECT_FALSE(seen.last().Shown) << "the last stage hides the window";
        EXPECT_EQ(mail.LastStatus(), pesEnd);
        EXPECT_EQ(ProgressShown(), nullptr);
    }
}

TEST_F(EmailerForms, ACancelledEditorSendsNothingAndAMailWithoutWindowsStillPublishesEveryStage)
{
    for (const bool byMouse : {true, false}) {
        SCOPED_TRACE(byMouse ? "by mouse" : "by keys");
        TOrvantaEmailerCL mail;
        Address(mail);
        mail.From = {QStringLiteral("reception@hotel.example"), QString()};
        mail.AddRecipient(QStringLiteral("support@maker.example"));
        mail.Subject = QStringLiteral("Orvanta Error - Disk full");
        OnModal<TOrvantaEmailerEditorForm>([byMouse](TOrvantaEmailerEditorForm* AEditor) {
            if (byMouse)
                QTest::mouseClick(AEditor->CancelButton(), Qt::LeftButton);
            else
                QTest::keyClick(AEditor, Qt::Key_Escape);
        });
        // Cancelling makes SendWithForms return false. The server is looked at only after both
        // passes, so neither the mouse nor the key may have reached it.
        EXPECT_FALSE(SendWithForms(mail, nullptr));
    }
    EXPECT_TRUE(sink.Mails().isEmpty());
    EXPECT_TRUE(sink.Commands().isEmpty()) << "not even connected";

    TOrvantaEmailerCL quiet;
    Address(quiet);
    quiet.From = {QStringLiteral("reception@hotel.example"), QString()};
    quiet.AddRecipient(QStringLiteral("support@maker.example"));
    quiet.Subject = QStringLiteral("No windows");
    QList<TOrvantaEmailerStatus> stages;
    bool windowShown = false;
    quiet.OnCallback = [&](TOrvantaEmailerCL*, TOrvantaEmailerStatus AStatus) {
        stages << AStatus;
        // Once set, the flag stays set, so a window seen at any one stage fails the test. The
        // check for an active modal window would catch the editor as well as the progress window.
        windowShown = windowShown || ProgressShown() || QApplication::activeModalWidget();
    };
    // With both flags false, neither the editor nor the progress window appears, yet OnCallback
    // still gets the stages from pesBegin to pesEnd.
    ASSERT_TRUE(SendWithForms(quiet, nullptr, false, false));
    EXPECT_EQ(stages.first(), pesBegin);
    EXPECT_EQ(stages.last(), pesEnd);
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(sink.Mails().size(), 1);
}

TEST_F(EmailerForms, TheErrorLogsEmailGoesThroughTheEditor)
{
    // The store must be in place before the exception is reported, or the view would have no row
    // to mail.
    TErrorLogStore::Install();
    TMadExceptDebugHandler::InvokeSilently(std::runtime_error("Disk full"));
    // The view builds its mail itself, so the server and login come from the settings here and not
    // from Address.
    SetSetting(hsHost, QStringLiteral("127.0.0.1"));
    SetSetting(hsSMTPPort, QString::number(sink.Port("starttls")));
    SetSetting(hsUserId, QString::fromLatin1(TSmtpSink::kUser));
    SetSetting(hsPassword, QString::fromLatin1(TSmtpSink::kPassword));
    config->MailCAFile = sink.CAFile();
    TfrmErrorLogView view;
    view.show();
    ASSERT_EQ(view.cxGrid1()->model()->rowCount(), 1);
    TScriptedPrompter prompter;
    // The first question asked through TDialog is answered with mrNo; a further one would get
    // mrNone.
    prompter.Answers = {mrNo};
    QString subject;
    OnModal<TOrvantaEmailerEditorForm>([&subject](TOrvantaEmailerEditorForm* AEditor) {
        // The subject is read before the click on Send, which ends the editor. It is compared
        // below with the expected text and with what the server received.
        subject = AEditor->SubjectEdit()->text();
        QTest::mouseClick(AEditor->SendButton(), Qt::LeftButton);
    });
    view.MailCurrent();
    EXPECT_EQ(subject, QStringLiteral("Orvanta Error - Disk full"));
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails.first().Header("subject"), subject);
    EXPECT_TRUE(FileNames(mails.first()).contains(QStringLiteral("Message.txt")));
}

} // namespace vendrix
