/*
 * Shows a folio's receipt rows in an editable grid and tells the user which row stopped a save.
 * The rows live in the controller's client data set; dsMaster presents them as a table model, and
 * TBillGridModel on top swaps numbers for names without changing the data. SetXX installs the
 * handler for refused rows, and ScreenBinder rebuilds both models and sets up the columns. The
 * grid must let go of its model before dsMaster is replaced or destroyed.
 */
#include "folio/screens/BillForm.h"

#include "core/Dialog.h"
#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "receipts/ReceiptEditFX.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptMX.h"
#include "receipts/ReceiptXX.h"

#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QPushButton>
#include <QTableView>

namespace vendrix {

namespace {

// The receipt's key is shown, never edited. The hotel, staff, layout and
// template are shown by name and edited by number; a number nothing has is shown
// as it is, so the row a save would refuse stands out.
class TBillGridModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Set by ScreenBinder after the source model is attached; -1 matches no column, so until then
    // no cell is locked.
    int KeyColumn = -1;
    // Captions and References are keyed by column number, not by field, so they hold only for the
    // model they were filled for.
    QHash<int, QString> Captions;
    QHash<int, TReceiptReference> References;
    // Only the display role is changed; the edit role still gives the number, so an editor opens
    // on the key and not on the name.
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const QVariant value = QIdentityProxyModel::data(AIndex, ARole);
        if (ARole != Qt::DisplayRole || !References.contains(AIndex.column()))
            return value;
        const QVariant number = QIdentityProxyModel::data(AIndex, Qt::EditRole);
        bool valid = false;
        const int key = number.toInt(&valid);
        // An empty cell, text that is no number, and keys of 0 or less name nothing, so no lookup
        // is made for them.
        if (number.isNull() || !valid || key <= 0)
            return value;
        const TReceiptReference kind = References.value(AIndex.column());
        auto& names = FNames[kind];
        auto found = names.find(key);
        // An empty answer is stored too, so an unknown number is looked up once and not on each
        // repaint.
        if (found == names.end())
            found = names.insert(key, TReceiptEditFX::ReferenceName(kind, key));
        return found->isEmpty() ? value : QVariant(*found);
    }

private:
    // Read once per number while the window is open.
    mutable QHash<int, QHash<int, QString>> FNames;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override
    {
        if (ARole == Qt::DisplayRole && AOrientation == Qt::Horizontal && Captions.contains(ASection))
            return Captions.value(ASection);
        return QIdentityProxyModel::headerData(ASection, AOrientation, ARole);
    }
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override
    {
        Qt::ItemFlags flags = QIdentityProxyModel::flags(AIndex);
        return AIndex.column() == KeyColumn ? flags & ~Qt::ItemIsEditable : flags;
    }
};

} // namespace

TformBill::TformBill(QWidget* AOwner) : TFormChildBase(AOwner)
{
    setObjectName(QStringLiteral("formBill"));
    setWindowTitle(tr("Bills"));
    cxBill = new QTableView(PanelMain);
    cxBill->setObjectName(QStringLiteral("cxBill"));
    cxBill->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A widget can have only one layout, so one already on the panel is used and a new one is made
    // only when there is none.
    if (QLayout* box = PanelMain->layout())
        box->addWidget(cxBill);
    else
        (new QVBoxLayout(PanelMain))->addWidget(cxBill);
    for (QPushButton* button : {bbZoom, bbEdit, bbInsert, bbDelete})
        button->setVisible(false);
}

// dsMaster is a member and is destroyed right after this body, while cxBill is a child widget that
// the QWidget base deletes later.
TformBill::~TformBill()
{
    // The grid lets go of the model before the model goes.
    cxBill->setModel(nullptr);
}

// Null when no controller is bound or when it is of another type; SetXX and ScreenBinder then stop
// after the base's part.
TReceiptXX* TformBill::ReceiptXX() const
{
    return dynamic_cast<TReceiptXX*>(XX());
}

// The base runs first, so that ReceiptXX() already finds the new controller.
void TformBill::SetXX(TBaseXX* AValue)
{
    TFormChildBase::SetXX(AValue);
    TReceiptXX* controller = ReceiptXX();
    if (!controller)
        return;
    // A refused row is never accepted: the user is told which and why.
    controller->SetHandleInvalidData([this, controller](TDataSet*, TValidateDataSet*) {
        // InvalidRow() tells which receipt failed and which reference is missing. For receipt 12
        // with an unknown staff number the message names receipt 12 and "Staff"; with rrNone the
        // row is still refused, but without a message.
        const TReceiptXX::TInvalidRow& row = controller->InvalidRow();
        QString what;
        switch (row.Missing) {
        case rrHotel:
            what = tr("Hotel");
            break;
        case rrStaff:
            what = tr("Staff");
            break;
        case rrLayout:
            what = tr("Layout");
            break;
        case rrTemplate:
            what = tr("Template");
            break;
        case rrNone:
            return false;
        }
        TDialog::MessageDLGCenter(
            this, tr("Receipt %1 cannot be saved: the %2 it names does not exist.").arg(row.PkInvoice).arg(what),
            mtWarning, {mbOK});
        return false;
    });
}

void TformBill::ScreenBinder()
{
    TFormChildBase::ScreenBinder();
    TReceiptXX* controller = ReceiptXX();
    if (!controller)
        return;
    TBasicClient& rows = controller->MX().Receipt().Client();
    // Detached first, because the next line destroys the old dsMaster and with it the old proxy,
    // its child.
    cxBill->setModel(nullptr);
    dsMaster = std::make_unique<TRowSetModel>(&rows);
    // Owned by dsMaster, so each rebind starts with a new proxy and an empty cache of names.
    auto* shown = new TBillGridModel(dsMaster.get());
    shown->setSourceModel(dsMaster.get());
    cxBill->setModel(shown);
    // Turns a field name into its column in dsMaster; the callers below treat a negative result as
    // a field that has no column. The identity proxy keeps the same column numbers.
    const auto column = [&](const char* AField) {
        return dsMaster->ColumnOfField(rows.FieldIndex(QLatin1String(AField)));
    };
    shown->KeyColumn = column("PkInvoice");
    const struct {
        const char* Field;
        QString Caption;
    } captions[] = {{"BillNumber", tr("Bill")},     {"InvoiceNumber", tr("Invoice")}, {"FkBillLayout", tr("Layout")},
                    {"FkTemplate", tr("Template")}, {"FkCustomerHotel", tr("Hotel")}, {"FkStaff", tr("Staff")}};
    for (const auto& c : captions)
        if (const int at = column(c.Field); at >= 0)
            shown->Captions.insert(at, c.Caption);
    const struct {
        const char* Field;
        TReceiptReference Kind;
    } references[] = {
        {"FkCustomerHotel", rrHotel}, {"FkStaff", rrStaff}, {"FkBillLayout", rrLayout}, {"FkTemplate", rrTemplate}};
    for (const auto& r : references)
        if (const int at = column(r.Field); at >= 0)
            shown->References.insert(at, r.Kind);
    const QStringList shownFields = {
        QStringLiteral("PkInvoice"),       QStringLiteral("CreatedDate"),  QStringLiteral("CancelDate"),
        QStringLiteral("ReceiptNumber"),   QStringLiteral("ReceiptType"),  QStringLiteral("BillNumber"),
        QStringLiteral("InvoiceNumber"),   QStringLiteral("FkBillLayout"), QStringLiteral("FkTemplate"),
        QStringLiteral("FkCustomerHotel"), QStringLiteral("FkStaff")};
    // Columns outside the list are hidden, not removed, so column numbers stay valid for the
    // captions, references and key column set above.
    for (int at = 0; at < dsMaster->columnCount(); ++at) {
        const int field = dsMaster->FieldOfColumn(at);
        cxBill->setColumnHidden(at, !shownFields.contains(rows.FieldDefs(field).Name, Qt::CaseInsensitive));
    }
    // The proxy passes the sort on to dsMaster, so both keep the same row order.
    cxBill->sortByColumn(shown->KeyColumn, Qt::AscendingOrder);
    // Even with every trigger on, the key column stays closed, because flags() takes its editable
    // flag away.
    cxBill->setEditTriggers(controller->Editable() ? QAbstractItemView::AllEditTriggers
                                                   : QAbstractItemView::NoEditTriggers);
    // Starts on the first receipt's layout; with no rows the index is invalid and no cell becomes
    // current.
    if (const int layout = column("FkBillLayout"); layout >= 0)
        cxBill->setCurrentIndex(shown->index(0, layout));
}

} // namespace vendrix
