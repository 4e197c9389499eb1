#pragma once
// The card's "Courses" page: the registered course form placed in its tab sheet on
// the first showing, over a course controller the page keeps. The card's save
// writes the page's passes and prices in its own unit of work.

#include "customers/CustomerEventsXX.h"

#include <QObject>
#include <memory>

class QWidget;

namespace vendrix {

class TKunde;

class TCardCoursesPage : public QObject {
    Q_OBJECT
public:
    explicit TCardCoursesPage(TKunde& ACard);
    ~TCardCoursesPage() override;

    // The course controller once the page was shown; none before.
    TCustomerEventsXX* XX() const { return FXX.get(); }
    QWidget* Form() const { return FForm; }

private:
    void Load();
    TKunde& FCard;
    std::unique_ptr<TCustomerEventsXX> FXX;
    QWidget* FForm = nullptr;
};

} // namespace vendrix
