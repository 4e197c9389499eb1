/*
 * Builds a digit pad with a text buffer of its own, taking the button factory and the text rules
 * from static methods of TFrameNoPad instead of deriving from it. Each key changes FBuffer first
 * and then calls OnKeyDown, so the handler reads the new text. A left click on the bare pad takes
 * the digit path too, with the pad itself as the sender.
 */
#include "controls/ui/FrameNoPadDyn.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace vendrix {

TFrameNoPadDyn::TFrameNoPadDyn(QWidget* AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("FrameNoPadSimple"));
    auto* pad = new QGridLayout(this);
    pad->setObjectName(QStringLiteral("gpPad"));
    pad->setContentsMargins(0, 0, 0, 0);
    pad->setSpacing(2);
    for (int d = 0; d < 10; ++d) {
        const QByteArray name = "sb" + QByteArray::number(d);
        FDigits[d] = TFrameNoPad::MakeButton(this, name.constData(), QString::number(d), TNoPadKey::Numpad0 + d);
        connect(FDigits[d], &QPushButton::clicked, this, [this, d] { NumberClick(FDigits[d]); });
    }
    // 7 8 9 / 4 5 6 / 1 2 3 / Clear 0 Back
    for (int d = 1; d < 10; ++d)
        pad->addWidget(FDigits[d], 2 - (d - 1) / 3, (d - 1) % 3);
    FClear = TFrameNoPad::MakeButton(this, "sbClear", tr("Clear"), TNoPadKey::Delete);
    FBack = TFrameNoPad::MakeButton(this, "sbBack", tr("Back"), TNoPadKey::Back);
    pad->addWidget(FClear, 3, 0);
    pad->addWidget(FDigits[0], 3, 1);
    pad->addWidget(FBack, 3, 2);
    pad->setColumnStretch(0, 33);
    pad->setColumnStretch(1, 33);
    pad->setColumnStretch(2, 34);
    for (int r = 0; r < 4; ++r)
        pad->setRowStretch(r, 1);
    connect(FClear, &QPushButton::clicked, this, &TFrameNoPadDyn::sbClearClick);
    connect(FBack, &QPushButton::clicked, this, &TFrameNoPadDyn::sbbackClick);
}

QPushButton* TFrameNoPadDyn::Digit(int ADigit) const
{
    return ADigit >= 0 && ADigit < 10 ? FDigits[ADigit] : nullptr;
}

void TFrameNoPadDyn::ReportKey(QObject* ASender, int AKey)
{
    if (OnKeyDown)
        OnKeyDown(ASender, AKey, Qt::NoModifier);
}

void TFrameNoPadDyn::NumberClick(QObject* ASender)
{
    // The sender's "Tag" property decides what is typed. A pad without one has code 0, which adds
    // no text but is still reported; with 101 it would type "5".
    FBuffer += TFrameNoPad::DigitText(TFrameNoPad::KeyCode(ASender));
    ReportKey(ASender, TFrameNoPad::KeyCode(ASender));
}

void TFrameNoPadDyn::sbbackClick()
{
    FBuffer = TFrameNoPad::WithoutLastChar(FBuffer);
    ReportKey(FBack, TNoPadKey::Back);
}

void TFrameNoPadDyn::sbClearClick()
{
    FBuffer.clear();
    ReportKey(FClear, TNoPadKey::Delete);
}

void TFrameNoPadDyn::mouseReleaseEvent(QMouseEvent* AEvent)
{
    QFrame::mouseReleaseEvent(AEvent);
    // A release outside the pad, after the mouse was dragged away, does not count. The buttons
    // handle their own releases, so a key is not taken twice.
    if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()))
        NumberClick(this);
}

} // namespace vendrix
