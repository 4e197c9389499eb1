#pragma once
// The standard layout of a report window: five option panels (period, status,
// display, sort by, filters) shown together or one at a time by the menu buttons
// beside them, the Excel format choice in the display panel and the "Digital
// reports" button, which opens the report's automation set-up (shown once report
// automation installs it).

#include "core/ReportAutomationTexts.h"
#include "reports/ui/ReportMDIForm.h"

#include <QDate>
#include <QList>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QWidget;

namespace vendrix {

class TStandardReportModulForm_W10 : public TqxhReportMDIForm_W10 {
    Q_OBJECT
public:
    TStandardReportModulForm_W10(QWidget* AOwner, std::unique_ptr<TReportFormXX> AController);
    ~TStandardReportModulForm_W10() override;

    // A panel of the layout table: its usage, top, the panel it stacks under in
    // "All", its top there and its indent.
    struct TDynamicFittetColumn {
        QString ComponentName;
        TUsageType UsageType;
        int Top;
        QString StackUnder;
        int StackedTop;
        int Indent;
    };
    static const QList<TDynamicFittetColumn>& LayoutTable();
    static constexpr int kPanelBottomMargin = 20;

    // Shows the panels of AUsage (all for utAll) and arranges them; AImage, when
    // visible, shows "selected".
    virtual void ShowUsage(TUsageType AUsage, QLabel* AImage);
    // The report does without APanel: it and its menu button stay hidden whatever
    // the window shows (all panels, one of them, after a resize or a language switch).
    // A report's own hide() of one of the panels does the same.
    void LeaveOut(QScrollArea* APanel);
    // What every menu button runs: releases all, shows the usage of the sender.
    void MenuButton_AllClick(QToolButton* ASender);

    QDate Fromdate() const { return Controller().GetFromDate(); }
    QDate Todate() const { return Controller().GetToDate(); }
    bool HasPreview = true;
    bool ArrangeSlideToogles = true;

    // The report type whose automation set-up "Digital reports" opens.
    void SetReportAutomationType(TReportAutomationReportType AType);
    // Through TReportFormHooks::EditReportAutomation, which report automation fills.
    void EditReportAutomation(TReportAutomationReportType AType);

    QScrollArea* PeriodPanel = nullptr;
    QScrollArea* StatusPanel = nullptr;
    QScrollArea* DisplayPanel = nullptr;
    QScrollArea* SortByPanel = nullptr;
    QScrollArea* FilterPanel = nullptr;
    QFrame* ButtonPanel = nullptr;
    QToolButton* MenuButton_Period = nullptr;
    QToolButton* MenuButton_SortBy = nullptr;
    QToolButton* MenuButton_Display = nullptr;
    QToolButton* MenuButton_Filters = nullptr;
    QToolButton* MenuButton_All = nullptr;
    QToolButton* MenuButton_Status = nullptr;
    QFrame* pnlReportAutomationB = nullptr;
    QPushButton* bbtnReportAutomationb = nullptr;
    QFrame* pnlExcelFormat = nullptr;
    QRadioButton* rbExcelFormatOld = nullptr;
    QRadioButton* rbExcelFormatNew = nullptr;

    // The content widget of a panel, where a report puts its controls.
    static QWidget* PanelContent(QScrollArea* APanel);
    // The information image of a panel.
    QLabel* InfoImage(QScrollArea* APanel) const;
    static bool ImageSelected(const QLabel* AImage);

protected:
    void ControlsToController() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void SetFormComponents() override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    // The window's natural size, the same in every language, so that a window
    // switched to a language and one opened in it are laid out alike.
    QSize sizeHint() const override;
    void changeEvent(QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void FormResize();
    // The menu button of the view shown: the one the user chose, or "All".
    QToolButton* ChosenButton() const;
    QScrollArea* PanelNamed(const QString& AName) const;
    bool IsLeftOut(const QScrollArea* APanel) const;
    // The top of AColumn's panel when all panels show: under the panel it stacks
    // under, or in that panel's place when the report does without it.
    int TopInAll(const TDynamicFittetColumn& AColumn) const;
    // The width APanel needs to show its controls' captions as they stand now.
    static int NeededWidth(QScrollArea* APanel);
    // What APanel takes beside its controls.
    static int PanelMargins(QScrollArea* APanel);
    // The panels' check box, radio button and label captions wrapped to a column
    // that wide, or on one line (0).
    void WrapPanelCaptions(int AColumnWidth);
    QScrollArea* MakePanel(const char* AName, const char* ACaption);
    QToolButton* MakeMenuButton(const char* AName, const char* ACaption);
    static void SetImageSelected(QLabel* AImage, bool ASelected);

    QScrollArea* FPanelScroller = nullptr;
    QWidget* FPanelArea = nullptr;
    bool FResizing = false;
    QToolButton* FChosen = nullptr;
    QString FDefaultTitle;
    // Each panel with its caption, title label and information image.
    struct TPanel {
        QScrollArea* Panel;
        const char* Caption;
        QLabel* Title;
        QLabel* Info;
        // The report does without it (LeaveOut).
        bool LeftOut;
    };
    QList<TPanel> FPanels;
    QList<QPair<QToolButton*, const char*>> FButtons;
    TReportAutomationReportType FReportAutomationType = rartSettlement;
    bool FReportAutomationTypeSet = false;
};

} // namespace vendrix
