#pragma once
// The reservation rows (table Reservations): one head row (GuestNumber 0) per
// reservation and one row per name-list person. The frame every reservation
// selection builds on: a Select... method only writes the statement (the select
// head with its origin comment, WHERE lines starting with "AND", the order); the
// caller sets criteria through Properties(), opens and reads. Numbers are written
// into statements as numbers (comma lists through CheckedNumberList), text that a
// user typed or another system sent is always bound, and a statement reused across
// calls lives under a fixed name in the nexus.
//
// The computed values read the current row of the open query: its stay (arrival,
// departure and the four rate-product periods, see ReservationPeriods.h), its
// status, room and credit. The payment card number is stored only enciphered with
// the installation's current key and read masked; the card's security code is
// never written.

#include "core/Currency.h"
#include "reservations/ReservationPeriods.h"
#include "reservations/ReservationTL.h"
#include "schema/fx/BaseReservationsFX.h"
#include "types/PostingTextInfo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace vendrix {

class TDataSet;
class TReservationNoteFX;

class TReservationFX : public TBaseReservationsFX {
public:
    explicit TReservationFX(TDbState* AState = nullptr);
    ~TReservationFX() override;

    // "ReferenceNumber;GuestNumber".
    QString GetKeyFieldOverride() const override;

    // The stay of the current row. An empty date gives none, an empty or
    // unreadable time midnight.
    QDateTime Arrival() const;
    QDateTime Arrival1() const { return Arrival(); }
    QDateTime Arrival2() const { return Periods().PeriodStart(2); }
    QDateTime Arrival3() const { return Periods().PeriodStart(3); }
    QDateTime Arrival4() const { return Periods().PeriodStart(4); }
    QDateTime Departure() const;
    QDateTime Departure1() const { return Periods().PeriodEnd(1); }
    QDateTime Departure2() const { return Periods().PeriodEnd(2); }
    QDateTime Departure3() const { return Periods().PeriodEnd(3); }
    QDateTime Departure4() const { return Departure(); }
    TStayPeriods Periods() const;
    void SetArrival(const QDateTime& AValue);
    // Also ends the later periods that start after the new departure.
    void SetDeparture(const QDateTime& AValue);
    // Whole days from the arrival's date to the departure's date.
    int NumberOfDays() const;
    // The departure date that many days after the arrival date; nothing without
    // an arrival date.
    void SetNumberOfDays(int AValue);

    TReservationStatus Status() const;
    // The result's PkRoom when it has one above 0, else 0.
    int RoomFk() const;
    bool CreditAssigned() const;
    TCurrency CreditMax() const;

    // The payment card of the current row (or, on a closed query about to insert or
    // update, the value to write): enciphered with the installation's current key.
    void SetCreditCard(const QString& ACardNumber);
    // The stored number's last four digits behind "*" (empty without a number).
    QString CreditCardMasked() const;
    // The deciphered number, for the card payment alone.
    QString CreditCardForPayment() const;
    // The stored card data made safe: every security code cleared, every card
    // number stored in the clear enciphered. The number of rows changed.
    static int ClearStoredCardCodes(TDbState* AState);

    // The chosen (reference, guest) pairs of a letter run.
    void ClearChosenReservations();
    void AddChosenReservation(int AReferenceNumber, int AGuestNumber);
    int ChosenResCountSubRes() const;
    // Replaces the WHERE lines by the chosen pairs (at least one must be chosen).
    void SelectChosenReservations();

    // Note page AIndex (1..3) of the current row's guest; empty when there is none.
    QString GetNotes(int AIndex);
    // Adds the row's voucher text to a voucher payment's ware text.
    void DecorateVoucher(QString& AWareText, TVoucherPaymentInfo AVoucherPaymentInfo) const;
    // The split bill of that guest's row in the open result; 0 when none.
    int LookupSplitBill(int AGuestNumber);

    // Lookup columns of the reservation grids.
    void AddHotelLookupField(TDataSet* ADataSet);
    void AddRoomLookupField(TDataSet* ADataSet);
    void AddRoomTypeLookupField(TDataSet* ADataSet);
    void AddConfRoomLookupField(TDataSet* ADataSet);
    void AddAllotmentLookupField(TDataSet* ADataSet);
    void AddSegmentLookupField(TDataSet* ADataSet);
    void AddPointOfSaleLookupField(TDataSet* ADataSet);

    // The statuses the filter stands for, ascending, joined by "," (rsfNone as -1).
    static QString ConvertReservationStatusFilterToString(TReservationStatusFilterSet AFilter);
    // "Reservation status criteria: " and the filters' captions.
    static QString ConvertReservationStatusFilterToTextString(TReservationStatusFilterSet AFilter);

protected:
    // A written card number is enciphered, a written security code cleared.
    void DeriveWrittenValues() override;
    void DeriveClientValues(TBasicClient& AClient) override;

private:
    // Writes the current row of the open query, else the value the next statement
    // uses.
    void SetColumn(const QString& AFieldName, const QVariant& AValue);
    void AddLookupField(const QString& AFieldName, const QString& AOwnKey, TDataSet* ADataSet,
                        const QString& ARelatedKey, const QString& AShown);

    std::unique_ptr<TReservationNoteFX> FNotes;
    std::unique_ptr<QList<QPair<int, int>>> FChosenReservations;
};

} // namespace vendrix
