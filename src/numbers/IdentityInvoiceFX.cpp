/*
 * Loads the cash-id rows into an editable result, changes them there and writes them back row by
 * row. SelectIdentityCash prepares the statement, and opening the query lifts the result's
 * read-only state. GetId also places the cursor, which CashIdUpdate relies on. ApplyUpdates then
 * gives every pending row a statement of its own.
 */
#include "numbers/IdentityInvoiceFX.h"

#include "numbers/SeriesRowsFX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/IdentityInvoiceDef.h"

namespace vendrix {

namespace {

const QString cashSeries = QStringLiteral("CASHIDENTITY");

} // namespace

TIdentityInvoiceFX::TIdentityInvoiceFX(TDbState* AState)
    : TExtQuery(AState, QStringLiteral("TIdentityInvoiceFX"), &OrvantaDef().IdentityInvoice())
{
}

void TIdentityInvoiceFX::SetActive(bool AValue)
{
    // The base call comes first and Active() is asked afterwards, so an open that did not succeed
    // leaves the read-only flag alone.
    TExtQuery::SetActive(AValue);
    if (AValue && Active())
        Result().ReadOnly = false;
}

void TIdentityInvoiceFX::SelectIdentityCash()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectIdentityCash"), QStringLiteral("SELECT II.*"));
    SelectSQL().Add(QStringLiteral("FROM IdentityInvoice II"));
    SelectSQL().Add(QStringLiteral("WHERE II.DBTableName = '%1'").arg(cashSeries));
    SetOrderBySQL(QStringLiteral("ORDER BY II.FkDepartment"));
}

int TIdentityInvoiceFX::GetId(int AFkDepartment)
{
    // A successful Locate makes the row current for a following CashIdUpdate. A stored counter of
    // 0 reads the same as a missing row.
    if (!Active() || !Locate(TIdentityInvoiceDef::FkDepartment(), {AFkDepartment}))
        return 0;
    return GetAsInteger(TIdentityInvoiceDef::IdentityField());
}

void TIdentityInvoiceFX::CashIdInsert(int AFkDepartment, int AIdValue, int AFkCustomerHotel)
{
    Result().Append();
    Result().SetFieldByName(TIdentityInvoiceDef::DbTableName(), cashSeries);
    Result().SetFieldByName(TIdentityInvoiceDef::FkDepartment(), AFkDepartment);
    Result().SetFieldByName(TIdentityInvoiceDef::IdentityField(), AIdValue);
    Result().SetFieldByName(TIdentityInvoiceDef::HotelCustomerNumber(), AFkCustomerHotel);
    Result().Post();
}

void TIdentityInvoiceFX::CashIdUpdate(int AIdValue)
{
    Result().Edit();
    Result().SetFieldByName(TIdentityInvoiceDef::IdentityField(), AIdValue);
    Result().Post();
}

void TIdentityInvoiceFX::ApplyUpdates()
{
    if (!Active() || !Result().Modified())
        return;
    TRowSet& rows = Result();
    InTransaction(*State(), [&] {
        for (int i = 0; i < rows.RecordCount(); ++i) {
            rows.SetRecNo(i);
            if (rows.RowStatus() == TRowStatus::Unchanged)
                continue;
            TIdentityInvoiceFX write(State());
            const QVariant counter = rows.FieldByName(TIdentityInvoiceDef::IdentityField());
            const bool inserted = rows.RowStatus() == TRowStatus::Inserted;
            if (inserted)
                write.Insert();
            // A new row's key, or the key the changed row was read with.
            for (const QString& key : {TIdentityInvoiceDef::DbTableName(), TIdentityInvoiceDef::FkDepartment(),
                                       TIdentityInvoiceDef::HotelCustomerNumber()})
                write.SetValues(key, inserted ? rows.FieldByName(key) : rows.OriginalValue(rows.FieldIndex(key)));
            // The counter is set twice: before Edit() as the condition "stored value less than the
            // new one", after it as the value to write. With 15 entered and 20 meanwhile in the
            // table, 20 < 15 fails and the row keeps 20.
            if (!inserted) {
                write.SetValues(TIdentityInvoiceDef::IdentityField(), counter);
                write.SetOperator(TIdentityInvoiceDef::IdentityField(), {oiwLessThan});
                write.Edit();
            }
            write.SetValues(TIdentityInvoiceDef::IdentityField(), counter);
            write.ExecSQL();
        }
    });
    // Comes after the transaction, so an exception leaving it keeps the rows marked as changed.
    rows.MergeChangeLog();
}

} // namespace vendrix
