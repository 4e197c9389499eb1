#pragma once
// The card acquirer's settlement records (Teller), one row per settled card
// transaction of an imported file, and their reconciliation with the card
// payments the till recorded (BillCardInfo and its till transaction).
//
// Card numbers are stored masked: the first six and the last four digits only.

#include "core/Currency.h"
#include "schema/fx/BaseTellerFX.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

namespace vendrix {

// The order of the card settlement report.
enum TTellerSortOrder { tsoOrvantaDate, tsoTellerDate, tsoAmount, tsoCardNumber, tsoTerminal };

// One settlement record as the import writes it.
struct TTellerRecord {
    QDate ReceivingDate;
    int BatchNumber = 0;
    QString CardNumber;
    QString Currency;
    TCurrency Amount;
    QString DebitCredit;
    QString TransactionNumber;
    QDateTime DateTimeTransaction;
    QString MessageType;
    QString MessageTypeText;
    QString TerminalNumber;
    QString Merchant1;
    QString Merchant2;
    QString MerchantName;
    QString AdviceNumber;
    QString TransTypeCode;
    QString MerchentReferenceNumber;
};

class TTellerFX : public TBaseTellerFX {
public:
    explicit TTellerFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TTellerFX"));

    // The settlement rows received in the period (ReceivingDate, whole days), each
    // with the till's card payment whose hotel-copy reference is the row's
    // transaction number without its first character and whose amount is the
    // row's, and that payment's till transaction (OrvantaAmount, OrvantaFolioNumber,
    // OrvantaDateStamp; empty without one). AHotelCustomerNumberCSV limits the
    // till transactions matched to those hotels (empty: every hotel); the
    // settlement rows themselves are not filtered by hotel. ATerminals limits the
    // rows to those terminals (empty: every terminal). The caller opens the query.
    void SelectForReport(const QString& AHotelCustomerNumberCSV, const QStringList& ATerminals, const QDate& AFromDate,
                         const QDate& AToDate, TTellerSortOrder ASortOrder);

    // Whether a file of this content hash was imported before.
    static bool HashImported(TDbState* AState, const QString& AFileHash);
    // Those of the batch numbers that are stored already, ascending.
    static QList<int> BatchesImported(TDbState* AState, const QList<int>& ABatchNumbers);
    // Stores one record of the file AFileName (hash AFileHash) on AState, inside
    // its unit of work.
    static void Insert(TDbState* AState, const TTellerRecord& ARecord, const QString& AFileName,
                       const QString& AFileHash);
};

} // namespace vendrix
