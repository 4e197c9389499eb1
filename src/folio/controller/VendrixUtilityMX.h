#pragma once
// Closes folios without the folio window: the folios the caller's criteria on
// FolioComp name are marked closed on the caller's state, and the unused card
// authorisations of their reservation guests (or folios) are cancelled first. The
// close is written only when every key's card clean-up passed, so a folio never
// closes over a card that is still charged or could not be let go.

#include "data/Component.h"
#include "folio/store/FolioFX.h"

#include <QStringList>
#include <memory>

class QObject;

namespace vendrix {

class TDbState;

class TVendrixUtilityMX : public TComponent {
public:
    explicit TVendrixUtilityMX(QObject* AOwner = nullptr);
    ~TVendrixUtilityMX() override;

    // The process's one instance, a component of the nexus made on first use.
    static TVendrixUtilityMX& Shared();

    // The folio query whose criteria (a folio number, or a reference and guest
    // number) CloseFolios closes; the caller sets them while it is closed.
    TFolioFX& FolioComp() { return *FFolioComp; }
    QObject* Owner() const { return FOwner; }
    QStringList SelectedFolioNumbers;

    // Marks the folios closed on AState, inside its transaction (ACustomerNumber:
    // the hotel customer number, -1 for all hotels). False, with nothing written,
    // when a key's card clean-up fails: a key that is no folio or reservation, a
    // card charged and not captured, a row of another hotel, or a cancel the card
    // system refused.
    bool CloseFolios(TDbState* AState, int ACustomerNumber);

private:
    bool CardCleanup(int ACustomerNumber);

    QObject* FOwner = nullptr;
    std::unique_ptr<TFolioFX> FFolioComp;
};

} // namespace vendrix
