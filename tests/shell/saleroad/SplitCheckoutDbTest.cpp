// The check-out of a split sale: one folio of the split paid and billed, the
// others still owing, and every tab shown in turn: the check-out is offered on
// the folio paid only, and pressed there it is refused. No folio
// with money owing, or with lines on no bill, is closed, so every amount sold is
// either paid or open; the refusal names the folios still owing. Once every
// folio is paid and billed, the check-out closes the whole sale.

#include "SaleRoadSplit.h"

#include "folio/store/TransactionFX.h"

#include <QAction>

namespace vendrix {

namespace {

struct TSplitCheckoutCase {
    const char* Name;
    int Parts;   // the bills the line is split into
    int PaidTab; // the tab of the one folio paid and billed first
};

const TSplitCheckoutCase kSplitCheckoutCases[] = {
    {"TwoPartsLastPaid", 2, 2},     {"TwoPartsFirstPaid", 2, 0},  {"ThreePartsFirstPaid", 3, 0},
    {"ThreePartsMiddlePaid", 3, 2}, {"ThreePartsLastPaid", 3, 3},
};

class SplitCheckout : public SaleRoadSplit {
protected:
    // No closed folio of the sale owes anything or holds a line on no bill.
    void ExpectNoClosedFolioOwes(const QList<int>& AFolios, const QString& AStep)
    {
        for (int folio : AFolios) {
            if (IsOpenFolio(folio))
                continue;
            EXPECT_EQ(StoredBalanceOf(folio), TCurrency())
                << AStep.toStdString() << ": folio " << folio << " closed owing";
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions T WHERE T.FolioNumber = %1"
                                            " AND T.MovedDeleted = 0 AND NOT EXISTS (SELECT 1 FROM"
                                            " InvoiceTransactionXTab X WHERE X.FkTransaction = T.TransactionNumber)")
                                 .arg(folio)),
                      0)
                << AStep.toStdString() << ": folio " << folio << " closed with lines on no bill";
        }
    }

    void Run(const TSplitCheckoutCase& ACase)
    {
        const QPointer<TFolioBaseForm> window = qobject_cast<TFolioBaseForm*>(OpenSalesFolio());
        ASSERT_TRUE(window) << "the sales folio opens in the grid window";
        const TCurrency sold = SellTwoWares(window);
        ASSERT_FALSE(HasFailure());
        const QList<int> folios = SplitNewestLine(window, ACase.Parts);
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(folios.size(), ACase.Parts + 1) << "the sale's folio and its split folios";
        // What each folio owes after the split: together what was sold.
        QHash<int, TCurrency> owed;
        TCurrency together;
        for (int folio : folios)
            together += owed[folio] = StoredBalanceOf(folio);
        EXPECT_EQ(together, sold);
        // Each tab looked at once, as the cashier checks the split.
        for (int folio : folios) {
            ExpectTabShowsItsFolio(window, folio);
            ASSERT_FALSE(HasFatalFailure());
        }
        const int paid = folios.at(ACase.PaidTab);
        ExpectTabShowsItsFolio(window, paid);
        ASSERT_FALSE(HasFatalFailure());
        PayAndBill(window, paid);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(window && window->isVisible()) << "the sale's window closed with folios owing";

        // The check-out on every tab: nothing owing closes.
        for (int folio : folios) {
            ExpectTabShowsItsFolio(window, folio);
            ASSERT_FALSE(HasFatalFailure());
            const int told = int(prompter.Messages.size());
            if (folio == paid) {
                // The folio paid is offered the check-out: it is refused with the
                // folios still owing named.
                Press("ButtonCheckOut", "ActionCheckout");
                ASSERT_FALSE(HasFatalFailure());
                ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.Messages.size() > told; }, 5000))
                    << "the check-out on folio " << folio << " said nothing";
            } else {
                // A folio owing is not offered the check-out; its key does nothing.
                ASSERT_TRUE(IdlePassesRun());
                auto* button = Till()->findChild<QWidget*>(QStringLiteral("ButtonCheckOut"));
                ASSERT_TRUE(button);
                EXPECT_FALSE(button->isEnabled()) << "the check-out is offered on folio " << folio << ", which owes";
                if (GetParam() == byKeys && QApplication::focusWidget())
                    QTest::keySequence(QApplication::focusWidget(),
                                       TMainForm::SaleKey(QStringLiteral("ActionCheckout")));
            }
            ASSERT_TRUE(IdlePassesRun());
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return !window || window->FolioXX()->FolioMX().FolioAction() == faNone;
            })) << "the check-out on folio "
                << folio << " does not end";
            ASSERT_TRUE(window && window->isVisible()) << "the check-out on folio " << folio << " closed the sale";
            Picture(QStringLiteral("checkout-on-%1").arg(folio));
            const QString said = prompter.Messages.mid(told).join(u'|');
            if (folio == paid) {
                EXPECT_TRUE(said.contains(QStringLiteral("Folios not paid and billed: ")))
                    << "the refusal names no folio: " << said.toStdString();
                for (int other : folios) {
                    if (other != paid) {
                        EXPECT_TRUE(said.contains(QString::number(other)))
                            << "folio " << other << " is not named: " << said.toStdString();
                    }
                }
            }
            EXPECT_EQ(OpenFolios(folios), folios.size()) << "the check-out on folio " << folio << " closed a folio";
            ExpectNoClosedFolioOwes(folios, QStringLiteral("check-out on %1").arg(folio));
        }
        // Every amount sold is paid or open: the folio paid owes nothing, each
        // other one still owes its part and is open.
        EXPECT_EQ(StoredBalanceOf(paid), TCurrency());
        for (int folio : folios) {
            if (folio != paid) {
                EXPECT_TRUE(IsOpenFolio(folio)) << "folio " << folio << " closed";
                EXPECT_EQ(StoredBalanceOf(folio), owed.value(folio)) << "folio " << folio;
            }
        }

        // Each folio paid and billed: the check-out closes the sale.
        for (int folio : folios) {
            if (folio == paid)
                continue;
            ExpectTabShowsItsFolio(window, folio);
            ASSERT_FALSE(HasFatalFailure());
            PayAndBill(window, folio);
            ASSERT_FALSE(HasFatalFailure());
            if (!window || !window->isVisible())
                break;
        }
        for (int folio : folios)
            EXPECT_TRUE(TFolioMX::FolioSettled(folio))
                << "folio " << folio << " owes " << StoredBalanceOf(folio).ToString().toStdString() << " with "
                << TTransactionFX().Count(folio, false) << " lines on no bill";
        prompter.Messages.clear();
        if (window && window->isVisible()) {
            QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
            Press("ButtonCheckOut", "ActionCheckout");
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); }))
                << "the settled sale stayed open: " << prompter.Messages.join(u'|').toStdString() << " code "
                << (window ? int(window->FolioXX()->FolioMX().StatusCode()) : -1) << " unsettled "
                << (window ? window->FolioXX()->FolioMX().UnsettledFoliosText().toStdString() : std::string())
                << " shown " << (window ? window->FolioXX()->FolioMX().FolioId() : -1);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return OpenFolios(folios) == 0; }, 5000))
            << OpenFolios(folios) << " of the sale's folios stay open";
        ExpectNoClosedFolioOwes(folios, QStringLiteral("the settled sale"));
    }
};

} // namespace

TEST_P(SplitCheckout, NoFolioOwingClosesAndTheSettledSaleCloses)
{
    // Each case on a till of its own.
    bool first = true;
    for (const TSplitCheckoutCase& c : kSplitCheckoutCases) {
        SCOPED_TRACE(c.Name);
        if (!first) {
            EndTillForANewStart();
            ASSERT_TRUE(Start([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
            ASSERT_TRUE(QTest::qWaitForWindowActive(Till()));
        }
        first = false;
        Run(c);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SplitCheckout, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys));

} // namespace vendrix
