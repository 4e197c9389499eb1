/*
 * Serves VAT groups for lookup and for the set-up grid. In set-up, an observer on the client rows
 * numbers each new row: before the insert the highest order number is stored in LOrderNoMax, and
 * the new record then takes the next one. The default group is looked up in the client rows if
 * they are open, otherwise in the query result.
 */
#include "folio/store/AccountVatGroupFX.h"

#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"

#include <algorithm>

namespace vendrix {

namespace {
const QString kOrderNumber = QStringLiteral("OrderNumber");
const QString kPk = QStringLiteral("PkAccountVatGroup");
const QString kProfile = QStringLiteral("Profile");
} // namespace

TAccountVatGroupFX::TAccountVatGroupFX(TDbState* AState)
    : TBaseAccountVatGroupFX(AState, QStringLiteral("TAccountVatGroupFX"))
{
}

TAccountVatGroupFX::~TAccountVatGroupFX() = default;

TAccountVatGroupFX& TAccountVatGroupFX::Shared()
{
    return SharedOpenQuery<TAccountVatGroupFX>(QStringLiteral("TAccountVatGroupFX_Shared"),
                                               [](TAccountVatGroupFX& q) {
                                                   q.TableDef()->GetItem(QStringLiteral("Name")).SortNumber = 1;
                                                   q.SetSqlChanged(true);
                                               });
}

void TAccountVatGroupFX::SelectForSetup()
{
    SetSelectMode(SelectMode().Include(smAuto));
    TAttribute& key = TableDef()->GetItem(kPk);
    key.Visible = false;
    key.Required = false;
    // Attached once only, as a second observer would run both handlers twice for each event.
    if (!FClientObserver)
        FClientObserver = Client().EventSubject().CreateAttached(TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
            if (AMsg == reBeforeInsert)
                BeforeInsert();
            else if (AMsg == reNewRecord)
                NewRecord();
        }));
}

void TAccountVatGroupFX::BeforeInsert()
{
    // Every row the grid holds, new ones too, so that two rows added before a save
    // are not given the same number.
    const TBasicClient& rows = Client();
    const int field = rows.FieldIndex(kOrderNumber);
    // Starting from 0 gives the first row of an empty grid number 1. Gaps stay: 1, 2 and 5 lead to
    // 6.
    int highest = 0;
    for (const TRowSetRow& row : rows.AllRows())
        highest = std::max(highest, row.Current.value(field).toInt());
    LOrderNoMax = highest;
}

void TAccountVatGroupFX::NewRecord()
{
    TBasicClient& rows = Client();
    rows.SetFieldByName(kOrderNumber, LOrderNoMax + 1);
    rows.SetFieldByName(kProfile, 1);
}

// Prefers the first row whose profile is 0, then the first row of the set; returns 0 if the rows
// are closed, empty or not in browse state without such a profile.
int TAccountVatGroupFX::GetDefaultProfileTaxGroupPk()
{
    const bool clientOpen = HasClient() && Client().Active();
    TRowSet& rows = clientOpen ? static_cast<TRowSet&>(Client()) : Result();
    if (!rows.Active())
        return 0;
    // Read from the rows, not through the cursor: a row being edited stays so.
    const int pk = rows.FieldIndex(kPk);
    const int profile = rows.FieldIndex(kProfile);
    for (const TRowSetRow& row : rows.AllRows()) {
        const QVariant value = row.Current.value(profile);
        // A null profile also converts to 0, so it must be ruled out first.
        if (!value.isNull() && value.toInt() == 0)
            return row.Current.value(pk).toInt();
    }
    if (rows.IsEmpty() || rows.State() != dsBrowse)
        return 0;
    // The fallback moves the cursor, so the position is kept and restored for whoever is using the
    // same rows.
    const int keep = rows.RecNo();
    rows.First();
    const int first = rows.FieldValue(pk).toInt();
    rows.SetRecNo(keep);
    return first;
}

} // namespace vendrix
