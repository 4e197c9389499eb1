// The cash change of a fiscal till, as the cashier meets it: the sample hotel's
// bar keeps one cash box (in the Norwegian mode), so the login asks "Register
// cash change in your cashbox?" and Yes opens the petty cash pad "Cashbox Login".
// The question comes once the main window is on screen, and the pad is a window
// of its own over it, drawn, with a title bar and the keyboard: the amount typed
// and OK is the box's petty cash, Cancel and Escape go on without any. Action ›
// Cashbox Login… shows the same pad the same way. After it the till works.
// Under Xvfb the pad's window is mapped and activated for real; offscreen Qt
// cannot tell a pad that was never drawn.

#include "SaleRoadPay.h"

#include "cashbox/ui/FormUserCashDesk.h"

#include <QAction>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <QWindow>

namespace vendrix {

namespace {

constexpr const char* kQuestion = "Register cash change in your cashbox?";

// The main window of the program, whichever the start made.
QWidget* MainWindowShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TMainForm*>(widget))
            return widget;
    return nullptr;
}

bool OnScreen(QWidget* AWindow)
{
    return AWindow && AWindow->isVisible() && AWindow->windowHandle() && AWindow->windowHandle()->isExposed();
}

// The scripted answers, and whether the main window was on screen at each question.
class TOnScreenPrompter : public TDialogPrompter {
public:
    explicit TOnScreenPrompter(TScriptedPrompter& AAnswers) : FAnswers(AAnswers) {}
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                   int AHelpCtx) override
    {
        TillOnScreen << OnScreen(MainWindowShown());
        return FAnswers.MessageDLG(ACenterOver, AMsg, AType, AButtons, AHelpCtx);
    }
    QList<bool> TillOnScreen;

private:
    TScriptedPrompter& FAnswers;
};

// How the cashier leaves the pad.
enum TPadEnd { peOk, peCancelButton, peEscape };

class CashChangeAtLogin : public SaleRoadPay {
protected:
    void SetUp() override
    {
        TDialog::SetPrompter(&FQuestions);
        SaleRoadPay::SetUp();
    }
    void TearDown() override
    {
        FStrayPads.reset();
        SaleRoadPay::TearDown();
        TDialog::SetPrompter(&prompter);
    }
    // The hotel around the bar with its till's cash box, whose petty cash is
    // 40; the login's question answered Yes and the pad given 250 and left by
    // the case's end.
    void BeforeTheTillStarts() override
    {
        ASSERT_TRUE(journals.isValid());
        hotel = TSampleHotel::WriteHotel(sample, journals.path());
        db.Exec(QStringLiteral("UPDATE CashBox SET Amount = 40 WHERE PK_CashBox = %1").arg(hotel.CashBox));
        FOpeningsBefore = DrawerOpenings();
        prompter.Answers = {mrYes};
        WorkThePad(LoginPadEnd(), QStringLiteral("250"));
        WatchForStrayPads();
    }
    // A pad that waits in its loop without being a window of its own (drawn
    // inside its owner, or under one not on screen yet) is never met as a
    // dialog: after a while it is reported and ended, so that the case fails
    // instead of waiting for good.
    void WatchForStrayPads()
    {
        FStrayPads = std::make_unique<QTimer>();
        QObject::connect(FStrayPads.get(), &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* pad = qobject_cast<TFormUserCashDesk*>(widget);
                if (!pad || !pad->IsModal() || pad == QApplication::activeModalWidget())
                    continue;
                if (++FStrayRounds < 50)
                    return;
                ADD_FAILURE() << "the pad waits, but is not a window of its own on screen";
                pad->SetModalResult(mrCancel);
            }
        });
        FStrayPads->start(100);
    }
    virtual TPadEnd LoginPadEnd() const { return peOk; }

    // The pad answered when it shows: checked as the cashier sees it, AAmount
    // typed on it (its buttons or the keyboard) and left by AEnd.
    void WorkThePad(TPadEnd AEnd, const QString& AAmount)
    {
        FPadSeen = false;
        AtNextDialog([this, AEnd, AAmount](QWidget* dialog) {
            auto* pad = qobject_cast<TFormUserCashDesk*>(dialog);
            if (!pad) {
                ADD_FAILURE() << "not the pad: " << dialog->metaObject()->className();
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            FPadSeen = true;
            FTillOnScreenAtPad = OnScreen(MainWindowShown());
            ExpectDrawnAndFocused(pad);
            Picture(QStringLiteral("cash-change-pad"), pad);
            TFrameNoPad* keys = pad->FrameNoPad1();
            if (GetParam() == byMouse) {
                for (const QChar digit : AAmount)
                    Click(keys->Digit(digit.digitValue()));
            } else {
                for (const QChar digit : AAmount)
                    QTest::keyClick(Focused(pad), Qt::Key(Qt::Key_0 + digit.digitValue()));
            }
            switch (AEnd) {
            case peOk:
                if (GetParam() == byMouse)
                    Click(keys->btnEnter());
                else
                    QTest::keyClick(Focused(pad), Qt::Key_Return);
                break;
            case peCancelButton:
                Click(keys->btnCancel());
                break;
            case peEscape:
                QTest::keyClick(Focused(pad), Qt::Key_Escape);
                break;
            }
            // The pad's loop ends once this answer returns to it.
            if (pad->ModalResult() != (AEnd == peOk ? mrOk : mrCancel)) {
                ADD_FAILURE() << "the pad does not end as " << AEnd << " ends it";
                pad->SetModalResult(mrCancel);
            }
        });
    }
    // What has the keyboard in the pad; the pad itself when nothing in it has.
    static QWidget* Focused(QWidget* APad)
    {
        QWidget* focused = QApplication::focusWidget();
        return focused && (focused == APad || APad->isAncestorOf(focused)) ? focused : APad;
    }
    static void ExpectDrawnAndFocused(TFormUserCashDesk* APad)
    {
        EXPECT_TRUE(APad->isWindow()) << "the pad is drawn inside its owner, frameless";
        EXPECT_TRUE(APad->windowFlags().testFlag(Qt::WindowTitleHint)) << "the pad has no title bar";
        EXPECT_FALSE(APad->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(APad->windowTitle(), QStringLiteral("Cashbox Login"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(APad, 5000)) << "the pad is never drawn";
        EXPECT_TRUE(QTest::qWaitForWindowActive(APad, 5000)) << "the pad does not get the keyboard";
        EXPECT_TRUE(QTest::qWaitFor(
            [APad] {
                QWidget* focused = QApplication::focusWidget();
                return focused && (focused == APad || APad->isAncestorOf(focused));
            },
            5000))
            << "the keyboard is not in the pad";
        EXPECT_TRUE(APad->FrameNoPad1()->isVisible()) << "the pad shows no number pad";
    }

    // The box's petty cash; -1 without the box.
    double PettyCash()
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Amount FROM CashBox WHERE PK_CashBox = %1").arg(hotel.CashBox));
        return q.next() ? q.value(0).toDouble() : -1;
    }
    int DrawerOpenings()
    {
        return Scalar(QStringLiteral("SELECT OpenCount FROM CashBox WHERE PK_CashBox = %1").arg(hotel.CashBox));
    }
    // The question asked once and answered with the till on screen, the pad
    // seen with the till on screen.
    void ExpectAskedOnScreen()
    {
        EXPECT_EQ(prompter.Messages.count(QLatin1String(kQuestion)), 1) << prompter.Messages.join(u'|').toStdString();
        EXPECT_EQ(FQuestions.TillOnScreen, QList<bool>{true}) << "the question came before the till was on screen";
        EXPECT_TRUE(FPadSeen) << "Yes showed no pad: " << prompter.Messages.join(u'|').toStdString();
        EXPECT_TRUE(FTillOnScreenAtPad) << "the pad came before the till was on screen";
    }
    // The till goes on: Sales opens a sale.
    void ExpectTheTillWorks()
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
        TFolioCommonForm* folio = OpenSalesFolio();
        EXPECT_TRUE(folio) << "the till does not work after the pad";
    }
    QTemporaryDir journals;
    TSampleHotel::THotelWritten hotel;
    int FOpeningsBefore = 0;
    std::unique_ptr<QTimer> FStrayPads;
    int FStrayRounds = 0;
    bool FPadSeen = false;
    bool FTillOnScreenAtPad = false;
    TOnScreenPrompter FQuestions{prompter};
};

} // namespace

TEST_P(CashChangeAtLogin, TheAmountTypedAndOkIsThePettyCash)
{
    ExpectAskedOnScreen();
    EXPECT_DOUBLE_EQ(PettyCash(), 250);
    // The drawer opens once, as the pad opens.
    EXPECT_EQ(DrawerOpenings(), FOpeningsBefore + 1);
    ExpectTheTillWorks();
}

// The pad left by its CANCEL button (the mouse) or Escape (the keys): the till
// goes on, the box's petty cash as it was.
class CashChangeCancelledAtLogin : public CashChangeAtLogin {
protected:
    TPadEnd LoginPadEnd() const override { return GetParam() == byMouse ? peCancelButton : peEscape; }
};

TEST_P(CashChangeCancelledAtLogin, TheTillGoesOnWithoutPettyCash)
{
    ExpectAskedOnScreen();
    EXPECT_DOUBLE_EQ(PettyCash(), 40);
    ExpectTheTillWorks();
}

TEST_P(CashChangeAtLogin, CashboxLoginFromTheMenuShowsTheSamePad)
{
    auto* item = Till()->findChild<QAction*>(QStringLiteral("aliActionCashDesk"));
    ASSERT_TRUE(item && item->isVisible()) << "Action › Cashbox Login… is not offered on a fiscal till";
    for (const TPadEnd end : {peEscape, peOk}) {
        SCOPED_TRACE(end == peEscape ? "Escape" : "OK");
        prompter.Messages.clear();
        FQuestions.TillOnScreen.clear();
        prompter.Answers = {mrYes};
        WorkThePad(end, QStringLiteral("75"));
        ChooseMenuItem(item, GetParam());
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return FPadSeen && !QApplication::activeModalWidget(); }, 10000))
            << "Cashbox Login… showed no pad: " << prompter.Messages.join(u'|').toStdString();
        AtNextDialog({});
        ExpectAskedOnScreen();
        EXPECT_DOUBLE_EQ(PettyCash(), end == peOk ? 75 : 250);
    }
    ExpectTheTillWorks();
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, CashChangeAtLogin, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys));
INSTANTIATE_TEST_SUITE_P(SaleRoad, CashChangeCancelledAtLogin,
                         ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys));

} // namespace vendrix
