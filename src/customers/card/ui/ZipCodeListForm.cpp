/*
 * Lists the cities of one zip code and keeps the one confirmed with OK. The caller sets ZipCode
 * and CountryNumber before showing the window, because showEvent runs Fill, which reads both. OK
 * stores the city of the current row, sets the modal result and closes; Cancel sets its result and
 * leaves the stored city alone.
 */
#include "customers/card/ui/ZipCodeListForm.h"

#include "core/Dialog.h"
#include "customers/card/CustomerCardFX.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

TZipCodeListForm::TZipCodeListForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("ZipCodeListForm"));
    setWindowTitle(tr("Zip codes"));
    setWindowFlag(Qt::Dialog);
    resize(360, 280);
    lblTitle = new QLabel(tr(" Zip codes"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAutoFillBackground(true);
    cxGrid = new QTableWidget(0, 2, this);
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    cxGrid->setHorizontalHeaderLabels({tr("Zip code"), tr("City")});
    cxGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGrid->verticalHeader()->hide();
    cxGrid->horizontalHeader()->setStretchLastSection(true);
    bbOK = new QPushButton(tr("&OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    bbCancel = new QPushButton(tr("&Cancel"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(cxGrid, 1);
    layout->addLayout(buttons);
    // The current row is -1 when the list is empty, and OK then yields an empty city. Otherwise
    // column 1 has an item, since Fill sets both columns of each row.
    connect(bbOK, &QPushButton::clicked, this, [this] {
        const int row = cxGrid->currentRow();
        FSelectedCityName = row < 0 ? QString() : cxGrid->item(row, 1)->text();
        SetModalResult(mrOk);
        close();
    });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    ApplyModuleColors();
}

// The rows are queried again on each show event, so the selection returns to the first row.
void TZipCodeListForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    Fill();
}

void TZipCodeListForm::Fill()
{
    const QList<std::pair<QString, QString>> rows = TCustomerCardFX::ZipCodeRows(ZipCode, CountryNumber);
    // Shrinking the count also drops rows left from an earlier fill.
    cxGrid->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        cxGrid->setItem(row, 0, new QTableWidgetItem(rows[row].first));
        cxGrid->setItem(row, 1, new QTableWidgetItem(rows[row].second));
    }
    // Preselecting the first row lets the default button take it at once.
    if (!rows.isEmpty())
        cxGrid->selectRow(0);
}

} // namespace vendrix
