// The colour frames offscreen: the buttons of a hotel's colours wrapped into rows,
// the frame's height, the single frame's choice and its pictures.

#include "ProductStoreFixture.h"
#include "core/ui/FormRegistry.h"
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
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

namespace {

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
            const int value = i - 1 < AValues.size() ? AValues[i - 1] : ColorValue(i * 20, 0, 0);
            db.Exec(QStringLiteral("INSERT INTO ColorRGB (ColorRGBID, Red, Green, Blue) VALUES (%1, %2, %3, %4)")
                        .arg(i)
                        .arg(value & 0xFF)
                        .arg((value >> 8) & 0xFF)
                        .arg((value >> 16) & 0xFF));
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
        QDir().mkpath(folder);
        AFrame.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }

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
    for (const TCase& c : {TCase{12, 5 * 65 + 20, 5, 3}, TCase{10, 5 * 65 + 20, 5, 3}, TCase{3, 40, 1, 4},
                           TCase{0, 5 * 65 + 20, 5, 1}}) {
        db.Exec("DELETE FROM Color");
        db.Exec("DELETE FROM ColorRGB");
        db.Exec("DELETE FROM HotelColorXTab");
        Colours(c.Colours);
        TframeSingleProductColor frame;
        frame.resize(c.FrameWidth, frame.height());
        frame.SetColorHotelNumber(10);
        EXPECT_EQ(frame.ButtonCount(), c.Colours);
        EXPECT_EQ(frame.ButtonsPerRow(), c.PerRow) << c.Colours;
        EXPECT_EQ(frame.RowCount(), c.Rows) << c.Colours;
        const QMargins margins = frame.ColorFlowPanel()->contentsMargins();
        EXPECT_EQ(frame.FrameHeight(), c.Rows * 25 + margins.top() + margins.bottom() + 10);
        EXPECT_EQ(frame.height(), frame.FrameHeight());
        if (c.Colours == 12) {
            EXPECT_EQ(frame.Buttons().first()->objectName(), QStringLiteral("btnProductColor2"));
            EXPECT_EQ(frame.Buttons().at(5)->y(), frame.Buttons().first()->y() + 25) << "the sixth starts row two";
            frame.show();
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
        third->click();
        EXPECT_EQ(frame.ProductDayColor(), ColorValue(0, 0, 255));
        EXPECT_EQ(Pressed(frame), (QList<int>{2, 3})) << "every button of the value";
        EXPECT_EQ(frame.ProductDayColorID(), 2) << "the first in the panel";
        EXPECT_TRUE(frame.Modified);
        third->click();
        EXPECT_EQ(frame.ProductDayColor(), c.AfterSecondClick) << c.AllowAllUp;
        EXPECT_EQ(Pressed(frame), c.PressedAfter) << c.AllowAllUp;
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
    frame.SetProductDayColor(ColorValue(40, 0, 0));
    EXPECT_EQ(Pressed(frame), QList<int>{2});
    EXPECT_EQ(messages, 1);
    EXPECT_FALSE(frame.Modified) << "set by code, not by the user";
    frame.SetProductDayColorID(77);
    EXPECT_EQ(Pressed(frame), QList<int>{2});
    frame.SetProductDayColorID(3);
    EXPECT_EQ(Pressed(frame), (QList<int>{2, 3})) << "the others stay as they are";
    EXPECT_EQ(frame.ProductDayColor(), ColorValue(40, 0, 0));
    frame.SetColorHotelNumber(0);
    EXPECT_EQ(Pressed(frame), QList<int>{}) << "new buttons, none pressed";
    EXPECT_EQ(frame.ProductDayColor(), ColorValue(40, 0, 0));
    EXPECT_EQ(frame.ColorByID(99), 0);
    std::unique_ptr<QWidget> opened(TFormRegistry::Create(QStringLiteral("TframeSingleProductColor")));
    EXPECT_NE(dynamic_cast<TframeSingleProductColor*>(opened.get()), nullptr);
}

} // namespace

} // namespace vendrix
