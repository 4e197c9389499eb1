/*
 * Shows wares as a sideways scrolling grid of equal buttons and reports clicks through callbacks.
 * FillTopWareList() and RefreshWareGrid() both clear the panel, walk a query, make a button for
 * each ware and hand it to AddControl(); FControls then holds the controls in the order in which
 * LayoutPanel() places them. How many fit in a column follows from the window's height, which
 * SetRowCount() sets. The list mode and the top-ware list are asked from TBigWareWindowXX.
 */
#include "wares/ui/BigWareWindow.h"

#include "core/Dialog.h"
#include "core/StringCompare.h"
#include "wares/BigWareWindowXX.h"
#include "wares/TopWareListFX.h"
#include "wares/WareFX.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>

namespace vendrix {

TBigWareWindow::TBigWareWindow(QWidget* AParent)
    : QWidget(AParent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      FScroller(new QScrollArea(this)), FPanel(new QWidget)
{
    setObjectName(QStringLiteral("BigWareWindow"));
    setWindowTitle(tr("Wares"));
    FScroller->setObjectName(QStringLiteral("PageScroller"));
    FScroller->setFrameShape(QFrame::NoFrame);
    FScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FScroller->horizontalScrollBar()->setSingleStep(ButtonWidth / 4);
    // The panel keeps the size LayoutPanel() gives it; a panel wider than the window is what makes
    // the scroll bar appear.
    FScroller->setWidgetResizable(false);
    FPanel->setObjectName(QStringLiteral("Panel"));
    FScroller->setWidget(FPanel);
    TBigWareWindowXX::ReadDepartmentRowCount();
}

int TBigWareWindow::GetWareListMode() { return TBigWareWindowXX::GetWareListMode(); }
void TBigWareWindow::RefreshGrid() { TBigWareWindowXX::RefreshGrid(); }
void TBigWareWindow::ResetGridMode() { TBigWareWindowXX::ResetGridMode(); }
bool TBigWareWindow::LoadTopWareList() { return TBigWareWindowXX::LoadTopWareList(); }
void TBigWareWindow::LimitRowCount(int ARows) { TBigWareWindowXX::LimitRowCount(ARows); }

int TBigWareWindow::RowsForButtons(int ACount) const
{
    return TBigWareWindowXX::RowsForButtons(ACount, ButtonWidth, ClientAreaMinWidth);
}

// Each row gets one pixel more than a button: 5 rows of 44 make a height of 225, and 225 / 44
// gives 5 per column again. The panel is laid out here as well because Qt holds back the resize
// event of a hidden window.
void TBigWareWindow::SetRowCount(int AValue)
{
    FRowCount = AValue;
    resize(width(), (ButtonHeight + 1) * AValue);
    LayoutPanel();
}

void TBigWareWindow::SetColumnCount(int AValue)
{
    FColumnCount = AValue;
    TDialog::MessageDLGCenter(tr("Not Supported: Only RowCount supported."));
}

QList<QWidget*> TBigWareWindow::PanelControls() const
{
    return FControls;
}

// Deletes the buttons and gaps at once, so pointers from an earlier PanelControls() are no longer
// valid.
void TBigWareWindow::ClearPanelControls()
{
    while (!FControls.isEmpty())
        delete FControls.takeLast();
    FPanel->resize(qMax(width() - 1, 0), FPanel->height());
}

int TBigWareWindow::CalcRowCount()
{
    SetRowCount(RowsForButtons(int(FControls.size())));
    return FRowCount;
}

TColorSpeedButton* TBigWareWindow::MakeButton(const QString& AName, double APrice, TColor AColor, int AWareNumber)
{
    auto* button = new TColorSpeedButton(FPanel);
    button->resize(ButtonWidth, ButtonHeight);
    button->SetColor(TColor(AColor));
    // The name as written: an ampersand is no shortcut mark.
    const QString text = TString::RemoveAmpersand(AName);
    button->setText(text);
    // A long name is written smaller rather than cut off beside the colour strip.
    QFont font = button->font();
    // With the default sizes 100 - 11 - 14 leaves 75 pixels for the text. At most four steps of
    // 0.9 follow, down to about 66 % of the font size, so a very long name may still be too wide.
    const int room = ButtonWidth - ButtonHeight / 4 - 14;
    for (int tries = 0; tries < 4 && QFontMetrics(font).horizontalAdvance(text) > room; ++tries)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    button->setFont(font);
    button->setToolTip(tr("%1\r\nPrice: %2").arg(AName, QString::number(APrice, 'f', 2)));
    // A click handler is given only the button, so the ware number travels with it.
    button->Tag = AWareNumber;
    return button;
}

void TBigWareWindow::AddControl(QWidget* AControl)
{
    AControl->resize(ButtonWidth, ButtonHeight);
    FControls.append(AControl);
    AControl->show();
}

void TBigWareWindow::FillTopWareList()
{
    TTopWareListFX* list = TBigWareWindowXX::TopWareList();
    FPanel->hide();
    // Shows the panel again on every way out from here, including the early return for a missing
    // or inactive list, which leaves the panel empty.
    struct TShowAgain {
        QWidget* Panel;
        ~TShowAgain() { Panel->show(); }
    } showAgain{FPanel};
    ClearPanelControls();
    if (!list || !list->Active())
        return;
    int rows = 0;
    for (list->First(); !list->Eof(); list->Next(), ++rows) {
        if (list->FieldByName(QStringLiteral("WareNumber")).isNull()) {
            // A ware that is gone keeps its place empty.
            auto* gap = new QWidget(FPanel);
            gap->setObjectName(QStringLiteral("Gap"));
            AddControl(gap);
            continue;
        }
        const TColor color = TColor(list->GetAsInteger(QStringLiteral("Color")));
        TColorSpeedButton* button = MakeButton(list->GetAsString(QStringLiteral("WareName")),
                                               list->GetAsFloat(QStringLiteral("Price")), color,
                                               list->GetAsInteger(QStringLiteral("WareNumber")));
        // OnClick must be set before the list is filled, or the buttons stay unconnected.
        if (OnClick)
            connect(button, &QPushButton::clicked, this, [this, button] { OnClick(button); });
        if (color != 0 && ColorBgPaint)
            button->PaintBackground(color);
        AddControl(button);
    }
    // The count includes the gaps, since they take up a place like a button.
    SetRowCount(RowsForButtons(rows));
    list->First();
}

void TBigWareWindow::RefreshWareGrid(TWareFX& AWareFX, TButtonClick ASubWareGroupClick)
{
    FPanel->hide();
    ClearPanelControls();
    for (AWareFX.First(); !AWareFX.Eof(); AWareFX.Next()) {
        TColorSpeedButton* button = MakeButton(AWareFX.GetAsString(QStringLiteral("WareName")),
                                               AWareFX.GetAsFloat(QStringLiteral("Price")),
                                               TColor(AWareFX.GetAsInteger(QStringLiteral("Color"))),
                                               AWareFX.GetAsInteger(QStringLiteral("WareNumber")));
        // The connection holds its own copy of the handler, so the caller's may go away after this
        // call.
        if (ASubWareGroupClick)
            connect(button, &QPushButton::clicked, this, [ASubWareGroupClick, button] { ASubWareGroupClick(button); });
        AddControl(button);
    }
    LayoutPanel();
    if (OnRowCountChange)
        OnRowCountChange(this);
    FPanel->show();
}

// The lower limits keep the divisor and the column length at 1 or more. With height 225 and
// buttons of 100 by 44 a column holds 5, so index 7 goes to column 1, row 2, at x 100 and y 88.
void TBigWareWindow::LayoutPanel()
{
    // Top to bottom, then left to right; the panel grows to the right.
    const int perColumn = qMax(1, height() / qMax(ButtonHeight, 1));
    int columns = 0;
    for (int i = 0; i < FControls.size(); ++i) {
        const int column = i / perColumn;
        FControls.at(i)->move(column * ButtonWidth, (i % perColumn) * ButtonHeight);
        columns = column + 1;
    }
    FPanel->resize(qMax(columns * ButtonWidth, width() - 1), qMax(height(), 1));
}

void TBigWareWindow::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // The scroller is in no layout, so it is sized by hand. A new height also changes how many
    // buttons fit in a column, hence the new layout.
    FScroller->setGeometry(rect());
    LayoutPanel();
}

} // namespace vendrix
