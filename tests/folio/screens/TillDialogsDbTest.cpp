// The till's small dialogs offscreen on the engine under test: the deposit
// override (rounding to the hotel's deposit decimals, the reservation's currency
// there and back, Cancel), the guest count's keys and the deletion note (which
// reasons it offers, when Save may be pressed, what it writes).

#include "controls/ui/FrameNoPadDyn.h"
#include "data/XState.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "folio/screens/FolioPreDlg.h"
#include "folio/screens/OverrideDepositDialog.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace vendrix {

namespace {

// Runs the dialogs against a test database. The hotel settings are cached outside the fixture, so
// the cache is cleared on both sides of a test; otherwise the deposit decimals of one test could
// show up in the next.
class TillDialogs : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TChainDatabaseTest::TearDown();
    }

    // Stores the setting and then drops the cache, so that the next dialog reads the new number.
    // It must run before the dialog is shown, as the amounts are rounded by then.
    void DepositDecimals(int ADecimals)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsNumberOfDecimalsInDeposit, QString::number(ADecimals), 0));
        THotelSetupTX::CacheClear(true);
    }

    // The result is dereferenced unchecked, so the text must be a valid amount.
    static TCurrency M(const char* AText) { return *TCurrency::FromString(QLatin1String(AText)); }
    // Reads one field from all rows of the dialog. This moves the row set's own cursor to the end,
    // so a test that wants to edit a row afterwards has to call First again. A value that is no
    // amount comes back as zero-initialised currency.
    static QList<TCurrency> Column(TOverrideDepositDialogForm& AForm, const char* AField)
    {
        QList<TCurrency> values;
        TRowSet& rows = AForm.GetDataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            values << TCurrency::VarToCurrencyDef(rows.FieldByName(QLatin1String(AField)), {});
        return values;
    }
};

const QDateTime kDay = QDate(2026, 6, 1).startOfDay();

} // namespace

TEST_F(TillDialogs, DepositsAreRoundedToTheHotelsDecimalsAndTheExcessComesOffTheFirst)
{
    struct Case {
        int Decimals;
        const char* Amount;
        QList<TCurrency> Shown; // after the dialog is shown
    };
    const Case cases[] = {
        // 3 × 34 asks 102 for 100.50: the whole 1 of the excess comes off.
        {0, "33.50", {M("33"), M("34"), M("34")}},
        // 3 × 33.33 is 0.009 short: less than a unit, nothing changes.
        {2, "33.333", {M("33.33"), M("33.33"), M("33.33")}},
    };
    for (const Case& c : cases) {
        DepositDecimals(c.Decimals);
        // A fresh form for each case, since the rows added stay with the form.
        TOverrideDepositDialogForm form;
        for (int rule : {1, 2, 3})
            form.AddRow(rule, QStringLiteral("Rule"), M(c.Amount), kDay);
        form.show();
        // No currency was set, so the amount shown and the amount stored are the same.
        EXPECT_EQ(Column(form, "Amount"), c.Shown) << c.Decimals;
        EXPECT_EQ(Column(form, "ShowAmount"), c.Shown) << c.Decimals;
        EXPECT_FALSE(form.sbOrginal()->isVisible()) << "no previous amounts to show";
        form.SaveButtonClick();
        EXPECT_TRUE(form.SaveResult());
        EXPECT_EQ(Column(form, "Amount"), c.Shown) << "saved as shown";
    }
}

TEST_F(TillDialogs, DepositsAreShownInTheReservationsCurrencyAndStoredInTheHotels)
{
    DepositDecimals(2);
    // The product 745 is the hotel's price for 100 units of the currency: 7450 becomes 7450 × 100
    // / 745 = 1000, and 200 typed becomes 200 × 745 / 100 = 1490 on the way back.
    db.Exec("INSERT INTO Countries (CountryGroupNumber, CountryCode, CurrencyCode, CurrencyProduct)"
            " VALUES (1, 'ZZ', 'ZZK', 745)");
    // The database gives out the country's number, so it is looked up by its code.
    const int country = Scalar("SELECT CountryNumber FROM Countries WHERE CountryCode = 'ZZ'");
    {
        TOverrideDepositDialogForm form;
        form.AddRow(1, QStringLiteral("Deposit"), M("7450"), kDay);
        form.SetCurrency(country);
        form.show();
        EXPECT_EQ(Column(form, "ShowAmount"), QList<TCurrency>{M("1000")});
        EXPECT_EQ(form.GetDataSet().FieldByName(QStringLiteral("Currency")).toString(), "ZZK");
        form.SaveButtonClick();
        ASSERT_TRUE(form.SaveResult());
        EXPECT_EQ(Column(form, "Amount"), QList<TCurrency>{M("7450")}) << "unchanged goes back as it came";
    }
    {
        // An amount typed in the reservation's currency is stored in the hotel's.
        TOverrideDepositDialogForm form;
        form.AddRow(1, QStringLiteral("Deposit"), M("7450"), kDay);
        form.SetCurrency(country);
        form.show();
        TRowSet& rows = form.GetDataSet();
        // The row set has to stand on the row before Edit, and the typed amount counts as entered
        // only after Post.
        rows.First();
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("ShowAmount"), QVariant::fromValue(M("200")));
        rows.Post();
        form.SaveButtonClick();
        EXPECT_EQ(Column(form, "Amount"), QList<TCurrency>{M("1490")});
    }
}

TEST_F(TillDialogs, ThePreviousDepositsAreOfferedOnlyWhenThereAreAndCancelSavesNothing)
{
    DepositDecimals(2);
    TOverrideDepositDialogForm form;
    // The first amount and date are the current ones, the second pair the previous ones. The
    // previous pair is what makes the button appear; the test above adds rows without it and finds
    // the button hidden.
    form.AddRow(1, QStringLiteral("Deposit"), M("500"), kDay.addDays(7), M("400"), kDay.addDays(3));
    form.show();
    ASSERT_TRUE(form.sbOrginal()->isVisible());
    EXPECT_TRUE(form.sbOrginal()->isChecked()) << "opened on the previous values";
    EXPECT_EQ(Column(form, "ShowAmount"), QList<TCurrency>{M("400")});
    EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral(" (Orginal)")));
    // The click releases the button, and the page changes from the previous 400 to the current
    // 500.
    form.sbOrginal()->click();
    EXPECT_EQ(Column(form, "ShowAmount"), QList<TCurrency>{M("500")});
    TRowSet& rows = form.GetDataSet();
    rows.First();
    rows.Edit();
    // The field takes any text, so the date is checked on saving: the save is refused and
    // SaveResult stays false.
    rows.SetFieldByName(QStringLiteral("Date"), QStringLiteral("not a date"));
    rows.Post();
    form.SaveButtonClick();
    EXPECT_FALSE(form.SaveResult()) << "a date that is none";
    form.CancelButtonClick();
    EXPECT_FALSE(form.SaveResult());
}

TEST_F(TillDialogs, TheGuestCountTakesKeysAndPadDigits)
{
    TFolioPreDlg dialog;
    dialog.show();
    // Each key adds a digit to the end of the number, so 1 and then 2 give 12.
    QTest::keyClick(&dialog, Qt::Key_1);
    QTest::keyClick(&dialog, Qt::Key_2);
    EXPECT_EQ(dialog.GuestCount(), 12);
    dialog.SetGuestCount(0);
    dialog.FrameNoPadSimple()->Digit(4)->click();
    EXPECT_EQ(dialog.GuestCount(), 4) << "the buffer 0 followed by 4";
    // Escape follows the Cancel button: with the button hidden the key must not close the dialog,
    // which leaves Return as the way out.
    dialog.btnCancel()->hide();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "without Cancel the count must be given";
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GuestCount(), 4);
}

TEST_F(TillDialogs, TheDeleteNoteSavesOnlyWithAReasonAndARequiredNote)
{
    // Two of the four codes may be offered. 'Old reason' is marked as deleted and 'Room reason'
    // has the other type. The remaining two are inserted against their sort numbers, so a list in
    // the order of insertion would fail.
    db.Exec("INSERT INTO CancellationCodes (CancellationCodeType, MarkAsDeleted, NoteRequired, SortNumber, Text)"
            " VALUES (2, 0, 1, 2, 'Wrong ware'), (2, 0, 0, 1, 'Guest left'), (2, 1, 0, 0, 'Old reason'),"
            " (1, 0, 0, 0, 'Room reason')");
    const int wrongWare = Scalar("SELECT Number FROM CancellationCodes WHERE Text = 'Wrong ware'");
    // Cancel is checked against this count, so rows that are already in the table do no harm.
    const int before = Scalar("SELECT COUNT(*) FROM TransactionDeleteNote");
    {
        TDeleteTransactionNoteForm form;
        QStringList offered;
        for (QRadioButton* reason : form.Reasons())
            offered << reason->text();
        EXPECT_EQ(offered, (QStringList{"Guest left", "Wrong ware"})) << "active codes for postings, sorted";
        EXPECT_EQ(form.lblDate()->text(), "N/A");
        EXPECT_FALSE(form.bbSave()->isEnabled()) << "no reason";
        // Index 1 is 'Wrong ware', sorted last, whose code requires a note; index 0 is 'Guest
        // left', which requires none.
        form.Reasons()[1]->click();
        EXPECT_FALSE(form.bbSave()->isEnabled()) << "the reason asks for a note";
        form.Memo()->setPlainText(QStringLiteral("  \n \n"));
        EXPECT_FALSE(form.bbSave()->isEnabled()) << "blanks and empty lines are no note";
        form.Memo()->setPlainText(QStringLiteral("Posted twice"));
        EXPECT_TRUE(form.bbSave()->isEnabled());
        // Save has to follow both the reason and the text: the button is worked out again when
        // either changes, so clearing the memo does not disable it for this reason.
        form.Reasons()[0]->click();
        form.Memo()->clear();
        EXPECT_TRUE(form.bbSave()->isEnabled()) << "a reason without a required note";
        form.show();
        form.bbCancel()->click();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionDeleteNote"), before) << "Cancel stores nothing";
    {
        // The note is written in the caller's unit of work. The dialog only gets its state, and
        // the commit stays with the code that opened it, so the row is read back after the block.
        TXStateGuard work(QStringLiteral("TillDialogs.DeleteNote"));
        TDeleteTransactionNoteForm form;
        form.State = work.State();
        form.TransactionNumber = 4711;
        form.SetDate(kDay.addSecs(3600));
        form.Reasons()[1]->click();
        form.Memo()->setPlainText(QStringLiteral("Posted twice"));
        form.show();
        form.bbSave()->click();
        // The chosen reason and the note can still be read from the form after Save, for a caller
        // that needs them.
        EXPECT_EQ(form.CancellationCodeNumber(), wrongWare);
        EXPECT_EQ(form.Note(), "Posted twice");
        work.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FK_CancellationCodeNumber FROM TransactionDeleteNote"
                                    " WHERE FK_TransactionNumber = 4711")),
              wrongWare);
}

} // namespace vendrix
