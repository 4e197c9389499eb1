#pragma once
// The swipe-card windows. "Swipe Card Manager" lists the owners a caller chose
// (reservation guests or folios, TSwipeCardXX) with the count of their active
// cards per card type, and reads the cards swiped meanwhile: onto the selected
// owner, or off again while "Delete card(s)..." is open, or into the card locater
// (TSwipeCardLocateForm) while "Locate card..." is open. Every append or removal is
// written at once in a unit of its own; no unit stays open while a window asks.
// A card string that fits the templates of several card types is given its type
// by TfrmCardTypeSelect.

#include "core/EnumSet.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"
#include "types/CardType.h"
#include "wares/CardTemplates.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QSplitter;
class QStandardItemModel;
class QTableView;
class QTableWidget;

namespace vendrix {

class TSwipeCardMX;
class TSwipeCardXX;

enum TSwipeCardFormType { scftNotification, scftConfirmation, scftWarning, scftError, scftInformation };

// The header's gradient of a form type; not painted when Start is invalid.
struct TSwipeCardHeaderColours {
    QColor Start;
    QColor End;
};
TSwipeCardHeaderColours SwipeCardHeaderColours(TSwipeCardFormType AType);

// A button that reads as a link: flat, its image before its text, underlined
// under the mouse; the keyboard and a screen reader press it as any button.
class TSwipeCardLinkLabel : public QPushButton {
    Q_OBJECT
public:
    TSwipeCardLinkLabel(const QIcon& AImage, const QString& AText, QWidget* AParent);

protected:
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
};

// The frame of the two swipe-card windows: the header, the body and OK / Cancel.
class TSwipeCardCustomForm : public QDialog {
    Q_OBJECT
public:
    explicit TSwipeCardCustomForm(QWidget* AOwner = nullptr);
    TSwipeCardFormType FormType() const { return FFormType; }
    void SetFormType(TSwipeCardFormType AValue);

    QFrame* HeaderPanel;
    QLabel* HeaderImage;
    QLabel* HeaderLabel;
    QLabel* HeaderInfoLabel;
    QSplitter* FormGroup;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    void SetHeader(const QString& AHeader, const QString& AInfo);

private:
    TSwipeCardFormType FFormType = scftNotification;
};

class TSwipeCardLocateForm;

class TSwipeCardManagerForm : public TSwipeCardCustomForm, public TNotifySubscriberBase {
    Q_OBJECT
public:
    enum TFormState { fsNormal, fsDeleting, fsLocating };

    explicit TSwipeCardManagerForm(QWidget* AOwner = nullptr);
    ~TSwipeCardManagerForm() override;
    QString ClassName() const override { return QStringLiteral("TSwipeCardManagerForm"); }

    // Binds the form to the controller's owners (the controller stays the caller's):
    // the details are built and the owners' links loaded.
    void SetXX(TSwipeCardXX* AController);
    TSwipeCardXX* XX() const { return FController; }
    TSwipeCardMX* SwipeCardMX() const { return FManager.get(); }
    TFormState FormState() const { return FFormState; }
    // The card view's row of the owner; -1 when none.
    int DetailsRow(int APrimaryKey1, int APrimaryKey2) const;
    // The owner's count of active cards of the type.
    int CardCount(int APrimaryKey1, int APrimaryKey2, TCardType AType) const;

    // The card type of a read card string: the one its templates give, the one the
    // user chooses when they give several, else ctUnknown.
    TCardType CardTypeOfString(const QString& ACardString);

    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;

    QGroupBox* OwnerGroup;
    QTableView* DetailsGrid;
    QStandardItemModel* DetailsData;
    TSwipeCardLinkLabel* LocateLabel;
    TSwipeCardLinkLabel* DeleteLabel;
    QGroupBox* CardGroup;
    QTableWidget* CardGrid;

    // "Delete card(s)...": the cards swiped while its message is open are removed.
    void DeleteCards();
    // "Locate card...": the card locater, whose chosen owners join the list.
    void LocateCards();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void BuildDetails();
    void LoadDetails();
    void CountCard(int APrimaryKey1, int APrimaryKey2, int ADelta, TCardType AType);
    void UpdateButtons();
    void CardReadDone(const QString& ACardString);
    void AppendCard(TCardType AType);
    void DeleteCard(const QString& ACardString, TCardType AType);
    void Error(const QString& AText);

    TSwipeCardXX* FController = nullptr;
    std::unique_ptr<TSwipeCardMX> FManager;
    TFormState FFormState = fsNormal;
    TSwipeCardLocateForm* FLocateForm = nullptr;
    TCardReadCursor FCursor;
    bool FDebug = false;
};

class TSwipeCardLocateForm : public TSwipeCardCustomForm {
    Q_OBJECT
public:
    explicit TSwipeCardLocateForm(QWidget* AOwner = nullptr);
    void SetSwipeCard(TSwipeCardMX* AManager);
    TSwipeCardMX* SwipeCard() const { return FManager; }
    // Shows the owner of a read card (a first key below 0: none was found).
    void Inform(int APrimaryKey1, int APrimaryKey2, const QString& ACardString);
    // The list held owners when the form closed with OK.
    bool IsChanged() const { return FIsChanged; }
    // The owners listed, in order.
    QList<QPair<int, int>> Added() const { return FAdded; }

    QLineEdit* BelongsToEdit;
    QPushButton* AddButton;
    QListWidget* AddedList;
    QPushButton* RemoveButton;

    void Add();
    void Remove();

private:
    void UpdateButtons();
    void Confirm();

    TSwipeCardMX* FManager = nullptr;
    bool FIsChanged = false;
    bool FShown = false;
    QPair<int, int> FShownOwner{-1, -1};
    QList<QPair<int, int>> FAdded;
};

class TfrmCardTypeSelect : public QDialog {
    Q_OBJECT
public:
    // The enabled card types (only those of APossibleCardTypes unless it is empty),
    // the first chosen.
    explicit TfrmCardTypeSelect(QWidget* AOwner = nullptr, TCardTypeSet APossibleCardTypes = {});
    TCardTypeSet PossibleCardTypes() const { return FPossible; }
    TCardType SelectedCardType() const;

    // The chooser, modal; the type chosen however it was closed, ctUnknown when
    // there is none to choose.
    static TCardType GetCardType(QWidget* AOwner);
    static TCardType GetCardType(QWidget* AOwner, TCardTypeSet APossibleCardTypes);

    QLabel* TitleLabel;
    QComboBox* CardTypes;
    QPushButton* OKButton;

private:
    TCardTypeSet FPossible;
};

// The swipe-card manager over the reservation persons, modal over AOwner.
bool ShowSwipeCards(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AAllowCardReuse);
// The swipe-card manager over the controller's owners, modal over AParent.
void ShowSwipeCardManager(QWidget* AParent, TSwipeCardXX& AController);

} // namespace vendrix
