// The exception dialog: its first state, the short message and its size, the details
// toggle, HTML reports and copying.

#include "core/ui/FormReportError.h"

#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Feeds made-up reports to the exception dialog and reads its widgets back, to pin down its first
// state, its sizes, its details toggle and what it hides or copies. PlainReport lays out a text
// report with the given lines as its message, and Numbered supplies messages of a chosen length.
// Most tests never show the form: SetHTMLText alone fills and sizes it. Only the test of the OK
// button runs the dialog's own loop.
QString PlainReport(const QStringList& AMessageLines)
{
    QString text = QStringLiteral("Orvanta information:\r\n  0.5 Silently           : False\r\n  1.4 Parameters      : \r\n"
                                  "Exception:\r\n  2.6 Message       : ")
                   + AMessageLines.value(0) + QStringLiteral("\r\n");
    // Further message lines follow without a label or indent, so only the blank line added after
    // the loop marks where the message ends.
    for (const QString& line : AMessageLines.mid(1))
        text += line + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\nUser:\r\n  3.1 ID        : ann\r\n");
}

QStringList Numbered(int ACount)
{
    QStringList lines;
    for (int i = 1; i <= ACount; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines;
}

} // namespace

TEST(FormReportError, OpensWithDetailsHiddenAndOkClosesTheProgram)
{
    TfrmReportError form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Lumivert Orvanta"));
    EXPECT_TRUE(form.DetailsHidden());
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("To view message details,"));
    // isHidden tells whether the panel itself was hidden, which works on a form that was never
    // shown; isVisible would be false for every child there.
    EXPECT_TRUE(form.Panel4()->isHidden());
    EXPECT_TRUE(form.rbDontRecover()->isChecked());
    EXPECT_EQ(form.Panel3()->height(), 116);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    form.SetHTMLText(PlainReport({"Disk full"}));
    // Queued before exec, which blocks until the dialog closes; the click arrives once its loop is
    // running.
    QTimer::singleShot(0, form.bbReport(), &QPushButton::click);
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(form.Terminate()) << "OK without changing the choice ends the program";

    TfrmReportError recover;
    recover.rbRecover()->setChecked(true);
    QTimer::singleShot(0, recover.bbReport(), &QPushButton::click);
    recover.exec();
    EXPECT_FALSE(recover.Terminate());
}

TEST(FormReportError, TheShortMessageGrowsUpToFifteenLines)
{
    TfrmReportError design;
    // Taken from a form without a report, as the base that the growth of the others is measured
    // against.
    const int designHeight = design.Panel1()->height();

    TfrmReportError one;
    one.SetHTMLText(PlainReport({"Disk full"}));
    EXPECT_EQ(one.mmEMsg()->toPlainText(), QStringLiteral("Disk full"));
    EXPECT_EQ(one.Panel1()->height(), designHeight) << "a one-line message keeps the header's height";
    // The text widget gives its lines back with a bare \n, so the report's \r\n is converted
    // before comparing.
    EXPECT_EQ(one.memError()->toPlainText(), PlainReport({"Disk full"}).replace("\r\n", "\n"));

    TfrmReportError five;
    five.SetHTMLText(PlainReport(Numbered(5)));
    // Five lines add only three to the header, because it already has room for two.
    EXPECT_EQ(five.Panel1()->height(), designHeight + 3 * TfrmReportError::LineHeight);
    EXPECT_EQ(five.mmEMsg()->height(), 5 * TfrmReportError::LineHeight);
    EXPECT_EQ(five.mmEMsg()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    TfrmReportError twenty;
    twenty.SetHTMLText(PlainReport(Numbered(20)));
    EXPECT_EQ(twenty.mmEMsg()->toPlainText().split('\n').size(), 20);
    // Growth stops at fifteen lines: 15 less the 2 that already fit makes 13 more, and 221 is 13
    // times 17. All twenty lines stay in the text, and the scroll bar reaches the rest.
    EXPECT_EQ(twenty.Panel1()->height(), designHeight + 221);
    EXPECT_EQ(twenty.mmEMsg()->height(), 15 * TfrmReportError::LineHeight);
    EXPECT_EQ(twenty.mmEMsg()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(FormReportError, ClickingTwiceReturnsToTheFirstSizeAndText)
{
    TfrmReportError form;
    form.SetHTMLText(PlainReport({"Disk full"}));
    // Measured after the report is set, since a long message can change the height; this is the
    // size that the second click has to restore.
    const QSize first = form.size();
    form.lblClickHereClick();
    EXPECT_FALSE(form.DetailsHidden());
    EXPECT_EQ(form.height(), 700);
    EXPECT_FALSE(form.Panel4()->isHidden());
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("To close message details,"));
    form.lblClickHereClick();
    EXPECT_EQ(form.size(), first);
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("To view message details,"));
    EXPECT_TRUE(form.Panel4()->isHidden());
}

TEST(FormReportError, AnHtmlReportIsShownWithoutItsParameterRow)
{
    const QString rowStart = QStringLiteral("<TR ID = \"ONE\"><TD>");
    // The parameter row carries a password from the command line, so the whole row must be gone
    // from the view while the row after it stays.
    const QString html = QStringLiteral("<HTML><TABLE>\n") + rowStart
                         + QStringLiteral("1.4 Parameters    :</TD><TD>/Password:abc</TD></TR>\n") + rowStart
                         + QStringLiteral("2.5 Type          :</TD><TD>EAccessViolation</TD></TR>\n</TABLE></HTML>");
    TfrmReportError form;
    form.SetHTMLText(html);
    EXPECT_EQ(form.mmEMsg()->toPlainText(), QString()) << "no 2.6 row, no short message";
    EXPECT_TRUE(form.memError()->isHidden());
    EXPECT_FALSE(form.HtmlView()->isHidden());
    EXPECT_TRUE(form.HtmlView()->toPlainText().contains(QStringLiteral("EAccessViolation")));
    EXPECT_FALSE(form.HtmlView()->toPlainText().contains(QStringLiteral("Password")));
}

TEST(FormReportError, CopyTakesTheSelectedPartOfTheMessage)
{
    TfrmReportError form;
    form.SetHTMLText(PlainReport({"Disk full", "on drive D"}));
    // Emptied first, so that text left from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    form.mmEMsg()->selectAll();
    form.btnCopytoClipBoard()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Disk full\non drive D"));
}

} // namespace vendrix
