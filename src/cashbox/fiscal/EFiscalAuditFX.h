#pragma once
// The reads of the SAF-T writer (TEFiscalAudit_NO): the stored X and Z reports of
// the cash boxes and the company, employee and article rows a file names. Each
// reads on the read-only state; an empty map when the row is missing.

#include <QSet>
#include <QStringList>
#include <QVariantMap>

namespace vendrix {

class TEFiscalAuditFX {
public:
    // The documents stored for the box under the report number, oldest first (X
    // and Z reports are numbered apart, so several may share a number).
    static QStringList StoredReports(int AReportId, int ACashBox);
    // COMPANYNUMBER and LastName of the hotel's customer row.
    static QVariantMap Company(int AHotelCustomerNumber);
    // FirstName, LastName and EmploymentDate of the user.
    static QVariantMap Employee(int AUserIDNumber);
    // WareName and Entry of the ware.
    static QVariantMap Article(int AWareNumber);
    // The provision wares (of a ware group of kind 5): a receipt's line of one is
    // its discount.
    static QSet<int> ProvisionWares();
};

} // namespace vendrix
