/*
 * Lets the user pick the dependent variables of a run and hands their names back. fill() puts the
 * same y titles into a combo and a checkable menu, showKind() stores the kind and shows the widget
 * that fits it, and namesForRun() reads the names from that widget. build() must come first, since
 * it makes the widgets the other methods work on.
 */
#include "modeling/ModifyYChoice.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include "base/ButtonWithNotDisappearMenu.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

QGridLayout* ModifyYChoice::build(QWidget* frame)
{
    auto* yGrid = new QGridLayout;
    m_label = new QLabel(tr("Dependent Variable y Selection"), frame);
    m_box = new QComboBox(frame);
    m_multi = new ButtonWithNotDisappearMenu(tr("Dependent Variable y Selection"), frame);
    m_multi->setEnabled(false);
    m_note = new QLabel(
        tr("(The First y (y1) will be Applied for Variable Selection or OSC Pre-treatment etc., if Involved.)"), frame);
    yGrid->addWidget(m_label, 0, 0);
    yGrid->addWidget(m_box, 0, 1);
    // Shares cell (0, 1) with the combo; showKind() leaves at most one of the two visible.
    yGrid->addWidget(m_multi, 0, 1);
    yGrid->addWidget(m_note, 1, 0, 1, 2);
    yGrid->setColumnStretch(1, 1);
    return yGrid;
}

void ModifyYChoice::clear()
{
    m_box->clear();
    if (QMenu* menu = m_multi->menu())
        menu->clear();
    m_multi->clearCheckedOrder();
}

void ModifyYChoice::fill(NodeBase* node)
{
    // Without this a second call would append the new titles to the old ones.
    clear();
    NodeMatrix* matrix = qobject_cast<NodeMatrix*>(node);
    // A subset takes its titles from its parent matrix. A node that is neither leaves matrix null,
    // so both lists stay empty and the button is disabled.
    if (auto* set = qobject_cast<NodeMatrixSubSet*>(node))
        matrix = set->getParentMatrix();
    const QVector<QString> titles = matrix ? matrix->getY_Title() : QVector<QString>();
    for (const QString& t : titles) {
        m_box->addItem(t);
        // The menu owns the action, so QMenu::clear() in clear() deletes it with the old titles.
        auto* action = new QAction(t, m_multi->menu());
        action->setCheckable(true);
        QObject::connect(action, &QAction::triggered, m_multi,
                         &ButtonWithNotDisappearMenu::on_action_triggered_ordered);
        m_multi->menu()->addAction(action);
    }
    m_multi->setEnabled(!titles.isEmpty());
}

void ModifyYChoice::resetMulti(bool enabled)
{
    m_multi->setText(tr("Dependent Variable y Selection"));
    m_multi->clearCheckedOrder();
    m_multi->setEnabled(enabled);
}

void ModifyYChoice::showKind(int kind)
{
    m_kind = kind;
    m_label->setVisible(m_kind != 0);
    m_box->setVisible(m_kind == 1);
    m_multi->setVisible(m_kind == 2 || m_kind == 3);
    m_note->setVisible(m_kind == 2 || m_kind == 3);
}

bool ModifyYChoice::namesForRun(QWidget* dialog, QStringList& yNames) const
{
    auto warnOnY = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, tr("Warning!"), text, QMessageBox::Ok);
    };
    if (m_kind == 1) {
        if (m_box->currentText().isEmpty()) {
            warnOnY(nullptr, tr("Please Select Dependent Variable y First."));
            return false;
        }
        yNames << m_box->currentText();
    } else if (m_kind == 2 || m_kind == 3) {
        yNames = m_multi->checkedTextsInOrder();
        // Tested before the empty case: under kind 3 no tick and one tick both end here, so the
        // test below only matters for kind 2.
        if (m_kind == 3 && yNames.size() < 2) {
            warnOnY(dialog, tr("Please Check Data Length of Dependent Variable y."));
            return false;
        }
        if (yNames.isEmpty()) {
            warnOnY(dialog, tr("Please Select Dependent Variable y First."));
            return false;
        }
    } else {
        yNames << QString();
    }
    return true;
}
