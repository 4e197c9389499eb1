#pragma once
// The posting test's ledger with what bill itemisations and bill prints read:
// the bill tables, the ware translations and bill-type sort tables, the views of
// the bill itemisation (through their numbered migration, as a database gets
// them) and GetFolioBalance; and posting lines written as they are.

#include "PostingFixture.h"
#include "folio/procedures/BillSpecViews.h"
#include "folio/store/procedures/GetFolioBalance.h"
#include "schema/DatabaseSchema.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/TranslationDef.h"
#include "schema/defs/WareBillSortTypesXTabDef.h"
#include "schema/defs/WareGroupBillSortTypesXTabDef.h"

namespace vendrix {

class TBillSpecTest : public TPostingTest {
protected:
    void SetUp() override
    {
        TPostingTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Invoice(), &c.InvoiceTransactionXTab(), &c.Translation(), &c.WareBillSortTypesXTab(),
                 &c.WareGroupBillSortTypesXTab()})
            db.CreateTable(*def);
        if (TTestDatabase::UsePostgres())
            db.Exec(GetFolioBalanceFunction().PostgreSQLCreate);
        TXStateGuard work(QStringLiteral("BillSpecTest.Views"));
        int found = 0;
        for (const TSchemaMigration& migration : TDatabaseSchema::Migrations())
            if (migration.Name == QLatin1String(kBillItemisationMigration) && ++found)
                migration.Run(*work.State(), {});
        ASSERT_EQ(found, 1);
        work.Commit();
    }

    // Writes one posting's lines (a line without a text gets "W" and the ware);
    // gives the transaction number of the first.
    static int WriteLines(TTransactionLineWriter& AWriter, const TPostingValues& APosting,
                          const std::vector<TTransactionLine>& ALines)
    {
        int first = 0;
        for (TTransactionLine line : ALines) {
            if (line.Text.isEmpty())
                line.Text = QStringLiteral("W%1").arg(APosting.Ware);
            const int number = AWriter.Write(APosting, line);
            if (!first)
                first = number;
        }
        return first;
    }

    // A line of one piece at a VAT rate.
    static TTransactionLine Line(int AFolio, int AAccount, bool ADebit, const char* AAmount, bool AShown, const char* ARate)
    {
        TTransactionLine line;
        line.Folio = AFolio;
        line.Account = AAccount;
        line.Debit = ADebit;
        line.Amount = TCurrency::FromString(QLatin1String(AAmount)).value();
        line.Pieces = 1;
        line.Shown = AShown;
        line.VATValue = TCurrency::FromString(QLatin1String(ARate)).value();
        return line;
    }

    // A line of a transfer (payment 5), without VAT.
    static TTransactionLine TransferLine(int AFolio, int AAccount, bool ADebit, const char* AAmount, bool AShown)
    {
        TTransactionLine line = Line(AFolio, AAccount, ADebit, AAmount, AShown, "0");
        line.Payment = 5;
        line.VATValue.reset();
        line.Text = QStringLiteral("Transfer");
        return line;
    }
};

} // namespace vendrix
