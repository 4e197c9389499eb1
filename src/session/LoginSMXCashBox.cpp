// The cash box of the session. The cash-box tables are read directly until the
// cash-box area offers its own look-ups.
#include "session/LoginSMX.h"

#include "data/sets/BaseQuery.h"
#include "session/LoginCashBoxFX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {
// Moves the rows of an opened query into the look-up; false when it found none
// (then the look-up is left as it was unless AEvenEmpty).
bool TakeRows(TBaseQuery& AQ, TRowSet& ALookup, bool AEvenEmpty)
{
    AQ.Open();
    if (AQ.Eof() && !AEvenEmpty)
        return false;
    QList<TFieldDef> fields;
    for (int i = 0; i < AQ.FieldCount(); ++i)
        fields << AQ.FieldDefs(i);
    ALookup.SetFields(fields);
    ALookup.LoadRows(AQ.Result().TakeRows());
    ALookup.First();
    return ALookup.RecordCount() > 0;
}
} // namespace

TRowSet& TLoginSMX::CashBoxCD()
{
    // Before the first look-up: no rows, but the box's columns.
    if (!FCashBoxCD)
        FCashBoxCD = std::make_unique<TRowSet>(QList<TFieldDef>{{QStringLiteral("PK_CashBox"), ftInteger},
                                                                {QStringLiteral("Name"), ftString, 50},
                                                                {QStringLiteral("Amount"), ftBCD},
                                                                {QStringLiteral("CashRegisterMarking"), ftString, 16}});
    return *FCashBoxCD;
}

void TLoginSMX::RefreshCashBoxCD()
{
    TRowSet& lookup = CashBoxCD();
    FCashBoxCDHotel = HotelCustomerNumber();
    TTerminalFX& terminals = TTerminalFX::Shared();
    if (terminals.FindName(Terminal())) {
        TBaseQuery byTerminal;
        TLoginCashBoxFX::SelectForTerminal(byTerminal, terminals.Current()->TerminalNumber, FCashBoxCDHotel);
        if (TakeRows(byTerminal, lookup, false))
            return;
    }
    TBaseQuery byUser;
    TLoginCashBoxFX::SelectForUser(byUser, UserIDNumber(), PK_Department());
    TakeRows(byUser, lookup, true);
}

int TLoginSMX::GetCashBox()
{
    if (!THotelSetupTX::SettingBool(hsFiscalPrinterSweden, 0, {shoBreakOnFirstDiffDefault}))
        return -1;
    if (!TTerminalFX::Shared().FindName(Terminal()))
        return -1;
    RefreshCashBoxCD();
    const TRowSet& lookup = CashBoxCD();
    return lookup.RecordCount() == 1 ? lookup.FieldByName(QStringLiteral("PK_CashBox")).toInt() : -1;
}

QString TLoginSMX::CashBoxName()
{
    {
        std::lock_guard lock(FLock);
        if (FLoginInfo.CashDeskId() < 0)
            return {};
    }
    return TLoginCashBoxFX::CashBoxName(CashBox());
}

} // namespace vendrix
