#pragma once
// The process-wide settings of report file output, and Save2File, which writes a
// report as the file they name. PDF is the file kind this engine writes.

#include <QString>

namespace vendrix {

class TReport;

struct TFileInfo {
    QString InitFileName; // default folder of exported files (set only when it exists)
    bool AllowPrintToFile = true;
    QString TextFileName; // the file of the next export
    bool ShowPrintDialog = true;
    int ModalResult = 0;

    const QString& DeviceType() const { return FDeviceType; }
    // "PDFFile" is kept as "pdf", "ExcelFile" as "xls".
    void SetDeviceType(const QString& AValue);
    // InitFileName (when that folder exists), print to file allowed, no file name,
    // device "XLSReport", print dialog on.
    void Init(const QString& AFileName);

private:
    QString FDeviceType;
};

// The settings, made by the first call of GetFileInfo; nullptr before.
TFileInfo* FileInfo();
TFileInfo& GetFileInfo();
// Drops the settings (the program's end; tests).
void FreeFileInfo();

class TReportBuilderComponent {
public:
    // Writes AReport to TFileInfo's TextFileName (or InitFileName + the document
    // name + ".pdf") as PDF and returns the file's name; TextFileName is cleared
    // afterwards. A file that cannot be written is told in a message box and gives
    // an empty name. Raises EOrvantaException when the settings do not exist yet
    // or the device is no PDF.
    static QString Save2File(TReport& AReport);
};

} // namespace vendrix
