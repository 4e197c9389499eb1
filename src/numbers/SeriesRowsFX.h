#pragma once
// The statements on the rows of one number series, in whichever series table it
// lives (IdentityInvoice for bills, invoices and cash ids, IdentityFields for the
// rest). A row is keyed by series name, hotel (-1: chain-wide) and department
// (-1: none); its counter is the next number to hand out.
//
// A draw is served by the most specific row of the series for the hotel and
// department asked for: the hotel's row for that department, the hotel's own row,
// the chain's row for that department, the chain's own row. The cash-id series
// keeps one row per cash identity index, so its department never falls back.
//
// Everything runs on the given state, inside its transaction when one is open.

#include <QDateTime>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

namespace vendrix {

class TDbState;
class TSqlDialect;

// Runs work inside the state's open transaction, or in one of its own that is
// committed after the work and rolled back when it fails.
void InTransaction(TDbState& AState, const std::function<void()>& AWork);

class TSeriesRowsFX {
public:
    TSeriesRowsFX(TDbState& AState, const QString& ASeriesName);

    const QString& SeriesName() const { return FName; }
    const QString& Table() const { return FTable; }

    // Advances the counter of the row that serves hotel and department by
    // AIncrease in one statement and gives the first number of the block. None
    // when no row serves them or the counter cannot take the increase. A row of
    // IdentityFields gets ChangeDate = the day given (kept when none is valid).
    std::optional<int> Draw(int AIncrease, int AHotel, int ADepartment, const QDate& AChangeDate = QDate());
    // Whether the block of AIncrease numbers from AFirst holds a power of two
    // from 64 to 2^20, where a server's statistics are made to catch up.
    static bool SeriesDoubles(int AFirst, int AIncrease);
    // The statement Draw sends first for hotel and department when given a date
    // (also for messages).
    QString DrawSQL(int AHotel, int ADepartment) const;
    // A server's second try at a hotel's draw: the serving row by its key (none
    // in process).
    QString DrawByPlaceSQL() const;
    // While one lives, a single number drawn from the posting series on this
    // thread is looked up among the postings by the draw's own statement (the
    // database then holds the postings).
    class TPostingNumberLookUp {
    public:
        TPostingNumberLookUp();
        ~TPostingNumberLookUp();
        TPostingNumberLookUp(const TPostingNumberLookUp&) = delete;
        TPostingNumberLookUp& operator=(const TPostingNumberLookUp&) = delete;

    private:
        bool FBefore;
    };
    // While one lives, a single number drawn from the posting series on this
    // thread (as TPostingNumberLookUp looks it up) also reads one value of the
    // poster's in the draw's own statement: ASelect, a sub-select of one column
    // and row, with its parameters (named apart from the draw's). Value() is what
    // the last such draw read, none when no draw read it (another statement drew,
    // or none was drawn): the poster then reads it by itself.
    class TPostingDrawRider {
    public:
        TPostingDrawRider(QString ASelect, QList<std::pair<QString, QVariant>> AParams);
        ~TPostingDrawRider();
        TPostingDrawRider(const TPostingDrawRider&) = delete;
        TPostingDrawRider& operator=(const TPostingDrawRider&) = delete;
        const std::optional<QVariant>& Value() const { return FValue; }

    private:
        friend class TSeriesRowsFX;
        QString FSelect;
        QList<std::pair<QString, QVariant>> FParams;
        std::optional<QVariant> FValue;
        TPostingDrawRider* FBefore;
    };
    // While one lives, a single number drawn on a server from the series named on
    // this thread, on the state given, is also written by the draw's own
    // statement: AWrite, an UPDATE whose %1 stands for the number drawn and %2
    // for the drawn row, which it names in its FROM, with its parameters (named
    // apart from the draw's). A chain's tills queue for a series' row from the
    // draw to the commit, so what the row's number is written to is best written
    // while the row is drawn. Written() says whether the last such draw wrote it;
    // when not (in process, no draw, or no row the write names), the drawer
    // writes it by itself.
    class TDrawWrite {
    public:
        TDrawWrite(TDbState* AState, QString ASeries, QString AWrite, QList<std::pair<QString, QVariant>> AParams);
        ~TDrawWrite();
        TDrawWrite(const TDrawWrite&) = delete;
        TDrawWrite& operator=(const TDrawWrite&) = delete;
        bool Written() const { return FWritten; }
        // ADrawn gets the number a draw sent with the commit wrote, once the unit
        // is committed (DrawWithCommit); a unit rolled back calls it never.
        void OnDrawnWithCommit(std::function<void(int ANumber)> ADrawn) { FDrawn = std::move(ADrawn); }

    private:
        friend class TSeriesRowsFX;
        TDbState* FState;
        QString FSeries;
        QString FWrite;
        QList<std::pair<QString, QVariant>> FParams;
        std::function<void(int)> FDrawn;
        bool FWritten = false;
        TDrawWrite* FBefore;
    };
    // The draw's statement ADraw (ending in RETURNING IdentityField) that also
    // runs AWrite's statement with the number it draws.
    static QString WithDrawWriteSQL(const QString& ADraw, const QString& AWrite);
    // A single number of a series of IdentityInvoice for hotel and department,
    // drawn and written by AWrite (its state's) in the message that commits the
    // state's unit (TDbState::SendWithCommit): the row is held for the commit
    // alone, and the number is read from what the write wrote. A unit whose write names no
    // row, or whose serving row is gone by then, commits nothing. False where it
    // cannot (in process, in a savepoint, no row serving them yet): the caller
    // draws as usual.
    bool DrawWithCommit(int AHotel, int ADepartment, TDrawWrite& AWrite);
    // The statement DrawWithCommit sends for hotel and department, with AWrite.
    QString DrawWithCommitSQL(int AHotel, int ADepartment, const QString& AWrite) const;
    // Whether the posting number ANumber, drawn last on this thread so looked up,
    // was held by a posting when it was drawn. None for any other number (and
    // once asked).
    static std::optional<bool> DrawnPostingNumberUsed(int ANumber);
    // The statement of that draw (given no date), with the rider's select.
    QString PostingDrawSQL(const TPostingDrawRider* ARider = nullptr) const;

    // Makes writers that create or fold rows of this series take turns until the
    // transaction ends; raises outside a transaction.
    void LockSeries();
    // Whether a row serves hotel and department (as Draw chooses).
    bool Serves(int AHotel, int ADepartment);
    // Creates the row a draw for hotel and department falls back to when none
    // serves them: the chain's own row, or for cash ids the hotel's row of that
    // cash identity index, starting at 1. Takes the series lock; inside the
    // state's transaction, or in one of its own when none is open. Nothing is
    // created when a serving row exists by then.
    void CreateServingRow(int AHotel, int ADepartment);

    // The rows of a hotel (any department).
    int CountHotel(int AHotel);
    // The counter of the hotel's first row; none when it has no row.
    std::optional<int> HotelCounter(int AHotel);
    // Inserts a row; ChangeDate (IdentityFields only) is now.
    void Insert(int AHotel, int ADepartment, int AStartFrom);
    // Raises the counters of the hotel's rows to AStartFrom where they are lower;
    // every row of the hotel gets ChangeDate now. Gives the rows touched.
    int RaiseHotel(int AHotel, int AStartFrom);

    // Removes the chain's own row (no hotel, no department).
    void DeleteChainRow();
    // Sets the counter of the hotel's row of no department.
    void SetHotelCounter(int AHotel, int AValue);

    // Folding into the chain's own row, see TSeriesLayout::FoldToChainWide.
    // Takes the row locks of every row of the series (waiting for draws under
    // way) and gives the highest counter; none without rows.
    std::optional<int> LockAndReadHighestCounter();
    int DeleteHotelRows();
    // Sets the counter of the chain's own row, creating it when missing.
    void SetChainCounter(int AValue);

    // The statements of the methods above as they send them, so that each one can
    // be checked on every engine without a series to run it on. LockSeriesSQL is
    // empty where the engine has one writer at a time and needs no lock.
    QString LockSeriesSQL() const;
    QString ServingRowSQL() const;
    QString CountHotelSQL() const;
    QString HotelCounterSQL() const;
    QString InsertSQL() const;
    QString RaiseHotelSQL() const;
    QString DeleteChainRowSQL() const;
    QString SetHotelCounterSQL() const;
    QString LockRowsSQL() const;
    QString HighestCounterSQL() const;
    QString DeleteHotelRowsSQL() const;
    QString SetChainCounterSQL() const;

private:
    // Whether the draw picks the serving row among the candidates by key (else it
    // names the one row that can serve).
    bool DrawsServingRow(int AHotel, int ADepartment) const;
    // Whether only one row can serve: the chain's own row (or for cash ids the
    // chain's row of that index); the draw then names its key outright.
    bool SingleCandidate(int AHotel, int ADepartment) const;
    // How a draw treats the row's change date: not at all (IdentityInvoice, or no
    // date given in process), as given or kept when none (a server), only on a
    // row that has it already, or written (in process, the day's first draw).
    enum TDateStep { dsNone, dsAny, dsSameDay, dsNewDay };
    // The step a draw tries first, given a date or not.
    TDateStep FirstStep(bool ADated) const;
    QString DrawSQL(int AHotel, int ADepartment, TDateStep AStep) const;
    static QString DrawSQLOf(const QString& ATable, TDateStep AStep);
    // DrawSQLOf of IdentityFields that also says whether a posting holds the
    // number drawn.
    static QString PostingDrawSQLOf(TDateStep AStep);
    static const QString& PostingDrawSQL(TDateStep AStep);
    static QString PostingDrawSQL(TDateStep AStep, const TPostingDrawRider* ARider);
    // What a draw sets on the row, and what it further asks of it.
    static QString DrawSetSQL(TDateStep AStep);
    static QString DrawDateSQL(TDateStep AStep);
    static QString RankSQL(const QString& APrefix, const QString& ASuffix);
    static QString ServingRankSQL(const QString& ATable);
    // The serving row among the candidates advanced: in process by its row
    // number; on a server first as the row version the probes found, then, when
    // another draw changed that version meanwhile, by its key (AByPlace).
    static QString ServingRowDrawSQL(const QString& ATable, const TSqlDialect& ADialect, bool AByPlace,
                                     TDateStep AStep);
    // Sends one of the draw's statements with the values it names (and the
    // rider's, whose select the statement carries).
    std::optional<int> RunDraw(const QString& ASql, int AIncrease, int AHotel, int ADepartment, TDateStep AStep,
                               TPostingDrawRider* ARider = nullptr, TDrawWrite* AWrite = nullptr);
    // The write that rides on this draw of AIncrease numbers; none in process.
    TDrawWrite* DrawWriteOf(int AIncrease) const;
    // The keys of the rows that may serve (hotel or chain, department or none).
    static QString CandidatesSQL(const QString& APrefix, const QString& ASuffix);
    void BindRank(QSqlQuery& AQuery, const QString& ASuffix, int AHotel, int ADepartment) const;
    void BindServing(QSqlQuery& AQuery, int AHotel, int ADepartment) const;
    // The rank of the row that serves hotel and department; none when none does.
    std::optional<int> ServingRank(int AHotel, int ADepartment);
    // Reads a prepared statement to its end and raises its error, classified.
    void Finish(QSqlQuery& AQuery, bool AExecuted, const QString& ASql);
    QString FName;
    QString FTable;
    TDbState& FState;
    bool FHasChangeDate;
    // The change date the draw under way binds (null: the row's stays).
    QVariant FChangeDate;
    bool FDepartmentIsKey;
    bool FPostingSeries;
};

} // namespace vendrix
