// A bill that asks for approval, on the whole sample hotel: Emma Nilsen's room
// folio, a table's sale and a bar sale, each with the approval asked for its kind
// (hsBillAproval) or not, paid in cash of exactly what is due or of more, and
// the sale split into two or three folios or not. Whatever the approval window
// is answered (Yes, No, Extra), the bill's action ends: the folio is usable, the
// next folio of the split is paid and billed, and Checkout or Close ends the sale.
// Every folio ends paid and billed with a bill of its own, and the store holds
// no folio closed owing: both recounted from the stored lines. Early-Pay/Out on
// Lars Hansen's room folio opens the check-out dialog.

#include "SaleRoadSplit.h"

#include "frontdesk/ui/CheckOutForm.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "forms/PictureChecks.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "search/ui/ReservationList.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "support/RecordingLog.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <malloc.h>

namespace vendrix {

namespace {

enum TPay { payExact, payOver };
enum TEnd { endCheckout, endClose };

// One sale of a table or of the bar: how it is paid, into how many folios it is
// split, how the approval window of each folio's bill is answered (when it is
// asked) and how the sale is ended.
struct TApprovalCase {
    const char* Name;
    TPay Pay;
    int Parts;
    QList<TBillApprovalChoice> Choices;
    TEnd End;
};

// The whole sample hotel's bar till is a cash register of the Norwegian mode:
// its cash bills are fiscal receipts, which cannot be refused (no No).
const TApprovalCase kSaleCases[] = {
    {"exact, one folio, Yes, Checkout", payExact, 1, {bacYes}, endCheckout},
    {"exact, two folios, Yes and Extra, Close", payExact, 2, {bacYes, bacExtra}, endClose},
    {"exact, three folios, Extra, Yes and Extra, Checkout", payExact, 3, {bacExtra, bacYes, bacExtra}, endCheckout},
    {"over, one folio, Extra, Close", payOver, 1, {bacExtra}, endClose},
    {"over, two folios, Extra and Yes, Checkout", payOver, 2, {bacExtra, bacYes}, endCheckout},
    {"over, three folios, Yes, Yes and Extra, Close", payOver, 3, {bacYes, bacYes, bacExtra}, endClose},
};

// The bar alone has no fiscal unit: Bill writes a paid sale's bill, whose
// approval may be refused.
const TApprovalCase kBarCases[] = {
    {"one folio, No, Checkout", payExact, 1, {bacNo}, endCheckout},
    {"two folios, No and Yes, Close", payExact, 2, {bacNo, bacYes}, endClose},
    {"three folios, Yes, No and Extra, Checkout", payExact, 3, {bacYes, bacNo, bacExtra}, endCheckout},
};

const char* ChoiceName(TBillApprovalChoice AChoice)
{
    return AChoice == bacYes ? "Yes" : AChoice == bacNo ? "No" : "Extra";
}

class ReceiptApproval : public SaleRoadSplit {
protected:
    void BeforeTheTillStarts() override
    {
        // The hotel asks for the approval of the bills of every kind of folio, or
        // of invoice folios only.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsBillAproval,
                                              ApprovalAsked() ? QStringLiteral("0,1,2,3,4") : QStringLiteral("1"), 0));
        if (!WholeHotel())
            return;
        ASSERT_TRUE(exports.isValid());
        hotel = TSampleHotel::WriteHotel(sample, exports.path());
        stays = TSampleHotel::WriteStays(sample, hotel);
        // The room types' list the set-up read while it wrote them is read again,
        // as the program's start reads it after the script wrote the hotel.
        TRoomTypeFX& types = TRoomTypeFX::Shared();
        if (types.HasClient())
            types.Client().Close();
        types.Close();
        types.Open();
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    // The whole sample hotel, or the bar alone.
    virtual bool WholeHotel() const { return true; }
    // Whether the bills of the folios sold here ask for approval.
    virtual bool ApprovalAsked() const { return true; }

    void SetUp() override
    {
        SaleRoadSplit::SetUp();
        // What the folios log from the start on is read back.
        FLogBefore = GetGlobalLog();
        SetGlobalLog(&log);
    }

    void TearDown() override
    {
        if (FLogBefore)
            SetGlobalLog(FLogBefore);
        SaleRoadSplit::TearDown();
    }

    // The approval window of the bill of AFolio answered with AChoice: its
    // message names the bill's number; a fiscal receipt cannot be refused.
    void AnswerApprovalOf(int AFolio, TBillApprovalChoice AChoice)
    {
        TBillAprovalForm* form = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (form = ApprovalWindow()) != nullptr; }, 10000))
            << "the bill of folio " << AFolio
            << " asks for no approval: " << prompter.Messages.join(u'|').toStdString();
        const int bill = NewestBill(AFolio);
        ASSERT_TRUE(IsValidBill(bill)) << "the approval is asked before the bill of folio " << AFolio << " is valid";
        EXPECT_EQ(form->BtnNo()->isVisible(), !WholeHotel()) << "No on the bill of folio " << AFolio;
        Picture(QStringLiteral("approval-%1-%2").arg(AFolio).arg(QLatin1String(ChoiceName(AChoice))), form);
        const QString number = QString::number(
            Scalar(QStringLiteral("SELECT ReceiptNumber FROM Invoice WHERE PkInvoice = %1").arg(bill)));
        EXPECT_EQ(AnswerApproval(AChoice),
                  QStringLiteral("Presented Bill number is %1.\nPlease confirm and Approve...").arg(number));
    }

    // The folio shown in AWindow paid in cash: what the pad offers, or more.
    void PayInCash(TFolioCommonForm* AWindow, int AFolio, TPay APay)
    {
        const TCurrency owed = StoredBalanceOf(AFolio);
        ASSERT_GT(owed, TCurrency()) << "folio " << AFolio << " owes nothing";
        bool padSeen = false;
        AnswerPadWith(APay == payExact ? QString() : QString::number(qint64(owed.ToDouble()) + 20), &padSeen);
        PressPayment(sample.CashWareNumber);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";
        ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBalanceOf(AFolio) == TCurrency(); }))
            << "the cash paid nothing on folio " << AFolio;
        Q_UNUSED(AWindow)
    }

    // The folio's bill, which a fiscal cash register writes after the payment
    // and Bill writes at the bar alone; its approval, when asked, is answered
    // with AChoice. The bill's action then ends on that choice, and the folio is
    // the cashier's again.
    void BillAndAnswer(TFolioCommonForm* AWindow, int AFolio, TBillApprovalChoice AChoice)
    {
        QPointer<TFolioCommonForm> window(AWindow);
        if (!WholeHotel()) {
            Press("ButtonBill", "ActionBill");
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return IsValidBill(NewestBill(AFolio)); }, 10000))
            << "the paid folio " << AFolio << " got no bill: " << prompter.Messages.join(u'|').toStdString();
        if (ApprovalAsked()) {
            AnswerApprovalOf(AFolio, AChoice);
            ASSERT_FALSE(HasFatalFailure());
        } else {
            ASSERT_TRUE(IdlePassesRun());
            EXPECT_FALSE(ApprovalWindow()) << "the bill of folio " << AFolio << " asks for an approval";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !window
                   || (window->FolioXX()->FolioMX().FolioActionOngoing() == faNone
                       && window->FolioXX()->FolioMX().FolioAction() == faNone);
        })) << "the bill of folio "
            << AFolio << " does not end: action " << int(window->FolioXX()->FolioMX().FolioAction()) << " running "
            << int(window->FolioXX()->FolioMX().FolioActionOngoing());
    }

    // Nothing the cashier did was refused as a receipt still being written.
    void ExpectNoBillLeftRunning(const QString& AStep)
    {
        const QString said = prompter.Messages.join(u'|');
        EXPECT_FALSE(said.contains(QStringLiteral("receipt write is ongoing")))
            << AStep.toStdString() << ": " << said.toStdString();
        EXPECT_FALSE(log.Text().contains(QStringLiteral("SetFolioAction invalid")))
            << AStep.toStdString() << ": " << log.Text().toStdString();
    }

    // What a folio owes, recounted from its live lines on the debtor accounts
    // (a debit adds, a credit takes off: a line moved away by the split is
    // taken back by a credit of its pieces), in hundredths.
    qint64 Owed(int AFolio)
    {
        return Recount(QStringLiteral("SELECT T.PriceOverwrite * ABS(T.Pieces), T.Debit FROM Transactions T INNER JOIN"
                                      " Accounts A ON A.AccountNumber = T.AccountNumber WHERE T.FolioNumber = %1"
                                      " AND A.AccountType IN (5, 6) AND T.MovedDeleted = 0")
                           .arg(AFolio));
    }
    // What the folios sold: their live ware lines, in hundredths.
    qint64 Sold(const QList<int>& AFolios)
    {
        QStringList numbers;
        for (int folio : AFolios)
            numbers << QString::number(folio);
        return Recount(QStringLiteral("SELECT T.PriceOverwrite * T.Pieces, 1 FROM Transactions T WHERE"
                                      " T.FolioNumber IN (%1) AND T.Payment = 0 AND T.ShowOnBillFlag = 1"
                                      " AND T.MovedDeleted = 0")
                           .arg(numbers.join(u',')));
    }
    // The prices of the wares pressed, as the wares hold them, in hundredths.
    qint64 PricesOf(const QList<int>& AWares)
    {
        QStringList numbers;
        for (int ware : AWares)
            numbers << QString::number(ware);
        return Recount(
            QStringLiteral("SELECT W.Price, 1 FROM Ware W WHERE W.WareNumber IN (%1)").arg(numbers.join(u',')));
    }

    // Every folio paid and billed with one valid bill of its own that holds
    // its live lines, and the store holds no folio closed owing.
    void ExpectPaidAndBilledEach(const QList<int>& AFolios, const QString& AStep)
    {
        QSet<int> bills;
        for (int folio : AFolios) {
            EXPECT_EQ(Owed(folio), 0) << AStep.toStdString() << ": folio " << folio << " owes";
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT X.FkInvoice) FROM InvoiceTransactionXTab X INNER"
                                            " JOIN Transactions T ON T.TransactionNumber = X.FkTransaction INNER"
                                            " JOIN Invoice I ON I.PkInvoice = X.FkInvoice WHERE T.FolioNumber = %1"
                                            " AND I.CancelDate IS NULL")
                                 .arg(folio)),
                      1)
                << AStep.toStdString() << ": folio " << folio << " has not one valid bill";
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions T WHERE T.FolioNumber = %1"
                                            " AND T.MovedDeleted = 0 AND NOT EXISTS (SELECT 1 FROM"
                                            " InvoiceTransactionXTab X WHERE X.FkTransaction = T.TransactionNumber)")
                                 .arg(folio)),
                      0)
                << AStep.toStdString() << ": folio " << folio << " holds lines on no bill";
            bills.insert(NewestBill(folio));
        }
        EXPECT_EQ(bills.size(), AFolios.size()) << AStep.toStdString() << ": two folios share a bill";
        ExpectNoFolioClosedOwing(AStep);
    }
    void ExpectNoFolioClosedOwing(const QString& AStep)
    {
        QSqlQuery closed = db.Exec(QStringLiteral("SELECT FolioNumber FROM Folios WHERE OpenFolio = 0"));
        QList<int> folios;
        while (closed.next())
            folios << closed.value(0).toInt();
        for (int folio : folios)
            EXPECT_EQ(Owed(folio), 0) << AStep.toStdString() << ": folio " << folio << " is closed owing";
    }

    // A table's sale opened as the cashier opens one: Tab-Rm and the table's
    // number on its pad.
    QPointer<TFolioBaseForm> OpenTable(int ATable)
    {
        AtNextDialog([ATable](QWidget* dialog) {
            QTest::keyClicks(dialog, QString::number(ATable));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        auto* button = Till()->findChild<QWidget*>(QStringLiteral("ButtonTableRoom"));
        EXPECT_TRUE(button && button->isVisible()) << "Tab-Rm is not offered";
        if (!button)
            return {};
        PressTopBarButton(button);
        TFolioCommonForm* window = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (window = ActiveFolioWindow()) != nullptr; }, 5000))
            << "table " << ATable << " opened no folio: " << prompter.Messages.join(u'|').toStdString();
        auto* grid = qobject_cast<TFolioBaseForm*>(window);
        EXPECT_TRUE(grid && grid->FolioXX()->FolioMX().FolioType() == ftTable) << "table " << ATable;
        if (grid) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return grid->FolioXX()->FolioMX().PendingLockProbes() == 0; }));
        }
        return grid;
    }
    // A top bar button that has no key of its own: clicked, or given the
    // keyboard and Space.
    void PressTopBarButton(QWidget* AButton)
    {
        if (GetParam() == byMouse) {
            Click(AButton);
            return;
        }
        AButton->setFocus();
        QTest::keyClick(AButton, Qt::Key_Space);
    }
    // The sale in front closed once Close is offered: Close on the till's bar,
    // or the close key.
    void CloseTheFolio()
    {
        auto* close = Till()->findChild<QWidget*>(QStringLiteral("bbClose"));
        ASSERT_TRUE(close && close->isVisible()) << "Close is not shown";
        ASSERT_TRUE(QTest::qWaitFor([close] { return close->isEnabled(); }, 5000)) << "Close stays disabled";
        if (GetParam() == byMouse)
            Click(close);
        else
            QTest::keySequence(Focused(), QKeySequence::Close);
    }

    // One sale of a table (ATable above 0) or of the bar paid, billed and
    // answered folio by folio, then ended as the case says.
    void RunSale(const TApprovalCase& ACase, int ATable)
    {
        const QPointer<TFolioBaseForm> window = ATable > 0 ? OpenTable(ATable)
                                                           : QPointer<TFolioBaseForm>(
                                                               qobject_cast<TFolioBaseForm*>(OpenSalesFolio()));
        ASSERT_TRUE(window) << "the sale opens in the grid window";
        // The wares are offered again once the idle pass saw the last sale end.
        ASSERT_TRUE(IdlePassesRun());
        QList<int> wares;
        const QList<TColorSpeedButton*> buttons = WareButtons();
        for (int i = 0; i < 2 && i < buttons.size(); ++i)
            wares << buttons.at(i)->Tag;
        SellTwoWares(window);
        ASSERT_FALSE(HasFailure());
        QList<int> folios{window->FolioXX()->FolioMX().FolioId()};
        if (ACase.Parts > 1) {
            folios = SplitNewestLine(window, ACase.Parts - 1);
            ASSERT_FALSE(HasFailure());
        }
        ASSERT_EQ(folios.size(), ACase.Parts);
        const qint64 sold = PricesOf(wares);
        EXPECT_EQ(Sold(folios), sold) << "the split lost or added money";
        QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
        for (int i = 0; i < folios.size(); ++i) {
            const int folio = folios.at(i);
            if (ACase.Parts > 1)
                ExpectTabShowsItsFolio(window, folio);
            ASSERT_FALSE(HasFatalFailure());
            PayInCash(window, folio, ACase.Pay);
            ASSERT_FALSE(HasFatalFailure());
            BillAndAnswer(window, folio, ACase.Choices.value(i, bacYes));
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(window && window->isVisible()) << "the sale closed before its end with folio " << folio;
            ExpectNoBillLeftRunning(QStringLiteral("the bill of folio %1").arg(folio));
        }
        ExpectPaidAndBilledEach(folios, QStringLiteral("before the end"));
        Picture(QStringLiteral("paid-%1").arg(folios.constFirst()));
        if (ACase.End == endCheckout)
            Press("ButtonCheckOut", "ActionCheckout");
        else
            CloseTheFolio();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); }))
            << "the settled sale stayed open: " << prompter.Messages.join(u'|').toStdString();
        // Closed, a table's folios stay the table's, settled, until it is
        // checked out.
        if (ATable > 0 && ACase.End == endClose) {
            ExpectNoBillLeftRunning(QStringLiteral("the close"));
            EXPECT_EQ(OpenFolios(folios), folios.size()) << "the close checked the table out";
            ExpectPaidAndBilledEach(folios, QStringLiteral("the close"));
            return;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return OpenFolios(folios) == 0; }, 5000))
            << OpenFolios(folios) << " of the sale's folios stay open";
        ExpectNoBillLeftRunning(QStringLiteral("the end"));
        ExpectPaidAndBilledEach(folios, QStringLiteral("the end"));
        if (ATable > 0) {
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FolioRestResTableChairsXTab X INNER JOIN Folios F"
                                            " ON F.FolioNumber = X.FolioNumber WHERE F.OpenFolio <> 0 AND"
                                            " X.TableNumber IN (SELECT T.TableNumber FROM"
                                            " FolioRestResTableChairsXTab T WHERE T.FolioNumber = %1)")
                                 .arg(folios.constFirst())),
                      0)
                << "table " << ATable << " is still taken";
        }
    }

    // Every case in turn, on the tables 1 to 6 or at the bar.
    template <size_t N>
    void RunSales(bool ATables, const TApprovalCase (&ACases)[N])
    {
        int table = 0;
        for (const TApprovalCase& c : ACases) {
            SCOPED_TRACE(c.Name);
            RunSale(c, ATables ? ++table : 0);
            if (HasFatalFailure())
                return;
        }
    }

    // Emma Nilsen's room folio from Rooms, paid and billed, its approval
    // answered Yes when asked, and Checkout: she leaves with one valid bill of
    // her two nights.
    void RunRoom(TPay APay)
    {
        TFolioCommonForm* window = OpenEmmasFolio();
        ASSERT_TRUE(window);
        const int folio = window->FolioXX()->FolioMX().FolioId();
        EXPECT_EQ(Owed(folio), qRound64(stays.NightPrice.ToDouble() * 100) * 2) << "her two nights";
        QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
        PayInCash(window, folio, APay);
        ASSERT_FALSE(HasFatalFailure());
        BillAndAnswer(window, folio, bacYes);
        ASSERT_FALSE(HasFatalFailure());
        ExpectNoBillLeftRunning(QStringLiteral("her bill"));
        Press("ButtonCheckOut", "ActionCheckout");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); }))
            << "the checked-out folio stayed open: " << prompter.Messages.join(u'|').toStdString();
        ExpectNoBillLeftRunning(QStringLiteral("her check-out"));
        ExpectPaidAndBilledEach({folio}, QStringLiteral("her check-out"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelDate IS NULL")), 1) << "one bill";
        // Her stay's rows, the reservation's own among them, all out of house.
        EXPECT_GT(
            Scalar(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = %1").arg(stays.Departing)),
            0);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = %1"
                                        " AND Status <> %2")
                             .arg(stays.Departing)
                             .arg(int(rsOutOfHouse))),
                  0)
            << "she is still in house";
        EXPECT_EQ(
            Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(folio)),
            0)
            << "her folio is still open";
    }

    // Emma Nilsen's room folio as the cashier opens it from Rooms, its locks
    // probed.
    TFolioCommonForm* OpenEmmasFolio()
    {
        auto* list = OpenFromTopBar<TformMultiPurposeVendrix>("ButtonRooms", "Rooms");
        EXPECT_TRUE(list);
        if (!list)
            return nullptr;
        QAbstractItemModel* model = list->Grid()->model();
        const int column = list->ColumnOf(QStringLiteral("LastName"));
        QModelIndex row;
        for (int r = 0; r < model->rowCount() && !row.isValid(); ++r)
            if (model->index(r, column).data().toString() == QLatin1String("Nilsen"))
                row = model->index(r, column);
        EXPECT_TRUE(row.isValid()) << "Emma is not in the list of today's departures";
        if (!row.isValid())
            return nullptr;
        TFolioCommonForm* window = OpenRow(list->Grid(), row);
        if (!window)
            return nullptr;
        EXPECT_EQ(window->FolioXX()->FolioMX().FolioId(), stays.DepartingFolio);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->FolioXX()->FolioMX().PendingLockProbes() == 0; }));
        return window;
    }

    // Lars Hansen's room folio opened as the cashier finds it: Tab-Rm, his
    // room's number on the pad's room row, and his row of the reservations found.
    TFolioCommonForm* OpenLarssFolio()
    {
        AtNextDialog([](QWidget* dialog) {
            QTest::keyClick(dialog, Qt::Key_Down);
            QTest::keyClick(dialog, Qt::Key_Down);
            QTest::keyClicks(dialog, QStringLiteral("107"));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        PressTopBarButton(Till()->findChild<QWidget*>(QStringLiteral("ButtonTableRoom")));
        TReservationList* found = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (found = ActiveDocument<TReservationList>()) != nullptr && !found->Items().empty(); }, 5000))
            << "room 107 finds nobody: " << prompter.Messages.join(u'|').toStdString();
        if (!found)
            return nullptr;
        QTableWidget* rows = found->StringGrid1();
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Return);
        TFolioCommonForm* window = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (window = ActiveFolioWindow()) != nullptr; }, 5000))
            << "his row opened no folio: " << prompter.Messages.join(u'|').toStdString();
        if (window) {
            EXPECT_EQ(window->FolioXX()->FolioMX().FolioId(), stays.InHouseFolio);
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->FolioXX()->FolioMX().PendingLockProbes() == 0; }));
        }
        return window;
    }

    QTemporaryDir exports;
    TSampleHotel::THotelWritten hotel;
    TSampleHotel::TStaysWritten stays;
    TRecordingLog log;

private:
    TAbstractLogBase* FLogBefore = nullptr;
};

} // namespace

TEST_P(ReceiptApproval, EmmasRoomFolioPaidExactlyIsCheckedOut)
{
    RunRoom(payExact);
}

TEST_P(ReceiptApproval, EmmasRoomFolioPaidOverIsCheckedOut)
{
    RunRoom(payOver);
}

// His night paid by card, its bill approved, then Early-Pay/Out: the check-out
// dialog of his stay opens; cancelled, it leaves his stay and folio as they
// were, and the folio closes.
TEST_P(ReceiptApproval, LarssEarlyPayOutAfterAnApprovedBillOpensTheCheckOutDialog)
{
    TFolioCommonForm* window = OpenLarssFolio();
    ASSERT_TRUE(window);
    const int folio = stays.InHouseFolio;
    const int card = Scalar(
        QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = %1").arg(int(ptCreditCard)));
    ASSERT_GT(card, 0) << "the sample hotel has no card ware";
    bool padSeen = false;
    AnswerPadWith(QString(), &padSeen);
    // The bar has no card terminal: the card was charged on a terminal of its own.
    prompter.Answers = {int(mrYes)};
    PressPayment(card);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen && Owed(folio) == 0; }, 5000))
        << "the card paid nothing: pad " << padSeen << " owed " << Owed(folio) << " stored "
        << StoredBalanceOf(folio).ToString().toStdString() << " " << prompter.Messages.join(u'|').toStdString();
    BillAndAnswer(window, folio, bacYes);
    ASSERT_FALSE(HasFatalFailure());
    ExpectNoBillLeftRunning(QStringLiteral("his bill"));

    const auto departure = [this] {
        QSqlQuery stay = db.Exec(
            QStringLiteral("SELECT MAX(DepartureDate) FROM Reservations WHERE ReferenceNumber = %1")
                .arg(stays.InHouse));
        return stay.next() ? stay.value(0).toString() : QString();
    };
    const QString departs = departure();
    EXPECT_GT(departs, THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"))) << "he departs later";
    QString shown;
    QStringList unnamed;
    AtNextDialog([&](QWidget* dialog) {
        auto* checkOut = qobject_cast<TfrmCheckOut*>(dialog);
        // A screen reader names each of its controls.
        unnamed = PictureChecks::UnnamedControls(dialog);
        shown = checkOut ? checkOut->pnlCaption()->text() + QLatin1Char('|')
                               + checkOut->findChild<QLabel*>(QStringLiteral("LabelCustomerName"))->text()
                         : QString::fromLatin1(dialog->metaObject()->className());
        Picture(QStringLiteral("early-check-out"), dialog);
        if (!checkOut)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (GetParam() == byMouse)
            Click(checkOut->CancelButton());
        else {
            checkOut->CancelButton()->setFocus();
            QTest::keyClick(checkOut->CancelButton(), Qt::Key_Space);
        }
    });
    auto* early = Till()->findChild<QWidget*>(QStringLiteral("dxBarLargeButtonEarlyPay"));
    ASSERT_TRUE(early && early->isVisible()) << "Early-Pay/Out is not offered";
    ASSERT_TRUE(QTest::qWaitFor([early] { return early->isEnabled(); }, 5000)) << "Early-Pay/Out stays disabled";
    PressTopBarButton(early);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }, 10000))
        << "Early-Pay/Out opened nothing: " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(shown, QStringLiteral("Check-Out [%1]|Lars Hansen").arg(stays.InHouse, 6, 10, QLatin1Char('0')));
    EXPECT_TRUE(unnamed.isEmpty()) << "the check-out dialog's controls a screen reader cannot name: "
                                   << unnamed.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(Owed(folio), 0) << "the cancelled check-out charged";
    EXPECT_EQ(departure(), departs) << "the cancelled check-out moved his departure";
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    CloseTheFolio();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); }))
        << "his folio does not close: " << prompter.Messages.join(u'|').toStdString();
    ExpectNoBillLeftRunning(QStringLiteral("his folio's close"));
    ExpectPaidAndBilledEach({folio}, QStringLiteral("his folio's close"));
}

// The roads by which a cashier may try to take a folio's window away while the
// approval window of its bill is still open.
struct TAwayRoad {
    const char* Name;
    std::function<void(TMainForm* ATill, QMdiSubWindow* AFrame)> Take;
};

// While the approval window of her bill is open, her folio's window is taken
// away by each road in turn: it stays, its bill waiting (the program's close
// too asks nothing more). Yes then ends the bill on the folio still there, and
// she is checked out on her one bill. Were the folio to go meanwhile, the
// approval would end with it and no later answer would reach it.
TEST_P(ReceiptApproval, EmmasFolioStaysWhileItsBillAwaitsApproval)
{
    // What is freed is overwritten at once: an answer given into a folio that
    // went fails here and now.
    mallopt(M_PERTURB, 0xa5);
    const auto unperturbed = qScopeGuard([] { mallopt(M_PERTURB, 0); });
    TFolioCommonForm* window = OpenEmmasFolio();
    ASSERT_TRUE(window);
    const int folio = stays.DepartingFolio;
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    PayInCash(window, folio, payExact);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsValidBill(NewestBill(folio)) && ApprovalWindow(); }, 10000))
        << "her bill asks for no approval: " << prompter.Messages.join(u'|').toStdString();
    const int bill = NewestBill(folio);
    const TAwayRoad roads[] = {
        {"Close on the bar",
         [](TMainForm* ATill, QMdiSubWindow*) {
             if (auto* close = ATill->findChild<QAbstractButton*>(QStringLiteral("bbClose"));
                 close && close->isEnabled())
                 close->click();
         }},
        {"the close key",
         [](TMainForm*, QMdiSubWindow* AFrame) { QTest::keySequence(AFrame->widget(), QKeySequence::Close); }},
        {"Escape", [](TMainForm*, QMdiSubWindow* AFrame) { QTest::keyClick(AFrame->widget(), Qt::Key_Escape); }},
        {"the frame's close (Alt+F4, the task bar)", [](TMainForm*, QMdiSubWindow* AFrame) { AFrame->close(); }},
        {"Open Res, Yes",
         [this](TMainForm* ATill, QMdiSubWindow*) {
             // "Yes - Folio will be closed, and you are able to change reservation".
             prompter.Answers = {int(mrYes)};
             if (auto* openRes = ATill->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonOpenRes"));
                 openRes && openRes->isEnabled())
                 openRes->click();
         }},
        {"the program's close", [](TMainForm* ATill, QMdiSubWindow*) { ATill->close(); }},
    };
    QPointer<TFolioCommonForm> form(window);
    for (const TAwayRoad& road : roads) {
        SCOPED_TRACE(road.Name);
        road.Take(Till(), sub);
        ASSERT_TRUE(IdlePassesRun()) << "the till stopped";
        EXPECT_TRUE(form && sub && sub->isVisible()) << "her folio went while its bill awaits approval";
        if (!form)
            break;
        EXPECT_TRUE(ApprovalWindow()) << "the approval window went without an answer";
        EXPECT_EQ(window->FolioXX()->FolioMX().FolioActionOngoing(), faBill);
    }
    // A folio gone meanwhile: its approval window, if still open, answered Yes
    // reaches nothing that went.
    if (!form) {
        if (ApprovalWindow())
            AnswerApproval(bacYes);
        ASSERT_TRUE(IdlePassesRun());
        EXPECT_TRUE(IsValidBill(bill));
        return;
    }
    AnswerApproval(bacYes);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !window
               || (window->FolioXX()->FolioMX().FolioActionOngoing() == faNone
                   && window->FolioXX()->FolioMX().FolioAction() == faNone);
    })) << "the approved bill does not end";
    EXPECT_TRUE(IsValidBill(bill));
    // The asks refused above said so; nothing refuses from here on.
    prompter.Messages.clear();
    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); }))
        << "her folio is not checked out: " << prompter.Messages.join(u'|').toStdString();
    EXPECT_FALSE(prompter.Messages.join(u'|').contains(QStringLiteral("receipt write is ongoing")))
        << prompter.Messages.join(u'|').toStdString();
    ExpectPaidAndBilledEach({folio}, QStringLiteral("her check-out"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelDate IS NULL")), 1) << "one bill";
}

TEST_P(ReceiptApproval, TableSalesEndWhateverTheAnswer)
{
    RunSales(true, kSaleCases);
}

TEST_P(ReceiptApproval, BarSalesEndWhateverTheAnswer)
{
    RunSales(false, kSaleCases);
}

// The same hotel asking for the approval of invoice folios' bills only: no
// folio sold here asks.
class ReceiptApprovalOff : public ReceiptApproval {
protected:
    bool ApprovalAsked() const override { return false; }
};

TEST_P(ReceiptApprovalOff, EmmasRoomFolioPaidExactlyIsCheckedOut)
{
    RunRoom(payExact);
}

TEST_P(ReceiptApprovalOff, EmmasRoomFolioPaidOverIsCheckedOut)
{
    RunRoom(payOver);
}

TEST_P(ReceiptApprovalOff, TableSalesEnd)
{
    RunSales(true, kSaleCases);
}

TEST_P(ReceiptApprovalOff, BarSalesEnd)
{
    RunSales(false, kSaleCases);
}

// The bar alone, without a fiscal unit: the cashier bills each folio with
// Bill, and the approval may be refused.
class ReceiptApprovalAtTheBar : public ReceiptApproval {
protected:
    bool WholeHotel() const override { return false; }
};

TEST_P(ReceiptApprovalAtTheBar, SalesRefusedOrApprovedEnd)
{
    RunSales(false, kBarCases);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, ReceiptApprovalAtTheBar, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

INSTANTIATE_TEST_SUITE_P(SaleRoad, ReceiptApprovalOff, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

INSTANTIATE_TEST_SUITE_P(SaleRoad, ReceiptApproval, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
