#pragma once
// The customer search dialogs, each a form that builds on the one before:
// TBaseCustomerSearchForm (the criteria, the last used customers, the search in the
// own register), TCustomerSearchWithNewForm (a new customer from what was typed,
// where to search, card swipes) and TCustomerSearchForm (the new reservation's
// type and status, loyalty enrolment, the course switch). What they decide is
// TCustomerSearchXX's; they lay out the fields and show the answers.

#include "customers/lookup/CustomerCreate.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "forms/FormOrvanta.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"
#include "types/CardType.h"
#include "wares/CardTemplates.h"

#include <QFrame>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace vendrix {

class TCustomerSearchResultXX;

// The choice of where to search ("Search in").
class TfrmCustomerSearchOptions : public QFrame {
    Q_OBJECT
public:
    explicit TfrmCustomerSearchOptions(QWidget* AOwner = nullptr);

    bool BestWesternEnabled() const { return FBestWesternEnabled; }
    // Rebuilds the list, keeping the selected index where it still exists.
    void SetBestWesternEnabled(bool AValue);
    TCustomerSearchMode SearchMode() const;
    int ItemCount() const { return static_cast<int>(FModes.size()); }
    void SetItemIndex(int AIndex);
    // A click on the group.
    std::function<void()> OnChange;

private:
    void Build(int ASelected);

    QGroupBox* FGroup;
    QButtonGroup* FButtons;
    std::vector<TCustomerSearchMode> FModes;
    bool FBestWesternEnabled = false;
};

class TBaseCustomerSearchForm : public TFormOrvanta {
    Q_OBJECT
    // Read by windows that know the search only by its registered name.
    Q_PROPERTY(int SelectedCustomerNumber READ CustomerNumberSelected)
    Q_PROPERTY(int CustomerNumberSelected READ CustomerNumberSelected WRITE SetCustomerNumberSelected)
    Q_PROPERTY(bool UsedByFolieForm MEMBER UsedByFolieForm)
    Q_PROPERTY(bool IncludeDeletedCustomers MEMBER IncludeDeletedCustomers)
public:
    explicit TBaseCustomerSearchForm(QWidget* AOwner = nullptr);
    ~TBaseCustomerSearchForm() override;

    TCustomerSearchXX& XX() { return FXX; }
    int CustomerNumberSelected() const { return FCustomerNumberSelected; }
    void SetCustomerNumberSelected(int AValue);
    const QString& CustomerNameSelected() const { return FCustomerNameSelected; }
    int OwnerHouseNumberSelected() const { return FOwnerHouseNumberSelected; }
    bool OwnerInvoice() const;
    bool showCompanyCorp() const { return FShowCompanyCorp; }
    void SetshowCompanyCorp(bool AValue);
    int Status = -1;
    int AutomaticLinkNumber = 0;
    bool UsedByFolieForm = false;
    bool IncludeDeletedCustomers = true;
    TChosenType DefaultCustomerSearchField = ctDummy;

    // The search the search button runs.
    virtual void OKButtonClick();
    // Takes the selected last used customer (a double click); a customer who is
    // not wanted keeps the dialog open.
    void PickLastUsed();

    QLineEdit* Field(TSearchField AField) const { return FFields[AField]; }
    QLineEdit* GuestLastName() const { return FFields[sfGuestLastName]; }
    QLineEdit* EditEmail() const { return FFields[sfEmail]; }
    QCheckBox* cbOwnerInvoice() const { return FOwnerInvoice; }
    QTableWidget* StringGrid1() const { return FLastUsed; }
    QLabel* lblSearchStatus() const { return FSearchStatus; }
    QPushButton* OKButton() const { return FSearch; }
    QPushButton* CloseButton() const { return FClose; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    // The header captions follow a change of language.
    void changeEvent(QEvent* AEvent) override;

    virtual void UpdateSearchButton();
    // Shows the grid of a search; its modal result.
    virtual int ShowResultForm(TCustomerSearchResultXX& AResult);
    // After a search: the answer of the own register.
    virtual void HandleSearchResult(const TCustomerSearchAnswer& AAnswer);
    // The customer is not wanted: warned, and true.
    bool CheckNotWanted(int ACustomerNumber);
    void Finish(int AModalResult);
    void Select(int ACustomerNumber, const QString& AName, int AOwnerHouse);
    QWidget* ExtraPanel() const { return FExtra; }
    QWidget* ButtonPanel() const { return FButtonPanel; }

private:
    void Changed(TSearchField AField);
    void FillLastUsed();

    TCustomerSearchXX FXX;
    std::array<QLineEdit*, kSearchFieldCount> FFields{};
    std::array<QLabel*, kSearchFieldCount> FLabels{};
    QCheckBox* FOwnerInvoice;
    QTableWidget* FLastUsed;
    QLabel* FSearchStatus;
    QWidget* FExtra;
    QWidget* FButtonPanel;
    QPushButton* FSearch;
    QPushButton* FClose;
    int FCustomerNumberSelected = 0;
    QString FCustomerNameSelected;
    int FOwnerHouseNumberSelected = -1;
    bool FShowCompanyCorp = false;
    bool FFilling = false;
};

class TCustomerSearchWithNewForm : public TBaseCustomerSearchForm, public TNotifySubscriberBase {
    Q_OBJECT
public:
    explicit TCustomerSearchWithNewForm(QWidget* AOwner = nullptr);
    ~TCustomerSearchWithNewForm() override;

    // The new customer of the search words (TCustomerCreate's search-dialog form).
    std::function<void(const TSearchDialogNewCustomer&, int&, int&)> OnNewCustomer;
    int NewCustomer = 0;
    const QString& SwipeCard() const { return FSwipeCard; }
    TCardType SwipeCardType() const { return FSwipeCardType; }

    void OKButtonClick() override;
    void NewButtonClick();
    // A read card: true when it was a hostel card.
    bool OnCardReadFinish(const QString& ACardCode);

    QString ClassName() const override { return QStringLiteral("TCustomerSearchWithNewForm"); }
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;

    TfrmCustomerSearchOptions* CustomerSearchOptions() const { return FOptions; }
    QPushButton* NewButton() const { return FNew; }

protected:
    void UpdateSearchButton() override;
    void HandleSearchResult(const TCustomerSearchAnswer& AAnswer) override;

private:
    void SearchDirectory();
    void SearchHostel();
    void TakeOutside(int AModalResult, int ACustomerNumber);

    TfrmCustomerSearchOptions* FOptions;
    QPushButton* FNew;
    QString FSwipeCard;
    TCardType FSwipeCardType = ctUnknown;
    TCardTypeSet FCardSet;
    TCardReadCursor FCardReadCursor;
};

class TCustomerSearchForm : public TCustomerSearchWithNewForm {
    Q_OBJECT
    // Off for the folio windows: no reservation panel, no "New res.".
    Q_PROPERTY(bool ShowReservationStatus READ ShowReservationStatus WRITE SetShowReservationStatus)
public:
    explicit TCustomerSearchForm(QWidget* AOwner = nullptr);

    bool NewReservation = false;
    bool BestWesternEnabled() const { return FOptionsBestWestern; }
    void SetBestWesternEnabled(bool AValue);
    // A reservation type; rtNone only says the type was not set from outside.
    int ReservationType() const { return FReservationType; }
    void SetReservationType(int AValue);
    bool ShowReservationStatus() const { return FShowReservationStatus; }
    void SetShowReservationStatus(bool AValue);
    // The reservation status of the status button down.
    int ReservationStatus() const;

    QPushButton* ButtonCancelSearch() const { return FCancelSearch; }
    QToolButton* StatusButton(int AStatus) const;
    QToolButton* sbCreateMainCourseReservation() const { return FCourse; }
    QPushButton* btnBWREnroll() const { return FEnroll; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    // The grid with a new customer and the outside searches.
    int ShowResultForm(TCustomerSearchResultXX& AResult) override;

private:
    // The type buttons take the first word of the hotel's rate headers.
    void CaptionTypes();
    void EnableReservationPanel();

    QGroupBox* FPanel;
    QGroupBox* FStatusGroup;
    std::vector<std::pair<QRadioButton*, int>> FTypes;
    std::vector<std::pair<QToolButton*, int>> FStatuses;
    QGroupBox* FCourseGroup;
    QToolButton* FCourse;
    QPushButton* FCancelSearch;
    QPushButton* FEnroll;
    int FReservationType = 0;
    int FDefaultResType = 0;
    bool FReservationTypeSetFromOutSide = false;
    bool FShowReservationStatus = true;
    bool FOptionsBestWestern = true;
};

} // namespace vendrix
