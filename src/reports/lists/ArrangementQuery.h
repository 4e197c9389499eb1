#pragma once
// The arrangement list dataset of banquet, kitchen and firm/day reports: an
// in-memory row set of arrangement lines (or, in name-list mode, of persons and
// lines) with names chosen for the hall plan, notes and prices times VATFactor.
// The caller sets the properties, calls DoIt (a period), DoItRef (one
// reservation) or DoItRefAndDate (one reservation on one day) and reads the
// rows. Each run checks every list and time first, stages the whole result of
// one statement (TArrangementQueryFX) and fills its own rows from it.

#include "core/CodeTexts.h"
#include "core/Currency.h"
#include "data/sets/DataSet.h"
#include "reports/SubReportTL.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <memory>

namespace vendrix {

class TArrangementQueryFX;
struct TArrangementCriteria;

class TArrangementQuery : public TRowSet {
public:
    TArrangementQuery();
    ~TArrangementQuery() override;
    TArrangementQuery(const TArrangementQuery&) = delete;
    TArrangementQuery& operator=(const TArrangementQuery&) = delete;

    // The lines of the period: dated in it, or (AFirmDayReport) of the
    // reservations staying in it. Raises for a list that is not whole numbers or
    // a time that is no time of day, before any statement runs.
    void DoIt(bool AFirmDayReport = false);
    // The lines of one reservation (AGuestNumber above 0: of that person; with
    // SortByMainCourseRef: of the course's reservations).
    void DoItRef(int AReferenceNumber, int AGuestNumber);
    // DoItRef for the lines of ADate only; the day stays for later DoItRef calls.
    void DoItRefAndDate(int AReferenceNumber, int AGuestNumber, const QDateTime& ADate);

    // "00:00" is kept as "23:59": a window ending at midnight covers the evening.
    void SetToTime(const QString& AValue);
    const QString& ToTime() const { return FToTime; }
    // ",-1" is appended; an empty value becomes "-1".
    void SetWareGroupStr(const QString& AValue);
    const QString& WareGroupStr() const { return FWareGroupStr; }
    void SetWareStr(const QString& AValue);
    const QString& WareStr() const { return FWareStr; }
    // Written as the halls' shown numbers; read as their hall keys, "-1" first.
    void SetHallNumbers(const QString& AValue) { FHallNumbers = AValue; }
    QString HallNumbers() const;
    int UsedReferenceNumber() const { return FUsedReferenceNumber; }
    // The extra condition of the last run, with its placeholders.
    const QString& SQLExtraCriteria() const { return FSQLExtraCriteria; }

    QDateTime FromDate, ToDate;
    QString FromTime; // "hh:mm"
    bool LimitBetweenDays = false;
    QString HotelNumbers; // comma-separated whole numbers, as the lists below
    QString WareTypes;
    QString IncludeReservationStatusCSV; // empty: all but tentative, cancelled and no-show
    QString Priority;                    // line priorities left out
    QString UserIdNumberCSV;
    QString SpecialSeriesOfReferenceNumbers;
    QString ArrDayStarts; // "hh:mm": lines before it sort after the rest of the day
    TSubReportType ReportType{};
    bool IncludeNotes = true;
    bool IncludeLinesWithOutDepartment = false;
    bool OnlyManualLines = false;
    bool IncludeNameListRes = false;
    bool SortByMainCourseRef = false;
    bool SortByLastName = false;
    bool ShowAdultsFromConf = false;
    bool ShowExtendedNameInfo = false;
    bool HallAsShownName = false;
    bool WareTextFromWare = false;
    TCurrency VATFactor = TCurrency::FromInt(1);
    int ReferenceNumber = -1;
    int GuestNumber = 0;
    QString DepartmentList; // department keys
    TReservationTypeSet ReservationTypes;
    // The weekday names of the Day column.
    QLocale Locale;

private:
    TArrangementCriteria Criteria();
    void PrepareDataSet();
    void Run();
    void ReadData();
    void FillRow(bool AAppended, int AHallPlanNames);
    void MergeRow();
    void AddPrices(bool AMerge);
    // The row a course's line merges into: reservation, ware, day, time, place.
    QString MergeKey(int AReferenceNumber, const QString& ADate);

    // Field indexes by the address of a literal name (every name the row code
    // uses is one), for the staged columns and for the rows' fields.
    struct TLiteralFields {
        QHash<const QChar*, int> Indexes;
        int Index(const TDataSet& ADataSet, const QString& AName);
    };
    QVariant Col(const QString& AName);
    bool HasCol(const QString& AName);
    QVariant Own(const QString& AName);
    void Put(const QString& AName, const QVariant& AValue);

    std::unique_ptr<TArrangementQueryFX> Query;
    TLiteralFields FColumns, FFields;
    // The new row being filled, loaded whole once it is complete.
    QVariantList FRow;
    bool FBuilding = false;
    QString FToTime;
    QString FDayStarts; // "HH:mm" of ArrDayStarts, read once per run
    QString FWareGroupStr, FWareStr, FHallNumbers;
    QString FSQLExtraCriteria;
    int FUsedReferenceNumber = 0;
    bool FSpecificDate = false;
    QDateTime FDate;
    bool FAmountIn1000 = false;
    double FTotalInPackage = 0, FTotalManual = 0;
};

} // namespace vendrix
