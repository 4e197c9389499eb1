// The exchange converter on a database of the engine under test: which currencies
// it offers, the pad's amount rules and the calculation with its warnings.

#include "controls/ui/ComboBoxAutoComplete.h"
#include "controls/ui/RCADigital.h"
#include "core/Dialog.h"
#include "types/PaymentType.h"
#include "core/FormatSettings.h"
#include "customers/ui/ExChangeConverter.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/RecordingPrompter.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace vendrix {

namespace {

// Runs the exchange converter form on a Countries table refilled with five rows, some of which
// have a zero exchange or settlement rate. A test first stores the three settings and then
// constructs the form, which takes its currencies and start selection from them. The form selects
// by entry index while settings hold country numbers, so EntryOf translates between the two.
// Messages go to the recording prompter, where a test can compare them.
class ExchangeConverter : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        // Countries already in the table would show up among the offered currencies and break the
        // exact lists the tests expect.
        db.Exec("DELETE FROM Countries");
        dk = AddCountry("DK", "Denmark", "DKK", "745", "700", false);
        // Shares the code EUR with the row Euro below, so a single EUR in an expected list shows
        // that one of the two was skipped.
        de = AddCountry("DE", "Germany", "EUR", "0", "0", true); // euro member
        eu = AddCountry("EU", "Euro", "EUR", "745", "740", false);
        us = AddCountry("US", "USA", "USD", "100", "0", false);
        no = AddCountry("NO", "Norway", "NOK", "0", "65", false);
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TChainDatabaseTest::TearDown();
    }
    int AddCountry(const char* ACode, const char* AName, const char* ACurrency, const char* AExchange,
                   const char* ASettlement, bool AEuroMember)
    {
        // The codes and names stand in quotes, the two rates do not: they arrive as text but enter
        // the statement as numbers. The call with five strings fills %1 to %5 at once and the flag
        // then takes %6.
        db.Exec(QStringLiteral("INSERT INTO Countries (CountryCode, CountryName, CountryGroupNumber, CurrencyCode,"
                               " CurrencyExchange, CurrencySettlement, CurrencyProduct, MemberOfEUMoney, SortNumber,"
                               " MarkAsDeleted) VALUES ('%1', '%2', 1, '%3', %4, %5, 0, %6, 0, 0)")
                    .arg(QLatin1String(ACode), QLatin1String(AName), QLatin1String(ACurrency), QLatin1String(AExchange),
                         QLatin1String(ASettlement))
                    .arg(AEuroMember ? 1 : 0));
        // Takes the highest number as that of the new row, which holds as long as the numbers rise
        // with each insert.
        return Scalar(QStringLiteral("SELECT MAX(CountryNumber) FROM Countries"));
    }
    // AFrom and ATo are country numbers, not entry indexes. With AOffered 0 the currency wares
    // limit the list as soon as there are some; with 1 the countries are offered regardless of
    // them. Call it before constructing the form that is to use the values.
    void Settings(int AOffered, int AFrom, int ATo)
    {
        THotelSetupTX::SetSettingInt(hsVendrixPaymentOrCountries, AOffered, 0);
        THotelSetupTX::SetSettingInt(hsCountryCode, AFrom, 0);
        THotelSetupTX::SetSettingInt(hsToCurrency, ATo, 0);
        // Emptied after the writes, so that the next form works with the values just stored.
        THotelSetupTX::CacheClear(true);
    }
    static QStringList Codes(const TFormExchangeConverter& AForm)
    {
        QStringList codes;
        for (const auto& e : AForm.Entries())
            codes << e->CurrencyCode;
        return codes;
    }
    // Gives -1 for a country that is not offered, such as the euro member de.
    int EntryOf(const TFormExchangeConverter& AForm, int ACountry)
    {
        for (const auto& e : AForm.Entries())
            if (e->CountryNumber == ACountry)
                return e->ItemIndex;
        return -1;
    }

    int dk = 0, de = 0, eu = 0, us = 0, no = 0;
    TRecordingPrompter prompter;
};

} // namespace

TEST_F(ExchangeConverter, TheCurrenciesOfferedFollowTheSettingAndSkipEuroMembers)
{
    Settings(0, dk, us);
    {
        TFormExchangeConverter form;
        // NOK comes before USD although Norway was inserted last, so the order is not that of the
        // inserts.
        EXPECT_EQ(Codes(form), (QStringList{"DKK", "EUR", "NOK", "USD"}))
            << "no currency payment wares: every country";
        EXPECT_EQ(form.FromCurrencyItemIndex(), EntryOf(form, dk));
        EXPECT_EQ(form.ToCurrencyItemIndex(), EntryOf(form, us));
        EXPECT_EQ(form.cbFromCurrency->currentText().left(3), QStringLiteral("DKK"));
        EXPECT_EQ(form.FlagFrom->text(), QStringLiteral("DK")) << "no flag picture: the code";
    }
    // From here on there are currency wares, one for USA and one for Germany. With the setting
    // still at 0 they replace the full list, and Germany drops out as a euro member, which leaves
    // USD alone.
    db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, MarkAsDeleted, Payment, Type,"
                           " Arrangement, CountryNumber) VALUES (1, 1, 'Dollars', NULL, %1, 0, 0, %2)")
                .arg(int(ptCurrency))
                .arg(us));
    db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, MarkAsDeleted, Payment, Type,"
                           " Arrangement, CountryNumber) VALUES (1, 2, 'Marks', NULL, %1, 0, 0, %2)")
                .arg(int(ptCurrency))
                .arg(de));
    {
        TFormExchangeConverter form;
        EXPECT_EQ(Codes(form), QStringList{"USD"}) << "the currency wares; the euro member's is skipped";
    }
    // Both wares are still stored, yet setting 1 brings all four currencies back. No country has
    // the number 9999, so the To side falls back to index 0.
    Settings(1, dk, 9999);
    TFormExchangeConverter form;
    EXPECT_EQ(Codes(form), (QStringList{"DKK", "EUR", "NOK", "USD"}));
    EXPECT_EQ(form.ToCurrencyItemIndex(), 0) << "a target naming no country starts on the first entry";
}

TEST_F(ExchangeConverter, ThePadKeepsTwoDecimalsAndTheLargestAmount)
{
    Settings(1, dk, us);
    TFormExchangeConverter form;
    const QChar sep = TFormatSettings::Current().DecimalSeparator;
    struct Step {
        const char* keys; // digits, ',' the separator, '<' back, 'C' clear, '0'..'9', 'D' for "00"
        QString amount;   // as TCurrency text
    };
    // The steps share one form, so each one after the first begins with C. A third decimal is
    // dropped: 12,345 stays at 12.34. Back after a bare separator takes the separator and the
    // digit before it, so 12, becomes 1. Eight digits are the limit: a ninth 9 is ignored, and 00
    // after 12345678 adds nothing.
    const std::vector<Step> steps = {
        {"12,345", "12.3400"},
        {"C12,<", "1.0000"},
        {"C12,3<", "12.0000"},
        {"C12,3D", "12.3000"},
        {"C99999999", "99999999.0000"},
        {"C999999999", "99999999.0000"},
        {"C12345678D", "12345678.0000"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        for (const char* k = s.keys; *k; ++k) {
            switch (*k) {
            case ',': form.sbDecSepClick(); break;
            case '<': form.sbbackClick(); break;
            case 'C': form.sbClearClick(); break;
            case 'D': form.sb00Click(); break;
            default: form.NumberClick(*k - '0'); break;
            }
        }
        EXPECT_EQ(form.Amount().ToString(), s.amount);
    }
    form.sbClearClick();
    form.show();
    // The comma is typed as such, while the displayed text is checked for the separator of the
    // format settings.
    QTest::keyClicks(&form, QStringLiteral("7,5"));
    EXPECT_EQ(form.Amount().ToString(), QStringLiteral("7.5000")) << "keyboard digits and comma";
    EXPECT_DOUBLE_EQ(form.RCADigitalAmount->FloatValue(), 7.5);
    EXPECT_TRUE(form.AmountText().contains(sep));
}

TEST_F(ExchangeConverter, TheResultIsTheAmountAtTheRatioOfTheRatesAndAZeroRateWarns)
{
    Settings(1, dk, eu);
    TFormExchangeConverter form;
    const int dkk = EntryOf(form, dk), eur = EntryOf(form, eu), usd = EntryOf(form, us), nok = EntryOf(form, no);
    struct Case {
        const char* what;
        int from;
        int to;
        int kind;
        const char* amount;
        QString result;
        QString warning;
    };
    // The result is amount * From rate / To rate. Exchange rates: 100 * 745 / 100 = 745 from EUR
    // to USD. Settlement rates: 100 * 65 / 700 = 9.2857 from NOK to DKK. A zero rate on either
    // side gives 0 and a warning that names the country with the zero, so Norway is named in both
    // directions.
    const std::vector<Case> cases = {
        {"100 at 7.45 to 1", eur, usd, 0, "100", "745.0000", {}},
        {"the other way", usd, eur, 0, "745", "100.0000", {}},
        {"a zero To rate", dkk, nok, 0, "100", "0.0000", "Exchange rate is zero for Norway"},
        {"a zero From rate", nok, dkk, 0, "100", "0.0000", "Exchange rate is zero for Norway"},
        {"settlement rates", nok, dkk, 1, "100", "9.2857", {}},
        {"settlement, zero To rate", dkk, usd, 1, "100", "0.0000", "Exchange rate is zero for USA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.Messages.clear();
        form.sbClearClick();
        for (const char* k = c.amount; *k; ++k)
            form.NumberClick(*k - '0');
        // The indexes come from EntryOf, as the position in the list differs from the country
        // number.
        form.SelectFrom(c.from);
        form.SelectTo(c.to);
        form.sbtnProcentClick(c.kind);
        // Cleared again because the selections and the rate click above may have left messages of
        // their own; only those of Calculate are to be compared.
        prompter.Messages.clear();
        form.Calculate();
        EXPECT_EQ(form.Result().ToString(), c.result);
        EXPECT_EQ(prompter.Messages, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
    }
    // Swapping exchanges the currencies and works the result out again.
    form.sbtnProcentClick(0);
    // The last case left another amount and other currencies, so both are set anew.
    form.sbClearClick();
    form.NumberClick(1);
    form.NumberClick(0);
    form.NumberClick(0);
    form.SelectFrom(eur);
    form.SelectTo(usd);
    form.pmSwapCountriesClick();
    EXPECT_EQ(form.FromCurrencyItemIndex(), usd);
    // Now from USD to EUR: 100 * 100 / 745 = 13.4228, without a call of Calculate. The amount
    // stays 100; only the currencies change places.
    EXPECT_EQ(form.Result().ToString(), QStringLiteral("13.4228"));
    // The displayed text has two decimals, while Result keeps four.
    EXPECT_TRUE(form.ResultText().endsWith(TFormatSettings::Current().DecimalSeparator + QStringLiteral("42")));
    // Goes back to the countries stored by Settings at the top, dk and eu, whatever was selected
    // or swapped since.
    form.pmDefaultCountrySetupClick();
    EXPECT_EQ(form.FromCurrencyItemIndex(), dkk);
    EXPECT_EQ(form.ToCurrencyItemIndex(), eur);
    form.adjustSize();
    form.show();
    form.grab().save(QDir::temp().filePath(QStringLiteral("vendrix-exchange-converter.png")));
}

TEST_F(ExchangeConverter, TheKeysMoveBetweenTheRowsAndOnlyTheAmountRowsTakeDigitsFromThePad)
{
    Settings(1, dk, eu);
    TFormExchangeConverter form;
    form.show();
    EXPECT_EQ(form.EnterType(), ectAmount);
    // Down leads from the amount to the From currency, where the digit buttons are off. The first
    // Up returns to the amount and the second wraps round to the result, the last row, where they
    // are on again.
    QTest::keyClick(&form, Qt::Key_Down);
    EXPECT_EQ(form.EnterType(), ectFromCurrency);
    EXPECT_FALSE(form.DigitButtons[1]->isEnabled());
    QTest::keyClick(&form, Qt::Key_Up);
    QTest::keyClick(&form, Qt::Key_Up);
    EXPECT_EQ(form.EnterType(), ectResult) << "cyclic";
    EXPECT_TRUE(form.DigitButtons[1]->isEnabled());
    QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(form.EnterType(), ectToCurrency);
    // Switches from the exchange rates, kind 0, to the settlement rates, kind 1.
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form.RateKind(), 1);
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.FillAction(), faName);
    // Filled by name, an entry starts with the country name followed by the code. The selection is
    // still the To country eu from the settings, and the active row has moved from the To currency
    // to the result.
    EXPECT_TRUE(form.cbToCurrency->currentText().startsWith(QStringLiteral("Euro EUR")));
    EXPECT_EQ(form.EnterType(), ectResult);
}

} // namespace vendrix
