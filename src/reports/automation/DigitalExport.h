#pragma once
// A digital export's dataset as a CSV file: a head row of the field names, then
// one row per record, limited to a field list when one is given ("," separated;
// empty: every field, in dataset order); fields separated by ";", CRLF line
// ends. Dates and date-times in the export's formats, money and floating numbers
// with two decimals after its decimal separator (and its thousand separator, none
// when null), whole numbers as they are, switches "true" and "false", an empty
// value empty. A field holding a ";", the quote or a line break is quoted with the
// export's quote (doubled inside); an export without a quote writes such a field
// with blanks for its separators and line breaks, so that every row keeps its
// fields.

#include <QChar>
#include <QString>

namespace vendrix {

class TDataSet;
struct TReportSheet;

struct TDigitalExportFormat {
    QString DateFormat;      // Qt's form: "yyyy-MM-dd"
    QString DateTimeFormat;  // "yyyy-MM-ddTHH:mm:ssZ"
    QChar ThousandSeparator; // null: none
    QChar DecimalSeparator = QLatin1Char(',');
    QChar Quote = QLatin1Char('"'); // null: none
};

// The format of the booking and arrangement exports (Xelo, Tarnix, the
// arrangement list): ISO dates, UTC-marked time stamps, no thousand separator
// and a decimal point.
TDigitalExportFormat BookingExportFormat();
// The exports' defaults: the locale's short date, its short date with the long
// time, "." between thousands and a decimal comma.
TDigitalExportFormat DefaultExportFormat();

TReportSheet DigitalExportSheet(TDataSet& ADataSet, const QString& AFieldsListCSV, const TDigitalExportFormat& AFormat);
// Raises when a listed field is missing or the file cannot be written.
void WriteDigitalExportCsv(TDataSet& ADataSet, const QString& AFieldsListCSV, const TDigitalExportFormat& AFormat,
                           const QString& AFileName);

} // namespace vendrix
