/*
 * Asks for consent only when ResampleEffects reports something affected; the text of the question
 * comes from there too.
 */
#include "import/ResampleQuestion.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/ResampleEffects.h"

#include <QMessageBox>

bool ResampleQuestion::agreed(const KVB::Interfaces::NodeMatrix& target, const arma::rowvec& axis, QWidget* parent)
{
    const KVB::Interfaces::ResampleEffects effects = KVB::Interfaces::ResampleEffects::of(target);
    if (!effects.any())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Warning!"),
                    effects.question(target, axis), QMessageBox::Yes | QMessageBox::No, parent);
    // Pressing Enter without reading declines; anything other than Yes counts as a refusal.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
