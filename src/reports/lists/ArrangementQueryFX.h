#pragma once
// The statements of the arrangement list dataset: the period statement, the
// statement of one reservation and the hall keys of shown hall numbers. Every
// value is bound; the number lists come in as whole numbers, one placeholder
// each, and the times as "HH:mm" texts, the form the stored times have.

#include "core/CodeTexts.h"
#include "data/sets/BaseQuery.h"

#include <QList>
#include <QString>

namespace vendrix {

// What the arrangement statements select by (read from TArrangementQuery's
// properties once they have been checked).
struct TArrangementCriteria {
    QString FromDate, ToDate; // "yyyyMMdd"
    // "HH:mm"; the window applies when both are set.
    QString FromTime, ToTime;
    bool LimitBetweenDays = false;
    // Empty: every status but tentative, cancelled and no-show.
    QList<int> Statuses;
    bool IncludeNameListRes = false;
    bool SortByMainCourseRef = false;
    bool ShowAdultsFromConf = false;
    QList<int> Priority;     // priorities left out
    bool HallFilter = false; // HallKeys apply
    QList<int> HallKeys;     // "-1" first
    QList<int> HotelNumbers;
    QList<int> WareTypes;
    bool WareGroupsSet = false, WaresSet = false;
    QList<int> WareGroups, Wares; // ware groups taken, wares left out
    bool OnlyManualLines = false;
    bool IncludeLinesWithOutDepartment = false;
    QList<int> Departments;
    QList<int> UserIds;
    QList<int> SpecialSeries;
    int ReferenceNumber = -1;
    int GuestNumber = 0;
    bool FirmDay = false; // ReportType artFirm_Day
    bool IncludeNotes = false;
    int NoteHotelKey = -1; // the hotel the reservation notes are kept under
    TReservationTypeSet ReservationTypes;
    QString SpecificDate;                  // "yyyyMMdd"; empty for none
    bool UseDepartureTimes = false;        // setting hsUseDepTimeInArrangement
    bool MainCourseNotInOrderBook = false; // setting hsMainCourceResNotInclMIS_OrderBook
};

class TArrangementQueryFX : public TBaseQuery {
public:
    TArrangementQueryFX();
    QString ClassName() const override { return QStringLiteral("TArrangementQueryFX"); }

    // The extra condition both statements end with (departments, ware groups,
    // wares, reservation kinds, hotels, manual lines), its values bound into
    // AParams.
    static QString BuildExtraCriteria(const TArrangementCriteria& ACriteria, TSqlParams& AParams);
    // A period: the lines of the reservations staying in it (AFirmDayReport), or
    // the lines dated in it. Ordered by line (name lists: by reservation, the
    // persons before the head).
    void CreateQuery(const TArrangementCriteria& ACriteria, bool AFirmDayReport);
    // The lines of one reservation (with SortByMainCourseRef, of the course's
    // reservations), ordered by line.
    void CreateQueryRef(const TArrangementCriteria& ACriteria, int AReferenceNumber, int AGuestNumber);
    // The hall keys of the halls (no tables) shown under those numbers.
    static QList<int> GetHallNumbers(const QList<int>& AShownNumbers);

private:
    QString SharedColumns(const TArrangementCriteria& ACriteria, const QString& AReference);
};

} // namespace vendrix
