// The points that an object of the running program fills while it lives (the
// start-up's, the main window's) are filled once the till has started and the
// cashier has logged in: each names a built owner, and that owner's object did it.

#include "SaleRoadHarness.h"

#include "core/ServicePoint.h"

#include <QStringList>

namespace vendrix {

namespace {

class ProgramWiringPoints : public TSaleRoad {};

} // namespace

TEST_F(ProgramWiringPoints, TheStartUpAndTheMainWindowFillThePointsTheyOwn)
{
    ASSERT_TRUE(Start([this](TFormLogin* dialog) { LogIn(dialog, byKeys); }));
    const QStringList unfilled = TServicePoints::Unfilled();
    QStringList checked;
    for (const QString& name : TServicePoints::Names()) {
        const QString owner = TServicePoints::Owner(name);
        // main() itself is not part of this program: the harness starts the till
        // from the start-up on.
        if (owner.startsWith(QStringLiteral("app,")))
            continue;
        if (!owner.endsWith(QStringLiteral(", at start-up"))
            && !owner.endsWith(QStringLiteral(", with the main window")))
            continue;
        checked << name;
        EXPECT_FALSE(unfilled.contains(name)) << "\"" << name.toStdString() << "\" (" << owner.toStdString()
                                              << ") is still unfilled with the till running";
    }
    EXPECT_GE(checked.size(), 5) << checked.join(u'|').toStdString();
}

} // namespace vendrix
