// The card codes of two in-house guests as the front desk walks them on the sample
// hotel: "Manage Cards" opened over them as the front desk's list opens it, in the
// till's document area; "Regenerate" gives each its own payment-card code,
// Save writes the codes as their cards and PIN codes, a charge card swiped goes
// into the current guest's row, "Send as text message" saves it before the SMS
// templates open over both guests, and a code removed from the grid's pop-up is
// closed at Save/Close.

#include "SaleRoadGuests.h"
#include "SaleRoadPay.h"

#include "data/XState.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "devices/keys/CardCodes.h"
#include "devices/keys/CardMX.h"
#include "devices/ui/CardManageForm.h"
#include "data/framework/RoomInterfaces.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

namespace vendrix {

namespace {

class CardManageRoad : public SaleRoadPay {
protected:
    // Anne Smith (4711/1) in room 101 and Bob Jones (4712/1) in room 102 both
    // leave today; payment cards are in use, and the hotel sends text messages.
    void BeforeTheTillStarts() override
    {
        const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
        AddSaleRoadGuests(db, sample, {{4711, 1, 101, today, "Smith", "Anne"}, {4712, 2, 102, today, "Jones", "Bob"}});
        db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type IN (5, 9)");
        // The hotel's charge cards read ";<number>?".
        TXStateGuard unit(QStringLiteral("CardManageRoad.Template"));
        const int key = TCardTemplateFX::AddTemplate(unit.State(),
                                                     QStringLiteral("<<template>>;<<CardNumber>>(\\d+)\\?"), QString());
        int type = 0;
        TCardTypeFX::GetPK_CardType(ctChargeCard, type, unit.State());
        TCardTemplateFX::AttachTemplate(unit.State(), key, type, -1);
        unit.Commit();
        TCardTemplateFX::TemplatesChanged();
        for (int customer : {0, sample.HotelCustomerNumber})
            THotelSetupTX::SetSettingBool(hsShortMessageServicesEnabled, true, customer);
    }

    TformMultiPurposeVendrix* OpenRooms()
    {
        auto* button = Till()->findChild<QWidget*>(QStringLiteral("ButtonRooms"));
        EXPECT_TRUE(button && button->isVisible()) << "Rooms is not offered";
        if (!button)
            return nullptr;
        Click(button);
        return OpenedWindow<TformMultiPurposeVendrix>("Rooms");
    }

    // A button of the form pressed by the mouse, or given the keyboard and Space.
    void Press(QPushButton* AButton)
    {
        ASSERT_TRUE(AButton->isVisible() && AButton->isEnabled()) << AButton->objectName().toStdString();
        if (GetParam() == byMouse) {
            Click(AButton);
        } else {
            AButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(AButton, Qt::Key_Space);
        }
    }

    // A card swiped through the workstation's reader, as the reader tells it.
    static void Swipe(QString ATrack)
    {
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadStart);
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, &ATrack);
    }
    int OpenCards(const QString& ATrack)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationCardXTab x JOIN Card c ON c.PK_Card = x.FK_Card"
                                     " WHERE c.CardString = '%1' AND x.ReferenceNumber = 4711"
                                     " AND COALESCE(x.LogNumberDelete, 0) = 0")
                          .arg(ATrack));
    }

    // The digits of the guest's active card of the type, as the program reads them.
    static QString Code(int AReference, TCardType AType) { return TCardXX::GetCardCode(AType, AReference, 1); }
    QString Pin(int ALine)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT KeyPinCode FROM ReservationRoomline WHERE LINENUMBER = %1").arg(ALine));
        return q.next() ? q.value(0).toString() : QString();
    }
};

} // namespace

TEST_P(CardManageRoad, ManageCardsRegeneratesSavesAndRemovesTheGuestsCodes)
{
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    // The till's Rooms list is the check-out list, whose menu has no "Manage
    // card(s)": the window is opened over both guests as the front desk's list does.
    ASSERT_TRUE(RoomInterfaces().ShowCardManagement(list, {{4711, 1}, {4712, 1}}, false));
    TfrmCardManage* form = OpenedWindow<TfrmCardManage>("Manage Cards");
    ASSERT_TRUE(form) << prompter.Messages.join(u'|').toStdString();
    QTableWidget* grid = form->cxCardManage;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("4711"));
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("4712"));
    const int codes = form->CardColumn(ctVIApaymentAdult);
    ASSERT_GE(codes, 0);
    EXPECT_TRUE(grid->isColumnHidden(codes)) << "no guest has a code yet";
    Picture(QStringLiteral("1-manage-cards"), form);

    // "Regenerate", OK: each guest its own code, shown; Save writes them.
    prompter.Messages.clear();
    prompter.Answers = {mrOk};
    Press(form->GenerateCardCodesButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid->isColumnHidden(codes); }, 5000))
        << prompter.Messages.join(u'|').toStdString() << " code "
        << (grid->item(0, codes) ? grid->item(0, codes)->text().toStdString() : "none") << " editable "
        << form->CardXX()->Editable() << " rows " << form->CardXX()->MX().Rows().size();
    EXPECT_TRUE(prompter.Messages.contains(QStringLiteral("New key codes will be generated. Press OK To continue.")));
    const QString anne = grid->item(0, codes)->text();
    const QString bob = grid->item(1, codes)->text();
    EXPECT_NE(anne, bob);
    EXPECT_TRUE(anne.startsWith(u'%')) << anne.toStdString();
    Picture(QStringLiteral("2-regenerated"), form);
    Press(form->bbSave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Code(4711, ctVIApaymentAdult) == TCardCodes::CodeToDigits(anne); }, 5000));
    EXPECT_EQ(Code(4712, ctVIApaymentAdult), TCardCodes::CodeToDigits(bob));
    EXPECT_EQ(Pin(1), TCardCodes::CodeToDigits(anne));
    EXPECT_EQ(Pin(2), TCardCodes::CodeToDigits(bob));

    // A charge card swiped with Anne's row current goes into her row.
    grid->setCurrentCell(0, 0);
    Swipe(QStringLiteral(";4200?"));
    const int charge = form->CardColumn(ctChargeCard);
    ASSERT_GE(charge, 0);
    ASSERT_TRUE(grid->item(0, charge)) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(grid->item(0, charge)->text(), QStringLiteral(";4200?"));
    EXPECT_EQ(OpenCards(QStringLiteral(";4200?")), 0) << "not before a save";
    Picture(QStringLiteral("3-swiped"), form);

    // "Send as text message" (offered: the hotel sends text messages) saves the
    // swipe first, then the SMS templates open over both guests; Close.
    ASSERT_TRUE(form->SMSCardCodesButton->isEnabled());
    QString shown;
    int savedAtTheDialog = -1;
    AtNextDialog([&](QWidget* ADialog) {
        shown = ADialog->windowTitle();
        savedAtTheDialog = OpenCards(QStringLiteral(";4200?"));
        Picture(QStringLiteral("4-sms-templates"), ADialog);
        auto* close = ADialog->findChild<QPushButton*>(QStringLiteral("CancelButton"));
        if (!close) {
            ADialog->close();
            return;
        }
        Press(close);
    });
    Press(form->SMSCardCodesButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }, 10000))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(shown, QStringLiteral("SMS Templates"));
    EXPECT_EQ(savedAtTheDialog, 1);

    // Bob's code removed from the grid's pop-up, written at Save/Close.
    grid->setCurrentCell(1, codes);
    ASSERT_TRUE(form->CardPopup(1, codes));
    form->RemoveCard1Click();
    EXPECT_EQ(grid->item(1, codes)->text(), QString());
    Press(form->bbSaveClose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Code(4712, ctVIApaymentAdult).isEmpty(); }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Code(4711, ctVIApaymentAdult), TCardCodes::CodeToDigits(anne)) << "Anne's code stays";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, CardManageRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
