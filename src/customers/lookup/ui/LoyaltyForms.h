#pragma once
// The loyalty programme's windows: the member lookup with its result list, the
// enrolment of a new member with the special offers the member may pick, and the
// corporate account lookup. Each runs modally over a loyalty manager of its own
// and copies the member or account chosen into a customer (a new one, or the one
// the user started from when told to attach). Every check that fails shows its
// message over the window and puts the focus in the field at fault.

#include "customers/lookup/loyalty/LoyaltyManager.h"
#include "forms/FormChild.h"
#include "forms/FormOrvanta.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"

#include <QApplication>
#include <algorithm>
#include <memory>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QLayout;
class QVBoxLayout;

namespace vendrix {

class TRowSetModel;

// Whether a window of class T is shown now.
template <class T>
bool AnyOpenLoyaltyWindow()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](QWidget* AWidget) { return qobject_cast<T*>(AWidget) && AWidget->isVisible(); });
}

// What the loyalty windows have in common: the caption panel, OK and Close, the
// hotel whose profile id is used and the customer the user started from.
class TBWRBasicForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TBWRBasicForm(QWidget* AOwner = nullptr);

    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    void SetHotelCustomerNumber(int AValue) { FHotelCustomerNumber = AValue; }
    int CustomerNumber() const { return FCustomerNumber; }
    void SetCustomerNumber(int AValue) { FCustomerNumber = AValue; }

    QLabel* pnlCaption() const { return FCaption; }
    QPushButton* bbOk() const { return FOk; }
    QPushButton* bbClose() const { return FClose; }

protected:
    // The caption of the window and of its caption panel.
    void SetCaption(const QString& ACaption);
    // The body goes between the caption panel and the buttons.
    void SetBody(QLayout* ABody);
    // The marker beside a field: a red dot when the field is required.
    QLabel* NewMarker();
    static void SetRequired(QLabel* AMarker, bool ARequired);
    // Shows AText as a warning, focuses AControl and answers false.
    bool Warn(const QString& AText, QWidget* AControl);
    // When the user started from a customer: attach the found member to it (Yes)
    // or replace it by a new customer (No, CustomerNumber becomes 0).
    void AskAttach();
    virtual void OkClick() = 0;
    // Return is OK, Escape closes.
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    int FHotelCustomerNumber = 0;
    int FCustomerNumber = 0;
    QLabel* FCaption;
    QPushButton* FOk;
    QPushButton* FClose;
    QVBoxLayout* FLayout;
};

// A list of rows in a grid with a confirming button and Close (the result list,
// the special offers). Return confirms, Escape closes.
class TLoyaltyListForm : public TFormChild {
    Q_OBJECT
public:
    QTableView* Grid() const { return FGrid; }
    QPushButton* btnOk() const { return FOk; }

protected:
    TLoyaltyListForm(QWidget* AOwner, const QString& AName, const QString& ATitle, const QString& AOkCaption);
    // Shows ARows (none empties the grid) and lays the columns out.
    void BindRows(TRowSet* ARows);
    virtual void Columns() = 0;
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

    TRowSet* FRows = nullptr;
    TRowSetModel* FModel = nullptr;
    QTableView* FGrid;
    QPushButton* FOk;
    QHBoxLayout* FButtons;
};

// The found members or corporate accounts, their own fields named; "Select" ends
// with OK on the current row.
class TBWRLookupResult : public TLoyaltyListForm {
    Q_OBJECT
public:
    explicit TBWRLookupResult(QWidget* AOwner = nullptr);

    TRowSet* Profiles() const { return FRows; }
    void SetProfiles(TRowSet* AProfiles) { BindRows(AProfiles); }
    QString SelectedMemberId() const;
    QPushButton* btnSelect() const { return FOk; }

protected:
    void Columns() override;
};

// The criteria of a member lookup: by Rewards number, e-mail address or name and
// city. OK looks the member up, lets the user pick one and saves the member into
// a customer; the chosen member's details stay in bwrDetail.
class TBWRLookup : public TBWRBasicForm, public TNotifySubscriberBase {
    Q_OBJECT
public:
    explicit TBWRLookup(QWidget* AOwner = nullptr);
    ~TBWRLookup() override;

    QString MemberId() const;
    void SetMemberId(const QString& AValue);
    QString FirstName() const;
    void SetFirstName(const QString& AValue);
    QString LastName() const;
    void SetLastName(const QString& AValue);
    QString City() const;
    void SetCity(const QString& AValue);
    QString EMail() const;
    void SetEMail(const QString& AValue);

    // The chosen member (after OK); null before the first lookup.
    loyalty::TbwrDetailDataset* bwrDetail() const { return FDetail.get(); }
    loyalty::TbwrManager& Manager() { return FManager; }

    // The checks of the chosen lookup option; false after showing the first
    // failing one.
    bool Validate();
    // A card the reader read: a loyalty card fills the Rewards number.
    bool OnCardReadFinish(const QString& ACardCode);
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    QString ClassName() const override { return QStringLiteral("TBWRLookup"); }

    QRadioButton* rbMemberID() const { return FByMember; }
    QRadioButton* rbEmailAddress() const { return FByEmail; }
    QRadioButton* rbNameCity() const { return FByName; }
    QLineEdit* edMemberID() const { return FMemberId; }
    QLineEdit* edEmailAddress() const { return FEmail; }
    QLineEdit* edFirstName() const { return FFirstName; }
    QLineEdit* edLastName() const { return FLastName; }
    QLineEdit* edCity() const { return FCity; }
    QLineEdit* edPostal() const { return FPostal; }
    QLineEdit* edClubCode() const { return FClubCode; }
    QComboBox* cbState() const { return FState; }
    QComboBox* cbCountry() const { return FCountry; }
    QRadioButton* rbExact() const { return FExact; }

protected:
    void OkClick() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void OptionChanged();
    // The lookup by the checked option, repeated while it times out and the user
    // waits.
    bool RunLookup();
    void Lookup();

    loyalty::TbwrManager FManager;
    std::unique_ptr<loyalty::TbwrDetailDataset> FDetail;
    QRadioButton* FByMember;
    QRadioButton* FByEmail;
    QRadioButton* FByName;
    QLineEdit* FMemberId;
    QLineEdit* FEmail;
    QLineEdit* FFirstName;
    QLineEdit* FLastName;
    QLineEdit* FCity;
    QLineEdit* FPostal;
    QLineEdit* FClubCode;
    QComboBox* FState;
    QComboBox* FCountry;
    QRadioButton* FExact;
    QRadioButton* FBegins;
    QLabel* FMemberMark;
    QLabel* FEmailMark;
    QLabel* FFirstMark;
    QLabel* FLastMark;
    QLabel* FCityMark;
    QLabel* FFirstLabel;
    QLabel* FLastLabel;
    QLabel* FCityLabel;
    QLabel* FPostalLabel;
    QLabel* FClubLabel;
    TCardReadCursor FCardReadCursor;
};

// The special offers open to a new member; the ticked ones' ids after OK.
class TbwrSpecialOffer : public TLoyaltyListForm {
    Q_OBJECT
public:
    explicit TbwrSpecialOffer(QWidget* AOwner = nullptr);

    TRowSet* Promotions() const { return FRows; }
    void SetPromotions(TRowSet* APromotions) { BindRows(APromotions); }
    // "PromoID" of every ticked row, in the rows' order, joined by ",".
    QString SelectedPromotionIdCSV() const;
    QPushButton* ZoomButton() const { return FZoom; }
    // Ticks or clears a row's "Selected".
    void Tick(int ARow, bool AValue);

protected:
    void Columns() override;

private:
    QPushButton* FZoom;
};

// The enrolment of a guest: name, e-mail, phone, address, points or airline
// miles, birth date, password and the front-desk incentive id. OK enrols the
// member (offering the special offers when "Show Promotions" is ticked) and ends
// with OK, or with Abort and the reason in ErrorCode and ErrorText.
class TbwrEnrollment : public TBWRBasicForm {
    Q_OBJECT
public:
    explicit TbwrEnrollment(QWidget* AOwner = nullptr);
    ~TbwrEnrollment() override;

    loyalty::TbwrDetailDataset* ProfileSetResult() const { return FResult.get(); }
    QString ErrorCode() const { return FErrorCode; }
    QString ErrorText() const { return FErrorText; }

    QString Firstname() const;
    void SetFirstname(const QString& AValue);
    QString Lastname() const;
    void SetLastname(const QString& AValue);
    QString Address(int ALine) const; // 1 to 4
    void SetAddress(int ALine, const QString& AValue);
    QString ZipCode() const;
    // Looks the city up when the city field is empty.
    void SetZipCode(const QString& AValue);
    QString City() const;
    void SetCity(const QString& AValue);
    QString Email() const;
    void SetEmail(const QString& AValue);
    QString Phone() const;
    void SetPhone(const QString& AValue);
    int AddressType() const;
    void SetAddressType(int AValue);
    int EmailType() const;
    void SetEmailType(int AValue);
    int PhoneType() const;
    void SetPhoneType(int AValue);
    int CountryNumber() const;
    void SetCountryNumber(int AValue);

    bool Validate();
    // What the enrolment sends, as the fields hold it.
    loyalty::TbwrEnrollParams Params() const;
    // The city of the zip code (without blanks) in the chosen country.
    void CityFromZipCode();

    QLineEdit* edFDI() const { return FFDI; }
    QLineEdit* edNameGiven() const { return FGiven; }
    QLineEdit* edNameMiddle() const { return FMiddle; }
    QLineEdit* edNameSur() const { return FSur; }
    QLineEdit* edEmailAddress() const { return FEmailAddress; }
    QLineEdit* edPhoneNumber() const { return FPhoneNumber; }
    QLineEdit* edAddressLine1() const { return FLines[0]; }
    QComboBox* cbCountryName() const { return FCountry; }
    QLineEdit* edZipCode() const { return FZip; }
    QLineEdit* edCity() const { return FCityEdit; }
    QRadioButton* rbPoints() const { return FPoints; }
    QRadioButton* rbMiles() const { return FMiles; }
    QComboBox* cbMilesPartner() const { return FPartner; }
    QLineEdit* edPartnerCodes() const { return FPartnerAccount; }
    QCheckBox* cbPromotions() const { return FPromotions; }

protected:
    void OkClick() override;

private:
    void EarningTypeChanged();
    // The offers the member picks, for the manager's enrolment.
    QString ChoosePromotions(const QString& ASessionToken);

    std::unique_ptr<loyalty::TbwrDetailDataset> FResult;
    QString FErrorCode;
    QString FErrorText;
    QLineEdit* FFDI;
    QLineEdit* FPrefix;
    QLineEdit* FGiven;
    QLineEdit* FMiddle;
    QLineEdit* FSur;
    QLineEdit* FSuffix;
    QComboBox* FEmailType;
    QLineEdit* FEmailAddress;
    QRadioButton* FEmailOffersYes;
    QRadioButton* FMailOffersYes;
    QComboBox* FPhoneType;
    QLineEdit* FPhoneNumber;
    QCheckBox* FAllowText;
    QComboBox* FAddressType;
    QLineEdit* FBusinessTitle;
    QLineEdit* FCompanyName;
    QLineEdit* FLines[4];
    QComboBox* FCountry;
    QLineEdit* FZip;
    QLineEdit* FCityEdit;
    QLineEdit* FState;
    QRadioButton* FPoints;
    QRadioButton* FMiles;
    QComboBox* FPartner;
    QLineEdit* FPartnerAccount;
    QComboBox* FAffinity;
    QLineEdit* FPassword;
    QDateEdit* FBirthDate;
    QCheckBox* FPromotions;
};

// A corporate account by number or name: the chosen one is stored and copied
// into a company customer; it stays in bwCorporate.
class TBWCorporateLookup : public TBWRBasicForm {
    Q_OBJECT
public:
    explicit TBWCorporateLookup(QWidget* AOwner = nullptr);
    ~TBWCorporateLookup() override;

    QString CorporateID() const;
    void SetCorporateID(const QString& AValue);
    QString CorporateName() const;
    void SetCorporateName(const QString& AValue);
    loyalty::TbwrCorporateDataset* bwCorporate() const { return FCorporate.get(); }

    QLineEdit* edCorpID() const { return FId; }
    QLineEdit* edCorpName() const { return FName; }

protected:
    void OkClick() override;
    void showEvent(QShowEvent* AEvent) override;

private:
    loyalty::TbwrManager FManager;
    std::unique_ptr<loyalty::TbwrCorporateDataset> FCorporate;
    QLineEdit* FId;
    QLineEdit* FName;
};

} // namespace vendrix
