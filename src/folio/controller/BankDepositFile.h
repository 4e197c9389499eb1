#pragma once
// A bank's file of deposit payments: fixed-width text in Windows-1252, one
// payment a line. Line 1 is a header whose first two characters "XX" (any case)
// mark a converted file, which may pay deposits of guests already in house; line 2
// and the last two lines are header and trailer and are not read; the lines in
// between are payments. Positions are counted from 1:
//
//   6-13   payment date as text          20-21  hotel code (no number: -1)
//   22-30  reservation reference number  31-33  guest number (no number: 0)
//   65-79  amount in hundredths; what stands before a "-" is dropped, so the
//          sign stays
//
// A payment line too short to hold the amount, whose amount is no number or
// whose reference is no number is skipped, with its line number and the reason.

#include "core/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace vendrix {

struct TBankDepositLine {
    int LineNumber = 0; // in the file, from 1
    QString DateText;
    QDate Date;
    int HotelCode = -1;
    int ReferenceNumber = -1;
    int GuestNumber = 0;
    TCurrency Amount;
};

enum TBankLineFault { blfNone, blfShort, blfNoAmount, blfNoReference };

struct TBankSkippedLine {
    int LineNumber = 0;
    TBankLineFault Fault = blfNone;
};

class TBankDepositFile {
public:
    // Reads the file's bytes; ASystemDate completes a payment date given in part.
    static TBankDepositFile Read(const QByteArray& AContent, const QDate& ASystemDate);
    // One payment line (without line break); blfNone when it was read.
    static TBankLineFault ReadLine(const QString& ALine, const QDate& ASystemDate, TBankDepositLine& APayment);
    // The hotel a line's code names: a hotel of the chain with that hotel number;
    // otherwise a code below 10 times 10 and a larger one divided by 10 (the
    // fraction cut off). A negative code is kept.
    static int ResolveHotel(int ACode, const QSet<int>& AHotelNumbers);
    // Windows-1252 bytes as text.
    static QString DecodeWindows1252(const QByteArray& ABytes);

    bool Converted = false;
    // The lines of the file, trailer and header included.
    int LineCount = 0;
    QList<TBankDepositLine> Payments;
    QList<TBankSkippedLine> Skipped;
};

} // namespace vendrix
