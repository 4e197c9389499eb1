#include "forms/FormOrvanta.h"

#include "controls/ui/ColorCL.h"
#include "controls/ui/SlideToggle.h"
#include "controls/ui/TitleLabel.h"
#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "core/Win32CL.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {
TProgramPart CurrentProgramPart = ppVendrix;

void SetColors(QWidget* AW, TColor ABackground, TColor AText)
{
    QPalette p = AW->palette();
    p.setColor(QPalette::Window, TColorCL::ToQColor(ABackground));
    if (AText != clDefault)
        p.setColor(QPalette::WindowText, TColorCL::ToQColor(AText));
    AW->setPalette(p);
    AW->setAutoFillBackground(true);
}
} // namespace

TFormOrvanta::TFormOrvanta(QWidget* AOwner) : QWidget(AOwner), FCaptionColor(clActiveCaption)
{
    ApplyModuleColors();
}

TProgramPart TFormOrvanta::ProgramPart()
{
    return CurrentProgramPart;
}

void TFormOrvanta::SetProgramPart(TProgramPart APart)
{
    CurrentProgramPart = APart;
}

bool TFormOrvanta::HotelSettingBool(int ASetting)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return TSettingsTable::Record(TSetting(ASetting)).Default == QLatin1String("1");
    return THotelSetupTX::SettingBool(TSetting(ASetting), login->HotelCustomerNumber());
}

void TFormOrvanta::ApplyModuleColors()
{
    TSystemCL::GetFixedColors(FBackgroundColor, FTextColor, CurrentProgramPart);
    FCaptionColorActive = HotelSettingBool(hsEnableHotelColor);
    SetCaptionColor(clActiveCaption);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* title = qobject_cast<TTitleLabel*>(w)) {
            title->SetBackGroundColor(FBackgroundColor);
            title->SetTextColor(FTextColor);
        } else if (auto* toggle = qobject_cast<TSlideToggle*>(w)) {
            if (toggle->CheckedColor == clDefault) {
                toggle->CheckedColor = FBackgroundColor;
                toggle->ButtonColor = FTextColor;
            }
        } else if (w->property(ModuleColorProperty).toBool()) {
            if (qobject_cast<QCheckBox*>(w))
                SetColors(w, FBackgroundColor, clDefault);
            else if (qobject_cast<QLabel*>(w) || w->metaObject() == &QFrame::staticMetaObject
                     || w->metaObject() == &QWidget::staticMetaObject)
                SetColors(w, FBackgroundColor, FTextColor);
        }
    }
}

void TFormOrvanta::SetCaptionColor(TColor AValue)
{
    FCaptionColor = AValue;
    UpdateCaptionColor();
}

TColor TFormOrvanta::PaintedCaptionColor() const
{
    if (!FCaptionColorActive || FCaptionColor == 0xFFFFFFFF || FCaptionColor == 0 || FCaptionColor == clActiveCaption)
        return clDefault;
    // Lighter while another program is in front.
    const bool foreground = QApplication::activeWindow() != nullptr || isActiveWindow();
    return foreground ? FCaptionColor : TColorCL::Lighter(FCaptionColor, 35);
}

void TFormOrvanta::UpdateCaptionColor()
{
    const TColor color = PaintedCaptionColor();
    QMdiSubWindow* sub = TTForm::MdiSubWindow(this);
    if (color == clDefault || !sub || FInUpdate)
        return;
    FInUpdate = true;
    TColorCL::DrawCaptionColor(sub, color);
    FInUpdate = false;
}

bool TFormOrvanta::event(QEvent* AEvent)
{
    const bool result = QWidget::event(AEvent);
    switch (AEvent->type()) {
    case QEvent::Close:
        // A modal form the desktop closes (its title bar's close button, Alt+F4)
        // ends as cancelled: its loop would otherwise wait on a hidden window.
        if (AEvent->isAccepted() && FLoop && FModalResult == mrNone)
            SetModalResult(mrCancel);
        break;
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::WindowTitleChange:
    case QEvent::FocusOut:
    case QEvent::Resize:
        UpdateCaptionColor();
        break;
    default:
        break;
    }
    return result;
}

void TFormOrvanta::Maximize(QWidget* APForm, QWidget* ACForm, bool)
{
    TTForm::Maximize(APForm, ACForm);
}

bool TFormOrvanta::MatchesCriteria(QObject* ACriteria)
{
    return ACriteria == nullptr;
}

TFormOrvanta* TFormOrvanta::LocateMdiInstanceOf(const QMetaObject& AClass, QObject* ACriteria, bool ABringToFront)
{
    QMdiArea* area = TTForm::MdiArea(TTForm::MainWindow());
    if (!area)
        return nullptr;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        auto* form = qobject_cast<TFormOrvanta*>(sub->widget());
        if (!form || !form->metaObject()->inherits(&AClass) || !form->MatchesCriteria(ACriteria))
            continue;
        if (sub->isMinimized())
            sub->showNormal();
        if (ABringToFront && sub->isEnabled() && sub->isVisible()) {
            area->setActiveSubWindow(sub);
            sub->raise();
        }
        return form;
    }
    return nullptr;
}

void TFormOrvanta::RegisterTerminal(const QString& ALoginTerminal)
{
    TTerminalFX::RegisterTerminal(TWin32CL::GetTerminal(ALoginTerminal, true));
}

QString TFormOrvanta::WrapText(const QString& AText, int AColumns)
{
    QStringList lines;
    QString line;
    for (const QString& word : AText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > AColumns) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

QString TFormOrvanta::UpdateApplicationTitle()
{
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    const QString current = QGuiApplication::applicationDisplayName();
    QString title = current;
    switch (THotelSetupTX::SettingInt(hsPrefixInTaskBar, hotel)) {
    case 1:
        title = WrapText(THotelSetupTX::Setting(hsHotelName, hotel), 20) + QStringLiteral(" - ") + current;
        break;
    case 2:
        title = TXState::GetDefaultState()->GetServerName() + QStringLiteral(" - ") + current;
        break;
    default:
        return current;
    }
    QGuiApplication::setApplicationDisplayName(title);
    return title;
}

int TFormOrvanta::ShowModal()
{
    TDialog::CheckOutsideUnit(windowTitle().isEmpty() ? ClassNameKey(metaObject()) : windowTitle());
    QEventLoop loop;
    FModalResult = mrNone;
    FLoop = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    if (FModalResult == mrNone)
        loop.exec(QEventLoop::DialogExec);
    FLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TFormOrvanta::SetModalResult(int AValue)
{
    FModalResult = AValue;
    if (FLoop && AValue != mrNone)
        FLoop->quit();
}

} // namespace vendrix
