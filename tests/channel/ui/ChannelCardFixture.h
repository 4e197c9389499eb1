#pragma once
// The customer card of a hotel's channel customer (800, "Fjord Channel", of
// Denmark, hotel 1) with the channel link switched on, signed in as the desk clerk
// with the guests' card at read-write: the card on its OTA page, the modal windows
// it opens worked while they show, and the rows the card's save wrote.

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/accounts/OTARequestorMX.h"
#include "channel/ui/CustomerOTADialog.h"
#include "channel/ui/OTARequestorLookupFrame.h"
#include "channel/ui/RegisterChannelForms.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/ScriptedPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace vendrix {

class TChannelCardTest : public TChainDatabaseTest {
protected:
    static inline const QString kNamespace = QStringLiteral("http://vendrix-chain.net/channel");

    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Answering);
        RegisterCardForms();
        RegisterChannelForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        db.Exec("UPDATE Countries SET CurrencyCode = 'DKK' WHERE CountryNumber = 45");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOTAEnabled, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsDirectServiceNamespace, kNamespace, 0));
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
                " MarkAsDeleted, CurrencyNumber, HotelNumber) VALUES (800, 7, 'Fjord Channel', 45, 310, 0, 45, 1)");
        TCustomerOTAFX::InvalidateSharedKeys();
    }
    void TearDown() override
    {
        TCustomerOTAFX::InvalidateSharedKeys();
        TLockedCustomersFX::Unlock(800);
        GetLoginSMX()->Logout();
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }

    // The card of the channel customer on its OTA page.
    std::unique_ptr<TKunde> Card()
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        EXPECT_NE(card, nullptr);
        card->SetNewCustomer(false);
        card->SetCustomerNumber(800);
        card->SetAccessLevel(alReadWrite);
        card->show();
        card->pcCustomer->setCurrentIndex(ctbOTA);
        QApplication::processEvents();
        return card;
    }

    // Works the modal window of class T with AWork once it shows (AWork ends it;
    // AEnd ends it when AWork left it open). AOpened tells whether it showed.
    template <typename T>
    static void WhenShown(bool& AOpened, const std::function<void(T&)>& AWork, const std::function<void(T&)>& AEnd)
    {
        AOpened = false;
        QTimer::singleShot(0, [&AOpened, AWork, AEnd] {
            T* window = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        for (QWidget* w : QApplication::topLevelWidgets())
                            if ((window = qobject_cast<T*>(w)) && window->isVisible())
                                return true;
                        return false;
                    },
                    5000))
                return;
            AOpened = true;
            AWork(*window);
            // A window AWork ended with a result closes by itself.
            if (window->isVisible() && window->ModalResult() == 0)
                AEnd(*window);
        });
    }

    // Presses AButton of the card and works the dialog it opens with AWork, which
    // ends it (false when no dialog opened).
    static bool InDialog(QAbstractButton* AButton, const std::function<void(TCustomerOTADialog&)>& AWork)
    {
        bool opened = false;
        WhenShown<TCustomerOTADialog>(opened, AWork, [](TCustomerOTADialog& d) { d.btnCancelClick(); });
        QTest::mouseClick(AButton, Qt::LeftButton);
        return opened;
    }

    // Picks the requestor ARequestorID in the dialog's requestor field, as a person
    // picks it from the drop-down.
    static void ChooseRequestor(TCustomerOTADialog& ADialog, int ARequestorID)
    {
        QComboBox* box = ADialog.frRequestor->LookupComboBox();
        const auto* rows = box->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            ADialog.frRequestor->MX()->GetMasterDataset()->SetRecNo(row);
            if (ADialog.frRequestor->MX()->GetMasterDataset()->FieldByName(QStringLiteral("RequestorID")).toInt()
                == ARequestorID) {
                box->setCurrentIndex(row);
                emit box->activated(row);
                return;
            }
        }
        ADD_FAILURE() << "no requestor " << ARequestorID << " in the field";
    }

    // Types AValue into the cell of the field in the grid's row.
    static void SetCell(TOTATypeMappingForm& AForm, int ARow, const QString& AField, const QVariant& AValue)
    {
        QTableView* grid = AForm.Grid();
        const QModelIndex cell = grid->model()->index(ARow, TcxGridDBTableViewCL::ColumnOfField(grid, AField));
        ASSERT_TRUE(cell.isValid()) << AField.toStdString();
        ASSERT_TRUE(grid->model()->setData(cell, AValue));
    }

    // The rows of ASql, values trimmed and joined by "/", rows by " ".
    QString Rows(const char* ASql)
    {
        QStringList rows;
        QSqlQuery q = db.Exec(QString::fromLatin1(ASql));
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString().trimmed();
            rows << values.join(QLatin1Char('/'));
        }
        return rows.join(QLatin1Char(' '));
    }

    TScriptedPrompter Answering;
};

} // namespace vendrix
