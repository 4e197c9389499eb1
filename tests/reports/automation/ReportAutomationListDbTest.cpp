// "Digital Reports": the list of the login's hotel shows the automations of the
// checked modules; Run runs the marked rows, writes "Report %s manually generated"
// for each that succeeds and names the failed ones; with none marked it says so
// and runs nothing; New, Edit and Delete need right 34 read-write. Over the work
// list only it is the "Worklist", whose Print prints each marked report on the
// printer chosen in the print dialog and whose Preview opens it as a PDF file, for
// the window's period when "Custom Period" is checked.

#include "ReportAutomationFixture.h"
#include "reports/engine/ReportEngineFixture.h"

#include "core/ui/FormRegistry.h"
#include "data/XState.h"
#include "reports/ReportFormHooks.h"
#include "reports/ReportFormRegistry.h"
#include "reports/automation/ReportAutomationCustomerXTabFX.h"
#include "reports/automation/ReportAutomationXX.h"
#include "reports/automation/ReportGenerator.h"
#include "reports/automation/ui/RegisterReportsAutomationForms.h"
#include "reports/automation/ui/ReportAutoPatternFrm.h"
#include "support/RecordingPrintSpooler.h"
#include "support/RecordingPrompter.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace vendrix {

namespace {

// Stands in for a report that prepares no job. The run test counts such a run as done, not as
// failed: its row gets the manual log line and its name stays out of the error message.
class TNothingToShow : public TReportFormXX {
public:
    using TReportFormXX::TReportFormXX;
    std::optional<TReportJob> PrepareNew() override { return std::nullopt; }
};

// A report of one page, and the period each run gave it.
class TOnePage : public TReportFormXX {
public:
    using TReportFormXX::TReportFormXX;
    std::optional<TReportJob> PrepareNew() override
    {
        // Recorded before the layout is built, so each preparation counts, even when the print is
        // cancelled afterwards. The work list test relies on this when it expects three periods
        // from three runs.
        Periods().push_back({GetFromDate(), GetToDate()});
        TReportLayout layout;
        layout.Name = QStringLiteral("Arrivals");
        layout.Bands.push_back(test::Band(
            TBandKind::Title, 8, {test::Text(QStringLiteral("lblTitle"), 0, 100, QStringLiteral("Arrivals today"))}));
        // The layout is moved into the job, so it must be complete by now; the single title band
        // with one text is enough to give a real PDF.
        return TReportJob{std::make_shared<TReport>(std::move(layout)), nullptr};
    }
    // Static because the registry's factory makes a new form for each request, so a member would
    // be lost with its form. The list outlives a test as well, so a test that reads it has to
    // clear it first.
    static std::vector<std::pair<QDate, QDate>>& Periods()
    {
        static std::vector<std::pair<QDate, QDate>> periods;
        return periods;
    }
};

// Puts a form registry entry and a recording prompter on top of the fixture's hotels and users.
// The tests write automations to the database, open the real window on them, call its click
// handlers and then read the prompter, the log tables and the grid.
class ReportAutomationList : public TReportAutomationTest {
protected:
    void SetUp() override
    {
        // Goes first: the database, the users and the login of BOSS have to exist before a test
        // adds automations or opens a window.
        TReportAutomationTest::SetUp();
        RegisterReportsAutomationForms();
        // Each automation made by Add is based on rartSMS, so this one entry decides which form
        // all of them run. The work list test swaps it for TOnePage.
        TReportFormRegistry::Register(rartSMS, QStringLiteral("SmsSettings"),
                                      [](const QString& AName) { return std::make_unique<TNothingToShow>(AName); });
        TDialog::SetPrompter(&prompter);
    }
    // Undoes SetUp in reverse order. The prompter is a member of the test object, so TDialog must
    // let go of its address before that object is destroyed; the base comes last because it logs
    // out and drops the caches.
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TReportFormRegistry::Unregister(rartSMS);
        TReportAutomationTest::TearDown();
    }

    // Stores an automation of hotel 1 and returns its key. AUser is the user it runs as: with 307,
    // who is inactive, the run fails. The output is a file named "out" and the period is today,
    // which the work list test expects to see overridden.
    int Add(const char* AName, int AUser, bool AWorkList = false)
    {
        TReportAutomationRecord r;
        r.Name = QLatin1String(AName);
        r.BasedOnReport = rartSMS;
        r.UserIdNumber = AUser;
        r.ExportType = raetFile;
        r.ExportName = QStringLiteral("out");
        r.DateType = radtToday;
        r.IsWorkList = AWorkList;
        TXStateGuard work(QStringLiteral("ReportAutomationList.Add"));
        TReportAutomationFX::Save(work.State(), r);
        // Needs the id that Save has put into the record, so the order of the two calls matters.
        // Both rows go through the same state and are committed together.
        TReportAutomationCustomerXTabFX::Insert(work.State(), r.Id, kHotel1);
        work.Commit();
        return r.Id;
    }

    // The window as the main window opens it, its module filter on the reports module.
    std::unique_ptr<TReportAutoPatternFrm> Open()
    {
        // The registry hands back a general form; the cast gives null when the name is unknown or
        // belongs to another class, which is why callers assert the result before using it.
        std::unique_ptr<TReportAutoPatternFrm> form(
            qobject_cast<TReportAutoPatternFrm*>(TFormRegistry::Create(QStringLiteral("TReportAutoPatternFrm"))));
        if (form) {
            for (QAction* action : form->cxccbProgramPart->menu()->actions())
                action->setChecked(action->data().toInt() == 8);
            // The menu is never really shown, so it never closes by itself. The signal is sent by
            // hand to let the window take over the new checks.
            emit form->cxccbProgramPart->menu()->aboutToHide();
        }
        return form;
    }

    // The window over the work list of the hotel, as a caller of the work list opens it.
    std::unique_ptr<TReportAutoPatternFrm> OpenWorkList()
    {
        auto form = std::make_unique<TReportAutoPatternFrm>();
        for (QAction* action : form->cxccbProgramPart->menu()->actions())
            action->setChecked(action->data().toInt() == 8);
        auto* controller = new TReportAutomationXX();
        // Loaded for the work list before the window receives it; the module checks are already
        // set by then, so no menu signal is sent here.
        controller->LoadData(kHotel1, true);
        form->SetReportAutomationXX(controller);
        return form;
    }

    // Finds the first row with exactly this name, or -1. Row numbers hold only until the list is
    // read again, so tests look them up anew; item() gives null for -1, so a row that may be
    // missing has to be checked before it is used.
    int Row(TReportAutoPatternFrm& AForm, const char* AName)
    {
        for (int row = 0; row < AForm.grdList->rowCount(); ++row)
            if (AForm.grdList->item(row, TReportAutoPatternFrm::colName)->text() == QLatin1String(AName))
                return row;
        return -1;
    }

    // Reads the log of one automation from the tables, not from the window, in ascending log
    // number, whereas the window's grid puts the newest first. An automation that never ran gives
    // an empty list.
    QStringList LogTexts(int AId)
    {
        QStringList texts;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT l.Text FROM ReportAutomationLog r JOIN LogOrvanta l"
                                             " ON l.LogNumber = r.FK_LogOrvantaId WHERE r.FK_ReportAutomationId = %1"
                                             " ORDER BY l.LogNumber")
                                  .arg(AId));
        while (q.next())
            texts << q.value(0).toString();
        return texts;
    }

    TRecordingPrompter prompter;
};

TEST_F(ReportAutomationList, RunRunsTheMarkedRowsLogsTheDoneOnesAndNamesTheFailedOnes)
{
    const int done = Add("Texts", kBoss);
    // User 307 is marked inactive, and that alone sets this automation apart from "Texts", which
    // uses the same report.
    const int refused = Add("Gone", 307);
    const int unmarked = Add("Left", kBoss);
    auto form = Open();
    ASSERT_TRUE(form);
    ASSERT_GE(Row(*form, "Texts"), 0);
    ASSERT_GE(Row(*form, "Gone"), 0);
    ASSERT_GE(Row(*form, "Left"), 0);
    EXPECT_EQ(form->grdList->item(Row(*form, "Texts"), TReportAutoPatternFrm::colHotels)->text().toStdString(),
              "Fjord Hotel");

    // Nothing marked: nothing runs.
    form->btnRunClick();
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(prompter.Messages.first().startsWith(QStringLiteral("No Digital reports is selected.")));
    EXPECT_TRUE(LogTexts(done).isEmpty());

    prompter.Messages.clear();
    for (const char* name : {"Texts", "Gone"})
        form->grdList->item(Row(*form, name), TReportAutoPatternFrm::colRun)->setCheckState(Qt::Checked);
    form->btnRunClick();
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_EQ(prompter.Messages.first().toStdString(), "Error generate the following Reports: \r\nGone");
    // A successful run leaves two rows: the generator's own, here with nothing after the colon,
    // and then the one for the manual start.
    EXPECT_EQ(LogTexts(done),
              (QStringList{QStringLiteral("Texts: "), QStringLiteral("Report Texts manually generated")}));
    EXPECT_EQ(LogTexts(refused).size(), 1) << "the generator's own error row, no manual row";
    EXPECT_TRUE(LogTexts(unmarked).isEmpty());
    // The list is read again: the log shows the newest row first, and no row stays marked.
    const int row = Row(*form, "Texts");
    form->grdList->setCurrentCell(row, TReportAutoPatternFrm::colName);
    ASSERT_GE(form->grdLog->rowCount(), 1);
    EXPECT_EQ(form->grdList->item(row, TReportAutoPatternFrm::colRun)->checkState(), Qt::Unchecked);

    prompter.Messages.clear();
    // Has to be marked again because the first run cleared the check. With no failed row this
    // time, the message is the plain success text.
    form->grdList->item(row, TReportAutoPatternFrm::colRun)->setCheckState(Qt::Checked);
    form->btnRunClick();
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Report(s) sucessfully generated")});
}

TEST_F(ReportAutomationList, EditingNeedsRightThirtyFourReadWriteAndDeleteAsksFirst)
{
    const int id = Add("Texts", kBoss);
    const struct {
        const char* What;
        TAccessLevel Access;
        bool MayEdit;
    } cases[] = {{"read-write", alReadWrite, true}, {"read only", alReadOnly, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Removes the right left by the previous case, so the second pass finds only the read-only
        // row and not both.
        db.Exec(QStringLiteral("DELETE FROM PersonelAccess WHERE UserIdNumber = %1 AND AreaNumber = %2 AND"
                               " AreaFunctionNumber = 34")
                    .arg(kClerk)
                    .arg(int(ppVendrix)));
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (%1, %2, 34, %3)")
                    .arg(kClerk)
                    .arg(int(ppVendrix))
                    .arg(int(c.Access)));
        // Signing in again also invalidates the cached access rights; without that the row just
        // written by plain SQL might not be seen.
        SignIn("CLERK");
        auto form = Open();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->MayEdit(), c.MayEdit);
        EXPECT_EQ(form->bbDelete->isEnabled(), c.MayEdit);
        EXPECT_TRUE(form->btnRun->isEnabled()) << "anyone who sees the list runs it";
        form->grdList->setCurrentCell(Row(*form, "Texts"), TReportAutoPatternFrm::colName);
        prompter.Messages.clear();
        prompter.Answers = {int(mrNo)};
        // Called directly, so it runs even where the button is disabled and tests the handler's
        // own check. The automation survives both cases for different reasons: with read-write the
        // question is answered No, with read only no question is asked.
        form->DeleteClick();
        EXPECT_EQ(prompter.Messages.size(), c.MayEdit ? 1 : 0);
        EXPECT_EQ(Count(QStringLiteral("ReportAutomation"), QStringLiteral("PK_ReportAutomationId = %1").arg(id)), 1);
    }
    // BOSS is given no row for right 34 by the fixture or this test, yet may delete as supervisor.
    SignIn("BOSS");
    prompter.Answers = {int(mrYes)};
    auto form = Open();
    form->grdList->setCurrentCell(Row(*form, "Texts"), TReportAutoPatternFrm::colName);
    form->DeleteClick();
    EXPECT_EQ(Count(QStringLiteral("ReportAutomation"), QStringLiteral("PK_ReportAutomationId = %1").arg(id)), 0);
    EXPECT_EQ(Row(*form, "Texts"), -1);
}

// The work list shows the work-list automations only, prints each marked report on
// the printer the print dialog chose (the report printer proposed) or opens it as a
// PDF, whatever the automation's own output, for the window's period when asked;
// a cancelled print delivers nothing and fails nothing. The whole list has none of it.
TEST_F(ReportAutomationList, TheWorkListPrintsOnTheChosenPrinterOrPreviewsAPdfForTheCustomPeriod)
{
    // SetUp has already registered a form for rartSMS, so it is taken out before the one with a
    // printable page goes in. TearDown unregisters by the same key and so removes this one.
    TReportFormRegistry::Unregister(rartSMS);
    TReportFormRegistry::Register(rartSMS, QStringLiteral("SmsSettings"),
                                  [](const QString& AName) { return std::make_unique<TOnePage>(AName); });
    TOnePage::Periods().clear();
    Add("Arrivals", kBoss, true);
    Add("Whole list only", kBoss);
    TRecordingPrintSpooler spooler({QStringLiteral("Office"), QStringLiteral("Desk")});
    QStringList asked;
    bool cancel = false;
    // Notes the proposed printer before overwriting it, so "Arrivals/" means that the proposal was
    // empty. The return value tells whether the user confirmed; cancel is captured by reference
    // and can be switched between runs.
    TReportFormHooks::SetPrinterDialog([&](const QString& ADocument, QString& APrinter, int& ACopies) {
        asked << ADocument + QLatin1Char('/') + APrinter;
        APrinter = QStringLiteral("Desk");
        ACopies = 2;
        return !cancel;
    });
    QStringList opened;
    TReportFormHooks::SetFileOpener([&](const QString& AFile) { opened << AFile; });
    // Both hooks refer to local variables of this test. The guard clears them on every way out,
    // including a failed ASSERT, and is declared after those variables so that it acts before they
    // are gone.
    const auto hooks = qScopeGuard([] {
        TReportFormHooks::SetPrinterDialog({});
        TReportFormHooks::SetFileOpener({});
    });

    {
        auto whole = Open();
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->windowTitle(), QStringLiteral("Digital Reports"));
        EXPECT_EQ(whole->btnRun->text(), QStringLiteral("Run"));
        // The window is never shown, so isVisible() would be false for everything. isVisibleTo()
        // asks whether the control would appear if the window did.
        EXPECT_FALSE(whole->btnPreview->isVisibleTo(whole.get()));
        EXPECT_FALSE(whole->chkCustomPeriod->isVisibleTo(whole.get()));
        EXPECT_TRUE(whole->PanelBottom->isVisibleTo(whole.get()));
        EXPECT_GE(Row(*whole, "Whole list only"), 0);
    }

    auto form = OpenWorkList();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Worklist"));
    EXPECT_EQ(form->btnRun->text(), QStringLiteral("Print"));
    EXPECT_TRUE(form->btnPreview->isVisibleTo(form.get()));
    EXPECT_TRUE(form->chkCustomPeriod->isVisibleTo(form.get()));
    EXPECT_FALSE(form->PanelBottom->isVisibleTo(form.get())) << "no New, Edit or Delete";
    ASSERT_EQ(form->grdList->rowCount(), 1) << "the work list only";
    // Called before each run, since a run reads the list again and leaves no row marked.
    const auto mark = [&] {
        form->grdList->item(Row(*form, "Arrivals"), TReportAutoPatternFrm::colRun)->setCheckState(Qt::Checked);
    };

    mark();
    form->btnRunClick();
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Report(s) sucessfully generated")});
    EXPECT_EQ(asked, QStringList{QStringLiteral("Arrivals/")}) << "no report printer set up to propose";
    ASSERT_EQ(spooler.Jobs.size(), 1u) << "printed, not filed as the automation's own output says";
    EXPECT_EQ(spooler.Jobs.front().Printer, QStringLiteral("Desk"));
    EXPECT_EQ(spooler.Jobs.front().Copies, 2);
    EXPECT_TRUE(spooler.Jobs.front().Data.startsWith("%PDF"));
    EXPECT_TRUE(opened.isEmpty());

    // Cancelled in the print dialog: nothing printed, no failure.
    cancel = true;
    spooler.Jobs.clear();
    prompter.Messages.clear();
    mark();
    form->btnRunClick();
    EXPECT_TRUE(spooler.Jobs.empty());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Report(s) sucessfully generated")});

    // Preview for the window's own period: a PDF file opened, nothing printed.
    form->FromDate = QDate(2026, 3, 2);
    form->ToDate = QDate(2026, 3, 8);
    form->chkCustomPeriod->setChecked(true);
    asked.clear();
    mark();
    form->btnPreviewClick();
    EXPECT_TRUE(asked.isEmpty()) << "no print dialog";
    EXPECT_TRUE(spooler.Jobs.empty());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(QStringLiteral(".pdf"))) << opened.front().toStdString();
    QFile pdf(opened.front());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    // The preview leaves its file on disk, so the test deletes it; remove() closes the open file
    // first.
    pdf.remove();
    // One period each for the print, the cancelled print and the preview. The last is 2 to 8 March
    // 2026 from the window; the first comes from the automation's own setting, today.
    ASSERT_EQ(TOnePage::Periods().size(), 3u);
    EXPECT_EQ(TOnePage::Periods().back(), std::make_pair(QDate(2026, 3, 2), QDate(2026, 3, 8)));
    EXPECT_NE(TOnePage::Periods().front().first, QDate(2026, 3, 2)) << "its own period without Custom Period";
}

} // namespace

} // namespace vendrix
