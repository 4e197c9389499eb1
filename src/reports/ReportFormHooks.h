#pragma once
// What the report windows' logic asks of their windows: the progress window shown
// while a report is prepared, the printer dialog, the dialog that names the file
// of a file output, what opens a finished file, and the set-up of a report's
// automation. The report windows (reports/ui) fill the first three; the file
// opener's stand-in hands the file to the desktop; report automation fills the last.

#include "core/ReportAutomationTexts.h"

#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace vendrix {

// What the file dialog chose: accepted or not, the device (a TFileInfo device
// name) and the file.
struct TReportFileChoice {
    bool Accepted = false;
    QString DeviceType;
    QString FileName;
};

namespace TReportFormHooks {
// Shows the progress window with the caption until the returned token goes.
using TSplash = std::function<std::shared_ptr<void>(const QString& ACaption)>;
void SetSplash(TSplash ASplash);
std::shared_ptr<void> ShowSplash(const QString& ACaption);

// Asks for a printer and copies (APrinter holds the proposal); false when cancelled.
using TPrinterDialog = std::function<bool(const QString& ADocument, QString& APrinter, int& ACopies)>;
void SetPrinterDialog(TPrinterDialog ADialog);
bool ChoosePrinter(const QString& ADocument, QString& APrinter, int& ACopies);

// Asks for the kind and name of a report file (AProposal: the name proposed).
using TFileDialog = std::function<TReportFileChoice(const QString& AProposal, const QString& ADeviceType)>;
void SetFileDialog(TFileDialog ADialog);
TReportFileChoice ChooseFile(const QString& AProposal, const QString& ADeviceType);

// Opens a finished report file with the program the desktop associates with it.
using TFileOpener = std::function<void(const QString& AFileName)>;
void SetFileOpener(TFileOpener AOpener);
void OpenFile(const QString& AFileName);

// Opens the automation set-up of the report type over the report window AForm
// (the "Digital reports" button); nothing while none is installed.
using TAutomationSetup = std::function<void(QObject* AForm, TReportAutomationReportType AType)>;
void SetAutomationSetup(TAutomationSetup ASetup);
bool AutomationSetupInstalled();
void EditReportAutomation(QObject* AForm, TReportAutomationReportType AType);
} // namespace TReportFormHooks

} // namespace vendrix
