#pragma once
// The card's agreements pages (guest and firm) and its products page: the
// discounts and provisions of the chosen hotel, the credit maximum in the form
// the settings choose, the currency with its flags, the allotments, and the
// products of each kind with their successors and change dates. The arrow keys
// move over the per-hotel controls, wrapping around.

#include "customers/card/CardAgreements.h"
#include "customers/card/CardAllotments.h"
#include "customers/card/CardInput.h"

#include <QObject>
#include <QPixmap>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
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
    // (else the customer keeps its own).
    void IntoInput(TCardInput& AInput) const;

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
    void BuildProducts();
    void ShowAgreements();
    void ShowProducts();
    void CheckProductText(QLineEdit* AEdit, bool ADayProduct);
    void DateLeft(QLineEdit* AEdit);
    void PercentLeft(QLineEdit* AEdit);
    TCardHotelValues ShownAgreements();
    TCardHotelValues ShownProducts() const;
    int Tab() const;
    // The hotel selector's choice, the first time the per-hotel values are wanted.
    void SelectHotel();

    TKunde& FCard;
    std::unique_ptr<TCardAllotments> FAllotments;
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
