#pragma once
// The edit dialog of code tables valid for a period: a "Duration" page with the
// choice "Infinite" or "Period" (the master field "Period", 0 or 1) and the dates
// "FromDate" and "ToDate", which can be edited only for "Period".

#include "dialogs/LookupEditDialog.h"

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QTabWidget;

namespace vendrix {

class TLookupEditPeriodDialog : public TLookupEditDialog {
    Q_OBJECT
public:
    explicit TLookupEditPeriodDialog(QWidget* AOwner = nullptr);

    void UpdateFromData() override;
    // The master's "Period" changed: show the data again.
    void ListSourceDataChange(const QString& AFieldName);
    void PeriodRadioGroupClick();

    QTabWidget* PageControl() const { return FPageControl; }
    QWidget* DurationSheet() const { return FDurationSheet; }
    QButtonGroup* PeriodRadioGroup() const { return FPeriodRadioGroup; }
    QDateEdit* FromDateEdit() const { return FFromDateEdit; }
    QDateEdit* ToDateEdit() const { return FToDateEdit; }
    // The chosen period kind: 0 infinite, 1 period (none chosen counts as 0).
    int PeriodValue() const;

protected:
    void UpdateControls() override;

private:
    void WriteField(const QString& AFieldName, const QVariant& AValue);
    QTabWidget* FPageControl;
    QWidget* FDurationSheet;
    QGroupBox* FDurationGroupBox;
    QButtonGroup* FPeriodRadioGroup;
    QDateEdit* FFromDateEdit;
    QDateEdit* FToDateEdit;
    bool FReading = false;
};

} // namespace vendrix
