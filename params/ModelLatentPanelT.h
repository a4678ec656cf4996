#pragma once

#include <QObject>

#include "nodes/settings/NodeDefultValue.h"

// One member of a family of latent-variable model panels as a row of
// template arguments: Base gives the fields (a ModelLatentPanelBase with the
// family's algorithm items), Command the command class the panel binds to,
// Record the class of its entry among the stored defaults (found under
// Command::defaultKey()), Algorithm the code type of the command's setParm
// and the record's setDefaultParm, and WithYWeights whether that setParm
// takes a row of y weights.
//
// The member class declares Q_OBJECT, inherits the constructor and
// re-declares setValueToNode as a slot of its own meta-object.
template <class Base, class Command, class Record, class Algorithm, bool WithYWeights>
class ModelLatentPanelT : public Base
{
public:
    // node: the command (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelLatentPanelT(QObject* node, QWidget* parent = nullptr)
        : Base(node, parent)
    {
        this->template bindTo<Command>(node);
    }

    bool setParaDefaultValue() override { return this->show(record()); }
    bool saveParaDefaultValue() override { return this->template store<Algorithm>(record()); }
    bool readParaFromNode() override { return this->show(qobject_cast<const Command*>(this->node())); }

protected:
    bool setValueToNode() override
    {
        return this->template write<Algorithm, WithYWeights>(qobject_cast<Command*>(this->node()));
    }

private:
    static Record* record()
    {
        return KVB::Interfaces::NodeDefultValue::Instance()->getDefault<Record>(Command::defaultKey());
    }
};
