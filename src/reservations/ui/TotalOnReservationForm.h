#pragma once
// The totals of one reservation or name-list person: the room total, the extras,
// the folio balance, what is still due or the deposit still missing, the total
// without VAT, and when asked the total per person and the reservation's balance.
// The caller sets the inputs and shows it modally; the amounts are read when it
// is shown.

#include "core/Currency.h"
#include "forms/FormOrvanta.h"
#include "core/CodeTexts.h"

#include <QLineEdit>

class QLabel;
class QPushButton;

namespace vendrix {

// A read-only amount shown by its display format (",0.00;-,0.00": thousands
// grouped, two decimals, a minus for negative amounts).
class TTotalAmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TTotalAmountEdit(QWidget* AParent = nullptr);
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& AValue);
    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int AValue) { FDecimalPlaces = AValue; }
    const TCurrency& Value() const { return FValue; }
    void SetValue(const TCurrency& AValue);

private:
    void ShowValue();
    QString FDisplayFormat = QStringLiteral(",0.00;-,0.00");
    int FDecimalPlaces = 2;
    TCurrency FValue;
};

class TTotalOnReservationForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TTotalOnReservationForm(QWidget* AOwner = nullptr);

    // The display format of n decimals: ",0.00;-,0.00" for 2, ",0;-,0" for 0.
    static QString DisplayFormatFor(int ADecimals);

    int TotalOnReferenceNumber = 0;
    int TotalOnGuestNumber = 0;
    bool OverwriteTotal = false;
    TCurrency OverwriteTotalValue;
    TReservationStatus Status = rsConfirmed;
    TCurrency RoomDiscountRate;
    TCurrency ExtraDiscountRate;
    int SplitBillNumber = 0;
    int Pax = 0;
    int HotelCustomerNumber = 0;
    TCurrency ResBalance;
    // The main window whose document area the form is centred over once its
    // panels are known; none leaves it where it is.
    QWidget* CenterOver = nullptr;

    // Reads the amounts, shows the panels and centres the form (done when it is
    // first shown, unless called before).
    void FormShow();

    QLabel* ResLabel = nullptr;
    TTotalAmountEdit* ceTotalPrice = nullptr;
    QLabel* Label1 = nullptr;
    TTotalAmountEdit* ceBalance = nullptr;
    QLabel* Label3 = nullptr;
    TTotalAmountEdit* ExtrasEdit = nullptr;
    QLabel* ResExVatLabel = nullptr;
    TTotalAmountEdit* ceTotalPriceExVat = nullptr;
    QWidget* PanelDepBalance = nullptr;
    QLabel* lblDepBalance = nullptr;
    TTotalAmountEdit* ceDue = nullptr;
    QWidget* pnlTotalPerPax = nullptr;
    QLabel* lblPerPax = nullptr;
    TTotalAmountEdit* cxceTotalPerPax = nullptr;
    QWidget* pnlResBalance = nullptr;
    QLabel* lblResBalance = nullptr;
    TTotalAmountEdit* cxceResBalance = nullptr;
    QPushButton* OKBitBtn = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    // Enter is OK, Escape closes.
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    TTotalAmountEdit* AddAmount(const char* AName);
    bool FShown = false;
};

} // namespace vendrix
