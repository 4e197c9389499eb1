/*
 * Reads and writes mail signatures and their links to users, mostly through static methods that
 * each build one statement with named parameters and run it on the state passed in. The per-user
 * reads reach a signature through the link table with the shared kOfUser text, so a signature
 * without links is found by its id alone. Adding, copying or removing a signature does not touch
 * the links: a caller pairs those calls with the link methods further down. An id of 0 stands for
 * no signature.
 */
#include "messaging/SignatureFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// Turns a braced list of name and value pairs into the parameters of one statement, so that a
// write fits in one call. Names go without the colon the SQL puts before them: "Id" fills :Id.
TSqlParams MakeParams(std::initializer_list<std::pair<QString, QVariant>> AValues)
{
    TSqlParams params;
    for (const auto& [name, value] : AValues)
        params.Set(name, value);
    return params;
}

// Runs a statement that returns no rows, on a query of its own. The number of affected rows is not
// reported, so an UPDATE or DELETE whose id matches nothing ends like one that changed a row.
void RunWrite(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.ExecSQL();
}

// Tail of the per-user reads. It starts with a space because it is appended directly to a select
// list, and further conditions or an ORDER BY may follow it. Whoever uses it must set both :User
// and :Format. The join gives one row per link, so a doubled link would show a signature twice;
// the check in Add is there to prevent that.
const QString kOfUser = QStringLiteral(
    " FROM Signature INNER JOIN PersonnelSignatureXtab ON PersonnelSignatureXtab.FK_SignatureID = Signature.SignatureID"
    " WHERE PersonnelSignatureXtab.FK_UserIDNumber = :User AND Signature.SignatureTextType = :Format");

} // namespace

TSignatureFX::TSignatureFX(TDbState* AState) : TBaseSignatureFX(AState, QStringLiteral("TSignatureFX")) {}

// Inserts through a row object, which GetIdentity can then ask for the id of the new row.
int TSignatureFX::AddSignature(TDbState* AState, int AFormat, int AType, const QString& ATitle, const QString& AValue)
{
    TSignatureFX row(AState);
    row.Insert();
    row.Properties().SetSignature(AValue);
    row.Properties().SetSignatureTextType(AFormat);
    row.Properties().SetSignatureType(AType);
    // A longer title is cut without a message: of 120 characters the first 100 are stored.
    // EditSignature applies the same limit.
    row.Properties().SetSignatureTitle(ATitle.left(100));
    row.ExecSQL();
    qint64 id = 0;
    // Callers take 0 as "no signature", so an insert without an id of at least 1 is raised instead
    // of returned.
    if (!row.GetIdentity(id) || id < 1)
        throw EOrvantaException(QStringLiteral("TSignatureFX"), QStringLiteral("AddSignature"),
                                QStringLiteral("The new signature got no id"));
    return static_cast<int>(id);
}

// Reads the old row and inserts it anew through AddSignature. The copy belongs to no user until a
// link is added.
int TSignatureFX::CopySignature(TDbState* AState, int ASignatureID)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TSignatureFX.CopySignature*/SELECT Signature, SignatureTextType, SignatureType,"
                                " SignatureTitle FROM Signature WHERE SignatureID = :Id"));
    q.CommandParams().Set(QStringLiteral("Id"), ASignatureID);
    q.Open();
    if (q.Eof())
        return 0;
    // The columns follow the SELECT: 0 text, 1 text type, 2 mail type, 3 title. The prefix counts
    // towards the title's limit: a title of 95 characters becomes 103 and loses its last 3.
    return AddSignature(AState, q.FieldValue(1).toInt(), q.FieldValue(2).toInt(),
                        QStringLiteral("Copy of ") + q.FieldValue(3).toString(), q.FieldValue(0).toString());
}

// Deletes the signature's own row; its links are the business of
// TPersonnelSignatureXtabFX::RemoveAll.
void TSignatureFX::RemoveSignature(TDbState* AState, int ASignatureID)
{
    RunWrite(AState, QStringLiteral("/*TSignatureFX.RemoveSignature*/DELETE FROM Signature WHERE SignatureID = :Id"),
             MakeParams({{QStringLiteral("Id"), ASignatureID}}));
}

void TSignatureFX::UpdateSignature(TDbState* AState, int ASignatureID, const QString& AValue)
{
    RunWrite(AState,
             QStringLiteral("/*TSignatureFX.UpdateSignature*/UPDATE Signature SET Signature = :Value"
                            " WHERE SignatureID = :Id"),
             MakeParams({{QStringLiteral("Id"), ASignatureID}, {QStringLiteral("Value"), AValue}}));
}

// Since the body format is not among the columns written, AValue must be in the format the row
// already has.
void TSignatureFX::EditSignature(TDbState* AState, int ASignatureID, int AType, const QString& ATitle,
                                 const QString& AValue)
{
    RunWrite(
        AState,
        QStringLiteral("/*TSignatureFX.EditSignature*/UPDATE Signature SET Signature = :Value, SignatureType = :Type,"
                       " SignatureTitle = :Title WHERE SignatureID = :Id"),
        MakeParams({{QStringLiteral("Id"), ASignatureID},
                    {QStringLiteral("Value"), AValue},
                    {QStringLiteral("Type"), AType},
                    {QStringLiteral("Title"), ATitle.left(100)}}));
}

// The order and LIMIT 1 decide between several matches: with types 0, 2 and 2, a negative AType
// gives the signature of type 0, and AType 2 gives the lower id of the other two.
int TSignatureFX::SignatureIDOfUser(TDbState* AState, int AUserIDNumber, int AFormat, int AType)
{
    TBaseQuery q(AState);
    QString sql = QStringLiteral("/*TSignatureFX.SignatureIDOfUser*/SELECT Signature.SignatureID") + kOfUser;
    // The same test guards the condition here and its parameter below; change both together, so
    // that the statement and its parameters agree.
    if (AType >= 0)
        sql += QStringLiteral(" AND Signature.SignatureType = :Type");
    q.SetCommand(sql + QStringLiteral(" ORDER BY Signature.SignatureType, Signature.SignatureID LIMIT 1"));
    q.CommandParams().Set(QStringLiteral("User"), AUserIDNumber);
    q.CommandParams().Set(QStringLiteral("Format"), AFormat);
    if (AType >= 0)
        q.CommandParams().Set(QStringLiteral("Type"), AType);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// A missing signature and a stored empty text both come back as an empty string.
QString TSignatureFX::SignatureText(TDbState* AState, int ASignatureID)
{
    TBaseQuery q(AState);
    q.SetCommand(
        QStringLiteral("/*TSignatureFX.SignatureText*/SELECT Signature FROM Signature WHERE SignatureID = :Id"));
    q.CommandParams().Set(QStringLiteral("Id"), ASignatureID);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

QList<TSignatureRow> TSignatureFX::SignaturesOfUser(int AUserIDNumber, int AFormat)
{
    TBaseQuery q;
    SelectForSignatureList(q, AUserIDNumber, AFormat);
    q.Open();
    QList<TSignatureRow> rows;
    // Takes the first three columns of SelectForSignatureList by position, so their order there
    // must stay id, type, title.
    for (; !q.Eof(); q.Next())
        rows << TSignatureRow{q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toString()};
    return rows;
}

// ASignatureType is compared with SignatureTextType: it is the body format, and signatures of
// every mail type are selected. The query is only prepared; the caller opens it.
void TSignatureFX::SelectForSignatureList(TBaseQuery& AQuery, int AUserIDNumber, int ASignatureType)
{
    AQuery.SetCommand(QStringLiteral("/*TSignatureFX.SelectForSignatureList*/SELECT Signature.SignatureID,"
                                     " Signature.SignatureType, Signature.SignatureTitle, Signature.SignatureTextType,"
                                     " Signature.Signature")
                      + kOfUser + QStringLiteral(" ORDER BY Signature.SignatureType, Signature.SignatureID"));
    AQuery.CommandParams().Set(QStringLiteral("User"), AUserIDNumber);
    AQuery.CommandParams().Set(QStringLiteral("Format"), ASignatureType);
}

TPersonnelSignatureXtabFX::TPersonnelSignatureXtabFX(TDbState* AState)
    : TBasePersonnelSignatureXtabFX(AState, QStringLiteral("TPersonnelSignatureXtabFX"))
{
}

// Looks before inserting, so adding the same link again changes nothing.
void TPersonnelSignatureXtabFX::Add(TDbState* AState, int AUserIDNumber, int ASignatureID)
{
    if (Exists(AState, AUserIDNumber, ASignatureID))
        return;
    RunWrite(AState,
             QStringLiteral("/*TPersonnelSignatureXtabFX.Add*/INSERT INTO PersonnelSignatureXtab (FK_SignatureID,"
                            " FK_UserIDNumber) VALUES (:Signature, :User)"),
             MakeParams({{QStringLiteral("Signature"), ASignatureID}, {QStringLiteral("User"), AUserIDNumber}}));
}

// COUNT(*) returns a row even when nothing matches, so the value is read without testing for the
// end.
bool TPersonnelSignatureXtabFX::Exists(TDbState* AState, int AUserIDNumber, int ASignatureID)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelSignatureXtabFX.Exists*/SELECT COUNT(*) FROM PersonnelSignatureXtab"
                                " WHERE FK_SignatureID = :Signature AND FK_UserIDNumber = :User"));
    q.CommandParams().Set(QStringLiteral("Signature"), ASignatureID);
    q.CommandParams().Set(QStringLiteral("User"), AUserIDNumber);
    q.Open();
    return q.FieldValue(0).toInt() > 0;
}

// Ends one user's use of the signature. The signature itself stays, even when this was its last
// link; UserCount tells whether others remain.
void TPersonnelSignatureXtabFX::Remove(TDbState* AState, int AUserIDNumber, int ASignatureID)
{
    RunWrite(AState,
             QStringLiteral("/*TPersonnelSignatureXtabFX.Remove*/DELETE FROM PersonnelSignatureXtab"
                            " WHERE FK_SignatureID = :Signature AND FK_UserIDNumber = :User"),
             MakeParams({{QStringLiteral("Signature"), ASignatureID}, {QStringLiteral("User"), AUserIDNumber}}));
}

void TPersonnelSignatureXtabFX::RemoveAll(TDbState* AState, int ASignatureID)
{
    RunWrite(AState,
             QStringLiteral("/*TPersonnelSignatureXtabFX.RemoveAll*/DELETE FROM PersonnelSignatureXtab"
                            " WHERE FK_SignatureID = :Signature"),
             MakeParams({{QStringLiteral("Signature"), ASignatureID}}));
}

// Counts link rows, which equals the number of users while each pair is linked once.
int TPersonnelSignatureXtabFX::UserCount(TDbState* AState, int ASignatureID)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelSignatureXtabFX.UserCount*/SELECT COUNT(*) FROM PersonnelSignatureXtab"
                                " WHERE FK_SignatureID = :Signature"));
    q.CommandParams().Set(QStringLiteral("Signature"), ASignatureID);
    q.Open();
    return q.FieldValue(0).toInt();
}

} // namespace vendrix
