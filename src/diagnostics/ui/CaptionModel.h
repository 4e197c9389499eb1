#pragma once
// A grid model that shows a row-set model's columns under captions of the form's own
// choosing instead of the field names.

#include <QHash>
#include <QIdentityProxyModel>

namespace vendrix {

class TCaptionModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void SetCaption(int column, const QString& caption) { FCaptions.insert(column, caption); }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && FCaptions.contains(section))
            return FCaptions.value(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    QHash<int, QString> FCaptions;
};

} // namespace vendrix
