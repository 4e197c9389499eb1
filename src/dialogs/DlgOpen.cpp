#include "dialogs/DlgOpen.h"

#include "controls/ui/FrameNoPadContinue.h"
#include "controls/ui/RCADigital.h"
#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/StringFormat.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// The number as the system writes a float: no trailing zeros, the locale's
// decimal separator.
QString FloatText(double AValue)
{
    QString text = QString::number(AValue, 'g', 15);
    text.replace(QLatin1Char('.'), TFormatSettings::Current().DecimalSeparator);
    return text;
}

QPixmap Marker()
{
    QPixmap marker(16, 16);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 120, 215));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(3, 2), QPoint(14, 8), QPoint(3, 14)}));
    return marker;
}
} // namespace

TDlgOpen::TDlgOpen(QWidget* AOwner) : TDlgKeyGen(AOwner)
{
    setObjectName(QStringLiteral("DlgOpen"));
    setWindowTitle(tr("Open ..."));
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    const char* panelNames[] = {"PanelTable", "PanelChair", "PanelRoom"};
    const char* markerNames[] = {"ImageTableSelect", "ImageChairSelect", "ImageRoomSelect"};
    const char* displayNames[] = {"RCADigitalTable", "RCADigitalChair", "RCADigitalRoom"};
    const char* headerNames[] = {"HeaderPanelTable", "HeaderPanelChair", "HeaderPanelRoom"};
    const QString captions[] = {tr(" Table"), tr(" Chair"), tr(" Room")};
    const QColor colours[] = {Qt::blue, Qt::red, QColor(0, 128, 0)};
    const QPixmap marker = Marker();
    const QPixmap glyphs = TRCADigital::DefaultNumbers(32);
    for (int row = 0; row < 3; ++row) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QLatin1String(panelNames[row]));
        auto* line = new QHBoxLayout(panel);
        line->setContentsMargins(0, 0, 0, 0);
        FMarkers[row] = new QLabel(panel);
        FMarkers[row]->setObjectName(QLatin1String(markerNames[row]));
        FMarkers[row]->setPixmap(marker);
        FMarkers[row]->setFixedWidth(20);
        FDisplays[row] = new TRCADigital(panel);
        FDisplays[row]->setObjectName(QLatin1String(displayNames[row]));
        FDisplays[row]->SetDecimals(dNone);
        FDisplays[row]->SetUseThousandSeparator(true);
        FDisplays[row]->SetFormatWidth(12);
        FDisplays[row]->SetNumbers(glyphs);
        FDisplays[row]->setMinimumWidth(12 * glyphs.width() / TRCADigital::GlyphCells + 8);
        FDisplays[row]->setProperty("Tag", row);
        FDisplays[row]->installEventFilter(this);
        connect(FDisplays[row], &TRCADigital::clicked, this, [this, row] { SelectRow(row); });
        FHeaders[row] = new QLabel(captions[row], panel);
        FHeaders[row]->setObjectName(QLatin1String(headerNames[row]));
        // The header names its display.
        FHeaders[row]->setBuddy(FDisplays[row]);
        FHeaders[row]->setAutoFillBackground(true);
        FHeaders[row]->setMinimumWidth(90);
        QPalette p = FHeaders[row]->palette();
        p.setColor(QPalette::Window, colours[row]);
        p.setColor(QPalette::WindowText, Qt::white);
        FHeaders[row]->setPalette(p);
        QFont bold = FHeaders[row]->font();
        bold.setBold(true);
        bold.setPointSize(bold.pointSize() + 4);
        FHeaders[row]->setFont(bold);
        FHeaders[row]->installEventFilter(this);
        line->addWidget(FMarkers[row]);
        line->addWidget(FDisplays[row], 1);
        line->addWidget(FHeaders[row]);
        FPanels[row] = panel;
        layout->insertWidget(row, panel);
    }
    frmNoPad()->setMinimumHeight(350);
    connect(frmNoPad()->sbContinue(), &QPushButton::clicked, this, &TDlgOpen::frmNoPadsbContinueClick);
}

int TDlgOpen::SelectedRow() const
{
    for (int row = 0; row < 3; ++row)
        if (ActiveCtrl() == FDisplays[row])
            return row;
    return -1;
}

void TDlgOpen::FormShow()
{
    // Whole numbers only.
    frmNoPad()->sbDecSep()->setEnabled(false);
    frmNoPad()->sbSign()->setEnabled(false);
    SelectRow(0);
    adjustSize();
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    if (THotelSetupTX::SettingInt(hsTableRoomEntryField, hotel) == 2)
        SelectRow(2);
}

void TDlgOpen::showEvent(QShowEvent* AEvent)
{
    TDlgKeyGen::showEvent(AEvent);
    if (FShown)
        return;
    FShown = true;
    FormShow();
}

void TDlgOpen::SelectRow(int ARow)
{
    SetActiveCtrl(FDisplays[ARow]);
}

void TDlgOpen::SetActiveCtrl(QWidget* AValue)
{
    TDlgKeyGen::SetActiveCtrl(AValue);
    if (!AValue)
        return;
    for (int row = 0; row < 3; ++row)
        FMarkers[row]->setVisible(FDisplays[row] == AValue);
    AValue->setFocus();
    // Typing continues the shown number, "0" included.
    if (auto* display = qobject_cast<TRCADigital*>(AValue))
        SetFHelperBuffer(FloatText(display->FloatValue()));
}

void TDlgOpen::UpdateActiveCtrl(QObject* ASender)
{
    Q_UNUSED(ASender)
    auto* display = qobject_cast<TRCADigital*>(ActiveCtrl());
    if (!display) {
        TDialog::MessageDLGCenter(this, ActiveCtrl() ? ClassNameKey(ActiveCtrl()->metaObject()) : QStringLiteral("nil"),
                                  mtError, TMsgDlgButtons{mbOK});
        return;
    }
    display->SetFloatValue(TString::ToFloatDef(FHelperBuffer(), 0));
}

void TDlgOpen::Navigate(TNavigateDirection ADirection)
{
    if (ADirection == ndUp)
        FormKeyUp(VkUp);
    else if (ADirection == ndDown)
        FormKeyUp(VkDown);
    TDlgKeyGen::Navigate(ADirection);
}

void TDlgOpen::FormKeyUp(int AKey)
{
    const int row = qMax(0, SelectedRow());
    if (AKey == VkUp)
        SelectRow((row + 2) % 3);
    else if (AKey == VkDown)
        SelectRow((row + 1) % 3);
}

void TDlgOpen::keyReleaseEvent(QKeyEvent* AEvent)
{
    const int key = VirtualKey(AEvent);
    if (key == VkUp || key == VkDown) {
        FormKeyUp(key);
        AEvent->accept();
        return;
    }
    TDlgKeyGen::keyReleaseEvent(AEvent);
}

bool TDlgOpen::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    for (int row = 0; row < 3; ++row) {
        const bool header = AWatched == FHeaders[row] && AEvent->type() == QEvent::MouseButtonRelease;
        const bool focus = AWatched == FDisplays[row] && AEvent->type() == QEvent::FocusIn
                           && ActiveCtrl() != FDisplays[row];
        if (header || focus)
            SelectRow(row);
    }
    return TDlgKeyGen::eventFilter(AWatched, AEvent);
}

void TDlgOpen::frmNoPadsbContinueClick()
{
    if (OnConinueChange)
        OnConinueChange(this);
}

int TDlgOpen::Number(int ARow) const
{
    bool ok = false;
    const int value = FloatText(FDisplays[ARow]->FloatValue()).toInt(&ok);
    return ok ? value : -1;
}

int TDlgOpen::TableNumber() const
{
    return Number(0);
}

int TDlgOpen::ChairNumber() const
{
    return Number(1);
}

int TDlgOpen::RoomNumber() const
{
    return Number(2);
}

} // namespace vendrix
