#pragma once
// Mail signatures (table Signature): a text in a body format (hsMAPIFormat's 0
// plain text, 1 HTML, 2 rich text) that serves one mail type; a user's lowest type
// is his general signature. Users are linked to signatures through
// PersonnelSignatureXtab, so one signature may serve several users. Writes run on
// the caller's state; reads without a state run on the default read state.

#include "reports/engine/ReportMail.h"
#include "schema/fx/BasePersonnelSignatureXtabFX.h"
#include "schema/fx/BaseSignatureFX.h"

#include <QList>
#include <QString>

namespace vendrix {

class TBaseQuery;
class TDbState;

// One signature as a list shows it.
struct TSignatureRow {
    int SignatureID = 0;
    int SignatureType = 0;
    QString SignatureTitle;
};

class TSignatureFX : public TBaseSignatureFX {
public:
    explicit TSignatureFX(TDbState* AState = nullptr);

    // Inserts a signature; its new id.
    static int AddSignature(TDbState* AState, int AFormat, int AType, const QString& ATitle, const QString& AValue);
    // Inserts a copy titled "Copy of " + the old title; the new id (0 when the
    // signature does not exist).
    static int CopySignature(TDbState* AState, int ASignatureID);
    static void RemoveSignature(TDbState* AState, int ASignatureID);
    // Replaces the text.
    static void UpdateSignature(TDbState* AState, int ASignatureID, const QString& AValue);
    // Replaces text, type and title; the text type stays.
    static void EditSignature(TDbState* AState, int ASignatureID, int AType, const QString& ATitle,
                              const QString& AValue);

    // The user's signature of that text type and mail type (AType below 0: the
    // first by type, the general one first); id 0 and an empty text when none.
    static int SignatureIDOfUser(TDbState* AState, int AUserIDNumber, int AFormat, int AType);
    static QString SignatureText(TDbState* AState, int ASignatureID);
    // The user's signatures of that text type, by type.
    static QList<TSignatureRow> SignaturesOfUser(int AUserIDNumber, int AFormat);

    // Sets AQuery to the user's signatures of one text type: id, type, title,
    // text type and text, by type.
    static void SelectForSignatureList(TBaseQuery& AQuery, int AUserIDNumber, int ASignatureType);
};

class TPersonnelSignatureXtabFX : public TBasePersonnelSignatureXtabFX {
public:
    explicit TPersonnelSignatureXtabFX(TDbState* AState = nullptr);

    // Links the user to the signature unless the link exists.
    static void Add(TDbState* AState, int AUserIDNumber, int ASignatureID);
    static bool Exists(TDbState* AState, int AUserIDNumber, int ASignatureID);
    static void Remove(TDbState* AState, int AUserIDNumber, int ASignatureID);
    // Removes every link of the signature.
    static void RemoveAll(TDbState* AState, int ASignatureID);
    // The number of users linked to the signature.
    static int UserCount(TDbState* AState, int ASignatureID);
};

} // namespace vendrix
