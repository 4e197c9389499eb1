/*
 * Moves a block of text lines upwards by one pixel per timer tick and shows it over a star field.
 * Tick lowers FOffsetY and calls Draw, which paints the stars and then the lines into FBuffer;
 * paintEvent merely copies that picture to the screen. FActive holds whether the credits are
 * switched on, while the timer tells whether they move, so the mouse handlers can pause and resume
 * without losing that state.
 */
#include "controls/ui/FadingCredits.h"

#include "controls/ui/ColorCL.h"
#include "controls/ui/LightSpeed.h"

#include <QEnterEvent>
#include <QPainter>
#include <QTimer>

namespace vendrix {

TFadingCredits::TFadingCredits(QWidget* AOwner)
    : QWidget(AOwner), FTimer(new QTimer(this)), FStars(new TLightSpeed)
{
    resize(300, 200);
    FStars->SetInterval(30);
    FStars->SetActive(true);
    connect(FTimer, &QTimer::timeout, this, &TFadingCredits::Tick);
}

TFadingCredits::~TFadingCredits()
{
    FTimer->stop();
    // The star field is no child widget (it would cover the credits): it is ours.
    delete FStars;
}

void TFadingCredits::SetLines(const QStringList& AValue)
{
    FLines = AValue;
    Draw();
}

void TFadingCredits::SetBgColor(TColor AValue)
{
    FBgColor = AValue;
    update();
}

void TFadingCredits::SetMargin(int AValue)
{
    FMargin = AValue;
    Draw();
}

void TFadingCredits::SetIndent(int AValue)
{
    FIndent = AValue;
    Draw();
}

void TFadingCredits::SetInterval(int AValue)
{
    FInterval = AValue;
    FTimer->setInterval(AValue);
}

void TFadingCredits::SetOffsetY(int AValue)
{
    FOffsetY = AValue;
    Draw();
}

void TFadingCredits::SetActive(bool AValue)
{
    FActive = AValue;
    if (AValue) {
        FOffsetY = height();
        FTimer->start(FInterval);
        FBuffer = QImage(size(), QImage::Format_RGB32);
        FBuffer.fill(TColorCL::ToQColor(FBgColor));
    } else {
        FTimer->stop();
    }
}

bool TFadingCredits::Scrolling() const
{
    return FTimer->isActive();
}

void TFadingCredits::Tick()
{
    --FOffsetY;
    Draw();
    // The Draw just before has measured FTextHeight, so changed lines count at once. In a control
    // 200 high with 45 pixels of text, the offset falls to -146, below -45 - 100, and goes back to
    // 200; the next tick draws at 199.
    if (FOffsetY < -FTextHeight - RestartDistance)
        FOffsetY = height();
}

void TFadingCredits::Draw()
{
    if (FBuffer.size() != size()) {
        FBuffer = QImage(size(), QImage::Format_RGB32);
        FBuffer.fill(TColorCL::ToQColor(FBgColor));
    }
    // The stars go in first, because whatever is painted later lies on top and the text has to
    // stay readable.
    FStars->PaintTo(FBuffer);
    DrawLines(FBuffer);
    update();
}

void TFadingCredits::DrawLines(QImage& ATarget)
{
    QPainter painter(&ATarget);
    painter.setFont(font());
    painter.setPen(TColorCL::ToQColor(FTextColor));
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(font());
    int y = FOffsetY;
    int widest = 0;
    for (const QString& line : FLines) {
        if (line.isEmpty()) {
            // The height of a text, as of ".": one line.
            y += metrics.height();
            continue;
        }
        const int textWidth = metrics.horizontalAdvance(line);
        const int x = FCenterText ? (width() - 2 * FIndent - textWidth) / 2 : FIndent;
        // drawText takes the baseline, so the ascent is added to make y the top of the line.
        painter.drawText(x, y + metrics.ascent(), line);
        widest = std::max(widest, textWidth);
        y += metrics.height();
    }
    FTextHeight = y - FOffsetY;
    FTextWidth = widest;
}

void TFadingCredits::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FBuffer.isNull())
        painter.fillRect(rect(), TColorCL::ToQColor(FBgColor));
    else
        painter.drawImage(0, 0, FBuffer);
}

void TFadingCredits::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // Under the mouse the timer stands still although FActive is true, so no tick would bring the
    // picture to the new size.
    if (FActive)
        Draw();
}

void TFadingCredits::enterEvent(QEnterEvent* AEvent)
{
    QWidget::enterEvent(AEvent);
    FTimer->stop();
}

void TFadingCredits::leaveEvent(QEvent* AEvent)
{
    QWidget::leaveEvent(AEvent);
    if (FActive)
        FTimer->start(FInterval);
}

} // namespace vendrix
