/*
 * Draws a hotel's day colours as a grid of toggle buttons and keeps track of the colour chosen.
 * RebuildButtons reads the colours from FColors, makes one button per record and sizes the frame,
 * and a change of width runs the sizing and layout again. A click goes to the virtual ButtonClick:
 * the single frame updates its colour and the pressed buttons first, then the base notifies the
 * observers. Buttons carry a colour id, while the choice is kept as a colour value, so several
 * buttons can stand for the same choice.
 */
#include "products/ui/ProductColourFrames.h"

#include "products/colours/ColorFX.h"
#include "products/colours/ColorMX.h"

#include "data/sets/BasicClient.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

namespace {

// Names the property that RebuildButtons writes on a button and ButtonColorID reads back.
const char* const kColorIDProperty = "ColorID";
constexpr int kFlowMargin = 4;

// Red sits in the lowest byte, then green, then blue: 0x0000FF is red and 0x00FFFF is yellow.
// Higher bits are ignored.
QColor ToQColor(int AColor)
{
    return QColor(AColor & 0xFF, (AColor >> 8) & 0xFF, (AColor >> 16) & 0xFF);
}

// The button's face: the colour on a shadowed square, the yield text on it in
// black on lime and yellow, else in white.
QPixmap Swatch(const QToolButton& AButton, int AColor, const QString& AText)
{
    // The button must have its final size by now. One of 65 by 25 gives a swatch of 57 by 17; the
    // colour covers columns 1 to 55 and rows 1 to 15, as both corners of a QRect belong to it, and
    // the shadow shows in column 56 and row 16.
    const int w = AButton.width() - 8;
    const int h = AButton.height() - 8;
    QPixmap swatch(w, h);
    swatch.fill(AButton.palette().color(QPalette::Button));
    QPainter painter(&swatch);
    painter.fillRect(QRect(QPoint(2, 2), QPoint(w, h)), AButton.palette().color(QPalette::Dark));
    painter.fillRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)), ToQColor(AColor));
    // True for exactly these two values, lime and yellow; a near shade such as 0x00FE00 gets white
    // text.
    const bool dark = AColor == 0x00FF00 || AColor == 0x00FFFF;
    painter.setPen(dark ? Qt::black : Qt::white);
    const QFontMetrics metrics(painter.font());
    const int top = h / 2 - metrics.height() / 2 - 1;
    // drawText takes the baseline, not the top edge, hence the added ascent.
    painter.drawText(QPoint(2, top + metrics.ascent()), AText);
    return swatch;
}

} // namespace

// Virtual calls made from here reach this class's own RebuildButtons and ButtonWidth, as the
// derived part does not exist yet. A derived width or rebuild therefore takes effect at the next
// SetColorHotelNumber.
TframeCustomProductColor::TframeCustomProductColor(QWidget* AOwner)
    : QWidget(AOwner), FEventSubject(std::make_unique<TqxSubject>()), FColors(std::make_unique<TColorMX>())
{
    setObjectName(QStringLiteral("frameCustomProductColor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setWindowTitle(tr("Match Day Color"));
    FGroup = new QGroupBox(windowTitle(), this);
    FGroup->setObjectName(QStringLiteral("grpNewMatchDayColor"));
    layout->addWidget(FGroup);
    // The panel covers the group box; its top margin keeps the rows below the
    // group box's caption.
    FColorFlowPanel = new QWidget(FGroup);
    FColorFlowPanel->setObjectName(QStringLiteral("ColorFlowPanel"));
    FColorFlowPanel->setContentsMargins(kFlowMargin, QFontMetrics(FGroup->font()).height() + kFlowMargin, kFlowMargin,
                                        kFlowMargin);
    // Leaves room for five buttons: 5 * 65 + 8 + 4 = 337 pixels.
    resize(5 * ButtonWidth() + 2 * kFlowMargin + 4, height());
    RebuildButtons();
}

// Defined here because the header only declares TColorMX, and unique_ptr needs the full type to
// delete it.
TframeCustomProductColor::~TframeCustomProductColor() = default;

void TframeCustomProductColor::SetColorHotelNumber(int AValue)
{
    FColorHotelNumber = AValue;
    RebuildButtons();
}

int TframeCustomProductColor::ColorByID(int AID)
{
    return FColors->GetColorByID(AID);
}

int TframeCustomProductColor::ButtonColorID(const QToolButton* AButton)
{
    return AButton->property(kColorIDProperty).toInt();
}

// The old buttons are deleted at once, so pointers taken from Buttons() earlier are no longer
// valid. With an inactive data set there are no buttons, and the frame still gets the height of
// one row.
void TframeCustomProductColor::RebuildButtons()
{
    qDeleteAll(FButtons);
    FButtons.clear();
    FButtonHeight = 25;
    FButtonCount = 0;
    FColors->SetColorFilter(FColorHotelNumber);
    TBasicClient& colors = FColors->Colors().Client();
    if (colors.Active()) {
        for (colors.First(); !colors.Eof(); colors.Next()) {
            ++FButtonCount;
            auto* button = new QToolButton(FColorFlowPanel);
            const int id = FColors->ColorID();
            button->setProperty(kColorIDProperty, id);
            button->setObjectName(QStringLiteral("btnProductColor%1").arg(id + 1));
            button->setCheckable(true);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // Has to come before Swatch, which takes its measures from the button.
            button->resize(ButtonWidth(), FButtonHeight);
            const QPixmap swatch = Swatch(*button, FColors->Color(), FColors->Yieldtext());
            button->setIcon(QIcon(swatch));
            button->setIconSize(swatch.size());
            button->setToolTip(colors.FieldByName(QStringLiteral("ColorName")).toString());
            connect(button, &QToolButton::clicked, this, [this, button] { ButtonClick(button); });
            // A child added to a parent already on screen stays hidden until it is shown.
            button->show();
            FButtons << button;
        }
    }
    SetFrameHeight();
}

// A width of 337 less 8 for the margins holds 329 / 65 = 5 buttons. The minimum of 1 keeps a
// narrow frame from causing a division by zero in RowCount and LayOutButtons.
int TframeCustomProductColor::ButtonsPerRow() const
{
    const QMargins margins = FColorFlowPanel->contentsMargins();
    // The panel is as wide as the frame.
    const int width = this->width() - margins.left() - margins.right();
    return std::max(1, width / ButtonWidth());
}

// At five per row, 7 buttons give 2 rows, 10 give 3 and none gives 1.
int TframeCustomProductColor::RowCount() const
{
    // One row more than the full rows, also when the last row is full.
    return FButtonCount / ButtonsPerRow() + 1;
}

// The height follows from the width and the button count alone. A resize event set off by
// setFixedHeight thus arrives at the same height again, and the calls come to an end.
void TframeCustomProductColor::SetFrameHeight()
{
    const QMargins margins = FColorFlowPanel->contentsMargins();
    const int height = RowCount() * FButtonHeight + margins.top() + margins.bottom() + 10;
    FGroup->setFixedHeight(height);
    setFixedHeight(height);
    FFrameHeight = height;
    LayOutButtons();
}

// At five per row, button 7 goes to column 2 of row 1, which is 4 + 2 * 65 = 134 pixels from the
// left.
void TframeCustomProductColor::LayOutButtons()
{
    FColorFlowPanel->setGeometry(0, 0, width(), FFrameHeight);
    const QMargins margins = FColorFlowPanel->contentsMargins();
    const int perRow = ButtonsPerRow();
    for (int i = 0; i < FButtons.size(); ++i)
        FButtons[i]->move(margins.left() + (i % perRow) * ButtonWidth(), margins.top() + (i / perRow) * FButtonHeight);
}

void TframeCustomProductColor::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // The height is 0 until the first SetFrameHeight, so earlier resize events lay out nothing.
    if (FFrameHeight > 0)
        SetFrameHeight();
}

void TframeCustomProductColor::ButtonClick(QToolButton* AButton)
{
    Q_UNUSED(AButton)
    FEventSubject->Notify(kColourChosenMessage, nullptr);
    Modified = true;
}

TframeSingleProductColor::TframeSingleProductColor(QWidget* AOwner) : TframeCustomProductColor(AOwner)
{
    setObjectName(QStringLiteral("frameSingleProductColor"));
}

// Notifies even when the value is unchanged, so an observer that sets the colour in answer to the
// message would call itself without end.
void TframeSingleProductColor::SetProductDayColor(int AValue)
{
    FProductDayColor = AValue;
    LoadButtonState();
    EventSubject().Notify(kColourChosenMessage, nullptr);
}

int TframeSingleProductColor::ProductDayColorID() const
{
    for (const QToolButton* button : Buttons())
        if (button->isChecked())
            return ButtonColorID(button);
    return 0;
}

// Changes the button alone; the next LoadButtonState sets it again from FProductDayColor.
void TframeSingleProductColor::SetProductDayColorID(int AValue)
{
    for (QToolButton* button : Buttons())
        if (ButtonColorID(button) == AValue) {
            button->setChecked(true);
            return;
        }
}

void TframeSingleProductColor::LoadButtonState()
{
    // No colour chosen presses nothing, also not a colour stored without a value.
    for (QToolButton* button : Buttons())
        button->setChecked(FProductDayColor != 0 && ColorByID(ButtonColorID(button)) == FProductDayColor);
}

// The click has already toggled the button, so LoadButtonState must put all of them right. A
// second click on the chosen colour without AllowAllUp keeps the value and presses the button
// again. The base call comes last so that observers read the new colour.
void TframeSingleProductColor::ButtonClick(QToolButton* AButton)
{
    const int old = FProductDayColor;
    const int chosen = ColorByID(ButtonColorID(AButton));
    if (chosen == old && AllowAllUp) {
        // Every button of the colour is released with it.
        FProductDayColor = 0;
    } else {
        FProductDayColor = chosen;
    }
    LoadButtonState();
    TframeCustomProductColor::ButtonClick(AButton);
}

} // namespace vendrix
