/*
 * Lists the products that FPicker has loaded and passes the user's choice back to it. A
 * non-spontaneous show event runs LoadProducts, which lets the picker read the data and then calls
 * FillGrid; a click on a show option changes the picker's option and refills the same way. Grid
 * row n stands for record n of the picker's data set, and bbOKClick relies on this to position the
 * data set before calling Choose. The booking context must therefore be set before the dialog is
 * shown.
 */
#include "products/ui/ProductPickerForm.h"

#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "forms/UIsetting.h"
#include "products/ProductMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Field is the data set's field name, Width the narrowest width in pixels, and Caption the
// untranslated text.
struct TColumn {
    const char* Field;
    int Width;
    const char* Caption;
};

// QT_TRANSLATE_NOOP only marks the captions for translation; FillGrid passes them through tr at
// each fill.
const TColumn kColumns[] = {
    {"ProductName", 116, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Name")},
    {"Description", 179, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Description")},
    {"ProductDate", 75, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Startdate")},
    {"ProductEndDate", 75, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Enddate")},
    {"ProductTypesName", 60, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Type")},
    {"ProductSubTypesName", 86, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Sub type")},
    {"MiniMumDays", 53, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Min. days")},
    {"MaximumDays", 53, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Max. days")},
    {"CurrencyName", 64, QT_TRANSLATE_NOOP("vendrix::TformSelectProduct", "Currency")},
};

const int kColourRole = Qt::UserRole + 1;

// Colour values are Red + 256 x Green + 65,536 x Blue.
QColor ColourOf(int AValue)
{
    // For example 33,023 = 255 + 256 x 128 gives red 255, green 128 and blue 0.
    return QColor(AValue & 0xFF, (AValue >> 8) & 0xFF, (AValue >> 16) & 0xFF);
}

// The product's colours as blocks from the cell's left, no gaps and no frame.
class TDayColoursDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base paint is not called, so this cell shows no text and no selection highlight. Colours
    // are indexed by block, so ColourBlocks must not return more blocks than there are colours.
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        const QVariantList colours = AIndex.data(kColourRole).toList();
        const QList<QRect> blocks = TProductPickerXX::ColourBlocks(AOption.rect, int(colours.size()),
                                                                   TProductPickerXX::ColourSlots());
        for (int i = 0; i < blocks.size(); ++i)
            APainter->fillRect(blocks.at(i), ColourOf(colours.at(i).toInt()));
    }
};

} // namespace

TformSelectProduct::TformSelectProduct(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("formSelectProduct"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Select Product"));
    auto* layout = new QVBoxLayout(this);
    FOptions = new QGroupBox(tr("Show"), this);
    FOptions->setObjectName(QStringLiteral("rgShowOptions"));
    auto* options = new QHBoxLayout(FOptions);
    FOptionButtons = new QButtonGroup(this);
    const char* captions[] = {QT_TR_NOOP("Segment/POS"), QT_TR_NOOP("Customer"), QT_TR_NOOP("Only with prices"),
                              QT_TR_NOOP("All")};
    // The button ids 0 to 3 are cast to TShowOption in the click handler and looked up by
    // ShowOption(), so the order of the captions must match the enum's values.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(tr(captions[i]), FOptions);
        button->setObjectName(QStringLiteral("rgShowOptions%1").arg(i));
        FOptionButtons->addButton(button, i);
        options->addWidget(button);
    }
    FOptionButtons->button(FPicker.ShowOption())->setChecked(true);
    layout->addWidget(FOptions);
    FGrid = new QTableWidget(this);
    FGrid->setObjectName(QStringLiteral("ProductGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    layout->addWidget(FGrid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    FOK = new QPushButton(tr("&OK"), this);
    FOK->setObjectName(QStringLiteral("bbOK"));
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    bottom->addWidget(FOK);
    bottom->addWidget(FCancel);
    layout->addLayout(bottom);
    connect(FOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { bbOKClick(); });
    connect(FOptionButtons, &QButtonGroup::idClicked, this, [this](int AId) {
        if (FFilling)
            return;
        FPicker.ChangeShowOption(TProductPickerXX::TShowOption(AId));
        FillGrid();
    });
    resize(860, 420);
    // The user's arrangement keeps the chosen show option; without one the hotel's
    // option stands.
    TUIsetting::TEvents events;
    events.OnSetFormComponents = [this] {
        FPicker.InitShowOptions();
        FOptionButtons->button(FPicker.ShowOption())->setChecked(true);
    };
    // Only direct children of the option group pass the filter, which limits the stored
    // arrangement to the radio buttons.
    events.ComponentFilter = [this](QWidget* AControl) { return AControl->parentWidget() == FOptions; };
    FSetting = new TUIsetting(this, ClassNameKey(metaObject()), false, false, events, true);
    FSetting->LoadUserSetting();
    // Loading works on the buttons, so the checked one is now carried over to the picker;
    // checkedId() is -1 when none is checked, and the picker then keeps its option.
    if (FOptionButtons->checkedId() >= 0)
        FPicker.RestoreShowOption(FOptionButtons->checkedId());
}

void TformSelectProduct::SetMessage(const QString& AValue)
{
    FPicker.SetMessage(AValue);
    // The text is read back from the picker and appended directly, with no separator added here.
    setWindowTitle(tr("Select product") + FPicker.Message());
}

void TformSelectProduct::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

void TformSelectProduct::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not reload the list and lose the user's selected row.
    if (!AEvent->spontaneous())
        LoadProducts();
}

void TformSelectProduct::LoadProducts()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        FPicker.LoadProducts();
    } catch (...) {
        // Override cursors are stacked, so this one has to be taken off on the failure path too,
        // or the wait cursor would stay for the whole application.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    FillGrid();
}

void TformSelectProduct::FillGrid()
{
    FFilling = true;
    FOptionButtons->button(FPicker.ShowOption())->setChecked(true);
    FOptions->setEnabled(FPicker.ShowOptionsEnabled());
    FFilling = false;
    FColours = THotelSetupTX::SettingBool(hsBookingLookupProductsWithColors, 0);
    // The colour column, when shown, takes column 0 and shifts the nine fixed ones by one:
    // ProductName then stands in column 1 instead of 0.
    const int offset = FColours ? 1 : 0;
    FGrid->clear();
    FGrid->setColumnCount(int(std::size(kColumns)) + offset);
    QStringList titles;
    if (FColours) {
        titles << tr("Color");
        FGrid->setColumnWidth(0, THotelSetupTX::SettingBool(hsYieldEnabled, 0) ? 90 : 48);
        FGrid->setItemDelegateForColumn(0, new TDayColoursDelegate(FGrid));
    }
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        titles << tr(kColumns[c].Caption);
        FGrid->setColumnWidth(c + offset, kColumns[c].Width);
    }
    // The captions must be set before the widths are checked below, as the header's size hints are
    // computed from them.
    FGrid->setHorizontalHeaderLabels(titles);
    // A caption is never cut: a column is at least as wide as its caption.
    for (int c = 0; c < FGrid->columnCount(); ++c)
        FGrid->setColumnWidth(c, std::max(FGrid->columnWidth(c), FGrid->horizontalHeader()->sectionSizeHint(c)));
    TProductFX& products = FPicker.Products();
    // Old rows go first, so a data set that is not active leaves an empty grid with its headers.
    FGrid->setRowCount(0);
    if (!products.Active())
        return;
    // The loop below moves the data set's cursor to the end, so the current record is remembered
    // here and restored afterwards.
    const int current = products.RecNo();
    int row = 0;
    FGrid->setRowCount(products.RecordCount());
    for (products.First(); !products.Eof(); products.Next(), ++row) {
        if (FColours) {
            auto* item = new QTableWidgetItem;
            QVariantList colours;
            for (int value : TProductMX::GetColorsAsList(products.FieldByName(QStringLiteral("ProductNumber")).toInt()))
                colours << value;
            item->setData(kColourRole, colours);
            FGrid->setItem(row, 0, item);
        }
        for (int c = 0; c < int(std::size(kColumns)); ++c) {
            const QString field = QString::fromLatin1(kColumns[c].Field);
            // A field the data set lacks gives an empty cell instead of a lookup by an unknown
            // name.
            FGrid->setItem(
                row, c + offset,
                new QTableWidgetItem(products.FieldExists(field) ? products.FieldByName(field).toString() : QString()));
        }
    }
    // Record numbers count from 0 here, like grid rows. With no records the range check fails and
    // nothing is selected.
    if (current >= 0 && current < products.RecordCount()) {
        products.SetRecNo(current);
        FGrid->selectRow(current);
    }
}

void TformSelectProduct::bbOKClick()
{
    TProductFX& products = FPicker.Products();
    const QModelIndexList rows = FGrid->selectionModel() ? FGrid->selectionModel()->selectedRows() : QModelIndexList();
    // The data set is moved to the selected row before Choose is called. Without a selected row it
    // stays where it was and Choose receives 0; its answer decides between mrOk and mrCancel.
    if (rows.size() == 1 && products.Active())
        products.SetRecNo(rows.first().row());
    SetModalResult(FPicker.Choose(int(rows.size())) ? mrOk : mrCancel);
}

} // namespace vendrix
