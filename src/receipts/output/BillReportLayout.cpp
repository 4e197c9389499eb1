// The bill's layout: the output rule's template through the report engine, its
// pipelines over the receipt manager's datasets, the itemisation and name-list
// sub-reports, and the default layout for a rule without a layout of ours.
#include "receipts/output/BillReportItem.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/sets/DataSet.h"
#include "documents/TemplateFX.h"
#include "receipts/ReceiptDatasets.h"
#include "reports/engine/ListFieldDefs.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPageList.h"
#include "reports/engine/ReportPreviewer.h"
#include "reports/engine/ReportTemplates.h"
#include "reports/engine/VendrixReport.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <map>

namespace vendrix {

namespace {

const QString kBill = QStringLiteral("ppdbplBill");
const QString kWares = QStringLiteral("ppdbplBillWares");
const QString kPayments = QStringLiteral("ppdbplBillPayments");
const QString kVat = QStringLiteral("plBillVat");
const QString kSpec = QStringLiteral("ppdbplBillSpec");
const QString kRoomNames = QStringLiteral("DBPipelineNameListBillRoom");
const QString kHallNames = QStringLiteral("DBPipelineNameListBillHall");
const QString kStandBySpec = QStringLiteral("TClientDataset_ReceiptEU");
const QString kStandByRooms = QStringLiteral("TClientDataset_ReceiptNameListRoom");
const QString kStandByHalls = QStringLiteral("TClientDataset_ReceiptNameListHall");
const QString kSpecReport = QStringLiteral("SubRep");
const QString kNamelistReport = QStringLiteral("SubRepNamelist");
// The pipeline of the default layout: one row a line of the bill.
const QString kLines = QStringLiteral("BillLines");
const QString kDefaultName = QStringLiteral("BillDefault");
// The visibility of a hidden sub-report.
const QString kHidden = QStringLiteral("0");

// The default layout: the bill's lines in the fixed-pitch font of the text pages
// (10 points, one line a band of the font's line spacing, from the page's corner).
TReportLayout LinesLayout()
{
    TReportLayout layout;
    layout.Name = kDefaultName;
    layout.MarginLeft = layout.MarginTop = layout.MarginRight = layout.MarginBottom = 0;
    layout.MainPipeline = kLines;
    layout.Pipelines.push_back({kLines, QString(), {}});
    TReportComponent line;
    line.Kind = TComponentKind::DBText;
    line.Name = QStringLiteral("txtLine");
    line.Field = QStringLiteral("Line");
    line.Font.Family = QStringLiteral("Monospace");
    line.Font.Size = 10;
    // Measured as the text pages measure it: at 300 dots per inch.
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(11811);
    device.setDotsPerMeterY(11811);
    const QFontMetricsF metrics(ReportQFont(line.Font), &device);
    line.Width = layout.PageWidth;
    line.Height = metrics.lineSpacing() * 25.4 / 300;
    TReportBand detail;
    detail.Kind = TBandKind::Detail;
    detail.Height = line.Height;
    detail.Components.push_back(line);
    layout.Bands.push_back(detail);
    return layout;
}

// The sub-report band whose layout is named AName (case-insensitive); nullptr when none.
TReportBand* SubReportBand(TReportLayout& ALayout, const QString& AName)
{
    for (TReportBand& band : ALayout.Bands)
        if (band.Kind == TBandKind::SubReport && band.SubReport
            && band.SubReport->Name.compare(AName, Qt::CaseInsensitive) == 0)
            return &band;
    return nullptr;
}

// A sub-report in the summary band (a summary band is added when there is none).
TReportBand& AddSummarySubReport(TReportLayout& ALayout, TReportLayout ASubLayout)
{
    if (!ALayout.Band(TBandKind::Summary)) {
        TReportBand summary;
        summary.Kind = TBandKind::Summary;
        summary.Height = 0;
        ALayout.Bands.push_back(summary);
    }
    TReportBand band;
    band.Kind = TBandKind::SubReport;
    band.Height = 0;
    band.InSummary = true;
    band.SubReport = std::make_shared<TReportLayout>(std::move(ASubLayout));
    ALayout.Bands.push_back(std::move(band));
    return ALayout.Bands.back();
}

// Shows or hides a sub-report; the page footer is shown with it when AFooter.
void ShowSubReport(TReportLayout& ALayout, TReportBand& ABand, bool AVisible, bool AFooter)
{
    ABand.Visible = AVisible ? QString() : kHidden;
    if (AFooter)
        for (TReportBand& footer : ALayout.Bands)
            if (footer.Kind == TBandKind::PageFooter)
                footer.Visible.clear();
}

void RenamePipeline(std::vector<TReportComponent>& AComponents, const QString& AFrom, const QString& ATo)
{
    for (TReportComponent& c : AComponents) {
        if (c.Pipeline.compare(AFrom, Qt::CaseInsensitive) == 0)
            c.Pipeline = ATo;
        RenamePipeline(c.Children, AFrom, ATo);
    }
}

// The itemised bill over the itemisation pipeline; its heading prints once,
// where the sub-report starts.
TReportLayout ItemisationLayout()
{
    TReportLayout layout = GetVendrixReportModule().BillSpec().Layout();
    const QString own = layout.MainPipeline;
    layout.Name = kSpecReport;
    layout.MainPipeline = kSpec;
    layout.Pipelines = {{kSpec, QString(), {}}};
    for (TReportBand& band : layout.Bands) {
        if (band.Kind == TBandKind::PageHeader)
            band.Kind = TBandKind::Title;
        RenamePipeline(band.Components, own, kSpec);
    }
    return layout;
}

// Every sub-report named ARoom or AHall in the layout reads the room or hall
// name list.
void BindNameLists(TReportLayout& ALayout)
{
    for (TReportBand& band : ALayout.Bands) {
        if (band.Kind != TBandKind::SubReport || !band.SubReport)
            continue;
        if (band.SubReport->Name.compare(QLatin1String("SubReportRoomNameList"), Qt::CaseInsensitive) == 0)
            band.SubReport->MainPipeline = kRoomNames;
        else if (band.SubReport->Name.compare(QLatin1String("SubReportNameListHall"), Qt::CaseInsensitive) == 0)
            band.SubReport->MainPipeline = kHallNames;
        BindNameLists(*band.SubReport);
    }
}

// The layout of the name-list bill template over the bill pipeline; false when
// no template has such a layout.
bool NamelistLayout(TReportLayout& ALayout)
{
    TTemplateFX& templates = TTemplateFX::SharedEmptyBlob();
    const QString name = templates.LocateByGroupAndType(tgReport, rrtNamelistBill)
                             ? templates.FieldByName(QStringLiteral("Name")).toString()
                             : QString();
    if (name.isEmpty())
        return false;
    try {
        ALayout = LoadReportLayout(name);
    } catch (const EOrvantaException& e) {
        Log().Add(letWarning, QStringLiteral("TBillReportItem.DoInitialize"), e.Message());
        return false;
    }
    ALayout.Name = kNamelistReport;
    ALayout.MainPipeline = kBill;
    BindNameLists(ALayout);
    return true;
}

bool HasRows(TDataSet* ADataSet)
{
    return ADataSet && ADataSet->Active() && ADataSet->RecordCount() > 0;
}

// A copy of the rows ADataSet shows, in their order.
std::shared_ptr<TRowSet> CopyRows(TDataSet& ADataSet)
{
    QList<TFieldDef> fields;
    for (int f = 0; f < ADataSet.FieldCount(); ++f)
        fields << ADataSet.FieldDefs(f);
    auto rows = std::make_shared<TRowSet>(fields);
    const int count = ADataSet.Active() ? ADataSet.RecordCount() : 0;
    for (int row = 0; row < count; ++row) {
        QVariantList values;
        for (int f = 0; f < int(fields.size()); ++f)
            values << ADataSet.ValueInRow(row, f);
        rows->LoadRow(values);
    }
    rows->First();
    return rows;
}

} // namespace

TDataSet& TBillReportItem::StandByDataSet(const QString& AName)
{
    static std::map<QString, std::unique_ptr<TRowSet>> standBy;
    std::unique_ptr<TRowSet>& rows = standBy[AName];
    if (!rows) {
        QList<TFieldDef> fields;
        if (AName == kStandBySpec)
            CreateReceiptSpecFieldDefs(fields);
        else if (AName == kStandByRooms)
            DefineNameListFields(fields);
        else
            DefineHallListFields(fields, true);
        rows = std::make_unique<TRowSet>(fields);
    }
    return *rows;
}

TReport& TBillReportItem::Report()
{
    if (!FReport) {
        FReport = std::make_shared<TReport>(LinesLayout());
        FReport->SetBeforePrintHook(QStringLiteral("BillSpecPricePlace"), TdmVendrixReport::BillSpecPricePlace());
    }
    return *FReport;
}

void TBillReportItem::SetTemplateName(const QString& AName)
{
    TReport& report = Report();
    if (FLayoutLoaded && AName.compare(FTemplateName, Qt::CaseInsensitive) == 0)
        return;
    FTemplateName = AName;
    FLayoutLoaded = true;
    ++FLayoutLoads;
    FDefaultLayout = true;
    if (!AName.trimmed().isEmpty()) {
        try {
            report.SetLayout(LoadReportLayout(AName));
            FDefaultLayout = false;
        } catch (const Exception& e) {
            Log().Add(letInfo, QStringLiteral("TBillReportItem.SetTemplateName"),
                      QStringLiteral("Template %1 has no bill layout; the default layout is used (%2)")
                          .arg(AName, e.Message()));
        }
    }
    if (FDefaultLayout)
        report.SetLayout(LinesLayout());
}

void TBillReportItem::BindPipelines()
{
    TReport& report = Report();
    report.BindPipeline(kBill, &FManager->BillCD());
    report.BindPipeline(kWares, &FManager->WareCD());
    if (FGiftCertificate) {
        // A certificate shows no payments and no VAT: its pipelines read empty
        // lines of the same fields.
        const auto empty = [](std::shared_ptr<TRowSet>& ARows, TDataSet& ALike) {
            QList<TFieldDef> fields;
            for (int f = 0; f < ALike.FieldCount(); ++f)
                fields << ALike.FieldDefs(f);
            ARows = std::make_shared<TRowSet>(fields);
            return ARows.get();
        };
        report.BindPipeline(kPayments, empty(FNoPayments, FManager->PaymentCD()));
        report.BindPipeline(kVat, empty(FNoVat, FManager->VatCD()));
    } else {
        report.BindPipeline(kPayments, &FManager->PaymentCD());
        report.BindPipeline(kVat, &FManager->VatCD());
    }
    TDataSet* spec = FManager->SpecCD();
    TDataSet* rooms = FManager->RoomNamelistCD();
    TDataSet* halls = FManager->HallNamelist();
    report.BindPipeline(kSpec, spec ? spec : &StandByDataSet(kStandBySpec));
    report.BindPipeline(kRoomNames, rooms ? rooms : &StandByDataSet(kStandByRooms));
    report.BindPipeline(kHallNames, halls ? halls : &StandByDataSet(kStandByHalls));
    TBasicClient& bill = FManager->BillCD();
    const bool row = bill.Active() && !bill.IsEmpty();
    report.SetVariable(QStringLiteral("Bill"), row ? bill.FieldByName(QStringLiteral("Bill")).toInt() : 0);
    report.SetVariable(QStringLiteral("Now"), row ? bill.FieldByName(QStringLiteral("Now")) : QVariant());
    // A stored layout shows what the document is through its Title: "Pre-bill" for a pre-bill.
    report.SetVariable(QStringLiteral("Title"), PreBill() ? DocumentTitle() : QString());
    // The certificate being printed: its ware line is the current one.
    TBasicClient& wares = FManager->WareCD();
    report.SetVariable(QStringLiteral("CurrentGiftToken"),
                       FGiftCertificate && wares.Active() && !wares.IsEmpty()
                           ? wares.FieldByName(QStringLiteral("GiftTokenNumber")).toString()
                           : QString());
    if (FDefaultLayout) {
        if (!FDefaultLines)
            FDefaultLines = std::make_shared<TRowSet>(
                QList<TFieldDef>{TFieldDef{QStringLiteral("Line"), ftString, 200}});
        FDefaultLines->EmptyDataSet();
        for (const QString& line : Lines(48))
            FDefaultLines->LoadRow({line});
        report.BindPipeline(kLines, FDefaultLines.get());
    }
}

void TBillReportItem::DoInitialize()
{
    TReport& report = Report();
    if (FDefaultLayout)
        return;
    TDataSet* spec = FManager->SpecCD();
    TReportBand* specBand = SubReportBand(report.EditLayout(), kSpecReport);
    if (!specBand && HasRows(spec))
        specBand = &AddSummarySubReport(report.EditLayout(), ItemisationLayout());
    if (specBand)
        ShowSubReport(report.EditLayout(), *specBand, HasRows(spec), true);

    TDataSet* rooms = FManager->RoomNamelistCD();
    TDataSet* halls = FManager->HallNamelist();
    const bool names = (rooms && rooms->Active() && !rooms->Eof()) || (halls && halls->Active() && !halls->Eof());
    TReportBand* namesBand = SubReportBand(report.EditLayout(), kNamelistReport);
    TReportLayout namelist;
    if (!namesBand && names && NamelistLayout(namelist))
        namesBand = &AddSummarySubReport(report.EditLayout(), std::move(namelist));
    if (namesBand)
        ShowSubReport(report.EditLayout(), *namesBand, names, !names);
}

TReport& TBillReportItem::ReadyReport()
{
    SetTemplateName(FGiftCertificate ? FGiftTemplate : FManager->TemplateNameX());
    BindPipelines();
    DoInitialize();
    return Report();
}

bool TBillReportItem::PreviewReport(const QString& ADocument)
{
    TReport& report = ReadyReport();
    // The window outlives the manager's datasets: it shows copies of them.
    auto shown = std::make_shared<TReport>(report);
    auto kept = std::make_shared<std::vector<std::shared_ptr<TRowSet>>>();
    for (const QString& pipeline : {kBill, kWares, kPayments, kVat, kSpec, kRoomNames, kHallNames, kLines})
        if (TDataSet* data = report.PipelineDataSet(pipeline)) {
            kept->push_back(CopyRows(*data));
            shown->BindPipeline(pipeline, kept->back().get());
        }
    shown->DocumentName = ADocument;
    const bool receiptPrinter = ReceiptPrinterDocument();
    const bool done = TReportPreviewer::Get()->Preview(
        {shown, kept, ADocument, receiptPrinter ? pz100Percent : pzDefault, false, this, FPreviewPrintable});
    if (!done)
        Log().Add(letWarning, QStringLiteral("TBillReportItem.Preview"),
                  QStringLiteral("%1: Preview not available?!?").arg(ADocument));
    return done;
}

} // namespace vendrix
