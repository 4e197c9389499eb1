#include "channel/accounts/OTAAliasesFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

TOTAAliasesFX::TOTAAliasesFX(TDbState* AState) : TBaseOTAAliasesFX(AState, QStringLiteral("TOTAAliasesFX")) {}

int TOTAAliasesFX::OTAToOrvanta(const QString& AAlias, TOTAAliasKind AKind, int ARequestorID, int AReference)
{
    TBaseQuery q(TXState::GetDefaultState());
    if (AReference == -1) {
        q.SetCommand(QStringLiteral("/*TOTAAliasesFX.OTAToOrvanta*/SELECT FK_LookupID FROM OTAAliases"
                                    " WHERE Alias = :Alias AND Kind = :Kind AND FK_RequestorID = :RequestorID"
                                    " ORDER BY PK_ID"));
    } else {
        q.SetCommand(QStringLiteral("/*TOTAAliasesFX.OTAToOrvantaReference*/SELECT FK_LookupID FROM OTAAliases"
                                    " WHERE Alias = :Alias AND Kind = :Kind AND FK_RequestorID = :RequestorID"
                                    " AND COALESCE(FK_ReferenceID, 0) = :Reference ORDER BY PK_ID"));
        q.CommandParams().Set(QStringLiteral("Reference"), AReference);
    }
    q.CommandParams().Set(QStringLiteral("Alias"), AAlias);
    q.CommandParams().Set(QStringLiteral("Kind"), int(AKind));
    q.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorID);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

} // namespace vendrix
