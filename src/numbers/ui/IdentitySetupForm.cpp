/*
 * Puts the counters of the number series in a grid where a single column can be edited, and hands
 * saving to the controller. SetXX takes the controller over and ScreenBinder then builds a chain:
 * the controller's rows, a row model over them, a proxy that swaps stored series names for
 * captions, and the grid. An edit goes the other way, through a delegate that asks the
 * controller's check before the value reaches the model. SetXX has to run before Save, which
 * relies on the controller being there.
 */
#include "numbers/ui/IdentitySetupForm.h"

#include "core/Dialog.h"
#include "data/sets/RowSetModel.h"
#include "numbers/IdentityType.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QIdentityProxyModel>
#include <QMetaProperty>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

namespace {

// Refuses a counter below the lowest possible or beyond its block, with the
// message shown before the grid keeps the old value.
class TCounterDelegate : public QStyledItemDelegate {
public:
    // The form is also the parent, which deletes the delegate; a view does not take ownership of
    // its delegate.
    TCounterDelegate(TIdentitySetupForm* AForm) : QStyledItemDelegate(AForm), FForm(AForm) {}

    // The row number is passed to the check unchanged. That works because the caption proxy keeps
    // rows in the order of the model below; a sorting or filtering proxy in between would need the
    // index mapped first.
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override
    {
        // Qt editors name their value through the user property; one without it is read through
        // "text". The name is kept in a local variable because constData points into it.
        QByteArray property = AEditor->metaObject()->userProperty().name();
        const QVariant value = AEditor->property(property.isEmpty() ? "text" : property.constData());
        const QString message = FForm->IdentityXX()->MX()->CheckRowCounter(AIndex.row(), value);
        if (!message.isEmpty()) {
            TDialog::MessageDLGCenter(FForm, message, mtInformation, {mbOK});
            // Leaving without the base call means that the model is never written, so the cell
            // goes back to its former value.
            return;
        }
        QStyledItemDelegate::setModelData(AEditor, AModel, AIndex);
    }

private:
    TIdentitySetupForm* FForm;
};

// The grid's rows with each series shown by its caption; everything else as stored.
class TSeriesCaptions : public QIdentityProxyModel {
public:
    // The proxy does not own its source, so the source model must outlive it.
    TSeriesCaptions(QAbstractItemModel* ASource, int ASeriesColumn) : FSeriesColumn(ASeriesColumn)
    {
        setSourceModel(ASource);
    }
    // Only the display text is replaced. Other roles, the edit role among them, still give the
    // stored series name.
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const QVariant value = QIdentityProxyModel::data(AIndex, ARole);
        if (ARole == Qt::DisplayRole && AIndex.column() == FSeriesColumn)
            return TIdentitySetupForm::SeriesCaption(value.toString());
        return value;
    }

private:
    int FSeriesColumn;
};

} // namespace

// The table holds untranslated texts and is built once; tr runs at each call, so the caption
// follows the translator installed at that time.
QString TIdentitySetupForm::SeriesCaption(const QString& ASeriesName)
{
    static const std::pair<TIdentityType, const char*> captions[] = {
        {idtBill, QT_TR_NOOP("Bill numbers")},
        {idtInvoice, QT_TR_NOOP("Invoice numbers")},
        {idtReservation, QT_TR_NOOP("Reservation numbers")},
        {idtCancellation, QT_TR_NOOP("Cancellation numbers")},
        {idtGiftCertificate, QT_TR_NOOP("Gift certificate numbers")},
        {idtCash, QT_TR_NOOP("Cash ids of the fiscal unit")},
        {idtPrebill, QT_TR_NOOP("Pre-bill numbers")},
    };
    for (const auto& [type, caption] : captions)
        if (ASeriesName.compare(TIdentityTypes::SeriesName(type), Qt::CaseInsensitive) == 0)
            return tr(caption);
    return ASeriesName;
}

TIdentitySetupForm::TIdentitySetupForm(QWidget* AParent) : QWidget(AParent)
{
    setWindowTitle(tr("Identity Setup"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(title);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid1"));
    layout->addWidget(FGrid);
    auto* save = new QPushButton(tr("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    layout->addWidget(save);
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
}

// The grid is a child widget and is deleted by the base destructor, after this class's members are
// gone. It is detached first so that it never holds a destroyed model, and the proxy goes before
// the model it reads.
TIdentitySetupForm::~TIdentitySetupForm()
{
    FGrid->setModel(nullptr);
    FShown.reset();
}

void TIdentitySetupForm::SetXX(std::unique_ptr<TIdentityXX> AXX)
{
    FXX = std::move(AXX);
    // The grid refuses wrong counters itself; what reaches validation is accepted.
    FXX->SetHandleInvalidData([](TDataSet*, TValidateDataSet*) { return true; });
    ScreenBinder();
}

// Can run again for a new controller: the old chain is taken down from the grid inwards before a
// new one is built. Without a detail dataset the grid stays empty and FModel stays null, which
// Save allows for.
void TIdentitySetupForm::ScreenBinder()
{
    TBasicClient* rows = FXX->MX()->GetDetailDataset();
    FGrid->setModel(nullptr);
    FShown.reset();
    FModel.reset();
    if (!rows)
        return;
    // Only the counter is edited; the other columns describe the row.
    const std::pair<const char*, QString> captions[] = {
        {"DBTableName", tr("Number series")},
        {"IdentityField", tr("Counter")},
        {"LastName", tr("Hotel")},
        {"HotelNumber", tr("Hotel number")},
        {"HotelCustomerNumber", tr("Customer number")},
    };
    // Field names are matched in any letter case. A field without an entry in the table keeps the
    // label it had, but is made read-only like the others.
    for (int f = 0; f < rows->FieldCount(); ++f) {
        TFieldDef& field = rows->FieldDefs(f);
        field.ReadOnly = field.Name.compare(QLatin1String("IdentityField"), Qt::CaseInsensitive) != 0;
        for (const auto& [name, caption] : captions)
            if (field.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                field.DisplayLabel = caption;
    }
    FModel = std::make_unique<TRowSetModel>(rows);
    // Stays -1 when the rows have no such field; no cell then matches, and each value is shown as
    // stored.
    int seriesColumn = -1;
    for (int f = 0; f < rows->FieldCount(); ++f)
        if (rows->FieldDefs(f).Name.compare(QLatin1String("DBTableName"), Qt::CaseInsensitive) == 0)
            seriesColumn = f;
    FShown = std::make_unique<TSeriesCaptions>(FModel.get(), seriesColumn);
    FGrid->setModel(FShown.get());
    FGrid->setItemDelegate(new TCounterDelegate(this));
    FGrid->setEditTriggers(FXX->Editable() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // Each column as wide as its caption and values, the last one taking what
    // the window has over; the window opens wide enough for them all.
    int least = FGrid->verticalHeader()->sizeHint().width() + 2 * FGrid->frameWidth()
                + FGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QFontMetrics metrics(FGrid->font());
    // With a style margin of 3 pixels this gives 2 * 3 + 8 = 14 pixels on top of the bare text
    // width.
    const int margin = 2 * FGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    for (int c = 0; c < FShown->columnCount(); ++c) {
        if (FGrid->isColumnHidden(c))
            continue;
        int widest = FGrid->horizontalHeader()->sectionSizeHint(c);
        // The texts are measured through the proxy, so the series column is sized for its captions
        // and not for the stored names. A header of 90 pixels and a longest text of 120 with a
        // margin of 14 give a column of 134.
        for (int r = 0; r < FShown->rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(FShown->index(r, c).data().toString()) + margin);
        FGrid->setColumnWidth(c, widest);
        least += widest;
    }
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->setMinimumWidth(least);
    // A set-up that cannot be edited gets the tooltip background, so that it can be told apart at
    // sight.
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     FXX->Editable() ? palette().color(QPalette::Window) : palette().color(QPalette::ToolTipBase));
    setPalette(colours);
}

// The model is reloaded after a refused save as well, so the grid shows what the controller's rows
// hold in both cases.
bool TIdentitySetupForm::Save()
{
    const bool saved = FXX->SaveData();
    if (FModel)
        FModel->Reload();
    return saved;
}

} // namespace vendrix
