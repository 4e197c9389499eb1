#pragma once
// The cash box X/Z report window: one hotel and one day (the calendar's), the
// cash boxes a page each when wanted, deleted boxes too when asked, and the
// country whose fiscal rules the output follows. Opening it brings the cash
// boxes' grand totals up to date first.

#include "reports/CashBoxReportXX.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TCashBoxReportForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    // The till's function that grants the X/Z report.
    static constexpr int kRight = 30;

    explicit TCashBoxReportForm(QWidget* AOwner);
    ~TCashBoxReportForm() override;

    TCashBoxReportXX& XX() const { return static_cast<TCashBoxReportXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    TOrvantaCheckListBox* rcblHotel = nullptr;
    QPushButton* btnHotelsAll = nullptr;
    QPushButton* btnHotelsNone = nullptr;
    QToolButton* sbPagePerCashBox = nullptr;
    QCheckBox* cbIncludeDeleted = nullptr;
    QCheckBox* rbNorway = nullptr;
    QCheckBox* rbSweden = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowDate();
    void btnHotelsAllClick(bool AAll);
    void rcblHotelClickCheck(int AIndex);

    QLabel* FHotelTitle = nullptr;
    bool FChecking = false;
};

} // namespace vendrix
