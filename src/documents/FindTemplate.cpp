/*
 * Chooses the template that best fits a reservation's facts. Criteria turns the facts into column
 * conditions, AttemptSets lines up sets of them from the strictest to none, and GetTemplateNumber
 * runs each set over the candidate rows until a template is found. The use counts in
 * TFindTemplateList steer which conditions are dropped, so its exact sort order is part of the
 * result. A successful search also moves the caller's row set to the chosen row.
 */
#include "documents/FindTemplate.h"

#include "documents/TemplateFX.h"

#include <QVariant>
#include <utility>

namespace vendrix {

namespace {

const QString kPaymentMethod = QStringLiteral("FK_PaymentMethod");
const QString kKeySystem = QStringLiteral("FK_KeySystemID");
const QString kStatus = QStringLiteral("ReservationStatus");
const QString kProduct = QStringLiteral("FK_ProductNumber");

// A candidate row with the columns the choice reads; NULL kept where it matters.
struct TCandidate {
    // The index in the row set, kept so that the chosen row can be made current.
    int Row = 0;
    int TemplateNumber = 0;
    int Type = 0;
    QVariant Hotel, Language, Country, PaymentMethod, KeySystem, Status, Product;
};

// A column equals a value only when it holds one: NULL matches nothing.
bool Equals(const QVariant& AValue, int AWanted)
{
    return !AValue.isNull() && AValue.toInt() == AWanted;
}

const QVariant& Column(const TCandidate& ARow, const QString& AFieldName)
{
    if (AFieldName == kPaymentMethod)
        return ARow.PaymentMethod;
    if (AFieldName == kKeySystem)
        return ARow.KeySystem;
    if (AFieldName == kStatus)
        return ARow.Status;
    // Any other name ends up here, so a further condition in Criteria needs a branch of its own
    // above.
    return ARow.Product;
}

// A template's own condition that a fact contradicts; a NULL condition reads 0.
bool Contradicts(const TCandidate& ARow, const TTemplateFacts& AFacts)
{
    // Payment method, key system and product bind only above 0, the status from 0 up: a row with
    // 0, 0, 0 and status -1 fits every reservation, while status 0 fits only status 0. The test
    // runs in each attempt, so dropping a condition from the filter does not let in a template
    // that demands something else.
    const int payment = ARow.PaymentMethod.toInt();
    const int keySystem = ARow.KeySystem.toInt();
    const int product = ARow.Product.toInt();
    const int status = ARow.Status.toInt();
    return (payment > 0 && payment != AFacts.PaymentMethod) || (keySystem > 0 && keySystem != AFacts.KeySystem)
           || (product > 0 && product != AFacts.ProductNumber) || (status >= 0 && status != AFacts.ReservationStatus);
}

std::vector<TCandidate> Candidates(TTemplateFX& ARows, TTemplateMode AMode)
{
    TDataSet& rows = ARows.OpenRows();
    const auto field = [&](const char* AName) { return rows.FieldIndex(QString::fromLatin1(AName)); };
    const int fNumber = field("TemplateNumber"), fType = field("Type_"), fHotel = field("HotelNumber"),
              fLanguage = field("LanguageNumber"), fCountry = field("CountryNumber"),
              fPayment = field("FK_PaymentMethod"), fKeySystem = field("FK_KeySystemID"),
              fStatus = field("ReservationStatus"), fProduct = field("FK_ProductNumber");
    std::vector<TCandidate> out;
    // Without a number or a type no row can be judged, so there are no candidates. The other
    // columns may be absent and then read as NULL, which Equals does not match.
    if (fNumber < 0 || fType < 0)
        return out;
    const auto value = [&](int ARow, int AField) { return AField < 0 ? QVariant() : rows.ValueInRow(ARow, AField); };
    for (int r = 0; r < rows.RecordCount(); ++r) {
        TCandidate c{r,
                     rows.ValueInRow(r, fNumber).toInt(),
                     rows.ValueInRow(r, fType).toInt(),
                     value(r, fHotel),
                     value(r, fLanguage),
                     value(r, fCountry),
                     value(r, fPayment),
                     value(r, fKeySystem),
                     value(r, fStatus),
                     value(r, fProduct)};
        if (c.Type == int(AMode))
            out.push_back(std::move(c));
    }
    return out;
}

// The sets of conditions in the order they are tried: for each level from all
// conditions down to none, as many attempts as conditions left out plus one, each
// taking the first conditions of the list not yet tried that often.
std::vector<std::vector<TFindTemplateField>> AttemptSets(const TTemplateFacts& AFacts)
{
    // With payment method P, key system K and status S the sets are PKS; PK, SK; S, K, P; and four
    // empty ones, ten in all. Not every combination is tried: P with S is missing.
    TFindTemplateList criteria = TFindTemplate::Criteria(AFacts);
    const int n = criteria.Count();
    std::vector<std::vector<TFindTemplateField>> out;
    for (int level = n; level >= 0; --level) {
        for (int attempt = 0; attempt < n - level + 1; ++attempt) {
            std::vector<TFindTemplateField> filter;
            for (int i = 0; i < level; ++i)
                if (criteria[i].UseCount < level) {
                    filter.push_back(criteria[i]);
                    criteria.IncUseCount(i);
                }
            // Brings the least used conditions to the front, where the next attempt takes them.
            criteria.Sort();
            out.push_back(std::move(filter));
        }
        // The counts start again for the next level, but the order reached stays: after PK and SK
        // the list reads S, P, K, so the next level begins with S.
        criteria.ResetUseCount();
    }
    return out;
}

} // namespace

void TFindTemplateList::Add(const QString& AFieldName, int AValue)
{
    FItems.push_back(TFindTemplateField{AFieldName, AValue, 0});
}

void TFindTemplateList::IncUseCount(int AIndex)
{
    ++FItems.at(size_t(AIndex)).UseCount;
}

void TFindTemplateList::ResetUseCount()
{
    for (TFindTemplateField& item : FItems)
        item.UseCount = 0;
}

void TFindTemplateList::Sort()
{
    if (FItems.size() > 1)
        SortRange(0, int(FItems.size()) - 1);
}

void TFindTemplateList::SortRange(int ALo, int AHi)
{
    const auto count = [this](int AIndex) { return FItems[size_t(AIndex)].UseCount; };
    while (ALo < AHi) {
        // Two items change places only when out of order; equal counts stay as they are.
        if (AHi - ALo == 1) {
            if (count(ALo) > count(AHi))
                std::swap(FItems[size_t(ALo)], FItems[size_t(AHi)]);
            return;
        }
        const int pivot = count(ALo + (AHi - ALo) / 2);
        int i = ALo;
        int j = AHi;
        do {
            // Both scans stop at counts equal to the pivot, so equal items can be swapped and the
            // sort is not stable. A stable one would change the attempts: from P1, K1, S0 this
            // gives S, K, P and the next pair SK, where a stable sort would give S, P, K and the
            // pair SP.
            while (count(i) < pivot)
                ++i;
            while (count(j) > pivot)
                --j;
            if (i <= j) {
                if (i != j)
                    std::swap(FItems[size_t(i)], FItems[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // The smaller part by a call of its own, the larger in this one.
        if (j - ALo < AHi - i) {
            if (ALo < j)
                SortRange(ALo, j);
            ALo = i;
        } else {
            if (i < AHi)
                SortRange(i, AHi);
            AHi = j;
        }
    }
}

TFindTemplate::TFindTemplate(const TTemplateFacts& AFacts, int AHotelNumber, TTemplateMode AMode)
    : FFacts(AFacts), FHotelNumber(AHotelNumber), FMode(AMode)
{
}

TFindTemplateList TFindTemplate::Criteria(const TTemplateFacts& AFacts)
{
    TFindTemplateList out;
    if (AFacts.PaymentMethod > 0)
        out.Add(kPaymentMethod, AFacts.PaymentMethod);
    if (AFacts.KeySystem != 0)
        out.Add(kKeySystem, AFacts.KeySystem);
    // The status is a condition whatever its value, so the list is never empty.
    out.Add(kStatus, AFacts.ReservationStatus);
    if (AFacts.ProductNumber > 0)
        out.Add(kProduct, AFacts.ProductNumber);
    return out;
}

std::vector<QStringList> TFindTemplate::Attempts(const TTemplateFacts& AFacts)
{
    std::vector<QStringList> out;
    // Uses the same sets as the choice itself, empty ones included: with the status as the only
    // condition the result is one list with its column and two empty lists.
    for (const std::vector<TFindTemplateField>& set : AttemptSets(AFacts)) {
        QStringList columns;
        for (const TFindTemplateField& field : set)
            columns << field.FieldName;
        out.push_back(columns);
    }
    return out;
}

int TFindTemplate::GetTemplateNumber()
{
    return GetTemplateNumber(TTemplateFX::SharedConfirmation());
}

int TFindTemplate::GetTemplateNumber(TTemplateFX& ARows)
{
    if (FMode == temNone)
        return 0;
    const std::vector<TCandidate> rows = Candidates(ARows, FMode);
    // The attempts form the outer loop, so a template for all hotels that meets more conditions
    // wins over the hotel's own that meets fewer.
    for (const std::vector<TFindTemplateField>& filter : AttemptSets(FFacts)) {
        std::vector<const TCandidate*> left;
        // Rows are taken in the order of the row set, which decides between templates that fit
        // equally well.
        for (const TCandidate& row : rows) {
            bool passes = true;
            for (const TFindTemplateField& field : filter)
                passes = passes && Equals(Column(row, field.FieldName), field.Value);
            if (passes && !Contradicts(row, FFacts))
                left.push_back(&row);
        }
        // The hotel's own, then all hotels'; in each the guest's language, then
        // none, then the guest's country, then none, then any.
        for (const int hotel : {FHotelNumber, -1}) {
            const auto first = [&](auto APredicate) -> const TCandidate* {
                for (const TCandidate* row : left)
                    if (Equals(row->Hotel, hotel) && APredicate(*row))
                        return row;
                return nullptr;
            };
            const auto withLanguage = [&](int ALanguage) {
                return first([&](const TCandidate& ARow) { return Equals(ARow.Language, ALanguage); });
            };
            const auto withCountry = [&](int ACountry) {
                return first([&](const TCandidate& ARow) { return Equals(ARow.Country, ACountry); });
            };
            const TCandidate* chosen = FFacts.LanguageNumber > 0 ? withLanguage(FFacts.LanguageNumber) : nullptr;
            // Language 0 comes before the guest's country: a row with language 0 is taken even
            // when another row names that country.
            if (!chosen)
                chosen = withLanguage(0);
            if (!chosen && FFacts.CountryNumber > 0)
                chosen = withCountry(FFacts.CountryNumber);
            if (!chosen)
                chosen = withCountry(0);
            // The last resort ignores language and country, so any row left for this hotel ends
            // the search before the templates for all hotels are looked at.
            if (!chosen)
                chosen = first([](const TCandidate&) { return true; });
            if (chosen) {
                // Makes the chosen row current for the caller to read on. When 0 is returned, no
                // row is selected here, so the current row then says nothing about the result.
                ARows.OpenRows().SetRecNo(chosen->Row);
                return chosen->TemplateNumber;
            }
        }
    }
    return 0;
}

} // namespace vendrix
