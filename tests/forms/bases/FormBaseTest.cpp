// The form bases without a database: colours of document windows, finding open
// windows, stacking slide toggles, the date panel, the change window and the
// modal styles. Saves a picture of a document window with its button bar.

#include "FormsTestSupport.h"
#include "controls/ui/ColorCL.h"
#include "controls/ui/SlideToggle.h"
#include "controls/ui/TitleLabel.h"
#include "core/OrvantaException.h"
#include "forms/FormChange.h"
#include "forms/FormChild.h"
#include "forms/FormOrvanta_W10.h"
#include "forms/FrameCalendardInfo.h"
#include "forms/ModalFormVisible.h"

#include <QDir>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// Exercises the form base classes through windows, panels and a style stack built in the tests,
// changed by calls or key presses and read back as positions, texts, timers or styles. TFolioForm
// and TOtherForm serve the search for an open window: the first compares a key taken from the
// criteria object, the second keeps the inherited match. Tests with document windows hold a
// TTestMainWindow, which registers the program's main window for as long as it lives.
class TFolioForm : public TFormChild {
    Q_OBJECT
public:
    explicit TFolioForm(int AFolio) : FFolio(AFolio) {}
    // Null criteria never match. With folio 17, only an object whose Folio property reads as 17
    // does; an object without that property reads as 0.
    bool MatchesCriteria(QObject* ACriteria) override
    {
        return ACriteria && ACriteria->property("Folio").toInt() == FFolio;
    }
    int FFolio;
};
// Q_OBJECT inside a .cpp file is why FormBaseTest.moc is included at the end; without it the
// meta-object code of both classes is not built.
class TOtherForm : public TFormChild {
    Q_OBJECT
};
} // namespace

TEST(FormBase, ADocumentWindowGetsTheHotelCaptionColourAndAPicture)
{
    TTestMainWindow main(QRect(0, 0, 700, 420));
    auto* form = new TFormChild;
    form->setWindowTitle(QStringLiteral("Ware groups"));
    form->lblTitle->SetTitleCaption(QStringLiteral("Ware groups"));
    auto* edit = new QLineEdit(form->PanelMain);
    edit->setGeometry(12, 12, 200, 24);
    QMdiSubWindow* sub = main.area->addSubWindow(form);
    sub->setGeometry(20, 20, 560, 280);
    sub->show();
    // The highlight colour is read from the palette's Active group, so the window is made the
    // active one first.
    main.area->setActiveSubWindow(sub);
    QTest::qWait(20);

    EXPECT_TRUE(form->CaptionColorActive()) << "document windows colour their caption";
    EXPECT_EQ(form->CaptionColor(), TFormOrvanta::HotelCaptionColor);
    EXPECT_EQ(sub->palette().color(QPalette::Active, QPalette::Highlight), TColorCL::ToQColor(0x694E44));
    TColor background = 0, text = 0;
    TSystemCL::GetFixedColors(background, text, ppVendrix);
    EXPECT_EQ(form->lblTitle->BackGroundColor(), background);
    // The ampersand marks A as the shortcut letter and is part of what text() returns.
    EXPECT_EQ(form->bbSaveClose->text(), QStringLiteral("S&ave/Close"));

    // The picture goes to the temporary folder under a fixed name, so each run replaces the last
    // one; a failed write fails the test.
    const QString file = QDir::temp().filePath(QStringLiteral("vendrix_form_child.png"));
    EXPECT_TRUE(main.window->grab().save(file));
}

// The bottom bar's buttons are known by their names: the roads to the windows
// opened from a window built on this base (Digital Reports' New) name them.
TEST(FormBase, TheBottomBarButtonsCarryTheirNames)
{
    TFormChild form;
    const std::pair<const char*, QPushButton*> buttons[] = {
        {"bbZoom", form.bbZoom}, {"bbDelete", form.bbDelete}, {"bbInsert", form.bbInsert},
        {"bbEdit", form.bbEdit}, {"bbSave", form.bbSave},     {"bbSaveClose", form.bbSaveClose}};
    for (const auto& [name, button] : buttons)
        EXPECT_EQ(form.findChild<QPushButton*>(QLatin1String(name)), button) << name;
}

TEST(FormBase, LocateFindsTheOpenWindowOfItsClassRestoresAndRaisesIt)
{
    TTestMainWindow main;
    auto* other = new TOtherForm;
    auto* folio = new TFolioForm(17);
    QMdiSubWindow* otherSub = main.area->addSubWindow(other);
    QMdiSubWindow* folioSub = main.area->addSubWindow(folio);
    otherSub->show();
    folioSub->show();
    // The other window is active and the wanted one minimized, so the search has to both restore
    // and activate it to pass.
    main.area->setActiveSubWindow(otherSub);
    folioSub->showMinimized();

    EXPECT_EQ(TFormOrvanta::LocateMdiInstance<TFolioForm>(nullptr, true), nullptr)
        << "a window that compares its key never matches no criteria";
    QObject criteria;
    criteria.setProperty("Folio", 17);
    EXPECT_EQ(TFormOrvanta::LocateMdiInstance<TFolioForm>(&criteria, true), folio);
    EXPECT_FALSE(folioSub->isMinimized());
    EXPECT_EQ(main.area->activeSubWindow(), folioSub);

    otherSub->showMinimized();
    EXPECT_EQ(TFormOrvanta::LocateMdiInstance<TOtherForm>(nullptr, true), other);
    EXPECT_FALSE(otherSub->isMinimized());
    // The inherited match turns down criteria it does not know: a TOtherForm is open, but an
    // object carrying a folio does not find it.
    EXPECT_EQ(TFormOrvanta::LocateMdiInstance<TOtherForm>(&criteria, false), nullptr);
    EXPECT_EQ(TFormOrvanta::LocateMdiInstance<TFormChild>(nullptr, false), other) << "descendants count, in order";
}

TEST(FormBase, SlideTogglesAreStackedUnderTheTopmost)
{
    for (bool doubleSpace : {false, true}) {
        TFormOrvanta_W10 form;
        auto* box = new QScrollArea(&form);
        auto* content = new QWidget;
        content->resize(300, 300);
        box->setWidget(content);
        // The lower toggle is created first, so the stacking has to go by position and not by
        // creation order.
        auto* lower = new TSlideToggle(content);
        auto* upper = new TSlideToggle(content);
        lower->setGeometry(30, 100, 187, 24);
        upper->setGeometry(10, 40, 187, 24);
        lower->DoubleSpaceBefore = doubleSpace;
        TFormOrvanta_W10::ArrangeSlideToggles(&form, box);
        EXPECT_EQ(upper->pos(), QPoint(10, 40));
        // The upper toggle ends at 40 + 24 = 64. The next one starts 4 below it at 68, or 20 below
        // it at 84 with DoubleSpaceBefore, and takes over the left edge, moving from 30 to 10.
        EXPECT_EQ(lower->pos(), QPoint(10, doubleSpace ? 84 : 68));
    }
}

TEST(FormBase, TheDatePanelCountsTasksAndBlinksOnlyWithTasks)
{
    TFrameCalendardInfo frame;
    frame.SetDate(QDate(2026, 5, 17));
    EXPECT_EQ(frame.LabelDateYear->text(), QStringLiteral("2026"));
    // Only the day is compared; the month name after it is left open.
    EXPECT_TRUE(frame.LabelDateMonth->text().startsWith(QStringLiteral("17. ")));
    frame.SetShowTaskCount(true);
    frame.SetShowTaskCountToday(true);
    frame.SetTaskFlash(true);
    frame.SetTaskCount(12);
    frame.SetTaskCountToday(3);
    EXPECT_EQ(frame.LabelDateTasks->text(), QStringLiteral("12 / 3"));
    EXPECT_TRUE(frame.ShowTaskCount());
    EXPECT_TRUE(frame.TimerTaskBlink->isActive());
    // A total of zero is enough to hide the count and stop the blinking, although today's count is
    // still 3 and showing was switched on.
    frame.SetTaskCount(0);
    EXPECT_FALSE(frame.ShowTaskCount());
    EXPECT_FALSE(frame.TimerTaskBlink->isActive());
    frame.SetHolidayName(QStringLiteral("Pinsedag"));
    EXPECT_FALSE(frame.LabelDateHolidayName->isHidden());
    frame.SetHolidayName(QString());
    EXPECT_TRUE(frame.LabelDateHolidayName->isHidden());
}

TEST(FormBase, TheChangeWindowClosesOnTheFirstKeyAfterHalfASecond)
{
    TTestMainWindow main;
    QPointer<TFormChange> change = new TFormChange(main.window.get());
    change->SetChange(QStringLiteral("4711"), TCurrency::FromInt(100), TCurrency::FromInt(25));
    change->show();
    EXPECT_FALSE(change->HooksActive());
    QTest::keyClick(change, Qt::Key_A);
    QTest::qWait(50);
    EXPECT_FALSE(change.isNull()) << "keys before the half second pass";
    // The wait keeps the event loop running, so the window's timer can fire; it ends as soon as
    // the hooks are active.
    EXPECT_TRUE(QTest::qWaitFor([&] { return change->HooksActive(); }, 2000));
    // The key goes to the main window, not to the change window: once the hooks are active, a key
    // pressed elsewhere in the program closes it too.
    QTest::keyClick(main.window.get(), Qt::Key_A);
    EXPECT_TRUE(QTest::qWaitFor([&] { return change.isNull(); }, 2000));
}

TEST(FormBase, ModalStylesAreAStackThatRefusesAnEndWithoutBegin)
{
    TModalFormVisible styles;
    styles.BeginStyle(mfvsTOP);
    EXPECT_EQ(styles.Style, mfvsTOPMOST) << "inactive: nothing changes";
    styles.Active = true;
    styles.BeginStyle(mfvsTOP);
    styles.BeginStyle(mfvsInactive);
    styles.EndStyle();
    EXPECT_EQ(styles.Style, mfvsTOP);
    styles.EndStyle();
    EXPECT_EQ(styles.Style, mfvsTOPMOST);
    // Two begins and two ends since activation give depth 0, so the begin made while inactive was
    // not put on the stack.
    EXPECT_EQ(styles.Depth(), 0);
    try {
        styles.EndStyle();
        // FAIL returns from the test and throws nothing, so the handler below sees only what
        // EndStyle raises.
        FAIL() << "an end without a begin";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TModalFormVisible.EndStyle: Trying to end a style that wasn't started."));
    }
}

} // namespace vendrix

#include "FormBaseTest.moc"
