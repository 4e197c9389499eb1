// The customer-search statement builder: any typed criteria give one statement
// whose text holds none of the typed values (they are bound) and no second
// statement.
#include "customers/search/CustomerSearchFX.h"
#include "data/SqlParams.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace vendrix {

namespace {

// Whether a typed value that could change a statement's meaning reached its text.
// A short value may also stand in the fixed text by chance ("' A" in "ESCAPE '\\'
// AND"), so it counts as leaked only where it stands more often than in the same
// statement made from the values with their quotes and semicolons written as x: a
// bound value leaves the text alike, a pasted one does not.
bool Leaked(const QString& AText, const QString& ANeutralText, const QStringList& ATyped)
{
    for (const QString& typed : ATyped)
        if (typed.size() >= 3 && (typed.contains(QLatin1Char('\'')) || typed.contains(QLatin1Char(';')))
            && AText.count(typed) > ANeutralText.count(typed))
            return true;
    return false;
}

QStringList Neutral(QStringList ATyped)
{
    for (QString& typed : ATyped)
        typed.replace(QLatin1Char('\''), QLatin1Char('x')).replace(QLatin1Char(';'), QLatin1Char('x'));
    return ATyped;
}

} // namespace

} // namespace vendrix

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    if (ASize < 4)
        return 0;
    const uint8_t flags = AData[0];
    const uint8_t kind = AData[1];
    const uint8_t op = AData[2];
    QStringList typed = QString::fromUtf8(reinterpret_cast<const char*>(AData + 3), qsizetype(ASize - 3))
                            .split(QLatin1Char('\n'));
    while (typed.size() < 14)
        typed << QString();
    // The criteria typed as ATyped.
    struct TCriteria {
        TCustomerSearchQueryCriteria Query;
        TCustomerSearchColumns Columns;
        TCustomerSearchCriteria Result;
    };
    const auto criteria = [&](const QStringList& ATyped) {
        const auto at = [&](int i) { return ATyped.at(i); };

        TCustomerSearchQueryCriteria query;
        query.IncludeDeleted = flags & 1;
        query.CorrectMatch = flags & 2;
        query.ExcludeSalesChannels = flags & 4;
        query.CustomerSearchType = TCustomerSearchType(kind % (int(csLinkTree) + 1));
        query.BaseLink = int(op);
        query.CustomerTypeNumber = kind % 12;
        query.FirstName = at(0);
        query.LastName = at(1);
        query.PhoneNumber = at(2);
        query.CellPhoneNumber = at(3);
        query.CustomerNumber = at(4).toInt();
        query.MemberCardNumber = at(5);
        query.MemberCardEncrypted = at(5).isEmpty() ? QString() : QStringLiteral("x") + at(5);
        query.IATANumber = at(6);
        query.CompanyNumber = at(7);
        query.DebtorAccount = at(8);
        query.RoomNumber = at(9);
        query.MailAddress = at(10);
        query.EAN = at(11);
        query.CardString = at(12);
        if (!at(13).isEmpty())
            query.Criteria.push_back({QStringLiteral("Customer.SegmentNumber"), TSearchOperator(op % 7), at(13)});

        TCustomerSearchColumns columns;
        columns.IncludeNotes = flags & 8;
        columns.IncludeSalesman = flags & 16;
        columns.IncludeLinkColumn = flags & 32;
        columns.LastNameFirst = flags & 64;
        columns.AnyEANType = flags & 128;
        columns.OwnerRoomNumber = at(9).toInt();
        columns.CardString = at(12);

        TCustomerSearchCriteria result;
        result.MatchAny = flags & 1;
        result.ExactCustomerNumber = flags & 2;
        result.CompanyName = at(0);
        result.LastName = at(1);
        result.FirstName = at(2);
        result.Phone = at(3);
        result.Mobile = at(4);
        result.CustomerNumber = at(4);
        result.MemberCard = at(5);
        result.CompanyNumber = at(7);
        result.IATANumber = at(6);
        result.EAN = at(11);
        result.DebtorAccount = at(8);
        result.MailAddress = at(10);
        result.RoomNumber = at(9);
        return TCriteria{query, columns, result};
    };
    // The query and the result statement of those criteria.
    const auto statements = [](const TCriteria& ACriteria) {
        return std::pair{TCustomerSearch::QueryStatement(ACriteria.Query, ACriteria.Columns).Text(),
                         TCustomerSearch::ResultStatement(ACriteria.Result, ACriteria.Columns).Text()};
    };
    const TCriteria typedCriteria = criteria(typed);

    try {
        const auto [query, result] = statements(typedCriteria);
        std::pair<QString, QString> neutral;
        try {
            neutral = statements(criteria(Neutral(typed)));
        } catch (const std::exception&) {
            // Criteria refused only without their quotes: every typed value must stay out.
        }
        for (const auto& [text, neutralText] : {std::pair{query, neutral.first}, std::pair{result, neutral.second}}) {
            if (Leaked(text, neutralText, typed))
                std::abort();
            CheckSingleStatement(QStringLiteral("Fuzz"), text);
        }
    } catch (const std::exception&) {
        // A refused criterion is an answer; a second statement is not: the query
        // statement alone, when the result statement was the one refused.
        try {
            CheckSingleStatement(QStringLiteral("Fuzz"),
                                 TCustomerSearch::QueryStatement(typedCriteria.Query, typedCriteria.Columns).Text());
        } catch (const std::exception& e) {
            if (QString::fromUtf8(e.what()).contains(QStringLiteral("second statement")))
                std::abort();
        }
    }
    return 0;
}
