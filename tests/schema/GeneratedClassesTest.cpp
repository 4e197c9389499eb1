// The generated accessor and business-object classes, and the schema plan made
// from the catalogue: the indexes lookups and relations need and the list of
// migrations.

#include "schema/DatabaseSchema.h"
#include "schema/OrvantaDef.h"
#include "schema/TypeNoNameFX.h"
#include "schema/fx/BaseAccountVatGroupFX.h"
#include "schema/fx/BaseCardTypeFX.h"
#include "schema/fx/BaseCountriesFX.h"
#include "schema/fx/BaseCustomerFX.h"
#include "schema/fx/BaseErrorLogFX.h"
#include "schema/fx/BaseMISTableFX.h"
#include "schema/fx/BaseRoomsFX.h"
#include "schema/fx/BaseTypeNoNameFX.h"

#include <gtest/gtest.h>

#include <QHash>
#include <algorithm>
#include <QSet>
#include <type_traits>
#include <utility>

namespace vendrix {

namespace {

template <typename Access, typename Getter>
using GetterType = std::invoke_result_t<Getter, const Access&>;

// The accessor's type follows the column's type.
static_assert(std::is_same_v<GetterType<TCountriesAccess, decltype(&TCountriesAccess::CurrencyBank)>, TCurrency>);
static_assert(std::is_same_v<GetterType<TCountriesAccess, decltype(&TCountriesAccess::MemberOfEU)>, bool>);
static_assert(std::is_same_v<GetterType<TCountriesAccess, decltype(&TCountriesAccess::CountryNumber)>, int>);
static_assert(std::is_same_v<GetterType<TCountriesAccess, decltype(&TCountriesAccess::Code)>, QString>);
static_assert(std::is_same_v<GetterType<TAccountVatGroupAccess, decltype(&TAccountVatGroupAccess::Profile)>, int>);
static_assert(std::is_same_v<GetterType<TRoomsAccess, decltype(&TRoomsAccess::NOTES)>, QString>); // widememo
static_assert(std::is_same_v<GetterType<TErrorLogAccess, decltype(&TErrorLogAccess::Date)>, QDateTime>);
static_assert(std::is_same_v<GetterType<TCustomerAccess, decltype(&TCustomerAccess::CREDITMAX)>, TCurrency>);
// Type is reached through Type_, like the definition's name.
static_assert(std::is_same_v<GetterType<TCardTypeAccess, decltype(&TCardTypeAccess::Type_)>, int>);

template <typename Access>
concept HasZzzCompanyForm = requires(Access a)
{
    a.zzzCompanyForm();
};
static_assert(!HasZzzCompanyForm<TCustomerAccess>, "a column without name accessor has no typed accessor");

// A hand-written business object builds on its table's generated one.
static_assert(std::is_base_of_v<TBaseTypeNoNameFX, TTypeNoNameFX>);
static_assert(std::is_base_of_v<TExtQuery, TBaseMISTableFX>);
static_assert(std::is_same_v<decltype(std::declval<TBaseMISTableFX&>().Properties()), TMISTableAccess&>);

bool LeadsKey(const TTableDef& ADef, const QStringList& AColumns)
{
    const QStringList keys = ADef.GetKeyFieldNames().split(';', Qt::SkipEmptyParts);
    if (AColumns.size() > keys.size())
        return false;
    for (int i = 0; i < AColumns.size(); ++i)
        if (keys[i].compare(AColumns[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// Whether one of the indexes (";"-joined, lower case) begins with the columns.
bool LeadsAnIndex(const QSet<QString>& AIndexes, const QString& AColumns)
{
    const QString columns = AColumns.toLower();
    return std::any_of(AIndexes.begin(), AIndexes.end(), [&](const QString& index) {
        return index == columns || index.startsWith(columns + QLatin1Char(';'));
    });
}

} // namespace

TEST(SchemaPlan, EveryLookupJoinsOnAKeyOrAnIndexOnBothSides)
{
    QHash<QString, QSet<QString>> indexed; // lower table -> lower ";"-joined columns
    QSet<QString> names;
    for (const TSchemaIndex& index : TDatabaseSchema::CatalogueIndexes()) {
        EXPECT_LE(index.Name.size(), 63) << index.Name.toStdString();
        EXPECT_FALSE(names.contains(index.Name.toLower())) << "twice: " << index.Name.toStdString();
        names.insert(index.Name.toLower());
        indexed[index.TableName.toLower()].insert(index.Columns.toLower());
    }
    int checked = 0;
    const TOrvantaDef& catalogue = OrvantaDef();
    for (int t = 0; t < catalogue.Count(); ++t) {
        const TTableDef& def = catalogue.Items(t);
        for (int i = 0; i < def.Count(); ++i) {
            const TAttribute& a = def.Items(i);
            if (a.FTableName.isEmpty())
                continue;
            const std::pair<const TTableDef*, QString> sides[] = {
                {&def, a.KeyNames}, {catalogue.GetTableByName(a.FTableName), a.FKeyNames}};
            for (const auto& [table, columns] : sides) {
                if (!table)
                    continue;
                const QStringList list = columns.split(';');
                const bool allColumns = std::all_of(list.begin(), list.end(), [&](const QString& c) {
                    const int at = table->Exist(c);
                    return at >= 0 && table->Items(at).FTableName.isEmpty() && table->Items(at).DataType != ftUnknown;
                });
                if (!allColumns)
                    continue; // a relation that names no column of that table
                ++checked;
                EXPECT_TRUE(LeadsKey(*table, list) || LeadsAnIndex(indexed[table->TableName.toLower()], columns))
                    << table->TableName.toStdString() << "(" << columns.toStdString() << ") of "
                    << def.TableName.toStdString() << "." << a.FieldName.toStdString();
            }
        }
    }
    EXPECT_GT(checked, 1000);
    // Both directions of one relation: AccountVatGroup's detail Accounts joins on
    // Accounts.FkAccountVatGroup, and Accounts' lookup back joins on the key.
    EXPECT_TRUE(indexed["accounts"].contains("fkaccountvatgroup"));
    EXPECT_FALSE(indexed.contains("accountvatgroup"));
    // A folio's lines are found by the index by folio and posting, not by one of
    // the folio alone that every posting would write besides.
    EXPECT_FALSE(indexed["transactions"].contains("folionumber"));
    EXPECT_TRUE(LeadsAnIndex(indexed["transactions"], "FolioNumber"));
}

TEST(SchemaPlan, MigrationsRunInNumberOrderUnderNamesTheRecordHolds)
{
    int last = 0;
    for (const TSchemaMigration& migration : TDatabaseSchema::Migrations()) {
        EXPECT_GT(migration.Number, last);
        last = migration.Number;
        EXPECT_LE(migration.ScriptName().size(), 50);
        EXPECT_EQ(migration.ScriptName(), migration.ScriptName().toUpper());
    }
    EXPECT_EQ(TDatabaseSchema::Migrations().front().ScriptName(), "MIGRATION0001_CATALOGUE");
}

} // namespace vendrix
