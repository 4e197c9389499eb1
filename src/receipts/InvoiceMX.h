#pragma once
// The invoice search manager: the criteria (TCriteriaInvoice) go into the values
// of one result query (TFolioFX's invoice search); its statement is built again
// only when the shape of the search changes (which criteria are in use, the date
// and amount kinds, the hotel and ware lists, the chosen columns), otherwise only
// the values change and the prepared statement is reused.
//
// A search that finds nothing in the ticked hotels is repeated once over the
// hotels the signed-in user may work in, never over every hotel of the chain.
//
// The personal identity and membership texts of the result (column CprNo) are
// deciphered with the installed keys and shown masked unless the user holds the
// right to view protected data; they are never written to the log.

#include "receipts/CriteriaInvoice.h"

#include <QString>
#include <functional>
#include <memory>

namespace vendrix {

class TBasicClient;
class TFolioFX;

class TInvoiceMX {
public:
    TInvoiceMX();
    ~TInvoiceMX();

    TCriteriaInvoice& Criteria() { return FCriteria; }
    // The result query, created and given the search columns on first use.
    TFolioFX& Query();
    // The rows of the last search.
    TBasicClient& Result();

    // Runs the search; true when rows were found.
    bool RefreshData();
    // Writes the criteria into the query (clearing its values first with AClear);
    // true when the statement must be built again.
    bool CopyCriteria(bool AClear);

    // The ";"-list of optional columns the result grid shows.
    QString VisibleFieldNames;
    // How often the statement was built: a search of the same shape builds none.
    int StatementBuilds() const { return FBuilds; }

    // The current result row.
    TFolioType FolioType();
    int ReferenceNumber();
    int GuestNumber();
    int FolioNumber();
    int CustomerNumber();

    // Whether the user may see personal identity texts in clear: the master login
    // or a granted right to view protected data.
    std::function<bool()> MayViewPersonalIds;
    static bool SignedInUserMayViewPersonalIds();
    // A stored personal identity or membership text as the user may see it:
    // deciphered with the installed keys (the previous key when the current one
    // gives nothing), or masked.
    static QString ShownPersonalId(const QString& AStored, bool AMayView);

private:
    bool Search(bool ARetryOverLoginHotels);
    void RevealPersonalIds();
    QString ShapeKey(const QString& ALastName, const QString& AFirstName) const;

    TCriteriaInvoice FCriteria;
    std::unique_ptr<TFolioFX> FQuery;
    QString FShape;
    QString FBuiltFields;
    int FBuilds = 0;
};

} // namespace vendrix
