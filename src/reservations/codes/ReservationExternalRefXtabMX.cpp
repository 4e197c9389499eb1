/*
 * Joins two stores: the link rows, which lead from a reservation person to a root, and the
 * reference trees below those roots, where the references are found by qualifier. Going outward, a
 * method finds the person's root and then the entry under it; going inward, it finds the roots for
 * a reference and then their links. Adding and removing change both stores on the same state, so
 * that a link and its tree come and go together.
 */
#include "reservations/codes/ReservationExternalRefXtabMX.h"

#include "reservations/codes/ReservationExternalRefXtabFX.h"

namespace vendrix {

namespace {

QString RootIDs(const QStringList& AExternalRef, const QStringList& AQualifier)
{
    // A single reference is looked up as a pair of strings, other counts as lists. value(0) gives
    // an empty qualifier when the list has none, where at(0) would be out of range.
    return AExternalRef.size() == 1 ? TExternalReferenceFX::GetRootIDs(AQualifier.value(0), AExternalRef.value(0))
                                    : TExternalReferenceFX::GetRootIDs(AQualifier, AExternalRef);
}

} // namespace

bool TReservationExternalRefXtabMX::Exists(int AReferenceNumber, int AGuestNumber, const QString& AQualifier,
                                           TDbState* AState)
{
    const int root = TReservationExternalRefXtabFX::GetExternalRefID(AReferenceNumber, AGuestNumber, AState);
    return root >= 0 && TExternalReferenceFX::GetID(root, AQualifier, AState) >= 0;
}

void TReservationExternalRefXtabMX::Add(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                        TExternalRefGroup AGroup, const QString& AExternalRef,
                                        const QString& AQualifier)
{
    // A qualifier the person already has is left as it is: the new AExternalRef is not stored, and
    // the link's stamp is not refreshed.
    if (Exists(AReferenceNumber, AGuestNumber, AQualifier, AState))
        return;
    int root = TReservationExternalRefXtabFX::GetExternalRefID(AReferenceNumber, AGuestNumber, AState);
    // For a person without a link, root is -1 here and the number returned becomes the root.
    // Otherwise the known root is kept and the returned number ignored.
    const int newRoot = TExternalReferenceFX::AddToGroup(AState, AGroup, root, AQualifier, AExternalRef);
    if (root < 0)
        root = newRoot;
    // Runs for a known root too, where it only refreshes the link's update stamp.
    TReservationExternalRefXtabFX::Add(AState, AReferenceNumber, AGuestNumber, root);
}

QString TReservationExternalRefXtabMX::GetExternalRefID(int AReferenceNumber, int AGuestNumber,
                                                        const QString& AQualifier)
{
    const int root = TReservationExternalRefXtabFX::GetExternalRefID(AReferenceNumber, AGuestNumber);
    return root < 0 ? QString() : TExternalReferenceFX::GetRef(root, AQualifier);
}

int TReservationExternalRefXtabMX::GetInternalReferenceNumber(const QString& AExternalRef, const QString& AQualifier)
{
    const int root = TExternalReferenceFX::GetRootID(AQualifier, AExternalRef);
    // A result of 0 or below from the root lookup is handed on unchanged; a found root without a
    // link gives 0. Callers should therefore test for a positive number.
    return root <= 0 ? root : TReservationExternalRefXtabFX::GetInternalReferenceNumber(root);
}

bool TReservationExternalRefXtabMX::GetReferenceAndGuestNumber(const QStringList& AExternalRef,
                                                               const QStringList& AQualifier, int& AReferenceNumber,
                                                               int& AGuestNumber)
{
    // Set first, so that each early return leaves 0 and -1, unlike the -1 and -1 of the link
    // class's method of the same name.
    AReferenceNumber = 0;
    AGuestNumber = -1;
    const QString roots = RootIDs(AExternalRef, AQualifier);
    if (roots.isEmpty())
        return false;
    TReservationExternalRefXtabFX& links = TReservationExternalRefXtabFX::GetReferenceAndGuestNumbers(roots);
    // The answer must be unambiguous: when the roots lead to two or more links, the result is
    // false, just as for none.
    if (links.RecordCount() != 1)
        return false;
    links.First();
    AReferenceNumber = links.Properties().FK_ReferenceNumber();
    AGuestNumber = links.Properties().FK_GuestNumber();
    return true;
}

QString TReservationExternalRefXtabMX::GetReferenceAndGuestNumbers(const QStringList& AExternalRef,
                                                                   const QStringList& AQualifier)
{
    const QString roots = RootIDs(AExternalRef, AQualifier);
    if (roots.isEmpty())
        return QString();
    TReservationExternalRefXtabFX& links = TReservationExternalRefXtabFX::GetReferenceAndGuestNumbers(roots);
    // A single link is returned bare, as 1201/0; several are each put in quotes, as
    // '1201/0','1202/1'. Code that reads the result has to accept both forms.
    const bool quoted = links.RecordCount() > 1;
    QStringList items;
    for (links.First(); !links.Eof(); links.Next()) {
        const QString item = QStringLiteral("%1/%2")
                                 .arg(links.Properties().FK_ReferenceNumber())
                                 .arg(links.Properties().FK_GuestNumber());
        items << (quoted ? QLatin1Char('\'') + item + QLatin1Char('\'') : item);
    }
    return items.join(QLatin1Char(','));
}

std::unique_ptr<TExternalReferenceFX>
TReservationExternalRefXtabMX::GetTree(int AReferenceNumber, int AGuestNumber,
                                       const std::vector<TExternalRefGroup>& ARootGroup)
{
    // A person without a link gives root -1, which is passed on to the tree lookup as it is.
    const int root = TReservationExternalRefXtabFX::GetExternalRefID(AReferenceNumber, AGuestNumber);
    return TExternalReferenceFX::GetTree(root, ARootGroup, true);
}

void TReservationExternalRefXtabMX::Remove(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                           const QString& AQualifier)
{
    const int root = TReservationExternalRefXtabFX::GetExternalRefID(AReferenceNumber, AGuestNumber, AState);
    if (root < 0)
        return;
    TExternalReferenceFX::Remove(AState, root, AQualifier, true);
    // The entry is removed before this test, so taking away the last one is what empties the tree.
    // While others remain, the link and the root stay.
    if (!TExternalReferenceFX::IsParentEmpty(root, AState))
        return;
    // The link goes before the root it points to, so no link is left naming a removed root.
    TReservationExternalRefXtabFX::Remove(AState, AReferenceNumber, AGuestNumber, root);
    TExternalReferenceFX(AState).RemoveNode(root);
}

} // namespace vendrix
