#pragma once
// The reads of the posted lines that only the report windows make: the printable
// lines of the settlement, turnover and transaction reports with their ware,
// group, staff, department, currency, card, bill and folio, and the posting lines
// that share a posting.

#include "reports/TimeIntervalFX.h"
#include "schema/fx/BaseTransactionsFX.h"
#include "types/ChosenChildFormType.h"
#include "types/YesNo.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace vendrix {

// What the report asks of the lines; a list is numbers joined by ",", empty for
// no condition.
struct TTransactionReportArgs {
    TChosenChildFormType Kind = ccftSettlement;
    // Transactions only: payments (ynYes), sales (ynNo) or both.
    TYesNo PaymentOnly = ynUndefined;
    // Moved and deleted lines: without (ynNo), only (ynYes) or with them.
    TYesNo Moved = ynUndefined;
    TYesNo Deleted = ynUndefined;
    // The first printable line of each posting only.
    bool FirstLinesOnly = false;
    // Only lines charged with a key card.
    bool KeyCard = false;
    // Only card payments still open (card status 1), of any day.
    bool OpenCardStatus = false;
    bool SortByUser = false, SortByWare = false, SortByDepartment = false, SortByDate = false;
    bool SortByDateAndTime = false;
    QDate BeginDate, EndDate;
    QString HotelNumberCSV;
    QString DepartmentCSV, UserCSV, WareGroupCSV, WareCSV;
    // "hh:mm"; "00:00" as the to-time is the end of the day. With TimeForAllDays
    // the times bound every day, otherwise the first day's from-time and the last
    // day's to-time bound the period.
    QString FromTime = QStringLiteral("00:00"), ToTime = QStringLiteral("00:00");
    bool TimeForAllDays = true;
    bool TableTransactionsOnly = false;
    QString TableNumbers;
    bool IncludeDeletionNote = false;
    bool TransferAsWare = false;
    // Turnover: no lines of payment groups.
    bool NoPayment = false;
    // The owner's room number and room type in place of note and table.
    bool OwnerSelect = false;
    bool SortByOwnerHouseNumber = false, SortByOwnerHouseType = false;
    QString ProjectCodeCSV;
    // The account-receivable postings of the period as lines of their own.
    bool IncludeAccountReceivable = false;
    QString HotelCustomerCSV;
    // Turnover: amounts with VAT (without: the amount less its VAT).
    bool IncludingVAT = true;
};

// What the turnover grid asks of the lines: per day and clock hour (or per time
// interval), ware and, with PerPos, the point of sale of the folio's reservation.
struct TTurnoverHourArgs {
    QDate BeginDate, EndDate;
    // Lists of whole numbers joined by ","; empty for no condition.
    QString HotelCustomerCSV, UserCSV, WareGroupCSV, WareCSV, DepartmentCSV;
    // Clock hours, both included; not used per time interval.
    int FromHour = 0, ToHour = 23;
    bool PerPos = false;
    // The slices the hour number becomes (their Id, 999 outside all); they must
    // not share a moment.
    bool PerTimeInterval = false;
    QList<TTimeIntervalRow> Intervals;
};

class TTransactionReportFX : public TBaseTransactionsFX {
public:
    explicit TTransactionReportFX(TDbState* AState = nullptr,
                                  const QString& AClassName = QStringLiteral("TTransactionReportFX"));

    // The number of an account-receivable line, which has no transaction of its own.
    static constexpr int kAccountReceivableLine = 9999999;

    // The report lines; the caller opens the query.
    void SelectReport(const TTransactionReportArgs& AArgs);
    // The turnover grid: per day ('yyyymmdd' DateStamp), HourNo, debit flag, ware
    // and payment type the summed Pieces and the signed PriceOverwrite (a transfer
    // counts positive when not debit, every other line positive when debit), of
    // the printed lines of non-payment ware groups; the caller opens the query.
    void SelectReportTurnoverHour(const TTurnoverHourArgs& AArgs);
    // The stock export: per day ('yyyymmdd' DateStamp) and ware kept in stock
    // (UseInStockExport) the pieces sold (a credit line counts back) of the
    // printed, not deleted lines of the hotels (empty: all); the caller opens the
    // query.
    void SelectForStockExport(const QString& AHotelCustomerNumberCSV, const QDate& AFromDate, const QDate& AToDate);
    // The printable lines of the posting AGlobalTransactionNumber below
    // ATransactionNumber; the caller opens the query.
    void SelectFolioByGlobalTransactionNumber(int AGlobalTransactionNumber, int ATransactionNumber);

    // The project codes and the hall types (number, name) the report filters by.
    static QList<QPair<int, QString>> ProjectCodes();
    static QList<QPair<int, QString>> HallTypes();

    // The entries of a comma list that are whole numbers, joined by ",".
    static QString WholeNumbers(const QString& ACSV);
};

} // namespace vendrix
