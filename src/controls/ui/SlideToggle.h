#pragma once
// The on/off switch of the report and search forms: a caption on the left and a
// rounded track whose knob sits left (off), right (on) or in the middle (grayed).
// Toggles with the same non-zero GroupIndex on one parent work as radio buttons.

#include "core/SystemCL.h"
#include "types/ReportOwnerReservation.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QFontMetrics;

namespace vendrix {

class TSlideToggle : public QWidget {
    Q_OBJECT
public:
    explicit TSlideToggle(QWidget* AParent = nullptr);

    bool Checked() const { return FChecked; }
    void SetChecked(bool AValue);
    bool Down() const { return FChecked; }
    void SetDown(bool AValue) { SetChecked(AValue); }
    bool Grayed() const { return FGrayed; }
    void SetGrayed(bool AValue);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool AValue);
    Qt::CheckState State() const;
    void SetState(Qt::CheckState AValue);
    TReportOwnerReservation OwnerState() const;
    void SetOwnerState(TReportOwnerReservation AValue);
    // The toggle's own flag: the widget stays enabled, a disabled toggle ignores
    // mouse and keys and paints its disabled colours.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AValue);
    // The toggle's own flag: setting it shows or hides the control; a toggle
    // whose flag is off ignores mouse and keys and paints only BackGroundColor.
    bool Visible() const { return FVisible; }
    void SetVisible(bool AValue);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValue);
    QString CaptionChecked, CaptionUnChecked, CaptionGrayed;
    bool CaptionClickable = true;
    int CaptionXSpace() const { return FCaptionXSpace; }
    void SetCaptionXSpace(int AValue);
    QFont CaptionFont;
    TColor CaptionFontColor = RGBColor(0, 0, 0);
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool WordWrap = true;
    int IndentLevel = 0;
    QPixmap BlobPicture;

    TColor CheckedColor = RGBColor(82, 180, 78);
    TColor UnCheckedColor = RGBColor(170, 170, 170);
    TColor GrayedColor = RGBColor(192, 192, 192);
    TColor SlideDisabledColor = RGBColor(221, 221, 221);
    TColor DisabledColor = RGBColor(255, 255, 255);
    int DisabledFramePenWidth = 3;
    TColor ButtonColor = RGBColor(255, 255, 255);
    TColor DisabledButtonColor = RGBColor(221, 221, 221);
    TColor BackGroundColor = RGBColor(255, 255, 255);
    int ButtonSize = 30;
    int ButtonAirGab = 10;
    int RoundCornerSize = 19;
    int BorderWidth = 0;
    int FocusRectWidth() const { return 1; }
    // Always 1, whatever is assigned.
    void SetFocusRectWidth(int) {}
    int GroupIndex = 0;
    bool AllowAllFalse = true;
    bool AllowAllUp() const { return AllowAllFalse; }
    void SetAllowAllUp(bool AValue) { AllowAllFalse = AValue; }
    // Read by the forms that stack toggles: a larger gap above this one.
    bool DoubleSpaceBefore = false;
    // Stored with the form; not painted.
    QString ToggleCheckedText, ToggleUnCheckedText;
    QFont ToggleTextFont;
    TColor ToggleTextFontColor = RGBColor(255, 255, 255);
    // Extra knob circles drawn only while a form is designed: never at run time.
    bool ThreeDotDebugTest = false;

    // True while the toggle's form is still being built (its window has not been
    // polished yet): changes then raise no events.
    bool FormBuilding() const;

    // Raised together on each change, OnChange first.
    std::function<void(TSlideToggle*)> OnChange;
    std::function<void(TSlideToggle*)> OnClick;

    // Takes the look and state of another toggle (its parent and size too); the
    // caption area becomes the source's width minus 52.
    void Assign(const TSlideToggle& ASource);
    // What Space does: the next state, unless the toggle is disabled or hidden or
    // the only one checked of a group that keeps one.
    void Press();
    // Unchecks when checked and it has no group or another of its group is checked.
    void Clear();
    void SetDefault();

    // The caption as painted in AWidth pixels: ending in "... " when too wide.
    static QString ShortenCaption(const QString& AText, const QFontMetrics& AMetrics, int AWidth);
    // The caption wrapped at ACharacters characters, short neighbours joined again.
    static QStringList WrapCaption(const QString& AText, int ACharacters);
    // The caption of the current state.
    QString ShownCaption() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    QList<TSlideToggle*> Group() const;
    int CheckedInGroup() const;
    void Changed();
    void StepState();

    bool FChecked = false;
    bool FGrayed = false;
    bool FAllowGrayed = false;
    bool FEnabled = true;
    bool FVisible = true;
    QString FCaption;
    int FCaptionXSpace = 100;
};

} // namespace vendrix
