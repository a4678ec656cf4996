/*
 * Ties one smoothing command to its parameter panel and leaves ownership and calculation to the
 * base template.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "params/preSmoothingMedianFilterPropertyDlg.h"

class MedianFilterDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingMedianFilter,
                                                   preSmoothingMedianFilterPropertyDlg>
{
    /* Gives tr() this class as translation context; otherwise the base dialog's context would be
       used. */
    Q_DECLARE_TR_FUNCTIONS(MedianFilterDlg)

public:
    explicit MedianFilterDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                             QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
