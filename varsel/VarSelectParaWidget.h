#pragma once

#include <armadillo>

#include <QHash>
#include <QPointer>

#include "nodes/varsel/VarSelParms.h"
#include "varsel/VarSelectBaseWidget.h"

class CommonOPAboutBatch;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeCommandVarSel;
}
} // namespace KVB

// The pane of a variable-selection method that has no pane of its own: the
// method's parameter panel when there is one, else one field per parameter
// its command declares, and below it the selection's fixed values
// (threshold, maximum number of variables, variables forced in and out).
//
// Every edit goes into the command at once. A fixed value also selects
// again from the command's stored result and emits fixedParaChanged().
class VarSelectParaWidget : public VarSelectBaseWidget
{
    Q_OBJECT
public:
    VarSelectParaWidget(KVB::Interfaces::NodeBase* command, KVB::Interfaces::NodeBase* holder,
                        KVB::Interfaces::NodeMatrix* data, QWidget* parent = nullptr);
    ~VarSelectParaWidget() override;

    void writeParameterToCommand() override;
    KVB::Interfaces::NodeCommandVarSel* command() const;

    // 1-based variable numbers as typed ("3, 5,9") and back; numbers that
    // are not positive or not numbers are left out.
    static arma::Col<unsigned int> parseVariableList(const QString& text);
    static QString variableListText(const arma::Col<unsigned int>& indices);

public slots:
    void saveOtherPara() override;
    bool isOtherParaChanged() override;

private:
    void buildParameterForm(QWidget* box);
    void applyFixed();
    void showFixed();

    QPointer<KVB::Interfaces::NodeBase> m_command;
    CommonOPAboutBatch* m_panels = nullptr;
    QDoubleSpinBox* m_threshold = nullptr;
    QSpinBox* m_maxCount = nullptr;
    QLineEdit* m_forcedIn = nullptr;
    QLineEdit* m_forcedOut = nullptr;
    KVB::Interfaces::VarSelParms m_snapshot;
    bool m_hasSnapshot = false;
};
