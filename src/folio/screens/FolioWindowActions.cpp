/*
 * Charges a stay early and posts missing counter-lines for the folio window, both through its
 * folio controller. EarlyCheckOut leaves the charging itself to the OnEarlyCheckout handler and
 * reloads the folio only when that handler reports a charge. DoPostMissingTransaction gathers
 * posting numbers from the line grid, repairs them in one unit of work and then has the folio
 * manager refresh its transactions.
 */
#include "data/XState.h"
#include "data/sets/DataSetHelpers.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioWindow.h"
#include "folio/store/TransactionFX.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"

#include <QMdiArea>
#include <QScopeGuard>
#include <algorithm>
#include <vector>

namespace vendrix {

void TMDIfolio::EarlyCheckOut()
{
    TFolioXX* controller = FolioXX();
    TLoginSMX* login = GetLoginSMX();
    if (!controller || !login || !login->SignedIn()
        || !controller->FolioMX().CanPost(login->HotelCustomerNumber(), false))
        return;
    // The document area is drawn once, when the folio shows the charged stay.
    QMdiArea* area = TTForm::MdiArea(TTForm::MainWindow());
    QWidget* client = area ? area->viewport() : nullptr;
    const bool drawing = client && client->updatesEnabled();
    if (client)
        client->setUpdatesEnabled(false);
    // Puts back the drawing state found on entry, on every return path; if a caller had already
    // switched updates off, they stay off.
    const auto redraw = qScopeGuard([client, drawing] {
        if (client)
            client->setUpdatesEnabled(drawing);
    });
    controller->HandleMainTransaction(ynYes, false);
    bool charged = false;
    if (OnEarlyCheckout)
        OnEarlyCheckout(this, charged);
    // Without a handler the flag keeps its false, so the folio is not reloaded.
    if (!charged)
        return;
    controller->HandleMainTransaction(ynUndefined, true);
    TFolioMX& manager = controller->FolioMX();
    const TFolioAction previous = manager.FolioAction();
    // Guards unwind in reverse order: the earlier action is back before drawing resumes.
    const auto restore = qScopeGuard([&manager, previous] { manager.SetFolioAction(previous); });
    manager.SetFolioAction(faPrecharge);
    controller->ReloadData();
    UpdateFolioActions();
}

void TMDIfolio::DoPostMissingTransaction()
{
    TFolioXX* controller = FolioXX();
    TFolioLineGroupModel* model = dxDBGrid->LineModel();
    if (!controller || !model
        || !TStoredProcCL::StoredProcExists(TXState::GetDefaultState(), QStringLiteral("PostMissingTransaction"))
        || !MasterLoginOrRefuse())
        return;
    // A selection wins over the focused line, which counts only when nothing is selected.
    QList<QModelIndex> rows = dxDBGrid->SelectedRows();
    if (rows.isEmpty() && dxDBGrid->currentIndex().isValid())
        rows << dxDBGrid->currentIndex();
    // Lines of one posting are repaired once.
    std::vector<int> postings;
    for (const QModelIndex& row : rows) {
        if (model->IsGroup(row))
            continue;
        const int posting = model->Value(row, QStringLiteral("GlobalTransactionNumber")).toInt();
        // Rows with postings 12, 12, 0 and 15 leave 12 and 15; a value that is no number reads as
        // 0 and drops out.
        if (posting > 0 && std::find(postings.begin(), postings.end(), posting) == postings.end())
            postings.push_back(posting);
    }
    if (postings.empty())
        return;
    InOwnUnit(ClassName() + QStringLiteral(".misfPostMissingTransactionClick"), [&postings](TDbState* state) {
        for (const int posting : postings)
            TTransactionFX::PostMissingTransaction(state, posting);
    });
    controller->FolioMX().RefreshTransaction();
}

} // namespace vendrix
