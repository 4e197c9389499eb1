#pragma once
// The notes typed when a posting was deleted or reversed (TransactionDeleteNote):
// the reason (a cancellation code) and the user's text, and the report over them.
// A note is written after its posting, keyed by the line the posting reported, in
// the posting's own transaction: it never waits under a number of its own.

#include "schema/fx/BaseTransactionDeleteNoteFX.h"

#include <QDateTime>
#include <QList>

namespace vendrix {

enum TSortMode { smReason, smDeleteDate, smUser, smDepartment };

class TTransactionDeleteNoteFX : public TBaseTransactionDeleteNoteFX {
public:
    explicit TTransactionDeleteNoteFX(TDbState* AState = nullptr,
                                      const QString& AClassName = QStringLiteral("TTransactionDeleteNoteFX"));

    // The deletion-note report: the notes written on the days from AFromDate to
    // AToDate (both whole days) on shown lines of the hotels of
    // AHotelCustomerNumberCSV, by the users of AUserIdNumberCSV when it names any.
    // Both lists are read as whole numbers (a piece that is none matches nothing).
    // AIncludeReduction does not change the statement. The caller opens it.
    void SelectForTransactionDeleteNoteReport(const QDate& AFromDate, const QDate& AToDate, bool AIncludeReduction,
                                              TSortMode ASortMode, const QString& AUserIdNumberCSV,
                                              const QString& AHotelCustomerNumberCSV);
    // Writes a note for the line on the state, stamped AWhen.
    static void Add(TDbState* AState, int ATransactionNumber, int ACancellationCode, const QString& ANote,
                    const QDateTime& AWhen);
    // The first note of the old number, if any, gets the new number.
    static void UpdateTransactionNumber(TDbState* AState, int AOldTransactionNumber, int ANewTransactionNumber);

    // ---- The reasons a deleting user picks from (TransactionDeleteNoteFXReasons.cpp)
    struct TReason {
        int Number = 0;
        QString Text;
        bool NoteRequired = false;
    };
    // The cancellation codes for postings (type 2) not marked as deleted, in
    // their sort order, read on the state (the read-only default state when none).
    static QList<TReason> ActiveReasons(TDbState* AState = nullptr);
};

} // namespace vendrix
