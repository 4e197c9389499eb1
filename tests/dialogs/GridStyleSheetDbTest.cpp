// The grids' style sheets per module (the style repository reads the hotel's
// settings, so on a database of the engine under test).

#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "support/ChainDatabase.h"

#include <QTableView>

namespace vendrix {

namespace {
// The empty class only names the suite; the test database comes from the base fixture.
class GridStyleSheet : public TChainDatabaseTest {};
} // namespace

TEST_F(GridStyleSheet, EachModuleHasItsStyleSheetAndUnknownLooksLikeTheTill)
{
    struct Case { TProgramPart part; bool banded; QString name; bool unchanged; };
    // ppUnknown gives the same names as ppVendrix, plain and banded.
    const Case cases[] = {
        {ppVendrix, false, QStringLiteral("cxVendrixGridTableViewStyleSheet"), false},
        {ppUnknown, false, QStringLiteral("cxVendrixGridTableViewStyleSheet"), false},
        {ppReception, false, QStringLiteral("cxReceptionGridTableViewStyleSheet"), false},
        {ppMarketing, true, QStringLiteral("cxManagementBandedTableViewStyleSheet"), false},
        {ppVendrix, true, QString(""), false},
        {ppUnknown, true, QString(""), false},
        {ppNightAudit, true, QString(""), false},
        {ppImport, false, QString(), true},
    };
    for (const Case& c : cases) {
        const QString name = TcxGridDBTableViewCL::StyleSheetName(c.part, c.banded);
        EXPECT_EQ(name, c.name) << int(c.part) << " banded " << c.banded;
        // Qt treats a null and an empty QString as equal, so the comparison above cannot tell them
        // apart. Here null stands for "leave the grid as it is", which of these cases holds for
        // ppImport only.
        EXPECT_EQ(name.isNull(), c.unchanged) << int(c.part) << " banded " << c.banded;
    }
    TRowSet rows({TFieldDef{QStringLiteral("Id"), ftInteger, 4}});
    TRowSetModel model(&rows);
    // The views are declared after the model and the rows they read, so they are destroyed first.
    QTableView a, b;
    a.setModel(&model);
    b.setModel(&model);
    // The test sets no current program part, so the second call must lead to the same palette as
    // ppUnknown.
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(&a, ppUnknown);
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(&b);
    EXPECT_EQ(a.palette(), b.palette());
    EXPECT_TRUE(a.tabKeyNavigation());
}

} // namespace vendrix
