#include "dialogs/DlgKeyGen.h"

#include "controls/ui/FrameNoPadContinue.h"
#include "controls/ui/KeyGenProperty.h"
#include "core/Dialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TDlgKeyGen::TDlgKeyGen(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    FNoPad = new TFrameNoPadContinue(this);
    layout->addWidget(FNoPad);
    FNoPad->OnKeyDown = [this](QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
        HandleKey(Sender, Key, Shift);
    };
    FNoPad->BeforeKeyDown = [this](QObject*) { FirstKeyReplaces(); };
}

TDlgKeyGen::~TDlgKeyGen() = default;

TKeyGenCollection* TDlgKeyGen::CreateWinControlCollection()
{
    FWinControlCollection = std::make_unique<TKeyGenCollection>();
    return FWinControlCollection.get();
}

void TDlgKeyGen::SetActiveCtrl(QWidget* AValue)
{
    if (!AValue)
        return;
    FActiveCtrl = AValue;
    FCurrentControlIndex = AValue->property("Tag").toInt();
}

QString TDlgKeyGen::FHelperBuffer() const
{
    return FNoPad->Buffer();
}

void TDlgKeyGen::SetFHelperBuffer(const QString& AValue)
{
    FNoPad->SetBuffer(AValue);
}

TKeyGenProperty* TDlgKeyGen::ActiveBinding() const
{
    return FWinControlCollection ? FWinControlCollection->Items(FCurrentControlIndex) : nullptr;
}

void TDlgKeyGen::FirstKeyReplaces()
{
    const TKeyGenProperty* binding = ActiveBinding();
    if (binding && !binding->Modified())
        SetFHelperBuffer(QString());
}

void TDlgKeyGen::Navigate(TNavigateDirection ADirection)
{
    Q_UNUSED(ADirection)
    if (OnNavigate)
        OnNavigate(this);
}

void TDlgKeyGen::HandleKey(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift)
{
    Q_UNUSED(AShift)
    const bool fromForm = ASender == this;
    const bool mainDigit = AKey >= 48 && AKey <= 57;
    const bool padDigit = AKey >= 96 && AKey <= 105;
    if (mainDigit || padDigit) {
        // Pad digits are already in the buffer; keyboard digits are typed here.
        if (fromForm) {
            FirstKeyReplaces();
            SetFHelperBuffer(FHelperBuffer() + QString::number(AKey - (mainDigit ? 48 : 96)));
        }
        UpdateActiveCtrl(ASender);
    } else if (AKey == 8 && fromForm)
        FNoPad->sbBack()->click();
    else if (AKey == 46 && fromForm)
        FNoPad->sbClear()->click();
    else if (AKey == 13)
        SetModalResult(mrOk);
    else if (AKey == 27)
        SetModalResult(mrCancel);
    else
        UpdateActiveCtrl(ASender);
}

int TDlgKeyGen::VirtualKey(const QKeyEvent* AEvent)
{
    const int key = AEvent->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (AEvent->modifiers().testFlag(Qt::KeypadModifier) ? 96 : 48) + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return VkUp;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return VkDown;
    default:
        return 0;
    }
}

void TDlgKeyGen::FormKeyDown(QKeyEvent* AEvent)
{
    int key = VirtualKey(AEvent);
    if (key == 0) {
        AEvent->ignore();
        return;
    }
    HandleKey(this, key, AEvent->modifiers());
    AEvent->accept();
}

void TDlgKeyGen::keyPressEvent(QKeyEvent* AEvent)
{
    FormKeyDown(AEvent);
}

} // namespace vendrix
