#pragma once
// The report files besides PDF: the printed pages as one HTML file (pictures
// inline as data URLs), as a sheet (the texts of each printed line in the columns
// their left edges give) written as XLSX, CSV (RFC 4180) or XML, and a dataset's
// rows as a sheet (the Excel data export). XLSX is written by libxlsxwriter.

#include "core/FormatSettings.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

namespace vendrix {

class TDataSet;
class TReport;

// The kinds of report file the engine writes.
enum TReportFileKind { rfkPdf, rfkHtml, rfkXlsx, rfkXlsxData, rfkCsv, rfkXml };

// A cell's value of its own kind: a number (double) or a date (QDateTime), with the
// sheet's number format it shows in ("#,##0.00", "dd.mm.yyyy"; none: as it stands).
struct TSheetValue {
    QVariant Value;
    QString NumberFormat;
};

// Rows of cells, the first row of a data sheet its field names. Values: the cells
// that are numbers or dates by (row, column); an XLSX sheet writes them as such,
// the other files the texts.
struct TReportSheet {
    QList<QStringList> Rows;
    QMap<std::pair<int, int>, TSheetValue> Values = {};
};

// The printed texts: one row per distinct top on a page, pages one after the other;
// a text's column is the rank of its left edge (to 1 mm) among all left edges. A
// data field of a number or date column, and a sum or count, alone in its cell
// keeps its value, in the sheet's form of its display format.
TReportSheet ReportSheet(TReport& AReport);
// The rows of ADataSet from its first, headed by the field names; the cursor is
// put back. A numeric field's cells are numbers, in the sheet's form of the display
// format AFormats gives it (by the field's name in lower case), else of its money
// or decimal digits; a date or date-time field's cells are dates in that format or
// the settings' short date (a date-time with its hours and minutes); every other
// field, a text of digits too, gives texts; null gives an empty cell.
TReportSheet DataSheet(TDataSet& ADataSet, const TFormatSettings& ASettings = TFormatSettings(),
                       const QMap<QString, QString>& AFormats = {});

// Each raises EOrvantaException when the file cannot be written.
void WriteReportHtml(TReport& AReport, const QString& AFileName);
// AColumnSpacing: the Excel column spacing, 1000 to a character of column width.
void WriteSheetXlsx(const TReportSheet& ASheet, const QString& AFileName, int AColumnSpacing = 11000);
void WriteSheetCsv(const TReportSheet& ASheet, const QString& AFileName);
// Every cell in double quotes (its quotes doubled), separated by ",", CRLF lines.
void WriteSheetQuoted(const TReportSheet& ASheet, const QString& AFileName);
void WriteSheetXml(const TReportSheet& ASheet, const QString& AFileName);
// The rows as lines of tab-separated cells (CRLF), and as one HTML table whose
// first row is its head.
void WriteSheetText(const TReportSheet& ASheet, const QString& AFileName);
void WriteSheetHtml(const TReportSheet& ASheet, const QString& AFileName);

// A grid's file export by kind: 0 text, 1 and 8 Excel, 2 HTML, 3 XML, 4 CSV; null
// for any other kind. The kind a file's extension names (txt, xls, html, xml,
// csv, xlsx), -1 for another; the file dialog's filter of those extensions.
using TSheetWriter = void (*)(const TReportSheet& ASheet, const QString& AFileName);
TSheetWriter SheetWriterOfKind(int AKind);
int SheetKindOfFile(const QString& AFileName);
QString SheetFileFilter();

// The file kind a device name of TFileInfo writes and its extension. "RTFFile",
// "GraphicFile", "LotusFile" and "QuattroFile" write PDF (AReplaced is set);
// "xls", "XLSReport" and "ExcelFile" write XLSX.
TReportFileKind ReportFileKindOfDevice(const QString& ADeviceType, bool* AReplaced = nullptr);
QString ReportFileExtension(TReportFileKind AKind);
// The kind a file name's extension names ("pdf"; "htm" and "html"; "xls" and "xlsx";
// "csv"; "xml"), none for every other extension and for a name without one.
std::optional<TReportFileKind> ReportFileKindOfFile(const QString& AFileName);
// Writes AReport as AKind; for rfkXlsxData the report's main pipeline's dataset.
void WriteReportFile(TReport& AReport, TReportFileKind AKind, const QString& AFileName, int AColumnSpacing = 11000);

} // namespace vendrix
