#pragma once
// The card's agreements pages (guest and firm) and its products page: the
// discounts and provisions of the chosen hotel, the credit maximum in the form
// the settings choose, the currency with its flags, the allotments, and the
// products of each kind with their successors and change dates. The arrow keys
// move over the per-hotel controls, wrapping around.

#include "customers/card/CardAgreements.h"
#include "customers/card/CardAllotments.h"
#include "customers/card/CardInput.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <array>
#include <memory>

class QCheckBox;
class QGridLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace vendrix {

class TKunde;

// One item of the currency list: the country and its flag.
class TCurrencyData {
public:
    TCurrencyData(const QString& ACountryCode, int ACountryNumber);
    const QPixmap& Flag() const { return FFlag; }
    QString CountryCode() const { return FCountryCode; }
    int CountryNumber() const { return FCountryNumber; }
    // The common flag of a country without a picture of its own.
    static QPixmap CommonFlag();

private:
    QPixmap FFlag;
    QString FCountryCode;
    int FCountryNumber;
};

class TCardAgreementsPage : public QObject {
    Q_OBJECT
public:
    explicit TCardAgreementsPage(TKunde& ACard);
    ~TCardAgreementsPage() override;

    TCardAllotments& Allotments() { return *FAllotments; }
    // Before a save: the values on screen go to their hotel.
    void StoreShown();
    // The "Allotments" buttons.
    void btnAllotmentsClick();
    const QList<std::shared_ptr<TCurrencyData>>& Currencies() const { return FCurrencies; }

    // The credit maximum in the form the setting chooses: an amount, a "Has
    // credit:" box (1 or 0), or nothing.
    void SetCreditMaxType(TCreditMaxType AType);
    // What the shown agreements page holds (the guest's for a guest).
    TCurrency CreditMaxValue() const;
    // Shows the value, except in the control that has the focus.
    void DisplayCreditMax(const TCurrency& AValue);
    // The countries with a currency; the installation's country is selected.
    void FillCurrencyList();
    // Selects the country's currency (only while the list is enabled).
    void SelectCurrency(int ACountryNumber);
    // The captions that the settings name (the other products, the header's point
    // of sale and IATA number).
    void SetCaptionsFromSettings();
    // Before a save: the credit maximum and the currency, once the page was shown
    // (else the customer keeps its own), and the payment and bill fields of the
    // customer's page.
    void IntoInput(TCardInput& AInput) const;
    // The payment and bill fields of the customer's page as loaded (a new
    // customer's from the settings), the owner's boxes and what the settings show.
    void LoadFields();

    // The payment and bill fields of one page (0 guest, 1 firm).
    struct TAgreementFields {
        QLineEdit* edtPaymentMonth = nullptr;
        QLineEdit* edtPaymentDay = nullptr;
        QComboBox* ComboBoxSplitBill = nullptr;
        QComboBox* cbPaymentType = nullptr;
        QComboBox* cbBonus = nullptr;
        QComboBox* cbLedgerType = nullptr;
        QComboBox* cbxBillType = nullptr;
        QLineEdit* edtDebtor = nullptr;
        QCheckBox* cbxInvoiceFee = nullptr;
        QComboBox* cbxYield = nullptr;
        QCheckBox* cbAllow3rdPartyReservations = nullptr;
    };
    std::array<TAgreementFields, 2> Fields{};
    // The firm's e-invoice layout list and the owner's VAT box.
    QToolButton* ccbLayoutBillEf = nullptr;
    QCheckBox* cbOwnerCalcInclVAT = nullptr;
    // The checked e-invoice layout items' tags.
    QList<int> CheckedLayoutTags() const;
    // The change marker beside a registered control (a red dot once changed).
    QLabel* Marker(QWidget* AControl) const { return FMarkers.value(AControl); }

    // Per tab (0 guest, 1 firm): the six discounts.
    std::array<std::array<QLineEdit*, 6>, 2> Discounts{};
    std::array<QLineEdit*, 3> Provisions{};
    QCheckBox* cbxProvisionNetto;
    QCheckBox* cbxProvisionOnGuest;
    std::array<QLabel*, 2> LabelMaxCredit{};
    std::array<QLineEdit*, 2> EditMaxCredit{};
    std::array<QCheckBox*, 2> cbHasCredit{};
    std::array<QPushButton*, 2> btnAllotments{};
    QComboBox* cbxCurrency;
    // Products page: by column (room, next room, day, next day, change date) and kind.
    std::array<std::array<QLineEdit*, 8>, 5> Products{};
    std::array<QLabel*, 2> LabelOtherProduct{};

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BuildAgreements(int ATab);
    void BuildFields(int ATab, QGridLayout* AGrid);
    void FillLayoutBillEfList(const TEfMappingRuleSet& ARule);
    void ShowLayoutText();
    // A registered control changed: the card changes and, on a card of several
    // customers, the control's marker turns red.
    void FieldChanged(QWidget* AControl);
    void BuildProducts();
    void ShowAgreements();
    void ShowProducts();
    void CheckProductText(QLineEdit* AEdit, bool ADayProduct);

public:
    // A date edit left: a typed date completed against the hotel's date, or the
    // message and the focus back.
    void DateLeft(QLineEdit* AEdit);

private:
    void PercentLeft(QLineEdit* AEdit);
    TCardHotelValues ShownAgreements();
    TCardHotelValues ShownProducts() const;
    int Tab() const;
    // The hotel selector's choice, the first time the per-hotel values are wanted.
    void SelectHotel();

    TKunde& FCard;
    std::unique_ptr<TCardAllotments> FAllotments;
    QMenu* FLayoutMenu = nullptr;
    QHash<QWidget*, QLabel*> FMarkers;
    QHash<QWidget*, QLabel*> FCaptions;
    bool FLoading = false;
    QList<std::shared_ptr<TCurrencyData>> FCurrencies;
    TCreditMaxType FCreditMaxType = cmtMoney;
    std::array<std::array<QWidget*, CardPlaceGroups>, CardPlacePositions> ArrayOfEdit{};
    TCardPlace FPlace;
    bool FProductsShown = false;
    bool FAgreementsShown = false;
    bool FChecking = false;
    bool FHotelSelected = false;
};

} // namespace vendrix
