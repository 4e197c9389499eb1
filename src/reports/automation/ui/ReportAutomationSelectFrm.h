#pragma once
// "Select Digital Report": picks one of several automations of a report type.

#include "forms/FormOrvanta.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace vendrix {

class TTitleLabel;

class TReportAutomationSelectFrm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TReportAutomationSelectFrm(QWidget* AOwner = nullptr);

    // Adds an automation's name with its id.
    void AddItem(const QString& AName, int AValue);
    // The chosen id; -2 when none is chosen.
    int SelectedId() const;

private:
    TTitleLabel* FTitle = nullptr;
    QGroupBox* rgReportAutomation = nullptr;
    QVBoxLayout* FItems = nullptr;
    QButtonGroup* FGroup = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace vendrix
