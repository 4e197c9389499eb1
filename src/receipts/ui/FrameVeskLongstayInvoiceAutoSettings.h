#pragma once
// The long-stay page of the customer card: when a guest's invoice is made, in
// advance or in arrears, the notice and the bill layout. The values and the
// rules of saving are TVeskLongstaySettingsXX's; the frame shows and edits them.

#include "receipts/VeskLongstaySettingsXX.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace vendrix {

class TDbState;

class TFrameVeskLongstayInvoiceAutoSettings : public QWidget, public IVeskLongstaySettingsView {
    Q_OBJECT
public:
    explicit TFrameVeskLongstayInvoiceAutoSettings(QWidget* AParent = nullptr);

    void Load(TDbState* AState, int AInvoiceAutoSettingId, int AHotelCustomerNumber, bool AIsNew) override;
    // The terms' Id for the customer (-1 when never loaded).
    int Save(TDbState* AState, bool AIsNew) override;
    // Shows the days for "Compare to Arrival date", the pattern for "Recurring".
    void VeskLongstayChanged();

    TVeskLongstaySettingsXX& Terms() { return FTerms; }
    QSpinBox* NotificationDays() const { return FNoticeDays; }
    QSpinBox* ArrivalDays() const { return FArrivalDays; }
    QComboBox* Pattern() const { return FPattern; }
    QComboBox* Layout() const { return FLayout; }
    QRadioButton* CompareToArrival() const { return FCompare; }
    QRadioButton* Recurring() const { return FRecurring; }
    QWidget* ArrivalPanel() const { return FArrivalPanel; }
    QWidget* PatternPanel() const { return FPatternPanel; }

private:
    void FillLists();
    void Show();
    void Take();
    static void Select(QComboBox* ABox, int AKey);

    TVeskLongstaySettingsXX FTerms;
    QSpinBox* FNoticeDays = nullptr;
    QCheckBox* FSendSMS = nullptr;
    QComboBox* FLayout = nullptr;
    QRadioButton* FCompare = nullptr;
    QRadioButton* FRecurring = nullptr;
    QWidget* FArrivalPanel = nullptr;
    QSpinBox* FArrivalDays = nullptr;
    QWidget* FPatternPanel = nullptr;
    QComboBox* FPattern = nullptr;
    QRadioButton* FArrears = nullptr;
    QRadioButton* FPreBill = nullptr;
};

} // namespace vendrix
