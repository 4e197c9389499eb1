/*
 * Exports reports and datasets to files: HTML, Excel, CSV, XML and tab-separated text. Apart from
 * HTML of the pages and PDF, which TReport writes itself, an export goes through a TReportSheet:
 * rows of cell texts, with Values holding the number or date behind a cell by its row and column.
 * ReportSheet fills one from the rendered pages, DataSheet from the records of a dataset, and a
 * WriteSheet function turns it into a file. Files are written under a temporary name or in one
 * atomic save, so a failed export raises and does not leave half a file under the final name.
 */
#include "reports/engine/ReportWriters.h"

#include "core/OrvantaException.h"
#include "core/SaveAtomically.h"
#include "data/sets/DataSet.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportFormat.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QXmlStreamWriter>
#include <algorithm>
#include <functional>
#include <cerrno>
#include <map>
#include <xlsxwriter.h>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReportWriters");

// Does not return, so the code after a failed check can rely on the file or workbook being there.
[[noreturn]] void CannotWrite(const char* AMethod, const QString& AFileName, const QString& AWhy)
{
    throw EOrvantaException(kClass, QLatin1String(AMethod),
                            QStringLiteral("Cannot write \"%1\": %2").arg(AFileName, AWhy));
}

// For the formats built in memory first: nothing touches the disk until the content is complete.
void WriteWhole(const char* AMethod, const QString& AFileName, const QByteArray& AData)
{
    QString cause;
    if (!SaveAtomically(AFileName, AData, &cause))
        CannotWrite(AMethod, AFileName, cause);
}

// Escapes before it puts in the line breaks; the other way round the tags themselves would be
// escaped. "a<b", a line break and "c" become "a&lt;b<br>c".
QString Html(const QString& AText)
{
    return AText.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QByteArray Png(const QByteArray& AImage)
{
    // Data that already starts with the PNG signature is passed on unchanged. Anything else is
    // decoded and saved again as PNG, because the HTML page declares its images as image/png;
    // bytes that Qt cannot read give an empty result.
    if (AImage.startsWith("\x89PNG"))
        return AImage;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(AImage).save(&buffer, "PNG");
    return png;
}

// The display format each field of the main pipeline is shown with, by its name in
// lower case: the first data text of the layout that shows it and has one.
QMap<QString, QString> FieldDisplayFormats(const TReportLayout& ALayout)
{
    QMap<QString, QString> formats;
    // A std::function, since a lambda cannot call itself by name while it is being defined.
    const std::function<void(const std::vector<TReportComponent>&)> take =
        [&](const std::vector<TReportComponent>& AComponents) {
            for (const TReportComponent& component : AComponents) {
                // Children come before the component that holds them, so a child's format wins
                // over its parent's for the same field.
                take(component.Children);
                if (component.Kind != TComponentKind::DBText || component.DisplayFormat.isEmpty())
                    continue;
                // A component without a pipeline of its own reads the main one. Fields of other
                // pipelines are left out, as they could share a name with a main field and give it
                // a wrong format.
                if (!component.Pipeline.isEmpty()
                    && component.Pipeline.compare(ALayout.MainPipeline, Qt::CaseInsensitive) != 0)
                    continue;
                const QString key = component.Field.toLower();
                if (!formats.contains(key))
                    formats.insert(key, component.DisplayFormat);
            }
        };
    // Only the layout's own bands are walked, not their subreports.
    for (const TReportBand& band : ALayout.Bands)
        take(band.Components);
    return formats;
}

// QString::number writes a point whatever the user's locale, as CSS needs: 12.5 gives "12.50mm".
QString Mm(double AValue)
{
    return QString::number(AValue, 'f', 2) + QStringLiteral("mm");
}

} // namespace

// Rebuilds a table from where the texts stand on the pages. It first collects the texts of the
// whole report, because the columns are the distinct left edges found on any page, and only then
// lays out the rows. Lines, shapes and images are dropped.
TReportSheet ReportSheet(TReport& AReport)
{
    // The texts of every page by (page, top), each with its left edge in whole mm.
    struct TText {
        int Left;
        QString Text;
        QVariant Value;
        QString Format;
    };
    std::map<std::pair<int, long>, std::vector<TText>> lines;
    QSet<int> lefts;
    AReport.RenderAll([&](const TReportPage& APage) {
        for (const TPageItem& item : APage.Items) {
            // Blank texts are skipped, so a cell that is still empty below is one that no text has
            // reached yet.
            if (item.Kind != TPageItem::pikText || item.Text.trimmed().isEmpty())
                continue;
            const int left = qRound(item.Rect.left());
            // Tops are rounded to half millimetres, so texts slightly out of line share a row:
            // 20.1 and 20.2 both give 40, while 20.3 gives 41. The map's order, page and then top,
            // is the order of the rows.
            lines[{APage.Number, std::lround(item.Rect.top() * 2)}].push_back(
                {left, item.Text.trimmed(), item.Value, item.ValueFormat});
            lefts.insert(left);
        }
    });
    QList<int> columns(lefts.begin(), lefts.end());
    std::sort(columns.begin(), columns.end());
    TReportSheet sheet;
    const TFormatSettings& settings = AReport.FormatSettings();
    for (auto& [key, texts] : lines) {
        QStringList row;
        // Stable, so texts with the same left edge keep the order they were drawn in, which is
        // also the order they are joined in when they share a cell.
        std::stable_sort(texts.begin(), texts.end(), [](const TText& A, const TText& B) { return A.Left < B.Left; });
        const int rowIndex = int(sheet.Rows.size());
        for (const TText& text : texts) {
            // Each left edge is in columns, so lower_bound finds it exactly: with edges 10, 50 and
            // 120 a text at 50 goes to column 1.
            const auto column = std::lower_bound(columns.begin(), columns.end(), text.Left) - columns.begin();
            // A row grows only as far as its last text, so rows can differ in length; a writer
            // that needs equal ones pads them itself.
            while (row.size() <= column)
                row << QString();
            const std::pair<int, int> cell{rowIndex, int(column)};
            if (!row[column].isEmpty()) {
                // Two texts in one cell make a text.
                row[column] += QLatin1Char(' ') + text.Text;
                // The number or date of the first text would otherwise be exported in place of the
                // joined text.
                sheet.Values.remove(cell);
                continue;
            }
            row[column] = text.Text;
            // The display format is translated into one for sheets, by different rules for dates
            // and numbers. A text with no value behind it gets no entry and stays a text.
            if (text.Value.typeId() == QMetaType::QDateTime)
                sheet.Values.insert(cell, {text.Value, SheetDateFormat(text.Format, settings)});
            else if (text.Value.isValid())
                sheet.Values.insert(cell, {text.Value, SheetNumberFormat(text.Format)});
        }
        sheet.Rows << row;
    }
    return sheet;
}

// Makes a header row of the field names and one row per record. AFormats gives display formats by
// field name in lower case and goes before the format derived from the field's type.
TReportSheet DataSheet(TDataSet& ADataSet, const TFormatSettings& ASettings, const QMap<QString, QString>& AFormats)
{
    enum TCellKind { ckText, ckNumber, ckDate, ckDateTime };
    struct TColumn {
        TCellKind Kind = ckText;
        QString NumberFormat;
    };
    // A column's kind comes from its field's type, not from what a row holds: a
    // text of digits (a customer number "00123") stays a text.
    QList<TColumn> columns;
    for (int field = 0; field < ADataSet.FieldCount(); ++field) {
        const TFieldDef& def = ADataSet.FieldDefs(field);
        const QString shown = AFormats.value(def.Name.toLower());
        TColumn column;
        switch (def.DataType) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint:
        case ftByte:
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd: {
            column.Kind = ckNumber;
            const bool money = def.Currency || def.DataType == ftCurrency;
            // The report's own format comes first, then the field's precision, then two decimals
            // for money. Precision 0 gives "#,##0" and 3 gives "#,##0.000"; a negative precision
            // means none is set. A plain number with none of these keeps an empty format.
            if (!shown.isEmpty())
                column.NumberFormat = SheetNumberFormat(shown);
            else if (def.Precision >= 0)
                column.NumberFormat = def.Precision == 0 ? QStringLiteral("#,##0")
                                                         : QStringLiteral("#,##0.") + QString(def.Precision, u'0');
            else if (money)
                column.NumberFormat = QStringLiteral("#,##0.00");
            break;
        }
        case ftDate:
            column.Kind = ckDate;
            column.NumberFormat = SheetDateFormat(shown, ASettings);
            break;
        case ftDateTime:
        case ftTimeStamp:
            column.Kind = ckDateTime;
            // Without a display format the time is shown along with the date.
            column.NumberFormat = SheetDateFormat(shown.isEmpty() ? QStringLiteral("ddddd hh:nn") : shown, ASettings);
            break;
        // Fields of other types keep ckText, so their values are exported only as text.
        default:
            break;
        }
        columns << column;
    }

    TReportSheet sheet;
    sheet.Rows << ADataSet.FieldNames();
    // The walk below moves the dataset's cursor, so the current record is noted here and restored
    // at the end.
    const int current = ADataSet.RecNo();
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
        QStringList row;
        // Taken before the row is added, so it is the index the row will have: 1 for the first
        // record, after the header in row 0.
        const int rowIndex = int(sheet.Rows.size());
        for (int field = 0; field < ADataSet.FieldCount(); ++field) {
            const QVariant value = ADataSet.FieldValue(field);
            row << value.toString();
            // A null or empty field keeps its empty text, so the later columns stay in place, but
            // gets no value; a null number must not turn up as 0.
            if (value.isNull() || row.last().isEmpty())
                continue;
            const TColumn& column = columns[field];
            double number = 0;
            QDateTime stamp;
            // A value that cannot be read as its column's kind gets no entry and is exported as
            // the text already in the row.
            if (column.Kind == ckNumber && ReportNumberValue(value, number))
                sheet.Values.insert({rowIndex, field}, {number, column.NumberFormat});
            else if ((column.Kind == ckDate || column.Kind == ckDateTime) && ReportDateValue(value, stamp))
                sheet.Values.insert({rowIndex, field}, {stamp, column.NumberFormat});
        }
        sheet.Rows << row;
    }
    // A negative record number means there was no current record to return to.
    if (current >= 0)
        ADataSet.SetRecNo(current);
    return sheet;
}

// Places each item by its millimetres on a page drawn as a block. The whole document is put
// together in memory and written at the end.
void WriteReportHtml(TReport& AReport, const QString& AFileName)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                                  "<body style=\"background:#888\">\n")
                       .arg(Html(AReport.DocumentName));
    AReport.RenderAll([&](const TReportPage& APage) {
        // The relative position makes the page the origin of its items, whose absolute places are
        // measured from the page's own corner.
        html += QStringLiteral("<div class=\"page\" style=\"position:relative;background:#fff;margin:8px auto;"
                               "width:%1;height:%2\">\n")
                    .arg(Mm(APage.Width), Mm(APage.Height));
        for (const TPageItem& item : APage.Items) {
            const QString place = QStringLiteral("position:absolute;left:%1;top:%2;width:%3;height:%4")
                                      .arg(Mm(item.Rect.left()), Mm(item.Rect.top()), Mm(item.Rect.width()),
                                           Mm(item.Rect.height()));
            if (item.Kind == TPageItem::pikText) {
                const char* align = item.Align == TTextAlign::Right    ? "right"
                                    : item.Align == TTextAlign::Center ? "center"
                                                                       : "left";
                // The values go in through a single arg call, which fills all places at once; with
                // one call after another, a "%1" inside a report's text would be taken for a place
                // to fill.
                html += QStringLiteral("<div style=\"%1;font-family:'%2';font-size:%3pt;%4%5text-align:%6;%7\">%8"
                                       "</div>\n")
                            .arg(place, item.Font.Family, QString::number(item.Font.Size),
                                 item.Font.Bold ? QStringLiteral("font-weight:bold;") : QString(),
                                 item.Font.Italic ? QStringLiteral("font-style:italic;") : QString(),
                                 QLatin1String(align),
                                 item.WordWrap ? QStringLiteral("white-space:normal")
                                               : QStringLiteral("white-space:nowrap"),
                                 Html(item.Text));
            } else if (item.Kind == TPageItem::pikImage) {
                html += QStringLiteral("<img style=\"%1\" src=\"data:image/png;base64,%2\">\n")
                            .arg(place, QString::fromLatin1(Png(item.Image).toBase64()));
            } else if (item.Kind == TPageItem::pikRectangle || item.Kind == TPageItem::pikEllipse) {
                // With border-box the border lies inside the item's width and height, so a thick
                // pen does not make the shape larger.
                html += QStringLiteral("<div style=\"%1;box-sizing:border-box;border:%2 solid #000;%3%4\"></div>\n")
                            .arg(place, Mm(item.PenWidth), item.Filled ? QStringLiteral("background:#000;") : QString(),
                                 item.Kind == TPageItem::pikEllipse ? QStringLiteral("border-radius:50%") : QString());
            } else if (item.Kind == TPageItem::pikLine) {
                // Lines of the layouts run across or down: a border on one side.
                const bool across = std::abs(item.Rect.height()) < std::abs(item.Rect.width());
                html += QStringLiteral("<div style=\"position:absolute;left:%1;top:%2;%3:%4;border-%5:%6 solid "
                                       "#000\"></div>\n")
                            .arg(Mm(std::min(item.Rect.left(), item.Rect.right())),
                                 Mm(std::min(item.Rect.top(), item.Rect.bottom())),
                                 across ? QStringLiteral("width") : QStringLiteral("height"),
                                 Mm(across ? std::abs(item.Rect.width()) : std::abs(item.Rect.height())),
                                 across ? QStringLiteral("top") : QStringLiteral("left"), Mm(item.PenWidth));
            }
        }
        html += QStringLiteral("</div>\n");
    });
    html += QStringLiteral("</body></html>\n");
    WriteWhole("WriteReportHtml", AFileName, html.toUtf8());
}

void WriteSheetXlsx(const TReportSheet& ASheet, const QString& AFileName, int AColumnSpacing)
{
    // The workbook writes by name: into the temporary file that takes the file's
    // name once the workbook is whole.
    TAtomicFile file(AFileName);
    if (!file.Open())
        CannotWrite("WriteSheetXlsx", AFileName, file.Cause());
    // The library takes the file name as bytes in the file system's encoding, not as a QString.
    const QByteArray name = QFile::encodeName(file.TemporaryName());
    lxw_workbook* workbook = workbook_new(name.constData());
    if (!workbook)
        CannotWrite("WriteSheetXlsx", AFileName, QStringLiteral("the workbook was not made"));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    qsizetype columns = 0;
    for (const QStringList& row : ASheet.Rows)
        columns = std::max(columns, row.size());
    // Without any cell, columns - 1 would be -1 and no valid column number. The spacing comes in
    // thousandths of the library's width unit: 20000 gives a width of 20.
    if (columns > 0)
        worksheet_set_column(sheet, 0, lxw_col_t(columns - 1), AColumnSpacing / 1000.0, nullptr);
    // One cell format per number format.
    QMap<QString, lxw_format*> formats;
    const auto format = [&](const QString& ANumberFormat) -> lxw_format* {
        // A null format leaves the cell in the workbook's default.
        if (ANumberFormat.isEmpty())
            return nullptr;
        // A reference into the map: a new key starts as null and is filled in below, so cells with
        // the same number format share one. The workbook owns the formats and frees them when it
        // is closed.
        lxw_format*& made = formats[ANumberFormat];
        if (!made) {
            made = workbook_add_format(workbook);
            format_set_num_format(made, ANumberFormat.toUtf8().constData());
        }
        return made;
    };
    for (int row = 0; row < ASheet.Rows.size(); ++row)
        for (int column = 0; column < ASheet.Rows[row].size(); ++column) {
            const QString& cell = ASheet.Rows[row][column];
            if (cell.isEmpty())
                continue;
            const auto value = ASheet.Values.constFind({row, column});
            // No value for this cell, so its text is written as a string, even when it consists of
            // digits.
            if (value == ASheet.Values.constEnd()) {
                worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), cell.toUtf8().constData(), nullptr);
            } else if (value->Value.typeId() == QMetaType::QDateTime) {
                const QDateTime stamp = value->Value.toDateTime();
                // The library takes seconds with a fraction: 30 s and 500 ms become 30.5.
                lxw_datetime when{stamp.date().year(),   stamp.date().month(),
                                  stamp.date().day(),    stamp.time().hour(),
                                  stamp.time().minute(), stamp.time().second() + stamp.time().msec() / 1000.0};
                // Excel keeps a date as a number, so it is the cell's format that makes it show as
                // a date.
                worksheet_write_datetime(sheet, lxw_row_t(row), lxw_col_t(column), &when, format(value->NumberFormat));
            } else {
                worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), value->Value.toDouble(),
                                       format(value->NumberFormat));
            }
        }
    // The library writes the file while closing the workbook, so a full disk shows up here. errno
    // is cleared first, so that an older failure is not taken for the cause of this one.
    errno = 0;
    if (const lxw_error error = workbook_close(workbook); error != LXW_NO_ERROR) {
        // The library says which step failed; the system why, when it says.
        const int why = errno;
        // Gives up the temporary file. The error number was copied before, since this clean-up may
        // change errno.
        file.Cancel();
        CannotWrite("WriteSheetXlsx", AFileName,
                    why == ENOSPC || why == EDQUOT ? SaveFailureCause(why) : QString::fromUtf8(lxw_strerror(error)));
    }
    // Only now does the workbook take the final name, after it was closed without an error.
    if (!file.Commit())
        CannotWrite("WriteSheetXlsx", AFileName, file.Cause());
}

// Writes the cell texts as they are shown; the typed values in Values are not used.
void WriteSheetCsv(const TReportSheet& ASheet, const QString& AFileName)
{
    // RFC 4180: CRLF line ends, every record as wide as the widest; a field
    // holding a comma, a quote or a line break is quoted, its quotes doubled.
    qsizetype width = 0;
    for (const QStringList& row : ASheet.Rows)
        width = std::max(width, row.size());
    QString csv;
    // The row is a copy, so padding it leaves the sheet as it is.
    for (QStringList row : ASheet.Rows) {
        while (row.size() < width)
            row << QString();
        QStringList fields;
        for (QString field : row) {
            // For example 5" pipe is written as "5"" pipe", while a plain text stays without
            // quotes.
            if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
                || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
                field = QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
            fields << field;
        }
        csv += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    WriteWhole("WriteSheetCsv", AFileName, csv.toUtf8());
}

// Unlike WriteSheetCsv it quotes every field, also empty ones, and leaves each row at its own
// length.
void WriteSheetQuoted(const TReportSheet& ASheet, const QString& AFileName)
{
    QString text;
    for (const QStringList& row : ASheet.Rows) {
        QStringList fields;
        for (QString field : row)
            fields << QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    WriteWhole("WriteSheetQuoted", AFileName, text.toUtf8());
}

// Takes the numbers that SheetKindOfFile gives. An unknown number, -1 included, yields an empty
// writer, which the caller must test before calling.
TSheetWriter SheetWriterOfKind(int AKind)
{
    switch (AKind) {
    case 0:
        return WriteSheetText;
    case 1:
    case 8:
        // Wrapped in a lambda because WriteSheetXlsx takes a column spacing as well; its default
        // applies here. Kinds 1 and 8 write the same workbook format, whatever the file's
        // extension.
        return [](const TReportSheet& ASheet, const QString& AFile) { WriteSheetXlsx(ASheet, AFile); };
    case 2:
        return WriteSheetHtml;
    case 3:
        return WriteSheetXml;
    case 4:
        return WriteSheetCsv;
    default:
        return nullptr;
    }
}

// Goes by the last extension, in any case: "sales.2.CSV" gives 4. A name without a known extension
// gives -1.
int SheetKindOfFile(const QString& AFileName)
{
    static const QMap<QString, int> kinds = {{QStringLiteral("txt"), 0},  {QStringLiteral("xls"), 1},
                                             {QStringLiteral("html"), 2}, {QStringLiteral("xml"), 3},
                                             {QStringLiteral("csv"), 4},  {QStringLiteral("xlsx"), 8}};
    return kinds.value(QFileInfo(AFileName).suffix().toLower(), -1);
}

// A filter string for Qt's file dialogs, its entries parted by ";;". The extensions are those
// SheetKindOfFile knows, so a new one belongs in both.
QString SheetFileFilter()
{
    return QStringLiteral("xlsx (*.xlsx);;xls (*.xls);;csv (*.csv);;html (*.html);;xml (*.xml);;txt (*.txt)");
}

void WriteSheetXml(const TReportSheet& ASheet, const QString& AFileName)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("report"));
    for (const QStringList& row : ASheet.Rows) {
        writer.writeStartElement(QStringLiteral("row"));
        // Empty cells are written as elements too, so a cell's place in its row still tells its
        // column. The stream writer escapes the texts.
        for (const QString& cell : row)
            writer.writeTextElement(QStringLiteral("cell"), cell);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    WriteWhole("WriteSheetXml", AFileName, xml);
}

void WriteSheetText(const TReportSheet& ASheet, const QString& AFileName)
{
    QString text;
    // Works on a copy, as the cells are changed in place. Carriage returns go before line feeds
    // become spaces, so a Windows line break leaves one space and not two.
    for (QStringList row : ASheet.Rows) {
        // A tab or line break inside a cell would start another cell or line.
        for (QString& cell : row)
            cell.replace(QLatin1Char('\t'), QLatin1Char(' '))
                .replace(QLatin1Char('\r'), QString())
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += row.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    WriteWhole("WriteSheetText", AFileName, text.toUtf8());
}

void WriteSheetHtml(const TReportSheet& ASheet, const QString& AFileName)
{
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n<table border=\"1\">\n");
    for (qsizetype r = 0; r < ASheet.Rows.size(); ++r) {
        // The first row is made the table's heading. That fits a DataSheet, whose first row holds
        // the field names; for a ReportSheet it is simply the topmost line of text.
        const QLatin1String tag(r == 0 ? "th" : "td");
        html += QStringLiteral("<tr>");
        for (const QString& cell : ASheet.Rows.at(r))
            html += QStringLiteral("<%1>%2</%1>").arg(tag, Html(cell));
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    WriteWhole("WriteSheetHtml", AFileName, html.toUtf8());
}

// Maps a device type, in any case, to the format of its file. An unknown type falls back to PDF,
// and AReplaced, when given, tells the caller so; it is set to false for a known one.
TReportFileKind ReportFileKindOfDevice(const QString& ADeviceType, bool* AReplaced)
{
    static const QMap<QString, TReportFileKind> kinds = {
        {QStringLiteral("pdf"), rfkPdf},          {QStringLiteral("pdffile"), rfkPdf},
        {QStringLiteral("printerfile"), rfkPdf},  {QStringLiteral("htmlfile"), rfkHtml},
        {QStringLiteral("xhtmlfile"), rfkHtml},   {QStringLiteral("xls"), rfkXlsx},
        {QStringLiteral("xlsreport"), rfkXlsx},   {QStringLiteral("excelfile"), rfkXlsx},
        {QStringLiteral("xlsdata"), rfkXlsxData}, {QStringLiteral("xlsxdata"), rfkXlsxData},
        {QStringLiteral("csvfile"), rfkCsv},      {QStringLiteral("xmlfile"), rfkXml},
    };
    const auto found = kinds.constFind(ADeviceType.toLower());
    if (AReplaced)
        *AReplaced = found == kinds.constEnd();
    return found == kinds.constEnd() ? rfkPdf : *found;
}

// There is no default branch, so a compiler can warn when a new kind is not handled; PDF leaves
// the switch for the return at the end. Both Excel kinds have the same extension.
QString ReportFileExtension(TReportFileKind AKind)
{
    switch (AKind) {
    case rfkHtml:
        return QStringLiteral(".htm");
    case rfkXlsx:
    case rfkXlsxData:
        return QStringLiteral(".xlsx");
    case rfkCsv:
        return QStringLiteral(".csv");
    case rfkXml:
        return QStringLiteral(".xml");
    case rfkPdf:
        break;
    }
    return QStringLiteral(".pdf");
}

// Has no fallback, unlike ReportFileKindOfDevice: an unknown extension gives no value. An Excel
// name means rfkXlsx, the sheet made from the pages, since the extension cannot ask for the raw
// data.
std::optional<TReportFileKind> ReportFileKindOfFile(const QString& AFileName)
{
    static const QMap<QString, TReportFileKind> kinds = {
        {QStringLiteral("pdf"), rfkPdf},  {QStringLiteral("htm"), rfkHtml},  {QStringLiteral("html"), rfkHtml},
        {QStringLiteral("xls"), rfkXlsx}, {QStringLiteral("xlsx"), rfkXlsx}, {QStringLiteral("csv"), rfkCsv},
        {QStringLiteral("xml"), rfkXml},
    };
    const auto found = kinds.constFind(QFileInfo(AFileName).suffix().toLower());
    if (found == kinds.constEnd())
        return std::nullopt;
    return *found;
}

// Runs the export for a kind. HTML, CSV, XML and the plain Excel kind render the whole report
// first, while rfkXlsxData reads the main pipeline's dataset and renders no page. AColumnSpacing
// matters only for the two Excel kinds.
void WriteReportFile(TReport& AReport, TReportFileKind AKind, const QString& AFileName, int AColumnSpacing)
{
    switch (AKind) {
    case rfkPdf:
        AReport.SaveToPdf(AFileName);
        return;
    case rfkHtml:
        WriteReportHtml(AReport, AFileName);
        return;
    case rfkXlsx:
        WriteSheetXlsx(ReportSheet(AReport), AFileName, AColumnSpacing);
        return;
    case rfkXlsxData: {
        TDataSet* data = AReport.PipelineDataSet(AReport.Layout().MainPipeline);
        // The main pipeline may have no dataset bound to it, and then there are no records to
        // export.
        if (!data)
            throw EOrvantaException(kClass, QStringLiteral("WriteReportFile"),
                                    QStringLiteral("The report has no data to export."));
        // The formats come from the report's layout, so a field looks in the sheet as it does on
        // the page, as far as the layout shows it with a format.
        WriteSheetXlsx(DataSheet(*data, AReport.FormatSettings(), FieldDisplayFormats(AReport.Layout())), AFileName,
                       AColumnSpacing);
        return;
    }
    case rfkCsv:
        WriteSheetCsv(ReportSheet(AReport), AFileName);
        return;
    case rfkXml:
        WriteSheetXml(ReportSheet(AReport), AFileName);
        return;
    }
}

} // namespace vendrix
