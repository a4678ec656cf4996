#pragma once

#include <QStringList>

#include <memory>

#include "pretreat/PretreatBaseDialog.h"

class DefineExpression;
class PreCalculatePropertyDlg;
class QStringListModel;

namespace KVB {
namespace Calc {
class ExpressionCalculator;
}
} // namespace KVB

// "Calculation (Sample/Variable)": computes one new or replaced column
// (V1 .. Vn) or row (S1 .. Sm) of the chosen data from an expression over
// its columns or rows, and adds the changed copy to the project as
// "<name>_afterCal". It has no command and no preview; errors show in the
// panel's red label and leave the dialog open for another try.
class PretreatDialog_Calculate : public PretreatBaseDialog
{
    Q_OBJECT
public:
    PretreatDialog_Calculate(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                             QWidget* parent = nullptr);
    ~PretreatDialog_Calculate() override;

    PreCalculatePropertyDlg* panel() const { return m_panel; }
    // The keypad last opened (null before the first); for tests.
    DefineExpression* keypad() const { return m_keypad; }
    // The expressions entered in any calculator since the program started.
    static const QStringList& history();

signals:
    void errorSignal(QString errInfo);
    void calSucceedSignal();

private slots:
    void doThisAfterPressOK() override;
    void addMatrixToProjectNode();
    void selfDoWhenMatChanged() override;
    void setParaDefaultValue() override;
    void setModelAccordingToRadioBtnState();
    void showErrorMessage(QString errInfo);
    void showBuildExpressionDlg();

protected:
    bool appendResultToProject() override;
    void calculate() override;

private:
    void run(const QString& expression);
    KVB::Interfaces::NodeMatrix* copyOfInput() const;

    PreCalculatePropertyDlg* m_panel = nullptr;
    KVB::Interfaces::NodeMatrix* m_calcResult = nullptr;
    QStringListModel* m_colList = nullptr;
    QStringListModel* m_colNames = nullptr;
    QStringListModel* m_rowList = nullptr;
    QStringListModel* m_rowNames = nullptr;
    std::unique_ptr<KVB::Calc::ExpressionCalculator> m_calculator;
    int m_targetKind = 0;
    DefineExpression* m_keypad = nullptr;
};
