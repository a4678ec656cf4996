/*
 * Cleans two comma lists of 1-based variable numbers kept in line edits and converts them to
 * sorted 0-based indices for a command. Typed text and the exclude dialog's result pass through
 * one check, which rewrites the box and lists the dropped entries in its tool tip. The conversion
 * parses the text again with its own range test, so it does not depend on that check having run.
 */
#include "varsel/frame/VarSelectForcedLists.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include <set>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "project/DefineRangeDlg.h"
#include "varsel/frame/VarSelectFrameCore.h"

using namespace KVB::Interfaces;

// Without a variable count it returns an empty string and leaves the box and its tool tip as they
// were. With 10 variables, "3,12,7,3" becomes "3,7" and the tip names 12 as out of range and 3 as
// repetitive.
QString VarSelectForcedLists::checkForcedText(QLineEdit* edit, const QStringList& includeEntries, bool exclude)
{
    QStringList entries = edit->text().split(QLatin1Char(','), Qt::SkipEmptyParts);
    int n = 0;
    if (!m_frame.getVariableCount(n))
        return QString();
    // The loop walks this copy because it removes items from entries as it goes.
    const QStringList typed = entries;
    QString hadBeen, outOfRange, repetitive;
    for (const QString& e : typed) {
        if (exclude && includeEntries.contains(e)) {
            entries.removeOne(e);
            hadBeen += e + QLatin1Char(' ');
        }
        bool ok = false;
        const unsigned int v = e.toUInt(&ok);
        if (!ok || v < 1 || v > unsigned(n)) {
            entries.removeOne(e);
            outOfRange += e + QLatin1Char(' ');
        }
    }
    for (int i = 0; i < entries.size(); ++i) {
        bool removed = false;
        // Going backwards, removeAt shifts only positions already compared, and the first
        // occurrence stays in place.
        for (int j = entries.size() - 1; j > i; --j)
            if (entries.at(j) == entries.at(i)) {
                entries.removeAt(j);
                removed = true;
            }
        if (removed)
            repetitive += entries.at(i) + QLatin1Char(' ');
    }
    QString tip;
    if (!hadBeen.isEmpty())
        tip += hadBeen + QStringLiteral("had been in forceInclude lineEdit. ");
    if (!outOfRange.isEmpty())
        tip += outOfRange + QStringLiteral("are out of range. ");
    if (!repetitive.isEmpty())
        tip += repetitive + QStringLiteral("are repetitive. ");
    edit->setToolTip(tip);
    edit->setText(entries.join(QLatin1Char(',')));
    return tip;
}

void VarSelectForcedLists::checkLineEditIncludeContents()
{
    checkForcedText(m_frame.includeLineEdit, QStringList(), false);
}

void VarSelectForcedLists::checkLineEditExcludeContents()
{
    checkForcedText(m_frame.excludeLineEdit, m_frame.includeLineEdit->text().split(QLatin1Char(',')), true);
}

void VarSelectForcedLists::showDefineColRangeDlgInclude()
{
    NodeMatrix* matrix = m_frame.resolveWorkingMatrix();
    if (!matrix)
        return;
    DefineColRangeDlg dlg(matrix, m_frame.includeLineEdit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_frame.includeLineEdit->setText(dlg.rangeText());
    // The maximum is raised to fit the list but not lowered: four entries against a maximum of 2
    // ask for 4, while a maximum of 6 stays.
    const int count = m_frame.includeLineEdit->text().split(QLatin1Char(',')).size();
    if (m_frame.maxVarNumSpinBox->value() < count)
        m_frame.maxVarNumSpinBox->setValue(count);
}

void VarSelectForcedLists::showDefineColRangeDlgExclude()
{
    NodeMatrix* matrix = m_frame.resolveWorkingMatrix();
    if (!matrix)
        return;
    DefineColRangeDlg dlg(matrix, m_frame.excludeLineEdit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_frame.excludeLineEdit->setText(dlg.rangeText());
    // setText does not emit editingFinished, so the check has to be called here.
    checkLineEditExcludeContents();
}

VarSelectForcedLists::IndexVector VarSelectForcedLists::indicesOf(const QString& text)
{
    if (text.isEmpty())
        return IndexVector();
    int n = 0;
    if (!m_frame.getVariableCount(n))
        return IndexVector();
    // The set sorts and merges repeats, so "3,1,3" gives 0 and 2.
    std::set<unsigned int> kept;
    for (const QString& part : text.split(QLatin1Char(','))) {
        // toUInt returns 0 for text that is not a number, and the lower bound then drops it.
        const unsigned int v = part.trimmed().toUInt();
        if (v >= 1 && v <= unsigned(n))
            kept.insert(v - 1);
    }
    IndexVector out(kept.size());
    arma::uword i = 0;
    for (unsigned int v : kept)
        out(i++) = v;
    return out;
}

VarSelectForcedLists::IndexVector VarSelectForcedLists::forceIncludeIndices()
{
    return m_frame.includeLineEdit ? indicesOf(m_frame.includeLineEdit->text()) : IndexVector();
}

VarSelectForcedLists::IndexVector VarSelectForcedLists::forceExcludeIndices()
{
    return m_frame.excludeLineEdit ? indicesOf(m_frame.excludeLineEdit->text()) : IndexVector();
}

void VarSelectForcedLists::writeFixedParameters(NodeCommandVarSel* command)
{
    if (command)
        command->setParm0(m_frame.thresholdSpinBox->value(), m_frame.maxVarNumSpinBox->value(), forceIncludeIndices(),
                          forceExcludeIndices());
}
