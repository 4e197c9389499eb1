// A dialog or window opened from a folio window gives the front back to that
// folio window when it closes, however it closes: the rooms list open behind the
// sale does not come forward, the cashier's next keys are the folio's, and the
// folio's action bar and payment column show beside it.

#include "SampleHotelTill.h"

#include "frontdesk/ui/MultiPurposeForm.h"
#include "restaurant/ui/TablesForm.h"
#include "session/output/OutputKinds.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTreeView>

namespace vendrix {

namespace {

// What the cashier opens from the table's folio window and how it is closed:
// a button by its caption, or Escape. The note offers no Cancel, the pad's OK
// would pay the table, and the kitchen order is a document window of the till
// (Escape leaves it open, its Print sends the order to the kitchen).
struct TFrontCase {
    const char* What;
    const char* Close;
};

const TFrontCase kCases[] = {
    // clang-format off
    {"the folio's Note", "OK"},
    {"the folio's Note", "Escape"},
    {"the cash number pad", "Cancel"},
    {"the cash number pad", "Escape"},
    {"the kitchen order", "Cancel"},
    // clang-format on
};

QString Plain(const QString& AText)
{
    return QString(AText).remove(u'&').trimmed();
}

} // namespace

class FolioWindowFront : public SampleHotelTill {
protected:
    static void ClickAt(QWidget* AWidget, QPoint AAt)
    {
        PointAt(AWidget, AAt);
        QTest::mouseClick(AWidget, Qt::LeftButton, {}, AAt);
    }

    // Tables, and a click on table 2's number in the overview: the table's
    // folio window in front.
    TFolioCommonForm* OpenTable2()
    {
        auto* tables = OpenFromTopBar<TTablesForm>("ButtonTables", "Tables");
        EXPECT_TRUE(tables);
        if (!tables)
            return nullptr;
        QTreeView* grid = tables->dxDBGrid1();
        QAbstractItemModel* model = grid->model();
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount() > 0; })) << "the overview shows no group";
        if (model->rowCount() == 0)
            return nullptr;
        const QModelIndex group = model->index(0, 0);
        if (!grid->isExpanded(group))
            ClickAt(grid->viewport(), grid->visualRect(group).center());
        int column = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("Table"))
                column = c;
        EXPECT_GE(column, 0) << "the overview shows no Table column";
        QModelIndex table;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (int r = 0; r < model->rowCount(group) && !table.isValid(); ++r)
                if (model->index(r, column, group).data().toString() == QLatin1String("2"))
                    table = model->index(r, column, group);
            return table.isValid() && grid->isExpanded(group);
        })) << "the overview shows no table 2";
        if (!table.isValid())
            return nullptr;
        grid->scrollTo(table);
        ClickAt(grid->viewport(), grid->visualRect(table).center());
        TFolioCommonForm* folio = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }))
            << "table 2 opened no folio window " << prompter.Messages.join(u'|').toStdString();
        return folio;
    }

    // The visible button of AWindow whose caption reads ACaption (the pads
    // write theirs in capitals).
    static QAbstractButton* ButtonOf(QWidget* AWindow, const QString& ACaption)
    {
        for (QAbstractButton* button : AWindow->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled()
                && Plain(button->text()).compare(ACaption, Qt::CaseInsensitive) == 0)
                return button;
        return nullptr;
    }

    // AWindow closed as the case says.
    void CloseAs(QWidget* AWindow, const char* AClose)
    {
        if (qstrcmp(AClose, "Escape") == 0) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && AWindow->isAncestorOf(focused) ? focused : AWindow, Qt::Key_Escape);
            return;
        }
        QAbstractButton* button = ButtonOf(AWindow, QString::fromLatin1(AClose));
        ASSERT_TRUE(button) << AWindow->metaObject()->className() << " shows no such button";
        Click(button);
    }

    // The case's window opened from the folio in front and closed.
    void OpenAndClose(const TFrontCase& ACase)
    {
        const QString what = QString::fromLatin1(ACase.What);
        bool seen = false;
        if (what == QLatin1String("the kitchen order")) {
            Press("ButtonKitchen", "ActionKitchen");
            ASSERT_FALSE(HasFatalFailure());
            QPointer<QWidget> kitchen;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                QMdiSubWindow* sub = Till()->MdiArea()->activeSubWindow();
                if (sub && sub->widget()
                    && QByteArray(sub->widget()->metaObject()->className()).endsWith("TKitchenForm"))
                    kitchen = sub->widget();
                return !kitchen.isNull();
            })) << "Kitchen opened no kitchen order "
                << prompter.Messages.join(u'|').toStdString();
            Picture(QStringLiteral("kitchen-order"));
            CloseAs(kitchen, ACase.Close);
            ASSERT_TRUE(QTest::qWaitFor([&] { return kitchen.isNull() || !kitchen->isVisible(); }))
                << "the kitchen order stays open";
            return;
        }
        AtNextDialog([&](QWidget* ADialog) {
            seen = true;
            CloseAs(ADialog, ACase.Close);
        });
        if (what == QLatin1String("the cash number pad"))
            PressPayment(sample.CashWareNumber);
        else
            Press("dxBarLargeButtonNote", "aliFolioNote");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }))
            << ACase.What << " did not show or stays open " << prompter.Messages.join(u'|').toStdString();
        AtNextDialog({});
    }
};

TEST_P(FolioWindowFront, WhatATableFolioOpensLeavesThatFolioInFrontWithItsBarsHoweverItCloses)
{
    // The rooms list and the tables overview are open behind the table's folio:
    // the windows the document area would take next when its dialog or order ends.
    QPointer<TformMultiPurposeVendrix> rooms = OpenFromTopBar<TformMultiPurposeVendrix>("ButtonRooms", "Rooms");
    ASSERT_TRUE(rooms);
    QPointer<TFolioCommonForm> folio = OpenTable2();
    ASSERT_TRUE(folio);
    const QList<TColorSpeedButton*> wares = WareButtons();
    ASSERT_FALSE(wares.isEmpty()) << "the first ware group shows no ware";
    PressWare(0);
    ASSERT_FALSE(HasFatalFailure());
    const int number = folio->FolioXX()->FolioMX().FolioId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == 1; })) << "the ware posted no line";
    auto* actions = Till()->findChild<QWidget*>(QStringLiteral("ActionPanel"));
    auto* payments = Till()->findChild<QWidget*>(QStringLiteral("PanelPContainerMain"));
    ASSERT_TRUE(actions && payments);

    for (const TFrontCase& c : kCases) {
        SCOPED_TRACE(std::string(c.What) + " closed by " + c.Close);
        ASSERT_NO_FATAL_FAILURE(OpenAndClose(c));
        ASSERT_TRUE(folio) << "the folio window closed";
        EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveFolioWindow() == folio.data(); }))
            << "in front: "
            << (Till()->MdiArea()->activeSubWindow() && Till()->MdiArea()->activeSubWindow()->widget()
                    ? Till()->MdiArea()->activeSubWindow()->widget()->metaObject()->className()
                    : "nothing");
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QWidget* focused = QApplication::focusWidget();
            return focused && (focused == folio.data() || folio->isAncestorOf(focused));
        })) << "the folio window has not the keyboard: "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        EXPECT_TRUE(QTest::qWaitFor([&] { return actions->isVisible() && payments->isVisible(); }))
            << "action bar shown " << actions->isVisible() << ", payment column shown " << payments->isVisible();
        // Nothing was paid: the one line stays the folio's whole balance.
        EXPECT_EQ(WareLines(number), 1);
    }
    Picture(QStringLiteral("folio-in-front"));
}

// The sample with a kitchen printer as the administrator sets one up: the
// printer "Screen" (the till shows the order), a printer type of the kitchen's
// kind, the till's rule naming the printer for it, and the hot drinks made on it.
class KitchenFromTheTopBar : public FolioWindowFront {
protected:
    void BeforeTheTillStarts() override
    {
        FolioWindowFront::BeforeTheTillStarts();
        db.Exec("INSERT INTO Printers (Name, FullPath, Location) VALUES ('Kitchen', 'Screen', 'Bar')");
        const int printer = Scalar(QStringLiteral("SELECT PrinterNumber FROM Printers WHERE Name = 'Kitchen'"));
        db.Exec(QStringLiteral("INSERT INTO PrinterTypes (Name, PrinterTypeNumber, CashNoOfCopies) VALUES ('Kitchen',"
                               " %1, 1)")
                    .arg(int(dtKitchen)));
        const int type = Scalar(
            QStringLiteral("SELECT PkPrinterType FROM PrinterTypes WHERE PrinterTypeNumber = %1").arg(dtKitchen));
        db.Exec(QStringLiteral("INSERT INTO PrinterSetupXTab (TerminalNumber, PrinterTypeNumber, OutputDevice,"
                               " PrinterNumber, Name, SortNumber) SELECT TerminalNumber, %1, %2, %3, 'Kitchen', 6"
                               " FROM PrinterSetupXTab WHERE Name = 'Bills as PDF'")
                    .arg(type)
                    .arg(int(pdPrinter))
                    .arg(printer));
        db.Exec(QStringLiteral("INSERT INTO WarePrinterXtab (PrinterNumber, WareNumber) SELECT %1, WareNumber FROM Ware"
                               " WHERE WareName IN ('Coffee', 'Tea')")
                    .arg(printer));
    }
};

// Kitchen on the top bar with table 2's coffee not yet sent, and Print: the
// order shows on the kitchen printer, the store has the line's order, printed.
TEST_P(KitchenFromTheTopBar, PrintSendsTheTablesLineToTheKitchenPrinter)
{
    QPointer<TFolioCommonForm> folio = OpenTable2();
    ASSERT_TRUE(folio);
    // As a waiter's next touch comes: once the folio's lock is settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return folio && folio->FolioXX()->FolioMX().PendingLockProbes() == 0; }));
    ASSERT_FALSE(WareButtons().isEmpty()) << "the first ware group shows no ware";
    PressWare(0);
    ASSERT_FALSE(HasFatalFailure());
    const int number = folio->FolioXX()->FolioMX().FolioId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == 1; })) << "the ware posted no line";
    Press("ButtonKitchen", "ActionKitchen");
    ASSERT_FALSE(HasFatalFailure());
    QPointer<QWidget> kitchen;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QMdiSubWindow* sub = Till()->MdiArea()->activeSubWindow();
        if (sub && sub->widget() && QByteArray(sub->widget()->metaObject()->className()).endsWith("TKitchenForm"))
            kitchen = sub->widget();
        return !kitchen.isNull();
    })) << "Kitchen opened no kitchen order "
        << prompter.Messages.join(u'|').toStdString();
    auto* print = kitchen->findChild<QAbstractButton*>(QStringLiteral("BtnSend"));
    ASSERT_TRUE(print && print->isEnabled());
    Click(print);
    QPlainTextEdit* order = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == QLatin1String("Kitchen order"))
                order = top->findChild<QPlainTextEdit*>();
        return order != nullptr;
    })) << "no order shown "
        << folio->FolioXX()->ErrorMessage.toStdString() << " " << prompter.Messages.join(u'|').toStdString();
    if (order) {
        const QStringList lines = order->toPlainText().split(u'\n');
        EXPECT_EQ(lines.value(0), QStringLiteral("Table no. 2")) << "the kitchen knows the table";
        EXPECT_TRUE(lines.contains(QStringLiteral("1 x Coffee"))) << order->toPlainText().toStdString();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TransactionKitchenStatementXTab X INNER JOIN Transactions T"
                                    " ON T.TransactionNumber = X.TransactionNumber INNER JOIN KitchenStatement K"
                                    " ON K.KitchenStatementNumber = X.KitchenStatementNumber WHERE T.FolioNumber = %1"
                                    " AND X.Changed = 0 AND K.Printed IS NOT NULL")
                         .arg(number)),
              1);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, KitchenFromTheTopBar, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return std::string("ByMouse"); });

INSTANTIATE_TEST_SUITE_P(SaleRoad, FolioWindowFront, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return std::string("ByMouse"); });

} // namespace vendrix
