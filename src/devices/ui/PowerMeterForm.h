#pragma once
// "Power meter charger": the room's hand-read power meter at check-out. The status
// stored for the room is the arrival reading; the user types the departure reading
// on the keyboard or its number pad, and the form shows the amount at the price of
// the room type's power ware. The caller stores and posts after OK.

#include "core/Currency.h"
#include "forms/FormOrvanta.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TRCADigital;

enum TPowerMeterEnterType { pmetNotDefined, pmetArrivalStatus, pmetDepartureStatus, pmetAmount };

class TFormPowerMeter : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormPowerMeter(QWidget* AOwner = nullptr);

    // The room's key: reads its type, stored status and displayed number, and the
    // power ware of its type. Without a power ware nothing is shown.
    void SetRoomNumber(int ARoomKey);

    int ArrivalStatus() const;
    int DepartureStatus() const;
    int PowerChargeWare() const { return FPowerChargeWare; }
    QString WareName() const { return FWareName; }
    TCurrency UnitPrice() const { return FUnitPrice; }
    TPowerMeterEnterType EnterType() const { return FEnterType; }
    void ChangeEnterType(TPowerMeterEnterType AType);

    TRCADigital* RCADigitalArrivalPowerStatus() const { return FArrival; }
    TRCADigital* RCADigitalDeparturePowerStatus() const { return FDeparture; }
    TRCADigital* RCADigitalAmount() const { return FAmount; }
    QLabel* PanelRoom() const { return FPanelRoom; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbCancel() const { return FCancel; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();
    void KeyBufferChange();
    void Recalculate();
    void Charge();
    TRCADigital* DisplayOf(TPowerMeterEnterType AType) const;

    TPowerMeterEnterType FEnterType = pmetNotDefined;
    int FRoomType = 0;
    int FPowerStatus = 0;
    QString FRoomDisplay;
    QString FArrivalText;
    QString FDepartureText;
    int FPowerChargeWare = 0;
    QString FWareName;
    TCurrency FUnitPrice;
    QLineEdit* FKeyBuffer;
    QLabel* FPanelArrival;
    QLabel* FImageArrival;
    TRCADigital* FArrival;
    QLabel* FPanelDeparture;
    QLabel* FImageDeparture;
    TRCADigital* FDeparture;
    QLabel* FPanel2;
    TRCADigital* FAmount;
    QLabel* FCurrencyCode;
    QLabel* FPanelRoom;
    QPushButton* FOK;
    QPushButton* FCancel;
};

} // namespace vendrix
