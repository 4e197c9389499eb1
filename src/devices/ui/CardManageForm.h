#pragma once
// "Manage Cards": the card codes of a set of reservation guests, one row per guest
// and one column per enabled card type. Staff swipe cards into the rows,
// regenerate the guests' payment-card codes, print them, send them by text
// message, remove a card, and (the master login) add the missing card types.
// Everything is edited in the key-code grid; Save writes it in one short unit of
// work, after which regenerated codes get their keys made. A grid whose
// reservations another workstation holds is read only and refuses swipes.

#include "forms/FormChildBase.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"
#include "types/CardType.h"
#include "wares/CardTemplates.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QTableWidget;

namespace vendrix {

class TCardXX;

class TfrmCardManage : public TFormChildBase, public TNotifySubscriberBase {
    Q_OBJECT
public:
    explicit TfrmCardManage(QWidget* AOwner = nullptr);
    ~TfrmCardManage() override;

    TCardXX* CardXX() const { return FCardXX; }
    // Takes a TCardXX (the form's from then on).
    void SetXX(TBaseXX* AValue) override;
    // Keys are made after a save of regenerated codes.
    bool GenerateSendToKeyPuncher = true;

    QString ClassName() const override { return QStringLiteral("TfrmCardManage"); }
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;

    void bbAddMissingTypesClick();
    void GenerateCardCodesButtonClick();
    void PrintCardCodesButtonClick();
    void SMSCardCodesButtonClick();
    void RemoveCard1Click();
    // The pop-up of a grid cell; nullptr when the cell is no card of a known type.
    QMenu* CardPopup(int ARow, int AColumn);

    // The grid column of the type's card (-1 when none) and of its credit.
    int CardColumn(TCardType ACardType) const;
    int CreditColumn(TCardType ACardType) const;

    QLabel* lblTitle;
    QTableWidget* cxCardManage;
    QGroupBox* gbOptions;
    QLabel* imgCard;
    QCheckBox* cbMultipleCards;
    QTableWidget* sgCardDetails;
    QPushButton* bbAddMissingTypes;
    QGroupBox* gbCardCodes;
    QPushButton* GenerateCardCodesButton;
    QPushButton* PrintCardCodesButton;
    QPushButton* SMSCardCodesButton;

protected:
    void ScreenBinder() override;
    void DoAfterSave() override;
    void DoAfterClose() override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();
    void Fill();
    void CardReadDone(const QString& ACardString);
    void CardReadError();
    // The card type of the string by the card templates; ctUnknown when none.
    TCardType DetectCardType(const QString& ACardString, int AHotelCustomerNumber);
    // The columns of the types shown (with AHide the others hidden); the types shown.
    TCardTypeSet ShowTypes(TCardTypeSet ATypes, bool AHide);
    void HideUnusedTypes();
    bool MasterLogin() const;
    bool InFront() const;

    TCardXX* FCardXX = nullptr;
    TCardReadCursor FCardReadCursor;
    bool FRegenerated = false;
    bool FCardAddedToRow = false;
    TCardType FPopupType = ctUnknown;
    bool FFilling = false;
    QMenu* FPopup;
};

// Opens the window over the reservation persons in the main window's document
// area (AInHouse: keys are made after regenerated codes are saved); false when
// there is nothing to show.
bool ShowCardManagement(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AInHouse);

} // namespace vendrix
