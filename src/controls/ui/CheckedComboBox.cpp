#include "controls/ui/CheckedComboBox.h"

#include "controls/ui/ColorCL.h"
#include "core/Dialog.h"

#include <QCursor>
#include <algorithm>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The drop button's glyph: a black downward triangle under a dashed line.
QPixmap DropGlyph()
{
    QPixmap pixmap(13, 13);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    for (int x = 2; x <= 10; x += 2)
        p.drawPoint(x, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPoint triangle[] = {QPoint(2, 6), QPoint(11, 6), QPoint(6, 11)};
    p.drawPolygon(triangle, 3);
    return pixmap;
}

void SetBase(QWidget* AWidget, TColor AColor)
{
    QPalette palette = AWidget->palette();
    palette.setColor(QPalette::Base, TColorCL::ToQColor(AColor));
    AWidget->setPalette(palette);
}

} // namespace

TCheckedComboBox::TCheckedComboBox(QWidget* AParent)
    : QFrame(AParent), CapSelectAll(tr("Select &all")), CapDeSelectAll(tr("&Deselect all")),
      FEmptyValue(tr("<none>"))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::TabFocus);

    FEdit = new QLineEdit(this);
    FEdit->setReadOnly(true);
    FEdit->setObjectName(QStringLiteral("Edit"));
    SetBase(FEdit, RGBColor(255, 255, 255));
    FEdit->installEventFilter(this);
    setFocusProxy(FEdit);

    FButton = new QToolButton(this);
    FButton->setObjectName(QStringLiteral("DropButton"));
    FButton->setIcon(DropGlyph());
    FButton->setIconSize(QSize(13, 13));
    FButton->setFocusPolicy(Qt::NoFocus);
    connect(FButton, &QToolButton::pressed, this, [this] { DropButtonPressed(); });
    connect(FButton, &QToolButton::clicked, this, [this] { DropButtonClicked(); });

    FDropDown = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
    FDropDown->setObjectName(QStringLiteral("DropDown"));
    QPalette dropPalette = FDropDown->palette();
    dropPalette.setColor(QPalette::Window, dropPalette.color(QPalette::Base));
    FDropDown->setPalette(dropPalette);
    FDropDown->installEventFilter(this);
    auto* layout = new QVBoxLayout(FDropDown);
    layout->setContentsMargins(0, 0, 0, 0);
    FList = new QListWidget(FDropDown);
    FList->setObjectName(QStringLiteral("CheckListBox"));
    FList->setFrameShape(QFrame::NoFrame);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FList->installEventFilter(this);
    layout->addWidget(FList);
    connect(FList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { ListItemChanged(item); });

    FMenu = new QMenu(FList);
    FMenu->addAction(CapSelectAll, this, [this] { SetCheckedAll(); });
    FMenu->addAction(CapDeSelectAll, this, [this] { SetUnCheckedAll(); });
    connect(FList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { FMenu->popup(FList->viewport()->mapToGlobal(at)); });

    resize(145, 21);
    ShowDisplay();
}

TCheckedComboBox::~TCheckedComboBox() = default;

void TCheckedComboBox::SetItems(const QStringList& AValue)
{
    FItems = AValue;
    if (FSorted)
        FItems.sort();
    Rebuild();
}

void TCheckedComboBox::SetSorted(bool AValue)
{
    if (FSorted == AValue)
        return;
    FSorted = AValue;
    if (FSorted) {
        FItems.sort();
        Rebuild();
    }
}

void TCheckedComboBox::SetColumns(int AValue)
{
    FColumns = AValue;
    // Several columns: the items run down one column and on into the next.
    FList->setFlow(QListView::TopToBottom);
    FList->setWrapping(AValue > 1);
}

void TCheckedComboBox::SetDropDownLines(int AValue)
{
    if (AValue >= 6 && AValue <= 10)
        FDropDownLines = AValue;
}

void TCheckedComboBox::SetEmptyValue(const QString& AValue)
{
    FEmptyValue = AValue;
    ShowDisplay();
}

void TCheckedComboBox::SetSortDisplay(bool AValue)
{
    FSortDisplay = AValue;
    ShowDisplay();
}

int TCheckedComboBox::CheckedCount() const
{
    int n = 0;
    for (int i = 0; i < FList->count(); ++i)
        n += FList->item(i)->checkState() == Qt::Checked ? 1 : 0;
    return n;
}

void TCheckedComboBox::Rebuild()
{
    FUpdating = true;
    FList->clear();
    FStrResult.clear();
    FCheckedCount = 0;
    ShowDisplay();
    for (const QString& text : FItems) {
        auto* item = new QListWidgetItem(text, FList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FUpdating = false;
}

bool TCheckedComboBox::AddToResult(const QString& AItem)
{
    if (AItem.size() + FStrResult.size() + 1 >= MaxResultLength) {
        TDialog::MessageDLGCenter(tr("There is no room for Selected"));
        return false;
    }
    if (FStrResult.isEmpty()) {
        FStrResult = AItem;
        return true;
    }
    if (FStrResult.split(QLatin1Char(',')).contains(AItem))
        return false;
    FStrResult += QLatin1Char(',') + AItem;
    return true;
}

bool TCheckedComboBox::RemoveFromResult(const QString& AItem)
{
    const QString comma(QLatin1Char(','));
    const int at = (comma + FStrResult + comma).indexOf(comma + AItem + comma);
    if (at < 0)
        return false;
    // The first entry goes with its following comma, any other with its leading one.
    if (at == 0)
        FStrResult.remove(0, AItem.size() + 1);
    else
        FStrResult.remove(at - 1, AItem.size() + 1);
    return true;
}

void TCheckedComboBox::SetTick(int AIndex, bool AChecked)
{
    const bool updating = FUpdating;
    FUpdating = true;
    FList->item(AIndex)->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
    FUpdating = updating;
}

void TCheckedComboBox::ListItemChanged(QListWidgetItem* AItem)
{
    if (FUpdating)
        return;
    const int index = FList->row(AItem);
    const bool ticked = AItem->checkState() == Qt::Checked;
    if (!ticked && DontAllowUncheck) {
        SetTick(index, true);
    } else if (ticked) {
        const bool fits = AItem->text().size() + FStrResult.size() + 1 < MaxResultLength;
        if (AddToResult(AItem->text()))
            ++FCheckedCount;
        else if (!fits)
            SetTick(index, false); // the list never shows a tick the result lacks
    } else if (RemoveFromResult(AItem->text())) {
        --FCheckedCount;
    }
    ShowDisplay();
    Changed();
}

void TCheckedComboBox::SetChecked(int AIndex, bool AChecked)
{
    if (AIndex < 0 || AIndex >= FList->count())
        return;
    const QString text = FList->item(AIndex)->text();
    bool changed = false;
    if (AChecked && !IsChecked(AIndex)) {
        changed = AddToResult(text);
        FCheckedCount += changed ? 1 : 0;
    } else if (!AChecked && IsChecked(AIndex)) {
        changed = RemoveFromResult(text);
        FCheckedCount -= changed ? 1 : 0;
    }
    if (!changed)
        return;
    SetTick(AIndex, AChecked);
    ShowDisplay();
    Changed();
}

bool TCheckedComboBox::GetChecked(int AIndex) const
{
    return AIndex >= 0 && AIndex < FList->count() && IsChecked(AIndex);
}

bool TCheckedComboBox::IsChecked(int AIndex) const
{
    const QListWidgetItem* item = FList->item(AIndex);
    return item && item->checkState() == Qt::Checked;
}

void TCheckedComboBox::SetCheckedAll()
{
    QStringList texts;
    for (int i = 0; i < FList->count(); ++i) {
        SetTick(i, true);
        texts << FList->item(i)->text();
    }
    FStrResult = texts.join(QLatin1Char(','));
    FCheckedCount = FList->count();
    ShowDisplay();
    update();
    Changed();
}

void TCheckedComboBox::SetUnCheckedAll()
{
    FCheckedCount = 0;
    for (int i = 0; i < FList->count(); ++i)
        SetTick(i, false);
    FStrResult.clear();
    ShowDisplay();
    Changed();
}

void TCheckedComboBox::UpdateHeaderText()
{
    QStringList texts;
    for (int i = 0; i < FList->count(); ++i)
        if (IsChecked(i))
            texts << FList->item(i)->text();
    FStrResult = texts.join(QLatin1Char(','));
    ShowDisplay();
    update();
    Changed();
}

void TCheckedComboBox::Clear()
{
    FStrResult.clear();
    FItems.clear();
    Rebuild();
}

QString TCheckedComboBox::Text() const
{
    if (FStrResult.isEmpty() || QuoteStyle == qsNone)
        return FStrResult;
    const QChar quote = QuoteStyle == qsSingle ? QLatin1Char('\'') : QLatin1Char('"');
    QStringList entries = FStrResult.split(QLatin1Char(','));
    for (QString& entry : entries)
        entry = quote + entry + quote;
    return entries.join(QLatin1Char(','));
}

void TCheckedComboBox::ShowDisplay()
{
    if (FStrResult.isEmpty()) {
        FEdit->setText(FEmptyValue);
        return;
    }
    if (!FSortDisplay) {
        FEdit->setText(FStrResult);
        return;
    }
    QStringList texts;
    for (int i = 0; i < FList->count(); ++i)
        if (IsChecked(i))
            texts << FList->item(i)->text();
    FEdit->setText(texts.join(QLatin1Char(',')));
}

void TCheckedComboBox::Changed()
{
    if (OnChange)
        OnChange(this);
}

QRect TCheckedComboBox::DropDownGeometry(const QRect& AScreen) const
{
    const int dropWidth = DropWidthOverride > 0 ? DropWidthOverride : width();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    int left = topLeft.x();
    if (DropLeft)
        left = topLeft.x() + FEdit->width() + FButton->width() - dropWidth + 2;
    const int itemHeight = FList->count() > 0 ? FList->sizeHintForRow(0) : FList->fontMetrics().height();
    const int dropHeight = itemHeight * FDropDownLines + 2;
    const int bottom = topLeft.y() + height();
    int top = bottom;
    if (top + dropHeight >= AScreen.bottom() + 1 - 20)
        top = bottom - dropHeight - height();
    return QRect(left, top, dropWidth, dropHeight);
}

void TCheckedComboBox::DropDown()
{
    if (OnClick)
        OnClick(this);
    if (FColumns > 1)
        FDropDownLines = int(FItems.size()) / FColumns + 1;
    FDropDownLines = std::clamp(FDropDownLines, 6, 10);
    FDropDown->setFont(font());
    FMenu->actions().at(0)->setText(CapSelectAll);
    FMenu->actions().at(1)->setText(CapDeSelectAll);
    const QScreen* shown = screen();
    FDropDown->setGeometry(DropDownGeometry(shown ? shown->geometry() : QRect(0, 0, 800, 600)));
    FDropDown->show();
    FList->setFocus(Qt::PopupFocusReason);
}

void TCheckedComboBox::CloseUp()
{
    FDropDown->hide();
}

bool TCheckedComboBox::IsDroppedDown() const
{
    return FDropDown->isVisible();
}

void TCheckedComboBox::DropButtonPressed()
{
    FSwallowClick = FClosedOnButton;
    FClosedOnButton = false;
}

void TCheckedComboBox::DropButtonClicked()
{
    if (FSwallowClick) {
        FSwallowClick = false;
        return;
    }
    DropDown();
}

void TCheckedComboBox::DropDownClosed()
{
    // Strictly inside the button: the press that closed the drop-down lies on it.
    const QPoint at = FButton->mapFromGlobal(QCursor::pos());
    FClosedOnButton = at.x() > 0 && at.y() > 0 && at.x() < FButton->width() - 1 && at.y() < FButton->height() - 1;
    if (FClosedOnButton)
        QTimer::singleShot(0, this, [this] { FClosedOnButton = false; });
    if (OnCloseUp)
        OnCloseUp(this);
}

void TCheckedComboBox::PlaceChildren()
{
    FEdit->setGeometry(0, 0, width() - DropButtonWidth - 3, height());
    FButton->setGeometry(width() - DropButtonWidth - 2, 3, DropButtonWidth, 16);
}

void TCheckedComboBox::resizeEvent(QResizeEvent* AEvent)
{
    QFrame::resizeEvent(AEvent);
    PlaceChildren();
}

void TCheckedComboBox::changeEvent(QEvent* AEvent)
{
    QFrame::changeEvent(AEvent);
    if (AEvent->type() == QEvent::FontChange)
        PlaceChildren();
}

bool TCheckedComboBox::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // Focus moving to the drop-down and back is no entering or leaving.
    if (AWatched == FEdit && (AEvent->type() == QEvent::FocusIn || AEvent->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(AEvent)->reason() != Qt::PopupFocusReason) {
        if (AEvent->type() == QEvent::FocusIn) {
            SetBase(FEdit, RGBColor(255, 255, 255));
            if (OnEnter)
                OnEnter(this);
        } else {
            SetBase(FEdit, NotFocusColor);
            if (OnExit)
                OnExit(this);
        }
    } else if (AWatched == FDropDown && AEvent->type() == QEvent::Hide) {
        DropDownClosed();
    } else if (AWatched == FList && AEvent->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Escape) {
        CloseUp();
        return true;
    }
    return QFrame::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
