// The night-audit count-down: what its button and message say, the end of the
// program after the last second with the log written out, and the button that
// only closes the form.

#include "shell/NightAuditTimerForm.h"

#include "core/ApplicationEnd.h"
#include "core/Dialog.h"
#include "core/Log.h"

#include "support/QtPrinters.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Drives the count-down mostly by calling TimerTimer directly, so thirty seconds pass at once; the
// modal tests run the form's own loop instead. Each form counts its own seconds, while the
// warnings left, the terminating flag and the global log are shared by the whole process. TearDown
// therefore puts all three back, or one test's ending would leak into the next.
class NightAuditTimerForm : public ::testing::Test {
protected:
    void TearDown() override
    {
        TApplicationEnd::ResetForTests();
        // The tests count on 3 as the starting value, as in "30 (3)".
        TNightAuditTimerForm::SetWarningsLeft(3);
        FreeGlobalLog();
    }
    static QString Message(const TNightAuditTimerForm& AForm)
    {
        return AForm.findChild<QLabel*>(QStringLiteral("lblMessage"))->text();
    }
};

} // namespace

TEST_F(NightAuditTimerForm, TheButtonShowsSecondsAndWarningsLeftAndTheMessageTheFirstCount)
{
    TNightAuditTimerForm form;
    EXPECT_EQ(form.Seconds(), 30);
    EXPECT_EQ(form.TheCaption(), QStringLiteral("Night Audit or Web Update Warning"));
    EXPECT_EQ(form.windowTitle(), form.TheCaption());
    EXPECT_FALSE(form.IconVisible());
    form.SetUsedBy(ppVendrix);
    form.show();
    EXPECT_EQ(form.OkButton()->text(), QStringLiteral("30 (3)"));
    const QString message = Message(form);
    EXPECT_FALSE(message.contains(QLatin1String("#SEC#")));
    EXPECT_EQ(message.count(QLatin1String(" 30 seconds")), 2) << qPrintable(message);
    EXPECT_TRUE(form.Timer()->isActive());
    EXPECT_EQ(form.Timer()->interval(), 1000);

    form.TimerTimer();
    EXPECT_EQ(form.OkButton()->text(), QStringLiteral("29 (3)"));
    // Only the button counts on; the message would otherwise now say 29.
    EXPECT_EQ(Message(form), message) << "the message keeps the first count";

    // Set on the class, not on a form, so the form built next shows 2.
    TNightAuditTimerForm::SetWarningsLeft(2);
    TNightAuditTimerForm next;
    // Never shown: SetSeconds alone must bring both button and message up to date.
    next.SetSeconds(15);
    EXPECT_EQ(next.OkButton()->text(), QStringLiteral("15 (2)"));
    EXPECT_EQ(Message(next).count(QLatin1String(" 15 seconds")), 2);

    form.SetIconVisible(true);
    form.adjustSize();
    const QPixmap picture = form.grab();
    EXPECT_FALSE(picture.isNull());
    // VENDRIX_FORM_PICTURES names a folder to look at the form in.
    if (const QString pictures = qEnvironmentVariable("VENDRIX_FORM_PICTURES"); !pictures.isEmpty()) {
        EXPECT_TRUE(picture.save(pictures + QStringLiteral("/NightAuditTimerForm.png")));
    }
}

TEST_F(NightAuditTimerForm, ThirtyTicksEndTheProgramWithItsLogWrittenOut)
{
    QTemporaryDir logs;
    TGetFilelogCommonParams params;
    params.AFileFormat = {fnsDate};
    params.ALogFilePath = logs.path();
    // Creates the global log in the temporary folder, so the closing entry can be read back from
    // there.
    GetFilelog(params);

    TNightAuditTimerForm form;
    form.show();
    // Twenty-nine ticks take 30 down to 1, which must not end anything yet; the thirtieth does.
    for (int tick = 1; tick < 30; ++tick)
        form.TimerTimer();
    EXPECT_EQ(form.OkButton()->text(), QStringLiteral("1 (3)"));
    EXPECT_FALSE(TApplicationEnd::Terminating());
    EXPECT_NE(GetGlobalLog(), nullptr);

    form.TimerTimer();
    EXPECT_TRUE(TApplicationEnd::Terminating());
    EXPECT_FALSE(form.Timer()->isActive());
    EXPECT_EQ(GetGlobalLog(), nullptr) << "freed, so everything reached the file";
    QByteArray written;
    // Joins every log file at any depth, so the check does not depend on the file's dated name.
    for (QDirIterator it(logs.path(), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        written += file.readAll();
    }
    EXPECT_TRUE(written.contains("TNightAuditTimerForm.TimerTimer: Application was automaticly closed because "
                                 "NightAudit was started"))
        << written.constData();
}

TEST_F(NightAuditTimerForm, TheButtonClosesTheFormWithoutEndingTheProgram)
{
    TNightAuditTimerForm form;
    int result = -1;
    // Queued before ShowModal blocks; the zero timer fires once the modal loop runs, and its click
    // ends that loop.
    QTimer::singleShot(0, &form, [&form] { form.OkButton()->click(); });
    result = form.ShowModal();
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(TApplicationEnd::Terminating());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(NightAuditTimerForm, TheLastSecondEndsAModalShowToo)
{
    TNightAuditTimerForm form;
    form.SetSeconds(1);
    // No tick is called here: the form's own timer fires after a second. The result is mrNone, not
    // mrOk, because no button was pressed.
    EXPECT_EQ(form.ShowModal(), mrNone) << "the program's end ends the form's own loop";
    EXPECT_TRUE(TApplicationEnd::Terminating());
    EXPECT_FALSE(form.isVisible());
}

} // namespace vendrix
