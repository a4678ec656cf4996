/*
 * Lets one panel dialog serve several commands: selectActiveCommand() turns the radio state into a
 * pointer, calculate() runs what it points at, and activeCommand() hands it out.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatNormalizeAreaNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMaxNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMeanNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeRangeNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeUnitVector.h"
#include "params/preNormalizePropertyDlg.h"

// The six normalisations, one chosen by the panel's radio buttons; the panel
// is bound to the peak command.
class NormalizeDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatNormalizePeakNorm, preNormalizePropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(NormalizeDlg)

public:
    explicit NormalizeDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                          QWidget* parent = nullptr);
    ~NormalizeDlg() override;
    // Gives the choice as of the last selectActiveCommand() call; a radio button changed since
    // then does not show until the next one.
    KVB::Interfaces::NodeCommandPretreat* activeCommand() const { return m_active; }
    void selectActiveCommand();

protected:
    void calculate() override;
    void selfDoWhenMatChanged() override;

private:
    // Borrowed, never deleted through this pointer; it starts at the area command and moves to
    // m_command for the peak method.
    KVB::Interfaces::NodeCommandPretreat* m_active = nullptr;
    // Owned here and freed in the destructor, like the four below.
    KVB::Interfaces::NodeCommandPretreatNormalizeAreaNorm* m_area = nullptr;
    KVB::Interfaces::NodeCommandPretreatNormalizeUnitVector* m_unit = nullptr;
    KVB::Interfaces::NodeCommandPretreatNormalizeMeanNorm* m_mean = nullptr;
    KVB::Interfaces::NodeCommandPretreatNormalizeMaxNorm* m_max = nullptr;
    KVB::Interfaces::NodeCommandPretreatNormalizeRangeNorm* m_range = nullptr;
};
