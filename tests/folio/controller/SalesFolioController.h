#pragma once
// The folio controller of a folio of the folio manager's fixture (the sales folio
// of TFolioManagerTest), loaded and taking its wares from the department's list,
// as the card and drawer payment tests pay on it.

#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"

#include <gtest/gtest.h>

#include <memory>

namespace vendrix {

inline std::unique_ptr<TFolioXX> LoadedFolioController(const TFolioItem& AItem, TWareFX* ADepartmentWares)
{
    auto controller = TFolioXX::CreateNew(AItem);
    EXPECT_TRUE(controller);
    if (!controller)
        return nullptr;
    controller->LoadData();
    controller->FolioMX().DepartmentWareList = ADepartmentWares;
    return controller;
}

} // namespace vendrix
