/*
 * Animates stars in a fixed array of slots and draws them into an off-screen bitmap that painting
 * merely copies. Each timer tick erases a star's last streak, scales its offsets from the centre
 * by its own factor, and draws it again. A slot is freed when its star has left the bitmap and
 * refilled while its number is within the star count. PaintTo copies the bitmap without stepping
 * the stars, so the timer or a call of StepStars has to move them.
 */
#include "controls/ui/LightSpeed.h"

#include "controls/ui/ColorCL.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vendrix {

namespace {

// The size of the credits the stars fill.
constexpr int CreditsWidth = 433;
constexpr int CreditsHeight = 385;
// The centre's curve starts again after two turns.
constexpr double CurveEnd = 12.56;

// Returns 0 to ABelow - 1, and 0 for an empty range.
int Random(qint64 ABelow)
{
    if (ABelow <= 0)
        return 0;
    return int(QRandomGenerator::global()->bounded(std::min<qint64>(ABelow, INT_MAX)));
}

// Saturates one colour byte so that it cannot carry into its neighbour: 0xF0 plus 0x20 gives 255,
// not 272.
int AddToByte(int AColor, int AShift, int AAdd)
{
    const int value = std::min(255, ((AColor >> AShift) & 0xFF) + AAdd);
    return (AColor & ~(0xFF << AShift)) | (value << AShift);
}

} // namespace

TLightSpeed::TLightSpeed(QWidget* AOwner) : QWidget(AOwner), FTimer(new QTimer(this))
{
    resize(200, 160);
    FCenterX = width() / 2;
    FCenterY = height() / 2;
    // Qt holds back the resize event of a widget that is not shown yet, so the first bitmap is
    // made here.
    ReCreateSupports(width(), height());
    connect(FTimer, &QTimer::timeout, this, [this] {
        StepStars();
        update();
    });
}

TLightSpeed::~TLightSpeed()
{
    FTimer->stop();
}

void TLightSpeed::SetInterval(int AValue)
{
    FInterval = AValue;
    FTimer->setInterval(AValue);
}

void TLightSpeed::SetActive(bool AValue)
{
    FActive = AValue;
    if (AValue)
        FTimer->start(FInterval);
    else
        FTimer->stop();
}

void TLightSpeed::SetColor(TColor AValue)
{
    FColor = AValue;
    FBitmap.fill(TColorCL::ToQColor(FColor));
    update();
}

void TLightSpeed::ReCreateSupports(int AWidth, int AHeight)
{
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    if (FBitmap.size() != QSize(AWidth, AHeight))
        FBitmap = QImage(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_RGB32);
    FBitmap.fill(TColorCL::ToQColor(FColor));
}

void TLightSpeed::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    if (FBitmap.size() != size())
        ReCreateSupports(width(), height());
    update();
}

void TLightSpeed::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, FBitmap);
}

void TLightSpeed::PaintTo(QImage& ATarget)
{
    resize(CreditsWidth, CreditsHeight);
    // The resize event may still be pending on a hidden control. A bitmap that already fits is
    // left alone, since refilling it would wipe the streaks.
    if (FBitmap.size() != QSize(CreditsWidth, CreditsHeight))
        ReCreateSupports(CreditsWidth, CreditsHeight);
    const double w = CreditsWidth;
    const double h = CreditsHeight;
    // The centre strays at most a tenth of the size from the middle. At FCurve 0 it is (217, 193);
    // with steps of 20/385 the curve restarts after 242 calls.
    FCenterX = int(std::lround(std::cos(FCurve) * std::sin(FCurve / 2) * w / 10 + w / 2));
    FCenterY = int(std::lround(std::sin(FCurve) * h / 10 + h / 2));
    FCurve += 20 / h;
    if (FCurve >= CurveEnd)
        FCurve = 0;
    FStarsCount = Random(200);
    FSpeed = Random(7);
    QPainter painter(&ATarget);
    painter.drawImage(0, 0, FBitmap);
}

bool TLightSpeed::NewStar(TStar& AStar, int ALength, int AHalfDiagonal) const
{
    // Offsets at least this far from the centre exist only when half the length
    // reaches 5 (5·√2 > 6); a smaller field would draw for ever.
    if (ALength / 2 < 5)
        return false;
    int dx = 0;
    int dy = 0;
    double e = 0;
    do {
        dx = Random(ALength) - ALength / 2;
        dy = Random(ALength) - ALength / 2;
        e = std::sqrt(double(dx) * dx + double(dy) * dy);
    } while (e <= 6);
    // Stars that start nearer the centre grow faster. With length 40, half diagonal 28 and speed
    // 2, a distance of 10 gives a factor of about 1.17 and a distance of 20 about 1.04. The loop
    // above also rules out a distance of 0, which would divide by zero.
    AStar.Factor = (FSpeed + 1) / ((e * e / AHalfDiagonal) * 5) + 1;
    AStar.StartX = dx;
    AStar.StartY = dy;
    AStar.EndX = dx * AStar.Factor * 1.01;
    AStar.EndY = dy * AStar.Factor * 1.01;
    const int g = Random(64);
    const int h = (FOptions & loColored) ? Random(64) : g;
    const int l = (FOptions & loColored) ? Random(64) : g;
    auto byte = [this](int tint) { return std::min(255, FBrightness + tint); };
    AStar.Color = byte(g) << 16 | byte(h) << 8 | byte(l);
    AStar.Width = 1 + (Random(20) == 0 ? 1 : 0) + (Random(20) == 0 ? 1 : 0);
    AStar.Drawn = QLineF();
    return true;
}

void TLightSpeed::StepStars()
{
    // A control that was never shown is hidden too, but not explicitly, so it keeps stepping and
    // can serve PaintTo.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    const int length = std::min(FBitmap.height() / 4, FBitmap.width() / 4);
    const int halfDiagonal = int(std::lround(std::sqrt(double(length) * length / 2)));
    const QRectF client(QPointF(0, 0), QSizeF(FBitmap.size()));
    const QRectF kept = client.adjusted(-5, -5, 5, 5);
    QPainter painter(&FBitmap);
    for (int slot = 1; slot <= StarSlots; ++slot) {
        TStar& star = FStars[size_t(slot - 1)];
        if (star.Color == -1) {
            // Slots above the star count are not refilled, but stars already in them fly on, so a
            // lowered count thins the field gradually.
            if (slot > FStarsCount || !NewStar(star, length, halfDiagonal))
                continue;
        } else if (!star.Drawn.isNull()) {
            // Erases by drawing the same line in the background colour; this must come before
            // Drawn is replaced below.
            painter.setPen(QPen(TColorCL::ToQColor(FColor), star.Width));
            painter.drawLine(star.Drawn);
        }
        // Taken afresh at each step, so moving the centre also shifts the stars in flight.
        star.Origin = QPoint(FCenterX, FCenterY);
        star.StartX *= star.Factor;
        star.StartY *= star.Factor;
        star.EndX *= star.Factor;
        star.EndY *= star.Factor;
        if (FOptions & loMultiplay) {
            // A factor of 1.17 gives a growth of 2, so each channel gains 0 or 1 per step; a
            // factor of 1.04 gives 1, which adds nothing.
            const qint64 growth = std::llround(std::min(std::pow(star.Factor, 4), double(INT_MAX)));
            for (int shift : {0, 8, 16})
                star.Color = AddToByte(star.Color, shift, Random(growth));
        }
        const QPointF start = QPointF(star.Origin) + QPointF(star.StartX, star.StartY);
        star.Drawn = QLineF(start, QPointF(star.Origin) + QPointF(star.EndX, star.EndY));
        painter.setPen(QPen(TColorCL::ToQColor(TColor(star.Color)), star.Width));
        painter.drawLine(star.Drawn);
        // The start is the streak's inner end. With the centre inside the bitmap, the whole streak
        // is outside once its start is, so nothing is left to erase when the slot is freed.
        if (!kept.contains(start))
            star.Color = -1;
    }
}

int TLightSpeed::StarsInUse() const
{
    return int(std::count_if(FStars.begin(), FStars.end(), [](const TStar& s) { return s.Color != -1; }));
}

} // namespace vendrix
