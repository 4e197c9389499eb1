/*
 * Draws the title strip as one label inside a fixed-height frame. The label's x position is the
 * only record of the margin: PlaceLabel reads it back and derives the width from it, on a resize
 * as well as after the margin is set.
 */
#include "controls/ui/TitleLabel.h"

#include "controls/ui/ColorCL.h"

#include <QLabel>
#include <QResizeEvent>

namespace vendrix {

TTitleLabel::TTitleLabel(QWidget* AParent)
    : QFrame(AParent), FLabel(new QLabel(this)), FBackGroundColor(clBlack), FTextColor(clWhite)
{
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(FixedHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont font = FLabel->font();
    font.setPointSize(12);
    font.setBold(true);
    FLabel->setFont(font);
    // Without this the label would not fill itself with the palette's Window colour that
    // SetBackGroundColor sets.
    FLabel->setAutoFillBackground(true);
    FLabel->setText(QStringLiteral("Title Name"));
    FLabel->setGeometry(8, (FixedHeight - 22) / 2, 0, 22);
    SetBackGroundColor(FBackGroundColor);
    SetTextColor(FTextColor);
    PlaceLabel();
}

QString TTitleLabel::TitleCaption() const
{
    return FLabel->text();
}

void TTitleLabel::SetTitleCaption(const QString& AValue)
{
    // The comparison is with the shown text, leading blank included, so handing back what
    // TitleCaption returned does not change it.
    if (AValue != FLabel->text())
        FLabel->setText(QLatin1Char(' ') + AValue.trimmed());
}

int TTitleLabel::TitleLabelLeft() const
{
    return FLabel->x();
}

void TTitleLabel::SetTitleLabelLeft(int AValue)
{
    FLabel->move(AValue, FLabel->y());
    PlaceLabel();
}

void TTitleLabel::SetBackGroundColor(TColor AValue)
{
    FBackGroundColor = AValue;
    QPalette lp = FLabel->palette();
    lp.setColor(QPalette::Window, TColorCL::ToQColor(AValue));
    FLabel->setPalette(lp);
}

void TTitleLabel::SetTextColor(TColor AValue)
{
    FTextColor = AValue;
    QPalette lp = FLabel->palette();
    lp.setColor(QPalette::WindowText, TColorCL::ToQColor(AValue));
    FLabel->setPalette(lp);
}

void TTitleLabel::resizeEvent(QResizeEvent* AEvent)
{
    QFrame::resizeEvent(AEvent);
    PlaceLabel();
}

void TTitleLabel::PlaceLabel()
{
    // At x 8 and width 200 the label is 184 wide; a strip narrower than both margins gives width
    // 0.
    FLabel->setGeometry(FLabel->x(), (height() - 22) / 2, qMax(0, width() - 2 * FLabel->x()), 22);
}

} // namespace vendrix
