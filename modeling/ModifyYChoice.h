#pragma once

#include <QCoreApplication>
#include <QStringList>

class ButtonWithNotDisappearMenu;
class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The dependent-variable row of the model-modify dialog: one y from a
// combo, or several in the order they are ticked on a menu button, as the
// methods of the working batch ask (kind 0 none, 1 one, 2 one or more,
// 3 at least two), with the note on the first y.
class ModifyYChoice
{
    Q_DECLARE_TR_FUNCTIONS(ModelModifyDialog)
public:
    // Makes the row's widgets on frame and lays them out in the grid returned.
    QGridLayout* build(QWidget* frame);

    QComboBox* combo() const { return m_box; }
    ButtonWithNotDisappearMenu* multiButton() const { return m_multi; }

    void clear();
    // The y titles of node's matrix (or its parent matrix for a subset).
    void fill(KVB::Interfaces::NodeBase* node);
    // Forgets the ticked order; the button is usable when enabled.
    void resetMulti(bool enabled);
    // Shows the widgets the kind uses.
    void showKind(int kind);
    int kind() const { return m_kind; }
    // The chosen names for a run (one empty name under kind 0); false
    // after a warning when the choice does not fit the kind.
    bool namesForRun(QWidget* dialog, QStringList& names) const;

private:
    QLabel* m_label = nullptr;
    QComboBox* m_box = nullptr;
    ButtonWithNotDisappearMenu* m_multi = nullptr;
    QLabel* m_note = nullptr;
    int m_kind = 0;
};
