// The card settlement report on the till of a hotel with a card terminal system:
// the cashier opens Reports, Teller report, presses Import, types the settlement
// file's path into the file dialog, is told it was imported, and Preview shows the
// file's transactions.

#include "SaleRoadPay.h"

#include "data/sets/DataSet.h"
#include "data/XState.h"
#include "reports/engine/ui/PrintPreview.h"
#include "reports/ui/TellerReportForm.h"
#include "support/GoldenFile.h"
#include "uisettings/UISettingFX.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>

namespace vendrix {

namespace {

QString Sample(const QString& AName)
{
    return TGoldenCase(QStringLiteral("reports"), QStringLiteral("teller")).Folder() + QLatin1Char('/') + AName;
}

class TellerReportRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsCreditCardInterFace, QStringLiteral("1"), 0));
        QFile map(Sample(QStringLiteral("map.ini")));
        ASSERT_TRUE(map.open(QIODevice::ReadOnly));
        TXStateGuard work(QStringLiteral("TellerReportRoad.Map"));
        TUISettingFX::WriteSetting(work.State(), QStringLiteral("Teller"), 0, map.readAll(), uistTellerImport);
        work.Commit();
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    template <typename TWindow>
    TWindow* Active() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TWindow*>(sub->widget()) : nullptr;
    }
};

} // namespace

TEST_P(TellerReportRoad, ImportASettlementFileAndPreviewIt)
{
    auto* entry = Till()->findChild<QAction*>(QStringLiteral("aliTeller"));
    ASSERT_TRUE(entry && QTest::qWaitFor([entry] { return entry->isEnabled(); }, 5000))
        << "the Reports menu offers no Teller report";
    ChooseMenuItem(entry, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TTellerReport* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = Active<TTellerReport>()) != nullptr; }, 10000))
        << "Teller report opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Teller report"));
    EXPECT_EQ(form->XX().GetFromDate(), THotelSetupTX::SystemDateGet());
    Picture(QStringLiteral("5-teller"));

    // The sample file as received today.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("today.csv"));
    {
        QFile sample(Sample(QStringLiteral("settlement.csv")));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        const QByteArray today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd")).toLatin1();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sample.readAll().replace("20260517", today).replace("20260518", today));
    }
    // The file dialog: the path typed into its name field, then Return.
    QString seen;
    std::function<void(QWidget*)> typeThePath = [&](QWidget* ADialog) {
        auto* dialog = qobject_cast<QFileDialog*>(ADialog);
        if (!dialog) {
            // Not yet the file dialog: wait for it.
            seen += QString::fromLatin1(ADialog->metaObject()->className()) + QLatin1Char(' ');
            AtNextDialog(typeThePath);
            return;
        }
        QLineEdit* name = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            return name && name->isVisible();
        });
        if (!shown) {
            seen += QStringLiteral("no name field");
            dialog->reject();
            return;
        }
        // The person is in the file's folder (as after browsing to it) and types its
        // name: a whole path typed character by character makes the dialog change
        // folder at each "/" while it reads them, which on a busy machine leaves the
        // name field with a part of the path. The name field's completer pops up
        // while the name is typed and, on a busy machine, takes the Return that
        // should accept the dialog.
        dialog->setDirectory(folder.path());
        name->setCompleter(nullptr);
        name->setFocus();
        QTest::keyClicks(name, QFileInfo(path).fileName());
        // The dialog offers Open only once its folder model has read the folder, which
        // on a busy machine comes after the typing: until then the person types the
        // last character again, as Open is enabled from the typed name.
        QAbstractButton* open = nullptr;
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    open = button;
        const bool offered = QTest::qWaitFor(
            [&] {
                if (open && open->isEnabled())
                    return true;
                QTest::keyClick(name, Qt::Key_Backspace);
                QTest::keyClicks(name, path.right(1));
                return false;
            },
            20000);
        if (!offered) {
            seen += QStringLiteral("Open never offered for ") + name->text();
            dialog->reject();
            return;
        }
        QTest::keyClick(name, Qt::Key_Return);
        seen += QStringLiteral("typed");
    };
    AtNextDialog(typeThePath);
    prompter.Messages.clear();
    Click(form->btnImport);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return seen.endsWith(QLatin1String("typed")) && !QApplication::activeModalWidget(); }, 30000))
        << seen.toStdString();
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Selected file successfully imported")});
    QSqlQuery count = db.Exec(QStringLiteral("SELECT COUNT(*) FROM Teller"));
    EXPECT_TRUE(count.next() && count.value(0).toInt() == 4);

    auto* preview = Till()->findChild<QAbstractButton*>(QStringLiteral("bbPreview"));
    ASSERT_TRUE(preview && QTest::qWaitFor([preview] { return preview->isVisible() && preview->isEnabled(); }, 5000));
    Click(preview);
    TrbPrintPreview* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (shown = Active<TrbPrintPreview>()) != nullptr; }, 10000))
        << "Preview showed no preview window " << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(form->XX().Rows());
    EXPECT_EQ(form->XX().Rows()->RecordCount(), 4);
    Picture(QStringLiteral("6-teller-preview"));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, TellerReportRoad, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });

} // namespace vendrix
