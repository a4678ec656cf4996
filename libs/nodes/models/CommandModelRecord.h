#pragma once

#include "nodes/core/NodeBase.h"
#include "nodes/models/ModelParms.h"

namespace KVB {
namespace Interfaces {

// Default parameters of a latent-variable model command, as one record of
// NodeDefultValue: the scalars of ModelScalars, declared by the same fields
// as the commands' (under <ModelDefaults>). The method's own record class
// gives its algorithm range and default, and the setters its panel calls;
// a setter takes the values only when all are in range, else keeps the old
// ones and returns false.
class CommandModelRecord : public NodeBase
{
    Q_OBJECT
public:
    explicit CommandModelRecord(const QString& name = QString(), NodeBase* parent = nullptr);

    const ModelScalars& parms() const { return m_parms; }
    // Takes parms when the record's table accepts them; false and nothing changed otherwise.
    bool setParms(const ModelScalars& parms);

    int getAlgorithm() const { return m_parms.algorithm; }
    int getCVType() const { return m_parms.cvType; }
    int getCVYOrder() const { return m_parms.cvYOrder; }
    int getFold() const { return m_parms.fold; }
    int getMaxPC() const { return m_parms.maxPC; }
    int getMaxPCPara() const { return m_parms.maxPC; }
    int getStartIndex() const { return m_parms.start; }
    int getCenterMethod() const { return m_parms.center; }
    int getScaleMethod() const { return m_parms.scale; }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    // The declaration of a record whose algorithm codes run from 0 to maxAlgorithm.
    static ParmTable recordTable(const char* owner, int maxAlgorithm, int defaultAlgorithm);
    // The record class's declaration; its constructor calls reset().
    virtual const ParmTable& table() const = 0;
    // Sets the declared defaults.
    void reset() { table().reset(&m_parms); }
    // The typed setters' common part: every scalar at once, taken when the
    // table accepts them all.
    bool setScalars(int algorithm, int cvType, int yOrder, int fold, int maxPC, int start, int center, int scale);
    // Centring and scaling, the others kept.
    bool setCenterScale(int center, int scale);

private:
    ModelScalars m_parms;
};

} // namespace Interfaces
} // namespace KVB
