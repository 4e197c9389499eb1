// The turnover per day and per month: a line per ware (or per ware and point of
// sale), a column per day of the period or per month; also as a text file.

#include "reports/TurnoverReportXX.h"

#include "core/Currency.h"
#include "core/Dialog.h"
#include "core/FileCL.h"
#include "core/OrvantaException.h"
#include "core/SaveAtomically.h"
#include "reports/ReportFormHooks.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/LayoutBuilding.h"
#include "reports/engine/Report.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <cmath>

namespace vendrix {

namespace {

// The context must be the one the month names below are marked with, otherwise no translation is
// found for them.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TTurnoverPerDay", AText);
}

const QString kPipeline = QStringLiteral("ppDBPipeline1");
// Day 0 of the serial day numbers in the field names and the text file; 1 January 1900 is day 2.
const QDate kSerialZero(1899, 12, 30);

// In calendar order, since a month is looked up by its number less one. The names are only marked
// for translation here; Text translates them at each use.
const char* const kMonths[] = {
    QT_TRANSLATE_NOOP("TTurnoverPerDay", "January"),   QT_TRANSLATE_NOOP("TTurnoverPerDay", "February"),
    QT_TRANSLATE_NOOP("TTurnoverPerDay", "March"),     QT_TRANSLATE_NOOP("TTurnoverPerDay", "April"),
    QT_TRANSLATE_NOOP("TTurnoverPerDay", "May"),       QT_TRANSLATE_NOOP("TTurnoverPerDay", "June"),
    QT_TRANSLATE_NOOP("TTurnoverPerDay", "July"),      QT_TRANSLATE_NOOP("TTurnoverPerDay", "August"),
    QT_TRANSLATE_NOOP("TTurnoverPerDay", "September"), QT_TRANSLATE_NOOP("TTurnoverPerDay", "October"),
    QT_TRANSLATE_NOOP("TTurnoverPerDay", "November"),  QT_TRANSLATE_NOOP("TTurnoverPerDay", "December")};

// A whole number of thousands, ties to the even number.
qint64 Thousands(double AAmount)
{
    // With the default rounding mode 2500 gives 2 and 3500 gives 4.
    return qint64(std::nearbyint(AAmount / 1000.0));
}

// A field of a comma-separated line: quoted when it holds a comma, a quote or a
// line break, its quotes doubled.
QString CsvField(const QString& AValue)
{
    if (!AValue.contains(QLatin1Char(',')) && !AValue.contains(QLatin1Char('"')) && !AValue.contains(QLatin1Char('\n'))
        && !AValue.contains(QLatin1Char('\r')))
        return AValue;
    // The inner quotes are doubled before the outer ones are added, so that the outer pair stays
    // single: 5" pipe becomes "5"" pipe".
    QString quoted = AValue;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

TTurnoverPerDayXX::TTurnoverPerDayXX(const QString& AReportName) : TTurnoverReportXX(AReportName) {}

TTurnoverPerDayXX::~TTurnoverPerDayXX() = default;

void TTurnoverPerDayXX::SetPerMonth(bool AValue)
{
    // The switch also replaces the period: by the whole year or the whole month of the system
    // date. Dates chosen by the user must therefore be set after this call.
    FPerMonth = AValue;
    const QDate today = THotelSetupTX::SystemDateGet();
    if (AValue) {
        SetFromDate(QDate(today.year(), 1, 1));
        SetToDate(QDate(today.year(), 12, 31));
    } else {
        SetFromDate(QDate(today.year(), today.month(), 1));
        SetToDate(QDate(today.year(), today.month(), today.daysInMonth()));
    }
}

int TTurnoverPerDayXX::SerialDay(const QDate& ADate)
{
    // Consecutive days give consecutive numbers, also across the end of a month or year, so each
    // day has a field name of its own.
    return int(kSerialZero.daysTo(ADate));
}

QList<int> TTurnoverPerDayXX::ColumnKeys() const
{
    const QDate from = GetFromDate();
    const QDate to = GetToDate().isValid() ? GetToDate() : from;
    QList<int> keys;
    if (FPerMonth) {
        // The months of the year, or from the first to the last month of a period
        // that crosses a year's end: a month of another year is a column of its own.
        QDate month = from.year() == to.year() ? QDate(from.year(), 1, 1) : QDate(from.year(), from.month(), 1);
        // Within one year all twelve months become columns, even if the period is March to May.
        // From November 2023 to February 2024 the keys are 202311, 202312, 202401 and 202402. The
        // key gives the year back by / 100 and the month by % 100, as the headings need.
        const QDate last = from.year() == to.year() ? QDate(to.year(), 12, 1) : QDate(to.year(), to.month(), 1);
        for (; month <= last; month = month.addMonths(1))
            keys << month.year() * 100 + month.month();
    } else {
        // Both ends are included. A period whose end lies before its start has no columns.
        for (QDate day = from; day <= to; day = day.addDays(1))
            keys << SerialDay(day);
    }
    return keys;
}

QString TTurnoverPerDayXX::FieldPrefix() const
{
    // Turnover in thousands uses the turnover fields too; there are no fields with rounded
    // amounts.
    return Show == tdsPieces ? QStringLiteral("PiecesDay") : QStringLiteral("TurnoverDay");
}

void TTurnoverPerDayXX::BuildReportData()
{
    // Collects the lines in memory first, because the query comes by day while the report needs
    // one line per ware across all days. Wares without turnover are added next if wanted, and only
    // then are the lines loaded into the row set and sorted. The columns follow from the period
    // and the month switch, so both must be set before.
    const QList<int> keys = ColumnKeys();
    QHash<int, int> pairIndex;
    QList<TFieldDef> fields;
    for (int key : keys) {
        // Each key has two neighbouring fields, turnover and then pieces: the first key has 0 and
        // 1, the second 2 and 3. The index kept is that of the turnover field.
        pairIndex.insert(key, int(fields.size()));
        fields << TFieldDef{QStringLiteral("TurnoverDay%1").arg(key), ftCurrency}
               << TFieldDef{QStringLiteral("PiecesDay%1").arg(key), ftInteger};
    }
    // The position of the first fixed field, twice the number of keys. The lines below are filled
    // by tail + 0 to tail + 7, so the order of these eight fields must match those assignments.
    const int tail = int(fields.size());
    fields << TFieldDef{QStringLiteral("WareGroupNumber"), ftInteger}
           << TFieldDef{QStringLiteral("WareGroupSortNumber"), ftInteger}
           << TFieldDef{QStringLiteral("WareGroupName"), ftString, 50}
           << TFieldDef{QStringLiteral("WareNumber"), ftInteger}
           << TFieldDef{QStringLiteral("WareSortNumber"), ftInteger}
           << TFieldDef{QStringLiteral("WareName"), ftString, 50} << TFieldDef{QStringLiteral("POSNumber"), ftInteger}
           << TFieldDef{QStringLiteral("POSName"), ftString, 100};
    FTurnover = std::make_shared<TRowSet>(fields);

    const auto emptyLine = [&] {
        // Every day starts as a zero amount and zero pieces, so that additions and the text file
        // find a number in each column. The fixed fields stay empty until the caller fills them.
        QVariantList values(fields.size());
        for (int i = 0; i < tail; i += 2) {
            values[i] = QVariant::fromValue(TCurrency());
            values[i + 1] = 0;
        }
        return values;
    };

    // Hour 99 lies above every clock hour, so no hour is cut off.
    TTurnoverHourArgs args = Args();
    args.FromHour = 0;
    args.ToHour = 99;
    args.PerPos = GroupByPos;
    TTransactionReportFX selection;
    selection.SelectReportTurnoverHour(args);
    selection.Open();
    // Maps ware and point of sale, as "12/3", to the line's place in the list. A place stays valid
    // when the list grows, which a reference to a line would not. Without points of sale the
    // second number is 0 and a ware has one line.
    QHash<QString, int> lineOf;
    QSet<int> waresWithLines;
    std::vector<QVariantList> lines;
    for (selection.First(); !selection.Eof(); selection.Next()) {
        const QDate day = QDate::fromString(selection.FieldByName(QStringLiteral("DateStamp")).toString().trimmed(),
                                            QStringLiteral("yyyyMMdd"));
        // The key is built as in ColumnKeys; a day that has no column gives -1.
        const int at = pairIndex.value(FPerMonth ? day.year() * 100 + day.month() : SerialDay(day), -1);
        const int ware = selection.FieldByName(QStringLiteral("WareNumber")).toInt();
        const int pos = GroupByPos ? selection.FieldByName(QStringLiteral("POSNumber")).toInt() : 0;
        const QString key = QString::number(ware) + QLatin1Char('/') + QString::number(pos);
        auto found = lineOf.constFind(key);
        if (found == lineOf.constEnd()) {
            QVariantList values = emptyLine();
            values[tail] = selection.FieldByName(QStringLiteral("WareGroupNumber")).toInt();
            values[tail + 1] = selection.FieldByName(QStringLiteral("WareGroupSortNumber")).toInt();
            values[tail + 2] = selection.FieldByName(QStringLiteral("WareGroupName")).toString().trimmed();
            values[tail + 3] = ware;
            values[tail + 4] = selection.FieldByName(QStringLiteral("WareSortNumber")).toInt();
            values[tail + 5] = selection.FieldByName(QStringLiteral("WareName")).toString().trimmed();
            values[tail + 6] = pos;
            values[tail + 7] = GroupByPos ? selection.FieldByName(QStringLiteral("POSName")).toString().trimmed()
                                          : QString();
            found = lineOf.insert(key, int(lines.size()));
            lines.push_back(values);
            waresWithLines.insert(ware);
        }
        // The line of the ware has been made by now, so it appears in the report even if this row
        // adds nothing to it.
        if (at < 0)
            continue;
        // Taken after the insertion above, since growing the list can move its lines in memory.
        QVariantList& values = lines[size_t(*found)];
        // The query gives separate rows per hour, debit flag and payment type, so several of them
        // can fall in the same cell and must be added, not assigned. The amounts are added as
        // currency values, without a detour over floating point.
        values[at] = QVariant::fromValue(
            TCurrency::VarToCurrencyDef(values[at], TCurrency())
            + TCurrency::VarToCurrencyDef(selection.FieldByName(QStringLiteral("PriceOverwrite")), TCurrency()));
        values[at + 1] = AddPieces(values[at + 1].toInt(), selection.FieldByName(QStringLiteral("Pieces")).toInt(),
                                   ClassName());
    }

    // "Empty waregr and ware": a checked ware without turnover gets an empty line
    // (one only, also per point of sale).
    if (IncludeEmpty) {
        QSet<int> checked;
        for (const TReportCheckItem& ware : Wares)
            if (ware.Checked)
                checked.insert(ware.Id);
        // The query is limited to the checked ware groups; the checked wares are picked from its
        // rows in the loop. A ware that has a line at any point of sale gets no empty one.
        TWareFX wares;
        wares.SelectForTransReport(ReportCheckList::KeysCSV(WareGroups, true), false, true, TransferAsWare,
                                   IncludeDeletedWares);
        wares.Open();
        for (wares.First(); !wares.Eof(); wares.Next()) {
            const int ware = wares.FieldByName(QStringLiteral("WareNumber")).toInt();
            if (!checked.contains(ware) || waresWithLines.contains(ware))
                continue;
            QVariantList values = emptyLine();
            values[tail] = wares.FieldByName(QStringLiteral("WareGroupNumber")).toInt();
            values[tail + 1] = wares.FieldByName(QStringLiteral("WareGroupSortNumber")).toInt();
            values[tail + 2] = wares.FieldByName(QStringLiteral("WareGroupName")).toString().trimmed();
            values[tail + 3] = ware;
            values[tail + 4] = wares.FieldByName(QStringLiteral("SortNumber")).toInt();
            values[tail + 5] = wares.FieldByName(QStringLiteral("WareName")).toString().trimmed();
            // The same number and text the turnover query gives for a sale without a known point
            // of sale, so that the empty line falls into that group.
            values[tail + 6] = 0;
            values[tail + 7] = GroupByPos ? QStringLiteral("None/Unknown") : QString();
            lines.push_back(values);
            waresWithLines.insert(ware);
        }
    }
    for (const QVariantList& values : lines)
        FTurnover->LoadRow(values);
    // The lines were added in the order of their first sale. The report's groups need the lines of
    // a ware group, and within it those of a point of sale, next to each other, which this index
    // provides.
    FTurnover->AddIndex(QStringLiteral("Lines"), GroupByPos
                                                     ? QStringLiteral("WareGroupSortNumber;POSName;WareSortNumber")
                                                     : QStringLiteral("WareGroupSortNumber;WareSortNumber"));
    FTurnover->SetIndexName(QStringLiteral("Lines"));
    FTurnover->First();
}

QList<TTurnoverColumn> TTurnoverPerDayXX::DayColumns(double APaperWidth) const
{
    // The left 20 units are kept for the ware's name, and the columns stand 1 unit apart. For 31
    // days on a width of 297, m is 30 and a column is (297 - 20 - 30) / 32 = 7.72 wide; the last
    // one starts at 30 * 8.72 + 20, about 281.6, and ends at about 289.3. For twelve months m is
    // 12 and a column is 265 / 14 = 18.93 wide.
    const QList<int> keys = ColumnKeys();
    const int m = FPerMonth ? int(keys.size()) : int(keys.size()) - 1;
    const double width = (APaperWidth - 20 - m) / (m + 2);
    const double step = width + 1;
    const QDate from = GetFromDate();
    const QDate to = GetToDate().isValid() ? GetToDate() : from;
    const bool years = from.year() != to.year();
    QList<TTurnoverColumn> columns;
    for (qsizetype j = 0; j < keys.size(); ++j) {
        const int key = keys[j];
        QString heading;
        if (FPerMonth) {
            // Key 202403 gives index 2, March. The year is added only when the period spans more
            // than one, where two columns could otherwise have the same heading.
            heading = Text(kMonths[key % 100 - 1]);
            if (years)
                heading += QLatin1Char(' ') + QString::number(key / 100);
        } else {
            heading = QString::number(kSerialZero.addDays(key).day());
        }
        const QString prefix = Show == tdsTurnover1000 ? QStringLiteral("TurnoverDay") : FieldPrefix();
        columns.push_back({prefix + QString::number(key), heading, double(j) * step + 20, width, 0});
    }
    return columns;
}

void TTurnoverPerDayXX::BuildDayColumns(TReport& AReport) const
{
    // Changes the report's own layout: sets the page breaks, removes the point of sale group if it
    // is not wanted, and then adds a heading, a value and two sums for each column. The field
    // names come from DayColumns and must exist in the row set that BuildReportData made.
    TReportLayout& layout = AReport.EditLayout();
    const QList<TTurnoverColumn> columns = DayColumns(layout.Width());
    // In this report the switch starts a new page for each ware group.
    for (TReportGroup& group : layout.Groups)
        if (group.Name == QLatin1String("WareGroup"))
            group.NewPage = PagePerDay;
    // Without points of sale the inner group goes.
    if (!GroupByPos) {
        std::erase_if(layout.Groups, [](const TReportGroup& AGroup) { return AGroup.Name == QLatin1String("POS"); });
        std::erase_if(layout.Bands, [](const TReportBand& ABand) { return ABand.Group == QLatin1String("POS"); });
    }
    // The bands are looked up after the removal above, because erasing bands moves the ones behind
    // them and would leave these pointers at the wrong band.
    TReportBand* header = &FindBand(layout, TBandKind::PageHeader);
    TReportBand* detail = &FindBand(layout, TBandKind::Detail);
    TReportBand* groupFooter = &FindBand(layout, TBandKind::GroupFooter, QStringLiteral("WareGroup"));
    TReportBand* pageFooter = &FindBand(layout, TBandKind::PageFooter);
    const bool excel = IsExcelFormat();
    // The setting can keep header and footer in an Excel sheet; other outputs show them in any
    // case. The condition 1 = 0 is false on every page.
    const bool hideInExcel = excel && !THotelSetupTX::SettingBool(hsShowHeaderFooterInExcelExport, 0);
    pageFooter->Visible = hideInExcel ? QStringLiteral("1 = 0") : QString();
    // From page 2 on an Excel sheet has no page header either.
    header->Visible = hideInExcel ? QStringLiteral("Page = 1") : QString();
    const QString format = QStringLiteral("###,##0");
    // Rounding to thousands is done on the printed text, so the sums are made from the full
    // amounts. Two lines of 1400 print as 1 and 1 while their total 2800 prints as 3.
    const QString hook = Show == tdsTurnover1000 ? QStringLiteral("FormatThousands") : QString();
    const bool blank = !excel;
    for (const TTurnoverColumn& column : columns) {
        const QString name = column.Field;
        AddReportLabel(*header, QStringLiteral("pplbl") + name, column.Heading, 8,
                       {29.369, column.Left, column.Width, 3.969}, TTextAlign::Right);
        AddReportDBText(*detail, QStringLiteral("ppdbt") + name, kPipeline, column.Field, format, blank, 8,
                        {0, column.Left, column.Width, 3.26}, TTextAlign::Right, hook);
        AddReportDBCalc(*groupFooter, QStringLiteral("ppgrp") + name, kPipeline, column.Field, format, blank, 8,
                        {1, column.Left, column.Width, 3.26}, TTextAlign::Right, TCalcKind::Sum,
                        QStringLiteral("WareGroup"), true, hook);
        AddReportDBCalc(*pageFooter, QStringLiteral("ppsum") + name, kPipeline, column.Field, format, blank, 8,
                        {1, column.Left, column.Width, 3.26}, TTextAlign::Right, TCalcKind::Sum, QString(), true, hook);
    }
    if (!hook.isEmpty())
        AReport.SetGetTextHook(hook, [report = &AReport](const TReportComponent&, QString& AText) {
            // The separators are asked for at the moment of printing, as they are needed to undo
            // the grouping in the text. The hook holds a plain pointer to the report it is set on,
            // so it must not be called after that report is gone.
            const TFormatSettings& settings = report->FormatSettings();
            AText = FormatThousands(AText, settings.ThousandSeparator, settings.DecimalSeparator);
        });
}

QString TTurnoverPerDayXX::FormatThousands(const QString& AText, QChar AThousandSeparator, QChar ADecimalSeparator)
{
    // The text as the display format wrote it: grouped digits, maybe a sign.
    QString digits = AText.trimmed();
    // The grouping goes before the decimal separator becomes a point; the other way round, a point
    // used for grouping could not be told from the decimal one. "12.500" with a point as thousand
    // separator becomes 12500, that is 12.5 thousands, and the tie goes to 12. Plain and
    // non-breaking spaces are removed for locales that group with them.
    digits.remove(AThousandSeparator).remove(QLatin1Char(' ')).remove(QChar(0xA0));
    digits.replace(ADecimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double amount = digits.toDouble(&ok);
    // Text that is no number prints as nothing, like a zero.
    if (!ok || amount == 0)
        return QString();
    const qint64 thousands = Thousands(amount);
    // An amount that rounds to zero is left blank as well: 500 is a tie that goes to 0, while 501
    // prints 1.
    return thousands == 0 ? QString() : QString::number(thousands);
}

QString TTurnoverPerDayXX::CsvHeaderLine() const
{
    // The fields must stay in the order in which CsvDataLine writes its values, including the two
    // leading ones for the point of sale.
    QStringList fields;
    if (GroupByPos)
        fields << QStringLiteral("POS Name") << QStringLiteral("POS Number");
    fields << QStringLiteral("Ware Group Number") << QStringLiteral("Ware Group Sort")
           << QStringLiteral("Ware Group Name") << QStringLiteral("Ware Number") << QStringLiteral("Ware Sort")
           << QStringLiteral("Ware Name");
    const QDate from = GetFromDate();
    const QDate to = GetToDate().isValid() ? GetToDate() : from;
    for (int key : ColumnKeys()) {
        // Days are headed by their serial number, not by the day of the month as in the printed
        // report. Month names pass through CsvField because a translation may hold a comma.
        if (!FPerMonth)
            fields << QString::number(key);
        else if (from.year() != to.year())
            fields << CsvField(Text(kMonths[key % 100 - 1]) + QLatin1Char(' ') + QString::number(key / 100));
        else
            fields << CsvField(Text(kMonths[key % 100 - 1]));
    }
    return fields.join(QLatin1Char(','));
}

QString TTurnoverPerDayXX::CsvDataLine() const
{
    // Writes the row the cursor stands on; CsvLines moves the cursor.
    const TRowSet& line = *FTurnover;
    const auto field = [&line](const char* AName) { return line.FieldByName(QLatin1String(AName)); };
    QStringList fields;
    if (GroupByPos)
        fields << CsvField(field("POSName").toString()) << field("POSNumber").toString();
    fields << field("WareGroupNumber").toString() << field("WareGroupSortNumber").toString()
           << CsvField(field("WareGroupName").toString()) << field("WareNumber").toString()
           << field("WareSortNumber").toString() << CsvField(field("WareName").toString());
    for (int key : ColumnKeys()) {
        if (Show == tdsPieces) {
            fields << QString::number(line.FieldByName(QStringLiteral("PiecesDay%1").arg(key)).toInt());
            continue;
        }
        const TCurrency amount = TCurrency::VarToCurrencyDef(line.FieldByName(QStringLiteral("TurnoverDay%1").arg(key)),
                                                             TCurrency());
        // Written with a decimal point whatever the locale, so that the decimal separator cannot
        // be taken for the field separator, and without trailing zeros: 1234.50 becomes 1234.5.
        // Thousands that round to zero are written as 0 here, where the printed report leaves them
        // blank.
        fields << (Show == tdsTurnover ? QString::number(amount.ToDouble(), 'g', 15)
                                       : QString::number(Thousands(amount.ToDouble())));
    }
    return fields.join(QLatin1Char(','));
}

QStringList TTurnoverPerDayXX::CsvLines()
{
    // Needs the row set of BuildReportData and follows its index, so the file has the order of the
    // report. The cursor ends behind the last row.
    QStringList lines{CsvHeaderLine()};
    for (FTurnover->First(); !FTurnover->Eof(); FTurnover->Next())
        lines << CsvDataLine();
    return lines;
}

QString TTurnoverPerDayXX::ProposedCsvName() const
{
    QString hotels = GetHotelNameString(&HotelList);
    // A hotel's name may hold what a file name cannot.
    for (const QChar bad : QStringLiteral("/\\:*?\"<>|"))
        hotels.replace(bad, QLatin1Char('_'));
    return QStringLiteral("TO") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('-')
           + hotels + QStringLiteral(".csv");
}

QString TTurnoverPerDayXX::WriteCsvFile(const QString& AFileName, const QStringList& ALines)
{
    // Every line ends in CR LF, the last one too.
    const QByteArray text = (ALines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    // The second round has an empty name and writes to a temporary file if the chosen one could
    // not be written. The caller must use the returned name, as it can differ from the one passed
    // in; it is empty when both attempts failed.
    for (const QString& name : {AFileName, QString()}) {
        const QString target = name.isEmpty() ? TFileCL::GetTmpFileName(QStringLiteral(".csv"), QString()) : name;
        if (SaveAtomically(target, text))
            return target;
    }
    return QString();
}

std::optional<TReportJob> TTurnoverPerDayXX::PrepareNew()
{
    // The data are built after the base class has prepared its part and before the output is
    // chosen, since the text file and the report both read the same row set. Without a line the
    // user is told and there is no job.
    TReportFormXX::PrepareNew();
    BuildReportData();
    if (FTurnover->RecordCount() == 0) {
        TellNoItems();
        return std::nullopt;
    }
    // Answering no goes on to the normal report, sent to a file. After a yes there is no report
    // job, whether or not a file was written.
    if (ReportOutputType == rotFile
        && TDialog::MessageDLGCenter(nullptr, Text("Do you want to generate text file?"), mtConfirmation, {mbYes, mbNo})
               == mrYes) {
        // Emptied first, so that a cancelled choice does not leave the name of an earlier file. If
        // no file chooser is set, this counts as cancelled.
        WrittenFile.clear();
        const QString chosen = ChooseCsvFile
                                   ? ChooseCsvFile(ProposedCsvName(), THotelSetupTX::Setting(hsExportFileLocation, 0))
                                   : QString();
        if (!chosen.isEmpty()) {
            WrittenFile = WriteCsvFile(chosen, CsvLines());
            if (!WrittenFile.isEmpty())
                TReportFormHooks::OpenFile(WrittenFile);
        }
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    report->SetTemplateName(QStringLiteral("ppTurnoverDayReport"));
    BuildDayColumns(*report);
    // The day columns are narrow: the sheet's columns too.
    TReportBuilderComponent::SetExcelColSpacing(10500);
    BindHeader(*report);
    // The report gets a plain pointer, so the rows must live as long as it uses them; the job
    // returned below carries both.
    report->BindPipeline(kPipeline, FTurnover.get());
    GetEmailInfo().Subject = Text("Turnover report");
    return TReportJob{report, FTurnover};
}

void TTurnoverPerDayXX::SetFormComponents()
{
    // The base class goes first, so that the value set here is the one that remains.
    TTurnoverReportXX::SetFormComponents();
    IncludeEmpty = false;
}

} // namespace vendrix
