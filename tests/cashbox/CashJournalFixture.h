#pragma once
// The cash box tables with the audit trail the database keeps: the audit tables,
// the audited tables and their triggers, and the unit of work's user, cash box
// and time given by a provider the test sets (user 7 at 2026-05-17 10:00 unless
// changed).

#include "CashBoxFixture.h"
#include "cashbox/fiscal/AuditTrailFX.h"
#include "data/AuditContext.h"
#include "data/XState.h"
#include "schema/defs/Audit_Log_DataDef.h"
#include "schema/defs/Audit_Log_TransactionAudit_Log_TransactionXTabDef.h"
#include "schema/defs/Audit_Log_TransactionsDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/ProductPriceDef.h"
#include "schema/defs/WareDef.h"

namespace vendrix {

class TCashJournalTest : public TCashBoxTest {
protected:
    void SetUp() override
    {
        TCashBoxTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Audit_Log_Transactions(), &c.Audit_Log_Data(), &c.Audit_Log_TransactionAudit_Log_TransactionXTab(),
                 &c.Ware(), &c.ProductPrice(), &c.Invoice()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        TXStateGuard work(QStringLiteral("CashJournalTest.Trail"));
        CreateCashAuditTrail(*work.State());
        work.Commit();
        TAuditContext::SetProvider([this] { return context; });
    }

    void TearDown() override
    {
        TAuditContext::SetProvider({});
        TCashBoxTest::TearDown();
    }

    bool TableExists(const QString& ATable)
    {
        const QStringList tables = db.Db().tables();
        for (const QString& table : tables)
            if (table.compare(ATable, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // Runs a statement in a unit of work of its own.
    void Change(const QString& ASql)
    {
        TXStateGuard work(QStringLiteral("CashJournalTest.Change"));
        work.State()->Execute(ASql);
        work.Commit();
    }

    TAuditContextValues context{7, 0, QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
};

} // namespace vendrix
