#pragma once
// A customer's EAN numbers (the party numbers electronic invoices go to), one per
// EAN type, and the in-memory list of them that the EAN dialog edits.

#include "data/sets/DataSet.h"
#include "schema/fx/BaseCustomerEANSFX.h"

namespace vendrix {

class TEANFX;

enum TEANType { EANDefault = 0, EAN2, EAN3, EAN4, EAN5, EAN6, EAN7, EAN8, EAN9 };

// One customer's numbers per type: CustomerNumber, EANType, "EAN type",
// "EAN type description", EAN, "Customer type".
class TCustomerEANDataset : public TRowSet {
public:
    TCustomerEANDataset();

    // One row per defined type; the customer, the type and its name read-only.
    void LoadAll(int ACustomerNumber);
    // The rows of the customer (and of the company of a contact person) as the
    // setting that copies EAN numbers into bookings says.
    void UpdateDataset(int ACustomerNumber);

    // The current row's values; empty (0) while the list is closed or empty.
    QString EAN() const;
    void SetEAN(const QString& AValue);
    QString EANDescription() const;
    void SetEANDescription(const QString& AValue);
    int EANType() const;

private:
    void AddRows(TEANFX& AQuery, int ACustomerNumber, const QVariant& ACustomerType);
    void AddFilled(int ACustomerNumber, const QString& ACustomerType);
    QString Text(const QString& AField) const;
    void SetText(const QString& AField, const QString& AValue);
};

class TEANFX : public TBaseCustomerEANSFX {
public:
    explicit TEANFX(TDbState* AState = nullptr);

    // One row per defined type with the customer's number and description.
    void SelectAll(int ACustomerNumber);
    // The customer's rows only, with their type names.
    void SelectFilled(int ACustomerNumber);

    // The customer's number of the type, else of the default type, else empty.
    static QString GetEAN(int ACustomerNumber, TEANType AEANType);
    static int GetEANCount(int ACustomerNumber);
    // Stores one type in aState: a number updates or inserts, an empty one deletes.
    static void Save(TDbState* AState, int ACustomerNumber, TEANType AEANType, const QString& AEAN,
                     const QString& AEANDescription);
    // Stores the whole list in aState: the customer keeps exactly the types that
    // have a number in it.
    static void Save(TDbState* AState, int ACustomerNumber, TCustomerEANDataset& ADS);
};

} // namespace vendrix
