#pragma once
// The reservation data of a letter that is not the halls', rooms' or arrangement
// lines': the single Master row (reservation, stay, writer, hotel, address
// blocks, balances, deposits, payment id, links), the Address, Deposit, Payment,
// cdRidIzavud and VATSpec rows, a SubRes row per guest, the totals, and the
// conversion of every amount into the reservation's currency.
//
// Amounts are the money type; a product or quotient is rounded to four decimals,
// an exact half to the even step.

#include "core/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>

namespace vendrix {

class TDataSet;
class TLetterBase;
class TRowSet;

class TLetterMaster {
public:
    explicit TLetterMaster(TLetterBase& ALetter) : FLetter(ALetter) {}

    // Fills the letter's data for its reservation and guest (guest 0: the whole
    // reservation) after InitData: Master and its companions, then ASections (the
    // booking sections, given the reservation row; they add their sums to Master),
    // the totals, the SubRes rows and the currency conversion; Address then shows
    // the reservation row's guest's lines, and a SubRes row, once the letter's
    // ArrangementReady is set at the end, its own guest's. False when the
    // guest has no address of the letter's chosen type (the Chosen fields stay
    // empty) or the reservation row is not found.
    bool Fill(const std::function<void(TDataSet& AReservation)>& ASections = {});

    // Fills Master from the current row of the letter's reservation query; the
    // result is FillAddressBlocks's.
    bool FillMaster(TDataSet& AReservation);
    // The codes, notes and address blocks of the reservation row into Master (all
    // five blocks, the Address lines, the recipient's discount rates) or into the
    // SubRes row being added (Chosen and Guest); true when an address of the
    // chosen type was found.
    bool FillAddressBlocks(TDataSet& AReservation, TRowSet& ADataSet);
    // The stay dates; a departure at or before the hotel day's start shows as the
    // day before, without its time.
    void FillStayDates(TDataSet& AReservation);
    // The Payment rows, newest first as the payments list gives them last.
    void InitPaymentData(int AReferenceNumber, int AGuestNumber);
    // The totals of Master after the sections have added their sums.
    void InitTotals();
    // One SubRes row per guest of the reservation that is neither cancelled nor a
    // no-show.
    void AddSubResRows();
    // Every amount of the letter in the reservation's currency (amounts are kept
    // in the hotel's): all money fields of every dataset but rates, percentages
    // and euro amounts. Nothing when the reservation is in the hotel's currency or
    // its rate is not above 0.
    void ExchangeToHotelCurrency();

    // The attention name "Last, First" as " First Last"; a text without a comma
    // comes back with one blank appended.
    static QString AttentionFirstLast(const QString& AText);
    // The letter's week: the arrival's, or the next when fewer days of the
    // arrival's week are left than days of the departure's week are stayed.
    static int WeekNo(const QDate& AArrival, const QDate& ADeparture);
    // The persons a letter counts from the Master row (at least 1).
    static int MasterPaxCount(const TDataSet& AMaster);
    // A time column read tolerantly: a time or date-time value as it is, a text
    // in the forms "hh:mm", "hh.mm", "hh-mm" or "hh/mm"; an invalid time otherwise.
    static QTime FieldAsTime(const QVariant& AValue);
    // A product or quotient to four decimals, an exact half to the even step.
    static TCurrency Money(double AValue);

    // The hotel's name, address, contacts, numbers and notes (the letter's hotel);
    // nothing when the hotel is not found.
    void FillHotel(TRowSet& AMaster);

private:
    void FillUserFields(TRowSet& AMaster);
    void FillBalances(TDataSet& AReservation, TRowSet& AMaster, TCurrency APayments);
    void FillRidIzavudPayments(int AReferenceNumber, int AGuestNumber);
    void FillVATSpec(int AReferenceNumber, int AGuestNumber);
    void FillAddressFields(const QString& APrefix, TDataSet& AAddress, TRowSet& ADataSet, bool AMaster);
    QDateTime ReservationCreatedDate(int AReferenceNumber);
    TRowSet* Made(const QString& AName) const;
    // Address shows the lines of that guest only.
    static void ShowAddressOf(TLetterBase& ALetter, const QVariant& AGuestNumber);
    // The hotel produces its own courses (hsInternalCourseProduction).
    bool CourseProduction() const;

    TLetterBase& FLetter;
    QDateTime FCreated;
};

} // namespace vendrix
