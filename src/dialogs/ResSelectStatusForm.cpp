/*
 * Lets the user tick reservation statuses in a list and hands the result back in CheckedButtons.
 * EnabledButtons and CheckedButtons are the input: ShowButtons copies them to the list, at the
 * latest when the form is shown. From then on the ticks live in the list alone, where All, None
 * and Default change them through Tick. OK writes them back to CheckedButtons, while Close leaves
 * that set as it was.
 */
#include "dialogs/ResSelectStatusForm.h"

#include "controls/ColorCL.h"
#include "core/Dialog.h"
#include "core/SystemCL.h"
#include "forms/DMStyleRepository.h"

#include <QGroupBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// Relies on rsNone being the last status. The names below are looked up by the status number, so
// they must stand in the enum's order; a status added before rsNone without a name would still
// compile and leave the last entry null.
constexpr int kStatusCount = int(rsNone) + 1;
const char* const kNames[kStatusCount] = {
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "Confirmed"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "Provisional"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "Guaranteed"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "Waitinglist"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "Tentative"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "Inhouse"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "Out of house"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "X-Cancelled"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "Noshow"),
    QT_TRANSLATE_NOOP("vendrix::TResSelectStatusForm", "No status"),
};
} // namespace

// The names are only marked for translation in the table; they are translated here at each call,
// in the language then active. A number outside the table gives an empty string.
QString TResSelectStatusForm::StatusName(TReservationStatus AStatus)
{
    const int at = int(AStatus);
    return at >= 0 && at < kStatusCount ? QCoreApplication::translate("vendrix::TResSelectStatusForm", kNames[at])
                                        : QString();
}

// Writes to FCaption at once, so the constructor can call it only after creating that label.
void TResSelectStatusForm::SetUsedBy(TProgramPart AValue)
{
    FUsedBy = AValue;
    ColourCaption(FCaption, AValue);
}

void TResSelectStatusForm::ColourCaption(QLabel* ACaption, TProgramPart AUsedBy)
{
    TColor background = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(background, text, AUsedBy);
    ACaption->setStyleSheet(QStringLiteral("background: %1; color: %2; padding: 4px; font-weight: bold;")
                                .arg(TColorCL::ToQColor(background).name(), TColorCL::ToQColor(text).name()));
}

TResSelectStatusForm::TResSelectStatusForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("ResSelectStatusForm"));
    setWindowTitle(tr("Choose Reservationstatuses"));
    // Every status can be ticked unless the caller narrows EnabledButtons before the form is
    // shown.
    for (int i = 0; i < kStatusCount; ++i)
        EnabledButtons = EnabledButtons.Include(TReservationStatus(i));
    auto* group = new QGroupBox(tr(" Reservationstatuses "), this);
    FList = new QListWidget(group);
    FList->setObjectName(QStringLiteral("RzCheckList1"));
    // Row i stands for the status numbered i. ShowButtons, Tick and OKClick all rely on this, so
    // the list must not be sorted or have rows inserted.
    for (int i = 0; i < kStatusCount; ++i) {
        auto* item = new QListWidgetItem(DMStyleRepository().GetStatusIcon(TReservationStatus(i)),
                                         StatusName(TReservationStatus(i)), FList);
        item->setCheckState(Qt::Unchecked);
    }
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addWidget(FList);
    const auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    FAll = button(tr("&All"), "bbAll");
    FNone = button(tr("&None"), "bbNone");
    FDefaultButton = button(tr("&Default"), "bbDefault");
    // Stays off until SetDefaultCheckedButtons supplies a set that is not empty.
    FDefaultButton->setEnabled(false);
    FClose = button(tr("&Close"), "bbClose");
    FOK = button(tr("&OK"), "bbOK");
    FOK->setDefault(true);
    connect(FAll, &QPushButton::clicked, this, [this] { Tick([](TReservationStatus) { return true; }); });
    connect(FNone, &QPushButton::clicked, this, [this] { Tick([](TReservationStatus) { return false; }); });
    // FDefault is read when the button is clicked, so a set supplied after construction is the one
    // used.
    connect(FDefaultButton, &QPushButton::clicked, this,
            [this] { Tick([this](TReservationStatus status) { return FDefault.Contains(status); }); });
    connect(FClose, &QPushButton::clicked, this, [this] {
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
    FCaption = new QLabel(tr("Choose Reservationstatuses"), this);
    FCaption->setObjectName(QStringLiteral("pnlCaption"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FCaption);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
    resize(320, 370);
    ApplyModuleColors();
    SetUsedBy(FUsedBy);
}

void TResSelectStatusForm::SetDefaultCheckedButtons(TReservationStatusSet AValue)
{
    FDefault = AValue;
    if (!AValue.IsEmpty())
        FDefaultButton->setEnabled(true);
}

// A status in CheckedButtons is ticked even when it is not enabled: it appears greyed with its
// tick, and OK keeps it in the result. All, None and Default do remove such a tick.
void TResSelectStatusForm::ShowButtons()
{
    for (int i = 0; i < kStatusCount; ++i) {
        QListWidgetItem* item = FList->item(i);
        const bool enabled = EnabledButtons.Contains(TReservationStatus(i));
        item->setCheckState(CheckedButtons.Contains(TReservationStatus(i)) ? Qt::Checked : Qt::Unchecked);
        // Only the enabled bit changes; the item's other flags are kept.
        item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    }
}

void TResSelectStatusForm::showEvent(QShowEvent* AEvent)
{
    // Fills the list again from the sets, so ticks left over from a cancelled run disappear and a
    // caller may change the sets right up to showing the form.
    ShowButtons();
    TFormOrvanta::showEvent(AEvent);
}

void TResSelectStatusForm::Tick(const std::function<bool(TReservationStatus)>& AWhen)
{
    // An item that cannot be ticked is shown unticked whatever it was.
    for (int i = 0; i < kStatusCount; ++i) {
        const auto status = TReservationStatus(i);
        // With Confirmed and Inhouse enabled and a default of Inhouse and Noshow, the Default
        // button ticks Inhouse alone.
        const bool on = EnabledButtons.Contains(status) && AWhen(status);
        FList->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

// The set is built anew from the ticks, so unticked statuses drop out, and an empty choice is
// accepted. CheckedButtons is assigned before the modal result, so it is complete by the time the
// caller sees mrOk.
void TResSelectStatusForm::OKClick()
{
    TReservationStatusSet checked;
    for (int i = 0; i < kStatusCount; ++i)
        if (FList->item(i)->checkState() == Qt::Checked)
            checked = checked.Include(TReservationStatus(i));
    CheckedButtons = checked;
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
