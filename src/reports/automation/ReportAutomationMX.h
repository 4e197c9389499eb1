#pragma once
// The automation list with its run log: the list (master) shows each automation
// with its report type's display name, the log (detail) the runs of the current
// automation. The class side deletes an automation with everything that hangs on
// it and writes a run's log entry, both on the caller's state inside its unit of
// work (the caller commits; a failure raises and the caller rolls back).

#include "core/ReportAutomationTexts.h"
#include "data/framework/BaseMX.h"
#include "reports/automation/ReportAutomationFX.h"
#include "reports/automation/ReportAutomationLogFX.h"

#include <QDateTime>
#include <memory>

namespace vendrix {

class TqxObserver;

class TReportAutomationMX : public TBaseMX {
public:
    explicit TReportAutomationMX(TDbState* AState = nullptr);
    ~TReportAutomationMX() override;
    QString ClassName() const override { return QStringLiteral("TReportAutomationMX"); }

    // The automation, its hotel links, its log rows and the log texts they name.
    // True; nothing for an id below 1.
    static bool DeleteReportAutomation(TDbState* AState, int AReportAutomationId);
    // A log text by AUserIdNumber at ADateTime and the automation's log row naming it
    // (and the occurrence ARPSId when above 0). True.
    static bool CreateReportAutomationLog(TDbState* AState, int AReportAutomationId, int AUserIdNumber,
                                          const QString& ALogText, const QDateTime& ADateTime, int ARPSId);

    // Reads the list and the log again. True.
    bool RefreshData(TDbState* AState, const TReportAutomationReportTypeSet& ARepAutSet, int AHotelCustomerNumber,
                     bool AOnlyWorkList);
    bool DoRunAfterScroll() const { return FDoRunAfterScroll; }
    void SetDoRunAfterScroll(bool AValue) { FDoRunAfterScroll = AValue; }
    // Filters the log to the list's current automation.
    void FilterLog();

    bool ApplyData() override;
    void DiscardData() override {}
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override;
    bool GetModified() override { return false; }
    void ValidateRowData(TDataSet* ADataSet) override { Q_UNUSED(ADataSet) }
    bool ValidateData() override;

private:
    std::unique_ptr<TReportAutomationFX> FList;
    std::unique_ptr<TReportAutomationLogFX> FLog;
    std::unique_ptr<TqxObserver> FListObserver;
    bool FDoRunAfterScroll = true;
};

} // namespace vendrix
