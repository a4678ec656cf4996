#include "varsel/VarSelectBaseWidget.h"

VarSelectBaseWidget::VarSelectBaseWidget(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                                         QWidget* parent)
    : QWidget(parent), m_holder(holder), m_data(data)
{
}
