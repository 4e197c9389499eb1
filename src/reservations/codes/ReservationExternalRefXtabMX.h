#pragma once
// The external references of reservation persons by qualifier and value: the
// person's tree in ExternalReference (TExternalReferenceFX) and its link
// (TReservationExternalRefXtabFX) kept together. A person has a link from its
// first reference on, and loses the link and the root with its last.
//
// The lookups by value take one (qualifier, value) pair or lists of equal length;
// with lists a tree matches only when it holds every pair.

#include "schema/ExternalReferenceFX.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace vendrix {

class TReservationExternalRefXtabMX {
public:
    static bool Exists(int AReferenceNumber, int AGuestNumber, const QString& AQualifier, TDbState* AState = nullptr);
    // Stores the value under the group and qualifier; nothing when the person has
    // the qualifier already.
    static void Add(TDbState* AState, int AReferenceNumber, int AGuestNumber, TExternalRefGroup AGroup,
                    const QString& AExternalRef, const QString& AQualifier);
    // The value under the qualifier; "" when there is none.
    static QString GetExternalRefID(int AReferenceNumber, int AGuestNumber, const QString& AQualifier);
    // The reference whose tree holds the value: 0 when none, -1 when several do.
    static int GetInternalReferenceNumber(const QString& AExternalRef, const QString& AQualifier);
    // True only when exactly one person's link belongs to the matching trees;
    // otherwise false with reference 0 and guest -1.
    static bool GetReferenceAndGuestNumber(const QStringList& AExternalRef, const QStringList& AQualifier,
                                           int& AReferenceNumber, int& AGuestNumber);
    // Every person of the matching trees as "reference/guest", joined by ","; each
    // quoted when there are several; "" when none.
    static QString GetReferenceAndGuestNumbers(const QStringList& AExternalRef, const QStringList& AQualifier);
    // An open query of the nodes below the person's group nodes, the group nodes
    // left out; the caller owns it.
    static std::unique_ptr<TExternalReferenceFX> GetTree(int AReferenceNumber, int AGuestNumber,
                                                         const std::vector<TExternalRefGroup>& ARootGroup);
    // Removes the qualifier's node and the nodes left empty; with the last value
    // the root and the link go too.
    static void Remove(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& AQualifier);
};

} // namespace vendrix
