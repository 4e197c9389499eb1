// The number-pad dialog base with bound displays (the first key replaces a shown
// value, bounds refuse, keyboard and pad share one handler) and the open-by-number
// dialog (its rows, numbers, arrows, Enter and Escape) on the engine under test.

#include "controls/ui/FrameNoPadContinue.h"
#include "controls/ui/KeyGenProperty.h"
#include "controls/ui/RCADigital.h"
#include "core/Dialog.h"
#include "dialogs/DlgKeyGen.h"
#include "dialogs/DlgOpen.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {
// A dialog with two bound displays, the way the calculator binds its fields: the
// buffer read as a number goes into the binding, which writes the accepted value
// back into the buffer and the display.
class TTwoFieldDialog : public TDlgKeyGen {
public:
    // Both bindings and both displays start at AStart. The tests that pass 0 for AMin and AMax
    // still store 5 and 123, so two zero bounds mean no limit.
    TTwoFieldDialog(int AStart, int AMin, int AMax)
    {
        TKeyGenCollection* bindings = CreateWinControlCollection();
        for (int i = 0; i < 2; ++i) {
            Displays[i] = new TRCADigital(this);
            Displays[i]->SetDecimals(dNone);
            TKeyGenProperty* binding = bindings->Add();
            binding->SetWinControl(Displays[i]);
            binding->SetMin(AMin);
            binding->SetMax(AMax);
            binding->SetValue(AStart);
            // Set after SetValue, so the start value itself can never land in Refused.
            binding->OnOutOfBounds = [this](QWidget* control) { Refused << control; };
            // The Tag ties a display to its binding by index. With Displays[1] active,
            // CurrentControlIndex() is expected to be 1.
            Displays[i]->setProperty("Tag", binding->Index());
            Displays[i]->SetFloatValue(AStart);
        }
        SetActiveCtrl(Displays[0]);
        // The buffer has to match the shown number, because the next key works on the buffer and
        // not on the display.
        SetFHelperBuffer(QString::number(AStart));
    }
    void UpdateActiveCtrl(QObject* ASender) override
    {
        // Runs once per key, after the buffer has changed. The binding decides: with bounds 1 to
        // 20 and 2 stored, a buffer of "25" is refused, Value() is still 2, and the buffer and
        // display are set back to 2. Stored then gets the kept value again, so it has one entry
        // per key, refused or not.
        Senders << ASender;
        TKeyGenProperty* binding = ActiveBinding();
        binding->SetValue(FHelperBuffer().toInt());
        SetFHelperBuffer(binding->Value().toString());
        static_cast<TRCADigital*>(ActiveCtrl())->SetFloatValue(binding->Value().toDouble());
        Stored << binding->Value().toInt();
    }
    // Reads the binding and not the display, so a test sees what was accepted.
    int Value(int AIndex) const { return WinControlCollection()->Items(AIndex)->Value().toInt(); }
    TRCADigital* Displays[2];
    QList<int> Stored;
    QList<QObject*> Senders;
    QList<QWidget*> Refused;
};

class NumberPadDialog : public TChainDatabaseTest {};
} // namespace

TEST_F(NumberPadDialog, TheFirstKeyReplacesTheShownValueAndLaterKeysAppend)
{
    struct Case {
        const char* name;
        int start;
        QList<int> stored; // after typing 1, 2 and 3 on the pad
    };
    // With start 0, key 1 replaces a zero, which does not count as a change, so key 2 replaces
    // again and only key 3 appends: 1, 2, 23. With start 5, key 1 replaces a non-zero value and
    // the rest append: 1, 12, 123.
    const QList<Case> cases = {
        {"start 0: only a replaced non-zero value makes the binding modified", 0, {1, 2, 23}},
        {"start 5: the first key replaces, then keys append", 5, {1, 12, 123}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoFieldDialog dialog(c.start, 0, 0);
        for (int d : {1, 2, 3})
            dialog.frmNoPad()->Digit(d)->click();
        EXPECT_EQ(dialog.Stored, c.stored);
        EXPECT_EQ(dialog.Value(1), c.start) << "the other display is untouched";
    }
}

TEST_F(NumberPadDialog, BoundsRefuseAValueAndKeepTheOldOne)
{
    // The start value 3 lies within the bounds and is not zero, so the first key replaces it and
    // the second one appends.
    TTwoFieldDialog dialog(3, 1, 20);
    dialog.frmNoPad()->Digit(2)->click(); // replaces: 2
    dialog.frmNoPad()->Digit(5)->click(); // 25 is refused
    EXPECT_EQ(dialog.Value(0), 2);
    EXPECT_EQ(dialog.Refused, QList<QWidget*>{dialog.Displays[0]});
    EXPECT_EQ(dialog.FHelperBuffer(), QStringLiteral("2")) << "the buffer shows the kept value again";
    EXPECT_EQ(dialog.Displays[0]->FloatValue(), 2);
}

TEST_F(NumberPadDialog, KeyboardAndPadGoThroughOneHandler)
{
    TTwoFieldDialog dialog(0, 0, 0);
    dialog.SetActiveCtrl(dialog.Displays[1]);
    EXPECT_EQ(dialog.CurrentControlIndex(), 1);
    // The keys go to the dialog itself, one from the main row and one with the keypad modifier;
    // both must count as digits. Starting at 0, the 7 replaces the 4 and the 1 appends to it.
    QTest::keyClick(&dialog, Qt::Key_4);
    QTest::keyClick(&dialog, Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(&dialog, Qt::Key_1);
    EXPECT_EQ(dialog.Stored, (QList<int>{4, 7, 71})) << "the keyboard follows the first-key rule too";
    EXPECT_EQ(dialog.Senders.last(), &dialog) << "keyboard keys come from the dialog";
    QTest::keyClick(&dialog, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Value(1), 7) << "backspace presses the pad's back key";
    EXPECT_EQ(dialog.Senders.last(), dialog.frmNoPad()->sbBack());
    // The double zero key appends two digits in one step: 7 becomes 700.
    dialog.frmNoPad()->sb00()->click();
    EXPECT_EQ(dialog.Value(1), 700);
    QTest::keyClick(&dialog, Qt::Key_Delete);
    EXPECT_EQ(dialog.FHelperBuffer(), QStringLiteral("0"));
    dialog.SetActiveCtrl(nullptr);
    EXPECT_EQ(dialog.ActiveCtrl(), dialog.Displays[1]) << "none is ignored";
    int navigated = 0;
    dialog.OnNavigate = [&](QObject* sender) {
        EXPECT_EQ(sender, &dialog);
        ++navigated;
    };
    dialog.Navigate(ndRight);
    EXPECT_EQ(navigated, 1);
}

TEST_F(NumberPadDialog, OpenDialogReadsItsRowsMovesCyclicallyAndClosesOnEnterOrEscape)
{
    // Each closing key gets a new dialog, since ShowModal ends with the key.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        TDlgOpen dialog;
        int continued = 0;
        dialog.OnConinueChange = [&](QObject* sender) {
            EXPECT_EQ(sender, &dialog);
            ++continued;
        };
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open ..."));
        EXPECT_EQ(dialog.SelectedRow(), 0) << "Table first";
        // isVisibleTo asks about the image's own state within the dialog, so the answer does not
        // depend on the window being on screen.
        EXPECT_TRUE(dialog.ImageTableSelect()->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.ImageRoomSelect()->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.frmNoPad()->sbDecSep()->isEnabled());
        EXPECT_FALSE(dialog.frmNoPad()->sbSign()->isEnabled());

        dialog.frmNoPad()->Digit(1)->click();
        dialog.frmNoPad()->Digit(2)->click();
        EXPECT_EQ(dialog.TableNumber(), 12) << "typing continues the shown 0";
        // Only a release is sent, so the arrows must act on key release. Up from row 0 wraps to
        // row 2, the last of the three.
        QTest::keyRelease(&dialog, Qt::Key_Up);
        EXPECT_EQ(dialog.SelectedRow(), 2) << "Up from Table is Room";
        EXPECT_TRUE(dialog.ImageRoomSelect()->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.ImageTableSelect()->isVisibleTo(&dialog));
        QTest::keyClick(&dialog, Qt::Key_7);
        EXPECT_EQ(dialog.RoomNumber(), 7);
        // Moving must reload the buffer from the new row; otherwise the next digit would be added
        // to the room's 7 and not to the table's 12.
        dialog.Navigate(ndDown);
        EXPECT_EQ(dialog.SelectedRow(), 0) << "Down from Room is Table";
        EXPECT_EQ(dialog.FHelperBuffer(), QStringLiteral("12")) << "the shown number becomes the buffer";
        EXPECT_EQ(dialog.ChairNumber(), 0);
        // Set on the display directly, as the decimal key is disabled on this pad.
        dialog.RCADigitalChair()->SetFloatValue(2.5);
        EXPECT_EQ(dialog.ChairNumber(), -1) << "no whole number";
        dialog.frmNoPad()->sbContinue()->click();
        EXPECT_EQ(continued, 1);

        // ShowModal blocks in its own event loop, so the key is queued first and arrives once that
        // loop runs.
        QTimer::singleShot(0, &dialog, [&dialog, key] { QTest::keyClick(&dialog, Qt::Key(key)); });
        EXPECT_EQ(dialog.ShowModal(), key == Qt::Key_Return ? mrOk : mrCancel);
    }
}

TEST_F(NumberPadDialog, OpenDialogStartsOnRoomWhenTheSettingAsks)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsTableRoomEntryField, 2, 0));
    TDlgOpen dialog;
    dialog.show();
    EXPECT_EQ(dialog.SelectedRow(), 2);
    // Puts the start row back to Table. It runs even when the check above fails, because EXPECT
    // does not leave the test.
    THotelSetupTX::SetSettingInt(hsTableRoomEntryField, 0, 0);
}

} // namespace vendrix
