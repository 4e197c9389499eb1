/*
 * A modal dialog of tick lists that works on copies: the public fields hold the caller's values, a
 * show loads them into the lists, the buttons change the lists alone, and OK writes the lists back
 * to the fields. Closing therefore leaves the fields as they were. A filter's enum value is also
 * its row in the status list, and the two further switches are found by row as well, so the loops
 * rely on both orders staying fixed.
 */
#include "frontdesk/ui/ResStatusFilterSelectForm.h"

#include "core/Dialog.h"
#include "dialogs/ResSelectStatusForm.h"
#include "forms/DMStyleRepository.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// Counts from the last filter, which presumes values running from 0 without gaps. A filter added
// after rsfNoShow has to move this, and the names below need an entry at the same position, as a
// missing one would give an empty caption.
constexpr int kFilterCount = int(rsfNoShow) + 1;
} // namespace

TResStatusFilterSelectForm::TResStatusFilterSelectForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("ResStatusFilterSelectForm"));
    setWindowTitle(tr("Filter Orderbook"));
    // Everything can be ticked unless the caller takes filters out of this set before the dialog
    // is shown.
    for (int i = 0; i < kFilterCount; ++i)
        ResFilterEnabledButtons.Include(TReservationStatusFilter(i));
    auto* group = new QGroupBox(tr("Filter"), this);
    FCaption = new QLabel(tr("Reservation status"), group);
    FCaption->setObjectName(QStringLiteral("pnlCaption"));
    FList = new QListWidget(group);
    FList->setObjectName(QStringLiteral("RzCheckList1"));
    const QString names[kFilterCount] = {tr("No status"),   tr("Confirmed"), tr("Provisional"), tr("Guaranteed"),
                                         tr("Waitinglist"), tr("Tentative"), tr("Inhouse"),     tr("Out of house"),
                                         tr("X-Cancelled"), tr("Noshow")};
    // Row, name and filter share the position: row 3 is "Guaranteed", filter 3, with the icon of
    // status 2.
    for (int i = 0; i < kFilterCount; ++i) {
        // A filter stands for the status one below it; "No status" has the grey dot.
        const QIcon dot = i == 0 ? DMStyleRepository().GetStatusIcon(rsNone)
                                 : DMStyleRepository().GetStatusIcon(TReservationStatus(i - 1));
        auto* item = new QListWidgetItem(dot, names[i], FList);
        item->setCheckState(Qt::Unchecked);
    }
    auto* misc = new QLabel(tr("Misc"), group);
    misc->setObjectName(QStringLiteral("Panel1"));
    FMisc = new QListWidget(group);
    FMisc->setObjectName(QStringLiteral("RzCheckList2"));
    // Row 0 is the corrections switch and row 1 the disabled segments; the methods below address
    // them by these numbers.
    for (const QString& text : {tr("Corrections"), tr("Disabled segments")})
        (new QListWidgetItem(text, FMisc))->setCheckState(Qt::Unchecked);
    FMisc->setMaximumHeight(48);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addWidget(FCaption);
    inGroup->addWidget(FList, 1);
    inGroup->addWidget(misc);
    inGroup->addWidget(FMisc);
    const auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    FAll = button(tr("&All"), "bbAll");
    FNone = button(tr("&None"), "bbNone");
    FDefaultButton = button(tr("&Default"), "bbDefault");
    // There is nothing to go back to until the caller gives a default set that is not empty.
    FDefaultButton->setEnabled(false);
    FClose = button(tr("&Close"), "bbClose");
    FOK = button(tr("&OK"), "bbOK");
    FOK->setDefault(true);
    connect(FAll, &QPushButton::clicked, this,
            [this] { Tick([](TReservationStatusFilter) { return true; }, true, true); });
    connect(FNone, &QPushButton::clicked, this,
            [this] { Tick([](TReservationStatusFilter) { return false; }, false, false); });
    // The defaults are read at the click and not when connecting, so values set after construction
    // count.
    connect(FDefaultButton, &QPushButton::clicked, this, [this] {
        Tick([this](TReservationStatusFilter filter) { return FDefault.Contains(filter); },
             DefaultCorrectionFilterCheckedButton, DefaultIncludeDisabledSegmentsFilterCheckedButton);
    });
    connect(FClose, &QPushButton::clicked, this, [this] {
        // The result is set before closing, so that it is in place when the modal run ends. The
        // fields are not touched on this way out.
        SetModalResult(mrCancel);
        close();
    });
    connect(FOK, &QPushButton::clicked, this, [this] { OKClick(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {FAll, FNone, FDefaultButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(FClose);
    buttons->addWidget(FOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
    resize(320, 440);
    ApplyModuleColors();
    // Called with the value it already has, to colour the caption for the initial program part;
    // FCaption has to exist by now.
    SetUsedBy(FUsedBy);
}

void TResStatusFilterSelectForm::SetDefaultResFilterCheckedButtons(TReservationStatusFilterSet AValue)
{
    FDefault = AValue;
    // Only the status set enables the button; the two default switches on their own leave it
    // disabled.
    if (!AValue.IsEmpty())
        FDefaultButton->setEnabled(true);
}

void TResStatusFilterSelectForm::SetUsedBy(TProgramPart AValue)
{
    FUsedBy = AValue;
    TResSelectStatusForm::ColourCaption(FCaption, AValue);
}

void TResStatusFilterSelectForm::ShowButtons()
{
    for (int i = 0; i < kFilterCount; ++i) {
        QListWidgetItem* item = FList->item(i);
        const auto filter = TReservationStatusFilter(i);
        // Tick and enabled state are set independently: a checked filter that is not enabled shows
        // as ticked and greyed, and OK returns it as checked.
        item->setCheckState(ResFilterCheckedButtons.Contains(filter) ? Qt::Checked : Qt::Unchecked);
        // Changes the enabled bit alone, so the item's other flags, such as being checkable by the
        // user, stay.
        item->setFlags(ResFilterEnabledButtons.Contains(filter) ? item->flags() | Qt::ItemIsEnabled
                                                                : item->flags() & ~Qt::ItemIsEnabled);
    }
    FMisc->item(0)->setCheckState(CorrectionFilterCheckedButton ? Qt::Checked : Qt::Unchecked);
    FMisc->item(1)->setCheckState(IncludeDisabledSegmentsFilterCheckedButton ? Qt::Checked : Qt::Unchecked);
}

void TResStatusFilterSelectForm::showEvent(QShowEvent* AEvent)
{
    // Loaded on each show, so a dialog that was closed and is shown again starts from the fields
    // and not from ticks left in the lists.
    ShowButtons();
    TFormOrvanta::showEvent(AEvent);
}

// Shared by All, None and Default: AWhen decides per filter, the two flags set the further
// switches. Only the lists change; the fields wait for OK.
void TResStatusFilterSelectForm::Tick(const std::function<bool(TReservationStatusFilter)>& AWhen, bool ACorrections,
                                      bool ADisabled)
{
    // An item that cannot be ticked is shown unticked whatever it was.
    for (int i = 0; i < kFilterCount; ++i) {
        const auto filter = TReservationStatusFilter(i);
        const bool on = ResFilterEnabledButtons.Contains(filter) && AWhen(filter);
        FList->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    FMisc->item(0)->setCheckState(ACorrections ? Qt::Checked : Qt::Unchecked);
    FMisc->item(1)->setCheckState(ADisabled ? Qt::Checked : Qt::Unchecked);
}

void TResStatusFilterSelectForm::OKClick()
{
    // Built from an empty set, so filters the user unticked drop out instead of lingering from the
    // earlier value.
    TReservationStatusFilterSet checked;
    for (int i = 0; i < kFilterCount; ++i)
        if (FList->item(i)->checkState() == Qt::Checked)
            checked.Include(TReservationStatusFilter(i));
    ResFilterCheckedButtons = checked;
    CorrectionFilterCheckedButton = FMisc->item(0)->checkState() == Qt::Checked;
    IncludeDisabledSegmentsFilterCheckedButton = FMisc->item(1)->checkState() == Qt::Checked;
    // The fields are filled before the result is set and the window closes, as the caller reads
    // them once the modal run returns.
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
