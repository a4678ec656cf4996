#include "varsel/frame/VarSelectRunner.h"

#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

#include "algorithms/Result.h"
#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "varsel/frame/VarSelectFrameCore.h"

using namespace KVB::Interfaces;

NodeMatrix* VarSelectRunner::makeWorkingCopy(NodeMatrix* w)
{
    if (!w)
        return nullptr;
    // The data alone (no sets or plots): the run reads nothing else.
    if (w->GetNodeType() == NodeType::Matrix)
        return w->CloneForComputation();
    if (w->GetNodeType() != NodeType::MatrixDataRef)
        return nullptr;
    auto* copy = new NodeMatrix(QStringLiteral("pMatrix"));
    const arma::mat* data = w->getMat();
    const bool ok = copy->resetData(w->GetName(), data ? *data : arma::mat(), w->getRowNames(), w->getColNames(),
                                    w->getRowNamesTitles(), w->getColNamesTitles(), w->getRowNamesGUIDs(),
                                    w->getColNamesGUIDs(), w->getRowGUIDs(), w->getColGUIDs(),
                                    w->getSampleClassTables(), *w->getY(), w->getY_Title(), w->getYcolGUIDs(),
                                    *w->getX(), w->getX_Title(), w->getXrowGUIDs(), nullptr, true);
    if (!ok) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int VarSelectRunner::runSelection(std::function<void()> fillCommand)
{
    if (m_frame.hasNoData() || !m_frame.batchNode)
        return -1;
    NodeMatrix* source = m_frame.resolveWorkingMatrix();
    if (!source)
        return -1;
    // The run cuts the matrix it is given: always a copy, never the user's.
    std::unique_ptr<NodeMatrix> copy(makeWorkingCopy(source));
    if (!copy)
        return -1;
    if (fillCommand)
        fillCommand();
    const QStringList yNames = m_frame.getYNames();
    NodeBase* out = nullptr;
    int code = -1;
    // The errors the method reports on the runner's thread say why a run
    // failed.
    auto reasons = std::make_shared<QStringList>();
    auto reasonsLock = std::make_shared<QMutex>();
    const QMetaObject::Connection relay =
        QObject::connect(m_frame.batchNode, &NodeBase::reportMsg, [reasons, reasonsLock](QSharedPointer<Msg> msg) {
            if (msg && msg->type() == 1) {
                QMutexLocker lock(reasonsLock.get());
                *reasons << msg->text();
            }
        });
    {
        BatchTreatmentDlg runner(m_frame.batchNode, &out, copy.get(), true, nullptr, nullptr, nullptr, nullptr, yNames,
                                 false, true, true, m_frame.frameWidget());
        runner.exec();
        code = runner.result;
    }
    QObject::disconnect(relay);
    copy.reset();
    // What the run handed back goes with this call, whatever its code.
    std::unique_ptr<NodeBase> made(out);
    // A run that selected nothing still holds its values: they are drawn,
    // with an empty table, and a lower threshold selects again.
    if (code == KVB::ResultNothingSelected)
        code = 0;
    if (code != 0) {
        m_lastRunFailed = true;
        QString reason;
        {
            QMutexLocker lock(reasonsLock.get());
            reason = reasons->join(QLatin1Char('\n'));
        }
        // A cancel is the user's own doing and is not told.
        if (code != KVB::ResultCancelled)
            showCalculationFailed(reason);
        return code;
    }
    m_lastRunFailed = false;
    return code;
}

void VarSelectRunner::showCalculationFailed(const QString& reason)
{
    QMessageBox box(QMessageBox::Information, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
    if (!reason.isEmpty())
        box.setInformativeText(reason);
    box.exec();
}
