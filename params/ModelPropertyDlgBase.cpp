/*
 * Turns the field and label lists a subclass has filled into a grid, and funnels each field's
 * change signal into one signal that runs the subclass's slot.
 */
#include "params/ModelPropertyDlgBase.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

ModelPropertyDlgBase::ModelPropertyDlgBase(QObject* node, QWidget* parent)
    : QGroupBox(tr("Parameters Setting."), parent)
    , m_node(node)
{
    // The slot is virtual, so the call reaches the subclass. Nothing emits the signal until
    // createGridLayout has connected the fields, which is why a subclass calls that last, after
    // filling them.
    connect(this, &ModelPropertyDlgBase::signal_ValueChanged, this, &ModelPropertyDlgBase::slot_ValueChanged);
}

void ModelPropertyDlgBase::createGridLayout()
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < widgetList.size(); ++i) {
        QWidget* w = widgetList[i];
        if (auto* combo = qobject_cast<QComboBox*>(w))
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &ModelPropertyDlgBase::signal_ValueChanged);
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModelPropertyDlgBase::signal_ValueChanged);
        else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(w))
            connect(decimal, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                    &ModelPropertyDlgBase::signal_ValueChanged);
        else if (!w)
            w = new QWidget(this);
        // Each pair takes two grid columns: entry 3 goes to row 1 with its label in column 2 and
        // its field in column 3.
        const int row = i / 2;
        const int column = (i % 2) * 2;
        // A label list shorter than the widget list gives an empty caption here, since value()
        // returns a default string past the end.
        grid->addWidget(new QLabel(labelList.value(i)), row, column);
        grid->addWidget(w, row, column + 1);
    }
    setLayout(grid);
}
