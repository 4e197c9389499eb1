#pragma once
// The kitchen's data: the predefined kitchen notes (KitchenNote), the kitchen
// statements sent for a folio (KitchenStatement) and the link of each folio line
// to the statement that carried it (TransactionKitchenStatementXTab), with the
// kitchen content that decides which lines of a folio go to the kitchen.
//
// A link's Changed carries the line's kitchen state: null = not printed yet,
// true = changed or chosen again since it was printed, false = printed.

#include "data/sets/DataSet.h"
#include "schema/fx/BaseKitchenNoteFX.h"
#include "schema/fx/BaseKitchenStatementFX.h"
#include "schema/fx/BaseTransactionKitchenStatementXTabFX.h"

#include <QDateTime>
#include <QStringList>

namespace vendrix {

class TKitchenNoteFX : public TBaseKitchenNoteFX {
public:
    explicit TKitchenNoteFX(TDbState* AState = nullptr);

    // Every note in SortNumber order, read once for the process.
    static TKitchenNoteFX& Shared();
    void SelectWithoutBlob();
    // The latest printed statement's note of each table and chair of the open
    // folios, latest first.
    void SelectForTableChair();
    // Writes LastKitchenNote, LastKitchenStatement and LastKitchenTime of the
    // current row of ADataset from the latest statement of the table and chair.
    void FillKitchenInfoByTableChair(TRowSet& ADataset, int ATable, int AChair);
};

// The first moment of the kitchen lines still shown at AWhen: a line of calendar
// day D stays until the business day that begins at ADayStart ("HH:mm") on D + 1
// has begun.
QDateTime KitchenCutOff(const QDateTime& AWhen, const QString& ADayStart);

class TKitchenStatementContentFX : public TBaseTransactionKitchenStatementXTabFX {
public:
    explicit TKitchenStatementContentFX(TDbState* AState = nullptr);

    // The kitchen lines of the folio: lines of wares with a kitchen printer, shown
    // on the folio, from the cut-off of ADateStamp on, on no bill that is not
    // cancelled; a line moved in only when the kitchen prints moved lines
    // (hsKitchenPrintMovedTransAction), a line moved away only when it was sent.
    // Columns TransactionNr, GTN, TextOverwrite, Pieces, FkKitchenNote,
    // UserIDCode, the link's TransactionNumber, KitchenStatementNumber, Note and
    // Changed, and SortNumber of the ware's call note. One statement.
    void SelectAllContent();
    // The content's statement, with the parameters :Folio, :CutOff and :Moved.
    static QString ContentStatement();
    // Reads the folio's lines into ARows (editable, no pending changes).
    void LoadContent(TRowSet& ARows, int AFolioNumber, const QDateTime& ADateStamp);
    int FolioNumber() const { return FFolioNumber; }
    QDateTime DateStamp() const { return FDateStamp; }

    // The distinct statement numbers of the content's rows, sorted, without 0.
    static void FillStatementList(TDataSet& AContent, QStringList& AItems);

    // Link rows on AState (in its transaction).
    static void InsertLink(TDbState* AState, int ATransactionNumber, int AStatementNumber, const QString& ANote,
                           const QVariant& AChanged);
    static void UpdateLink(TDbState* AState, int ATransactionNumber, int AStatementNumber, const QString& ANote,
                           const QVariant& AChanged);
    static bool LinkExists(TDbState* AState, int ATransactionNumber);
    // The line printed: its link's Changed false.
    static void MarkLinePrinted(TDbState* AState, int ATransactionNumber);

private:
    int FFolioNumber = 0;
    QDateTime FDateStamp;
};

class TKitchenStatementFX : public TBaseKitchenStatementFX {
public:
    explicit TKitchenStatementFX(TDbState* AState = nullptr);

    // The statement numbers of the current kitchen content, as text.
    QStringList StatementList;

    // The statement's common note (ALId >= 1), else the folio's latest; '' and
    // ALId 0 without either.
    static QString GetCommonNote(int& ALId, int AFolioNumber);
    // The folio's last statement among StatementList with its note and note
    // number brought up to date (written by ApplyPending); 0 when none.
    int GetUpdatedStatement(int AFolioNumber, int ANoteNumber, const QString& ANote);
    // Writes the note change GetUpdatedStatement left pending.
    void ApplyPending(TDbState* AState);
    void CancelPending() { FPending = {}; }

    // The print rows of the folio's unsent lines (GetKitchen4Output); false
    // without any. ANoteIdCSV narrows them to the wares of the call notes; "o"
    // asks for the online order AFolioId.
    bool PrepareKitchenOutput(int AFolioId, int AReceiptLayoutId, const QString& ANoteIdCSV);
    // The print row of a statement without lines; false when there is none.
    bool PrepareStatementOutput(int AStatementNumber);
    // The print rows of the last preparation.
    TRowSet& PrintRows() { return FPrintRows; }

    // A new statement of the folio; its number.
    static int InsertStatement(TDbState* AState, int AFolioNumber, int ANoteNumber, const QString& ANote);
    static void MarkStatementPrinted(TDbState* AState, int AStatementNumber, const QDateTime& AWhen);

    void SelectByFolio();
    void SelectForPrintStatementOnly();
    void SelectLatestNote();
    void SelectWithStatementList(const QStringList& AStatementNumberList);

private:
    struct TPending {
        int Statement = 0;
        int NoteNumber = 0;
        QString Note;
        bool Set = false;
    };
    TPending FPending;
    TRowSet FPrintRows;
};

} // namespace vendrix
