#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;
class QTreeView;

// One data-set panel of a model set-up dialog: the project tree it picks
// from, its Add and Remove buttons, the list of chosen data sets with the
// same GUIDs in the same order, and the y combo where the panel has one.
struct ModelDataPanel
{
    QTreeView* tree = nullptr;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
    QListWidget* list = nullptr;
    QStringList guids;
    QComboBox* yCombo = nullptr;
};
