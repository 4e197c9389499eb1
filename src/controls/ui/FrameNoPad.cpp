/*
 * Builds the pad's buttons in nested grids and turns clicks into edits of FBuffer and calls to the
 * owner. A button carries its key code as a property, so one handler serves the ten digits and
 * another serves Enter and Cancel. The digit, sign and back keys raise BeforeKeyDown, then change
 * FBuffer, then call OnKeyDown, so the first callback finds the old text and the second the new
 * one. Both callbacks may be left unset.
 */
#include "controls/ui/FrameNoPad.h"

#include "core/FormatSettings.h"
#include "core/StringFormat.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVariant>

namespace vendrix {

namespace {
const char* const kTag = "Tag";
} // namespace

TFrameNoPad::TFrameNoPad(QWidget* AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("frmNoPad"));
    // gpLevel0: the keys on top, "+/-" and "CANCEL" below.
    auto* level0 = new QGridLayout(this);
    level0->setObjectName(QStringLiteral("gpLevel0"));
    level0->setContentsMargins(0, 0, 0, 0);
    level0->setSpacing(2);
    auto* top = new QGridLayout;
    top->setObjectName(QStringLiteral("gpTop"));
    top->setSpacing(2);
    auto* left = new QGridLayout;
    left->setObjectName(QStringLiteral("gpLeft"));
    left->setSpacing(2);
    auto* right = new QGridLayout;
    right->setObjectName(QStringLiteral("gpRight"));
    right->setSpacing(2);
    FBottom = new QGridLayout;
    FBottom->setObjectName(QStringLiteral("gpBottom"));
    FBottom->setSpacing(2);

    for (int d = 0; d < 10; ++d) {
        const QByteArray name = "sb" + QByteArray::number(d);
        FDigits[d] = MakeButton(this, name.constData(), QString::number(d), TNoPadKey::Numpad0 + d);
        // d is captured by value, so each button keeps its own digit after the loop has ended.
        connect(FDigits[d], &QPushButton::clicked, this, [this, d] { NumberClick(FDigits[d]); });
    }
    // 7 8 9 / 4 5 6 / 1 2 3 / 0 00 ,
    for (int d = 1; d < 10; ++d)
        left->addWidget(FDigits[d], 2 - (d - 1) / 3, (d - 1) % 3);
    F00 = MakeButton(this, "sb00", QStringLiteral("00"), TNoPadKey::Zero);
    FDecSep = MakeButton(this, "sbDecSep", QString(TFormatSettings::Current().DecimalSeparator), TNoPadKey::DecimalSep);
    left->addWidget(FDigits[0], 3, 0);
    left->addWidget(F00, 3, 1);
    left->addWidget(FDecSep, 3, 2);
    for (int i = 0; i < 4; ++i)
        left->setRowStretch(i, 1);
    for (int i = 0; i < 3; ++i)
        left->setColumnStretch(i, 1);

    FBack = MakeButton(this, "sbBack", QStringLiteral("<---"), TNoPadKey::Back);
    FClear = MakeButton(this, "sbClear", QStringLiteral("C"), TNoPadKey::Delete);
    FEnter = MakeButton(this, "btnEnter", tr("Enter"), TNoPadKey::Enter);
    right->addWidget(FBack, 0, 0);
    right->addWidget(FClear, 1, 0);
    right->addWidget(FEnter, 2, 0);
    right->setRowStretch(0, 1);
    right->setRowStretch(1, 1);
    // Enter gets two of the four shares, which makes it about as high as two rows of digits.
    right->setRowStretch(2, 2);

    FSign = MakeButton(this, "sbSign", QStringLiteral("+/-"), TNoPadKey::Sign);
    FCancel = MakeButton(this, "btnCancel", tr("CANCEL"), TNoPadKey::Escape);
    FBottom->addWidget(FSign, 0, 0);
    FBottom->addWidget(FCancel, 0, 1);
    FBottom->setColumnStretch(0, 1);
    FBottom->setColumnStretch(1, 3);

    top->addLayout(left, 0, 0);
    top->addLayout(right, 0, 1);
    top->setColumnStretch(0, 3);
    top->setColumnStretch(1, 1);
    level0->addLayout(top, 0, 0);
    level0->addLayout(FBottom, 1, 0);
    // Four rows of keys stand above and one below, so 4 to 1 keeps the keys about equally high.
    level0->setRowStretch(0, 4);
    level0->setRowStretch(1, 1);

    // A screen reader names the pad and the keys that show a sign by what they do.
    setAccessibleName(tr("Number pad"));
    FBack->setAccessibleName(tr("Back"));
    FClear->setAccessibleName(tr("Clear"));
    FDecSep->setAccessibleName(tr("Decimal separator"));
    FSign->setAccessibleName(tr("Change sign"));

    connect(F00, &QPushButton::clicked, this, &TFrameNoPad::sb00Click);
    connect(FDecSep, &QPushButton::clicked, this, &TFrameNoPad::sbDecSepClick);
    connect(FSign, &QPushButton::clicked, this, &TFrameNoPad::sbSignClick);
    connect(FBack, &QPushButton::clicked, this, &TFrameNoPad::sbBackClick);
    connect(FClear, &QPushButton::clicked, this, &TFrameNoPad::sbClearClick);
    connect(FEnter, &QPushButton::clicked, this, [this] { btnFunctionClick(FEnter); });
    connect(FCancel, &QPushButton::clicked, this, [this] { btnFunctionClick(FCancel); });
}

QPushButton* TFrameNoPad::MakeButton(QWidget* AParent, const char* AName, const QString& ACaption, int AKeyCode)
{
    auto* button = new QPushButton(ACaption, AParent);
    button->setObjectName(QLatin1String(AName));
    button->setProperty(kTag, AKeyCode);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setMinimumSize(48, 40);
    return button;
}

QPushButton* TFrameNoPad::Digit(int ADigit) const
{
    return ADigit >= 0 && ADigit < 10 ? FDigits[ADigit] : nullptr;
}

int TFrameNoPad::KeyCode(const QObject* AButton)
{
    // A widget without the property yields an invalid QVariant, which converts to 0.
    return AButton ? AButton->property(kTag).toInt() : 0;
}

QString TFrameNoPad::DigitText(int AKeyCode)
{
    // Code 103 gives 103 - 96, the text "7". The main keyboard's zero, 48, lies outside the range
    // and gives no text, which is why sb00Click adds its zeros itself.
    if (AKeyCode >= TNoPadKey::Numpad0 && AKeyCode <= TNoPadKey::Numpad0 + 9)
        return QString::number(AKeyCode - TNoPadKey::Numpad0);
    return QString();
}

QString TFrameNoPad::WithoutLastChar(const QString& ABuffer)
{
    return ABuffer.size() < 2 ? QString() : ABuffer.left(ABuffer.size() - 1);
}

QString TFrameNoPad::ToggledSign(const QString& ABuffer)
{
    // "5" becomes "-5" and "-5" becomes "5". An empty buffer counts as 0 and becomes "-", so the
    // sign may be typed before the digits.
    if (TString::ToFloatDef(ABuffer, 0) >= 0)
        return QLatin1Char('-') + ABuffer;
    return ABuffer.mid(1);
}

void TFrameNoPad::ReportKey(QObject* ASender, int AKey)
{
    // The handler gets a reference to this method's own copy of the code, so changing it has no
    // effect on the button or the buffer.
    if (OnKeyDown)
        OnKeyDown(ASender, AKey, Qt::NoModifier);
}

void TFrameNoPad::RaiseBefore(QObject* ASender)
{
    if (BeforeKeyDown)
        BeforeKeyDown(ASender);
}

void TFrameNoPad::NumberClick(QObject* ASender)
{
    // A handler may replace the text through SetBuffer here, for instance to begin a new entry;
    // the digit is then added to the replaced text.
    RaiseBefore(ASender);
    FBuffer += DigitText(KeyCode(ASender));
    ReportKey(ASender, KeyCode(ASender));
}

void TFrameNoPad::sb00Click()
{
    RaiseBefore(F00);
    FBuffer += QStringLiteral("00");
    // Both zeros are in the buffer before the first report, so a handler that only reads Buffer
    // finds the same text at both calls.
    ReportKey(F00, TNoPadKey::Zero);
    ReportKey(F00, TNoPadKey::Zero);
}

void TFrameNoPad::showEvent(QShowEvent* AEvent)
{
    // The constructor has set this caption already; it is read again at every showing because the
    // format settings may have changed since.
    FDecSep->setText(QString(TFormatSettings::Current().DecimalSeparator));
    QFrame::showEvent(AEvent);
}

void TFrameNoPad::sbDecSepClick()
{
    RaiseBefore(FDecSep);
    FBuffer += QLatin1Char(',');
}

void TFrameNoPad::sbSignClick()
{
    RaiseBefore(FSign);
    FBuffer = ToggledSign(FBuffer);
    ReportKey(FSign, KeyCode(FSign));
}

void TFrameNoPad::sbBackClick()
{
    RaiseBefore(FBack);
    FBuffer = WithoutLastChar(FBuffer);
    ReportKey(FBack, KeyCode(FBack));
}

void TFrameNoPad::sbClearClick()
{
    // The buffer is emptied before the report, so the handler already reads an empty text.
    FBuffer.clear();
    ReportKey(FClear, KeyCode(FClear));
}

void TFrameNoPad::btnFunctionClick(QObject* ASender)
{
    // The buffer stays as it is, so the owner can still read the entry when Enter arrives and
    // decides itself when to empty it.
    ReportKey(ASender, KeyCode(ASender));
}

} // namespace vendrix
