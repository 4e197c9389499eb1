/*
 * Loads a customer's course rows, the instructor roles of one course and its printed certificates,
 * and writes changes back. Each controller owns a manager, whose client dataset holds the rows
 * between RefreshData and ApplyData. The course and role refreshes fill computed columns row by
 * row and then merge the change log, so that later edits stand out as the user's. These two
 * managers write in the state set by SetMyState, not in the one passed to RefreshData. Deleting
 * certificates does not go through ApplyData: it commits its own unit of work and reloads.
 */
#include "customers/courses/CustomerEventsXX.h"

#include "customers/CustomerMX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

const QString fProductNumber = QStringLiteral("ProductNumber");
const QString fPassed = QStringLiteral("IsProductPassed");
const QString fPrice = QStringLiteral("ProductPrice");
// The price as loaded, kept beside the editable ProductPrice; ApplyData compares the two to find
// the rows whose price changed.
const QString fPriceOriginal = QStringLiteral("ProductPriceOriginal");
const QString fCertificates = QStringLiteral("NumberOfCertificates");
const QString fSelectedItems = QStringLiteral("SelectedItems");
const QString fSelected = QStringLiteral("Selected");
const QString fGroupNumber = QStringLiteral("GroupNumber");
const QString fCategoryNumber = QStringLiteral("CategoryNumber");

// A price the grid shows empty (-1, a cleared cell or anything below 0) is no price
// of the customer's own.
std::optional<TCurrency> OwnPrice(const QVariant& AValue)
{
    if (!AValue.isValid() || AValue.isNull())
        return std::nullopt;
    // A value that does not convert becomes -1 and so ends as no price below. Zero passes that
    // test: 0 is an own price of nothing, while -1 means there is none.
    const TCurrency price = TCurrency::VarToCurrencyDef(AValue, TCurrency::FromInt(-1));
    if (price < TCurrency())
        return std::nullopt;
    return price;
}

} // namespace

bool MayDeleteCourseCertificates()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return false;
    // The rights object is shared, so the signed-in user's rights are loaded before it is asked.
    TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
    rights.LoadAccessForUser(login->UserIDNumber());
    return rights.HasAccess(kDeleteCourseCertificateFunction, ppMarketing) == alReadWrite;
}

// ================================================================ the course rows

TBasicClient* TCustomerEventsMX::GetMasterDataset()
{
    // Null until the first RefreshData; ApplyData and Clients() take that as nothing to write or
    // list.
    return fCustomerProductCatGroupXtabFX ? &fCustomerProductCatGroupXtabFX->Client() : nullptr;
}

bool TCustomerEventsMX::RefreshData(TDbState* AState, int ACustomerNumber)
{
    // ApplyData writes for this customer, unless SetCustomerNumber sets another one after the
    // load.
    fCustomerNumber = ACustomerNumber;
    if (!fCustomerProductCatGroupXtabFX)
        fCustomerProductCatGroupXtabFX = std::make_unique<TCustomerProductCatGroupXtabFX>(AState);
    else
        fCustomerProductCatGroupXtabFX->SetState(AState);
    TCustomerProductCatGroupXtabFX& q = *fCustomerProductCatGroupXtabFX;
    TBasicClient& rows = q.Client();
    // The query object is reused between loads, so the rows of the previous customer are closed
    // before the new selection is set.
    rows.Close();
    q.SelectProducts(ACustomerNumber);
    rows.Open();
    // The loop below writes both columns, so their read-only flag has to go first. A column
    // missing from the result has an index below 0 and is skipped.
    for (int field : {rows.FieldIndex(fCertificates), rows.FieldIndex(fSelectedItems)})
        if (field >= 0)
            rows.FieldDefs(field).ReadOnly = false;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int product = rows.FieldByName(fProductNumber).toInt();
        rows.Edit();
        rows.SetFieldByName(
            fCertificates,
            TCustomerProductPassedProductCertificateXtabFX::CustomerNbrOfCertificatesPrinted(ACustomerNumber, product));
        rows.SetFieldByName(fSelectedItems,
                            TCustomerProductsCategoryMX::GetSelectedCategoryNames(AState, ACustomerNumber, product));
        rows.Post();
    }
    // What was read is no change of the user's.
    rows.MergeChangeLog();
    rows.First();
    fPriceModified = false;
    // A caller that copies a customer has to set CopyMode after this refresh; set earlier, it is
    // lost here and ApplyData writes the passes.
    fCopyMode = false;
    return true;
}

bool TCustomerEventsMX::ApplyData()
{
    TBasicClient* rows = GetMasterDataset();
    if (!rows || !rows->Active())
        return true;
    // Posts a row still being edited, so that the walk below starts from finished rows and
    // includes the user's last input.
    if (rows->State() == dsEdit || rows->State() == dsInsert)
        rows->Post();
    // The walk moves the cursor to the end; the position is kept so that the user's current row
    // can be restored afterwards.
    const int current = rows->RecNo();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int product = rows->FieldByName(fProductNumber).toInt();
        if (!fCopyMode) {
            // Only a pass that changes is written: a pass kept keeps its date.
            const bool passed = rows->FieldByName(fPassed).toBool();
            // Asked of the database in the state being written, not taken from the loaded row.
            // Ticked and already stored, or clear and not stored, writes nothing.
            const bool stored = TCustomerProductPassedFX::IsProductPassed(fMyState, fCustomerNumber, product);
            if (passed && !stored)
                TCustomerProductPassedFX::Add(fMyState, fCustomerNumber, product, true);
            else if (!passed && stored)
                TCustomerProductPassedFX::RemoveCustomerIsPassed(fMyState, fCustomerNumber, product);
        }
        const std::optional<TCurrency> price = OwnPrice(rows->FieldByName(fPrice));
        const std::optional<TCurrency> loaded = OwnPrice(rows->FieldByName(fPriceOriginal));
        // Two missing prices count as equal, so a cell going from -1 to empty writes nothing.
        // Loaded 100 and now 80 stores 80; loaded 100 and now empty removes the own price. The
        // pass was handled above, so this skips just the price.
        if (price == loaded)
            continue;
        if (price)
            TCustomerProductPriceFX::Add(fMyState, fCustomerNumber, product, *price);
        else
            TCustomerProductPriceFX::Remove(fMyState, fCustomerNumber, product);
        fPriceModified = true;
    }
    // With no rows the range test fails and the cursor is left alone.
    if (current >= 0 && current < rows->RecordCount())
        rows->SetRecNo(current);
    return true;
}

TCustomerEventsXX::TCustomerEventsXX() : TBaseXX(false, QStringLiteral("TCustomerEventsXX"))
{
    // Gives the manager the controller's own state from the start, so that it can write even when
    // no owner calls SetMyState.
    SetMyState(nullptr);
}

void TCustomerEventsXX::SetMyState(TDbState* AValue)
{
    FMyState = AValue ? AValue : State();
    FCustomerEventsMX.SetMyState(FMyState);
}

bool TCustomerEventsXX::ApplyData()
{
    return Editable() && FCustomerEventsMX.ApplyUpdates(ClassName() + QStringLiteral(".ApplyData"));
}

bool TCustomerEventsXX::RefreshData()
{
    // The manager learns the controller's customer number here; SetCustomerNumber on the
    // controller alone does not reach it. Reading uses State(), even when SetMyState has set
    // another state for writing.
    return FCustomerEventsMX.RefreshData(State(), FCustomerNumber);
}

std::vector<TBasicClient*> TCustomerEventsXX::Clients()
{
    TBasicClient* rows = FCustomerEventsMX.GetMasterDataset();
    // Before the first load the list is empty rather than holding a null pointer.
    return rows ? std::vector<TBasicClient*>{rows} : std::vector<TBasicClient*>{};
}

// ================================================================ the instructor roles

TBasicClient* TCustomerInstructorRoleMX::GetMasterDataset()
{
    return FProductsCategoryXtabFX ? &FProductsCategoryXtabFX->Client() : nullptr;
}

bool TCustomerInstructorRoleMX::ValidateData()
{
    ValidateDataSet().ErrorDeleteAll(QString(), 0);
    return ValidateDataSet().Count() == 0;
}

bool TCustomerInstructorRoleMX::RefreshData(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    FCustomerNumber = ACustomerNumber;
    FProductNumber = AProductNumber;
    if (!FProductsCategoryXtabFX)
        FProductsCategoryXtabFX = std::make_unique<TProductsCategoryXtabFX>(AState);
    else
        FProductsCategoryXtabFX->SetState(AState);
    TBasicClient& rows = FProductsCategoryXtabFX->Client();
    rows.Close();
    // The selection depends on the product alone; whether this customer holds a role is looked up
    // per row in the loop below.
    FProductsCategoryXtabFX->SelectForCustomerInstructorRole(AProductNumber);
    rows.Open();
    if (const int field = rows.FieldIndex(fSelected); field >= 0)
        rows.FieldDefs(field).ReadOnly = false;
    // Only the tick is the user's to change.
    if (const int field = rows.FieldIndex(QStringLiteral("Text")); field >= 0)
        rows.FieldDefs(field).ReadOnly = true;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const bool held = TCustomerProductCatGroupXtabFX::Exists(ACustomerNumber, AProductNumber,
                                                                 rows.FieldByName(fGroupNumber).toInt(),
                                                                 rows.FieldByName(fCategoryNumber).toInt(), AState);
        rows.Edit();
        rows.SetFieldByName(fSelected, held);
        rows.Post();
    }
    // Without this the ticks set by the loop would stay in the change log as if the user had made
    // them.
    rows.MergeChangeLog();
    rows.First();
    return true;
}

bool TCustomerInstructorRoleMX::ApplyData()
{
    TBasicClient* rows = GetMasterDataset();
    if (!rows || !rows->Active())
        return true;
    if (rows->State() == dsEdit || rows->State() == dsInsert)
        rows->Post();
    // Rows are not compared with what is stored: Add also runs for a role already held and Remove
    // for one not held, so both have to cope with that.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int group = rows->FieldByName(fGroupNumber).toInt();
        const int category = rows->FieldByName(fCategoryNumber).toInt();
        if (rows->FieldByName(fSelected).toBool())
            TCustomerProductCatGroupXtabFX::Add(FMyState, FCustomerNumber, FProductNumber, group, category);
        else
            TCustomerProductCatGroupXtabFX::Remove(FMyState, FCustomerNumber, FProductNumber, group, category);
    }
    return true;
}

TCustomerInstructorRoleXX::TCustomerInstructorRoleXX(int ACustomerNumber, int AProductNumber)
    : TBaseXX(false, QStringLiteral("TCustomerInstructorRoleXX")), FCustomerNumber(ACustomerNumber),
      FProductNumber(AProductNumber)
{
    SetMyState(nullptr);
}

void TCustomerInstructorRoleXX::SetMyState(TDbState* AValue)
{
    FMyState = AValue ? AValue : State();
    FCustomerInstructorRoleMX.SetMyState(FMyState);
}

void TCustomerInstructorRoleXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    // The manager gets its copy first; the next line moves the handler away and could leave it
    // empty.
    FCustomerInstructorRoleMX.HandleInvalidData = AValue;
    TBaseXX::SetHandleInvalidData(std::move(AValue));
}

bool TCustomerInstructorRoleXX::ApplyData()
{
    return Editable() && FCustomerInstructorRoleMX.ApplyUpdates(ClassName() + QStringLiteral(".ApplyData"));
}

bool TCustomerInstructorRoleXX::RefreshData()
{
    // Reads in the same state the manager writes in, so roles written there but not yet committed
    // are seen.
    return FCustomerInstructorRoleMX.RefreshData(FMyState, FCustomerNumber, FProductNumber);
}

std::vector<TBasicClient*> TCustomerInstructorRoleXX::Clients()
{
    TBasicClient* rows = FCustomerInstructorRoleMX.GetMasterDataset();
    return rows ? std::vector<TBasicClient*>{rows} : std::vector<TBasicClient*>{};
}

// ================================================================ the printed certificates

TCustomerPrintedCertificatesMX::TCustomerPrintedCertificatesMX(TDbState* AState) : TImplementedBaseMX(AState)
{
    // MasterFX() is used right below, so the queries must exist first. In this constructor's body
    // virtual calls already reach the GetMasterFXClass of this class; from a base constructor they
    // would not.
    CreateFXs();
    TSelectModeSet mode = MasterFX()->SelectMode();
    // Adds the custom mode to those already set instead of replacing them.
    mode.Include(smCustom);
    MasterFX()->SetSelectMode(mode);
}

TExtQueryClass TCustomerPrintedCertificatesMX::GetMasterFXClass()
{
    return [](TDbState* AState) -> std::unique_ptr<TExtQuery> {
        return std::make_unique<TCustomerProductPassedProductCertificateXtabFX>(AState);
    };
}

TCustomerProductPassedProductCertificateXtabFX* TCustomerPrintedCertificatesMX::GetMasterFX() const
{
    // The cast holds because the factory above creates exactly this type; change the two together.
    return static_cast<TCustomerProductPassedProductCertificateXtabFX*>(MasterFX());
}

TCustomerPrintedCertificatesXX::TCustomerPrintedCertificatesXX(int ACustomerNumber, int AProductNumber,
                                                               const QString& AFullname)
    : TImplementedBaseXX(false, QStringLiteral("TCustomerPrintedCertificatesXX")), FCustomerNumber(ACustomerNumber),
      FProductNumber(AProductNumber), FFullname(AFullname), FMayDelete(MayDeleteCourseCertificates())
{
    FMyState = State();
    // MX() casts to this manager type without a check, so no other type may be set here.
    SetMX(std::make_unique<TCustomerPrintedCertificatesMX>(State()));
}

bool TCustomerPrintedCertificatesXX::RefreshData()
{
    TCustomerProductPassedProductCertificateXtabFX* master = MX()->GetMasterFX();
    // The master is closed before its selection changes; RefreshData1 then runs the inherited
    // refresh on the new selection.
    master->Client().Close();
    master->SelectForCustomerCertificates(FProductNumber, FCustomerNumber);
    return MX()->RefreshData1();
}

TCertificateDeletion TCustomerPrintedCertificatesXX::DeleteCertificates(const QList<int>& ACertificateIds)
{
    // The right must have been held when the controller was created and must still be held now, so
    // one withdrawn in between refuses. This comes before the empty check: without the right, an
    // empty list also gives cdRefused.
    if (!FMayDelete || !MayDeleteCourseCertificates())
        return cdRefused;
    if (ACertificateIds.isEmpty())
        return cdNone;
    {
        TXStateGuard work(ClassName() + QStringLiteral(".DeleteCertificates"));
        for (int id : ACertificateIds) {
            // Read before the removal, because afterwards the certificate that leads to the
            // template name is gone.
            const QString name = TProductCertificateFX::GetProductCertificateTemplateName(work.State(), id);
            // An id listed twice fails as well: with 5 and 5, the second pass finds no link any
            // more, and the exception also undoes the first removal.
            if (!TProductCertificateMX::RemoveCertificateFromCustomer(work.State(), id, FCustomerNumber))
                throw EOrvantaException(ClassName(), QStringLiteral("DeleteCertificates"),
                                        QCoreApplication::translate("vendrix::TCustomerPrintedCertificatesXX",
                                                                    "Certificate %1 is not the customer's.")
                                            .arg(id));
            // The note is written in the same unit of work, so it disappears with the removal when
            // a later certificate fails.
            TCustomerMX::AddCustomerFollowUp(
                work.State(), FCustomerNumber,
                QCoreApplication::translate("vendrix::TCustomerPrintedCertificatesXX", "Removed certificate ") + name);
        }
        // One commit after the loop makes it all or nothing; an exception before it leaves the
        // block uncommitted.
        work.Commit();
    }
    // Runs after the guard's block has ended, so the list shows the committed result; an exception
    // above skips it.
    ReloadData();
    return cdDeleted;
}

} // namespace vendrix
