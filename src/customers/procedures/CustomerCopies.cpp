#include "customers/procedures/CustomerCopies.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "schema/fx/BaseCustomerAttachmentXTabFX.h"

#include <QList>

namespace vendrix {

namespace {

int CopyAllotments(TDbState& state, TProcParams& params)
{
    TBaseQuery q(&state);
    q.SetCommand(QStringLiteral(
        "/*CopyAllotments*/INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber)"
        " SELECT X.AllotmentNumber, :pTarget, X.HotelNumber FROM CustomerAllotmentsXTab X"
        " WHERE X.CustomerNumber = :pBase AND X.HotelNumber = :pHotel"
        " AND NOT EXISTS (SELECT 1 FROM CustomerAllotmentsXTab T WHERE T.CustomerNumber = :pTarget"
        " AND T.HotelNumber = X.HotelNumber AND T.AllotmentNumber = X.AllotmentNumber)"));
    q.CommandParams().Set(QStringLiteral("pBase"), params.ParamByName(QStringLiteral("BaseCustomer")).AsInteger());
    q.CommandParams().Set(QStringLiteral("pTarget"), params.ParamByName(QStringLiteral("TargetCustomer")).AsInteger());
    q.CommandParams().Set(QStringLiteral("pHotel"), params.ParamByName(QStringLiteral("HotelNumber")).AsInteger());
    q.ExecSQL();
    return 0;
}

QList<int> AttachmentsOf(TDbState& state, int ACustomerNumber)
{
    TBaseCustomerAttachmentXTabFX q(&state);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.Properties().AttachmentNumber();
    return numbers;
}

// The attachment table belongs to the documents; its links are written through
// its generated business object.
int CopyCustomerAttachments(TDbState& state, TProcParams& params)
{
    const int from = params.ParamByName(QStringLiteral("FromCustomerNumber")).AsInteger();
    const int to = params.ParamByName(QStringLiteral("ToCustomerNumber")).AsInteger();
    const QList<int> present = AttachmentsOf(state, to);
    for (int attachment : AttachmentsOf(state, from)) {
        if (present.contains(attachment))
            continue;
        TBaseCustomerAttachmentXTabFX q(&state);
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
