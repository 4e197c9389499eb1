// The error-log viewer and the program execution log viewer open offscreen over a
// database, show their rows and stay thin over their controllers.

#include "DiagnosticsFixture.h"
#include "ScriptedPrompter.h"

#include "diagnostics/ErrorLogStore.h"
#include "diagnostics/ui/FormErrorLogView.h"
#include "diagnostics/ui/OrvantaLog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <thread>

namespace vendrix {

namespace {

// Drives both log viewers over the fixture's database. Each test first writes rows through the
// logging code itself, then opens the form and compares its grid, captions and text with what was
// written. The forms are read through their public widgets, so the checks cover what a user would
// see. Headers is the shared way to compare the grid columns.
class ViewerForms : public TDiagnosticsTest {
protected:
    // Walks the header from left to right, so a comparison covers the order and visibility of the
    // columns as well as their captions.
    QStringList Headers(QTableView* AGrid)
    {
        QStringList headers;
        QHeaderView* header = AGrid->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            // The model and isColumnHidden take logical indexes, which differ from the visual
            // position once a section has been moved.
            const int logical = header->logicalIndex(visual);
            if (!AGrid->isColumnHidden(logical))
                headers << AGrid->model()->headerData(logical, Qt::Horizontal).toString();
        }
        return headers;
    }
};

} // namespace

TEST_F(ViewerForms, TheErrorLogViewShowsAndDeletesReports)
{
    // Comes before the two exceptions, which must reach the ErrorLog table for the viewer to list
    // them.
    TErrorLogStore::Install();
    for (const char* message : {"Disk full", "Printer offline"}) {
        TMadExceptDebugHandler::InvokeSilently(std::runtime_error(message));
        // Separates the two reports in time, because the checks below depend on which one is
        // newest.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    TfrmErrorLogView form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("E Message view"));
    // An assertion, since selectRow(1) below needs the second row.
    ASSERT_EQ(form.cxGrid1()->model()->rowCount(), 2);
    EXPECT_EQ(Headers(form.cxGrid1()), QStringList({"Date", "Time", "Silent", "Program part", "User", "Description",
                                                    "System date", "Mailed"}));
    EXPECT_TRUE(form.memErrors()->toPlainText().contains(QStringLiteral("2.6 Message       : Printer offline")))
        << "the newest report is shown";
    EXPECT_TRUE(form.pnlOlderMessages()->text().startsWith(QStringLiteral("Received yesterday: 0   Received today: ")));
    EXPECT_FALSE(form.cxGrid1()->model()->flags(form.cxGrid1()->model()->index(0, 0)) & Qt::ItemIsEditable);

    // Newest comes first, so row 1 holds "Disk full", the report made first.
    form.cxGrid1()->selectRow(1);
    EXPECT_TRUE(form.memErrors()->toPlainText().contains(QStringLiteral("2.6 Message       : Disk full")));

    TScriptedPrompter prompter;
    // The right to delete and the scripted Yes must both be in place before DeleteSelection asks
    // its question.
    config->MayDeleteErrorReports = true;
    prompter.Answers = {mrYes};
    form.DeleteSelection();
    EXPECT_EQ(prompter.Messages, QStringList({"Delete the 1 selected error reports?"}));
    // Two reports less the selected one leaves 1, checked in the table and then in the grid.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 1);
    ASSERT_EQ(form.cxGrid1()->model()->rowCount(), 1);
    EXPECT_TRUE(form.memErrors()->toPlainText().contains(QStringLiteral("Printer offline")));
}

TEST_F(ViewerForms, TheExecutionLogViewIsReadOnlyAndNamesTheLevels)
{
    {
        // The inner block commits the row and ends the guard before the viewer reads the table.
        TXStateGuard work(QStringLiteral("ViewerForms.Seed"));
        TOrvantaExecuterLogFieldsRec rec;
        rec.LogType = letError;
        rec.ClassName = QStringLiteral("TFolioMX");
        rec.ProcedureName = QStringLiteral("Post");
        rec.LogText = QStringLiteral("abc");
        // Ten o'clock on kToday lies inside the range kToday to kToday loaded below, so the end
        // date counts as a whole day.
        rec.DateStamp = QDateTime(kToday, QTime(10, 0));
        TOrvantaExecuterLogFX::WriteToLog(work.State(), rec);
        work.Commit();
    }
    auto xx = std::make_unique<TOrvantaExecuterLogXX>();
    xx->LoadData(kToday, kToday);
    TOrvantaLog form;
    form.SetXX(std::move(xx));
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Orvanta Log"));
    QTableView* grid = form.cxGrid1();
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(Headers(grid),
              QStringList({"ID", "Date", "Module", "Type", "Text", "User", "Class", "Procedure", "Session"}));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, column)) & Qt::ItemIsEditable);
    // Position 3 is "Type" in the list above, counting from 0. This holds while no hidden column
    // stands before it.
    const int type = grid->horizontalHeader()->logicalIndex(3);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForColumn(type));
    ASSERT_NE(delegate, nullptr);
    // The model hands out the stored level; the column's delegate turns it into the word shown.
    EXPECT_EQ(delegate->displayText(grid->model()->index(0, type).data(), QLocale()), QStringLiteral("Error"));
    EXPECT_TRUE(form.AcceptValidation(nullptr));

    // Both ends move one day past the row's stamp, and the new range takes effect through
    // LoadData.
    form.FromDate = kToday.addDays(1);
    form.ToDate = kToday.addDays(1);
    form.LoadData();
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

} // namespace vendrix
