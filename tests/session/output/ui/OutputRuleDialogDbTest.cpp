// The output-rule dialog and its manager's editing: the columns and the two
// modes, choosing by a click, the checks before rows are posted, one transaction
// for the whole save, reading rules and trays again after a printer went,
// renumbering by drag and drop, copying rules to terminals, and the printer
// picker's zoom and choice.

#include "data/DbState.h"
#include "data/XState.h"
#include "session/output/OutputRulesFixture.h"

#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "core/Translation.h"
#include "session/output/OutputRuleSetupMX.h"
#include "session/output/OutputRuleXX.h"
#include "session/output/ui/OutputRuleClientForm.h"
#include "session/output/ui/PrinterForm.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "data/sets/RowSetModel.h"

#include "controls/ui/TitleLabel.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QPointer>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <functional>
#include <utility>

namespace vendrix {

namespace {

// Drives the output-rule window, its manager and the printer picker against a test database, and
// checks both what the grid shows and what the tables hold afterwards. SetUp seeds four rules of
// printer type 14, three on terminal 1 and one on terminal 2, and two tray rows; expected counts
// such as 3 rows shown or 4 in the table rest on them. A case loads a manager, puts a form over it
// with OpenDialog or OpenSetUp, acts by clicks, keys or client rows, and saves. Edits stay in the
// client rows until that save, so SQL counts before and after it tell the two apart.
class OutputRuleDialog : public TOutputRulesTest {
protected:
    void SetUp() override
    {
        // The base comes first: db and Rule are its members, and the seeding below needs its
        // tables.
        TOutputRulesTest::SetUp();
        TDialog::SetPrompter(&prompter);
        // The first four values are terminal, printer type key, sort number and printer; the last
        // is the rule's name. So the third rule here, "Bar", is a sale rule of terminal 1 with
        // sort number 3 on printer 6.
        Rule(1, 14, 1, 1, -1, 10, 0, 0, QStringLiteral("Receipt"));
        Rule(1, 14, 2, 2, -1, 11, 0, 0, QStringLiteral("Office"));
        Rule(1, 14, 3, 6, -1, 10, 0, 0, QStringLiteral("Bar"));
        // Differs from terminal 1's "Bar" in the sort number only (1 instead of 3). The copying
        // case needs this pair to show that a rule counts as identical whatever its sort number.
        Rule(2, 14, 1, 6, -1, 10, 0, 0, QStringLiteral("Bar"));
        db.Exec("INSERT INTO PaperTraySetup (DocTypeNumber, DocumentPart, PrinterNumber, Tray) VALUES"
                " (14, 1, 2, 1), (14, 2, 1, 2)");
    }

    // The set-up manager of TILL-1 with its rules and printers loaded.
    static void Load(TOutputRuleBaseMX& AMX)
    {
        // The terminal's name goes in before the kinds are read, since the rules loaded are those
        // of that terminal. With a set-up manager the loading can also write: printer types
        // missing for a rule's kind are inserted, which the OutputRuleMissingKinds cases rely on.
        AMX.OutputRuleCurrent().SetTerminalName4Client(QStringLiteral("TILL-1"));
        AMX.SetDataKind(psetTerminal);
        AMX.SetDataKind(psetPrinter);
    }

    // A form over the run-time manager of TILL-1 filtered to sales, shown.
    TOutputRuleClientForm* OpenDialog(TOutputRuleBaseMX* AMX)
    {
        // The form frees itself when closed, so a case either closes it or deletes it, not both.
        // AMX stays the caller's and can serve several forms one after another. Keep is not set on
        // this XX, unlike in OpenSetUp, where the XX belongs to the case.
        auto* form = new TOutputRuleClientForm;
        auto* xx = new TOutputRuleXX(AMX);
        form->SetXX(xx);
        form->show();
        // Lets the show and layout events run, so that widths, heights and visibility can be read
        // at once.
        QApplication::processEvents();
        return form;
    }

    // The visible columns in their order: field caption width.
    static QStringList Columns(QTableView* AView)
    {
        QStringList columns;
        QHeaderView* header = AView->horizontalHeader();
        for (int v = 0; v < header->count(); ++v) {
            // The header counts in the order on screen, the model in its own; without this mapping
            // a moved column would be listed in the wrong place. An entry reads "Name 200":
            // caption, then width in pixels.
            const int c = header->logicalIndex(v);
            if (!AView->isColumnHidden(c))
                columns << QStringLiteral("%1 %2")
                               .arg(AView->model()->headerData(c, Qt::Horizontal).toString())
                               .arg(AView->columnWidth(c));
        }
        return columns;
    }

    // The set-up window over AXX, kept by the case, in Edit mode and shown.
    static std::unique_ptr<TOutputRuleClientForm> OpenSetUp(TOutputRuleXX& AXX)
    {
        auto form = std::make_unique<TOutputRuleClientForm>();
        // The unique_ptr owns this form. Left on, the attribute would have a close delete it as
        // well, and it would be freed twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // AXX is a local object of the case, so it must be marked as kept before the form gets it.
        AXX.Keep = true;
        form->SetXX(&AXX);
        form->SetEditMode(true);
        form->show();
        QApplication::processEvents();
        return form;
    }

    static void Picture(QWidget* AForm, const QString& AName)
    {
        // The picture is for looking at only. Nothing checks whether it was written, so an
        // unwritable temp folder fails no case.
        AForm->grab().save(QDir::temp().filePath(AName + QStringLiteral(".png")));
    }

    // Holds the texts of the message boxes in the order they came. Cases compare the whole list,
    // so one box too many fails them just as a missing one does.
    TRecordingPrompter prompter;
};

// Moving the printers' client to another row is all the case does; the manager must follow by
// itself, reading that printer's trays and replacing the list.
TEST_F(OutputRuleDialog, TheTrayListFollowsThePrinterTheRowsMoveTo)
{
    // Without a registered tray reader the lists below would stay empty for every printer, so this
    // precondition is checked first.
    ASSERT_TRUE(TOutputRuleBaseMX::HasPrinterTrayList()) << "the report engine's registration fills it";
    spooler.Trays = {QStringLiteral("auto"), QStringLiteral("tray-1"), QStringLiteral("manual")};
    auto mx = Manager(QStringLiteral("TILL-1"));
    Load(*mx);
    TBasicClient& printers = mx->Printer().Client();
    // The printer is made current before the dialog opens, so the first check sees the reading
    // done by the opening and the later ones those done by a change of row.
    ASSERT_TRUE(printers.Locate("PrinterNumber", {1}));
    TOutputRuleClientForm* form = OpenDialog(mx.get());
    // The manager's tray rows as they are, without asking it to read them.
    const auto trays = [&] {
        // Walks the tray rows by record number and leaves them on the last one; the printers'
        // position, which decides what is read, is not touched. Ids count from 0 in the spooler's
        // order, so "auto" gives "0 auto".
        QStringList names;
        TRowSet& rows = mx->GetPrinterTray();
        for (int i = 0; i < rows.RecordCount(); ++i) {
            rows.SetRecNo(i);
            names
                << QStringLiteral("%1 %2").arg(rows.FieldByName("Id").toInt()).arg(rows.FieldByName("Name").toString());
        }
        return names;
    };
    EXPECT_EQ(mx->OutputRuleCurrent().PrinterName(), QStringLiteral("Receipt")) << "read as the dialog opened";
    EXPECT_EQ(trays(), (QStringList{"0 auto", "1 tray-1", "2 manual"}));
    ASSERT_TRUE(printers.Locate("PrinterNumber", {2}));
    // PrinterName gives the name known to the spooler, not the one in the lists: printer 2 is
    // listed as "Office" but answers "Office HP".
    EXPECT_EQ(mx->OutputRuleCurrent().PrinterName(), QStringLiteral("Office HP")) << "read as the printer changed";
    // A printer the spooler does not know has no trays.
    ASSERT_TRUE(printers.Locate("PrinterNumber", {3}));
    EXPECT_EQ(mx->OutputRuleCurrent().PrinterName(), QStringLiteral("Screen"));
    EXPECT_TRUE(trays().isEmpty());
    form->close();
    QApplication::processEvents();
}

TEST_F(OutputRuleDialog, TheColumnsAreSetUpAtEachOpeningInItsLanguageAndTheModesSetWidthAndHeight)
{
    auto mx = Manager(QStringLiteral("TILL-1"));
    mx->OutputRuleCurrent().SetOutputKind(dtSale);
    mx->SetDataKind(psetTerminal);
    mx->SetDataKind(psetPrinter);
    mx->OutputRuleCurrent().SetOutputKind(dtSale);
    // The heights checked below are worked out from these 3 rows.
    ASSERT_EQ(mx->OutputRule().Client().RecordCount(), 3);

    TOutputRuleClientForm* first = OpenDialog(mx.get());
    EXPECT_EQ(Columns(first->tvOutputRule), QStringList{QStringLiteral("Name 200")}) << "choice mode: the name only";
    const int row = first->tvOutputRule->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(first->width(), 225);
    // The height follows the content: three rows, the title, the bottom panel and 50 pixels more.
    // Edit mode has the same sum with 90 instead of 50, so a change of row height or panel does
    // not break the check but a change of the fixed part does.
    EXPECT_EQ(first->height(), 3 * row + first->lblTitle->height() + first->PanelBottom->height() + 50);
    EXPECT_FALSE(first->bbSaveClose->isVisible());
    Picture(first, QStringLiteral("OutputRuleDialogChoice"));

    first->SetEditMode(true);
    QApplication::processEvents();
    const QStringList edit = {"Name 200",           "Printer 150", "Template 120",
                              "Invoice Layout 100", "Country 120", "Output Device 80"};
    EXPECT_EQ(Columns(first->tvOutputRule), edit);
    // The six columns add up to 200 + 150 + 120 + 100 + 120 + 80 = 770 pixels, more than the
    // form's 520. The width is set by the mode and not by the sum of the columns.
    EXPECT_EQ(first->width(), 520);
    EXPECT_EQ(first->height(), 3 * row + first->lblTitle->height() + first->PanelBottom->height() + 90);
    EXPECT_TRUE(first->bbSaveClose->isVisible());
    EXPECT_TRUE(first->bbSave->isVisible());
    EXPECT_EQ(first->tvOutputRule->model()->index(0, first->tvOutputRule->model()->columnCount() - 1).isValid(), true);
    Picture(first, QStringLiteral("OutputRuleDialogEdit"));
    // The user widens a column; the set-up of the manager stays as it was made.
    first->tvOutputRule->setColumnWidth(first->tvOutputRule->horizontalHeader()->logicalIndex(0), 90);
    first->close();
    QApplication::processEvents();

    // Same manager, new form: the width of 90 given above belonged to the first grid only, so the
    // columns must come back at their set-up widths.
    TOutputRuleClientForm* second = OpenDialog(mx.get());
    second->SetEditMode(true);
    EXPECT_EQ(Columns(second->tvOutputRule), edit);
    second->SetEditMode(false);
    EXPECT_EQ(second->width(), 225);
    delete second;

    // Opened again after the language changed, the same manager's columns speak it.
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageDanish), TLocalization::lcDone);
    TOutputRuleClientForm* danish = OpenDialog(mx.get());
    // The columns are kept in a variable and compared only after English is back, so a mismatch
    // here does not leave the later cases running in Danish.
    const QStringList columns = Columns(danish->tvOutputRule);
    delete danish;
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish), TLocalization::lcDone);
    EXPECT_EQ(columns, QStringList{QStringLiteral("Navn 200")});
}

TEST_F(OutputRuleDialog, AClickInChoiceModeLeavesTheChosenRuleCurrentAndCloses)
{
    auto mx = Manager(QStringLiteral("TILL-1"));
    mx->SetDataKind(psetTerminal);
    mx->SetDataKind(psetPrinter);
    mx->OutputRuleCurrent().SetOutputKind(dtSale);
    // QPointer turns null when the form is destroyed, which lets the case ask about a form that
    // may be gone.
    QPointer<TOutputRuleClientForm> form = OpenDialog(mx.get());
    // Row numbers start at 0 and the rows stand in sort number order (Receipt 1, Office 2, Bar 3),
    // so row 1 is "Office".
    form->RuleClicked(1);
    QApplication::processEvents();
    EXPECT_EQ(mx->OutputRule().Client().FieldByName("Name").toString(), QStringLiteral("Office"));
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the form closed";
    // Called outside an event loop, processEvents leaves deferred deletes waiting. They are
    // delivered by hand here, or the form would still exist at the next check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "closing frees it";
}

TEST_F(OutputRuleDialog, NamelessPrintersAndTerminalsAreRefusedARuleWithoutTypeIsReportedAndPosted)
{
    TOutputRuleXX xx;
    // The cast holds because an XX made without a manager creates a TOutputRuleSetupMX of its own.
    // It would not hold for an XX built over another manager.
    TOutputRuleSetupMX& mx = static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX());
    mx.TerminalRows().ClearSQL(true);
    mx.TerminalRows().Client().Open();
    Load(mx);
    auto form = std::make_unique<TOutputRuleClientForm>();
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    xx.Keep = true;
    form->SetXX(&xx);
    form->SetEditMode(true);

    mx.AppendPrinter();
    // The refusal shows its message first and then aborts the post, so the row is still being
    // edited. It has to be cancelled before the case goes on, here and for the terminal below.
    EXPECT_THROW(mx.Printer().Client().Post(), EAbort);
    mx.CancelPrinter();
    mx.TerminalRows().Client().Append();
    // Two blanks count as no name: the check looks at the text without its surrounding spaces.
    mx.TerminalRows().Client().SetFieldByName("Name", "  ");
    EXPECT_THROW(mx.TerminalRows().Client().Post(), EAbort);
    mx.TerminalRows().Client().Cancel();

    TBasicClient& rules = mx.OutputRule().Client();
    const int before = rules.RecordCount();
    mx.AppendOutputRule();
    rules.SetFieldByName("Name", "No type");
    // The rule check differs from the two above: it reports the missing type but lets the row into
    // the client. The database is what refuses it later, at the save.
    EXPECT_NO_THROW(rules.Post());
    EXPECT_EQ(rules.RecordCount(), before + 1) << "reported, still posted";

    EXPECT_EQ(prompter.Messages,
              (QStringList{"Value is required in Printer.Name field. (Table: Printer; Field: Name)",
                           "Value is required in Terminal.Name field. (Table: Terminal; Field: Name)",
                           "Value is required in PrinterSetup.PrinterTypeNumber field. (Table: PrinterSetup; Field: "
                           "PrinterTypeNumber)"}));
    EXPECT_TRUE(mx.EventData().TableName.isEmpty()) << "the box empties the texts";
    // The form goes while the XX and the manager it shows are still alive.
    form.reset();
}

// One edit of each kind (printer, tray, rule) is pending when the rule's insert fails. If the save
// wrote them in separate transactions, the printer or the tray change would show up in the counts
// afterwards.
TEST_F(OutputRuleDialog, AFailingWriteOfTheRulesLeavesTheDatabaseUnchangedAndKeepsEveryEdit)
{
    TOutputRuleXX xx;
    TOutputRuleSetupMX& mx = static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX());
    // No window stands over this manager, so the notice about the rule without a type goes to an
    // empty callback.
    mx.OnNotifyView = [] {};
    Load(mx);
    TBasicClient& printers = mx.Printer().Client();
    ASSERT_TRUE(printers.Locate("PrinterNumber", {2}));
    printers.Edit();
    printers.SetFieldByName("Name", "Office renamed");
    printers.Post();
    TBasicClient& trays = mx.TraySetup().Client();
    trays.First();
    trays.Edit();
    trays.SetFieldByName("Tray", 7);
    trays.Post();
    mx.AppendOutputRule(); // no printer type: the database refuses the row
    mx.OutputRule().Client().SetFieldByName("Name", "No type");
    mx.OutputRule().Client().Post();

    EXPECT_ANY_THROW(xx.SaveData());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Printers WHERE Name = 'Office renamed'"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PaperTraySetup WHERE Tray = 7"), 0);
    // Four is the seeded number: the new rule was not stored and no seeded one was lost.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab"), 4);
    EXPECT_FALSE(xx.State()->InTransaction());
    // The pending changes may be cleared only after the commit. Were they cleared while writing,
    // the second save below would find nothing left to store.
    EXPECT_TRUE(xx.Modified()) << "the edits wait for a retry";
    ASSERT_TRUE(printers.Locate("PrinterNumber", {2}));
    EXPECT_EQ(printers.FieldByName("Name").toString(), QStringLiteral("Office renamed"));

    // Corrected, the same edits are saved at once.
    TBasicClient& rules = mx.OutputRule().Client();
    ASSERT_TRUE(rules.Locate("Name", {"No type"}));
    rules.Edit();
    // Type 15 exists in the table, so the only thing that kept the row out is put right. The
    // printer and tray edits are not made again.
    rules.SetFieldByName("PrinterTypeNumber", 15);
    rules.Post();
    EXPECT_TRUE(xx.SaveData());
    EXPECT_FALSE(xx.State()->InTransaction());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Printers WHERE Name = 'Office renamed'"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PaperTraySetup WHERE Tray = 7"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE Name = 'No type' AND TerminalNumber = 1"), 1)
        << "a new rule belongs to the manager's terminal";
}

TEST_F(OutputRuleDialog, DeletingAPrinterAndSavingReadsTheRulesAndTraysAgainWithoutIt)
{
    db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (9, 'Old', 'Old printer')");
    // Printer 9 is named by one rule and one tray row, so there is something stale to be seen in
    // both sets if they are not read again.
    Rule(1, 15, 1, 9, -1, 10, 0, 0, QStringLiteral("Old"));
    db.Exec("INSERT INTO PaperTraySetup (DocTypeNumber, DocumentPart, PrinterNumber, Tray) VALUES (15, 1, 9, 3)");
    TOutputRuleXX xx;
    TOutputRuleSetupMX& mx = static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX());
    Load(mx);
    ASSERT_TRUE(mx.TraySetup().Client().Locate("PrinterNumber", {9}));
    ASSERT_TRUE(mx.Printer().Client().Locate("PrinterNumber", {9}));
    mx.DeletePrinter();
    // DeletePrinter also notes the kind in DeleteSet. The save reads that mark to decide whether
    // the rules and trays must be fetched anew, and clears it.
    EXPECT_TRUE(mx.DeleteSet.Contains(psetPrinter));
    // The rows that named it go with it, as a set-up editor would delete them.
    db.Exec("DELETE FROM PaperTraySetup WHERE PrinterNumber = 9");
    db.Exec("DELETE FROM PrinterSetupXTab WHERE PrinterNumber = 9");

    EXPECT_TRUE(xx.SaveData());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Printers WHERE PrinterNumber = 9"), 0);
    // The save closes both sets instead of leaving rows that name the deleted printer. They stay
    // closed until RefreshData opens them, so code between the two calls must not count on their
    // rows.
    EXPECT_FALSE(mx.OutputRule().Client().Active());
    EXPECT_FALSE(mx.TraySetup().Client().Active());
    EXPECT_FALSE(mx.DeleteSet.Contains(psetPrinter));
    EXPECT_TRUE(xx.RefreshData());
    EXPECT_TRUE(mx.OutputRule().Client().Active());
    EXPECT_FALSE(mx.TraySetup().Client().Locate("PrinterNumber", {9}));
    // The two tray rows of SetUp, without the one for printer 9.
    EXPECT_EQ(mx.TraySetup().Client().RecordCount(), 2);
}

TEST_F(OutputRuleDialog, ADragGivesTheRuleTheDropRowsSortNumber)
{
    // An invoice rule with the same sort number as "Receipt". It is hidden by the sale filter and
    // has to stay out of view after the renumbering.
    Rule(1, 15, 1, 1, -1, 10, 0, 0, QStringLiteral("Invoice"));
    auto mx = Manager(QStringLiteral("TILL-1"));
    mx->SetDataKind(psetTerminal);
    mx->SetDataKind(psetPrinter);
    mx->OutputRuleCurrent().SetOutputKind(dtSale);
    TOutputRuleClientForm* form = OpenDialog(mx.get());
    form->SetEditMode(true);
    // The dragged rule takes the number of the row it is dropped on, and the rules from there on
    // move down: Bar 3 becomes 1, Receipt 1 becomes 2 and Office 2 becomes 3.
    form->RuleDragDrop(2, 0); // "Bar" (3) onto "Receipt" (1)

    TBasicClient& rules = mx->OutputRule().Client();
    QStringList order;
    for (rules.First(); !rules.Eof(); rules.Next())
        order << QStringLiteral("%1=%2")
                     .arg(rules.FieldByName("Name").toString())
                     .arg(rules.FieldByName("SortNumber").toInt());
    // Sorted as text, so the check depends on the numbers only and not on the order the rows stand
    // in after the drop.
    order.sort();
    EXPECT_EQ(order, (QStringList{"Bar=1", "Office=3", "Receipt=2"}));
    EXPECT_EQ(rules.RecordCount(), 3) << "the kind's filter is back";
    // Locate finds only rows that pass the filter, so not finding "Invoice" shows that the filter
    // is on again and still the one for sales.
    ASSERT_TRUE(rules.Locate("Name", {"Invoice"}) == false);
    delete form;
}

TEST_F(OutputRuleDialog, CopyingTwoRulesToTwoTerminalsSkipsTheIdenticalOne)
{
    db.Exec("INSERT INTO Terminals (TerminalNumber, Name) VALUES (3, 'TILL-3')");
    TOutputRuleXX xx;
    TOutputRuleSetupMX& mx = static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX());
    Load(mx);
    TBasicClient& rules = mx.OutputRule().Client();
    ASSERT_TRUE(rules.Locate("Name", {"Bar"}));
    // Copy2Terminal takes the rules by their key, so the keys are collected while each row is
    // current.
    const int bar = rules.FieldByName("PkOutputRule").toInt();
    ASSERT_TRUE(rules.Locate("Name", {"Office"}));
    const int office = rules.FieldByName("PkOutputRule").toInt();

    // Two rules for two terminals make four candidates. Terminal 2 has "Bar" already, so it gets
    // only "Office" and goes from 1 rule to 2; terminal 3 had none and gets both. Copies start
    // with sort number 0.
    EXPECT_TRUE(mx.Copy2Terminal({2, 3}, {bar, office}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE TerminalNumber = 2"), 2) << "its Bar rule stays one";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE TerminalNumber = 3"), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE TerminalNumber = 3 AND SortNumber = 0"), 2);
    EXPECT_TRUE(mx.RuleValidation);
    EXPECT_FALSE(mx.Modified()) << "written and read again";
    // The copies belong to other terminals, so the list read again still has the three rules of
    // TILL-1.
    EXPECT_EQ(rules.RecordCount(), 3) << "the manager's terminal's rules are shown";
}

TEST_F(OutputRuleDialog, NewEditAndDeleteInTheSetUpWindowAreWhatItsSaveStores)
{
    TOutputRuleXX xx;
    xx.Keep = true;
    Load(static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX()));
    auto form = OpenSetUp(xx);
    QTableView* grid = form->tvOutputRule;
    const auto column = [grid](const char* AField) {
        // Columns are found by field name, because their numbers change with what the grid shows.
        return TcxGridDBTableViewCL::ColumnOfField(grid, QString::fromLatin1(AField));
    };
    const auto rowOf = [&](const QString& AName) {
        // Searched anew each time, since inserting, deleting and saving can move rows. The answer
        // -1 means the rule is not shown, which the check after the deletion uses.
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, column("Name")).data().toString() == AName)
                return r;
        return -1;
    };
    ASSERT_GE(column("PRINTERTYPES"), 0) << "the set-up shows each rule's kind";
    ASSERT_EQ(grid->model()->rowCount(), 3);

    // New, on the office rule: a sale rule of the till, its name typed at once.
    grid->setCurrentIndex(grid->model()->index(rowOf(QStringLiteral("Office")), column("Name")));
    QTest::mouseClick(form->bbInsert, Qt::LeftButton);
    ASSERT_EQ(grid->model()->rowCount(), 4) << "the new rule shows";
    // The insert opens the editor of the new row's name cell and gives it the focus, so the keys
    // go to the focused widget and not to the grid.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("Kitchen slip"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    const int added = rowOf(QStringLiteral("Kitchen slip"));
    ASSERT_GE(added, 0);
    EXPECT_EQ(grid->model()->index(added, column("PRINTERTYPES")).data().toString(), QStringLiteral("Sale"));

    // Its printer, chosen from the printers' list by the keys.
    const QModelIndex printer = grid->model()->index(added, column("PRINTERSETUPXTAB_PRINTERS"));
    grid->setCurrentIndex(printer);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(combo) << "the printer is chosen from a list";
    // Setting the index changes only the editor; the Return key after it is what hands the choice
    // to the row.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Bar")));
    QTest::keyClick(combo, Qt::Key_Return);
    const auto printerShown = [&] {
        return grid->model()->index(added, column("PRINTERSETUPXTAB_PRINTERS")).data().toString();
    };
    // The choice reaches the row through the event loop, so the cell is polled for up to five
    // seconds instead of being read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return printerShown() == QLatin1String("Bar"); }, 5000))
        << printerShown().toStdString();

    // The receipt rule deleted.
    grid->setCurrentIndex(grid->model()->index(rowOf(QStringLiteral("Receipt")), column("Name")));
    QTest::mouseClick(form->bbDelete, Qt::LeftButton);
    EXPECT_EQ(rowOf(QStringLiteral("Receipt")), -1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE Name = 'Receipt'"), 1) << "not before the save";

    QTest::mouseClick(form->bbSave, Qt::LeftButton);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    // Covers all that was entered: the typed name, the manager's terminal, type 14 taken from the
    // office rule and printer 6, which is "Bar".
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE Name = 'Kitchen slip' AND TerminalNumber = 1"
                     " AND PrinterTypeNumber = 14 AND PrinterNumber = 6"),
              1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE Name = 'Receipt'"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE TerminalNumber = 2"), 1) << "the other till's rule";
    EXPECT_FALSE(xx.Modified());
    EXPECT_GE(rowOf(QStringLiteral("Kitchen slip")), 0) << "read again, the saved rule is shown";
    Picture(form.get(), QStringLiteral("OutputRuleSetUpSaved"));
    form.reset();
}

// A new hotel's database: a till, its printers, but no printer types and no
// rules. New in the set-up window makes a rule of a kind without a word of
// error; the Kind list offers every kind a rule may have and the Printer list
// the printers; chosen by the mouse and saved, the rule is stored; OK closes.
TEST_F(OutputRuleDialog, ActionEffectOutputRulesNewOffersTheKindsAndPrintersAndSaves)
{
    // The rows that refer to printer types are deleted before the types themselves.
    db.Exec("DELETE FROM PrinterSetupXTab");
    db.Exec("DELETE FROM PrinterTypeTemplateXtab");
    db.Exec("DELETE FROM PrinterTypes");
    TOutputRuleXX xx;
    xx.Keep = true;
    // With the table empty, the loading inserts a printer type for each kind a rule may have.
    // Without them the Kind list opened below would have nothing to offer.
    Load(static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX()));
    auto form = OpenSetUp(xx);
    QTableView* grid = form->tvOutputRule;
    const auto column = [grid](const char* AField) {
        return TcxGridDBTableViewCL::ColumnOfField(grid, QString::fromLatin1(AField));
    };
    ASSERT_EQ(grid->model()->rowCount(), 0);
    QTest::mouseClick(form->bbInsert, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    ASSERT_EQ(grid->model()->rowCount(), 1) << "the new rule shows";
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("Bills"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();

    // The list of a column opened by a double click on its cell.
    const auto openList = [&](const char* AField) -> QComboBox* {
        const QModelIndex cell = grid->model()->index(0, column(AField));
        // The cell may lie outside the visible part of the grid, and a click at its centre would
        // then miss it. It has to be scrolled in before its place is asked for.
        grid->scrollTo(cell);
        const QPoint at = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QComboBox* combo = nullptr;
        const bool open = QTest::qWaitFor(
            [&] {
                // The editor is a child of the viewport and may appear a little after the double
                // click, so the children are searched until a visible list is found. After three
                // seconds the answer is null, which the callers assert on.
                for (QComboBox* shown : grid->viewport()->findChildren<QComboBox*>())
                    if (shown->isVisible())
                        combo = shown;
                return combo != nullptr;
            },
            3000);
        return open ? combo : nullptr;
    };
    const auto shown = [&](const char* AField) { return grid->model()->index(0, column(AField)).data().toString(); };
    QComboBox* kinds = openList("PRINTERTYPES");
    ASSERT_TRUE(kinds) << "the kind is chosen from a list";
    QStringList offered;
    for (int i = 0; i < kinds->count(); ++i)
        offered << kinds->itemText(i);
    // The equal count and the search for each kind belong together: the first rules out extra
    // entries, the second missing ones.
    EXPECT_EQ(offered.size(), qsizetype(RuleEditorKinds.size())) << offered.join(u'|').toStdString();
    for (TDocumentType kind : RuleEditorKinds)
        EXPECT_TRUE(offered.contains(DocumentTypeNames[kind])) << DocumentTypeNames[kind].toStdString();
    kinds->setCurrentIndex(kinds->findText(DocumentTypeNames[dtSale]));
    QTest::keyClick(kinds, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("PRINTERTYPES") == DocumentTypeNames[dtSale]; }, 5000))
        << shown("PRINTERTYPES").toStdString();

    QComboBox* printers = openList("PRINTERSETUPXTAB_PRINTERS");
    ASSERT_TRUE(printers) << "the printer is chosen from a list";
    EXPECT_GE(printers->findText(QStringLiteral("Bar")), 0);
    EXPECT_GE(printers->findText(QStringLiteral("Office")), 0);
    printers->setCurrentIndex(printers->findText(QStringLiteral("Bar")));
    QTest::keyClick(printers, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("PRINTERSETUPXTAB_PRINTERS") == QLatin1String("Bar"); }, 5000))
        << shown("PRINTERSETUPXTAB_PRINTERS").toStdString();

    QTest::mouseClick(form->bbSave, Qt::LeftButton);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    // The types were inserted during the loading, so their keys are not known here. The join goes
    // from the rule's key to the type and checks its kind number instead.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterSetupXTab R JOIN PrinterTypes T"
                                    " ON T.PkPrinterType = R.PrinterTypeNumber WHERE R.Name = 'Bills'"
                                    " AND R.TerminalNumber = 1 AND T.PrinterTypeNumber = %1 AND R.PrinterNumber = 6")
                         .arg(int(dtSale))),
              1);
    EXPECT_FALSE(xx.Modified());
    // After the save nothing is modified, so closing must not bring up a question.
    QTest::mouseClick(form->bbClose, Qt::LeftButton);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    form.reset();
}

// A rule posted without a kind while the box about it shows (the grid posting
// its rows from the box's loop) is logged again but gets no second box.
TEST_F(OutputRuleDialog, ActionEffectOutputRulesOneErrorShowsOnceAndIsLogged)
{
    struct TPostingPrompter : TRecordingPrompter {
        std::function<void()> During;
        int MessageDLG(QObject* AOwner, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                       int AHelp) override
        {
            const int answer = TRecordingPrompter::MessageDLG(AOwner, AMsg, AType, AButtons, AHelp);
            // During is emptied before it is called. The post it makes may bring up a box too, and
            // with During still set that box would post again without end.
            if (std::function<void()> during = std::exchange(During, nullptr))
                during();
            return answer;
        }
    } posting;
    TDialog::SetPrompter(&posting);
    TRecordingLog log;
    SetGlobalLog(&log);
    TOutputRuleXX xx;
    xx.Keep = true;
    TOutputRuleSetupMX& mx = static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX());
    Load(mx);
    auto form = OpenSetUp(xx);
    TBasicClient& rules = mx.OutputRule().Client();
    // Stands for the grid: while the first box is open, it edits the same row and posts it, still
    // without a type.
    posting.During = [&rules] {
        rules.Edit();
        rules.SetFieldByName("Name", "Still no type");
        rules.Post();
    };
    mx.AppendOutputRule();
    rules.SetFieldByName("Name", "No type");
    // A new rule can take over a kind from the current one, so the type is emptied to make the
    // check fail for certain.
    rules.SetFieldByName("PrinterTypeNumber", QVariant());
    EXPECT_NO_THROW(rules.Post());
    SetGlobalLog(nullptr);
    // posting is a local of this case, so the fixture's prompter is put back before it goes.
    TDialog::SetPrompter(&prompter);
    EXPECT_EQ(posting.Messages,
              QStringList{"Value is required in PrinterSetup.PrinterTypeNumber field. (Table: PrinterSetup; Field: "
                          "PrinterTypeNumber)"});
    int logged = 0;
    for (const auto& entry : log.Posted)
        logged += entry->MethodName == QLatin1String("TOutputRuleSetupMX.Notify") ? 1 : 0;
    EXPECT_EQ(logged, 2) << "each is logged";
    form.reset();
}

// The set-up writes a printer type for each kind a rule may have that has none;
// the last of them is refused here (its name is another type's, and names are
// made unique), after the others were inserted.
class OutputRuleMissingKinds : public OutputRuleDialog {
protected:
    void SetUp() override
    {
        // The base runs first because it seeds rows that are then removed here; the other way
        // round they would be back.
        OutputRuleDialog::SetUp();
        db.Exec("DELETE FROM PrinterSetupXTab");
        db.Exec("DELETE FROM PrinterTypeTemplateXtab");
        db.Exec("DELETE FROM PaperTraySetup");
        db.Exec("DELETE FROM PrinterTypes");
        db.Exec("CREATE UNIQUE INDEX PrinterTypesNameUnique ON PrinterTypes (Name)");
        // Takes the name of the last kind under type number 99, which is none of the rule kinds.
        // The insert for that last kind then breaks the unique index when the others are already
        // written.
        db.Exec(
            QStringLiteral("INSERT INTO PrinterTypes (PrinterTypeNumber, Name, CashNoOfCopies) VALUES (99, '%1', 1)")
                .arg(DocumentTypeNames[RuleEditorKinds.back()]));
    }

    int Types() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterTypes")); }
    // The kinds a rule may have that the manager's printer types offer.
    static int Offered(TOutputRuleBaseMX& AMX)
    {
        int offered = 0;
        // PkByKind answers 0 for a kind without a printer type, so only kinds with a real key are
        // counted.
        for (TDocumentType kind : RuleEditorKinds)
            offered += AMX.OutputKind().PkByKind(kind) > 0 ? 1 : 0;
        return offered;
    }
};

TEST_F(OutputRuleMissingKinds, InAUnitOfItsOwnAFailureIsLoggedAndLeavesNoneOfTheTypes)
{
    TRecordingLog log;
    SetGlobalLog(&log);
    TOutputRuleXX xx;
    TOutputRuleSetupMX& mx = static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX());
    // The precondition of this case: with no transaction open, the writing of the types has to
    // start one itself and also end it, whether it succeeds or not.
    ASSERT_FALSE(xx.State()->InTransaction());
    EXPECT_NO_THROW(Load(mx));
    SetGlobalLog(nullptr);
    int errors = 0;
    for (const auto& entry : log.Posted)
        errors += entry->MethodName == QLatin1String("TOutputRuleSetupMX.AddMissingPrinterTypes")
                  && entry->EntryType == letError;
    // Collected only to be printed if the check below fails, so that the log can be read in the
    // test output.
    QStringList lines;
    for (const auto& entry : log.Posted)
        if (auto* text = dynamic_cast<const TStringListLog*>(entry.get()))
            lines << entry->MethodName + QLatin1Char(' ') + text->StringList.join(u'/');
    EXPECT_GE(errors, 1) << "the failure is logged\n" << lines.join(u'\n').toStdString();
    // The one row left is the type 99 written by SetUp; a partial write would leave more.
    EXPECT_EQ(Types(), 1) << "the types inserted before the failure were rolled back with it";
    EXPECT_FALSE(xx.State()->InTransaction());
    EXPECT_EQ(Offered(mx), 0) << "the kinds there are";

    // Once the refused name is free, the next opening writes every kind.
    db.Exec("DELETE FROM PrinterTypes");
    // A second XX is used so that its loading starts from nothing and meets the table as a later
    // opening would.
    TOutputRuleXX again;
    Load(static_cast<TOutputRuleSetupMX&>(*again.OutputRuleMX()));
    EXPECT_EQ(Types(), int(RuleEditorKinds.size()));
}

TEST_F(OutputRuleMissingKinds, InsideTheCallersUnitTheTypesAreTheCallersAndAFailureIsTheCallersToo)
{
    struct TCase {
        const char* Name;
        bool Fails;
        bool Commit;
        int Types;
    };
    const int every = int(RuleEditorKinds.size());
    // What each round must leave: failing keeps the blocking row, 1, which was written outside the
    // unit; rolled back leaves 0; committed leaves one type for every kind.
    for (const TCase& c : {TCase{"failing", true, false, 1}, TCase{"rolled back", false, false, 0},
                           TCase{"committed", false, true, every}}) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM PrinterTypes");
        if (c.Fails)
            db.Exec(QStringLiteral("INSERT INTO PrinterTypes (PrinterTypeNumber, Name, CashNoOfCopies) VALUES (99, "
                                   "'%1', 1)")
                        .arg(DocumentTypeNames[RuleEditorKinds.back()]));
        {
            // The guard's scope is the caller's unit. Leaving it without Commit rolls back, which
            // the first two rounds use; the manager is declared after the guard and so goes before
            // the unit ends.
            TXStateGuard work(QStringLiteral("OutputRuleMissingKinds.Caller"));
            TOutputRuleSetupMX mx(work.State());
            mx.OutputRuleCurrent().SetTerminalName4Client(QStringLiteral("TILL-1"));
            if (c.Fails) {
                // In the caller's transaction the failure is passed on and not merely logged as
                // above. Swallowed, it would let the caller commit a half-written set.
                EXPECT_ANY_THROW(mx.SetDataKind(psetOutputKind)) << "the caller hears of it";
                EXPECT_TRUE(work.State()->InTransaction()) << "the caller's unit is the caller's to end";
            } else {
                EXPECT_NO_THROW(mx.SetDataKind(psetOutputKind));
                EXPECT_EQ(Offered(mx), every) << "read in the caller's unit";
                if (c.Commit)
                    work.Commit();
            }
        }
        // Counted after the scope has ended, so only what was really committed is seen.
        EXPECT_EQ(Types(), c.Types);
    }
}

TEST_F(OutputRuleDialog, ATerminalWithoutARowGetsNoNewRuleAndIsToldWhy)
{
    TOutputRuleXX xx;
    xx.Keep = true;
    TOutputRuleSetupMX& mx = static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX());
    // TILL-9 is in no row of Terminals, so there is no terminal number that a new rule could
    // carry.
    mx.OutputRuleCurrent().SetTerminalName4Client(QStringLiteral("TILL-9"));
    mx.SetDataKind(psetTerminal);
    mx.SetDataKind(psetPrinter);
    auto form = OpenSetUp(xx);
    const int shown = form->tvOutputRule->model()->rowCount();
    // Drops whatever the loading and the opening reported, so that the list below holds only what
    // the click caused.
    prompter.Messages.clear();
    QTest::mouseClick(form->bbInsert, Qt::LeftButton);
    EXPECT_EQ(form->tvOutputRule->model()->rowCount(), shown);
    EXPECT_EQ(prompter.Messages,
              QStringList{"The terminal \"TILL-9\" has no row in Terminals: no output rule applies to it."});
    EXPECT_FALSE(xx.Modified());
    form.reset();
}

TEST_F(OutputRuleDialog, ThePrinterPickerZoomsItsGridAndGivesTheChosenNumbers)
{
    // The picker lists the printers of the type 4 rules. The seeded sale rules use printers 1, 2
    // and 6, so the 2 rows expected below also show that these are left out.
    Rule(1, 4, 1, 5, -1, 0);
    Rule(1, 4, 2, 6, -1, 0);
    TPrinterForm form;
    form.show();
    QApplication::processEvents();
    QTableView* grid = form.Grid();
    const auto look = [grid] {
        return QStringLiteral("%1pt %2px")
            .arg(grid->font().pointSize())
            .arg(grid->verticalHeader()->defaultSectionSize());
    };
    EXPECT_EQ(look(), QStringLiteral("18pt 36px")) << "shown zoomed";
    form.SetZoomed(true);
    // Zooming doubles 9pt and 18px to 18pt and 36px. Asked for again while zoomed, it must change
    // nothing instead of doubling once more.
    EXPECT_EQ(look(), QStringLiteral("18pt 36px"));
    form.bbZoom->click();
    EXPECT_EQ(look(), QStringLiteral("9pt 18px"));
    EXPECT_FALSE(form.PanelBasicFunctions->isVisible());
    EXPECT_FALSE(form.bbSave->isVisible());
    Picture(&form, QStringLiteral("PrinterForm"));

    ASSERT_EQ(grid->model()->rowCount(), 2);
    grid->selectAll();
    QList<int> numbers;
    form.GetNumberList(numbers);
    // The numbers come in the order of the selection, which is not what is checked here.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{5, 6}));
}

} // namespace

} // namespace vendrix
namespace vendrix {

// Every column of the rule grid, shown or hidden, has words for its caption, in the
// user's language: a screen reader reads the hidden ones too ("CreatedByApp",
// "SortNumber" and "WARE" were read as the fields' names), in the set-up window and
// in the choice a document makes.
TEST_F(OutputRuleDialog, EveryColumnOfTheRuleGridIsCaptionedInWordsInTheUsersLanguage)
{
    const auto captions = [](QTableView* AView) {
        QStringList found;
        auto* model = dynamic_cast<TRowSetModel*>(AView->model());
        // Goes through the model's columns and not the grid's, so the hidden ones are included.
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString caption = model->headerData(c, Qt::Horizontal).toString();
            // A field's name of two words run together or in capitals, not a word.
            static const QRegularExpression identifier(QStringLiteral("[a-z][A-Z]|_|^[A-Z]{2,}$"));
            // A caption counts as raw if it is empty, or if it is the bare field name and also
            // looks like an identifier. The mark "raw " then shows up in the compared text and
            // names the column at fault.
            if (caption.isEmpty()
                || (caption == model->Rows()->FieldDefs(model->FieldOfColumn(c)).Name
                    && identifier.match(caption).hasMatch()))
                found << QStringLiteral("raw ") + caption;
            else
                found << caption;
        }
        // Sorted, so the order of the columns does not matter. The expected lists are therefore in
        // alphabetical order for each language.
        found.sort();
        return found.join(QLatin1Char('|')).toStdString();
    };
    for (const auto& [language, expected] :
         {std::pair{TLocalization::LanguageEnglish,
                    QStringList{"Country", "Created by program", "Invoice Layout", "Kind", "Name", "Output Device",
                                "Payment", "Printer", "Sort order", "Template"}},
          std::pair{TLocalization::LanguageDanish,
                    QStringList{"Art", "Betaling", "Fakturalayout", "Land", "Navn", "Oprettet af program",
                                "Outputenhed", "Printer", "Skabelon", "Sorteringsorden"}}}) {
        // The language is set before the window opens, because captions are made at the opening
        // and an open grid would keep the old ones.
        ASSERT_EQ(TLocalization::LanguageChange(language), TLocalization::lcDone);
        TOutputRuleXX xx;
        Load(static_cast<TOutputRuleSetupMX&>(*xx.OutputRuleMX()));
        auto setUp = OpenSetUp(xx);
        EXPECT_EQ(captions(setUp->tvOutputRule), expected.join(QLatin1Char('|')).toStdString());
        setUp.reset();
        auto mx = Manager(QStringLiteral("TILL-1"));
        TOutputRuleClientForm* choice = OpenDialog(mx.get());
        // Choice mode is checked only for raw names, not against a fixed list.
        EXPECT_EQ(captions(choice->tvOutputRule).find("raw "), std::string::npos) << captions(choice->tvOutputRule);
        delete choice;
    }
    // The language holds for the whole program, so it is set back for the cases that expect
    // English captions.
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish), TLocalization::lcDone);
}

} // namespace vendrix
