#pragma once
// A second cursor over the rows of a row set (a client dataset, an opened query):
// it reads the same rows, never a copy, and keeps its own position and its own
// filter, so a list shared by many readers can be walked or searched without
// moving the cursor the others see. Changes of the rows (opening, closing,
// posting, deleting) show at the clone's next read; its position then starts
// again at the first row. The row set must outlive its clones. Read only.

#include "data/sets/DataSet.h"

namespace vendrix {

class TClonedCursor : public TDataSet {
public:
    explicit TClonedCursor(const TRowSet& ASource);

    const TRowSet& Source() const { return FSource; }

    bool Active() const override { return FSource.Active(); }
    int FieldCount() const override { return FSource.FieldCount(); }
    const TFieldDef& FieldDefs(int AIndex) const override { return FSource.FieldDefs(AIndex); }
    quint64 FieldLayout() const override { return FSource.FieldLayout(); }
    int RecordCount() const override;
    int RecNo() const override;
    void SetRecNo(int AIndex) override;
    QVariant FieldValue(int AField) const override;

    // The clone's own filter: with Filtered set only the rows it accepts are shown.
    void SetFilter(TRowFilter AFilter);
    void SetFiltered(bool AValue);
    bool Filtered() const { return FFiltered; }

    QString DataSetClassName() const override { return QStringLiteral("TClonedCursor"); }

private:
    // Builds the shown rows again when the source's rows changed since.
    void Sync() const;
    void Rebuild() const;

    const TRowSet& FSource;
    TRowFilter FFilter;
    bool FFiltered = false;
    mutable std::vector<int> FView;
    mutable int FRecNo = 0;
    mutable quint64 FSeen = 0;
    mutable bool FBuilt = false;
};

} // namespace vendrix
