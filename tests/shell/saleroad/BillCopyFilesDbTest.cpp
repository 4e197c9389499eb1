// A bill's copy and reprint as files: the paid sale's bill is written as its
// PDF, and Bill Copy and Reprint each write a file of their own beside it
// (the bill's name with "_copy_1", "_copy_2"); the bill's own file is never
// written over, and only the copy says COPY. On the whole sample hotel, as a new
// user meets it on a workstation without printers and without a PDF viewer, the
// copy printed is such a file, the user is told where it was saved, the preview
// shows the copy, and what the fiscal one-copy rule refuses it names.

#include "SampleHotelTill.h"

#include "core/FileViewer.h"
#include "receipts/output/BillOnScreen.h"
#include "reports/engine/ui/PrintPreview.h"
#include "support/PrinterlessWorkstation.h"
#include "support/RecordingPrintSpooler.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>

namespace vendrix {

namespace {

// The steps of a copy on a billed sale, on the hotel of TBase.
template <class TBase>
class TBillCopySteps : public TBase {
protected:
    static QByteArray Digest(const QString& APath)
    {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray("<unreadable>");
    }

    // The receipt bar's button of a print type lowered, unless it is down
    // already: the print type of the next print.
    void Choose(const char* AButton)
    {
        auto* type = this->Till()->template findChild<QAbstractButton*>(QString::fromLatin1(AButton));
        ASSERT_TRUE(type) << AButton << " is not on the bar";
        ASSERT_TRUE(QTest::qWaitFor([type] { return type->isVisible() && type->isEnabled(); }, 5000))
            << AButton << " is not offered";
        if (!type->isChecked())
            this->Click(type);
        ASSERT_TRUE(type->isChecked()) << AButton << " is not chosen";
    }

    // The right-hand bar's APrint ("bbPrint", "bbPreview") pressed once offered.
    void PressSystem(const char* APrint)
    {
        auto* print = this->Till()->template findChild<QAbstractButton*>(QString::fromLatin1(APrint));
        ASSERT_TRUE(print && QTest::qWaitFor([print] { return print->isVisible() && print->isEnabled(); }, 5000))
            << APrint << " is not offered";
        this->Click(print);
    }

    // The print type's button lowered and the bill printed again.
    void PrintAgainAs(const char* AButton)
    {
        Choose(AButton);
        ASSERT_FALSE(this->HasFatalFailure());
        PressSystem("bbPrint");
    }
};

class BillCopyFiles : public TBillCopySteps<SaleRoadPay> {
protected:
    // No printer: a print is written as its PDF and opened for the cashier.
    TRecordingPrintSpooler FSpooler;
    QStringList FOpened;
    void SetUp() override
    {
        TBillOnScreen::SetFileOpener([this](const QString& AFile) { FOpened << AFile; });
        SaleRoadPay::SetUp();
    }
    void TearDown() override
    {
        SaleRoadPay::TearDown();
        TBillOnScreen::SetFileOpener({});
    }
};

// The whole sample hotel on a workstation without printers or a viewer.
class BillCopyOutput : public TBillCopySteps<SampleHotelTill> {
protected:
    TPrinterlessWorkstation FWorkstation;

    // The folio's sold lines as the store holds them: each ware's name and its
    // amount as a bill shows it.
    QStringList SoldLines(int AFolio)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT W.WareName, T.PriceOverwrite FROM Transactions T INNER JOIN Ware"
                                             " W ON W.WareNumber = T.WareNumber WHERE T.FolioNumber = %1 AND"
                                             " T.Payment = 0 AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0")
                                  .arg(AFolio));
        QStringList lines;
        while (q.next())
            lines << QStringLiteral("%1 %2").arg(q.value(0).toString(), QString::number(q.value(1).toDouble(), 'f', 2));
        return lines;
    }
    // Whether the text shows the line "<name> … <amount>".
    static bool Shows(const QString& AText, const QString& ALine)
    {
        const QString name = ALine.section(u' ', 0, -2);
        const QString amount = ALine.section(u' ', -1);
        return QRegularExpression(QStringLiteral("^\\S*\\s*%1\\s.*\\s%2$")
                                      .arg(QRegularExpression::escape(name), QRegularExpression::escape(amount)),
                                  QRegularExpression::MultilineOption)
            .match(AText)
            .hasMatch();
    }
    bool Told(const QString& AText) const
    {
        for (const QString& message : prompter.Messages)
            if (message.contains(AText))
                return true;
        return false;
    }
};

} // namespace

TEST_P(BillCopyFiles, ACopyAndAReprintEachGetAFileOfTheirOwn)
{
    TFolioCommonForm* folio = SellPayExactlyAndBill();
    ASSERT_TRUE(folio);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().size() == 1; })) << Bills().join(u' ').toStdString();
    const QString original = Bills().first();
    const QByteArray before = Digest(OutputPath(original));
    EXPECT_FALSE(BillText(OutputPath(original)).contains("COPY"));
    const QString stem = original.chopped(4);

    struct TStep {
        const char* Button;
        const char* File;
    };
    const TStep steps[] = {{"dxBarLargeButtonCopy", "_copy_1.pdf"}, {"dxBarLargeButtonReprint", "_copy_2.pdf"}};
    int expected = 1;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Button);
        ClickFirstLine(folio);
        ASSERT_FALSE(HasFatalFailure());
        PrintAgainAs(step.Button);
        ASSERT_FALSE(HasFatalFailure());
        ++expected;
        ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().size() == expected; }, 10000))
            << Bills().join(u' ').toStdString() << " | " << prompter.Messages.join(u'|').toStdString();
        EXPECT_TRUE(Bills().contains(stem + QLatin1String(step.File))) << Bills().join(u' ').toStdString();
        EXPECT_EQ(Digest(OutputPath(original)), before) << "the bill's own file was written over";
    }
    EXPECT_TRUE(BillText(OutputPath(stem + QStringLiteral("_copy_1.pdf"))).contains("COPY"));
    EXPECT_FALSE(BillText(OutputPath(original)).contains("COPY"));
}

TEST_P(BillCopyOutput, ACopyIsAFileOfItsOwnMarkedCopyThePreviewShowsItAndTheOneCopyRuleIsNamed)
{
    TFolioCommonForm* folio = SellPayExactlyAndBill();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().size() == 1; })) << Bills().join(u' ').toStdString();
    const QString original = Bills().first();
    const QByteArray before = Digest(OutputPath(original));
    const QString stem = original.chopped(4);
    const QStringList sold = SoldLines(number);
    ASSERT_EQ(sold.size(), 2) << sold.join(u'|').toStdString();
    Picture(QStringLiteral("1-billed"));

    // Bill Copy › Print: no printer to go to, so the copy is written as its own
    // file, and the user, whose desktop shows no PDF, is told where it is.
    prompter.Messages.clear();
    ClickFirstLine(folio);
    ASSERT_FALSE(HasFatalFailure());
    PrintAgainAs("dxBarLargeButtonCopy");
    ASSERT_FALSE(HasFatalFailure());
    const QString first = stem + QStringLiteral("_copy_1.pdf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().contains(first); }, 10000))
        << Bills().join(u' ').toStdString() << " | " << prompter.Messages.join(u'|').toStdString();
    const QString copy = QString::fromUtf8(BillText(OutputPath(first)));
    EXPECT_TRUE(copy.contains(QLatin1String("COPY"))) << copy.toStdString();
    for (const QString& line : sold)
        EXPECT_TRUE(Shows(copy, line)) << line.toStdString() << " is not on the copy:\n" << copy.toStdString();
    EXPECT_EQ(Digest(OutputPath(original)), before) << "the bill's own file was written over";
    EXPECT_FALSE(BillText(OutputPath(original)).contains("COPY"));
    EXPECT_EQ(FWorkstation.Shown, QStringList{OutputPath(first)}) << "the copy was not handed to the desktop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Told(TFileViewer::SavedNotShownText(OutputPath(first))); }))
        << "the user is not told where the copy is: " << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("2-copy-printed"));

    // Bill Copy › Preview: the copy on the screen, written beside the first as
    // the next copy; it prints from the bill's Print alone (the unit registers
    // the one copy there), not from the preview.
    ClickFirstLine(folio);
    ASSERT_FALSE(HasFatalFailure());
    Choose("dxBarLargeButtonCopy");
    ASSERT_FALSE(HasFatalFailure());
    PressSystem("bbPreview");
    ASSERT_FALSE(HasFatalFailure());
    QPointer<TrbPrintPreview> preview = Shown<TrbPrintPreview>(false, 10000);
    ASSERT_TRUE(preview) << "Preview showed nothing: " << prompter.Messages.join(u'|').toStdString();
    const QString second = stem + QStringLiteral("_copy_2.pdf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().contains(second); }, 10000)) << Bills().join(u' ').toStdString();
    EXPECT_TRUE(BillText(OutputPath(second)).contains("COPY"));
    EXPECT_FALSE(preview->spbPreviewPrint->isEnabled()) << "the fiscal copy prints from its preview";
    Picture(QStringLiteral("3-copy-preview"));
    Click(preview->spbPreviewClose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.isNull() || !preview->isVisible(); })) << "the preview stays";
    EXPECT_EQ(Digest(OutputPath(original)), before);

    // A second print of the copy and a reprint: the fiscal one-copy rule refuses
    // both, and says so; nothing more is written.
    const struct {
        const char* Button;
        const char* Told;
    } refused[] = {{"dxBarLargeButtonCopy", "Fiscal printer allows one copy only"},
                   {"dxBarLargeButtonReprint", "The fiscal one-copy rule refuses it"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Button);
        prompter.Messages.clear();
        ClickFirstLine(folio);
        ASSERT_FALSE(HasFatalFailure());
        auto* button = Till()->findChild<QAbstractButton*>(QString::fromLatin1(r.Button));
        ASSERT_TRUE(button && QTest::qWaitFor([button] { return button->isEnabled(); }, 5000));
        if (!button->isChecked())
            Click(button);
        if (button->isChecked())
            PressSystem("bbPrint");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Told(QString::fromLatin1(r.Told)); }, 10000))
            << prompter.Messages.join(u'|').toStdString();
        EXPECT_EQ(Bills().size(), 3) << Bills().join(u' ').toStdString();
    }
    EXPECT_EQ(Digest(OutputPath(original)), before);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, BillCopyFiles, ::testing::Values(TSaleRoad::byMouse));
INSTANTIATE_TEST_SUITE_P(SaleRoad, BillCopyOutput, ::testing::Values(TSaleRoad::byMouse));

} // namespace vendrix
