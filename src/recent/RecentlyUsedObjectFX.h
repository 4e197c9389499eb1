#pragma once
// The recently used objects: every user's own list of the reservations, customers,
// folios, invoices and other objects he or she touched last, one row per use in
// RecentlyUsedObjects. Search dialogs list them as recent choices; the open-folio
// rows (status 1) let the main window reopen folios after a crash.
//
// Lists are per user: recording a use never touches another user's rows, and
// trimming keeps each user's newest rows and every open-folio row. Writes run on
// the caller's state and inside its transaction.

#include "schema/fx/BaseRecentlyUsedObjectsFX.h"
#include "session/SystemConstants.h"

#include <QDateTime>

#include <vector>

namespace vendrix {

// One use of TRecentlyUsedObjectFX::AddAll: the kind, the object and its texts.
struct TRecentUse {
    TRecentlyUsedObjectTypes Type = recentAll;
    int Number = 0;
    QString Text;
    int Number2 = 0;
    QString Text2;
};

class TRecentlyUsedObjectFX : public TBaseRecentlyUsedObjectsFX {
public:
    explicit TRecentlyUsedObjectFX(TDbState* AState = nullptr);

    // The lists. Each sets the statement; the caller opens it. Rows come newest
    // first; all but OpenStaff and OpenBetweenTypes give at most 20.
    void OpenReservations(int AUserIdNumber);
    // Rows of customers deleted from Customer drop out unless
    // AIncludeDeletedCustomers; ASearchType below 0 or 9 (not defined) gives every
    // customer type, any other only that type.
    void OpenCustomers(int AUserIdNumber, bool AIncludeDeletedCustomers, int ASearchType);
    void OpenProducts(int AUserIdNumber);
    void OpenPackets(int AUserIdNumber);
    void OpenAllotments(int AUserIdNumber);
    void OpenYieldFilters(int AUserIdNumber);
    // Every staff row of the user; rows of users gone from Personel only with
    // aIncludeDeleted.
    void OpenStaff(int AUserIdNumber, bool AIncludeDeleted);
    // Every row of the user whose kind lies between the two (both included).
    void OpenBetweenTypes(TRecentlyUsedObjectTypes AStartType, TRecentlyUsedObjectTypes AEndType, int AUserIdNumber);
    // The newest row per display text among the user's last 100 rows of the kind,
    // for folios that still exist.
    void SelectInvoice(TRecentlyUsedObjectTypes AObjectType, int AUserIdNumber);
    // The locate statement: the user's newest row of the object of that kind,
    // stamped on or after ADay's start (any day when ADay is invalid) and with the
    // second number when AObjectNumber2 is above 0.
    void SelectObject(TRecentlyUsedObjectTypes AObjectType, int AUserIdNumber, int AObjectNumber, int AObjectNumber2,
                      const QDate& ADay);

    // Folio recovery (RecentlyUsedObjectFXRecovery.cpp): the user's folios still
    // marked open (status 1), the newest row per display text, only of folios of
    // no reservation and no reservation address; newest first. The caller opens.
    void SelectRecovery(int AUserIdNumber);

    // Records one use on AState: the user's row of the object from the same day
    // (without a second number) takes the new time, text and status; otherwise a
    // row is added. Texts are cut to the column widths (102 and 50); an empty text
    // leaves the stored one. Raises without AObjectNumber; database errors reach
    // the caller.
    static void Add(TDbState* AState, TRecentlyUsedObjectTypes AType, const QDateTime& ATimeStamp, int AUserNumber,
                    int AStatus, int AObjectNumber, int AObjectNumber2, const QString& AObjectString,
                    const QString& AObjectString2);
    // The same with status 0.
    static void Add(TDbState* AState, TRecentlyUsedObjectTypes AType, int AUserNumber, const QDateTime& ATimeStamp,
                    const QString& AObjectString, int AObjectNumber, const QString& AObjectString2, int AObjectNumber2);
    // Records the uses on AState as Add records each with status 0, in their
    // order and all with the one time. On a server uses without a second number,
    // each of another object, go in one statement.
    static void AddAll(TDbState* AState, const QDateTime& ATimeStamp, int AUserNumber,
                       const std::vector<TRecentUse>& AUses);
    // Sets status and (when given) text on every row of the object of that kind,
    // in every user's list; each row stays in its owner's list and keeps its time.
    static void Update(TDbState* AState, TRecentlyUsedObjectTypes AType, const QDateTime& ATimeStamp, int AUserNumber,
                       int AStatus, int AObjectNumber, const QString& AObjectString);
    // Trims the table on AState; false when a statement failed, and then nothing
    // of the trim stays (the caller's unit of work goes on).
    // recentAll: drops the rows of users gone from Personel, the staff rows of
    // users gone, and keeps per kind and user the 20 newest rows. Another kind
    // with ObjectString: drops the rows of that kind with that text. Another kind
    // without: keeps per user the 10 newest rows of the kind. Rows of open folios
    // (status 1) always stay.
    static bool CleanUp(TDbState* AState, const QString& AObjectString, TRecentlyUsedObjectTypes AObjectType);

    // In the opened result only (nothing is written): keeps the first row of each
    // object (same ObjectNumber when it is 1 or more, else same ObjectString) and
    // hides the others; then goes to the first row. Results being newest first,
    // the newest use of each object stays.
    void DeleteDublicateObjects();
    // In the opened result only: from the current row on, hides every row of that
    // kind with that text.
    void DeleteDublicateObjects(TRecentlyUsedObjectTypes AObjectType, const QString& AObjectString);

    // Keeps one hotel row per user, in a unit of work of its own: the user's
    // newest hotel row takes the hotel and the current time unless it holds the
    // hotel already; a user without one gets one.
    static void WriteRecentlyUsedHotel(int AHotelNumber, int AUserIdNumber);
    // The hotel of the user's newest hotel row; -1 when there is none or it is empty.
    static int GetRecentlyUsedHotel(int AUserIdNumber);

    // The column widths that texts are cut to.
    static constexpr int ObjectStringSize = 102;
    static constexpr int ObjectString2Size = 50;

private:
    // The RUO-aliased select of one list: kind and user as bound criteria.
    void OpenList(const QString& AMethod, const QString& AColumns, const QString& AJoin, TRecentlyUsedObjectTypes AType,
                  int AUserIdNumber, int ALimit);
};

} // namespace vendrix
