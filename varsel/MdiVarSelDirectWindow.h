#pragma once

#include "varsel/MdiVarSelBase.h"

namespace KVB {
namespace Interfaces {
class NodeCommandVarSel;
} // namespace Interfaces
} // namespace KVB

// The common body of the windows of the methods that choose their variables
// themselves (CARS, stepwise MLR): no plot, only the tables with "#" and
// "State", the selected-variable table over the whole window. The Plot page
// stays disabled for the window's whole life; the all-variable table is
// reached through "Selected Data" in the table's context menu.
class MdiVarSelDirectWindow : public MdiVarSelBase
{
    Q_OBJECT
public:
    MdiVarSelDirectWindow(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

protected slots:
    void doWhenFirstShowAllVarTable() override;
    void disablePlotOperation();

protected:
    // selectedDataText: the text of the menu action that opens the
    // all-variable table, translated by the method window.
    void buildDirectWindow(KVB::Interfaces::NodeCommandVarSel* command, const QString& selectedDataText);
    int variableCount() const;

private:
    bool m_built = false;
};
