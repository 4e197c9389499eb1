/*
 * Keeps one replaceable callback for each thing a report needs from its surroundings, so the
 * report logic can call it without knowing who answers. The setters install a callback; the other
 * functions fetch it at the moment of the call and, except for the file opener, cope with none
 * being there.
 */
#include "reports/ReportFormHooks.h"

#include "core/ServicePoint.h"
#include "core/FileViewer.h"

namespace vendrix {

namespace {

TServicePoint<TReportFormHooks::TSplash> splash("reports: progress window of a report", "reports");
TServicePoint<TReportFormHooks::TPrinterDialog> printerDialog("reports: printer dialog of a report", "reports");
TServicePoint<TReportFormHooks::TAutomationSetup> automationSetup("reports/ui: automation set-up of a report window",
                                                                  "reports/automation");
TServicePoint<TReportFormHooks::TFileDialog> fileDialog("reports: file dialog of a report", "reports");
// This point has an answer of its own from the start, which is why OpenFile calls the result of
// Get without testing it.
TServicePoint<TReportFormHooks::TFileOpener> fileOpener("reports: report file opener", TServicePoints::kStandInAnswers,
                                                        [](const QString& AFileName) { TFileViewer::Open(AFileName); });

} // namespace

namespace TReportFormHooks {

void SetSplash(TSplash ASplash)
{
    splash.Install(std::move(ASplash));
}

std::shared_ptr<void> ShowSplash(const QString& ACaption)
{
    const TSplash show = splash.Get();
    // Without a progress window the token is null, and the report is prepared all the same.
    return show ? show(ACaption) : nullptr;
}

void SetPrinterDialog(TPrinterDialog ADialog)
{
    printerDialog.Install(std::move(ADialog));
}

bool ChoosePrinter(const QString& ADocument, QString& APrinter, int& ACopies)
{
    const TPrinterDialog dialog = printerDialog.Get();
    // With no dialog installed the answer is false, the same as a cancelled dialog, and APrinter
    // and ACopies stay as they were.
    return dialog && dialog(ADocument, APrinter, ACopies);
}

void SetFileDialog(TFileDialog ADialog)
{
    fileDialog.Install(std::move(ADialog));
}

TReportFileChoice ChooseFile(const QString& AProposal, const QString& ADeviceType)
{
    const TFileDialog dialog = fileDialog.Get();
    // The default choice has Accepted false, so a missing dialog counts as cancelled.
    return dialog ? dialog(AProposal, ADeviceType) : TReportFileChoice{};
}

void SetFileOpener(TFileOpener AOpener)
{
    fileOpener.Install(std::move(AOpener));
}

void SetAutomationSetup(TAutomationSetup ASetup)
{
    automationSetup.Install(std::move(ASetup));
}

bool AutomationSetupInstalled()
{
    return automationSetup.Installed();
}

void EditReportAutomation(QObject* AForm, TReportAutomationReportType AType)
{
    if (const TAutomationSetup setup = automationSetup.Get())
        setup(AForm, AType);
}

void OpenFile(const QString& AFileName)
{
    // Callers pass on the name an output returned without testing it; an empty one means there is
    // no file to open.
    if (!AFileName.isEmpty())
        fileOpener.Get()(AFileName);
}

} // namespace TReportFormHooks

} // namespace vendrix
