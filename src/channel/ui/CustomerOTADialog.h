#pragma once
// "OTA Requestor": one channel account of a hotel (a CustomerOTA row of the
// customer card's second manager) and the code mappings of its channel. The
// "Settings" page edits the account: connection, send switches with their "send
// on" actions, rate and inventory shape and the requestor picked from the known
// channels; twenty mapping pages each host a mapping grid for one kind, made on
// the first visit. The dialog edits only through the manager and holds no unit
// of work while it is open: OK posts the row, whose writing waits for the card's
// save, and hands the "send on" changes to the same save. A mapping page saves
// its grid alone when it is left and on OK; a page that fails keeps the dialog
// on it.
//
// The password field starts empty and is never filled from the row; a password
// typed is stored enciphered, and an empty field keeps the stored one. "Test
// connection" pings the direct service at the address shown, for the hotel code
// shown, and says what came of it without the password.

#include "channel/ui/OTATypeMappingForm.h"
#include "forms/FormOrvanta.h"

#include <QHash>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QDoubleSpinBox;
class QTabWidget;

namespace vendrix {

class TCustomer2MX;
class TOTARequestorLookupFrame;
class TOTATypeMappingXX;
class TRowSet;

class TCustomerOTADialog : public TFormOrvanta {
    Q_OBJECT
public:
    // One "send on" item as the lists ended: checked adds the action, unchecked
    // removes it.
    struct TActionChange {
        int Group = 0;
        int Type = 0;
        bool Checked = false;
    };
    static constexpr int kActionGroups = 5;
    static constexpr int kMappingPages = 20;

    explicit TCustomerOTADialog(QWidget* AOwner = nullptr);
    ~TCustomerOTADialog() override;

    // Prepares the dialog over the manager's current account row; once, before it shows.
    void SetMX(TCustomer2MX* AValue);
    TCustomer2MX* MX() const { return FMX; }
    int HotelNumber() const { return FHotelNumber; }
    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    // The ordinal of the chosen availability type; 0 when none is chosen.
    int AvailabilityType() const;
    // The customer that stands for the channel (the customer search's choice).
    void SetCustomerID(int AValue);
    // The requestor chosen in the requestor field; 0 when none is.
    int RequestorID() const;
    // The "send on" items of the lists that were shown, after OK.
    const QList<TActionChange>& ActionChanges() const { return FActionChanges; }
    // The kind each mapping page opens, in page order.
    static TOTAAliasKind PageKind(int APage);
    // The mapping page of the kind (its tab's index in pcMain).
    int PageOfKind(TOTAAliasKind AKind) const;
    TOTATypeMappingForm* MappingForm(TOTAAliasKind AKind) const;
    // The channel's room types and rate plans (code, name) as last read.
    const TOTATypeMappingForm::TChannelList& GetChannelRoomTypes() const { return FChannelRoomTypes; }
    const TOTATypeMappingForm::TChannelList& GetChannelRatePlans() const { return FChannelRatePlans; }

    void btnOKClick();
    void btnCancelClick();
    void btnTestConnectionClick();
    QString PasswordToTest() const;

    QTabWidget* pcMain;
    QTabWidget* pcSettings;
    QLineEdit* edHotelCode;
    QLabel* lblCustomer;
    QPushButton* btnCustomer;
    QComboBox* cbAttention;
    TOTARequestorLookupFrame* frRequestor;
    QLineEdit* edPostingURL;
    QCheckBox* chkUpdateRealTime;
    QComboBox* cbOTAFunctionKind;
    QLineEdit* edDirectServiceURL;
    QComboBox* cbCommissionKind;
    QComboBox* cbAvailabilityType;
    QLineEdit* edAltResNoPostfix;
    QLineEdit* edHotelName;
    QLineEdit* edUserName;
    QLineEdit* edPassword;
    QSpinBox* seDaysToSend;
    QComboBox* cbDefaultProduct;
    QComboBox* cbDefaultDayProduct;
    QLabel* lblDefaultTurnaway;
    QComboBox* cbDefaultTurnaway;
    QComboBox* cbDefaultRoomType;
    QComboBox* cbRoomTypeDifferential;
    QComboBox* cbDefaultExtra;
    QComboBox* cbPayment;
    QComboBox* cbPaymentInhouse;
    QDoubleSpinBox* seBonusPointRatio;
    QCheckBox* chkRateElementPerPax;
    QCheckBox* chkChildRelative;
    QCheckBox* chkAdultChildSynchronous;
    QSpinBox* seChildPrices1;
    QSpinBox* seChildPrices2;
    QCheckBox* chkSendRoomTypeAvailability;
    QSpinBox* seDaysBeforeArrival;
    QCheckBox* chkInclHalls;
    // The send switches that have a "send on" list, in group order, and their lists.
    QCheckBox* chkSendOn[kActionGroups];
    QListWidget* lbSendOn[kActionGroups];
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnTestConnection;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    // A widget showing one column of the account row.
    struct TBinding {
        QString Field;
        QWidget* Editor;
    };
    QWidget* SettingsPage();
    QWidget* AddPage(QTabWidget* ATabs, const QString& ACaption,
                     const std::vector<std::pair<QString, QWidget*>>& ARows);
    QCheckBox* BoolEditor(const QString& AField);
    QLineEdit* TextEditor(const QString& AField);
    QSpinBox* NumberEditor(const QString& AField, int AMaximum);
    QComboBox* ChoiceEditor(const QString& AField, const QStringList& ATexts);
    // A drop-down of rows of the hotel, filled by FillLists; its first item is
    // none (0).
    QComboBox* ListEditor(const QString& AField);
    void FillLists();
    // The "Common" sub-page: data per day, check-out SMS, payments, bonus and pull.
    QWidget* CommonPage();
    // The contact persons of the channel's customer.
    void FillAttention();
    void ReadRow();
    void WriteRow();
    void ShowCustomer();
    void UpdateButtons();
    void ApplyCheckRules();
    void FillSendOn();
    void PageChanging(int AIndex);
    void OpenMappingPage(int AIndex);
    bool SaveMappingPage();
    // The channel's codes of a room-type or product page; empty for other kinds
    // and when the channel offered none.
    TOTATypeMappingForm::TChannelList ChannelCodes(TOTAAliasKind AKind);
    bool SendRoomTypeAvailabilityAllowed() const;
    void ChooseCustomer();

    TCustomer2MX* FMX = nullptr;
    int FHotelNumber = -1;
    int FHotelCustomerNumber = -1;
    int FShownCustomer = -1;
    int FCustomerID = 0;
    int FPage = 0;
    bool FSendOnFilled = false;
    bool FTurning = false;
    std::vector<TBinding> FBindings;
    QList<TActionChange> FActionChanges;
    TOTATypeMappingXX* FCurrentXX = nullptr;
    QHash<int, TOTATypeMappingForm*> FForms;
    TOTATypeMappingForm::TChannelList FChannelRoomTypes;
    TOTATypeMappingForm::TChannelList FChannelRatePlans;
    bool FChannelCodesRead = false;
    // The account's requestor as the requestor field edits it: written into the
    // account row with the other fields on OK, so that Cancel leaves the row alone.
    std::unique_ptr<TRowSet> FRequestorRow;
};

} // namespace vendrix
