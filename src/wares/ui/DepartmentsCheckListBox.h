#pragma once
// The department tick list of the report forms: written with the hotels the user
// ticked in the report's hotel list, it lists the departments of those hotels (or,
// when the economy is separated by staff departments, the user's own departments),
// all ticked. Read back, it gives the hotels of the ticked departments. Each item
// carries its department's key.

#include <QListWidget>

namespace vendrix {

class TDepartmentsCheckListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int KeyRole = Qt::UserRole;

    explicit TDepartmentsCheckListBox(QWidget* AParent = nullptr);

    // The hotels of the ticked departments, sorted as text and each once.
    QString CheckedDepartmentsFromHotelNumber() const;
    // Lists and ticks the departments of the hotels (a comma list); an empty list
    // changes nothing.
    void SetCheckedDepartmentsFromHotelNumber(const QString& AValue);
    // The keys of the ticked departments, in list order.
    QList<int> CheckedKeys() const;
};

} // namespace vendrix
