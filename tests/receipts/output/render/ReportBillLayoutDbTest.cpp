// A bill printed through the output rule's layout: a stored layout of ours with
// the wares in a sub-report, the itemisation of a specified invoice and the name
// list of a reservation head added in its summary (tests/golden/reports/bills/),
// both hidden on a bill without them; a rule without a template, or whose
// template holds no layout of ours, prints today's fixed layout, the same text as
// the text pages of before; a reused item keeps its layout for the same template
// and forgets its sub-reports with another.

#include "receipts/ReceiptReadersFX.h"
#include "receipts/output/ReceiptOutputFixture.h"
#include "reports/engine/ReportEngineFixture.h"
#include "support/GoldenFile.h"

#include "core/platform/CupsPrintSpooler.h"
#include "data/XState.h"
#include "documents/TemplateTL.h"
#include "receipts/ReceiptFX.h"
#include "reports/engine/Report.h"
#include "schema/DatabaseSchema.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

using test::Band;
using test::Data;
using test::Text;

// Prints one stored receipt five times through a single TBillReportItem while the template, the
// itemisation and the name list change from case to case. The fixture stores the layouts built
// here in Templates, and the fake readers and lists supply the guest names. Each case sets its
// switches, calls InitReceipt to rebuild the manager's data and makes a PDF, whose text is
// compared with a golden file or the fixed layout. The cases depend on their order, since the item
// carries its layout and sub-reports from one to the next.
class TListReaders : public TCatalogueReceiptReaders {
public:
    // Two room lines whatever the argument, as many as RoomNameList below gives names.
    int RoomLineCount(int) override { return 2; }
};

class TLists : public IReceiptNameLists {
public:
    // No hall list, so the names on the bill can come from the room list alone.
    std::shared_ptr<TRowSet> HallNameList(int, int) override { return nullptr; }
    std::shared_ptr<TRowSet> RoomNameList(int, const QDate&, const QDate&) override
    {
        // The field name has to match the one the name-list layout prints, NameToPrint.
        auto rows = std::make_shared<TRowSet>(QList<TFieldDef>{TFieldDef{QStringLiteral("NameToPrint"), ftString, 50}});
        for (const char* name : {"Ada Lund", "Bo Dahl"})
            rows->LoadRow({QLatin1String(name)});
        return rows;
    }
};

// Serves for main layouts and sub-reports alike; an empty pipeline name is allowed and used by the
// name lists.
TReportLayout Sub(const QString& AName, const QString& APipeline, std::vector<TReportBand> ABands)
{
    TReportLayout layout;
    layout.Name = AName;
    layout.MainPipeline = APipeline;
    layout.Bands = std::move(ABands);
    return layout;
}

TReportBand SubBand(TReportLayout ALayout)
{
    TReportBand band;
    band.Kind = TBandKind::SubReport;
    // The band takes no height of its own; what it prints comes from the layout it holds.
    band.Height = 0;
    band.SubReport = std::make_shared<TReportLayout>(std::move(ALayout));
    return band;
}

// The bill: its number, the wares, the total.
TReportLayout BillLayout()
{
    TReportLayout layout = Sub(QStringLiteral("Bill"), QStringLiteral("ppdbplBill"), {});
    layout.Bands.push_back(Band(TBandKind::Title, 8,
                                {Text(QStringLiteral("lblBill"), 0, 30, QStringLiteral("Bill no.")),
                                 Data(QStringLiteral("txtBill"), 30, 30, QStringLiteral("Bill"))}));
    // Empty on purpose of the data: the bill is one record, and its lines are printed by the wares
    // sub-report that follows with a pipeline of its own.
    layout.Bands.push_back(Band(TBandKind::Detail, 0, {}));
    layout.Bands.push_back(SubBand(Sub(QStringLiteral("Wares"), QStringLiteral("ppdbplBillWares"),
                                       {Band(TBandKind::Detail, 5,
                                             {Data(QStringLiteral("txtText"), 0, 80, QStringLiteral("Text")),
                                              Data(QStringLiteral("txtTotal"), 100, 30, QStringLiteral("Total"),
                                                   test::kMoney, TTextAlign::Right)})})));
    // Prints the bill's total from the bill's own record, not as a sum over the ware lines.
    layout.Bands.push_back(Band(TBandKind::Summary, 8,
                                {Text(QStringLiteral("lblTotal"), 0, 30, QStringLiteral("Total")),
                                 Data(QStringLiteral("txtResult"), 100, 30, QStringLiteral("WaresResultPrice"),
                                      test::kMoney, TTextAlign::Right)}));
    return layout;
}

// The name-list bill: a heading and the room and hall lists.
TReportLayout NamelistLayout()
{
    // Builds both lists alike. Their names start with "SubRep", which "Wares" in the bill's layout
    // does not; SubReports counts by that beginning.
    const auto names = [](const char* AName) {
        return SubBand(
            Sub(QLatin1String(AName), QString(),
                {Band(TBandKind::Detail, 5, {Data(QStringLiteral("txtName"), 5, 80, QStringLiteral("NameToPrint"))})}));
    };
    TReportLayout layout = Sub(QStringLiteral("Names"), QString(), {});
    layout.Bands.push_back(
        Band(TBandKind::Title, 6, {Text(QStringLiteral("lblNames"), 0, 60, QStringLiteral("Guests"))}));
    layout.Bands.push_back(names("SubReportRoomNameList"));
    layout.Bands.push_back(names("SubReportNameListHall"));
    return layout;
}

class ReportBillLayout : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        if (!TTestDatabase::UsePostgres()) {
            TXStateGuard work(QStringLiteral("ReportBillLayout.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Templates", "PrinterTypeTemplateXtab"});
            work.Commit();
        }
        Insert(1, QStringLiteral("BillLayout"), 2, 0, BillLayout().ToBlob());
        // A blob that ToBlob did not make: the template is found by its name but yields no layout,
        // which is what the "no_layout" case needs.
        Insert(2, QStringLiteral("OldBill"), 2, 0, QByteArrayLiteral("TPF0\x0bTppReport"));
        Insert(3, QStringLiteral("NameListBill"), int(tgReport), rrtNamelistBill, NamelistLayout().ToBlob());
    }

    // The values are bound and not written into the SQL, as the blob is binary. A failed insert is
    // a fatal failure during SetUp, and the test body is then not run.
    void Insert(int ANumber, const QString& AName, int AGroup, int AType, const QByteArray& ABlob)
    {
        QSqlQuery q(db.Db());
        q.prepare(QStringLiteral("INSERT INTO Templates (TemplateNumber, Name, TemplateGroup, TemplateType, Blob)"
                                 " VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(ANumber);
        q.addBindValue(AName);
        q.addBindValue(AGroup);
        q.addBindValue(AType);
        q.addBindValue(ABlob);
        ASSERT_TRUE(q.exec());
    }

    // Counts the sub-reports the item has added to its layout. The stored wares sub-report is left
    // out by its name, so a freshly loaded bill layout counts 0.
    static int SubReports(TBillReportItem& AItem)
    {
        int count = 0;
        for (const TReportBand& band : AItem.Report().Layout().Bands)
            count += band.Kind == TBandKind::SubReport && band.SubReport
                     && band.SubReport->Name.startsWith(QLatin1String("SubRep"));
        return count;
    }
};

} // namespace

TEST_F(ReportBillLayout, TheRulesLayoutPrintsItsSubReportsAndARuleWithoutOneTheFixedLayout)
{
    auto readers = std::make_shared<TListReaders>();
    TServiceInstall<TReceiptReaders, IReceiptReaders> lent(readers);
    TServiceInstall<TReceiptNameLists, IReceiptNameLists> lentLists(std::make_shared<TLists>());
    // Folio 2 is reservation 500's head's invoice folio: a beer and its cash payment.
    Post({"FolioNumber=2", "WareNumber=1", "Pieces=1", "Price=125", "GlobalTransactionNumber=900"});
    Post({"FolioNumber=2", "WareNumber=2", "Pieces=1", "Price=125", "GlobalTransactionNumber=901", "Payment=3"});
    // The key of the stored receipt, with 0 standing for none; the reader below is opened on it.
    const int key = StoredReceipt(2);
    ASSERT_NE(key, 0);
    TFolioFX folio;
    folio.Properties().SetFolioNumber(2);
    folio.Open();
    TReceiptFX receipt;
    receipt.Select4Receipt(false);
    receipt.Properties().SetPkInvoice(key);
    receipt.Open();
    TReceiptMX manager;
    // The manager keeps a plain pointer, so the folio is declared first and outlives it.
    manager.Folio = &folio;
    // One item for all cases: the loads and sub-reports expected below are those of a reused item.
    TBillReportItem item(manager);
    QTemporaryDir folder;
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("bills"));

    struct Case {
        const char* Name;
        const char* Template;
        bool Specified;
        bool Names;
        bool Default;
        // The second case keeps the first one's template and loads nothing. The others change the
        // template and load once.
        int Loads;      // layouts loaded for the case
        // The first case makes two, itemisation and names. The second still has both, though
        // hidden. Back on "BillLayout" at the end there is one, for the names, since that case has
        // no itemisation.
        int SubReports; // made by the time it printed
    } const cases[] = {
        {"spec_and_names", "BillLayout", true, true, false, 1, 2},
        {"without", "BillLayout", false, false, false, 0, 2},
        {"default", "", true, true, true, 1, 0},
        {"no_layout", "OldBill", true, true, true, 1, 0},
        {"again", "BillLayout", false, true, false, 1, 1},
    };
    QByteArray defaultText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both switches must be set before InitReceipt, which decides by them whether SpecCD and
        // RoomNamelistCD exist.
        folio.SetInvoiceSpecified(c.Specified);
        THotelSetupTX::SetSettingBool(hsNamelistBillRoomEnabled, c.Names, 0);
        ASSERT_TRUE(manager.InitReceipt(&receipt));
        ASSERT_EQ(manager.SpecCD() != nullptr, c.Specified);
        ASSERT_EQ(manager.RoomNamelistCD() != nullptr, c.Names);
        TBasicClient& bill = manager.BillCD();
        // InitReceipt has rebuilt the bill, so the fixed time the golden text needs is written
        // again in each case.
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("Now"), QDateTime(QDate(2026, 5, 17), QTime(12, 30)));
        bill.Post();
        manager.SetTemplateNameX(QLatin1String(c.Template));
        if (QLatin1String(c.Name) == QLatin1String("again")) {
            // Set ahead of Pdf so that the sub-reports can be counted between the change of
            // template and the print.
            item.SetTemplateName(manager.TemplateNameX());
            EXPECT_EQ(SubReports(item), 0) << "another template forgets the sub-reports";
        }
        const int loads = item.LayoutLoads();
        QString error;
        const QByteArray pdf = item.Pdf(&error);
        ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
        // In "again" the layout was loaded by the check above, before the counter was read. The
        // difference is then 0, and the comparison adds the 1 that is expected.
        EXPECT_EQ(item.LayoutLoads() - loads + (QLatin1String(c.Name) == QLatin1String("again")), c.Loads);
        EXPECT_EQ(item.DefaultLayout(), c.Default);
        EXPECT_EQ(SubReports(item), c.SubReports);
        const QString file = folder.filePath(QLatin1String(c.Name) + QStringLiteral(".pdf"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pdf);
        out.close();
        const QByteArray text = test::PdfText(file);
        if (c.Specified && !c.Default) {
            // The itemisation's figures, recounted from the beer sold at 125 with 25 % VAT.
            const double net = 125 / 1.25;
            // Net is 125 / 1.25 = 100, so the text must hold a VAT of 25.00 and, below, 125.00
            // beside 100.00. The runs of spaces are part of the match.
            EXPECT_TRUE(text.contains(QStringLiteral("Total VAT:    %1").arg(125 - net, 0, 'f', 2).toUtf8()))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("125.00    %1").arg(net, 0, 'f', 2).toUtf8()))
                << text.toStdString();
        }
        if (c.Default) {
            // The same text as the fixed layout's text pages.
            const QString before = folder.filePath(QStringLiteral("before.pdf"));
            QFile pages(before);
            ASSERT_TRUE(pages.open(QIODevice::WriteOnly));
            // Renders the item's text lines directly, so the default print is compared with a
            // second way to the same page.
            pages.write(RenderTextPages(QStringLiteral("Bill"), item.Lines(48)));
            pages.close();
            EXPECT_EQ(text, test::PdfText(before));
            // Filled by the "default" case and compared in "no_layout". Both have itemisation and
            // names switched on, so their texts can be equal.
            if (defaultText.isEmpty())
                defaultText = text;
            EXPECT_EQ(text, defaultText) << "a template without a layout prints the default";
        }
        // This case has no golden file of its own: its text was just compared with that of
        // "default", which has one.
        if (QLatin1String(c.Name) != QLatin1String("no_layout")) {
            EXPECT_TRUE(golden.Matches(text, QLatin1String(c.Name) + QStringLiteral(".pdf.txt")));
        }
    }
}

} // namespace vendrix
