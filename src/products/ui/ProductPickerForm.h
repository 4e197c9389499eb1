#pragma once
// "Select Product": the rate products of a hotel and a period for a booking, the
// list narrowed by one of four show options; OK or a double click on a row
// chooses it. The caller fills the booking context (Picker()), shows the dialog
// modally and reads SelectedProductNumber on OK.

#include "forms/FormOrvanta.h"
#include "products/ProductPickerXX.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TUIsetting;

class TformSelectProduct : public TFormOrvanta {
    Q_OBJECT
    Q_PROPERTY(int SelectedProductNumber READ SelectedProductNumber)
    Q_PROPERTY(QString SelectedProduct READ SelectedProduct WRITE SetSelectedProduct)
    Q_PROPERTY(int HotelNumber READ HotelNumber WRITE SetHotelNumber)
    Q_PROPERTY(QString StartDate READ StartDate WRITE SetStartDate)
    Q_PROPERTY(int SelectProductKind READ SelectProductKind WRITE SetSelectProductKind)
public:
    explicit TformSelectProduct(QWidget* AOwner = nullptr);

    TProductPickerXX& Picker() { return FPicker; }
    int SelectedProductNumber() const { return FPicker.SelectedProductNumber(); }
    QString SelectedProduct() const { return FPicker.SelectedProduct(); }
    void SetSelectedProduct(const QString& AValue) { FPicker.SetSelectedProduct(AValue); }
    int HotelNumber() const { return FPicker.HotelNumber; }
    void SetHotelNumber(int AValue) { FPicker.HotelNumber = AValue; }
    QString StartDate() const { return FPicker.StartDate; }
    // Sets the start and the end of the period.
    void SetStartDate(const QString& AValue) { FPicker.StartDate = FPicker.EndDate = AValue; }
    int SelectProductKind() const { return FPicker.SelectProductKind; }
    void SetSelectProductKind(int AValue) { FPicker.SelectProductKind = TDayProductsFields(AValue); }
    void SetMessage(const QString& AValue);

    // Reads the list and fills the grid.
    void LoadProducts();
    void bbOKClick();

    QTableWidget* ProductGrid() const { return FGrid; }
    QGroupBox* rgShowOptions() const { return FOptions; }
    QPushButton* bbOK() const { return FOK; }
    // The keeper of the user's arrangement (the chosen show option).
    TUIsetting* UISetting() const { return FSetting; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    // Escape is Cancel.
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void FillGrid();
    TProductPickerXX FPicker;
    QGroupBox* FOptions;
    QButtonGroup* FOptionButtons;
    QTableWidget* FGrid;
    QPushButton* FOK;
    QPushButton* FCancel;
    bool FColours = false;
    bool FFilling = false;
    TUIsetting* FSetting = nullptr;
};

} // namespace vendrix
