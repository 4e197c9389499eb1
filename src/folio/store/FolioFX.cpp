#include "folio/store/FolioFX.h"

TFolioFX::TFolioFX(TDbState* AState, const QString& AClassName) : TBaseFoliosFX(AState, AClassName) {}

TFolioFX::~TFolioFX() = default;

bool TFolioFX::Lock(int AFolioNumber, const TLeaseOwner& AOwner)
{
    std::unique_ptr<TLease>& lease = FLeases[AFolioNumber];
    if (!lease)
        lease = std::make_unique<TLease>(LockKind(), QString::number(AFolioNumber));
    if (!lease->Take(AOwner)) {
        FLockHolder = lease->Holder();
        FLeases.erase(AFolioNumber);
        return false;
    }
    FLockHolder = {};
    Close();
    Properties().SetFolioNumber(AFolioNumber);
    Open();
    return true;
}

void TFolioFX::Unlock(int AFolioNumber)
{
    FLeases.erase(AFolioNumber);
}

bool TFolioFX::Locked(int AFolioNumber) const
{
    const auto lease = FLeases.find(AFolioNumber);
    return lease != FLeases.end() && lease->second->Held();
}
