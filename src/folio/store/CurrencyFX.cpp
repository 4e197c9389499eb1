/*
 * Answers which currency a code or a country belongs to, converts the money columns of an open
 * dataset, and builds the list of currencies with country names. The two lookups form a chain: a
 * code gives PK_Currency, and PK_Currency gives the old country number under which rates are asked
 * for. ExchangeDS takes a rate the caller has already found and leaves the arithmetic to
 * TExchangeCalculatorCL. SelectWithTranslation only composes the statement on this query; opening
 * it is left to the caller.
 */
#include "folio/store/CurrencyFX.h"

#include "data/sets/DataSet.h"
#include "folio/store/ExchangeCalculatorCL.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CountriesDef.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCurrencyFX");

const QString kOldCountryNumber = QStringLiteral(
    "/*TCurrencyFX.GetOldCountryNumber*/SELECT MIN(Country.FK_OldCountry) FROM CountryCurrencyXTab"
    " INNER JOIN Country ON Country.PK_Country = CountryCurrencyXTab.FK_Country"
    " WHERE CountryCurrencyXTab.FK_Currency = :Currency");

} // namespace

TCurrencyFX::TCurrencyFX(TDbState* AState) : TBaseCurrencyFX(AState, kClass) {}

int TCurrencyFX::GetCurrencyNumberFromCode(const QString& ACurrencyCode)
{
    TCurrencyFX query;
    query.Properties().SetCurrencyCode(ACurrencyCode);
    query.Open();
    if (query.IsEmpty())
        return 0;
    query.First();
    return query.Properties().PK_Currency();
}

int TCurrencyFX::GetOldCountryNumber(int APkCurrency)
{
    TBaseQuery query;
    query.SetCommand(kOldCountryNumber);
    query.CommandParams().Set(QStringLiteral("Currency"), APkCurrency);
    query.Open();
    // MIN without GROUP BY gives one row even when no country matches; its NULL becomes 0 through
    // toInt.
    return query.IsEmpty() ? 0 : query.FieldValue(0).toInt();
}

void TCurrencyFX::ExchangeDS(TRowSet* ADataset, const QStringList& AFieldList, TCurrency ACurrencyRate)
{
    if (!ADataset)
        return;
    const TCurrency hundred = TCurrency::FromInt(100);
    QList<int> fields;
    // Positions are looked up once, before the walk, and a name the dataset does not have is
    // dropped without an error.
    for (const QString& name : AFieldList)
        if (const int field = ADataset->FieldIndex(name); field >= 0)
            fields << field;
    // Rows with nothing to convert are not edited, so they are not written back.
    for (ADataset->First(); ACurrencyRate > TCurrency() && !ADataset->Eof(); ADataset->Next()) {
        for (int field : fields) {
            const TCurrency value = TCurrency::VarToCurrencyDef(ADataset->FieldValue(field), TCurrency());
            if (value == TCurrency())
                continue;
            // Edit is called at the first amount to convert, so several converted fields of a row
            // share one Edit and one Post.
            if (ADataset->State() != dsEdit)
                ADataset->Edit();
            // At a rate of 745 an amount of 1490 becomes 1490 × 100 ÷ 745 = 200. The result
            // replaces the value, so a second call would convert it again.
            ADataset->SetFieldValue(field, QVariant::fromValue(TExchangeCalculatorCL::Convert(value, hundred, ACurrencyRate)));
        }
        if (ADataset->State() == dsEdit)
            ADataset->Post();
    }
    ADataset->First();
}

void TCurrencyFX::SelectWithTranslation(int ACountryNumber, bool AAddTableMapping)
{
    Q_UNUSED(ACountryNumber)
    if (AAddTableMapping)
        AddMappingFieldStr();
    // The joined columns are not part of table Currency, so their definitions are borrowed from
    // Countries. The test by name keeps a second call from adding them twice.
    for (const QString& name : {QStringLiteral("CountryName"), QStringLiteral("CurrencyName")})
        if (TableDef()->Exist(name) < 0)
            TableDef()->Add(OrvantaDef().Countries().GetItem(name), QString());
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithTranslation"),
                    QStringLiteral("SELECT Currency.*, Countries.CountryName, Countries.CurrencyName")
                        + (AAddTableMapping ? QStringLiteral(", %1 AS TABLE_MAPPING").arg(Dialect().SpaceSQL(4095))
                                           : QString()));
    SelectSQL().Add(QStringLiteral("FROM Currency") + GetTableHintSQL());
    // The inner joins drop a currency that no country uses, and repeat one shared by three
    // countries three times.
    SelectSQL().Add(QStringLiteral("INNER JOIN CountryCurrencyXTab ON CountryCurrencyXTab.FK_Currency = Currency.PK_Currency"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Country ON Country.PK_Country = CountryCurrencyXTab.FK_Country"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Countries ON Countries.CountryNumber = Country.FK_OldCountry"));
    CreateSQL();
}

} // namespace vendrix
