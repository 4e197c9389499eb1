#include "controls/ui/GroupBoxEx.h"

#include "core/ClassNameKey.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vendrix {

TGroupBoxOptions::TGroupBoxOptions(QWidget* AControl)
    : FControl(AControl),
      FCaptionFont(QApplication::font()),
      FCaptionColor(QApplication::palette().color(QPalette::WindowText)),
      FBorderColor(QApplication::palette().color(QPalette::Dark))
{
}

void TGroupBoxOptions::SetCaptionPos(TGroupBoxCaptionPos AValue)
{
    FCaptionPos = AValue;
    FControl->update();
}

void TGroupBoxOptions::SetCaptionSpaces(bool AValue)
{
    FCaptionSpaces = AValue;
    FControl->update();
}

void TGroupBoxOptions::SetCaptionFont(const QFont& AValue)
{
    FCaptionFont = AValue;
    FControl->update();
}

void TGroupBoxOptions::SetCaptionColor(const QColor& AValue)
{
    FCaptionColor = AValue;
    FControl->update();
}

void TGroupBoxOptions::SetShowBorder(bool AValue)
{
    FShowBorder = AValue;
    FControl->update();
}

void TGroupBoxOptions::SetBorderColor(const QColor& AValue)
{
    FBorderColor = AValue;
    FControl->update();
}

namespace TGroupBoxPainter {

bool CanRotate(const QFont& AFont)
{
    const QFontInfo info(AFont);
    return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

QRect FrameRect(const QWidget* AControl, const TGroupBoxOptions& AOptions)
{
    const int h = QFontMetrics(AOptions.CaptionFont()).height() / 2 - 1;
    QRect r = AControl->rect();
    switch (AOptions.CaptionPos()) {
    case gbTopLeft: case gbTopMiddle: case gbTopRight: r.setTop(h); break;
    case gbBottomLeft: case gbBottomMiddle: case gbBottomRight: r.setBottom(AControl->height() - 1 - h); break;
    case gbLeftTop: case gbLeftMiddle: case gbLeftBottom: r.setLeft(h); break;
    case gbRightTop: case gbRightMiddle: case gbRightBottom: r.setRight(AControl->width() - 1 - h); break;
    }
    return r;
}

TGroupBoxCaption CaptionLayout(const QWidget* AControl, const TGroupBoxOptions& AOptions, const QString& ACaption)
{
    TGroupBoxCaption c;
    if (ACaption.isEmpty())
        return c;
    const TGroupBoxCaptionPos pos = AOptions.CaptionPos();
    c.Text = AOptions.CaptionSpaces() ? QLatin1Char(' ') + ACaption + QLatin1Char(' ') : ACaption;
    if (pos == gbLeftTop || pos == gbRightBottom)
        c.Text += QLatin1Char(' ');
    const QFontMetrics fm(AOptions.CaptionFont());
    const int th = fm.height();
    const int tw = fm.horizontalAdvance(c.Text);
    const int w = AControl->width();
    const int h = AControl->height();
    if (pos <= gbBottomRight) {
        c.TextRect = QRect(QPoint(8, 0), QPoint(w - 16, th - 1));
        if (pos >= gbBottomLeft)
            c.TextRect.moveTop(h - th);
        const int column = pos % 3;
        c.Alignment = column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
        c.Drawn = true;
        return c;
    }
    if (!CanRotate(AOptions.CaptionFont()))
        return c;
    const bool left = pos <= gbLeftBottom;
    c.TextRect = QRect(QPoint(0, 8), QPoint(th - 1, h - 16));
    if (!left)
        c.TextRect.moveLeft(w - th);
    c.Angle = left ? 90 : 270;
    switch (pos) {
    case gbLeftTop: c.Start = QPointF(0, 8 + tw); break;
    case gbLeftMiddle: c.Start = QPointF(0, (h - tw) / 2 + tw); break;
    case gbLeftBottom: c.Start = QPointF(0, h - 16); break;
    case gbRightTop: c.Start = QPointF(w, 8); break;
    case gbRightMiddle: c.Start = QPointF(w, (h - tw) / 2); break;
    default: c.Start = QPointF(w, h - 16 - tw); break;
    }
    c.Drawn = true;
    return c;
}

void Paint(QWidget* AControl, const TGroupBoxOptions& AOptions, const QString& ACaption, bool AEnabled,
           const TPaintBackground& APaintBackground)
{
    QPainter p(AControl);
    const QPalette& pal = AControl->palette();
    const QRect frame = FrameRect(AControl, AOptions);
    if (AOptions.ShowBorder()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(pal.color(QPalette::Light));
        p.drawRect(frame.adjusted(1, 1, -1, -1));
        p.setPen(AOptions.BorderColor());
        p.drawRect(frame.adjusted(0, 0, -2, -2));
    }
    const TGroupBoxCaption c = CaptionLayout(AControl, AOptions, ACaption);
    if (!c.Drawn)
        return;
    const QFontMetrics fm(AOptions.CaptionFont());
    const QSize cell(fm.horizontalAdvance(c.Text), fm.height());
    // The text's own cell on the control.
    QRect textCell;
    if (c.Angle == 0)
        textCell = QStyle::alignedRect(Qt::LeftToRight, c.Alignment | Qt::AlignTop, cell, c.TextRect);
    else if (c.Angle == 90)
        textCell = QRect(int(c.Start.x()), int(c.Start.y()) - cell.width(), cell.height(), cell.width());
    else
        textCell = QRect(int(c.Start.x()) - cell.height(), int(c.Start.y()), cell.height(), cell.width());
    bool handled = false;
    if (APaintBackground)
        APaintBackground(p, c.TextRect, handled);
    if (!handled)
        p.fillRect(textCell, pal.color(QPalette::Window));
    p.setFont(AOptions.CaptionFont());
    auto write = [&](const QColor& colour, QPointF shift) {
        p.save();
        p.setPen(colour);
        if (c.Angle == 0) {
            p.drawText(textCell.translated(shift.toPoint()), Qt::AlignLeft | Qt::AlignTop, c.Text);
        } else {
            p.translate(c.Start + shift);
            p.rotate(c.Angle == 90 ? -90 : 90);
            p.drawText(QRect(QPoint(0, 0), cell), Qt::AlignLeft | Qt::AlignTop, c.Text);
        }
        p.restore();
    };
    if (AEnabled) {
        write(AOptions.CaptionColor(), {});
    } else {
        write(pal.color(QPalette::Light), {});
        write(pal.color(QPalette::Dark), QPointF(-1, -1));
    }
}

} // namespace TGroupBoxPainter

// ------------------------------------------------------------------ TGroupBoxEx

TGroupBoxEx::TGroupBoxEx(QWidget* AParent) : QGroupBox(AParent), FAdvanced(this) {}

void TGroupBoxEx::SetCaption(const QString& AValue)
{
    FCaption = AValue;
    update();
}

void TGroupBoxEx::SetEnabled(bool AValue)
{
    FEnabled = AValue;
    update();
    const QPalette app = QApplication::palette();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        bool handled = false;
        if (OnEnableDisableQuery)
            OnEnableDisableQuery(this, child, AValue, handled);
        if (handled)
            continue;
        child->setEnabled(AValue);
        // Only these classes themselves, not classes derived from them.
        static const QStringList edits = {QStringLiteral("QLineEdit"), QStringLiteral("QListWidget"),
                                          QStringLiteral("QComboBox"), QStringLiteral("QPlainTextEdit"),
                                          QStringLiteral("QTextEdit"), QStringLiteral("QDateTimeEdit")};
        const QString cls = ClassNameKey(child->metaObject());
        QPalette pal = child->palette();
        if (edits.contains(cls)) {
            pal.setColor(QPalette::Base, AValue ? app.color(QPalette::Base) : DisabledEditColor());
            child->setPalette(pal);
        } else if (cls == QLatin1String("TRadioGroup")) {
            const QColor text = AValue ? app.color(QPalette::WindowText) : DisabledRadioGroupTextColor();
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                pal.setColor(group, QPalette::WindowText, text);
            child->setPalette(pal);
        }
    }
}

void TGroupBoxEx::paintEvent(QPaintEvent*)
{
    TGroupBoxPainter::Paint(this, FAdvanced, FCaption, FEnabled, [this](QPainter& canvas, const QRect& r, bool& h) {
        if (OnGroupBoxPaintCaptionBackground)
            OnGroupBoxPaintCaptionBackground(this, canvas, r, h);
    });
}

// ------------------------------------------------------------------ TRadioGroup

TRadioGroup::TRadioGroup(QWidget* AParent) : QGroupBox(AParent)
{
    new QVBoxLayout(this);
    FGroup.setExclusive(true);
    connect(&FGroup, &QButtonGroup::idClicked, this, &TRadioGroup::ItemIndexChanged);
}

void TRadioGroup::SetItems(const QStringList& AValue)
{
    const int keep = ItemIndex();
    qDeleteAll(FButtons);
    FButtons.clear();
    FItems = AValue;
    for (int i = 0; i < FItems.size(); ++i) {
        auto* button = new QRadioButton(FItems[i], this);
        FGroup.addButton(button, i);
        layout()->addWidget(button);
        FButtons << button;
    }
    SetItemIndex(keep < FItems.size() ? keep : -1);
}

int TRadioGroup::ItemIndex() const
{
    return FGroup.checkedId();
}

void TRadioGroup::SetItemIndex(int AValue)
{
    if (QRadioButton* button = Button(AValue)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = FGroup.checkedButton()) {
        FGroup.setExclusive(false);
        checked->setChecked(false);
        FGroup.setExclusive(true);
    }
}

QRadioButton* TRadioGroup::Button(int AIndex) const
{
    return AIndex >= 0 && AIndex < FButtons.size() ? FButtons[AIndex] : nullptr;
}

// ------------------------------------------------------------------ TRadioGroupEx

TRadioGroupEx::TRadioGroupEx(QWidget* AParent) : TRadioGroup(AParent), FAdvanced(this) {}

void TRadioGroupEx::SetCaption(const QString& AValue)
{
    FCaption = AValue;
    update();
}

void TRadioGroupEx::paintEvent(QPaintEvent*)
{
    TGroupBoxPainter::Paint(this, FAdvanced, FCaption, isEnabled(), [this](QPainter& canvas, const QRect& r, bool& h) {
        if (OnGroupBoxPaintCaptionBackground)
            OnGroupBoxPaintCaptionBackground(this, canvas, r, h);
    });
}

} // namespace vendrix
