#pragma once
// The personnel choice as the windows of lower areas open it: the login area's
// picker installs itself here from its registration. Until it does, Installed()
// is false and a caller offers what it has without it.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vendrix {

class TPersonnelChoice {
public:
    // Opens the choice modal over AParent with the users of the comma list ticked;
    // the ticked users' numbers joined by ",", or nothing when cancelled.
    using TChoose = std::function<std::optional<QString>(QWidget* AParent, const QString& ACheckedCSV)>;

    static void Install(TChoose AChoose);
    static bool Installed();
    // Nothing when no choice is installed.
    static std::optional<QString> Choose(QWidget* AParent, const QString& ACheckedCSV);
};

} // namespace vendrix
