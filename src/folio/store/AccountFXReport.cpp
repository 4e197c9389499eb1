// The chart's set-up report and the account report over the transactions.
//
// The account report reads the posting model's lines (Transactions T) with their
// account (A), its account group (AG) and turnover group (TG), and the line's
// folio (F); the detail rows add the user (P), ware (W) and ware group (WG).
// - A line's signed amount is its price, positive on the debit side; its debit
//   and credit parts are the price on that side, else 0.
// - The VAT factor of the with-VAT sums is 1 on payment and debtor accounts
//   (types 4, 5 and 6), in the with-and-without mode 0 on VAT accounts (type 2),
//   and 1 + the line's VAT rate / 100 elsewhere (a line without a rate: 1). Each
//   line's product is rounded once to 4 decimals inside the exact sum
//   (TSqlDialect::MoneySumSQL). AmountVAT adds the VAT of the accounts that
//   carry it: every type but 1, 2 and 4 to 11.
// - The period is half-open: from DateBegin 00:00 up to the day after DateEnd;
//   in the night audit every line registered (RealDateTimeforTransaction) before
//   the day after DateBegin. It is left out only with ShowAllTransactions and a
//   list of references, folios, bills or alternative reservation numbers.
// - Without result and balance accounts asked for, the balance accounts are read.
// - The number lists are written anew from their parsed numbers; alternative
//   reservation numbers are bound one by one. Excluding customers or alternative
//   numbers keeps the folios that have none.
// - The totals by account number add the debtor-accounting entries of the period
//   (DebtorAccounting): minus their amount on the balance account (a credit), the
//   amount on the payment account (a debit), under the same account filters and
//   the hotels of their bills. A report narrowed to lines (references, folios,
//   bills, customers, departments, projects, alternative numbers, corrections or
//   deposits only) has no such entries.
// - Rows without a project or product ("None") come first on both engines.

#include "folio/store/AccountFX.h"

#include "core/NumberList.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

const char* const kNone = QT_TRANSLATE_NOOP("TAccountFX", "None");

const QString kSigned = QStringLiteral("T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN 1 ELSE -1 END)");
const QString kDebitPart = QStringLiteral("T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN 1 ELSE 0 END)");
const QString kCreditPart = QStringLiteral("T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN 0 ELSE 1 END)");
const QString kVatFactor = QStringLiteral("(1 + COALESCE(T.VATValue, 0) / 100.0)");
// The account types whose lines carry VAT of their own in AmountVAT: not stock,
// VAT, payment, debtor, difference, deposit and forfait accounts.
const QString kWithoutOwnVat = QStringLiteral("1, 2, 4, 5, 6, 7, 8, 9, 10, 11");

// The account columns of the totals, and what they are grouped by.
QString AccountColumns(bool AAsText)
{
    return QStringLiteral("A.AccountNumber, A.AccountText, %1 AS AccountType, %2 AS Balance,"
                          " CASE WHEN A.VAT = 1 THEN 'NoVat' ELSE 'VAT' END AS VAT, A.VatAccountNumber,"
                          " A.VATValueNumber, A.TurnOverGroupNumber, A.Code, A.ExportAccountNumber")
        .arg(AAsText ? QStringLiteral("CAST(A.AccountType AS TEXT)") : QStringLiteral("A.AccountType"),
             AAsText ? QStringLiteral("CAST(A.Balance AS TEXT)") : QStringLiteral("A.Balance"));
}
const QString kAccountGroupBy = QStringLiteral(
    "A.AccountNumber, A.Code, A.AccountText, A.AccountType, A.Balance, A.Vat, A.VatAccountNumber,"
    " AG.GroupName, AG.GroupNumber, TG.Name, A.VATValueNumber, A.TurnOverGroupNumber,"
    " A.ExportAccountNumber");
const QString kGroupColumns = QStringLiteral(
    "AG.GroupName AS AccountGroupName, AG.GroupNumber AS AccountGroupNumber1, TG.Name AS TurnOverGroupName, ");
const QString kAccountSources = QStringLiteral(
    " LEFT JOIN TurnOverGroups TG ON TG.Number = A.TurnOverGroupNumber"
    " LEFT JOIN AccountGroups AG ON AG.AccountGroupNumber = A.AccountGroupNumber");
const QString kProjectName = QStringLiteral(
    "CASE WHEN PC.PK_ProjectCode IS NULL THEN :ANoneText ELSE PC.Number || ': ' || PC.Name END AS ProjectName,"
    " PC.PK_ProjectCode AS ProjectCodeNumber");
const QString kProductName = QStringLiteral("COALESCE(PR.ProductName, :ANoneText) AS ProductName, PR.ProductNumber");

QString MoneySum(const TSqlDialect& ADialect, const QString& AExpression)
{
    return ADialect.MoneySumSQL(AExpression);
}

// The alternative reservation numbers of a comma list, trimmed; blank ones dropped.
QStringList AltResNumbers(const QString& AList)
{
    QStringList numbers;
    for (const QString& piece : AList.split(QLatin1Char(',')))
        if (const QString number = piece.trimmed(); !number.isEmpty())
            numbers << number;
    return numbers;
}

} // namespace

void TAccountFX::SelectForAccountSetupReport(const QString& AHotelNumberStr, TAccountSortOrder AAccountSortOrder,
                                             TAccountIncludeType AIncludeType)
{
    const QString hotels = CheckedNumberList(AHotelNumberStr, ClassName(),
                                             QStringLiteral("SelectForAccountSetupReport"), true);
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForAccountSetupReport"),
                    QStringLiteral("SELECT DISTINCT Accounts.*, tg.Name AS TurnoverGroupName FROM Accounts"
                                   " LEFT OUTER JOIN TurnOverGroups tg ON tg.Number = Accounts.TurnOverGroupNumber"));
    if (!hotels.isEmpty()) {
        SelectSQL().Add(
            QStringLiteral("INNER JOIN AccountDepartmentXtab adx ON adx.AccountNumber = Accounts.AccountNumber"
                           " INNER JOIN Departments d ON d.PK_Department = adx.FK_Department"));
        WhereSQL().Add(QStringLiteral("AND d.HotelNumber IN (%1)").arg(hotels));
    }
    // An account is active while its mark is missing, empty or "0".
    if (AIncludeType == aicActive)
        SelectOnlyActive();
    else if (AIncludeType == aicInactive)
        WhereSQL().Add(QStringLiteral("AND ((Accounts.MarkAsDeleted <> '0') AND (Accounts.MarkAsDeleted <> ''))"));
    if (AAccountSortOrder == asAccountNo)
        SetOrderBySQL(QStringLiteral("ORDER BY Accounts.AccountNumber"));
    else if (AAccountSortOrder == asAccountType)
        SetOrderBySQL(QStringLiteral("ORDER BY Accounts.AccountType, Accounts.AccountNumber"));
}

void TAccountFX::SelectForAccountReport(const TAccountReportArgs& AArgs)
{
    const QString method = QStringLiteral("SelectForAccountReport");
    const auto list = [&](const QString& AList) { return CheckedNumberList(AList, ClassName(), method, true); };
    const QString hotels = list(AArgs.HotelCustomerNumberStr);
    const QString references = list(AArgs.ReferenceNumberStr);
    const QString folios = list(AArgs.FolioNumber);
    const QString bills = list(AArgs.BillNumber);
    const QString customers = list(AArgs.CustomerNumberCSV);
    const QString accountGroups = list(AArgs.AccountGroupRecords);
    const QString turnOverGroups = list(AArgs.TurnOverGroupRecords);
    const QString departments = list(AArgs.DepartmentStr);
    const QString accounts = list(AArgs.AccountNumber);
    const QString projects = list(AArgs.ProjectCodeCSV);
    const QStringList altResNos = AltResNumbers(AArgs.AltResNoCSV);
    const TAccountSortOrder order = AArgs.AccountSortOrder;
    const bool totals = AArgs.Totals;
    const TSqlDialect& dialect = Dialect();
    const auto negated = [](bool ANot) { return ANot ? QStringLiteral("NOT ") : QString(); };

    Close();
    Reset();
    SetSelectMode({smCustom});
    Params().Set(QStringLiteral("ANoneText"), QCoreApplication::translate("TAccountFX", kNone));

    // The sums of the totals, from the line's signed amount and its parts.
    const auto sums = [&](const QString& ASigned, const QString& ADebit, const QString& ACredit) {
        if (AArgs.CalcWithAndWithoutVAT) {
            const QString factor = QStringLiteral("(CASE WHEN A.AccountType IN (4, 5, 6) THEN 1"
                                                  " WHEN A.AccountType = 2 THEN 0 ELSE %1 END)")
                                       .arg(kVatFactor);
            const QString own = QStringLiteral("CASE WHEN A.AccountType NOT IN (%1) THEN %2 ELSE 0 END");
            return QStringLiteral("%1 AS PriceWithVAT, %2 AS DebitWithVAT, %3 AS CreditWithVAT, %4 AS Price,"
                                  " %5 AS Debit, %6 AS Credit, %7 - %8 AS AmountVAT")
                .arg(MoneySum(dialect, ASigned + QStringLiteral(" * ") + factor),
                     MoneySum(dialect, ADebit + QStringLiteral(" * ") + factor),
                     MoneySum(dialect, ACredit + QStringLiteral(" * ") + factor), MoneySum(dialect, ASigned),
                     MoneySum(dialect, ADebit), MoneySum(dialect, ACredit),
                     MoneySum(dialect, own.arg(kWithoutOwnVat, ASigned + QStringLiteral(" * ") + factor)),
                     MoneySum(dialect, own.arg(kWithoutOwnVat, ASigned)));
        }
        const QString factor = AArgs.VatCalculation ? QStringLiteral(" * (CASE WHEN A.AccountType IN (4, 5, 6) THEN 1"
                                                                     " ELSE %1 END)")
                                                          .arg(kVatFactor)
                                                    : QString();
        return QStringLiteral("%1 AS Price, %2 AS Debit, %3 AS Credit")
            .arg(MoneySum(dialect, ASigned + factor), MoneySum(dialect, ADebit + factor),
                 MoneySum(dialect, ACredit + factor));
    };

    // Columns.
    QString groupBy;
    QString orderBy;
    const QString origin = !totals                            ? method
                           : order == asAccountGroupSpecified ? method + QStringLiteral("_asAccountGroupSpecified")
                           : order == asTurnoverSpecified     ? method + QStringLiteral("_asTurnoverSpecified")
                                                              : method + QStringLiteral("_Totals");
    const QString day = dialect.DayTextSQL(QStringLiteral("T.DateStamp"));
    QString columns;
    if (!totals) {
        columns = QStringLiteral(
                      "AG.GroupName AS AccountGroupName, AG.GroupNumber AS AccountGroupNumber1,"
                      " TG.Name AS TurnOverGroupName, A.*, F.FolioNumber, T.Debit, T.PriceOverwrite AS Price,"
                      " CASE WHEN COALESCE(T.MovedFolioNr, 0) <> 0"
                      " THEN T.TextOverwrite || ' (F' || CAST(T.MovedFolioNr AS TEXT) || ')'"
                      " ELSE T.TextOverwrite END AS TextOverwrite, %1 AS TransferDate, T.Pieces, T.MovedDeleted,"
                      " T.MovedFolioNr, T.VATValue, F.ReferenceNumber, F.GuestNumber, P.UserIDCode,"
                      " WG.Payment AS WareGroupType, (SELECT BI.BillNumber FROM InvoiceTransactionXTab BX"
                      " INNER JOIN Invoice BI ON BI.PkInvoice = BX.FkInvoice"
                      " WHERE BX.FkTransaction = T.TransactionNumber AND BI.CancelDate IS NULL"
                      " ORDER BY BI.PkInvoice%2) AS BillNumber")
                      .arg(day, dialect.RowLimitSQL(QStringLiteral("1")));
        if (order == asDepartment)
            columns += QStringLiteral(", D.Name, D.SortNumber");
        else if (order == asProjectAccount)
            columns += QStringLiteral(", ") + kProjectName;
        else if (order == asProductAccount)
            columns += QStringLiteral(", ") + kProductName;
        else if (order != asDateAccount)
            columns += QStringLiteral(", D.DepartmentNumber");
    } else {
        // The group's account when it has only one in the report, and its first account's kind.
        const QString onlyAccount = QStringLiteral(
            "CASE WHEN MIN(A.AccountNumber) = MAX(A.AccountNumber) THEN MIN(A.AccountNumber) END AS AccountNumber");
        // The balance kind (0 to 2) of the lowest account: the lowest number * 10 + kind
        // is that account's.
        const QString firstBalance =
            AArgs.OrderByBalRes
                ? QStringLiteral(", MIN(A.AccountNumber * 10 + COALESCE(A.Balance, 0)) - MIN(A.AccountNumber) * 10"
                                 " AS Balance")
                : QString();
        const QString byBalance = AArgs.OrderByBalRes ? QStringLiteral("Balance, ") : QString();
        switch (order) {
        case asAccountGroup:
            columns = QStringLiteral("AG.GroupName AS AccountGroupName, AG.GroupNumber AS AccountGroupNumber1, ")
                      + onlyAccount + firstBalance;
            groupBy = QStringLiteral("AG.GroupName, AG.GroupNumber");
            orderBy = QStringLiteral("ORDER BY ") + byBalance + QStringLiteral("AG.GroupNumber");
            break;
        case asTurnOver:
            columns = QStringLiteral("TG.Name AS TurnOverGroupName, TG.Number AS TurnOverGroupNumber, ") + onlyAccount
                      + firstBalance;
            groupBy = QStringLiteral("TG.Name, TG.Number");
            orderBy = QStringLiteral("ORDER BY ") + byBalance + QStringLiteral("TG.Number");
            break;
        case asAccountGroupSpecified:
        case asTurnoverSpecified: {
            const bool byGroup = order == asAccountGroupSpecified;
            columns = QStringLiteral("%1 AS TurnOverGroupName, %2 AS AccountGroupNumber1, ")
                          .arg(byGroup ? QStringLiteral("AG.GroupName") : QStringLiteral("TG.Name"),
                               byGroup ? QStringLiteral("AG.GroupNumber") : QStringLiteral("TG.Number"))
                      + AccountColumns(true);
            groupBy = (byGroup ? QString() : QStringLiteral("TG.Number, ")) + kAccountGroupBy;
            orderBy = QStringLiteral("ORDER BY %1, A.AccountNumber")
                          .arg(byGroup ? QStringLiteral("AG.GroupNumber") : QStringLiteral("TG.Number"));
            break;
        }
        default:
            columns = kGroupColumns + AccountColumns(false);
            groupBy = kAccountGroupBy;
            orderBy = QStringLiteral("ORDER BY A.AccountNumber");
            if (order == asDepartment) {
                columns += QStringLiteral(", D.Name, D.SortNumber");
                groupBy += QStringLiteral(", D.Name, D.SortNumber");
                orderBy = QStringLiteral("ORDER BY D.SortNumber, D.Name, A.AccountNumber");
            } else if (order == asDateAccount) {
                columns += QStringLiteral(", %1 AS TransferDate").arg(day);
                groupBy += QStringLiteral(", ") + day;
                orderBy = QStringLiteral("ORDER BY TransferDate, A.AccountNumber");
            } else if (order == asProjectAccount) {
                columns += QStringLiteral(", ") + kProjectName;
                groupBy += QStringLiteral(", PC.PK_ProjectCode, PC.Number, PC.Name");
                orderBy = QStringLiteral("ORDER BY COALESCE(PC.PK_ProjectCode, 0), A.AccountNumber");
            } else if (order == asProductAccount) {
                columns += QStringLiteral(", ") + kProductName;
                groupBy += QStringLiteral(", PR.ProductNumber, PR.ProductName");
                orderBy = QStringLiteral("ORDER BY COALESCE(PR.ProductName, ''), A.AccountNumber");
            }
        }
        columns += QStringLiteral(", ") + sums(kSigned, kDebitPart, kCreditPart);
    }
    if (!totals && AArgs.ShowLastName)
        // The guest of the main reservation that the folio's reservation belongs to.
        columns += QStringLiteral(
            ", (SELECT MIN(LRA.LASTNAME) FROM ReservationReservationXtab LRX"
            " INNER JOIN ReservationAddressXTab LAX ON LAX.REFERENCENUMBER = LRX.FK_ReferenceNumber"
            " AND LAX.GUESTNUMBER = 0 AND LAX.AddressTypeNumber = 1"
            " INNER JOIN ReservationAddress LRA ON LRA.AddressNumber = LAX.ADDRESSNUMBER"
            " WHERE LRX.FK_ReferenceNumberSub = F.ReferenceNumber) AS LastName");
    if (!totals && AArgs.ShowAltResNo)
        columns += QStringLiteral(", RS.AltResNo");
    SelectSQL().Add(ClassName(), origin, QStringLiteral("SELECT ") + columns);

    // Sources.
    QString sources = QStringLiteral("FROM Accounts A") + kAccountSources
                      + QStringLiteral(" INNER JOIN Transactions T ON T.AccountNumber = A.AccountNumber");
    if (!bills.isEmpty())
        sources += QStringLiteral(" AND T.GlobalTransactionNumber %1IN (SELECT BT.GlobalTransactionNumber"
                                  " FROM Transactions BT INNER JOIN InvoiceTransactionXTab BX"
                                  " ON BX.FkTransaction = BT.TransactionNumber INNER JOIN Invoice BI"
                                  " ON BI.PkInvoice = BX.FkInvoice WHERE BI.BillNumber IN (%2))")
                       .arg(negated(AArgs.ExcludeBillNumbers), bills);
    if (!totals)
        sources += QStringLiteral(" INNER JOIN Personel P ON P.UserIDNumber = T.UserIDNumber");
    sources += QStringLiteral(" INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber");
    if (!totals)
        sources += QStringLiteral(" INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                                  " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber");
    if (order == asProjectAccount)
        sources += QStringLiteral(" LEFT OUTER JOIN ProjectCodes PC ON PC.PK_ProjectCode = F.FkProjectCode");
    else if (order == asProductAccount)
        sources += QStringLiteral(" LEFT OUTER JOIN Products PR ON PR.ProductNumber = T.ProductNumber");
    else if (order != asDateAccount && (order == asDepartment || !totals))
        sources += QStringLiteral(" LEFT JOIN Departments D ON D.PK_Department = T.FK_DepartmentNumber");
    if (!customers.isEmpty())
        sources += QStringLiteral(" %1 ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber")
                       .arg(AArgs.ExcludeCustomerNumber ? QStringLiteral("LEFT OUTER JOIN")
                                                        : QStringLiteral("INNER JOIN"));
    if (!altResNos.isEmpty() || (!totals && AArgs.ShowAltResNo))
        sources += QStringLiteral(" %1 Reservations RS ON RS.ReferenceNumber = F.ReferenceNumber"
                                  " AND RS.GuestNumber = F.GuestNumber")
                       .arg(AArgs.ExcludeAltResNo || AArgs.ShowAltResNo ? QStringLiteral("LEFT OUTER JOIN")
                                                                        : QStringLiteral("INNER JOIN"));
    SelectSQL().Add(sources);

    // Conditions: of the lines, then of their accounts.
    QStringList where{QStringLiteral("WHERE 1=1")};
    if (!customers.isEmpty())
        where << (AArgs.ExcludeCustomerNumber ? QStringLiteral("AND COALESCE(RA.Link, -1) NOT IN (%1)")
                                              : QStringLiteral("AND RA.Link IN (%1)"))
                     .arg(customers);
    if (!altResNos.isEmpty()) {
        QStringList names;
        for (int i = 0; i < altResNos.size(); ++i) {
            names << QStringLiteral(":AAltResNo%1").arg(i);
            Params().Set(QStringLiteral("AAltResNo%1").arg(i), altResNos[i]);
        }
        where << QStringLiteral("AND %1 %2IN (%3)")
                     .arg(AArgs.ExcludeAltResNo ? QStringLiteral("COALESCE(RS.AltResNo, '')")
                                                : QStringLiteral("RS.AltResNo"),
                          negated(AArgs.ExcludeAltResNo), names.join(QStringLiteral(", ")));
    }
    const bool listed = !references.isEmpty() || !folios.isEmpty() || !bills.isEmpty() || !altResNos.isEmpty();
    const bool period = !(AArgs.ShowAllTransactions && listed);
    if (period) {
        if (AArgs.NightAudit) {
            where << QStringLiteral("AND T.RealDateTimeforTransaction < :ADayAfterBegin");
            Params().Set(QStringLiteral("ADayAfterBegin"), dialect.DateParam(AArgs.DateBegin.addDays(1)));
        } else {
            where << QStringLiteral("AND T.DateStamp >= :ADateBegin AND T.DateStamp < :ADayAfterEnd");
            Params().Set(QStringLiteral("ADateBegin"), dialect.DateParam(AArgs.DateBegin));
            Params().Set(QStringLiteral("ADayAfterEnd"), dialect.DateParam(AArgs.DateEnd.addDays(1)));
        }
    }
    if (!hotels.isEmpty())
        where << QStringLiteral("AND T.HotelCustomerNumber IN (%1)").arg(hotels);
    if (!departments.isEmpty())
        where << QStringLiteral("AND T.FK_DepartmentNumber IN (%1)").arg(departments);
    if (!references.isEmpty())
        where << QStringLiteral("AND F.ReferenceNumber %1IN (%2)")
                     .arg(negated(AArgs.ExcludeReferenceNumbers), references);
    if (!folios.isEmpty())
        where << QStringLiteral("AND F.FolioNumber %1IN (%2)").arg(negated(AArgs.ExcludeFolioNumbers), folios);
    if (!projects.isEmpty())
        where << QStringLiteral("AND F.FkProjectCode IN (%1)").arg(projects);
    if (AArgs.Correction == ynNo)
        where << QStringLiteral("AND T.MovedDeleted = 0");
    else if (AArgs.Correction == ynYes)
        where << QStringLiteral("AND T.MovedDeleted = 1");
    if (AArgs.Deposit == ynNo)
        where << QStringLiteral("AND NOT (T.Payment IN (10, 11, 12))");
    else if (AArgs.Deposit == ynYes)
        where << QStringLiteral("AND T.Payment IN (10, 11, 12)");

    QStringList accountWhere;
    if (!accountGroups.isEmpty())
        accountWhere << QStringLiteral("AND A.AccountGroupNumber IN (%1)").arg(accountGroups);
    if (!turnOverGroups.isEmpty())
        accountWhere << QStringLiteral("AND A.TurnOverGroupNumber IN (%1)").arg(turnOverGroups);
    if (!accounts.isEmpty())
        accountWhere
            << QStringLiteral("AND A.AccountNumber %1IN (%2)").arg(negated(AArgs.ExcludeAccountNumbers), accounts);
    if (AArgs.IncludeResult && AArgs.IncludeBalance)
        accountWhere << QStringLiteral("AND (A.Balance = 1 OR A.Balance = 2)");
    else if (AArgs.IncludeResult)
        accountWhere << QStringLiteral("AND A.Balance = 1");
    else
        accountWhere << QStringLiteral("AND A.Balance = 2");
    if (!AArgs.IncludeVAT)
        accountWhere << QStringLiteral("AND A.AccountType <> 2");
    if (!AArgs.IncludeStock)
        accountWhere << QStringLiteral("AND A.AccountType <> 1");
    for (const QString& line : where + accountWhere)
        SelectSQL().Add(line);

    if (!totals) {
        const QString tail = QStringLiteral("A.AccountNumber, F.FolioNumber, T.DateStamp, T.TransactionNumber");
        switch (order) {
        case asAccountNo:
            orderBy = QStringLiteral("ORDER BY ") + tail;
            break;
        case asAccountGroup:
        case asAccountGroupSpecified:
            orderBy = QStringLiteral("ORDER BY AG.GroupNumber, ") + tail;
            break;
        case asTurnOver:
        case asTurnoverSpecified:
            orderBy = QStringLiteral("ORDER BY TG.Number, ") + tail;
            break;
        case asDate:
        case asDateAccount:
            orderBy = QStringLiteral("ORDER BY T.DateStamp, A.AccountNumber, F.FolioNumber, T.TransactionNumber");
            break;
        case asDepartment:
            orderBy = QStringLiteral("ORDER BY D.SortNumber, D.Name, ") + tail;
            break;
        case asProjectAccount:
            orderBy = QStringLiteral("ORDER BY COALESCE(PC.PK_ProjectCode, 0), ") + tail;
            break;
        case asProductAccount:
            orderBy = QStringLiteral("ORDER BY COALESCE(PR.ProductName, ''), ") + tail;
            break;
        case asAccountType:
            break;
        }
        SetOrderBySQL(orderBy);
        return;
    }
    SelectSQL().Add(QStringLiteral("GROUP BY ") + groupBy);

    // The debtor-accounting entries of the period on their two accounts.
    const bool linesNarrowed = listed || !customers.isEmpty() || !departments.isEmpty() || !projects.isEmpty()
                               || AArgs.Correction == ynYes || AArgs.Deposit == ynYes;
    if (order == asAccountNo && !linesNarrowed) {
        const QString amount = MoneySum(dialect, QStringLiteral("DA.Amount"));
        const QString minus = QStringLiteral("-") + amount;
        QString periodWhere;
        if (AArgs.NightAudit)
            periodWhere = QStringLiteral(" AND DA.DateStamp < :ADayAfterBegin");
        else
            periodWhere = QStringLiteral(" AND DA.DateStamp >= :ADateBegin AND DA.DateStamp < :ADayAfterEnd");
        const auto part = [&](const QString& AAccountColumn, const QString& APrice, const QString& ADebit,
                              const QString& ACredit) {
            const QString money = AArgs.CalcWithAndWithoutVAT
                                      ? QStringLiteral("%1 AS PriceWithVAT, %2 AS DebitWithVAT, %3 AS CreditWithVAT,"
                                                       " %1 AS Price, %2 AS Debit, %3 AS Credit, 0 AS AmountVAT")
                                      : QStringLiteral("%1 AS Price, %2 AS Debit, %3 AS Credit");
            SelectSQL().Add(QStringLiteral("UNION ALL SELECT ") + kGroupColumns + AccountColumns(false)
                            + QStringLiteral(", ") + money.arg(APrice, ADebit, ACredit));
            SelectSQL().Add(QStringLiteral("FROM DebtorAccounting DA INNER JOIN Accounts A ON A.AccountNumber = DA.%1")
                                .arg(AAccountColumn)
                            + kAccountSources
                            + (hotels.isEmpty()
                                   ? QString()
                                   : QStringLiteral(" INNER JOIN Invoice DI ON DI.PkInvoice = DA.FK_Invoice"
                                                    " AND DI.FkCustomerHotel IN (%1)")
                                         .arg(hotels)));
            SelectSQL().Add(QStringLiteral("WHERE 1=1") + (period ? periodWhere : QString()));
            for (const QString& line : accountWhere)
                SelectSQL().Add(line);
            SelectSQL().Add(QStringLiteral("GROUP BY ") + kAccountGroupBy);
        };
        part(QStringLiteral("FK_AccountNumberBalance"), minus, QStringLiteral("0"), amount);
        part(QStringLiteral("FK_AccountNumberPayment"), amount, amount, QStringLiteral("0"));
        // The order of a union names its columns.
        orderBy = QStringLiteral("ORDER BY AccountNumber");
    }
    SetOrderBySQL(orderBy);
}

} // namespace vendrix
