#pragma once
// The folio manager tests' till with a main window and its document area, in
// which a test opens classic folio windows on loaded controllers.

#include "FolioManagerFixture.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioWindow.h"
#include "forms/TForm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

class TFolioWindowTest : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Main = std::make_unique<QWidget>();
        Area = new QMdiArea(Main.get());
        Main->resize(900, 600);
        Area->setGeometry(0, 0, 900, 600);
        Main->show();
        TTForm::SetMainWindow(Main.get());
    }

    void TearDown() override
    {
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
        TTForm::SetMainWindow(nullptr);
        Main.reset();
        TFolioManagerTest::TearDown();
    }

    // The window on a loaded controller of the item, shown in the document area,
    // once the folio's lock probe has answered (until then the folio counts as
    // held by somebody else).
    TMDIfolio* OpenWindow(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(controller->FolioMX().PendingLockProbes(), 0);
        auto* window = new TMDIfolio();
        window->SetXX(controller.release());
        Area->addSubWindow(window)->show();
        return window;
    }

    std::unique_ptr<QWidget> Main;
    QMdiArea* Area = nullptr;
};

} // namespace vendrix
