#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QVector>

namespace KVB {
namespace Interfaces {

// A command's scalar parameters kept by name, each with its default and its
// accepted range: the commands whose computations come later hold their
// parameters this way, so that the method catalogue, the batches and the
// project files carry them already. A value outside its range (or an
// integer parameter given a fraction) is refused, by setParm and by the
// reader alike.
class NamedParameters
{
public:
    // Adds a parameter (names are XML attribute names: letters and digits).
    void defineParm(const QString& name, double value, double min, double max, bool integer);

    QStringList parmNames() const;
    bool hasParm(const QString& name) const;
    // The value, or NaN for a name that is not defined.
    double parm(const QString& name) const;
    // Sets the value when it is in range; false (and nothing changed) otherwise.
    bool setParm(const QString& name, double value);
    double parmMin(const QString& name) const;
    double parmMax(const QString& name) const;

    // One element <Parameters name="value" .../> in content.
    void saveParms(QDomDocument& doc, QDomElement& content) const;
    // Reads the values found in content's <Parameters>; a value that is no
    // number or out of range raises FileFormatError and changes nothing.
    void readParms(const QDomElement& content, const QString& owner);
    // Takes the values of the parameters both define.
    void copyParms(const NamedParameters& other);

private:
    struct Parm
    {
        QString name;
        double value = 0;
        double min = 0;
        double max = 0;
        bool integer = false;
    };
    int find(const QString& name) const;
    static bool accepts(const Parm& p, double value);

    QVector<Parm> m_parms;
};

} // namespace Interfaces
} // namespace KVB
