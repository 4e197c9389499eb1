// The lookup frame and its list and edit dialogs over a small code table (the
// project codes) on the engine under test: empty lists, Add and Cancel, refused
// deletions, the clear button's question and the period filter.

#include "core/Dialog.h"
#include "data/framework/BaseXX.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/LookupEditPeriodDialog.h"
#include "dialogs/LookupFrame.h"
#include "dialogs/LookupListPeriodDialog.h"
#include "support/ChainDatabase.h"
#include "wares/ProjectCodesMX.h"
#include "wares/ProjectCodesXX.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Answers message boxes with a set answer and keeps what was asked.
class TAnsweringPrompter : public TDialogPrompter {
public:
    // Returns at once without showing a box, so a question asked by the dialogs cannot hold up the
    // test. The same answer is given until the test sets another one.
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        Asked << AMsg;
        Types << AType;
        return Answer;
    }
    int Answer = mrYes;
    QStringList Asked;
    QList<TMsgDlgType> Types;
};

// The project codes' own manager filtering on today: a code lies within its
// period when it has none (Period 0) or today is between its dates. The code
// "KEEP" may not be deleted.
class TCodeMX : public TProjectCodesMX {
public:
    explicit TCodeMX(TDbState* AState) : TProjectCodesMX(AState)
    {
        // Both ends of the filter are today at midnight, so the filter asks for a single day.
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        SetFilterFromDate(today);
        SetFilterToDate(today);
    }
    // CheckFiltration judges a list of field values, not a row number. So the client is moved to
    // the wanted row, its values are copied in field order, and the client goes back to where it
    // was, because the dialog takes its chosen key from the current record.
    bool InPeriodAt(int ARow)
    {
        TBasicClient* rows = GetMasterDataset();
        const int keep = rows->RecNo();
        rows->SetRecNo(ARow);
        QVariantList values;
        for (int f = 0; f < rows->FieldCount(); ++f)
            values << rows->FieldValue(f);
        rows->SetRecNo(keep);
        return CheckFiltration(values);
    }
    // A refusal needs both parts: false stops the deletion, and the text left in AErrorMessage is
    // what the list dialog shows.
    bool CheckDeletion(TDataSet* ADataSet, QString& AErrorMessage) override
    {
        if (ADataSet->FieldByName(QStringLiteral("Number")).toString() != QLatin1String("KEEP"))
            return true;
        AErrorMessage = QStringLiteral("The code is used by reservations.");
        return false;
    }
};

using TCodeXX = TProjectCodesXX;

// Adds edits for Number and Name to the period dialog. Each writes straight into the master row as
// the user types.
class TCodeEditDialog : public TLookupEditPeriodDialog {
public:
    TCodeEditDialog()
    {
        for (const char* name : {"Number", "Name"}) {
            auto* edit = new QLineEdit(this);
            // The names become "NumberEdit" and "NameEdit", by which the tests look the fields up.
            edit->setObjectName(QLatin1String(name) + QLatin1String("Edit"));
            // Inserting at 0 puts each edit on top, so Name ends up above Number.
            Body()->insertWidget(0, edit);
            // textEdited comes from typing, not from setText, so filling an edit by program does
            // not change the row. The captured name points to a string literal, which outlives the
            // dialog.
            connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                MasterSource()->SetFieldByName(QLatin1String(name), text);
                MasterSourceDataChange();
            });
        }
    }
    void SetXX(TImplementedBaseXX* AValue) override
    {
        // The base class goes first, since the lines below already work on the master source.
        TLookupEditPeriodDialog::SetXX(AValue);
        // Only a row being inserted gets a key and defaults; an existing row keeps its values.
        if (MasterSource()->State() == dsInsert) {
            // The new key is one more than the highest found: with the key 1 present it is 2, and
            // with no keys it stays 1. A null key reads as 0 and cannot raise it.
            int next = 1;
            const int key = MasterSource()->FieldIndex(QStringLiteral("PK_ProjectCode"));
            for (const TRowSetRow& row : MasterSource()->AllRows())
                next = qMax(next, row.Current.value(key).toInt() + 1);
            MasterSource()->SetFieldByName(QStringLiteral("PK_ProjectCode"), next);
            MasterSource()->SetFieldByName(QStringLiteral("Color"), 0);
            MasterSource()->SetFieldByName(QStringLiteral("Period"), 0);
        }
    }
};

class TCodeListDialog : public TLookupListPeriodDialog {
public:
    int KeyValue() override { return MasterSource()->FieldByName(QStringLiteral("PK_ProjectCode")).toInt(); }
    // A negative key stands for "nothing chosen yet" and goes to the first row, any other is
    // located. FollowMaster is called after either move.
    void SetKeyValue(int AValue) override
    {
        if (AValue < 0)
            MasterSource()->First();
        else
            MasterSource()->Locate(QStringLiteral("PK_ProjectCode"), {AValue});
        FollowMaster();
    }
    // The cast relies on the manager being a TCodeMX. The frame's CreateMX makes one, and the
    // tests that open this dialog without a frame set one themselves.
    bool CheckFiltration(int ARow) override { return static_cast<TCodeMX*>(MX())->InPeriodAt(ARow); }

protected:
    TLookupEditDialog* CreateEditDialog() override { return new TCodeEditDialog; }
};

class TCodeFrame : public TLookupFrame {
public:
    TCodeFrame()
    {
        // Called from this constructor and not from the base class's, because the Create functions
        // below are virtual and reach these versions only once construction has got this far.
        CreateLookup();
        // The first field is the key that is stored in the record, the second the text that the
        // frame shows.
        SetListField(QStringLiteral("PK_ProjectCode"), QStringLiteral("Name"));
    }

protected:
    TLookupListDialog* CreateListDialog() override { return new TCodeListDialog; }
    std::unique_ptr<TImplementedBaseMX> CreateMX(TDbState* AState) override
    {
        return std::make_unique<TCodeMX>(AState);
    }
    std::unique_ptr<TImplementedBaseXX> CreateXX() override { return std::make_unique<TCodeXX>(); }
};

// Runs AAct on the first shown window of class T once the event loop runs (the
// modal dialogs of the code under test).
template <class T>
void WhenShown(std::function<void(T*)> AAct)
{
    // The call that opens a modal dialog does not return until the dialog closes, so WhenShown has
    // to come before it. The timer then fires from the dialog's own event loop, and AAct must
    // close the dialog to let the test go on.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, AAct] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<T*>(w); t && t->isVisible()) {
                // Stopped before AAct runs, because AAct may open a further dialog whose event
                // loop would fire this timer again. The timer is in the middle of its own signal,
                // hence deleteLater and not delete.
                timer->stop();
                timer->deleteLater();
                AAct(t);
                // One window is enough, and AAct may have closed or destroyed others in the list
                // being walked.
                return;
            }
    });
    // Looks again every 5 ms until a matching window is visible.
    timer->start(5);
}

class Lookup : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        // The base class prepares the database that the tests write to, so it comes first.
        TChainDatabaseTest::SetUp();
        // From here on the questions of the dialogs go to this object, and each test reads them
        // from its Asked list.
        TDialog::SetPrompter(&prompter);
        record.SetFields({TFieldDef{QStringLiteral("FK_ProjectCode"), ftInteger, 4}});
        // The record that owns the lookup field starts with a null key, so the frame begins empty.
        record.LoadRow({QVariant()});
        record.First();
    }
    // The days count from today, so the cases do not age: -5 and 5 always enclose today, -30 and
    // -10 never do. They matter only when APeriod is not 0; otherwise both dates are stored as
    // null.
    void AddCode(int AKey, const char* ANumber, const char* AName, int APeriod = 0, int AFromDays = 0, int AToDays = 0)
    {
        const QDate today = QDate::currentDate();
        TSqlParams params;
        params.Set(QStringLiteral("k"), AKey);
        params.Set(QStringLiteral("n"), QString::fromLatin1(ANumber));
        params.Set(QStringLiteral("m"), QString::fromLatin1(AName));
        params.Set(QStringLiteral("p"), APeriod);
        // A valid date with a null time gives midnight of that day.
        params.Set(QStringLiteral("f"), APeriod ? QVariant(QDateTime(today.addDays(AFromDays), QTime())) : QVariant());
        params.Set(QStringLiteral("t"), APeriod ? QVariant(QDateTime(today.addDays(AToDays), QTime())) : QVariant());
        db.Exec(QStringLiteral("INSERT INTO ProjectCodes (PK_ProjectCode, Number, Name, Color, Period, FromDate, ToDate)"
                               " VALUES (:k, :n, :m, 0, :p, :f, :t)"),
                params);
    }
    // Counts in the table itself, not in the rows held by a client, so it shows what has really
    // been saved.
    int Codes() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ProjectCodes")); }

    TAnsweringPrompter prompter;
    TRowSet record;
};

} // namespace

TEST_F(Lookup, AnEmptyListOffersOnlyAddAndCancelAfterAddLeavesNoRow)
{
    TCodeFrame frame;
    frame.SetDataSource(&record, QStringLiteral("FK_ProjectCode"));
    // The expectations inside the handler would be skipped unnoticed if the dialog never appeared;
    // this flag proves that they ran.
    bool checked = false;
    WhenShown<TCodeListDialog>([&](TCodeListDialog* list) {
        EXPECT_FALSE(list->OKButton()->isEnabled());
        EXPECT_FALSE(list->EditButton()->isEnabled());
        EXPECT_FALSE(list->DeleteButton()->isEnabled());
        EXPECT_TRUE(list->AddButton()->isEnabled());
        // Set up before Insert, which stays inside the edit dialog until that is closed.
        WhenShown<TCodeEditDialog>([&](TCodeEditDialog* edit) {
            // setText does not count as typing, so the row itself has no name yet; OK is enabled
            // merely because the row is new.
            edit->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(QStringLiteral("x"));
            EXPECT_TRUE(edit->OKButton()->isEnabled()) << "a new row is a change";
            edit->CancelButton()->click();
        });
        // Cancelling makes Insert return false and takes the new row out again, so the list is
        // back to no rows and a disabled OK button.
        EXPECT_FALSE(list->Insert());
        EXPECT_EQ(list->MasterSource()->RecordCount(), 0);
        EXPECT_FALSE(list->OKButton()->isEnabled());
        checked = true;
        list->CancelButton()->click();
    });
    frame.ButtonClick(TLookupFrame::btnList);
    EXPECT_TRUE(checked);
    EXPECT_EQ(Codes(), 0);
    EXPECT_TRUE(record.IsNull(QStringLiteral("FK_ProjectCode")));
}

TEST_F(Lookup, AddSavesTheRowAtOnceAndOKPutsTheChosenKeyIntoTheRecord)
{
    AddCode(1, "A1", "Alpha");
    TCodeFrame frame;
    frame.SetDataSource(&record, QStringLiteral("FK_ProjectCode"));
    WhenShown<TCodeListDialog>([&](TCodeListDialog* list) {
        EXPECT_EQ(list->KeyValue(), 1) << "a null field opens the list on its first row";
        WhenShown<TCodeEditDialog>([&](TCodeEditDialog* edit) {
            // Plays a user's typing: setText alone would not reach the row, so textEdited is sent
            // by hand.
            auto type = [&](const char* name, const QString& text) {
                auto* e = edit->findChild<QLineEdit*>(QLatin1String(name));
                e->setText(text);
                emit e->textEdited(text);
            };
            type("NumberEdit", QStringLiteral("B2"));
            type("NameEdit", QStringLiteral("Beta"));
            edit->OKButton()->click();
        });
        // Insert returns only after the edit dialog has closed, so the count on the next line
        // already includes the new row.
        EXPECT_TRUE(list->Insert());
        EXPECT_EQ(Codes(), 2) << "saved when the edit dialog closed, not when the list closes";
        // Makes the new row the current one, whose key OK then hands to the frame.
        ASSERT_TRUE(list->MasterSource()->Locate(QStringLiteral("Name"), {QStringLiteral("Beta")}));
        list->OKButton()->click();
    });
    frame.ButtonClick(TLookupFrame::btnList);
    // The new row got the key 2, one more than the existing 1.
    EXPECT_EQ(record.FieldByName(QStringLiteral("FK_ProjectCode")).toInt(), 2);
    // The earlier value was null, which OldValue reports as 0.
    EXPECT_EQ(frame.OldValue(), 0);
    EXPECT_EQ(frame.Text(), QStringLiteral("Beta"));
}

TEST_F(Lookup, ARefusedDeletionShowsTheManagersMessageAndAConfirmedOneIsSaved)
{
    AddCode(1, "KEEP", "Kept");
    AddCode(2, "GO", "Gone");
    TCodeXX xx;
    // The dialog is used without a frame here, so the test does what the frame would: it gives the
    // lookup object its manager, which takes over ownership, and loads the rows.
    xx.SetMX(std::make_unique<TCodeMX>(xx.State()));
    ASSERT_TRUE(xx.RefreshData());
    TCodeListDialog list;
    list.SetXX(&xx);
    list.SetKeyValue(1);
    // The manager refuses before any question is put: the only message is its own text, shown as
    // an error, and "Delete record?" has not been asked.
    EXPECT_FALSE(list.Delete());
    EXPECT_EQ(prompter.Asked, QStringList{QStringLiteral("The code is used by reservations.")});
    EXPECT_EQ(prompter.Types, QList<TMsgDlgType>{mtError});

    list.SetKeyValue(2);
    // This code may be deleted, so now the question comes; answering No leaves both rows in the
    // table.
    prompter.Answer = mrNo;
    EXPECT_FALSE(list.Delete());
    EXPECT_EQ(prompter.Asked.last(), QStringLiteral("Delete record?"));
    EXPECT_EQ(Codes(), 2);
    prompter.Answer = mrYes;
    EXPECT_TRUE(list.Delete());
    EXPECT_EQ(Codes(), 1) << "a confirmed deletion is saved at once";
    // The surviving row is the protected one.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PK_ProjectCode FROM ProjectCodes")), 1);
}

TEST_F(Lookup, TheClearButtonAsksFirst)
{
    AddCode(1, "A1", "Alpha");
    // The key is posted before the frame is attached, so the frame has to look up the text "Alpha"
    // for a value that is already there.
    record.Edit();
    record.SetFieldByName(QStringLiteral("FK_ProjectCode"), 1);
    record.Post();
    TCodeFrame frame;
    int cleared = 0;
    // Counts the calls, to show that OnClear comes once after a real clearing and not after a No.
    frame.OnClear = [&](TLookupFrame*) { ++cleared; };
    frame.SetDataSource(&record, QStringLiteral("FK_ProjectCode"));
    EXPECT_EQ(frame.Text(), QStringLiteral("Alpha"));
    EXPECT_TRUE(frame.ClearButton()->isEnabled());

    prompter.Answer = mrNo;
    frame.ButtonClick(TLookupFrame::btnClear);
    EXPECT_EQ(prompter.Asked, QStringList{QStringLiteral("Clear value?")});
    EXPECT_EQ(record.FieldByName(QStringLiteral("FK_ProjectCode")).toInt(), 1);
    EXPECT_EQ(cleared, 0);

    prompter.Answer = mrYes;
    frame.ButtonClick(TLookupFrame::btnClear);
    EXPECT_TRUE(record.IsNull(QStringLiteral("FK_ProjectCode")));
    // The key that was cleared can still be read as the old value.
    EXPECT_EQ(frame.OldValue(), 1);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(frame.ClearButton()->isEnabled()) << "nothing left to clear";
}

TEST_F(Lookup, ThePeriodListGreysRowsOutsideThePeriodAndFiltersAgainWhenClosed)
{
    AddCode(1, "NOW", "Current", 1, -5, 5);
    AddCode(2, "OLD", "Expired", 1, -30, -10);
    AddCode(3, "ANY", "Always");
    TCodeXX xx;
    xx.SetMX(std::make_unique<TCodeMX>(xx.State()));
    ASSERT_TRUE(xx.RefreshData());
    auto* mx = static_cast<TCodeMX*>(xx.MX());
    // Today lies between the dates of NOW, and ANY has no period; OLD ended ten days ago and is
    // left out, so two of the three remain.
    EXPECT_EQ(mx->GetMasterDataset()->RecordCount(), 2) << "the filter hides the expired code";
    {
        // The block ends the life of the dialog before the last two checks, which depend on what
        // its closing does to the filter.
        TCodeListDialog list;
        list.SetXX(&xx);
        EXPECT_FALSE(list.ShowAllCheck()->isChecked());
        // Ticking the box switches the manager's filter off, so the expired code can be reached by
        // SetKeyValue below.
        list.ShowAllCheck()->click();
        EXPECT_FALSE(mx->FilterActive());
        EXPECT_EQ(list.GridModel()->rowCount(), 3) << "Show all lists every row";
        list.SetKeyValue(1);
        EXPECT_TRUE(list.OKButton()->isEnabled());
        list.SetKeyValue(2);
        // OK follows the current row: enabled on the code 1, disabled on the expired 2 once the
        // screen is updated.
        list.UpdateScreen();
        EXPECT_FALSE(list.CheckFiltration(list.MasterSource()->RecNo()));
        EXPECT_FALSE(list.OKButton()->isEnabled()) << "an expired code cannot be chosen";

        // The expired row is painted grey while another row is current.
        list.SetKeyValue(3);
        // The colours are read from a picture of the grid, so it must have a size and be shown
        // first.
        list.resize(420, 200);
        list.show();
        const QImage picture = list.Grid()->viewport()->grab().toImage();
        // Searches for the expired row instead of assuming its position; -1 would mean that none
        // was found, and the check below then ends the test.
        const int expiredRow = [&] {
            for (int r = 0; r < 3; ++r)
                if (!list.CheckFiltration(r))
                    return r;
            return -1;
        }();
        ASSERT_GE(expiredRow, 0);
        const QRect cell = list.Grid()->visualRect(list.GridModel()->index(expiredRow, 0));
        // The point lies two pixels inside the left edge at half height, clear of the cell's
        // border. A greyed row has the palette's button colour there.
        EXPECT_EQ(picture.pixelColor(cell.left() + 2, cell.center().y()), QApplication::palette().color(QPalette::Button));
        const int currentRow = list.MasterSource()->RecNo();
        // Takes a row that is not the current one, since a selected row has its own colour. With
        // the rows in key order the current row is 2, and row 0, the valid code NOW, is compared.
        const QRect other = list.Grid()->visualRect(list.GridModel()->index(currentRow == 0 ? 1 : 0, 0));
        EXPECT_NE(picture.pixelColor(other.left() + 2, other.center().y()), QApplication::palette().color(QPalette::Button));
        EXPECT_TRUE(list.OKButton()->isEnabled()) << "a code within its period can be chosen";
    }
    EXPECT_TRUE(mx->FilterActive()) << "closing the dialog turns the filter on again";
    EXPECT_EQ(mx->GetMasterDataset()->RecordCount(), 2);
}

TEST_F(Lookup, ThePeriodEditDialogEnablesTheDatesOnlyForAPeriod)
{
    AddCode(1, "ANY", "Always");
    TCodeXX xx;
    xx.SetMX(std::make_unique<TCodeMX>(xx.State()));
    ASSERT_TRUE(xx.RefreshData());
    // The edit dialog works on a row already in edit state, so the master is switched over before
    // the dialog gets it.
    xx.MX()->GetMasterDataset()->Edit();
    TCodeEditDialog edit;
    edit.SetXX(&xx);
    edit.show();
    // AddCode stores the period 0 unless told otherwise, which is the choice without dates.
    EXPECT_EQ(edit.PeriodValue(), 0);
    EXPECT_FALSE(edit.FromDateEdit()->isEnabled());
    EXPECT_FALSE(edit.ToDateEdit()->isEnabled());
    edit.findChild<QRadioButton*>(QStringLiteral("PeriodPeriod"))->click();
    EXPECT_TRUE(edit.FromDateEdit()->isEnabled());
    EXPECT_TRUE(edit.ToDateEdit()->isEnabled());
    // The choice goes into the client's row at once, before anything is saved.
    EXPECT_EQ(xx.MX()->GetMasterDataset()->FieldByName(QStringLiteral("Period")).toInt(), 1);
    edit.findChild<QRadioButton*>(QStringLiteral("PeriodInfinite"))->click();
    EXPECT_FALSE(edit.FromDateEdit()->isEnabled());
    edit.CancelButtonClick();
    // After Cancel the table still holds the 0 that AddCode wrote.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Period FROM ProjectCodes")), 0);
}

} // namespace vendrix
