// The message boxes of the program: where they stand, which caption they carry,
// which button is default, what Escape and closing answer, and that a box asked
// from another thread is logged instead of shown.

#include "FormsTestSupport.h"
#include "forms/WidgetDialogPrompter.h"

#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace vendrix {

namespace {

// Counts the mouse releases a widget receives.
struct TReleaseCounter : QObject {
    int count = 0;
    // Adds 1 for a mouse release and 0 for other events, as the comparison converts to int.
    // Returning false lets the event travel on to the watched widget, so counting does not change
    // how the window behaves.
    bool eventFilter(QObject*, QEvent* AE) override
    {
        count += AE->type() == QEvent::MouseButtonRelease;
        return false;
    }
};

// Holds copies of what the box looked like while it was up. The modal call has returned before the
// test compares anything, so the box itself can no longer be asked.
struct TSeen {
    QRect geometry;
    QString title;
};

// Picks the button by the modal result stored in its property, not by its text or position, so the
// helper does not depend on wording or button order. AResult must belong to one of the buttons for
// the click to happen.
TSeen AnswerOk(QMessageBox* ABox, int AResult = mrOk)
{
    // The place and title are read before the click, because the click ends the box.
    TSeen seen{ABox->frameGeometry(), ABox->windowTitle()};
    for (QAbstractButton* b : ABox->buttons())
        if (b->property(TWidgetDialogPrompter::ModalResultProperty).toInt() == AResult) {
            b->click();
            return seen;
        }
    // With no matching button the box is still rejected. Otherwise the modal call under test would
    // wait on and the test would never finish.
    ABox->reject();
    return seen;
}

// Halves the width rather than using QRect::center(), whose right edge is left + width - 1. For
// left 100 and width 700 this gives 450, where center() gives 449.
QPoint Centre(const QRect& AR)
{
    return QPoint(AR.left() + AR.width() / 2, AR.top() + AR.height() / 2);
}

} // namespace

TEST(MessageBox, WithoutAFormTheBoxStandsOverTheMainWindowWithItsCaption)
{
    TTestMainWindow main;
    TReleaseCounter releases;
    main.window->installEventFilter(&releases);
    TWidgetDialogPrompter prompter;
    TSeen seen;
    // The answer has to be arranged before the question is asked, since MessageDLG blocks until
    // the box is answered.
    WhenShown<QMessageBox>([&](QMessageBox* box) { seen = AnswerOk(box); });
    EXPECT_EQ(prompter.MessageDLG(nullptr, QStringLiteral("Saved."), mtInformation, {mbOK}, 0), mrOk);
    EXPECT_EQ(seen.title, QStringLiteral("Vendrix main"));
    const QPoint offset = Centre(seen.geometry) - Centre(main.window->frameGeometry());
    // Two pixels of slack cover the rounding when odd widths and heights are halved.
    EXPECT_LE(offset.manhattanLength(), 2) << "centred on the main window";
    EXPECT_EQ(releases.count, 0);
}

TEST(MessageBox, TheAskingFormGivesPlaceAndCaptionAndOnlyInnerFormsGetTheMouseRelease)
{
    TTestMainWindow main;
    TWidgetDialogPrompter prompter;
    // The parent is the main window, but Qt::Dialog makes this a window in its own right, with its
    // own frame and caption.
    QWidget modal(main.window.get(), Qt::Dialog); // a form of its own, not placed inside another
    modal.setWindowTitle(QStringLiteral("Folio 17"));
    modal.setGeometry(300, 200, 400, 300);
    modal.show();
    // Without a window flag a widget with a parent is placed inside it, which is what sets this
    // form apart from the one above.
    QWidget inner(main.Client()); // a form placed inside another control
    inner.setWindowTitle(QStringLiteral("Inner"));

    struct Case {
        QWidget* over;
        QString caption;
        int releases;
    };
    // The separate form expects no release, while the main window and the inner form expect one
    // each. In each case the caption is that of the form asked over.
    for (const Case& c : {Case{&modal, "Folio 17", 0}, Case{main.window.get(), "Vendrix main", 1},
                          Case{&inner, "Inner", 1}}) {
        TReleaseCounter releases;
        c.over->installEventFilter(&releases);
        TSeen seen;
        WhenShown<QMessageBox>([&](QMessageBox* box) { seen = AnswerOk(box, mrNo); });
        EXPECT_EQ(prompter.MessageDLG(c.over, QStringLiteral("Close?"), mtConfirmation, {mbYes, mbNo}, 0), mrNo);
        EXPECT_EQ(seen.title, c.caption);
        EXPECT_EQ(releases.count, c.releases) << c.caption.toStdString();
        // The counter lives only for this round, so the filter is taken off before it goes out of
        // scope.
        c.over->removeEventFilter(&releases);
    }
    TSeen seen;
    WhenShown<QMessageBox>([&](QMessageBox* box) { seen = AnswerOk(box); });
    prompter.MessageDLG(&modal, QStringLiteral("Over the folio"), mtInformation, {mbOK}, 0);
    const QPoint offset = Centre(seen.geometry) - Centre(modal.frameGeometry());
    EXPECT_LE(offset.manhattanLength(), 2) << "centred on the form, not shifted by the document area";
}

TEST(MessageBox, TheDefaultButtonIsTheOneWithTheAskedResultOrNone)
{
    TTestMainWindow main;
    TWidgetDialogPrompter prompter;
    // Starts with a text no button can carry, so a look that never ran is not taken for a box
    // without a default button.
    QString defaultText = QStringLiteral("unset");
    QString focused;
    auto look = [&](QMessageBox* box) {
        // Emptied on each look, or the mrNo found by the first question would still stand when the
        // second expects no default.
        defaultText.clear();
        for (QAbstractButton* b : box->buttons())
            if (auto* p = qobject_cast<QPushButton*>(b); p && p->isDefault())
                defaultText = p->property(TWidgetDialogPrompter::ModalResultProperty).toString();
        focused = box->focusWidget() ? box->focusWidget()->property(TWidgetDialogPrompter::ModalResultProperty)
                                           .toString()
                                     : QString();
        EXPECT_EQ(box->windowTitle(), TWidgetDialogPrompter::TypeCaption(mtConfirmation)) << "caption unchanged";
        // Answers Yes although No is the default in two of the three questions. The mrYes returned
        // by the last one therefore comes from the click and not from the default button.
        AnswerOk(box, mrYes);
    };
    WhenShown<QMessageBox>(look);
    prompter.MessageDLGDefButton(nullptr, QStringLiteral("Delete?"), mtConfirmation, {mbYes, mbNo}, mrNo, 0);
    EXPECT_EQ(defaultText, QString::number(mrNo));
    EXPECT_EQ(focused, QString::number(mrNo));

    WhenShown<QMessageBox>(look);
    // mrAbort belongs to neither Yes nor No, so no button may be marked as default. The focus is
    // not compared here.
    prompter.MessageDLGDefButton(nullptr, QStringLiteral("Delete?"), mtConfirmation, {mbYes, mbNo}, mrAbort, 0);
    EXPECT_EQ(defaultText, QString()) << "no button has that result";

    WhenShown<QMessageBox>(look);
    // This call names the default by its button, mbNo, where the calls above name it by its
    // result, mrNo. Both must end at the same button.
    EXPECT_EQ(prompter.MessageDLGDefaultBtn(nullptr, QStringLiteral("Delete?"), mtConfirmation, {mbYes, mbNo}, 0,
                                            mbNo),
              mrYes);
    EXPECT_EQ(defaultText, QString::number(mrNo));
}

TEST(MessageBox, FreeCaptionsAnswerTheirIndexAndEscapeOrClosingTheCancelIndex)
{
    TWidgetDialogPrompter prompter;
    const QStringList captions{"Keep", "Move", "Drop"};
    // The last two arguments are the default index, 0, and the cancel index, 2. The checks below
    // rely on both: the leftmost button is the default, and Escape answers 2.
    auto ask = [&] { return prompter.FeedBackMessageDialog(QStringLiteral("The room is taken."), mtWarning, captions, 0, 2); };
    for (int i = 0; i < 3; ++i) {
        QStringList order;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            QList<QAbstractButton*> buttons = box->buttons();
            // The order of buttons() need not be the order on the screen, so they are sorted by x.
            // Only then does buttons[i] stand for captions[i].
            std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
            for (QAbstractButton* b : buttons)
                order << b->text();
            EXPECT_TRUE(qobject_cast<QPushButton*>(buttons[0])->isDefault());
            buttons[i]->click();
        });
        EXPECT_EQ(ask(), i);
        EXPECT_EQ(order, captions) << "left to right";
    }
    WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(ask(), 2);
    WhenShown<QMessageBox>([](QMessageBox* box) { box->close(); });
    EXPECT_EQ(ask(), 2) << "closing from the title bar is the cancel button, not an arbitrary one";
}

TEST(MessageBox, ABoxAskedFromAnotherThreadIsLoggedAndAnswersNone)
{
    TWidgetDialogPrompter prompter;
    // Neither starting value is an answer the calls may give, so a call that never wrote its
    // result would show up as -99.
    int answer = -99;
    int feedback = -99;
    std::thread worker([&] {
        answer = prompter.MessageDLG(nullptr, QStringLiteral("From a worker"), mtError, {mbOK}, 0);
        feedback = prompter.FeedBackMessageDialog(QStringLiteral("From a worker"), mtError, {"A", "B"}, 0, 1);
    });
    // The main thread handles no events while it waits here. A call that needed the GUI thread to
    // show its box would block the test, and the join also makes both results ready to read.
    worker.join();
    EXPECT_EQ(answer, mrNone);
    EXPECT_EQ(feedback, -1);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST(MessageBox, TheDeleteMessageLine)
{
    // The three numbers are the records deleted, the rows affected and the time in milliseconds:
    // 1500 becomes 00:00:01.500.
    EXPECT_EQ(TDialog::DeleteMessageText(QStringLiteral("bookings"), {3, 17, 1500}),
              QStringLiteral("3 bookings was deleted with a total of 17 rows affected. Time spent 00:00:01.500."));
}

} // namespace vendrix
