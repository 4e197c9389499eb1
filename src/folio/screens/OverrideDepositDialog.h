#pragma once
// The deposits a reservation's deposit rules give, one row per rule, for the
// user to override before they are stored: amounts shown in the reservation's
// currency, with a button that shows the deposits as they were before the
// recalculation. The follow-up manager fills it, shows it when it has rows and,
// when SaveResult holds, reads RuleNumber, Note, Amount and Date of each row.

#include "core/Currency.h"
#include "data/sets/DataSet.h"
#include "forms/FormOrvanta.h"

#include <QDateTime>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace vendrix {

class TRowSetModel;

class TOverrideDepositDialogForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TOverrideDepositDialogForm(QWidget* AOwner = nullptr);
    ~TOverrideDepositDialogForm() override;

    // A new deposit (no previous amount or date).
    void AddRow(int ARuleNumber, const QString& ANote, const TCurrency& AAmount, const QDateTime& ADate);
    // A recalculated deposit with its previous values.
    void AddRow(int ARuleNumber, const QString& ANote, const TCurrency& AAmount, const QDateTime& ADate,
                const TCurrency& AOldAmount, const QDateTime& AOldDate);
    TRowSet& GetDataSet() { return FRows; }

    QString Title;
    // The "Orginal" button may be offered.
    bool OverrideForm = true;
    // Open with the previous values shown.
    bool ShowOrginalDeposits = true;
    bool ShowCancelButton() const { return FShowCancelButton; }
    void SetShowCancelButton(bool AValue);
    // The country whose currency the amounts are shown in.
    int Currency() const { return FCountryNumber; }
    void SetCurrency(int AValue);
    // Saved, and every row's date reads as a date.
    bool SaveResult() const;

    // The rounding correction of the first row and the "Orginal" offer; runs when
    // the dialog is shown.
    void FormShow();
    void SaveButtonClick();
    void CancelButtonClick();
    void sbOrginalClick();
    // The footer: the sum of the shown amounts.
    QString SummaryText() const;

    QToolButton* sbOrginal() const { return FOrginal; }
    QPushButton* SaveButton() const { return FSave; }
    QPushButton* CancelButton() const { return FCancel; }
    QTableView* Grid() const { return FGrid; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    // Title, and while the previous values show, that it shows them.
    void ShowTitle();
    void SetGridEditing(bool AOn);
    TCurrency Rounded(const TCurrency& AValue) const;
    // The shown amounts of the row from its stored ones, in the country's currency.
    void ShowInCurrency();
    QString DateText(const QDateTime& AValue) const;
    static QString DateFormat();
    // The country's currency product; 0 when the country is unknown or has none.
    TCurrency CurrencyProduct() const;
    void UpdateFooter();

    // The title the dialog gave itself, in the language it was given in.
    QString FOwnTitle;
    TRowSet FRows;
    std::unique_ptr<TRowSetModel> FModel;
    TCurrency FTotal;
    TCurrency FRoundedTotal;
    int FDecimals = 0;
    bool FSaved = false;
    bool FShownOnce = false;
    bool FShowCancelButton = true;
    int FCountryNumber = 0;
    QString FCurrencyCode;
    // The shown amount and date of each row while the previous values are shown.
    std::vector<std::pair<TCurrency, QString>> FCurrent;

    QToolButton* FOrginal = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FCancel = nullptr;
    QTableView* FGrid = nullptr;
    QLabel* FFooter = nullptr;
};

} // namespace vendrix
