/*
 * Runs a search in the model, shows what it found and lets the user pick one row. The caller puts
 * in the search values first, because the first show runs the search and fills the grid. After
 * that the grid passes each change of its current row on to the model, so both stand on the same
 * ware. OK, Enter and a double click confirm that row, Cancel and Escape drop it, and each sets
 * the modal result before it closes the window.
 */
#include "restaurant/ui/PluSearchForm.h"

#include "controls/ui/ColorCL.h"
#include "core/Currency.h"
#include "core/Dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

TFormPluSearch::TFormPluSearch(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormPluSearch"));
    setWindowFlags(Qt::Dialog);
    auto* layout = new QVBoxLayout(this);
    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("pnlTitle"));
    FTitle->setMinimumHeight(30);
    FTitle->setAlignment(Qt::AlignCenter);
    // The title panel and the grid's header in the till's fixed colours.
    TColor background = 0;
    TColor text = 0;
    // Both colours come back through the arguments; the zeros are only starting values.
    TSystemCL::GetFixedColors(background, text, ppVendrix);
    const QString back = TColorCL::ToQColor(background).name();
    FTitle->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; font-weight: bold; }")
                              .arg(back, TColorCL::ToQColor(text).name()));
    layout->addWidget(FTitle);
    FGrid = new QTableWidget(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: %2; padding-left: 2px; border: 0px;"
                       " border-right: 1px solid white; }")
            .arg(back, TColorCL::ToQColor(text).name()));
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout;
    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("bbOK"));
    FOK->setDefault(true);
    FOK->setAutoDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addStretch(1);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    connect(FOK, &QPushButton::clicked, this, &TFormPluSearch::bbOKClick);
    // The first click of a double click has already made the cell current, so bbOKClick needs no
    // row and the signal's row and column are dropped.
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, &TFormPluSearch::bbOKClick);
    connect(FGrid, &QTableWidget::currentCellChanged, this,
            [this](int ARow, int, int, int) { FXX.SetCurrentRow(ARow); });
    connect(FCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    // The grid has no columns yet, so this call sets only the title and the buttons. FormShow
    // calls it again once the columns and the caller's mode are known.
    RetranslateUi();
    resize(420, 420);
}

TFormPluSearch::~TFormPluSearch() = default;

void TFormPluSearch::RetranslateUi()
{
    FTitle->setText(FXX.FunctionMode == wfmWareText ? tr("WARES") : tr("PLU NUMBERS"));
    setWindowTitle(FTitle->text());
    FOK->setText(tr("OK"));
    FCancel->setText(tr("&Cancel"));
    // Bounded by both counts, since a language change can arrive before FormShow has given the
    // grid its columns.
    for (int c = 0; c < FGrid->columnCount() && c < FXX.Columns().size(); ++c) {
        const TPluSearchXX::TColumn& column = FXX.Columns()[c];
        // The shown columns' captions in the user's language; a hidden one keeps its field.
        QString caption = column.Field;
        // Matched on the model's untranslated caption. A column whose caption is not in this chain
        // shows its field name even when it is visible, so a new caption in the model needs a
        // branch here.
        if (column.Caption == QLatin1String("Gr."))
            caption = tr("Gr.");
        else if (column.Caption == QLatin1String("No."))
            caption = tr("No.");
        else if (column.Caption == QLatin1String("Price"))
            caption = tr("Price");
        else if (column.Caption == QLatin1String("PLU"))
            caption = tr("PLU");
        else if (column.Caption == QLatin1String("Name"))
            caption = tr("Name");
        else if (column.Caption == QLatin1String("Minutes"))
            caption = tr("Minutes");
        // The table owns the header item and deletes the one it replaces, so repeated language
        // changes do not pile up items.
        FGrid->setHorizontalHeaderItem(c, new QTableWidgetItem(caption));
    }
}

void TFormPluSearch::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TFormPluSearch::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        bbOKClick();
        return;
    }
    if (AEvent->key() == Qt::Key_Escape) {
        FCancel->click();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

void TFormPluSearch::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // A window can get several show events. The flag keeps a later one from searching again and
    // moving the user off the chosen row; it also means that search values set after the first
    // show have no effect here.
    if (FShown)
        return;
    FShown = true;
    FormShow();
}

void TFormPluSearch::FormShow()
{
    // The columns and the row count are read after Open, as they describe its result.
    FXX.Open();
    const QList<TPluSearchXX::TColumn>& columns = FXX.Columns();
    FGrid->clear();
    FGrid->setColumnCount(static_cast<int>(columns.size()));
    FGrid->setRowCount(FXX.RowCount());
    for (int c = 0; c < columns.size(); ++c) {
        FGrid->setColumnHidden(c, !columns[c].Visible);
        // A negative width means that the column keeps the grid's default width.
        if (columns[c].Width >= 0)
            FGrid->setColumnWidth(c, columns[c].Width);
    }
    for (int r = 0; r < FXX.RowCount(); ++r)
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant value = FXX.Value(r, columns[c].Field);
            const bool price = columns[c].Field.compare(QLatin1String("Price"), Qt::CaseInsensitive) == 0;
            // A price is written as a currency amount, but a null price stays an empty cell
            // instead of turning into a zero amount.
            auto* item = new QTableWidgetItem(price && !value.isNull()
                                                  ? TCurrency::FromDouble(value.toDouble()).ToString()
                                                  : value.toString().trimmed());
            if (price)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FGrid->setItem(r, c, item);
        }
    RetranslateUi();
    // The current cell goes to the first visible column, so the focus lands on a cell the user can
    // see. With no rows nothing is made current, the grid's current row stays -1 and OK ends as
    // Cancel.
    for (int c = 0; c < columns.size() && FXX.RowCount() > 0; ++c)
        if (columns[c].Visible) {
            FGrid->setCurrentCell(0, c);
            break;
        }
    FGrid->setFocus();
}

void TFormPluSearch::bbOKClick()
{
    // Taken from the grid once more, so the result rests on the row shown as current at this
    // moment.
    FXX.SetCurrentRow(FGrid->currentRow());
    // OK without a ware is Cancel.
    SetModalResult(FXX.CurrentRow() >= 0 ? mrOk : mrCancel);
    close();
}

} // namespace vendrix
