// The printing set-up tables: the kitchen and terminal printer lists, printer-type
// keys and copy counts, copying rules to another terminal and the shared paper
// tray selections.

#include "data/sets/BasicClient.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/output/PaperTraySetupFX.h"
#include "session/output/PrinterFX.h"
#include "session/output/PrinterSetupFX.h"
#include "session/output/PrinterTypeFX.h"

#include <set>

namespace vendrix {

namespace {

class PrinterFX : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("PrinterFX.SetUp"));
        TDatabaseSchema::CreateTables(work.State(),
                                      {"Printers", "PrinterTypes", "PrinterSetupXTab", "PaperTraySetup", "Terminals"});
        work.Commit();
        db.Exec("INSERT INTO Terminals (TerminalNumber, Name) VALUES (1, 'TILL-1')");
        db.Exec("INSERT INTO Terminals (TerminalNumber, Name) VALUES (2, 'TILL-2')");
        db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath, EscapeCode) VALUES"
                " (1, ' Kitchen ', 'Kitchen HP', NULL), (2, 'Receipt', 'Receipt', '[p0[25][250]'),"
                " (3, 'Office', 'Office', NULL)");
        // Printer-type keys equal their kinds except the second kitchen type.
        db.Exec("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name, CashNoOfCopies,"
                " LedgerVoucherNoOfCopies) VALUES (4, 4, 'Kitchen', 2, 3), (14, 14, 'Sale', 0, 2),"
                " (15, 15, 'Invoice', 1, 2), (30, 4, 'Kitchen bar', 1, 1), (1, 1, 'Bill', 1, 1)");
        // Rules 1 to 4, numbered by the table, so that copies get the next numbers.
        for (const char* rule : {"1, 4, 1, 'Kitchen', 1, 3, NULL", "1, 14, 2, 'Sale', 2, 3, 5",
                                 "2, 15, 1, 'Invoice', 3, 4, 6", "2, 4, 2, 'Kitchen', 1, 3, NULL"})
            db.Exec(QStringLiteral("INSERT INTO PrinterSetupXTab (TerminalNumber, PrinterTypeNumber, SortNumber, Name,"
                                   " PrinterNumber, OutputDevice, FkTemplate) VALUES (%1)")
                        .arg(QLatin1String(rule)));
    }

    static std::set<int> Numbers(TExtQuery& AQ, const QString& AField)
    {
        std::set<int> out;
        for (AQ.First(); !AQ.Eof(); AQ.Next())
            out.insert(AQ.FieldByName(AField).toInt());
        return out;
    }
};

TEST_F(PrinterFX, KitchenAndTerminalPrinterLists)
{
    TPrinterFX kitchen;
    kitchen.SelectKitchen();
    kitchen.Open();
    ASSERT_EQ(kitchen.RecordCount(), 1) << "distinct, although two rules name it";
    EXPECT_EQ(kitchen.FieldByName("Name").toString(), "Kitchen") << "trimmed";
    EXPECT_EQ(kitchen.FieldByName("FullPath").toString(), "Kitchen HP");

    TPrinterFX till;
    till.SelectSetup("TILL-2");
    till.Open();
    EXPECT_EQ(Numbers(till, "PrinterNumber"), (std::set<int>{1, 3})) << "the terminal's own rules";
    EXPECT_EQ(Numbers(till, "PrinterTypeNumber"), (std::set<int>{4, 15}));

    TPrinterFX all;
    all.SelectSetup(QString());
    all.Open();
    EXPECT_EQ(all.RecordCount(), 4);

    TPrinterFX& shared = TPrinterFX::SharedPrinterSetup("TILL-1");
    EXPECT_EQ(&TPrinterFX::SharedPrinterSetup("TILL-2"), &shared) << "later calls get the first instance";
    EXPECT_EQ(Numbers(shared, "PrinterNumber"), (std::set<int>{1, 2}));
    EXPECT_EQ(TPrinterFX::SharedKitchen().RecordCount(), 1);
}

// A rule names its printer type by the type's key, which is not always its
// kind: the kitchen's printers are those of every type of the kitchen kind, and
// no rule of a type whose key happens to equal the kitchen's kind.
TEST_F(PrinterFX, TheKitchenPrintersAreTheRulesOfTheKitchenTypesByTheirKeys)
{
    // The kitchen type's key becomes 41, and 4 the key of the tickets' type.
    db.Exec("UPDATE PrinterTypes SET PkPrinterType = 41 WHERE PkPrinterType = 4");
    db.Exec("UPDATE PrinterSetupXTab SET PrinterTypeNumber = 41 WHERE PrinterTypeNumber = 4");
    db.Exec("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name) VALUES (4, 19, 'Ticket')");
    db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (4, 'Tickets', 'Tickets')");
    for (const char* rule : {"2, 30, 5, 'Kitchen bar', 3, 3", "1, 4, 6, 'Tickets', 4, 3"})
        db.Exec(QStringLiteral("INSERT INTO PrinterSetupXTab (TerminalNumber, PrinterTypeNumber, SortNumber, Name,"
                               " PrinterNumber, OutputDevice) VALUES (%1)")
                    .arg(QLatin1String(rule)));
    TPrinterFX kitchen;
    kitchen.SelectKitchen();
    kitchen.Open();
    EXPECT_EQ(Numbers(kitchen, "PrinterNumber"), (std::set<int>{1, 3}))
        << "the kitchen types 41 and 30; not the tickets' type 4";
}

TEST_F(PrinterFX, PrinterTypeKeysAndCopyCounts)
{
    TPrinterTypeFX closed;
    EXPECT_EQ(closed.PkByKind(dtKitchen), 0);
    EXPECT_EQ(closed.PkByKindCSV(dtKitchen), "");
    EXPECT_EQ(closed.GetCopyCount(dtKitchen, false, false), 0);

    TPrinterTypeFX& types = TPrinterTypeFX::Shared();
    types.Locate("PkPrinterType", {15});
    const int position = types.RecNo();
    EXPECT_EQ(types.PkByKind(dtKitchen), 4);
    EXPECT_EQ(types.PkByKindCSV(dtKitchen), "4, 30");
    EXPECT_EQ(types.PkByKindCSV(dtSale), "14");
    EXPECT_EQ(types.PkByKindCSV(dtTicket), "");
    EXPECT_EQ(types.PkByKind(dtTicket), 0);
    EXPECT_EQ(types.RecNo(), position) << "the key lookups leave the position alone";

    struct Case {
        TDocumentType Kind;
        bool LedgerVoucher, Fiscal;
        int Copies;
    } cases[] = {
        {dtKitchen, false, true, 2}, // the kitchen takes the cash count also for a fiscal payment
        {dtKitchen, true, false, 2}, // and also for a ledger voucher
        {dtInvoice, true, true, 2},  // a ledger voucher takes its own count
        {dtInvoice, false, true, 1}, // a fiscal payment prints once
        {dtSale, false, false, 0},   // a cash count below 1 prints nothing
        {dtSale, false, true, 1},    // and once for a fiscal payment
        {dtTicket, false, false, 0}, // no type of that kind
    };
    for (const Case& c : cases)
        EXPECT_EQ(types.GetCopyCount(c.Kind, c.LedgerVoucher, c.Fiscal), c.Copies)
            << DocumentTypeNames[c.Kind].toStdString() << " " << c.LedgerVoucher << c.Fiscal;

    TPrinterTypeFX editor;
    editor.Select4OutputRule();
    editor.Open();
    EXPECT_EQ(Numbers(editor, "PkPrinterType"), (std::set<int>{4, 14, 15, 30})) << "no deprecated kinds";
    EXPECT_TRUE(editor.FieldExists("SortNumber"));
}

TEST_F(PrinterFX, RulesAreCopiedToATerminalOnceAndDifferingNamesAreSeen)
{
    TXStateGuard work(QStringLiteral("PrinterFX.Copy2Terminal"));
    TPrinterSetupFX rules(work.State());
    rules.Client().Open();
    EXPECT_TRUE(rules.DiffNameInList("Name"));
    EXPECT_FALSE(rules.DiffNameInList("NoSuchField"));
    EXPECT_EQ(rules.Client().RecNo(), 0);

    // Rule 1 (kitchen) is on terminal 2 already apart from its sort number; rule 2 is new there.
    rules.Copy2Terminal(2, {1, 2});
    rules.Copy2Terminal(2, {1, 2});
    ASSERT_TRUE(rules.ApplyClientUpdates());
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE TerminalNumber = 2"), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PrinterSetupXTab WHERE TerminalNumber = 2 AND Name = 'Sale'"
                     " AND SortNumber = 0 AND PrinterNumber = 2 AND OutputDevice = 3 AND FkTemplate = 5"
                     " AND PrinterTypeNumber = 14 AND FkCountry IS NULL"),
              1);
    EXPECT_GT(Scalar("SELECT MIN(PkOutputRule) FROM PrinterSetupXTab"), 0) << "the copy got its identity";

    TPrinterSetupFX same;
    same.Client().Open();
    same.Client().SetFilter(
        [&](const QVariantList& v) { return v[same.Client().FieldIndex("Name")].toString() == "Kitchen"; });
    same.Client().SetFiltered(true);
    EXPECT_FALSE(same.DiffNameInList("Name"));
}

TEST_F(PrinterFX, SharedTraySelectionsAnswerTheirOwnRowsInEitherOrder)
{
    db.Exec("INSERT INTO PaperTraySetup (DocTypeNumber, DocumentPart, PrinterNumber, Tray) VALUES"
            " (4, 1, 1, 2), (14, 2, 2, 1), (15, 2, 2, 3), (15, 1, 3, 4)");
    // SelectSetup: every tray of a printer the terminal's rules use; SelectSetup2: only
    // those whose type is the rule's.
    auto trays = [](TExtQuery& q) {
        std::set<std::pair<int, int>> out;
        for (q.First(); !q.Eof(); q.Next())
            out.insert({q.FieldByName("PrinterNumber").toInt(), q.FieldByName("DocTypeNumber").toInt()});
        return out;
    };
    using Trays = std::set<std::pair<int, int>>;
    for (bool setup2First : {false, true}) {
        RestartNexusForTests();
        pool = GetStateCollection();
        pool->Init(ptNormal, db.ConnectionString());
        if (setup2First)
            TPaperTraySetupFX::SharedSetup2("TILL-1");
        EXPECT_EQ(trays(TPaperTraySetupFX::SharedSetup("TILL-1")), (Trays{{1, 4}, {2, 14}, {2, 15}}));
        EXPECT_EQ(trays(TPaperTraySetupFX::SharedSetup2("TILL-1")), (Trays{{1, 4}, {2, 14}}));
    }
    TPaperTraySetupFX all;
    all.SelectSetup(QString());
    all.Open();
    EXPECT_EQ(all.RecordCount(), 4);
    TPaperTraySetupFX all2;
    all2.SelectSetup2(QString());
    all2.Open();
    EXPECT_EQ(trays(all2), (Trays{{1, 4}, {2, 14}, {3, 15}}));
}

} // namespace

} // namespace vendrix
