#pragma once
// The card's courses page: the hall an instructor is bound to (used for the
// instructor's availability). Its button opens the registered instructor hall
// dialog for the card's customer; when the page is first shown and after the dialog the
// field shows the name of the hall now bound.

#include <QObject>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace vendrix {

class TKunde;

class TCardCoursesPage : public QObject {
    Q_OBJECT
public:
    explicit TCardCoursesPage(TKunde& ACard);
    ~TCardCoursesPage() override;

    void ShowInstructorHall();
    void ChooseInstructorHall();

    QWidget* pnlEventsInstructorHall;
    QLabel* lblEventsInstructorHall;
    QLineEdit* cbeEventsInstructorHall;
    QToolButton* btnEventsInstructorHall;

private:
    TKunde& FCard;
    bool FChoosing = false;
};

} // namespace vendrix
