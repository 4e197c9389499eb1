/*
 * Adds a "Show all" box to the list dialog, which switches the manager's row filter, and marks the
 * rows that CheckFiltration rejects. Derived dialogs override that one test, and both the painting
 * and the OK button follow it. A manager that is not a TImplementedFilterBaseMX is accepted, and
 * the box then leaves the filter alone.
 */
#include "dialogs/LookupListPeriodDialog.h"

#include "data/framework/BaseXX.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vendrix {

namespace {
// Paints the cells of rows outside their period (but the current row's) in the
// button-face colour.
class TPeriodRowDelegate : public QStyledItemDelegate {
public:
    explicit TPeriodRowDelegate(TLookupListPeriodDialog* ADialog) : QStyledItemDelegate(ADialog), FDialog(ADialog) {}
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        // The fill comes before the base paint so that the text is drawn on top of it.
        if (AIndex.row() != FDialog->Grid()->currentIndex().row() && !FDialog->CheckFiltration(AIndex.row()))
            APainter->fillRect(AOption.rect, QApplication::palette().color(QPalette::Button));
        QStyledItemDelegate::paint(APainter, AOption, AIndex);
    }

private:
    TLookupListPeriodDialog* FDialog;
};
} // namespace

TLookupListPeriodDialog::TLookupListPeriodDialog(QWidget* AOwner) : TLookupListDialog(AOwner)
{
    FShowAllCheck = new QCheckBox(tr("Show all"), this);
    FShowAllCheck->setObjectName(QStringLiteral("ShowAllCheck"));
    // Index 3 puts the box right after Add, Edit and Delete and before the stretch.
    ButtonRow()->insertWidget(3, FShowAllCheck);
    connect(FShowAllCheck, &QCheckBox::clicked, this, [this] { ShowAllCheckClick(); });
    Grid()->setItemDelegate(new TPeriodRowDelegate(this));
}

// Reaches the manager through the borrowed controller, which therefore has to outlive this dialog.
TLookupListPeriodDialog::~TLookupListPeriodDialog()
{
    FormDestroy();
}

void TLookupListPeriodDialog::FormDestroy()
{
    if (TImplementedFilterBaseMX* mx = FilterMX())
        mx->SetFilterActive(true);
}

TImplementedFilterBaseMX* TLookupListPeriodDialog::FilterMX() const
{
    return dynamic_cast<TImplementedFilterBaseMX*>(MX());
}

bool TLookupListPeriodDialog::CheckFiltration(int)
{
    return true;
}

void TLookupListPeriodDialog::InitFromXX()
{
    // setChecked does not emit clicked, so taking over the manager's state does not run
    // ShowAllCheckClick.
    if (TImplementedFilterBaseMX* mx = FilterMX())
        FShowAllCheck->setChecked(!mx->FilterActive());
}

void TLookupListPeriodDialog::ShowAllCheckClick()
{
    if (TImplementedFilterBaseMX* mx = FilterMX())
        mx->SetFilterActive(!FShowAllCheck->isChecked());
    ReloadGrid();
    UpdateScreen();
}

void TLookupListPeriodDialog::UpdateControls()
{
    // The base decides first whether there is a row at all; the period test can only take OK away.
    // Edit and Delete stay available for a row outside its period.
    TLookupListDialog::UpdateControls();
    if (OKButton()->isEnabled() && MasterSource())
        OKButton()->setEnabled(CheckFiltration(MasterSource()->RecNo()));
}

} // namespace vendrix
