// What reaches a till from outside it and must not command it: the on-screen
// keyboard setting that every till of the database shares, the texts of a bill
// on their way to a receipt printer, and a fiscal unit library that never answers.

#include "ReceiptOutputFixture.h"

#include "core/Dialog.h"
#include "core/TrustedFile.h"
#include "core/platform/OnScreenKeyboard.h"
#include "receipts/output/BillReportItem.h"
#include "receipts/output/EscPosText.h"
#include "receipts/output/ReceiptWCX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace vendrix {

namespace {

// Adds to the receipt fixture a prompter that records what the user is told and a temporary folder
// for scripts and journals. The folder is removed with the fixture.
class OutsideInput : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The dialogs point at a member of this fixture, so the pointer is cleared while that
        // member still exists.
        TDialog::SetPrompter(nullptr);
        TReceiptOutputTest::TearDown();
    }

    // A script that writes its arguments to AOut, in AFolder (the test's own by default).
    QString Script(const QString& AName, const QString& AOut, QFileDevice::Permissions AMode,
                   const QString& AFolder = QString())
    {
        const QString program = AFolder.isEmpty() ? folder.filePath(AName) : QDir(AFolder).filePath(AName);
        QFile script(program);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // $# is the number of arguments, so a start without any writes "ran 0". A missing file
        // means that the script never ran.
        script.write(QStringLiteral("#!/bin/sh\necho \"ran $#\" > '%1'\n").arg(AOut).toUtf8());
        script.close();
        // Set explicitly after writing, so the file ends up with exactly AMode. The process's
        // umask, which can strip write rights from a new file, does not change it.
        script.setPermissions(AMode);
        return program;
    }

    TRecordingPrompter prompter;
    QTemporaryDir folder;
};

// Every text the log was handed, one entry a line.
QString LogText(const TRecordingLog& ALog)
{
    QString text;
    // What is added depends on the entry's real type: parameters give their text and values,
    // string lists their lines. An entry of any other type still leaves its method name.
    for (const auto& entry : ALog.Posted) {
        text += entry->MethodName + QLatin1Char(' ');
        if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
            text += values->Text + QLatin1Char(' ') + values->ParseConstArray().join(QLatin1Char(' '));
        else if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
            text += lines->StringList.join(QLatin1Char(' '));
        text += QLatin1Char('\n');
    }
    return text;
}

// Waits up to two seconds for the file, then 50 ms more so that its content is written too. If the
// file never comes the result is false.
bool WaitForFile(const QString& AFileName)
{
    for (int i = 0; i < 200 && !QFile::exists(AFileName); ++i)
        QThread::msleep(10);
    QThread::msleep(50);
    return QFile::exists(AFileName);
}

} // namespace

// All scripts write to the same file, so one look at it tells whether anything ran. Each refusal
// is then told apart by the start of its message.
TEST_F(OutsideInput, TheKeyboardSettingChoosesOnlyAProgramNobodyButRootCanChangeAndPassesItNoArguments)
{
    ASSERT_TRUE(folder.isValid());
    const QString out = folder.filePath(QStringLiteral("ran.txt"));
    // The two modes differ in the rights of others. The write right for others is the one that has
    // to get a program refused.
    const auto own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const auto everyone = own | QFileDevice::WriteOther | QFileDevice::ExeOther | QFileDevice::ReadOther;
    // The administrator's programs lie in the installation's folder (the test
    // program's own); the same program of root's anywhere else is refused.
    const QString installation = TOnScreenKeyboard::InstallationFolder();
    const QString tag = QString::number(QCoreApplication::applicationPid());
    const QString good = Script(QStringLiteral("keyboard-") + tag, out, own, installation);
    const QString open = Script(QStringLiteral("open-keyboard-") + tag, out, everyone, installation);
    const QString foreign = Script(QStringLiteral("foreign-keyboard-") + tag, out, own, installation);
    // These three lie outside the temporary folder and are not removed with it, so the guard does
    // it, also after a failed ASSERT.
    const auto removed = qScopeGuard([&] {
        for (const QString& file : {good, open, foreign})
            QFile::remove(file);
    });
    // The same script with the same owner and mode as the accepted one. Only its folder differs,
    // so the folder alone must decide.
    const QString elsewhere = Script(QStringLiteral("keyboard"), out, own);
    // The scripts belong to whoever runs the tests. Without root even the good one is another
    // user's program, so the last case expects a start only as root.
    const bool root = ::geteuid() == 0;
    if (root) {
        // Only root may give a file away, which is why this is tied to root. The script then
        // differs from the accepted one in its owner alone.
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }
    struct Case {
        const char* Name;
        QString Setting;
        bool Runs;
        const char* Message; // the start of what the user is told
    };
    // The first setting starts with a slash and is taken whole as one path, arguments included, so
    // no such file is found. The second is no path and is handled as a keyboard's name.
    const Case cases[] = {
        {"a shell with a command", QStringLiteral("/bin/sh -c \"touch %1\"").arg(out), false, "File not found: "},
        {"a command by name", QStringLiteral("sh -c 'touch %1'").arg(out), false, "The on-screen keyboard "},
        {"a program others may change", open, false, "The on-screen keyboard "},
        {"a program of another user", root ? foreign : good, false, "The on-screen keyboard "},
        {"a program of root's outside the installation's folder", elsewhere, false, "The on-screen keyboard "},
        {"the system's shell", QStringLiteral("/usr/bin/dash"), false, "The on-screen keyboard "},
        {"a program of root's", good, root, ""},
    };
    // The arguments name the same output file. In a refused case a file created through them would
    // be noticed just like one written by a script.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnScreenKeyboardParams, QStringLiteral("-c 'touch %1'").arg(out), 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removed before each start, or a file from an earlier round would pass for this round's.
        QFile::remove(out);
        prompter.Messages.clear();
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnScreenKeyboard, c.Setting, 0));
        TRecordingLog log;
        TAbstractLogBase* previous = GetGlobalLog();
        SetGlobalLog(&log);
        TReceiptWCX controller;
        controller.DoKeyboard();
        // Put back before any check, because an ASSERT can leave the test here and the global
        // pointer would be left on a log that is gone.
        SetGlobalLog(previous);
        if (c.Runs) {
            EXPECT_TRUE(WaitForFile(out));
            QFile ran(out);
            ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
            EXPECT_EQ(ran.readAll(), "ran 0\n") << "no argument of the database reaches the program";
            EXPECT_TRUE(prompter.Messages.isEmpty());
            EXPECT_TRUE(LogText(log).contains(QStringLiteral("started ") + good)) << "the log names what ran";
        } else {
            // A program started by mistake needs a moment to write its file, so the absence is
            // checked after a pause.
            QThread::msleep(100);
            EXPECT_FALSE(QFile::exists(out));
            EXPECT_TRUE(controller.KeyboardFile.isEmpty());
            ASSERT_EQ(prompter.Messages.size(), 1);
            EXPECT_TRUE(prompter.Messages[0].startsWith(QLatin1String(c.Message)))
                << prompter.Messages[0].toStdString();
        }
    }
}

// Each setting is tried by all three kinds of user, and the result is checked twice: by what the
// write reports and by what is stored afterwards.
TEST_F(OutsideInput, TheKeyboardSettingChangesOnlyWithTheHotelSetUpRight)
{
    struct Case {
        const char* Name;
        bool SignedIn;
        bool Right;
        bool Changed;
    };
    const Case cases[] = {
        {"the program's own start", false, false, true},
        {"a user without the right", true, false, false},
        {"a user with the right", true, true, true},
    };
    for (const TSetting setting : {hsOnScreenKeyboard, hsOnScreenKeyboardParams, hsExportFileLocation})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            // The case is captured by value in both functions, since the source stays installed
            // after the loop's variable has gone.
            THotelSetupMX::SetUserSource([c] {
                return TSettingsUser{c.SignedIn, c.SignedIn ? 41 : 0, [c] { return c.Right; }};
            });
            // The length of the case's name makes the value differ per case: 23, 24 and 21. After
            // the refused second write the setting still ends in 23, which cannot be mistaken for
            // 24.
            const QString value = QStringLiteral("/usr/bin/%1").arg(QLatin1String(c.Name).size());
            bool changed = false;
            // A refusal may come as false or as an exception. Both count as not changed.
            try {
                changed = THotelSetupTX::SetSetting(setting, value, 0);
            } catch (const std::exception&) {
                changed = false;
            }
            EXPECT_EQ(changed, c.Changed);
            EXPECT_EQ(THotelSetupTX::Setting(setting, 0) == value, c.Changed);
        }
}

// Puts control characters into the bill's texts and then takes the printed job apart: its known
// start and end are cut off, and what lies between may hold nothing but printable bytes and line
// feeds.
TEST_F(OutsideInput, ControlBytesInTheTextsOfABillLeaveOnlyTheLayoutsCommandsInThePrintersJob)
{
    const int folio = SoldAndPaidInCash();
    TReceiptCX controller;
    Prepare(controller);
    TOutput output(folio);
    ASSERT_TRUE(output.Made);
    // The bill is written once with its normal texts. They are replaced afterwards in the loaded
    // rows, so the changed texts meet the printing alone.
    ASSERT_TRUE(controller.DoReceiptWrite(output.Manager));
    // ESC p (drawer), GS V (cut), ESC @ (reset), a lone surrogate, C1 and DEL.
    const QString hostile = QStringLiteral("A\x1bp\x00\x19\xfa\x1dV\x42\x00\x1b@") + QChar(0xD800) + QChar(0x9B)
                            + QChar(0x7F) + QStringLiteral("\tZ");
    TBasicClient& bill = output.Manager.BillCD();
    bill.Edit();
    // Fields the bill does not have are passed over, so the list may name more than a given bill
    // holds.
    for (const char* field : {"HotelName", "HotelAddress", "HotelZipCode", "HotelCity", "HotelSeNo", "InvoiceNumber",
                              "CashRegisterMarking", "ExternalNumber", "GiroIdentificationNumber"})
        if (bill.FieldExists(QLatin1String(field)))
            bill.SetFieldByName(QLatin1String(field), hostile);
    bill.Post();
    for (TBasicClient* rows : {&output.Manager.WareCD(), &output.Manager.PaymentCD()})
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->SetFieldByName(QStringLiteral("Text"), hostile);
            rows->Post();
        }
    TBillReportItem item(output.Manager);
    for (const bool kick : {false, true}) {
        SCOPED_TRACE(kick ? "with the drawer kick" : "without");
        spooler.Jobs.clear();
        item.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
        ASSERT_TRUE(item.DoPrintReport(kick));
        ASSERT_EQ(spooler.Jobs.size(), 1u);
        const QByteArray job = spooler.Jobs[0].Data;
        // The drawer command belongs to the job's start when a kick is asked for, so the expected
        // start is built with the same flag. A kick found in the body would be one that came from
        // the texts.
        const QByteArray start = EscPosJobStart(kick);
        const QByteArray end = EscPosJobEnd();
        ASSERT_TRUE(job.startsWith(start));
        ASSERT_TRUE(job.endsWith(end));
        const QByteArray body = job.mid(start.size(), job.size() - start.size() - end.size());
        // The cast matters where char is signed: the byte 0xFA would be -6 there and fail the
        // comparison with 0x20, although it is a printable character.
        for (const char b : body)
            EXPECT_TRUE(b == '\n' || static_cast<unsigned char>(b) >= 0x20) << int(b);
        // DEL lies above 0x20 and passes the loop, so it needs a check of its own.
        EXPECT_FALSE(body.contains(char(0x7F)));
        // Seventeen characters become seventeen bytes. ESC, NUL, 0x19, GS, the surrogate, 0x9B and
        // DEL turn into question marks, the tab into a space, and \x42 is simply the letter B.
        EXPECT_TRUE(body.contains("A?p??\xfa?VB??@??? Z")) << "each character one printable byte";
    }
}

// Follows one sale through three stages: the time-out that refuses the bill, the late answer that
// must change nothing, and the repeated send that completes the bill.
TEST_F(OutsideInput, AFiscalUnitThatDoesNotAnswerInTimeRefusesTheBillWhosePendingSendIsCompletedLater)
{
    auto* wrapper = dynamic_cast<TFcuDLL*>(TFiscalDLL::GetFCU(0));
    ASSERT_NE(wrapper, nullptr);
    // The till gives up after 200 ms while the unit takes 1500 ms, so the answer arrives well
    // after the refusal.
    wrapper->SetTimeOut(200);
    unit->HangMs = 1500;
    // The journal lists what the unit registered, independently of what the till believes.
    unit->JournalFile = folder.filePath(QStringLiteral("unit-journal.txt"));
    const int folio = SoldAndPaidInCash();
    TReceiptCX controller;
    Prepare(controller);
    int asked = 0;
    // Stands for the person asked how to go on. It counts the question and answers that the unit
    // did not succeed, which lets the bill be cancelled.
    TCashBoxMX::Shared().OnRecoverOption = [&](TCashBoxMX& AManager) {
        ++asked;
        AManager.SetResponseSuccessFCU(false);
    };
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    TOutput output(folio);
    ASSERT_TRUE(output.Made);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(controller.DoReceiptWrite(output.Manager));
    // The limit lies below the unit's 1500 ms, so staying under it proves that the till did not
    // wait for the answer.
    EXPECT_LT(clock.elapsed(), 1400) << "the till waited no longer than the time-out";
    EXPECT_EQ(output.Manager.ResultCode, rcfFcuRequired);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Stored(folio), QStringLiteral("cancelled")) << "the bill stays unregistered";
    EXPECT_TRUE(spooler.Jobs.empty()) << "nothing is printed";
    EXPECT_EQ(Balance(folio), balanceBeforePayment) << "the payment is reversed";
    // The unit's answer comes later, is logged and changes nothing.
    for (int i = 0; i < 300 && unit->Answered == 0; ++i)
        QThread::msleep(10);
    QThread::msleep(50);
    SetGlobalLog(previous);
    EXPECT_TRUE(LogText(log).contains(QStringLiteral("TFcuDLL.SendReceipt late answer, counted as a refusal")))
        << LogText(log).toStdString();
    EXPECT_EQ(Stored(folio), QStringLiteral("cancelled"));
    // The unit answers at once again and the time-out is widened, so the repeated send cannot run
    // into the same refusal.
    unit->HangMs = 0;
    wrapper->SetTimeOut(20000);

    // The unit did register the sale it answered late: the send's record was
    // kept, and sent again before the folio's next bill it completes that bill
    // without a second registration.
    ASSERT_EQ(FakeUnitJournal(unit->JournalFile).size(), 1);
    // Limited to this folio. One finished send turns the stored state from cancelled to valid,
    // while the journal keeps its single entry.
    const TCashBoxMX::TPendingOutcome outcome = TCashBoxMX::FinishPendingSends(QString(), folio);
    EXPECT_EQ(outcome.Finished, 1);
    EXPECT_TRUE(Stored(folio).startsWith(QStringLiteral("valid "))) << Stored(folio).toStdString();
    EXPECT_EQ(FakeUnitJournal(unit->JournalFile).size(), 1) << "registered once";
}

} // namespace vendrix
