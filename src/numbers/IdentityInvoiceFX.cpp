#include "numbers/IdentityInvoiceFX.h"

#include "schema/OrvantaDef.h"
#include "schema/defs/IdentityInvoiceDef.h"

namespace {

const QString cashSeries = QStringLiteral("CASHIDENTITY");

} // namespace

TIdentityInvoiceFX::TIdentityInvoiceFX(TDbState* AState)
    : TExtQuery(AState, QStringLiteral("TIdentityInvoiceFX"), &OrvantaDef().IdentityInvoice())
{
}

void TIdentityInvoiceFX::SetActive(bool Value)
{
    TExtQuery::SetActive(Value);
    if (Value && Active())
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
    TDbState* state = State();
    const bool own = !state->InTransaction();
    if (own)
        state->BeginTrans();
    try {
        TRowSet& rows = Result();
        for (int i = 0; i < rows.RecordCount(); ++i) {
            rows.SetRecNo(i);
            if (rows.RowStatus() == TRowStatus::Unchanged)
                continue;
            TIdentityInvoiceFX write(state);
            const QVariant name = rows.FieldByName(TIdentityInvoiceDef::DbTableName());
            const QVariant department = rows.FieldByName(TIdentityInvoiceDef::FkDepartment());
            const QVariant hotel = rows.FieldByName(TIdentityInvoiceDef::HotelCustomerNumber());
            const QVariant counter = rows.FieldByName(TIdentityInvoiceDef::IdentityField());
            if (rows.RowStatus() == TRowStatus::Inserted) {
                write.Insert();
                write.SetValues(TIdentityInvoiceDef::DbTableName(), name);
                write.SetValues(TIdentityInvoiceDef::FkDepartment(), department);
                write.SetValues(TIdentityInvoiceDef::HotelCustomerNumber(), hotel);
                write.SetValues(TIdentityInvoiceDef::IdentityField(), counter);
                write.ExecSQL();
                continue;
            }
            const int key = rows.FieldIndex(TIdentityInvoiceDef::DbTableName());
            write.SetValues(TIdentityInvoiceDef::DbTableName(), rows.OriginalValue(key));
            write.SetValues(TIdentityInvoiceDef::FkDepartment(),
                            rows.OriginalValue(rows.FieldIndex(TIdentityInvoiceDef::FkDepartment())));
            write.SetValues(TIdentityInvoiceDef::HotelCustomerNumber(),
                            rows.OriginalValue(rows.FieldIndex(TIdentityInvoiceDef::HotelCustomerNumber())));
            write.SetValues(TIdentityInvoiceDef::IdentityField(), counter);
            write.SetOperator(TIdentityInvoiceDef::IdentityField(), {oiwLessThan});
            write.Edit();
            write.SetValues(TIdentityInvoiceDef::IdentityField(), counter);
            write.ExecSQL();
        }
        if (own)
            state->Commit();
    } catch (...) {
        if (own)
            state->RollBack();
        throw;
    }
    Result().MergeChangeLog();
}
