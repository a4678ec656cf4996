/*
 * A parameter dialog with no reaction of its own to changed data: the base template's empty
 * selfDoWhenMatChanged() and its calculate() serve unchanged.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "params/pretreatNoisePropertyDlg.h"

class NoiseDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatNoise, pretreatNoisePropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(NoiseDialog)

public:
    explicit NoiseDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                         QWidget* parent = nullptr);
};
