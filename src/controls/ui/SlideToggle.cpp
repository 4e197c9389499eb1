/*
 * Draws and drives a switch whose value is held in two flags, FChecked and FGrayed, with gray
 * taking precedence in State and in painting. Mouse clicks, the Space key and screen readers end
 * in the same setters as calls from code: a setter tests its guards, stores the flag, reports
 * through Changed and then schedules a repaint. Groups have no registry; their members are looked
 * up among the parent's direct children when the group rule is tested, so GroupIndex and the
 * parent must be in place before a state is set.
 */
#include "controls/ui/SlideToggle.h"

#include "controls/ui/ColorCL.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vendrix {

namespace {
// Counts up for the whole process and is not lowered when a toggle dies, so default captions are
// not reused.
int ToggleCount = 0;

// A screen reader meets the switch as a check box named by the caption it
// shows, checked when on and mixed when grayed, and presses it as Space does.
class TSlideToggleAccessible : public QAccessibleWidget {
public:
    explicit TSlideToggleAccessible(TSlideToggle* AToggle) : QAccessibleWidget(AToggle, QAccessible::CheckBox) {}

    QString text(QAccessible::Text AText) const override
    {
        // An accessible name given to the widget itself wins; the painted caption only fills in
        // when there is none.
        const QString own = QAccessibleWidget::text(AText);
        return AText == QAccessible::Name && own.isEmpty() ? Toggle()->ShownCaption() : own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Toggle()->Checked();
        s.checkStateMixed = Toggle()->Grayed();
        // The toggle's own flag leaves the QWidget enabled, so Qt's state alone would report a
        // disabled toggle as usable.
        s.disabled = s.disabled || !Toggle()->Enabled();
        return s;
    }

    QStringList actionNames() const override { return {toggleAction()}; }

    void doAction(const QString& AAction) override
    {
        if (AAction == toggleAction())
            Toggle()->Press();
    }

private:
    TSlideToggle* Toggle() const { return static_cast<TSlideToggle*>(widget()); }
};

QAccessibleInterface* SlideToggleAccessible(const QString& AClassName, QObject* AObject)
{
    // Qt asks with the class name of the object and then of its base classes, so the cast also
    // holds for a subclass. Null lets Qt go on to other factories.
    if (AClassName == QLatin1String(TSlideToggle::staticMetaObject.className()) && AObject && AObject->isWidgetType())
        return new TSlideToggleAccessible(static_cast<TSlideToggle*>(AObject));
    return nullptr;
}
} // namespace

TSlideToggle::TSlideToggle(QWidget* AParent)
    : QWidget(AParent), CaptionFont(QStringLiteral("Segoe UI"), 8), ToggleTextFont(QStringLiteral("Segoe UI"), 12)
{
    // The static local makes the installation run once, when the first toggle is constructed.
    static const bool accessible = (QAccessible::installFactory(SlideToggleAccessible), true);
    Q_UNUSED(accessible);
    FCaption = QStringLiteral("SlideToggle%1").arg(++ToggleCount);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself,
    // also when FVisible is off.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(200, 22);
}

bool TSlideToggle::FormBuilding() const
{
    // window() is the top-level ancestor, or the toggle itself when it has no parent. Qt polishes
    // it on first show, so values set up before that stay silent.
    return !window()->testAttribute(Qt::WA_WState_Polished);
}

// Tells assistive tools first, even while the form is being built, then the handlers. Setters come
// through here too, so OnClick also follows changes made from code. They still call update()
// afterwards, so the toggle must outlive its handlers.
void TSlideToggle::Changed()
{
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        changed.checkStateMixed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    if (FormBuilding())
        return;
    if (OnChange)
        OnChange(this);
    if (OnClick)
        OnClick(this);
}

// The list includes this toggle. It is empty without a group or a parent, and toggles inside a
// nested container form a group of their own.
QList<TSlideToggle*> TSlideToggle::Group() const
{
    QList<TSlideToggle*> group;
    if (GroupIndex == 0 || !parentWidget())
        return group;
    for (TSlideToggle* t : parentWidget()->findChildren<TSlideToggle*>(Qt::FindDirectChildrenOnly))
        if (t->GroupIndex == GroupIndex)
            group << t;
    return group;
}

int TSlideToggle::CheckedInGroup() const
{
    int n = 0;
    for (TSlideToggle* t : Group())
        n += t->FChecked ? 1 : 0;
    return n;
}

void TSlideToggle::SetChecked(bool AValue)
{
    if (!FEnabled || AValue == FChecked)
        return;
    // The count includes this toggle, so 1 means it is the last one checked and has to stay on.
    if (!AValue && GroupIndex != 0 && !AllowAllFalse && CheckedInGroup() < 2)
        return;
    // Stored before the others are cleared: Clear lets go only while more than one is checked.
    // With A on and B being set, the count is 2, so A may go off; its events come before those of
    // B.
    FChecked = AValue;
    if (AValue && GroupIndex != 0)
        for (TSlideToggle* t : Group())
            if (t != this)
                t->Clear();
    Changed();
    update();
}

void TSlideToggle::SetGrayed(bool AValue)
{
    // Leaving gray is refused as well when AllowGrayed is off; SetAllowGrayed has already dropped
    // gray by then.
    if (!FAllowGrayed || AValue == FGrayed)
        return;
    if (AValue) {
        // Written directly rather than through SetChecked, so graying is not held back by the
        // group rule.
        FChecked = false;
        FGrayed = true;
        if (!CaptionGrayed.isEmpty())
            FCaption = CaptionGrayed;
    } else {
        FGrayed = false;
        // FChecked must already have its new value here: it decides which caption replaces the
        // gray one. An empty caption keeps FCaption as it is.
        const QString& text = FChecked ? CaptionChecked : CaptionUnChecked;
        if (!text.isEmpty())
            FCaption = text;
    }
    Changed();
    update();
}

void TSlideToggle::SetAllowGrayed(bool AValue)
{
    FAllowGrayed = AValue;
    if (!AValue && FGrayed) {
        // Cleared directly because SetGrayed returns early once FAllowGrayed is false; no events
        // are raised on this path.
        FGrayed = false;
        update();
    }
}

Qt::CheckState TSlideToggle::State() const
{
    return FGrayed ? Qt::PartiallyChecked : FChecked ? Qt::Checked : Qt::Unchecked;
}

void TSlideToggle::SetState(Qt::CheckState AValue)
{
    // Without AllowGrayed this request changes nothing. Going from checked to gray takes two
    // steps, and each raises its own events.
    if (AValue == Qt::PartiallyChecked) {
        if (FAllowGrayed)
            SetChecked(false);
        SetGrayed(true);
        return;
    }
    // SetChecked goes first so that SetGrayed picks its caption from the final value: gray to
    // checked ends with CaptionChecked.
    SetChecked(AValue == Qt::Checked);
    SetGrayed(false);
}

TReportOwnerReservation TSlideToggle::OwnerState() const
{
    // Gray stands for rorIncluded, on for rorOnly and off for rorExcluded; SetOwnerState is the
    // reverse mapping.
    return FGrayed ? rorIncluded : FChecked ? rorOnly : rorExcluded;
}

void TSlideToggle::SetOwnerState(TReportOwnerReservation AValue)
{
    switch (AValue) {
    case rorExcluded:
        SetGrayed(false);
        SetChecked(false);
        break;
    case rorOnly:
        SetGrayed(false);
        SetChecked(true);
        break;
    case rorIncluded:
        // Takes effect only with AllowGrayed on; otherwise the previous state remains.
        SetGrayed(true);
        break;
    }
}

void TSlideToggle::SetEnabled(bool AValue)
{
    if (FEnabled != AValue) {
        FEnabled = AValue;
        update();
    }
}

void TSlideToggle::SetVisible(bool AValue)
{
    // FVisible keeps the wish, while isVisible() also depends on the ancestors; input is accepted
    // only when both are true.
    FVisible = AValue;
    setVisible(AValue);
    update();
}

void TSlideToggle::SetCaption(const QString& AValue)
{
    if (FCaption != AValue) {
        FCaption = AValue;
        if (QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        update();
    }
}

void TSlideToggle::SetCaptionXSpace(int AValue)
{
    if (FCaptionXSpace != AValue) {
        FCaptionXSpace = AValue;
        update();
    }
}

// Captions, handlers and the enabled flag stay this toggle's own. A disabled target does not take
// over the checked state, as SetChecked ignores it.
void TSlideToggle::Assign(const TSlideToggle& AS)
{
    // The parent first: a checked copy then unchecks the others of its group there.
    if (AS.parentWidget() && AS.parentWidget() != parentWidget()) {
        setParent(AS.parentWidget());
        setVisible(FVisible); // a new parent would leave it hidden
    }
    CaptionClickable = AS.CaptionClickable;
    // A source 200 wide gives 148, which leaves 52 pixels on the right for the track.
    FCaptionXSpace = AS.width() - 52;
    CheckedColor = AS.CheckedColor;
    ButtonSize = AS.ButtonSize;
    RoundCornerSize = AS.RoundCornerSize;
    CaptionFont = AS.CaptionFont;
    CaptionFontColor = AS.CaptionFontColor;
    ToggleTextFont = AS.ToggleTextFont;
    ToggleTextFontColor = AS.ToggleTextFontColor;
    BorderWidth = AS.BorderWidth;
    GroupIndex = AS.GroupIndex;
    ButtonAirGab = AS.ButtonAirGab;
    ThreeDotDebugTest = AS.ThreeDotDebugTest;
    // Grayed needs AllowGrayed, so it comes first; the state goes through the
    // setters so that a checked copy unchecks the others of its group.
    SetAllowGrayed(AS.FAllowGrayed);
    SetState(AS.State());
    setFocusPolicy(AS.focusPolicy());
    resize(AS.size());
    update();
}

void TSlideToggle::Clear()
{
    // AllowAllFalse is not consulted: the last one checked in a group stays on here even where a
    // click could turn it off.
    if (FChecked && (GroupIndex == 0 || CheckedInGroup() > 1))
        SetChecked(false);
}

void TSlideToggle::SetDefault()
{
    SetState(Qt::PartiallyChecked);
    SetCaption(CaptionGrayed);
}

// With AllowGrayed the cycle is gray, checked, unchecked and gray again; without it the toggle
// alternates between checked and unchecked.
void TSlideToggle::StepState()
{
    if (FGrayed)
        SetState(Qt::Checked);
    else if (FChecked)
        SetChecked(false);
    else if (FAllowGrayed)
        SetGrayed(true);
    else
        SetChecked(true);
}

void TSlideToggle::mousePressEvent(QMouseEvent* AEvent)
{
    if (!FEnabled || !FVisible || !isVisible())
        return;
    if (!(AEvent->button() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)))
        return;
    // With AllowGrayed a click anywhere steps the state. Otherwise CaptionClickable off limits it
    // to the track: with FCaptionXSpace 100, x = 99 does nothing and x = 100 toggles. Focus is
    // taken in either case.
    if (FAllowGrayed)
        StepState();
    else if (CaptionClickable || AEvent->position().x() >= FCaptionXSpace)
        SetChecked(!FChecked);
    setFocus(Qt::MouseFocusReason);
    update();
}

void TSlideToggle::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() != Qt::Key_Space) {
        // The base class ignores the key, which lets it travel on to the parent, such as a dialog
        // waiting for Enter or Escape.
        QWidget::keyPressEvent(AEvent);
        return;
    }
    Press();
}

void TSlideToggle::Press()
{
    if (!FEnabled || !FVisible || !isVisible())
        return;
    // Tested before stepping: SetChecked would refuse as well, but Changed below would still
    // report a change.
    if (FChecked && !AllowAllFalse && CheckedInGroup() < 2)
        return;
    StepState();
    Changed();
}

void TSlideToggle::focusInEvent(QFocusEvent* AEvent)
{
    QWidget::focusInEvent(AEvent);
    update();
}

void TSlideToggle::focusOutEvent(QFocusEvent* AEvent)
{
    QWidget::focusOutEvent(AEvent);
    update();
}

QString TSlideToggle::ShownCaption() const
{
    const QString& text = FGrayed ? CaptionGrayed : FChecked ? CaptionChecked : CaptionUnChecked;
    // An empty caption for the current state falls back to the general one.
    return text.isEmpty() ? FCaption : text;
}

QString TSlideToggle::ShortenCaption(const QString& AText, const QFontMetrics& AMetrics, int AWidth)
{
    if (AMetrics.horizontalAdvance(AText) <= AWidth)
        return AText;
    const QString tail = QStringLiteral("... ");
    QString text = AText;
    // Text and tail are measured together. At 10 pixels a character and a width of 70, "Customers"
    // becomes "Cus... ". If even the tail is too wide, the tail alone is returned.
    while (!text.isEmpty() && AMetrics.horizontalAdvance(text + tail) > AWidth)
        text.chop(1);
    return text + tail;
}

QStringList TSlideToggle::WrapCaption(const QString& AText, int ACharacters)
{
    QStringList lines;
    // A width below 1 would cut nothing from the rest and loop forever, so the text comes back as
    // one line.
    if (ACharacters < 1)
        return {AText};
    // Break at the last blank, tab or hyphen within the width, else hard.
    QString rest = AText;
    while (rest.size() > ACharacters) {
        int cut = -1;
        // Starts at index ACharacters, which exists because the rest is longer, so a blank just
        // after a full line still counts. At 12, "Show closed orders" is cut at 11 into "Show
        // closed" and "orders". A hyphen stays at the end of its line.
        for (int i = ACharacters; i > 0; --i) {
            const QChar c = rest.at(i);
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || rest.at(i - 1) == QLatin1Char('-')) {
                cut = i;
                break;
            }
        }
        if (cut <= 0)
            cut = ACharacters;
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    if (!rest.isEmpty())
        lines << rest;
    QStringList joined;
    for (const QString& line : lines) {
        // The joined length, blank included, must stay below the limit: at 10, lines of 3 and 5
        // make 9 and join, while 4 and 5 make 10 and stay apart.
        if (!joined.isEmpty() && joined.last().size() + 1 + line.size() < ACharacters)
            joined.last() += QLatin1Char(' ') + line;
        else
            joined << line;
    }
    return joined;
}

void TSlideToggle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!FVisible) {
        p.fillRect(rect(), TColorCL::ToQColor(BackGroundColor));
        return;
    }
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The drawing of the original is made at twice the size and halved.
    const qreal left = FCaptionXSpace + FocusRectWidth();
    const qreal right = width() - FocusRectWidth();
    // At width 200 with FCaptionXSpace 100 the track runs from 101 to 199, keeping one pixel free
    // for the focus frame.
    const QRectF track(left, BorderWidth / 2.0, right - left, height() - BorderWidth);
    const qreal radius = RoundCornerSize / 2.0;
    const TColor trackColor = !FEnabled  ? SlideDisabledColor
                              : FGrayed  ? GrayedColor
                              : FChecked ? CheckedColor
                                         : UnCheckedColor;
    p.setBrush(TColorCL::ToQColor(trackColor));
    p.drawRoundedRect(track, radius, radius);
    if (!FEnabled) {
        // A second, smaller fill leaves a rim of SlideDisabledColor: a pen width of 3 gives 1.5
        // pixels.
        const qreal inset = DisabledFramePenWidth / 2.0;
        p.setBrush(TColorCL::ToQColor(DisabledColor));
        p.drawRoundedRect(track.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
    // Knob centres for off and on. With left 101, right 199, ButtonSize 30 and ButtonAirGab 10
    // they are 111 and 189, and gray sits at 150; the knob is 15 pixels across.
    const qreal a = (2 * left + ButtonSize - ButtonAirGab) / 2.0;
    const qreal b = (2 * right - ButtonSize + ButtonAirGab) / 2.0;
    const qreal x = FGrayed ? (a + b) / 2 : FChecked ? b : a;
    const qreal d = ButtonSize / 2.0;
    p.setBrush(TColorCL::ToQColor(!FEnabled || FGrayed ? DisabledButtonColor : ButtonColor));
    p.drawEllipse(QPointF(x, height() / 2.0), d / 2, d / 2);

    p.setRenderHint(QPainter::Antialiasing, false);
    int pictureWidth = 0;
    if (!BlobPicture.isNull()) {
        p.drawPixmap(0, (height() - BlobPicture.height()) / 2, BlobPicture);
        pictureWidth = BlobPicture.width();
    }
    p.setFont(CaptionFont);
    p.setPen(TColorCL::ToQColor(CaptionFontColor));
    const QFontMetrics fm(CaptionFont);
    const int room = FCaptionXSpace - 2 * IndentLevel;
    const QString indent(2 * IndentLevel, QLatin1Char(' '));
    QStringList lines;
    int measured = 0;
    if (WordWrap) {
        int n = 0;
        // Finds how many X fit with 8 pixels to spare. At 7 pixels each and a room of 100, 13 fit
        // (91 + 8 = 99). Zero leaves the caption unwrapped, to be shortened below.
        while (fm.horizontalAdvance(QString(n + 1, QLatin1Char('X'))) + 8 < room)
            ++n;
        lines = WrapCaption(ShownCaption(), n);
        measured = fm.horizontalAdvance(QString(n, QLatin1Char('X')));
    } else {
        lines << ShownCaption();
    }
    const int lineHeight = fm.height();
    int y = (height() - lineHeight * int(lines.size())) / 2;
    for (const QString& raw : lines) {
        const QString text = ShortenCaption(indent + raw, fm, room);
        // Wrapped lines share one block width, so they start at the same x in every alignment.
        const int textWidth = WordWrap ? measured : fm.horizontalAdvance(text);
        int tx = pictureWidth + 2 * IndentLevel + 2;
        if (Alignment & Qt::AlignRight)
            tx = FCaptionXSpace + pictureWidth - textWidth - 2;
        else if (Alignment & Qt::AlignHCenter)
            tx = FCaptionXSpace / 2 - textWidth / 2;
        // drawText takes the baseline, hence the ascent added to the top of the line.
        p.drawText(tx, y + fm.ascent(), text);
        y += lineHeight;
    }
    if (hasFocus()) {
        p.setPen(QColor(128, 128, 128));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it
        // is shrunk to stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace vendrix
