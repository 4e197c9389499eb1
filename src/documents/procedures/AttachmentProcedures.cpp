/*
 * Implements stored procedures as C++ handlers that run parameterised SQL on the caller's TDbState
 * and are looked up by name through TStoredProcRegistry. A handler reads its inputs from
 * TProcParams and returns 0; result rows, where there are any, travel back in ResultRows. The
 * deleting handlers first collect attachment numbers into a list, let the query go, and then
 * delete document by document, links before the document itself.
 */
#include "documents/procedures/AttachmentProcedures.h"

#include "customers/courses/CoursePassesFX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "documents/AttachmentFX.h"
#include "documents/AttachmentTL.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>

namespace vendrix {

namespace {

// NOT EXISTS makes a repeated call harmless: pairs already linked are not selected, so a second
// run inserts nothing. A document whose FileGroup is NULL is not linked either, because NOT IN
// yields unknown for it.
const QString kLink = QStringLiteral(
    "/*LinkAttachmentsToReservation*/INSERT INTO ReservationAttachmentXTab (AttachmentNumber, ReferenceNumber,"
    " GuestNumber) SELECT C.AttachmentNumber, :AReference, :AGuest FROM CustomerAttachmentXTab C INNER JOIN"
    " Attachment A ON A.AttachmentNumber = C.AttachmentNumber WHERE C.CustomerNumber = :ACustomer AND"
    " A.FileGroup NOT IN (:ASignature, :AMailBody) AND NOT EXISTS (SELECT 1 FROM ReservationAttachmentXTab R WHERE"
    " R.AttachmentNumber = C.AttachmentNumber AND R.ReferenceNumber = :AReference AND R.GuestNumber = :AGuest)");

// Batch = 1 qualifies a document whatever its file group; the group is looked at only when
// ABatchesOnly is 0. So with ABatchesOnly = 1 a confirmation with Batch = 0 stays.
const QString kConfirmations = QStringLiteral(
    "/*DeleteConfirmation.Pick*/SELECT R.AttachmentNumber FROM ReservationAttachmentXTab R INNER JOIN Attachment A"
    " ON A.AttachmentNumber = R.AttachmentNumber WHERE R.ReferenceNumber = :AReference AND R.GuestNumber = :AGuest"
    " AND (A.Batch = 1 OR (:ABatchesOnly = 0 AND A.FileGroup = :AConfirmation)) ORDER BY R.AttachmentNumber");
const QString kDeleteGuestLink = QStringLiteral(
    "/*DeleteConfirmation.Link*/DELETE FROM ReservationAttachmentXTab WHERE AttachmentNumber = :AAttachment AND"
    " ReferenceNumber = :AReference AND GuestNumber = :AGuest");

// Parameter names are given without the colon and have to match the placeholders in ASql. The
// result is what ExecSQL returns.
int Exec(TDbState& AState, const QString& ASql, std::initializer_list<std::pair<const char*, QVariant>> AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        q.CommandParams().Set(QLatin1String(name), value);
    return q.ExecSQL();
}

int LinkAttachmentsToReservation(TDbState& AState, TProcParams& AParams)
{
    Exec(AState, kLink,
         {{"ACustomer", AParams.ParamByName(QStringLiteral("CustomerNumber")).AsInteger()},
          {"AReference", AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger()},
          {"AGuest", AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger()},
          {"ASignature", int(fgSignatureFile)},
          {"AMailBody", int(fgMailBodyFile)}});
    return 0;
}

int DeleteConfirmation(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    QList<int> numbers;
    {
        // The inner block destroys the query before the deletes below run on the same state.
        TBaseQuery pick(&AState);
        pick.SetCommand(kConfirmations);
        pick.CommandParams().Set(QStringLiteral("AReference"), reference);
        pick.CommandParams().Set(QStringLiteral("AGuest"), guest);
        // Folds every nonzero input to 1, so the SQL sees just 0 or 1.
        pick.CommandParams().Set(QStringLiteral("ABatchesOnly"),
                                 AParams.ParamByName(QStringLiteral("BatchesOnly")).AsInteger() != 0 ? 1 : 0);
        pick.CommandParams().Set(QStringLiteral("AConfirmation"), int(fgConfirmation));
        for (pick.Open(); !pick.Eof(); pick.Next())
            numbers << pick.FieldValue(0).toInt();
    }
    for (int number : std::as_const(numbers)) {
        // The guest's link has to go first: while it exists the document still counts as linked,
        // and DeleteWhenUnlinked would have reason to keep it.
        Exec(AState, kDeleteGuestLink, {{"AAttachment", number}, {"AReference", reference}, {"AGuest", guest}});
        TAttachmentFX::DeleteWhenUnlinked(&AState, number);
    }
    return 0;
}

int DeleteOldAttachments(TDbState& AState, TProcParams& AParams)
{
    QElapsedTimer clock;
    clock.start();
    int deleted = 0;
    int rowsAffected = 0;
    const int months = THotelSetupTX::SettingInt(hsKeepAttachmentsMonths, 0);
    const int most = THotelSetupTX::SettingInt(hsMaximumDeletes, 0);
    // Both settings default to 0, and either one at 0 or below skips the deletion; the result row
    // is still returned, with zero counts.
    if (months > 0 && most > 0) {
        QList<int> numbers;
        {
            TBaseQuery pick(&AState);
            // The sort decides which documents the row limit lets through, with the number
            // settling equal stamps.
            pick.SetCommand(QStringLiteral("/*DeleteOldAttachments.Pick*/SELECT AttachmentNumber FROM Attachment"
                                           " WHERE DateStamp < :ABefore ORDER BY DateStamp, AttachmentNumber%1")
                                .arg(AState.Dialect().RowLimitSQL(QStringLiteral(":AMost"))));
            // The limit is midnight at the start of the day. Business date 31 May less 3 months
            // gives the last day of February, 00:00, and a document stamped on that day stays.
            pick.CommandParams().Set(
                QStringLiteral("ABefore"),
                AState.Dialect().DateTimeParam(THotelSetupTX::SystemDateGet().addMonths(-months).startOfDay()));
            pick.CommandParams().Set(QStringLiteral("AMost"), most);
            for (pick.Open(); !pick.Eof(); pick.Next())
                numbers << pick.FieldValue(0).toInt();
        }
        for (int number : std::as_const(numbers)) {
            // References are cleared before the row they point to. If the three calls return 2, 1
            // and 1, rowsAffected grows by 4 and deleted by 1.
            rowsAffected += TAttachmentFX::DeleteAllLinks(&AState, number);
            rowsAffected += TProductCertificateFX::ForgetAttachment(&AState, number);
            const int gone = TAttachmentFX::DeleteRow(&AState, number);
            deleted += gone;
            rowsAffected += gone;
        }
    }
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields({TFieldDef{QStringLiteral("Deleted"), ftInteger, 0},
                     TFieldDef{QStringLiteral("TotalRowsAffected"), ftInteger, 0},
                     TFieldDef{QStringLiteral("TimeSpent"), ftDateTime, 0}});
    // The remainder keeps the value inside one day, the range QTime can hold; 1500 ms becomes
    // 00:00:01.500 on 1 January 1900.
    const QDateTime spent(QDate(1900, 1, 1), QTime::fromMSecsSinceStartOfDay(int(clock.elapsed() % 86400000)));
    // The values follow the order of the fields set above.
    rows->LoadRow({deleted, rowsAffected, spent});
    AParams.ResultRows = rows;
    return 0;
}

} // namespace

// The parameter names registered here must match the strings the handlers pass to ParamByName.
void RegisterAttachmentProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("LinkAttachmentsToReservation"),
                                  {TProcParam{QStringLiteral("CustomerNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, 0}},
                                  &LinkAttachmentsToReservation, true);
    TStoredProcRegistry::Register(QStringLiteral("DeleteConfirmation"),
                                  {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("BatchesOnly"), ftInteger, ptInput, 0}},
                                  &DeleteConfirmation);
    TStoredProcRegistry::Register(QStringLiteral("DeleteOldAttachments"), {}, &DeleteOldAttachments);
}

} // namespace vendrix
