#pragma once
// The progress window of long work: a caption line in the program part's colours,
// the step in progress, a progress bar and a Cancel button that shows exactly while
// somebody listens to it. While it is shown the cursor is the hourglass; closing or
// freeing it puts back the cursor of its creation. The texts and the steps repaint
// it at once, so it stays current while the caller keeps the event loop busy.
//
// Use: create it, set CenterOver, the position 0, the caption and the number of
// steps, show it; before each step set the current item and StepIt(1); close and
// free it at the end, also on failure.

#include "forms/FormOrvanta.h"
#include "forms/ScreenCursor.h"

#include <QPointer>
#include <functional>
#include <memory>

class QColor;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vendrix {

class IModuleProgress;

using TSplashCancel = std::function<void(QObject* Sender)>;

class TOrvantaSplash : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TOrvantaSplash(QWidget* AOwner = nullptr);
    ~TOrvantaSplash() override;

    // Read trimmed; written after one blank.
    QString Caption() const;
    void SetCaption(const QString& AValue);
    // The caption line in other colours than the program part's.
    void SetCaptionColors(const QColor& ABackground, const QColor& AText);
    QString CurrentItem() const;
    void SetCurrentItem(const QString& AValue);
    int MaxPosition() const;
    // Above 0: the bar's maximum, and the bar is shown; 0 or less changes nothing.
    void SetMaxPosition(int AValue);
    int CurrentPosition() const;
    void SetCurrentPosition(int AValue);
    int Pos() const { return CurrentPosition(); }
    void SetPos(int AValue) { SetCurrentPosition(AValue); }
    bool ShowGauge() const;
    void SetShowGauge(bool AValue);
    QWidget* CenterOver() const { return FCenterOver; }
    void SetCenterOver(QWidget* AValue) { FCenterOver = AValue; }
    const TSplashCancel& OnCancel() const { return FOnCancel; }
    void SetOnCancel(TSplashCancel AValue);

    // Empties the step, puts the bar at 0 and shows it, hides Cancel and forgets
    // its handler.
    void Clear();
    void StepIt(int AStep);

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void RepaintNow();

    QLabel* SplashPanelCaption;
    QLabel* SplashlblCurrentItem;
    QProgressBar* Gauge1;
    QPushButton* SplashCancelButton;
    QPointer<QWidget> FCenterOver;
    TSplashCancel FOnCancel;
    TScreenCursor FSaveCursor;
};

// Makes the module hand-over show this window while it reaches another module. Only
// a program with widgets gets one, on its GUI thread; elsewhere nothing is shown.
void InstallModuleProgressWindow();
// The same progress window for other long work on the GUI thread: one window from
// Start to Close.
std::unique_ptr<IModuleProgress> MakeProgressWindow();

} // namespace vendrix
