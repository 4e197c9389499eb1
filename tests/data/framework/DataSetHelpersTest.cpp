/*
 * Runs the dataset helpers against row sets held in memory, so no database is needed. Several
 * tests start from Wares(), which builds a fresh set per call and leaves the cursor on the first
 * row; some helpers work from that cursor, so the order of calls inside a test matters. Edits go
 * through Edit() or Append(), SetFieldByName() and Post(), and count as changes until they are
 * cancelled. A stub entity that counts calls covers the open and apply mode logic of its base
 * class. The last tests make fields by type and move blobs between fields and a stream.
 */
#include "data/sets/DataSetHelpers.h"
#include "data/sets/StoredProc.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The rows are not sorted by Id, Name or Sort, so a test can tell row order from sorting: Id runs
// 3, 1, 2. The blanks around Tea show where a helper trims, and the blob field shows where one is
// left out.
std::unique_ptr<TRowSet> Wares()
{
    auto rows = std::make_unique<TRowSet>(QList<TFieldDef>{{"Id", ftInteger, 4},
                                                           {"Name", ftString, 20},
                                                           {"Sort", ftInteger, 4},
                                                           {"Active", ftBoolean, 1},
                                                           {"Picture", ftBlob, 16}});
    rows->LoadRow({3, "Coffee", 7, true, QByteArray("x")});
    rows->LoadRow({1, " Tea ", 12, false, QVariant()});
    rows->LoadRow({2, "Beer", 1, true, QVariant()});
    rows->First();
    return rows;
}

// Writes an item as text=value, so that one comparison covers both.
QStringList Texts(const TValueList& AList)
{
    QStringList out;
    for (const TValueItem& i : AList)
        out << QStringLiteral("%1=%2").arg(i.Text).arg(i.Value);
    return out;
}

} // namespace

// With ClearStrings off, the list keeps x=99. The <All> entry comes next, and the rows follow in
// row order with Id as the value and the blanks around Tea untouched.
TEST(DataSetHelpers, PickListsKeepLeadingEntriesAndPadSortValues)
{
    auto rows = Wares();
    TValueList target{{"x", 99}};
    TToStringsParams p;
    p.DataSet = rows.get();
    p.KeyField = "Id";
    p.ResultField = "Name";
    p.Strings = &target;
    p.ClearStrings = false;
    p.Types = {eqastAll};
    TTDataSet::ToStrings(p);
    EXPECT_EQ(Texts(target), (QStringList{"x=99", "<All>=-4", "Coffee=3", " Tea =1", "Beer=2"}));

    // Clear() sets ClearStrings back as well, so the second call empties the list first and 3
    // entries remain, one per row.
    p.Clear();
    p.DataSet = rows.get();
    p.ResultField = "Name";
    p.SortFieldName = "Sort";
    p.ResultField2 = "Id";
    p.Delimiter = "/";
    p.Strings = &target;
    TTDataSet::ToStrings(p);
    // The text is made of Sort padded to three places, Name, the delimiter and Id: 7 becomes "
    // 7", followed by ". Coffee" and "/3".
    EXPECT_EQ(target.front().Text, QStringLiteral("  7. Coffee/3"));
    EXPECT_EQ(target.size(), 3u);
}

// The export begins at the current row, so from Beer, the last one, there is a single line under
// the header. The blob field Picture is missing from both.
TEST(DataSetHelpers, SeparatedTextLeavesBlobsOutAndStartsAtTheCurrentRow)
{
    auto rows = Wares();
    ASSERT_TRUE(rows->Locate("Id", {2})); // the last row
    QStringList lines;
    TTDataSet::ToCSVFieldStrings(*rows, lines, "|");
    EXPECT_EQ(lines, (QStringList{"Id|Name|Sort|Active", "2|Beer|1|True"}));
    rows->First();
    lines.clear();
    TTDataSet::ToCSVFieldStrings(*rows, lines, ";");
    EXPECT_EQ(lines.at(2), QStringLiteral("1;Tea;12;False"));
    // The ids 3, 1 and 2 in row order, with nothing between them.
    EXPECT_EQ(TTDataSet::ToString(*rows, "Id"), QStringLiteral("312"));
}

// The rows give the order 3, 1, 2 and hence c, a, b. The value 42 has no row and goes to the end.
TEST(DataSetHelpers, SortByDatasetFollowsTheRowsAndKeepsTheRestBehind)
{
    auto rows = Wares();
    TValueList list{{"a", 1}, {"b", 2}, {"z", 42}, {"c", 3}};
    TTDataSet::SortByDataset(*rows, list, "Id");
    EXPECT_EQ(Texts(list), (QStringList{"c=3", "a=1", "b=2", "z=42"}));
}

// Wares become rows, and months become columns in order of first appearance. Tea gets 1 for Jan,
// the record for tea adds 2 for Feb to the same row, and the last record replaces the 1 with 9.
TEST(DataSetHelpers, PivotKeepsTheLastValuePerCell)
{
    TRowSet sales(QList<TFieldDef>{{"Ware", ftString, 20}, {"Month", ftString, 10}, {"Count", ftInteger, 4}});
    for (const QVariantList& r :
         QList<QVariantList>{{"Tea", "Jan", 1}, {"tea", "Feb", 2}, {"Beer", "Jan", 5}, {"Tea", "Jan", 9}})
        sales.LoadRow(r);
    auto pivot = TTClientDataset::CreatePivotDataset("Ware", "Month", "Count", sales);
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->FieldNames(), (QStringList{"Ware", "Jan", "Feb"}));
    ASSERT_EQ(pivot->RecordCount(), 2);
    EXPECT_EQ(pivot->FieldByName("Jan").toInt(), 9) << "values are not summed";
    EXPECT_EQ(pivot->FieldByName("Feb").toInt(), 2) << "vertical texts match without case";
    // A set that was not opened gives an empty pointer and no exception.
    TRowSet closed;
    EXPECT_FALSE(TTClientDataset::CreatePivotDataset("Ware", "Month", "Count", closed));
}

// The keys of the lookup set are the positions in the list from 0, so Card gets 1. The size of 4
// equals the length of both texts.
TEST(DataSetHelpers, LookupTablesTogglesAndRecordCopies)
{
    auto lookup = TTClientDataset::CreateLookUpDataset({"Cash", "Card"}, "Key", "Text");
    EXPECT_EQ(lookup->FieldDefs(1).Size, 4);
    ASSERT_TRUE(lookup->Locate("Text", {"Card"}));
    EXPECT_EQ(lookup->FieldByName("Key").toInt(), 1);

    auto rows = Wares();
    TTClientDataset::ToggleBooleanValue(*rows, "Active", ttToggle);
    EXPECT_FALSE(rows->FieldByName("Active").toBool());
    EXPECT_EQ(rows->ChangeCount(), 1);

    // The fields stand in another order than in Wares(), so the copy has to go by name. The target
    // row is opened by Append() before it is filled and kept by Post() after.
    TRowSet copy(QList<TFieldDef>{{"Name", ftString, 20}, {"Id", ftInteger, 4, false, true, true}});
    copy.Append();
    TTClientDataset::CopyRecord(*rows, copy);
    copy.Post();
    EXPECT_EQ(copy.FieldByName("Name").toString(), QStringLiteral("Coffee"));
    EXPECT_TRUE(copy.IsNull("Id")) << "read-only fields are skipped";
}

// The parameter is registered as @Hotel and found with and without the @, and the procedure is
// found without regard to case. The checks go by the registration and get no state.
TEST(DataSetHelpers, ProcedureParametersAreFoundWithOrWithoutTheirAt)
{
    TStoredProcRegistry::Register("HelperProbe", {{"@Hotel", ftInteger, ptInput, {}}},
                                  [](TDbState&, TProcParams&) { return 0; });
    EXPECT_TRUE(TStoredProcCL::StoredProcExists(nullptr, "helperprobe"));
    EXPECT_FALSE(TStoredProcCL::StoredProcExists(nullptr, ""));
    EXPECT_TRUE(TStoredProcCL::CheckIfParameterExists(nullptr, "HelperProbe", "Hotel"));
    EXPECT_TRUE(TStoredProcCL::CheckIfParameterExists(nullptr, "HelperProbe", "@Hotel"));
    EXPECT_FALSE(TStoredProcCL::CheckIfParameterExists(nullptr, "HelperProbe", "Other"));
}

// One row is changed, one deleted and one added, which makes 3 changes. The deleted row, Tea, has
// left the set, but its values are kept in DeletedRows().
TEST(RowSet, EditsKeepOriginalValuesUntilMergedOrCancelled)
{
    auto rows = Wares();
    rows->Edit();
    rows->SetFieldByName("Name", "Espresso");
    rows->Post();
    rows->Next();
    rows->Delete();
    rows->Append();
    rows->SetFieldByName("Id", 4);
    rows->Post();
    EXPECT_EQ(rows->ChangeCount(), 3);
    // The cursor was on the appended row. RowStatus() and OriginalValue() speak of the current
    // row, so it has to go back to the edited one.
    rows->First();
    EXPECT_EQ(rows->RowStatus(), TRowStatus::Modified);
    EXPECT_EQ(rows->OriginalValue(1).toString(), QStringLiteral("Coffee"));
    ASSERT_EQ(rows->DeletedRows().size(), 1u);
    EXPECT_EQ(rows->DeletedRows()[0].at(0).toInt(), 1);
    // Undoes all three edits: Espresso is Coffee again, Tea is back and the row with Id 4 is gone.
    rows->CancelUpdates();
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(rows->ChangeCount(), 0);
    EXPECT_TRUE(rows->Locate("Name", {"Coffee"}));
    rows->ReadOnly = true;
    EXPECT_THROW(rows->Edit(), EOrvantaException);
}

// Row numbers count from 0. After the loop Eof() is true while RecNo() stays on the last row, 2.
// Of the three Prior() calls, two lead to row 0 and the third has nowhere to go.
TEST(RowSet, NavigationStopsAtTheEnds)
{
    auto rows = Wares();
    int seen = 0;
    for (rows->First(); !rows->Eof(); rows->Next())
        ++seen;
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(rows->RecNo(), 2);
    rows->Prior();
    rows->Prior();
    rows->Prior();
    EXPECT_TRUE(rows->Bof());
    EXPECT_EQ(rows->RecNo(), 0);
    EXPECT_THROW(rows->FieldByName("Nope"), Exception);
    TRowSet empty(QList<TFieldDef>{{"Id", ftInteger, 4}});
    empty.First();
    EXPECT_TRUE(empty.Eof());
    // An empty set still knows its fields: reading one gives an invalid value, whereas an unknown
    // name throws.
    EXPECT_FALSE(empty.FieldByName("Id").isValid());
}

} // namespace vendrix

#include "data/framework/OrvantaDatasetPITE.h"

namespace vendrix {

namespace {
// An entity that counts what the protocol asks of it.
class TCountingEntity : public TOrvantaDatasetPITE {
public:
    int Applied = 0;
    int Inserted = 0;
    bool IsOpen = false;
    TDbState* XState() const override { return nullptr; }
    void SetXState(TDbState*) override {}
    bool Modified() const override { return false; }
    bool IsBOF() const override { return true; }
    bool IsEOF() const override { return true; }
    bool Active() const override { return IsOpen; }
    // Keeps the flag that Active() returns, so a test can see that Open() of the base class
    // arrives here.
    void SetActive(bool AValue) override { IsOpen = AValue; }
    int Count() const override { return 0; }
    void First() override {}
    void Prior() override {}
    void Next() override {}
    void Last() override {}
    void Insert() override { ++Inserted; }
    void Edit() override {}
    void Browse() override {}
    void Post() override {}
    void Cancel() override {}
    void Delete() override {}
    void ApplyUpdates() override { ++Applied; }
    void CommitUpdates() override {}
    void CancelUpdates() override {}
};
} // namespace

// A new entity is in amInsert, so setting that mode is no change. Going to amDelete applies the
// pending work once.
TEST(DatasetEntity, SwitchingTheApplyModeAppliesFirstAndAppendInserts)
{
    TCountingEntity entity;
    entity.SetApplyMode(amInsert);
    EXPECT_EQ(entity.Applied, 0) << "the same mode applies nothing";
    entity.SetApplyMode(amDelete);
    EXPECT_EQ(entity.Applied, 1);
    EXPECT_EQ(entity.ApplyMode(), amDelete);
    entity.Append();
    EXPECT_EQ(entity.Inserted, 1);
    // The qualified name calls the Open() of the base class directly, without virtual dispatch.
    entity.TOrvantaDatasetPITE::Open();
    EXPECT_TRUE(entity.Active());
}

// Two Nulls are the same whatever their types, but Null is not the same as an empty text or 0.
// Numbers go by value, so 5 matches 5.0 and the text 5, while texts that differ in case differ.
TEST(RowSet, NullAndAnEmptyValueAreDifferentValues)
{
    struct Case {
        QVariant a;
        QVariant b;
        bool same;
    };
    const Case cases[] = {
        {QVariant(QMetaType::fromType<QString>()), QString(""), false},
        {QVariant(QMetaType::fromType<int>()), 0, false},
        {QVariant(), QVariant(QMetaType::fromType<QString>()), true},
        {QString("a"), QString("A"), false},
        {5, 5.0, true},
        {QString("5"), 5, true},
        {1.5, 1.5, true},
        // Documents by their bytes, never as numbers.
        {QByteArray("{\\rtf1 first}"), QByteArray("{\\rtf1 second}"), false},
        {QByteArray("abc"), QByteArray("abc"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameValue(c.a, c.b), c.same) << c.a.typeName() << " / " << c.b.typeName();
    TRowSet rows(QList<TFieldDef>{{"Note", ftString, 10}});
    // Starts as a typed Null, which reads as an empty string just as "" does, so comparing the
    // texts alone would miss the change.
    rows.LoadRow({QVariant(QMetaType::fromType<QString>())});
    rows.Edit();
    rows.SetFieldByName("Note", QString(""));
    rows.Post();
    EXPECT_EQ(rows.ChangeCount(), 1) << "clearing NULL to an empty text is a change";
}

namespace {

// Text and memo fields keep the given size, while numbers and time stamps get 0. ftAutoInc becomes
// a plain integer type chosen by its size: 4 gives ftInteger and 2 gives ftSmallint.
TEST(DataSetHelpers, FieldsAreMadeByTypeAndUnknownKindsAreRefused)
{
    TRowSet rows(QList<TFieldDef>{{"Id", ftInteger, 4}});
    struct Case {
        TFieldType type;
        int size;
        TFieldType madeType;
        int madeSize;
    };
    const Case cases[] = {
        {ftString, 30, ftString, 30},     {ftInteger, 4, ftInteger, 0},  {ftCurrency, 8, ftCurrency, 0},
        {ftAutoInc, 4, ftInteger, 0},     {ftAutoInc, 2, ftSmallint, 0}, {ftMemo, 10, ftMemo, 10},
        {ftTimeStamp, 8, ftTimeStamp, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("F%1").arg(++n);
        const TFieldDef& field = CreateDataSetField(rows, name, c.type, true, c.size);
        EXPECT_EQ(field.DataType, c.madeType) << n;
        EXPECT_EQ(field.Size, c.madeSize) << n;
        EXPECT_TRUE(field.Required && field.Visible) << n;
    }
    // An existing field (any case) is given back, not made twice.
    const int count = rows.FieldCount();
    // Field 0 is Id, so F1 is field 1. The type and size passed here differ from those of F1 and
    // do not matter to the lookup.
    EXPECT_EQ(&CreateDataSetField(rows, "f1", ftInteger, false, 0), &rows.FieldDefs(1));
    EXPECT_EQ(rows.FieldCount(), count);

    // Gives the error text, or <made> when nothing is thrown, so a missing refusal shows as a
    // failed comparison.
    const auto message = [&](TFieldType type, int size) {
        try {
            CreateDataSetField(rows, "Bad", type, false, size);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<made>");
    };
    EXPECT_EQ(message(ftAutoInc, 8), "DataComponents.CreateField: ftAutoInc. Unknown size (8!");
    EXPECT_EQ(message(ftUnknown, 0), "DataComponents.CreateField: Unknown DataType (0!");
}

TEST(DataSetHelpers, BlobsAndFiltersMoveThroughTheHelpers)
{
    TRowSet rows(
        QList<TFieldDef>{{"Id", ftInteger, 4}, {"Note", ftMemo, 0}, {"Copy", ftBlob, 0}, {"Name", ftString, 10}});
    rows.LoadRow({1, QString::fromUtf8("Æble ı"), QVariant(), "a"});
    rows.LoadRow({2, QVariant(), QVariant(), "b"});
    EXPECT_TRUE(TTDataSet::CheckIfFieldDefExists("NOTE", &rows));
    EXPECT_FALSE(TTDataSet::CheckIfFieldDefExists("Other", &rows));
    EXPECT_FALSE(TTDataSet::CheckIfFieldDefExists("Note", nullptr));

    rows.First();
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // The text has 6 characters and so takes 6 * 2 = 12 bytes in the stream; as UTF-8 it would
    // take 8.
    ASSERT_TRUE(TTDataSet::LoadFromBlob(&rows, "Note", &stream));
    // The stream is back at its start, so SaveToBlob() can read it below.
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.size(), 12) << "two bytes a character";
    rows.Next();
    rows.Edit();
    ASSERT_TRUE(TTDataSet::SaveToBlob(&stream, &rows, "Name"));
    // Note is Null in the second row, and copying a Null counts as a success.
    EXPECT_TRUE(TTDataSet::CopyBlob(rows, "Note", rows, "Copy"));
    rows.Post();
    EXPECT_EQ(rows.FieldByName("Name").toString(), QString::fromUtf8("Æble ı"));
    EXPECT_FALSE(TTDataSet::SaveToBlob(nullptr, &rows, "Name"));
    rows.Edit();
    EXPECT_THROW(TTDataSet::CopyBlob(rows, "Name", rows, "Copy"), Exception) << "a text field is no blob";
    rows.Cancel();

    // The filter gets the values of a row in field order, so index 0 is Id.
    TTDataSet::FilterSetAndEnable(
        rows, [](const QVariantList& v) { return v.at(0).toInt() == 2; }, true);
    EXPECT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.FieldByName("Id").toInt(), 2);

    // An internal text field may be edited although it is calculated.
    TFieldDef edit = TEditStringField::Create("Remark", 20);
    // Set to read-only, the field still takes the edit below, as its kind is fkInternalCalc.
    edit.ReadOnly = true;
    EXPECT_EQ(edit.FieldKind, fkInternalCalc);
    rows.AddField(edit);
    rows.Edit();
    rows.SetFieldByName("Remark", "kept");
    rows.Post();
    EXPECT_EQ(rows.FieldByName("Remark").toString(), "kept");
}

} // namespace

} // namespace vendrix
