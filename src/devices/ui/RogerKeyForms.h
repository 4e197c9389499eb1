#pragma once
// The Roger key card dialogs (cards that already carry a number, given to the
// guest's room in the Roger lock system):
// - "Roger Key Card" batch (TRogerKeyBatchFrm): one row per guest with the keys the
//   guest should get by the persons of the stay; each Roger card swiped is assigned
//   to the current guest, and the dialog moves on when the guest has all keys;
// - "Roger Key Card" card dialog (TRogerKeyFrm): for a swiped card or a given guest,
//   deactivate, activate, delete or re-make the cards, or list them.
// Every change runs in one unit of work per card action (the batch's in the
// caller's state when it gives one), committed when the action succeeded.

#include "core/InterfaceParams.h"
#include "forms/FormOrvanta.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"
#include "types/KeyCards.h"

#include <QList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TDbState;

class TRogerKeyBatchFrm : public TFormOrvanta, public TNotifySubscriberBase {
    Q_OBJECT
public:
    explicit TRogerKeyBatchFrm(QWidget* AOwner = nullptr);
    ~TRogerKeyBatchFrm() override;

    // The caller's state, whose unit of work takes the assignments; nullptr: each
    // card is assigned in a unit of its own.
    TDbState* State = nullptr;
    // The lock system's queue takes the keys (when the hotel queues them).
    bool AddToQueue = false;

    // Appends the guest with the keys the stay's persons call for.
    void RogerKeyAdd(const TRogerKey& ARogerKeyRecord);
    // Leaves the guests who still lack keys; true when there is one.
    bool AnyToShow();
    // The guest's open Roger cards.
    static int GetNumberOfCreated(int AReferenceNumber, int AGuestNumber);
    // The keys the persons call for under the pax setting.
    static int NumberOfKeys(int APaxSetting, int AAdults, int AChild1, int AChild2);

    struct TRow {
        TRogerKey Key;
        int NumberOfKeys = 0;
        int NumberOfKeysCreated = 0;
    };
    const QList<TRow>& Rows() const { return FRows; }
    int Current() const { return FCurrent; }

    QString ClassName() const override { return QStringLiteral("TRogerKeyBatchFrm"); }
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    // One card swiped: assigned to the current guest; false when it was not.
    bool CardSwiped(const QString& ACardString);

    QLabel* lblHeader;
    QLabel* lblInfo;
    QTableWidget* cxgRogerKeys;
    QPushButton* bbClose;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();
    void Fill();

    QList<TRow> FRows;
    int FCurrent = 0;
    int FPaxSetting = 0;
    bool FProcessing = false;
    TCardReadCursor FCardReadCursor;
};

enum TFunctionMode { rfmCheckout, rfmMain, rfmRes };

class TRogerKeyFrm : public TFormOrvanta, public TNotifySubscriberBase {
    Q_OBJECT
public:
    enum TKeyAction { kaDeactivate, kaActivate, kaDelete, kaChange, kaList };

    explicit TRogerKeyFrm(QWidget* AOwner = nullptr);
    ~TRogerKeyFrm() override;

    TFunctionMode FunctionMode() const { return FFunctionMode; }
    void SetFunctionMode(TFunctionMode AValue);
    int ReferenceNumber() const { return FReferenceNumber; }
    int GuestNumber() const { return FGuestNumber; }
    void SetReferenceNumber(int AValue);
    void SetGuestNumber(int AValue);
    bool DeleteInInterface = false;
    TKeyAction Action() const;
    void SetAction(TKeyAction AAction);

    QString ClassName() const override { return QStringLiteral("TRogerKeyFrm"); }
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    // A card swiped for the chosen action.
    void CardSwiped(const QString& ACardString);
    void bbtnOKClick();
    // The guest's Roger cards into the list.
    void ListCards(bool AAfterSwipe);

    QGroupBox* rgMain;
    QButtonGroup* FActions;
    QLabel* lblCardCode;
    QLineEdit* edCardCode;
    QTableWidget* cxgCardList;
    QPushButton* bbtnOK;
    QPushButton* bbtnClose;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();
    // The action on all the guest's cards, or on the one card; false when it failed.
    bool RunAction(TKeyAction AAction, bool AAllCards, const QString& ACardString, TDbState* AState);
    QString ActionCaption(TKeyAction AAction) const;
    TRogerKey Guest() const;

    TFunctionMode FFunctionMode = rfmMain;
    int FReferenceNumber = 0;
    int FGuestNumber = 0;
    int FCheckoutReference = 0;
    int FCheckoutGuest = 0;
    TCardReadCursor FCardReadCursor;
};

} // namespace vendrix
