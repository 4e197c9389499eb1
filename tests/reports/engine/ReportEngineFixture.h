/*
 * Builds report layouts and rows in memory, prints them and turns the result back into text a test
 * can compare. The component helpers stack: Expr and Data start from Text, Calc starts from Data,
 * and Band takes the finished parts into one band. SalesLayout refers to the field names that
 * FillLines defines, so a renamed field has to change in both. A test binds its rows to the
 * pipeline "Lines" before printing, then reads the pages through Dump or, by way of a PDF file and
 * the pdftotext program, through PdfTextOf.
 */
#pragma once
// Small layouts and row sets the report engine's tests print: sales lines by
// department, with the parts a case needs.

#include "data/sets/DataSet.h"
#include "reports/engine/Report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix::test {

inline TReportComponent Text(const QString& AName, double ALeft, double AWidth, const QString& AText,
                             TTextAlign AAlign = TTextAlign::Left)
{
    TReportComponent c;
    c.Name = AName;
    c.Left = ALeft;
    c.Width = AWidth;
    c.Height = 4;
    c.Text = AText;
    c.Align = AAlign;
    return c;
}

inline TReportComponent Expr(const QString& AName, double ALeft, double AWidth, const QString& AExpression,
                             TTextAlign AAlign = TTextAlign::Left)
{
    // The fixed text stays empty, which leaves Expression as the source of what is printed.
    TReportComponent c = Text(AName, ALeft, AWidth, QString(), AAlign);
    c.Expression = AExpression;
    return c;
}

inline TReportComponent Data(const QString& AName, double ALeft, double AWidth, const QString& AField,
                             const QString& AFormat = QString(), TTextAlign AAlign = TTextAlign::Left)
{
    TReportComponent c = Text(AName, ALeft, AWidth, QString(), AAlign);
    c.Kind = TComponentKind::DBText;
    c.Field = AField;
    c.DisplayFormat = AFormat;
    return c;
}

// Field and format go through Data, which sets its own kind, so DBCalc has to be assigned after
// that call. The width is fixed at 30 and the value stands right: at ALeft 110 it ends at 140,
// where the sales list's amount column (100 + 40) ends too. An empty AResetGroup gives a total
// over the whole report.
inline TReportComponent Calc(const QString& AName, double ALeft, const QString& AField, TCalcKind AKind,
                             const QString& AResetGroup, const QString& AFormat)
{
    TReportComponent c = Data(AName, ALeft, 30, AField, AFormat, TTextAlign::Right);
    c.Kind = TComponentKind::DBCalc;
    c.Calc = AKind;
    c.ResetGroup = AResetGroup;
    return c;
}

// AGroup ties a group header or footer to the layout's group of that name; other bands leave it
// empty.
inline TReportBand Band(TBandKind AKind, double AHeight, std::vector<TReportComponent> AComponents,
                        const QString& AGroup = QString())
{
    TReportBand b;
    b.Kind = AKind;
    b.Height = AHeight;
    b.Group = AGroup;
    b.Components = std::move(AComponents);
    return b;
}

inline const QString kMoney = QStringLiteral("#,###,##0.00; -#,###,##0.00");

// Lines: Department (text), Text, Amount (float), Day (date); ACount rows, a new
// department every APerDepartment rows.
inline void FillLines(TRowSet& ARows, int ACount, int APerDepartment)
{
    ARows.SetFields({TFieldDef{QStringLiteral("Department"), ftString, 30},
                     TFieldDef{QStringLiteral("Text"), ftString, 50}, TFieldDef{QStringLiteral("Amount"), ftFloat, 0},
                     TFieldDef{QStringLiteral("Day"), ftDate, 0}});
    // Integer division forms the departments, so APerDepartment must not be zero. Five rows at two
    // per department give Dept 1, 1, 2, 2, 3 with the amounts -3765.5, 2469, 3703.5, -62 and
    // 6172.5; the 5000 taken off every third row, from the first on, brings in negative values.
    for (int i = 0; i < ACount; ++i)
        ARows.LoadRow({QStringLiteral("Dept %1").arg(i / APerDepartment + 1), QStringLiteral("Line %1").arg(i + 1),
                       1234.5 * (i + 1) - (i % 3 == 0 ? 5000 : 0), QDate(2026, 5, 1).addDays(i)});
}

// A sales list: page header with "Page x of y", groups by department with their
// sum and count, the report's sum in the summary.
inline TReportLayout SalesLayout(double APageHeight = 297, bool AKeepTogether = false, bool ANewPage = false)
{
    TReportLayout l;
    l.Name = QStringLiteral("SalesList");
    l.PageHeight = APageHeight;
    l.MainPipeline = QStringLiteral("Lines");
    l.Pipelines.push_back({QStringLiteral("Lines"), QString(), {}});
    // The two flags stand in the reverse order of the parameters, new page first. Both are bool,
    // so swapping them would still compile.
    l.Groups.push_back({QStringLiteral("Dept"), QStringLiteral("Department"), ANewPage, AKeepTogether});
    l.Bands.push_back(Band(TBandKind::PageHeader, 8,
                           {Text(QStringLiteral("lblTitle"), 0, 100, QStringLiteral("Sales by department")),
                            Expr(QStringLiteral("lblPage"), 140, 50,
                                 QStringLiteral("'Page ' + Page + ' of ' + PageCount"), TTextAlign::Right)}));
    l.Bands.push_back(Band(TBandKind::GroupHeader, 6,
                           {Data(QStringLiteral("txtDept"), 0, 60, QStringLiteral("Department"))},
                           QStringLiteral("Dept")));
    // A test reaches this band as Bands[2], so a band inserted before it would shift that index.
    l.Bands.push_back(
        Band(TBandKind::Detail, 5,
             {Data(QStringLiteral("txtDay"), 5, 25, QStringLiteral("Day"), QStringLiteral("dd.mm.yyyy")),
              Data(QStringLiteral("txtText"), 35, 60, QStringLiteral("Text")),
              Data(QStringLiteral("txtAmount"), 100, 40, QStringLiteral("Amount"), kMoney, TTextAlign::Right)}));
    l.Bands.push_back(Band(TBandKind::GroupFooter, 6,
                           {Text(QStringLiteral("lblDeptTotal"), 35, 40, QStringLiteral("Department total")),
                            Calc(QStringLiteral("calcDept"), 110, QStringLiteral("Amount"), TCalcKind::Sum,
                                 QStringLiteral("Dept"), kMoney),
                            Calc(QStringLiteral("calcDeptCount"), 150, QStringLiteral("Amount"), TCalcKind::Count,
                                 QStringLiteral("Dept"), QString())},
                           QStringLiteral("Dept")));
    l.Bands.push_back(
        Band(TBandKind::Summary, 6,
             {Text(QStringLiteral("lblTotal"), 35, 40, QStringLiteral("Total")),
              Calc(QStringLiteral("calcTotal"), 110, QStringLiteral("Amount"), TCalcKind::Sum, QString(), kMoney)}));
    return l;
}

// A report whose separators do not follow the workstation.
inline TFormatSettings ReportSettings()
{
    TFormatSettings s;
    s.DecimalSeparator = QLatin1Char(',');
    s.ThousandSeparator = QLatin1Char('.');
    s.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    return s;
}

// The dates a printed text shows, each as it stands ("17.05.2026", "2026-05-17",
// "17-05-26"), and those of them that are not in the Qt pattern AFormat.
inline QStringList DatesIn(const QString& AText)
{
    static const QRegularExpression date(
        QStringLiteral("(?<![\\d.,/-])\\d{1,4}[./-]\\d{1,2}[./-]\\d{2,4}(?![\\d.,/-])"));
    QStringList dates;
    for (auto it = date.globalMatch(AText); it.hasNext();)
        dates << it.next().captured();
    return dates;
}
// A date is listed when AFormat cannot read it as a real day: with "dd.MM.yyyy" both "2026-05-17"
// and "31.02.2026" are returned, "17.05.2026" is not.
inline QStringList DatesNotIn(const QString& AText, const QString& AFormat)
{
    QStringList others;
    for (const QString& day : DatesIn(AText))
        if (!QDate::fromString(day, AFormat).isValid())
            others << day;
    return others;
}

inline QByteArray PdfText(const QString& AFileName)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), AFileName, QStringLiteral("-")});
    // The wait also fails when the program cannot be started or runs past 30 seconds, and it is
    // tested first so that the exit code is read from an ended process. The failure is returned as
    // text, so a comparison that fails on it shows the reason.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "pdftotext failed: " + pdftotext.readAllStandardError();
    return pdftotext.readAllStandardOutput();
}

// The text of the report saved as APdf with the separators above and ASysInfo as
// its system line (a fixed user and moment).
inline QString PdfTextOf(TReport& AReport, const QString& APdf, const QString& ASysInfo)
{
    // Separators and system line must be set before saving, which prints the pages. Nothing here
    // restores the earlier settings afterwards.
    AReport.SetFormatSettings(ReportSettings());
    AReport.SetVariable(QStringLiteral("SysInfo"), ASysInfo);
    AReport.SaveToPdf(APdf);
    return QString::fromUtf8(PdfText(APdf));
}

// Prints the whole report and joins the page dumps in the order RenderAll hands them over.
inline QString Dump(TReport& AReport)
{
    QString out;
    AReport.RenderAll([&](const TReportPage& APage) { out += DumpReportPage(APage); });
    return out;
}

} // namespace vendrix::test
