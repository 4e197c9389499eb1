// The statements of TCustomerFX that read the links between customers: linked
// customers in either direction, contact persons and their companies, the link
// tree and the counts other areas read. Links are written by TCustomerLinkFX.

#include "customers/CustomerFX.h"

#include "schema/defs/CustomerDef.h"

namespace vendrix {

namespace {

// First and last name joined by a blank (a missing part counts as empty).
QString FullName(const QString& AAlias)
{
    // In SQL a NULL joined with || makes the whole result NULL, so without COALESCE one missing
    // part would lose the other. A customer with just the last name Smith yields " Smith" with a
    // leading blank, which SelectLinkedBy and SelectLinkedCustomers trim off.
    return QStringLiteral("(COALESCE(%1.FirstName, '') || ' ' || COALESCE(%1.LastName, ''))").arg(AAlias);
}

// The customer's default mail address (type 0), empty when it has none.
QString DefaultMail(const QString& AAlias)
{
    // MIN reduces several type 0 addresses to a single value, because a subquery in a select list
    // may give one row at most. With no address the value is NULL, and an address without a type
    // counts as type 0. The text brings its own alias, so it fits a column list and not a
    // condition.
    return QStringLiteral("(SELECT MIN(M.MailAddress) FROM MailAddresses M WHERE M.CustomerNumber = %1.CustomerNumber"
                          " AND COALESCE(M.MailAddressType, 0) = 0) AS MailAddress")
        .arg(AAlias);
}

// The condition that a customer is not marked deleted, where a missing flag counts as not deleted.
// It has no leading AND, so the calling statement supplies it.
QString Live(const QString& AAlias)
{
    return QStringLiteral("COALESCE(%1.MarkAsDeleted, 0) = 0").arg(AAlias);
}

// The customers linked to :pCustomerNumber by links of type :pLinkType in either
// direction, or every customer at either end of such a link without a customer.
QString TwoWayLinks(const QString& AColumns, bool AOfCustomer)
{
    // %1 is the column list, %2 the end of the link at which the listed customer stands, %3 the
    // optional test of the opposite end and %4 the deleted check. The four-argument arg fills them
    // in one pass, so text that is put in is not searched for further places.
    const QString part = QStringLiteral("/*TCustomerFX.TwoWayLinks*/SELECT %1 FROM Customer JOIN CustomerLinks ON CustomerLinks.%2 = "
                                        "Customer.CustomerNumber WHERE CustomerLinks.LinkTypeNumber = :pLinkType%3 AND %4");
    const QString live = Live(QStringLiteral("Customer"));
    // For a link with CustomerNumber 10 and CustomerLinkNumber 20, the first half finds 10 when
    // asked for 20, and the second half finds 20 when asked for 10. UNION drops equal rows, so a
    // customer linked in both directions is listed once. ORDER BY after a UNION works on the
    // result's columns, which is why AColumns must name one of them CustomerNumber.
    return part.arg(AColumns, QStringLiteral("CustomerNumber"),
                    AOfCustomer ? QStringLiteral(" AND CustomerLinks.CustomerLinkNumber = :pCustomerNumber") : QString(),
                    live)
           + QStringLiteral(" UNION ")
           + part.arg(AColumns, QStringLiteral("CustomerLinkNumber"),
                      AOfCustomer ? QStringLiteral(" AND CustomerLinks.CustomerNumber = :pCustomerNumber") : QString(),
                      live)
           + QStringLiteral(" ORDER BY CustomerNumber");
}

} // namespace

// Reads one direction: the rows are customers at the CustomerLinkNumber end, while ACustomerNumber
// is matched with the CustomerNumber end. For a link from 10 to 20, asking for 10 lists 20, but
// asking for 20 does not list 10.
void TCustomerFX::SelectLink(int ACustomerNumber, TCustomerLinkType ALinkType)
{
    ClearSQL(true);
    SetSelect(QStringLiteral("SelectLink"),
              QStringLiteral("SELECT Customer.CustomerNumber, %1 AS FullName FROM Customer"
                             " INNER JOIN CustomerLinks ON CustomerLinks.CustomerLinkNumber = Customer.CustomerNumber")
                  .arg(FullName(QStringLiteral("Customer"))));
    // Zero or a negative number leaves out both the condition and its parameter, which must stay
    // together. The statement then covers the links of all customers, and one who is linked from
    // two others comes back twice, as nothing removes duplicates.
    if (ACustomerNumber > 0) {
        WhereSQL().Add(QStringLiteral("AND CustomerLinks.CustomerNumber = :pCustomerNumber"));
        Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    }
    WhereSQL().Add(QStringLiteral("AND CustomerLinks.LinkTypeNumber = :pLinkType"));
    // A NULL flag turns into 0 and passes. Compared directly, NULL <> 1 is not true and would drop
    // customers whose flag was never set.
    WhereSQL().Add(QStringLiteral("AND COALESCE(Customer.MarkAsDeleted, 0) <> 1"));
    Params().Set(QStringLiteral("pLinkType"), int(ALinkType));
    SetOrderBySQL(QStringLiteral("ORDER BY Customer.LastName"));
}

// The variant whose values are supplied afterwards through the parameters CustomerNumber and
// LinkTypeNumber. The customer condition is part of the fixed text and switches itself off for 0
// or NULL, so the statement need not be rebuilt for another customer.
void TCustomerFX::SelectLink()
{
    ClearSQL(true);
    const QString linkType = QStringLiteral("LinkTypeNumber");
    // LinkTypeNumber belongs to CustomerLinks, so it is entered in this object's table definition,
    // modelled on the item for the customer type. Exist gives a negative result for an unknown
    // name, and the test keeps a repeated call from entering it twice.
    if (TableDef()->Exist(linkType) < 0)
        TableDef()->Add(TableDef()->GetItem(TCustomerDef::CustomerTypeNumber()), linkType);
    SetSelect(QStringLiteral("SelectLink"),
              QStringLiteral("SELECT Customer.CustomerNumber, %1 AS FullName, Customer.FirstName, Customer.LastName"
                             " FROM Customer INNER JOIN CustomerLinks"
                             " ON CustomerLinks.CustomerLinkNumber = Customer.CustomerNumber"
                             " WHERE (COALESCE(:CustomerNumber, 0) = 0 OR CustomerLinks.CustomerNumber = :CustomerNumber)"
                             " AND CustomerLinks.LinkTypeNumber = :LinkTypeNumber"
                             " AND COALESCE(Customer.MarkAsDeleted, 0) <> 1")
                  .arg(FullName(QStringLiteral("Customer"))));
    // The statement text has no ORDER BY. Sorting by last name is requested through the table
    // definition instead, and this is done before CreateSQL is called.
    TableDef()->GetItem(TCustomerDef::LASTNAME()).SortNumber = 1;
    // The link type gets no value here. A caller has to set it before opening, because a
    // comparison with NULL matches no link.
    Params().Set(QStringLiteral("CustomerNumber"), 0); // until a caller sets one: every customer
    CreateSQL();
}

// Looks upwards: the given customer stands at the CustomerLinkNumber end, and the customers at the
// CustomerNumber end are listed. With a type 1 link from 10 to 20, asking for 20 gives 10. The
// link type is fixed in the text, so the customer number is the sole parameter.
void TCustomerFX::SelectUpLinks(int ACustomerNumber)
{
    ClearSQL(true);
    SetSelect(QStringLiteral("SelectUpLinks"),
              QStringLiteral("SELECT Customer.CustomerNumber, Customer.CustomerTypeNumber, Customer.PhoneNumber,"
                             " Customer.IATANumber, %1 AS FullName FROM Customer"
                             " JOIN CustomerLinks ON CustomerLinks.CustomerNumber = Customer.CustomerNumber"
                             " WHERE CustomerLinks.LinkTypeNumber = 1 AND CustomerLinks.CustomerLinkNumber = :pCustomerNumber"
                             " AND %2 ORDER BY Customer.CustomerNumber")
                  .arg(FullName(QStringLiteral("Customer")), Live(QStringLiteral("Customer"))));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
}

// Lists the customers at the opposite end of the links of one type, whichever end the given
// customer is at. TwoWayLinks with true puts both placeholders into the text, so both parameters
// are set here.
void TCustomerFX::SelectLinks(int ACustomerNumber, TCustomerLinkType ALinkType)
{
    ClearSQL(true);
    // The alias on CustomerNumber is needed by the ORDER BY that TwoWayLinks appends. All columns
    // depend on the listed customer alone and none on the link, so the two halves give identical
    // rows for the same customer and UNION can merge them.
    const QString columns = QStringLiteral("Customer.CustomerNumber AS CustomerNumber, Customer.CustomerTypeNumber, "
                                           "Customer.PhoneNumber, Customer.CellPhoneNumber, Customer.Title, Customer.FaxNumber, "
                                           "Customer.IATANumber, Customer.MemberCardNumber, Customer.FlagD, %1 AS FullName, %2")
                                .arg(FullName(QStringLiteral("Customer")), DefaultMail(QStringLiteral("Customer")));
    SetSelect(QStringLiteral("SelectLinks"), TwoWayLinks(columns, true));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    Params().Set(QStringLiteral("pLinkType"), int(ALinkType));
}

// Gives the live customers that stand at either end of a link of this type, each once however many
// links they have.
void TCustomerFX::SelectLinkTypes(TCustomerLinkType ALinkType)
{
    ClearSQL(true);
    const QString columns = QStringLiteral("Customer.CustomerNumber AS CustomerNumber, Customer.CustomerTypeNumber, "
                                           "Customer.PhoneNumber, Customer.IATANumber, Customer.MemberCardNumber, Customer.FaxNumber, "
                                           "%1 AS FullName, %2, Customer.FlagD")
                                .arg(FullName(QStringLiteral("Customer")), DefaultMail(QStringLiteral("Customer")));
    // With false the text holds no :pCustomerNumber, so the link type is the one parameter to
    // bind.
    SetSelect(QStringLiteral("SelectLinkTypes"), TwoWayLinks(columns, false));
    Params().Set(QStringLiteral("pLinkType"), int(ALinkType));
}

// Reads type 0 links in both directions and tells them apart by UPLINK, which is 1 when the given
// customer is at the CustomerNumber end. Because UPLINK is part of the row, UNION keeps both
// directions: with links 10 to 20 and 20 to 10, asking for 10 lists 20 twice, once with 1 and once
// with 0. TwoWayLinks would list it once.
void TCustomerFX::SelectLinkedCustomers(int ACustomerNumber)
{
    ClearSQL(true);
    // %2 is the end of the link where the listed customer stands and %3 the end matched with the
    // given customer. They must name opposite ends.
    const QString part = QStringLiteral(
        "/*TCustomerFX.SelectLinkedCustomers*/SELECT CASE WHEN CustomerLinks.CustomerNumber = :pCustomerNumber THEN 1 ELSE 0 END AS UPLINK, "
        "TRIM(%1) AS FullName, Customer.CustomerTypeNumber, Customer.CustomerNumber AS CustomerNumber, Customer.Address1, "
        "Customer.ZipCodeOverWrite, Customer.CityOverWrite FROM CustomerLinks "
        "JOIN Customer ON Customer.CustomerNumber = CustomerLinks.%2 "
        "WHERE CustomerLinks.%3 = :pCustomerNumber AND CustomerLinks.LinkTypeNumber = 0 AND %4");
    const QString name = FullName(QStringLiteral("Customer"));
    const QString live = Live(QStringLiteral("Customer"));
    // The second half swaps the two link columns, which turns the direction round while the column
    // list stays equal, as UNION requires.
    SetSelect(QStringLiteral("SelectLinkedCustomers"),
              part.arg(name, QStringLiteral("CustomerLinkNumber"), QStringLiteral("CustomerNumber"), live)
                  + QStringLiteral(" UNION ")
                  + part.arg(name, QStringLiteral("CustomerNumber"), QStringLiteral("CustomerLinkNumber"), live)
                  + QStringLiteral(" ORDER BY CustomerNumber"));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
}

// Finds the whole tree a customer belongs to by climbing to its top and then descending from
// there. With links 1 to 2, 2 to 3 and 1 to 4, a start at 3 climbs through 2 to 1; the roots are 1
// and 3, and the descent reaches 1, 2, 3 and 4. Thus 4 is found although no link joins it to 3
// directly.
void TCustomerFX::SelectLinkRecursive(int ACustomerNumber, TCustomerLinkTypes ALinkTypes, bool AIncludeCustomer)
{
    // Upwards and Downwards hold each customer once per distance, so a cycle
    // (a family linked both ways) ends at the depth limit at the latest and the
    // work stays within customers x depth. The topmost customers are those of the
    // upward walk that nothing links down to, and those where the walk stopped.
    ClearSQL(true);
    // The start customer is added to Roots as well, so the links below it are followed to the full
    // depth even when the top lies far above. Neither walk looks at the deleted flag: a deleted
    // customer is left out of the result, but those linked through it are still reached. The CASTs
    // give the parameter a type where it stands alone in a select list.
    SetSelect(QStringLiteral("SelectLinkRecursive"),
              QStringLiteral(
                  "WITH RECURSIVE "
                  "Upwards (CustomerNumber, Depth) AS ("
                  " SELECT CAST(:pCustomerNumber AS INTEGER), 0"
                  " UNION"
                  " SELECT CL.CustomerNumber, U.Depth + 1 FROM CustomerLinks CL"
                  " JOIN Upwards U ON CL.CustomerLinkNumber = U.CustomerNumber"
                  " WHERE CL.LinkTypeNumber IN (:pKind0, :pKind1, :pKind2) AND U.Depth < :pDepth), "
                  "Roots (CustomerNumber) AS ("
                  " SELECT U.CustomerNumber FROM Upwards U"
                  " WHERE U.Depth = :pDepth OR NOT EXISTS (SELECT 1 FROM CustomerLinks P"
                  " WHERE P.CustomerLinkNumber = U.CustomerNumber AND P.LinkTypeNumber IN (:pKind0, :pKind1, :pKind2))"
                  " UNION SELECT CAST(:pCustomerNumber AS INTEGER)), "
                  "Downwards (CustomerNumber, Depth) AS ("
                  " SELECT CustomerNumber, 0 FROM Roots"
                  " UNION"
                  " SELECT CL.CustomerLinkNumber, D.Depth + 1 FROM CustomerLinks CL"
                  " JOIN Downwards D ON CL.CustomerNumber = D.CustomerNumber"
                  " WHERE CL.LinkTypeNumber IN (:pKind0, :pKind1, :pKind2) AND D.Depth < :pDepth) "
                  "SELECT C.CustomerNumber, C.CustomerTypeNumber, C.PhoneNumber, C.CellPhoneNumber, C.FirstName,"
                  " C.LastName, C.Title, C.FaxNumber, C.IATANumber, C.MemberCardNumber, C.FlagD, C.Address1,"
                  " C.Address2, C.Address3, C.ZipCodeOverwrite, C.CityOverWrite, K.CountryCode, K.CountryName,"
                  " %1 AS FullName, %2,"
                  " CASE WHEN C.CustomerNumber = :pCustomerNumber THEN 1 ELSE 0 END AS Selected"
                  " FROM Customer C LEFT JOIN Countries K ON K.CountryNumber = C.CountryNumber"
                  " WHERE C.CustomerNumber IN (SELECT CustomerNumber FROM Downwards) AND %3"
                  " AND (:pIncludeCustomer = 1 OR C.CustomerNumber <> :pCustomerNumber)"
                  " ORDER BY C.CustomerNumber")
                  .arg(FullName(QStringLiteral("C")), DefaultMail(QStringLiteral("C")), Live(QStringLiteral("C"))));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    // The limit holds for each walk separately, since Downwards starts again at depth 0 for every
    // root.
    Params().Set(QStringLiteral("pDepth"), LinkTreeDepthLimit);
    // Leaving the customer out affects the final rows alone. Both walks still pass through it, so
    // its relatives remain in the result.
    Params().Set(QStringLiteral("pIncludeCustomer"), AIncludeCustomer ? 1 : 0);
    // A type not asked for is matched by no link.
    for (TCustomerLinkType kind : {clCustomerLink, clContactPerson, clFamilyLink})
        Params().Set(QStringLiteral("pKind%1").arg(int(kind)), ALinkTypes.Contains(kind) ? int(kind) : -1);
}

// ---------------------------------------------------------------- the linked-customer builder

void TCustomerFX::SelectLinkedBy(int ACustNo, TCustomerLinkType ALinkType, TLinkDirection ADirection,
                                 TCustomerFieldTypeSet AFieldSet, TChosenType ACustType,
                                 TCustomerSelectOptionSet AOptions)
{
    // The shared builder behind the five selections that follow it. Conditions are all written
    // into the ON part of an inner join, where they filter as a WHERE would, and each parameter is
    // set beside the text that introduces its placeholder, so that neither occurs without the
    // other.
    ClearSQL(true);
    QString columns;
    // cftAll takes precedence over the other types in the set. The mail address is added by hand
    // because it comes from MailAddresses, and Customer.* does not cover it.
    if (AFieldSet.Contains(cftAll)) {
        columns = QStringLiteral("Customer.*, ") + DefaultMail(QStringLiteral("Customer"));
    } else {
        QStringList chosen;
        // The sequence of this table decides the order of the columns, whatever way the caller
        // built the set. A field type without an entry here adds no column and raises no error, so
        // a new type needs its line.
        const struct {
            TCustomerFieldType Type;
            QString Column;
        } order[] = {
            {cftCustomerNumber, QStringLiteral("Customer.CustomerNumber")},
            {cftPhoneNumber, QStringLiteral("Customer.PhoneNumber")},
            {cftFaxNumber, QStringLiteral("Customer.FaxNumber")},
            {cftEmail, DefaultMail(QStringLiteral("Customer"))},
            {cftFullName, QStringLiteral("LTRIM(%1) AS FullName").arg(FullName(QStringLiteral("Customer")))},
            {cftFirstName, QStringLiteral("Customer.FirstName")},
            {cftLastName, QStringLiteral("Customer.LastName")},
            {cftCustomerType, QStringLiteral("Customer.CustomerTypeNumber")},
            {cftTitle, QStringLiteral("Customer.Title")},
            {cftCellPhoneNumber, QStringLiteral("Customer.CellPhoneNumber")},
        };
        for (const auto& column : order)
            if (AFieldSet.Contains(column.Type))
                chosen << column.Column;
        // These two columns follow whichever fields were chosen, so a caller that lets deleted
        // customers through can still recognise them.
        columns = chosen.join(QStringLiteral(", ")) + QStringLiteral(", Customer.MarkAsDeleted, Customer.MemberCardNumber");
    }
    // For a link from 10 to 20, ldToCustomer with 20 lists 10, the customer that links to it.
    // ldFromCustomer with 10 lists 20, the customer that 10 links to.
    QString join = ADirection == ldToCustomer
                       ? QStringLiteral(" JOIN CustomerLinks ON CustomerLinks.CustomerNumber = Customer.CustomerNumber")
                       : QStringLiteral(" JOIN CustomerLinks ON CustomerLinks.CustomerLinkNumber = Customer.CustomerNumber");
    // Without a positive number, ldToCustomer drops the customer condition and lists the
    // CustomerNumber end of all links of the type. ldFromCustomer keeps the condition in any case,
    // so 0 is matched literally there and does not mean everyone.
    if (ADirection == ldFromCustomer || ACustNo > 0) {
        join += ADirection == ldToCustomer ? QStringLiteral(" AND CustomerLinks.CustomerLinkNumber = :pCustomerNumber")
                                           : QStringLiteral(" AND CustomerLinks.CustomerNumber = :pCustomerNumber");
        Params().Set(QStringLiteral("pCustomerNumber"), ACustNo);
    }
    join += QStringLiteral(" AND CustomerLinks.LinkTypeNumber = :pLinkType");
    Params().Set(QStringLiteral("pLinkType"), int(ALinkType));
    // Both values stand for no restriction on the customer type; the contact person selections
    // pass ctDummy for this reason.
    if (ACustType != ctDummy && ACustType != ctNotDefined) {
        join += QStringLiteral(" AND Customer.CustomerTypeNumber = :pCustomerType");
        Params().Set(QStringLiteral("pCustomerType"), int(ACustType));
    }
    if (AOptions.Contains(csoExcludeDeleted))
        join += QStringLiteral(" AND COALESCE(Customer.MarkAsDeleted, 0) = 0");
    // There is neither DISTINCT nor ORDER BY, so a customer with two matching links appears twice
    // and the sequence of rows is left to the database.
    SetSelect(QStringLiteral("SelectLinkedBy"), QStringLiteral("SELECT %1 FROM Customer%2").arg(columns, join));
}

// Follows type clCustomerLink from the given customer to the CustomerLinkNumber end. Deleted
// customers are left out, and the caller cannot change that.
void TCustomerFX::SelectCustomersLinkedToMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType)
{
    SelectLinkedBy(ACustNo, clCustomerLink, ldFromCustomer, AFieldSet, ACustType, {csoExcludeDeleted});
}

// The same links read from the other end: the given customer is at CustomerLinkNumber. With
// ACustNo 0 the builder lists the customers at the CustomerNumber end for all such links.
void TCustomerFX::SelectCustomersLinkedToByMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType)
{
    SelectLinkedBy(ACustNo, clCustomerLink, ldToCustomer, AFieldSet, ACustType, {csoExcludeDeleted});
}

// A contact person stands at the CustomerLinkNumber end and the company at the CustomerNumber end.
// Deleted persons are included unless AOptions holds csoExcludeDeleted.
void TCustomerFX::SelectMyContactPersons(int ACustNo, TCustomerFieldTypeSet AFieldSet, TCustomerSelectOptionSet AOptions)
{
    SelectLinkedBy(ACustNo, clContactPerson, ldFromCustomer, AFieldSet, ctDummy, AOptions);
}

// The reverse of SelectMyContactPersons: the given number is the contact person, and the customers
// at the other end of the same links are listed.
void TCustomerFX::SelectMyCompanies(int ACustNo, TCustomerFieldTypeSet AFieldSet, TCustomerSelectOptionSet AOptions)
{
    SelectLinkedBy(ACustNo, clContactPerson, ldToCustomer, AFieldSet, ctDummy, AOptions);
}

void TCustomerFX::SelectCustomersWhereIAmContactPerson(int ACustNo, TCustomerFieldTypeSet AFieldSet)
{
    // The empty option set means companies marked deleted are listed too, whereas
    // SelectMyCompanies leaves that choice to its caller.
    SelectLinkedBy(ACustNo, clContactPerson, ldToCustomer, AFieldSet, ctDummy, {});
}

// Goes by the customer type and does not touch CustomerLinks, so a person who is linked to no
// company is listed as well.
void TCustomerFX::SelectAllContactPersons()
{
    ClearSQL(true);
    SelectSQL().Add(QStringLiteral(
        "/*TCustomerFX.SelectAllContactPersons*/SELECT CustomerNumber,"
        " (COALESCE(FirstName, '') || ' ' || COALESCE(LastName, '')) AS Fullname, PhoneNumber, FaxNumber,"
        " MemberCardNumber, FlagD FROM Customer WHERE CustomerTypeNumber = 8 AND COALESCE(MarkAsDeleted, 0) = 0"
        " ORDER BY CustomerNumber"));
}

// Deleted persons stay in the list and are reported as the text 'True' or 'False', the form in
// which GrindalUpdate receives its ADeleted. The LEFT JOIN keeps persons without a point of sale,
// whose TEXT is then NULL.
void TCustomerFX::SelectContactPersonsGrindal()
{
    ClearSQL(true);
    SelectSQL().Add(QStringLiteral(
        "/*TCustomerFX.SelectGrindal*/SELECT C.EXTERNALID, C.FIRSTNAME, C.MIDDLENAME, C.LASTNAME, C.PHONENUMBER,"
        " (SELECT MIN(M.MailAddress) FROM MailAddresses M WHERE M.CustomerNumber = C.CustomerNumber"
        " AND COALESCE(M.MailAddressType, 0) = 0) AS MailAddress, P.TEXT,"
        " CASE WHEN COALESCE(C.MARKASDELETED, 0) = 0 THEN 'False' ELSE 'True' END AS Deleted"
        " FROM Customer C LEFT JOIN PointOfSales P ON P.Number = C.PointOfSaleNumber"
        " WHERE C.CustomerTypeNumber = 8 AND COALESCE(C.EXTERNALID, '') <> ''"
        " ORDER BY C.CustomerNumber"));
}

// Adds the type 0 links of both directions, leaving out those whose other end is marked deleted.
// It counts links, not customers: with 10 to 20, 20 to 10 and 10 to a deleted 30, the result for
// 10 is 1 + 1 = 2.
int TCustomerFX::LinkNumber(int ACustomerNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral(
        "/*TCustomerFX.LinkNumber*/SELECT"
        " (SELECT COUNT(*) FROM CustomerLinks L JOIN Customer C ON C.CustomerNumber = L.CustomerLinkNumber"
        " WHERE L.CustomerNumber = :pCustomerNumber AND L.LinkTypeNumber = 0 AND COALESCE(C.MarkAsDeleted, 0) = 0)"
        " + (SELECT COUNT(*) FROM CustomerLinks L JOIN Customer C ON C.CustomerNumber = L.CustomerNumber"
        " WHERE L.CustomerLinkNumber = :pCustomerNumber AND L.LinkTypeNumber = 0 AND COALESCE(C.MarkAsDeleted, 0) = 0)"
        " AS NUMBER"));
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// Loads the customer through an object of its own, with the number set as the search value before
// Open. The result 0 for an unknown customer cannot be told from a stored 0.
int TCustomerFX::GetCompanyLinkNumber(int ACustomerNumber)
{
    TCustomerFX q;
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.Properties().CompanyLinkNumber();
}

// Both output texts are overwritten in every case, so for an unknown customer the caller gets
// empty texts and not its earlier values.
void TCustomerFX::LinkInfo(int ACustomerNumber, QString& AIATA, QString& APhone)
{
    TCustomerFX q;
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    AIATA = q.IsEmpty() ? QString() : q.Properties().IATANumber();
    APhone = q.IsEmpty() ? QString() : q.Properties().PHONENUMBER();
}

} // namespace vendrix
