#pragma once
// The controller of the program execution log viewer: a period and the log rows of
// its whole days, on a connection state of its own without a transaction. The viewer
// is read-only: the controller is never editable, so nothing of the log can be
// changed or deleted through it.

#include "data/framework/BaseXX.h"
#include "diagnostics/OrvantaExecuterLogMX.h"

#include <QDate>
#include <memory>

namespace vendrix {

class TOrvantaExecuterLogXX : public TBaseXX {
public:
    TOrvantaExecuterLogXX();
    QString ClassName() const override { return QStringLiteral("TOrvantaExecuterLogXX"); }

    TOrvantaExecuterLogMX* MX() const { return FMX.get(); }
    QDate FromDate() const { return FFromDate; }
    QDate ToDate() const { return FToDate; }

    // Keeps the period and loads its rows.
    void LoadData(const QDate& AFromDate, const QDate& AToDate);
    bool RefreshData() override;
    bool GetEditable() override { return false; }
    bool ApplyData() override { return false; }
    bool GetModified() override { return false; }
    bool ValidateData() override { return false; }
    void DiscardData() override {}
    void SetHandleInvalidData(THandleInvalidData AValue) override;

    // The grid's columns in their order: field, caption and width (0: default).
    struct TColumn {
        QString FieldName;
        QString Caption;
        int Width;
    };
    // In the language now in use.
    static std::vector<TColumn> Columns();
    // The rows as text, one line each, the columns separated by tabs, the level by its
    // name, under a line of captions; false when the file cannot be written.
    bool ExportText(const QString& AFileName) const;

protected:
    std::vector<TBasicClient*> Clients() override { return FMX->Clients(); }

private:
    std::unique_ptr<TOrvantaExecuterLogMX> FMX;
    QDate FFromDate;
    QDate FToDate;
};

} // namespace vendrix
