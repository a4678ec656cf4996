#pragma once

#include <QComboBox>
#include <QPointer>

#include "nodes/matrix/NodeMatrix.h"

#include "plot2d/view/SuperMdiPlotItemBase.h"

class SuperMdiMatrixSubSetPlotInternal;


// One item of an internal overlay: a line of the X matrix against a line of
// the Y matrix (both rows or both columns, each chosen in its own ribbon
// selector), drawn as line or scatter.
class SuperInternalMdiPlotItem : public SuperMdiPlotItemBase
{
    Q_OBJECT
public:
    SuperInternalMdiPlotItem(QString guid, QwtPlotEx* plotWidget, KVB::Interfaces::NodeBase* node);
    ~SuperInternalMdiPlotItem() override;

    QComboBox* xSelector() const { return m_xSelector; }
    QComboBox* ySelector() const { return m_ySelector; }
    KVB::Interfaces::NodeMatrix* xMatrix() const { return m_xMatrix; }
    KVB::Interfaces::NodeMatrix* yMatrix() const { return m_yMatrix; }
    SuperMdiMatrixSubSetPlotInternal* window() const { return m_window; }
    void setWindow(SuperMdiMatrixSubSetPlotInternal* window) { m_window = window; }

    void restyle(int style) override;

public slots:
    void plot() override;
    void showMatrix() override;

protected:
    QWidget* makePanel(QWidget* parent) override;

private:
    QPointer<QComboBox> m_xSelector;
    QPointer<QComboBox> m_ySelector;
    SuperMdiMatrixSubSetPlotInternal* m_window = nullptr;
    QPointer<KVB::Interfaces::NodeMatrix> m_xMatrix;
    QPointer<KVB::Interfaces::NodeMatrix> m_yMatrix;
};
