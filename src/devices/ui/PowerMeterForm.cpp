/*
 * Turns typed digits into meter readings and a charge. A key press edits a hidden line edit, whose
 * change signal writes the value to the chosen display and recalculates the amount and the state
 * of the Charge button. Each reading also keeps its own remembered text, which is loaded into the
 * buffer when the user switches between entries. SetRoomNumber has to run before the form is
 * shown, because without a ware the amount stays 0 and the button disabled. The form stores
 * nothing itself: it ends with a modal result and the caller reads the values.
 */
#include "devices/ui/PowerMeterForm.h"

#include "controls/ui/RCADigital.h"
#include "core/Dialog.h"
#include "devices/energy/EnergyMetersFX.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vendrix {

namespace {

// A panel beside a display: a click on it chooses that display's entry.
class TClickPanel : public QLabel {
public:
    using QLabel::QLabel;
    // Empty by default, in which case a click does nothing beyond what the label does.
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* AEvent) override
    {
        QLabel::mouseReleaseEvent(AEvent);
        if (OnClick)
            OnClick();
    }
};

TRCADigital* MakeDisplay(QWidget* AParent, const char* AName, TDecimals ADecimals)
{
    auto* display = new TRCADigital(AParent);
    display->setObjectName(QLatin1String(AName));
    display->SetNumbers(TRCADigital::DefaultNumbers(32));
    // Room for the reading's every digit: a display sizes its height only.
    display->FitCharacters(12);
    display->SetDecimals(ADecimals);
    return display;
}

} // namespace

TFormPowerMeter::TFormPowerMeter(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormPowerMeter"));
    setWindowFlag(Qt::Dialog);
    // The form itself must be able to take focus, since it handles the keys in keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    // The typed keys collect here; it is never shown.
    FKeyBuffer = new QLineEdit(this);
    FKeyBuffer->setObjectName(QStringLiteral("edKeyBuffer"));
    FKeyBuffer->hide();
    // Changes to the buffer reach the displays through this signal, so code that must not alter a
    // reading blocks the buffer's signals first.
    connect(FKeyBuffer, &QLineEdit::textChanged, this, [this] { KeyBufferChange(); });

    FPanelRoom = new QLabel(this);
    FPanelRoom->setObjectName(QStringLiteral("PanelRoom"));
    FPanelRoom->setProperty(ModuleColorProperty, true);
    QFont bold = FPanelRoom->font();
    bold.setBold(true);
    FPanelRoom->setFont(bold);

    auto* grid = new QGridLayout;
    // The display has to exist before its row is added, while the panel and the image are created
    // here and handed back through the reference parameters.
    auto addRow = [&](int ARow, const char* APanel, const char* AImage, QLabel*& APanelOut, QLabel*& AImageOut,
                      TRCADigital* ADisplay, TPowerMeterEnterType AType) {
        auto* panel = new TClickPanel(this);
        panel->setObjectName(QLatin1String(APanel));
        panel->setProperty(ModuleColorProperty, true);
        panel->setMinimumWidth(110);
        APanelOut = panel;
        if (AType != pmetNotDefined) {
            panel->OnClick = [this, AType] { ChangeEnterType(AType); };
            connect(ADisplay, &TRCADigital::clicked, this, [this, AType] { ChangeEnterType(AType); });
        }
        grid->addWidget(panel, ARow, 0);
        if (AImage) {
            AImageOut = new QLabel(QStringLiteral("\u25B6"), this);
            AImageOut->setObjectName(QLatin1String(AImage));
            AImageOut->setVisible(false);
            grid->addWidget(AImageOut, ARow, 1);
        }
        grid->addWidget(ADisplay, ARow, 2);
    };
    FArrival = MakeDisplay(this, "RCADigitalArrivalPowerStatus", dNone);
    FDeparture = MakeDisplay(this, "RCADigitalDeparturePowerStatus", dNone);
    FAmount = MakeDisplay(this, "RCADigitalAmount", dTwo);
    addRow(0, "PanelArrival", "ImageArrival", FPanelArrival, FImageArrival, FArrival, pmetArrivalStatus);
    addRow(1, "PanelDeparture", "ImageDeparture", FPanelDeparture, FImageDeparture, FDeparture, pmetDepartureStatus);
    // Takes the place of the image reference for the amount row, which has no marker; addRow
    // leaves it null.
    QLabel* noImage = nullptr;
    addRow(2, "Panel2", nullptr, FPanel2, noImage, FAmount, pmetAmount);
    FCurrencyCode = new QLabel(QStringLiteral("DKK"), this);
    FCurrencyCode->setObjectName(QStringLiteral("LabelCurrencyCode"));
    grid->addWidget(FCurrencyCode, 2, 3);

    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("bbOK"));
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    // The keys stay with the form, which reads them all.
    FOK->setFocusPolicy(Qt::NoFocus);
    FCancel->setFocusPolicy(Qt::NoFocus);
    connect(FOK, &QPushButton::clicked, this, [this] { Charge(); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPanelRoom);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    FOK->setEnabled(false);
    // Sets text on nearly every widget, so it can run only after all of them have been created.
    Retranslate();
    ApplyModuleColors();
}

void TFormPowerMeter::Retranslate()
{
    setWindowTitle(tr("Power meter charger"));
    FPanelArrival->setText(tr(" Arrival"));
    FPanelArrival->setToolTip(tr("Power status on arrival"));
    FArrival->setToolTip(tr("Power status on arrival"));
    FPanelDeparture->setText(tr(" Departure"));
    FPanelDeparture->setToolTip(tr("Power status on departure"));
    FDeparture->setToolTip(tr("Power status on departure"));
    FPanel2->setText(tr(" Result "));
    FPanel2->setToolTip(tr("Calculated result amount"));
    FAmount->setToolTip(tr("Calculated result amount"));
    FOK->setText(tr("Charge"));
    FCancel->setText(tr("Cancel"));
    if (!FRoomDisplay.isEmpty())
        FPanelRoom->setText(tr(" Room ") + FRoomDisplay);
}

void TFormPowerMeter::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

// The stored status is cut to a whole number and the departure starts one above it: 1234.7 gives
// arrival 1234 and departure 1235, so the first amount is one unit price. Only the arrival gets a
// remembered text; the departure starts blank, ready for typing.
void TFormPowerMeter::SetRoomNumber(int ARoomKey)
{
    double stored = 0;
    if (!TEnergyMetersFX::PowerMeterRoom(ARoomKey, FRoomType, stored, FRoomDisplay))
        FRoomDisplay.clear();
    FPowerStatus = int(std::trunc(stored));
    FPowerChargeWare = FRoomDisplay.isEmpty() ? 0 : TEnergyMetersFX::PowerWare(FRoomType);
    // An unknown room and a room type without a ware both end here; Recalculate then shows 0 and
    // disables the Charge button.
    if (FPowerChargeWare <= 0) {
        FPowerChargeWare = 0;
        FRoomDisplay.clear();
        Recalculate();
        return;
    }
    const TWarePrice ware = TEnergyMetersFX::WarePrice(nullptr, FPowerChargeWare);
    FUnitPrice = ware.Price;
    FWareName = ware.Name;
    FArrival->SetFloatValue(FPowerStatus);
    FDeparture->SetFloatValue(FPowerStatus + 1);
    FArrivalText = QString::number(FPowerStatus);
    FPanelRoom->setText(tr(" Room ") + FRoomDisplay);
    Recalculate();
}

int TFormPowerMeter::ArrivalStatus() const
{
    return int(std::trunc(FArrival->FloatValue()));
}

int TFormPowerMeter::DepartureStatus() const
{
    return int(std::trunc(FDeparture->FloatValue()));
}

TRCADigital* TFormPowerMeter::DisplayOf(TPowerMeterEnterType AType) const
{
    switch (AType) {
    case pmetArrivalStatus:
        return FArrival;
    case pmetDepartureStatus:
        return FDeparture;
    case pmetAmount:
        return FAmount;
    default:
        return nullptr;
    }
}

// Switches the entry that typed keys go to, by mouse or arrow key. The marker shows for the two
// readings only, as the amount is calculated and not typed.
void TFormPowerMeter::ChangeEnterType(TPowerMeterEnterType AType)
{
    FEnterType = AType;
    if (TRCADigital* display = DisplayOf(AType))
        display->setFocus();
    else
        setFocus();
    FImageArrival->setVisible(AType == pmetArrivalStatus);
    FImageDeparture->setVisible(AType == pmetDepartureStatus);
    // The buffer takes the reading's remembered text; the displays stay as they are
    // until a key changes it.
    const QSignalBlocker quiet(FKeyBuffer);
    // With signals on, an empty departure text would be read as 0 and overwrite the display.
    // Blocked, the display keeps 1235 until the first key: typing 5 then shows 5, not 12355.
    FKeyBuffer->setText(AType == pmetArrivalStatus     ? FArrivalText
                        : AType == pmetDepartureStatus ? FDepartureText
                                                       : QString());
    Recalculate();
}

// Text that is no number, such as the empty buffer after Delete, counts as 0. While the amount is
// chosen, typed digits reach no display.
void TFormPowerMeter::KeyBufferChange()
{
    bool ok = false;
    double value = FKeyBuffer->text().toDouble(&ok);
    if (!ok)
        value = 0;
    // Fixed notation keeps every digit; the default format would turn 1234567 into 1.23457e+06.
    // Leading zeros go as well, so 007 is remembered as 7.
    const QString whole = QString::number(std::trunc(value), 'f', 0);
    if (FEnterType == pmetArrivalStatus) {
        FArrival->SetFloatValue(value);
        FArrivalText = whole;
    } else if (FEnterType == pmetDepartureStatus) {
        FDeparture->SetFloatValue(value);
        FDepartureText = whole;
    }
    Recalculate();
}

// With arrival 1234, departure 1240 and a price of 2.50 the amount is 15.00. A departure of 1230
// shows -10.00 and disables the button, while equal readings give 0 and may still be charged.
void TFormPowerMeter::Recalculate()
{
    if (FPowerChargeWare == 0) {
        FAmount->SetFloatValue(0);
        FOK->setEnabled(false);
        return;
    }
    const int pieces = DepartureStatus() - ArrivalStatus();
    FAmount->SetFloatValue((FDeparture->FloatValue() - FArrival->FloatValue()) * FUnitPrice.ToDouble());
    // A meter that went back (or no ware to charge) has nothing to post.
    FOK->setEnabled(pieces >= 0);
}

// The Enter key comes here without passing through the button, so the enabled state is tested
// again.
void TFormPowerMeter::Charge()
{
    if (FOK->isEnabled())
        SetModalResult(mrOk);
}

void TFormPowerMeter::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    {
        // A plain clear would send 0 to whichever reading was chosen before; ChangeEnterType below
        // then loads the departure's own text.
        const QSignalBlocker quiet(FKeyBuffer);
        FKeyBuffer->clear();
    }
    setFocus();
    ChangeEnterType(pmetDepartureStatus);
}

// Digits, Backspace and Delete edit the buffer; Up and Down move round the three entries in
// opposite directions. Up goes departure, arrival, amount and back to departure.
void TFormPowerMeter::keyPressEvent(QKeyEvent* AEvent)
{
    const int key = AEvent->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // The main keys and the number pad alike.
        FKeyBuffer->setText(FKeyBuffer->text() + QChar(u'0' + (key - Qt::Key_0)));
    } else if (key == Qt::Key_Backspace) {
        QString text = FKeyBuffer->text();
        // Chopping an empty text leaves it empty, so no change signal follows.
        text.chop(1);
        FKeyBuffer->setText(text);
    } else if (key == Qt::Key_Delete) {
        FKeyBuffer->clear();
    } else if (key == Qt::Key_Up) {
        ChangeEnterType(FEnterType == pmetArrivalStatus     ? pmetAmount
                        : FEnterType == pmetDepartureStatus ? pmetArrivalStatus
                                                            : pmetDepartureStatus);
    } else if (key == Qt::Key_Down) {
        ChangeEnterType(FEnterType == pmetArrivalStatus     ? pmetDepartureStatus
                        : FEnterType == pmetDepartureStatus ? pmetAmount
                                                            : pmetArrivalStatus);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Charge();
    } else if (key == Qt::Key_Escape) {
        SetModalResult(mrCancel);
    } else {
        TFormOrvanta::keyPressEvent(AEvent);
        // Returns before the accept below, leaving it to the base class whether the key counts as
        // handled.
        return;
    }
    AEvent->accept();
}

} // namespace vendrix
