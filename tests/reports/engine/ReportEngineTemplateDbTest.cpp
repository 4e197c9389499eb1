// Layouts by name: a stored row of the till's templates holding a layout of ours
// wins over the built-in one of that name, its blob is read once per process, the
// same name again loads nothing, the print-dialog flag stays, an unknown name or
// a blob that is no layout of ours and has no built-in stand-in raises.

#include "ReportEngineFixture.h"

#include "core/OrvantaException.h"
#include "data/PoolFixture.h"
#include "data/sets/BaseQuery.h"
#include "documents/TemplateFX.h"
#include "reports/engine/ReportTemplates.h"
#include "schema/DatabaseSchema.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ReportEngineTemplate : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("ReportEngineTemplate.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Templates", "PrinterTypeTemplateXtab"});
        work.Commit();
        TReportLayout slip;
        slip.Name = QStringLiteral("pprCCSlip");
        slip.Bands.push_back(
            test::Band(TBandKind::Title, 5, {test::Text(QStringLiteral("lbl"), 0, 50, QStringLiteral("Stored slip"))}));
        Insert(1, QStringLiteral("pprCCSlip"), slip.ToBlob());
        Insert(2, QStringLiteral("SalesList"), test::SalesLayout().ToBlob());
        Insert(3, QStringLiteral("OldLayout"), QByteArrayLiteral("TPF0\x0bTppReport"));
    }

    // A template of the till's output rules (group 2).
    void Insert(int ANumber, const QString& AName, const QByteArray& ABlob)
    {
        QSqlQuery q(db.Db());
        q.prepare(QStringLiteral("INSERT INTO Templates (TemplateNumber, Name, TemplateGroup, TemplateType, Blob)"
                                 " VALUES (?, ?, 2, 0, ?)"));
        q.addBindValue(ANumber);
        q.addBindValue(AName);
        q.addBindValue(ABlob);
        ASSERT_TRUE(q.exec());
    }
};

TEST_F(ReportEngineTemplate, AStoredLayoutWinsIsReadOnceAndTheSameNameLoadsNothing)
{
    TReport stored;
    stored.SetTemplateName(QStringLiteral("pprCCSlip"));
    EXPECT_EQ(stored.Layout().Bands.at(0).Components.at(0).Text, QStringLiteral("Stored slip"));
    TReport builtIn;
    builtIn.SetTemplateName(QStringLiteral("pprBillSpec"));
    EXPECT_EQ(builtIn.Layout().MainPipeline, QStringLiteral("dbplBillSpec")) << "no row: the built-in layout";

    TReport first;
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    first.SetTemplateName(QStringLiteral("SalesList"));
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread() - before, 1u) << "the row's blob, read on first use";
    EXPECT_EQ(first.Layout().ToJson(), test::SalesLayout().ToJson());
    TReport second;
    const quint64 again = TBaseQuery::StatementsRunOnThisThread();
    second.SetTemplateName(QStringLiteral("saleslist"));
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), again) << "the second use runs no statement";
    EXPECT_EQ(second.TemplateName(), QStringLiteral("saleslist"));

    // The same name keeps the layout as it stands; another keeps the print-dialog flag.
    second.EditLayout().Name = QStringLiteral("changed at run time");
    second.ShowPrintDialog = true;
    second.SetTemplateName(QStringLiteral("SalesList"));
    EXPECT_EQ(second.Layout().Name, QStringLiteral("changed at run time"));
    second.SetTemplateName(QStringLiteral("pprBillSpec"));
    EXPECT_EQ(second.Layout().Name, QStringLiteral("pprBillSpec"));
    EXPECT_TRUE(second.ShowPrintDialog);
}

TEST_F(ReportEngineTemplate, AnUnknownNameOrAForeignBlobWithoutABuiltInRaises)
{
    TReport report;
    report.SetTemplateName(QStringLiteral("SalesList"));
    EXPECT_THROW(report.SetTemplateName(QStringLiteral("NoSuchLayout")), EOrvantaException);
    EXPECT_THROW(report.SetTemplateName(QStringLiteral("OldLayout")), EOrvantaException);
    EXPECT_EQ(report.TemplateName(), QStringLiteral("SalesList")) << "a failed load keeps the layout it had";
    EXPECT_TRUE(BuiltInReportLayoutNames().contains(QStringLiteral("pprCCSlip")));
}

TEST_F(ReportEngineTemplate, TemplatesAreFoundByGroupAndTypeInTheListWithoutDocuments)
{
    db.Exec("INSERT INTO Templates (TemplateNumber, Name, TemplateGroup, TemplateType) VALUES (9, 'Name list', 1, 7)");
    TTemplateFX& all = TTemplateFX::SharedEmptyBlob();
    ASSERT_TRUE(all.LocateByGroupAndType(tgReport, rrtNamelistBill));
    EXPECT_EQ(all.FieldByName(QStringLiteral("Name")).toString(), QStringLiteral("Name list"));
    EXPECT_FALSE(all.FieldExists(QStringLiteral("Blob")));
    EXPECT_FALSE(all.LocateByGroupAndType(tgReport, 3));
}

} // namespace

} // namespace vendrix
