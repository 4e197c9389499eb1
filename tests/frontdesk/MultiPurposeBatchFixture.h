#pragma once
// The working list's batches on a database: the guests leaving on the 10th
// (the hotel's day) loaded, and every row of the list selected.

#include "MultiPurposeListFixture.h"

#include "frontdesk/multipurpose/MultiPurposeBatch.h"

namespace vendrix {

class TMultiPurposeBatchTest : public TMultiPurposeListTest {
protected:
    // The in-house guests of the mode leaving on the 10th, loaded; their number.
    static int LoadLeavingOnThe10th(TMultiPurposeXX& AList, TMultiPurposeFunctionMode AMode)
    {
        AList.SetFunctionMode(AMode);
        AList.SetShowDate(QDate(2024, 6, 10), QDate(2024, 6, 10));
        AList.FirstLoad = false;
        AList.Controls.Status = QStringLiteral("I");
        AList.Controls.Date = true;
        return AList.LoadPlanData() ? AList.Rows().RecordCount() : -1;
    }
    // Each row of the list selected, in its order.
    static QList<TSelectedNode> EveryRow(const TMultiPurposeXX& AList)
    {
        QList<TSelectedNode> nodes;
        for (int row = 0; row < AList.Rows().RecordCount(); ++row)
            nodes << TSelectedNode{row, {}};
        return nodes;
    }
};

} // namespace vendrix
