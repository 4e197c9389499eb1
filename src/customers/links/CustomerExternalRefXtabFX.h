#pragma once
// Identifiers outside systems give a customer (a hostel organisation's member and
// site ids, a chain's customer id, a newsletter service's subscriber id): the
// customer is linked (CustomerExternalRefXtab) to the root of its tree in
// ExternalReference, and each identifier is a node of that tree under its
// qualifier. Reads before a write run on the caller's state, so a unit of work
// sees its own root: two Adds for one customer in one unit make one root.

#include "data/framework/BaseMX.h"
#include "schema/ExternalReferenceFX.h"
#include "schema/fx/BaseCustomerExternalRefXtabFX.h"

#include <memory>

namespace vendrix {

enum TExternalCustQualifier { ecqRidizavudCustId, ecqMirenfoldCustId, ecqRidizavudSiteId, ecqNewsLetterCustId };

// The stored qualifier text ("RidizavudCustId" …).
QString ExternalCustQualifierName(TExternalCustQualifier AQualifier);

class TCustomerExternalRefXtabFX : public TBaseCustomerExternalRefXtabFX {
public:
    explicit TCustomerExternalRefXtabFX(TDbState* AState = nullptr);

    static bool Exists(int ACustomerNumber, int AExternalRef, TDbState* AState = nullptr);
    // The root of the customer's first link; -1 when it has none.
    static int GetExternalRefID(int ACustomerNumber, TDbState* AState = nullptr);
    // Links the customer to the root; a link that exists gets its UpdatedDateTime
    // (the hotel's system date and time) renewed instead.
    static void Add(TDbState* AState, int ACustomerNumber, int AExternalRef);
    static void Remove(TDbState* AState, int ACustomerNumber, int AExternalRef);
};

class TCustomerExternalRefXtabMX : public TBaseMX {
public:
    explicit TCustomerExternalRefXtabMX(TDbState* AState = nullptr);
    ~TCustomerExternalRefXtabMX() override;
    QString ClassName() const override { return QStringLiteral("TCustomerExternalRefXtabMX"); }

    // The value of the qualifier; empty when the customer has no tree or no such node.
    static QString GetExternalRefID(int ACustomerNumber, TExternalCustQualifier AQualifier, TDbState* AState = nullptr);
    static bool Exists(int ACustomerNumber, TExternalCustQualifier AQualifier, TDbState* AState = nullptr);
    // Files the value under the qualifier in the group of the customer's tree (made
    // with its root when the customer has none) and links the customer to its root;
    // a qualifier the customer has already is left as it is.
    static void Add(TDbState* AState, int ACustomerNumber, TExternalRefGroup AGroup, const QString& AExternalRef,
                    TExternalCustQualifier AQualifier);
    // Removes the qualifier's node (and the parents it leaves empty); a tree left
    // empty goes with the customer's link row and its root.
    static void Remove(TDbState* AState, int ACustomerNumber, TExternalCustQualifier AQualifier);
    // The customer owning the value under the qualifier: -1 when no root or more
    // than one holds it, 0 when its root has no link row.
    static int GetCustomerNumberByExternalRefID(const QString& AExternalRefID, TExternalCustQualifier AQualifier,
                                                TDbState* AState = nullptr);
    // The opened nodes under the customer's root and group (the group left out);
    // none without a root.
    static std::unique_ptr<TExternalReferenceFX> GetTree(int ACustomerNumber, TExternalRefGroup ARootGroup,
                                                         TDbState* AState = nullptr);

    // Every link row, on AState.
    bool RefreshData(TDbState* AState);
    bool RefreshData() override { return RefreshData(State()); }
    // True when pending changes of the link rows were written.
    bool ApplyData() override;
    void DiscardData() override {}
    bool ValidateData() override;
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override;

private:
    std::unique_ptr<TCustomerExternalRefXtabFX> FQuery;
};

} // namespace vendrix
