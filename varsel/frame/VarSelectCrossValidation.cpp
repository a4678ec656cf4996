/*
 * Manages the division of samples into cross-validation segments, held both as a table and as
 * m_segments, one segment number per sample. Each table row is a segment with its number, its
 * sample count and a comma-separated list of sample numbers from 1. For computed divisions
 * showTable leads through findValOfThirdCol to showSegments. Custom edits go from
 * readCol3ToLineEdit to writeLineEditToCol3, whose signal leads to updateWholeTableWiget and then
 * updateNotFoundLineEdit; m_currentSegRow names the row being edited. currentCVIndex delivers the
 * division, and checkSampleTable tests it beforehand.
 */
#include "varsel/frame/VarSelectCrossValidation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <set>

#include "algorithms/models/Gfun.h"
#include "nodes/matrix/NodeMatrix.h"
#include "project/DefineRangeDlg.h"
#include "varsel/frame/VarSelectFrameCore.h"

using namespace KVB::Interfaces;

// Takes the largest count in column 1, so that column must be current; -1 means there is no row or
// no count.
int VarSelectCrossValidation::maxSamplesInSegment() const
{
    if (!m_frame.sampleTable || m_frame.sampleTable->rowCount() == 0)
        return -1;
    int best = -1;
    for (int r = 0; r < m_frame.sampleTable->rowCount(); ++r) {
        QTableWidgetItem* item = m_frame.sampleTable->item(r, 1);
        if (!item || item->text().isEmpty())
            continue;
        best = std::max(best, item->text().toInt());
    }
    return best;
}

void VarSelectCrossValidation::selectCVType(int kind)
{
    // Kinds 1 to 4 are used as combo positions; anything else, such as 7, falls back to entry 0.
    if (m_frame.cvTypeComboBox)
        m_frame.cvTypeComboBox->setCurrentIndex(kind >= 1 && kind <= 4 ? kind : 0);
}

int VarSelectCrossValidation::currentCVType() const
{
    // The position is compared with the KVB::CV_Type values and cast to that type, so the combo
    // entries must keep the order of the enum.
    return m_frame.cvTypeComboBox ? m_frame.cvTypeComboBox->currentIndex() : 0;
}

void VarSelectCrossValidation::setSamplesPerSegValue(int segments)
{
    int n = 0;
    if (segments == 0 || !m_frame.getSampleCount(n))
        return;
    // Integer division drops the remainder: 50 samples in 7 segments show 7 per segment. The guard
    // above keeps zero out of the divisor.
    m_frame.samplesPerSegSpinBox->setValue(n / segments);
}

void VarSelectCrossValidation::setSegValue(int perSegment)
{
    int n = 0;
    if (perSegment == 0 || !m_frame.getSampleCount(n))
        return;
    // Not an exact inverse of setSamplesPerSegValue: 10 samples at 4 each give 2 segments, but 2
    // segments give 5 samples each.
    m_frame.segNumSpinBox->setValue(n / perSegment);
}

// Sets which inputs may be used for the chosen type and then refreshes the table. A locked project
// is treated as leave-one-out whatever the combo shows. For a custom division changed by the spin
// box only the number of rows is adapted, so the samples already entered survive.
void VarSelectCrossValidation::showTable(bool fromSpinBox)
{
    int n = 0;
    if (!m_frame.getSampleCount(n))
        return;
    int kind = currentCVType();
    const bool locked = m_frame.isLockedProject();
    const bool custom = kind == KVB::CV_Custom && !locked;
    m_frame.segmentLineEdit->setEnabled(custom);
    m_frame.segmentSelectBtn->setEnabled(custom);
    m_frame.segmentLineEdit->clear();
    if (!custom)
        m_frame.notFoundLineEdit->clear();
    if (kind == KVB::CV_LeaveOneOut || locked) {
        // Blocked so that setting these two boxes does not start the handlers that react to a
        // user's change.
        const QSignalBlocker b1(m_frame.segNumSpinBox);
        const QSignalBlocker b2(m_frame.samplesPerSegSpinBox);
        m_frame.segNumSpinBox->setValue(n);
        m_frame.samplesPerSegSpinBox->setValue(1);
        m_frame.segNumSpinBox->setEnabled(false);
        m_frame.samplesPerSegSpinBox->setEnabled(false);
        if (locked)
            kind = KVB::CV_LeaveOneOut;
    } else {
        m_frame.segNumSpinBox->setEnabled(true);
        m_frame.samplesPerSegSpinBox->setEnabled(true);
    }
    if (fromSpinBox && custom) {
        const int s = m_frame.segNumSpinBox->value();
        // Rows go from the end, so the first segments keep their samples; those of a removed row
        // then have to be reported as not placed.
        while (m_frame.sampleTable->rowCount() > s) {
            m_frame.sampleTable->removeRow(m_frame.sampleTable->rowCount() - 1);
            m_frame.emitUpdateNotFoundLineEdit();
        }
        while (m_frame.sampleTable->rowCount() < s) {
            const int r = m_frame.sampleTable->rowCount();
            m_frame.sampleTable->insertRow(r);
            m_frame.sampleTable->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            // A new segment starts empty, and checkSampleTable refuses the table until it has
            // samples.
            m_frame.sampleTable->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
            m_frame.sampleTable->setItem(r, 2, new QTableWidgetItem(QString()));
        }
        // The edited row may just have been removed; -1 keeps writeLineEditToCol3 from writing
        // until a row is picked again.
        if (m_currentSegRow >= m_frame.sampleTable->rowCount())
            m_currentSegRow = -1;
        m_frame.emitUpdateRangeOfMaxPC();
        return;
    }
    findValOfThirdCol();
}

void VarSelectCrossValidation::findValOfThirdCol()
{
    int n = 0;
    if (!m_frame.getSampleCount(n))
        return;
    const int kind = m_frame.isLockedProject() ? int(KVB::CV_LeaveOneOut) : currentCVType();
    // Before the counts were fitted to the data the box may still hold 0.
    const int s = kind == KVB::CV_LeaveOneOut ? n : std::max(2, std::min(m_frame.segNumSpinBox->value(), n));
    IndexVector v;
    KVB::Gfun::makeCVindex(static_cast<KVB::CV_Type>(kind), s, 1, n, v);
    if (v.n_elem != arma::uword(n)) {
        // A custom start (or an unusable count) gives one segment per
        // systematic fold, so the table always lists every sample.
        KVB::Gfun::makeCVindex(KVB::CV_Interleaved, s, 1, n, v);
    }
    showSegments(v);
}

// Stores the division and lists it by segment. For v = 0,1,0,1,0 the first row gets count 3 and
// "1,3,5", the second count 2 and "2,4". The set sorts the segment numbers, and the rows are
// numbered from 1 whatever those numbers are.
void VarSelectCrossValidation::showSegments(const IndexVector& v)
{
    m_segments = v;
    std::set<unsigned int> distinct(v.begin(), v.end());
    // Keeps the table from announcing every cell while it is only partly filled.
    const QSignalBlocker block(m_frame.sampleTable);
    m_frame.sampleTable->clearContents();
    m_frame.sampleTable->setRowCount(int(distinct.size()));
    int r = 0;
    for (unsigned int seg : distinct) {
        QStringList numbers;
        for (arma::uword i = 0; i < v.n_elem; ++i)
            if (v(i) == seg)
                numbers << QString::number(i + 1);
        m_frame.sampleTable->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        m_frame.sampleTable->setItem(r, 1, new QTableWidgetItem(QString::number(numbers.size())));
        m_frame.sampleTable->setItem(r, 2, new QTableWidgetItem(numbers.join(QLatin1Char(','))));
        ++r;
    }
    // All rows are new, so the line edit no longer belongs to any of them.
    m_currentSegRow = -1;
    m_frame.emitUpdateRangeOfMaxPC();
}

void VarSelectCrossValidation::readCol3ToLineEdit()
{
    const int row = m_frame.sampleTable->currentRow();
    if (row < 0)
        return;
    // Remembered so that the edited text returns to this row even if the table's selection moves
    // meanwhile.
    m_currentSegRow = row;
    QTableWidgetItem* item = m_frame.sampleTable->item(row, 2);
    m_frame.segmentLineEdit->setText(item ? item->text() : QString());
}

void VarSelectCrossValidation::writeLineEditToCol3()
{
    if (m_currentSegRow < 0 || m_currentSegRow >= m_frame.sampleTable->rowCount())
        return;
    int n = 0;
    if (!m_frame.getSampleCount(n))
        return;
    // The set sorts and removes duplicates, and entries that are no whole number or lie outside 1
    // to n are dropped: with n = 20, "7, 3,3,x,99" becomes "3,7".
    std::set<int> values;
    for (const QString& part : m_frame.segmentLineEdit->text().split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok && v >= 1 && v <= n)
            values.insert(v);
    }
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    const QString text = out.join(QLatin1Char(','));
    m_frame.sampleTable->setItem(m_currentSegRow, 2, new QTableWidgetItem(text));
    m_frame.segmentLineEdit->setText(text);
    // In the dialog this signal runs updateWholeTableWiget, which takes the samples just entered
    // out of the other rows.
    m_frame.emitWriteCol3Succ();
}

// Keeps each sample in one segment, with the row edited last winning. If row 1 holds "1,2,3" and
// row 2 is changed to "3,4", row 1 becomes "1,2". Afterwards the counts are taken anew from the
// lists.
void VarSelectCrossValidation::updateWholeTableWiget()
{
    if (m_currentSegRow < 0 || m_currentSegRow >= m_frame.sampleTable->rowCount())
        return;
    QStringList current;
    if (QTableWidgetItem* item = m_frame.sampleTable->item(m_currentSegRow, 2))
        for (const QString& part : item->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
            current << part.trimmed();
    const int s = std::min(m_frame.segNumSpinBox->value(), m_frame.sampleTable->rowCount());
    for (int r = 0; r < s; ++r) {
        if (r == m_currentSegRow)
            continue;
        QTableWidgetItem* item = m_frame.sampleTable->item(r, 2);
        if (!item)
            continue;
        QStringList rest;
        bool removed = false;
        for (const QString& part : item->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (current.contains(part.trimmed()))
                removed = true;
            else
                rest << part.trimmed();
        }
        if (removed)
            item->setText(rest.join(QLatin1Char(',')));
    }
    for (int r = 0; r < m_frame.sampleTable->rowCount(); ++r) {
        QTableWidgetItem* item = m_frame.sampleTable->item(r, 2);
        const int count = item ? item->text().split(QLatin1Char(','), Qt::SkipEmptyParts).size() : 0;
        m_frame.sampleTable->setItem(r, 1, new QTableWidgetItem(QString::number(count)));
    }
    // Sent after the counts are written, since maxSamplesInSegment reads them from column 1.
    m_frame.emitUpdateNotFoundLineEdit();
    m_frame.emitUpdateRangeOfMaxPC();
}

// Lists the samples that no segment holds: with 5 samples and rows "1,2" and "4" it shows "3,5".
void VarSelectCrossValidation::updateNotFoundLineEdit()
{
    int n = 0;
    if (!m_frame.getSampleCount(n))
        return;
    std::set<int> found;
    const int s = std::min(m_frame.segNumSpinBox->value(), m_frame.sampleTable->rowCount());
    for (int r = 0; r < s; ++r)
        if (QTableWidgetItem* item = m_frame.sampleTable->item(r, 2))
            for (const QString& part : item->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
                found.insert(part.trimmed().toInt());
    QStringList missing;
    for (int i = 1; i <= n; ++i)
        if (!found.count(i))
            missing << QString::number(i);
    m_frame.notFoundLineEdit->setText(missing.join(QLatin1Char(',')));
    // OK also depends on this list: it needs every sample placed, an unlocked project and a result
    // to apply.
    m_frame.okBtn->setEnabled(missing.isEmpty() && !m_frame.isLockedProject() && (m_frame.resultShown || m_frame.secondResult));
}

void VarSelectCrossValidation::showDefineRowRangeDlg()
{
    NodeMatrix* matrix = m_frame.resolveWorkingMatrix();
    if (!matrix)
        return;
    DefineRowRangeDlg dlg(matrix, m_frame.segmentLineEdit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_frame.segmentLineEdit->setText(dlg.rangeText());
    // The picked range takes the same path as typed text, so it is cleaned, stored in the current
    // row and removed from the others.
    writeLineEditToCol3();
}

// For a custom division the vector is rebuilt from the table; otherwise it is the one last shown.
// It is empty if the sample count cannot be determined.
VarSelectCrossValidation::IndexVector VarSelectCrossValidation::currentCVIndex()
{
    if (currentCVType() == KVB::CV_Custom && !m_frame.isLockedProject() && m_frame.sampleTable->rowCount() > 0) {
        int n = 0;
        if (!m_frame.getSampleCount(n))
            return IndexVector();
        IndexVector v(n, arma::fill::zeros);
        unsigned int seg = 0;
        for (int r = 0; r < m_frame.sampleTable->rowCount(); ++r) {
            QTableWidgetItem* item = m_frame.sampleTable->item(r, 2);
            const QStringList parts = item ? item->text().split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();
            // Empty rows use up no number, so segments run from 0 without gaps: rows "1,3", "" and
            // "2" give 0,1,0.
            if (parts.isEmpty())
                continue;
            for (const QString& part : parts) {
                const int i = part.trimmed().toInt();
                if (i >= 1 && i <= n)
                    v(i - 1) = seg;
            }
            ++seg;
        }
        m_segments = v;
    }
    return m_segments;
}

bool VarSelectCrossValidation::checkSampleTable()
{
    bool complete = true;
    for (int r = 0; r < m_frame.sampleTable->rowCount(); ++r) {
        QTableWidgetItem* item = m_frame.sampleTable->item(r, 2);
        if (!item || item->text().isEmpty())
            complete = false;
    }
    // A custom division must place every sample: one left out would
    // silently join the first segment.
    if (complete && currentCVType() == KVB::CV_Custom && !m_frame.isLockedProject()) {
        // Refreshed first because the text of this field serves as the answer in the next line and
        // may stem from an earlier state.
        updateNotFoundLineEdit();
        complete = m_frame.notFoundLineEdit->text().isEmpty();
    }
    if (complete)
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), tr("Please Check the Sample Table for Cross-validation."),
                    QMessageBox::Ok, m_frame.frameWidget());
    box.exec();
    return false;
}
