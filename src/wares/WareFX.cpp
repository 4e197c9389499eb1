/*
 * Builds SQL over the table Ware, positions on the rows of an opened list and answers single-ware
 * questions. The select methods set the SELECT part and the condition methods append lines
 * starting with AND, so a caller combines them on one object before opening it; some selects clear
 * the conditions, and must therefore come before any the caller adds. Searches on an open list run
 * through IndexedRow, which asks a per-column TRowIndex for a row number and falls back to Locate
 * when the index cannot decide. The static lookups and counts run on short-lived queries of their
 * own, while the shared lists are kept under a name and handed out by reference.
 */
#include "wares/WareFX.h"

#include "core/Format.h"
#include "data/sets/BasicClient.h"
#include "data/Nexus.h"
#include "wares/SharedList.h"
#include "settings/HotelSetupTX.h"

#include <QVarLengthArray>
#include <algorithm>

namespace vendrix {

namespace {

// Fixes the list type to TWareFX, so that the callers below can pass a plain lambda that shapes
// the list and, where wanted, opens it.
TWareFX& SharedList(const QString& AName, const std::function<void(TWareFX&)>& AMake)
{
    return SharedWaresList<TWareFX>(AName, AMake);
}

// The first value of a one-value select on a plain query, or nothing.
QVariant FirstValue(TDbState* AState, const QString& ASql, const QString& AParam, const QVariant& AValue)
{
    // A missing row and a NULL in the first column both come back as a null QVariant. The callers
    // rely on this: toInt() then gives 0 and toString() an empty text.
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    // An empty parameter name means the statement has no placeholder. Binding has to happen before
    // Open(), which runs the statement.
    if (!AParam.isEmpty())
        q.CommandParams().Set(AParam, AValue);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

// The placeholder names must match the parameter columns that SelectWithHotelPre adds.
const QString kWareHotels = QStringLiteral("AND IsWareInHotelList(Ware.WareNumber, :HotelNumberCSV, :Operator) = 1");

} // namespace

// An index of one column of the rows a list shows: the first row of each key.
// Numbers are kept as numbers; texts case-folded, in one block of characters
// found by a hash of the folded text, so that a find costs the same for any
// number of rows and touches neither the rows nor a copy of the key.
class TWareFX::TRowIndex {
public:
    // The flag is fixed for the life of the index and decides which of the two hashes is filled
    // and searched: FTexts for texts, FNumbers for numbers.
    explicit TRowIndex(bool AText) : FText(AText) {}

    // Gives a row number from 0, -1 when the key is certainly not there, or -2 when the index
    // cannot tell. IndexedRow turns -2 into a Locate, so the two negative results must stay
    // distinct.
    int Row(const TDataSet& ADataSet, const TRowSet* ARows, const QString& AColumn, const QString& AKey)
    {
        // The index numbers rows by their place in AllRows(), so it is not used while a filter is
        // on. A missing column is settled here as -1, since locating could not find it either.
        if (!ARows || ARows->Filtered())
            return ADataSet.FieldIndex(AColumn) < 0 ? -1 : -2; // no index: the caller locates
        // The index is rebuilt lazily: another row set or a new generation number makes the stored
        // row numbers stale. Several changes between two searches therefore cost one rebuild.
        if (FRows != ARows || FGeneration != ARows->Generation() || !FBuilt)
            Build(ADataSet, *ARows, AColumn);
        // Build leaves FField negative when the column does not exist; the index is then empty and
        // no key can match.
        if (FField < 0)
            return -1;
        if (FText) {
            TFolded folded;
            const auto found = FTexts.constFind(Fold(AKey, folded));
            if (found == FTexts.constEnd())
                return -1;
            if (found->Row == kSharedHash)
                return -2; // two keys share the hash: the caller locates
            // The hash alone proves nothing, so the characters are compared too. A mismatch means
            // the key is absent: had the list held both texts, Build would have marked the hash as
            // shared.
            return Same(*found, folded) ? found->Row : -1;
        }
        // A key that is not a whole number cannot be in a numeric column's index and gives -1, the
        // same as an unknown number.
        bool ok = false;
        const qint64 number = AKey.toLongLong(&ok);
        return ok ? FNumbers.value(number, -1) : -1;
    }

private:
    // Stands in TKey::Row for a hash that two different texts produced. It is negative so that it
    // cannot be mistaken for a row, and Row() reports it as -2.
    static constexpr int kSharedHash = -3;
    using TFolded = QVarLengthArray<char16_t, 64>;
    // Describes one folded text as a slice of FFolded. With "ab12" and then "x9" stored, the
    // slices are offset 0, length 4 and offset 4, length 2. Offsets are kept rather than pointers
    // because the vector may move its memory as it grows.
    struct TKey {
        qsizetype Offset = 0;
        qsizetype Length = 0;
        int Row = -1;
    };

    // Folds the text's code points by their simple case folding into AOut and
    // gives the FNV-1a hash of the result: texts equal without regard to case
    // fold and hash alike.
    static quint64 Fold(QStringView AText, TFolded& AOut)
    {
        // The buffer is reused from row to row in Build, so the previous text has to go first.
        AOut.clear();
        for (qsizetype i = 0; i < AText.size(); ++i) {
            char32_t c = AText[i].unicode();
            // ASCII is folded by arithmetic without a Unicode table lookup: "AB12" becomes "ab12",
            // since A is 65 and a is 97.
            if (c < 128) {
                AOut.append(static_cast<char16_t>(c >= U'A' && c <= U'Z' ? c + 32 : c));
                continue;
            }
            // A surrogate pair is joined into one code point before folding, because half a pair
            // has no case of its own. The ++i skips the low half; a lone surrogate goes on as it
            // is.
            if (QChar::isHighSurrogate(c) && i + 1 < AText.size() && AText[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(static_cast<char16_t>(c), AText[++i].unicode());
            c = QChar::toCaseFolded(c);
            // The folded code point may lie above 0xFFFF and then needs two UTF-16 units again.
            if (QChar::requiresSurrogates(c)) {
                AOut.append(QChar::highSurrogate(c));
                AOut.append(QChar::lowSurrogate(c));
            } else {
                AOut.append(static_cast<char16_t>(c));
            }
        }
        quint64 hash = 1469598103934665603ULL;
        for (const char16_t unit : AOut)
            hash = (hash ^ unit) * 1099511628211ULL;
        return hash;
    }

    bool Same(const TKey& AKey, const TFolded& AFolded) const
    {
        // The length is compared first, so that std::equal does not run past the stored slice when
        // the two texts differ in length.
        return AKey.Length == AFolded.size()
               && std::equal(AFolded.begin(), AFolded.end(), FFolded.begin() + AKey.Offset);
    }

    // Fills the index from scratch for the given rows and column. NULL values are left out, so a
    // search cannot land on a row without a key.
    void Build(const TDataSet& ADataSet, const TRowSet& ARows, const QString& AColumn)
    {
        FTexts.clear();
        FFolded.clear();
        FNumbers.clear();
        FField = ADataSet.FieldIndex(AColumn);
        const std::vector<TRowSetRow>& rows = ARows.AllRows();
        TFolded folded;
        // Going from the last row to the first lets a later write replace an earlier one: with the
        // same key in rows 5 and 2, 5 is stored first and then overwritten by 2. A negative FField
        // skips the loop.
        for (int i = static_cast<int>(rows.size()) - 1; FField >= 0 && i >= 0; --i) {
            const QVariant& value = rows[static_cast<size_t>(i)].Current.at(FField);
            if (value.isNull())
                continue;
            // Walking backwards, the first row of a key is written last and wins.
            if (FText) {
                const quint64 hash = Fold(value.toString(), folded);
                const auto known = FTexts.find(hash);
                if (known == FTexts.end()) {
                    // The offset is the size of FFolded before the text is appended, so this
                    // insert must stay ahead of the next line.
                    FTexts.insert(hash, TKey{static_cast<qsizetype>(FFolded.size()), folded.size(), i});
                    FFolded.insert(FFolded.end(), folded.begin(), folded.end());
                } else if (known->Row != kSharedHash) {
                    // The same text again moves the entry to the earlier row. A different text
                    // with the same hash marks the entry as shared, and it stays so until the next
                    // build.
                    known->Row = Same(*known, folded) ? i : kSharedHash;
                }
            } else {
                FNumbers.insert(value.toLongLong(), i);
            }
        }
        // Records which rows the index describes; Row() compares these values to decide on a
        // rebuild.
        FRows = &ARows;
        FGeneration = ARows.Generation();
        FBuilt = true;
    }

    bool FText;
    // Kept only to recognise the row set by its address; the index does not own it and reads no
    // rows through it.
    const TRowSet* FRows = nullptr;
    quint64 FGeneration = 0;
    bool FBuilt = false;
    int FField = -1;
    QHash<quint64, TKey> FTexts;
    std::vector<char16_t> FFolded; // the folded texts of FTexts, one after another
    QHash<qint64, int> FNumbers;
};

// The bar code index is the one built for texts; ware and customer numbers are compared as
// numbers.
TWareFX::TWareFX(TDbState* AState)
    : TBaseWareFX(AState, QStringLiteral("TWareFX")), FNumberIndex(std::make_unique<TRowIndex>(false)),
      FBarcodeIndex(std::make_unique<TRowIndex>(true)), FHcnIndex(std::make_unique<TRowIndex>(false))
{
}

// Defined here because the unique_ptr members need the complete TRowIndex to delete it, and the
// header only declares that class.
TWareFX::~TWareFX() = default;

int TWareFX::LastDepartmentId() const
{
    // Exist gives the column's position or a negative value; a column that is there but has no
    // value also yields 0.
    const int at = TableDef()->Exist(QStringLiteral("PK_Department"));
    if (at < 0)
        return 0;
    const QVariant value = TableDef()->Items(at).FieldValue;
    return value.isNull() ? 0 : value.toInt();
}

void TWareFX::AddParamColumn(const QString& AExisting, const QString& ANewName)
{
    // The check makes repeated calls harmless: the column is added once and then kept with its
    // value.
    if (TableDef()->Exist(ANewName) < 0)
        TableDef()->Add(TableDef()->GetItem(AExisting), ANewName);
}

// Conditions

void TWareFX::SelectOnlyActive()
{
    // What counts as active is decided in WareActiveCondition(), so the selects that call this
    // method share one rule.
    WhereSQL().Add(WareActiveCondition());
}

void TWareFX::SearchByPaymentTypes(TSetOfPaymentTypes ASetOfPaymentTypes)
{
    // An empty set adds no line, because IN () is not valid SQL; the list is then not restricted
    // by payment type.
    if (!ASetOfPaymentTypes.IsEmpty())
        WhereSQL().Add(QStringLiteral("AND Ware.Payment IN (%1)").arg(FromSetOfToStr(ASetOfPaymentTypes)));
}

void TWareFX::SearchNotByPaymentTypes(TSetOfPaymentTypes ASetOfPaymentTypes)
{
    // Excluding nothing leaves the rows as they are, so the empty set is skipped here too.
    if (!ASetOfPaymentTypes.IsEmpty())
        WhereSQL().Add(QStringLiteral("AND Ware.Payment NOT IN (%1)").arg(FromSetOfToStr(ASetOfPaymentTypes)));
}

void TWareFX::SearchByType(TWareTypeWareSet AWareTypeWareSet)
{
    if (!AWareTypeWareSet.IsEmpty())
        WhereSQL().Add(QStringLiteral("AND Ware.Type IN (%1)").arg(FromSetOf1ToStr(AWareTypeWareSet)));
}

void TWareFX::SelectWithWareGroupNumber(const QString& AWareGroupNumberCSV)
{
    // The numbers become part of the statement's text, so they go through CheckedNumberList first;
    // the class and method name tell it who is asking.
    const QString groups = CheckedNumberList(AWareGroupNumberCSV, ClassName(),
                                             QStringLiteral("SelectWithWareGroupNumber"));
    if (!groups.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Ware.WareGroupNumber IN (%1)").arg(groups));
}

void TWareFX::SelectOnlyForProducts(const QString& AProductList)
{
    const QString products = CheckedNumberList(AProductList, ClassName(), QStringLiteral("SelectOnlyForProducts"));
    // An empty product list selects no ware at all, unlike the empty group list above, which
    // restricts nothing. AND 1 = 0 keeps the statement valid while matching no row.
    WhereSQL().Add(products.isEmpty() ? QStringLiteral("AND 1 = 0")
                                      : QStringLiteral("AND Ware.WareNumber IN (SELECT WareNumber FROM ProductWareXtab"
                                                       " WHERE ProductNumber IN (%1))")
                                            .arg(products));
}

void TWareFX::SelectWithHotels(const QString& AHotelNumberList, TBooleanFunction AOperator)
{
    AddHotelListCondition(*this, QStringLiteral("IsWareInHotelList"), QStringLiteral("Ware.WareNumber"),
                          AHotelNumberList, AOperator);
}

void TWareFX::SelectWithHotelPre()
{
    // Each parameter column borrows the definition of an existing one of a fitting type: WareName
    // for the comma-separated hotel text, Type for the operator's number.
    AddParamColumn(QStringLiteral("WareName"), QStringLiteral("HotelNumberCSV"));
    AddParamColumn(QStringLiteral("Type"), QStringLiteral("Operator"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotel"),
                    QStringLiteral("SELECT WareNumber FROM Ware") + GetTableHintSQL());
}

void TWareFX::SelectWithHotelPost()
{
    // CreateSQL comes last so that the statement includes the hotel test and whatever conditions
    // the caller added since SelectWithHotelPre.
    WhereSQL().Add(kWareHotels);
    CreateSQL();
}

void TWareFX::SelectWithTableDepartment(int ADepartmentNumber)
{
    // Department 0 is a real criterion here; only negative numbers mean no restriction.
    if (ADepartmentNumber < 0)
        return;
    WhereSQL().Add(QStringLiteral("AND Ware.WareNumber IN (SELECT WareNumber FROM WareDepartmentsXtab"
                                  " WHERE FK_Department = %1 AND Type = 3)")
                       .arg(ADepartmentNumber));
}

void TWareFX::SelectWithUserDepartments(int AUserIdNumber)
{
    // The user number is bound as a parameter under a name of its own, apart from the ware
    // columns.
    Params().Set(QStringLiteral("WareUserIdNumber"), AUserIdNumber);
    // Goes from the user to the user's departments and from there to the wares linked with type 1.
    // Subqueries with IN are used instead of joins, so a ware sold at three of the departments
    // still appears once.
    WhereSQL().Add(
        QStringLiteral("AND Ware.WareNumber IN (SELECT WDX.WareNumber FROM WareDepartmentsXtab WDX WHERE WDX.Type = 1"
                       " AND WDX.FK_Department IN (SELECT PDX.FK_Department FROM PersonelDepartmentsXtab PDX"
                       " WHERE PDX.UserIDNumber = :WareUserIdNumber))"));
}

// Selections

void TWareFX::SelectByWare(int AWareNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByWare"),
                    QStringLiteral("SELECT * FROM Ware") + GetTableHintSQL());
    // Drops conditions added earlier, leaving the ware number as the only one set here; a deleted
    // ware is not excluded by this method.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND WareNumber = %1").arg(AWareNumber));
}

void TWareFX::SelectKeyName()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectKeyName"),
                    QStringLiteral("SELECT WareNumber, WareName FROM Ware") + GetTableHintSQL());
}

void TWareFX::SelectByDepartment()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByDepartment"),
                    QStringLiteral("SELECT Ware.*, WareDepartmentsXtab.FK_Department FROM Ware"));
    // The join yields one row per link: a ware sold at departments 2 and 5 appears twice, with
    // FK_Department 2 and 5. WareNumber alone is then no unique key of the list.
    SelectSQL().Add(QStringLiteral("INNER JOIN WareDepartmentsXtab ON WareDepartmentsXtab.WareNumber = Ware.WareNumber"
                                   " AND WareDepartmentsXtab.Type = 1"));
}

void TWareFX::SelectByWareType(int AWareType)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByWareType"), QStringLiteral("SELECT Ware.* FROM Ware"));
    WhereSQL().Clear();
    // The type is compared with Ware.Payment, not with the column Ware.Type that SearchByType
    // uses.
    WhereSQL().Add(QStringLiteral("AND Ware.Payment = %1").arg(AWareType));
}

void TWareFX::SelectByWareAndHotel(TPaymentType AWareType, const QString& AHotelCSV)
{
    // Only conditions are added, so the SELECT part already set on the object stays in force. An
    // empty hotel text skips the hotel test.
    WhereSQL().Add(QStringLiteral("AND Ware.Payment = %1").arg(static_cast<int>(AWareType)));
    if (!AHotelCSV.isEmpty())
        SelectWithHotels(AHotelCSV, bfOR);
    SelectOnlyActive();
}

void TWareFX::SelectByWareGroupType(TWareGroupTypeSet AWareGroupTypeSet)
{
    // Returns before anything is touched, so an earlier selection on the object survives an empty
    // set.
    if (AWareGroupTypeSet.IsEmpty())
        return;
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByWaregroupType"), QStringLiteral("SELECT Ware.* FROM Ware"));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Waregroups WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    // The clearing must precede the group and active conditions; called later it would remove them
    // and let deleted wares in.
    WhereSQL().Clear();
    WhereSQL().Add(
        QStringLiteral("AND WareGroups.Payment IN (%1)").arg(FromSetOfWareGroupTypeToStr(AWareGroupTypeSet)));
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.WareGroupNumber, Ware.SortNumber"));
}

void TWareFX::SelectWithWaregroupInfo(int APK_Department)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithWaregroupInfo"),
        QStringLiteral("SELECT WareGroups.Text AS WaregroupName, WareGroups.SortNumber AS WaregroupSortNumber,"
                       " WareGroups.Payment AS WaregroupPayment, Ware.* FROM Ware"));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Waregroups WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    // The link table is joined only when a department is asked for. Without one, wares that have
    // no department link stay in the list.
    if (APK_Department >= 0) {
        SelectSQL().Add(QStringLiteral("INNER JOIN WareDepartmentsXtab WDX ON WDX.WareNumber = Ware.WareNumber"));
        WhereSQL().Add(QStringLiteral("AND WDX.FK_Department = %1").arg(APK_Department));
    }
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY WareGroups.SortNumber, Ware.SortNumber"));
}

void TWareFX::SelectSharedActive()
{
    TableDef()->PrefixAllAttr(QStringLiteral("Ware"));
    // GetWareCaption reads the aliases WaregroupSortNumber and WaregroupText by name; renaming one
    // here would turn that part of the caption into 0 or an empty text.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSharedActive"),
                    QStringLiteral(" SELECT Ware.*, WG.Text AS WaregroupText, WG.SortNumber AS WaregroupSortNumber,"
                                   " WG.Payment AS WaregroupPayment FROM Ware")
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral(" INNER JOIN Waregroups WG ") + GetTableHintSQL()
                    + QStringLiteral(" ON Ware.WareGroupNumber = WG.WareGroupNumber"));
    // Both tables have a SortNumber, hence the prefixes: groups come in their own order first,
    // then the wares inside each group, with the name deciding between equal numbers.
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY WG.SortNumber, Ware.SortNumber, Ware.WareName"));
}

void TWareFX::SelectOnFolio()
{
    AddParamColumn(QStringLiteral("WareGroupNumber"), QStringLiteral("FolioNumber"));
    // DISTINCT folds several postings of one ware on the folio into a single row. The table goes
    // by the alias W here, so conditions written with the prefix Ware do not fit this select.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectOnFolio"),
        QStringLiteral("SELECT DISTINCT W.WareNumber, W.PLUNumber, W.Note, W.ExternalWareNumber FROM Ware W"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Transactions T ON T.WareNumber = W.WareNumber"));
    // The WHERE is part of the select text itself, and no active condition is added: a ware
    // deleted after posting is still listed.
    SelectSQL().Add(QStringLiteral("WHERE T.FolioNumber = :FolioNumber"));
    CreateSQL();
}

void TWareFX::SelectByVendrixDepartment()
{
    // FkDepartment takes the definition of WareGroupNumber. ParamEqualValues reads both columns
    // back to see what the list is bound to.
    AddParamColumn(QStringLiteral("WareGroupNumber"), QStringLiteral("FkDepartment"));
    // OrderNumber prefers the department's own number: a ware with SortNumber 40 and a link number
    // of 5 sorts as 5, and as 40 when the link number is NULL.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectByVendrixDepartment"),
        QStringLiteral(
            "SELECT CASE WHEN WDX.SortNumber IS NULL THEN Ware.SortNumber ELSE WDX.SortNumber END AS OrderNumber,"
            " Ware.SortNumber, Ware.Color, Ware.WareNumber, Ware.WareName, Ware.Price, WDX.SortNumber AS "
            "DepWareSortNumber,"
            " Ware.PrintZeroPrice, Ware.SortNumber AS WareSortNumber, Ware.BarcodeNumber, Ware.WareGroupNumber,"
            " Ware.AllowZeroPrice, Ware.DiscountValue, Ware.Type, Ware.BonusPointsPlus, Ware.BonusPointsMinus,"
            " Ware.ReservationDiscount, Ware.PLUNumber, Ware.PriorityNumber, Ware.Units,"
            " WG.SortNumber AS WaregroupSortNumber,"
            " WG.Payment AS WaregroupPayment FROM Ware"));
    SelectSQL().Add(QStringLiteral("INNER JOIN WareDepartmentsXtab WDX ON WDX.WareNumber = Ware.WareNumber"
                                   " AND WDX.FK_Department = :FkDepartment AND WDX.Type = 1"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Waregroups WG ON WG.WareGroupNumber = Ware.WareGroupNumber"));
    // A group parameter that is NULL or 0 makes the first half true and lets every group through,
    // so the same statement serves one group and all of them.
    WhereSQL().Add(
        QStringLiteral("AND (COALESCE(:WareGroupNumber, 0) = 0 OR Ware.WareGroupNumber = :WareGroupNumber)"));
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY OrderNumber, Ware.SortNumber"));
    CreateSQL();
}

bool TWareFX::ParamEqualValues(int AWaregroupId, int ADepartmentId) const
{
    // A missing column and a NULL value both count as 0. A list whose criteria were never set
    // therefore equals (0, 0) but not (0, 5).
    const auto criterion = [this](const QString& AName) {
        const int at = TableDef()->Exist(AName);
        if (at < 0)
            return 0;
        const QVariant value = TableDef()->Items(at).FieldValue;
        return value.isNull() ? 0 : value.toInt();
    };
    return criterion(QStringLiteral("WareGroupNumber")) == AWaregroupId
           && criterion(QStringLiteral("FkDepartment")) == ADepartmentId;
}

// Shared lists

TWareFX& TWareFX::SharedActive()
{
    // The lambda shapes the list before opening its client, as the rows come from the statement
    // set at that moment.
    return SharedList(QStringLiteral("TWareFX_SharedActive"), [](TWareFX& list) {
        list.SelectSharedActive();
        list.Client().Open();
    });
}

TWareFX& TWareFX::SharedProduct()
{
    return SharedList(QStringLiteral("TWareFX_SharedProduct"), [](TWareFX& list) {
        list.SelectByWareGroupType(ProductWareGroupTypes());
        list.Client().Open();
    });
}

TWareFX& TWareFX::GetOnFolio()
{
    // The lambda only selects, since the rows depend on a FolioNumber the caller has yet to set.
    // All callers share this one object, so a new folio replaces the rows of the previous one.
    return SharedList(QStringLiteral("TWareFX_GetOnFolio"), [](TWareFX& list) { list.SelectOnFolio(); });
}

// Positioning

TDataSet& TWareFX::CurrentDataset()
{
    // An open client takes precedence over the query's own rows. HasClient() is tested first, so
    // that Client() is not called here when there is none.
    if (HasClient() && Client().Active())
        return Client();
    return *this;
}

// Translates a key into a row number of the current dataset without moving its current row. The
// key travels as text for all three indexes; the numeric ones convert it back.
int TWareFX::IndexedRow(TRowIndex& AIndex, const QString& AColumn, const QString& AKey)
{
    TDataSet& data = CurrentDataset();
    const TRowSet* rows = &data == this ? &Result() : &Client();
    int row = AIndex.Row(data, rows, AColumn, AKey);
    if (row == -2) { // a filtered list (no index), or a key whose hash another shares
        // Locate moves the current row, so the position is saved and put back; moving to the
        // result is left to the callers.
        const int keep = data.RecNo();
        row = data.Locate(AColumn, {AKey}, true) ? data.RecNo() : -1;
        data.SetRecNo(keep);
    }
    return row;
}

bool TWareFX::Find(int AWareNumber)
{
    // Unlike the other searches, this one opens a closed client. After that CurrentDataset() is
    // the client, so the row found belongs to the dataset that is moved below.
    if (!Client().Active())
        Client().Open();
    const int row = IndexedRow(*FNumberIndex, QStringLiteral("WareNumber"), QString::number(AWareNumber));
    if (row < 0)
        return false;
    Client().SetRecNo(row);
    return true;
}

bool TWareFX::MoveTo(TRowIndex& AIndex, const QString& AColumn, const QString& AKey)
{
    // A closed list is reported as not found rather than opened, because the caller may still have
    // parameters to set.
    if (!CurrentDataset().Active())
        return false;
    const int row = IndexedRow(AIndex, AColumn, AKey);
    if (row >= 0)
        CurrentDataset().SetRecNo(row);
    return row >= 0;
}

bool TWareFX::FindByBarcode(const QString& ABarcode)
{
    // An empty bar code is refused before the search; otherwise it could match a ware whose stored
    // bar code is an empty text.
    return !ABarcode.isEmpty() && MoveTo(*FBarcodeIndex, QStringLiteral("BarcodeNumber"), ABarcode);
}

bool TWareFX::FindByHcn(int AHcn)
{
    // Works only on lists that carry a CustomerNumber column; on others the result is false. With
    // several rows for one customer number, the index gives the first.
    return MoveTo(*FHcnIndex, QStringLiteral("CustomerNumber"), QString::number(AHcn));
}

bool TWareFX::LookupWare(int AWareNumber)
{
    if (!CurrentDataset().Active())
        return false;
    return IndexedRow(*FNumberIndex, QStringLiteral("WareNumber"), QString::number(AWareNumber)) >= 0;
}

QString TWareFX::GetWareCaption(int AId, const QString& ATemplateStr)
{
    if (!CurrentDataset().Active())
        return QString();
    const int row = IndexedRow(*FNumberIndex, QStringLiteral("WareNumber"), QString::number(AId));
    if (row < 0)
        return QString();
    const TDataSet& data = CurrentDataset();
    const TRowSet& rows = &data == this ? Result() : Client();
    // Takes the values straight from the stored row, so the caption can be built without moving
    // the current row.
    const QVariantList& values = rows.AllRows()[static_cast<size_t>(row)].Current;
    // A column the list lacks has a negative index, for which value() gives a null QVariant, so
    // the caption shows 0 or an empty text there.
    const auto value = [&](const char* AName) { return values.value(data.FieldIndex(QLatin1String(AName))); };
    return FormatText(ATemplateStr, {value("SortNumber").toInt(), value("WareName").toString(),
                                     value("WaregroupSortNumber").toInt(), value("WaregroupText").toString()});
}

// Single-ware lookups

bool TWareFX::ExistsWareNumber(TDbState* AState, int AWareNumber)
{
    // ReadWare calls the reader only when a row was found, so returning true is enough; the
    // default false covers the unknown ware.
    return ReadWare(AState, AWareNumber, false, [](TWareFX&) { return true; });
}

QString TWareFX::GetWarename(TDbState* AState, int AWareNumber)
{
    return ReadWare(AState, AWareNumber, QString(), [](TWareFX& q) { return q.Properties().WareName(); });
}

int TWareFX::GetWareNumber(TDbState* AState, int AWareGroupNumber, int AWareSortNumber)
{
    TWareFX q(AState);
    // Both values are criteria set before Open(), and the first matching row decides. A result of
    // 0 means no ware was found.
    q.Properties().SetWareGroupNumber(AWareGroupNumber);
    q.Properties().SetSortNumber(AWareSortNumber);
    q.Open();
    return q.Eof() ? 0 : q.Properties().WareNumber();
}

TWareTypeWare TWareFX::GetWareType(int AWareNumber)
{
    // The null state selects the default connection, and wtWare is returned for a missing ware, so
    // an unknown number cannot be told from a plain ware.
    return ReadWare(nullptr, AWareNumber, wtWare, [](TWareFX& q) { return WareTypeWareOf(q.Properties().Type_()); });
}

QString TWareFX::GetNoteText(int AWareNumber)
{
    return ReadWare(nullptr, AWareNumber, QString(), [](TWareFX& q) { return q.Properties().Note(); });
}

bool TWareFX::IsPlaceTextNeeded(int AWareNumber)
{
    return ReadWare(nullptr, AWareNumber, false, [](TWareFX& q) { return q.Properties().IsPlaceTextNeeded(); });
}

QString TWareFX::GetPlaceTextDescription(int AWareNumber)
{
    return ReadWare(nullptr, AWareNumber, QString(), [](TWareFX& q) { return q.Properties().PlaceTextDescription(); });
}

QString TWareFX::GetCarResCategoryCode(int AWareNumber)
{
    // Reads just the one column instead of a full ware record. An unknown ware and a NULL code
    // both give an empty text.
    return FirstValue(nullptr,
                      QStringLiteral("/*TWareFX.GetCarResCategoryCode*/SELECT CarResCategoryCode FROM Ware"
                                     " WHERE WareNumber = :pWareNumber"),
                      QStringLiteral("pWareNumber"), AWareNumber)
        .toString();
}

void TWareFX::SaveNote(TDbState* AXState, int AWareNumber, const QString& ANote)
{
    TWareFX q(AXState);
    q.Properties().SetWareNumber(AWareNumber);
    TBasicClient& client = q.Client();
    client.Open();
    if (client.Eof())
        return;
    // The comparison is case-sensitive and avoids a needless write. A NULL note reads as an empty
    // text, so saving an empty note over it writes nothing.
    const int field = client.FieldIndex(QStringLiteral("Note"));
    if (client.FieldValue(field).toString() == ANote)
        return;
    // Post only completes the edit in the client; ExtApplyUpdates then passes the change on, so
    // the order of these calls matters.
    client.Edit();
    client.SetFieldValue(field, ANote);
    client.Post();
    client.ExtApplyUpdates();
}

// Counts

int TWareFX::GetWaretypeCount(TWareGroupType AWareType)
{
    // A deletion mark up to 1900-01-01 counts as not deleted, just like NULL, so rows holding that
    // date as an empty value are included.
    return FirstValue(
               nullptr,
               QStringLiteral("/*TWareFX.GetWaretypeCount*/SELECT COUNT(*) FROM Ware"
                              " INNER JOIN Waregroups WG ON WG.WareGroupNumber = Ware.WareGroupNumber"
                              " WHERE WG.Payment = :Kind"
                              " AND (Ware.MarkAsDeleted IS NULL OR Ware.MarkAsDeleted <= '1900-01-01 00:00:00.000')"),
               QStringLiteral("Kind"), static_cast<int>(AWareType))
        .toInt();
}

int TWareFX::GetWareAccountCount()
{
    // Only a NULL deletion mark counts here, which is stricter than in GetWaretypeCount. The
    // statement has no placeholder, hence the empty parameter name.
    return FirstValue(nullptr,
                      QStringLiteral("/*TWareFX.GetWareAccountCount*/SELECT COUNT(*) FROM Ware"
                                     " INNER JOIN Waregroups WG ON WG.WareGroupNumber = Ware.WareGroupNumber"
                                     " WHERE WG.Payment = 3 AND Ware.MarkAsDeleted IS NULL"),
                      QString(), QVariant())
        .toInt();
}

int TWareFX::BookkeepingItemCount(TWareGroupType AWareGroupType)
{
    // The -1 tells a switched-off kind apart from a kind that is on but has no wares, which gives
    // 0. The settings matter only for halls and rooms.
    if ((AWareGroupType == wgtHalls && THotelSetupTX::SettingBool(hsHallDisabling, 0))
        || (AWareGroupType == wgtRooms && THotelSetupTX::SettingBool(hsRoomDisabling, 0)))
        return -1;
    return FirstValue(nullptr,
                      QStringLiteral("/*TWareFX.BookkeepingItemCount*/SELECT COUNT(*) FROM Ware"
                                     " WHERE Ware.MarkAsDeleted IS NULL AND Ware.WareGroupNumber IN"
                                     " (SELECT WG.WareGroupNumber FROM Waregroups WG"
                                     " WHERE COALESCE(WG.MarkAsDeleted, '0') = '0' AND WG.Payment = :Kind)"),
                      QStringLiteral("Kind"), static_cast<int>(AWareGroupType))
        .toInt();
}

int TWareFX::GetNextSortNumber(int AWareGroupNumber, const QString& AHotelNumberList)
{
    Q_UNUSED(AHotelNumberList)
    const QVariant next = FirstValue(
        nullptr,
        QStringLiteral("/*TWareFX.GetNextSortNumber*/SELECT MAX(SortNumber) + 1 AS NewSortNumber FROM Ware"
                       " WHERE WareGroupNumber = :Group"
                       " AND (MarkAsDeleted IS NULL OR MarkAsDeleted <= '1900-01-01 00:00:00.000')"),
        QStringLiteral("Group"), AWareGroupNumber);
    // MAX over no rows is NULL and gives 1. A highest number of 7 gives 8, while a highest number
    // of -5 would give -4 and is raised to 1. Nothing is reserved, so two callers asking before
    // either saves get the same number.
    return next.isNull() || next.toInt() < 1 ? 1 : next.toInt();
}

void TWareFX::OrderBySortNumber()
{
    // The prefix requires a select that names the table Ware without an alias.
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.SortNumber"));
}

} // namespace vendrix
