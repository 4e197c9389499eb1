#pragma once
// The classic folio window's address panel: the payer address of the folio (the
// address panel manager's current address row) with its payment terms, attention
// person, mail, EAN number, credit and output device. The edits write straight into
// the address row (the controller saves it with the folio); leaving an edit
// completes the city from the zip code (or the zip code from the city) and checks
// the mail and the EAN number, so a wrong value never leaves the panel unnoticed.
// Editing follows the controller: a locked folio, or a printed line without bill
// editing, leaves every edit read only.

#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vendrix {

class TCharMasker;
class TDataSet;
class TFolioXX;
class TMDIfolio;
class TReservationAddressFX;
class TRowSet;

class TFolioAddressPanel : public QFrame {
    Q_OBJECT
public:
    explicit TFolioAddressPanel(TMDIfolio* AWindow, QWidget* AParent);
    ~TFolioAddressPanel() override;

    // The most rows the attention list drops down.
    static constexpr int MaxAttentionRows = 14;

    // The refresh after binding, posts, scrolls and reloads.
    void UpdateFolioInfo();
    // Editing follows the controller's info lock.
    void UpdateEditingLock(bool AForced = false);
    // "Last, First", or the last name alone.
    QString GetCustomerName() const;
    // The pending leave steps (mail, EAN) and the output device, before the
    // controller validates.
    void Prepare4Validate();

    // ---- Handlers ------------------------------------------------------------------------
    void dbeEnter();
    void dbeExit();
    void dbeZipcodeExit();
    void dbeCityEnter();
    void dbeCityExit();
    // False when the focus went back to the edit.
    bool cxBtnMailExit();
    bool btnEditEanExit();
    void cbAttentionPropertiesChange();
    // False when the box was refused to the user.
    bool dblcbPaymentTypeEnter();
    void dblcbPaymentTypeExit();
    void cbDeviceTypeChange();
    void ProtectAddressButtonClick();

    // Messages go to the window's prompter; tests record them. AIcon is the
    // message box icon (QMessageBox::Icon).
    std::function<void(const QString& AText, int AIcon)> ShowMessage;
    // Whether a keyboard card reader is in use (the window knows the settings).
    std::function<bool()> CardReadersInUse;

    // ---- Controls ----------------------------------------------------------------------------
    QLineEdit* dbeCustomerNumber;
    QLineEdit* dbeLastName;
    QLineEdit* dbeFirstName;
    QLineEdit* dbeAddress1;
    QLineEdit* dbeAddress2;
    QLineEdit* dbeAddress3;
    QLineEdit* dbeTitle;
    QComboBox* dblcbCountry;
    QLineEdit* dbeZipcode;
    QLineEdit* dbeCity;
    QLineEdit* dbePhone;
    QLineEdit* dbeFax;
    QComboBox* cbAttention;
    QLineEdit* dbeAccount;
    QLineEdit* btnEditEan;
    QLineEdit* dbeRequisition;
    QLineEdit* cxBtnMail;
    QComboBox* dblcbPaymentType;
    QLineEdit* dbeCreditMax;
    QCheckBox* cbHasCredit;
    QLineEdit* dbePaymentAfterMonth;
    QLineEdit* dbePaymentAfterDays;
    QLineEdit* dbeVoucher;
    QComboBox* ComboBoxProvisionType;
    QLineEdit* dbeProvisionRate;
    QComboBox* cbDeviceType;
    QLabel* imgCustomerType;
    QLabel* LabelEdit;
    QToolButton* sbCurrency;
    QToolButton* ProtectAddressButton;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    struct TBoundEdit {
        QLineEdit* Edit;
        QString Field;
    };
    TFolioXX* Controller() const;
    // The address row, open; none otherwise.
    TRowSet* AddressRow() const;
    bool AddressEditing() const;
    // Room and hall folios pay as their reservation guest does.
    bool ReservationPayment() const;
    // Writes a typed value into the address row (editing it first).
    void WriteField(const QString& AField, const QVariant& AValue);
    void ReadFields();
    void FillAttention();
    void FillPaymentList();
    void SetEditsEnabled(bool AValue);
    void Message(const QString& AText, int AIcon);

    TMDIfolio* FWindow;
    std::vector<TBoundEdit> FBound;
    TCharMasker* FCharMasker = nullptr;
    bool FCountryZipCodeChanged = false;
    bool FCityChanged = false;
    bool FReading = false;
    int FAttentionAddress = 0;
};

} // namespace vendrix
