#pragma once
// The till's per-user GUI settings module. So far it keeps the login (user and
// department) to which the main window's bars, buttons and access rights were last
// applied, and the change event the main window listens to. A department below 1
// means nothing was applied yet: the first login of the process.

#include <QObject>
#include <functional>

namespace vendrix {

// The user and department whose settings are applied.
struct TGuiLoginInfo {
    int DepartmentId = 0;
    int UserID = 0;
};

class TVendrixGuiModule : public QObject {
    Q_OBJECT
public:
    explicit TVendrixGuiModule(QObject* AOwner = nullptr);
    ~TVendrixGuiModule() override;

    const TGuiLoginInfo& LoginInfo() const { return FLoginInfo; }
    void UpdateLoginInfo(int ADepartmentId, int AUserId);

    // Suppresses OnGUIChange while settings are loaded or applied.
    bool HoldFire = false;
    // Fired after every effective change, with the main window as sender.
    std::function<void(QObject* ASender)> OnGUIChange;
    // Calls OnGUIChange with AMainWindow unless HoldFire is set or none is assigned.
    void FireGUIChange(QObject* AMainWindow);

    // The one module of the running program (made at start-up); none before.
    static TVendrixGuiModule* Instance();

private:
    TGuiLoginInfo FLoginInfo;
};

} // namespace vendrix
