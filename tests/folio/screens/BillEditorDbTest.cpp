// The bill editor's controller on the engine under test: the folio's receipt
// rows are edited only under the lease of the folio's receipts, a row naming a
// hotel, staff member, layout or template that is not there is refused, and a
// save writes every change or none.

#include "FolioManagerFixture.h"
#include "data/sets/BasicClient.h"
#include "folio/screens/BillForm.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptMX.h"
#include "receipts/ReceiptXX.h"

#include <QTableView>

namespace vendrix {
namespace {

class BillEditor : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Bill(10, {Posting(1, 1, 10).Line});
        Bill(11, {Posting(1, 1, 20).Line});
        if (Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 1") == 0)
            db.Exec("INSERT INTO Customer (CustomerNumber, LastName) VALUES (1, 'Hotel')");
        db.Exec("INSERT INTO BillTypes (BillTypeNumber, Text) VALUES (3, 'Bill')");
        db.Exec("INSERT INTO Templates (TemplateNumber, Name) VALUES (4, 'Plain')");
    }

    // Sets the column of the receipt row APkInvoice in the editor.
    static void Edit(TReceiptXX& AEditor, int APkInvoice, const QString& AColumn, const QVariant& AValue)
    {
        TBasicClient& rows = AEditor.MX().Receipt().Client();
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.FieldByName(QStringLiteral("PkInvoice")).toInt() == APkInvoice) {
                rows.Edit();
                rows.SetFieldByName(AColumn, AValue);
                rows.Post();
                return;
            }
        ADD_FAILURE() << "no receipt " << APkInvoice;
    }

    int Stored(int APkInvoice, const char* AColumn)
    {
        return Scalar(QStringLiteral("SELECT COALESCE(%1, 0) FROM Invoice WHERE PkInvoice = %2")
                          .arg(QLatin1String(AColumn))
                          .arg(APkInvoice));
    }
};

TEST_F(BillEditor, IsReadOnlyWhileAnotherHoldsTheFoliosReceipts)
{
    TLease other(TReceiptXX::LeaseKind(), QStringLiteral("1"));
    ASSERT_TRUE(other.Take());
    TReceiptXX editor;
    ASSERT_TRUE(editor.LoadData(1));
    EXPECT_EQ(editor.MX().Receipt().Client().RecordCount(), 2);
    EXPECT_FALSE(editor.Editable());
    EXPECT_TRUE(editor.LeaseHolder().Held);
    // Whatever reaches its rows is never written.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (302, 'U302', '', 'U302', '', 2, 3, 1, 0)");
    Edit(editor, 10, QStringLiteral("FkStaff"), 302);
    EXPECT_FALSE(editor.Modified());
    editor.SaveData();
    EXPECT_FALSE(editor.ApplyData());
    EXPECT_EQ(Stored(10, "FkStaff"), 301);

    other.Release();
    TReceiptXX next;
    ASSERT_TRUE(next.LoadData(1));
    EXPECT_TRUE(next.Editable()) << "the lease is free again";
}

TEST_F(BillEditor, RefusesARowNamingWhatIsNotThereAndSavesAValidEditInOneUnit)
{
    const struct {
        const char* Column;
        int Value;
        TReceiptReference Missing;
    } refused[] = {
        {"FkCustomerHotel", 77, rrHotel},
        {"FkStaff", 999, rrStaff},
        {"FkBillLayout", 55, rrLayout},
        {"FkTemplate", 66, rrTemplate},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Column);
        TReceiptXX editor;
        ASSERT_TRUE(editor.LoadData(1));
        ASSERT_TRUE(editor.Editable());
        // The valid change of the first row goes with the refused second one.
        Edit(editor, 10, QStringLiteral("FkBillLayout"), 3);
        Edit(editor, 11, QString::fromLatin1(c.Column), c.Value);
        EXPECT_FALSE(editor.SaveData());
        EXPECT_EQ(editor.InvalidRow().PkInvoice, 11);
        EXPECT_EQ(editor.InvalidRow().Missing, c.Missing);
        EXPECT_EQ(Stored(10, "FkBillLayout"), 0);
        EXPECT_NE(Stored(11, c.Column), c.Value);
    }

    TReceiptXX editor;
    ASSERT_TRUE(editor.LoadData(1));
    Edit(editor, 10, QStringLiteral("FkBillLayout"), 3);
    Edit(editor, 11, QStringLiteral("FkTemplate"), 4);
    EXPECT_TRUE(editor.SaveData());
    EXPECT_EQ(editor.InvalidRow().Missing, rrNone);
    EXPECT_EQ(Stored(10, "FkBillLayout"), 3);
    EXPECT_EQ(Stored(11, "FkTemplate"), 4);
    EXPECT_FALSE(editor.Modified());
}

TEST_F(BillEditor, ShowsHotelStaffLayoutAndTemplateByNameAndAnUnknownNumberAsItIs)
{
    db.Exec("UPDATE Invoice SET FkBillLayout = 3, FkTemplate = 4 WHERE PkInvoice = 10");
    db.Exec("UPDATE Invoice SET FkTemplate = 66 WHERE PkInvoice = 11");
    auto editor = std::make_unique<TReceiptXX>();
    ASSERT_TRUE(editor->LoadData(1));
    TformBill window;
    window.SetXX(editor.release());
    QAbstractItemModel* grid = window.cxBill->model();
    ASSERT_TRUE(grid);
    const auto columnOf = [grid](const QString& ACaption) {
        for (int at = 0; at < grid->columnCount(); ++at)
            if (grid->headerData(at, Qt::Horizontal).toString() == ACaption)
                return at;
        return -1;
    };
    // A receipt's row by its bill number (the fixture's key + 100).
    const auto cell = [&](int APkInvoice, const QString& ACaption, int ARole) {
        const int bill = columnOf(QStringLiteral("Bill"));
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->index(row, bill).data(Qt::EditRole).toInt() == APkInvoice + 100)
                return grid->index(row, columnOf(ACaption)).data(ARole);
        return QVariant();
    };
    const struct {
        int Receipt;
        const char* Caption;
        const char* Shown;
        int Number;
    } cases[] = {
        {10, "Hotel", "Hotel", 1},    {10, "Staff", "U301", 301}, {10, "Layout", "Bill", 3},
        {10, "Template", "Plain", 4}, {11, "Template", "66", 66}, // nothing has it: the save will say so
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(cell(c.Receipt, QLatin1String(c.Caption), Qt::DisplayRole).toString(), QLatin1String(c.Shown));
        EXPECT_EQ(cell(c.Receipt, QLatin1String(c.Caption), Qt::EditRole).toInt(), c.Number) << "edited by number";
    }
}

} // namespace
} // namespace vendrix
