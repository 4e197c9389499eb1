// The colour frames offscreen: the buttons of a hotel's colours wrapped into rows,
// the frame's height, the single frame's choice and its pictures; and the sales
// note with the frame the products area gives it, its period edits and pictures.

#include "ProductStoreFixture.h"
#include "core/FormatSettings.h"
#include "core/ui/FormRegistry.h"
#include "dialogs/OutOfOrderPeriodForm.h"
#include "folio/screens/SalesNoteForm.h"
#include "data/Observer.h"
#include "products/colours/ColorFX.h"
#include "products/ui/ProductColourFrames.h"
#include "products/ui/RegisterProductsForms.h"
#include "schema/defs/ColorDef.h"
#include "schema/defs/ColorHotelXTABDef.h"
#include "schema/defs/ColorRGBDef.h"
#include "schema/defs/HotelColorXTabDef.h"
#include "settings/HotelSetupTX.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

namespace {

// Runs the colour frames and the sales note offscreen on a small set of colour tables. Colours()
// fills them with rows whose values can be foreseen, a frame turns the rows into checkable
// buttons, and Pressed() reads the choice back as colour ids. A colour value is an integer with
// red in its lowest byte, then green, then blue. The frame's choice is such a value, so several
// buttons can stand for one choice. RegisterProductsForms runs in SetUp, so that a sales note
// built later finds a products frame to hold.
class ColourFrames : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.Color(), &c.ColorRGB(),
                                                                            &c.ColorHotelXTAB(), &c.HotelColorXTab()})
            db.CreateTable(*def);
        RegisterProductsForms();
    }

    // AAutomatic automatic colours used by hotel 10; colour i has the value
    // AValues[i] (red i*20 when not given) and the yield text "Ci".
    void Colours(int AAutomatic, const QList<int>& AValues = {})
    {
        for (int i = 1; i <= AAutomatic; ++i) {
            // Colour 3 without a given value becomes red 60. The step of 20 fits a colour byte up
            // to colour 12 (240); colour 13 would need 260.
            const int value = i - 1 < AValues.size() ? AValues[i - 1] : ColorValue(i * 20, 0, 0);
            // Takes the value apart again: 0x00FFFF is stored as red 255, green 255, blue 0, which
            // is yellow.
            db.Exec(QStringLiteral("INSERT INTO ColorRGB (ColorRGBID, Red, Green, Blue) VALUES (%1, %2, %3, %4)")
                        .arg(i)
                        .arg(value & 0xFF)
                        .arg((value >> 8) & 0xFF)
                        .arg((value >> 16) & 0xFF));
            // One arg(i) replaces every %1, so colour 4 gets id, RGB row and sort orders 4 and the
            // text "C4".
            db.Exec(QStringLiteral("INSERT INTO Color (ColorID, ColorName, FK_ColorRGBID, SortOrder, SetupSortOrder,"
                                   " AutoDayColor, YieldFilterColor, WareGroup, YieldFilterText)"
                                   " VALUES (%1, 'Colour %1', %1, %1, %1, 1, 0, 0, 'C%1')")
                        .arg(i));
            db.Exec(
                QStringLiteral("INSERT INTO HotelColorXTab (FKColorId, FKHotelCustomerNumber) VALUES (%1, 10)").arg(i));
        }
    }

    static void Keep(QWidget& AFrame, const QString& AName)
    {
        const QString folder = QStringLiteral(PRODUCTS_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        // The folder has to exist before the save; it is named after the engine, so both runs keep
        // their own pictures.
        QDir().mkpath(folder);
        AFrame.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }

    // The ids come in the order of the buttons in the panel, not in the order in which they were
    // pressed.
    static QList<int> Pressed(const TframeCustomProductColor& AFrame)
    {
        QList<int> ids;
        for (const QToolButton* button : AFrame.Buttons())
            if (button->isChecked())
                ids << TframeCustomProductColor::ButtonColorID(button);
        return ids;
    }
};

TEST_F(ColourFrames, ColourFramesTheButtonsWrapIntoOneRowMoreThanTheFullRows)
{
    struct TCase {
        int Colours;
        int FrameWidth;
        int PerRow;
        int Rows;
    };
    // Rows are Colours / PerRow + 1 in whole numbers. At a width of 345 five buttons fit: 12
    // colours give 2 + 1 = 3 rows, and 10 also give 3 although they fill exactly two. At 40 not
    // even one button of 65 fits, yet one per row is used, so 3 colours give 4 rows. No colours
    // still give one row.
    for (const TCase& c : {TCase{12, 5 * 65 + 20, 5, 3}, TCase{10, 5 * 65 + 20, 5, 3}, TCase{3, 40, 1, 4},
                           TCase{0, 5 * 65 + 20, 5, 1}}) {
        // Colours() numbers from 1 in each round, so the rows of the round before have to go
        // first.
        db.Exec("DELETE FROM Color");
        db.Exec("DELETE FROM ColorRGB");
        db.Exec("DELETE FROM HotelColorXTab");
        Colours(c.Colours);
        TframeSingleProductColor frame;
        // The width is set before the hotel number, because setting the hotel creates the buttons
        // and they are wrapped to the width the frame has.
        frame.resize(c.FrameWidth, frame.height());
        frame.SetColorHotelNumber(10);
        EXPECT_EQ(frame.ButtonCount(), c.Colours);
        EXPECT_EQ(frame.ButtonsPerRow(), c.PerRow) << c.Colours;
        EXPECT_EQ(frame.RowCount(), c.Rows) << c.Colours;
        const QMargins margins = frame.ColorFlowPanel()->contentsMargins();
        // For three rows this is 75 plus the panel's upper and lower margins plus 10.
        EXPECT_EQ(frame.FrameHeight(), c.Rows * 25 + margins.top() + margins.bottom() + 10);
        EXPECT_EQ(frame.height(), frame.FrameHeight());
        if (c.Colours == 12) {
            // The names start at 2, so the number in a name is not the button's place in the
            // panel.
            EXPECT_EQ(frame.Buttons().first()->objectName(), QStringLiteral("btnProductColor2"));
            EXPECT_EQ(frame.Buttons().at(5)->y(), frame.Buttons().first()->y() + 25) << "the sixth starts row two";
            frame.show();
            // Red 60 is the value Colours() gave colour 3, so the picture shows a pressed button.
            frame.SetProductDayColor(ColorValue(3 * 20, 0, 0));
            Keep(frame, QStringLiteral("TframeSingleProductColor"));
        }
    }
}

TEST_F(ColourFrames, ColourFramesEqualValuesArePressedTogetherAndAllowAllUpClearsTheChoice)
{
    // Colours 2 and 3 share a value; colour 4 is yellow.
    Colours(4, {ColorValue(255, 0, 0), ColorValue(0, 0, 255), ColorValue(0, 0, 255), 0x00FFFF});
    struct TCase {
        bool AllowAllUp;
        int AfterSecondClick;
        QList<int> PressedAfter;
    };
    // The second click hits a button that is already pressed. Without AllowAllUp the choice stays,
    // with both buttons down; with it the value drops to 0 and no button is left pressed.
    for (const TCase& c : {TCase{false, ColorValue(0, 0, 255), {2, 3}}, TCase{true, 0, {}}}) {
        TframeSingleProductColor frame;
        frame.SetColorHotelNumber(10);
        frame.AllowAllUp = c.AllowAllUp;
        int messages = 0;
        const auto observer = frame.EventSubject().CreateAttached([&](TqxObserver*, int AMsg, void*) {
            if (AMsg == kColourChosenMessage)
                ++messages;
        });
        ASSERT_EQ(frame.Buttons().size(), 4);
        QToolButton* third = frame.Buttons().at(2);
        EXPECT_FALSE(frame.Modified);
        // This is colour 3, but colour 2 has the same blue: both go down, and the id reported is
        // 2.
        third->click();
        EXPECT_EQ(frame.ProductDayColor(), ColorValue(0, 0, 255));
        EXPECT_EQ(Pressed(frame), (QList<int>{2, 3})) << "every button of the value";
        EXPECT_EQ(frame.ProductDayColorID(), 2) << "the first in the panel";
        EXPECT_TRUE(frame.Modified);
        third->click();
        EXPECT_EQ(frame.ProductDayColor(), c.AfterSecondClick) << c.AllowAllUp;
        EXPECT_EQ(Pressed(frame), c.PressedAfter) << c.AllowAllUp;
        // Both clicks are reported, even the second one without AllowAllUp, which leaves the
        // choice as it was. An observer must not take the message as proof of a new value.
        EXPECT_EQ(messages, 2);
    }
}

TEST_F(ColourFrames, ColourFramesTheChoiceIsSetByValueOrByIdAndAnUnknownIdChangesNothing)
{
    Colours(3);
    TframeSingleProductColor frame;
    frame.SetColorHotelNumber(10);
    int messages = 0;
    const auto observer = frame.EventSubject().CreateAttached([&](TqxObserver*, int, void*) { ++messages; });
    // Red 40 is colour 2. Setting the value from code notifies the observers like a click does,
    // but leaves Modified alone.
    frame.SetProductDayColor(ColorValue(40, 0, 0));
    EXPECT_EQ(Pressed(frame), QList<int>{2});
    EXPECT_EQ(messages, 1);
    EXPECT_FALSE(frame.Modified) << "set by code, not by the user";
    frame.SetProductDayColorID(77);
    EXPECT_EQ(Pressed(frame), QList<int>{2});
    // Setting by id only presses that button: colour 2 stays down and the value remains 40, not
    // the 60 of colour 3. Setting by value is what replaces the choice.
    frame.SetProductDayColorID(3);
    EXPECT_EQ(Pressed(frame), (QList<int>{2, 3})) << "the others stay as they are";
    EXPECT_EQ(frame.ProductDayColor(), ColorValue(40, 0, 0));
    // Another hotel number rebuilds the buttons. The chosen value outlives them, although no new
    // button is pressed for it.
    frame.SetColorHotelNumber(0);
    EXPECT_EQ(Pressed(frame), QList<int>{}) << "new buttons, none pressed";
    EXPECT_EQ(frame.ProductDayColor(), ColorValue(40, 0, 0));
    // An id without a button gives 0 instead of failing.
    EXPECT_EQ(frame.ColorByID(99), 0);
    std::unique_ptr<QWidget> opened(TFormRegistry::Create(QStringLiteral("TframeSingleProductColor")));
    EXPECT_NE(dynamic_cast<TframeSingleProductColor*>(opened.get()), nullptr);
}

TEST_F(ColourFrames, SalesNoteShowsTheDayColourInTheProductsFrameAndClearColorClearsIt)
{
    // Colour 1 is pure red, 255 as a number.
    Colours(12, {0x0000FF});
    TfrmSalesNote dialog;
    // Colours() ties the colours to hotel 10 only, so neither hotel in this list has one of its
    // own; the 12 buttons below can only come from showing all colours.
    dialog.SetHotelNumberList(QStringLiteral("1,2"));
    auto* frame = qobject_cast<TframeSingleProductColor*>(dialog.frameSingleProductColor());
    ASSERT_NE(frame, nullptr) << "the products area fills the dialog's colour frame";
    EXPECT_TRUE(frame->AllowAllUp);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(frame->ButtonCount(), 12) << "not one hotel: every colour";
    EXPECT_EQ(frame->RowCount(), 3);
    // The sign is dropped: -255 is read back as 255, which is the value of colour 1 and presses
    // its button.
    dialog.SetDayColor(-255);
    EXPECT_EQ(dialog.DayColor(), 255);
    EXPECT_EQ(Pressed(*frame), QList<int>{1});
    EXPECT_EQ(dialog.DayColorID(), 1);
    Keep(dialog, QStringLiteral("TfrmSalesNote-day-colour"));
    EXPECT_FALSE(dialog.ClearColor());
    // Checking the button is enough to clear the colour; no click is needed. Value, id and pressed
    // buttons all have to go, or the dialog would contradict itself.
    dialog.btnClearColor()->setChecked(true);
    EXPECT_TRUE(dialog.ClearColor());
    EXPECT_EQ(dialog.DayColor(), 0);
    EXPECT_EQ(dialog.DayColorID(), 0);
    EXPECT_EQ(Pressed(*frame), QList<int>{});
    // The clearing is not final: an id set afterwards takes effect.
    dialog.SetDayColorID(4);
    EXPECT_EQ(dialog.DayColorID(), 4);
}

TEST_F(ColourFrames, SalesNoteHiddenColourButtonsShrinkTheDialogByTheFramesHeight)
{
    Colours(12);
    TfrmSalesNote dialog;
    dialog.show();
    // Heights are read only after the window is really up, since showing it can still change its
    // layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* frame = dialog.frameSingleProductColor();
    ASSERT_NE(frame, nullptr);
    const int shown = dialog.height();
    const int frameHeight = frame->height();
    EXPECT_EQ(frameHeight, static_cast<TframeSingleProductColor*>(frame)->FrameHeight());
    dialog.HideColorButtons();
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(frame->isHidden());
    EXPECT_TRUE(dialog.btnClearColor()->isHidden());
    EXPECT_EQ(dialog.height(), shown - frameHeight);
    // A second call must not take the frame's height off again, or the dialog would shrink with
    // each call.
    dialog.HideColorButtons();
    EXPECT_EQ(dialog.height(), shown - frameHeight) << "hidden once, shrunk once";
    dialog.DisableColorButtons();
    EXPECT_TRUE(dialog.ColorButtonsDisabled());
    dialog.EnableColorButtons();
    EXPECT_FALSE(dialog.ColorButtonsDisabled());
}

TEST_F(ColourFrames, SalesNoteThePeriodEditsEnterEndsWithOKAndKeepsTheTypedPeriod)
{
    Colours(3);
    TfrmSalesNote dialog;
    // Taken before ShowDateTimeEdits, which changes the height at once, even while the dialog is
    // not shown.
    const int before = dialog.height();
    dialog.ShowDateTimeEdits();
    ASSERT_NE(dialog.PeriodForm(), nullptr);
    // isVisible would be false here in any case, as the dialog is not shown yet; isHidden is true
    // only if the frame was hidden on purpose.
    EXPECT_TRUE(dialog.frameSingleProductColor()->isHidden()) << "the period takes the colour's place";
    const int frameHeight = static_cast<TframeSingleProductColor*>(dialog.frameSingleProductColor())->FrameHeight();
    // The frame's height goes and the period panel's comes in its place.
    EXPECT_EQ(dialog.height(), before - frameHeight + dialog.pnlPeriod()->height());
    EXPECT_EQ(dialog.minimumHeight(), 82);
    TPeriodSelectionForm* period = dialog.PeriodForm();
    QList<int> ended;
    dialog.OnSalesNoteEnd = [&ended](int AResult) { ended << AResult; };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Keep(dialog, QStringLiteral("TfrmSalesNote-period"));
    // The dates are typed in the current short format, as a fixed text would be misread under
    // another one.
    const QString format = TFormatSettings::Current().ShortDateFormat;
    const QDateTime start(QDate(2098, 5, 1), QTime(10, 0));
    const QDateTime end(QDate(2098, 5, 3), QTime(12, 30));
    QTest::keyClicks(period->edStartDate, start.date().toString(format));
    QTest::keyClicks(period->edStartTime, QStringLiteral("10:00"));
    QTest::keyClicks(period->edEndDate, end.date().toString(format));
    QTest::keyClicks(period->edEndTime, QStringLiteral("12:30"));
    // Enter in the last edit ends the dialog. The list must hold exactly one mrOk, so ending twice
    // would fail too.
    QTest::keyClick(period->edEndTime, Qt::Key_Return);
    EXPECT_EQ(ended, QList<int>{int(mrOk)});
    EXPECT_EQ(dialog.StartDateTime(), start);
    EXPECT_EQ(dialog.EndDateTime(), end);
}

TEST_F(ColourFrames, SalesNoteAnEmptyPeriodEditKeepsTheDialogOpenAndEscapeCloses)
{
    TfrmSalesNote dialog;
    dialog.ShowDateTimeEdits();
    QList<int> ended;
    dialog.OnSalesNoteEnd = [&ended](int AResult) { ended << AResult; };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    TPeriodSelectionForm* period = dialog.PeriodForm();
    QTest::keyClick(period->edStartDate, Qt::Key_Return);
    EXPECT_TRUE(ended.isEmpty()) << "no period typed";
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(period->edStartDate, Qt::Key_Escape);
    // The list holds every end so far, so a single mrCancel also shows that Enter in the empty
    // edit ended nothing.
    EXPECT_EQ(ended, QList<int>{int(mrCancel)});
}

} // namespace

} // namespace vendrix
