#pragma once
// A star field: streaks fly out from a centre that the owner may move, each star
// speeding up and brightening on its way to the edge. The stars are drawn into a
// bitmap of the control's size, one step per timer tick; the control shows the
// bitmap, or an owner copies it into a picture of its own (PaintTo).

#include "core/SystemCL.h"

#include <QImage>
#include <QLineF>
#include <QWidget>
#include <array>

class QTimer;

namespace vendrix {

// Used as a number: the higher, the faster the stars leave the centre.
enum TLightSpeedSpeed : int { lsSlower, lsSlow, lsNormal, lsFast, lsFaster, lsLight };

enum TLightSpeedOption : int {
    loColored = 0x1,   // random colour tints instead of grey stars
    loMultiplay = 0x2, // stars brighten as they speed up
};

class TLightSpeed : public QWidget {
    Q_OBJECT
public:
    explicit TLightSpeed(QWidget* AOwner = nullptr);
    ~TLightSpeed() override;

    static constexpr int StarSlots = 255;

    int StarsCount() const { return FStarsCount; }
    void SetStarsCount(int AValue) { FStarsCount = qBound(0, AValue, 255); }
    int Brightness() const { return FBrightness; }
    void SetBrightness(int AValue) { FBrightness = qBound(0, AValue, 255); }
    int Speed() const { return FSpeed; }
    void SetSpeed(int AValue) { FSpeed = AValue; }
    int Options() const { return FOptions; }
    void SetOptions(int AValue) { FOptions = AValue; }
    int Interval() const { return FInterval; }
    void SetInterval(int AValue);
    bool Active() const { return FActive; }
    void SetActive(bool AValue);
    int CenterX() const { return FCenterX; }
    void SetCenterX(int AValue) { FCenterX = AValue; }
    int CenterY() const { return FCenterY; }
    void SetCenterY(int AValue) { FCenterY = AValue; }
    TColor Color() const { return FColor; }
    void SetColor(TColor AValue);

    // Resizes the bitmap (when its size differs) and fills it with the background.
    void ReCreateSupports(int AWidth, int AHeight);
    // Takes the size the credits use, moves the centre one step along its looping
    // curve, draws the next star count and speed at random and copies the stars
    // into ATarget at its top-left corner.
    void PaintTo(QImage& ATarget);
    // One animation step of every star slot (the timer's work); nothing while the
    // control is hidden on purpose.
    void StepStars();
    const QImage& Bitmap() const { return FBitmap; }
    // How many star slots hold a star.
    int StarsInUse() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    struct TStar {
        int Color = -1; // 0xBBGGRR; -1 is a free slot
        QPoint Origin;
        int Width = 1;
        double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
        double Factor = 1;
        QLineF Drawn; // the streak last drawn, erased at the next step
    };
    bool NewStar(TStar& AStar, int ALength, int AHalfDiagonal) const;

    int FStarsCount = 100;
    int FBrightness = 96;
    int FSpeed = lsNormal;
    int FOptions = loColored | loMultiplay;
    int FInterval = 50;
    bool FActive = false;
    int FCenterX;
    int FCenterY;
    TColor FColor = 0;
    double FCurve = 0; // the position on the centre's looping curve
    QImage FBitmap;
    QTimer* FTimer;
    std::array<TStar, StarSlots> FStars;
};

} // namespace vendrix
