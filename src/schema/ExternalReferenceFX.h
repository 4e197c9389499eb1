#pragma once
// External references: identifiers that outside systems gave reservations,
// customers and transactions, kept in ExternalReference as one small tree per
// owning record. A root (qualifier "ROOT"), group nodes under it, and value nodes
// (qualifier, identifier) under the groups; a qualifier occurs once under its
// parent, adding it again replaces the value. The owning records point at their
// roots through cross tables of their own.
//
// Lookups read on the state they are given; a unit of work passes its own, so
// that it sees the nodes it has added but not yet committed. Without a state
// they read on the read-only default state. Qualifiers and values always travel
// as bound parameters.

#include "schema/ExternalReferenceTL.h"
#include "schema/fx/BaseExternalReferenceFX.h"

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <vector>

namespace vendrix {

class TExternalReferenceFX : public TBaseExternalReferenceFX {
public:
    explicit TExternalReferenceFX(TDbState* AState = nullptr);

    // Adds AQualifier = AValue to the group of a tree; ARootID -1 creates the
    // tree. Gives the new root's id, or -1 when the tree existed.
    static int AddToGroup(TDbState* AState, TExternalRefGroup AGroup, int ARootID, const QString& AQualifier,
                          const QString& AValue);
    // Adds a node under AParentID (a new root when below 0) or, when the parent's
    // tree holds the qualifier already, replaces its value. Gives the new node's
    // id, or -1 when a node was updated.
    static int AddToParent(TDbState* AState, int AParentID, const QString& AQualifier, const QString& AValue);

    // The id of the node of that qualifier in the tree from ARootID (the root
    // included: "ROOT" gives the root itself); -1 when none.
    static int GetID(int ARootID, const QString& AQualifier, TDbState* AState = nullptr);
    static int GetGroupID(int ARootID, TExternalRefGroup AGroup, TDbState* AState = nullptr);
    static std::vector<int> GetGroupID(int ARootID, const std::vector<TExternalRefGroup>& AGroups,
                                       TDbState* AState = nullptr);
    // The value of that node, "" when none.
    static QString GetRef(int ARootID, const QString& AQualifier, TDbState* AState = nullptr);
    // The ids of the roots whose trees hold the pair, comma-separated, each once;
    // "" when none.
    static QString GetRootIDs(const QString& AQualifier, const QString& AValue, TDbState* AState = nullptr);
    // The roots whose trees hold every pair (qualifiers and values pairwise).
    static QString GetRootIDs(const QStringList& AQualifiers, const QStringList& AValues,
                              TDbState* AState = nullptr);
    // The one root holding the pair: 0 when none, -1 when several.
    static int GetRootID(const QString& AQualifier, const QString& AValue, TDbState* AState = nullptr);
    // An open query of the sub-trees of the groups, without the group nodes with
    // AExcludeNode.
    static std::unique_ptr<TExternalReferenceFX> GetTree(int ARootID, TExternalRefGroup ARootGroup,
                                                         bool AExcludeNode, TDbState* AState = nullptr);
    static std::unique_ptr<TExternalReferenceFX> GetTree(int ARootID,
                                                         const std::vector<TExternalRefGroup>& ARootGroups,
                                                         bool AExcludeNode, TDbState* AState = nullptr);
    static bool IsParentEmpty(int AParentID, TDbState* AState = nullptr);
    // Deletes the node of that qualifier; with ACleanupTree also its ancestors
    // that are left without children.
    static void Remove(TDbState* AState, int ARootID, const QString& AQualifier, bool ACleanupTree);
    static void RemoveEmptyParents(TDbState* AState, int AParentID);

    // Statements (the caller opens the query).
    // The roots of the nodes holding the pair.
    void SelectByRef(const QString& ARef, const QString& AQualifier);
    // The nodes of that qualifier in the tree from ARootID.
    void SelectByRef(int ARootID, const QString& AQualifier);
    // The nodes holding the pair in the tree from ARootID.
    void SelectByRef(int ARootID, const QString& ARef, const QString& AQualifier);
    // The roots of the nodes holding the pair, among ARootIDs (comma-separated).
    void SelectByref(const QString& ARef, const QString& AQualifier, const QString& ARootIDs);
    // Every node under the start nodes, the start nodes too unless AExcludeNode.
    void SelectAllFromNode(int ARootID, bool AExcludeNode);
    void SelectAllFromNode(const std::vector<int>& ARootIDs, bool AExcludeNode);
    // The reservation persons of the period (of hotel AHotelNumber when 0 or
    // more) whose alternative reservation number carries a central reservation
    // confirmation and leg ("conf/leg") but who have no CONFIRMATION reference.
    void SelectForSetCRSConfLeg(int AHotelNumber, const QDateTime& AFromDate, const QDateTime& AToDate);

    // Steps on this query's own state.
    bool IsNodeEmpty(int AAparentID);
    void RemoveNode(int AID);
    void RemoveEmptyNodes(int AID);

private:
    // The node's parent; 0 for a root or a missing node.
    int ParentOf(int AID);
    void SetStatement(const QString& AProcName, const QStringList& ALines);
};

} // namespace vendrix
