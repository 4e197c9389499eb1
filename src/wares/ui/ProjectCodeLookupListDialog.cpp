/*
 * Adapts the general list dialog to project codes: it picks the visible column, reads and sets the
 * current key, and tells for each row whether the code passes the check of its MX object. Key
 * access and the check work on the rows of the master source, so they need one to be set.
 */
#include "wares/ui/ProjectCodeLookupListDialog.h"

#include "data/sets/BasicClient.h"
#include "wares/ProjectCodesMX.h"
#include "wares/ProjectCodesXX.h"
#include "wares/ui/ProjectCodeLookupEditDialog.h"

namespace vendrix {

namespace {
const QString kKey = QStringLiteral("PK_ProjectCode");
} // namespace

TProjectCodeLookupListDialog::TProjectCodeLookupListDialog(QWidget* AOwner) : TLookupListPeriodDialog(AOwner)
{
    setObjectName(QStringLiteral("ProjectCodeLookupListDialog"));
}

TProjectCodesXX* TProjectCodeLookupListDialog::XX() const
{
    return static_cast<TProjectCodesXX*>(TLookupListPeriodDialog::XX());
}

void TProjectCodeLookupListDialog::InitFromXX()
{
    TLookupListPeriodDialog::InitFromXX();
    // The grid shows the name only; the dates and the key stay in the rows.
    TBasicClient* rows = MasterSource();
    if (!rows)
        return;
    for (int f = 0; f < rows->FieldCount(); ++f) {
        TFieldDef& field = rows->FieldDefs(f);
        // Each field is set explicitly, so one added to the rows later stays hidden too.
        field.Visible = field.Name.compare(QStringLiteral("Name"), Qt::CaseInsensitive) == 0;
        if (field.Visible)
            field.DisplayLabel = tr("Name");
    }
}

int TProjectCodeLookupListDialog::KeyValue()
{
    return MasterSource()->FieldByName(kKey).toInt();
}

void TProjectCodeLookupListDialog::SetKeyValue(int AValue)
{
    PositionOnKey(kKey, AValue, QStringLiteral("TProjectCodeLookupListDialog"));
}

bool TProjectCodeLookupListDialog::CheckFiltration(int ARow)
{
    TBasicClient* rows = MasterSource();
    // Reading another row's key means moving the record pointer. The old position is restored
    // before the check, so the user's current row does not change.
    const int keep = rows->RecNo();
    rows->SetRecNo(ARow);
    const QVariant key = rows->FieldByName(kKey);
    rows->SetRecNo(keep);
    // A row without a key is checked as -1, not as 0, which toInt would give.
    return XX()->MX()->Check(key.isNull() ? -1 : key.toInt());
}

TLookupEditDialog* TProjectCodeLookupListDialog::CreateEditDialog()
{
    return new TProjectCodeLookupEditDialog;
}

} // namespace vendrix
