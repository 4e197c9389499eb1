/*
 * Shows a channel's restrictions per day in a grid and sets one restriction on the selected days.
 * The channel decides both the restrictions offered and the rows loaded, so a change of channel
 * refills the restriction list and then reloads the grid. Setting goes through checks, one unit of
 * work and, on success, a reload, so the grid shows what was stored. FModel holds the loaded rows
 * and maps a selected row back to its day.
 */
#include "channel/ui/ChannelRestrictionForm.h"

#include "channel/restrictions/RateLevelRestrictionMX.h"
#include "channel/ui/RestrictionSetupModel.h"
#include "core/Dialog.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"
#include "settings/SetUpRight.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

TChannelRestrictionForm::TChannelRestrictionForm(QWidget* AParent)
    : QWidget(AParent), FModel(std::make_unique<TRestrictionSetupModel>())
{
    setWindowTitle(tr("Channel restrictions"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(title);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("Channel"), this));
    cbChannel = new QComboBox(this);
    cbChannel->setObjectName(QStringLiteral("cbChannel"));
    range->addWidget(cbChannel, 1);
    const QDate today = THotelSetupTX::SystemDateGet();
    range->addWidget(new QLabel(tr("From"), this));
    edFrom = new QDateEdit(today, this);
    edFrom->setObjectName(QStringLiteral("edFrom"));
    edFrom->setCalendarPopup(true);
    range->addWidget(edFrom);
    range->addWidget(new QLabel(tr("To"), this));
    // Both ends count, so adding 13 days shows a fortnight: from the 1st to the 14th.
    edTo = new QDateEdit(today.addDays(13), this);
    edTo->setObjectName(QStringLiteral("edTo"));
    edTo->setCalendarPopup(true);
    range->addWidget(edTo);
    btnShow = new QPushButton(tr("Show"), this);
    btnShow->setObjectName(QStringLiteral("btnShow"));
    range->addWidget(btnShow);
    layout->addLayout(range);

    auto* set = new QHBoxLayout;
    set->addWidget(new QLabel(tr("Restriction"), this));
    cbRestriction = new QComboBox(this);
    cbRestriction->setObjectName(QStringLiteral("cbRestriction"));
    set->addWidget(cbRestriction, 1);
    set->addWidget(new QLabel(tr("Length"), this));
    edLength = new QSpinBox(this);
    edLength->setObjectName(QStringLiteral("edLength"));
    edLength->setRange(0, 365);
    set->addWidget(edLength);
    btnSet = new QPushButton(tr("Set on the chosen days"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    set->addWidget(btnSet);
    layout->addLayout(set);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("cxGrid1"));
    Grid->setModel(FModel.get());
    // Whole rows are selected because SetOnChosenDays asks for selectedRows, which returns only
    // rows selected across all columns.
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(Grid, 1);

    // The channels are filled in before the signal is connected, so that adding the first one does
    // not trigger a reload; the restrictions and the grid are then loaded once, explicitly.
    for (const TRestrictionChoice& channel : TRateLevelRoomTypeRestrictionXTabMX::Channels())
        cbChannel->addItem(channel.Name, channel.Id);
    FillRestrictions();
    connect(cbChannel, &QComboBox::currentIndexChanged, this, [this] {
        FillRestrictions();
        Refresh();
    });
    connect(btnShow, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(btnSet, &QPushButton::clicked, this, [this] { SetOnChosenDays(); });
    Refresh();
}

TChannelRestrictionForm::~TChannelRestrictionForm()
{
    // FModel is destroyed with the members, before the QWidget base deletes the child Grid.
    // Detaching it first means the view never holds a model that has gone.
    Grid->setModel(nullptr);
}

void TChannelRestrictionForm::FillRestrictions()
{
    // Clearing drops the earlier choice, and the first restriction of the new channel becomes
    // current.
    cbRestriction->clear();
    for (const TRestrictionChoice& offered :
         TRateLevelRoomTypeRestrictionXTabMX::OfferedRestrictions(cbChannel->currentData().toInt()))
        cbRestriction->addItem(offered.Name, offered.RestrictionType);
    btnSet->setEnabled(cbRestriction->count() > 0);
}

void TChannelRestrictionForm::Refresh()
{
    const QDate from = edFrom->date();
    // An end before the start is read as the start, giving a single day: from the 10th to the 4th
    // loads only the 10th. The date field itself keeps what was entered.
    const QDate to = std::max(from, edTo->date());
    FModel->SetSetup(
        TRateLevelRoomTypeRestrictionXTabMX::RefreshData(cbChannel->currentData().toInt(), true, from, to));
}

bool TChannelRestrictionForm::SetOnChosenDays()
{
    QString message;
    QList<QDate> days;
    for (const QModelIndex& row : Grid->selectionModel()->selectedRows())
        days << FModel->DayOfRow(row.row());
    const int channel = cbChannel->currentData().toInt();
    // With an empty list the current data is invalid and converts to 0; that value is not used,
    // since the check on count below ends the attempt first.
    const auto kind = static_cast<TRLRestriction>(cbRestriction->currentData().toInt());
    // The checks run from the user's right to the selection to the offer, and only the first
    // failure is reported. None of them opens a unit of work.
    if (const QString refusal = SetUpRefusal(srHotelSetUp); !refusal.isEmpty()) {
        message = refusal;
    } else if (days.isEmpty()) {
        message = tr("Choose one or more days in the grid.");
    } else if (cbRestriction->count() == 0) {
        message = tr("The channel offers no restriction.");
    } else {
        try {
            // The guard lives inside the try block, so it has ended before a message is shown and
            // no unit of work stays open while the dialog waits. All chosen days go in one call
            // and are committed together; when the call returns false, Commit is skipped.
            TXStateGuard work(QStringLiteral("TChannelRestrictionForm.SetOnChosenDays"));
            if (TRateLevelRoomTypeRestrictionXTabMX::SetRestrictionForChannel(work.State(), days, channel, kind,
                                                                              edLength->value(), false))
                work.Commit();
            else
                message = tr("A soft close, a minimum stay and a maximum stay need a length of at least one night.");
        } catch (const std::exception& e) {
            message = tr("The restriction could not be set: %1").arg(QString::fromUtf8(e.what()));
        }
    }
    // Shown once the unit of work has ended.
    if (!message.isEmpty()) {
        TDialog::MessageDLGCenter(this, message, mtInformation, {mbOK});
        return false;
    }
    // Reached only after a commit. On failure the grid is not reloaded, so the selection remains
    // for another try.
    Refresh();
    return true;
}

} // namespace vendrix
