// The split list of a main folio query: the current main folio and the folios
// split from it (FkFolio naming it), kept in step with the main query's row.

#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "folio/store/FolioFX.h"
#include "schema/defs/FoliosDef.h"

namespace vendrix {

using Def = TFoliosDef;

TFolioSplitFX::TFolioSplitFX(TFolioFX* AOwner) : TFolioFX(AOwner->State(), QStringLiteral("TFolioSplitFX"))
{
    FSplitOwner = AOwner;
}

TFolioSplitFX& TFolioFX::Split()
{
    if (!FSplit) {
        FSplit = std::make_unique<TFolioSplitFX>(this);
        RefreshSplit(0, true);
        FSplit->OnBeforeCheckout = OnBeforeCheckout;
    }
    return *FSplit;
}

// The main folio's own row always comes back, its split folios when they match
// the open filter; folio 0 names no main folio (main folios keep FkFolio 0).
void TFolioFX::SelectSplit()
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSplit"),
                    QStringLiteral("SELECT FolioNumber, FkFolio, OpenFolio FROM Folios") + GetTableHintSQL()
                        + QStringLiteral(" WHERE FolioNumber = :FolioNumber OR FkFolio = :FolioNumber\n"
                                         "AND FkFolio > 0 AND (COALESCE(:OpenFolio, 0) = 0 OR OpenFolio = :OpenFolio)"
                                         " ORDER BY FolioNumber"));
}

void TFolioFX::RefreshSplit(int AFolio, bool AOpenOnly)
{
    TFolioSplitFX& split = FSplit ? *FSplit : Split();
    const bool wasOpen = split.HasClient() && split.Client().Active();
    int current = 0;
    if (wasOpen) {
        if (!split.Client().IsEmpty())
            current = split.Client().FieldByName(Def::FolioNumber()).toInt();
        split.Client().Close();
    } else if (split.SelectSQL().IsEmpty()) {
        split.SelectSplit();
    }
    split.Params().Set(QStringLiteral("OpenFolio"), AOpenOnly ? 1 : 0);
    split.Params().Set(QStringLiteral("FolioNumber"), AFolio);
    if (wasOpen) {
        split.Client().Open();
        if (current > 0)
            split.Find(current);
    }
}

QList<int> TFolioFX::OpenFoliosOfSplit()
{
    QList<int> open;
    if (!FSplit || !FSplit->HasClient() || !FSplit->Client().Active())
        return open;
    // Read in place: the list's cursor stays where the folio window put it.
    TBasicClient& rows = FSplit->Client();
    const int number = rows.FieldIndex(Def::FolioNumber());
    const int state = rows.FieldIndex(Def::OpenFolio());
    for (int i = 0; i < rows.RecordCount(); ++i)
        if (rows.ValueInRow(i, state).toBool())
            open << rows.ValueInRow(i, number).toInt();
    return open;
}

bool TFolioFX::CurrentIsOfSplit()
{
    const TDataSet& rows = Loaded();
    if (!rows.Active() || rows.IsEmpty())
        return false;
    if (FSplitOwner || (rows.FieldExists(Def::FkFolio()) && rows.FieldByName(Def::FkFolio()).toInt() > 0))
        return true;
    return rows.FieldExists(QStringLiteral("SplitCount")) && rows.FieldByName(QStringLiteral("SplitCount")).toInt() > 0;
}

QList<std::pair<int, TCurrency>> TFolioFX::ReopenSplitFoliosClosedOwing(TDbState* AState)
{
    QList<std::pair<int, TCurrency>> reopened;
    TBaseQuery closed(AState);
    closed.SetCommand(QStringLiteral("/*TFolioFX.ReopenSplitFoliosClosedOwing*/SELECT FolioNumber,"
                                     " GetFolioBalance(FolioNumber) AS Balance FROM Folios"
                                     " WHERE FkFolio > 0 AND OpenFolio = 0 ORDER BY FolioNumber"));
    closed.Open();
    for (closed.First(); !closed.Eof(); closed.Next()) {
        const TCurrency balance = TCurrency::VarToCurrencyDef(closed.FieldByName(QStringLiteral("Balance")),
                                                              TCurrency());
        // The bound of a folio in balance (InBalance).
        if (balance <= -TCurrency::FromUnits(40) || balance >= TCurrency::FromUnits(40))
            reopened.append({closed.FieldByName(Def::FolioNumber()).toInt(), balance});
    }
    closed.Close();
    TBaseQuery reopen(AState);
    reopen.SetCommand(QStringLiteral("/*TFolioFX.ReopenSplitFoliosClosedOwing*/UPDATE Folios SET OpenFolio = 1"
                                     " WHERE FolioNumber = :pFolio AND OpenFolio = 0"));
    for (const auto& [folio, balance] : reopened) {
        reopen.CommandParams().Set(QStringLiteral("pFolio"), folio);
        reopen.ExecSQL();
    }
    return reopened;
}

bool TFolioFX::HasSplitCount() const
{
    const TDataSet& rows = ActiveDataset();
    return rows.Active() && rows.FieldExists(QStringLiteral("SplitCount"));
}

void TFolioFX::FollowMainRow()
{
    if (FSplitOwner || !HasClient() || !Client().Active() || Client().IsEmpty() || !HasSplitCount())
        return;
    const int main = Client().FieldByName(Def::FolioNumber()).toInt();
    TFolioSplitFX& split = Split();
    const bool loaded = split.HasClient() && split.Client().Active() && !split.Client().IsEmpty();
    const bool stands = loaded
                        && (split.Client().FieldByName(Def::FolioNumber()).toInt() == main
                            || split.Client().FieldByName(Def::FkFolio()).toInt() == main);
    if (Client().FieldByName(QStringLiteral("SplitCount")).toInt() > 0) {
        if (!stands)
            RefreshSplit(main, true);
    } else if (loaded) {
        // A main folio without split folios empties the list, so that it never
        // names the split folios of the main folio left.
        RefreshSplit(0, true);
    }
    if (!split.Client().Active())
        split.Client().Open();
}

} // namespace vendrix
