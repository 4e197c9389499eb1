// The grid folio window's drag and drop as the mouse does it: lines dragged from
// the line view of one window onto a level tab (another folio of the window) or
// onto the line view of another grid window. The rules are LevelDragOver and
// ViewDragOver, the moves LevelDragDrop and ViewDragDrop.

#include "folio/screens/FolioBaseForm.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTableView>

namespace vendrix {

namespace {

// Turns mouse events on the line view and the level tabs into drags and drops of folio lines. One
// event filter per window starts a drag once a left press has moved far enough, and answers drag
// and drop events by the window's own rules. The drag data marks the drag as folio lines, while
// the window they come from is held in one shared pointer. LinesDragData sets that pointer,
// Accepts and LinesDragSource read it, and it is cleared by a drop here or when the drag ends.
constexpr const char* kLinesMimeType = "application/x-vendrix-grid-folio-lines";

// The window whose lines are being dragged: a drag carries no pointer, and the
// drop finds the source here (one drag runs at a time).
QPointer<TFolioBaseForm>& DragSource()
{
    // A QPointer becomes null when its window is destroyed, so Accepts then refuses the drag
    // instead of using a dead window.
    static QPointer<TFolioBaseForm> source;
    return source;
}

class TFolioDragFilter : public QObject {
public:
    explicit TFolioDragFilter(TFolioBaseForm* AForm) : QObject(AForm), FForm(AForm) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        const bool onLevels = AWatched == FForm->FolioLevels;
        switch (AEvent->type()) {
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(AEvent);
            if (!onLevels && press->button() == Qt::LeftButton)
                FPressAt = press->position().toPoint();
            // The press is passed on, so the view still selects lines with it.
            return false;
        }
        case QEvent::MouseMove: {
            auto* move = static_cast<QMouseEvent*>(AEvent);
            // With a start distance of 10, a press at (20,20) moved to (24,25) counts 9 and stays
            // a click; at (26,25) it counts 11 and drags.
            if (onLevels || !(move->buttons() & Qt::LeftButton) || FPressAt.isNull()
                || (move->position().toPoint() - FPressAt).manhattanLength() < QApplication::startDragDistance())
                return false;
            // Cleared first because the drag runs its own event loop; another drag needs a new
            // press.
            FPressAt = {};
            StartDrag();
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(AEvent);
            if (Accepts(onLevels, drag->position().toPoint(), drag->mimeData()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(AEvent);
            const QPoint at = drop->position().toPoint();
            if (!Accepts(onLevels, at, drop->mimeData())) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // Accepts has just proved the source non-null; it is copied out before the shared
            // pointer is cleared, since the move still needs it.
            TFolioBaseForm* source = DragSource();
            DragSource() = nullptr;
            if (onLevels)
                FForm->LevelDragDrop(FForm->FolioLevels->tabAt(at), *source);
            else
                FForm->ViewDragDrop(*source);
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool Accepts(bool AOnLevels, const QPoint& AAt, const QMimeData* AData) const
    {
        TFolioBaseForm* source = DragSource();
        if (!source || !AData || !AData->hasFormat(QString::fromLatin1(kLinesMimeType)))
            return false;
        if (AOnLevels)
            return FForm->LevelDragOver(FForm->FolioLevels->tabAt(AAt), *source);
        return FForm->ViewDragOver(*source, source->gtvTransaction, FForm->gtvTransaction);
    }

    void StartDrag()
    {
        if (!FForm->gtvTransaction->selectionModel() || !FForm->gtvTransaction->selectionModel()->hasSelection())
            return;
        auto* drag = new QDrag(FForm->gtvTransaction);
        drag->setMimeData(FForm->LinesDragData());
        // Blocks until the lines are dropped or the drag is cancelled; the reset after it covers a
        // cancelled drag, which no drop has cleared.
        drag->exec(Qt::MoveAction);
        DragSource() = nullptr;
    }

    TFolioBaseForm* FForm;
    QPoint FPressAt;
};

} // namespace

void TFolioBaseForm::WireDragAndDrop()
{
    auto* filter = new TFolioDragFilter(this);
    // An item view receives its mouse and drop events on the viewport, the tab bar on itself.
    gtvTransaction->viewport()->setAcceptDrops(true);
    gtvTransaction->viewport()->installEventFilter(filter);
    FolioLevels->setAcceptDrops(true);
    FolioLevels->installEventFilter(filter);
}

QMimeData* TFolioBaseForm::LinesDragData()
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kLinesMimeType), QByteArray::number(ActiveLevelTag()));
    DragSource() = this;
    return data;
}

TFolioBaseForm* TFolioBaseForm::LinesDragSource(const QMimeData* AData)
{
    if (!AData || !AData->hasFormat(QString::fromLatin1(kLinesMimeType)))
        return nullptr;
    return DragSource();
}

} // namespace vendrix
