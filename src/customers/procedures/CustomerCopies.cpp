#include "customers/procedures/CustomerCopies.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "schema/fx/BaseCustomerAttachmentXTabFX.h"

#include <QList>

namespace vendrix {

namespace {

int CopyAllotments(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral(
        "/*CopyAllotments*/INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber)"
        " SELECT X.AllotmentNumber, :pTarget, X.HotelNumber FROM CustomerAllotmentsXTab X"
        " WHERE X.CustomerNumber = :pBase AND X.HotelNumber = :pHotel"
        " AND NOT EXISTS (SELECT 1 FROM CustomerAllotmentsXTab T WHERE T.CustomerNumber = :pTarget"
        " AND T.HotelNumber = X.HotelNumber AND T.AllotmentNumber = X.AllotmentNumber)"));
    q.CommandParams().Set(QStringLiteral("pBase"), AParams.ParamByName(QStringLiteral("BaseCustomer")).AsInteger());
    q.CommandParams().Set(QStringLiteral("pTarget"), AParams.ParamByName(QStringLiteral("TargetCustomer")).AsInteger());
    q.CommandParams().Set(QStringLiteral("pHotel"), AParams.ParamByName(QStringLiteral("HotelNumber")).AsInteger());
    q.ExecSQL();
    return 0;
}

QList<int> AttachmentsOf(TDbState& AState, int ACustomerNumber)
{
    TBaseCustomerAttachmentXTabFX q(&AState);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.Properties().AttachmentNumber();
    return numbers;
}

// The attachment table belongs to the documents; its links are written through
// its generated business object.
int CopyCustomerAttachments(TDbState& AState, TProcParams& AParams)
{
    const int from = AParams.ParamByName(QStringLiteral("FromCustomerNumber")).AsInteger();
    const int to = AParams.ParamByName(QStringLiteral("ToCustomerNumber")).AsInteger();
    const QList<int> present = AttachmentsOf(AState, to);
    for (int attachment : AttachmentsOf(AState, from)) {
        if (present.contains(attachment))
            continue;
        TBaseCustomerAttachmentXTabFX q(&AState);
        q.Insert();
        q.Properties().SetAttachmentNumber(attachment);
        q.Properties().SetCustomerNumber(to);
        q.ExecSQL();
    }
    return 0;
}

} // namespace

void RegisterCustomerCopies()
{
    TStoredProcRegistry::Register(QStringLiteral("CopyAllotments"),
                                  {{QStringLiteral("BaseCustomer"), ftInteger, ptInput, {}},
                                   {QStringLiteral("TargetCustomer"), ftInteger, ptInput, {}},
                                   {QStringLiteral("HotelNumber"), ftInteger, ptInput, {}}},
                                  &CopyAllotments, true);
    TStoredProcRegistry::Register(QStringLiteral("CopyCustomerAttachments"),
                                  {{QStringLiteral("FromCustomerNumber"), ftInteger, ptInput, {}},
                                   {QStringLiteral("ToCustomerNumber"), ftInteger, ptInput, {}}},
                                  &CopyCustomerAttachments);
}

} // namespace vendrix
