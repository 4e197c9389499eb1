// The print preview window on its own, offscreen: as a window of its own and as a
// document window of a main window, its zoom group and typed percentage, the page
// keys and edit, Close while the report is generated, the print button's job,
// Ctrl+P, the wheel, the pages drawn only when shown, and its texts in Danish.

#include "ReportEngineFixture.h"

#include "core/Translation.h"
#include "forms/TForm.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/ui/PrintPreview.h"
#include "reports/engine/ui/ReportViewer.h"
#include "support/RecordingPrintSpooler.h"
#include "support/RecordingPrompter.h"

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vendrix;
using namespace vendrix::test;

namespace {

// A sales list of five pages.
TReportPreviewRequest FivePages(TPreviewZoom AZoom = pzDefault)
{
    // The rows are held by a shared pointer because the report is bound to them by a bare pointer.
    // The request carries both, so the rows live as long as the preview can still read them.
    auto lines = std::make_shared<TRowSet>();
    FillLines(*lines, 66, 8);
    auto report = std::make_shared<TReport>(SalesLayout(120));
    report->BindPipeline(QStringLiteral("Lines"), lines.get());
    report->DocumentName = QStringLiteral("Sales");
    return {report, lines, QString(), AZoom, false};
}

// Holds the main window and the preview of one test. Some tests open the preview through Open and
// get it with its first pass done; others call TrbPrintPreview::Open themselves to catch it while
// it is still generating.
class PrintPreview : public ::testing::Test {
protected:
    // The forms are told first that there is no main window, so none of them keeps a pointer to
    // one about to go. The preview is deleted before the main window, which may be its parent.
    // Deleting a null pointer does nothing, so this also works after a test that closed its
    // preview, and when called twice.
    void TearDown() override
    {
        TTForm::SetMainWindow(nullptr);
        delete FPreview.data();
        FMain.reset();
    }

    // A main window, with a document area or without.
    QMainWindow* Main(bool AMdi)
    {
        // Assigning a new window destroys the one from an earlier call, so a test can ask for a
        // main window more than once.
        FMain = std::make_unique<QMainWindow>();
        if (AMdi)
            FMain->setCentralWidget(new QMdiArea);
        FMain->resize(1000, 700);
        FMain->show();
        // The preview's Open takes no parent. It finds its surroundings through this setting, and
        // the QMdiArea above decides whether it becomes a document window or one of its own.
        TTForm::SetMainWindow(FMain.get());
        return FMain.get();
    }

    // The preview of ARequest, its first pass done.
    TrbPrintPreview* Open(TReportPreviewRequest ARequest)
    {
        // The wait runs the event loop, which the first pass needs to get its turn. Its condition
        // also holds when the preview has gone, so it does not look into a deleted window. The
        // checks are EXPECTs because gtest's ASSERT cannot be used in a function that returns a
        // value; the tests assert the returned pointer instead.
        FPreview = TrbPrintPreview::Open(std::move(ARequest));
        EXPECT_TRUE(FPreview);
        if (FPreview) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !FPreview || !FPreview->GetViewer()->Busy(); }));
        }
        return FPreview;
    }

    QWidget* Frame() const { return TTForm::FrameOf(FPreview.data()); }

    std::unique_ptr<QMainWindow> FMain;
    // A QPointer turns null when the window deletes itself on closing, so TearDown does not delete
    // it a second time.
    QPointer<TrbPrintPreview> FPreview;
};

// The request leaves the zoom at pzDefault, which means the whole page here and the page width in
// a document area.
TEST_F(PrintPreview, OutsideADocumentAreaItIsASizeableMaximisedWindowAtTheWholePage)
{
    Main(false);
    TrbPrintPreview* preview = Open(FivePages());
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->MdiMode());
    EXPECT_TRUE(preview->isWindow());
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    // A window of fixed size has equal minimum and maximum sizes, so a difference between the two
    // shows it can be resized.
    EXPECT_NE(preview->minimumSize(), preview->maximumSize()) << "the window cannot be sized";
    EXPECT_TRUE(preview->spbPreviewWhole->isChecked());
    EXPECT_FALSE(preview->spbPreviewWidth->isChecked());
    EXPECT_EQ(preview->GetViewer()->ZoomSetting(), TReportViewer::zsWholePage);
    EXPECT_EQ(preview->GetViewer()->PageCount(), 5);
    EXPECT_EQ(preview->mskPreviewPage->text(), QStringLiteral("1"));
}

TEST_F(PrintPreview, InADocumentAreaItFillsTheAreaAtThePageWidthAndCannotBeMovedOrSized)
{
    auto* area = qobject_cast<QMdiArea*>(Main(true)->centralWidget());
    TrbPrintPreview* preview = Open(FivePages());
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->MdiMode());
    QMdiSubWindow* sub = TTForm::MdiSubWindow(preview);
    ASSERT_TRUE(sub);
    EXPECT_EQ(area->activeSubWindow(), sub);
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), area->viewport()->size()));
    EXPECT_EQ(preview->GetViewer()->ZoomSetting(), TReportViewer::zsPageWidth);
    EXPECT_TRUE(preview->spbPreviewWidth->isChecked());
    // The menu's texts carry a mnemonic, as in "&Move", so the ampersand is taken out before
    // comparing. The entries may remain in the menu as long as they are hidden.
    for (QAction* action : sub->systemMenu()->actions()) {
        const QString text = action->text().remove(QLatin1Char('&'));
        if (text.startsWith(QLatin1String("Move")) || text.startsWith(QLatin1String("Size"))) {
            EXPECT_FALSE(action->isVisible()) << text.toStdString() << " is offered";
        }
    }
    // A drag on the caption moves nothing.
    const QRect before = sub->geometry();
    // A point on the title bar: the preview starts below it, so half of its top offset lies in the
    // middle of the bar. With a bar of 30 pixels that is y = 15. A third of the width keeps clear
    // of the icon on the left and the buttons on the right.
    const QPoint caption(sub->width() / 3, preview->geometry().top() / 2);
    QTest::mousePress(sub, Qt::LeftButton, {}, caption);
    QTest::mouseMove(sub, caption + QPoint(80, 60));
    QTest::mouseRelease(sub, Qt::LeftButton, {}, caption + QPoint(80, 60));
    EXPECT_EQ(sub->geometry(), before);

    // Placed elsewhere, the window fills the area again when it is activated.
    sub->setGeometry(20, 20, 300, 200);
    // The window is already the active one, so activating it again would not bring the event; it
    // is sent by hand. sendEvent returns after the event is handled, so the geometry can be
    // checked at once.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(sub, &activate);
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), area->viewport()->size()));
}

// Each case goes from a pressed zoom button to a typed value, and checks the viewer's zoom, the
// text left in the edit and the state of the three buttons.
TEST_F(PrintPreview, ATypedPercentageReleasesTheZoomButtonsAndWhatIsNoNumberZoomsTo100)
{
    struct TCase {
        const char* Typed;
        int Zoom;
    };
    const TCase cases[] = {{"abc", 100}, {"", 100}, {"50", 50}, {"250", 250}};
    Main(false);
    TrbPrintPreview* preview = Open(FivePages());
    ASSERT_TRUE(preview);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Whole Page is pressed again in each pass. Otherwise no button would be down after the
        // first case, and the later checks that all of them are up would prove nothing.
        QTest::mouseClick(preview->spbPreviewWhole, Qt::LeftButton);
        ASSERT_TRUE(preview->spbPreviewWhole->isChecked());
        preview->mskPreviewPercentage->clear();
        preview->mskPreviewPercentage->setFocus();
        QTest::keyClicks(preview->mskPreviewPercentage, QLatin1String(c.Typed));
        QTest::keyClick(preview->mskPreviewPercentage, Qt::Key_Return);
        EXPECT_EQ(preview->GetViewer()->ZoomSetting(), TReportViewer::zsPercentage);
        EXPECT_EQ(preview->GetViewer()->CalculatedZoom(), c.Zoom);
        // Only the digits are compared, so a percent sign or a space that the edit puts around the
        // number does not matter.
        EXPECT_EQ(preview->mskPreviewPercentage->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))),
                  QString::number(c.Zoom));
        for (QToolButton* b : {preview->spbPreviewWhole, preview->spbPreviewWidth, preview->spbPreview100Percent})
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
    // A button of the group takes over again; one of them is down at a time.
    QTest::mouseClick(preview->spbPreview100Percent, Qt::LeftButton);
    EXPECT_EQ(preview->GetViewer()->CalculatedZoom(), 100);
    QTest::mouseClick(preview->spbPreviewWidth, Qt::LeftButton);
    EXPECT_TRUE(preview->spbPreviewWidth->isChecked());
    EXPECT_FALSE(preview->spbPreview100Percent->isChecked());
    EXPECT_EQ(preview->GetViewer()->ZoomSetting(), TReportViewer::zsPageWidth);
}

// Close has two meanings, told apart by whether the viewer is busy: it cancels a running
// generation and leaves the window, and closes the window otherwise. The preview is opened
// directly because the fixture's Open would wait until the generation is over.
TEST_F(PrintPreview, CloseWhileTheReportIsGeneratedCancelsAndKeepsTheWindowTheNextCloseClosesIt)
{
    Main(false);
    QPointer<TrbPrintPreview> preview = TrbPrintPreview::Open(FivePages());
    // Kept in the fixture as well, so that TearDown removes the window if an assertion ends the
    // test early.
    FPreview = preview;
    ASSERT_TRUE(preview);
    // The first pass waits for the event loop: the window is generating.
    ASSERT_TRUE(preview->GetViewer()->Busy());
    EXPECT_EQ(preview->spbPreviewClose->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(preview->mskPreviewPage->isEnabled());
    EXPECT_FALSE(preview->mskPreviewPercentage->isEnabled());
    // The wait cursor covers the page area, while the Close button keeps its arrow, since it can
    // still be used during the generation.
    EXPECT_EQ(preview->GetViewer()->viewport()->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(preview->spbPreviewClose->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(preview->spbPreviewClose, Qt::LeftButton);
    // Gives the queued first pass its chance to run. The page count of 0 then shows that the
    // cancel really stopped it and did not merely hide it.
    QCoreApplication::processEvents();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->GetViewer()->Busy());
    EXPECT_TRUE(preview->GetViewer()->Cancelled());
    EXPECT_EQ(preview->GetViewer()->PageCount(), 0) << "the cancelled first pass ran after all";
    EXPECT_EQ(preview->spbPreviewClose->text(), QStringLiteral("Close"));
    EXPECT_TRUE(preview->mskPreviewPage->isEnabled());
    EXPECT_EQ(preview->GetViewer()->viewport()->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(preview->spbPreviewClose, Qt::LeftButton);
    // The window is not gone when the click returns; it is deleted from the event loop, so the
    // test waits for the QPointer to turn null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview.isNull(); })) << "the second Close did not close the window";
}

TEST_F(PrintPreview, PageKeysButtonsAndThePageEditMoveThroughThePagesDrawingEachWhenItIsShown)
{
    // A step's Page is where the viewer must stand after Act. The steps run in order on one
    // preview, so each result depends on the one before, and a new step in the middle changes what
    // the later ones must expect.
    struct TStep {
        const char* What;
        std::function<void(TrbPrintPreview*)> Act;
        int Page;
    };
    // Makes a step that sends one key to the viewer; the key is captured by value, because the
    // step runs long after this call has returned.
    const auto key = [](Qt::Key AKey) { return [AKey](TrbPrintPreview* p) { QTest::keyClick(p->GetViewer(), AKey); }; };
    // Starting on page 1, the keys lead to 2, 5, 5, 4, 1 and 1: at both ends a further key press
    // stays where it is and does not wrap round.
    const TStep steps[] = {
        {"Page Down", key(Qt::Key_PageDown), 2},
        {"End", key(Qt::Key_End), 5},
        {"Page Down on the last page", key(Qt::Key_PageDown), 5},
        {"Page Up", key(Qt::Key_PageUp), 4},
        {"Home", key(Qt::Key_Home), 1},
        {"Page Up on the first page", key(Qt::Key_PageUp), 1},
        {"Next Page", [](TrbPrintPreview* p) { QTest::mouseClick(p->spbPreviewNext, Qt::LeftButton); }, 2},
        {"Last Page", [](TrbPrintPreview* p) { QTest::mouseClick(p->spbPreviewLast, Qt::LeftButton); }, 5},
        {"Prior Page", [](TrbPrintPreview* p) { QTest::mouseClick(p->spbPreviewPrior, Qt::LeftButton); }, 4},
        {"First Page", [](TrbPrintPreview* p) { QTest::mouseClick(p->spbPreviewFirst, Qt::LeftButton); }, 1},
        {"3 and Enter in the page edit",
         [](TrbPrintPreview* p) {
             // The edit still shows the current page, so without clearing it the 3 would be added
             // to that number.
             p->mskPreviewPage->clear();
             QTest::keyClicks(p->mskPreviewPage, QStringLiteral("3"));
             QTest::keyClick(p->mskPreviewPage, Qt::Key_Return);
         },
         3},
        {"Page Down in the page edit", [](TrbPrintPreview* p) { QTest::keyClick(p->mskPreviewPage, Qt::Key_PageDown); },
         4},
        {"Home in the percentage edit",
         [](TrbPrintPreview* p) { QTest::keyClick(p->mskPreviewPercentage, Qt::Key_Home); }, 1},
    };
    Main(false);
    TrbPrintPreview* preview = Open(FivePages());
    ASSERT_TRUE(preview);
    TReportViewer* viewer = preview->GetViewer();
    // grab() draws the widget into a pixmap, which forces a paint now, so the count of drawn pages
    // can be read without waiting for the screen.
    viewer->grab();
    EXPECT_EQ(viewer->PagesRendered(), 1) << "more than the page shown was drawn";
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        step.Act(preview);
        EXPECT_EQ(viewer->AbsolutePageNo(), step.Page);
        EXPECT_EQ(preview->mskPreviewPage->text().trimmed(), QString::number(step.Page));
        EXPECT_EQ(viewer->Status(), QStringLiteral("Page %1 of 5").arg(step.Page));
    }
    // Pages 1, 2, 5, 4 and 3 were shown, each drawn when it was.
    viewer->grab();
    // A range, as the number of paints between the steps is not fixed. The upper bound is one
    // drawing for each of the 13 steps plus the first page, 14 in all.
    EXPECT_LE(viewer->PagesRendered(), int(std::size(steps)) + 1);
    EXPECT_GE(viewer->PagesRendered(), 2);
}

TEST_F(PrintPreview, TheArrowKeysAndTheWheelScrollThePageTheWheelByHalfItsTurn)
{
    Main(false);
    TrbPrintPreview* preview = Open(FivePages(pz100Percent));
    ASSERT_TRUE(preview);
    // Outside a document area the preview opens maximised. That state has to be lifted before the
    // resize, so that the page at 100 % is larger than the window and there is something to
    // scroll.
    preview->setWindowState(Qt::WindowNoState);
    preview->resize(400, 300);
    QCoreApplication::processEvents();
    TReportViewer* viewer = preview->GetViewer();
    QScrollBar* vertical = viewer->verticalScrollBar();
    // The test goes as far as 140, so a range above 150 makes sure that no value is cut off at the
    // end of the scroll bar.
    ASSERT_GT(vertical->maximum(), 150) << "the page at 100 % fits the small window";
    vertical->setValue(0);
    // A wheel step is 120 units in Qt and a negative y turns towards the user, so this is two
    // steps down. Half of 240 gives the expected position of 120.
    QWheelEvent wheel(QPointF(50, 50), viewer->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer->viewport(), &wheel);
    EXPECT_EQ(vertical->value(), 120);
    // An arrow key moves by 20: from 120 to 140, and back again with Up.
    QTest::keyClick(viewer, Qt::Key_Down);
    EXPECT_EQ(vertical->value(), 140);
    QTest::keyClick(viewer, Qt::Key_Up);
    EXPECT_EQ(vertical->value(), 120);
    EXPECT_EQ(viewer->AbsolutePageNo(), 1) << "scrolling changed the page";
}

TEST_F(PrintPreview, PrintSendsTheReportWithThePrinterCopiesAndTrayTheDialogChoseNothingWhileGenerating)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Office")});
    int asked = 0;
    // Stands in for the print dialog: it counts how often it is asked, fills in printer, copies
    // and tray, and returns true as if the user had accepted.
    TrbPrintPreview::SetPrintDialog([&](QWidget*, const QString& ADocument, TPreviewPrintChoice& AChoice) {
        ++asked;
        EXPECT_EQ(ADocument, QStringLiteral("Sales"));
        AChoice = {QStringLiteral("Office"), 2, QStringLiteral("top")};
        return true;
    });
    Main(false);
    FPreview = TrbPrintPreview::Open(FivePages());
    ASSERT_TRUE(FPreview && FPreview->GetViewer()->Busy());
    // The first pass has not run yet, so this click must not even reach the dialog; the counter
    // stays at 0.
    QTest::mouseClick(FPreview->spbPreviewPrint, Qt::LeftButton);
    EXPECT_EQ(asked, 0) << "the dialog came while the report was generated";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FPreview->GetViewer()->Busy(); }));

    QTest::mouseClick(FPreview->spbPreviewPrint, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(spooler.Jobs.size(), 1u);
    EXPECT_EQ(spooler.Jobs[0].Printer, QStringLiteral("Office"));
    EXPECT_EQ(spooler.Jobs[0].Copies, 2);
    EXPECT_EQ(spooler.Jobs[0].MediaSource, QStringLiteral("top"));
    EXPECT_EQ(spooler.Jobs[0].DocumentName, QStringLiteral("Sales"));

    // Cancelled in the dialog: no job.
    TrbPrintPreview::SetPrintDialog([&](QWidget*, const QString&, TPreviewPrintChoice&) { return false; });
    // The dialog now answers false, so the number of jobs must stay at the one from the accepted
    // print.
    QTest::mouseClick(FPreview->spbPreviewPrint, Qt::LeftButton);
    EXPECT_EQ(spooler.Jobs.size(), 1u);
}

// The preview finds the action by its object name among the main window's children. The action has
// no shortcut of its own here, so each count comes from the preview passing the key on.
TEST_F(PrintPreview, CtrlPRunsTheMainWindowsPrint)
{
    QMainWindow* main = Main(false);
    auto* print = new QAction(main);
    print->setObjectName(QStringLiteral("aliPrint"));
    int printed = 0;
    QObject::connect(print, &QAction::triggered, [&] { ++printed; });
    TrbPrintPreview* preview = Open(FivePages());
    ASSERT_TRUE(preview);
    // The two edits are tried as well as the viewer, because a focused edit could keep the key to
    // itself. One trigger for each of the three places gives 3, and none of them may move the
    // page.
    for (QWidget* where : {static_cast<QWidget*>(preview->GetViewer()), static_cast<QWidget*>(preview->mskPreviewPage),
                           static_cast<QWidget*>(preview->mskPreviewPercentage)})
        QTest::keyClick(where, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 3);
    EXPECT_EQ(preview->GetViewer()->AbsolutePageNo(), 1);
}

TEST_F(PrintPreview, HintsAndTheCloseCaptionFollowTheLanguageAndCloseIsAsWideAsItsCaption)
{
    Main(false);
    TrbPrintPreview* preview = Open(FivePages());
    ASSERT_TRUE(preview);
    // The language belongs to the whole process. The guard puts English back even if an assertion
    // leaves the test early, so that tests comparing English texts are not affected.
    const auto english = qScopeGuard([] { TLocalization::LanguageChange(TLocalization::LanguageEnglish); });
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageDanish), TLocalization::lcDone);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->spbPreviewPrint->toolTip(), QStringLiteral("Udskriv rapport"));
    EXPECT_EQ(preview->spbPreviewWhole->toolTip(), QStringLiteral("Hel side"));
    EXPECT_EQ(preview->spbPreviewNext->toolTip(), QStringLiteral("Næste side"));
    EXPECT_EQ(preview->spbPreviewClose->text(), QStringLiteral("Luk"));
    // The width is worked out from the new caption: the text's width in the button's own font plus
    // 30 pixels. A caption 24 pixels wide gives a button of 54.
    EXPECT_EQ(preview->spbPreviewClose->width(),
              preview->spbPreviewClose->fontMetrics().horizontalAdvance(QStringLiteral("Luk")) + 30);
}

} // namespace

namespace vendrix {

// Opens two windows for one owner and one for another, once as windows of their own and once as
// document windows, and closes the first owner's.
TEST_F(PrintPreview, TheWindowsOfOneOwnerCloseTogetherOthersStay)
{
    for (const bool mdi : {false, true}) {
        SCOPED_TRACE(mdi ? "in a document area" : "windows of their own");
        Main(mdi);
        // The two integers serve for their addresses alone; an owner is recognised by its pointer
        // and the value is not used.
        int owner = 0;
        int other = 0;
        TReportPreviewRequest first = FivePages();
        first.Owner = &owner;
        TReportPreviewRequest second = FivePages();
        second.Owner = &owner;
        TReportPreviewRequest kept = FivePages();
        kept.Owner = &other;
        // The windows are opened without waiting for their first pass. CloseOwned must therefore
        // close them outright, where a click on Close at this point would just cancel the
        // generation.
        QPointer<TrbPrintPreview> a = TrbPrintPreview::Open(std::move(first));
        QPointer<TrbPrintPreview> b = TrbPrintPreview::Open(std::move(second));
        QPointer<TrbPrintPreview> c = TrbPrintPreview::Open(std::move(kept));
        ASSERT_TRUE(a && b && c);
        TrbPrintPreview::CloseOwned(&owner);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !a && !b; })) << "the owner's windows are gone";
        EXPECT_TRUE(c) << "another owner's window stays";
        TrbPrintPreview::CloseOwned(nullptr);
        EXPECT_TRUE(c) << "no owner closes nothing";
        FPreview = c;
        // Called by hand so that the next pass starts without the remaining window and the old
        // main window. The call gtest makes at the end then finds nothing left to delete.
        TearDown();
    }
}

} // namespace vendrix

namespace vendrix {

TEST_F(PrintPreview, ExcelAndFileWriteTheShownReportAndOpenItNothingWhileGenerating)
{
    Main(true);
    QTemporaryDir folder;
    TFileInfo& info = GetFileInfo();
    const QString initial = info.InitFileName;
    // The file information is shared by the whole program, so its folder is pointed at the
    // temporary one for this test and put back by the guard below.
    info.InitFileName = folder.path();
    QStringList opened;
    // Takes the place of opening the file in another program and notes the path, which tells the
    // test what was written and where.
    TrbPrintPreview::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    // Declared after the list, so it runs before the list is destroyed, and the opener that refers
    // to the list is gone by then.
    const auto restore = qScopeGuard([&] {
        info.InitFileName = initial;
        TrbPrintPreview::SetFileOpener({});
    });

    // While the first pass runs nothing goes out.
    QPointer<TrbPrintPreview> generating = TrbPrintPreview::Open(FivePages());
    ASSERT_TRUE(generating && generating->GetViewer()->Busy());
    EXPECT_FALSE(generating->Excel());
    EXPECT_FALSE(generating->Save2File());
    EXPECT_FALSE(generating->Email());
    EXPECT_TRUE(opened.isEmpty());
    // This preview is not held by the fixture, so the test deletes it itself, with its first pass
    // still waiting.
    delete generating.data();

    TrbPrintPreview* preview = Open(FivePages());
    ASSERT_TRUE(preview);
    struct Case {
        const char* Name;
        const char* Method;
        const char* Suffix;
    };
    // The device type is set to PDF for both cases. Excel must give .xlsx all the same, while
    // Save2File follows the setting and gives .pdf.
    for (const Case& c : {Case{"Excel", "Excel", ".xlsx"}, Case{"File as PDF", "Save2File", ".pdf"}}) {
        SCOPED_TRACE(c.Name);
        info.SetDeviceType(QStringLiteral("PDFFile"));
        opened.clear();
        // The main window reaches the exports by name.
        ASSERT_TRUE(QMetaObject::invokeMethod(preview, c.Method));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].endsWith(QLatin1String(c.Suffix))) << opened[0].toStdString();
        EXPECT_GT(QFileInfo(opened[0]).size(), 0);
    }
}

} // namespace vendrix

namespace vendrix {

// Without any printer the preview's Print offers the report as a PDF file, as
// a report window does: Yes writes and opens it, No leaves it; a report that may
// not be printed from its window (a fiscal bill's copy) has Print greyed and asks
// nothing.
TEST_F(PrintPreview, PrintWithoutPrintersOffersThePdfAndAReportNotPrintableHereAsksNothing)
{
    Main(true);
    TRecordingPrintSpooler spooler;
    TRecordingPrompter prompter;
    // The prompter is a local object and is handed over by address. The guard below resets it
    // before the object goes out of scope.
    TDialog::SetPrompter(&prompter);
    QTemporaryDir folder;
    TFileInfo& info = GetFileInfo();
    const QString initial = info.InitFileName;
    info.InitFileName = folder.path();
    QStringList opened;
    int dialogs = 0;
    TrbPrintPreview::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    // Counts and refuses. With no printer to choose from the dialog must not appear, so the count
    // has to be 0 to the end.
    TrbPrintPreview::SetPrintDialog([&dialogs](QWidget*, const QString&, TPreviewPrintChoice&) {
        ++dialogs;
        return false;
    });
    const auto restore = qScopeGuard([&] {
        info.InitFileName = initial;
        TrbPrintPreview::SetFileOpener({});
        TrbPrintPreview::SetPrintDialog({});
        TDialog::SetPrompter(nullptr);
    });
    TrbPrintPreview* preview = Open(FivePages());
    ASSERT_TRUE(preview);
    // Print stays enabled without a printer, since it is the way to the PDF offer.
    ASSERT_TRUE(preview->spbPreviewPrint->isEnabled());
    // No comes first: one question and no file. Then Yes: one question and one opened file. The
    // lists are emptied in each pass so that the counts belong to that answer.
    for (const int answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        prompter.Messages.clear();
        prompter.Answers = {answer};
        opened.clear();
        QTest::mouseClick(preview->spbPreviewPrint, Qt::LeftButton);
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_TRUE(prompter.Messages[0].startsWith(QLatin1String("No printer is set up on this computer.")))
            << prompter.Messages[0].toStdString();
        ASSERT_EQ(opened.size(), answer == mrYes ? 1 : 0);
        if (answer == mrYes) {
            EXPECT_TRUE(opened[0].endsWith(QLatin1String(".pdf"))) << opened[0].toStdString();
            QFile pdf(opened[0]);
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            // A PDF file starts with these five characters, so this tells a real PDF from a file
            // that merely has the ending.
            EXPECT_TRUE(pdf.read(5) == "%PDF-");
        }
    }
    EXPECT_EQ(dialogs, 0) << "a print dialog with no printer to offer was shown";
    delete preview;

    TReportPreviewRequest fixed = FivePages();
    fixed.Printable = false;
    preview = Open(std::move(fixed));
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->spbPreviewPrint->isEnabled());
    prompter.Messages.clear();
    // Called directly, since a greyed button would not pass a click on. PrintReport itself must
    // hold back for a report that is not printable here, with neither a question nor a dialog.
    preview->PrintReport();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(dialogs, 0);
}

} // namespace vendrix
