#pragma once
// The card's "Courses" page: the hall an instructor is bound to (used for the
// instructor's availability; shown when the halls area answers), whose button
// opens the registered instructor hall dialog for the card's customer and whose
// emptied field unbinds the hall at the card's save, and below it the registered course form, placed
// in the sheet on the first showing over a course controller the page keeps. The
// card's save writes the page's passes and prices in its own unit of work.

#include "customers/courses/CustomerEventsXX.h"

#include <QObject>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vendrix {

class TKunde;

class TCardCoursesPage : public QObject {
    Q_OBJECT
public:
    explicit TCardCoursesPage(TKunde& ACard);
    ~TCardCoursesPage() override;

    // The field shows the name of the hall now bound.
    void ShowInstructorHall();
    void ChooseInstructorHall();

    // The course controller once the page was shown; none before.
    TCustomerEventsXX* XX() const { return FXX.get(); }
    QWidget* Form() const { return FForm; }

    QWidget* pnlEventsInstructorHall;
    QLabel* lblEventsInstructorHall;
    QLineEdit* cbeEventsInstructorHall;
    QToolButton* btnEventsInstructorHall;

private:
    void Load();
    TKunde& FCard;
    QVBoxLayout* FLayout = nullptr;
    bool FChoosing = false;
    bool FHallShown = false;
    std::unique_ptr<TCustomerEventsXX> FXX;
    QWidget* FForm = nullptr;
};

} // namespace vendrix
