#pragma once
// A report layout: the page, the named pipelines code binds datasets to, the
// groups and the bands with their components. Stored as versioned JSON, packed
// with zlib behind a magic header (the blob of a Templates row); built-in layouts
// are the same JSON as resources. Positions and sizes are millimetres.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QColor>
#include <QString>
#include <memory>
#include <vector>

namespace vendrix {

struct TReportLayout;

enum class TBandKind { Title, PageHeader, PageFooter, GroupHeader, GroupFooter, Detail, SubReport, Summary };
enum class TComponentKind { Label, DBText, DBCalc, Memo, Line, Shape, Image, Region };
enum class TCalcKind { Sum, Count };
enum class TTextAlign { Left, Center, Right };

struct TReportFont {
    QString Family = QStringLiteral("Arial");
    double Size = 8;
    bool Bold = false;
    bool Italic = false;
    // The text's colour; a before-print hook may change it for one row.
    QColor Color = Qt::black;
};

struct TReportComponent {
    TComponentKind Kind = TComponentKind::Label;
    QString Name;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    TReportFont Font;
    TTextAlign Align = TTextAlign::Left;
    // A label's or memo's fixed text; Expression, when set, gives the text instead.
    QString Text;
    QString Expression;
    // Data text, calc and memo: the field read (Pipeline empty: the band's pipeline).
    QString Pipeline;
    QString Field;
    QString DisplayFormat;
    bool BlankWhenZero = false;
    TCalcKind Calc = TCalcKind::Sum;
    // The group whose header starts a new count; "@Page": every page; empty: the
    // whole report.
    QString ResetGroup;
    bool WordWrap = false;
    // Shape: "rectangle" or "ellipse"; lines and shapes draw with PenWidth (mm).
    QString Shape = QStringLiteral("rectangle");
    bool Filled = false;
    double PenWidth = 0.2;
    QByteArray Image; // PNG bytes
    // An expression; the component prints only when it is true (empty: always).
    QString Visible;
    // Hooks of the report's code, found by name when the report runs.
    QString OnGetText;
    QString OnBeforePrint;
    std::vector<TReportComponent> Children; // a region's components
};

struct TReportBand {
    TBandKind Kind = TBandKind::Detail;
    double Height = 5;
    QString Group; // group header/footer: the group's name
    QString Visible;
    QString OnBeforePrint;
    std::vector<TReportComponent> Components;
    std::shared_ptr<TReportLayout> SubReport; // a sub-report band's layout
    // A sub-report band of the summary: printed once, after the summary band,
    // instead of after each detail row.
    bool InSummary = false;
};

struct TReportGroup {
    QString Name;
    QString BreakField; // a field of the main pipeline
    bool NewPage = false;
    bool KeepTogether = false;
};

// A pipeline's rows; with a master, only the rows whose link fields equal the
// master's current row (pairs of master field, own field).
struct TReportPipeline {
    QString Name;
    QString Master;
    QList<QPair<QString, QString>> Links;
};

struct TReportLayout {
    static constexpr int kVersion = 1;
    QString Name;
    double PageWidth = 210, PageHeight = 297; // portrait size; Landscape swaps them
    bool Landscape = false;
    double MarginLeft = 10, MarginTop = 10, MarginRight = 10, MarginBottom = 10;
    QString MainPipeline;
    std::vector<TReportPipeline> Pipelines;
    std::vector<TReportGroup> Groups; // outermost first
    std::vector<TReportBand> Bands;

    double Width() const { return Landscape ? PageHeight : PageWidth; }
    double Height() const { return Landscape ? PageWidth : PageHeight; }
    const TReportBand* Band(TBandKind AKind) const;
    const TReportPipeline* Pipeline(const QString& AName) const;

    QJsonObject ToJson() const;
    // Raises EOrvantaException on a newer version or a malformed layout.
    static TReportLayout FromJson(const QJsonObject& AJson);
    static TReportLayout FromJsonText(const QByteArray& AText);

    // The blob: magic "VXRL", a format version byte, then the zlib-packed JSON.
    QByteArray ToBlob() const;
    static TReportLayout FromBlob(const QByteArray& ABlob);
    static bool IsLayoutBlob(const QByteArray& ABlob);
};

} // namespace vendrix
