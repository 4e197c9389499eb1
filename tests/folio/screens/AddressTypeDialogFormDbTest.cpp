// The address type dialog offscreen on reservation 5's guest folio: both sides with
// their lists where the hotel offers the head side, the guest side alone 315 pixels
// wide otherwise; a click chooses and closes; a controller its folio window keeps
// outlives the dialog.

#include "FolioManagerFixture.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/AddressTypeForm.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace vendrix {

namespace {

class AddressTypeDialogForm : public TFolioManagerTest {
protected:
    void TearDown() override
    {
        // The transfer test sets this to True in its first pass, and a failed ASSERT there returns
        // before the second pass sets False, so the value is put back here, ahead of the base
        // teardown.
        THotelSetupTX::SetSetting(hsMainResAddressTypesOnTransfer, QStringLiteral("False"), 0);
        TFolioManagerTest::TearDown();
    }

    // A failed creation is reported but still returns null, since an ASSERT cannot be used in a
    // function that returns a value; callers must check the pointer before they use it.
    std::unique_ptr<TFolioXX> GuestFolio()
    {
        auto controller = TFolioXX::CreateNew(Item(ftRoom, 5, 1, 6));
        EXPECT_TRUE(controller);
        if (controller)
            controller->LoadData();
        return controller;
    }

    // The path is relative to the working directory, and the result of save is not checked, so a
    // picture that cannot be written does not fail a test.
    static void Picture(QWidget& AForm, const QString& AName)
    {
        QDir().mkpath(QStringLiteral("pictures"));
        AForm.grab().save(QStringLiteral("pictures/") + AName + QStringLiteral(".png"));
    }

    // ARow counts from 0. visualRect answers in viewport coordinates, so the click goes to the
    // viewport, and the form must be shown and laid out first.
    static void ClickRow(QTableView* AGrid, int ARow)
    {
        const QRect cell = AGrid->visualRect(AGrid->model()->index(ARow, 1));
        QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(AddressTypeDialogForm, ATransferShowsBothSidesWhereTheHotelOffersTheHeadsElseTheGuestsAlone)
{
    for (const bool headSide : {true, false}) {
        SCOPED_TRACE(headSide ? "both sides" : "guest side alone");
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsMainResAddressTypesOnTransfer,
                                              headSide ? QStringLiteral("True") : QStringLiteral("False"), 0));
        auto folio = GuestFolio();
        ASSERT_TRUE(folio);
        folio->FolioMX().PaymentDataFolio().PaymentType = ptTransfer;
        folio->Keep = true;
        // Declared after folio, so it is destroyed first, while the controller it points to still
        // exists.
        TAddressTypeForm form;
        form.SetFolio(folio.get());
        // isVisible is true only when the parents are shown too, so the panel check below needs
        // this call.
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Transfer to ref. 5"));
        EXPECT_EQ(form.cxGridGuest->model()->rowCount(), 4);
        EXPECT_EQ(form.PanelGroup->isVisible(), headSide);
        EXPECT_EQ(form.bbClose->text(), QStringLiteral("&Cancel"));
        EXPECT_FALSE(form.bbSave->isVisible());
        if (headSide) {
            EXPECT_EQ(form.cxGridMain->model()->rowCount(), 4);
            Picture(form, QStringLiteral("AddressTypeForm_both_sides"));
        } else {
            EXPECT_EQ(form.width(), 315);
            Picture(form, QStringLiteral("AddressTypeForm_guest_alone"));
        }
    }
}

TEST_F(AddressTypeDialogForm, AClickChoosesClosesAndAKeptControllerOutlivesTheDialog)
{
    auto folio = GuestFolio();
    ASSERT_TRUE(folio);
    int actions = 0;
    folio->OnAddressTypeClick = [&](TFolioXX*) { ++actions; };
    // The unique_ptr stays the owner and the form gets a raw pointer; a delete by the dialog would
    // be followed by a second one here.
    folio->Keep = true;
    // A dialog that closes frees itself, as every document window does.
    QPointer<TAddressTypeForm> form = new TAddressTypeForm;
    form->SetFolio(folio.get());
    form->show();
    QApplication::processEvents();
    ClickRow(form->cxGridGuest, 1);
    // processEvents alone does not deliver a deferred delete outside a running event loop, so it
    // is sent explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull()) << "the dialog closed";
    EXPECT_EQ(actions, 1);
    EXPECT_NE(folio->FolioMX().PaymentDataFolio().AddressType, atNone);
    EXPECT_FALSE(folio->Keep) << "the kept controller lives on, no longer kept";
    EXPECT_EQ(folio->FolioMX().FolioId(), 6);
}

} // namespace

} // namespace vendrix
