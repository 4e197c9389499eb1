// Folio lines dropped on the top bar's Sales button: a new sales folio opens and
// the lines move there, from a grid window's line view or a classic window's grid.

#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/FolioWindow.h"
#include "shell/TopBar.h"
#include "shell/mainwindow/MainForm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

namespace vendrix {

namespace {

constexpr int kLockProbeWaitMs = 5000;

// Where dragged lines come from: their window and the view they were selected in.
struct TDraggedLines {
    TFolioCommonForm* Window = nullptr;
    QObject* View = nullptr;
};

TDraggedLines DraggedLines(const QMimeData* AData)
{
    if (TFolioBaseForm* form = TFolioBaseForm::LinesDragSource(AData)) {
        const QItemSelectionModel* selection = form->gtvTransaction->selectionModel();
        if (form->FolioXX() && selection && selection->hasSelection())
            return {form, form->gtvTransaction};
        return {};
    }
    if (TFolioLineGrid* grid = TFolioWindowGrid::DraggedGrid(AData); grid && !grid->SelectedRows().isEmpty())
        if (TFolioCommonForm* owner = TMDIfolio::OwnerOf(grid); owner && owner->FolioXX())
            return {owner, grid};
    return {};
}

class TSalesDropWatch : public QObject {
public:
    explicit TSalesDropWatch(TMainForm* AForm) : QObject(AForm), FForm(AForm) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        switch (AEvent->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(AEvent);
            if (FForm->tbSalesDragOver(drag->mimeData()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(AEvent);
            if (!FForm->tbSalesDragOver(drop->mimeData())) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            FForm->tbSalesDragDrop(drop->mimeData());
            return true;
        }
        default:
            return QObject::eventFilter(AWatched, AEvent);
        }
    }

private:
    TMainForm* FForm;
};

} // namespace

void TMainForm::WireSalesDrop()
{
    TTopBarButton* sales = TopBarButton(ActionSales);
    if (!sales || sales->findChild<TSalesDropWatch*>())
        return;
    sales->setAcceptDrops(true);
    sales->installEventFilter(new TSalesDropWatch(this));
}

bool TMainForm::tbSalesDragOver(const QMimeData* AData)
{
    return DraggedLines(AData).Window != nullptr;
}

bool TMainForm::tbSalesDragDrop(const QMimeData* AData)
{
    const TDraggedLines lines = DraggedLines(AData);
    if (!lines.Window)
        return false;
    // Opening the folio runs an event loop of its own: the source may close meanwhile.
    const QPointer<TFolioCommonForm> source = lines.Window;
    const QPointer<QObject> view = lines.View;
    QObject* window = FolioCX().OpenFolioParam(QStringLiteral("CashSaleClick"), ftSales, 0, -1, 0, 0, 0, false, false);
    const QPointer<TFolioCommonForm> target = qobject_cast<TFolioCommonForm*>(window);
    if (!target)
        return false;
    SetEnviroment(ccftFolio);
    // A folio is read only until its lock probe has answered: the new one's, and
    // the source's when it probes again while the new one opens. The lines wait for
    // both (a folio still unanswered then says so itself).
    const auto probing = [](const QPointer<TFolioCommonForm>& AWindow) {
        return AWindow && AWindow->FolioXX() && AWindow->FolioXX()->FolioMX().PendingLockProbes() > 0;
    };
    QDeadlineTimer deadline(kLockProbeWaitMs);
    while ((probing(target) || probing(source)) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!target || !source || !view || !source->FolioXX() || !target->FolioXX())
        return false;
    auto* gridSource = qobject_cast<TFolioBaseForm*>(source.data());
    if (auto* grid = qobject_cast<TFolioBaseForm*>(target.data()); grid && gridSource) {
        grid->ViewDragDrop(*gridSource);
    } else if (auto* classic = qobject_cast<TMDIfolio*>(target.data()); classic && !gridSource) {
        classic->GridDragDrop(classic->dxDBGrid, view);
    } else {
        // Between the two kinds of window the selection moves by the folio number.
        TSelectedProperties& selection = source->GetSelectedProperties(view, tmMove);
        selection.SenderFolioNumber = target->FolioXX()->FolioMX().FolioId();
        target->DropSelection(selection, source->FolioXX()->FolioMX());
    }
    return true;
}

} // namespace vendrix
