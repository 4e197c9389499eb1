/*
 * Builds and searches ordered lists of column descriptions and makes the copies that carry search
 * criteria. The columns sit behind shared pointers: Assign lets a copy share a template's columns
 * that hold no criterion, and the non-const Items gives a definition a column of its own before a
 * write. The Add overloads, GetItem and the setters reach an existing column through that
 * accessor, so their writes do not show in another definition. Names are matched
 * case-insensitively, in Exist and in the catalogue's search alike. A table becomes a template
 * when it is added to the catalogue, which has to happen before copies can share the columns it
 * alone holds.
 */
#include "data/TableDef.h"

#include "core/OrvantaException.h"
#include "core/StringTokens.h"

#include <utility>

namespace vendrix {

namespace {

// Case folding maps each UTF-16 unit to one unit, so names of other lengths
// differ; the length is looked at first (a column search compares many names).
// Column names are ASCII nearly always: those letters are folded here, and only
// a name with other characters is left to Qt's full case folding.
bool SameName(const QString& AA, const QString& AB)
{
    if (AA.size() != AB.size())
        return false;
    const char16_t* a = reinterpret_cast<const char16_t*>(AA.constData());
    const char16_t* b = reinterpret_cast<const char16_t*>(AB.constData());
    for (qsizetype i = 0, n = AA.size(); i < n; ++i) {
        const char16_t x = a[i];
        const char16_t y = b[i];
        if (x == y)
            continue;
        // Equal units were passed above, so identical names with non-ASCII letters do not get
        // here; only a differing pair with such a unit needs Qt's folding.
        if (x >= 0x80 || y >= 0x80)
            return AA.compare(AB, Qt::CaseInsensitive) == 0;
        // Only A to Z are shifted by 32 ('A' 65 becomes 'a' 97). Shifting '[' (91) as well would
        // give '{' (123) and make two different names equal.
        const char16_t lx = (x >= u'A' && x <= u'Z') ? char16_t(x + 32) : x;
        const char16_t ly = (y >= u'A' && y <= u'Z') ? char16_t(y + 32) : y;
        if (lx != ly)
            return false;
    }
    return true;
}

QString ValueText(const QVariant& AValue)
{
    // QVariant's own text for a bool is "true" or "false"; the parameter text has it capitalised.
    if (AValue.typeId() == QMetaType::Bool)
        return AValue.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return AValue.toString();
}

// Whether a column is as a copy leaves it (Assign): no criterion, list, prefix or
// bound dataset. Such a column of a template is shared instead of copied.
bool Unconstrained(const TAttribute& AA)
{
    // This has to agree with TAttribute::Assign: whatever Assign drops or does not copy must be
    // tested here, or a shared column would carry it into the copy. The sort number is not tested,
    // because Assign copies it. An explicit null is a valid QVariant, so it counts as a criterion.
    return !AA.FieldValue.isValid() && AA.FieldNull == niwNone && AA.FieldOperator == TOperatorInWhereSet{oiwEquals}
           && !AA.BasicTab && !AA.FieldValues && !AA.FieldNamePrefix && !AA.Syncronized;
}

} // namespace

void TAttribute::Assign(const TAttribute& AAttribute)
{
    Original = AAttribute.Original;
    FieldName = AAttribute.FieldName;
    DataType = AAttribute.DataType;
    FieldSize = AAttribute.FieldSize;
    Required = AAttribute.Required;
    Visible = AAttribute.Visible;
    KeyField = AAttribute.KeyField;
    SortNumber = AAttribute.SortNumber;
    GroupNumber = AAttribute.GroupNumber;
    KeyNames = AAttribute.KeyNames;
    FKeyNames = AAttribute.FKeyNames;
    FTableName = AAttribute.FTableName;
    ResultField = AAttribute.ResultField;
    IsSpecial = AAttribute.IsSpecial;
    IsCurrency = AAttribute.IsCurrency;
    Precision = AAttribute.Precision;
    // From here on the criterion is reset instead of copied, so a copy starts with no value, no
    // NULL rule and "equals" as its operator.
    FieldValue = QVariant();
    FieldNull = niwNone;
    FieldOperator = {oiwEquals};
    BasicTab = nullptr;
}

// The list criterion, the column's prefix and the bound dataset stay as they are; ClearAttrValues
// empties the list itself.
void TAttribute::Clear(bool AFullClear)
{
    FieldValue = QVariant();
    FieldNull = niwNone;
    FieldOperator = {oiwEquals};
    if (AFullClear)
        SortNumber = 0;
}

int TTableDef::Add(const QString& AFieldName, TFieldType ADataType, int ASize, bool ARequired, bool AVisible,
                   bool AKeyField, int ASortNumber, int AGroupNumber, const QString& AKeyNames,
                   const QString& AFKeyNames, const QString& AFTableName, const QString& AResultField)
{
    const int existing = Exist(AFieldName);
    if (existing >= 0) {
        // Items takes a private copy of a shared column first, so redefining it here leaves the
        // template as it was. The size, the flags and the other arguments are ignored for an
        // existing column.
        TAttribute& a = Items(existing);
        a.DataType = ADataType;
        a.KeyNames = AKeyNames;
        a.FKeyNames = AFKeyNames;
        return existing;
    }
    auto a = NewColumn();
    a->Original = true;
    a->FieldName = AFieldName;
    a->DataType = ADataType;
    a->FieldSize = ASize;
    a->Required = ARequired;
    a->Visible = AVisible;
    a->KeyField = AKeyField;
    a->SortNumber = ASortNumber;
    a->GroupNumber = AGroupNumber;
    a->KeyNames = AKeyNames;
    a->FKeyNames = AFKeyNames;
    a->FTableName = AFTableName;
    a->ResultField = AResultField;
    a->FieldOperator = {oiwEquals};
    a->Precision = 0;
    FItems.push_back(std::move(a));
    return Count() - 1;
}

int TTableDef::Add(const QString& AFieldName, bool AIsCurrency, int APrecision, TFieldType ADataType, int ASize,
                   bool ARequired, bool AVisible, bool AKeyField, int ASortNumber, int AGroupNumber,
                   const QString& AKeyNames, const QString& AFKeyNames, const QString& AFTableName,
                   const QString& AResultField)
{
    const int index = Add(AFieldName, ADataType, ASize, ARequired, AVisible, AKeyField, ASortNumber, AGroupNumber,
                          AKeyNames, AFKeyNames, AFTableName, AResultField);
    // Unlike the size and flags passed to the plain Add, these three settings are written to an
    // existing column too.
    TAttribute& a = Items(index);
    a.IsSpecial = true;
    a.IsCurrency = AIsCurrency;
    a.Precision = APrecision;
    return index;
}

int TTableDef::Add(const TAttribute& AAttribute, const QString& ANewFieldName)
{
    const QString name = ANewFieldName.isEmpty() ? AAttribute.FieldName : ANewFieldName;
    const int existing = Exist(name);
    if (existing >= 0) {
        TAttribute& a = Items(existing);
        a.DataType = AAttribute.DataType;
        a.KeyNames = AAttribute.KeyNames;
        a.FKeyNames = AAttribute.FKeyNames;
        // An existing column loses its special mark here, while a new one below takes the mark,
        // currency flag and precision of AAttribute through Assign.
        a.IsSpecial = false;
        return existing;
    }
    auto a = NewColumn();
    a->Assign(AAttribute);
    a->Original = false;
    a->FieldName = name;
    FItems.push_back(std::move(a));
    return Count() - 1;
}

int TTableDef::Add(const QString& AFieldName, const QVariant& AValue)
{
    const int existing = Exist(AFieldName);
    if (existing >= 0) {
        // Only the value changes: a NULL rule or an operator set earlier stays in force with it.
        Items(existing).FieldValue = AValue;
        return existing;
    }
    auto a = NewColumn();
    a->Original = true;
    a->FieldName = AFieldName;
    a->FieldValue = AValue;
    // Assign does not copy this mark, and Unconstrained tests it, so such a column is copied and
    // not shared when the definition is a source.
    a->Syncronized = true;
    FItems.push_back(std::move(a));
    return Count() - 1;
}

int TTableDef::Add(const QString& AFieldName, const TValueList& AValues)
{
    const int existing = Exist(AFieldName);
    if (existing >= 0) {
        // The list is kept beside a single value, which is not cleared; GetAssignedFieldValues
        // shows the single value when both are present.
        Items(existing).FieldValues = AValues;
        return existing;
    }
    auto a = NewColumn();
    a->Original = true;
    a->FieldName = AFieldName;
    a->FieldValues = AValues;
    a->Syncronized = true;
    FItems.push_back(std::move(a));
    return Count() - 1;
}

TAttribute& TTableDef::AddLookup(const QString& AFieldName, const TTableDef& ALookupDef, TDataSet* ALookupDataSet,
                                 const QString& AKeyFieldNames, const QString& ALookupKeyFieldNames,
                                 const QString& ALookupResultFieldName)
{
    // An unknown result column raises here, before this definition has been changed.
    const TAttribute& result = ALookupDef.GetItem(ALookupResultFieldName);
    const int index = Add(AFieldName, result.DataType, result.FieldSize, false, true, false, 0, 0, AKeyFieldNames,
                          ALookupKeyFieldNames, QStringLiteral("virtuel"), ALookupResultFieldName);
    TAttribute& a = Items(index);
    a.BasicTab = ALookupDataSet;
    // Add marks a new column as the table's own; a lookup column shows another table's data, so
    // the mark is taken back.
    a.Original = false;
    return a;
}

TAttribute& TTableDef::Items(int AIndex)
{
    std::shared_ptr<TAttribute>& a = FItems.at(static_cast<size_t>(AIndex));
    // A count above one means that another definition holds this column too. The copy constructor
    // keeps everything, criteria and prefix included, unlike TAttribute::Assign. A reference
    // obtained earlier through a const accessor goes on showing the old column. An index out of
    // range throws std::out_of_range from at().
    if (a.use_count() > 1)
        a = std::make_shared<TAttribute>(*a);
    return *a;
}

int TTableDef::Exist(const QString& AFieldName) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameName(FItems[static_cast<size_t>(i)]->FieldName, AFieldName))
            return i;
    return -1;
}

int TTableDef::Exist(const QString& AFieldName, int AHint) const
{
    // Any hint is accepted: -1, or Count() after the last column was found, just leads to the full
    // search.
    if (AHint >= 0 && AHint < Count() && SameName(FItems[static_cast<size_t>(AHint)]->FieldName, AFieldName))
        return AHint;
    return Exist(AFieldName);
}

TAttribute& TTableDef::GetItem(const QString& AFieldName)
{
    std::as_const(*this).GetItem(AFieldName); // raises for an unknown name
    // The check above matters because Exist gives -1 for an unknown name, which Items would turn
    // into a huge index and a std::out_of_range without the names.
    return Items(Exist(AFieldName));
}

const TAttribute& TTableDef::GetItem(const QString& AFieldName) const
{
    const int index = Exist(AFieldName);
    if (index < 0)
        throw Exception(QStringLiteral("TTableDef.GetItem: TableDef '%1' does not contain an item named '%2'!")
                            .arg(TableName, AFieldName));
    return Items(index);
}

QVariant TTableDef::GetValues(const QString& AFieldName) const
{
    // In a const method this picks the const GetItem, so reading leaves a shared column shared.
    return GetItem(AFieldName).FieldValue;
}
void TTableDef::SetValues(const QString& AFieldName, const QVariant& AValue)
{
    // The non-const GetItem is picked here, so the first write to a shared column copies it.
    GetItem(AFieldName).FieldValue = AValue;
}
QVariant TTableDef::GetValuesIdx(int AIndex) const
{
    return Items(AIndex).FieldValue;
}
void TTableDef::SetValuesIdx(int AIndex, const QVariant& AValue)
{
    Items(AIndex).FieldValue = AValue;
}
TNullInWhere TTableDef::GetNullExt(const QString& AFieldName) const
{
    return GetItem(AFieldName).FieldNull;
}
void TTableDef::SetNullExt(const QString& AFieldName, TNullInWhere AValue)
{
    GetItem(AFieldName).FieldNull = AValue;
}
TOperatorInWhereSet TTableDef::GetOperatorExt(const QString& AFieldName) const
{
    return GetItem(AFieldName).FieldOperator;
}
void TTableDef::SetOperatorExt(const QString& AFieldName, TOperatorInWhereSet AValue)
{
    GetItem(AFieldName).FieldOperator = AValue;
}

void TTableDef::ClearAttrValues(bool AFullClear)
{
    // Only the columns that change are copied from a shared one.
    for (int i = 0; i < Count(); ++i) {
        const TAttribute& a = std::as_const(*this).Items(i);
        // Reaching a column through the non-const Items would copy it even if nothing changed, so
        // columns with nothing to clear are passed over. A sort number counts only for a full
        // clear.
        if (!a.FieldValue.isValid() && a.FieldNull == niwNone && a.FieldOperator == TOperatorInWhereSet{oiwEquals}
            && (!AFullClear || a.SortNumber == 0) && (!a.FieldValues || a.FieldValues->empty()))
            continue;
        TAttribute& own = Items(i);
        own.Clear(AFullClear);
        // The list is emptied but stays present: HasValueList becomes false, yet Unconstrained
        // still sees it, so Assign copies this column instead of sharing it.
        if (own.FieldValues)
            own.FieldValues->clear();
    }
}

void TTableDef::ClearPrefixes()
{
    PrefixAllAttr(QString());
}

void TTableDef::PrefixAllAttr(const QString& APrefix)
{
    FPrefix = APrefix;
    // Only the columns with a prefix of their own change.
    for (int i = 0; i < Count(); ++i)
        if (std::as_const(*this).Items(i).FieldNamePrefix)
            Items(i).FieldNamePrefix.reset();
}

std::shared_ptr<TAttribute> TTableDef::NewColumn() const
{
    auto a = std::make_shared<TAttribute>();
    // PrefixOf falls back to the definition's prefix only when the column's own is unset. With a
    // prefix "T" in force, the empty one set here makes PrefixOf give "" for the new column; the
    // next PrefixAllAttr removes it.
    if (!FPrefix.isEmpty())
        a->FieldNamePrefix = QString();
    return a;
}

void TTableDef::Convert(TAttribute& AAttribute, TFieldType AFieldType, int AFieldSize)
{
    // Writes in place without passing through Items, so AAttribute must come from a non-const
    // accessor; otherwise definitions sharing the column would change too.
    AAttribute.DataType = AFieldType;
    AAttribute.FieldSize = AFieldSize;
}

void TTableDef::RenameAttribute(const QString& AOld, const QString& ANew)
{
    TAttribute& a = GetItem(AOld);
    a.FieldName = ANew;
    a.Original = false;
}

int TTableDef::DeleteAttribute(const QString& AFieldName)
{
    const int index = Exist(AFieldName);
    // Later columns move down by one, so positions kept by a caller no longer fit. A shared column
    // lives on in the other definitions.
    if (index >= 0)
        FItems.erase(FItems.begin() + index);
    return index;
}

QString TTableDef::GetKeyFieldNames() const
{
    QStringList keys;
    for (const auto& a : FItems)
        if (a->KeyField)
            keys << a->FieldName;
    return keys.join(QLatin1Char(';'));
}

QString TTableDef::GetAssignedFieldValues() const
{
    QStringList entries;
    for (const auto& a : FItems) {
        // A single value goes before a list, and an explicit null is left out. A column Id with
        // the value 5 gives the entry "Id=5;"; a list shows its display texts, not the values
        // behind them.
        if (a->HasValue()) {
            entries << a->FieldName + QLatin1Char('=') + ValueText(a->FieldValue) + QLatin1Char(';');
        } else if (a->HasValueList()) {
            QStringList texts;
            for (const TValueItem& item : *a->FieldValues)
                texts << item.Text;
            entries << a->FieldName + QLatin1Char('=') + TString::CommaText(texts) + QLatin1Char(';');
        }
    }
    return TableName + QStringLiteral(" params: ") + TString::CommaText(entries);
}

void TTableDef::Assign(const TTableDef& ASource)
{
    // A template's unconstrained columns, and those this source still shares
    // with its template, are shared; every other column is copied.
    std::vector<std::shared_ptr<TAttribute>> items;
    items.reserve(ASource.FItems.size());
    for (const auto& src : ASource.FItems) {
        // A template shares even columns that it alone holds. For another source, a count above
        // one shows that the column is still shared, so a copy of a copy can share it as well. A
        // column with a criterion is copied in either case, which drops the criterion.
        if ((ASource.FTemplate || src.use_count() > 1) && Unconstrained(*src)) {
            items.push_back(src);
            continue;
        }
        auto a = std::make_shared<TAttribute>();
        a->Assign(*src);
        items.push_back(std::move(a));
    }
    // The new list is complete before the old one is replaced, so the source has been read in full
    // by now.
    FItems = std::move(items);
    FPrefix.clear();
    TableName = ASource.TableName;
    FOwner = ASource.FOwner;
}

TTableDef& TDatabaseDef::Add(std::unique_ptr<TTableDef> ATableDef)
{
    // Assign does not pass this mark on: a copy of a template is not a template itself.
    ATableDef->FTemplate = true;
    FTables.push_back(std::move(ATableDef));
    // The table is held by pointer, so this reference and those from GetTableByName stay valid
    // when the list grows.
    return *FTables.back();
}

const TTableDef* TDatabaseDef::GetTableByName(const QString& ATableName) const
{
    for (const auto& t : FTables)
        if (SameName(t->TableName, ATableName))
            return t.get();
    return nullptr;
}

} // namespace vendrix
