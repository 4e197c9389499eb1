// "Manual Bonus Points" offscreen on both engines, reached as the customer card
// reaches it (its "Set bonus" service): the question about the default
// description, the rows written, the caption's sum and the points' format by the
// setting hsBonusPointPrecision.

#include "GiftUiFixture.h"

#include "core/FormatSettings.h"
#include "customers/card/ManualBonusPoints.h"
#include "gift/ui/FormSetInitBonusPoints.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vendrix {

namespace {

// Drives a dialog from inside the call that opens it. The fixture seeds a hotel, a guest and one
// earlier 10-point row; SetBonus then starts a repeating timer that finds the visible dialog and
// runs the test's callback on it while the service call is still waiting. A callback has to end by
// closing the dialog, or the call does not return. Results are read from the call's return value,
// the prompter's recorded messages and the BonusPointsManual table. The precision test builds the
// form directly and needs no service.
constexpr int kGuest = 500, kHotel = 9001;

class BonusPointsDialog : public TGiftUiTest {
protected:
    void SetUp() override
    {
        TGiftUiTest::SetUp();
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, LastName) VALUES (%1, 1, 'One'),"
                               " (%2, 0, 'Guest')")
                    .arg(kHotel)
                    .arg(kGuest));
        // This row makes Rows() start at 1 and the caption start at 10 points. Its text 'Earlier'
        // is what separates it from the rows the dialog writes.
        db.Exec(QStringLiteral("INSERT INTO BonusPointsManual (CustomerNumber, HotelCustomerNumber, BonusPoints,"
                               " DateStamp, Text) VALUES (%1, %2, 10, '2027-01-20 10:00:00.000', 'Earlier')")
                    .arg(kGuest)
                    .arg(kHotel));
    }

    // The card's "Set bonus" with AUser doing their part once the dialog shows.
    bool SetBonus(const std::function<void(TFormSetInitBonusPoints&)>& AUser)
    {
        // Lets AUser run once per call. The timer goes on ticking every 10 ms, so a callback that
        // spins an event loop of its own, or leaves the form open, would otherwise be entered
        // again; that is why the flag is set before AUser is called.
        bool done = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TFormSetInitBonusPoints*>(window); form && form->isVisible() && !done) {
                    done = true;
                    AUser(*form);
                }
        });
        user.start(10);
        TManualBonusPointsCall call;
        call.CustomerNumber = kGuest;
        call.CustomerName = QStringLiteral("Ada Guest");
        call.HotelNumber = 1;
        call.HotelCustomerNumber = kHotel;
        // Returns after the dialog has closed, so the timer has to be running before this line.
        const bool written = ManualBonusPoints().Get()(call);
        user.stop();
        return written;
    }

    static void Type(QLineEdit* AEdit, const QString& AText)
    {
        // Selecting everything makes the typed text replace what the field holds. The keys arrive
        // as key events, so the field's own input handling takes part, which setText would pass
        // by.
        AEdit->setFocus();
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
    }

    int Rows() { return Scalar("SELECT COUNT(*) FROM BonusPointsManual"); }
};

} // namespace

TEST_F(BonusPointsDialog, SaveCloseAsksOnlyForPointsWithTheDefaultDescription)
{
    const QString question = QStringLiteral(
        "Would you like to add an expressive description to these manual bonus point?");
    // No points: closes at once, nothing is written.
    EXPECT_FALSE(SetBonus([](TFormSetInitBonusPoints& AForm) { AForm.btnSaveClose()->click(); }));
    EXPECT_TRUE(prompter.Messages.isEmpty());
    EXPECT_EQ(Rows(), 1);

    // Five points: the question; No closes and the row keeps the default text.
    prompter.Answers = {mrNo};
    EXPECT_TRUE(SetBonus([](TFormSetInitBonusPoints& AForm) {
        Type(AForm.edPoints(), QStringLiteral("5"));
        AForm.btnSaveClose()->click();
    }));
    EXPECT_EQ(prompter.Messages, QStringList{question});
    {
        // The filter leaves out the seeded row, so the first row found is the one just saved.
        QSqlQuery row = db.Exec("SELECT BonusPoints, Text, HotelCustomerNumber FROM BonusPointsManual"
                                " WHERE Text <> 'Earlier'");
        ASSERT_TRUE(row.next());
        EXPECT_DOUBLE_EQ(row.value(0).toDouble(), 5);
        EXPECT_EQ(row.value(1).toString(), QStringLiteral("Manual Bonus Points"));
        EXPECT_EQ(row.value(2).toInt(), kHotel);
    }

    // Yes keeps the dialog open in the description; a typed one closes without asking.
    prompter.Messages.clear();
    prompter.Answers = {mrYes};
    bool stayed = false;
    EXPECT_TRUE(SetBonus([&](TFormSetInitBonusPoints& AForm) {
        Type(AForm.edPoints(), QStringLiteral("-3"));
        AForm.btnSaveClose()->click();
        // Has to be read inside the callback, while the dialog is still open: a visible form with
        // mrNone shows that Yes took the save back.
        stayed = AForm.isVisible() && AForm.ModalResult() == mrNone;
        Type(AForm.edDescription(), QStringLiteral("Complaint"));
        AForm.btnSaveClose()->click();
    }));
    EXPECT_TRUE(stayed);

    // One question for two presses of save: the second press finds "Complaint" in place of the
    // default text and does not ask.
    EXPECT_EQ(prompter.Messages, QStringList{question});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BonusPointsManual WHERE Text = 'Complaint' AND BonusPoints = -3"), 1);

    // "&Close" writes nothing whatever was typed.
    EXPECT_FALSE(SetBonus([](TFormSetInitBonusPoints& AForm) {
        Type(AForm.edPoints(), QStringLiteral("7"));
        AForm.btnClose()->click();
    }));
    // The seeded row, the 5 and the -3 make three; the 7 typed before closing is not among them.
    EXPECT_EQ(Rows(), 3);
}

TEST_F(BonusPointsDialog, TheCaptionAddsTheTypedPointsToTheCustomersPoints)
{
    QString before, after, name;
    SetBonus([&](TFormSetInitBonusPoints& AForm) {
        before = AForm.windowTitle();
        name = AForm.pnlCaption()->text();
        // The caption follows the typing without a save: 10 stored plus 25 typed gives 35.
        Type(AForm.edPoints(), QStringLiteral("25"));
        after = AForm.windowTitle();
        Keep(AForm, QStringLiteral("ManualBonusPoints"));
        AForm.btnClose()->click();
    });
    EXPECT_EQ(before, QStringLiteral("Manual Bonus Points: 10"));
    EXPECT_EQ(after, QStringLiteral("Manual Bonus Points: 35"));
    EXPECT_EQ(name, QStringLiteral("Ada Guest"));
}

TEST_F(BonusPointsDialog, ThePrecisionSettingGivesTheFormatAndTheDecimalsTyped)
{
    // Typed and expected texts are built with the current separator, so the cases do not depend on
    // the machine's locale.
    const QString sep = TFormatSettings::Current().DecimalSeparator;
    struct Case {
        int Precision;
        const char* Format;
        QString Typed;
        // The value left after the field has limited the typing. With precision 2, "12", the
        // separator and "756" give 12.75: the third decimal is dropped, not rounded up to 12.76.
        double Points;
    } const cases[] = {
        {0, "0;-0", QStringLiteral("12") + sep, 12},
        {2, ",0.00;-,0.00", QStringLiteral("12") + sep + QStringLiteral("756"), 12.75},
        {3, ",0.000;-,0.000", QStringLiteral("-1") + sep + QStringLiteral("5"), -1.5},
    };
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingInt(hsBonusPointPrecision, c.Precision, 0);
        TFormSetInitBonusPoints form;
        form.show();
        form.activateWindow();
        // The later change of focus reaches the fields properly only in an active window, and the
        // reformatting on leaving depends on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(form.DisplayFormat(), QLatin1String(c.Format)) << c.Precision;
        Type(form.edPoints(), c.Typed);
        EXPECT_DOUBLE_EQ(form.InitBonusPoints().ToDouble(), c.Points) << c.Precision;
        // Leaving the field shows the points with the setting's decimals.
        form.edDescription()->setFocus();
        EXPECT_EQ(form.edPoints()->text().count(sep), c.Precision > 0 ? 1 : 0) << c.Precision;
        if (c.Precision > 0) {
            // Counts the characters after the separator: -1.5 with precision 3 has to be padded to
            // three decimals.
            EXPECT_EQ(form.edPoints()->text().section(sep, 1).size(), c.Precision);
        }
    }
}

} // namespace vendrix
