// The "Charge product" window and the product picker as a person uses them: the
// window opened from the form registry, a product typed by name, "Charge product"
// clicked posts it on the folio; an unknown name opens the picker, whose Cancel
// leaves "Charge product" off; the picker's list and OK. Pictures of both windows
// are kept.

#include "ChargeProductFixture.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "forms/UIsetting.h"
#include "products/ui/PostProductForm.h"
#include "products/ui/ProductPickerForm.h"
#include "products/ui/RegisterProductsForms.h"

#include <QComboBox>
#include <QGroupBox>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Drives both product windows against a test database: the forms come out of TFormRegistry after
// SetUp has called RegisterProductsForms, and edits and clicks are sent from code. Message boxes
// go to a recording prompter that answers at once, so a test can check that none appeared. A
// picker that opens modally is handled by a timer armed before the click that opens it. Results
// are read from the form's controller, the picker's getters and the folio's balance.
class TRecordingPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        // Answering without showing anything lets the code that asked go on within the same call.
        return mrOk;
    }
    QStringList Messages;
};

class ChargeProductForm : public TChargeProductTest {
protected:
    void SetUp() override
    {
        TChargeProductTest::SetUp();
        RegisterProductsForms();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // SetPrompter was given the address of a fixture member, so it is taken back before the
        // fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        TChargeProductTest::TearDown();
    }

    static void Keep(QWidget& AForm, const QString& AName)
    {
        const QString folder = QStringLiteral(PRODUCTS_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        // Saving a picture does not create folders; mkpath also succeeds when the folder is
        // already there. One folder per engine keeps the two runs from overwriting each other's
        // pictures.
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }

    // Acts on the modal window of the class once it shows.
    static void WhenShown(const char* AClass, std::function<void(QWidget*)> AAct)
    {
        // Must be armed before the modal window opens: the opening call blocks in the window's own
        // event loop, and that loop delivers the timeouts. It has no parent, so it has to delete
        // itself.
        auto* timer = new QTimer;
        timer->setInterval(20);
        // Captured by value, because WhenShown has long returned when the first timeout comes.
        QObject::connect(timer, &QTimer::timeout, [timer, AClass, AAct] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget->inherits(AClass)) {
                    // Stopped before acting, since AAct may run events and a further timeout would
                    // act twice. deleteLater, because this code runs inside the timer's own
                    // signal.
                    timer->stop();
                    timer->deleteLater();
                    AAct(widget);
                    return;
                }
        });
        timer->start();
    }

    // Creates the form by its registered name and puts it on folio 1 before Refresh. A failure is
    // only recorded here, as ASSERT cannot be used in a function that returns a value; the callers
    // end the test with their own ASSERT_TRUE.
    std::unique_ptr<TPostProductForm> Opened()
    {
        std::unique_ptr<TPostProductForm> form(
            qobject_cast<TPostProductForm*>(TFormRegistry::Create(QStringLiteral("TPostProductForm"))));
        EXPECT_NE(form, nullptr);
        if (form) {
            form->Controller().FolioNumber = 1;
            form->Refresh();
        }
        return form;
    }

    TRecordingPrompter prompter;
};

TEST_F(ChargeProductForm, AProductTypedByNameIsChargedOnTheFolio)
{
    auto form = Opened();
    ASSERT_TRUE(form);
    form->show();
    QApplication::processEvents();
    EXPECT_FALSE(form->BitBtnPostProduct()->isEnabled());
    EXPECT_FALSE(form->HotelBox()->isVisible());
    form->EditProductName()->setFocus();
    form->EditProductName()->setText(QStringLiteral("Meeting"));
    // setText clears the modified flag and does not emit textEdited, so the flag is set after it
    // and the signals of typing and leaving the field are sent by hand.
    form->EditProductName()->setModified(true);
    emit form->EditProductName()->textEdited(QStringLiteral("Meeting"));
    emit form->EditProductName()->editingFinished();
    QApplication::processEvents();
    EXPECT_TRUE(form->BitBtnPostProduct()->isEnabled());
    EXPECT_TRUE(form->sbCalcProductPrice()->isEnabled());
    Keep(*form, QStringLiteral("TPostProductForm"));
    const TCurrency total = form->Controller().ProductPrice();
    // A price of zero would let the balance check below pass with nothing posted.
    ASSERT_GT(total, TCurrency());
    form->BitBtnPostProduct()->click();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Balance(1), total);
    EXPECT_EQ(Unbalanced(1), TCurrency());
}

TEST_F(ChargeProductForm, AnUnknownNameOpensThePickerAndCancelLeavesChargeOff)
{
    auto form = Opened();
    ASSERT_TRUE(form);
    form->show();
    QApplication::processEvents();
    bool shown = false;
    // inherits() compares the full class name, so the namespace belongs in it.
    WhenShown("vendrix::TformSelectProduct", [&shown](QWidget* APicker) {
        shown = true;
        APicker->findChild<QPushButton*>(QStringLiteral("bbCancel"))->click();
    });
    form->EditProductName()->setText(QStringLiteral("No such thing"));
    emit form->EditProductName()->textEdited(QStringLiteral("No such thing"));
    // Returns only once the picker has been cancelled, so the checks can follow directly.
    QMetaObject::invokeMethod(form->findChild<QPushButton*>(QStringLiteral("SpeedButtonProduct")), "click");
    // Without this the checks below would also pass if no picker had opened, as no product was
    // chosen before.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form->BitBtnPostProduct()->isEnabled());
    EXPECT_EQ(form->Controller().ProductNumber(), 0);
}

TEST_F(ChargeProductForm, ThePickerListsTheProductsAndOKChoosesTheRow)
{
    std::unique_ptr<TformSelectProduct> picker(
        qobject_cast<TformSelectProduct*>(TFormRegistry::Create(QStringLiteral("TformSelectProduct"))));
    ASSERT_NE(picker, nullptr);
    picker->SetHotelNumber(1);
    picker->SetStartDate(QStringLiteral("20260517"));
    picker->show();
    QApplication::processEvents();
    // No segment was given to this picker; the next test sets one and can click the options.
    EXPECT_FALSE(picker->rgShowOptions()->isEnabled());
    // The overnight products: "Room".
    ASSERT_EQ(picker->ProductGrid()->rowCount(), 1);
    Keep(*picker, QStringLiteral("TformSelectProduct"));
    picker->ProductGrid()->clearSelection();
    // OK without a selected row ends like Cancel, with -1 as the product. The second OK, on the
    // same picker, shows that this result is replaced once a row is selected.
    picker->bbOKClick();
    EXPECT_EQ(picker->ModalResult(), mrCancel);
    EXPECT_EQ(picker->SelectedProductNumber(), -1);
    picker->ProductGrid()->selectRow(0);
    picker->bbOKClick();
    EXPECT_EQ(picker->ModalResult(), mrOk);
    EXPECT_EQ(picker->SelectedProductNumber(), 2);
    EXPECT_EQ(picker->SelectedProduct(), QStringLiteral("Room"));
}

TEST_F(ChargeProductForm, ThePickerStartsWithTheHotelsOptionOrTheUsersStoredOne)
{
    // Option 2 is the third radio button, counted from 0, and stands for soOnlyWithPrices.
    THotelSetupTX::SetSettingInt(hsProductSelectShow, 2, 0);
    auto open = [] {
        std::unique_ptr<TformSelectProduct> picker(
            qobject_cast<TformSelectProduct*>(TFormRegistry::Create(QStringLiteral("TformSelectProduct"))));
        picker->SetHotelNumber(1);
        picker->SetStartDate(QStringLiteral("20260517"));
        picker->Picker().SegmentNumber = 5;
        picker->show();
        QApplication::processEvents();
        return picker;
    };
    // Index of the checked button in the group, which the test compares with the option's number,
    // or -1 when none is checked.
    auto checked = [](TformSelectProduct& APicker) {
        const QList<QRadioButton*> buttons = APicker.rgShowOptions()->findChildren<QRadioButton*>();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons.at(i)->isChecked())
                return i;
        return -1;
    };
    {
        // This picker is gone at the end of the block, so the next one can know the choice only
        // from the stored setting.
        auto picker = open();
        ASSERT_TRUE(picker);
        EXPECT_EQ(checked(*picker), 2);
        EXPECT_EQ(picker->Picker().ShowOption(), TProductPickerXX::soOnlyWithPrices);
        picker->rgShowOptions()->findChildren<QRadioButton*>().at(1)->click();
        QApplication::processEvents();
        EXPECT_EQ(picker->Picker().ShowOption(), TProductPickerXX::soCustomer);
        ASSERT_TRUE(picker->UISetting()->SaveUserSetting());
    }
    auto picker = open();
    // The hotel's setting is still 2, so a 1 here shows that the user's stored option goes before
    // it.
    EXPECT_EQ(checked(*picker), 1);
    EXPECT_EQ(picker->Picker().ShowOption(), TProductPickerXX::soCustomer);
}

} // namespace

} // namespace vendrix
