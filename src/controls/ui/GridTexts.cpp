/*
 * Reads a table view into lists of text, the captions first and then one list per model row.
 * Columns come in the order seen on screen, without the hidden ones, and moments are cut to the
 * minute. The grid must have a model set.
 */
#include "controls/ui/GridTexts.h"

#include <QDateTime>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace vendrix {

namespace {

QString CellText(const QVariant& AValue)
{
    static const QString kMoment = QStringLiteral("yyyy-MM-dd hh:mm");
    if (AValue.isNull())
        return {};
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().toString(kMoment);
    const QString text = AValue.toString();
    static const QRegularExpression moment(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]\\d{2}:\\d{2}"));
    if (moment.match(text).hasMatch()) {
        // Nineteen characters reach to the seconds, so fractions and a time zone are dropped. A
        // text that fits the pattern but is no real moment, such as one with month 13, fails to
        // parse and is returned unchanged.
        const QDateTime parsed = QDateTime::fromString(text.left(19).replace(QLatin1Char(' '), QLatin1Char('T')),
                                                       Qt::ISODate);
        if (parsed.isValid())
            return parsed.toString(kMoment);
    }
    return text;
}

} // namespace

QList<QStringList> GridTexts(const QTableView& AGrid)
{
    const QAbstractItemModel* model = AGrid.model();
    const QHeaderView* header = AGrid.horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        // Columns the user has dragged elsewhere differ in position and model index; the list
        // keeps model indexes in screen order.
        const int column = header->logicalIndex(visual);
        if (!AGrid.isColumnHidden(column))
            columns << column;
    }
    QList<QStringList> rows;
    QStringList captions;
    for (int column : columns)
        captions << model->headerData(column, Qt::Horizontal).toString();
    rows << captions;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column : columns)
            cells << CellText(model->index(row, column).data());
        rows << cells;
    }
    return rows;
}

} // namespace vendrix
