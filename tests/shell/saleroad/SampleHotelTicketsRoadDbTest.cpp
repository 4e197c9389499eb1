// A guest's arrangement tickets printed from the till on the whole sample hotel:
// Lars Hansen in 107 has the spa's entry from 10:00 to 11:00 today and the two
// days after. "Res" on the top bar, his name searched, his row's pop-up and
// "Print tickets" open the ticket dialog with his three lines; its Print sends a
// ticket a day to the ticket printer of the bar's till's rule and logs each, and
// the dialog opened again shows the print job under the line and closes with
// Close, printing nothing more.

#include "SaleRoadSale.h"

#include "devices/ui/TicketForm.h"
#include "search/ui/ReservationList.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "support/RecordingPrintSpooler.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class SampleHotelTicketsRoad : public SaleRoadSale {
protected:
    void BeforeTheTillStarts() override
    {
        ASSERT_TRUE(exports.isValid());
        hotel = TSampleHotel::WriteHotel(sample, exports.path());
        stays = TSampleHotel::WriteStays(sample, hotel);
        ASSERT_EQ(stays.TicketLines.size(), TSampleHotel::TicketDays);
    }

    // The ticket dialog shown, once it is.
    static TTicketForm* ShownTicketDialog()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TTicketForm*>(window); form && form->isVisible())
                return form;
        return nullptr;
    }
    static QStringList Column(const QTableWidget* AGrid, int AColumn)
    {
        QStringList texts;
        for (int row = 0; row < AGrid->rowCount(); ++row)
            texts << (AGrid->item(row, AColumn) ? AGrid->item(row, AColumn)->text() : QString());
        return texts;
    }
    int Logged()
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM TicketLog WHERE ReferenceNumber = %1 AND GuestNumber = 0"
                                     " AND StaffFk = %2")
                          .arg(stays.InHouse)
                          .arg(sample.UserIDNumber));
    }

    // "Res", his last name searched, and the list of what it found.
    TReservationList* SearchLars()
    {
        search = OpenFromTopBar<TfrmSearchCriteriaResVendrix>("ButtonReservation", "Res");
        if (!search)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return search && search->edSearchValue()->hasFocus(); }))
            << "the search field does not have the keyboard";
        QTest::keyClicks(search->edSearchValue(), QStringLiteral("Hansen"));
        if (GetParam() == byKeys)
            QTest::keyClick(search->edSearchValue(), Qt::Key_Return);
        else
            Click(search->sbMySearch());
        TReservationList* list = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return search && (list = search->ReservationList()) && !list->Items().empty(); }, 5000))
            << "the search found nobody: " << prompter.Messages.join(u'|').toStdString();
        return list;
    }

    // His row's pop-up and its "Print tickets", and the ticket dialog it opened.
    TTicketForm* PrintTicketsOf(TReservationList* AList)
    {
        QTableWidget* grid = AList->StringGrid1();
        int row = -1;
        for (int r = 0; r < int(AList->Items().size()); ++r)
            if (AList->Items().at(r).ReferenceNumber == stays.InHouse)
                row = r;
        EXPECT_GE(row, 0) << "Lars is not in the list";
        if (row < 0)
            return nullptr;
        int column = 0;
        while (column < grid->columnCount() && (grid->isColumnHidden(column) || grid->columnWidth(column) == 0))
            ++column;
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QMenu* menu = AList->pmKeyPTV();
        QAction* print = AList->PrintTickets1();
        // The right button or the menu key: the display turns either into the
        // row's context-menu request, which the test's events do not.
        QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse;
        if (GetParam() == byMouse) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
        } else {
            grid->setFocus();
            grid->setCurrentCell(row, column);
            QTest::keyClick(grid, Qt::Key_Menu);
            reason = QContextMenuEvent::Keyboard;
        }
        if (!menu->isVisible()) {
            QContextMenuEvent request(reason, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(grid->viewport(), &request);
        }
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) << "the row's pop-up did not open";
        if (!menu->isVisible())
            return nullptr;
        EXPECT_TRUE(print->isVisible() && print->isEnabled()) << "the pop-up offers no Print tickets";
        EXPECT_EQ(print->text(), QStringLiteral("Print tickets"));
        if (GetParam() == byMouse) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(print).center());
        } else {
            for (int step = 0; step < menu->actions().size() && menu->activeAction() != print; ++step)
                QTest::keyClick(menu, Qt::Key_Down);
            EXPECT_EQ(menu->activeAction(), print);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        TTicketForm* form = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (form = ShownTicketDialog()) != nullptr; }, 5000))
            << "no ticket dialog: " << prompter.Messages.join(u'|').toStdString();
        return form;
    }

    // A button of the dialog pressed by the mouse or by the keys.
    void Press(QPushButton* AButton)
    {
        if (GetParam() == byMouse) {
            Click(AButton);
        } else {
            AButton->setFocus();
            QTest::keyClick(AButton, Qt::Key_Space);
        }
    }

    TRecordingPrintSpooler spooler{{TSampleHotel::TicketPrinter()}};
    QTemporaryDir exports;
    TSampleHotel::THotelWritten hotel;
    TSampleHotel::TStaysWritten stays;
    QPointer<TfrmSearchCriteriaResVendrix> search;
};

} // namespace

TEST_P(SampleHotelTicketsRoad, HisPrintTicketsShowsHisThreeDaysAndPrintPrintsAndLogsATicketADay)
{
    QPointer<TReservationList> list = SearchLars();
    ASSERT_TRUE(list);
    QPointer<TTicketForm> form = PrintTicketsOf(list);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ticket"));
    // His lines, a day each, with the ware, the template of the hotel's ticket rule and the persons.
    const QDate today = THotelSetupTX::SystemDateGet();
    QStringList days;
    for (int day = 0; day < TSampleHotel::TicketDays; ++day)
        days << today.addDays(day).toString(QStringLiteral("yyyy-MM-dd 10:00"));
    EXPECT_EQ(Column(form->grdTicket, 0), days);
    EXPECT_EQ(Column(form->grdTicket, 4), QStringList(TSampleHotel::TicketDays, TSampleHotel::TicketWareName()));
    EXPECT_EQ(Column(form->grdTicket, 6), QStringList(TSampleHotel::TicketDays, TSampleHotel::TicketTemplate()));
    EXPECT_EQ(Column(form->grdTicket, 7), QStringList(TSampleHotel::TicketDays, QStringLiteral("2")));
    EXPECT_EQ(form->grdLogPrintJob->rowCount(), 0) << "nothing printed yet";
    Picture(QStringLiteral("ticket-dialog"), form);

    Press(form->bbEdit);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 10000))
        << "the dialog stays open: " << prompter.Messages.join(u'|').toStdString();
    // A ticket a day on the ticket printer, each logged as printed by the cashier.
    ASSERT_EQ(spooler.Jobs.size(), size_t(TSampleHotel::TicketDays)) << prompter.Messages.join(u'|').toStdString();
    for (const auto& job : spooler.Jobs) {
        EXPECT_EQ(job.Printer, TSampleHotel::TicketPrinter());
        EXPECT_TRUE(job.Data.startsWith("%PDF")) << "a ticket is a PDF document";
    }
    EXPECT_EQ(Logged(), TSampleHotel::TicketDays);
    for (const int line : stays.TicketLines)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TicketLog TL INNER JOIN ArrangementLineLog AL"
                                        " ON AL.ArrangementLineLogPk = TL.ArrangementLineLogFk"
                                        " WHERE AL.ArrangementLineFk = %1")
                             .arg(line)),
                  1)
            << "line " << line;

    // Again: the print job under his first line; Close prints nothing.
    ASSERT_TRUE(list);
    form = PrintTicketsOf(list);
    ASSERT_TRUE(form);
    form->grdTicket->selectRow(0);
    EXPECT_EQ(Column(form->grdLogPrintJob, 1), QStringList{QStringLiteral("2")});
    EXPECT_EQ(Column(form->grdLogPrintJob, 2), QStringList{sample.LoginCode}) << "the cashier who printed it";
    Picture(QStringLiteral("ticket-dialog-printed"), form);
    Press(form->bbClose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull() || !form->isVisible(); }, 5000)) << "the dialog stays open";
    EXPECT_EQ(spooler.Jobs.size(), size_t(TSampleHotel::TicketDays));
    EXPECT_EQ(Logged(), TSampleHotel::TicketDays);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SampleHotelTicketsRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
