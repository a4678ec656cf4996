#pragma once

#include <QtTest>

#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "projectmodel/ProjectTreeModel.h"

// A main window whose project holds the gasoline matrix, shown in the tree.
struct GasolineWindow
{
    MainWindowNew w;
    KVB::Interfaces::NodeMatrix* matrix = nullptr;

    GasolineWindow()
    {
        w.treeModel()->beginResetModel();
        matrix = TestFixtures::loadGasoline(w.project());
        w.treeModel()->endResetModel();
        w.enableProjectActions(true);
        w.updata_newProject(matrix->GetGUID());
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
    }
};
