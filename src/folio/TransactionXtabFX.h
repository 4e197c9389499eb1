#pragma once
// Links between two postings (TransactionTransactionXtab): the two ends of a line
// moved to another folio, of a split part, of a transfer. The posting procedures
// write the rows; the folio reads them to jump from a line to the folio at its
// other end.

#include "schema/fx/BaseTransactionTransactionXtabFX.h"

namespace vendrix {

class TTransactionXtabFX : public TBaseTransactionTransactionXtabFX {
public:
    explicit TTransactionXtabFX(TDbState* AState = nullptr,
                                const QString& AClassName = QStringLiteral("TTransactionXtabFX"));

    // Every link that touches the folio, with the folios of both ends (FolioFrom,
    // FolioTo). The caller opens it.
    void SelectFolio(int AFolioNumber);
    // Positions on the link of that posting on that folio, from whichever end it
    // is, and remembers the column of the other end's folio; false (and no column)
    // when the posting has no link there.
    bool LocateLinkedFolio(int ATransaction, int AFolio);
    // The other end's folio of the located link; 0 when none was located.
    int GetLinkedFolio() const;

private:
    QString FFieldFolio;
};

} // namespace vendrix
