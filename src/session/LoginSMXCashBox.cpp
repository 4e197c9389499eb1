// The cash box of the session. The cash-box tables are read directly until the
// cash-box area offers its own look-ups.
#include "session/LoginSMX.h"

#include "data/BaseQuery.h"
#include "session/Terminals.h"
#include "settings/HotelSetupTX.h"

namespace {
// The one cash box the statement finds; -1 for several, none when it finds none.
std::optional<int> OnlyCashBox(TBaseQuery& q)
{
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.RecordCount() == 1 ? q.FieldValue(0).toInt() : -1;
}
} // namespace

int TLoginSMX::GetCashBox()
{
    if (!THotelSetupTX::SettingBool(hsFiscalPrinterSweden, 0, {shoBreakOnFirstDiffDefault}))
        return -1;
    TTerminalFX& terminals = TTerminalFX::Shared();
    if (!terminals.FindName(Terminal()))
        return -1;
    TBaseQuery byTerminal;
    byTerminal.SetCommand(QStringLiteral(
        "/*TLoginSMX.GetCashBox*/SELECT X.FkCashBox FROM CashBoxTerminalXTab X"
        " JOIN CashBox C ON C.PK_CashBox = X.FkCashBox WHERE X.FkTerminal = :Terminal AND C.FK_CustomerHotel = :Hotel"));
    byTerminal.CommandParams().Set(QStringLiteral("Terminal"), terminals.Current()->TerminalNumber);
    byTerminal.CommandParams().Set(QStringLiteral("Hotel"), HotelCustomerNumber());
    if (const std::optional<int> box = OnlyCashBox(byTerminal))
        return *box;
    TBaseQuery byUser;
    byUser.SetCommand(QStringLiteral(
        "/*TLoginSMX.GetCashBox*/SELECT X.FK_CashBox FROM CashBoxPersonelXTab X"
        " JOIN CashBox C ON C.PK_CashBox = X.FK_CashBox WHERE X.FK_Personel = :User AND C.FK_Department = :Department"));
    byUser.CommandParams().Set(QStringLiteral("User"), UserIDNumber());
    byUser.CommandParams().Set(QStringLiteral("Department"), PK_Department());
    return OnlyCashBox(byUser).value_or(-1);
}

QString TLoginSMX::CashBoxName()
{
    {
        std::lock_guard lock(FLock);
        if (FLoginInfo.CashDeskId() < 0)
            return {};
    }
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TLoginSMX.CashBoxName*/SELECT Name FROM CashBox WHERE PK_CashBox = :CashBox"));
    q.CommandParams().Set(QStringLiteral("CashBox"), CashBox());
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}
