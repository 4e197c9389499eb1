#pragma once
// "Exchange Converter": a touch-friendly calculator at the till that converts an
// amount from one currency into another with the rates kept in the countries
// table (exchange, settlement or product rate). The currencies offered are those
// of the currency payment wares, or every country (by hsVendrixPaymentOrCountries);
// euro members are never offered on their own. The lists are read once when the
// form is made.
//
// Amounts are typed on the form's pad or keyboard: at most two decimals and never
// more than 99,999,999. The result is worked out on "Result", Enter, a change of
// rate kind, a swap and "Default Countries". A zero rate gives 0 and a warning
// naming the country whose rate is missing.

#include "core/Currency.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;

namespace vendrix {

class TRCADigital;
class TvzqComboBoxAutoComplete;

// One currency offered.
struct TExChange {
    int CountryNumber = 0;
    TCurrency CurrencyExchange;
    TCurrency CurrencySettlement;
    TCurrency CurrencyProduct;
    QString CurrencyCode;
    QString CountryName;
    QString CountryCode;
    int ItemIndex = 0;

    TCurrency Rate(int AKind) const;
};

enum TExChangeEnterType { ectNotDefined, ectAmount, ectFromCurrency, ectToCurrency, ectResult };
enum TFillAction { faCode, faName };

class TFormExchangeConverter : public QDialog {
    Q_OBJECT
public:
    explicit TFormExchangeConverter(QWidget* AParent = nullptr);
    ~TFormExchangeConverter() override;

    static constexpr std::int64_t MaxAmount = 99999999;

    const std::vector<std::unique_ptr<TExChange>>& Entries() const { return FEntries; }
    TCurrency Amount() const { return FAmount; }
    TCurrency Result() const { return FResult; }
    QString AmountText() const;
    QString ResultText() const;
    TExChangeEnterType EnterType() const { return FEnterType; }
    void SetEnterType(TExChangeEnterType AValue);
    int RateKind() const { return FTag; }
    TFillAction FillAction() const { return FAction; }
    // The chosen entries (-1 when none).
    int FromCurrencyItemIndex() const { return FFromCurrencyItemIndex; }
    int ToCurrencyItemIndex() const { return FToCurrencyItemIndex; }
    void SelectFrom(int AItemIndex);
    void SelectTo(int AItemIndex);

    // The pad.
    void NumberClick(int ADigit);
    void sb00Click();
    void sbDecSepClick();
    void sbbackClick();
    void sbClearClick();
    void Calculate();
    // The rate kind: 0 exchange, 1 settlement, 2 product.
    void sbtnProcentClick(int ATag);
    void pmDefaultCountrySetupClick();
    void pmSwapCountriesClick();
    // 0: lists by currency code, 1: by country name.
    void pmSortCodeOrNameClick(int ATag);
    void pmSaveToCurrencyClick();

    // The rows' controls.
    TRCADigital* RCADigitalAmount = nullptr;
    TRCADigital* RCADigitalResult = nullptr;
    TvzqComboBoxAutoComplete* cbFromCurrency = nullptr;
    TvzqComboBoxAutoComplete* cbToCurrency = nullptr;
    QLabel* FlagFrom = nullptr;
    QLabel* FlagTo = nullptr;
    QLabel* ImageAmount = nullptr;
    QLabel* ImageFromCurrency = nullptr;
    QLabel* ImageToCurrency = nullptr;
    QLabel* ImageResult = nullptr;
    QList<QPushButton*> DigitButtons;
    QPushButton* sb00 = nullptr;
    QPushButton* sbDecSep = nullptr;
    QPushButton* sbback = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbResult = nullptr;
    QPushButton* sbSign = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbtnExchange = nullptr;
    QPushButton* sbtnSettlement = nullptr;
    QPushButton* sbtnProduct = nullptr;
    QPushButton* Image500Euro = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* pmSortCode = nullptr;
    QAction* pmSortName = nullptr;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    bool focusNextPrevChild(bool ANext) override;

private:
    void BuildLists();
    void BuildControls();
    void FillPickers();
    void LoadFlag(QLabel* AFlag, int AItemIndex);
    void UpdateAmount();
    void ShowResult();
    void Warn(const QString& ACountryName);
    void OpenConverter(int ASetting);
    bool AppendDigits(const QString& ADigits);
    void MoveEnterType(int AStep);

    QLineEdit* eBuffer;
    TCurrency FromAmount;
    TCurrency ToAmount;
    TCurrency FAmount;
    TCurrency FResult;
    TCurrency FMaxAmount = TCurrency::FromInt(MaxAmount);
    TExChangeEnterType FEnterType = ectNotDefined;
    int FMaxdecimals = 2;
    int DecimalsEntered = 0;
    bool DotEntered = false;
    int FToCurrencyItemIndex = -1;
    int FFromCurrencyItemIndex = -1;
    int FromCountryCodeNumber = 0;
    QString ToCountryCode;
    int idxFrom = -1;
    int idxTo = -1;
    // Per rate kind: the code texts and the name texts of the entries, in entry order.
    QStringList CodeLists[3];
    QStringList NameLists[3];
    TFillAction FAction = faCode;
    int FTag = 0;
    std::vector<std::unique_ptr<TExChange>> FEntries;
};

} // namespace vendrix
