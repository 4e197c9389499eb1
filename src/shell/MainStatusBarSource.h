#pragma once
// What the main window's status bar shows and the few device answers its rebuild
// needs, asked afresh at every refresh. TLoginStatusBarSource reads the login, the
// settings, the state pool and the window's session file; the fiscal control
// unit, the cash drawer and the cash desk choice answer from the cash box area.

#include "types/CashDrawerState.h"
#include "types/PaymentType.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace vendrix {

class TSessionOrvanta;

// "Error", "Disconnected", "Connected", "Closed", "Open", "Unknown", "Emergency Mode".
QString CashDrawerStateName(TCashDrawerState AState);

class IStatusBarSource {
public:
    virtual ~IStatusBarSource() = default;

    virtual bool SignedIn() = 0;
    // The hotel's business date.
    virtual QDate SystemDate() = 0;
    virtual QString Version() = 0;
    // The following four are asked only while somebody is signed in.
    virtual QString UserName() = 0;
    virtual QString DepartmentName() = 0;
    virtual QString HotelName() = 0;
    // The login hotel's customer number.
    virtual int HotelNumber() = 0;
    virtual QString Terminal() = 0;
    // The machine the program runs on, with how the user reaches it when that is
    // from elsewhere: "till-host (SSH 10.0.0.5)".
    virtual QString TerminalServer() = 0;
    // The operating system's user of the program's session file.
    virtual QString WindowsUser() = 0;
    // The login's cash box; below 0 for none.
    virtual int CashBox() = 0;
    virtual QString CashBoxName() = 0;
    virtual QString CashRegisterMarking() = 0;
    // The maker's support login (the master login, signed in).
    virtual bool IsSupportLogin() = 0;
    virtual int StatePoolItemCount() = 0;
    // The names of the pooled states, comma separated.
    virtual QString StatePoolItemNames() = 0;
    // Milliseconds between two updates of the to-do counts.
    virtual int FollowUpCountInterval() = 0;
    // Whether the information frame flashes the to-do count.
    virtual bool FlashNumberOfTodos() = 0;

    // The login hotel has a fiscal control unit, and whether it is active.
    virtual bool FiscalControlUnitExists() = 0;
    virtual bool FiscalControlUnitActive() = 0;
    // The drawer's state when the drawer client reports one (Norwegian fiscal
    // printing with a connected drawer); none otherwise.
    virtual std::optional<TCashDrawerState> DrawerState() = 0;
    // The choice of the cash desk for the login; AAskPettyCash: the user asked for
    // the dialog (with the petty cash). Asked only for a hotel with a fiscal
    // control unit.
    virtual void ChooseCashDesk(bool AAskPettyCash) = 0;
    // The payment types the cash box sums and fiscal checks count.
    virtual void SetCashPaymentTypes(const TSetOfPaymentTypes& ATypes) = 0;
};

class TLoginStatusBarSource : public IStatusBarSource {
public:
    // ASession gives the window's session file (none: no Windows user is shown).
    explicit TLoginStatusBarSource(std::function<const TSessionOrvanta*()> ASession = {});

    bool SignedIn() override;
    QDate SystemDate() override;
    QString Version() override;
    QString UserName() override;
    QString DepartmentName() override;
    QString HotelName() override;
    int HotelNumber() override;
    QString Terminal() override;
    QString TerminalServer() override;
    QString WindowsUser() override;
    int CashBox() override;
    QString CashBoxName() override;
    QString CashRegisterMarking() override;
    bool IsSupportLogin() override;
    int StatePoolItemCount() override;
    QString StatePoolItemNames() override;
    int FollowUpCountInterval() override;
    bool FlashNumberOfTodos() override;
    bool FiscalControlUnitExists() override;
    bool FiscalControlUnitActive() override;
    std::optional<TCashDrawerState> DrawerState() override;
    void ChooseCashDesk(bool AAskPettyCash) override;
    void SetCashPaymentTypes(const TSetOfPaymentTypes& ATypes) override;

private:
    std::function<const TSessionOrvanta*()> FSession;
};

} // namespace vendrix
