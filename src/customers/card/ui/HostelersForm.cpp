/*
 * Shows hostel members in a read-only grid and turns the user's pick into a row number. The grid
 * is filled in the order of ARows and is not sorted, so ChosenRow is also the index into the
 * caller's list. Each button stores FChosenRow first, then sets the modal result and closes; a
 * double click takes the same path as OK.
 */
#include "customers/card/ui/HostelersForm.h"

#include "core/Dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <QVBoxLayout>

namespace vendrix {

TfrmHostelers::TfrmHostelers(QWidget* AOwner, const QList<THosteler>& ARows, const QString& ACaption)
    : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmHostelers"));
    // A caption of spaces counts as blank; any other is shown untrimmed.
    setWindowTitle(ACaption.trimmed().isEmpty() ? tr("Hostel members") : ACaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(760, 300);
    // Matched by position with the values below, nine each. The value loop runs to headers.size(),
    // so a column must be added to both or it reads past the array.
    const QStringList headers = {tr("Hostel ID"), tr("Name"),     tr("Address 1"), tr("Address 2"), tr("City"),
                                 tr("Mail"),      tr("Landline"), tr("Mobile"),    tr("Country")};
    cxGrid = new QTableWidget(ARows.size(), headers.size(), this);
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    // Must come before the widths, which are measured from these captions.
    cxGrid->setHorizontalHeaderLabels(headers);
    cxGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid->verticalHeader()->hide();
    // The member's fields 100 pixels wide, the country 50, each wider when its
    // caption needs it.
    for (int column = 0; column < headers.size(); ++column)
        cxGrid->setColumnWidth(column, std::max(column == headers.size() - 1 ? 50 : 100,
                                                cxGrid->horizontalHeader()->sectionSizeHint(column)));
    for (int row = 0; row < ARows.size(); ++row) {
        const THosteler& h = ARows.at(row);
        const QString values[] = {h.HostelID,    h.Name,     h.Address1, h.Address2, h.City,
                                  h.MailAddress, h.Landline, h.Mobile,   h.Country};
        for (int column = 0; column < headers.size(); ++column)
            cxGrid->setItem(row, column, new QTableWidgetItem(values[column]));
    }
    // Makes the first member current, so OK pressed at once takes row 0.
    if (!ARows.isEmpty())
        cxGrid->selectRow(0);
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
    layout->addWidget(cxGrid, 1);
    layout->addLayout(buttons);
    connect(bbOK, &QPushButton::clicked, this, [this] {
        // An empty grid has no current row: currentRow() is -1 and OK then reports Cancel.
        FChosenRow = cxGrid->currentRow();
        SetModalResult(FChosenRow < 0 ? mrCancel : mrOk);
        close();
    });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        FChosenRow = -1;
        SetModalResult(mrCancel);
        close();
    });
    // The first press of the double click has already made the row current, so the OK handler
    // finds it there; click() takes no row or column.
    connect(cxGrid, &QTableWidget::cellDoubleClicked, bbOK, &QPushButton::click);
    ApplyModuleColors();
}

} // namespace vendrix
