/*
 * Saves and restores what a validation or prediction node records about its model and results, and
 * supplies the icon of each of the two kinds. One child element of the node's content holds it
 * all, written and read under the same attribute names, so a renamed attribute must change in both
 * methods. The response names go into a nested string list.
 */
#include "nodes/predict/NodeNewSampleResult.h"

#include <climits>

#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

void NodeNewSampleResult::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    QDomElement e = doc.createElement(QStringLiteral("NewSampleResult"));
    e.setAttribute(QStringLiteral("model"), XmlText::cleanText(m_modelGUID));
    e.setAttribute(QStringLiteral("modelName"), XmlText::cleanText(m_modelName));
    e.setAttribute(QStringLiteral("basicInfoName"), XmlText::cleanText(m_basicInfoName));
    e.setAttribute(QStringLiteral("yColumns"), m_yColumns);
    e.setAttribute(QStringLiteral("suggested"), m_suggested);
    e.setAttribute(QStringLiteral("components"), m_components);
    XMLIO::saveStringList(doc, e, QStringLiteral("YNames"), m_yNames, false);
    content.appendChild(e);
}

void NodeNewSampleResult::ReadFromXML_Content(QDomElement& content)
{
    // Without this element every member keeps its present value, which on a fresh node means 0 Y
    // columns, -1 suggested and 0 components.
    const QDomElement e = content.firstChildElement(QStringLiteral("NewSampleResult"));
    if (e.isNull())
        return;
    // Read whole before anything is taken.
    const int yColumns = NodeContentIO::readInt(e, QStringLiteral("yColumns"), 0, 0, 1 << 20);
    const int suggested = NodeContentIO::readInt(e, QStringLiteral("suggested"), -1, -1, INT_MAX);
    const int components = NodeContentIO::readInt(e, QStringLiteral("components"), 0, 0, 1 << 20);
    const QStringList yNames = XMLIO::readStringList(e, QStringLiteral("YNames"), false);
    // An attribute that is absent yields an empty string here, not an error.
    m_modelGUID = e.attribute(QStringLiteral("model"));
    m_modelName = e.attribute(QStringLiteral("modelName"));
    m_basicInfoName = e.attribute(QStringLiteral("basicInfoName"));
    m_yColumns = unsigned(yColumns);
    // Same rule as setSuggestedPC: a stored 0 becomes -1 while 3 stays 3, so no suggestion has a
    // single form.
    m_suggested = suggested < 1 ? -1 : suggested;
    m_components = components;
    m_yNames = yNames;
}

QString NodeValidation::GetIconPath() const
{
    return QStringLiteral(":/res/Model_Validation_Regression.png");
}

QString NodePrediction::GetIconPath() const
{
    return QStringLiteral(":/res/Model_Prediction_Regression.png");
}

} // namespace Interfaces
} // namespace KVB
