#pragma once
// The process-wide settings of report mail: sender, folder and file kind of the
// mailed file, and the subject, which report windows set to their title and
// period before output.

#include "reports/engine/ReportMail.h"

#include <QString>

namespace vendrix {

struct TEmailInfo {
    // When set, a report mail shows this text instead of mailing.
    QString Msg;
    QString ReportFilePath; // folder of the mailed files, with a trailing "/"
    QString ReportFileExt;  // ".htm", ".pdf" or ".xlsx"
    TExtraDevicesFormat Format = edfPDF;
    QString FromName, From;
    QString To_;
    QString Body;
    QString Subject;

    const QString& FileName() const { return FFileName; }
    // Makes the file's folder.
    void SetFileName(const QString& AFileName);

    // Clears Msg, keeps the sender and the folder (the program's folder +
    // "reports/" when empty) and maps the file kind of hsReportFileExt: 0 HTML,
    // 3 Excel (written as XLSX), anything else PDF; RTF (2) and TIFF (4) are not
    // written, PDF is, with a log line.
    void Init(const QString& AFromName, const QString& AFrom, const QString& AFilePath, int AFileExt);

private:
    QString FFileName;
};

// The settings, made by the first call of GetEmailInfo; nullptr before.
TEmailInfo* EmailInfo();
TEmailInfo& GetEmailInfo();
void FreeEmailInfo();

// AText with the characters a file name may not hold replaced by "_".
QString ValidFileName(const QString& AText);

} // namespace vendrix
