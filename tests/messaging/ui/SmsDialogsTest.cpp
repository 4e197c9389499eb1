// The send-state dialog of a template text sent to a group: the state and the
// counts of what went wrong, one row per message, and the details shown and hidden
// by their click.

#include "messaging/SMSTags.h"
#include "messaging/ui/SMSTemplateSendStateDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A cell without an item reads as an empty string, so a cell the dialog never filled fails its
// comparison instead of dereferencing null.
QString Cell(const QTableWidget& AGrid, int ARow, int AColumn)
{
    const QTableWidgetItem* item = AGrid.item(ARow, AColumn);
    return item ? item->text() : QString();
}

} // namespace

TEST(SmsDialogsSendState, TellsTheStateAndShowsOneRowPerMessageBehindTheDetailsClick)
{
    // Three of the four messages went wrong, yet the counts below add up to four: 20305680 carries
    // two flags and is counted under blank tags and again under send errors, which makes 1 blank,
    // 2 unsent and 1 unanswered.
    TCustomSMSTagResolverResults results;
    results.Add(1234, 2, QStringLiteral("45"), QStringLiteral("20305678"), QStringLiteral("Ok welcome"), {});
    results.Add(1234, 3, QStringLiteral("45"), QStringLiteral("20305679"), QStringLiteral("Fail welcome"),
                {strisSendError});
    results.Add(1234, 4, QStringLiteral("45"), QStringLiteral("20305680"), QStringLiteral(" welcome"),
                {strisBlankTag, strisSendError});
    results.Add(1234, 5, QStringLiteral("45"), QStringLiteral("20305681"), QStringLiteral("Slow welcome"),
                {strisOutcomeUnknown});

    TSMSTemplateSendStateDialog dialog;
    dialog.Fill(smssSomeBad, &results);
    // isVisible() is true only for a widget whose ancestors are shown too, so without this the
    // grid would count as hidden even after the click.
    dialog.show();
    EXPECT_EQ(dialog.ErrorLabel->text(), QStringLiteral("Some of your SMS's could no be sent."));
    EXPECT_EQ(dialog.InfoLabel->text(), QStringLiteral("There was 1 SMS's where tags were blank.\n"
                                                       "There was 2 SMS's that couldn't be sent.\n"
                                                       "There was 1 SMS's that the gateway did not answer for: "
                                                       "check at the gateway whether they were sent before sending "
                                                       "them again."));
    const QTableWidget& grid = *dialog.ResultGrid;
    // Stops the test on a wrong count, since the checks below pair each row with one expected
    // message.
    ASSERT_EQ(grid.rowCount(), 4);
    QStringList headers;
    // horizontalHeaderItem() returns null for a column whose header was never set, so this loop
    // relies on the dialog giving each column a header item.
    for (int c = 0; c < grid.columnCount(); ++c)
        headers << grid.horizontalHeaderItem(c)->text();
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(headers, (QStringList{"Country#", "Phone no.", "Status", "Text"}));
    // Rows are expected in the order of the Add calls, and a message with two flags shows both,
    // joined by a comma without a space.
    const struct {
        const char* Phone;
        const char* Status;
        const char* Text;
    } rows[] = {{"20305678", "OK", "Ok welcome"},
                {"20305679", "Send error", "Fail welcome"},
                {"20305680", "Blank tag,Send error", " welcome"},
                {"20305681", "Not known", "Slow welcome"}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(grid, r, 0), QStringLiteral("45"));
        EXPECT_EQ(Cell(grid, r, 1), QLatin1String(rows[r].Phone));
        EXPECT_EQ(Cell(grid, r, 2), QLatin1String(rows[r].Status));
        EXPECT_EQ(Cell(grid, r, 3), QLatin1String(rows[r].Text));
    }

    // The details start hidden; the click shows them and hides them again.
    EXPECT_FALSE(dialog.DetailsShown());
    EXPECT_EQ(dialog.DetailInfoLabel->text(), QStringLiteral("To see SMS Details,"));
    // Taken while the details are hidden, as the height the opened dialog must exceed.
    const int hiddenHeight = dialog.height();
    QTest::mouseClick(dialog.DetailClickLabel, Qt::LeftButton);
    EXPECT_TRUE(dialog.DetailsShown());
    EXPECT_TRUE(grid.isVisible());
    EXPECT_GT(dialog.height(), hiddenHeight);
    EXPECT_EQ(dialog.DetailInfoLabel->text(), QStringLiteral("To hide SMS details,"));
    // The comparison is case-sensitive: the capital C goes with shown details, the small c with
    // hidden ones.
    EXPECT_EQ(dialog.DetailClickLabel->text(), QStringLiteral("Click here."));
    QTest::mouseClick(dialog.DetailClickLabel, Qt::LeftButton);
    EXPECT_FALSE(dialog.DetailsShown());
    EXPECT_EQ(dialog.DetailClickLabel->text(), QStringLiteral("click here."));

    QTest::mouseClick(dialog.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

// One dialog is filled twice, first without any results and then with one good message, so the
// second Fill must replace the texts the first one left.
TEST(SmsDialogsSendState, WithoutResultsItSaysNoneWentAndShowsNoRows)
{
    TSMSTemplateSendStateDialog dialog;
    dialog.Fill(smssAllBad, nullptr);
    EXPECT_EQ(dialog.ErrorLabel->text(), QStringLiteral("None of your SMS's has been sent."));
    EXPECT_EQ(dialog.InfoLabel->text(), QStringLiteral("Detail status cannot be shown."));
    EXPECT_EQ(dialog.ResultGrid->rowCount(), 0);

    TCustomSMSTagResolverResults results;
    results.Add(QStringLiteral("46"), QStringLiteral("70123"), QStringLiteral("Hej"), {});
    dialog.Fill(smssAllOK, &results);
    EXPECT_EQ(dialog.ErrorLabel->text(), QStringLiteral("All of your SMS's has been sent."));
    EXPECT_EQ(dialog.InfoLabel->text(), QStringLiteral("There were no error's detected."));
    EXPECT_EQ(dialog.ResultGrid->rowCount(), 1);
}

} // namespace vendrix
