// The automation set-up and its FTP setting on both engines: what the set-up
// offers, the checks on saving in their order (the first message stands, the
// file-type checks last), the save with its hotel links, and the schedule and FTP
// sub-dialogs writing units of their own; the FTP form's port checks, its
// password mask, and its warning beside the encryption boxes in every shipped
// language with the one question before a setting without encryption is saved.

#include "ReportAutomationFixture.h"
#include "conference/recurrence/RecurringPatternFX.h"
#include "core/Dialog.h"
#include "reports/automation/ReportAutomationCustomerXTabFX.h"
#include "reports/automation/ReportAutomationSetupFTPXX.h"
#include "reports/automation/ReportAutomationSetupXX.h"
#include "reports/automation/ui/ReportAutomationSetupFTPFrm.h"
#include "support/RecordingPrompter.h"
#include "support/ScriptedPrompter.h"
#include "support/ShippedLanguages.h"

#include <QCheckBox>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace vendrix {

namespace {

using X = TReportAutomationSetupXX;

// Every test here runs on this fixture, also under the alias ReportAutomationFtpPlain. NewSetup
// gives a set-up that Save accepts for a report such as rartTurnover, so a test changes one thing
// and sees its effect; SchedulePattern keeps one stored pattern per test.
class ReportAutomationSetup : public TReportAutomationTest {
protected:
    // A new set-up of the type, ready to save: a mailed PDF on a schedule pattern.
    std::unique_ptr<X> NewSetup(TReportAutomationReportType AType, int APattern = 0)
    {
        auto setup = std::make_unique<X>();
        // The type set comes before Prepare and Load, and the fields below only after Load(-1),
        // which starts a new record. Name and file type are left alone here, so the tests can
        // check what the set-up fills in by itself.
        setup->SetReportAutomationTypeSet({AType});
        setup->Prepare({QStringLiteral("Office")});
        setup->Load(-1);
        setup->Record.UserIdNumber = kClerk;
        setup->ExportType = raetMail;
        setup->EmailAddress = QStringLiteral("night@example.org");
        setup->Record.ScheduleType = rarptPattern;
        // Only an id above 0 is taken as the caller's pattern; the default 0 falls back on the
        // shared one, which the first call writes to the database.
        setup->Record.RecurringPatternId = APattern > 0 ? APattern : SchedulePattern();
        return setup;
    }
    int SchedulePattern()
    {
        // Googletest builds a new fixture object for each test, so FPattern starts at 0 and the
        // pattern is written once per test, however many set-ups are made.
        if (FPattern > 0)
            return FPattern;
        TRecurringPatternRecord pattern;
        pattern.Name = QStringLiteral("Every morning");
        pattern.StartTime = QStringLiteral("06:00");
        pattern.EndTime = QStringLiteral("06:00");
        pattern.RecurringPeriod = rpDaily;
        pattern.Each = 1;
        pattern.StartRecurringDateTime = QDateTime(QDate(2026, 3, 1), QTime(6, 0));
        pattern.EndRecurringOccurence = 3;
        // The scratch set-up is neither prepared nor loaded: SaveSchedule stores the pattern by
        // itself and returns its id. The row outlives the scratch object, which is why keeping the
        // id is enough.
        X scratch;
        FPattern = scratch.SaveSchedule(pattern, {{int(rtReportAutomationSchedule), QStringLiteral("1"), 0}});
        return FPattern;
    }
    int FPattern = 0;
};

TEST_F(ReportAutomationSetup, ANewSetUpFromAReportWindowOffersOnlyItsTypeAndTakesItsName)
{
    auto setup = NewSetup(rartTurnover);
    ASSERT_EQ(setup->OfferedTypes.size(), 1);
    EXPECT_EQ(setup->OfferedTypes.first().Id, int(rartTurnover));
    EXPECT_EQ(setup->OfferedTypes.first().Module, QStringLiteral("Vendrix"));
    EXPECT_EQ(setup->Record.Name, QStringLiteral("Turnover"));
    EXPECT_EQ(setup->Title(), QStringLiteral("Digital Report Setup - [Turnover]"));
    EXPECT_EQ(setup->Record.MailType, int(ramtPDF));
    // No XML (not an export) and no XLS data for this module's own reports.
    QList<int> formats;
    for (const X::TChoice& c : setup->FileFormats)
        formats << c.Id;
    EXPECT_EQ(formats, (QList<int>{ramtHTML, ramtPDF, ramtRTF, ramtExcel, ramtTxt}));
    // The list opens with an entry of id -1, the value that stands for no setting. It is therefore
    // one longer than the table: one stored setting gives two entries.
    EXPECT_EQ(setup->FTPSettings.first().Id, -1);
    EXPECT_TRUE(setup->SaveAllowed());
    // The login's hotel is checked.
    ASSERT_EQ(setup->Hotels.size(), 2);
    EXPECT_TRUE(setup->Hotels[0].Checked);
    EXPECT_FALSE(setup->Hotels[1].Checked);

    // The debtor report runs for today only; the arrival by firm takes a second period.
    auto debtor = NewSetup(rartDebtor);
    EXPECT_FALSE(debtor->DateTypeEditable());
    EXPECT_FALSE(debtor->DateType2Editable());
    auto firm = NewSetup(rartArrFirmDay);
    EXPECT_TRUE(firm->DateType2Editable());
    firm->Record.DateType2 = radtCustom;
    EXPECT_TRUE(firm->Days2Editable());
    EXPECT_FALSE(NewSetup(rartRevenue)->PrintAllowed());
}

TEST_F(ReportAutomationSetup, TheUsersOfferedAreTheEditorTheAutomaticUsersAndForASupervisorTheHotelsUsers)
{
    // Prepare alone fills Users, without a Load. Each call builds a new set-up, so the list
    // follows whoever is signed in at that moment: the call after SignIn gives the clerk's list.
    const auto codes = [] {
        X setup;
        setup.Prepare({});
        QStringList found;
        for (const X::TChoice& c : setup.Users)
            found << c.Text;
        return found;
    };
    // The database's own supervisor is an active ordinary user of hotel 1 too; the
    // system, online, hotel and inactive users are not offered.
    EXPECT_EQ(codes(), (QStringList{"BOSS", "CLERK", "ROBOTD", "ROBOTN", "SUPERVISOR"}));
    SignIn("CLERK");
    EXPECT_EQ(codes(), (QStringList{"CLERK", "ROBOTD", "ROBOTN"}));
}

TEST_F(ReportAutomationSetup, TheFirstMessageStandsAndTheFileTypeChecksComeLast)
{
    // These messages end in a full stop. The required messages of the FTP setting, checked further
    // down, have none, so the two texts are not interchangeable.
    const QString required = QStringLiteral("%1 is required.");
    struct Case {
        const char* What;
        std::function<void(X&)> Change;
        QString Expected; // empty: saved
    };
    const std::vector<Case> cases = {
        {"ready", [](X&) {}, QString()},
        {"no name before everything",
         [](X& s) {
             // Three faults at once: name, schedule and export type. Only the name is told, so its
             // check comes before the other two.
             s.Record.Name.clear();
             s.Record.ScheduleType = -1;
             s.ExportType = raetUnknown;
         },
         required.arg("Name")},
        {"a bad confirmation address", [](X& s) { s.Record.ConfirmationMail = QStringLiteral("not an address"); },
         QStringLiteral("Please enter a valid mail address\r\n - or remove mail address")},
        {"a confirmation address list", [](X& s) { s.Record.ConfirmationMail = QStringLiteral(" a@b.dk;c@d.dk "); },
         QString()},
        {"no schedule", [](X& s) { s.Record.ScheduleType = -1; }, required.arg("Schedule")},
        {"a pattern schedule without a pattern", [](X& s) { s.Record.RecurringPatternId = -1; },
         required.arg("Pattern")},
        {"security without a pattern",
         [](X& s) {
             // Security runs on a pattern too, so it is refused with the same message as a pattern
             // schedule; the fire warning list below saves with the same -1.
             s.Record.ScheduleType = rarptSecurity;
             s.Record.RecurringPatternId = -1;
         },
         required.arg("Pattern")},
        {"fire warning needs no pattern",
         [](X& s) {
             s.Record.ScheduleType = rarptFirewarningList;
             s.Record.RecurringPatternId = -1;
         },
         QString()},
        {"no export type", [](X& s) { s.ExportType = raetUnknown; }, required.arg("Export type")},
        {"mail without address", [](X& s) { s.EmailAddress = QStringLiteral("  "); }, required.arg("Email address")},
        {"file without folder",
         [](X& s) {
             s.ExportType = raetFile;
             s.FolderName.clear();
         },
         required.arg("Folder name")},
        {"FTP without setting",
         [](X& s) {
             // -1 is the id of the list's first entry, so leaving that choice in place counts as
             // no setting.
             s.ExportType = raetFTP;
             s.Record.FTPSettingId = -1;
         },
         required.arg("FTP Setting")},
        {"print as text",
         [](X& s) {
             s.ExportType = raetPrint;
             s.Record.MailType = ramtTxt;
         },
         QStringLiteral("Not possible to use File type Text when Export type is Print")},
        {"no hotel",
         [](X& s) {
             for (auto& h : s.Hotels)
                 h.Checked = false;
         },
         QStringLiteral("No hotels selected")},
        {"a user without the module's right", [](X& s) { s.Record.UserIdNumber = 304; },
         QStringLiteral("No access for user SYSTEM to report: Turnover.")},
        {"a hotel the user may not log in at", [](X& s) { s.CheckAllHotels(); },
         QStringLiteral("No access for user CLERK to hotel: City Hotel")},
        {"no file type, after an earlier message",
         [](X& s) {
             // The empty name alone would give "Name is required." Here the file type's message is
             // expected instead: the file-type checks still run after an earlier refusal, and what
             // they find takes its place.
             s.Record.Name.clear();
             s.Record.MailType = ramtUnknown;
         },
         required.arg("File type")},
        {"XML for a report form",
         [](X& s) {
             s.EmailAddress.clear();
             s.Record.MailType = ramtXML;
         },
         QStringLiteral("Not possible to use XML File type for selected Base on report")},
        {"XLS data for a report without it", [](X& s) { s.Record.MailType = ramtXLSData; },
         QStringLiteral("Not possible to use XLS Data File type for selected Base on report")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A new set-up per case keeps a change from leaking into the next one. The saved rows do
        // stay: three cases save, so the count is taken anew each time. All three rows are called
        // Turnover, so a repeated name is no reason for a refusal.
        auto setup = NewSetup(rartTurnover);
        const int before = Count(QStringLiteral("ReportAutomation"));
        c.Change(*setup);
        // Save returns a refusal or nothing. Nothing means saved, so ASSERT_FALSE around a Save in
        // this file asserts success.
        const auto refusal = setup->Save();
        EXPECT_EQ(refusal ? refusal->Message : QString(), c.Expected);
        EXPECT_EQ(Count(QStringLiteral("ReportAutomation")), before + (c.Expected.isEmpty() ? 1 : 0));
    }
    // XLS data is refused for print only where the type may use it at all.
    auto key = NewSetup(rartKeyFigure);
    key->Record.MailType = ramtXLSData;
    key->ExportType = raetPrint;
    key->Record.UserIdNumber = kBoss;
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (%1, %2, %3, 1)")
                .arg(kBoss)
                .arg(int(ppSelector))
                .arg(int(afExecReports)));
    // The right was written straight to the table, past TPersonelAccessFX, so its shared list has
    // to be dropped before the check can see it.
    TPersonelAccessFX::Shared().Invalidate();
    const auto refusal = key->Validate();
    EXPECT_EQ(refusal ? refusal->Message : QString(),
              QStringLiteral("Not possible to print report for  XLS Data File type"));
}

TEST_F(ReportAutomationSetup, ASaveWritesTheRowAndItsHotelLinksAndAnEditChangesOnlyThem)
{
    auto setup = NewSetup(rartTurnover);
    setup->CheckLoginHotelOnly();
    setup->Record.ScheduleType = rarptFirewarningList; // the pattern chosen before is not stored
    setup->Record.DaysBackward = 5;                    // not a custom period: no days
    ASSERT_FALSE(setup->Save());
    // Save puts the new row's key in Record.Id; the read-back and the second set-up both find the
    // row by it.
    const int id = setup->Record.Id;
    TReportAutomationRecord stored;
    ASSERT_TRUE(TReportAutomationFX::Read(nullptr, id, stored));
    EXPECT_EQ(stored.RecurringPatternId, -1);
    // One column holds the target of the export: the mail address here, and the printer's name
    // after the edit below.
    EXPECT_EQ(stored.ExportName, QStringLiteral("night@example.org"));
    EXPECT_EQ(stored.ExportType, int(raetMail));
    EXPECT_EQ(stored.DaysBackward, 0);
    EXPECT_EQ(stored.ReportAutomationType, kDigitalReport);
    EXPECT_EQ(TReportAutomationCustomerXTabFX::GetHotelCustomerNumberCSV(nullptr, id), QStringLiteral("1"));

    // Loaded again for an edit from a report window (an empty type set): its own type.
    X edit;
    edit.Prepare({QStringLiteral("Office")});
    ASSERT_TRUE(edit.Load(id));
    ASSERT_EQ(edit.OfferedTypes.size(), 1);
    EXPECT_EQ(edit.OfferedTypes.first().Id, int(rartTurnover));
    EXPECT_EQ(edit.EmailAddress, QStringLiteral("night@example.org"));
    EXPECT_TRUE(edit.Hotels[0].Checked);
    // A printer that is not installed stays as it was typed.
    edit.ExportType = raetPrint;
    edit.PrinterName = QStringLiteral("Gone printer");
    edit.Record.ScheduleType = rarptPattern;
    edit.Record.RecurringPatternId = SchedulePattern();
    // The hotel is already linked. Saving it again must leave one link row, which the count below
    // checks.
    edit.CheckLoginHotelOnly();
    ASSERT_FALSE(edit.Save());
    ASSERT_TRUE(TReportAutomationFX::Read(nullptr, id, stored));
    EXPECT_EQ(stored.ExportName, QStringLiteral("Gone printer"));
    // SchedulePattern() returns the id kept since NewSetup, so this adds no pattern and compares
    // with the very id set before the save.
    EXPECT_EQ(stored.RecurringPatternId, SchedulePattern());
    EXPECT_EQ(Count(QStringLiteral("ReportAutomation")), 1);
    EXPECT_EQ(Count(QStringLiteral("ReportAutomationCustomerXTab")), 1);

    // An export stores its kind.
    auto revenue = NewSetup(rartRevenue);
    // XML was refused for Turnover but is accepted for an export. This part comes last because its
    // row would upset the count of one automation above.
    revenue->Record.MailType = ramtXML;
    ASSERT_FALSE(revenue->Save());
    ASSERT_TRUE(TReportAutomationFX::Read(nullptr, revenue->Record.Id, stored));
    EXPECT_EQ(stored.ReportAutomationType, kDigitalExport);
}

TEST_F(ReportAutomationSetup, TheScheduleAndFTPSubDialogsKeepTheirUnitsAndRefuseToDeleteWhatIsUsed)
{
    auto setup = NewSetup(rartTurnover);
    const int first = setup->Record.RecurringPatternId;
    ASSERT_FALSE(setup->Save());
    // A new schedule replaces the old pattern and moves its automations, even when
    // the set-up is then closed without saving.
    TRecurringPatternRecord weekly;
    weekly.Name = QStringLiteral("Mondays");
    weekly.StartTime = QStringLiteral("07:00");
    weekly.EndTime = QStringLiteral("07:00");
    weekly.RecurringPeriod = rpWeekly;
    weekly.Daypattern = 1;
    weekly.Each = 1;
    weekly.StartRecurringDateTime = QDateTime(QDate(2026, 3, 2), QTime(7, 0));
    weekly.EndRecurringOccurence = 2;
    auto later = std::make_unique<X>();
    later->Prepare({});
    // Loading the saved automation gives the set-up its present pattern, and that is the one
    // SaveSchedule replaces. The call stores its own work, so destroying the set-up without Save
    // undoes nothing.
    ASSERT_TRUE(later->Load(setup->Record.Id));
    const int second = later->SaveSchedule(weekly, {{int(rtReportAutomationSchedule), QStringLiteral("1"), 0}});
    later.reset();
    EXPECT_NE(second, first);
    EXPECT_EQ(Count(QStringLiteral("RecurringPattern"), QStringLiteral("Id = %1").arg(first)), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FK_RecurringPatternId FROM ReportAutomation")), second);

    X other;
    other.Prepare({});
    other.Load(-1);
    // A set-up that was never saved borrows the pattern's id. The automation standing in the way
    // is then the stored Turnover, whose name the message gives.
    other.Record.RecurringPatternId = second;
    // DeleteSchedule returns text only when it refuses; value_or turns a delete that went through
    // into an empty string, which would fail the comparison.
    EXPECT_EQ(other.DeleteSchedule().value_or(QString()),
              QStringLiteral("Schedule can not be deleted. It is used for Turnover."));

    TReportAutomationSetupFTPXX ftp;
    ftp.Load(-1);
    ftp.Record.Name = QStringLiteral("Office");
    ftp.Record.Host = QStringLiteral("127.0.0.1");
    ftp.Record.Port = QStringLiteral("21");
    ftp.Record.UserName = QStringLiteral("up");
    ftp.Record.Password = QStringLiteral("pw");
    ftp.PasswordChanged = true;
    // Neither encryption mode is set here, yet Save goes through without a question: asking
    // belongs to the form, not to this class.
    ASSERT_FALSE(ftp.Save());
    // This set-up was prepared before the setting existed, so its list has to be read again. The
    // two entries are the one with id -1 and Office.
    other.ReloadFTPSettings();
    ASSERT_EQ(other.FTPSettings.size(), 2);
    EXPECT_EQ(other.FTPSettings[1].Text, QStringLiteral("Office"));
    X user;
    user.Prepare({});
    ASSERT_TRUE(user.Load(Scalar("SELECT PK_ReportAutomationId FROM ReportAutomation")));
    user.ExportType = raetFTP;
    user.Record.FTPSettingId = ftp.Record.Id;
    ASSERT_FALSE(user.Save());
    other.Record.FTPSettingId = ftp.Record.Id;
    EXPECT_EQ(other.DeleteFTPSetting().value_or(QString()),
              QStringLiteral("FTP setting can not be deleted. It is used for Turnover."));
    // Saving as mail ends the use without the test clearing FTPSettingId. The address read by Load
    // is still in the set-up, so the mail check passes.
    user.ExportType = raetMail;
    ASSERT_FALSE(user.Save());
    EXPECT_FALSE(other.DeleteFTPSetting());
    EXPECT_EQ(Count(QStringLiteral("ReportAutomationFTPSetting")), 0);
    // The list is back to the entry with id -1 with no ReloadFTPSettings call, so the delete
    // refreshes it itself.
    EXPECT_EQ(other.FTPSettings.size(), 1);
}

TEST_F(ReportAutomationSetup, TheFTPPortIsAWholeNumberAndAnEmptyNameIsToldFirst)
{
    struct Case {
        const char* Name;
        const char* Host;
        const char* Port;
        QString Expected;
    };
    const QString badPort = QStringLiteral("Invalid port given. The port has to be a value from 1 to 65535.");
    // The port is text, so both its form and its range are tried: 0 and 65536 lie just outside,
    // 65535 is the last value accepted, and 21a and -21 fail even though they contain a number.
    // The rows with two faults show the order: name and host are both told before the port.
    const Case cases[] = {
        {"Office", "h", "0", badPort},
        {"Office", "h", "65536", badPort},
        {"Office", "h", "21a", badPort},
        {"Office", "h", "-21", badPort},
        {"Office", "h", "", QStringLiteral("Port is required")},
        {"", "h", "21a", QStringLiteral("Name is required")},
        {"Office", "", "99999", QStringLiteral("Host is required")},
        {"Office", "h", "21", QString()},
        {"Office", "h", "65535", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1/%2").arg(QString::fromLatin1(c.Name), QString::fromLatin1(c.Port)).toStdString());
        TReportAutomationSetupFTPXX ftp;
        ftp.Load(-1);
        ftp.Record.Name = QString::fromLatin1(c.Name);
        ftp.Record.Host = QString::fromLatin1(c.Host);
        ftp.Record.Port = QString::fromLatin1(c.Port);
        ftp.Record.UserName = QStringLiteral("up");
        const auto refusal = ftp.Validate();
        EXPECT_EQ(refusal ? refusal->Message : QString(), c.Expected);
    }
}

TEST_F(ReportAutomationSetup, TheFTPFormShowsAStoredPasswordOnlyAsAMaskAndKeepsIt)
{
    TReportAutomationFTPSettingRecord setting;
    setting.Name = QStringLiteral("Office");
    setting.Host = QStringLiteral("127.0.0.1");
    setting.Port = QStringLiteral("2121");
    setting.UserName = QStringLiteral("up");
    setting.Password = QStringLiteral("the-secret");
    {
        // The setting is stored directly, past the form, in a unit committed before the form
        // opens. With false as the last argument the password is written; the record's Id is
        // filled in for the form to load.
        TXStateGuard work(QStringLiteral("ReportAutomationSetup.FTP"));
        TReportAutomationFTPSettingFX::Save(work.State(), setting, false);
        work.Commit();
    }
    TRecordingPrompter prompter;
    // Saved without encryption, which is asked first.
    prompter.Answers = {int(mrYes)};
    TDialog::SetPrompter(&prompter);
    {
        TReportAutomationSetupFTPFrm form;
        form.SetPK_ReportAutomationFTPSettingId(setting.Id);
        auto* password = form.findChild<QLineEdit*>(QStringLiteral("edFTPPassword"));
        ASSERT_TRUE(password);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        // Two separate things: the echo mode only hides what the field holds, so the field's text
        // itself must differ from the password too.
        EXPECT_NE(password->text(), setting.Password);
        // Only the host is changed. The password field is left as loaded, so the save must not
        // take the mask for a new password; the read-back below checks it.
        form.findChild<QLineEdit*>(QStringLiteral("edFTPHost"))->setText(QStringLiteral("ftp.example.org"));
        form.btnSaveCloseClick();
        EXPECT_EQ(form.ModalResult(), int(mrOk));
    }
    TReportAutomationFTPSettingRecord read;
    ASSERT_TRUE(TReportAutomationFTPSettingFX::Read(nullptr, setting.Id, read));
    EXPECT_EQ(read.Password, setting.Password);
    EXPECT_EQ(read.Host, QStringLiteral("ftp.example.org"));
    {
        TReportAutomationSetupFTPFrm form;
        form.SetPK_ReportAutomationFTPSettingId(setting.Id);
        form.findChild<QLineEdit*>(QStringLiteral("edFTPPort"))->setText(QStringLiteral("21a"));
        form.btnSaveCloseClick();
        EXPECT_NE(form.ModalResult(), int(mrOk));
        // The prompter serves both forms, so the newest message is the one that counts here.
        // last() needs a non-empty list, hence the ASSERT before it.
        ASSERT_FALSE(prompter.Messages.isEmpty());
        EXPECT_EQ(prompter.Messages.last(),
                  QStringLiteral("Invalid port given. The port has to be a value from 1 to 65535."));
    }
    // The prompter is a local of this test, so TDialog must let go of its address before it is
    // destroyed.
    TDialog::SetPrompter(nullptr);
}

using ReportAutomationFtpPlain = ReportAutomationSetup;

// Beside SSL/SSH and TLS the form says, in the language in use, that a server
// with neither is set up without encryption and that report automation sends it
// nothing while the hotel does not allow it (or that the login and reports
// travel unencrypted when it does); ticking either box takes it away.
TEST_F(ReportAutomationFtpPlain, TheFormWarnsBesideTheEncryptionBoxesInEveryLanguage)
{
    // Refused is the first line in both states of the hotel setting, despite its name. Refusal
    // follows it while plain FTP is not allowed, Allowed when it is.
    const struct {
        const char* Language;
        const char* Refused;
        const char* Refusal;
        const char* Allowed;
    } cases[] = {
        {"en", "The FTP server ftp.example.org is set up without encryption",
         "Report automation sends nothing to it while unencrypted FTP is not allowed.",
         "The login and the reports travel unencrypted."},
        {"da", "FTP-serveren ftp.example.org er sat op uden kryptering",
         "Rapportautomatikken sender intet dertil, så længe ukrypteret FTP ikke er tilladt.",
         "Login og rapporter sendes ukrypteret."},
        {"no", "FTP-serveren ftp.example.org er satt opp uten kryptering",
         "Rapportautomatikken sender ingenting dit så lenge ukryptert FTP ikke er tillatt.",
         "Pålogging og rapporter sendes ukryptert."},
        {"sv", "FTP-servern ftp.example.org är inställd utan kryptering",
         "Rapportautomatiken skickar ingenting dit så länge okrypterad FTP inte är tillåten.",
         "Inloggning och rapporter skickas okrypterade."},
        {"tr", "FTP sunucusu ftp.example.org şifreleme olmadan ayarlanmış",
         "Şifrelenmemiş FTP'ye izin verilmediği sürece rapor otomasyonu bu sunucuya hiçbir şey göndermez.",
         "Oturum bilgileri ve raporlar şifrelenmeden gönderilir."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        // The language object lives for one round of the loop, and the forms are built after it,
        // so their texts come up in that language.
        const TShippedLanguage language(c.Language);
        for (const bool allowed : {false, true}) {
            ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsReportAutomationAllowPlainFTP, allowed, 0));
            TReportAutomationSetupFTPFrm form;
            form.SetPK_ReportAutomationFTPSettingId(-1);
            // The host is entered after loading, and the warning is expected to name it: its text
            // follows the field.
            form.findChild<QLineEdit*>(QStringLiteral("edFTPHost"))->setText(QStringLiteral("ftp.example.org"));
            auto* warning = form.findChild<QLabel*>(QStringLiteral("lblPlainFTP"));
            ASSERT_TRUE(warning);
            // isHidden and not isVisible: the form is never shown, and Qt reports a child of an
            // unshown window as not visible whatever its own state.
            EXPECT_FALSE(warning->isHidden());
            // The table's literals are UTF-8, so they go through fromUtf8; Latin-1 would split
            // letters such as å or ş. Comparing as std::string lets a failure print readable text.
            EXPECT_EQ(warning->text().toStdString(),
                      QString::fromUtf8(c.Refused).toStdString() + "\n"
                          + QString::fromUtf8(allowed ? c.Allowed : c.Refusal).toStdString());
            // Each box is ticked and cleared alone, which shows that either one takes the warning
            // away and that it returns when neither is set.
            for (const char* box : {"cbSSLMode", "cbTLSMode"}) {
                auto* check = form.findChild<QCheckBox*>(QLatin1String(box));
                check->setChecked(true);
                EXPECT_TRUE(warning->isHidden()) << box;
                check->setChecked(false);
                EXPECT_FALSE(warning->isHidden()) << box;
            }
        }
    }
}

// Saving a setting without encryption is asked once, after the field checks: a
// "No" keeps the form and writes nothing, a "Yes" saves it; with TLS nothing is
// asked.
TEST_F(ReportAutomationFtpPlain, SavingAPlainSettingIsAskedOnceAfterTheFieldChecks)
{
    TScriptedPrompter prompter;
    TDialog::SetPrompter(&prompter);
    const QString question = QStringLiteral("The FTP server ftp.example.org is set up without encryption: its login"
                                            " and the reports would travel unencrypted.\nSave it without SSL/SSH or"
                                            " TLS?");
    const auto fill = [](TReportAutomationSetupFTPFrm& AForm, const char* APort) {
        AForm.SetPK_ReportAutomationFTPSettingId(-1);
        for (const auto& [name, text] : {std::pair{"edFTPName", "Office"}, std::pair{"edFTPHost", "ftp.example.org"},
                                         std::pair{"edFTPPort", APort}, std::pair{"edFTPUserName", "up"}})
            AForm.findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
    };
    {
        TReportAutomationSetupFTPFrm form;
        // With a bad port only the port message appears. The question would be a second entry in
        // Messages, so the exact list shows that it is not asked yet.
        fill(form, "21a");
        form.btnSaveCloseClick();
        EXPECT_EQ(prompter.Messages,
                  QStringList{QStringLiteral("Invalid port given. The port has to be a value from 1 to 65535.")});
        prompter.Messages.clear();
        form.findChild<QLineEdit*>(QStringLiteral("edFTPPort"))->setText(QStringLiteral("21"));
        prompter.Answers = {int(mrNo)};
        form.btnSaveCloseClick();
        EXPECT_EQ(prompter.Messages, QStringList{question});
        EXPECT_NE(form.ModalResult(), int(mrOk));
        EXPECT_EQ(Count(QStringLiteral("ReportAutomationFTPSetting")), 0);
        prompter.Messages.clear();
        prompter.Answers = {int(mrYes)};
        // The earlier No is not remembered: this new attempt asks again, and Yes stores the row.
        form.btnSaveCloseClick();
        EXPECT_EQ(prompter.Messages, QStringList{question});
        EXPECT_EQ(form.ModalResult(), int(mrOk));
    }
    EXPECT_EQ(Count(QStringLiteral("ReportAutomationFTPSetting"), QStringLiteral("TLSMode = 0 AND SSLMode = 0")), 1);
    prompter.Messages.clear();
    {
        TReportAutomationSetupFTPFrm form;
        fill(form, "990");
        form.findChild<QCheckBox*>(QStringLiteral("cbTLSMode"))->setChecked(true);
        form.btnSaveCloseClick();
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
        EXPECT_EQ(form.ModalResult(), int(mrOk));
    }
    // Both settings are called Office; the second is stored as a row of its own, not refused for
    // its name.
    EXPECT_EQ(Count(QStringLiteral("ReportAutomationFTPSetting")), 2);
    TDialog::SetPrompter(nullptr);
}

} // namespace

} // namespace vendrix
