#pragma once
// The login singleton as another module of the suite sees it when this program
// starts it: the arguments that name the user, department, hotel and terminal
// (never a password), and the single-use hand-over given to the started process
// over its starter's module channel.

#include "core/platform/ModuleComCL.h"

namespace vendrix {

class TModuleLoginSMX final : public IModuleLogin {
public:
    bool SignedIn() const override;
    QString Terminal() const override;
    int UserIDNumber() const override;
    // Signed in: /User, /Department, /Hotel and /Terminal; otherwise the terminal
    // alone.
    QStringList BuildParamList() const override;
    // A fresh random token with "User=", "Department=", "Hotel=" and "Terminal="
    // values; empty values when nobody is signed in.
    TModuleHandOver IssueHandOver() override;

    // The one bound to TModuleComCL by RegisterSession().
    static TModuleLoginSMX& Shared();
};

} // namespace vendrix
