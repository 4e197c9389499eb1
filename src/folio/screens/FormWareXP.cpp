/*
 * Shows a list of wares in a modal grid and returns the one the user picks. Pick fills the grid,
 * runs the dialog and translates the modal result into a ware or nothing. Grid rows and the stored
 * list share their order, so a row number serves as index into the list.
 */
#include "folio/screens/FormWareXP.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

TFormWareXP::TFormWareXP(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormWareXP"));
    setWindowTitle(tr("Wares"));
    auto* layout = new QVBoxLayout(this);
    FGrid = new QTableWidget(0, 3, this);
    FGrid->setObjectName(QStringLiteral("cxGridWare"));
    FGrid->setHorizontalHeaderLabels({tr("PLU"), tr("Ware"), tr("Price")});
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // AResult is captured by value because the click comes long after the constructor's locals are
    // gone.
    const auto button = [&](const char* AName, const QString& ACaption, int AResult) {
        auto* b = new QPushButton(ACaption, this);
        b->setObjectName(QLatin1String(AName));
        b->setMinimumSize(110, 44);
        connect(b, &QPushButton::clicked, this, [this, AResult] { SetModalResult(AResult); });
        buttons->addWidget(b);
    };
    button("btnOK", tr("OK"), mrOk);
    button("btnAll", tr("All"), mrAll);
    button("btnCancel", tr("Cancel"), mrCancel);
    layout->addLayout(buttons);
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { SetModalResult(mrOk); });
    resize(640, 480);
    ApplyModuleColors();
}

void TFormWareXP::SetWares(const QList<TTransPcsWare>& AWares)
{
    // The copy keeps Picked independent of the caller's list.
    FWares = AWares;
    FGrid->setRowCount(int(AWares.size()));
    for (int row = 0; row < AWares.size(); ++row) {
        const TTransPcsWare& ware = AWares.at(row);
        FGrid->setItem(row, 0, new QTableWidgetItem(ware.PLUNumber));
        FGrid->setItem(row, 1, new QTableWidgetItem(ware.WareName));
        // QString::number always writes a point, which is then replaced by the configured
        // separator: 12.5 shows as 12,50 with a comma.
        auto* price = new QTableWidgetItem(QString::number(ware.Price.Round(2).ToDouble(), 'f', 2)
                                               .replace(QLatin1Char('.'), TFormatSettings::Current().DecimalSeparator));
        price->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FGrid->setItem(row, 2, price);
    }
    // Preselecting the first row lets OK work at once.
    if (!AWares.isEmpty())
        FGrid->selectRow(0);
}

std::optional<TTransPcsWare> TFormWareXP::Picked() const
{
    const int row = FGrid->currentRow();
    // currentRow is -1 when no row is current, as with an empty list.
    if (row < 0 || row >= FWares.size())
        return std::nullopt;
    return FWares.at(row);
}

std::optional<TTransPcsWare> TFormWareXP::Pick(const QList<TTransPcsWare>& AWares)
{
    SetWares(AWares);
    const int result = ShowModal();
    // OK, All and a double click return the current row's ware; any other result gives nothing.
    return result == mrOk || result == mrAll ? Picked() : std::nullopt;
}

} // namespace vendrix
