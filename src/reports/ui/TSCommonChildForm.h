/*
 * Declares one form class that holds the widgets and behaviour for all report kinds, and three
 * thin subclasses that choose the kind through the constructor. The widgets are plain members that
 * the form creates in FormCreate, while the report's data and options live in the controller
 * reached through XX(). Protected overrides move state between the two at the base class's
 * request; the private methods do the same after a click.
 */
#pragma once
// The settlement, turnover and transaction report window, one window in three
// kinds: the period with its hours, the display toggles, the sort, and the hotel,
// department, staff, ware-group, ware, project-code and hall-type lists.

#include "reports/TSCommonXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QToolButton;

namespace vendrix {

class TTSCommonChildForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    TTSCommonChildForm(QWidget* AOwner, TChosenChildFormType AKind, const QString& AReportName = QString());
    ~TTSCommonChildForm() override;

    // The cast isn't checked at run time. It holds because the constructor gives the base a
    // TTSCommonXX; a subclass that supplied another controller would break every use of it. The
    // reference can be written to although the method is const.
    TTSCommonXX& XX() const { return static_cast<TTSCommonXX&>(Controller()); }

    // All widget pointers start as null and are set in FormCreate. changeEvent tests lblFrom, and
    // ShowToggles tests cbMoved, to tell whether that has happened. The widgets have Qt parents,
    // so the form doesn't delete them itself.
    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    QTimeEdit* dtpFromHour = nullptr;
    QTimeEdit* dtpToHour = nullptr;
    QCheckBox* cbForAllDays = nullptr;

    QToolButton* bbTotals = nullptr;
    QCheckBox* cbTransferAsWare = nullptr;
    // This box and cbDeleted have three states, where half-checked means that such entries are
    // included; the other boxes are plain on or off.
    QCheckBox* cbMoved = nullptr;
    QCheckBox* cbDeleted = nullptr;
    QCheckBox* cbOriginalTransOnly = nullptr;
    QCheckBox* cbPayment = nullptr;
    QCheckBox* cbTurnover = nullptr;
    QCheckBox* cbTableTransOnly = nullptr;
    QCheckBox* cbOnlyChargedByCard = nullptr;
    QCheckBox* cbShowTableTotals = nullptr;
    QCheckBox* cbShowWareNumbers = nullptr;
    QCheckBox* cbShowDeleteNote = nullptr;
    QCheckBox* cbOpenStatus = nullptr;
    QCheckBox* cbShowGroupSubtotals = nullptr;
    QCheckBox* cbShowOwnerRoomInfo = nullptr;
    QCheckBox* cbInclVAT = nullptr;

    QRadioButton* rbWare = nullptr;
    QRadioButton* rbStaff = nullptr;
    QRadioButton* rbDepartment = nullptr;
    QRadioButton* rbDate = nullptr;
    QRadioButton* rbDateAndTime = nullptr;
    QRadioButton* rbTable = nullptr;
    QRadioButton* rbOwnerHouseNumber = nullptr;
    QRadioButton* rbOwnerHouseType = nullptr;

    TOrvantaCheckListBox* rcblHotel = nullptr;
    TOrvantaCheckListBox* clbDepartment = nullptr;
    TOrvantaCheckListBox* clbUser = nullptr;
    TOrvantaCheckListBox* rzclWaregroup = nullptr;
    TOrvantaCheckListBox* rzclWare = nullptr;
    TOrvantaCheckListBox* clbProjectCode = nullptr;
    TOrvantaCheckListBox* clbHallType = nullptr;
    // The next four form two exclusive pairs, one for groups and one for wares. In each pair
    // exactly one is meant to be on.
    QToolButton* sbSortWaregroupByName = nullptr;
    QToolButton* sbSortWaregroupBySortNumber = nullptr;
    QToolButton* sbSortWareByName = nullptr;
    QToolButton* sbSortWareBySortNumber = nullptr;
    QToolButton* cbDeletedWare = nullptr;
    QToolButton* spedIncludeDeletedUser = nullptr;
    QLabel* lblTableNumber = nullptr;
    QLineEdit* edTableNumber = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowDates();
    void ShowToggles();
    void ShowAll();
    void ReadAll();
    void HotelsChanged();
    void WareGroupsChanged();
    QList<QPair<QRadioButton*, TTSCommonSort>> Sorts() const;

    // Holds the filter sections in the order they were added, which the titles rely on, and the
    // Filling flag that the handlers share.
    TReportCheckSections FSections;
};

// The window of each kind, as the menu and the main window open it.
class TSettlementReportForm : public TTSCommonChildForm {
    Q_OBJECT
public:
    // The subclasses differ in this number and in the kind they pass on; the layout follows from
    // the kind alone.
    static constexpr int kRight = 8;
    explicit TSettlementReportForm(QWidget* AOwner) : TTSCommonChildForm(AOwner, ccftSettlement) {}
};

class TTurnoverReportForm : public TTSCommonChildForm {
    Q_OBJECT
public:
    static constexpr int kRight = 9;
    explicit TTurnoverReportForm(QWidget* AOwner) : TTSCommonChildForm(AOwner, ccftTurnover) {}
};

class TTransactionsReportForm : public TTSCommonChildForm {
    Q_OBJECT
public:
    static constexpr int kRight = 11;
    explicit TTransactionsReportForm(QWidget* AOwner) : TTSCommonChildForm(AOwner, ccftTransactions) {}
};

} // namespace vendrix
