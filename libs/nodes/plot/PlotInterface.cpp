/*
 * Keeps a plot's settings within their valid codes and carries them to and from the attributes of
 * an XML element. A bad code is treated differently by route: the constructor replaces it with a
 * default, the setters ignore it, and reading throws FileFormatError. The code setters call
 * plotSettingsChanged after a real change, while reading assigns the members directly without that
 * call.
 */
#include "nodes/plot/PlotInterface.h"

#include <QCoreApplication>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

namespace {
// A range check like this relies on the curve types having consecutive values from PlotLine to
// PlotImage; a type added outside these bounds would be rejected everywhere.
bool validCurveType(int t) { return t >= PlotLine && t <= PlotImage; }
bool validBinary(int t) { return t == 0 || t == 1; }

// A missing attribute returns the fallback without checking it. Text that is no number and a
// number that fails valid both throw, so exteriorType="2" is refused by validBinary.
int readCode(const QDomElement& e, const QString& name, int fallback, bool (*valid)(int))
{
    if (!e.hasAttribute(name))
        return fallback;
    // toInt returns 0 for unreadable text, and 0 is a valid binary code, so ok has to be tested as
    // well as the value.
    bool ok = false;
    const int v = e.attribute(name).toInt(&ok);
    if (!ok || !valid(v))
        throw FileFormatError(QCoreApplication::translate("KVB::Interfaces::PlotInterface",
                                                          "plot settings: %1 holds \"%2\"")
                                  .arg(name, e.attribute(name).left(40)));
    return v;
}

// Accepts exactly "1" or "0", the two forms savePlotInterface writes; "true" or an empty value
// throws.
bool readFlag(const QDomElement& e, const QString& name, bool fallback)
{
    if (!e.hasAttribute(name))
        return fallback;
    const QString t = e.attribute(name);
    if (t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("0"))
        return false;
    throw FileFormatError(
        QCoreApplication::translate("KVB::Interfaces::PlotInterface", "plot settings: %1 holds \"%2\"")
            .arg(name, t.left(40)));
}
} // namespace

// As an axis key this asks for running numbers instead of naming a line of the matrix.
QString PlotInterface::numberFromOneKey()
{
    return QStringLiteral("theNumberFromOne");
}

PlotInterface::PlotInterface(int rowColType, int curveType)
    : m_curveType(validCurveType(curveType) ? curveType : PlotLine),
      m_rowColType(validBinary(rowColType) ? rowColType : PlotRowFirst),
      m_axisXKey(numberFromOneKey())
{
}

PlotInterface::~PlotInterface() = default;

// Empty here. The setters call it after storing the new value, so code run from it sees the new
// setting.
void PlotInterface::plotSettingsChanged()
{
}

void PlotInterface::setPlotCurveType(int type)
{
    // Returning on an unchanged value as well avoids a needless plotSettingsChanged call.
    if (!validCurveType(type) || type == m_curveType)
        return;
    m_curveType = type;
    plotSettingsChanged();
}

void PlotInterface::setPlotRowColType(int type)
{
    if (!validBinary(type) || type == m_rowColType)
        return;
    m_rowColType = type;
    plotSettingsChanged();
}

void PlotInterface::setExteriorPlotType(int type)
{
    if (!validBinary(type) || type == m_exteriorType)
        return;
    m_exteriorType = type;
    plotSettingsChanged();
}

void PlotInterface::setPlotInterface(const QString& axisXKey, const QString& axisYKey, int exteriorType,
                                     bool axisXNumeric, bool axisYNumeric, const QString& symbolColumnKey)
{
    // Keys and flags are stored before setExteriorPlotType, because that call may run
    // plotSettingsChanged, which must find them already in place. An invalid exterior type is
    // ignored there, but the keys and flags still take effect.
    m_axisXKey = axisXKey;
    m_axisYKey = axisYKey;
    m_axisXNumeric = axisXNumeric;
    m_axisYNumeric = axisYNumeric;
    m_symbolColumnKey = symbolColumnKey;
    setExteriorPlotType(exteriorType);
}

void PlotInterface::savePlotInterface(QDomElement& e) const
{
    // The attribute names must match those in readPlotInterface: a name changed on one side only
    // would be taken as missing on reading, and the current value would silently stay.
    e.setAttribute(QStringLiteral("curveType"), m_curveType);
    e.setAttribute(QStringLiteral("rowColType"), m_rowColType);
    e.setAttribute(QStringLiteral("exteriorType"), m_exteriorType);
    e.setAttribute(QStringLiteral("axisXKey"), XmlText::cleanText(m_axisXKey));
    e.setAttribute(QStringLiteral("axisXNumeric"), m_axisXNumeric ? 1 : 0);
    e.setAttribute(QStringLiteral("axisYKey"), XmlText::cleanText(m_axisYKey));
    e.setAttribute(QStringLiteral("axisYNumeric"), m_axisYNumeric ? 1 : 0);
    e.setAttribute(QStringLiteral("symbolColumnKey"), XmlText::cleanText(m_symbolColumnKey));
    e.setAttribute(QStringLiteral("resultPlot"), m_resultPlot ? 1 : 0);
    e.setAttribute(QStringLiteral("secondPlot"), m_secondPlot ? 1 : 0);
    e.setAttribute(QStringLiteral("pageStateFixed"), m_pageStateFixed ? 1 : 0);
    e.setAttribute(QStringLiteral("markingEnabled"), m_markingEnabled ? 1 : 0);
    e.setAttribute(QStringLiteral("resultRowsMarked"), m_resultRowsMarked ? 1 : 0);
}

void PlotInterface::readPlotInterface(const QDomElement& e)
{
    if (e.isNull())
        return;
    // Read everything before changing anything, so a bad value leaves the
    // settings as they were.
    const int curve = readCode(e, QStringLiteral("curveType"), m_curveType, validCurveType);
    // The current values serve as fallbacks, so an element that holds only some attributes changes
    // only those settings.
    const int rowCol = readCode(e, QStringLiteral("rowColType"), m_rowColType, validBinary);
    const int exterior = readCode(e, QStringLiteral("exteriorType"), m_exteriorType, validBinary);
    const bool xNum = readFlag(e, QStringLiteral("axisXNumeric"), m_axisXNumeric);
    const bool yNum = readFlag(e, QStringLiteral("axisYNumeric"), m_axisYNumeric);
    const bool result = readFlag(e, QStringLiteral("resultPlot"), m_resultPlot);
    const bool second = readFlag(e, QStringLiteral("secondPlot"), m_secondPlot);
    const bool page = readFlag(e, QStringLiteral("pageStateFixed"), m_pageStateFixed);
    const bool marking = readFlag(e, QStringLiteral("markingEnabled"), m_markingEnabled);
    const bool resultRows = readFlag(e, QStringLiteral("resultRowsMarked"), m_resultRowsMarked);

    // Nothing from here on rejects a value: the codes and flags have been checked, and the keys
    // are taken as any text.
    m_curveType = curve;
    m_rowColType = rowCol;
    m_exteriorType = exterior;
    // attribute() returns an empty string for a missing attribute, so without this test an absent
    // key would wipe the current one. An attribute that is present but empty does set an empty
    // key.
    if (e.hasAttribute(QStringLiteral("axisXKey")))
        m_axisXKey = e.attribute(QStringLiteral("axisXKey"));
    if (e.hasAttribute(QStringLiteral("axisYKey")))
        m_axisYKey = e.attribute(QStringLiteral("axisYKey"));
    if (e.hasAttribute(QStringLiteral("symbolColumnKey")))
        m_symbolColumnKey = e.attribute(QStringLiteral("symbolColumnKey"));
    m_axisXNumeric = xNum;
    m_axisYNumeric = yNum;
    m_resultPlot = result;
    m_secondPlot = second;
    m_pageStateFixed = page;
    m_markingEnabled = marking;
    m_resultRowsMarked = resultRows;
}

} // namespace Interfaces
} // namespace KVB
