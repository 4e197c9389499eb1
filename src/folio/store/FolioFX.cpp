#include "folio/store/FolioFX.h"

#include "data/BaseQuery.h"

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

QList<int> TFolioFX::SelectedFolioNumbers(int AReferenceNumber, int AGuestNumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TFolioFX.SelectedFolioNumbers*/SELECT FolioNumber FROM Folios"
                                " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest AND OpenFolio = 1"
                                " AND FolioNumber > 0 ORDER BY FolioNumber"));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toInt();
    return numbers;
}
