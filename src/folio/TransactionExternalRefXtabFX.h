#pragma once
// Outside identifiers of a posting (a loyalty service's bonus id): the posting is
// linked (TransactionExternalRefXTab) to the root of its tree in ExternalReference,
// and the identifiers are nodes of that tree. The class operations work on the
// state they are given, so a unit of work sees its own links; reads without one use
// the read-only default state.

#include "data/framework/BaseMX.h"
#include "schema/ExternalReferenceFX.h"
#include "schema/fx/BaseTransactionExternalRefXTabFX.h"

#include <memory>

namespace vendrix {

// etqBankFileSha256: the content hash of the bank file a deposit was imported from.
enum TExternalTransactionQualifier { etqKVBBonusId, etqMirenfoldBonusId, etqBankFileSha256 };

// The stored qualifier name ("KVBBonusId", "MirenfoldBonusId", "BankFileSha256").
QString ExternalTransactionQualifierName(TExternalTransactionQualifier AQualifier);

class TTransactionExternalRefXtabFX : public TBaseTransactionExternalRefXTabFX {
public:
    explicit TTransactionExternalRefXtabFX(TDbState* AState = nullptr,
                                           const QString& AClassName = QStringLiteral("TTransactionExternalRefXtabFX"));

    // Links the posting to the root; a link that exists gets its UpdatedDateTime
    // (the hotel's system date and time) renewed instead.
    static void Add(TDbState* AState, int ATransactionNumber, int AExternalRef, int AUserIdNumber);
    static bool Exists(int ATransactionNumber, int AExternalRef, TDbState* AState = nullptr);
    // The root of the posting's first link; -1 when it has none.
    static int GetExternalRefID(int ATransactionNumber, TDbState* AState = nullptr);
    static void Remove(TDbState* AState, int ATransactionNumber, int AExternalRef);
};

class TTransactionExternalRefXtabMX : public TBaseMX {
public:
    explicit TTransactionExternalRefXtabMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TTransactionExternalRefXtabMX"); }

    // Stores the value under the qualifier in the group of the posting's tree (made
    // with its root when the posting has none) and links the posting to its root;
    // a qualifier the posting has already is left as it is.
    void Add(TDbState* AState, int ATransactionNumber, TExternalRefGroup AGroup, const QString& AExternalRef,
             TExternalTransactionQualifier AQualifier, int AUserIdNumber);
    // The value of the qualifier; empty when the posting has no tree or no such node.
    QString GetExternalRefID(int ATransactionNumber, TExternalTransactionQualifier AQualifier,
                             TDbState* AState = nullptr);
    bool Exists(int ATransactionNumber, TExternalTransactionQualifier AQualifier, TDbState* AState = nullptr);
    // Removes the qualifier's node (and the parents it leaves empty); a tree left
    // empty goes with the posting's link row and its root.
    void Remove(TDbState* AState, int ATransactionNumber, TExternalTransactionQualifier AQualifier);
    // The earliest original day of a posting whose root holds the value under the
    // qualifier directly (group efgRoot); invalid when none does.
    static QDate FirstPostingDayWith(TDbState* AState, TExternalTransactionQualifier AQualifier, const QString& AValue);
    // The opened nodes under the posting's root and group; none without a root.
    std::unique_ptr<TExternalReferenceFX> GetTree(int ATransactionNumber, TExternalRefGroup ARootGroup,
                                                  TDbState* AState = nullptr);

    TTransactionExternalRefXtabFX& Query() { return *FQuery; }

    void SetState(TDbState* AValue) override;
    bool RefreshData() override;
    bool ApplyData() override;
    bool ValidateData() override { return true; }
    void DiscardData() override {}
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override;

private:
    std::unique_ptr<TTransactionExternalRefXtabFX> FQuery;
};

} // namespace vendrix
