// The payment entry's windows over the main window: the entry pad takes the
// controller's preset (money back as a positive amount with pieces -1) and hands
// the user's answer back unchanged, and the change window shows over the main
// window.

#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "folio/screens/FolioClientHost.h"
#include "forms/FormChange.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>

namespace vendrix {

namespace {

// Puts a real TFolioClientHost on the MDI area of a shown main window, on top of the folio manager
// fixture, so that the windows it opens have a parent the tests can search.
class PaymentPadHost : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // The main window owns the area once it is the central widget, so Area is a plain pointer
        // that nothing here deletes.
        Main.setCentralWidget(Area = new QMdiArea);
        Main.resize(1366, 768);
        Main.show();
        Host = std::make_unique<TFolioClientHost>(Area);
    }

    void TearDown() override
    {
        // The host goes first, and the events still queued run while the main window and the base
        // fixture are there to receive them.
        Host.reset();
        QApplication::processEvents();
        TFolioManagerTest::TearDown();
    }

    QMainWindow Main;
    QMdiArea* Area = nullptr;
    TMessageRecorder Prompter;
    std::unique_ptr<TFolioClientHost> Host;
};

} // namespace

TEST_F(PaymentPadHost, PaymentPadWithoutWindowTakesThePresetAsEntered)
{
    struct TCase {
        const char* Name;
        TPaymentType PaymentType;
        int Pieces;
    };
    const TCase cases[] = {{"a payment", ptCash, 1}, {"money back", ptCash, -1}, {"a card payment", ptCreditCard, 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPaymentPad pad;
        pad.Ware.Text = QStringLiteral("Cash");
        pad.Ware.WareNumber = 900;
        pad.Ware.PaymentType = c.PaymentType;
        pad.FolioNumber = 6;
        // With Show off the pad must come back as it was filled in, without waiting for anyone.
        pad.Show = false;
        pad.Amount = TCurrency::FromInt(30);
        pad.Pieces = c.Pieces;
        pad.WareText = QStringLiteral("Cash");
        pad.MaxAmount = TCurrency::FromInt(99999999);
        Host->ShowPaymentPad(pad);
        EXPECT_FALSE(pad.Escaped);
        EXPECT_EQ(pad.Amount, TCurrency::FromInt(30));
        EXPECT_EQ(pad.Pieces, c.Pieces);
        EXPECT_EQ(pad.WareText, QStringLiteral("Cash"));
        // The type was set on the ware only, so finding it on the pad itself shows that the host
        // copied it across.
        EXPECT_EQ(pad.PaymentType, c.PaymentType);
        EXPECT_EQ(pad.TransferToReferenceNumber, 0);
    }
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(PaymentPadHost, PaymentPadChangeShowsOverTheMainWindow)
{
    Host->ShowChange(6, TCurrency::FromInt(20), TCurrency::FromInt(5));
    // The search goes through all descendants of the main window, so a change window opened
    // without that parent would not be found.
    const QList<TFormChange*> shown = Main.findChildren<TFormChange*>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->lbFolioNumber->text(), QStringLiteral("6"));
    EXPECT_TRUE(shown.front()->isVisible());
    shown.front()->close();
}

} // namespace vendrix
