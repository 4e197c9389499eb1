#pragma once
// The report output settings of the login: the sender and file kind of report
// mail and the folder of report files, set from the hotel settings after every
// login.

namespace vendrix {

namespace TReportOutputSettings {
// TEmailInfo.Init with the login hotel's mail sender, hsExcelFileLocation and
// hsReportFileExt; TFileInfo.Init with hsExcelFileLocation.
void Init();
} // namespace TReportOutputSettings

} // namespace vendrix
