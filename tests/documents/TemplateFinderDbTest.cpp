// The letter finder over stored templates: the template matching the most facts,
// then the hotel's own, then the guest's language, then the guest's country, then
// the first by name; a template's own condition that a fact contradicts rules it out.

#include "core/CodeTexts.h"
#include "data/PoolFixture.h"
#include "documents/FindTemplate.h"
#include "documents/TemplateFX.h"
#include "schema/DatabaseSchema.h"

#include <optional>

namespace vendrix {

namespace {

using TNull = std::optional<int>;

// Fields are filled by position in the cases, so their order matters: {"B Norway", 1, -1, {}, {},
// {}, {}, 47} sets the hotel, the status and, as the eighth value, the country. A field left out
// keeps its default, an empty one is stored as NULL.
struct TLetter {
    const char* Name;
    int Hotel = 1;
    TNull Status = -1; // -1: every status
    TNull Payment{};
    TNull KeySystem{};
    TNull Product{};
    TNull Language{};
    TNull Country{};
    int Mode = temCheckin;
    bool Active = true;
};

class TemplateFinder : public TPoolTest {
protected:
    // The table is created in a unit of its own and committed before a test sends its inserts
    // through db.
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("TemplateFinder.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Templates"});
        work.Commit();
    }

    // Replaces all stored templates, so the cases of one test don't see each other's letters. Rows
    // are inserted in the order given.
    void Store(const std::vector<TLetter>& ALetters)
    {
        db.Exec(QStringLiteral("DELETE FROM Templates"));
        // An empty value becomes the bare word NULL, a number its digits. That keeps -1 and NULL
        // apart in the table, which the status cases depend on.
        const auto value = [](const TNull& AValue) {
            return AValue ? QString::number(*AValue) : QStringLiteral("NULL");
        };
        // QString reads %10 and %11 as two-digit places, not as %1 and a digit. The single arg
        // calls fill %1 to %5 in turn, the last call %6 to %11 at once. Names go between the
        // quotes as they are, so a test name can't hold an apostrophe.
        for (const TLetter& l : ALetters)
            db.Exec(QStringLiteral("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active,"
                                   " HotelNumber, ReservationStatus, FK_PaymentMethod, FK_KeySystemID,"
                                   " FK_ProductNumber, LanguageNumber, CountryNumber)"
                                   " VALUES ('%1', %2, 0, %3, %4, %5, %6, %7, %8, %9, %10, %11)")
                        .arg(QString::fromUtf8(l.Name))
                        .arg(int(tgRes))
                        .arg(l.Mode)
                        .arg(l.Active ? 1 : 0)
                        .arg(l.Hotel)
                        .arg(value(l.Status), value(l.Payment), value(l.KeySystem), value(l.Product), value(l.Language),
                             value(l.Country)));
    }

    // The name of the chosen template, checked against the rows' cursor; empty for none.
    QString Choose(const TTemplateFacts& AFacts, int AHotel = 1, TTemplateMode AMode = temCheckin)
    {
        TTemplateFX rows;
        rows.SelectForReservation(-1);
        rows.Open();
        const int number = TFindTemplate(AFacts, AHotel, AMode).GetTemplateNumber(rows);
        if (number == 0)
            return QString();
        // The finder must leave the rows on the template it chose, since the name is read from the
        // current row. EXPECT is used because ASSERT can't stand in a function that returns a
        // value.
        EXPECT_EQ(rows.OpenRows().FieldByName(QStringLiteral("TemplateNumber")).toInt(), number);
        return rows.OpenRows().FieldByName(QStringLiteral("Name")).toString();
    }
};

} // namespace

// The names carry a rank: in nearly every case the expected letter sorts after a rival, so
// choosing by name alone would give the wrong one.
TEST_F(TemplateFinder, TheTemplateMatchingMostFactsWinsThenHotelLanguageCountryName)
{
    struct Case {
        const char* What;
        std::vector<TLetter> Letters;
        // By position: language, country, payment method, key system, product, status. A 0 is a
        // fact not known, so {0, 47} gives the country alone.
        TTemplateFacts Facts;
        const char* Expected; // "" for none
    };
    TLetter allHotelsPaid{"B all hotels"};
    allHotelsPaid.Hotel = -1;
    allHotelsPaid.Payment = 5;
    TLetter allHotels{"A all hotels"};
    allHotels.Hotel = -1;
    TLetter byCountry{"A Norway"};
    byCountry.Country = 47;
    TLetter byLanguage{"B Norwegian"};
    byLanguage.Language = 3;
    TLetter otherLanguage{"A Danish"};
    otherLanguage.Language = 4;
    otherLanguage.Country = 47;
    // Neutral is language 0 here. For language 3 and country 47 both neutral letters qualify, and
    // Sweden wins by name although Norway has the guest's country; the Danish letter shares the
    // country too and still loses.
    TLetter neutralSweden{"B neutral Sweden"};
    neutralSweden.Language = 0;
    neutralSweden.Country = 46;
    TLetter neutralNorway{"C neutral Norway"};
    neutralNorway.Language = 0;
    neutralNorway.Country = 47;
    // An empty status differs from the default -1: it counts as confirmed, so this letter loses to
    // "B any status" for a guest in house but beats it for a confirmed one.
    TLetter nullStatus{"A confirmed"};
    nullStatus.Status = std::nullopt;
    TLetter key7{"A key 7"};
    key7.KeySystem = 7;
    // Key system -1 is a condition in its own right and matches the fact -1, so this letter wins
    // over the plain one despite its name.
    TLetter noPuncher{"C no puncher"};
    noPuncher.KeySystem = -1;
    TLetter product9{"A product 9"};
    product9.Product = 9;
    TLetter otherMode{"A creation"};
    otherMode.Mode = temCreation;
    TLetter inactive{"B inactive"};
    inactive.Active = false;

    const std::vector<Case> cases = {
        {"a condition matched beats the hotel's own",
         {{"A own hotel"}, allHotelsPaid},
         {0, 0, 5, 0, 0, rsConfirmed},
         "B all hotels"},
        {"the hotel's own before all hotels", {allHotels, {"B own hotel"}}, {}, "B own hotel"},
        {"the language before the country", {byCountry, byLanguage}, {3, 47, 0, 0, 0, rsConfirmed}, "B Norwegian"},
        {"no candidate in the language: the first language-neutral, whatever its country",
         {otherLanguage, neutralSweden, neutralNorway},
         {3, 47, 0, 0, 0, rsConfirmed},
         "B neutral Sweden"},
        {"no language: the country", {{"A plain"}, {"B Norway", 1, -1, {}, {}, {}, {}, 47}}, {0, 47}, "B Norway"},
        {"a NULL status is confirmed: ruled out in house",
         {nullStatus, {"B any status"}},
         {0, 0, 0, 0, 0, rsInhouse},
         "B any status"},
        {"a NULL status is confirmed: kept for a confirmed one",
         {nullStatus, {"B any status"}},
         {0, 0, 0, 0, 0, rsConfirmed},
         "A confirmed"},
        {"a room without key puncher: key system 7 is out, -1 matches",
         {key7, {"B plain"}, noPuncher},
         {0, 0, 0, -1, 0, rsConfirmed},
         "C no puncher"},
        {"another product rules a template out", {product9, {"B plain"}}, {0, 0, 0, 0, 8, rsConfirmed}, "B plain"},
        {"the product matched wins", {{"A plain"}, product9}, {0, 0, 0, 0, 9, rsConfirmed}, "A product 9"},
        {"equal templates: the first by name", {{"B first made"}, {"A second made"}}, {}, "A second made"},
        {"no active template of the mode", {otherMode, inactive}, {}, ""},
    };
    for (const Case& c : cases) {
        Store(c.Letters);
        EXPECT_EQ(Choose(c.Facts), QString::fromUtf8(c.Expected)) << c.What;
    }
}

TEST_F(TemplateFinder, TemplatesOfOneNameKeepTheOrderTheyWereMadeIn)
{
    Store({{"Welcome"}, {"Welcome"}, {"Welcome"}});
    // Keys rise with each insert, so the lowest number is the letter made first.
    const int first = Scalar(QStringLiteral("SELECT MIN(TemplateNumber) FROM Templates"));
    TTemplateFX rows;
    rows.SelectForReservation(-1);
    rows.Open();
    EXPECT_EQ(TFindTemplate(TTemplateFacts{}, 1, temCheckin).GetTemplateNumber(rows), first);
    // The three active letters belong to temCheckin, so another mode finds none and gives 0.
    EXPECT_EQ(TFindTemplate(TTemplateFacts{}, 1, temNone).GetTemplateNumber(rows), 0);
}

} // namespace vendrix
