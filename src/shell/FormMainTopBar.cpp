// The main window's painted panel buttons, task bar, top bar and module theme.
#include "controls/ColorCL.h"
#include "controls/ui/CanvasPanel.h"
#include "controls/ui/QXTaskBar.h"
#include "shell/FormMain.h"
#include "shell/TopBar.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace vendrix {

namespace {

// The property of an action that names the painted panel that last invoked it.
constexpr const char* kInvokingControl = "InvokingControl";
// Set while a painted panel triggers its action.
bool panelInvoking = false;

std::unique_ptr<QPixmap> ButtonBitmap(const QColor& ATop, const QColor& ABottom)
{
    auto pixmap = std::make_unique<QPixmap>(16, 32);
    QPainter p(pixmap.get());
    QLinearGradient gradient(0, 0, 0, 32);
    gradient.setColorAt(0, ATop);
    gradient.setColorAt(1, ABottom);
    p.fillRect(pixmap->rect(), gradient);
    return pixmap;
}

std::unique_ptr<QPixmap> ActiveIndicatorBitmap()
{
    auto pixmap = std::make_unique<QPixmap>(8, 16);
    pixmap->fill(Qt::transparent);
    QPainter p(pixmap.get());
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QColor(90, 90, 90));
    const QPointF arrow[] = {{7.5, 1}, {0.5, 8}, {7.5, 15}};
    p.drawPolygon(arrow, 3);
    return pixmap;
}

} // namespace

// ---------------------------------------------------------------- panel buttons

void TFormMain::CreatePanelBitmaps()
{
    imgButtonCaption = ButtonBitmap(QColor(196, 60, 160), QColor(150, 30, 120));
    imgButtonNormal = ButtonBitmap(QColor(255, 236, 120), QColor(240, 200, 40));
    imgButtonMouseOver = ButtonBitmap(QColor(255, 246, 180), QColor(250, 220, 90));
    imgButtonDown = ButtonBitmap(QColor(170, 140, 220), QColor(120, 90, 180));
    imgButtonMouseOverDown = ButtonBitmap(QColor(140, 110, 200), QColor(100, 70, 160));
    imgButtonDisabled = ButtonBitmap(QColor(220, 220, 220), QColor(190, 190, 190));
    imgButtonActiveIndicator = ActiveIndicatorBitmap();
}

void TFormMain::SetupPanelButton(TCanvasPanel* APanel, QAction* AAction, int AGlyphIndex, const TPictureList* AImages)
{
    if (!APanel)
        return;
    APanel->setContentsMargins(0, 0, 0, 1);
    APanel->BitmapNormal = imgButtonNormal.get();
    if (AAction) {
        APanel->BitmapOver = imgButtonMouseOver.get();
        APanel->BitmapDown = imgButtonDown.get();
        APanel->BitmapOverDown = imgButtonMouseOverDown.get();
    }
    APanel->BitmapDisabled = imgButtonDisabled.get();
    APanel->ActiveIndicator = imgButtonActiveIndicator.get();
    APanel->ImageList = AImages;
    APanel->GlyphIndex = AGlyphIndex;
    if (!AAction)
        return;
    APanel->SetCaption(AAction->text());
    APanel->SetEnabled(AAction->isEnabled());
    APanel->OnClick = [AAction, APanel] {
        AAction->setProperty(kInvokingControl, QVariant::fromValue<QObject*>(APanel));
        panelInvoking = true;
        AAction->trigger();
        panelInvoking = false;
    };
    if (!AAction->property("PanelLinked").toBool()) {
        AAction->setProperty("PanelLinked", true);
        // Invoked from anywhere else, the action has no painted panel as its invoker.
        connect(AAction, &QAction::triggered, AAction, [AAction] {
            if (!panelInvoking)
                AAction->setProperty(kInvokingControl, QVariant());
        });
    }
    connect(AAction, &QAction::changed, APanel, [AAction, APanel] {
        APanel->SetCaption(AAction->text());
        APanel->SetEnabled(AAction->isEnabled());
    });
}

void TFormMain::SetupPanelCaption(TCanvasPanel* APanel, QAction* AAction, int AGlyphIndex, const TPictureList* AImages,
                                  const QColor& ABackground, const QColor& AText)
{
    if (!APanel)
        return;
    APanel->setUpdatesEnabled(false);
    SetupPanelButton(APanel, AAction, AGlyphIndex, AImages);
    APanel->BitmapNormal = imgButtonCaption.get();
    const TColor back = TColorCL::FromQColor(ABackground);
    const TColor text = TColorCL::FromQColor(AText);
    APanel->BackGroundNormal = back;
    APanel->TextColorNormal = text;
    if (!AAction) {
        APanel->BackGroundOver = back;
        APanel->BackGroundDown = back;
        APanel->BackGroundOverDown = back;
        APanel->TextColorDown = text;
    }
    const QMargins margins = APanel->contentsMargins();
    APanel->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    QFont bold = APanel->font();
    bold.setBold(true);
    APanel->setFont(bold);
    APanel->setUpdatesEnabled(true);
}

TCanvasPanel* TFormMain::InvokingPanel(const QAction* AAction)
{
    return AAction ? qobject_cast<TCanvasPanel*>(AAction->property(kInvokingControl).value<QObject*>()) : nullptr;
}

void TFormMain::UpdatePanelButtonState(QAction* AAction, QObject* AComponent)
{
    TCanvasPanel* panel = InvokingPanel(AAction);
    if (!panel)
        return;
    const QMdiSubWindow* activeSub = MdiArea()->activeSubWindow();
    const QObject* activeChild = activeSub ? activeSub->widget() : nullptr;
    const bool down = AComponent != nullptr;
    const bool active = AComponent && activeChild && (AComponent == activeChild || AComponent == activeSub);
    if (panel->Down() != down)
        panel->SetDown(down);
    if (panel->Active() != active)
        panel->SetActive(active);
}

void TFormMain::SetupTaskBar(TQXTaskBar* ATaskBar, const QFont* AFont)
{
    if (!ATaskBar)
        return;
    TColor back = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(back, text, ppVendrix);
    ATaskBar->ActiveColor = back;
    ATaskBar->ActiveFontColor = text;
    ATaskBar->SetCustomDraw(true);
    ATaskBar->ReservedEndSpace = 15;
    ATaskBar->Transparent = false;
    if (AFont)
        ATaskBar->setFont(*AFont);
    ATaskBar->update();
}

// ---------------------------------------------------------------- top bar

void TFormMain::LockUpdateTopBar()
{
    FTopBar->LockUpdate();
}

void TFormMain::UnlockUpdateTopBar()
{
    FTopBar->UnlockUpdate();
}

void TFormMain::RequestTopBarUpdate()
{
    FTopBar->RequestUpdate();
}

bool TFormMain::ShowTopBar()
{
    return FTopBar->ShowBar();
}

void TFormMain::DeriveTopBarColors(const QColor& ABase, QColor& AHot, QColor& APressed)
{
    const QColor hsl = ABase.toHsl();
    const double lightness = hsl.lightnessF();
    double hot = 0;
    double pressed = 0;
    if (lightness + 0.2 < 0.75) {
        // A dark colour is lightened by a factor.
        hot = lightness * 1.575;
        pressed = lightness * 1.45;
    } else {
        // A light one is moved towards 0.75.
        hot = lightness + (0.75 - lightness) / 0.2 * 0.2;
        pressed = lightness + (0.75 - lightness) / 0.2 * 0.1;
    }
    AHot = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(hot, 0.0, 1.0));
    APressed = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(pressed, 0.0, 1.0));
}

void TFormMain::SetupModuleTheme()
{
    const QPalette palette = QApplication::palette();
    FModuleTheme.ColorBase = QColor(128, 128, 128);
    FModuleTheme.ColorBaseText = QColor(Qt::white);
    FModuleTheme.ColorHot = palette.color(QPalette::Highlight);
    FModuleTheme.ColorSelected = palette.color(QPalette::Highlight);
    FModuleTheme.ColorHotText = palette.color(QPalette::HighlightedText);
    FModuleTheme.ColorSelectedText = palette.color(QPalette::HighlightedText);
    FModuleTheme.ColorWindow = palette.color(QPalette::Window);
    ApplyTopBarTheme();
    LockUpdateTopBar();
    if (auto* themed = dynamic_cast<IOrvantaThemedModule*>(this))
        themed->ApplyModuleTheme(FModuleTheme);
    RequestTopBarUpdate();
    UnlockUpdateTopBar();
}

void TFormMain::ApplyTopBarTheme()
{
    FModuleTheme.ColorWindow = QColor(Qt::white);
    QPalette palette = FTopBar->palette();
    palette.setColor(QPalette::Window, FModuleTheme.ColorWindow);
    FTopBar->setPalette(palette);
    FTopBar->setAutoFillBackground(true);
    FTopBar->setFont(QApplication::font("QMenu"));
    FTopBar->setVisible(true);
    setFont(QApplication::font("QMessageBox"));
    const QList<TTopBarButton*> buttons = FTopBar->Buttons();
    if (buttons.isEmpty())
        return;
    TTopBarButton* first = buttons.first();
    first->ColorNormal = FModuleTheme.ColorBase;
    first->ColorNormalText = FModuleTheme.ColorBaseText;
    if (first->ColorHot.isValid())
        FModuleTheme.ColorHot = first->ColorHot;
    if (first->ColorHotText.isValid())
        FModuleTheme.ColorHotText = first->ColorHotText;
    if (first->ColorPressed.isValid())
        FModuleTheme.ColorSelected = first->ColorPressed;
    if (first->ColorPressedText.isValid())
        FModuleTheme.ColorSelectedText = first->ColorPressedText;
    if (FModuleTheme.ColorBase.isValid() && !first->ColorHot.isValid() && !first->ColorPressed.isValid()) {
        DeriveTopBarColors(FModuleTheme.ColorBase, FModuleTheme.ColorHot, FModuleTheme.ColorSelected);
        first->ColorHot = FModuleTheme.ColorHot;
        first->ColorPressed = FModuleTheme.ColorSelected;
        first->ColorHotText = FModuleTheme.ColorBaseText;
        first->ColorPressedText = FModuleTheme.ColorBaseText;
    }
    first->update();
    for (TTopBarButton* button : buttons.mid(1))
        button->CopyColors(*first);
    FTopBar->ButtonScrollLeft()->CopyColors(*first);
    FTopBar->ButtonScrollRight()->CopyColors(*first);
}

} // namespace vendrix
