#pragma once
// Acting on the hotel picker as a person does: a click on a hotel's tick box, and
// an answer to the picker that the code under test shows modally.

#include "session/ui/HotelCheckListBox.h"
#include "session/ui/SelectHotelForm.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

// A click on the tick box of the hotel's item.
inline void ClickHotelTick(THotelCheckListBox* AList, int AHotelNumber)
{
    for (int i = 0; i < AList->count(); ++i)
        if (AList->HotelNumber(i) == AHotelNumber) {
            const QRect box = AList->visualItemRect(AList->item(i));
            QTest::mouseClick(AList->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 5, box.center().y()));
            return;
        }
    ADD_FAILURE() << "no item of hotel " << AHotelNumber;
}

// Runs ARun, which shows the picker modally, and AAnswer on the picker once it
// shows. A picker that shows other than modally is closed, so that the test never
// waits on it. True when it showed, modal.
inline bool AnswerHotelPicker(const std::function<void()>& ARun, const std::function<void(TformSelectHotel*)>& AAnswer)
{
    bool shown = false;
    QTimer::singleShot(0, [&shown, &AAnswer] {
        auto* picker = qobject_cast<TformSelectHotel*>(QApplication::activeModalWidget());
        if (!picker) {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<TformSelectHotel*>(window))
                    window->close();
            return;
        }
        shown = true;
        AAnswer(picker);
    });
    ARun();
    return shown;
}

} // namespace vendrix
