#pragma once
// The process-wide settings of report file output, and TReportBuilderComponent,
// which writes a report as the file they name (PDF, HTML, XLSX, CSV or XML, by
// the device type) or mails it with TEmailInfo's settings.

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
    // The file of an Excel device ("ExcelFile", "xls", "XLSReport") when no name
    // is set: InitFileName + TEmailInfo's subject (made a valid file name) +
    // ".xlsx", "Report.xlsx" without a subject; else TextFileName.
    QString ExcelFileName() const;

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
    // Writes AReport as the file kind of TFileInfo's device to its TextFileName
    // (or the Excel file name, or InitFileName + the document name + the kind's
    // extension) and returns the file's name; TextFileName is cleared and the
    // Excel column spacing put back afterwards. With the print dialog on, a file
    // that cannot be written is told in a message box and gives an empty name.
    // Without it the report is written to a file of its own first and then
    // copied; when the copy fails the user is told where the file is, and that
    // file's name is returned. Raises EOrvantaException when the settings do not
    // exist yet.
    static QString Save2File(TReport& AReport);
    // Device "XLSReport" (the layout as a sheet), then Save2File.
    static QString Excel(TReport& AReport);
    // The main pipeline's rows as a new temporary ".xlsx" file, whose name it
    // returns.
    static QString ExcelData(TReport& AReport);
    // Mails AReport as TEmailInfo says (the file: its folder, the subject or the
    // report's document name made a valid file name, AUserIdNumber and its
    // extension; removed afterwards). Shows TEmailInfo's Msg instead when set, and
    // a message when the folder cannot be reached. True when the mail went.
    static bool Email(TReport& AReport, int AUserIdNumber, int AHotelCustomerNumber);
    // The end of a file output's dialog: its result (mrOk …) in ModalResult, the
    // device chosen in DeviceType and the file in TextFileName.
    static void OnPrintDialogClose(int AModalResult, const QString& ADeviceType, const QString& AFileName);
    // The column spacing of the next file output; Save2File puts back 11000.
    static void SetExcelColSpacing(int AExcelColSpacing);
    static int ExcelColSpacing();
};

} // namespace vendrix
