#pragma once
// The query behind the debtor and owner balance reports: who carries an open
// balance and how large it is. SelectDebtor writes one statement, a UNION of up to
// five branches (reservation persons, invoice folios, sales folios, restaurant
// and conference table bookings), each row with the same sixteen columns:
// Total, Reference, Guest, FullName, ArrivalDate, DepartureDate ('yyyymmdd'),
// CompanyName, AgencyName, CheckReference, Status, LineType, FolioNumber, LINK,
// PHONE, ADDRESSTYPE, WareName. Each branch's balance is one grouped sum of the
// lines, joined to its rows (see DebtorReportFX.cpp for the rule).
//
// The reservation branch reads the view TFindReservationView (one row per
// reservation person: ReferenceNumber, GuestNumber, Status, ArrivalDate,
// DepartureDate, CompanyName, AgencyName, SpecNumberOfRooms), which
// CreateDebtorReportObjects makes.

#include "data/sets/ExtQuery.h"
#include "types/FolioType.h"
#include "types/PaymentType.h"
#include "types/ReservationStatus.h"

#include <QDate>

namespace vendrix {

extern const char* const kDebtorReportMigration;

// The orders of the report window's sort toggles, in the window's order.
enum TDebtorSort { dsoCompany, dsoName, dsoReservation, dsoArrival, dsoDeparture, dsoTypes, dsoFolio, dsoStatus };
constexpr int kDebtorSortCount = 8;

// Drops and makes TFindReservationView on the state's database.
void CreateDebtorReportObjects(TDbState& AState);

class TDebtorReport : public TExtQuery {
public:
    explicit TDebtorReport(TDbState* AState = nullptr);

    // Statuses to list (reservation persons and table bookings; for invoice and
    // sales folios only In House and Out of House count: open or closed folios).
    TReservationStatusSet StatusSet;
    // Branches to build: ftMain, ftRoom, ftHall (reservation persons), ftInvoice,
    // ftSales, ftTable. Empty: the open folios of in-house persons only.
    TFolioTypeSet FolioTypeSet;
    // The complete ORDER BY clause put at the end ("" for none).
    QString OrderByStr;
    // The Payment kinds summed into the balance; empty: every kind.
    TSetOfPaymentTypes PaymentTypeSet;
    // Hotel customer numbers joined by ","; empty: every hotel. A list that begins
    // with "-1," takes the lines of hotel -1 too.
    QString HotelCSV;
    QDate Date;
    // 0: the live balance (moved and deleted lines left out); 1 ("Night") and 2
    // ("Deposit"): the balance as it stood at the cut-off, every line before it.
    int NightAuditType = 0;
    // Leaves out rows whose balance rounds to 0.00.
    bool NoZero = false;
    // Invoice folios of room owners only.
    bool IncludeOnlyOwnerFolio = false;
    // When false, lines stamped on or after the cut-off are left out.
    bool IncludeFutureTransactions = true;
    // The cut-off is the day after Date instead of Date.
    bool IncludeToday = false;
    // The hotel's name-list meetings: hall persons other than reservation heads
    // are listed too.
    bool NameListMeetingEnabled = false;

    void SelectDebtor();

    // The ORDER BY clause of a sort toggle.
    static QString OrderBySQL(TDebtorSort ASort);

    // The ordinals of the set's members, ascending, joined by ","; "" when empty.
    static QString PaymentTypeToStr(TSetOfPaymentTypes AValue);

private:
    // The conditions a line meets to count, on Transactions T.
    QString LineConditionsSQL() const;
    // A counted line's signed amount, on T and its account A1.
    static QString LineAmountSQL(bool AOuterJoined);
    QString BalanceSQL(const QString& AGroupBy) const;
    // The lines of folio F joined to its row, for a branch that groups by F; outer
    // joined, a folio without lines still gives its row.
    QString FolioLinesSQL(bool AOuter) const;
    QString ReservationBranchSQL(const QString& AStatusList) const;
    QString FolioBranchSQL(bool AInvoice) const;
    QString RestaurantTableSQL(const QString& AStatusList) const;
    QString ConferenceTableSQL(const QString& AStatusList) const;
    QString NoZeroSQL() const;
    QString OpenFolioSQL() const;
    // The clause with a term that names no null order sorting a row without a
    // value before every other (after them when descending), as an empty text
    // sorts, on both engines; with its leading space, "" when there is none.
    static QString NullsFirst(const QString& AOrderBy);
};

} // namespace vendrix
