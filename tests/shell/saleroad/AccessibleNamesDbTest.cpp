// The windows of the bar's roads as a screen reader reads them, on the whole
// sample hotel: the login with its PIN pad, the main window before and during a
// sale (its top bar, ware and payment columns, action bar and the folio window
// with its line grid and tabs), the number pads of a payment, a transfer and a
// line's deletion, the deletion note, the change, and the transfer's reservation
// search with the guest's folios. Every push button, check box, grid, tab and
// edit there has a name that says what it is, and each window is named by its
// caption.

#include "SampleHotelTill.h"

#include "folio/screens/DeleteTransactionNoteForm.h"
#include "forms/FormChange.h"
#include "forms/PictureChecks.h"

#include <QRadioButton>
#include <QTabBar>

namespace vendrix {

namespace {

class AccessibleNames : public SampleHotelTill {
protected:
    // What AWindow shows a screen reader without a name, kept under AStep.
    void Read(const QString& AStep, QWidget* AWindow)
    {
        ASSERT_TRUE(AWindow) << AStep.toStdString() << ": no window";
        const QStringList unnamed = PictureChecks::UnnamedControls(AWindow);
        if (!unnamed.isEmpty())
            found[AStep] = unnamed;
        ++read;
    }
    // The dialog the next step opens read, and left by AThen.
    void ReadNextDialog(const QString& AStep, std::function<void(QWidget*)> AThen)
    {
        AtNextDialog([this, AStep, AThen](QWidget* dialog) {
            Read(AStep, dialog);
            Picture(AStep, dialog);
            AThen(dialog);
        });
    }
    static void Press(QWidget* ADialog, Qt::Key AKey)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && ADialog->isAncestorOf(focused) ? focused : ADialog, AKey);
    }

    QMap<QString, QStringList> found;
    int read = 0;
};

} // namespace

TEST_P(AccessibleNames, EveryControlOnTheBarsRoadsHasANameAndEveryWindowItsCaption)
{
    Read(QStringLiteral("main window"), Till());
    // A sale of two wares, its folio window in front.
    TFolioCommonForm* sale = OpenSalesFolio();
    ASSERT_TRUE(sale);
    SellTwoWares(sale);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(IdlePassesRun());
    Read(QStringLiteral("main window with a sale"), Till());

    // The cash pad, left by Escape.
    ReadNextDialog(QStringLiteral("cash pad"), [](QWidget* pad) { Press(pad, Qt::Key_Escape); });
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return read == 3; }, 5000)) << "the cash button showed no pad";
    AtNextDialog({});

    // The first line deleted: the reduction's pad, then the note with a reason.
    const TCurrency sold = StoredBalance(sale);
    ClickFirstLine(sale);
    ASSERT_FALSE(HasFatalFailure());
    std::function<void(QWidget*)> deletion = [&](QWidget* dialog) {
        if (auto* note = qobject_cast<TDeleteTransactionNoteForm*>(dialog)) {
            Read(QStringLiteral("delete note"), note);
            Click(note->Reasons().value(0));
            Click(note->bbSave());
            return;
        }
        Read(QStringLiteral("reduction pad"), dialog);
        AtNextDialog(deletion);
        Press(dialog, Qt::Key_Return);
    };
    AtNextDialog(deletion);
    Click(Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonDeleteTrans")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return read == 5; }, 5000)) << "the deletion showed no pad and note";
    ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBalance(sale) < sold; })) << "the line was not deleted";
    AtNextDialog({});

    // The rest goes to Lars Hansen's room by Transfer: its pad, the reservation
    // search, its list of what it found, and the guest's folios.
    ReadNextDialog(QStringLiteral("transfer pad"), [](QWidget* pad) { Press(pad, Qt::Key_Return); });
    const int transfer = Scalar(
        QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = %1").arg(int(ptTransfer)));
    PressPayment(transfer);
    ASSERT_FALSE(HasFatalFailure());
    QPointer<TfrmSearchCriteriaResVendrix> search = Shown<TfrmSearchCriteriaResVendrix>(false);
    ASSERT_TRUE(search) << "the transfer opened no search";
    ASSERT_TRUE(IdlePassesRun());
    Read(QStringLiteral("main window with the reservation search"), Till());
    search->edSearchValue()->setFocus();
    QTest::keyClicks(search->edSearchValue(), QStringLiteral("Hansen"));
    Click(search->sbMySearch());
    TReservationList* list = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return search && (list = search->ReservationList()) && !list->Items().empty(); }, 5000))
        << "the search found nobody";
    Read(QStringLiteral("main window with the reservation search's list"), Till());
    list->StringGrid1()->setFocus();
    QTest::keyClick(list->StringGrid1(), Qt::Key_Return);
    QPointer<TAddressTypeForm> folios = Shown<TAddressTypeForm>(true);
    ASSERT_TRUE(folios) << "the transfer asked for no folio of the guest";
    Read(QStringLiteral("the guest's folios"), folios);
    QTableView* own = folios->cxGridGuest;
    ASSERT_GT(own->model()->rowCount(), 0);
    QTest::mouseClick(own->viewport(), Qt::LeftButton, {}, own->visualRect(own->model()->index(0, 1)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBalance(sale) == TCurrency(); }, 10000))
        << "the transfer settled nothing";

    // Its bill written, the settled sale closes.
    QPointer<QMdiSubWindow> frame = Till()->MdiArea()->activeSubWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sale->FolioXX()->FolioMX().FolioAction() == faNone; }, 10000));
    ASSERT_TRUE(frame);
    frame->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isNull() || !frame->isVisible(); }));

    // A sale paid in cash with more than is due: the change.
    TFolioCommonForm* paid = OpenSalesFolio();
    ASSERT_TRUE(paid);
    // The sale screen comes back once the closed sale's window has gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !WareButtons().isEmpty() && WareButtons().first()->isEnabled(); }));
    SellTwoWares(paid);
    ASSERT_FALSE(HasFailure());
    bool padSeen = false;
    AnswerPadWith(QStringLiteral("1000"), &padSeen);
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    QPointer<TFormChange> change = Shown<TFormChange>(true);
    ASSERT_TRUE(change) << "no change was shown";
    Read(QStringLiteral("change"), change);

    // The next cashier's login with its PIN pad.
    ASSERT_TRUE(Restart([this](TFormLogin* dialog) {
        Read(QStringLiteral("login"), dialog);
        LogIn(dialog, GetParam());
    }));
    EXPECT_EQ(read, 11) << "not every window was read";
    EXPECT_EQ(found.size(), 0) << [&] {
        QString text;
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            text += QStringLiteral("\n%1:\n  %2").arg(it.key(), it.value().join(QStringLiteral("\n  ")));
        return text.toStdString();
    }();
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, AccessibleNames, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });

} // namespace vendrix
