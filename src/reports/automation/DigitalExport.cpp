#include "reports/automation/DigitalExport.h"

#include "core/Currency.h"
#include "data/sets/DataSet.h"
#include "reports/BookingExports.h"
#include "reports/engine/ReportWriters.h"

#include "core/OrvantaException.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

namespace vendrix {

namespace {

QString Money(double AValue, const TDigitalExportFormat& AFormat)
{
    QString text = QString::number(AValue, 'f', 2);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    QString whole = text.section(QLatin1Char('.'), 0, 0);
    const QString fraction = text.section(QLatin1Char('.'), 1, 1);
    if (!AFormat.ThousandSeparator.isNull())
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, AFormat.ThousandSeparator);
    return (negative ? QStringLiteral("-") : QString()) + whole + AFormat.DecimalSeparator + fraction;
}

QString Cell(const QVariant& AValue, TFieldType AType, const TDigitalExportFormat& AFormat)
{
    if (!AValue.isValid() || AValue.isNull())
        return QString();
    if (AValue.metaType() == QMetaType::fromType<TCurrency>())
        return Money(AValue.value<TCurrency>().ToDouble(), AFormat);
    switch (AType) {
    case ftDate:
        return AValue.toDate().toString(AFormat.DateFormat);
    case ftDateTime:
        return AValue.toDateTime().toString(AFormat.DateTimeFormat);
    case ftCurrency:
    case ftBCD:
        return Money(TCurrency::VarToCurrencyDef(AValue, TCurrency()).ToDouble(), AFormat);
    case ftFloat:
        return Money(AValue.toDouble(), AFormat);
    case ftBoolean:
        return AValue.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return AValue.toString();
    }
}

} // namespace

TDigitalExportFormat BookingExportFormat()
{
    return {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"), QChar(), QLatin1Char('.')};
}

TDigitalExportFormat DefaultExportFormat()
{
    const QLocale locale;
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    return {date, date + QLatin1Char(' ') + locale.timeFormat(QLocale::LongFormat), QLatin1Char('.'), QLatin1Char(',')};
}

TReportSheet DigitalExportSheet(TDataSet& ADataSet, const QString& AFieldsListCSV, const TDigitalExportFormat& AFormat)
{
    const QStringList names = AFieldsListCSV.isEmpty() ? ADataSet.FieldNames()
                                                       : AFieldsListCSV.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<int> fields;
    for (const QString& name : names)
        fields << ExportColumn(ADataSet, name.trimmed());
    TReportSheet sheet;
    QStringList head;
    for (int field : fields)
        head << ADataSet.FieldDefs(field).Name;
    sheet.Rows << head;
    const int at = ADataSet.RecNo();
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
        QStringList row;
        for (int field : fields)
            row << Cell(ADataSet.FieldValue(field), ADataSet.FieldDefs(field).DataType, AFormat);
        sheet.Rows << row;
    }
    if (at >= 0)
        ADataSet.SetRecNo(at);
    return sheet;
}

void WriteDigitalExportCsv(TDataSet& ADataSet, const QString& AFieldsListCSV, const TDigitalExportFormat& AFormat,
                           const QString& AFileName)
{
    static const QRegularExpression breaks(QStringLiteral("[;\\r\\n]"));
    QString csv;
    for (const QStringList& row : DigitalExportSheet(ADataSet, AFieldsListCSV, AFormat).Rows) {
        QStringList fields;
        for (QString field : row) {
            const bool special = field.contains(breaks) || (!AFormat.Quote.isNull() && field.contains(AFormat.Quote));
            if (special && AFormat.Quote.isNull())
                field.replace(breaks, QStringLiteral(" "));
            else if (special)
                field = AFormat.Quote + field.replace(AFormat.Quote, QString(2, AFormat.Quote)) + AFormat.Quote;
            fields << field;
        }
        csv += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.toUtf8()) < 0 || !file.commit())
        throw Exception(
            QStringLiteral("WriteDigitalExportCsv: %1 cannot be written: %2").arg(AFileName, file.errorString()));
}

} // namespace vendrix
