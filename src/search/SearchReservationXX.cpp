/*
 * Ties a reservation manager to the state of the base search and clears old results before each
 * refresh. Only the three-argument constructor creates FMX, which RefreshData needs.
 */
#include "search/SearchReservationXX.h"

namespace vendrix {

namespace {
const QString kClassName = QStringLiteral("TSearchReservationXX");
}

TSearchReservationXX::TSearchReservationXX(bool AStartTransaction, const QString& APropSaverName,
                                           TRecentlyUsedObjectTypes ARecentObjectType)
    : TBaseSearchXX(AStartTransaction, APropSaverName, ARecentObjectType, kClassName),
      FMX(std::make_unique<TReservationMX>(State(), APropSaverName, ARecentObjectType, -1))
{
}

TSearchReservationXX::TSearchReservationXX() : TBaseSearchXX(kClassName) {}

TSearchReservationXX::TSearchReservationXX(bool AStartTransaction) : TBaseSearchXX(AStartTransaction, kClassName) {}

TSearchReservationXX::~TSearchReservationXX() = default;

bool TSearchReservationXX::RefreshData()
{
    // Closed before the base class searches, so the previous result is not still open; without a
    // data set there is nothing to close.
    if (TReservationFX* persons = FMX->ReservationDataSet())
        persons->Close();
    return TBaseSearchXX::RefreshData();
}

} // namespace vendrix
