// Report automation on the till: with digital reports licensed, the cashier opens
// Reports, Settlement..., and its "Digital reports" button opens the set-up of a
// new settlement automation, offering that report alone. Saved as a folder output
// on the fire-warning schedule, it is stored with the login's hotel, and the
// button opens it again for an edit; the FTP button opens the FTP setting over it.

#include "SaleRoadPay.h"

#include "reports/ui/TSCommonChildForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace vendrix {

namespace {

// Drives one settlement automation from its first saving to a second opening, and checks the
// database after each. The fixture writes the user's rights and the setting before the till
// starts, then the test opens the form from the menu and works its button twice through OpenSetUp.
// The second pass depends on the row that the first one saved. The mouse or keys parameter decides
// just how the menu entry is chosen; the form and its dialogs are clicked in both runs.
class ReportAutomationRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        // Each right is deleted before it is inserted, so a row the sample data may already hold
        // for this user cannot stand beside the new one with another access level.
        for (int right : {TSettlementReportForm::kRight, 34}) {
            db.Exec(QStringLiteral("DELETE FROM PersonelAccess WHERE UserIdNumber = %1 AND AreaNumber = %2 AND"
                                   " AreaFunctionNumber = %3")
                        .arg(sample.UserIDNumber)
                        .arg(int(ppVendrix))
                        .arg(right));
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (%1, %2, %3, %4)")
                        .arg(sample.UserIDNumber)
                        .arg(int(ppVendrix))
                        .arg(right)
                        .arg(int(alReadWrite)));
        }
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsReportAutomationEnable, QStringLiteral("1"), 0));
        prompter.Answers = {int(mrNo)};
    }

    // Gives null while there is no document area, no active window, or one of another type, so a
    // wait can poll it until the wanted window comes to the front.
    template <typename TWindow>
    TWindow* Active() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TWindow*>(sub->widget()) : nullptr;
    }

    // The set-up the "Digital reports" button shows, handed to AAct.
    void OpenSetUp(QAbstractButton* AButton, const std::function<void(QWidget*)>& AAct)
    {
        bool seen = false;
        // The handler is set before the click, because the dialog may show, and be worked, while
        // the click is still being handled.
        AtNextDialog([&](QWidget* ADialog) {
            seen = true;
            EXPECT_TRUE(ADialog->inherits("vendrix::TReportAutomationSetupFrm")) << ADialog->metaObject()->className();
            AAct(ADialog);
            // A failed ASSERT inside AAct leaves only AAct, with the dialog still open; closing it
            // here lets the test go on to report the failure.
            if (ADialog->isVisible())
                ADialog->close();
        });
        Click(AButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 10000)) << "Digital reports showed no set-up";
        // The handler above refers to seen and AAct, which end with this method, so an empty one
        // is handed over in its place.
        AtNextDialog({});
    }
};

} // namespace

TEST_P(ReportAutomationRoad, TheSettlementsDigitalReportsButtonSetsUpAndEditsItsAutomation)
{
    QAction* entry = Till()->findChild<QAction*>(QStringLiteral("aliTSettlementReportForm"));
    ASSERT_TRUE(entry && entry->isEnabled()) << "the Reports menu offers no settlement";
    ChooseMenuItem(entry, GetParam());
    // A fatal failure inside ChooseMenuItem returns from that helper alone; this check is what
    // stops the test.
    ASSERT_FALSE(HasFatalFailure());
    TSettlementReportForm* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = Active<TSettlementReportForm>()) != nullptr; }, 10000));
    auto* button = form->findChild<QAbstractButton*>(QStringLiteral("bbtnReportAutomationb"));
    ASSERT_TRUE(button && QTest::qWaitFor([button] { return button->isVisible() && button->isEnabled(); }, 5000))
        << "the settlement offers no Digital reports";

    const QString folder = QDir::tempPath();
    OpenSetUp(button, [&](QWidget* ASetUp) {
        auto* types = ASetUp->findChild<QComboBox*>(QStringLiteral("cmbBasedOnReport"));
        ASSERT_TRUE(types);
        ASSERT_EQ(types->count(), 1);
        EXPECT_TRUE(types->itemText(0).endsWith(QStringLiteral("Settlement"))) << types->itemText(0).toStdString();
        EXPECT_EQ(ASetUp->findChild<QLineEdit*>(QStringLiteral("edName"))->text(), QStringLiteral("Settlement"));
        Picture(QStringLiteral("1-digital-report-setup"), ASetUp);
        Click(ASetUp->findChild<QRadioButton*>(QStringLiteral("rbExportType3")));
        auto* folderName = ASetUp->findChild<QLineEdit*>(QStringLiteral("edFolderName"));
        // The folder field is typed into only once the radio button has enabled it, as a disabled
        // field takes no keys.
        ASSERT_TRUE(QTest::qWaitFor([folderName] { return folderName->isEnabled(); }, 5000));
        folderName->setFocus();
        QTest::keyClicks(folderName, folder);
        Click(ASetUp->findChild<QRadioButton*>(QStringLiteral("rbSchedule3")));
        Click(ASetUp->findChild<QAbstractButton*>(QStringLiteral("btnSaveClose")));
        EXPECT_TRUE(QTest::qWaitFor([ASetUp] { return !ASetUp->isVisible(); }, 5000))
            << "the set-up stayed open: " << prompter.Messages.join(u'|').toStdString();
    });
    // Exactly one row must exist before going on: the queries below name no key and rely on it
    // being the only one.
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM ReportAutomation"), 1) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Scalar("SELECT BasedOnReport FROM ReportAutomation"), int(rartSettlement));
    EXPECT_EQ(Scalar("SELECT FK_RecurringPatternId FROM ReportAutomation"), -1);
    EXPECT_EQ(Scalar("SELECT FK_CustomerNumber FROM ReportAutomationCustomerXTab"), sample.HotelCustomerNumber);

    // The one automation of the report opens again, and its FTP button opens the FTP setting.
    OpenSetUp(button, [&](QWidget* ASetUp) {
        // The folder typed in the first pass shows that the button loaded the saved automation and
        // did not begin a new one.
        EXPECT_EQ(ASetUp->findChild<QLineEdit*>(QStringLiteral("edFolderName"))->text(), folder);
        Click(ASetUp->findChild<QRadioButton*>(QStringLiteral("rbExportType4")));
        bool ftpSeen = false;
        AtNextDialog([&](QWidget* AFTP) {
            // Holds whether the dialog was of the right type, so a wrong one also fails the wait
            // below.
            ftpSeen = AFTP->inherits("vendrix::TReportAutomationSetupFTPFrm");
            Picture(QStringLiteral("2-digital-report-ftp-setup"), AFTP);
            Click(AFTP->findChild<QAbstractButton*>(QStringLiteral("btnClose")));
        });
        Click(ASetUp->findChild<QAbstractButton*>(QStringLiteral("spbtnFTP")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ftpSeen; }, 10000)) << "the FTP button showed no FTP setting";
        Click(ASetUp->findChild<QAbstractButton*>(QStringLiteral("btnClose")));
    });
    // The second pass chose another export type but left by btnClose, not btnSaveClose, so the row
    // keeps raetFile and no FTP setting is written.
    EXPECT_EQ(Scalar("SELECT ExportType FROM ReportAutomation"), int(raetFile));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReportAutomationFTPSetting"), 0);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, ReportAutomationRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             // Any value but byMouse is named ByKeys, so a third one would repeat
                             // a name, which GoogleTest does not accept.
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
