#include "diagnostics/ui/OrvantaLog.h"

#include "core/SystemCL.h"
#include "data/sets/RowSetModel.h"
#include "settings/HotelSetupTX.h"
#include "diagnostics/ui/CaptionModel.h"

#include <QDir>
#include <algorithm>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QDateTime>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The level column shows the level's name.
class TLogTypeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& AValue, const QLocale&) const override
    {
        return TOrvantaExecuterLogFX::LogTypeGetText(AValue);
    }
};

// The time of an entry in the workstation's short form, whether the engine gives
// it as a time or as its text.
class TDateStampDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& AValue, const QLocale& ALocale) const override
    {
        QDateTime stamp = AValue.toDateTime();
        if (!stamp.isValid())
            stamp = QDateTime::fromString(AValue.toString().trimmed(), Qt::ISODateWithMs);
        return stamp.isValid() ? ALocale.toString(stamp, QLocale::ShortFormat) : AValue.toString();
    }
};

} // namespace

TOrvantaLog::TOrvantaLog(QWidget* AParent) : QWidget(AParent)
{
    setWindowTitle(tr("Orvanta Log"));
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid1"));
    // The log is a record of what happened: it is read, never edited.
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->verticalHeader()->hide();
    FExport = new QPushButton(tr("Export"), this);
    FExport->setObjectName(QStringLiteral("btnExport"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(FExport);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    layout->addLayout(bottom);
    connect(FExport, &QPushButton::clicked, this, &TOrvantaLog::btnExportClick);
}

TOrvantaLog::~TOrvantaLog()
{
    FGrid->setModel(nullptr);
    FCaptions.reset();
}

void TOrvantaLog::SetXX(std::unique_ptr<TOrvantaExecuterLogXX> AXX)
{
    FGrid->setModel(nullptr);
    FCaptions.reset();
    FModel.reset();
    FXX = std::move(AXX);
    if (!FXX)
        return;
    FXX->SetHandleInvalidData([this](TDataSet*, TValidateDataSet* errors) { return AcceptValidation(errors); });
    FromDate = FXX->FromDate();
    ToDate = FXX->ToDate();
    ScreenBinder();
}

bool TOrvantaLog::AcceptValidation(TValidateDataSet* AErrors) const
{
    const TValidateDataSet* errors = AErrors ? AErrors : (FXX ? &FXX->MX()->ValidateDataSet() : nullptr);
    return !errors || errors->Count() == 0;
}

void TOrvantaLog::LoadData()
{
    if (!FXX)
        return;
    FXX->LoadData(FromDate, ToDate);
    ScreenBinder();
}

void TOrvantaLog::ScreenBinder()
{
    TBasicClient* rows = FXX ? FXX->MX()->GetDetailDataset() : nullptr;
    if (!rows) {
        FGrid->setModel(nullptr);
        FCaptions.reset();
        FModel.reset();
        return;
    }
    rows->ReadOnly = true;
    // The grid shows the laid-out columns, and only those.
    const std::vector<TOrvantaExecuterLogXX::TColumn> columns = TOrvantaExecuterLogXX::Columns();
    for (int f = 0; f < rows->FieldCount(); ++f) {
        TFieldDef& def = rows->FieldDefs(f);
        def.Visible = std::any_of(columns.begin(), columns.end(), [&](const auto& c) {
            return c.FieldName.compare(def.Name, Qt::CaseInsensitive) == 0;
        });
    }
    if (!FModel) {
        FModel = std::make_unique<TRowSetModel>(rows);
        FCaptions = std::make_unique<TCaptionModel>();
        FCaptions->setSourceModel(FModel.get());
        FGrid->setModel(FCaptions.get());
    }
    FModel->Reload();
    QHeaderView* header = FGrid->horizontalHeader();
    for (int visual = 0; visual < int(columns.size()); ++visual) {
        const TOrvantaExecuterLogXX::TColumn& c = columns[size_t(visual)];
        for (int column = 0; column < FModel->columnCount(); ++column) {
            if (rows->FieldDefs(FModel->FieldOfColumn(column)).Name.compare(c.FieldName, Qt::CaseInsensitive) != 0)
                continue;
            FCaptions->SetCaption(column, c.Caption);
            if (c.Width > 0)
                FGrid->setColumnWidth(column, c.Width);
            QStyledItemDelegate* shown = nullptr;
            if (c.FieldName == QLatin1String("LogType"))
                shown = new TLogTypeDelegate(FGrid);
            else if (c.FieldName == QLatin1String("DateStamp"))
                shown = new TDateStampDelegate(FGrid);
            FGrid->setItemDelegateForColumn(column, shown);
            header->moveSection(header->visualIndex(column), visual);
        }
    }
    if (FModel->rowCount() > 0)
        FGrid->selectRow(0);
}

bool TOrvantaLog::ExportTo(const QString& AFileName)
{
    if (!FXX || !FXX->ExportText(AFileName))
        return false;
    TSystemCL::QXExecuteFile(AFileName, {}, {});
    return true;
}

void TOrvantaLog::btnExportClick()
{
    const QString folder = THotelSetupTX::Setting(hsExportFileLocation, THotelSetupMX::CurrentHotel());
    const QString file = QFileDialog::getSaveFileName(this, QString(), QDir(folder).filePath(QStringLiteral("log.txt")),
                                                      tr("TXT files (*.txt)"));
    if (!file.isEmpty())
        ExportTo(file);
}

} // namespace vendrix
