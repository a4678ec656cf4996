/*
 * Writes a matrix's content into one MatrixData element and reads it back. Save and read have to
 * agree on element names, attribute names and the flag passed with each list, so a new field needs
 * a line in both. The class tables are built by hand here, as Table elements named by Y column
 * that hold Class elements. Reading ends by giving an absent X or Y the width or height of the
 * values, so that later edits find matching sizes.
 */
#include "nodes/matrix/NodeMatrixXml.h"

#include <QCoreApplication>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"
#include "nodes/matrix/MatrixLines.h"

namespace KVB {
namespace Interfaces {

// Appends without replacing: a second call on the same content element would leave two MatrixData
// elements, of which read takes the first.
void NodeMatrixXml::save(QDomDocument& doc, QDomElement& content, const NodeMatrixContent& c,
                         const QStringList& additionalInfo)
{
    QDomElement e = doc.createElement(QStringLiteral("MatrixData"));
    XMLIO::saveMemberMatrix(doc, e, QStringLiteral("Values"), c.data);
    XMLIO::saveMemberMatrix(doc, e, QStringLiteral("X"), c.x);
    XMLIO::saveMemberMatrix(doc, e, QStringLiteral("Y"), c.y);
    XMLIO::saveStringLists(doc, e, QStringLiteral("RowNames"), c.rowNames, false);
    XMLIO::saveStringLists(doc, e, QStringLiteral("ColNames"), c.colNames, false);
    XMLIO::saveStringList(doc, e, QStringLiteral("RowNamesTitles"), MatrixLines::toStringList(c.rowNamesTitles), false);
    XMLIO::saveStringList(doc, e, QStringLiteral("ColNamesTitles"), MatrixLines::toStringList(c.colNamesTitles), false);
    XMLIO::saveStringList(doc, e, QStringLiteral("XTitles"), MatrixLines::toStringList(c.xTitles), false);
    XMLIO::saveStringList(doc, e, QStringLiteral("YTitles"), MatrixLines::toStringList(c.yTitles), false);
    // The flag is true for GUID lists and false for names and titles, and read passes the same
    // value for the same element.
    XMLIO::saveStringList(doc, e, QStringLiteral("RowGUIDs"), c.rowGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("ColGUIDs"), c.colGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("XRowGUIDs"), c.xRowGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("YColGUIDs"), c.yColGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("RowNamesGUIDs"), c.rowNamesGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("ColNamesGUIDs"), c.colNamesGUIDs, true);
    QDomElement tables = doc.createElement(QStringLiteral("ClassTables"));
    for (auto t = c.classTables.begin(); t != c.classTables.end(); ++t) {
        QDomElement te = doc.createElement(QStringLiteral("Table"));
        te.setAttribute(QStringLiteral("yColumn"), XmlText::cleanText(t.key()));
        // Inside this loop c is the class entry and hides the content parameter of that name, so
        // the matrix's content cannot be reached here.
        for (auto c = t.value().begin(); c != t.value().end(); ++c) {
            QDomElement ce = doc.createElement(QStringLiteral("Class"));
            // The map key is what gets stored. On reading it becomes both the key and classValue,
            // so the two are equal afterwards.
            ce.setAttribute(QStringLiteral("value"), c.key());
            ce.setAttribute(QStringLiteral("name"), XmlText::cleanText(c.value().name));
            // HexArgb keeps the alpha channel, for example #80ff0000 for a half-transparent red,
            // and the QColor string constructor used in read understands that form.
            ce.setAttribute(QStringLiteral("color"), c.value().color.name(QColor::HexArgb));
            ce.setAttribute(QStringLiteral("style"), c.value().style);
            te.appendChild(ce);
        }
        tables.appendChild(te);
    }
    e.appendChild(tables);
    XMLIO::saveStringList(doc, e, QStringLiteral("AdditionalInfo"), additionalInfo, false);
    content.appendChild(e);
}

// Expects a freshly made c: without MatrixData its members keep what they hold, and classTables is
// added to, not cleared. When a class is rejected, c stays partly filled, since the matrices and
// lists are assigned before the classes are checked.
void NodeMatrixXml::read(const QDomElement& content, NodeMatrixContent& c, QStringList& additionalInfo)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("MatrixData"));
    if (!e.isNull()) {
        c.data = XMLIO::readMatrix(e, QStringLiteral("Values"));
        c.x = XMLIO::readMatrix(e, QStringLiteral("X"));
        c.y = XMLIO::readMatrix(e, QStringLiteral("Y"));
        c.rowNames = XMLIO::readStringLists(e, QStringLiteral("RowNames"), false);
        c.colNames = XMLIO::readStringLists(e, QStringLiteral("ColNames"), false);
        c.rowNamesTitles = MatrixLines::toVector(XMLIO::readStringList(e, QStringLiteral("RowNamesTitles"), false));
        c.colNamesTitles = MatrixLines::toVector(XMLIO::readStringList(e, QStringLiteral("ColNamesTitles"), false));
        c.xTitles = MatrixLines::toVector(XMLIO::readStringList(e, QStringLiteral("XTitles"), false));
        c.yTitles = MatrixLines::toVector(XMLIO::readStringList(e, QStringLiteral("YTitles"), false));
        c.rowGUIDs = XMLIO::readStringList(e, QStringLiteral("RowGUIDs"), true);
        c.colGUIDs = XMLIO::readStringList(e, QStringLiteral("ColGUIDs"), true);
        c.xRowGUIDs = XMLIO::readStringList(e, QStringLiteral("XRowGUIDs"), true);
        c.yColGUIDs = XMLIO::readStringList(e, QStringLiteral("YColGUIDs"), true);
        c.rowNamesGUIDs = XMLIO::readStringList(e, QStringLiteral("RowNamesGUIDs"), true);
        c.colNamesGUIDs = XMLIO::readStringList(e, QStringLiteral("ColNamesGUIDs"), true);
        const QDomElement tables = e.firstChildElement(QStringLiteral("ClassTables"));
        // Without a ClassTables element, tables is null and so is its first child, and the loop
        // does not run.
        for (QDomElement te = tables.firstChildElement(QStringLiteral("Table")); !te.isNull();
             te = te.nextSiblingElement(QStringLiteral("Table"))) {
            QMap<int, ClassProperty> classes;
            for (QDomElement ce = te.firstChildElement(QStringLiteral("Class")); !ce.isNull();
                 ce = ce.nextSiblingElement(QStringLiteral("Class"))) {
                bool okValue = false, okStyle = false;
                ClassProperty cp;
                // A missing value attribute reads as an empty string, which toInt rejects, while a
                // missing style falls back to 0 and passes. An unreadable colour raises no error
                // and gives an invalid QColor.
                cp.classValue = ce.attribute(QStringLiteral("value")).toInt(&okValue);
                cp.style = ce.attribute(QStringLiteral("style"), QStringLiteral("0")).toInt(&okStyle);
                cp.name = ce.attribute(QStringLiteral("name"));
                cp.color = QColor(ce.attribute(QStringLiteral("color")));
                if (!okValue || !okStyle)
                    throw FileFormatError(QCoreApplication::translate("KVB::Interfaces::NodeMatrixXml",
                                                                      "class \"%1\" has no valid value or style")
                                              .arg(cp.name.left(60)));
                // If a value occurs twice in one table, the later class replaces the earlier one.
                classes.insert(cp.classValue, cp);
            }
            c.classTables.insert(te.attribute(QStringLiteral("yColumn")), classes);
        }
        additionalInfo = XMLIO::readStringList(e, QStringLiteral("AdditionalInfo"), false);
    }
    // A matrix without X rows or Y columns may be stored as 0 x 0.
    if (c.x.n_elem == 0 && c.xRowGUIDs.isEmpty())
        c.x.set_size(0, c.data.n_cols);
    // With 10 x 5 values, x becomes 0 x 5 and y becomes 10 x 0. The shape matters although nothing
    // is stored in it: inserting columns into X at position 5 would be out of range on 0 x 0. If
    // GUIDs exist without elements, the sizes really disagree and are left as read.
    if (c.y.n_elem == 0 && c.yColGUIDs.isEmpty())
        c.y.set_size(c.data.n_rows, 0);
}

} // namespace Interfaces
} // namespace KVB
