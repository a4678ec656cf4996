#pragma once

#include "workflow/tabs/ResultTabSpec.h"

class QWidget;

// The result tabs of one model kind on its base (modeling, validation or
// prediction): built from the row of ResultTabSpec that names the node's
// class. Constructed with the plot ribbon page, the node cast to its class
// and the parent; never updated afterwards. Each kind's class name is an
// alias of one of these (ResultTabWidgets.h).
template <class Base, class Node>
class KindTabWidget : public Base
{
public:
    using NodeClass = Node;

    KindTabWidget(typename Base::PlotPageArg plotPage, Node* node, QWidget* parent = nullptr)
        : Base(plotPage, node, parent), m_node(node)
    {
        this->buildTabs(resultTabSpec(Node::staticMetaObject));
    }

    Node* node() const { return m_node; }

private:
    Node* m_node;
};
