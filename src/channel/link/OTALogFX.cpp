/*
 * Answers questions about logged message exchanges, fills queries for the support views and
 * reports, and deletes old exchanges with their entries. The lookups that return a value run a
 * query of their own on the default state. The Select functions only put command text and
 * parameters into the caller's query and leave opening it to the caller. OldBases and
 * DeleteWithEntries work in the state they are given, so finding and deleting can share one unit
 * of work. The report filters come from the small helpers in the unnamed namespace.
 */
#include "channel/link/OTALogFX.h"

#include "channel/link/OTAOutboxFX.h"
#include "channel/procedures/OTASupportLog.h"

#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

TOTALogFX::TOTALogFX(TDbState* AState) : TBaseOTALogFX(AState, QStringLiteral("TOTALogFX")) {}

// MAX without GROUP BY yields one row even when nothing matches, and its NULL reads as 0. A result
// of 0 can therefore mean no entries or a single entry numbered 0.
int TOTALogFX::GetMaxSK(int APK)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTALogFX.GetMaxSK*/SELECT MAX(SK) FROM OTALog WHERE PK = :PK"));
    q.CommandParams().Set(QStringLiteral("PK"), APK);
    q.Open();
    if (q.Eof())
        throw EOrvantaException(QStringLiteral("TOTALogFX"), QStringLiteral("GetMaxSK"),
                                QStringLiteral("TOTALogFX.GetMaxSK cannot locate PK = %1.").arg(APK));
    return q.FieldValue(0).toInt();
}

QString TOTALogFX::GetXML(int APK)
{
    TBaseQuery q(TXState::GetDefaultState());
    // COALESCE makes a NULL Root count as empty, so both kinds of unnamed entry are left out. An
    // entry with a root but no XML still adds an empty string between two separators.
    q.SetCommand(QStringLiteral("/*TOTALogFX.GetXML*/SELECT XML FROM OTALog WHERE PK = :PK"
                                " AND COALESCE(Root, '') <> '' ORDER BY SK"));
    q.CommandParams().Set(QStringLiteral("PK"), APK);
    q.Open();
    QStringList documents;
    for (; !q.Eof(); q.Next())
        documents << q.FieldValue(0).toString();
    return documents.join(QStringLiteral("\n\r\n\r"));
}

TYesNo TOTALogFX::GetOTAInterfaceRunning(const QString& AOTAHotelCode)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTALogFX.GetOTAInterfaceRunning*/SELECT Status FROM OTALogBase"
                                " WHERE FKOTAHotelCode = :HotelCode ORDER BY OTALogId DESC"));
    q.CommandParams().Set(QStringLiteral("HotelCode"), AOTAHotelCode);
    q.Open();
    // Only the first row is read, the one with the highest OTALogId. If that one is ocsNone or
    // ocsError the answer is ynNo, even when older exchanges succeeded.
    if (q.Eof())
        return ynNo;
    const int status = q.FieldValue(0).toInt();
    return status == ocsSuccess || status == ocsWarning ? ynYes : ynNo;
}

QString TOTALogFX::GetSubVersionRevision(const QString& AHotelCode)
{
    TBaseQuery q(TXState::GetDefaultState());
    // The Kind filter sits on the joined entries, so exchanges without a revision entry drop out
    // before the order applies. With a revision in exchange 7 and none in exchange 8, the text of
    // 7 is returned. Within one exchange the lowest SK wins.
    q.SetCommand(QStringLiteral("/*TOTALogFX.GetSubVersionRevision*/SELECT OTALog.Text FROM OTALogBase"
                                " INNER JOIN OTALog ON OTALog.PK = OTALogBase.OTALogId"
                                " WHERE OTALogBase.FKOTAHotelCode = :HotelCode AND OTALog.Kind = :Kind"
                                " ORDER BY OTALogBase.OTALogId DESC, OTALog.SK"));
    q.CommandParams().Set(QStringLiteral("HotelCode"), AHotelCode);
    q.CommandParams().Set(QStringLiteral("Kind"), kRevisionKind);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

void TOTALogFX::SelectForSupport(TBaseQuery& AQuery, int APK)
{
    AQuery.SetCommand(QStringLiteral("/*TOTALogFX.SelectForSupport*/SELECT PK, SK, Datestamp, Kind, Root, XML,"
                                     " UniqueID, HotelCode, RequestorCode, State, Text, ErrorText FROM OTALog"
                                     " WHERE PK = :PK ORDER BY PK, SK DESC"));
    AQuery.CommandParams().Set(QStringLiteral("PK"), APK);
}

void TOTALogFX::SelectToReconcile(TBaseQuery& AQuery, const QString& AOTAHotelCode)
{
    // The LEFT JOIN keeps unknown messages that have no redemption row; their card, mail and
    // amount are NULL.
    QString sql = QStringLiteral(
        "/*TOTALogFX.SelectToReconcile*/SELECT m.Id, m.DateStamp, m.EchoToken, m.HotelCode, m.RootType, s.Tries,"
        " s.NextTryAt AS LastTry, s.LastError, r.CardNumber, r.Email, r.Amount FROM OTAPostSendState s"
        " INNER JOIN OTAPostMain m ON m.Id = s.FK_OTAPostMainId"
        " LEFT JOIN OTAPostLoyaltyCertificateRedemption r ON r.FK_OTAPostMainId = m.Id WHERE s.State = :Unknown");
    // Parameters are bound before the command text is set, so this relies on SetCommand keeping
    // them. The two report queries below rely on the same.
    AQuery.CommandParams().Set(QStringLiteral("Unknown"), int(ossUnknown));
    if (!AOTAHotelCode.isEmpty()) {
        sql += QStringLiteral(" AND m.HotelCode = :HotelCode");
        AQuery.CommandParams().Set(QStringLiteral("HotelCode"), AOTAHotelCode);
    }
    AQuery.SetCommand(sql + QStringLiteral(" ORDER BY m.Id"));
}

namespace {

// The ordinals of AValues, comma-separated.
template <typename T>
QString Ordinals(const QList<T>& AValues)
{
    // The numbers go straight into the SQL text: ocsSuccess and ocsError give "1,3". An empty list
    // gives an empty string, which must not end up in an IN (), so the reports test for it first.
    QStringList ordinals;
    for (const T value : AValues)
        ordinals << QString::number(int(value));
    return ordinals.join(QLatin1Char(','));
}

// " AND OTALogBase.FKOTAHotelCode IN (:Code0, ...)" with the codes bound; empty
// without codes.
QString HotelCodesIn(TBaseQuery& AQuery, const QStringList& ACodes)
{
    QStringList marks;
    for (const QString& code : ACodes) {
        // The size before the append numbers the parameter, so two codes become :Code0 and :Code1.
        // Numbering restarts with each call, so a second call on the same query would overwrite
        // the first one's codes.
        const QString name = QStringLiteral("Code%1").arg(marks.size());
        AQuery.CommandParams().Set(name, code.trimmed());
        marks << QLatin1Char(':') + name;
    }
    return marks.isEmpty()
               ? QString()
               : QStringLiteral(" AND OTALogBase.FKOTAHotelCode IN (%1)").arg(marks.join(QStringLiteral(", ")));
}

// The whole days from the start of AFrom to the end of ATo.
void BindDays(TBaseQuery& AQuery, const QDate& AFrom, const QDate& ATo)
{
    AQuery.CommandParams().Set(QStringLiteral("FromDate"), AQuery.StateDialect().DateParam(AFrom));
    // The upper bound is the day after ATo and must be compared with "<". For 3 to 5 March it is 6
    // March, which takes in an entry late on the 5th but not one at midnight of the 6th.
    AQuery.CommandParams().Set(QStringLiteral("ToDate"), AQuery.StateDialect().DateParam(ATo.addDays(1)));
}

// The first (by entry number) non-empty value of an entry column of the log base.
QString FirstEntry(const QString& AColumn)
{
    // A correlated subquery: the outer query must have OTALogBase in its FROM. It gives NULL when
    // every value is empty. AColumn becomes part of the SQL text, so pass only fixed column names.
    return QStringLiteral("(SELECT OTALog.%1 FROM OTALog WHERE OTALog.PK = OTALogBase.OTALogId"
                          " AND COALESCE(OTALog.%1, '') <> '' ORDER BY OTALog.SK LIMIT 1)")
        .arg(AColumn);
}

} // namespace

void TOTALogFX::SelectForSupportLog(TBaseQuery& AQuery, const QDateTime& AFromDate, const QDateTime& AToDate,
                                    const QString& AOTAHotelCode, const QList<TOTACommunicationStatus>& AStatuses,
                                    const QString& ARootTypeCSV, int AReferenceNumber, int AGuestNumber,
                                    const QString& AEchoToken)
{
    // The braces fill the filter by position; AReferenceNumber and AGuestNumber are both int, so
    // swapping them would still compile. An empty status list is handed on as an empty string, not
    // turned into a condition without rows as in the reports.
    OTASupportLog(AQuery, {AFromDate, AToDate, AOTAHotelCode, Ordinals(AStatuses), ARootTypeCSV, AReferenceNumber,
                           AGuestNumber, AEchoToken});
}

void TOTALogFX::SelectForErrorLogReport(TBaseQuery& AQuery, const QDate& AFromDate, const QDate& AToDate,
                                        const QStringList& AOTAHotelCodes,
                                        const QList<TOTACommunicationStatus>& AStatuses, bool AOnlyWithXML)
{
    const QString statuses = Ordinals(AStatuses);
    // The outer join keeps exchanges that match no reservation, and "1 = 1" lets every filter
    // start with AND. No statuses means no rows, while no hotel codes means no restriction. The
    // window only needs one entry inside it, yet DateStamp is that of the first entry: with
    // entries on 1 and 3 March, a report for 3 March shows 1 March.
    QString sql = QStringLiteral(
                      "/*TOTALogFX.SelectForErrorLogReport*/SELECT DISTINCT 0 AS Selected, OTALogBase.OTALogId,"
                      " OTALogBase.EchoToken, Reservations.ReferenceNumber, Reservations.GuestNumber,"
                      " OTALogBase.RootType, OTALogBase.CRSKey1, OTALogBase.CRSKey2,"
                      " (SELECT OTALog.Datestamp FROM OTALog WHERE OTALog.PK = OTALogBase.OTALogId"
                      " ORDER BY OTALog.SK LIMIT 1) AS DateStamp, ")
                  + FirstEntry(QStringLiteral("ErrorText")) + QStringLiteral(" AS ErrorText, ")
                  + FirstEntry(QStringLiteral("XML"))
                  + QStringLiteral(" AS XML FROM OTALogBase LEFT OUTER JOIN Reservations"
                                   " ON Reservations.ReferenceNumber = OTALogBase.PMSKey1"
                                   " AND Reservations.GuestNumber = OTALogBase.PMSKey2 WHERE 1 = 1")
                  + HotelCodesIn(AQuery, AOTAHotelCodes)
                  + (statuses.isEmpty() ? QStringLiteral(" AND 1 = 0")
                                        : QStringLiteral(" AND OTALogBase.Status IN (%1)").arg(statuses))
                  + QStringLiteral(" AND OTALogBase.OTALogId IN (SELECT DISTINCT OTALog.PK FROM OTALog"
                                   " WHERE OTALog.Datestamp >= :FromDate AND OTALog.Datestamp < :ToDate)");
    // The subquery is repeated because WHERE cannot use the alias XML. For an exchange without a
    // document it is NULL, and NULL <> '' is not true, so the row drops out. Root type 71 passes,
    // 72 does not.
    if (AOnlyWithXML)
        sql += QStringLiteral(" AND ") + FirstEntry(QStringLiteral("XML"))
               + QStringLiteral(" <> '' AND OTALogBase.RootType < %1").arg(kSummaryRootType);
    BindDays(AQuery, AFromDate, AToDate);
    AQuery.SetCommand(sql + QStringLiteral(" ORDER BY OTALogBase.OTALogId"));
}

void TOTALogFX::SelectForActivityReport(TBaseQuery& AQuery, const QDate& AFromDate, const QDate& AToDate,
                                        const QList<int>& AActivityTypes, const QStringList& AOTAHotelCodes,
                                        const QString& AAdvanceWareNumberCSV)
{
    const QString types = Ordinals(AActivityTypes);
    // The join to OTALog yields one row per entry in the window; DISTINCT folds them, and also
    // folds exchanges that agree in all selected columns. The inner joins drop exchanges without a
    // matching reservation or without an address of type 1. The activity type test stands first
    // after WHERE because the text from HotelCodesIn begins with AND.
    const QString sql =
        QStringLiteral("/*TOTALogFX.SelectForActivityReport*/SELECT DISTINCT Reservations.ReferenceNumber,"
                       " Reservations.GuestNumber, OTALogBase.CRSKey1, OTALogBase.CRSKey2,"
                       " CASE WHEN COALESCE(ReservationAddress.FIRSTNAME, '') <> ''"
                       " THEN ReservationAddress.FIRSTNAME || ' ' || ReservationAddress.LASTNAME"
                       " ELSE ReservationAddress.LASTNAME END AS FullName, OTALogBase.ActivityType,"
                       " GetFolioBalanceByReference(Reservations.ReferenceNumber, Reservations.GuestNumber,"
                       " :AdvanceWares) AS AdvDepositAmount"
                       " FROM OTALogBase INNER JOIN OTALog ON OTALog.PK = OTALogBase.OTALogId"
                       " AND OTALog.Datestamp >= :FromDate AND OTALog.Datestamp < :ToDate"
                       " INNER JOIN Reservations ON Reservations.ReferenceNumber = OTALogBase.PMSKey1"
                       " AND Reservations.GuestNumber = OTALogBase.PMSKey2"
                       " INNER JOIN ReservationAddressXTab"
                       " ON ReservationAddressXTab.REFERENCENUMBER = Reservations.ReferenceNumber"
                       " AND ReservationAddressXTab.GUESTNUMBER = Reservations.GuestNumber"
                       " AND ReservationAddressXTab.AddressTypeNumber = 1"
                       " INNER JOIN ReservationAddress"
                       " ON ReservationAddress.AddressNumber = ReservationAddressXTab.ADDRESSNUMBER WHERE ")
        + (types.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("OTALogBase.ActivityType IN (%1)").arg(types))
        + HotelCodesIn(AQuery, AOTAHotelCodes)
        + QStringLiteral(" AND OTALogBase.Journey = 1 ORDER BY Reservations.ReferenceNumber, Reservations.GuestNumber");
    AQuery.CommandParams().Set(QStringLiteral("AdvanceWares"), AAdvanceWareNumberCSV);
    BindDays(AQuery, AFromDate, AToDate);
    AQuery.SetCommand(sql);
}

TOTALogBaseFX::TOTALogBaseFX(TDbState* AState) : TBaseOTALogBaseFX(AState, QStringLiteral("TOTALogBaseFX")) {}

int TOTALogBaseFX::GetPKFromEchoToken(const QString& AEchoToken)
{
    TBaseQuery q(TXState::GetDefaultState());
    // When several log bases carry the same token, the order makes the lowest id win.
    q.SetCommand(QStringLiteral("/*TOTALogBaseFX.GetPKFromEchoToken*/SELECT OTALogId FROM OTALogBase"
                                " WHERE EchoToken = :EchoToken ORDER BY OTALogId"));
    q.CommandParams().Set(QStringLiteral("EchoToken"), AEchoToken);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

bool TOTALogBaseFX::Exists(int AOTALogId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTALogBaseFX.Exists*/SELECT OTALogId FROM OTALogBase WHERE OTALogId = :PK"));
    q.CommandParams().Set(QStringLiteral("PK"), AOTALogId);
    q.Open();
    return !q.Eof();
}

QList<int> TOTALogBaseFX::OldBases(TDbState* AState, const QDateTime& ABefore, int ARows)
{
    TBaseQuery q(AState);
    // An exchange is old only when its last entry is. With entries on 1 and 9 May and ABefore at 5
    // May it stays; one without any entries qualifies. The lowest ids come first, so a caller that
    // deletes each batch gets the following one on its next call, and without deleting gets the
    // same ids again.
    q.SetCommand(QStringLiteral("/*TOTALogBaseFX.OldBases*/SELECT OTALogId FROM OTALogBase"
                                " WHERE NOT EXISTS (SELECT 1 FROM OTALog WHERE OTALog.PK = OTALogBase.OTALogId"
                                " AND OTALog.Datestamp >= :Before) ORDER BY OTALogId LIMIT :Rows"));
    q.CommandParams().Set(QStringLiteral("Before"), q.StateDialect().DateTimeParam(ABefore));
    q.CommandParams().Set(QStringLiteral("Rows"), ARows);
    q.Open();
    QList<int> bases;
    for (; !q.Eof(); q.Next())
        bases << q.FieldValue(0).toInt();
    return bases;
}

void TOTALogBaseFX::DeleteWithEntries(TDbState* AState, int AOTALogId)
{
    // Entries go before their base, so at no point do entries remain whose base is gone. Nothing
    // is committed here: both deletes stand or fall with the caller's unit of work.
    TBaseQuery entries(AState);
    entries.SetCommand(QStringLiteral("/*TOTALogBaseFX.DeleteEntries*/DELETE FROM OTALog WHERE PK = :PK"));
    entries.CommandParams().Set(QStringLiteral("PK"), AOTALogId);
    entries.ExecSQL();
    TBaseQuery base(AState);
    base.SetCommand(QStringLiteral("/*TOTALogBaseFX.DeleteBase*/DELETE FROM OTALogBase WHERE OTALogId = :PK"));
    base.CommandParams().Set(QStringLiteral("PK"), AOTALogId);
    base.ExecSQL();
}

} // namespace vendrix
