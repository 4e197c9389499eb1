// The reservation manager as the manager of a reservation search: its criteria,
// the columns it selects and the search into the person query.

#include "reservations/manager/ReservationMX.h"

#include "reservations/ReservationKL.h"
#include "reservations/codes/ReservationExternalRefXtabMX.h"
#include "reservations/selections/ReservationSearchFX.h"
#include "schema/defs/ReservationsDef.h"

namespace vendrix {

// The object is made on first use and the manager keeps ownership, so callers must neither delete
// the pointer nor hold it beyond the manager. Repeated calls return the same object, and what
// RefreshData writes into it stays there for the next search.
TSearchReservationCriteria* TReservationMX::Criteria()
{
    if (!FCriteria)
        FCriteria = std::make_unique<TSearchReservationCriteria>();
    return FCriteria.get();
}

QString TReservationMX::VisibleFieldNames(const QString& ASettingsName)
{
    const QString saved = TBaseSearchMX::VisibleFieldNames(ASettingsName);
    if (!saved.isEmpty())
        return saved;
    const TReservationColumnSet shown = ReservationColumnsDefault();
    const std::vector<TColumnProperty>& columns = TReservationKL::ReservationColumns();
    // The list starts and ends with a semicolon, so each name stands between two of them, as in
    // ";Name;Hotel;". RefreshData relies on this when it cuts out one column.
    QString list = QStringLiteral(";");
    for (size_t i = 0; i < columns.size(); ++i)
        if (shown.test(i))
            list += columns[i].FieldName + QLatin1Char(';');
    return list;
}

bool TReservationMX::RefreshData()
{
    TSearchReservationCriteria& criteria = *Criteria();
    int reference = 0;
    int guest = 0;
    // The current row's key is read before the dataset is closed, so that the reload can return to
    // that row.
    if (FPersons && FPersons->Active() && FPersons->RecordCount() > 0) {
        reference = FPersons->GetAsInteger(TReservationsDef::ReferenceNumber());
        guest = FPersons->GetAsInteger(TReservationsDef::GuestNumber());
    }
    if (!FPersons)
        FPersons = std::make_unique<TReservationFX>(State());
    FPersons->Close();

    CRSNotFound = false;
    if (!criteria.ReturnSpec) {
        const auto resolve = [&](const QStringList& AValues, const QStringList& AQualifiers) {
            // The numbers found replace ReferenceNo in the criteria themselves, not in a copy. An
            // empty answer marks the search as failed.
            criteria.ReferenceNo = TReservationExternalRefXtabMX::GetReferenceAndGuestNumbers(AValues, AQualifiers);
            CRSNotFound = criteria.ReferenceNo.isEmpty();
        };
        const QString confirmation = QStringLiteral("CONFIRMATION");
        const QString leg = QStringLiteral("LEG");
        if (!criteria.CRSConfirmation.isEmpty() && !criteria.CRSLegNo.isEmpty())
            resolve({criteria.CRSConfirmation, criteria.CRSLegNo}, {confirmation, leg});
        else if (!criteria.CRSConfirmation.isEmpty())
            resolve({criteria.CRSConfirmation}, {confirmation});
        else if (!criteria.CRSLegNo.isEmpty())
            resolve({criteria.CRSLegNo}, {leg});
        // The cancellation number is looked up only if the step before did not fail, and its
        // result replaces the reference found there.
        if (!CRSNotFound && !criteria.CRSCancellation.isEmpty())
            resolve({criteria.CRSCancellation}, {QStringLiteral("CANCEL")});
    }
    // The person query is already closed here, so a failed lookup leaves no rows of the previous
    // search behind.
    if (CRSNotFound)
        return false;

    // The hotel column only with a hotel selected, whether shown or not.
    QString visible = VisibleFieldNames(PropSaverName());
    // ";Name;Hotel;Room;" becomes ";Name;Room;". One semicolon is put back so that the
    // neighbouring names stay apart.
    if (criteria.HotelNumbersSelected.trimmed().isEmpty())
        visible.replace(QStringLiteral(";Hotel;"), QStringLiteral(";"), Qt::CaseInsensitive);
    FPersons->SelectSearchResult(criteria, visible);
    if (reference == 0) {
        // The reference searched; a reference alone is any of its rows.
        const TReservationSearch::TReference searched = TReservationSearch::ParseReference(criteria.ReferenceNo);
        reference = searched.ReferenceNumber;
        guest = criteria.ReferenceNo.contains(QLatin1Char('/')) ? searched.GuestNumber : -1;
    }
    FPersons->ReloadDataset(reference, guest);
    return FPersons->RecordCount() > 0;
}

} // namespace vendrix
