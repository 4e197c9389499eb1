#include "session/output/PaperTraySetupFX.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

TPaperTraySetupFX::TPaperTraySetupFX(TDbState* AState)
    : TBasePaperTraySetupFX(AState, QStringLiteral("TPaperTraySetupFX"))
{
}

void TPaperTraySetupFX::SelectSetup(const QString& ATerminalName)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSetup"),
                    QStringLiteral(" SELECT * FROM PaperTraySetup") + hint);
    SelectSQL().Add(QStringLiteral("WHERE PrinterNumber IN (SELECT DISTINCT PSX.PrinterNumber FROM PrinterSetupXTab PSX")
                    + hint);
    SelectSQL().Add(QStringLiteral("  INNER JOIN Terminals T") + hint
                    + QStringLiteral(" ON PSX.TerminalNumber = T.TerminalNumber"));
    if (!ATerminalName.isEmpty()) {
        Params().Set(QStringLiteral("TerminalName"), ATerminalName);
        SelectSQL().Add(QStringLiteral("  WHERE T.Name = :TerminalName"));
    }
    SelectSQL().Add(QStringLiteral(")"));
}

void TPaperTraySetupFX::SelectSetup2(const QString& ATerminalName)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSetup2"),
                    QStringLiteral(" SELECT PaperTraySetup.* FROM PaperTraySetup") + hint);
    SelectSQL().Add(QStringLiteral("INNER JOIN PrinterSetupXTab") + hint
                    + QStringLiteral(" ON PaperTraySetup.PrinterNumber = PrinterSetupXTab.PrinterNumber"
                                     " AND PaperTraySetup.DocTypeNumber = PrinterSetupXTab.PrinterTypeNumber"));
    if (!ATerminalName.isEmpty()) {
        Params().Set(QStringLiteral("TerminalName"), ATerminalName);
        SelectSQL().Add(QStringLiteral("INNER JOIN Terminals") + hint
                        + QStringLiteral(" ON PrinterSetupXTab.TerminalNumber = Terminals.TerminalNumber"));
        SelectSQL().Add(QStringLiteral("WHERE Terminals.Name = :TerminalName"));
    }
}

TPaperTraySetupFX& TPaperTraySetupFX::SharedSetup(const QString& ATerminalName)
{
    return SharedOpenQuery<TPaperTraySetupFX>(QStringLiteral("TPaperTraySetupFX_SharedSetup"),
                          [&](TPaperTraySetupFX& t) { t.SelectSetup(ATerminalName); });
}

TPaperTraySetupFX& TPaperTraySetupFX::SharedSetup2(const QString& ATerminalName)
{
    return SharedOpenQuery<TPaperTraySetupFX>(QStringLiteral("TPaperTraySetupFX_SharedSetup2"),
                          [&](TPaperTraySetupFX& t) { t.SelectSetup2(ATerminalName); });
}

} // namespace vendrix
