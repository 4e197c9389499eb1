/*
 * Keeps two in-memory datasets in step: the automations and the log rows of the current one.
 * RefreshData loads both, and from then on an observer on the list calls FilterLog whenever the
 * current row changes. The static methods use none of this state and only order the calls to the
 * table classes.
 */
#include "reports/automation/ReportAutomationMX.h"

#include "data/Observer.h"
#include "data/sets/BasicClient.h"
#include "diagnostics/LogOrvantaFX.h"
#include "reports/automation/ReportAutomationCustomerXTabFX.h"

#include <QStringList>

namespace vendrix {

TReportAutomationMX::TReportAutomationMX(TDbState* AState) : TBaseMX(AState) {}

// Defined here because the header only declares TqxObserver, and unique_ptr needs the full type to
// delete it.
TReportAutomationMX::~TReportAutomationMX() = default;

bool TReportAutomationMX::DeleteReportAutomation(TDbState* AState, int AReportAutomationId)
{
    if (AReportAutomationId <= 0)
        return true;
    // The log texts are found through the log rows, so they go first.
    TLogOrvantaFX::DeleteLogNumbers(AState, TReportAutomationLogFX::LogNumbers(AState, AReportAutomationId));
    TReportAutomationLogFX::DeleteForAutomation(AState, AReportAutomationId);
    // The links go before the automation's own row, so none is left pointing at a deleted
    // automation.
    TReportAutomationCustomerXTabFX::DeleteForAutomation(AState, AReportAutomationId);
    TReportAutomationFX::Delete(AState, AReportAutomationId);
    return true;
}

bool TReportAutomationMX::CreateReportAutomationLog(TDbState* AState, int AReportAutomationId, int AUserIdNumber,
                                                    const QString& ALogText, const QDateTime& ADateTime, int ARPSId)
{
    // The text is written first because the log row needs its number.
    const int logNumber = TLogOrvantaFX::Log(AState, ADateTime, AUserIdNumber, ALogText);
    TReportAutomationLogFX::Insert(AState, AReportAutomationId, logNumber, ARPSId);
    return true;
}

bool TReportAutomationMX::RefreshData(TDbState* AState, const TReportAutomationReportTypeSet& ARepAutSet,
                                      int AHotelCustomerNumber, bool AOnlyWorkList)
{
    SetState(AState);
    // Off while loading: the loop below scrolls through the whole list and would filter the log at
    // each row.
    const bool runAfterScroll = FDoRunAfterScroll;
    FDoRunAfterScroll = false;
    // The list and its observer are created once; later calls close and reuse them, so the
    // observer is not attached twice.
    if (!FList) {
        FList = std::make_unique<TReportAutomationFX>(AState);
        FListObserver = FList->Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
                if (AMsg == reAfterScroll || AMsg == reAfterOpen)
                    FilterLog();
            }));
    } else {
        FList->Client().Close();
        FList->Close();
    }
    FList->SelectForReportAutomationView(ARepAutSet, AHotelCustomerNumber, AOnlyWorkList);
    FList->Open();
    TBasicClient& list = FList->Client();
    list.Open();
    // The report type's number gives way to its display name, in memory only.
    const QStringList names = ReportAutomationReportTypeNames();
    for (list.First(); !list.Eof(); list.Next()) {
        const int type = list.FieldByName(QStringLiteral("BasedOnReport")).toInt();
        list.Edit();
        // The type number serves as the index into the names; one outside the list gives an empty
        // text.
        list.SetFieldByName(QStringLiteral("BasedOnReport"), names.value(type));
        list.Post();
    }
    // Folds the renamed rows into the loaded data, so that ApplyData does not take the names for
    // edits to store.
    list.MergeChangeLog();
    list.First();
    if (!FLog) {
        FLog = std::make_unique<TReportAutomationLogFX>(AState);
    } else {
        FLog->Client().Close();
        FLog->Close();
    }
    FLog->SelectForReportAutomation();
    FLog->Open();
    FLog->Client().Open();
    // Restored before FilterLog, which returns at once while the flag is off.
    FDoRunAfterScroll = runAfterScroll;
    FilterLog();
    return true;
}

void TReportAutomationMX::FilterLog()
{
    if (!FDoRunAfterScroll || !FList || !FLog || !FLog->Client().Active())
        return;
    TBasicClient& list = FList->Client();
    // A closed or empty list gives -1, which no log row carries, so the log shows empty.
    const int id = list.Active() && !list.IsEmpty() ? list.FieldByName(QStringLiteral("PK_ReportAutomationId")).toInt()
                                                    : -1;
    TBasicClient& log = FLog->Client();
    const int column = log.FieldIndex(QStringLiteral("FK_ReportAutomationId"));
    // Off while the condition is swapped; switching it on again applies the new id.
    log.SetFiltered(false);
    log.SetFilter([column, id](const QVariantList& AValues) { return AValues.at(column).toInt() == id; });
    log.SetFiltered(true);
}

bool TReportAutomationMX::ApplyData()
{
    // Before the first RefreshData there is no list, and nothing to store counts as success.
    return !FList || FList->ApplyClientUpdates();
}

TBasicClient* TReportAutomationMX::GetMasterDataset()
{
    return FList ? &FList->Client() : nullptr;
}

TBasicClient* TReportAutomationMX::GetDetailDataset()
{
    return FLog ? &FLog->Client() : nullptr;
}

bool TReportAutomationMX::ValidateData()
{
    ValidateDataSet() = TValidateDataSet();
    return true;
}

} // namespace vendrix
