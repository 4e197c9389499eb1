/*
 * Lists the requestors for picking and maintenance, identified by RequestorID, and opens the
 * requestor edit dialog for a single row. The base dialog does the work; this class sets which
 * columns show and how a row is found by its key.
 */
#include "channel/ui/OTARequestorLookupListDialog.h"

#include "channel/ui/OTARequestorLookupEditDialog.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {
const QString kKey = QStringLiteral("RequestorID");
} // namespace

TOTARequestorLookupListDialog::TOTARequestorLookupListDialog(QWidget* AOwner) : TLookupListDialog(AOwner)
{
    setObjectName(QStringLiteral("OTARequestorLookupListDialog"));
}

void TOTARequestorLookupListDialog::InitFromXX()
{
    // The base call comes first because the field settings below are made on the rows it leaves in
    // place.
    TLookupListDialog::InitFromXX();
    // The grid shows the company name and the code; the number stays in the rows.
    TBasicClient* rows = MasterSource();
    if (!rows)
        return;
    for (int f = 0; f < rows->FieldCount(); ++f) {
        // Taken by reference, so the changes land in the row set's own definitions and not in a
        // copy.
        TFieldDef& field = rows->FieldDefs(f);
        const bool name = field.Name.compare(QStringLiteral("CompanyName"), Qt::CaseInsensitive) == 0;
        const bool code = field.Name.compare(QStringLiteral("ID"), Qt::CaseInsensitive) == 0;
        field.Visible = name || code;
        if (name)
            field.DisplayLabel = tr("Company name");
        else if (code)
            field.DisplayLabel = tr("ID");
    }
}

int TOTARequestorLookupListDialog::KeyValue()
{
    return MasterSource()->FieldByName(kKey).toInt();
}

void TOTARequestorLookupListDialog::SetKeyValue(int AValue)
{
    PositionOnKey(kKey, AValue, QStringLiteral("TOTARequestorListDialog"));
}

TLookupEditDialog* TOTARequestorLookupListDialog::CreateEditDialog()
{
    return new TOTARequestorLookupEditDialog;
}

} // namespace vendrix
