/*
 * Writes one value through the row set's own Edit, SetFieldByName and Post, so its events run as
 * for any edit, with ReadOnly lifted meanwhile.
 */
#include "data/sets/CurrentRow.h"

#include "data/sets/BasicClient.h"
#include "data/sets/ExtQuery.h"

namespace vendrix {

void SetCurrentRowValue(TExtQuery& AQuery, const QString& AFieldName, const QVariant& AValue)
{
    TRowSet* rows = AQuery.HasClient() && AQuery.Client().Active() ? static_cast<TRowSet*>(&AQuery.Client())
                                                                   : &AQuery.Result();
    const bool readOnly = rows->ReadOnly;
    rows->ReadOnly = false;
    // Puts the flag back even when a step below raises.
    struct TRestore {
        TRowSet* Rows;
        bool ReadOnly;
        ~TRestore() { Rows->ReadOnly = ReadOnly; }
    } restore{rows, readOnly};
    // A row already being edited gets the value but stays unposted.
    const bool editing = rows->State() == dsEdit || rows->State() == dsInsert;
    if (!editing)
        rows->Edit();
    rows->SetFieldByName(AFieldName, AValue);
    if (!editing)
        rows->Post();
}

} // namespace vendrix
