#pragma once
// The cash boxes: one till register of a hotel each, with its petty cash, the
// register marking under which the fiscal control unit and the tax audit file
// know it, its unit's connection string, the count of drawer openings and the
// key of its cash-id series. Boxes are never removed (MarkAsDeleted holds the
// deletion time). One box named "System" stands for work without a real box and
// is never valid for fiscal payments.
//
// Also the fixed tables the journal, the X/Z report and the SAF-T file share: the
// cash box events (TCashBoxEventNumber) and the SAF-T payment type codes.

#include "schema/fx/BaseCashBoxFX.h"
#include "types/PaymentType.h"

#include <QDateTime>
#include <optional>

namespace vendrix {

// The cash box events the journal, the X/Z data and the SAF-T file share (column
// CBE of the journal); each has its abbreviation, English text and SAF-T event
// code in one table (TCashBoxFX::Cbe2EventCodes). Those from cbeReturnReceipt on
// are read from the receipts; those from cbePosStart on are written by the till
// where they happen (TCashBoxEventFX).
enum TCashBoxEventNumber {
    cbeIncompleteSales = 0,
    cbeReceiptSaleLines = 1,
    cbeReceiptWithoutPayment = 2,
    cbeReceiptSale = 3,
    cbeDrawerOpening = 4,
    cbePettyCash = 5,
    cbeWarePrice = 6,
    cbeProductPrice = 7,
    cbeZReport = 8,
    cbeXReport = 9,
    cbeZReportCopy = 10,
    cbeReceiptCopy = 12,
    cbeProforma = 13,
    cbeOtherSales = 14,
    cbeReturnReceiptSale = 15,
    cbeCreditNoteSale = 16,
    cbeReturnReceipt = 17,
    cbeDeliveryReceipt = 18,
    cbePosStart = 19,
    cbePosShutDown = 20,
    cbeLogIn = 21,
    cbeLogOut = 22,
    cbeDrawerClosing = 23,
    cbeSuspend = 24,
    cbeResume = 25,
    cbeTrainingOn = 26,
    cbeTrainingOff = 27,
    cbePriceLookUp = 28,
    cbeEmergencyOn = 29,
    cbeEmergencyOff = 30,
    cbeVoidReceipt = 31,
    cbeBillCancellation = 32,
    cbeLineDeletion = 33,
    cbeJournalExport = 34,
};

// How the journal is grouped.
enum TReportGroupType { rgtNone, rgtCashBox };

class TCashBoxFX : public TBaseCashBoxFX {
public:
    explicit TCashBoxFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TCashBoxFX"));

    // The process-wide instance, opened on every cash box at its first use and
    // not reopened after: boxes another program adds show after a restart. The
    // fiscal code positions it; a caller that needs a given box moves it (FindById).
    static TCashBoxFX& Shared();

    void Select4Edit();
    void SelectForEditList();
    void SelectWithHotelName();
    // Conditions added to the select.
    void ExcludeSystem();
    void SelectOnlyActive();
    // For the statements that name the table CB.
    void SelectSelectable();
    // Departments as a comma list of numbers; nothing for an empty list.
    void SelectForDepartment(const QString& APK_DepartmentCSV);

    // The electronic journal of the period's days (from AFromDate to the end of
    // AToDate): every line a tax audit asks of the tills, one row per event
    // (column CBE) in the journal's 24 columns. Lists are comma-separated numbers
    // (what is no number is left out; an empty list filters nothing); hotels filter
    // every event on its own hotel column. EJournalFile leaves out the sale lines
    // (events 0, 1 and 14). rgtCashBox orders by register marking first.
    void SelectForJournalReport(const QDate& AFromDate, const QDate& AToDate, const QString& AHotelNumberCSV,
                                const QString& ADepartmentCSV, const QString& AUserIdNumberCSV,
                                const QString& AWareGroupCSV, const QString& AWareCSV, TReportGroupType AGroupType,
                                bool AEJournalFile);

    // Marks the current row deleted (the hotel system time) and posts it; nothing
    // when the query is closed or past its last row.
    void DeleteCurrent();
    // Moves the open query to the box; False when there is none.
    bool FindById(int AValue);

    // Look-ups in the shared instance: 0 or an empty name when nothing matches.
    static int GetIdByMarking(const QString& AValue);
    static QString GetNameByMarking(const QString& AValue);
    // The "System" box; 0 when the database has none (then no box counts as it).
    static int GetSystemId();
    // The box's register marking as stored (not the shared instance's); empty when
    // there is no such box.
    static QString CashRegisterMarkingOf(int ACashBox);
    // A payment line's date and the box it was taken at (0: none), read together;
    // nothing when there is no such line.
    struct TPaymentAtBox {
        QDateTime DateStamp;
        int CashBox = 0;
    };
    static std::optional<TPaymentAtBox> PaymentAtBox(int ATransactionNumber, TDbState* AState = nullptr);
    // A box number that may take fiscal payments: 1 or more and not "System"
    // (whether or not such a box exists).
    static bool Valid(int ACashBox);

    // The cash box events (column CBE of the journal).
    static constexpr int EventCount = 35;
    static bool IsCashTransaction(int AValue);
    static bool IsEvent(int AValue);
    // The SAF-T event code; 13999 for numbers outside the table.
    static int Cbe2EventCodes(int AValue);
    // A number of the table as its abbreviation; any other text unchanged.
    static QString GetCashBoxEventAbb(const QString& AValue);
    static QString GetCashBoxEventText(int AValue);
    // The journal's legend: "<abbreviation> - <text>" per distinct line, each
    // ended by a line break.
    static QString GetCashBoxEventListAbbTextCR_FMT();
    // The SAF-T basic code of a payment type.
    static int PaymentTypeCodes(TPaymentType APaymentType);

    // Adds one drawer opening to the box on AState; False when the box does not
    // exist. The caller owns the state.
    static bool LogOpenTray(TDbState* AState, int ACashBoxId);
    // Sets the box's petty cash on AState; True when a row changed. The caller
    // commits or rolls back by the answer.
    static bool UpdatePettyCash(TDbState* AState, int ACashBoxPk, const TCurrency& AAmount);
    // Adds the "System" box (of the first hotel, without marking or cash-id
    // series) on AState when the database has none; True when it did.
    static bool CreateSystemCashBox(TDbState* AState);
    // Orders the selected boxes by their key.
    void OrderById();
};

// The fiscal payment types as their ordinals, ascending, joined by ","
// ("2,3,4,6,15"); empty for the empty set.
QString GetFiscalPaymentTypeCSV(TSetOfPaymentTypes ATypes);
QString GetFiscalPaymentTypeCSV();

} // namespace vendrix
