/*
 * Lays out a column of colour buttons that scrolls by whole buttons, and can fill it from an item
 * model. Arrange derives the button height from the visible count or the reverse, PlaceButtons
 * turns that and FScrollIndex, the index of the top button, into geometry, and SetScrollStates
 * enables the scroll buttons to match. Initialize creates the scroll buttons and the inner widget,
 * so it comes before any scrolling. In static mode the buttons live in the inner widget, which
 * clips them; in dynamic mode they are children of the panel and pass beneath the scroll buttons.
 */
#include "controls/ui/SpeedButtonPanel.h"

#include "core/StringCompare.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace vendrix {

namespace {

// A scroll glyph, 43 x 33: one purple triangle outlined in black pointing up or
// down, two stacked for a page.
QPixmap ScrollGlyph(bool AUp, bool APage)
{
    QPixmap glyph(43, 33);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 0, 128));
    const int count = APage ? 2 : 1;
    const int h = APage ? 13 : 20;
    // Centres the triangles with a gap of 2 between them: a single one starts at 6; a pair starts
    // at 2 and 17.
    int top = (33 - count * h - (count - 1) * 2) / 2;
    for (int i = 0; i < count; ++i, top += h + 2) {
        QPainterPath path;
        const qreal tip = AUp ? top : top + h;
        const qreal base = AUp ? top + h : top;
        path.moveTo(21.5, tip);
        path.lineTo(8, base);
        path.lineTo(35, base);
        path.closeSubpath();
        p.drawPath(path);
    }
    return glyph;
}

int Column(const QAbstractItemModel& AModel, const QString& AField)
{
    // Without this test an empty field name would match a column whose header is empty.
    if (AField.isEmpty())
        return -1;
    for (int c = 0; c < AModel.columnCount(); ++c)
        if (AModel.headerData(c, Qt::Horizontal).toString().compare(AField, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

} // namespace

TSpeedButtonPanel::TSpeedButtonPanel(QWidget* AOwner)
    : QFrame(AOwner), FGroup(new QButtonGroup(this)), FRepeat(new QTimer(this))
{
    if (auto* panel = qobject_cast<QFrame*>(AOwner))
        setFont(panel->font());
    FGroup->setExclusive(true);
    connect(FRepeat, &QTimer::timeout, this, [this] {
        // The first timeout comes after the 500 ms set on press; from then on the interval is 200
        // ms until the next press starts over.
        FRepeat->setInterval(200);
        Scroll(FRepeatStep);
    });
}

TSpeedButtonPanel::~TSpeedButtonPanel() = default;

QWidget* TSpeedButtonPanel::ButtonParent() const
{
    // Before Initialize there is no inner widget, so buttons go on the panel and Initialize moves
    // them later.
    return ScrollMode == scrStatic && FInner ? FInner : const_cast<TSpeedButtonPanel*>(this);
}

bool TSpeedButtonPanel::RepeatActive() const
{
    return FRepeat->isActive();
}

QPushButton* TSpeedButtonPanel::MakeScrollButton(TScrollStep AStep)
{
    auto* button = new QPushButton(this);
    button->setIcon(QIcon(ScrollGlyph(AStep == ssUp || AStep == ssPageUp, AStep == ssPageUp || AStep == ssPageDown)));
    button->setIconSize(QSize(43, 33));
    // A press shorter than 500 ms scrolls once, through this signal; the timer serves only longer
    // holds.
    connect(button, &QPushButton::clicked, this, [this, AStep] { Scroll(AStep); });
    // Held with the left button: again after 500 ms, then every 200 ms.
    connect(button, &QPushButton::pressed, this, [this, AStep] {
        FRepeatStep = AStep;
        FRepeat->start(500);
    });
    connect(button, &QPushButton::released, this, [this] { StopRepeat(); });
    return button;
}

void TSpeedButtonPanel::Initialize(int ALeft, int ATop, int AWidth, int AHeight)
{
    setGeometry(ALeft, ATop, AWidth, AHeight);
    // Created once, so Initialize may be called again to move or resize the panel.
    if (!FUp) {
        FUp = MakeScrollButton(ssUp);
        FPageUp = MakeScrollButton(ssPageUp);
        FDown = MakeScrollButton(ssDown);
        FPageDown = MakeScrollButton(ssPageDown);
    }
    if (!FInner)
        FInner = new QWidget(this);
    // The inner widget fills the space between the two strips: a height of 400 with strips of 40
    // leaves 320.
    FInner->setGeometry(0, ScrollButtonHeight, AWidth, AHeight - 2 * ScrollButtonHeight);
    FInner->setFont(font());
    // The mode is applied to the inner widget here, so changing ScrollMode later needs another
    // Initialize.
    FInner->setVisible(ScrollMode == scrStatic);
    for (TColorSpeedButton* button : std::as_const(FButtons))
        button->setParent(ButtonParent());
    PlaceScrollButtons();
}

// The panel keeps the returned button and deletes it in ClearButtons. With DynamicUpdate off, the
// caller has to run Arrange once the buttons are added.
TColorSpeedButton* TSpeedButtonPanel::AddButton(const QString& ACaption, int ATag, const QString& AHint, TColor AColor)
{
    auto* button = new TColorSpeedButton(ButtonParent());
    FButtons.append(button);
    // A provisional size, at least 1 high because FButtonHeight may not be worked out yet; Arrange
    // replaces it.
    button->setGeometry(0, 0, ButtonParent()->width(), qMax(FButtonHeight, 1));
    if (UseActiveButton) {
        button->setCheckable(true);
        FGroup->addButton(button);
    }
    button->setText(ACaption);
    button->Tag = ATag;
    button->setFont(font());
    button->setToolTip(AHint);
    button->SetColor(AColor);
    // Colour 0 leaves the background unpainted even when ColorBgPaint is on.
    if (AColor != 0 && ColorBgPaint)
        button->PaintBackground(AColor);
    connect(button, &QPushButton::clicked, this, [this, button] { ButtonClicked(button); });
    button->show();
    if (DynamicUpdate)
        Arrange();
    return button;
}

void TSpeedButtonPanel::ButtonClicked(TColorSpeedButton* AButton)
{
    // Without a ClickProc a click does not change the active button either.
    if (!ClickProc)
        return;
    // Set before the call, so ClickProc already finds the new active button and the previous one
    // recorded.
    if (UseActiveButton)
        SetActiveButton(AButton);
    ClickProc(AButton);
}

void TSpeedButtonPanel::ClearButtons()
{
    for (TColorSpeedButton* button : std::as_const(FButtons)) {
        FGroup->removeButton(button);
        // Deleted at once, so pointers handed out by AddButton are invalid after this.
        delete button;
    }
    FButtons.clear();
    FScrollIndex = 0;
    FActiveButton = nullptr;
    SetScrollStates();
}

void TSpeedButtonPanel::ResetButtons()
{
    if (FActiveButton) {
        // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity
        // is lifted for the moment.
        FGroup->setExclusive(false);
        FActiveButton->setChecked(false);
        FGroup->setExclusive(true);
    }
    FActiveButton = nullptr;
}

// Records the button without checking it; the visible mark comes from the click and the button
// group. Clicking the same button twice makes the previous and the active one equal.
void TSpeedButtonPanel::SetActiveButton(TColorSpeedButton* AValue)
{
    FPrevActiveButton = FActiveButton;
    FActiveButton = AValue;
}

void TSpeedButtonPanel::UpdateBtnHeightAndFont(int AButtonHeight, const QFont& AFont)
{
    const QFont own = font();
    // Compares selected font attributes rather than whole QFont objects, so any other difference
    // causes no update.
    if (AButtonHeight != FButtonHeight || AFont.family() != own.family() || AFont.pointSize() != own.pointSize()
        || AFont.bold() != own.bold() || AFont.italic() != own.italic() || AFont.underline() != own.underline()
        || AFont.strikeOut() != own.strikeOut()) {
        SetButtonHeight(AButtonHeight);
        setFont(AFont);
        ButtonHeightOrFontChanged = true;
    }
}

void TSpeedButtonPanel::SetArrangeMode(TButtonArrangeMode AValue)
{
    FArrangeMode = AValue;
    if (DynamicUpdate)
        Arrange();
}

void TSpeedButtonPanel::SetButtonHeight(int AValue)
{
    FButtonHeight = AValue;
    // The value set last rules: a height makes the count follow, while SetButtonCount makes the
    // height follow.
    FArrangeMode = arBtnSize;
    if (DynamicUpdate)
        Arrange();
}

void TSpeedButtonPanel::SetButtonCount(int AValue)
{
    FButtonCount = AValue;
    FArrangeMode = arBtnCount;
    if (DynamicUpdate)
        Arrange();
}

void TSpeedButtonPanel::Arrange()
{
    // Also keeps the division by the number of buttons below from meeting zero.
    if (FButtons.isEmpty())
        return;
    // The panel's height includes both strips in dynamic mode; the inner widget of static mode is
    // already reduced by them.
    const int h = ButtonParent()->height() - (ScrollMode == scrDynamic ? 2 * ScrollButtonHeight : 0);
    switch (FArrangeMode) {
    case arBtnCount:
        if (FButtonCount >= 1) {
            // A height of 400 and a count of 8 give 50; the integer division leaves any remainder
            // empty at the bottom.
            FButtonHeight = h / FButtonCount;
            break;
        }
        // No count: all buttons fit.
        [[fallthrough]];
    case arDynamic:
        FButtonCount = int(FButtons.size());
        FButtonHeight = h / FButtonCount;
        // The fit is made once: 10 buttons in 400 get 40 each, and buttons added later keep that
        // height and have to be scrolled to.
        FArrangeMode = arBtnSize;
        break;
    case arBtnSize:
        if (FButtonHeight > 0)
            FButtonCount = h / FButtonHeight;
        break;
    }
    // Runs after the switch because the scroll states depend on the new FButtonCount.
    if (ScrollMode != scrNone)
        PlaceScrollButtons();
    PlaceButtons();
}

void TSpeedButtonPanel::PlaceButtons()
{
    // The contents stand scrolled by whole button heights.
    const int first = (ScrollMode == scrDynamic ? ScrollButtonHeight : 0) - FScrollIndex * FButtonHeight;
    for (int i = 0; i < FButtons.size(); ++i) {
        TColorSpeedButton* button = FButtons.at(i);
        // Buttons scrolled out get positions beyond the visible area. In dynamic mode with a strip
        // of 40, height 50 and index 2, the first button stands at -60 and button 2 at 40, just
        // below the strip.
        button->setGeometry(0, first + i * FButtonHeight, ButtonParent()->width(), FButtonHeight);
        button->setFont(font());
    }
    // Buttons added later are stacked on top, so the strips are raised again to cover those
    // scrolled beneath them.
    if (ScrollMode == scrDynamic)
        for (QPushButton* b : {FUp, FPageUp, FDown, FPageDown})
            if (b)
                b->raise();
}

void TSpeedButtonPanel::PlaceScrollButtons()
{
    // Setting the geometry in Initialize can bring a resize event before the scroll buttons exist.
    if (!FUp)
        return;
    const int half = width() / 2;
    // The second half takes the odd pixel: a width of 101 splits into 50 and 51.
    const int rest = width() - half;
    FUp->setGeometry(0, 0, half, ScrollButtonHeight);
    FPageUp->setGeometry(half, 0, rest, ScrollButtonHeight);
    FDown->setGeometry(0, height() - ScrollButtonHeight, half, ScrollButtonHeight);
    FPageDown->setGeometry(half, height() - ScrollButtonHeight, rest, ScrollButtonHeight);
    for (QPushButton* b : {FUp, FPageUp, FDown, FPageDown})
        b->raise();
    SetScrollStates();
}

void TSpeedButtonPanel::StopRepeat()
{
    FRepeat->stop();
}

void TSpeedButtonPanel::SetScrollStates()
{
    if (!FUp)
        return;
    const int c = FButtonCount;
    const int n = int(FButtons.size());
    const int i = FScrollIndex;
    if (n == 0) {
        for (QPushButton* b : {FUp, FPageUp, FDown, FPageDown})
            b->setEnabled(false);
        return;
    }
    // Less than a full page lies above, so paging up depends on the mode; at the top both buttons
    // go off.
    if (i < c) {
        FPageUp->setEnabled(ScrollStateMode != ssmPerPage);
        if (i > 0) {
            FUp->setEnabled(true);
        } else {
            // A held button would otherwise keep scrolling beyond the end, since the timer does
            // not look at the enabled state.
            StopRepeat();
            FUp->setEnabled(false);
            FPageUp->setEnabled(false);
        }
    } else {
        FUp->setEnabled(true);
        FPageUp->setEnabled(true);
    }
    // True while a full page remains below. With 10 buttons and 4 visible, index 0 enables both,
    // index 3 leaves paging to the mode, and index 6 shows the last button and disables both.
    if (n >= i + 2 * c) {
        FDown->setEnabled(true);
        FPageDown->setEnabled(true);
    } else {
        FPageDown->setEnabled(ScrollStateMode != ssmPerPage);
        if (n < i + c + 1) {
            StopRepeat();
            FDown->setEnabled(false);
            FPageDown->setEnabled(false);
        } else {
            FDown->setEnabled(true);
        }
    }
}

void TSpeedButtonPanel::Scroll(TScrollStep AStep)
{
    const int c = FButtonCount;
    const int n = int(FButtons.size());
    switch (AStep) {
    case ssUp:
        if (OneRow && FScrollIndex == 0)
            return;
        FScrollIndex -= 1;
        break;
    case ssPageUp:
        // Limited by the current index, so paging up from 3 with 4 visible stops at 0.
        FScrollIndex -= qMin(FScrollIndex, c);
        break;
    case ssDown:
        if (OneRow && FScrollIndex + c >= n)
            return;
        FScrollIndex += 1;
        break;
    case ssPageDown:
        // The last page is shortened to end on the last button: with 10 buttons, 4 visible and
        // index 3 the step is 3, giving 6.
        FScrollIndex += n < FScrollIndex + 2 * c ? n - FScrollIndex - c : c;
        break;
    }
    // Moves the contents first, then refreshes the enabled states for the new index through
    // PlaceScrollButtons.
    PlaceButtons();
    PlaceScrollButtons();
}

void TSpeedButtonPanel::resizeEvent(QResizeEvent* AEvent)
{
    QFrame::resizeEvent(AEvent);
    // Only the strips follow a resize; the buttons keep their geometry until they are arranged or
    // scrolled.
    PlaceScrollButtons();
}

TDataSpeedButtonPanel::TDataSpeedButtonPanel(QWidget* AOwner) : TSpeedButtonPanel(AOwner) {}

void TDataSpeedButtonPanel::Initialize(int ALeft, int ATop, int AWidth, int AHeight, const QString& ACaptionField,
                                       const QString& ATagField, const QString& AColorField)
{
    // Only stores the field names; the buttons appear when LoadData is called.
    TSpeedButtonPanel::Initialize(ALeft, ATop, AWidth, AHeight);
    CaptionField = ACaptionField;
    TagField = ATagField;
    ColorField = AColorField;
}

void TDataSpeedButtonPanel::LoadData()
{
    // Runs before the checks, so a missing source or caption field leaves the panel empty instead
    // of showing old buttons.
    ClearButtons();
    if (!DataSource || CaptionField.isEmpty())
        return;
    // Keeps AddButton from arranging the whole column again for every row.
    DynamicUpdate = false;
    struct TRestore {
        TDataSpeedButtonPanel* Panel;
        ~TRestore()
        {
            // Runs on leaving LoadData, also through an exception, and arranges all rows in one go
            // before DynamicUpdate is turned on.
            Panel->Arrange();
            Panel->DynamicUpdate = true;
        }
    } restore{this};
    const QAbstractItemModel& model = *DataSource;
    const int caption = Column(model, CaptionField);
    const int tag = Column(model, TagField);
    const int color = Column(model, ColorField);
    for (int row = 0; row < model.rowCount(); ++row) {
        // A field that was not found gives an invalid value, which becomes an empty caption, tag 0
        // or colour 0.
        auto value = [&model, row](int column) { return column < 0 ? QVariant() : model.index(row, column).data(); };
        QString hint;
        if (HintProc)
            HintProc(hint);
        // DefaultColor applies when no colour field is named; a named field with no matching
        // column gives 0 instead.
        const TColor colour = ColorField.isEmpty() ? DefaultColor : TColor(value(color).toLongLong());
        // Qt reads an ampersand in button text as a shortcut mark, so data containing one would
        // not show as written.
        AddButton(TString::RemoveAmpersand(value(caption).toString()), value(tag).toInt(), hint, colour);
    }
}

} // namespace vendrix
