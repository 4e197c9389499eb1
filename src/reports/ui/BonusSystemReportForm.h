#pragma once
// The bonus points report window ("Bonus Points"): the period with Today and
// Yesterday, the hotels, the bonus cards typed or swiped into a list ("Add",
// "Remove", "Clear"), "Include all trans.", "Incl. expired points" (with
// hsUseBonusPointsExpired), "Turnover manuel wares" and the order.

#include "reports/BonusSystemReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TBonusSystemReportForm : public TStandardReportModulForm_W10, public TNotifySubscriberBase {
    Q_OBJECT
public:
    explicit TBonusSystemReportForm(QWidget* AOwner);
    ~TBonusSystemReportForm() override;

    QString ClassName() const override { return QStringLiteral("TBonusSystemReportForm"); }
    TBonusSystemReportXX& XX() const { return static_cast<TBonusSystemReportXX&>(Controller()); }

    // Card reads: the hourglass while a card is read; a swiped bonus card is listed.
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    TOrvantaCheckListBox* rzclHotel = nullptr;
    QLabel* lblCardNumber = nullptr;
    QLineEdit* edtCardNumber = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnClear = nullptr;
    QListWidget* lbCards = nullptr;
    QCheckBox* cbIncludeAll = nullptr;
    QCheckBox* cbIncludeExpired = nullptr;
    QCheckBox* cbManualWares = nullptr;
    // In the order of TBonusReportSort.
    QList<QRadioButton*> SortButtons;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowDates();
    void ShowControls();
    void ShowCards();
    void AddClick();

    TReportCheckSections FSections;
    // The window's own wait cursor while a card is read.
    TCardReadCursor FCardReadCursor{[this](bool AWait) { AWait ? setCursor(Qt::WaitCursor) : unsetCursor(); }};
};

} // namespace vendrix
