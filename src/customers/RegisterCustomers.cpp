/*
 * Connects the customer area to the services that other areas use. One call registers SQL
 * functions and procedures, files the migration steps under their names, and installs the sources
 * for hotel lists and discount categories. The migration steps are only handed over here: their
 * work happens when they are called, on the state they are given. Each reports its result if a
 * progress callback is present.
 */
#include "customers/RegisterCustomers.h"

#include "customers/categories/CategoryFX.h"
#include "customers/categories/CategoryGroupFX.h"
#include "customers/CustomerFX.h"
#include "customers/kinds/CustomerRAH.h"
#include "customers/consents/GDPRApproveCustomerXTabFX.h"
#include "customers/online/InetCustomerMX.h"
#include "customers/hotels/SharedHotelList.h"
#include "customers/procedures/CustomerCopies.h"
#include "customers/procedures/CustomerFunctions.h"
#include "customers/procedures/GettingCustomerSearchResult.h"
#include "customers/procedures/HotelCreated.h"
#include "customers/procedures/OrderBookProcedures.h"
#include "customers/procedures/ReservationAddressAnonymize.h"
#include "numbers/IdentityFX.h"
#include "schema/DatabaseSchema.h"
#include "wares/DiscountCategories.h"

namespace vendrix {

namespace {
// The discount categories the wares' discount grid reads: the shared list of the
// categories of the discount groups.
class TCustomerDiscountCategories final : public IDiscountCategories {
public:
    // Walks the shared list with that list's own cursor, which is left at the end. The result
    // holds only number and text of each category, built anew on every call.
    QList<TDiscountCategory> DiscountCategories() override
    {
        QList<TDiscountCategory> categories;
        TCategoryFX& shared = TCategoryFX::SharedDiscount();
        for (shared.First(); !shared.Eof(); shared.Next())
            categories << TDiscountCategory{shared.Properties().CategoryNumber(), shared.Properties().Text()};
        return categories;
    }
};
} // namespace

void RegisterCustomers()
{
    TSqlFunctionRegistry::Register(IsHotelInHotelListFunction());
    TSqlFunctionRegistry::Register(CustomerGeographicsFunction());
    RegisterGettingCustomerSearchResult();
    // The lambda captures nothing and works on the state it receives, so it can run long after
    // this function has returned.
    TDatabaseSchema::SetMigrationStep(QStringLiteral("INET_CUSTOMER_PASSWORDS"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          const int hashed = TInetCustomerMX::HashStoredPasswords(state);
                                          // The callback may be empty, and calling it then would
                                          // fail; the hashing is done either way.
                                          if (progress)
                                              progress(QStringLiteral("Hashed %1 online passwords").arg(hashed));
                                      });
    TDatabaseSchema::SetMigrationStep(
        QStringLiteral("INET_CUSTOMER_UNIQUE_LOGINS"),
        [](TDbState& state, const TSchemaProgress& progress) { TInetCustomerMX::MakeLoginsUnique(state, progress); });
    TDatabaseSchema::SetMigrationStep(
        QStringLiteral("GDPR_CONSENT_SEQUENCE"), [](TDbState& state, const TSchemaProgress& progress) {
            const int numbered = TGDPRApproveCustomerXTabFX::NumberStoredAnswers(state);
            if (progress)
                progress(QStringLiteral("Numbered %1 consents and rejections").arg(numbered));
        });
    TDatabaseSchema::SetMigrationStep(
        QStringLiteral("CUSTOMER_PHONE_COMPACT"), [](TDbState& state, const TSchemaProgress& progress) {
            const int customers = TCustomerFX::FillCompactPhones(state);
            if (progress)
                progress(QStringLiteral("Copied the phone numbers of %1 customers").arg(customers));
        });
    TDatabaseSchema::SetMigrationStep(QStringLiteral("CUSTOMER_NUMBER_SERIES"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          // The series starts one above the highest number in use:
                                          // with 4711 as the highest, the next customer gets 4712.
                                          // The number is read in the same state that writes the
                                          // series.
                                          const int next = TCustomerFX::HighestCustomerNumber(&state) + 1;
                                          TIdentityFX::CreateOrUpdateIdentity(idtCustomer, next, -1, &state);
                                          if (progress)
                                              progress(QStringLiteral("Customer numbers continue at %1").arg(next));
                                      });
    TDatabaseSchema::SetMigrationStep(
        QStringLiteral("CATEGORY_NUMBER_SERIES"), [](TDbState& state, const TSchemaProgress& progress) {
            // StartSeries() both sets up the series and returns the number reported below.
            const int next = TCategoryNumbers::StartSeries(state);
            if (progress)
                progress(QStringLiteral("Category group numbers continue at %1").arg(next));
        });
    THotelList::SetProvider(std::make_shared<TSharedHotelList>());
    // The source reads the shared category list only when asked, so nothing is loaded at this
    // point.
    TDiscountCategories::SetSource(std::make_shared<TCustomerDiscountCategories>());
    RegisterCustomerCopies();
    RegisterReservationAddressAnonymize();
    RegisterHotelCreated();
    RegisterOrderBookProcedures();
    // A static local is initialised once, so a repeated call of RegisterCustomers() adds no second
    // handler. The list takes ownership of the handler.
    static const bool handlerAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TCustomerRAH>());
        return true;
    }();
    // The variable exists only for its initialiser; this keeps the compiler from warning about it.
    Q_UNUSED(handlerAdded);
}

} // namespace vendrix
