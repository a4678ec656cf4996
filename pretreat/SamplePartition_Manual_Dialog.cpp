/*
 * Lets the user type the calibration samples by number and gives all remaining samples to
 * validation. OK first parses the text into m_calibration, then collects the complement and stores
 * both lists. The parser reports failure through its return value, and nothing is stored in that
 * case.
 */
#include "pretreat/SamplePartition_Manual_Dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>

using namespace KVB::Interfaces;

SamplePartition_Manual_Dialog::SamplePartition_Manual_Dialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : SamplePartitionBaseDialog(m, p, parent)
{
    // The part sizes follow from the typed list, so their boxes are hidden and filled in on OK.
    m_part1Label->hide();
    m_part1->hide();
    m_part2Label->hide();
    m_part2->hide();
    m_edit = new QLineEdit(this);
    // This limits the characters but not the structure: "1-2-3" can still be typed, so the parser
    // has to check the form itself.
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,-]+")), m_edit));
    addParamRow(2, new QLabel(tr("Calibration Set No."), this), m_edit);
    setWindowTitle(tr("Manual"));
}

bool SamplePartition_Manual_Dialog::addCalibrationNumber(int k)
{
    // Typed numbers are 1-based: with 20 samples, 1 to 20 pass and are stored as 0 to 19.
    if (k <= 0 || k > m_sampleCount) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Row No. is too Large!"), QMessageBox::Ok);
        return false;
    }
    // A repeat also arises from overlapping ranges, as in "1-3,2", and ends the parse.
    if (m_calibration.contains(k - 1)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Some Row No. is repeated!"), QMessageBox::Ok);
        return false;
    }
    m_calibration << k - 1;
    return true;
}

bool SamplePartition_Manual_Dialog::parseCalibrationNumbers()
{
    const QStringList parts = m_edit->text().trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Calibration Set No. is Empty!"), QMessageBox::Ok);
        return false;
    }
    // Starts afresh on each parse; a later failure leaves the numbers accepted so far in the list,
    // so use it only after a true result.
    m_calibration.clear();
    for (const QString& part : parts) {
        if (part.contains(QLatin1Char('-'))) {
            // Keeping empty parts makes "-3" split into "" and "3", and the empty bound then fails
            // the number conversion below.
            const QStringList bounds = part.split(QLatin1Char('-'), Qt::KeepEmptyParts);
            if (bounds.size() != 2) {
                QMessageBox::warning(nullptr, tr("Warning!"), tr("Calibration Set No. contains illegal character!"),
                                     QMessageBox::Ok);
                return false;
            }
            bool okA = false, okB = false;
            const int a = bounds.at(0).toInt(&okA, 10);
            const int b = bounds.at(1).toInt(&okB, 10);
            if (!okA || !okB)
                return false;
            // Ranges may run downwards: "5-3" adds the indices 4, 3, 2 in that order.
            const int step = a <= b ? 1 : -1;
            for (int k = a; k != b; k += step)
                if (!addCalibrationNumber(k))
                    return false;
            // The loop stops short of b, so the end is added here; "4-4" skips the loop and adds
            // its number once.
            if (!addCalibrationNumber(b))
                return false;
        } else {
            bool ok = false;
            const int k = part.toInt(&ok, 10);
            if (!ok) {
                QMessageBox::warning(nullptr, tr("Warning!"), tr("Calibration Set No. contains illegal character!"),
                                     QMessageBox::Ok);
                return false;
            }
            if (!addCalibrationNumber(k))
                return false;
        }
    }
    return true;
}

bool SamplePartition_Manual_Dialog::on_okBtn_clicked()
{
    if (!parseCalibrationNumbers())
        return false;
    // Validation indices come out ascending, while calibration keeps the typed order.
    QVector<int> validation;
    for (int i = 0; i < m_sampleCount; ++i)
        if (!m_calibration.contains(i))
            validation << i;
    m_part1->setValue(m_calibration.size());
    m_part2->setValue(validation.size());
    return storePartition(m_calibration, validation);
}
