/*
 * Puts a PayTV box on the guest's agreements page and ties its two radio buttons and its grid of
 * ticks to the FPayTV model. The constructor builds the box hidden; Shown then either hides it or
 * loads the model, fills the widgets and shows it. Clicks and ticks go to the model at once,
 * except while Fill has FFilling raised.
 */
#include "customers/card/ui/CardPayTVGroup.h"

#include "customers/card/ui/CustomerCardForm.h"
#include "data/XState.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Looks the words up under the card form's context; this class's own tr() would search under
// another name.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TKunde", AText);
}

// Fill reaches the tick columns as kWatchableColumn + c, so Charge must stay directly to the right
// of Watchable.
constexpr int kTypeColumn = 0;
constexpr int kWatchableColumn = 1;
constexpr int kChargeColumn = 2;

} // namespace

// The card becomes the QObject parent and deletes this group with itself. Its tab sheets must
// already exist, since the box is placed on one of them.
TCardPayTVGroup::TCardPayTVGroup(TKunde& ACard) : QObject(&ACard), FCard(ACard), FPayTV(ACard.XX())
{
    QWidget* sheet = FCard.pcCustomer->widget(ctbAgreementsGuest);
    gbPayTV = new QGroupBox(Tr("PayTV"), sheet);
    gbPayTV->setObjectName(QStringLiteral("gbPayTV"));
    auto* layout = new QVBoxLayout(gbPayTV);
    auto* kinds = new QHBoxLayout;
    rbSP = new QRadioButton(Tr("SP"), gbPayTV);
    rbSP->setObjectName(QStringLiteral("rbSP"));
    rbVIP = new QRadioButton(Tr("VIP"), gbPayTV);
    rbVIP->setObjectName(QStringLiteral("rbVIP"));
    kinds->addWidget(rbSP);
    kinds->addWidget(rbVIP);
    kinds->addStretch();
    layout->addLayout(kinds);
    cxPayTV = new QTableWidget(0, 3, gbPayTV);
    cxPayTV->setObjectName(QStringLiteral("cxPayTV"));
    cxPayTV->setHorizontalHeaderLabels({Tr("Type"), Tr("Watchable"), Tr("Charge")});
    cxPayTV->verticalHeader()->hide();
    cxPayTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxPayTV->horizontalHeader()->setSectionResizeMode(kTypeColumn, QHeaderView::Stretch);
    cxPayTV->horizontalHeader()->setSectionResizeMode(kWatchableColumn, QHeaderView::Fixed);
    cxPayTV->horizontalHeader()->setSectionResizeMode(kChargeColumn, QHeaderView::Fixed);
    cxPayTV->setMinimumWidth(260);
    layout->addWidget(cxPayTV);
    gbPayTV->hide();
    // The box takes column 5 and spans seven rows from the top; a sheet with another kind of
    // layout gets no placement here.
    if (auto* grid = qobject_cast<QGridLayout*>(sheet->layout()))
        grid->addWidget(gbPayTV, 0, 5, 7, 1, Qt::AlignTop);
    const auto vip = [this](bool AVIP) {
        if (FFilling)
            return;
        FPayTV.SetVIP(AVIP);
        // Asks the model again instead of using AVIP, so the grid follows what is stored after the
        // call.
        cxPayTV->setVisible(!FPayTV.VIP());
    };
    // clicked comes from a user's click and not from setChecked, so Fill can set the buttons
    // freely.
    connect(rbSP, &QRadioButton::clicked, this, [vip] { vip(false); });
    connect(rbVIP, &QRadioButton::clicked, this, [vip] { vip(true); });
    connect(cxPayTV, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        if (FFilling)
            return;
        const bool on = AItem->checkState() == Qt::Checked;
        if (AItem->column() == kWatchableColumn)
            FPayTV.SetWatchable(AItem->row(), on);
        else if (AItem->column() == kChargeColumn)
            FPayTV.SetCharge(AItem->row(), on);
    });
}

void TCardPayTVGroup::Shown()
{
    if (!FPayTV.Applies()) {
        gbPayTV->hide();
        return;
    }
    // Load must come before Fill, which reads the kind and the types from the model.
    FPayTV.Load(TXState::GetDefaultState());
    Fill();
    gbPayTV->show();
}

void TCardPayTVGroup::Fill()
{
    FFilling = true;
    (FPayTV.VIP() ? rbVIP : rbSP)->setChecked(true);
    const QList<TCardPayTVType>& types = FPayTV.Types();
    cxPayTV->setRowCount(int(types.size()));
    const bool editable = !FCard.XX().ReadOnly();
    for (int r = 0; r < types.size(); ++r) {
        auto* type = new QTableWidgetItem(TCardPayTVXX::TypeText(types[r].Type));
        type->setFlags(Qt::ItemIsEnabled);
        cxPayTV->setItem(r, kTypeColumn, type);
        // In column order: a type that is watchable but free of charge gives {true, false}, so
        // column 1 is ticked and column 2 is not.
        const bool ticks[2] = {types[r].Watchable, types[r].Charge};
        for (int c = 0; c < 2; ++c) {
            auto* tick = new QTableWidgetItem;
            // On a read-only card the ticks are greyed but still show their state.
            tick->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
            tick->setCheckState(ticks[c] ? Qt::Checked : Qt::Unchecked);
            cxPayTV->setItem(r, kWatchableColumn + c, tick);
        }
    }
    // A fixed column cannot be dragged by the user, yet code can size it. The width becomes that
    // of the contents plus one pixel, so 64 becomes 65.
    cxPayTV->resizeColumnToContents(kWatchableColumn);
    cxPayTV->resizeColumnToContents(kChargeColumn);
    cxPayTV->setColumnWidth(kWatchableColumn, cxPayTV->columnWidth(kWatchableColumn) + 1);
    cxPayTV->setColumnWidth(kChargeColumn, cxPayTV->columnWidth(kChargeColumn) + 1);
    cxPayTV->setVisible(!FPayTV.VIP());
    FFilling = false;
}

} // namespace vendrix
