// The kinds vocabulary: sets written into statements, payment types read from a
// comma list, comma lists checked before they reach a statement, and the money
// value helpers the till's displays and receipts use.

#include "core/Currency.h"
#include "core/OrvantaException.h"
#include "wares/WareTL.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(WareKinds, SetsAreWrittenAsAscendingOrdinals)
{
    // The ordinals come out ascending whatever the order given: bonus 21, cash 3 and not defined 0
    // are written as 0,3,21. An empty set gives an empty text, which a caller has to handle before
    // putting it between brackets in a statement.
    EXPECT_EQ(FromSetOfToStr({}), QString());
    EXPECT_EQ(FromSetOfToStr({ptBonus, ptCash, ptNotDefined}), QStringLiteral("0,3,21"));
    EXPECT_EQ(FromSetOf1ToStr({wtOwnerQMLXInclVAT, wtTransfer}), QStringLiteral("4,32"));
    EXPECT_EQ(FromSetOfWareGroupTypeToStr(SellableWareGroupTypes()), QStringLiteral("0,4,5,7,8"));
    EXPECT_EQ(FromSetOfWareGroupTypeToStr(ProductWareGroupTypes()), QStringLiteral("2,3,7,8"));
}

TEST(WareKinds, PaymentTypesOfACommaListSkipWhatIsNoPaymentType)
{
    // Entries that are no number or lie outside 0 to 21 are dropped one by one, and the rest still
    // counts. Blanks around a number are ignored, and a repeated 5 is in the set once.
    const struct {
        const char* Text;
        TSetOfPaymentTypes Set;
    } cases[] = {
        {"3,x,25,4", {ptCash, ptCreditCard}},
        {"", {}},
        {"0, 21", {ptNotDefined, ptBonus}},
        {"-1,22", {}},
        {" 5 ,5", {ptTransfer}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSV2PaymentTypeSet(QLatin1String(c.Text)), c.Set) << c.Text;
}

TEST(WareKinds, NumberListsAreRewrittenFromTheirNumbersOrRefused)
{
    // The result is built from the parsed numbers and not copied from the text, so blanks and
    // leading zeros vanish: 02 becomes 2.
    EXPECT_EQ(CheckedNumberList(QStringLiteral(" 1, 02 ,-3"), QStringLiteral("T"), QStringLiteral("M")),
              QStringLiteral("1,2,-3"));
    EXPECT_EQ(CheckedNumberList(QStringLiteral("  "), QStringLiteral("T"), QStringLiteral("M")), QString());
    // Unlike the payment type list, one bad entry refuses the whole list, and an empty entry
    // counts as bad, even after a trailing comma.
    for (const char* bad : {"1,,2", "1;2", "1 OR 1=1", "0x10", "1.5", "1,"})
        EXPECT_THROW(CheckedNumberList(QLatin1String(bad), QStringLiteral("T"), QStringLiteral("M")), EOrvantaException)
            << bad;
    // Blank or a lone -1 stands for all hotels; -1 beside another number does not.
    EXPECT_TRUE(IsAllHotels(QString()));
    EXPECT_TRUE(IsAllHotels(QStringLiteral(" -1 ")));
    EXPECT_FALSE(IsAllHotels(QStringLiteral("-1,2")));
}

TEST(WareKinds, StoredKindNumbersOutsideTheEnumerationGiveTheDefault)
{
    EXPECT_EQ(WareTypeWareOf(28), wtCityTax);
    // 33 is past the last kind, so the default applies: wtWare unless the caller names another.
    EXPECT_EQ(WareTypeWareOf(33), wtWare);
    EXPECT_EQ(WareTypeWareOf(-1, wtTicket), wtTicket);
    EXPECT_EQ(WareGroupTypeOf(9), wgtNotDefined);
    EXPECT_EQ(WareGroupTypeOf(10), wgtware);
}

// The parse result is dereferenced unchecked, so pass only text that is a valid amount.
TCurrency Money(const char* AText)
{
    return *TCurrency::FromString(QLatin1String(AText));
}

TEST(CurrencyValues, TruncateDecimalsCutsTowardsZero)
{
    // Negative decimals cut digits before the point: 1299.5 at -2 gives 1200. Asking for more than
    // four decimals leaves the value as it is.
    const struct {
        const char* Value;
        int Decimals;
        const char* Result;
    } cases[] = {
        {"1.2399", 2, "1.23"}, {"-1.2399", 2, "-1.23"}, {"9.99", 0, "9"}, {"-9.99", 0, "-9"},
        {"1.2345", 4, "1.2345"}, {"1.2345", 6, "1.2345"}, {"1299.5", -2, "1200"}, {"5", -30, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCurrency::TruncateDecimals(Money(c.Value), c.Decimals), Money(c.Result))
            << c.Value << " to " << c.Decimals;
}

TEST(CurrencyValues, VarDecCountsTheDecimalsAValueNeedsUpToThree)
{
    // The result is the larger of From and the decimals needed, the latter capped at three:
    // 12.1234 gives 3 from 0, but 5 from 5.
    const struct {
        const char* Value;
        int From;
        int Result;
    } cases[] = {
        {"12.5", 0, 1}, {"12.125", 0, 3}, {"12.1234", 0, 3}, {"12", 0, 0},
        {"12", 2, 2}, {"12.5", 2, 2}, {"12.1234", 5, 5}, {"-0.25", 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCurrency::VarDec(Money(c.Value), c.From), c.Result) << c.Value << " from " << c.From;
}

TEST(CurrencyValues, BlankAndLookedUpValues)
{
    // The decimal sign follows the default locale, which is process-wide, so it is set back before
    // the remaining checks and later tests.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TCurrency::BlankCurrToStr(Money("-5")), QString());
    EXPECT_EQ(TCurrency::BlankCurrToStr(Money("0")), QString());
    EXPECT_EQ(TCurrency::BlankCurrToStr(Money("12.5")), QStringLiteral("12.5"));
    QLocale::setDefault(QLocale(QLocale::Danish));
    EXPECT_EQ(TCurrency::BlankCurrToStr(Money("12.5")), QStringLiteral("12,5"));
    QLocale::setDefault(QLocale::c());

    const TCurrency fallback = Money("7");
    EXPECT_EQ(TCurrency::VarToCurrencyDef(QVariant(), fallback), fallback);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(QVariant(QMetaType::fromType<double>()), fallback), fallback);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(QStringLiteral("abc"), fallback), fallback);
    // Beyond the money range: the default, never an overflow.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(QStringLiteral("922337203685478"), fallback), fallback);
    // Just inside the range all four decimals must survive. A double could not hold this number
    // exactly, so the text has to be converted without one.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(QStringLiteral("922337203685476.9999"), fallback),
              Money("922337203685476.9999"));
    EXPECT_EQ(TCurrency::VarToCurrencyDef(QStringLiteral(" 12.25 "), fallback), Money("12.25"));
    EXPECT_EQ(TCurrency::VarToCurrencyDef(3, fallback), Money("3"));
    EXPECT_EQ(TCurrency::VarToCurrencyDef(2.5, fallback), Money("2.5"));
    EXPECT_EQ(TCurrency::VarToCurrencyDef(QVariant::fromValue(Money("1.0001")), fallback), Money("1.0001"));
}

} // namespace

} // namespace vendrix
