#pragma once
// " Charge product": one rate product charged to the open folio. The window
// shows TPostProductXX and hands it every change; the product picker and the
// room type picker open through the form registry.

#include "forms/FormOrvanta.h"
#include "products/PostProductXX.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace vendrix {

class TPostProductForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TPostProductForm(QWidget* AOwner = nullptr);

    TPostProductXX& Controller() { return FXX; }
    // Shows the controller's values in the controls.
    void Refresh();

    QCheckBox* CheckBoxOvernight() const { return FOvernight; }
    QCheckBox* CheckBoxDayproduct() const { return FDayProduct; }
    QComboBox* HotelBox() const { return FHotel; }
    QLineEdit* EditProductName() const { return FProductName; }
    QPushButton* BitBtnPostProduct() const { return FCharge; }
    QPushButton* ChargeDayprductFromResBitBtn() const { return FChargeDays; }
    QPushButton* sbCalcProductPrice() const { return FCalc; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    // Escape is Cancel.
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    int PickProduct(const TProductPickRequest& ARequest);
    bool PickHallType(int AHotelNumber, QString& AText);
    bool PickRoomType(int AHotelNumber, int& ATypeNumber, QString& AText);
    void Apply(const std::function<void()>& AChange);

    TPostProductXX FXX;
    bool FRefreshing = false;
    QCheckBox* FOvernight;
    QCheckBox* FDayProduct;
    QLabel* FHotelLabel;
    QComboBox* FHotel;
    QLineEdit* FProductName;
    QPushButton* FProductButton;
    QLabel* FTypeLabel;
    QLineEdit* FType;
    QPushButton* FTypeButton;
    QDateEdit* FPriceDate;
    QLabel* FDateTypeLabel;
    QComboBox* FDateType;
    QListWidget* FPackages;
    QComboBox* FPostAs;
    QSpinBox* FPieces;
    QPushButton* FNegate;
    QSpinBox* FAdults;
    QSpinBox* FChildren1;
    QSpinBox* FChildren2;
    QPushButton* FCalc;
    QLineEdit* FArrivalPrice;
    QLineEdit* FTotalPrice;
    QLineEdit* FBillText;
    QPushButton* FChargeDays;
    QPushButton* FCharge;
    QPushButton* FCancel;
};

} // namespace vendrix
