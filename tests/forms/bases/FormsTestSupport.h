#pragma once
// Helpers of the form tests: a main window with a document area registered as the
// program's, and answering the next modal box as soon as it shows.

#include "forms/TForm.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <functional>
#include <memory>

namespace vendrix {

struct TTestMainWindow {
    TTestMainWindow(QRect AGeometry = QRect(50, 40, 600, 400))
    {
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("Vendrix main"));
        area = new QMdiArea;
        window->setCentralWidget(area);
        window->setGeometry(AGeometry);
        window->show();
        TTForm::SetMainWindow(window.get());
    }
    ~TTestMainWindow() { TTForm::SetMainWindow(nullptr); }
    QWidget* Client() const { return area->viewport(); }

    std::unique_ptr<QMainWindow> window;
    QMdiArea* area;
};

// Calls AAnswer with the next modal widget once it is shown.
template <class T>
void WhenShown(std::function<void(T*)> AAnswer)
{
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [AAnswer, attempt] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible())
            AAnswer(w);
        else
            QTimer::singleShot(5, *attempt);
    };
    QTimer::singleShot(0, *attempt);
}

} // namespace vendrix
