#pragma once
// "Manual Bonus Points": the small dialog in which the user types the points to
// give a customer (negative ones take points away) and a description. The caller
// gives the customer's current manual points (Saldo) and name; the caption shows
// what the customer will have. The points show with the decimals of the setting
// hsBonusPointPrecision. "&Save+Close" with points but the default description asks
// once for a better one.

#include "core/Currency.h"
#include "forms/FormOrvanta.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TFormSetInitBonusPoints : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormSetInitBonusPoints(QWidget* AOwner = nullptr);

    TCurrency Saldo() const { return FSaldo; }
    void SetSaldo(TCurrency AValue);
    // The points typed.
    TCurrency InitBonusPoints() const;
    QString Description() const;
    void SetCustomerName(const QString& AName);
    // The decimals the points take, and the display format they show with
    // ("0;-0", ",0.00;-,0.00").
    int Decimals() const { return FDecimals; }
    QString DisplayFormat() const;
    // "Manual Bonus Points", the default description.
    static QString DefaultDescription();

    QLineEdit* edPoints() const { return FPoints; }
    QLineEdit* edDescription() const { return FDescription; }
    QLabel* pnlCaption() const { return FCaption; }
    QPushButton* btnClose() const { return FClose; }
    QPushButton* btnSaveClose() const { return FSaveClose; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();
    void UpdateCaption();
    void SaveClose();

    TCurrency FSaldo;
    int FDecimals = 0;
    bool FDescriptionSet = false;
    QLabel* FPointsLabel;
    QLabel* FDescriptionLabel;
    QLabel* FCaption;
    QLineEdit* FPoints;
    QLineEdit* FDescription;
    QPushButton* FClose;
    QPushButton* FSaveClose;
};

} // namespace vendrix
