/*
 * Runs the invoice view's selection on the reservation query and copies the result into maps, so
 * that callers need neither the query nor the status type.
 */
#include "reservations/ReservationFX.h"
#include "reservations/selections/InvoiceViewSelection.h"

namespace vendrix {

QList<QVariantMap> InvoiceViewReservationRows(const TInvoiceViewSelection& ASelection)
{
    TReservationStatusSet statuses;
    // Bit n stands for the status of ordinal n; bits outside rsConfirmed to rsNone are ignored.
    for (int s = rsConfirmed; s <= rsNone; ++s)
        if ((ASelection.Statuses >> s) & 1U)
            statuses.Include(static_cast<TReservationStatus>(s));
    TReservationFX query;
    if (ASelection.Kind == TInvoiceViewSelection::ivkMain)
        query.SelectInvoiceViewMain(ASelection.HotelNumber, statuses, ASelection.DateMode, ASelection.StartDate,
                                    ASelection.EndDate, ASelection.Balance);
    else
        query.SelectInvoiceViewHallTable(ASelection.HotelNumber, ASelection.HotelCustomerNumber, statuses,
                                         ASelection.DateMode, ASelection.StartDate, ASelection.EndDate,
                                         ASelection.Kind == TInvoiceViewSelection::ivkTable, ASelection.Balance);
    query.Open();
    const QString card = QStringLiteral("MemberCardNumber");
    // Asked once after opening, since the answer holds for all rows.
    const bool altResNo = query.FieldExists(card);
    QList<QVariantMap> rows;
    for (query.First(); !query.Eof(); query.Next()) {
        QVariantMap row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row.insert(query.FieldDefs(i).Name.toLower(), query.FieldValue(i));
        // The full card number must not leave with the row; without a MemberCardNumber column the
        // masked text takes its place below.
        row.remove(QStringLiteral("creditcardnumber"));
        row.insert(card.toLower(), altResNo ? query.FieldByName(card).toString() : query.CreditCardMasked());
        rows << row;
    }
    query.Close();
    return rows;
}

} // namespace vendrix
