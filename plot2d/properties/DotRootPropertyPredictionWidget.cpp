/*
 * Lets the user switch point labels on and choose a label source for each of two sample sets. The
 * constructor fills the controls from the node's record, if there is one, and connects them last.
 * Each slot then stores its control's state in the record and emits signal_labelChanged, so
 * listeners find both the control and the record up to date. Without a record the panel still
 * works and signals, but nothing is stored.
 */
#include "plot2d/properties/DotRootPropertyPredictionWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/DotRootPropertyPrediction.h"

using namespace KVB::Interfaces;

DotRootPropertyPredictionWidget::DotRootPropertyPredictionWidget(NodeMatrixSubSetPlot* node,
                                                                 const QVector<QString>& titles1,
                                                                 const QVector<QString>& titles2,
                                                                 const QString& caption1, const QString& caption2,
                                                                 QWidget* parent)
    : QWidget(parent),
      m_node(node),
      m_record(node ? node->findProperty<DotRootPropertyPrediction>(NodeMatrixSubSetPlot::dotRootPredictionKey())
                    : nullptr),
      m_titles1(titles1),
      m_titles2(titles2)
{
    auto* grid = new QGridLayout;
    auto* checkRow = new QHBoxLayout;
    m_labelCheck = new QCheckBox(tr("Label Visible"), this);
    m_labelCheck->setObjectName(QStringLiteral("labelCheck"));
    checkRow->addWidget(m_labelCheck);
    checkRow->addStretch();
    grid->addLayout(checkRow, 0, 0, 1, 2);
    auto box = [this](const QVector<QString>& titles) {
        auto* b = new QComboBox(this);
        // The extra first entry shifts the titles by one: with two titles the box has three
        // entries, "No." at 0 and the titles at 1 and 2. The record stores these box indexes.
        b->addItem(tr("No."));
        for (const QString& t : titles)
            b->addItem(t);
        return b;
    };
    grid->addWidget(new QLabel(caption1, this), 1, 0);
    m_box1 = box(m_titles1);
    m_box1->setObjectName(QStringLiteral("labelColumn1"));
    grid->addWidget(m_box1, 1, 1);
    grid->addWidget(new QLabel(caption2, this), 2, 0);
    m_box2 = box(m_titles2);
    m_box2->setObjectName(QStringLiteral("labelColumn2"));
    grid->addWidget(m_box2, 2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch();

    if (m_record) {
        m_labelCheck->setChecked(m_record->labelVisible);
        // The titles may have changed since the index was saved. With three entries a saved 3 is
        // out of range, so the box stays on "No." while the record keeps 3 until the user picks
        // another entry.
        if (m_record->labelSource1 >= 0 && m_record->labelSource1 < m_box1->count())
            m_box1->setCurrentIndex(m_record->labelSource1);
        if (m_record->labelSource2 >= 0 && m_record->labelSource2 < m_box2->count())
            m_box2->setCurrentIndex(m_record->labelSource2);
    }
    // Taken from the check box and not from the record, so that without a record both boxes start
    // disabled, matching the unchecked box.
    m_box1->setEnabled(m_labelCheck->isChecked());
    m_box2->setEnabled(m_labelCheck->isChecked());
    if (parent)
        resize(parent->size());
    // Connected only now, so that filling and presetting the controls neither writes to the record
    // nor emits the signal.
    connect(m_labelCheck, &QCheckBox::stateChanged, this, &DotRootPropertyPredictionWidget::slot_checkbox);
    connect(m_box1, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DotRootPropertyPredictionWidget::slot_combobox1);
    connect(m_box2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DotRootPropertyPredictionWidget::slot_combobox2);
}

// Switching labels off only disables the two boxes; their selection stays and applies again when
// labels are switched back on.
void DotRootPropertyPredictionWidget::slot_checkbox()
{
    const bool on = m_labelCheck->isChecked();
    if (m_record)
        m_record->labelVisible = on;
    m_box1->setEnabled(on);
    m_box2->setEnabled(on);
    emit signal_labelChanged();
}

void DotRootPropertyPredictionWidget::slot_combobox1()
{
    if (m_record)
        m_record->labelSource1 = m_box1->currentIndex();
    emit signal_labelChanged();
}

// Stores the box index and not the position in m_titles2, so the first title is saved as 1.
void DotRootPropertyPredictionWidget::slot_combobox2()
{
    if (m_record)
        m_record->labelSource2 = m_box2->currentIndex();
    emit signal_labelChanged();
}
